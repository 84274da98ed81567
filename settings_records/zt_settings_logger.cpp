#include "settings_records/zt_settings_logger.h"
#include "tarno_valis_common/zt_msg_sender.h"
#include "tarno_valis_common/zt_trace.h"

#include <QTextStream>
#include <sqlite3.h>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_Logger)
ZT_SETTINGS_RECORD_IMPL(ZT_Settings_Logger_CH)
ZT_SETTINGS_RECORD_IMPL(ZT_Settings_Logger_View)

namespace {

constexpr unsigned int k_trace_module = 11; // LOGGER

using CH = ZT_Settings_Logger_CH;
using L = ZT_Settings_Logger;

const ZT_Field<CH> k_ch_fields[] = {
    zf_int<CH>("m_activ", &CH::m_activ, 0),
    zf_int<CH>("m_filter_changed_only", &CH::m_filter_changed_only, 1),
    zf_double<CH>("m_filter_diff_value", &CH::m_filter_diff_value, 0.0),
    zf_int<CH>("m_filter_diff_secs", &CH::m_filter_diff_secs, 0),
    zf_int<CH>("m_filter_time_base", &CH::m_filter_time_base, 0),
    zf_addr<CH>("m_addr", &CH::m_addr, ""),
    zf_int<CH>("m_show", &CH::m_show, 1),
    zf_text<CH>("m_str_alias", &CH::m_str_alias, ""),
    zf_double<CH>("m_facor", &CH::m_facor, 1.0),
    zf_double<CH>("m_offset", &CH::m_offset, 0.0),
    zf_double<CH>("m_minimum", &CH::m_minimum, 0.0),
    zf_double<CH>("m_maximum", &CH::m_maximum, 0.0),
    zf_int<CH>("m_line_style", &CH::m_line_style, 1),
    zf_int<CH>("m_line_width", &CH::m_line_width, 1),
    zf_int<CH>("m_line_scatter_style", &CH::m_line_scatter_style, 1),
    zf_int<CH>("m_line_scatter_width", &CH::m_line_scatter_width, 4),
    zf_int<CH>("m_line_fill_tranparenz", &CH::m_line_fill_tranparenz, 100),
    zf_uint<CH>("m_line_color_fg", &CH::m_line_color_fg, 0),
    zf_uint<CH>("m_line_color_bg", &CH::m_line_color_bg, 0xFFFFFF),
};

// m_max_size_db_records is read as a decimal unsigned number so that values
// above 2^31 survive the round trip.
const ZT_Field<L> k_logger_fields[] = {
    zf_udec<L>("m_max_size_db_records", &L::m_max_size_db_records, 200000),
    zf_int<L>("m_max_size_db_days", &L::m_max_size_db_days, 28),
    zf_int<L>("m_decimal_y", &L::m_decimal_y, 1),
    zf_int<L>("m_live_view_secs", &L::m_live_view_secs, 120),
    zf_uint<L>("m_color_background", &L::m_color_background, 0xFFFFFF),
    zf_uint<L>("m_color_raster", &L::m_color_raster, 0),
    zf_int<L>("m_raster_width", &L::m_raster_width, 1),
    zf_int<L>("m_show_legend", &L::m_show_legend, 1),
    zf_int<L>("m_scale_x_data", &L::m_scale_x_data, 0),
};

const char k_table_logger[] = "ZT_SETTINGS_LOGGER";
const char k_table_ch[] = "ZT_SETTINGS_LOGGER_CH";
const char k_table_view[] = "ZT_SETTINGS_LOGGER_VIEW";

void trace_sqlite(sqlite3 *db)
{
    TRACE(1, k_trace_module, "SQLITE: %s\n", sqlite3_errmsg(db));
}

bool exec(sqlite3 *db, const char *sql)
{
    char *err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) == SQLITE_OK)
        return true;
    TRACE(1, k_trace_module, "SQLITE: %s\n", err ? err : sqlite3_errmsg(db));
    sqlite3_free(err);
    return false;
}

