// Common frame of the ZT_Settings_* records.
//
// Every settings record derives from ZT_Settings_Data (a ZT_Data) and
// overrides write_fields, parse and write_xml with the pieces below; its
// serialize is the base's, which keeps the fields the record does not know
// (see ZT_Settings_Data). A record is written as a table of
// fields (ZT_Field) per structure - the record itself and each kind of list
// member - and one piece of code (zs_write_fields / zs_read_fields /
// zs_read_list / zs_xml_attrs) serves all of them.
//
// ---------------------------------------------------------------------------
// Key shapes (ZT_SKey = prefix + key + optional "_<index>")
//
//   ZT_SKey("m_use_it")                         m_use_it
//   ZT_SKey("m_port", 3)                        m_port_3
//   ZT_SKey("dmx_0_", "m_use_it")               dmx_0_m_use_it
//   ZT_SKey("node__2", "m_register_activ", 5)   node__2m_register_activ_5
//
// Prefixes are made with zs_list_prefix(outer, word, index, underscore):
//   zs_list_prefix("", "dmx", 0)                dmx_0_
//   zs_list_prefix("dmx_0_", "item", 3)         dmx_0_item_3_
//   zs_list_prefix("", "clock_", 0)             clock__0_
//   zs_list_prefix("clock__0_", "_tm_", 1)      clock__0__tm__1_
//   zs_list_prefix("", "io_", 0, false)         io__0
//   zs_list_prefix("", "node_", 2, false)       node__2
// ZT_List_Keys bundles the two list styles for zs_read_list/zs_write_list:
//   ZT_List_Keys::flat(prefix)                  member i: prefix + key + "_<i>"
//   ZT_List_Keys::prefixed(outer, word, us)     member i: zs_list_prefix(outer, word, i, us) + key
//
// ---------------------------------------------------------------------------
// Reading (ZT_Settings_Reader)
//
// Construct one reader at the start of parse(): it has a read cursor of its
// own that starts at the start of the text, so every parse starts there
// whatever was read or constructed before (it also rewinds the codec's shared
// g_record_read_cursor). A lookup matches a whole key only (the
// pattern must start a field), searches forward from the cursor and wraps
// once to the start of the span; a hit moves the cursor to the value, a miss
// moves it to the start of the span. set_span() keeps lookups inside a part
// of the text (used where keys carry no index of their own). A lookup in
// writing order finds its key in the next field directly. A large text gets,
// at its first lookup that is not in the next field, one pass that notes its
// keys, so the failed lookup that ends a list below its cap costs no search
// and the next member is found where the list ended; one whose lookups keep
// jumping gets a key index as well.
//
// Getters: absent key or empty value gives the default (numbers); a present
// empty text gives the empty text (get_string). Numbers are read in the C
// locale: get_int (atoi), get_uint (strtoul with base from the text),
// get_udec (decimal unsigned: use it for values written with "%u"/"%lu" so
// that values above 2^31 keep their 32 bits), get_double (strtod, '.'),
// get_addr (text -> parse_addr_text, default given as text).
//
// Writing (ZT_Settings_Writer): empties the text it is given and appends
// fields: put_int "%d", put_uint "%u" (also for "%lu": 32 bits), put_double
// "%f", put_text (cut at the first 0x00, 0x02 or 0x03 so that a value never
// breaks the field structure), put_addr ("%d/%d/%d").
//
// ---------------------------------------------------------------------------
// Field tables (ZT_Field<T>, one per structure, in writing order)
//
//   static const ZT_Field<Iface> k_iface[] = {
//       zf_end_text<Iface>("m_str_ip_addr", &Iface::m_str_ip_addr), // empty ends the list
//       zf_text<Iface>("m_str_name", &Iface::m_str_name, ""),
//       zf_int<Iface>("m_port", &Iface::m_port, 3671),
//   };
//   zs_write_fields(w, obj, k_iface, prefix, index);
//   bool more = zs_read_fields(r, obj, k_iface, prefix, index, position);
//
// Builders: zf_int, zf_int_index (default = member position), zf_int_from
// (default = an int field read before it), zf_uint (read base-0), zf_udec
// (read decimal unsigned), zf_double, zf_double_exact (as zf_double, but a
// number that "%f" would change is written in its shortest exact form), zf_text, zf_addr, zf_addr_db (a
// ZT_Addr_Db member of which only the address is stored), and the list
// terminators zf_end_int (default -1, negative ends), zf_end_text (empty
// ends), zf_end_addr (0/0/0 ends). A terminator must be the first entry; a
// table without one always reads (record-level fields, fixed arrays).
// zs_read_fields returns false when the terminator ends the list; the other
// fields are then left unread.
//
// Lists: zs_write_list(w, list, fields, keys, each) and
// zs_read_list(r, list, fields, keys, cap, each): the list is emptied, member
// i is read for i = 0 .. cap-1 until its terminator ends the list; "each"
// (optional) is called as each(member, i, member_prefix) after a member's own
// fields (write or read) - nested lists go there. No count is stored. Every
// member type has a ZT_Unknown_Fields m_unknown, written with the member;
// a list written by hand opens a ZT_Member_Scope with it for each member.
//
// ---------------------------------------------------------------------------
// XML (ZT_Xml_Line)
//
//   ZT_Xml_Line(out, 1, "settings_knx").attr("use", 1).attr_text("com_port", s).open();
//       -> "\t<settings_knx use=\"1\" com_port=\"...\" >\n"
//   .empty()      ends with " />\n"; .open() with " >\n"; .open_bare() with ">\n"
//                 (for an element written without attributes)
//   zs_xml_close(out, 1, "settings_knx")  -> "\t</settings_knx>\n"
// Every line is flushed. Text values: '&', '<' and '"' become entity
// references, other bytes go out unchanged (the stream must be prepared with
// xml_init_stream, Latin-1). Doubles as printf "%g". Conditional attributes:
// attr_text_nonempty, attr_if_not (int), attr_double_if_not; or declare a
// ZT_Xml_Attr<T> table (xa_* builders) and write it with zs_xml_attrs.
//
// ---------------------------------------------------------------------------
// Family data (ZT_Settings_Info): class name, table, XML element, message id,
// follow-up id (-1 none), upload position, store position, XML position.
//   zt_settings_family(&n)                 the 19 device/service records, upload order
//   zt_settings_info("ZT_Settings_KNX")    one entry (also the logger's three), or nullptr
// Inside a record class: ZT_SETTINGS_RECORD(ZT_Settings_KNX) declares
//   static const ZT_Settings_Info &info(); static table_name(), xml_element(),
//   msg_id(), follow_up_id()
// and ZT_SETTINGS_RECORD_IMPL(ZT_Settings_KNX) in the .cpp defines info().
#pragma once

