// The house state's scene and presence-simulation blocks (924, 927, 934)
// and the alarm blocks (1020 to 1023): a walk over their rows, the pins
// that follow the counts, the scene menu, the scene group's cap, the
// generators, Apply at the fake controller and screenshots.
#include <QtTest>

#include <QDoubleSpinBox>
#include <QMenu>
#include <QTranslator>

#include "gui/framework/zt_logic_link.h"
#include "logic/building/zt_logic_blocks_scene_alarm.h"
#include "logic/building/zt_logic_building_blocks.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_undo.h"
#include "logic_basic/bit_test_util.h"
#include "logic_basic/gen_test_util.h"
#include "shell/zt_gui_translator.h"
#include "store/zt_project_store.h"
#include "support/fake_controller.h"
#include "support/scoped_language.h"
#include "support/test_registry.h"

namespace {

// Joins the helper's row summary and the word Start with a space only when the summary is not
// empty. Block 927 has no plain rows and so reads "Start", while 924 reads "n0:1..128/0
// n1:1..128/0 Start".
QString rows_text(CZT_Dlg_Logic_Control_Properties *dlg)
{
    QString s = bt::row_summary(dlg);
    if (gt::start_button(dlg))
        s += s.isEmpty() ? QStringLiteral("Start") : QStringLiteral(" Start");
    return s;
}

// Gives pin i the address hg/0/i, so a later dump of the links tells which pin kept its place.
// With hg 8 the third pin gets 8/0/2. Pins that a rebuild adds afterwards have no address and
// stand out.
void link_all(QVector<ZT_Logic_Pin> &pins, int hg)
{
    for (int i = 0; i < pins.size(); ++i)
        pins[i].io.set_address(hg, 0, i);
}

// What a scene menu showed: the submenu's title, entries and ticked ones.
struct Seen_Menu {
    // Stays false when the runner was not called at all, which tells a page without a menu from a
    // menu without entries.
    bool shown = false;
    QString title;
    // Texts as the menu holds them, so an ampersand in a scene name appears doubled.
    QStringList texts;
    QStringList checked;
};

// Closing message of a successful generator run. generate() also uses it to decide whether the
// block must be selected and the dock marked, so a data row that expects success has to end its
// boxes with this text.
const char k_ok[] = "Variablen erfolgreich generiert";

} // namespace

class Tst_Scene_Alarm_Blocks : public QObject {
    Q_OBJECT
private:
    // One window serves all cases. init() empties it before each one, so a case must not rely on
    // blocks that an earlier case placed.
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<ot::Box_Watcher> m_boxes;

    // Looks the first page up anew on each call, because init() makes the pages again and a stored
    // pointer would not follow. Without a page it returns null.
    CZT_Logic_Control_Container *canvas() { return m_w->form->containers().value(0); }
    // Creates a block on the first page from a record of the given type. The values fill the
    // parameters from index 0 on, and an empty list keeps the defaults.
    CZT_Logic_Control *build(int typ, const QStringList &values = {})
    {
        ZT_LOGIC_Control r = bt::record(canvas(), typ, values);
        // The generators put this name into the middle group, which is why the expected trees read
        // "[2 Raum: 10-12]".
        r.m_str_name = "Raum";
        return canvas()->create_logic_control(&r);
    }
    // Appends scenes to the global project store with GUIDs numbered from 1 by their place in the
    // list: the second name gets {scene-2}. The numbering restarts with each call, so two calls
    // within one case would repeat GUIDs.
    void add_scenes(const QStringList &names)
    {
        for (int i = 0; i < names.size(); ++i) {
            ZT_Settings_Scene::Scene s;
            s.m_str_name = names[i].toUtf8();
            s.m_str_guid = QStringLiteral("{scene-%1}").arg(i + 1).toUtf8();
            g_project_store->m_settings_scene.m_list_scene.append(s);
        }
    }
    // Runs the scene menu of the block's open page: choose is the entry's
    // index, -1 dismisses it.
    // The page is closed with OK when asked, else with Abbrechen.
    Seen_Menu pick_scene(CZT_Logic_Control *b, int choose, bool ok = false);

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void walk_data();
    void walk();
    void counts_data();
    void counts();
    void count_changes_data();
    void count_changes();
    void scene_menu();
    void scene_group_cap();
    void generate_data();
    void generate();
    void alarm_main_groups_translated_data();
    void alarm_main_groups_translated();
    void presence_generator_cancel();
    void online_apply();
    void screenshots();
};

// Registers the block types before the window opens and before a case asks the page to create one.
void Tst_Scene_Alarm_Blocks::initTestCase()
{
    register_building_logic_blocks();
    QVERIFY(bt::open_block_window(m_w, m_boxes));
}

// QtTest runs this before each test function and each of its data rows. screenshots() also calls
// it directly to get an empty page between pictures. There a failing check leaves only init(), not
// the caller.
void Tst_Scene_Alarm_Blocks::init()
{
    gt::fresh_case(*m_w, *m_boxes);
    gt::make_pages(m_w->form, 1);
    // The scene list lives in the global project store, so scenes added by one case would
    // otherwise show up in the next one's menu.
    g_project_store->m_settings_scene.m_list_scene.clear();
    m_w->pin_dock.clear();
    // Clears the flag so that a later is_modified() check speaks about the case's own action.
    canvas()->set_modified(false);
    QVERIFY(canvas());
}

// Drops the menu runner first, then the box watcher, and the window last, the reverse of the order
// in which the members are declared.
void Tst_Scene_Alarm_Blocks::cleanupTestCase()
{
    set_logic_link_runner(nullptr);
    m_boxes.reset();
    m_w.reset();
}

