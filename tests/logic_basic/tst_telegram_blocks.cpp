// Telegram, scene, constant, display and comment blocks: a walk over their
// pins, parameters, dialog rows and help pages, the Szene count rule, the
// telegram blocks' enabling, and the scene picker against the fake
// controller on 127.0.0.1 (one 523 on "Übernehmen", nothing on
// "Abbrechen"); screenshots of a page and the dialogs in three languages.
#include <QtTest>

#include <QCheckBox>
#include <QMenu>
#include <QTranslator>

#include "bit_test_util.h"
#include "gui/framework/zt_logic_link.h"
#include "gui/tiles/zt_gui_page_target_menu.h"
#include "logic/basic/zt_logic_blocks_telegram.h"
#include "logic/basic/zt_logic_control_display.h"
#include "logic/framework/zt_logic_undo.h"
#include "model/zt_logic_types.h"
#include "shell/zt_gui_translator.h"
#include "support/fake_controller.h"
#include "support/test_registry.h"

namespace {

// Expected minimum and maximum of a number row, as bt::row_summary prints them. The data rows put
// "n" and the parameter index in front and the decimals behind, so "n0:" + k_def + "/0" is
// parameter 0 over this range without decimals.
const char *const k_def = "-4294967295..4294967295";
// Entries of the trigger list that types 73 and 74 share, in list order. Order matters because
// bt::row_summary output is compared as one string.
const char *const k_edges = "Steigende Flanke|Fallende Flanke|Flankenwechsel|Telegramm|Telegramm 1|Telegramm 0";

using bt::pins;

// The texts and checks of the "Szene" submenu of a picker menu.
struct Seen_Menu {
    QString title;
    QStringList texts;
    QStringList checked;
    // Stays false when the menu had no submenu, so the icon check also fails if the picker never
    // opened.
    bool icon = false;
};

} // namespace

class Tst_Telegram_Blocks : public QObject {
    Q_OBJECT
private:
    // Created once in initTestCase and kept for all cases; init only swaps its page.
    std::unique_ptr<Logic_Test_Window> m_w;
    // Needed by bt::with_dialog for every dialog these tests open. It goes before the window in
    // cleanupTestCase.
    std::unique_ptr<ot::Box_Watcher> m_boxes;
    // Null unless the case called login(). cleanup drops it, so no case inherits messages received
    // in another.
    std::unique_ptr<tt::Fake_Controller> m_fake;

    // Asked for anew on each call because init replaces the pages. value(0) yields null on an
    // empty list, which init checks for.
    CZT_Logic_Control_Container *canvas() { return m_w->form->containers().value(0); }
    bool login();
    // Runs the block's dialog; work gets it while it is open, then it is
    // cancelled unless work closed it.
    void with_dialog(CZT_Logic_Control *b, const std::function<void(CZT_Dlg_Logic_Control_Properties *)> &work);
    void add_scenes();
    // The picker of the open dialog: what it showed, then the entry chosen
    // (-1 none).
    Seen_Menu pick_scene(CZT_Dlg_Logic_Control_Properties *dlg, int choose);

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void walk_data();
    void walk();
    void scene_counts_data();
    void scene_counts();
    void telegram_enabling_data();
    void telegram_enabling();
    void scene_picker_data();
    void scene_picker();
    void scene_trigger_default_type();
    void scene_tile_takes_the_same_entries();
    void menus_show_names_as_typed_data();
    void menus_show_names_as_typed();
    void screenshots_data();
    void screenshots();
};

void Tst_Telegram_Blocks::initTestCase()
{
    // Has to precede the first create_new_block; walk checks that its types come out as real
    // blocks and not as placeholders.
    register_basic_logic_blocks();
    // Clears stored settings first, so values left by an earlier run cannot influence the window
    // built next.
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).clear();
    m_w.reset(new Logic_Test_Window);
    m_w->resize(1100, 700);
    m_boxes.reset(new ot::Box_Watcher);
    g_settings->m_raster_on_logic = 0;
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
}

