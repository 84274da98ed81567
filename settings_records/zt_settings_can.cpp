#include "settings_records/zt_settings_can.h"

#include <QTextStream>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_CAN_HMI)
ZT_SETTINGS_RECORD_IMPL(ZT_Settings_CAN_ESD)

namespace {

using H = ZT_Settings_CAN_HMI;
using E = ZT_Settings_CAN_ESD;

const ZT_Field<H> k_hmi[] = {
    zf_int<H>("m_use_it", &H::m_use_it, 0),
    zf_int<H>("m_sleeptime", &H::m_sleeptime, 10),
};

const ZT_Field<E> k_esd[] = {
    zf_int<E>("m_use_it", &E::m_use_it, 0),
    zf_int<E>("m_sleeptime", &E::m_sleeptime, 10),
};

// One entry of the module table as the field code sees it.
struct Module_Entry {
    zt_ulong m_serial_io_8 = 0;
    int m_id_io_8 = 0;
    zt_ulong m_serial_io_56 = 0;
    int m_id_io_56 = 0;
};

using M = Module_Entry;

const ZT_Field<M> k_entry[] = {
    zf_udec<M>("m_serial_io_8", &M::m_serial_io_8, 0),
    zf_int<M>("m_id_io_8", &M::m_id_io_8, 0),
    zf_udec<M>("m_serial_io_56", &M::m_serial_io_56, 0),
    zf_int<M>("m_id_io_56", &M::m_id_io_56, 0),
};

const ZT_Xml_Attr<M> k_entry_xml[] = {
    xa_uint<M>("serial_io_8", &M::m_serial_io_8),
    xa_int<M>("id_io_8", &M::m_id_io_8),
    xa_uint<M>("serial_io_56", &M::m_serial_io_56),
    xa_int<M>("id_io_56", &M::m_id_io_56),
};

Module_Entry entry_of(const E &r, int i)
{
    Module_Entry m;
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

QByteArray ZT_Settings_CAN_HMI::serialize()
{
    ZT_Settings_Writer w(m_text);
    zs_write_fields(w, *this, k_hmi);
    return m_text;
}

void ZT_Settings_CAN_HMI::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_hmi);
}

void ZT_Settings_CAN_HMI::write_xml(QTextStream &out)
{
    ZT_Xml_Line(out, 1, "settings_can_hmi").attr("use", m_use_it).attr("sleeptime", m_sleeptime).empty();
}

ZT_Settings_CAN_ESD::ZT_Settings_CAN_ESD()
{
    reset();
}

QByteArray ZT_Settings_CAN_ESD::serialize()
{
    ZT_Settings_Writer w(m_text);
    zs_write_fields(w, *this, k_esd);
    for (int i = 0; i < k_modules; ++i)
        zs_write_fields(w, entry_of(*this, i), k_entry, QByteArray(), i);
    return m_text;
}

void ZT_Settings_CAN_ESD::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_esd);
    for (int i = 0; i < k_modules; ++i) {
        Module_Entry m;
        zs_read_fields(r, m, k_entry, QByteArray(), i, i);
        m_serial_io_8[i] = m.m_serial_io_8;
        m_id_io_8[i] = m.m_id_io_8;
        m_serial_io_56[i] = m.m_serial_io_56;
        m_id_io_56[i] = m.m_id_io_56;
    }
}

void ZT_Settings_CAN_ESD::write_xml(QTextStream &out)
{
    ZT_Xml_Line(out, 1, "settings_can_esd").attr("use", m_use_it).attr("sleeptime", m_sleeptime).open();
    for (int i = 0; i < k_modules; ++i) {
        ZT_Xml_Line line(out, 2, "module");
        line.attr("idx", i);
        zs_xml_attrs(line, entry_of(*this, i), k_entry_xml);
        line.empty();
    }
    zs_xml_close(out, 1, "settings_can_esd");
}
