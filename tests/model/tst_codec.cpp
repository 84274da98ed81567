/*
 * Checks the text codec behind ZT_Data records: fields written as a key, an optional index suffix,
 * 0x02, the value and 0x03, and the readers that find them again from the shared global
 * g_record_read_cursor. Tables of rows feed the writers, number formatting, number reading and
 * getters, while the lookups are compared with plain_lookup, a slow reference that predicts both
 * the value and the cursor left behind. The same lookups run directly through read_field and from
 * inside a record's parse, where set_text calls back into a Reader. Since the cursor is global and
 * outlives each call, a test that depends on it sets it first or starts from a fresh parse. The
 * rest covers the splitting, replacing, hex, trimming and XML helpers.
 */
#include <QtTest>

#include "model/zt_data.h"

#include <QRandomGenerator>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>

#include "support/growth_timing.h"
#include "support/test_registry.h"
#include "support/test_util.h"

using tt::fx;

namespace {
// A minimal record for exercising the base getters and operations.
class Probe : public ZT_Data {
public:
    using ZT_Data::ZT_Data;
    // Counts the parse calls, so that base_operations can tell that construction runs none while
    // set_text and reset run one each.
    int parsed = 0;
    QByteArray serialize() override { return m_text; }
    void parse() override { ++parsed; }
    void write_xml(QTextStream &) override {}
    void reserved() override {}
};

// A record whose parse runs the given reads (so that they see the parse's
// field index).
class Reader : public ZT_Data {
public:
    // Called synchronously from parse, so a lambda may capture the test's locals by reference as
    // long as set_text is called while they live.
    std::function<void(const QByteArray &)> reads;
    QByteArray serialize() override { return m_text; }
    void parse() override
    {
        // Calling an empty std::function throws std::bad_function_call, so a Reader without reads
        // has to pass through parse untouched.
        if (reads)
            reads(m_text);
    }
    void write_xml(QTextStream &) override {}
    void reserved() override {}
};

// Reversed pairs against the written order: the field index costs about
// twice the forward reads.
constexpr double k_out_of_order_cost = 8;
} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot of the same name without that ending, which then runs once per row.
class TstCodec : public QObject {
    Q_OBJECT
private slots:
    void field_writers_data();
    void field_writers();
    void double_text();
    void double_text_as_fixed_six_data();
    void double_text_as_fixed_six();
    void decimal_reading_data();
    void decimal_reading();
    void cursor_wraps_and_resets();
    void key_inside_longer_key();
    void empty_value_versus_absent();
    void unterminated_field();
    void lookups_match_plain_search();
    void parse_lookups_match_plain_search_data();
    void parse_lookups_match_plain_search();
    void random_parse_lookups_match_plain_search();
    void random_parse_lookups_wide_suffixes_match_plain_search();
    void out_of_order_parse_is_linear();
    void number_getters_data();
    void number_getters();
    void base_operations();
    void split_string_cases_data();
    void split_string_cases();
    void replace_all_cases();
    void hex_conversions();
    void trimming();
    void xml_escapes();
};

void TstCodec::field_writers_data()
{
    // The column names and types here must match the QFETCH calls in field_writers exactly, since
    // they are looked up by name at run time.
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("string no index") << make_field("m_str_name", QByteArray("Hall")) << fx("m_str_name^Hall|");
    QTest::newRow("string index 0") << make_field("k", QByteArray("v"), 0) << fx("k_0^v|");
    QTest::newRow("string index 12") << make_field("m_list_route.m_str_ip", QByteArray("x"), 12)
                                     << fx("m_list_route.m_str_ip_12^x|");
    // A value whose first byte is zero is written as empty even though it is three bytes long; the
    // bytes after the zero do not reach the record.
    QTest::newRow("leading zero byte") << make_field("k", QByteArray("\0ab", 3)) << fx("k^|");
    // Values are not escaped. The inner 0x02 goes out as it is, which is why a later search can
    // match a key inside a value.
    QTest::newRow("value with 0x02") << make_field("k", QByteArray("a\x02" "b")) << QByteArray("k\x02" "a\x02" "b\x03");
    QTest::newRow("int") << make_field("k", -42) << fx("k^-42|");
    QTest::newRow("unsigned") << make_field("k", 4294967295u) << fx("k^4294967295|");
    QTest::newRow("double") << make_field("k", 2.5, 3) << fx("k_3^2.500000|");
    // Index -1 stands for no index and adds no suffix, whereas other negative indices are written
    // out, as the -2 row below shows.
    QTest::newRow("c string") << make_field("k", "abc", -1) << fx("k^abc|");
    QTest::newRow("suffix -1") << make_index_suffix(-1) << QByteArray();
    QTest::newRow("suffix 7") << make_index_suffix(7) << QByteArray("_7");
    // index suffixes of every length, from both writers
    QList<qint64> indices{0, 2147483647, -2147483647 - 1, -2};
    // Each power of ten gives the last number of one length and the first of the next, so p = 10
    // adds 9, 10, -9 and -10. The counter is 64 bits wide because the last step takes it to
    // 10000000000, beyond an int.
    for (qint64 p = 10; p <= 1000000000; p *= 10)
        indices << p - 1 << p << -(p - 1) << -p;
    for (qint64 ix : indices) {
        const int i = int(ix);
        const QByteArray want = "key_" + QByteArray::number(i) + "\x02" "5\x03";
        // The stream-like writer and make_field must produce identical bytes, so both get a row
        // with the same expected text.
        ZT_Text_Writer w;
        w.field("key", 5, i);
        QTest::newRow(("writer index " + QByteArray::number(i)).constData()) << w.take() << want;
        QTest::newRow(("append index " + QByteArray::number(i)).constData()) << make_field("key", 5, i) << want;
    }
}

