/*
 * Checks the layer that keeps records as flat text, in which a field is a key, the byte \x02, a
 * value and the byte \x03, and that also renders records as XML. Fixtures write ^ and | for the
 * two bytes, and fx turns them into the real ones. A reader carries a cursor that lookups move, so
 * the order of calls within a test matters. Plain_Lookup models the same cursor rules slowly and
 * simply, and the large-text tests run it in step with the real reader. Field tables then drive
 * whole members and lists in both directions.
 */
#include <QtTest>

#include "settings_records/zt_settings_base.h"
#include "support/test_registry.h"
#include "support/test_util.h"

#include <cstdio>
#include <functional>

using tt::fx;
using tt::visible;

namespace {

// Runs the callback on a stream prepared by xml_init_stream and returns the raw bytes, so the XML
// tests compare exactly what would be written, tabs and line ends included.
QByteArray xml_line(const std::function<void(QTextStream &)> &write)
{
    QByteArray buf;
    {
        // The buffer and the stream live in an inner scope: both are closed and destroyed before
        // buf is returned, and the stream goes first because it was declared last.
        QBuffer dev(&buf);
        dev.open(QIODevice::WriteOnly);
        QTextStream s(&dev);
        xml_init_stream(s);
        write(s);
        s.flush();
    }
    return buf;
}

// One member per kind of field the tables know. The numbers start at 0 while k_item names other
// defaults such as 7 and 1.5, so a test can tell a default that came from the table from a member
// that was left untouched.
struct Item {
    int m_use = 0;
    int m_nr = 0;
    int m_copy = 0;
    zt_ulong m_serial = 0;
    zt_ulong m_colour = 0;
    double m_factor = 0;
    QByteArray m_name;
    ZT_Addr m_addr;
    ZT_Unknown_Fields m_unknown;
};

// The order here is the order in which the fields are written. The first entry decides whether a
// member exists at all. m_nr falls back to the member's index, and m_copy falls back to m_nr as it
// was read, so a stored m_nr of 9 without m_copy gives 9 for both.
const ZT_Field<Item> k_item[] = {
    zf_end_int<Item>("m_use", &Item::m_use),
    zf_int_index<Item>("m_nr", &Item::m_nr),
    zf_int_from<Item>("m_copy", &Item::m_copy, &Item::m_nr),
    zf_udec<Item>("m_serial", &Item::m_serial, 7),
    zf_uint<Item>("m_colour", &Item::m_colour, 0xFFFFFF),
    zf_double<Item>("m_factor", &Item::m_factor, 1.5),
    zf_text<Item>("m_name", &Item::m_name, "none"),
    zf_addr<Item>("m_addr", &Item::m_addr, "1/2/3"),
};

// A table whose end mark is a text: a member with an empty name ends the list when it is read.
const ZT_Field<Item> k_by_name[] = {
    zf_end_text<Item>("m_name", &Item::m_name),
};

// The same with an address as end mark: a value that does not parse as an address ends the list.
const ZT_Field<Item> k_by_addr[] = {
    zf_end_addr<Item>("m_addr", &Item::m_addr),
};

// The lookup rules written plainly: whole keys, forward from the cursor,
// wrap once, a hit moves the cursor to the value, a miss to the start.
struct Plain_Lookup {
    // Held by reference, so the text must outlive the lookup and stay unchanged while the cursor
    // is in use.
    const QByteArray &text;
    int cursor = 0;
    // Returns the offset of the key, or -1. The pattern must carry its closing \x02, otherwise
    // m_a_1 would also match the start of m_a_10.
    int find(const QByteArray &pattern)
    {
        // A key starts only at offset 0 or right behind a \x03. This keeps m_use_it from being
        // found as the tail of dmx_0_m_use_it.
        auto at = [&](int p) {
            return (p == 0 || text.at(p - 1) == '\x03') && text.mid(p, pattern.size()) == pattern;
        };
        // First pass, from the cursor to the last offset where the pattern still fits.
        for (int p = cursor; p + pattern.size() <= text.size(); ++p)
            if (at(p)) {
                // In a^1|b^2| the key b stands at 4, its pattern is two bytes long, and the cursor
                // ends at 6, on the value 2.
                cursor = p + pattern.size();
                return p;
            }
        // Second pass, over the offsets in front of the old cursor only, so no offset is tried
        // twice in one call.
        for (int p = 0; p < cursor && p + pattern.size() <= text.size(); ++p)
            if (at(p)) {
                cursor = p + pattern.size();
                return p;
            }
        cursor = 0;
        return -1;
    }
};

} // namespace

