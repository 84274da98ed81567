// The device blocks: a walk over the family's 25 rows (class, title, help
// page, generator row, start text, block or placeholder, stable records),
// the constructors, the pages, the generator on the described blocks and
// screenshots.
#include <QtTest>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTranslator>

#include "gui/classic/zt_gui_control_alarmanzeige.h"
#include "gui/classic/zt_gui_control_app_ip_cam_snapshot.h"
#include "gui/framework/zt_logic_link.h"
#include "logic/devices/zt_logic_device_blocks.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_registry.h"
#include "logic_basic/bit_test_util.h"
#include "logic_basic/gen_test_util.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_gui_translator.h"
#include "support/test_registry.h"

namespace {

using G = ZT_Logic_Gen_Desc;

// "start 601 RGB apply:never exist:start lf next after", flags only when set.
QString gen_text(const G &g)
{
    // The three tables are indexed by the numeric value of the enumerators, so the words must
    // stand in the same order as the enums in ZT_Logic_Gen_Desc. A new enumerator needs its word
    // here, otherwise the index runs past the array.
    static const char *const kinds[] = {"none", "start", "middle", "fixed"};
    static const char *const applies[] = {"first", "after", "never", "twice"};
    static const char *const exists[] = {"start", "middle", "nothing"};
    QString s = QString::fromLatin1(kinds[g.kind]);
    // A row without a generator ends here as plain "none"; its other fields are not read, so
    // walk() says nothing about them.
    if (g.kind == G::k_none)
        return s;
    // The number goes in first, then the three strings in one pass, so a "%" inside a main group
    // name is not taken for a placeholder. The fixed kind shows fixed_hg in place of main_group
    // (908: "fixed 1600 EKEY AKTION"). A null main_name prints "-", as for 910: "start 1400 -
    // apply:first exist:middle".
    s += QStringLiteral(" %1 %2 apply:%3 exist:%4")
             .arg(g.kind == G::k_fixed_groups ? g.fixed_hg : g.main_group)
             .arg(g.main_name ? QString::fromUtf8(g.main_name) : QStringLiteral("-"),
                  QString::fromLatin1(applies[g.apply]), QString::fromLatin1(exists[g.exist]));
    // The flags follow in a fixed order, lf, next, after. walk() compares the whole string, so a
    // flag set in the table but absent from the expected text fails as well.
    if (g.keep_name_breaks)
        s += QStringLiteral(" lf");
    if (g.memory_next_middle)
        s += QStringLiteral(" next");
    if (g.memory_after_checks)
        s += QStringLiteral(" after");
    return s;
}

// Editors in order, as bt::row_summary gives them, and "Start" when the
// address row is the grid's last row.
QString page_text(CZT_Dlg_Logic_Control_Properties *dlg)
{
    // The summary lists the editors but not the address row, so its position is worked out from
    // the grid and appended as a suffix.
    QString s = bt::row_summary(dlg);
    QPushButton *start = gt::start_button(dlg);
    auto *grid = dlg->findChild<QGridLayout *>(QStringLiteral("m_grid_layout"));
    if (start && grid) {
        int row = -1, col = 0, rs = 0, cs = 0;
        // The grid holds the button's parent widget, not the button itself, so the parent is
        // looked up. If it were not in the grid, indexOf() would give -1, getItemPosition() would
        // leave row at -1 and the result would read "Start@-1".
        grid->getItemPosition(grid->indexOf(start->parentWidget()), &row, &col, &rs, &cs);
        int last = -1;
        // Searches the lowest row that shows something. Layout items without a widget are passed
        // over, and so are labels with empty text; without that the filler would be the last row
        // and no page could end in a plain " Start".
        for (int i = 0; i < grid->count(); ++i) {
            int r = 0;
            grid->getItemPosition(i, &r, &col, &rs, &cs);
            // The dialog's filler, an empty label far down, is no row.
            QWidget *w = grid->itemAt(i)->widget();
            auto *label = qobject_cast<QLabel *>(w);
            if (w && !(label && label->text().isEmpty()))
                last = qMax(last, r);
        }
        // "Start" alone means nothing lies below the address row. Page 1908 gives "Start@4": its
        // address row is grid row 4 and more fields come under it.
        s += row == last ? QStringLiteral(" Start") : QStringLiteral(" Start@%1").arg(row);
    }
    return s;
}

// Text of the closing box after a successful run. generate() also uses it as a criterion: a case
// counts as written when the expected box texts end with it.
const QString k_ok = QStringLiteral("Variablen erfolgreich generiert");
const QString k_invalid =
    QStringLiteral("Adresse nicht gültig! Bitte geben Sie eine Adresse im Format \"hg/mg/ug\" z.B. \"100/0/0\" an.");

} // namespace

// Test fixture of the device blocks. Qt Test runs the private slots in the order they are declared
// and calls a slot once per row of its "_data" partner. One window and one box watcher serve all
// cases; init() puts both back to a fresh state, so no case may rely on blocks, addresses or
// answers left by the one before.
class Tst_Device_Blocks : public QObject {
    Q_OBJECT
private:
    // The window owns the pages the blocks live on; the watcher answers the message boxes and
    // prompts and keeps their texts in order. block_deleted_under_prompt() replaces the watcher
    // for a while, so code here should go through the member and not keep a pointer to it.
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<ot::Box_Watcher> m_boxes;

    // value() gives a null pointer for a page that does not exist instead of asserting; init()
    // checks page 0 before a case uses it.
    CZT_Logic_Control_Container *canvas(int page = 0) { return m_w->form->containers().value(page); }
    // Creates the block the way a stored record does: first the record, then the block from it.
    // With no values the record is a new one and the block's constructor supplies the defaults;
    // given values are the stored parameters in their order.
    CZT_Logic_Control *build(int typ, const QStringList &values = {}, int page = 0)
    {
        // The record is a local that is passed by address, so tests change the block through
        // b->record() and not through this variable.
        ZT_LOGIC_Control r = bt::record(canvas(page), typ, values);
        return canvas(page)->create_logic_control(&r);
    }
    CZT_Logic_Control *find(const QByteArray &guid) { return gt::find_block(m_w->form, guid); }
    // Reads the remembered start text through the type's own table row, the same description the
    // generator uses. The type must be in the device table, because the row is dereferenced
    // unchecked.
    static QString memory(int typ) { return logic_generator_memory(device_logic_row(typ)->generator); }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void walk_data();
    void walk();
    void constructor_data();
    void constructor();
    void untouched_ok_writes_rows();
    void pages_data();
    void pages();
    void sauna_manual_interface();
    void generate_data();
    void generate();
    void blind_memories_apart();
    void unnamed_main_group();
    void alarm_display_applied_twice_online();
    void block_deleted_under_prompt();
    void screenshots();
};

// Builds the shared state once. Both block families are registered before a block can be created,
// and the stored "Common" settings are emptied before the window exists, so values left by an
// earlier run on the same machine cannot reach it.
void Tst_Device_Blocks::initTestCase()
{
    register_basic_logic_blocks();
    register_device_logic_blocks();
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).clear();
    m_w.reset(new Logic_Test_Window);
    m_w->resize(1100, 700);
    m_boxes.reset(new ot::Box_Watcher);
    g_settings->m_raster_on_logic = 0;
    // The house-state notice of 917 and 918 is not part of these cases.
    g_settings->m_warning_schweiz = 0;
    m_w->show();
    // The cases open dialogs and grab pictures, so the window has to be on screen first. A timeout
    // fails here and Qt Test then skips the other slots.
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
}

// Runs before each test function and again before each of its data rows. walk() depends on it: it
// expects the first start text in the memory and exactly one block on page 0.
void Tst_Device_Blocks::init()
{
    gt::fresh_case(*m_w, *m_boxes);
    QVERIFY(canvas());
}

void Tst_Device_Blocks::cleanupTestCase()
{
    // The watcher goes before the window, the same order in which the members would be destroyed.
    // Doing it here ends both while Qt Test is still running the class.
    m_boxes.reset();
    m_w.reset();
}

