/*
 * Converts the two Modbus records between objects, record text and XML. Each list has a field
 * table shared by parse() and write_fields(), so what one writes the other looks up, and an
 * attribute table used by write_xml() alone. The master has two levels, nodes and their registers:
 * the outer list call takes a callback that handles the registers of one node under a key prefix
 * built from the node's index. The slave has one flat list of entries and corrects a zero factor
 * while parsing.
 */
#include "settings_records/zt_settings_modbus.h"

#include <QTextStream>

// One line per record class that declares ZT_SETTINGS_RECORD. The common base ZT_Settings_MODBUS
// declares none and so has no line here.
ZT_SETTINGS_RECORD_IMPL(ZT_Settings_MODBUS_MASTER)
ZT_SETTINGS_RECORD_IMPL(ZT_Settings_MODBUS_SLAVE)

namespace {

using Mb_Master = ZT_Settings_MODBUS_MASTER;
using Mb_Node = ZT_Modbus_Node;
using Mb_Register = ZT_Modbus_Register;
using Mb_Slave = ZT_Settings_MODBUS_SLAVE;
using Mb_Entry = ZT_Modbus_Slave_Entry;

const ZT_Field<Mb_Master> k_modbus_master[] = {
    zf_int<Mb_Master>("m_use_it", &Mb_Master::m_use_it, 0),
    zf_int<Mb_Master>("m_sleeptime", &Mb_Master::m_sleeptime, 1000),
};

// m_node_id_mg_neu is given another member, m_node_id_mg, where the other rows give a constant;
// keep the row of that member ahead of it. The registers are missing here because they are a list
// of their own, handled by the callbacks in write_fields() and parse().
const ZT_Field<Mb_Node> k_modbus_node[] = {
    zf_end_int<Mb_Node>("m_node_id_mg", &Mb_Node::m_node_id_mg),
    zf_int_from<Mb_Node>("m_node_id_mg_neu", &Mb_Node::m_node_id_mg_neu, &Mb_Node::m_node_id_mg),
    zf_int<Mb_Node>("m_node_activ", &Mb_Node::m_node_activ, 1),
    zf_text<Mb_Node>("m_node_name", &Mb_Node::m_node_name, ""),
    zf_int<Mb_Node>("m_node_protocol", &Mb_Node::m_node_protocol, 0),
    zf_text<Mb_Node>("m_node_com_param", &Mb_Node::m_node_com_param, ""),
    zf_text<Mb_Node>("m_node_ip_addr", &Mb_Node::m_node_ip_addr, ""),
    zf_int<Mb_Node>("m_node_ip_port", &Mb_Node::m_node_ip_port, 502),
    zf_int<Mb_Node>("m_node_read_timeout", &Mb_Node::m_node_read_timeout, 500),
    zf_int<Mb_Node>("m_node_tcp_close", &Mb_Node::m_node_tcp_close, 1000),
};

// The constants match the initializers in ZT_Modbus_Register, for example 17 for
// m_register_datatyp_gen and 1000 for m_register_read_time; keep the two in step. m_list_addr_db
// has no row, as it is filled at run time.
const ZT_Field<Mb_Register> k_modbus_register[] = {
    zf_end_int<Mb_Register>("m_register_activ", &Mb_Register::m_register_activ),
    zf_int<Mb_Register>("m_register_address", &Mb_Register::m_register_address, 0),
    zf_int<Mb_Register>("m_register_anzahl", &Mb_Register::m_register_anzahl, 0),
    zf_int<Mb_Register>("m_register_anzahl_variablen", &Mb_Register::m_register_anzahl_variablen, 0),
    zf_int<Mb_Register>("m_register_function_code", &Mb_Register::m_register_function_code, 0),
    zf_double_exact<Mb_Register>("m_register_factor", &Mb_Register::m_register_factor, 1.0),
    zf_text<Mb_Register>("m_register_name", &Mb_Register::m_register_name, ""),
    zf_int<Mb_Register>("m_register_datatyp_reg", &Mb_Register::m_register_datatyp_reg, 0),
    zf_int<Mb_Register>("m_register_datatyp_gen", &Mb_Register::m_register_datatyp_gen, 17),
    zf_int<Mb_Register>("m_register_signed", &Mb_Register::m_register_signed, 0),
    zf_int<Mb_Register>("m_register_nur_aenderung", &Mb_Register::m_register_nur_aenderung, 0),
    zf_int<Mb_Register>("m_register_read_time", &Mb_Register::m_register_read_time, 1000),
};

const ZT_Xml_Attr<Mb_Node> k_modbus_node_xml[] = {
    xa_int<Mb_Node>("node_mg", &Mb_Node::m_node_id_mg),
    xa_int<Mb_Node>("node_mg_neu", &Mb_Node::m_node_id_mg_neu),
    xa_int_if_not<Mb_Node>("active", &Mb_Node::m_node_activ, 0),
    xa_text_nonempty<Mb_Node>("name", &Mb_Node::m_node_name),
    xa_int<Mb_Node>("protocol", &Mb_Node::m_node_protocol),
    xa_text<Mb_Node>("com_param", &Mb_Node::m_node_com_param),
    xa_text<Mb_Node>("ip_addr", &Mb_Node::m_node_ip_addr),
    xa_int<Mb_Node>("ip_port", &Mb_Node::m_node_ip_port),
    xa_int<Mb_Node>("read_timeout", &Mb_Node::m_node_read_timeout),
    xa_int<Mb_Node>("tcp_close", &Mb_Node::m_node_tcp_close),
};

// The value in an _if_not row is not always the default of the record field. cnt compares with 1
// while m_register_anzahl defaults to 0, and read_time compares with 0 while m_register_read_time
// defaults to 1000. A reader of the XML therefore can't fill in an absent attribute from the field
// table.
const ZT_Xml_Attr<Mb_Register> k_modbus_register_xml[] = {
    xa_int_if_not<Mb_Register>("active", &Mb_Register::m_register_activ, 0),
    xa_int<Mb_Register>("address", &Mb_Register::m_register_address),
    xa_int_if_not<Mb_Register>("cnt", &Mb_Register::m_register_anzahl, 1),
    xa_int<Mb_Register>("cnt_var", &Mb_Register::m_register_anzahl_variablen),
    xa_int<Mb_Register>("func_code", &Mb_Register::m_register_function_code),
    xa_double_if_not<Mb_Register>("factor", &Mb_Register::m_register_factor, 1.0),
    xa_text_nonempty<Mb_Register>("name", &Mb_Register::m_register_name),
    xa_int_if_not<Mb_Register>("datatyp_reg", &Mb_Register::m_register_datatyp_reg, 0),
    xa_int<Mb_Register>("datatyp_gen", &Mb_Register::m_register_datatyp_gen),
    xa_int_if_not<Mb_Register>("signed", &Mb_Register::m_register_signed, 0),
    xa_int_if_not<Mb_Register>("change_only", &Mb_Register::m_register_nur_aenderung, 0),
    xa_int_if_not<Mb_Register>("read_time", &Mb_Register::m_register_read_time, 0),
};

const ZT_Field<Mb_Slave> k_modbus_slave[] = {
    zf_int<Mb_Slave>("m_use_it", &Mb_Slave::m_use_it, 0),
    zf_int<Mb_Slave>("m_id", &Mb_Slave::m_id, 0),
    zf_int<Mb_Slave>("m_port", &Mb_Slave::m_port, 502),
    zf_int<Mb_Slave>("m_typ", &Mb_Slave::m_typ, 0),
    zf_text<Mb_Slave>("m_com_param", &Mb_Slave::m_com_param, ""),
};

// Order matters to the text only through the first row, the one zf_end_int row of the table; the
// same holds for the node and register tables, which also begin with theirs.
const ZT_Field<Mb_Entry> k_modbus_entry[] = {
    zf_end_int<Mb_Entry>("m_addr", &Mb_Entry::m_addr),
    zf_int<Mb_Entry>("m_anzahl", &Mb_Entry::m_anzahl, 1),
    zf_int<Mb_Entry>("m_function_code", &Mb_Entry::m_function_code, 1),
    zf_int<Mb_Entry>("m_datatyp", &Mb_Entry::m_datatyp, 0),
    zf_addr_db<Mb_Entry>("m_addr_db", &Mb_Entry::m_addr_db, ""),
    zf_double<Mb_Entry>("m_faktor", &Mb_Entry::m_faktor, 1.0),
    zf_double<Mb_Entry>("m_offset", &Mb_Entry::m_offset, 0.0),
};

const ZT_Xml_Attr<Mb_Entry> k_modbus_entry_xml[] = {
    xa_int<Mb_Entry>("addr", &Mb_Entry::m_addr),
    xa_int<Mb_Entry>("anzahl", &Mb_Entry::m_anzahl),
    xa_int<Mb_Entry>("function_code", &Mb_Entry::m_function_code),
    xa_int<Mb_Entry>("datatyp", &Mb_Entry::m_datatyp),
    xa_addr_db<Mb_Entry>("addr_db", &Mb_Entry::m_addr_db),
    xa_double<Mb_Entry>("faktor", &Mb_Entry::m_faktor),
    xa_double<Mb_Entry>("offset", &Mb_Entry::m_offset),
};

} // namespace

