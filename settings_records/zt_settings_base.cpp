/*
 * Reads and writes settings records held as one text of fields, each a key, 0x02, a value and
 * 0x03, and builds the XML lines for their export. ZT_SKey assembles a key with its 0x02; the
 * reader looks that pattern up from a moving cursor, and the writer appends it before the value.
 * Reads in writing order cost a compare or two, while large texts get filters and later a hash
 * index for keys found elsewhere. The cursor also decides which field wins when a key is repeated,
 * so the shortcuts must give the same answer as the plain search.
 */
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

#include "settings_records/zt_settings_shape.h"

namespace {

// Decimal digits of v into buf (at least 12 bytes); returns the length.
int put_decimal(char *buf, long long v)
{
    char tmp[24];
    int n = 0;
    const bool neg = v < 0;
    // Negated as unsigned, because the smallest long long has no positive counterpart.
    unsigned long long u = neg ? 0ull - (unsigned long long)v : (unsigned long long)v;
    // Runs at least once, so 0 gives one digit. Digits come out lowest first and are copied back
    // in reverse: -250 fills tmp with 0, 5, 2.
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
// The ninth such lookup builds the index.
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
    // The 0 to 7 bytes left over are padded with zeros; the length mixed into the start value
    // tells such keys from ones that really end in zero bytes.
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
    // Outer alexa_0_, word item and index 2 give alexa_0_item_2_, ready for a member name to
    // follow.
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
    // The 13 covers an underscore, up to 11 characters of a negative int and the 0x02. Prefix
    // alexa_0_ with key m_str_id and no index makes a pattern of 17 bytes. Since the 0x02 is part
    // of it, m_id cannot match the start of a longer key such as m_idx.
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
    // -1 stands for no index, so it cannot be used as a list position.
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

const QByteArray *zs_swap_noted_text(const QByteArray *text)
{
    // The former pointer is returned so that a caller can put it back when its own parse is done.
    const QByteArray *outer = t_noted_text;
    t_noted_text = text;
    return outer;
}

// Compares addresses, not contents: reads are noted only if the reader gets the very byte array
// that was announced on this thread.
ZT_Settings_Reader::ZT_Settings_Reader(const QByteArray &text)
    : m_text(text)
    , m_end(text.size())
    , m_note(t_noted_text == &text)
{
    g_record_read_cursor = 0;
}

void ZT_Settings_Reader::set_span(int begin, int end)
{
    // A position remembered from the old span means nothing in the new one.
    m_resume = -1;
    if (begin < 0)
        begin = 0;
    if (end > m_text.size())
        end = m_text.size();
    // Limits the wrong way round give an empty span: 50 to 20 becomes 50 to 50, in which no key is
    // found.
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
    // A match has to start before to but may run past it, though not past the end of the span.
    const long long hay_end = std::min<long long>(m_end, to - 1 + plen);
    long long pos = from;
    while (pos < to) {
        // Neighbouring windows share plen - 1 bytes, so a match across their border is not lost.
        // With a pattern of 10 bytes and pos 0 the chunk ends at 65545, and the next one starts at
        // 65536, the first start not yet tried.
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
        // Rejects a hit in the tail of a longer key: m_use_it also occurs within alexa_0_m_use_it,
        // but there the byte before it is an underscore.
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
    // At least twice as many slots as fields, so there is a free slot to end every probe. 3000
    // fields give 8192 slots, and m_shift ends at 51, leaving the top 13 bits of a hash.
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
        // The first 0x02 ends the key; a field without one is left out of the index.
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
                // A repeated key keeps its first and last start, which field_start needs to tell
                // whether a copy lies after the cursor. Two different keys with one hash turn the
                // slot to -2, and lookups of either fall back to the plain search.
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
            // The four constants come round again every 32 bytes; mixing in i keeps words that
            // share a constant from being interchangeable.
            h += (w ^ uint64_t(i)) * k[(i >> 3) & 3];
        }
        // May overlap bytes already taken: with 13 bytes the loop reads 0 to 7 and this reads 5 to
        // 12.
        std::memcpy(&w, p + n - 8, 8);
        h += w * 0x94D049BB133111EBull;
    }
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 29);
}
inline size_t zs_filter_word(uint64_t hash, size_t words)
{
    // Scales the low 32 bits of the hash to 0 .. words - 1 without a division: 0x80000000 with
    // 1024 words gives word 512.
    return size_t((uint64_t(uint32_t(hash)) * words) >> 32);
}
inline uint64_t zs_filter_bits(uint64_t hash)
{
    // Taken from the upper half of the hash, as the lower half already chose the word. Two of the
    // three may fall on the same bit.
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
        // Tested before the bits are set, or every key would count as repeated. Different keys
        // that happen to share the bits are marked as well, which merely costs field_start a
        // shortcut.
        if ((present[k] & m) == m)
            repeated[k] |= m;
        present[k] |= m;
    };
    auto add_key = [&](const char *key, const char *key_end) {
        // The + 1 takes in the 0x02, so the hash equals that of a lookup pattern.
        const uint64_t h = zs_filter_hash(key, int(key_end - key) + 1);
        const size_t k = zs_filter_word(h, words);
        __builtin_prefetch(present + k, 1);
        const int slot = pending % k_ahead;
        // Once the ring is full, the slot holds the oldest waiting key, which has to be applied
        // before it is overwritten.
        if (pending >= k_ahead)
            apply(pending_word[slot], pending_bits[slot]);
        pending_word[slot] = k;
        pending_bits[slot] = zs_filter_bits(h);
        ++pending;
    };
    // Fields are key 0x02 value 0x03: the marks 0x02 and 0x03 are found
    // sixty-four bytes at a time.
    const char *field = base;
    // Keeps a second 0x02 inside a value from being taken for the end of another key. It is
    // carried across blocks, since a field may span several.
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
            // Also handles the last block of fewer than 64 bytes, where a full load would read
            // past the text.
            for (int i = 0; i < 64 && blk + i < end; ++i)
                if (blk[i] == '\x02' || blk[i] == '\x03')
                    mask |= 1ull << i;
        }
        while (mask) {
            // Takes the lowest mark first, then clears its bit, so the marks are handled in text
            // order.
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
    // Applies the keys still waiting: after 100 keys, numbers 0 to 35 are done and 36 to 99
    // remain.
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
        // Equal hashes do not prove equal keys; field_start compares the bytes.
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
    // The result can equal the end of the text after the last field; key_at turns that down by its
    // bounds.
    if (p < 0 || p >= m_end)
        return -1;
    const void *q = memchr(m_text.constData() + p, '\x03', size_t(m_end - p));
    return q ? (const char *)q - m_text.constData() + 1 : -1;
}

