// The code-switch tile with its keypad and grid, and the presence-simulation
// tile with its status popup and grid, against the fake controller.
#include "house_state_test_support.h"

#include "gui/house_state/zt_gui_control_app_hausstatus_aw_sim.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_codeschalter.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "model/zt_eis.h"
#include "support/fake_stdout.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace house_state_test;

using Keypad = CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard;

namespace {

// The tiles find their logic block by this GUID, and it also heads the settings messages. The
// presence simulation appends "_hs" to it there.
const QByteArray k_code_block = "{code-block-1}";
const QByteArray k_sim_block = "{sim-block-1}";

// Pin index to group address, one higher: the code, index 2, is 4/1/3, and the first output, index
// 26, is 4/1/27. Tests that call bus_value() give the address number, not the index.
ZT_Addr code_pin_addr(int tile_index)
{
    return ZT_Addr(4, 1, tile_index + 1);
}

// A type-928 block: 26 inputs, 8 outputs, parameters 0-3.
ZT_LOGIC_Control code_block(int keys, const QByteArray &key_labels, const QByteArray &users, int length,
                            int inputs = 26)
{
    ZT_LOGIC_Control b;
    b.m_typ = 928;
    b.m_str_guid = k_code_block;
    b.m_str_name = "Haustür";
    // With fewer than 26 inputs the block has the wrong shape; link() uses 24 to show that the
    // tile then takes nothing from it.
    for (int i = 0; i < inputs; ++i) {
        ZT_LOGIC_Control::_io io;
        io.io.set_address(code_pin_addr(i));
        b.m_list_io_input.append(io);
    }
    // Outputs start at pin 26 whatever the number of inputs, so their addresses do not move.
    for (int i = 0; i < 8; ++i) {
        ZT_LOGIC_Control::_io io;
        io.io.set_address(code_pin_addr(26 + i));
        b.m_list_io_output.append(io);
    }
    // The order is the parameter index: 0 number of keys, 1 key labels, 2 user names, 3 code
    // length. relink_all_tiles() changes index 3 directly.
    for (const QByteArray &v : {QByteArray::number(keys), key_labels, users, QByteArray::number(length)}) {
        ZT_LOGIC_Control::_param p;
        p.m_str_value = v;
        b.m_list_param.append(p);
    }
    return b;
}

// The 34 addresses in the tree: the code 32-bit, the rest one byte.
void code_addresses(Tile_World &w)
{
    for (int i = 0; i < 34; ++i)
        w.add_addr(4, 1, i + 1, "Code " + QByteArray::number(i), i == 2 ? 11 : 14);
}

// Values of the message-13 writes to an address, decoded by its type.
QList<double> values_to(Online &o, const ZT_Addr &a)
{
    // Command 2000 works as a fence: once it has reached the fake controller, the writes sent
    // before it have arrived too. Without it an empty list could just mean "not there yet". If it
    // does not come, {-1} makes the comparison fail.
    o.m_client.send_cmd(2000);
    if (!o.m_fake.wait_for_message(2000))
        return {-1};
    QList<double> out;
    for (const tt::Fake_Message &m : o.m_fake.received(13)) {
        ZT_Addr_Tgm t;
        t.assign_wire(m.payload.constData(), m.payload.size());
        // Message 13 carries other telegram commands as well, so only writes to the wanted group
        // address are decoded.
        if (t.m_cmd == ZT_TGM_CMD_WRITE && t.m_addr_group == a)
            out.append(decode_eis_value(t.m_data_typ, t.m_data, true));
    }
    // Clears messages of all numbers, not just 13. A test that also wants the 602 has to read it
    // before calling this.
    o.m_fake.clear_received();
    return out;
}

// A 300 x 300 code switch (view 0) linked to the block, shown and online.
struct Code_Fixture {
    // Builds everything in the order the tile needs: addresses and logic page first, since
    // apply_properties() looks the block up, then the tile, then the connection. The default block
    // has ten keys whose labels equal their index, which type() relies on.
    explicit Code_Fixture(const ZT_LOGIC_Control &block = code_block(10, "0,1,2,3,4,5,6,7,8,9", "Anna,Bert,Cora", 4),
                          bool pin_changeable = true)
    {
        code_addresses(world);
        add_logic_page(world, "{logic-1}", {block});
        ZT_GUI_Control r = tile_record(1521, 300, 300);
        r.m_str_guid = "{code-tile}";
        set_param(r, 5, "0");
        set_param(r, 11, k_code_block);
        // Parameter 11 is the linked block and 15 allows or forbids the code change by the gear.
        set_param(r, 15, pin_changeable ? "1" : "0");
        tile.reset(new CZT_Gui_Control_App_Hausstatus_Codeschalter(world.page(), r));
        tile->apply_properties();
        tile->show();
        // A constructor cannot use QVERIFY to end the test, so the result is kept and each test
        // checks ok first.
        ok = online.start();
        feed_messages(online, tile.get());
        online.m_watched = tile.get();
        // Drops what was sent while connecting, so the tests count only messages they caused.
        online.m_fake.clear_received();
    }
    // The tile goes first, while the connection and the page it works with still exist.
    ~Code_Fixture() { tile.reset(); }
    // Taps the middle of the tile. The result is null when the tap was refused and no keypad was
    // made, which tap_rules() uses.
    Keypad *open_keypad()
    {
        tap(tile.get(), QPoint(150, 150));
        return tile->m_keyboard.data();
    }
    // Presses by key position, not by label, and needs a keypad that was opened before.
    void key(int i)
    {
        Keypad *k = tile->m_keyboard.data();
        tap(k, k->m_rect_key[i].center().toPoint());
    }
    void backspace()
    {
        Keypad *k = tile->m_keyboard.data();
        tap(k, k->m_rect_backspace.center().toPoint());
    }
    void gear()
    {
        Keypad *k = tile->m_keyboard.data();
        tap(k, k->m_rect_gear.center().toPoint());
    }
    // Takes each digit as a key position. This enters the same digits only with labels 0 to 9;
    // with labels "1,2,3,4" the digit 0 presses the key marked 1.
    void type(const QString &digits)
    {
        for (QChar c : digits)
            key(c.unicode() - '0');
    }
    // Drives the timers by calling tick() directly, so a test can stop exactly one tick before a
    // timeout without waiting.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            tile->tick(100);
    }
    // The settings arrive: user codes as given, the rest defaults.
    QByteArray settings_arrive(const QList<QByteArray> &codes)
    {
        // Parsing an empty text gives the default record; only the listed users get a code,
        // starting with user 0.
        CTRL_Settings_Hausstatus_Codeschalter rec;
        rec.parse(QByteArray());
        for (int u = 0; u < codes.size(); ++u)
            rec.set_user_pin(u, codes[u]);
        const QByteArray text = rec.serialize();
        // Message 601 carries the block GUID, a semicolon and the record. The record text is
        // returned so a test can compare it later with what the tile writes back.
        if (!controller_sends(online, 601, k_code_block + ";" + text))
            return QByteArray("<not received>");
        return text;
    }