#include "model/zt_data.h"
#include "model/zt_addr.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QVector>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QTextStream;

// ---------------------------------------------------------------------------
// Keys

// outer + word + "_<index>" (+ "_" when underscore)
QByteArray zs_list_prefix(const QByteArray &outer, const char *word, int index, bool underscore = true);

class ZT_SKey {
public:
    ZT_SKey(const char *key, int index = -1);
    ZT_SKey(const QByteArray &prefix, const char *key, int index = -1);
    ZT_SKey(const ZT_SKey &) = delete;
    ZT_SKey &operator=(const ZT_SKey &) = delete;

    // key bytes followed by 0x02
    const char *pattern() const { return m_p; }
    int pattern_size() const { return m_n; }
    // key bytes only
    QByteArray name() const { return QByteArray(m_p, m_n - 1); }

private:
    void build(const char *prefix, int prefix_len, const char *key, int index);
    char m_inline[128];
    QByteArray m_spill;
    const char *m_p = nullptr;
    int m_n = 0;
};

// ---------------------------------------------------------------------------
// Reading

class ZT_Settings_Reader {
public:
    explicit ZT_Settings_Reader(const QByteArray &text);

    const QByteArray &text() const { return m_text; }

    // Lookups only see [begin, end) of the text; the cursor moves to begin.
    void set_span(int begin, int end);
    void reset_span();
    int span_begin() const { return m_begin; }
    int span_end() const { return m_end; }

    // Start of the field (its key) in the span, or -1; moves the cursor as a read does.
    int field_start(const ZT_SKey &key);
    // Value position and length; false when absent or unterminated.
    bool find_value(const ZT_SKey &key, int *pos, int *len);
    // Byte position just after the value last found (the next field's start).
    int after_last_value() const { return m_after; }

