// Time-switch tile and clock-status tile against the fake controller: taps
// and holds, the automatic/manual upload (180, 182, 183), lock telegrams,
// the offline change (kept and saved, told), the status messages 184/185/186, and the weekday,
// month and minute texts of a switching time.
#include "tile_test_support.h"

#include "gui/tiles/zt_clock_edit_model.h"
#include "gui/tiles/zt_clock_service.h"
#include "gui/tiles/zt_gui_control_app_uhr.h"
#include "gui/tiles/zt_gui_control_app_uhr_group.h"
#include "gui/tiles/zt_gui_operator_tiles.h"
#include "gui/tiles/zt_gui_control_popup_msgbox.h"
#include "support/test_registry.h"

using namespace tiles_test;

namespace {

// The one key that ties the tests together: add_clock() stores the clock under it, clock_record()
// writes it into parameter 7, and the checks look the clock up by it again.
const QByteArray k_clock_guid("{clock-1}");
const ZT_Addr k_clock_write(3, 1, 1);
const ZT_Addr k_clock_lock(3, 1, 2);
const ZT_Addr k_clock_group(6, 0, 1);

// A 160 x 40 tile: title 0..119, clock 120..139, value 140..159.
const QPoint k_clock_icon(130, 20);
const QPoint k_value_icon(150, 20);

// Appends one clock with a single 6:30 switching time of value 1. The tests call it before the
// tile is built, because apply_properties() is what links the tile to the clock. The lock address
// differs from the write address, so a lock telegram cannot be mistaken for a switching value.
void add_clock(ZT_Project_Store &store, int active, int invert = 0)
{
    ZT_Settings_Clock::Clock c;
    c.m_active = active;
    c.m_str_name = "Heizung";
    c.m_str_guid = k_clock_guid;
    c.m_addr_db_write = k_clock_write;
    c.m_addr_db_lock = k_clock_lock;
    c.m_addr_db_lock_invert_ = invert;
    ZT_Settings_Clock::Timer t;
    t.m_hour = 6;
    t.m_minute = 30;
    t.m_value = 1;
    c.m_list_timer.append(t);
    store.m_settings_clock.m_list_clock.append(c);
    store.m_settings_clock.serialize();
}

// Mode 1 opens the list when a tap is released. Mode 0 opens it after a hold and treats a shorter
// tap as the automatic/manual switch. The hold is text in seconds: "0.5" is reached at the fifth
// 100-ms tick.
ZT_GUI_Control clock_record(int mode, const QByteArray &hold)
{
    ZT_GUI_Control r = tile_record(111, 160, 40);
    set_param(r, 7, k_clock_guid);
    set_param(r, 19, QByteArray::number(mode));
    set_param(r, 20, hold);
    return r;
}

// What the fake controller received since the last clearing. The zeros mean nothing arrived; -1 in
// all three counts means the counting itself failed.
struct Clock_Counts {
    int m180 = 0;
    int m182 = 0;
    int m183 = 0;
    QByteArray payload180;
};

// Message 2000 serves as an end marker. It is sent through the same client after the action under
// test, so once the fake has it, the earlier messages can be counted, and a count of 0 really
// means not sent rather than not yet arrived.
Clock_Counts clock_counts(Online &online)
{
    Clock_Counts c;
    online.m_client.send_cmd(2000);
    // The -1 counts match neither 0 nor 1, so a missing marker fails the comparison in the caller
    // instead of passing as no traffic.
    if (!online.m_fake.wait_for_message(2000))
        return {-1, -1, -1, {}};
    c.m180 = online.m_fake.count(180);
    c.m182 = online.m_fake.count(182);
    c.m183 = online.m_fake.count(183);
    const QList<tt::Fake_Message> m = online.m_fake.received(180);
    if (!m.isEmpty())
        c.payload180 = m.first().payload;
    // Clearing also removes the marker, so another call waits for a new one and counts only what
    // came in between.
    online.m_fake.clear_received();
    return c;
}

// Builds a telegram with one data byte. The memset comes first so that the fields not set here are
// zero instead of stack contents.
ZT_Addr_Tgm clock_tgm(const ZT_Addr &a, int cmd, int byte)
{
    ZT_Addr_Tgm t;
    memset(&t, 0, sizeof(t));
    t.m_cmd = cmd;
    t.m_addr_group = a;
    t.m_data_typ = 1;
    t.m_data_length = 1;
    t.m_data[0] = uchar(byte);
    return t;
}

} // namespace

