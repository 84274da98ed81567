// Switch and dimmer plus/minus tiles against the fake controller: what
// presses, releases and cancelled presses write as message 13, the look,
// and how values from the bus drive the switch.
#include "support/gui_test_editor.h"
#include "support/test_registry.h"
#include "tile_test_support.h"

#include "gui/tiles/zt_gui_control_app_dimmer_pm.h"
#include "gui/tiles/zt_gui_control_app_frame.h"
#include "gui/tiles/zt_gui_control_app_schalter.h"
#include "gui/tiles/zt_gui_operator_tiles.h"

using namespace tiles_test;

// Needed to store a Gesture in a QVariant, which is how QTest keeps the values of a data column.
// It has to stand at global scope and before the first addColumn<Gesture>().
Q_DECLARE_METATYPE(tiles_test::Gesture)

namespace {

// The tiles take their addresses by index: the switch has its value at 0 and its feedback at 1,
// the dimmer its dimming at 0 and its brightness at 1.
const ZT_Addr k_value_addr(1, 1, 1);
const ZT_Addr k_feedback_addr(1, 1, 2);
const ZT_Addr k_dim_addr(2, 1, 1);
const ZT_Addr k_bright_addr(2, 1, 2);

// A 160 x 40 switch: caption 0..99, button 100..139, icon 140..159.
const QPoint k_in_button(120, 20);
// Also serves switch_table() as the point away from the button, where a press that began on the
// button is released.
const QPoint k_on_caption(50, 20);
const QPoint k_on_icon(150, 20);

} // namespace

class Tst_Tile_Press : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before all cases. Most of them construct their tile directly;
    // switch_start_values() lets the page make it from a record instead.
    void initTestCase() { register_operator_tiles(); }
    void switch_table_data();
    void switch_table();
    void switch_outside_and_editor_data();
    void switch_outside_and_editor();
    void switch_feedback_data();
    void switch_feedback();
    void switch_feedback_stored_without_telegram();
    void switch_update_running_data();
    void switch_update_running();
    void switch_start_values_data();
    void switch_start_values();
    void dimmer_table_data();
    void dimmer_table();
    void dimmer_start_value();
    void cancel_called_once_data();
    void cancel_called_once();
    void frame_passes_presses_data();
    void frame_passes_presses();
};

