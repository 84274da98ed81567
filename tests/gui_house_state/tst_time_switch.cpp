// House-state time-switch tile (1505) with its list and edit popups,
// against the fake controller: taps and holds, the upload 180 / 182 / 183,
// the other tiles of the clock, lock telegrams, offline refusals, the
// vanished clock, list moves / OK / delete, a 180 with both popups open,
// scrolling by wheel and drag, the hold, time, weekday and entry tables,
// the layout, and screenshots.
#include "house_state_test_support.h"

#include <QDir>
#include <algorithm>
#include <QTemporaryDir>
#include <QWheelEvent>

#include "gui/house_state/zt_gui_control_app_hausstatus_uhr.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/tiles/zt_clock_edit_model.h"
#include "gui/tiles/zt_clock_list_model.h"
#include "gui/tiles/zt_clock_menu.h"
#include "gui/tiles/zt_gui_control_app_uhr.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "gui/tiles/zt_gui_control_popup_msgbox.h"
#include "gui/tiles/zt_gui_page_target_menu.h"
#include "gui/tiles/zt_gui_operator_tiles.h"
#include "support/gui_test_editor.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace house_state_test;

namespace {

using HS_Uhr = CZT_Gui_Control_App_Hausstatus_Uhr;
using HS_List = CZT_Gui_Control_App_Hausstatus_Uhr_Popup_List;
using HS_Edit = CZT_Gui_Control_App_Uhr_Popup_Edit;

// Parameter 10 of the tile holds this guid; it is the link through which the tile finds its clock
// in the project.
const QByteArray k_ts_guid("{clock-hs}");
// Output address of the clock; edit_entries() counts the writes that reach it.
const ZT_Addr k_ts_write(5, 1, 1);
// A 1 written to this address takes the clock out of automatic, a 0 puts it back;
// lock_table_data() lists the cases.
const ZT_Addr k_ts_lock(5, 1, 2);

// Switching times "T0" .. "T<n-1>" at 6:00, 6:01, ... on every day.
void ts_add_clock(ZT_Project_Store &store, int timers, int active = 1, int invert = 0)
{
    // The fields are set before the clock is appended, since the list stores a copy: later changes
    // to c would not reach the store.
    ZT_Settings_Clock::Clock c;
    c.m_active = active;
    c.m_str_name = "Garten";
    c.m_str_guid = k_ts_guid;
    c.m_addr_db_write = k_ts_write;
    c.m_addr_db_lock = k_ts_lock;
    c.m_addr_db_lock_invert_ = invert;
    for (int i = 0; i < timers; ++i) {
        ZT_Settings_Clock::Timer t;
        t.m_str_name = "T" + QByteArray::number(i);
        t.m_hour = 6;
        // The modulo keeps the minute within 0 to 59. The hour stays 6, so a 61st switching time
        // would be 6:00 again.
        t.m_minute = i % 60;
        t.m_value = 1;
        // The loop variable is a reference, so the flags of t itself are set, whatever a fresh
        // Timer holds.
        for (bool &d : t.m_fwekday)
            d = true;
        c.m_list_timer.append(t);
    }
    store.m_settings_clock.m_list_clock.append(c);
    store.m_settings_clock.serialize();
}

// 160 x 40; view 0 (landscape page): the icon is the whole tile.
ZT_GUI_Control ts_record(int open_mode = 0, const QByteArray &hold = "0.5")
{
    // Starts from a bare record of the tile's type and sets what the tests rely on: caption, clock
    // link, open mode and hold time. Mode 0 toggles on a tap and opens the list on a hold; mode 1
    // opens the list on the release. The font is fixed to keep the look independent of defaults.
    ZT_GUI_Control r = tile_record(HS_Uhr::k_gui_type, 160, 40);
    set_param(r, 0, "Bewässerung");
    set_param(r, 10, k_ts_guid);
    set_param(r, 19, QByteArray::number(open_mode));
    // Text, not a number, so that press_table() can pass values such as "0" and "-2" exactly as a
    // project would hold them.
    set_param(r, 15, hold);
    r.m_str_font = "Arial,12,50,0";
    return r;
}

// Reduces a clock to the order of its names, which is enough to tell moves and deletions apart, as
// ts_add_clock() gives each switching time its own name.
QStringList ts_names(const ZT_Settings_Clock::Clock &c)
{
    QStringList out;
    for (const ZT_Settings_Clock::Timer &t : c.m_list_timer)
        out.append(QString::fromUtf8(t.m_str_name));
    return out;
}

// The messages the fake got since the last call, in order, without the
// round-trip marker; and the last 180 parsed.
struct TS_Sent {
    // In order of arrival, so a comparison with k_ts_upload checks the sequence as well as the
    // content.
    QList<quint32> ids;
    QByteArray text180;
    ZT_Settings_Clock record;
};

// Collects what the fake received since the last call and empties its list. A marker message 2000
// is sent last and waited for: messages of one connection arrive in order, so once the marker is
// there, everything sent before it is there too. This also lets a test prove that nothing was
// sent, without a fixed delay.
TS_Sent ts_sent(Online &online)
{
    TS_Sent s;
    online.m_client.send_cmd(2000);
    if (!online.m_fake.wait_for_message(2000)) {
        // On a timeout the result holds one impossible id. It equals neither an empty list nor the
        // upload sequence, so both kinds of check in the tests fail instead of passing on a dead
        // connection.
        s.ids = {0xffffffffu};
        return s;
    }
    for (const tt::Fake_Message &m : online.m_fake.received()) {
        if (m.id() == 2000)
            continue;
        s.ids.append(m.id());
        if (m.id() == 180) {
            QByteArray t = m.payload;
            // The closing zero byte is dropped so that the text can be compared directly with
            // serialize().
            if (t.endsWith('\0'))
                t.chop(1);
            s.text180 = t;
            // With several 180s in one batch the last one wins, for the text and for the parsed
            // record alike.
            s.record.set_text(t);
        }
    }
    // Without this the next call would report the same messages again.
    online.m_fake.clear_received();
    return s;
}

// One upload of the clock record: 180 carries the text, 182 and 183 follow. Tests compare against
// the whole list, so a second upload or a changed order fails too.
const QList<quint32> k_ts_upload{180, 182, 183};

// Builds a telegram with a single data byte, as a lock object sends it. cmd decides between write,
// response and read; byte is the raw value, so 2 can be sent as well as 0 and 1.
ZT_Addr_Tgm ts_tgm(const ZT_Addr &a, int cmd, int byte)
{
    ZT_Addr_Tgm t;
    // Clears the whole structure first, so the fields not set below are zero. It has to come
    // before the assignments, which it would otherwise wipe out.
    memset(&t, 0, sizeof(t));
    t.m_cmd = cmd;
    t.m_addr_group = a;
    t.m_data_typ = 1;
    t.m_data_length = 1;
    t.m_data[0] = uchar(byte);
    return t;
}

// A tile made by the page from its record.
HS_Uhr *ts_create(CZT_Gui_Control_Container *page, ZT_GUI_Control r)
{
    // The cast gives null when the factory made no control or one of another class, so callers
    // check the result before using it.
    return qobject_cast<HS_Uhr *>(page->create_control(r, true));
}

// Opens the list directly, without a press, a hold or the open mode. Each call shows the list
// anew, and showing reloads its copy of the clock, so changes that were not confirmed are gone.
HS_List *ts_open_list(HS_Uhr &tile)
{
    tile.open_list();
    return tile.list_popup();
}

// Rounds the centre to whole pixels, as the list's areas are QRectF while taps take a QPoint.
QPoint ts_center(const QRectF &r)
{
    return r.center().toPoint();
}

// A project file holding the world's records.
struct TS_File {
    // Gives the store a real project file in a temporary directory, so that tests can tell a
    // change in memory from one that was saved. The result is in ok, which a test checks before it
    // relies on the file.
    explicit TS_File(ZT_Project_Store &store) : m_store(store)
    {
        m_path = m_dir.filePath(QStringLiteral("zt_app.ztp")).toUtf8();
        // The clock records are copied out before load() and put back after it, so the world's
        // records are what gets saved, whatever loading the new path leaves in the store.
        const ZT_Settings_Clock clocks = store.m_settings_clock;
        ok = store.load(m_path) && store.create_tables();
        store.m_settings_clock = clocks;
        store.m_settings_clock.serialize();
        // Saves only when loading and creating the tables worked; a failure in either leaves ok
        // false.
        ok = ok && store.save(false, true);
    }
    // The clock record as the file holds it.
    QByteArray stored() const
    {
        // Reads through a second store, so the answer comes from the file and not from the records
        // the test already has in memory.
        ZT_Project_Store other;
        if (!other.load(m_path))
            return "<unreadable>";
        return other.m_settings_clock.serialize();
    }
    ZT_Project_Store &m_store;
    // QTemporaryDir removes the directory with this object, so it has to live as long as the test
    // uses the file.
    QTemporaryDir m_dir;
    QByteArray m_path;
    bool ok = false;
};

// Renders the widget into an image and saves it under the given name. QVERIFY inside a helper
// leaves only the helper: a failed save is recorded as a failure, but the calling test goes on to
// its next picture.
void ts_shot(QWidget *w, const QString &name)
{
    QVERIFY(w->grab().toImage().save(tarno_test::shot_path(QStringLiteral("time_switch"), QStringLiteral("%1.png").arg(name))));
}

} // namespace