// Each test builds a Tile_World, fills its store, then creates the tile and drives it with
// presses, ticks, telegrams or messages. Results are read from three sides: the tile's own state,
// the clock or address in the store, and what the fake controller received. The _data slots feed
// the test of the same name, which runs once per row with a fresh world.
class Tst_Tile_Clock : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test, so the registration is done when the two
    // toggle tests get their tiles from create_control() instead of constructing them directly.
    void initTestCase() { register_operator_tiles(); }
    void press_table_data();
    void press_table();
    void toggle_reloads_other_tile();
    void toggle_offline_keeps_the_change();
    void lock_table_data();
    void lock_table();
    void empty_guid_links_nothing();
    void value_icon_table_data();
    void value_icon_table();
    void status_messages();
    void status_steps_data();
    void status_steps();
    void status_group_address();
    void status_offline_and_unknown();
    void status_offline_steps();
    void weekday_text_data();
    void weekday_text();
    void month_and_minutes();
};

void Tst_Tile_Clock::press_table_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("hold");
    QTest::addColumn<int>("ticks");    // 100-ms ticks while held
    QTest::addColumn<bool>("drag");    // moved 30 px before the release
    // A third value, -1, marks a list that opens at the release, without any tick.
    QTest::addColumn<int>("open_at");  // tick at which the list opened, 0 never
    QTest::addColumn<bool>("toggled");

    QTest::newRow("tap mode tap") << 1 << QByteArray("0.5") << 0 << false << -1 << false;
    // 0.5 s is five ticks of 100 ms. The sixth tick checks that a hold which continues does not
    // ask for the list again.
    QTest::newRow("hold 0.5 held 5") << 0 << QByteArray("0.5") << 6 << false << 5 << false;
    // Four ticks are 400 ms, below the 500 ms limit, so the release counts as a short tap and
    // switches the clock to manual.
    QTest::newRow("hold 0.5 released at 4") << 0 << QByteArray("0.5") << 4 << false << 0 << true;
    // 50 ms is less than one tick. The limit is only examined on a tick, so the first one, at 100
    // ms, opens the list.
    QTest::newRow("hold 0.05 opens at 1") << 0 << QByteArray("0.05") << 2 << false << 1 << false;
    // Even a hold of 0 does not open the list at the press itself; it takes the first tick.
    QTest::newRow("hold 0 opens at 1") << 0 << QByteArray("0") << 1 << false << 1 << false;
    // The move goes from y 20 to y 50, below the 40 px tile. That cancels the press: six ticks
    // would be enough to open the list, yet it neither opens nor switches.
    QTest::newRow("hold drag") << 0 << QByteArray("0.5") << 6 << true << 0 << false;
    QTest::newRow("tap drag") << 1 << QByteArray("0.5") << 0 << true << 0 << false;
}

