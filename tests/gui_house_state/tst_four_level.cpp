// The four-level light switch (type 1510) and its popups against the fake
// controller: the link to its type-915 block, the press table of the
// switching popup, group dimming, the telegram rules, the output-group and
// house-state popups with the settings exchange (600, 601, 602), and the
// views rendered to test-shots/four_level/.
#include "house_state_test_support.h"

#include <QTranslator>
#include <cstring>
#include <QWheelEvent>

#include "gui/framework/zt_gui_telegram_index.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_hmlo.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_hmlo_popups.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "model/zt_msg_ids.h"
#include "shell/zt_gui_translator.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace house_state_test;

using Tile = CZT_Gui_Control_App_Hausstatus_HMLO;
using Press = ZT_Hmlo_Press;

namespace {

// Link key stored in parameter 10 of the tile and carried as the text before the ';' in messages
// 601 and 602.
const QByteArray k_hmlo_guid = "{hmlo-block-1}";

// Pins count from 0 and group addresses from 1: pin 0 is 2/0/1 and pin 13 is 2/0/14. Pin 0 is the
// house state. Each level then takes three pins: for level L (0 High, 1 Middle, 2 Low, 3 Off) 3L+1
// recalls it, 3L+2 stores it and 3L+3 is its LED. Low is therefore 7, 8 and 9.
ZT_Addr input_addr(int pin)
{
    return ZT_Addr(2, 0, pin + 1);
}

// Counts outputs from 0 in main group 3, apart from the inputs, so a write can be told from its
// address alone.
ZT_Addr output_addr(int n)
{
    return ZT_Addr(3, 0, n + 1);
}

// A type-915 block: 14 inputs (plus a scene input), the outputs, and the
// parameter "Anzahl Ausgänge".
ZT_LOGIC_Control hmlo_block(int outputs, const QByteArray &count_param)
{
    ZT_LOGIC_Control b;
    b.m_typ = 915;
    b.m_str_guid = k_hmlo_guid;
    b.m_str_name = "Wohnen";
    // The fifteenth input (2/0/15) must not end up in the tile's links: index 14 belongs to the
    // first output, and link_binds_outputs compares it with that output's address.
    for (int i = 0; i < 15; ++i) {
        ZT_LOGIC_Control::_io io;
        io.io.set_address(input_addr(i));
        b.m_list_io_input.append(io);
    }
    for (int n = 0; n < outputs; ++n) {
        ZT_LOGIC_Control::_io io;
        io.io.set_address(output_addr(n));
        b.m_list_io_output.append(io);
    }
    // The count is a text of its own and need not match the pins appended above, so a test can
    // make the two disagree or pass something that is no number.
    ZT_LOGIC_Control::_param p;
    p.m_str_value = count_param;
    b.m_list_param.append(p);
    return b;
}

// Lets a test turn the screen while it runs. The shots use 2 for the landscape grid and 1 for the
// portrait grid.
class Four_Host : public Recording_Host {
public:
    int orientation() const override { return m_orientation; }
    int m_orientation = 2;
};

// A settings text of the record with chosen fields (defaults elsewhere).
QByteArray hmlo_text(const QMap<int, QByteArray> &fields)
{
    // Starts from the default record so that the number of fields stays right. Fields 0-11 are the
    // 3 x 4 house-state matrix, four timers of 14 fields follow from 12, and the outputs begin at
    // 12 + 4 * 14 = 68 with 96 fields per level and 3 per output. The keys must be existing field
    // numbers, since the assignment doesn't extend the list.
    CTRL_Settings_Hausstatus_HMLO rec;
    QList<QByteArray> f = rec.serialize().split('#');
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        f[it.key()] = it.value();
    return f.join('#');
}

// Outputs: 0 "Decke" (EIS 6), 1 "Wand" (EIS 6), 2 "Spot" (EIS 1), 3-7 EIS 6;
// `types` gives other EIS types to some (output -> type).
struct Fixture {
    // An empty `count` means that the block counts as many outputs as it has pins. With
    // `start_online` false there is no controller, which is enough for tests that call the tile
    // directly.
    explicit Fixture(int outputs = 3, bool start_online = true, const QByteArray &count = QByteArray(),
                     const QMap<int, int> &types = {})
    {
        // The house state is one byte (EIS 14) and the thirteen other inputs are single bits.
        world.add_addr(2, 0, 1, "Hausstatus", 14);
        for (int i = 1; i < 14; ++i)
            world.add_addr(2, 0, i + 1, "Eingang", 1);
        // Eight names, so at most eight outputs get an entry in the address tree. Pins past that
        // still carry an address but have no entry.
        const char *names[] = {"Decke", "Wand", "Spot", "A4", "A5", "A6", "A7", "A8"};
        for (int n = 0; n < outputs && n < 8; ++n)
            world.add_addr(3, 0, n + 1, QByteArray("Licht (") + names[n] + ")", types.value(n, n == 2 ? 1 : 6));
        // A block of another type comes first, so the tile has to find its own by GUID, and the
        // wanted block sits at index 1 of the page.
        add_logic_page(world, "{logic-1}",
                       {make_block(10, "{other}", "Anderer", {}),
                        hmlo_block(outputs, count.isEmpty() ? QByteArray::number(outputs) : count)});
        host.m_store = world.m_store.get();
        // The global host is set before the tile is built, so the tile and its popups work with
        // this host and its store from the start.
        set_gui_host(&host);
        ZT_GUI_Control r = tile_record(1510, 300, 300);
        r.m_str_guid = "{hmlo-tile}";
        r.m_str_font = "Arial,12,50,0";
        set_param(r, 0, "Wohnzimmer");
        // The link is in the record before the tile is made. The tile is therefore bound to its
        // block by the end of this set-up, without a call of link_logic() in the tests.
        set_param(r, 10, k_hmlo_guid);
        record = r;
        tile.reset(new Tile(world.page(), r));
        tile->set_host(&host);
        tile->apply_properties();
        tile->show();
        if (start_online) {
            // A failed start is kept in `ok`, because QVERIFY in a constructor could not end the
            // test function. Each online test checks it first.
            ok = online.start();
            feed_messages(online, tile.get());
            online.m_watched = tile.get();
            // Drops what the log-in and the first show have sent, so the tests count from zero.
            online.m_fake.clear_received();
        }
    }
    ~Fixture()
    {
        // The tile goes while its host is still in place. The global pointer then returns to the
        // world's host, as `host` is destroyed with this object and the pointer would be left
        // dangling.
        tile.reset();
        set_gui_host(&world.m_host);
    }
    // The argument of tick() names the timer that fired. The 100 ms one measures how long a button
    // is held. Calling it directly keeps the tests independent of real time.
    void ticks100(int n)
    {
        for (int i = 0; i < n; ++i)
            tile->tick(100);
    }
    // The 300 ms timer paces the dimming steps while "-" or "+" is held.
    void ticks300(int n)
    {
        for (int i = 0; i < n; ++i)
            tile->tick(300);
    }
    // Plays the controller's settings message: the block's GUID, a ';' and the record text. Until
    // one has arrived the popups refuse edits and writes.
    bool receive(const QByteArray &text)
    {
        return controller_sends(online, 601, k_hmlo_guid + ';' + text);
    }
    // Every write that reached the fake so far: address and first byte.
    QList<QPair<ZT_Addr, int>> all_writes()
    {
        // Message 2000 serves as a marker: it is sent after the writes, so once the fake has it,
        // the earlier ones have arrived too. On a timeout the result is one entry with -1, which
        // differs from "nothing was written" and from any real byte.
        online.m_client.send_cmd(2000);
        if (!online.m_fake.wait_for_message(2000))
            return {{ZT_Addr(), -1}};
        QList<QPair<ZT_Addr, int>> out;
        // In message 13 the 32-bit word 2 is the command, words 6 to 8 are the address and byte 44
        // is the first data byte. The length test comes first in the condition, so a payload under
        // 45 bytes is never read past its end.
        for (const tt::Fake_Message &m : online.m_fake.received(13)) {
            const auto *p = reinterpret_cast<const int32_t *>(m.payload.constData());
            if (m.payload.size() >= 45 && p[2] == ZT_TGM_CMD_WRITE)
                out.append({ZT_Addr(p[6], p[7], p[8]), int(uchar(m.payload[44]))});
        }
        // Emptying the list makes the next call return newer writes alone. It also drops the other
        // messages received so far.
        online.m_fake.clear_received();
        return out;
    }
    // The writes to the block's input ports, as port numbers.
    QList<int> port_writes()
    {
        // Keeps the order of sending and repeated writes, so a port written twice appears twice.
        // Writes to outputs are left out.
        QList<int> out;
        for (const auto &w : all_writes())
            for (int i = 0; i < 14; ++i)
                if (w.first == input_addr(i))
                    out.append(i);
        return out;
    }

