// The house-state dimmer against the fake controller: the link to its
// type-923 block, taps and holds, the value popup and the per-house-state
// popup with the settings exchange (600, 601, 602, 1100).
#include "house_state_test_support.h"

#include "settings_records/ctrl_settings_base.h"
#include "support/test_registry.h"

#include "gui/house_state/zt_gui_control_app_hausstatus_dimmer.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_dimmer_popups.h"
#include "gui/house_state/zt_house_state_tiles.h"

using namespace house_state_test;

namespace {

// A 300 x 300 dimmer linked to the block, on the page, shown.
struct Dimmer_Fixture {
    // Everything the tile looks up is in place before it is built: the project first, then
    // parameter 14 with the block's key, then apply_properties(). The bus part comes last and ends
    // by clearing the fake's log, so a test counts only the telegrams and requests it causes
    // itself.
    explicit Dimmer_Fixture(bool linked = true, bool online_too = true)
    {
        dimmer_project(world);
        ZT_GUI_Control r = tile_record(1500, 300, 300);
        r.m_str_guid = "{dimmer-tile}";
        if (linked)
            set_param(r, 14, k_block_guid);
        tile.reset(new CZT_Gui_Control_App_Hausstatus_Dimmer(world.page(), r));
        tile->apply_properties();
        tile->show();
        if (online_too) {
            ok = online.start();
            feed_messages(online, tile.get());
            online.m_watched = tile.get();
            online.m_fake.clear_received();
        }
    }
    // The tile goes first, while the page it was built on and the objects that feed it still
    // exist.
    ~Dimmer_Fixture() { tile.reset(); }
    void ticks100(int n)
    {
        for (int i = 0; i < n; ++i)
            tile->tick(100);
    }
    // Null until the popup has been opened once, so a test that may not have opened it checks the
    // pointer before using it.
    CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Wert *value_popup() { return tile->m_popup_value.data(); }
    CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Hausstatus *grid() { return tile->m_popup_house_state.data(); }

    // The order of these members matters: online takes the address of world.m_host while it is
    // constructed, and on destruction the reverse order lets world go last.
    Tile_World world;
    Online online{&world.m_host};
    Notices notices;
    std::unique_ptr<CZT_Gui_Control_App_Hausstatus_Dimmer> tile;
    // Stays true for an offline fixture; otherwise it holds the result of online.start(), which
    // tests check before they rely on the bus.
    bool ok = true;
};

QPoint centre_of(const QRectF &r)
{
    return r.center().toPoint();
}

// A point on the value popup's ring band at an angle (0 top, clockwise).
QPoint ring_point(CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Wert *p, double degrees)
{
    // The radius is the mean of the outer and inner radius, so the point lies in the middle of the
    // band: with widths 200 and 120 it is (100 + 60) / 2 = 80. Sine goes to x and minus cosine to
    // y because screen y grows downwards: 0 degrees gives (c.x, c.y - r), 90 degrees gives (c.x +
    // r, c.y).
    const QPointF c = p->m_rect_ring.center();
    const double r = (p->m_rect_ring.width() / 2 + p->m_rect_inner.width() / 2) / 2;
    const double a = qDegreesToRadians(degrees);
    return QPointF(c.x() + r * std::sin(a), c.y() - r * std::cos(a)).toPoint();
}

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name. As the Q_OBJECT class
// is declared in a .cpp file, the include of the .moc file at the end has to stay.
class Tst_Dimmer : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again for each data row, so a row can't
    // inherit another mode from the one before.
    void init() { g_app_mode = true; }
    void link_takes_block_addresses_data();
    void link_takes_block_addresses();
    void tap_and_hold_data();
    void tap_and_hold();
    void feedback_and_update_data();
    void feedback_and_update();
    void is_on_data();
    void is_on();
    void icons_data();
    void icons();
    void value_popup_data();
    void value_popup();
    void value_popup_one_write_per_tick();
    void value_popup_buttons_outlined();
    void preset_hold();
    void grid_exchange();
    void grid_clock_row();
    void grid_switching_without_value_address();
    void reply_keys_data();
    void reply_keys();
    void unlinked_requests_nothing();
    void hidden_mid_hold_sends_nothing();
    void relink_asks_for_the_new_key();
    void huge_reply_is_bounded();
};

// The tile has four addresses, so at most four pins are taken: six pins still give 4. In the last
// row the record names a block that is not in the project, and nothing is copied.
void Tst_Dimmer::link_takes_block_addresses_data()
{
    QTest::addColumn<int>("pins");
    QTest::addColumn<bool>("block_there");
    QTest::addColumn<int>("copied");
    QTest::newRow("four pins") << 4 << true << 4;
    QTest::newRow("two pins") << 2 << true << 2;
    QTest::newRow("no pin") << 0 << true << 0;
    QTest::newRow("six pins") << 6 << true << 4;
    QTest::newRow("block deleted") << 4 << false << 0;
}

