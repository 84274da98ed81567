// Room-controller and slider tiles against the fake controller: mode
// buttons, set-point steps at the limits with offset and factor, releases,
// keypad entries, column 5, the logic link menu; the slider's steps, keypad,
// drag per tick, feedback and empty range; the help page of every operator
// tile of the type table. Offscreen shots under test-shots/tile_room/.
#include "tile_test_support.h"

#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtEndian>
#include <functional>

#include "gui/framework/zt_gui_control_factory.h"
#include "gui/framework/zt_value_scaling.h"
#include "gui/tiles/zt_gui_control_app_raumr.h"
#include "gui/tiles/zt_gui_control_app_slider.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "gui/tiles/zt_gui_operator_tiles.h"
#include "gui/tiles/zt_sign_strokes.h"
#include "model/zt_gui_types.h"
#include "model/zt_logic_page.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace tiles_test;

namespace {

// One write as the fake controller saw it, with the address in the text form of room_key(). Test
// rows hold their expectations as lists of these.
struct Room_Write {
    QString addr;
    double value;
    // Compares the doubles exactly, without tolerance. The list comparisons in the tests use this
    // operator, so tests that read a value off pixels compare the fields one by one instead.
    bool operator==(const Room_Write &o) const { return addr == o.addr && value == o.value; }
};

// Gives the address as main, middle and sub group, so set-point 3 of the room tile reads "7/1/4"
// in a failed comparison.
QString room_key(const ZT_Addr &a)
{
    return QStringLiteral("%1/%2/%3").arg(a.hg).arg(a.mg).arg(a.ug);
}

// Every message-13 write that reached the fake, decoded with its data type,
// in order; the fake forgets them.
QList<Room_Write> room_writes(Online &online)
{
    QList<Room_Write> out;
    // Serves as a marker behind the writes sent so far: once the fake has seen this command come
    // in, the earlier writes of the same client have been received as well.
    online.m_client.send_cmd(2000);
    // A timeout returns an entry that no expectation contains. An empty list here would let the
    // tests that expect no write pass without a connection.
    if (!online.m_fake.wait_for_message(2000))
        return {{QStringLiteral("no round trip"), 0}};
    for (const tt::Fake_Message &m : online.m_fake.received(13)) {
        ZT_Addr_Tgm t;
        t.assign_wire(m.payload.constData(), m.payload.size());
        // Message 13 carries other telegram commands besides writes; those are left out of the
        // list.
        if (t.m_cmd != ZT_TGM_CMD_WRITE)
            continue;
        // Each telegram gets its own tree with one address of the data type named in the telegram
        // itself. The value is therefore decoded by what was sent, not by what the test world says
        // the address is. The lookup below finds the address because it was added just before.
        ZT_Addr_Tree tree;
        tree.add_or_update_addr_db(ZT_Addr_Db(t.m_addr_group.hg, t.m_addr_group.mg, t.m_addr_group.ug, "x",
                                              t.m_data_typ));
        apply_tgm_to_addr_tree(tree, t);
        out.append({room_key(t.m_addr_group), tree.find_addr_db(t.m_addr_group)->get_value()});
    }
    online.m_fake.clear_received();
    return out;
}

// A double telegram (EIS 17) from the bus; waits until the client took it.
bool room_bus_double(Online &online, const ZT_Addr &a, double v)
{
    // The eight bytes are completely overwritten on the next line, most significant byte first.
    QByteArray data(8, 0);
    qToBigEndian(v, reinterpret_cast<uchar *>(data.data()));
    // Read before sending, so a telegram that is taken quickly still counts as new.
    const int before = online.m_telegrams;
    online.m_fake.send_message(13, tt::Fake_Controller::telegram(a.hg, a.mg, a.ug, data, 2, 17));
    QElapsedTimer t;
    t.start();
    // Gives up after five seconds. The false result then fails the QVERIFY around the call instead
    // of hanging the test run.
    while (online.m_telegrams == before && t.elapsed() < 5000)
        tt::Fake_Controller::pump(5);
    return online.m_telegrams > before;
}

// Press and release at the same point, for the keypad keys and the slider tile. The popups'
// buttons are driven by a press alone.
void room_tap(QWidget *w, const QPoint &p)
{
    press(w, p);
    release(w, p);
}

// Saves the picture for a look by eye and hands the same image back, so the tests can check it
// without reading the file.
QImage room_shot(QWidget *w, const QString &name)
{
    const QImage img = w->grab().toImage();
    img.save(tarno_test::shot_path(QStringLiteral("tile_room"), QStringLiteral("%1.png").arg(name)));
    return img;
}

// Types on the keypad by tapping the key cells. Besides digits and the point, 'C' is the clear key
// and 'K' the OK key, so "C45K" replaces the present input by 45 and confirms it.
void room_type_keys(CZT_Gui_Control_Popup_Keyboard_10 *kb, const QString &text)
{
    for (const QChar ch : text) {
        int key = -1;
        if (ch == QLatin1Char('0'))
            key = CZT_Gui_Control_Popup_Keyboard_10::Key_0;
        else if (ch >= QLatin1Char('1') && ch <= QLatin1Char('9'))
            key = CZT_Gui_Control_Popup_Keyboard_10::Key_1 + (ch.unicode() - '1');
        else if (ch == QLatin1Char('.'))
            key = CZT_Gui_Control_Popup_Keyboard_10::Key_Point;
        else if (ch == QLatin1Char('C'))
            key = CZT_Gui_Control_Popup_Keyboard_10::Key_Clear;
        else if (ch == QLatin1Char('K'))
            key = CZT_Gui_Control_Popup_Keyboard_10::Key_Ok;
        // A character without a key leaves -1 and is caught here, before it is used as an index.
        // The macro returns from this helper, not from the calling test.
        QVERIFY(key >= 0);
        room_tap(kb, kb->m_list_key_rects.at(key).center());
    }
}

// Room addresses: 0 mode (1 byte), 1..5 set-points (double), 6 room
// temperature, 7..9 valves (percent), 10..12 releases and change-over
// (switching), 13 window contact.
ZT_Addr room_addr(int index)
{
    // The sub group is one higher than the index: index 0 is 7/1/1 and index 13 is 7/1/14.
    return ZT_Addr(7, 1, index + 1);
}

// Fixture for the room tile. The constructor fills the address tree and the record; a test then
// changes the record or calls unlink(), builds the tile with make() and shows the popup with
// open(), in that order. The tile is the last member, so it is destroyed before the world whose
// page it was built on.
class Room_World {
public:
    Room_World()
    {
        // Position i is the data type of room_addr(i), so this table and the address list above
        // have to change together.
        const int types[14] = {14, 17, 17, 17, 17, 17, 17, 6, 6, 6, 1, 1, 1, 1};
        for (int i = 0; i < 14; ++i)
            world.add_addr(7, 1, i + 1, QByteArray("Raum ") + QByteArray::number(i), types[i], 0);
        record = tile_record(117, 400, 80);
        record.m_str_font = "Arial,12,50,0";
        // Link number and address index are the same here. That is why a test can pass a set-point
        // number from 1 to 4 both to unlink() and to room_addr().
        for (int i = 0; i < 14; ++i)
            set_addr(record, i, room_addr(i));
    }
    // The address 0/0/0 stands for a link that is not set. It changes this record, from which
    // make() builds the tile, so it has to be called first.
    void unlink(int index) { set_addr(record, index, ZT_Addr(0, 0, 0)); }
    // Builds the tile through the factory, as the program does for a record, then gives it its
    // size, reads its properties and shows it. Returns null when type 117 has no maker or the
    // maker gives another class; the tests check this with QVERIFY.
    CZT_Gui_Control_App_Raumr *make()
    {
        ZT_Gui_Control_Maker maker = gui_control_maker(117);
        tile.reset(maker ? qobject_cast<CZT_Gui_Control_App_Raumr *>(maker(world.page(), record)) : nullptr);
        if (!tile)
            return nullptr;
        tile->setGeometry(10, 10, record.m_width, record.m_height);
        tile->apply_properties();
        tile->show();
        return tile.get();
    }
    // Shows the popup by a direct call, without a mouse event on the tile. It uses the tile
    // unchecked, so make() must have succeeded before.
    CZT_Gui_Control_App_Raumr_Popup *open()
    {
        tile->popup()->show_popup(true, 0.95f, true);
        return tile->popup();
    }
    Tile_World world;
    ZT_GUI_Control record;
    std::unique_ptr<CZT_Gui_Control_App_Raumr> tile;
};

// Link 0 of the slider, the address it writes to. The next one is link 1, which brings the
// feedback.
const ZT_Addr k_sl_value(8, 1, 1);
const ZT_Addr k_sl_rm(8, 1, 2);

// Fixture for the slider tile, used like Room_World: change the record, then make(), then open().
// Both addresses share one data type; the default of 17 is a double, so written values come back
// without rounding to a byte.
class Slider_World {
public:
    explicit Slider_World(int typ = 17)
    {
        world.add_addr(8, 1, 1, "Sollwert", typ, 0);
        world.add_addr(8, 1, 2, "Sollwert RM", typ, 0);
        record = tile_record(113, 320, 60);
        record.m_str_font = "Arial,12,50,0";
        set_addr(record, 0, k_sl_value);
        set_addr(record, 1, k_sl_rm);
        // Param 10 is the format of the value text; the feedback test replaces it to suit a whole
        // number.
        set_param(record, 10, "%.1f");
    }
    // Same steps as for the room tile, with type 113. Null means there is no maker or the class
    // does not match.
    CZT_Gui_Control_App_Slider *make()
    {
        ZT_Gui_Control_Maker maker = gui_control_maker(113);
        tile.reset(maker ? qobject_cast<CZT_Gui_Control_App_Slider *>(maker(world.page(), record)) : nullptr);
        if (!tile)
            return nullptr;
        tile->setGeometry(10, 10, record.m_width, record.m_height);
        tile->apply_properties();
        tile->show();
        return tile.get();
    }
    // Opens the popup as an operator does, by tapping the value field, so the tile's own mouse
    // handling is part of each test that calls it.
    CZT_Gui_Control_App_Slider_Popup *open()
    {
        room_tap(tile.get(), tile->m_rect_value.center());
        return tile->popup();
    }
    Tile_World world;
    ZT_GUI_Control record;
    std::unique_ptr<CZT_Gui_Control_App_Slider> tile;
};

// A logic block of the type the room tile offers for linking. Inputs lie at 9/base/1 to 9/base/12
// and outputs at 9/base/100 to 9/base/103. As each pin has an address of its own, a mix-up of two
// pins shows in the link comparison.
ZT_LOGIC_Control room_block(const QByteArray &guid, const QByteArray &name, int base)
{
    ZT_LOGIC_Control b;
    b.m_typ = 1103;
    b.m_str_guid = guid;
    b.m_str_name = name;
    for (int i = 0; i < 12; ++i) {
        ZT_LOGIC_Control::_io io;
        io.io.set_address(9, base, i + 1);
        b.m_list_io_input.append(io);
    }
    // Starts at 100 to keep clear of the inputs: the second output of the block with base 1 is
    // 9/1/101.
    for (int i = 0; i < 4; ++i) {
        ZT_LOGIC_Control::_io io;
        io.io.set_address(9, base, 100 + i);
        b.m_list_io_output.append(io);
    }
    return b;
}

// The workbench as the room tile's link menu sees it: edit mode, the logic
// editor's sync logged before the project's logic pages are read.
class Room_Menu_Host : public Recording_Host {
public:
    bool editor() const override { return m_editor; }
    // Logs first and then runs the hook, through which a test changes the logic pages at exactly
    // this moment.
    void sync_logic_editor() override
    {
        m_log.append(QStringLiteral("sync"));
        if (m_on_sync)
            m_on_sync();
    }
    // Logs the access and passes the base host's list on unchanged, so the log shows whether the
    // pages were read before or after the sync.
    QList<ZT_LOGIC_Page> *project_logic_pages() override
    {
        m_log.append(QStringLiteral("pages"));
        return Recording_Host::project_logic_pages();
    }
    bool m_editor = true;
    QStringList m_log;
    std::function<void()> m_on_sync;
};

// What the operator saw of the link menu or the box instead.
struct Room_Menu_Seen {
    // Stays false when no menu came up. The three lists below run in parallel, one position for
    // each submenu entry.
    bool menu = false;
    QString title;
    QStringList texts;
    QList<bool> checked;
    QList<bool> checkable;
    // Both stay empty when no message box appeared; the caller takes a non-empty text as proof of
    // a box.
    QString box_title, box_text;
};

// A right click on the tile with a timer answering the real menu as the
// operator does: Right into the submenu, Down to the entry, Return; a
// negative entry closes it with Escape. A box is answered with OK.
Room_Menu_Seen room_run_link_menu(CZT_Gui_Control_App_Raumr *tile, int choose)
{
    Room_Menu_Seen seen;
    // Remembers the first menu, so later ticks can tell it from the submenu that opens out of it.
    QMenu *top = nullptr;
    // Needed because the menu or box keeps the mouse call below from returning until it is
    // answered. The timer goes on ticking inside that wait and plays the operator.
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen.box_title = box->windowTitle();
            seen.box_text = box->text();
            // Stopped before the click, so no further tick arrives while the box closes.
            timer.stop();
            box->button(QMessageBox::Ok)->click();
            return;
        }
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // Nothing is on screen yet; the next tick looks again.
        if (!menu || !menu->isVisible())
            return;
        // First tick with a menu: its content is noted before any key is sent, since a key may
        // close it.
        if (!top) {
            top = menu;
            seen.menu = true;
            const QList<QAction *> acts = menu->actions();
            QMenu *sub = acts.isEmpty() ? nullptr : acts.first()->menu();
            if (sub) {
                seen.title = acts.first()->text();
                for (QAction *a : sub->actions()) {
                    seen.texts.append(a->text());
                    seen.checkable.append(a->isCheckable());
                    seen.checked.append(a->isChecked());
                }
            }
            // Closes the menu at once when nothing is to be chosen, or when the first entry has no
            // submenu to go into. Without Escape the mouse call would stay blocked.
            if (choose < 0 || !sub) {
                timer.stop();
                QTest::keyClick(menu, Qt::Key_Escape);
                return;
            }
            // The Right key opens the submenu of the active entry, so that entry has to be made
            // active first.
            menu->setActiveAction(acts.first());
            QTest::keyClick(menu, Qt::Key_Right);
            return;
        }
        // The submenu has not opened yet. The keys below would otherwise go to the outer menu.
        if (menu == top)
            return;
        timer.stop();
        // The first submenu entry is already marked after opening by keyboard, so entry 0 takes no
        // Down key and entry 1 takes one.
        for (int i = 0; i < choose; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // Has to run before the right click, because the click may not return until the timer has
    // answered the menu.
    timer.start();
    // In the text area: a release there opens no popup.
    const QPoint p(tile->m_rect_text.left() + 10, tile->height() / 2);
    send_mouse(tile, QEvent::MouseButtonPress, p, Qt::RightButton);
    send_mouse(tile, QEvent::MouseButtonRelease, p, Qt::RightButton);
    // Ends the timer for the case where neither a menu nor a box came up, as in play mode.
    timer.stop();
    return seen;
}

// The links a room-controller block of room_block() gives the tile, with
// link 12 as it was.
QList<QPair<int, ZT_Addr>> room_block_links(int base, const ZT_Addr &kept)
{
    // Written out by hand, as the order is not regular: links 0 to 4 take inputs 1 to 5, while
    // link 5 takes the last output and link 6 the last input. Link 12 has no pin in the block, so
    // the caller says what it should still hold.
    return {
        {0, ZT_Addr(9, base, 1)},   {1, ZT_Addr(9, base, 2)},   {2, ZT_Addr(9, base, 3)},
        {3, ZT_Addr(9, base, 4)},   {4, ZT_Addr(9, base, 5)},   {5, ZT_Addr(9, base, 103)},
        {6, ZT_Addr(9, base, 12)},  {7, ZT_Addr(9, base, 101)}, {8, ZT_Addr(9, base, 100)},
        {9, ZT_Addr(9, base, 102)}, {10, ZT_Addr(9, base, 9)},  {11, ZT_Addr(9, base, 8)},
        {12, kept},                 {13, ZT_Addr(9, base, 11)},
    };
}

} // namespace

