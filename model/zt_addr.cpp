/*
 * Keeps the tree of group addresses: main groups hold middle groups, which hold entries with an
 * address, further listening addresses and a data area. Records are read from and written to field
 * texts, and merged into the tree by number. Every change of an address or a list raises one
 * generation counter; the number table of a middle group and the address index of the tree compare
 * it and are rebuilt when they are behind. Telegrams find their entries through that index, and
 * differing values set one shared changed flag.
 */
#include "model/zt_addr.h"

#include <QTextStream>
#include <algorithm>
#include <climits>
#include <cstring>
#include <cstdlib>
#include <new>
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "model/zt_addr_tgm.h"
#include "model/zt_eis.h"

namespace {

// One counter for all trees: an edit in one tree also makes the tables of the others stale, which
// costs a rebuild but never gives a wrong answer.
uint64_t s_generation = 1;
// Set wherever stored data change; nothing in here clears it, the caller does so through
// set_addr_values_changed.
bool s_values_changed = false;

// Has to follow every change that alters an address or moves, adds or removes records, because the
// lookup tables hold positions and raw pointers that would otherwise be used after they went
// stale.
inline void touch()
{
    ++s_generation;
}

inline void end_line(QTextStream &out, const char *text)
{
    out << QLatin1String(text) << QLatin1Char('\n');
    out.flush();
}

const QByteArray k_listen_absent = QByteArrayLiteral("_@emty");

} // namespace

// ---------------------------------------------------------------- address

namespace {
// "%d<sep>%d<sep>%d" into buf (at least 40 bytes); returns the length.
int format_addr(char *buf, const ZT_Addr &addr, char separator)
{
    // Three 32-bit numbers take at most 11 characters each with the sign, and the two separators
    // make 35, so 40 bytes are enough. No terminator is relied on; the length is returned.
    int n = zt_format_signed(buf, addr.hg);
    buf[n++] = separator;
    n += zt_format_signed(buf + n, addr.mg);
    buf[n++] = separator;
    n += zt_format_signed(buf + n, addr.ug);
    return n;
}
} // namespace

QByteArray format_addr_text(const ZT_Addr &addr, char separator)
{
    char buf[40];
    return QByteArray(buf, format_addr(buf, addr, separator));
}

void addr_field(ZT_Text_Writer &out, ZT_Key key, const ZT_Addr &addr, int index)
{
    char buf[40];
    out.field_n(key, buf, format_addr(buf, addr, '/'), index);
}

QByteArray format_addr_text(int hg, int mg, int ug)
{
    return format_addr_text(ZT_Addr(hg, mg, ug), '/');
}

ZT_Addr parse_addr_text(const char *text)
{
    return text ? parse_addr_text(text, int(std::strlen(text))) : ZT_Addr();
}

// Reads one to three numbers separated by '/', '.' or a space. "1/2/3" gives 1/2/3, "5" gives
// 5/0/0, and "1/515" is the two-level form and gives 1/2/3. A missing number counts as 0, so
// "1//3" is 1/0/3. Any other character before the third number ends, a minus sign included, gives
// 0/0/0; what follows the third number's separator is not read.
ZT_Addr parse_addr_text(const char *text, int length)
{
    if (!text || length <= 0)
        return ZT_Addr();
    const char *p = text;
    const char *const end = text + length;
    while (p < end && *p == ' ')
        ++p;
    if (p == end || *p == '\0')
        return ZT_Addr();

    int32_t numbers[2] = {0, 0};
    int count = 0;
    // 64 bits hold INT_MAX * 10 + 9, the largest value that can arise before the range check
    // below.
    int64_t current = 0;
    for (;; ++p) {
        // The end of the view acts as a terminator, so the text needs none of its own.
        const char c = p < end ? *p : '\0';
        if (c >= '0' && c <= '9') {
            // a number that no int holds is malformed, however many digits
            current = current * 10 + (c - '0');
            if (current > INT_MAX)
                return ZT_Addr();
            continue;
        }
        if (c != '/' && c != '.' && c != ' ' && c != '\0')
            return ZT_Addr();
        // The third number is returned at once, which is why only two are stored.
        if (count == 2)
            return ZT_Addr(numbers[0], numbers[1], int32_t(current));
        numbers[count++] = int32_t(current);
        current = 0;
        if (c == '\0')
            break;
    }
    // Two-level form: the low 8 bits are the sub group and the next 8 the middle group. 515 = 2 *
    // 256 + 3 gives 2 and 3; higher bits are dropped.
    if (count == 2)
        return ZT_Addr(numbers[0], (numbers[1] >> 8) & 0xFF, numbers[1] & 0xFF);
    return ZT_Addr(numbers[0], 0, 0);
}

ZT_Addr parse_addr_text(const QByteArray &text)
{
    return parse_addr_text(text.constData(), text.size());
}

// Parses straight from the record's text without copying the value. A missing field gives 0/0/0,
// the same as an unreadable one.
ZT_Addr read_addr_field(const ZT_Data &record, ZT_Key key, int index)
{
    const char *p = nullptr;
    int n = 0;
    if (!record.get_view(key, index, &p, &n))
        return ZT_Addr();
    return parse_addr_text(p, n);
}

void set_addr_values_changed(bool changed)
{
    s_values_changed = changed;
}

bool addr_values_changed()
{
    return s_values_changed;
}

uint64_t addr_tree_generation()
{
    return s_generation;
}

// ---------------------------------------------------------------- entry

ZT_Addr_Db::ZT_Addr_Db()
{
    keep_unknown_fields();
    std::memset(m_data, 0, sizeof m_data);
}

ZT_Addr_Db::ZT_Addr_Db(int hg, int mg, int ug, const QByteArray &name, int data_typ)
    : m_str_comment(name), m_data_typ(data_typ), m_addr_write(hg, mg, ug)
{
    keep_unknown_fields();
    std::memset(m_data, 0, sizeof m_data);
}

// The data area is zeroed before the parse, because parsing writes only the bytes it decodes and
// leaves the others as they are.
ZT_Addr_Db::ZT_Addr_Db(const QByteArray &text) : ZT_Data(text)
{
    keep_unknown_fields();
    std::memset(m_data, 0, sizeof m_data);
    parse_indexed();
}

// Does not touch the generation: a fresh copy is in no index yet, and the list operation that
// takes it in does the touching.
ZT_Addr_Db::ZT_Addr_Db(const ZT_Addr_Db &other)
    : ZT_Data(other), m_str_comment(other.m_str_comment), m_data_typ(other.m_data_typ),
      m_data_signed(other.m_data_signed), m_fread_init(other.m_fread_init), m_fread_zykl(other.m_fread_zykl),
      m_fread_ack(other.m_fread_ack), m_addr_write(other.m_addr_write), m_addr_listen(other.m_addr_listen)
{
    std::memcpy(m_data, other.m_data, sizeof m_data);
}

