// The blocks of the basic family that generate their addresses: the
// watchdog (106) and the time server (109) by middle group, the sun
// position block (305) from its remembered start text with its two shared
// addresses, the STWMJ counter (1201) from a fresh proposal; the sun's
// default position and screenshots of its dialog, the question and the
// address dock after a run.
#include <QtTest>

#include <QDoubleSpinBox>
#include <QTranslator>

#include "bit_test_util.h"
#include "gen_test_util.h"
#include "logic/basic/zt_logic_basic_blocks.h"
#include "logic/basic/zt_logic_blocks_counter.h"
#include "logic/basic/zt_logic_blocks_timer.h"
#include "logic/basic/zt_logic_control_math_sun.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_undo.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_gui_translator.h"
#include "support/test_registry.h"

namespace {

// Turns the answer words of the data rows into the buttons queued for the box watcher. A word not
// listed here becomes NoButton, since QMap::value then returns a zero enum value.
const QMap<QString, QMessageBox::StandardButton> k_buttons = {
    {QStringLiteral("Yes"), QMessageBox::Yes}, {QStringLiteral("No"), QMessageBox::No}, {QStringLiteral("Ok"), QMessageBox::Ok}};

// Every type other than 305 and 1201 is passed on to the timer family. generate() uses the result
// as a plain null test, to decide whether the written entries are checked for zero data.
const ZT_Logic_Gen_Desc *generator_of(int typ)
{
    if (typ == 305)
        return sun_logic_generator();
    if (typ == 1201)
        return counter_logic_generator();
    return timer_logic_generator(typ);
}

// "ug=comment/type" of each address of one main group, by sub group.
QString entries(const ZT_Addr_Tree &tree, int hg)
{
    // The sub group is padded to five characters so that sorting the texts sorts the numbers: "
    // 2" comes before "   10", where a bare "10" would come before "2". The padding is trimmed
    // once the order stands.
    QStringList out;
    const ZT_Addr_HG *h = tree.find_addr_hg(hg);
    if (!h)
        return QString();
    // The entries of all middle groups go into one list and the middle group is not part of the
    // text, so equal sub groups of two middle groups end up side by side.
    for (const ZT_Addr_MG &mg : h->mg_list())
        for (const ZT_Addr_Db &db : mg.db_list())
            out << QStringLiteral("%1=%2/%3").arg(db.address().ug, 5).arg(QString::fromUtf8(db.m_str_comment)).arg(db.m_data_typ);
    std::sort(out.begin(), out.end());
    for (QString &e : out)
        e = e.trimmed();
    // The separator is a blank, and comments may hold blanks too. Callers that cut the result with
    // section() therefore count words, not entries: "2=Stunde aktuell/17" is two of them.
    return out.join(QLatin1Char(' '));
}

} // namespace

// One window and one box watcher serve all cases; init() puts the page, the address tree, the
// settings and the recorded calls back before each row. A block's generator runs modally, so its
// answers must be queued in the watcher before the run starts.
class Tst_Generating_Blocks : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<ot::Box_Watcher> m_boxes;

    // Looked up on each call instead of being kept, because init() empties the pages and syncs the
    // form again. The result is null when the form has no page, which init() checks.
    CZT_Logic_Control_Container *canvas() { return m_w->form->containers().value(0); }
    // Makes a block from a record with the given values, as a stored one would be. The test of
    // default parameters calls create_new_block() instead.
    CZT_Logic_Control *build(int typ, const QStringList &values = {})
    {
        ZT_LOGIC_Control r = bt::record(canvas(), typ, values);
        return canvas()->create_logic_control(&r);
    }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void generate_data();
    void generate();
    void sun_default_position_data();
    void sun_default_position();
    void screenshots();
};

void Tst_Generating_Blocks::initTestCase()
{
    QVERIFY(bt::open_block_window(m_w, m_boxes));
}

