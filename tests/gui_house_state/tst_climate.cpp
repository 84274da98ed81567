// The room-climate tile (1507, linked to a type-921 block) and the bus room
// controller (1522) against the fake controller: the set-point conversion,
// the dial's bands, the operating modes, the drag gesture, the set-point
// popups with presets and mode buttons, and the per-house-state popup with
// the settings exchange (600, 601, 602).
#include "house_state_test_support.h"

#include "gui/house_state/zt_gui_control_app_hausstatus_raumregler.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_raumregler_knx.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "support/test_registry.h"

using namespace house_state_test;

namespace {

// The same text serves as the block's guid, as parameter 14 of the linked tile, as the payload of
// a 600 and as the part before the semicolon in a 601 or 602. Tests that compare payloads rely on
// these being identical.
const QByteArray k_climate_guid = "{climate-block-1}";
// Block inputs 0 to 4 and outputs 0 to 5.
const ZT_Addr k_in[5] = {ZT_Addr(2, 0, 0), ZT_Addr(2, 0, 1), ZT_Addr(2, 0, 2), ZT_Addr(2, 0, 3), ZT_Addr(2, 0, 4)};
// The linked tile holds these behind the inputs: input i at its address index i, output k at index
// 5 + k, so k_out[1] is the tile's address 6. The valve tests use outputs 0 (heating) and 1
// (cooling).
const ZT_Addr k_out[6] = {ZT_Addr(2, 1, 0), ZT_Addr(2, 1, 1), ZT_Addr(2, 1, 2),
                          ZT_Addr(2, 1, 3), ZT_Addr(2, 1, 4), ZT_Addr(2, 1, 5)};
using Climate_Values = QMap<int, double>; // address index -> value
constexpr int k_float = 9; // 4-byte float
constexpr int k_byte = 14;
// The type matters for the valve band: a heating value of 1 counts as fully open when its address
// has this type, while a byte value is taken as a percentage.
constexpr int k_bit = 1;

// The outputs go in through make_block(), the inputs are appended here one by one. Their order is
// the contract with the tile: link_takes_block_addresses() clears input 3 by index and expects
// tile address 3 to be empty.
ZT_LOGIC_Control climate_block(const QByteArray &guid)
{
    ZT_LOGIC_Control b = make_block(921, guid, "Bad", QList<ZT_Addr>(std::begin(k_out), std::end(k_out)));
    for (const ZT_Addr &a : k_in) {
        ZT_LOGIC_Control::_io io;
        io.io.set_address(a);
        b.m_list_io_input.append(io);
    }
    return b;
}

// Values of the write telegrams to the address that reached the fake,
// decoded as the data type, after a marker round trip; then (unless told
// otherwise) the fake forgets what it received.
QList<double> written(Online &o, const ZT_Addr &a, int typ, bool forget = true)
{
    // The marker goes out after any telegrams the test has caused, so once the fake has it, the
    // earlier writes have arrived too. Without it an empty result could just mean that a write was
    // still on its way.
    o.m_client.send_cmd(2000);
    if (!o.m_fake.wait_for_message(2000))
        return {-1e9};
    // The timeout value above, -1e9, matches no expected list, not even an empty one, so a lost
    // connection cannot pass as "nothing was written".
    QList<double> out;
    for (const tt::Fake_Message &m : o.m_fake.received(13)) {
        ZT_Addr_Tgm t;
        t.assign_wire(m.payload.constData(), m.payload.size());
        if (t.m_cmd != ZT_TGM_CMD_WRITE || !(t.m_addr_group == a))
            continue;
        // The raw telegram carries no type the test could trust to be the expected one, so the
        // caller names it and a temporary entry of that type does the decoding.
        ZT_Addr_Db e(a.hg, a.mg, a.ug, "x", typ);
        e.set_data_from_tgm(t);
        out.append(e.get_value());
    }
    // Pass false when the same span of traffic is examined again, for another address or by
    // writes(). Clearing drops the received 602s along with the telegrams.
    if (forget)
        o.m_fake.clear_received();
    return out;
}

// A bus value of the type, as the controller sends it.
bool bus_sends(Online &o, const ZT_Addr &a, int typ, double value)
{
    // A temporary entry encodes the value, so the test sends the byte form that the program's own
    // address type uses. Eight bytes of its data go into the telegram.
    ZT_Addr_Db e(a.hg, a.mg, a.ug, "x", typ);
    e.set_value(value);
    // The count is taken before sending, so the loop below cannot miss the telegram. It stops as
    // soon as the count rises; after five seconds without one the function returns false and the
    // caller's QVERIFY fails.
    const int before = o.m_telegrams;
    o.m_fake.send_message(13, tt::Fake_Controller::telegram(a.hg, a.mg, a.ug,
                                                            QByteArray(reinterpret_cast<const char *>(e.get_data()), 8),
                                                            2, typ));
    QElapsedTimer t;
    t.start();
    while (o.m_telegrams == before && t.elapsed() < 5000)
        tt::Fake_Controller::pump(5);
    return o.m_telegrams > before;
}

QByteArray climate_text(const CTRL_Settings_Hausstatus_Raumregler &r)
{
    // The argument is const, so serialize() is called on a local copy.
    CTRL_Settings_Hausstatus_Raumregler c = r;
    return c.serialize();
}

// A 1507 tile on the page, linked to the block, online.
struct Climate_Fixture {
    // Order matters here: the addresses and the logic page must exist before apply_properties(),
    // which looks up the block named in parameter 14 and takes over its addresses. The final
    // clear_received() drops the traffic of the start, so each test counts from nothing.
    explicit Climate_Fixture(bool linked = true)
    {
        world.add_addr(2, 0, 1, "Soll", k_float);
        world.add_addr(2, 0, 2, "Heizen/Kühlen", k_bit);
        world.add_addr(2, 0, 3, "Fenster", k_bit);
        world.add_addr(2, 0, 4, "Ist", k_float);
        world.add_addr(2, 1, 0, "Ventil Heizen", k_byte);
        world.add_addr(2, 1, 1, "Ventil Kühlen", k_byte);
        // A second block with another guid stands first on the page, so taking simply the first
        // block would give the tile the wrong addresses.
        add_logic_page(world, "{logic-1}", {make_block(10, "{other}", "", {}), climate_block(k_climate_guid)});
        ZT_GUI_Control r = tile_record(1507, 300, 300);
        if (linked)
            set_param(r, 14, k_climate_guid);
        tile.reset(new CZT_Gui_Control_App_Hausstatus_Raumregler(world.page(), r));
        tile->apply_properties();
        tile->show();
        ok = online.start();
        feed_messages(online, tile.get());
        online.m_watched = tile.get();
        online.m_fake.clear_received();
    }
    // The tile goes first, while the connection, the notices and the world it works with still
    // exist.
    ~Climate_Fixture() { tile.reset(); }
    // Writes the parameter straight into the tile's record and has the tile read it again. The
    // tests use 7 and 8 for the minimum and maximum, 10 for the factor, and 13 for the popup's
    // text colour.
    void set(unsigned index, const QByteArray &value)
    {
        tile->m_record.m_list_param[int(index)].m_str_value = value;
        tile->apply_properties();
    }
    // Sends a 601 in the form "guid;settings". Until one has arrived the tile refuses to write its
    // settings, so tests that expect a 602 call this first.
    bool receive(const CTRL_Settings_Hausstatus_Raumregler &r)
    {
        return controller_sends(online, 601, k_climate_guid + ";" + climate_text(r));
    }
    // The settings texts of the 602s for the block (others as "bad"); then
    // the fake forgets what it received.
    QList<QByteArray> writes()
    {
        // A text with a foreign prefix stays in the list as "bad" instead of being skipped, so a
        // 602 for the wrong block still shows up in a size check.
        QList<QByteArray> out;
        for (const QByteArray &w : sent_texts(online, 602))
            out.append(w.startsWith(k_climate_guid + ";") ? w.mid(k_climate_guid.size() + 1) : QByteArray("bad"));
        // This also forgets telegrams, so a test that needs both calls written() with forget =
        // false before writes().
        online.m_fake.clear_received();
        return out;
    }
    CZT_Gui_Control_App_Hausstatus_Raumregler_Popup *popup() { return tile->m_popup.data(); }
    // Null until the settings popup has been opened for the first time, so fetch it after the tap.
    // The unlinked test relies on this to prove that no popup was made.
    CZT_Gui_Control_App_Hausstatus_Raumregler_Popup_Hausstatus *grid() { return tile->m_popup_house_state.data(); }

