/*
 * Checks the group address tree: parsing and formatting of addresses, the text and XML form of its
 * records, stored values, and the operations that build, search and change the tree. Main groups
 * hold middle groups, and these hold the entries. Most tree tests build a small tree, run
 * operations on it and compare its printed shape. Numbers may occur twice in a list, so many
 * checks settle which of the duplicates an operation reaches. The last test runs the same list of
 * operations through the tree and through a merge and expects identical results.
 */
#include <QtTest>

#include <QTextStream>

#include "model/zt_addr.h"
#include "support/record_xml.h"
#include "support/test_registry.h"
#include "support/test_util.h"

using tt::fx;

Q_DECLARE_METATYPE(ZT_Addr)

using tt::xml_of;

namespace {

QByteArray addr_text(const ZT_Addr &a)
{
    return format_addr_text(a);
}

// Tree as "hg:name[mg:name{ug ug ...}]" for readable comparisons.
QByteArray shape(const ZT_Addr_Tree &tree)
{
    // An entry 3/1/7 in middle group "Licht" of an unnamed main group prints as
    // "3:[3/1:Licht{3/1/7 }]". Lists are printed in stored order, so the text also shows where
    // something was inserted.
    QByteArray s;
    for (const ZT_Addr_HG &h : tree.hg_list()) {
        s += QByteArray::number(h.m_num_hg) + ":" + h.m_str_name + "[";
        for (const ZT_Addr_MG &m : h.mg_list()) {
            // The main group number stored in the middle group itself is printed, so a number that
            // disagrees with the parent becomes visible.
            s += QByteArray::number(m.m_num_hg) + "/" + QByteArray::number(m.m_num_mg) + ":" + m.m_str_name + "{";
            for (const ZT_Addr_Db &d : m.db_list())
                s += addr_text(d.address()) + " ";
            s += "}";
        }
        s += "]";
    }
    return s;
}

// Main group 1 twice ("a", then "b"), in the first middle group 1/1 twice
// (the first holding 1/1/1 twice and 1/1/2, the second 1/1/3); main group 2
// with 2/0 holding 2/0/0.
ZT_Addr_Tree duplicates_tree()
{
    // The result has three main groups at positions 0, 1 and 2, so the first new main group of a
    // test lands at position 3.
    ZT_Addr_Tree t;
    ZT_Addr_HG *a = t.add_or_update_addr_hg(ZT_Addr_HG(1, "a"));
    ZT_Addr_MG *m = a->add_mg(ZT_Addr_MG(1, 1, "m"));
    // add_db() appends without looking for an equal address, which is how 1/1/1 gets in twice.
    m->add_db(ZT_Addr(1, 1, 1))->m_str_comment = "first";
    m->add_db(ZT_Addr(1, 1, 1))->m_str_comment = "second";
    m->add_db(ZT_Addr(1, 1, 2));
    a->add_mg(ZT_Addr_MG(1, 1, "n"))->add_db(ZT_Addr(1, 1, 3));
    // A placeholder at position 1 that is overwritten two steps later. Adding number 1 again
    // through the tree would rename the first group and create no second one. The pointers a and m
    // are not used after this append, which may move the list's elements.
    t.add_or_update_addr_hg(ZT_Addr_HG(9, ""));
    ZT_Addr_HG b(1, "b");
    b.add_mg(ZT_Addr_MG(1, 2, ""))->add_db(ZT_Addr(1, 2, 2));
    *t.hg(1) = b;
    // Creates the unnamed groups 2 and 2/0 on the way. The address 2/0/0 is not null, because its
    // main group is not zero.
    t.add_addr_db(2, 0, 0);
    return t;
}

// Where a record returned by an operation lies in the tree: "h", "h.m" or
// "h.m.d" by list positions; "-" for null.
template <class Record>
QString position(const ZT_Addr_Tree &t, const Record *r)
{
    // Compares addresses and not contents, so two records with equal numbers and names still get
    // different positions.
    for (int h = 0; h < t.hg_count(); ++h) {
        const ZT_Addr_HG *hg = t.hg(h);
        // The template is used with groups and entries alike. Going through void pointers lets a
        // record be compared with every level of the tree.
        if (static_cast<const void *>(hg) == r)
            return QString::number(h);
        for (int m = 0; m < hg->mg_count(); ++m) {
            const ZT_Addr_MG *mg = hg->mg(m);
            if (static_cast<const void *>(mg) == r)
                return QStringLiteral("%1.%2").arg(h).arg(m);
            for (int d = 0; d < mg->db_count(); ++d)
                if (static_cast<const void *>(mg->db(d)) == r)
                    return QStringLiteral("%1.%2.%3").arg(h).arg(m).arg(d);
        }
    }
    // "?" stands for a pointer that is not null but leads to no record in the tree, such as one to
    // a copy.
    return r ? QStringLiteral("?") : QStringLiteral("-");
}

// Runs "hg n name", "mg h m name", "db h m u name", "find h [m [u]]",
// "hg+ n" (a main group carrying 5/1 with two entries 5/1/1) and "mg+ h m"
// (a middle group carrying entries u 1 and 2) on the tree, through the
// tree's own operations or through one merge; the results' positions.
QStringList run_merge_ops(ZT_Addr_Tree &t, bool merged, const QStringList &ops)
{
    // One merge serves the whole list of operations, so a later operation has to see what earlier
    // ones have added.
    ZT_Addr_Merge merge(t);
    QStringList out;
    for (const QString &op : ops) {
        const QStringList w = op.split(QLatin1Char(' '));
        // A missing word or one that is not a number gives 0.
        auto n = [&](int i) { return w.value(i).toInt(); };
        // The name is the last word, so it cannot contain a blank. For "hg+" and "mg+" the last
        // word is a number, and the name "carried" is used in its place.
        const QByteArray name = w.last().toUtf8();
        if (w[0] == "hg" || w[0] == "hg+") {
            ZT_Addr_HG hg(n(1), w[0] == "hg" ? name : QByteArray("carried"));
            if (w[0] == "hg+") {
                ZT_Addr_MG *m = hg.add_mg(ZT_Addr_MG(n(1), 1, "carried"));
                m->add_db(ZT_Addr(n(1), 1, 1))->m_str_comment = "c1";
                m->add_db(ZT_Addr(n(1), 1, 1))->m_str_comment = "c2";
            }
            // The position is worked out at once, before the next operation can move the record
            // the pointer leads to.
            out << position(t, merged ? merge.add_or_update_addr_hg(hg) : t.add_or_update_addr_hg(hg));
        } else if (w[0] == "mg" || w[0] == "mg+") {
            ZT_Addr_MG mg(n(1), n(2), w[0] == "mg" ? name : QByteArray("carried"));
            if (w[0] == "mg+") {
                mg.add_db(ZT_Addr(n(1), n(2), 1));
                mg.add_db(ZT_Addr(n(1), n(2), 2));
            }
            out << position(t, merged ? merge.add_or_update_addr_mg(mg) : t.add_or_update_addr_mg(mg));
        } else if (w[0] == "db") {
            const ZT_Addr_Db db(n(1), n(2), n(3), name, 5);
            out << position(t, merged ? merge.add_or_update_addr_db(db) : t.add_or_update_addr_db(db));
        } else if (w.size() == 2) {
            // The remaining operations are searches, told apart by their number of words: "find 7"
            // looks for a main group, "find 7 2" for a middle group and "find 7 2 6" for an entry.
            out << position(t, merged ? merge.find_addr_hg(n(1)) : t.find_addr_hg(n(1)));
        } else if (w.size() == 3) {
            out << position(t, merged ? merge.find_addr_mg(n(1), n(2)) : t.find_addr_mg(n(1), n(2)));
        } else {
            const ZT_Addr a(n(1), n(2), n(3));
            out << position(t, merged ? merge.find_addr_db(a) : t.find_addr_db(a));
        }
    }
    return out;
}

} // namespace

