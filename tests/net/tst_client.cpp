// The network client against the fake controller on 127.0.0.1.
#include <QtTest>

#include "model/zt_addr.h"
#include "net/zt_forgel_network_client.h"
#include "model/zt_msg_ids.h"
#include "store/zt_project_store.h"
#include "support/fake_controller.h"
#include "support/fake_stdout.h"
#include "support/test_registry.h"
#include "net_client_fixture.h"
#include "tarno_valis_common/zt_crypt.h"
#include "tarno_valis_common/zt_globals.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <memory>

using nc::Client_Link;
using nc::direct_route;
using nc::Sink;
using nc::wait_for;
using tt::Fake_Controller;

namespace {

// Stands in for the wall clock and counts in milliseconds. wire_bytes expects 1700000000123 to
// reach the frame header split in two: 1700000000 seconds and 123 ms as 123000 microseconds.
int64_t fixed_clock()
{
    return 1700000000123LL;
}

// The one entry test_lookup can find, or null for an empty tree. It does not own the entry:
// send_value points it at a local, so it has to be cleared before or right after that local goes.
ZT_Addr_Db *g_lookup_entry = nullptr;
// The value lookup given to the client as a plain function, which cannot capture anything; hence
// the global beside it. The sender 1.1.250 is written even when no entry matches, and only an
// exact group address yields the entry.
ZT_Addr_Db *test_lookup(const ZT_Addr &group, ZT_Addr *sender)
{
    *sender = ZT_Addr(1, 1, 250);
    return g_lookup_entry && g_lookup_entry->is_address(group) ? g_lookup_entry : nullptr;
}

// Copies the first n bytes of the record as they lie in memory, to compare them with a payload. n
// must not go past the record; the largest the tests ask for is 300.
QByteArray tgm_bytes(const ZT_Addr_Tgm &t, int n)
{
    return QByteArray(reinterpret_cast<const char *>(&t), n);
}

} // namespace

// QtTest runs init before and cleanup after each test function, and again for each row of a
// function that has a _data partner. A row therefore never sees the settings or globals of the row
// before it.
class Tst_Client : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void wire_bytes_data();
    void wire_bytes();
    void send_text_three_letters();
    void sends_fail_while_down();
    void send_msg_size_limit();
    void stream_delivery_data();
    void stream_delivery();
    void message_without_payload();
    void text_without_zero_is_bounded();
    void bad_header_data();
    void bad_header();
    void bad_header_discards_waiting();
    void telegram_filters_data();
    void telegram_filters();
    void telegram_copy_bounded();
    void telegram_burst();
    void telegram_slices_yield_to_event_loop();
    void receiver_deleted_in_pause();
    void client_deleted_in_pause();
    void send_netvar_lengths_data();
    void send_netvar_lengths();
    void send_value_data();
    void send_value();
    void send_value_through_store();
    void send_file();
    void routes_data();
    void routes();
    void relay_host_from_setting();
    void connect_to_relay();
    void relay_through_fake_relay();
    void null_route();
    void close_without_connection_emits_false();
    void reconnect_after_peer_returns();
    void unreachable_retries();
    void close_connection_stops_retries();
    void global_client();

private:
    // Held by pointer so that its lifetime is one test row: building it saves the process-wide
    // values, destroying it puts them back.
    std::unique_ptr<nc::Process_Values> m_values;
};

// Saving the values also removes the relay host setting, so a test that needs a relay host has to
// write its own after this point.
void Tst_Client::init()
{
    m_values = std::make_unique<nc::Process_Values>();
}

// Runs after a failed check too, when the test function has returned early and skipped its own
// tidying. Then g_lookup_entry may still point at a local that is gone; the lookup is taken out
// first, then the pointer is cleared.
void Tst_Client::cleanup()
{
    m_values.reset();
    g_lookup_entry = nullptr;
}

// The padded size is the length rounded up to the next multiple of 16: 15 gives 16, 16 stays 16,
// 17 gives 32, and an empty payload gets no block at all.
void Tst_Client::wire_bytes_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("padded");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 16;
    QTest::newRow("15") << 15 << 16;
    QTest::newRow("16") << 16 << 16;
    QTest::newRow("17") << 17 << 32;
}

// Checks the exact bytes of one sent frame: a 32-byte header followed by the padded payload. The
// expected bytes are built by the fake and not by the client, so an error in the client's packing
// cannot cancel itself out.
void Tst_Client::wire_bytes()
{
    QFETCH(int, length);
    QFETCH(int, padded);
    Client_Link link;
    QVERIFY(link.up());
    auto &fake = link.fake;
    auto &c = link.client;
    // Has to be set before the send, because the header carries the time of sending and the
    // comparison below covers the whole header.
    set_time_of_day_clock(&fixed_clock);
    QByteArray payload;
    for (int i = 0; i < length; ++i)
        payload.append(char(i + 1));
    QVERIFY(c.send_data(77, payload));
    QVERIFY(fake.wait_for_raw(32 + padded));
    // wait_for_raw only shows that enough bytes came. The extra pumping lets surplus bytes arrive
    // as well, so that the size check can catch them.
    Fake_Controller::pump(20);
    const QByteArray wire = fake.raw_received();
    QCOMPARE(wire.size(), 32 + padded);

    // Packed by hand, enciphered by the fake's own OpenSSL contexts.
    tt::Fake_Header h;
    h.id = 77;
    h.size = uint(length);
    h.size_padded = uint(padded);
    h.time_sec = 1700000000;
    h.time_usec = 123000;
    QByteArray head = Fake_Controller::pack_header(h);
    // Pins the padded size to bytes 4 to 7 of the header, low byte first. For length 17 the padded
    // size is 32, which reads 20000000 in hex.
    QCOMPARE(head.mid(4, 4).toHex(), QByteArray::number(padded, 16).rightJustified(2, '0') + "000000");
    QCOMPARE(wire.left(32).toHex(), fake.cipher().encipher(head).toHex());
    // The padding is zero bytes enciphered together with the payload; for length 17 that is 15
    // zeros.
    const QByteArray body = payload + QByteArray(padded - length, '\0');
    QCOMPARE(wire.mid(32).toHex(), fake.cipher().encipher(body).toHex());

    QCOMPARE(fake.received().size(), 1);
    QCOMPARE(fake.received()[0].payload, payload);
}

