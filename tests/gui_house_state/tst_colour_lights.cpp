// The house-state colour lights against the fake controller: the RGB tile
// 1512 with its colour-wheel popup (stored colours 600 / 601 / 602, hold to
// store, live channel writes) and the RGBW tile 1525 with its colour
// selection and per-house-state popups (percent channels, taps and holds,
// presets, the per-state grid); screenshots of both tiles and every popup
// page under test-shots/colour_lights/.
#include "comfort_test_support.h"

#include <QTranslator>

#include "gui/framework/zt_gui_control_factory.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgb.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_popups.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "shell/zt_gui_translator.h"
#include "support/gui_test_editor.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace comfort_test;

using Rgb = CZT_Gui_Control_App_Hausstatus_RGB;
using Rgb_Popup = CZT_Gui_Control_App_Hausstatus_RGB_Popup;
using Rgbw = CZT_Gui_Control_App_Hausstatus_RGBW;

namespace {

// One GUID serves as the block's key in the logic page, as the tile's link parameter and as the
// message key, so these three have to stay the same text. The stored colours of the 1512 add "_"
// and the slot number to it.
const QByteArray k_rgb_block = "{hs-rgb-block}";
const QByteArray k_rgbw_block = "{hs-rgbw-block}";

// Maps a link index, counted from 0, to an address counted from 1: index 0 is 3/0/1 and index 8 is
// 3/0/9. Indices 0 to 4 become the block's inputs. Its outputs are 5 red, 6 green, 7 blue and 8
// white.
ZT_Addr rgb_addr(int i)
{
    return ZT_Addr(3, 0, i + 1);
}

// Index 0 is the block's single input. Indices 1, 2 and 3 are red, green and blue, 4 is white and
// 5 is orange, so orange has address 4/0/6 and white 4/0/5.
ZT_Addr rgbw_addr(int i)
{
    return ZT_Addr(4, 0, i + 1);
}

// Builds the text by which traffic() lists an address write: message number 13, the address, then
// the value. write_to(rgb_addr(5), 255) gives "13 3/0/6=255", and the compares depend on this
// exact spelling.
QString write_to(const ZT_Addr &a, int value)
{
    return QStringLiteral("13 %1/%2/%3=%4").arg(a.hg).arg(a.mg).arg(a.ug).arg(value);
}

// Takes count addresses from index first on: links(rgb_addr, 5, 4) yields 3/0/6, 3/0/7, 3/0/8 and
// 3/0/9. A count of 0 gives an empty list.
QList<ZT_Addr> links(ZT_Addr (*f)(int), int first, int count)
{
    QList<ZT_Addr> out;
    for (int i = first; i < first + count; ++i)
        out.append(f(i));
    return out;
}

// Returns false for an empty grab as well as for a failed save, so a QVERIFY around it catches
// both.
bool save_shot(QWidget *w, const QString &name)
{
    const QPixmap pm = w->grab();
    return !pm.isNull() && pm.save(tarno_test::shot_path(QStringLiteral("colour_lights"), QStringLiteral("%1.png").arg(name)));
}

QPoint mid(const QRectF &r)
{
    return r.center().toPoint();
}

// Builds the 601 text of one stored colour, with the slot once in the key and once in the value.
// Slot 3 with 0xffff0000 and white 128 gives "{hs-rgb-block}_3;#3#4294901760#128"; the colour is
// the unsigned ARGB number in decimal, alpha included.
QByteArray slot_reply(int slot, quint32 argb, int white, const QByteArray &guid = k_rgb_block)
{
    return guid + "_" + QByteArray::number(slot) + ";#" + QByteArray::number(slot) + "#" + QByteArray::number(argb)
           + "#" + QByteArray::number(white);
}

// The operator window's screen orientation as the popups read it.
class Screen_Host : public Recording_Host {
public:
    // The values differ from the page orientation in factory_rows(): here 1 is portrait and 2
    // landscape, there 1 is portrait and 0 landscape.
    int orientation() const override { return m_orientation; }
    int m_orientation = 2;
};

// A 1512 tile linked to a type-907 block, shown and online.
struct Rgb_Fixture {
    // The addresses and the logic page have to exist before apply_properties(), which looks up the
    // block by its GUID and copies its links into the tile. The connection starts after that. Both
    // flags are passed as text because they go into the block and the record unchanged.
    explicit Rgb_Fixture(int view = 0, QSize size = QSize(300, 300), const QByteArray &update_all = "0",
                         const QByteArray &white_channel = "1")
    {
        for (int i = 0; i < 9; ++i)
            world.add_addr(3, 0, i + 1, "Farblicht", 14);
        // The nine links split into five inputs and four outputs, in the order in which the tile
        // numbers them. Of the three parameters the second becomes the colour count, so "8.0"
        // gives 8 slots, and the third decides whether a live write sends all channels or just the
        // changed ones.
        add_logic_page(world, "{lp}",
                       {io_block(907, k_rgb_block, links(rgb_addr, 0, 5), links(rgb_addr, 5, 4),
                                 {"1.0", "8.0", update_all})});
        ZT_GUI_Control r = tile_record(Rgb::k_gui_type, size.width(), size.height());
        r.m_str_font = "Arial,12,50,0";
        set_param(r, 0, "Esstisch");
        set_param(r, 5, QByteArray::number(view));
        set_param(r, 9, white_channel);
        set_param(r, 11, k_rgb_block);
        tile.reset(new Rgb(world.page(), r));
        tile->apply_properties();
        tile->show();
        // The result is kept in a member because a failing QVERIFY returns from the function it
        // stands in. Inside a constructor it would leave the constructor alone and the test would
        // run on.
        ok = online.start();
        feed_messages(online, tile.get());
        online.m_watched = tile.get();
        // Messages from going online are dropped here, so a test's first look at the traffic
        // starts with its own actions.
        online.m_fake.clear_received();
    }
    // The tile goes while its page and connection still exist. The declaration order gives the
    // same result, as members are destroyed from last to first and tile stands after world and
    // online.
    ~Rgb_Fixture() { tile.reset(); }
    // Opens the popup by a tap, as a user does, and reads the traffic once to drain the slot
    // requests. A later traffic() therefore holds just what the test causes afterwards. It needs
    // the tile in its normal mode, because in mode 2 the tap toggles the scene box.
    Rgb_Popup *open()
    {
        tap(tile.get(), QPoint(tile->width() / 2, tile->height() / 2));
        traffic(online); // the requests of the show
        return tile->colour_popup();
    }
    // Drives the tile's clock by hand, so no real time passes. ticks(100, 15) is 1500 ms in
    // fifteen steps, and the popup's hold and its live writes advance with these ticks too.
    void ticks(int ms, int n)
    {
        for (int i = 0; i < n; ++i)
            tile->tick(ms);
    }

    Tile_World world;
    // Takes the address of world.m_host, so world has to be declared before it.
    Online online{&world.m_host};
    Notices notices;
    std::unique_ptr<Rgb> tile;
    bool ok = true;
};

// A settings text of the RGBW record: the common block with the modes and
// timers given, then the 22 slot texts and the change-only flag.
QByteArray rgbw_text(const QMap<int, QByteArray> &slot_texts = {}, const QMap<int, int> &modes = {},
                     int change_only = 0)
{
    // Starts from a default record, so slots and modes that are not passed keep their default
    // values instead of becoming empty.
    CTRL_Settings_Hausstatus_RGBW r;
    for (auto it = slot_texts.cbegin(); it != slot_texts.cend(); ++it)
        r.set_colour_text(it.key(), it.value());
    for (auto it = modes.cbegin(); it != modes.cend(); ++it) {
        // Keys 0 to 11 are grid cells, four to a row, and keys from 12 on are the timers' active
        // flags. Key 6 sets m_mode[1][2], as 6 / 4 is 1 and 6 % 4 is 2; key 13 sets m_timer[1].
        // These keys equal the field numbers of the serialized text just up to 11.
        if (it.key() < 12)
            r.m_mode[it.key() / 4][it.key() % 4] = it.value();
        else
            r.m_timer[it.key() - 12].m_active = it.value();
    }
    r.m_only_on_change = change_only;
    return r.serialize();
}

// A 1525 tile linked to a type-932 block, shown and online.
struct Rgbw_Fixture {
    // Unlike the RGB fixture this one goes online before the tile exists and clears nothing
    // afterwards. The settings requests sent on linking and on show are therefore still there for
    // a test to find. Typ 14 makes the bus values whole percents, while typ 9 keeps fractions.
    explicit Rgbw_Fixture(int short_click = 1, int view = 0, QSize size = QSize(300, 300), int typ = 14)
    {
        for (int i = 0; i < 6; ++i)
            world.add_addr(4, 0, i + 1, "RGBW", typ);
        // One input and five outputs: the tile's link 0 is the input, and links 1 to 5 are the
        // colour channels.
        add_logic_page(world, "{lp}", {io_block(932, k_rgbw_block, links(rgbw_addr, 0, 1), links(rgbw_addr, 1, 5))});
        ZT_GUI_Control r = tile_record(Rgbw::k_gui_type, size.width(), size.height());
        r.m_str_font = "Arial,12,50,0";
        set_param(r, 0, "Wohnen");
        set_param(r, 3, QByteArray::number(view));
        // Decides what a short tap on the disc does: 1 opens the colour popup, 0 switches the
        // light. A hold opens the popup with 0 too.
        set_param(r, 4, QByteArray::number(short_click));
        set_param(r, 10, k_rgbw_block);
        ok = online.start();
        tile.reset(new Rgbw(world.page(), r));
        feed_messages(online, tile.get());
        online.m_watched = tile.get();
        tile->apply_properties();
        tile->show();
    }
    ~Rgbw_Fixture() { tile.reset(); }
    void ticks(int ms, int n)
    {
        for (int i = 0; i < n; ++i)
            tile->tick(ms);
    }
    // Sends the settings record as the controller's 601, keyed by the GUID without a slot number.
    // This marks the tile's settings as received; before that the popups show themselves as
    // loading and store nothing.
    bool settings_arrive(const QByteArray &text) { return controller_sends(online, 601, k_rgbw_block + ";" + text); }
    // Taken from the tile's own layout, so the point stays inside the disc whatever the view and
    // the tile size.
    QPoint centre() const { return tile->m_rect_disc.center().toPoint(); }
    // The 602 texts since the last call.
    QList<QByteArray> written()
    {
        // Reads the 602 texts first and then clears what the controller has received, 600 requests
        // included. A test that wants to check the requests has to do so before calling this.
        const QList<QByteArray> out = sent_texts(online, 602);
        online.m_fake.clear_received();
        return out;
    }