ZT_Addr_Db::ZT_Addr_Db(ZT_Addr_Db &&other) noexcept
    : ZT_Data(other), m_str_comment(std::move(other.m_str_comment)), m_data_typ(other.m_data_typ),
      m_data_signed(other.m_data_signed), m_fread_init(other.m_fread_init), m_fread_zykl(other.m_fread_zykl),
      m_fread_ack(other.m_fread_ack), m_addr_write(other.m_addr_write), m_addr_listen(other.m_addr_listen)
{
    // the source keeps its addresses (the list is shared, not moved), so a
    // source inside a tree needs no index update
    std::memcpy(m_data, other.m_data, sizeof m_data);
}

// Overwrites the entry in place, so pointers to it stay good. The addresses go through
// set_addresses last, which makes the indexes stale only if they really differ; copying new values
// onto an entry with the same addresses costs no rebuild.
ZT_Addr_Db &ZT_Addr_Db::operator=(const ZT_Addr_Db &other)
{
    if (this != &other) {
        m_text = other.m_text;
        m_kept = other.m_kept;
        m_str_comment = other.m_str_comment;
        std::memcpy(m_data, other.m_data, sizeof m_data);
        m_data_typ = other.m_data_typ;
        m_data_signed = other.m_data_signed;
        m_fread_init = other.m_fread_init;
        m_fread_zykl = other.m_fread_zykl;
        m_fread_ack = other.m_fread_ack;
        set_addresses(other.m_addr_write, other.m_addr_listen);
    }
    return *this;
}

ZT_Addr_Db &ZT_Addr_Db::operator=(ZT_Addr_Db &&other) noexcept
{
    if (this != &other) {
        m_text = std::move(other.m_text);
        m_kept = std::move(other.m_kept);
        m_str_comment = std::move(other.m_str_comment);
        std::memcpy(m_data, other.m_data, sizeof m_data);
        m_data_typ = other.m_data_typ;
        m_data_signed = other.m_data_signed;
        m_fread_init = other.m_fread_init;
        m_fread_zykl = other.m_fread_zykl;
        m_fread_ack = other.m_fread_ack;
        // The addresses are copied, not moved, so the source still matches any index that points
        // to it.
        set_addresses(other.m_addr_write, other.m_addr_listen);
    }
    return *this;
}

void ZT_Addr_Db::set_addresses(const ZT_Addr &addr, const QVector<ZT_Addr> &listen)
{
    // the index only depends on these two; unchanged values keep it valid
    if (m_addr_write != addr || m_addr_listen != listen)
        touch();
    m_addr_write = addr;
    m_addr_listen = listen;
}

ZT_Addr_Db::~ZT_Addr_Db() = default;

int ZT_Addr_Db::text_size_hint() const
{
    // 160 for the fixed fields, two hex digits per data byte and 24 per listening address. With
    // two listening addresses and a 5-character comment that is 213 plus the data digits.
    return 160 + 2 * k_addr_data_size + 24 * m_addr_listen.size() + m_str_comment.size();
}

void ZT_Addr_Db::write_fields(ZT_Text_Writer &out) const
{
    addr_field(out, "m_addr_write", m_addr_write);
    out.field("m_str_comment", m_str_comment);
    out.field("m_data_typ", unsigned(m_data_typ));
    out.field("m_data_signed", unsigned(m_data_signed));
    out.field("m_fread_init", unsigned(m_fread_init));
    out.field("m_fread_zykl", unsigned(m_fread_zykl));
    out.field("m_fread_ack", unsigned(m_fread_ack));
    {
        char hex[2 * k_addr_data_size];
        // Writes only the bytes the type uses; the cap keeps them within the hex buffer, which has
        // two digits for each byte of the data area.
        const int n = bytes_to_hex(hex, m_data, std::min(get_eis_data_length(m_data_typ), k_addr_data_size));
        out.field_n("m_data", hex, n, -1);
    }
    // Numbered from 0 without gaps, since parse stops at the first index it does not find.
    for (int i = 0; i < m_addr_listen.size(); ++i)
        addr_field(out, "m_addr_listen", m_addr_listen.at(i), i);
}

// Builds the text from the members alone and leaves m_text and the kept fields out of it. The
// merge rules use it to hand one entry's content to another.
QByteArray ZT_Addr_Db::make_text() const
{
    ZT_Text_Writer out(text_size_hint());
    write_fields(out);
    return out.take();
}

QByteArray ZT_Addr_Db::serialize()
{
    const int expected = text_size_hint();
    // Hands the old text to the writer before the members are written; m_text is set again from
    // the result, and the kept fields are added after that.
    ZT_Text_Writer out(std::move(m_text), expected);
    write_fields(out);
    m_text = out.take();
    merge_kept_fields();
    return m_text;
}

// Takes the members from the record's text, with defaults for missing fields; a missing type
// becomes 1. The old addresses are remembered so that a text that changes only values or the
// comment leaves the indexes valid.
void ZT_Addr_Db::parse()
{
    const ZT_Addr old_addr = m_addr_write;
    const QVector<ZT_Addr> old_listen = m_addr_listen;
    m_addr_write = read_addr_field(*this, "m_addr_write");
    m_str_comment = get_string("m_str_comment", QByteArray());
    m_data_typ = get_int("m_data_typ", 1);
    m_data_signed = get_int("m_data_signed", 0);
    m_fread_init = get_int("m_fread_init", 0);
    m_fread_zykl = get_int("m_fread_zykl", 0);
    m_fread_ack = get_int("m_fread_ack", 0);
    // bytes after the decoded ones keep their content; more than 255 pairs
    // are cut at the data area's end
    const char *value = nullptr;
    int length = 0;
    if (get_view("m_data", -1, &value, &length))
        hex_to_bytes(m_data, k_addr_data_size, value, length);
    m_addr_listen.clear();
    for (int i = 0; i < k_addr_listen_read_max; ++i) {
        // a value equal to the absent marker ends the list as well
        if (!get_view("m_addr_listen", i, &value, &length) ||
            (length == k_listen_absent.size() && std::memcmp(value, k_listen_absent.constData(), size_t(length)) == 0))
            break;
        m_addr_listen.append(parse_addr_text(value, length));
    }
    if (m_addr_write != old_addr || m_addr_listen != old_listen)
        touch();
}

void ZT_Addr_Db::write_xml(QTextStream &out)
{
    out << QLatin1String("\t<addr_db ");
    xml_attr(out, "addr_write", format_addr_text(m_addr_write));
    if (!m_str_comment.isEmpty())
        xml_attr(out, "comment", m_str_comment);
    xml_attr(out, "type", m_data_typ);
    xml_attr(out, "data_signed", m_data_signed);
    xml_attr(out, "fread_init", m_fread_init);
    xml_attr(out, "fread_zykl", m_fread_zykl);
    xml_attr(out, "fread_ack", m_fread_ack);
    xml_attr(out, "data", bytes_to_hex(m_data, std::min(get_eis_data_length(m_data_typ), k_addr_data_size)));
    end_line(out, ">");
    for (int i = 0; i < m_addr_listen.size(); ++i) {
        out << QLatin1String("\t\t<address ");
        xml_attr(out, "idx", i);
        xml_attr(out, "addr_listen", format_addr_text(m_addr_listen.at(i)));
        end_line(out, "/>");
    }
    end_line(out, "\t</addr_db>");
}