// Qt Test runs the private slots one by one; a slot named like a test with _data fills the table
// for it, and the test then runs once per row. The tests build their own world on the stack, so no
// project state passes from one to the next. What they do share are the globals: the prompt, the
// menu runner, the current message box and g_app_mode.
class Tst_Time_Switch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Registration comes before the first test, since the page makes a tile from its type
        // number and needs both the house-state tile and the operator tile 111.
        register_operator_tiles();
        register_house_state_tiles();
    }
    void cleanup()
    {
        // Runs after each test function and each data row, also when a check failed. The installed
        // prompt and menu runner hold references to local variables of their test, so they must
        // not outlive it.
        set_clock_name_prompt(nullptr);
        set_page_target_runner(nullptr);
        CZT_Gui_Control_Popup_MsgBox_YesNo::current = nullptr;
    }
    void factory_and_params();
    void press_table_data();
    void press_table();
    void other_tiles_follow();
    void lock_table_data();
    void lock_table();
    void offline_keeps_the_change();
    void unlinked();
    void list_move_ok_and_unchanged();
    void list_delete_and_flags();
    void list_scroll_data();
    void list_scroll();
    void list_ok_after_clock_vanished();
    void record_180_with_both_popups();
    void hold_ticks_data();
    void hold_ticks();
    void edit_time_steps();
    void edit_entries_data();
    void edit_entries();
    void weekday_texts_data();
    void weekday_texts();
    void layout_data();
    void layout();
    void clock_menu_links();
    void page_index_follows_clock();
    void workbench_refresh();
    void shots();
};

void Tst_Time_Switch::factory_and_params()
{
    Tile_World world;
    ts_add_clock(*world.m_store, 1);
    HS_Uhr *tile = ts_create(world.page(), tile_record(HS_Uhr::k_gui_type, 160, 40));
    QVERIFY(tile);
    // The record names only type and size, so the values below are the defaults the tile fills in.
    QCOMPARE(tile->get_param(0), QStringLiteral("Uhr"));
    QCOMPARE(tile->get_param(3), QStringLiteral("1;0;0;0;0;#000000"));
    QCOMPARE(tile->get_param(4), QStringLiteral("0"));
    QCOMPARE(tile->get_param(15), QStringLiteral("0.5"));
    QCOMPARE(tile->get_param(16), QStringLiteral("434b51"));
    QCOMPARE(tile->get_param(25), QStringLiteral("1"));
    QVERIFY(tile->get_param(10).isEmpty());
    // The store has a clock named "Garten", but the tile is not linked to it and shows its default
    // caption.
    QCOMPARE(tile->texts(), QStringList{QStringLiteral("Uhr")});
    QCOMPARE(tile->help_page(), QStringLiteral("zt-gui-smartphone-hausstatus-uhr.html"));
    // No address links; the hold is 0.5 s.
    QVERIFY(tile->used_addrs().isEmpty());
    QCOMPARE(tile->m_hold_time, 0.5);
    QCOMPARE(tile->m_open_mode, 0);
    // "Zeit Popup": one decimal, steps of 0.1 s, the spin box's own range.
    const QList<ZT_Property_Row> rows = static_cast<CZT_Gui_Control_App_Tile *>(tile)->property_rows();
    // The row is looked up by its parameter number, so a new row before it does not break the
    // test.
    const auto hold = std::find_if(rows.begin(), rows.end(), [](const ZT_Property_Row &r) { return r.param == 15; });
    QVERIFY(hold != rows.end());
    QCOMPARE(hold->editor, ZT_Property_Editor::Spinbox);
    QCOMPARE(hold->decimals, 1);
    QCOMPARE(hold->step, 0.1);
    QCOMPARE(hold->suffix, QStringLiteral(" s"));
    // A minimum that is not below the maximum means that the row sets no range; equal bounds count
    // as well.
    QVERIFY(!(hold->min < hold->max));
}

// Each row is one press: the mode and hold time of the tile, the length of the press in ticks, and
// the two possible effects. In these rows a press either opens the list or toggles the clock,
// never both.
void Tst_Time_Switch::press_table_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("hold");
    QTest::addColumn<int>("ticks");   // 100-ms ticks while held
    QTest::addColumn<int>("open_at"); // tick at which the list opened; 0 never, -1 on the release
    QTest::addColumn<bool>("toggled");

    // 0.5 s are 5 ticks. After 4 the press still counts as a tap, so the release toggles the
    // clock.
    QTest::newRow("hold 0.5 released after 4") << 0 << QByteArray("0.5") << 4 << 0 << true;
    // Held one tick longer than needed: the list opens at the 5th tick, and the later release must
    // not toggle as well.
    QTest::newRow("hold 0.5 held 5") << 0 << QByteArray("0.5") << 6 << 5 << false;
    // Hold times of zero or less still need one tick, so the list opens at the first tick and not
    // at the press itself.
    QTest::newRow("hold 0 opens at 1") << 0 << QByteArray("0") << 1 << 1 << false;
    QTest::newRow("hold -2 opens at 1") << 0 << QByteArray("-2") << 1 << 1 << false;
    // In mode 1 the ticks do nothing; the release opens the list and the clock is not toggled.
    QTest::newRow("tap mode") << 1 << QByteArray("0.5") << 3 << -1 << false;
}

void Tst_Time_Switch::press_table()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, hold);
    QFETCH(int, ticks);
    QFETCH(int, open_at);
    QFETCH(bool, toggled);

    Tile_World world;
    ts_add_clock(*world.m_store, 2, 1);
    Tile_File file(*world.m_store);
    QVERIFY(file.ok);
    Online online(&world.m_host);
    QVERIFY(online.start());
    HS_Uhr tile(world.page(), ts_record(mode, hold));
    // Called by hand because the tile is constructed directly and not made by the page.
    tile.apply_properties();
    tile.show();
    QCOMPARE(tile.m_copy.m_active, 1);
    // Taken before the press, as the basis for both outcomes: unchanged, or changed in one field.
    const QByteArray before = world.m_store->m_settings_clock.serialize();

    const QPoint at(80, 20);
    // The middle of the 160 x 40 tile.
    press(&tile, at);
    int opened_at = 0;
    // Counts from 1, so that opened_at is the number of ticks passed and can be compared with
    // open_at as it stands.
    for (int i = 1; i <= ticks; ++i) {
        tile.tick(100);
        if (tile.m_list_opens == 1 && opened_at == 0)
            opened_at = i;
    }
    release(&tile, at);
    // On the release the list opens after the loop has ended, so opened_at stays 0 and the count
    // of openings is checked instead.
    if (open_at == -1)
        QCOMPARE(tile.m_list_opens, 1);
    else
        QCOMPARE(opened_at, open_at);
    for (int i = 0; i < 10; ++i)
        tile.tick(100);
    // Ten more ticks are one second, twice the longest hold in the table. A hold that went on
    // counting after the release would show up here as an opening too many.
    QCOMPARE(tile.m_list_opens, open_at == 0 ? 0 : 1);

    const TS_Sent s = ts_sent(online);
    if (!toggled) {
        QVERIFY(s.ids.isEmpty());
        QCOMPARE(world.m_store->m_settings_clock.serialize(), before);
        return;
    }
    // Exactly the record with m_active flipped, then 182 and 183.
    QCOMPARE(s.ids, k_ts_upload);
    // The expected text is made from the record before the press with one field altered, so a
    // change to another field of the clock fails the comparison as well.
    ZT_Settings_Clock expected;
    expected.set_text(before);
    expected.m_list_clock[0].m_active = 0;
    QCOMPARE(s.text180, expected.serialize());
    QCOMPARE(tile.m_copy.m_active, 0);
    QCOMPARE(zt_find_clock(&world.m_host, k_ts_guid)->m_active, 0);
}

