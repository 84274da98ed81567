#include "settings_records/zt_settings_owfs.h"

#include <QTextStream>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_OWFS)

namespace {

using R = ZT_Settings_OWFS;
using D = ZT_OWFS_Device;

const ZT_Field<R> k_fields[] = {
    zf_int<R>("m_use_it", &R::m_use_it, 0),
};

const ZT_Field<D> k_device[] = {
    zf_end_int<D>("m_typ_mg", &D::m_typ_mg),
    zf_int_index<D>("m_id_ug", &D::m_id_ug),
    zf_text<D>("m_str_serial", &D::m_str_serial, ""),
    zf_text<D>("m_str_name", &D::m_str_name, ""),
    zf_double<D>("m_offset", &D::m_offset, 0.0),
};

const ZT_Xml_Attr<D> k_device_xml[] = {
    xa_int<D>("type_mg", &D::m_typ_mg),
    xa_int<D>("id_ug", &D::m_id_ug),
    xa_text<D>("serial", &D::m_str_serial),
    xa_text_nonempty<D>("name", &D::m_str_name),
    xa_double<D>("offset", &D::m_offset),
};

} // namespace

ZT_Settings_OWFS::ZT_Settings_OWFS()
{
    reset();
}

QByteArray ZT_Settings_OWFS::serialize()
{
    ZT_Settings_Writer w(m_text);
    zs_write_fields(w, *this, k_fields);
    zs_write_list(w, m_list_device, k_device, ZT_List_Keys::flat());
    return m_text;
}

void ZT_Settings_OWFS::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_fields);
    zs_read_list(r, m_list_device, k_device, ZT_List_Keys::flat(), k_max_devices);
}

void ZT_Settings_OWFS::write_xml(QTextStream &out)
{
    ZT_Xml_Line(out, 1, "settings_owfs").attr("use", m_use_it).open();
    for (int i = 0; i < m_list_device.size(); ++i) {
        ZT_Xml_Line line(out, 2, "module");
        line.attr("idx", i);
        zs_xml_attrs(line, m_list_device[i], k_device_xml);
        line.empty();
    }
    zs_xml_close(out, 1, "settings_owfs");
}