    // The connection is built from the world's host, so the world has to be declared before it.
    Tile_World world;
    Online online{&world.m_host};
    Notices notices;
    std::unique_ptr<CZT_Gui_Control_App_Hausstatus_Raumregler> tile;
    bool ok = true;
};

// A 1522 tile with its fourteen addresses (those of `unlinked` left out).
struct Knx_Fixture {
    explicit Knx_Fixture(const QList<int> &unlinked = {})
    {
        // Index of each link as the tests use it: 0 mode, 1 to 4 the set points, 5 the set-point
        // feedback, 7 cooling output, 8 heating output, 9 common output, 10 heating state, 11
        // heating enable, 12 cooling enable, 13 window.
        const int types[14] = {k_byte,    k_float,   k_float,   k_float, k_float, k_float, k_float,
                               k_byte,    k_byte,    k_byte,    k_bit,   k_bit,   k_bit,   k_bit};
        ZT_GUI_Control r = tile_record(1522, 300, 300);
        for (int i = 0; i < 14; ++i) {
            // The address is created even when its link is left out. A test can therefore give it
            // a value and show that the tile ignores it, as the row "window unlinked" does. Link i
            // lies at 3/0/(i + 1), so link 13 is 3/0/14.
            world.add_addr(3, 0, i + 1, "knx", types[i]);
            if (!unlinked.contains(i))
                set_addr(r, i, addr(i));
        }
        tile.reset(new CZT_Gui_Control_App_Hausstatus_Raumregler_KNX(world.page(), r));
        tile->apply_properties();
        tile->show();
        ok = online.start();
        online.m_watched = tile.get();
        online.m_fake.clear_received();
    }
    ~Knx_Fixture() { tile.reset(); }
    static ZT_Addr addr(int i) { return ZT_Addr(3, 0, i + 1); }
    // Same access as in the other fixture; here parameter 9 is also used, as the offset of the
    // set-point conversion.
    void set(unsigned index, const QByteArray &value)
    {
        tile->m_record.m_list_param[int(index)].m_str_value = value;
        tile->apply_properties();
    }
    Tile_World world;
    Online online{&world.m_host};
    std::unique_ptr<CZT_Gui_Control_App_Hausstatus_Raumregler_KNX> tile;
    bool ok = true;
};

// With this link in place current_set_point() returns the feedback value. Tests that want to see
// the set point of the current mode leave it out.
constexpr int Knx_Fixture_Feedback = 5;

// The rectangles have floating-point edges while press, move and tap take whole pixels, so the
// centre is rounded.
QPoint mid(const QRectF &r)
{
    return r.center().toPoint();
}

} // namespace

class Tst_Climate : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and each data row, so a test that changed the
    // flag could not affect the next one.
    void init() { g_app_mode = true; }
    void registered_types();
    void conversion_round_trip_data();
    void conversion_round_trip();
    void conversion_on_the_bus();
    void output_span_data();
    void output_span();
    void deviation_data();
    void deviation();
    void climate_valve_band_data();
    void climate_valve_band();
    void knx_output_band_data();
    void knx_output_band();
    void knx_modes_data();
    void knx_modes();
    void drag_steps_data();
    void drag_steps();
    void limits_data();
    void limits();
    void link_takes_block_addresses();
    void popup_drag_and_keypad();
    void preset_hold();
    void hidden_mid_hold_sends_nothing();
    void preset_hold_before_settings();
    void grid_tap_and_ok();
    void grid_close_box_keeps_edits();
    void grid_before_settings();
    void grid_value_row();
    void unlinked_asks_with_an_empty_text();
    void knx_mode_button_and_popup();
    void knx_popup_icons_data();
    void knx_popup_icons();
};

void Tst_Climate::registered_types()
{
    Tile_World world;
    register_house_state_tiles();
    for (int typ : {1507, 1522}) {
        ZT_GUI_Control r = tile_record(typ, 100, 100);
        ZT_Gui_Control_Maker maker = gui_control_maker(typ);
        QVERIFY(maker);
        std::unique_ptr<CZT_Gui_Control> c(maker(world.page(), r));
        QVERIFY(c);
        // The class name comes from the meta-object, so this catches two swapped makers as well as
        // a class without its own Q_OBJECT, which would report the name of its base.
        QCOMPARE(c->metaObject()->className(), typ == 1507 ? "CZT_Gui_Control_App_Hausstatus_Raumregler"
                                                           : "CZT_Gui_Control_App_Hausstatus_Raumregler_KNX");
    }
}

