// Record text codec and the base of every project record.
//
// A record text is a run of fields: key, optional "_<index>", 0x02, value,
// 0x03. All lookups share one process-wide read cursor, so a record read in
// writing order is scanned in one forward pass.
#pragma once

#include <QByteArray>
#include <QList>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

class QTextStream;

// "unsigned long" of the record format: 32 bits on every platform.
using zt_ulong = uint32_t;

extern uint64_t g_record_read_cursor;

// A key as bytes, from a literal or a composed byte string; valid for the
// duration of the call it is passed to. Keys never hold 0x02 or 0x03.
struct ZT_Key {
    const char *p;
    int n;
    ZT_Key(const char *s) : p(s), n(int(std::strlen(s))) {}
    ZT_Key(const QByteArray &b) : p(b.constData()), n(b.size()) {}
};

QByteArray make_index_suffix(int index);
QByteArray make_field(ZT_Key key, const QByteArray &value, int index = -1);
QByteArray make_field(ZT_Key key, const char *value, int index = -1);
QByteArray make_field(ZT_Key key, int value, int index = -1);
QByteArray make_field(ZT_Key key, unsigned int value, int index = -1);
QByteArray make_field(ZT_Key key, double value, int index = -1);

// Appending forms of make_field, used by serialize.
void append_field(QByteArray &out, ZT_Key key, const QByteArray &value, int index = -1);
void append_field(QByteArray &out, ZT_Key key, const char *value, int index = -1);
void append_field(QByteArray &out, ZT_Key key, int value, int index = -1);
void append_field(QByteArray &out, ZT_Key key, unsigned int value, int index = -1);
void append_field(QByteArray &out, ZT_Key key, double value, int index = -1);

// Two decimal digits of every number below 100, "00" to "99".
extern const char k_zt_digit_pairs[201];

// Decimal digits of v into buf (12 bytes); returns their number.
inline int zt_format_digits(char *buf, uint32_t v)
{
    const int n = v < 10 ? 1
                  : v < 100 ? 2
                  : v < 1000 ? 3
                  : v < 10000 ? 4
                  : v < 100000 ? 5
                  : v < 1000000 ? 6
                  : v < 10000000 ? 7
                  : v < 100000000 ? 8
                  : v < 1000000000 ? 9
                                   : 10;
    char *p = buf + n;
    while (v >= 100) {
        const uint32_t q = v / 100;
        p -= 2;
        std::memcpy(p, k_zt_digit_pairs + 2 * (v - q * 100), 2);
        v = q;
    }
    if (v >= 10)
        std::memcpy(p - 2, k_zt_digit_pairs + 2 * v, 2);
    else
        p[-1] = char('0' + v);
    return n;
}

// "%d" into buf (12 bytes); returns the length.
inline int zt_format_signed(char *buf, int v)
{
    if (v >= 0)
        return zt_format_digits(buf, uint32_t(v));
    buf[0] = '-';
    return 1 + zt_format_digits(buf + 1, 0u - uint32_t(v));
}

// "_<index>" into buf (13 bytes); nothing for index -1.
inline int zt_format_suffix(char *buf, int index)
{
    if (index == -1)
        return 0;
    buf[0] = '_';
    return 1 + zt_format_signed(buf + 1, index);
}