void Tst_Telegram_Blocks::init()
{
    // One window for all cases: each starts on a fresh page.
    g_project_store->m_logic_pages.clear();
    g_project_store->m_settings_scene.m_list_scene.clear();
    // Runs after both lists are emptied, so the form builds its page from an empty store and no
    // block or scene of the previous case survives.
    m_w->form->sync_pages(false);
    QVERIFY(canvas());
}

void Tst_Telegram_Blocks::cleanup()
{
    // The runner is global state, so it is reset here whatever the case did with it.
    set_logic_link_runner(nullptr);
    // Cases that never logged in may have no client at all.
    if (g_network_client)
        g_network_client->close_connection();
    // The disconnect is noticed through the event loop, so this polls until the window reports it.
    // The fake controller has to outlive that wait, which is why it is reset afterwards.
    QTRY_VERIFY(!m_w->is_logged_in());
    m_fake.reset();
}

void Tst_Telegram_Blocks::cleanupTestCase()
{
    m_boxes.reset();
    m_w.reset();
}

bool Tst_Telegram_Blocks::login()
{
    // Replaces any previous controller. If listen() fails, the && skips the login attempt and the
    // caller's QVERIFY reports it.
    m_fake.reset(new tt::Fake_Controller);
    return m_fake->listen() && bt::login(*m_fake, *m_w);
}

void Tst_Telegram_Blocks::with_dialog(CZT_Logic_Control *b,
                                      const std::function<void(CZT_Dlg_Logic_Control_Properties *)> &work)
{
    // QVERIFY returns only from the function it stands in. A failure here marks the test as
    // failed, but the calling test goes on; the same holds for checks inside the work lambdas.
    QVERIFY(bt::with_dialog(*m_boxes, b, work));
}

// Fills the store with scenes "{scene-1}" to "{scene-3}". The second has an "&" in its name and is
// inactive, so the expected menu texts also prove that inactive scenes are still offered.
void Tst_Telegram_Blocks::add_scenes()
{
    const char *const names[] = {"Morgen", "A&B", "Abend"};
    for (int i = 0; i < 3; ++i) {
        ZT_Settings_Scene::Scene s;
        s.m_str_name = names[i];
        s.m_str_guid = QStringLiteral("{scene-%1}").arg(i + 1).toUtf8();
        s.m_active = i == 1 ? 0 : 1;
        g_project_store->m_settings_scene.m_list_scene.append(s);
    }
}

Seen_Menu Tst_Telegram_Blocks::pick_scene(CZT_Dlg_Logic_Control_Properties *dlg, int choose)
{
    Seen_Menu seen;
    // The runner receives the finished menu in place of a user. It records what the submenu holds
    // and returns the data of the chosen action, which is the scene's guid; an empty string means
    // no choice.
    set_logic_link_runner([&](QMenu *menu) {
        // The scene entries sit in a submenu under the first action. Without one, the runner
        // returns an empty string and seen keeps its empty defaults.
        QMenu *sub = menu->actions().value(0) ? menu->actions().value(0)->menu() : nullptr;
        if (!sub)
            return QString();
        seen.title = sub->title();
        seen.icon = !sub->icon().isNull();
        for (QAction *a : sub->actions()) {
            seen.texts << a->text();
            if (a->isChecked())
                seen.checked << a->text();
        }
        // value() gives null for any index outside the list, so both -1 and an empty submenu end
        // as no choice. With the three scenes, 1 returns "{scene-2}".
        QAction *a = sub->actions().value(choose);
        return a ? a->data().toString() : QString();
    });
    const QList<QPushButton *> buttons = dlg->findChildren<QPushButton *>();
    // The picker button is found by its text alone, as it has no parameter editor to ask for. The
    // click calls the runner before it returns, so seen is filled by then.
    for (QPushButton *b : buttons)
        if (b->text() == QLatin1String("..."))
            b->click();
    // The runner refers to seen and choose on this stack frame and must not outlive it.
    set_logic_link_runner(nullptr);
    return seen;
}