    // The order of the members matters: they are destroyed from last to first, so `online`, which
    // holds a pointer to `host`, goes before it, and `world` goes last.
    Tile_World world;
    Four_Host host;
    Online online{&host};
    Notices notices;
    ZT_GUI_Control record;
    std::unique_ptr<Tile> tile;
    bool ok = true;
};

// The centre rounded to a whole pixel, so that a click stays on its target when the layout has
// fractional sizes.
QPoint mid(const QRectF &r)
{
    return r.center().toPoint();
}

// False when the grab is empty or the file can't be written. The picture itself isn't compared
// with anything.
bool save_shot(QWidget *w, const QString &name)
{
    const QPixmap pm = w->grab();
    return !pm.isNull() && pm.save(tarno_test::shot_path(QStringLiteral("four_level"), QStringLiteral("%1.png").arg(name)));
}

// The telegram carries a zeroed value. Tests put the real value into the host's address entry
// first, and the tile takes it from there, as port_values shows with an LED that goes on. Commands
// are 0 read, 1 response and 2 write.
ZT_Addr_Tgm make_tgm(int cmd, const ZT_Addr &a)
{
    ZT_Addr_Tgm t;
    std::memset(&t, 0, sizeof t);
    t.m_cmd = cmd;
    t.m_addr_group = a;
    t.m_data_typ = 1;
    t.m_data_length = 1;
    return t;
}

} // namespace

// Most tests build a Fixture, act on the tile or a popup through mouse events and ticks, and
// compare the tile's state with what the fake controller received. QCOMPARE and QVERIFY return
// from the function on failure, so the clean-up rests on the destructors.
class Tst_Four_Level : public QObject {
    Q_OBJECT
private slots:
    // The tiles have to be registered before gui_control_maker() can give a maker for type 1510.
    void initTestCase() { register_house_state_tiles(); }
    // Runs before each test function and each data row, so a change of the mode in one test can't
    // reach the next.
    void init() { g_app_mode = true; }
    void factory_and_property_rows();
    void link_binds_outputs_data();
    void link_binds_outputs();
    void link_rebuilds_telegram_keys();
    void link_menu();
    void save_time_data();
    void save_time();
    void press_table_data();
    void press_table();
    void dimming_data();
    void dimming();
    void telegram_table_data();
    void telegram_table();
    void port_values();
    void update_finished_requests();
    void group_popup_before_601();
    void group_popup_writes_slot();
    void group_popup_values_data();
    void group_popup_values();
    void group_popup_scrolling_data();
    void group_popup_scrolling();
    void grid_writes_levels_and_timers();
    void grid_close_box_keeps_edits();
    void grid_cells_data();
    void grid_cells();
    void edit_menu_opens();
    void shots_data();
    void shots();
};

// Checks what a fresh, unlinked tile declares: 14 links without outputs, the parameters in use,
// their defaults, and the rows offered in the editor.
void Tst_Four_Level::factory_and_property_rows()
{
    Tile_World world;
    ZT_Gui_Control_Maker maker = gui_control_maker(1510);
    QVERIFY(maker);
    std::unique_ptr<CZT_Gui_Control> c(maker(world.page(), tile_record(1510, 100, 100)));
    auto *t = qobject_cast<Tile *>(c.get());
    QVERIFY(t);
    QCOMPARE(t->help_page(), QStringLiteral("zt-gui-smartphone-hausstatus-hmlo.html"));
    QCOMPARE(t->m_record.m_list_addr.size(), 14);
    QCOMPARE(t->m_record.m_list_addr[13].m_str_caption, QByteArray("Gruppe Dimmen"));
    // Indexes missing here (3, 8, 9 and 11 to 14) must stay unused. Parameter 10 holds the link
    // and is declared, yet it has no property row below, as it is set through the tile's menu.
    const int declared[] = {0, 1, 2, 4, 5, 6, 7, 10, 15, 16, 17, 18};
    for (int i = 0; i < 19; ++i) {
        bool want = false;
        for (int d : declared)
            want = want || d == i;
        QCOMPARE(i < t->m_record.m_list_param.size() && t->m_record.m_list_param[i].m_use_it == 1, want);
    }
    QCOMPARE(t->get_param(0), QStringLiteral("HMLO"));
    QCOMPARE(t->get_param(5), QStringLiteral("1;0;0;0;0;#000000"));
    QCOMPARE(t->get_param(15), QStringLiteral("1.0"));
    QList<int> params;
    for (const ZT_Property_Row &r : t->property_rows()) {
        params.append(r.param);
        QVERIFY(!r.group.isEmpty());
    }
    // The order is checked as well: 6 stands before 5, and 7 comes last. Row 4 is therefore
    // parameter 6, the direction, and row 6 is parameter 15, the save time with one decimal.
    QCOMPARE(params, (QList<int>{0, 1, 2, 4, 6, 5, 15, 16, 17, 18, 7}));
    QCOMPARE(t->property_rows()[4].items, (QStringList{QStringLiteral("Horizontal"), QStringLiteral("Vertikal")}));
    QCOMPARE(t->property_rows()[6].decimals, 1);
}

// The links are the 14 inputs plus the counted outputs, with at most 32 outputs. A slot is bound
// only if a pin exists for it. With 40 and 40 that gives 14 + 32 = 46 links and 32 bound; with 2
// pins and a count of 3 it gives 17 links, the last one empty. A count that is negative or no
// number gives no outputs.
void Tst_Four_Level::link_binds_outputs_data()
{
    QTest::addColumn<int>("pins");
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<int>("links");
    QTest::addColumn<int>("bound");
    QTest::newRow("3 of 3") << 3 << QByteArray("3") << 17 << 3;
    QTest::newRow("5 pins, 3 counted") << 5 << QByteArray("3") << 17 << 3;
    QTest::newRow("2 pins, 3 counted") << 2 << QByteArray("3") << 17 << 2;
    QTest::newRow("40 pins, 40 counted") << 40 << QByteArray("40") << 46 << 32;
    QTest::newRow("no count") << 3 << QByteArray("x") << 14 << 0;
    QTest::newRow("negative count") << 3 << QByteArray("-4") << 14 << 0;
}