void Tst_Climate::conversion_round_trip_data()
{
    QTest::addColumn<QByteArray>("factor");
    QTest::addColumn<QByteArray>("offset");
    QTest::addColumn<double>("shown");
    QTest::addColumn<double>("bus");
    // The conversion is bus = shown * factor + offset, and from_bus() undoes it. With factor 2 and
    // offset 1, 21 goes out as 43 and comes back as (43 - 1) / 2 = 21. A factor of 0 could not be
    // undone, so it counts as 1.
    QTest::newRow("factor 0 counts as 1") << QByteArray("0") << QByteArray("0") << 21.5 << 21.5;
    QTest::newRow("factor 1") << QByteArray("1") << QByteArray("0") << 21.5 << 21.5;
    QTest::newRow("factor 10") << QByteArray("10") << QByteArray("0") << 21.5 << 215.0;
    QTest::newRow("factor -2") << QByteArray("-2") << QByteArray("0") << 21.0 << -42.0;
    QTest::newRow("factor 2, offset 1") << QByteArray("2") << QByteArray("1") << 21.0 << 43.0;
    // "x" is read as 0, and 0 in turn counts as 1, so the value passes unchanged.
    QTest::newRow("no number reads 0") << QByteArray("x") << QByteArray("0") << 21.0 << 21.0;
}

void Tst_Climate::conversion_round_trip()
{
    QFETCH(QByteArray, factor);
    QFETCH(QByteArray, offset);
    QFETCH(double, shown);
    QFETCH(double, bus);
    Knx_Fixture k;
    k.set(10, factor);
    k.set(9, offset);
    QCOMPARE(k.tile->to_bus(shown), bus);
    QCOMPARE(k.tile->from_bus(bus), shown);
    // Just the row with offset 1 ends here; the other rows run through both tiles.
    if (offset != "0")
        return;
    // The room-climate tile has no offset and the same pair.
    Climate_Fixture c;
    c.set(10, factor);
    QCOMPARE(c.tile->to_bus(shown), bus);
    QCOMPARE(c.tile->from_bus(bus), shown);
}

void Tst_Climate::conversion_on_the_bus()
{
    Climate_Fixture f;
    QVERIFY(f.ok);
    f.set(10, "10");
    // Incoming 215 is divided by the factor 10 and shown as 21.5; the set point 22 goes out as
    // 220. Both directions use the same link, input 1.
    QVERIFY(bus_sends(f.online, k_in[1], k_float, 215));
    QCOMPARE(f.tile->current_set_point(), 21.5);
    f.tile->set_set_point(22);
    QCOMPARE(written(f.online, k_in[1], k_float), QList<double>{220});
    Knx_Fixture k;
    QVERIFY(k.ok);
    k.set(10, "2");
    k.set(9, "1");
    QVERIFY(bus_sends(k.online, Knx_Fixture::addr(1), k_float, 43));
    QCOMPARE(k.tile->m_set_points[0], 21.0);
    QCOMPARE(k.tile->current_set_point(), 0.0); // "Soll RM" linked: the feedback
    // The feedback link bypasses factor and offset. Converted, 44 would read (44 - 1) / 2 = 21.5,
    // so the expected 44 tells the two apart.
    QVERIFY(bus_sends(k.online, Knx_Fixture::addr(5), k_float, 44));
    QCOMPARE(k.tile->current_set_point(), 44.0); // unconverted
}

void Tst_Climate::output_span_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("span");
    // The span is value * scale * -1.2, so 100 % covers 120 degrees. A 1-bit valve delivers 1 for
    // open and needs scale 100: 1 * 100 * -1.2 = -120.
    QTest::newRow("1-bit valve at 1") << 1.0 << 100.0 << -120.0;
    QTest::newRow("50 %") << 50.0 << 1.0 << -60.0;
    QTest::newRow("100 %") << 100.0 << 1.0 << -120.0;
    QTest::newRow("above 100 is not limited") << 150.0 << 1.0 << -180.0;
    QTest::newRow("0 draws none") << 0.0 << 1.0 << 0.0;
    // A negative value gives 0 and not the +6 that the formula alone would yield.
    QTest::newRow("below 0 draws none") << -5.0 << 1.0 << 0.0;
}

void Tst_Climate::output_span()
{
    QFETCH(double, value);
    QFETCH(double, scale);
    QFETCH(double, span);
    QCOMPARE(zt_climate_output_span(value, scale), span);
}

void Tst_Climate::deviation_data()
{
    QTest::addColumn<double>("deviation");
    QTest::addColumn<double>("span");
    QTest::addColumn<QColor>("colour");
    // Each degree of deviation gives 20 degrees of arc, limited to 60 either way: -4 would be -80
    // and becomes -60, 2.5 gives 50, 3.5 would be 70 and becomes 60. A span of 0 still has a
    // colour, blue.
    QTest::newRow("-4") << -4.0 << -60.0 << QColor(Qt::blue);
    QTest::newRow("-3") << -3.0 << -60.0 << QColor(Qt::blue);
    QTest::newRow("0") << 0.0 << 0.0 << QColor(Qt::blue);
    QTest::newRow("2.5") << 2.5 << 50.0 << QColor(Qt::red);
    QTest::newRow("3.5") << 3.5 << 60.0 << QColor(Qt::red);
}

void Tst_Climate::deviation()
{
    QFETCH(double, deviation);
    QFETCH(double, span);
    QFETCH(QColor, colour);
    QCOMPARE(zt_climate_deviation_span(deviation), span);
    // The colour function takes the span, not the deviation itself, so both calls are chained
    // here.
    QCOMPARE(zt_climate_deviation_colour(zt_climate_deviation_span(deviation)), colour);
}

void Tst_Climate::climate_valve_band_data()
{
    QTest::addColumn<int>("heat_type");
    QTest::addColumn<double>("heat");
    QTest::addColumn<double>("cool");
    QTest::addColumn<double>("span");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("1-bit heating at 1") << k_bit << 1.0 << 0.0 << -120.0 << QColor(Qt::red);
    QTest::newRow("heating 50 %") << k_byte << 50.0 << 0.0 << -60.0 << QColor(Qt::red);
    // A cooling value above 0 wins whatever the heating valve says: 25 * -1.2 = -30 in blue,
    // although heating stands at 50.
    QTest::newRow("cooling shown over heating") << k_byte << 50.0 << 25.0 << -30.0 << QColor(Qt::blue);
    // With both valves closed output_band() still returns true; the band is red with span 0.
    QTest::newRow("none") << k_byte << 0.0 << 0.0 << 0.0 << QColor(Qt::red);
}

void Tst_Climate::climate_valve_band()
{
    QFETCH(int, heat_type);
    QFETCH(double, heat);
    QFETCH(double, cool);
    QFETCH(double, span);
    QFETCH(QColor, colour);
    Climate_Fixture f;
    // The values go straight into the address tree, so no telegram is needed. The type is changed
    // first, so that set_value() already works with the type of the row.
    f.world.m_store->m_addr_tree.find_addr_db(k_out[0])->m_data_typ = heat_type;
    f.world.m_store->m_addr_tree.find_addr_db(k_out[0])->set_value(heat);
    f.world.m_store->m_addr_tree.find_addr_db(k_out[1])->set_value(cool);
    ZT_Climate_Output out;
    QVERIFY(f.tile->output_band(&out));
    QCOMPARE(zt_climate_output_span(out.value, out.scale), span);
    QCOMPARE(out.colour, colour);
}