// One row per block type with its defaults. In the rows column a letter gives the editor kind (k
// list, c check box, n number), followed by the parameter index; a trailing "-" marks a disabled
// editor.
void Tst_Telegram_Blocks::walk_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("outputs");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("help");
    const QString d = QString::fromLatin1(k_def);
    const QString edges = QString::fromLatin1(k_edges);
    QTest::newRow("10 Kommentar") << 10 << "" << "" << "Minimum Breite=0" << "n0:" + d + "/0"
                                  << "zt-logik-allg-kommentar.html";
    QTest::newRow("11 Konstante") << 11 << "" << "  Wert" << "Konstanter Wert=0|Minimum Breite Anzeige=6"
                                  << "t0 n1:" + d + "/0" << "zt-logik-allg-konstante.html";
    QTest::newRow("12 Anzeige") << 12 << "   Wert" << "" << "Anzeigeformat=%.1f|Minimum Breite Anzeige=10"
                                << "k0{%d|%.1f|%.2f|%.3f} n1:" + d + "/0" << "zt-logik-allg-anzeige.html";
    // Parameter 3, the use-values box, is off by default, so rows 4 to 6 carry the "-" that
    // telegram_enabling checks in detail.
    QTest::newRow("66 Telegramm-Eingang")
        << 66 << "E1 Adresse Telegramm" << "A1 Ausgang"
        << "Typ=0|Impulszeit=2.0|Nur Schreibbefehle=1|Wert ein/aus verwenden=0|Nur Wert ein senden=0|Wert ein=1|"
           "Wert aus=0"
        << "k0{Impuls bei jedem Telegramm|Impuls bei Änderung|Impuls bei steigender Flanke|Impuls bei fallender "
           "Flanke|Impuls bei Telegramm 1|Impuls bei Telegramm 0|Zuweisung bei Änderung|Zuweisung bei steigender "
           "Flanke|Zuweisung bei fallender Flanke} n1:" + d + "/1 c2 c3 c4- n5:" + d + "/2- n6:" + d + "/2-"
        << "zt-logik-bit-tgm-in.html";
    QTest::newRow("67 Telegramm-Ausgang")
        << 67 << "E1 Eingang" << "A1 Adresse Telegramm"
        << "Typ=0|Wert Ein/Aus verwenden=0|Nur Wert Ein senden=0|Wert Ein=1|Wert Aus=0"
        << "k0{Bei Änderung|Steigende Flanke|Fallende Flanke} c1 c2- n3:" + d + "/2- n4:" + d + "/2-"
        << "zt-logik-bit-tgm-out.html";
    // Szene and Typ start empty. Parameter 0 has no entry in the summary, since the scene is
    // chosen with the picker; walk looks for its caption separately.
    QTest::newRow("72 Szene start Trigger") << 72 << "WE Wert" << "WA Ausgang Wert" << "Szene=|Typ=|Wert="
                                            << "k1{Wert senden|0-1-0 Impuls} n2:" + d + "/2"
                                            << "zt-logik-bit-scene-start-trigger.html";
    QTest::newRow("73 Szene start") << 73 << "TR Trigger|FG Freigabe" << "" << "Szene=|Typ="
                                    << "k1{" + edges + "}" << "zt-logik-bit-scene-start.html";
    // The count editor allows 1 to 128, the same limits scene_counts expects for the pins.
    QTest::newRow("74 Szene") << 74 << "FG Freigabe|SL Szene laden|SS Szene speichern" << "A1 Ausgang 1"
                              << "Anzahl Ausgänge=1|Trigger=0|Wartezeit=0.1"
                              << "n0:1..128/0 k1{" + edges + "} n2:" + d + "/1' s'" << "zt-logik-bit-scene.html";
}