void Tst_Time_Switch::other_tiles_follow()
{
    Tile_World world;
    ts_add_clock(*world.m_store, 1, 1);
    // The host gets the page in its list here because the test is about a change that spreads from
    // one tile to the others on that page.
    world.m_host.m_pages = {world.page()};
    Online online(&world.m_host);
    QVERIFY(online.start());
    TS_File file(*world.m_store);
    QVERIFY(file.ok);
    auto *a = ts_create(world.page(), ts_record());
    ZT_GUI_Control second = ts_record();
    // A guid of its own, so that the page holds two controls and not the same one twice.
    second.m_str_guid = "{tile-2}";
    auto *b = ts_create(world.page(), second);
    // The operator time-switch tile on the same clock.
    ZT_GUI_Control op = tile_record(111, 160, 40);
    // The operator tile keeps its clock link in parameter 7, where the house-state tile uses 10.
    set_param(op, 7, k_ts_guid);
    op.m_str_guid = "{tile-3}";
    auto *c = qobject_cast<CZT_Gui_Control_App_Uhr *>(world.page()->create_control(op, true));
    QVERIFY(a && b && c);
    QCOMPARE(b->m_copy.m_active, 1);
    QCOMPARE(c->m_copy.m_active, 1);
    // Only the first tile is tapped; the copies of the other two can change only by being told.
    tap(a, QPoint(80, 20));
    QCOMPARE(ts_sent(online).ids, k_ts_upload);
    QCOMPARE(a->m_copy.m_active, 0);
    QCOMPARE(b->m_copy.m_active, 0);
    QCOMPARE(c->m_copy.m_active, 0);
    // The operator window saved the project.
    ZT_Settings_Clock saved;
    // Parsed from the file, not from the store, so this proves that the change was written to
    // disk.
    saved.set_text(file.stored());
    QCOMPARE(saved.m_list_clock.size(), 1);
    QCOMPARE(saved.m_list_clock[0].m_active, 0);

    // The other way round: the operator tile toggles, the house-state tiles follow.
    QCOMPARE(c->toggle_auto(), ZT_Clock_Result::Done);
    // The first toggle went from 1 to 0, this one goes back to 1, so a tile that missed it would
    // still show 0.
    QCOMPARE(a->m_copy.m_active, 1);
    QCOMPARE(b->m_copy.m_active, 1);
    // The lock address is indexed on the page.
    QVERIFY(a->telegram_keys().contains(k_ts_lock));
}

// Columns: state and invert flag of the clock before, command and value of the telegram, state
// after. When before and after are equal, lock_table() also expects that nothing is uploaded.
void Tst_Time_Switch::lock_table_data()
{
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("invert");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("after");

    QTest::newRow("write 1 on automatic") << 1 << 0 << int(ZT_TGM_CMD_WRITE) << 1 << 0;
    QTest::newRow("write 1 on hand") << 0 << 0 << int(ZT_TGM_CMD_WRITE) << 1 << 0;
    QTest::newRow("write 0 on hand") << 0 << 0 << int(ZT_TGM_CMD_WRITE) << 0 << 1;
    QTest::newRow("write 0 on automatic") << 1 << 0 << int(ZT_TGM_CMD_WRITE) << 0 << 1;
    // A response counts like a write, while a read leaves the state alone whatever byte it
    // carries.
    QTest::newRow("response 1 on automatic") << 1 << 0 << int(ZT_TGM_CMD_RESP) << 1 << 0;
    QTest::newRow("read 1 on automatic") << 1 << 0 << int(ZT_TGM_CMD_READ) << 1 << 1;
    QTest::newRow("read 0 on hand") << 0 << 0 << int(ZT_TGM_CMD_READ) << 0 << 0;
    // The value is compared as a whole: a 2 does not take the clock out of automatic.
    QTest::newRow("value 2") << 1 << 0 << int(ZT_TGM_CMD_WRITE) << 2 << 1;
    // The invert flag is not consulted.
    QTest::newRow("inverted 0 on automatic") << 1 << 1 << int(ZT_TGM_CMD_WRITE) << 0 << 1;
    QTest::newRow("inverted 1 on automatic") << 1 << 1 << int(ZT_TGM_CMD_WRITE) << 1 << 0;
}

void Tst_Time_Switch::lock_table()
{
    QFETCH(int, active);
    QFETCH(int, invert);
    QFETCH(int, cmd);
    QFETCH(int, byte);
    QFETCH(int, after);

    Tile_World world;
    ts_add_clock(*world.m_store, 1, active, invert);
    Tile_File file(*world.m_store);
    QVERIFY(file.ok);
    Online online(&world.m_host);
    QVERIFY(online.start());
    HS_Uhr tile(world.page(), ts_record());
    tile.apply_properties();
    // These keys are the addresses by which a page routes telegrams to its tiles. The test then
    // hands the telegram to the tile itself; page_index_follows_clock() covers the way through the
    // page.
    QVERIFY(tile.telegram_keys().contains(k_ts_lock));
    // Another address changes nothing.
    tile.on_telegram(ts_tgm(ZT_Addr(5, 1, 3), int(ZT_TGM_CMD_WRITE), active));
    // The telegram for the neighbouring address 5/1/3 comes first, so if it had an effect, the
    // upload check at the end would see it.
    tile.on_telegram(ts_tgm(k_ts_lock, cmd, byte));
    QCOMPARE(zt_find_clock(&world.m_host, k_ts_guid)->m_active, after);
    QCOMPARE(tile.m_copy.m_active, after);
    // Only a real change is uploaded: "write 1 on hand" goes from 0 to 0 and sends nothing, "write
    // 0 on hand" goes from 0 to 1 and sends one upload.
    QCOMPARE(ts_sent(online).ids, after != active ? k_ts_upload : QList<quint32>{});
}

void Tst_Time_Switch::offline_keeps_the_change()
{
    Tile_World world;
    ts_add_clock(*world.m_store, 2, 1);
    world.m_host.m_pages = {world.page()};
    TS_File file(*world.m_store);
    QVERIFY(file.ok);
    // Collects the notices the user would see. No Online is created in this test, so there is no
    // connection throughout.
    Notices notices;
    auto *tile = ts_create(world.page(), ts_record());
    ZT_GUI_Control second = ts_record();
    second.m_str_guid = "{tile-2}";
    auto *other = ts_create(world.page(), second);
    QVERIFY(tile && other);
    const QString offline = QStringLiteral("Keine Verbindung zur Steuerung");

    // A tap: nothing sent, said so; the project, its file and the other
    // tile hold the change.
    tap(tile, QPoint(80, 20));
    // Exactly one notice for one tap, although the change also reaches a second tile.
    QCOMPARE(notices.texts, QStringList{offline});
    QCOMPARE(zt_find_clock(&world.m_host, k_ts_guid)->m_active, 0);
    QCOMPARE(tile->m_copy.m_active, 0);
    QCOMPARE(other->m_copy.m_active, 0);
    QCOMPARE(file.stored(), world.m_store->m_settings_clock.serialize());
    // A lock telegram alike.
    tile->on_telegram(ts_tgm(k_ts_lock, int(ZT_TGM_CMD_WRITE), 0));
    // The state is 0 after the tap, so the lock value 0 turns automatic on again and gives the
    // second notice.
    QCOMPARE(notices.texts.size(), 2);
    QCOMPARE(tile->m_copy.m_active, 1);
    QCOMPARE(other->m_copy.m_active, 1);

    // The list's OK: the popup hides, the notice says that nothing was
    // sent, the project and its file hold the change.
    HS_List *list = ts_open_list(*tile);
    QVERIFY(list && list->isVisible());
    // Two changes in one editing session: "down" on row 0 swaps T0 and T1, and the hand button
    // sets the state from 1 to 0. One OK has to store both.
    tap(list, ts_center(list->row_areas(list->row_rect(0)).down));
    tap(list, ts_center(list->m_rect_hand));
    QVERIFY(list->m_model.modified());
    tap(list, ts_center(list->m_rect_ok));
    QVERIFY(!list->isVisible());
    // The change counts as taken over although nothing was sent, so the model is no longer marked
    // as modified.
    QVERIFY(!list->m_model.modified());
    QCOMPARE(notices.texts.size(), 3);
    QCOMPARE(notices.texts.last(), offline);
    // Looked up after the OK, since the result points into the project's list, which the OK has
    // just changed.
    const ZT_Settings_Clock::Clock *c = zt_find_clock(&world.m_host, k_ts_guid);
    QVERIFY(c);
    // The extra parentheses are needed: the comma inside the braces would otherwise split the
    // macro's arguments.
    QCOMPARE(ts_names(*c), (QStringList{"T1", "T0"}));
    QCOMPARE(c->m_active, 0);
    QCOMPARE(file.stored(), world.m_store->m_settings_clock.serialize());
    QCOMPARE(other->m_copy.m_active, 0);
    QCOMPARE(ts_names(other->m_copy), (QStringList{"T1", "T0"}));
    QCOMPARE(ts_names(tile->m_copy), (QStringList{"T1", "T0"}));
}