// Type 0 has no encoded data: its value is the number in the comment, with or without a leading
// '#', so "#21.5" gives 21.5 and an empty comment 0. Other types decode the data area.
double ZT_Addr_Db::get_value()
{
    if (m_data_typ == 0) {
        if (m_str_comment.isEmpty())
            return 0;
        const char *p = m_str_comment.constData();
        int n = m_str_comment.size();
        if (p[0] == '#') {
            ++p;
            --n;
        }
        return zt_strtod(p, n);
    }
    return decode_eis_value(m_data_typ, m_data, m_data_signed != 0);
}

void ZT_Addr_Db::set_value(double value)
{
    if (m_data_typ == 0) {
        std::memset(m_data, 0, sizeof m_data);
        m_str_comment = QByteArrayLiteral("#") + zt_format_double(value);
        return;
    }
    const double old = get_value();
    // Written as a negated equality so that NaN, which equals nothing, counts as a change.
    if (!(old == value))
        s_values_changed = true;
    // The whole area is cleared first, so no bytes of a longer earlier value stay behind the new
    // one.
    std::memset(m_data, 0, sizeof m_data);
    encode_eis_value(value, m_data, m_data_typ);
}

// Turns the entry into type 15 whatever it was before. Null is taken as an empty text, and a text
// longer than k_addr_text_max is cut; after a shorter one the cleared area supplies the zeros.
void ZT_Addr_Db::set_text_value(const char *text)
{
    if (!text)
        text = "";
    if (m_data_typ != 0 && std::strncmp(reinterpret_cast<const char *>(m_data), text, k_addr_text_max) != 0)
        s_values_changed = true;
    std::memset(m_data, 0, sizeof m_data);
    m_data_typ = 15;
    std::memcpy(m_data, text, strnlen(text, k_addr_text_max));
}

void ZT_Addr_Db::set_data_from_tgm(const ZT_Addr_Tgm &tgm)
{
    // A read telegram asks for a value and brings none to store, and a type 0 entry has its value
    // in the comment, so neither may overwrite the data.
    if (tgm.m_cmd == ZT_TGM_CMD_READ || m_data_typ == 0)
        return;
    if (std::memcmp(m_data, tgm.m_data, sizeof m_data) != 0)
        s_values_changed = true;
    std::memcpy(m_data, tgm.m_data, sizeof m_data);
}

void ZT_Addr_Db::set_address(int hg, int mg, int ug)
{
    set_address(ZT_Addr(hg, mg, ug));
}

void ZT_Addr_Db::set_address(const ZT_Addr &addr)
{
    if (m_addr_write != addr)
        touch();
    m_addr_write = addr;
}

bool ZT_Addr_Db::matches_address(const ZT_Addr &addr) const
{
    return m_addr_write == addr || is_listen_address(addr);
}

bool ZT_Addr_Db::is_listen_address(const ZT_Addr &addr) const
{
    for (const ZT_Addr &a : m_addr_listen)
        if (a == addr)
            return true;
    return false;
}

void ZT_Addr_Db::set_listen_addresses(const QVector<ZT_Addr> &list)
{
    set_addresses(m_addr_write, list);
}

// Appends without looking for duplicates; the index build passes over repeated addresses, so an
// entry still gets a telegram only once.
void ZT_Addr_Db::add_listen_address(const ZT_Addr &addr)
{
    m_addr_listen.append(addr);
    touch();
}

void ZT_Addr_Db::remove_listen_address(int index)
{
    if (index >= 0 && index < m_addr_listen.size()) {
        m_addr_listen.remove(index);
        touch();
    }
}

void ZT_Addr_Db::clear_listen_addresses()
{
    if (!m_addr_listen.isEmpty())
        touch();
    m_addr_listen.clear();
}

// ---------------------------------------------------------------- middle group

ZT_Addr_MG::ZT_Addr_MG()
{
    keep_unknown_fields();
}

ZT_Addr_MG::ZT_Addr_MG(int hg, int mg, const QByteArray &name) : m_str_name(name), m_num_hg(hg), m_num_mg(mg)
{
    keep_unknown_fields();
}

// The number table is not copied. It belongs to the source's list, and find_db builds one for the
// copy when it needs it.
ZT_Addr_MG::ZT_Addr_MG(const ZT_Addr_MG &other)
    : ZT_Data(other), m_str_name(other.m_str_name), m_num_hg(other.m_num_hg), m_num_mg(other.m_num_mg),
      m_db(other.m_db)
{
}

ZT_Addr_MG::ZT_Addr_MG(ZT_Addr_MG &&other) noexcept
    : ZT_Data(other), m_str_name(std::move(other.m_str_name)), m_num_hg(other.m_num_hg), m_num_mg(other.m_num_mg),
      m_db(std::move(other.m_db))
{
    // The entries now belong to this object and the source's list no longer has them, so any table
    // or index made before is out of date.
    touch();
}

ZT_Addr_MG &ZT_Addr_MG::operator=(const ZT_Addr_MG &other)
{
    if (this != &other) {
        m_text = other.m_text;
        m_kept = other.m_kept;
        m_str_name = other.m_str_name;
        m_num_hg = other.m_num_hg;
        m_num_mg = other.m_num_mg;
        m_db = other.m_db;
    }
    // The assignment replaces the entries of this group, so pointers to the old ones held in an
    // index must not be used again.
    touch();
    return *this;
}

ZT_Addr_MG &ZT_Addr_MG::operator=(ZT_Addr_MG &&other) noexcept
{
    if (this != &other) {
        m_text = std::move(other.m_text);
        m_kept = std::move(other.m_kept);
        m_str_name = std::move(other.m_str_name);
        m_num_hg = other.m_num_hg;
        m_num_mg = other.m_num_mg;
        m_db = std::move(other.m_db);
    }
    touch();
    return *this;
}

ZT_Addr_MG::~ZT_Addr_MG() = default;

QByteArray ZT_Addr_MG::make_text() const
{
    QByteArray out;
    append_field(out, "m_num_hg", m_num_hg);
    append_field(out, "m_num_mg", m_num_mg);
    append_field(out, "m_str_name", m_str_name);
    return out;
}

QByteArray ZT_Addr_MG::serialize()
{
    m_text = make_text();
    merge_kept_fields();
    return m_text;
}

void ZT_Addr_MG::parse()
{
    m_num_hg = get_int("m_num_hg", 0);
    m_num_mg = get_int("m_num_mg", 0);
    m_str_name = get_string("m_str_name", QByteArray());
}

