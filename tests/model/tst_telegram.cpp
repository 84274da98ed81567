/*
 * Checks the telegram record ZT_Addr_Tgm and what happens when one is applied to an address tree.
 * The first tests pin the record's byte layout, its wire form, and its hex and text forms; the
 * middle ones check which entries take a telegram's data. The later ones change entries and trees
 * in many ways and check that the tree's index still finds the right entries, the last by
 * comparing it with a plain walk over a copy of the tree. The tests share one global flag, read
 * with addr_values_changed(), which has to be cleared before the step whose effect is checked.
 */
#include <QtTest>

#include <QRandomGenerator>

#include "model/zt_addr_tgm.h"
#include "model/zt_eis.h"
#include "support/test_registry.h"
#include "support/test_util.h"

namespace {

QByteArray addr_text(const ZT_Addr &a)
{
    return format_addr_text(a);
}

// Builds a telegram from module 2 to module 4 whose length is the number of bytes listed. The type
// is fixed at 1, and the bytes after the list stay as the constructor left them; the tests that
// compare whole data blocks count on those being zero.
ZT_Addr_Tgm make_tgm(int cmd, const ZT_Addr &group, std::initializer_list<int> bytes)
{
    ZT_Addr_Tgm t;
    t.m_cmd = cmd;
    t.m_addr_group = group;
    t.m_module_src = 2;
    t.m_module_dst = 4;
    int i = 0;
    for (int b : bytes)
        t.m_data[i++] = (unsigned char)b;
    t.m_data_length = i;
    t.m_data_typ = 1;
    return t;
}

// Joins the comments in list order, so comparing the result checks the order of the entries as
// well as which ones were reached.
QByteArray names(const QList<ZT_Addr_Db *> &list)
{
    QByteArray s;
    for (const ZT_Addr_Db *d : list)
        s += d->m_str_comment + " ";
    return s.trimmed();
}

// The result of applying a telegram by visiting every entry in tree order.
QList<ZT_Addr_Db *> apply_by_walk(ZT_Addr_Tree &tree, const ZT_Addr_Tgm &t)
{
    QList<ZT_Addr_Db *> out;
    // A telegram to the null address reaches nobody, even if an entry has that address or listens
    // to it.
    if (t.m_addr_group.is_null())
        return out;
    // Responses (1) and writes (2) also go to listeners; a read (0) or an unknown command stops at
    // the owner.
    const bool listeners = t.m_cmd == 1 || t.m_cmd == 2;
    for (int i = 0; i < tree.hg_count(); ++i) {
        ZT_Addr_HG *h = tree.hg(i);
        for (int j = 0; j < h->mg_count(); ++j) {
            ZT_Addr_MG *m = h->mg(j);
            for (int k = 0; k < m->db_count(); ++k) {
                ZT_Addr_Db *d = m->db(k);
                // Both conditions sit in one test per entry, so an entry that owns the address and
                // also listens to it is appended once.
                if (!(d->is_address(t.m_addr_group) || (listeners && d->is_listen_address(t.m_addr_group))))
                    continue;
                // The comparison has to come before the data are taken, or both sides would
                // already be equal. It covers the whole data block and raises the flag even for a
                // read, which leaves the entry's data as they were.
                if (std::memcmp(d->get_data(), t.m_data, k_addr_data_size) != 0)
                    set_addr_values_changed(true);
                d->set_data_from_tgm(t);
                out.append(d);
            }
        }
    }
    return out;
}

// Entry positions (hg, mg, db index) of a result list.
QByteArray positions(const ZT_Addr_Tree &tree, const QList<ZT_Addr_Db *> &list)
{
    // Pointers from two different trees can't be compared with each other, so each entry is named
    // by its place: the second entry of the first middle group in the first main group gives
    // "0.0.1 ".
    QByteArray s;
    for (const ZT_Addr_Db *p : list) {
        // Set on the first match, it ends all three loops, so each list item adds exactly one word
        // to the result.
        bool found = false;
        for (int i = 0; i < tree.hg_count() && !found; ++i) {
            const ZT_Addr_HG *h = tree.hg(i);
            for (int j = 0; j < h->mg_count() && !found; ++j) {
                const ZT_Addr_MG *m = h->mg(j);
                for (int k = 0; k < m->db_count() && !found; ++k) {
                    if (m->db(k) == p) {
                        s += QByteArray::number(i) + "." + QByteArray::number(j) + "." + QByteArray::number(k) + " ";
                        found = true;
                    }
                }
            }
        }
        // The pointer was compared but never read through, so an entry that has left the tree
        // shows up as a differing word instead of being dereferenced.
        if (!found)
            s += "STALE ";
    }
    return s;
}

// The fields an entry's text holds, and all its data bytes.
bool same_entry(const ZT_Addr_Db &a, const ZT_Addr_Db &b)
{
    return a.address() == b.address() && a.listen_addresses() == b.listen_addresses()
           && a.m_str_comment == b.m_str_comment && a.m_data_typ == b.m_data_typ
           && a.m_data_signed == b.m_data_signed && a.m_fread_init == b.m_fread_init
           && a.m_fread_zykl == b.m_fread_zykl && a.m_fread_ack == b.m_fread_ack
           && std::memcmp(a.get_data(), b.get_data(), k_addr_data_size) == 0;
}

// The entries of two trees in tree order are the same. Field by field: the
// whole tree's text, thousands of times over, made the randomised
// comparison below take minutes with the sanitizers.
bool same_entries(const ZT_Addr_Tree &a, const ZT_Addr_Tree &b)
{
    // Flattens a tree to pointers in tree order. They point into the tree itself, so they hold
    // only while it is not changed, as is the case during the comparison.
    const auto entries = [](const ZT_Addr_Tree &tree) {
        std::vector<const ZT_Addr_Db *> out;
        for (const ZT_Addr_HG &h : tree.hg_list())
            for (const ZT_Addr_MG &m : h.mg_list())
                for (const ZT_Addr_Db &d : m.db_list())
                    out.push_back(&d);
        return out;
    };
    const std::vector<const ZT_Addr_Db *> ea = entries(a);
    const std::vector<const ZT_Addr_Db *> eb = entries(b);
    // The loop below indexes both lists with one counter, so their sizes must match first.
    if (ea.size() != eb.size())
        return false;
    for (std::size_t i = 0; i < ea.size(); ++i)
        if (!same_entry(*ea[i], *eb[i]))
            return false;
    return true;
}

} // namespace

