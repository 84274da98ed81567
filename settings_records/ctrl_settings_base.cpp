/*
 * Converts between '#'-separated settings texts and record members, driven by CTRL_Layout tables.
 * A message enters at on_message, which checks id and GUID; parse then splits the text and calls
 * the record's read_fields, which runs ctrl_read_layout over its tables. serialize goes the other
 * way through write_fields and ctrl_write_layout. Both directions keep their text in m_str_last,
 * so a reply equal to the last text is not read again. Fields are known by position alone, so
 * tables, reader and writer must agree on order and count.
 */
#include "settings_records/ctrl_settings_base.h"
#include "model/zt_msg_ids.h"
#include "settings_records/ctrl_settings_hausstatus_base.h"

#include <atomic>

#include "model/zt_addr.h"
#include "model/zt_data.h"
#include "tarno_valis_common/zt_trace.h"

namespace {

const unsigned int k_ctrl_trace_module = 1; // LOGIC
// Fields a settings text is read up to: far more than the largest record
// holds (a blind scene record of 128 scenes has some 6,700), so that a
// hostile reply costs no more than that.
const int k_ctrl_max_fields = 16384;

// A plain running total that orders no other data, so relaxed access is enough.
std::atomic<quint64> g_split_bytes{0};

} // namespace

quint64 ctrl_split_bytes() { return g_split_bytes.load(std::memory_order_relaxed); }

// ---- readers and writers ------------------------------------------------------

