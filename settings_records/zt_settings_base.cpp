#include "settings_records/zt_settings_base.h"

#include <QTextStream>
#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <QLocale>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/zt_kept_fields.h"

namespace {

// Decimal digits of v into buf (at least 12 bytes); returns the length.
int put_decimal(char *buf, long long v)
{
    char tmp[24];
    int n = 0;
    const bool neg = v < 0;
    unsigned long long u = neg ? 0ull - (unsigned long long)v : (unsigned long long)v;
    do {
        tmp[n++] = char('0' + u % 10);
        u /= 10;
    } while (u);
    int k = 0;
    if (neg)
        buf[k++] = '-';
    while (n)
        buf[k++] = tmp[--n];
    return k;
}

// Texts from this size on may get a key index, after this many lookups that
// missed the next field.
constexpr int k_index_min_size = 1 << 16;
constexpr int k_index_after_jumps = 8;

// Word-wise mix; two keys with one hash are told apart by the index anyway.
uint64_t key_hash(const char *p, int n)
{
    uint64_t h = 0x9E3779B97F4A7C15ull ^ uint64_t(n);
    while (n >= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
        p += 8;
        n -= 8;
    }
    uint64_t w = 0;
    std::memcpy(&w, p, size_t(n));
    h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 29;
    return h;
}

// Length of a value up to the first byte that would break the field structure.
int clean_length(const QByteArray &v)
{
    const char *p = v.constData();
    const int n = v.size();
    for (int i = 0; i < n; ++i) {
        const char c = p[i];
        if (c == '\0' || c == '\x02' || c == '\x03')
            return i;
    }
    return n;
}

} // namespace

// ---------------------------------------------------------------------------
// Keys

QByteArray zs_list_prefix(const QByteArray &outer, const char *word, int index, bool underscore)
{
    QByteArray out;
    out.reserve(outer.size() + int(std::strlen(word)) + 14);
    out.append(outer);
    out.append(word);
    out.append(make_index_suffix(index));
    if (underscore)
        out.append('_');
    return out;
}

ZT_SKey::ZT_SKey(const char *key, int index)
{
    build(nullptr, 0, key, index);
}

ZT_SKey::ZT_SKey(const QByteArray &prefix, const char *key, int index)
{
    build(prefix.constData(), prefix.size(), key, index);
}

void ZT_SKey::build(const char *prefix, int prefix_len, const char *key, int index)
{
    const int kn = int(std::strlen(key));
    const int total = prefix_len + kn + 13; // "_" + digits + 0x02
    char *dst = m_inline;
    if (total > int(sizeof m_inline)) {
        m_spill.resize(total);
        dst = m_spill.data();
    }
    int n = 0;
    if (prefix_len) {
        std::memcpy(dst, prefix, size_t(prefix_len));
        n = prefix_len;
    }
    std::memcpy(dst + n, key, size_t(kn));
    n += kn;
    if (index != -1) {
        dst[n++] = '_';
        n += put_decimal(dst + n, index);
    }
    dst[n++] = '\x02';
    m_p = dst;
    m_n = n;
}

// ---------------------------------------------------------------------------
// Reading

namespace {

// The text of the settings record whose set_text is parsing it (its reads
// are noted for the kept fields).
thread_local const QByteArray *t_noted_text = nullptr;

} // namespace

ZT_Settings_Reader::ZT_Settings_Reader(const QByteArray &text)
    : m_text(text)
    , m_end(text.size())
    , m_note(t_noted_text == &text)
{
    g_record_read_cursor = 0;
}

void ZT_Settings_Reader::set_span(int begin, int end)
{
    m_resume = -1;
    if (begin < 0)
        begin = 0;
    if (end > m_text.size())
        end = m_text.size();
    if (end < begin)
        end = begin;
    m_begin = begin;
    m_end = end;
    m_cursor = begin;
}

void ZT_Settings_Reader::reset_span()
{
    set_span(0, m_text.size());
}

// First whole-key match of the pattern starting in [from, to) whose pattern
// ends within the span. The haystack is handed to memmem in windows so that
// one lookup never costs more than the distance to its hit.
long long ZT_Settings_Reader::search(const ZT_SKey &key, long long from, long long to) const
{
    const long long window = 1 << 16;
    const char *base = m_text.constData();
    const long long plen = key.pattern_size();
    const long long hay_end = std::min<long long>(m_end, to - 1 + plen);
    long long pos = from;
    while (pos < to) {
        const long long chunk_end = std::min<long long>(hay_end, pos + window + plen - 1);
        if (chunk_end - pos < plen)
            return -1;
        const void *hit = memmem(base + pos, size_t(chunk_end - pos), key.pattern(), size_t(plen));
        if (!hit) {
            pos = chunk_end - plen + 1;
            continue;
        }
        const long long p = (const char *)hit - base;
        if (p >= to)
            return -1;
        if (p == 0 || base[p - 1] == '\x03')
            return p;
        pos = p + 1;
    }
    return -1;
}