void Tst_Device_Blocks::walk_data()
{
    // The expected values are typed out and not taken from the table under test. "described" tells
    // whether the type must build a real device block or a placeholder.
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("gen");
    QTest::addColumn<QString>("start"); // the first remembered text, start kind only
    QTest::addColumn<bool>("described");
    // The type number is the row's tag, so one type can be run alone as "walk:907". The help
    // column is shortened to the part that differs: "rgbw" stands for
    // "zt-logik-funktionen-rgbw.html".
    const auto row = [](int typ, const char *cls, const char *title, const char *help, const char *gen,
                        const char *start, bool described) {
        QTest::newRow(QByteArray::number(typ).constData())
            << typ << QString::fromLatin1(cls) << QString::fromUtf8(title)
            << QStringLiteral("zt-logik-funktionen-%1.html").arg(QString::fromLatin1(help))
            << QString::fromUtf8(gen) << QString::fromLatin1(start) << described;
    };
    row(901, "Tasterschnittstelle", "Taster", "taster", "none", "", true);
    row(902, "Mail", "Mail", "mail", "none", "", true);
    row(903, "Net_In", "Netzwerk Eingang", "net-in", "none", "", true);
    row(904, "Net_Out", "Netzwerk Ausgang", "net-out", "none", "", true);
    row(905, "Net_Wol", "Wake on LAN", "net-wol", "none", "", true);
    row(906, "Cmd", "Befehl", "befehl", "none", "", true);
    row(907, "RGB", "RGBW", "rgbw", "start 601 RGB apply:never exist:start lf", "601/0/0", true);
    // The fixed kind leaves the start column empty, as do the "none" and "middle" kinds; walk()
    // then skips the memory check.
    row(908, "Ekey", "E-Key", "e-key", "fixed 1600 EKEY AKTION apply:never exist:middle", "", true);
    row(909, "WR_Kostal", "Kostal Wechselr.", "wr-kostal", "start 1500 Kostal apply:never exist:start after",
        "1500/0/0", true);
    row(910, "Elsner", "Wetterstation", "elsner", "start 1400 - apply:first exist:middle", "1400/0/0", true);
    // 911 and 912 share main group 604 but spell its name differently, "Rollosteuerung" and
    // "RolloSteuerung". The difference is meant to be kept: blind_memories_apart() uses it to see
    // which block named the group last.
    row(911, "Rollo", "Rollo digital", "rollo", "start 604 Rollosteuerung apply:never exist:start next", "604/0/0",
        true);
    row(912, "Raffstore", "Raffstore digital", "raffstore", "start 604 RolloSteuerung apply:never exist:start next",
        "604/0/0", true);
    row(913, "Jablotron", "Alarm Jablotron", "jablotron", "fixed 1700 JABLOTRON apply:first exist:nothing", "",
        true);
    row(917, "Sentiotec", "Sentiotec Sauna", "sentiotec", "start 1900 Sauna apply:never exist:start", "1900/0/0",
        true);
    row(918, "Alarmanzeige", "Alarmanzeige", "alarmanzeige", "start 610 Alarm Anzeige apply:twice exist:start",
        "610/0/0", true);
    row(919, "ABI", "Alarm ABI (experimentell)", "abi", "start 1701 ABI apply:first exist:start", "1701/0/0", true);
    row(1903, "Net_API", "Netzwerk API", "net-api", "none", "", true);
    row(1908, "Ekey_Aktion_Einfach", "E-Key Aktion einfach", "e-key-aktion-einfach",
        "start 1600 EKEY AKTION apply:first exist:start", "1600/0/0", true);
    row(1920, "IP_Cam_Snapshot", "IP Kam. Snapshot", "ip-cam-snapshot",
        "start 619 CAM SNAPSHOT apply:never exist:start lf", "619/0/0", true);
    row(1921, "Open_Weather", "Online Wetter (experimentell)", "online-wetter",
        "start 1401 ONLINE WETTER apply:first exist:start", "1401/0/0", true);
    row(1922, "WR_Fronius", "Fronius Wechselr. (experimentell)", "wr-fronius",
        "middle 1501 Fronius JSON API apply:first exist:start", "", true);
    row(1923, "Keba", "KEBA Ladestation (experimentell)", "keba", "middle 1601 KEBA apply:never exist:middle", "",
        true);
    row(1924, "JSON", "JSON API", "json", "middle 1602 JSON API apply:first exist:start", "", true);
    row(9111, "Rollo_KNX", "Rollo KNX", "rollo-knx", "start 604 Rollosteuerung apply:never exist:start next",
        "604/0/0", true);
    row(9112, "Raffstore_KNX", "Raffstore KNX", "raffstore-knx",
        "start 604 RolloSteuerung apply:never exist:start next", "604/0/0", true);
}

void Tst_Device_Blocks::walk()
{
    QFETCH(int, typ);
    QFETCH(QString, cls);
    QFETCH(QString, title);
    QFETCH(QString, help);
    QFETCH(QString, gen);
    QFETCH(QString, start);
    QFETCH(bool, described);
    // The data rows can only test types they list. The count catches a row added to the table
    // without one here.
    QCOMPARE(device_logic_row_count(), 25);
    const ZT_Logic_Device_Row *row = device_logic_row(typ);
    QVERIFY(row);
    const QString class_name = QStringLiteral("CZT_Logic_Control_") + cls;
    // The class name appears in the device table, in the general registry and as the generator's
    // memory key. All three must agree; the key in particular keeps the remembered start texts of
    // the block classes apart.
    QCOMPARE(QString::fromLatin1(row->class_name), class_name);
    QCOMPARE(QString::fromLatin1(logic_type(typ)->class_name), class_name);
    QCOMPARE(logic_type_title(typ), title);
    QCOMPARE(QString::fromLatin1(row->help_page), help);
    QCOMPARE(gen_text(row->generator), gen);
    QCOMPARE(QString::fromLatin1(row->generator.memory_key), class_name);
    // init() has just run and nothing was generated yet, so the memory must hold the first
    // proposal, "601/0/0" for 907.
    if (!start.isEmpty())
        QCOMPARE(memory(typ), start);

    CZT_Logic_Control *b = build(typ);
    b->record().m_str_name = "Block";
    auto *device = qobject_cast<CZT_Logic_Control_Device *>(b);
    // The two casts must give opposite results: a described type is a device block and no
    // placeholder, an undescribed one the reverse.
    QCOMPARE(device != nullptr, described);
    QCOMPARE(dynamic_cast<CZT_Logic_Control_Placeholder *>(b) != nullptr, !described);
    QCOMPARE(b->type_title(), title);
    if (device) {
        QCOMPARE(b->help_page_name(), help);
        // Each variable names the pin it serves, every address once; these
        // comments are written unlike their pin's caption.
        static const QSet<QString> unlike = {
            "908 Puls*", "909 Freigabe", "1923 Betriebsart(0=AUTO,1=E,2=A)", "1923 PV Überschuss",
            "1923 Aktuelle Ladezeit h", "1923 PID Sollwert"};
        const G &g = device->generator();
        QList<ZT_Addr> addresses;
        // 1/2/3 is an arbitrary start; what counts is that the offsets differ. The addresses go
        // into a set as text, so two variables sharing one address would leave the set smaller
        // than var_count.
        QVERIFY(logic_generator_addresses(g, ZT_Addr(1, 2, 3), &addresses));
        QSet<QByteArray> once;
        for (const ZT_Addr &a : addresses)
            once.insert(format_addr_text(a));
        QCOMPARE(once.size(), g.var_count);
        for (int i = 0; i < g.var_count; ++i) {
            const ZT_Logic_Gen_Var &v = g.vars[i];
            // A negative direction marks a variable that has no pin to compare. 0 means an input
            // pin, a positive value an output pin.
            if (v.direction < 0)
                continue;
            const auto &list = v.direction == 0 ? b->record().m_list_io_input : b->record().m_list_io_output;
            // The range is checked before the list is indexed below; on failure the variable's
            // name is printed so the faulty row can be found.
            QVERIFY2(v.pin >= 0 && v.pin < list.size(), v.name);
            // The key is type plus name, so an exception for one block does not excuse another.
            // Example: variable "909 Freigabe" serves the pin captioned "Freigabe (optional)". The
            // others must match after translation, since pin captions are translated too.
            if (!unlike.contains(QStringLiteral("%1 %2").arg(typ).arg(QString::fromUtf8(v.name))))
                QCOMPARE(QString::fromUtf8(list[v.pin].m_str_label_long), device->translated(v.name));
        }
    }
    // Through the project and back, byte for byte.
    const QByteArray text = b->record().serialize();
    // true writes the canvas into the project store, false builds the blocks from the store again.
    // The text is taken before, and after the rebuild the block is fetched from the canvas anew,
    // because b may no longer be valid. The last write shows that a loaded block saves the same
    // bytes again.
    canvas()->sync_blocks(true);
    QCOMPARE(g_project_store->m_logic_pages[0].m_list_control.value(0).serialize(), text);
    canvas()->sync_blocks(false);
    QCOMPARE(canvas()->blocks().size(), 1);
    QCOMPARE(canvas()->blocks()[0]->record().serialize(), text);
    canvas()->sync_blocks(true);
    QCOMPARE(g_project_store->m_logic_pages[0].m_list_control.value(0).serialize(), text);
}

