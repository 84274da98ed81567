/*
 * Checks the conversion between doubles and the big-endian bytes of the EIS data types, along with
 * the names, byte lengths and length codes that belong to those types. In the table-driven checks
 * Qt Test runs a slot once for each row added by the slot of the same name ending in _data, and
 * QFETCH picks the columns up by name, so column names and C++ types must match on both sides.
 * Expected bytes are written as hex text. Each run fills its own local buffer, so rows do not
 * depend on one another.
 */
#include <QtTest>

#include <cfloat>
#include <cmath>
#include <limits>

#include "model/zt_addr.h"
#include "model/zt_eis.h"
#include "support/test_registry.h"

namespace {

const double k_nan = std::numeric_limits<double>::quiet_NaN();
const double k_inf = std::numeric_limits<double>::infinity();

// Upper case matters here: the result is compared byte for byte with hex literals such as "0C33",
// and toHex alone gives lower-case digits.
QByteArray hex_of(const unsigned char *p, int n)
{
    return QByteArray(reinterpret_cast<const char *>(p), n).toHex().toUpper();
}

bool near(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return false;
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

} // namespace

class TstEis : public QObject {
    Q_OBJECT
private slots:
    void type_names_data();
    void type_names();
    void data_lengths_data();
    void data_lengths();
    void encode_data();
    void encode();
    void decode_data();
    void decode();
    void decode_rewrites_switch_byte();
    void float16_hundredths_data();
    void float16_hundredths();
    void percent_round_trip_data();
    void percent_round_trip();
    void float16_round_trip_sign();
    void length_codes_data();
    void length_codes();
    void byte_order();
    void text_type_as_knx_string();
};

void TstEis::type_names_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << QStringLiteral("EIS 0 - Konstanter Wert");
    QTest::newRow("1") << 1 << QStringLiteral("EIS 1 - Bit schalten (Bit)");
    QTest::newRow("2") << 2 << QStringLiteral("EIS 2 - Dimmen (4 Bit)");
    QTest::newRow("3") << 3 << QStringLiteral("EIS 3 - Zeit (3 Byte)");
    QTest::newRow("4") << 4 << QStringLiteral("EIS 4 - Datum (3 Byte)");
    QTest::newRow("5") << 5 << QStringLiteral("EIS 5 - Gleitkomma (2 Byte)");
    QTest::newRow("6") << 6 << QStringLiteral("EIS 6 - Relativ Wert 0-100% (1 Byte)");
    QTest::newRow("7") << 7 << QStringLiteral("EIS 7 - Antriebssteuerung (Bit)");
    // Names with an umlaut go through fromUtf8, the same conversion that type_names applies to the
    // bytes get_eis_type_name returns.
    QTest::newRow("8") << 8 << QString::fromUtf8("EIS 8 - Zwangssteuerung/Priorität (2 Bit)");
    QTest::newRow("9") << 9 << QStringLiteral("EIS 9 - Gleitkomma (4 Byte)");
    QTest::newRow("10") << 10 << QString::fromUtf8("EIS 10 - Zähler Wert 16 Bit (2 Byte)");
    QTest::newRow("11") << 11 << QString::fromUtf8("EIS 11 - Zähler Wert 32 Bit (4 Byte)");
    QTest::newRow("12") << 12 << QStringLiteral("EIS 12 - Zugangskontrolle (4 Byte)");
    QTest::newRow("13") << 13 << QStringLiteral("EIS 13 - ASCII Zeichen (1 Byte)");
    QTest::newRow("14") << 14 << QString::fromUtf8("EIS 14 - Zähler Wert (1 Byte)");
    QTest::newRow("15") << 15 << QStringLiteral("EIS 15 - Zeichenkette (0-255 Byte)");
    QTest::newRow("16") << 16 << QString::fromUtf8("EIS 16 - Zähler Wert (8 Byte)");
    QTest::newRow("17") << 17 << QStringLiteral("EIS 17 - Gleitkomma (8 Byte)");
    // Numbers on either side of 0 to 17 share one fallback name, so callers get printable text for
    // an unknown type too.
    QTest::newRow("18") << 18 << QStringLiteral("EIS ?");
    QTest::newRow("-1") << -1 << QStringLiteral("EIS ?");
}