class TstSettingsBase : public QObject {
    Q_OBJECT
private slots:
    void key_shapes_data();
    void key_shapes();
    void whole_key_only();
    void reads_from_start_whatever_was_read_before();
    void getters_data();
    void getters();
    void udec_keeps_32_bits();
    void span_limits_lookups();
    void large_texts_read_as_the_plain_rules();
    void list_ends_read_as_the_plain_rules_data();
    void list_ends_read_as_the_plain_rules();
    void writer_formats();
    void writer_cuts_field_bytes();
    void field_table_defaults();
    void field_table_round_trip();
    void list_stops_at_gap_and_cap();
    void list_terminators_text_and_addr();
    void xml_lines();
    void xml_double_is_printf_g_data();
    void xml_double_is_printf_g();
    void int_list_data();
    void int_list();
    void family_table();
};

void TstSettingsBase::key_shapes_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QByteArray>("key");
    // An index of -1 leaves the suffix out, whereas -7 is written like any other number and gives
    // k_-7.
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("bare") << QByteArray() << QByteArray("m_use_it") << -1 << QByteArray("m_use_it");
    QTest::newRow("flat") << QByteArray() << QByteArray("m_port") << 0 << QByteArray("m_port_0");
    QTest::newRow("dot in key") << QByteArray() << QByteArray("m_modules.m_typ") << 12
                                << QByteArray("m_modules.m_typ_12");
    QTest::newRow("prefixed") << zs_list_prefix("", "dmx", 0) << QByteArray("m_use_it") << -1
                              << QByteArray("dmx_0_m_use_it");
    QTest::newRow("nested prefix") << zs_list_prefix(zs_list_prefix("", "dmx", 0), "item", 3)
                                   << QByteArray("m_channel") << -1 << QByteArray("dmx_0_item_3_m_channel");
    // The joining underscore is added even when the word brings its own: clock_ with 0 becomes
    // clock__0_, and _tm_ with 1 adds _tm__1_. Stored texts use these doubled forms, so they must
    // not be tidied up.
    QTest::newRow("word ending in underscore")
        << zs_list_prefix(zs_list_prefix("", "clock_", 0), "_tm_", 1) << QByteArray("m_typ") << -1
        << QByteArray("clock__0__tm__1_m_typ");
    // With false the prefix ends at the number and the member name follows directly, as in
    // io__0m_typ.
    QTest::newRow("no closing underscore") << zs_list_prefix("", "io_", 0, false) << QByteArray("m_typ") << -1
                                           << QByteArray("io__0m_typ");
    QTest::newRow("two suffixes") << zs_list_prefix("", "node_", 2, false) << QByteArray("m_register_activ") << 5
                                  << QByteArray("node__2m_register_activ_5");
    QTest::newRow("negative index") << QByteArray() << QByteArray("k") << -7 << QByteArray("k_-7");
    // 200 + 300 + 3 bytes make a key of 503 bytes, which must come out whole.
    const QByteArray longkey(300, 'k');
    QTest::newRow("long key") << QByteArray(200, 'p') << longkey << 99
                              << QByteArray(200, 'p') + longkey + "_99";
}

void TstSettingsBase::key_shapes()
{
    QFETCH(QByteArray, prefix);
    QFETCH(QByteArray, key);
    QFETCH(int, index);
    QFETCH(QByteArray, expected);
    const ZT_SKey k(prefix, key.constData(), index);
    QCOMPARE(k.name(), expected);
    // The pattern is the name plus the separator byte, and its length comes from pattern_size.
    QCOMPARE(QByteArray(k.pattern(), k.pattern_size()), expected + '\x02');
}