// Text goes out with its terminating zero counted in the size, through both overloads: "abc" has
// size 4 and is padded to 16. A bare command is a header with both sizes 0.
void Tst_Client::send_text_three_letters()
{
    Client_Link link;
    QVERIFY(link.up());
    auto &fake = link.fake;
    auto &c = link.client;
    QVERIFY(c.send_text(zt_msg::k_login_operator, "abc"));
    QVERIFY(c.send_text(zt_msg::k_login_workbench, QByteArray("de")));
    QVERIFY(c.send_cmd(zt_msg::k_keep_alive));
    QVERIFY(fake.wait_for_count(3));
    const auto &r = fake.received();
    QCOMPARE(r[0].id(), 9u);
    QCOMPARE(r[0].header.size, 4u);
    QCOMPARE(r[0].header.size_padded, 16u);
    // The length 4 takes in the zero that ends the literal; without it the QByteArray would hold
    // three bytes and the comparison would fail.
    QCOMPARE(r[0].payload, QByteArray("abc", 4));
    QCOMPARE(r[1].payload, QByteArray("de", 3));
    QCOMPARE(r[2].id(), 2000u);
    QCOMPARE(r[2].header.size_padded, 0u);
    QVERIFY(r[2].payload.isEmpty());
}

// A client that was never connected must report each kind of send as failed, so that a caller does
// not take a message for delivered. The telegram gets length 1 to keep it apart from the
// zero-length case, which is traced.
void Tst_Client::sends_fail_while_down()
{
    CZT_Forgel_Network_Client c;
    ZT_Addr_Tgm t;
    t.m_data_length = 1;
    QVERIFY(!c.m_connected);
    QVERIFY(!c.is_connected());
    QVERIFY(!c.send_cmd(2000));
    QVERIFY(!c.send_text(9, "abc"));
    QVERIFY(!c.send_data(42, QByteArray(4, '\0')));
    QVERIFY(!c.send_netvar(t));
}

void Tst_Client::send_msg_size_limit()
{
    Client_Link link;
    QVERIFY(link.up());
    auto &fake = link.fake;
    auto &c = link.client;
    // One byte over the limit, so the test fails if the comparison with k_msg_max_payload is off
    // by one on the permissive side.
    const QByteArray big(int(k_msg_max_payload) + 1, 'z');
    {
        tt::Fake_Stdout out;
        QVERIFY(!c.send_data(21, big));
        QCOMPARE(out.count("MESSAGE SIZE TOO BIG: ID: 21"), 1);
    }
    // The connection keeps the order of bytes, so once this command has arrived, anything sent of
    // the refused message would have arrived before it. A total of 32 bytes is the command's
    // header alone.
    QVERIFY(c.send_cmd(20));
    QVERIFY(fake.wait_for_message(20));
    QCOMPARE(fake.raw_received().size(), 32); // nothing of the refused one
}

void Tst_Client::stream_delivery_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("one write") << "one";
    QTest::newRow("byte by byte") << "bytes";
    QTest::newRow("split inside a header") << "header";
    QTest::newRow("split inside a payload") << "payload";
}

// Sends the same four frames cut in different places. The client has to keep partial headers and
// payloads between reads and must deliver each message once, in order, wherever the stream is
// split.
void Tst_Client::stream_delivery()
{
    QFETCH(QString, how);
    Client_Link link;
    QVERIFY(link.up());
    auto &fake = link.fake;
    auto &sink = link.sink;

    const QByteArray p1 = Fake_Controller::text("first message text");      // 19 bytes -> 32
    const QByteArray p3 = QByteArray(40, 'q');                              // 40 -> 48
    // The frames take 64, 32, 80 and 48 bytes and so start at offsets 0, 64, 96 and 176, 224 bytes
    // in all. The cuts below are counted from these offsets.
    const QByteArray stream = fake.frame(30, p1) + fake.frame(35, QByteArray()) + fake.frame(61, p3) +
                              fake.frame(16, QByteArray(16, 'r'));
    QList<int> cuts;
    if (how == "bytes") {
        for (int i = 1; i < stream.size(); ++i)
            cuts << i;
    } else if (how == "header") {
        cuts << 10 << 64 + 20; // inside the first header, inside the second header
    } else if (how == "payload") {
        // 32 + 5 = 37 lies in the first payload (32 to 63). 64 + 32 + 32 + 17 = 145 lies 17 bytes
        // into the third payload, which starts at 128. Changing the length of p1 or p3 moves these
        // places.
        cuts << 32 + 5 << 64 + 32 + 32 + 17; // inside the first and the third payload
    }
    int pos = 0;
    // The end of the stream is the last cut, so the loop also sends the final piece; for "one
    // write" it is the only piece.
    cuts << stream.size();
    for (int cut : cuts) {
        fake.send_raw(stream.mid(pos, cut - pos));
        QVERIFY(fake.flush());
        // Running the event loop between pieces gives the client the chance to read each one
        // alone; otherwise the pieces could merge and the split would test nothing. Byte by byte
        // means 224 pieces, hence the shorter wait there.
        Fake_Controller::pump(how == "bytes" ? 1 : 30);
        pos = cut;
    }
    // Waits for at least four, then pumps on and asks for exactly four, so a message delivered
    // twice fails the test and does not slip by.
    QVERIFY(wait_for([&] { return sink.msgs.size() >= 4; }));
    Fake_Controller::pump(30);
    QCOMPARE(sink.msgs.size(), 4);
    QCOMPARE(sink.msgs[0].id, 30u);
    QCOMPARE(sink.msgs[0].payload, p1);
    QCOMPARE(sink.msgs[1].id, 35u);
    QVERIFY(!sink.msgs[1].has_data);
    QCOMPARE(sink.msgs[2].id, 61u);
    QCOMPARE(sink.msgs[2].payload, p3);
    QCOMPARE(sink.msgs[2].size_padded, 48u);
    QCOMPARE(sink.msgs[3].id, 16u);
    QCOMPARE(sink.msgs[3].payload, QByteArray(16, 'r'));
}

