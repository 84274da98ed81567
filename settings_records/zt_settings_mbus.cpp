/*
 * Keeps the M-Bus meter list as record text and prints it as XML. parse() fills the record from
 * m_text and write_fields() passes it to a writer; both walk the same two field tables, so each
 * key is defined once for both directions. write_xml() uses a separate attribute table, so a new
 * field needs a row there too if it is to appear in the XML.
 */
#include "settings_records/zt_settings_mbus.h"

#include <QTextStream>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_MBus)

namespace {

using Mbus = ZT_Settings_MBus;
using Mbus_Meter = ZT_MBus_Meter;

const ZT_Field<Mbus> k_mbus_fields[] = {
    zf_int<Mbus>("m_use_it", &Mbus::m_use_it, 0),
};

// The constants repeat the initializers in ZT_MBus_Meter, such as 600 for m_interval, so change
// both together. m_run_state has no row, which keeps it out of the record fields.
const ZT_Field<Mbus_Meter> k_mbus_meter[] = {
    zf_end_int<Mbus_Meter>("m_use_it", &Mbus_Meter::m_use_it),
    zf_text<Mbus_Meter>("m_id", &Mbus_Meter::m_id, "0"),
    zf_int_index<Mbus_Meter>("m_ug", &Mbus_Meter::m_ug),
    zf_int<Mbus_Meter>("m_typ", &Mbus_Meter::m_typ, 0),
    zf_int<Mbus_Meter>("m_multi_frame", &Mbus_Meter::m_multi_frame, 0),
    zf_int<Mbus_Meter>("m_interval", &Mbus_Meter::m_interval, 600),
    zf_text<Mbus_Meter>("m_str_name", &Mbus_Meter::m_str_name, ""),
    zf_text<Mbus_Meter>("m_str_com_param", &Mbus_Meter::m_str_com_param, ""),
    zf_text<Mbus_Meter>("m_str_index_data", &Mbus_Meter::m_str_index_data, ""),
};

// m_interval has no attribute, so the XML does not show every stored field of a meter.
const ZT_Xml_Attr<Mbus_Meter> k_mbus_meter_xml[] = {
    xa_int<Mbus_Meter>("use", &Mbus_Meter::m_use_it),
    xa_text<Mbus_Meter>("id", &Mbus_Meter::m_id),
    xa_int<Mbus_Meter>("ug", &Mbus_Meter::m_ug),
    xa_int<Mbus_Meter>("type", &Mbus_Meter::m_typ),
    xa_int<Mbus_Meter>("multi_frame", &Mbus_Meter::m_multi_frame),
    xa_text_nonempty<Mbus_Meter>("name", &Mbus_Meter::m_str_name),
    xa_text<Mbus_Meter>("com_param", &Mbus_Meter::m_str_com_param),
    xa_text<Mbus_Meter>("index_data", &Mbus_Meter::m_str_index_data),
};

} // namespace

ZT_Settings_MBus::ZT_Settings_MBus()
{
    reset();
}

void ZT_Settings_MBus::write_fields(ZT_Settings_Writer &w)
{
    zs_write_fields(w, *this, k_mbus_fields);
    zs_write_list(w, m_list_meter, k_mbus_meter, ZT_List_Keys::flat());
}

void ZT_Settings_MBus::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_mbus_fields);
    zs_read_list(r, m_list_meter, k_mbus_meter, ZT_List_Keys::flat(), k_max_meters);
}

void ZT_Settings_MBus::write_xml(QTextStream &out)
{
    ZT_Xml_Line(out, 1, "mbus_list").attr("use", m_use_it).open();
    for (int i = 0; i < m_list_meter.size(); ++i) {
        ZT_Xml_Line line(out, 2, "device");
        line.attr("idx", i);
        zs_xml_attrs(line, m_list_meter[i], k_mbus_meter_xml);
        line.empty();
    }
    // Must name the same element and level as the open() above; with no meters the two lines
    // enclose nothing.
    zs_xml_close(out, 1, "mbus_list");
}