void Tst_Four_Level::link_binds_outputs()
{
    QFETCH(int, pins);
    QFETCH(QByteArray, count);
    QFETCH(int, links);
    QFETCH(int, bound);
    // Offline on purpose: the binding comes from the project's logic pages and needs no
    // controller.
    Fixture f(pins, false, count);
    QCOMPARE(f.tile->m_record.m_list_addr.size(), links);
    QCOMPARE(f.tile->output_slots(), bound);
    for (int i = 0; i < 14; ++i)
        QCOMPARE(f.tile->get_addr(unsigned(i)), input_addr(i));
    // A counted output without a pin keeps its place in the list with an empty address, so the
    // later checks can go by position.
    for (int n = 0; n < links - 14; ++n)
        QCOMPARE(f.tile->get_addr(unsigned(14 + n)), n < bound ? output_addr(n) : ZT_Addr());
    if (bound > 0) {
        QCOMPARE(f.tile->m_record.m_list_addr[14].m_str_caption, QByteArray("Ausgang 1"));
        // The four levels hold separate settings for an output but share its address, so each
        // level has to be bound.
        for (int level = 0; level < 4; ++level) {
            QCOMPARE(f.tile->m_settings.m_output[level][0].m_address, output_addr(0));
            // the tree's entry, not the pin's copy
            QCOMPARE(f.tile->m_settings.m_output[level][0].m_addr_db.m_str_comment, QByteArray("Licht (Decke)"));
        }
    }
    // Slots past the bound ones must not be members, or dimming and the group popup would deal
    // with outputs that don't exist.
    for (int n = bound; n < 32; ++n)
        QCOMPARE(f.tile->m_settings.m_output[0][n].m_member, 0);
    QCOMPARE(f.tile->m_settings.get_guid(), k_hmlo_guid);
}

void Tst_Four_Level::link_rebuilds_telegram_keys()
{
    Fixture f(3, false);
    // An index built over all pages (the page set's) is rebuilt after a link.
    ZT_Gui_Telegram_Index all;
    // Marked as built to show afterwards that linking makes it stale. An index left as it was
    // would keep routing telegrams by the old address.
    all.mark_built();
    QVERIFY(!all.stale());
    // Moves the first output of the block at index 1 in the project alone. The tile notices when
    // link_logic() runs again.
    f.world.m_store->m_logic_pages[0].m_list_control[1].m_list_io_output[0].io.set_address(ZT_Addr(3, 1, 9));
    f.tile->link_logic();
    QVERIFY(all.stale());
    QCOMPARE(f.tile->get_addr(14), ZT_Addr(3, 1, 9));
    // A GUID that names no block keeps the link and the links.
    f.tile->set_link(QStringLiteral("{gone}"));
    f.tile->link_logic();
    QVERIFY(f.tile->is_linked());
    QCOMPARE(f.tile->get_addr(14), ZT_Addr(3, 1, 9));
}

