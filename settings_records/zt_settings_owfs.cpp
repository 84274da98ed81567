/*
 * Keeps the list of 1-Wire devices as record text and prints it as XML. parse() and write_fields()
 * share the field tables, so the keys read are the keys written, while write_xml() takes its
 * attribute names from a table of its own. A new device field needs a member, a field row and, if
 * it should be exported, an attribute row.
 */
#include "settings_records/zt_settings_owfs.h"

#include <QTextStream>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_OWFS)

namespace {

using Owfs = ZT_Settings_OWFS;
using Owfs_Device = ZT_OWFS_Device;

const ZT_Field<Owfs> k_owfs_fields[] = {
    zf_int<Owfs>("m_use_it", &Owfs::m_use_it, 0),
};

// m_addr_db has no row because it exists at run time only. The constants agree with the
// initializers in ZT_OWFS_Device and should stay so.
const ZT_Field<Owfs_Device> k_owfs_device[] = {
    zf_end_int<Owfs_Device>("m_typ_mg", &Owfs_Device::m_typ_mg),
    zf_int_index<Owfs_Device>("m_id_ug", &Owfs_Device::m_id_ug),
    zf_text<Owfs_Device>("m_str_serial", &Owfs_Device::m_str_serial, ""),
    zf_text<Owfs_Device>("m_str_name", &Owfs_Device::m_str_name, ""),
    zf_double<Owfs_Device>("m_offset", &Owfs_Device::m_offset, 0.0),
};

const ZT_Xml_Attr<Owfs_Device> k_owfs_device_xml[] = {
    xa_int<Owfs_Device>("type_mg", &Owfs_Device::m_typ_mg),
    xa_int<Owfs_Device>("id_ug", &Owfs_Device::m_id_ug),
    xa_text<Owfs_Device>("serial", &Owfs_Device::m_str_serial),
    xa_text_nonempty<Owfs_Device>("name", &Owfs_Device::m_str_name),
    xa_double<Owfs_Device>("offset", &Owfs_Device::m_offset),
};

} // namespace

ZT_Settings_OWFS::ZT_Settings_OWFS()
{
    reset();
}

void ZT_Settings_OWFS::write_fields(ZT_Settings_Writer &w)
{
    zs_write_fields(w, *this, k_owfs_fields);
    zs_write_list(w, m_list_device, k_owfs_device, ZT_List_Keys::flat());
}

void ZT_Settings_OWFS::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_owfs_fields);
    // k_max_devices is passed on reading only; write_fields() hands over the list without a limit.
    zs_read_list(r, m_list_device, k_owfs_device, ZT_List_Keys::flat(), k_max_devices);
}

void ZT_Settings_OWFS::write_xml(QTextStream &out)
{
    ZT_Xml_Line(out, 1, "settings_owfs").attr("use", m_use_it).open();
    for (int i = 0; i < m_list_device.size(); ++i) {
        ZT_Xml_Line line(out, 2, "module");
        line.attr("idx", i);
        zs_xml_attrs(line, m_list_device[i], k_owfs_device_xml);
        line.empty();
    }
    zs_xml_close(out, 1, "settings_owfs");
}
