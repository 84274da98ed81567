// Editing blocks on their page in the test window: selection, drags and
// arrow keys, applying changes (message 523 at the fake controller), the
// number texts, and the page's undo history.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTranslator>
#include <QMimeData>

#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_control.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_undo.h"
#include "logic_test_util.h"
#include "shell/zt_gui_translator.h"
#include "support/logic_test_window.h"
#include "support/fake_controller.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

namespace {

// Delivers the event synchronously, so its effects can be checked right after the call. The
// position is local to the widget, and the global one is worked out at the time of sending. A
// block that has already moved therefore gives another global position for the same local one.
void edit_mouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers mods)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    // A move has no button of its own, but the left one counts as held, which is how Qt reports a
    // drag.
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, type == QEvent::MouseMove ? held : Qt::MouseButtons(button),
                  mods);
    QApplication::sendEvent(w, &e);
}

// The dock row of an address, made current; a row the project lacks is
// added to the tree by hand.
QTreeWidgetItem *edit_dock_row(Logic_Test_Window &w, const QString &row)
{
    // The tree has to be filled first, because the branches below take its first item and that
    // item's child without checking for null.
    w.dock.sync_tree(false);
    QTreeWidget &tree = w.dock.tree;
    if (row == QLatin1String("middle group")) {
        QTreeWidgetItem *mg = tree.topLevelItem(0)->child(0);
        tree.setCurrentItem(mg);
        return mg;
    }
    if (row == QLatin1String("9/9/9")) {
        // Giving the item a parent hands it to the tree, which deletes it. Type 2 and the text in
        // column 6 make it look like an address row, while the project has no entry behind it.
        auto *item = new QTreeWidgetItem(tree.topLevelItem(0)->child(0), 2);
        item->setText(6, QStringLiteral("9/9/9 "));
        tree.setCurrentItem(item);
        return item;
    }
    const QStringList f = row.split(QLatin1Char('/'));
    return w.dock.select_address(f[0].toInt(), f[1].toInt(), f[2].toInt());
}

ZT_LOGIC_Control::_io edit_pin(int hg, int mg, int ug, const char *comment)
{
    ZT_LOGIC_Control::_io pin;
    pin.io = ZT_Addr_Db(hg, mg, ug, comment, 1);
    return pin;
}

} // namespace

// Each test function and each data row gets a window, a box watcher and block types of its own
// from init(). Most tests then call open_page() and reach the blocks by index: 0 is A, 1 is B, 2
// is C and 3 is the timer T.
class Tst_Block_Edit : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<ot::Box_Watcher> m_boxes;
    std::unique_ptr<lt::Test_Blocks> m_types;

    // Gives null before open_page() has put a page into the form, so call that first.
    CZT_Logic_Control_Container *canvas() { return m_w->form->containers().value(0); }
    // The index follows the order in which open_page() appends the blocks. value() gives null for
    // an index out of range instead of asserting.
    CZT_Logic_Control *block(int i) { return canvas()->blocks().value(i); }
    // One page with three AND blocks and one timer, shown.
    void open_page();
    // The centre of the block, away from the pins at its left and right edges, so that a press or
    // drop there counts as one on the body.
    QPoint body(CZT_Logic_Control *b) const { return QPoint(b->width() / 2, b->height() / 2); }
    bool login(tt::Fake_Controller &fake);

private slots:
    void init();
    void cleanup();
    void mouse_and_keys_data();
    void mouse_and_keys();
    void number_text_data();
    void number_text();
    void apply_offline_sends_nothing();
    void apply_twice_sends_twice();
    void dialog_rows_data();
    void dialog_rows();
    void dialog_fixed_settings_and_frame();
    void dialog_apply_twice_at_fake_controller();
    void dialog_apply_then_revert_ok();
    void dialog_tab_order_and_default();
    void undo_after_drag();
    void undo_compare_cases();
    void undo_bounded();
    void snapshot_list_with_other_fields();
    void undo_restores_address_record_not_label();
    void undo_deletion();
    void undo_actions_on_show_and_hide();
    void dialog_in_three_languages_data();
    void dialog_in_three_languages();
    void address_drops_data();
    void address_drops();
    void address_drag_enter_move_leave();
};

// Builds up in dependency order: stored settings cleared, block types, window, and last the
// watcher for message boxes.
void Tst_Block_Edit::init()
{
    // Settings outlive the process. Without clearing them, an earlier run could change what the
    // window starts with.
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).clear();
    m_types.reset(new lt::Test_Blocks);
    m_w.reset(new Logic_Test_Window);
    m_w->resize(1100, 700);
    m_boxes.reset(new ot::Box_Watcher);
    // The raster is off by default with a move step of 8, so positions are exact pixels unless a
    // test switches it on.
    g_settings->m_raster_on_logic = 0;
    g_settings->m_raster_move___ = 8;
}

void Tst_Block_Edit::cleanup()
{
    // The reverse of init(): the window and its blocks are gone before the block types are
    // released.
    m_boxes.reset();
    m_w.reset();
    m_types.reset();
}

void Tst_Block_Edit::open_page()
{
    ZT_LOGIC_Page p = lt::page("Licht", 0);
    p.m_list_control.append(lt::block(50, 16, 16, p.m_str_guid, "A"));
    p.m_list_control.append(lt::block(50, 300, 16, p.m_str_guid, "B"));
    p.m_list_control.append(lt::block(50, 16, 300, p.m_str_guid, "C"));
    ZT_LOGIC_Control t = lt::block(100, 300, 300, p.m_str_guid, "T");
    ZT_LOGIC_Control::_param prm;
    // The timer's parameter 0 starts as "12.5". The dialog and apply tests replace or read this
    // value.
    prm.m_str_value = "12.5";
    t.m_list_param.append(prm);
    p.m_list_control.append(t);
    for (ZT_LOGIC_Control &b : p.m_list_control)
        b.serialize();
    g_project_store->m_logic_pages.append(p);
    // Builds the canvas and its blocks from the project's pages, so the page must be in the store
    // before this call.
    m_w->form->sync_pages(false);
    m_w->show();
    // Grabs, key events and the visibility checks in the tests need a window that is really on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    QCOMPARE(canvas()->blocks().size(), 4);
}

// Connects the client to the fake controller and waits for the login to finish. False means no
// listening port, no connection or no login within five seconds.
bool Tst_Block_Edit::login(tt::Fake_Controller &fake)
{
    if (!fake.listen())
        return false;
    // The answer is registered before connecting; otherwise the login request could arrive with
    // nothing to reply to it.
    fake.on_message(zt_msg::k_login_workbench, zt_msg::k_login_ok);
    // Cleared by hand, so that the wait below ends only on the login made here and not on a flag
    // set earlier.
    m_w->logged_in = false;
    ZT_Routes::_route route;
    route.m_str_name = "Test";
    route.m_str_ip = fake.host_port();
    if (!g_network_client->connect_to_target(&route))
        return false;
    return QTest::qWaitFor([&] { return m_w->logged_in; }, 5000);
}