// One prepared insert of the DATA column, reused for every row of a table.
class Row_Insert {
public:
    Row_Insert(sqlite3 *db, const char *table)
        : m_db(db)
    {
        const QByteArray sql = QByteArray("INSERT INTO ") + table + "(DATA) VALUES(?)";
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &m_stmt, nullptr) != SQLITE_OK) {
            trace_sqlite(db);
            m_stmt = nullptr;
        }
    }
    ~Row_Insert() { sqlite3_finalize(m_stmt); }
    Row_Insert(const Row_Insert &) = delete;
    Row_Insert &operator=(const Row_Insert &) = delete;

    bool insert(const QByteArray &text)
    {
        if (!m_stmt)
            return false;
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        if (sqlite3_bind_text(m_stmt, 1, text.constData(), text.size(), SQLITE_TRANSIENT) != SQLITE_OK
            || sqlite3_step(m_stmt) != SQLITE_DONE) {
            trace_sqlite(m_db);
            return false;
        }
        return true;
    }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

// Calls row(text) for each row of the table in table order; false on an error.
template <class F>
bool read_rows(sqlite3 *db, const char *table, F row)
{
    const QByteArray sql = QByteArray("SELECT DATA FROM ") + table + " ORDER BY rowid";
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        trace_sqlite(db);
        return false;
    }
    bool ok = true;
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW) {
            trace_sqlite(db);
            ok = false;
            break;
        }
        const char *p = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0));
        const int n = sqlite3_column_bytes(stmt, 0);
        if (!row(p ? QByteArray(p, n) : QByteArray()))
            break;
    }
    sqlite3_finalize(stmt);
    return ok;
}

} // namespace

// ---------------------------------------------------------------------------
// Channel

ZT_Settings_Logger_CH::ZT_Settings_Logger_CH()
{
    parse();
}

ZT_Settings_Logger_CH::ZT_Settings_Logger_CH(const QByteArray &text)
    : ZT_Data(text)
{
    parse();
}

QByteArray ZT_Settings_Logger_CH::serialize()
{
    ZT_Settings_Writer w(m_text);
    zs_write_fields(w, *this, k_ch_fields);
    return m_text;
}

void ZT_Settings_Logger_CH::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_ch_fields);
}

void ZT_Settings_Logger_CH::write_xml(QTextStream &out)
{
    // The address is not exported.
    ZT_Xml_Line(out, 2, "logger_ch")
        .attr_if_not("active", m_activ, 0)
        .attr("filter_changed_only", m_filter_changed_only)
        .attr_double("filter_diff_value", m_filter_diff_value)
        .attr("filter_diff_secs", m_filter_diff_secs)
        .attr("filter_time_base", m_filter_time_base)
        .attr("show", m_show)
        .attr_text("str_alias", m_str_alias)
        .attr_double("facor", m_facor)
        .attr_double("offset", m_offset)
        .attr_double("minimum", m_minimum)
        .attr_double("maximum", m_maximum)
        .attr("line_style", m_line_style)
        .attr("line_width", m_line_width)
        .attr("line_scatter_style", m_line_scatter_style)
        .attr("line_scatter_width", m_line_scatter_width)
        .attr("line_fill_tranparent", m_line_fill_tranparenz)
        .attr_uint("line_color_fg", m_line_color_fg)
        .attr_uint("line_color_bg", m_line_color_bg)
        .empty();
}

// ---------------------------------------------------------------------------
// View

ZT_Settings_Logger_View::ZT_Settings_Logger_View() = default;

ZT_Settings_Logger_View::ZT_Settings_Logger_View(const QByteArray &text)
    : ZT_Data(text)
{
    parse();
}

QByteArray ZT_Settings_Logger_View::serialize()
{
    ZT_Settings_Writer w(m_text);
    w.put_text(ZT_SKey("m_str_guid"), m_str_guid);
    w.put_text(ZT_SKey("m_str_name"), m_str_name);
    for (int i = 0; i < m_list_addr.size(); ++i)
        w.put_addr(ZT_SKey("m_addr", i), m_list_addr.at(i));
    return m_text;
}

