// Classic buttons against the fake controller: what the universal button,
// the flip switch and the exit button write as message 13 on presses,
// releases and cancelled presses, and how bus values set their looks.
#include "gui_tiles/tile_test_support.h"

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/classic/zt_gui_control_button_exit.h"
#include "gui/classic/zt_gui_control_button_flipswitch.h"
#include "gui/classic/zt_gui_control_button_universal.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "support/operator_test_commands.h"
#include "support/test_registry.h"

using namespace tiles_test;

// Presses classic buttons and sends them bus telegrams, then compares the writes that reached a
// fake controller, the on look (m_is_on) and the value stored for the switching address. The tests
// that write set up a Tile_World with its address entries first, start an Online on the world's
// host, and only then create the button, apply its properties and show it. Most cases are rows of
// a _data function that the test of the same name fetches. Gesture is made a metatype here because
// those tables carry it as a column.
Q_DECLARE_METATYPE(tiles_test::Gesture)

namespace {

const ZT_Addr k_switch_addr(1, 1, 1);
const ZT_Addr k_rm_addr(1, 1, 2);
const QPoint k_in(60, 20);
const QPoint k_other(100, 20);

// Gives the exit button a command object that keeps the names of the commands it receives;
// closed() counts the "close" entries among them.
class Closing_Host : public Recording_Host {
public:
    ZT_Operator_Commands *operator_commands() override { return &commands; }
    int closed() const { return int(commands.commands.count(QStringLiteral("close"))); }
    Operator_Test_Commands commands;
};

// Parameter 9 holds the off value, 10 the on value, 11 the function and 17 the ignore flag.
// Address slot 0 is the switching address; with linked false it stays unset. Tests that need a
// feedback address put it into slot 1 themselves.
ZT_GUI_Control universal_record(int function, int off, int on, bool ignore, bool linked = true)
{
    ZT_GUI_Control r = tile_record(120, 120, 40);
    if (linked)
        set_addr(r, 0, k_switch_addr);
    set_param(r, 9, QByteArray::number(off));
    set_param(r, 10, QByteArray::number(on));
    set_param(r, 11, QByteArray::number(function));
    set_param(r, 17, ignore ? "1" : "0");
    return r;
}

} // namespace

class Tst_Buttons : public QObject {
    Q_OBJECT
private slots:
    // Has to run before the tests, since factory_rows looks up the makers by type number.
    void initTestCase() { register_classic_controls(); }
    void factory_rows_data();
    void factory_rows();
    void readers_data();
    void readers();
    void universal_table_data();
    void universal_table();
    void universal_unlinked();
    void universal_feedback_data();
    void universal_feedback();
    void universal_update_running_data();
    void universal_update_running();
    void universal_workbench_not_playing();
    void flip_taps_data();
    void flip_taps();
    void flip_feedback();
    void flip_track_data();
    void flip_track();
    void exit_closes_once();
    void dropped_name();
};

void Tst_Buttons::factory_rows_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("help");
    QTest::newRow("flip") << 100 << "zt-gui-bedienung-button-flipswitch.html";
    QTest::newRow("universal") << 120 << "zt-gui-bedienung-button-schalten.html";
    QTest::newRow("exit") << 125 << "zt-app-exit_button_bedienung.html";
}

void Tst_Buttons::factory_rows()
{
    QFETCH(int, typ);
    QFETCH(QString, help);
    Tile_World world;
    ZT_Gui_Control_Maker maker = gui_control_maker(typ);
    QVERIFY(maker);
    // Declared after the world, so the control is deleted before the page it was made on.
    std::unique_ptr<CZT_Gui_Control> c(maker(world.page(), tile_record(typ, 100, 40)));
    QVERIFY(c);
    QCOMPARE(c->help_page(), help);
}

// The first two readers take the number at the start of the text and drop the rest; the third
// wants the whole text to be a number and gives 0 otherwise. So "3x" reads as 3, 3.0 and 0.0.
void Tst_Buttons::readers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("leading_int");
    QTest::addColumn<double>("leading");
    QTest::addColumn<double>("whole");
    QTest::newRow("plain") << "12" << 12 << 12.0 << 12.0;
    QTest::newRow("decimal") << "2.5" << 2 << 2.5 << 2.5;
    QTest::newRow("rest") << "3x" << 3 << 3.0 << 0.0;
    // A comma ends the number, it is no decimal point: "1,5" gives 1 from the leading readers and
    // 0 from the whole one.
    QTest::newRow("comma") << "1,5" << 1 << 1.0 << 0.0;
    QTest::newRow("negative") << "-7.25" << -7 << -7.25 << -7.25;
    QTest::newRow("none") << "abc" << 0 << 0.0 << 0.0;
    QTest::newRow("empty") << "" << 0 << 0.0 << 0.0;
    // The integer reader stops at the largest int, while the two double readers keep the full
    // value.
    QTest::newRow("huge") << "99999999999" << 2147483647 << 99999999999.0 << 99999999999.0;
}

