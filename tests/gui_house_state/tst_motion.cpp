// The house-state motion-detector tile against the fake controller: the
// link to its type-916 block, the status icons, the tap on the enable
// address, and its three popups with the settings exchange (600 "<GUID>_hs",
// 601, 602, 1100) on a working copy; shots of the tile and the popups in
// test-shots/motion/.
#include "house_state_test_support.h"

#include <QDir>
#include <climits>

#include "gui/framework/zt_gui_control_factory.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_bwm.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_bwm_popups.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_einstellungen.h"
#include "gui/house_state/zt_gui_control_popup_options.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace house_state_test;

namespace {

using BWM = CZT_Gui_Control_App_Hausstatus_BWM;
using Melder = CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder;

// The block's GUID as it stands in tile parameter 10. The settings exchange uses it with "_hs"
// appended, and foreign_key_and_link_loss checks that a 601 under the bare GUID is ignored, so the
// two constants must not be swapped.
const QByteArray k_bwm_guid = "{bwm-block-1}";
const QByteArray k_bwm_key = k_bwm_guid + "_hs";

// Block inputs 0-4 on 2/0/1..5, outputs 0-4 on 2/0/6..10.
ZT_Addr bwm_addr(int link)
{
    // Link 0 gives 2/0/1 and link 9 gives 2/0/10. The tests rely on this one numbering for the
    // block pins, the tile's address slots and the bus addresses alike.
    return ZT_Addr(2, 0, 1 + link);
}

// Builds the block the tile links to, with ten pins: i = 0..4 become inputs 0..4, i = 5 becomes
// output 0 on 2/0/6, and so on up to output 4 on 2/0/10.
ZT_LOGIC_Control bwm_block(const QByteArray &guid)
{
    ZT_LOGIC_Control b;
    b.m_typ = BWM::k_logic_type;
    b.m_str_guid = guid;
    b.m_str_name = "Flur";
    for (int i = 0; i < 10; ++i) {
        ZT_LOGIC_Control::_io io;
        io.io.set_address(bwm_addr(i));
        (i < 5 ? b.m_list_io_input : b.m_list_io_output).append(io);
    }
    return b;
}

// Pixmaps from the resources; the orientation as the test sets it.
class Motion_Host : public Recording_Host {
public:
    int orientation() const override { return m_orientation; }
    QPixmap *cached_pixmap(const QString &name) override
    {
        // A name that cannot be loaded is cached as a null pixmap and reported as nullptr. For the
        // others the returned pointer stays valid while the map grows, since QMap does not move
        // its entries on insert; status_icon compares these pointers.
        auto it = m_cache.find(name);
        if (it == m_cache.end())
            it = m_cache.insert(name, QPixmap(name));
        return it->isNull() ? nullptr : &it.value();
    }
    // 1 is portrait; the fixture and the shots treat 2 as landscape. It must be set before the
    // tile and its popups are created, which the fixture does.
    int m_orientation = 2;
    QMap<QString, QPixmap> m_cache;
};

// A linked 200 x 80 tile on a page of the given orientation; online when asked.
struct Motion_Fixture {
    explicit Motion_Fixture(bool linked = true, bool go_online = true, int view = 1, int orientation = 2,
                            QSize page = QSize(800, 600))
    {
        // The resources come first because Motion_Host loads its pixmaps from ":/images/..."
        // paths. The host is then filled and made the global one before any page or tile exists,
        // so nothing is created without it.
        zt_init_house_state_resources();
        host.m_store = world.m_store.get();
        host.m_orientation = orientation;
        set_gui_host(&host);
        ZT_GUI_Page pg;
        pg.m_str_guid = "{page-a}";
        pg.m_width = pg.m_width_virt = page.width();
        pg.m_height = pg.m_height_virt = page.height();
        // The page record has its own coding: host orientation 1 stays 1, any other value becomes
        // 0.
        pg.m_page_orientation = orientation == 1 ? 1 : 0;
        world.m_sv.reset(new CZT_Gui_Control_Container_Sv(nullptr, nullptr, pg));
        world.m_sv->m_container->resize(page);
        world.m_sv->resize(page);
        world.m_sv->show();
        // Gives the store the ten group addresses that bwm_addr() yields. The last argument, 14,
        // is the same one the tests pass to bus_value().
        for (int i = 0; i < 10; ++i)
            world.add_addr(2, 0, 1 + i, "BWM " + QByteArray::number(i), 14);
        // A foreign block stands in front of the wanted one, so a tile that took the first block
        // instead of searching for the GUID in its parameter would fail link_takes_block_pins.
        add_logic_page(world, "{logic-1}", {make_block(10, "{other}", "Anderer", {}), bwm_block(k_bwm_guid)});
        ZT_GUI_Control r = tile_record(BWM::k_gui_type, 200, 80);
        r.m_str_font = "Arial,12,50,0";
        set_param(r, 0, "Flur");
        // Parameter 6 selects the layout (0 or 1, see layout_areas) and parameter 10 holds the
        // linked block's GUID. Without a link parameter 10 is left unset, which is the state
        // unlinked_press_and_no_request needs.
        set_param(r, 6, QByteArray::number(view));
        if (linked)
            set_param(r, 10, k_bwm_guid);
        tile.reset(new BWM(world.page(), r));
        // Applied only after all parameters are in the record and the block is in the store: the
        // offline tests expect the link, the key and the addresses to be in place without any
        // further call.
        tile->apply_properties();
        tile->show();
        // Going online is the last step, with the tile already present to be fed the messages.
        // Whatever was sent while starting is cleared, so the tests count only their own
        // telegrams.
        if (go_online) {
            ok = online.start();
            feed_messages(online, tile.get());
            online.m_watched = tile.get();
            online.m_fake.clear_received();
        }
    }
    ~Motion_Fixture()
    {
        // The tile goes first, while the host is still set; only then is the global pointer
        // cleared, because it would otherwise point into this fixture after its end.
        tile.reset();
        set_gui_host(nullptr);
    }
    // The detector popup opened the operator's way: mode 1, tap, button.
    Melder *open_detector()
    {
        // Returns null if the settings popup did not open. The detector popup itself is not
        // checked for visibility, so callers do that. Online and linked, this path sends two 600
        // requests, one for each popup, which detector_exchange counts.
        tile->m_mode = 1;
        tap(tile.get(), tile->m_rect_icon.center());
        auto *menu = tile->m_popup_settings.data();
        if (!menu || !menu->isVisible())
            return nullptr;
        press(menu, menu->m_rect_detector.center().toPoint());
        release(menu, menu->m_rect_detector.center().toPoint());
        return tile->m_popup_detector.data();
    }
    // A received record: the values differ from the defaults.
    QByteArray received_text()
    {
        // Values unlike the defaults show whether a popup displays the received record or a fresh
        // one. The spare field is set to 7 so that the field-by-field comparisons after OK also
        // notice if a value that is not being edited gets lost. Fields left alone here, such as
        // the three check boxes, keep their default of 1.
        CTRL_Settings_Hausstatus_BWM rec;
        rec.m_mode[0][1] = 2;
        rec.m_bwm_spare = 7;
        rec.m_level_no_motion = 5;
        rec.m_level_day = 90;
        rec.m_level_twilight = 40;
        rec.m_level_night = 10;
        rec.m_off_delay = 120;
        rec.m_bright_above = 300;
        rec.m_dark_below = 200;
        rec.m_brightness_delay = 9;
        return rec.serialize();
    }
    // Plays the controller's answer, "<GUID>_hs;<record>" as message 601. It needs an online
    // fixture; offline tests call m_settings.parse() with the same text instead.
    bool receive() { return controller_sends(online, 601, k_bwm_key + ";" + received_text()); }