// A message of size 0 is delivered with a null data pointer, not with a pointer to nothing.
// Receivers have to test the pointer before they read.
void Tst_Client::message_without_payload()
{
    Client_Link link;
    QVERIFY(link.up());
    auto &fake = link.fake;
    auto &sink = link.sink;
    fake.send_message(zt_msg::k_login_ok);
    QVERIFY(wait_for([&] { return sink.msgs.size() == 1; }));
    QCOMPARE(sink.msgs[0].id, 11u);
    QCOMPARE(sink.msgs[0].size, 0u);
    QVERIFY(!sink.msgs[0].has_data);
}

// With 16 bytes of text there is neither a terminating zero nor padding to act as one. The client
// must put a zero behind the padded payload, so that code treating the data as a C string stops
// after 16 characters.
void Tst_Client::text_without_zero_is_bounded()
{
    Client_Link link;
    auto &fake = link.fake;
    auto &c = link.client;
    QVERIFY(fake.listen());
    QByteArray as_text;
    connect(&c, QOverload<CZT_Network_Msg *, unsigned char *>::of(&CZT_Forgel_Network_Client::onDataReadClient), this,
            [&](CZT_Network_Msg *m, unsigned char *d) {
                // Stored before the checks so that the wait below ends even if one fails: a
                // failing QCOMPARE here marks the test as failed but returns from the lambda only.
                as_text = zt_msg_text(m, d);
                QCOMPARE(d[m->size_padded], uchar(0));
                QCOMPARE(qstrlen(reinterpret_cast<const char *>(d)), uint(16));
            });
    QVERIFY(link.connect(direct_route(fake)));
    fake.send_message(61, QByteArray("ABCDEFGHIJKLMNOP")); // 16 bytes, no zero, no padding
    QVERIFY(wait_for([&] { return !as_text.isEmpty(); }));
    QCOMPARE(as_text, QByteArray("ABCDEFGHIJKLMNOP"));
}

// Each row breaks one rule. The first two have a wrong constant, traced in decimal (0x1234 is
// 4660). The others have the right one and implausible sizes: 0xFFFFFFF0 and 0x1000000 are
// multiples of 16 and only too large, 20 is no multiple of 16, and 16 is less than the size 40.
void Tst_Client::bad_header_data()
{
    QTest::addColumn<uint>("cob");
    QTest::addColumn<uint>("padded");
    QTest::addColumn<uint>("size");
    QTest::addColumn<QByteArray>("trace");
    QTest::newRow("wrong constant") << 0x1234u << 16u << 4u << QByteArray("NETWORK_CLIENT::unknown cob_id: 4660");
    QTest::newRow("zero constant") << 0u << 0u << 0u << QByteArray("NETWORK_CLIENT::unknown cob_id: 0");
    QTest::newRow("huge padded") << 0x2172u << 0xFFFFFFF0u << 16u << QByteArray("NETWORK_CLIENT::implausible header");
    QTest::newRow("over the limit") << 0x2172u << 0x1000000u << 16u << QByteArray("NETWORK_CLIENT::implausible header");
    QTest::newRow("not a multiple of 16") << 0x2172u << 20u << 4u << QByteArray("NETWORK_CLIENT::implausible header");
    QTest::newRow("below size") << 0x2172u << 16u << 40u << QByteArray("NETWORK_CLIENT::implausible header");
}

// After a bad header the client can no longer tell where the next frame starts. It throws away
// what has arrived, traces once, stays connected and takes the next bytes as a fresh header.
void Tst_Client::bad_header()
{
    QFETCH(uint, cob);
    QFETCH(uint, padded);
    QFETCH(uint, size);
    QFETCH(QByteArray, trace);
    Client_Link link;
    QVERIFY(link.up());
    auto &fake = link.fake;
    auto &c = link.client;
    auto &sink = link.sink;

    tt::Fake_Header h;
    h.id = 30;
    h.cob_id = cob;
    h.size_padded = padded;
    h.size = size;
    tt::Fake_Stdout out;
    // The bad header and some bytes behind it (which are thrown away).
    fake.send_raw(fake.frame(h, QByteArray(48, 'j')));
    QVERIFY(wait_for([&] { return out.count(trace) == 1; }));
    QVERIFY(sink.msgs.isEmpty());
    // Sent only after the trace has been seen. Sent earlier, it could be waiting behind the bad
    // header and be thrown away with it.
    fake.send_message(31, Fake_Controller::text("next"));
    QVERIFY(wait_for([&] { return sink.msgs.size() == 1; }));
    QCOMPARE(sink.msgs[0].id, 31u);
    QCOMPARE(sink.msgs[0].payload, QByteArray("next", 5));
    // Still one trace: the 48 bytes of filler were not taken for further bad headers.
    QCOMPARE(out.count(trace), 1);
    QVERIFY(c.m_connected);
}