// One row per block type with the state of a freshly created block. Pins and parameters are joined
// with "|", a pin as its short name and its title, a parameter as name=value. An empty value, as
// in "Szene=", means that no scene is chosen yet.
void Tst_Scene_Alarm_Blocks::walk_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("outputs");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("memory");
    // Range and suffix shared by the delay and supervision rows of 1020, 1022 and 1023, kept in
    // one place so their expected texts cannot drift apart.
    const QString sec = QStringLiteral("-4294967295..4294967295/0' s'");
    QTest::newRow("924") << 924 << "Hausstatus Szene Gruppe" << "HS Hausstatus Byte"
                         << "SZ Szene gestartet|S1 Erste Szene|SA Szenen Anzahl" << "Erste Szene=1|Anzahl Szenen=2"
                         << "n0:1..128/0 n1:1..128/0 Start" << "zt-logik-hausstatus-szene-gruppe.html" << "628/0/0";
    QTest::newRow("927") << 927 << "Hausstatus Szene Einzel" << "HS Hausstatus Byte" << "SS Szene gestartet"
                         << "Szene=" << "Start" << "zt-logik-hausstatus-szene-einzel.html" << "628/0/0";
    QTest::newRow("934") << 934 << "Hausstatus Anwesenheit Sim. (experimentell)"
                         << "HS Hausstatus Byte|BA Betriebsart"
                         << "A1 Wert 1|A2 Wert 2|A3 Wert 3|A4 Wert 4|A5 Wert 5|A6 Wert 6|A7 Wert 7|A8 Wert 8"
                         << "Anzahl Ausgänge=8|Diagnose Level=0" << "n0:1..99/0 n1:0..1/0 Start"
                         << "zt-logik-hausstatus-aw-sim.html" << "635/0/0";
    QTest::newRow("1020") << 1020 << "Meldeanlage Melder" << "ME Melder|SA Sabotage"
                          << "ID ID|BR Bereit|BS Bereit scharfschalten|SA Sabotage"
                          << "Melder Typ=0|Melder Überwachung=0|Melder Zyklisch lesen=0|Sabotage Typ=1|"
                             "Sabotage Überwachung=0|Sabotage Zyklisch lesen=0|Immer bereit=0"
                          << "n1:" + sec + " c2 k0{1 = Bereit|0 = Bereit} n4:" + sec +
                                 " c5 k3{1 = Bereit|0 = Bereit} c6 Start"
                          << "zt-logik-alarm.html" << "613/0/0";
    QTest::newRow("1021") << 1021 << "Meldeanlage Bereich" << "ID ID Melder 1"
                          << "ID ID|BR Bereit|BS Bereit scharfschalten|SA Sabotage" << "Anzahl Melder=1|Typ=0"
                          << "n0:1..32/0 k1{Innen|Außen} Start" << "zt-logik-alarm.html" << "614/0/0";
    QTest::newRow("1023") << 1023 << "Meldeanlage Zentrale Einfach" << "SU Scharf/Unscharf|RS Rückstellen|ID ID 1"
                          << "BR Bereit|SV Scharf Vorwarnung|IZ Scharf Zeit|SF Scharf|AV Alarm Vorwarnung|"
                             "AZ Alarm Zeit|AL Alarm"
                          << "Anzahl Bereiche=1|Verzögerung scharf=10|Verzögerung Alarm=10|"
                             "Rückstellen immer erlauben=1|Mit Unscharf Rückstellen=1"
                          << "n0:1..32/0 n1:" + sec + " n2:" + sec + " c3 c4 Start" << "zt-logik-alarm.html"
                          << "615/0/0";
    QTest::newRow("1022") << 1022 << "Meldeanlage Zentrale innen/außen"
                          << "AS Außenbereich S/US|IS Außen+Innenbereich S/US|RS Rückstellen|ID ID 1"
                          << "IB Außen+Innen bereit|IV Außen+Innen scharf Vorwarnung|IZ Außen+Innen scharf Zeit|"
                             "IS Außen+Innen scharf|AB Außen bereit|AV Außen scharf Vorwarnung|AZ Außen scharf Zeit|"
                             "AS Außen scharf|AV Alarm Vorwarnung|AZ Alarm Zeit|AL Alarm"
                          << "Anzahl Bereiche=1|Verzögerung scharf innen=10|Verzögerung scharf außen=10|"
                             "Verzögerung Alarm=10|Rückstellen immer erlauben=1|Mit Unscharf Rückstellen=1"
                          << "n0:1..32/0 n1:" + sec + " n2:" + sec + " n3:" + sec + " c4 c5 Start"
                          << "zt-logik-alarm.html" << "615/0/0";
}

