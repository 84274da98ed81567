// The house-state button against the fake controller: what presses,
// releases and cancelled presses of the four functions write as message 13,
// the feedback address, and the scene box of settings mode 2.
#include "house_state_test_support.h"

#include "gui/house_state/zt_gui_control_app_hausstatus_button.h"
#include "support/test_registry.h"

using namespace house_state_test;

// Plays gestures on a button tile joined to a fake controller and compares the bytes written, the
// shown state m_on and the stored address values with tables. Each test function takes its rows
// from the function of the same name ending in _data, which Qt Test runs first. The tests that
// need a connection build a Button_Fixture and check its ok flag before anything else; the default
// and layout tests use a bare tile in a Tile_World. Gesture has to be a metatype to serve as a
// table column.
Q_DECLARE_METATYPE(tiles_test::Gesture)

namespace {

const ZT_Addr k_button(4, 0, 1);
const ZT_Addr k_button_fb(4, 0, 2);
// A 200 x 100 button: the scene box is (0, 0, 50, 50).
const QPoint k_in_tile(150, 70);
const QPoint k_in_box(20, 20);

// Member order matters here: online is initialised with the address of world.m_host, so world must
// come first, and tile comes last so that it is destroyed while the other two still exist.
struct Button_Fixture {
    // Addresses 0 and 1 are the switch and its feedback; parameters 10 to 13 hold the off value,
    // the on value, the function and the ignore flag. The page orientation is set before the tile
    // is created because the tile's defaults depend on it.
    Button_Fixture(int function, int off, int on, bool ignore, int orientation = 0)
    {
        world.add_addr(4, 0, 1, "Taste", 14);
        world.add_addr(4, 0, 2, "Taste RM", 14);
        world.page()->m_page.m_page_orientation = orientation;
        ZT_GUI_Control r = tile_record(1523, 200, 100);
        set_addr(r, 0, k_button);
        set_addr(r, 1, k_button_fb);
        set_param(r, 10, QByteArray::number(off));
        set_param(r, 11, QByteArray::number(on));
        set_param(r, 12, QByteArray::number(function));
        set_param(r, 13, ignore ? "1" : "0");
        tile.reset(new CZT_Gui_Control_App_Hausstatus_Button(world.page(), r));
        tile->apply_properties();
        tile->show();
        // The result is kept rather than checked here, so that the test function itself stops at
        // QVERIFY(f.ok) when the connection fails.
        ok = online.start();
        online.m_watched = tile.get();
    }
    Tile_World world;
    Online online{&world.m_host};
    std::unique_ptr<CZT_Gui_Control_App_Hausstatus_Button> tile;
    bool ok = false;
};

} // namespace

class Tst_Button : public QObject {
    Q_OBJECT
private slots:
    void init() { g_app_mode = true; }
    void press_table_data();
    void press_table();
    void feedback_data();
    void feedback();
    void scene_box_data();
    void scene_box();
    void defaults_by_orientation_data();
    void defaults_by_orientation();
    void layout_data();
    void layout();
};