// "off", "on" and "function" go to parameters 13, 14 and 15, and "ignore" to 16. "on_while_held"
// is the look between press and release, "writes" the values sent in order, and "on_after" the
// look once the gesture is over.
void Tst_Tile_Press::switch_table_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("off");
    QTest::addColumn<int>("on");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("ignore");
    QTest::addColumn<Gesture>("g");
    QTest::addColumn<bool>("on_while_held");
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<bool>("on_after");

    using L = QList<int>;
    // function 0: writes only 1 and 0, whatever "Wert ein" says
    QTest::newRow("toggle 0/5 from 0 tap") << 0 << 0 << 5 << 0 << false << Tap << false << L{1} << true;
    // The value 5 counts as on, so the tap writes 0. From 0 the tap writes 1 and not the 5 given
    // as "Wert ein".
    QTest::newRow("toggle 0/5 from 5 tap") << 0 << 0 << 5 << 5 << false << Tap << true << L{0} << false;
    QTest::newRow("toggle out") << 0 << 0 << 1 << 0 << false << Release_Out << false << L{} << false;
    QTest::newRow("toggle move") << 0 << 0 << 1 << 0 << false << Cancel_Move << false << L{} << false;
    QTest::newRow("toggle scroll") << 0 << 0 << 1 << 0 << false << Cancel_Scroll << false << L{} << false;
    QTest::newRow("toggle hide") << 0 << 0 << 1 << 0 << false << Cancel_Hide << false << L{} << false;
    // The fake controller sends nothing back, so the stored value is still 0 at the second tap and
    // 1 is written again, although the tile already shows on. With "ignore" set the tile goes by
    // its own state instead, and the second tap writes 0.
    QTest::newRow("toggle twice, no feedback") << 0 << 0 << 1 << 0 << false << Tap_Twice << false << L{1, 1} << true;
    QTest::newRow("toggle twice, ignore") << 0 << 0 << 1 << 0 << true << Tap_Twice << false << L{1, 0} << false;
    // function 1
    QTest::newRow("values from on") << 1 << 0 << 100 << 100 << false << Tap << true << L{0} << false;
    // 50 is neither value: the button shows off, yet the tap writes "Wert aus". "Wert ein" is
    // written only when the stored value is the off value, as in the next row.
    QTest::newRow("values from between") << 1 << 0 << 100 << 50 << false << Tap << false << L{0} << false;
    QTest::newRow("values from off") << 1 << 0 << 100 << 0 << false << Tap << false << L{100} << true;
    QTest::newRow("values out") << 1 << 0 << 100 << 0 << false << Release_Out << false << L{} << false;
    QTest::newRow("values move") << 1 << 0 << 100 << 0 << false << Cancel_Move << false << L{} << false;
    QTest::newRow("values hide") << 1 << 0 << 100 << 0 << false << Cancel_Hide << false << L{} << false;
    QTest::newRow("values twice, ignore") << 1 << 0 << 100 << 0 << true << Tap_Twice << false << L{100, 0} << false;
    QTest::newRow("values twice, no feedback") << 1 << 0 << 100 << 0 << false << Tap_Twice << false << L{100, 100}
                                               << true;
    // function 2: the press shows on, the release writes "Wert ein"
    QTest::newRow("only on tap") << 2 << 0 << 100 << 0 << false << Tap << true << L{100} << false;
    // A press that does not end on the button writes nothing, but the look must still fall back
    // from on to off.
    QTest::newRow("only on out") << 2 << 0 << 100 << 0 << false << Release_Out << true << L{} << false;
    QTest::newRow("only on move") << 2 << 0 << 100 << 0 << false << Cancel_Move << true << L{} << false;
    QTest::newRow("only on scroll") << 2 << 0 << 100 << 0 << false << Cancel_Scroll << true << L{} << false;
    QTest::newRow("only on hide") << 2 << 0 << 100 << 0 << false << Cancel_Hide << true << L{} << false;
    // The off value 5 is never sent in this function: the tile returns to its off look by itself,
    // after the single write of 7.
    QTest::newRow("only on 5/7 tap") << 2 << 5 << 7 << 0 << false << Tap << true << L{7} << false;
    // function 3: "Wert ein" on the press, "Wert aus" whenever it ends
    QTest::newRow("push tap") << 3 << 0 << 100 << 0 << false << Tap << true << L{100, 0} << false;
    // However the press ends, "Wert aus" follows "Wert ein" exactly once. A cancelled press that
    // left it out would leave the receiver switched on.
    QTest::newRow("push out") << 3 << 0 << 100 << 0 << false << Release_Out << true << L{100, 0} << false;
    QTest::newRow("push move") << 3 << 0 << 100 << 0 << false << Cancel_Move << true << L{100, 0} << false;
    QTest::newRow("push scroll") << 3 << 0 << 100 << 0 << false << Cancel_Scroll << true << L{100, 0} << false;
    QTest::newRow("push hide") << 3 << 0 << 100 << 0 << false << Cancel_Hide << true << L{100, 0} << false;
    // Two full pairs, 7 and 5 each time: the second press starts afresh and does not depend on a
    // value coming back from the bus.
    QTest::newRow("push 5/7 twice") << 3 << 5 << 7 << 0 << false << Tap_Twice << true << L{7, 5, 7, 5} << false;
    QTest::newRow("push ignore") << 3 << 0 << 1 << 0 << true << Tap << true << L{1, 0} << false;
    // other function values do nothing
    QTest::newRow("function 4") << 4 << 0 << 1 << 0 << false << Tap << false << L{} << false;
}

