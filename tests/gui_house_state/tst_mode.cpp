// The house-state mode tile against the fake controller: icons from the
// house-state byte, the presence popup, the calculation popups with their
// settings exchange (600 "GUID_hs", 601, 602, 1100) and the type step.
#include <QtTest>

#include "gui_house_state/house_state_test_support.h"

#include "gui/house_state/zt_gui_control_app_hausstatus_hausstatus.h"
#include "gui/house_state/zt_gui_control_popup_hausstatus_brush.h"
#include "gui/tiles/zt_tiles_resources.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace house_state_test;

namespace {

// Key of the block in the tile's parameter 10. The settings exchange uses it with "_hs" appended,
// so the bare GUID must not match a settings reply.
const QByteArray k_mode_guid = "{mode-block-1}";
// The first three are the block's inputs and become the tile's links 0 to 2. The byte is the
// block's first output and so becomes link 3.
const ZT_Addr k_presence(2, 0, 1);
const ZT_Addr k_lux(2, 0, 2);
const ZT_Addr k_type(2, 0, 3);
const ZT_Addr k_byte(2, 0, 4);

// Builds a block with three inputs and eight outputs. The tile numbers its links through the
// inputs and then the outputs, so output i is link 3 + i: the byte at 3, and the last output,
// 2/1/7, at 10. The text typ goes into parameter 0, which the tile takes as m_calc_param.
ZT_LOGIC_Control mode_block(const QByteArray &typ)
{
    ZT_LOGIC_Control b;
    b.m_typ = 914;
    b.m_str_guid = k_mode_guid;
    b.m_str_name = "Haus";
    for (const ZT_Addr &a : {k_presence, k_lux, k_type}) {
        ZT_LOGIC_Control::_io io;
        io.io.set_address(a);
        b.m_list_io_input.append(io);
    }
    for (int i = 0; i < 8; ++i) {
        ZT_LOGIC_Control::_io io;
        io.io.set_address(i == 0 ? k_byte : ZT_Addr(2, 1, i));
        b.m_list_io_output.append(io);
    }
    ZT_LOGIC_Control::_param p;
    p.m_str_value = typ;
    b.m_list_param.append(p);
    return b;
}

// A settings text of the record with the sun offsets and timer hours set.
QByteArray mode_text(double morning, int morning_hour)
{
    // Values not set here keep the record's defaults. The day offset of 20 serves as a witness: a
    // 602 sent after an edit of the morning offset must still carry it.
    CTRL_Settings_Hausstatus r;
    r.m_sun_offset_morning = morning;
    r.m_sun_offset_day = 20;
    r.m_brightness_day = 1200;
    r.m_sunrise_hour = 6;
    r.m_sunrise_minute = 5;
    r.m_sunset_hour = 17;
    r.m_sunset_minute = 42;
    r.m_timer[0].m_hour = morning_hour;
    r.m_timer[0].m_minute = 30;
    return r.serialize();
}

// A host whose image cache loads the resources, as the main window's does.
class Pixmap_Host : public Recording_Host {
public:
    QPixmap *cached_pixmap(const QString &name) override
    {
        // A miss inserts the loaded pixmap and returns a pointer into the map, so the map has to
        // outlive its users. An image that fails to load is kept as a null pixmap and not tried
        // again.
        auto it = m_cache.find(name);
        if (it == m_cache.end())
            it = m_cache.insert(name, QPixmap(name));
        return &it.value();
    }
    QMap<QString, QPixmap> m_cache;
};

// One mode tile with its world, connection and collected notices. The arguments choose whether the
// tile is linked, the block's type text, whether it goes online, the view in parameter 5, and a
// host that loads real images. Online tests check ok first, because a constructor cannot fail a
// test by itself.
struct Mode_Fixture {
    explicit Mode_Fixture(bool linked = true, const QByteArray &typ = "0", bool online_too = true, int view = 0,
                          Pixmap_Host *images = nullptr)
    {
        // The image host borrows the world's store and has to be in place before the tile is built
        // and painted. It belongs to the caller and must outlive the fixture.
        if (images) {
            images->m_store = world.m_store.get();
            set_gui_host(images);
        }
        world.add_addr(2, 0, 1, "Anwesenheit", 14);
        world.add_addr(2, 0, 2, "Helligkeit", 14);
        world.add_addr(2, 0, 3, "Typ", 14);
        world.add_addr(2, 0, 4, "Hausstatus Byte", 14);
        // The mode block stands second on the page, behind a block with another GUID, so a lookup
        // that merely took the first block would fail.
        add_logic_page(world, "{logic-1}", {make_block(10, "{other}", "Anderer", {}), mode_block(typ)});
        ZT_GUI_Control r = tile_record(1508, 400, 200);
        r.m_str_guid = "{mode-tile}";
        if (linked)
            set_param(r, 10, k_mode_guid);
        set_param(r, 5, QByteArray::number(view));
        tile.reset(new CZT_Gui_Control_App_Hausstatus_Hausstatus(world.page(), r));
        tile->apply_properties();
        tile->show();
        if (online_too) {
            ok = online.start();
            feed_messages(online, tile.get());
            online.m_watched = tile.get();
            // Whatever going online has sent is dropped, so the tests count only messages caused
            // by their own taps.
            online.m_fake.clear_received();
        }
    }
    ~Mode_Fixture()
    {
        // The tile goes while the host it was built with is still set; then the world's own host
        // is put back, as the image host belongs to the caller.
        tile.reset();
        set_gui_host(&world.m_host);
    }
    // Null until the popup of that calculation type has been opened once; afterwards the same
    // object is shown again, so a test may keep the pointer across hiding.
    CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc *calc(int t) { return tile->m_popup_calc[t].data(); }
    void settings_tap()
    {
        // In mode 1 a tap opens the calculation popup of the current type; otherwise the same tap
        // opens the presence popup.
        tile->m_mode = 1;
        tap(tile.get(), QPoint(100, 100));
    }
    // A keypad entry for a value button of the popup.
    bool enter(CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc *p, int row, int field, const QString &text)
    {
        tap(p, p->value_rect(row, field).center().toPoint());
        // No keypad means that the popup refused the entry, as it does before the settings have
        // arrived; callers test for this false.
        if (!p->m_keyboard || !p->m_keyboard->isVisible())
            return false;
        // The text is set and the OK signal emitted directly, so no key is pressed on the keypad.
        // time_keypad_entries() covers the keys themselves.
        p->m_keyboard->m_str_input = text;
        emit p->m_keyboard->signal_ok();
        p->m_keyboard->hide();
        return true;
    }