void Tst_Block_Edit::mouse_and_keys_data()
{
    // Blocks A (16, 16), B (300, 16), C (16, 300), T (300, 300). A script is
    // a list of steps: "at X x,y" places X, "press X [ctrl|shift]" presses
    // the left button on X's body, "move X dx,dy" and "release X dx,dy" go
    // relative to that press, "key X Left [n]" types a key on X (n times).
    QTest::addColumn<bool>("raster");
    // The play and raster columns apply to the whole script. The modified flag and the history are
    // compared separately, because a step can change one without the other.
    QTest::addColumn<bool>("play");
    QTest::addColumn<QString>("selected_before");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("positions");
    QTest::addColumn<QString>("selected_after");
    QTest::addColumn<QString>("history"); // m_x of every snapshot, oldest first
    QTest::addColumn<bool>("modified");
    QTest::newRow("press on unselected: only it") << false << false << "AC" << "press B; release B 0,0"
                                                  << "B=300,16" << "B" << "300" << false;
    // Pressing takes a snapshot of every selected block in block order: A at 16, B at 300, C at
    // 16. The page is not modified, since nothing has moved.
    QTest::newRow("ctrl keeps the selection") << false << false << "AC" << "press B ctrl; release B 0,0"
                                              << "B=300,16" << "ABC" << "16,300,16" << false;
    QTest::newRow("shift keeps the selection") << false << false << "AC" << "press B shift; release B 0,0"
                                               << "B=300,16" << "ABC" << "16,300,16" << false;
    // A plain press on a block that is already selected keeps the group; without this rule a group
    // could not be dragged without a modifier key.
    QTest::newRow("press on selected keeps") << false << false << "ABC" << "press B; release B 0,0" << "B=300,16"
                                             << "ABC" << "16,300,16" << false;
    // The press records the three blocks at their old places and the release records them at the
    // new ones, six snapshots in all. The release is sent at the same local offset to a block that
    // has already moved, and it must not shift it again: A ends at 16 + 30 = 46, not 76.
    QTest::newRow("group of three dragged") << false << false << "ABC" << "press B; move B 30,20; release B 30,20"
                                            << "A=46,36 B=330,36 C=46,320" << "ABC" << "16,300,16,46,330,46" << true;
    // The drag threshold is on the sum of both distances: 3 + 2 = 5 is still a click, 3 + 3 = 6 in
    // the next row is a drag. This keeps a slightly shaky click from moving a block.
    QTest::newRow("3 right 2 down: no drag") << false << false << "" << "press A; move A 3,2; release A 3,2"
                                             << "A=16,16" << "A" << "16" << false;
    QTest::newRow("3 right 3 down: drag") << false << false << "" << "press A; move A 3,3; release A 3,3"
                                          << "A=19,19" << "A" << "16,19" << true;
    // The sum 5 + 1 = 6 starts a drag, but 16 + 5 = 21 snaps back to 16. The release state then
    // equals the press state and is not recorded, while the page still counts as modified.
    QTest::newRow("raster 8, by 5: stays") << true << false << "" << "press A; move A 5,1; release A 5,1"
                                           << "A=16,16" << "A" << "16" << true;
    // 16 + 9 = 25 snaps down to 24, the next step.
    QTest::newRow("raster 8, by 9: next step") << true << false << "" << "press A; move A 9,0; release A 9,0"
                                               << "A=24,16" << "A" << "16,24" << true;
    // Blocks are clamped one by one: A stops at 0 while B moves the full 40 to 260, so the
    // distance between them shrinks from 284 to 260.
    QTest::newRow("left past 0: clamped") << false << false << "B" << "press A ctrl; move A -40,0; release A -40,0"
                                          << "A=0,16 B=260,16" << "AB" << "16,300,0,260" << true;
    // Play refuses the movement only. The press still selects the block and records its snapshot.
    QTest::newRow("play refuses the drag") << false << true << "" << "press A; move A 30,30; release A 30,30"
                                           << "A=16,16" << "A" << "16" << false;
    // The second press meets the same state as the first and adds no snapshot, so the history has
    // one entry for 16 and one for 26.
    QTest::newRow("press, release, press, drag") << false << false << ""
                                                 << "press A; release A 0,0; press A; move A 10,0; release A 10,0"
                                                 << "A=26,16" << "A" << "16,26" << true;
    // Keyboard moves record no undo snapshot.
    QTest::newRow("key left at 3") << false << false << "A" << "at A 3,16; key A Left" << "A=2,16" << "A" << ""
                                   << true;
    // With the raster on, an arrow key moves by the step of 8. From 3 that would lead below zero,
    // so the block stops at 0.
    QTest::newRow("key left at 3, raster 8") << true << false << "A" << "at A 3,16; key A Left" << "A=0,16" << "A"
                                             << "" << true;
    QTest::newRow("key right, raster 8") << true << false << "A" << "key A Right" << "A=24,16" << "A" << "" << true;
    // At the edge the block cannot move, but the key still marks the page as modified.
    QTest::newRow("key up at 0") << false << false << "A" << "at A 16,0; key A Up" << "A=16,0" << "A" << "" << true;
    // Without raster a key moves by one pixel. It is sent to A alone and moves B as well, because
    // the whole selection follows.
    QTest::newRow("key down, group") << false << false << "AB" << "key A Down" << "A=16,17 B=300,17" << "AB" << ""
                                     << true;
    // A drag, then 120 arrow keys: the drag's states stay in the history.
    QTest::newRow("drag, then 120 keys") << false << false << ""
                                         << "press A; move A 30,0; release A 30,0; key A Right 120"
                                         << "A=166,16" << "A" << "16,46" << true;
    QTest::newRow("other key") << false << false << "A" << "key A A" << "A=16,16" << "A" << "" << false;
    // The keys act on the selection and not on the widget that receives them, so without a
    // selection nothing moves.
    QTest::newRow("key without selection") << false << false << "" << "key A Left" << "A=16,16" << "" << "" << false;
    QTest::newRow("play refuses keys") << false << true << "A" << "key A Right" << "A=16,16" << "A" << "" << false;
}