void TstCodec::field_writers()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, expected);
    // The visible forms are compared first, so that a mismatch in the marker bytes can be read in
    // the log; the raw comparison after it decides equality byte for byte.
    QCOMPARE(tt::visible(field), tt::visible(expected));
    QCOMPARE(field, expected);
}

// The text has exactly six decimals at any magnitude. 1e300 has 301 digits before the point, and
// the point with its six decimals adds 7, which gives the size expected below.
void TstCodec::double_text()
{
    QCOMPARE(zt_format_double(2.5), QByteArray("2.500000"));
    QCOMPARE(zt_format_double(1e20), QByteArray("100000000000000000000.000000"));
    QCOMPARE(zt_format_double(-0.1234567), QByteArray("-0.123457"));
    // Beyond the 256-byte buffer of the old writer: still written in full.
    QCOMPARE(zt_format_double(1e300).size(), 301 + 7);
    QCOMPARE(zt_strtod("2.500000", 8), 2.5);
}

void TstCodec::double_text_as_fixed_six_data()
{
    // Every value is written as to_chars writes it with six fixed decimals.
    QTest::addColumn<QVector<double>>("values");
    QVector<double> ties; // an exact half millionth: rounded to the even neighbour
    // j stays odd, so j / 128 has exactly seven decimals and ends in 5: 1 / 128 = 0.0078125
    // becomes 0.007812 and 3 / 128 = 0.0234375 becomes 0.023438. Adding 3 keeps the tie exact. The
    // values scaled by a million end in .5, such as 7812.5, and need no rounding.
    for (int j = -41; j <= 41; j += 2)
        ties << j / 128.0 << j / 128.0 + 3 << j * 1e6 / 128.0;
    QTest::newRow("ties") << ties;
    // Includes signed zeros, values just around half a millionth, the smallest subnormal and the
    // non-finite values. 18446744073709.551615 times a million is 2^64 - 1, so its neighbours lie
    // on both sides of what an unsigned 64-bit count of millionths can hold.
    QTest::newRow("edges") << QVector<double>{0.0, -0.0, 1e-7, -1e-7, 4.9e-7, 5e-7, -5e-7, 5.000001e-7, 0.1,
                                             -0.1, 0.3, 2.675, 1.0000005, 999999.9999995, 4.9e-324, -4.9e-324,
                                             DBL_MIN, 9007199254740992.0, 9007199254740993.0, 18446744073709.55,
                                             18446744073709.551615, 18446744073709.5517, 18446744073710.0,
                                             -18446744073709.55, 1.8446744073709552e13, 1e14, 1e20, DBL_MAX,
                                             -DBL_MAX, std::numeric_limits<double>::infinity(),
                                             -std::numeric_limits<double>::infinity(),
                                             std::numeric_limits<double>::quiet_NaN()};
    // The fixed seed gives the same values on every run, so a failing value can be reproduced.
    QRandomGenerator rng(17);
    QVector<double> wide, halves, cents;
    for (int i = 0; i < 4000; ++i) {
        // Random bits reach every exponent, including subnormals, infinities and NaNs. memcpy
        // turns them into a double without breaking the aliasing rules.
        uint64_t bits = rng.generate64();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        // The exponent runs from -60 to 49, which fills in the ordinary magnitudes that random bit
        // patterns seldom hit.
        wide << v << std::ldexp(rng.generateDouble() - 0.5, int(rng.bounded(110)) - 60);
        // Halves are exact in binary and hundredths mostly are not, so the two lists exercise
        // exact and rounded decimals. They span -500000 to 500000 and -10000 to 10000.
        halves << (int(rng.bounded(2000001)) - 1000000) * 0.5;
        cents << (int(rng.bounded(2000001)) - 1000000) / 100.0;
    }
    QTest::newRow("random bits and magnitudes") << wide;
    QTest::newRow("halves") << halves;
    QTest::newRow("hundredths") << cents;
}

void TstCodec::double_text_as_fixed_six()
{
    QFETCH(QVector<double>, values);
    // The longest text is that of -DBL_MAX: a sign, 309 digits, the point and six decimals, 317
    // characters in all.
    char want[512];
    for (double v : values) {
        // to_chars writes no terminating zero, so the expected text is cut at res.ptr.
        const auto res = std::to_chars(want, want + sizeof want, v, std::chars_format::fixed, 6);
        QVERIFY(res.ec == std::errc());
        QCOMPARE(zt_format_double(v), QByteArray(want, int(res.ptr - want)));
    }
}

