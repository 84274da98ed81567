// Message frames: lengths, padding, byte order and cipher, checked against
// the test's own packing and OpenSSL, not against the framing code.
#include <QtTest>

#include "net/zt_frame_reader.h"
#include "model/zt_network_msg.h"
#include "support/fake_controller.h"
#include "support/fake_stdout.h"
#include "support/test_registry.h"
#include "tarno_valis_common/zt_crypt.h"
#include "tarno_valis_common/zt_globals.h"

namespace {

// Counts in milliseconds. A frame header splits it into 1700000000 s and 123 ms, the latter
// written as 123000 us.
int64_t fixed_clock()
{
    return 1700000000123LL; // 2023-11-14, 123 ms
}

// Each call uses a new ZT_Crypt, so no state of the cipher passes from one frame to the next. The
// word returned on refusal is shorter than the 32-byte header, so it cannot pass for a frame and
// is readable in a failed comparison.
QByteArray frame_of(uint32_t id, const QByteArray &payload)
{
    ZT_Crypt crypt;
    QByteArray frame;
    const bool ok = zt_msg_build_frame(crypt, id, payload.constData(), uint32_t(payload.size()), frame);
    return ok ? frame : QByteArray("refused");
}

} // namespace

class Tst_Framing : public QObject {
    Q_OBJECT
private slots:
    // The clock is global. Qt Test calls this after each test function, also after a failed check,
    // so the fixed clock of frame_bytes does not reach tests that need time to pass, such as
    // first_block_stable_time_in_second.
    void cleanup() { set_time_of_day_clock(nullptr); }

    void fake_cipher_is_aes256();
    void padded_size_data();
    void padded_size();
    void frame_bytes_data();
    void frame_bytes();
    void first_block_stable_time_in_second();
    void size_limit();
    void header_check_data();
    void header_check();
    void read_header_round_trip();
    void text_is_bounded();
    void reader_takes_frames_data();
    void reader_takes_frames();
    void reader_bad_headers_data();
    void reader_bad_headers();
};

// FIPS-197 C.3: the test's own cipher is plain AES-256.
void Tst_Framing::fake_cipher_is_aes256()
{
    tt::Fake_Cipher c(QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"));
    const QByteArray plain = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    QCOMPARE(c.encipher(plain).toHex(), QByteArray("8ea2b7ca516745bfeafc49904b496089"));
    // Later tests decipher frames with this class to look inside them, so the way back has to be
    // right as well.
    QCOMPARE(c.decipher(c.encipher(plain)), plain);
}

// Sizes go up to the next multiple of 16; 0 stays 0 and a full block gets no extra one. The
// largest payload, 0xFFFFDF, becomes 0xFFFFE0, which with the 32 header bytes makes exactly
// 0x1000000.
void Tst_Framing::padded_size_data()
{
    QTest::addColumn<uint>("size");
    QTest::addColumn<uint>("padded");
    QTest::newRow("0") << 0u << 0u;
    QTest::newRow("1") << 1u << 16u;
    QTest::newRow("15") << 15u << 16u;
    QTest::newRow("16") << 16u << 16u;
    QTest::newRow("17") << 17u << 32u;
    QTest::newRow("largest payload") << 0xFFFFDFu << 0xFFFFE0u;
}

void Tst_Framing::padded_size()
{
    QFETCH(uint, size);
    QFETCH(uint, padded);
    QCOMPARE(zt_msg_padded_size(size), padded);
}

void Tst_Framing::frame_bytes_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("padded");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 16;
    QTest::newRow("15") << 15 << 16;
    QTest::newRow("16") << 16 << 16;
    QTest::newRow("17") << 17 << 32;
}

