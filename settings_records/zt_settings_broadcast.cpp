/*
 * Turns the broadcast switch and the two filters into record text, back again, and into one XML
 * line. A single field table gives the keys and defaults for both writing and reading, so a key
 * added there takes effect in both directions, while the XML attributes are listed by hand in
 * write_xml.
 */
#include "settings_records/zt_settings_broadcast.h"

#include <QTextStream>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_Broadcast)

namespace {

using B = ZT_Settings_Broadcast;

// The filters are written "%u" and read back as decimal unsigned numbers, so
// every 32-bit value survives the round trip.
const ZT_Field<B> k_broadcast_fields[] = {
    zf_int<B>("m_use_it", &B::m_use_it, 0),
    zf_int<B>("m_use_filter_send", &B::m_use_filter_send, 0),
    zf_int<B>("m_use_filter_receice", &B::m_use_filter_receice, 0),
    zf_udec<B>("m_filter_send", &B::m_filter_send, 0),
    zf_udec<B>("m_filter_receice", &B::m_filter_receice, 0),
};

} // namespace

ZT_Settings_Broadcast::ZT_Settings_Broadcast()
{
    parse();
}

void ZT_Settings_Broadcast::write_fields(ZT_Settings_Writer &w)
{
    zs_write_fields(w, *this, k_broadcast_fields);
}

void ZT_Settings_Broadcast::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_broadcast_fields);
}

void ZT_Settings_Broadcast::write_xml(QTextStream &out)
{
    // The filters go out through attr_uint because an unsigned value above 2147483647 would turn
    // negative as an int.
    ZT_Xml_Line(out, 1, "settings_broadcast")
        .attr("use", m_use_it)
        .attr("use_filter_send", m_use_filter_send)
        .attr("use_filter_receive", m_use_filter_receice)
        .attr_uint("filter_send", m_filter_send)
        .attr_uint("filter_receive", m_filter_receice)
        .empty();
}