void TstCodec::decimal_reading_data()
{
    QTest::addColumn<QByteArray>("text");
    // These forms go beyond plain decimals: exponents, a leading blank or plus, hexadecimal
    // floats, inf and nan, trailing junk, and values that overflow or underflow. The text also
    // serves as the row name.
    for (const char *t : {"2.500000", "-0.000000", "0", "-0", "1.", "1.5e3", ".5", "-.5", " 7.25", "+3.5", "0x1p3",
                          "inf", "nan", "12abc", "0.1000000000000000055511151231257827021181583404541015625",
                          "9007199254740993.000000", "123456789012345678901234567890.5", "1e400", "4.9e-324",
                          "0.0000000000000000000000000000000000000000000000000000000000000000000000000000001",
                          "179769313486231580793728971405303415079934132710037826936173778980444968292764750946649"
                          "0.5", "-"})
        QTest::newRow(t) << QByteArray(t);
    // Plain decimals around 15 and 16 digits, where whole numbers start to pass 2^53 and no longer
    // all fit a double, and malformed ones of which only a prefix counts: 1.2.3 reads as 1.2 and
    // 1-2 as 1.
    for (const char *t : {"1.", "-1.", "000000000000001.5", "999999999999999", "9999999999999999", "0.100000000000001",
                          "-0.999999999999999", "4503599627370497.5", "12.", "-", "-.", "1.2.3", "1-2"})
        QTest::newRow(t) << QByteArray(t);
    // short plain decimals of every length and point position
    QRandomGenerator rng(31);
    for (int i = 0; i < 400; ++i) {
        const int digits = 1 + int(rng.bounded(17));
        QByteArray t = rng.bounded(2) ? "-" : "";
        for (int d = 0; d < digits; ++d)
            t += char('0' + rng.bounded(10));
        // Three texts in four get a point. The offset from the end is at most digits - 1, so the
        // point lands after the first digit at the earliest and behind the last one at the latest:
        // 123 can become 1.23, 12.3 or 123. with nothing after it.
        if (rng.bounded(4))
            t.insert(t.size() - int(rng.bounded(quint32(digits))), '.');
        QTest::newRow(("random " + QByteArray::number(i) + " " + t).constData()) << t;
    }
    // the "%f" form (up to ten whole digits, six decimals), whole and with
    // one byte of it replaced by a byte near the digits or a marker
    const char near[] = {'/', ':', '.', '-', '+', ' ', 'e', 'a', '\0', '\x02', '\x03', '\xb0', '\xb9'};
    for (int i = 0; i < 600; ++i) {
        const int whole = 1 + int(rng.bounded(10));
        QByteArray t = rng.bounded(3) ? "" : "-";
        for (int d = 0; d < whole + 6; ++d) {
            if (d == whole)
                t += '.';
            t += char('0' + rng.bounded(10));
        }
        // Every odd row has one byte spoiled, which may also hit the sign or the point. The
        // replacement can be a zero byte, so unlike the rows above, the row name leaves the text
        // out.
        if (i % 2)
            t[int(rng.bounded(quint32(t.size())))] = near[rng.bounded(int(sizeof near))];
        QTest::newRow(("fixed " + QByteArray::number(i)).constData()) << t;
    }
}

void TstCodec::decimal_reading()
{
    // bit for bit what strtod in the C locale reads
    QFETCH(QByteArray, text);
    // strtod stops at the terminating zero, while zt_strtod is given the length. For a text with a
    // zero byte inside, both must still stop at the same place.
    const double want = std::strtod(text.constData(), nullptr);
    const double got = zt_strtod(text.constData(), text.size());
    // NaNs may differ in sign and payload, so they only have to be NaN. Everything else is
    // compared as raw bytes, because QCOMPARE on doubles is approximate and would also let 0.0
    // pass for -0.0.
    if (std::isnan(want))
        QVERIFY(std::isnan(got));
    else
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&got), 8), QByteArray(reinterpret_cast<const char *>(&want), 8));
}

void TstCodec::cursor_wraps_and_resets()
{
    const QByteArray text = fx("a^1|b^2|c^3|");
    g_record_read_cursor = 0;
    QCOMPARE(read_field(text, "c", "x"), QByteArray("3"));
    // A hit leaves the cursor on the first byte of the value: the c stands at 8, its marker at 9
    // and the 3 at 10.
    QCOMPARE(g_record_read_cursor, uint64_t(10));
    // An earlier field is still found through the wrap to the start.
    QCOMPARE(read_field(text, "a", "x"), QByteArray("1"));
    QCOMPARE(g_record_read_cursor, uint64_t(2));
    // A miss returns the default and rewinds the cursor.
    QCOMPARE(read_field(text, "zz", "dflt"), QByteArray("dflt"));
    QCOMPARE(g_record_read_cursor, uint64_t(0));
    // A cursor past the end of a shorter text still finds by wrapping.
    g_record_read_cursor = 1000;
    QCOMPARE(read_field(text, "b", "x"), QByteArray("2"));
    // Reading in writing order scans forward.
    g_record_read_cursor = 0;
    QCOMPARE(read_field(text, "a", "x"), QByteArray("1"));
    QCOMPARE(read_field(text, "b", "x"), QByteArray("2"));
    QCOMPARE(read_field(text, "c", "x"), QByteArray("3"));
}

void TstCodec::key_inside_longer_key()
{
    // The search is not anchored: m_str_name matches inside a longer key.
    const QByteArray text = fx("_buildings.hg._0_m_str_name^Haus A|m_last^1|");
    g_record_read_cursor = 0;
    // The match starts at the inner m_str_name, and the bytes before it play no part, so a short
    // key is answered by the first longer key that ends with it.
    QCOMPARE(read_field(text, "m_str_name", "none"), QByteArray("Haus A"));
    // Repeated patterns: the first at or after the cursor wins.
    const QByteArray twice = fx("k^first|x^0|k^second|");
    g_record_read_cursor = 0;
    QCOMPARE(read_field(twice, "x", ""), QByteArray("0"));
    // Reading x left the cursor at 10, behind the first k, so the search meets the second k at 12
    // without wrapping.
    QCOMPARE(read_field(twice, "k", ""), QByteArray("second"));
    g_record_read_cursor = 0;
    QCOMPARE(read_field(twice, "k", ""), QByteArray("first"));
    // A pattern inside the value just read comes before the next field.
    const QByteArray inner = QByteArray("a\x02" "1b\x02" "\x03" "b\x02" "2\x03");
    g_record_read_cursor = 0;
    QCOMPARE(read_field(inner, "a", "x"), QByteArray("1b\x02"));
    // The first read left the cursor at 2, the start of its value. The next b followed by 0x02
    // stands at 3, inside that value, and the 0x03 at 5 ends it at once, so the result is empty
    // and the real field at 6 is not reached.
    QCOMPARE(read_field(inner, "b", "x"), QByteArray(""));
    QCOMPARE(g_record_read_cursor, uint64_t(5));
}