// Builds a record text field by field in one growing buffer (the fields as
// append_field writes them).
class ZT_Text_Writer {
public:
    explicit ZT_Text_Writer(int expected = 256);
    // Continues the given text, keeping its spare room for more fields.
    explicit ZT_Text_Writer(QByteArray &&text);
    // A new text written into the buffer of old when nothing else holds it
    // (the old text is gone either way).
    ZT_Text_Writer(QByteArray &&old, int expected);
    void field(ZT_Key key, const QByteArray &value, int index = -1)
    {
        // a value that starts with a zero byte is written empty
        const int n = !value.isEmpty() && value.at(0) != '\0' ? value.size() : 0;
        put(key, index, value.constData(), n);
    }
    void field(ZT_Key key, const char *value, int index = -1);
    void field(ZT_Key key, int value, int index = -1)
    {
        char buf[16];
        put(key, index, buf, zt_format_signed(buf, value));
    }
    void field(ZT_Key key, unsigned int value, int index = -1)
    {
        char buf[16];
        put(key, index, buf, zt_format_digits(buf, value));
    }
    void field(ZT_Key key, double value, int index = -1);
    void field_n(ZT_Key key, const char *value, int length, int index)
    {
        put(key, index, value, value && length > 0 && value[0] != '\0' ? length : 0);
    }
    // The text written; the writer is empty afterwards.
    QByteArray take();

private:
    char *grow(int n);
    void put(ZT_Key key, int index, const char *value, int n)
    {
        char suffix[16];
        const int sn = zt_format_suffix(suffix, index);
        const int add = key.n + sn + n + 2;
        char *d = m_size + add <= m_capacity ? m_data + m_size : grow(add);
        put_at(d, key, suffix, sn, value, n);
        m_size += add;
    }

public:
    // Writes key, suffix, 0x02, value, 0x03 at d (key.n + sn + n + 2 bytes).
    static void put_at(char *d, ZT_Key key, const char *suffix, int sn, const char *value, int n)
    {
        std::memcpy(d, key.p, size_t(key.n));
        d += key.n;
        for (int i = 0; i < sn; ++i)
            *d++ = suffix[i];
        *d++ = '\x02';
        if (n > 0)
            std::memcpy(d, value, size_t(n));
        d[n] = '\x03';
    }

private:
    QByteArray m_out;
    char *m_data = nullptr;
    int m_size = 0;
    int m_capacity = 0;
    bool m_keep_room = false;
};

// Locates the value of key[_index] in text (moving the shared cursor).
// Returns false when absent or unterminated.
bool find_field_value(const QByteArray &text, ZT_Key key, int index, int *value_pos, int *value_len);
QByteArray read_field(const QByteArray &text, ZT_Key key, const QByteArray &def, int index = -1);

// For a record that reads fields of its own text by other means than the
// getters (an index of its own): the field at [start, end) was read, its
// value starting at value_pos. Tells the record which fields its parse read.
void zt_note_field_read(const QByteArray &text, int start, int value_pos, int end);

// C conversions of the record format, independent of the process locale.
int zt_atoi(const char *p, int n);
double zt_strtod(const char *p, int n);
// strtoul on a 32-bit unsigned long, saturating: base 0 (prefix decides) or 16.
uint32_t zt_strtoul32(const char *p, int n, int base = 0);
QByteArray zt_format_double(double v);        // "%f"
int zt_format_double(char *buf, int capacity, double v); // "%f" into buf (512 bytes hold any double)

QList<QByteArray> split_string(const QByteArray &text, const QByteArray &delimiter);
QByteArray replace_all(const QByteArray &text, const QByteArray &pattern, const QByteArray &replacement);
QByteArray bytes_to_hex(const unsigned char *bytes, int count);
// Upper-case digit pairs into destination (2 * count bytes); returns their number.
int bytes_to_hex(char *destination, const unsigned char *bytes, int count);
int hex_to_bytes(unsigned char *destination, int capacity, const QByteArray &text);
int hex_to_bytes(unsigned char *destination, int capacity, const char *text, int length);
QByteArray trim_left(const QByteArray &text);
QByteArray trim_right(const QByteArray &text);

// XML helpers: record bytes go out unchanged (the stream uses Latin-1 so that
// every byte maps to itself), with the five predefined entities where needed.
// Attribute text of the record XML export (project, pages, controls, blocks,
// addresses), in what XML can carry (xml_clean_text): & < > " escaped. The settings records' XML leaves '>' as it
// is (zs_xml_escape_settings); each keeps what its readers have always got.
QByteArray xml_escape_record(const QByteArray &value);
// The text as XML can carry it, for every writer of the exports: UTF-8 that
// cannot be read becomes U+FFFD, byte by byte, and what XML 1.0 has no
// character for (control characters other than tab, line feed and carriage
// return, U+FFFE, U+FFFF) is left out. Well-formed text comes back as it is.
QByteArray xml_clean_text(const QByteArray &value);
// Former name of xml_escape_record.
inline QByteArray xml_escape(const QByteArray &value) { return xml_escape_record(value); }
void xml_init_stream(QTextStream &out);
void xml_write(QTextStream &out, const QByteArray &bytes);
// name="escaped value" followed by one blank
void xml_attr(QTextStream &out, const char *name, const QByteArray &value);
void xml_attr(QTextStream &out, const char *name, long long value);