void TstSettingsBase::whole_key_only()
{
    // The list key ends with the record-level key and stands first.
    const QByteArray text = fx("dmx_0_m_use_it^1|m_use_it^0|xm_port^9|");
    ZT_Settings_Reader r(text);
    // The default -5 differs from both stored values, so a miss cannot pass for a hit on the wrong
    // key.
    QCOMPARE(r.get_int("m_use_it", -5), 0);
    QCOMPARE(r.get_int("m_port", -5), -5);
    QCOMPARE(r.get_int(ZT_SKey("dmx_0_", "m_use_it"), -5), 1);
    // Absent record-level key: the longer key does not stand in for it.
    const QByteArray only_list = fx("dmx_0_m_use_it^1|");
    ZT_Settings_Reader r2(only_list);
    // Here the default is 0 and the longer key holds 1, so a 0 proves that the default was used.
    QCOMPARE(r2.get_int("m_use_it", 0), 0);
}

void TstSettingsBase::reads_from_start_whatever_was_read_before()
{
    const QByteArray first = fx("a^1|b^2|c^3|d^4|e^5|f^6|");
    const QByteArray second = fx("m_use_it^0|dmx_0_m_use_it^1|dmx_1_m_use_it^1|");
    ZT_Settings_Reader r1(first);
    // Reading the last key leaves this reader's cursor far from the start, which must not matter
    // to the next reader.
    QCOMPARE(r1.get_int("f", 0), 6);
    // Offset 20 lies inside dmx_0_m_use_it, which begins at 11 in the second text, and so behind
    // the record-level key.
    g_record_read_cursor = 20; // anything left behind by the codec
    ZT_Settings_Reader r2(second);
    QCOMPARE(r2.get_int("m_use_it", -1), 0);
    // The shared cursor is back at 0 after the read, so nothing is handed on to whoever uses it
    // next.
    QCOMPARE(g_record_read_cursor, uint64_t(0));
}

void TstSettingsBase::getters_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("i");
    QTest::addColumn<double>("d");
    QTest::addColumn<QByteArray>("s");
    QTest::addColumn<uint>("u");
    QTest::newRow("absent") << fx("x^1|") << 11 << 2.5 << QByteArray("def") << 33u;
    // An empty number counts as absent and gives the default, but an empty text is a value of its
    // own and stays empty.
    QTest::newRow("empty values") << fx("i^|d^|s^|u^|") << 11 << 2.5 << QByteArray() << 33u;
    QTest::newRow("numbers") << fx("i^-42|d^3.250000|s^txt|u^0x10|") << -42 << 3.25 << QByteArray("txt") << 16u;
    // A value that is present but holds no number reads as 0, not as the default.
    QTest::newRow("not numbers") << fx("i^abc|d^x|s^|u^zz|") << 0 << 0.0 << QByteArray() << 0u;
    // Leading blanks are skipped and reading stops at the first byte that does not fit. get_uint
    // takes the base from the digits: 010 is octal and gives 8, just as 0x10 gives 16 above.
    QTest::newRow("leading part") << fx("i^ 12ab|d^1.5e1x|s^a b|u^010|") << 12 << 15.0 << QByteArray("a b") << 8u;
    // Without the closing \x03 the field does not count, so i falls back to 11. The literal is
    // split because the hex escape would otherwise swallow the 5.
    QTest::newRow("unterminated") << QByteArray("i\x02" "5") << 11 << 2.5 << QByteArray("def") << 33u;
}

void TstSettingsBase::getters()
{
    QFETCH(QByteArray, text);
    QFETCH(int, i);
    QFETCH(double, d);
    QFETCH(QByteArray, s);
    QFETCH(uint, u);
    ZT_Settings_Reader r(text);
    QCOMPARE(r.get_int("i", 11), i);
    QCOMPARE(r.get_double("d", 2.5), d);
    QCOMPARE(r.get_string("s", "def"), s);
    QCOMPARE(r.get_uint("u", 33u), u);
}

void TstSettingsBase::udec_keeps_32_bits()
{
    const QByteArray text = fx("a^3000000000|b^4294967295|c^0123|d^99999999999|e^-1|");
    ZT_Settings_Reader r(text);
    QCOMPARE(r.get_udec("a", 0), zt_ulong(3000000000u));
    QCOMPARE(r.get_udec("b", 0), zt_ulong(4294967295u));
    QCOMPARE(r.get_udec("c", 0), zt_ulong(123)); // decimal, not octal
    // Too large a number is held at the 32-bit maximum; cutting it to its low 32 bits would give
    // 1215752191 instead.
    QCOMPARE(r.get_udec("d", 0), zt_ulong(4294967295u));
    QCOMPARE(r.get_udec("e", 0), zt_ulong(4294967295u));
    QCOMPARE(r.get_udec("f", 5), zt_ulong(5));
}

