// The fingerprint reader and action, charging-station and inverter blocks:
// their pin labels, the addresses their generators write and link, the
// shared GUID addresses, Login/Play on the fake controller, their texts
// in three languages and screenshots of their pages.
#include <QtTest>

#include <QComboBox>

#include "logic/devices/zt_logic_device_blocks.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_registry.h"
#include "logic/framework/zt_logic_undo.h"
#include "logic_basic/bit_test_util.h"
#include "logic_basic/gen_test_util.h"
#include "shell/zt_dlg_settings.h"
#include "support/catalogue.h"
#include "support/scoped_language.h"
#include "support/test_registry.h"
#include "support/test_util.h"

namespace {

const QString k_ok = QStringLiteral("Variablen erfolgreich generiert");
const QString k_invalid =
    QStringLiteral("Adresse nicht gültig! Bitte geben Sie eine Adresse im Format \"hg/mg/ug\" z.B. \"100/0/0\" an.");

// Shares its name with the test slot labels(). Inside the class the slot hides it, so the test has
// to call it as ::labels.
QString labels(const QVector<ZT_Logic_Pin> &pins)
{
    QStringList out;
    for (const ZT_Logic_Pin &p : pins)
        out << QString::fromUtf8(p.m_str_label_short);
    return out.join(QLatin1Char(' '));
}

// "a/b/c=eis comment" for sub groups from..to of one middle group.
QString run_entries(int hg, int mg, const QStringList &rows, int from = 0)
{
    // Row i belongs to sub group from + i, so the order of a row list is the address order. With
    // from = 10 the inverter's first row becomes "1700/2/10=1 Freigabe".
    QStringList out;
    for (int i = 0; i < rows.size(); ++i)
        out << QStringLiteral("%1/%2/%3=%4").arg(hg).arg(mg).arg(from + i).arg(rows[i]);
    return out.join(QLatin1Char(';'));
}

// Ten rows for sub groups 0 to 9, each with its type number in front. The last two, 8 and 9, are
// the pair that the action block shares and links to its own inputs.
const QStringList k_reader_rows = {"1 Freigabe",  "11 Version",   "11 Befehl", "11 ID Terminal", "11 ID Relais",
                                   "11 ID Benutzer", "11 ID Person", "11 Finger", "1 Puls*",        "11 GUID*"};

// Builds 31 rows for sub groups 0 to 30: four for the inputs, 25 of type 17 from the list, and the
// last two. Inserting a row shifts each address after it, so the order must follow the pins.
QStringList keba_rows()
{
    QStringList rows = {"14 Betriebsart(0=AUTO,1=E,2=A)", "1 Freigabe Autom.", "11 Ladestrom manuell A",
                        "17 PV Überschuss"};
    for (const char *c : {"Fehler 1", "Fehler 2", "Status", "Stecker", "Enabls sys", "Enabls user",
                          "Strom Max. akt. A", "Strom akt. Wert %", "Strom Max. HW A", "Strom Max. UDP A",
                          "Strom Failsave A", "Zeit Failsave s", "Ausgang", "Eingang", "Aktuelle Ladezeit h",
                          "Spannung L1 V", "Spannung L2 V", "Spannung L3 V", "Strom L1 A", "Strom L2 A", "Strom L3 A",
                          "Leistung W", "Leistungsfaktor", "Leistung aktuell Wh", "Leistung gesamt Wh"})
        rows << QStringLiteral("17 ") + QString::fromUtf8(c);
    rows << QStringLiteral("1 Kommunikationsfehler") << QStringLiteral("17 PID Sollwert");
    return rows;
}

// Gives 28 rows: 0 is the input, 1 to 27 are the outputs in pin order. "AC Leistung W" is the
// sixth row and so sits at sub group 5, and "Verbindungsfehler" closes the list at 27.
QStringList kostal_rows()
{
    QStringList rows = {"1 Freigabe"};
    for (const char *c :
         {"Status", "Gesamtenergie kWh", "Tagesenergie kWh", "PV Leistung W", "AC Leistung W", "L1 Spannung V",
          "L1 Strom A", "L1 Leistung W", "L2 Spannung V", "L2 Strom A", "L2 Leistung W", "L3 Spannung V", "L3 Strom A",
          "L3 Leistung W", "Status Wert", "Status Störung", "Status Code", "String 1 Spannung V", "String 1 Strom A",
          "String 1 Leistung", "String 2 Spannung V", "String 2 Strom A", "String 2 Leistung", "String 3 Spannung V",
          "String 3 Strom A", "String 3 Leistung W", "Verbindungsfehler"})
        rows << QStringLiteral("17 ") + QString::fromUtf8(c);
    return rows;
}

// Pins linked to sub groups of hg/mg (below 0: left as it is, shown as
// kept): "in|out".
QString run_links(int hg, int mg, const QList<int> &in, const QList<int> &out, const QString &kept = "-")
{
    // For {0, -1, 2, 3} on 1601/0 with kept "5/5/5" the inputs read "1601/0/0 5/5/5 1601/0/2
    // 1601/0/3". The negative entry holds the pin's place, so the pins after it still compare at
    // the right position.
    const auto side = [&](const QList<int> &subs) {
        QStringList s;
        for (int ug : subs)
            s << (ug < 0 ? kept : QStringLiteral("%1/%2/%3").arg(hg).arg(mg).arg(ug));
        return s.join(QLatin1Char(' '));
    };
    return side(in) + QLatin1Char('|') + side(out);
}

QList<int> counting(int from, int count)
{
    // The second argument is a count, not an end: counting(4, 27) runs from 4 to 30.
    QList<int> out;
    for (int i = 0; i < count; ++i)
        out << from + i;
    return out;
}

} // namespace