// Lets a test data column hold a list of writes. The macro has to stand at global scope, outside
// the anonymous namespace.
Q_DECLARE_METATYPE(QList<Room_Write>)

class Tst_Tile_Room : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests. The fixtures depend on it, since gui_control_maker() can give
    // them the tiles only after registration.
    void initTestCase()
    {
        register_operator_tiles();
        // The room-controller and slider tiles send through their host.
        install_program_client() = false;
    }
    void scaling_pair_data();
    void scaling_pair();
    void mode_buttons_data();
    void mode_buttons();
    void setpoint_steps_data();
    void setpoint_steps();
    void setpoint_read_back();
    void mode_outside_range_inert();
    void start_values();
    void release_order();
    void room_keypad_data();
    void room_keypad();
    void column5_data();
    void column5();
    void logic_link_menu();
    void logic_menu_run_data();
    void logic_menu_run();
    void slider_steps_data();
    void slider_steps();
    void slider_keypad_data();
    void slider_keypad();
    void slider_drag_online();
    void slider_drag_offline();
    void slider_drag_limits_data();
    void slider_drag_limits();
    void slider_feedback_rm();
    void slider_empty_range();
    void slider_hide_mid_drag();
    void help_pages();
    void popup_cells_painted();
    void shots();
};

// The bus value is (value + offset) * factor: 30 with offset 2 and factor 10 goes out as 320, and
// 22 with factor 0.5 as 11. A factor of 0 counts as 1, so 20 with offset -5 gives 15.
void Tst_Tile_Room::scaling_pair_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("bus");
    QTest::newRow("defaults") << 21.5 << 0.0 << 1.0 << 21.5;
    QTest::newRow("offset and factor") << 30.0 << 2.0 << 10.0 << 320.0;
    QTest::newRow("factor 0 is 1") << 20.0 << -5.0 << 0.0 << 15.0;
    QTest::newRow("fraction") << 22.0 << 0.0 << 0.5 << 11.0;
}