// QtTest runs the private slots as tests. A slot whose name ends in _data fills the rows for the
// slot of the same name without that ending, and init() runs before each test and each of its
// rows.
class TstTelegram : public QObject {
    Q_OBJECT
private slots:
    void init();
    void record_layout();
    void fill_lengths_data();
    void fill_lengths();
    void fill_fields();
    void wire_assign();
    void data_hex();
    void parse_hex_data();
    void parse_hex();
    void parse_hex_capped();
    void text_form_data();
    void text_form();
    void entry_takes_telegram_data_data();
    void entry_takes_telegram_data();
    void apply_write_reaches_owner_and_listeners();
    void apply_reaches_every_entry_of_a_crowded_address_data();
    void apply_reaches_every_entry_of_a_crowded_address();
    void apply_commands_data();
    void apply_commands();
    void apply_type0_entry();
    void apply_zero_address_ignored();
    void apply_changed_flag();
    void apply_after_every_write_data();
    void apply_after_every_write();
    void index_follows_changes();
    void index_kept_by_unchanged_records();
    void index_equals_full_walk();
};

// The flag is global to the program, so without this a change made by one test or row would still
// show in the next.
void TstTelegram::init()
{
    set_addr_values_changed(false);
}

// Pins the record byte by byte, since it is sent as it lies in memory: source, destination and
// command at 0, 4 and 8, the two addresses at 12 and 24, type and length at 36 and 40, data from
// 44. Moving or resizing a field breaks this test.
void TstTelegram::record_layout()
{
    ZT_Addr_Tgm t;
    QCOMPARE(int(sizeof t), 300);
    // Four different bytes show the byte order: the lowest, 01, has to come first on the wire.
    t.m_module_src = 0x04030201;
    t.m_module_dst = 2;
    t.m_cmd = 2;
    t.m_addr_sender = ZT_Addr(1, 1, 64);
    t.m_addr_group = ZT_Addr(1, 2, 0x0300);
    t.m_data_typ = 5;
    t.m_data_length = 2;
    t.m_data[0] = 0x0C;
    t.m_data[1] = 0x33;
    const QByteArray raw(t.wire_data(), t.wire_length());
    // The wire length is 45 plus the data length, here 45 + 2. The 44 bytes before the data and
    // the two data bytes make 46, so one byte after the data goes along, the last 00 in the check
    // of mid(44).
    QCOMPARE(raw.size(), 47);
    QCOMPARE(raw.left(12).toHex(), QByteArray("010203040200000002000000"));
    QCOMPARE(raw.mid(12, 12).toHex(), QByteArray("010000000100000040000000"));
    QCOMPARE(raw.mid(24, 12).toHex(), QByteArray("010000000200000000030000"));
    QCOMPARE(raw.mid(36, 8).toHex(), QByteArray("0500000002000000"));
    QCOMPARE(raw.mid(44).toHex(), QByteArray("0c3300"));

    t.clear();
    // Reads the full 300 bytes, not just the wire length, so the data tail and m_pad have to be
    // zero too.
    const QByteArray zero(t.wire_data(), 300);
    QCOMPARE(zero, QByteArray(300, '\0'));
}

// The third column is the second plus 45, for example 254 + 45 = 299 for type 15. A type that is
// not known falls back to one data byte.
void TstTelegram::fill_lengths_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("wire");
    QTest::newRow("0") << 0 << 1 << 46;
    QTest::newRow("1") << 1 << 1 << 46;
    QTest::newRow("3") << 3 << 3 << 48;
    QTest::newRow("4") << 4 << 3 << 48;
    QTest::newRow("5") << 5 << 2 << 47;
    QTest::newRow("9") << 9 << 4 << 49;
    QTest::newRow("10") << 10 << 2 << 47;
    QTest::newRow("12") << 12 << 4 << 49;
    QTest::newRow("15") << 15 << 254 << 299;
    QTest::newRow("16") << 16 << 8 << 53;
    QTest::newRow("17") << 17 << 8 << 53;
    QTest::newRow("unknown") << 42 << 1 << 46;
}

void TstTelegram::fill_lengths()
{
    QFETCH(int, type);
    QFETCH(int, length);
    QFETCH(int, wire);
    ZT_Addr_Db e(1, 2, 3, "x", type);
    ZT_Addr_Tgm t;
    t.fill_from_addr_db(e, 2, 4, 2, ZT_Addr(1, 1, 64));
    QCOMPARE(t.m_data_length, length);
    QCOMPARE(t.wire_length(), wire);
    QCOMPARE(t.m_data_typ, type);
}

// Filling replaces the whole record: the old m_pad of 9 has to be gone, and byte 254 has to arrive
// although type 5 sends just two bytes.
void TstTelegram::fill_fields()
{
    ZT_Addr_Db e(1, 2, 3, "x", 5);
    // 21.5 as EIS 5 is 0x0C33: exponent 1 and mantissa 0x433 = 1075, and 0.01 * 1075 * 2 = 21.5.
    // The first byte, 0x0C, is checked below.
    e.set_value(21.5);
    e.get_data()[254] = 0x42;
    ZT_Addr_Tgm t;
    t.m_pad = 9;
    ZT_Addr_Tgm &r = t.fill_from_addr_db(e, 2, 4, 2, ZT_Addr(1, 1, 64));
    QCOMPARE(&r, &t);
    QCOMPARE(t.m_cmd, 2);
    QCOMPARE(t.m_module_src, 4);
    QCOMPARE(t.m_module_dst, 2);
    QCOMPARE(addr_text(t.m_addr_sender), QByteArray("1/1/64"));
    QCOMPARE(addr_text(t.m_addr_group), QByteArray("1/2/3"));
    QCOMPARE(int(t.m_data[0]), 0x0C);
    QCOMPARE(int(t.m_data[254]), 0x42);
    QCOMPARE(int(t.m_pad), 0);
}