void ZT_Settings_Reader::build_index()
{
    m_indexed = true;
    const char *base = m_text.constData();
    const long long size = m_text.size();
    long long fields = 1;
    for (const char *p = base, *end = base + size; (p = (const char *)memchr(p, '\x03', size_t(end - p))); ++p)
        ++fields;
    uint64_t cap = 16;
    while (cap < uint64_t(fields) * 2)
        cap <<= 1;
    m_slots.assign(size_t(cap), Key_Slot{0, -1, -1});
    m_mask = cap - 1;
    m_shift = 64;
    for (uint64_t c = cap; c > 1; c >>= 1)
        --m_shift;
    long long a = 0;
    while (a < size) {
        const char *e = (const char *)memchr(base + a, '\x03', size_t(size - a));
        const long long field_end = e ? e - base : size;
        const char *q = (const char *)memchr(base + a, '\x02', size_t(field_end - a));
        if (q) {
            const int n = int(q - (base + a)) + 1;
            const uint64_t h = key_hash(base + a, n);
            for (uint64_t i = slot_of(h);; i = (i + 1) & m_mask) {
                Key_Slot &slot = m_slots[size_t(i)];
                if (slot.first == -1) {
                    slot = Key_Slot{h, int32_t(a), int32_t(a)};
                    break;
                }
                if (slot.hash != h)
                    continue;
                if (slot.first >= 0) {
                    if (slot.first + n <= size && std::memcmp(base + slot.first, base + a, size_t(n)) == 0)
                        slot.last = int32_t(a);
                    else
                        slot.first = -2;
                }
                break;
            }
        }
        if (!e)
            break;
        a = field_end + 1;
    }
}

// Blocked sets: one 64-bit word per key, three bits in it.
namespace {
// Every word of the key times a constant of its place, summed: the products
// do not wait for each other. The last word is read ending at the key's end.
inline uint64_t zs_filter_hash(const char *p, int n)
{
    static const uint64_t k[4] = {0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
                                  0xD6E8FEB86659FD93ull};
    uint64_t h = uint64_t(n) * 0xFF51AFD7ED558CCDull;
    uint64_t w = 0;
    if (n < 8) {
        std::memcpy(&w, p, size_t(n));
        h += w * k[0];
    } else {
        int i = 0;
        for (; i + 8 < n; i += 8) {
            std::memcpy(&w, p + i, 8);
            h += (w ^ uint64_t(i)) * k[(i >> 3) & 3];
        }
        std::memcpy(&w, p + n - 8, 8);
        h += w * 0x94D049BB133111EBull;
    }
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 29);
}
inline size_t zs_filter_word(uint64_t hash, size_t words)
{
    return size_t((uint64_t(uint32_t(hash)) * words) >> 32);
}
inline uint64_t zs_filter_bits(uint64_t hash)
{
    return (1ull << ((hash >> 32) & 63)) | (1ull << ((hash >> 40) & 63)) | (1ull << ((hash >> 48) & 63));
}
} // namespace

void ZT_Settings_Reader::build_filters()
{
    m_filtered = true;
    const char *base = m_text.constData();
    const char *end = base + m_text.size();
    // One bit per byte of text: two dozen bits and more per key.
    const size_t words = size_t(std::max<long long>(16, m_text.size() / 64));
    m_present.assign(words, 0);
    m_repeated.assign(words, 0);
    // The words are touched at random: each is fetched ahead and set a few
    // keys later, when it is in the cache.
    constexpr int k_ahead = 64;
    size_t pending_word[k_ahead];
    uint64_t pending_bits[k_ahead];
    int pending = 0;
    uint64_t *present = m_present.data();
    uint64_t *repeated = m_repeated.data();
    auto apply = [present, repeated](size_t k, uint64_t m) {
        if ((present[k] & m) == m)
            repeated[k] |= m;
        present[k] |= m;
    };
    auto add_key = [&](const char *key, const char *key_end) {
        const uint64_t h = zs_filter_hash(key, int(key_end - key) + 1);
        const size_t k = zs_filter_word(h, words);
        __builtin_prefetch(present + k, 1);
        const int slot = pending % k_ahead;
        if (pending >= k_ahead)
            apply(pending_word[slot], pending_bits[slot]);
        pending_word[slot] = k;
        pending_bits[slot] = zs_filter_bits(h);
        ++pending;
    };
    // Fields are key 0x02 value 0x03: the marks 0x02 and 0x03 are found
    // sixty-four bytes at a time.
    const char *field = base;
    bool in_value = false;
    for (const char *blk = base; blk < end; blk += 64) {
        uint64_t mask = 0;
#if defined(__SSE2__)
        if (end - blk >= 64) {
            const __m128i two = _mm_set1_epi8(2), three = _mm_set1_epi8(3);
            for (int part = 0; part < 4; ++part) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(blk + 16 * part));
                const unsigned m16 =
                    unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, two), _mm_cmpeq_epi8(v, three))));
                mask |= uint64_t(m16) << (16 * part);
            }
        } else