// Middle groups write no element of their own.
void ZT_Addr_MG::write_xml(QTextStream &) {}

ZT_Addr_Db *ZT_Addr_MG::add_db(const ZT_Addr &addr)
{
    // Has to be asked before the append: touch() raises the generation, and afterwards every table
    // would look stale.
    const bool current = m_first_gen == addr_tree_generation();
    m_db.emplace_back();
    m_db.back().set_address(addr);
    touch();
    index_append(current);
    return &m_db.back();
}

ZT_Addr_Db *ZT_Addr_MG::append_db(const ZT_Addr_Db &db)
{
    const bool current = m_first_gen == addr_tree_generation();
    m_db.push_back(db);
    touch();
    index_append(current);
    return &m_db.back();
}

ZT_Addr_Db *ZT_Addr_MG::append_db(ZT_Addr_Db &&db)
{
    const bool current = m_first_gen == addr_tree_generation();
    m_db.push_back(std::move(db));
    touch();
    index_append(current);
    return &m_db.back();
}

namespace {
// Below this many entries a lookup scans the list.
constexpr size_t k_mg_scan_max = 16;
} // namespace

// Carries an up-to-date number table over an append, so that a long run of appends does not cause
// a full rebuild at each lookup. A table that was already stale is left for find_db to rebuild.
void ZT_Addr_MG::index_append(bool was_current) const
{
    if (!was_current)
        return;
    const int ug = m_db.back().address().ug;
    // A number already present keeps its earlier position, so a duplicate at the end is stored but
    // not found by number.
    if (!m_first.contains(ug))
        m_first.insert(ug, int(m_db.size()) - 1);
    m_first_gen = addr_tree_generation();
}

// Gives the first entry with this sub group number, or null. Lists of up to 16 entries are
// scanned; longer ones use a table from number to position, rebuilt here when the generation has
// moved on. The pointer leads into the list, so do not keep it across changes to that list.
ZT_Addr_Db *ZT_Addr_MG::find_db(int ug)
{
    if (m_db.size() <= k_mg_scan_max) {
        for (ZT_Addr_Db &d : m_db)
            if (d.address().ug == ug)
                return &d;
        return nullptr;
    }
    if (m_first_gen != addr_tree_generation()) {
        m_first.clear();
        m_first.reserve(int(m_db.size()));
        // Inserting replaces an earlier value, so running backwards leaves the lowest position:
        // for a number at 2 and 7, 7 goes in first and 2 replaces it.
        for (int j = int(m_db.size()) - 1; j >= 0; --j) // the first of a number wins
            m_first.insert(m_db[size_t(j)].address().ug, j);
        m_first_gen = addr_tree_generation();
    }
    const int i = m_first.value(ug, -1);
    return i < 0 ? nullptr : &m_db[size_t(i)];
}

// May still rebuild the number table behind the const, so it is not a pure read.
const ZT_Addr_Db *ZT_Addr_MG::find_db(int ug) const
{
    return const_cast<ZT_Addr_MG *>(this)->find_db(ug);
}

// Removes only the first entry with the number; a later duplicate stays and is the one found from
// then on.
void ZT_Addr_MG::remove_db(int ug)
{
    for (auto it = m_db.begin(); it != m_db.end(); ++it) {
        if (it->address().ug == ug) {
            m_db.erase(it);
            touch();
            // Returning at once matters: the erase has made the iterator invalid.
            return;
        }
    }
}

ZT_Addr_Db *ZT_Addr_MG::db(int index)
{
    return index >= 0 && index < int(m_db.size()) ? &m_db[size_t(index)] : nullptr;
}

const ZT_Addr_Db *ZT_Addr_MG::db(int index) const
{
    return const_cast<ZT_Addr_MG *>(this)->db(index);
}

// ---------------------------------------------------------------- main group

ZT_Addr_HG::ZT_Addr_HG()
{
    keep_unknown_fields();
}

ZT_Addr_HG::ZT_Addr_HG(int hg, const QByteArray &name) : m_str_name(name), m_num_hg(hg)
{
    keep_unknown_fields();
}

ZT_Addr_HG::ZT_Addr_HG(const ZT_Addr_HG &other)
    : ZT_Data(other), m_str_name(other.m_str_name), m_num_hg(other.m_num_hg), m_mg(other.m_mg)
{
}

// Being noexcept lets the tree's std::vector move its main groups, rather than copy their whole
// contents, when it grows.
ZT_Addr_HG::ZT_Addr_HG(ZT_Addr_HG &&other) noexcept
    : ZT_Data(other), m_str_name(std::move(other.m_str_name)), m_num_hg(other.m_num_hg), m_mg(std::move(other.m_mg))
{
    touch();
}

ZT_Addr_HG &ZT_Addr_HG::operator=(const ZT_Addr_HG &other)
{
    if (this != &other) {
        m_text = other.m_text;
        m_kept = other.m_kept;
        m_str_name = other.m_str_name;
        m_num_hg = other.m_num_hg;
        m_mg = other.m_mg;
    }
    touch();
    return *this;
}

ZT_Addr_HG &ZT_Addr_HG::operator=(ZT_Addr_HG &&other) noexcept
{
    if (this != &other) {
        m_text = std::move(other.m_text);
        m_kept = std::move(other.m_kept);
        m_str_name = std::move(other.m_str_name);
        m_num_hg = other.m_num_hg;
        m_mg = std::move(other.m_mg);
    }
    touch();
    return *this;
}

ZT_Addr_HG::~ZT_Addr_HG() = default;

QByteArray ZT_Addr_HG::make_text() const
{
    QByteArray out;
    append_field(out, "m_num_hg", m_num_hg);
    append_field(out, "m_str_name", m_str_name);
    return out;
}

QByteArray ZT_Addr_HG::serialize()
{
    m_text = make_text();
    merge_kept_fields();
    return m_text;
}

void ZT_Addr_HG::parse()
{
    m_num_hg = get_int("m_num_hg", 0);
    m_str_name = get_string("m_str_name", QByteArray());
}

void ZT_Addr_HG::write_xml(QTextStream &out)
{
    out << QLatin1String("\t<addr_hg ");
    xml_attr(out, "num_hg", m_num_hg);
    if (!m_str_name.isEmpty())
        xml_attr(out, "name", m_str_name);
    end_line(out, "/>");
}

ZT_Addr_MG *ZT_Addr_HG::add_mg(const ZT_Addr_MG &mg)
{
    m_mg.push_back(mg);
    // The copy takes this main group's number, whatever it carried before. The addresses of its
    // entries are not rewritten.
    m_mg.back().m_num_hg = m_num_hg;
    touch();
    return &m_mg.back();
}

ZT_Addr_MG *ZT_Addr_HG::find_mg(int mg)
{
    for (ZT_Addr_MG &m : m_mg)
        if (m.m_num_mg == mg)
            return &m;
    return nullptr;
}