void Tst_Client::bad_header_discards_waiting()
{
    Client_Link link;
    QVERIFY(link.up());
    auto &fake = link.fake;
    auto &sink = link.sink;
    tt::Fake_Header h;
    h.id = 30;
    h.cob_id = 7;
    tt::Fake_Stdout out;
    // A valid frame behind the bad one in the same write is lost with it.
    fake.send_raw(fake.frame(h, QByteArray()) + fake.frame(30, "lost"));
    fake.push();
    // The sleep runs no event loop, so the client cannot read yet and both frames can gather at
    // its socket. Read separately, the second frame would be delivered and the test would fail.
    QThread::msleep(50);
    QVERIFY(wait_for([&] { return out.count("unknown cob_id: 7") == 1; }));
    // Gives a frame that was wrongly kept the time to be delivered before the sink is checked for
    // being empty.
    Fake_Controller::pump(30);
    QVERIFY(sink.msgs.isEmpty());
    fake.send_message(40, Fake_Controller::text("trace"));
    QVERIFY(wait_for([&] { return sink.msgs.size() == 1; }));
    QCOMPARE(sink.msgs[0].id, 40u);
}

// A telegram needs at least 45 bytes. The 44-byte row goes out padded to 48, so it passes only if
// the client judges by the size and not by the padded size. Group 0/0/0 is dropped, while 0/0/1 is
// the smallest group that gets through.
void Tst_Client::telegram_filters_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("delivered");
    const QByteArray t45 = Fake_Controller::telegram(1, 2, 3, QByteArray()); // 45 bytes
    QTest::newRow("45 bytes") << t45 << 1;
    QTest::newRow("44 bytes") << t45.left(44) << 0;
    QTest::newRow("10 bytes") << t45.left(10) << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("group 0/0/0") << Fake_Controller::telegram(0, 0, 0, QByteArray("\x01", 1)) << 0;
    QTest::newRow("group 0/0/1") << Fake_Controller::telegram(0, 0, 1, QByteArray("\x01", 1)) << 1;
}

void Tst_Client::telegram_filters()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, delivered);
    Client_Link link;
    QVERIFY(link.up());
    auto &fake = link.fake;
    auto &sink = link.sink;
    fake.send_message(zt_msg::k_telegram, payload);
    // A dropped telegram leaves no sign to wait for. Messages are handled in order, so once this
    // one is in the sink the telegram before it has been dealt with.
    fake.send_message(zt_msg::k_command_done); // marks the end
    QVERIFY(wait_for([&] { return sink.msgs.size() == 1; }));
    QCOMPARE(sink.tgms.size(), delivered);
    QCOMPARE(sink.msgs[0].id, 65u); // 13 never as a plain message
    if (delivered) {
        QCOMPARE(tgm_bytes(sink.tgms[0], payload.size()), payload);
        // What the payload does not cover must be zero, not left-over memory: a 45-byte telegram
        // leaves 255 zero bytes of the 300.
        QCOMPARE(tgm_bytes(sink.tgms[0], 300).mid(payload.size()), QByteArray(300 - payload.size(), '\0'));
    }
}

// The payload is 400 bytes, the record 300. Only the first 300 may be copied; the 'E' at offset
// 299 must land in m_pad, the last byte, and the 'X' bytes behind it nowhere.
void Tst_Client::telegram_copy_bounded()
{
    Client_Link link;
    QVERIFY(link.up());
    auto &fake = link.fake;
    auto &sink = link.sink;
    QByteArray payload = Fake_Controller::telegram(5, 6, 7, QByteArray(255, 'd'));
    QCOMPARE(payload.size(), 300);
    payload[299] = 'E';
    payload.append(QByteArray(100, 'X')); // beyond the record
    fake.send_message(13, payload);
    QVERIFY(wait_for([&] { return sink.tgms.size() == 1; }));
    QCOMPARE(tgm_bytes(sink.tgms[0], 300), payload.left(300));
    QCOMPARE(sink.tgms[0].m_pad, uchar('E'));
    QCOMPARE(sink.tgms[0].m_addr_group, ZT_Addr(5, 6, 7));
    QCOMPARE(sink.tgms[0].m_data_length, 255);
}

void Tst_Client::telegram_burst()
{
    Client_Link link;
    QVERIFY(link.up());
    auto &fake = link.fake;
    auto &sink = link.sink;
    QByteArray burst;
    // Each telegram has its own group, so one that is lost, doubled or out of order shows up.
    // Number 256, for example, has group 2/0/1 and data byte 0, as the byte wraps.
    for (int i = 0; i < 500; ++i)
        burst += fake.frame(13, Fake_Controller::telegram(1 + i / 256, 0, 1 + i % 256, QByteArray(1, char(i))));
    fake.send_raw(burst);
    QVERIFY(wait_for([&] { return sink.tgms.size() >= 500; }, 20000));
    Fake_Controller::pump(20);
    QCOMPARE(sink.tgms.size(), 500);
    for (int i = 0; i < 500; ++i) {
        QCOMPARE(sink.tgms[i].m_addr_group, ZT_Addr(1 + i / 256, 0, 1 + i % 256));
        QCOMPARE(sink.tgms[i].m_data[0], uchar(i));
    }
    QVERIFY(sink.msgs.isEmpty());
}

