// Settings texts of logic blocks.
//
// A logic block on the controller exchanges its run-time settings as one text
// of '#'-terminated fields. A CTRL_Settings_* record mirrors that text: it
// reads the fields with a default each and rebuilds the text after edits.
//
// Every record describes its fields as data: tables of CTRL_Field rows
// (text index, kind, default, and where the value lives). One reader and one
// writer (ctrl_read_layout / ctrl_write_layout) work through those tables.
//
// Exchange with the controller (zt_settings_exchange.h sends through the
// sender its caller passes; ids of zt_msg, model/zt_msg_ids.h):
//   k_block_settings_request  GUID                    asked for
//   k_block_settings          GUID ";" settings text  on_message: parsed when the GUID matches
//   k_block_settings_write    GUID ";" settings text  written; refused until a reply matched
//   k_local_disconnected                              on_message: link lost, not received again
#pragma once

#include <QByteArray>
#include <QList>

class CTRL_Settings_Base;
struct ZT_Addr;

// Splits a settings text at '#'. Every field ends in '#', so a leading '#'
// is an empty first field (kept, so that later fields keep their indexes);
// an empty inner field stays; a last field without its '#' still counts.
// At most 16,384 fields are taken, more than twice what any record holds.
QList<QByteArray> ctrl_split_fields(const QByteArray &text);
// Bytes of settings texts ctrl_split_fields has passed over since the start
// of the process: the work of the readings, for bounds on it.
quint64 ctrl_split_bytes();

// Field readers over the split text; n counts from 0. An absent field gives
// the default.
void read_int_field(const QList<QByteArray> &fields, int n, int &out, int def);
void read_double_field(const QList<QByteArray> &fields, int n, double &out, double def);
void read_flag_field(const QList<QByteArray> &fields, int n, unsigned char &out, unsigned char def);
void read_text_field(const QList<QByteArray> &fields, int n, QByteArray &out, const QByteArray &def);
// 0/0/0 unless field n holds an address with a part other than 0.
void read_address_field(const QList<QByteArray> &fields, int n, ZT_Addr &out);

// Field writers; each result ends in '#'. Numbers always in the C locale.
QByteArray format_int_field(int value);               // "%d#"
QByteArray format_flag_field(unsigned char value);    // "%d#"
QByteArray format_double_field(double value);         // "%f#"
QByteArray format_text_field(const QByteArray &text); // text "#"
QByteArray format_address_field(const ZT_Addr &addr); // "%d/%d/%d#"

// True when a text can stand as one field: no '#', no ';' (the separator of
// the GUID in 601/602) and no zero byte (the end of a sent text).
bool ctrl_text_field_ok(const QByteArray &text);

// House-state byte = presence state * 4 + day phase.
int decode_presence_state(int value); // 0 present, 1 absent short-term, 2 absent long-term
int decode_day_phase(int value);      // 0 morning, 1 day, 2 evening, 3 night

// ---- field tables -------------------------------------------------------

enum class CTRL_Field_Kind : unsigned char { Int, Flag, Number, Text, Address };

// Typed pointer to the member that one field reads and writes; its kind comes
// from the member's type.
struct CTRL_Field_Ref {
    CTRL_Field_Kind kind;
    void *p;
    CTRL_Field_Ref(int &v) : kind(CTRL_Field_Kind::Int), p(&v) {}
    CTRL_Field_Ref(unsigned char &v) : kind(CTRL_Field_Kind::Flag), p(&v) {}
    CTRL_Field_Ref(double &v) : kind(CTRL_Field_Kind::Number), p(&v) {}
    CTRL_Field_Ref(QByteArray &v) : kind(CTRL_Field_Kind::Text), p(&v) {}
    CTRL_Field_Ref(ZT_Addr &v) : kind(CTRL_Field_Kind::Address), p(&v) {}
};

// element: the row's own element number plus k for its k-th field;
// instance: chosen by the caller (timer, scene, entry, ...).
using CTRL_Field_Locator = CTRL_Field_Ref (*)(CTRL_Settings_Base &rec, int element, int instance);