void Tst_Tile_Press::switch_table()
{
    QFETCH(int, function);
    QFETCH(int, off);
    QFETCH(int, on);
    QFETCH(int, start);
    QFETCH(bool, ignore);
    QFETCH(Gesture, g);
    QFETCH(bool, on_while_held);
    QFETCH(QList<int>, writes);
    QFETCH(bool, on_after);

    Tile_World world;
    // The start value has to be in the store before the tile is made, since apply_properties()
    // reads it from there; no telegram brings it.
    world.add_addr(1, 1, 1, "Licht", 14, start);
    Online online(&world.m_host);
    QVERIFY(online.start());

    ZT_GUI_Control r = tile_record(109, 160, 40);
    set_addr(r, 0, k_value_addr);
    set_param(r, 13, QByteArray::number(off));
    set_param(r, 14, QByteArray::number(on));
    set_param(r, 15, QByteArray::number(function));
    set_param(r, 16, ignore ? "1" : "0");
    CZT_Gui_Control_App_Schalter tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    QCOMPARE(tile.m_value, double(start));

    // Press and rest of the gesture are split so that the look can be checked while the button is
    // held. Functions 2 and 3 show on here already, 0 and 1 still show the old state.
    press(&tile, k_in_button);
    QCOMPARE(tile.m_is_on, on_while_held);
    finish_gesture(&tile, g, k_in_button, k_on_caption);
    QCOMPARE(online.writes_to(k_value_addr), writes);
    QCOMPARE(tile.m_is_on, on_after);
}

void Tst_Tile_Press::switch_outside_and_editor_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<bool>("play");
    QTest::addColumn<QPoint>("at");
    // Four functions with three rows each. The editor rows press the very point that works in play
    // mode, so only the mode can be what stops them.
    for (int f = 0; f < 4; ++f) {
        const QByteArray n = QByteArray::number(f);
        QTest::newRow("caption " + n) << f << true << k_on_caption;
        QTest::newRow("icon " + n) << f << true << k_on_icon;
        QTest::newRow("editor " + n) << f << false << k_in_button;
    }
}

void Tst_Tile_Press::switch_outside_and_editor()
{
    QFETCH(int, function);
    QFETCH(bool, play);
    QFETCH(QPoint, at);
    Tile_World world;
    world.add_addr(1, 1, 1, "Licht", 14, 0);
    Online online(&world.m_host);
    QVERIFY(online.start());
    world.m_host.m_play = play;
    ZT_GUI_Control r = tile_record(109, 160, 40);
    set_addr(r, 0, k_value_addr);
    set_param(r, 15, QByteArray::number(function));
    CZT_Gui_Control_App_Schalter tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    press(&tile, at);
    // Checked before the release as well, because functions 2 and 3 would light up on the press
    // and be off again afterwards.
    QVERIFY(!tile.m_is_on);
    release(&tile, at);
    QVERIFY(!tile.m_is_on);
    // Counts the writes to all addresses, so a value sent to a wrong one fails too.
    QCOMPARE(online.writes_total(), 0);
}

void Tst_Tile_Press::switch_feedback_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<bool>("separate");
    QTest::addColumn<bool>("ignore");
    QTest::addColumn<int>("index"); // address the bus value comes to
    QTest::addColumn<int>("byte");
    QTest::addColumn<bool>("button_on");
    QTest::addColumn<bool>("icon_on");
    // function 0, on 5: any non-zero value shows on
    QTest::newRow("toggle value 5") << 0 << false << false << 0 << 5 << true << true;
    QTest::newRow("toggle value 0") << 0 << false << false << 0 << 0 << false << false;
    QTest::newRow("toggle rm 5") << 0 << false << false << 1 << 5 << true << true;
    QTest::newRow("values rm on") << 1 << false << false << 1 << 5 << true << true;
    // The on value is 5. Function 1 shows on only for exactly that value, so 4 is off, while
    // function 0 takes any value but zero as on.
    QTest::newRow("values rm other") << 1 << false << false << 1 << 4 << false << false;
    // With parameter 17 set, the value drives the button alone and the feedback the icon alone.
    // Without it, either address moves both.
    QTest::newRow("separate value") << 1 << true << false << 0 << 5 << true << false;
    QTest::newRow("separate rm") << 1 << true << false << 1 << 5 << false << true;
    // With parameter 16 set, the tile shows only what its own taps did, so neither address changes
    // the look.
    QTest::newRow("ignore value") << 1 << false << true << 0 << 5 << false << false;
    QTest::newRow("ignore rm") << 1 << false << true << 1 << 5 << false << false;
}