// Checks each row in both directions, since a value that was sent must read the same when it comes
// back: 320 / 10 - 2 is 30 again.
void Tst_Tile_Room::scaling_pair()
{
    QFETCH(double, value);
    QFETCH(double, offset);
    QFETCH(double, factor);
    QFETCH(double, bus);
    QCOMPARE(zt_value_to_bus(value, offset, factor), bus);
    QCOMPARE(zt_value_from_bus(bus, offset, factor), value);
    // The percent pair limits its result to the range: 50 of 0 to 200 is 25 percent, -10 gives 0
    // percent, and 150 percent gives 200. A range without width gives 0 and no division by zero.
    QCOMPARE(zt_value_to_percent(50, 0, 200), 25.0);
    QCOMPARE(zt_value_to_percent(-10, 0, 200), 0.0);
    QCOMPARE(zt_value_to_percent(5, 5, 5), 0.0);
    QCOMPARE(zt_percent_to_value(25, 0, 200), 50.0);
    QCOMPARE(zt_percent_to_value(150, 0, 200), 200.0);
}

// The modes count from 1 to 4. A mode_after of 0 means the press had no effect; that happens as
// soon as either the mode link or the set-point link of that mode is missing.
void Tst_Tile_Room::mode_buttons_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("mode_linked");
    QTest::addColumn<bool>("k_linked");
    QTest::addColumn<int>("mode_after");
    QTest::newRow("comfort") << 1 << true << true << 1;
    QTest::newRow("night") << 3 << true << true << 3;
    QTest::newRow("frost") << 4 << true << true << 4;
    QTest::newRow("mode unlinked") << 2 << false << true << 0;
    QTest::newRow("set-point unlinked") << 3 << true << false << 0;
}

// Presses one mode button and checks both the tile's mode and the bus. The mode changes at once on
// the tile, and one write with the mode number goes to link 0.
void Tst_Tile_Room::mode_buttons()
{
    QFETCH(int, k);
    QFETCH(bool, mode_linked);
    QFETCH(bool, k_linked);
    QFETCH(int, mode_after);
    Room_World w;
    // The links are removed before make(), because the tile is built from this record.
    if (!mode_linked)
        w.unlink(0);
    if (!k_linked)
        w.unlink(k);
    QVERIFY(w.make());
    Online online(&w.world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Raumr_Popup *pp = w.open();
    // The button array counts from 0 while the modes count from 1.
    press(pp, pp->m_rect_mode[k - 1].center());
    QCOMPARE(w.tile->current_mode(), mode_after);
    const QList<Room_Write> expect = mode_after ? QList<Room_Write>{{room_key(room_addr(0)), double(k)}}
                                                : QList<Room_Write>{};
    QCOMPARE(room_writes(online), expect);
}

// A step is 0.5 and is limited afterwards: 29.8 becomes 30.3 and then 30. With the limits reversed
// the minimum wins in both directions: 20.5 and 21.5 both end at 25. The slider's drag settles the
// same case the other way round, see slider_drag_limits_data().
void Tst_Tile_Room::setpoint_steps_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<double>("after");
    QTest::addColumn<double>("bus");
    QTest::newRow("night 29.8 + 0.5") << 3 << 29.8 << 0.0 << 30.0 << 0.0 << 1.0 << true << 30.0 << 30.0;
    QTest::newRow("offset 2 factor 10") << 3 << 29.8 << 0.0 << 30.0 << 2.0 << 10.0 << true << 30.0 << 320.0;
    QTest::newRow("minimum above maximum") << 3 << 21.0 << 25.0 << 20.0 << 0.0 << 1.0 << false << 25.0 << 25.0;
    QTest::newRow("minimum above maximum plus") << 1 << 21.0 << 25.0 << 20.0 << 0.0 << 1.0 << true << 25.0 << 25.0;
    QTest::newRow("minus at minimum") << 2 << 0.2 << 0.0 << 30.0 << 0.0 << 1.0 << false << 0.0 << 0.0;
    QTest::newRow("frost step") << 4 << 7.0 << 0.0 << 30.0 << 0.0 << 1.0 << true << 7.5 << 7.5;
}

// Brings the tile into a mode by telegram, sets the start value directly and presses plus or minus
// once.
void Tst_Tile_Room::setpoint_steps()
{
    QFETCH(int, mode);
    QFETCH(double, start);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, offset);
    QFETCH(double, factor);
    QFETCH(bool, plus);
    QFETCH(double, after);
    QFETCH(double, bus);
    Room_World w;
    // Room tile params: 7 minimum, 8 maximum, 11 offset, 12 factor. The slider has factor and
    // offset the other way round, at 11 and 12.
    set_param(w.record, 7, QByteArray::number(min));
    set_param(w.record, 8, QByteArray::number(max));
    set_param(w.record, 11, QByteArray::number(offset));
    set_param(w.record, 12, QByteArray::number(factor));
    QVERIFY(w.make());
    Online online(&w.world.m_host);
    QVERIFY(online.start());
    // The tests that feed values from the bus name the watched tile first; the ones that just send
    // leave it unset.
    online.m_watched = w.tile.get();
    QVERIFY(online.bus_value(7, 1, 1, mode, 14));
    QCOMPARE(w.tile->current_mode(), mode);
    // Set after the mode telegram and directly in the tile, so the start value does not pass
    // through offset and factor.
    w.tile->m_setpoint[mode - 1] = start;
    CZT_Gui_Control_App_Raumr_Popup *pp = w.open();
    press(pp, (plus ? pp->m_rect_plus : pp->m_rect_minus).center());
    QCOMPARE(w.tile->m_setpoint[mode - 1], after);
    // The set-point link has the same number as the mode, so mode 3 writes to room_addr(3). The
    // bus gets the scaled value, the tile keeps the plain one.
    QCOMPARE(room_writes(online), (QList<Room_Write>{{room_key(room_addr(mode)), bus}}));
}

void Tst_Tile_Room::setpoint_read_back()
{
    // What goes out with offset 2 and factor 10 comes back unchanged, on the
    // set-point and on "Soll RM".
    Room_World w;
    set_param(w.record, 11, "2");
    set_param(w.record, 12, "10");
    QVERIFY(w.make());
    Online online(&w.world.m_host);
    QVERIFY(online.start());
    online.m_watched = w.tile.get();
    // 320 / 10 - 2 gives 30. The address index is 3 but the array position is 2, because link 0 is
    // the mode.
    QVERIFY(room_bus_double(online, room_addr(3), 320));
    QCOMPARE(w.tile->m_setpoint[2], 30.0);
    // 235 / 10 - 2 gives 21.5. The value on link 5 goes into a field of its own and leaves the
    // four set-points alone.
    QVERIFY(room_bus_double(online, room_addr(5), 235));
    QCOMPARE(w.tile->m_shown_setpoint, 21.5);
    w.tile->m_mode = 3;
    // Sends the stored 30 again through the same scaling, so the bus has to see 320 and not the
    // plain value.
    w.tile->write_linked_value(3);
    QCOMPARE(room_writes(online), (QList<Room_Write>{{room_key(room_addr(3)), 320.0}}));
}

