/*
 * Holds the data logger's settings in three kinds of record: the logger itself, its channels and
 * its views. Each turns its own text into members in parse() and back in write_fields(); the
 * logger's text does not contain the two lists, so upload() sends every channel and view as a
 * message of its own. Group addresses tie the parts together: a channel is looked up by its
 * address, a view lists addresses, and removing an address or a view from the logger touches both
 * lists.
 */
#include "settings_records/zt_settings_logger.h"
#include "model/zt_msg_ids.h"
#include "tarno_valis_common/zt_msg_sender.h"
#include "tarno_valis_common/zt_trace.h"

#include <QTextStream>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_Logger)
ZT_SETTINGS_RECORD_IMPL(ZT_Settings_Logger_CH)
ZT_SETTINGS_RECORD_IMPL(ZT_Settings_Logger_View)

namespace {

constexpr unsigned int k_logger_trace_module = 11; // LOGGER

using Logger_Ch = ZT_Settings_Logger_CH;
using Logger_Rec = ZT_Settings_Logger;

// Shared by parse() and write_fields(), so a new stored member needs one row here. The last value
// of a row repeats the header's initialiser and must change with it.
const ZT_Field<Logger_Ch> k_logger_ch_fields[] = {
    zf_int<Logger_Ch>("m_activ", &Logger_Ch::m_activ, 0),
    zf_int<Logger_Ch>("m_filter_changed_only", &Logger_Ch::m_filter_changed_only, 1),
    zf_double<Logger_Ch>("m_filter_diff_value", &Logger_Ch::m_filter_diff_value, 0.0),
    zf_int<Logger_Ch>("m_filter_diff_secs", &Logger_Ch::m_filter_diff_secs, 0),
    zf_int<Logger_Ch>("m_filter_time_base", &Logger_Ch::m_filter_time_base, 0),
    zf_addr<Logger_Ch>("m_addr", &Logger_Ch::m_addr, ""),
    zf_int<Logger_Ch>("m_show", &Logger_Ch::m_show, 1),
    zf_text<Logger_Ch>("m_str_alias", &Logger_Ch::m_str_alias, ""),
    zf_double<Logger_Ch>("m_facor", &Logger_Ch::m_facor, 1.0),
    zf_double<Logger_Ch>("m_offset", &Logger_Ch::m_offset, 0.0),
    zf_double<Logger_Ch>("m_minimum", &Logger_Ch::m_minimum, 0.0),
    zf_double<Logger_Ch>("m_maximum", &Logger_Ch::m_maximum, 0.0),
    zf_int<Logger_Ch>("m_line_style", &Logger_Ch::m_line_style, 1),
    zf_int<Logger_Ch>("m_line_width", &Logger_Ch::m_line_width, 1),
    zf_int<Logger_Ch>("m_line_scatter_style", &Logger_Ch::m_line_scatter_style, 1),
    zf_int<Logger_Ch>("m_line_scatter_width", &Logger_Ch::m_line_scatter_width, 4),
    zf_int<Logger_Ch>("m_line_fill_tranparenz", &Logger_Ch::m_line_fill_tranparenz, 100),
    zf_uint<Logger_Ch>("m_line_color_fg", &Logger_Ch::m_line_color_fg, 0),
    zf_uint<Logger_Ch>("m_line_color_bg", &Logger_Ch::m_line_color_bg, 0xFFFFFF),
};

// m_max_size_db_records is read as a decimal unsigned number so that values
// above 2^31 survive the round trip.
const ZT_Field<Logger_Rec> k_logger_fields[] = {
    zf_udec<Logger_Rec>("m_max_size_db_records", &Logger_Rec::m_max_size_db_records, 200000),
    zf_int<Logger_Rec>("m_max_size_db_days", &Logger_Rec::m_max_size_db_days, 28),
    zf_int<Logger_Rec>("m_decimal_y", &Logger_Rec::m_decimal_y, 1),
    zf_int<Logger_Rec>("m_live_view_secs", &Logger_Rec::m_live_view_secs, 120),
    zf_uint<Logger_Rec>("m_color_background", &Logger_Rec::m_color_background, 0xFFFFFF),
    zf_uint<Logger_Rec>("m_color_raster", &Logger_Rec::m_color_raster, 0),
    zf_int<Logger_Rec>("m_raster_width", &Logger_Rec::m_raster_width, 1),
    zf_int<Logger_Rec>("m_show_legend", &Logger_Rec::m_show_legend, 1),
    zf_int<Logger_Rec>("m_scale_x_data", &Logger_Rec::m_scale_x_data, 0),
};

} // namespace