void Tst_Climate::knx_output_band_data()
{
    QTest::addColumn<QList<int>>("unlinked");
    QTest::addColumn<Climate_Values>("values");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<double>("span");
    QTest::addColumn<QColor>("colour");
    using M = Climate_Values;
    // Cooling stands at 80 as a decoy: if the wrong output were read, the span would be -96
    // instead of 40 * -1.2 = -48.
    QTest::newRow("state heating") << QList<int>{} << M{{10, 1}, {8, 40}, {7, 80}} << true << -48.0
                                   << QColor(Qt::red);
    // A linked state address decides alone. Its 0 means no band, even though the heating enable is
    // 1 and the heating output is 40.
    QTest::newRow("state 0: none, whatever else") << QList<int>{} << M{{10, 0}, {11, 1}, {8, 40}} << false << 0.0
                                                  << QColor(Qt::red);
    QTest::newRow("enables: heating") << QList<int>{10} << M{{11, 1}, {12, 0}, {8, 40}} << true << -48.0
                                      << QColor(Qt::red);
    // Without the state link the two enables decide, and cooling wins when both are set: 25 * -1.2
    // = -30.
    QTest::newRow("both enables: cooling") << QList<int>{10} << M{{11, 1}, {12, 1}, {7, 25}} << true << -30.0
                                           << QColor(Qt::blue);
    QTest::newRow("both enables 0") << QList<int>{10} << M{{8, 40}} << false << 0.0 << QColor(Qt::red);
    // The enables count only as a pair. With link 12 missing nothing is drawn, although link 11 is
    // 1.
    QTest::newRow("one enable only") << QList<int>{10, 12} << M{{11, 1}, {8, 40}} << false << 0.0
                                     << QColor(Qt::red);
    // Without its own output link, heating takes the value of the common output: 50 * -1.2 = -60.
    QTest::newRow("heating from the common output") << QList<int>{8} << M{{10, 1}, {9, 50}} << true << -60.0
                                                    << QColor(Qt::red);
}

void Tst_Climate::knx_output_band()
{
    QFETCH(QList<int>, unlinked);
    QFETCH(Climate_Values, values);
    QFETCH(bool, drawn);
    QFETCH(double, span);
    QFETCH(QColor, colour);
    Knx_Fixture k(unlinked);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        k.world.m_store->m_addr_tree.find_addr_db(Knx_Fixture::addr(it.key()))->set_value(it.value());
    ZT_Climate_Output out;
    // When no band is drawn the contents of `out` have no meaning, so span and colour in such rows
    // are just fillers.
    QCOMPARE(k.tile->output_band(&out), drawn);
    if (!drawn)
        return;
    QCOMPARE(zt_climate_output_span(out.value, out.scale), span);
    QCOMPARE(out.colour, colour);
}

void Tst_Climate::knx_modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("feedback_linked");
    QTest::addColumn<double>("shown");
    QTest::addColumn<int>("written_link"); // -1: nothing written
    // Each mode runs without and with the feedback link. The feedback changes what is shown (20.5
    // in each mode), but not where a new set point is written: modes 0 and 1 use link 1, modes 2
    // to 4 their own link, and mode 5 has none.
    for (bool fb : {false, true}) {
        const char *w = fb ? ", Soll RM" : "";
        QTest::addRow("mode 0%s", w) << 0 << fb << (fb ? 20.5 : 21.0) << 1;
        QTest::addRow("mode 1%s", w) << 1 << fb << (fb ? 20.5 : 21.0) << 1;
        QTest::addRow("mode 2%s", w) << 2 << fb << (fb ? 20.5 : 19.0) << 2;
        QTest::addRow("mode 3%s", w) << 3 << fb << (fb ? 20.5 : 17.0) << 3;
        QTest::addRow("mode 4%s", w) << 4 << fb << (fb ? 20.5 : 7.0) << 4;
        QTest::addRow("mode 5%s", w) << 5 << fb << (fb ? 20.5 : 0.0) << -1;
    }
}

void Tst_Climate::knx_modes()
{
    QFETCH(int, mode);
    QFETCH(bool, feedback_linked);
    QFETCH(double, shown);
    QFETCH(int, written_link);
    Knx_Fixture k(feedback_linked ? QList<int>{} : QList<int>{5});
    QVERIFY(k.ok);
    // Four different values, so the shown number tells which link it came from.
    const double set_points[4] = {21, 19, 17, 7};
    for (int i = 0; i < 4; ++i)
        QVERIFY(bus_sends(k.online, Knx_Fixture::addr(1 + i), k_float, set_points[i]));
    if (feedback_linked)
        QVERIFY(bus_sends(k.online, Knx_Fixture::addr(5), k_float, 20.5));
    QVERIFY(bus_sends(k.online, Knx_Fixture::addr(0), k_byte, mode));
    QCOMPARE(k.tile->mode(), mode);
    QCOMPARE(k.tile->current_set_point(), shown);
    k.online.m_fake.clear_received();
    k.tile->set_set_point(23.5);
    // All four links are checked, so a write to a wrong address fails too. The received telegrams
    // are kept until link 4 has been checked; clearing them earlier would make the later links
    // look empty.
    for (int link = 1; link <= 4; ++link)
        QCOMPARE(written(k.online, Knx_Fixture::addr(link), k_float, link == 4),
                 link == written_link ? QList<double>{23.5} : QList<double>{});
    // Without the feedback the new value shows at once. With it the shown value belongs to link 5,
    // so there is nothing to compare here.
    if (written_link > 0 && !feedback_linked)
        QCOMPARE(k.tile->current_set_point(), 23.5);
}

void Tst_Climate::drag_steps_data()
{
    // Dial (0, 0, 110, 110): a step needs a move of more than 10 px.
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<bool>("play");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<bool>("dragged");
    using P = QList<QPoint>;
    using S = QList<int>;
    const int U = ZT_Climate_Drag::Up, D = ZT_Climate_Drag::Down, A = ZT_Climate_Drag::Again,
              N = ZT_Climate_Drag::None;
    // The distance is 110 / 11 = 10 px. One move of 33 px yields a single step, because each
    // move() call returns at most one; the next row covers the same way in three moves of 11 px
    // and gets three.
    QTest::newRow("3 x height/11 in one move: one step") << QPoint(50, 60) << P{{50, 27}} << true << S{U} << true;
    QTest::newRow("three moves: three steps")
        << QPoint(50, 60) << P{{50, 49}, {50, 38}, {50, 27}} << true << S{U, U, U} << true;
    // Exactly 10 px is not enough, the move has to be longer.
    QTest::newRow("at most the distance: nothing") << QPoint(50, 60) << P{{50, 50}} << true << S{N} << false;
    QTest::newRow("down") << QPoint(50, 60) << P{{50, 72}} << true << S{D} << true;
    // The first move goes 12 px up and counts as a step. The second goes 20 px sideways at the
    // same height; after a step it returns Again, while without one, as in the next row, it
    // returns None.
    QTest::newRow("sideways after a drag: again") << QPoint(50, 60) << P{{50, 48}, {70, 48}} << true << S{U, A}
                                                  << true;
    QTest::newRow("sideways first: nothing") << QPoint(50, 60) << P{{70, 60}} << true << S{N} << false;
    QTest::newRow("started outside the dial") << QPoint(50, 130) << P{{50, 100}} << true << S{N} << false;
    // The inside test looks at the last point taken, not at the new one. From (50, 8), inside, the
    // move to y = -5 still counts as 13 px up; from there, outside, a further 25 px give nothing.
    QTest::newRow("last point left the dial")
        << QPoint(50, 8) << P{{50, -5}, {50, -30}} << true << S{U, N} << true;
    QTest::newRow("not in play") << QPoint(50, 60) << P{{50, 30}} << false << S{N} << false;
}

