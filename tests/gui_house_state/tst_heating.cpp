// The heating-circuit tile against the fake controller: ports from the
// type-1111 block, set-point scaling, taps, the operating-mode popup (mode
// buttons, minus, plus, keypad, Hand/Auto) and the time-programme popup on
// the clock keyboard, with the settings exchange (600, 601, 602, 1100);
// screenshots of both views and both popups.
#include "comfort_test_support.h"

#include "gui/framework/zt_value_scaling.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "gui/house_state/zt_gui_control_app_heizkreis.h"
#include "gui/house_state/zt_gui_control_app_heizkreis_popups.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "gui/tiles/zt_gui_control_popup_keyboards.h"
#include "support/test_registry.h"

using namespace comfort_test;

using Betr = CZT_Gui_Control_App_Heizkreis_Popup_Betr;
using Uhr = CZT_Gui_Control_App_Heizkreis_Popup_Uhr;

namespace {

// The same GUID has to appear in three places for the link to hold: the block on the logic page,
// parameter 10 of the tile, and the head of each 601 text meant for this tile.
const QByteArray k_heat_guid = "{heating-block-1}";

// Port numbers count from 0 while the last address part counts from 1: heat_port(0) is 3/0/1 and
// heat_port(21), the last port, is 3/0/22.
ZT_Addr heat_port(int i)
{
    return ZT_Addr(3, 0, i + 1);
}

// The text of the bus write expected from the tile, given a port index and not an address:
// heat_write(1, 21) is "13 3/0/2=21".
QString heat_write(int port, int value)
{
    return QStringLiteral("13 3/0/%1=%2").arg(port + 1).arg(value);
}

// A run of consecutive ports. The fixture splits the 22 ports with it: 0 to 14 are the inputs of
// the block, 15 to 21 its outputs.
QList<ZT_Addr> heat_ports(int first, int count)
{
    QList<ZT_Addr> out;
    for (int i = first; i < first + count; ++i)
        out.append(heat_port(i));
    return out;
}

// A programme text with a value in every field (Hand/Auto 0).
QByteArray programme_text()
{
    QByteArray out;
    // 280 fields are 4 programmes of 7 switching times with 10 fields each, so time t of programme
    // p starts at field p * 70 + t * 10. The loop runs over the flat field index because that is
    // the order on the wire.
    for (int i = 0; i < 280; ++i) {
        const int k = i % 10;
        // Within a switching time, fields 0 to 6 are the weekdays, 7 the hour, 8 the minute and 9
        // a further value. Field 17, the hour of the second time, becomes 17 / 10 = 1; field 128
        // becomes 896 % 60 = 56. Tests rely on such values, so changing the formula changes their
        // expected results.
        const int v = k < 7 ? (i / 7) % 2 : k == 7 ? (i / 10) % 24 : k == 8 ? (i * 7) % 60 : 3 + i % 5;
        out += QByteArray::number(v) + '#';
    }
    // Field 280, the last one, is Hand/Auto. The text ends with a separator, so splitting it at
    // '#' yields one empty element after the 281 fields.
    return out + "0#";
}

// A linked tile in a small world. With online_too the controller connection is started as well and
// its messages reach the tile; without it the tile works offline, which is enough for tests that
// look only at popups or drawing.
struct Heat_Fixture {
    explicit Heat_Fixture(int view = 0, bool online_too = true)
    {
        for (int i = 0; i < 22; ++i)
            world.add_addr(3, 0, i + 1, "Heizkreis", 14);
        // The block must be on the page before the tile is set up, since the set-up looks the GUID
        // up and copies the addresses of the block's pins into the tile's ports.
        add_logic_page(world, "{lp}", {io_block(1111, k_heat_guid, heat_ports(0, 15), heat_ports(15, 7))});
        ZT_GUI_Control r = tile_record(1123, 400, 100);
        r.m_str_font = "Arial,12,50,0";
        set_param(r, 10, k_heat_guid);
        // Parameter 9 selects the view: 0 is the wide one with a text half and columns, 1 the
        // compact one.
        set_param(r, 9, QByteArray::number(view));
        set_param(r, 6, "1");
        // Parameters 7 and 8 are the minimum and maximum that minus and plus keep to, here 5 and
        // 25.
        set_param(r, 7, "5");
        set_param(r, 8, "25");
        tile.reset(new CZT_Gui_Control_App_Heizkreis(world.page(), r));
        tile->apply_properties();
        if (online_too) {
            ok = online.start();
            feed_messages(online, tile.get());
            online.m_watched = tile.get();
        }
        // The first showing sends a 600, because no settings have been received. That request is
        // drained right after, so a test starts with empty traffic and sees just what it causes
        // itself.
        tile->show();
        if (online_too)
            traffic(online);
    }
    // The tile goes first, while the world, the connection and the notices it was working with
    // still exist.
    ~Heat_Fixture() { tile.reset(); }
    // A 601 carries the GUID, a semicolon and then the programme text; the GUID decides whether
    // the tile takes it.
    bool settings(const QByteArray &text) { return controller_sends(online, 601, k_heat_guid + ";" + text); }
    // Opening the popup also sends a 600 as long as no settings have arrived. A test that counts
    // what a tap sends therefore calls traffic() between opening and tapping.
    Betr *betr()
    {
        tile->show_popup_betr();
        return tile->popup_betr();
    }
    Uhr *uhr()
    {
        tile->show_popup_uhr();
        return tile->popup_uhr();
    }
    // The programme text of the single 602 in the traffic, without message number and GUID. With
    // no 602, or more than one, it returns a marker such as "<0 writes>", which fails the
    // comparison in the caller and shows the count. Calling it drains the traffic, so it can be
    // used once per action.
    QByteArray sent_settings()
    {
        const QStringList w = only(traffic(online), QStringLiteral("602 "));
        if (w.size() != 1)
            return "<" + QByteArray::number(w.size()) + " writes>";
        const QByteArray t = w[0].mid(4).toUtf8();
        return t.mid(t.indexOf(';') + 1);
    }