void Tst_Four_Level::link_menu()
{
    // Right-clicking in the editor offers the blocks to link to. With no block of the type in the
    // project, a notice appears instead of a menu.
    Editor_World e;
    Notices notices;
    ZT_GUI_Control r = tile_record(1510, 100, 100);
    Tile tile(e.world.page(), r);
    tile.apply_properties();
    tile.show();
    send_mouse(&tile, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
    QCOMPARE(notices.texts.size(), 1);
    QVERIFY(notices.texts[0].startsWith(QStringLiteral("Keine Logiken von Typ HMLO vorhanden.")));
    add_logic_page(e.world, "{logic-1}", {make_block(10, "{other}", "Anderer", {}), hmlo_block(2, "2")});
    // Made before the click so that it is there when the menu opens, to pick the entry with this
    // GUID. The submenu must list the HMLO block alone and leave out the one of type 10.
    Menu_Runner runner(QString::fromUtf8(k_hmlo_guid));
    send_mouse(&tile, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
    QCOMPARE(runner.runs, 1);
    QCOMPARE(runner.sub, QStringList{QStringLiteral("1: Wohnen")});
    QCOMPARE(tile.get_param(10).toUtf8(), k_hmlo_guid);
    // 14 inputs and 2 outputs, so choosing the entry links the tile at once, with index 15 as the
    // second output.
    QCOMPARE(tile.m_record.m_list_addr.size(), 16);
    QCOMPARE(tile.get_addr(15), output_addr(1));
}

void Tst_Four_Level::save_time_data()
{
    QTest::addColumn<QByteArray>("param");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("ticks");
    // In double arithmetic, taking 0.1 from 1.0 ten times leaves about 1.4e-16, which a plain
    // "above 0" loop would count as an eleventh tick. The expected 10 pins down that whole tenths
    // gain no tick through rounding.
    QTest::newRow("1.0") << QByteArray("1.0") << QByteArray("1.0") << 10;
    // Times of 0.1 and 0 are replaced by the default 1.0 and the parameter is rewritten, while 0.2
    // is kept.
    QTest::newRow("0.1") << QByteArray("0.1") << QByteArray("1.0") << 10;
    QTest::newRow("0") << QByteArray("0") << QByteArray("1.0") << 10;
    QTest::newRow("0.2") << QByteArray("0.2") << QByteArray("0.2") << 2;
    QTest::newRow("2.5") << QByteArray("2.5") << QByteArray("2.5") << 25;
    // Lowered by a tenth a tick until 0 or less: a part of a tenth is a tick.
    QTest::newRow("0.12") << QByteArray("0.12") << QByteArray("0.12") << 2;
    // One tick leaves 0.05, which is still above 0, so the second tick ends the hold.
    QTest::newRow("0.15") << QByteArray("0.15") << QByteArray("0.15") << 2;
    // Ten ticks leave 0.049, so an eleventh is needed.
    QTest::newRow("1.049") << QByteArray("1.049") << QByteArray("1.049") << 11;
    // A long time shows that rounding doesn't build up over 36000 subtractions.
    QTest::newRow("3600") << QByteArray("3600") << QByteArray("3600") << 36000;
}

void Tst_Four_Level::save_time()
{
    QFETCH(QByteArray, param);
    QFETCH(QByteArray, stored);
    QFETCH(int, ticks);
    Tile_World world;
    ZT_GUI_Control r = tile_record(1510, 100, 100);
    set_param(r, 15, param);
    // No host and no link are needed: apply_properties() corrects the parameter and sets
    // m_save_time from it.
    Tile tile(world.page(), r);
    tile.apply_properties();
    QCOMPARE(tile.get_param(15).toUtf8(), stored);
    QCOMPARE(Press::hold_ticks(tile.m_save_time), ticks);
    QVERIFY(tile.m_all_off); // a fresh tile shows Off
}

void Tst_Four_Level::press_table_data()
{
    QTest::addColumn<int>("press_at");   // level 0-3, 4 "-", 5 "+", -1 nowhere
    QTest::addColumn<int>("ticks");      // 100 ms ticks held
    QTest::addColumn<int>("release_at"); // as press_at
    QTest::addColumn<bool>("save_always");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("ports");
    QTest::addColumn<int>("level"); // current level after, start 1
    // A short press writes the recall port 3L+1 of the level under the pointer and makes that
    // level current; High gives port 1.
    QTest::newRow("tap High") << 0 << 0 << 0 << true << 0 << QList<int>{1} << 0;
    QTest::newRow("tap Off") << 3 << 2 << 3 << true << 0 << QList<int>{10} << 3;
    // The place of the release decides, not the place of the press: the pointer ends on Low, so
    // port 7 is written and the level is 2.
    QTest::newRow("High released over Low") << 0 << 3 << 2 << true << 0 << QList<int>{7} << 2;
    QTest::newRow("released outside") << 0 << 3 << -1 << true << 0 << QList<int>{} << 1;
    // With the default save time of 1.0 s the limit is ten ticks. Nine still count as a tap and
    // recall Low through port 7.
    QTest::newRow("9 ticks is short") << 2 << 9 << 2 << true << 0 << QList<int>{7} << 2;
    // Storing writes port 3 * 2 + 2 = 8 and leaves the current level at 1. The release that
    // follows must not recall the level as well.
    QTest::newRow("10 ticks stores") << 2 << 10 << 2 << true << 0 << QList<int>{8} << 1;
    QTest::newRow("30 ticks stores once") << 1 << 30 << 1 << true << 0 << QList<int>{5} << 1;
    // A refused store doesn't fall back to a tap: no port is written and the level stays.
    QTest::newRow("store refused") << 1 << 10 << 1 << false << 0 << QList<int>{} << 1;
    // In settings mode (m_mode 1) storing is allowed whatever the save-always setting says, so Off
    // writes port 11.
    QTest::newRow("refused in normal, allowed in settings") << 3 << 12 << 3 << false << 1 << QList<int>{11} << 1;
    // "-" and "+" write to the outputs themselves, so no port of the block is touched and the
    // level stays.
    QTest::newRow("press on minus") << 4 << 1 << 4 << true << 0 << QList<int>{} << 1;
}

void Tst_Four_Level::press_table()
{
    QFETCH(int, press_at);
    QFETCH(int, ticks);
    QFETCH(int, release_at);
    QFETCH(bool, save_always);
    QFETCH(int, mode);
    QFETCH(QList<int>, ports);
    QFETCH(int, level);
    Fixture f;
    QVERIFY(f.ok);
    f.tile->m_save_always = save_always ? 1 : 0;
    f.tile->m_mode = mode;
    f.tile->set_current_level(1);
    auto *p = f.tile->m_popup_switch.data();
    p->show_popup(true, 0.95f, true);
    // For -1 it returns a point in the bottom left corner, clear of the buttons, to release
    // outside them.
    auto point = [p](int at) {
        if (at >= 0 && at < 4)
            return mid(p->m_rect_level[at]);
        if (at == 4)
            return mid(p->m_rect_minus);
        if (at == 5)
            return mid(p->m_rect_plus);
        return QPoint(2, p->height() - 3);
    };
    press(p, point(press_at));
    for (int i = 0; i < ticks; ++i) {
        f.tile->tick(100);
        // Checked on the tenth tick, and just for rows that store: their port leaves a remainder
        // of 2 when divided by 3. The mark has to be read here, since the release clears it.
        if (ticks >= 10 && i == 9 && !ports.isEmpty() && ports[0] % 3 == 2)
            QCOMPARE(p->m_press.stored_level(), press_at); // drawn active while held
    }
    release(p, point(release_at));
    QCOMPARE(f.port_writes(), ports);
    QCOMPARE(f.tile->current_level(), level);
    // After any release the press must be back at its start, or the next one would begin with old
    // ticks or a leftover mark.
    QCOMPARE(p->m_press.state(), Press::State::Idle);
    QCOMPARE(p->m_press.stored_level(), -1);
}

void Tst_Four_Level::dimming_data()
{
    QTest::addColumn<int>("at");    // 4 "-", 5 "+"
    QTest::addColumn<int>("ticks"); // 100 ms ticks before release
    QTest::addColumn<int>("slow");  // 300 ms ticks while held
    QTest::addColumn<QList<int>>("decke"); // writes to output 0 (starts at 50)
    QTest::addColumn<QList<int>>("a4");    // writes to output 3 (starts at 98)
    // A step is 5 percent and stops at the limits: 50 becomes 55, while 98 becomes 100 and not
    // 103.
    QTest::newRow("plus tap") << 5 << 0 << 0 << QList<int>{55} << QList<int>{100};
    // Four ticks are still a tap. The 300 ms tick in between must not add a step, so there is one
    // write.
    QTest::newRow("plus held 4") << 5 << 4 << 1 << QList<int>{55} << QList<int>{100};
    // Dimming starts with the fifth tick. From then on each 300 ms tick makes one step and the
    // release adds none: three ticks give 55, 60, 65. The output that began at 98 gets 100 once
    // and no further writes.
    QTest::newRow("plus held 5 dims") << 5 << 5 << 3 << QList<int>{55, 60, 65} << QList<int>{100};
    QTest::newRow("minus tap") << 4 << 0 << 0 << QList<int>{45} << QList<int>{93};
    // Two slow ticks give two steps down: 50 to 45 to 40, and 98 to 93 to 88.
    QTest::newRow("minus held") << 4 << 6 << 2 << QList<int>{45, 40} << QList<int>{93, 88};
}

void Tst_Four_Level::dimming()
{
    QFETCH(int, at);
    QFETCH(int, ticks);
    QFETCH(int, slow);
    QFETCH(QList<int>, decke);
    QFETCH(QList<int>, a4);
    Fixture f(6);
    QVERIFY(f.ok);
    // Sets the starting value in the host's address tree, from which the next step is worked out.
    // Nothing is sent by this.
    auto value = [&f](int n, double v) { f.host.find_addr(output_addr(n))->set_value(v); };
    value(0, 50);  // member, EIS 6: dims
    value(1, 50);  // not in High's group
    value(2, 0);   // EIS 1: never dimmed
    value(3, 98);  // member: stops at 100
    value(4, 100); // member at 100
    value(5, 0);   // member at 0
    // Output 1 is taken out of High and put into Middle, so a write to it would show that the
    // members of the wrong level were dimmed.
    f.tile->m_settings.m_output[0][1].m_member = 0;
    f.tile->m_settings.m_output[1][1].m_member = 1;
    auto *p = f.tile->m_popup_switch.data();
    p->show_popup(true, 0.95f, true);
    const QPoint pt = mid(at == 5 ? p->m_rect_plus : p->m_rect_minus);
    press(p, pt);
    f.ticks100(ticks);
    f.ticks300(slow);
    release(p, pt);
    f.ticks300(3); // nothing after the release
    // Fetched once and filtered below, as all_writes() empties the fake's list and a second call
    // would find nothing.
    const QList<QPair<ZT_Addr, int>> all = f.all_writes();
    auto to = [&all](int n) {
        QList<int> out;
        for (const auto &w : all)
            if (w.first == output_addr(n))
                out.append(w.second);
        return out;
    };
    // percent as the EIS 6 byte on the wire
    auto bytes = [](const QList<int> &percent) {
        QList<int> out;
        for (int v : percent) {
            // Uses the program's own EIS 6 conversion, so the test checks the steps and their
            // number, not the scaling of percent to a byte.
            ZT_Addr_Db e(3, 0, 1, "x", 6);
            e.set_value(v);
            out.append(e.get_data()[0]);
        }
        return out;
    };
    decke = bytes(decke);
    a4 = bytes(a4);
    QCOMPARE(to(0), decke);
    QCOMPARE(to(1), QList<int>{});
    QCOMPARE(to(2), QList<int>{});
    QCOMPARE(to(3), a4);
    // An output already at its limit gets no write. From 100, "+" sends nothing, while "-" steps
    // as often as for output 3, which never reaches 0 here.
    QCOMPARE(to(4).size(), at == 5 ? 0 : int(a4.size()));
    // The mirror case: from 0, "+" steps as often as for output 0 and "-" sends nothing.
    QCOMPARE(to(5).size(), at == 5 ? int(decke.size()) : 0);
    QVERIFY(!f.tile->m_dim_up && !f.tile->m_dim_down);

    // hidden while dimming: the dimming stops
    press(p, pt);
    // Five ticks are enough to start the dimming, which the next check confirms before the popup
    // is hidden.
    f.ticks100(5);
    QVERIFY(f.tile->m_dim_up || f.tile->m_dim_down);
    // Hidden without a release. The popup has to end the dimming itself, as otherwise the 300 ms
    // timer would go on stepping with no button held.
    p->show_popup(false, 0.95f, true);
    QVERIFY(!f.tile->m_dim_up && !f.tile->m_dim_down);
    QCOMPARE(p->m_press.state(), Press::State::Idle);
}

void Tst_Four_Level::telegram_table_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("outputs_on");
    QTest::addColumn<int>("level");
    // start level 1; house-state byte 5 (Abwesend_KZ, Tag) -> matrix entry 2
    QTest::newRow("write Off_KZ, outputs on") << 2 << 10 << true << 2;
    QTest::newRow("write High_KZ, outputs on") << 2 << 1 << true << 0;
    QTest::newRow("write Low_KZ, outputs off") << 2 << 7 << false << 2;
    // The matrix would give 2 here, so the expected 1 shows that the recall port has precedence
    // over it.
    QTest::newRow("write Middle_KZ, outputs off") << 2 << 4 << false << 1;
    // A response doesn't count as a recall. With outputs on it changes nothing; in the next row
    // all outputs are off and the level comes from the matrix.
    QTest::newRow("response High_KZ, outputs on") << 1 << 1 << true << 1;
    QTest::newRow("response High_KZ, outputs off") << 1 << 1 << false << 2;
    // A read request carries no value, so it changes nothing even with the outputs off.
    QTest::newRow("read High_KZ, outputs off") << 0 << 1 << false << 1;
    // Storing a level isn't choosing it: a write to port 2 leaves the current level alone.
    QTest::newRow("write High_LZ, outputs on") << 2 << 2 << true << 1;
    // With all outputs off, a new house state selects the level from the matrix, here entry 2.
    QTest::newRow("write to house state, outputs off") << 2 << 0 << false << 2;
}

void Tst_Four_Level::telegram_table()
{
    QFETCH(int, cmd);
    QFETCH(int, port);
    QFETCH(bool, outputs_on);
    QFETCH(int, level);
    Fixture f(3, false);
    // Differs from the start level 1, so a level taken from the matrix can be told from one left
    // as it was.
    f.tile->m_settings.m_mode[1][1] = 2;
    f.tile->set_current_level(1);
    f.host.find_addr(input_addr(0))->set_value(5);
    // One output above 0 is enough to count as "on"; 30 percent stands for a lamp that is dimmed.
    f.host.find_addr(output_addr(1))->set_value(outputs_on ? 30 : 0);
    f.tile->on_telegram(make_tgm(cmd, input_addr(port)));
    QCOMPARE(f.tile->current_level(), level);
}

void Tst_Four_Level::port_values()
{
    Fixture f(3, false);
    QVERIFY(f.tile->m_all_off);
    // Port 6 = 3 * 1 + 3 is the LED of Middle, so m_led[1] alone must change. An LED isn't an
    // output, so the tile still shows all off.
    f.host.find_addr(input_addr(6))->set_value(1);
    f.tile->on_telegram(make_tgm(2, input_addr(6)));
    QVERIFY(f.tile->m_led[1]);
    QVERIFY(!f.tile->m_led[0]);
    QVERIFY(f.tile->m_all_off);
    // Any output with a value ends the "all off" state. The response further down shows that it is
    // worked out again for responses as well as for writes.
    f.host.find_addr(output_addr(2))->set_value(1);
    f.tile->on_telegram(make_tgm(2, output_addr(2)));
    QVERIFY(!f.tile->m_all_off);
    f.host.find_addr(output_addr(2))->set_value(0);
    f.tile->on_telegram(make_tgm(1, output_addr(2)));
    QVERIFY(f.tile->m_all_off);
}

void Tst_Four_Level::update_finished_requests()
{
    Fixture f;
    QVERIFY(f.ok);
    // When the controller reports the end of its update, a visible tile asks for its settings with
    // message 600 and the GUID of its block.
    QVERIFY(f.online.message(zt_msg::k_update_finished));
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_hmlo_guid});
    f.online.m_fake.clear_received();
    // A hidden tile asks nothing. It catches up when it is shown again, which the next step
    // checks.
    f.tile->hide();
    QVERIFY(f.online.message(zt_msg::k_update_finished));
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{});
    // shown again while not received: asked at the show
    f.online.m_fake.clear_received();
    f.tile->show();
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_hmlo_guid});
    // The log-in asks again while not received (a show offline asked in vain).
    f.online.m_fake.clear_received();
    f.tile->on_link_online();
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_hmlo_guid});
    // Unlinked, the tile asks with an empty text, never the key it had;
    // the log-in asks nothing.
    f.tile->set_link(QString());
    f.tile->hide();
    f.online.m_fake.clear_received();
    f.tile->show();
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{QByteArray()});
    f.online.m_fake.clear_received();
    QVERIFY(f.online.message(zt_msg::k_update_finished));
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{QByteArray()});
    f.online.m_fake.clear_received();
    f.tile->on_link_online();
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{});
}