void Tst_Dimmer::link_takes_block_addresses()
{
    QFETCH(int, pins);
    QFETCH(bool, block_there);
    QFETCH(int, copied);
    Tile_World world;
    QList<ZT_Addr> outs;
    for (int i = 0; i < pins; ++i)
        outs.append(ZT_Addr(3, 0, i + 1));
    if (block_there)
        add_logic_page(world, "{lp}", {make_block(923, k_block_guid, "Flur", outs)});
    ZT_GUI_Control r = tile_record(1500, 100, 100);
    set_param(r, 14, k_block_guid);
    // A marker address that no pin uses. Where it is still found after linking, the link left the
    // tile's own address alone.
    const ZT_Addr kept(9, 9, 9);
    for (int i = 0; i < 4; ++i)
        set_addr(r, i, kept);
    CZT_Gui_Control_App_Hausstatus_Dimmer tile(world.page(), r);
    tile.apply_properties();
    // With two pins the tile ends up with 3/0/1, 3/0/2, 9/9/9, 9/9/9: pins are taken by index, and
    // the addresses behind the last pin keep the record's value.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(tile.get_addr(unsigned(i)), i < copied ? ZT_Addr(3, 0, i + 1) : kept);
    QCOMPARE(tile.is_linked(), block_there);
    // When the block is gone, parameter 14 is emptied and the tile counts as unlinked, yet the
    // settings record below still carries the key it was given.
    QCOMPARE(tile.get_param(14).toUtf8(), block_there ? k_block_guid : QByteArray());
    QCOMPARE(tile.linked_block().m_str_guid, block_there ? k_block_guid : QByteArray());
    QCOMPARE(tile.m_settings.get_guid(), k_block_guid);
}

// The hold time is in seconds and a tick is 100 ms, so "0.5" is reached on the 5th tick and "1.0"
// on the 10th. Below that the release switches; from there on the popup opens and the release
// writes nothing.
void Tst_Dimmer::tap_and_hold_data()
{
    QTest::addColumn<QString>("hold");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("popup");
    QTest::addColumn<QList<int>>("writes");
    QTest::newRow("tap") << "0.5" << 0 << false << false << QList<int>{1};
    QTest::newRow("released after 3 ticks") << "0.5" << 3 << false << false << QList<int>{1};
    QTest::newRow("released after 4 ticks") << "0.5" << 4 << false << false << QList<int>{1};
    QTest::newRow("held 5 ticks") << "0.5" << 5 << false << true << QList<int>{};
    // A hold time of 0 is raised to 0.1 s, which is one tick. Without that minimum there would be
    // no room left for a plain tap.
    QTest::newRow("hold 0 is 0.1: first tick") << "0" << 1 << false << true << QList<int>{};
    QTest::newRow("hold 1.0, 9 ticks") << "1.0" << 9 << false << false << QList<int>{1};
    QTest::newRow("hold 1.0, 10 ticks") << "1.0" << 10 << false << true << QList<int>{};
    QTest::newRow("cancelled by a move") << "0.5" << 2 << true << false << QList<int>{};
    QTest::newRow("cancelled, then held on") << "0.5" << 8 << true << false << QList<int>{};
}

void Tst_Dimmer::tap_and_hold()
{
    QFETCH(QString, hold);
    QFETCH(int, ticks);
    QFETCH(bool, cancel);
    QFETCH(bool, popup);
    QFETCH(QList<int>, writes);
    Dimmer_Fixture f;
    QVERIFY(f.ok);
    // The fixture has already applied the record, so the changed hold time counts only after a
    // second apply_properties().
    f.tile->m_record.m_list_param[15].m_str_value = hold.toUtf8();
    f.tile->apply_properties();
    const QPoint in(150, 150);
    press(f.tile.get(), in);
    // Moving 30 pixels ends the press for good: neither the ticks that follow nor the release at
    // the new place may open the popup or switch.
    if (cancel)
        move(f.tile.get(), in + QPoint(0, 30));
    f.ticks100(ticks);
    // Looked at before the release, since the popup has to open during the hold and not when the
    // finger is lifted.
    QCOMPARE(bool(f.value_popup() && f.value_popup()->isVisible()), popup);
    release(f.tile.get(), cancel ? in + QPoint(0, 30) : in);
    QCOMPARE(f.online.writes_to(k_switch), writes);
    // A press outside the inner square never switches.
    press(f.tile.get(), QPoint(3, 150));
    release(f.tile.get(), QPoint(3, 150));
    // writes_to() returns what was written since its previous call, so the switching checked above
    // is not seen again here.
    QCOMPARE(f.online.writes_to(k_switch), QList<int>{});
}

// While an update runs, a value on "Wert" is ignored if a feedback address exists, and the level
// stays 0. Without feedback that value is the only source for the level, so it is taken even then.
void Tst_Dimmer::feedback_and_update_data()
{
    QTest::addColumn<bool>("updating");
    QTest::addColumn<bool>("feedback_bound");
    QTest::addColumn<double>("level");
    QTest::newRow("normal") << false << true << 60.0;
    QTest::newRow("update, feedback bound") << true << true << 0.0;
    QTest::newRow("update, no feedback") << true << false << 60.0;
}

void Tst_Dimmer::feedback_and_update()
{
    QFETCH(bool, updating);
    QFETCH(bool, feedback_bound);
    QFETCH(double, level);
    Dimmer_Fixture f;
    QVERIFY(f.ok);
    // The block and the link are removed along with the address, so that the feedback address
    // can't be supplied by the block again.
    if (!feedback_bound) {
        f.tile->m_record.m_list_addr[3].m_addr = ZT_Addr();
        f.world.m_store->m_logic_pages.clear();
        f.tile->m_str_link.clear();
    }
    f.world.m_host.m_update_running = updating;
    QVERIFY(f.online.bus_value(1, 0, 2, 60, 14));
    QCOMPARE(f.tile->m_level, level);
    // "Wert RM" is stored into "Wert" without a telegram.
    f.world.m_host.m_update_running = false;
    if (feedback_bound) {
        // The bus value arrives on the feedback address 1/0/4, but the check reads k_value: the
        // tile has to copy 33 there itself. The same goes for switching, from 1/0/3 to k_switch.
        QVERIFY(f.online.bus_value(1, 0, 4, 33, 14));
        QCOMPARE(f.tile->m_level, 33.0);
        QCOMPARE(CZT_Gui_Control::read_value(k_value), 33.0);
        QVERIFY(f.online.bus_value(1, 0, 3, 1, 14));
        QCOMPARE(f.tile->m_switch, 1.0);
        QCOMPARE(CZT_Gui_Control::read_value(k_switch), 1.0);
        // Covers both copies: storing the feedback must not put anything on the bus, or each
        // status report would trigger a new command.
        QCOMPARE(f.online.writes_total(), 0);
    }
}