    // The order of these members matters: online is built from world.m_host, so world must come
    // before it, and members are destroyed in reverse order.
    Tile_World world;
    Online online{&world.m_host};
    Notices notices;
    std::unique_ptr<CZT_Gui_Control_App_Heizkreis> tile;
    bool ok = true;
};

} // namespace

// Each test builds its own world and tile, so the tests don't depend on one another; just the
// process-wide switches and the tile registration in initTestCase() are shared.
class Tst_Heating : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        g_app_mode = true;
        install_program_client() = false;
        // Without this registration gui_control_maker(1123) in factory_row() has no house-state
        // tile to find.
        register_house_state_tiles();
    }
    void cleanupTestCase() { install_program_client() = true; }
    void factory_row();
    void ports_from_pins_data();
    void ports_from_pins();
    void scaling_data();
    void scaling();
    void layout();
    void taps_data();
    void taps();
    void mode_buttons_data();
    void mode_buttons();
    void setpoint_steps_data();
    void setpoint_steps();
    void steps_drawn_data();
    void steps_drawn();
    void keypad_data();
    void keypad();
    void settings_messages();
    void hand_auto_after_601_only();
    void switching_time_edit();
    void close_drops();
    void unedited_copy_follows_601();
    void selected_programme_data();
    void selected_programme();
    void link_menu();
    void address_name_keeps_caption();
    void popup_looks();
    void shots();
};

void Tst_Heating::factory_row()
{
    Tile_World world;
    ZT_Gui_Control_Maker maker = gui_control_maker(1123);
    QVERIFY(maker);
    std::unique_ptr<CZT_Gui_Control> c(maker(world.page(), tile_record(1123, 100, 100)));
    QCOMPARE(QString::fromLatin1(c->metaObject()->className()), QStringLiteral("CZT_Gui_Control_App_Heizkreis"));
    QCOMPARE(c->help_page(), QStringLiteral("zt-gui-smartphone-heizkreis.html"));
    // 22 ports: 15 for the inputs and 7 for the outputs of the block.
    QCOMPARE(c->m_record.m_list_addr.size(), 22);
    // The trailing blank belongs to the default caption; address_name_keeps_caption() compares
    // with the same text.
    QCOMPARE(c->get_param(0), QStringLiteral("Heizkreis "));
    QCOMPARE(c->get_param(13), QStringLiteral("1"));
}

void Tst_Heating::ports_from_pins_data()
{
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("outputs");
    QTest::addColumn<bool>("block_there");
    QTest::newRow("15 and 7") << 15 << 7 << true;
    // With 9 inputs and 2 outputs, ports 0 to 8 and 15 to 16 are taken over; 9 to 14 and 17 to 21
    // keep what they had.
    QTest::newRow("short lists") << 9 << 2 << true;
    // Surplus pins must be ignored: the sixteenth input must not spill into port 15, which belongs
    // to the first output.
    QTest::newRow("long lists") << 20 << 10 << true;
    QTest::newRow("no block") << 15 << 7 << false;
}

void Tst_Heating::ports_from_pins()
{
    QFETCH(int, inputs);
    QFETCH(int, outputs);
    QFETCH(bool, block_there);
    Tile_World world;
    QList<ZT_Addr> in, out;
    for (int i = 0; i < inputs; ++i)
        in.append(ZT_Addr(6, 1, i + 1));
    for (int i = 0; i < outputs; ++i)
        out.append(ZT_Addr(6, 2, i + 1));
    // For the "no block" row the page still holds a block of the right type, but under another
    // GUID, so the type alone must not be enough for a match.
    add_logic_page(world, "{lp}", {io_block(1111, block_there ? k_heat_guid : "{x}", in, out)});
    ZT_GUI_Control r = tile_record(1123, 400, 100);
    set_param(r, 10, k_heat_guid);
    // An address that occurs in neither pin list, so a port that was left alone can be told from
    // one that was filled.
    const ZT_Addr kept(9, 9, 9);
    for (int i = 0; i < 22; ++i)
        set_addr(r, i, kept);
    CZT_Gui_Control_App_Heizkreis tile(world.page(), r);
    tile.apply_properties();
    for (int i = 0; i < 15; ++i)
        QCOMPARE(tile.get_addr(unsigned(i)), block_there && i < inputs ? ZT_Addr(6, 1, i + 1) : kept);
    for (int i = 0; i < 7; ++i)
        QCOMPARE(tile.get_addr(unsigned(15 + i)), block_there && i < outputs ? ZT_Addr(6, 2, i + 1) : kept);
    // The GUID reaches the settings record even when no block on the page matches it.
    QCOMPARE(tile.m_settings.get_guid(), k_heat_guid);
}