// Checks a default block against its row, then sends its record through serialisation and creates
// two more blocks from it: one unchanged, one with links set as a stored project would have them.
void Tst_Scene_Alarm_Blocks::walk()
{
    QFETCH(int, typ);
    QFETCH(QString, title);
    QFETCH(QString, inputs);
    QFETCH(QString, outputs);
    QFETCH(QString, params);
    QFETCH(QString, rows);
    QFETCH(QString, help);
    QFETCH(QString, memory);
    QVERIFY(scene_alarm_block_types().contains(typ));
    CZT_Logic_Control *b = build(typ);
    // The generator description is reached through the generating base class, so a block that does
    // not derive from it fails here and not at a null pointer further down.
    auto *g = dynamic_cast<CZT_Logic_Control_Generating *>(b);
    QVERIFY(g);
    QCOMPARE(b->type_title(), title);
    QCOMPARE(bt::pins(b->record().m_list_io_input), inputs);
    QCOMPARE(bt::pins(b->record().m_list_io_output), outputs);
    QCOMPARE(bt::params(b->record()), params);
    QCOMPARE(b->help_page_name(), help);
    // The block lays out one rectangle for each pin. A count that differs would mean the drawing
    // and the record have gone apart.
    QCOMPARE(b->output_rects().size(), b->record().m_list_io_output.size());
    QCOMPARE(b->input_rects().size(), b->record().m_list_io_input.size());
    // A failing QCOMPARE inside the lambda leaves only the lambda. The failure is still recorded,
    // but the rest of walk() runs on.
    QVERIFY(bt::with_dialog(*m_boxes, b, [&](CZT_Dlg_Logic_Control_Properties *dlg) { QCOMPARE(rows_text(dlg), rows); }));
    QCOMPARE(logic_generator_memory(g->generator()), memory);

    // Every row names a pin that exists and an address of its own.
    const ZT_Logic_Gen_Desc &gen = g->generator();
    QCOMPARE(gt::generator_rows_fault(b, gen), QString());

    // A new record round-trips; a stored one keeps values and links.
    const QByteArray text = b->record().serialize();
    ZT_LOGIC_Control back(text);
    // Compares the serialised text of a block created from the parsed record with the first text,
    // so creation must neither add, drop nor reorder pins or parameters of a default record.
    QCOMPARE(canvas()->create_logic_control(&back)->record().serialize(), text);
    ZT_LOGIC_Control stored = b->record();
    // The copy still carries the GUID of b, which remains on the page, so it gets one of its own.
    stored.m_str_guid = QUuid::createUuid().toString().toUtf8();
    // Links the first input and the last output, the two ends of the pin lists, so that a rebuild
    // on creation that lost either end would be noticed.
    stored.m_list_io_input[0].io.set_address(7, 1, 9);
    stored.m_list_io_output.last().io.set_address(7, 1, 10);
    CZT_Logic_Control *kept = canvas()->create_logic_control(&stored);
    QCOMPARE(kept->record().m_list_io_input[0].io.address(), ZT_Addr(7, 1, 9));
    QCOMPARE(kept->record().m_list_io_output.last().io.address(), ZT_Addr(7, 1, 10));
}

// Two rules meet here. Block 934 takes a count of zero, below zero or not a number as no outputs
// and leaves the text alone. The alarm blocks raise such a count to 1 and rewrite the parameter as
// "1".
void Tst_Scene_Alarm_Blocks::counts_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("outputs");
    QTest::addColumn<QString>("last"); // of the list that follows the count
    QTest::addColumn<QString>("param"); // the count's text afterwards
    // Only single-digit outputs have the letter in their short name: "A9" is followed by "10".
    QTest::newRow("934 12") << 934 << "12" << 2 << 12 << "A9 Wert 9|10 Wert 10|11 Wert 11|12 Wert 12" << "12";
    QTest::newRow("934 0") << 934 << "0" << 2 << 0 << "" << "0";
    QTest::newRow("934 abc") << 934 << "abc" << 2 << 0 << "" << "abc";
    QTest::newRow("934 -3") << 934 << "-3" << 2 << 0 << "" << "-3";
    // The pins stop at 128, while the parameter keeps the text 100000.
    QTest::newRow("934 100000") << 934 << "100000" << 2 << 128 << "128 Wert 128" << "100000";
    QTest::newRow("1021 32") << 1021 << "32" << 32 << 4 << "ID ID Melder 32" << "32";
    QTest::newRow("1023 32") << 1023 << "32" << 34 << 7 << "ID ID 32" << "32";
    QTest::newRow("1022 32") << 1022 << "32" << 35 << 11 << "ID ID 32" << "32";
    QTest::newRow("1021 0") << 1021 << "0" << 1 << 4 << "ID ID Melder 1" << "1";
    QTest::newRow("1023 -4") << 1023 << "-4" << 3 << 7 << "ID ID 1" << "1";
    QTest::newRow("1022 abc") << 1022 << "abc" << 4 << 11 << "ID ID 1" << "1";
    QTest::newRow("1021 100000") << 1021 << "100000" << 128 << 4 << "ID ID Melder 128" << "100000";
    // The limit of 128 covers the whole input list, fixed inputs included. Block 1022 has three
    // fixed ones, so its last id input is number 125. Block 1021 has none and reaches 128.
    QTest::newRow("1022 100000") << 1022 << "100000" << 128 << 11 << "ID ID 125" << "100000";
}

void Tst_Scene_Alarm_Blocks::counts()
{
    QFETCH(int, typ);
    QFETCH(QString, count);
    QFETCH(int, inputs);
    QFETCH(int, outputs);
    QFETCH(QString, last);
    QFETCH(QString, param);
    // A block with the default count, used below as the reference for the pins that must not
    // change with it.
    CZT_Logic_Control *fresh = build(typ);
    CZT_Logic_Control *b = build(typ, {count});
    const ZT_LOGIC_Control &r = b->record();
    QCOMPARE(r.m_list_io_input.size(), inputs);
    QCOMPARE(r.m_list_io_output.size(), outputs);
    // Block 934 grows its outputs, the alarm blocks their inputs.
    const QVector<ZT_Logic_Pin> &list = typ == 934 ? r.m_list_io_output : r.m_list_io_input;
    // Number of pins named in the expected text, one more than its separators. An empty text gives
    // 1, which does no harm: the list is empty then, and qMax keeps the start index at 0.
    const int shown = last.count(QLatin1Char('|')) + 1;
    QCOMPARE(bt::pins(list.mid(qMax(0, list.size() - shown))), last);
    QCOMPARE(b->param_value(0), param);
    // The fixed pins stay as a new block has them.
    if (typ == 934) {
        QCOMPARE(bt::pins(r.m_list_io_input), bt::pins(fresh->record().m_list_io_input));
    } else {
        QCOMPARE(bt::pins(r.m_list_io_output), bt::pins(fresh->record().m_list_io_output));
        // A default alarm block has exactly one id input, the last one, so the inputs before it
        // are the fixed ones: 0 for 1021, 2 for 1023 and 3 for 1022.
        const int fixed = fresh->record().m_list_io_input.size() - 1;
        QCOMPARE(bt::pins(r.m_list_io_input.mid(0, fixed)), bt::pins(fresh->record().m_list_io_input.mid(0, fixed)));
    }
    QCOMPARE(b->input_rects().size(), r.m_list_io_input.size());
    QCOMPARE(b->output_rects().size(), r.m_list_io_output.size());
}