// With the whole burst waiting at once, delivery goes back to the event loop
// at least every 512 frames: a zero timer armed by a telegram fires within
// the next slice, and the telegrams stay in order.
void Tst_Client::telegram_slices_yield_to_event_loop()
{
    Client_Link link;
    QVERIFY(link.up());
    auto &fake = link.fake;
    auto &c = link.client;
    int delivered = 0;
    bool armed = false;
    bool in_order = true;
    QList<int> at_pause;
    connect(&c, QOverload<ZT_Addr_Tgm>::of(&CZT_Forgel_Network_Client::onDataReadClient), this,
            [&](ZT_Addr_Tgm t) {
                // Rebuilds the group from the running count, as the burst was numbered: the
                // telegram after 450 others must be 2/2/51.
                in_order = in_order && t.m_addr_group == ZT_Addr(2, delivered / 200, 1 + delivered % 200);
                ++delivered;
                // Keeps at most one zero timer pending. Each one that fires notes how many
                // telegrams had been delivered when the event loop got its turn.
                if (!armed) {
                    armed = true;
                    QTimer::singleShot(0, this, [&] {
                        at_pause << delivered;
                        armed = false;
                    });
                }
            });
    constexpr int k_count = 2000;
    QByteArray burst;
    for (int i = 0; i < k_count; ++i)
        burst += fake.frame(13, Fake_Controller::telegram(2, i / 200, 1 + i % 200, QByteArray(1, '\x01')));
    fake.send_raw(burst);
    fake.push();
    QThread::msleep(100); // everything waits at the client before it reads
    QVERIFY(wait_for([&] { return delivered >= k_count; }, 20000));
    // Also lets a timer armed by the last telegrams fire while the locals it refers to still
    // exist.
    Fake_Controller::pump(20);
    QCOMPARE(delivered, k_count);
    QVERIFY(in_order);
    // 2000 frames in slices of at most 512 need at least four slices, since three hold 1536; that
    // leaves at least three pauses.
    QVERIFY2(at_pause.size() >= 3, qPrintable(QString::number(at_pause.size())));
    for (int i = 1; i < at_pause.size(); ++i)
        QVERIFY2(at_pause[i] - at_pause[i - 1] <= 512, qPrintable(QString::number(at_pause[i] - at_pause[i - 1])));
}

// The receiver is deleted from a zero timer, that is in the pause after the first slice and not
// inside its own handler. The client must go on with the burst: the sink still gets all 1200
// telegrams, the deleted receiver fewer.
void Tst_Client::receiver_deleted_in_pause()
{
    Client_Link link;
    QVERIFY(link.up());
    auto &fake = link.fake;
    auto &c = link.client;
    auto &sink = link.sink;
    auto *receiver = new QObject;
    QPointer<QObject> guard(receiver);
    int at_receiver = 0;
    connect(&c, QOverload<ZT_Addr_Tgm>::of(&CZT_Forgel_Network_Client::onDataReadClient), receiver,
            [&](ZT_Addr_Tgm) {
                if (++at_receiver == 1)
                    QTimer::singleShot(0, [receiver] { delete receiver; });
            });
    QByteArray burst;
    for (int i = 0; i < 1200; ++i)
        burst += fake.frame(13, Fake_Controller::telegram(3, i / 200, 1 + i % 200, QByteArray(1, '\x01')));
    fake.send_raw(burst);
    fake.push();
    QThread::msleep(50);
    QVERIFY(wait_for([&] { return sink.tgms.size() >= 1200; }, 20000));
    QVERIFY(guard.isNull());
    QVERIFY(at_receiver < 1200);
}

// The main window's tick polls slot_readyRead; a client deleted during the
// pause of such a call must not be touched afterwards.
void Tst_Client::client_deleted_in_pause()
{
    Fake_Controller fake;
    QVERIFY(fake.listen());
    // Made with new because the test deletes it; the client inside a Client_Link is a member and
    // could not be deleted alone.
    auto *c = new CZT_Forgel_Network_Client;
    QPointer<CZT_Forgel_Network_Client> guard(c);
    ZT_Routes::_route r = direct_route(fake);
    QVERIFY(c->connect_to_target(&r));
    QVERIFY(fake.wait_for_connections(1));
    QVERIFY(wait_for([&] { return c->m_connected; }));
    // Only the poll reads from here on.
    auto *socket = c->findChild<QTcpSocket *>();
    QVERIFY(socket);
    // Cuts the client off from its socket's signal, so that arriving bytes start no read and the
    // pause falls inside a call made by the timer below.
    QObject::disconnect(socket, &QTcpSocket::readyRead, c, nullptr);
    int delivered = 0;
    // Context for the handlers that refer to delivered. It is declared later and so destroyed
    // first, which disconnects them before the counter goes.
    QObject ctx;
    connect(c, QOverload<ZT_Addr_Tgm>::of(&CZT_Forgel_Network_Client::onDataReadClient), &ctx, [&](ZT_Addr_Tgm) {
        if (++delivered == 1)
            QTimer::singleShot(0, &ctx, [c] { delete c; });
    });
    QByteArray burst;
    for (int i = 0; i < 1200; ++i)
        burst += fake.frame(13, Fake_Controller::telegram(4, i / 200, 1 + i % 200, QByteArray(1, '\x01')));
    fake.send_raw(burst);
    fake.push();
    QThread::msleep(50);
    QVERIFY(fake.flush());
    Fake_Controller::pump(50); // the socket takes the bytes in; nobody reads them
    QCOMPARE(delivered, 0);
    QTimer tick;
    // The guard is captured by value and turns null when the client is deleted, so later ticks do
    // nothing.
    connect(&tick, &QTimer::timeout, &ctx, [guard] {
        if (guard)
            guard->slot_readyRead();
    });
    tick.start(10);
    QVERIFY(wait_for([&] { return guard.isNull(); }));
    Fake_Controller::pump(50);
    // At least one telegram shows that the poll did read; fewer than 1200 shows that the client
    // was deleted in the middle of the burst.
    QVERIFY(delivered >= 1 && delivered < 1200);
}

// The bytes sent are 45 plus the data length, with the length capped at 255: 1 gives 46, 255 gives
// 300, and 1000 also gives 300, the end of the record. Length 0 is traced as an error yet still
// sent.
void Tst_Client::send_netvar_lengths_data()
{
    QTest::addColumn<int>("data_length");
    QTest::addColumn<int>("wire");
    QTest::addColumn<int>("traces");
    QTest::newRow("0, traced and sent") << 0 << 45 << 1;
    QTest::newRow("1") << 1 << 46 << 0;
    QTest::newRow("254") << 254 << 299 << 0;
    QTest::newRow("255") << 255 << 300 << 0;
    QTest::newRow("1000, kept inside the record") << 1000 << 300 << 0;
}