void Tst_Telegram_Blocks::walk()
{
    QFETCH(int, typ);
    QFETCH(QString, inputs);
    QFETCH(QString, outputs);
    QFETCH(QString, params);
    QFETCH(QString, rows);
    QFETCH(QString, help);
    CZT_Logic_Control *b = canvas()->create_new_block(typ, 40, 40);
    QVERIFY(b);
    // A placeholder is a non-null block too, so the check above would not notice an unregistered
    // type.
    QVERIFY(!dynamic_cast<CZT_Logic_Control_Placeholder *>(b));
    QCOMPARE(pins(b->record().m_list_io_input), inputs);
    QCOMPARE(pins(b->record().m_list_io_output), outputs);
    QCOMPARE(bt::params(b->record()), params);
    QCOMPARE(b->help_page_name(), help);
    QCOMPARE(b->input_rects().size(), b->record().m_list_io_input.size());
    QCOMPARE(b->output_rects().size(), b->record().m_list_io_output.size());
    QString shown;
    QString scene_caption;
    // Taken before the dialog opens: opening and cancelling it must not add an undo step.
    const int snapshots = canvas()->undo_history().snapshots().size();
    with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        QCOMPARE(dlg->windowTitle(), b->type_title());
        shown = bt::row_summary(dlg);
        for (QLabel *l : dlg->findChildren<QLabel *>())
            if (l->text() == QLatin1String("Auswahl Szene"))
                scene_caption = l->text();
    });
    QCOMPARE(shown, rows);
    // Only types 72 and 73 have the scene caption. For 72 both sides are false, for 74 both are
    // true.
    QCOMPARE(scene_caption.isEmpty(), typ != 72 && typ != 73);
    QCOMPARE(canvas()->undo_history().snapshots().size(), snapshots);
    // Built twice from one record: byte-identical.
    ZT_LOGIC_Control r = bt::record(canvas(), typ);
    // The first build fills in the pins and the second starts from that serialized result. Pins
    // appended twice, or a field lost in reading or writing, would change the bytes.
    const QByteArray first = canvas()->create_logic_control(&r)->record().serialize();
    ZT_LOGIC_Control again(first);
    QCOMPARE(canvas()->create_logic_control(&again)->record().serialize(), first);
}

void Tst_Telegram_Blocks::scene_counts_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("outputs");
    QTest::addColumn<QString>("stored");
    // Counts below 1 give one output, and the corrected "1" is written back to the parameter.
    QTest::newRow("0") << "0" << "A1" << "1";
    // From the eleventh pin on, the short label is the bare number without the "A".
    QTest::newRow("12") << "12" << "A1 A2 A3 A4 A5 A6 A7 A8 A9 A10 11 12" << "12";
    QTest::newRow("-1") << "-1" << "A1" << "1";
    // Unlike the low end, a count that is too high limits only the pins: 128 outputs are built
    // while the parameter keeps "1000".
    QTest::newRow("1000") << "1000" << "#128" << "1000";
}

void Tst_Telegram_Blocks::scene_counts()
{
    QFETCH(QString, count);
    QFETCH(QString, outputs);
    QFETCH(QString, stored);
    // The count goes in as parameter 0 of a record and not through the dialog, whose editor would
    // not accept values outside 1 to 128.
    ZT_LOGIC_Control r = bt::record(canvas(), 74, {count});
    CZT_Logic_Control *b = canvas()->create_logic_control(&r);
    QCOMPARE(bt::labels(b->record().m_list_io_output), outputs);
    QCOMPARE(b->param_value(0), stored);
    QCOMPARE(QString::fromUtf8(b->record().m_list_io_output.value(0).m_str_label_long), QStringLiteral("Ausgang 1"));
    QCOMPARE(b->record().m_list_io_input.size(), 3);
}