    // The order of the members matters: online holds a pointer to the world's host, so the world
    // is declared first and destroyed last.
    Tile_World world;
    Online online{&world.m_host};
    Notices notices;
    std::unique_ptr<CZT_Gui_Control_App_Hausstatus_Hausstatus> tile;
    bool ok = true;
};

// False if the grab is empty or the file cannot be written, so the caller's QVERIFY catches both.
bool save_shot42(QWidget *w, const QString &name)
{
    const QPixmap pm = w->grab();
    return !pm.isNull() && pm.save(tarno_test::shot_path(QStringLiteral("mode"), QStringLiteral("%1.png").arg(name)));
}

} // namespace

// The slots build their own tiles and worlds, so no settings, popups or bus values pass from one
// test to the next. Only link_menu_relinks_every_mode_tile() does without Mode_Fixture and uses an
// Editor_World.
class Tst_Mode : public QObject {
    Q_OBJECT
private slots:
    void link_takes_block_pins_and_type();
    void missing_block_keeps_the_link();
    void link_menu_relinks_every_mode_tile();
    void byte_to_icons_data();
    void byte_to_icons();
    void presence_buttons_write_link_0();
    void settings_exchange_with_exact_key();
    void close_keeps_edits_and_offline_ok_hides();
    void unlinked_tile_sends_and_takes_nothing();
    void type_step_data();
    void type_step();
    void time_keypad_entries_data();
    void time_keypad_entries();
    void shots();
};

void Tst_Mode::link_takes_block_pins_and_type()
{
    Mode_Fixture f(true, "2", false);
    QCOMPARE(f.tile->get_addr(0), k_presence);
    QCOMPARE(f.tile->get_addr(1), k_lux);
    QCOMPARE(f.tile->get_addr(2), k_type);
    QCOMPARE(f.tile->get_addr(3), k_byte);
    // Link 10 is the last one: three inputs, then output 7, which mode_block() put on 2/1/7.
    QCOMPARE(f.tile->get_addr(10), ZT_Addr(2, 1, 7));
    QCOMPARE(f.tile->m_calc_param, 2);
    QCOMPARE(f.tile->calc_type(), 2);
    QCOMPARE(f.tile->m_settings.get_guid(), k_mode_guid + "_hs");
}