    Tile_World world;
    Online online{&world.m_host};
    Notices notices;
    std::unique_ptr<Rgbw> tile;
    bool ok = true;
};

} // namespace

// Each test builds its own world and tiles, so data rows and tests pass no tile or address state
// to one another. What they share are the program-wide settings made in initTestCase().
class Tst_Colour_Lights : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        g_app_mode = true;
        // The function returns a reference, so this assigns to a program-wide switch.
        // cleanupTestCase() sets it back to true.
        install_program_client() = false;
        // Several tests create their tile by number, 1512 or 1525, through gui_control_maker().
        // Registration has to come first, and Qt Test runs initTestCase() before the other slots.
        register_house_state_tiles();
    }
    void cleanupTestCase() { install_program_client() = true; }

    void factory_rows_data();
    void factory_rows();
    void rgb_areas_data();
    void rgb_areas();
    void rgb_block_link_data();
    void rgb_block_link();
    void rgb_group_switch_data();
    void rgb_group_switch();
    void rgb_show_requests();
    void rgb_ok_writes_received_slots();
    void rgb_foreign_replies_data();
    void rgb_foreign_replies();
    void rgb_hold_stores();
    void rgb_live_writes_data();
    void rgb_live_writes();
    void rgb_offline_ok();
    void rgb_white_channel_off();
    void rgb_lightness_slider_start();

    void rgbw_percent_bytes_data();
    void rgbw_percent_bytes();
    void rgbw_disc_colour_data();
    void rgbw_disc_colour();
    void rgbw_block_link_and_requests();
    void rgbw_taps_data();
    void rgbw_taps();
    void rgbw_hold_opens_popup();
    void rgbw_switch_light_data();
    void rgbw_switch_light();
    void rgbw_preset_hold();
    void rgbw_hidden_mid_hold_sends_nothing();
    void rgbw_preset_recall();
    void rgbw_colour_live_writes();
    void rgbw_keypad_unsigned_whole_data();
    void rgbw_keypad_unsigned_whole();
    void rgbw_state_popup();
    void rgbw_state_popup_refused();
    void rgbw_state_close_box_keeps_edits();

    void link_menus_data();
    void link_menus();
    void address_names_data();
    void address_names();
    void rgbw_unlinked_notice();

    void shots();
    void languages_data();
    void languages();
};

// ---- RGB 1512 ------------------------------------------------------------------

void Tst_Colour_Lights::factory_rows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("help");
    QTest::addColumn<int>("links");
    // The two tiles keep their view in different parameters, 5 for the 1512 and 3 for the 1525. In
    // both a new tile takes the page's orientation as its default view, 0 or 1.
    QTest::addColumn<int>("view_param");
    QTest::newRow("1512 landscape") << 1512 << 0 << "CZT_Gui_Control_App_Hausstatus_RGB"
                                    << "zt-gui-smartphone-hausstatus-rgb.html" << 9 << 5;
    QTest::newRow("1512 portrait") << 1512 << 1 << "CZT_Gui_Control_App_Hausstatus_RGB"
                                   << "zt-gui-smartphone-hausstatus-rgb.html" << 9 << 5;
    QTest::newRow("1525 landscape") << 1525 << 0 << "CZT_Gui_Control_App_Hausstatus_RGBW"
                                    << "zt-gui-smartphone-hausstatus-rgbw.html" << 6 << 3;
    QTest::newRow("1525 portrait") << 1525 << 1 << "CZT_Gui_Control_App_Hausstatus_RGBW"
                                   << "zt-gui-smartphone-hausstatus-rgbw.html" << 6 << 3;
}

void Tst_Colour_Lights::factory_rows()
{
    QFETCH(int, type);
    QFETCH(int, orientation);
    QFETCH(QString, cls);
    QFETCH(QString, help);
    QFETCH(int, links);
    QFETCH(int, view_param);
    Tile_World world;
    // Has to be set before the maker runs, because a new tile derives its defaults from the page:
    // the view here and, for the 1512, one number of its border parameter.
    world.page()->m_page.m_page_orientation = orientation;
    ZT_Gui_Control_Maker maker = gui_control_maker(type);
    QVERIFY(maker);
    std::unique_ptr<CZT_Gui_Control> c(maker(world.page(), tile_record(type, 200, 100)));
    QCOMPARE(QString::fromLatin1(c->metaObject()->className()), cls);
    QCOMPARE(c->help_page(), help);
    QCOMPARE(c->m_record.m_list_addr.size(), links);
    QCOMPARE(c->get_param(unsigned(view_param)), QString::number(orientation));
    // The property page: groups and parameters in page order.
    QStringList page;
    // The cast is unchecked and relies on the class name compare above, which leaves the test for
    // any other class.
    for (const ZT_Property_Row &row : static_cast<CZT_Gui_Control_App_Tile *>(c.get())->property_rows())
        page.append(QStringLiteral("%1 %2").arg(row.group).arg(row.param));
    if (type == 1512)
        QCOMPARE(page, (QStringList{"Darstellung 0", "Darstellung 1", "Darstellung 2", "Darstellung 3",
                                    "Darstellung 5", "Optionen 9", "Optionen 10", "Optionen 11", "Rahmen 4",
                                    "Popup 16", "Popup 17", "Popup 18"}));
    else
        QCOMPARE(page, (QStringList{"Darstellung 0", "Darstellung 1", "Darstellung 2", "Darstellung 3",
                                    "Darstellung 4", "Darstellung 5", "Popup 16", "Popup 17", "Popup 18"}));
    if (type == 1512) {
        QCOMPARE(c->get_param(0), QStringLiteral("RGB"));
        QCOMPARE(c->get_param(10), QStringLiteral("27"));
        // The fifth number of the border text follows the orientation: 1 on a portrait page, 0 on
        // a landscape page. The other numbers and the colour stay the same.
        QCOMPARE(c->get_param(4),
                 orientation ? QStringLiteral("1;0;0;0;1;#000000") : QStringLiteral("1;0;0;0;0;#000000"));
        QCOMPARE(c->texts(), QStringList{QStringLiteral("RGB")});
    } else {
        QCOMPARE(c->get_param(0), QStringLiteral("RGBW"));
        QCOMPARE(c->get_param(4), QStringLiteral("1"));
        QCOMPARE(c->texts(), QStringList{});
        // The text holds red, green, blue, white and orange in percent. Preset 4 is what a short
        // tap switches on, so by default the light comes on with all colours and white at 100 and
        // orange at 0.
        QCOMPARE(static_cast<Rgbw *>(c.get())->m_settings.get_colour_text(4), QByteArray("100/100/100/100/0"));
    }
}

void Tst_Colour_Lights::rgb_areas_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QRect>("text");
    QTest::addColumn<QRect>("circle");
    QTest::newRow("view 0") << 0 << QRect(0, 0, 200, 100) << QRect(0, 0, 200, 100);
    // The text gets three quarters of the width, x 0 to 149 of 200. The circle's area is the rest
    // with a margin of 5 on each side: x from 150 + 5 to 199 - 5, y from 5 to 94. QRect takes the
    // second point as included, which makes the area 40 by 90.
    QTest::newRow("view 1") << 1 << QRect(QPoint(0, 0), QPoint(149, 99)) << QRect(QPoint(155, 5), QPoint(194, 94));
}

void Tst_Colour_Lights::rgb_areas()
{
    QFETCH(int, view);
    QFETCH(QRect, text);
    QFETCH(QRect, circle);
    Tile_World world;
    ZT_GUI_Control r = tile_record(1512, 200, 100);
    set_param(r, 5, QByteArray::number(view));
    Rgb tile(world.page(), r);
    tile.apply_properties();
    tile.resize(200, 100);
    QCOMPARE(tile.m_rect_text, text);
    QCOMPARE(tile.m_rect_circle, circle);
    // View 0 draws one circle of diameter 100 centred in the tile.
    if (view == 0) {
        // With diameter 100 around x 100 the circle spans x 50 to 150. The points at y 50 and at y
        // 3 lie inside it, while x 45 and x 155 fall just outside. Those two are compared with
        // "not red", so the background colour itself is not fixed by the test.
        tile.m_colour = QColor(255, 0, 0);
        const QImage img = tile.grab().toImage();
        QCOMPARE(img.pixelColor(100, 50), QColor(255, 0, 0));
        QCOMPARE(img.pixelColor(100, 3), QColor(255, 0, 0));
        QVERIFY(img.pixelColor(45, 50) != QColor(255, 0, 0));
        QVERIFY(img.pixelColor(155, 50) != QColor(255, 0, 0));
    }
}

void Tst_Colour_Lights::rgb_block_link_data()
{
    QTest::addColumn<QByteArray>("tile_guid");
    QTest::addColumn<QByteArray>("block_guid");
    QTest::addColumn<bool>("linked");
    QTest::newRow("its block") << k_rgb_block << k_rgb_block << true;
    QTest::newRow("another block") << k_rgb_block << QByteArray("{x}") << false;
    // An unlinked tile matches nothing, not even a block without a GUID.
    QTest::newRow("empty GUIDs") << QByteArray() << QByteArray() << false;
}