void Tst_Climate::drag_steps()
{
    QFETCH(QPoint, start);
    QFETCH(QList<QPoint>, moves);
    QFETCH(bool, play);
    QFETCH(QList<int>, steps);
    QFETCH(bool, dragged);
    ZT_Climate_Drag d;
    d.press(start);
    QList<int> got;
    for (const QPoint &m : moves)
        got.append(d.move(m, QRectF(0, 0, 110, 110), play));
    QCOMPARE(got, steps);
    QCOMPARE(d.dragged(), dragged);
}

void Tst_Climate::limits_data()
{
    QTest::addColumn<QByteArray>("min");
    QTest::addColumn<QByteArray>("max");
    QTest::addColumn<QString>("keys"); // keypad keys before OK, as type_on_keypad
    QTest::addColumn<double>("climate"); // 1507: within the interval of the limits
    QTest::addColumn<double>("knx");     // 1522: at most the maximum, then at least the minimum
    QTest::newRow("above the maximum") << QByteArray("5") << QByteArray("30") << "35" << 30.0 << 30.0;
    QTest::newRow("below the minimum") << QByteArray("5") << QByteArray("30") << "2" << 5.0 << 5.0;
    QTest::newRow("inside") << QByteArray("5") << QByteArray("30") << "21.5" << 21.5 << 21.5;
    QTest::newRow("no number is 0, limited") << QByteArray("5") << QByteArray("30") << "c" << 5.0 << 5.0;
    // Equal limits switch the limiting off, whatever their value; the next row shows it with 20
    // and 20, where the entry 2 stays 2.
    QTest::newRow("min = max: not limited") << QByteArray("0") << QByteArray("0") << "35" << 35.0 << 35.0;
    QTest::newRow("min = max = 20: not limited") << QByteArray("20") << QByteArray("20") << "2" << 2.0 << 2.0;
    // With limits 20 and 10 the tiles differ. The 1507 tile sorts them into 10 to 20, so 15 stays.
    // The 1522 tile first cuts 15 to the maximum 10 and then raises it to the minimum 20, and so
    // ends at 20 for each entry.
    QTest::newRow("reversed, between") << QByteArray("20") << QByteArray("10") << "15" << 15.0 << 20.0;
    QTest::newRow("reversed, above both") << QByteArray("20") << QByteArray("10") << "25" << 20.0 << 20.0;
    QTest::newRow("reversed, below both") << QByteArray("20") << QByteArray("10") << "5" << 10.0 << 20.0;
}

// Each tile's popup: a tap on the dial, the keys, OK; the set point goes out
// limited.
void Tst_Climate::limits()
{
    QFETCH(QByteArray, min);
    QFETCH(QByteArray, max);
    QFETCH(QString, keys);
    QFETCH(double, climate);
    QFETCH(double, knx);
    // A tap on the tile opens the popup, one on its dial the keypad.
    auto enter = [&keys](CZT_Gui_Control *tile, const std::function<CZT_Gui_Control_Popup_Climate_Setpoint *()> &popup) {
        // The popup is created by this tap, which is why the caller passes a function to fetch it
        // and not the pointer itself.
        tap(tile, QPoint(150, 150));
        CZT_Gui_Control_Popup_Climate_Setpoint *p = popup();
        QVERIFY(p && p->isVisible());
        tap(p, mid(p->m_rect_dial));
        QVERIFY(p->keypad() && p->keypad()->isVisible());
        type_on_keypad(p->keypad(), keys);
        QVERIFY(!p->keypad()->isVisible());
    };
    Climate_Fixture f;
    QVERIFY(f.ok);
    f.set(7, min);
    f.set(8, max);
    enter(f.tile.get(), [&f] { return f.popup(); });
    QCOMPARE(f.tile->current_set_point(), climate);
    // Exactly one write is expected and it holds the limited value, so the raw entry never went
    // out first.
    QCOMPARE(written(f.online, k_in[1], k_float), QList<double>{climate});
    Knx_Fixture k;
    QVERIFY(k.ok);
    k.set(7, min);
    k.set(8, max);
    enter(k.tile.get(), [&k] { return k.tile->m_popup.data(); });
    // The feedback link is in place in this fixture, so current_set_point() would not show the
    // entry. No mode has been received, which leaves mode 0 and therefore the first set point and
    // link 1.
    QCOMPARE(k.tile->m_set_points[0], knx);
    QCOMPARE(written(k.online, Knx_Fixture::addr(1), k_float), QList<double>{knx});
}

void Tst_Climate::link_takes_block_addresses()
{
    Tile_World world;
    ZT_LOGIC_Control b = climate_block(k_climate_guid);
    b.m_list_io_input[3].io.set_address(ZT_Addr());  // unlinked input: copied as 0/0/0
    b.m_list_io_output[2].io.set_address(ZT_Addr()); // unlinked output: the tile keeps its own
    add_logic_page(world, "{lp}", {b});
    ZT_GUI_Control r = tile_record(1507, 100, 100);
    set_param(r, 14, k_climate_guid);
    // A recognisable address in all eleven places shows which ones the link overwrites and which
    // ones stay.
    const ZT_Addr kept(9, 9, 9);
    for (int i = 0; i < 11; ++i)
        set_addr(r, i, kept);
    CZT_Gui_Control_App_Hausstatus_Raumregler tile(world.page(), r);
    tile.apply_properties();
    // Inputs are taken over even when empty, so index 3 loses 9/9/9. Outputs are taken over only
    // when linked, so output 2, the tile's index 7, keeps it.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(tile.get_addr(unsigned(i)), i == 3 ? ZT_Addr() : k_in[i]);
    for (int k = 0; k < 6; ++k)
        QCOMPARE(tile.get_addr(unsigned(5 + k)), k == 2 ? kept : k_out[k]);
    QCOMPARE(tile.m_settings.get_guid(), k_climate_guid);
    QCOMPARE(tile.linked_block().m_str_guid, k_climate_guid);
}