void Tst_Heating::scaling_data()
{
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("bus");
    QTest::addColumn<double>("shown");
    QTest::newRow("defaults") << 0.0 << 1.0 << 21.5 << 21.5;
    QTest::newRow("offset") << 2.0 << 1.0 << 22.0 << 20.0;
    QTest::newRow("factor") << 0.0 << 2.0 << 40.0 << 20.0;
    // The bus value is shown * factor + offset: 20 * 2 + 4 = 44, and back (44 - 4) / 2 = 20. The
    // row fails if offset and factor are applied in the wrong order.
    QTest::newRow("both") << 4.0 << 2.0 << 44.0 << 20.0;
    // A factor of 0 would divide by zero on the way back, so it is treated as 1: 20 * 1 + 1 = 21.
    QTest::newRow("factor 0 counts as 1") << 1.0 << 0.0 << 21.0 << 20.0;
}

void Tst_Heating::scaling()
{
    QFETCH(double, offset);
    QFETCH(double, factor);
    QFETCH(double, bus);
    QFETCH(double, shown);
    // Both directions are checked against the same row, so that a value written to the bus reads
    // back as the value shown.
    QCOMPARE(zt_setpoint_from_bus(bus, offset, factor), shown);
    QCOMPARE(zt_setpoint_to_bus(shown, offset, factor), bus);
    Tile_World world;
    ZT_GUI_Control r = tile_record(1123, 400, 100);
    set_param(r, 11, QByteArray::number(offset));
    set_param(r, 12, QByteArray::number(factor));
    CZT_Gui_Control_App_Heizkreis tile(world.page(), r);
    tile.apply_properties();
    // Port 2 feeds m_setpoint[1]: port 0 is the mode, so the set-point of mode n sits on port n
    // and at index n - 1.
    tile.on_port_value(nullptr, 2, bus);
    QCOMPARE(tile.m_setpoint[1], shown);
}

void Tst_Heating::layout()
{
    Tile_World world;
    CZT_Gui_Control_App_Heizkreis tile(world.page(), tile_record(1123, 400, 100));
    tile.apply_properties();
    // The left half of the 400 px is text and the right half is four columns of 50 px each.
    QCOMPARE(tile.m_rect_text, QRect(0, 0, 200, 100));
    QCOMPARE(tile.m_rect_col[0], QRect(200, 0, 50, 100));
    QCOMPARE(tile.m_rect_col[3], QRect(350, 0, 50, 100));
    QCOMPARE(tile.m_rect_col5_top, QRect(250, 0, 50, 60));
    // As a float, 0.6f lies slightly above 0.6, so the difference falls just short of 40 and the
    // cast cuts it to 39. Rounding instead would change the layout by a pixel.
    QCOMPARE(tile.m_rect_col5_bottom, QRect(250, 60, 50, 39)); // int(100 - 0.6f * 100)
}

void Tst_Heating::taps_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("how"); // a gesture, or -1: the right button
    QTest::addColumn<bool>("opens");
    QTest::newRow("text half") << 0 << QPoint(100, 50) << int(Tap) << false;
    QTest::newRow("mode column") << 0 << QPoint(220, 50) << int(Tap) << true;
    QTest::newRow("room column") << 0 << QPoint(390, 50) << int(Tap) << true;
    QTest::newRow("compact anywhere") << 1 << QPoint(10, 10) << int(Tap) << true;
    QTest::newRow("page scroll") << 0 << QPoint(220, 50) << int(Cancel_Scroll) << false;
    // Any release that did not scroll the page opens it.
    QTest::newRow("moved 30 px") << 1 << QPoint(10, 10) << int(Cancel_Move) << true;
    // The right button opens the popup here, whereas in the editor set-up of link_menu() it brings
    // up the choice of blocks.
    QTest::newRow("right button") << 0 << QPoint(220, 50) << -1 << true;
}