#endif
        {
            for (int i = 0; i < 64 && blk + i < end; ++i)
                if (blk[i] == '\x02' || blk[i] == '\x03')
                    mask |= 1ull << i;
        }
        while (mask) {
            const char *m = blk + __builtin_ctzll(mask);
            mask &= mask - 1;
            if (*m == '\x03') {
                field = m + 1;
                in_value = false;
            } else if (!in_value) {
                in_value = true;
                add_key(field, m);
            }
        }
    }
    for (int i = std::max(0, pending - k_ahead); i < pending; ++i)
        apply(pending_word[i % k_ahead], pending_bits[i % k_ahead]);
}

// False only when no field of the text has that key hash.
bool ZT_Settings_Reader::filter_has(const std::vector<uint64_t> &bits, uint64_t hash) const
{
    const uint64_t m = zs_filter_bits(hash);
    return (bits[zs_filter_word(hash, bits.size())] & m) == m;
}

const ZT_Settings_Reader::Key_Slot *ZT_Settings_Reader::find_slot(uint64_t hash) const
{
    for (uint64_t i = slot_of(hash);; i = (i + 1) & m_mask) {
        const Key_Slot &slot = m_slots[size_t(i)];
        if (slot.first == -1)
            return nullptr;
        if (slot.hash == hash)
            return &slot;
    }
}

// The key at field start p, when it stands there within the span.
bool ZT_Settings_Reader::key_at(const ZT_SKey &key, long long p) const
{
    if (p < m_begin || p + key.pattern_size() > m_end)
        return false;
    if (p != 0 && m_text.constData()[p - 1] != '\x03')
        return false;
    return std::memcmp(m_text.constData() + p, key.pattern(), size_t(key.pattern_size())) == 0;
}

// Start of the field after the one at or around p, or -1.
long long ZT_Settings_Reader::next_field(long long p) const
{
    if (p < 0 || p >= m_end)
        return -1;
    const void *q = memchr(m_text.constData() + p, '\x03', size_t(m_end - p));
    return q ? (const char *)q - m_text.constData() + 1 : -1;
}

int ZT_Settings_Reader::field_start(const ZT_SKey &key)
{
    long long from = m_cursor;
    if (from < m_begin || from > m_end)
        from = m_begin;
    const long long resume = m_resume;
    m_resume = -1;
    // Read in writing order, the key starts at the cursor or at the next field.
    if (key_at(key, from)) {
        m_cursor = from;
        return int(from);
    }
    const long long next = next_field(from);
    if (next >= 0 && key_at(key, next)) {
        m_cursor = next;
        return int(next);
    }
    if (m_text.size() >= k_index_min_size) {
        if (!m_filtered)
            build_filters();
        const uint64_t hash = zs_filter_hash(key.pattern(), key.pattern_size());
        if (!filter_has(m_present, hash)) {
            // In no field of the text, so in none of the span either.
            m_resume = from;
            m_cursor = m_begin;
            return -1;
        }
        if (from == m_begin && resume >= m_begin && !filter_has(m_repeated, hash)) {
            // Just after a miss: where it happened, or in the field after it.
            long long p = key_at(key, resume) ? resume : -1;
            if (p < 0) {
                const long long after = next_field(resume);
                if (after >= 0 && key_at(key, after))
                    p = after;
            }
            if (p >= 0) {
                m_cursor = p;
                return int(p);
            }
        }
    }
    const bool whole = m_begin == 0 && m_end == m_text.size();
    if (whole && !m_indexed && m_text.size() >= k_index_min_size && ++m_jumps > k_index_after_jumps)
        build_index();
    if (whole && m_indexed) {
        const Key_Slot *slot = find_slot(key_hash(key.pattern(), key.pattern_size()));
        // A key of the text with the same hash is another key: this one is absent.
        if (!slot || (slot->first >= 0 && !key_at(key, slot->first))) {
            m_resume = from;
            m_cursor = m_begin;
            return -1;
        }
        if (slot->first >= 0 && (from == m_begin || slot->last < from)) {
            // The search forward finds nothing after the cursor; the wrap finds the first field.
            m_cursor = slot->first;
            return slot->first;
        }
        // Otherwise (or for a shared hash) the plain search below.
    }
    long long p = search(key, from, m_end);
    if (p < 0 && from != m_begin) {
        // Wrap once, over the part before the cursor.
        p = search(key, m_begin, from);
    }
    if (p < 0) {
        m_resume = from;
        m_cursor = m_begin;
        return -1;
    }
    m_cursor = p;
    return int(p);
}