// Parameters after construction ("caption=value|..."), then the links of
// a stored record.
void Tst_Device_Blocks::constructor_data()
{
    // Pins are written "short long", joined by "|". Lists of more than ten pins appear as their
    // count, "#16". The expected parameters hold the texts as stored, so "8.0" and "8" are
    // different results.
    QTest::addColumn<int>("typ");
    QTest::addColumn<QStringList>("stored"); // values; empty: a new record
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("outputs");
    const QString rgb_in = QStringLiteral("FA Farbnummer|SP Farbe speichern|LD Farbe laden|ST Ablauf Start|TC Zeit Farbe");
    const QString rgb_out = QStringLiteral("RT Rot|GN Grün|BL Blau|WS Weiß");
    const QString alarm_in = QStringLiteral("TR Trigger|RA Reset Alarm|RZ Reset Zähler");
    const QString alarm_out = QStringLiteral("AS Alarm Status|AA Alarm Anzahl|AR Alarm Reset");
    const QString blind_in = QStringLiteral("LZ Langzeit|KZ Kurzzeit|HW Höhe Wert");
    QTest::newRow("907 new") << 907 << QStringList()
                             << "Dimmzeit=1.0|Anzahl Farben=8.0|Ausgänge immer aktualisieren=0" << rgb_in << rgb_out;
    // Stored values replace the defaults, and the pins stay the same although the colour count is
    // 4 here and 8 in the row above.
    QTest::newRow("907 stored values win") << 907 << QStringList{"2.5", "4", "1"}
                                           << "Dimmzeit=2.5|Anzahl Farben=4|Ausgänge immer aktualisieren=1" << rgb_in
                                           << rgb_out;
    // A record with one value must grow to three parameters: the 3 stays, the missing two take
    // their defaults.
    QTest::newRow("907 fewer parameters grow") << 907 << QStringList{"3"}
                                               << "Dimmzeit=3|Anzahl Farben=8.0|Ausgänge immer aktualisieren=0"
                                               << rgb_in << rgb_out;
    QTest::newRow("918 new") << 918 << QStringList() << "Trigger=0|Reset=0|Wert aus=0|Wert ein=1" << alarm_in
                             << alarm_out;
    // constructor() gives the stored parameters the caption "Alt" first, so this row passes only
    // if the block writes its own captions over them while keeping the values 4, 2, 5 and 6.
    QTest::newRow("918 stored, captions renewed") << 918 << QStringList{"4", "2", "5", "6"}
                                                  << "Trigger=4|Reset=2|Wert aus=5|Wert ein=6" << alarm_in << alarm_out;
    QTest::newRow("917 new") << 917 << QStringList() << "Schnittstelle=0|Schnittstelle Manuell=|Diagnose=0"
                             << "#16" << "#20";
    // Two values are stored and the third, "Diagnose", is added with 0. The typed interface must
    // survive the constructor together with the choice 5.
    QTest::newRow("917 manual interface kept") << 917 << QStringList{"5", "/dev/ttyS3"}
                                               << "Schnittstelle=5|Schnittstelle Manuell=/dev/ttyS3|Diagnose=0"
                                               << "#16" << "#20";
    QTest::newRow("911 new") << 911 << QStringList()
                             << "Laufzeit Höhe=120|Laufzeit Kurzzeit=0.2|Überfahren=10" << blind_in
                             << "AU Auf|AB Ab|RH RM Höhe Wert";
    QTest::newRow("912 new") << 912 << QStringList()
                             << "Laufzeit Höhe=120|Laufzeit Lamelle=2|Laufzeit Kurzzeit=0.5|Überfahren=10"
                             << blind_in + "|LW Lamelle Wert" << "AU Auf|AB Ab|RH RM Höhe Wert|RL RM Lamelle Wert";
    QTest::newRow("9111 new") << 9111 << QStringList()
                              << "Laufzeit Höhe=120|Laufzeit Kurzzeit=0.5|Überfahren=10" << blind_in
                              << "RH RM Höhe Wert";
    QTest::newRow("9112 new") << 9112 << QStringList()
                              << "Laufzeit Höhe=120|Laufzeit Lamelle=10|Laufzeit Kurzzeit=0.2|Überfahren=10"
                              << blind_in + "|LW Lamelle Wert" << "RH RM Höhe Wert|RL RM Lamelle Wert";
    QTest::newRow("901 new") << 901 << QStringList()
                             << "Funktion=0|Zeit langer Tastendruck=1.00|Zeit Kontaktentprellung=0.02|"
                                "EIN Wert kurzer Tastendruck (Licht/Szene)=1|AUS Wert kurzer Tastendruck (Licht/Szene)=0|"
                                "EIN Wert langer Tastendruck (Licht/Szene)=1|AUS Wert langer Tastendruck (Licht/Szene)=0"
                             << "TA Taster" << "KZ Funktion 1|LZ Funktion 2";
    QTest::newRow("902 new") << 902 << QStringList()
                             << "Trigger=0|Filter=500|Empfänger=|Betreff=Alarm|Text=Emailtext|Anhang=|Anzahl Werte="
                             << "TR Trigger" << "AZ Anzahl|ER Fehler|DT Filterzeit";
    // The seventh parameter sets the number of value pins: 3 adds W1 to W3 behind the trigger. In
    // the new record above it is empty and the trigger is the only input.
    QTest::newRow("902 stored with three values")
        << 902 << QStringList{"1", "60", "a@b.example", "Tor", "offen", "", "3"}
        << "Trigger=1|Filter=60|Empfänger=a@b.example|Betreff=Tor|Text=offen|Anhang=|Anzahl Werte=3"
        << "TR Trigger|W1 Wert Email 1|W2 Wert Email 2|W3 Wert Email 3" << "AZ Anzahl|ER Fehler|DT Filterzeit";
    QTest::newRow("903 new") << 903 << QStringList()
                             << "Protokoll=0|Port=8181|Daten in=|Daten out=|Antwort Auswertung (Reg.Exp.)="
                             << "FG Freigabe" << "PL Puls|VL Wert|TC Anzahl Threads";
    QTest::newRow("904 new") << 904 << QStringList()
                             << "Trigger=0|Protokoll=0|Host=192.168.1.x|Port=80|Url=|Benutzer=|Passwort=|"
                                "Daten senden=|Daten als Hex String=0|Antwort Auswertung (Reg.Exp.)=|Wiederholen=0|"
                                "Wartezeit=0|Suche start=|Suche ende=|Suche Anzahl=0|Diagnose Level=0"
                             << "TR Trigger|VL Wert" << "VL Wert|ER Fehler|TC Anzahl Threads";
    QTest::newRow("905 new") << 905 << QStringList() << "Trigger=0|Mac=00:00:00:00:00:00|Broadcast=192.168.1.255"
                             << "TR Trigger" << "ER Fehler";
    QTest::newRow("906 new") << 906 << QStringList() << "Trigger=0|Befehl=" << "TR Trigger" << "TC Anzahl Threads";
    QTest::newRow("1903 new") << 1903 << QStringList() << "Port=9000" << "FG Freigabe" << "TC Anzahl Threads";
    QTest::newRow("1920 new") << 1920 << QStringList()
                              << "Trigger=0|Max. Anzahl=10|Verzögerung=0|Anzahl=1|Email=|Betreff=Betreff|"
                                 "Text=Emailtext|Dateierweiterung=jpg|ID="
                              << "TR Trigger|RS Reset" << "AZ Anzahl";
    QTest::newRow("1921 new") << 1921 << QStringList() << "Längengrad=16.373819|Breitengrad=48.208176|Typ ID=0|Vorhersage Tage=1"
                              << ""
                              << "ER Kommunikationsfehler|TM Temperatur °|LF Luftfeuchtigkeit %|LD Luftdruck hPa|"
                                 "WM Wind m/s|WK Wind km/h|BW Bewölkung|ID ID";
    QTest::newRow("908 new") << 908 << QStringList() << "Port=5100" << "FG Freigabe"
                             << "VS Version|CM Befehl|IT ID Terminal|IR ID Relais|IU ID Benutzer|IP ID Person|"
                                "FI Finger|PS GUID Puls*|GD GUID*";
    // GUID 1 to 9 only. GUID 0 is written out in each row because the second row stores a value
    // for it.
    const QString guids_default = QStringLiteral("|GUID 1=0|GUID 2=0|GUID 3=0|GUID 4=0|GUID 5=0|GUID 6=0|GUID 7=0|"
                                                 "GUID 8=0|GUID 9=0");
    const QString action_in = QStringLiteral("PS GUID Puls*|GD GUID*|FG Freigabe (optional)");
    QTest::newRow("1908 new") << 1908 << QStringList()
                              << "Aktion=0|Pulszeit=5|Wert ein=1|Wert aus=0|GUID 0=0" + guids_default << action_in
                              << "A1 Aktion";
    // Five of fourteen parameters are stored: the four settings and GUID 0. The block must add
    // GUID 1 to 9 behind them without moving the stored ones.
    QTest::newRow("1908 stored, GUIDs grow") << 1908 << QStringList{"2", "7", "3", "1", "{4711}"}
                                             << "Aktion=2|Pulszeit=7|Wert ein=3|Wert aus=1|GUID 0={4711}" + guids_default
                                             << action_in << "A1 Aktion";
    QTest::newRow("1923 new") << 1923 << QStringList()
                              << "IP Adresse=192.168.1.255|Zeit Abfrage=120|Vertärkung P=0.020|Restenergie=50|"
                                 "Typ Überschuss=0|Ladestrom Minimum A=6|Ladestrom Maximum A=63|Debug Level=0"
                              << "BA Betriebsart*|FG Freigabe Autom.|LM Ladestrom manuell A|PV PV Überschuss*"
                              << "#27";
    QTest::newRow("909 new") << 909 << QStringList() << "IP Adresse=192.168.0.200|Port=81|Umrichter ID=255|Intervall s=10"
                             << "FG Freigabe (optional)" << "#27";
}