// An empty string field counts as present and gives an empty, non-null value, but the number
// getters treat an empty value as missing and return the default. A value without digits, by
// contrast, reads as 0 (see number_getters_data).
void TstCodec::empty_value_versus_absent()
{
    Probe r(fx("s^|i^|"));
    QCOMPARE(r.get_string("s", "dflt"), QByteArray(""));
    QVERIFY(!r.get_string("s", "dflt").isNull());
    QCOMPARE(r.get_int("i", 7), 7);
    QCOMPARE(r.get_double("i", 1.5), 1.5);
    QCOMPARE(r.get_uint("i", 9u), 9u);
    QCOMPARE(r.get_string("absent", "dflt"), QByteArray("dflt"));
    QCOMPARE(r.get_int("absent", -1), -1);
}

void TstCodec::unterminated_field()
{
    const QByteArray text = QByteArray("a\x02" "1\x03" "b\x02" "2");
    g_record_read_cursor = 0;
    QCOMPARE(read_field(text, "b", "dflt"), QByteArray("dflt"));
    // The cursor stays at the match of an unterminated field.
    QCOMPARE(g_record_read_cursor, uint64_t(4));
    // Without a 0x02 behind it the key does not match at all, so this is an ordinary miss.
    QCOMPARE(read_field(QByteArray("b"), "b", "dflt"), QByteArray("dflt"));
}

namespace {
// The reader rule written out with plain substring searches.
struct Plain_Result {
    bool found;
    QByteArray value;
    // Where the next lookup starts: the first byte of the value after a hit, the start of the
    // match when the field has no end, and 0 after a miss.
    uint64_t cursor;
};

Plain_Result plain_lookup(const QByteArray &text, const QByteArray &key, int index, uint64_t cursor)
{
    // The closing 0x02 belongs to the pattern, so key k with index 1 searches for k_1 and the
    // marker, and does not match k_11.
    QByteArray pattern = key;
    if (index != -1)
        pattern += "_" + QByteArray::number(index);
    pattern += '\x02';
    auto find = [&](uint64_t from) -> long long {
        // A cursor may lie beyond the text. Reporting no match sends the lookup on to the retry
        // from the start, and keeps the narrowing to int below within range.
        if (from > uint64_t(text.size()))
            return -1;
        return text.indexOf(pattern, int(from));
    };
    long long p = find(cursor);
    // Wraps round once. The retry searches the whole text again, so it also finds a match that
    // begins before the cursor and reaches past it.
    if (p < 0 && cursor != 0)
        p = find(0);
    if (p < 0)
        return {false, QByteArray(), 0};
    // For a key without a 0x02 this finds the marker that ends the pattern itself. The value then
    // runs to the first 0x03 after it, whatever other 0x02 bytes stand between.
    const int q = text.indexOf('\x02', int(p) + 1);
    const int r = q < 0 ? -1 : text.indexOf('\x03', q + 1);
    if (q < 0 || r < 0)
        return {false, QByteArray(), uint64_t(p)};
    return {true, text.mid(q + 1, r - q - 1), uint64_t(q + 1)};
}
} // namespace

namespace {
// Random records with keys that repeat, that end other keys and that
// stand inside values, some with their last field cut short, and lookups
// of them from random cursors checked against the plain rule.
struct Random_Lookups {
    // Members are set by position in the brace initialisers, so their order matters. One generator
    // serves both the records and the lookups, so an added or removed draw changes everything that
    // follows it for a given seed.
    QRandomGenerator rng;
    QList<QByteArray> keys;
    QList<int> indices{}; // when given, the indices drawn from (else -1 and 0..11)
    // Tallies for the callers, which use them to make sure that a run saw both hits and misses.
    int checked = 0, found = 0;

    QByteArray key() { return keys[rng.bounded(keys.size())]; }
    int index()
    {
        if (!indices.isEmpty())
            return indices[rng.bounded(indices.size())];
        return rng.bounded(4) == 0 ? -1 : rng.bounded(12);
    }
    QByteArray record(int min_fields, int max_fields, int max_value)
    {
        QByteArray text;
        const int fields = rng.bounded(min_fields, max_fields);
        for (int f = 0; f < fields; ++f) {
            QByteArray k = key();
            // With the prefix, a key also occurs as the end of a longer one, which the unanchored
            // search must accept.
            if (rng.bounded(5) == 0)
                k.prepend("pre_");
            QByteArray value(rng.bounded(0, max_value), 'v');
            // Plants a complete pattern for index 3 inside the value, where a lookup of that key
            // and index can hit it.
            if (rng.bounded(6) == 0)
                value.insert(rng.bounded(value.size() + 1), key() + "_3\x02");
            if (rng.bounded(8) == 0)
                value.insert(rng.bounded(value.size() + 1), '\x02');
            text += make_field(k, value, index());
        }
        // Removes one to five bytes, and so at least the closing 0x03 of the last field, which
        // leaves it unterminated.
        if (rng.bounded(4) == 0)
            text.chop(rng.bounded(1, 6)); // cut the last field short
        return text;
    }
    void probe(const QByteArray &text, int count)
    {
        for (int i = 0; i < count; ++i) {
            const QByteArray k = key();
            const int ix = index();
            // One lookup in four starts at a random place, up to 79 bytes past the end of the
            // text. The others go on from where the previous lookup left the cursor, as a record's
            // own reads do.
            const uint64_t cursor = rng.bounded(4) == 0 ? uint64_t(rng.bounded(text.size() + 80)) : g_record_read_cursor;
            // The reference takes the cursor as an argument and leaves the global alone, so the
            // expectation is fixed before read_field moves it.
            const Plain_Result want = plain_lookup(text, k, ix, cursor);
            g_record_read_cursor = cursor;
            const QByteArray got = read_field(text, k, "<absent>", ix);
            QCOMPARE(got, want.found ? want.value : QByteArray("<absent>"));
            QCOMPARE(g_record_read_cursor, want.cursor);
            ++checked;
            found += want.found;
        }
    }
};
} // namespace

