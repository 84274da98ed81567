#include "settings_records/zt_settings_modbus.h"

#include <QTextStream>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_MODBUS_MASTER)
ZT_SETTINGS_RECORD_IMPL(ZT_Settings_MODBUS_SLAVE)

namespace {

using MR = ZT_Settings_MODBUS_MASTER;
using N = ZT_Modbus_Node;
using G = ZT_Modbus_Register;
using SR = ZT_Settings_MODBUS_SLAVE;
using S = ZT_Modbus_Slave_Entry;

const ZT_Field<MR> k_master[] = {
    zf_int<MR>("m_use_it", &MR::m_use_it, 0),
    zf_int<MR>("m_sleeptime", &MR::m_sleeptime, 1000),
};

const ZT_Field<N> k_node[] = {
    zf_end_int<N>("m_node_id_mg", &N::m_node_id_mg),
    zf_int_from<N>("m_node_id_mg_neu", &N::m_node_id_mg_neu, &N::m_node_id_mg),
    zf_int<N>("m_node_activ", &N::m_node_activ, 1),
    zf_text<N>("m_node_name", &N::m_node_name, ""),
    zf_int<N>("m_node_protocol", &N::m_node_protocol, 0),
    zf_text<N>("m_node_com_param", &N::m_node_com_param, ""),
    zf_text<N>("m_node_ip_addr", &N::m_node_ip_addr, ""),
    zf_int<N>("m_node_ip_port", &N::m_node_ip_port, 502),
    zf_int<N>("m_node_read_timeout", &N::m_node_read_timeout, 500),
    zf_int<N>("m_node_tcp_close", &N::m_node_tcp_close, 1000),
};

const ZT_Field<G> k_register[] = {
    zf_end_int<G>("m_register_activ", &G::m_register_activ),
    zf_int<G>("m_register_address", &G::m_register_address, 0),
    zf_int<G>("m_register_anzahl", &G::m_register_anzahl, 0),
    zf_int<G>("m_register_anzahl_variablen", &G::m_register_anzahl_variablen, 0),
    zf_int<G>("m_register_function_code", &G::m_register_function_code, 0),
    zf_double<G>("m_register_factor", &G::m_register_factor, 1.0),
    zf_text<G>("m_register_name", &G::m_register_name, ""),
    zf_int<G>("m_register_datatyp_reg", &G::m_register_datatyp_reg, 0),
    zf_int<G>("m_register_datatyp_gen", &G::m_register_datatyp_gen, 17),
    zf_int<G>("m_register_signed", &G::m_register_signed, 0),
    zf_int<G>("m_register_nur_aenderung", &G::m_register_nur_aenderung, 0),
    zf_int<G>("m_register_read_time", &G::m_register_read_time, 1000),
};

const ZT_Xml_Attr<N> k_node_xml[] = {
    xa_int<N>("node_mg", &N::m_node_id_mg),
    xa_int<N>("node_mg_neu", &N::m_node_id_mg_neu),
    xa_int_if_not<N>("active", &N::m_node_activ, 0),
    xa_text_nonempty<N>("name", &N::m_node_name),
    xa_int<N>("protocol", &N::m_node_protocol),
    xa_text<N>("com_param", &N::m_node_com_param),
    xa_text<N>("ip_addr", &N::m_node_ip_addr),
    xa_int<N>("ip_port", &N::m_node_ip_port),
    xa_int<N>("read_timeout", &N::m_node_read_timeout),
    xa_int<N>("tcp_close", &N::m_node_tcp_close),
};

const ZT_Xml_Attr<G> k_register_xml[] = {
    xa_int_if_not<G>("active", &G::m_register_activ, 0),
    xa_int<G>("address", &G::m_register_address),
    xa_int_if_not<G>("cnt", &G::m_register_anzahl, 1),
    xa_int<G>("cnt_var", &G::m_register_anzahl_variablen),
    xa_int<G>("func_code", &G::m_register_function_code),
    xa_double_if_not<G>("factor", &G::m_register_factor, 1.0),
    xa_text_nonempty<G>("name", &G::m_register_name),
    xa_int_if_not<G>("datatyp_reg", &G::m_register_datatyp_reg, 0),
    xa_int<G>("datatyp_gen", &G::m_register_datatyp_gen),
    xa_int_if_not<G>("signed", &G::m_register_signed, 0),
    xa_int_if_not<G>("change_only", &G::m_register_nur_aenderung, 0),
    xa_int_if_not<G>("read_time", &G::m_register_read_time, 0),
};

const ZT_Field<SR> k_slave[] = {
    zf_int<SR>("m_use_it", &SR::m_use_it, 0),
    zf_int<SR>("m_id", &SR::m_id, 0),
    zf_int<SR>("m_port", &SR::m_port, 502),
    zf_int<SR>("m_typ", &SR::m_typ, 0),
    zf_text<SR>("m_com_param", &SR::m_com_param, ""),
};

const ZT_Field<S> k_entry[] = {
    zf_end_int<S>("m_addr", &S::m_addr),
    zf_int<S>("m_anzahl", &S::m_anzahl, 1),
    zf_int<S>("m_function_code", &S::m_function_code, 1),
    zf_int<S>("m_datatyp", &S::m_datatyp, 0),
    zf_addr_db<S>("m_addr_db", &S::m_addr_db, ""),
    zf_double<S>("m_faktor", &S::m_faktor, 1.0),
    zf_double<S>("m_offset", &S::m_offset, 0.0),
};

const ZT_Xml_Attr<S> k_entry_xml[] = {
    xa_int<S>("addr", &S::m_addr),
    xa_int<S>("anzahl", &S::m_anzahl),
    xa_int<S>("function_code", &S::m_function_code),
    xa_int<S>("datatyp", &S::m_datatyp),
    xa_addr_db<S>("addr_db", &S::m_addr_db),
    xa_double<S>("faktor", &S::m_faktor),
    xa_double<S>("offset", &S::m_offset),
};

} // namespace