// Each row sets one of the four addresses and leaves the others alone; -1 sets none. One value
// above 0 is enough for "on", whichever address it is on, even if only a feedback address has it.
void Tst_Dimmer::is_on_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("on");
    QTest::newRow("nothing") << -1 << 0.0 << false;
    QTest::newRow("Schalten 1") << 0 << 1.0 << true;
    QTest::newRow("Wert 5") << 1 << 5.0 << true;
    QTest::newRow("Schalten RM") << 2 << 1.0 << true;
    QTest::newRow("only Wert RM 12") << 3 << 12.0 << true;
}

void Tst_Dimmer::is_on()
{
    QFETCH(int, index);
    QFETCH(double, value);
    QFETCH(bool, on);
    // Offline on purpose: the value is placed straight into the address store, so no telegram
    // handling takes part in the answer.
    Dimmer_Fixture f(true, false);
    if (index >= 0)
        f.world.m_store->m_addr_tree.find_addr_db(f.tile->get_addr(unsigned(index)))->set_value(value);
    QCOMPARE(f.tile->is_on(), on);
}

// With a value address the level alone decides, so level 0 is "off" although switching says 1.
// Without one, the switching value decides. A level below 0 gets neither icon.
void Tst_Dimmer::icons_data()
{
    QTest::addColumn<bool>("value_bound");
    QTest::addColumn<double>("level");
    QTest::addColumn<double>("switched");
    QTest::addColumn<QString>("icon"); // "on", "off" or "none"
    QTest::newRow("level 40") << true << 40.0 << 0.0 << "on";
    QTest::newRow("level 0") << true << 0.0 << 1.0 << "off";
    QTest::newRow("level below 0") << true << -5.0 << 0.0 << "none";
    QTest::newRow("switching only, on") << false << 0.0 << 1.0 << "on";
    QTest::newRow("switching only, off") << false << 0.0 << 0.0 << "off";
}

void Tst_Dimmer::icons()
{
    QFETCH(bool, value_bound);
    QFETCH(double, level);
    QFETCH(double, switched);
    QFETCH(QString, icon);
    Dimmer_Fixture f(true, false);
    // Both the value and its feedback address have to go, together with the link, before the tile
    // counts as one that only switches.
    if (!value_bound) {
        f.world.m_store->m_logic_pages.clear();
        f.tile->m_str_link.clear();
        f.tile->m_record.m_list_addr[1].m_addr = ZT_Addr();
        f.tile->m_record.m_list_addr[3].m_addr = ZT_Addr();
    }
    QCOMPARE(f.tile->has_value_address(), value_bound);
    f.world.m_store->m_addr_tree.find_addr_db(f.tile->get_addr(0))->set_value(switched);
    // Plain red and blue pictures let a single pixel tell which icon was drawn.
    f.tile->m_icon_on = QPixmap(20, 20);
    f.tile->m_icon_on.fill(Qt::red);
    f.tile->m_icon_off = QPixmap(20, 20);
    f.tile->m_icon_off.fill(Qt::blue);
    // Set directly and last, so that the level painted is the row's and not one derived from the
    // address value set above.
    f.tile->m_level = level;
    // A point of the icon square away from the number in the middle.
    const QRectF in = f.tile->m_rect_inner;
    // The icon square is taken as the inner square less 20 % on each side. For an inner width of
    // 100 the probe is 20 + 4 = 24 pixels right of and below the inner corner: inside the icon,
    // but clear of the number.
    const double m = 0.2 * in.width();
    const QPoint probe = (in.adjusted(m, m, -m, -m).topLeft() + QPointF(4, 4)).toPoint();
    const QColor c = f.tile->grab().toImage().pixelColor(probe);
    // If no icon is drawn, the probe shows the tile's foreground colour, which is how "none" is
    // recognised.
    const QColor expected = icon == QLatin1String("on")    ? QColor(Qt::red)
                            : icon == QLatin1String("off") ? QColor(Qt::blue)
                                                           : f.tile->m_color_fg;
    // The names are compared as #rrggbb, so a difference in alpha or in the colour's internal
    // format doesn't count.
    QCOMPARE(c.name(), expected.name());
}