void Tst_Time_Switch::unlinked()
{
    Tile_World world;
    ts_add_clock(*world.m_store, 1, 1);
    Notices notices;
    // Two ways of being without a clock, an empty link and one to a guid the project does not
    // have, are expected to behave the same.
    for (const QByteArray &guid : {QByteArray(), QByteArray("{gone}")}) {
        // Mode 1, in which a linked tile would open its list on each of the two releases.
        ZT_GUI_Control r = ts_record(1);
        set_param(r, 10, guid);
        HS_Uhr tile(world.page(), r);
        tile.apply_properties();
        tile.show();
        tap(&tile, QPoint(80, 20));
        press(&tile, QPoint(80, 20));
        for (int i = 0; i < 8; ++i)
            tile.tick(100);
        release(&tile, QPoint(80, 20));
        QCOMPARE(tile.m_list_opens, 0);
        QVERIFY(!tile.list_popup());
        // The store's clock is active, so a 0 here shows that the tile did not pick up some other
        // clock but keeps an empty copy.
        QCOMPARE(tile.m_copy.m_active, 0);
        QVERIFY(tile.m_copy.m_addr_db_lock == ZT_Addr());
        QVERIFY(!tile.telegram_keys().contains(k_ts_lock));
    }
    // Two links with one short and one long press each make four notices; holding the tile past
    // its hold time adds none.
    QCOMPARE(notices.texts.size(), 4);
    for (const QString &t : notices.texts)
        QCOMPARE(t, QStringLiteral("Bedienelement nicht mit vorhandener Uhr verknüpft."));
}

void Tst_Time_Switch::list_move_ok_and_unchanged()
{
    Tile_World world;
    ts_add_clock(*world.m_store, 3);
    Tile_File file(*world.m_store);
    QVERIFY(file.ok);
    Online online(&world.m_host);
    QVERIFY(online.start());
    HS_Uhr tile(world.page(), ts_record());
    tile.apply_properties();
    tile.show();
    HS_List *list = ts_open_list(tile);
    QVERIFY(list && list->isVisible());

    // OK unchanged uploads nothing.
    tap(list, ts_center(list->m_rect_ok));
    QVERIFY(!list->isVisible());
    QVERIFY(ts_sent(online).ids.isEmpty());

    list = ts_open_list(tile);
    // A move that cannot be done must not mark the list as modified, or OK would upload an
    // unchanged record.
    tap(list, ts_center(list->row_areas(list->row_rect(0)).up)); // nothing above row 0
    QVERIFY(!list->m_model.modified());
    // From T0 T1 T2, "down" on row 0 gives T1 T0 T2; "up" on row 2 then gives T1 T2 T0.
    tap(list, ts_center(list->row_areas(list->row_rect(0)).down));
    tap(list, ts_center(list->row_areas(list->row_rect(2)).up));
    QCOMPARE(ts_names(list->m_model.clock()), (QStringList{"T1", "T2", "T0"}));
    // The list works on its own copy, so the project keeps the old order until OK.
    QCOMPARE(ts_names(*zt_find_clock(&world.m_host, k_ts_guid)), (QStringList{"T0", "T1", "T2"}));
    tap(list, ts_center(list->m_rect_ok));
    QVERIFY(!list->isVisible());
    const TS_Sent s = ts_sent(online);
    QCOMPARE(s.ids, k_ts_upload);
    QCOMPARE(s.record.m_list_clock.size(), 1);
    QCOMPARE(ts_names(s.record.m_list_clock[0]), (QStringList{"T1", "T2", "T0"}));
    QCOMPARE(ts_names(tile.m_copy), (QStringList{"T1", "T2", "T0"}));

    // The close box drops a change.
    list = ts_open_list(tile);
    // This would give T2 T1 T0. The close box drops it, and the reopened list below shows the
    // stored order again.
    tap(list, ts_center(list->row_areas(list->row_rect(0)).down));
    tap(list, list->close_rect().center());
    QVERIFY(!list->isVisible());
    QVERIFY(ts_sent(online).ids.isEmpty());
    list = ts_open_list(tile);
    QCOMPARE(ts_names(list->m_model.clock()), (QStringList{"T1", "T2", "T0"}));
}

void Tst_Time_Switch::list_delete_and_flags()
{
    Tile_World world;
    ts_add_clock(*world.m_store, 3);
    // Adding off and both edit flags off: rows are still moved, deleted and opened.
    ZT_GUI_Control r = ts_record();
    // Parameter 5 governs whether a new switching time is offered; 6 and 7 are the two edit flags.
    set_param(r, 5, "0");
    set_param(r, 6, "0");
    set_param(r, 7, "0");
    HS_Uhr tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    int asked = 0;
    // Stands in for the name dialog and counts its calls. It would confirm at once, so a "new"
    // that was taken would show in the counter.
    set_clock_name_prompt([&asked](QWidget *, const QString &, const QString &, QString *) {
        ++asked;
        return true;
    });
    HS_List *list = ts_open_list(tile);
    QVERIFY(!list->new_offered());
    tap(list, ts_center(list->m_rect_new));
    QCOMPARE(asked, 0);
    QCOMPARE(list->m_model.count(), 3);

    using YN = CZT_Gui_Control_Popup_MsgBox_YesNo;
    // The same row is deleted twice, answered first with No and then with Yes. The row count
    // checked in each round is the one before the answer; after both rounds only T1 is gone, so No
    // kept it.
    for (int answer : {YN::Key_No, YN::Key_Yes}) {
        tap(list, ts_center(list->row_areas(list->row_rect(1)).erase));
        // A QPointer turns null when the box is destroyed, where a plain pointer would be left
        // dangling.
        QPointer<YN> box = YN::current;
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->m_str_text, QStringLiteral("Schaltzeit wirklich löschen?"));
        // The box carries the row as text, here 1 for the second row.
        QCOMPARE(box->m_str_tag, QStringLiteral("1"));
        QCOMPARE(box->m_color_frame, tile.m_color_popup_title);
        QCOMPARE(list->m_model.count(), 3);
        tap(box, box->m_list_key_rects.at(answer).center());
    }
    QCOMPARE(ts_names(list->m_model.clock()), (QStringList{"T0", "T2"}));
    tap(list, ts_center(list->row_areas(list->row_rect(0)).down));
    QCOMPARE(ts_names(list->m_model.clock()), (QStringList{"T2", "T0"}));
    // The list is now T2 T0, so a tap on the name in row 1 opens T0.
    tap(list, ts_center(list->row_areas(list->row_rect(1)).name));
    QVERIFY(list->edit_popup() && list->edit_popup()->isVisible());
    QCOMPARE(list->edit_popup()->row(), 1);
    // Time editing off: the time steps ignore presses.
    HS_Edit *edit = list->edit_popup();
    tap(edit, edit->m_rect_time_plus.center());
    // T0 is at 6:00; had the press been taken, the minute would be 1.
    QCOMPARE(edit->timer()->m_minute, 0);
    // The pointer has the operator tile's popup type; the cast checks that the list made the
    // house-state subclass.
    QVERIFY(qobject_cast<CZT_Gui_Control_App_Hausstatus_Uhr_Popup_Edit *>(edit));

    // With the hand/auto flag off the button is not taken.
    ZT_GUI_Control no_hand = ts_record();
    // Parameter 25 is the flag for the hand/auto button. A second tile is used, so the changes
    // still open in the first list play no part.
    set_param(no_hand, 25, "0");
    HS_Uhr plain(world.page(), no_hand);
    plain.apply_properties();
    plain.show();
    HS_List *other = ts_open_list(plain);
    QVERIFY(other->new_offered());
    tap(other, ts_center(other->m_rect_hand));
    QVERIFY(!other->m_model.modified());
}