void Tst_Colour_Lights::rgb_block_link()
{
    QFETCH(QByteArray, tile_guid);
    QFETCH(QByteArray, block_guid);
    QFETCH(bool, linked);
    Tile_World world;
    add_logic_page(world, "{lp}",
                   {io_block(907, block_guid, links(rgb_addr, 0, 5), links(rgb_addr, 5, 4), {"1.0", "8.0", "1"})});
    ZT_GUI_Control r = tile_record(1512, 200, 100);
    // All nine links start on an address that the block does not contain. A link that still shows
    // 9/9/9 afterwards was left alone, and one that was replaced shows the block's address.
    const ZT_Addr kept(9, 9, 9);
    for (int i = 0; i < 9; ++i)
        set_addr(r, i, kept);
    set_param(r, 11, tile_guid);
    Rgb tile(world.page(), r);
    tile.apply_properties();
    for (int i = 0; i < 9; ++i)
        QCOMPARE(tile.get_addr(unsigned(i)), linked ? rgb_addr(i) : kept);
    // The block's "8.0" is read as the number 8, though the parameter keeps the text as the block
    // has it. Without a block the default of 27 stays.
    QCOMPARE(tile.m_colour_count, linked ? 8 : 27);
    QCOMPARE(tile.get_param(10), linked ? QStringLiteral("8.0") : QStringLiteral("27"));
    QCOMPARE(tile.m_update_all, linked);
    QCOMPARE(tile.get_param(11).toUtf8(), tile_guid); // a missing block keeps the link
    // The popup has slots 0 to 19, so a count of 27 still offers 20, while the block's 8 lowers
    // the number to 8.
    QCOMPARE(tile.colour_popup()->offered_slots(), linked ? 8 : 20);
}

void Tst_Colour_Lights::rgb_group_switch_data()
{
    QTest::addColumn<QList<int>>("values"); // red, green, blue, white
    QTest::addColumn<bool>("on");
    QTest::newRow("all 0") << QList<int>{0, 0, 0, 0} << false;
    // One step above 0 in a single channel is enough to count as on, and white counts like the
    // colours.
    QTest::newRow("white 1") << QList<int>{0, 0, 0, 1} << true;
    QTest::newRow("red") << QList<int>{5, 0, 0, 0} << true;
    QTest::newRow("blue") << QList<int>{0, 0, 200, 0} << true;
}

void Tst_Colour_Lights::rgb_group_switch()
{
    QFETCH(QList<int>, values);
    QFETCH(bool, on);
    Rgb_Fixture f;
    QVERIFY(f.ok);
    // Puts the values straight into the address store, without a telegram, so the traffic read
    // below holds nothing but the tile's own writes.
    for (int i = 0; i < 4; ++i)
        f.world.m_store->m_addr_tree.find_addr_db(rgb_addr(5 + i))->set_value(values[i]);
    QCOMPARE(f.tile->is_on(), on);
    f.tile->set_all_channels(true);
    // The list compare fixes the order as well: white goes out first, then red, green and blue.
    // Both switching directions write all four channels, even those that already have the value.
    QCOMPARE(only(traffic(f.online), "13 "), (QStringList{write_to(rgb_addr(8), 255), write_to(rgb_addr(5), 255),
                                                          write_to(rgb_addr(6), 255), write_to(rgb_addr(7), 255)}));
    QVERIFY(f.tile->is_on());
    f.tile->set_all_channels(false);
    QCOMPARE(only(traffic(f.online), "13 ").size(), 4);
    QVERIFY(!f.tile->is_on());
}

void Tst_Colour_Lights::rgb_show_requests()
{
    Rgb_Fixture f;
    QVERIFY(f.ok);
    QStringList twenty;
    // The popup asks for all 20 slots, one request each, although the linked block has just 8
    // colours.
    for (int n = 0; n < 20; ++n)
        twenty.append(QStringLiteral("600 %1_%2").arg(QString::fromLatin1(k_rgb_block)).arg(n));
    tap(f.tile.get(), QPoint(150, 150));
    QVERIFY(f.tile->colour_popup()->isVisible());
    QCOMPARE(traffic(f.online), twenty);
    // Message 11 makes a visible popup ask for its slots again. Once hidden it stays silent, as
    // the next check shows, and the following show asks anew.
    QVERIFY(f.online.message(11));
    QCOMPARE(traffic(f.online), twenty);
    f.tile->colour_popup()->hide();
    QVERIFY(f.online.message(11));
    QCOMPARE(traffic(f.online), QStringList{});
    // Unlinked, the requests carry the empty GUID; no reply is taken.
    set_param(f.tile->m_record, 11, QByteArray());
    // The link parameter was changed directly in the record, so the tile has to apply its
    // properties again before it counts as unlinked.
    f.tile->apply_properties();
    QStringList unlinked;
    for (int n = 0; n < 20; ++n)
        unlinked.append(QStringLiteral("600 _%1").arg(n));
    tap(f.tile.get(), QPoint(150, 150));
    QVERIFY(f.tile->colour_popup()->isVisible());
    QCOMPARE(traffic(f.online), unlinked);
    QVERIFY(controller_sends(f.online, 601, "_3;#3#16711680#7"));
    QVERIFY(!f.tile->colour_popup()->m_slot_colour[3].isValid());
    f.tile->colour_popup()->hide();
    traffic(f.online);
    // Settings mode 2 toggles the scene box instead.
    f.tile->m_mode = 2;
    tap(f.tile.get(), QPoint(10, 10));
    QVERIFY(f.tile->is_checked());
    QVERIFY(!f.tile->colour_popup()->isVisible());
}

void Tst_Colour_Lights::rgb_ok_writes_received_slots()
{
    Rgb_Fixture f;
    QVERIFY(f.ok);
    Rgb_Popup *p = f.open();
    // Each slot gets values of its own, so a mix-up would show: slot 5 has colour 0xff000005 and
    // white 5, while slot 3 has pure red and white 128.
    for (int n = 0; n < 8; ++n)
        QVERIFY(controller_sends(f.online, 601,
                                 slot_reply(n, n == 3 ? 0xffff0000u : 0xff000000u | quint32(n), n == 3 ? 128 : n)));
    QCOMPARE(p->m_slot_colour[3], QColor(255, 0, 0));
    QCOMPARE(p->m_slot_white[3], 128);
    tap(p, mid(QRectF(p->m_rect_ok)));
    QVERIFY(!p->isVisible());
    const QStringList w = only(traffic(f.online), "602 ");
    // OK writes the slots for which a reply came, 8 here, not the 20 that were asked for. Writing
    // an unanswered slot would overwrite the controller's colour with one the popup never
    // received.
    QCOMPARE(w.size(), 8);
    // 4294901760 is 0xffff0000 in decimal: alpha 255, red 255, green and blue 0.
    QCOMPARE(w[3], QStringLiteral("602 %1_3;#3#4294901760#128").arg(QString::fromLatin1(k_rgb_block)));
    // The second arg() fills both places marked %2, so key and value are checked for the same slot
    // number.
    for (int n = 0; n < 8; ++n)
        QVERIFY(w[n].startsWith(QStringLiteral("602 %1_%2;#%2#").arg(QString::fromLatin1(k_rgb_block)).arg(n)));
}

void Tst_Colour_Lights::rgb_foreign_replies_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("slot"); // -1: not taken
    // Slots count from 0 to 19, so 20 is the first one out of range and has to be refused before
    // it is used as an index.
    QTest::newRow("slot 20") << slot_reply(20, 0xffff0000u, 1) << -1;
    QTest::newRow("another GUID") << slot_reply(3, 0xffff0000u, 1, "{other}") << -1;
    // The name part only has to contain the GUID; the slot is the value's.
    QTest::newRow("name part contains the GUID") << QByteArray("x" + slot_reply(3, 0xffff0000u, 1)) << 3;
    QTest::newRow("key of another slot") << QByteArray(k_rgb_block + "_4;#3#4294901760#1") << 3;
    QTest::newRow("white over 255 clamped") << slot_reply(2, 0xff00ff00u, 999) << 2;
}

void Tst_Colour_Lights::rgb_foreign_replies()
{
    QFETCH(QByteArray, text);
    QFETCH(int, slot);
    Rgb_Fixture f;
    QVERIFY(f.ok);
    Rgb_Popup *p = f.open();
    QVERIFY(controller_sends(f.online, 601, text));
    // Looks at all slots rather than just the expected one, so a reply filed under a wrong slot
    // fails too. With -1 none of them may be known.
    for (int n = 0; n < k_rgb_slot_count; ++n)
        QCOMPARE(p->m_slot_known[n], n == slot);
    if (slot == 2)
        QCOMPARE(p->m_slot_white[2], 255);
    // A reply that was not taken must not lead to a write either: OK sends one 602 for the
    // accepted slot and none otherwise.
    tap(p, mid(QRectF(p->m_rect_ok)));
    QCOMPARE(only(traffic(f.online), "602 ").size(), slot >= 0 ? 1 : 0);
}

void Tst_Colour_Lights::rgb_hold_stores()
{
    Rgb_Fixture f;
    QVERIFY(f.ok);
    Rgb_Popup *p = f.open();
    // Gives the popup a known current colour, since a hold stores the current colour into the slot
    // under the finger.
    tap(p, mid(QRectF(p->m_rect_preset[0]))); // pure red
    tap(p, mid(QRectF(p->m_rect_next)));
    QCOMPARE(p->m_page, 1);
    press(p, mid(QRectF(p->m_rect_slot[4])));
    // After 1500 ms nothing is stored yet; the sixteenth tick, at 1600 ms, does it.
    f.ticks(100, 15);
    // traffic() drains all messages although just the 602s are compared. Live channel writes
    // caused by the red preset are thereby gone, and the next compare can list the complete
    // traffic of the store step.
    QCOMPARE(only(traffic(f.online), "602 "), QStringList{});
    f.ticks(100, 1);
    QCOMPARE(p->m_slot_selected, 4);
    // Storing does three things in this order: it sends the 602 with colour and white, writes the
    // slot number 4 to the block's first input, and pulses the second input with 1 and then 0. The
    // number has to be in place before the pulse.
    QCOMPARE(traffic(f.online),
             (QStringList{QStringLiteral("602 %1_4;#4#4294901760#0").arg(QString::fromLatin1(k_rgb_block)),
                          write_to(rgb_addr(0), 4), write_to(rgb_addr(1), 1), write_to(rgb_addr(1), 0)}));
    QVERIFY(save_shot(p, QStringLiteral("rgb_popup_slots_stored")));
    release(p, mid(QRectF(p->m_rect_slot[4])));
    QCOMPARE(p->m_slot_selected, -1);
    // A tap recalls the stored colour; nothing more is stored.
    tap(p, mid(QRectF(p->m_rect_slot[4])));
    QCOMPARE(only(traffic(f.online), "602 "), QStringList{});
    QCOMPARE(p->m_colour, QColor(255, 0, 0));
    // Only boxes below the colour count (8) take presses.
    press(p, mid(QRectF(p->m_rect_slot[9])));
    QCOMPARE(p->m_slot_pressed, -1);
    release(p, mid(QRectF(p->m_rect_slot[9])));
}