void Tst_Buttons::readers()
{
    QFETCH(QString, text);
    QFETCH(int, leading_int);
    QFETCH(double, leading);
    QFETCH(double, whole);
    QCOMPARE(classic_leading_int(text), leading_int);
    QCOMPARE(classic_leading_number(text), leading);
    QCOMPARE(classic_whole_number(text), whole);
}

// on_while_held is the look between press and release, on_after the look once the gesture is over.
// The writes are the values expected at the switching address, in order. No telegram comes back
// during these rows, so the button's last bus value stays at 0.
void Tst_Buttons::universal_table_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("off");
    QTest::addColumn<int>("on");
    QTest::addColumn<bool>("ignore");
    QTest::addColumn<Gesture>("g");
    QTest::addColumn<bool>("on_while_held");
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<bool>("on_after");
    using L = QList<int>;
    // Function 0 toggles between 0 and 1 and does not send the on parameter: with 5 set there, the
    // tap still writes 1.
    QTest::newRow("f0 tap") << 0 << 0 << 5 << false << Tap << false << L{1} << true;
    // Without the ignore flag a toggle goes by the last bus value. That is still 0 at the second
    // tap, so 1 is written again.
    QTest::newRow("f0 twice") << 0 << 0 << 1 << false << Tap_Twice << false << L{1, 1} << true;
    // With the ignore flag the toggle goes by the button's own look, so the second tap turns it
    // off and writes 0.
    QTest::newRow("f0 twice ignore") << 0 << 0 << 1 << true << Tap_Twice << false << L{1, 0} << false;
    QTest::newRow("f0 release elsewhere") << 0 << 0 << 1 << false << Release_Out << false << L{1} << true;
    QTest::newRow("f0 move") << 0 << 0 << 1 << false << Cancel_Move << false << L{} << false;
    QTest::newRow("f0 scroll") << 0 << 0 << 1 << false << Cancel_Scroll << false << L{} << false;
    QTest::newRow("f1 tap") << 1 << 0 << 100 << false << Tap << false << L{100} << true;
    // Function 1 writes the on value only if the last value equals the off value. Here 0 is not 2,
    // so the first tap writes 2 and the look stays off.
    QTest::newRow("f1 off 2 first tap") << 1 << 2 << 100 << false << Tap << false << L{2} << false;
    QTest::newRow("f1 twice ignore") << 1 << 0 << 100 << true << Tap_Twice << false << L{100, 0} << false;
    QTest::newRow("f1 hide") << 1 << 0 << 100 << false << Cancel_Hide << false << L{} << false;
    // Function 2 lights up while held but writes only when the press completes; the cancelled rows
    // below write nothing.
    QTest::newRow("f2 tap") << 2 << 0 << 100 << false << Tap << true << L{100} << false;
    QTest::newRow("f2 move") << 2 << 0 << 100 << false << Cancel_Move << true << L{} << false;
    QTest::newRow("f2 scroll") << 2 << 0 << 100 << false << Cancel_Scroll << true << L{} << false;
    QTest::newRow("f2 hide") << 2 << 0 << 100 << false << Cancel_Hide << true << L{} << false;
    // Function 3 writes the on value at the press and the off value at the end. A cancelled press
    // sends the off value too, otherwise the receiver would stay on.
    QTest::newRow("f3 tap") << 3 << 0 << 100 << false << Tap << true << L{100, 0} << false;
    QTest::newRow("f3 5/7 twice") << 3 << 5 << 7 << false << Tap_Twice << true << L{7, 5, 7, 5} << false;
    QTest::newRow("f3 move") << 3 << 0 << 100 << false << Cancel_Move << true << L{100, 0} << false;
    QTest::newRow("f3 scroll") << 3 << 0 << 100 << false << Cancel_Scroll << true << L{100, 0} << false;
    QTest::newRow("f3 hide") << 3 << 0 << 100 << false << Cancel_Hide << true << L{100, 0} << false;
    QTest::newRow("f3 ignore") << 3 << 0 << 1 << true << Tap << true << L{1, 0} << false;
    // Function 7 neither writes nor changes its look.
    QTest::newRow("f7 tap") << 7 << 0 << 1 << false << Tap << false << L{} << false;
    QTest::newRow("f7 move") << 7 << 0 << 1 << false << Cancel_Move << false << L{} << false;
}