// Each case places blocks of the four types, queues answers, runs slot_generate_address() and
// compares the prompts, the boxes, the address tree and the pins' links. The table in
// generate_data() drives most of the runs. Separate cases cover the address pair shared by reader
// and action block, and the upload to the fake controller.
class Tst_Vendor_Blocks : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<ot::Box_Watcher> m_boxes;

    CZT_Logic_Control_Container *canvas(int page = 0) { return m_w->form->containers().value(page); }
    // Returns null when the page creates no block, or one that is not a device block. The name is
    // set after creation and is what the generators write as the middle group's name.
    CZT_Logic_Control_Device *build(int typ, const QByteArray &name, int page = 0)
    {
        ZT_LOGIC_Control r = bt::record(canvas(page), typ);
        auto *b = qobject_cast<CZT_Logic_Control_Device *>(canvas(page)->create_logic_control(&r));
        if (b)
            b->record().m_str_name = name;
        return b;
    }
    // A reader block "Leser" generated on page 0 (answered Ok).
    CZT_Logic_Control_Device *generated_reader()
    {
        // Leaves 1600/0/0-9 in the tree. The recorded boxes and the dock's marks are cleared
        // afterwards, so that a case's own checks start from nothing although a generator has
        // already run.
        CZT_Logic_Control_Device *reader = build(908, "Leser");
        m_boxes->answers = {QMessageBox::Ok};
        reader->slot_generate_address();
        m_boxes->clear();
        m_w->dock.modified_calls.clear();
        return reader;
    }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void labels_data();
    void labels();
    void generate_data();
    void generate();
    void action_writes_reader_entries_anew();
    void online_play();
    void texts_translated_data();
    void texts_translated();
    void screenshots();
};

void Tst_Vendor_Blocks::initTestCase()
{
    register_basic_logic_blocks();
    register_device_logic_blocks();
    // The stored settings are emptied before the window is created, so values from an earlier run
    // on the same machine cannot reach it.
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).clear();
    m_w.reset(new Logic_Test_Window);
    m_w->resize(1100, 700);
    m_boxes.reset(new ot::Box_Watcher);
    g_settings->m_raster_on_logic = 0;
    m_w->show();
    // The blocks are drawn and photographed later, so the cases wait until the window is really on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
}

void Tst_Vendor_Blocks::init()
{
    gt::fresh_case(*m_w, *m_boxes);
    QVERIFY(canvas());
}

void Tst_Vendor_Blocks::cleanupTestCase()
{
    // The watcher goes before the window it works on.
    m_boxes.reset();
    m_w.reset();
}

void Tst_Vendor_Blocks::labels_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("outputs");
    // One input and nine outputs make the ten addresses 1600/0/0-9: the pins in this order take
    // the sub groups in the same order.
    QTest::newRow("908") << 908 << "FG" << "VS CM IT IR IU IP FI PS GD";
    QTest::newRow("1908") << 1908 << "PS GD FG" << "A1";
    // Four inputs and 27 outputs match the 31 rows of keba_rows(). "ES" occurs twice, so a pin of
    // this block cannot be identified by its short label alone.
    QTest::newRow("1923") << 1923 << "BA FG LM PV"
                          << "F1 F2 ST PL ES ES MC MP SM SU SF TF OU IN LZ U1 U2 U3 I1 I2 I3 P1 CP LA LG ER LS";
    QTest::newRow("909") << 909 << "FG"
                         << "ST GE TE PL AL V1 A1 W1 V2 A2 W2 V3 A3 P3 IR IP FI 1V 1A 1W 2V 2A 2W 3V 3A 3W ER";
}

void Tst_Vendor_Blocks::labels()
{
    QFETCH(int, typ);
    QFETCH(QString, inputs);
    QFETCH(QString, outputs);
    CZT_Logic_Control_Device *b = build(typ, "Block");
    QVERIFY(b);
    // The leading :: picks the helper that joins the pins' labels; without it the name would mean
    // this test slot.
    QCOMPARE(::labels(b->record().m_list_io_input), inputs);
    QCOMPARE(::labels(b->record().m_list_io_output), outputs);
    // Drawn with every pin.
    QCOMPARE(b->output_rects().size(), b->record().m_list_io_output.size());
}