// Runs the script step by step against the live blocks, then compares positions, selection,
// history and the modified flag with the row.
void Tst_Block_Edit::mouse_and_keys()
{
    QFETCH(bool, raster);
    QFETCH(bool, play);
    QFETCH(QString, selected_before);
    QFETCH(QString, script);
    QFETCH(QString, positions);
    QFETCH(QString, selected_after);
    QFETCH(QString, history);
    QFETCH(bool, modified);
    open_page();
    g_settings->m_raster_on_logic = raster ? 1 : 0;
    m_w->set_play(play);
    const QString names = QStringLiteral("ABCT");
    // The position of a letter in "ABCT" is the block's index.
    for (QChar n : selected_before)
        block(names.indexOf(n))->set_selected(true);
    // Cleared after the setup, so that the flag at the end reflects the script alone.
    canvas()->set_modified(false);
    const auto xy = [](const QString &t) {
        const QStringList f = t.split(QLatin1Char(','));
        return QPoint(f[0].toInt(), f[1].toInt());
    };
    // Kept across steps, because a move and a release are given relative to the last press. The
    // point is local to the pressed block.
    QPoint press_at;
    CZT_Logic_Control *pressed = nullptr;
    for (const QString &step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList f = step.trimmed().split(QLatin1Char(' '));
        CZT_Logic_Control *b = block(names.indexOf(f[1]));
        // A letter outside "ABCT" has index -1 and gives null, so a mistyped script stops here.
        QVERIFY(b);
        if (f[0] == QLatin1String("at")) {
            // Only places the block and keeps its size. This is setup within the script, so it
            // must leave no entry in the history.
            b->set_block_geometry(xy(f[2]).x(), xy(f[2]).y(), b->width(), b->height());
        } else if (f[0] == QLatin1String("press")) {
            Qt::KeyboardModifiers mods = Qt::NoModifier;
            if (f.value(2) == QLatin1String("ctrl"))
                mods = Qt::ControlModifier;
            if (f.value(2) == QLatin1String("shift"))
                mods = Qt::ShiftModifier;
            press_at = body(b);
            pressed = b;
            edit_mouse(b, QEvent::MouseButtonPress, press_at, Qt::LeftButton, mods);
            QVERIFY(b->is_pressed());
            // A press also hands the block to the pin dock, which then shows its pins.
            QCOMPARE(m_w->pin_dock.last(), b);
        } else if (f[0] == QLatin1String("move")) {
            edit_mouse(b, QEvent::MouseMove, press_at + xy(f[2]), Qt::NoButton, Qt::NoModifier);
        } else if (f[0] == QLatin1String("release")) {
            edit_mouse(b, QEvent::MouseButtonRelease, press_at + xy(f[2]), Qt::LeftButton, Qt::NoModifier);
            QVERIFY(!b->is_pressed());
        } else if (f[0] == QLatin1String("key")) {
            const QMap<QString, Qt::Key> keys = {{"Left", Qt::Key_Left}, {"Right", Qt::Key_Right},
                                                 {"Up", Qt::Key_Up},     {"Down", Qt::Key_Down},
                                                 {"A", Qt::Key_A}};
            // The count is optional and defaults to 1: "key A Left" types one key, "key A Right
            // 120" types 120.
            for (int i = 0, n = f.value(3, QStringLiteral("1")).toInt(); i < n; ++i)
                QTest::keyClick(b, keys.value(f[2]));
        } else {
            // An unknown step fails the row, so a typing error cannot turn a step into a silent
            // gap.
            QFAIL(qPrintable(step));
        }
    }
    (void)pressed;
    for (const QString &p : positions.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        CZT_Logic_Control *b = block(names.indexOf(p[0]));
        // "B=300,16" has the letter at 0 and the coordinates from position 2 on, after the equals
        // sign.
        const QPoint want = xy(p.mid(2));
        // Record and widget are compared separately: the record is what gets stored, the widget is
        // what the user sees, and a move has to keep both in step.
        QCOMPARE(QPoint(b->record().m_x, b->record().m_y), want);
        QCOMPARE(b->pos(), want);
    }
    QString sel;
    for (CZT_Logic_Control *b : canvas()->selected_blocks())
        sel += QString::fromUtf8(b->record().m_str_name);
    QCOMPARE(sel, selected_after);
    QStringList xs;
    // Only m_x is listed, which is enough to tell the states apart in these rows and shows their
    // order and number at once.
    for (const auto &snap : canvas()->undo_history().snapshots())
        xs << QString::number(snap.m_control.m_x);
    QCOMPARE(xs.join(QLatin1Char(',')), history);
    // The undo action has to be enabled exactly when the history holds something.
    QCOMPARE(m_w->act_undo.isEnabled(), !history.isEmpty());
    QCOMPARE(canvas()->is_modified(), modified);
    // A move is the page's change: stored and uploaded with it.
    if (modified)
        QVERIFY(m_w->form->is_modified());
}

// The text is the shortest one that reads back as the same double. A million fits into one digit
// with an exponent, 1e+06, while 1234567 needs its seven digits, and a third takes sixteen.
void Tst_Block_Edit::number_text_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("12.5") << 12.5 << "12.5";
    QTest::newRow("1.5") << 1.5 << "1.5";
    QTest::newRow("1000000") << 1000000.0 << "1e+06";
    QTest::newRow("1234567") << 1234567.0 << "1234567";
    QTest::newRow("0.1") << 0.1 << "0.1";
    QTest::newRow("-4294967295") << -4294967295.0 << "-4294967295";
    QTest::newRow("1/3") << 1.0 / 3.0 << "0.3333333333333333";
}

void Tst_Block_Edit::number_text()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    // German writes a decimal comma. The number text goes into the record and must keep the point
    // whatever the default locale is.
    QLocale::setDefault(QLocale(QLocale::German));
    const QString got = zt_logic_number_text(value);
    // Set back before the comparisons, since a failing QCOMPARE leaves the function at once and
    // would let the German locale reach the next tests.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(got, text);
    // The round trip matters as much as the form: a text that rounds would change the parameter
    // when it is read back.
    QCOMPARE(got.toDouble(), value);
}

// Applying without a connection must still mark the page as modified and record a snapshot, so
// that the change is not lost for storing and undo.
void Tst_Block_Edit::apply_offline_sends_nothing()
{
    open_page();
    canvas()->set_modified(false);
    CZT_Logic_Control *b = block(3);
    b->set_param_value(0, QStringLiteral("60"));
    b->apply_changes();
    QVERIFY(canvas()->is_modified());
    QCOMPARE(canvas()->undo_history().snapshots().size(), 1);
    // The snapshot holds the value after the change, 60, not the 12.5 from before.
    QCOMPARE(canvas()->undo_history().snapshots()[0].m_control.m_list_param[0].m_str_value, QByteArray("60"));
    QVERIFY(!m_w->connected());
    QCOMPARE(m_w->sent_texts(523).size(), 1); // offered to the host, which cannot send
}

void Tst_Block_Edit::apply_twice_sends_twice()
{
    open_page();
    tt::Fake_Controller fake;
    QVERIFY(login(fake));
    // Drops what the login sent, so that the counts below start at 0.
    fake.clear_received();
    CZT_Logic_Control *b = block(3);
    b->set_param_value(0, QStringLiteral("60"));
    b->apply_changes();
    // Nothing has changed since the first call. An apply is sent regardless, so the user can
    // repeat it when the controller may have missed the first.
    b->apply_changes();
    QVERIFY(fake.wait_for_message(523));
    QTRY_COMPARE(fake.received(523).size(), 2);
    // The payload is the record's text followed by one NUL byte. The comparison takes that byte
    // off first, because serialize() does not include it.
    const QByteArray text = fake.received(523)[0].payload;
    QVERIFY(text.endsWith('\0'));
    QCOMPARE(text.left(text.size() - 1), b->record().serialize());
    // The client is global while the fake controller is a local, so the connection is closed
    // before the controller goes out of scope.
    g_network_client->close_connection();
}