void Tst_Telegram_Blocks::telegram_enabling_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("use");
    QTest::addColumn<QString>("only_on");
    QTest::addColumn<QString>("enabled"); // only-on box, on value, off value
    for (int typ : {66, 67}) {
        const QByteArray t = QByteArray::number(typ);
        QTest::newRow(t + " off off") << typ << "0" << "0" << "000";
        QTest::newRow(t + " on off") << typ << "1" << "0" << "111";
        QTest::newRow(t + " on on") << typ << "1" << "1" << "110";
        // The only-on setting has no effect while the use-values box is off: all three rows stay
        // disabled.
        QTest::newRow(t + " off on") << typ << "0" << "1" << "000";
        // Only a stored "1" ticks the box; another non-zero value such as 2 reads as unticked.
        QTest::newRow(t + " stored 2") << typ << "2" << "0" << "000";
    }
}

void Tst_Telegram_Blocks::telegram_enabling()
{
    QFETCH(int, typ);
    QFETCH(QString, use);
    QFETCH(QString, only_on);
    QFETCH(QString, enabled);
    // Parameters of the use-values box and the three rows it switches.
    const int first = typ == 66 ? 3 : 1;
    CZT_Logic_Control *b = canvas()->create_new_block(typ, 40, 40);
    b->set_param_value(unsigned(first), use);
    b->set_param_value(unsigned(first + 1), only_on);
    QString shown;
    QString after_unchecking;
    // One digit per dependent row, in parameter order. "110" means the only-on box and the on
    // value can be edited and the off value cannot.
    const auto state = [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        QString s;
        for (int i = 1; i <= 3; ++i)
            s += dlg->editor_of(first + i)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    };
    with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        auto *box = qobject_cast<QCheckBox *>(dlg->editor_of(first));
        QCOMPARE(box->isChecked(), use == QLatin1String("1"));
        shown = state(dlg);
        // Unticking in the open dialog must disable the rows at once, without Apply. If the box
        // was already off, nothing changes and the result is "000" as well.
        box->setChecked(false);
        after_unchecking = state(dlg);
    });
    QCOMPARE(shown, enabled);
    QCOMPARE(after_unchecking, QStringLiteral("000"));
}

// "after" is the guid stored once a choice is made, "sent" the number of 523 messages after the
// button is clicked.
void Tst_Telegram_Blocks::scene_picker_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("scenes");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("choose");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("sent");
    QTest::newRow("new, second, Übernehmen") << 73 << true << "" << 1 << "m_pushButton_Apply" << ""
                                             << "{scene-2}" << 1;
    QTest::newRow("trigger, second, OK") << 72 << true << "" << 1 << "m_pushButton_Ok" << "" << "{scene-2}" << 1;
    // The choice stays after Abbrechen; nothing is sent.
    QTest::newRow("stored, third, Abbrechen") << 73 << true << "{scene-1}" << 2 << "m_pushButton_Cancel"
                                              << "1: Morgen" << "{scene-3}" << 0;
    QTest::newRow("trigger, first, Abbrechen") << 72 << true << "" << 0 << "m_pushButton_Cancel" << ""
                                               << "{scene-1}" << 0;
    // The stored guid matches no scene, so no entry is checked. OK without a choice must keep it
    // and still send the block.
    QTest::newRow("stale kept") << 73 << true << "{gone}" << -1 << "m_pushButton_Ok" << "" << "{gone}" << 1;
    // The submenu exists but is empty, so index 0 finds nothing and the parameter stays empty.
    // Apply sends all the same.
    QTest::newRow("no scenes") << 72 << false << "" << 0 << "m_pushButton_Apply" << "" << "" << 1;
}