void ZT_Settings_Logger_View::parse()
{
    ZT_Settings_Reader r(m_text);
    m_str_guid = r.get_string(ZT_SKey("m_str_guid"), QByteArray());
    m_str_name = r.get_string(ZT_SKey("m_str_name"), QByteArray());
    m_list_addr.clear();
    for (int i = 0; i < k_max_addresses; ++i) {
        const ZT_Addr a = r.get_addr(ZT_SKey("m_addr", i), "");
        if (a.is_null())
            break;
        m_list_addr.append(a);
    }
}

void ZT_Settings_Logger_View::write_xml(QTextStream &out)
{
    ZT_Xml_Line(out, 2, "logger_view").attr_text("guid", m_str_guid).attr_text("name", m_str_name).open();
    for (int i = 0; i < m_list_addr.size(); ++i)
        ZT_Xml_Line(out, 3, "addr").attr("idx", i).attr_addr("value", m_list_addr.at(i)).empty();
    zs_xml_close(out, 2, "logger_view");
}

bool ZT_Settings_Logger_View::add_address(const ZT_Addr &addr)
{
    if (addr.is_null()) {
        TRACE(2, k_trace_module, "LOGGER VIEW: ADDRESS 0/0/0 NOT ADDED\n");
        return false;
    }
    if (!m_list_addr.contains(addr))
        m_list_addr.append(addr);
    return true;
}

void ZT_Settings_Logger_View::remove_address(const ZT_Addr &addr)
{
    const int i = m_list_addr.indexOf(addr);
    if (i >= 0)
        m_list_addr.remove(i);
}

bool ZT_Settings_Logger_View::contains_address(const ZT_Addr &addr) const
{
    return m_list_addr.contains(addr);
}

// ---------------------------------------------------------------------------
// Logger

ZT_Settings_Logger::ZT_Settings_Logger()
{
    parse();
}

QByteArray ZT_Settings_Logger::serialize()
{
    ZT_Settings_Writer w(m_text);
    zs_write_fields(w, *this, k_logger_fields);
    return m_text;
}

void ZT_Settings_Logger::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_logger_fields);
}

void ZT_Settings_Logger::reset()
{
    m_list_ch.clear();
    m_list_view.clear();
    ZT_Data::reset();
}

void ZT_Settings_Logger::write_xml(QTextStream &out)
{
    ZT_Xml_Line(out, 1, "settings_logger")
        .attr_double("max_db_rec", double(m_max_size_db_records))
        .attr("max_db_days", m_max_size_db_days)
        .attr("decimal_y", m_decimal_y)
        .attr("live_view_secs", m_live_view_secs)
        .attr_uint("color_bg", m_color_background)
        .attr_uint("color_raster", m_color_raster)
        .attr("raster_width", m_raster_width)
        .attr("show_legend", m_show_legend)
        .attr("scale_x_data", m_scale_x_data)
        .empty();
}

ZT_Settings_Logger_CH *ZT_Settings_Logger::find_channel(const ZT_Addr &addr)
{
    for (ZT_Settings_Logger_CH &ch : m_list_ch)
        if (ch.m_addr == addr)
            return &ch;
    return nullptr;
}

ZT_Settings_Logger_CH *ZT_Settings_Logger::get_or_add_channel(const ZT_Addr &addr)
{
    if (ZT_Settings_Logger_CH *ch = find_channel(addr))
        return ch;
    ZT_Settings_Logger_CH ch;
    ch.m_addr = addr;
    m_list_ch.append(ch);
    return &m_list_ch.last();
}

void ZT_Settings_Logger::remove_address(const ZT_Addr &addr)
{
    for (int i = 0; i < m_list_ch.size(); ++i) {
        if (m_list_ch.at(i).m_addr == addr) {
            m_list_ch.remove(i);
            break;
        }
    }
    for (ZT_Settings_Logger_View &v : m_list_view)
        v.remove_address(addr);
}