// Modes without a set-point of their own must not be mapped to a neighbouring one: no step, no
// keypad and no write.
void Tst_Tile_Room::mode_outside_range_inert()
{
    Room_World w;
    QVERIFY(w.make());
    Online online(&w.world.m_host);
    QVERIFY(online.start());
    // Gives the first set-point a known value, so a press that wrongly lands on mode 1 would show
    // as 20.5 or 21.5.
    w.tile->m_setpoint[0] = 21;
    CZT_Gui_Control_App_Raumr_Popup *pp = w.open();
    // Covers both edges of the range 1 to 4 and values further above it.
    for (double mode : {0.0, 5.0, 10.0, 11.0}) {
        w.tile->m_mode = mode;
        press(pp, pp->m_rect_plus.center());
        press(pp, pp->m_rect_minus.center());
        press(pp, pp->m_rect_value.center());
        QVERIFY(!pp->keypad());
    }
    QCOMPARE(w.tile->m_setpoint[0], 21.0);
    QCOMPARE(room_writes(online), QList<Room_Write>{});
}

void Tst_Tile_Room::start_values()
{
    // The first plus steps from the set-point the address tree holds.
    Room_World w;
    // Put into the tree before make(), and no telegram follows. Mode 2 and the 19.5 therefore have
    // to be read while the tile is built; the plus press then writes 19.5 + 0.5 = 20.
    w.world.m_store->m_addr_tree.find_addr_db(room_addr(0))->set_value(2);
    w.world.m_store->m_addr_tree.find_addr_db(room_addr(2))->set_value(19.5);
    QVERIFY(w.make());
    QCOMPARE(w.tile->current_mode(), 2);
    Online online(&w.world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Raumr_Popup *pp = w.open();
    press(pp, pp->m_rect_plus.center());
    QCOMPARE(room_writes(online), (QList<Room_Write>{{room_key(room_addr(2)), 20.0}}));
}

// Heating and cooling release exclude each other. Switching one on first writes 0 to the other, so
// the bus does not see both released in between. Switching one off writes just that one.
void Tst_Tile_Room::release_order()
{
    Room_World w;
    QVERIFY(w.make());
    Online online(&w.world.m_host);
    QVERIFY(online.start());
    // Starts with cooling released, so the first press has something to switch off.
    w.tile->m_release_heat = 0;
    w.tile->m_release_cool = 1;
    CZT_Gui_Control_App_Raumr_Popup *pp = w.open();
    const QString cool = room_key(room_addr(10)), heat = room_key(room_addr(11));
    press(pp, pp->m_rect_heat.center());
    QCOMPARE(room_writes(online), (QList<Room_Write>{{cool, 0}, {heat, 1}}));
    press(pp, pp->m_rect_heat.center());
    QCOMPARE(room_writes(online), (QList<Room_Write>{{heat, 0}}));
    // Heating is already off here, yet its 0 goes out again before the 1 for cooling. The off
    // write does not depend on the present state.
    press(pp, pp->m_rect_cool.center());
    QCOMPARE(room_writes(online), (QList<Room_Write>{{heat, 0}, {cool, 1}}));
    press(pp, pp->m_rect_cool.center());
    QCOMPARE(room_writes(online), (QList<Room_Write>{{cool, 0}}));
    // Unlinked releases: the buttons do nothing.
    Room_World u;
    u.unlink(10);
    u.unlink(11);
    QVERIFY(u.make());
    // Uses the client that is already connected, so a write from this second tile would reach the
    // same fake and show up in the check below.
    u.world.m_host.m_client = &online.m_client;
    CZT_Gui_Control_App_Raumr_Popup *up = u.open();
    press(up, up->m_rect_heat.center());
    press(up, up->m_rect_cool.center());
    QCOMPARE(u.tile->m_release_heat, 0.0);
    QCOMPARE(room_writes(online), QList<Room_Write>{});
}

// The room keypad limits its input: 45 becomes 30, the upper limit that applies without params.
// Confirming an empty input counts as 0. The slider's keypad passes its value on without such a
// limit.
void Tst_Tile_Room::room_keypad_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QList<Room_Write>>("writes");
    QTest::addColumn<double>("after");
    QTest::newRow("21.5") << "C21.5K" << QList<Room_Write>{{room_key(room_addr(1)), 21.5}} << 21.5;
    QTest::newRow("above the maximum") << "C45K" << QList<Room_Write>{{room_key(room_addr(1)), 30}} << 30.0;
    QTest::newRow("no number is 0") << "CK" << QList<Room_Write>{{room_key(room_addr(1)), 0}} << 0.0;
}

void Tst_Tile_Room::room_keypad()
{
    QFETCH(QString, keys);
    QFETCH(QList<Room_Write>, writes);
    QFETCH(double, after);
    Room_World w;
    QVERIFY(w.make());
    Online online(&w.world.m_host);
    QVERIFY(online.start());
    // Mode and set-point are set directly, without telegrams, so the list of writes holds nothing
    // but the keypad's result.
    w.tile->m_mode = 1;
    w.tile->m_setpoint[0] = 20;
    CZT_Gui_Control_App_Raumr_Popup *pp = w.open();
    press(pp, pp->m_rect_value.center());
    QVERIFY(pp->keypad());
    // The keypad opens with the present set-point, written without a trailing ".0". The rows begin
    // with 'C' to clear it, otherwise the typed digits would meet an input that is not empty.
    QCOMPARE(pp->keypad()->m_str_input, QStringLiteral("20"));
    room_type_keys(pp->keypad(), keys);
    QCOMPARE(w.tile->m_setpoint[0], after);
    QCOMPARE(room_writes(online), writes);
}

// What column 5 shows is settled in steps. A linked change-over (12) decides: 1 heating, 0
// cooling. Without it the releases decide, and without these it is heating. The valve is then the
// common one (9) if linked, else 8 for heating or 7 for cooling. The state is that link number, or
// -1 when no valve is shown.
void Tst_Tile_Room::column5_data()
{
    QTest::addColumn<QList<int>>("unlinked");
    QTest::addColumn<double>("changeover");
    QTest::addColumn<double>("heat_release");
    QTest::addColumn<double>("cool_release");
    QTest::addColumn<int>("valve_typ");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<bool>("heating");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("lone");
    QTest::addColumn<QString>("text");
    QTest::newRow("12 heating, common valve") << QList<int>{} << 1.0 << 0.0 << 0.0 << 6 << false << true << 9 << false << "37%";
    QTest::newRow("12 cooling, common valve") << QList<int>{} << 0.0 << 0.0 << 0.0 << 6 << false << false << 9 << false << "37%";
    QTest::newRow("12 heating, heating valve") << QList<int>{9} << 1.0 << 0.0 << 0.0 << 6 << false << true << 8 << false << "37%";
    QTest::newRow("12 cooling, cooling valve EIS 1") << QList<int>{9} << 0.0 << 0.0 << 0.0 << 1 << false << false << 7 << false << "";
    QTest::newRow("12 cooling, no valve") << QList<int>{9, 7} << 0.0 << 0.0 << 0.0 << 6 << true << false << -1 << false << "";
    QTest::newRow("releases, heating") << QList<int>{12} << 0.0 << 1.0 << 0.0 << 6 << false << true << 9 << false << "37%";
    // With a release active but no valve linked, the icon stands alone. Under the change-over the
    // same lack of a valve leaves the column empty.
    QTest::newRow("releases, cooling lone") << QList<int>{12, 9, 7} << 0.0 << 0.0 << 1.0 << 6 << false << false << -1 << true << "";
    QTest::newRow("releases, heating lone") << QList<int>{12, 9, 8} << 0.0 << 1.0 << 0.0 << 6 << false << true << -1 << true << "";
    QTest::newRow("releases both 0") << QList<int>{12} << 0.0 << 0.0 << 0.0 << 6 << true << true << -1 << false << "";
    QTest::newRow("none, heating valve") << QList<int>{10, 11, 12, 9} << 0.0 << 0.0 << 0.0 << 6 << false << true << 8 << false << "37%";
    QTest::newRow("none, EIS 1") << QList<int>{10, 11, 12} << 0.0 << 0.0 << 0.0 << 1 << false << true << 9 << false << "";
}