// The kind selects the editor: 0 a check box, 1 a number, 2 a choice of three items, 3 a text, 4
// two number rows on the same parameter. The last column is the value after loading what was
// written and applying once more.
void Tst_Block_Edit::dialog_rows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("set"); // empty: row left untouched
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("again"); // a second Apply after loading what was written
    // Every row is written as it shows, touched or not.
    QTest::newRow("number 12.5 untouched") << 1 << "12.5" << "" << "12.5" << "12.5";
    QTest::newRow("number set 1000000") << 1 << "0" << "1000000" << "1e+06" << "1e+06";
    QTest::newRow("number set 1234567") << 1 << "0" << "1234567" << "1234567" << "1234567";
    // The box keeps two decimals, so merely applying shortens the stored 1.23456789 to 1.23.
    QTest::newRow("number finer than box, untouched") << 1 << "1.23456789" << "" << "1.23" << "1.23";
    QTest::newRow("no number, untouched") << 1 << "abc" << "" << "0" << "0";
    QTest::newRow("nan, untouched") << 1 << "nan" << "" << "0" << "0";
    QTest::newRow("inf, untouched") << 1 << "inf" << "" << "0" << "0";
    // Numbers beyond the box's range end at its upper limit of 4294967295. Texts that are no
    // finite number, as in the rows before, become 0.
    QTest::newRow("1e308, untouched") << 1 << "1e308" << "" << "4294967295" << "4294967295";
    QTest::newRow("4294967296, untouched") << 1 << "4294967296" << "" << "4294967295" << "4294967295";
    // Index 7 does not exist among three items, so no item is selected and -1 is written. Loading
    // -1 shows the first item, and the second Apply therefore writes 0.
    QTest::newRow("choice 7 of 3, untouched") << 2 << "7" << "" << "-1" << "0";
    QTest::newRow("choice empty, untouched") << 2 << "" << "" << "0" << "0";
    QTest::newRow("choice abc, untouched") << 2 << "abc" << "" << "0" << "0";
    QTest::newRow("choice -1, untouched") << 2 << "-1" << "" << "0" << "0";
    QTest::newRow("choice set 2") << 2 << "7" << "2" << "2" << "2";
    // Only 1 counts as set. Another number such as 2 leaves the box unchecked and is written as 0.
    QTest::newRow("flag 2, untouched") << 0 << "2" << "" << "0" << "0";
    QTest::newRow("flag nan, untouched") << 0 << "nan" << "" << "0" << "0";
    QTest::newRow("flag 1, untouched") << 0 << "1" << "" << "1" << "1";
    QTest::newRow("flag 0 checked") << 0 << "0" << "1" << "1" << "1";
    QTest::newRow("flag 1 cleared") << 0 << "1" << "0" << "0" << "0";
    QTest::newRow("text set") << 3 << "alt" << "neu" << "neu" << "neu";
    // Two rows on one parameter: the later one's value wins.
    QTest::newRow("two rows, first changed") << 4 << "1" << "5" << "1" << "1";
}

void Tst_Block_Edit::dialog_rows()
{
    QFETCH(int, kind);
    QFETCH(QString, stored);
    QFETCH(QString, set);
    QFETCH(QString, written);
    QFETCH(QString, again);
    open_page();
    CZT_Logic_Control *b = block(3);
    // The value must be in the record before load_rows() reads it into the editors.
    b->set_param_value(0, stored);
    CZT_Dlg_Logic_Control_Properties dlg(b);
    QWidget *w = nullptr;
    switch (kind) {
    case 0:
        w = dlg.add_check_box(0);
        break;
    case 1:
        w = dlg.add_double_spin_box(0);
        break;
    case 2: {
        QComboBox *c = dlg.add_combo_box(0);
        c->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        w = c;
        break;
    }
    case 3:
        w = dlg.add_line_edit(0);
        break;
    default:
        w = dlg.add_double_spin_box(0);
        // The second box gets no change, so it keeps the loaded value and writes it back after the
        // first.
        dlg.add_double_spin_box(0);
    }
    // Fills the rows that exist at this moment, so it comes after the last add call.
    dlg.load_rows();
    // An empty text means the row stays as loaded, which tests what Apply does to a value nobody
    // touched.
    if (!set.isEmpty()) {
        if (auto *c = qobject_cast<QCheckBox *>(w))
            c->setChecked(set == QLatin1String("1"));
        else if (auto *d = qobject_cast<QDoubleSpinBox *>(w))
            d->setValue(set.toDouble());
        else if (auto *c = qobject_cast<QComboBox *>(w))
            c->setCurrentIndex(set.toInt());
        else if (auto *l = qobject_cast<QLineEdit *>(w))
            l->setText(set);
    }
    // The button is found by its object name, so renaming it in the form breaks this lookup.
    // click() runs the handler before it returns.
    dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_Apply"))->click();
    QCOMPARE(b->param_value(0), written);
    QVERIFY(canvas()->is_modified());
    // What was stored loads as it reads: a second Apply stores what shows
    // (a choice past the items, stored as -1, then shows the first item).
    dlg.load_rows();
    dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_Apply"))->click();
    QCOMPARE(b->param_value(0), again);
}

// Checks the frame's height against the number of rows, and that Cancel writes nothing while OK
// writes the fixed settings.
void Tst_Block_Edit::dialog_fixed_settings_and_frame()
{
    open_page();
    CZT_Logic_Control *b = block(3);
    // Makes sure that parameters 0 to 11 exist, since the rows below refer to them by index.
    // record() gives a reference, so the entries land in the block itself.
    while (b->record().m_list_param.size() < 12)
        b->record().m_list_param.append(ZT_LOGIC_Control::_param());
    for (int i = 1; i < 12; ++i)
        b->record().m_list_param[i].m_str_name = "Parameter " + QByteArray::number(i);
    b->record().m_list_param[2].m_str_value = "1";
    // Two fixed settings with values other than zero. They are not touched in the dialog and must
    // come out of OK unchanged.
    b->record().m_zykl_senden = 30;
    b->record().m_vke_typ = 1;
    CZT_Dlg_Logic_Control_Properties dlg(b);
    // The rows are not added in the order of the parameters: 1, 0, 2, 3 and then 4 to 11, which
    // makes twelve.
    dlg.add_check_box(1);
    QDoubleSpinBox *num = dlg.add_double_spin_box(0);
    num->setDecimals(1);
    QComboBox *choice = dlg.add_combo_box(2);
    choice->addItems({QStringLiteral("Sekunden"), QStringLiteral("Minuten"), QStringLiteral("Stunden")});
    dlg.add_line_edit(3);
    for (int i = 4; i < 12; ++i)
        dlg.add_line_edit(i);
    dlg.load_rows();
    // The frame asks for exactly as many row heights as there are rows, so they are not squeezed
    // together when the dialog is small.
    QCOMPARE(dlg.param_frame()->minimumHeight(), 12 * CZT_Dlg_Logic_Control_Properties::row_height());
    QVERIFY(CZT_Dlg_Logic_Control_Properties::row_height() >= 20);
    QCOMPARE(dlg.findChild<QLineEdit *>(QStringLiteral("m_lineEdit_id"))->text(),
             QString::fromUtf8(b->record().m_str_guid));
    auto *name = dlg.findChild<QPlainTextEdit *>(QStringLiteral("m_Edit_name"));
    QCOMPARE(name->toPlainText(), QStringLiteral("T"));
    dlg.resize(466, 479);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.grab().save(tarno_test::shot_path(QStringLiteral("block_edit"), QStringLiteral("dialog.png")));
    // The fixed settings stand at 140 pixels, the form's minimum (its
    // maximum of 120 lies below it).
    QCOMPARE(dlg.findChild<QFrame *>(QStringLiteral("m_frame_param_stand"))->height(), 140);
    // An empty name and a cleared box are changes that would show in the record if Cancel wrote
    // anything.
    name->setPlainText(QString());
    dlg.findChild<QCheckBox *>(QStringLiteral("m_checkBox_aktiv"))->setChecked(false);
    dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_Cancel"))->click();
    QCOMPARE(dlg.result(), 0);
    QCOMPARE(b->record().m_str_name, QByteArray("T")); // cancel writes nothing
    // The dialog object still exists after Cancel and its editors keep their contents, so pressing
    // OK now writes the very changes that Cancel left out.
    dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_Ok"))->click();
    QCOMPARE(dlg.result(), 1);
    QCOMPARE(b->record().m_str_name, QByteArray());
    QCOMPARE(b->record().m_activ, 0);
    // Both values pass through their editors on the way back, which shows that loading and writing
    // them agree.
    QCOMPARE(b->record().m_zykl_senden, 30);
    QCOMPARE(b->record().m_vke_typ, 1);
    // Two rows, one captioned on two lines: two row heights, the form's
    // 100 pixels replaced.
    b->record().m_list_param[1].m_str_name = "Spalten\n(Trennzeichen)";
    // A new dialog, because the rows belong to the dialog they were added to.
    CZT_Dlg_Logic_Control_Properties two(b);
    two.add_check_box(2);
    two.add_line_edit(1);
    two.load_rows();
    QCOMPARE(two.param_frame()->minimumHeight(), 2 * CZT_Dlg_Logic_Control_Properties::row_height());
}