void TstEis::type_names()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(QString::fromUtf8(get_eis_type_name(type)), name);
}

void TstEis::data_lengths_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("length");
    // The index is the type number, so the order of the entries matters. Type 15 has the largest
    // length, 254, and type 0 reports 1 although encoding it writes nothing.
    const int expected[] = {1, 1, 1, 3, 3, 2, 1, 1, 1, 4, 2, 4, 4, 1, 1, 254, 8, 8};
    for (int t = 0; t <= 17; ++t)
        QTest::newRow(qPrintable(QString::number(t))) << t << expected[t];
    // Types outside the table report a length of 1, not 0. The smallest int is included because it
    // stays negative even when negated, which a careless range check could miss.
    QTest::newRow("18") << 18 << 1;
    QTest::newRow("-1") << -1 << 1;
    QTest::newRow("int min") << std::numeric_limits<int>::min() << 1;
}

void TstEis::data_lengths()
{
    QFETCH(int, type);
    QFETCH(int, length);
    QCOMPARE(get_eis_data_length(type), length);
}

void TstEis::encode_data()
{
    // bytes written; every byte after them must keep the 0xAA it had
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("hex");

    QTest::newRow("1 off (DPT 1)") << 1 << 0.0 << QByteArray("00");
    QTest::newRow("1 on (DPT 1)") << 1 << 1.0 << QByteArray("01");
    QTest::newRow("1 fraction") << 1 << 0.5 << QByteArray("01");
    QTest::newRow("1 negative") << 1 << -3.0 << QByteArray("01");
    // Any value that differs from zero switches on. NaN compares unequal to 0.0, so it counts as
    // on here, while the other integer types with a NaN row store 0.
    QTest::newRow("1 NaN") << 1 << k_nan << QByteArray("01");

    // 300 is 0x12C and the low byte 0x2C remains.
    QTest::newRow("2 low byte of 300") << 2 << 300.0 << QByteArray("2C");
    QTest::newRow("2 up 4 steps (DPT 3)") << 2 << 9.0 << QByteArray("09");
    QTest::newRow("2 truncated") << 2 << 9.9 << QByteArray("09");
    // The value is limited to the int range before the low byte is taken: 5e9 becomes 0x7FFFFFFF
    // and gives FF. Plain wrapping would give 0x2A05F200 and a low byte of 00.
    QTest::newRow("2 beyond int saturates") << 2 << 5e9 << QByteArray("FF");
    QTest::newRow("2 NaN") << 2 << k_nan << QByteArray("00");
    QTest::newRow("7") << 7 << 1.0 << QByteArray("01");
    QTest::newRow("8") << 8 << 3.0 << QByteArray("03");
    QTest::newRow("13 'A' (DPT 4)") << 13 << 65.0 << QByteArray("41");
    QTest::newRow("14 -1") << 14 << -1.0 << QByteArray("FF");
    QTest::newRow("14 200 (DPT 5.010)") << 14 << 200.0 << QByteArray("C8");
    // Negative numbers are stored in two's complement: 256 - 100 = 156 = 0x9C. The bytes do not
    // record whether the number was signed, so the reader has to know.
    QTest::newRow("14 -100 (DPT 6.010)") << 14 << -100.0 << QByteArray("9C");

    // The three bytes are packed by the caller into one number. 0x6D is binary 011 01101, weekday
    // 3 and hour 13; 0x2D is 45 minutes and 0x1E is 30 seconds.
    QTest::newRow("3 Wed 13:45:30 (DPT 10)") << 3 << double(0x6D2D1E) << QByteArray("6D2D1E");
    QTest::newRow("3 low 24 bits") << 3 << double(0x1ABCDEF) << QByteArray("ABCDEF");
    QTest::newRow("4 24.12.26 (DPT 11)") << 4 << double(0x180C1A) << QByteArray("180C1A");

    // The 16-bit float holds a sign bit, a 4-bit exponent and an 11-bit mantissa in hundredths.
    // 21.5 is 2150, too big for 11 bits, so it is halved to 1075 (0x433) with exponent 1: 0x0800 +
    // 0x433 = 0x0C33.
    QTest::newRow("5 21.5 (DPT 9)") << 5 << 21.5 << QByteArray("0C33");
    // A negative mantissa is stored as its distance from -2048: -100 becomes 1948 (0x79C), and the
    // sign bit makes it 0x879C.
    QTest::newRow("5 -1") << 5 << -1.0 << QByteArray("879C");
    QTest::newRow("5 -30 (DPT 9)") << 5 << -30.0 << QByteArray("8A24");
    QTest::newRow("5 0") << 5 << 0.0 << QByteArray("0000");
    QTest::newRow("5 0.01 (DPT 9)") << 5 << 0.01 << QByteArray("0001");
    QTest::newRow("5 -0.01 (DPT 9)") << 5 << -0.01 << QByteArray("87FF");
    // In binary, 0.29 * 100 comes out just below 29, and the fraction is cut off, which leaves 28
    // (0x1C).
    QTest::newRow("5 0.29 truncates") << 5 << 0.29 << QByteArray("001C");
    // This value already moves to exponent 1: 2047 is halved to 1023 (0x3FF), so it is stored as
    // 20.46.
    QTest::newRow("5 20.47") << 5 << 20.47 << QByteArray("0BFF");
    QTest::newRow("5 -20.46") << 5 << -20.46 << QByteArray("8002");
    // The sign bit must not be set once the mantissa has been cut to zero. The word would be
    // 0x8000, which reads back as -20.48.
    QTest::newRow("5 -0.005 is zero") << 5 << -0.005 << QByteArray("0000");
    QTest::newRow("5 -0.0099 is zero") << 5 << -0.0099 << QByteArray("0000");
    QTest::newRow("5 0.004 is zero") << 5 << 0.004 << QByteArray("0000");
    QTest::newRow("5 -0.0") << 5 << -0.0 << QByteArray("0000");
    QTest::newRow("5 largest exponent") << 5 << 670433.28 << QByteArray("7FFE");
    // The top of the range is mantissa 2047 at exponent 15: 2047 * 32768 = 67076096 hundredths.
    // Larger values, +inf and NaN end at this same word.
    QTest::newRow("5 largest value") << 5 << 670760.96 << QByteArray("7FFF");
    QTest::newRow("5 above range clamps") << 5 << 1e6 << QByteArray("7FFF");
    QTest::newRow("5 +inf clamps") << 5 << k_inf << QByteArray("7FFF");
    QTest::newRow("5 NaN") << 5 << k_nan << QByteArray("7FFF");
    // -67080000 / 32768 is about -2047.1, cut to -2047 and stored as mantissa 1. The lowest word,
    // F800, holds mantissa 0 and means -2048 * 32768 hundredths.
    QTest::newRow("5 -670800 full negative mantissa") << 5 << -670800.0 << QByteArray("F801");
    QTest::newRow("5 smallest value") << 5 << -671088.64 << QByteArray("F800");
    QTest::newRow("5 below range clamps") << 5 << -1e6 << QByteArray("F800");
    QTest::newRow("5 -inf clamps") << 5 << -k_inf << QByteArray("F800");

    // Percent is scaled to 0-255 and rounded up: 50 gives 127.5 and is stored as 128, 1 gives 2.55
    // and is stored as 3. Values outside 0 to 100 are clamped first.
    QTest::newRow("6 50% (DPT 5.001)") << 6 << 50.0 << QByteArray("80");
    QTest::newRow("6 100% (DPT 5.001)") << 6 << 100.0 << QByteArray("FF");
    QTest::newRow("6 1% (DPT 5.001)") << 6 << 1.0 << QByteArray("03");
    QTest::newRow("6 0%") << 6 << 0.0 << QByteArray("00");
    QTest::newRow("6 -5") << 6 << -5.0 << QByteArray("00");
    QTest::newRow("6 150") << 6 << 150.0 << QByteArray("FF");
    QTest::newRow("6 0.1 rounds up") << 6 << 0.1 << QByteArray("01");
    QTest::newRow("6 NaN") << 6 << k_nan << QByteArray("00");

    QTest::newRow("9 1.0 (DPT 14)") << 9 << 1.0 << QByteArray("3F800000");
    QTest::newRow("9 -273.15 (DPT 14)") << 9 << -273.15 << QByteArray("C3889333");
    QTest::newRow("9 beyond single is infinite") << 9 << 1e39 << QByteArray("7F800000");
    QTest::newRow("9 below single is -infinite") << 9 << -1e39 << QByteArray("FF800000");
    // Neighbouring singles at the top of the range are 2^104 apart. An excess of 2^102 is less
    // than half a step and rounds back to the largest single; the next row's 2^103 is exactly half
    // and rounds to infinity.
    QTest::newRow("9 just above the largest single rounds to it")
        << 9 << double(FLT_MAX) + std::ldexp(1.0, 102) << QByteArray("7F7FFFFF");
    QTest::newRow("9 halfway past the largest single is infinite")
        << 9 << -(double(FLT_MAX) + std::ldexp(1.0, 103)) << QByteArray("FF800000");

    // 70000 - 65536 = 4464 = 0x1170.
    QTest::newRow("10 70000 low 16 bits") << 10 << 70000.0 << QByteArray("1170");
    QTest::newRow("10 1000 (DPT 7)") << 10 << 1000.0 << QByteArray("03E8");
    QTest::newRow("10 -1000 (DPT 8)") << 10 << -1000.0 << QByteArray("FC18");
    QTest::newRow("10 -1") << 10 << -1.0 << QByteArray("FFFF");

    QTest::newRow("11 123456789 (DPT 12/13)") << 11 << 123456789.0 << QByteArray("075BCD15");
    QTest::newRow("11 4294967295") << 11 << 4294967295.0 << QByteArray("FFFFFFFF");
    QTest::newRow("11 -2") << 11 << -2.0 << QByteArray("FFFFFFFE");
    // Here the upper bits are dropped rather than saturated: 5e9 is 0x12A05F200 and the leading 1
    // goes. Type 2 turns the same number into FF.
    QTest::newRow("11 low 32 bits") << 11 << 5e9 << QByteArray("2A05F200");
    QTest::newRow("12") << 12 << 305419896.0 << QByteArray("12345678");

    QTest::newRow("16 -2 (DPT 29)") << 16 << -2.0 << QByteArray("FFFFFFFFFFFFFFFE");
    QTest::newRow("16 2^40") << 16 << 1099511627776.0 << QByteArray("0000010000000000");
    QTest::newRow("16 beyond saturates") << 16 << 1e19 << QByteArray("7FFFFFFFFFFFFFFF");
    QTest::newRow("16 NaN") << 16 << k_nan << QByteArray("0000000000000000");

    // The value passes through single precision before it is widened to eight bytes, so the last
    // 29 bits are zero and 0.1 keeps just the accuracy of a float.
    QTest::newRow("17 0.1 via single") << 17 << 0.1 << QByteArray("3FB99999A0000000");
    QTest::newRow("17 1.0") << 17 << 1.0 << QByteArray("3FF0000000000000");
    QTest::newRow("17 beyond single is infinite") << 17 << 1e39 << QByteArray("7FF0000000000000");

    // With an empty expectation all ten bytes of the buffer are checked for the fill pattern.
    QTest::newRow("0 writes nothing") << 0 << 5.0 << QByteArray();
    QTest::newRow("15 writes nothing") << 15 << 5.0 << QByteArray();
    QTest::newRow("18 writes nothing") << 18 << 5.0 << QByteArray();
    QTest::newRow("-1 writes nothing") << -1 << 5.0 << QByteArray();
}