// The rows lie on both sides of the limit: lists of 3 and 4 rows stay put, lists of 5 and 7
// scroll.
void Tst_Time_Switch::list_scroll_data()
{
    QTest::addColumn<int>("timers");
    QTest::addColumn<bool>("by_wheel");
    QTest::addColumn<bool>("moves");
    // 13 notches (or a long drag) are far past the lower bound.
    QTest::newRow("3 rows, wheel") << 3 << true << false;
    QTest::newRow("3 rows, drag") << 3 << false << false;
    QTest::newRow("4 rows, wheel") << 4 << true << false;
    QTest::newRow("5 rows, wheel") << 5 << true << true;
    QTest::newRow("7 rows, wheel") << 7 << true << true;
    QTest::newRow("7 rows, drag") << 7 << false << true;
}

void Tst_Time_Switch::list_scroll()
{
    QFETCH(int, timers);
    QFETCH(bool, by_wheel);
    QFETCH(bool, moves);
    Tile_World world;
    ts_add_clock(*world.m_store, timers);
    HS_Uhr tile(world.page(), ts_record());
    tile.apply_properties();
    tile.show();
    HS_List *list = ts_open_list(tile);
    QVERIFY(list && list->isVisible());
    const QPoint at = ts_center(list->m_rect_list);
    // The lowest offset, at which 2 px of the last row are still in view. Five rows of 40 px, for
    // example, would give -(200 - 2) = -198.
    const int bound = int(-(timers * list->m_rect_row.height() - 2));
    // Sends one wheel event to the list and returns once it is handled. A delta of 120 is one
    // notch in Qt, negative for scrolling down.
    auto notch = [&](int delta) {
        QWheelEvent e(QPointF(at), QPointF(list->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &e);
    };
    if (by_wheel) {
        notch(-120);
        // One notch moves the content by 40 px; twelve more follow, so 520 px are asked for in
        // all.
        QCOMPARE(list->m_scroll.offset(), moves ? -40 : 0);
        for (int i = 0; i < 12; ++i)
            notch(-120);
    } else {
        press(list, at);
        // First a short move, then one of 4000 px, so that the limit and not the length of the
        // drag decides where the list stops.
        move(list, at + QPoint(0, -40));
        move(list, at + QPoint(0, -4000));
        release(list, at + QPoint(0, -4000));
    }
    QCOMPARE(list->m_scroll.offset(), moves ? bound : 0);
    // The first row stays where it belongs, or 2 px of the last row remain.
    const QRectF last = list->row_rect(timers - 1);
    // row_rect() includes the scroll offset, so the bottom of the last row lies 2 px below the top
    // of the first row's place. Adding 0.5 before the cut rounds to the nearest pixel: 1.9999
    // becomes 2.
    if (moves)
        QCOMPARE(int(last.bottom() - list->m_rect_row.top() + 0.5), 2);
    else
        QCOMPARE(list->row_rect(0).top(), list->m_rect_row.top());
    // Back up: never above the top.
    for (int i = 0; i < 40; ++i)
        notch(120);
    // The offset is never positive; further notches at the top change nothing.
    QCOMPARE(list->m_scroll.offset(), 0);
}

void Tst_Time_Switch::list_ok_after_clock_vanished()
{
    Tile_World world;
    ts_add_clock(*world.m_store, 2);
    Online online(&world.m_host);
    QVERIFY(online.start());
    Notices notices;
    HS_Uhr tile(world.page(), ts_record());
    tile.apply_properties();
    tile.show();
    HS_List *list = ts_open_list(tile);
    tap(list, ts_center(list->row_areas(list->row_rect(0)).down));
    // The clock is removed while the list is open with an unsaved move. The popup's own copy is
    // not touched by this.
    world.m_store->m_settings_clock.m_list_clock.clear();
    tap(list, ts_center(list->m_rect_ok));
    // Other than in the offline case, where OK keeps the change and hides the list, there is no
    // clock left to store it in, so the list stays open with its edits.
    QVERIFY(list->isVisible());
    QVERIFY(list->m_model.modified());
    QCOMPARE(notices.texts, QStringList{QStringLiteral("Bedienelement nicht mit vorhandener Uhr verknüpft.")});
    QCOMPARE(ts_names(list->m_model.clock()), (QStringList{"T1", "T0"}));
    QVERIFY(ts_sent(online).ids.isEmpty());
    // OK must not bring the removed clock back into the project.
    QCOMPARE(world.m_store->m_settings_clock.m_list_clock.size(), 0);
}

void Tst_Time_Switch::record_180_with_both_popups()
{
    Tile_World world;
    ts_add_clock(*world.m_store, 3);
    world.m_host.m_pages = {world.page()};
    Online online(&world.m_host);
    QVERIFY(online.start());
    auto *tile = ts_create(world.page(), ts_record());
    QVERIFY(tile);
    tile->show();
    // As the operator window: a differing record replaces the project's,
    // then the page gets the message.
    QObject::connect(&online.m_client,
                     qOverload<CZT_Network_Msg *, unsigned char *>(&CZT_Forgel_Network_Client::onDataReadClient),
                     world.page(), [&world](CZT_Network_Msg *msg, unsigned char *data) {
                         // The store is updated before the page gets the message, since the tile
                         // takes its record from the store. In the other order it would read the
                         // old one.
                         if (msg->id == 180) {
                             const QByteArray text = zt_msg_text(msg, data);
                             if (text != world.m_store->m_settings_clock.serialize())
                                 world.m_store->m_settings_clock.set_text(text);
                         }
                         world.page()->forward_message(msg, data);
                     });
    HS_List *list = ts_open_list(*tile);
    // Row 2 is chosen because the record sent later has a single switching time, so this row then
    // exists only in the popups' copy.
    list->open_edit(2);
    HS_Edit *edit = list->edit_popup();
    QVERIFY(edit && edit->isVisible());
    tap(edit, edit->m_rect_minute.center());
    QVERIFY(edit->keypad()->isVisible());
    // One step of "+" makes the list count as modified, so there is an edit that could be lost.
    tap(edit, edit->m_rect_time_plus.center());
    QVERIFY(list->m_model.modified());

    ZT_Settings_Clock remote;
    // A copy made by way of the text, so changing it leaves the project alone until the message
    // arrives.
    remote.set_text(world.m_store->m_settings_clock.serialize());
    remote.m_list_clock[0].m_list_timer.resize(1);
    remote.m_list_clock[0].m_list_timer[0].m_str_name = "Fern";
    remote.m_list_clock[0].m_active = 0;
    QVERIFY(controller_sends(online, 180, remote.serialize()));
    // The tile follows the record; the popups keep their copy and edits
    // (only showing the list reloads it).
    QCOMPARE(ts_names(tile->m_copy), QStringList{"Fern"});
    QCOMPARE(tile->m_copy.m_active, 0);
    QVERIFY(edit->isVisible());
    QVERIFY(edit->keypad()->isVisible());
    QVERIFY(list->isVisible());
    QVERIFY(list->m_model.modified());
    QCOMPARE(ts_names(list->m_model.clock()), (QStringList{"T0", "T1", "T2"}));
    // The entry is made after the record came in and has to land in the popup's own third
    // switching time, though the project no longer has one.
    edit->keypad()->m_str_input = QStringLiteral("5");
    emit edit->keypad()->signal_ok();
    for (int i = 0; i < 15; ++i)
        edit->on_tick(100);
    edit->repaint();
    // Ticks and a repaint come first, to show that the popup goes on working with its own row.
    QVERIFY(edit->timer());
    QCOMPARE(list->m_model.timer(2)->m_minute, 5);
}

// A tick is 100 ms. Times below one tick, zero and negative ones included, still take one, and
// 0.15 s, one and a half ticks, takes 2.
void Tst_Time_Switch::hold_ticks_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("ticks");
    QTest::newRow("0.5") << 0.5 << 5;
    QTest::newRow("0") << 0.0 << 1;
    QTest::newRow("negative") << -1.0 << 1;
    QTest::newRow("0.1") << 0.1 << 1;
    QTest::newRow("0.15") << 0.15 << 2;
    QTest::newRow("1.0") << 1.0 << 10;
    QTest::newRow("2.5") << 2.5 << 25;
}

void Tst_Time_Switch::hold_ticks()
{
    QFETCH(double, seconds);
    QFETCH(int, ticks);
    QCOMPARE(HS_Uhr::hold_ticks(seconds), ticks);
}

