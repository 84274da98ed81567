#include "settings_records/zt_settings_adam.h"

#include <QTextStream>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_ADAM)

namespace {

using R = ZT_Settings_ADAM;
using M = ZT_ADAM_Module;

const ZT_Field<R> k_fields[] = {
    zf_int<R>("m_use_it", &R::m_use_it, 0),
    zf_int<R>("m_comm_port_typ", &R::m_comm_port_typ, 0),
    zf_text<R>("m_str_com_port", &R::m_str_com_port, ""),
    zf_int<R>("m_comm_baudrate", &R::m_comm_baudrate, 4),
    zf_int<R>("m_timeout", &R::m_timeout, 250),
    zf_int<R>("m_bus_sleeptime", &R::m_bus_sleeptime, 0),
    zf_int<R>("m_checksum", &R::m_checksum, 1),
};

const ZT_Field<M> k_module[] = {
    zf_end_int<M>("m_modules.m_typ", &M::m_typ),
    zf_int<M>("m_modules.m_id", &M::m_id, 0),
    zf_int<M>("m_modules.m_priority", &M::m_priority, 0),
    zf_text<M>("m_modules.m_str_guid", &M::m_str_guid, ""),
    zf_text<M>("m_modules.m_str_name", &M::m_str_name, ""),
};

const ZT_Xml_Attr<M> k_module_xml[] = {
    xa_int<M>("type", &M::m_typ),
    xa_int<M>("id", &M::m_id),
    xa_int<M>("priority", &M::m_priority),
    xa_text<M>("guid", &M::m_str_guid),
    xa_text_nonempty<M>("name", &M::m_str_name),
};

} // namespace

ZT_Settings_ADAM::ZT_Settings_ADAM()
{
    reset();
}

QByteArray ZT_Settings_ADAM::serialize()
{
    ZT_Settings_Writer w(m_text);
    zs_write_fields(w, *this, k_fields);
    zs_write_list(w, m_list_module, k_module, ZT_List_Keys::flat());
    return m_text;
}

void ZT_Settings_ADAM::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_fields);
    zs_read_list(r, m_list_module, k_module, ZT_List_Keys::flat(), k_max_modules);
}

void ZT_Settings_ADAM::write_xml(QTextStream &out)
{
    ZT_Xml_Line(out, 1, "settings_adam")
        .attr("use", m_use_it)
        .attr("port_type", m_comm_port_typ)
        .attr_text("com_port", m_str_com_port)
        .attr("baudrate", m_comm_baudrate)
        .attr("timeout", m_timeout)
        .attr("sleeptime", m_bus_sleeptime)
        .attr("checksum", m_checksum)
        .open();
    for (int i = 0; i < m_list_module.size(); ++i) {
        ZT_Xml_Line line(out, 2, "module");
        line.attr("idx", i);
        zs_xml_attrs(line, m_list_module[i], k_module_xml);
        line.empty();
    }
    zs_xml_close(out, 1, "settings_adam");
}