bool ZT_Settings_Reader::find_value(const ZT_SKey &key, int *pos, int *len)
{
    const int p = field_start(key);
    if (p < 0)
        return false;
    const int value = p + key.pattern_size();
    const char *base = m_text.constData();
    const void *end = memchr(base + value, '\x03', size_t(m_text.size() - value));
    m_cursor = value;
    if (!end)
        return false;
    *pos = value;
    *len = int((const char *)end - base) - value;
    m_after = value + *len + 1;
    // the record's parse read this field (its unknown fields are the others)
    if (m_note)
        zt_note_field_read(m_text, p, value, m_after);
    return true;
}

int ZT_Settings_Reader::get_int(const ZT_SKey &key, int def)
{
    int pos = 0, len = 0;
    if (!find_value(key, &pos, &len) || len == 0)
        return def;
    return zt_atoi(m_text.constData() + pos, len);
}

unsigned int ZT_Settings_Reader::get_uint(const ZT_SKey &key, unsigned int def)
{
    int pos = 0, len = 0;
    if (!find_value(key, &pos, &len) || len == 0)
        return def;
    return zt_strtoul32(m_text.constData() + pos, len);
}

zt_ulong ZT_Settings_Reader::get_udec(const ZT_SKey &key, zt_ulong def)
{
    int pos = 0, len = 0;
    if (!find_value(key, &pos, &len) || len == 0)
        return def;
    const char *p = m_text.constData() + pos;
    int i = 0;
    while (i < len && (p[i] == ' ' || (p[i] >= '\t' && p[i] <= '\r')))
        ++i;
    bool neg = false;
    if (i < len && (p[i] == '+' || p[i] == '-')) {
        neg = p[i] == '-';
        ++i;
    }
    unsigned long long v = 0;
    for (; i < len && p[i] >= '0' && p[i] <= '9'; ++i) {
        v = v * 10 + unsigned(p[i] - '0');
        if (v > 0xFFFFFFFFull)
            return 0xFFFFFFFFu;
    }
    return neg ? zt_ulong(0u - zt_ulong(v)) : zt_ulong(v);
}

double ZT_Settings_Reader::get_double(const ZT_SKey &key, double def)
{
    int pos = 0, len = 0;
    if (!find_value(key, &pos, &len) || len == 0)
        return def;
    return zt_strtod(m_text.constData() + pos, len);
}

QByteArray ZT_Settings_Reader::get_string(const ZT_SKey &key, const QByteArray &def)
{
    int pos = 0, len = 0;
    if (!find_value(key, &pos, &len))
        return def;
    return m_text.mid(pos, len);
}

ZT_Addr ZT_Settings_Reader::get_addr(const ZT_SKey &key, const char *def_text)
{
    return parse_addr_text(get_string(key, QByteArray(def_text)));
}

// ---------------------------------------------------------------------------
// Writing

ZT_Settings_Writer::ZT_Settings_Writer(QByteArray &text)
    : m_text(text)
{
    // Written again, a text comes out about as long as before: room for it
    // at once, in the old block when nothing else holds that.
    const int expected = m_text.size();
    if (m_text.isDetached() && m_text.capacity() >= expected && expected > 0) {
        m_text.reserve(m_text.capacity());
        m_text.resize(0);
    } else {
        m_text = QByteArray();
        if (expected > 0)
            m_text.reserve(expected + expected / 8 + 64);
    }
}

void ZT_Settings_Writer::head(const ZT_SKey &key)
{
    m_text.append(key.pattern(), key.pattern_size());
}

void ZT_Settings_Writer::put_int(const ZT_SKey &key, int value)
{
    char buf[24];
    head(key);
    m_text.append(buf, put_decimal(buf, value));
    m_text.append('\x03');
}

void ZT_Settings_Writer::put_uint(const ZT_SKey &key, zt_ulong value)
{
    char buf[24];
    head(key);
    m_text.append(buf, put_decimal(buf, (long long)value));
    m_text.append('\x03');
}

void ZT_Settings_Writer::put_double(const ZT_SKey &key, double value)
{
    head(key);
    m_text.append(zt_format_double(value));
    m_text.append('\x03');
}

void ZT_Settings_Writer::put_double_exact(const ZT_SKey &key, double value)
{
    QByteArray text = zt_format_double(value);
    if (std::isfinite(value) && zt_strtod(text.constData(), text.size()) != value)
        text = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
    head(key);
    m_text.append(text);
    m_text.append('\x03');
}

void ZT_Settings_Writer::put_text(const ZT_SKey &key, const QByteArray &value)
{
    head(key);
    m_text.append(value.constData(), clean_length(value));
    m_text.append('\x03');
}

void ZT_Settings_Writer::put_addr(const ZT_SKey &key, const ZT_Addr &value)
{
    head(key);
    m_text.append(zs_addr_text(value));
    m_text.append('\x03');
}

QByteArray zs_addr_text(const ZT_Addr &addr)
{
    return format_addr_text(addr, '/');
}

bool zs_addr_is_null(const ZT_Addr &a)
{
    return a == ZT_Addr();
}