void Tst_Four_Level::group_popup_before_601()
{
    Fixture f;
    QVERIFY(f.ok);
    // No 601 has arrived yet, so this covers the popups while the settings are still unknown.
    auto *g = f.tile->m_popup_group.data();
    g->set_level(0);
    g->show_popup(true, 0.95f, true);
    // The tile asks, not its popups.
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{});
    f.tile->m_popup_house_state->show_popup(true, 0.95f, true);
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{});
    f.tile->m_popup_house_state->hide();
    tap(g, mid(g->m_rect_box));
    // Both still hold 1, the value from before the tap: without received settings a tap edits
    // neither the tile's record nor the view.
    QCOMPARE(f.tile->m_settings.m_output[0][0].m_member, 1);
    QCOMPARE(g->shown().m_output[0][0].m_member, 1);
    QVERIFY(save_shot(g, QStringLiteral("group_loading")));
    // OK hides the popup; the write is refused before the 601.
    tap(g, mid(g->m_rect_ok));
    QVERIFY(!g->isVisible());
    QVERIFY(f.notices.texts.isEmpty());
    QCOMPARE(sent_texts(f.online, 602), QList<QByteArray>{});
}

void Tst_Four_Level::group_popup_writes_slot()
{
    Fixture f;
    QVERIFY(f.ok);
    QVERIFY(f.receive(hmlo_text({})));
    QVERIFY(f.tile->m_settings.is_received());
    auto *g = f.tile->m_popup_group.data();
    auto *menu = f.tile->m_popup_edit.data();
    f.tile->m_mode = 1;
    f.tile->on_click(QPoint(5, 5));
    QVERIFY(menu->isVisible());
    // Gruppen_M opens the popup for level 1, so the taps below concern Middle.
    tap(menu, mid(menu->m_rect_button[CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten::Gruppen_M]));
    QVERIFY(g->isVisible());
    QCOMPARE(g->level(), 1);
    // the member box of output 1 in level Middle
    tap(g, mid(g->m_rect_box.translated(0, int(g->m_row_height))));
    QCOMPARE(f.tile->m_settings.m_output[1][1].m_member, 0); // the tile's record at once
    QCOMPARE(sent_texts(f.online, 602), QList<QByteArray>{});
    tap(g, mid(g->m_rect_ok));
    QVERIFY(!g->isVisible());
    const QList<QByteArray> sent = sent_texts(f.online, 602);
    QCOMPARE(sent.size(), 1);
    QVERIFY(sent[0].startsWith(k_hmlo_guid + ';'));
    const QByteArray text = sent[0].mid(k_hmlo_guid.size() + 1);
    // Field 68 + 96 + 3 = 167 is the member flag of output 1 in Middle. The two neighbours, field
    // 71 (the same output in High) and field 164 (output 0 in Middle), must keep their 1.
    QCOMPARE(field(text, 68 + 96 * 1 + 3 * 1), QByteArray("0"));
    QCOMPARE(field(text, 68 + 96 * 0 + 3 * 1), QByteArray("1"));
    QCOMPARE(field(text, 68 + 96 * 1 + 3 * 0), QByteArray("1"));
    QCOMPARE(f.tile->m_settings.m_output[1][1].m_member, 0);

    // the close box keeps an edit unsent; the next opening shows it, OK sends it
    f.tile->on_click(QPoint(5, 5));
    tap(menu, mid(menu->m_rect_button[CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten::Gruppen_M]));
    QVERIFY(g->isVisible());
    tap(g, mid(g->m_rect_box));
    QCOMPARE(f.tile->m_settings.m_output[1][0].m_member, 0);
    tap(g, g->close_rect().center());
    QVERIFY(!g->isVisible());
    // The list wasn't cleared, so the one message is still that of the first OK; the close box has
    // added none.
    QCOMPARE(sent_texts(f.online, 602).size(), 1);
    QCOMPARE(f.tile->m_settings.m_output[1][0].m_member, 0);
    // The echo was written before the second edit and still says 1 for output 0 in Middle. Taking
    // it over whole would lose the unsent edit, so the 0 has to survive.
    QVERIFY(f.receive(text)); // the reply that echoes the write
    QCOMPARE(f.tile->m_settings.m_output[1][0].m_member, 0);
    f.tile->on_click(QPoint(5, 5));
    tap(menu, mid(menu->m_rect_button[CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten::Gruppen_M]));
    QCOMPARE(g->shown().m_output[1][0].m_member, 0);
    tap(g, mid(g->m_rect_ok));
    const QList<QByteArray> again = sent_texts(f.online, 602);
    QCOMPARE(again.size(), 2);
    QCOMPARE(field(again[1].mid(k_hmlo_guid.size() + 1), 68 + 96 * 1), QByteArray("0"));
}