void Tst_Telegram_Blocks::scene_picker()
{
    QFETCH(int, typ);
    QFETCH(bool, scenes);
    QFETCH(QString, stored);
    QFETCH(int, choose);
    QFETCH(QString, button);
    QFETCH(QString, checked);
    QFETCH(QString, after);
    QFETCH(int, sent);
    if (scenes)
        add_scenes();
    QVERIFY(login());
    CZT_Logic_Control *b = canvas()->create_new_block(typ, 40, 40);
    b->set_param_value(0, stored);
    // Creating the block and setting its parameter are preparation, so the mark is cleared to let
    // later marks come only from the dialog.
    canvas()->set_modified(false);
    // Lets messages still under way from the login and setup arrive before the list is cleared;
    // otherwise they could count as the dialog's.
    tt::Fake_Controller::pump(100);
    m_fake->clear_received();
    // The dock counter is never reset, so the test compares differences: one more than this value
    // means one rebuild.
    const int docks = m_w->dock.syncs;
    m_w->dock.modified_calls.clear();
    m_w->project_modified_calls.clear();
    // Deselected on purpose, so that a selected block later can only be the effect of the choice.
    b->set_selected(false);
    // A choice counts only if the stored guid changes. The stale and no-scenes rows therefore
    // expect no selection, dock rebuild or project mark.
    const bool picked = after != stored;
    Seen_Menu seen;
    // Starts as true so that the check below fails if the dialog work never ran.
    bool marked_while_open = true;
    bool project_marked = false;
    bool selected = false;
    int dock_syncs = 0;
    QList<bool> dock_marks;
    QString stored_while_open;
    with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        seen = pick_scene(dlg, choose);
        // The choice is stored at once; the page is not marked, nothing sent.
        stored_while_open = b->param_value(0);
        marked_while_open = canvas()->is_modified();
        project_marked = m_w->project_modified_calls.contains(true);
        selected = b->is_selected();
        dock_syncs = m_w->dock.syncs - docks;
        dock_marks = m_w->dock.modified_calls;
        // Clicked last, after all states were read. If the button leaves the dialog open,
        // with_dialog cancels it, and that must not send a second message.
        bt::button(dlg, button.toLatin1().constData())->click();
    });
    QCOMPARE(stored_while_open, after);
    QVERIFY(!marked_while_open);
    // A choice selects the block, rebuilds and marks the address dock and
    // marks the project.
    QCOMPARE(selected, picked);
    QCOMPARE(dock_syncs, picked ? 1 : 0);
    QCOMPARE(dock_marks, picked ? QList<bool>{true} : QList<bool>{});
    QCOMPARE(project_marked, picked);
    QCOMPARE(seen.title, QStringLiteral("Szene"));
    QVERIFY(seen.icon);
    // "&" doubled in the menu, so the name shows as typed.
    QCOMPARE(seen.texts.join(QLatin1Char('|')),
             scenes ? QStringLiteral("1: Morgen|2: A&&B|3: Abend") : QString());
    QCOMPARE(seen.checked.join(QLatin1Char('|')), checked);
    QCOMPARE(b->param_value(0), after);
    tt::Fake_Controller::pump(300);
    if (sent)
        QVERIFY(m_fake->wait_for_message(523));
    // Gives a surplus second message time to arrive, so the exact count below can catch it.
    tt::Fake_Controller::pump(100);
    QCOMPARE(m_fake->count(523), sent);
    // The page mark comes with sending and not with choosing: after Abbrechen the new guid is
    // stored but the page stays unmarked.
    QCOMPARE(canvas()->is_modified(), sent > 0);
    if (sent) {
        // The payload starts with the serialized block, ended by a zero byte. Reading it back
        // proves that the chosen guid, not the earlier one, went to the controller.
        const QByteArray payload = m_fake->received(523).value(0).payload;
        const ZT_LOGIC_Control got(payload.left(payload.indexOf('\0')));
        QCOMPARE(QString::fromUtf8(got.m_list_param.value(0).m_str_value), after);
    }
}

// A new block stores no type, and the list then shows its first entry. OK must write that entry's
// index, turning the empty parameter into "0".
void Tst_Telegram_Blocks::scene_trigger_default_type()
{
    CZT_Logic_Control *b = canvas()->create_new_block(72, 40, 40);
    QString shown;
    with_dialog(b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        shown = qobject_cast<QComboBox *>(dlg->editor_of(1))->currentText();
        bt::button(dlg, "m_pushButton_Ok")->click();
    });
    QCOMPARE(shown, QStringLiteral("Wert senden"));
    QCOMPARE(b->param_value(1), QStringLiteral("0"));
}