// ---------------------------------------------------------------------------
// Channel

ZT_Settings_Logger_CH::ZT_Settings_Logger_CH()
{
    // A virtual call in a constructor stays in this class, so this is the channel's own parse()
    // even while a derived object is being built.
    parse();
}

ZT_Settings_Logger_CH::ZT_Settings_Logger_CH(const QByteArray &text)
{
    set_text(text);
}

void ZT_Settings_Logger_CH::write_fields(ZT_Settings_Writer &w)
{
    zs_write_fields(w, *this, k_logger_ch_fields);
}

void ZT_Settings_Logger_CH::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_logger_ch_fields);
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
{
    set_text(text);
}

// Written by hand instead of from a table because the number of addresses varies. The keys must
// match those in parse(): each address is stored under "m_addr" with its list index.
void ZT_Settings_Logger_View::write_fields(ZT_Settings_Writer &w)
{
    w.put_text(ZT_SKey("m_str_guid"), m_str_guid);
    w.put_text(ZT_SKey("m_str_name"), m_str_name);
    // The list changed past add_address and remove_address: whose unknown
    // fields are whose cannot be told.
    if (m_addr_unknown.size() != m_list_addr.size())
        m_addr_unknown = QVector<ZT_Unknown_Fields>(m_list_addr.size());
    for (int i = 0; i < m_list_addr.size(); ++i) {
        // Both lists have the same length here, so at(i) is in range. The scope object must live
        // until the address is put, as it ties the unknown fields of address i to that entry; it
        // ends with each pass.
        ZT_Member_Scope address(w, QByteArray(), i, m_addr_unknown.at(i));
        w.put_addr(ZT_SKey("m_addr", i), m_list_addr.at(i));
    }
}

void ZT_Settings_Logger_View::parse()
{
    ZT_Settings_Reader r(m_text);
    m_str_guid = r.get_string(ZT_SKey("m_str_guid"), QByteArray());
    m_str_name = r.get_string(ZT_SKey("m_str_name"), QByteArray());
    // Both lists are emptied first, so that parsing again replaces the addresses instead of
    // appending to the old ones.
    m_list_addr.clear();
    m_addr_unknown.clear();
    // Reads indexes 0 to 254 and stops at the first null address. With addresses at 0, 1 and 3 but
    // none at 2, the list ends up with two entries and index 3 is never looked at, so the indexes
    // must be written without gaps.
    for (int i = 0; i < k_max_addresses; ++i) {
        const ZT_Addr a = r.get_addr(ZT_SKey("m_addr", i), "");
        if (a.is_null())
            break;
        m_list_addr.append(a);
        // One blank entry per address keeps the two lists the same length, which the other methods
        // take as the sign that they still belong together.
        m_addr_unknown.append(ZT_Unknown_Fields());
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
        TRACE(2, k_logger_trace_module, "LOGGER VIEW: ADDRESS 0/0/0 NOT ADDED\n");
        return false;
    }
    // Tested before is_full(), so an address already in a view of 255 still reports success.
    if (m_list_addr.contains(addr))
        return true;
    if (is_full()) {
        TRACE(2, k_logger_trace_module, "LOGGER VIEW: FULL, ADDRESS %d/%d/%d NOT ADDED\n", int(addr.hg), int(addr.mg),
              int(addr.ug));
        return false;
    }
    // Compare the lengths before appending the address, since afterwards they differ by one. With
    // 3 addresses and 3 entries both grow to 4. With 4 and 3 the list was changed from outside, so
    // no entry is added and the mismatch is left for write_fields() to resolve.
    if (m_addr_unknown.size() == m_list_addr.size())
        m_addr_unknown.append(ZT_Unknown_Fields());
    m_list_addr.append(addr);
    return true;
}