    // The order matters for destruction, which runs from the bottom up: online refers to host, and
    // host holds a plain pointer to the store that world owns, so world has to outlive both.
    Tile_World world;
    Motion_Host host;
    Online online{&host};
    Notices notices;
    std::unique_ptr<BWM> tile;
    // Stays true when the fixture is not taken online, so checking it says something only in
    // online tests.
    bool ok = true;
};

// Press and release both go to the centre of the area, rounded to whole pixels. The popups' areas
// are QRectF, hence the conversion.
void tap_at(QWidget *w, const QRectF &r)
{
    press(w, r.center().toPoint());
    release(w, r.center().toPoint());
}

// The index found here is also the index into m_rect_value, m_rect_check and value_text().
// Captions are compared byte for byte, umlauts included, and an unknown one gives -1, which must
// not be used as an index.
int row_of(const char *caption)
{
    for (int i = 0; i < Melder::k_rows; ++i)
        if (QByteArray(Melder::rows()[i].caption) == caption)
            return i;
    return -1;
}

// Fails both when the widget yields no picture and when the file cannot be written, so a broken
// shot directory shows up as a failed test. The name "tile_view0" becomes bwm_tile_view0.png.
bool save_shot37(QWidget *w, const QString &name)
{
    const QPixmap pm = w->grab();
    return !pm.isNull() && pm.save(tarno_test::shot_path(QStringLiteral("motion"), QStringLiteral("bwm_%1.png").arg(name)));
}

// Pixels of the gear's red in a rectangle of an image.
int red_pixels(const QImage &img, const QRect &r)
{
    // Counts pixels with red above 150 and both green and blue below 90. The bounds are inclusive
    // because QRect::right() and bottom() name the last pixel inside. The rectangle is in widget
    // coordinates, which equal image pixels only at a device pixel ratio of 1.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90)
                ++n;
        }
    return n;
}

} // namespace

// Qt Test runs the slots in the order of their declaration and feeds each "_data" table to the
// slot of the same name. Each test builds its own fixture, so none depends on what an earlier one
// left in the tile or the store.
class Tst_Motion : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so a changed mode cannot carry over from
    // one to the next.
    void init() { g_app_mode = true; }
    void factory_row();
    void link_takes_block_pins();
    void missing_block_keeps_link();
    void layout_areas_data();
    void layout_areas();
    void status_icon_data();
    void status_icon();
    void tap_toggles_enable();
    void mode1_icon_area_opens_settings();
    void gear_only_when_linked();
    void settings_menu_puts_tile_in_mode1();
    void unlinked_press_and_no_request();
    void detector_exchange();
    void detector_fresh_values();
    void keypad_values_data();
    void keypad_values();
    void keypad_has_no_range();
    void hidden_brightness_rows_react();
    void detector_status_text();
    void foreign_key_and_link_loss();
    void grid_exchange();
    void shots();
};