    Tile_World world;
    // Takes the address of the world's host, so world has to be declared before it.
    Online online{&world.m_host};
    Notices notices;
    std::unique_ptr<CZT_Gui_Control_App_Hausstatus_Codeschalter> tile;
    bool ok = true;
};

// Pixels within r near the colour c.
int count_near(const QImage &img, const QRect &r, const QColor &c)
{
    // Both edges are included and the rectangle is clipped to the image, so one that reaches
    // outside is allowed.
    int n = 0;
    for (int y = qMax(0, r.top()); y <= qMin(img.height() - 1, r.bottom()); ++y)
        for (int x = qMax(0, r.left()); x <= qMin(img.width() - 1, r.right()); ++x) {
            const QColor p = img.pixelColor(x, y);
            // Each channel may differ by up to 23, which lets slightly blended text pixels count:
            // (60, 150, 80) is near (40, 134, 67).
            if (qAbs(p.red() - c.red()) < 24 && qAbs(p.green() - c.green()) < 24 && qAbs(p.blue() - c.blue()) < 24)
                ++n;
        }
    return n;
}

// False for an empty grab as well as for a failed write, so QVERIFY on the result covers both.
bool save_code_shot(QWidget *w, const QString &name)
{
    const QPixmap pm = w->grab();
    return !pm.isNull() && pm.save(tarno_test::shot_path(QStringLiteral("code_switch"), QStringLiteral("%1.png").arg(name)));
}

} // namespace

class Tst_Code_Switch : public QObject {
    Q_OBJECT
private slots:
    // create_control() in relink_all_tiles() can only build the tiles by type once they are
    // registered.
    void initTestCase() { register_house_state_tiles(); }
    void init() { g_app_mode = true; }
    void link_data();
    void link();
    void relink_all_tiles();
    void tap_rules();
    void keypad_sequences_data();
    void keypad_sequences();
    void user_keys();
    void answers_lock_the_keys();
    void code_change();
    void code_change_wrong_and_hidden();
    void code_change_unsent();
    void no_code_in_the_trace();
    void grid_exchange();
    void grid_look();
    void presence_status_rows();
    void presence_icons();
    void presence_grid();
    void presence_grid_text_colour();
    void shots();
};

void Tst_Code_Switch::link_data()
{
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("want_length");
    QTest::addColumn<int>("want_keys");
    QTest::addColumn<bool>("addresses");
    // Code length is held between 4 and 10 and the number of keys at 10 at most. In the last row
    // the tile keeps its own 4 and 4 although the block says 6 and 6.
    QTest::newRow("26 inputs") << 26 << 6 << 6 << 6 << 6 << true;
    QTest::newRow("length 2 gives 4") << 26 << 4 << 2 << 4 << 4 << true;
    QTest::newRow("length 12 gives 10") << 26 << 4 << 12 << 10 << 4 << true;
    QTest::newRow("16 keys give 10") << 26 << 16 << 4 << 4 << 10 << true;
    QTest::newRow("24 inputs: nothing taken") << 24 << 6 << 6 << 4 << 4 << false;
}

void Tst_Code_Switch::link()
{
    QFETCH(int, inputs);
    QFETCH(int, keys);
    QFETCH(int, length);
    QFETCH(int, want_length);
    QFETCH(int, want_keys);
    QFETCH(bool, addresses);
    Tile_World world;
    add_logic_page(world, "{lp}", {code_block(keys, "a,b,,d", "U0,U1", length, inputs)});
    ZT_GUI_Control r = tile_record(1521, 100, 100);
    set_param(r, 11, k_code_block);
    CZT_Gui_Control_App_Hausstatus_Codeschalter tile(world.page(), r);
    tile.apply_properties();
    QCOMPARE(tile.m_code_length, want_length);
    QCOMPARE(tile.m_key_count, want_keys);
    // The settings key follows the link even when the block has too few inputs and its addresses
    // are not taken.
    QCOMPARE(tile.m_settings.get_guid(), k_code_block);
    // Samples both ends of the inputs, 0 and 25, and of the outputs, 26 and 33, with some between
    // them.
    for (int i : {0, 2, 13, 25, 26, 30, 33})
        QCOMPARE(tile.get_addr(unsigned(i)), addresses ? code_pin_addr(i) : ZT_Addr());
    if (addresses) {
        // The empty label between two commas keeps its place, so "d" stays on key 3.
        QCOMPARE(tile.m_key_labels, QStringList({"a", "b", "", "d"}));
        QCOMPARE(tile.key_label(2), QString());
        QCOMPARE(tile.key_label(7), QString()); // past the labels: empty
    }
    // A GUID that no block has keeps the link and the key.
    set_param(tile.m_record, 11, "{gone}");
    tile.apply_properties();
    // A block that is missing must not wipe the link, or the tile would have to be linked again by
    // hand when it returns.
    QCOMPARE(tile.link_guid(), QStringLiteral("{gone}"));
    QCOMPARE(tile.m_settings.get_guid(), QByteArray("{gone}"));
}