// A full turn is 100 %, so an angle gives angle / 360 * 100: 180 is 50, 270 is 75, 350 is about
// 97. Dragging over the top pins the value at the end it was heading for, 100 clockwise or 0
// counter-clockwise, until the finger comes back over the top. Presets are named from 1 but
// indexed from 0, so "preset 2" is action "preset1".
void Tst_Dimmer::value_popup_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<int>>("angles");
    QTest::addColumn<double>("value");
    using L = QList<int>;
    QTest::newRow("drag clockwise to 180") << "drag" << "" << L{10, 90, 180} << 50.0;
    QTest::newRow("drag over the top pins 100") << "drag" << "" << L{300, 350, 5, 40} << 100.0;
    QTest::newRow("drag over the top and back") << "drag" << "" << L{300, 350, 5, 40, 5, 350} << 97.0;
    QTest::newRow("drag counter-clockwise over the top pins 0") << "drag" << "" << L{60, 5, 350, 300} << 0.0;
    QTest::newRow("drag over the top and back, ccw") << "drag" << "" << L{60, 5, 350, 300, 350, 5} << 1.0;
    QTest::newRow("drag starting left of the top") << "drag" << "" << L{350, 345} << 95.0;
    QTest::newRow("ring at 3 o'clock") << "ring90" << "" << L{} << 25.0;
    QTest::newRow("ring at 9 o'clock") << "ring270" << "" << L{} << 75.0;
    QTest::newRow("preset 2") << "preset1" << "" << L{} << 50.0;
    QTest::newRow("preset 4") << "preset3" << "" << L{} << 10.0;
    QTest::newRow("on") << "on" << "" << L{} << 100.0;
    QTest::newRow("off") << "off" << "" << L{} << 0.0;
    QTest::newRow("keypad 42") << "keypad" << "42" << L{} << 42.0;
    QTest::newRow("keypad 150") << "keypad" << "150" << L{} << 100.0;
    // The sign key is typed after the digit; the negative entry is then limited to 0, just as 150
    // is limited to 100.
    QTest::newRow("keypad -5") << "keypad" << "5-" << L{} << 0.0;
    // An unsigned whole number only: "33.6" is none and gives 0.
    QTest::newRow("keypad 33.6") << "keypad" << "33.6" << L{} << 0.0;
    QTest::newRow("keypad 7") << "keypad" << "7" << L{} << 7.0;
}

void Tst_Dimmer::value_popup()
{
    QFETCH(QString, action);
    QFETCH(QString, entry);
    QFETCH(QList<int>, angles);
    QFETCH(double, value);
    Dimmer_Fixture f;
    QVERIFY(f.ok);
    // Set before the popup opens, because the popup takes its starting value from the tile's level
    // at that moment.
    f.tile->m_level = 60;
    f.tile->show_value_popup();
    auto *p = f.value_popup();
    QVERIFY(p && p->isVisible());
    QCOMPARE(p->m_value, 60.0);
    QPoint at;
    // The first angle is the press, the rest are moves, and the release happens at the last one.
    // The steps in between matter: crossing the top is recognised from one position to the next.
    if (action == QLatin1String("drag")) {
        press(p, ring_point(p, angles.first()));
        for (int a : angles.mid(1))
            move(p, ring_point(p, a));
        at = ring_point(p, angles.last());
        // The release on the band sets the value again unless pinned.
        release(p, at);
        // Ring points are rounded to whole pixels, so the angle is slightly off and a drag is
        // checked to within 1. The value really reached then replaces the expected one, which
        // keeps the exact checks below valid.
        QVERIFY2(std::abs(p->m_value - value) < 1.0, qPrintable(QString::number(p->m_value)));
        value = p->m_value;
    } else if (action.startsWith(QLatin1String("ring")))
        at = ring_point(p, action.mid(4).toDouble());
    else if (action.startsWith(QLatin1String("preset")))
        at = p->m_rect_preset[action.mid(6).toInt()].center();
    else if (action == QLatin1String("on"))
        at = p->m_rect_on.center();
    else if (action == QLatin1String("off"))
        at = p->m_rect_off.center();
    else
        at = centre_of(p->m_rect_centre);
    // The drag has already been released; another tap would set the value a second time.
    if (action != QLatin1String("drag"))
        tap(p, at);
    if (action == QLatin1String("keypad")) {
        QVERIFY(p->m_keyboard && p->m_keyboard->isVisible());
        // The keypad opens with the current value, here the 60 taken from the tile.
        QCOMPARE(p->m_keyboard->m_str_input, QStringLiteral("60"));
        QCOMPARE(p->m_keyboard->m_str_suffix, QStringLiteral(" %"));
        // The keys as typed ("-" the sign key), then OK.
        type_on_keypad(p->m_keyboard, entry);
        QVERIFY(!p->m_keyboard->isVisible());
    }
    QCOMPARE(p->m_value, value);
    QCOMPARE(f.online.writes_to(k_value), QList<int>{});
    // A change is only noted at first. The 100 tick leaves it waiting, the 300 tick sends it, and
    // the next 300 tick finds nothing more to send.
    p->on_tick(100);
    QCOMPARE(f.online.writes_to(k_value), QList<int>{});
    p->on_tick(300);
    // What goes out is the whole part: a drag that ends at 97.3 sends 97, and the address store
    // then holds 97 too.
    QCOMPARE(f.online.writes_to(k_value), QList<int>{int(value)});
    QCOMPARE(CZT_Gui_Control::read_value(k_value), double(int(value)));
    p->on_tick(300);
    QCOMPARE(f.online.writes_to(k_value), QList<int>{});
}

// Four taps fall between two ticks, and only the last one, preset index 2 with its default of 25,
// may reach the bus. The log is read once at the end, so the tap on the hidden popup is covered by
// the same check.
void Tst_Dimmer::value_popup_one_write_per_tick()
{
    Dimmer_Fixture f;
    QVERIFY(f.ok);
    f.tile->show_value_popup();
    auto *p = f.value_popup();
    tap(p, p->m_rect_on.center());
    tap(p, p->m_rect_preset[0].center());
    tap(p, p->m_rect_off.center());
    tap(p, p->m_rect_preset[2].center());
    p->on_tick(300);
    p->hide();
    tap(p, p->m_rect_on.center()); // hidden: nothing
    p->on_tick(300);
    QCOMPARE(f.online.writes_to(k_value), QList<int>{25});
}