void Tst_Tile_Press::switch_feedback()
{
    QFETCH(int, function);
    QFETCH(bool, separate);
    QFETCH(bool, ignore);
    QFETCH(int, index);
    QFETCH(int, byte);
    QFETCH(bool, button_on);
    QFETCH(bool, icon_on);
    Tile_World world;
    world.add_addr(1, 1, 1, "Licht", 14, 0);
    world.add_addr(1, 1, 2, "Licht RM", 14, 0);
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control r = tile_record(109, 160, 40);
    set_addr(r, 0, k_value_addr);
    set_addr(r, 1, k_feedback_addr);
    set_param(r, 14, "5");
    set_param(r, 15, QByteArray::number(function));
    set_param(r, 16, ignore ? "1" : "0");
    set_param(r, 17, separate ? "1" : "0");
    CZT_Gui_Control_App_Schalter tile(world.page(), r);
    tile.apply_properties();
    online.m_watched = &tile;
    // Index 0 is sent to 1/1/1, the value, and index 1 to 1/1/2, the feedback. Both start at 0, so
    // an "on" can only come from this telegram.
    QVERIFY(online.bus_value(1, 1, index == 0 ? 1 : 2, byte, 14));
    QCOMPARE(tile.m_is_on, button_on);
    QCOMPARE(tile.m_icon_is_on, icon_on);
}

void Tst_Tile_Press::switch_feedback_stored_without_telegram()
{
    Tile_World world;
    world.add_addr(1, 1, 1, "Licht", 14, 0);
    world.add_addr(1, 1, 2, "Licht RM", 14, 0);
    // The store's own entry for the value address, kept to see that a telegram for the feedback
    // address changes this one as well.
    ZT_Addr_Db *value = world.m_store->m_addr_tree.find_addr_db(k_value_addr);
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control r = tile_record(109, 160, 40);
    set_addr(r, 0, k_value_addr);
    set_addr(r, 1, k_feedback_addr);
    set_param(r, 15, "1");
    CZT_Gui_Control_App_Schalter tile(world.page(), r);
    tile.apply_properties();
    online.m_watched = &tile;
    QVERIFY(online.bus_value(1, 1, 2, 1, 14));
    QCOMPARE(value->get_value(), 1.0); // "Wert" took the feedback
    QCOMPARE(tile.m_value, 1.0);
    QVERIFY(tile.m_is_on);
    QCOMPARE(online.writes_total(), 0); // and nothing went to the bus
    // the next tap toggles from the stored value
    press(&tile, k_in_button);
    // The tap writes 0 because the stored value is now 1. Had the feedback changed only the look,
    // the store would still hold 0 and the tap would ask for on once more.
    release(&tile, k_in_button);
    QCOMPARE(online.writes_to(k_value_addr), QList<int>{0});
}

// While the controller runs its update, a switch with a linked feedback does not take the plain
// value for its look; one without feedback has nothing else to go by and takes it at once.
void Tst_Tile_Press::switch_update_running_data()
{
    QTest::addColumn<bool>("rm_linked");
    QTest::addColumn<bool>("taken_during_update");
    QTest::newRow("feedback linked") << true << false;
    QTest::newRow("no feedback") << false << true;
}