void Tst_Framing::frame_bytes()
{
    QFETCH(int, length);
    QFETCH(int, padded);
    set_time_of_day_clock(&fixed_clock);
    // The bytes start at 0xA0 and are never zero, so they cannot be confused with the padding.
    QByteArray payload;
    for (int i = 0; i < length; ++i)
        payload.append(char(0xA0 + i));
    // The id has four different bytes, so a wrong byte order cannot go unnoticed.
    const QByteArray frame = frame_of(0x01020304, payload);
    QCOMPARE(frame.size(), 32 + padded);

    tt::Fake_Cipher cipher(ZT_Crypt::configured_key());
    // Header, as packed by hand: little-endian fields.
    QByteArray head(32, '\0');
    auto *h = reinterpret_cast<unsigned char *>(head.data());
    // Four fields of 4 bytes and two times of 8 bytes make 32. One byte is enough for the sizes
    // here, as the rows stay at 32 or below. 1700000000 is 0x6553F100 and 123000 is 0x1E078, both
    // lowest byte first.
    const unsigned char expect_head[32] = {
        0x04, 0x03, 0x02, 0x01,                          // id
        uchar(padded), 0, 0, 0,                          // size_padded
        uchar(length), 0, 0, 0,                          // size
        0x72, 0x21, 0, 0,                                // cob_id 0x2172
        0x00, 0xF1, 0x53, 0x65, 0, 0, 0, 0,              // 1700000000 s
        0x78, 0xE0, 0x01, 0, 0, 0, 0, 0};                // 123000 us
    std::memcpy(h, expect_head, 32);
    QCOMPARE(frame.left(32).toHex(), cipher.encipher(head).toHex());

    // Payload with zero padding, enciphered on its own.
    QByteArray body = payload + QByteArray(padded - length, '\0');
    QCOMPARE(frame.mid(32).toHex(), cipher.encipher(body).toHex());
    QCOMPARE(cipher.decipher(frame.mid(32)), body);
}

// The first 16 bytes hold id, both sizes and the constant; the two times fill the second 16.
// Blocks are enciphered without chaining, so frames of the same id and length share their first
// block at any time, and only the second one changes with the clock.
void Tst_Framing::first_block_stable_time_in_second()
{
    const QByteArray a = frame_of(9, "abc");
    QTest::qWait(5);
    const QByteArray b = frame_of(9, "abc");
    QCOMPARE(a.left(16), b.left(16));
    QVERIFY(a.mid(16, 16) != b.mid(16, 16) || a == b); // equal only within the same millisecond
    const QByteArray c = frame_of(10, "abc");
    // Only the id differs, 10 instead of 9, and that alone has to change the first block.
    QVERIFY(a.left(16) != c.left(16));
}

void Tst_Framing::size_limit()
{
    ZT_Crypt crypt;
    // One byte over the limit: 16777183 + 1 gives the 16777184 expected in the printed line.
    QByteArray big(int(k_msg_max_payload) + 1, 'x');
    // Filled beforehand, so the isEmpty() check below proves that a refusal clears the caller's
    // buffer and leaves no old frame to be sent.
    QByteArray frame("left over");
    {
        tt::Fake_Stdout out;
        QVERIFY(!zt_msg_build_frame(crypt, 21, big.constData(), uint32_t(big.size()), frame));
        QCOMPARE(out.count("NETWORK_CLIENT::SEND_MSG - MESSAGE SIZE TOO BIG: ID: 21, SIZE: 16777184"), 1);
    }
    QVERIFY(frame.isEmpty());
    // The same buffer, one byte shorter, is exactly the limit and has to pass.
    QVERIFY(zt_msg_build_frame(crypt, 21, big.constData(), k_msg_max_payload, frame));
    QCOMPARE(frame.size(), 0x1000000);
    tt::Fake_Cipher cipher(ZT_Crypt::configured_key());
    // The deciphered array is a temporary that lives to the end of this statement, long enough for
    // unpack_header to read through the pointer.
    const tt::Fake_Header h = tt::Fake_Controller::unpack_header(
        reinterpret_cast<const unsigned char *>(cipher.decipher(frame.left(32)).constData()));
    QCOMPARE(h.size, 0xFFFFDFu);
    QCOMPARE(h.size_padded, 0xFFFFE0u);
    QCOMPARE(frame.right(16).isEmpty(), false);
    // 0xFFFFE0 - 0xFFFFDF leaves one byte of padding. The payload is all 'x', so a zero at the
    // very end can only be that byte. The last block can be deciphered alone because blocks do not
    // depend on each other.
    QCOMPARE(cipher.decipher(frame.right(16)).right(1), QByteArray(1, '\0'));
}