const ZT_Addr_MG *ZT_Addr_HG::find_mg(int mg) const
{
    return const_cast<ZT_Addr_HG *>(this)->find_mg(mg);
}

void ZT_Addr_HG::remove_mg(int mg)
{
    for (auto it = m_mg.begin(); it != m_mg.end(); ++it) {
        if (it->m_num_mg == mg) {
            m_mg.erase(it);
            touch();
            return;
        }
    }
}

ZT_Addr_MG *ZT_Addr_HG::mg(int index)
{
    return index >= 0 && index < int(m_mg.size()) ? &m_mg[size_t(index)] : nullptr;
}

const ZT_Addr_MG *ZT_Addr_HG::mg(int index) const
{
    return const_cast<ZT_Addr_HG *>(this)->mg(index);
}

// ---------------------------------------------------------------- tree

ZT_Addr_Tree::ZT_Addr_Tree() = default;

ZT_Addr_Tree::ZT_Addr_Tree(const ZT_Addr_Tree &other) : m_hg(other.m_hg) {}

// The source's index points to entries that now belong to this tree, so the source is emptied and
// its index dropped. This tree builds its own index with the first telegram.
ZT_Addr_Tree::ZT_Addr_Tree(ZT_Addr_Tree &&other) noexcept : m_hg(std::move(other.m_hg))
{
    other.m_hg.clear();
    other.invalidate_index();
    touch();
}

ZT_Addr_Tree &ZT_Addr_Tree::operator=(const ZT_Addr_Tree &other)
{
    if (this != &other)
        m_hg = other.m_hg;
    // The old slots point to entries that the assignment has replaced.
    invalidate_index();
    touch();
    return *this;
}

ZT_Addr_Tree &ZT_Addr_Tree::operator=(ZT_Addr_Tree &&other) noexcept
{
    if (this != &other) {
        m_hg = std::move(other.m_hg);
        other.m_hg.clear();
        other.invalidate_index();
    }
    invalidate_index();
    touch();
    return *this;
}

ZT_Addr_Tree::~ZT_Addr_Tree() = default;

ZT_Addr_HG *ZT_Addr_Tree::hg(int index)
{
    return index >= 0 && index < int(m_hg.size()) ? &m_hg[size_t(index)] : nullptr;
}

const ZT_Addr_HG *ZT_Addr_Tree::hg(int index) const
{
    return const_cast<ZT_Addr_Tree *>(this)->hg(index);
}

ZT_Addr_HG *ZT_Addr_Tree::find_addr_hg(int hg)
{
    for (ZT_Addr_HG &h : m_hg)
        if (h.m_num_hg == hg)
            return &h;
    return nullptr;
}

ZT_Addr_MG *ZT_Addr_Tree::find_addr_mg(int hg, int mg)
{
    ZT_Addr_HG *h = find_addr_hg(hg);
    return h ? h->find_mg(mg) : nullptr;
}

// Goes down the three levels by number and gives null as soon as one is missing. 0/0/0 stands for
// "no address" and is never found, even if such an entry is stored.
ZT_Addr_Db *ZT_Addr_Tree::find_addr_db(int hg, int mg, int ug)
{
    if (hg == 0 && mg == 0 && ug == 0)
        return nullptr;
    ZT_Addr_MG *m = find_addr_mg(hg, mg);
    return m ? m->find_db(ug) : nullptr;
}

ZT_Addr_Db *ZT_Addr_Tree::find_addr_db(const ZT_Addr &addr)
{
    return find_addr_db(addr.hg, addr.mg, addr.ug);
}

const ZT_Addr_HG *ZT_Addr_Tree::find_addr_hg(int hg) const
{
    return const_cast<ZT_Addr_Tree *>(this)->find_addr_hg(hg);
}

const ZT_Addr_MG *ZT_Addr_Tree::find_addr_mg(int hg, int mg) const
{
    return const_cast<ZT_Addr_Tree *>(this)->find_addr_mg(hg, mg);
}

const ZT_Addr_Db *ZT_Addr_Tree::find_addr_db(int hg, int mg, int ug) const
{
    return const_cast<ZT_Addr_Tree *>(this)->find_addr_db(hg, mg, ug);
}

const ZT_Addr_Db *ZT_Addr_Tree::find_addr_db(const ZT_Addr &addr) const
{
    return const_cast<ZT_Addr_Tree *>(this)->find_addr_db(addr);
}

// ---------------------------------------------------------------- merging

namespace {

// The rules of add_or_update_addr_hg, _mg and _db over the lookups of a Look:
// hg(number), mg(main group, number) and db(main group, middle group, sub
// group) give the first record of that number or null; append_hg, append_mg
// and append_db append a copy and give it.
template <class Look>
ZT_Addr_HG *merge_hg(Look &look, const ZT_Addr_HG &hg)
{
    if (ZT_Addr_HG *found = look.hg(hg.m_num_hg)) {
        // number and name only; its middle groups stay
        found->set_text(hg.make_text());
        return found;
    }
    // A new main group is appended together with the middle groups it holds; for an existing one,
    // above, those of the argument are not taken over.
    return look.append_hg(hg);
}

template <class Look>
ZT_Addr_MG *merge_mg(Look &look, const ZT_Addr_MG &mg)
{
    ZT_Addr_HG *h = look.hg(mg.m_num_hg);
    // A missing main group is created under the middle group's name, so the tree never holds a
    // middle group without its parent.
    if (!h)
        h = look.append_hg(ZT_Addr_HG(mg.m_num_hg, mg.m_str_name));
    if (ZT_Addr_MG *found = look.mg(*h, mg.m_num_mg)) {
        // Number and name only; the entries already in the group stay, and those of the argument
        // are not taken over.
        found->set_text(mg.make_text());
        return found;
    }
    return look.append_mg(*h, mg);
}

template <class Look>
ZT_Addr_Db *merge_db(Look &look, const ZT_Addr_Db &db)
{
    // Creates the missing levels on the way down. Merging 1/2/3 with the comment "Lamp" into an
    // empty tree gives main group 1 without a name, middle group 2 named "Lamp" and entry 3.
    const ZT_Addr a = db.address();
    ZT_Addr_HG *h = look.hg(a.hg);
    if (!h)
        h = look.append_hg(ZT_Addr_HG(a.hg, QByteArray()));
    ZT_Addr_MG *m = look.mg(*h, a.mg);
    if (!m)
        m = look.append_mg(*h, ZT_Addr_MG(a.hg, a.mg, db.m_str_comment));
    ZT_Addr_Db *entry = look.db(*h, *m, a.ug);
    // An existing entry is updated in place from the text, which carries address, comment, type,
    // flags, data and listening addresses, so pointers to it stay good.
    if (entry)
        entry->set_text(db.make_text());
    else
        entry = look.append_db(*h, *m, db);
    // 0/0/0 is stored but never found
    return a.is_null() ? nullptr : entry;
}

} // namespace