void ZT_Settings_Logger_View::remove_address(const ZT_Addr &addr)
{
    const int i = m_list_addr.indexOf(addr);
    if (i < 0)
        return;
    // Index i means the same address in both lists only while their lengths agree, so this test
    // has to come before the address is removed.
    if (m_addr_unknown.size() == m_list_addr.size())
        m_addr_unknown.remove(i);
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

void ZT_Settings_Logger::write_fields(ZT_Settings_Writer &w)
{
    zs_write_fields(w, *this, k_logger_fields);
}

void ZT_Settings_Logger::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_logger_fields);
}

// The lists are cleared here because parse() sets only the logger's own fields and would leave old
// channels and views in place.
void ZT_Settings_Logger::reset()
{
    m_list_ch.clear();
    m_list_view.clear();
    ZT_Settings_Data::reset();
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

// Linear search that returns the first match in list order, or nullptr. The loop runs by
// reference, so the caller gets the stored channel and can edit it in place.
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
    // Set after construction, because the constructor's parse() assigns m_addr as well. The other
    // members keep the channel defaults.
    ch.m_addr = addr;
    // Appending can move the whole vector, so channel pointers obtained earlier must not be used
    // after this call.
    m_list_ch.append(ch);
    return &m_list_ch.last();
}

void ZT_Settings_Logger::remove_address(const ZT_Addr &addr)
{
    for (int i = 0; i < m_list_ch.size(); ++i) {
        if (m_list_ch.at(i).m_addr == addr) {
            // Removing shifts the later elements down, so the loop ends here and does not go on
            // with a stale index.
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
    // A copy is needed: remove_address() also edits this view's own m_list_addr, which would
    // change the list under the loop. If the view holds 1/2/3 and 1/2/4 and another view also
    // holds 1/2/3, both channels go and the other view loses 1/2/3 too.
    const QVector<ZT_Addr> addresses = m_list_view.at(index).m_list_addr;
    for (const ZT_Addr &a : addresses)
        remove_address(a);
    // The index is still right because remove_address() shortens the lists inside the views but
    // never m_list_view itself.
    m_list_view.remove(index);
}

// An address may be in several views; the first in list order is returned, or nullptr if there is
// none.
ZT_Settings_Logger_View *ZT_Settings_Logger::find_view_of_address(const ZT_Addr &addr)
{
    for (ZT_Settings_Logger_View &v : m_list_view)
        if (v.contains_address(addr))
            return &v;
    return nullptr;
}

// ---------------------------------------------------------------------------
// Upload

bool ZT_Settings_Logger::upload(ZT_Msg_Sender *sender)
{
    if (!sender || !sender->is_connected()) {
        TRACE(2, k_logger_trace_module, "LOGGER SETTINGS: NOT CONNECTED\n");
        return false;
    }
    // The && keeps the settings from being sent when the begin message failed. Two channels and
    // one view make six sends: begin, settings, channel, channel, view, end.
    bool ok = sender->send_text(zt_msg::k_logger_begin, QByteArray()) && sender->send_text(zt_msg::k_logger_settings, serialize());
    for (int i = 0; ok && i < m_list_ch.size(); ++i)
        ok = sender->send_text(zt_msg::k_logger_channel, m_list_ch[i].serialize());
    for (int i = 0; ok && i < m_list_view.size(); ++i)
        ok = sender->send_text(zt_msg::k_logger_view, m_list_view[i].serialize());
    // The end message goes out only if every send before it succeeded. If the second channel
    // fails, no view and no end message follow.
    ok = ok && sender->send_text(zt_msg::k_logger_end, QByteArray());
    if (!ok)
        TRACE(1, k_logger_trace_module, "LOGGER SETTINGS: SEND FAILED\n");
    return ok;
}