void Tst_Tile_Room::column5()
{
    QFETCH(QList<int>, unlinked);
    QFETCH(double, changeover);
    QFETCH(double, heat_release);
    QFETCH(double, cool_release);
    QFETCH(int, valve_typ);
    QFETCH(bool, empty);
    QFETCH(bool, heating);
    QFETCH(int, state);
    QFETCH(bool, lone);
    QFETCH(QString, text);
    Room_World w;
    for (int i : unlinked)
        w.unlink(i);
    for (int i = 7; i <= 9; ++i) {
        // Enters the three valve addresses again with the row's data type: type 1 holds on or off
        // and gives no text, type 6 holds 37 and gives "37%".
        w.world.add_addr(7, 1, i + 1, "Ventil", valve_typ, 0);
        w.world.m_store->m_addr_tree.find_addr_db(room_addr(i))->set_value(valve_typ == 1 ? 1 : 37);
    }
    w.world.m_store->m_addr_tree.find_addr_db(room_addr(12))->set_value(changeover);
    QVERIFY(w.make());
    // Set directly after make(), in place of telegrams on links 10 and 11.
    w.tile->m_release_heat = heat_release;
    w.tile->m_release_cool = cool_release;
    const CZT_Gui_Control_App_Raumr::Column5 c = w.tile->column5();
    QCOMPARE(c.empty, empty);
    // For an empty column the other fields are not compared, so the values in those rows carry no
    // meaning.
    if (!empty) {
        QCOMPARE(c.heating, heating);
        QCOMPARE(c.state_index, state);
        QCOMPARE(c.lone_icon, lone);
    }
    QCOMPARE(w.tile->column5_text(), text);
}

// Checks the entries and the linking without showing a menu; logic_menu_run() covers the way
// through the real one.
void Tst_Tile_Room::logic_link_menu()
{
    Room_World w;
    ZT_LOGIC_Page p1, p2;
    p1.m_str_guid = "{lp1}";
    ZT_LOGIC_Control other;
    // A block of another type. It must not be listed, but it takes position 0 on its page.
    other.m_typ = 1001;
    other.m_str_guid = "{other}";
    p1.m_list_control = {other, room_block("{rr-a}", "Bad", 1)};
    p2.m_str_guid = "{lp2}";
    p2.m_list_control = {room_block("{rr-b}", "", 2)};
    w.world.m_store->m_logic_pages = {p1, p2};
    // Param 10 holds the guid of the linked block; the entry with the same guid gets the check
    // mark.
    set_param(w.record, 10, "{rr-b}");
    // An address that no block uses, so it is plain to see whether link 12 was left alone.
    const ZT_Addr kept(6, 6, 6);
    set_addr(w.record, 12, kept);
    QVERIFY(w.make());
    const QList<ZT_Logic_Link_Entry> entries = w.tile->logic_link_entries();
    QCOMPARE(entries.size(), 2);
    // The number is the block's position on its own page: "Bad" comes second after the other
    // block, so it is 1. The block on the second page is first there and gets 0. Without a name
    // the entry shows "Raumregler".
    QCOMPARE(entries[0].text, QStringLiteral("1: Bad"));
    QCOMPARE(entries[0].data, QStringLiteral("{rr-a}"));
    QVERIFY(!entries[0].checked);
    QCOMPARE(entries[1].text, QStringLiteral("0: Raumregler"));
    QVERIFY(entries[1].checked);

    // Cleared so that the checks below see just what link_logic_block() itself does.
    w.world.m_host.m_modified = false;
    // An unknown guid is refused and the project does not count as changed.
    QVERIFY(!w.tile->link_logic_block("{missing}"));
    QVERIFY(!w.world.m_host.m_modified);
    QVERIFY(w.tile->link_logic_block("{rr-a}"));
    QCOMPARE(w.tile->get_param(10), QStringLiteral("{rr-a}"));
    QVERIFY(w.world.m_host.m_modified);
    const QList<QPair<int, ZT_Addr>> expect = {
        {0, ZT_Addr(9, 1, 1)},   {1, ZT_Addr(9, 1, 2)},   {2, ZT_Addr(9, 1, 3)},  {3, ZT_Addr(9, 1, 4)},
        {4, ZT_Addr(9, 1, 5)},   {5, ZT_Addr(9, 1, 103)}, {6, ZT_Addr(9, 1, 12)}, {7, ZT_Addr(9, 1, 101)},
        {8, ZT_Addr(9, 1, 100)}, {9, ZT_Addr(9, 1, 102)}, {10, ZT_Addr(9, 1, 9)}, {11, ZT_Addr(9, 1, 8)},
        {12, kept},              {13, ZT_Addr(9, 1, 11)},
    };
    for (const auto &e : expect)
        QVERIFY2(w.tile->get_addr(unsigned(e.first)) == e.second, qPrintable(QString::number(e.first)));
    // The check mark follows param 10, so it has moved from the second entry to the first.
    QVERIFY(w.tile->logic_link_entries()[0].checked);
    QVERIFY(!w.tile->logic_link_entries()[1].checked);
}

// Besides the two choices, the rows cover the ways that leave the links alone: Escape, a project
// without a room controller, play mode and a host without an editor. The first of these still
// shows the menu, the second shows a box, the last two show nothing.
void Tst_Tile_Room::logic_menu_run_data()
{
    QTest::addColumn<bool>("blocks");
    QTest::addColumn<bool>("play");
    QTest::addColumn<bool>("editor");
    QTest::addColumn<int>("choose");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<bool>("box");
    QTest::addColumn<QByteArray>("linked");
    QTest::addColumn<int>("base"); // middle group of the copied pins, 0 for none
    const QByteArray none = "{rr-b}"; // the link as stored
    QTest::newRow("named block") << true << false << true << 0 << true << false << QByteArray("{rr-a}") << 1;
    // Choosing the block that is already linked copies its pins again and marks the project as
    // changed.
    QTest::newRow("marked block again") << true << false << true << 1 << true << false << QByteArray("{rr-b}") << 2;
    QTest::newRow("closed without choice") << true << false << true << -1 << true << false << none << 0;
    QTest::newRow("no room controller") << false << false << true << 0 << false << true << none << 0;
    QTest::newRow("play mode") << true << true << true << 0 << false << false << none << 0;
    QTest::newRow("no workbench") << true << false << false << 0 << false << false << none << 0;
}