void Tst_Four_Level::group_popup_values_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("typ"); // the output's EIS type in the project
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys"); // keypad keys before its OK, empty: no keypad
    QTest::addColumn<QString>("after");
    QTest::addColumn<QByteArray>("sent");
    // A switched output has just two values, so a tap on its value toggles it without a keypad.
    QTest::newRow("EIS 1 toggles") << 2 << 1 << "Aus" << "" << "Ein" << QByteArray("1.000000");
    // The keypad opens with "50" filled in and the first key replaces it. If the digits were
    // appended, "5075" would be limited to 100%.
    QTest::newRow("EIS 6 keypad") << 0 << 6 << "50%" << "75" << "75%" << QByteArray("75.000000");
    // The 0 to 100 limit belongs to EIS 6. The EIS 9 row below keeps its 250.5.
    QTest::newRow("EIS 6 clamped") << 1 << 6 << "50%" << "250" << "100%" << QByteArray("100.000000");
    QTest::newRow("EIS 6 fraction") << 1 << 6 << "50%" << "12.5" << "12.5%" << QByteArray("12.500000");
    QTest::newRow("EIS 6 cleared") << 1 << 6 << "50%" << "c" << "0%" << QByteArray("0.000000");
    QTest::newRow("EIS 9 unlimited") << 1 << 9 << "50" << "250.5" << "250.5" << QByteArray("250.500000");
    QTest::newRow("EIS 9 cleared: no number is 0") << 1 << 9 << "50" << "c" << "0" << QByteArray("0.000000");
    QTest::newRow("EIS 9 a point alone is 0") << 1 << 9 << "50" << "c." << "0" << QByteArray("0.000000");
}

void Tst_Four_Level::group_popup_values()
{
    QFETCH(int, output);
    QFETCH(int, typ);
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    QFETCH(QByteArray, sent);
    Fixture f(3, true, QByteArray(), {{output, typ}});
    QVERIFY(f.ok);
    QMap<int, QByteArray> fields;
    // Field 68 + 96 + 3n + 1 is the value of output n in Middle: 165, 168 and 171. Output 2 starts
    // at 0, so it reads "Aus" in the toggle case.
    for (int n = 0; n < 3; ++n)
        fields.insert(68 + 96 + 3 * n + 1, n == 2 ? "0" : "50");
    QVERIFY(f.receive(hmlo_text(fields)));
    auto *g = f.tile->m_popup_group.data();
    auto *menu = f.tile->m_popup_edit.data();
    f.tile->m_mode = 1;
    tap(f.tile.get(), QPoint(5, 5));
    QVERIFY(menu->isVisible());
    tap(menu, mid(menu->m_rect_button[CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten::Gruppen_M]));
    QVERIFY(g->isVisible());
    QCOMPARE(g->value_text(g->shown().m_output[1][output]), before);
    tap(g, mid(g->m_rect_value.translated(0, int(output * g->m_row_height))));
    if (!keys.isEmpty()) {
        QVERIFY(g->m_keyboard);
        QVERIFY(g->m_keyboard->isVisible());
        // The keypad gets the bare number, so the percent sign of EIS 6 is cut off the expected
        // text and other types are taken whole.
        QCOMPARE(g->m_keyboard->m_str_input, before.chopped(typ == 6 ? 1 : 0));
        type_on_keypad(g->m_keyboard, keys);
        QVERIFY(!g->m_keyboard->isVisible());
    } else {
        QVERIFY(!g->m_keyboard);
    }
    QCOMPARE(g->value_text(g->shown().m_output[1][output]), after);
    // the other levels keep theirs
    QCOMPARE(g->shown().m_output[0][output].m_level, f.tile->m_settings.m_output[0][output].m_level);
    tap(g, mid(g->m_rect_ok));
    const QList<QByteArray> out = sent_texts(f.online, 602);
    QCOMPARE(out.size(), 1);
    // Values travel with six decimals whatever the popup shows, and they are sent by OK, not by
    // the keypad.
    QCOMPARE(field(out[0].mid(k_hmlo_guid.size() + 1), 68 + 96 + 3 * output + 1), sent);
}

void Tst_Four_Level::group_popup_scrolling_data()
{
    QTest::addColumn<int>("outputs");
    // The list has room for five rows, so the sixth is the first that needs scrolling.
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("5 outputs") << 5 << false;
    QTest::newRow("6 outputs") << 6 << true;
}