void Tst_Tile_Press::switch_update_running()
{
    QFETCH(bool, rm_linked);
    QFETCH(bool, taken_during_update);
    Tile_World world;
    world.add_addr(1, 1, 1, "Licht", 14, 0);
    world.add_addr(1, 1, 2, "Licht RM", 14, 0);
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control r = tile_record(109, 160, 40);
    set_addr(r, 0, k_value_addr);
    if (rm_linked)
        set_addr(r, 1, k_feedback_addr);
    set_param(r, 15, "1");
    CZT_Gui_Control_App_Schalter tile(world.page(), r);
    tile.apply_properties();
    online.m_watched = &tile;
    // Message 34 sets m_update_running and message 35 clears it. The flag is checked after each,
    // so that the telegrams in between are known to fall inside or outside the update.
    QVERIFY(online.message(34));
    QVERIFY(world.m_host.m_update_running);
    QVERIFY(online.bus_value(1, 1, 1, 1, 14));
    QCOMPARE(tile.m_is_on, taken_during_update);
    QVERIFY(online.message(35));
    QVERIFY(!world.m_host.m_update_running);
    // The same telegram once more: with feedback linked it now switches the button on, which shows
    // that the running update held it back and not the link itself.
    QVERIFY(online.bus_value(1, 1, 1, 1, 14));
    QVERIFY(tile.m_is_on);
}

void Tst_Tile_Press::switch_start_values_data()
{
    QTest::addColumn<bool>("separate");
    QTest::addColumn<bool>("rm_linked");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("feedback");
    QTest::addColumn<bool>("button_on");
    QTest::addColumn<bool>("icon_on");
    // The feedback address exists in the store with 0 but is not linked, so it has no say and the
    // value decides for button and icon.
    QTest::newRow("value only") << false << false << 1 << 0 << true << true;
    // A linked feedback overrides the value for both parts: value 0 with feedback 1 starts as on.
    // The separate row splits the same pair, button off and icon on.
    QTest::newRow("feedback wins") << false << true << 0 << 1 << true << true;
    QTest::newRow("separate") << true << true << 0 << 1 << false << true;
    QTest::newRow("both off") << false << true << 0 << 0 << false << false;
}

void Tst_Tile_Press::switch_start_values()
{
    QFETCH(bool, separate);
    QFETCH(bool, rm_linked);
    QFETCH(int, value);
    QFETCH(int, feedback);
    QFETCH(bool, button_on);
    QFETCH(bool, icon_on);
    Tile_World world;
    world.add_addr(1, 1, 1, "Licht", 14, value);
    world.add_addr(1, 1, 2, "Licht RM", 14, feedback);
    ZT_GUI_Control r = tile_record(109, 160, 40);
    set_addr(r, 0, k_value_addr);
    if (rm_linked)
        set_addr(r, 1, k_feedback_addr);
    set_param(r, 17, separate ? "1" : "0");
    // The page makes the tile, and neither apply_properties() nor a telegram follows here, so the
    // look checked below comes from the stored values alone. value(0) gives null on an empty list,
    // and the QVERIFY stops before the pointer is used.
    world.page()->create_control(r, true);
    auto *tile = qobject_cast<CZT_Gui_Control_App_Schalter *>(world.page()->m_list_controls.value(0));
    QVERIFY(tile);
    QCOMPARE(tile->m_is_on, button_on);
    QCOMPARE(tile->m_icon_is_on, icon_on);
}

// A press on plus writes 9 and on minus 1, and the end of the press writes 0. The tables differ
// from the switch's functions 0 to 2 in that a cancelled press is not silent.
void Tst_Tile_Press::dimmer_table_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Gesture>("g");
    QTest::addColumn<bool>("play");
    QTest::addColumn<QList<int>>("writes");
    using L = QList<int>;
    // 160 x 40: caption 0..99, minus 100..119, plus 120..139, value 140..159
    const QPoint minus(110, 20), plus(130, 20), caption(50, 20), value(150, 20);
    QTest::newRow("plus tap") << plus << Tap << true << L{9, 0};
    QTest::newRow("minus tap") << minus << Tap << true << L{1, 0};
    // Released away from the button, the press still ends with 0. The same holds for move, scroll
    // and hide: each 9 or 1 must be followed by its 0.
    QTest::newRow("plus out") << plus << Release_Out << true << L{9, 0};
    QTest::newRow("minus out") << minus << Release_Out << true << L{1, 0};
    QTest::newRow("plus move") << plus << Cancel_Move << true << L{9, 0};
    QTest::newRow("minus scroll") << minus << Cancel_Scroll << true << L{1, 0};
    QTest::newRow("plus hide") << plus << Cancel_Hide << true << L{9, 0};
    QTest::newRow("plus twice") << plus << Tap_Twice << true << L{9, 0, 9, 0};
    QTest::newRow("caption tap") << caption << Tap << true << L{};
    QTest::newRow("value tap") << value << Tap << true << L{};
    // No start value was sent from the caption, so the cancel must not send a 0 either. The tile
    // has to remember whether a button was pressed.
    QTest::newRow("caption move") << caption << Cancel_Move << true << L{};
    QTest::newRow("editor plus") << plus << Tap << false << L{};
    QTest::newRow("editor minus") << minus << Tap << false << L{};
}