void Tst_Device_Blocks::constructor()
{
    QFETCH(int, typ);
    QFETCH(QStringList, stored);
    QFETCH(QString, params);
    QFETCH(QString, inputs);
    QFETCH(QString, outputs);
    // The record is altered before the block exists, since the test is about what the constructor
    // makes of an older record.
    ZT_LOGIC_Control r = bt::record(canvas(), typ, stored);
    // A caption no block uses. Any "Alt" left in the result shows a parameter whose caption was
    // not renewed.
    for (auto &p : r.m_list_param)
        p.m_str_name = "Alt";
    if (!stored.isEmpty()) {
        // Stored pins keep their links.
        r.m_list_io_input.resize(1);
        // Just one input and one output are stored, fewer than the block needs. The constructor
        // must add the others and leave the first link alone. The two addresses differ so that a
        // swap of inputs and outputs would show.
        r.m_list_io_input[0].io.set_address(7, 1, 9);
        r.m_list_io_output.resize(1);
        r.m_list_io_output[0].io.set_address(7, 1, 10);
    }
    CZT_Logic_Control *b = canvas()->create_logic_control(&r);
    QCOMPARE(bt::params(b->record()), params);
    const auto pins_or_count = [](const QVector<ZT_Logic_Pin> &list) {
        return list.size() > 10 ? QStringLiteral("#%1").arg(list.size()) : bt::pins(list);
    };
    QCOMPARE(pins_or_count(b->record().m_list_io_input), inputs);
    QCOMPARE(pins_or_count(b->record().m_list_io_output), outputs);
    if (!stored.isEmpty()) {
        QCOMPARE(b->record().m_list_io_input[0].io.address(), ZT_Addr(7, 1, 9));
        QCOMPARE(b->record().m_list_io_output[0].io.address(), ZT_Addr(7, 1, 10));
    }
    // What the linking tiles read by position.
    if (typ == 918)
        QVERIFY(zt_logic_block_fits(b->record(), CZT_Gui_Control_Alarmanzeige::k_block_shape));
    if (typ == 1920)
        QVERIFY(zt_logic_block_fits(b->record(), CZT_Gui_Control_App_IP_Cam_Snapshot::k_block_shape));
}

void Tst_Device_Blocks::untouched_ok_writes_rows()
{
    // The page writes back every row as its field writes it: "1.0" becomes
    // 1 on OK, a changed colour count is written the same way.
    CZT_Logic_Control *b = build(907);
    // Pressing OK without touching an editor is enough to rewrite the rows: "1.0" and "8.0" come
    // back as "1" and "8".
    QVERIFY(bt::with_dialog(*m_boxes, b, [](CZT_Dlg_Logic_Control_Properties *dlg) {
        bt::button(dlg, "m_pushButton_Ok")->click();
    }));
    QCOMPARE(bt::params(b->record()), QStringLiteral("Dimmzeit=1|Anzahl Farben=8|Ausgänge immer aktualisieren=0"));
    QVERIFY(bt::with_dialog(*m_boxes, b, [](CZT_Dlg_Logic_Control_Properties *dlg) {
        // editor_of() takes the parameter's index, so 1 is "Anzahl Farben". The cast is not
        // checked; the test relies on this row being a spin box.
        qobject_cast<QDoubleSpinBox *>(dlg->editor_of(1))->setValue(4);
        bt::button(dlg, "m_pushButton_Ok")->click();
    }));
    QCOMPARE(bt::params(b->record()), QStringLiteral("Dimmzeit=1|Anzahl Farben=4|Ausgänge immer aktualisieren=0"));
    // The colour count changes no pin.
    QCOMPARE(b->record().m_list_io_output.size(), 4);
}