// Presses, optionally drags, ticks, releases, and then checks both possible outcomes, the list and
// the switch. A row may show one of them or neither, never both.
void Tst_Tile_Clock::press_table()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, hold);
    QFETCH(int, ticks);
    QFETCH(bool, drag);
    QFETCH(int, open_at);
    QFETCH(bool, toggled);

    Tile_World world;
    add_clock(*world.m_store, 1);
    Tile_File file(*world.m_store);
    QVERIFY(file.ok);
    Online online(&world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Uhr tile(world.page(), clock_record(mode, hold));
    tile.apply_properties();
    tile.show();

    press(&tile, k_clock_icon);
    if (drag)
        move(&tile, k_clock_icon + QPoint(0, 30));
    int opened_at = 0;
    for (int i = 1; i <= ticks; ++i) {
        tile.tick(100);
        // Keeps the first tick at which the request was seen; later ticks must not overwrite it.
        if (tile.m_list_requests == 1 && opened_at == 0)
            opened_at = i;
    }
    release(&tile, drag ? k_clock_icon + QPoint(0, 30) : k_clock_icon);
    if (open_at == -1) // a tap in tap mode opens at the release
        QCOMPARE(tile.m_list_requests, 1);
    else
        QCOMPARE(opened_at, open_at);
    // One more second after the release, twice the longest hold in the table. A hold timer still
    // running would ask for the list here and break the count below.
    for (int i = 0; i < 10; ++i)
        tile.tick(100);
    QCOMPARE(tile.m_list_requests, open_at == 0 ? 0 : 1);

    const Clock_Counts c = clock_counts(online);
    // One switch sends each of the three messages exactly once; opening the list or dragging away
    // sends none of them.
    QCOMPARE(c.m180, toggled ? 1 : 0);
    QCOMPARE(c.m182, toggled ? 1 : 0);
    QCOMPARE(c.m183, toggled ? 1 : 0);
    const ZT_Settings_Clock::Clock *clock = zt_find_clock(&world.m_host, k_clock_guid);
    QVERIFY(clock);
    // The clock starts as active 1, so 0 is the switched state. The project must agree with the
    // messages, also in the rows where nothing may change.
    QCOMPARE(clock->m_active, toggled ? 0 : 1);
    if (toggled) {
        // The upload carries the whole clock settings, not just the one clock, followed by a zero
        // byte. Serializing again after the switch gives the expected bytes.
        QCOMPARE(c.payload180, world.m_store->m_settings_clock.serialize() + QByteArray(1, '\0'));
        QCOMPARE(tile.m_copy.m_active, 0);
    }
}

// Two tiles on one page follow the same clock. Switching through the first must refresh the
// private copy of the second as well, or it would go on showing the old state.
void Tst_Tile_Clock::toggle_reloads_other_tile()
{
    Tile_World world;
    add_clock(*world.m_store, 1);
    Tile_File file(*world.m_store);
    QVERIFY(file.ok);
    world.m_host.m_pages = {world.page()};
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control first = clock_record(0, "0.5");
    CZT_Gui_Control *a = world.page()->create_control(first, true);
    ZT_GUI_Control second = clock_record(0, "0.5");
    // Only the tile's own GUID differs; parameter 7 still names the same clock in both records.
    second.m_str_guid = "{tile-2}";
    CZT_Gui_Control *b = world.page()->create_control(second, true);
    auto *ta = qobject_cast<CZT_Gui_Control_App_Uhr *>(a);
    auto *tb = qobject_cast<CZT_Gui_Control_App_Uhr *>(b);
    QVERIFY(ta && tb);
    QCOMPARE(tb->m_copy.m_active, 1);
    press(ta, k_clock_icon);
    // Released without any tick, so in hold mode this is a short tap and switches the clock.
    release(ta, k_clock_icon);
    QCOMPARE(clock_counts(online).m180, 1);
    QCOMPARE(tb->m_copy.m_active, 0);
    QCOMPARE(ta->m_copy.m_active, 0);
}