void Tst_Mode::missing_block_keeps_the_link()
{
    Mode_Fixture f(false);
    QVERIFY(f.ok);
    // A second tile, linked to a GUID that no block has. Its own addresses on links 2 and 3 differ
    // from unset ones, so it shows if the failed lookup clears or replaces them.
    ZT_GUI_Control r = tile_record(1508, 400, 200);
    set_param(r, 10, "{gone}");
    set_addr(r, 3, k_byte);
    set_addr(r, 2, ZT_Addr(2, 9, 9));
    CZT_Gui_Control_App_Hausstatus_Hausstatus tile(f.world.page(), r);
    tile.apply_properties();
    tile.show();
    QCOMPARE(tile.get_param(10), QStringLiteral("{gone}"));
    // The record is checked besides get_param(), since the link must also survive in the data that
    // describes the tile.
    QCOMPARE(tile.m_record.m_list_param[10].m_str_value, QByteArray("{gone}"));
    QVERIFY(tile.is_linked());
    QCOMPARE(tile.m_settings.get_guid(), QByteArray("{gone}_hs"));
    QCOMPARE(tile.get_addr(3), k_byte);
    QCOMPARE(tile.get_addr(2), ZT_Addr(2, 9, 9));
    QCOMPARE(tile.m_calc_param, 0);
    // A tap opens the presence popup without the no-logic notice; in the
    // settings mode the sun popup asks for the kept key.
    f.notices.texts.clear();
    tap(&tile, QPoint(100, 100));
    QVERIFY(tile.m_popup_status && tile.m_popup_status->isVisible());
    QVERIFY(f.notices.texts.isEmpty());
    tap(tile.m_popup_status, tile.m_popup_status->m_rect_ok.center());
    QVERIFY(!tile.m_popup_status->isVisible());
    f.online.m_fake.clear_received();
    tile.m_mode = 1;
    tap(&tile, QPoint(100, 100));
    QVERIFY(tile.m_popup_calc[0] && tile.m_popup_calc[0]->isVisible());
    const QList<QByteArray> asked = sent_texts(f.online, 600);
    // Without this check the loop below would pass when no 600 was sent at all.
    QVERIFY(!asked.isEmpty());
    for (const QByteArray &a : asked)
        QCOMPARE(a, QByteArray("{gone}_hs"));
}