void TstEis::encode()
{
    QFETCH(int, type);
    QFETCH(double, value);
    QFETCH(QByteArray, hex);
    unsigned char data[10];
    // The longest expected result is eight bytes, so at least two pattern bytes follow every
    // result and reveal a write that runs too far.
    std::memset(data, 0xAA, sizeof data);
    encode_eis_value(value, data, type);
    const int n = hex.size() / 2;
    QCOMPARE(hex_of(data, n), hex);
    for (int i = n; i < int(sizeof data); ++i)
        QCOMPARE(int(data[i]), 0xAA);
}

void TstEis::decode_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<bool>("is_signed");
    QTest::addColumn<double>("value");

    QTest::newRow("1 off") << 1 << QByteArray("00") << false << 0.0;
    QTest::newRow("1 on") << 1 << QByteArray("01") << false << 1.0;
    QTest::newRow("1 any non-zero") << 1 << QByteArray("07") << false << 1.0;
    QTest::newRow("2") << 2 << QByteArray("FF") << true << 255.0;
    QTest::newRow("7") << 7 << QByteArray("01") << false << 1.0;
    QTest::newRow("8") << 8 << QByteArray("03") << false << 3.0;
    QTest::newRow("13 'A'") << 13 << QByteArray("41") << false << 65.0;

    // Type 5 is cut to tenths. Rows with a tenths digit expect 0.00001 on top, so 0C35 (21.54)
    // gives 21.50001 and 87C9 (-0.55) gives -0.5 + 0.00001 = -0.49999. The rows for 0 and -30
    // expect no such addition.
    QTest::newRow("5 21.5") << 5 << QByteArray("0C33") << false << 21.50001;
    QTest::newRow("5 21.54 drops hundredths") << 5 << QByteArray("0C35") << false << 21.50001;
    QTest::newRow("5 20.46") << 5 << QByteArray("0BFF") << false << 20.40001;
    QTest::newRow("5 -0.55") << 5 << QByteArray("87C9") << false << -0.49999;
    QTest::newRow("5 -30") << 5 << QByteArray("8A24") << false << -30.0;
    QTest::newRow("5 0") << 5 << QByteArray("0000") << false << 0.0;
    QTest::newRow("5 -20.48 (sign, mantissa 0)") << 5 << QByteArray("8000") << false << -20.39999;

    QTest::newRow("6 128") << 6 << QByteArray("80") << false << 50.0;
    QTest::newRow("6 255") << 6 << QByteArray("FF") << false << 100.0;
    QTest::newRow("6 3") << 6 << QByteArray("03") << false << 1.0;
    QTest::newRow("6 1") << 6 << QByteArray("01") << false << 0.0;

    QTest::newRow("9 1.0 (DPT 14)") << 9 << QByteArray("3F800000") << false << 1.0;
    // The expected value is the nearest single. It lies about 6e-6 from -273.15, more than near()
    // allows at this size.
    QTest::newRow("9 -273.15 (DPT 14)") << 9 << QByteArray("C3889333") << false << double(-273.15f);

    // The signed flag makes a difference for types 10, 11 and 14. Type 12 stays unsigned with the
    // flag set, and type 16 is signed without it.
    QTest::newRow("10 unsigned") << 10 << QByteArray("1170") << false << 4464.0;
    QTest::newRow("10 FFFF unsigned (DPT 7)") << 10 << QByteArray("FFFF") << false << 65535.0;
    QTest::newRow("10 FFFF signed") << 10 << QByteArray("FFFF") << true << -1.0;
    QTest::newRow("10 -1000 signed (DPT 8)") << 10 << QByteArray("FC18") << true << -1000.0;

    QTest::newRow("11 signed (DPT 13)") << 11 << QByteArray("FFFFFFFE") << true << -2.0;
    QTest::newRow("11 unsigned (DPT 12)") << 11 << QByteArray("FFFFFFFE") << false << 4294967294.0;
    QTest::newRow("12 ignores signed") << 12 << QByteArray("FFFFFFFF") << true << 4294967295.0;

    QTest::newRow("14 signed (DPT 6)") << 14 << QByteArray("FF") << true << -1.0;
    QTest::newRow("14 unsigned (DPT 5.010)") << 14 << QByteArray("FF") << false << 255.0;
    QTest::newRow("14 -100 signed") << 14 << QByteArray("9C") << true << -100.0;

    QTest::newRow("16 signed always (DPT 29)") << 16 << QByteArray("FFFFFFFFFFFFFFFE") << false << -2.0;
    QTest::newRow("17 0.1 via single") << 17 << QByteArray("3FB99999A0000000") << false << 0.10000000149011612;

    // Date and time can be encoded but have no numeric reading, so decoding gives 0 whatever the
    // bytes hold.
    QTest::newRow("3 reads 0") << 3 << QByteArray("6D2D1E") << false << 0.0;
    QTest::newRow("4 reads 0") << 4 << QByteArray("180C1A") << false << 0.0;
    QTest::newRow("0 reads 0") << 0 << QByteArray("01") << false << 0.0;
    QTest::newRow("15 reads 0") << 15 << QByteArray("41") << false << 0.0;
    QTest::newRow("18 reads 0") << 18 << QByteArray("01") << false << 0.0;
    QTest::newRow("-1 reads 0") << -1 << QByteArray("01") << false << 0.0;
}