void Tst_Code_Switch::relink_all_tiles()
{
    Tile_World world;
    add_logic_page(world, "{lp}", {code_block(6, "1,2,3,4,5,6", "A", 5)});
    // The host has to list the page so that linking one tile can reach the other tiles on it.
    world.m_host.m_pages = {world.page()};
    ZT_GUI_Control r = tile_record(1521, 100, 100);
    set_param(r, 11, k_code_block);
    r.m_str_guid = "{t1}";
    // The cast gives null if another kind of tile was created, which the QVERIFY below catches.
    auto *a = qobject_cast<CZT_Gui_Control_App_Hausstatus_Codeschalter *>(world.page()->create_control(r, true));
    r.m_str_guid = "{t2}";
    auto *b = qobject_cast<CZT_Gui_Control_App_Hausstatus_Codeschalter *>(world.page()->create_control(r, true));
    QVERIFY(a && b);
    QCOMPARE(a->m_code_length, 5);
    // The block changes; linking one tile re-resolves the other as well.
    world.m_store->m_logic_pages[0].m_list_control[0].m_list_param[3].m_str_value = "7";
    // Only the first tile is told; the second must pick up the length 7 without a call of its own.
    a->link_chosen();
    QCOMPARE(a->m_code_length, 7);
    QCOMPARE(b->m_code_length, 7);
}

void Tst_Code_Switch::tap_rules()
{
    {
        // Unlinked: the notice, no keypad.
        Tile_World world;
        Notices notices;
        ZT_GUI_Control r = tile_record(1521, 200, 100);
        CZT_Gui_Control_App_Hausstatus_Codeschalter tile(world.page(), r);
        tile.apply_properties();
        tile.show();
        tap(&tile, QPoint(50, 50));
        QCOMPARE(notices.texts.size(), 1);
        QVERIFY(notices.texts[0].startsWith(QStringLiteral("Keine Logik mit dem Bedienelement")));
        QVERIFY(!tile.m_keyboard);
    }
    {
        // Three keys: not configured.
        Code_Fixture f(code_block(3, "1,2,3", "A", 4));
        QVERIFY(f.ok);
        // The block is linked, so the tap fails on the number of keys and the notice differs from
        // the unlinked one.
        QVERIFY(!f.open_keypad());
        QCOMPARE(f.notices.texts, QStringList{QStringLiteral("Tasten nicht konfiguriert")});
    }
    {
        // View 1: only the icon quarter opens the keypad; mode 1 the grid.
        Code_Fixture f;
        QVERIFY(f.ok);
        set_param(f.tile->m_record, 5, "1");
        f.tile->apply_properties();
        // The tile is 300 wide: x = 50 is in the text part, x = 280 in the last quarter, which
        // starts at 225.
        tap(f.tile.get(), QPoint(50, 150));
        QVERIFY(!f.tile->m_keyboard);
        tap(f.tile.get(), QPoint(280, 150));
        QVERIFY(f.tile->m_keyboard && f.tile->m_keyboard->isVisible());
        // Hidden first, so the last check proves that the tap in settings mode did not bring the
        // keypad back.
        f.tile->m_keyboard->hide();
        f.tile->m_mode = 1;
        tap(f.tile.get(), QPoint(50, 150));
        QVERIFY(f.tile->m_popup_house_state && f.tile->m_popup_house_state->isVisible());
        QVERIFY(!f.tile->m_keyboard->isVisible());
    }
}

void Tst_Code_Switch::keypad_sequences_data()
{
    QTest::addColumn<int>("keys");
    QTest::addColumn<QByteArray>("labels");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("sequence"); // key digits, 'B' backspace
    QTest::addColumn<QList<double>>("sent");
    const QByteArray digits = "0,1,2,3,4,5,6,7,8,9";
    QTest::newRow("four digits") << 10 << digits << 4 << "1234" << QList<double>{1234};
    QTest::newRow("backspace") << 10 << digits << 4 << "129B34" << QList<double>{1234};
    // The code is sent as a number, so leading zeros are lost: four keys 0042 arrive as 42.
    QTest::newRow("leading zero") << 10 << digits << 4 << "0042" << QList<double>{42};
    QTest::newRow("length 6") << 10 << digits << 6 << "123456" << QList<double>{123456};
    QTest::newRow("short: nothing") << 10 << digits << 6 << "1234" << QList<double>{};
    // Reaching the length sends and empties the entry, so the fifth digit starts the next code.
    QTest::newRow("two codes") << 10 << digits << 4 << "12345678" << QList<double>{1234, 5678};
    // The sequence holds key positions: 0123 presses the labels 1, 2, 3 and 4.
    QTest::newRow("labels 1,2,3,4") << 4 << QByteArray("1,2,3,4") << 4 << "0123" << QList<double>{1234};
    // "12" + "345" is longer than the code: never sent until shortened.
    QTest::newRow("multi-character label") << 4 << QByteArray("12,345,6,7") << 4 << "01B3"
                                           << QList<double>{1234};
    // The keys 1, 0, 2, 3 build "1A23"; the number stops at the letter, so 1 is sent.
    QTest::newRow("non-digit label") << 4 << QByteArray("A,1,2,3") << 4 << "1023" << QList<double>{1};
    // The code address is a 32-bit one and 2147483647 is the largest value it takes; the row after
    // it is one higher and must send nothing.
    QTest::newRow("int32 max") << 10 << digits << 10 << "2147483647" << QList<double>{2147483647.0};
    QTest::newRow("past int32: nothing") << 10 << digits << 10 << "2147483648" << QList<double>{};
}

void Tst_Code_Switch::keypad_sequences()
{
    QFETCH(int, keys);
    QFETCH(QByteArray, labels);
    QFETCH(int, length);
    QFETCH(QString, sequence);
    QFETCH(QList<double>, sent);
    Code_Fixture f(code_block(keys, labels, "A,B", length));
    QVERIFY(f.ok);
    Keypad *k = f.open_keypad();
    QVERIFY(k && k->isVisible());
    // Backspace removes one character, not one label. In the multi-character row "12" and "345"
    // give "12345", backspace leaves "1234", which is sent at once, and the last key then starts a
    // new entry "7" that stays unsent.
    for (QChar c : sequence) {
        if (c == QLatin1Char('B'))
            f.backspace();
        else
            f.key(c.unicode() - '0');
    }
    // Compares the whole list, so a code sent twice or in the wrong order fails as well.
    QCOMPARE(values_to(f.online, code_pin_addr(2)), sent);
    // Only the overflowing code puts the keypad into Wrong; the panel must go away by itself after
    // k_change_ticks.
    if (sequence == QLatin1String("2147483648")) {
        QCOMPARE(k->m_mode, int(Keypad::Wrong));
        QCOMPARE(k->message_text(), QStringLiteral("Code falsch"));
        f.ticks(Keypad::k_change_ticks);
        QCOMPARE(k->m_mode, int(Keypad::Entry));
    }
}