// Every "Logik" choice, also of the block already linked, takes the block
// again for every mode tile: edits of the block reach them all.
void Tst_Mode::link_menu_relinks_every_mode_tile()
{
    Editor_World e;
    Notices notices;
    add_logic_page(e.world, "{logic-1}", {mode_block("0")});
    ZT_GUI_Control r = tile_record(1508, 400, 200);
    set_param(r, 10, k_mode_guid);
    auto *a = new CZT_Gui_Control_App_Hausstatus_Hausstatus(e.world.page(), r);
    auto *b = new CZT_Gui_Control_App_Hausstatus_Hausstatus(e.world.page(), r);
    for (CZT_Gui_Control_App_Hausstatus_Hausstatus *t : {a, b}) {
        t->apply_properties();
        e.world.page()->m_list_controls.append(t);
    }
    // Only a is clicked below, yet b must change too. For that b stands in the page's control list
    // and the page in the host's list.
    e.host.m_pages = {e.world.page()};
    a->show();
    QCOMPARE(b->get_addr(0), k_presence);
    QCOMPARE(b->m_calc_param, 0);
    // The block is edited in place in the store, and neither tile is told of it.
    ZT_LOGIC_Control &block = e.world.m_store->m_logic_pages[0].m_list_control[0];
    block.m_list_io_input[0].io.set_address(ZT_Addr(2, 5, 5));
    block.m_list_param[0].m_str_value = "2";
    // The menu runner picks the GUID that is already linked, so parameter 10 stays the same and
    // only the block's pins and type can change.
    Menu_Runner runner(QString::fromUtf8(k_mode_guid));
    send_mouse(a, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
    QCOMPARE(runner.runs, 1);
    QCOMPARE(a->get_param(10).toUtf8(), k_mode_guid);
    QCOMPARE(b->get_addr(0), ZT_Addr(2, 5, 5));
    QCOMPARE(b->m_calc_param, 2);
    // The page belongs to the world, so the host's list gives up its pointer before both are torn
    // down.
    e.host.m_pages.clear();
}

// Presence is the byte divided by 4 and phase the remainder: 6 = 1 * 4 + 2 and 11 = 2 * 4 + 3.
// Presence ends at 2, so 13 = 3 * 4 + 1 gives 2 and 1, and a negative byte gives 0 and 0.
void Tst_Mode::byte_to_icons_data()
{
    QTest::addColumn<double>("byte");
    QTest::addColumn<int>("presence");
    QTest::addColumn<int>("phase");
    QTest::newRow("0") << 0.0 << 0 << 0;
    QTest::newRow("6") << 6.0 << 1 << 2;
    QTest::newRow("11") << 11.0 << 2 << 3;
    QTest::newRow("13") << 13.0 << 2 << 1;
    QTest::newRow("-1") << -1.0 << 0 << 0;
}

void Tst_Mode::byte_to_icons()
{
    QFETCH(double, byte);
    QFETCH(int, presence);
    QFETCH(int, phase);
    Mode_Fixture f(true, "0", false);
    // Link 3 is the house-state byte. The value is handed over directly, so the fixture can stay
    // offline.
    f.tile->on_port_value(nullptr, 3, byte);
    QCOMPARE(f.tile->m_presence, presence);
    QCOMPARE(f.tile->m_phase, phase);
    // Another link leaves the icons alone.
    f.tile->on_port_value(nullptr, 0, 2);
    QCOMPARE(f.tile->m_presence, presence);
}

void Tst_Mode::presence_buttons_write_link_0()
{
    Mode_Fixture f;
    QVERIFY(f.ok);
    tap(f.tile.get(), QPoint(100, 100));
    auto *popup = f.tile->m_popup_status.data();
    QVERIFY(popup && popup->isVisible());
    // Outside the settings mode the tap must not create a calculation popup as well.
    QVERIFY(f.calc(0) == nullptr);
    // The second 1 follows a 2, so a button has to write again although its value went out before.
    for (int r : {0, 1, 2, 1})
        tap(popup, popup->m_rect_button[r].center());
    QCOMPARE(f.online.writes_to(k_presence), (QList<int>{0, 1, 2, 1}));
    tap(popup, popup->m_rect_ok.center());
    QVERIFY(!popup->isVisible());
}

void Tst_Mode::settings_exchange_with_exact_key()
{
    Mode_Fixture f;
    QVERIFY(f.ok);
    f.settings_tap();
    auto *p = f.calc(0);
    QVERIFY(p && p->isVisible());
    // Opening the popup asks exactly once, and with the suffixed key.
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_mode_guid + "_hs"});
    // Before the 601: the value button is refused with the notice; OK
    // writes nothing, says why and hides.
    QVERIFY(!f.enter(p, 0, 0, QStringLiteral("-15")));
    tap(p, p->m_rect_ok.center().toPoint());
    QVERIFY(!p->isVisible());
    // One notice comes from the refused value button and one from OK.
    QCOMPARE(f.notices.texts.size(), 2);
    QCOMPARE(f.notices.texts.last(), CZT_Gui_Control_Popup_Hausstatus_Brush::not_loaded_text());
    QVERIFY(sent_texts(f.online, 602).isEmpty());
    f.settings_tap();
    QVERIFY(p->isVisible());
    // Replies for the bare GUID or another block are not this tile's.
    QVERIFY(controller_sends(f.online, 601, k_mode_guid + ";" + mode_text(30, 6)));
    QVERIFY(controller_sends(f.online, 601, "{other}_hs;" + mode_text(31, 6)));
    QVERIFY(!f.tile->m_settings.is_received());
    QVERIFY(controller_sends(f.online, 601, k_mode_guid + "_hs;" + mode_text(-10, 6)));
    QVERIFY(f.tile->m_settings.is_received());
    // The popup was already open when the reply came, so it has to take over the new values
    // without being opened again.
    QCOMPARE(p->shown().m_sun_offset_morning, -10.0);
    // The Morgen offset, unclamped: into the tile's record and written at
    // once; OK writes it again, one 602 with it in field 68.
    f.online.m_fake.clear_received();
    QVERIFY(f.enter(p, 0, 0, QStringLiteral("-15")));
    QCOMPARE(p->shown().m_sun_offset_morning, -15.0);
    QCOMPARE(f.tile->m_settings.m_sun_offset_morning, -15.0);
    QList<QByteArray> w = sent_texts(f.online, 602);
    QCOMPARE(w.size(), 1);
    // The key ends at the first semicolon and the fields are counted from behind it; otherwise the
    // key would be part of field 0.
    QCOMPARE(field(w.first().mid(w.first().indexOf(';') + 1), 68).toDouble(), -15.0);
    f.online.m_fake.clear_received();
    tap(p, p->m_rect_ok.center().toPoint());
    QVERIFY(!p->isVisible());
    w = sent_texts(f.online, 602);
    QCOMPARE(w.size(), 1);
    QVERIFY(w.first().startsWith(k_mode_guid + "_hs;"));
    QCOMPARE(field(w.first().mid(w.first().indexOf(';') + 1), 68).toDouble(), -15.0);
    // The day offset was not edited, so its 20 from the reply shows that the 602 carries the whole
    // record and not just the changed value.
    QCOMPARE(field(w.first().mid(w.first().indexOf(';') + 1), 69).toDouble(), 20.0);
    // After the link was lost: the notice again, nothing sent.
    f.online.m_fake.clear_received();
    // Message 1100 takes back the received state, so OK must not send until a new 601 has come.
    // The values stay in the record, as the last check of this test shows.
    local_message(f.tile.get(), 1100);
    f.settings_tap();
    QVERIFY(p->isVisible());
    // Cleared after the popup is open, so the comparison sees only what OK itself reports.
    f.notices.texts.clear();
    tap(p, p->m_rect_ok.center().toPoint());
    QCOMPARE(f.notices.texts, QStringList{CZT_Gui_Control_Popup_Hausstatus_Brush::not_loaded_text()});
    QVERIFY(!p->isVisible());
    QVERIFY(sent_texts(f.online, 602).isEmpty());
    QCOMPARE(f.tile->m_settings.m_sun_offset_morning, -15.0);
}