// The same double sending as in apply_twice_sends_twice(), this time through the dialog's button,
// followed by an Apply without a connection.
void Tst_Block_Edit::dialog_apply_twice_at_fake_controller()
{
    open_page();
    tt::Fake_Controller fake;
    QVERIFY(login(fake));
    fake.clear_received();
    CZT_Logic_Control *b = block(3);
    CZT_Dlg_Logic_Control_Properties dlg(b);
    QDoubleSpinBox *num = dlg.add_double_spin_box(0);
    dlg.load_rows();
    num->setValue(60);
    auto *apply = dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_Apply"));
    apply->click();
    apply->click();
    // Delivery runs through the event loop, so the count is polled and not read once.
    QTRY_COMPARE(fake.received(523).size(), 2);
    const QByteArray text = fake.received(523)[1].payload;
    QCOMPARE(text, b->record().serialize() + '\0');
    QVERIFY(text.contains("60"));
    g_network_client->close_connection();
    // Waits until the client has really gone offline; an Apply before that could still be sent and
    // spoil the next check.
    QTRY_VERIFY(!g_network_client->is_connected());
    // Offline: nothing reaches the controller.
    fake.clear_received();
    apply->click();
    // That nothing arrives can only be shown by waiting. 100 ms gives a wrongly sent message time
    // to come in.
    QTest::qWait(100);
    QCOMPARE(fake.received(523).size(), 0);
}

// The value goes from 1 to 5 and back to 1. OK has to write and send it even though it equals what
// the dialog showed on opening, because the controller has received 5 in between.
void Tst_Block_Edit::dialog_apply_then_revert_ok()
{
    open_page();
    tt::Fake_Controller fake;
    QVERIFY(login(fake));
    fake.clear_received();
    CZT_Logic_Control *b = block(3);
    b->set_param_value(0, QStringLiteral("1"));
    CZT_Dlg_Logic_Control_Properties dlg(b);
    QDoubleSpinBox *num = dlg.add_double_spin_box(0);
    dlg.load_rows();
    num->setValue(5);
    dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_Apply"))->click();
    QCOMPARE(b->param_value(0), QStringLiteral("5"));
    num->setValue(1);
    dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_Ok"))->click();
    QCOMPARE(dlg.result(), 1);
    QCOMPARE(b->param_value(0), QStringLiteral("1"));
    QTRY_COMPARE(fake.received(523).size(), 2);
    // The polled comparison passes as soon as two messages are there. The extra wait and the
    // second count rule out a third from the same OK.
    QTest::qWait(100);
    QCOMPARE(fake.received(523).size(), 2);
    // The last message must carry the final state, so controller and record agree when the dialog
    // is closed.
    QCOMPARE(fake.received(523)[1].payload, b->record().serialize() + '\0');
    g_network_client->close_connection();
}

void Tst_Block_Edit::undo_after_drag()
{
    open_page();
    CZT_Logic_Control *b = block(0);
    // A reference to the live list, so the sizes read later follow the presses and undos without
    // fetching it again.
    const auto &h = canvas()->undo_history().snapshots();
    edit_mouse(b, QEvent::MouseButtonPress, body(b), Qt::LeftButton, Qt::NoModifier);
    edit_mouse(b, QEvent::MouseMove, body(b) + QPoint(10, 0), Qt::NoButton, Qt::NoModifier);
    edit_mouse(b, QEvent::MouseButtonRelease, body(b) + QPoint(10, 0), Qt::LeftButton, Qt::NoModifier);
    // One snapshot from the press at 16 and one from the release at 26.
    QCOMPARE(h.size(), 2);
    // The state after the drag changes nothing: one undo takes the drag back.
    canvas()->slot_undo();
    QCOMPARE(b->record().m_x, 16);
    QCOMPARE(b->pos().x(), 16);
    // The single undo used up both snapshots: the newest equalled the present state and was passed
    // over, and the one before it was restored.
    QVERIFY(!m_w->act_undo.isEnabled());
    // Play blocks undo.
    edit_mouse(b, QEvent::MouseButtonPress, body(b), Qt::LeftButton, Qt::NoModifier);
    // The press just before has recorded one snapshot. Undo during play must leave it in place, so
    // it is still available once play ends.
    m_w->set_play(true);
    canvas()->slot_undo();
    QCOMPARE(h.size(), 1);
}

// Pushes records straight into the history to fix which differences count. Action 2 is a change,
// action 3 a deletion.
void Tst_Block_Edit::undo_compare_cases()
{
    open_page();
    CZT_Logic_Control_Undo &u = canvas()->undo_history();
    ZT_LOGIC_Control a = block(0)->record();
    ZT_LOGIC_Control moved = a;
    moved.m_x += 8;
    // The first state of a block is recorded in any case, as there is nothing to compare it with.
    u.push(2, a);
    u.push(2, moved);
    u.push(2, a); // equal to the oldest: not recorded
    QCOMPARE(u.snapshots().size(), 2);
    // A comment alone is not compared.
    ZT_LOGIC_Control with_pin = block(3)->record();
    // Another block's record, so it has no earlier state of its own and is added although A
    // already has two.
    u.push(2, with_pin);
    ZT_LOGIC_Control comment = with_pin;
    comment.m_str_name = "anders";
    u.push(2, comment);
    QCOMPARE(u.snapshots().size(), 3);
    // Nor a pin's comment: the pins count by their group addresses.
    ZT_LOGIC_Control pin_comment = with_pin;
    pin_comment.m_list_io_input[0].io.m_str_comment = "neu";
    u.push(2, pin_comment);
    QCOMPARE(u.snapshots().size(), 3);
    // The comment is the same as in the push before; only the address differs now, and that is
    // enough to be recorded.
    pin_comment.m_list_io_input[0].io = ZT_Addr_Db(1, 0, 2, "neu", 1);
    u.push(2, pin_comment);
    QCOMPARE(u.snapshots().size(), 4);
    ZT_LOGIC_Control param = with_pin;
    param.m_list_param[0].m_str_value = "13";
    // The inputs equal those of the first state again, so it is the parameter value 13 that makes
    // the difference.
    u.push(2, param);
    QCOMPARE(u.snapshots().size(), 5);
    // A deletion is always recorded.
    u.push(3, a);
    // Twice the same record, and both are kept: five plus two makes seven.
    u.push(3, a);
    QCOMPARE(u.snapshots().size(), 7);
}