void TstEis::decode()
{
    QFETCH(int, type);
    QFETCH(QByteArray, hex);
    QFETCH(bool, is_signed);
    QFETCH(double, value);
    // The buffer is writable because decoding type 1 changes its first byte. Short inputs are
    // padded with zeros up to eight bytes.
    unsigned char data[8] = {0};
    const QByteArray raw = QByteArray::fromHex(hex);
    std::memcpy(data, raw.constData(), size_t(raw.size()));
    const double got = decode_eis_value(type, data, is_signed);
    QVERIFY2(near(got, value), qPrintable(QString("%1 != %2").arg(got, 0, 'g', 17).arg(value, 0, 'g', 17)));
}

// Decoding type 1 has a side effect: a non-zero first byte is replaced by 1 in the caller's
// buffer. Code that still needs the raw byte must copy it beforehand.
void TstEis::decode_rewrites_switch_byte()
{
    unsigned char data[8] = {7, 9, 0, 0, 0, 0, 0, 0};
    QCOMPARE(decode_eis_value(1, data, false), 1.0);
    QCOMPARE(int(data[0]), 1);
    QCOMPARE(int(data[1]), 9);
    data[0] = 7;
    decode_eis_value(2, data, false); // other types leave the byte alone
    QCOMPARE(int(data[0]), 7);
}