// No Online object is created here, so there is no connection. The switch must still reach the
// project, the file and both tiles; only the sending fails, and the operator is told so.
void Tst_Tile_Clock::toggle_offline_keeps_the_change()
{
    Tile_World world;
    add_clock(*world.m_store, 1);
    Tile_File file(*world.m_store);
    QVERIFY(file.ok);
    world.m_host.m_pages = {world.page()};
    ZT_GUI_Control first = clock_record(0, "0.5");
    auto *ta = qobject_cast<CZT_Gui_Control_App_Uhr *>(world.page()->create_control(first, true));
    ZT_GUI_Control second = clock_record(0, "0.5");
    second.m_str_guid = "{tile-2}";
    auto *tb = qobject_cast<CZT_Gui_Control_App_Uhr *>(world.page()->create_control(second, true));
    QVERIFY(ta && tb);
    // A short tap in hold mode, with no controller.
    press(ta, k_clock_icon);
    release(ta, k_clock_icon);
    // The project holds the change, and the file too; the other tile follows.
    QCOMPARE(zt_find_clock(&world.m_host, k_clock_guid)->m_active, 0);
    QCOMPARE(ta->m_copy.m_active, 0);
    QCOMPARE(tb->m_copy.m_active, 0);
    // The file must hold the same bytes as a fresh serialization of the project, so the change is
    // not only in memory.
    QCOMPARE(file.stored_clock(), world.m_store->m_settings_clock.serialize());
    // The operator is told that nothing went out.
    bool told = false;
    // Goes through all message boxes of the page, since one that exists but is hidden, or shows
    // another text, does not count as telling the operator.
    for (CZT_Gui_Control_Popup_MsgBox_Ok *box : world.page()->findChildren<CZT_Gui_Control_Popup_MsgBox_Ok *>())
        told = told || (box->isVisible() && box->m_str_text == QStringLiteral("Keine Verbindung zur Steuerung"));
    QVERIFY(told);
    // Called directly: nothing is sent, the project holds the change all
    // the same.
    QCOMPARE(ta->toggle_auto(), ZT_Clock_Result::Offline);
    QCOMPARE(zt_find_clock(&world.m_host, ta->followed_clock_guid())->m_active, 1);
    QCOMPARE(ta->m_copy.m_active, 1);
    QCOMPARE(tb->m_copy.m_active, 1);
    QCOMPARE(file.stored_clock(), world.m_store->m_settings_clock.serialize());
    QCOMPARE(zt_clock_result_text(ZT_Clock_Result::Offline), QStringLiteral("Keine Verbindung zur Steuerung"));
}

void Tst_Tile_Clock::lock_table_data()
{
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("invert");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("after");

    // Byte 1 on the lock address sets the clock to manual (active 0), byte 0 sets it back to
    // automatic (active 1), whatever the state was before.
    QTest::newRow("write 1 on automatic") << 1 << 0 << int(ZT_TGM_CMD_WRITE) << 1 << 0;
    QTest::newRow("write 1 on manual") << 0 << 0 << int(ZT_TGM_CMD_WRITE) << 1 << 0;
    QTest::newRow("write 0 on manual") << 0 << 0 << int(ZT_TGM_CMD_WRITE) << 0 << 1;
    QTest::newRow("write 0 on automatic") << 1 << 0 << int(ZT_TGM_CMD_WRITE) << 0 << 1;
    QTest::newRow("response 1 on automatic") << 1 << 0 << int(ZT_TGM_CMD_RESP) << 1 << 0;
    // A read telegram carries no order. Byte 1 would set the clock to manual if the command were
    // ignored, but active stays 1.
    QTest::newRow("read on automatic") << 1 << 0 << int(ZT_TGM_CMD_READ) << 1 << 1;
    QTest::newRow("read on manual") << 0 << 0 << int(ZT_TGM_CMD_READ) << 0 << 0;
    // Only 1 locks. Starting from automatic, a byte of 2 leaves active at 1.
    QTest::newRow("value 2") << 1 << 0 << int(ZT_TGM_CMD_WRITE) << 2 << 1;
    // The invert flag is not consulted.
    QTest::newRow("inverted 0 on automatic") << 1 << 1 << int(ZT_TGM_CMD_WRITE) << 0 << 1;
    QTest::newRow("inverted 1 on automatic") << 1 << 1 << int(ZT_TGM_CMD_WRITE) << 1 << 0;
    QTest::newRow("inverted 1 on manual") << 0 << 1 << int(ZT_TGM_CMD_WRITE) << 1 << 0;
    QTest::newRow("inverted 0 on manual") << 0 << 1 << int(ZT_TGM_CMD_WRITE) << 0 << 1;
}