void Tst_Mode::close_keeps_edits_and_offline_ok_hides()
{
    Mode_Fixture f(true, "2");
    QVERIFY(f.ok);
    f.settings_tap();
    auto *p = f.calc(2);
    QVERIFY(p && p->isVisible());
    QVERIFY(controller_sends(f.online, 601, k_mode_guid + "_hs;" + mode_text(0, 6)));
    // In the time popup the row is the timer and the field is 0 for the hour, 1 for the minute.
    // The entry replaces the 6 from the reply.
    QVERIFY(f.enter(p, 0, 0, QStringLiteral("9")));
    QCOMPARE(p->shown().m_timer[0].m_hour, 9);
    QCOMPARE(sent_texts(f.online, 602).size(), 1); // written at once
    f.online.m_fake.clear_received();
    // Closing sends nothing more and takes nothing back: the 9 was written on entry and is still
    // shown when the popup opens again.
    tap(p, p->close_rect().center());
    QVERIFY(!p->isVisible());
    QCOMPARE(f.tile->m_settings.m_timer[0].m_hour, 9);
    f.settings_tap();
    QCOMPARE(p->shown().m_timer[0].m_hour, 9);
    QVERIFY(sent_texts(f.online, 602).isEmpty());
    // Offline: the edit stays in the record; OK says that nothing went out
    // and hides.
    f.online.m_client.close_connection();
    // The disconnect reaches the host through the event loop, so the test waits for it; an entry
    // made too early would still count as online.
    QTRY_VERIFY(!f.world.m_host.connected());
    QVERIFY(f.enter(p, 0, 1, QStringLiteral("45")));
    QCOMPARE(f.tile->m_settings.m_timer[0].m_minute, 45);
    f.notices.texts.clear();
    tap(p, p->m_rect_ok.center().toPoint());
    QCOMPARE(f.notices.texts, QStringList{CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc::no_connection_text()});
    QVERIFY(!p->isVisible());
    QCOMPARE(f.tile->m_settings.m_timer[0].m_minute, 45);
}