// The history holds at most 100 snapshots and drops the oldest first.
void Tst_Block_Edit::undo_bounded()
{
    open_page();
    CZT_Logic_Control_Undo &u = canvas()->undo_history();
    ZT_LOGIC_Control r = block(0)->record();
    for (int i = 0; i < 101; ++i) {
        r.m_x = i;
        // Pushed as deletions, since those are recorded without a comparison. The 101 entries run
        // from 0 to 100, so exactly the one with 0 falls out.
        u.push(3, r);
    }
    QCOMPARE(u.snapshots().size(), 100);
    QCOMPARE(u.snapshots().first().m_control.m_x, 1);
    QCOMPARE(u.snapshots().last().m_control.m_x, 100);
}

namespace {
// A record of another page kind: only its own fields differ and restore.
struct Edit_Toy_Record {
    // The history tells records apart by this GUID; the other two fields mean nothing to it and
    // are handled through Edit_Toy_Fields.
    QByteArray m_str_guid;
    int m_x = 0;
    QByteArray m_str_name;
};
// Tells the history which fields matter: differ() decides whether a state is worth recording,
// restore() what an undo copies back. Leaving m_str_name out of both makes it visible that the
// template touches no field by itself.
struct Edit_Toy_Fields {
    static bool differ(const Edit_Toy_Record &a, const Edit_Toy_Record &b) { return a.m_x != b.m_x; }
    static void restore(Edit_Toy_Record &to, const Edit_Toy_Record &from) { to.m_x = from.m_x; }
};
} // namespace

// Shows that the history template works without any logic block: comparison, limit, order and
// restoring depend only on the two template arguments.
void Tst_Block_Edit::snapshot_list_with_other_fields()
{
    ZT_Snapshot_History<Edit_Toy_Record, Edit_Toy_Fields> h;
    Edit_Toy_Record r{"{a}", 1, "eins"};
    QVERIFY(h.add(2, r));
    r.m_str_name = "zwei";
    QVERIFY(!h.add(2, r)); // a field it does not compare
    r.m_x = 2;
    QVERIFY(h.add(2, r));
    r.m_x = 1;
    QVERIFY(!h.add(2, r)); // equal to the oldest of that GUID
    // With the two states of {a} this makes 122 entries against a limit of 100, so 22 fall out:
    // both of {a} and numbers 0 to 19 of {b}. The oldest left is 20.
    for (int i = 0; i < 120; ++i)
        h.add(3, Edit_Toy_Record{"{b}", i, ""});
    QCOMPARE(h.snapshots().size(), 100);
    QCOMPARE(h.snapshots().first().m_control.m_x, 20);
    // Takes the entry out of the list and hands it over, which leaves 99.
    auto s = h.take_newest();
    QCOMPARE(s.m_action, 3);
    Edit_Toy_Record now{"{b}", 5, "bleibt"};
    // Copies m_x alone from the snapshot, 119 over 5. The name is not among the restored fields
    // and keeps its present text.
    h.restore(now, s.m_control);
    QCOMPARE(now.m_x, 119);
    QCOMPARE(now.m_str_name, QByteArray("bleibt"));
    QCOMPARE(h.snapshots().size(), 99);
}

void Tst_Block_Edit::undo_restores_address_record_not_label()
{
    open_page();
    CZT_Logic_Control *b = block(0);
    // Changes the record directly and pushes it by hand, so the snapshot holds exactly this
    // address and label.
    b->record().m_list_io_input[0].io = ZT_Addr_Db(1, 0, 1, "Licht Flur", 1);
    b->record().m_list_io_input[0].m_str_label_short = "E1";
    canvas()->undo_history().push(2, b->record());
    // Replaces the whole pin, then gives it a new label. Undo must bring back the address with its
    // comment but leave the label, which belongs to the declaration and not to the link.
    b->record().m_list_io_input[0] = edit_pin(2, 1, 3, "Heizung");
    b->record().m_list_io_input[0].m_str_label_short = "X";
    canvas()->slot_undo();
    const ZT_LOGIC_Control::_io &pin = b->record().m_list_io_input[0];
    QCOMPARE(pin.io.address(), ZT_Addr(1, 0, 1));
    QCOMPARE(pin.io.m_str_comment, QByteArray("Licht Flur"));
    QCOMPARE(pin.m_str_label_short, QByteArray("X"));
    // Undo selects the block it has changed, so the user sees where something happened.
    QVERIFY(b->is_selected());
}

void Tst_Block_Edit::undo_deletion()
{
    open_page();
    // A copy, not a reference. The original stays on the page here, so undoing the pushed deletion
    // makes a fifth block with the same GUID.
    ZT_LOGIC_Control gone = block(2)->record();
    canvas()->undo_history().push(3, gone);
    canvas()->slot_undo();
    QCOMPARE(canvas()->blocks().size(), 5);
    CZT_Logic_Control *back = canvas()->blocks().last();
    QCOMPARE(back->record().m_str_guid, gone.m_str_guid);
    QVERIFY(back->is_selected());
    QVERIFY(back->isVisible());
    // A deletion is undone with one snapshot, which is used up by it.
    QVERIFY(canvas()->undo_history().snapshots().isEmpty());
}

// The undo and redo actions belong to the window and are shared by its pages, so a page has to
// turn them off on hiding and set them from its own history on showing.
void Tst_Block_Edit::undo_actions_on_show_and_hide()
{
    open_page();
    canvas()->undo_history().push(3, block(0)->record());
    // Switched on by hand, so that the checks show it really being turned off, both on hiding and
    // after showing again.
    m_w->act_redo.setEnabled(true);
    canvas()->hide();
    QVERIFY(!m_w->act_undo.isEnabled());
    QVERIFY(!m_w->act_redo.isEnabled());
    canvas()->show();
    QVERIFY(m_w->act_undo.isEnabled());
    QVERIFY(!m_w->act_redo.isEnabled());
    // Hidden: undo does nothing.
    canvas()->hide();
    canvas()->slot_undo();
    // The hidden page keeps its snapshot for the time it is shown again.
    QCOMPARE(canvas()->undo_history().snapshots().size(), 1);
}

// Alt names the block after the text in parentheses and links the pin. Ctrl takes the whole name
// and links nothing, and it wins when both are held. Without a key the pin is linked and the name
// stays.
void Tst_Block_Edit::address_drops_data()
{
    QTest::addColumn<QString>("row");     // the dock's current row
    QTest::addColumn<QString>("at");      // "in1" input 1, "out0" output 0, "body"
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("play");
    QTest::addColumn<QString>("name");    // the block's name afterwards
    QTest::addColumn<QString>("linked");  // pin that now carries the address, or empty
    // Kept as plain int because the column is one; the test turns it back into keyboard modifiers.
    const int alt = int(Qt::AltModifier), ctrl = int(Qt::ControlModifier), none = int(Qt::NoModifier);
    QTest::newRow("alt on input: part name, linked") << "1/0/1" << "in1" << alt << false << "L1" << "in1";
    QTest::newRow("ctrl on input: whole name only") << "1/0/1" << "in1" << ctrl << false << "Licht (L1)" << "";
    QTest::newRow("alt and ctrl: whole name only") << "1/0/1" << "in1" << (alt | ctrl) << false << "Licht (L1)" << "";
    QTest::newRow("plain on input: linked") << "1/0/1" << "in1" << none << false << "A" << "in1";
    QTest::newRow("plain on output: linked") << "1/0/1" << "out0" << none << false << "A" << "out0";
    // "Licht ()" has nothing between its parentheses. An empty text must not wipe the block's
    // name, but the link is still made.
    QTest::newRow("alt, empty parentheses: name kept") << "1/0/2" << "in1" << alt << false << "A" << "in1";
    QTest::newRow("body: nothing linked") << "1/0/1" << "body" << none << false << "A" << "";
    // No pin lies under the point, so only the naming part of Alt takes effect.
    QTest::newRow("body with alt: named only") << "1/0/1" << "body" << alt << false << "L1" << "";
    QTest::newRow("middle group row") << "middle group" << "in1" << alt << false << "A" << "";
    QTest::newRow("address the project lacks") << "9/9/9" << "in1" << alt << false << "A" << "";
    QTest::newRow("play: refused with a box") << "1/0/1" << "in1" << alt << true << "A" << "";
}