class TstAddrTree : public QObject {
    Q_OBJECT
private slots:
    void init();

    void parse_text_data();
    void parse_text();
    void parse_text_null();
    void format_text();

    void entry_record_text();
    void entry_with_listeners_text();
    void entry_listen_limit_on_parse();
    void entry_data_hex_parsing_data();
    void entry_data_hex_parsing();
    void entry_data_hex_capped();
    void entry_text_constructor();
    void group_record_texts();
    void xml_elements();

    void address_predicates();
    void values_type0();
    void values_changed_flag_data();
    void values_changed_flag();
    void text_value();

    void add_or_update_mg_creates_hg();
    void add_or_update_db_creates_groups();
    void add_or_update_hg_renames();
    void add_or_update_db_keeps_tail_bytes();
    void add_or_update_db_zero_address();
    void insert_in_order();
    void add_addr_db_twice();
    void long_group_lookups();
    void find_first_groups_only();
    void remove_operations();
    void counts_and_clear();
    void group_operations();
    void set_addr_data();
    void tree_copy_is_independent();
    void merge_as_tree_data();
    void merge_as_tree();
};

void TstAddrTree::init()
{
    // Qt Test calls init() before every test function and every data row. The flag is shared by
    // all entries, so a value change in one test would otherwise show up in the next.
    set_addr_values_changed(false);
}

void TstAddrTree::parse_text_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("slashes") << QByteArray("1/2/3") << QByteArray("1/2/3");
    QTest::newRow("dots") << QByteArray("1.2.3") << QByteArray("1/2/3");
    QTest::newRow("blanks") << QByteArray("1 2 3") << QByteArray("1/2/3");
    QTest::newRow("mixed separators") << QByteArray("1/2.3") << QByteArray("1/2/3");
    QTest::newRow("leading blanks") << QByteArray("   4/5/6") << QByteArray("4/5/6");
    // With two numbers the second is split into middle and sub group: 515 = 2 * 256 + 3.
    QTest::newRow("two-level") << QByteArray("1/515") << QByteArray("1/2/3");
    QTest::newRow("two-level 65535") << QByteArray("1/65535") << QByteArray("1/255/255");
    // 65536 is 256 * 256. Only its lower 16 bits reach the two groups, and these are zero.
    QTest::newRow("two-level 65536 wraps") << QByteArray("1/65536") << QByteArray("1/0/0");
    QTest::newRow("one number") << QByteArray("7") << QByteArray("7/0/0");
    QTest::newRow("text after third") << QByteArray("1/2/3 Licht Flur") << QByteArray("1/2/3");
    QTest::newRow("fourth number ignored") << QByteArray("1/2/3/4") << QByteArray("1/2/3");
    // The second separator already makes this a three-level address, so the 2 stays the middle
    // group and is not split into 0/2.
    QTest::newRow("trailing separator") << QByteArray("1/2/") << QByteArray("1/2/0");
    QTest::newRow("empty middle") << QByteArray("1//3") << QByteArray("1/0/3");
    // A blank is a separator itself. After the 1 the blank ends the first number, the slash ends
    // an empty second one, and the third is empty as well.
    QTest::newRow("blanks around slashes") << QByteArray("1 / 2 / 3") << QByteArray("1/0/0");
    QTest::newRow("unbounded numbers") << QByteArray("12/3/300") << QByteArray("12/3/300");
    QTest::newRow("int max") << QByteArray("2147483647/0/1") << QByteArray("2147483647/0/1");
    // The value decides and not the number of digits: 40 leading zeros are accepted, while 40
    // nines are refused further down.
    QTest::newRow("long run of zeros") << QByteArray(40, '0') + "5/1/1" << QByteArray("5/1/1");
    QTest::newRow("refused: empty") << QByteArray("") << QByteArray("0/0/0");
    QTest::newRow("refused: blanks only") << QByteArray("    ") << QByteArray("0/0/0");
    // A letter directly behind a digit refuses the whole text. In "1/2/3 Licht Flur" a blank ends
    // the third number first, and what follows is ignored.
    QTest::newRow("refused: letter after number") << QByteArray("1/2/3x") << QByteArray("0/0/0");
    QTest::newRow("refused: minus") << QByteArray("-1/2/3") << QByteArray("0/0/0");
    QTest::newRow("refused: letter") << QByteArray("a") << QByteArray("0/0/0");
    QTest::newRow("refused: comma") << QByteArray("1,2,3") << QByteArray("0/0/0");
    QTest::newRow("refused: tab") << QByteArray("1/2/3\t") << QByteArray("0/0/0");
    // One more than the largest int, which the row "int max" still accepts.
    QTest::newRow("refused: beyond int") << QByteArray("2147483648/1/1") << QByteArray("0/0/0");
    QTest::newRow("refused: 40 digits") << QByteArray(40, '9') + "/1/1" << QByteArray("0/0/0");
    QTest::newRow("refused: 1000 digits") << QByteArray(1000, '7') << QByteArray("0/0/0");
}

