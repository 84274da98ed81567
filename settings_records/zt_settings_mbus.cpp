#include "settings_records/zt_settings_mbus.h"

#include <QTextStream>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_MBus)

namespace {

using R = ZT_Settings_MBus;
using M = ZT_MBus_Meter;

const ZT_Field<R> k_fields[] = {
    zf_int<R>("m_use_it", &R::m_use_it, 0),
};

const ZT_Field<M> k_meter[] = {
    zf_end_int<M>("m_use_it", &M::m_use_it),
    zf_text<M>("m_id", &M::m_id, "0"),
    zf_int_index<M>("m_ug", &M::m_ug),
    zf_int<M>("m_typ", &M::m_typ, 0),
    zf_int<M>("m_multi_frame", &M::m_multi_frame, 0),
    zf_int<M>("m_interval", &M::m_interval, 600),
    zf_text<M>("m_str_name", &M::m_str_name, ""),
    zf_text<M>("m_str_com_param", &M::m_str_com_param, ""),
    zf_text<M>("m_str_index_data", &M::m_str_index_data, ""),
};

const ZT_Xml_Attr<M> k_meter_xml[] = {
    xa_int<M>("use", &M::m_use_it),
    xa_text<M>("id", &M::m_id),
    xa_int<M>("ug", &M::m_ug),
    xa_int<M>("type", &M::m_typ),
    xa_int<M>("multi_frame", &M::m_multi_frame),
    xa_text_nonempty<M>("name", &M::m_str_name),
    xa_text<M>("com_param", &M::m_str_com_param),
    xa_text<M>("index_data", &M::m_str_index_data),
};

} // namespace

ZT_Settings_MBus::ZT_Settings_MBus()
{
    reset();
}

QByteArray ZT_Settings_MBus::serialize()
{
    ZT_Settings_Writer w(m_text);
    zs_write_fields(w, *this, k_fields);
    zs_write_list(w, m_list_meter, k_meter, ZT_List_Keys::flat());
    return m_text;
}

void ZT_Settings_MBus::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_fields);
    zs_read_list(r, m_list_meter, k_meter, ZT_List_Keys::flat(), k_max_meters);
}

void ZT_Settings_MBus::write_xml(QTextStream &out)
{
    ZT_Xml_Line(out, 1, "mbus_list").attr("use", m_use_it).open();
    for (int i = 0; i < m_list_meter.size(); ++i) {
        ZT_Xml_Line line(out, 2, "device");
        line.attr("idx", i);
        zs_xml_attrs(line, m_list_meter[i], k_meter_xml);
        line.empty();
    }
    zs_xml_close(out, 1, "mbus_list");
}
