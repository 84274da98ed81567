#include "model/zt_data.h"

#include <QTextStream>
#include <QTextCodec>
#include <charconv>
#include <clocale>
#include <locale.h>
#include <string.h>

uint64_t g_record_read_cursor = 0;

namespace {

inline bool is_c_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Decimal digits of v into buf (at least 12 bytes); returns the length.
inline int format_uint(char *buf, uint32_t v)
{
    char tmp[12];
    int n = 0;
    do {
        tmp[n++] = char('0' + v % 10);
        v /= 10;
    } while (v);
    for (int i = 0; i < n; ++i)
        buf[i] = tmp[n - 1 - i];
    return n;
}

inline int format_int(char *buf, int v)
{
    if (v < 0) {
        buf[0] = '-';
        return 1 + format_uint(buf + 1, uint32_t(0u - uint32_t(v)));
    }
    return format_uint(buf, uint32_t(v));
}

// "_<index>" into buf; empty for index -1.
inline int format_suffix(char *buf, int index)
{
    if (index == -1)
        return 0;
    buf[0] = '_';
    return 1 + format_int(buf + 1, index);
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

// Position of needle in hay at or after from, or -1.
inline long long search(const QByteArray &hay, const char *needle, size_t nlen, uint64_t from)
{
    const size_t size = size_t(hay.size());
    if (from > size || nlen > size - from)
        return -1;
    const void *hit = memmem(hay.constData() + from, size - from, needle, nlen);
    return hit ? (const char *)hit - hay.constData() : -1;
}

// Records are read in writing order, so the wanted field usually starts
// right after the value the cursor points into. Returns its offset when the
// pattern stands there and nowhere between the cursor and there, else -1.
inline long long next_field_match(const QByteArray &hay, const char *pattern, size_t plen, uint64_t from)
{
    const size_t size = size_t(hay.size());
    if (from >= size || plen == 0 || std::memchr(pattern, '\x03', plen))
        return -1;
    const char *base = hay.constData();
    if (plen <= size - from && std::memcmp(base + from, pattern, plen) == 0)
        return (long long)from;
    const char *end = static_cast<const char *>(std::memchr(base + from, '\x03', size - from));
    if (!end || std::memchr(base + from, '\x02', size_t(end - (base + from))))
        return -1;
    const size_t at = size_t(end - base) + 1;
    if (plen <= size - at && std::memcmp(base + at, pattern, plen) == 0)
        return (long long)at;
    return -1;
}

inline long long find_byte(const QByteArray &hay, char c, long long from)
{
    if (from >= hay.size())
        return -1;
    const void *hit = memchr(hay.constData() + from, c, size_t(hay.size() - from));
    return hit ? (const char *)hit - hay.constData() : -1;
}

// key, suffix and 0x02 into buf; returns the length. Long keys go to spill.
const char *build_pattern(ZT_Key key, int index, char *buf, size_t cap, QByteArray &spill, size_t *len)
{
    char suffix[16];
    const int sn = format_suffix(suffix, index);
    const size_t total = size_t(key.n) + size_t(sn) + 1;
    char *dst = buf;
    if (total > cap) {
        spill.resize(int(total));
        dst = spill.data();
    }
    std::memcpy(dst, key.p, size_t(key.n));
    std::memcpy(dst + key.n, suffix, size_t(sn));
    dst[total - 1] = '\x02';
    *len = total;
    return dst;
}

void append_head(QByteArray &out, ZT_Key key, int index)
{
    out.append(key.p, key.n);
    if (index != -1) {
        char suffix[16];
        out.append(suffix, format_suffix(suffix, index));
    }
    out.append('\x02');
}

void append_number(QByteArray &out, ZT_Key key, const char *digits, int n, int index)
{
    append_head(out, key, index);
    out.append(digits, n);
    out.append('\x03');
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

void append_field(QByteArray &out, ZT_Key key, const QByteArray &value, int index)
{
    append_head(out, key, index);
    if (!value.isEmpty() && value.at(0) != '\0')
        out.append(value);
    out.append('\x03');
}

void append_field(QByteArray &out, ZT_Key key, const char *value, int index)
{
    append_head(out, key, index);
    if (value && value[0])
        out.append(value);
    out.append('\x03');
}

void append_field(QByteArray &out, ZT_Key key, int value, int index)
{
    char buf[16];
    append_number(out, key, buf, format_int(buf, value), index);
}

void append_field(QByteArray &out, ZT_Key key, unsigned int value, int index)
{
    char buf[16];
    append_number(out, key, buf, format_uint(buf, value), index);
}

void append_field(QByteArray &out, ZT_Key key, double value, int index)
{
    const QByteArray digits = zt_format_double(value);
    append_number(out, key, digits.constData(), digits.size(), index);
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

bool find_field_value(const QByteArray &text, ZT_Key key, int index, int *value_pos, int *value_len)
{
    char buf[256];
    QByteArray spill;
    size_t plen = 0;
    const char *pattern = build_pattern(key, index, buf, sizeof buf, spill, &plen);

    const uint64_t before = g_record_read_cursor;
    long long p = next_field_match(text, pattern, plen, before);
    if (p < 0)
        p = search(text, pattern, plen, before);
    if (p < 0) {
        if (before != 0)
            p = search(text, pattern, plen, 0);
        if (p < 0) {
            g_record_read_cursor = 0;
            return false;
        }
    }
    g_record_read_cursor = uint64_t(p);
    const long long q = find_byte(text, '\x02', p + 1);
    if (q < 0)
        return false;
    const long long r = find_byte(text, '\x03', q + 1);
    if (r < 0)
        return false;
    g_record_read_cursor = uint64_t(q + 1);
    *value_pos = int(q + 1);
    *value_len = int(r - q - 1);
    return true;
}

QByteArray read_field(const QByteArray &text, ZT_Key key, const QByteArray &def, int index)
{
    int pos = 0, len = 0;
    if (!find_field_value(text, key, index, &pos, &len))
        return def;
    return text.mid(pos, len);
}

int zt_atoi(const char *p, int n)
{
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

double zt_strtod(const char *p, int n)
{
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

QByteArray zt_format_double(double v)
{
    char buf[512];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    if (res.ec != std::errc())
        return QByteArray("0.000000");
    return QByteArray(buf, int(res.ptr - buf));
}

QByteArray ZT_Data::get_string(ZT_Key key, const QByteArray &def, int index) const
{
    return read_field(m_text, key, def, index);
}

int ZT_Data::get_int(ZT_Key key, int def, int index) const
{
    int pos = 0, len = 0;
    if (!find_field_value(m_text, key, index, &pos, &len) || len == 0)
        return def;
    return zt_atoi(m_text.constData() + pos, len);
}

double ZT_Data::get_double(ZT_Key key, double def, int index) const
{
    int pos = 0, len = 0;
    if (!find_field_value(m_text, key, index, &pos, &len) || len == 0)
        return def;
    return zt_strtod(m_text.constData() + pos, len);
}

unsigned int ZT_Data::get_uint(ZT_Key key, unsigned int def, int index) const
{
    int pos = 0, len = 0;
    if (!find_field_value(m_text, key, index, &pos, &len) || len == 0)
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

void ZT_Data::set_text(const QByteArray &text)
{
    m_text = text;
    g_record_read_cursor = 0;
    parse();
}

void ZT_Data::reset()
{
    m_text.clear();
    g_record_read_cursor = 0;
    parse();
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

QByteArray bytes_to_hex(const unsigned char *bytes, int count)
{
    static const char digits[] = "0123456789ABCDEF";
    QByteArray out;
    if (count <= 0 || !bytes)
        return out;
    out.resize(count * 2);
    for (int i = 0; i < count; ++i) {
        out[2 * i] = digits[bytes[i] >> 4];
        out[2 * i + 1] = digits[bytes[i] & 0x0F];
    }
    return out;
}

int hex_to_bytes(unsigned char *destination, int capacity, const QByteArray &text)
{
    int count = text.size() / 2;
    if (count > capacity)
        count = capacity;
    for (int k = 0; k < count; ++k) {
        // strtol with base 16 over the two characters of the pair
        const char c[2] = {text.at(2 * k), text.at(2 * k + 1)};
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

QByteArray xml_escape(const QByteArray &value)
{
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
    out << QLatin1String(name) << QLatin1String("=\"") << QString::fromLatin1(xml_escape(value))
        << QLatin1String("\" ");
}

void xml_attr(QTextStream &out, const char *name, long long value)
{
    out << QLatin1String(name) << QLatin1String("=\"") << value << QLatin1String("\" ");
}