void Tst_Heating::taps()
{
    QFETCH(int, view);
    QFETCH(QPoint, at);
    QFETCH(int, how);
    QFETCH(bool, opens);
    Heat_Fixture f(view, false);
    if (how < 0)
        QTest::mouseClick(f.tile.get(), Qt::RightButton, Qt::NoModifier, at);
    else
        gesture(f.tile.get(), Gesture(how), at, at);
    // The popup pointer is tested first because the popup may not have been created when nothing
    // opened it.
    QCOMPARE(bool(f.tile->popup_betr() && f.tile->popup_betr()->isVisible()), opens);
}

void Tst_Heating::mode_buttons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<int>>("unbind");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<double>("mode");
    QTest::newRow("Komfort") << 1 << QList<int>{} << QStringList{heat_write(0, 1)} << 1.0;
    QTest::newRow("Nacht") << 3 << QList<int>{} << QStringList{heat_write(0, 3)} << 3.0;
    QTest::newRow("Frost") << 4 << QList<int>{} << QStringList{heat_write(0, 4)} << 4.0;
    // Button n needs two linked ports, the mode port 0 and the set-point port n. If either is
    // missing, nothing is written and the mode stays as it was.
    QTest::newRow("set-point port unbound") << 2 << QList<int>{2} << QStringList{} << 0.0;
    QTest::newRow("mode port unbound") << 2 << QList<int>{0} << QStringList{} << 0.0;
}

void Tst_Heating::mode_buttons()
{
    QFETCH(int, button);
    QFETCH(QList<int>, unbind);
    QFETCH(QStringList, writes);
    QFETCH(double, mode);
    Heat_Fixture f;
    QVERIFY(f.ok);
    // The ports are unlinked after the fixture has set the tile up, since the set-up fills them
    // from the block's pins and would undo it.
    for (int i : unbind)
        f.tile->m_record.m_list_addr[i].m_addr = ZT_Addr();
    Betr *b = f.betr();
    traffic(f.online);
    // Buttons are numbered from 1 like the modes, the rectangles from 0. The tile takes the new
    // mode over at once, without waiting for the controller to report it.
    tap(b, b->m_rect_mode[button - 1].center().toPoint());
    QCOMPARE(only(traffic(f.online), "13 "), writes);
    QCOMPARE(f.tile->m_mode, mode);
}

void Tst_Heating::setpoint_steps_data()
{
    QTest::addColumn<double>("mode");
    QTest::addColumn<double>("start");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<QString>("min_max");
    QTest::addColumn<int>("frost_changeable");
    QTest::addColumn<QStringList>("writes");
    QTest::newRow("Komfort plus") << 1.0 << 20.0 << true << "5;25" << 1 << QStringList{heat_write(1, 21)};
    QTest::newRow("Komfort minus") << 1.0 << 20.0 << false << "5;25" << 1 << QStringList{heat_write(1, 19)};
    // At the limit a tap still writes, but the clamped value: 25 + 1 is cut back to 25.
    QTest::newRow("plus at the maximum") << 3.0 << 25.0 << true << "5;25" << 1 << QStringList{heat_write(3, 25)};
    QTest::newRow("minus at the minimum") << 3.0 << 5.0 << false << "5;25" << 1 << QStringList{heat_write(3, 5)};
    // With the limits crossed the minimum wins: 20 + 1 = 21 lies above the maximum 10 and below
    // the minimum 22, and 22 is written.
    QTest::newRow("minimum above maximum") << 2.0 << 20.0 << true << "22;10" << 1 << QStringList{heat_write(2, 22)};
    // A fractional mode is truncated, so 2.5 addresses port 2.
    QTest::newRow("mode 2.5 acts on Standby") << 2.5 << 18.0 << true << "5;25" << 1
                                              << QStringList{heat_write(2, 19)};
    QTest::newRow("Frost changeable") << 4.0 << 7.0 << true << "5;25" << 1 << QStringList{heat_write(4, 8)};
    // Parameter 13 decides whether the set-point of mode 4 may be changed; at 0 the tap has no
    // effect.
    QTest::newRow("Frost not changeable") << 4.0 << 7.0 << true << "5;25" << 0 << QStringList{};
    QTest::newRow("mode 0") << 0.0 << 20.0 << true << "5;25" << 1 << QStringList{};
    QTest::newRow("mode 5") << 5.0 << 20.0 << true << "5;25" << 1 << QStringList{};
}

void Tst_Heating::setpoint_steps()
{
    QFETCH(double, mode);
    QFETCH(double, start);
    QFETCH(bool, plus);
    QFETCH(QString, min_max);
    QFETCH(int, frost_changeable);
    QFETCH(QStringList, writes);
    Heat_Fixture f;
    QVERIFY(f.ok);
    // The data row packs both limits into one string, "minimum;maximum", which is split into
    // parameters 7 and 8. The tile needs apply_properties() again to pick up the changed
    // parameters.
    f.tile->m_record.m_list_param[7].m_str_value = min_max.section(';', 0, 0).toUtf8();
    f.tile->m_record.m_list_param[8].m_str_value = min_max.section(';', 1, 1).toUtf8();
    f.tile->m_record.m_list_param[13].m_str_value = QByteArray::number(frost_changeable);
    f.tile->apply_properties();
    f.tile->m_mode = mode;
    // All set-points get the same start value, so the address in the expected write shows which
    // one the mode selected.
    for (double &s : f.tile->m_setpoint)
        s = start;
    Betr *b = f.betr();
    traffic(f.online);
    tap(b, (plus ? b->m_rect_plus : b->m_rect_minus).center().toPoint());
    QCOMPARE(only(traffic(f.online), "13 "), writes);
}