QList<int> parse_int_list(const QByteArray &text)
{
    QList<int> out;
    const QList<QByteArray> fields = split_string(text, ";");
    for (const QByteArray &f : fields) {
        if (f.isEmpty())
            continue;
        const int v = zt_atoi(f.constData(), f.size());
        if (v >= 0)
            out.append(v);
    }
    return out;
}

// ---------------------------------------------------------------------------
// XML

QByteArray zs_xml_escape_settings(const QByteArray &raw)
{
    const QByteArray value = xml_clean_text(raw);
    QByteArray out;
    out.reserve(value.size());
    for (char c : value) {
        switch (c) {
        case '&': out.append("&amp;"); break;
        case '<': out.append("&lt;"); break;
        case '"': out.append("&quot;"); break;
        default: out.append(c);
        }
    }
    return out;
}

QByteArray zs_xml_double(double value)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
    if (res.ec != std::errc())
        return QByteArray("0");
    return QByteArray(buf, int(res.ptr - buf));
}

void zs_xml_close(QTextStream &out, int tabs, const char *element)
{
    QByteArray line(tabs, '\t');
    line.append("</");
    line.append(element);
    line.append(">\n");
    xml_write(out, line);
    out.flush();
}

ZT_Xml_Line::ZT_Xml_Line(QTextStream &out, int tabs, const char *element)
    : m_out(out)
    , m_line(tabs, '\t')
{
    m_line.append('<');
    m_line.append(element);
}

ZT_Xml_Line &ZT_Xml_Line::attr(const char *name, int value)
{
    char buf[24];
    m_line.append(' ');
    m_line.append(name);
    m_line.append("=\"");
    m_line.append(buf, put_decimal(buf, value));
    m_line.append('"');
    return *this;
}

ZT_Xml_Line &ZT_Xml_Line::attr_uint(const char *name, zt_ulong value)
{
    char buf[24];
    m_line.append(' ');
    m_line.append(name);
    m_line.append("=\"");
    m_line.append(buf, put_decimal(buf, (long long)value));
    m_line.append('"');
    return *this;
}

ZT_Xml_Line &ZT_Xml_Line::attr_double(const char *name, double value)
{
    m_line.append(' ');
    m_line.append(name);
    m_line.append("=\"");
    m_line.append(zs_xml_double(value));
    m_line.append('"');
    return *this;
}

ZT_Xml_Line &ZT_Xml_Line::attr_text(const char *name, const QByteArray &value)
{
    m_line.append(' ');
    m_line.append(name);
    m_line.append("=\"");
    m_line.append(zs_xml_escape_settings(value));
    m_line.append('"');
    return *this;
}

ZT_Xml_Line &ZT_Xml_Line::attr_addr(const char *name, const ZT_Addr &value)
{
    return attr_text(name, zs_addr_text(value));
}

ZT_Xml_Line &ZT_Xml_Line::attr_text_nonempty(const char *name, const QByteArray &value)
{
    if (!value.isEmpty())
        attr_text(name, value);
    return *this;
}

ZT_Xml_Line &ZT_Xml_Line::attr_if_not(const char *name, int value, int omitted)
{
    if (value != omitted)
        attr(name, value);
    return *this;
}

ZT_Xml_Line &ZT_Xml_Line::attr_double_if_not(const char *name, double value, double omitted)
{
    if (value != omitted)
        attr_double(name, value);
    return *this;
}

void ZT_Xml_Line::finish(const char *tail)
{
    m_line.append(tail);
    m_line.append('\n');
    xml_write(m_out, m_line);
    m_out.flush();
}

void ZT_Xml_Line::open()
{
    finish(" >");
}

void ZT_Xml_Line::empty()
{
    finish(" />");
}

void ZT_Xml_Line::open_bare()
{
    finish(">");
}

// ---------------------------------------------------------------------------
// Records

namespace {

// The fields as the kept-fields merge sees them.
using Zs_Span = zt_kept::Span;

std::vector<Zs_Span> zs_spans(const QByteArray &text)
{
    return zt_kept::spans_of(text);
}

std::string_view zs_key(const QByteArray &text, const Zs_Span &s)
{
    return std::string_view(text.constData() + s.start, size_t(s.stx - s.start));
}

// The whole field, key to 0x03.
std::string_view zs_field(const QByteArray &text, const Zs_Span &s)
{
    return std::string_view(text.constData() + s.start, size_t(s.etx + 1 - s.start));
}

std::string_view zs_view(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), size_t(bytes.size()));
}

bool zs_digit(char c)
{
    return c >= '0' && c <= '9';
}