// Hands the telegram straight to the tile, without the bus; the check of telegram_keys() covers
// the part that the direct call skips, that the tile asks for this address.
void Tst_Tile_Clock::lock_table()
{
    QFETCH(int, active);
    QFETCH(int, invert);
    QFETCH(int, cmd);
    QFETCH(int, byte);
    QFETCH(int, after);

    Tile_World world;
    add_clock(*world.m_store, active, invert);
    Tile_File file(*world.m_store);
    QVERIFY(file.ok);
    Online online(&world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Uhr tile(world.page(), clock_record(1, "0.5"));
    tile.apply_properties();
    QVERIFY(tile.telegram_keys().contains(k_clock_lock));
    tile.on_telegram(clock_tgm(k_clock_lock, cmd, byte));
    QCOMPARE(zt_find_clock(&world.m_host, k_clock_guid)->m_active, after);
    // An upload follows only a real change. A lock telegram that repeats the present state, such
    // as byte 1 on a manual clock, sends nothing.
    QCOMPARE(clock_counts(online).m180, after != active ? 1 : 0);
}

void Tst_Tile_Clock::empty_guid_links_nothing()
{
    Tile_World world;
    ZT_Settings_Clock::Clock c;
    c.m_str_name = "Ohne GUID";
    world.m_store->m_settings_clock.m_list_clock.append(c);
    // The stored clock was given no GUID, so a plain comparison with an empty key could match it.
    // The lookup must return null instead.
    QVERIFY(!zt_find_clock(&world.m_host, QByteArray()));
    ZT_GUI_Control r = clock_record(1, "0.5");
    set_param(r, 7, "");
    CZT_Gui_Control_App_Uhr tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    // The stored clock does have a name, so an empty name in the copy shows that the tile did not
    // link to it.
    QVERIFY(tile.m_copy.m_str_name.isEmpty());
    press(&tile, k_clock_icon);
    release(&tile, k_clock_icon);
    // The same tap opens the list in press_table(), where a clock is linked; without one it must
    // do nothing.
    QCOMPARE(tile.m_list_requests, 0);
}

void Tst_Tile_Clock::value_icon_table_data()
{
    QTest::addColumn<QByteArray>("send");  // parameter 24
    QTest::addColumn<bool>("bound");       // link 0 to a switch address
    QTest::addColumn<bool>("online");
    QTest::addColumn<int>("taps");
    QTest::addColumn<double>("shown");
    QTest::addColumn<QList<int>>("writes");

    QTest::newRow("send, online") << QByteArray("1") << true << true << 1 << 1.0 << QList<int>{1};
    // The second tap inverts the value: 0 to 1 and back to 0, with both values written in that
    // order.
    QTest::newRow("send, online, twice") << QByteArray("1") << true << true << 2 << 0.0 << QList<int>{1, 0};
    QTest::newRow("no send flag") << QByteArray("0") << true << true << 1 << 1.0 << QList<int>{};
    // Without the send flag the second tap does not invert: the value stays at 1 and nothing is
    // written. The unbound rows behave the same.
    QTest::newRow("no send flag, twice") << QByteArray("0") << true << true << 2 << 1.0 << QList<int>{};
    QTest::newRow("send, offline") << QByteArray("1") << true << false << 1 << 1.0 << QList<int>{};
    QTest::newRow("unbound") << QByteArray("1") << false << true << 1 << 1.0 << QList<int>{};
    QTest::newRow("unbound, twice") << QByteArray("1") << false << true << 2 << 1.0 << QList<int>{};
}

// Taps the value icon instead of the clock icon. Link 0 and parameter 24 decide whether a tap
// reaches the bus.
void Tst_Tile_Clock::value_icon_table()
{
    QFETCH(QByteArray, send);
    QFETCH(bool, bound);
    QFETCH(bool, online);
    QFETCH(int, taps);
    QFETCH(double, shown);
    QFETCH(QList<int>, writes);

    Tile_World world;
    add_clock(*world.m_store, 1);
    world.add_addr(1, 1, 1, "Licht", 1, 0);
    ZT_GUI_Control r = clock_record(1, "0.5");
    set_param(r, 24, send);
    // The address exists in the project either way, so an unbound row tests the missing link and
    // not a missing address.
    if (bound)
        set_addr(r, 0, ZT_Addr(1, 1, 1));
    // Constructed in every row but started only for the online ones; unstarted it stands for the
    // missing connection.
    Online link(&world.m_host);
    if (online)
        QVERIFY(link.start());
    CZT_Gui_Control_App_Uhr tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    for (int i = 0; i < taps; ++i) {
        press(&tile, k_value_icon);
        release(&tile, k_value_icon);
    }
    QCOMPARE(tile.m_value, shown);
    // The offline row checks only the shown value, since the fake was never started and has
    // nothing to count.
    if (online)
        QCOMPARE(link.writes_to(ZT_Addr(1, 1, 1)), writes);
}

void Tst_Tile_Clock::status_messages()
{
    Tile_World world;
    world.m_store->m_settings_clock.serialize();
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control r = tile_record(1120, 160, 40);
    CZT_Gui_Control_App_Uhr_Group tile(world.page(), r);
    // The tile is constructed directly, so the test passes the client's messages on to it by hand.
    // Using the tile as context object ends the connection when the tile is destroyed, which
    // happens before the client goes, as the tile is declared later.
    QObject::connect(&online.m_client,
                     qOverload<CZT_Network_Msg *, unsigned char *>(&CZT_Forgel_Network_Client::onDataReadClient),
                     &tile, [&tile](CZT_Network_Msg *msg, unsigned char *data) { tile.on_message(msg, data); });
    tile.apply_properties();
    // The five names are there although the project holds no clocks.
    QCOMPARE(tile.m_names.size(), 5);
    tile.show();
    QVERIFY(online.m_fake.wait_for_message(184));
    // With no group address the tile asks for the status by message 184, once, and shows no text
    // until 185 answers.
    QCOMPARE(online.m_fake.count(184), 1);
    QCOMPARE(tile.status_text(), QString());
    // The length 2 includes the terminating zero of the literal.
    online.m_fake.send_message(185, QByteArray("2", 2));
    QTRY_COMPARE(tile.status_text(), QStringLiteral("Status Uhren: Arbeit"));

    // Next from 2 to 4, wrap to 0; previous from 0 to 4.
    online.m_fake.clear_received();
    // Steps 2 to 3, 3 to 4 and 4 to 0. The shown text follows each step at once, without an answer
    // from the controller.
    tile.step(1);
    tile.step(1);
    tile.step(1);
    QCOMPARE(tile.status_text(), QStringLiteral("Status Uhren: Anwesend"));
    tile.step(-1);
    QCOMPARE(tile.status_text(), QStringLiteral("Status Uhren: Urlaub"));
    online.m_client.send_cmd(2000);
    QVERIFY(online.m_fake.wait_for_message(2000));
    QStringList sent;
    for (const tt::Fake_Message &m : online.m_fake.received(186))
        sent.append(QString::fromLatin1(m.payload.toHex()));
    // Each payload is the index as a digit plus a zero byte: "3300" is the character 3 and the
    // zero. The order 3, 4, 0, 4 matches the four steps.
    QCOMPARE(sent, (QStringList{"3300", "3400", "3000", "3400"}));

    // The index is the payload's leading number (none: 0).
    online.m_fake.send_message(185, QByteArray("3x", 3));
    QTRY_COMPARE(tile.m_index, 3);
    // The index is 3 at this point, so reaching 0 proves that the text without a number was
    // processed.
    online.m_fake.send_message(185, QByteArray("x", 2));
    QTRY_COMPARE(tile.m_index, 0);
}

void Tst_Tile_Clock::status_steps_data()
{
    QTest::addColumn<QByteArray>("answer"); // 185
    QTest::addColumn<int>("delta");
    QTest::addColumn<QByteArray>("sent"); // 186, without its zero byte
    QTest::newRow("2 next") << QByteArray("2") << 1 << QByteArray("3");
    QTest::newRow("4 next wraps") << QByteArray("4") << 1 << QByteArray("0");
    QTest::newRow("0 previous wraps") << QByteArray("0") << -1 << QByteArray("4");
    // 98 is still outside the five names but not below 0, so it is sent as it is.
    QTest::newRow("99 previous") << QByteArray("99") << -1 << QByteArray("98");
    // 99 + 1 = 100 is not below the count of five, so it wraps to 0.
    QTest::newRow("99 next") << QByteArray("99") << 1 << QByteArray("0");
    QTest::newRow("5 previous") << QByteArray("5") << -1 << QByteArray("4");
    QTest::newRow("-5 previous") << QByteArray("-5") << -1 << QByteArray("4");
    // Forward only wraps at the upper end: -5 + 1 = -4 is below the count and goes out negative.
    QTest::newRow("-5 next") << QByteArray("-5") << 1 << QByteArray("-4");
    QTest::newRow("int max previous") << QByteArray("2147483647") << -1 << QByteArray("2147483646");
    // Adding 1 to the largest int would overflow, so the wrap must be decided without computing
    // that sum. The smallest int going back is the same case at the other end.
    QTest::newRow("int max next") << QByteArray("2147483647") << 1 << QByteArray("0");
    QTest::newRow("int min previous") << QByteArray("-2147483648") << -1 << QByteArray("4");
    QTest::newRow("int min next") << QByteArray("-2147483648") << 1 << QByteArray("-2147483647");
}

// An index from 185 outside the five names: back steps to index - 1, only
// a result below 0 wraps to the last name; forward wraps at the count.
void Tst_Tile_Clock::status_steps()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, delta);
    QFETCH(QByteArray, sent);
    Tile_World world;
    world.m_store->m_settings_clock.serialize();
    Online online(&world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Uhr_Group tile(world.page(), tile_record(1120, 160, 40));
    QObject::connect(&online.m_client,
                     qOverload<CZT_Network_Msg *, unsigned char *>(&CZT_Forgel_Network_Client::onDataReadClient),
                     &tile, [&tile](CZT_Network_Msg *msg, unsigned char *data) { tile.on_message(msg, data); });
    tile.apply_properties();
    tile.show();
    online.m_fake.send_message(185, answer + '\0');
    // Waits for the flag and not for the index, because an answer of 0 could look the same as an
    // index not yet received.
    QTRY_VERIFY(tile.m_index_known);
    QCOMPARE(tile.m_index, answer.toInt());
    online.m_fake.clear_received();
    QVERIFY(tile.step(delta));
    online.m_client.send_cmd(2000);
    QVERIFY(online.m_fake.wait_for_message(2000));
    const QList<tt::Fake_Message> m = online.m_fake.received(186);
    QCOMPARE(m.size(), 1);
    QCOMPARE(m.first().payload, sent + '\0');
    QCOMPARE(tile.m_index, sent.toInt());
}