// One row: `count` consecutive fields of one kind and one default, starting
// at text index `index` (relative to where the table is placed).
struct CTRL_Field {
    int index;
    int count;
    CTRL_Field_Kind kind;
    double def;           // integer, flag and number fields
    const char *def_text; // text fields (null = empty)
    CTRL_Field_Locator at;
    int element;
};

struct CTRL_Layout {
    const CTRL_Field *rows;
    int n_rows;
    template <int N>
    constexpr CTRL_Layout(const CTRL_Field (&r)[N]) : rows(r), n_rows(N) {}
    constexpr CTRL_Layout(const CTRL_Field *r, int n) : rows(r), n_rows(n) {}
    int first_index() const { return n_rows > 0 ? rows[0].index : 0; }
    int field_count() const;
};

// Reads every field of the table, the table's index 0 placed at text index
// `offset`.
void ctrl_read_layout(CTRL_Settings_Base &rec, const QList<QByteArray> &fields, const CTRL_Layout &layout,
                      int offset = 0, int instance = 0);
// Appends every field of the table in row order.
void ctrl_write_layout(CTRL_Settings_Base &rec, QByteArray &out, const CTRL_Layout &layout, int instance = 0);
// Copies the table's fields from one record to another of the same type.
void ctrl_copy_layout(CTRL_Settings_Base &to, CTRL_Settings_Base &from, const CTRL_Layout &layout,
                      int instance = 0);
// Checks a table against a record: rows contiguous, counts positive, every
// field's member of the row's kind, flag defaults 0 or 1. For the tests.
bool ctrl_layout_check(CTRL_Settings_Base &rec, const CTRL_Layout &layout, int instance, QByteArray *why);

// Row locator from a member expression of `r` (the record as Class), `e`
// (element) and `i` (instance).
#define CTRL_AT(Class, expr)                                                                           \
    [](CTRL_Settings_Base & rec_, int e, int i) -> CTRL_Field_Ref {                                  \
        Class &r = static_cast<Class &>(rec_);                                                       \
        (void)e;                                                                                     \
        (void)i;                                                                                     \
        return CTRL_Field_Ref(expr);                                                                 \
    }

// ---- records --------------------------------------------------------------

class CTRL_Settings_Base {
public:
    CTRL_Settings_Base() = default;
    CTRL_Settings_Base(const CTRL_Settings_Base &) = default;
    CTRL_Settings_Base &operator=(const CTRL_Settings_Base &) = default;

    void set_guid(const QByteArray &guid) { m_str_guid = guid; }
    QByteArray get_guid() const { return m_str_guid; }
    // True when the GUID occurs anywhere in the text (an empty GUID does in
    // every text).
    bool contains_guid(const QByteArray &text) const;

    // 1 once a 601 for this record brought a non-empty text; 0 again after 1100.
    bool is_received() const { return m_received != 0; }

    // Fields to what the empty text gives. They no longer mirror the
    // controller, so the record counts as not received until the next 601.
    void load_defaults()
    {
        parse(QByteArray());
        m_received = 0;
    }

    // Hands a received message to the record: 601 with a matching GUID is
    // parsed, 1100 clears the received flag. The payload is read up to `len`
    // bytes and up to its first zero byte. True when the message concerned
    // the record (the owner repaints).
    bool on_message(unsigned int id, const char *data, int len);

    // Reads the fields from a settings text; a text equal to the last one
    // parsed or built changes nothing but the received flag. A non-empty
    // text counts as received.
    void parse(const QByteArray &text);
    // Rebuilds the settings text; it becomes the cache and is returned.
    QByteArray serialize();

protected:
    ~CTRL_Settings_Base() = default;

    // The record's fields from the split text (empty_text: the whole text was
    // empty) and back.
    virtual void read_fields(const QList<QByteArray> &fields, bool empty_text) = 0;
    virtual void write_fields(QByteArray &out) = 0;

    const QByteArray &last_text() const { return m_str_last; }

private:
    QByteArray m_str_guid;
    int m_received = 0;
    QByteArray m_str_last;
};