void Tst_Motion::factory_row()
{
    // settings_menu_puts_tile_in_mode1 registers the tiles again in the same process, so a
    // repeated registration has to be harmless.
    register_house_state_tiles();
    QVERIFY(gui_control_type_ids().contains(BWM::k_gui_type));
    Motion_Fixture f(true, false);
    ZT_GUI_Control r = tile_record(BWM::k_gui_type, 100, 100);
    // Built through the factory rather than with new, so the cast below proves that the type
    // number leads to the right class. Declared after the fixture, the control is destroyed before
    // the page it sits on.
    std::unique_ptr<CZT_Gui_Control> c(gui_control_maker(BWM::k_gui_type)(f.world.page(), r));
    QVERIFY(qobject_cast<BWM *>(c.get()));
    QCOMPARE(c->help_page(), QStringLiteral("zt-gui-smartphone-hausstatus-bwm.html"));
}

void Tst_Motion::link_takes_block_pins()
{
    Motion_Fixture f(true, false);
    QCOMPARE(f.tile->m_settings.get_guid(), k_bwm_key);
    // Slot i of the tile takes pin i of the block, inputs first and then outputs: slot 4 is input
    // 4 on 2/0/5, slot 5 is output 0 on 2/0/6.
    for (unsigned i = 0; i < BWM::Addr_Count; ++i)
        QCOMPARE(f.tile->get_addr(i), bwm_addr(int(i)));
    QCOMPARE(f.tile->link_row()->logic_type, 916);
    QVERIFY(f.tile->link_row()->key_hs);
}

void Tst_Motion::missing_block_keeps_link()
{
    Motion_Fixture f(true, false);
    // Linking again with an empty store is the case of a block that cannot be found. The
    // parameter, the settings key and the addresses taken earlier must all survive it; clearing
    // them would cut the tile off from its addresses.
    f.world.m_store->m_logic_pages.clear();
    f.tile->link_logic();
    QVERIFY(f.tile->is_linked());
    QCOMPARE(f.tile->get_param(10), QString::fromLatin1(k_bwm_guid));
    QCOMPARE(f.tile->m_settings.get_guid(), k_bwm_key);
    QCOMPARE(f.tile->get_addr(0), bwm_addr(0));
    QCOMPARE(f.tile->get_addr(9), bwm_addr(9));
}

void Tst_Motion::layout_areas_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QRect>("text");
    QTest::addColumn<QRect>("icon");
    // Rectangles are given by their corner points, both inclusive, so (0,0)-(199,79) is the full
    // 200 x 80 tile. In view 0 text and icon share that area.
    QTest::newRow("horizontal") << 0 << QRect(QPoint(0, 0), QPoint(199, 79)) << QRect(QPoint(0, 0), QPoint(199, 79));
    // The text ends at x = 149, which leaves a column 50 wide on the right. The icon area is that
    // column less 8 pixels on each side: 150 + 8 = 158 to 199 - 8 = 191, and 8 to 79 - 8 = 71.
    QTest::newRow("vertical") << 1 << QRect(QPoint(0, 0), QPoint(149, 79)) << QRect(QPoint(158, 8), QPoint(191, 71));
}

void Tst_Motion::layout_areas()
{
    QFETCH(int, view);
    QFETCH(QRect, text);
    QFETCH(QRect, icon);
    Motion_Fixture f(true, false, view);
    QCOMPARE(f.tile->m_rect_text, text);
    QCOMPARE(f.tile->m_rect_icon, icon);
}

void Tst_Motion::status_icon_data()
{
    QTest::addColumn<int>("enable");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("motion");
    QTest::addColumn<int>("light");
    QTest::addColumn<QString>("icon");
    // Runs through all 16 combinations, one bit per value. Bits 9, binary 1001, means enable 1,
    // button 0, motion 0, light 1 and expects the yellow icon.
    for (int bits = 0; bits < 16; ++bits) {
        const int e = bits & 1, b = (bits >> 1) & 1, m = (bits >> 2) & 1, l = (bits >> 3) & 1;
        // The order of the tests is the order of precedence. Locked: button, then motion, and
        // light plays no part. Enabled: button, then light, then motion. So with motion and light
        // both 1 and no button, the enabled tile is yellow, not green.
        const char *icon = !e ? (b ? "bwm_gesperrt_handausloesung"
                                   : m ? "bwm_nicht_aktiv_bewegung_aus" : "bwm_nicht_aktiv_keine_bewegung_aus")
                              : b ? "bwm_freigegeben_handausloesung"
                                  : l ? "bwm_aktiv_bewegung_gelb"
                                      : m ? "bwm_aktiv_bewegung_gruen" : "bwm_aktiv_keine_bewegung_aus";
        QTest::newRow(qPrintable(QStringLiteral("e%1 b%2 m%3 l%4").arg(e).arg(b).arg(m).arg(l)))
            << e << b << m << l << QStringLiteral(":/images/icons/%1.png").arg(QLatin1String(icon));
    }
}

void Tst_Motion::status_icon()
{
    QFETCH(int, enable);
    QFETCH(int, button);
    QFETCH(int, motion);
    QFETCH(int, light);
    QFETCH(QString, icon);
    Motion_Fixture f;
    QVERIFY(f.ok);
    // The values come from the bus: enable 2/0/1, button 2/0/5, motion 2/0/3, light 2/0/6.
    QVERIFY(f.online.bus_value(2, 0, 1, enable, 14));
    QVERIFY(f.online.bus_value(2, 0, 5, button, 14));
    QVERIFY(f.online.bus_value(2, 0, 3, motion, 14));
    QVERIFY(f.online.bus_value(2, 0, 6, light, 14));
    // Checks the choice twice: first the plain function with the values passed in, then the tile's
    // own picture, which depends on the bus values having reached the right address slots.
    QCOMPARE(QString::fromLatin1(BWM::status_icon_name(enable, button, motion, light)), icon);
    QPixmap *shown = f.tile->status_icon();
    // Needed before the pointer comparison: for a missing image cached_pixmap() gives nullptr, and
    // two null pointers would compare as equal.
    QVERIFY(shown && !shown->isNull());
    QCOMPARE(shown, f.host.cached_pixmap(icon));
}