void Tst_Colour_Lights::rgb_live_writes_data()
{
    QTest::addColumn<QByteArray>("update_all");
    QTest::addColumn<QStringList>("writes");
    // Red preset from black: only red changes, then only red is written.
    QTest::newRow("changed channels") << QByteArray("0") << QStringList{write_to(rgb_addr(5), 255)};
    // With this flag the three unchanged channels go out as well, each with its current value 0,
    // in the order red, green, blue, white.
    QTest::newRow("all outputs") << QByteArray("1")
                                 << QStringList{write_to(rgb_addr(5), 255), write_to(rgb_addr(6), 0),
                                                write_to(rgb_addr(7), 0), write_to(rgb_addr(8), 0)};
}

void Tst_Colour_Lights::rgb_live_writes()
{
    QFETCH(QByteArray, update_all);
    QFETCH(QStringList, writes);
    Rgb_Fixture f(0, QSize(300, 300), update_all);
    QVERIFY(f.ok);
    Rgb_Popup *p = f.open();
    // The light reports black: taken as written, not echoed.
    for (int i = 5; i < 9; ++i)
        QVERIFY(f.online.bus_value(3, 0, i + 1, 0, 14));
    f.ticks(300, 2);
    QCOMPARE(only(traffic(f.online), "13 "), QStringList{});
    tap(p, mid(QRectF(p->m_rect_preset[0])));
    // A change is not written at once. After 200 ms there is still nothing, 300 ms later the write
    // is out, and it is not repeated in the next 300 ms.
    f.ticks(100, 2);
    QCOMPARE(only(traffic(f.online), "13 "), QStringList{});
    f.ticks(300, 1);
    QCOMPARE(only(traffic(f.online), "13 "), writes);
    f.ticks(300, 1);
    QCOMPARE(only(traffic(f.online), "13 "), QStringList{});
    // A value reported while the wheel is dragged is ignored.
    press(p, mid(QRectF(p->m_rect_wheel)));
    QVERIFY(f.online.bus_value(3, 0, 7, 99, 14));
    QVERIFY(p->m_colour.green() != 99);
    release(p, mid(QRectF(p->m_rect_wheel)));
}

void Tst_Colour_Lights::rgb_offline_ok()
{
    Rgb_Fixture f;
    QVERIFY(f.ok);
    Rgb_Popup *p = f.open();
    QVERIFY(controller_sends(f.online, 601, slot_reply(1, 0xff0000ffu, 9)));
    // The connection goes after the reply was taken, so there is a known slot that OK would
    // otherwise write. OK still closes the popup and shows one notice.
    f.online.m_client.close_connection();
    QVERIFY(!f.world.m_host.connected());
    tap(p, mid(QRectF(p->m_rect_ok)));
    QVERIFY(!p->isVisible());
    QCOMPARE(f.notices.texts, QStringList{QStringLiteral("Keine Verbindung zur Steuerung")});
    // The mask removes the alpha byte, so red, green and blue alone are compared: 0xff0000ff
    // becomes 0x0000ff.
    QCOMPARE(p->m_slot_colour[1].rgb() & 0xffffffu, 0x0000ffu); // the slots keep what they hold
}

void Tst_Colour_Lights::rgb_white_channel_off()
{
    // The last argument is parameter 9 of the tile, which switches the white slider off.
    Rgb_Fixture f(0, QSize(300, 300), "0", "0");
    QVERIFY(f.ok);
    Rgb_Popup *p = f.open();
    press(p, mid(QRectF(p->m_rect_white)));
    QVERIFY(!p->m_drag_white);
    // Moves to the far right end of the slider, which would give the largest value if the press
    // had started a drag. White stays 0 and no channel is written.
    move(p, QPoint(p->m_rect_white.right(), p->m_rect_white.center().y()));
    release(p, QPoint(p->m_rect_white.right(), p->m_rect_white.center().y()));
    QCOMPARE(p->m_white, 0.0);
    f.ticks(300, 1);
    QCOMPARE(only(traffic(f.online), "13 "), QStringList{});
}

void Tst_Colour_Lights::rgb_lightness_slider_start()
{
    Rgb_Fixture f;
    QVERIFY(f.ok);
    Rgb_Popup *p = f.open();
    QVERIFY(p && p->isVisible());
    // No colour picked yet: the slider's middle stop is black, its ends
    // the greys of lightness 0.2 and 0.9.
    const QRect r = p->m_rect_bright;
    const int h = r.height();
    const int y = r.center().y();
    const QImage img = p->grab().toImage();
    QVERIFY(save_shot(p, QStringLiteral("rgb_popup_unpicked")));
    // Samples on both sides of the handle, one slider height plus 3 pixels away from its position,
    // so that the gradient is read and not the handle. Near the middle stop the grey has to be
    // dark, below 128.
    for (int x : {p->m_bright_x - h - 3, p->m_bright_x + h + 3}) {
        QVERIFY(r.contains(QPoint(x, y)));
        QVERIFY2(qGray(img.pixel(x, y)) < 128, qPrintable(QStringLiteral("x %1: grey %2").arg(x).arg(qGray(img.pixel(x, y)))));
    }
    // Lightness 0.2 is grey 51 and 0.9 about 230. The points lie 4 pixels inside the ends, where
    // the gradient has already moved a little towards black, so the limits are lower, at 40 and
    // 200.
    QVERIFY(qGray(img.pixel(r.left() + 4, y)) > 40);
    QVERIFY(qGray(img.pixel(r.right() - 4, y)) > 200);
    QVERIFY(!p->m_base.isValid());
    // A swatch gives the slider its colour.
    press(p, mid(QRectF(p->m_rect_preset[0])));
    release(p, mid(QRectF(p->m_rect_preset[0])));
    QCOMPARE(p->m_base, QColor(Qt::red));
    const QImage red = p->grab().toImage();
    // To the right of the handle the gradient runs from red towards a light tint. Red stays high
    // and green has not yet risen far, which tells it from the grey gradient seen before the pick.
    const QColor c = red.pixelColor(p->m_bright_x + h + 3, y);
    QVERIFY(c.red() > 200 && c.green() < 200);
}

// ---- RGBW 1525 -----------------------------------------------------------------

void Tst_Colour_Lights::rgbw_percent_bytes_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("byte");
    QTest::addColumn<double>("back");
    QTest::newRow("100") << 100.0 << 255 << 100.0;
    // 50 percent is 127.5 and rounds up to 128, so the way back gives about 50.196 and not 50. The
    // expected value divides by 2.55 as a float widened to double, because the plain double 2.55
    // differs slightly and the compare is tight.
    QTest::newRow("50") << 50.0 << 128 << 128 / double(2.55f);
    QTest::newRow("0") << 0.0 << 0 << 0.0;
    // Values outside 0 to 100 are clamped before the conversion: 140 acts like 100 and -5 like 0.
    QTest::newRow("above 100") << 140.0 << 255 << 100.0;
    QTest::newRow("negative") << -5.0 << 0 << 0.0;
}

void Tst_Colour_Lights::rgbw_percent_bytes()
{
    QFETCH(double, percent);
    QFETCH(int, byte);
    QFETCH(double, back);
    QCOMPARE(Rgbw::percent_to_byte(percent), byte);
    QCOMPARE(Rgbw::byte_to_percent(byte), back);
    // Through a telegram and a write of the same colour (4-byte float addresses).
    Rgbw_Fixture f(1, 0, QSize(300, 300), 9);
    QVERIFY(f.ok);
    ZT_Addr_Db red(4, 0, 2, "Rot", 9);
    // The second argument is the link the value arrives on, 1 for red. The colour is kept as a
    // byte, so writing it back sends the rounded value: 50 in, 128 kept, about 50.196 out.
    f.tile->on_port_value(&red, 1, percent);
    QCOMPARE(f.tile->m_color.red(), byte);
    f.tile->set_colour(f.tile->m_color, 0, 0);
    QVERIFY(qAbs(f.tile->get_addr_value(1) - back) < 1e-4);
    if (byte == 128)
        QVERIFY(qAbs(f.tile->get_addr_value(1) - 50.196) < 1e-3);
}

void Tst_Colour_Lights::rgbw_disc_colour_data()
{
    QTest::addColumn<bool>("show_white");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("white");
    QTest::addColumn<QColor>("shown");
    // White alone is drawn as a grey of the same strength: 40 percent of 255 is 102. As soon as a
    // colour channel is lit, the colour is shown without regard to white.
    QTest::newRow("white only, grey") << true << QColor(0, 0, 0) << 40.0 << QColor(102, 102, 102);
    // Parameter 5 switches this grey off, and the disc then stays black although white is lit.
    QTest::newRow("white only, off") << false << QColor(0, 0, 0) << 40.0 << QColor(0, 0, 0);
    QTest::newRow("colour with white") << true << QColor(255, 0, 0) << 40.0 << QColor(255, 0, 0);
    QTest::newRow("all off") << true << QColor(0, 0, 0) << 0.0 << QColor(0, 0, 0);
}

