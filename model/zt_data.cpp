#include "model/zt_data.h"

#include "model/zt_kept_fields.h"

#include <QTextStream>
#include <QTextCodec>
#include <algorithm>
#include <charconv>
#include <clocale>
#include <locale.h>
#include <vector>
#include <string.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

uint64_t g_record_read_cursor = 0;

const char k_zt_digit_pairs[201] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                   "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                   "8081828384858687888990919293949596979899";

namespace {

inline bool is_c_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

inline int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Offset of the first 0x03 (or, with stx, 0x02 or 0x03) at or after from,
// or size.
template <bool stx>
inline size_t scan_markers(const char *base, size_t from, size_t size)
{
#if defined(__SSE2__)
    const __m128i etx_v = _mm_set1_epi8('\x03');
    const __m128i stx_v = _mm_set1_epi8('\x02');
    for (; from + 16 <= size; from += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(base + from));
        __m128i hit = _mm_cmpeq_epi8(a, etx_v);
        if (stx)
            hit = _mm_or_si128(hit, _mm_cmpeq_epi8(a, stx_v));
        const unsigned mask = unsigned(_mm_movemask_epi8(hit));
        if (mask)
            return from + size_t(__builtin_ctz(mask));
    }
#endif
    while (from < size && base[from] != '\x03' && (!stx || base[from] != '\x02'))
        ++from;
    return from;
}

inline size_t next_marker(const char *base, size_t from, size_t size)
{
    return scan_markers<true>(base, from, size);
}

inline uint64_t load8(const char *p)
{
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

// A byte of x is 0x02 or 0x03.
inline bool has_marker_byte(uint64_t x)
{
    constexpr uint64_t ones = 0x0101010101010101ull;
    const uint64_t y = (x & ~ones) ^ (ones * 2); // a zero byte where x held 2 or 3
    return ((y - ones) & ~y & (ones * 0x80)) != 0;
}

__attribute__((always_inline)) inline bool equal_bytes(const char *a, const char *b, size_t n)
{
    if (n >= 8) {
        // whole words, the last one overlapping
        for (size_t i = 0; i + 8 < n; i += 8) {
            if (load8(a + i) != load8(b + i))
                return false;
        }
        return load8(a + n - 8) == load8(b + n - 8);
    }
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// Records are read in writing order, or nearly, so the wanted field usually
// starts a field or a few after the value the cursor points into. A head
// ends at a 0x02 and holds no 0x03, so the first start at or after the
// cursor ends at the first 0x02 after it whose bytes before it are the key
// and suffix: the next few 0x02 are tried in turn. Returns that start, or
// -1 when none of them has the head (the search decides then).
constexpr int k_lookahead_fields = 4;

inline long long next_field_match(const QByteArray &hay, ZT_Key key, const char *suffix, size_t sn, uint64_t from,
                                  int tries)
{
    const size_t size = size_t(hay.size());
    if (from >= size)
        return -1;
    const char *base = hay.constData();
    const size_t kn = size_t(key.n);
    const size_t hn = kn + sn; // the head without its 0x02
    size_t at = size_t(from);
    // Mostly the cursor is in the value before the wanted field: the first
    // marker is that value's 0x03 and the head follows it. The head holds no
    // marker, so a 0x02 right after its bytes is the first 0x02 after the
    // cursor, and this start the first one at or after it.
    if (tries > 0) {
        const size_t m = next_marker(base, at, size);
        if (m == size)
            return -1;
        if (base[m] == '\x03') {
            const size_t h = m + 1;
            if (h + hn < size && base[h + hn] == '\x02' && equal_bytes(base + h + kn, suffix, sn) &&
                equal_bytes(base + h, key.p, kn))
                return (long long)h;
            at = h; // a 0x03 is no try: the scan goes on after it
        }
    }
    for (int tried = 0; tried < tries;) {
        const size_t m = next_marker(base, at, size);
        if (m == size)
            return -1;
        at = m + 1;
        if (base[m] != '\x02')
            continue;
        ++tried;
        if (m < hn || m - hn < from)
            continue;
        const char *t = base + m - hn;
        if (equal_bytes(t + kn, suffix, sn) && equal_bytes(t, key.p, kn))
            return (long long)(m - hn);
    }
    return -1;
}

inline long long find_byte(const QByteArray &hay, char c, long long from)
{
    if (from >= hay.size())
        return -1;
    const void *hit = memchr(hay.constData() + from, c, size_t(hay.size() - from));
    return hit ? (const char *)hit - hay.constData() : -1;
}

// The first candidate of mask (bit i: a 0x02 at pos + i with the wanted
// byte before it) whose whole head matches; its start, or -1.
inline long long first_head(uint64_t mask, size_t pos, const char *base, const char *pattern, size_t plen)
{
    while (mask) {
        const size_t e = pos + size_t(__builtin_ctzll(mask));
        if (equal_bytes(base + e + 1 - plen, pattern, plen - 1))
            return (long long)(e + 1 - plen);
        mask &= mask - 1;
    }
    return -1;
}

// Candidate heads: a 0x02 with the wanted byte before it. Scans 0x02
// positions from pos up to end; returns the first whose head matches, or
// -1 with pos left where the vector loop stopped.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) long long scan_heads_avx2(const char *base, size_t &pos, size_t end, char before,
                                                          const char *pattern, size_t plen)
{
    const __m256i stx = _mm256_set1_epi8('\x02');
    const __m256i prev = _mm256_set1_epi8(before);
    for (; pos + 32 <= end; pos += 32) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(base + pos));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(base + pos - 1));
        const unsigned mask =
            unsigned(_mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(a, stx), _mm256_cmpeq_epi8(b, prev))));
        if (mask) {
            const long long hit = first_head(mask, pos, base, pattern, plen);
            if (hit >= 0)
                return hit;
        }
    }
    return -1;
}