int ZT_Settings_Reader::field_start(const ZT_SKey &key)
{
    // Tries the cheap places first: the cursor, the next field, the filters, the spot of the last
    // miss, the index, then the search. Of repeated keys, the first at or after the cursor wins,
    // else the first in the span: with copies at 0, 40 and 80, a cursor at 50 gives 80 and one at
    // 90 gives 0.
    long long from = m_cursor;
    if (from < m_begin || from > m_end)
        from = m_begin;
    const long long resume = m_resume;
    // Good for one lookup only; a hit leaves it cleared and a miss sets it anew.
    m_resume = -1;
    // Read in writing order, the key starts at the cursor or at the next field.
    if (key_at(key, from)) {
        m_cursor = from;
        return int(from);
    }
    // find_value leaves the cursor on the value it read, so the next 0x03 leads to the following
    // field. With one-byte keys and values, the first value is at 2 and the second field at 4.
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
        // A miss puts the cursor back to the start of the span, although the reading order goes on
        // from where it was. The shortcut is barred for repeated keys, because from the start an
        // earlier copy would have to win.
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
    // The index knows nothing of spans: its first and last may lie outside one, so it is used for
    // the whole text only.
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
        // If copies lie on both sides of the cursor, neither first nor last need be the nearest
        // one, and the search below decides.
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
    // The end mark is looked for up to the end of the text, not of the span.
    const void *end = memchr(base + value, '\x03', size_t(m_text.size() - value));
    m_cursor = value;
    // A value without its 0x03 counts as missing, and the getters return their default.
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
    // An empty value gives the default just as a missing key does; get_string tells the two apart.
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
    // Steps over leading blanks, tab to carriage return included. A value without digits after
    // that gives 0, not def.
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
        // Checked after every digit, so v cannot overflow its 64 bits. 4294967296 gives
        // 4294967295, and so does the same number with a minus.
        if (v > 0xFFFFFFFFull)
            return 0xFFFFFFFFu;
    }
    // A minus wraps round in 32 bits: -1 reads as 4294967295.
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
    // The default is for a missing key only; a field stored empty comes back empty.
    if (!find_value(key, &pos, &len))
        return def;
    return m_text.mid(pos, len);
}

