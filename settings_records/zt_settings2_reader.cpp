#include "settings_records/zt_settings2_reader.h"
#include "settings_records/zt_settings_base.h"

#include <algorithm>
#include <cstring>

namespace {

// Lookups away from the next field that are searched plainly before the
// index is built.
constexpr int k_jumps_before_index = 8;

inline uint64_t key_hash(const char *p, int n)
{
    uint64_t h = 0x243F6A8885A308D3ull ^ uint64_t(n);
    while (n >= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 32;
        p += 8;
        n -= 8;
    }
    uint64_t w = 0;
    std::memcpy(&w, p, size_t(n));
    h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 32);
}

} // namespace

ZT_Indexed_Reader::ZT_Indexed_Reader(const QByteArray &text)
    : m_text(text)
{
    g_record_read_cursor = 0;
}

void ZT_Indexed_Reader::build_index()
{
    const char *base = m_text.constData();
    const int size = m_text.size();

    // Field starts: the start of the text and every byte after a 0x03. The
    // key runs to the next 0x02, unless a 0x03 comes first (no key matches
    // there then).
    struct Entry {
        uint64_t hash;
        int32_t pos;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(std::count(base, base + size, '\x03')) + 1);
    int p = 0;
    while (p < size) {
        int q = p;
        while (q < size && base[q] != '\x02' && base[q] != '\x03')
            ++q;
        if (q >= size)
            break;
        if (base[q] == '\x02') {
            entries.push_back(Entry{key_hash(base + p, q - p), p});
            const void *end = memchr(base + q + 1, '\x03', size_t(size - q - 1));
            if (!end)
                break;
            p = int((const char *)end - base) + 1;
        } else {
            p = q + 1;
        }
    }

    uint64_t cap = 16;
    while (cap < uint64_t(entries.size()) + uint64_t(entries.size()) / 2)
        cap <<= 1;
    m_slots.assign(size_t(cap), Slot{0, -1});
    m_mask = cap - 1;

    // Inserted grouped by the region of the table they land in (a stable
    // counting sort, so the first field of a hash still comes first): the
    // table is then written nearly in order instead of at random.
    int shift = 0;
    while ((cap >> shift) > 4096)
        ++shift;
    const size_t groups = size_t(cap >> shift);
    std::vector<uint32_t> start(groups + 1, 0);
    for (const Entry &e : entries)
        ++start[size_t((e.hash & m_mask) >> shift) + 1];
    for (size_t g = 0; g < groups; ++g)
        start[g + 1] += start[g];
    std::vector<Entry> sorted(entries.size());
    for (const Entry &e : entries)
        sorted[start[size_t((e.hash & m_mask) >> shift)]++] = e;

    for (const Entry &e : sorted) {
        const uint32_t tag = uint32_t(e.hash >> 32);
        uint64_t s = e.hash & m_mask;
        while (m_slots[s].pos >= 0 && m_slots[s].tag != tag)
            s = (s + 1) & m_mask;
        if (m_slots[s].pos < 0)
            m_slots[s] = Slot{tag, e.pos}; // the first field of that hash
    }
}

int ZT_Indexed_Reader::first_field(uint64_t hash) const
{
    const uint32_t tag = uint32_t(hash >> 32);
    uint64_t s = hash & m_mask;
    while (m_slots[s].pos >= 0) {
        if (m_slots[s].tag == tag)
            return m_slots[s].pos;
        s = (s + 1) & m_mask;
    }
    return -1;
}

// First whole-key match starting in [from, to) whose pattern ends in the text.
long long ZT_Indexed_Reader::search(const char *pattern, int plen, long long from, long long to) const
{
    const char *base = m_text.constData();
    const long long hay_end = std::min<long long>(m_text.size(), to - 1 + plen);
    long long pos = from;
    while (pos < to) {
        if (hay_end - pos < plen)
            return -1;
        const void *hit = memmem(base + pos, size_t(hay_end - pos), pattern, size_t(plen));
        if (!hit)
            return -1;
        const long long p = (const char *)hit - base;
        if (p >= to)
            return -1;
        if (p == 0 || base[p - 1] == '\x03')
            return p;
        pos = p + 1;
    }
    return -1;
}

int ZT_Indexed_Reader::field_start(const ZT_SKey &key)
{
    const char *pattern = key.pattern();
    const int plen = key.pattern_size();
    const char *base = m_text.constData();
    const int size = m_text.size();
    long long from = m_cursor;
    if (from < 0 || from > size)
        from = 0;

    // The first field start at or after the cursor: the start of the text,
    // a byte after a 0x03, or (the cursor standing at a value) the byte
    // after that value.
    long long next = from;
    if (from != 0 && base[from - 1] != '\x03') {
        const void *end = memchr(base + from, '\x03', size_t(size - from));
        next = end ? (const char *)end - base + 1 : size;
    }
    if (next + plen <= size && std::memcmp(base + next, pattern, size_t(plen)) == 0) {
        m_cursor = next;
        return int(next);
    }

    long long p = -1;
    if (m_slots.empty() && ++m_jumps <= k_jumps_before_index) {
        p = search(pattern, plen, from, size);
        if (p < 0 && from != 0)
            p = search(pattern, plen, 0, from);
    } else {
        if (m_slots.empty())
            build_index();
        long long first = first_field(key_hash(pattern, plen - 1));
        if (first >= 0 && (first + plen > size || std::memcmp(base + first, pattern, size_t(plen)) != 0))
            first = -2; // another key of the same hash: search plainly
        if (first == -1) {
            p = -1; // in no field of the text
        } else if (first >= from) {
            p = first; // nothing of the key before it, so the forward search ends there
        } else {
            p = search(pattern, plen, from, size);
            if (p < 0 && from != 0)
                p = first >= 0 ? first : search(pattern, plen, 0, from);
        }
    }
    if (p < 0) {
        m_cursor = 0;
        return -1;
    }
    m_cursor = p;
    return int(p);
}

bool ZT_Indexed_Reader::find_value(const ZT_SKey &key, int *pos, int *len)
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
    return true;
}

int ZT_Indexed_Reader::get_int(const ZT_SKey &key, int def)
{
    int pos = 0, len = 0;
    if (!find_value(key, &pos, &len) || len == 0)
        return def;
    return zt_atoi(m_text.constData() + pos, len);
}

double ZT_Indexed_Reader::get_double(const ZT_SKey &key, double def)
{
    int pos = 0, len = 0;
    if (!find_value(key, &pos, &len) || len == 0)
        return def;
    return zt_strtod(m_text.constData() + pos, len);
}

QByteArray ZT_Indexed_Reader::get_string(const ZT_SKey &key, const QByteArray &def)
{
    int pos = 0, len = 0;
    if (!find_value(key, &pos, &len))
        return def;
    return m_text.mid(pos, len);
}

ZT_Addr ZT_Indexed_Reader::get_addr(const ZT_SKey &key, const char *def_text)
{
    return parse_addr_text(get_string(key, QByteArray(def_text)));
}