void Tst_Dimmer::value_popup_buttons_outlined()
{
    Dimmer_Fixture f;
    QVERIFY(f.ok);
    f.tile->show_value_popup();
    auto *p = f.value_popup();
    QVERIFY(p && p->isVisible());
    const QImage img = p->grab().toImage();
    const int face = f.tile->m_color_fg.lightness();
    // The on and off buttons have the presets' outline in "Schrift".
    for (const QRect &r : {p->m_rect_preset[0], p->m_rect_on, p->m_rect_off}) {
        // The pixel is on the left edge at half height, away from the corners and the label. It
        // has to be more than 40 steps darker than the face: with a face lightness of 200, below
        // 160.
        const QColor edge = img.pixelColor(r.left(), r.center().y());
        QVERIFY2(edge.lightness() < face - 40, qPrintable(edge.name()));
    }
}

void Tst_Dimmer::preset_hold()
{
    Dimmer_Fixture f;
    QVERIFY(f.ok);
    f.tile->m_level = 42;
    f.tile->show_value_popup();
    auto *p = f.value_popup();
    // Opening the popup is what asks for the block's settings; the key of the block is the first
    // thing requested.
    QCOMPARE(sent_texts(f.online, 600).first(), k_block_guid);
    // Before the block's settings came: held 10 ticks, nothing is written.
    press(p, p->m_rect_preset[1].center());
    for (int i = 0; i < 10; ++i)
        p->on_tick(300);
    // One notice for the whole hold, not one per tick, and the preset keeps its default of 50.
    QCOMPARE(f.notices.texts.size(), 1);
    QCOMPARE(f.tile->m_settings.m_dim_preset[1], 50);
    release(p, p->m_rect_preset[1].center());
    QVERIFY(sent_texts(f.online, 602).isEmpty());
    // After the 601: released after 9 ticks the value becomes the preset.
    QVERIFY(controller_sends(f.online, 601, k_block_guid + ";" + dimmer_text({})));
    QVERIFY(f.tile->m_settings.is_received());
    QCOMPARE(f.tile->m_settings.m_dim_preset[1], 70);
    // The value is moved away from the preset first, so that the 70 below can only come from the
    // release.
    p->m_value = 42;
    press(p, p->m_rect_preset[1].center());
    // One tick short of the ten that make a hold, so the release still counts as a tap on the
    // preset.
    for (int i = 0; i < 9; ++i)
        p->on_tick(300);
    release(p, p->m_rect_preset[1].center());
    QCOMPARE(p->m_value, 70.0);
    f.online.m_fake.clear_received();
    // Held 10 ticks: the current value is stored as position 69 and sent.
    p->m_value = 42;
    press(p, p->m_rect_preset[1].center());
    for (int i = 0; i < 10; ++i)
        p->on_tick(300);
    // The highlight shows which preset has just been stored and lasts until the button is
    // released.
    QCOMPARE(p->m_preset_highlight, 1);
    const QList<QByteArray> w = sent_texts(f.online, 602);
    QCOMPARE(w.size(), 1);
    QVERIFY(w.first().startsWith(k_block_guid + ";"));
    const QByteArray text = w.first().mid(k_block_guid.size() + 1);
    QCOMPARE(field(text, 69), QByteArray("42"));
    // The whole text is compared, not just position 69: a 602 carries the complete record, so a
    // field lost or changed on the way would overwrite the block's other settings.
    QCOMPARE(text, dimmer_text({{69, 42}}));
    release(p, p->m_rect_preset[1].center());
    QCOMPARE(p->m_preset_highlight, -1);
}