void TstSettingsBase::span_limits_lookups()
{
    // The io keys carry no device number, so io__0m_typ stands twice. Only its place between
    // m_typ_0 and m_typ_1 tells which device it belongs to.
    const QByteArray text = fx("m_typ_0^1|io__0m_typ^5|m_typ_1^1|io__0m_typ^6|io__1m_typ^7|");
    ZT_Settings_Reader r(text);
    const int dev0 = r.field_start(ZT_SKey("m_typ", 0));
    const int dev1 = r.field_start(ZT_SKey("m_typ", 1));
    QCOMPARE(dev0, 0);
    QVERIFY(dev1 > 0);
    // The span runs from the key of device 0 at offset 0 up to the key of device 1 at offset 23,
    // so only the io entry with value 5 lies inside.
    r.set_span(dev0, dev1);
    QCOMPARE(r.get_int("io__0m_typ", -1), 5);
    QCOMPARE(r.get_int("io__1m_typ", -1), -1);
    // The wrap-around stays inside the span as well.
    QCOMPARE(r.get_int("io__0m_typ", -1), 5);
    r.set_span(dev1, text.size());
    QCOMPARE(r.get_int("io__0m_typ", -1), 6);
    QCOMPARE(r.get_int("io__1m_typ", -1), 7);
    // m_typ_0 exists in the text but in front of the span, so it reads as absent.
    QCOMPARE(r.get_int(ZT_SKey("m_typ", 0), -1), -1);
    r.reset_span();
    QCOMPARE(r.get_int(ZT_SKey("m_typ", 0), -1), 1);
}

void TstSettingsBase::large_texts_read_as_the_plain_rules()
{
    // Over 64 KB, with repeated keys, keys that end other keys and lists
    // that stop below their caps, so that the key index is used.
    QByteArray text;
    ZT_Settings_Writer w(text);
    // The 1000 m_a keys stand three times each with different values, and m_b stands 3000 times,
    // so which copy is found depends on where the cursor was.
    for (int i = 0; i < 3000; ++i) {
        w.put_int(ZT_SKey("m_a", i % 1000), i);
        w.put_int(ZT_SKey("x_m_b", i % 7), i);
        w.put_int("m_b", -i);
    }
    QVERIFY(text.size() > (1 << 16));
    std::vector<QByteArray> keys;
    // Only m_a_0 to m_a_999 were written, so the 33 keys from m_a_1002 to m_a_1098 are misses that
    // send both cursors to the start.
    for (int i = 0; i < 1100; i += 3)
        keys.push_back(ZT_SKey("m_a", i).name());
    keys.push_back("m_b");
    keys.push_back("x_m_b_3");
    keys.push_back("m_b_3");
    keys.push_back("absent");
    ZT_Settings_Reader r(text);
    Plain_Lookup ref{text};
    // A fixed seed gives the same sequence of keys in every run, so a failure can be repeated. The
    // unsigned arithmetic below wraps by definition.
    uint32_t seed = 12345;
    for (int n = 0; n < 3000; ++n) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after few steps, so the lowest eight are dropped
        // before the key is chosen.
        const QByteArray &k = keys[(seed >> 8) % keys.size()];
        const int expected = ref.find(k + '\x02');
        const int got = r.field_start(ZT_SKey(k.constData()));
        QCOMPARE(got, expected);
        if (got >= 0) {
            // Move both cursors to the value, as a read does.
            int pos = 0, len = 0;
            const ZT_SKey again(k.constData());
            QVERIFY(r.find_value(again, &pos, &len));
            QCOMPARE(pos, got + again.pattern_size());
        }
    }
}

// Lists that end below their caps, read in writing order as records do:
// after each list's failed lookup the next member is found as the plain
// rules find it, also where a key stands twice or out of order.
void TstSettingsBase::list_ends_read_as_the_plain_rules_data()
{
    QTest::addColumn<int>("twist");
    QTest::newRow("writing order") << 0;
    QTest::newRow("next key also at the start") << 1;
    QTest::newRow("missed key at the end") << 2;
    QTest::newRow("missed key at the start") << 3;
}