QList<QByteArray> ctrl_split_fields(const QByteArray &text)
{
    QList<QByteArray> out;
    int start = 0;
    int i = 0;
    // "#5#" gives an empty field and "5"; "a##b" gives "a", an empty field and "b". When the field
    // limit ends the loop early, i still holds the bytes passed over, which is what the counter
    // adds.
    for (; i < text.size() && out.size() < k_ctrl_max_fields; ++i) {
        if (text.at(i) == '#') {
            out.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    // After a closing '#', start equals the text size and nothing is added, so "1#2#" gives two
    // fields, not three.
    if (start < text.size() && out.size() < k_ctrl_max_fields)
        out.append(text.mid(start));
    g_split_bytes.fetch_add(quint64(i), std::memory_order_relaxed);
    return out;
}

void read_int_field(const QList<QByteArray> &fields, int n, int &out, int def)
{
    // The default covers only an index outside the list, as in a text that is too short. A field
    // that is present but empty goes to zt_atoi instead.
    if (n >= 0 && n < fields.size()) {
        const QByteArray &f = fields.at(n);
        out = zt_atoi(f.constData(), f.size());
    } else {
        out = def;
    }
}

void read_double_field(const QList<QByteArray> &fields, int n, double &out, double def)
{
    if (n >= 0 && n < fields.size()) {
        const QByteArray &f = fields.at(n);
        out = zt_strtod(f.constData(), f.size());
    } else {
        out = def;
    }
}

void read_flag_field(const QList<QByteArray> &fields, int n, unsigned char &out, unsigned char def)
{
    if (n >= 0 && n < fields.size()) {
        const QByteArray &f = fields.at(n);
        // Any non-zero number becomes 1, so a field "5" is written back as "1".
        out = zt_atoi(f.constData(), f.size()) != 0 ? 1 : 0;
    } else {
        out = def;
    }
}

void read_text_field(const QList<QByteArray> &fields, int n, QByteArray &out, const QByteArray &def)
{
    out = n >= 0 && n < fields.size() ? fields.at(n) : def;
}

void read_address_field(const QList<QByteArray> &fields, int n, ZT_Addr &out)
{
    // Cleared first, so an address from an earlier text cannot survive a missing or null field.
    out = ZT_Addr();
    if (n >= 0 && n < fields.size()) {
        const ZT_Addr a = parse_addr_text(fields.at(n));
        if (!a.is_null())
            out = a;
    }
}

QByteArray format_int_field(int value)
{
    return QByteArray::number(value) + '#';
}

QByteArray format_flag_field(unsigned char value)
{
    return QByteArray::number(int(value)) + '#';
}

QByteArray format_double_field(double value)
{
    return zt_format_double(value) + '#';
}

QByteArray format_text_field(const QByteArray &text)
{
    return text + '#';
}

QByteArray format_address_field(const ZT_Addr &addr)
{
    return format_addr_text(addr, '/') + '#';
}

bool ctrl_text_field_ok(const QByteArray &text)
{
    return !text.contains('#') && !text.contains(';') && !text.contains('\0');
}

// The regular range is 0 to 11, three states of four phases each: 6 gives state 1 here and phase 2
// in decode_day_phase. Larger values stay at state 2, while the phase keeps cycling, so 13 gives
// state 2 and phase 1.
int decode_presence_state(int value)
{
    // The values -3 to -1 need no case of their own, because integer division truncates toward
    // zero and gives 0.
    if (value < -3)
        return 0;
    if (value > 11)
        return 2;
    return value / 4;
}

int decode_day_phase(int value)
{
    // Negative values are caught first because % keeps the sign in C++: -1 % 4 is -1, not a phase.
    return value < 0 ? 0 : value % 4;
}

// ---- tables -----------------------------------------------------------------

int CTRL_Layout::field_count() const
{
    int n = 0;
    for (int r = 0; r < n_rows; ++r)
        n += rows[r].count;
    return n;
}

void ctrl_read_layout(CTRL_Settings_Base &rec, const QList<QByteArray> &fields, const CTRL_Layout &layout,
                      int offset, int instance)
{
    // Two numbers advance together: the text index selects the field, and the element selects the
    // member through the row's locator. With 14 fields per timer, timer 2 is placed at offset 40,
    // so its hour (row index 7) comes from field 47.
    for (int r = 0; r < layout.n_rows; ++r) {
        const CTRL_Field &row = layout.rows[r];
        for (int k = 0; k < row.count; ++k) {
            const CTRL_Field_Ref ref = row.at(rec, row.element + k, instance);
            // The casts below go through a void pointer, so the kind must match the member's real
            // type. On a mismatch the member keeps its value, and later fields are unaffected
            // because each index is computed afresh.
            if (ref.kind != row.kind) {
                TRACE(1, k_ctrl_trace_module, "CTRL_SETTINGS: field %d has the wrong kind\n", offset + row.index + k);
                continue;
            }
            const int n = offset + row.index + k;
            switch (row.kind) {
            case CTRL_Field_Kind::Int:
                read_int_field(fields, n, *static_cast<int *>(ref.p), int(row.def));
                break;
            case CTRL_Field_Kind::Flag:
                read_flag_field(fields, n, *static_cast<unsigned char *>(ref.p), row.def != 0 ? 1 : 0);
                break;
            case CTRL_Field_Kind::Number:
                read_double_field(fields, n, *static_cast<double *>(ref.p), row.def);
                break;
            case CTRL_Field_Kind::Text:
                // A null def_text gives an empty QByteArray, so text rows may leave it out.
                read_text_field(fields, n, *static_cast<QByteArray *>(ref.p), QByteArray(row.def_text));
                break;
            case CTRL_Field_Kind::Address:
                read_address_field(fields, n, *static_cast<ZT_Addr *>(ref.p));
                break;
            }
        }
    }
}

void ctrl_write_layout(CTRL_Settings_Base &rec, QByteArray &out, const CTRL_Layout &layout, int instance)
{
    // No offset is needed here: a field's place in the text follows from what was appended before
    // it, and row.index serves only the trace. A gap in a table would therefore shift fields on
    // writing but not on reading, which is why rows must be contiguous.
    for (int r = 0; r < layout.n_rows; ++r) {
        const CTRL_Field &row = layout.rows[r];
        for (int k = 0; k < row.count; ++k) {
            const CTRL_Field_Ref ref = row.at(rec, row.element + k, instance);
            if (ref.kind != row.kind) {
                // An empty field keeps every later field at its index.
                TRACE(1, k_ctrl_trace_module, "CTRL_SETTINGS: field %d has the wrong kind\n", row.index + k);
                out += '#';
                continue;
            }
            switch (row.kind) {
            case CTRL_Field_Kind::Int:
                out += format_int_field(*static_cast<int *>(ref.p));
                break;
            case CTRL_Field_Kind::Flag:
                out += format_flag_field(*static_cast<unsigned char *>(ref.p));
                break;
            case CTRL_Field_Kind::Number:
                out += format_double_field(*static_cast<double *>(ref.p));
                break;
            case CTRL_Field_Kind::Text:
                out += format_text_field(*static_cast<QByteArray *>(ref.p));
                break;
            case CTRL_Field_Kind::Address:
                out += format_address_field(*static_cast<ZT_Addr *>(ref.p));
                break;
            }
        }
    }
}

void ctrl_copy_layout(CTRL_Settings_Base &to, CTRL_Settings_Base &from, const CTRL_Layout &layout, int instance)
{
    // Only members named in the table are copied; the GUID, the received flag and the cached text
    // of the target stay as they are. Both records must be of the class the locators cast to.
    for (int r = 0; r < layout.n_rows; ++r) {
        const CTRL_Field &row = layout.rows[r];
        for (int k = 0; k < row.count; ++k) {
            const CTRL_Field_Ref dst = row.at(to, row.element + k, instance);
            const CTRL_Field_Ref src = row.at(from, row.element + k, instance);
            if (dst.kind != row.kind || src.kind != row.kind)
                continue;
            switch (row.kind) {
            case CTRL_Field_Kind::Int:
                *static_cast<int *>(dst.p) = *static_cast<int *>(src.p);
                break;
            case CTRL_Field_Kind::Flag:
                *static_cast<unsigned char *>(dst.p) = *static_cast<unsigned char *>(src.p);
                break;
            case CTRL_Field_Kind::Number:
                *static_cast<double *>(dst.p) = *static_cast<double *>(src.p);
                break;
            case CTRL_Field_Kind::Text:
                *static_cast<QByteArray *>(dst.p) = *static_cast<QByteArray *>(src.p);
                break;
            case CTRL_Field_Kind::Address:
                *static_cast<ZT_Addr *>(dst.p) = *static_cast<ZT_Addr *>(src.p);
                break;
            }
        }
    }
}

bool ctrl_layout_check(CTRL_Settings_Base &rec, const CTRL_Layout &layout, int instance, QByteArray *why)
{
    auto fail = [why](const QByteArray &text) {
        if (why)
            *why = text;
        return false;
    };
    // A table may start above 0, like the blind table at 68; only the rows after the first must
    // join up.
    int next = layout.first_index();
    for (int r = 0; r < layout.n_rows; ++r) {
        const CTRL_Field &row = layout.rows[r];
        const QByteArray where = "row " + QByteArray::number(r) + " (index " + QByteArray::number(row.index) + ")";
        if (row.count < 1)
            return fail(where + ": count below 1");
        if (row.index != next)
            return fail(where + ": expected index " + QByteArray::number(next));
        if (row.kind == CTRL_Field_Kind::Flag && row.def != 0 && row.def != 1)
            return fail(where + ": flag default not 0/1");
        if (row.kind != CTRL_Field_Kind::Text && row.def_text)
            return fail(where + ": text default on a non-text row");
        // Must come before the loop below, which calls the locator.
        if (!row.at)
            return fail(where + ": no locator");
        for (int k = 0; k < row.count; ++k) {
            if (row.at(rec, row.element + k, instance).kind != row.kind)
                return fail(where + ": member of another kind at element " + QByteArray::number(k));
        }
        // A row at index 76 with count 24 requires the next one to start at 100.
        next = row.index + row.count;
    }
    return true;
}

// ---- CTRL_Settings_Base ---------------------------------------------------------

bool CTRL_Settings_Base::contains_guid(const QByteArray &text) const
{
    // A plain substring test: the empty GUID occurs in every text.
    return text.contains(m_str_guid);
}

void CTRL_Settings_Base::parse(const QByteArray &text)
{
    // An empty text is never skipped as unchanged and does not count as received, so load_defaults
    // always rereads the fields.
    if (!text.isEmpty()) {
        m_received = 1;
        if (text == m_str_last)
            return;
    }
    // Stored before read_fields runs, so last_text() already gives the new text to the derived
    // record.
    m_str_last = text;
    read_fields(ctrl_split_fields(text), text.isEmpty());
}

QByteArray CTRL_Settings_Base::serialize()
{
    QByteArray out;
    write_fields(out);
    // Once cached, the same text coming back from the controller sets the received flag without
    // another reading.
    m_str_last = out;
    return m_str_last;
}

bool CTRL_Settings_Base::on_message(unsigned int id, const char *data, int len)
{
    // Handled before the GUID and data checks, so a lost link resets every record it is handed to,
    // even one without a GUID.
    if (id == zt_msg::k_local_disconnected) {
        m_received = 0;
        return true;
    }
    // An empty GUID has to be refused here, as it would match any payload that starts with ';'.
    if (id != zt_msg::k_block_settings || !data || len <= 0 || m_str_guid.isEmpty())
        return false;
    const char *end = static_cast<const char *>(std::memchr(data, '\0', size_t(len)));
    const QByteArray payload(data, end ? int(end - data) : len);
    // GUID ";" text; the text is everything after the first ';'.
    const int sep = payload.indexOf(';');
    // Comparing the separator's position with the GUID's length demands a full match: GUID "ab"
    // does not accept "abc;1#", where the ';' is at 3.
    if (sep != m_str_guid.size() || !payload.startsWith(m_str_guid))
        return false;
    const QByteArray text = payload.mid(sep + 1);
    // An empty text would make parse reset the fields to their defaults, so it is refused instead.
    if (text.isEmpty())
        return false;
    parse(text);
    return true;
}

// ---- CTRL_Settings_Hausstatus_Base ------------------------------------------------

CTRL_Layout CTRL_Settings_Hausstatus_Base::mode_layout()
{
    using H = CTRL_Settings_Hausstatus_Base;
    // Element e is split as in the house-state byte, row e / 4 and column e % 4, so field 6 is
    // m_mode[1][2].
    static const CTRL_Field rows[] = {
        {0, 12, CTRL_Field_Kind::Int, 0, nullptr, CTRL_AT(H, r.m_mode[e / 4][e % 4]), 0},
    };
    return rows;
}

CTRL_Layout CTRL_Settings_Hausstatus_Base::timer_layout()
{
    using H = CTRL_Settings_Hausstatus_Base;
    // Indexes are relative to one timer, and the instance i picks which. Only the weekday row uses
    // e, as the day.
    static const CTRL_Field rows[] = {
        {0, 7, CTRL_Field_Kind::Flag, 0, nullptr, CTRL_AT(H, r.m_timer[i].m_weekday[e]), 0},
        {7, 1, CTRL_Field_Kind::Int, 0, nullptr, CTRL_AT(H, r.m_timer[i].m_hour), 0},
        {8, 1, CTRL_Field_Kind::Int, 0, nullptr, CTRL_AT(H, r.m_timer[i].m_minute), 0},
        {9, 1, CTRL_Field_Kind::Int, 0, nullptr, CTRL_AT(H, r.m_timer[i].m_active), 0},
        {10, 1, CTRL_Field_Kind::Int, 6, nullptr, CTRL_AT(H, r.m_timer[i].m_timer_kind), 0},
        {11, 1, CTRL_Field_Kind::Int, 0, nullptr, CTRL_AT(H, r.m_timer[i].m_timer_aux1), 0},
        {12, 1, CTRL_Field_Kind::Int, 0, nullptr, CTRL_AT(H, r.m_timer[i].m_timer_aux2), 0},
        {13, 1, CTRL_Field_Kind::Number, 0, nullptr, CTRL_AT(H, r.m_timer[i].m_timer_value), 0},
    };
    return rows;
}

int CTRL_Settings_Hausstatus_Base::parse_common(const QList<QByteArray> &fields)
{
    ctrl_read_layout(*this, fields, mode_layout());
    // The timers follow the 12 mode fields: timer 3 starts at 12 + 14 * 3 = 54 and ends at 67, so
    // a record's own fields begin at 68.
    for (int t = 0; t < 4; ++t)
        ctrl_read_layout(*this, fields, timer_layout(), 12 + TIMER_FIELDS * t, t);
    return COMMON_FIELDS;
}

void CTRL_Settings_Hausstatus_Base::write_common(QByteArray &out)
{
    // Must append in the order parse_common reads: modes first, then timers 0 to 3.
    ctrl_write_layout(*this, out, mode_layout());
    for (int t = 0; t < 4; ++t)
        ctrl_write_layout(*this, out, timer_layout(), t);
}

void CTRL_Settings_Hausstatus_Base::read_fields(const QList<QByteArray> &fields, bool empty_text)
{
    // The common fields come first so that read_own can overrule them, as the blind record does
    // with the timer kind.
    parse_common(fields);
    read_own(fields, empty_text);
}

void CTRL_Settings_Hausstatus_Base::write_fields(QByteArray &out)
{
    write_common(out);
    write_own(out);
}

void CTRL_Settings_Hausstatus_Base::set_mode_rows(int present, int absent_short, int absent_long)
{
    const int v[3] = {present, absent_short, absent_long};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            m_mode[row][col] = v[row];
}

void CTRL_Settings_Hausstatus_Base::clear_timer_active()
{
    for (auto &t : m_timer)
        t.m_active = 0;
}

// Overwrites the kind in all four timers, whatever the text held, so the next serialize writes 6
// for each.
void CTRL_Settings_Hausstatus_Base::force_timer_kind()
{
    for (auto &t : m_timer)
        t.m_timer_kind = 6;
}