// Each refused row breaks one rule and keeps the others, so a check that goes missing fails its
// own row. For example 0xFFFFF0 is a multiple of 16 and above size, but over the largest padded
// size 0xFFFFE0; 20 is within the limit and above 4, but not whole blocks.
void Tst_Framing::header_check_data()
{
    QTest::addColumn<uint>("cob");
    QTest::addColumn<uint>("padded");
    QTest::addColumn<uint>("size");
    QTest::addColumn<int>("result");
    const int ok = int(ZT_Msg_Header_Check::ok);
    const int bad = int(ZT_Msg_Header_Check::bad_cob_id);
    const int odd = int(ZT_Msg_Header_Check::implausible);
    QTest::newRow("empty") << 0x2172u << 0u << 0u << ok;
    QTest::newRow("one byte") << 0x2172u << 16u << 1u << ok;
    QTest::newRow("largest") << 0x2172u << 0xFFFFE0u << 0xFFFFDFu << ok;
    QTest::newRow("wrong constant") << 0x2173u << 16u << 1u << bad;
    QTest::newRow("zero constant") << 0u << 0u << 0u << bad;
    QTest::newRow("padded over limit") << 0x2172u << 0xFFFFF0u << 16u << odd;
    QTest::newRow("padded huge") << 0x2172u << 0xFFFFFFF0u << 16u << odd;
    QTest::newRow("not a multiple of 16") << 0x2172u << 20u << 4u << odd;
    QTest::newRow("padded below size") << 0x2172u << 16u << 17u << odd;
    QTest::newRow("size without padded") << 0x2172u << 0u << 5u << odd;
}

void Tst_Framing::header_check()
{
    QFETCH(uint, cob);
    QFETCH(uint, padded);
    QFETCH(uint, size);
    QFETCH(int, result);
    // The braces zero the fields not set below, so the times do not hold random values.
    CZT_Network_Msg m{};
    m.id = 30;
    m.cob_id = cob;
    m.size_padded = padded;
    m.size = size;
    QCOMPARE(int(zt_msg_check_header(m)), result);
}

void Tst_Framing::read_header_round_trip()
{
    tt::Fake_Controller fake; // builds frames with its own code
    tt::Fake_Header h;
    h.id = 4711;
    h.size = 3;
    h.size_padded = 16;
    // Negative to show that the seconds are read as a signed 64-bit number; read as unsigned 32
    // bits they would come out as 4294967294.
    h.time_sec = -2;
    h.time_usec = 999000;
    const QByteArray frame = fake.frame(h, "xyz");
    ZT_Crypt crypt;
    CZT_Network_Msg m;
    zt_msg_read_header(crypt, frame.constData(), m);
    QCOMPARE(m.id, 4711u);
    QCOMPARE(m.size, 3u);
    QCOMPARE(m.size_padded, 16u);
    QCOMPARE(m.cob_id, 0x2172u);
    QCOMPARE(m.time_sec, qint64(-2));
    QCOMPARE(m.time_usec, qint64(999000));
}

// The text ends at the first zero or after size bytes, whichever comes first: "ab" although size
// is 4, and "wxyz" although no zero follows in the array. A null pointer or a size of 0 gives an
// empty text.
void Tst_Framing::text_is_bounded()
{
    CZT_Network_Msg m{};
    const unsigned char with_zero[16] = {'a', 'b', 0, 'c'};
    m.size = 4;
    QCOMPARE(zt_msg_text(&m, with_zero), QByteArray("ab"));
    const unsigned char no_zero[4] = {'w', 'x', 'y', 'z'};
    QCOMPARE(zt_msg_text(&m, no_zero), QByteArray("wxyz"));
    QCOMPARE(zt_msg_text(&m, nullptr), QByteArray());
    m.size = 0;
    QCOMPARE(zt_msg_text(&m, no_zero), QByteArray());
}

// The stream below has 48 + 32 + 80 + 80 = 240 bytes. Pieces of 7 cut inside headers, blocks and
// across frame borders; 100000 gives everything in one append.
void Tst_Framing::reader_takes_frames_data()
{
    QTest::addColumn<int>("piece");
    QTest::newRow("byte by byte") << 1;
    QTest::newRow("7 bytes") << 7;
    QTest::newRow("one block") << 16;
    QTest::newRow("all at once") << 100000;
}