    int get_int(const ZT_SKey &key, int def);
    unsigned int get_uint(const ZT_SKey &key, unsigned int def);
    zt_ulong get_udec(const ZT_SKey &key, zt_ulong def);
    double get_double(const ZT_SKey &key, double def);
    QByteArray get_string(const ZT_SKey &key, const QByteArray &def);
    ZT_Addr get_addr(const ZT_SKey &key, const char *def_text);

private:
    struct Key_Slot {
        uint64_t hash;
        int32_t first; // first field with that key; -1 empty, -2 two keys share the hash
        int32_t last;  // last field with that key
    };
    long long search(const ZT_SKey &key, long long from, long long to) const;
    bool key_at(const ZT_SKey &key, long long p) const;
    long long next_field(long long p) const;
    void build_index();
    const Key_Slot *find_slot(uint64_t hash) const;
    void build_filters();
    bool filter_has(const std::vector<uint64_t> &bits, uint64_t hash) const;

    const QByteArray &m_text;
    long long m_cursor = 0;
    int m_begin = 0;
    int m_end = 0;
    int m_after = 0;
    bool m_note = false; // found fields are noted for the record's kept fields
    // Large texts whose lookups keep missing the next field get an index of
    // the keys present: an absent key is answered at once and a lookup that
    // would wrap goes straight to the key's first field. Reads and cursor
    // stay those of the plain search.
    int m_jumps = 0;
    bool m_indexed = false;
    // Large texts also get two bit sets over the keys of their fields: keys
    // present (a miss, such as the end of a list below its cap, is known at
    // once) and keys present more than once. After a miss the cursor stands
    // at the span's start; the next lookup first looks where the miss
    // happened, and a key found there that occurs only once is the one the
    // search from the start would find.
    bool m_filtered = false;
    std::vector<uint64_t> m_present;
    std::vector<uint64_t> m_repeated;
    long long m_resume = -1; // cursor before the last miss, -1 after a hit
    std::vector<Key_Slot> m_slots;
    uint64_t m_mask = 0;
    int m_shift = 64;
    uint64_t slot_of(uint64_t hash) const { return (hash * 0x9E3779B97F4A7C15ull) >> m_shift; }
};

// ---------------------------------------------------------------------------
// Unknown fields of a list member

struct Zs_Unknown;

// The fields of a newer version that one list member (or the record) holds:
// read into the member's object when the record is read, copied with it,
// written with it. A member made new holds none.
class ZT_Unknown_Fields {
public:
    bool empty() const { return !m_items; }
    void clear() { m_items.reset(); }

private:
    friend class ZT_Settings_Writer;
    friend class ZT_Settings_Data;
    std::shared_ptr<const Zs_Unknown> m_items;
};

// ---------------------------------------------------------------------------
// Writing

struct Zs_Shape;

class ZT_Settings_Writer {
public:
    explicit ZT_Settings_Writer(QByteArray &text, Zs_Shape *shape = nullptr);

    void put_int(const ZT_SKey &key, int value);
    void put_uint(const ZT_SKey &key, zt_ulong value);
    void put_double(const ZT_SKey &key, double value);
    // "%f" when it reads back as the same number, else the shortest text
    // that does ("1e-07" instead of "0.000000").
    void put_double_exact(const ZT_SKey &key, double value);
    void put_text(const ZT_SKey &key, const QByteArray &value);
    void put_addr(const ZT_SKey &key, const ZT_Addr &value);

    // The fields written until end_member are those of a list member (and
    // of its own members), whose keys are prefix + key (+ "_<index>" when
    // index >= 0). At end_member the member's unknown fields are written in
    // their places among its fields. ZT_Member_Scope calls these.
    void begin_member(const QByteArray &prefix, int index, const ZT_Unknown_Fields &unknown);
    void end_member();
    // Members are noted for the unknown fields of a text being read.
    bool notes_members() const { return m_shape != nullptr; }