void Tst_Colour_Lights::rgbw_disc_colour()
{
    QFETCH(bool, show_white);
    QFETCH(QColor, colour);
    QFETCH(double, white);
    QFETCH(QColor, shown);
    Tile_World world;
    ZT_GUI_Control r = tile_record(1525, 200, 200);
    set_param(r, 5, show_white ? "1" : "0");
    Rgbw tile(world.page(), r);
    tile.apply_properties();
    tile.resize(200, 200);
    // Sets the members directly, so the drawing is checked without a connection or an address.
    tile.m_color = colour;
    tile.m_white = white;
    QCOMPARE(tile.shown_colour(tile.m_color, tile.m_white), shown);
    const QImage img = tile.grab().toImage();
    QCOMPARE(img.pixelColor(100, 100), shown);
}

void Tst_Colour_Lights::rgbw_block_link_and_requests()
{
    Rgbw_Fixture f(0);
    QVERIFY(f.ok);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(f.tile->get_addr(unsigned(i)), rgbw_addr(i));
    QVERIFY(f.tile->white_linked() && f.tile->orange_linked());
    QCOMPARE(f.tile->m_settings.get_guid(), k_rgbw_block);
    // On/off: asked for on linking and on show, and after 35 while not received.
    QVERIFY(sent_texts(f.online, 600).size() >= 1);
    f.online.m_fake.clear_received();
    // Message 35 makes the tile ask for its settings, but just as long as none were received. The
    // request carries the bare GUID, with no slot number after it.
    QVERIFY(f.online.message(35));
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_rgbw_block});
    f.online.m_fake.clear_received();
    QVERIFY(f.settings_arrive(rgbw_text()));
    QVERIFY(f.tile->m_settings.is_received());
    QVERIFY(f.online.message(35));
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{});
    // Local message 1100 makes the received settings count as not received again, so the next
    // check can show that a 601 for another block does not set the flag.
    local_message(f.tile.get(), 1100);
    QVERIFY(!f.tile->m_settings.is_received());
    // A 601 of another block changes nothing.
    QVERIFY(controller_sends(f.online, 601, "{other};" + rgbw_text()));
    QVERIFY(!f.tile->m_settings.is_received());
}

void Tst_Colour_Lights::rgbw_taps_data()
{
    QTest::addColumn<int>("short_click");
    QTest::addColumn<QList<int>>("light"); // red, green, blue, white in percent from the bus
    QTest::addColumn<bool>("received");
    QTest::addColumn<bool>("popup");
    QTest::addColumn<QList<int>>("writes"); // red, green, blue, orange, white; empty: none
    QTest::newRow("popup") << 1 << QList<int>{0, 0, 0, 0} << false << true << QList<int>{};
    // Before the 601 the tap uses the default preset 4, 100/100/100/100/0. Its last two numbers
    // are white 100 and orange 0, and the column lists orange before white, hence 100, 100, 100,
    // 0, 100.
    QTest::newRow("off to on, not received") << 0 << QList<int>{0, 0, 0, 0} << false << false
                                             << QList<int>{100, 100, 100, 0, 100};
    QTest::newRow("off to on, preset 4") << 0 << QList<int>{0, 0, 0, 0} << true << false
                                         << QList<int>{50, 0, 100, 30, 20};
    QTest::newRow("colour off") << 0 << QList<int>{0, 100, 0, 0} << true << false << QList<int>{0, 0, 0, 0, 0};
    // White by itself counts as lit, so the tap switches off rather than on.
    QTest::newRow("white only off") << 0 << QList<int>{0, 0, 0, 40} << true << false << QList<int>{0, 0, 0, 0, 0};
}

void Tst_Colour_Lights::rgbw_taps()
{
    QFETCH(int, short_click);
    QFETCH(QList<int>, light);
    QFETCH(bool, received);
    QFETCH(bool, popup);
    QFETCH(QList<int>, writes);
    Rgbw_Fixture f(short_click, 0, QSize(400, 200));
    QVERIFY(f.ok);
    // Preset 4: its colour, white 20 and orange (its fifth value) 30.
    if (received)
        QVERIFY(f.settings_arrive(rgbw_text({{4, "50/0/100/20/30"}})));
    // The channels sit on links 1 to 4, that is on addresses 4/0/2 to 4/0/5, hence the offset of
    // 2. Orange gets no value here.
    for (int i = 0; i < 4; ++i)
        QVERIFY(f.online.bus_value(4, 0, i + 2, light[i], 14));
    traffic(f.online);
    tap(f.tile.get(), f.centre());
    // The popup is created on first use and the pointer is null until then, so it has to be tested
    // before isVisible().
    QCOMPARE(f.tile->colour_popup() && f.tile->colour_popup()->isVisible(), popup);
    QStringList want;
    if (!writes.isEmpty()) {
        // Link numbers in the order in which the tile writes: red, green, blue, then orange on
        // link 5 and last white on link 4.
        const int order[5] = {1, 2, 3, 5, 4};
        for (int k = 0; k < 5; ++k)
            want.append(write_to(rgbw_addr(order[k]), writes[k]));
    }
    QCOMPARE(only(traffic(f.online), "13 "), want);
    // A tap outside the disc does nothing.
    tap(f.tile.get(), QPoint(2, 2));
    QCOMPARE(only(traffic(f.online), "13 "), QStringList{});
}

void Tst_Colour_Lights::rgbw_hold_opens_popup()
{
    // Short click is 0, so a tap would switch the light. The hold opens the popup instead, and the
    // release after it must not switch anything.
    Rgbw_Fixture f(0, 0, QSize(400, 200));
    QVERIFY(f.ok);
    traffic(f.online);
    press(f.tile.get(), f.centre());
    // 1400 ms are not enough; the fifteenth tick, at 1500 ms, opens the popup while the finger is
    // still down.
    f.ticks(100, 14);
    QVERIFY(!f.tile->colour_popup());
    f.ticks(100, 1);
    QVERIFY(f.tile->colour_popup() && f.tile->colour_popup()->isVisible());
    release(f.tile.get(), f.centre());
    QCOMPARE(only(traffic(f.online), "13 "), QStringList{});
    // A press outside the disc never opens it.
    f.tile->colour_popup()->hide();
    press(f.tile.get(), QPoint(2, 2));
    f.ticks(100, 20);
    QVERIFY(!f.tile->colour_popup()->isVisible());
    release(f.tile.get(), QPoint(2, 2));
    // A press that moves away is cancelled: no toggle.
    press(f.tile.get(), f.centre());
    move(f.tile.get(), f.centre() + QPoint(0, 40));
    release(f.tile.get(), f.centre() + QPoint(0, 40));
    f.ticks(100, 20);
    QVERIFY(!f.tile->colour_popup()->isVisible());
    QCOMPARE(only(traffic(f.online), "13 "), QStringList{});
}

void Tst_Colour_Lights::rgbw_switch_light_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("received");
    QTest::addColumn<QList<int>>("writes"); // red, green, blue, orange, white
    QTest::newRow("off") << false << true << QList<int>{0, 0, 0, 0, 0};
    QTest::newRow("on, received") << true << true << QList<int>{100, 50, 0, 100, 10};
    // Without settings switch_light(true) sets all five channels to 100, orange included. A tap in
    // the same state differs: it takes the default preset 4, where orange is 0.
    QTest::newRow("on, not received") << true << false << QList<int>{100, 100, 100, 100, 100};
}

void Tst_Colour_Lights::rgbw_switch_light()
{
    QFETCH(bool, on);
    QFETCH(bool, received);
    QFETCH(QList<int>, writes);
    Rgbw_Fixture f(1);
    QVERIFY(f.ok);
    // The stored text has white 10 and orange 130. Orange is clamped to 100, and the writes bring
    // it before white: 100, 50, 0, 100, 10.
    if (received)
        QVERIFY(f.settings_arrive(rgbw_text({{4, "100/50/0/10/130"}})));
    traffic(f.online);
    QVERIFY(!f.tile->is_on());
    f.tile->switch_light(on);
    const int order[5] = {1, 2, 3, 5, 4};
    QStringList want;
    for (int k = 0; k < 5; ++k)
        want.append(write_to(rgbw_addr(order[k]), k == 1 && writes[k] == 50 ? 50 : writes[k]));
    QCOMPARE(only(traffic(f.online), "13 "), want);
    QCOMPARE(f.tile->is_on(), on);
    // Orange alone does not count as lit.
    f.tile->set_colour(QColor(0, 0, 0), 0, 80);
    QVERIFY(!f.tile->is_on());
}

void Tst_Colour_Lights::rgbw_preset_hold()
{
    Rgbw_Fixture f(1);
    QVERIFY(f.ok);
    tap(f.tile.get(), f.centre());
    CZT_RGBW_Popup_Sel_Color *c = f.tile->colour_popup();
    QVERIFY(c && c->isVisible());
    QVERIFY(c->loading());
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_rgbw_block}); // the show of the popup
    f.online.m_fake.clear_received();
    QVERIFY(save_shot(c, QStringLiteral("rgbw_colour_loading")));
    // Before the 601 a hold stores nothing and sends nothing.
    press(c, mid(c->m_rect_preset[2]));
    f.ticks(100, 25);
    release(c, mid(c->m_rect_preset[2]));
    QCOMPARE(f.written(), QList<QByteArray>{});
    // The preset still has its default blue, so the refused hold has not changed the tile's record
    // either.
    QCOMPARE(f.tile->m_settings.get_colour_text(2), QByteArray("0/0/100/0/0"));
    QVERIFY(f.settings_arrive(rgbw_text()));
    QVERIFY(!c->loading());
    // Pick pure red through the red slider, then hold preset 2 for 2 s.
    c->m_colour_base = c->m_colour_current = QColor(255, 0, 0);
    c->m_wheel_white.value = 30;
    c->m_wheel_saturation.value = 50;
    press(c, mid(c->m_rect_preset[2]));
    // Nothing is sent after 1900 ms; the twentieth tick, at 2000 ms, stores. The hold on the tile
    // itself takes 1500 ms.
    f.ticks(100, 19);
    QCOMPARE(f.written(), QList<QByteArray>{});
    f.ticks(100, 1);
    QCOMPARE(c->m_stored_mark, 2);
    const QList<QByteArray> w = f.written();
    QCOMPARE(w.size(), 1);
    QCOMPARE(w[0].left(k_rgbw_block.size() + 1), k_rgbw_block + ";");
    // The 22 slot texts begin at field 68 of the record, so preset 2 is field 70. Newly stored
    // numbers carry six decimals, while texts that came from the controller keep their own form.
    QCOMPARE(field(w[0].mid(k_rgbw_block.size() + 1), 68 + 2),
             QByteArray("100.000000/0.000000/0.000000/30.000000/50.000000"));
    QVERIFY(save_shot(c, QStringLiteral("rgbw_colour_stored")));
    release(c, mid(c->m_rect_preset[2]));
    QCOMPARE(c->m_stored_mark, -1);
    // More ticks store nothing more; preset 5 always stores "off".
    f.ticks(100, 30);
    // A lit colour is chosen on purpose: preset 5 has to store zeros whatever the current colour
    // is.
    c->m_colour_current = QColor(0, 255, 0);
    press(c, mid(c->m_rect_preset[5]));
    f.ticks(100, 20);
    release(c, mid(c->m_rect_preset[5]));
    QCOMPARE(f.tile->m_settings.get_colour_text(5), QByteArray("0.000000/0.000000/0.000000/0.000000/0.000000"));
    QCOMPARE(f.written().size(), 1);
}