void TstTelegram::wire_assign()
{
    ZT_Addr_Tgm sent = make_tgm(2, ZT_Addr(1, 2, 3), {0x0C, 0x33});
    sent.m_data[10] = 0x77; // beyond the sent bytes: not received
    ZT_Addr_Tgm got;
    // The receiver starts out full of 0xEE, so the zero expected at byte 10 shows that bytes
    // beyond the received ones are cleared and not left from before.
    std::memset(got.m_data, 0xEE, sizeof got.m_data);
    got.assign_wire(sent.wire_data(), sent.wire_length());
    QCOMPARE(addr_text(got.m_addr_group), QByteArray("1/2/3"));
    QCOMPARE(got.m_data_length, 2);
    QCOMPARE(int(got.m_data[1]), 0x33);
    QCOMPARE(int(got.m_data[10]), 0);

    // 400 bytes go into a record of 300. m_pad is its last byte, so finding 0x11 there shows the
    // record was filled to the end.
    QByteArray big(400, '\x11');
    got.assign_wire(big.constData(), big.size()); // longer than the record: cut
    QCOMPARE(int(got.m_pad), 0x11);
    // A null source clears the record whatever length is given; m_cmd held 0x11111111 from the
    // step before.
    got.assign_wire(nullptr, 10);
    QCOMPARE(got.m_cmd, 0);

    // A length outside the data block is clamped before it is used: 1000 counts as 255 and gives
    // 45 + 255 = 300, -5 counts as 0 and gives 45.
    ZT_Addr_Tgm odd;
    odd.m_data_length = 1000;
    QCOMPARE(odd.wire_length(), 300);
    odd.m_data_length = -5;
    QCOMPARE(odd.wire_length(), 45);
}

// Two digits per data byte, as many bytes as the length says. Zero and negative lengths give an
// empty text, and 999 is cut to the 255 bytes the record holds, which makes 510 characters.
void TstTelegram::data_hex()
{
    ZT_Addr_Tgm t = make_tgm(2, ZT_Addr(1, 2, 3), {0xAB, 0x01, 0xFF});
    QCOMPARE(t.format_data_hex(), QByteArray("AB01FF"));
    t.m_data_length = 0;
    QCOMPARE(t.format_data_hex(), QByteArray());
    t.m_data_length = -1;
    QCOMPARE(t.format_data_hex(), QByteArray());
    t.m_data_length = 999;
    QCOMPARE(t.format_data_hex().size(), 510);
}

// The expected bytes include the 0xEE the test fills in beforehand, so an EE marks a byte that was
// not written. For "ABCDE" the result is AB and CD, the odd E is dropped, and the third byte keeps
// its EE.
void TstTelegram::parse_hex_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QByteArray>("first3");
    QTest::newRow("five characters write two bytes") << QByteArray("ABCDE") << QByteArray("ABCDEE");
    QTest::newRow("one character writes nothing") << QByteArray("A") << QByteArray("EEEEEE");
    QTest::newRow("empty writes nothing") << QByteArray() << QByteArray("EEEEEE");
    QTest::newRow("lower case") << QByteArray("0a0b0c") << QByteArray("0A0B0C");
    // A pair without a valid digit gives 00, and "1z" gives 01, not 10: the 1 counts as the whole
    // number.
    QTest::newRow("invalid digits") << QByteArray("zz1z") << QByteArray("0001EE");
}

void TstTelegram::parse_hex()
{
    QFETCH(QByteArray, hex);
    QFETCH(QByteArray, first3);
    ZT_Addr_Tgm t;
    std::memset(t.m_data, 0xEE, sizeof t.m_data);
    // Parsing writes data bytes and leaves the length alone, so a caller has to set m_data_length
    // itself.
    t.m_data_length = 7;
    t.parse_data_hex(hex);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(t.m_data), 3).toHex().toUpper(), first3);
    QCOMPARE(t.m_data_length, 7);
}

// 600 digits stand for 300 bytes, but m_data ends at byte 254. m_pad lies directly behind it and
// would be the first byte overwritten if the cap were missing.
void TstTelegram::parse_hex_capped()
{
    ZT_Addr_Tgm t;
    t.m_pad = 0x5A;
    t.parse_data_hex(QByteArray(600, '1'));
    QCOMPARE(int(t.m_data[254]), 0x11);
    QCOMPARE(int(t.m_pad), 0x5A);
}

// The tab-separated columns are prefix, sender and group, value, type, data in hex, command and
// source module. CMD_RESP and CMD_READ carry a trailing space that brings them to the width of
// CMD_WRITE.
void TstTelegram::text_form_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("module");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("write EIS 1") << 1 << 2 << 4 << QByteArray("\x01", 1) << 1
                                 << QByteArray("Tx\t1.1.64->1/2/3\t1.0\tEIS 1\t01\tCMD_WRITE\tHMI");
    QTest::newRow("response EIS 5") << 5 << 1 << 2 << QByteArray("\x0C\x33", 2) << 2
                                    << QByteArray("Tx\t1.1.64->1/2/3\t21.5\tEIS 5\t0C33\tCMD_RESP \tSERVER");
    QTest::newRow("read, all 4 bytes shown") << 9 << 0 << 2 << QByteArray("\x3F\x80\x00\x00", 4) << 4
                                             << QByteArray("Tx\t1.1.64->1/2/3\t1.0\tEIS 9\t3F800000\tCMD_READ \tSERVER");
    // Type 10 is shown unsigned: FF FF reads as 65535.0 and not as -1.
    QTest::newRow("negative value") << 10 << 2 << 4 << QByteArray("\xFF\xFF", 2) << 2
                                    << QByteArray("Tx\t1.1.64->1/2/3\t65535.0\tEIS 10\tFFFF\tCMD_WRITE\tHMI");
    QTest::newRow("no EIS") << 0 << 2 << 4 << QByteArray("\x05", 1) << 1
                            << QByteArray("Tx\t1.1.64->1/2/3\t----\tNO_EIS\t05\tCMD_WRITE\tHMI");
    // The size is passed explicitly because the data contain a zero byte. The value column ends
    // before it, while the hex column still shows it as 00.
    QTest::newRow("text") << 15 << 2 << 4 << QByteArray("Hallo\0", 6) << 6
                          << QByteArray("Tx\t1.1.64->1/2/3\tHallo\tEIS 15\t48616C6C6F00\tCMD_WRITE\tHMI");
    QTest::newRow("unknown command and module") << 1 << 7 << 0 << QByteArray("\x01", 1) << 1
                                                << QByteArray("Tx\t1.1.64->1/2/3\t1.0\tEIS 1\t01\tCMD_UNKNOWN:7\tUNKNOWN");
    QTest::newRow("module 31") << 1 << 2 << 31 << QByteArray("\x00", 1) << 1
                               << QByteArray("Tx\t1.1.64->1/2/3\t0.0\tEIS 1\t00\tCMD_WRITE\tUNKNOWN");
    // With length 0 the hex column is empty, yet the value column still shows 0.0, so the value
    // doesn't depend on the length.
    QTest::newRow("negative module") << 1 << 2 << -1 << QByteArray("\x00", 1) << 0
                                     << QByteArray("Tx\t1.1.64->1/2/3\t0.0\tEIS 1\t\tCMD_WRITE\tUNKNOWN");
}