void Tst_Heating::steps_drawn_data()
{
    QTest::addColumn<double>("mode");
    QTest::addColumn<int>("unbind");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("Komfort") << 1.0 << -1 << true;
    QTest::newRow("Komfort port unbound") << 1.0 << 1 << false;
    // Mode 0 refers to port 0, the mode port itself. The signs are therefore drawn, although
    // setpoint_steps() shows that tapping them in mode 0 writes nothing.
    QTest::newRow("mode 0, mode port bound") << 0.0 << -1 << true;
    QTest::newRow("mode 0, mode port unbound") << 0.0 << 0 << false;
    QTest::newRow("mode 5") << 5.0 << -1 << true;
    QTest::newRow("mode -1") << -1.0 << -1 << false;
}

// Minus and plus are drawn while the port numbered by the mode is linked.
void Tst_Heating::steps_drawn()
{
    QFETCH(double, mode);
    QFETCH(int, unbind);
    QFETCH(bool, drawn);
    Heat_Fixture f(0, false);
    if (unbind >= 0)
        f.tile->m_record.m_list_addr[unbind].m_addr = ZT_Addr();
    f.tile->m_mode = mode;
    Betr *b = f.betr();
    const QImage img = b->grab().toImage();
    // Counts pixels that have exactly the text colour inside the two button areas. Blended edge
    // pixels don't count, but a drawn sign leaves enough full ones to make the sum positive.
    int ink = 0;
    for (const QRectF &r : {b->m_rect_plus, b->m_rect_minus})
        for (int y = int(r.top()); y < int(r.bottom()); ++y)
            for (int x = int(r.left()); x < int(r.right()); ++x)
                ink += img.pixelColor(x, y) == f.tile->m_color_text ? 1 : 0;
    QCOMPARE(ink > 0, drawn);
}

void Tst_Heating::keypad_data()
{
    QTest::addColumn<double>("mode");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QStringList>("writes");
    QTest::newRow("in range") << 1.0 << "21" << true << QStringList{heat_write(1, 21)};
    // Minimum and maximum do not bind the keypad.
    QTest::newRow("above the maximum") << 1.0 << "40" << true << QStringList{heat_write(1, 40)};
    QTest::newRow("below the minimum") << 3.0 << "2" << true << QStringList{heat_write(3, 2)};
    // An entry that can't be read as a number is dropped and not written as 0.
    QTest::newRow("no number") << 1.0 << "." << true << QStringList{};
    QTest::newRow("mode 0") << 0.0 << "21" << false << QStringList{};
    QTest::newRow("mode 4 not changeable") << 4.0 << "21" << false << QStringList{};
}

void Tst_Heating::keypad()
{
    QFETCH(double, mode);
    QFETCH(QString, entry);
    QFETCH(bool, opens);
    QFETCH(QStringList, writes);
    Heat_Fixture f;
    QVERIFY(f.ok);
    // Parameter 13 is 0 for all rows, which is what keeps the keypad shut in mode 4; modes 1 and 3
    // are unaffected by it.
    f.tile->m_record.m_list_param[13].m_str_value = "0";
    f.tile->apply_properties();
    f.tile->m_mode = mode;
    f.tile->m_setpoint[0] = 20.5;
    Betr *b = f.betr();
    traffic(f.online);
    tap(b, b->m_rect_value.center().toPoint());
    CZT_Gui_Control_Popup_Keyboard_10 *k = b->keypad();
    // The keypad object must exist even in rows where it stays hidden, so visibility is what tells
    // the cases apart.
    QVERIFY(k);
    QCOMPARE(k->isVisible(), opens);
    if (!opens)
        return;
    // Just the set-point of mode 1 was given a known value, so the prefilled text is compared in
    // that mode alone.
    if (mode == 1.0)
        QCOMPARE(k->m_str_input, QStringLiteral("20.5"));
    // The entry replaces the prefilled text, and the slot is called directly in place of a tap on
    // the keypad's OK.
    k->m_str_input = entry;
    b->slot_keyboard_ok();
    QCOMPARE(only(traffic(f.online), "13 "), writes);
}