void TstAddrTree::parse_text()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(addr_text(parse_addr_text(text)), expected);
    // The overload for plain C strings has to give the same result.
    QCOMPARE(addr_text(parse_addr_text(text.constData())), expected);
}

void TstAddrTree::parse_text_null()
{
    // The cast selects the overload for C strings. A null pointer gives the null address 0/0/0.
    QVERIFY(parse_addr_text(static_cast<const char *>(nullptr)).is_null());
}

void TstAddrTree::format_text()
{
    QCOMPARE(format_addr_text(ZT_Addr(1, 2, 3), '/'), QByteArray("1/2/3"));
    QCOMPARE(format_addr_text(ZT_Addr(1, 1, 64), '.'), QByteArray("1.1.64"));
    // Formatting checks no range: negative numbers and the largest int are written as they are.
    QCOMPARE(format_addr_text(-1, 0, 2147483647), QByteArray("-1/0/2147483647"));
    QCOMPARE(format_addr_text(ZT_Addr()), QByteArray("0/0/0"));
}

void TstAddrTree::entry_record_text()
{
    ZT_Addr_Db light(1, 2, 3, "Licht", 1);
    light.set_value(1);
    QCOMPARE(tt::visible(light.serialize()),
             tt::visible(fx("m_addr_write^1/2/3|m_str_comment^Licht|m_data_typ^1|m_data_signed^0|m_fread_init^0|"
                            "m_fread_zykl^0|m_fread_ack^0|m_data^01|")));
    QCOMPARE(light.text(), light.make_text());

    ZT_Addr_Db fresh;
    // A default entry writes a single zero byte as data. Listener fields are left out when there
    // are none, whereas an empty comment still gets its field.
    QVERIFY(fresh.serialize().endsWith(fx("m_data^00|")));
    QVERIFY(!fresh.serialize().contains("m_addr_listen"));
    QVERIFY(fresh.serialize().contains(fx("m_str_comment^|")));

    ZT_Addr_Db temp(1, 0, 7, "T", 5);
    temp.set_value(21.5);
    QVERIFY(temp.serialize().contains(fx("m_data^0C33|")));
    ZT_Addr_Db text(1, 0, 8, "S", 15);
    text.set_text_value("A");
    // A text entry writes 254 bytes: 0x41 for "A" and 253 zero bytes. The last byte of the
    // 255-byte area is not written out.
    QVERIFY(text.serialize().contains(fx("m_data^41") + QByteArray(253 * 2, '0') + "\x03"));
}

void TstAddrTree::entry_with_listeners_text()
{
    ZT_Addr_Db e(1, 2, 3, "L", 1);
    e.add_listen_address(ZT_Addr(1, 2, 4));
    e.add_listen_address(ZT_Addr(5, 6, 7));
    // Listeners follow the data and are numbered from 0 in the order they were added.
    QVERIFY(e.serialize().endsWith(fx("m_data^00|m_addr_listen_0^1/2/4|m_addr_listen_1^5/6/7|")));
    ZT_Addr_Db back;
    back.set_text(e.serialize());
    QCOMPARE(back.listen_addresses().size(), 2);
    QCOMPARE(addr_text(back.listen_addresses().at(1)), QByteArray("5/6/7"));
    QCOMPARE(addr_text(back.address()), QByteArray("1/2/3"));
    QCOMPARE(back.m_str_comment, QByteArray("L"));
}

void TstAddrTree::entry_listen_limit_on_parse()
{
    ZT_Addr_Db e(1, 2, 3, "many", 1);
    // Adding has no limit of 16 and serializing writes all 20 listeners. Parsing keeps the first
    // 16 and drops the rest.
    for (int i = 0; i < 20; ++i)
        e.add_listen_address(ZT_Addr(9, 9, i + 1));
    const QByteArray text = e.serialize();
    QVERIFY(text.contains(fx("m_addr_listen_19^9/9/20|")));
    ZT_Addr_Db back;
    // If this listener survived, it would take one of the 16 places and the last one would be
    // 9/9/15.
    back.add_listen_address(ZT_Addr(4, 4, 4)); // emptied by parse
    back.set_text(text);
    QCOMPARE(back.listen_addresses().size(), 16);
    QCOMPARE(addr_text(back.listen_addresses().last()), QByteArray("9/9/16"));
}

void TstAddrTree::entry_data_hex_parsing_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QByteArray>("first4");
    // Parsing overwrites as many bytes as there are complete pairs and leaves the others alone.
    // "ABC" therefore sets one byte, and the C without a partner is dropped.
    QTest::newRow("two bytes, rest kept") << QByteArray("0C33") << QByteArray("0C33EEEE");
    QTest::newRow("odd last character ignored") << QByteArray("ABC") << QByteArray("ABEEEEEE");
    QTest::newRow("lower case") << QByteArray("ff01") << QByteArray("FF01EEEE");
    // The pair is read up to the first invalid character, so "1G" counts as 1.
    QTest::newRow("invalid pair reads as far as valid") << QByteArray("1G") << QByteArray("01EEEEEE");
    QTest::newRow("empty keeps all") << QByteArray("") << QByteArray("EEEEEEEE");
}

void TstAddrTree::entry_data_hex_parsing()
{
    QFETCH(QByteArray, hex);
    QFETCH(QByteArray, first4);
    ZT_Addr_Db e;
    // The filler 0xEE makes untouched bytes recognisable, which zeros would not.
    std::memset(e.get_data(), 0xEE, k_addr_data_size);
    e.set_text(fx("m_addr_write^1/1/1|m_data^") + hex + "\x03");
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.get_data()), 4).toHex().toUpper(), first4);
}

void TstAddrTree::entry_data_hex_capped()
{
    // 300 pairs into the 255-byte area: cut at its end, nothing written past it
    ZT_Addr_Db e;
    // The pairs count from 00 to FF and then start again, so byte i holds i and the last byte of
    // the area, number 254, has to hold 254.
    QByteArray hex;
    for (int i = 0; i < 300; ++i)
        hex += QByteArray::number(i % 256, 16).rightJustified(2, '0');
    e.set_text(fx("m_addr_write^1/1/1|m_data_typ^15|m_data^") + hex + "\x03" + fx("m_addr_listen_0^2/2/2|"));
    QCOMPARE(int(e.get_data()[0]), 0);
    QCOMPARE(int(e.get_data()[254]), 254);
    QCOMPARE(e.m_data_typ, 15);
    // The surplus pairs are skipped up to the end of their field, so the listener behind them is
    // still read.
    QCOMPARE(e.listen_addresses().size(), 1);
    QCOMPARE(addr_text(e.listen_addresses().at(0)), QByteArray("2/2/2"));
}

