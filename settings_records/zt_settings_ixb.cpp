#include "settings_records/zt_settings_ixb.h"

#include <QTextStream>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_IXB)

namespace {

using R = ZT_Settings_IXB;
using D = ZT_IXB_Device;
using M = ZT_IXB_Module;

const ZT_Field<R> k_fields[] = {
    zf_int<R>("m_use_it", &R::m_use_it, 0),
    zf_int<R>("m_bus_sleeptime", &R::m_bus_sleeptime, 0),
};

const ZT_Field<D> k_device[] = {
    zf_end_int<D>("m_typ", &D::m_typ),
    zf_int<D>("m_id", &D::m_id, 0),
    zf_text<D>("m_str_comment", &D::m_str_comment, ""),
    zf_text<D>("m_str_options", &D::m_str_options, ""),
    zf_int<D>("m_comm_port_typ", &D::m_comm_port_typ, 0),
    zf_text<D>("m_str_com_port", &D::m_str_com_port, ""),
    zf_int<D>("m_comm_baudrate", &D::m_comm_baudrate, 0),
    zf_int<D>("m_timeout", &D::m_timeout, 250),
    zf_int<D>("m_priority", &D::m_priority, 0),
};

const ZT_Field<M> k_module[] = {
    zf_end_int<M>("m_typ", &M::m_typ),
    zf_int<M>("m_priority", &M::m_priority, 0),
    zf_text<M>("m_str_comment", &M::m_str_comment, ""),
    zf_text<M>("m_str_options", &M::m_str_options, ""),
};

const ZT_Xml_Attr<D> k_device_xml[] = {
    xa_int<D>("type", &D::m_typ),
    xa_int<D>("id", &D::m_id),
    xa_text_nonempty<D>("comment", &D::m_str_comment),
    xa_text_nonempty<D>("options", &D::m_str_options),
    xa_int<D>("port_type", &D::m_comm_port_typ),
    xa_text<D>("com_port", &D::m_str_com_port),
    xa_int<D>("baudrate", &D::m_comm_baudrate),
    xa_int<D>("timeout", &D::m_timeout),
    xa_int<D>("priority", &D::m_priority),
};

const ZT_Xml_Attr<M> k_module_xml[] = {
    xa_int<M>("type", &M::m_typ),
    xa_int<M>("priority", &M::m_priority),
    xa_text_nonempty<M>("comment", &M::m_str_comment),
    xa_text_nonempty<M>("options", &M::m_str_options),
};

ZT_List_Keys module_keys()
{
    return ZT_List_Keys::prefixed(QByteArray(), "io_", false);
}

} // namespace

ZT_Settings_IXB::ZT_Settings_IXB()
{
    reset();
}

QByteArray ZT_Settings_IXB::module_prefix(int module)
{
    return module_keys().prefix(module);
}

void ZT_Settings_IXB::renumber()
{
    for (D &d : m_list_device)
        for (int j = 0; j < d.m_list_io.size(); ++j)
            d.m_list_io[j].m_position = j + 1;
}

QByteArray ZT_Settings_IXB::serialize()
{
    renumber();
    ZT_Settings_Writer w(m_text);
    zs_write_fields(w, *this, k_fields);
    zs_write_list(w, m_list_device, k_device, ZT_List_Keys::flat(), [&w](const D &d, int, const QByteArray &) {
        zs_write_list(w, d.m_list_io, k_module, module_keys());
    });
    return m_text;
}

void ZT_Settings_IXB::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_fields);
    m_list_device.clear();
    for (int i = 0; i < k_max_devices; ++i) {
        // Module keys carry no device index: device i's modules are looked
        // up only between its own m_typ field and the next device's.
        r.reset_span();
        const int begin = r.field_start(ZT_SKey("m_typ", i));
        D device;
        if (!zs_read_fields(r, device, k_device, QByteArray(), i, i))
            break;
        const int next = r.field_start(ZT_SKey("m_typ", i + 1));
        const int end = next > begin ? next : m_text.size();
        r.set_span(begin, end);
        zs_read_list(r, device.m_list_io, k_module, module_keys(), k_max_modules);
        for (int j = 0; j < device.m_list_io.size(); ++j)
            device.m_list_io[j].m_position = j + 1;
        m_list_device.append(std::move(device));
    }
    r.reset_span();
}

void ZT_Settings_IXB::write_xml(QTextStream &out)
{
    renumber();
    ZT_Xml_Line(out, 1, "settings_ixb").attr("use", m_use_it).attr("sleeptime", m_bus_sleeptime).open();
    for (int i = 0; i < m_list_device.size(); ++i) {
        const D &d = m_list_device[i];
        {
            ZT_Xml_Line line(out, 2, "device");
            line.attr("idx", i);
            zs_xml_attrs(line, d, k_device_xml);
            line.open();
        }
        for (int j = 0; j < d.m_list_io.size(); ++j) {
            ZT_Xml_Line line(out, 3, "io");
            line.attr("idx", j);
            zs_xml_attrs(line, d.m_list_io[j], k_module_xml);
            line.empty();
        }
        zs_xml_close(out, 1, "device");
    }
    zs_xml_close(out, 1, "settings_ixb");
}

int io_bus_module_type_from_code(int code)
{
    struct Range {
        int first, last, type;
    };
    static const Range k_ranges[] = {
        {10, 19, 2},    {20, 24, 9},    {25, 29, 10},   {30, 39, 3},    {40, 44, 4},    {45, 49, 5},
        {50, 54, 11},   {55, 59, 12},   {60, 64, 13},   {65, 69, 14},   {70, 74, 20},   {75, 79, 21},
        {80, 89, 17},   {90, 94, 24},   {95, 99, 25},   {100, 104, 22}, {105, 109, 23}, {140, 149, 8},
        {160, 164, 18}, {165, 169, 19}, {170, 174, 6},  {175, 179, 7},  {180, 184, 26}, {185, 189, 27},
    };
    for (const Range &r : k_ranges)
        if (code >= r.first && code <= r.last)
            return r.type;
    return -1;
}