void Tst_Client::send_netvar_lengths()
{
    QFETCH(int, data_length);
    QFETCH(int, wire);
    QFETCH(int, traces);
    Client_Link link;
    QVERIFY(link.up());
    auto &fake = link.fake;
    auto &c = link.client;
    ZT_Addr_Tgm t;
    t.m_module_src = 4;
    t.m_module_dst = 2;
    t.m_cmd = 2;
    t.m_addr_group = ZT_Addr(1, 2, 3);
    t.m_data_length = data_length;
    t.m_data[0] = 0x5A;
    tt::Fake_Stdout out;
    QVERIFY(c.send_netvar(t));
    QVERIFY(fake.wait_for_message(13));
    QCOMPARE(out.count("ERROR::send_netvar: m_data_length==0"), traces);
    const tt::Fake_Message m = fake.received(13).first();
    QCOMPARE(int(m.header.size), wire);
    QCOMPARE(m.payload, tgm_bytes(t, wire));
}

void Tst_Client::send_value_data()
{
    QTest::addColumn<int>("sub");
    QTest::addColumn<bool>("found");
    QTest::newRow("in the tree") << 3 << true;
    QTest::newRow("not in the tree") << 4 << false;
}

void Tst_Client::send_value()
{
    QFETCH(int, sub);
    QFETCH(bool, found);
    Client_Link link;
    QVERIFY(link.up());
    auto &fake = link.fake;
    auto &c = link.client;
    ZT_Addr_Db entry(1, 2, 3, "Licht", 1);
    g_lookup_entry = &entry;
    CZT_Forgel_Network_Client::set_value_lookup(&test_lookup);
    QCOMPARE(c.send_value(1, 2, sub, 1.0), found);
    // Marks the end of the stream. In the row without a match no telegram comes, and this command
    // shows that the wait was long enough to say so.
    c.send_cmd(2000);
    QVERIFY(fake.wait_for_message(2000));
    QCOMPARE(fake.count(13), found ? 1 : 0);
    if (found) {
        const tt::Fake_Message m = fake.received(13).first();
        QCOMPARE(m.header.size, 46u); // EIS 1: one data byte
        // Reads the record as 32-bit numbers. Eleven of them make 44 bytes, which is why the data
        // begins at payload[44].
        const auto *p = reinterpret_cast<const int32_t *>(m.payload.constData());
        QCOMPARE(p[0], 4);  // source module
        QCOMPARE(p[1], 2);  // target module
        QCOMPARE(p[2], 2);  // write
        QCOMPARE(p[3], 1);  // sender 1.1.250
        QCOMPARE(p[5], 250);
        QCOMPARE(p[6], 1);  // group 1/2/3
        QCOMPARE(p[8], 3);
        QCOMPARE(p[10], 1); // data length
        // The client leaves the encoded value in the entry, and the same byte must be on the wire.
        // The check for non-zero below keeps two untouched zeros from passing as equal.
        QCOMPARE(uchar(m.payload[44]), entry.m_data[0]);
        QVERIFY(entry.m_data[0] != 0);
    }
    g_lookup_entry = nullptr;
}

// With no lookup function set, the client takes both the entry and the sender address from
// g_project_store. It must return false without a store and for a group the tree does not hold.
void Tst_Client::send_value_through_store()
{
    Client_Link link;
    QVERIFY(link.up());
    auto &fake = link.fake;
    auto &c = link.client;
    QVERIFY(!c.send_value(1, 2, 3, 1.0)); // no store
    ZT_Project_Store store;
    g_project_store = &store;
    store.m_settings_knx.m_addr_src = ZT_Addr(15, 15, 7);
    ZT_Addr_Db *entry = store.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1, 2, 3, "Dimmer", 5));
    QVERIFY(entry);
    QVERIFY(!c.send_value(1, 2, 4, 1.0));
    QVERIFY(c.send_value(1, 2, 3, 21.5));
    // The store is a local and is destroyed when this function returns, before cleanup restores
    // the global, so the pointer is cleared here.
    g_project_store = nullptr;
    QVERIFY(fake.wait_for_message(13));
    const tt::Fake_Message m = fake.received(13).first();
    // One telegram from three calls: the two that returned false sent nothing.
    QCOMPARE(fake.count(13), 1);
    QCOMPARE(m.header.size, 47u); // EIS 5: two data bytes
    const auto *p = reinterpret_cast<const int32_t *>(m.payload.constData());
    QCOMPARE(p[3], 15);
    QCOMPARE(p[4], 15);
    QCOMPARE(p[5], 7);
    QCOMPARE(m.payload.mid(44, 2), QByteArray(reinterpret_cast<const char *>(entry->m_data), 2));
    QVERIFY(entry->m_data[0] != 0 || entry->m_data[1] != 0);
}

void Tst_Client::send_file()
{
    QTemporaryFile file;
    QVERIFY(file.open());
    QByteArray content;
    // The factor 7 makes the bytes run through all 256 values, zeros included, so a file handled
    // as text and cut at a zero would be noticed.
    for (int i = 0; i < 1000; ++i)
        content.append(char(i * 7));
    file.write(content);
    // Closing writes the content out, so the client can read it by name; QTemporaryFile removes
    // the file only when the object is destroyed.
    file.close();

    CZT_Forgel_Network_Client down;
    QVERIFY(!down.send_file(21, file.fileName())); // not sent: not reported as sent
    QVERIFY(!down.send_file(21, file.fileName() + ".missing"));

    Client_Link link;
    QVERIFY(link.up());
    auto &fake = link.fake;
    auto &c = link.client;
    tt::Fake_Stdout out;
    QVERIFY(c.send_file(21, file.fileName()));
    QVERIFY(fake.wait_for_message(21));
    QCOMPARE(fake.received(21).first().payload, content);
    QCOMPARE(out.count("NETWORK_CLIENT::TRANSVER: " + file.fileName().toUtf8()), 1);
}