void TstTelegram::text_form()
{
    QFETCH(int, type);
    QFETCH(int, cmd);
    QFETCH(int, module);
    QFETCH(QByteArray, data);
    QFETCH(int, length);
    QFETCH(QByteArray, text);
    ZT_Addr_Tgm t;
    t.m_data_typ = type;
    t.m_cmd = cmd;
    t.m_module_src = module;
    t.m_addr_sender = ZT_Addr(1, 1, 64);
    t.m_addr_group = ZT_Addr(1, 2, 3);
    std::memcpy(t.m_data, data.constData(), size_t(data.size()));
    t.m_data_length = length;
    const ZT_Addr_Tgm before = t; // the text form must not rewrite the data
    QCOMPARE(t.to_text("Tx"), text);
    // Compares the complete record, with the data tail and m_pad, against the copy taken before
    // the call.
    QCOMPARE(std::memcmp(&before, &t, sizeof t), 0);
}

// Whether data are taken hangs on two things: a read never writes, and an entry of type 0 accepts
// nothing. An unknown command such as 3 is treated like a write here.
void TstTelegram::entry_takes_telegram_data_data()
{
    QTest::addColumn<int>("entry_type");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<bool>("taken");
    QTest::newRow("write") << 1 << 2 << true;
    QTest::newRow("response") << 5 << 1 << true;
    QTest::newRow("unknown command") << 1 << 3 << true;
    QTest::newRow("read") << 1 << 0 << false;
    QTest::newRow("type 0") << 0 << 2 << false;
}

void TstTelegram::entry_takes_telegram_data()
{
    QFETCH(int, entry_type);
    QFETCH(int, cmd);
    QFETCH(bool, taken);
    ZT_Addr_Db e(1, 2, 3, "e", entry_type);
    ZT_Addr_Tgm t = make_tgm(cmd, ZT_Addr(1, 2, 3), {0x01, 0x02});
    // Lies far behind the two bytes that m_data_length covers. The comparison below spans the
    // whole block, so the entry has to take this byte too.
    t.m_data[200] = 3;
    t.m_data_typ = 9; // not looked at
    e.set_data_from_tgm(t);
    QCOMPARE(std::memcmp(e.get_data(), t.m_data, k_addr_data_size) == 0, taken);
    // Taking different data raises the global flag even when the entry is called directly and not
    // through a tree.
    QCOMPARE(addr_values_changed(), taken);
    QCOMPARE(e.m_data_typ, entry_type);
}

void TstTelegram::apply_write_reaches_owner_and_listeners()
{
    ZT_Addr_Tree tree;
    // Main group 2 is added first and so comes first in tree order, which is why L1 stands before
    // the owner in the expected names. Each new entry is set up before the next is added, since
    // adding can move entries.
    ZT_Addr_Db *a = tree.add_addr_db(2, 1, 1);
    a->m_str_comment = "L1";
    a->add_listen_address(ZT_Addr(1, 2, 3));
    tree.add_addr_db(1, 2, 3)->m_str_comment = "owner";
    ZT_Addr_Db *c = tree.add_addr_db(1, 2, 9);
    c->m_str_comment = "L2";
    c->add_listen_address(ZT_Addr(5, 5, 5));
    c->add_listen_address(ZT_Addr(1, 2, 3));
    c->add_listen_address(ZT_Addr(1, 2, 3)); // twice: reached once
    tree.add_addr_db(1, 2, 4)->m_str_comment = "other";

    const ZT_Addr_Tgm t = make_tgm(2, ZT_Addr(1, 2, 3), {0x01});
    const QList<ZT_Addr_Db *> hit = apply_tgm_to_addr_tree(tree, t);
    QCOMPARE(names(hit), QByteArray("L1 owner L2"));
    for (ZT_Addr_Db *d : hit)
        QCOMPARE(int(d->get_data()[0]), 1);
    QCOMPARE(int(tree.find_addr_db(1, 2, 4)->get_data()[0]), 0);
    // An address that no entry owns or listens to gives an empty result, not an error.
    QVERIFY(tree.apply_tgm(make_tgm(1, ZT_Addr(7, 7, 7), {1})).isEmpty());
}

void TstTelegram::apply_reaches_every_entry_of_a_crowded_address_data()
{
    // entries held by the index in place, and in a run of their own
    QTest::addColumn<int>("listeners");
    for (int n : {0, 1, 2, 5, 6, 7, 12})
        QTest::newRow(QByteArray::number(n).constData()) << n;
}