void Tst_Dimmer::grid_exchange()
{
    Dimmer_Fixture f;
    QVERIFY(f.ok);
    // Mode 1: a tap opens the grid, which asks for the settings.
    f.tile->m_mode = 1;
    tap(f.tile.get(), QPoint(150, 150));
    auto *g = f.grid();
    QVERIFY(g && g->isVisible());
    QVERIFY(g->clock_row_visible());
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_block_guid});
    QVERIFY(g->loading());
    // Before the 601 edits are refused and OK writes nothing.
    f.tile->m_level = 40;
    tap(g, g->get_cell_rect(1, 1, 0).center().toPoint());
    QCOMPARE(g->get_cell_text(1, 1, 0), QStringLiteral("0%"));
    QCOMPARE(g->shown().m_mode[1][1], 1); // empty text: absent states 1
    QCOMPARE(g->shown().m_state_value[1][1], 0);
    press(g, g->ok_rect().center().toPoint());
    release(g, g->ok_rect().center().toPoint());
    QVERIFY(!g->isVisible());
    // The refused tap and the refused OK together lead to a single notice.
    QCOMPARE(f.notices.texts, QStringList{CZT_Gui_Control_Popup_Hausstatus_Brush::not_loaded_text()});
    QVERIFY(sent_texts(f.online, 602).isEmpty());
    // The popup is hidden on closing and not destroyed, which is why g stays valid for the rest of
    // the test.
    f.tile->show_house_state_popup();
    QVERIFY(g->isVisible());
    // The 601 arrives: the grid shows the record.
    const QByteArray received = dimmer_text({{5, 0}, {77, 3}, {88, 0}});
    QVERIFY(controller_sends(f.online, 601, k_block_guid + ";" + received));
    QVERIFY(!g->loading());
    QCOMPARE(g->shown().m_state_value[1][1], 3);
    QCOMPARE(g->get_cell_text(1, 1, 0), QStringLiteral("--------"));
    // Brush on at level 40, a tap on (absent short, day), OK: 602.
    tap(g, g->get_cell_rect(1, 1, 0).center().toPoint());
    QCOMPARE(g->get_cell_text(1, 1, 0), QStringLiteral("40%"));
    QCOMPARE(f.tile->m_settings.m_mode[1][1], 1); // the tile's record itself
    f.online.m_fake.clear_received();
    tap(g, g->ok_rect().center().toPoint());
    QVERIFY(!g->isVisible());
    QList<QByteArray> w = sent_texts(f.online, 602);
    QCOMPARE(w.size(), 1);
    const QByteArray text = w.first().mid(k_block_guid.size() + 1);
    QCOMPARE(field(text, 5), QByteArray("1"));
    QCOMPARE(field(text, 77), QByteArray("40"));
    // Apart from the edited cell, every field has to go back as it was received.
    QCOMPARE(text, dimmer_text({{5, 1}, {77, 40}}));
    // An edit closed with the cross stays in the record and sends nothing.
    f.online.m_fake.clear_received();
    f.tile->show_house_state_popup();
    QVERIFY(sent_texts(f.online, 600).isEmpty()); // received: not asked again
    // The brush paints with the tile's current level, so a new level gives the next cell 90 and
    // leaves the 40 painted before as it is.
    f.tile->m_level = 90;
    tap(g, g->get_cell_rect(0, 2, 0).center().toPoint());
    QCOMPARE(g->shown().m_mode[0][2], 1);
    press(g, g->close_rect().center());
    release(g, g->close_rect().center());
    QVERIFY(!g->isVisible());
    QVERIFY(sent_texts(f.online, 602).isEmpty());
    QCOMPARE(f.tile->m_settings.m_mode[0][2], 1);
    f.tile->show_house_state_popup();
    QCOMPARE(g->shown().m_mode[0][2], 1);
    QCOMPARE(g->shown().m_state_value[1][1], 40);
    // A later 602 (a preset stored) carries the edit kept by the cross.
    f.tile->m_settings.m_dim_preset[0] = 11;
    QVERIFY(f.tile->write_settings());
    w = sent_texts(f.online, 602);
    QCOMPARE(w.size(), 1);
    QCOMPARE(w.first().mid(k_block_guid.size() + 1), dimmer_text({{5, 1}, {77, 40}, {2, 1}, {74, 90}, {68, 11}}));
    // Hidden first, so that the call after the 1100 is a real opening; that is the point at which
    // settings are requested.
    g->hide();
    // After 1100 the next show asks again.
    f.online.m_fake.clear_received();
    // The message drops the received flag without asking for anything itself.
    local_message(f.tile.get(), 1100);
    QVERIFY(!f.tile->m_settings.is_received());
    f.tile->show_house_state_popup();
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_block_guid});
}

void Tst_Dimmer::grid_clock_row()
{
    Dimmer_Fixture f;
    QVERIFY(f.ok);
    // The grid refuses edits until a 601 has come, so the settings are delivered before it is
    // opened.
    QVERIFY(controller_sends(f.online, 601, k_block_guid + ";" + dimmer_text({})));
    f.tile->m_level = 25;
    f.tile->show_house_state_popup();
    auto *g = f.grid();
    const QPoint cell = g->get_cell_rect(3, 2, 0).center().toPoint();
    tap(g, cell);
    // In row 3 the column is the timer's index. A tap activates the timer and gives it the brush
    // value, while the time stays as stored, here 0:00. The last index picks the line in the cell:
    // 0 is the time, 1 the value.
    QCOMPARE(g->shown().m_timer[2].m_active, 1);
    QCOMPARE(g->shown().m_timer_dim_value[2], 25);
    QCOMPARE(g->get_cell_text(3, 2, 0), QStringLiteral("0:00"));
    QCOMPARE(g->get_cell_text(3, 2, 1), QStringLiteral("25%"));
    // A hold opens the clock keypad for timer 2.
    press(g, cell);
    for (int i = 0; i < 10; ++i)
        g->on_tick(100);
    QVERIFY(g->m_keyboard_clock && g->m_keyboard_clock->isVisible());
    // The keypad carries the timer's index as text, and the OK slot reads it back from there to
    // find the timer to change.
    QCOMPARE(g->m_keyboard_clock->m_str_tag, QStringLiteral("2"));
    release(g, cell);
    g->m_keyboard_clock->m_sel_hour = 7;
    g->m_keyboard_clock->m_sel_minute = 5;
    g->m_keyboard_clock->m_sel_days[1] = true;
    g->slot_keyboard_ok_clock();
    QCOMPARE(g->shown().m_timer[2].m_hour, 7);
    QCOMPARE(g->shown().m_timer[2].m_weekday[1], (unsigned char)1);
    QCOMPARE(g->get_cell_text(3, 2, 0), QStringLiteral("7:05"));
    // A key text that names no timer is not taken.
    for (const char *tag : {"4", "-1", "x", ""}) {
        g->m_keyboard_clock->m_str_tag = QString::fromLatin1(tag);
        g->m_keyboard_clock->m_sel_hour = 9;
        g->slot_keyboard_ok_clock();
        for (int t = 0; t < 4; ++t)
            QVERIFY(g->shown().m_timer[t].m_hour != 9);
    }
    // Brush off clears a clock cell.
    tap(g, g->m_rect_brush_box.center().toPoint());
    QVERIFY(!g->m_brush_on);
    tap(g, cell);
    QCOMPARE(g->get_cell_text(3, 2, 0), QStringLiteral("--------"));
    QCOMPARE(g->get_cell_text(3, 2, 1), QString());
    // "Nur bei Wechsel" toggles position 88 of the tile's record.
    tap(g, g->m_rect_change_box.center().toPoint());
    QCOMPARE(g->shown().m_only_on_change, 1);
    QCOMPARE(f.tile->m_settings.m_only_on_change, 1);
}