void TstAddrTree::entry_text_constructor()
{
    // The literal is split after \xBC because a hex escape takes every hex digit that follows, and
    // the "c" of "che" is one.
    ZT_Addr_Db e(fx("m_addr_write^3/1/7|m_str_comment^K\xC3\xBC" "che|m_data_signed^1|m_fread_init^1|m_fread_zykl^1|"
                    "m_fread_ack^1|m_data^FF|"));
    QCOMPARE(addr_text(e.address()), QByteArray("3/1/7"));
    QCOMPARE(e.m_str_comment, QByteArray("K\xC3\xBC" "che"));
    QCOMPARE(e.m_data_typ, 1); // absent: default
    QCOMPARE(e.m_data_signed, 1);
    QCOMPARE(e.m_fread_init + e.m_fread_zykl + e.m_fread_ack, 3);
    QCOMPARE(int(e.get_data()[0]), 0xFF);
    // The text holds one data byte. The constructor starts from zeroed data, so the next byte is
    // 0.
    QCOMPARE(int(e.get_data()[1]), 0);
    QVERIFY(e.listen_addresses().isEmpty());

    // An address that cannot be parsed leaves the entry without an address.
    ZT_Addr_Db bad(fx("m_addr_write^1/2/3x|"));
    QVERIFY(!bad.has_address());
}

void TstAddrTree::group_record_texts()
{
    ZT_Addr_HG hg(3, "Keller");
    QCOMPARE(tt::visible(hg.serialize()), tt::visible(fx("m_num_hg^3|m_str_name^Keller|")));
    ZT_Addr_MG mg(3, 1, "Licht");
    QCOMPARE(tt::visible(mg.serialize()), tt::visible(fx("m_num_hg^3|m_num_mg^1|m_str_name^Licht|")));
    ZT_Addr_HG hg2;
    hg2.set_text(fx("m_num_hg^-4|m_str_name^X|"));
    QCOMPARE(hg2.m_num_hg, -4);
    QCOMPARE(hg2.m_str_name, QByteArray("X"));
    ZT_Addr_MG mg2;
    // A field missing from the text leaves the main group number at its default of 0.
    mg2.set_text(fx("m_num_mg^9|"));
    QCOMPARE(mg2.m_num_hg, 0);
    QCOMPARE(mg2.m_num_mg, 9);
    hg2.reset();
    QCOMPARE(hg2.m_num_hg, 0);
    QVERIFY(hg2.m_str_name.isEmpty());
}

void TstAddrTree::xml_elements()
{
    ZT_Addr_HG hg(2, "A&B");
    QCOMPARE(xml_of(hg), QByteArray("\t<addr_hg num_hg=\"2\" name=\"A&amp;B\" />\n"));
    // An empty name drops the attribute instead of writing it empty.
    ZT_Addr_HG unnamed(5, "");
    QCOMPARE(xml_of(unnamed), QByteArray("\t<addr_hg num_hg=\"5\" />\n"));
    // Middle groups write no element of their own.
    ZT_Addr_MG mg(1, 1, "x");
    QCOMPARE(xml_of(mg), QByteArray());

    ZT_Addr_Db e(1, 2, 3, "Licht \"Flur\"", 5);
    e.set_value(21.5);
    e.add_listen_address(ZT_Addr(1, 2, 4));
    e.add_listen_address(ZT_Addr(7, 0, 1));
    const QByteArray xml = xml_of(e);
    // The data attribute holds the two bytes this type uses and not the whole area. Each listener
    // becomes a child element with its index.
    QCOMPARE(xml, QByteArray("\t<addr_db addr_write=\"1/2/3\" comment=\"Licht &quot;Flur&quot;\" type=\"5\" "
                             "data_signed=\"0\" fread_init=\"0\" fread_zykl=\"0\" fread_ack=\"0\" data=\"0C33\" >\n"
                             "\t\t<address idx=\"0\" addr_listen=\"1/2/4\" />\n"
                             "\t\t<address idx=\"1\" addr_listen=\"7/0/1\" />\n"
                             "\t</addr_db>\n"));
    QString err;
    QVERIFY2(tt::xml_well_formed(xml, true, &err), qPrintable(err));

    // Without listeners the element still has separate opening and closing tags, and the empty
    // comment is left out.
    ZT_Addr_Db plain(1, 2, 5, "", 1);
    QCOMPARE(xml_of(plain), QByteArray("\t<addr_db addr_write=\"1/2/5\" type=\"1\" data_signed=\"0\" fread_init=\"0\" "
                                       "fread_zykl=\"0\" fread_ack=\"0\" data=\"00\" >\n\t</addr_db>\n"));
}

void TstAddrTree::address_predicates()
{
    ZT_Addr_Db e(1, 2, 3, "x", 1);
    QVERIFY(e.has_address());
    QVERIFY(e.is_address(ZT_Addr(1, 2, 3)));
    QVERIFY(!e.is_address(ZT_Addr(1, 2, 4)));
    // An entry's own address does not count as one of its listeners. matches_address() accepts
    // both kinds.
    QVERIFY(!e.is_listen_address(ZT_Addr(1, 2, 3)));
    QVERIFY(e.matches_address(ZT_Addr(1, 2, 3)));
    QVERIFY(!e.matches_address(ZT_Addr(1, 2, 4)));
    e.add_listen_address(ZT_Addr(1, 2, 4));
    QVERIFY(e.is_listen_address(ZT_Addr(1, 2, 4)));
    QVERIFY(e.matches_address(ZT_Addr(1, 2, 4)));
    e.remove_listen_address(0);
    QVERIFY(!e.matches_address(ZT_Addr(1, 2, 4)));
    e.remove_listen_address(5); // out of range: nothing
    e.set_listen_addresses({ZT_Addr(3, 3, 3), ZT_Addr(4, 4, 4)});
    QCOMPARE(e.listen_addresses().size(), 2);
    e.clear_listen_addresses();
    QVERIFY(e.listen_addresses().isEmpty());
    e.set_address(0, 0, 0);
    QVERIFY(!e.has_address());
    // An address is null when all three numbers are zero, so 0/0/9 is a valid one.
    e.set_address(ZT_Addr(0, 0, 9));
    QVERIFY(e.has_address());
}