void Tst_Buttons::universal_table()
{
    QFETCH(int, function);
    QFETCH(int, off);
    QFETCH(int, on);
    QFETCH(bool, ignore);
    QFETCH(Gesture, g);
    QFETCH(bool, on_while_held);
    QFETCH(QList<int>, writes);
    QFETCH(bool, on_after);

    Tile_World world;
    world.add_addr(1, 1, 1, "Licht", 14, 0);
    Online online(&world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_Button_Universal b(world.page(), universal_record(function, off, on, ignore));
    b.apply_properties();
    b.show();
    // The press is made apart from the rest of the gesture so that the look can be checked while
    // the button is held.
    press(&b, k_in);
    QCOMPARE(b.m_is_on, on_while_held);
    finish_gesture(&b, g, k_in, k_other);
    // Reading the writes also takes them out of the record, which is why the total below is 0 even
    // for rows that wrote something.
    QCOMPARE(online.writes_to(k_switch_addr), writes);
    QCOMPARE(b.m_is_on, on_after);
    // Nothing else reaches the controller.
    QCOMPARE(online.writes_total(), 0);
}

// Without a switching address the look still toggles on a tap, but nothing is sent.
void Tst_Buttons::universal_unlinked()
{
    Tile_World world;
    world.add_addr(1, 1, 1, "Licht", 14, 0);
    Online online(&world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_Button_Universal b(world.page(), universal_record(0, 0, 1, false, false));
    b.apply_properties();
    b.show();
    gesture(&b, Tap, k_in, k_other);
    QVERIFY(b.m_is_on);
    QCOMPARE(online.writes_total(), 0);
}

// Index 0 sends the telegram to the switching address, 1 to the feedback address. The entry column
// is the value held afterwards for the switching address, and next_tap lists what a tap then
// writes.
void Tst_Buttons::universal_feedback_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("byte");
    QTest::addColumn<bool>("ignore");
    QTest::addColumn<bool>("on");
    QTest::addColumn<double>("entry");
    QTest::addColumn<QList<int>>("next_tap");
    using L = QList<int>;
    // the switching address decides the next toggle
    QTest::newRow("f0 switch 5") << 0 << 0 << 5 << false << true << 5.0 << L{0};
    // 50 is neither the off value 0 nor the on value 100: the look stays off, yet the next tap
    // writes 0 because the last value is not the off value.
    QTest::newRow("f1 switch 50") << 1 << 0 << 50 << false << false << 50.0 << L{0};
    // feedback: look and entry, the last value stays
    QTest::newRow("f1 rm on") << 1 << 1 << 100 << false << true << 100.0 << L{100};
    QTest::newRow("f0 rm on") << 0 << 1 << 1 << false << true << 1.0 << L{1};
    QTest::newRow("f3 rm on") << 3 << 1 << 100 << false << true << 100.0 << L{100, 0};
    // ignored
    QTest::newRow("f0 switch ignored") << 0 << 0 << 1 << true << false << 1.0 << L{1};
    // An ignored feedback telegram leaves the switching entry at 0, whereas the ignored switching
    // telegram in the row above still sets it to 1. In both rows the look stays off, so the next
    // tap writes 1.
    QTest::newRow("f0 rm ignored") << 0 << 1 << 1 << true << false << 0.0 << L{1};
    // function 7 keeps its look
    QTest::newRow("f7 switch") << 7 << 0 << 1 << false << false << 1.0 << L{};
}

void Tst_Buttons::universal_feedback()
{
    QFETCH(int, function);
    QFETCH(int, index);
    QFETCH(int, byte);
    QFETCH(bool, ignore);
    QFETCH(bool, on);
    QFETCH(double, entry);
    QFETCH(QList<int>, next_tap);

    Tile_World world;
    world.add_addr(1, 1, 1, "Licht", 14, 0);
    world.add_addr(1, 1, 2, "Licht RM", 14, 0);
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control r = universal_record(function, 0, 100, ignore);
    // Function 0 writes 0 and 1, so its rows use 1 as the on value in place of 100.
    if (function == 0)
        set_param(r, 10, "1");
    set_addr(r, 1, k_rm_addr);
    CZT_Gui_Control_Button_Universal b(world.page(), r);
    b.apply_properties();
    b.show();
    online.m_watched = &b;
    QVERIFY(online.bus_value(1, 1, index == 0 ? 1 : 2, byte, 14));
    QCOMPARE(b.m_is_on, on);
    // The switching entry is checked for feedback telegrams as well: 100 arriving on 1/1/2 has to
    // show as the value of 1/1/1.
    QCOMPARE(world.m_host.find_addr(k_switch_addr)->get_value(), entry);
    // Telegrams send nothing.
    QCOMPARE(online.writes_total(), 0);
    gesture(&b, Tap, k_in, k_other);
    QCOMPARE(online.writes_to(k_switch_addr), next_tap);
}

void Tst_Buttons::universal_update_running_data()
{
    QTest::addColumn<bool>("feedback");
    QTest::addColumn<QList<int>>("next_tap");
    QTest::newRow("with feedback: last value stays") << true << QList<int>{1};
    QTest::newRow("without feedback: taken") << false << QList<int>{0};
}

void Tst_Buttons::universal_update_running()
{
    QFETCH(bool, feedback);
    QFETCH(QList<int>, next_tap);
    Tile_World world;
    world.add_addr(1, 1, 1, "Licht", 14, 0);
    world.add_addr(1, 1, 2, "Licht RM", 14, 0);
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control r = universal_record(0, 0, 1, false);
    if (feedback)
        set_addr(r, 1, k_rm_addr);
    CZT_Gui_Control_Button_Universal b(world.page(), r);
    b.apply_properties();
    b.show();
    online.m_watched = &b;
    // Message 34 puts the host into the update state. The feedback row depends on it: outside that
    // state a value on the switching address becomes the last value, and the next tap would write
    // 0 instead of 1.
    QVERIFY(online.message(34));
    QVERIFY(world.m_host.update_running());
    QVERIFY(online.bus_value(1, 1, 1, 1, 14));
    QVERIFY(b.m_is_on);
    gesture(&b, Tap, k_in, k_other);
    QCOMPARE(online.writes_to(k_switch_addr), next_tap);
}

void Tst_Buttons::universal_workbench_not_playing()
{
    Tile_World world;
    world.add_addr(1, 1, 1, "Licht", 14, 0);
    world.m_host.m_play = false;
    Online online(&world.m_host);
    QVERIFY(online.start());
    // Function 3 would write 1 and then 0 for this tap in a playing host, so an empty record shows
    // that the play state holds back both writes.
    CZT_Gui_Control_Button_Universal b(world.page(), universal_record(3, 0, 1, false));
    b.apply_properties();
    b.show();
    gesture(&b, Tap, k_in, k_other);
    QVERIFY(!b.m_is_on);
    QCOMPARE(online.writes_total(), 0);
}

// The switch writes its off value only when the address stands at the on value, and the on value
// in all other cases, so 7 leads to 1. Function 1 of the universal button decides the other way
// round for such values.
void Tst_Buttons::flip_taps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<QList<int>>("writes");
    QTest::newRow("at on") << 1 << true << QList<int>{0};
    QTest::newRow("at off") << 0 << true << QList<int>{1};
    QTest::newRow("at neither") << 7 << true << QList<int>{1};
    QTest::newRow("unlinked") << 1 << false << QList<int>{};
}