// Runs before each data row, and screenshots() also calls it by hand for each language.
void Tst_Generating_Blocks::init()
{
    // The store is emptied first and the form synced afterwards, so that the form follows the
    // empty store.
    g_project_store->m_logic_pages.clear();
    g_project_store->m_addr_tree.clear_addr_tree();
    m_w->form->sync_pages(false);
    // Play is left before its log is cleared, so that anything this call records is not counted as
    // the run's own leaving of play.
    m_w->set_play(false);
    m_w->play_left_at.clear();
    m_w->sent.clear();
    m_w->dock.modified_calls.clear();
    m_boxes->clear();
    m_boxes->answers.clear();
    m_boxes->prompt_answers.clear();
    // The sun block proposes the text entered last, whichever block it was entered in. Without
    // this reset the row that ends on 603/2/10 would change the first proposal of the rows after
    // it, which expect 603/0/0.
    reset_logic_generator_memories();
    g_settings->m_str_default_longitude.clear();
    g_settings->m_str_default_latitude.clear();
    // A failure here makes QtTest skip the test function for this row, so the cases need not check
    // the page again.
    QVERIFY(canvas());
}

void Tst_Generating_Blocks::cleanupTestCase()
{
    m_boxes.reset();
    m_w.reset();
}

// blocks: the types on the page, named "Zeit Keller" with a line break
// when "name" is prepared; runs: "<block>:<answer>" ("~" cancels, "" an
// empty entry; a number prompt takes a number or keeps its proposal).
// Preparations: "addr a/b/c" (a foreign entry), "hg1902" (1902 "Alt" with
// middle group 5), "name", "play".
void Tst_Generating_Blocks::generate_data()
{
    // The expected columns: "proposals" holds the start values of all prompts joined by blanks,
    // "boxes" the message texts joined by "|", "tree" the main groups with their middle groups and
    // sub group ranges, and "links" the addresses of the last block run, "-" where none is linked.
    // An empty "links" is not compared.
    QTest::addColumn<QString>("blocks");
    QTest::addColumn<QString>("prep");
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("proposals");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("links");

    const QString ok = QStringLiteral("Variablen erfolgreich generiert");
    const QString invalid = QStringLiteral(
        "Adresse nicht gültig! Bitte geben Sie eine Adresse im Format \"hg/mg/ug\" z.B. \"100/0/0\" an.");
    // Seven addresses in a row from the start, 603/0/0 to 603/0/6, with the two fixed ones,
    // 1400/0/19 and 1400/0/20, linked between the third and the fourth.
    const QString sun_links = QStringLiteral("603/0/0 603/0/1|603/0/2 1400/0/19 1400/0/20 603/0/3 603/0/4 603/0/5 603/0/6");
    const QString sun_tree = QStringLiteral("603 Sonnenstand[0 Sonne: 0-6] 1400 [0 Azimut: 19-20]");
    const QString no_sun = QStringLiteral("- -|- - - - - - -");
    const QString no_stwmj = QStringLiteral("- -|- - - - - - - - - -");

    // Watchdog and time server.
    QTest::newRow("first watchdog proposes 0") << "106" << "" << QStringList{"0:x"} << QStringList() << "0" << ok
                                               << "1902 TGM UEBERWACHUNG[0 Zeit: 1-2]" << "- 1902/0/1|1902/0/2 -";
    // The first time server has not been run and the tree is empty, so the proposed 1 can only
    // come from the block's place among those on the page.
    QTest::newRow("second time server proposes 1")
        << "109,109" << "" << QStringList{"1:x"} << QStringList() << "1" << ok << "1901 Zeitserver[1 Zeit: 0-7]"
        << "|1901/1/0 1901/1/1 1901/1/2 1901/1/3 1901/1/4 1901/1/5 1901/1/6 1901/1/7";
    QTest::newRow("middle group entered") << "106" << "" << QStringList{"0:32000"} << QStringList() << "0" << ok
                                          << "1902 TGM UEBERWACHUNG[32000 Zeit: 1-2]" << "- 1902/32000/1|1902/32000/2 -";
    QTest::newRow("watchdog cancelled") << "106" << "" << QStringList{"0:~"} << QStringList() << "0" << ""
                                        << "" << "- -|- -";
    // The timer blocks turn the line break of the name into a blank for the middle group; the
    // counter row further down keeps it.
    QTest::newRow("two-line name, one blank") << "109" << "name" << QStringList{"0:x"} << QStringList() << "0" << ok
                                              << "1901 Zeitserver[0 Zeit Keller: 0-7]" << "";
    // The foreign middle group 5 is listed before the new 0: the tree keeps the order of
    // insertion, not of numbers.
    QTest::newRow("1902 renamed, its middle groups kept")
        << "106" << "hg1902" << QStringList{"0:x"} << QStringList() << "0" << ok
        << "1902 TGM UEBERWACHUNG[5 Frei: 1; 0 Zeit: 1-2]" << "- 1902/0/1|1902/0/2 -";
    // The question looks at sub group 0 alone, which the watchdog never
    // writes.
    QTest::newRow("watchdog twice asks nothing, replaces")
        << "106" << "" << QStringList{"0:x", "0:x"} << QStringList{"Ok", "Ok"} << "0 0" << ok + "|" + ok
        << "1902 TGM UEBERWACHUNG[0 Zeit: 1-2]" << "- 1902/0/1|1902/0/2 -";
    // The prepared entry lies in groups without names, hence "1902 [0 : 0]". After No even the
    // main group's name has to stay empty.
    QTest::newRow("watchdog: 1902/m/0 asks, No")
        << "106" << "addr 1902/0/0" << QStringList{"0:x"} << QStringList{"No"} << "0"
        << "Adresse bereits vorhanden, löschen?" << "1902 [0 : 0]" << "- -|- -";
    QTest::newRow("time server: its start asks, No keeps all")
        << "109" << "addr 1901/0/0" << QStringList{"0:x"} << QStringList{"No"} << "0"
        << "Adresse bereits vorhanden, löschen?" << "1901 [0 : 0]" << "|- - - - - - - -";
    QTest::newRow("time server: its start asks, Yes replaces")
        << "109" << "addr 1901/0/0" << QStringList{"0:x"} << QStringList{"Yes"} << "0"
        << "Adresse bereits vorhanden, löschen?|" + ok << "1901 Zeitserver[0 Zeit: 0-7]"
        << "|1901/0/0 1901/0/1 1901/0/2 1901/0/3 1901/0/4 1901/0/5 1901/0/6 1901/0/7";
    // Only the start address is looked up before writing. 1901/0/5 is replaced without a word, and
    // the later check of the entries expects "5=Tag/11" in its place.
    QTest::newRow("time server: a foreign entry mid-range, no question")
        << "109" << "addr 1901/0/5" << QStringList{"0:x"} << QStringList() << "0" << ok
        << "1901 Zeitserver[0 Zeit: 0-7]"
        << "|1901/0/0 1901/0/1 1901/0/2 1901/0/3 1901/0/4 1901/0/5 1901/0/6 1901/0/7";

    // Sun: the remembered text as it stands.
    QTest::newRow("sun 603/0/0") << "305" << "" << QStringList{"0:603/0/0"} << QStringList() << "603/0/0" << ok
                                 << sun_tree << sun_links;
    // The remembered text is shared by both blocks. "abc" is refused and still proposed next, a
    // cancel leaves it in place, and block 0 then replaces it with 603/2/10, which block 1 is
    // offered. Block 1 runs last and has generated nothing, so no links are expected.
    QTest::newRow("sun: the last entry, even abc")
        << "305,305" << "" << QStringList{"1:abc", "1:~", "0:603/2/10", "1:~"} << QStringList()
        << "603/0/0 abc abc 603/2/10" << invalid + "|" + ok << "603 Sonnenstand[2 Sonne: 10-16] 1400 [0 Azimut: 19-20]"
        << no_sun;
    // The second number of a two-part address holds middle and sub group together: 515 = 2 * 256 +
    // 3, so the range starts at 1/2/3 and its seven addresses end at 1/2/9.
    QTest::newRow("sun 1/515 as 1/2/3") << "305" << "" << QStringList{"0:1/515"} << QStringList() << "603/0/0" << ok
                                        << "1 Sonnenstand[2 Sonne: 3-9] 1400 [0 Azimut: 19-20]"
                                        << "1/2/3 1/2/4|1/2/5 1400/0/19 1400/0/20 1/2/6 1/2/7 1/2/8 1/2/9";
    // An empty entry ends the run silently, like a cancel, while 0/0/0 in the next row brings up
    // the message about an invalid address.
    QTest::newRow("sun empty entry") << "305" << "" << QStringList{"0:"} << QStringList() << "603/0/0" << "" << ""
                                     << no_sun;
    QTest::newRow("sun 0/0/0") << "305" << "" << QStringList{"0:0/0/0"} << QStringList() << "603/0/0" << invalid << ""
                               << no_sun;
    // No range check: rows 5 and 6 overwrite the fixed azimuth and
    // elevation.
    QTest::newRow("sun onto its own fixed addresses")
        << "305" << "" << QStringList{"0:1400/0/15"} << QStringList() << "603/0/0" << ok
        << "1400 Sonnenstand[0 Sonne: 15-21]"
        << "1400/0/15 1400/0/16|1400/0/17 1400/0/19 1400/0/20 1400/0/18 1400/0/19 1400/0/20 1400/0/21";
    // 1400/0/19 and 1400/0/20 exist from the first run when the second one writes them. No answer
    // is queued and no question expected, and both blocks end up linked to the same two.
    QTest::newRow("second sun asks nothing for 1400/0/19-20")
        << "305,305" << "" << QStringList{"0:603/0/0", "1:603/1/0"} << QStringList() << "603/0/0 603/0/0"
        << ok + "|" + ok << "603 Sonnenstand[0 Sonne: 0-6; 1 Sonne: 0-6] 1400 [0 Azimut: 19-20]"
        << "603/1/0 603/1/1|603/1/2 1400/0/19 1400/0/20 603/1/3 603/1/4 603/1/5 603/1/6";
    QTest::newRow("sun: a foreign entry mid-range, no question")
        << "305" << "addr 603/0/4" << QStringList{"0:603/0/0"} << QStringList() << "603/0/0" << ok << sun_tree
        << sun_links;
    QTest::newRow("sun: its start exists, No")
        << "305" << "addr 603/0/0" << QStringList{"0:603/0/0"} << QStringList{"No"} << "603/0/0"
        << "Adresse bereits vorhanden, löschen?" << "603 [0 : 0]" << no_sun;
    QTest::newRow("Login/Play left first") << "305" << "play" << QStringList{"0:603/0/0"} << QStringList()
                                           << "603/0/0" << ok << sun_tree << sun_links;

    // STWMJ: a fresh proposal each run, the name's break kept.
    QTest::newRow("third STWMJ 500/2/0, fourth 500/3/0")
        << "1201,1201,1201,1201" << "" << QStringList{"2:500/2/0", "3:~"} << QStringList() << "500/2/0 500/3/0"
        << ok << "500 Zähler[2 Zeit: 0-11]" << no_stwmj;
    // Unlike the sun block, the counter does not remember 7/7/7: the second prompt proposes
    // 500/0/0 again. Its twelve addresses run from 7 to 18.
    QTest::newRow("STWMJ after another entry") << "1201" << "" << QStringList{"0:7/7/7", "0:~"} << QStringList()
                                               << "500/0/0 500/0/0" << ok << "7 Zähler[7 Zeit: 7-18]" << "";
    QTest::newRow("STWMJ keeps the break") << "1201" << "name" << QStringList{"0:500/0/0"} << QStringList()
                                           << "500/0/0" << ok << "500 Zähler[0 Zeit\nKeller: 0-11]"
                                           << "500/0/0 500/0/1|500/0/2 500/0/3 500/0/4 500/0/5 500/0/6 500/0/7 "
                                              "500/0/8 500/0/9 500/0/10 500/0/11";
    QTest::newRow("STWMJ cancelled") << "1201" << "" << QStringList{"0:~"} << QStringList() << "500/0/0" << "" << ""
                                     << no_stwmj;
}