ZT_Addr ZT_Settings_Reader::get_addr(const ZT_SKey &key, const char *def_text)
{
    // The default goes through the same parser as a stored text. An empty stored address is parsed
    // as it stands and does not fall back to def_text.
    return parse_addr_text(get_string(key, QByteArray(def_text)));
}

// ---------------------------------------------------------------------------
// Writing

ZT_Settings_Writer::ZT_Settings_Writer(QByteArray &text, Zs_Shape *shape)
    : m_text(text)
    , m_shape(shape)
{
    // Written again, a text comes out about as long as before: room for it
    // at once, in the old block when nothing else holds that.
    const int expected = m_text.size();
    if (m_text.isDetached() && m_text.capacity() >= expected && expected > 0) {
        // Reserving first makes resize(0) keep the block instead of giving it up.
        m_text.reserve(m_text.capacity());
        m_text.resize(0);
    } else {
        m_text = QByteArray();
        // An eighth more and 64 bytes leave room for growth: 8000 bytes reserve 9064.
        if (expected > 0)
            m_text.reserve(expected + expected / 8 + 64);
    }
}

void ZT_Settings_Writer::head(const ZT_SKey &key)
{
    // Noted before the append, while the size of the text is still the start of this field. The
    // length leaves out the 0x02.
    if (m_shape)
        zs_note_field(*m_shape, m_text.size(), key.pattern(), key.pattern_size() - 1);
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
    // Widened to long long, so 4294967295 is not printed as -1.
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
    // The usual format is kept if it reads back as the same number; otherwise the shortest digits
    // that do are written. NaN is unequal even to itself, so non-finite values are kept out of the
    // comparison.
    if (std::isfinite(value) && zt_strtod(text.constData(), text.size()) != value)
        text = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
    head(key);
    m_text.append(text);
    m_text.append('\x03');
}

void ZT_Settings_Writer::put_text(const ZT_SKey &key, const QByteArray &value)
{
    head(key);
    // Cuts at the first 0x00, 0x02 or 0x03, so a value of ab, 0x03, cd is stored as ab; the rest
    // would otherwise be read as a further field.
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
        // Empty parts and negative numbers are dropped, the order and duplicates stay: 3;;-1;7
        // gives 3 and 7.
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
    // One pass over the cleaned text, so the ampersands brought in by the replacements are not
    // escaped again. The single quote passes unchanged, as attribute values stand between double
    // quotes.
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
    // Six significant digits, with a point whatever the locale: 21.5 stays 21.5, while 1234567
    // becomes 1.23457e+06.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
    if (res.ec != std::errc())
        return QByteArray("0");
    return QByteArray(buf, int(res.ptr - buf));
}

void zs_xml_close(QTextStream &out, int tabs, const char *element)
{
    // tabs and element have to repeat those of the opening line, as nothing here keeps track of
    // open elements.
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
    // Only the value is escaped; attribute and element names go out as given.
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
    // Leaves the attribute out altogether, where attr_text would write it with an empty value.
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
    // An exact comparison: a value that differs from omitted only by rounding is still written,
    // and so is NaN.
    if (value != omitted)
        attr_double(name, value);
    return *this;
}

void ZT_Xml_Line::finish(const char *tail)
{
    // Further attributes would land behind the tail, so open, empty or open_bare ends the chain.
    m_line.append(tail);
    m_line.append('\n');
    xml_write(m_out, m_line);
    m_out.flush();
}

void ZT_Xml_Line::open()
{
    // Leaves the element open; the caller writes its children and then calls zs_xml_close.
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

// The records' serialize, set_text and reset: zt_settings_kept.cpp.