void Tst_Device_Blocks::pages_data()
{
    // Notation: "k0{...}" is a combo box with its entries, "n0:a..b" a number field with its
    // range, "t" a text field, "c" a check box. The digit is the parameter's index in the record,
    // the order is that on the page. The hyphen in 917's "t1-" belongs to a field that opens
    // disabled, as sauna_manual_interface() confirms.
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("page");
    const QString n1 = QStringLiteral("-4294967295..4294967295/1");
    // A single arg() fills every "%1" in the text, so one range serves all number fields of the
    // row.
    QTest::newRow("911") << 911 << QStringLiteral("n0:%1 n1:%1 n2:%1 Start").arg(n1);
    QTest::newRow("912") << 912 << QStringLiteral("n0:%1 n1:%1 n2:%1 n3:%1 Start").arg(n1);
    QTest::newRow("9111") << 9111 << QStringLiteral("n0:%1 n1:%1 n2:%1 Start").arg(n1);
    QTest::newRow("9112") << 9112 << QStringLiteral("n0:%1 n1:%1 n2:%1 n3:%1 Start").arg(n1);
    QTest::newRow("907") << 907 << QStringLiteral("n0:%1 n1:-4294967295..4294967295/0 c2 Start").arg(n1);
    QTest::newRow("918") << 918
                         << QStringLiteral("k0{Steigende Flanke|Fallende Flanke|Bei Änderung|Bei Telegramm 1|"
                                           "Bei Telegramm 0|Bei allen Telegrammen} "
                                           "k1{Reset mit Wert aus|Reset mit Wert aus/ein|Reset mit Wert aus/ein/aus} "
                                           "n2:%1 n3:%1 Start")
                                .arg(QString::fromLatin1(bt::k_def));
    QTest::newRow("917") << 917
                         << QStringLiteral("k0{tarnovalis CPU Onboard|tarnovalis USB Stick 1|tarnovalis USB Stick 2|"
                                           "tarnovalis USB Stick 3|tarnovalis USB Stick 4|Manuell} t1- c2 Start");
    const QString def = QString::fromLatin1(bt::k_def);
    const QString n0 = QStringLiteral("-4294967295..4294967295/0");
    const QString trigger = QStringLiteral("Steigende Flanke|Fallende Flanke|Bei Änderung");
    QTest::newRow("901") << 901
                         << QStringLiteral("k0{Licht|Jalousie auf/ab|Jalousie auf|Jalousie ab|Jalousie auf + LZ Wert Ein|"
                                           "Jalousie ab + LZ Wert Ein|Jalousie auf + LZ Wert Ein/Aus|"
                                           "Jalousie ab + LZ Wert Ein/Aus|Kontaktentprellung + LZ Wert Ein|"
                                           "Kontaktentprellung + LZ Wert Ein/Aus} n1:0..3600/2' s' n2:%1' s' "
                                           "n3:%1 n4:%1 n5:%1 n6:%1")
                                .arg(def);
    QTest::newRow("902") << 902
                         << QStringLiteral("k0{%1|Bei jedem Telegramm} n1:%2' s' t2 t3 t4 t5 n6:0..127/0").arg(trigger, n0);
    // Rows 0, 1, 2, 4, 3: the expression before "Daten out".
    QTest::newRow("903") << 903 << QStringLiteral("k0{TCP-RAW Regex|TCP-RAW Data In|TCP-RAW API} n1:%1 t2- t4 t3").arg(n0);
    // Page order and record order differ: after the port (3) come the repeat count (10) and the
    // waiting time (11), then the Url (4). Values are saved by index, so a field may move on the
    // page but not in the record.
    QTest::newRow("904") << 904
                         << QStringLiteral("k0{%1} k1{TCP RAW|UDP RAW|HTTP-GET|HTTP-POST} t2 n3:%2 n10:1..65000/0 "
                                           "n11:0..65000/0' ms' t4- t5- m6- t7 c8 t12 t13 n14:%2 t9 n15:%2")
                                .arg(trigger, n0);
    QTest::newRow("905") << 905 << QStringLiteral("k0{%1} t1 t2").arg(trigger);
    QTest::newRow("906") << 906 << QStringLiteral("k0{%1} t1").arg(trigger);
    QTest::newRow("1903") << 1903 << QStringLiteral("n0:%1").arg(n0);
    QTest::newRow("1920") << 1920
                          << QStringLiteral("k0{%1|Bei Telegramm|Bei Telegramm 1|Bei Telegramm 0} n1:1..100/0 "
                                            "n2:%2' ms' n3:1..10/0 t4 t5 t6 t7 Start")
                                 .arg(trigger, n0);
    // Rows 0, 1, 3, 2: the forecast days before the type.
    QTest::newRow("1921") << 1921
                          << QStringLiteral("n0:-4294967295..4294967295/6 n1:-4294967295..4294967295/6 n3:1..4/0 "
                                            "k2{Vereinfacht|Detailliert} Start");
    QTest::newRow("908") << 908 << QStringLiteral("n0:%1 Start").arg(n0);
    // The address row comes straight after the four settings and above the ten GUID fields t4 to
    // t13, hence "Start@4".
    QTest::newRow("1908") << 1908
                          << QStringLiteral("k0{Impuls|Telegramm Wert ein|Ein/Aus umschalten} n1:%1' s' n2:%2 n3:%2 "
                                            "t4 t5 t6 t7 t8 t9 t10 t11 t12 t13 Start@4")
                                 .arg(n0, QString::fromLatin1(bt::k_def));
    // The current limits, parameters 5 and 6, are shown before the gain (2) and the remaining
    // energy (3), although they are stored behind them.
    QTest::newRow("1923") << 1923
                          << QStringLiteral("t0 n1:%1' s' n5:%1 n6:%1 n2:-4294967295..4294967295/4 n3:%1 "
                                            "k4{Überschuss ist plus|Überschuss ist minus} n7:%1 Start")
                                 .arg(n0);
    QTest::newRow("909") << 909 << QStringLiteral("t0 n1:%1 n2:%1 n3:%1 Start").arg(n0);
}

void Tst_Device_Blocks::pages()
{
    QFETCH(int, typ);
    QFETCH(QString, page);
    CZT_Logic_Control *b = build(typ);
    // A failing QCOMPARE inside the lambda leaves the lambda alone, not the slot. The failure is
    // still recorded, and with_dialog() goes on to return its own result.
    QVERIFY(bt::with_dialog(*m_boxes, b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        QCOMPARE(page_text(dlg), page);
        // Blocks without a generator have no address row.
        const bool with_start = page.endsWith(QLatin1String(" Start")) || page.contains(QLatin1String(" Start@"));
        // Whether a button is expected comes from the page text, so a row without "Start", such as
        // 901, also proves that the button is absent.
        QCOMPARE(gt::start_button(dlg) != nullptr, with_start);
        if (with_start)
            QCOMPARE(gt::start_button(dlg)->text(), QStringLiteral("Start"));
    }));
}

void Tst_Device_Blocks::sauna_manual_interface()
{
    // "Manuell" enables the typed interface at once, any other entry
    // disables it; a stored "Manuell" opens enabled. Neither changes a pin.
    CZT_Logic_Control *b = build(917);
    // This is the whole record, not just its pins. It must differ afterwards because parameter 0
    // goes from 0 to 5; that the pins stay is checked by the counts 16 and 20.
    const QByteArray pins_before = b->record().serialize();
    QVERIFY(bt::with_dialog(*m_boxes, b, [](CZT_Dlg_Logic_Control_Properties *dlg) {
        auto *choice = qobject_cast<QComboBox *>(dlg->editor_of(0));
        QWidget *manual = dlg->editor_of(1);
        QVERIFY(!manual->isEnabled());
        // Index 5 is "Manuell", the last of six entries. The detour over index 4 after typing
        // shows that disabling the field does not clear it: "/dev/ttyUSB7" is still there when OK
        // saves the page.
        choice->setCurrentIndex(5);
        QVERIFY(manual->isEnabled());
        qobject_cast<QLineEdit *>(manual)->setText(QStringLiteral("/dev/ttyUSB7"));
        choice->setCurrentIndex(4);
        QVERIFY(!manual->isEnabled());
        choice->setCurrentIndex(5);
        qobject_cast<QCheckBox *>(dlg->editor_of(2))->setChecked(true);
        bt::button(dlg, "m_pushButton_Ok")->click();
    }));
    QCOMPARE(b->param_value(0), QStringLiteral("5"));
    QCOMPARE(b->param_value(1), QStringLiteral("/dev/ttyUSB7"));
    QCOMPARE(b->param_value(2), QStringLiteral("1"));
    QCOMPARE(b->record().m_list_io_input.size(), 16);
    QCOMPARE(b->record().m_list_io_output.size(), 20);
    QVERIFY(pins_before != b->record().serialize());
    // Opens the page a second time with 5 already stored. No index change by the user happens now,
    // so the page itself has to set the enabled state while it is filled.
    QVERIFY(bt::with_dialog(*m_boxes, b, [](CZT_Dlg_Logic_Control_Properties *dlg) {
        QVERIFY(dlg->editor_of(1)->isEnabled());
    }));
}