void TstCodec::lookups_match_plain_search()
{
    // Long random records (beyond the widths the search handles at once)
    // read from random cursors: every result and cursor equals the plain rule.
    Random_Lookups t{QRandomGenerator(20261215), {"m_x", "m_list_addr.addr.m_use_it", "m_str_name", "name", "m_data", "k"}};
    for (int round = 0; round < 400; ++round) {
        // A failing QCOMPARE returns only from probe, so the loop has to ask whether the test has
        // failed before it goes on.
        t.probe(t.record(1, 60, 70), 60);
        if (QTest::currentTestFailed())
            return;
    }
    // Guards against an empty success: more than a quarter of the lookups must hit and at least
    // one must miss.
    QVERIFY(t.found > t.checked / 4);
    QVERIFY(t.found < t.checked);
}

namespace {
// One step of a lookup script. The steps of a row build on each other through the cursor, so
// reordering them changes the expected answers.
struct Lookup {
    QByteArray key;
    int index;
    qint64 cursor; // -1: the cursor the previous lookup left
};

// Filler fields that make a text long enough for the parse's index.
QByteArray filler(int count)
{
    // Field i holds its own index as value, under key m_fill.m_number with suffix i. With a count
    // of 80 that makes 1660 bytes and indices 0 to 79.
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += make_field("m_fill.m_number", i, i);
    return out;
}
} // namespace

// The metatype is needed to keep the list in a test table. The macro specialises a Qt template, so
// it must stand outside the unnamed namespaces and before the first use of the type as a column.
Q_DECLARE_METATYPE(QList<Lookup>)

void TstCodec::parse_lookups_match_plain_search_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<Lookup>>("lookups");
    const QByteArray fill = filler(80);
    // Which duplicate answers depends on the cursor. The m_str_name steps give first, then third
    // after the jump to m_list.m_value, first again by wrapping, second after the filler field,
    // first from cursor 0, and second from cursor 1, which is already past the start of the first
    // match.
    QTest::newRow("duplicate keys") << (make_field("m_str_name", "first") + fill + make_field("m_str_name", "second") +
                                        make_field("m_list.m_value", 1, 4) + make_field("m_str_name", "third"))
                                    << QList<Lookup>{{"m_str_name", -1, -1},     {"m_list.m_value", 4, -1},
                                                     {"m_str_name", -1, -1},     {"m_str_name", -1, -1},
                                                     {"m_fill.m_number", 3, -1}, {"m_str_name", -1, -1},
                                                     {"m_str_name", -1, 0},      {"m_str_name", -1, 1}};
    // Suffixes that begin alike must not be mixed up. Key m_value with index 11 first hits the end
    // of m_list.m_value_11 and gives 11, then the field of its own name and gives 7. Key m_value_1
    // with index 1 looks for m_value_1_1 and misses.
    QTest::newRow("index suffixes") << (fill + make_field("m_list.m_value", 1, 1) + make_field("m_list.m_value", 11, 11) +
                                        make_field("m_list.m_value", 111, 111) + make_field("m_value", 7, 11))
                                    << QList<Lookup>{{"m_list.m_value", 111, -1}, {"m_list.m_value", 11, -1},
                                                     {"m_list.m_value", 1, -1},   {"m_value", 11, -1},
                                                     {"m_value", 11, -1},         {"m_list.m_value", 11, 0},
                                                     {"m_value_1", 1, -1},        {"m_fill.m_number", 79, -1}};
    // the search is not anchored: a key ends a longer one
    QTest::newRow("key ending a longer key")
        << (make_field("pre_m_str_name", "long") + fill + make_field("m_str_name", "short"))
        << QList<Lookup>{{"m_str_name", -1, -1}, {"m_str_name", -1, -1}, {"e_m_str_name", -1, -1},
                         {"m_str_name", -1, 0},  {"pre_m_str_name", -1, -1}, {"m_str_name", -1, -1}};
    // The filler stops at index 79, so 80 is absent, as are the key with its last letter missing
    // and the key without a suffix. Each miss rewinds the cursor, so the lookup after it starts
    // from the top.
    QTest::newRow("missing keys") << fill
                                  << QList<Lookup>{{"m_fill.m_number", 40, -1}, {"m_absent_key", -1, -1},
                                                   {"m_fill.m_number", 80, -1}, {"m_fill.m_number", 2, -1},
                                                   {"m_fill.m_numbe", 2, -1},   {"m_fill.m_number", -1, -1}};
    // Cursor 100000 lies far past the end and 30 inside the filler, so the head field is found
    // only by wrapping and the tail field by going forward.
    QTest::newRow("wrap-around") << (make_field("m_head_field", 5) + fill + make_field("m_tail_field", 6))
                                 << QList<Lookup>{{"m_tail_field", -1, -1}, {"m_head_field", -1, -1},
                                                  {"m_tail_field", -1, -1}, {"m_head_field", -1, 100000},
                                                  {"m_tail_field", -1, 30}, {"m_fill.m_number", 0, -1}};
    // The first m_inner_key is found inside the value of m_text and reads x; the next one moves on
    // to real. Key m_text with index 2 forms the same pattern as the key m_text_2 and reads the
    // same field.
    QTest::newRow("patterns inside values")
        << (make_field("m_text", QByteArray("m_inner_key\x02" "x")) + fill + make_field("m_inner_key", "real") +
            make_field("m_text_2", QByteArray("a\x02" "b")))
        << QList<Lookup>{{"m_inner_key", -1, -1}, {"m_inner_key", -1, -1}, {"m_text_2", -1, -1},
                         {"m_inner_key", -1, -1}, {"m_text", 2, -1},       {"m_inner_key", -1, 0}};
    // keys holding a 0x03 (in their first and in their last eight bytes)
    QTest::newRow("keys holding markers")
        << (make_field("m_text", "abc") + fill + make_field("m_list.m_value", 7, 3) + make_field("m_str_name", "n") +
            make_field("m_str_name", "abcdefgh", 2) + make_field("k", "last"))
        << QList<Lookup>{{"m_fill.m_number", 9, -1},     {QByteArray("abc\x03" "m_fill.m_number"), 0, -1},
                         {QByteArray("7\x03" "m_str_name"), -1, -1}, {QByteArray("m_fill.\x03" "m_number"), 4, -1},
                         {QByteArray("abcdefgh\x03" "k"), -1, -1},     {"m_list.m_value", 3, -1},
                         {QByteArray("abcdefgh\x03" "k"), -1, 0},      {QByteArray("7\x03" "m_str_name"), -1, -1}};
    // The cut field gives the default and leaves the cursor at its own start, so m_last_field,
    // which stands before it, is then reached by wrapping.
    QTest::newRow("unterminated last field")
        << (fill + make_field("m_last_field", "1") + QByteArray("m_cut_field\x02" "2"))
        << QList<Lookup>{{"m_cut_field", -1, -1},  {"m_last_field", -1, -1}, {"m_fill.m_number", 9, -1},
                         {"m_cut_field", -1, -1},  {"m_last_field", -1, -1}, {"m_cut_field", -1, 0}};
}