// The list entries of key shapes 3 and 4 a key lies in, outermost first:
// the key up to the end of each "_<digits>" that is followed by a byte other
// than a digit (clock__1__tm__0_m_typ: clock__1 and clock__1__tm__0).
template <class F>
void zs_each_entry(std::string_view key, F f)
{
    for (size_t i = 0; i + 1 < key.size(); ++i) {
        if (key[i] != '_' || !zs_digit(key[i + 1]))
            continue;
        size_t j = i + 1;
        while (j < key.size() && zs_digit(key[j]))
            ++j;
        if (j < key.size())
            f(key.substr(0, j));
        i = j - 1;
    }
}

// The index suffix that ends a key ("_1" of m_priority_1), or empty.
std::string_view zs_flat_suffix(std::string_view key)
{
    size_t i = key.size();
    while (i > 0 && zs_digit(key[i - 1]))
        --i;
    if (i == key.size() || i < 2 || key[i - 1] != '_')
        return {};
    return key.substr(i - 1);
}

using Zs_Counts = std::unordered_map<std::string_view, int>;

Zs_Counts zs_key_counts(const QByteArray &text, const std::vector<Zs_Span> &spans)
{
    Zs_Counts out;
    out.reserve(spans.size());
    for (const Zs_Span &s : spans)
        ++out[zs_key(text, s)];
    return out;
}

int zs_count(const Zs_Counts &counts, std::string_view key)
{
    const auto it = counts.find(key);
    return it == counts.end() ? 0 : it->second;
}

// A key's name without its indexes: every "_<digits>" becomes one marker
// byte (io__5m_typ and io__0m_typ share one, as do node__7m_register_activ_0
// and node__1m_register_activ_3).
void zs_name(std::string_view key, std::string &out)
{
    out.clear();
    for (size_t i = 0; i < key.size();) {
        if (key[i] == '_' && i + 1 < key.size() && zs_digit(key[i + 1])) {
            i += 2;
            while (i < key.size() && zs_digit(key[i]))
                ++i;
            out += '\x01';
            continue;
        }
        out += key[i++];
    }
}

// kept without the fields that drop(run index, field index, run, field)
// takes; kept itself when none is dropped, null when nothing is left.
template <class Drop>
std::shared_ptr<const ZT_Kept_Fields> zs_without(const std::shared_ptr<const ZT_Kept_Fields> &kept, Drop drop)
{
    auto out = std::make_shared<ZT_Kept_Fields>();
    bool dropped = false;
    for (size_t g = 0; g < kept->runs.size(); ++g) {
        const ZT_Kept_Fields::Run &run = kept->runs[g];
        const std::vector<Zs_Span> spans = zs_spans(run.fields);
        QByteArray fields;
        for (size_t k = 0; k < spans.size(); ++k) {
            if (drop(g, k, run, spans[k])) {
                dropped = true;
                continue;
            }
            fields.append(run.fields.constData() + spans[k].start, spans[k].etx + 1 - spans[k].start);
        }
        if (fields.isEmpty())
            continue;
        ZT_Kept_Fields::Run left = run;
        left.fields = fields;
        out->runs.push_back(std::move(left));
    }
    if (!dropped)
        return kept;
    return out->runs.empty() ? nullptr : std::shared_ptr<const ZT_Kept_Fields>(std::move(out));
}

// Read: kept without the fields whose name is one the record writes (base):
// entries past a list's gap or cap whose index the merge's names keep
// (key shapes io__<j>m_... and node__<i>m_..._<j>), which the record drops.
std::shared_ptr<const ZT_Kept_Fields> zs_unknown_names(const std::shared_ptr<const ZT_Kept_Fields> &kept,
                                                       const QByteArray &base)
{
    std::unordered_map<std::string, char> names;
    std::string name;
    for (const Zs_Span &s : zs_spans(base)) {
        zs_name(zs_key(base, s), name);
        names.emplace(name, 0);
    }
    return zs_without(kept, [&](size_t, size_t, const ZT_Kept_Fields::Run &run, const Zs_Span &s) {
        zs_name(zs_key(run.fields, s), name);
        return names.count(name) > 0;
    });
}

// A held run: one the merge does not place, since its anchor key stands more
// than once in the text. Its anchor holds the key of the nearest field
// before it that the text holds once, 0x02 (no key holds it) and its own
// anchor key.
constexpr char k_held_mark = '\x02';

bool zs_held(const ZT_Kept_Fields::Run &run)
{
    return run.anchor.contains(k_held_mark);
}