void Tst_Motion::tap_toggles_enable()
{
    // The tap writes the opposite of the last value received for the enable address. The test
    // therefore reports each new value back through bus_value() before it taps again; that is what
    // makes the second tap write 0.
    Motion_Fixture f;
    QVERIFY(f.ok);
    // In view 1 this point lies in the text area (x up to 149), clear of the icon area that starts
    // at x = 158.
    tap(f.tile.get(), QPoint(50, 40));
    QCOMPARE(f.online.writes_to(bwm_addr(0)), QList<int>{1});
    QVERIFY(f.online.bus_value(2, 0, 1, 1, 14));
    tap(f.tile.get(), QPoint(50, 40));
    QCOMPARE(f.online.writes_to(bwm_addr(0)), QList<int>{0});
    // Settings modes 1 (outside the icon area) and 2 still toggle.
    QVERIFY(f.online.bus_value(2, 0, 1, 0, 14));
    // Each round ends with enable reported as 0 again, so both modes start alike and both must
    // write 1. The popup pointer stays null because no tap hits the icon area.
    for (int mode : {1, 2}) {
        f.tile->m_mode = mode;
        tap(f.tile.get(), QPoint(50, 40));
        QCOMPARE(f.online.writes_to(bwm_addr(0)), QList<int>{1});
        QVERIFY(!f.tile->m_popup_settings);
        QVERIFY(f.online.bus_value(2, 0, 1, 0, 14));
    }
}

void Tst_Motion::mode1_icon_area_opens_settings()
{
    Motion_Fixture f;
    QVERIFY(f.ok);
    f.tile->m_mode = 1;
    tap(f.tile.get(), f.tile->m_rect_icon.center());
    QVERIFY(f.tile->m_popup_settings && f.tile->m_popup_settings->isVisible());
    // The settings popup asks for the record; "Beenden" closes it.
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_bwm_key});
    // In mode 1 a tap in the icon area only opens the popup; it must not switch the detector as
    // well.
    QVERIFY(f.online.writes_to(bwm_addr(0)).isEmpty());
    auto *menu = f.tile->m_popup_settings.data();
    tap_at(menu, menu->m_rect_quit);
    QVERIFY(!menu->isVisible());
    // In view 0 the icon area is the whole tile.
    Motion_Fixture g(true, false, 0);
    g.tile->m_mode = 1;
    tap(g.tile.get(), QPoint(3, 76));
    QVERIFY(g.tile->m_popup_settings && g.tile->m_popup_settings->isVisible());
}

void Tst_Motion::gear_only_when_linked()
{
    for (bool linked : {true, false}) {
        Motion_Fixture f(linked, false);
        const QRect box = f.tile->box_rect().toRect();
        // The count without the gear has to be zero, otherwise the status icon's own colours would
        // blur the check that follows. grab() paints the tile at once, so setting m_mode directly
        // is enough.
        QCOMPARE(red_pixels(f.tile->grab().toImage(), box), 0);
        f.tile->m_mode = 1;
        const int red = red_pixels(f.tile->grab().toImage(), box);
        // More than 20 pixels are asked for rather than an exact number, so scaling or smoothing
        // of the gear does not break the test. Without a link not a single red pixel may appear,
        // even in mode 1.
        QVERIFY2(linked ? red > 20 : red == 0, qPrintable(QString::number(red)));
    }
}

// The settings-menu tile's "Verschiedenes" on the same page: the tile draws
// its gear, and a tap in its icon area opens the settings popup.
void Tst_Motion::settings_menu_puts_tile_in_mode1()
{
    Motion_Fixture f(true, false);
    register_house_state_tiles();
    // The host's page list has to contain the page; the menu tile is expected to reach the motion
    // tile on it. Both tiles are created through the page, not as loose widgets.
    f.host.m_pages = {f.world.page()};
    ZT_GUI_Control rb = tile_record(BWM::k_gui_type, 200, 80);
    rb.m_str_guid = "{bwm-tile-2}";
    set_param(rb, 6, "1");
    set_param(rb, 10, k_bwm_guid);
    auto *bwm = qobject_cast<BWM *>(f.world.page()->create_control(rb, true));
    ZT_GUI_Control rm = tile_record(1506, 100, 100);
    rm.m_str_guid = "{menu-tile}";
    auto *menu = qobject_cast<CZT_Gui_Control_App_Hausstatus_Einstellungen *>(f.world.page()->create_control(rm, true));
    QVERIFY(bwm && menu);
    bwm->show();
    const QRect box = bwm->box_rect().toRect();
    QCOMPARE(red_pixels(bwm->grab().toImage(), box), 0);
    menu->on_click(QPoint(50, 50));
    auto *popup = menu->options_popup();
    QVERIFY(popup && popup->isVisible());
    // (-1, -1) marks "entry not found". The row is looked up by its id, so the test does not
    // depend on its position or caption.
    QPoint at(-1, -1);
    for (const auto &r : popup->rows())
        if (r.entry.id == CZT_Gui_Control_App_Hausstatus_Einstellungen::Entry_Misc)
            at = r.rect.center().toPoint();
    QVERIFY(at.x() >= 0);
    tap(popup, at);
    QCOMPARE(bwm->m_mode, 1);
    QVERIFY(red_pixels(bwm->grab().toImage(), box) > 20);
    tap(bwm, bwm->m_rect_icon.center());
    QVERIFY(bwm->m_popup_settings && bwm->m_popup_settings->isVisible());
    // The popup is closed first so that the next click goes to a menu tile with nothing open in
    // front of it.
    bwm->m_popup_settings->hide();
    menu->on_click(QPoint(50, 50)); // the next tap ends the mode
    QCOMPARE(bwm->m_mode, 0);
    QCOMPARE(red_pixels(bwm->grab().toImage(), box), 0);
}