    QByteArray &text() { return m_text; }

private:
    struct Open_Member {
        int start;
        QByteArray prefix;
        int index;
        const ZT_Unknown_Fields *unknown;
    };
    // An unknown field to put into the text at a byte position.
    struct Put {
        int at = 0;
        bool after = false; // after a field of its member, else at the member's start
        int size = 0;       // of its member's text
        int seq = 0;
        QByteArray field;
    };
    void head(const ZT_SKey &key);
    QByteArray &m_text;
    Zs_Shape *m_shape = nullptr;
    std::vector<Open_Member> m_open; // members with unknown fields being written
    std::vector<Put> m_puts;         // their fields, put in when the outermost ends
};

// begin_member .. end_member for one member: unknown is the member's own
// (its object's m_unknown).
class ZT_Member_Scope {
public:
    ZT_Member_Scope(ZT_Settings_Writer &w, const QByteArray &prefix, int index, const ZT_Unknown_Fields &unknown)
        : m_w(w.notes_members() || !unknown.empty() ? &w : nullptr)
    {
        if (m_w)
            m_w->begin_member(prefix, index, unknown);
    }
    ~ZT_Member_Scope()
    {
        if (m_w)
            m_w->end_member();
    }
    ZT_Member_Scope(const ZT_Member_Scope &) = delete;
    ZT_Member_Scope &operator=(const ZT_Member_Scope &) = delete;

private:
    ZT_Settings_Writer *m_w;
};

// ---------------------------------------------------------------------------
// Records

// The base of every settings record. It keeps the fields of a text given
// through set_text (the store's load, a copy from the controller) that the
// record does not know (a text of another program version). Each such field
// belongs to the innermost list member around it whose key shape it has
// (the members are noted by the writer, ZT_Member_Scope), or to the record,
// and is held by that member's object (ZT_Unknown_Fields): copied with it,
// written with it under its current index after the field it followed, gone
// with it when it is removed. A field of a member that is not read (past a
// list's gap or cap) is dropped with it, and so are fields of a name the
// record writes. A record read without unknown fields writes the same text
// as without this base.
class ZT_Settings_Data : public ZT_Data {
public:
    // The fields (write_fields) and the unknown fields; the new record text.
    QByteArray serialize() final;
    void set_text(const QByteArray &text) override;
    void reset() override;

protected:
    ZT_Settings_Data() { keep_unknown_fields(); }
    // The record's fields in their fixed order.
    virtual void write_fields(ZT_Settings_Writer &w) = 0;

private:
    void keep_unread_fields(const std::vector<int> &reads) override;
    bool holds_kept_fields() const override { return m_read_unknown; }

    ZT_Unknown_Fields m_unknown; // the record's own
    bool m_read_unknown = false; // the last text read had unknown fields that are kept
};

// "%d/%d/%d"
QByteArray zs_addr_text(const ZT_Addr &addr);
// ';'-separated non-negative integers; empty and negative fields are skipped
QList<int> parse_int_list(const QByteArray &text);

// ---------------------------------------------------------------------------
// Field tables

enum class ZT_Field_Kind { Int, Uint, UDec, Double, ExactDouble, Text, Addr, AddrDb };
enum class ZT_Field_Default { Value, Index, Field };

template <class T>
struct ZT_Field {
    const char *key;
    ZT_Field_Kind kind;
    ZT_Field_Default def_mode;
    bool ends_list;
    union Ptr {
        int T::*i;
        zt_ulong T::*u;
        double T::*d;
        QByteArray T::*s;
        ZT_Addr T::*a;
        ZT_Addr_Db T::*db;
        Ptr() : i(nullptr) {}
    } ptr;
    long long def_int = 0;  // Int, Uint, UDec
    double def_double = 0;  // Double, ExactDouble
    const char *def_text = ""; // Text, Addr (address as text)
    int T::*def_from = nullptr; // Field: read value of this int field
};

template <class T>
ZT_Field<T> zf_make(const char *key, ZT_Field_Kind kind, bool ends)
{
    ZT_Field<T> f;
    f.key = key;
    f.kind = kind;
    f.def_mode = ZT_Field_Default::Value;
    f.ends_list = ends;
    return f;
}

template <class T>
ZT_Field<T> zf_int(const char *key, int T::*p, int def)
{
    auto f = zf_make<T>(key, ZT_Field_Kind::Int, false);
    f.ptr.i = p;
    f.def_int = def;
    return f;
}

template <class T>
ZT_Field<T> zf_int_index(const char *key, int T::*p)
{
    auto f = zf_int<T>(key, p, 0);
    f.def_mode = ZT_Field_Default::Index;
    return f;
}