// decode_knx_float16 returns whole hundredths as an int, so these comparisons are exact and free
// of the cut to tenths seen in decode.
void TstEis::float16_hundredths_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<int>("hundredths");
    QTest::newRow("21.5") << QByteArray("0C33") << 2150;
    QTest::newRow("0.01") << QByteArray("0001") << 1;
    QTest::newRow("-0.01") << QByteArray("87FF") << -1;
    QTest::newRow("-30") << QByteArray("8A24") << -3000;
    QTest::newRow("-20.46") << QByteArray("8002") << -2046;
    QTest::newRow("sign with mantissa 0 is -20.48") << QByteArray("8000") << -2048;
    QTest::newRow("largest") << QByteArray("7FFF") << 67076096;
    QTest::newRow("smallest") << QByteArray("F800") << -67108864;
}

void TstEis::float16_hundredths()
{
    QFETCH(QByteArray, hex);
    QFETCH(int, hundredths);
    const QByteArray raw = QByteArray::fromHex(hex);
    QCOMPARE(decode_knx_float16(reinterpret_cast<const unsigned char *>(raw.constData())), hundredths);
}

// Rounding up while encoding and reporting whole percents while decoding cancel out: 1 becomes
// 2.55, is stored as 3, and 3 * 100 / 255 = 1.18 reads as 1.
void TstEis::percent_round_trip_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("stored");
    QTest::newRow("50") << 50.0 << 128;
    QTest::newRow("100") << 100.0 << 255;
    QTest::newRow("1") << 1.0 << 3;
    QTest::newRow("0") << 0.0 << 0;
}