void TstCodec::parse_lookups_match_plain_search()
{
    // Read inside a parse (out of order, with the index) and outside one
    // (scanned), every answer and cursor equals the plain rule.
    QFETCH(QByteArray, text);
    QFETCH(QList<Lookup>, lookups);
    // A row must be long enough for the parse to use its index, or both runs would take the same
    // path. Keep the filler in new rows.
    QVERIFY(text.size() >= 1024);
    auto run = [&](const QByteArray &t) {
        QList<Plain_Result> got;
        for (const Lookup &l : lookups) {
            if (l.cursor >= 0)
                g_record_read_cursor = uint64_t(l.cursor);
            const QByteArray v = read_field(t, l.key, "<absent>", l.index);
            // A hit is recognised by the result not being the default, so no row may hold the
            // value <absent>.
            got.append({v != "<absent>", v, g_record_read_cursor});
        }
        return got;
    };
    // The scanned run needs its cursor set by hand; the indexed run starts from 0 because set_text
    // rewinds it.
    g_record_read_cursor = 0;
    const QList<Plain_Result> scanned = run(text);
    QList<Plain_Result> indexed;
    Reader r;
    r.reads = [&](const QByteArray &t) { indexed = run(t); };
    r.set_text(text);
    // Also shows that the parse really ran the lookups; without it the loop below could index an
    // empty list.
    QCOMPARE(indexed.size(), lookups.size());
    // The expected cursor is carried from one reference result to the next and not taken from the
    // global, so a wrong cursor cannot bend the expectations after it.
    uint64_t from = 0;
    for (int i = 0; i < lookups.size(); ++i) {
        const Lookup &l = lookups[i];
        if (l.cursor >= 0)
            from = uint64_t(l.cursor);
        const Plain_Result want = plain_lookup(text, l.key, l.index, from);
        QCOMPARE(scanned[i].found, want.found);
        QCOMPARE(indexed[i].found, want.found);
        // On a miss the runs hold the default while the reference holds an empty value, so the
        // values are comparable only for hits.
        if (want.found) {
            QCOMPARE(scanned[i].value, want.value);
            QCOMPARE(indexed[i].value, want.value);
        }
        QCOMPARE(scanned[i].cursor, want.cursor);
        QCOMPARE(indexed[i].cursor, want.cursor);
        from = want.cursor;
    }
}