// Function 0 toggles between 0 and 1, function 1 switches between the off and on values, function
// 2 writes only the on value, and function 3 writes the on value at the press and the off value at
// the end. An empty list means that the gesture must write nothing.
void Tst_Button::press_table_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("off");
    QTest::addColumn<int>("on");
    QTest::addColumn<int>("start"); // last value from the bus, -1 none
    QTest::addColumn<Gesture>("g");
    QTest::addColumn<bool>("on_while_held");
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<bool>("on_after");
    using L = QList<int>;
    // The on value is 5 but 1 is written: toggling doesn't use the off and on parameters.
    QTest::newRow("toggle from 0") << 0 << 0 << 5 << -1 << Tap << false << L{1} << true;
    QTest::newRow("toggle from 1") << 0 << 0 << 5 << 1 << Tap << true << L{0} << false;
    // Any value other than 0 counts as on for the toggle, so 7 shows as on and the tap writes 0.
    QTest::newRow("toggle from 7") << 0 << 0 << 5 << 7 << Tap << true << L{0} << false;
    // The first tap leaves m_on true, yet the second writes 1 again: the next value follows the
    // last value received, and no feedback has changed that.
    QTest::newRow("toggle twice, no feedback") << 0 << 0 << 1 << -1 << Tap_Twice << false << L{1, 1} << true;
    QTest::newRow("toggle release out") << 0 << 0 << 1 << -1 << Release_Out << false << L{1} << true;
    QTest::newRow("toggle move") << 0 << 0 << 1 << -1 << Cancel_Move << false << L{} << false;
    QTest::newRow("toggle scroll") << 0 << 0 << 1 << -1 << Cancel_Scroll << false << L{} << false;
    QTest::newRow("toggle hide") << 0 << 0 << 1 << -1 << Cancel_Hide << false << L{} << false;
    QTest::newRow("values from off") << 1 << 10 << 90 << 10 << Tap << false << L{90} << true;
    QTest::newRow("values from on") << 1 << 10 << 90 << 90 << Tap << true << L{10} << false;
    // Only a last value equal to the off value leads to the on value. 50 matches neither, so the
    // tap writes 10, just as it does from 90.
    QTest::newRow("values from neither") << 1 << 10 << 90 << 50 << Tap << false << L{10} << false;
    QTest::newRow("values move") << 1 << 10 << 90 << 10 << Cancel_Move << false << L{} << false;
    // The tile shows on while held and drops back afterwards. The cancelled rows below write
    // nothing, so the single 100 has to wait for the release.
    QTest::newRow("only on tap") << 2 << 0 << 100 << -1 << Tap << true << L{100} << false;
    QTest::newRow("only on move") << 2 << 0 << 100 << -1 << Cancel_Move << true << L{} << false;
    QTest::newRow("only on scroll") << 2 << 0 << 100 << -1 << Cancel_Scroll << true << L{} << false;
    QTest::newRow("only on hide") << 2 << 0 << 100 << -1 << Cancel_Hide << true << L{} << false;
    QTest::newRow("push tap") << 3 << 0 << 100 << -1 << Tap << true << L{100, 0} << false;
    QTest::newRow("push release out") << 3 << 0 << 100 << -1 << Release_Out << true << L{100, 0} << false;
    // A cancelled press must still write the off value, since the on value went out at the press
    // and the receiver would otherwise stay at 100.
    QTest::newRow("push move") << 3 << 0 << 100 << -1 << Cancel_Move << true << L{100, 0} << false;
    QTest::newRow("push scroll") << 3 << 0 << 100 << -1 << Cancel_Scroll << true << L{100, 0} << false;
    QTest::newRow("push hide") << 3 << 0 << 100 << -1 << Cancel_Hide << true << L{100, 0} << false;
    // The release writes the configured off value 5, not a fixed 0.
    QTest::newRow("push 5/7 twice") << 3 << 5 << 7 << -1 << Tap_Twice << true << L{7, 5, 7, 5} << false;
    QTest::newRow("function 4") << 4 << 0 << 1 << -1 << Tap << false << L{} << false;
}

void Tst_Button::press_table()
{
    QFETCH(int, function);
    QFETCH(int, off);
    QFETCH(int, on);
    QFETCH(int, start);
    QFETCH(Gesture, g);
    QFETCH(bool, on_while_held);
    QFETCH(QList<int>, writes);
    QFETCH(bool, on_after);
    Button_Fixture f(function, off, on, false);
    QVERIFY(f.ok);
    if (start >= 0)
        QVERIFY(f.online.bus_value(4, 0, 1, start, 14));
    // Taking the start value from the bus must not cause a write, or the list compared below would
    // contain more than the gesture's own bytes.
    QCOMPARE(f.online.writes_total(), 0);
    press(f.tile.get(), k_in_tile);
    // Checked between press and release, because functions 2 and 3 show on only during that time.
    QCOMPARE(f.tile->m_on, on_while_held);
    finish_gesture(f.tile.get(), g, k_in_tile, QPoint(5, 95));
    QCOMPARE(f.online.writes_to(k_button), writes);
    QCOMPARE(f.tile->m_on, on_after);
}