void Tst_Motion::unlinked_press_and_no_request()
{
    Motion_Fixture f(false);
    QVERIFY(f.ok);
    tap(f.tile.get(), QPoint(50, 40));
    QCOMPARE(f.notices.texts.size(), 1);
    QVERIFY(f.notices.texts.first().startsWith(QStringLiteral("Keine Logik mit dem Bedienelement verknüpft.")));
    // No key: the popups ask nothing and write nothing.
    Melder *d = f.open_detector();
    // Even unlinked, and with no gear drawn, mode 1 still opens the popups. The fixture is online,
    // so the missing 600 and 602 are due to the missing key and not to a missing connection.
    QVERIFY(d && d->isVisible());
    QVERIFY(!d->loading());
    tap_at(d, d->m_rect_ok);
    QVERIFY(sent_texts(f.online, 600).isEmpty());
    QVERIFY(sent_texts(f.online, 602).isEmpty());
}

void Tst_Motion::detector_exchange()
{
    Motion_Fixture f;
    QVERIFY(f.ok);
    Melder *d = f.open_detector();
    QVERIFY(d && d->isVisible());
    QVERIFY(!f.tile->m_popup_settings->isVisible());
    QCOMPARE(sent_texts(f.online, 600), (QList<QByteArray>{k_bwm_key, k_bwm_key})); // menu, then detector
    QVERIFY(d->loading());
    // Before the 601: no keypad, no check-box edit, OK says why and hides.
    const int tag = row_of("Tag"), twilight = row_of("Dämmerung");
    tap_at(d, d->m_rect_value[tag]);
    QVERIFY(!d->m_keyboard->isVisible());
    tap_at(d, d->m_rect_check[twilight]);
    QCOMPARE(d->shown().m_twilight_enabled, 1);
    tap_at(d, d->m_rect_ok);
    QVERIFY(!d->isVisible());
    QCOMPARE(f.notices.texts, QStringList{CZT_Gui_Control_Popup_Hausstatus_Brush::not_loaded_text()});
    QVERIFY(sent_texts(f.online, 602).isEmpty());
    f.tile->show_detector_popup();
    QVERIFY(d->isVisible());
    QCOMPARE(sent_texts(f.online, 600).size(), 3); // asked again
    // The 601 arrives: the popup shows it.
    f.online.m_fake.clear_received();
    QVERIFY(f.receive());
    QVERIFY(!d->loading());
    QCOMPARE(d->value_text(tag), QStringLiteral("90 %"));
    QCOMPARE(d->value_text(row_of("Ausschaltverzögerung")), QStringLiteral("120 Sek"));
    // Keypad "Tag" and the "Dämmerung" check box, then the close box:
    // nothing sent, the edits stay in the tile's record.
    tap_at(d, d->m_rect_value[tag]);
    QVERIFY(d->m_keyboard->isVisible());
    QCOMPARE(d->m_keyboard->m_str_tag, QStringLiteral("m_rc_sollwert_tag_value"));
    QCOMPARE(d->m_keyboard->m_str_input, QStringLiteral("90"));
    // Puts the text in and emits the OK signal instead of pressing keys. 12.9 is cut off to 12;
    // rounding would give 13.
    d->m_keyboard->m_str_input = QStringLiteral("12.9");
    emit d->m_keyboard->signal_ok();
    QCOMPARE(d->shown().m_level_day, 12);
    tap_at(d, d->m_rect_check[twilight]);
    QCOMPARE(d->shown().m_twilight_enabled, 0);
    QCOMPARE(f.tile->m_settings.m_level_day, 12); // the tile's record itself
    press(d, d->close_rect().center());
    release(d, d->close_rect().center());
    QVERIFY(!d->isVisible());
    QVERIFY(sent_texts(f.online, 602).isEmpty());
    QCOMPARE(f.tile->m_settings.m_level_day, 12);
    // Again, and OK: 602 with only the two edited fields changed.
    f.tile->show_detector_popup();
    QVERIFY(sent_texts(f.online, 600).isEmpty()); // received: not asked again
    QCOMPARE(d->shown().m_level_day, 12);
    QCOMPARE(d->shown().m_twilight_enabled, 0);
    // Removes earlier traffic so that the single 602 expected below can only come from this OK.
    f.online.m_fake.clear_received();
    tap_at(d, d->m_rect_ok);
    QVERIFY(!d->isVisible());
    const QList<QByteArray> w = sent_texts(f.online, 602);
    QCOMPARE(w.size(), 1);
    QVERIFY(w.first().startsWith(k_bwm_key + ";"));
    const QByteArray text = w.first().mid(k_bwm_key.size() + 1);
    const QByteArray before = f.received_text();
    // Goes through the 80 fields of the record. Field 72 is the day level (90 became 12) and field
    // 69 the twilight check box (1 became 0); the rest must return exactly as received. A change
    // to the serialization order means these numbers must follow.
    for (int i = 0; i < 80; ++i)
        QCOMPARE(field(text, i), i == 72 ? QByteArray("12") : i == 69 ? QByteArray("0") : field(before, i));
    QCOMPARE(f.tile->m_settings.m_level_day, 12);
}

