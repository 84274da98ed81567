/*
 * Converts the bus devices and their I/O modules between record text, nested objects and XML, and
 * maps reported module codes to module types. Field tables describe the keys of each level for
 * both reading and writing. Module keys don't say which device they belong to, so the text ties a
 * module to its device by place alone: the writer nests modules in their device, and the parser
 * searches one device's stretch of text at a time. Module positions are not stored but counted
 * again on parse, write and export.
 */
#include "settings_records/zt_settings_ixb.h"

#include <QTextStream>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_IXB)

namespace {

using Ixb = ZT_Settings_IXB;
using Ixb_Device = ZT_IXB_Device;
using Ixb_Module = ZT_IXB_Module;

const ZT_Field<Ixb> k_ixb_fields[] = {
    zf_int<Ixb>("m_use_it", &Ixb::m_use_it, 0),
    zf_int<Ixb>("m_bus_sleeptime", &Ixb::m_bus_sleeptime, 0),
};

// m_typ comes first as the end marker, and parse also uses its place in the text as the start of a
// device. A device without a stored timeout gets 250, the same as the struct's default.
const ZT_Field<Ixb_Device> k_ixb_device[] = {
    zf_end_int<Ixb_Device>("m_typ", &Ixb_Device::m_typ),
    zf_int<Ixb_Device>("m_id", &Ixb_Device::m_id, 0),
    zf_text<Ixb_Device>("m_str_comment", &Ixb_Device::m_str_comment, ""),
    zf_text<Ixb_Device>("m_str_options", &Ixb_Device::m_str_options, ""),
    zf_int<Ixb_Device>("m_comm_port_typ", &Ixb_Device::m_comm_port_typ, 0),
    zf_text<Ixb_Device>("m_str_com_port", &Ixb_Device::m_str_com_port, ""),
    zf_int<Ixb_Device>("m_comm_baudrate", &Ixb_Device::m_comm_baudrate, 0),
    zf_int<Ixb_Device>("m_timeout", &Ixb_Device::m_timeout, 250),
    zf_int<Ixb_Device>("m_priority", &Ixb_Device::m_priority, 0),
};

const ZT_Field<Ixb_Module> k_ixb_module[] = {
    zf_end_int<Ixb_Module>("m_typ", &Ixb_Module::m_typ),
    zf_int<Ixb_Module>("m_priority", &Ixb_Module::m_priority, 0),
    zf_text<Ixb_Module>("m_str_comment", &Ixb_Module::m_str_comment, ""),
    zf_text<Ixb_Module>("m_str_options", &Ixb_Module::m_str_options, ""),
};

const ZT_Xml_Attr<Ixb_Device> k_ixb_device_xml[] = {
    xa_int<Ixb_Device>("type", &Ixb_Device::m_typ),
    xa_int<Ixb_Device>("id", &Ixb_Device::m_id),
    xa_text_nonempty<Ixb_Device>("comment", &Ixb_Device::m_str_comment),
    xa_text_nonempty<Ixb_Device>("options", &Ixb_Device::m_str_options),
    xa_int<Ixb_Device>("port_type", &Ixb_Device::m_comm_port_typ),
    xa_text<Ixb_Device>("com_port", &Ixb_Device::m_str_com_port),
    xa_int<Ixb_Device>("baudrate", &Ixb_Device::m_comm_baudrate),
    xa_int<Ixb_Device>("timeout", &Ixb_Device::m_timeout),
    xa_int<Ixb_Device>("priority", &Ixb_Device::m_priority),
};

const ZT_Xml_Attr<Ixb_Module> k_ixb_module_xml[] = {
    xa_int<Ixb_Module>("type", &Ixb_Module::m_typ),
    xa_int<Ixb_Module>("priority", &Ixb_Module::m_priority),
    xa_text_nonempty<Ixb_Module>("comment", &Ixb_Module::m_str_comment),
    xa_text_nonempty<Ixb_Module>("options", &Ixb_Module::m_str_options),
};

// Writer, parser and module_prefix all take their keys from here, so they can't drift apart.
// Module 2 has keys such as io__2m_typ, in whichever device it sits.
ZT_List_Keys ixb_module_keys()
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
    return ixb_module_keys().prefix(module);
}

// Positions are 1-based while list indexes start at 0: the module at index 0 gets position 1.
// Inserting or removing a module leaves old numbers behind until this runs.
void ZT_Settings_IXB::renumber()
{
    for (Ixb_Device &d : m_list_device)
        for (int j = 0; j < d.m_list_io.size(); ++j)
            d.m_list_io[j].m_position = j + 1;
}

void ZT_Settings_IXB::write_fields(ZT_Settings_Writer &w)
{
    renumber();
    zs_write_fields(w, *this, k_ixb_fields);
    // The modules are written from within their device's callback. Writing them in a separate pass
    // would lose their owner, since the first module of each device has the same keys.
    zs_write_list(w, m_list_device, k_ixb_device, ZT_List_Keys::flat(), [&w](const Ixb_Device &d, int, const QByteArray &) {
        zs_write_list(w, d.m_list_io, k_ixb_module, ixb_module_keys());
    });
}

void ZT_Settings_IXB::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_ixb_fields);
    m_list_device.clear();
    // Stops at the first index without a valid device, so later devices after a gap in the
    // numbering are not read.
    for (int i = 0; i < k_max_devices; ++i) {
        // Module keys carry no device index: device i's modules are looked
        // up only between its own m_typ field and the next device's.
        r.reset_span();
        const int begin = r.field_start(ZT_SKey("m_typ", i));
        Ixb_Device device;
        if (!zs_read_fields(r, device, k_ixb_device, QByteArray(), i, i))
            break;
        // With m_typ of device 0 at offset 20 and of device 1 at 180, device 0 searches 20 to 180.
        // If no later m_typ follows, as for the last device, the span runs to the end of the text.
        const int next = r.field_start(ZT_SKey("m_typ", i + 1));
        const int end = next > begin ? next : m_text.size();
        r.set_span(begin, end);
        zs_read_list(r, device.m_list_io, k_ixb_module, ixb_module_keys(), k_max_modules);
        for (int j = 0; j < device.m_list_io.size(); ++j)
            device.m_list_io[j].m_position = j + 1;
        m_list_device.append(std::move(device));
    }
    // The last pass may have left the reader narrowed to one device, so the whole text is opened
    // up again.
    r.reset_span();
}

void ZT_Settings_IXB::write_xml(QTextStream &out)
{
    renumber();
    ZT_Xml_Line(out, 1, "settings_ixb").attr("use", m_use_it).attr("sleeptime", m_bus_sleeptime).open();
    for (int i = 0; i < m_list_device.size(); ++i) {
        const Ixb_Device &d = m_list_device[i];
        {
            ZT_Xml_Line line(out, 2, "device");
            line.attr("idx", i);
            zs_xml_attrs(line, d, k_ixb_device_xml);
            line.open();
        }
        for (int j = 0; j < d.m_list_io.size(); ++j) {
            ZT_Xml_Line line(out, 3, "io");
            line.attr("idx", j);
            zs_xml_attrs(line, d.m_list_io[j], k_ixb_module_xml);
            line.empty();
        }
        zs_xml_close(out, 1, "device");
    }
    zs_xml_close(out, 1, "settings_ixb");
}

// Both ends of a range count, and the ranges don't overlap, so their order doesn't affect the
// result. Code 47 lies in 45 to 49 and gives type 5; 120 lies in the gap between 109 and 140 and
// gives -1. Types don't rise with the codes, so they can't be computed from them.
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