__attribute__((target("avx512f,avx512bw"))) long long scan_heads_avx512(const char *base, size_t &pos, size_t end,
                                                                      char before, const char *pattern, size_t plen)
{
    const __m512i stx = _mm512_set1_epi8('\x02');
    const __m512i prev = _mm512_set1_epi8(before);
    for (; pos + 64 <= end; pos += 64) {
        const __m512i a = _mm512_loadu_si512(base + pos);
        const __m512i b = _mm512_loadu_si512(base + pos - 1);
        const uint64_t mask = _mm512_cmpeq_epi8_mask(a, stx) & _mm512_cmpeq_epi8_mask(b, prev);
        if (mask) {
            const long long hit = first_head(mask, pos, base, pattern, plen);
            if (hit >= 0)
                return hit;
        }
    }
    return -1;
}

bool have_avx512()
{
    static const bool yes = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    return yes;
}

bool have_avx2()
{
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
}
#endif

// First start of the head pattern (whose only 0x02 is its last byte) in
// [from, last], or -1. Heads are found through their 0x02 and the byte
// before it.
long long find_head(const QByteArray &hay, const char *pattern, size_t plen, size_t from, size_t last)
{
    const size_t size = size_t(hay.size());
    if (plen > size || from > size - plen)
        return -1;
    last = std::min(last, size - plen);
    const char *base = hay.constData();
    size_t pos = from + plen - 1;      // where the first candidate's 0x02 stands
    const size_t end = last + plen;    // one past the last candidate's 0x02
    if (plen == 1) {
        const void *hit = std::memchr(base + pos, '\x02', end - pos);
        return hit ? (long long)(static_cast<const char *>(hit) - base) : -1;
    }
    const char before = pattern[plen - 2];
    auto matches = [&](size_t e) { return equal_bytes(base + e + 1 - plen, pattern, plen - 1); };
#if defined(__x86_64__) && defined(__GNUC__)
    if (end - pos >= 128 && have_avx512()) {
        const long long hit = scan_heads_avx512(base, pos, end, before, pattern, plen);
        if (hit >= 0)
            return hit;
    }
    if (end - pos >= 64 && have_avx2()) {
        const long long hit = scan_heads_avx2(base, pos, end, before, pattern, plen);
        if (hit >= 0)
            return hit;
    }
#endif
#if defined(__SSE2__)
    const __m128i stx = _mm_set1_epi8('\x02');
    const __m128i prev = _mm_set1_epi8(before);
    for (; pos + 16 <= end; pos += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(base + pos));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(base + pos - 1));
        const unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, stx), _mm_cmpeq_epi8(b, prev))));
        if (mask) {
            const long long hit = first_head(mask, pos, base, pattern, plen);
            if (hit >= 0)
                return hit;
        }
    }
#endif
    for (; pos < end; ++pos) {
        if (base[pos] == '\x02' && base[pos - 1] == before && matches(pos))
            return (long long)(pos + 1 - plen);
    }
    return -1;
}

// key, suffix and 0x02 into buf; returns the pattern. Long keys go to spill.
const char *build_pattern(ZT_Key key, const char *suffix, size_t sn, char *buf, size_t cap, QByteArray &spill)
{
    const size_t total = size_t(key.n) + sn + 1;
    char *dst = buf;
    if (total > cap) {
        spill.resize(int(total));
        dst = spill.data();
    }
    std::memcpy(dst, key.p, size_t(key.n));
    std::memcpy(dst + key.n, suffix, sn);
    dst[total - 1] = '\x02';
    return dst;
}

locale_t c_locale()
{
    static locale_t loc = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    return loc;
}

} // namespace

QByteArray make_index_suffix(int index)
{
    if (index == -1)
        return QByteArray();
    return QByteArray("_") + QByteArray::number(index);
}

// ---------------------------------------------------------------- writer

ZT_Text_Writer::ZT_Text_Writer(int expected)
{
    m_out.resize(std::max(expected, 64));
    m_data = m_out.data();
    m_capacity = m_out.size();
}

ZT_Text_Writer::ZT_Text_Writer(QByteArray &&text) : m_out(std::move(text)), m_keep_room(true)
{
    // the room the text already has is used before it grows
    m_size = m_out.size();
    m_out.resize(std::max(m_out.capacity(), m_size));
    m_data = m_out.data();
    m_capacity = m_out.size();
}

ZT_Text_Writer::ZT_Text_Writer(QByteArray &&old, int expected)
{
    if (old.isDetached()) {
        m_out = std::move(old);
        m_out.resize(m_out.capacity());
    } else {
        old = QByteArray();
        m_out.resize(std::max(expected, 64));
    }
    m_data = m_out.data();
    m_capacity = m_out.size();
}

char *ZT_Text_Writer::grow(int n)
{
    m_out.resize(std::max(2 * (m_size + n), 256));
    m_data = m_out.data();
    m_capacity = m_out.size();
    return m_data + m_size;
}

void ZT_Text_Writer::field(ZT_Key key, const char *value, int index)
{
    put(key, index, value, value ? int(std::strlen(value)) : 0);
}

void ZT_Text_Writer::field(ZT_Key key, double value, int index)
{
    char buf[512];
    put(key, index, buf, zt_format_double(buf, sizeof buf, value));
}

QByteArray ZT_Text_Writer::take()
{
    m_out.resize(m_size);
    // a finished text keeps no more than a quarter of spare room
    if (!m_keep_room && m_out.capacity() > m_size + m_size / 4 + 64)
        m_out.squeeze();
    m_data = nullptr;
    m_size = 0;
    m_capacity = 0;
    return std::move(m_out);
}