void Tst_Tile_Press::dimmer_table()
{
    QFETCH(QPoint, at);
    QFETCH(Gesture, g);
    QFETCH(bool, play);
    QFETCH(QList<int>, writes);
    Tile_World world;
    world.add_addr(2, 1, 1, "Dimmen", 2, 0);
    Online online(&world.m_host);
    QVERIFY(online.start());
    // Changed only after the connection stands, so the editor rows write nothing for want of play
    // mode and not for want of a controller.
    world.m_host.m_play = play;
    ZT_GUI_Control r = tile_record(1119, 160, 40);
    set_addr(r, 0, k_dim_addr);
    CZT_Gui_Control_App_Dimmer_PM tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    gesture(&tile, g, at, QPoint(50, 20));
    QCOMPARE(online.writes_to(k_dim_addr), writes);
}

void Tst_Tile_Press::dimmer_start_value()
{
    Tile_World world;
    world.add_addr(2, 1, 2, "Helligkeit", 14, 55);
    ZT_GUI_Control r = tile_record(1119, 160, 40);
    // Only the brightness at index 1 is linked, with index 0 left unset. The shown value 55 is
    // read from the store in apply_properties(), with no controller connected.
    set_addr(r, 1, k_bright_addr);
    CZT_Gui_Control_App_Dimmer_PM tile(world.page(), r);
    tile.apply_properties();
    QCOMPARE(tile.m_value, 55.0);
    QCOMPARE(tile.m_record.m_list_addr.size(), 2); // link 1 is declared
    QVERIFY(!tile.m_record.m_list_addr[1].m_str_caption.isEmpty());
}

// A control that counts what the base reports of a press.
class Press_Probe : public CZT_Gui_Control {
public:
    Press_Probe(CZT_Gui_Control_Container *c, const ZT_GUI_Control &r) : CZT_Gui_Control(c, r) {}
    QString help_page() override { return QString(); }
    // The overrides only count and do not call the base, so the numbers are exactly the calls the
    // base class makes.
    void on_press(QPoint) override { ++presses; }
    void on_click(QPoint) override { ++clicks; }
    void on_press_cancel() override { ++cancels; }
    int presses = 0, clicks = 0, cancels = 0;
};

// A press ends in either a click or a cancel, so both columns add up to one in every row. A
// release elsewhere still counts as a click; it is up to the tile to compare the point with its
// button, as the switch does for Release_Out.
void Tst_Tile_Press::cancel_called_once_data()
{
    QTest::addColumn<Gesture>("g");
    QTest::addColumn<bool>("play");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("cancels");
    QTest::newRow("tap") << Tap << true << 1 << 0;
    QTest::newRow("release elsewhere") << Release_Out << true << 1 << 0;
    QTest::newRow("move") << Cancel_Move << true << 0 << 1;
    QTest::newRow("scroll") << Cancel_Scroll << true << 0 << 1;
    QTest::newRow("hide") << Cancel_Hide << true << 0 << 1;
    // In the editor the click is replaced by a cancel, but on_press() is still called. A tile that
    // writes on the press therefore has to check the mode itself.
    QTest::newRow("editor tap") << Tap << false << 0 << 1;
}