// Appends item to list by moving it into a default-made element; the shared
// read cursor keeps its position.
template <class T>
void zt_append_moved(QList<T> &list, T &&item)
{
    const uint64_t cursor = g_record_read_cursor;
    list.append(T());
    g_record_read_cursor = cursor;
    list.last() = std::move(item);
}

// Lists of records that carry an m_str_guid (pages, their controls).
// The first record with exactly this guid, or null; valid until the list changes.
template <class T>
T *zt_find_by_guid(QList<T> &list, const QByteArray &guid)
{
    for (T &item : list)
        if (item.m_str_guid == guid)
            return &item;
    return nullptr;
}

// A record of the same guid takes the given record's text (and parses it);
// otherwise a copy is appended.
template <class T>
void zt_add_or_update_by_guid(QList<T> &list, const T &item)
{
    if (T *found = zt_find_by_guid(list, item.m_str_guid)) {
        T given(item);
        found->set_text(given.serialize());
        return;
    }
    list.append(item);
}

template <class T>
void zt_add_or_update_by_guid(QList<T> &list, T &&item)
{
    if (zt_find_by_guid(list, item.m_str_guid))
        zt_add_or_update_by_guid(list, static_cast<const T &>(item));
    else
        zt_append_moved(list, std::move(item));
}

// The fields of a record text that its parse did not read and whose names
// it does not read at all (written by another version of the program),
// each run with the key of the read field it followed.
struct ZT_Kept_Fields;

class ZT_Data {
public:
    ZT_Data();
    explicit ZT_Data(const QByteArray &text);
    virtual ~ZT_Data();
    virtual QByteArray serialize() = 0;
    virtual void parse() = 0;
    virtual void set_text(const QByteArray &text);
    virtual void reset();
    virtual void write_xml(QTextStream &out) = 0;
    virtual void reserved() = 0;

    const QByteArray &text() const { return m_text; }

    QByteArray get_string(ZT_Key key, const QByteArray &def, int index = -1) const;
    // The value of key[_index] inside the record text, without a copy; valid
    // while the text is unchanged. False when the key is absent.
    bool get_view(ZT_Key key, int index, const char **value, int *length) const;
    int get_int(ZT_Key key, int def, int index = -1) const;
    double get_double(ZT_Key key, double def, int index = -1) const;
    unsigned int get_uint(ZT_Key key, unsigned int def, int index = -1) const;
    zt_ulong get_ulong(ZT_Key key, zt_ulong def, int index = -1) const;

    // The text last read held fields that this record does not know.
    bool has_kept_fields() const { return holds_kept_fields(); }

protected:
    // parse() with the lookups of a long text read out of written order
    // answered from an index of its fields (built on demand, dropped after).
    // In a record that keeps unknown fields it also notes the fields that
    // parse did not read.
    void parse_indexed();
    // A record that keeps the fields it does not know (set by its
    // constructors): its parse through parse_indexed notes them, and its
    // serialize ends with merge_kept_fields.
    void keep_unknown_fields() { m_keep_unknown = true; }
    // The last step of serialize: the kept fields back into m_text, each run
    // after the field it followed when read (at the end when that field is no
    // longer written). A kept field is dropped for good once the record
    // writes a field of its name, and a field of a list entry (the entry's
    // list name and index) with its entry when that entry is no longer
    // written as it was read.
    void merge_kept_fields();
    // The fields of the text just parsed that parse did not read, given as
    // the value positions of those it did read (sorted, each once): kept
    // through the merge unless a record keeps them in its own way.
    virtual void keep_unread_fields(const std::vector<int> &reads);
    virtual bool holds_kept_fields() const { return bool(m_kept); }

    QByteArray m_text;
    std::shared_ptr<const ZT_Kept_Fields> m_kept;
    bool m_keep_unknown = false;
};