void Tst_Code_Switch::user_keys()
{
    Code_Fixture f(code_block(4, "1,2,3,4", "Anna,Bert,,Dora", 4));
    QVERIFY(f.ok);
    Keypad *k = f.open_keypad();
    QVERIFY(k);
    const QPoint next = k->m_rect_next_user.center().toPoint(), prev = k->m_rect_prev_user.center().toPoint();
    tap(k, next);
    tap(k, next); // label 2 is empty: stays at Bert
    // The step stops at an empty name and does not jump over it, so Dora at index 3 cannot be
    // reached with the arrow.
    QCOMPARE(f.tile->m_user, 1);
    tap(k, prev);
    tap(k, prev);
    QCOMPARE(f.tile->m_user, 0);
    // Every press writes the index, also when it did not change.
    QCOMPARE(values_to(f.online, code_pin_addr(13)), (QList<double>{1, 1, 0, 0}));
    // "Code richtig Benutzer" picks the user, clamped.
    QVERIFY(f.online.bus_value(4, 1, 28, 12, 14));
    // The bus sent 12; the highest user index is 9. The block names four users, so user 9 is valid
    // but has no label.
    QCOMPARE(f.tile->m_user, 9);
    QCOMPARE(f.tile->user_label(9), QString());
}

void Tst_Code_Switch::answers_lock_the_keys()
{
    Code_Fixture f;
    QVERIFY(f.ok);
    Keypad *k = f.open_keypad();
    QVERIFY(k);
    struct Answer {
        int addr;
        int value;
        QString text;
    };
    // The first two lock with 1. The release input is the other way round: it locks with 0, so
    // undoing it below needs a 1.
    const QList<Answer> answers = {
        // group address 4/1/(index + 1)
        {29, 1, QStringLiteral("Code falsch")},
        {30, 1, QStringLiteral("Code gesperrt\n30 \nSekunden")},
        {2, 0, QStringLiteral("Keine\nFreigabe")},
    };
    for (const Answer &a : answers) {
        // The lock time has its own address and must be there before the lock, since the message
        // text shows its 30 seconds.
        if (a.addr == 30)
            QVERIFY(f.online.bus_value(4, 1, 31, 30, 14)); // lock time first
        QVERIFY(f.online.bus_value(4, 1, a.addr, a.value, 14));
        QCOMPARE(k->message_text(), a.text);
        f.key(1);
        // An empty entry shows that the key was dropped and not stored for later.
        QCOMPARE(k->m_entry, QString()); // keys locked while the panel shows
        QVERIFY(f.online.bus_value(4, 1, a.addr, a.addr == 2 ? 1 : 0, 14));
        if (a.addr == 30)
            QVERIFY(f.online.bus_value(4, 1, 31, 0, 14));
    }
    QCOMPARE(k->message_text(), QString());
    // Two digits are fewer than the code length, so they stay visible in the entry and prove that
    // the keys work again.
    f.type("12");
    QCOMPARE(k->m_entry, QStringLiteral("12"));
    // "Code richtig" 0 restarts the timer but keeps the keypad open.
    QVERIFY(f.online.bus_value(4, 1, 27, 0, 14));
    // Value 0 shows no message, yet the running timer alone locks the keys: the 3 below is
    // dropped.
    QVERIFY(k->m_message_timer.running());
    f.key(3);
    QCOMPARE(k->m_entry, QStringLiteral("12")); // no key while the timer runs
    f.ticks(Keypad::k_answer_ticks);
    QVERIFY(k->isVisible());
    QCOMPARE(k->m_mode, int(Keypad::Entry));
    // A non-zero "Code richtig" closes it one second later.
    QVERIFY(f.online.bus_value(4, 1, 27, 1, 14));
    QCOMPARE(k->message_text(), QStringLiteral("Code richtig"));
    QCOMPARE(k->m_mode, int(Keypad::Accepted));
    // One tick short of the timeout the keypad must still be open; the next tick closes it and
    // resets the mode.
    f.ticks(Keypad::k_answer_ticks - 1);
    QVERIFY(k->isVisible());
    f.ticks(1);
    QVERIFY(!k->isVisible());
    QCOMPARE(k->m_mode, int(Keypad::Entry));
}