// ---------------------------------------------------------------------------
// Master

ZT_Settings_MODBUS_MASTER::ZT_Settings_MODBUS_MASTER()
{
    reset();
}

// The name passed already ends in an underscore and the index adds another, so node 3 gives
// "node__3". Stored records carry these keys, so tidying the double underscore would make parse()
// miss the registers of existing texts.
QByteArray ZT_Settings_MODBUS_MASTER::register_prefix(int node)
{
    return zs_list_prefix(QByteArray(), "node_", node, false);
}

void ZT_Settings_MODBUS_MASTER::write_fields(ZT_Settings_Writer &w)
{
    zs_write_fields(w, *this, k_modbus_master);
    // The callback receives each node with its list index and writes that node's registers under
    // register_prefix(i). The index is the position in m_list_node and not m_node_id_mg, so
    // removing a node renumbers the register keys of those behind it.
    zs_write_list(w, m_list_node, k_modbus_node, ZT_List_Keys::flat(), [&w](const Mb_Node &node, int i, const QByteArray &) {
        zs_write_list(w, node.m_list_register, k_modbus_register, ZT_List_Keys::flat(register_prefix(i)));
    });
}

void ZT_Settings_MODBUS_MASTER::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_modbus_master);
    // Mirrors the callback in write_fields(): the same prefix from the same index, so registers
    // return to the node they were written for. The node is passed by non-const reference because
    // its register list is filled in place. The limits are 64 nodes and 1024 registers for each
    // node, 65536 registers in all.
    zs_read_list(r, m_list_node, k_modbus_node, ZT_List_Keys::flat(), k_max_nodes, [&r](Mb_Node &node, int i, const QByteArray &) {
        zs_read_list(r, node.m_list_register, k_modbus_register, ZT_List_Keys::flat(register_prefix(i)), k_max_registers);
    });
}