void TstAddrTree::values_type0()
{
    ZT_Addr_Db e(1, 1, 1, "Sollwert", 0);
    // An entry of type 0 keeps its value as text in the comment and not in the data bytes.
    QCOMPARE(e.get_value(), 0.0); // "Sollwert" holds no number
    // A nonzero byte put in beforehand, to show that set_value() clears the data of a type 0
    // entry.
    e.get_data()[0] = 5;
    e.set_value(21.5);
    // The value replaces the comment, written as "#" and six decimals. Reading skips the "#".
    QCOMPARE(e.m_str_comment, QByteArray("#21.500000"));
    QCOMPARE(e.get_value(), 21.5);
    QCOMPARE(int(e.get_data()[0]), 0);
    // Writing to a type 0 entry leaves the changed flag alone.
    QVERIFY(!addr_values_changed());
    e.m_str_comment = "12.5 Grad";
    // The "#" is optional, and reading stops at the first character that does not belong to the
    // number.
    QCOMPARE(e.get_value(), 12.5);
    e.m_str_comment.clear();
    QCOMPARE(e.get_value(), 0.0);
    e.m_str_comment = "#";
    QCOMPARE(e.get_value(), 0.0);
}

void TstAddrTree::values_changed_flag_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("after");
    QTest::addColumn<bool>("changed");
    QTest::newRow("switch same") << 1 << 1.0 << 1.0 << false;
    QTest::newRow("switch differs") << 1 << 0.0 << 1.0 << true;
    // The two numbers differ but are the same value once stored, so nothing counts as changed.
    QTest::newRow("float same shown value") << 5 << 21.5 << 21.50001 << false;
    QTest::newRow("float differs") << 5 << 21.5 << 22.0 << true;
    // NaN is unequal to everything, itself included, so writing it is reported as a change.
    QTest::newRow("NaN counts as difference") << 9 << 1.0 << std::numeric_limits<double>::quiet_NaN() << true;
    // Writing a number to a text entry empties it. This one is empty already, so the flag stays
    // down.
    QTest::newRow("text entry") << 15 << 0.0 << 0.0 << false;
}

void TstAddrTree::values_changed_flag()
{
    QFETCH(int, type);
    QFETCH(double, before);
    QFETCH(double, after);
    QFETCH(bool, changed);
    ZT_Addr_Db e(1, 1, 1, "v", type);
    e.set_value(before);
    // Writing the first value can raise the flag too. It is cleared here so that the check sees
    // the second write alone.
    set_addr_values_changed(false);
    e.set_value(after);
    QCOMPARE(addr_values_changed(), changed);
}

void TstAddrTree::text_value()
{
    ZT_Addr_Db e(1, 1, 1, "Name", 1);
    e.set_value(1);
    set_addr_values_changed(false);
    e.set_text_value("Hallo");
    // Writing a text turns the entry from type 1 into a text entry of type 15.
    QCOMPARE(e.m_data_typ, 15);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.get_data())), QByteArray("Hallo"));
    QVERIFY(addr_values_changed());
    set_addr_values_changed(false);
    e.set_text_value("Hallo");
    QVERIFY(!addr_values_changed());

    const QByteArray longer(300, 'x');
    e.set_text_value(longer.constData());
    // Of 300 characters 254 are kept, which leaves byte 254, the last of the 255, for the
    // terminating zero.
    QCOMPARE(int(strnlen(reinterpret_cast<const char *>(e.get_data()), 255)), 254);
    QCOMPARE(int(e.get_data()[254]), 0);

    e.set_value(1.0); // a number written to a text entry empties it
    QCOMPARE(int(e.get_data()[0]), 0);
    QCOMPARE(e.m_data_typ, 15);

    // An entry that had type 0 also becomes a text entry, but this write does not raise the
    // changed flag.
    ZT_Addr_Db constant(1, 1, 2, "#3", 0);
    set_addr_values_changed(false);
    constant.set_text_value("abc");
    QVERIFY(!addr_values_changed());
    QCOMPARE(constant.m_data_typ, 15);
    // A null pointer is taken as an empty text.
    constant.set_text_value(nullptr);
    QCOMPARE(int(constant.get_data()[0]), 0);
}

void TstAddrTree::add_or_update_mg_creates_hg()
{
    ZT_Addr_Tree tree;
    ZT_Addr_MG *mg = tree.add_or_update_addr_mg(ZT_Addr_MG(3, 1, "Licht"));
    QVERIFY(mg);
    // A main group created along the way takes over the name of the middle group.
    QCOMPARE(shape(tree), QByteArray("3:Licht[3/1:Licht{}]"));
    QCOMPARE(tree.hg_count(), 1);
    QCOMPARE(tree.hg(0)->mg_count(), 1);

    // Both groups exist now, so the new name goes to the middle group and the main group keeps its
    // own.
    tree.add_or_update_addr_mg(ZT_Addr_MG(3, 1, "Licht neu"));
    QCOMPARE(shape(tree), QByteArray("3:Licht[3/1:Licht neu{}]"));
}

void TstAddrTree::add_or_update_db_creates_groups()
{
    ZT_Addr_Tree tree;
    ZT_Addr_Db *e = tree.add_or_update_addr_db(ZT_Addr_Db(3, 1, 7, "K\xC3\xBC" "che", 1));
    QVERIFY(e);
    QCOMPARE(e->m_str_comment, QByteArray("K\xC3\xBC" "che"));
    // Here the created main group stays unnamed, and the new middle group takes the comment of the
    // entry.
    QCOMPARE(shape(tree), QByteArray("3:[3/1:K\xC3\xBC" "che{3/1/7 }]"));
}