// Builds the blocks, prepares the tree or the play state, then carries out the runs one after the
// other. Each run is compared with the state just before it; the prompts, boxes, tree and links
// are compared once at the end, over all runs.
void Tst_Generating_Blocks::generate()
{
    QFETCH(QString, blocks);
    QFETCH(QString, prep);
    QFETCH(QStringList, runs);
    QFETCH(QStringList, answers);
    QFETCH(QString, proposals);
    QFETCH(QString, boxes);
    QFETCH(QString, tree);
    QFETCH(QString, links);

    QList<CZT_Logic_Control_Generating *> made;
    for (const QString &t : blocks.split(QLatin1Char(','))) {
        // The cast gives null for a type that is not a generating block, so a wrong number in a
        // row fails here and not in the run.
        auto *b = qobject_cast<CZT_Logic_Control_Generating *>(build(t.toInt()));
        QVERIFY(b);
        const int typ = t.toInt();
        // The name is written straight into the record before any run, because the generator names
        // the middle group after it.
        b->record().m_str_name = prep == QLatin1String("name") ? "Zeit\nKeller" : typ == 305 ? "Sonne" : "Zeit";
        made << b;
    }
    ZT_Addr_Tree &addr = g_project_store->m_addr_tree;
    // mid(5) skips "addr ". The entry is added without a comment, and the last check of this
    // function tells foreign entries from generated ones by just that.
    if (prep.startsWith(QLatin1String("addr "))) {
        const ZT_Addr a = parse_addr_text(prep.mid(5).toLatin1());
        addr.add_addr_db(a.hg, a.mg, a.ug);
    } else if (prep == QLatin1String("hg1902")) {
        addr.add_or_update_addr_hg(ZT_Addr_HG(1902, "Alt"));
        addr.add_or_update_addr_mg(ZT_Addr_MG(1902, 5, "Frei"));
        addr.add_addr_db(1902, 5, 1);
    } else if (prep == QLatin1String("play")) {
        m_w->set_play(true);
    }
    // The button answers are queued once for all runs of the row, in the order the boxes appear;
    // the prompt answer is set anew for each run.
    m_boxes->answers.clear();
    for (const QString &a : answers)
        m_boxes->answers << k_buttons.value(a);

    CZT_Logic_Control_Generating *last = nullptr;
    for (const QString &run : runs) {
        const int colon = run.indexOf(QLatin1Char(':'));
        // value() gives null for an index beyond the blocks made, which the next line reports.
        // After the loop this is the block whose links are compared.
        last = made.value(run.left(colon).toInt());
        QVERIFY(last);
        const QString text = run.mid(colon + 1);
        // "~" cancels; an empty text is an empty entry, not a cancel.
        m_boxes->prompt_answers = QStringList{text == QLatin1String("~") ? QString()
                                              : text.isEmpty()            ? QStringLiteral("")
                                                                          : text};
        // Taken anew for each run, so that the changes of an earlier successful run do not count
        // against a later cancelled one.
        const QByteArray tree_before = gt::tree_bytes(addr);
        const QByteArray record_before = last->record().serialize();
        const int snapshots_before = canvas()->undo_history().snapshots().size();
        const int boxes_before = m_boxes->texts.size();
        if (prep == QLatin1String("play")) {
            // From the open dialog, as the user starts it, after an edit
            // that Start does not apply.
            QVERIFY(gt::run_in_dialog(*m_boxes, last, [](CZT_Dlg_Logic_Control_Properties *dlg) {
                qobject_cast<QDoubleSpinBox *>(dlg->editor_of(0))->setValue(5);
            }));
            // The 5 typed into the first editor must not reach the block: starting the generator
            // from the dialog leaves the parameter empty, as it was built.
            QCOMPARE(last->param_value(0), QString());
        } else {
            last->slot_generate_address();
        }
        // Both conditions are needed. When a second run is cancelled, the last text is still the
        // success message of the first, and only the unchanged number of boxes shows that nothing
        // was written.
        const bool written = m_boxes->texts.size() > boxes_before && m_boxes->texts.last() == QStringLiteral("Variablen erfolgreich generiert");
        if (!written) {
            // Refused or cancelled: no byte of the tree or the block changed.
            QCOMPARE(gt::tree_bytes(addr), tree_before);
            QCOMPARE(last->record().serialize(), record_before);
        } else {
            // A run records no undo step; it marks the page.
            if (prep != QLatin1String("play"))
                QCOMPARE(canvas()->undo_history().snapshots().size(), snapshots_before);
            // A successful run leaves its block selected, the page marked as changed and the dock
            // told of the change, even though no undo step exists for it.
            QVERIFY(canvas()->is_modified());
            QVERIFY(last->is_selected());
            QCOMPARE(m_w->dock.modified_calls.last(), true);
        }
    }
    // Covers all runs of the row, so a proposal shown in a run that was then cancelled counts as
    // well.
    QCOMPARE(m_boxes->prompt_values.join(QLatin1Char(' ')), proposals);
    QCOMPARE(m_boxes->texts.join(QLatin1Char('|')), boxes);
    for (const QString &title : m_boxes->titles)
        QCOMPARE(title, QStringLiteral("tarnovalis"));
    QCOMPARE(gt::tree_text(addr), tree);
    if (!links.isEmpty())
        QCOMPARE(gt::links(last->record()), links);
    // A run sends nothing.
    QCOMPARE(m_w->sent_texts(523).size(), 0);
    if (prep == QLatin1String("play")) {
        // The run itself has to end play, and exactly once; init() emptied the log beforehand.
        QVERIFY(!m_w->play());
        QCOMPARE(m_w->play_left_at.size(), 1);
    }
    // A row without any success must not have told the dock of a change, which the loop above does
    // not check.
    if (!boxes.contains(QStringLiteral("Variablen erfolgreich generiert")))
        QVERIFY(m_w->dock.modified_calls.isEmpty());
    // Entries: names, data types, zero data, nothing read, no listeners.
    const int typ = blocks.section(QLatin1Char(','), 0, 0).toInt();
    // The expected entries are chosen by the start of the expected tree. A group left unnamed, as
    // in "1902 [0 : 0]", matches no branch. The last two words are taken because 1902 may also
    // hold the foreign entry 5/1, which sorts first with its empty comment.
    if (tree.startsWith(QLatin1String("1902 TGM"))) {
        QCOMPARE(entries(addr, 1902).section(QLatin1Char(' '), -2), QStringLiteral("1=Reset/1 2=Fehler/11"));
    } else if (tree.startsWith(QLatin1String("1901 Zeitserver"))) {
        QCOMPARE(entries(addr, 1901), QStringLiteral("0=Zeit*/3 1=Datum*/4 2=Stunde/11 3=Minute/11 4=Sekunde/11 "
                                                     "5=Tag/11 6=Monat/11 7=Jahr/11"));
    } else if (tree == QLatin1String("603 Sonnenstand[0 Sonne: 0-6] 1400 [0 Azimut: 19-20]")) {
        // Checked only for the plain start 603/0/0 with a single sun block; other starts and two
        // blocks give other numbers or doubled lines.
        QCOMPARE(entries(addr, 603), QStringLiteral("0=Offset Aufgang/11 1=Offset Untergang/11 2=Aufgang/Untergang/1 "
                                                    "3=Zeit Aufgang h/14 4=Zeit Aufgang m/14 5=Zeit Untergang h/14 "
                                                    "6=Zeit Untergang m/14"));
        QCOMPARE(entries(addr, 1400), QStringLiteral("19=Azimut/17 20=Elevation/17"));
    } else if (tree.startsWith(QLatin1String("500 "))) {
        // The first six words are the first four entries, as two of the comments consist of two
        // words. For the same reason the last entry takes two words.
        QCOMPARE(entries(addr, 500).section(QLatin1Char(' '), 0, 5),
                 QStringLiteral("0=Wert/17 1=Reset/1 2=Stunde aktuell/17 3=Tag aktuell/17"));
        QCOMPARE(entries(addr, 500).section(QLatin1Char(' '), -2), QStringLiteral("11=Jahr vorher/17"));
    }
    if (!tree.isEmpty() && generator_of(typ)) {
        for (const ZT_Addr_HG &hg : addr.hg_list())
            for (const ZT_Addr_MG &mg : hg.mg_list())
                for (const ZT_Addr_Db &db : mg.db_list()) {
                    // Entries without a comment are the prepared foreign ones and are passed over.
                    // Main group 1400 is checked in any case, since only the sun block writes
                    // there.
                    if (!db.m_str_comment.isEmpty() || hg.m_num_hg == 1400) {
                        QCOMPARE(db.m_data_signed, 0);
                        QCOMPARE(db.m_fread_init, 0);
                        QCOMPARE(db.m_fread_zykl, 0);
                        QCOMPARE(db.m_fread_ack, 0);
                        QVERIFY(db.listen_addresses().isEmpty());
                        for (int i = 0; i < k_addr_data_size; ++i)
                            QCOMPARE(int(db.get_data()[i]), 0);
                    }
                }
    }
}