void Tst_Telegram_Blocks::scene_tile_takes_the_same_entries()
{
    add_scenes();
    // The entries keep the name as typed, with a single "&"; the doubling happens only when the
    // menu is built from them.
    const QList<ZT_Logic_Link_Entry> entries = scene_link_entries(&g_project_store->m_settings_scene, "{scene-3}");
    QStringList texts;
    for (const ZT_Logic_Link_Entry &e : entries)
        texts << e.text + QLatin1Char('=') + e.data + (e.checked ? QStringLiteral("*") : QString());
    QCOMPARE(texts.join(QLatin1Char('|')), QStringLiteral("1: Morgen={scene-1}|2: A&B={scene-2}|3: Abend={scene-3}*"));
    QMenu menu;
    QMenu *sub = add_scene_link_menu(&menu, entries);
    QCOMPARE(sub->actions().value(1)->text(), QStringLiteral("2: A&&B"));
    QVERIFY(sub->actions().value(2)->isChecked());
    // An empty guid must check no entry, or a block without a scene would seem to have the first
    // one.
    QCOMPARE(scene_link_entries(&g_project_store->m_settings_scene, QString()).value(0).checked, false);
}

void Tst_Telegram_Blocks::menus_show_names_as_typed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("A&B") << "A&B" << "A&&B";
    // Each "&" is doubled on its own, so two become four. Qt shows "&&" as one "&" and takes a
    // single one as a shortcut marker.
    QTest::newRow("&&") << "&&" << "&&&&";
    QTest::newRow("plain") << "Licht" << "Licht";
}

void Tst_Telegram_Blocks::menus_show_names_as_typed()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    // The block link menu, the parameter menu and the page target menu.
    ZT_Logic_Link_Entry link;
    link.text = name;
    // Built without a parent, so the test owns the menu and has to delete it.
    std::unique_ptr<QMenu> links(build_logic_link_menu({link}, nullptr));
    QCOMPARE(links->actions().value(0)->menu()->actions().value(0)->text(), shown);
    ZT_Logic_Param_Menu model;
    // The same name stands at all three levels, page, submenu and link, so the checks below cover
    // each level's title or text.
    model.pages.append({name, {{name, {link}}}});
    std::unique_ptr<QMenu> params(build_logic_param_menu(model, nullptr));
    QMenu *page = params->actions().value(0)->menu();
    QCOMPARE(page->title(), shown);
    QCOMPARE(page->actions().value(0)->menu()->title(), shown);
    QCOMPARE(page->actions().value(0)->menu()->actions().value(0)->text(), shown);
    ZT_Page_Target_Entry target;
    target.text = name;
    std::unique_ptr<QMenu> targets(build_page_target_menu({target}, nullptr));
    QCOMPARE(targets->actions().value(0)->menu()->actions().value(0)->text(), shown);
}

void Tst_Telegram_Blocks::screenshots_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << "de";
    QTest::newRow("en") << "en";
    QTest::newRow("ru") << "ru";
}