void Tst_Time_Switch::edit_time_steps()
{
    Tile_World world;
    ts_add_clock(*world.m_store, 1);
    // 23:59 on 24.12. is one step before midnight. If the step carried over into the date, the day
    // would become 25.
    world.m_store->m_settings_clock.m_list_clock[0].m_list_timer[0].m_hour = 23;
    world.m_store->m_settings_clock.m_list_clock[0].m_list_timer[0].m_minute = 59;
    world.m_store->m_settings_clock.m_list_clock[0].m_list_timer[0].m_day = 24;
    world.m_store->m_settings_clock.m_list_clock[0].m_list_timer[0].m_month = 12;
    Tile_File file(*world.m_store);
    QVERIFY(file.ok);
    HS_Uhr tile(world.page(), ts_record());
    tile.apply_properties();
    tile.show();
    HS_List *list = ts_open_list(tile);
    list->open_edit(0);
    HS_Edit *edit = list->edit_popup();
    QVERIFY(edit && edit->isVisible());
    // Points to the switching time being edited, so each check reads the current values without
    // fetching it again.
    const ZT_Settings_Clock::Timer *t = edit->timer();
    tap(edit, edit->m_rect_time_plus.center());
    QCOMPARE(t->m_hour, 0);
    QCOMPARE(t->m_minute, 0);
    tap(edit, edit->m_rect_time_minus.center());
    QCOMPARE(t->m_hour, 23);
    QCOMPARE(t->m_minute, 59);
    QCOMPARE(t->m_day, 24);
    QCOMPARE(t->m_month, 12);
    // "+" and "-" cancel each other out, 23:59 to 0:00 and back, yet the list counts as modified:
    // the flag records that something was edited and does not compare values.
    QVERIFY(list->m_model.modified());

    // Held "+": one step at the press, then from the 12th tick one per tick.
    press(edit, edit->m_rect_time_plus.center());
    // The step at the press goes from 23:59 to 0:00. Ticks 1 to 11 add nothing; ticks 12 and 13
    // add one minute each, which gives 2.
    QCOMPARE(t->m_minute, 0);
    for (int i = 1; i <= 11; ++i)
        edit->on_tick(100);
    QCOMPARE(t->m_minute, 0);
    edit->on_tick(100);
    edit->on_tick(100);
    QCOMPARE(t->m_minute, 2);
    release(edit, edit->m_rect_time_plus.center());
    // A tick after the release must not step any more.
    edit->on_tick(100);
    QCOMPARE(t->m_minute, 2);

    // "Datum" and "OK" here and in the list upload a dated switching time.
    ZT_GUI_Control dated = ts_record();
    // Parameter 21 switches the date choice on.
    set_param(dated, 21, "1");
    Online online(&world.m_host);
    QVERIFY(online.start());
    HS_Uhr kind(world.page(), dated);
    kind.apply_properties();
    kind.show();
    HS_List *l2 = ts_open_list(kind);
    // The first list was never confirmed, so this one starts from the project's 23:59 and not from
    // the steps made above.
    l2->open_edit(0);
    HS_Edit *e2 = l2->edit_popup();
    tap(e2, e2->m_rect_year_date.center());
    // Type 1 is a dated switching time; the tap changes it in the popup first. OK there returns to
    // the list, and only the list's OK uploads.
    QCOMPARE(e2->timer()->m_typ, 1);
    tap(e2, e2->m_rect_ok.center());
    QVERIFY(!e2->isVisible());
    tap(l2, ts_center(l2->m_rect_ok));
    const TS_Sent s = ts_sent(online);
    QCOMPARE(s.ids, k_ts_upload);
    QCOMPARE(s.record.m_list_clock[0].m_list_timer[0].m_typ, 1);
}

// Each row makes one entry and gives all four fields after it, so a value that lands in the wrong
// field is noticed too.
void Tst_Time_Switch::edit_entries_data()
{
    QTest::addColumn<QString>("cell"); // tapped, then the keys typed on its keypad; empty: handed to the slot
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("entry"); // keys ("." the point, "-" the sign key), or the slot's entry
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("sent"); // writes to the output address (send flag on)

    // Starting from 6:30 on 15.6; with the send flag every entry writes
    // the value. Entries are unsigned whole numbers, anything else 0; the
    // keypad holds each field's range and writes the limited entry back in
    // its shortest form.
    QTest::newRow("hour 9") << "hour" << "m_rc_tm_time_h" << "9" << 9 << 30 << 15 << 6 << 1;
    // 7.5 lies within the range, so the keypad lets it through; as it is no whole number it is
    // read as 0.
    QTest::newRow("hour 7.5") << "hour" << "m_rc_tm_time_h" << "7.5" << 0 << 30 << 15 << 6 << 1;
    // The keypad limits 30 to the highest hour, 23.
    QTest::newRow("hour 30") << "hour" << "m_rc_tm_time_h" << "30" << 23 << 30 << 15 << 6 << 1;
    // The sign key pressed twice cancels itself out.
    QTest::newRow("hour +5") << "hour" << "m_rc_tm_time_h" << "5--" << 5 << 30 << 15 << 6 << 1; // written back as 5
    QTest::newRow("minute 7.4") << "minute" << "m_rc_tm_time_m" << "7.4" << 6 << 0 << 15 << 6 << 1;
    QTest::newRow("minute 45") << "minute" << "m_rc_tm_time_m" << "45" << 6 << 45 << 15 << 6 << 1;
    QTest::newRow("day 0") << "day" << "m_rc_tm_day" << "0" << 6 << 30 << 1 << 6 << 1;
    QTest::newRow("day 40") << "day" << "m_rc_tm_day" << "40" << 6 << 30 << 31 << 6 << 1;
    // The day is limited to 1 to 31 without regard to the month, so the 31st is kept for June.
    QTest::newRow("day 31 of June") << "day" << "m_rc_tm_day" << "31" << 6 << 30 << 31 << 6 << 1;
    // Read as 0 like the hour 7.5, but a day starts at 1, so it ends as 1.
    QTest::newRow("day 2.5") << "day" << "m_rc_tm_day" << "2.5" << 6 << 30 << 1 << 6 << 1;
    QTest::newRow("month 0") << "month" << "m_rc_tm_month" << "0" << 6 << 30 << 15 << 1 << 1;
    QTest::newRow("month 13") << "month" << "m_rc_tm_month" << "13" << 6 << 30 << 15 << 12 << 1;
    QTest::newRow("month 7.5") << "month" << "m_rc_tm_month" << "7.5" << 6 << 30 << 15 << 1 << 1;
    // The keypad hands over no text that is no number, nor another tag.
    QTest::newRow("hour text") << "" << "m_rc_tm_time_h" << "abc" << 0 << 30 << 15 << 6 << 1;
    QTest::newRow("value") << "" << "m_rc_tm_value" << "1" << 6 << 30 << 15 << 6 << 1;
    // An unknown tag changes none of the fields, but still counts as an entry and writes the value
    // once.
    QTest::newRow("other tag") << "" << "m_rc_tm_other" << "3" << 6 << 30 << 15 << 6 << 1;
}

void Tst_Time_Switch::edit_entries()
{
    QFETCH(QString, cell);
    QFETCH(QString, tag);
    QFETCH(QString, entry);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, sent);

    Tile_World world;
    // Adds the clock's output address to the project as "Ventil", as the entries in this test are
    // to write to it.
    world.add_addr(5, 1, 1, "Ventil", 1, 0);
    ts_add_clock(*world.m_store, 1);
    // A reference into the store's list, filled before the tile and its popup take their copies.
    ZT_Settings_Clock::Timer &st = world.m_store->m_settings_clock.m_list_clock[0].m_list_timer[0];
    st.m_hour = 6;
    st.m_minute = 30;
    st.m_day = 15;
    st.m_month = 6;
    st.m_value = 0;
    // A dated switching time, as the rows also tap the day and month cells.
    st.m_typ = 1;
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control r = ts_record();
    // Parameter 24 is the send flag, the reason why each entry is expected to write to the output
    // address.
    set_param(r, 24, "1");
    HS_Uhr tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    HS_List *list = ts_open_list(tile);
    list->open_edit(0);
    HS_Edit *edit = list->edit_popup();
    QVERIFY(edit && edit->keypad());
    CZT_Gui_Control_Popup_Keyboard_10 *k = edit->keypad();
    if (cell.isEmpty()) {
        // The direct way: tag and text are set as the keypad would hold them, then its OK signal
        // is raised. This reaches cases that cannot be typed, such as letters or an unknown tag.
        k->m_str_tag = tag;
        k->m_str_input = entry;
        emit k->signal_ok();
    } else {
        const QMap<QString, QRect> cells{{"hour", edit->m_rect_hour},
                                         {"minute", edit->m_rect_minute},
                                         {"day", edit->m_rect_day},
                                         {"month", edit->m_rect_month}};
        tap(edit, cells.value(cell).center());
        QVERIFY(k->isVisible());
        // The tap has to give the keypad the tag of the cell, since the tag decides which field
        // the entry goes to.
        QCOMPARE(k->m_str_tag, tag);
        type_on_keypad(k, entry);
        QVERIFY(!k->isVisible());
    }
    const ZT_Settings_Clock::Timer *t = edit->timer();
    QVERIFY(t);
    QCOMPARE(t->m_hour, hour);
    QCOMPARE(t->m_minute, minute);
    QCOMPARE(t->m_day, day);
    QCOMPARE(t->m_month, month);
    // Exactly one write per entry; opening the popup or the keypad must not add one.
    QCOMPARE(online.writes_to(k_ts_write).size(), sent);
    QVERIFY(list->m_model.modified());
}