void Tst_Block_Edit::address_drops()
{
    QFETCH(QString, row);
    QFETCH(QString, at);
    QFETCH(int, modifiers);
    QFETCH(bool, play);
    QFETCH(QString, name);
    QFETCH(QString, linked);
    // The addresses must be in the project before edit_dock_row() syncs the tree, or there would
    // be no row to select.
    g_project_store->m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1, 0, 1, "Licht (L1)", 1));
    g_project_store->m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1, 0, 2, "Licht ()", 9));
    open_page();
    QVERIFY(edit_dock_row(*m_w, row));
    m_w->set_play(play);
    CZT_Logic_Control *b = block(0);
    // Another block is selected beforehand, so the check further down can show that a drop leaves
    // only the target selected.
    block(1)->set_selected(true);
    canvas()->set_modified(false);
    // The whole record as text, to prove for the play row that not one field has changed.
    const QByteArray before = b->record().serialize();
    QPoint pos = body(b);
    if (at == QLatin1String("in1"))
        pos = b->input_rects()[1].center().toPoint();
    if (at == QLatin1String("out0"))
        pos = b->output_rects()[0].center().toPoint();
    QMimeData mime;
    mime.setText(QStringLiteral("7/7/7 ")); // not read: the dock's row counts
    // An event built by hand has no drag behind it and so no source widget. This stands in for the
    // tree and is cleared right after the drop.
    m_w->dock.source_for_test = &m_w->dock.tree;
    QDropEvent drop(QPointF(pos), Qt::MoveAction, &mime, Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
    // Starts out refused, so that an accepted event can only come from the block's own handler.
    drop.ignore();
    // event() is public in QObject but protected in QWidget. The call goes through the base type
    // and, being virtual, still reaches the block.
    static_cast<QObject *>(b)->event(&drop);
    m_w->dock.source_for_test = nullptr;
    QCOMPARE(QString::fromUtf8(b->record().m_str_name), name);
    QVERIFY(!b->is_drop_target());
    if (play) {
        // The box may come up after the drop has returned, so its text is polled.
        QTRY_COMPARE(m_boxes->texts, QStringList{QStringLiteral("Nur möglich wenn Play ausgeschaltet ist.")});
        QVERIFY(!drop.isAccepted());
        QVERIFY(!canvas()->is_modified());
        QCOMPARE(b->record().serialize(), before);
        return;
    }
    QVERIFY(m_boxes->texts.isEmpty());
    QVERIFY(drop.isAccepted());
    QVERIFY(canvas()->is_modified());
    QCOMPARE(canvas()->selected_blocks(), QList<CZT_Logic_Control *>{b});
    // The comparison counts as 0 or 1, which makes the last part of the address 1 or 2. Rows
    // without a valid address link no pin, so the entry is not used for them.
    const ZT_Addr_Db *entry = g_project_store->m_addr_tree.find_addr_db(1, 0, 1 + (row == QLatin1String("1/0/2")));
    // Goes through both sides, so a link that lands on the wrong pin is noticed as well as one
    // that is missing.
    for (int side = 0; side < 2; ++side) {
        const auto &pins = side == 0 ? b->record().m_list_io_input : b->record().m_list_io_output;
        for (int i = 0; i < pins.size(); ++i) {
            const QString pin = QStringLiteral("%1%2").arg(side == 0 ? "in" : "out").arg(i);
            if (pin == linked) {
                // A whole copy of the address's entry.
                QCOMPARE(pins[i].io.address(), entry->address());
                QCOMPARE(pins[i].io.m_str_comment, entry->m_str_comment);
                QCOMPARE(pins[i].io.m_data_typ, entry->m_data_typ);
                // The pin dock is told about the block again, so that it shows the new link.
                QCOMPARE(m_w->pin_dock.last(), b);
            } else {
                QVERIFY2(!pins[i].io.has_address(), qPrintable(pin));
            }
        }
    }
    // The tooltip must already name the address without the mouse having to leave the block first.
    if (!linked.isEmpty())
        QVERIFY(b->toolTip().contains(QStringLiteral("1/0/")));
}