void Tst_Code_Switch::code_change()
{
    Code_Fixture f;
    QVERIFY(f.ok);
    Keypad *k = f.open_keypad();
    QVERIFY(k);
    // Opening the keypad already asks for the settings with a 600, because the code change needs
    // the stored codes.
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_code_block});
    const QByteArray before = f.settings_arrive({"1111", "2468"});
    QVERIFY(f.tile->m_settings.is_received());
    // User 1 changes the code: existing, new, repeated.
    tap(k, k->m_rect_next_user.center().toPoint());
    f.gear();
    QCOMPARE(k->m_mode, int(Keypad::Old_Code));
    QCOMPARE(k->title(), QStringLiteral("Bestehender Code"));
    // Each step ends by itself at the fourth digit; there is no confirm key. The same keys serve
    // entry and change, and m_mode decides what a complete code does.
    f.type("2468");
    QCOMPARE(k->m_mode, int(Keypad::New_Code));
    QCOMPARE(k->title(), QStringLiteral("Neuer Code"));
    f.type("1357");
    QCOMPARE(k->m_mode, int(Keypad::New_Code_Again));
    QCOMPARE(k->title(), QStringLiteral("Neuer Code wiederholen"));
    // Cleared just before the last code, so the single 602 found below comes from the repeat.
    f.online.m_fake.clear_received();
    f.type("1357");
    QCOMPARE(k->m_mode, int(Keypad::Stored));
    QCOMPARE(k->message_text(), QStringLiteral("Neuer Code\ngespeichert"));
    const QList<QByteArray> w = sent_texts(f.online, 602);
    QCOMPARE(w.size(), 1);
    QVERIFY(w[0].startsWith(k_code_block + ";"));
    // Cuts off the GUID and the semicolon and leaves the bare record.
    const QByteArray after = w[0].mid(k_code_block.size() + 1);
    const QList<QByteArray> a = after.split('#'), b = before.split('#');
    // Fields are separated by '#' and the user codes start at field 68, so user 1 is field 69. All
    // other fields must go back as they came, or a code change would overwrite the house-state
    // settings.
    QCOMPARE(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i)
        QCOMPARE(a[i], i == 69 ? QByteArray("1357") : b[i]);
    // No code went to "Code Wert" during the change.
    QCOMPARE(values_to(f.online, code_pin_addr(2)), QList<double>{});
    f.ticks(Keypad::k_change_ticks);
    QCOMPARE(k->m_mode, int(Keypad::Entry));
    // Gear twice: back to code entry without a change.
    f.gear();
    f.gear();
    QCOMPARE(k->m_mode, int(Keypad::Entry));
}

void Tst_Code_Switch::code_change_wrong_and_hidden()
{
    {
        // Before the settings came every existing code is wrong.
        Code_Fixture f;
        QVERIFY(f.ok);
        Keypad *k = f.open_keypad();
        // No settings were delivered, so there is nothing to compare with, and even a plausible
        // code such as 0000 must not pass.
        f.gear();
        f.type("0000");
        QCOMPARE(k->m_mode, int(Keypad::Wrong));
        QCOMPARE(k->title(), QStringLiteral("Code falsch"));
        f.ticks(Keypad::k_change_ticks);
        QCOMPARE(k->m_mode, int(Keypad::Entry));
    }
    {
        Code_Fixture f;
        QVERIFY(f.ok);
        Keypad *k = f.open_keypad();
        // User 0 is active and owns 1111, so 1112 differs in the last digit only.
        f.settings_arrive({"1111"});
        f.gear();
        f.type("1112");
        QCOMPARE(k->m_mode, int(Keypad::Wrong));
        f.ticks(Keypad::k_change_ticks);
        // Repeat differs from the new code: wrong, nothing written.
        f.gear();
        f.type("1111");
        f.type("2222");
        f.online.m_fake.clear_received();
        f.type("2223");
        QCOMPARE(k->m_mode, int(Keypad::Wrong));
        QVERIFY(sent_texts(f.online, 602).isEmpty());
        // The failed repeat must leave the stored code alone, not just send nothing.
        QCOMPARE(f.tile->m_settings.get_user_pin(0), QByteArray("1111"));
        f.ticks(Keypad::k_change_ticks);
        // Hidden at "Neuer Code": reopened at code entry, nothing kept.
        f.gear();
        f.type("1111");
        f.type("99");
        QCOMPARE(k->m_mode, int(Keypad::New_Code));
        // Two digits of a new code are pending here. Hiding has to drop them together with the
        // mode, or the next person at the keypad would continue the change.
        k->hide();
        f.open_keypad();
        QCOMPARE(k->m_mode, int(Keypad::Entry));
        QCOMPARE(k->m_entry, QString());
        QCOMPARE(k->m_new_code, QString());
        // Without "Pin änderbar" the gear does nothing.
        Code_Fixture g(code_block(10, "0,1,2,3,4,5,6,7,8,9", "A", 4), false);
        // The second fixture lives beside the first; from here on only g is used.
        QVERIFY(g.ok);
        Keypad *gk = g.open_keypad();
        g.gear();
        QCOMPARE(gk->m_mode, int(Keypad::Entry));
    }
}

// A new code that cannot be sent is not reported as stored, and the old
// code stays.
void Tst_Code_Switch::code_change_unsent()
{
    Code_Fixture f;
    QVERIFY(f.ok);
    Keypad *k = f.open_keypad();
    f.settings_arrive({"1111", "2468"});
    tap(k, k->m_rect_next_user.center().toPoint());
    f.gear();
    f.type("2468");
    f.type("1357");
    QCOMPARE(k->m_mode, int(Keypad::New_Code_Again));
    // The link is lost before the repeat.
    local_message(f.tile.get(), 1100);
    // Message 1100 withdraws the received state, and without it the record may not be written.
    QVERIFY(!f.tile->m_settings.is_received());
    f.online.m_fake.clear_received();
    f.type("1357");
    QVERIFY(sent_texts(f.online, 602).isEmpty());
    // Back at entry and not at Stored, so the user is not told of a code the controller never got.
    QCOMPARE(k->m_mode, int(Keypad::Entry));
    QVERIFY(k->message_text() != QStringLiteral("Neuer Code\ngespeichert"));
    QCOMPARE(f.notices.texts, QStringList{CZT_Gui_Control_Popup_Hausstatus_Brush::not_loaded_text()});
    // The record in the tile keeps the old code too, otherwise tile and controller would disagree
    // after the next connection.
    QCOMPARE(f.tile->m_settings.get_user_pin(1), QByteArray("2468"));
    QCOMPARE(values_to(f.online, code_pin_addr(2)), QList<double>{});
}

void Tst_Code_Switch::no_code_in_the_trace()
{
    Code_Fixture f;
    QVERIFY(f.ok);
    // Captures the output from before the settings arrive, so incoming messages are covered as
    // well as typed and sent codes.
    tt::Fake_Stdout out;
    f.open_keypad();
    const QByteArray text = f.settings_arrive({"8642"});
    f.gear();
    f.type("8642");
    f.type("9753");
    f.type("9753");
    QCOMPARE(sent_texts(f.online, 602).size(), 1);
    f.ticks(Keypad::k_change_ticks);
    // Enters the changed code once more in the normal way, which covers the bus write to the code
    // address too.
    f.type("9753");
    QCOMPARE(values_to(f.online, code_pin_addr(2)), QList<double>{9753});
    const QByteArray traced = out.text();
    QVERIFY2(!traced.contains("8642"), traced.constData());
    QVERIFY2(!traced.contains("9753"), traced.constData());
    // Looks for the start of the record, which catches a trace that prints it cut short and so
    // without the codes.
    QVERIFY(!traced.contains(text.left(30)));
}