// With a group address set, the status travels as a value on the bus: the tile takes the index
// from it, writes its steps there, and does not ask with 184.
void Tst_Tile_Clock::status_group_address()
{
    Tile_World world;
    world.m_store->m_settings_clock.m_addr_db_group = k_clock_group;
    world.m_store->m_settings_clock.serialize();
    world.add_addr(6, 0, 1, "Uhrgruppe", 14, 0);
    Online online(&world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Uhr_Group tile(world.page(), tile_record(1120, 160, 40));
    tile.apply_properties();
    tile.show();
    QVERIFY(tile.telegram_keys().contains(k_clock_group));
    online.m_watched = &tile;
    // Value 3 with type 14, the type the address was created with. The value is the index itself,
    // so 3 gives the fourth name.
    QVERIFY(online.bus_value(6, 0, 1, 3, 14));
    QCOMPARE(tile.status_text(), QStringLiteral("Status Uhren: Wochenende"));
    QVERIFY(tile.step(1));
    QCOMPARE(tile.status_text(), QStringLiteral("Status Uhren: Urlaub"));
    QCOMPARE(online.writes_to(k_clock_group), QList<int>{4});
    QCOMPARE(online.m_fake.count(184), 0);
}

void Tst_Tile_Clock::status_offline_and_unknown()
{
    Tile_World world;
    world.m_store->m_settings_clock.serialize();
    CZT_Gui_Control_App_Uhr_Group tile(world.page(), tile_record(1120, 160, 40));
    tile.apply_properties();
    tile.show();
    // Neither a connection nor an index is there, so the step reports false and the text stays
    // empty instead of starting from 0.
    QVERIFY(!tile.step(1));
    QCOMPARE(tile.status_text(), QString());

    // The connection comes up only after the tile was shown, so the index is still unknown at the
    // next step.
    Online online(&world.m_host);
    QVERIFY(online.start());
    // Unknown index: an arrow only asks.
    QVERIFY(!tile.step(1));
    QVERIFY(online.m_fake.wait_for_message(184));
    // Sending a step from an unknown index would set a status nobody chose.
    QCOMPARE(online.m_fake.count(186), 0);
}

void Tst_Tile_Clock::status_offline_steps()
{
    // Offline with a known index (the group address): the arrow steps and
    // stores the index in the address entry; the operator is told.
    Tile_World world;
    world.m_store->m_settings_clock.m_addr_db_group = k_clock_group;
    world.m_store->m_settings_clock.serialize();
    // The last argument is the stored value. The tile takes index 2 from it, so the step works
    // without any telegram.
    world.add_addr(6, 0, 1, "Uhrgruppe", 14, 2);
    CZT_Gui_Control_App_Uhr_Group tile(world.page(), tile_record(1120, 160, 40));
    tile.apply_properties();
    tile.show();
    // The point lies at the right end of the 160 px tile, on the arrow for the next status: 2
    // becomes 3.
    press(&tile, QPoint(150, 20));
    release(&tile, QPoint(150, 20));
    QCOMPARE(tile.status_text(), QStringLiteral("Status Uhren: Wochenende"));
    QCOMPARE(world.m_store->m_addr_tree.find_addr_db(k_clock_group)->get_value(), 3.0);
    bool told = false;
    for (CZT_Gui_Control_Popup_MsgBox_Ok *box : world.page()->findChildren<CZT_Gui_Control_Popup_MsgBox_Ok *>())
        told = told || (box->isVisible() && box->m_str_text == QStringLiteral("Keine Verbindung zur Steuerung"));
    QVERIFY(told);
}

void Tst_Tile_Clock::weekday_text_data()
{
    QTest::addColumn<QString>("days"); // Sunday first, as the record holds them
    QTest::addColumn<QString>("text");
    QTest::newRow("all") << "1111111" << "Mo-So";
    QTest::newRow("work") << "0111110" << "Mo-Fr";
    QTest::newRow("weekend") << "1000001" << "Sa-So";
    QTest::newRow("mo mi sa") << "0101001" << "Mo; Mi; Sa";
    QTest::newRow("sunday") << "1000000" << "So";
    // Only the three full patterns above are shortened. Here Mo to Fr is complete, but with Sunday
    // added every day is listed singly. Sunday is stored first and written last.
    QTest::newRow("work and sunday") << "1111110" << "Mo; Di; Mi; Do; Fr; So";
    QTest::newRow("none") << "0000000" << "";
}

void Tst_Tile_Clock::weekday_text()
{
    QFETCH(QString, days);
    QFETCH(QString, text);
    ZT_Settings_Clock::Timer t;
    for (int i = 0; i < 7; ++i)
        t.m_fwekday[i] = days[i] == QLatin1Char('1');
    QCOMPARE(zt_clock_weekday_text(t), text);
}

void Tst_Tile_Clock::month_and_minutes()
{
    QCOMPARE(zt_clock_month_name(1), QStringLiteral("Januar"));
    QCOMPARE(zt_clock_month_name(3), QStringLiteral("März"));
    QCOMPARE(zt_clock_month_name(12), QStringLiteral("Dezember"));
    // Months count from 1 to 12; the numbers just outside give an empty text, not a neighbouring
    // month.
    QCOMPARE(zt_clock_month_name(0), QString());
    QCOMPARE(zt_clock_month_name(13), QString());
    ZT_Settings_Clock::Timer t;
    t.m_hour = 23;
    t.m_minute = 59;
    // Minutes carry into the hour and the day wraps: 23:59 plus 1 is 0:00, and minus 1 leads back
    // to 23:59.
    zt_clock_step_minutes(t, 1);
    QCOMPARE(t.m_hour, 0);
    QCOMPARE(t.m_minute, 0);
    zt_clock_step_minutes(t, -1);
    QCOMPARE(t.m_hour, 23);
    QCOMPARE(t.m_minute, 59);
    // A step of -1440 minutes is one whole day back, so the hour stays 23. It shows that steps
    // larger than an hour wrap correctly too.
    zt_clock_step_minutes(t, -60 * 24);
    QCOMPARE(t.m_hour, 23);
}

// The moc file is included after the class because a Q_OBJECT class defined in a source file needs
// its generated code in the same unit.
TARNO_TEST_MAIN(Tst_Tile_Clock)
#include "tst_tile_clock.moc"