void Tst_Mode::unlinked_tile_sends_and_takes_nothing()
{
    Mode_Fixture f(false);
    QVERIFY(f.ok);
    f.settings_tap();
    QVERIFY(f.calc(0) && f.calc(0)->isVisible());
    QCOMPARE(f.notices.texts.size(), 1);
    QVERIFY(sent_texts(f.online, 600).isEmpty());
    // An unlinked tile has no GUID, so a careless comparison could match a key made of the suffix
    // alone or an empty one. Neither reply may be taken.
    QVERIFY(controller_sends(f.online, 601, "_hs;" + mode_text(5, 6)));
    QVERIFY(controller_sends(f.online, 601, ";" + mode_text(5, 6)));
    QVERIFY(!f.tile->m_settings.is_received());
}

// Both arrows step upwards, and a result above 2 becomes 0: 1 with the left arrow gives 2, while 2
// with the right and 5 with the left give 0.
void Tst_Mode::type_step_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("to");
    QTest::newRow("sun >") << 0 << true << 1;
    QTest::newRow("brightness <") << 1 << false << 2;
    QTest::newRow("time >") << 2 << true << 0;
    QTest::newRow("5 <") << 5 << false << 0;
}

void Tst_Mode::type_step()
{
    QFETCH(int, from);
    QFETCH(bool, right);
    QFETCH(int, to);
    // With the block's type text "3" the type is not fixed by the block but follows the value on
    // link 2, which this test sets over the bus.
    Mode_Fixture f(true, "3");
    QVERIFY(f.ok);
    QVERIFY(f.online.bus_value(2, 0, 3, from, 14));
    QCOMPARE(f.tile->type_port_value(), from);
    if (from > 2) {
        // No popup for a type outside 0 to 2: open one of sun first.
        f.tile->write_addr_value(2, 0);
        // The result is dropped on purpose: the call takes the 0 just written out of the log, so
        // the check after the tap sees only the arrow's write.
        f.online.writes_to(k_type);
    }
    f.settings_tap();
    const int shown = from > 2 ? 0 : from;
    auto *p = f.calc(shown);
    QVERIFY(p && p->isVisible());
    // The popup for 0 is open now, so the bus value can go back to 5; the arrow then has to step
    // from 5 and not from the type shown.
    if (from > 2)
        QVERIFY(f.online.bus_value(2, 0, 3, from, 14));
    QVERIFY(!p->m_rect_left.isEmpty());
    tap(p, (right ? p->m_rect_right : p->m_rect_left).center().toPoint());
    QCOMPARE(f.online.writes_to(k_type), QList<int>{to});
    QCOMPARE(p->isVisible(), to == shown); // the same type opens again
    QVERIFY(f.calc(to) && f.calc(to)->isVisible());
    QCOMPARE(f.calc(to)->page().calc_type, to);
}

void Tst_Mode::time_keypad_entries_data()
{
    QTest::addColumn<bool>("minute"); // else the hour, of Abend
    QTest::addColumn<QString>("keys"); // "." the point, "-" the sign key, "c" clear
    QTest::addColumn<int>("stored");
    QTest::newRow("hour 9") << false << "9" << 9;
    // 7.5 and 12.4 lie within 0 to 23, so the keypad leaves them alone, and the fraction then
    // makes them read as 0, not as 7 or 12. 30 is cut to 23 first and so remains a whole number.
    QTest::newRow("hour 7.5") << false << "7.5" << 0;
    QTest::newRow("hour 12.4") << false << "12.4" << 0;
    QTest::newRow("hour 30") << false << "30" << 23;
    QTest::newRow("hour +5") << false << "5--" << 5;       // written back as 5
    QTest::newRow("minute 7.4") << true << "7.4" << 0;
    QTest::newRow("minute 59.6") << true << "59.6" << 59; // held by the keypad
    QTest::newRow("minute 17.") << true << "." << 17;     // the point after the shown 17, written back as 17
    QTest::newRow("minute -3") << true << "3-" << 0;
    QTest::newRow("minute 45") << true << "45" << 45;
    QTest::newRow("minute point only") << true << "c." << 0; // no number: 0 within the range
}