// Runs: "g<i>:<text>" the generator of block i, "d<i>:<text>" Start in its
// open page ("Trigger" set to "Bei Telegramm 0" first, then Abbrechen),
// "u" undo; "~" cancels the prompt. Preparations: "addr a/b/c", "name"
// (two-line block name), "play".
void Tst_Device_Blocks::generate_data()
{
    // "blocks" holds one page number per block: "0,1,1" is one block on page 0 and two on page 1.
    // "memories" has one text per generator run, read back with the run; undo steps add none.
    // "boxes" joins the texts of the message boxes in the order they appeared.
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("blocks"); // the pages of the blocks
    QTest::addColumn<QString>("prep");
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("memories");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("links"); // of the last run's block; "" not compared

    // Link notation: inputs, "|", outputs, with "-" for a pin without an address. The RGBW block
    // has five inputs and four outputs, so a run from 601/0/0 uses offsets 0 to 4 and 5 to 8.
    const QString none = QStringLiteral("- - - - -|- - - -");
    const QString rgb = QStringLiteral("601/0/0 601/0/1 601/0/2 601/0/3 601/0/4|601/0/5 601/0/6 601/0/7 601/0/8");
    // Tree notation: main group and its name, then in brackets the middle group, its name and the
    // sub addresses as ranges.
    const QString rgb_tree = QStringLiteral("601 RGB[0 Block: 0-8]");
    const QString exists = QStringLiteral("Adresse bereits vorhanden, löschen?");

    QTest::newRow("first block proposes 601/0/0")
        << 907 << "0,1,1" << "" << QStringList{"g0:~"} << QStringList() << "601/0/0" << "" << "" << none;
    // The proposed middle group is the block's index among its kind, counted over all pages. Block
    // 2 is the second one on page 1 and still gets 601/2/0. The proposal is remembered even though
    // the prompt is cancelled.
    QTest::newRow("third block across pages proposes 601/2/0")
        << 907 << "0,1,1" << "" << QStringList{"g2:~"} << QStringList() << "601/2/0" << "" << "" << none;
    // The index is set afresh for each prompt: after block 1 left "601/1/0", block 0 proposes
    // 601/0/0 and not the remembered text.
    QTest::newRow("cancel, then the next block's own index")
        << 907 << "0,0" << "" << QStringList{"g1:~", "g0:~"} << QStringList() << "601/1/0 601/0/0" << "" << ""
        << none;
    QTest::newRow("default start") << 907 << "0" << "" << QStringList{"g0:601/0/0"} << QStringList() << "601/0/0"
                                   << k_ok << rgb_tree << rgb;
    // The rejected text is remembered as typed. At the next prompt its main group no longer reads
    // as a number and becomes 0, while the middle group is again the block's index 1: "0/1/0".
    QTest::newRow("letters, then 0/i/0") << 907 << "0,0" << "" << QStringList{"g1:60x/0/0", "g1:~"} << QStringList()
                                         << "60x/0/0 0/1/0" << k_invalid << "" << none;
    QTest::newRow("existing start, Yes") << 907 << "0" << "addr 601/0/0" << QStringList{"g0:601/0/0"}
                                         << QStringList{"Yes", "Ok"} << "601/0/0" << exists + "|" + k_ok
                                         << rgb_tree << rgb;
    // Answering No ends the run before anything is written. The tree keeps the prepared address,
    // whose groups have no names: "601 [0 : 0]".
    QTest::newRow("existing start, No") << 907 << "0" << "addr 601/0/0" << QStringList{"g0:601/0/0"}
                                        << QStringList{"No"} << "601/0/0" << exists << "601 [0 : 0]"
                                        << none;
    // Nine addresses from 254 end at 254 + 8 = 262. The sub address is simply counted on; it
    // neither wraps at 255 nor moves to the next middle group.
    QTest::newRow("1/1/254 runs past 255")
        << 907 << "0" << "" << QStringList{"g0:1/1/254"} << QStringList() << "1/1/254" << k_ok
        << "1 RGB[1 Block: 254-262]"
        << "1/1/254 1/1/255 1/1/256 1/1/257 1/1/258|1/1/259 1/1/260 1/1/261 1/1/262";
    QTest::newRow("RGBW keeps line feeds") << 907 << "0" << "name" << QStringList{"g0:601/0/0"} << QStringList()
                                           << "601/0/0" << k_ok << "601 RGB[0 Block\nZwei: 0-8]" << rgb;
    // 911 lacks the "lf" flag, so the line break in the block name becomes a space in the group
    // name. Its range is 0 to 5, yet the first two outputs stay unlinked: 604/0/3 and 604/0/4 are
    // created without a pin.
    QTest::newRow("blind replaces line feeds") << 911 << "0" << "name" << QStringList{"g0:604/0/0"} << QStringList()
                                               << "604/1/0" << k_ok << "604 Rollosteuerung[0 Block Zwei: 0-5]"
                                               << "604/0/0 604/0/1 604/0/2|- - 604/0/5";
    // The "next" flag stores the following middle group after a successful run: 604/3/20 leaves
    // "604/4/0", with the sub address back at 0. The next prompt again puts in the block's index,
    // which gives 604/0/0.
    QTest::newRow("blind at 604/3/20: next proposal H/i/0")
        << 911 << "0" << "" << QStringList{"g0:604/3/20", "g0:~"} << QStringList() << "604/4/0 604/0/0" << k_ok
        << "604 Rollosteuerung[3 Block: 20-25]" << "604/3/20 604/3/21 604/3/22|- - 604/3/25";
    QTest::newRow("digital venetian blind")
        << 912 << "0" << "" << QStringList{"g0:604/0/0"} << QStringList() << "604/1/0" << k_ok
        << "604 RolloSteuerung[0 Block: 0-7]" << "604/0/0 604/0/1 604/0/2 604/0/3|- - 604/0/6 604/0/7";
    QTest::newRow("KNX roller blind") << 9111 << "0" << "" << QStringList{"g0:604/0/0"} << QStringList() << "604/1/0"
                                      << k_ok << "604 Rollosteuerung[0 Block: 0-3]" << "604/0/0 604/0/1 604/0/2|604/0/3";
    QTest::newRow("KNX venetian blind at 604/1/0")
        << 9112 << "0" << "" << QStringList{"g0:604/1/0"} << QStringList() << "604/2/0" << k_ok
        << "604 RolloSteuerung[1 Block: 0-5]" << "604/1/0 604/1/1 604/1/2 604/1/3|604/1/4 604/1/5";
    // The first input has no link although 1900/0/0 is created. Inputs 1 to 15 lie at start + 1 to
    // 15, the twenty outputs at start + 50 to 69, and nothing is created between 15 and 50.
    const QString sauna_links =
        QStringLiteral("- 1900/0/1 1900/0/2 1900/0/3 1900/0/4 1900/0/5 1900/0/6 1900/0/7 1900/0/8 1900/0/9 "
                       "1900/0/10 1900/0/11 1900/0/12 1900/0/13 1900/0/14 1900/0/15|1900/0/50 1900/0/51 1900/0/52 "
                       "1900/0/53 1900/0/54 1900/0/55 1900/0/56 1900/0/57 1900/0/58 1900/0/59 1900/0/60 1900/0/61 "
                       "1900/0/62 1900/0/63 1900/0/64 1900/0/65 1900/0/66 1900/0/67 1900/0/68 1900/0/69");
    QTest::newRow("sauna 1900/0/0") << 917 << "0" << "" << QStringList{"g0:1900/0/0"} << QStringList() << "1900/0/0"
                                    << k_ok << "1900 Sauna[0 Block: 0-15,50-69]" << sauna_links;
    // The second run finds its own start address, asks and writes over it. The result must equal
    // that of a single run; generate() also checks that no listening address is entered twice.
    QTest::newRow("sauna twice: one listening address each")
        << 917 << "0" << "" << QStringList{"g0:1900/0/0", "g0:1900/0/0"} << QStringList{"Ok", "Yes"}
        << "1900/0/0 1900/0/0"
        << k_ok + "|" + exists + "|" + k_ok
        << "1900 Sauna[0 Block: 0-15,50-69]" << sauna_links;
    // The gap is relative to the start: 10 to 25 for the commands, 10 + 50 to 10 + 69 for the
    // status. Links are left empty here and so not compared.
    QTest::newRow("sauna S = 10: status follows") << 917 << "0" << "" << QStringList{"g0:1900/0/10"} << QStringList()
                                                  << "1900/0/10" << k_ok << "1900 Sauna[0 Block: 10-25,60-79]" << "";
    QTest::newRow("alarm display, Start on the page")
        << 918 << "0" << "" << QStringList{"d0:610/0/0"} << QStringList() << "610/0/0" << k_ok
        << "610 Alarm Anzeige[0 Block: 0-5]" << "610/0/0 610/0/1 610/0/2|610/0/3 610/0/4 610/0/5";
    QTest::newRow("alarm display, prompt cancelled keeps the page")
        << 918 << "0" << "" << QStringList{"d0:~"} << QStringList() << "610/0/0" << "" << "" << "- - -|- - -";
    // The existence check of this kind looks at the start address alone. 610/0/4 lies inside the
    // range 0 to 5 and is taken over without a question, so no prompt text is expected.
    QTest::newRow("mid-range address overwritten unasked")
        << 918 << "0" << "addr 610/0/4" << QStringList{"g0:610/0/0"} << QStringList() << "610/0/0" << k_ok
        << "610 Alarm Anzeige[0 Block: 0-5]" << "610/0/0 610/0/1 610/0/2|610/0/3 610/0/4 610/0/5";
    // The ninth address would be 2147483644 + 8, beyond the largest 32-bit signed number
    // 2147483647. The run must be refused before the first address is written, so tree and links
    // stay empty.
    QTest::newRow("overflow refused") << 907 << "0" << "" << QStringList{"g0:1/1/2147483644"} << QStringList()
                                      << "1/1/2147483644" << k_invalid << "" << none;
    // A run records no undo step: undo leaves the links.
    QTest::newRow("undo leaves the links") << 907 << "0" << "" << QStringList{"g0:601/0/0", "u", "u"}
                                           << QStringList() << "601/0/0" << k_ok << rgb_tree << rgb;
    QTest::newRow("Login/Play left first") << 918 << "0" << "play" << QStringList{"d0:610/0/0"} << QStringList()
                                           << "610/0/0" << k_ok << "610 Alarm Anzeige[0 Block: 0-5]"
                                           << "610/0/0 610/0/1 610/0/2|610/0/3 610/0/4 610/0/5";
}