void Tst_Dimmer::grid_switching_without_value_address()
{
    Dimmer_Fixture f;
    QVERIFY(f.ok);
    // All sources of a value address are removed before the popup is opened, as the grid has to
    // come up knowing that the tile only switches.
    f.world.m_store->m_logic_pages.clear();
    f.tile->m_str_link.clear();
    f.tile->m_record.m_list_addr[1].m_addr = ZT_Addr();
    f.tile->m_record.m_list_addr[3].m_addr = ZT_Addr();
    f.tile->show_house_state_popup();
    auto *g = f.grid();
    QVERIFY(!g->m_has_value_address);
    tap(g, g->m_rect_plus.center().toPoint());
    tap(g, g->m_rect_minus.center().toPoint());
    tap(g, g->m_rect_ring.center().toPoint());
    // Plus sends 1 and minus sends 0; the ring, tapped while the state is off, sends 1.
    QCOMPARE(f.online.writes_to(k_switch), (QList<int>{1, 0, 1}));
    QCOMPARE(g->get_cell_text(0, 0, 0), QStringLiteral("--------"));
    // No settings were received, so the defaults are shown: [1][0] is active with value 0. Without
    // a value address it reads "Aus", where the same cell state would otherwise read "0%".
    QCOMPARE(g->get_cell_text(1, 0, 0), QStringLiteral("Aus"));
}

// 75 is the default of the first preset and means that the reply was not taken. The key has to
// match in full up to the ';', and a reply with no fields behind the key doesn't count as
// received. Separators in front of the key are skipped.
void Tst_Dimmer::reply_keys_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("received");
    QTest::addColumn<int>("preset0");
    QTest::newRow("own key") << k_block_guid + ";" + dimmer_text({{68, 12}}) << true << 12;
    QTest::newRow("another block") << QByteArray("{other};") + dimmer_text({{68, 12}}) << false << 75;
    QTest::newRow("key as a prefix") << k_block_guid + "x;" + dimmer_text({{68, 12}}) << false << 75;
    QTest::newRow("key and one ';'") << k_block_guid + ";" << false << 75;
    QTest::newRow("key and two ';'") << k_block_guid + ";;" << false << 75;
    QTest::newRow("leading ';'") << ";" + k_block_guid + ";" + dimmer_text({{68, 13}}) << true << 13;
}

void Tst_Dimmer::reply_keys()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, received);
    QFETCH(int, preset0);
    Dimmer_Fixture f;
    QVERIFY(f.ok);
    f.tile->show_value_popup();
    // This only confirms that the message was delivered; it holds for the refused rows too.
    // Whether the tile took it is checked next.
    QVERIFY(controller_sends(f.online, 601, payload));
    QCOMPARE(f.tile->m_settings.is_received(), received);
    QCOMPARE(f.tile->m_settings.m_dim_preset[0], preset0);
}

void Tst_Dimmer::unlinked_requests_nothing()
{
    Dimmer_Fixture f(false);
    QVERIFY(f.ok);
    QVERIFY(!f.tile->is_linked());
    f.tile->m_mode = 1;
    tap(f.tile.get(), QPoint(150, 150));
    // Without a block there are no house-state settings to edit, so the popup isn't even created.
    QVERIFY(!f.grid());
    f.tile->show_value_popup();
    QVERIFY(!f.tile->request_settings());
    const QList<QByteArray> asked = sent_texts(f.online, 600);
    // The value popup still asks for four records of the tile itself, with keys made from its GUID
    // and an index, such as "{dimmer-tile}_0". None of them may be the key of a block.
    QCOMPARE(asked.size(), 4); // the tile's own "_0" to "_3" only
    for (const QByteArray &k : asked)
        QVERIFY(k.startsWith("{dimmer-tile}_"));
    QVERIFY(!f.tile->write_settings());
    // A tile without a GUID of its own asks with the suffixes alone.
    f.value_popup()->hide();
    f.online.m_fake.clear_received();
    f.tile->m_record.m_str_guid.clear();
    f.tile->show_value_popup();
    QCOMPARE(sent_texts(f.online, 600), (QList<QByteArray>{"_0", "_1", "_2", "_3"}));
}

// A page change hides the popup without a release: the hold stops there.
void Tst_Dimmer::hidden_mid_hold_sends_nothing()
{
    Dimmer_Fixture f;
    QVERIFY(f.ok);
    f.tile->show_value_popup();
    auto *p = f.value_popup();
    QVERIFY(controller_sends(f.online, 601, k_block_guid + ";" + dimmer_text({})));
    f.online.m_fake.clear_received();
    press(p, p->m_rect_preset[1].center());
    // Half of the ten ticks a hold needs. Were the count to go on after hiding, the 30 ticks below
    // would complete it and store the preset.
    for (int i = 0; i < 5; ++i)
        p->on_tick(300);
    p->hide();
    // These ticks go to the tile, as in normal running, and not straight to the popup.
    for (int i = 0; i < 30; ++i)
        f.tile->tick(300);
    QVERIFY(sent_texts(f.online, 602).isEmpty());
    QCOMPARE(f.tile->m_settings.m_dim_preset[1], 70);
    QCOMPARE(p->m_preset_highlight, -1);
}