void Tst_Motion::detector_fresh_values()
{
    Motion_Fixture f(true, false);
    f.tile->show_detector_popup();
    Melder *d = f.tile->m_popup_detector.data();
    // The texts stand in the order of Melder::rows() and there must be k_rows of them, as the loop
    // below uses the same index for both. The sixth shows the current brightness from the bus, not
    // a stored setting.
    const QStringList want{QStringLiteral("0 %"),   QStringLiteral("100 %"),   QStringLiteral("50 %"),
                           QStringLiteral("20 %"),  QStringLiteral("60 Sek"),  QStringLiteral("aktuell: 0 Lux"),
                           QStringLiteral("150 Lux"), QStringLiteral("100 Lux"), QStringLiteral("5 Sek")};
    for (int i = 0; i < Melder::k_rows; ++i)
        QCOMPARE(d->value_text(i), want[i]);
    QCOMPARE(d->shown().m_twilight_enabled, 1);
    QCOMPARE(d->shown().m_night_enabled, 1);
    QCOMPARE(d->shown().m_brightness_dependent, 1);
    // Offline: nothing is being asked, so no loading notice.
    QVERIFY(!d->loading());
}

void Tst_Motion::keypad_values_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("stored");
    // Truncated toward zero and stored without a range.
    QTest::newRow("tag 12.9") << "Tag" << "12.9" << 12;
    QTest::newRow("tag -5") << "Tag" << "-5" << -5;
    QTest::newRow("tag 150") << "Tag" << "150" << 150;
    QTest::newRow("no motion -0.5") << "Keine Bewegung" << "-0.5" << 0;
    QTest::newRow("night 100") << "Nacht" << "100" << 100;
    QTest::newRow("delay -3") << "Ausschaltverzögerung" << "-3" << -3;
    QTest::newRow("delay 3600") << "Ausschaltverzögerung" << "3600" << 3600;
    QTest::newRow("bright 99999") << "Hell über" << "99999" << 99999;
    QTest::newRow("dark -1") << "Dunkel unter" << "-1" << -1;
    QTest::newRow("brightness delay 7.7") << "Verzögerungszeit" << "7.7" << 7;
    // Text that is not a number is stored as 0; the old value is not kept.
    QTest::newRow("no number") << "Dämmerung" << "x" << 0;
    // Only the int range bounds it.
    QTest::newRow("past the int range") << "Hell über" << "99999999999" << INT_MAX;
}

void Tst_Motion::keypad_values()
{
    QFETCH(QString, row);
    QFETCH(QString, entry);
    QFETCH(int, stored);
    Motion_Fixture f(true, false);
    // Fills the record without a connection, using the text a 601 would carry.
    f.tile->m_settings.parse(f.received_text());
    f.tile->show_detector_popup();
    Melder *d = f.tile->m_popup_detector.data();
    const int i = row_of(row.toUtf8().constData());
    QVERIFY(i >= 0);
    tap_at(d, d->m_rect_value[i]);
    QVERIFY(d->m_keyboard->isVisible());
    QCOMPARE(d->m_keyboard->m_str_tag, QString::fromLatin1(Melder::rows()[i].key));
    d->m_keyboard->m_str_input = entry;
    d->slot_keyboard_ok();
    // The row table holds a pointer to the record's member, so this reads exactly the field that
    // the row edits.
    QCOMPARE(d->shown().*(Melder::rows()[i].value), stored);
    // Another key text changes nothing.
    CTRL_Settings_Hausstatus_BWM before = d->shown();
    // The same key in capitals: the slot compares the key exactly, upper and lower case included.
    // The whole records are compared as text, so a stray write to some other field would be
    // noticed too.
    d->m_keyboard->m_str_tag = QStringLiteral("M_RC_SOLLWERT_TAG_VALUE");
    d->m_keyboard->m_str_input = QStringLiteral("33");
    d->slot_keyboard_ok();
    CTRL_Settings_Hausstatus_BWM after = d->shown();
    QCOMPARE(after.serialize(), before.serialize());
}

// Typed on the keypad: it has no range, the entry is stored as typed.
void Tst_Motion::keypad_has_no_range()
{
    Motion_Fixture f(true, false);
    f.tile->m_settings.parse(f.received_text());
    f.tile->show_detector_popup();
    Melder *d = f.tile->m_popup_detector.data();
    const int day = row_of("Tag"), delay = row_of("Ausschaltverzögerung");
    tap_at(d, d->m_rect_value[day]);
    QVERIFY(d->m_keyboard->isVisible());
    // The keypad opens with the current value, 90, in it, and typing must replace that: the result
    // is 150 and not 90150. The helper also confirms the entry, so the keypad is closed
    // afterwards.
    type_on_keypad(d->m_keyboard, QStringLiteral("150"));
    QVERIFY(!d->m_keyboard->isVisible());
    QCOMPARE(d->shown().m_level_day, 150);
    tap_at(d, d->m_rect_value[delay]);
    // The minus typed after the digit turns the whole entry negative, giving -3. A negative delay
    // is stored and displayed like any other number.
    type_on_keypad(d->m_keyboard, QStringLiteral("3-"));
    QCOMPARE(d->shown().m_off_delay, -3);
    QCOMPARE(d->value_text(delay), QStringLiteral("-3 Sek"));
}