void Tst_Generating_Blocks::sun_default_position_data()
{
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<QString>("latitude");
    QTest::newRow("setting empty") << "" << "";
    QTest::newRow("setting Wien") << "16.373819" << "48.208174";
}

// The settings must be in place before the block is created, since a new block takes its position
// from them at that moment.
void Tst_Generating_Blocks::sun_default_position()
{
    QFETCH(QString, longitude);
    QFETCH(QString, latitude);
    g_settings->m_str_default_longitude = longitude;
    g_settings->m_str_default_latitude = latitude;
    CZT_Logic_Control *b = canvas()->create_new_block(305, 40, 40);
    QVERIFY(b);
    QCOMPARE(b->param_value(0), longitude);
    QCOMPARE(b->param_value(1), latitude);
    // section() from index 2 on leaves out longitude and latitude, which are compared above, and
    // checks the remaining three parameters with their captions.
    QCOMPARE(bt::params(b->record()).section(QLatin1Char('|'), 2),
             QStringLiteral("Zeitzone (1=AUT)=1|Ausgang Aufgang=1|Ausgang Untergang=0"));
    // An untouched OK stores what the rows show (an empty text as 0).
    QVERIFY(bt::with_dialog(*m_boxes, b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        // The setting has six decimals. With the two that a QDoubleSpinBox has by default, OK
        // would store 16.37 instead of 16.373819.
        QCOMPARE(qobject_cast<QDoubleSpinBox *>(dlg->editor_of(0))->decimals(), 6);
        QCOMPARE(qobject_cast<QDoubleSpinBox *>(dlg->editor_of(1))->decimals(), 6);
        QCOMPARE(qobject_cast<QDoubleSpinBox *>(dlg->editor_of(2))->decimals(), 0);
        bt::button(dlg, "m_pushButton_Ok")->click();
    }));
    QCOMPARE(b->param_value(0), longitude.isEmpty() ? QStringLiteral("0") : longitude);
    QCOMPARE(b->param_value(1), latitude.isEmpty() ? QStringLiteral("0") : latitude);
    // A stored block keeps its own position whatever the setting.
    g_settings->m_str_default_longitude = QStringLiteral("1.5");
    // Built after the setting has changed to 1.5, so a block that took the default over its stored
    // value would show it here.
    CZT_Logic_Control *stored = build(305, {"9.5", "47.25", "1", "1", "0"});
    QCOMPARE(stored->param_value(0), QStringLiteral("9.5"));
    QCOMPARE(stored->param_value(1), QStringLiteral("47.25"));
}