void Tst_Colour_Lights::rgbw_preset_recall()
{
    Rgbw_Fixture f(1);
    QVERIFY(f.ok);
    QVERIFY(f.settings_arrive(rgbw_text({{0, "100/0/0/20/0"}})));
    tap(f.tile.get(), f.centre());
    CZT_RGBW_Popup_Sel_Color *c = f.tile->colour_popup();
    tap(c, mid(c->m_rect_preset[0]));
    QCOMPARE(c->m_colour_current, QColor(255, 0, 0));
    QCOMPARE(c->m_colour_base, QColor(255, 0, 0));
    // The saturation wheel runs from 0 for white to 100 for black, with the pure colour in the
    // middle. Pure red therefore recalls as about 50, and the tolerance allows for the rounding in
    // the colour conversion.
    QVERIFY(qAbs(c->m_wheel_saturation.value - 50) < 0.5);
    QCOMPARE(c->m_wheel_white.value, 20.0);
    QCOMPARE(c->m_slider[0].value, 100.0);
    QCOMPARE(c->m_slider[1].value, 0.0);
    tap(c, mid(c->m_rect_preset[5]));
    QCOMPARE(c->m_colour_current, QColor(0, 0, 0));
    QCOMPARE(c->m_wheel_white.value, 0.0);
    QCOMPARE(c->m_wheel_saturation.value, 0.0);
    // Recalling a preset changes the popup's values but stores nothing, so no 602 may appear.
    QCOMPARE(f.written(), QList<QByteArray>{});
    // In detail mode the presets are neither drawn nor active.
    tap(c, mid(c->m_rect_tab_detail));
    QVERIFY(c->m_detail);
    tap(c, mid(c->m_rect_preset[0]));
    QCOMPARE(c->m_colour_current, QColor(0, 0, 0));
}

void Tst_Colour_Lights::rgbw_colour_live_writes()
{
    Rgbw_Fixture f(1);
    QVERIFY(f.ok);
    QVERIFY(f.online.bus_value(4, 0, 3, 100, 14)); // green 100 %
    QVERIFY(f.online.bus_value(4, 0, 6, 70, 14));  // orange
    tap(f.tile.get(), f.centre());
    CZT_RGBW_Popup_Sel_Color *c = f.tile->colour_popup();
    QCOMPARE(c->m_colour_current, QColor(0, 255, 0));
    traffic(f.online);
    // On opening, the popup takes over the tile's colour as already written. Two periods without a
    // change therefore send nothing back to the bus.
    f.ticks(300, 2);
    QCOMPARE(only(traffic(f.online), "13 "), QStringList{});
    // Only the white changes: all five addresses once, orange 0.
    c->m_wheel_white.value = 40;
    f.ticks(300, 1);
    // Unlike the 1512, a change of one value writes all five channels here. White goes out last,
    // after orange.
    QCOMPARE(only(traffic(f.online), "13 "),
             (QStringList{write_to(rgbw_addr(1), 0), write_to(rgbw_addr(2), 100), write_to(rgbw_addr(3), 0),
                          write_to(rgbw_addr(5), 0), write_to(rgbw_addr(4), 40)}));
    // Saturation 100 makes the colour black, 0 white; the base stays.
    tap(c, mid(c->m_rect_tab_saturation));
    QCOMPARE(c->m_mode, 2);
    tap(c, mid(c->m_rect_centre));
    // Puts the number into the keypad and calls the OK slot directly, so this part does not depend
    // on the keypad's own keys.
    c->m_keyboard->m_str_input = QStringLiteral("100");
    c->slot_keyboard_ok();
    QCOMPARE(c->m_colour_current, QColor(0, 0, 0));
    QCOMPARE(c->m_colour_base, QColor(0, 255, 0));
    c->m_keyboard->m_str_input = QStringLiteral("0");
    c->slot_keyboard_ok();
    QCOMPARE(c->m_colour_current, QColor(255, 255, 255));
    c->m_keyboard->hide();
    // Closing sends nothing.
    traffic(f.online);
    c->close_popup();
    QVERIFY(!c->isVisible());
    QCOMPARE(f.written(), QList<QByteArray>{});
}

void Tst_Colour_Lights::rgbw_keypad_unsigned_whole_data()
{
    QTest::addColumn<QString>("keys"); // as type_on_keypad
    QTest::addColumn<double>("green");
    // The leading c clears the 100 that the keypad opens with, and a minus after the digits turns
    // the sign. Without the c the digits would be added to the old value.
    QTest::newRow("50") << "c50" << 50.0;
    // The popup accepts unsigned whole numbers; a text with a decimal point counts as 0 and is not
    // rounded, so 12.5 and 12.4 give the same result.
    QTest::newRow("12.5 gives 0") << "c12.5" << 0.0;
    QTest::newRow("12.4 gives 0") << "c12.4" << 0.0;
    QTest::newRow("-5 gives 0") << "c5-" << 0.0;
    // The keypad's range 0..100 rewrites "+40" as "40" before the popup reads it.
    QTest::newRow("+40 rewritten by the keypad") << "c40--" << 40.0;
    QTest::newRow("above 100") << "c150" << 100.0;
}

void Tst_Colour_Lights::rgbw_keypad_unsigned_whole()
{
    QFETCH(QString, keys);
    QFETCH(double, green);
    Rgbw_Fixture f(1);
    QVERIFY(f.ok);
    QVERIFY(f.online.bus_value(4, 0, 3, 100, 14));
    tap(f.tile.get(), f.centre());
    CZT_RGBW_Popup_Sel_Color *c = f.tile->colour_popup();
    tap(c, mid(c->m_rect_tab_detail));
    tap(c, mid(c->m_slider[1].text_rect));
    CZT_Gui_Control_Popup_Keyboard_10 *k = c->m_keyboard.data();
    QVERIFY(k && k->isVisible());
    // The tag tells the popup which value the keypad edits when OK comes back, here the green
    // slider. The input starts with that slider's value, the 100 reported on the bus.
    QCOMPARE(k->m_str_tag, QStringLiteral("m_slider_pos_g"));
    QCOMPARE(k->m_str_input, QStringLiteral("100"));
    type_on_keypad(k, keys);
    QVERIFY(!k->isVisible());
    QCOMPARE(c->m_slider[1].value, green);
    // The typed percent reaches the colour as a byte, so 50 becomes 128, by the same rounding as
    // for the bus values.
    QCOMPARE(c->m_colour_current.green(), Rgbw::percent_to_byte(green));
}