void Tst_Device_Blocks::generate()
{
    QFETCH(int, typ);
    QFETCH(QString, blocks);
    QFETCH(QString, prep);
    QFETCH(QStringList, runs);
    QFETCH(QStringList, answers);
    QFETCH(QString, memories);
    QFETCH(QString, boxes);
    QFETCH(QString, tree);
    QFETCH(QString, links);

    // Blocks are handled by GUID and not by pointer, because a run may rebuild the pages; find()
    // fetches the current object afterwards.
    const QList<QByteArray> guids = gt::blocks_on_pages(m_w->form, typ, blocks,
                                                        prep == QLatin1String("name") ? "Block\nZwei" : "Block");
    ZT_Addr_Tree &addr = g_project_store->m_addr_tree;
    if (prep.startsWith(QLatin1String("addr "))) {
        // Cuts off "addr " and creates that address ahead of the run, without group names.
        const ZT_Addr a = parse_addr_text(prep.mid(5).toLatin1());
        addr.add_addr_db(a.hg, a.mg, a.ug);
    } else if (prep == QLatin1String("play")) {
        m_w->set_play(true);
    }
    // Taken before the script starts, so the "play" case can tell whether play mode was left
    // before or after the first message was sent.
    const int sent_before = m_w->sent.size();
    m_boxes->answers = gt::box_answers(answers);

    QByteArray last;
    int dialog_runs = 0;
    // The script reads the memory through the first callback and edits the open page of a "d" run
    // through the second. It hands back the GUID of the last run's block and the number of runs
    // made from a page; both steer the checks below.
    const QStringList seen_memories = gt::run_generator_script(
        *m_boxes, m_w->form, guids, runs, [typ] { return memory(typ); },
        [](CZT_Dlg_Logic_Control_Properties *dlg) {
            qobject_cast<QComboBox *>(dlg->editor_of(0))->setCurrentIndex(4);
        },
        &last, &dialog_runs);
    QCOMPARE(seen_memories.join(QLatin1Char(' ')), memories);
    QCOMPARE(m_boxes->texts.join(QLatin1Char('|')), boxes);
    QCOMPARE(gt::tree_text(addr), tree);
    CZT_Logic_Control *b = find(last);
    QVERIFY(b);
    // Start applied the page; Abbrechen did not take it back.
    if (dialog_runs)
        QCOMPARE(b->param_value(0), QStringLiteral("4"));
    if (!links.isEmpty())
        QCOMPARE(gt::links(b->record()), links);

    // Decided by the last expected box. A refused address or a declined question may show boxes
    // too, but does not end with the success text.
    const bool written = boxes.endsWith(k_ok);
    if (written && !runs.contains(QStringLiteral("u"))) {
        // Selected, the dock rebuilt and marked, the page marked.
        QVERIFY(b->is_selected());
        QVERIFY(m_w->pin_dock.contains(b));
        QVERIFY(m_w->dock.syncs > 0);
        QVERIFY(!m_w->dock.modified_calls.isEmpty());
        QVERIFY(!m_w->dock.modified_calls.contains(false));
        QVERIFY(canvas()->is_modified());
        // The addresses' data types and comments.
        const ZT_Addr_Db *first = addr.find_addr_db(b->record().m_list_io_input.value(1).io.address());
        QVERIFY(first);
        QCOMPARE(QString::fromUtf8(first->m_str_comment),
                 QString::fromUtf8(b->record().m_list_io_input[1].m_str_label_long));
    } else if (!written) {
        // A cancelled or refused run must not mark the project as changed, not even with a call
        // that passes false.
        QVERIFY(m_w->dock.modified_calls.isEmpty());
    }
    if (typ == 917 && written) {
        // Each command listens to the status of its function, once.
        const ZT_Addr start = parse_addr_text(runs.last().mid(3).toLatin1());
        const auto at = [&](int offset) {
            return addr.find_addr_db(ZT_Addr(start.hg, start.mg, start.ug + offset));
        };
        // The address at the start belongs to no function and listens to nothing. For 1 to 15 the
        // whole list is compared, so a second entry added by a repeated run would fail.
        QVERIFY(at(0)->listen_addresses().isEmpty());
        for (int k = 1; k <= 15; ++k)
            QCOMPARE(at(k)->listen_addresses(), QVector<ZT_Addr>{ZT_Addr(start.hg, start.mg, start.ug + 50 + k)});
        QCOMPARE(at(1)->m_data_typ, 1);
        QCOMPARE(at(2)->m_data_typ, 17);
        QCOMPARE(at(50)->m_data_typ, 17);
        QCOMPARE(QString::fromUtf8(at(51)->m_str_comment), QStringLiteral("Status Sauna ein/aus"));
        QCOMPARE(at(1)->m_data_signed, 0);
    }
    if (typ == 918 && dialog_runs) {
        // Applied first and again after the checks: one 523 per apply.
        QCOMPARE(m_w->sent_texts(523).size(), written ? 2 : 1);
    }
    if (prep == QLatin1String("play")) {
        QVERIFY(!m_w->play());
        QCOMPARE(m_w->play_left_at.size(), 1);
        // Left before the page's first Apply sent the record.
        QCOMPARE(m_w->play_left_at[0], sent_before);
    }
}

void Tst_Device_Blocks::blind_memories_apart()
{
    // Each blind kind keeps its own text; a venetian blind generated into
    // a roller blind's main group renames it.
    QMap<int, CZT_Logic_Control_Device *> made;
    // All four blocks are built before the first run, so each memory can be seen to start at
    // 604/0/0 and later to move, or not, on its own.
    for (int typ : {911, 912, 9111, 9112}) {
        made[typ] = qobject_cast<CZT_Logic_Control_Device *>(build(typ));
        made[typ]->record().m_str_name = "Block";
        QCOMPARE(memory(typ), QStringLiteral("604/0/0"));
    }
    // Answers and prompt texts are set again before each run: one Ok for the closing box, one
    // start address for the prompt.
    m_boxes->answers = {QMessageBox::Ok};
    m_boxes->prompt_answers = QStringList{QStringLiteral("604/0/0")};
    made[911]->slot_generate_address();
    m_boxes->answers = {QMessageBox::Ok};
    m_boxes->prompt_answers = QStringList{QStringLiteral("604/5/0")};
    made[912]->slot_generate_address();
    // Each successful run moves its own text to the following middle group: 604/0/0 gives 604/1/0,
    // 604/5/0 gives 604/6/0. The two KNX kinds did not run and keep theirs.
    QCOMPARE(memory(911), QStringLiteral("604/1/0"));
    QCOMPARE(memory(912), QStringLiteral("604/6/0"));
    QCOMPARE(memory(9111), QStringLiteral("604/0/0"));
    QCOMPARE(memory(9112), QStringLiteral("604/0/0"));
    // Middle groups 0 and 5 both stay with six and eight addresses. The main group carries the
    // spelling of 912, which ran last.
    QCOMPARE(gt::tree_text(g_project_store->m_addr_tree),
             QStringLiteral("604 RolloSteuerung[0 Block: 0-5; 5 Block: 0-7]"));
}

