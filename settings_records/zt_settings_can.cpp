/*
 * Stores two CAN records as text and XML: one with just a switch and a sleep time, the other with
 * a table of ten module entries besides. The table lives in four parallel arrays, but the field
 * helpers work on members of one object. Each entry therefore passes through a small struct:
 * can_entry_of gathers it for writing and for XML, and parse spreads it back into the arrays.
 */
#include "settings_records/zt_settings_can.h"

#include <QTextStream>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_CAN_HMI)
ZT_SETTINGS_RECORD_IMPL(ZT_Settings_CAN_ESD)

namespace {

using Can_Hmi = ZT_Settings_CAN_HMI;
using Can_Esd = ZT_Settings_CAN_ESD;

// The default of 10 repeats the member's initial value in the header, so the two should change
// together; the same holds for the table below.
const ZT_Field<Can_Hmi> k_can_hmi[] = {
    zf_int<Can_Hmi>("m_use_it", &Can_Hmi::m_use_it, 0),
    zf_int<Can_Hmi>("m_sleeptime", &Can_Hmi::m_sleeptime, 10),
};

const ZT_Field<Can_Esd> k_can_esd[] = {
    zf_int<Can_Esd>("m_use_it", &Can_Esd::m_use_it, 0),
    zf_int<Can_Esd>("m_sleeptime", &Can_Esd::m_sleeptime, 10),
};

// One entry of the module table as the field code sees it.
struct Can_Module_Entry {
    zt_ulong m_serial_io_8 = 0;
    int m_id_io_8 = 0;
    zt_ulong m_serial_io_56 = 0;
    int m_id_io_56 = 0;
};

using Can_Entry = Can_Module_Entry;

// Used for writing and reading alike, which keeps the keys matched. A further entry field also
// needs a place in the struct, in can_entry_of, in the copy loop of parse and in the XML table.
const ZT_Field<Can_Entry> k_can_entry[] = {
    zf_udec<Can_Entry>("m_serial_io_8", &Can_Entry::m_serial_io_8, 0),
    zf_int<Can_Entry>("m_id_io_8", &Can_Entry::m_id_io_8, 0),
    zf_udec<Can_Entry>("m_serial_io_56", &Can_Entry::m_serial_io_56, 0),
    zf_int<Can_Entry>("m_id_io_56", &Can_Entry::m_id_io_56, 0),
};

const ZT_Xml_Attr<Can_Entry> k_can_entry_xml[] = {
    xa_uint<Can_Entry>("serial_io_8", &Can_Entry::m_serial_io_8),
    xa_int<Can_Entry>("id_io_8", &Can_Entry::m_id_io_8),
    xa_uint<Can_Entry>("serial_io_56", &Can_Entry::m_serial_io_56),
    xa_int<Can_Entry>("id_io_56", &Can_Entry::m_id_io_56),
};

// i indexes all four arrays unchecked and must lie in 0 to k_modules - 1, here 0 to 9.
Can_Module_Entry can_entry_of(const Can_Esd &r, int i)
{
    Can_Module_Entry m;
    m.m_serial_io_8 = r.m_serial_io_8[i];
    m.m_id_io_8 = r.m_id_io_8[i];
    m.m_serial_io_56 = r.m_serial_io_56[i];
    m.m_id_io_56 = r.m_id_io_56[i];
    return m;
}

} // namespace

ZT_Settings_CAN_HMI::ZT_Settings_CAN_HMI()
{
    reset();
}

void ZT_Settings_CAN_HMI::write_fields(ZT_Settings_Writer &w)
{
    zs_write_fields(w, *this, k_can_hmi);
}

void ZT_Settings_CAN_HMI::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_can_hmi);
}

void ZT_Settings_CAN_HMI::write_xml(QTextStream &out)
{
    ZT_Xml_Line(out, 1, "settings_can_hmi").attr("use", m_use_it).attr("sleeptime", m_sleeptime).empty();
}

ZT_Settings_CAN_ESD::ZT_Settings_CAN_ESD()
{
    reset();
}

void ZT_Settings_CAN_ESD::write_fields(ZT_Settings_Writer &w)
{
    zs_write_fields(w, *this, k_can_esd);
    for (int i = 0; i < k_modules; ++i)
        zs_write_fields(w, can_entry_of(*this, i), k_can_entry, QByteArray(), i);
}

void ZT_Settings_CAN_ESD::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_can_esd);
    for (int i = 0; i < k_modules; ++i) {
        // Declared inside the loop, so each entry starts from zeros and carries over nothing from
        // the one before.
        Can_Module_Entry m;
        zs_read_fields(r, m, k_can_entry, QByteArray(), i, i);
        m_serial_io_8[i] = m.m_serial_io_8;
        m_id_io_8[i] = m.m_id_io_8;
        m_serial_io_56[i] = m.m_serial_io_56;
        m_id_io_56[i] = m.m_id_io_56;
    }
}

void ZT_Settings_CAN_ESD::write_xml(QTextStream &out)
{
    ZT_Xml_Line(out, 1, "settings_can_esd").attr("use", m_use_it).attr("sleeptime", m_sleeptime).open();
    // All ten entries are written, unused ones too, so idx runs from 0 to 9.
    for (int i = 0; i < k_modules; ++i) {
        ZT_Xml_Line line(out, 2, "module");
        line.attr("idx", i);
        zs_xml_attrs(line, can_entry_of(*this, i), k_can_entry_xml);
        line.empty();
    }
    zs_xml_close(out, 1, "settings_can_esd");
}