template <class T>
ZT_Field<T> zf_int_from(const char *key, int T::*p, int T::*from)
{
    auto f = zf_int<T>(key, p, 0);
    f.def_mode = ZT_Field_Default::Field;
    f.def_from = from;
    return f;
}

template <class T>
ZT_Field<T> zf_end_int(const char *key, int T::*p)
{
    auto f = zf_int<T>(key, p, -1);
    f.ends_list = true;
    return f;
}

template <class T>
ZT_Field<T> zf_uint(const char *key, zt_ulong T::*p, zt_ulong def)
{
    auto f = zf_make<T>(key, ZT_Field_Kind::Uint, false);
    f.ptr.u = p;
    f.def_int = def;
    return f;
}

template <class T>
ZT_Field<T> zf_udec(const char *key, zt_ulong T::*p, zt_ulong def)
{
    auto f = zf_make<T>(key, ZT_Field_Kind::UDec, false);
    f.ptr.u = p;
    f.def_int = def;
    return f;
}

template <class T>
ZT_Field<T> zf_double(const char *key, double T::*p, double def)
{
    auto f = zf_make<T>(key, ZT_Field_Kind::Double, false);
    f.ptr.d = p;
    f.def_double = def;
    return f;
}

template <class T>
ZT_Field<T> zf_double_exact(const char *key, double T::*p, double def)
{
    auto f = zf_double<T>(key, p, def);
    f.kind = ZT_Field_Kind::ExactDouble;
    return f;
}

template <class T>
ZT_Field<T> zf_text(const char *key, QByteArray T::*p, const char *def)
{
    auto f = zf_make<T>(key, ZT_Field_Kind::Text, false);
    f.ptr.s = p;
    f.def_text = def;
    return f;
}

template <class T>
ZT_Field<T> zf_end_text(const char *key, QByteArray T::*p)
{
    auto f = zf_text<T>(key, p, "");
    f.ends_list = true;
    return f;
}

template <class T>
ZT_Field<T> zf_addr(const char *key, ZT_Addr T::*p, const char *def_text)
{
    auto f = zf_make<T>(key, ZT_Field_Kind::Addr, false);
    f.ptr.a = p;
    f.def_text = def_text;
    return f;
}

template <class T>
ZT_Field<T> zf_end_addr(const char *key, ZT_Addr T::*p)
{
    auto f = zf_addr<T>(key, p, "");
    f.ends_list = true;
    return f;
}

// An address entry of which only the address is stored.
template <class T>
ZT_Field<T> zf_addr_db(const char *key, ZT_Addr_Db T::*p, const char *def_text)
{
    auto f = zf_make<T>(key, ZT_Field_Kind::AddrDb, false);
    f.ptr.db = p;
    f.def_text = def_text;
    return f;
}

bool zs_addr_is_null(const ZT_Addr &a);

template <class T>
void zs_write_fields(ZT_Settings_Writer &w, const T &obj, const ZT_Field<T> *fields, int count,
                     const QByteArray &prefix, int index)
{
    for (int k = 0; k < count; ++k) {
        const ZT_Field<T> &f = fields[k];
        const ZT_SKey key(prefix, f.key, index);
        switch (f.kind) {
        case ZT_Field_Kind::Int: w.put_int(key, obj.*(f.ptr.i)); break;
        case ZT_Field_Kind::Uint:
        case ZT_Field_Kind::UDec: w.put_uint(key, obj.*(f.ptr.u)); break;
        case ZT_Field_Kind::Double: w.put_double(key, obj.*(f.ptr.d)); break;
        case ZT_Field_Kind::ExactDouble: w.put_double_exact(key, obj.*(f.ptr.d)); break;
        case ZT_Field_Kind::Text: w.put_text(key, obj.*(f.ptr.s)); break;
        case ZT_Field_Kind::Addr: w.put_addr(key, obj.*(f.ptr.a)); break;
        case ZT_Field_Kind::AddrDb: w.put_addr(key, (obj.*(f.ptr.db)).address()); break;
        }
    }
}

