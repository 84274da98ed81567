/*
 * Moves the KNX bus settings between the record text, the members and XML. One table maps the
 * single values, another an entry of m_list_ip, and parse() and write_fields() walk the same two
 * tables, so both use the same keys. write_xml() reads the members directly and has its own
 * attribute table for the interfaces.
 */
#include "settings_records/zt_settings_knx.h"

#include <QTextStream>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_KNX)

namespace {

using Knx = ZT_Settings_KNX;
using Knx_Interface = ZT_KNX_Interface;

// The last value of each row repeats the member's initialiser in the header ("1.1.64" is
// ZT_Addr(1, 1, 64)), so change the two together.
const ZT_Field<Knx> k_knx_fields[] = {
    zf_int<Knx>("m_use_it", &Knx::m_use_it, 0),
    zf_int<Knx>("m_use_knx_onboard", &Knx::m_use_knx_onboard, 1),
    zf_int<Knx>("m_comm_port_typ", &Knx::m_comm_port_typ, 0),
    zf_text<Knx>("m_str_com_port", &Knx::m_str_com_port, "/dev/ttyA0"),
    zf_addr<Knx>("m_addr_src", &Knx::m_addr_src, "1.1.64"),
    zf_int<Knx>("m_sleeptime", &Knx::m_sleeptime, 10),
    zf_int<Knx>("m_read_zykl", &Knx::m_read_zykl, 10),
    zf_int<Knx>("m_intern_ab", &Knx::m_intern_ab, 31),
    zf_int<Knx>("m_ip_routing", &Knx::m_ip_routing, 0),
};

// The address is the end marker of the list: an entry with an empty one hides those after it on
// reading.
const ZT_Field<Knx_Interface> k_knx_interface[] = {
    zf_end_text<Knx_Interface>("m_str_ip_addr", &Knx_Interface::m_str_ip_addr),
    zf_text<Knx_Interface>("m_str_name", &Knx_Interface::m_str_name, ""),
    zf_int<Knx_Interface>("m_port", &Knx_Interface::m_port, 3671),
    zf_int<Knx_Interface>("m_ignore_state_errors", &Knx_Interface::m_ignore_state_errors, 0),
};

const ZT_Xml_Attr<Knx_Interface> k_knx_interface_xml[] = {
    xa_text<Knx_Interface>("ip_addr", &Knx_Interface::m_str_ip_addr),
    xa_text_nonempty<Knx_Interface>("name", &Knx_Interface::m_str_name),
    xa_int<Knx_Interface>("port", &Knx_Interface::m_port),
    xa_int<Knx_Interface>("ignore_state_errors", &Knx_Interface::m_ignore_state_errors),
};

} // namespace

ZT_Settings_KNX::ZT_Settings_KNX()
{
    reset();
}

void ZT_Settings_KNX::write_fields(ZT_Settings_Writer &w)
{
    zs_write_fields(w, *this, k_knx_fields);
    zs_write_list(w, m_list_ip, k_knx_interface, ZT_List_Keys::flat());
}

void ZT_Settings_KNX::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_knx_fields);
    // Needs the same table and flat() keys as write_fields(), or stored interfaces are not found
    // again. At most 64 entries are accepted.
    zs_read_list(r, m_list_ip, k_knx_interface, ZT_List_Keys::flat(), k_max_interfaces);
}

void ZT_Settings_KNX::write_xml(QTextStream &out)
{
    // open() leaves the element unclosed so that the device elements nest in it; zs_xml_close()
    // must repeat its level and name.
    ZT_Xml_Line(out, 1, "settings_knx")
        .attr("use", m_use_it)
        .attr("use_knx_onboard", m_use_knx_onboard)
        .attr("port_type", m_comm_port_typ)
        .attr_text("com_port", m_str_com_port)
        .attr_addr("addr_src", m_addr_src)
        .attr("sleeptime", m_sleeptime)
        .attr("read_zykl", m_read_zykl)
        .attr("intern_ab", m_intern_ab)
        .attr("ip_routing", m_ip_routing)
        .open();
    for (int i = 0; i < m_list_ip.size(); ++i) {
        ZT_Xml_Line line(out, 2, "device");
        line.attr("idx", i);
        zs_xml_attrs(line, m_list_ip[i], k_knx_interface_xml);
        line.empty();
    }
    zs_xml_close(out, 1, "settings_knx");
}