// The count as the page's Übernehmen writes it: the zone's pins follow after
// the record went out, the others' only the rebuild of OK; links of the pins
// that stay kept.
void Tst_Scene_Alarm_Blocks::count_changes_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("links");
    // True when the pins already follow in apply_changes(), false when they wait for
    // rebuild_pins().
    QTest::addColumn<bool>("at_apply");
    // In the link text "|" parts inputs from outputs and "-" is a pin without an address. Going
    // from 3 to 5 zones' detectors keeps 8/0/0 to 8/0/2 and adds two unlinked inputs at the end.
    QTest::newRow("1021 3 to 5") << 1021 << "3" << "5" << "8/0/0 8/0/1 8/0/2 - -|9/0/0 9/0/1 9/0/2 9/0/3" << true;
    QTest::newRow("1021 5 to 2") << 1021 << "5" << "2" << "8/0/0 8/0/1|9/0/0 9/0/1 9/0/2 9/0/3" << true;
    // Two fixed inputs and five ids make seven. With a count of 2 the first four remain, so the
    // ids are cut from the end and the fixed inputs keep their links.
    QTest::newRow("1023 5 to 2") << 1023 << "5" << "2"
                                 << "8/0/0 8/0/1 8/0/2 8/0/3|9/0/0 9/0/1 9/0/2 9/0/3 9/0/4 9/0/5 9/0/6" << false;
    QTest::newRow("1022 2 to 3") << 1022 << "2" << "3"
                                 << "8/0/0 8/0/1 8/0/2 8/0/3 8/0/4 -|9/0/0 9/0/1 9/0/2 9/0/3 9/0/4 9/0/5 9/0/6 "
                                    "9/0/7 9/0/8 9/0/9 9/0/10"
                                 << false;
    QTest::newRow("934 8 to 12") << 934 << "8" << "12"
                                 << "8/0/0 8/0/1|9/0/0 9/0/1 9/0/2 9/0/3 9/0/4 9/0/5 9/0/6 9/0/7 - - - -" << false;
    QTest::newRow("934 8 to 3") << 934 << "8" << "3" << "8/0/0 8/0/1|9/0/0 9/0/1 9/0/2" << false;
}

// Links all pins first, then changes the count as the page would, so the resulting text shows both
// how many pins there are and which ones survived.
void Tst_Scene_Alarm_Blocks::count_changes()
{
    QFETCH(int, typ);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, links);
    QFETCH(bool, at_apply);
    CZT_Logic_Control *b = build(typ, {from});
    link_all(b->record().m_list_io_input, 8);
    link_all(b->record().m_list_io_output, 9);
    const QString before = gt::links(b->record());
    b->set_param_value(0, to);
    b->apply_changes();
    if (!at_apply) {
        // The links must still be untouched after applying. Only the explicit rebuild below may
        // change the list for these types.
        QCOMPARE(gt::links(b->record()), before);
        b->rebuild_pins();
    }
    QCOMPARE(gt::links(b->record()), links);
    QCOMPARE(b->output_rects().size(), b->record().m_list_io_output.size());
    QCOMPARE(b->input_rects().size(), b->record().m_list_io_input.size());
}

// Installs a runner that receives the menu instead of letting it wait for a user, notes what its
// submenu shows, and answers with the data of the chosen action. An empty answer stands for
// dismissal. The page is then opened and its "..." button clicked, which leads to the runner.
Seen_Menu Tst_Scene_Alarm_Blocks::pick_scene(CZT_Logic_Control *b, int choose, bool ok)
{
    Seen_Menu seen;
    set_logic_link_runner([&](QMenu *menu) {
        seen.shown = true;
        // The scenes sit in the submenu of the first action. With no action or no submenu the
        // runner answers as if dismissed, and title and texts stay empty.
        QMenu *sub = menu->actions().value(0) ? menu->actions().value(0)->menu() : nullptr;
        if (!sub)
            return QString();
        seen.title = sub->title();
        for (QAction *a : sub->actions()) {
            seen.texts << a->text();
            if (a->isChecked())
                seen.checked << a->text();
        }
        // value() yields null for an index past the end, so choosing entry 0 of an empty submenu
        // also counts as dismissal.
        QAction *a = choose >= 0 ? sub->actions().value(choose) : nullptr;
        return a ? a->data().toString() : QString();
    });
    bt::with_dialog(*m_boxes, b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        for (QPushButton *button : dlg->findChildren<QPushButton *>())
            if (button->text() == QLatin1String("..."))
                button->click();
        if (ok)
            bt::button(dlg, "m_pushButton_Ok")->click();
    });
    // The runner holds references to locals of this function, so it must be removed before they go
    // out of scope.
    set_logic_link_runner(nullptr);
    return seen;
}