void Tst_Code_Switch::grid_exchange()
{
    Code_Fixture f;
    QVERIFY(f.ok);
    f.tile->m_mode = 1;
    tap(f.tile.get(), QPoint(150, 150));
    auto *g = f.tile->m_popup_house_state.data();
    QVERIFY(g && g->isVisible() && g->clock_row_visible());
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_code_block});
    // OK before the 601 writes nothing, says why and hides.
    tap(g, g->get_cell_rect(0, 0, 3).center().toPoint());
    QCOMPARE(g->shown().m_mode[0][0], f.tile->m_settings.m_mode[0][0]);
    tap(g, g->ok_rect().center().toPoint());
    QVERIFY(!g->isVisible());
    QCOMPARE(f.notices.texts, QStringList{CZT_Gui_Control_Popup_Hausstatus_Brush::not_loaded_text()});
    QVERIFY(sent_texts(f.online, 602).isEmpty());
    const QByteArray before = f.settings_arrive({"1111"});
    // The same popup object is shown again, so g stays valid and must be visible after the second
    // tap.
    tap(f.tile.get(), QPoint(150, 150));
    QVERIFY(g->isVisible());
    // Any sub-cell counts; the brush "aktiv" gives 2.
    tap(g, g->get_cell_rect(1, 2, 3).center().toPoint());
    // The first index is the row, the second the column. Stored values are 0 for no entry, 1 for
    // "inaktiv" and 2 for "aktiv".
    QCOMPARE(g->shown().m_mode[1][2], 2);
    QCOMPARE(g->get_cell_text(1, 2, 0), QStringLiteral("aktiv"));
    // Clock row: "aktiv" shows the time, "inaktiv" does not.
    tap(g, g->get_cell_rect(3, 0, 1).center().toPoint());
    QCOMPARE(g->shown().m_timer[0].m_active, 2);
    QVERIFY(!g->get_cell_text(3, 0, 1).isEmpty());
    // Tapping the brush text switches between "aktiv" and "inaktiv", so the following cell gets 1.
    press(g, g->m_rect_brush_text.center().toPoint()); // "inaktiv"
    release(g, g->m_rect_brush_text.center().toPoint());
    tap(g, g->get_cell_rect(3, 1, 0).center().toPoint());
    QCOMPARE(g->shown().m_timer[1].m_active, 1);
    QCOMPARE(g->get_cell_text(3, 1, 1), QString());
    QCOMPARE(f.tile->m_settings.m_mode[1][2], 2); // the tile's record itself
    f.online.m_fake.clear_received();
    // Offline: OK says so and hides; the edits stay in the record.
    CZT_Forgel_Network_Client *client = f.world.m_host.m_client;
    // A null client is how the tile sees that it is offline. The pointer is kept and put back
    // below, because the connection itself stays open.
    f.world.m_host.m_client = nullptr;
    tap(g, g->ok_rect().center().toPoint());
    QVERIFY(!g->isVisible());
    QCOMPARE(f.notices.texts.size(), 2); // after the one for OK before the 601
    QCOMPARE(f.notices.texts.last(), CZT_Gui_Control_Popup_Hausstatus_Brush::no_connection_text());
    QCOMPARE(f.tile->m_settings.m_mode[1][2], 2);
    f.world.m_host.m_client = client;
    tap(f.tile.get(), QPoint(150, 150));
    QVERIFY(g->isVisible());
    QCOMPARE(g->shown().m_mode[1][2], 2);
    tap(g, g->ok_rect().center().toPoint());
    QVERIFY(!g->isVisible());
    const QList<QByteArray> w = sent_texts(f.online, 602);
    QCOMPARE(w.size(), 1);
    const QByteArray after = w[0].mid(k_code_block.size() + 1);
    // The record starts with 3 rows of 4 modes, so row 1, column 2 is field 1 * 4 + 2 = 6. Timers
    // follow from field 12 with 14 fields each, the active flag at offset 9: 21 for timer 0 and 35
    // for timer 1. Four timers end at 67, and the codes begin at 68.
    QCOMPARE(field(after, 6), QByteArray("2"));
    QCOMPARE(field(after, 21), QByteArray("2"));
    QCOMPARE(field(after, 35), QByteArray("1"));
    QCOMPARE(field(after, 68), field(before, 68)); // the codes go back unchanged
}

void Tst_Code_Switch::grid_look()
{
    Code_Fixture f;
    QVERIFY(f.ok);
    set_param(f.tile->m_record, 18, "0000ff");
    f.tile->apply_properties();
    f.settings_arrive({"1111"});
    // Gives the grid one "inaktiv" cell and one "aktiv" clock cell to read; cell 0/0 keeps its
    // default and shows dashes.
    f.tile->m_settings.m_mode[0][1] = 1;
    f.tile->m_settings.m_timer[0].m_active = 2;
    // On a portrait page the grid keeps the landscape layout.
    struct Portrait_Host : Recording_Host {
        int orientation() const override { return 1; }
    } portrait;
    portrait.m_store = f.world.m_store.get();
    set_gui_host(&portrait);
    f.tile->show_house_state_popup();
    auto *g = f.tile->m_popup_house_state.data();
    QVERIFY(g && g->isVisible());
    // The host says 1, but this grid must still answer 2.
    QCOMPARE(g->orientation(), 2);
    QCOMPARE(g->m_rect_brush_text, g->cell_rect_f(3, 1, 1, 5, 0));
    // Texts in the line colour, "aktiv" in green; the cell texts at 0.45
    // of a text line.
    const QColor blue(0, 0, 255), green(40, 134, 67);
    QCOMPARE(g->get_cell_text(0, 0, 0), QStringLiteral("-------"));
    QCOMPARE(g->get_cell_colour(0, 0, 0), blue);
    QCOMPARE(g->get_cell_text(0, 1, 0), QStringLiteral("inaktiv"));
    QCOMPARE(g->get_cell_colour(0, 1, 0), blue);
    // Only the word "aktiv" is green; the time next to it keeps the line colour.
    QCOMPARE(g->get_cell_colour(3, 0, 0), green);
    QCOMPARE(g->get_cell_colour(3, 0, 1), blue);
    QCOMPARE(g->m_color_text, blue);
    QCOMPARE(g->cell_text_px(), int(0.45 * g->get_cell_rect(0, 0, 2).height()));
    QVERIFY(save_code_shot(g, QStringLiteral("code_grid_look")));
    g->hide();
    // The local host goes out of scope before the fixture, so the fixture's host has to be put
    // back first.
    set_gui_host(&f.world.m_host);
}