void TstTelegram::apply_reaches_every_entry_of_a_crowded_address()
{
    QFETCH(int, listeners);
    ZT_Addr_Tree tree;
    QByteArray want;
    // listeners before and after the owner in tree order (main groups in
    // the order added), some on an address of few entries too
    auto add_listener = [&](int i) {
        // Even numbers go to main group 1 and odd ones to 3, with the owner in 2. For five
        // listeners the expected order is L0 L2 L4 owner L1 L3.
        ZT_Addr_Db *d = tree.add_addr_db(i % 2 ? 3 : 1, 0, i + 1);
        d->m_str_comment = "L" + QByteArray::number(i);
        if (i % 3 == 0)
            d->add_listen_address(ZT_Addr(4, 4, 4));
        d->add_listen_address(ZT_Addr(2, 0, 7));
    };
    for (int i = 0; i < listeners; i += 2)
        add_listener(i);
    tree.add_addr_db(2, 0, 7)->m_str_comment = "owner";
    tree.add_addr_db(2, 0, 8)->m_str_comment = "other";
    for (int i = 1; i < listeners; i += 2)
        add_listener(i);
    for (int i = 0; i < listeners; i += 2)
        want += "L" + QByteArray::number(i) + " ";
    want += "owner";
    for (int i = 1; i < listeners; i += 2)
        want += " L" + QByteArray::number(i);

    const QList<ZT_Addr_Db *> hit = tree.apply_tgm(make_tgm(ZT_TGM_CMD_WRITE, ZT_Addr(2, 0, 7), {0x05}));
    QCOMPARE(names(hit), want);
    for (ZT_Addr_Db *d : hit)
        QCOMPARE(int(d->get_data()[0]), 5);
    QCOMPARE(int(tree.find_addr_db(2, 0, 8)->get_data()[0]), 0);
    // The return value is the number of entries reached, the listeners plus the owner. No entry is
    // moved by this call, so the pointers in hit can be read again afterwards.
    QCOMPARE(tree.apply_tgm_in_place(make_tgm(ZT_TGM_CMD_RESP, ZT_Addr(2, 0, 7), {0x06})), listeners + 1);
    for (ZT_Addr_Db *d : hit)
        QCOMPARE(int(d->get_data()[0]), 6);
    // a read reaches the owner alone
    QCOMPARE(names(tree.apply_tgm(make_tgm(ZT_TGM_CMD_READ, ZT_Addr(2, 0, 7), {0x07}))), QByteArray("owner"));
    // Every third listener, starting with L0, also listens to 4/4/4. That is the listener count
    // divided by three and rounded up: for 7 they are L0, L3 and L6, and (7 + 2) / 3 = 3.
    QCOMPARE(tree.apply_tgm_in_place(make_tgm(ZT_TGM_CMD_WRITE, ZT_Addr(4, 4, 4), {0x08})), (listeners + 2) / 3);
}

// data_changed speaks of the owner. Being reached and being changed are separate: a read returns
// the owner but leaves its data alone.
void TstTelegram::apply_commands_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("reached");
    QTest::addColumn<bool>("data_changed");
    QTest::newRow("read: owner only, no data") << 0 << QByteArray("owner") << false;
    QTest::newRow("response: owner and listener") << 1 << QByteArray("owner listener") << true;
    QTest::newRow("write: owner and listener") << 2 << QByteArray("owner listener") << true;
    QTest::newRow("unknown: owner only") << 5 << QByteArray("owner") << true;
}

void TstTelegram::apply_commands()
{
    QFETCH(int, cmd);
    QFETCH(QByteArray, reached);
    QFETCH(bool, data_changed);
    ZT_Addr_Tree tree;
    ZT_Addr_Db *o = tree.add_addr_db(1, 2, 3);
    o->m_str_comment = "owner";
    ZT_Addr_Db *l = tree.add_addr_db(1, 2, 4);
    l->m_str_comment = "listener";
    l->add_listen_address(ZT_Addr(1, 2, 3));
    const QList<ZT_Addr_Db *> hit = tree.apply_tgm(make_tgm(cmd, ZT_Addr(1, 2, 3), {0x01}));
    QCOMPARE(names(hit), reached);
    // The entries are looked up again by address, because the pointer o was obtained before the
    // second entry was added.
    QCOMPARE(int(tree.find_addr_db(1, 2, 3)->get_data()[0]), data_changed ? 1 : 0);
    const bool listener_reached = reached.contains("listener");
    QCOMPARE(int(tree.find_addr_db(1, 2, 4)->get_data()[0]), listener_reached ? 1 : 0);
}

// An entry of type 0 is still found and returned, but neither set_value(4) nor the telegram's 09
// gets into its data.
void TstTelegram::apply_type0_entry()
{
    ZT_Addr_Tree tree;
    ZT_Addr_Db *c = tree.add_addr_db(1, 2, 3);
    c->m_data_typ = 0;
    c->set_value(4);
    const QByteArray name = c->m_str_comment;
    const QList<ZT_Addr_Db *> hit = tree.apply_tgm(make_tgm(2, ZT_Addr(1, 2, 3), {0x09}));
    QCOMPARE(hit.size(), 1);
    QCOMPARE(int(hit.at(0)->get_data()[0]), 0);
    QCOMPARE(hit.at(0)->m_str_comment, name);
}

// The tree holds an entry at 0/0/0 and another that was given the null address to listen to, so
// the empty result comes from the telegram's address and not from a lack of candidates.
void TstTelegram::apply_zero_address_ignored()
{
    ZT_Addr_Tree tree;
    ZT_Addr_Db none(0, 0, 0, "none", 1);
    tree.add_or_update_addr_db(none);
    ZT_Addr_Db *l = tree.add_addr_db(1, 1, 1);
    l->add_listen_address(ZT_Addr());
    for (int cmd = 0; cmd <= 2; ++cmd)
        QVERIFY(tree.apply_tgm(make_tgm(cmd, ZT_Addr(), {0x01})).isEmpty());
    QCOMPARE(int(tree.hg(0)->mg(0)->db(0)->get_data()[0]), 0);
    QCOMPARE(int(l->get_data()[0]), 0);
    QVERIFY(!addr_values_changed());
}