void TstAddrTree::add_or_update_hg_renames()
{
    ZT_Addr_Tree tree;
    tree.add_addr_db(1, 2, 3);
    tree.add_addr_db(1, 2, 4);
    tree.add_addr_db(1, 5, 1);
    ZT_Addr_HG renamed(1, "Erdgeschoss");
    // When the main group exists, its name is taken over and the groups it carries are ignored, so
    // this one does not appear in the tree.
    renamed.add_mg(ZT_Addr_MG(0, 9, "ignored"));
    ZT_Addr_HG *h = tree.add_or_update_addr_hg(renamed);
    QCOMPARE(h->m_str_name, QByteArray("Erdgeschoss"));
    QCOMPARE(shape(tree), QByteArray("1:Erdgeschoss[1/2:{1/2/3 1/2/4 }1/5:{1/5/1 }]"));

    // a new main group is appended with everything below it
    ZT_Addr_HG fresh(2, "OG");
    // add_mg() replaces the main group number 7 by that of its parent, which is why the shape
    // below shows 2/1.
    fresh.add_mg(ZT_Addr_MG(7, 1, "m"))->add_db(ZT_Addr(2, 1, 1));
    tree.add_or_update_addr_hg(fresh);
    QCOMPARE(shape(tree), QByteArray("1:Erdgeschoss[1/2:{1/2/3 1/2/4 }1/5:{1/5/1 }]2:OG[2/1:m{2/1/1 }]"));
}

void TstAddrTree::add_or_update_db_keeps_tail_bytes()
{
    ZT_Addr_Tree tree;
    ZT_Addr_Db temp(1, 2, 3, "T", 5);
    temp.set_value(21.5);
    // Byte 10 lies beyond the two bytes a value of type 5 uses.
    temp.get_data()[10] = 0x77;
    tree.add_or_update_addr_db(temp);
    ZT_Addr_Db sw(1, 2, 3, "S", 1);
    sw.set_value(0);
    sw.add_listen_address(ZT_Addr(4, 4, 4));
    ZT_Addr_Db *e = tree.add_or_update_addr_db(sw);
    QCOMPARE(tree.count_addr_db(), 1);
    QCOMPARE(e->m_data_typ, 1);
    QCOMPARE(e->m_str_comment, QByteArray("S"));
    // The update copies one byte, as much as type 1 needs. Byte 0 changes from 0C to 00, while 33
    // from the old value and the 77 in byte 10 stay.
    QCOMPARE(int(e->get_data()[0]), 0x00);
    QCOMPARE(int(e->get_data()[1]), 0x33);
    QCOMPARE(int(e->get_data()[10]), 0x77);
    QCOMPARE(e->listen_addresses().size(), 1);
}

void TstAddrTree::add_or_update_db_zero_address()
{
    ZT_Addr_Tree tree;
    // The entry is added under 0/0 and counted, yet the call returns null and no search finds it.
    QVERIFY(!tree.add_or_update_addr_db(ZT_Addr_Db(0, 0, 0, "none", 1)));
    QCOMPARE(shape(tree), QByteArray("0:[0/0:none{0/0/0 }]"));
    QVERIFY(!tree.find_addr_db(0, 0, 0));
    QVERIFY(!tree.find_addr_db(ZT_Addr()));
    QCOMPARE(tree.count_addr_db(), 1);
}

void TstAddrTree::insert_in_order()
{
    ZT_Addr_Tree tree;
    // Neither groups nor entries are sorted: main group 5 comes first because its first entry
    // does, and 5/1/9 stays ahead of 5/1/2.
    const int order[][3] = {{5, 1, 9}, {1, 2, 3}, {5, 1, 2}, {5, 0, 1}, {1, 2, 1}, {2, 7, 7}};
    for (const auto &a : order)
        tree.add_or_update_addr_db(ZT_Addr_Db(a[0], a[1], a[2], "n", 1));
    QCOMPARE(shape(tree), QByteArray("5:[5/1:n{5/1/9 5/1/2 }5/0:n{5/0/1 }]1:[1/2:n{1/2/3 1/2/1 }]2:[2/7:n{2/7/7 }]"));
    QCOMPARE(tree.count_addr_db(), 6);
    // update in place keeps the position
    ZT_Addr_Db upd(5, 1, 9, "neu", 5);
    tree.add_or_update_addr_db(upd);
    QCOMPARE(tree.find_addr_db(5, 1, 9)->m_str_comment, QByteArray("neu"));
    QCOMPARE(tree.hg(0)->mg(0)->db(0)->m_str_comment, QByteArray("neu"));
    QCOMPARE(tree.count_addr_db(), 6);
}

void TstAddrTree::add_addr_db_twice()
{
    ZT_Addr_Tree tree;
    ZT_Addr_Db *a = tree.add_addr_db(1, 2, 3);
    a->m_str_comment = "first";
    // add_addr_db() appends even if the address exists, and the new entry starts with type 1 and
    // no comment. Searches keep returning the older one.
    ZT_Addr_Db *b = tree.add_addr_db(1, 2, 3);
    QCOMPARE(b->m_data_typ, 1);
    QVERIFY(b->m_str_comment.isEmpty());
    QCOMPARE(tree.count_addr_db(), 2);
    QCOMPARE(tree.find_addr_db(1, 2, 3)->m_str_comment, QByteArray("first"));
    QCOMPARE(shape(tree), QByteArray("1:[1/2:{1/2/3 1/2/3 }]"));
}

// A long middle group: the first entry of a sub group is found after
// appends, a changed address, a removal and a copy of the group.
void TstAddrTree::long_group_lookups()
{
    ZT_Addr_Tree tree;
    for (int ug = 0; ug < 40; ++ug)
        tree.add_addr_db(1, 2, ug)->m_str_comment = "a" + QByteArray::number(ug);
    QCOMPARE(tree.find_addr_db(1, 2, 39)->m_str_comment, QByteArray("a39"));
    // A second entry for sub group 5 at the end of the list. The search below must still return
    // the first one, "a5".
    tree.add_addr_db(1, 2, 5)->m_str_comment = "second 5";
    tree.add_addr_db(1, 2, 77)->m_str_comment = "a77";
    QCOMPARE(tree.find_addr_db(1, 2, 5)->m_str_comment, QByteArray("a5"));
    QCOMPARE(tree.find_addr_db(1, 2, 77)->m_str_comment, QByteArray("a77"));
    // The address is changed through a pointer to the entry, without the group being told. A
    // lookup must not trust positions it remembered earlier: 7 has to be gone and 700 found in its
    // place.
    tree.find_addr_db(1, 2, 7)->set_address(1, 2, 700);
    QVERIFY(!tree.find_addr_db(1, 2, 7));
    QCOMPARE(tree.find_addr_db(1, 2, 700)->m_str_comment, QByteArray("a7"));
    // Removes the first of the two entries, so the second one becomes the one found. Every entry
    // behind the gap moves down by one, which the lookup of 6 covers.
    tree.remove_addr_db(1, 2, 5);
    QCOMPARE(tree.find_addr_db(1, 2, 5)->m_str_comment, QByteArray("second 5"));
    QCOMPARE(tree.find_addr_db(1, 2, 6)->m_str_comment, QByteArray("a6"));
    const ZT_Addr_MG copy = *tree.find_addr_mg(1, 2);
    QCOMPARE(copy.find_db(39)->m_str_comment, QByteArray("a39"));
    // Sub group 41 was not added: the group holds 0 to 39 without 7, and also 77 and 700.
    QVERIFY(!copy.find_db(41));
}