void Tst_Time_Switch::weekday_texts_data()
{
    // Index 0 is Sunday and 6 is Saturday, while the text starts with Monday and ends with Sunday.
    // "1101000" is Sunday, Monday and Wednesday and reads "Mo; Mi; So".
    QTest::addColumn<QString>("days"); // flags Sunday first
    QTest::addColumn<QString>("text");
    QTest::newRow("all") << "1111111" << "Mo-So";
    QTest::newRow("work days") << "0111110" << "Mo-Fr";
    QTest::newRow("weekend") << "1000001" << "Sa-So";
    QTest::newRow("Mo Mi So") << "1101000" << "Mo; Mi; So";
    // Six days in a row get no short form and are listed one by one.
    QTest::newRow("Mo to Sa") << "0111111" << "Mo; Di; Mi; Do; Fr; Sa";
    QTest::newRow("none") << "0000000" << "";
}

void Tst_Time_Switch::weekday_texts()
{
    QFETCH(QString, days);
    QFETCH(QString, text);
    ZT_Settings_Clock::Timer t;
    for (int i = 0; i < 7; ++i)
        t.m_fwekday[i] = days.at(i) == QLatin1Char('1');
    QCOMPARE(CZT_Gui_Control_App_Uhr_Popup_Edit::weekday_text(t), text);
    QCOMPARE(CZT_Gui_Control_App_Uhr_Popup_Edit::month_name(12), QStringLiteral("Dezember"));
    // A month outside 1 to 12 gives an empty text.
    QCOMPARE(CZT_Gui_Control_App_Uhr_Popup_Edit::month_name(13), QString());
}

void Tst_Time_Switch::layout_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QRect>("text");
    QTest::addColumn<QRect>("icon");
    QTest::newRow("horizontal") << 0 << QByteArray("1;0;0;0;0;#000000") << QRect(0, 0, 160, 40) << QRect(0, 0, 160, 40);
    // The frame of 2 px is taken off on each side of the icon: 160 - 4 = 156 and 40 - 4 = 36. The
    // text keeps the whole tile.
    QTest::newRow("horizontal framed") << 0 << QByteArray("2;0;0;1;0;#000000") << QRect(0, 0, 160, 40)
                                       << QRect(2, 2, 156, 36);
    // The right end is a square as high as the tile, 40 px, which leaves 120 for the text. The
    // icon sits in it with 4 px on each side: 120 + 4 = 124 and 40 - 8 = 32.
    QTest::newRow("vertical") << 1 << QByteArray("2;0;0;1;0;#000000") << QRect(0, 0, 120, 40) << QRect(124, 4, 32, 32);
}

void Tst_Time_Switch::layout()
{
    QFETCH(int, view);
    QFETCH(QByteArray, frame);
    QFETCH(QRect, text);
    QFETCH(QRect, icon);
    Tile_World world;
    ts_add_clock(*world.m_store, 1);
    ZT_GUI_Control r = ts_record();
    set_param(r, 4, QByteArray::number(view));
    set_param(r, 3, frame);
    HS_Uhr tile(world.page(), r);
    tile.apply_properties();
    // The size is set after the properties, so the rectangles are checked for the final 160 x 40.
    tile.resize(160, 40);
    QCOMPARE(tile.m_rect_text, text);
    QCOMPARE(tile.m_rect_icon, icon);
}