void TstTelegram::apply_changed_flag()
{
    ZT_Addr_Tree tree;
    tree.add_addr_db(1, 2, 3)->set_value(1);
    // Cleared after set_value(), so that from here on only a telegram can raise the flag.
    set_addr_values_changed(false);
    tree.apply_tgm(make_tgm(2, ZT_Addr(1, 2, 3), {0x01}));
    QVERIFY(!addr_values_changed()); // same data
    tree.apply_tgm(make_tgm(2, ZT_Addr(1, 2, 3), {0x00}));
    QVERIFY(addr_values_changed());
    set_addr_values_changed(false);
    // Nothing is reached at 9/9/9, so there is nothing to compare and the flag stays down.
    tree.apply_tgm(make_tgm(2, ZT_Addr(9, 9, 9), {0x01}));
    QVERIFY(!addr_values_changed());
}

void TstTelegram::apply_after_every_write_data()
{
    // How the entry's data are written between two telegrams of the same
    // two bytes: the second changes what a comparison of all 255 bytes says.
    QTest::addColumn<int>("write");
    // The position in this list is the case number in the switch of the test below, so both must
    // be kept in the same order. Position 0 has no case of its own and changes nothing.
    const char *names[] = {"none", "subscript", "pointer", "memset whole", "memset zero", "copy of an entry",
                           "assignment", "set_value", "set_text_value", "parse", "set_addr_data",
                           "set_data_from_tgm", "telegram of more bytes"};
    for (int i = 0; i < int(std::size(names)); ++i)
        QTest::newRow(names[i]) << i;
}

void TstTelegram::apply_after_every_write()
{
    QFETCH(int, write);
    const ZT_Addr addr(1, 2, 3);
    for (int cmd : {ZT_TGM_CMD_READ, ZT_TGM_CMD_WRITE, ZT_TGM_CMD_RESP}) {
        ZT_Addr_Tree tree;
        ZT_Addr_Db *db = tree.add_addr_db(1, 2, 3);
        // Leaves 01 02 and zeros in the entry. The telegram sent after the switch carries the same
        // data, so a difference can only come from the write in between.
        tree.apply_tgm_in_place(make_tgm(ZT_TGM_CMD_WRITE, addr, {0x01, 0x02}));
        ZT_Addr_Db other(4, 4, 4, "other", 1);
        other.m_data[50] = 0x33;
        other.m_data[254] = 0x44;
        switch (write) {
        case 1: db->m_data[100] = 7; break;
        case 2: db->get_data()[200] = 9; break;
        case 3: std::memset(db->m_data, 0x05, sizeof db->m_data); break;
        case 4: std::memset(db->m_data, 0, sizeof db->m_data); break;
        case 5: std::memcpy(db->m_data, other.m_data, sizeof db->m_data); break;
        case 6: {
            // Assignment brings the other entry's address 4/4/4 along. The entry's own address is
            // put back, or the telegram to 1/2/3 would no longer reach it.
            const ZT_Addr own = db->address();
            *db = other;
            db->set_address(own);
            break;
        }
        case 7: db->set_value(1e6); break;
        case 8:
            db->m_data_typ = 15;
            // The text begins with the telegram's two bytes, so the difference lies entirely
            // behind them and a comparison of the sent length alone would miss it.
            db->set_text_value("\x01\x02 Text beyond the telegram");
            break;
        case 9: {
            ZT_Addr_Db d(1, 2, 3, "parsed", 1);
            d.m_data[0] = 1;
            d.m_data[1] = 2;
            d.m_data[120] = 0xAB;
            // The data take the way through the text form, where byte 120 has to survive for the
            // difference to be seen.
            db->set_text(d.make_text());
            break;
        }
        case 10: {
            unsigned char bytes[k_addr_data_size] = {1, 2};
            bytes[254] = 1;
            QVERIFY(tree.set_addr_data(addr, bytes));
            break;
        }
        case 11: {
            ZT_Addr_Tgm t = make_tgm(ZT_TGM_CMD_WRITE, addr, {0x01, 0x02});
            t.m_data[150] = 3;
            db->set_data_from_tgm(t);
            break;
        }
        case 12: {
            ZT_Addr_Tgm t = make_tgm(ZT_TGM_CMD_WRITE, addr, {0x01, 0x02});
            // Outside the telegram's length of 2, but applying works on the whole block, so the
            // entry holds this 4 until the next telegram replaces it.
            t.m_data[90] = 4;
            tree.apply_tgm_in_place(t);
            break;
        }
        default: break;
        }
        const QByteArray before(reinterpret_cast<const char *>(db->get_data()), k_addr_data_size);
        const ZT_Addr_Tgm t = make_tgm(cmd, addr, {0x01, 0x02});
        const QByteArray sent(reinterpret_cast<const char *>(t.m_data), k_addr_data_size);
        // The flag follows this comparison, not the taking of the data, so a read with different
        // data raises it as well.
        const bool differ = before != sent;
        const bool takes = differ && cmd != ZT_TGM_CMD_READ && db->m_data_typ != 0;
        set_addr_values_changed(false);
        QCOMPARE(tree.apply_tgm_in_place(t), 1);
        QCOMPARE(addr_values_changed(), differ);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(db->get_data()), k_addr_data_size), takes ? sent : before);
        // and once more: nothing left to change when it was taken
        set_addr_values_changed(false);
        tree.apply_tgm_in_place(t);
        // After a write the data are equal and the flag stays down. After a read of different data
        // nothing was taken, so the same difference raises it again: with byte 100 set to 7, a
        // read reports a change both times, a write just the first time.
        QCOMPARE(addr_values_changed(), differ && !takes);
    }
}