// Walks one block 927 through an empty menu, a dismissal, a choice and a reopening. The steps
// build on each other: the scene stored by the choice is the one that must be ticked later.
void Tst_Scene_Alarm_Blocks::scene_menu()
{
    // No scenes: an empty submenu, nothing changes.
    CZT_Logic_Control *b = build(927);
    Seen_Menu seen = pick_scene(b, 0);
    QVERIFY(seen.shown);
    QCOMPARE(seen.title, QStringLiteral("Szene"));
    QVERIFY(seen.texts.isEmpty());
    QCOMPARE(b->param_value(0), QString());

    add_scenes({"Kochen", "Kino", "A&B"});
    // Clears the marks left by the steps so far, so that the checks after the dismissal see only
    // what the dismissal did.
    canvas()->set_modified(false);
    m_w->dock.modified_calls.clear();
    // Dismissed: nothing changes.
    seen = pick_scene(b, -1);
    // Entries read as position and name, counted from 1. The ampersand is doubled because Qt would
    // take a single one as the mark of a shortcut key.
    QCOMPARE(seen.texts.join(QLatin1Char('|')), QStringLiteral("1: Kochen|2: Kino|3: A&&B"));
    QVERIFY(seen.checked.isEmpty());
    QCOMPARE(b->param_value(0), QString());
    QVERIFY(m_w->dock.modified_calls.isEmpty());
    QVERIFY(!canvas()->is_modified());

    // Kino chosen: stored, the block selected, page and dock marked, an
    // undo snapshot taken; Abbrechen keeps it.
    b->set_selected(false);
    const int snapshots = canvas()->undo_history().snapshots().size();
    seen = pick_scene(b, 1);
    QCOMPARE(b->param_value(0), QStringLiteral("{scene-2}"));
    QVERIFY(b->is_selected());
    QVERIFY(canvas()->is_modified());
    QVERIFY(canvas()->undo_history().snapshots().size() > snapshots);
    // Exactly one call with true is allowed. A second notification to the dock would fail here.
    QCOMPARE(m_w->dock.modified_calls, QList<bool>{true});
    // Reopened: Kino ticked; OK keeps it.
    seen = pick_scene(b, -1, true);
    QCOMPARE(seen.checked, QStringList{"2: Kino"});
    QCOMPARE(b->param_value(0), QStringLiteral("{scene-2}"));

    // A GUID of no scene: nothing ticked, the text stays.
    CZT_Logic_Control *gone = build(927, {"{elsewhere}"});
    seen = pick_scene(gone, -1);
    QVERIFY(seen.checked.isEmpty());
    QCOMPARE(gone->param_value(0), QStringLiteral("{elsewhere}"));
}

// A stored count of 300 lies above the editor's range of 1 to 128. The spin box shows 128 on
// opening, and OK writes that back, so the record changes although nobody edited the field.
void Tst_Scene_Alarm_Blocks::scene_group_cap()
{
    CZT_Logic_Control *b = build(924, {"1", "300"});
    QVERIFY(bt::with_dialog(*m_boxes, b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        QCOMPARE(qobject_cast<QDoubleSpinBox *>(dlg->editor_of(1))->value(), 128.0);
        bt::button(dlg, "m_pushButton_Ok")->click();
    }));
    QCOMPARE(b->param_value(1), QStringLiteral("128"));
    QVERIFY(canvas()->is_modified());
    // A count in range stays as it is.
    CZT_Logic_Control *small = build(924, {"4", "7"});
    QVERIFY(bt::with_dialog(*m_boxes, small, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        bt::button(dlg, "m_pushButton_Ok")->click();
    }));
    QCOMPARE(bt::params(small->record()), QStringLiteral("Erste Szene=4|Anzahl Szenen=7"));
}

// Blocks "typ" or "typ:param 0"; prep "linked" links every pin to 7/0/<index>
// first, "aw" stores 635/3/0; runs "g<i>:<answer>" ("~" cancels the prompt).
void Tst_Scene_Alarm_Blocks::generate_data()
{
    QTest::addColumn<QString>("blocks");
    QTest::addColumn<QString>("prep");
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("proposals");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("links");
    QTest::addColumn<QString>("entries"); // "a/b/c=eis name;..."
    const QString ok = QString::fromUtf8(k_ok);
    const QString hs = QStringLiteral("620 [0 Hausstatus Byte: 100]");
    const QString wert = QStringLiteral("- - - - - - - -");

    // Three outputs take three addresses in a row from the one entered: 628/2/10, 11 and 12. The
    // house state input is linked to 620/0/100 outside that run.
    QTest::newRow("924 from 628/2/10")
        << "924" << "" << QStringList{"g0:628/2/10"} << "" << "628/0/0" << ok
        << "628 SZENE GRUPPE[2 Raum: 10-12] " + hs << "620/0/100|628/2/10 628/2/11 628/2/12"
        << "620/0/100=14 Hausstatus Byte;628/2/10=14 Szene gestartet;628/2/11=14 Erste Szene;"
           "628/2/12=14 Szenen Anzahl";
    // The same result is expected with and without a stored scene, so the generator must not
    // depend on the parameter.
    for (const char *blocks : {"927", "927:{scene-1}"})
        QTest::newRow(qPrintable(QStringLiteral("%1 from 628/1/4").arg(QLatin1String(blocks))))
            << blocks << "" << QStringList{"g0:628/1/4"} << "" << "628/0/0" << ok
            << "628 SZENE EINZEL[1 Raum: 4] " + hs << "620/0/100|628/1/4" << "628/1/4=14 Szene gestartet";
    // The prompt asks for a middle group alone, and answer 3 becomes 635/3/0 for the second input.
    // Both inputs lose their earlier 7/0 links, while the outputs keep theirs.
    QTest::newRow("934 middle group 3")
        << "934" << "linked" << QStringList{"g0:3"} << "" << "0" << ok << "635 Anwesenheit Sim.[3 Raum: 0] " + hs
        << "620/0/100 635/3/0|7/0/0 7/0/1 7/0/2 7/0/3 7/0/4 7/0/5 7/0/6 7/0/7"
        << "635/3/0=14 Betriebsart(0=Aus,1=Play,2=Rec,3=Tst)";
    // The first run of the second block stores group 7, yet its next prompt offers 1 again. The
    // second run is cancelled, so there is one success box for two prompts.
    QTest::newRow("934 second proposes 1 every run")
        << "934,934" << "" << QStringList{"g1:7", "g1:~"} << "" << "1 1" << ok
        << "635 Anwesenheit Sim.[7 Raum: 0] " + hs << "" << "";
    // Answering No to the question about the existing address leaves the old entry, its names and
    // all pins as they were.
    QTest::newRow("934 existing 635/3/0, No")
        << "934" << "aw" << QStringList{"g0:3"} << "No" << "0" << "Adresse bereits vorhanden, löschen?"
        << "635 Alt[3 Alt: 0]" << "- -|" + wert << "635/3/0=1 Alt";
    // Six addresses are created, one for each of the two inputs and four outputs, but not each is
    // linked. The inputs and the ID output keep their 7/0 links, and only the last three outputs
    // move to 613/2/13 to 15.
    QTest::newRow("1020 from 613/2/10")
        << "1020" << "linked" << QStringList{"g0:613/2/10"} << "" << "613/0/0" << ok << "613 Alarm Melder[2 Raum: 10-15]"
        << "7/0/0 7/0/1|7/0/0 613/2/13 613/2/14 613/2/15"
        << "613/2/10=1 Melder;613/2/11=1 Sabotage;613/2/12=1 ID;613/2/13=1 Bereit;"
           "613/2/14=1 Bereit scharfschalten;613/2/15=1 Sabotage";
    QTest::newRow("1020 third proposes 613/2/0")
        << "1020,1020,1020" << "" << QStringList{"g2:~"} << "" << "613/2/0" << "" << "" << "- -|- - - -" << "";
    // The ID output stays unlinked although 614/0/0 is created for it, and the two detector inputs
    // get neither an address nor a link.
    QTest::newRow("1021 from 614/0/0")
        << "1021:2" << "" << QStringList{"g0:614/0/0"} << "" << "614/0/0" << ok << "614 Alarm Bereich[0 Raum: 0-3]"
        << "- -|- 614/0/1 614/0/2 614/0/3" << "614/0/0=1 ID;614/0/3=1 Sabotage";
    // Two control inputs and seven outputs fill 0 to 8. They replace the earlier links, while the
    // id input keeps 7/0/2 and gets no entry of its own.
    QTest::newRow("1023 from 615/0/0")
        << "1023" << "linked" << QStringList{"g0:615/0/0"} << "" << "615/0/0" << ok
        << "615 Alarm Zentrale[0 Raum: 0-8]" << "615/0/0 615/0/1 7/0/2|615/0/2 615/0/3 615/0/4 615/0/5 615/0/6 "
                                               "615/0/7 615/0/8"
        << "615/0/0=1 Scharf/Unscharf;615/0/2=1 Bereit;615/0/4=11 Scharf Zeit;615/0/5=1 Scharf;"
           "615/0/7=11 Alarm Vorwarnung Zeit;615/0/8=1 Alarm";
    // Three control inputs and eleven outputs take 0 to 13. The id input is left out here too and
    // stays unlinked.
    QTest::newRow("1022 from 615/1/0")
        << "1022" << "" << QStringList{"g0:615/1/0"} << "" << "615/0/0" << ok << "615 Alarm Zentrale[1 Raum: 0-13]"
        << "615/1/0 615/1/1 615/1/2 -|615/1/3 615/1/4 615/1/5 615/1/6 615/1/7 615/1/8 615/1/9 615/1/10 615/1/11 "
           "615/1/12 615/1/13"
        << "615/1/0=1 Außen scharf/unscharf;615/1/1=1 Innen scharf/unscharf;615/1/5=11 Außen+Innen scharf Zeit;"
           "615/1/9=11 Außen scharf Zeit;615/1/12=11 Alarm Vorwarnung Zeit;615/1/13=1 Alarm";
}