// The appending forms write one field at the end of the text in place,
// as a writer adopting the text would; the room grows by doubling.
namespace {
void append_put(QByteArray &out, ZT_Key key, int index, const char *value, int n)
{
    char suffix[16];
    const int sn = zt_format_suffix(suffix, index);
    const int old = out.size();
    const int add = key.n + sn + n + 2;
    if (out.capacity() < old + add)
        out.reserve(std::max(2 * (old + add), 256));
    out.resize(old + add);
    ZT_Text_Writer::put_at(out.data() + old, key, suffix, sn, value, n);
}
} // namespace

void append_field(QByteArray &out, ZT_Key key, const QByteArray &value, int index)
{
    // a value that starts with a zero byte is written empty
    const int n = !value.isEmpty() && value.at(0) != '\0' ? value.size() : 0;
    append_put(out, key, index, value.constData(), n);
}

void append_field(QByteArray &out, ZT_Key key, const char *value, int index)
{
    append_put(out, key, index, value, value ? int(std::strlen(value)) : 0);
}

void append_field(QByteArray &out, ZT_Key key, int value, int index)
{
    char buf[16];
    append_put(out, key, index, buf, zt_format_signed(buf, value));
}

void append_field(QByteArray &out, ZT_Key key, unsigned int value, int index)
{
    char buf[16];
    append_put(out, key, index, buf, zt_format_digits(buf, value));
}

void append_field(QByteArray &out, ZT_Key key, double value, int index)
{
    char buf[512];
    append_put(out, key, index, buf, zt_format_double(buf, sizeof buf, value));
}

QByteArray make_field(ZT_Key key, const QByteArray &value, int index)
{
    QByteArray out;
    append_field(out, key, value, index);
    return out;
}

QByteArray make_field(ZT_Key key, const char *value, int index)
{
    QByteArray out;
    append_field(out, key, value, index);
    return out;
}

QByteArray make_field(ZT_Key key, int value, int index)
{
    QByteArray out;
    append_field(out, key, value, index);
    return out;
}

QByteArray make_field(ZT_Key key, unsigned int value, int index)
{
    QByteArray out;
    append_field(out, key, value, index);
    return out;
}

QByteArray make_field(ZT_Key key, double value, int index)
{
    QByteArray out;
    append_field(out, key, value, index);
    return out;
}

namespace {

// ---------------------------------------------------------------- field index

// Every 0x02 of the text with at least eight bytes since the marker before
// it, grouped by those last eight bytes. A head pattern of eight bytes or
// more (without its 0x02) can only end at such a 0x02 and only inside that
// group, so its first start at or after the cursor (else its first start)
// is found by walking one group's chain in text order instead of scanning.
struct ZT_Field_Index {
    struct Entry {
        uint64_t last8;
        uint32_t stx;  // offset of the 0x02 (a text is below 2 GB); k_more set: not alone in its group
        uint32_t next; // next entry of the group, or k_none
    };
    // The group's first entry and a tag of its last eight bytes (other
    // bits of them than those that chose the slot): eight bytes, so that
    // the table is half as large to clear and to probe; the entry holds
    // the bytes themselves.
    struct Slot {
        uint32_t first; // k_none: empty
        uint32_t tag;
    };
    static constexpr uint32_t k_more = 0x80000000u;
    static constexpr uint32_t k_none = 0xFFFFFFFFu;

    const char *data = nullptr;
    int size = -1;
    std::vector<Entry> entries;
    std::vector<Slot> table;
    uint64_t mask = 0;
    int shift = 64;

    static size_t slot_of(uint64_t last8, int shift) { return size_t((last8 * 0x9E3779B97F4A7C15ull) >> shift); }
    static uint32_t tag_of(uint64_t last8) { return uint32_t((last8 * 0xC2B2AE3D27D4EB4Full) >> 32); }

    // The slot of the group of last8, or the empty slot where it would go.
    size_t probe(uint64_t last8) const
    {
        const uint32_t tag = tag_of(last8);
        size_t s = slot_of(last8, shift);
        while (table[s].first != k_none && (table[s].tag != tag || entries[table[s].first].last8 != last8))
            s = (s + 1) & mask;
        return s;
    }

    void build(const QByteArray &text)
    {
        data = text.constData();
        size = text.size();
        entries.clear();
        const char *base = data;
        const size_t n = size_t(size);
        entries.reserve(n / 24 + 16); // a field is rarely shorter
        size_t begin = 0;
        const auto marker = [&](size_t m) {
            if (base[m] == '\x02' && m - begin >= 8) {
                // written in place: an entry built aside is copied by one
                // wide load of its narrower stores, which stalls
                Entry &e = entries.emplace_back();
                e.last8 = load8(base + m - 8);
                e.stx = uint32_t(m);
                e.next = k_none;
            }
            begin = m + 1;
        };
        size_t at = 0;
#if defined(__SSE2__)
        // sixteen bytes at a time, each marker of them taken from the mask
        const __m128i etx_v = _mm_set1_epi8('\x03');
        const __m128i stx_v = _mm_set1_epi8('\x02');
        for (; at + 16 <= n; at += 16) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(base + at));
            unsigned mask = unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(a, etx_v), _mm_cmpeq_epi8(a, stx_v))));
            for (; mask; mask &= mask - 1)
                marker(at + size_t(__builtin_ctz(mask)));
        }