namespace {
// Lookups inside the parses of 60 random records long enough for the
// parse's index, checked against the plain rule.
void probe_inside_parses(Random_Lookups &t)
{
    for (int round = 0; round < 60; ++round) {
        Reader r;
        // The record text reaches probe through parse, so all 80 lookups happen while set_text is
        // still running.
        r.reads = [&](const QByteArray &text) { t.probe(text, 80); };
        r.set_text(t.record(40, 200, 30));
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(t.found > t.checked / 4);
    QVERIFY(t.found < t.checked);
}
} // namespace

void TstCodec::random_parse_lookups_match_plain_search()
{
    // The same inside a parse, on records long enough for its index.
    Random_Lookups t{QRandomGenerator(20261216),
                     {"m_x", "m_list_addr.addr.m_use_it", "m_str_name", "name", "m_data", "r.m_data", "m_list.m_value"}};
    probe_inside_parses(t);
}

void TstCodec::random_parse_lookups_wide_suffixes_match_plain_search()
{
    // Inside a parse, with short and long keys and suffixes of every width
    // around eight bytes ("_1234567", "_-123456" and one byte more), so that
    // a head's last eight bytes come from the key, the suffix or both; keys
    // holding a 0x03 early and in their last eight bytes.
    Random_Lookups t{QRandomGenerator(20261217),
                     {"k", "ab", "m_x", "m_data", "r.m_data", "m_list.m_value", "alue_123",
                      QByteArray("m_\x03" "list.m_value"), QByteArray("m_list.m_\x03" "va")},
                     {-1, 0, 7, 123, 4567, 65432, 123456, 1234567, 7654321, 12345678, 2147483647, -1234, -12345,
                      -123456, -1234567, -2147483647 - 1}};
    probe_inside_parses(t);
}

void TstCodec::out_of_order_parse_is_linear()
{
    // Each pair of fields read the other way round, against the same record
    // read in its written order (one forward pass) in turn with it: a scan
    // per lookup made the reversed reads 40 times as costly at 2,000 fields,
    // and the factor grows with the record.
    QByteArray text;
    Reader r;
    long long sum = 0;
    const int fields = 2000;
    bool reversed = true;
    r.reads = [&](const QByteArray &) {
        // The timing helper may run this parse many times, so the sum starts afresh each time and
        // ends up holding that of the last parse.
        sum = 0;
        for (int i = 0; i + 1 < fields; i += 2) {
            if (reversed)
                sum += r.get_int("m_list.m_value", -1, i + 1) + r.get_int("m_list.m_value", -1, i);
            else
                sum += r.get_int("m_list.m_value", -1, i) + r.get_int("m_list.m_value", -1, i + 1);
        }
    };
    for (int i = 0; i < fields; ++i)
        text += make_field("m_list.m_value", i, i);
    // The bound is on a ratio of two runs over the same record and not on a time, so it does not
    // depend on the speed of the machine.
    const double ratio = tt::cost_ratio(
        [&]() {
            reversed = true;
            r.set_text(text);
        },
        [&]() {
            reversed = false;
            r.set_text(text);
        },
        k_out_of_order_cost, 5);
    qInfo("reversed reads: %.2f times the ordered ones", ratio);
    QVERIFY2(ratio <= k_out_of_order_cost, qPrintable(QString::number(ratio)));
    reversed = true;
    r.set_text(text);
    // Each field holds its own index, so the sum is 0 + 1 + ... + 1999 = 1999000. A field that was
    // not found would add the default -1 and spoil it.
    QCOMPARE(sum, (long long)(fields - 1) * fields / 2);
}

void TstCodec::number_getters_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("as_int");
    QTest::addColumn<uint>("as_uint");
    QTest::addColumn<double>("as_double");
    QTest::newRow("decimal") << QByteArray("42") << 42 << 42u << 42.0;
    // The getters differ on prefixes: get_int reads base ten only, while get_uint follows the C
    // prefixes, so 010 is 10 for one and 8 for the other. For 0x1F, get_int stops at the x and
    // gives 0.
    QTest::newRow("octal") << QByteArray("010") << 10 << 8u << 10.0;
    QTest::newRow("hex") << QByteArray("0x1F") << 0 << 31u << 31.0;
    QTest::newRow("hex upper") << QByteArray("0X1f") << 0 << 31u << 31.0;
    QTest::newRow("0x without digit") << QByteArray("0xg") << 0 << 0u << 0.0;
    QTest::newRow("leading blanks") << QByteArray("  12abc") << 12 << 12u << 12.0;
    // A small negative number wraps in the unsigned getter, so -1 becomes 4294967295. Values
    // outside the range saturate instead, as the rows below show.
    QTest::newRow("negative") << QByteArray("-1") << -1 << 4294967295u << -1.0;
    QTest::newRow("max 32 bit") << QByteArray("4294967295") << 2147483647 << 4294967295u << 4294967295.0;
    QTest::newRow("saturates at 32 bit") << QByteArray("4294967296") << 2147483647 << 4294967295u << 4294967296.0;
    QTest::newRow("negative beyond") << QByteArray("-99999999999") << int(-2147483647 - 1) << 4294967295u << -99999999999.0;
    QTest::newRow("no digits") << QByteArray("abc") << 0 << 0u << 0.0;
    QTest::newRow("fraction") << QByteArray("2.500000") << 2 << 2u << 2.5;
    QTest::newRow("exponent") << QByteArray("1.5e3") << 1 << 1u << 1500.0;
    QTest::newRow("plus") << QByteArray("+7") << 7 << 7u << 7.0;
}

void TstCodec::number_getters()
{
    QFETCH(QByteArray, value);
    QFETCH(int, as_int);
    QFETCH(uint, as_uint);
    QFETCH(double, as_double);
    Probe r(make_field("n", value));
    // The defaults 5 and -5 occur in no row as an expected result, so a getter that wrongly falls
    // back to its default is caught.
    QCOMPARE(r.get_int("n", -5), as_int);
    QCOMPARE(r.get_uint("n", 5u), as_uint);
    QCOMPARE(r.get_ulong("n", 5u), zt_ulong(as_uint));
    QCOMPARE(r.get_double("n", -5.0), as_double);
}

void TstCodec::base_operations()
{
    g_record_read_cursor = 77;
    Probe r;
    // Constructing a record rewinds the shared cursor, which also affects whatever other record
    // was being read at the time.
    QCOMPARE(g_record_read_cursor, uint64_t(0));
    QCOMPARE(r.parsed, 0);
    g_record_read_cursor = 5;
    r.set_text(fx("a^1|"));
    QCOMPARE(r.parsed, 1);
    QCOMPARE(g_record_read_cursor, uint64_t(0)); // parse starts from the top
    QCOMPARE(r.text(), fx("a^1|"));
    g_record_read_cursor = 3;
    // reset empties the text and parses once more, so a record's fields fall back to their
    // defaults through the same parse.
    r.reset();
    QCOMPARE(r.parsed, 2);
    QVERIFY(r.text().isEmpty());
    QCOMPARE(g_record_read_cursor, uint64_t(0));
}