void Tst_Colour_Lights::rgbw_state_popup()
{
    Rgbw_Fixture f(1);
    QVERIFY(f.ok);
    QVERIFY(f.online.bus_value(4, 0, 2, 100, 14)); // red
    QVERIFY(f.online.bus_value(4, 0, 5, 40, 14));  // white
    QVERIFY(f.online.bus_value(4, 0, 6, 70, 14));  // orange
    f.tile->m_mode = 1;
    tap(f.tile.get(), f.centre());
    CZT_RGBW_Popup_Einstellen_Hausstatus *g = f.tile->house_state_popup();
    QVERIFY(g && g->isVisible());
    QCOMPARE(g->m_colour, QColor(255, 0, 0));
    QCOMPARE(g->m_orange, 70.0);
    // Slot 8 is cell (0, 2), as six presets come first: 6 + 0 * 4 + 2. Key 2 marks that cell as
    // coloured and key 13 makes timer 1 active.
    QVERIFY(f.settings_arrive(rgbw_text({{8, "0/100/0/0/0"}}, {{2, 1}, {13, 1}})));
    QCOMPARE(g->get_cell_text(0, 1, 0), QStringLiteral("--------"));
    QCOMPARE(g->get_cell_text(0, 2, 0), QString());
    f.written();
    // The flag text is black with assign off, dark grey with it on.
    const auto darkest = [g] {
        // The darkest pixel in the label's area stands for its text colour, which works for
        // antialiased text on a light ground. Cutting the area to the image keeps pixel() inside
        // its bounds.
        const QImage img = g->grab().toImage();
        int least = 255;
        const QRect r = g->m_rect_change_label.toAlignedRect() & img.rect();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                least = qMin(least, qGray(img.pixel(x, y)));
        return least;
    };
    QVERIFY(darkest() < 40);
    // Assign off: a tap clears a cell; assign on: a tap sets cell (1, 2), slot 6 + 4 + 2.
    tap(g, mid(g->get_cell_rect(0, 2, 0)));
    QCOMPARE(g->shown_record().m_mode[0][2], 0);
    tap(g, mid(g->m_rect_brush_box));
    QVERIFY(g->m_brush_on);
    QVERIFY(darkest() > 110);
    tap(g, mid(g->get_cell_rect(1, 2, 0)));
    // Sub-cells 1 to 3 change nothing.
    tap(g, mid(g->get_cell_rect(2, 2, 2)));
    QCOMPARE(g->shown_record().m_mode[2][2], 0);
    // A preset's colour, then the clock cell of timer 3.
    tap(g, mid(g->m_rect_preset[2]));
    QCOMPARE(g->m_colour, QColor(0, 0, 255));
    tap(g, mid(g->get_cell_rect(3, 3, 0)));
    // Edits go into the tile's own record as soon as the cell is tapped; OK decides just whether
    // that record is sent. This is why closing by the box keeps them.
    QCOMPARE(f.tile->m_settings.m_mode[1][2], 1); // the tile's record at once
    tap(g, mid(g->m_rect_change_label));
    QVERIFY(save_shot(g, QStringLiteral("rgbw_state_edited")));
    tap(g, mid(g->ok_rect()));
    QVERIFY(!g->isVisible());
    const QList<QByteArray> w = f.written();
    QCOMPARE(w.size(), 1);
    // Fields of the record: 0 to 11 the grid modes, 12 to 67 four timers of 14 fields each, 68 to
    // 89 the 22 slot texts, 90 the change-only flag. Among the slots 0 to 5 are presets, 6 to 17
    // the grid cells and 18 to 21 the timers.
    const QByteArray text = w[0].mid(k_rgbw_block.size() + 1);
    QCOMPARE(field(text, 2), QByteArray("0"));
    QCOMPARE(field(text, 6), QByteArray("1"));
    QCOMPARE(field(text, 68 + 6 + 4 + 2), QByteArray("100.000000/0.000000/0.000000/40.000000/70.000000"));
    // Slot 18 + 3 belongs to timer 3. The preset changed the colour to blue but left white 40 and
    // orange 70 as they came from the bus.
    QCOMPARE(field(text, 68 + 18 + 3), QByteArray("0.000000/0.000000/100.000000/40.000000/70.000000"));
    QCOMPARE(field(text, 68 + 8), QByteArray("0/100/0/0/0")); // cleared cell keeps its text
    // 12 + 14 * 3 + 9 is 63, the active flag of timer 3. Colouring the clock cell also activated
    // the timer.
    QCOMPARE(field(text, 12 + 14 * 3 + 9), QByteArray("1"));
    QCOMPARE(field(text, 90), QByteArray("1"));
    // The close box keeps the edits unsent.
    f.tile->show_house_state_popup();
    QCOMPARE(f.tile->m_settings.m_mode[2][0], 0);
    tap(g, mid(g->get_cell_rect(2, 0, 0)));
    QCOMPARE(g->shown_record().m_mode[2][0], 1);
    tap(g, g->close_rect().center());
    QVERIFY(!g->isVisible());
    QCOMPARE(f.written(), QList<QByteArray>{});
    QCOMPARE(f.tile->m_settings.m_mode[2][0], 1);
    f.tile->show_house_state_popup();
    QCOMPARE(g->shown_record().m_mode[2][0], 1);
    // A hold on a clock cell opens the keypad of that timer.
    press(g, mid(g->get_cell_rect(3, 1, 0)));
    // Here the popup is ticked directly and not through the tile; 1000 ms are enough for the hold
    // to open the keypad.
    for (int i = 0; i < 10; ++i)
        g->on_tick(100);
    release(g, mid(g->get_cell_rect(3, 1, 0)));
    QVERIFY(g->m_keyboard_clock && g->m_keyboard_clock->isVisible());
    QCOMPARE(g->m_keyboard_clock->m_str_tag, QStringLiteral("1"));
    g->m_keyboard_clock->hide();
}

void Tst_Colour_Lights::rgbw_state_popup_refused()
{
    Rgbw_Fixture f(1);
    QVERIFY(f.ok);
    f.tile->m_mode = 1;
    tap(f.tile.get(), f.centre());
    CZT_RGBW_Popup_Einstellen_Hausstatus *g = f.tile->house_state_popup();
    QVERIFY(g->loading());
    QVERIFY(save_shot(g, QStringLiteral("rgbw_state_loading")));
    // While the popup is loading, neither clearing a cell nor assigning one may change the record.
    // Otherwise the edit would be made on defaults and not on the controller's settings.
    tap(g, mid(g->get_cell_rect(0, 0, 0)));
    QCOMPARE(g->shown_record().m_mode[0][0], 0);
    tap(g, mid(g->m_rect_brush_box));
    const int before = f.tile->m_settings.m_mode[1][0];
    tap(g, mid(g->get_cell_rect(1, 0, 0)));
    QCOMPARE(g->shown_record().m_mode[1][0], before);
    // OK hides the popup; the write is refused before the 601.
    tap(g, mid(g->ok_rect()));
    QVERIFY(!g->isVisible());
    QCOMPARE(f.written(), QList<QByteArray>{});
    // The refusal is silent: no notice appears, unlike the 1512's OK without a connection.
    QCOMPARE(f.notices.texts.size(), 0);
}

void Tst_Colour_Lights::rgbw_state_close_box_keeps_edits()
{
    Rgbw_Fixture f(1);
    QVERIFY(f.ok);
    const QByteArray text = rgbw_text({}, {{1, 1}}); // (0, 1) coloured; assign is off
    QVERIFY(f.settings_arrive(text));
    f.tile->m_mode = 1;
    // The lambda opens the popup in the same way each time and returns the base class, which is
    // the type check_grid_keeps_edits() works with. It needs mode 1, set above, because in mode 0
    // the tap would open the colour popup.
    auto open = [&]() -> CZT_Gui_Control_Popup_Hausstatus_Brush * {
        tap(f.tile.get(), f.centre());
        return f.tile->house_state_popup();
    };
    // The last argument is a complete 601 text, GUID and record together, so it can stand for a
    // settings message from the controller.
    check_grid_keeps_edits(f.online, f.tile->m_settings, open, k_rgbw_block + ";" + text);
}

// ---- both tiles -------------------------------------------------------------------

void Tst_Colour_Lights::link_menus_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("logic_type");
    QTest::addColumn<int>("link_param");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("no_block");
    QTest::addColumn<QStringList>("top");
    QTest::newRow("1512") << 1512 << 907 << 11 << "RGBW" << "Keine Logiken von Typ RGB vorhanden." << QStringList{};
    // The 1525 offers one more entry at the top level, which removes the link; the 1512 has none
    // there.
    QTest::newRow("1525") << 1525 << 932 << 10 << "Hausstatus RGBW (experimentell)"
                          << "Keine Logiken von Typ RGBW vorhanden." << QStringList{QStringLiteral("Verknüpfung aufheben")};
}