// Each step changes addresses or structure by another route and then sends a telegram. As a
// telegram has already been applied before most changes, an index that missed one would return an
// entry too many, too few or one that has moved.
void TstTelegram::index_follows_changes()
{
    ZT_Addr_Tree tree;
    ZT_Addr_Db *a = tree.add_addr_db(1, 1, 1);
    a->m_str_comment = "a";
    const ZT_Addr_Tgm to_111 = make_tgm(2, ZT_Addr(1, 1, 1), {1});
    const ZT_Addr_Tgm to_999 = make_tgm(2, ZT_Addr(9, 9, 9), {1});
    QCOMPARE(names(tree.apply_tgm(to_111)), QByteArray("a"));

    tree.find_addr_db(1, 1, 1)->set_address(ZT_Addr(1, 1, 2));
    QVERIFY(tree.apply_tgm(to_111).isEmpty());

    tree.find_addr_hg(1)->mg(0)->db(0)->add_listen_address(ZT_Addr(9, 9, 9));
    QCOMPARE(names(tree.apply_tgm(to_999)), QByteArray("a"));
    tree.find_addr_hg(1)->mg(0)->db(0)->clear_listen_addresses();
    QVERIFY(tree.apply_tgm(to_999).isEmpty());

    // A single parse replaces the comment and the listen addresses, so the entry has to be found
    // at 9/9/9 again under its new name.
    tree.find_addr_mg(1, 1)->db(0)->set_text(tt::fx("m_addr_write^1/1/2|m_str_comment^parsed|m_addr_listen_0^9/9/9|"));
    QCOMPARE(names(tree.apply_tgm(to_999)), QByteArray("parsed"));

    *tree.find_addr_mg(1, 1)->db(0) = ZT_Addr_Db(1, 1, 1, "assigned", 1);
    QCOMPARE(names(tree.apply_tgm(to_111)), QByteArray("assigned"));

    // structure changes move entries: the index must follow
    for (int u = 2; u < 200; ++u)
        tree.add_addr_db(1, 1, u)->m_str_comment = "n" + QByteArray::number(u);
    // add_db() appends a second entry with an address that is already there, and a telegram
    // reaches both. Removing that address then takes away just the first, "assigned", and leaves
    // "b".
    tree.find_addr_mg(1, 1)->add_db(ZT_Addr(1, 1, 1))->m_str_comment = "b";
    QCOMPARE(names(tree.apply_tgm(to_111)), QByteArray("assigned b"));
    tree.remove_addr_db(1, 1, 1);
    QCOMPARE(names(tree.apply_tgm(to_111)), QByteArray("b"));
    tree.find_addr_hg(1)->remove_mg(1);
    QVERIFY(tree.apply_tgm(to_111).isEmpty());
    tree.add_addr_db(1, 1, 1)->m_str_comment = "c";
    QCOMPARE(names(tree.apply_tgm(to_111)), QByteArray("c"));
    *tree.hg(0) = ZT_Addr_HG(1, "replaced");
    QVERIFY(tree.apply_tgm(to_111).isEmpty());
    tree.add_addr_db(1, 1, 1)->m_str_comment = "d";
    tree.clear_addr_tree();
    QVERIFY(tree.apply_tgm(to_111).isEmpty());

    // a copied tree answers with its own entries
    tree.add_addr_db(1, 1, 1)->m_str_comment = "orig";
    QCOMPARE(names(tree.apply_tgm(to_111)), QByteArray("orig"));
    // The copy's index must lead to the copy's own entries. If it still pointed into the first
    // tree, "orig" would be returned and written to.
    ZT_Addr_Tree copy(tree);
    copy.find_addr_db(1, 1, 1)->m_str_comment = "copy";
    QCOMPARE(names(copy.apply_tgm(to_111)), QByteArray("copy"));
    QCOMPARE(names(tree.apply_tgm(to_111)), QByteArray("orig"));
    ZT_Addr_Tree moved(std::move(copy));
    QCOMPARE(names(moved.apply_tgm(to_111)), QByteArray("copy"));
    // The entries have gone to the new tree, so the moved-from one must answer with nothing and
    // not with entries it no longer holds.
    QVERIFY(copy.apply_tgm(to_111).isEmpty());
}

void TstTelegram::index_kept_by_unchanged_records()
{
    // records that copy, assign or parse the same addresses again, or only
    // change values, leave the index as it is
    ZT_Addr_Tree tree;
    ZT_Addr_Db *e = tree.add_addr_db(1, 2, 3);
    e->add_listen_address(ZT_Addr(4, 5, 6));
    const ZT_Addr_Db *entry = tree.find_addr_db(1, 2, 3);
    ZT_Addr_Db pin;
    // This first assignment gives pin new addresses, which counts as a change, so it has to happen
    // before the generation is read. Repeating it afterwards must not count.
    pin = *entry;
    const QByteArray text = pin.serialize();
    tree.apply_tgm(make_tgm(2, ZT_Addr(1, 2, 3), {1}));
    const uint64_t gen = addr_tree_generation();
    pin = *entry;
    pin.set_text(text);
    pin.set_address(1, 2, 3);
    pin.set_listen_addresses({ZT_Addr(4, 5, 6)});
    pin.set_value(0);
    ZT_Addr_Db copy(*entry);
    ZT_Addr_Db moved(std::move(copy));
    tree.find_addr_db(1, 2, 3)->set_value(1);
    tree.find_addr_db(1, 2, 3)->m_str_comment = "renamed";
    tree.apply_tgm(make_tgm(2, ZT_Addr(4, 5, 6), {0}));
    QCOMPARE(addr_tree_generation(), gen);
    QCOMPARE(addr_text(copy.address()), QByteArray("1/2/3")); // a moved-from entry keeps its addresses
    QCOMPARE(copy.listen_addresses().size(), 1);

    // pin is in no tree, yet its new address moves the generation: the counter is shared by all
    // entries and does not belong to one tree.
    pin.set_address(1, 2, 4);
    QVERIFY(addr_tree_generation() != gen);
}