// The test builds the tile with off value 10 and on value 90. Index 0 sends to the switch address
// and index 1 to the feedback address; "stored" is what the switch address's entry holds
// afterwards.
void Tst_Button::feedback_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<bool>("ignore");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("on");
    QTest::addColumn<double>("stored");
    QTest::newRow("toggle, switch 3") << 0 << false << 0 << 3 << true << 3.0;
    QTest::newRow("toggle, feedback 1") << 0 << false << 1 << 1 << true << 1.0;
    QTest::newRow("values, feedback = on") << 1 << false << 1 << 90 << true << 90.0;
    // Function 1 compares for equality with the on value: 89 is stored but doesn't show as on.
    QTest::newRow("values, feedback 89") << 1 << false << 1 << 89 << false << 89.0;
    QTest::newRow("push, switch = on") << 3 << false << 0 << 90 << true << 90.0;
    // With the ignore flag the feedback changes neither m_on nor the switch address's entry,
    // although m_last_value still takes the 1.
    QTest::newRow("ignore, feedback") << 0 << true << 1 << 1 << false << 0.0;
    // An unknown function still stores the value, but never shows it as on.
    QTest::newRow("function 7") << 7 << false << 1 << 1 << false << 1.0;
}

void Tst_Button::feedback()
{
    QFETCH(int, function);
    QFETCH(bool, ignore);
    QFETCH(int, index);
    QFETCH(int, value);
    QFETCH(bool, on);
    QFETCH(double, stored);
    Button_Fixture f(function, 10, 90, ignore);
    QVERIFY(f.ok);
    // Index 0 or 1 becomes the last part of the group address, 4/0/1 or 4/0/2.
    QVERIFY(f.online.bus_value(4, 0, index + 1, value, 14));
    QCOMPARE(f.tile->m_on, on);
    QCOMPARE(f.tile->m_last_value, double(value));
    // The feedback goes into the switch address's entry, without a telegram.
    QCOMPARE(CZT_Gui_Control::read_value(k_button), stored);
    QCOMPARE(f.online.writes_total(), 0);
}

void Tst_Button::scene_box_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QPoint>("down");
    QTest::addColumn<QPoint>("up");
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<bool>("checked");
    using L = QList<int>;
    QTest::newRow("toggle in box") << 0 << k_in_box << k_in_box << L{} << true;
    QTest::newRow("values in box") << 1 << k_in_box << k_in_box << L{} << true;
    QTest::newRow("only on in box") << 2 << k_in_box << k_in_box << L{} << true;
    QTest::newRow("push in box") << 3 << k_in_box << k_in_box << L{} << true;
    QTest::newRow("toggle outside") << 0 << k_in_tile << k_in_tile << L{1} << false;
    QTest::newRow("push outside") << 3 << k_in_tile << k_in_tile << L{100, 0} << false;
    // The press point decides about writing and the release point about the check mark: pressed
    // outside, the push writes 100 and 0, and released in the box it also checks the scene.
    QTest::newRow("push, release in box") << 3 << k_in_tile << QPoint(30, 15) << L{100, 0} << true;
}

void Tst_Button::scene_box()
{
    QFETCH(int, function);
    QFETCH(QPoint, down);
    QFETCH(QPoint, up);
    QFETCH(QList<int>, writes);
    QFETCH(bool, checked);
    Button_Fixture f(function, 0, 100, false);
    QVERIFY(f.ok);
    f.tile->m_mode = 2;
    QCOMPARE(f.tile->box_rect(), QRectF(0, 0, 50, 50));
    press(f.tile.get(), down);
    release(f.tile.get(), up);
    QCOMPARE(f.online.writes_to(k_button), writes);
    QCOMPARE(f.tile->is_checked(), checked);
    // Mode 1 draws no gear and switches as mode 0.
    f.tile->m_mode = 1;
    // Most rows leave the box checked, so it is cleared first; otherwise the last comparison
    // couldn't tell whether the tap in mode 1 changed it.
    f.tile->m_checked = false;
    tap(f.tile.get(), k_in_box);
    QCOMPARE(f.tile->is_checked(), false);
}