// Builds the listed blocks, runs the generators in the given order and compares what was asked,
// shown and stored. Prompts and boxes are collected over all runs, while the links are read from
// the block of the last run.
void Tst_Scene_Alarm_Blocks::generate()
{
    QFETCH(QString, blocks);
    QFETCH(QString, prep);
    QFETCH(QStringList, runs);
    QFETCH(QString, answers);
    QFETCH(QString, proposals);
    QFETCH(QString, boxes);
    QFETCH(QString, tree);
    QFETCH(QString, links);
    QFETCH(QString, entries);

    QList<CZT_Logic_Control_Generating *> made;
    for (const QString &entry : blocks.split(QLatin1Char(','))) {
        const int colon = entry.indexOf(QLatin1Char(':'));
        auto *b = dynamic_cast<CZT_Logic_Control_Generating *>(
            build(entry.left(colon).toInt(), colon > 0 ? QStringList{entry.mid(colon + 1)} : QStringList()));
        QVERIFY(b);
        if (prep == QLatin1String("linked")) {
            for (int i = 0; i < b->record().m_list_io_input.size(); ++i)
                b->record().m_list_io_input[i].io.set_address(7, 0, i);
            for (int i = 0; i < b->record().m_list_io_output.size(); ++i)
                b->record().m_list_io_output[i].io.set_address(7, 0, i);
        }
        made << b;
    }
    ZT_Addr_Tree &addr = g_project_store->m_addr_tree;
    if (prep == QLatin1String("aw")) {
        addr.add_or_update_addr_mg(ZT_Addr_MG(635, 3, "Alt"));
        addr.add_or_update_addr_db(ZT_Addr_Db(635, 3, 0, "Alt", 1));
    }
    m_boxes->answers = gt::box_answers(answers.split(QLatin1Char(','), Qt::SkipEmptyParts));
    CZT_Logic_Control_Generating *last = nullptr;
    for (const QString &run : runs) {
        const int colon = run.indexOf(QLatin1Char(':'));
        // For "g0:628/2/10" the colon is at 2, and mid(1, 1) gives block index 0. An index without
        // a block yields null and stops at the check below.
        last = made.value(run.mid(1, colon - 1).toInt());
        QVERIFY(last);
        const QString text = run.mid(colon + 1);
        // Replaced for each run, so that an answer left over from one run cannot reach the next
        // prompt. "~" becomes a null string, which cancels.
        m_boxes->prompt_answers = QStringList{text == QLatin1String("~") ? QString() : text};
        last->slot_generate_address();
    }
    QCOMPARE(m_boxes->prompt_values.join(QLatin1Char(' ')), proposals);
    QCOMPARE(m_boxes->texts.join(QLatin1Char('|')), boxes);
    QCOMPARE(gt::tree_text(addr), tree);
    if (!links.isEmpty())
        QCOMPARE(gt::links(last->record()), links);
    QCOMPARE(gt::entries_fault(addr, entries), QString());
    if (boxes.endsWith(QString::fromUtf8(k_ok))) {
        QVERIFY(last->is_selected());
        // value(0) gives false on an empty list, so a missing notification fails the comparison
        // instead of reading past the end.
        QCOMPARE(m_w->dock.modified_calls.value(0), true);
    } else {
        QVERIFY(m_w->dock.modified_calls.isEmpty());
    }
}