void TstSettingsBase::list_ends_read_as_the_plain_rules()
{
    QFETCH(int, twist);
    const int nodes = 110, cap = 40;
    // Gives 5 to 34 entries, below the cap of 40, so a list ends by a failed lookup and not by the
    // cap. Node 23 gets 5 + 161 % 30 = 16.
    auto count_of = [](int node) { return 5 + (node * 7) % 30; };
    QByteArray text;
    ZT_Settings_Writer w(text);
    // Two fields first, so that the twisted field is not where a search from
    // the start looks first.
    w.put_int("m_pad", 0);
    w.put_int("m_pad2", 0);
    // The failed lookup that ends node 16's list sends the cursor to the start, so the search for
    // m_node_17 meets this early copy before the regular one.
    if (twist == 1)
        w.put_int(ZT_SKey("m_node", 17), 999);
    // Index 16 is the first one node 23 does not have. The lookup that would end its list wraps
    // round and finds this field instead.
    if (twist == 3)
        w.put_int(ZT_SKey(zs_list_prefix(QByteArray(), "node_", 23, false), "m_reg", count_of(23)), 777);
    w.put_int("m_use_it", 1);
    for (int i = 0; i < nodes; ++i) {
        w.put_int(ZT_SKey("m_node", i), i);
        w.put_text(ZT_SKey("m_name", i), "Knoten " + QByteArray::number(i));
        const QByteArray prefix = zs_list_prefix(QByteArray(), "node_", i, false);
        for (int j = 0; j < count_of(i); ++j) {
            w.put_int(ZT_SKey(prefix, "m_reg", j), j);
            w.put_double(ZT_SKey(prefix, "m_factor", j), 0.5 * j);
        }
    }
    // The same for node 91, whose entries are 0 to 11: entry 12 stands behind the last node and is
    // found by searching forward.
    if (twist == 2)
        w.put_int(ZT_SKey(zs_list_prefix(QByteArray(), "node_", 91, false), "m_reg", count_of(91)), 555);
    QVERIFY(text.size() > (1 << 16));

    ZT_Settings_Reader r(text);
    Plain_Lookup ref{text};
    int lookups = 0, misses = 0;
    // Looks one key up in the model and in the reader and fails on the first difference. After a
    // hit find_value moves the reader's cursor to the value, where the model's already is; without
    // that the two would drift apart.
    auto step = [&](const QByteArray &key) {
        ++lookups;
        const int expected = ref.find(key + '\x02');
        const ZT_SKey k(key.constData());
        const int got = r.field_start(k);
        if (got != expected)
            return false;
        if (got < 0) {
            ++misses;
            return true;
        }
        int pos = 0, len = 0;
        return r.find_value(k, &pos, &len) && pos == got + k.pattern_size();
    };
    QVERIFY(step("m_use_it"));
    // Goes one past the last node, so that the miss which ends the node list is compared too.
    for (int i = 0; i <= nodes; ++i) {
        QVERIFY2(step(ZT_SKey("m_node", i).name()), qPrintable(QStringLiteral("node %1").arg(i)));
        if (i == nodes)
            break;
        QVERIFY(step(ZT_SKey("m_name", i).name()));
        const QByteArray prefix = zs_list_prefix(QByteArray(), "node_", i, false);
        for (int j = 0; j < cap; ++j) {
            const QByteArray reg = ZT_SKey(prefix, "m_reg", j).name();
            const int before = ref.cursor;
            QVERIFY2(step(reg), reg.constData());
            // A hit leaves the cursor above 0, so 0 means a miss. If it was 0 before as well, as
            // after the extra entry of nodes 23 and 91, the loop runs on to the cap and compares
            // more misses.
            if (ref.cursor == 0 && before != 0)
                break; // the list ends here
            QVERIFY(step(ZT_SKey(prefix, "m_factor", j).name()));
        }
    }
    // These bounds make sure that the loops really ran through the nodes and did not pass after a
    // handful of lookups.
    QVERIFY(misses >= nodes - 2);
    QVERIFY(lookups > 2000);
}

void TstSettingsBase::writer_formats()
{
    // The earlier content must be gone from the result, so the writer starts with an empty text.
    QByteArray text = "old";
    ZT_Settings_Writer w(text);
    w.put_int("i", -7);
    w.put_uint(ZT_SKey("u", 1), 4294967295u);
    w.put_double("d", 0.5);
    w.put_double("n", -1234.5678901);
    w.put_text(ZT_SKey("p_", "s", 2), "Zürich");
    w.put_addr("a", ZT_Addr(1, 2, 300));
    QCOMPARE(visible(text),
             visible(fx("i^-7|u_1^4294967295|d^0.500000|n^-1234.567890|p_s_2^Zürich|a^1/2/300|")));
}