void Tst_Heating::settings_messages()
{
    Heat_Fixture f;
    QVERIFY(f.ok);
    // Shown before anything was received: asked for.
    f.tile->hide();
    // The fixture has already shown the tile, and showing a visible widget again does nothing in
    // Qt, so it has to be hidden before each showing that should count.
    f.tile->show();
    QCOMPARE(traffic(f.online), QStringList{QStringLiteral("600 {heating-block-1}")});
    QVERIFY(controller_sends(f.online, 601, "{other};" + programme_text()));
    QVERIFY(!f.tile->m_settings.is_received());
    // The GUID must match from the first character; finding it somewhere in the text is not
    // enough.
    QVERIFY(controller_sends(f.online, 601, "x{heating-block-1};" + programme_text()));
    QVERIFY(!f.tile->m_settings.is_received());
    QVERIFY(f.settings(programme_text()));
    QVERIFY(f.tile->m_settings.is_received());
    // The hour of the second time in the first programme is field 17, which programme_text() sets
    // to 1.
    QCOMPARE(f.tile->m_settings.m_program[0][1].m_hour, 1);
    f.tile->hide();
    f.tile->show();
    // Once the settings are there, another showing asks for nothing.
    QCOMPARE(traffic(f.online), QStringList{});
    // Message 1100 invalidates the received settings, so the next showing sends a 600 again.
    local_message(f.tile.get(), 1100);
    QVERIFY(!f.tile->m_settings.is_received());
    f.tile->hide();
    f.tile->show();
    QCOMPARE(traffic(f.online), QStringList{QStringLiteral("600 {heating-block-1}")});
    // A log-in asks for nothing: only a showing does.
    CZT_Network_Msg login{};
    login.id = 11;
    unsigned char none = 0;
    // The page passes messages on to the controls in its list, so the tile is entered for this one
    // call. It is removed again afterwards because the fixture owns it, not the page.
    f.world.page()->m_list_controls.append(f.tile.get());
    f.world.page()->forward_message(&login, &none);
    f.world.page()->m_list_controls.removeAll(f.tile.get());
    QCOMPARE(traffic(f.online), QStringList{});
    // Unlinked: nothing is asked for.
    f.tile->m_guid.clear();
    f.tile->hide();
    f.tile->show();
    QCOMPARE(traffic(f.online), QStringList{});
}

void Tst_Heating::hand_auto_after_601_only()
{
    Heat_Fixture f;
    QVERIFY(f.ok);
    Betr *b = f.betr();
    QCOMPARE(traffic(f.online), QStringList{QStringLiteral("600 {heating-block-1}")});
    tap(b, b->m_rect_hand.center().toPoint());
    QCOMPARE(traffic(f.online), QStringList{});
    // Without received settings the tap gives the user a notice and leaves the record unchanged; a
    // 602 sent now would overwrite the block's programme with zeros.
    QCOMPARE(f.notices.texts.size(), 1);
    QCOMPARE(f.tile->m_settings.m_operating_mode, 0);
    // OK before the settings arrived sends nothing either.
    tap(b, b->m_rect_ok.center());
    QVERIFY(!b->isVisible());
    QCOMPARE(traffic(f.online), QStringList{});
    QCOMPARE(f.notices.texts.size(), 2);
    QVERIFY(f.settings(programme_text()));
    // OK closed the popup, so it has to be opened again.
    b = f.betr();
    tap(b, b->m_rect_hand.center().toPoint());
    QByteArray sent = f.sent_settings();
    QCOMPARE(field(sent, 280), QByteArray("1"));
    // Cutting the last two characters removes "0#"; everything before it must come back unchanged,
    // since a 602 always carries the whole record and not just the changed field.
    QCOMPARE(sent, programme_text().left(programme_text().size() - 2) + "1#");
    QCOMPARE(b->shown_settings().m_operating_mode, 1);
    tap(b, b->m_rect_auto.center().toPoint());
    QCOMPARE(field(f.sent_settings(), 280), QByteArray("0"));
    // OK sends the record once more.
    tap(b, b->m_rect_hand.center().toPoint());
    // The tap on Hand has already sent a 602. It is drained here, because sent_settings() accepts
    // exactly one and the one from OK is meant.
    traffic(f.online);
    tap(b, b->m_rect_ok.center());
    QCOMPARE(field(f.sent_settings(), 280), QByteArray("1"));
}