// The alarm generators name their main group through the block class's
// lookup; both panels give 615 the same name.
void Tst_Scene_Alarm_Blocks::alarm_main_groups_translated_data()
{
    QTest::addColumn<QString>("language");
    // The order must match the runs table of the test, where 1023 comes before 1022.
    QTest::addColumn<QString>("names"); // per block 1020, 1021, 1023, 1022
    QTest::newRow("de") << "de" << "613 Alarm Melder|614 Alarm Bereich|615 Alarm Zentrale|615 Alarm Zentrale";
    QTest::newRow("en") << "en" << "613 Alarm detectors|614 Alarm zones|615 Alarm panel|615 Alarm panel";
    QTest::newRow("ru") << "ru"
                        << QString::fromUtf8("613 Извещатели сигнализации|614 Зоны сигнализации|"
                                             "615 Центр сигнализации|615 Центр сигнализации");
}

// Presses Start in each block's dialog under the given language and reads the name of the main
// group back from the tree. The tree is not cleared between the four blocks, so 615 already exists
// when 1022 has its turn.
void Tst_Scene_Alarm_Blocks::alarm_main_groups_translated()
{
    QFETCH(QString, language);
    QFETCH(QString, names);
    const tt::Scoped_Language scoped(language);
    QVERIFY(scoped.ok());
    QStringList made;
    ZT_Addr_Tree &addr = g_project_store->m_addr_tree;
    // The context is the one under which the word Start is translated for that block. The two
    // panels share main group 615 and therefore start in different middle groups.
    const struct {
        int typ;
        const char *context;
        const char *start;
    } runs[] = {{1020, "CZT_Logic_Control_Alarm_Melder", "613/1/0"},
                {1021, "CZT_Logic_Control_Alarm_Bereich", "614/1/0"},
                {1023, "CZT_Logic_Control_Alarm_Zentrale_Einfach", "615/1/0"},
                {1022, "CZT_Logic_Control_Alarm_Zentrale_Innen_Aussen", "615/2/0"}};
    for (const auto &run : runs) {
        CZT_Logic_Control *b = build(run.typ);
        m_boxes->prompt_answers = QStringList{QString::fromLatin1(run.start)};
        // "Start" in the block's dialog, by the mouse.
        const QString start_text = QCoreApplication::translate(run.context, "Start");
        bool pressed = false;
        // Takes over the first properties dialog only. For other windows and later dialogs it
        // returns false and leaves them to the watcher.
        m_boxes->dialog_handler = [&](QWidget *w) {
            auto *dlg = qobject_cast<CZT_Dlg_Logic_Control_Properties *>(w);
            if (!dlg || pressed)
                return false;
            pressed = true;
            // Pressing Start may close the dialog while the loop over its buttons is still going.
            // The guarded pointer turns null if the dialog is deleted, and it is tested before a
            // button is touched.
            const QPointer<CZT_Dlg_Logic_Control_Properties> open(dlg);
            // Puts the clicks off until the event loop runs again, so that the handler has
            // returned by then.
            QTimer::singleShot(0, dlg, [open, start_text] {
                for (QPushButton *button : open->findChildren<QPushButton *>())
                    if (open && button->text() == start_text)
                        QTest::mouseClick(button, Qt::LeftButton);
                // Closes the page if Start left it open, since show_properties() would otherwise
                // not come back.
                if (open && open->isVisible())
                    QTest::mouseClick(bt::button(open, "m_pushButton_Cancel"), Qt::LeftButton);
            });
            return true;
        };
        b->show_properties();
        // The handler refers to locals of this loop pass and must not outlive them.
        m_boxes->dialog_handler = nullptr;
        QVERIFY(pressed);
        const int hg = QString::fromLatin1(run.start).section(QLatin1Char('/'), 0, 0).toInt();
        const ZT_Addr_HG *group = addr.find_addr_hg(hg);
        QVERIFY(group);
        made << QStringLiteral("%1 %2").arg(hg).arg(QString::fromUtf8(group->m_str_name));
    }
    QCOMPARE(made.join(QLatin1Char('|')), names);
}

void Tst_Scene_Alarm_Blocks::presence_generator_cancel()
{
    // Start from the page with a new count: the generator applies the page
    // and the outputs follow it before the prompt; cancelling the prompt
    // keeps that rebuild and writes nothing.
    CZT_Logic_Control *b = build(934);
    // A null string as the answer cancels the prompt.
    m_boxes->prompt_answers = QStringList{QString()};
    QVERIFY(gt::run_in_dialog(*m_boxes, b, [](CZT_Dlg_Logic_Control_Properties *dlg) {
        qobject_cast<QDoubleSpinBox *>(dlg->editor_of(0))->setValue(12);
    }));
    QCOMPARE(m_boxes->prompt_labels, QStringList{"Mittelgruppe"});
    // Twelve outputs instead of the default eight, although the generator itself was cancelled.
    QCOMPARE(b->record().m_list_io_output.size(), 12);
    QCOMPARE(b->param_value(0), QStringLiteral("12"));
    QCOMPARE(gt::tree_text(g_project_store->m_addr_tree), QString());
}