// Makes 4000 random changes and after each sends one to three telegrams three ways: through the
// tree's index, in place on a copy, and by the plain walk on another copy. Entries reached, flag
// and data have to agree every time.
void TstTelegram::index_equals_full_walk()
{
    // A fixed seed gives the same sequence on each run, so a failing step can be reproduced.
    QRandomGenerator rng(20261215);
    auto small_addr = [&rng]() {
        // Just 4 * 3 * 6 = 72 addresses, so that entries often share an address, listen to each
        // other and are hit by telegrams.
        return ZT_Addr(int(rng.bounded(4)), int(rng.bounded(3)), int(rng.bounded(6)));
    };
    auto random_listen = [&](ZT_Addr_Db &d) {
        QVector<ZT_Addr> l;
        const int n = int(rng.bounded(4));
        // Up to three listen addresses, about one in five of them the entry's own address. Such an
        // entry is owner and listener at once and must still be reached once.
        for (int i = 0; i < n; ++i)
            l.append(rng.bounded(5) == 0 ? d.address() : small_addr());
        d.set_listen_addresses(l);
    };
    auto random_entry = [&](ZT_Addr_Tree &tree) -> ZT_Addr_Db * {
        const int n = tree.count_addr_db();
        if (n == 0)
            return nullptr;
        // Picks evenly among all entries by counting through the middle groups. With groups of 3
        // and 4 entries, a pick of 5 passes the first, becomes 2 and lands on the third entry of
        // the second.
        int pick = int(rng.bounded(n));
        for (int i = 0; i < tree.hg_count(); ++i)
            for (int j = 0; j < tree.hg(i)->mg_count(); ++j) {
                ZT_Addr_MG *m = tree.hg(i)->mg(j);
                if (pick < m->db_count())
                    return m->db(pick);
                pick -= m->db_count();
            }
        return nullptr;
    };

    ZT_Addr_Tree tree;
    int compared = 0, non_empty = 0;
    for (int step = 0; step < 4000; ++step) {
        const ZT_Addr a = small_addr();
        ZT_Addr_Db *e = nullptr;
        switch (rng.bounded(18)) {
        case 0:
        case 1: {
            ZT_Addr_Db d(a.hg, a.mg, a.ug, "u" + QByteArray::number(step), int(rng.bounded(18)));
            random_listen(d);
            tree.add_or_update_addr_db(d);
            break;
        }
        case 2:
            tree.add_addr_db(a.hg, a.mg, a.ug)->m_str_comment = "n" + QByteArray::number(step);
            break;
        case 3:
            tree.remove_addr_db(a);
            break;
        case 4:
            // Removing whole groups is made rarer than the other changes, or the tree would be
            // nearly empty much of the time and there would be little to compare.
            if (rng.bounded(6) == 0)
                tree.remove_addr_mg(a.hg, a.mg);
            break;
        case 5:
            if (rng.bounded(20) == 0)
                tree.remove_addr_hg(a.hg);
            break;
        case 6:
            if ((e = random_entry(tree)))
                e->set_address(a);
            break;
        case 7:
            if ((e = random_entry(tree)))
                random_listen(*e);
            break;
        case 8:
            if ((e = random_entry(tree)))
                e->add_listen_address(a);
            break;
        case 9:
            if ((e = random_entry(tree)))
                e->remove_listen_address(int(rng.bounded(3)));
            break;
        case 10:
            if ((e = random_entry(tree))) {
                ZT_Addr_Db d(a.hg, a.mg, a.ug, "t" + QByteArray::number(step), 1);
                random_listen(d);
                e->set_text(d.serialize());
            }
            break;
        case 11:
            if ((e = random_entry(tree)))
                *e = ZT_Addr_Db(a.hg, a.mg, a.ug, "s" + QByteArray::number(step), 5);
            break;
        case 12:
            if (ZT_Addr_MG *m = tree.find_addr_mg(a.hg, a.mg))
                m->add_db(small_addr())->m_str_comment = "m" + QByteArray::number(step);
            break;
        case 13:
            tree.add_or_update_addr_mg(ZT_Addr_MG(a.hg, a.mg, "g"));
            break;
        case 14:
            if ((e = random_entry(tree)))
                e->set_value(double(rng.bounded(3)));
            break;
        case 15:
            // One chance in 18 * 200 = 3600 per step, so about one clearing in the 4000 steps.
            if (rng.bounded(200) == 0)
                tree.clear_addr_tree();
            break;
        case 16:
            // The second pick may be the same entry, so swapping an entry with itself occurs here,
            // and assigning it to itself in the next case.
            if ((e = random_entry(tree)))
                if (ZT_Addr_Db *f = random_entry(tree))
                    std::swap(*e, *f);
            break;
        case 17:
            if ((e = random_entry(tree)))
                if (ZT_Addr_Db *f = random_entry(tree))
                    *e = *f;
            break;
        }

        // several telegrams between changes, so the index is reused too
        const int burst = 1 + int(rng.bounded(3));
        for (int b = 0; b < burst; ++b) {
            // Both copies are taken before the telegram touches the tree, so the three ways start
            // from the same data.
            ZT_Addr_Tree reference(tree);
            ZT_Addr_Tgm t;
            // 0 to 3: read, response, write and one unknown command.
            t.m_cmd = int(rng.bounded(4));
            t.m_addr_group = rng.bounded(10) == 0 ? ZT_Addr() : small_addr();
            // Few different values, so a telegram often carries what an entry already holds and
            // the flag is tested both raised and not raised.
            t.m_data[0] = (unsigned char)rng.bounded(3);
            t.m_data[1] = (unsigned char)rng.bounded(2);
            t.m_data_length = 2;

            ZT_Addr_Tree in_place(tree);
            set_addr_values_changed(false);
            const int reached_in_place = in_place.apply_tgm_in_place(t);
            const bool flag_in_place = addr_values_changed();
            // All three ways report through the same global flag, so it is read after each one and
            // cleared before the next.
            set_addr_values_changed(false);
            const QList<ZT_Addr_Db *> by_index = tree.apply_tgm(t);
            const bool flag_index = addr_values_changed();
            set_addr_values_changed(false);
            const QList<ZT_Addr_Db *> by_walk = apply_by_walk(reference, t);
            const bool flag_walk = addr_values_changed();

            // The two lists point into different trees, so places are compared and not pointers.
            // The order has to match too.
            QCOMPARE(positions(tree, by_index), positions(reference, by_walk));
            QCOMPARE(flag_index, flag_walk);
            QVERIFY(same_entries(tree, reference));
            QCOMPARE(reached_in_place, by_walk.size());
            QCOMPARE(flag_in_place, flag_walk);
            QVERIFY(same_entries(in_place, reference));
            ++compared;
            if (!by_walk.isEmpty())
                ++non_empty;
        }
    }
    QVERIFY(compared > 4000);
    // Two empty results always agree, so at least a fifth of the telegrams must have reached an
    // entry for the comparison to mean something.
    QVERIFY2(non_empty > compared / 5, qPrintable(QString::number(non_empty)));
}

TARNO_TEST_GUILESS_MAIN(TstTelegram)
#include "tst_telegram.moc"