void TstAddrTree::find_first_groups_only()
{
    // a second main group of the same number is never searched
    // add_or_update would merge; the duplicate comes from a group copy
    ZT_Addr_Tree other;
    other.add_or_update_addr_hg(ZT_Addr_HG(1, "a"));
    other.hg(0)->add_mg(ZT_Addr_MG(0, 1, ""))->add_db(ZT_Addr(1, 1, 1));
    ZT_Addr_HG second(1, "b");
    second.add_mg(ZT_Addr_MG(0, 2, ""))->add_db(ZT_Addr(1, 2, 2));
    // Number 9 reserves the second position and is overwritten in the next step, so a search for
    // it finds nothing afterwards.
    other.add_or_update_addr_hg(ZT_Addr_HG(9, ""));
    *other.hg(1) = second; // second main group numbered 1
    QCOMPARE(shape(other), QByteArray("1:a[1/1:{1/1/1 }]1:b[1/2:{1/2/2 }]"));
    QVERIFY(other.find_addr_db(1, 1, 1));
    // The entry exists, but in the second main group numbered 1. The search stops at the first
    // one, which has no middle group 2.
    QVERIFY(!other.find_addr_db(1, 2, 2));
    QVERIFY(!other.find_addr_mg(1, 2));
    QCOMPARE(other.find_addr_hg(1)->m_str_name, QByteArray("a"));
    QVERIFY(!other.find_addr_hg(9));
    // Through the const reference the same searches run in their const overloads.
    const ZT_Addr_Tree &c = other;
    QVERIFY(c.find_addr_db(ZT_Addr(1, 1, 1)));
    QVERIFY(c.find_addr_mg(1, 1));
    QVERIFY(c.find_addr_hg(1));
}

void TstAddrTree::remove_operations()
{
    ZT_Addr_Tree tree;
    tree.add_addr_db(1, 1, 1);
    tree.add_addr_db(1, 1, 2);
    tree.add_addr_db(1, 1, 3);
    tree.add_addr_db(1, 2, 1);
    tree.add_addr_db(2, 1, 1);
    tree.add_addr_db(3, 1, 1);

    tree.remove_addr_db(1, 1, 2);
    QCOMPARE(shape(tree), QByteArray("1:[1/1:{1/1/1 1/1/3 }1/2:{1/2/1 }]2:[2/1:{2/1/1 }]3:[3/1:{3/1/1 }]"));
    // Removing something that is absent changes nothing, whether the entry or its main group is
    // missing.
    tree.remove_addr_db(ZT_Addr(1, 1, 9)); // absent
    tree.remove_addr_db(ZT_Addr(8, 1, 1)); // absent main group
    // Takes the two entries still in the group with it. The main group stays, as it has another
    // middle group.
    tree.remove_addr_mg(1, 1);
    QCOMPARE(shape(tree), QByteArray("1:[1/2:{1/2/1 }]2:[2/1:{2/1/1 }]3:[3/1:{3/1/1 }]"));
    tree.remove_addr_mg(7, 1);
    tree.remove_addr_hg(2);
    QCOMPARE(shape(tree), QByteArray("1:[1/2:{1/2/1 }]3:[3/1:{3/1/1 }]"));
    tree.remove_addr_hg(2);
    QCOMPARE(tree.count_addr_db(), 2);
}

void TstAddrTree::counts_and_clear()
{
    ZT_Addr_Tree tree;
    QCOMPARE(tree.count_addr_db(), 0);
    for (int h = 1; h <= 3; ++h)
        for (int m = 0; m < 4; ++m)
            for (int u = 1; u <= 5; ++u)
                tree.add_addr_db(h, m, u);
    // 3 main groups with 4 middle groups of 5 entries each: 3 * 4 * 5 = 60.
    QCOMPARE(tree.count_addr_db(), 60);
    QCOMPARE(tree.hg_count(), 3);
    QCOMPARE(tree.hg(2)->mg_count(), 4);
    QCOMPARE(tree.hg(2)->mg(3)->db_count(), 5);
    // An index past the end or below zero gives null on each level checked here.
    QVERIFY(!tree.hg(3));
    QVERIFY(!tree.hg(-1));
    QVERIFY(!tree.hg(0)->mg(4));
    QVERIFY(!tree.hg(0)->mg(0)->db(5));
    tree.clear_addr_tree();
    QCOMPARE(tree.count_addr_db(), 0);
    QCOMPARE(tree.hg_count(), 0);
}

void TstAddrTree::group_operations()
{
    ZT_Addr_HG hg(4, "H");
    ZT_Addr_MG *m = hg.add_mg(ZT_Addr_MG(99, 1, "M1"));
    // add_mg() overwrites the 99 with the number of the main group it is added to.
    QCOMPARE(m->m_num_hg, 4);
    hg.add_mg(ZT_Addr_MG(4, 2, "M2"));
    hg.add_mg(ZT_Addr_MG(4, 1, "M1b"));
    QCOMPARE(hg.find_mg(1)->m_str_name, QByteArray("M1"));
    // Of two groups with the same number the first is removed, after which the second is found.
    hg.remove_mg(1);
    QCOMPARE(hg.mg_count(), 2);
    QCOMPARE(hg.find_mg(1)->m_str_name, QByteArray("M1b"));
    QVERIFY(!hg.find_mg(3));
    hg.remove_mg(3);
    QCOMPARE(hg.mg_count(), 2);

    ZT_Addr_MG mg(4, 2, "M");
    ZT_Addr_Db *d = mg.add_db(ZT_Addr(4, 2, 7));
    QCOMPARE(d->m_data_typ, 1);
    mg.add_db(ZT_Addr(4, 2, 8));
    QCOMPARE(mg.find_db(8)->address().ug, 8);
    QVERIFY(!mg.find_db(9));
    mg.remove_db(7);
    QCOMPARE(mg.db_count(), 1);
    QCOMPARE(mg.db(0)->address().ug, 8);
    mg.remove_db(7);
    QCOMPARE(mg.db_count(), 1);
}