void Tst_Device_Blocks::unnamed_main_group()
{
    // A row without a main group name (the weather station's) writes
    // none: the middle group's store names the missing one after itself.
    auto *b = qobject_cast<CZT_Logic_Control_Device *>(build(907));
    b->record().m_str_name = "Dach";
    // A copy of the description is changed, not the block's own, so the RGBW variables can be used
    // with a missing main group name and later cases see the table as it was.
    G unnamed = b->generator();
    unnamed.main_name = nullptr;
    m_boxes->answers = {QMessageBox::Ok};
    m_boxes->prompt_answers = QStringList{QStringLiteral("40/1/0")};
    QVERIFY(run_logic_address_generator(b, unnamed, b->context(), nullptr));
    QCOMPARE(gt::tree_text(g_project_store->m_addr_tree), QStringLiteral("40 Dach[1 Dach: 0-8]"));
    // An existing main group keeps its name.
    g_project_store->m_addr_tree.add_or_update_addr_hg(ZT_Addr_HG(40, "Wetter"));
    // 40/1/0 exists since the first run, so the question about deleting comes first and needs Yes;
    // Ok then closes the success box.
    m_boxes->answers = {QMessageBox::Yes, QMessageBox::Ok};
    m_boxes->prompt_answers = QStringList{QStringLiteral("40/1/0")};
    QVERIFY(run_logic_address_generator(b, unnamed, b->context(), nullptr));
    QCOMPARE(gt::tree_text(g_project_store->m_addr_tree), QStringLiteral("40 Wetter[1 Dach: 0-8]"));
}

void Tst_Device_Blocks::alarm_display_applied_twice_online()
{
    // Connected to the controller: the two applies of one run reach it as
    // two 523; the generator itself sends nothing.
    tt::Fake_Controller fake;
    QVERIFY(fake.listen());
    QVERIFY(bt::login(fake, *m_w));
    CZT_Logic_Control *b = build(918);
    b->record().m_str_name = "Alarm";
    // Drops what the login exchanged, so the counts below belong to the generator run alone.
    fake.clear_received();
    m_boxes->prompt_answers = QStringList{QStringLiteral("610/0/0")};
    QVERIFY(gt::run_in_dialog(*m_boxes, b, [](CZT_Dlg_Logic_Control_Properties *dlg) {
        // The changed trigger marks the message: if the first 523 carries "3" in parameter 0, the
        // page was applied before the generator ran.
        qobject_cast<QComboBox *>(dlg->editor_of(0))->setCurrentIndex(3);
    }));
    // Waits up to five seconds for two messages, then keeps the event loop going a little longer.
    // Without that extra time a third message could arrive after the exact count and go unnoticed.
    QVERIFY(QTest::qWaitFor([&] { return fake.count(523) >= 2; }, 5000));
    tt::Fake_Controller::pump(100);
    QCOMPARE(fake.count(523), 2);
    const QList<tt::Fake_Message> sent = fake.received(523);
    QVERIFY(ZT_LOGIC_Control(sent[0].payload).m_list_param[0].m_str_value == "3");
    // Both go out before the pins are linked; the linked record goes out
    // with the next apply or upload.
    QVERIFY(!ZT_LOGIC_Control(sent[1].payload).m_list_io_input[0].io.has_address());
    for (quint32 id : {520u, 521u, 522u, 524u})
        QCOMPARE(fake.count(id), 0);
    QCOMPARE(b->record().m_list_io_input[0].io.address(), ZT_Addr(610, 0, 0));
    // The connection is global, so it is closed here; the following cases expect to run offline.
    g_network_client->close_connection();
}

void Tst_Device_Blocks::block_deleted_under_prompt()
{
    // The controller's page messages rebuild the pages while the start
    // prompt is open: the run stops, nothing is written.
    m_boxes.reset();
    // A QPointer turns null when its object is deleted, which lets the test ask afterwards whether
    // the block is gone. A plain pointer would dangle.
    const QPointer<CZT_Logic_Control> b(build(907));
    const int rebuilds = gt::rebuild_under_prompt(m_w->form, b);
    // The watcher was taken away for this run. A new one has to be in place before the next case,
    // since init() dereferences it.
    m_boxes.reset(new ot::Box_Watcher);
    QCOMPARE(rebuilds, 1);
    QVERIFY(!b);
    QCOMPARE(g_project_store->m_addr_tree.hg_count(), 0);
    QVERIFY(m_w->dock.modified_calls.isEmpty());
}

void Tst_Device_Blocks::screenshots()
{
    // Resources of a static library have to be initialised by hand; without this the
    // ":/translations" files are not found.
    zt_shell_init_resources();
    for (const QString language : {"de", "en", "ru"}) {
        QTranslator translator;
        // German is the source language of the texts and needs no translator; for the others a
        // missing file fails the test.
        if (language != QLatin1String("de")) {
            QVERIFY(translator.load(QStringLiteral(":/translations/qt_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        // Captions are translated when a block is created, so store, address tree, pages and
        // memories are emptied and all blocks built again after the language has changed.
        g_project_store->m_logic_pages.clear();
        g_project_store->m_addr_tree.clear_addr_tree();
        m_w->form->sync_pages(false);
        reset_logic_generator_memories();
        QMap<int, CZT_Logic_Control *> made;
        // The order matters further down: starts[i] is the start address for types[i].
        const QList<int> types = {917, 918, 907, 912};
        int x = 20;
        for (int typ : types) {
            ZT_LOGIC_Control r = bt::record(canvas(), typ);
            r.m_x = x;
            r.m_y = 20;
            r.m_str_name = logic_type_title(typ).toUtf8();
            CZT_Logic_Control *b = canvas()->create_logic_control(&r);
            b->show();
            made[typ] = b;
            // Places the blocks side by side, using the width the block has once it is shown plus
            // a gap of 30.
            x += b->width() + 30;
        }
        for (int typ : {917, 918}) {
            // Takes the place of the watcher's own reaction for the properties page. Returning
            // false for other windows leaves those to the watcher.
            m_boxes->dialog_handler = [&](QWidget *w) {
                auto *dlg = qobject_cast<CZT_Dlg_Logic_Control_Properties *>(w);
                if (!dlg)
                    return false;
                // "Manuell" is chosen so that the picture shows the typed interface enabled. The
                // page is closed with Cancel, so the block keeps its stored choice.
                if (typ == 917)
                    qobject_cast<QComboBox *>(dlg->editor_of(0))->setCurrentIndex(5);
                dlg->resize(620, 460);
                // Lets the new size take effect in the layout before the picture is taken.
                QApplication::processEvents();
                ot::screenshot(dlg, QStringLiteral("device_blocks/page_%1_%2").arg(typ).arg(language));
                bt::button(dlg, "m_pushButton_Cancel")->click();
                return true;
            };
            made[typ]->show_properties();
            // The handler holds references to variables of this loop and must not outlive the
            // pass.
            m_boxes->dialog_handler = nullptr;
        }
        const QStringList starts = {"1900/0/0", "610/0/0", "601/0/0", "604/0/0"};
        // Generating comes after the page pictures, so the blocks are shown with their addresses
        // and the tree has content. An Ok and a start address are supplied per block.
        for (int i = 0; i < types.size(); ++i) {
            m_boxes->answers = {QMessageBox::Ok};
            m_boxes->prompt_answers = QStringList{starts[i]};
            qobject_cast<CZT_Logic_Control_Device *>(made[types[i]])->slot_generate_address();
        }
        QVERIFY(ot::screenshot(m_w->form, QStringLiteral("device_blocks/blocks_") + language));
        m_w->dock.tree.resize(700, 900);
        m_w->dock.tree.setColumnWidth(0, 190);
        m_w->dock.tree.setColumnWidth(1, 280);
        m_w->dock.tree.expandAll();
        QApplication::processEvents();
        QVERIFY(ot::screenshot(&m_w->dock.tree, QStringLiteral("device_blocks/tree_") + language));
        // One spot check that the translator really reached the block captions; a picture alone
        // would not fail if they had stayed German.
        if (language == QLatin1String("en"))
            QCOMPARE(QString::fromUtf8(made[917]->record().m_list_io_input[1].m_str_label_long),
                     QStringLiteral("Sauna on/off"));
        // Takes the language out again so the next pass does not have two translators installed at
        // once.
        QCoreApplication::removeTranslator(&translator);
    }
}

// Supplies main() for the class. As the Q_OBJECT class is defined in this .cpp, the moc output has
// to be included below, after the class is complete.
TARNO_TEST_MAIN(Tst_Device_Blocks)
#include "tst_device_blocks.moc"