void Tst_Buttons::flip_taps()
{
    QFETCH(int, start);
    QFETCH(bool, linked);
    QFETCH(QList<int>, writes);
    Tile_World world;
    world.add_addr(1, 1, 1, "Licht", 14, start);
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control r = tile_record(100, 200, 30);
    if (linked)
        set_addr(r, 0, k_switch_addr);
    CZT_Gui_Control_Button_FlipSwitch f(world.page(), r);
    f.apply_properties();
    f.show();
    gesture(&f, Tap, k_in, k_other);
    QCOMPARE(online.writes_to(k_switch_addr), writes);
    // The tap leaves the look to the next telegram.
    QVERIFY(!f.m_is_on);
    if (!linked)
        QCOMPARE(online.writes_total(), 0);
}

void Tst_Buttons::flip_feedback()
{
    Tile_World world;
    world.add_addr(1, 1, 1, "Licht", 14, 0);
    world.add_addr(1, 1, 2, "Licht RM", 14, 0);
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control r = tile_record(100, 200, 30);
    set_addr(r, 0, k_switch_addr);
    set_addr(r, 1, k_rm_addr);
    // Parameter 0 is the on value of the flip switch.
    set_param(r, 0, "100");
    CZT_Gui_Control_Button_FlipSwitch f(world.page(), r);
    f.apply_properties();
    f.show();
    online.m_watched = &f;
    // The feedback value equals the on value 100, so the look turns on and the switching entry
    // follows. The tap below therefore writes 0.
    QVERIFY(online.bus_value(1, 1, 2, 100, 14));
    QVERIFY(f.m_is_on);
    QCOMPARE(world.m_host.find_addr(k_switch_addr)->get_value(), 100.0);
    QCOMPARE(online.writes_total(), 0);
    gesture(&f, Tap, k_in, k_other);
    QCOMPARE(online.writes_to(k_switch_addr), QList<int>{0});
    // 3 is not the on value, so the look goes off although the value is not 0.
    QVERIFY(online.bus_value(1, 1, 1, 3, 14));
    QVERIFY(!f.m_is_on);
}