void Tst_Telegram_Blocks::screenshots()
{
    QFETCH(QString, language);
    // Has to run before the translator loads, as the .qm files are read from the ":/" resources.
    zt_shell_init_resources();
    QTranslator translator;
    // The texts in the source are German already, so "de" runs without a translator.
    if (language != QLatin1String("de")) {
        QVERIFY(translator.load(QStringLiteral(":/translations/qt_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    add_scenes();
    ZT_Addr_Db *entry = g_project_store->m_addr_tree.add_addr_db(1, 2, 3);
    QVERIFY(entry);
    entry->m_data_typ = 9;
    entry->set_value(21.456);
    // The order fixes the indexes used below: blocks[0] is type 66, [2] is 72, [3] is 73, [4] is
    // 74, [5] is 11, [6] is 12 and [7] is 10.
    const struct {
        int typ;
        int x;
        int y;
    } places[] = {{66, 20, 20}, {67, 260, 20}, {72, 500, 20}, {73, 500, 320}, {74, 20, 200},
                  {11, 260, 200}, {12, 500, 200}, {10, 260, 300}};
    QList<CZT_Logic_Control *> blocks;
    for (const auto &p : places)
        blocks << canvas()->create_new_block(p.typ, p.x, p.y);
    blocks[4]->set_param_value(0, QStringLiteral("3"));
    // The outputs depend on the count parameter, so the pins are rebuilt after it is set to 3.
    blocks[4]->rebuild_pins();
    blocks[5]->set_param_value(0, QStringLiteral("1.5"));
    blocks[5]->record().m_str_name = "#1.5";
    // The name was written straight into the record, so the layout has to be redone by hand.
    blocks[5]->relayout();
    ZT_LOGIC_Control::_io &pin = blocks[6]->record().m_list_io_input[0];
    pin.io = *entry;
    // The value reached the pin by direct assignment, so the display is refreshed explicitly. The
    // default format %.1f turns 21.456 into "21.5".
    static_cast<CZT_Logic_Control_Label *>(blocks[6])->refresh_display();
    QCOMPARE(static_cast<CZT_Logic_Control_Label *>(blocks[6])->display_text(), QStringLiteral("21.5"));
    // The doubled backslash puts a backslash and an "n" into the name, not a line break character.
    blocks[7]->record().m_str_name = "Heizung\\nErdgeschoss";
    blocks[7]->relayout();
    blocks[7]->set_selected(true);
    // In English the output label and the parameter name are translated, while the input's long
    // label is expected to stay "Wert".
    if (language == QLatin1String("en")) {
        QCOMPARE(QString::fromUtf8(blocks[2]->record().m_list_io_input[0].m_str_label_long), QStringLiteral("Wert"));
        QCOMPARE(QString::fromUtf8(blocks[2]->record().m_list_io_output[0].m_str_label_long),
                 QStringLiteral("Output value"));
        QCOMPARE(QString::fromUtf8(blocks[2]->record().m_list_param[2].m_str_name), QStringLiteral("Value"));
    }
    canvas()->update();
    QVERIFY(ot::screenshot(m_w->form, QStringLiteral("telegram_blocks/page_") + language));
    with_dialog(blocks[0], [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        // A fixed size keeps the pictures of the three languages comparable.
        dlg->resize(466, 479);
        // Ticked so that the picture shows the dependent rows enabled. The dialog is cancelled
        // afterwards.
        qobject_cast<QCheckBox *>(dlg->editor_of(3))->setChecked(true);
        ot::screenshot(dlg, QStringLiteral("telegram_blocks/dialog_66_") + language);
        if (language == QLatin1String("en"))
            QCOMPARE(dlg->param_caption(3), QStringLiteral("Use on/off values"));
    });
    with_dialog(blocks[3], [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        dlg->resize(466, 479);
        ot::screenshot(dlg, QStringLiteral("telegram_blocks/dialog_73_") + language);
        if (language == QLatin1String("en"))
            QCOMPARE(qobject_cast<QComboBox *>(dlg->editor_of(1))->itemText(0), QStringLiteral("Rising edge"));
    });
    QMenu menu;
    QMenu *sub = add_scene_link_menu(&menu, scene_link_entries(&g_project_store->m_settings_scene, "{scene-2}"));
    // The submenu is never popped up, so styling and sizing are done by hand before the picture is
    // taken.
    sub->ensurePolished();
    sub->adjustSize();
    QVERIFY(ot::screenshot(sub, QStringLiteral("telegram_blocks/scene_menu_") + language));
    // The translator is local to this case and must not affect the texts of later ones.
    QCoreApplication::removeTranslator(&translator);
}

// The moc file included after it supplies the meta-object code, needed because the Q_OBJECT class
// is declared in a .cpp file.
TARNO_TEST_MAIN(Tst_Telegram_Blocks)
#include "tst_telegram_blocks.moc"