// Runs as the device block tests give them ("g<i>:<text>", "d<i>:<text>"
// from the open page after choosing "Ein/Aus umschalten", "u" undo; "~"
// cancels, "=" keeps a number prompt's proposal). Preparations: "addr
// a/b/c", "mg a/b" (a middle group with one address 40), "reader" (a
// reader block "Leser" generated first), "in" (every input linked to
// 5/5/5), "signed" (1600/0/1 a signed counter), "play".
void Tst_Vendor_Blocks::generate_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("blocks");
    QTest::addColumn<QString>("prep");
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("proposals");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("entries"); // "a/b/c=eis comment;..."; "" not compared
    QTest::addColumn<QString>("links");   // of the last run's block; "" not compared

    const QString exists = QStringLiteral("Adresse bereits vorhanden, löschen?");
    // run_links() without inputs starts with its bar. mid(1) drops that one, because the literal
    // in front already ends in a bar: "5/5/5|1600/0/1 1600/0/2 ...".
    const QString reader_links = QStringLiteral("5/5/5|") + run_links(1600, 0, {}, counting(1, 9)).mid(1);
    const QString reader_entries = run_entries(1600, 0, k_reader_rows);

    // The reader: fixed groups, no prompt; the middle group asks.
    QTest::newRow("reader: 1600/0/0-9, input kept")
        << 908 << "0" << "in" << QStringList{"g0:"} << QStringList() << "" << k_ok << "1600 EKEY AKTION[0 Block: 0-9]"
        << reader_entries << reader_links;
    // The first Ok closes the success box of g0, and Yes answers the question of g1. The groups
    // are fixed, so a second reader has no place of its own and ends up on the same ten addresses.
    QTest::newRow("second reader asks, Yes links the same ten")
        << 908 << "0,0" << "in" << QStringList{"g0:", "g1:"} << QStringList{"Ok", "Yes"} << ""
        << k_ok + "|" + exists + "|" + k_ok << "1600 EKEY AKTION[0 Block: 0-9]" << reader_entries
        << reader_links;
    // The group's single address 40 is outside 0-9, and still the question comes: the reader
    // checks for the middle group, not for its addresses. After No the nine outputs and the input
    // stay unlinked.
    QTest::newRow("reader, No keeps 1600/0") << 908 << "0" << "mg 1600/0" << QStringList{"g0:"} << QStringList{"No"}
                                             << "" << exists << "1600 Alt[0 Alt: 40]" << ""
                                             << "-|" + QString("- ").repeated(8) + "-";
    QTest::newRow("reader clears a signed counter")
        << 908 << "0" << "signed" << QStringList{"g0:"} << QStringList{"Yes"} << "" << exists + "|" + k_ok
        << "1600 EKEY AKTION[0 Block: 0-9]" << reader_entries << "";

    // The action block: its own two from the start, the reader's two shared.
    const QString action_links = QStringLiteral("1600/0/8 1600/0/9 -|");
    // The second block on the page proposes middle group 1 by its position, and cancelling the
    // first prompt changes nothing about the next proposal. Its third input stays "-" although
    // 1600/1/0 is written for it.
    QTest::newRow("second action proposes 1600/1/0, no question")
        << 1908 << "0,0" << "" << QStringList{"g1:~", "g1:1600/1/0"} << QStringList() << "1600/1/0 1600/1/0" << k_ok
        << "1600 EKEY AKTION[1 Block: 0-1; 0 GUID Puls*: 8-9]"
        << "1600/1/0=1 Freigabe;1600/1/1=1 Aktion;1600/0/8=1 GUID Puls*;1600/0/9=11 GUID*"
        << action_links + "1600/1/1";
    // The action block's two rows replace the reader's 0 and 1, so "11 Version" becomes "1
    // Aktion", while 2 to 7 stay the reader's. The middle group takes the name of the block that
    // wrote last.
    QTest::newRow("first action after a reader asks, Yes makes 1600/0/1 Aktion")
        << 1908 << "0" << "reader" << QStringList{"g0:1600/0/0"} << QStringList{"Yes"} << "1600/0/0"
        << exists + "|" + k_ok << "1600 EKEY AKTION[0 Block: 0-9]"
        << "1600/0/0=1 Freigabe;1600/0/1=1 Aktion;1600/0/2=11 Befehl;1600/0/8=1 GUID Puls*;1600/0/9=11 GUID*"
        << action_links + "1600/0/1";
    // No leaves the reader's ten entries and its group name untouched, and none of the action
    // block's four pins is linked.
    QTest::newRow("first action after a reader, No") << 1908 << "0" << "reader" << QStringList{"g0:1600/0/0"}
                                                     << QStringList{"No"} << "1600/0/0" << exists
                                                     << "1600 EKEY AKTION[0 Leser: 0-9]" << reader_entries << "- - -|-";
    // The typed middle group 5 holds the block's own two addresses alone. The pair is created in
    // 1600/0 whatever is typed, and as no reader has named that group it takes the name of its
    // first entry.
    QTest::newRow("action at 1600/5/0 before any reader")
        << 1908 << "0" << "" << QStringList{"g0:1600/5/0"} << QStringList() << "1600/0/0" << k_ok
        << "1600 EKEY AKTION[5 Block: 0-1; 0 GUID Puls*: 8-9]" << "" << action_links + "1600/5/1";
    // The group 1600/0 exists here, so it keeps its name "Mein Byte"; the two entries inside it
    // are replaced all the same.
    QTest::newRow("action writes the shared pair anew")
        << 1908 << "0" << "shared" << QStringList{"g0:1600/3/0"} << QStringList() << "1600/0/0" << k_ok
        << "1600 EKEY AKTION[0 Mein Byte: 8-9; 3 Block: 0-1]"
        << "1600/0/8=1 GUID Puls*;1600/0/9=11 GUID*;1600/3/0=1 Freigabe" << action_links + "1600/3/1";
    // Starting in main group 30 splits the run: 30/2/0-1 for the block itself, while its first two
    // inputs still point into 1600/0.
    QTest::newRow("action elsewhere: a main group of its own")
        << 1908 << "0" << "" << QStringList{"g0:30/2/0"} << QStringList() << "1600/0/0" << k_ok
        << "30 EKEY AKTION[2 Block: 0-1] 1600 [0 GUID Puls*: 8-9]" << "30/2/0=1 Freigabe;30/2/1=1 Aktion"
        << action_links + "30/2/1";
    // "d0" runs from the open page after another choice was picked. The checks at the end of
    // generate() then expect that choice in parameter 0 and one sent record.
    QTest::newRow("action: Start stores the edited choice first")
        << 1908 << "0" << "" << QStringList{"d0:1600/0/0"} << QStringList() << "1600/0/0" << k_ok
        << "1600 EKEY AKTION[0 Block: 0-1,8-9]" << "" << action_links + "1600/0/1";
    // No range check: its own two rows come last and win; a start on the
    // pair then asks.
    QTest::newRow("action on the shared pair")
        << 1908 << "0" << "" << QStringList{"g0:1600/0/7", "g0:1600/0/9", "g0:1600/0/8"} << QStringList()
        << "1600/0/0 1600/0/7 1600/0/9" << QStringList({k_ok, exists, exists}).join('|')
        << "1600 EKEY AKTION[0 Block: 7-9]" << "1600/0/7=1 Freigabe;1600/0/8=1 Aktion;1600/0/9=11 GUID*"
        << "1600/0/8 1600/0/9 -|1600/0/8";
    // A run records no undo step: undo leaves the links.
    QTest::newRow("action, undo leaves the links")
        << 1908 << "0" << "" << QStringList{"g0:1600/3/0", "u", "u"} << QStringList() << "1600/0/0" << k_ok
        << "1600 EKEY AKTION[3 Block: 0-1; 0 GUID Puls*: 8-9]" << "" << "1600/0/8 1600/0/9 -|1600/3/1";
    // Switching Login/Play on is part of the preparation; generate() then checks that the run
    // switched it off once, before anything was sent.
    QTest::newRow("action leaves Login/Play first")
        << 1908 << "0" << "play" << QStringList{"d0:1600/0/0"} << QStringList() << "1600/0/0" << k_ok
        << "1600 EKEY AKTION[0 Block: 0-1,8-9]" << "" << action_links + "1600/0/1";

    // The charging station: the middle group prompt, 1601/N/0-30.
    const QList<int> keba_out = counting(4, 27);
    QTest::newRow("charging station 1601/0/0-30")
        << 1923 << "0" << "in" << QStringList{"g0:="} << QStringList() << "0" << k_ok << "1601 KEBA[0 Block: 0-30]"
        << run_entries(1601, 0, keba_rows()) << run_links(1601, 0, {0, -1, 2, 3}, keba_out, "5/5/5");
    // "=" accepts the proposal, and the second block proposes 1, its position, so the two stations
    // would not share a middle group.
    QTest::newRow("second charging station proposes 1")
        << 1923 << "0,0" << "" << QStringList{"g1:="} << QStringList() << "1" << k_ok << "1601 KEBA[1 Block: 0-30]"
        << "" << run_links(1601, 1, {0, -1, 2, 3}, keba_out);
    // The question again concerns the middle group, since address 40 is outside 0-30. After No the
    // 27 outputs stay open, written as 26 times "- " and a last "-".
    QTest::newRow("charging station, No on 1601/1") << 1923 << "0,0" << "mg 1601/1" << QStringList{"g1:="}
                                                   << QStringList{"No"} << "1" << exists
                                                   << "1601 Alt[1 Alt: 40]" << "" << "- - - -|" + QString("- ").repeated(26) + "-";
    // Yes does not empty the group: it is renamed and gets 0-30, while address 40 stays beside
    // them.
    QTest::newRow("charging station, Yes keeps other entries")
        << 1923 << "0" << "mg 1601/1" << QStringList{"g0:1"} << QStringList{"Yes"} << "0"
        << exists + "|" + k_ok << "1601 KEBA[1 Block: 0-30,40]" << "" << "";
    // Cancelling ends without a box and without a trace in the tree.
    QTest::newRow("charging station, cancelled") << 1923 << "0" << "" << QStringList{"g0:~"} << QStringList() << "0"
                                                 << "" << "" << "" << "";

    // The inverter: the typed text kept only once it passed.
    const QString kostal_links = run_links(1500, 0, {0}, counting(1, 27));
    // Unlike the charging station, whose second input is left alone, the inverter links its input
    // too: 0 to the input and 1 to 27 to the outputs.
    QTest::newRow("inverter 1500/0/0-27, all linked")
        << 909 << "0" << "" << QStringList{"g0:1500/0/0"} << QStringList() << "1500/0/0" << k_ok
        << "1500 Kostal[0 Block: 0-27]" << run_entries(1500, 0, kostal_rows()) << kostal_links;
    // The second block stands on another page and still proposes middle group 1, so the position
    // is counted over the pages and not on one page.
    QTest::newRow("second inverter proposes 1500/1/0")
        << 909 << "0,1" << "" << QStringList{"g1:~"} << QStringList() << "1500/1/0" << "" << "" << "" << "";
    // The accepted text becomes the pattern for the next prompt: main group 1700 and sub group 10
    // are taken over, while the middle group is the block's own position, 1. The 28 addresses run
    // from 10 to 37.
    QTest::newRow("inverter at 1700/2/10, next 1700/i/10")
        << 909 << "0,0" << "" << QStringList{"g0:1700/2/10", "g1:~"} << QStringList() << "1500/0/0 1700/1/10" << k_ok
        << "1700 Kostal[2 Block: 10-37]" << run_entries(1700, 2, kostal_rows(), 10) << "";
    // A start that was turned down at the question is not remembered, so the second prompt shows
    // 1500/0/0 again. The action block differs: there a start that met the question is the next
    // proposal.
    QTest::newRow("inverter: its start exists, No keeps the proposal")
        << 909 << "0" << "addr 1700/0/0" << QStringList{"g0:1700/0/0", "g0:~"} << QStringList{"No"}
        << "1500/0/0 1500/0/0" << exists << "1700 [0 : 0]" << "" << "";
    // The typed start is the one address that is checked. 1500/0/5 lies inside the range and is
    // rewritten as the sixth row without a question.
    QTest::newRow("inverter: 1500/0/5 in the range, no question")
        << 909 << "0" << "addr 1500/0/5" << QStringList{"g0:1500/0/0"} << QStringList() << "1500/0/0" << k_ok
                                              << "1500 Kostal[0 Block: 0-27]" << "1500/0/5=17 AC Leistung W"
                                              << kostal_links;
    // The text fails the format check, so the box with the expected format comes, nothing is
    // written, and the next prompt still proposes 1500/0/0.
    QTest::newRow("inverter: an invalid text is not kept")
        << 909 << "0" << "" << QStringList{"g0:15x/0/0", "g0:~"} << QStringList() << "1500/0/0 1500/0/0" << k_invalid
        << "" << "" << "";
}