void Tst_Buttons::flip_track_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QRectF>("track");
    QTest::addColumn<QRectF>("text");
    // The track is half as high as the control and twice as wide as itself high: 15 by 30, ending
    // 10 before the right edge, so it starts at 160. The text starts at 8 and its width is the
    // track's left edge less 10, here 150.
    QTest::newRow("200x30") << 200 << 30 << QRectF(160, 7.5, 30, 15) << QRectF(8, 0, 150, 30);
    // Half of 16 would be 8, but the track is at least 10 high and so 20 wide, starting at 170.
    QTest::newRow("200x16") << 200 << 16 << QRectF(170, 5, 20, 10) << QRectF(8, 0, 160, 16);
    // The track is no wider than the control: 12 instead of 20, starting at 12 - 10 - 12 = -10.
    // The text width becomes -10 - 10 = -20, so a caller can get a negative width.
    QTest::newRow("12x16") << 12 << 16 << QRectF(-10, 5, 12, 10) << QRectF(8, 0, -20, 16);
}

void Tst_Buttons::flip_track()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QRectF, track);
    QFETCH(QRectF, text);
    QCOMPARE(CZT_Gui_Control_Button_FlipSwitch::track_rect(w, h), track);
    QCOMPARE(CZT_Gui_Control_Button_FlipSwitch::text_rect(w, h, 0), text);
}

void Tst_Buttons::exit_closes_once()
{
    Tile_World world;
    // Declared before the button, so it outlives the button that is given a pointer to it.
    Closing_Host host;
    host.m_store = world.m_store.get();
    CZT_Gui_Control_Button_Exit e(world.page(), tile_record(125, 100, 40));
    e.set_host(&host);
    e.apply_properties();
    e.show();
    // The test sets no caption, and the button shows this text by itself.
    QCOMPARE(e.m_str_text, QStringLiteral("Exit"));
    gesture(&e, Tap, k_in, k_other);
    QCOMPARE(host.closed(), 1);
    // The workbench only repaints.
    host.m_app = false;
    gesture(&e, Tap, k_in, k_other);
    // closed() counts over the whole test, so a count still at 1 means that this tap gave no
    // further close command.
    QCOMPARE(host.closed(), 1);
    // A cancelled press closes nothing.
    host.m_app = true;
    gesture(&e, Cancel_Move, k_in, k_other);
    QCOMPARE(host.closed(), 1);
}

void Tst_Buttons::dropped_name()
{
    Tile_World world;
    ZT_Addr_Db *e = world.add_addr(1, 1, 1, "Licht", 14, 0);
    e->m_str_comment = "Licht (Küche)";
    CZT_Gui_Control_Button_Universal b(world.page(), universal_record(0, 0, 1, false));
    b.apply_properties();
    // The part in brackets of the entry's comment becomes the name: "Licht (Küche)" gives "Küche".
    // The universal button keeps it as its off text and in parameter 6, the flip switch in
    // parameter 2.
    b.take_address_name(e);
    QCOMPARE(b.m_str_off, QStringLiteral("Küche"));
    QCOMPARE(b.get_param(6), QStringLiteral("Küche"));
    CZT_Gui_Control_Button_FlipSwitch f(world.page(), tile_record(100, 200, 30));
    f.apply_properties();
    f.take_address_name(e);
    QCOMPARE(f.get_param(2), QStringLiteral("Küche"));
    // An empty comment offers no name, and the one taken before has to stay.
    e->m_str_comment.clear();
    f.take_address_name(e);
    QCOMPARE(f.get_param(2), QStringLiteral("Küche"));
}

TARNO_TEST_MAIN(Tst_Buttons)
#include "tst_buttons.moc"