void Tst_Code_Switch::presence_status_rows()
{
    Tile_World world;
    world.add_addr(5, 0, 1, "HS Byte", 14);
    world.add_addr(5, 0, 2, "Betriebsart", 14);
    ZT_LOGIC_Control b = make_block(934, k_sim_block, "Sim", {});
    for (int i = 0; i < 2; ++i) {
        ZT_LOGIC_Control::_io io;
        io.io.set_address(ZT_Addr(5, 0, i + 1));
        b.m_list_io_input.append(io);
    }
    add_logic_page(world, "{lp}", {b});
    ZT_GUI_Control r = tile_record(1527, 300, 300);
    // This tile keeps its block GUID in parameter 10, while the code switch uses 11.
    set_param(r, 10, k_sim_block);
    CZT_Gui_Control_App_Hausstatus_AW_Sim tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    QCOMPARE(tile.get_addr(0), ZT_Addr(5, 0, 1));
    QCOMPARE(tile.get_addr(1), ZT_Addr(5, 0, 2));
    QCOMPARE(tile.m_settings.get_guid(), k_sim_block + "_hs");
    Online online(&world.m_host);
    QVERIFY(online.start());
    online.m_watched = &tile;
    tap(&tile, QPoint(150, 150));
    auto *s = tile.m_popup_status.data();
    QVERIFY(s && s->isVisible());
    online.m_fake.clear_received();
    // The rows are tapped out of order, so the values below can only match if each row writes its
    // own index.
    for (int row : {2, 0, 3, 1})
        tap(s, s->m_rect_row[row].center());
    QCOMPARE(online.writes_to(ZT_Addr(5, 0, 2)), (QList<int>{2, 0, 3, 1}));
    // The mode telegram selects the icon.
    QVERIFY(online.bus_value(5, 0, 2, 3, 14));
    // The mode comes back over the bus; the tile follows the telegram and not just the tap.
    QCOMPARE(tile.m_operating_mode, 3);
    tap(s, s->m_rect_ok.center());
    QVERIFY(!s->isVisible());
}

void Tst_Code_Switch::presence_icons()
{
    Tile_World world;
    ZT_GUI_Control r = tile_record(1527, 100, 100);
    CZT_Gui_Control_App_Hausstatus_AW_Sim tile(world.page(), r);
    tile.apply_properties();
    for (int set : {0, 1}) {
        for (int mode = 0; mode < 4; ++mode) {
            QPixmap *icon = tile.mode_icon(set, mode);
            QVERIFY2(icon && !icon->isNull(), qPrintable(QStringLiteral("%1/%2").arg(set).arg(mode)));
        }
        // Modes run from 0 to 3; one past either end must give null instead of another mode's
        // icon.
        QVERIFY(!tile.mode_icon(set, 4));
        QVERIFY(!tile.mode_icon(set, -1));
    }
    // Unlinked: the notice, and the status popup all the same.
    Notices notices;
    tile.show();
    tap(&tile, QPoint(50, 50));
    // Unlike the code switch, this tile opens its popup even without a link, after one notice.
    QCOMPARE(notices.texts.size(), 1);
    QVERIFY(tile.m_popup_status && tile.m_popup_status->isVisible());
}

void Tst_Code_Switch::presence_grid()
{
    Tile_World world;
    add_logic_page(world, "{lp}", {make_block(934, k_sim_block, "Sim", {})});
    ZT_GUI_Control r = tile_record(1527, 300, 300);
    set_param(r, 10, k_sim_block);
    CZT_Gui_Control_App_Hausstatus_AW_Sim tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    Online online(&world.m_host);
    QVERIFY(online.start());
    feed_messages(online, &tile);
    online.m_fake.clear_received();
    Notices notices;
    tile.m_mode = 1;
    tap(&tile, QPoint(150, 150));
    auto *g = tile.m_popup_house_state.data();
    QVERIFY(g && g->isVisible());
    QCOMPARE(sent_texts(online, 600), QList<QByteArray>{k_sim_block + "_hs"});
    // Before the 601 OK hides the popup and sends nothing.
    tap(g, g->ok_rect().center().toPoint());
    QVERIFY(!g->isVisible());
    // The code switch reports settings that are not loaded; this grid closes silently.
    QVERIFY(notices.texts.isEmpty());
    QVERIFY(sent_texts(online, 602).isEmpty());
    // The defaults are kept in rec so the untouched cells can be compared with them later.
    CTRL_Settings_Hausstatus_AW_Sim rec;
    rec.parse(QByteArray());
    QVERIFY(controller_sends(online, 601, k_sim_block + "_hs;" + rec.serialize()));
    tap(&tile, QPoint(150, 150));
    QVERIFY(g->isVisible());
    // State cells act at the press, on sub-cells 0 and 2 only.
    press(g, g->get_cell_rect(2, 1, 1).center().toPoint());
    release(g, g->get_cell_rect(2, 1, 1).center().toPoint());
    QCOMPARE(g->shown_record().m_mode[2][1], rec.m_mode[2][1]);
    press(g, g->get_cell_rect(2, 1, 2).center().toPoint());
    // Checked between press and release: the state cell has changed already. The release at (1, 1)
    // is far from the cell and has no part in it.
    QCOMPARE(g->shown_record().m_mode[2][1], 2);
    release(g, QPoint(1, 1));
    // Clock row: only a tap on sub-cell 0.
    tap(g, g->get_cell_rect(3, 2, 2).center().toPoint());
    QCOMPARE(g->shown_record().m_timer[2].m_active, rec.m_timer[2].m_active);
    tap(g, g->get_cell_rect(3, 2, 0).center().toPoint());
    QCOMPARE(g->shown_record().m_timer[2].m_active, 2);
    online.m_fake.clear_received();
    tap(g, g->ok_rect().center().toPoint());
    const QList<QByteArray> w = sent_texts(online, 602);
    QCOMPARE(w.size(), 1);
    // Skips the GUID and the four characters "_hs;".
    const QByteArray text = w[0].mid(k_sim_block.size() + 4);
    // Same layout as in the code switch: row 2, column 1 is field 2 * 4 + 1 = 9, and timer 2 has
    // its flag at 12 + 28 + 9 = 49.
    QCOMPARE(field(text, 9), QByteArray("2"));
    QCOMPARE(field(text, 12 + 14 * 2 + 9), QByteArray("2"));
    // Offline as the window sees it: OK hides the popup as well, says
    // nothing and sends nothing.
    tap(&tile, QPoint(150, 150));
    QVERIFY(g->isVisible());
    tap(g, g->get_cell_rect(3, 1, 0).center().toPoint());
    online.m_fake.clear_received();
    CZT_Forgel_Network_Client *client = world.m_host.m_client;
    world.m_host.m_client = nullptr;
    tap(g, g->ok_rect().center().toPoint());
    QVERIFY(!g->isVisible());
    // Put back before the checks, so the world again has its connection for the rest of the test.
    world.m_host.m_client = client;
    QVERIFY(notices.texts.isEmpty());
    QVERIFY(sent_texts(online, 602).isEmpty());
    QCOMPARE(tile.m_settings.m_timer[1].m_active, 2); // kept in the tile's record
}