void TstEis::percent_round_trip()
{
    QFETCH(double, value);
    QFETCH(int, stored);
    unsigned char data[8] = {0};
    encode_eis_value(value, data, 6);
    QCOMPARE(int(data[0]), stored);
    QCOMPARE(decode_eis_value(6, data, false), value);
}

void TstEis::float16_round_trip_sign()
{
    // no value may come back with the other sign
    for (double v = -700000; v <= 700000; v += 97.31) {
        const uint16_t w = encode_knx_float16(v);
        const unsigned char d[2] = {(unsigned char)(w >> 8), (unsigned char)w};
        const int h = decode_knx_float16(d);
        if (v > 0)
            QVERIFY2(h >= 0, qPrintable(QString::number(v)));
        if (v < 0)
            QVERIFY2(h <= 0, qPrintable(QString::number(v)));
        // Cutting the mantissa loses less than one unit of about 1024 or more, just under 0.1
        // percent, and the extra 0.01 covers exponent 0. From 670000 on the check is skipped,
        // because the format ends at 670760.96 and clamping would break the bound.
        if (std::fabs(v) < 670000)
            QVERIFY2(std::fabs(h / 100.0 - v) <= std::fabs(v) / 1000 + 0.01, qPrintable(QString::number(v)));
    }
    for (double v = -0.0099; v < 0; v += 0.0007)
        QCOMPARE(int(encode_knx_float16(v)), 0);
}