void Tst_Vendor_Blocks::generate()
{
    QFETCH(int, typ);
    QFETCH(QString, blocks);
    QFETCH(QString, prep);
    QFETCH(QStringList, runs);
    QFETCH(QStringList, answers);
    QFETCH(QString, proposals);
    QFETCH(QString, boxes);
    QFETCH(QString, tree);
    QFETCH(QString, entries);
    QFETCH(QString, links);

    ZT_Addr_Tree &addr = g_project_store->m_addr_tree;
    // "0,1" means one block on page 0 and one on page 1. The blocks are kept as GUIDs and looked
    // up again at each use, so no pointer from before a run or an undo is relied on afterwards.
    const QList<QByteArray> guids = gt::blocks_on_pages(m_w->form, typ, blocks, "Block");
    CZT_Logic_Control_Device *reader = prep == QLatin1String("reader") ? generated_reader() : nullptr;
    // Taken before the action block runs, to show later that rewriting the shared addresses does
    // not touch the reader's own pins.
    const QString reader_before = reader ? gt::links(reader->record()) : QString();
    if (prep.startsWith(QLatin1String("addr "))) {
        const ZT_Addr a = parse_addr_text(prep.mid(5).toLatin1());
        addr.add_addr_db(a.hg, a.mg, a.ug);
    } else if (prep.startsWith(QLatin1String("mg "))) {
        // "mg 1601/1" loses its first three characters and splits into main group 1601 and middle
        // group 1.
        const QStringList hm = prep.mid(3).split(QLatin1Char('/'));
        addr.add_or_update_addr_mg(ZT_Addr_MG(hm[0].toInt(), hm[1].toInt(), "Alt"));
        addr.add_addr_db(hm[0].toInt(), hm[1].toInt(), 40);
    } else if (prep == QLatin1String("in")) {
        // Gives the inputs a link that no generator would choose, so a pin that a run leaves alone
        // can be told from one that it links.
        for (const QByteArray &g : guids)
            for (ZT_Logic_Pin &pin : gt::find_block(m_w->form, g)->record().m_list_io_input)
                pin.io.set_address(5, 5, 5);
    } else if (prep == QLatin1String("signed")) {
        addr.add_or_update_addr_mg(ZT_Addr_MG(1600, 0, "Alt"));
        ZT_Addr_Db old(1600, 0, 1, "Alt", 14);
        old.m_data_signed = 1;
        addr.add_or_update_addr_db(old);
    } else if (prep == QLatin1String("shared")) {
        // The pair as the user left it: another name, type, flags, a
        // listener and a value.
        for (int ug : {8, 9}) {
            // Differs from what the generator writes in each property it can carry over, so a
            // merge in place of a replacement shows up in the text comparison below.
            ZT_Addr_Db db(1600, 0, ug, "Mein Byte", 14);
            db.m_data_signed = 1;
            db.m_fread_init = 1;
            db.m_fread_ack = 1;
            db.add_listen_address(ZT_Addr(5, 5, ug));
            db.set_value(7);
            addr.add_or_update_addr_db(db);
        }
    } else if (prep == QLatin1String("play")) {
        m_w->set_play(true);
    }
    // Counted after Login/Play was switched on, so its own messages are included. Comparing this
    // number with the one noted when play was left proves that nothing went out in between.
    const int sent_before = m_w->sent.size();
    m_boxes->answers = gt::box_answers(answers);
    // Read after the preparation, because a run that writes nothing has to leave the prepared tree
    // unchanged to the byte.
    const QByteArray tree_before = gt::tree_bytes(addr);
    QMap<QByteArray, QByteArray> params_before;
    for (const QByteArray &g : guids)
        params_before[g] = bt::params(gt::find_block(m_w->form, g)->record()).toUtf8();

    QByteArray last;
    int dialog_runs = 0;
    // Plays the runs in order and reports the GUID of the block that ran last and how many runs
    // went through the open page. The checks below depend on both.
    gt::run_generator_script(
        *m_boxes, m_w->form, guids, runs, [] { return QString(); },
        [](CZT_Dlg_Logic_Control_Properties *dlg) {
            // The third entry, index 2, is not the default choice, so finding "2" in the parameter
            // later proves that the page was applied.
            qobject_cast<QComboBox *>(dlg->editor_of(0))->setCurrentIndex(2);
        },
        &last, &dialog_runs);
    // Cancelled prompts are recorded as well: "g1:~" followed by "g1:1600/1/0" gives two
    // proposals.
    QCOMPARE(m_boxes->prompt_values.join(QLatin1Char(' ')), proposals);
    QCOMPARE(m_boxes->texts.join(QLatin1Char('|')), boxes);
    for (const QString &title : m_boxes->titles)
        QCOMPARE(title, QStringLiteral("tarnovalis"));
    QCOMPARE(gt::tree_text(addr), tree);
    if (!entries.isEmpty())
        QCOMPARE(gt::entries_fault(addr, entries), QString());
    CZT_Logic_Control *b = gt::find_block(m_w->form, last);
    QVERIFY(b);
    if (!links.isEmpty())
        QCOMPARE(gt::links(b->record()), links);
    // Compares the whole text of each entry with a newly constructed one, so a leftover flag,
    // listener or value fails even when name and type are right.
    if (prep == QLatin1String("shared")) {
        QCOMPARE(addr.find_addr_db(1600, 0, 8)->make_text(), ZT_Addr_Db(1600, 0, 8, "GUID Puls*", 1).make_text());
        QCOMPARE(addr.find_addr_db(1600, 0, 9)->make_text(), ZT_Addr_Db(1600, 0, 9, "GUID*", 11).make_text());
    }
    // The reader's pins stay as its own run linked them.
    if (reader)
        QCOMPARE(gt::links(reader->record()), reader_before);

    // Nothing written at all, or the last run wrote: its block selected,
    // the dock rebuilt and marked, the page marked, its undo history
    // holding the linked block.
    const bool written = boxes.endsWith(k_ok) && !runs.last().endsWith(QLatin1Char('~'));
    // Runs that wrote something but ended in a question or a cancelled prompt fall into neither
    // branch. For "g0:1700/2/10", "g1:~" the success box came from the first block, so nothing
    // about selection or marks is asked of the second.
    if (!boxes.contains(k_ok)) {
        QCOMPARE(gt::tree_bytes(addr), tree_before);
        QVERIFY(m_w->dock.modified_calls.isEmpty());
    } else if (written && !runs.contains(QStringLiteral("u"))) {
        QVERIFY(b->is_selected());
        QVERIFY(m_w->pin_dock.contains(b));
        QVERIFY(m_w->dock.syncs > 0);
        QCOMPARE(m_w->dock.modified_calls.last(), true);
        QVERIFY(b->container()->is_modified());
        // A run records no undo step: without an applied page there is none.
        bool applied = false;
        // Applying the page is an edit and leaves an undo step, so the empty history is expected
        // just for scripts without a "d" run.
        for (const QString &run : runs)
            applied = applied || run.startsWith(QLatin1Char('d'));
        if (!applied)
            QVERIFY(b->container()->undo_history().snapshots().isEmpty());
        // Whatever the generator wrote is unsigned.
        for (const ZT_Addr_HG &hg : addr.hg_list())
            for (const ZT_Addr_MG &mg : hg.mg_list())
                for (const ZT_Addr_Db &db : mg.db_list())
                    QCOMPARE(db.m_data_signed, 0);
    }
    // Only the action block applies its page; no generator sends.
    if (typ == 1908 && dialog_runs) {
        // The open page is stored and sent once as message 523, before the addresses are written;
        // the generated links themselves are not sent.
        QCOMPARE(b->param_value(0), QStringLiteral("2"));
        QCOMPARE(m_w->sent_texts(523).size(), 1);
    } else {
        QCOMPARE(m_w->sent_texts(523).size(), 0);
    }
    // Generation changes no parameter.
    if (!dialog_runs)
        for (const QByteArray &g : guids)
            QCOMPARE(bt::params(gt::find_block(m_w->form, g)->record()).toUtf8(), params_before[g]);
    if (prep == QLatin1String("play")) {
        // The run has to switch play off by itself and once only, with no message between the
        // start of the script and that moment.
        QVERIFY(!m_w->play());
        QCOMPARE(m_w->play_left_at.size(), 1);
        QCOMPARE(m_w->play_left_at[0], sent_before);
    }
}