#endif
        for (; at < n; ++at)
            if (base[at] == '\x02' || base[at] == '\x03')
                marker(at);
        size_t cap = 16;
        shift = 60;
        while (cap < 2 * entries.size()) {
            cap *= 2;
            --shift;
        }
        mask = cap - 1;
        table.assign(cap, Slot{k_none, 0});
        // from the last entry back, each put at the front of its group: the
        // groups' chains run in text order
        for (uint32_t i = uint32_t(entries.size()); i-- > 0;) {
            const uint64_t l8 = entries[i].last8;
            Slot &slot = table[probe(l8)];
            entries[i].next = slot.first;
            if (slot.first != k_none) {
                entries[i].stx |= k_more;
                entries[slot.first].stx |= k_more;
            }
            slot = Slot{i, tag_of(l8)};
        }
    }

    // A head of hn bytes (eight or more, no marker) is given by its last
    // eight bytes l8 and its first hn - 8 bytes at lead.
    bool head_at(uint32_t stx, const char *lead, size_t hn) const
    {
        return stx >= hn && equal_bytes(data + stx - hn, lead, hn - 8);
    }

    // First start of the head at or after from, else the first start; -1
    // when there is none.
    long long find(const char *lead, size_t hn, uint64_t l8, uint64_t from) const
    {
        const Slot &slot = table[probe(l8)];
        if (slot.first == k_none)
            return -1;
        const uint32_t first_stx = entries[slot.first].stx;
        // The head holds no marker: bytes equal to it lie after the
        // marker before the 0x02, inside the head.
        long long first = -1;
        uint32_t stx = first_stx & ~k_more;
        if (head_at(stx, lead, hn)) {
            if (stx - hn >= from)
                return (long long)(stx - hn);
            first = (long long)(stx - hn);
        }
        if (!(first_stx & k_more))
            return first;
        for (uint32_t i = entries[slot.first].next; i != k_none; i = entries[i].next) {
            stx = entries[i].stx & ~k_more;
            if (!head_at(stx, lead, hn))
                continue;
            const uint64_t start = stx - hn;
            if (start >= from)
                return (long long)start;
            if (first < 0)
                first = (long long)start;
        }
        return first;
    }

    // The same answer, looked for first among the entries around from: a
    // few after it (the first match there is the first start at or after
    // from), then a few before it (a match alone in its group is the only
    // start). *near is the entry of the last answer, a hint.
    long long find_near(const char *lead, size_t hn, uint64_t l8, uint64_t from, uint32_t *near) const
    {
        const size_t n = entries.size();
        // pos: the first entry whose 0x02 is at or after from
        const auto before_from = [&](size_t i) { return (entries[i].stx & ~k_more) < from; };
        size_t pos = n;
        for (size_t h = *near, k = 0; k < 3 && h < n; ++h, ++k) {
            if (before_from(h) && (h + 1 == n || !before_from(h + 1))) {
                pos = h + 1;
                break;
            }
        }
        if (pos == n && !(n > 0 && before_from(n - 1))) {
            size_t lo = 0, hi = n;
            while (lo < hi) {
                const size_t mid = (lo + hi) / 2;
                if (before_from(mid))
                    lo = mid + 1;
                else
                    hi = mid;
            }
            pos = lo;
        }
        const auto matches = [&](size_t i) {
            return entries[i].last8 == l8 && head_at(entries[i].stx & ~k_more, lead, hn);
        };
        const size_t ahead = std::min(n, pos + k_near_entries);
        for (size_t i = pos; i < ahead; ++i) {
            if (matches(i) && (entries[i].stx & ~k_more) - hn >= from) {
                *near = uint32_t(i);
                return (long long)((entries[i].stx & ~k_more) - hn);
            }
        }
        for (size_t i = pos, k = 0; i > 0 && k < k_near_entries; --i, ++k) {
            if (!matches(i - 1))
                continue;
            if (entries[i - 1].stx & k_more)
                break;
            *near = uint32_t(i - 1);
            return (long long)((entries[i - 1].stx & ~k_more) - hn);
        }
        return find(lead, hn, l8, from);
    }
    static constexpr size_t k_near_entries = 4;
};

// The index of the record being parsed: built at its parse's fourth search
// (before that, scans cost less than building), dropped when the parse ends.
struct Index_Scope {
    const QByteArray *text;
    Index_Scope *outer;
    int searches = 0;
    bool built = false;
    uint32_t near = 0; // entry of the index's last answer
    ZT_Field_Index index;
    const QByteArray *logged = nullptr; // the text whose reads are noted (note_read)
    bool in_order = true;
    long long covered = 0;
    long long last_end = 0;
    std::vector<int> *values = nullptr;
};

thread_local Index_Scope *t_index_scope = nullptr;

// The fields read from the text of the record being parsed, when it keeps
// its unknown fields: while the reads follow the text, how many bytes the
// fields read cover; and where asked, where their values start.
inline void note_read(const QByteArray &text, long long start, long long value_pos, long long end)
{
    Index_Scope *scope = t_index_scope;
    if (!scope || scope->logged != &text)
        return;
    if (start >= scope->last_end)
        scope->covered += end - start;
    else
        scope->in_order = false;
    scope->last_end = end;
    if (scope->values)
        scope->values->push_back(int(value_pos));
}

constexpr int k_index_min_text = 1024;
constexpr int k_index_after_searches = 3;