// Codes 2 to 5 select types that are 1, 2, 3 and 4 bytes long, that is, the code minus one. Any
// other code falls back to type 1.
void TstEis::length_codes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("type");
    QTest::newRow("2") << 2 << 14;
    QTest::newRow("3") << 3 << 10;
    QTest::newRow("4") << 4 << 3;
    QTest::newRow("5") << 5 << 11;
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("6") << 6 << 1;
    QTest::newRow("-1") << -1 << 1;
}

void TstEis::length_codes()
{
    QFETCH(int, code);
    QFETCH(int, type);
    QCOMPARE(eis_type_for_length_code(code), type);
}

void TstEis::byte_order()
{
    // Eight different bytes, so that any swapped pair changes the result.
    const unsigned char b[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    QCOMPARE(read_be16(b), uint16_t(0x0123));
    QCOMPARE(read_be32(b), uint32_t(0x01234567));
    QCOMPARE(read_be64(b), uint64_t(0x0123456789ABCDEFull));
    unsigned char w[8] = {0};
    write_be32(w, 0xDEADBEEF);
    QCOMPARE(hex_of(w, 4), QByteArray("DEADBEEF"));
    write_be64(w, 0x0123456789ABCDEFull);
    QCOMPARE(hex_of(w, 8), QByteArray("0123456789ABCDEF"));
    write_be_float(w, 1.0f);
    QCOMPARE(hex_of(w, 4), QByteArray("3F800000"));
    QCOMPARE(read_be_float(w), 1.0f);
    write_be_double_single(w, 0.1);
    // QCOMPARE on doubles allows a relative error of about 1e-12. The gap between 0.1 and 0.1f is
    // about 1.5e-8, so the loss of precision is still noticed.
    QCOMPARE(read_be_double(w), double(0.1f));
}

void TstEis::text_type_as_knx_string()
{
    // DPT 16 carries ASCII text; type 15 stores it with its terminating zero
    ZT_Addr_Db db(1, 2, 3, "Text", 15);
    db.set_text_value("KNX is OK");
    QCOMPARE(db.m_data_typ, 15);
    QCOMPARE(hex_of(db.get_data(), 10), QByteArray("4B4E58206973204F4B00"));
    QCOMPARE(get_eis_data_length(15), 254);
}

// A Q_OBJECT class defined in a source file needs its moc code included after the class, hence the
// include that follows.
TARNO_TEST_GUILESS_MAIN(TstEis)
#include "tst_eis.moc"