void ZT_Settings_Logger::remove_view(const QByteArray &guid)
{
    int index = -1;
    for (int i = 0; i < m_list_view.size(); ++i) {
        if (m_list_view.at(i).m_str_guid == guid) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;
    const QVector<ZT_Addr> addresses = m_list_view.at(index).m_list_addr;
    for (const ZT_Addr &a : addresses)
        remove_address(a);
    m_list_view.remove(index);
}

ZT_Settings_Logger_View *ZT_Settings_Logger::find_view_of_address(const ZT_Addr &addr)
{
    for (ZT_Settings_Logger_View &v : m_list_view)
        if (v.contains_address(addr))
            return &v;
    return nullptr;
}

// ---------------------------------------------------------------------------
// Storage

bool ZT_Settings_Logger::create_tables(sqlite3 *db)
{
    if (!db)
        return false;
    return exec(db, "CREATE TABLE IF NOT EXISTS ZT_SETTINGS_LOGGER(DATA TEXT)")
        && exec(db, "CREATE TABLE IF NOT EXISTS ZT_SETTINGS_LOGGER_CH(DATA TEXT)")
        && exec(db, "CREATE TABLE IF NOT EXISTS ZT_SETTINGS_LOGGER_VIEW(DATA TEXT)");
}

bool ZT_Settings_Logger::write_tables(sqlite3 *db)
{
    if (!db) {
        TRACE(1, k_trace_module, "DB_WRITE_DATA: DB NOT OPEN\n");
        return false;
    }
    if (!exec(db, "DELETE FROM ZT_SETTINGS_LOGGER") || !exec(db, "DELETE FROM ZT_SETTINGS_LOGGER_CH")
        || !exec(db, "DELETE FROM ZT_SETTINGS_LOGGER_VIEW"))
        return false;

    bool ok = Row_Insert(db, k_table_logger).insert(serialize());
    {
        Row_Insert ins(db, k_table_ch);
        for (ZT_Settings_Logger_CH &ch : m_list_ch) {
            if (!ins.insert(ch.serialize())) {
                ok = false;
                break;
            }
        }
    }
    {
        Row_Insert ins(db, k_table_view);
        for (ZT_Settings_Logger_View &v : m_list_view) {
            if (!ins.insert(v.serialize())) {
                ok = false;
                break;
            }
        }
    }
    return ok;
}

bool ZT_Settings_Logger::read_tables(sqlite3 *db)
{
    if (!db) {
        TRACE(1, k_trace_module, "DB_READ_DATA: DB NOT OPEN\n");
        return false;
    }
    bool ok = read_rows(db, k_table_logger, [this](const QByteArray &text) {
        set_text(text);
        return false; // the first row only
    });
    m_list_ch.clear();
    ok = read_rows(db, k_table_ch, [this](const QByteArray &text) {
        m_list_ch.append(ZT_Settings_Logger_CH(text));
        return true;
    }) && ok;
    m_list_view.clear();
    ok = read_rows(db, k_table_view, [this](const QByteArray &text) {
        m_list_view.append(ZT_Settings_Logger_View(text));
        return true;
    }) && ok;
    return ok;
}

// ---------------------------------------------------------------------------
// Upload

bool ZT_Settings_Logger::upload(ZT_Msg_Sender *sender)
{
    if (!sender || !sender->is_connected()) {
        TRACE(2, k_trace_module, "LOGGER SETTINGS: NOT CONNECTED\n");
        return false;
    }
    bool ok = sender->send_text(550, QByteArray()) && sender->send_text(551, serialize());
    for (int i = 0; ok && i < m_list_ch.size(); ++i)
        ok = sender->send_text(552, m_list_ch[i].serialize());
    for (int i = 0; ok && i < m_list_view.size(); ++i)
        ok = sender->send_text(553, m_list_view[i].serialize());
    ok = ok && sender->send_text(555, QByteArray());
    if (!ok)
        TRACE(1, k_trace_module, "LOGGER SETTINGS: SEND FAILED\n");
    return ok;
}