// The index answer for key and suffix when one is at hand (p: the start or
// -1); false when the text is scanned instead.
bool indexed_search(const QByteArray &text, ZT_Key key, const char *suffix, size_t sn, uint64_t from, long long *p)
{
    Index_Scope *scope = t_index_scope;
    const size_t kn = size_t(key.n), hn = kn + sn;
    // the head's last eight bytes come from the key and the suffix (a
    // suffix over eight bytes, or a key too short to give the rest, is
    // left to the scan)
    if (!scope || scope->text != &text || hn < 8 || sn > 8 || kn < 8 - sn || text.size() < k_index_min_text)
        return false;
    uint64_t l8;
    if (sn == 0) {
        l8 = load8(key.p + kn - 8);
    } else {
        // the suffix's bytes one by one: they were stored so, and a wider
        // load of them would wait for the stores
        uint64_t sw = 0;
        for (size_t i = sn; i-- > 0;)
            sw = (sw << 8) | uint8_t(suffix[i]);
        if (sn == 8)
            l8 = sw;
        else if (kn >= 8)
            l8 = (load8(key.p + kn - 8) >> (8 * sn)) | (sw << (8 * (8 - sn)));
        else
            return false;
    }
    // Every start of a head whose last eight bytes hold no marker ends at
    // an entry of the index (a marker earlier in the key is compared as
    // any byte); other heads are left to the scan. The suffix holds none.
    if (has_marker_byte(l8))
        return false;
    if (!scope->built || scope->index.data != text.constData() || scope->index.size != text.size()) {
        if (++scope->searches <= k_index_after_searches)
            return false;
        scope->index.build(text);
        scope->built = true;
    }
    *p = scope->index.find_near(key.p, hn, l8, from, &scope->near);
    return true;
}

// The search of every lookup the next-field case does not answer.
__attribute__((noinline)) bool find_field_searched(const QByteArray &text, ZT_Key key, const char *suffix, size_t sn,
                                                   int *value_pos, int *value_len)
{
    const size_t plen = size_t(key.n) + sn + 1;
    const uint64_t before = g_record_read_cursor;
    long long p = -1;
    if (!indexed_search(text, key, suffix, sn, before, &p)) {
        char buf[256];
        QByteArray spill;
        const char *pattern = build_pattern(key, suffix, sn, buf, sizeof buf, spill);
        p = find_head(text, pattern, plen, size_t(before), size_t(text.size()));
        // Else only a start before the cursor is left to find.
        if (p < 0 && before != 0)
            p = find_head(text, pattern, plen, 0, size_t(before) - 1);
    }
    if (p < 0) {
        g_record_read_cursor = 0;
        return false;
    }
    g_record_read_cursor = uint64_t(p);
    // Keys hold no 0x02, so the head's own 0x02 ends it (an empty key with no
    // suffix is the 0x02 alone; its value starts after the next one).
    const long long q = plen > 1 ? p + (long long)plen - 1 : find_byte(text, '\x02', p + 1);
    if (q < 0)
        return false;
    const char *base = text.constData();
    const size_t size = size_t(text.size());
    const size_t r = scan_markers<false>(base, size_t(q) + 1, size);
    if (r == size)
        return false;
    g_record_read_cursor = uint64_t(q + 1);
    *value_pos = int(q + 1);
    *value_len = int(r - size_t(q) - 1);
    note_read(text, p, q + 1, (long long)r + 1);
    return true;
}

// Once the parse has an index of the text (its reads left the written
// order), the index answers: its entries around the cursor hold the next
// fields as well.
inline int lookahead_tries(const QByteArray &text)
{
    const Index_Scope *scope = t_index_scope;
    if (scope && scope->built && scope->text == &text && scope->index.data == text.constData() &&
        scope->index.size == text.size())
        return 0;
    return k_lookahead_fields;
}

inline bool find_field_inline(const QByteArray &text, ZT_Key key, int index, int *value_pos, int *value_len)
{
    char suffix[16];
    const size_t sn = size_t(zt_format_suffix(suffix, index));
    if (key.n > 0) {
        const long long p = next_field_match(text, key, suffix, sn, g_record_read_cursor, lookahead_tries(text));
        if (p >= 0) {
            // the value runs from after the head's 0x02 to the next 0x03
            const char *base = text.constData();
            const size_t size = size_t(text.size());
            const size_t v = size_t(p) + size_t(key.n) + sn + 1;
            const size_t r = scan_markers<false>(base, v, size);
            if (r < size) {
                g_record_read_cursor = uint64_t(v);
                *value_pos = int(v);
                *value_len = int(r - v);
                note_read(text, p, (long long)v, (long long)r + 1);
                return true;
            }
        }
    }
    return find_field_searched(text, key, suffix, sn, value_pos, value_len);
}

} // namespace

void zt_note_field_read(const QByteArray &text, int start, int value_pos, int end)
{
    note_read(text, start, value_pos, end);
}

bool find_field_value(const QByteArray &text, ZT_Key key, int index, int *value_pos, int *value_len)
{
    return find_field_inline(text, key, index, value_pos, value_len);
}

QByteArray read_field(const QByteArray &text, ZT_Key key, const QByteArray &def, int index)
{
    int pos = 0, len = 0;
    if (!find_field_inline(text, key, index, &pos, &len))
        return def;
    // a value equal to the default shares the default's bytes
    if (len > 0 && len == def.size() && std::memcmp(text.constData() + pos, def.constData(), size_t(len)) == 0)
        return def;
    return QByteArray(text.constData() + pos, len);
}

int zt_atoi(const char *p, int n)
{
    // the common form: up to nine plain digits
    if (n > 0 && n <= 9) {
        int v = 0;
        int i = 0;
        for (; i < n && unsigned(p[i] - '0') <= 9u; ++i)
            v = v * 10 + (p[i] - '0');
        if (i == n)
            return v;
    }
    int i = 0;
    while (i < n && is_c_space(p[i]))
        ++i;
    bool neg = false;
    if (i < n && (p[i] == '+' || p[i] == '-')) {
        neg = p[i] == '-';
        ++i;
    }
    long long v = 0;
    for (; i < n && p[i] >= '0' && p[i] <= '9'; ++i) {
        v = v * 10 + (p[i] - '0');
        if (v > 2147483648LL)
            v = 2147483648LL;
    }
    if (neg)
        v = -v;
    if (v > 2147483647LL)
        v = 2147483647LL;
    return int(v);
}