// The received flag belongs to the key asked for: after a relink the tile
// asks for the new block and writes nothing to it before its own 601.
void Tst_Dimmer::relink_asks_for_the_new_key()
{
    const QByteArray other = "{dimmer-block-2}";
    Dimmer_Fixture f;
    QVERIFY(f.ok);
    // The second block uses the same four addresses, so the key is the only thing that changes
    // with the relink.
    f.world.m_store->m_logic_pages.first().m_list_control.append(
        make_block(923, other, "Zweiter", {k_switch, k_value, k_switch_fb, k_value_fb}));
    f.tile->show_value_popup();
    auto *p = f.value_popup();
    // 33 is not a default, so it would be noticed if it were still there after the relink.
    QVERIFY(controller_sends(f.online, 601, k_block_guid + ";" + dimmer_text({{69, 33}})));
    QVERIFY(f.tile->m_settings.is_received());
    p->hide();
    f.online.m_fake.clear_received();
    // set_link() only names the block; link_logic() then finds it and gives the settings record
    // the new key.
    f.tile->set_link(QString::fromUtf8(other));
    f.tile->link_logic();
    // The link only changes the key; the next popup asks, once.
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{});
    QVERIFY(!f.tile->m_settings.is_received());
    // Defaults, not what the old block sent.
    QCOMPARE(f.tile->m_settings.m_dim_preset[1], CTRL_Settings_Hausstatus_Dimmer().m_dim_preset[1]);
    f.tile->show_value_popup();
    QCOMPARE(sent_texts(f.online, 600).count(other), 1);
    f.online.m_fake.clear_received();
    // Does a complete hold on preset 2 and returns the 602 texts logged so far. It releases at the
    // end, so that the next call starts a new hold, and it doesn't clear the log: the caller has
    // to do that.
    auto hold = [&f, p]() {
        press(p, p->m_rect_preset[1].center());
        for (int i = 0; i < 10; ++i)
            p->on_tick(300);
        release(p, p->m_rect_preset[1].center());
        return sent_texts(f.online, 602);
    };
    QVERIFY(hold().isEmpty());
    // The old block's answer does not count for the new key.
    QVERIFY(controller_sends(f.online, 601, k_block_guid + ";" + dimmer_text({{69, 33}})));
    QVERIFY(!f.tile->m_settings.is_received());
    QVERIFY(hold().isEmpty());
    QVERIFY(controller_sends(f.online, 601, other + ";" + dimmer_text({})));
    QVERIFY(f.tile->m_settings.is_received());
    f.online.m_fake.clear_received();
    const QList<QByteArray> w = hold();
    QCOMPARE(w.size(), 1);
    QVERIFY(w.first().startsWith(other + ";"));
}

// A reply of 600,000 fields with numbers beyond any range: read only as far
// as a record can reach, the presets shown within 0..100.
void Tst_Dimmer::huge_reply_is_bounded()
{
    Dimmer_Fixture f;
    QVERIFY(f.ok);
    f.tile->show_value_popup();
    auto *p = f.value_popup();
    QByteArray text;
    // Each field is 13 bytes long, so the text comes to 7.8 million bytes, reserved at once to
    // avoid repeated growing.
    text.reserve(600000 * 13);
    for (int i = 0; i < 600000; ++i)
        text += "-99999999999#";
    QVERIFY(controller_sends(f.online, 601, k_block_guid + ";" + text));
    QVERIFY(f.tile->m_settings.is_received());
    // The preset holds a number far below the range; tapping it must give the lower limit 0.
    tap(p, p->m_rect_preset[0].center());
    QCOMPARE(p->m_value, 0.0);
    // No pixel is checked: painting just has to get through with such numbers in the record.
    QPixmap pm(p->size());
    p->render(&pm);
    // The tile's own share, on another such text: the fields beyond any
    // record are not read. It passes over as many bytes of the text as for
    // a reply of only as many fields as a settings text is read up to
    // (reading all 600,000 fields passed over the whole text).
    QByteArray payload = k_block_guid + ";1#" + text;
    // The leading "1" is one field and 16383 more follow, so this text has exactly 16384 fields,
    // about 213,000 bytes instead of 7.8 million.
    QByteArray capped = k_block_guid + ";1#" + text.left(13 * 16383);
    // Returns how far the split counter advances during one on_message(). The message is built
    // here and handed straight to the tile, so that work done on the way from the controller isn't
    // counted.
    auto scanned = [&f](QByteArray &bytes) {
        CZT_Network_Msg m{};
        m.id = 601;
        m.size = uint32_t(bytes.size());
        const quint64 before = ctrl_split_bytes();
        f.tile->on_message(&m, reinterpret_cast<unsigned char *>(bytes.data()));
        return ctrl_split_bytes() - before;
    };
    const quint64 most = scanned(capped);
    // Makes sure the counter really covered the whole shortened text. Without this, two counts of
    // 0 would also pass the comparison below.
    QVERIFY(most >= quint64(capped.size() - k_block_guid.size() - 1));
    QCOMPARE(scanned(payload), most);
    QVERIFY(f.tile->m_settings.is_received());
}

TARNO_TEST_MAIN(Tst_Dimmer)
#include "tst_dimmer.moc"