void Tst_Vendor_Blocks::action_writes_reader_entries_anew()
{
    // The shared pair is written anew by either block: the action block
    // renames 1600/0/8 to "GUID Puls*" and drops what the user added, the
    // reader afterwards renames it back.
    CZT_Logic_Control_Device *reader = generated_reader();
    ZT_Addr_Tree &addr = g_project_store->m_addr_tree;
    // These listeners stand for what a user adds by hand. They are the difference that the text
    // comparison after the run looks for.
    addr.find_addr_db(ZT_Addr(1600, 0, 8))->add_listen_address(ZT_Addr(7, 7, 7));
    addr.find_addr_db(ZT_Addr(1600, 0, 9))->add_listen_address(ZT_Addr(7, 7, 8));
    CZT_Logic_Control_Device *action = build(1908, "Tür");
    m_boxes->answers = {QMessageBox::Ok};
    // 1600/4/0 is free, so the run asks nothing, and the reader's entries 0 to 7 are out of its
    // way; what changes in 1600/0 comes from the shared pair alone.
    m_boxes->prompt_answers = QStringList{QStringLiteral("1600/4/0")};
    action->slot_generate_address();
    QCOMPARE(m_boxes->texts, QStringList{k_ok});
    QCOMPARE(addr.find_addr_db(ZT_Addr(1600, 0, 8))->make_text(), ZT_Addr_Db(1600, 0, 8, "GUID Puls*", 1).make_text());
    QCOMPARE(addr.find_addr_db(ZT_Addr(1600, 0, 9))->make_text(), ZT_Addr_Db(1600, 0, 9, "GUID*", 11).make_text());
    QCOMPARE(QString::fromUtf8(addr.find_addr_mg(1600, 0)->m_str_name), QStringLiteral("Leser"));
    const ZT_Logic_Pin &in0 = action->record().m_list_io_input[0];
    // The pin is linked to the entry as just written: it carries the new comment and none of the
    // listeners added above.
    QCOMPARE(in0.io.address(), ZT_Addr(1600, 0, 8));
    QVERIFY(in0.io.listen_addresses().isEmpty());
    QCOMPARE(QString::fromUtf8(in0.io.m_str_comment), QStringLiteral("GUID Puls*"));
    // The middle group keeps "Leser" because it already existed, although two of its entries were
    // renamed.
    QCOMPARE(gt::tree_text(addr), QStringLiteral("1600 EKEY AKTION[0 Leser: 0-9; 4 Tür: 0-1]"));
    // The reader again: its middle group exists, Yes.
    m_boxes->answers = {QMessageBox::Yes, QMessageBox::Ok};
    // The box texts are not cleared in between, so the list holds the action block's success box
    // first, then the reader's question and its own success box.
    reader->slot_generate_address();
    QCOMPARE(m_boxes->texts, (QStringList{k_ok, QStringLiteral("Adresse bereits vorhanden, löschen?"), k_ok}));
    QCOMPARE(gt::entries_fault(addr, QStringLiteral("1600/0/8=1 Puls*;1600/0/9=11 GUID*")), QString());
}