// Frames of the fake's own making come out whole, in order, each payload
// with a zero behind it, however the bytes are cut.
void Tst_Framing::reader_takes_frames()
{
    QFETCH(int, piece);
    tt::Fake_Controller fake;
    // Fills its block exactly, so there is no padding and the zero behind it falls where the next
    // frame would begin in an unbroken stream.
    const QByteArray p1 = QByteArray("ABCDEFGHIJKLMNOP"); // 16 bytes, no zero
    const QByteArray p3(40, 'q');
    const QByteArray stream = fake.frame(30, p1) + fake.frame(11, QByteArray()) + fake.frame(61, p3) +
                              fake.frame(61, p3);
    ZT_Crypt crypt;
    ZT_Frame_Reader reader;
    QList<QPair<uint32_t, QByteArray>> got;
    for (int at = 0; at < stream.size(); at += piece) {
        reader.append(stream.constData() + at, qMin(piece, stream.size() - at));
        CZT_Network_Msg msg;
        unsigned char *data = nullptr;
        ZT_Frame_Reader::Result r;
        // One append can complete several frames, so next() is called until it wants more bytes.
        // With everything in one piece all four frames come out in this loop during a single pass.
        while ((r = reader.next(crypt, msg, &data)) == ZT_Frame_Reader::frame) {
            // Only a message without payload has a null data pointer, here the one with id 11.
            QCOMPARE(data != nullptr, msg.size_padded != 0);
            if (data)
                QCOMPARE(data[msg.size_padded], uchar(0));
            // Copied before next() or append() is called again, since the reader's buffer may
            // change then. The length is size, so p3 comes out with 40 bytes and not the padded
            // 48.
            got.append({msg.id, data ? QByteArray(reinterpret_cast<char *>(data), int(msg.size)) : QByteArray()});
        }
        // A cut in the middle of a header or payload has to count as waiting, never as a bad
        // header.
        QCOMPARE(r, ZT_Frame_Reader::need_more);
    }
    QCOMPARE(got.size(), 4);
    QCOMPARE(got[0].first, 30u);
    QCOMPARE(got[0].second, p1);
    QCOMPARE(got[1].first, 11u);
    QVERIFY(got[1].second.isEmpty());
    QCOMPARE(got[2].second, p3);
    QCOMPARE(got[3].second, p3); // the zero behind the third did not touch the fourth
    QCOMPARE(reader.waiting(), 0);
    // The buffer holds what waits, not the whole stream.
    if (piece < 100)
        QVERIFY2(reader.capacity() < 512, qPrintable(QString::number(reader.capacity())));
}

// As in header_check_data, but through the reader, which has to pass on which of the two kinds of
// refusal it was.
void Tst_Framing::reader_bad_headers_data()
{
    QTest::addColumn<uint>("cob");
    QTest::addColumn<uint>("padded");
    QTest::addColumn<uint>("size");
    QTest::addColumn<int>("result");
    QTest::newRow("wrong constant") << 0x1234u << 16u << 4u << int(ZT_Frame_Reader::bad_cob_id);
    QTest::newRow("huge padded") << 0x2172u << 0xFFFFFFF0u << 16u << int(ZT_Frame_Reader::implausible);
    QTest::newRow("not whole blocks") << 0x2172u << 20u << 4u << int(ZT_Frame_Reader::implausible);
    QTest::newRow("below size") << 0x2172u << 16u << 40u << int(ZT_Frame_Reader::implausible);
}

void Tst_Framing::reader_bad_headers()
{
    QFETCH(uint, cob);
    QFETCH(uint, padded);
    QFETCH(uint, size);
    QFETCH(int, result);
    tt::Fake_Controller fake;
    tt::Fake_Header h;
    h.id = 30;
    h.cob_id = cob;
    h.size_padded = padded;
    h.size = size;
    // With 48 bytes behind the header the small sizes are fully there, so a refusal cannot be
    // mistaken for missing bytes. The huge size has to be refused at once and not waited for.
    const QByteArray bad = fake.frame(h, QByteArray(48, 'j'));
    ZT_Crypt crypt;
    ZT_Frame_Reader reader;
    reader.append(bad.constData(), bad.size());
    CZT_Network_Msg msg;
    unsigned char *data = nullptr;
    QCOMPARE(int(reader.next(crypt, msg, &data)), result);
    QVERIFY(!data);
    // The header is filled in even when it is refused, so a caller can still report what it held.
    QCOMPARE(msg.size_padded, padded);
    // Nothing is taken: the same answer until the bytes are dropped.
    QCOMPARE(int(reader.next(crypt, msg, &data)), result);
    // Drops the 48 bytes behind the bad header too; left in place they would be read as the next
    // header.
    reader.clear();
    QCOMPARE(reader.waiting(), 0);
    const QByteArray good = fake.frame(40, tt::Fake_Controller::text("next"));
    reader.append(good.constData(), good.size());
    // After clear() the same reader has to work on, with nothing left over from the refusal.
    QCOMPARE(reader.next(crypt, msg, &data), ZT_Frame_Reader::frame);
    QCOMPARE(msg.id, 40u);
    // Built without a length, so it relies on the zero that ends the text.
    QCOMPARE(QByteArray(reinterpret_cast<char *>(data)), QByteArray("next"));
}

TARNO_TEST_GUILESS_MAIN(Tst_Framing)
#include "tst_framing.moc"