// The tree's own lookups: its lists searched from their start.
struct ZT_Addr_Tree::List_Look {
    ZT_Addr_Tree &tree;
    ZT_Addr_HG *hg(int number) { return tree.find_addr_hg(number); }
    ZT_Addr_MG *mg(ZT_Addr_HG &h, int number) { return h.find_mg(number); }
    ZT_Addr_Db *db(ZT_Addr_HG &, ZT_Addr_MG &m, int ug) { return m.find_db(ug); }
    ZT_Addr_HG *append_hg(const ZT_Addr_HG &h)
    {
        tree.m_hg.push_back(h);
        touch();
        return &tree.m_hg.back();
    }
    ZT_Addr_MG *append_mg(ZT_Addr_HG &h, const ZT_Addr_MG &m) { return h.add_mg(m); }
    ZT_Addr_Db *append_db(ZT_Addr_HG &, ZT_Addr_MG &m, const ZT_Addr_Db &d) { return m.append_db(d); }
};

ZT_Addr_HG *ZT_Addr_Tree::add_or_update_addr_hg(const ZT_Addr_HG &hg)
{
    List_Look look{*this};
    return merge_hg(look, hg);
}

ZT_Addr_MG *ZT_Addr_Tree::add_or_update_addr_mg(const ZT_Addr_MG &mg)
{
    List_Look look{*this};
    return merge_mg(look, mg);
}

ZT_Addr_Db *ZT_Addr_Tree::add_or_update_addr_db(const ZT_Addr_Db &db)
{
    List_Look look{*this};
    return merge_db(look, db);
}

// The merge's lookups: each list's numbers in a hash table of first
// positions, filled by one pass over the list when it is first looked in
// and kept up to date by the appends.
struct ZT_Addr_Merge::Look {
    // A Look is made anew for each call; the tables live in the merge and last from call to call.
    // They are built once and not compared with the generation, so while a merge is in use,
    // records must be added to or removed from the tree only through it.
    ZT_Addr_Merge &merge;

    std::vector<ZT_Addr_HG> &hgs() { return merge.m_tree.m_hg; }
    Hg_Look &of(const ZT_Addr_HG &h)
    {
        // The group's position in the list selects its table, so h must be an element of this
        // tree's list and not a copy. Positions, unlike pointers, stay right when the list grows
        // and its elements move in memory.
        const size_t i = size_t(&h - hgs().data());
        if (merge.m_hgs.size() <= i)
            merge.m_hgs.resize(hgs().size());
        Hg_Look &l = merge.m_hgs[i];
        if (!l.built) {
            for (int j = h.mg_count() - 1; j >= 0; --j) // the first of a number wins
                l.first.insert(h.mg(j)->m_num_mg, j);
            l.built = true;
        }
        return l;
    }
    // The same one level down: the position of the middle group within its main group selects the
    // table of its entries.
    Mg_Look &of(const ZT_Addr_HG &h, const ZT_Addr_MG &m)
    {
        Hg_Look &hl = of(h);
        const size_t i = size_t(&m - h.mg_list().data());
        if (hl.mgs.size() <= i)
            hl.mgs.resize(h.mg_list().size());
        Mg_Look &l = hl.mgs[i];
        if (!l.built) {
            for (int j = m.db_count() - 1; j >= 0; --j)
                l.first.insert(m.db(j)->address().ug, j);
            l.built = true;
        }
        return l;
    }

    ZT_Addr_HG *hg(int number)
    {
        // The first lookup pays for one pass over the main groups; later ones only read the table.
        if (!merge.m_built) {
            for (int j = int(hgs().size()) - 1; j >= 0; --j)
                merge.m_first.insert(hgs()[size_t(j)].m_num_hg, j);
            merge.m_built = true;
        }
        const int i = merge.m_first.value(number, -1);
        return i < 0 ? nullptr : &hgs()[size_t(i)];
    }
    ZT_Addr_MG *mg(ZT_Addr_HG &h, int number)
    {
        const int i = of(h).first.value(number, -1);
        return i < 0 ? nullptr : h.mg(i);
    }
    ZT_Addr_Db *db(ZT_Addr_HG &h, ZT_Addr_MG &m, int ug)
    {
        const int i = of(h, m).first.value(ug, -1);
        return i < 0 ? nullptr : m.db(i);
    }
    // The rules append only what a lookup did not find: the number is new to
    // its table.
    ZT_Addr_HG *append_hg(const ZT_Addr_HG &h)
    {
        hg(h.m_num_hg); // the table holds the list before the append
        hgs().push_back(h);
        touch();
        merge.m_first.insert(h.m_num_hg, int(hgs().size()) - 1);
        return &hgs().back();
    }
    ZT_Addr_MG *append_mg(ZT_Addr_HG &h, const ZT_Addr_MG &m)
    {
        // Fetched before the append, so the table covers the list as it was and the insert adds
        // just the new last position.
        Hg_Look &l = of(h);
        ZT_Addr_MG *added = h.add_mg(m);
        l.first.insert(added->m_num_mg, h.mg_count() - 1);
        return added;
    }
    ZT_Addr_Db *append_db(ZT_Addr_HG &h, ZT_Addr_MG &m, const ZT_Addr_Db &d)
    {
        // As in append_mg, the table is brought up to date first and the new entry added at the
        // last position.
        Mg_Look &l = of(h, m);
        ZT_Addr_Db *added = m.append_db(d);
        l.first.insert(added->address().ug, m.db_count() - 1);
        return added;
    }
};

ZT_Addr_Merge::ZT_Addr_Merge(ZT_Addr_Tree &tree) : m_tree(tree) {}

ZT_Addr_Merge::~ZT_Addr_Merge() = default;

ZT_Addr_HG *ZT_Addr_Merge::find_addr_hg(int hg)
{
    return Look{*this}.hg(hg);
}

ZT_Addr_MG *ZT_Addr_Merge::find_addr_mg(int hg, int mg)
{
    Look look{*this};
    ZT_Addr_HG *h = look.hg(hg);
    return h ? look.mg(*h, mg) : nullptr;
}

ZT_Addr_Db *ZT_Addr_Merge::find_addr_db(const ZT_Addr &addr)
{
    // Same rule as the tree's own lookup: 0/0/0 is never found.
    if (addr.is_null())
        return nullptr;
    Look look{*this};
    ZT_Addr_HG *h = look.hg(addr.hg);
    ZT_Addr_MG *m = h ? look.mg(*h, addr.mg) : nullptr;
    return m ? look.db(*h, *m, addr.ug) : nullptr;
}

ZT_Addr_HG *ZT_Addr_Merge::add_or_update_addr_hg(const ZT_Addr_HG &hg)
{
    Look look{*this};
    return merge_hg(look, hg);
}

ZT_Addr_MG *ZT_Addr_Merge::add_or_update_addr_mg(const ZT_Addr_MG &mg)
{
    Look look{*this};
    return merge_mg(look, mg);
}