// The "%f" form: an optional '-', one to nine digits, a point and six
// digits (n bytes, at most 17). *v its value as the general plain-decimal
// reading below gives it; false for every other text.
inline bool read_fixed_six(const char *p, int n, double *v)
{
    if (n < 8 || n > 17 || p[n - 7] != '.')
        return false;
    // the six decimals eight at a time: the word's two lowest bytes (the
    // point and the byte before it) are dropped
    constexpr uint64_t zeros = 0x3030303030303030ull;
    constexpr uint64_t six = 0xFFFFFFFFFFFF0000ull;
    const uint64_t word = load8(p + n - 8) & six;
    // every byte of the six a digit: 0x30 to 0x39
    if ((word & 0xF0F0F0F0F0F00000ull) != (zeros & six))
        return false;
    const uint64_t d = word - (zeros & six);
    if (((d + 0x0606060606060606ull) & 0xF0F0F0F0F0F00000ull) != 0)
        return false;
    uint64_t x = d * 10 + (d >> 8);
    x = (((x & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
         (((x >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >>
        32;
    const bool negative = p[0] == '-';
    const int begin = negative ? 1 : 0, end = n - 7;
    if (end - begin < 1 || end - begin > 9)
        return false;
    uint64_t whole = 0;
    for (int i = begin; i < end; ++i) {
        const unsigned c = unsigned(p[i] - '0');
        if (c > 9u)
            return false;
        whole = whole * 10 + c;
    }
    const double r = double(whole * 1000000u + (x & 0xFFFFFFFFu)) / 1e6;
    *v = negative ? -r : r;
    return true;
}

double zt_strtod(const char *p, int n)
{
    double fixed;
    if (read_fixed_six(p, n, &fixed))
        return fixed;
    // A plain decimal of at most 15 digits is its digits as an integer
    // divided by a power of ten: both exact, so the one division rounds as
    // strtod does.
    if (n > 0 && n <= 17) {
        static const double k_pow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12,
                                         1e13, 1e14, 1e15};
        int i = p[0] == '-' ? 1 : 0;
        uint64_t digits = 0;
        int count = 0, decimals = -1;
        for (; i < n; ++i) {
            const unsigned d = unsigned(p[i] - '0');
            if (d <= 9u) {
                digits = digits * 10 + d;
                ++count;
                if (decimals >= 0)
                    ++decimals;
            } else if (p[i] == '.' && decimals < 0 && count > 0) {
                decimals = 0;
            } else {
                break;
            }
        }
        if (i == n && count > 0 && count <= 15 && decimals != 0) {
            const double v = double(digits) / k_pow10[decimals < 0 ? 0 : decimals];
            return p[0] == '-' ? -v : v;
        }
    }
    // A longer plain decimal (digits, a point, digits) is read by
    // from_chars, which rounds exactly as strtod does; every other form goes
    // to strtod.
    if (n > 0 && n < 400 && (unsigned(p[0] - '0') <= 9u || (p[0] == '-' && n > 1 && unsigned(p[1] - '0') <= 9u))) {
        double v = 0;
        const auto res = std::from_chars(p, p + n, v, std::chars_format::fixed);
        if (res.ec == std::errc() && res.ptr == p + n)
            return v;
    }
    char buf[512];
    QByteArray spill;
    char *s = buf;
    if (size_t(n) >= sizeof buf) {
        spill = QByteArray(p, n);
        s = spill.data();
    } else {
        std::memcpy(buf, p, size_t(n));
        buf[n] = '\0';
    }
    return strtod_l(s, nullptr, c_locale());
}

uint32_t zt_strtoul32(const char *p, int n, int base_arg)
{
    int i = 0;
    while (i < n && is_c_space(p[i]))
        ++i;
    bool neg = false;
    if (i < n && (p[i] == '+' || p[i] == '-')) {
        neg = p[i] == '-';
        ++i;
    }
    const bool hex_prefix = i + 2 < n && p[i] == '0' && (p[i + 1] == 'x' || p[i + 1] == 'X') && hex_digit(p[i + 2]) >= 0;
    int base = base_arg;
    if (base == 16) {
        if (hex_prefix)
            i += 2;
    } else if (hex_prefix) {
        base = 16;
        i += 2;
    } else {
        base = i < n && p[i] == '0' ? 8 : 10;
    }
    uint64_t v = 0;
    bool overflow = false;
    for (; i < n; ++i) {
        const int d = hex_digit(p[i]);
        if (d < 0 || d >= base)
            break;
        v = v * uint64_t(base) + uint64_t(d);
        if (v > 0xFFFFFFFFull) {
            overflow = true;
            v = 0xFFFFFFFFull;
        }
    }
    if (overflow)
        return 0xFFFFFFFFu;
    return neg ? uint32_t(0u - uint32_t(v)) : uint32_t(v);
}

namespace {

// "%f" of v from the exact value v * 10^6 rounded half to even, when that
// is below 2^64 (v * 10^6 = m * 15625 * 2^(e + 6) in 128 bits); false for
// every other value.
bool format_double_exact(char *buf, int capacity, double v, int *length)
{
#if defined(__SIZEOF_INT128__)
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const bool negative = bits >> 63;
    const int biased = int((bits >> 52) & 0x7FF);
    uint64_t mantissa = bits & ((uint64_t(1) << 52) - 1);
    if (biased == 0x7FF)
        return false; // infinities and NaN
    int exponent = -1074;
    if (biased != 0) {
        mantissa |= uint64_t(1) << 52;
        exponent = biased - 1075;
    }
    using u128 = unsigned __int128;
    const u128 product = u128(mantissa) * 15625u;
    const int shift = exponent + 6;
    uint64_t units; // v * 10^6, rounded
    if (mantissa == 0) {
        units = 0;
    } else if (shift >= 0) {
        if (shift > 60 || (product >> (64 - shift)) != 0)
            return false;
        units = uint64_t(product << shift);
    } else if (shift <= -120) {
        units = 0; // below a millionth by far
    } else {
        const int k = -shift;
        const u128 q = product >> k;
        const u128 rest = product - (q << k);
        const u128 half = u128(1) << (k - 1);
        if ((q >> 64) != 0)
            return false;
        units = uint64_t(q);
        if (rest > half || (rest == half && (units & 1))) {
            if (units == UINT64_MAX)
                return false;
            ++units;
        }
    }
    char digits[24];
    int n = 0;
    uint64_t whole = units / 1000000u;
    uint32_t fraction = uint32_t(units % 1000000u);
    do {
        digits[n++] = char('0' + whole % 10);
        whole /= 10;
    } while (whole);
    const int total = int(negative) + n + 7;
    if (total > capacity)
        return false;
    char *d = buf;
    if (negative)
        *d++ = '-';
    while (n)
        *d++ = digits[--n];
    *d++ = '.';
    for (int i = 5; i >= 0; --i) {
        d[i] = char('0' + fraction % 10);
        fraction /= 10;
    }
    *length = total;
    return true;
#else
    (void)buf;
    (void)capacity;
    (void)v;
    (void)length;
    return false;
#endif
}

} // namespace

int zt_format_double(char *buf, int capacity, double v)
{
    int length = 0;
    if (format_double_exact(buf, capacity, v, &length))
        return length;
    const auto res = std::to_chars(buf, buf + capacity, v, std::chars_format::fixed, 6);
    if (res.ec != std::errc()) {
        static const char k_zero[] = "0.000000";
        std::memcpy(buf, k_zero, sizeof k_zero - 1);
        return int(sizeof k_zero - 1);
    }
    return int(res.ptr - buf);
}

QByteArray zt_format_double(double v)
{
    char buf[512];
    return QByteArray(buf, zt_format_double(buf, sizeof buf, v));
}

QByteArray ZT_Data::get_string(ZT_Key key, const QByteArray &def, int index) const
{
    return read_field(m_text, key, def, index);
}

bool ZT_Data::get_view(ZT_Key key, int index, const char **value, int *length) const
{
    int pos = 0, len = 0;
    if (!find_field_inline(m_text, key, index, &pos, &len))
        return false;
    *value = m_text.constData() + pos;
    *length = len;
    return true;
}

int ZT_Data::get_int(ZT_Key key, int def, int index) const
{
    int pos = 0, len = 0;
    if (!find_field_inline(m_text, key, index, &pos, &len) || len == 0)
        return def;
    return zt_atoi(m_text.constData() + pos, len);
}

double ZT_Data::get_double(ZT_Key key, double def, int index) const
{
    int pos = 0, len = 0;
    if (!find_field_inline(m_text, key, index, &pos, &len) || len == 0)
        return def;
    return zt_strtod(m_text.constData() + pos, len);
}

unsigned int ZT_Data::get_uint(ZT_Key key, unsigned int def, int index) const
{
    int pos = 0, len = 0;
    if (!find_field_inline(m_text, key, index, &pos, &len) || len == 0)
        return def;
    return zt_strtoul32(m_text.constData() + pos, len);
}

zt_ulong ZT_Data::get_ulong(ZT_Key key, zt_ulong def, int index) const
{
    return get_uint(key, def, index);
}

ZT_Data::ZT_Data()
{
    g_record_read_cursor = 0;
}

ZT_Data::ZT_Data(const QByteArray &text)
    : m_text(text)
{
    g_record_read_cursor = 0;
}

ZT_Data::~ZT_Data() = default;

void ZT_Data::parse_indexed()
{
    Index_Scope scope{&m_text, t_index_scope, 0, false, 0, {}};
    t_index_scope = &scope;
    struct Restore {
        Index_Scope *outer;
        ~Restore() { t_index_scope = outer; }
    } restore{scope.outer};
    scope.logged = m_keep_unknown ? &m_text : nullptr;
    const char *data = m_text.constData();
    const int size = m_text.size();
    parse();
    if (!m_keep_unknown)
        return;
    m_kept.reset();
    // Fields read one after the other that cover the text leave nothing.
    const auto unchanged = [&] { return m_text.constData() == data && m_text.size() == size; };
    if (size == 0 || !unchanged() || (scope.in_order && scope.covered == size))
        return;
    // Else once more, noting where the value of each field read starts.
    std::vector<int> found;
    scope.values = &found;
    g_record_read_cursor = 0;
    parse();
    scope.values = nullptr;
    if (!unchanged())
        return;
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    keep_unread_fields(found);
}

void ZT_Data::keep_unread_fields(const std::vector<int> &reads)
{
    m_kept = zt_kept::take(m_text, reads);
}

void ZT_Data::merge_kept_fields()
{
    if (m_kept)
        m_text = zt_kept::merge(m_text, &m_kept);
}

void ZT_Data::set_text(const QByteArray &text)
{
    m_text = text;
    g_record_read_cursor = 0;
    parse_indexed();
}

void ZT_Data::reset()
{
    m_text.clear();
    g_record_read_cursor = 0;
    parse_indexed();
}

QList<QByteArray> split_string(const QByteArray &text, const QByteArray &delimiter)
{
    QList<QByteArray> out;
    if (text.isNull() || delimiter.isEmpty())
        return out;
    const char d = delimiter.at(0);
    QByteArray field;
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c != d) {
            field.append(c);
        } else if (i != 0) {
            out.append(field);
            field.clear();
        }
    }
    if (!field.isEmpty())
        out.append(field);
    return out;
}

QByteArray replace_all(const QByteArray &text, const QByteArray &pattern, const QByteArray &replacement)
{
    if (pattern.isEmpty())
        return text;
    QByteArray out;
    int from = 0;
    for (;;) {
        const int hit = text.indexOf(pattern, from);
        if (hit < 0)
            break;
        out.append(text.constData() + from, hit - from);
        out.append(replacement);
        from = hit + pattern.size();
    }
    out.append(text.constData() + from, text.size() - from);
    return out;
}

int bytes_to_hex(char *destination, const unsigned char *bytes, int count)
{
    static const char digits[] = "0123456789ABCDEF";
    if (count <= 0 || !bytes)
        return 0;
    for (int i = 0; i < count; ++i) {
        destination[2 * i] = digits[bytes[i] >> 4];
        destination[2 * i + 1] = digits[bytes[i] & 0x0F];
    }
    return 2 * count;
}

QByteArray bytes_to_hex(const unsigned char *bytes, int count)
{
    QByteArray out;
    if (count <= 0 || !bytes)
        return out;
    out.resize(count * 2);
    bytes_to_hex(out.data(), bytes, count);
    return out;
}

int hex_to_bytes(unsigned char *destination, int capacity, const QByteArray &text)
{
    return hex_to_bytes(destination, capacity, text.constData(), text.size());
}

int hex_to_bytes(unsigned char *destination, int capacity, const char *text, int length)
{
    int count = length / 2;
    if (count > capacity)
        count = capacity;
    for (int k = 0; k < count; ++k) {
        // strtol with base 16 over the two characters of the pair
        const char c[2] = {text[2 * k], text[2 * k + 1]};
        int i = 0;
        while (i < 2 && is_c_space(c[i]))
            ++i;
        bool neg = false;
        if (i < 2 && (c[i] == '+' || c[i] == '-')) {
            neg = c[i] == '-';
            ++i;
        }
        int v = 0;
        for (; i < 2 && hex_digit(c[i]) >= 0; ++i)
            v = v * 16 + hex_digit(c[i]);
        destination[k] = (unsigned char)((neg ? -v : v) & 0xFF);
    }
    return count < 0 ? 0 : count;
}

QByteArray trim_left(const QByteArray &text)
{
    int i = 0;
    while (i < text.size() && text.at(i) == ' ')
        ++i;
    if (i == text.size())
        return text;
    return text.mid(i);
}

QByteArray trim_right(const QByteArray &text)
{
    int i = text.size();
    while (i > 0 && text.at(i - 1) == ' ')
        --i;
    if (i == 0)
        return text;
    return text.left(i);
}

QByteArray xml_clean_text(const QByteArray &value)
{
    const auto plain = [](unsigned char c) { return (c >= 0x20 && c < 0x80) || c == '\t' || c == '\n' || c == '\r'; };
    const int n = value.size();
    const auto *p = reinterpret_cast<const unsigned char *>(value.constData());
    int i = 0;
    while (i < n && plain(p[i]))
        ++i;
    if (i == n)
        return value;
    QByteArray out;
    out.reserve(n + 8);
    out.append(value.constData(), i);
    const auto continuation = [&](int at, unsigned char lo, unsigned char hi) {
        return at < n && p[at] >= lo && p[at] <= hi;
    };
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            if (plain(c))
                out.append(char(c));
            ++i;
            continue;
        }
        // The length of a well-formed sequence starting here, or 0.
        int len = 0;
        if (c >= 0xC2 && c <= 0xDF)
            len = continuation(i + 1, 0x80, 0xBF) ? 2 : 0;
        else if (c >= 0xE0 && c <= 0xEF) {
            const unsigned char lo = c == 0xE0 ? 0xA0 : 0x80;
            const unsigned char hi = c == 0xED ? 0x9F : 0xBF; // no surrogates
            len = continuation(i + 1, lo, hi) && continuation(i + 2, 0x80, 0xBF) ? 3 : 0;
        } else if (c >= 0xF0 && c <= 0xF4) {
            const unsigned char lo = c == 0xF0 ? 0x90 : 0x80;
            const unsigned char hi = c == 0xF4 ? 0x8F : 0xBF;
            len = continuation(i + 1, lo, hi) && continuation(i + 2, 0x80, 0xBF) && continuation(i + 3, 0x80, 0xBF)
                      ? 4
                      : 0;
        }
        if (len == 0) {
            out.append("\xEF\xBF\xBD");
            ++i;
            continue;
        }
        // U+FFFE and U+FFFF are no XML characters.
        const bool non_character = len == 3 && c == 0xEF && p[i + 1] == 0xBF && p[i + 2] >= 0xBE;
        if (!non_character)
            out.append(value.constData() + i, len);
        i += len;
    }
    return out;
}

QByteArray xml_escape_record(const QByteArray &raw)
{
    const QByteArray value = xml_clean_text(raw);
    QByteArray out;
    out.reserve(value.size());
    for (char c : value) {
        switch (c) {
        case '&': out.append("&amp;"); break;
        case '<': out.append("&lt;"); break;
        case '>': out.append("&gt;"); break;
        case '"': out.append("&quot;"); break;
        default: out.append(c);
        }
    }
    return out;
}

void xml_init_stream(QTextStream &out)
{
    out.setCodec(QTextCodec::codecForName("ISO-8859-1"));
}

void xml_write(QTextStream &out, const QByteArray &bytes)
{
    out << QString::fromLatin1(bytes);
}

void xml_attr(QTextStream &out, const char *name, const QByteArray &value)
{
    out << QLatin1String(name) << QLatin1String("=\"") << QString::fromLatin1(xml_escape_record(value))
        << QLatin1String("\" ");
}

void xml_attr(QTextStream &out, const char *name, long long value)
{
    out << QLatin1String(name) << QLatin1String("=\"") << value << QLatin1String("\" ");
}