// ---------------------------------------------------------------------------
// Master

ZT_Settings_MODBUS_MASTER::ZT_Settings_MODBUS_MASTER()
{
    reset();
}

QByteArray ZT_Settings_MODBUS_MASTER::register_prefix(int node)
{
    return zs_list_prefix(QByteArray(), "node_", node, false);
}

QByteArray ZT_Settings_MODBUS_MASTER::serialize()
{
    ZT_Settings_Writer w(m_text);
    zs_write_fields(w, *this, k_master);
    zs_write_list(w, m_list_node, k_node, ZT_List_Keys::flat(), [&w](const N &node, int i, const QByteArray &) {
        zs_write_list(w, node.m_list_register, k_register, ZT_List_Keys::flat(register_prefix(i)));
    });
    return m_text;
}

void ZT_Settings_MODBUS_MASTER::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_master);
    zs_read_list(r, m_list_node, k_node, ZT_List_Keys::flat(), k_max_nodes, [&r](N &node, int i, const QByteArray &) {
        zs_read_list(r, node.m_list_register, k_register, ZT_List_Keys::flat(register_prefix(i)), k_max_registers);
    });
}

void ZT_Settings_MODBUS_MASTER::write_xml(QTextStream &out)
{
    ZT_Xml_Line(out, 1, "settings_modbus_master").attr("use", m_use_it).attr("sleeptime", m_sleeptime).open();
    for (int i = 0; i < m_list_node.size(); ++i) {
        const N &node = m_list_node[i];
        {
            ZT_Xml_Line line(out, 2, "node");
            line.attr("idx", i);
            zs_xml_attrs(line, node, k_node_xml);
            line.open();
        }
        for (int j = 0; j < node.m_list_register.size(); ++j) {
            ZT_Xml_Line line(out, 3, "register");
            line.attr("idx", j);
            zs_xml_attrs(line, node.m_list_register[j], k_register_xml);
            line.empty();
        }
        zs_xml_close(out, 2, "node");
    }
    zs_xml_close(out, 1, "settings_modbus_master");
}

// ---------------------------------------------------------------------------
// Slave

ZT_Settings_MODBUS_SLAVE::ZT_Settings_MODBUS_SLAVE()
{
    reset();
}

QByteArray ZT_Settings_MODBUS_SLAVE::serialize()
{
    ZT_Settings_Writer w(m_text);
    zs_write_fields(w, *this, k_slave);
    zs_write_list(w, m_list_entry, k_entry, ZT_List_Keys::flat());
    return m_text;
}

void ZT_Settings_MODBUS_SLAVE::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_slave);
    zs_read_list(r, m_list_entry, k_entry, ZT_List_Keys::flat(), k_max_entries, [](S &e, int, const QByteArray &) {
        if (e.m_faktor == 0.0)
            e.m_faktor = 1.0;
    });
}

void ZT_Settings_MODBUS_SLAVE::write_xml(QTextStream &out)
{
    ZT_Xml_Line(out, 1, "settings_modbus_slave")
        .attr("use", m_use_it)
        .attr("m_id", m_id)
        .attr("port", m_port)
        .attr("typ", m_typ)
        .attr_text("com_param", m_com_param)
        .open();
    for (int i = 0; i < m_list_entry.size(); ++i) {
        ZT_Xml_Line line(out, 2, "item");
        line.attr("idx", i);
        zs_xml_attrs(line, m_list_entry[i], k_entry_xml);
        line.empty();
    }
    zs_xml_close(out, 1, "settings_modbus_slave");
}