void TstSettingsBase::writer_cuts_field_bytes()
{
    QByteArray text;
    ZT_Settings_Writer w(text);
    // The value tries to bring a field of its own. It is cut at the first separator byte; if it
    // were not, the reader below would find m_use_it with 1 in front of the real field.
    w.put_text("a", QByteArray("x\x03" "m_use_it\x02" "1"));
    w.put_text("b", QByteArray("y\x02" "z"));
    // The length is given because a plain literal would end at its leading zero byte. A value that
    // begins with one is written as empty.
    w.put_text("c", QByteArray("\0q", 2));
    w.put_int("m_use_it", 0);
    QCOMPARE(visible(text), visible(fx("a^x|b^y|c^|m_use_it^0|")));
    ZT_Settings_Reader r(text);
    QCOMPARE(r.get_int("m_use_it", 5), 0);
}

void TstSettingsBase::field_table_defaults()
{
    // Member 2 with nothing but its terminator.
    const QByteArray text = fx("m_use_2^1|");
    ZT_Settings_Reader r(text);
    Item it;
    // Key suffix 2 and index 2. Only the end mark is stored, so m_nr takes the index and m_copy
    // takes it from m_nr.
    QVERIFY(zs_read_fields(r, it, k_item, QByteArray(), 2, 2));
    QCOMPARE(it.m_use, 1);
    QCOMPARE(it.m_nr, 2);
    QCOMPARE(it.m_copy, 2);
    QCOMPARE(it.m_serial, zt_ulong(7));
    QCOMPARE(it.m_colour, zt_ulong(0xFFFFFF));
    QCOMPARE(it.m_factor, 1.5);
    QCOMPARE(it.m_name, QByteArray("none"));
    QCOMPARE(it.m_addr, ZT_Addr(1, 2, 3));
    // An empty stored text stays empty; the copy default follows the read value.
    const QByteArray text2 = fx("m_use_0^1|m_nr_0^9|m_name_0^|");
    ZT_Settings_Reader r2(text2);
    Item it2;
    QVERIFY(zs_read_fields(r2, it2, k_item, QByteArray(), 0, 0));
    QCOMPARE(it2.m_copy, 9);
    QCOMPARE(it2.m_name, QByteArray());
}

void TstSettingsBase::field_table_round_trip()
{
    Item it;
    it.m_use = 1;
    it.m_nr = 4;
    it.m_copy = 5;
    it.m_serial = 3000000001u;
    it.m_colour = 0xFF00FF00u;
    it.m_factor = 0.1;
    it.m_name = "a&b";
    it.m_addr = ZT_Addr(31, 7, 255);
    QByteArray text;
    ZT_Settings_Writer w(text);
    zs_write_fields(w, it, k_item, "p_", 3);
    QCOMPARE(visible(text), visible(fx("p_m_use_3^1|p_m_nr_3^4|p_m_copy_3^5|p_m_serial_3^3000000001|"
                                      "p_m_colour_3^4278255360|p_m_factor_3^0.100000|p_m_name_3^a&b|"
                                      "p_m_addr_3^31/7/255|")));
    ZT_Settings_Reader r(text);
    Item back;
    QVERIFY(zs_read_fields(r, back, k_item, "p_", 3, 0));
    QCOMPARE(back.m_serial, it.m_serial);
    QCOMPARE(back.m_colour, it.m_colour);
    QCOMPARE(back.m_factor, 0.1);
    QCOMPARE(back.m_name, it.m_name);
    QCOMPARE(back.m_addr, it.m_addr);
}