void Tst_Four_Level::group_popup_scrolling()
{
    QFETCH(int, outputs);
    QFETCH(bool, scrolls);
    Fixture f(outputs);
    QVERIFY(f.ok);
    QVERIFY(f.receive(hmlo_text({})));
    auto *g = f.tile->m_popup_group.data();
    g->set_level(0);
    g->show_popup(true, 0.95f, true);
    // Starts on the member box of the third row. A press that turns into a drag must scroll and
    // not toggle the box it began on.
    const QPoint start = mid(g->m_rect_box.translated(0, int(2 * g->m_row_height)));
    press(g, start);
    move(g, start - QPoint(0, int(g->m_row_height)));
    release(g, start - QPoint(0, int(g->m_row_height)));
    QCOMPARE(g->m_scroll.offset() < 0, scrolls);
    // the drag toggled nothing
    for (int n = 0; n < outputs; ++n)
        QCOMPARE(g->shown().m_output[0][n].m_member, 1);
    // Back to the top, so that the wheel step is measured from 0.
    g->m_scroll.reset();
    const QPoint at = mid(g->m_rect_list);
    QWheelEvent wheel(QPointF(at), QPointF(g->mapToGlobal(at)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(g, &wheel);
    // One wheel notch (120) moves the list by 40 pixels. The offset is negative once the list has
    // moved up, and it stays 0 when all rows fit.
    QCOMPARE(g->m_scroll.offset(), scrolls ? -40 : 0);
    // a drag that ends on OK sends nothing
    press(g, mid(g->m_rect_list));
    move(g, mid(g->m_rect_ok));
    release(g, mid(g->m_rect_ok));
    QVERIFY(g->isVisible());
    QCOMPARE(sent_texts(f.online, 602), QList<QByteArray>{});
    QVERIFY(save_shot(g, QStringLiteral("group_%1_outputs").arg(outputs)));
}

void Tst_Four_Level::grid_writes_levels_and_timers()
{
    Fixture f;
    QVERIFY(f.ok);
    QVERIFY(f.receive(hmlo_text({})));
    auto *h = f.tile->m_popup_house_state.data();
    h->show_popup(true, 0.95f, true);
    QVERIFY(h->clock_row_visible());
    // Choosing a level makes it the brush: each cell tapped from now on takes Low, until another
    // level is chosen.
    tap(h, mid(h->m_rect_level[2])); // Low
    QCOMPARE(h->m_chosen_level, 2);
    tap(h, mid(h->get_cell_rect(0, 0, 0)));
    tap(h, mid(h->m_rect_level[1])); // Middle
    // Row 3 is the clock row and its columns are the four timers, so this gives timer 1 the level
    // Middle.
    tap(h, mid(h->get_cell_rect(3, 1, 0)));
    // With the choice switched off, a tap removes the level from a cell, which is stored as 4 and
    // shown as dashes. The same box switches the choice on again.
    tap(h, mid(h->m_rect_brush_box)); // level choice off
    tap(h, mid(h->get_cell_rect(1, 2, 1)));
    tap(h, mid(h->m_rect_brush_box));
    QCOMPARE(h->get_cell_text(1, 2, 0), QStringLiteral("--------"));
    QCOMPARE(h->get_cell_text(0, 0, 0), QString());
    // hold on timer 1: the clock keypad for it
    press(h, mid(h->get_cell_rect(3, 1, 0)));
    // Ten ticks turn the press into a hold, which opens the keypad for the timer's time. Timer 1
    // has a level by now; one without a level wouldn't open it.
    f.ticks100(10);
    release(h, mid(h->get_cell_rect(3, 1, 0)));
    QVERIFY(h->m_keyboard_clock);
    QVERIFY(h->m_keyboard_clock->isVisible());
    // The tag holds the index of the timer, and by it the entered time finds its way back to the
    // right one.
    QCOMPARE(h->m_keyboard_clock->m_str_tag, QStringLiteral("1"));
    bool days[7] = {false, true, true, false, false, false, true};
    h->m_keyboard_clock->set_value(days, 7, 5);
    emit h->m_keyboard_clock->signal_ok();
    QCOMPARE(h->get_cell_text(3, 1, 0), QStringLiteral("7:05"));
    // All edits so far are local. A single 602 with the whole record goes out when OK is tapped.
    QCOMPARE(sent_texts(f.online, 602), QList<QByteArray>{});
    tap(h, mid(h->ok_rect()));
    QVERIFY(!h->isVisible());
    const QList<QByteArray> sent = sent_texts(f.online, 602);
    QCOMPARE(sent.size(), 1);
    const QByteArray text = sent[0].mid(k_hmlo_guid.size() + 1);
    // Stored by rows, with field = 4 * row + column. Cell (0, 0) is field 0 and now 2, cell (1, 2)
    // is field 6 and now 4, and the others keep the default, where the level equals the column.
    const QByteArray modes[12] = {"2", "1", "2", "3", "0", "1", "4", "3", "0", "1", "2", "3"};
    for (int i = 0; i < 12; ++i)
        QCOMPARE(field(text, i), modes[i]);
    // Timer 1 starts at field 26: the seven days come first, then the hour at 33, the minute at 34
    // and the level at 35.
    const int t1 = 12 + 14;
    QCOMPARE(field(text, t1 + 0), QByteArray("0"));
    QCOMPARE(field(text, t1 + 1), QByteArray("1"));
    QCOMPARE(field(text, t1 + 6), QByteArray("1"));
    QCOMPARE(field(text, t1 + 7), QByteArray("7"));
    QCOMPARE(field(text, t1 + 8), QByteArray("5"));
    QCOMPARE(field(text, t1 + 9), QByteArray("1"));
}

void Tst_Four_Level::grid_close_box_keeps_edits()
{
    Fixture f;
    QVERIFY(f.ok);
    const QByteArray text = hmlo_text({{1, "4"}}); // (0, 1) without a level
    QVERIFY(f.receive(text));
    auto *menu = f.tile->m_popup_edit.data();
    f.tile->m_mode = 1;
    // Opens the grid the way a user does, through the tile and its settings menu, and returns it
    // as the shared base type for the common check.
    auto open = [&]() -> CZT_Gui_Control_Popup_Hausstatus_Brush * {
        tap(f.tile.get(), QPoint(5, 5));
        tap(menu, mid(menu->m_rect_button[CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten::LED_Setzen]));
        return f.tile->m_popup_house_state.data();
    };
    check_grid_keeps_edits(f.online, f.tile->m_settings, open, k_hmlo_guid + ';' + text);
}

void Tst_Four_Level::grid_cells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("sub_cell");
    QTest::addColumn<bool>("hold");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<bool>("keypad");
    // Covers the parts of a cell. A state cell reacts in sub-cell 2. In the clock row, sub-cells 1
    // and 2 ignore a tap and sub-cell 3 takes the brush.
    QTest::newRow("state cell, sub-cell 2") << 0 << 1 << 2 << false << true << false;
    QTest::newRow("clock sub-cell 1") << 3 << 0 << 1 << false << false << false;
    QTest::newRow("clock sub-cell 2") << 3 << 0 << 2 << false << false << false;
    QTest::newRow("clock sub-cell 3") << 3 << 0 << 3 << false << true << false;
    // Without a level there is no time to set, so no keypad opens, and the release after the hold
    // doesn't apply the brush either.
    QTest::newRow("hold on timer without level") << 3 << 2 << 0 << true << false << false;
    QTest::newRow("hold on a state cell") << 1 << 1 << 0 << true << false << false;
}

void Tst_Four_Level::grid_cells()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, sub_cell);
    QFETCH(bool, hold);
    QFETCH(bool, changes);
    QFETCH(bool, keypad);
    Fixture f;
    QVERIFY(f.ok);
    // timer 2 has no level; everything else Low
    QMap<int, QByteArray> fields;
    for (int i = 0; i < 12; ++i)
        fields.insert(i, "2");
    // The level of timer t is field 12 + 14t + 9, so for timer 2 it is field 49.
    for (int t = 0; t < 4; ++t)
        fields.insert(12 + 14 * t + 9, t == 2 ? "4" : "2");
    QVERIFY(f.receive(hmlo_text(fields)));
    auto *h = f.tile->m_popup_house_state.data();
    h->show_popup(true, 0.95f, true);
    // Level 0 is used as the brush because no cell starts with it, so each change is visible.
    tap(h, mid(h->m_rect_level[0]));
    const QPoint pt = mid(h->get_cell_rect(row, column, sub_cell));
    press(h, pt);
    if (hold)
        f.ticks100(10);
    release(h, pt);
    const int now = row < 3 ? h->shown().m_mode[row][column] : h->shown().m_timer[column].m_active;
    // The starting value is 4 for timer 2 and 2 elsewhere; any other value means that the tap has
    // set the cell.
    QCOMPARE(now != (row == 3 && column == 2 ? 4 : 2), changes);
    QCOMPARE(bool(h->m_keyboard_clock) && h->m_keyboard_clock->isVisible(), keypad);
}