// The brush texts of the presence simulation's grid in the popup text
// colour (parameter 18); "aktiv" stays green.
void Tst_Code_Switch::presence_grid_text_colour()
{
    Tile_World world;
    add_logic_page(world, "{lp}", {make_block(934, k_sim_block, "Sim", {})});
    ZT_GUI_Control r = tile_record(1527, 300, 300);
    set_param(r, 10, k_sim_block);
    set_param(r, 18, "0000ff");
    CZT_Gui_Control_App_Hausstatus_AW_Sim tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    Online online(&world.m_host);
    QVERIFY(online.start());
    feed_messages(online, &tile);
    CTRL_Settings_Hausstatus_AW_Sim rec;
    rec.parse(QByteArray());
    QVERIFY(controller_sends(online, 601, k_sim_block + "_hs;" + rec.serialize()));
    tile.m_mode = 1;
    tap(&tile, QPoint(150, 150));
    auto *g = tile.m_popup_house_state.data();
    QVERIFY(g && g->isVisible());
    // The grid opens with the brush on and set to "aktiv"; the three probes below step on from
    // this state.
    QVERIFY(g->m_brush_on && g->m_brush_active);
    const QColor blue(0, 0, 255), green(40, 134, 67);
    const QRect text = g->m_rect_brush_text.toRect();
    QVERIFY(count_near(g->grab().toImage(), text, green) > 0);
    // "inaktiv"
    tap(g, text.center());
    // Tapping the text changes the value of the brush and leaves it switched on; the box further
    // down switches it off.
    QVERIFY(g->m_brush_on && !g->m_brush_active);
    QVERIFY(save_code_shot(g, QStringLiteral("sim_grid_inaktiv")));
    QVERIFY(count_near(g->grab().toImage(), text, blue) > 0);
    // "------------"
    tap(g, g->m_rect_brush_box.center().toPoint());
    QVERIFY(!g->m_brush_on);
    QVERIFY(count_near(g->grab().toImage(), text, blue) > 0);
}

void Tst_Code_Switch::shots()
{
    Code_Fixture f(code_block(6, "1,2,3,4,5,6", "Anna,Bert", 4));
    QVERIFY(f.ok);
    QVERIFY(save_code_shot(f.tile.get(), QStringLiteral("code_tile")));
    Keypad *k = f.open_keypad();
    // Resized before the first key press, because key() reads the key rectangles at the time of
    // the tap.
    k->resize(400, 400);
    // Presses positions 1 and 2, which carry the labels 2 and 3 in this block.
    f.type("12");
    QVERIFY(save_code_shot(k, QStringLiteral("keypad_entry")));
    QVERIFY(f.online.bus_value(4, 1, 30, 1, 14));
    QVERIFY(save_code_shot(k, QStringLiteral("keypad_locked")));
    // The lock is lifted and the message timer run out, or the gear tap would be ignored and the
    // next shot would not show the change of code.
    QVERIFY(f.online.bus_value(4, 1, 30, 0, 14));
    f.ticks(Keypad::k_answer_ticks);
    f.gear();
    QVERIFY(save_code_shot(k, QStringLiteral("keypad_old_code")));
    k->hide();
    f.tile->m_mode = 1;
    f.tile->show_house_state_popup();
    QVERIFY(save_code_shot(f.tile->m_popup_house_state, QStringLiteral("code_grid")));

    Tile_World world;
    ZT_GUI_Control r = tile_record(1527, 300, 150);
    set_param(r, 5, "1");
    CZT_Gui_Control_App_Hausstatus_AW_Sim sim(world.page(), r);
    sim.apply_properties();
    sim.show();
    // Set directly, as this tile has neither a block nor an address that could deliver a mode.
    sim.m_operating_mode = 1;
    QVERIFY(save_code_shot(&sim, QStringLiteral("sim_tile")));
    sim.show_status_popup();
    QVERIFY(save_code_shot(sim.m_popup_status, QStringLiteral("sim_status")));
    sim.m_mode = 1;
    sim.show_house_state_popup();
    QVERIFY(save_code_shot(sim.m_popup_house_state, QStringLiteral("sim_grid")));
}

TARNO_TEST_MAIN(Tst_Code_Switch)
#include "tst_code_switch.moc"