// position: the member's place in its list (for Index defaults), 0 otherwise.
template <class T>
bool zs_read_fields(ZT_Settings_Reader &r, T &obj, const ZT_Field<T> *fields, int count,
                    const QByteArray &prefix, int index, int position)
{
    for (int k = 0; k < count; ++k) {
        const ZT_Field<T> &f = fields[k];
        const ZT_SKey key(prefix, f.key, index);
        switch (f.kind) {
        case ZT_Field_Kind::Int: {
            int def = int(f.def_int);
            if (f.def_mode == ZT_Field_Default::Index)
                def = position;
            else if (f.def_mode == ZT_Field_Default::Field)
                def = obj.*(f.def_from);
            const int v = r.get_int(key, def);
            if (f.ends_list && v < 0)
                return false;
            obj.*(f.ptr.i) = v;
            break;
        }
        case ZT_Field_Kind::Uint: obj.*(f.ptr.u) = r.get_uint(key, zt_ulong(f.def_int)); break;
        case ZT_Field_Kind::UDec: obj.*(f.ptr.u) = r.get_udec(key, zt_ulong(f.def_int)); break;
        case ZT_Field_Kind::Double:
        case ZT_Field_Kind::ExactDouble: obj.*(f.ptr.d) = r.get_double(key, f.def_double); break;
        case ZT_Field_Kind::Text: {
            QByteArray v = r.get_string(key, QByteArray(f.def_text));
            if (f.ends_list && v.isEmpty())
                return false;
            obj.*(f.ptr.s) = v;
            break;
        }
        case ZT_Field_Kind::Addr: {
            const ZT_Addr v = r.get_addr(key, f.def_text);
            if (f.ends_list && zs_addr_is_null(v))
                return false;
            obj.*(f.ptr.a) = v;
            break;
        }
        case ZT_Field_Kind::AddrDb: (obj.*(f.ptr.db)).set_address(r.get_addr(key, f.def_text)); break;
        }
    }
    return true;
}

template <class T, int N>
void zs_write_fields(ZT_Settings_Writer &w, const T &obj, const ZT_Field<T> (&fields)[N],
                     const QByteArray &prefix = QByteArray(), int index = -1)
{
    zs_write_fields(w, obj, fields, N, prefix, index);
}

template <class T, int N>
bool zs_read_fields(ZT_Settings_Reader &r, T &obj, const ZT_Field<T> (&fields)[N],
                    const QByteArray &prefix = QByteArray(), int index = -1, int position = 0)
{
    return zs_read_fields(r, obj, fields, N, prefix, index, position);
}

// How the keys of list member i are made.
struct ZT_List_Keys {
    QByteArray outer;     // prefix in front of everything (flat: the whole prefix)
    const char *word = nullptr; // null: flat list (index suffix after the key)
    bool underscore = true;

    static ZT_List_Keys flat(const QByteArray &prefix = QByteArray())
    {
        ZT_List_Keys k;
        k.outer = prefix;
        return k;
    }
    static ZT_List_Keys prefixed(const QByteArray &outer, const char *word, bool underscore = true)
    {
        ZT_List_Keys k;
        k.outer = outer;
        k.word = word;
        k.underscore = underscore;
        return k;
    }
    QByteArray prefix(int i) const { return word ? zs_list_prefix(outer, word, i, underscore) : outer; }
    int index(int i) const { return word ? -1 : i; }
};

struct ZT_No_Each {
    template <class M>
    void operator()(M &, int, const QByteArray &) const {}
};

template <class T, int N, class Each = ZT_No_Each>
void zs_write_list(ZT_Settings_Writer &w, const QVector<T> &list, const ZT_Field<T> (&fields)[N],
                   const ZT_List_Keys &keys, Each each = Each())
{
    for (int i = 0; i < list.size(); ++i) {
        const QByteArray prefix = keys.prefix(i);
        ZT_Member_Scope member(w, prefix, keys.index(i), list[i].m_unknown);
        zs_write_fields(w, list[i], fields, N, prefix, keys.index(i));
        each(list[i], i, prefix);
    }
}

template <class T, int N, class Each = ZT_No_Each>
void zs_read_list(ZT_Settings_Reader &r, QVector<T> &list, const ZT_Field<T> (&fields)[N],
                  const ZT_List_Keys &keys, int cap, Each each = Each())
{
    list.clear();
    for (int i = 0; i < cap; ++i) {
        const QByteArray prefix = keys.prefix(i);
        T member;
        if (!zs_read_fields(r, member, fields, N, prefix, keys.index(i), i))
            break;
        each(member, i, prefix);
        list.append(std::move(member));
    }
}