void Tst_Vendor_Blocks::online_play()
{
    // Logged in with Login/Play on: every run leaves it first and sends
    // nothing; switched on again, the upload (520, the page 521, a block
    // record 522 each, 524) carries the new links.
    tt::Fake_Controller fake;
    QVERIFY(fake.listen());
    QVERIFY(bt::login(fake, *m_w));
    // One run per block type. The blocks and addresses of earlier rounds stay, so each start must
    // be free when its turn comes.
    struct Case {
        int typ;
        const char *start; // prompt answer
        ZT_Addr in0;       // input 0 afterwards
        ZT_Addr out0;      // output 0 afterwards
    };
    // The reader has no prompt, hence the empty answer, and its input stays unlinked, which the
    // default address stands for. The action block's first input points to the shared 1600/0/8 and
    // not into its typed group.
    const Case cases[] = {{908, "", ZT_Addr(), ZT_Addr(1600, 0, 1)},
                          {1908, "1600/2/0", ZT_Addr(1600, 0, 8), ZT_Addr(1600, 2, 1)},
                          {1923, "3", ZT_Addr(1601, 3, 0), ZT_Addr(1601, 3, 4)},
                          {909, "1500/0/0", ZT_Addr(1500, 0, 0), ZT_Addr(1500, 0, 1)}};
    for (const Case &c : cases) {
        CZT_Logic_Control_Device *b = build(c.typ, "Online");
        // The new block's page goes up when Play comes on: wait for the
        // whole upload, or its last messages arrive after the count below.
        fake.clear_received();
        m_w->set_play(true);
        QVERIFY(QTest::qWaitFor([&] { return fake.count(524) > 0; }, 5000));
        tt::Fake_Controller::pump(100);
        // Forgets the first upload, so that the zero counts below speak of the generator run
        // alone.
        fake.clear_received();
        m_w->play_left_at.clear();
        m_boxes->answers = {QMessageBox::Ok};
        m_boxes->prompt_answers = QStringList{QString::fromLatin1(c.start)};
        b->slot_generate_address();
        QVERIFY2(m_boxes->texts.endsWith(k_ok), qPrintable(m_boxes->texts.join('|')));
        QVERIFY(!m_w->play());
        QCOMPARE(m_w->play_left_at.size(), 1);
        // Gives a message sent by mistake the time to arrive; counting at once could find zero for
        // the wrong reason.
        tt::Fake_Controller::pump(100);
        for (quint32 id : {520u, 521u, 522u, 523u, 524u})
            QCOMPARE(fake.count(id), 0);

        m_w->set_play(true);
        QVERIFY(QTest::qWaitFor([&] { return fake.count(524) > 0; }, 5000));
        // 524 ends an upload, so waiting for it means that the page and its blocks have come. The
        // short pump after it lets a repeated upload show up in the counts of 520 and 524.
        tt::Fake_Controller::pump(100);
        QCOMPARE(fake.count(520), 1);
        QCOMPARE(fake.count(524), 1);
        bool found = false;
        for (const tt::Fake_Message &m : fake.received(522)) {
            // The record is cut at the first zero byte before it is parsed. Blocks of earlier
            // rounds are in the same upload, so the one wanted is found by its GUID.
            ZT_LOGIC_Control sent(m.payload.left(m.payload.indexOf('\0')));
            if (sent.m_str_guid != b->record().m_str_guid)
                continue;
            found = true;
            QCOMPARE(sent.m_list_io_input[0].io.address(), c.in0);
            QCOMPARE(sent.m_list_io_output[0].io.address(), c.out0);
            // Beyond the two addresses the whole record must be the same on both sides, so links
            // lost on any other pin are noticed as well.
            QCOMPARE(sent.serialize(), b->record().serialize());
        }
        QVERIFY(found);
        // The next round builds its block with play off and switches it on itself, which is what
        // starts the upload it waits for.
        m_w->set_play(false);
        m_boxes->clear();
    }
    // Closes the session before the local fake controller is destroyed.
    g_network_client->close_connection();
}

