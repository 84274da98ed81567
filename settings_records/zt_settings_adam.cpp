/*
 * Moves the bus settings between members, record text and XML. Two field tables pair each text key
 * with its member, and write_fields and parse walk the same tables, so both directions agree on
 * the keys. The XML is built apart from them, with its own attribute names and a third table for
 * the modules.
 */
#include "settings_records/zt_settings_adam.h"

#include <QTextStream>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_ADAM)

namespace {

using Adam = ZT_Settings_ADAM;
using Adam_Module = ZT_ADAM_Module;

// The last argument is the default for the key. The header's initialisers repeat these numbers
// (baudrate index 4, timeout 250, checksum 1), so a changed default has to be changed in both
// places.
const ZT_Field<Adam> k_adam_fields[] = {
    zf_int<Adam>("m_use_it", &Adam::m_use_it, 0),
    zf_int<Adam>("m_comm_port_typ", &Adam::m_comm_port_typ, 0),
    zf_text<Adam>("m_str_com_port", &Adam::m_str_com_port, ""),
    zf_int<Adam>("m_comm_baudrate", &Adam::m_comm_baudrate, 4),
    zf_int<Adam>("m_timeout", &Adam::m_timeout, 250),
    zf_int<Adam>("m_bus_sleeptime", &Adam::m_bus_sleeptime, 0),
    zf_int<Adam>("m_checksum", &Adam::m_checksum, 1),
};

// m_typ stands first and is the one entry that takes no default.
const ZT_Field<Adam_Module> k_adam_module[] = {
    zf_end_int<Adam_Module>("m_modules.m_typ", &Adam_Module::m_typ),
    zf_int<Adam_Module>("m_modules.m_id", &Adam_Module::m_id, 0),
    zf_int<Adam_Module>("m_modules.m_priority", &Adam_Module::m_priority, 0),
    zf_text<Adam_Module>("m_modules.m_str_guid", &Adam_Module::m_str_guid, ""),
    zf_text<Adam_Module>("m_modules.m_str_name", &Adam_Module::m_str_name, ""),
};

const ZT_Xml_Attr<Adam_Module> k_adam_module_xml[] = {
    xa_int<Adam_Module>("type", &Adam_Module::m_typ),
    xa_int<Adam_Module>("id", &Adam_Module::m_id),
    xa_int<Adam_Module>("priority", &Adam_Module::m_priority),
    xa_text<Adam_Module>("guid", &Adam_Module::m_str_guid),
    xa_text_nonempty<Adam_Module>("name", &Adam_Module::m_str_name),
};

} // namespace

ZT_Settings_ADAM::ZT_Settings_ADAM()
{
    reset();
}

void ZT_Settings_ADAM::write_fields(ZT_Settings_Writer &w)
{
    zs_write_fields(w, *this, k_adam_fields);
    zs_write_list(w, m_list_module, k_adam_module, ZT_List_Keys::flat());
}

void ZT_Settings_ADAM::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_adam_fields);
    // The list must use the key form it was written with, here flat() as in write_fields; at most
    // k_max_modules, 64, is passed as its bound.
    zs_read_list(r, m_list_module, k_adam_module, ZT_List_Keys::flat(), k_max_modules);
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
        // idx is the position in the list and shifts when a module before it is removed; the bus
        // address goes out as id.
        line.attr("idx", i);
        zs_xml_attrs(line, m_list_module[i], k_adam_module_xml);
        line.empty();
    }
    zs_xml_close(out, 1, "settings_adam");
}