void Tst_Climate::popup_drag_and_keypad()
{
    Climate_Fixture f;
    QVERIFY(f.ok);
    f.tile->m_set_point = 21;
    tap(f.tile.get(), QPoint(150, 150));
    auto *p = f.popup();
    QVERIFY(p && p->isVisible());
    const QPoint c = mid(p->m_rect_dial);
    // One pixel more than the rounded-down eleventh, since a move has to exceed the distance to
    // count as a step.
    const int step = int(p->m_rect_dial.height() / 11) + 1;
    f.online.m_fake.clear_received();
    // Two steps up, one down: every change is written at once.
    press(p, c);
    move(p, c - QPoint(0, step));
    move(p, c - QPoint(0, 2 * step));
    move(p, c - QPoint(0, step));
    release(p, c - QPoint(0, step));
    // Each step changes the set point by 0.5: 21 to 21.5, to 22 and back to 21.5. The release adds
    // no write of its own.
    QCOMPARE(written(f.online, k_in[1], k_float), (QList<double>{21.5, 22, 21.5}));
    QVERIFY(!p->keypad()); // a drag is no tap
    // A tap on the dial opens the keypad; its OK takes the entry, limited.
    tap(p, c);
    QVERIFY(p->keypad() && p->keypad()->isVisible());
    QCOMPARE(p->keypad()->m_str_input, QStringLiteral("21.5"));
    QCOMPARE(p->keypad()->m_str_tag, QStringLiteral("soll"));
    // The text is set and the signal emitted directly, which skips the keys. No limits are set in
    // this test, yet 35 ends as 30, so a maximum of 30 is in force by default.
    p->keypad()->m_str_input = QStringLiteral("35");
    emit p->keypad()->signal_ok();
    QCOMPARE(f.tile->current_set_point(), 30.0);
    // Another key text changes nothing.
    p->keypad()->m_str_tag = QStringLiteral("x");
    p->keypad()->m_str_input = QStringLiteral("12");
    emit p->keypad()->signal_ok();
    QCOMPARE(f.tile->current_set_point(), 30.0);
    // The list covers both OK signals: 30 from the first, and nothing for the 12 entered under the
    // foreign tag.
    QCOMPARE(written(f.online, k_in[1], k_float), QList<double>{30});
    // A tap on OK hides the popup; before the 601 the write is refused,
    // without a word.
    tap(p, mid(p->m_rect_ok));
    QVERIFY(!p->isVisible());
    QVERIFY(f.notices.texts.isEmpty());
    QVERIFY(f.writes().isEmpty());
    QVERIFY(f.receive(CTRL_Settings_Hausstatus_Raumregler()));
    f.tile->open_popup();
    QVERIFY(p->isVisible());
    tap(p, mid(p->m_rect_ok));
    QVERIFY(!p->isVisible());
    // OK sends the settings even though nothing was edited in the popup.
    QCOMPARE(f.writes().size(), 1);
}

void Tst_Climate::preset_hold()
{
    Climate_Fixture f;
    QVERIFY(f.ok);
    f.tile->open_popup();
    auto *p = f.popup();
    // Opening the popup asks for the settings. The test itself has to send the 601 that answers.
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_climate_guid});
    CTRL_Settings_Hausstatus_Raumregler r;
    r.m_setpoint[2] = 19.5;
    QVERIFY(f.receive(r));
    QVERIFY(f.tile->m_settings.is_received());
    f.online.m_fake.clear_received();
    // Released after nine ticks: the preset is recalled, nothing stored.
    f.tile->m_set_point = 23;
    press(p, mid(p->m_rect_button[2]));
    // The hold is counted in ticks of 300 ms and takes effect at the tenth, after 3 seconds.
    // Calling tick() directly spares the test the waiting.
    for (int i = 0; i < 9; ++i)
        f.tile->tick(300);
    release(p, mid(p->m_rect_button[2]));
    QCOMPARE(f.tile->current_set_point(), 19.5);
    // The received messages are kept, because the next line looks for 602s in the same span.
    QCOMPARE(written(f.online, k_in[1], k_float, false), QList<double>{19.5});
    QVERIFY(f.writes().isEmpty());
    // Held ten ticks: one 602 with the set point as that preset; the
    // release writes it to link 1.
    f.tile->m_set_point = 23;
    press(p, mid(p->m_rect_button[2]));
    for (int i = 0; i < 10; ++i)
        f.tile->tick(300);
    QCOMPARE(p->m_preset_highlight, 2);
    const QList<QByteArray> w = f.writes();
    QCOMPARE(w.size(), 1);
    CTRL_Settings_Hausstatus_Raumregler sent;
    sent.parse(w.front());
    QCOMPARE(sent.m_setpoint[2], 23.0);
    // The neighbouring preset still has its default 21, so only the held one was replaced.
    QCOMPARE(sent.m_setpoint[1], 21.0);
    // 100 ms ticks do not count, nor do further 300 ms ticks.
    for (int i = 0; i < 20; ++i)
        f.tile->tick(i % 2 ? 100 : 300);
    QVERIFY(f.writes().isEmpty());
    release(p, mid(p->m_rect_button[2]));
    QCOMPARE(p->m_preset_highlight, -1);
    QCOMPARE(written(f.online, k_in[1], k_float), QList<double>{23});
    QVERIFY(f.notices.texts.isEmpty());
}

void Tst_Climate::preset_hold_before_settings()
{
    Climate_Fixture f;
    QVERIFY(f.ok);
    f.tile->open_popup();
    auto *p = f.popup();
    f.online.m_fake.clear_received();
    // Ten ticks would store 23 as preset 0. Without settings from the controller the tile shows
    // the not-loaded notice once and the preset keeps its default 22.
    f.tile->m_set_point = 23;
    press(p, mid(p->m_rect_button[0]));
    for (int i = 0; i < 10; ++i)
        f.tile->tick(300);
    QCOMPARE(f.notices.texts, QStringList{CZT_Gui_Control_Popup_Hausstatus_Brush::not_loaded_text()});
    QCOMPARE(f.tile->m_settings.m_setpoint[0], 22.0);
    release(p, mid(p->m_rect_button[0]));
    QVERIFY(f.writes().isEmpty());
    // The toggle cell changes nothing before the settings came.
    tap(p, mid(p->m_rect_toggle));
    QCOMPARE(f.tile->m_settings.m_room_switch, 0);
}