void Tst_Colour_Lights::link_menus()
{
    QFETCH(int, type);
    QFETCH(int, logic_type);
    QFETCH(int, link_param);
    QFETCH(QString, title);
    QFETCH(QString, no_block);
    QFETCH(QStringList, top);
    Editor_World ew;
    Notices notices;
    std::unique_ptr<CZT_Gui_Control> tile(gui_control_maker(type)(ew.world.page(), tile_record(type, 200, 200)));
    tile->apply_properties();
    tile->show();
    {
        Menu_Runner runner(QStringLiteral("{b}"));
        QTest::mouseClick(tile.get(), Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
        // Without a block of the right type no menu comes up. The click leads to a notice instead,
        // whose beginning names the type that is wanted.
        QCOMPARE(runner.runs, 0);
        QCOMPARE(notices.texts.size(), 1);
        QVERIFY(notices.texts[0].startsWith(no_block));
    }
    // Five outputs suit both tiles: the 1525 takes all five as its channels, the 1512 has links
    // for just four.
    const QList<ZT_Addr> ins = links(rgb_addr, 0, 5), outs = links(rgb_addr, 5, 5);
    // The block of type 10 must not be listed. Of the three blocks on the two pages the submenu
    // therefore shows two.
    add_logic_page(ew.world, "{p1}", {io_block(logic_type, "{a}", {}, {}), io_block(10, "{x}", {}, {})});
    add_logic_page(ew.world, "{p2}", {io_block(logic_type, "{b}", ins, outs, {"1", "6", "1"})});
    Menu_Runner runner(QStringLiteral("{b}"));
    QTest::mouseClick(tile.get(), Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    QCOMPARE(runner.runs, 1);
    QCOMPARE(runner.sub_title, QStringLiteral("Logik"));
    // Both entries read alike, so the text cannot tell which block was chosen. The link parameter
    // checked below does: it has to hold {b}, the block of the second page.
    QCOMPARE(runner.sub, (QStringList{QStringLiteral("0: ") + title, QStringLiteral("0: ") + title}));
    QCOMPARE(runner.top, top);
    QCOMPARE(tile->get_param(unsigned(link_param)), QStringLiteral("{b}"));
    // Both take the block's outputs as their colour links.
    QCOMPARE(tile->get_addr(type == 1512 ? 5 : 1), rgb_addr(5));
    QVERIFY(ew.host.m_modified);
    // In Login/Play the menu is offered too.
    ew.host.m_play = true;
    QTest::mouseClick(tile.get(), Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    QCOMPARE(runner.runs, 2);
    if (type == 1512) {
        // The colour light's menu press is not the editor's: it selects nothing.
        ew.host.m_play = false;
        Gui_Test_Editor panel;
        ew.host.m_gui_editor = &panel;
        ew.host.m_app = false;
        QTest::mouseClick(tile.get(), Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
        QCOMPARE(runner.runs, 3);
        QVERIFY(!tile->is_selected());
        ew.host.m_app = true;
        // The panel is a local object of this block, so the host has to lose its pointer before
        // the block ends.
        ew.host.m_gui_editor = nullptr;
    }
}

void Tst_Colour_Lights::address_names_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("1512") << 1512;
    QTest::newRow("1525") << 1525;
}

void Tst_Colour_Lights::address_names()
{
    QFETCH(int, type);
    Tile_World world;
    std::unique_ptr<CZT_Gui_Control> tile(gui_control_maker(type)(world.page(), tile_record(type, 200, 200)));
    tile->apply_properties();
    // The name of a dropped address is reduced to the text in brackets: "Licht (Essen)" gives
    // "Essen". An empty name, tried below, leaves the caption as it is.
    ZT_Addr_Db e(3, 0, 6, "Licht (Essen)", 14);
    tile->take_address_name(&e);
    QCOMPARE(tile->get_param(0), QStringLiteral("Essen"));
    QCOMPARE(static_cast<CZT_Gui_Control_App_Tile *>(tile.get())->m_caption, QStringLiteral("Essen"));
    ZT_Addr_Db none(3, 0, 6, "", 14);
    tile->take_address_name(&none);
    QCOMPARE(tile->get_param(0), QStringLiteral("Essen"));
}

void Tst_Colour_Lights::rgbw_unlinked_notice()
{
    Rgbw_Fixture f(0, 0, QSize(400, 200));
    QVERIFY(f.ok);
    // First a tap with the link in place, which must not show a notice. It is the comparison for
    // the taps after set_link().
    tap(f.tile.get(), f.centre());
    QCOMPARE(f.notices.texts, QStringList{});
    f.tile->set_link(QString());
    tap(f.tile.get(), QPoint(2, 2)); // outside the disc as well
    QCOMPARE(f.notices.texts.size(), 1);
    QVERIFY(f.notices.texts[0].startsWith(QStringLiteral("Keine Logik mit dem Bedienelement verknüpft.")));
    // Settings mode 1 opens the per-house-state popup all the same.
    f.tile->m_mode = 1;
    tap(f.tile.get(), f.centre());
    QVERIFY(f.tile->house_state_popup() && f.tile->house_state_popup()->isVisible());
}

// ---- screenshots ------------------------------------------------------------------

void Tst_Colour_Lights::shots()
{
    {
        Rgb_Fixture f(0, QSize(200, 200));
        QVERIFY(f.ok);
        // Sets red and blue to 200 and leaves green alone, so the tile shows a magenta.
        for (int i : {5, 7})
            QVERIFY(f.online.bus_value(3, 0, i + 1, 200, 14));
        QVERIFY(save_shot(f.tile.get(), QStringLiteral("rgb_tile_view0")));
        f.tile->m_mode = 2;
        f.tile->set_checked(true);
        QVERIFY(save_shot(f.tile.get(), QStringLiteral("rgb_tile_view0_scene")));
        f.tile->m_mode = 0;
        Rgb_Popup *p = f.open();
        for (int n = 0; n < 8; ++n)
            QVERIFY(controller_sends(f.online, 601,
                                     slot_reply(n, 0xff000000u | QColor::fromHsv(n * 45, 255, 255).rgb(), n * 30)));
        tap(p, QPoint(int(p->m_rect_wheel.left() + p->m_rect_wheel.width() * 0.8), p->m_rect_wheel.center().y()));
        QVERIFY(save_shot(p, QStringLiteral("rgb_popup_wheel")));
        tap(p, mid(QRectF(p->m_rect_next)));
        QVERIFY(save_shot(p, QStringLiteral("rgb_popup_slots")));
    }
    {
        Rgb_Fixture f(1, QSize(400, 100));
        QVERIFY(f.ok);
        QVERIFY(f.online.bus_value(3, 0, 7, 180, 14));
        QVERIFY(save_shot(f.tile.get(), QStringLiteral("rgb_tile_view1")));
    }
    {
        Rgbw_Fixture f(1, 0, QSize(200, 200));
        QVERIFY(f.ok);
        QVERIFY(f.online.bus_value(4, 0, 2, 100, 14));
        QVERIFY(f.online.bus_value(4, 0, 3, 40, 14));
        QVERIFY(save_shot(f.tile.get(), QStringLiteral("rgbw_tile_view0")));
        // Slot 3 is a preset. The modes mark cells (0, 1) and (1, 2) as coloured, and key 12 makes
        // timer 0 active.
        QVERIFY(f.settings_arrive(rgbw_text({{3, "100/60/0/0/0"}}, {{1, 1}, {6, 1}, {12, 1}})));
        f.tile->m_mode = 1;
        QVERIFY(save_shot(f.tile.get(), QStringLiteral("rgbw_tile_view0_gear")));
        f.tile->m_mode = 0;
        f.tile->show_colour_popup();
        CZT_RGBW_Popup_Sel_Color *c = f.tile->colour_popup();
        QVERIFY(save_shot(c, QStringLiteral("rgbw_colour_mode0")));
        // The pages are switched by setting the members, not by taps, so each picture shows a page
        // with known values.
        c->m_mode = 1;
        c->m_wheel_white.value = 40;
        QVERIFY(save_shot(c, QStringLiteral("rgbw_colour_mode1")));
        c->m_mode = 2;
        QVERIFY(save_shot(c, QStringLiteral("rgbw_colour_mode2")));
        c->m_mode = 0;
        c->m_detail = true;
        QVERIFY(save_shot(c, QStringLiteral("rgbw_colour_detail")));
        c->hide();
        f.tile->m_mode = 1;
        Screen_Host screen;
        // The substitute host shares the fixture's store and client, so the popup finds the same
        // addresses and connection and just the reported orientation differs.
        screen.m_store = f.world.m_host.m_store;
        screen.m_client = f.world.m_host.m_client;
        f.tile->set_host(&screen);
        for (int orientation : {2, 1}) {
            // The grid follows the screen of the operator window.
            screen.m_orientation = orientation;
            const QSize page = orientation == 1 ? QSize(480, 800) : QSize(800, 600);
            f.world.m_sv->resize(page);
            f.world.page()->setFixedSize(page);
            tap(f.tile.get(), f.centre());
            CZT_RGBW_Popup_Einstellen_Hausstatus *g = f.tile->house_state_popup();
            // The tap toggles the assign box. In the second round it can still be on from the
            // first, and a further tap would switch it off.
            if (!g->m_brush_on)
                tap(g, mid(g->m_rect_brush_box));
            QVERIFY(g->m_brush_on);
            QVERIFY(save_shot(g, QStringLiteral("rgbw_state_%1").arg(orientation == 1 ? "portrait" : "landscape")));
            // The separator shows which way the strip is laid out: in portrait the change-only box
            // lies to its right, in landscape below it. The 1 taken off allows for rounding at the
            // edge.
            const QRectF &s = g->m_rect_strip_separator;
            if (orientation == 1)
                QVERIFY(g->m_rect_change_box.left() > s.right());
            else
                QVERIFY(g->m_rect_change_box.top() > s.bottom() - 1);
            g->close_popup();
        }
        // screen is declared after f and so is destroyed before the tile. The tile has to let go
        // of it here, or it would keep a pointer to a dead host.
        f.tile->set_host(nullptr);
    }
    {
        Rgbw_Fixture f(1, 1, QSize(400, 100));
        QVERIFY(f.ok);
        QVERIFY(f.online.bus_value(4, 0, 5, 40, 14));
        QVERIFY(save_shot(f.tile.get(), QStringLiteral("rgbw_tile_view1_grey")));
    }
}

void Tst_Colour_Lights::languages_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("red");
    QTest::addColumn<QString>("count");
    QTest::newRow("de") << "de" << "Rot" << "Anzahl Farben";
    QTest::newRow("en") << "en" << "Red" << "Number of colours";
    QTest::newRow("ru") << "ru" << "Красный" << "Количество цветов";
}

void Tst_Colour_Lights::languages()
{
    QFETCH(QString, lang);
    QFETCH(QString, red);
    QFETCH(QString, count);
    zt_shell_init_resources();
    QTranslator qm;
    // German is the language of the source texts, so it needs no translator and loads no file.
    if (lang != QLatin1String("de")) {
        QVERIFY(qm.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang)));
        // Has to happen before the fixtures are built, because the captions are translated when a
        // tile is created and stored in its record.
        QCoreApplication::installTranslator(&qm);
    }
    {
        Rgbw_Fixture f(1, 0, QSize(200, 200));
        QVERIFY(f.ok);
        QCOMPARE(QString::fromUtf8(f.tile->m_record.m_list_addr[1].m_str_caption), red);
        f.tile->show_colour_popup();
        QVERIFY(save_shot(f.tile->colour_popup(), QStringLiteral("rgbw_colour_") + lang));
        f.tile->colour_popup()->hide();
        f.tile->m_mode = 1;
        f.tile->show_house_state_popup();
        QVERIFY(save_shot(f.tile->house_state_popup(), QStringLiteral("rgbw_state_") + lang));
        Rgb_Fixture r(1, QSize(400, 100));
        QVERIFY(r.ok);
        QCOMPARE(QString::fromUtf8(r.tile->m_record.m_list_param[10].m_str_caption), count);
    }
    // The block above has ended, so the tiles and popups are gone before the language changes
    // back. For German nothing was installed and the call has no effect.
    QCoreApplication::removeTranslator(&qm);
}

// A page change hides the popup without a release: the store hold stops.
void Tst_Colour_Lights::rgbw_hidden_mid_hold_sends_nothing()
{
    Rgbw_Fixture f(1);
    QVERIFY(f.ok);
    tap(f.tile.get(), f.centre());
    CZT_RGBW_Popup_Sel_Color *c = f.tile->colour_popup();
    QVERIFY(c && c->isVisible());
    QVERIFY(f.settings_arrive(rgbw_text()));
    f.written();
    press(c, mid(c->m_rect_preset[2]));
    // Half of the 2 seconds a hold needs. The 3 seconds after hide() would be more than enough to
    // complete it if the hold were still running.
    f.ticks(100, 10);
    c->hide();
    f.ticks(100, 30);
    QCOMPARE(f.written(), QList<QByteArray>{});
    QCOMPARE(c->m_stored_mark, -1);
}

// The class with Q_OBJECT stands in a .cpp file, so the code that moc generates for it has to be
// included here, after the class is complete.
TARNO_TEST_MAIN(Tst_Colour_Lights)
#include "tst_colour_lights.moc"