// ---------------------------------------------------------------------------
// XML

// Attribute text of the settings records' XML, in what XML can carry
// (xml_clean_text): & < " escaped, '>' left as it is (the record XML,
// xml_escape_record, escapes it too).
QByteArray zs_xml_escape_settings(const QByteArray &value);
// Former name of zs_xml_escape_settings.
inline QByteArray zs_xml_escape(const QByteArray &value) { return zs_xml_escape_settings(value); }
QByteArray zs_xml_double(double value);            // printf "%g"
void zs_xml_close(QTextStream &out, int tabs, const char *element);

class ZT_Xml_Line {
public:
    ZT_Xml_Line(QTextStream &out, int tabs, const char *element);
    ZT_Xml_Line(const ZT_Xml_Line &) = delete;
    ZT_Xml_Line &operator=(const ZT_Xml_Line &) = delete;

    ZT_Xml_Line &attr(const char *name, int value);
    ZT_Xml_Line &attr_uint(const char *name, zt_ulong value);
    ZT_Xml_Line &attr_double(const char *name, double value);
    ZT_Xml_Line &attr_text(const char *name, const QByteArray &value);
    ZT_Xml_Line &attr_addr(const char *name, const ZT_Addr &value);
    ZT_Xml_Line &attr_text_nonempty(const char *name, const QByteArray &value);
    ZT_Xml_Line &attr_if_not(const char *name, int value, int omitted);
    ZT_Xml_Line &attr_double_if_not(const char *name, double value, double omitted);

    void open();      // " >"
    void empty();     // " />"
    void open_bare(); // ">"
    // Any other end: appends tail and a line feed, writes the line, flushes.
    void finish(const char *tail);

private:
    QTextStream &m_out;
    QByteArray m_line;
};

enum class ZT_Xml_When { Always, NonEmpty, NotValue };

template <class T>
struct ZT_Xml_Attr {
    const char *name;
    ZT_Field_Kind kind;
    ZT_Xml_When when;
    typename ZT_Field<T>::Ptr ptr;
    double omitted = 0; // NotValue: value not written
};

template <class T>
ZT_Xml_Attr<T> xa_make(const char *name, ZT_Field_Kind kind, ZT_Xml_When when)
{
    ZT_Xml_Attr<T> a;
    a.name = name;
    a.kind = kind;
    a.when = when;
    return a;
}

template <class T>
ZT_Xml_Attr<T> xa_int(const char *name, int T::*p)
{
    auto a = xa_make<T>(name, ZT_Field_Kind::Int, ZT_Xml_When::Always);
    a.ptr.i = p;
    return a;
}

template <class T>
ZT_Xml_Attr<T> xa_int_if_not(const char *name, int T::*p, int omitted)
{
    auto a = xa_int<T>(name, p);
    a.when = ZT_Xml_When::NotValue;
    a.omitted = omitted;
    return a;
}

template <class T>
ZT_Xml_Attr<T> xa_uint(const char *name, zt_ulong T::*p)
{
    auto a = xa_make<T>(name, ZT_Field_Kind::Uint, ZT_Xml_When::Always);
    a.ptr.u = p;
    return a;
}

template <class T>
ZT_Xml_Attr<T> xa_double(const char *name, double T::*p)
{
    auto a = xa_make<T>(name, ZT_Field_Kind::Double, ZT_Xml_When::Always);
    a.ptr.d = p;
    return a;
}

template <class T>
ZT_Xml_Attr<T> xa_double_if_not(const char *name, double T::*p, double omitted)
{
    auto a = xa_double<T>(name, p);
    a.when = ZT_Xml_When::NotValue;
    a.omitted = omitted;
    return a;
}

template <class T>
ZT_Xml_Attr<T> xa_text(const char *name, QByteArray T::*p)
{
    auto a = xa_make<T>(name, ZT_Field_Kind::Text, ZT_Xml_When::Always);
    a.ptr.s = p;
    return a;
}

template <class T>
ZT_Xml_Attr<T> xa_text_nonempty(const char *name, QByteArray T::*p)
{
    auto a = xa_text<T>(name, p);
    a.when = ZT_Xml_When::NonEmpty;
    return a;
}