void TstAddrTree::set_addr_data()
{
    ZT_Addr_Tree tree;
    tree.add_addr_db(1, 2, 3);
    // set_addr_data() takes the whole data area, so the buffer has to have its full size. Byte 254
    // is compared and copied even though the entry's type uses one byte.
    unsigned char data[k_addr_data_size];
    std::memset(data, 0, sizeof data);
    data[0] = 1;
    data[254] = 9;
    // A null address and one that is not in the tree are both refused, and the changed flag stays
    // down.
    QVERIFY(!tree.set_addr_data(ZT_Addr(), data));
    QVERIFY(!tree.set_addr_data(ZT_Addr(1, 2, 4), data));
    QVERIFY(!addr_values_changed());
    QVERIFY(tree.set_addr_data(ZT_Addr(1, 2, 3), data));
    QVERIFY(addr_values_changed());
    QCOMPARE(int(tree.find_addr_db(1, 2, 3)->get_data()[254]), 9);
    set_addr_values_changed(false);
    // Writing equal data succeeds without counting as a change.
    QVERIFY(tree.set_addr_data(ZT_Addr(1, 2, 3), data));
    QVERIFY(!addr_values_changed());
}

void TstAddrTree::tree_copy_is_independent()
{
    ZT_Addr_Tree a;
    a.add_addr_db(1, 1, 1)->m_str_comment = "a";
    ZT_Addr_Tree b(a);
    // If the copy shared its records with the original, this would rename both.
    b.find_addr_db(1, 1, 1)->m_str_comment = "b";
    QCOMPARE(a.find_addr_db(1, 1, 1)->m_str_comment, QByteArray("a"));
    ZT_Addr_Tree c;
    c = std::move(b);
    QCOMPARE(c.find_addr_db(1, 1, 1)->m_str_comment, QByteArray("b"));
    // The tree moved from is left empty and can still be asked for its count.
    QCOMPARE(b.count_addr_db(), 0);
}

void TstAddrTree::merge_as_tree_data()
{
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QStringList>("ops");
    QTest::addColumn<QStringList>("results");
    // The first new main group lands at position 3, behind the three of duplicates_tree(). Each
    // step builds on the earlier ones: "db 7 2 6" follows "db 7 2 5" in the second middle group
    // and so gets 3.1.1.
    QTest::newRow("new groups and entries")
        << false
        << QStringList({"db 7 1 1 Neu", "mg 7 2 EG", "db 7 2 5 x", "db 7 2 6 y", "hg 8 OG", "db 8 0 1 z", "find 7 2 6",
                        "find 8 0", "find 8", "find 7 2 7"})
        << QStringList({"3.0.0", "3.1", "3.1.0", "3.1.1", "4", "4.0.0", "3.1.1", "4.0", "4", "-"});
    // 1/1/3 lies in the second group 1/1, so the search misses it. Adding it puts a new entry
    // behind the three of the first group, at 0.0.3. In the same way "mg 1 2" creates 0.2,
    // although the second main group has a 1/2.
    QTest::newRow("the first of each number")
        << false
        << QStringList({"find 1 1 1", "db 1 1 1 neu", "find 1 1 3", "db 1 1 3 neu", "find 1 2", "mg 1 2 neu",
                        "hg 1 neu", "mg 1 1 neu", "find 1 1 2", "db 1 2 2 neu"})
        << QStringList({"0.0.0", "0.0.0", "-", "0.0.3", "-", "0.2", "0", "0.0", "0.0.2", "0.2.0"});
    // Adding 0/0/0 returns null but still creates the groups, so "find 0 0" gives 3.0.
    QTest::newRow("no address") << false << QStringList({"db 0 0 0 leer", "find 0 0 0", "find 0 0", "db 0 0 0 wieder"})
                                << QStringList({"-", "-", "3.0", "-"});
    // The merge also has to know what a new group brings along. 5/1/1 is found at 3.0.0 right
    // after "hg+ 5", and 5/1/2 goes behind the two entries carried in, to 3.0.2.
    QTest::newRow("groups carried in")
        << false
        << QStringList({"hg+ 5", "find 5 1 1", "db 5 1 1 neu", "db 5 1 2 neu", "mg+ 6 3", "find 6 3 2", "db 6 3 1 neu",
                        "db 6 3 3 neu", "find 6"})
        << QStringList({"3", "3.0.0", "3.0.0", "3.0.2", "4.0", "4.0.1", "4.0.0", "4.0.2", "4"});
    // The first search runs on an empty tree and finds nothing. Main group 3 comes into being with
    // the first entry, so "hg 3 y" renames it at position 0.
    QTest::newRow("empty tree") << true
                                << QStringList({"find 1", "db 3 1 7 Küche", "db 3 1 8 Bad", "find 3 1 7", "mg 3 2 x",
                                                "hg 3 y"})
                                << QStringList({"-", "0.0.0", "0.0.1", "0.0.0", "0.1", "0"});
}

// A merge gives what the tree's own operations give: the same records,
// the same tree, whatever the duplicates in the lists.
void TstAddrTree::merge_as_tree()
{
    QFETCH(bool, empty);
    QFETCH(QStringList, ops);
    QFETCH(QStringList, results);
    // Both trees are built separately in the same way. Their pointers differ, which is why the
    // results are compared as positions.
    ZT_Addr_Tree own = empty ? ZT_Addr_Tree() : duplicates_tree();
    ZT_Addr_Tree merged = empty ? ZT_Addr_Tree() : duplicates_tree();
    QCOMPARE(run_merge_ops(own, false, ops), results);
    QCOMPARE(run_merge_ops(merged, true, ops), results);
    QCOMPARE(shape(merged), shape(own));
    // The shape leaves out comments, types and data of the entries. The full record texts cover
    // these as well.
    QByteArray own_texts, merged_texts;
    for (const ZT_Addr_Tree *t : {&own, &merged})
        for (const ZT_Addr_HG &h : t->hg_list())
            for (const ZT_Addr_MG &m : h.mg_list())
                for (const ZT_Addr_Db &d : m.db_list())
                    (t == &own ? own_texts : merged_texts) += h.make_text() + m.make_text() + d.make_text() + '\n';
    QCOMPARE(merged_texts, own_texts);
}

TARNO_TEST_GUILESS_MAIN(TstAddrTree)
#include "tst_addr_tree.moc"