// Read: the runs of kept that follow a later field of a key the text holds
// more than once (the I/O bus modules of each device) held, if a field
// before it has a key that the text and the record's writing (base) hold
// once; the merge would put them after the first field of their key.
std::shared_ptr<const ZT_Kept_Fields> zs_hold_repeated(const std::shared_ptr<const ZT_Kept_Fields> &kept,
                                                       const QByteArray &text, const QByteArray &base)
{
    const std::vector<Zs_Span> spans = zs_spans(text);
    const Zs_Counts counts = zs_key_counts(text, spans);
    const auto repeated = [&](const ZT_Kept_Fields::Run &run) {
        return !run.at_start && !run.entry && zs_count(counts, zs_view(run.anchor)) > 1;
    };
    if (std::none_of(kept->runs.begin(), kept->runs.end(), repeated))
        return kept;
    const std::vector<Zs_Span> base_spans = zs_spans(base);
    const Zs_Counts written = zs_key_counts(base, base_spans);
    // For every field: the nearest field before it of a key held once (also
    // written), and how often its key came before.
    const size_t n = spans.size();
    std::vector<int> once_before(n, -1), seen(n, 0);
    {
        Zs_Counts so_far;
        int once = -1;
        for (size_t i = 0; i < n; ++i) {
            once_before[i] = once;
            const std::string_view key = zs_key(text, spans[i]);
            seen[i] = so_far[key]++;
            if (zs_count(written, key) == 1 && zs_count(counts, key) == 1)
                once = int(i);
        }
    }
    auto out = std::make_shared<ZT_Kept_Fields>(*kept);
    bool held = false;
    size_t at = 0;
    for (ZT_Kept_Fields::Run &run : out->runs) {
        const int end = run.fields.indexOf('\x03');
        if (end < 0)
            continue;
        // Runs and their fields stand in text order.
        const std::string_view first(run.fields.constData(), size_t(end + 1));
        while (at < n && zs_field(text, spans[at]) != first)
            ++at;
        if (at == n)
            break;
        const size_t i = at++;
        if (!repeated(run))
            continue;
        int a = int(i) - 1;
        while (a >= 0 && zs_key(text, spans[size_t(a)]) != zs_view(run.anchor))
            --a;
        if (a < 0 || seen[size_t(a)] == 0 || once_before[size_t(a)] < 0)
            continue;
        const std::string_view once = zs_key(text, spans[size_t(once_before[size_t(a)])]);
        run.anchor = QByteArray(once.data(), int(once.size())) + k_held_mark + run.anchor;
        held = true;
    }
    return held ? out : kept;
}

// Write: the held runs put into text (the record's fields, written, with
// the merge's runs), each after the first written field of its anchor key
// that follows the written field of its key held once and comes before the
// next such field (else after that field, or at the end without it).
QByteArray zs_put_held(const QByteArray &text, const QByteArray &written, const std::vector<ZT_Kept_Fields::Run> &held)
{
    const std::vector<Zs_Span> spans = zs_spans(text);
    const std::vector<Zs_Span> own = zs_spans(written);
    const Zs_Counts counts = zs_key_counts(written, own);
    // The written fields among those of text (the merge only inserted).
    std::vector<char> is_written(spans.size(), 0);
    for (size_t i = 0, j = 0; i < spans.size() && j < own.size(); ++i) {
        if (zs_field(text, spans[i]) == zs_field(written, own[j])) {
            is_written[i] = 1;
            ++j;
        }
    }
    const auto once_at = [&](size_t i) {
        return is_written[i] && zs_count(counts, zs_key(text, spans[i])) == 1;
    };
    std::unordered_map<std::string_view, size_t> once;
    for (size_t i = 0; i < spans.size(); ++i)
        if (once_at(i))
            once.emplace(zs_key(text, spans[i]), i);
    struct Put {
        int at;
        const QByteArray *fields;
    };
    std::vector<Put> puts;
    for (const ZT_Kept_Fields::Run &run : held) {
        const int mark = run.anchor.indexOf(k_held_mark);
        const std::string_view after(run.anchor.constData(), size_t(mark));
        const std::string_view anchor(run.anchor.constData() + mark + 1, size_t(run.anchor.size() - mark - 1));
        int at = text.size();
        const auto u = once.find(after);
        if (u != once.end()) {
            at = spans[u->second].etx + 1;
            for (size_t i = u->second + 1; i < spans.size() && !once_at(i); ++i) {
                if (is_written[i] && zs_key(text, spans[i]) == anchor) {
                    at = spans[i].etx + 1;
                    break;
                }
            }
        }
        puts.push_back(Put{at, &run.fields});
    }
    std::stable_sort(puts.begin(), puts.end(), [](const Put &x, const Put &y) { return x.at < y.at; });
    QByteArray out;
    int from = 0;
    for (const Put &p : puts) {
        out.append(text.constData() + from, p.at - from);
        out.append(*p.fields);
        from = p.at;
    }
    out.append(text.constData() + from, text.size() - from);
    return out;
}