void Tst_Motion::hidden_brightness_rows_react()
{
    Motion_Fixture f(true, false);
    f.tile->m_settings.parse(f.received_text());
    f.tile->show_detector_popup();
    Melder *d = f.tile->m_popup_detector.data();
    const int dep = row_of("Helligkeitsabhängig");
    tap_at(d, d->m_rect_check[dep]);
    QCOMPARE(d->shown().m_brightness_dependent, 0);
    // In the same order as the captions in the loop below, since k advances by one with each row.
    const char *keys[] = {"m_rc_helligkeit_hell_value", "m_rc_helligkeit_dunkel_value", "m_rc_helligkeit_zeit_value"};
    int k = 0;
    for (const char *r : {"Hell über", "Dunkel unter", "Verzögerungszeit"}) {
        const int i = row_of(r);
        QVERIFY(!d->row_shown(i));
        // Not drawn, yet a press where the value lies opens the keypad.
        tap_at(d, d->m_rect_value[i]);
        QVERIFY2(d->m_keyboard->isVisible(), r);
        QCOMPARE(d->m_keyboard->m_str_tag, QString::fromLatin1(keys[k++]));
        // Closed and the pending events handled, so that the next round's visibility check cannot
        // be met by the keypad of the row before.
        d->m_keyboard->hide();
        QCoreApplication::processEvents();
    }
    tap_at(d, d->m_rect_check[dep]);
    QVERIFY(d->row_shown(row_of("Hell über")));
    tap_at(d, d->m_rect_value[row_of("Hell über")]);
    QVERIFY(d->m_keyboard->isVisible());
}

void Tst_Motion::detector_status_text()
{
    Motion_Fixture f;
    QVERIFY(f.ok);
    // 2/0/4 is input 3 of the block. The popup is opened afterwards and has to pick up the value
    // that is already there.
    QVERIFY(f.online.bus_value(2, 0, 4, 120, 14)); // brightness
    f.tile->show_detector_popup();
    Melder *d = f.tile->m_popup_detector.data();
    QCOMPARE(d->value_text(row_of("Helligkeitsabhängig")), QStringLiteral("aktuell: 120 Lux"));
    // A press on the status icon toggles the enable address.
    tap_at(d, d->m_rect_status_icon);
    // The enable value has not been reported yet and counts as 0, so the press writes 1. The popup
    // stays open, unlike with OK.
    QCOMPARE(f.online.writes_to(bwm_addr(0)), QList<int>{1});
    QVERIFY(d->isVisible());
}

void Tst_Motion::foreign_key_and_link_loss()
{
    Motion_Fixture f;
    QVERIFY(f.ok);
    // The GUID without "_hs" is another key.
    QVERIFY(controller_sends(f.online, 601, k_bwm_guid + ";" + f.received_text()));
    QVERIFY(!f.tile->m_settings.is_received());
    QVERIFY(f.receive());
    QVERIFY(f.tile->m_settings.is_received());
    QCOMPARE(f.tile->m_settings.m_level_day, 90);
    // The local message 1100 makes the tile treat its record as no longer received. The next popup
    // must then ask for it again, whereas a received record is shown without a new 600.
    local_message(f.tile.get(), 1100);
    QVERIFY(!f.tile->m_settings.is_received());
    f.online.m_fake.clear_received();
    f.tile->show_house_state_popup();
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_bwm_key});
}