void Tst_Heating::switching_time_edit()
{
    Heat_Fixture f;
    QVERIFY(f.ok);
    QVERIFY(f.settings(programme_text()));
    Uhr *u = f.uhr();
    traffic(f.online);
    tap(u, u->m_rect_tab[1].center().toPoint());
    QCOMPARE(u->m_program, 1);
    tap(u, u->m_rect_time[5].center().toPoint());
    CZT_Gui_Control_Popup_Keyboard_Clock *k = u->keyboard();
    QVERIFY(k && k->isVisible());
    // The tag carries the index of the switching time being edited, which tells the popup's OK
    // slot where the keyboard's values belong.
    QCOMPARE(k->m_str_tag, QStringLiteral("5"));
    const CTRL_Heizkreis_Time &before = f.tile->m_settings.m_program[1][5];
    QCOMPARE(k->m_sel_hour, before.m_hour);
    QCOMPARE(k->m_sel_minute, before.m_minute);
    // Chosen to differ from the old weekdays, which are 1,1,1,1,1,1,0 in fields 120 to 126, just
    // as 23:59 differs from the old 12:56.
    const bool days[7] = {true, false, true, false, true, false, true};
    k->set_value(days, 23, 59);
    k->hide();
    // The values go into the popup's own copy of the settings; the tile's record and the
    // controller get them when the popup is confirmed.
    u->slot_keyboard_ok();
    QCOMPARE(traffic(f.online), QStringList{}); // nothing sent before OK
    tap(u, u->m_rect_ok.center());
    QVERIFY(!u->isVisible());
    const QByteArray sent = f.sent_settings();
    const QByteArray old = programme_text();
    const QList<QByteArray> a = old.split('#'), b = sent.split('#');
    QCOMPARE(b.size(), a.size());
    QStringList changed;
    for (int i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            changed.append(QString::number(i));
    // Programme 1, time 5 starts at field 1 * 70 + 5 * 10 = 120, so weekdays, hour and minute are
    // fields 120 to 128. A change outside this span would mean that the edit hit another switching
    // time.
    for (const QString &c : changed)
        QVERIFY2(c.toInt() >= 120 && c.toInt() <= 128, qPrintable(changed.join(',')));
    QCOMPARE(b.mid(120, 9), (QList<QByteArray>{"1", "0", "1", "0", "1", "0", "1", "23", "59"}));
    // The tenth field of the switching time has no counterpart in set_value() and must survive the
    // edit.
    QCOMPARE(b[129], a[129]);
    QCOMPARE(f.tile->m_settings.m_program[1][5].m_hour, 23);
}

void Tst_Heating::close_drops()
{
    Heat_Fixture f;
    QVERIFY(f.ok);
    QVERIFY(f.settings(programme_text()));
    Uhr *u = f.uhr();
    QVERIFY(u->edit_switching_time(0));
    const bool days[7] = {true, true, true, true, true, true, true};
    // Hour 4 differs from the received hour 0 in field 7, so the later checks can tell the edit
    // from the original.
    u->keyboard()->set_value(days, 4, 4);
    u->keyboard()->hide();
    u->slot_keyboard_ok();
    QCOMPARE(u->shown_settings().m_program[0][0].m_hour, 4);
    traffic(f.online);
    tap(u, u->close_rect().center());
    QVERIFY(!u->isVisible());
    QCOMPARE(traffic(f.online), QStringList{});
    // Closing without OK must leave the tile's record as received.
    QVERIFY(f.tile->m_settings.m_program[0][0].m_hour != 4);
    // Opening the popup again takes a fresh copy from the tile, so the dropped edit must not
    // reappear.
    u = f.uhr();
    QCOMPARE(u->shown_settings().m_program[0][0].m_hour, f.tile->m_settings.m_program[0][0].m_hour);
    // The operating-mode popup's close box sends nothing either.
    Betr *b = f.betr();
    traffic(f.online);
    tap(b, b->close_rect().center());
    QCOMPARE(traffic(f.online), QStringList{});
}

void Tst_Heating::unedited_copy_follows_601()
{
    Heat_Fixture f;
    QVERIFY(f.ok);
    Uhr *u = f.uhr();
    QCOMPARE(u->shown_settings().m_program[0][1].m_hour, 0);
    // Nothing to edit yet.
    QVERIFY(!u->edit_switching_time(1));
    QCOMPARE(f.notices.texts.size(), 1);
    QVERIFY(f.settings(programme_text()));
    // The popup is still open when the 601 arrives. As nothing was edited, its copy is replaced by
    // the received settings.
    QCOMPARE(u->shown_settings().m_program[0][1].m_hour, 1);
    traffic(f.online);
    tap(u, u->m_rect_ok.center());
    // The block's real programme goes back, not the zeros of the first copy.
    QCOMPARE(f.sent_settings(), programme_text());
}

// The mode is truncated, reduced by 1 and held within 0 to 3: 4.9 becomes 4 and then programme 3,
// 7 is limited to 3, and 0 is raised to 0 from -1.
void Tst_Heating::selected_programme_data()
{
    QTest::addColumn<double>("mode");
    QTest::addColumn<int>("programme");
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("1") << 1.0 << 0;
    QTest::newRow("3") << 3.0 << 2;
    QTest::newRow("4.9") << 4.9 << 3;
    QTest::newRow("7") << 7.0 << 3;
}

void Tst_Heating::selected_programme()
{
    QFETCH(double, mode);
    QFETCH(int, programme);
    Heat_Fixture f(0, false);
    f.tile->m_mode = mode;
    QCOMPARE(f.uhr()->m_program, programme);
}

void Tst_Heating::link_menu()
{
    Editor_World ew;
    Notices notices;
    CZT_Gui_Control_App_Heizkreis tile(ew.world.page(), tile_record(1123, 400, 100));
    tile.apply_properties();
    tile.show();
    {
        Menu_Runner runner(QStringLiteral("{h}"));
        QTest::mouseClick(&tile, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
        // With no block of the type on any page, a notice takes the place of the menu.
        QCOMPARE(runner.runs, 0);
        QCOMPARE(notices.texts, QStringList{QStringLiteral("Keine Logiken von Typ Heizkreis vorhanden.")});
    }
    add_logic_page(ew.world, "{p}", {io_block(1111, "{h}", heat_ports(0, 15), heat_ports(15, 7))});
    Menu_Runner runner(QStringLiteral("{h}"));
    QTest::mouseClick(&tile, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(runner.sub, QStringList{QStringLiteral("0: Heizkreis")});
    QCOMPARE(tile.get_param(10), QStringLiteral("{h}"));
    // Port 21 is the last output, so the link has filled the ports through to the end. The
    // settings record must get the new GUID too, or later 601 messages would not match.
    QCOMPARE(tile.get_addr(21), heat_port(21));
    QCOMPARE(tile.m_settings.get_guid(), QByteArray("{h}"));
    QVERIFY(ew.host.m_modified);
}

void Tst_Heating::address_name_keeps_caption()
{
    Tile_World world;
    CZT_Gui_Control_App_Heizkreis tile(world.page(), tile_record(1123, 400, 100));
    tile.apply_properties();
    ZT_Addr_Db e(3, 0, 1, "Bad (Fussboden)", 14);
    tile.take_address_name(&e);
    QCOMPARE(tile.get_param(0), QStringLiteral("Heizkreis "));
    QCOMPARE(tile.m_caption, QStringLiteral("Heizkreis "));
}

// The chosen Hand/Auto button: grey, its text in the tile's text colour
// (white here).
void Tst_Heating::popup_looks()
{
    Heat_Fixture f;
    QVERIFY(f.ok);
    QVERIFY(f.settings(programme_text())); // Hand/Auto 0: "Auto" chosen
    Betr *b = f.betr();
    QVERIFY(save_shot40(b, QStringLiteral("heating_popup_betr_auto")));
    const QImage img = b->grab().toImage();
    // Three pixels are taken off each side to leave out the border, so the corner of what remains
    // shows the button's fill.
    const QRect in = b->m_rect_auto.toRect().adjusted(3, 3, -3, -3);
    QCOMPARE(img.pixelColor(in.topLeft()), QColor(Qt::gray));
    // The limits 230 and 25 leave room for slightly blended glyph pixels. White must occur and
    // black must not, which rules out text drawn in a default black.
    int white = 0, black = 0;
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            white += c.red() > 230 && c.green() > 230 && c.blue() > 230;
            black += c.red() < 25 && c.green() < 25 && c.blue() < 25;
        }
    QVERIFY(white > 10);
    QCOMPARE(black, 0);
}

void Tst_Heating::shots()
{
    Heat_Fixture f;
    QVERIFY(f.ok);
    QVERIFY(f.settings(programme_text()));
    // The state is set directly in the fields, so the pictures don't depend on bus values
    // arriving.
    f.tile->m_mode = 1;
    f.tile->m_setpoint[0] = 21.5;
    f.tile->m_room = 20.8;
    f.tile->m_heat_enable = 1;
    f.tile->m_pump = 1;
    f.tile->m_percent = 37;
    f.tile->resize(640, 80);
    QVERIFY(save_shot40(f.tile.get(), QStringLiteral("heating_horizontal")));
    const QImage h = f.tile->grab().toImage();
    // At a width of 640 the text takes 320 px and each column 80 px, so the first column runs from
    // 320 to 400 and its centre is at 360.
    QVERIFY(h.pixelColor(360, 40) != QColor(0x19, 0x19, 0x19)); // the mode icon's centre
    // Switches the same tile to the compact view; the new parameter takes effect with
    // apply_properties().
    f.tile->m_record.m_list_param[9].m_str_value = "1";
    f.tile->apply_properties();
    f.tile->resize(200, 100);
    QVERIFY(save_shot40(f.tile.get(), QStringLiteral("heating_compact")));
    Betr *b = f.betr();
    QVERIFY(save_shot40(b, QStringLiteral("heating_popup_betr")));
    tap(b, b->m_rect_value.center().toPoint());
    QVERIFY(save_shot40(b->keypad(), QStringLiteral("heating_keypad")));
    b->keypad()->hide();
    // The gear in the operating-mode popup opens the time-programme popup, so this also covers the
    // way a user gets there.
    tap(b, b->m_rect_gear.center().toPoint());
    Uhr *u = f.tile->popup_uhr();
    QVERIFY(u && u->isVisible());
    QVERIFY(save_shot40(u, QStringLiteral("heating_popup_uhr")));
    tap(u, u->m_rect_time[2].center().toPoint());
    QVERIFY(u->keyboard() && u->keyboard()->isVisible());
    QVERIFY(save_shot40(u->keyboard(), QStringLiteral("heating_clock_keyboard")));
}

TARNO_TEST_MAIN(Tst_Heating)
#include "tst_heating.moc"