void Tst_Generating_Blocks::screenshots()
{
    zt_shell_init_resources();
    // The texts in the code are German, so "de" needs no translator. It comes first and is drawn
    // before any translator has been installed.
    for (const QString language : {"de", "en", "ru"}) {
        // QtTest calls init() once for the whole function, but each language needs an empty page
        // and tree and the first proposal 603/0/0.
        init();
        QTranslator translator;
        if (language != QLatin1String("de")) {
            QVERIFY(translator.load(QStringLiteral(":/translations/qt_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        g_settings->m_str_default_longitude = QStringLiteral("16.373819");
        g_settings->m_str_default_latitude = QStringLiteral("48.208174");
        CZT_Logic_Control *sun = build(305);
        sun->record().m_str_name = "Sonne";
        sun->show();
        // The sun dialog.
        QString caption;
        // Set before show_properties(), which returns only once the dialog has been closed, here
        // by the click on Cancel. Returning false leaves any other window to the watcher.
        m_boxes->dialog_handler = [&](QWidget *w) {
            auto *dlg = qobject_cast<CZT_Dlg_Logic_Control_Properties *>(w);
            if (!dlg)
                return false;
            caption = dlg->param_caption(0);
            dlg->resize(620, 420);
            // Lets the new size take effect in the layout before the picture is taken.
            QApplication::processEvents();
            ot::screenshot(dlg, QStringLiteral("generating_blocks/sun_dialog_") + language);
            bt::button(dlg, "m_pushButton_Cancel")->click();
            return true;
        };
        sun->show_properties();
        // The handler refers to locals of this loop pass, so it must not outlive them.
        m_boxes->dialog_handler = nullptr;
        if (language == QLatin1String("en"))
            QCOMPARE(caption, QStringLiteral("Longitude"));
        // The question over an entry at the start, taken as it shows, then No.
        g_project_store->m_addr_tree.add_addr_db(603, 0, 0);
        // The watcher would answer the question before it could be photographed. It is removed for
        // this run, and the timer below answers in its place from within the event loops of the
        // modal dialogs.
        m_boxes.reset();
        QString question;
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (!w->isVisible())
                    continue;
                if (auto *prompt = qobject_cast<QInputDialog *>(w)) {
                    // Accepted with its proposal, 603/0/0, which is the address just added, so the
                    // question has to follow. Returning at once leaves the next window to the next
                    // tick, as closing one changes the list being walked.
                    prompt->accept();
                    return;
                }
                if (auto *box = qobject_cast<QMessageBox *>(w)) {
                    // Text and picture are taken before the click, which closes the box.
                    question = box->text();
                    ot::screenshot(box, QStringLiteral("generating_blocks/question_") + language);
                    box->button(QMessageBox::No)->click();
                    return;
                }
            }
        });
        timer.start();
        qobject_cast<CZT_Logic_Control_Generating *>(sun)->slot_generate_address();
        // Stopped before the new watcher exists, so that the two do not compete for the same
        // boxes.
        timer.stop();
        m_boxes.reset(new ot::Box_Watcher);
        // Still empty if the question did not appear, in which case no picture was taken either.
        QVERIFY(!question.isEmpty());
        if (language == QLatin1String("en"))
            QCOMPARE(question, QStringLiteral("Address already exists, delete?"));
        // A run into a free range, then the dock.
        g_project_store->m_addr_tree.clear_addr_tree();
        m_boxes->prompt_answers = QStringList{QStringLiteral("603/0/0")};
        qobject_cast<CZT_Logic_Control_Generating *>(sun)->slot_generate_address();
        // The watcher is new, so this counts the boxes of this run alone: the success message and
        // no question.
        QCOMPARE(m_boxes->texts.size(), 1);
        m_w->dock.tree.resize(720, 360);
        for (int c = 0; c < m_w->dock.tree.columnCount(); ++c)
            m_w->dock.tree.resizeColumnToContents(c);
        m_w->dock.tree.expandAll();
        QApplication::processEvents();
        QVERIFY(ot::screenshot(&m_w->dock.tree, QStringLiteral("generating_blocks/dock_") + language));
        // The range at 603 and the shared pair at 1400 are the two main groups.
        QCOMPARE(m_w->dock.tree.topLevelItemCount(), 2);
        // Removed before the next language installs its own, so that texts missing there do not
        // fall back to this one.
        QCoreApplication::removeTranslator(&translator);
    }
}

TARNO_TEST_MAIN(Tst_Generating_Blocks)
#include "tst_generating_blocks.moc"