// Write: the kept fields without those of an entry that is no longer
// written as it was read (base): of a list entry of key shapes 3 and 4 (the
// innermost one of the field's key that the record wrote), and for a field
// of such an entry in a held run also of the flat entry (index suffix) of
// the field its run is held after (the device of an I/O bus module).
std::shared_ptr<const ZT_Kept_Fields> zs_kept_in_entries(const std::shared_ptr<const ZT_Kept_Fields> &kept,
                                                         const QByteArray &base, const QByteArray &written)
{
    struct Entry {
        std::string base;
        std::string now;
    };
    // The entries asked for, by their prefix or flat suffix.
    std::unordered_map<std::string_view, Entry> prefixed, flat;
    struct Field {
        std::string_view entry; // empty: none
        std::string_view flat;  // empty: none
    };
    std::vector<std::vector<Field>> of_run(kept->runs.size());
    std::unordered_map<std::string_view, char> base_entries;
    bool built = false;
    for (size_t g = 0; g < kept->runs.size(); ++g) {
        const ZT_Kept_Fields::Run &run = kept->runs[g];
        std::string_view held_flat;
        if (zs_held(run)) {
            const std::string_view after(run.anchor.constData(), size_t(run.anchor.indexOf(k_held_mark)));
            held_flat = zs_flat_suffix(after);
        }
        for (const Zs_Span &s : zs_spans(run.fields)) {
            Field f;
            zs_each_entry(zs_key(run.fields, s), [&](std::string_view e) {
                if (!built) {
                    for (const Zs_Span &b : zs_spans(base))
                        zs_each_entry(zs_key(base, b), [&](std::string_view be) { base_entries.emplace(be, 0); });
                    built = true;
                }
                if (base_entries.count(e))
                    f.entry = e;
                f.flat = held_flat;
            });
            if (!f.entry.empty())
                prefixed.emplace(f.entry, Entry());
            if (!f.flat.empty())
                flat.emplace(f.flat, Entry());
            of_run[g].push_back(f);
        }
    }
    if (prefixed.empty() && flat.empty())
        return kept;
    const auto prints = [&](const QByteArray &text, std::string Entry::*side) {
        for (const Zs_Span &s : zs_spans(text)) {
            const std::string_view key = zs_key(text, s);
            const std::string_view field = zs_field(text, s);
            if (!prefixed.empty())
                zs_each_entry(key, [&](std::string_view e) {
                    const auto it = prefixed.find(e);
                    if (it != prefixed.end())
                        (it->second.*side).append(field.data(), field.size());
                });
            const std::string_view suffix = flat.empty() ? std::string_view() : zs_flat_suffix(key);
            const auto it = suffix.empty() ? flat.end() : flat.find(suffix);
            if (it != flat.end())
                (it->second.*side).append(field.data(), field.size());
        }
    };
    prints(base, &Entry::base);
    prints(written, &Entry::now);
    const auto changed = [](const std::unordered_map<std::string_view, Entry> &map, std::string_view key) {
        if (key.empty())
            return false;
        const Entry &e = map.at(key);
        return e.base != e.now;
    };
    return zs_without(kept, [&](size_t g, size_t k, const ZT_Kept_Fields::Run &, const Zs_Span &) {
        const Field &f = of_run[g][k];
        return changed(prefixed, f.entry) || changed(flat, f.flat);
    });
}

} // namespace

QByteArray ZT_Settings_Data::serialize()
{
    {
        ZT_Settings_Writer w(m_text);
        write_fields(w);
    }
    if (!m_kept)
        return m_text;
    m_kept = zs_kept_in_entries(m_kept, m_kept_base, m_text);
    // The held runs are put back here, the others by the merge.
    std::vector<ZT_Kept_Fields::Run> held;
    if (m_kept && std::any_of(m_kept->runs.begin(), m_kept->runs.end(), zs_held)) {
        ZT_Kept_Fields rest;
        for (const ZT_Kept_Fields::Run &run : m_kept->runs)
            (zs_held(run) ? held : rest.runs).push_back(run);
        m_kept = rest.runs.empty() ? nullptr : std::make_shared<const ZT_Kept_Fields>(std::move(rest));
    }
    const QByteArray written = held.empty() ? QByteArray() : m_text;
    merge_kept_fields();
    if (!held.empty()) {
        m_text = zs_put_held(m_text, written, held);
        auto all = std::make_shared<ZT_Kept_Fields>();
        if (m_kept)
            all->runs = m_kept->runs;
        all->runs.insert(all->runs.end(), held.begin(), held.end());
        m_kept = std::move(all);
    }
    if (!m_kept)
        m_kept_base.clear();
    return m_text;
}

void ZT_Settings_Data::set_text(const QByteArray &text)
{
    const QByteArray *outer = t_noted_text;
    t_noted_text = &m_text;
    ZT_Data::set_text(text);
    t_noted_text = outer;
    note_kept();
}

void ZT_Settings_Data::reset()
{
    ZT_Data::reset();
    m_kept_base.clear();
}

void ZT_Settings_Data::note_kept()
{
    m_kept_base.clear();
    if (!m_kept)
        return;
    {
        ZT_Settings_Writer w(m_kept_base);
        write_fields(w);
    }
    m_kept = zs_unknown_names(m_kept, m_kept_base);
    if (m_kept)
        m_kept = zs_hold_repeated(m_kept, m_text, m_kept_base);
    else
        m_kept_base.clear();
}