void Tst_Four_Level::edit_menu_opens()
{
    Fixture f(3, false);
    auto *menu = f.tile->m_popup_edit.data();
    // In normal mode a click on the tile opens the switching popup. With m_mode 1 the same click
    // opens the settings menu.
    f.tile->on_click(QPoint(5, 5));
    QVERIFY(f.tile->m_popup_switch->isVisible());
    QVERIFY(!menu->isVisible());
    f.tile->m_popup_switch->show_popup(false, 0.95f, true);
    f.tile->m_mode = 1;
    f.tile->on_click(QPoint(5, 5));
    QVERIFY(menu->isVisible());
    using M = CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten;
    // The menu stays open after each entry, so the entries can be tapped one after another until
    // Beenden closes it. Speichern leads to the switching popup, where a long press stores a
    // level.
    tap(menu, mid(menu->m_rect_button[M::Speichern]));
    QVERIFY(f.tile->m_popup_switch->isVisible());
    tap(menu, mid(menu->m_rect_button[M::LED_Setzen]));
    QVERIFY(f.tile->m_popup_house_state->isVisible());
    tap(menu, mid(menu->m_rect_button[M::Gruppen_O]));
    QCOMPARE(f.tile->m_popup_group->level(), 3);
    tap(menu, mid(menu->m_rect_button[M::Beenden]));
    QVERIFY(!menu->isVisible());
    QVERIFY(f.notices.texts.isEmpty()); // linked: no notice
    // unlinked: the notice, and the popup all the same
    f.tile->m_mode = 0;
    // The link is cleared while the tile exists. The switching popup is hidden next, so its being
    // visible at the end proves that the click opened it.
    f.tile->set_link(QString());
    f.tile->m_popup_switch->show_popup(false, 0.95f, true);
    f.tile->on_click(QPoint(5, 5));
    QCOMPARE(f.notices.texts.size(), 1);
    QVERIFY(f.tile->m_popup_switch->isVisible());
}

void Tst_Four_Level::shots_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("de") << "de";
    QTest::newRow("en") << "en";
    QTest::newRow("ru") << "ru";
}

void Tst_Four_Level::shots()
{
    QFETCH(QString, lang);
    // The translation files are in the linked resources, which have to be registered before
    // ":/translations" can be found.
    zt_shell_init_resources();
    QTranslator qm;
    QVERIFY(qm.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang)));
    QCoreApplication::installTranslator(&qm);
    {
        // The inner block destroys the tile and its popups before the translator is removed. Seven
        // outputs make the group popup's list longer than it has room for.
        Fixture f(7, false);
        // Gives the pictures their special cases: field 1 is a state without a level, field 35 a
        // timer without one, and fields 19 and 20 set timer 0 to 6:30.
        f.tile->m_settings.parse(hmlo_text({{1, "4"}, {26 + 9, "4"}, {12 + 7, "6"}, {12 + 8, "30"}}));
        f.host.find_addr(input_addr(3))->set_value(1);
        f.host.find_addr(output_addr(0))->set_value(40);
        f.tile->on_telegram(make_tgm(2, input_addr(3)));
        // Set after the telegram, which may itself change the level, so that High is the one drawn
        // as current.
        f.tile->set_current_level(0);
        f.tile->m_record.m_transparenz = 100;
        QVERIFY(save_shot(f.tile.get(), QStringLiteral("tile_horizontal_%1").arg(lang)));
        f.tile->m_mode = 1;
        f.tile->update();
        QVERIFY(save_shot(f.tile.get(), QStringLiteral("tile_settings_%1").arg(lang)));
        f.tile->m_mode = 0;
        // Value 1 is the second entry of the direction list, "Vertikal". It takes effect through
        // apply_properties().
        set_param(f.tile->m_record, 6, "1");
        f.tile->apply_properties();
        f.tile->resize(400, 100);
        QVERIFY(save_shot(f.tile.get(), QStringLiteral("tile_vertical_%1").arg(lang)));
        f.tile->m_mode = 1;
        QVERIFY(save_shot(f.tile.get(), QStringLiteral("tile_vertical_settings_%1").arg(lang)));
        f.tile->m_mode = 0;

        auto *s = f.tile->m_popup_switch.data();
        s->show_popup(true, 0.95f, true);
        press(s, mid(s->m_rect_level[1]));
        // The picture is taken while the button is still held, as the release clears the mark of
        // the stored level.
        f.ticks100(10);
        QVERIFY(save_shot(s, QStringLiteral("switch_stored_%1").arg(lang)));
        release(s, mid(s->m_rect_level[1]));
        f.tile->m_mode = 1;
        QVERIFY(save_shot(s, QStringLiteral("switch_settings_%1").arg(lang)));
        s->show_popup(false, 0.95f, true);

        auto *m = f.tile->m_popup_edit.data();
        m->show_popup(true, 0.95f, true);
        QVERIFY(save_shot(m, QStringLiteral("edit_menu_%1").arg(lang)));
        m->show_popup(false, 0.95f, true);

        auto *g = f.tile->m_popup_group.data();
        g->set_level(0);
        g->show_popup(true, 0.95f, true);
        QVERIFY(save_shot(g, QStringLiteral("group_%1").arg(lang)));
        g->show_popup(false, 0.95f, true);

        // The orientation is set before the popup is shown, so that each picture gets its own
        // layout.
        for (int o : {2, 1}) {
            f.host.m_orientation = o;
            auto *h = f.tile->m_popup_house_state.data();
            h->show_popup(true, 0.95f, false);
            const QString name = o == 2 ? QStringLiteral("grid_landscape_%1") : QStringLiteral("grid_portrait_%1");
            QVERIFY(save_shot(h, name.arg(lang)));
            h->show_popup(false, 0.95f, true);
        }
    }
    QCoreApplication::removeTranslator(&qm);
}

// The moc file is included at the end because the class with Q_OBJECT is declared in this source
// file and has no header of its own.
TARNO_TEST_MAIN(Tst_Four_Level)
#include "tst_four_level.moc"