void Tst_Climate::grid_tap_and_ok()
{
    Climate_Fixture f;
    QVERIFY(f.ok);
    QVERIFY(f.receive(CTRL_Settings_Hausstatus_Raumregler()));
    f.tile->m_mode = 1;
    // Mode 1 on the tile makes a tap open the per-house-state popup instead of the set-point
    // popup.
    tap(f.tile.get(), QPoint(20, 280));
    auto *g = f.grid();
    QVERIFY(g && g->isVisible());
    QVERIFY(g->clock_row_visible());
    f.tile->m_set_point = 21.5;
    f.online.m_fake.clear_received();
    // With the brush on, a tap paints the current set point into the cell: the mode entry becomes
    // 1 and the set point entry 21.5.
    tap(g, mid(g->get_cell_rect(1, 2, 0)));
    QCOMPARE(g->get_cell_text(1, 2, 0), QStringLiteral("21.5°"));
    QCOMPARE(f.tile->m_settings.m_mode[1][2], 1); // the tile's record at once
    tap(g, mid(g->get_cell_rect(3, 1, 0)));
    // The clock cell shows whole degrees, "21°", while the record sent below keeps 21.5 for this
    // timer.
    QCOMPARE(g->get_cell_text(3, 1, 1), QStringLiteral("21°"));
    tap(g, mid(g->ok_rect()));
    QVERIFY(!g->isVisible());
    const QList<QByteArray> w = f.writes();
    QCOMPARE(w.size(), 1);
    CTRL_Settings_Hausstatus_Raumregler sent;
    sent.parse(w.front());
    QCOMPARE(sent.m_mode[1][2], 1);
    QCOMPARE(sent.m_state_setpoint[1][2], 21.5);
    QCOMPARE(sent.m_timer[1].m_active, 1);
    QCOMPARE(sent.m_timer_setpoint[1], 21.5);
    // Brush off clears a cell, a held clock cell opens the clock keyboard
    // for its timer; the close box keeps the edits and sends nothing.
    f.tile->open_settings_popup();
    // This hold is counted in 100 ms ticks, unlike the preset hold with its 300 ms ticks. The tag
    // of the keyboard is the index of the timer it edits, here 2.
    press(g, mid(g->get_cell_rect(3, 2, 0)));
    for (int i = 0; i < 10; ++i)
        f.tile->tick(100);
    QVERIFY(g->m_keyboard_clock && g->m_keyboard_clock->isVisible());
    QCOMPARE(g->m_keyboard_clock->m_str_tag, QStringLiteral("2"));
    release(g, mid(g->get_cell_rect(3, 2, 0)));
    QCOMPARE(g->shown().m_timer[2].m_active, 0); // a hold is no tap
    g->m_keyboard_clock->hide();
    press(g, mid(g->m_rect_brush_box));
    release(g, mid(g->m_rect_brush_box));
    QVERIFY(!g->m_brush_on);
    tap(g, mid(g->get_cell_rect(1, 2, 0)));
    QCOMPARE(g->get_cell_text(1, 2, 0), QStringLiteral("--------"));
    // Clearing resets just the mode entry; the set point stays in the record and is still there
    // after closing.
    QCOMPARE(g->shown().m_state_setpoint[1][2], 21.5);
    press(g, g->close_rect().center());
    release(g, g->close_rect().center());
    QVERIFY(!g->isVisible());
    QVERIFY(f.writes().isEmpty());
    // Nothing was sent, yet the cleared cell is in the tile's own record, since the popup edits
    // that record directly.
    QCOMPARE(f.tile->m_settings.m_mode[1][2], 0);
    QCOMPARE(f.tile->m_settings.m_state_setpoint[1][2], 21.5);
}

void Tst_Climate::grid_close_box_keeps_edits()
{
    Climate_Fixture f;
    QVERIFY(f.ok);
    const CTRL_Settings_Hausstatus_Raumregler rec;
    QVERIFY(f.receive(rec));
    f.tile->m_mode = 1;
    // The return type is spelled out, because grid() yields the derived popup while the lambda is
    // to return the base class.
    auto open = [&]() -> CZT_Gui_Control_Popup_Hausstatus_Brush * {
        tap(f.tile.get(), QPoint(20, 280));
        return f.grid();
    };
    check_grid_keeps_edits(f.online, f.tile->m_settings, open, k_climate_guid + ";" + climate_text(rec));
}

void Tst_Climate::grid_before_settings()
{
    Climate_Fixture f;
    QVERIFY(f.ok);
    f.tile->m_mode = 1;
    tap(f.tile.get(), QPoint(150, 150));
    auto *g = f.grid();
    QVERIFY(g && g->isVisible());
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_climate_guid});
    // The request has gone out but no 601 has come, so the popup is loading and the tap on a cell
    // below leaves the record unchanged.
    QVERIFY(g->loading());
    f.tile->m_set_point = 21.5;
    tap(g, mid(g->get_cell_rect(1, 2, 0)));
    QCOMPARE(g->shown().m_mode[1][2], 0);
    // OK hides the popup; the write is refused before the 601.
    tap(g, mid(g->ok_rect()));
    QVERIFY(!g->isVisible());
    QVERIFY(f.notices.texts.isEmpty());
    QVERIFY(f.writes().isEmpty());
}

void Tst_Climate::grid_value_row()
{
    Climate_Fixture f;
    QVERIFY(f.ok);
    f.set(7, "16");
    f.set(8, "26");
    f.set(13, "ff0000");
    QVERIFY(f.receive(CTRL_Settings_Hausstatus_Raumregler()));
    // Starting at the minimum makes the first tap on minus hit the limit.
    f.tile->m_set_point = 16;
    f.tile->open_settings_popup();
    auto *g = f.grid();
    f.online.m_fake.clear_received();
    tap(g, mid(g->m_rect_minus));
    QCOMPARE(f.tile->current_set_point(), 16.0);
    tap(g, mid(g->m_rect_plus));
    tap(g, mid(g->m_rect_plus));
    QCOMPARE(f.tile->current_set_point(), 17.0);
    // The minus at the limit changes nothing but still writes 16; the two taps on plus add 0.5
    // each.
    QCOMPARE(written(f.online, k_in[1], k_float), (QList<double>{16, 16.5, 17}));
    tap(g, mid(g->m_rect_value));
    QVERIFY(g->m_keyboard_value && g->m_keyboard_value->isVisible());
    // An entry on this keyboard is limited as well: 10 lies below the minimum and becomes 16.
    g->m_keyboard_value->m_str_input = QStringLiteral("10");
    emit g->m_keyboard_value->signal_ok();
    QCOMPARE(f.tile->current_set_point(), 16.0);
    // Brush off: minus and plus do nothing.
    tap(g, mid(g->m_rect_brush_box));
    tap(g, mid(g->m_rect_plus));
    QCOMPARE(f.tile->current_set_point(), 16.0);
    // The dashes are black whatever the popup's text colour.
    const QImage shot = g->grab().toImage();
    int black = 0, red = 0;
    // Cutting the area to the picture keeps pixelColor() within valid coordinates.
    const QRect dashes = g->m_rect_dashes.toRect() & shot.rect();
    for (int y = dashes.top(); y <= dashes.bottom(); ++y)
        for (int x = dashes.left(); x <= dashes.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Parameter 13 was set to red, so dashes drawn in the text colour would be counted
            // here. Smoothed edge pixels of medium brightness fall into neither count.
            if (c.red() > 160 && c.green() < 90 && c.blue() < 90)
                ++red;
            else if (c.red() < 90 && c.green() < 90 && c.blue() < 90)
                ++black;
        }
    QVERIFY(black > 0);
    QCOMPARE(red, 0);
}