void Tst_Tile_Room::logic_menu_run()
{
    QFETCH(bool, blocks);
    QFETCH(bool, play);
    QFETCH(bool, editor);
    QFETCH(int, choose);
    QFETCH(bool, menu);
    QFETCH(bool, box);
    QFETCH(QByteArray, linked);
    QFETCH(int, base);
    // Declared before the room world, so it outlives the tile that gets a pointer to it below.
    Room_Menu_Host host;
    Room_World w;
    // Both hosts work on the same store, so the pages set up here are the ones the menu reads.
    host.m_store = w.world.m_store.get();
    host.m_play = play;
    host.m_editor = editor;
    ZT_LOGIC_Page p1, p2;
    p1.m_str_guid = "{lp1}";
    ZT_LOGIC_Control other;
    other.m_typ = 1001;
    other.m_str_guid = "{other}";
    p1.m_list_control = {other};
    if (blocks) {
        // Saved as "Bad"; the logic editor holds the new name until synced.
        p1.m_list_control.append(room_block("{rr-a}", "Bad", 1));
        p2.m_list_control = {room_block("{rr-b}", "", 2)};
    }
    p2.m_str_guid = "{lp2}";
    w.world.m_store->m_logic_pages = {p1, p2};
    // Renames the block during the sync. A menu built from pages read earlier would still list
    // "Bad".
    host.m_on_sync = [&w] {
        for (ZT_LOGIC_Page &page : w.world.m_store->m_logic_pages)
            for (ZT_LOGIC_Control &b : page.m_list_control)
                if (b.m_str_guid == "{rr-a}")
                    b.m_str_name = "Bad OG";
    };
    set_param(w.record, 10, "{rr-b}");
    const ZT_Addr kept(6, 6, 6);
    set_addr(w.record, 12, kept);
    QVERIFY(w.make());
    // Links 0..11 and 13 as edited by hand (room_addr), which a choice
    // overwrites.
    w.tile->set_host(&host);

    const Room_Menu_Seen seen = room_run_link_menu(w.tile.get(), choose);

    QCOMPARE(seen.menu, menu);
    if (menu) {
        QCOMPARE(seen.title, QStringLiteral("Logik"));
        // Synced first: the block's new name is listed.
        QCOMPARE(seen.texts, QStringList({QStringLiteral("1: Bad OG"), QStringLiteral("0: Raumregler")}));
        QCOMPARE(seen.checkable, QList<bool>({true, true}));
        QCOMPARE(seen.checked, QList<bool>({false, true}));
    }
    QCOMPARE(!seen.box_text.isEmpty(), box);
    if (box) {
        QCOMPARE(seen.box_title, QStringLiteral("tarnovalis"));
        QCOMPARE(seen.box_text, QStringLiteral("Keine Logiken von Typ Raumregler vorhanden."));
    }
    // The logic editor is asked only in edit mode on a host with an editor; in the other rows the
    // log has to stay empty.
    const bool asked = !play && editor;
    QCOMPARE(!host.m_log.isEmpty(), asked);
    if (asked) {
        // The sync comes before the pages are read, and just once for each right click.
        QCOMPARE(host.m_log.first(), QStringLiteral("sync"));
        QVERIFY(host.m_log.contains(QStringLiteral("pages")));
        QCOMPARE(host.m_log.count(QStringLiteral("sync")), 1);
    }
    // The stored param and the tile's own copy of the guid have to change together.
    QCOMPARE(w.tile->get_param(10).toUtf8(), linked);
    QCOMPARE(w.tile->m_logic_guid, linked);
    QCOMPARE(host.m_modified, base != 0);
    // Without a copied block the base passed here does not matter: the loop then takes only the
    // link numbers from the table and expects the addresses from before.
    for (const auto &e : room_block_links(base ? base : 1, kept)) {
        const ZT_Addr expect = base ? e.second : (e.first == 12 ? kept : room_addr(e.first));
        QVERIFY2(w.tile->get_addr(unsigned(e.first)) == expect, qPrintable(QString::number(e.first)));
    }
}

void Tst_Tile_Room::slider_steps_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<bool>("popup");
    QTest::addColumn<double>("written");
    // The step is limited on the side it moves to: 95 + 10 is 105 and becomes 100, 5 - 10 becomes
    // 0. With equal limits there is no limiting, so 50 + 10 stays 60.
    QTest::newRow("95 + 10") << 95.0 << 10.0 << 0.0 << 100.0 << true << false << 100.0;
    QTest::newRow("100 + 10") << 100.0 << 10.0 << 0.0 << 100.0 << true << false << 100.0;
    QTest::newRow("5 - 10") << 5.0 << 10.0 << 0.0 << 100.0 << false << false << 0.0;
    QTest::newRow("50 - 10") << 50.0 << 10.0 << 0.0 << 100.0 << false << false << 40.0;
    QTest::newRow("empty range unlimited") << 50.0 << 10.0 << 20.0 << 20.0 << true << false << 60.0;
    QTest::newRow("popup 95 + 10") << 95.0 << 10.0 << 0.0 << 100.0 << true << true << 100.0;
    QTest::newRow("popup 5 - 10") << 5.0 << 10.0 << 0.0 << 100.0 << false << true << 0.0;
    QTest::newRow("popup 30 + 10") << 30.0 << 10.0 << 0.0 << 100.0 << true << true << 40.0;
    // Plus keeps only to the maximum, minus only to the minimum.
    QTest::newRow("-20 + 10") << -20.0 << 10.0 << 0.0 << 100.0 << true << false << -10.0;
    QTest::newRow("120 - 10") << 120.0 << 10.0 << 0.0 << 100.0 << false << false << 110.0;
    QTest::newRow("popup -20 + 10") << -20.0 << 10.0 << 0.0 << 100.0 << true << true << -10.0;
    QTest::newRow("popup 120 - 10") << 120.0 << 10.0 << 0.0 << 100.0 << false << true << 110.0;
}

// Runs the same rows on the tile's own buttons and on those of the popup, which have to write the
// same values.
void Tst_Tile_Room::slider_steps()
{
    QFETCH(double, start);
    QFETCH(double, step);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(bool, plus);
    QFETCH(bool, popup);
    QFETCH(double, written);
    Slider_World s;
    set_param(s.record, 6, QByteArray::number(min));
    set_param(s.record, 7, QByteArray::number(max));
    // Params 8 and 9 both get the row's step, so these rows do not tell which of the two a press
    // reads.
    set_param(s.record, 8, QByteArray::number(step));
    set_param(s.record, 9, QByteArray::number(step));
    s.world.m_store->m_addr_tree.find_addr_db(k_sl_value)->set_value(start);
    QVERIFY(s.make());
    // The start value comes from the address tree and was read by make(), before there was a
    // connection.
    QCOMPARE(s.tile->m_value, start);
    Online online(&s.world.m_host);
    QVERIFY(online.start());
    const QString shown = s.tile->m_str_value;
    if (popup) {
        CZT_Gui_Control_App_Slider_Popup *pp = s.open();
        QVERIFY(pp->isVisible());
        press(pp, (plus ? pp->m_rect_plus : pp->m_rect_minus).center());
        // A press in the popup starts the hold-off, during which values from the bus do not move
        // the popup's display.
        QCOMPARE(pp->m_countdown, CZT_Gui_Control_App_Slider_Popup::k_hold_off_ticks);
    } else {
        room_tap(s.tile.get(), (plus ? s.tile->m_rect_plus : s.tile->m_rect_minus).center());
    }
    QCOMPARE(room_writes(online), (QList<Room_Write>{{room_key(k_sl_value), written}}));
    QCOMPARE(s.tile->m_value, written);
    // The text waits for the value from the bus.
    QCOMPARE(s.tile->m_str_value, shown);
}

// The slider sends a typed value as it is: 150 goes out as 150. Offset and factor still apply, so
// 42 becomes (42 + 2) * 10 = 440.
void Tst_Tile_Room::slider_keypad_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QList<Room_Write>>("writes");
    QTest::newRow("150 unchanged") << "C150K" << "0" << "1" << QList<Room_Write>{{room_key(k_sl_value), 150}};
    QTest::newRow("42") << "C42K" << "0" << "1" << QList<Room_Write>{{room_key(k_sl_value), 42}};
    QTest::newRow("42 offset 2 factor 10") << "C42K" << "2" << "10" << QList<Room_Write>{{room_key(k_sl_value), 440}};
    QTest::newRow("no number is 0") << "CK" << "0" << "1" << QList<Room_Write>{{room_key(k_sl_value), 0}};
}