// Changes the count on the page while logged in to the fake controller and compares two things:
// the record as it was sent and the block as it is afterwards. For 1021 with count 4 the message
// still has one input, while the block then has four.
void Tst_Scene_Alarm_Blocks::online_apply()
{
    tt::Fake_Controller fake;
    QVERIFY(fake.listen());
    QVERIFY(bt::login(fake, *m_w));
    struct Case {
        int typ;
        const char *count;
        int inputs; // after Übernehmen and Abbrechen
    };
    // The panels keep their one id input, the zone follows its count.
    for (const Case &c : {Case{1023, "3", 3}, Case{1022, "2", 4}, Case{1021, "4", 4}}) {
        CZT_Logic_Control *b = canvas()->create_new_block(c.typ, 40, 40);
        const int before = b->record().m_list_io_input.size();
        // Lets the traffic from creating the block arrive before the list is cleared, so that it
        // is not counted as a message of Apply.
        tt::Fake_Controller::pump(100);
        fake.clear_received();
        // Übernehmen with the new count, then Abbrechen.
        QVERIFY(bt::with_dialog(*m_boxes, b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
            qobject_cast<QDoubleSpinBox *>(dlg->editor_of(0))->setValue(QByteArray(c.count).toInt());
            bt::button(dlg, "m_pushButton_Apply")->click();
        }));
        QVERIFY(fake.wait_for_message(523));
        // Waits a little longer after the first message, so that a second one would arrive and
        // break the count of exactly one.
        tt::Fake_Controller::pump(100);
        QCOMPARE(fake.count(523), 1);
        const QByteArray payload = fake.received(523).value(0).payload;
        // The record's text ends at the first zero byte, and what follows is cut off. Without such
        // a byte left(-1) keeps the whole payload.
        ZT_LOGIC_Control got(payload.left(payload.indexOf('\0')));
        // The new count with the inputs as they were.
        QCOMPARE(QString::fromUtf8(got.m_list_param.value(0).m_str_value), QString::fromLatin1(c.count));
        QCOMPARE(got.m_list_io_input.size(), before);
        QCOMPARE(b->record().m_list_io_input.size(), c.inputs);
    }
    // Closed while the fake controller still exists, as it is a local object and goes away when
    // the function returns.
    g_network_client->close_connection();
}

// Makes three pictures for each language: a page with the four alarm blocks, the presence
// simulation with twelve outputs, and the dialog of the single scene block.
void Tst_Scene_Alarm_Blocks::screenshots()
{
    // The translations are loaded from the ":/" resources, which have to be registered first.
    zt_shell_init_resources();
    for (const QString language : {"de", "en", "ru"}) {
        QTranslator translator;
        // German is the language of the source texts and needs no translator. For the others it is
        // installed before the blocks are created, because the captions checked below already have
        // to be translated.
        if (language != QLatin1String("de")) {
            QVERIFY(translator.load(QStringLiteral(":/translations/qt_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        init();
        struct Placed {
            int typ;
            const char *count;
            int x;
            int y;
        };
        for (const Placed &p : {Placed{1020, nullptr, 20, 20}, Placed{1021, "5", 20, 260},
                                Placed{1023, "2", 330, 20}, Placed{1022, "3", 330, 300}}) {
            // Not made with build(), since the position has to be in the record before the block
            // is created. A null count passes no values and keeps the defaults.
            ZT_LOGIC_Control r = bt::record(canvas(), p.typ, p.count ? QStringList{p.count} : QStringList());
            r.m_x = p.x;
            r.m_y = p.y;
            CZT_Logic_Control *b = canvas()->create_logic_control(&r);
            b->show();
            // The panels' captions are translated, the detector's and the id inputs' are not.
            if (language == QLatin1String("en") && p.typ == 1023)
                QCOMPARE(bt::pins(b->record().m_list_io_input), QStringLiteral("SU Arm/disarm|RS Reset|ID ID 1|ID ID 2"));
            if (p.typ == 1020)
                QCOMPARE(bt::pins(b->record().m_list_io_input), QStringLiteral("ME Melder|SA Sabotage"));
            if (p.typ == 1021)
                QCOMPARE(bt::pins(b->record().m_list_io_output.mid(0, 2)), QStringLiteral("ID ID|BR Bereit"));
        }
        QVERIFY(ot::screenshot(m_w->form, QStringLiteral("scene_alarm_blocks/alarm_page_") + language));

        // Empties the page again so that the alarm blocks do not appear in the second picture.
        init();
        ZT_LOGIC_Control sim = bt::record(canvas(), 934, {"12"});
        sim.m_x = 20;
        sim.m_y = 20;
        CZT_Logic_Control *a = canvas()->create_logic_control(&sim);
        a->show();
        QCOMPARE(a->record().m_list_io_output.size(), 12);
        QVERIFY(ot::screenshot(m_w->form, QStringLiteral("scene_alarm_blocks/presence_simulation_") + language));

        CZT_Logic_Control *scene = build(927);
        QString button;
        m_boxes->dialog_handler = [&](QWidget *w) {
            auto *dlg = qobject_cast<CZT_Dlg_Logic_Control_Properties *>(w);
            if (!dlg)
                return false;
            for (QPushButton *b : dlg->findChildren<QPushButton *>())
                if (b->text() == QLatin1String("..."))
                    button = b->text();
            // Lets pending layout and paint events finish before the dialog is captured.
            QApplication::processEvents();
            ot::screenshot(dlg, QStringLiteral("scene_alarm_blocks/single_scene_") + language);
            bt::button(dlg, "m_pushButton_Cancel")->click();
            return true;
        };
        scene->show_properties();
        m_boxes->dialog_handler = nullptr;
        // Holds only if the handler met the properties dialog and found the scene button there. An
        // empty string would mean that one of the two was missing.
        QCOMPARE(button, QStringLiteral("..."));
        // Removed at the end of the pass, so that the next language does not start with this one
        // still installed. For German nothing was installed and the call has no effect.
        QCoreApplication::removeTranslator(&translator);
    }
}

// The test class is declared in a source file, so the output of moc has to be included below for
// its slots to be found.
TARNO_TEST_MAIN(Tst_Scene_Alarm_Blocks)
#include "tst_scene_alarm_blocks.moc"