// The time popup's hour and minute, typed on its keypad: the keypad limits
// the entry into its range and writes it back in its shortest form; that is
// read as an unsigned whole number, anything else 0; written at once.
void Tst_Mode::time_keypad_entries()
{
    QFETCH(bool, minute);
    QFETCH(QString, keys);
    QFETCH(int, stored);
    Mode_Fixture f(true, "2");
    QVERIFY(f.ok);
    f.settings_tap();
    auto *p = f.calc(2);
    QVERIFY(p && p->isVisible());
    CTRL_Settings_Hausstatus rec;
    rec.m_timer[2].m_hour = 17;
    rec.m_timer[2].m_minute = 17;
    // The keypad opens only once the settings are there. The timer of row 2 starts at 17:17, so a
    // change of the wrong half would show.
    QVERIFY(controller_sends(f.online, 601, k_mode_guid + "_hs;" + rec.serialize()));
    f.online.m_fake.clear_received();
    tap(p, p->value_rect(2, minute ? 1 : 0).center().toPoint());
    CZT_Gui_Control_Popup_Keyboard_10 *k = p->m_keyboard.data();
    QVERIFY(k && k->isVisible());
    QCOMPARE(k->m_str_input, QStringLiteral("17"));
    QCOMPARE(k->m_range_min, 0.0);
    QCOMPARE(k->m_range_max, minute ? 59.0 : 23.0);
    // The keys are pressed one by one, unlike in Mode_Fixture::enter(), so the limiting and
    // rewriting of the text take part.
    type_on_keypad(k, keys);
    const QList<QByteArray> w = sent_texts(f.online, 602);
    const CTRL_Hausstatus_Timer &t = f.tile->m_settings.m_timer[2];
    QVERIFY(!k->isVisible());
    QCOMPARE(minute ? t.m_minute : t.m_hour, stored);
    QCOMPARE(minute ? t.m_hour : t.m_minute, 17);
    QCOMPARE(w.size(), 1);
    const QByteArray body = w[0].mid(w[0].indexOf(';') + 1);
    // A timer takes 14 fields, with the hour at 19 + 14 * t and the minute right after it; for
    // timer 2 these are fields 47 and 48. The comparison is by text, so "+5" or "5.0" would fail
    // where 5 is expected.
    QCOMPARE(field(body, 19 + 14 * 2), QByteArray::number(minute ? 17 : stored));
    QCOMPARE(field(body, 20 + 14 * 2), QByteArray::number(minute ? stored : 17));
}

void Tst_Mode::shots()
{
    // Has to run before the first image is asked for, because Pixmap_Host keeps a failed load as a
    // null pixmap.
    zt_init_tiles_resources();
    Pixmap_Host images;
    for (int view : {0, 1}) {
        Mode_Fixture f(true, "3", false, view, &images);
        f.tile->resize(view == 0 ? 200 : 400, view == 0 ? 200 : 100);
        // Byte 6 means presence 1 and phase 2, so neither icon is the one for 0.
        f.tile->on_port_value(nullptr, 3, 6);
        QVERIFY(save_shot42(f.tile.get(), QStringLiteral("mode_tile_view%1").arg(view)));
        f.tile->m_mode = 1;
        f.tile->update();
        QVERIFY(save_shot42(f.tile.get(), QStringLiteral("mode_tile_view%1_settings").arg(view)));
    }
    Mode_Fixture f(true, "3", false, 0, &images);
    f.tile->open_popup();
    f.world.m_host.find_addr(k_presence)->set_value(1);
    QVERIFY(save_shot42(f.tile->m_popup_status, QStringLiteral("mode_popup_status")));
    f.tile->m_mode = 1;
    // The record is filled directly from a settings text, as this fixture is offline and no 601
    // can arrive.
    f.tile->m_settings.parse(mode_text(-15, 6));
    for (int t = 0; t < 3; ++t) {
        // The block's type text is "3", so the value on the type address decides which of the
        // three popups open_popup() shows.
        f.world.m_host.find_addr(k_type)->set_value(t);
        f.tile->open_popup();
        QVERIFY(f.calc(t));
        QVERIFY(save_shot42(f.calc(t), QStringLiteral("mode_popup_calc%1").arg(t)));
        f.calc(t)->hide();
    }
}

TARNO_TEST_MAIN(Tst_Mode)
#include "tst_mode.moc"