void Tst_Climate::unlinked_asks_with_an_empty_text()
{
    Climate_Fixture f(false);
    QVERIFY(f.ok);
    QVERIFY(!f.tile->is_linked());
    tap(f.tile.get(), QPoint(150, 150));
    QVERIFY(f.popup()->isVisible());
    // The request still goes out, exactly one, with an empty payload.
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{QByteArray()});
    // No reply matches the empty text.
    CTRL_Settings_Hausstatus_Raumregler rec;
    // The text starts with the semicolon, so its guid part is empty, just like the tile's. Even so
    // the tile must not take it for its own settings.
    QVERIFY(controller_sends(f.online, 601, ";" + climate_text(rec)));
    QVERIFY(!f.tile->m_settings.is_received());
    // OK hides without a write; settings mode shows the no-logic notice.
    tap(f.popup(), mid(f.popup()->m_rect_ok));
    QVERIFY(!f.popup()->isVisible());
    QVERIFY(f.writes().isEmpty());
    // Earlier notices are dropped, so the count below covers only the tap in settings mode.
    f.notices.texts.clear();
    f.tile->m_mode = 1;
    tap(f.tile.get(), QPoint(150, 150));
    QVERIFY(!f.grid());
    QCOMPARE(f.notices.texts.size(), 1);
}

void Tst_Climate::knx_mode_button_and_popup()
{
    Knx_Fixture k({Knx_Fixture_Feedback});
    QVERIFY(k.ok);
    tap(k.tile.get(), QPoint(150, 150));
    auto *p = k.tile->m_popup.data();
    QVERIFY(p && p->isVisible());
    for (int i = 0; i < 4; ++i) {
        tap(p, mid(p->m_rect_button[i]));
        // Button i writes mode i + 1 to link 0. The tile keeps its own mode until the bus reports
        // one, which is why the mode is still 0 after four taps.
        QCOMPARE(written(k.online, Knx_Fixture::addr(0), k_byte), QList<double>{double(i + 1)});
    }
    QCOMPARE(k.tile->mode(), 0); // only a telegram changes the mode
    QVERIFY(bus_sends(k.online, Knx_Fixture::addr(0), k_byte, 3));
    QCOMPARE(k.tile->mode(), 3);
    // A drag writes the night set point at once.
    QVERIFY(bus_sends(k.online, Knx_Fixture::addr(3), k_float, 17));
    k.online.m_fake.clear_received();
    const QPoint c = mid(p->m_rect_dial);
    const int step = int(p->m_rect_dial.height() / 11) + 1;
    press(p, c);
    move(p, c + QPoint(0, step));
    release(p, c + QPoint(0, step));
    QCOMPARE(written(k.online, Knx_Fixture::addr(3), k_float), QList<double>{16.5});
    QCOMPARE(k.tile->m_set_points[2], 16.5);
    // A tap on the dial: the keypad shows the set point to six digits.
    k.tile->m_set_points[2] = 16.123456789;
    tap(p, c);
    QVERIFY(p->keypad() && p->keypad()->isVisible());
    QCOMPARE(p->keypad()->m_str_input, QStringLiteral("16.1235"));
    p->keypad()->hide();
    tap(p, mid(p->m_rect_ok));
    QVERIFY(!p->isVisible());
}

void Tst_Climate::knx_popup_icons_data()
{
    QTest::addColumn<QList<int>>("unlinked");
    QTest::addColumn<Climate_Values>("values");
    QTest::addColumn<int>("icon"); // -1 none, 0 cooling, 1 heating
    QTest::addColumn<bool>("window");
    using M = Climate_Values;
    // A linked common output decides alone, with 0 for cooling and 1 for heating, so it gives an
    // icon even at 0.
    QTest::newRow("common output 0: cooling") << QList<int>{} << M{{13, 1}} << 0 << true;
    QTest::newRow("common output 1: heating") << QList<int>{} << M{{9, 1}} << 1 << false;
    // Without the common output, an output above 0 decides and heating is asked first: with both
    // at 30 the icon is heating. The dial's band does it the other way round and prefers cooling.
    QTest::newRow("heating output") << QList<int>{9} << M{{8, 30}, {7, 30}} << 1 << false;
    QTest::newRow("cooling output") << QList<int>{9} << M{{7, 30}} << 0 << false;
    QTest::newRow("both outputs 0") << QList<int>{9} << M{} << -1 << false;
    QTest::newRow("only cooling linked, 0") << QList<int>{8, 9} << M{} << -1 << false;
    // The address itself holds 1, but the tile has no link to it and reports the window as closed.
    QTest::newRow("window unlinked") << QList<int>{13} << M{{13, 1}} << 0 << false;
}

void Tst_Climate::knx_popup_icons()
{
    QFETCH(QList<int>, unlinked);
    QFETCH(Climate_Values, values);
    QFETCH(int, icon);
    QFETCH(bool, window);
    Knx_Fixture k(unlinked);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        k.world.m_store->m_addr_tree.find_addr_db(Knx_Fixture::addr(it.key()))->set_value(it.value());
    k.tile->open_popup();
    bool heating = false;
    const bool shown = k.tile->m_popup->heat_cool_icon(&heating);
    // Folds the two results into one number: -1 when no icon is shown, otherwise 0 for cooling and
    // 1 for heating.
    QCOMPARE(shown ? int(heating) : -1, icon);
    QCOMPARE(k.tile->m_popup->window_open(), window);
}

// A page change hides the popup without a release: the preset hold stops.
void Tst_Climate::hidden_mid_hold_sends_nothing()
{
    Climate_Fixture f;
    QVERIFY(f.ok);
    f.tile->open_popup();
    auto *p = f.popup();
    QVERIFY(f.receive(CTRL_Settings_Hausstatus_Raumregler()));
    QVERIFY(f.tile->m_settings.is_received());
    f.online.m_fake.clear_received();
    press(p, mid(p->m_rect_button[2]));
    // Five ticks are half of a hold. If counting went on after hide(), the fifth of the thirty
    // ticks below would complete it and send a 602.
    for (int i = 0; i < 5; ++i)
        f.tile->tick(300);
    p->hide();
    for (int i = 0; i < 30; ++i)
        f.tile->tick(300);
    QVERIFY(f.writes().isEmpty());
    QCOMPARE(p->m_preset_highlight, -1);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included here, after the class.
TARNO_TEST_MAIN(Tst_Climate)
#include "tst_climate.moc"