void Tst_Tile_Press::cancel_called_once()
{
    QFETCH(Gesture, g);
    QFETCH(bool, play);
    QFETCH(int, clicks);
    QFETCH(int, cancels);
    Tile_World world;
    world.m_host.m_play = play;
    Press_Probe c(world.page(), tile_record(0, 200, 200));
    c.show();
    gesture(&c, g, QPoint(100, 100), QPoint(10, 100));
    if (g == Cancel_Move) { // further moves and the release add nothing
        // The press was already cancelled by the first move. Without a mark for that, each further
        // move could cancel again and the release could still click.
        move(&c, QPoint(100, 180));
        release(&c, QPoint(100, 180));
    }
    if (g == Cancel_Hide) {
        // Hiding cancels only a press that is still held, so a second hide with no new press must
        // leave the count at one.
        c.show();
        c.hide();
    }
    QCOMPARE(c.presses, 1);
    QCOMPARE(c.clicks, clicks);
    QCOMPARE(c.cancels, cancels);
}

// Counts the presses that reach a widget.
class Press_Counter : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            ++presses;
        // The base returns false, so the press is counted and still goes on to the widget.
        return QObject::eventFilter(o, e);
    }
    int presses = 0;
};

void Tst_Tile_Press::frame_passes_presses_data()
{
    QTest::addColumn<bool>("play");
    QTest::addColumn<QPoint>("at"); // in frame coordinates
    QTest::addColumn<int>("probe_clicks");
    QTest::addColumn<bool>("to_page"); // the page itself gets the press
    // the probe lies beneath the frame's left half
    QTest::newRow("play, over a control") << true << QPoint(50, 50) << 1 << false;
    // In page coordinates this is (260, 60), as the frame starts at (10, 10). The probe covers 20
    // to 119, so nothing but the page lies beneath.
    QTest::newRow("play, over the page") << true << QPoint(250, 50) << 0 << true;
    QTest::newRow("editor") << false << QPoint(50, 50) << 0 << false;
}

void Tst_Tile_Press::frame_passes_presses()
{
    QFETCH(bool, play);
    QFETCH(QPoint, at);
    QFETCH(int, probe_clicks);
    QFETCH(bool, to_page);
    Tile_World world;
    Press_Counter page_presses;
    // Watches the page itself, to tell a press handed to the control beneath from one that goes to
    // the page.
    world.page()->installEventFilter(&page_presses);
    world.m_host.m_play = play;
    ZT_GUI_Control pr = tile_record(0, 100, 100);
    // Placed so that the point (50, 50) of the frame, (60, 60) on the page, hits the probe at (40,
    // 40).
    pr.m_x = 20;
    pr.m_y = 20;
    Press_Probe probe(world.page(), pr);
    probe.show();
    ZT_GUI_Control fr = tile_record(1121, 300, 200);
    fr.m_x = 10;
    fr.m_y = 10;
    CZT_Gui_Control_App_Frame frame(world.page(), fr);
    frame.apply_properties();
    frame.show();
    // The frame must lie above the probe, so that the press meets the frame first and reaches the
    // probe only if it is passed on.
    frame.raise();
    Gui_Test_Editor editor;
    world.m_host.m_gui_editor = &editor;
    press(&frame, at);
    release(&frame, at);
    // The editor is a local object and goes before the host does, so the pointer is cleared right
    // after the release and ahead of the checks, which may leave the function early.
    world.m_host.m_gui_editor = nullptr;
    const QList<CZT_Gui_Control *> shown = editor.shown();
    QCOMPARE(probe.presses, probe_clicks);
    QCOMPARE(probe.clicks, probe_clicks);
    // Tests only whether the page was reached, not how often. Over the probe the count has to be
    // zero: a press taken by a control must not reach the page as well.
    QCOMPARE(page_presses.presses > 0, to_page);
    QCOMPARE(shown.size(), play ? 1 : 0);
}

// The class with Q_OBJECT stands in a .cpp file, so its moc output has to be included after it.
TARNO_TEST_MAIN(Tst_Tile_Press)
#include "tst_tile_press.moc"