void ZT_Settings_MODBUS_MASTER::write_xml(QTextStream &out)
{
    ZT_Xml_Line(out, 1, "settings_modbus_master").attr("use", m_use_it).attr("sleeptime", m_sleeptime).open();
    for (int i = 0; i < m_list_node.size(); ++i) {
        const Mb_Node &node = m_list_node[i];
        {
            // The block ends the life of this line object before the first register line is
            // created on the same stream. The node is opened, not finished as empty, because its
            // registers follow as children.
            ZT_Xml_Line line(out, 2, "node");
            line.attr("idx", i);
            zs_xml_attrs(line, node, k_modbus_node_xml);
            line.open();
        }
        for (int j = 0; j < node.m_list_register.size(); ++j) {
            ZT_Xml_Line line(out, 3, "register");
            line.attr("idx", j);
            zs_xml_attrs(line, node.m_list_register[j], k_modbus_register_xml);
            line.empty();
        }
        // Pairs with line.open() above, once per node, also when the node has no registers.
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

void ZT_Settings_MODBUS_SLAVE::write_fields(ZT_Settings_Writer &w)
{
    zs_write_fields(w, *this, k_modbus_slave);
    zs_write_list(w, m_list_entry, k_modbus_entry, ZT_List_Keys::flat());
}

void ZT_Settings_MODBUS_SLAVE::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_modbus_slave);
    zs_read_list(r, m_list_entry, k_modbus_entry, ZT_List_Keys::flat(), k_max_entries, [](Mb_Entry &e, int, const QByteArray &) {
        // A stored factor of 0 would turn any value scaled by it into 0, so it is replaced by 1.0,
        // the field default. Only an exact zero is changed: 0 becomes 1.0, while 0.001 and
        // negative factors stay. The check is made on parsing only, and it needs the entry's
        // fields to be read before the callback runs.
        if (e.m_faktor == 0.0)
            e.m_faktor = 1.0;
    });
}

void ZT_Settings_MODBUS_SLAVE::write_xml(QTextStream &out)
{
    // The slave's own fields are spelled out here, so a new row in k_modbus_slave does not reach
    // the XML by itself. Attribute names are part of the output format, including "m_id" with its
    // prefix.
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
        zs_xml_attrs(line, m_list_entry[i], k_modbus_entry_xml);
        line.empty();
    }
    zs_xml_close(out, 1, "settings_modbus_slave");
}