ZT_Addr_Db *ZT_Addr_Merge::add_or_update_addr_db(const ZT_Addr_Db &db)
{
    Look look{*this};
    return merge_db(look, db);
}

// Appends a new entry even if the address exists already; lookups then still give the older one.
// Use add_or_update_addr_db to avoid duplicates. Missing groups are created without names.
ZT_Addr_Db *ZT_Addr_Tree::add_addr_db(int hg, int mg, int ug)
{
    ZT_Addr_HG *h = find_addr_hg(hg);
    if (!h)
        h = add_or_update_addr_hg(ZT_Addr_HG(hg, QByteArray()));
    ZT_Addr_MG *m = h->find_mg(mg);
    if (!m)
        m = h->add_mg(ZT_Addr_MG(hg, mg, QByteArray()));
    return m->add_db(ZT_Addr(hg, mg, ug));
}

// Takes the first main group of that number with everything below it; pointers to its groups and
// entries are invalid afterwards.
void ZT_Addr_Tree::remove_addr_hg(int hg)
{
    for (auto it = m_hg.begin(); it != m_hg.end(); ++it) {
        if (it->m_num_hg == hg) {
            m_hg.erase(it);
            touch();
            return;
        }
    }
}

void ZT_Addr_Tree::remove_addr_mg(int hg, int mg)
{
    if (ZT_Addr_HG *h = find_addr_hg(hg))
        h->remove_mg(mg);
}

void ZT_Addr_Tree::remove_addr_db(int hg, int mg, int ug)
{
    if (ZT_Addr_MG *m = find_addr_mg(hg, mg))
        m->remove_db(ug);
}

void ZT_Addr_Tree::remove_addr_db(const ZT_Addr &addr)
{
    remove_addr_db(addr.hg, addr.mg, addr.ug);
}

void ZT_Addr_Tree::clear_addr_tree()
{
    m_hg.clear();
    touch();
}

int ZT_Addr_Tree::count_addr_db() const
{
    int n = 0;
    for (const ZT_Addr_HG &h : m_hg)
        for (const ZT_Addr_MG &m : h.mg_list())
            n += m.db_count();
    return n;
}

// Copies a full data area, so data must point to at least k_addr_data_size bytes. The entry's type
// is not looked at. Gives false for 0/0/0, null data or an unknown address.
bool ZT_Addr_Tree::set_addr_data(const ZT_Addr &addr, const unsigned char *data)
{
    if (addr.is_null() || !data)
        return false;
    ZT_Addr_Db *db = find_addr_db(addr);
    if (!db)
        return false;
    if (std::memcmp(db->m_data, data, k_addr_data_size) != 0)
        s_values_changed = true;
    std::memcpy(db->m_data, data, k_addr_data_size);
    return true;
}

// ---------------------------------------------------------------- address index

void *zt_table_alloc(size_t bytes)
{
    constexpr size_t k_huge = size_t(2) << 20;
    const size_t align = bytes >= k_huge ? k_huge : 64;
    // aligned_alloc wants a size that is a multiple of the alignment: 100 bytes become 128, and 3
    // MiB become 4 MiB. A request for 0 bytes gets one 64-byte unit, so the result is never null.
    const size_t size = (bytes + align - 1) / align * align;
    void *p = std::aligned_alloc(align, size ? size : align);
    if (!p)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    if (align == k_huge)
        madvise(p, size, MADV_HUGEPAGE); // only a hint: without, plain pages
#endif
    return p;
}

// Counterpart of zt_table_alloc; memory from aligned_alloc is released with free.
void zt_table_free(void *p)
{
    std::free(p);
}

namespace {

// The first slot of an address in a table of size = 2^n slots: the numbers
// packed, multiplied by 2^64 / golden ratio, the top bits taken.
inline size_t addr_slot(const ZT_Addr &a, size_t size)
{
    // Numbers below 2^21 fill separate bit ranges. Larger ones overlap, which can only lead to
    // more collisions, because the slot's full key is always compared.
    const uint64_t x = uint64_t(uint32_t(a.hg)) << 42 ^ uint64_t(uint32_t(a.mg)) << 21 ^ uint64_t(uint32_t(a.ug));
    // For 16 slots the shift is 64 - 4 = 60, which leaves 0 to 15. The size must be a power of two
    // greater than 1, as a shift by 64 is undefined; the tables start at 16.
    return size_t((x * 0x9E3779B97F4A7C15ull) >> (64 - __builtin_ctzll(size)));
}

} // namespace

// Builds the hash table from an address to the entries that own it or listen to it. One pass
// counts the entries of each address, a second may repeat that in a smaller table, and a last one
// stores the pointers. All use the same walk, so counts and stored items agree. The pointers hold
// only until the generation changes.
void ZT_Addr_Tree::rebuild_index()
{
    // Visits every (address, entry) pair in tree order: the entry's own
    // address, then each distinct listening address other than it.
    auto for_each_pair = [this](auto &&fn) {
        for (ZT_Addr_HG &h : m_hg) {
            for (ZT_Addr_MG &m : h.m_mg) {
                for (ZT_Addr_Db &d : m.m_db) {
                    const ZT_Addr own = d.address();
                    if (!own.is_null())
                        fn(own, &d, true);
                    const QVector<ZT_Addr> &listen = d.listen_addresses();
                    for (int i = 0; i < listen.size(); ++i) {
                        const ZT_Addr &l = listen.at(i);
                        // An entry that also lists its own address would otherwise be given the
                        // same telegram twice.
                        if (l.is_null() || l == own)
                            continue;
                        bool seen = false;
                        for (int j = 0; j < i && !seen; ++j)
                            seen = listen.at(j) == l;
                        if (!seen)
                            fn(l, &d, false);
                    }
                }
            }
        }
    };

    // An upper bound: null and repeated addresses are counted as well.
    size_t pairs = 0;
    for (const ZT_Addr_HG &h : m_hg)
        for (const ZT_Addr_MG &m : h.m_mg)
            for (const ZT_Addr_Db &d : m.m_db)
                pairs += 1 + size_t(d.listen_addresses().size());
    // The table is sized by the pairs, then by the distinct addresses found:
    // a small table stays in the cache.
    auto place = [this](size_t capacity, auto &&for_pairs) {
        m_index_slots.assign(capacity, Index_Slot{ZT_Addr(), 0, {}});
        const size_t mask = capacity - 1;
        size_t keys = 0;
        for_pairs([&](const ZT_Addr &key, ZT_Addr_Db *, bool) {
            size_t s = addr_slot(key, capacity);
            // Linear probing: a slot taken by another address sends the search to the next one,
            // wrapping at the end. It comes to an end because the table always has free slots.
            while (m_index_slots[s].count > 0 && m_index_slots[s].key != key)
                s = (s + 1) & mask;
            Index_Slot &slot = m_index_slots[s];
            if (slot.count == 0) {
                slot.key = key;
                ++keys;
            }
            ++slot.count;
        });
        return keys;
    };
    // At most half full for the first placement: 100 pairs give 256 slots.
    size_t capacity = 16;
    while (capacity < pairs * 2)
        capacity *= 2;
    const size_t keys = place(capacity, for_each_pair);
    size_t fit = 16;
    // If those 100 pairs hold only 30 distinct addresses, 32 slots are too few (160 < 240) and 64
    // will do (320), so the table is placed again with 64.
    while (fit * 5 < keys * 8) // at most 5/8 full
        fit *= 2;
    if (fit < capacity)
        place(fit, for_each_pair);

    // an address of more than k_slot_items entries gets a run of
    // m_index_items; filled counts each slot's items placed meanwhile
    size_t spilled = 0;
    for (Index_Slot &slot : m_index_slots) {
        if (slot.count > k_slot_items) {
            // For such a slot the first item holds the start of its run instead of an entry: runs
            // of 10 and then 7 items start at 0 and 10.
            slot.items[0].bits = spilled;
            spilled += size_t(slot.count);
        }
    }
    m_index_items.assign(spilled, Index_Item{0});
    std::vector<int32_t> filled(m_index_slots.size(), 0);
    const size_t mask = m_index_slots.size() - 1;
    for_each_pair([&](const ZT_Addr &key, ZT_Addr_Db *db, bool owner) {
        size_t s = addr_slot(key, m_index_slots.size());
        // Needs no test for an empty slot, since the counting pass has placed every address that
        // comes by here.
        while (m_index_slots[s].key != key)
            s = (s + 1) & mask;
        Index_Slot &slot = m_index_slots[s];
        // The alignment of an entry leaves the lowest bit of its pointer at 0, so that bit can
        // carry the owner mark.
        const Index_Item item{reinterpret_cast<uintptr_t>(db) | (owner ? 1u : 0u)};
        const int32_t at = filled[s]++;
        if (slot.count > k_slot_items)
            m_index_items[slot.items[0].bits + size_t(at)] = item;
        else
            slot.items[at] = item;
    });
    // Stamped last, when the slots and items are complete for this generation.
    m_index_gen = addr_tree_generation();
}