void Tst_Time_Switch::clock_menu_links()
{
    Editor_World ew;
    ts_add_clock(*ew.world.m_store, 1, 1);
    ZT_Settings_Clock::Clock second;
    second.m_str_guid = "{clock-2}";
    second.m_str_name = "Pumpe";
    second.m_addr_db_lock = ZT_Addr(5, 2, 2);
    second.m_active = 1;
    ew.world.m_store->m_settings_clock.m_list_clock.append(second);
    ZT_GUI_Control r = ts_record();
    // Starts without a link, so that the menu offers nothing to take a title from.
    set_param(r, 10, "");
    auto *tile = ts_create(ew.world.page(), r);
    QVERIFY(tile);
    const QList<ZT_Page_Target_Entry> entries = zt_clock_menu_entries(&ew.host, tile->m_guid);
    QCOMPARE(entries.size(), 4);
    // The number in front counts from 0, so the second clock is "1".
    QCOMPARE(entries[1].text, QStringLiteral("1: Pumpe"));
    // The last entry is disabled as long as the tile has no clock.
    QVERIFY(!entries[3].enabled);
    QVERIFY(tile->take_clock_menu_choice(QStringLiteral("{clock-2}")));
    QCOMPARE(tile->get_param(10), QStringLiteral("{clock-2}"));
    // Choosing a clock also has to renew the tile's keys, or lock telegrams for the new clock
    // would not be routed to it.
    QVERIFY(tile->telegram_keys().contains(ZT_Addr(5, 2, 2)));
    QVERIFY(tile->take_clock_menu_choice(QString::fromLatin1(k_clock_menu_take_title)));
    QCOMPARE(tile->get_param(0), QStringLiteral("Pumpe"));
    // An unknown choice is refused and leaves the existing link as it is.
    QVERIFY(!tile->take_clock_menu_choice(QStringLiteral("{nothing}")));
    QCOMPARE(tile->get_param(10), QStringLiteral("{clock-2}"));

    // The right button and a click on "Titel übernehmen": the clock's name
    // becomes the caption and the page is marked; with the clock gone the
    // caption stays and the page is marked all the same.
    Gui_Test_Editor panel;
    ew.host.m_gui_editor = &panel;
    ew.host.m_app = false;
    int runs = 0;
    // Takes the place of showing the menu, which would block the test: it looks for the title
    // entry and returns its data as the user's choice.
    set_page_target_runner([&runs](QMenu *menu) {
        ++runs;
        // Searches submenus first-found and skips a disabled entry, returning an empty text if
        // there is no match. The function captures itself by reference in order to recurse, which
        // works because it is used only while this scope lasts.
        std::function<QString(QMenu *)> pick = [&pick](QMenu *m) {
            for (QAction *a : m->actions()) {
                if (a->menu()) {
                    const QString d = pick(a->menu());
                    if (!d.isEmpty())
                        return d;
                } else if (a->text() == QStringLiteral("Titel übernehmen") && a->isEnabled()) {
                    return a->data().toString();
                }
            }
            return QString();
        };
        return pick(menu);
    });
    const auto right_click_take_title = [&]() {
        // Both marks are cleared before the click, so that a mark found afterwards comes from this
        // click.
        ew.host.m_modified = false;
        ew.world.page()->set_modified(false);
        QTest::mouseClick(tile, Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    };
    // Renamed after the tile was linked: the caption has to come from the project at the time of
    // the click.
    ew.world.m_store->m_settings_clock.m_list_clock[1].m_str_name = "Pumpe Nord";
    right_click_take_title();
    QCOMPARE(runs, 1);
    QCOMPARE(tile->get_param(0), QStringLiteral("Pumpe Nord"));
    QVERIFY(ew.host.m_modified);
    QVERIFY(ew.world.page()->is_modified());
    // Removes the linked clock, the last in the list. The tile's link stays, as the checks below
    // show.
    ew.world.m_store->m_settings_clock.m_list_clock.removeLast();
    right_click_take_title();
    QCOMPARE(runs, 2);
    QCOMPARE(tile->get_param(0), QStringLiteral("Pumpe Nord"));
    QCOMPARE(tile->get_param(10), QStringLiteral("{clock-2}"));
    QVERIFY(ew.host.m_modified);
    QVERIFY(ew.world.page()->is_modified());
    // The panel is a local declared after the editor world and is destroyed first, so the host
    // must let go of it here.
    ew.host.m_gui_editor = nullptr;
}

void Tst_Time_Switch::page_index_follows_clock()
{
    Tile_World world;
    ts_add_clock(*world.m_store, 1, 1);
    Tile_File file(*world.m_store);
    QVERIFY(file.ok);
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control r = ts_record();
    set_param(r, 10, "");
    HS_Uhr *tile = ts_create(world.page(), r);
    QVERIFY(tile);
    // Not linked: the lock telegram reaches nothing.
    world.page()->forward_telegram(ts_tgm(k_ts_lock, int(ZT_TGM_CMD_WRITE), 1));
    // Asks for the upload and not just the state, as a telegram that reached the clock would cause
    // one.
    QVERIFY(ts_sent(online).ids.isEmpty());
    // Linked: the page routes the lock address to the tile.
    QVERIFY(tile->take_clock_menu_choice(QString::fromUtf8(k_ts_guid)));
    // Goes through the page, which picks the tiles by their keys; the choice above therefore had
    // to update the page's index as well.
    world.page()->forward_telegram(ts_tgm(k_ts_lock, int(ZT_TGM_CMD_WRITE), 1));
    QCOMPARE(ts_sent(online).ids, k_ts_upload);
    QCOMPARE(tile->m_copy.m_active, 0);
    // The record moves the lock address: the old one is no longer routed.
    const ZT_Addr moved(5, 3, 3);
    ZT_Settings_Clock remote;
    remote.set_text(world.m_store->m_settings_clock.serialize());
    remote.m_list_clock[0].m_addr_db_lock = moved;
    // The new record is put into the store by hand, as the message sent below has no content.
    world.m_store->m_settings_clock.set_text(remote.serialize());
    // All fields zero except the id, and a single zero byte as data. The tile cannot take the new
    // address from this message, so it must read the store and then renew its place in the index.
    CZT_Network_Msg m{};
    m.id = 180;
    unsigned char none = 0;
    world.page()->forward_message(&m, &none);
    // The clock is at 0, so a lock value of 0 would turn it on and upload if the old address were
    // still routed. Silence therefore proves that it is not.
    world.page()->forward_telegram(ts_tgm(k_ts_lock, int(ZT_TGM_CMD_WRITE), 0));
    QVERIFY(ts_sent(online).ids.isEmpty());
    world.page()->forward_telegram(ts_tgm(moved, int(ZT_TGM_CMD_WRITE), 0));
    QCOMPARE(ts_sent(online).ids, k_ts_upload);
    QCOMPARE(tile->m_copy.m_active, 1);
}

namespace {

// Counts how often a change asks for the settings pages to be refilled.
class TS_Workbench_Host : public Editor_Host {
public:
    void refill_settings_pages() override { ++m_refills; }
    int m_refills = 0;
};

} // namespace

void Tst_Time_Switch::workbench_refresh()
{
    TS_Workbench_Host host;
    Tile_World world;
    host.m_app = false;
    host.m_play = true;
    // Borrowed from the world, which goes on owning the store.
    host.m_store = world.m_store.get();
    host.m_pages = {world.page()};
    // A global shared by all tests; it is set back to true at the end, as the other tests need the
    // operator mode.
    g_app_mode = false;
    ts_add_clock(*world.m_store, 1, 1);
    Tile_File file(*world.m_store);
    QVERIFY(file.ok);
    // Read from the file before the toggle, for the check that the file stays as it was.
    const QByteArray stored = file.stored_clock();
    Notices notices;
    Online online(&host);
    QVERIFY(online.start());
    HS_Uhr *tile = ts_create(world.page(), ts_record());
    QVERIFY(tile);
    // The page made the tile with the world's own host; from here on its changes go to the
    // workbench host.
    tile->set_host(&host);
    QCOMPARE(tile->toggle_active(), ZT_Clock_Result::Done);
    QVERIFY(notices.texts.isEmpty());
    // The project holds the change; the file is the workbench's to save.
    QCOMPARE(zt_find_clock(&host, k_ts_guid)->m_active, 0);
    // In the operator window the same change is saved at once, as other_tiles_follow() shows. Here
    // only the project is marked as modified.
    QCOMPARE(file.stored_clock(), stored);
    QCOMPARE(ts_sent(online).ids, k_ts_upload);
    // One change, one refill.
    QCOMPARE(host.m_refills, 1);
    QVERIFY(host.m_modified);
    g_app_mode = true;
}

void Tst_Time_Switch::shots()
{
    Tile_World world;
    ts_add_clock(*world.m_store, 6, 1);
    // A reference into the store's list, used to the end of the test, so no clock may be added or
    // removed in between.
    ZT_Settings_Clock::Clock &c = world.m_store->m_settings_clock.m_list_clock[0];
    c.m_list_timer[1].m_typ = 1;
    c.m_list_timer[1].m_day = 24;
    c.m_list_timer[1].m_month = 12;
    c.m_list_timer[1].m_str_name = "Weihnachten";
    // Monday to Friday are the indexes 1 to 5, which the popup shows as "Mo-Fr".
    for (int i = 0; i < 7; ++i)
        c.m_list_timer[2].m_fwekday[i] = i >= 1 && i <= 5;
    // Index 0 and 6 are Sunday and Saturday; with the rest cleared below, the text is "Sa-So".
    c.m_list_timer[3].m_fwekday[0] = c.m_list_timer[3].m_fwekday[6] = true;
    for (int i = 1; i < 6; ++i)
        c.m_list_timer[3].m_fwekday[i] = false;
    // A name wider than its rectangle: drawn in full and clipped, no "…".
    c.m_list_timer[0].m_str_name = "A" + QByteArray(300, ' ') + "Z";
    world.m_store->m_settings_clock.serialize();
    world.add_addr(5, 1, 1, "Ventil", 1, 0);
    // Two views in two states give four pictures.
    for (int view : {0, 1}) {
        for (int active : {1, 0}) {
            // Set before the tile is built, since the tile takes its copy of the clock from the
            // store.
            c.m_active = active;
            ZT_GUI_Control r = ts_record();
            set_param(r, 4, QByteArray::number(view));
            set_param(r, 3, "2;1;1;1;1;#606060");
            r.m_transparenz = 100;
            HS_Uhr tile(world.page(), r);
            tile.apply_properties();
            tile.resize(240, 60);
            tile.show();
            ts_shot(&tile, QStringLiteral("tile_view%1_%2").arg(view).arg(active ? "auto" : "hand"));
        }
    }
    c.m_active = 1;
    ZT_GUI_Control r = ts_record();
    set_param(r, 21, "1");
    HS_Uhr tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    HS_List *list = ts_open_list(tile);
    QVERIFY(list);
    ts_shot(list, QStringLiteral("list"));
    {
        // Looks for ink where there should be none: the name is an "A", 300 spaces and a "Z". If
        // it is clipped, the rest of the visible area is blank, while a shortened name would draw
        // its dots there.
        const QImage img = list->grab().toImage();
        const QRectF name = list->row_areas(list->row_rect(0)).name;
        const QColor ink = tile.clock_popup_look().text;
        int inked = 0;
        // Starts one pixel below the top edge and, across, two row heights after the left edge,
        // which leaves out the "A".
        for (int y = int(name.top()) + 1; y < int(name.bottom()); ++y)
            for (int x = int(name.left() + 2 * name.height()); x < int(name.right()); ++x) {
                const QColor px = img.pixelColor(x, y);
                // A pixel counts as ink when its three colour differences add up to less than 200,
                // which also catches the softened edges of letters. With black ink a grey of 60,
                // 60, 60 gives 180 and counts.
                if (qAbs(px.red() - ink.red()) + qAbs(px.green() - ink.green()) + qAbs(px.blue() - ink.blue()) < 200)
                    ++inked;
            }
        QCOMPARE(inked, 0);
    }
    // Row 2 is the weekly switching time for the work days; row 1, opened after it, is the dated
    // "Weihnachten".
    list->open_edit(2);
    ts_shot(list->edit_popup(), QStringLiteral("edit_weekly"));
    list->open_edit(1);
    ts_shot(list->edit_popup(), QStringLiteral("edit_dated"));
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its generated
// moc code has to be included at the end for the slots to be found.
TARNO_TEST_MAIN(Tst_Time_Switch)
#include "tst_time_switch.moc"