// Every text the four blocks translate, in each catalogue of the trio.
void Tst_Vendor_Blocks::texts_translated_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << "de";
    QTest::newRow("en") << "en";
    QTest::newRow("ru") << "ru";
}

void Tst_Vendor_Blocks::texts_translated()
{
    QFETCH(QString, language);
    QString lang;
    const QMap<tt::Catalogue_Key, QString> catalogue = tt::read_catalogue(
        tt::source_path(QStringLiteral("logic/devices/translations/logic_devices_vendor_%1.ts").arg(language)), &lang);
    QVERIFY(!catalogue.isEmpty());
    // Compares the first two letters, so a catalogue marked "de_DE" passes for "de".
    QCOMPARE(lang.left(2), language);
    QSet<tt::Catalogue_Key> wanted;
    // A set, so a text that several blocks use in the same context is counted once, as it is in
    // the catalogue.
    for (int typ : {908, 909, 1908, 1923})
        wanted += gt::described_texts(build(typ, "Block"));
    QStringList missing;
    for (const tt::Catalogue_Key &k : qAsConst(wanted)) {
        const QString t = catalogue.value(k);
        // German is the language of the source texts, so its entry must equal the key. For English
        // and Russian it is enough that the entry is not empty.
        if (t.isEmpty() || (language == QLatin1String("de") && t != k.second))
            missing << k.first + QLatin1Char(':') + k.second;
    }
    // The set has no fixed order; sorting keeps a failure message the same from run to run.
    missing.sort();
    // With nothing missing, each wanted text is in the catalogue, and the equal sizes compared
    // next then prove that both hold the same texts.
    QCOMPARE(missing.join(QLatin1Char('|')), QString());
    // Nothing catalogued that no block asks for.
    QCOMPARE(catalogue.size(), wanted.size());
    if (language == QLatin1String("en"))
        QCOMPARE(catalogue.value(tt::Catalogue_Key("CZT_Logic_Control_Keba", "Überschuss ist minus")),
                 QStringLiteral("Surplus is negative"));
}