void TstSettingsBase::list_stops_at_gap_and_cap()
{
    // Starts with one member, so a read that appended instead of replacing would give 3 below and
    // not 2.
    QVector<Item> list(1);
    {
        const QByteArray text = fx("m_use_0^1|m_use_1^1|m_use_3^1|");
        ZT_Settings_Reader r(text);
        zs_read_list(r, list, k_item, ZT_List_Keys::flat(), 10);
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[1].m_nr, 1);
    }
    {
        // A negative end mark closes the list just as a missing one does, and member 2 behind it
        // is not reached.
        const QByteArray text = fx("m_use_0^1|m_use_1^-1|m_use_2^1|");
        ZT_Settings_Reader r(text);
        zs_read_list(r, list, k_item, ZT_List_Keys::flat(), 10);
        QCOMPARE(list.size(), 1);
    }
    {
        const QByteArray text = fx("dmx_0_m_use^1|dmx_1_m_use^1|dmx_2_m_use^1|");
        ZT_Settings_Reader r(text);
        zs_read_list(r, list, k_item, ZT_List_Keys::prefixed("", "dmx"), 2);
        QCOMPARE(list.size(), 2);
        zs_read_list(r, list, k_item, ZT_List_Keys::prefixed("", "dmx"), 3);
        QCOMPARE(list.size(), 3);
    }
    // Writing uses the same keys.
    QByteArray out;
    ZT_Settings_Writer w(out);
    // m_use is set but is not part of k_by_name, so it does not appear in the output.
    QVector<Item> two(2);
    two[0].m_use = 1;
    two[1].m_use = 1;
    int seen = 0;
    // The callback runs once per member and gets the member's finished prefix, from which the keys
    // of a nested list can be built. A failed QCOMPARE leaves only the lambda, and seen then stays
    // below 2.
    zs_write_list(w, two, k_by_name, ZT_List_Keys::prefixed("x_", "item"),
                  [&seen](const Item &, int i, const QByteArray &prefix) {
                      QCOMPARE(prefix, QByteArray("x_item_") + QByteArray::number(i) + "_");
                      ++seen;
                  });
    QCOMPARE(seen, 2);
    QCOMPARE(visible(out), visible(fx("x_item_0_m_name^|x_item_1_m_name^|")));
}

void TstSettingsBase::list_terminators_text_and_addr()
{
    QVector<Item> list;
    // The empty name at index 1 hides c at index 2, so a member with an empty end mark also cuts
    // off those behind it.
    const QByteArray t1 = fx("m_name_0^a|m_name_1^|m_name_2^c|");
    ZT_Settings_Reader r1(t1);
    zs_read_list(r1, list, k_by_name, ZT_List_Keys::flat(), 10);
    QCOMPARE(list.size(), 1);
    const QByteArray t2 = fx("m_addr_0^1/2/3|m_addr_1^x|m_addr_2^1/1/1|");
    ZT_Settings_Reader r2(t2);
    zs_read_list(r2, list, k_by_addr, ZT_List_Keys::flat(), 10);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].m_addr, ZT_Addr(1, 2, 3));
}

void TstSettingsBase::xml_lines()
{
    const QByteArray xml = xml_line([](QTextStream &s) {
        ZT_Xml_Line(s, 1, "list").attr("use", 1).attr_text("t", "a&b<c>\"d'").open();
        ZT_Xml_Line(s, 2, "item")
            .attr("idx", 0)
            .attr_uint("u", 4294967295u)
            .attr_double("d", 0.5)
            .attr_addr("a", ZT_Addr(1, 2, 3))
            .attr_text_nonempty("n", QByteArray())
            .attr_if_not("c", 1, 1)
            .attr_if_not("c2", 2, 1)
            .attr_double_if_not("f", 1.0, 1.0)
            .empty();
        ZT_Xml_Line(s, 1, "bare").open_bare();
        zs_xml_close(s, 1, "bare");
        zs_xml_close(s, 1, "list");
    });
    // Attribute values get &, < and the double quote escaped, while > and the single quote stay.
    // Attributes n, c and f are missing because they are empty or equal to the value they are
    // compared with.
    QCOMPARE(xml, QByteArray("\t<list use=\"1\" t=\"a&amp;b&lt;c>&quot;d'\" >\n"
                             "\t\t<item idx=\"0\" u=\"4294967295\" d=\"0.5\" a=\"1/2/3\" c2=\"2\" />\n"
                             "\t<bare>\n"
                             "\t</bare>\n"
                             "\t</list>\n"));
    QString err;
    QVERIFY2(tt::xml_well_formed(xml, true, &err), qPrintable(err));
    // UTF-8 bytes go out unchanged.
    const QByteArray utf8 = xml_line([](QTextStream &s) { ZT_Xml_Line(s, 0, "x").attr_text("n", "Küche").empty(); });
    QCOMPARE(utf8, QByteArray("<x n=\"Küche\" />\n"));
}