template <class T>
ZT_Xml_Attr<T> xa_addr(const char *name, ZT_Addr T::*p)
{
    auto a = xa_make<T>(name, ZT_Field_Kind::Addr, ZT_Xml_When::Always);
    a.ptr.a = p;
    return a;
}

template <class T>
ZT_Xml_Attr<T> xa_addr_db(const char *name, ZT_Addr_Db T::*p)
{
    auto a = xa_make<T>(name, ZT_Field_Kind::AddrDb, ZT_Xml_When::Always);
    a.ptr.db = p;
    return a;
}

template <class T>
void zs_xml_attrs(ZT_Xml_Line &line, const T &obj, const ZT_Xml_Attr<T> *attrs, int count)
{
    for (int k = 0; k < count; ++k) {
        const ZT_Xml_Attr<T> &a = attrs[k];
        switch (a.kind) {
        case ZT_Field_Kind::Int:
            if (a.when != ZT_Xml_When::NotValue || obj.*(a.ptr.i) != int(a.omitted))
                line.attr(a.name, obj.*(a.ptr.i));
            break;
        case ZT_Field_Kind::Uint:
        case ZT_Field_Kind::UDec:
            line.attr_uint(a.name, obj.*(a.ptr.u));
            break;
        case ZT_Field_Kind::Double:
        case ZT_Field_Kind::ExactDouble:
            if (a.when != ZT_Xml_When::NotValue || obj.*(a.ptr.d) != a.omitted)
                line.attr_double(a.name, obj.*(a.ptr.d));
            break;
        case ZT_Field_Kind::Text:
            if (a.when != ZT_Xml_When::NonEmpty || !(obj.*(a.ptr.s)).isEmpty())
                line.attr_text(a.name, obj.*(a.ptr.s));
            break;
        case ZT_Field_Kind::Addr:
            line.attr_addr(a.name, obj.*(a.ptr.a));
            break;
        case ZT_Field_Kind::AddrDb:
            line.attr_addr(a.name, (obj.*(a.ptr.db)).address());
            break;
        }
    }
}

template <class T, int N>
void zs_xml_attrs(ZT_Xml_Line &line, const T &obj, const ZT_Xml_Attr<T> (&attrs)[N])
{
    zs_xml_attrs(line, obj, attrs, N);
}

// ---------------------------------------------------------------------------
// Family data

class ZT_Data;
struct ZT_Settings_Records;

struct ZT_Settings_Info {
    const char *record;      // class name
    const char *table;       // one-row table in the project file
    const char *xml_element; // element in the XML export
    int msg_id;              // message id of the record text
    int follow_up_id;        // sent after it by the editing page; -1 none
    int upload_position;     // 1..19 in the boot-project upload; 0 not in it
    int store_position;      // 1..19 when saving and loading; 0 stored apart
    int xml_position;        // 0 first in the export (before gui_definitions),
                             // 1..18 in settings_communication_list, -1 apart
    int create_position;     // 1..19 in the schema's creation order; 0 apart
    // The record of this row in a set of records; null for the logger rows
    // (stored, uploaded and exported with their lists, apart).
    ZT_Data &(*member)(ZT_Settings_Records &records);
};

// The 19 device and service records in upload order (settings_records/
// zt_settings_family.h: the record set and the other orders).
const ZT_Settings_Info *zt_settings_family(int *count);
// Entry by class name (also ZT_Settings_Logger, _Logger_CH, _Logger_View), or nullptr.
const ZT_Settings_Info *zt_settings_info(const char *record);

#define ZT_SETTINGS_RECORD(Class)                                         \
public:                                                                   \
    static const ZT_Settings_Info &info();                                \
    static const char *table_name() { return info().table; }              \
    static const char *xml_element() { return info().xml_element; }       \
    static int msg_id() { return info().msg_id; }                         \
    static int follow_up_id() { return info().follow_up_id; }

#define ZT_SETTINGS_RECORD_IMPL(Class)                                    \
    const ZT_Settings_Info &Class::info()                                 \
    {                                                                     \
        static const ZT_Settings_Info *p = zt_settings_info(#Class);      \
        return *p;                                                        \
    }

Q_DECLARE_METATYPE(ZT_Unknown_Fields)