void Tst_Block_Edit::address_drag_enter_move_leave()
{
    g_project_store->m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1, 0, 1, "Licht (L1)", 1));
    open_page();
    CZT_Logic_Control *b = block(0);
    QMimeData mime;
    struct Case {
        const char *row;
        bool from_tree;
        bool accepted;
    };
    // A drag is accepted only if it comes from the dock's tree and the current row is an address.
    // The second case fails on the row, the third on the source.
    const Case cases[] = {{"1/0/1", true, true}, {"middle group", true, false}, {"1/0/1", false, false}};
    for (const Case &c : cases) {
        QVERIFY(edit_dock_row(*m_w, QString::fromLatin1(c.row)));
        m_w->dock.source_for_test = c.from_tree ? &m_w->dock.tree : nullptr;
        QDragEnterEvent enter(body(b), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        static_cast<QObject *>(b)->event(&enter);
        QCOMPARE(enter.isAccepted(), c.accepted);
        QCOMPARE(b->is_drop_target(), c.accepted);
        // Leaving ends the drag, so the next case starts with a block that is no longer marked as
        // target.
        QDragLeaveEvent leave;
        static_cast<QObject *>(b)->event(&leave);
    }
    // Moving over input 1 selects the block and marks the pin; leaving undoes both.
    QVERIFY(edit_dock_row(*m_w, QStringLiteral("1/0/1")));
    m_w->dock.source_for_test = &m_w->dock.tree;
    QDragEnterEvent enter(body(b), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject *>(b)->event(&enter);
    const QPoint pin = b->input_rects()[1].center().toPoint();
    QDragMoveEvent move(pin, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Refused beforehand, so the acceptance below is the block's answer to the move itself.
    move.ignore();
    static_cast<QObject *>(b)->event(&move);
    QVERIFY(move.isAccepted());
    QVERIFY(b->is_selected());
    // Moving has to track the pin under the pointer, since the drop links the one the user sees
    // marked.
    QCOMPARE(b->hover_input(), 1);
    QCOMPARE(b->grab().toImage().pixel(pin), qRgb(0xff, 0xff, 0x00));
    QDragLeaveEvent leave;
    static_cast<QObject *>(b)->event(&leave);
    QVERIFY(!b->is_selected());
    QVERIFY(!b->is_drop_target());
    // -1 stands for no pin. A leftover index would keep the pin yellow after the drag has gone
    // elsewhere.
    QCOMPARE(b->hover_input(), -1);
    m_w->dock.source_for_test = nullptr;
}

void Tst_Block_Edit::dialog_in_three_languages_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("apply");
    QTest::addColumn<QString>("active");
    // German is the language of the source texts, so this row runs without a translator.
    QTest::newRow("de") << "de" << QString::fromUtf8("Übernehmen") << "Aktiv";
    QTest::newRow("en") << "en" << "Apply" << "Active";
    QTest::newRow("ru") << "ru" << QString::fromUtf8("Применить") << QString::fromUtf8("Активен");
}

void Tst_Block_Edit::dialog_in_three_languages()
{
    QFETCH(QString, lang);
    QFETCH(QString, apply);
    QFETCH(QString, active);
    // The translation files are compiled in as resources and have to be registered before load()
    // can find them under ":/translations".
    zt_shell_init_resources();
    QTranslator tr;
    if (lang != QLatin1String("de")) {
        QVERIFY(tr.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang)));
        // Installed before the dialog is built, so its texts are looked up in this language from
        // the start.
        QCoreApplication::installTranslator(&tr);
    }
    open_page();
    CZT_Logic_Control *b = block(3);
    b->set_param_value(0, QStringLiteral("12.5"));
    // Three more parameters, so that indices 1 to 3 exist for the check box, the choice and the
    // text row.
    b->record().m_list_param.append(ZT_LOGIC_Control::_param());
    b->record().m_list_param.append(ZT_LOGIC_Control::_param());
    b->record().m_list_param.append(ZT_LOGIC_Control::_param());
    b->record().m_list_param[1].m_str_value = "1";
    b->record().m_list_param[1].m_str_name = "Freigabe";
    b->record().m_list_param[2].m_str_value = "1";
    b->record().m_list_param[2].m_str_name = "Einheit";
    b->record().m_list_param[3].m_str_value = "Flur";
    b->record().m_list_param[3].m_str_name = "Raum";
    // One row of each kind.
    CZT_Dlg_Logic_Control_Properties dlg(b);
    dlg.add_check_box(1);
    dlg.add_double_spin_box(0)->setDecimals(1);
    dlg.add_combo_box(2)->addItems({QStringLiteral("Sekunden"), QStringLiteral("Minuten")});
    dlg.add_line_edit(3);
    dlg.load_rows();
    dlg.resize(466, 479);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.grab().save(tarno_test::shot_path(QStringLiteral("block_edit"), QStringLiteral("dialog_%1.png").arg(lang)));
    // Both texts are read while the translator is still installed, because removing it sends a
    // LanguageChange event that could alter them.
    const QString apply_text = dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_Apply"))->text();
    const QString active_text = dlg.findChild<QCheckBox *>(QStringLiteral("m_checkBox_aktiv"))->text();
    // One editor for each of the four rows added above.
    QCOMPARE(dlg.editors().size(), 4);
    QCoreApplication::removeTranslator(&tr);
    QCOMPARE(apply_text, apply);
    QCOMPARE(active_text, active);
}

// Tab runs Aktiv, the mode, Übernehmen, Abbrechen, OK, then the other fixed
// settings and the parameter rows, and round again; Return in a row presses
// OK.
void Tst_Block_Edit::dialog_tab_order_and_default()
{
    open_page();
    CZT_Logic_Control *b = block(3);
    // The rows below use parameters 0 to 4, so at least five entries have to exist.
    while (b->record().m_list_param.size() < 5)
        b->record().m_list_param.append(ZT_LOGIC_Control::_param());
    b->set_param_value(4, QStringLiteral("Flur"));
    CZT_Dlg_Logic_Control_Properties dlg(b);
    // The rows get object names because focused() reports focus by name; an unnamed editor would
    // be reported as one of its parents.
    dlg.add_check_box(1)->setObjectName(QStringLiteral("row check"));
    dlg.add_double_spin_box(0)->setObjectName(QStringLiteral("row number"));
    QComboBox *choice = dlg.add_combo_box(2);
    choice->setObjectName(QStringLiteral("row choice"));
    choice->addItems({QStringLiteral("Sekunden"), QStringLiteral("Minuten")});
    // A row may hold several buttons, and each is a Tab stop of its own between the choice and the
    // text.
    const QList<QPushButton *> own = dlg.add_button_row(QStringLiteral("Adressen"), {QStringLiteral("Erzeugen"), QStringLiteral("Löschen")}, 7);
    own[0]->setObjectName(QStringLiteral("row button 1"));
    own[1]->setObjectName(QStringLiteral("row button 2"));
    QLineEdit *text = dlg.add_line_edit(4);
    text->setObjectName(QStringLiteral("row text"));
    dlg.load_rows();
    dlg.resize(466, 479);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Keyboard focus exists only in the active window. The wait below keeps the first Tab from
    // being sent before activation is done.
    QApplication::setActiveWindow(&dlg);
    QTRY_VERIFY(dlg.isActiveWindow());
    // Climbs from the focus widget to the nearest one with a name of its own, passing over Qt's
    // internal children whose names begin with "qt_". The climb stops at a widget without a
    // parent.
    const auto focused = [] {
        QWidget *w = QApplication::focusWidget();
        // A spin box's line edit stands for the box.
        while (w && (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) &&
               w->parentWidget())
            w = w->parentWidget();
        return w ? w->objectName() : QString();
    };
    const QStringList order{QStringLiteral("m_checkBox_aktiv"),
                            QStringLiteral("m_comboBox_typ_vke"),
                            QStringLiteral("m_pushButton_Apply"),
                            QStringLiteral("m_pushButton_Cancel"),
                            QStringLiteral("m_pushButton_Ok"),
                            QStringLiteral("m_spinBox_zyklisch_senden"),
                            QStringLiteral("m_Edit_name"),
                            QStringLiteral("m_lineEdit_id"),
                            QStringLiteral("row check"),
                            QStringLiteral("row number"),
                            QStringLiteral("row choice"),
                            QStringLiteral("row button 1"),
                            QStringLiteral("row button 2"),
                            QStringLiteral("row text"),
                            QStringLiteral("m_checkBox_aktiv")};
    // The first entry is read before any Tab is sent, so it also checks that the dialog opens with
    // the focus on Aktiv.
    QStringList seen{focused()};
    for (int i = 1; i < order.size(); ++i) {
        // Sent to whatever has the focus now, so each press continues from where the last one led.
        // Fourteen presses give the fifteen entries, the last being Aktiv again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << focused();
    }
    QCOMPARE(seen, order);
    // The name field passes Tab on instead of taking it as text.
    QCOMPARE(dlg.findChild<QPlainTextEdit *>(QStringLiteral("m_Edit_name"))->toPlainText(), QStringLiteral("T"));
    // Back from Aktiv to the last parameter row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(focused(), QStringLiteral("row text"));
    // Away from the buttons, OK is the default again.
    text->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), text);
    // A focused push button can take over as the default. With the focus in a text row, OK must
    // have the role again, or Return would press another button.
    QVERIFY(dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_Ok"))->isDefault());
    QTest::keyClick(text, Qt::Key_End); // Backtab selected the row's text
    QTest::keyClicks(text, QStringLiteral("-Sued"));
    // The line edit does not use up Return, so the dialog passes it to the default button: OK
    // writes the rows and closes with result 1.
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(dlg.result(), 1);
    QVERIFY(!dlg.isVisible());
    // "Flur" with "-Sued" appended shows that the typed text was written by OK and that the old
    // text was not replaced.
    QCOMPARE(b->param_value(4), QStringLiteral("Flur-Sued"));
}

TARNO_TEST_MAIN(Tst_Block_Edit)
#include "tst_block_edit.moc"