void Tst_Vendor_Blocks::screenshots()
{
    for (const QString language : {"de", "en", "ru"}) {
        // Sets the language for one round and ends with it. The blocks are built inside the round,
        // so that their labels come out in that language.
        const tt::Scoped_Language scoped(language);
        QVERIFY(scoped.ok());
        gt::fresh_case(*m_w, *m_boxes);
        QMap<int, CZT_Logic_Control_Device *> made;
        // Fixed places keep the four blocks apart and make the pictures of the three languages
        // comparable.
        const QMap<int, QPoint> at = {
            {908, QPoint(20, 20)}, {1908, QPoint(240, 20)}, {1923, QPoint(460, 20)}, {909, QPoint(240, 160)}};
        for (int typ : {908, 1908, 1923, 909}) {
            ZT_LOGIC_Control r = bt::record(canvas(), typ);
            r.m_x = at[typ].x();
            r.m_y = at[typ].y();
            r.m_str_name = logic_type_title(typ).toUtf8();
            made[typ] = qobject_cast<CZT_Logic_Control_Device *>(canvas()->create_logic_control(&r));
            QVERIFY(made[typ]);
            made[typ]->show();
        }
        for (int typ : {1908, 1923}) {
            QVERIFY(bt::with_dialog(*m_boxes, made[typ], [&](CZT_Dlg_Logic_Control_Properties *dlg) {
                // Width is fixed, height follows the content, since these two pages differ in
                // their number of rows.
                dlg->resize(640, dlg->sizeHint().height());
                QApplication::processEvents();
                QCOMPARE(dlg->windowTitle(), logic_type_title(typ));
                QVERIFY(ot::screenshot(dlg, QStringLiteral("vendor_blocks/page_%1_%2").arg(typ).arg(language)));
            }));
        }
        // Linked once, in German: the reader's GUID outputs meet the action
        // block's inputs.
        if (language == QLatin1String("de")) {
            // In the order of the loop below: the reader without a prompt, the action block in its
            // own middle group, the charging station's number and the inverter's start. A changed
            // order would hand a block the wrong answer.
            const QStringList starts = {"", "1600/1/0", "0", "1500/0/0"};
            int i = 0;
            for (int typ : {908, 1908, 1923, 909}) {
                m_boxes->answers = {QMessageBox::Ok};
                m_boxes->prompt_answers = QStringList{starts[i++]};
                made[typ]->slot_generate_address();
            }
            // Four success boxes and no question: the four ranges do not meet. The action block
            // uses 1600/1/0 because the reader already fills 1600/0.
            QCOMPARE(m_boxes->texts, QStringList({k_ok, k_ok, k_ok, k_ok}));
        }
        QVERIFY(ot::screenshot(m_w->form, QStringLiteral("vendor_blocks/blocks_") + language));
        // Output 26 is the inverter's last, the connection error. The parameter must keep its
        // decimal point in Russian too, where numbers are shown with a comma.
        if (language == QLatin1String("ru")) {
            QCOMPARE(QString::fromUtf8(made[909]->record().m_list_io_output[26].m_str_label_long),
                     QStringLiteral("Ошибка соединения"));
            QCOMPARE(made[1923]->param_value(2), QStringLiteral("0.020"));
        }
    }
}

TARNO_TEST_MAIN(Tst_Vendor_Blocks)
#include "tst_vendor_blocks.moc"