// Without a port in the route, 10001 is used for direct and 10002 for relay routes. An address
// with more than one colon is kept whole, so "::1" is not split, and a port that is not a number
// becomes 0. %p is replaced by the fake's port.
void Tst_Client::routes_data()
{
    QTest::addColumn<int>("relay");
    QTest::addColumn<QByteArray>("ip");
    QTest::addColumn<QByteArray>("dns");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port"); // -1: the fake's port
    QTest::newRow("direct bare") << 0 << QByteArray("127.0.0.1") << QByteArray() << "127.0.0.1" << 10001;
    QTest::newRow("direct host:port") << 0 << QByteArray("127.0.0.1:%p") << QByteArray() << "127.0.0.1" << -1;
    QTest::newRow("relay bare") << 1 << QByteArray("10.9.9.9") << QByteArray("127.0.0.1") << "127.0.0.1" << 10002;
    QTest::newRow("relay host:port") << 1 << QByteArray("10.9.9.9") << QByteArray("127.0.0.1:%p") << "127.0.0.1"
                                     << -1;
    QTest::newRow("two colons kept") << 0 << QByteArray("::1") << QByteArray() << "::1" << 10001;
    QTest::newRow("port not a number") << 0 << QByteArray("127.0.0.1:abc") << QByteArray() << "127.0.0.1" << 0;
}

void Tst_Client::routes()
{
    QFETCH(int, relay);
    QFETCH(QByteArray, ip);
    QFETCH(QByteArray, dns);
    QFETCH(QString, host);
    QFETCH(int, port);
    Fake_Controller fake;
    QVERIFY(fake.listen());
    const QByteArray p = QByteArray::number(fake.port());
    ZT_Routes::_route r;
    r.m_use_zt_dns_svr = relay;
    r.m_str_ip = QByteArray(ip).replace("%p", p);
    r.m_str_dns_vpn = QByteArray(dns).replace("%p", p);
    r.m_str_user = "u";
    CZT_Forgel_Network_Client c;
    Sink sink(&c);
    QVERIFY(c.connect_to_target(&r));
    QCOMPARE(c.host(), host);
    QCOMPARE(int(c.port()), port < 0 ? int(fake.port()) : port);
    QCOMPARE(c.route().m_str_user, QByteArray("u"));
    QCOMPARE(c.reconnect_interval(), 10000);
    // Only rows that name the fake's port can be waited for. The others check the host and port
    // that were worked out, as connect_to_target returns true before any connection exists.
    if (port < 0) {
        QVERIFY(fake.wait_for_connections(1));
        QVERIFY(wait_for([&] { return c.m_connected; }));
        QCOMPARE(sink.connects.last(), true);
        QCOMPARE(sink.routes.last().m_str_ip, r.m_str_ip);
    }
    c.close_connection();
}

// A relay route without a relay address of its own takes host and port from the setting.
void Tst_Client::relay_host_from_setting()
{
    Fake_Controller fake;
    QVERIFY(fake.listen());
    // A temporary object is enough: QSettings objects for the same organisation and application
    // share their values within the process.
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"))
        .setValue(QStringLiteral("m_str_relay_host"), QString::fromLatin1(fake.host_port()));
    ZT_Routes::_route r;
    r.m_use_zt_dns_svr = 1;
    r.m_str_ip = "10.9.9.9";
    CZT_Forgel_Network_Client c;
    QVERIFY(c.connect_to_target(&r));
    QCOMPARE(r.m_str_dns_vpn, fake.host_port()); // left in the caller's route
    QCOMPARE(c.port(), fake.port());
    QVERIFY(fake.wait_for_connections(1));
    QVERIFY(wait_for([&] { return c.m_connected; }));
}

// connect_to_relay goes to the host in the setting even though the route names 10.8.8.8. The port
// is 10002 unless set_relay_port changes it, and the controller's address stays in the route
// untouched.
void Tst_Client::connect_to_relay()
{
    Fake_Controller fake;
    QVERIFY(fake.listen());
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"))
        .setValue(QStringLiteral("m_str_relay_host"), QStringLiteral("127.0.0.1"));
    ZT_Routes::_route r;
    r.m_str_ip = "10.9.9.9:4000";
    r.m_str_dns_vpn = "10.8.8.8";
    {
        CZT_Forgel_Network_Client c;
        QVERIFY(c.connect_to_relay(&r));
        QCOMPARE(c.host(), QStringLiteral("127.0.0.1"));
        QCOMPARE(int(c.port()), 10002);
        c.close_connection();
    }
    CZT_Forgel_Network_Client c;
    c.set_relay_port(fake.port());
    QVERIFY(c.connect_to_relay(&r));
    QVERIFY(fake.wait_for_connections(1));
    QVERIFY(wait_for([&] { return c.m_connected; }));
    QCOMPARE(c.route().m_str_ip, QByteArray("10.9.9.9:4000"));
}