void Tst_Motion::grid_exchange()
{
    Motion_Fixture f;
    QVERIFY(f.ok);
    f.tile->m_mode = 1;
    tap(f.tile.get(), f.tile->m_rect_icon.center());
    auto *menu = f.tile->m_popup_settings.data();
    tap_at(menu, menu->m_rect_house_state);
    auto *g = f.tile->m_popup_house_state.data();
    QVERIFY(g && g->isVisible());
    QVERIFY(!menu->isVisible());
    QVERIFY(g->clock_row_visible());
    QVERIFY(g->loading());
    QVERIFY(f.receive());
    // The record has mode 2 at row 0, column 1, shown as "aktiv"; the untouched neighbour has mode
    // 0, shown as dashes. Mode 1 is "inaktiv", as the brush shows further down.
    QCOMPARE(g->get_cell_text(0, 1, 0), QStringLiteral("aktiv"));
    QCOMPARE(g->get_cell_text(0, 0, 0), QStringLiteral("-------"));
    // A detector edit closed with the cross goes out with the grid's 602.
    f.tile->show_detector_popup();
    // Both popups work on the tile's one record. The night box is switched off here and must turn
    // up as field 70 in the text the grid sends.
    Melder *d = f.tile->m_popup_detector.data();
    tap_at(d, d->m_rect_check[row_of("Nacht")]);
    press(d, d->close_rect().center());
    release(d, d->close_rect().center());
    f.tile->show_house_state_popup();
    // Brush "aktiv": the press on a state cell's first text line marks it.
    QVERIFY(g->m_brush_on && g->m_brush_active);
    press(g, g->get_cell_rect(1, 2, 2).center().toPoint());
    // Checked between press and release on purpose: the cell changes on the press already.
    QCOMPARE(g->shown().m_mode[1][2], 2);
    release(g, g->get_cell_rect(1, 2, 2).center().toPoint());
    // The brush text switches to "inaktiv"; the state icon sub-cell acts too.
    tap_at(g, g->m_rect_brush_text);
    QVERIFY(!g->m_brush_active);
    press(g, g->get_cell_rect(2, 3, 0).center().toPoint());
    release(g, g->get_cell_rect(2, 3, 0).center().toPoint());
    QCOMPARE(g->get_cell_text(2, 3, 0), QStringLiteral("inaktiv"));
    // Brush off: "-------" (mode 0).
    tap_at(g, g->m_rect_brush_box);
    QVERIFY(!g->m_brush_on);
    press(g, g->get_cell_rect(0, 1, 0).center().toPoint());
    release(g, g->get_cell_rect(0, 1, 0).center().toPoint());
    QCOMPARE(g->get_cell_text(0, 1, 0), QStringLiteral("-------"));
    QCOMPARE(f.tile->m_settings.m_mode[0][1], 0); // the tile's record itself
    f.online.m_fake.clear_received();
    tap_at(g, g->ok_rect());
    QVERIFY(!g->isVisible());
    const QList<QByteArray> w = sent_texts(f.online, 602);
    QCOMPARE(w.size(), 1);
    const QByteArray text = w.first().mid(k_bwm_key.size() + 1);
    const QByteArray before = f.received_text();
    for (int i = 0; i < 80; ++i) {
        QByteArray want = field(before, i);
        // A cell's field number is 4 * row + column: (1, 2) is field 6 and now "2", (2, 3) is
        // field 11 and now "1", (0, 1) is field 1 and now "0". Field 70 is the night check box
        // switched off in the detector popup.
        if (i == 4 * 1 + 2)
            want = "2";
        else if (i == 4 * 2 + 3)
            want = "1";
        else if (i == 1 || i == 70)
            want = "0";
        QCOMPARE(field(text, i), want);
    }
}

void Tst_Motion::shots()
{
    for (int view : {0, 1}) {
        Motion_Fixture f(true, false, view);
        // Resized before the first shot, so both pictures of a view show the same size. The shots
        // are only saved, not compared with a reference.
        f.tile->resize(view == 0 ? QSize(100, 100) : QSize(260, 90));
        QVERIFY(save_shot37(f.tile.get(), QStringLiteral("tile_view%1").arg(view)));
        f.tile->m_mode = 1;
        QVERIFY(save_shot37(f.tile.get(), QStringLiteral("tile_view%1_mode1").arg(view)));
    }
    for (int orientation : {2, 1}) {
        const QString o = orientation == 1 ? QStringLiteral("portrait") : QStringLiteral("landscape");
        Motion_Fixture f(true, true, 1, orientation, orientation == 1 ? QSize(480, 800) : QSize(800, 600));
        QVERIFY(f.ok);
        f.tile->m_mode = 1;
        tap(f.tile.get(), f.tile->m_rect_icon.center());
        QVERIFY(save_shot37(f.tile->m_popup_settings.data(), QStringLiteral("settings_%1").arg(o)));
        f.tile->show_detector_popup();
        Melder *d = f.tile->m_popup_detector.data();
        // This shot has to come before receive(), as the loading notice disappears once the 601
        // has arrived.
        QVERIFY(d->loading());
        QVERIFY(save_shot37(d, QStringLiteral("detector_%1_loading").arg(o)));
        // These values fill the popup with something to see: enable and motion on, brightness 85,
        // and 42 on 2/0/8, which is output 2 of the block.
        QVERIFY(f.online.bus_value(2, 0, 1, 1, 14));
        QVERIFY(f.online.bus_value(2, 0, 3, 1, 14));
        QVERIFY(f.online.bus_value(2, 0, 4, 85, 14));
        QVERIFY(f.online.bus_value(2, 0, 8, 42, 14));
        QVERIFY(f.receive());
        QVERIFY(save_shot37(d, QStringLiteral("detector_%1").arg(o)));
        tap_at(d, d->m_rect_value[row_of("Tag")]);
        QVERIFY(save_shot37(f.tile->m_popup_detector->m_keyboard.data(), QStringLiteral("detector_keypad_%1").arg(o)));
        d->m_keyboard->hide();
        // Switching the box off hides the three brightness rows. The keypad is closed first so
        // that the tap goes to the popup with nothing over it.
        tap_at(d, d->m_rect_check[row_of("Helligkeitsabhängig")]);
        QVERIFY(save_shot37(d, QStringLiteral("detector_%1_no_brightness").arg(o)));
        d->hide();
        f.tile->show_house_state_popup();
        QVERIFY(save_shot37(f.tile->m_popup_house_state.data(), QStringLiteral("grid_%1").arg(o)));
        QVERIFY(save_shot37(f.world.m_sv.get(), QStringLiteral("page_%1").arg(o)));
    }
}

// The moc include after this line is needed because the class with Q_OBJECT is defined in this
// .cpp and not in a header; without it the test class has no meta-object code to link against.
TARNO_TEST_MAIN(Tst_Motion)
#include "tst_motion.moc"