void TstSettingsBase::xml_double_is_printf_g_data()
{
    QTest::addColumn<double>("v");
    // Covers both forms of %g with its six significant digits: 0.0001 stays plain, 0.00001234
    // becomes 1.234e-05 and 1234567 becomes 1.23457e+06.
    for (double v : {0.0, 0.5, 1.0, -2.25, 1234567.0, 0.0001, 0.00001234, 1e20, 100000.0, 123456.5, 3.14159265})
        QTest::newRow(qPrintable(QString::number(v, 'g', 17))) << v;
}

void TstSettingsBase::xml_double_is_printf_g()
{
    QFETCH(double, v);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v); // the process locale is C in this comparison's digits
    QByteArray expected(buf);
    // A locale with a decimal comma would change what snprintf prints, but the XML form always has
    // a point.
    expected.replace(',', '.');
    QCOMPARE(zs_xml_double(v), expected);
}

void TstSettingsBase::int_list_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("empty") << QByteArray() << QList<int>();
    QTest::newRow("plain") << QByteArray("1;2;30") << QList<int>{1, 2, 30};
    // Empty parts and negative numbers are dropped, but x is read as 0 and kept, which leaves 4,
    // 0, 7.
    QTest::newRow("gaps and negatives") << QByteArray(";4;;-3;x;7;") << QList<int>{4, 0, 7};
}

void TstSettingsBase::int_list()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, expected);
    QCOMPARE(parse_int_list(text), expected);
}

void TstSettingsBase::family_table()
{
    int n = 0;
    const ZT_Settings_Info *f = zt_settings_family(&n);
    QCOMPARE(n, 19);
    QSet<int> upload, store, xml;
    for (int i = 0; i < n; ++i) {
        // The array itself stands in upload order, counted from 1.
        QCOMPARE(f[i].upload_position, i + 1);
        // ZT_Settings_ has 12 characters, so ZT_Settings_KNX leaves KNX, and the table is
        // ZT_SETTINGS_KNX.
        QCOMPARE(QByteArray(f[i].table), "ZT_SETTINGS_" + QByteArray(f[i].record).mid(12).toUpper());
        store.insert(f[i].store_position);
        xml.insert(f[i].xml_position);
    }
    // 19 different values for 19 entries mean that no position is given out twice.
    QCOMPARE(store.size(), 19);
    QCOMPARE(xml.size(), 19);
    const ZT_Settings_Info *knx = zt_settings_info("ZT_Settings_KNX");
    QVERIFY(knx);
    QCOMPARE(knx->msg_id, 110);
    QCOMPARE(knx->follow_up_id, 112);
    QCOMPARE(QByteArray(knx->xml_element), QByteArray("settings_knx"));
    const ZT_Settings_Info *users = zt_settings_info("ZT_Settings_Users");
    QCOMPARE(users->follow_up_id, -1);
    QCOMPARE(users->xml_position, 0);
    QCOMPARE(zt_settings_info("ZT_Settings_IXB")->msg_id, 350);
    QCOMPARE(zt_settings_info("ZT_Settings_IXB")->follow_up_id, 351);
    QCOMPARE(zt_settings_info("ZT_Settings_Logger_View")->msg_id, 553);
    QVERIFY(!zt_settings_info("ZT_Settings_Nothing"));
    QVERIFY(!zt_settings_info(nullptr));
    // Save and load order of the tables.
    const char *order[] = {"KNX", "ADAM", "IXB", "OWFS", "MODBUS_MASTER", "MODBUS_SLAVE", "CAN_ESD",
                           "CAN_HMI", "CLOCK", "IP_CAM", "HOST", "MBUS", "MAIL", "SCENE", "ALEXA",
                           "SONOS", "DMX", "BROADCAST", "USERS"};
    // Store positions count from 1, so KNX is expected at 1 and USERS at 19. The found flag
    // reports a position that no entry has.
    for (int k = 0; k < 19; ++k) {
        bool found = false;
        for (int i = 0; i < n; ++i)
            if (f[i].store_position == k + 1) {
                QCOMPARE(QByteArray(f[i].table), "ZT_SETTINGS_" + QByteArray(order[k]));
                found = true;
            }
        QVERIFY(found);
    }
}

TARNO_TEST_GUILESS_MAIN(TstSettingsBase)
#include "tst_settings_base.moc"