// Relay log-in 1000 answered by 1007, then log-in 9 reaches the controller
// behind the relay.
void Tst_Client::relay_through_fake_relay()
{
    Fake_Controller controller;
    QVERIFY(controller.listen());
    controller.on_message(zt_msg::k_login_operator, zt_msg::k_login_ok);
    Fake_Controller relay;
    QVERIFY(relay.listen());
    relay.set_relay(true, controller.port());

    ZT_Routes::_route r;
    r.m_use_zt_dns_svr = 1;
    r.m_str_ip = "10.1.1.1";
    r.m_str_dns_vpn = relay.host_port();
    r.m_str_name = "Anlage";
    CZT_Forgel_Network_Client c;
    Sink sink(&c);
    QVERIFY(c.connect_to_target(&r));
    QVERIFY(wait_for([&] { return c.m_connected; }));
    QVERIFY(c.send_text(zt_msg::k_relay_login_operator, r.serialize()));
    // The relay's answer is awaited first, so log-in 9 is sent only once the relay has accepted
    // the link.
    QVERIFY(wait_for([&] { return sink.msgs.size() == 1; }));
    QCOMPARE(sink.msgs[0].id, 1007u);
    QVERIFY(c.send_text(zt_msg::k_login_operator, r.serialize()));
    QVERIFY(controller.wait_for_message(9));
    QCOMPARE(controller.received(9).first().payload, r.serialize() + QByteArray(1, '\0'));
    QVERIFY(wait_for([&] { return sink.msgs.size() == 2; }));
    QCOMPARE(sink.msgs[1].id, 11u);
    QCOMPARE(relay.count(1000), 1);
    // Log-in 9 was passed on to the controller and not taken by the relay as a message of its own.
    QCOMPARE(relay.count(9), 0);
}

void Tst_Client::null_route()
{
    CZT_Forgel_Network_Client c;
    Sink sink(&c);
    QVERIFY(!c.connect_to_target(nullptr));
    QVERIFY(!c.connect_to_relay(nullptr));
}

// Closing reports the link as down once even if it was never up, so receivers of onConnectClient
// must cope with a false that no true came before.
void Tst_Client::close_without_connection_emits_false()
{
    CZT_Forgel_Network_Client c;
    Sink sink(&c);
    c.close_connection();
    QCOMPARE(sink.connects, QList<bool>() << false);
}

void Tst_Client::reconnect_after_peer_returns()
{
    Client_Link link;
    auto &fake = link.fake;
    auto &c = link.client;
    auto &sink = link.sink;
    c.set_reconnect_interval(200);
    QVERIFY(link.up());
    // Refusing has to start before the drop; otherwise the client could be back at once and the
    // failed attempts would not happen.
    fake.set_refuse(true);
    fake.drop_connections();
    QVERIFY(wait_for([&] { return !c.m_connected; }));
    QVERIFY(!c.send_cmd(2000));
    QVERIFY(wait_for([&] { return sink.connects.count(false) >= 3; })); // several refused attempts
    QCOMPARE(fake.accepted_count(), 1);
    fake.set_refuse(false);
    // The count runs over the fake's whole life, so 2 means the first connection and one new one.
    QVERIFY(fake.wait_for_connections(2));
    QVERIFY(wait_for([&] { return c.m_connected; }));
    QCOMPARE(sink.connects.last(), true);
    QVERIFY(c.send_cmd(2000));
    QVERIFY(fake.wait_for_message(2000));
}

void Tst_Client::unreachable_retries()
{
    Fake_Controller fake;
    // Listening first yields a port that really belongs to the fake; refusing afterwards makes it
    // an address where no attempt succeeds.
    QVERIFY(fake.listen());
    const QByteArray hp = fake.host_port();
    fake.set_refuse(true);
    CZT_Forgel_Network_Client c;
    c.set_reconnect_interval(150);
    Sink sink(&c);
    ZT_Routes::_route r;
    r.m_str_ip = hp;
    // True only means that the attempt has begun. The failure is reported later through
    // onConnectClient, once for each attempt, and the client keeps trying.
    QVERIFY(c.connect_to_target(&r));
    QVERIFY(wait_for([&] { return sink.connects.count(false) >= 4; }));
    QVERIFY(!sink.connects.contains(true));
}

void Tst_Client::close_connection_stops_retries()
{
    Client_Link link;
    auto &fake = link.fake;
    auto &c = link.client;
    auto &sink = link.sink;
    c.set_reconnect_interval(100);
    QVERIFY(link.up());
    c.close_connection();
    QVERIFY(!c.m_connected);
    QVERIFY(fake.wait_for_no_connection());
    // Pumping 600 with an interval of 100 leaves room for several retries, so an accepted count of
    // still 1 shows that closing stopped them.
    Fake_Controller::pump(600);
    QCOMPARE(fake.accepted_count(), 1);
    QCOMPARE(sink.connects.last(), false);
    QVERIFY(!c.send_cmd(2000));
}

// zt_set_network_client sets both globals to the same client. The inner block ends the client's
// life, after which both must be null again, so that no one sends through a dangling pointer.
void Tst_Client::global_client()
{
    QVERIFY(g_network_client == nullptr);
    {
        Client_Link link;
        auto &fake = link.fake;
        auto &c = link.client;
        QVERIFY(g_msg_sender == nullptr);
        zt_set_network_client(&c);
        QCOMPARE(g_network_client, &c);
        QCOMPARE(g_msg_sender, static_cast<ZT_Msg_Sender *>(&c));
        QVERIFY(link.up());
        QVERIFY(g_msg_sender->is_connected());
        QVERIFY(g_msg_sender->send_text(185, QByteArray("7")));
        // The length is given because the literal starts with a zero; without it the QByteArray
        // would be empty. Unlike text, data gets no zero added, so four bytes arrive as four.
        QVERIFY(g_msg_sender->send_data(42, QByteArray("\x00\x00\x00\x00", 4)));
        QVERIFY(fake.wait_for_count(2));
        QCOMPARE(fake.received()[0].payload, QByteArray("7", 2));
        QCOMPARE(fake.received()[1].payload, QByteArray(4, '\0'));
    }
    QVERIFY(g_network_client == nullptr);
    QVERIFY(g_msg_sender == nullptr);
}

TARNO_TEST_GUILESS_MAIN(Tst_Client)
#include "tst_client.moc"