void Tst_Tile_Room::slider_keypad()
{
    QFETCH(QString, keys);
    QFETCH(QString, offset);
    QFETCH(QString, factor);
    QFETCH(QList<Room_Write>, writes);
    Slider_World s;
    // The slider keeps the factor in param 11 and the offset in param 12, the reverse of the room
    // tile.
    set_param(s.record, 11, factor.toLatin1());
    set_param(s.record, 12, offset.toLatin1());
    QVERIFY(s.make());
    Online online(&s.world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Slider_Popup *pp = s.open();
    press(pp, pp->m_rect_value.center());
    QVERIFY(pp->keypad() && pp->keypad()->isVisible());
    room_type_keys(pp->keypad(), keys);
    QCOMPARE(room_writes(online), writes);
}

// Follows one drag from the press to the end of the hold-off. Moves change just the display; the
// 300 ms ticks and the release send.
void Tst_Tile_Room::slider_drag_online()
{
    Slider_World s;
    QVERIFY(s.make());
    Online online(&s.world.m_host);
    QVERIFY(online.start());
    online.m_watched = s.tile.get();
    CZT_Gui_Control_App_Slider_Popup *pp = s.open();
    const QRect track = pp->m_rect_track;
    // The value is still 0, so the knob is looked up at level 0. The press has to hit it, or no
    // drag begins.
    const QPoint knob = pp->knob_rect(0, track).center().toPoint();
    press(pp, knob);
    QVERIFY(pp->m_dragging);
    // Cuts the level to a whole pixel, which is why the values below are compared with a tolerance
    // of 1.
    auto y_of = [&](double pct) { return int(pp->level_to_y(pct, track)); };
    // Two moves before one tick: the 20 is overtaken by the 30 and does not reach the bus.
    move(pp, QPoint(knob.x(), y_of(20)));
    move(pp, QPoint(knob.x(), y_of(30)));
    pp->on_tick(100); // only the 300 ms ticks send
    pp->on_tick(300);
    pp->on_tick(300); // unchanged: nothing
    move(pp, QPoint(knob.x(), y_of(60)));
    pp->on_tick(300);
    // Feedback during the drag does not move the display.
    const double shown = pp->m_display;
    QVERIFY(room_bus_double(online, k_sl_value, 5));
    QCOMPARE(pp->m_display, shown);
    move(pp, QPoint(knob.x(), y_of(80)));
    // The release sends 80 by itself, without waiting for a tick.
    release(pp, QPoint(knob.x(), y_of(80)));
    const QList<Room_Write> got = room_writes(online);
    // 30 and 60 from the ticks and 80 from the release. The tick without a move in between added
    // nothing.
    QCOMPARE(got.size(), 3);
    QVERIFY(qAbs(got[0].value - 30) <= 1);
    QVERIFY(qAbs(got[1].value - 60) <= 1);
    QVERIFY(qAbs(got[2].value - 80) <= 1);
    QVERIFY(!pp->m_dragging);
    // Online the tile keeps the bus value, not the finger.
    QCOMPARE(s.tile->m_value, 5.0);
    // Five ticks of hold-off, then the display shows the tile's value.
    for (int i = 0; i < 4; ++i)
        pp->on_tick(300);
    QVERIFY(room_bus_double(online, k_sl_value, 7));
    QVERIFY(qAbs(pp->m_display - 80) <= 1);
    pp->on_tick(300);
    QCOMPARE(pp->m_display, 7.0);
    QVERIFY(room_bus_double(online, k_sl_value, 9));
    QCOMPARE(pp->m_display, 9.0);
}

// Without a connection no feedback can come, so the tile takes the value from the drag itself, at
// the move as well as at the release. The release goes to a new level without a move before it, so
// its own position has to count.
void Tst_Tile_Room::slider_drag_offline()
{
    Slider_World s;
    QVERIFY(s.make());
    CZT_Gui_Control_App_Slider_Popup *pp = s.open();
    const QRect track = pp->m_rect_track;
    const QPoint knob = pp->knob_rect(0, track).center().toPoint();
    press(pp, knob);
    move(pp, QPoint(knob.x(), int(pp->level_to_y(50, track))));
    QVERIFY(qAbs(s.tile->m_value - 50) <= 1);
    release(pp, QPoint(knob.x(), int(pp->level_to_y(70, track))));
    QVERIFY(qAbs(s.tile->m_value - 70) <= 1);
}

void Tst_Tile_Room::slider_drag_limits_data()
{
    QTest::addColumn<QByteArray>("min");
    QTest::addColumn<QByteArray>("max");
    QTest::addColumn<double>("level"); // where the knob is released, percent
    QTest::addColumn<double>("written");
    QTest::newRow("in order") << QByteArray("0") << QByteArray("100") << 40.0 << 40.0;
    // Halfway between 10 and 20 is 15, which shows that the level is mapped to the range and not
    // sent as a percentage.
    QTest::newRow("in order, shifted") << QByteArray("10") << QByteArray("20") << 50.0 << 15.0;
    // Raised to the minimum, then limited to the maximum: the maximum wins.
    QTest::newRow("reversed") << QByteArray("20") << QByteArray("10") << 40.0 << 10.0;
    QTest::newRow("reversed, bottom") << QByteArray("20") << QByteArray("10") << 0.0 << 10.0;
    // Equal limits give 0, not the 20 that both limits name.
    QTest::newRow("empty range") << QByteArray("20") << QByteArray("20") << 40.0 << 0.0;
}

// The popup's knob dragged and released: the release writes the value.
void Tst_Tile_Room::slider_drag_limits()
{
    QFETCH(QByteArray, min);
    QFETCH(QByteArray, max);
    QFETCH(double, level);
    QFETCH(double, written);
    Slider_World s;
    set_param(s.record, 6, min);
    set_param(s.record, 7, max);
    QVERIFY(s.make());
    Online online(&s.world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Slider_Popup *pp = s.open();
    const QRect track = pp->m_rect_track;
    // The knob is looked up at the tile's present value, since these ranges do not all begin at 0.
    // Pressing elsewhere would not start the drag.
    const QPoint knob = pp->knob_rect(s.tile->value_to_percent(s.tile->m_value), track).center().toPoint();
    press(pp, knob);
    QVERIFY(pp->m_dragging);
    const QPoint to(knob.x(), int(pp->level_to_y(level, track)));
    move(pp, to);
    release(pp, to);
    const QList<Room_Write> got = room_writes(online);
    QVERIFY(!got.isEmpty());
    // Looks at the last write, the one from the release. The tolerance covers the rounding of the
    // level to a pixel.
    QVERIFY2(qAbs(got.last().value - written) <= 1, qPrintable(QString::number(got.last().value)));
}

// A value on the feedback address counts as the slider's value. It updates the number, the text
// and the tree entry of the main address, but nothing is written to the bus, so feedback cannot
// start a loop.
void Tst_Tile_Room::slider_feedback_rm()
{
    Slider_World s(14);
    // The one-byte type goes with a whole-number format; the doubled percent sign prints one.
    set_param(s.record, 10, "%d%%");
    QVERIFY(s.make());
    QCOMPARE(s.tile->m_str_value, QStringLiteral("0%"));
    Online online(&s.world.m_host);
    QVERIFY(online.start());
    online.m_watched = s.tile.get();
    QVERIFY(online.bus_value(8, 1, 2, 42, 14));
    QCOMPARE(s.tile->m_value, 42.0);
    QCOMPARE(s.tile->m_str_value, QStringLiteral("42%"));
    QCOMPARE(s.world.m_store->m_addr_tree.find_addr_db(k_sl_value)->get_value(), 42.0);
    QCOMPARE(online.writes_total(), 0);
}

void Tst_Tile_Room::slider_empty_range()
{
    Slider_World s;
    set_param(s.record, 6, "20");
    set_param(s.record, 7, "20");
    s.world.m_store->m_addr_tree.find_addr_db(k_sl_value)->set_value(20);
    QVERIFY(s.make());
    Online online(&s.world.m_host);
    QVERIFY(online.start());
    // Both directions give 0 for a range without width: 20 is 0 percent, and 50 percent is the
    // value 0 although both limits are 20.
    QCOMPARE(s.tile->value_to_percent(20), 0.0);
    QCOMPARE(s.tile->percent_to_value(50), 0.0);
    // The knob sits at the top; a drag writes 0 at every level.
    CZT_Gui_Control_App_Slider_Popup *pp = s.open();
    const QRect track = pp->m_rect_track;
    const QPoint knob = pp->knob_rect(0, track).center().toPoint();
    press(pp, knob);
    QVERIFY(pp->m_dragging);
    move(pp, QPoint(knob.x(), track.center().y()));
    // The finger is at half height, but the display stays at 0 because no level has a value of its
    // own.
    QCOMPARE(pp->m_display, 0.0);
    pp->on_tick(300);
    release(pp, QPoint(knob.x(), track.center().y()));
    QVERIFY(!pp->m_dragging);
    // Two equal writes: one from the tick and one from the release, which sends even though the
    // value has not changed.
    QCOMPARE(room_writes(online), (QList<Room_Write>{{room_key(k_sl_value), 0}, {room_key(k_sl_value), 0}}));
}

// Hiding the tile takes the popup along and ends the drag, although no release arrives. A drag
// left open would keep the popup from following the bus later.
void Tst_Tile_Room::slider_hide_mid_drag()
{
    Slider_World s;
    QVERIFY(s.make());
    CZT_Gui_Control_App_Slider_Popup *pp = s.open();
    press(pp, pp->knob_rect(0, pp->m_rect_track).center().toPoint());
    QVERIFY(pp->m_dragging);
    s.tile->hide();
    QVERIFY(!pp->isVisible());
    QVERIFY(!pp->m_dragging);
    // One tick more than the five of the hold-off, so a hold-off that may be running is over
    // before the next value comes.
    for (int i = 0; i < 6; ++i)
        pp->on_tick(300);
    pp->on_port_value(nullptr, 0, 33);
    QCOMPARE(pp->m_display, 33.0);
}

void Tst_Tile_Room::help_pages()
{
    // Every operator tile of the type table (a row with a class and a help
    // page) built through the factory names the row's title and help page.
    Tile_World world;
    int count = 0, walked = 0;
    const ZT_Gui_Type *rows = gui_types(&count);
    for (int i = 0; i < count; ++i) {
        const ZT_Gui_Type &row = rows[i];
        const bool operator_tile = (row.id >= 106 && row.id <= 117) || (row.id >= 1119 && row.id <= 1121);
        // Rows outside the two number ranges and rows without a registered maker are passed over,
        // so a maker that is not registered does not fail here; the count at the end catches it.
        ZT_Gui_Control_Maker maker = gui_control_maker(row.id);
        if (!operator_tile || !maker)
            continue;
        QVERIFY2(row.help_page, qPrintable(QString::number(row.id)));
        std::unique_ptr<CZT_Gui_Control> c(maker(world.page(), tile_record(row.id, 200, 50)));
        QVERIFY(c);
        // The title is looked up under the base class's translation context, not under that of the
        // single tile class.
        QCOMPARE(c->type_title(), QCoreApplication::translate("CZT_Gui_Control", row.title));
        QCOMPARE(c->help_page(), QString::fromLatin1(row.help_page));
        // Counted so that the loop cannot pass without having built anything: 106 to 110 are five,
        // 112 to 117 are six, and with 1119 and 1121 that makes the 13 asked for below.
        ++walked;
    }
    // 106..110, 112..117, 1119, 1121 exist here at least.
    QVERIFY(walked >= 13);
}

// A host that loads the program's images, as the main window does.
class Room_Icon_Host : public Recording_Host {
public:
    // Loads an image at its first use and keeps it. The returned pointer stays valid when further
    // names are added, because map entries do not move. A name that cannot be loaded gives a null
    // pixmap, which shots() checks for.
    QPixmap *cached_pixmap(const QString &name) override
    {
        auto it = m_cache.find(name);
        if (it == m_cache.end())
            it = m_cache.insert(name, QPixmap(name));
        return &it.value();
    }
    QMap<QString, QPixmap> m_cache;
};

// The room popup's value cell and a chosen mode button as drawn by hand
// from the cells: "Soll:" left and top, the filled outline over it, the
// value centred at the popup's font size; the name right-aligned in the
// tile's font colour also on the grey of a chosen button.
void Tst_Tile_Room::popup_cells_painted()
{
    Room_World w;
    QVERIFY(w.make());
    // Fixed colours, so the reference below does not depend on the defaults of the tile.
    w.tile->m_color_bg = QColor(QStringLiteral("#202020"));
    w.tile->m_color_font = QColor(Qt::white);
    w.tile->m_mode = 1;
    w.tile->m_setpoint[0] = 21.5;
    w.tile->m_shown_setpoint = 21.0;
    CZT_Gui_Control_App_Raumr_Popup *pp = w.open();
    QVERIFY(pp->isVisible());
    const QImage shown = room_shot(pp, "room_popup_cells");
    // Same size and format as the shot, otherwise the pixels could not be compared one by one.
    QImage ref(shown.size(), shown.format());
    ref.fill(w.tile->m_color_bg);
    {
        QPainter p(&ref);
        // Has to match the popup's own settings: other smoothing changes the edge pixels of lines
        // and letters, and the comparison is exact.
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        QFont f = w.tile->m_font;
        // The font size follows the button height, cut to whole pixels: a button 50 high gives 30.
        f.setPixelSize(int(0.6 * pp->m_rect_mode[0].height()));
        p.setFont(f);
        p.setPen(QPen(w.tile->m_color_font, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(w.tile->m_color_bg);
        p.drawText(pp->m_rect_value.adjusted(1, 1, -1, -1), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Soll:"));
        // The brush has the background colour, so this rectangle covers the label just drawn
        // inside it. Drawing the label afterwards would give a different picture from the popup.
        p.drawRect(pp->m_rect_value); // over the label
        // The set-point of the chosen mode, followed in brackets by the value that came back on
        // "Soll RM".
        p.drawText(pp->m_rect_value.adjusted(0, 0, -5, 0), Qt::AlignCenter, QStringLiteral("21.5° (21.0°)"));
        p.setBrush(QColor(Qt::gray));
        p.drawRect(pp->m_rect_mode[0]);
        p.drawText(pp->m_rect_mode[0].adjusted(0, 0, -5, 0), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Komfort"));
    }
    // Compares the area pixel by pixel, edges included, and stops at the first difference.
    const auto same = [&](const QRect &area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (shown.pixel(x, y) != ref.pixel(x, y))
                    return false;
        return true;
    };
    // The button right of its icon's square.
    const QRect name = pp->m_rect_mode[0].adjusted(pp->m_rect_mode[0].height(), -1, 1, 1);
    // Puts both results into one string, so a failure tells at once which of the two cells
    // differs. A true result prints as 1.
    QCOMPARE(QStringLiteral("value cell %1, chosen mode button %2")
                 .arg(same(pp->m_rect_value.adjusted(-1, -1, 1, 1)))
                 .arg(same(name)),
             QStringLiteral("value cell 1, chosen mode button 1"));
}

// Pictures of both tiles and their popups. The checks are few: the icons are loaded, the pictures
// are not empty and the popup signs have full corners.
void Tst_Tile_Room::shots()
{
    Room_World w;
    set_param(w.record, 0, "Wohnzimmer ");
    w.unlink(5);
    w.record.m_width = 640;
    QVERIFY(w.make());
    Room_Icon_Host icons;
    icons.m_store = w.world.m_store.get();
    w.tile->set_host(&icons);
    // Run again after the change of host, because make() had already read the properties with the
    // world's own host.
    w.tile->apply_properties();
    QVERIFY(!w.tile->m_icon_mode[0].isNull());
    QVERIFY(!w.tile->m_icon_cool_off.isNull());
    w.world.m_store->m_addr_tree.find_addr_db(room_addr(9))->set_value(37);
    w.tile->m_mode = 1;
    w.tile->m_setpoint[0] = 21.5;
    w.tile->m_room_temp = 20.8;
    w.tile->m_release_heat = 1;
    w.world.m_sv->resize(800, 600);
    w.tile->setGeometry(10, 10, 640, 80);
    QVERIFY(!room_shot(w.tile.get(), "room_horizontal").isNull());
    // Goes into the record the tile holds itself, since w.record no longer reaches a tile that has
    // been built. apply_properties() then takes it over.
    set_param(w.tile->m_record, 9, "1");
    w.tile->apply_properties();
    w.tile->resize(200, 80);
    QVERIFY(!room_shot(w.tile.get(), "room_compact").isNull());
    CZT_Gui_Control_App_Raumr_Popup *pp = w.open();
    QVERIFY(pp->isVisible());
    QVERIFY(!room_shot(pp, "room_popup").isNull());

    Slider_World s;
    set_param(s.record, 0, "Helligkeit");
    set_param(s.record, 10, "%.1f %%");
    s.world.m_store->m_addr_tree.find_addr_db(k_sl_value)->set_value(35);
    QVERIFY(s.make());
    QVERIFY(!room_shot(s.tile.get(), "slider_tile").isNull());
    CZT_Gui_Control_App_Slider_Popup *sp = s.open();
    const QImage popup = room_shot(sp, "slider_popup");
    QVERIFY(!popup.isNull());
    // The popup's signs have square caps: the corner beyond each bar's end
    // is fully in the font colour.
    for (const QRect &cell : {sp->m_rect_plus, sp->m_rect_minus}) {
        // Takes the bar from the same function that lays out the signs, so the test finds its ends
        // without fixed pixel positions. The two points lie just past the ends and off the centre
        // line, where flat or round line ends would not give the full colour.
        const QLine bar = zt_sign_strokes(cell, 30).horizontal;
        QCOMPARE(popup.pixelColor(bar.x2() + 1, bar.y2() - 2), s.tile->m_color_font);
        QCOMPARE(popup.pixelColor(bar.x1() - 2, bar.y1() + 1), s.tile->m_color_font);
    }
}

// The test class is declared in this .cpp with Q_OBJECT, so its generated moc code has to be
// included below.
TARNO_TEST_MAIN(Tst_Tile_Room)
#include "tst_tile_room.moc"