// Expects an index that is up to date; tgm_targets sees to that and also turns 0/0/0 away. Null
// means that no entry has the address.
inline const ZT_Addr_Tree::Index_Slot *ZT_Addr_Tree::index_find(const ZT_Addr &addr) const
{
    if (m_index_slots.empty())
        return nullptr;
    const size_t mask = m_index_slots.size() - 1;
    size_t s = addr_slot(addr, m_index_slots.size());
    for (;;) {
        // an empty slot holds 0/0/0, never asked for
        const Index_Slot &slot = m_index_slots[s];
        if (slot.key == addr)
            return &slot;
        if (slot.count == 0)
            return nullptr;
        s = (s + 1) & mask;
    }
}

// Gives the range of entries that own or listen to the telegram's group address, empty when there
// are none. The range lies in the index itself, so it is valid only until the next rebuild.
inline void ZT_Addr_Tree::tgm_targets(const ZT_Addr_Tgm &tgm, const Index_Item **begin, const Index_Item **end)
{
    *begin = *end = nullptr;
    if (tgm.m_addr_group.is_null())
        return;
    // Rebuilding only here means that any number of edits costs one rebuild, at the next telegram.
    if (m_index_gen != addr_tree_generation())
        rebuild_index();
    if (const Index_Slot *slot = index_find(tgm.m_addr_group)) {
        *begin = slot->count > k_slot_items ? m_index_items.data() + slot->items[0].bits : slot->items;
        *end = *begin + slot->count;
    }
}

inline void ZT_Addr_Tree::apply_tgm_to(ZT_Addr_Db *db, const ZT_Addr_Tgm &tgm)
{
    // Differing data mark the tree changed whatever the command and type;
    // the entry takes them as set_data_from_tgm would. A new value mostly
    // differs in its first bytes: those are compared before the call.
    uint64_t head, tgm_head;
    // Copied through memcpy because the data area is a byte array, which may not be aligned for a
    // 64-bit read.
    std::memcpy(&head, db->m_data, sizeof head);
    std::memcpy(&tgm_head, tgm.m_data, sizeof tgm_head);
    if (head == tgm_head && std::memcmp(db->m_data, tgm.m_data, k_addr_data_size) == 0)
        return;
    s_values_changed = true;
    if (tgm.m_cmd != ZT_TGM_CMD_READ && db->m_data_typ != 0)
        std::memcpy(db->m_data, tgm.m_data, k_addr_data_size);
}

// Applies a telegram and gives the entries it reached, also those whose data were already the
// same. Writes and responses go to the owner and the listeners, any other command to owners only.
QList<ZT_Addr_Db *> ZT_Addr_Tree::apply_tgm(const ZT_Addr_Tgm &tgm)
{
    QList<ZT_Addr_Db *> out;
    const Index_Item *it = nullptr, *end = nullptr;
    tgm_targets(tgm, &it, &end);
    const bool listeners = tgm.m_cmd == ZT_TGM_CMD_RESP || tgm.m_cmd == ZT_TGM_CMD_WRITE;
    for (; it != end; ++it) {
        if (!listeners && !it->owner())
            continue;
        apply_tgm_to(it->db(), tgm);
        out.append(it->db());
    }
    return out;
}

// Does the same as apply_tgm but gives only the number of entries reached, so no list has to be
// built.
int ZT_Addr_Tree::apply_tgm_in_place(const ZT_Addr_Tgm &tgm)
{
    const Index_Item *it = nullptr, *end = nullptr;
    tgm_targets(tgm, &it, &end);
    const bool listeners = tgm.m_cmd == ZT_TGM_CMD_RESP || tgm.m_cmd == ZT_TGM_CMD_WRITE;
    // The entries lie apart in memory: ask for all their data at once (the
    // type, a line before, is read only when the data differ). The first
    // three are asked for without a loop whose end would be mispredicted
    // (the last one again when fewer), listening entries of a read too.
    const size_t count = size_t(end - it);
    if (count == 0)
        return 0;
    auto fetch = [](const Index_Item &item) {
        const unsigned char *data = item.db()->m_data;
        // One prefetch for every 64 bytes of the data area.
        for (int line = 0; line < k_addr_data_size; line += 64)
            __builtin_prefetch(data + line);
    };
    const size_t last = count - 1;
    fetch(it[0]);
    // With one entry both minimums give 0 and the first is asked for again; with two, the second
    // is asked for twice.
    fetch(it[std::min<size_t>(1, last)]);
    fetch(it[std::min<size_t>(2, last)]);
    for (size_t i = 3; i < count; ++i)
        fetch(it[i]);
    int n = 0;
    for (; it != end; ++it) {
        if (!listeners && !it->owner())
            continue;
        apply_tgm_to(it->db(), tgm);
        ++n;
    }
    return n;
}