void Tst_Button::defaults_by_orientation_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("bg");
    QTest::addColumn<QString>("fg");
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("bottom");
    QTest::newRow("landscape page") << 0 << "42484e" << "ffffff" << 0 << 0;
    QTest::newRow("portrait page") << 1 << "dfdfdf" << "000000" << 1 << 1;
}

// The record sets no parameters, so the values read back are the tile's own defaults. They differ
// with the page's orientation, which is therefore set before the tile is built.
void Tst_Button::defaults_by_orientation()
{
    QFETCH(int, orientation);
    QFETCH(QString, bg);
    QFETCH(QString, fg);
    QFETCH(int, view);
    QFETCH(int, bottom);
    Tile_World world;
    world.page()->m_page.m_page_orientation = orientation;
    CZT_Gui_Control_App_Hausstatus_Button tile(world.page(), tile_record(1523, 200, 100));
    tile.apply_properties();
    for (unsigned i : {4u, 5u})
        QCOMPARE(tile.get_param(i), bg);
    for (unsigned i : {6u, 7u})
        QCOMPARE(tile.get_param(i), fg);
    QCOMPARE(tile.m_view, view);
    QCOMPARE(tile.m_border.m_bottom, bottom);
    QCOMPARE(tile.m_text_off, QStringLiteral("Button aus"));
    QCOMPARE(tile.m_text_on, QStringLiteral("Button ein"));
    // A new tile is off, so only the off text is listed.
    QCOMPARE(tile.texts(), QStringList{QStringLiteral("Button aus")});
    QCOMPARE(tile.help_page(), QStringLiteral("zt-gui-smartphone-hausstatus-button.html"));
}

// In view 1, m is a tenth of the height and q an eighth of the width. The text runs from m to 6q,
// and the icon starts at 6q + m and is 2q - 2m wide. 6q and 2q are cut to whole pixels separately:
// at width 101 they give 75 and 25, so the icon is 25 - 8 = 17 wide and ends at 96, not 97.
void Tst_Button::layout_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRectF>("text");
    QTest::addColumn<QRectF>("icon");
    QTest::newRow("view 0") << 0 << QSize(200, 100) << QRectF(0, 0, 200, 100) << QRectF(0, 0, 200, 100);
    // m = 10, q = 25: text 10..150, icon 160..190
    QTest::newRow("view 1, 200 x 100") << 1 << QSize(200, 100) << QRectF(10, 0, 140, 100) << QRectF(160, 10, 30, 80);
    // m = 4, q = 12.625: 6q = 75.75 -> 75, 2q = 25.25 -> 25
    QTest::newRow("view 1, 101 x 40") << 1 << QSize(101, 40) << QRectF(4, 0, 71, 40) << QRectF(79, 4, 17, 32);
}

void Tst_Button::layout()
{
    QFETCH(int, view);
    QFETCH(QSize, size);
    QFETCH(QRectF, text);
    QFETCH(QRectF, icon);
    Tile_World world;
    ZT_GUI_Control r = tile_record(1523, size.width(), size.height());
    // Parameter 8 is the view; setting it here overrides the default that would come from the page
    // orientation.
    set_param(r, 8, QByteArray::number(view));
    CZT_Gui_Control_App_Hausstatus_Button tile(world.page(), r);
    tile.apply_properties();
    QCOMPARE(tile.m_rect_text, text);
    QCOMPARE(tile.m_rect_icon, icon);
}

TARNO_TEST_MAIN(Tst_Button)
#include "tst_button.moc"