void TstCodec::split_string_cases_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<QByteArray>>("fields");
    using L = QList<QByteArray>;
    // The rows follow one rule: a single leading separator is dropped, then each separator ends a
    // field, and a rest without a separator is kept if it is not empty. So ;;a gives an empty
    // field and a, and a;; gives a and an empty field.
    QTest::newRow("a;b") << QByteArray("a;b") << L{"a", "b"};
    QTest::newRow("a;;b") << QByteArray("a;;b") << L{"a", "", "b"};
    QTest::newRow(";a") << QByteArray(";a") << L{"a"};
    QTest::newRow(";;a") << QByteArray(";;a") << L{"", "a"};
    QTest::newRow("a;") << QByteArray("a;") << L{"a"};
    QTest::newRow("a;;") << QByteArray("a;;") << L{"a", ""};
    QTest::newRow("empty") << QByteArray("") << L{};
}

void TstCodec::split_string_cases()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<QByteArray>, fields);
    QCOMPARE(split_string(text, ";"), fields);
    QCOMPARE(split_string(text, ";xyz"), fields); // only the first byte counts
    // Without a separator the result is an empty list, not the whole text as one field.
    QVERIFY(split_string("a;b", "").isEmpty());
    QVERIFY(split_string(QByteArray(), ";").isEmpty());
}

void TstCodec::replace_all_cases()
{
    QCOMPARE(replace_all("a.b.c", ".", "::"), QByteArray("a::b::c"));
    // The replacement holding the pattern is never searched again.
    QCOMPARE(replace_all("aXa", "a", "aa"), QByteArray("aaXaa"));
    // An empty pattern leaves the text as it is; it would otherwise match at every position.
    QCOMPARE(replace_all("abc", "", "z"), QByteArray("abc"));
    // Matches are taken from the left and do not overlap, so four letters hold two pairs.
    QCOMPARE(replace_all("aaaa", "aa", "b"), QByteArray("bb"));
    const QByteArray input("keep");
    replace_all(input, "e", "x");
    QCOMPARE(input, QByteArray("keep"));
}

void TstCodec::hex_conversions()
{
    const unsigned char bytes[] = {0x0A, 0xFF};
    // Digits come out in upper case, two per byte, while hex_to_bytes reads either case.
    QCOMPARE(bytes_to_hex(bytes, 2), QByteArray("0AFF"));
    QCOMPARE(bytes_to_hex(bytes, 0), QByteArray());

    // Each pair of digits gives one byte and a last single digit is dropped, so ABC gives only AB.
    // The capacity limits the bytes written, and the return value is their count.
    struct Case {
        const char *text;
        int capacity;
        QByteArray expected;
    } cases[] = {
        {"ABC", 8, QByteArray("\xAB", 1)},
        {"0aff10", 8, QByteArray("\x0A\xFF\x10", 3)},
        {"0aff10", 2, QByteArray("\x0A\xFF", 2)},
        {"G1", 8, QByteArray("\x00", 1)},  // non-digit first: 0
        {"1G", 8, QByteArray("\x01", 1)},  // non-digit second: the first alone
        {"-1", 8, QByteArray("\xFF", 1)},  // low 8 bits of -1
        {"A", 8, QByteArray()},
        {"", 8, QByteArray()},
    };
    for (const Case &c : cases) {
        unsigned char out[8];
        // The fill value marks untouched bytes. The results here are at most three bytes long, so
        // out[n] stays inside the buffer, and finding the fill there shows that nothing was
        // written past the reported count.
        std::memset(out, 0xEE, sizeof out);
        const int n = hex_to_bytes(out, c.capacity, c.text);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(out), n), c.expected);
        QCOMPARE(out[n], (unsigned char)0xEE); // nothing beyond
    }
}

void TstCodec::trimming()
{
    QCOMPARE(trim_left("  a b "), QByteArray("a b "));
    QCOMPARE(trim_right("  a b  "), QByteArray("  a b"));
    // Only the space counts as blank here, so a tab stays.
    QCOMPARE(trim_left("\ta"), QByteArray("\ta"));
    // A text of nothing but spaces comes back unchanged instead of becoming empty, on both sides.
    // Callers that test for an empty result must allow for it.
    QCOMPARE(trim_left("   "), QByteArray("   "));
    QCOMPARE(trim_right("   "), QByteArray("   "));
    QCOMPARE(trim_right(""), QByteArray(""));
}

void TstCodec::xml_escapes()
{
    // The apostrophe stays as it is, which is enough because xml_attr puts its values in double
    // quotes.
    QCOMPARE(xml_escape("a&b<c>d\"e'f"), QByteArray("a&amp;b&lt;c&gt;d&quot;e'f"));
    QByteArray out;
    {
        // The stream buffers its output and flushes it when destroyed, so the inner block must
        // close before out is compared.
        QTextStream s(&out);
        xml_init_stream(s);
        xml_attr(s, "name", QByteArray("K\xC3\xBC" "che & <Bad>"));
        xml_attr(s, "idx", 12);
        // The lone byte 0xFC is not valid UTF-8, and comes out as the three bytes EF BF BD of the
        // replacement character. Each attribute ends with a space, the last one too.
        xml_attr(s, "old", QByteArray("K\xFC" "che"));
    }
    // Bytes are written as the record holds them, as far as XML carries them:
    // a byte that is no UTF-8 becomes U+FFFD.
    QCOMPARE(out, QByteArray("name=\"K\xC3\xBC" "che &amp; &lt;Bad&gt;\" idx=\"12\" old=\"K\xEF\xBF\xBD" "che\" "));
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated meta-object code has to be
// included after the definition, or the test will not link.
TARNO_TEST_APPLESS_MAIN(TstCodec)
#include "tst_codec.moc"
