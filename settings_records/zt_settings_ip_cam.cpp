/*
 * Converts the camera list between record text, Cam objects and XML. Reading and writing share one
 * field table, whereas the XML attributes are spelled out by hand, so a new field has to be added
 * in both places to be exported.
 */
#include "settings_records/zt_settings_base.h"
#include "settings_records/zt_settings_ip_cam.h"

#include <QTextStream>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_IP_Cam)

namespace {

using Cam = ZT_Settings_IP_Cam::Cam;

// The password belongs to this table because the record text must carry it; write_xml leaves it
// out.
const ZT_Field<Cam> k_cam_fields[] = {
    zf_end_int<Cam>("m_use_it", &Cam::m_use_it),
    zf_text<Cam>("m_str_name", &Cam::m_str_name, ""),
    zf_text<Cam>("m_str_guid", &Cam::m_str_guid, ""),
    zf_text<Cam>("m_str_user", &Cam::m_str_user, ""),
    zf_text<Cam>("m_str_passwd", &Cam::m_str_passwd, ""),
    zf_text<Cam>("m_str_url", &Cam::m_str_url, ""),
    zf_text<Cam>("m_str_options", &Cam::m_str_options, ""),
};

} // namespace

ZT_Settings_IP_Cam::ZT_Settings_IP_Cam()
{
    parse();
}

void ZT_Settings_IP_Cam::write_fields(ZT_Settings_Writer &w)
{
    w.put_int(ZT_SKey("m_use_it"), m_use_it);
    zs_write_list(w, m_list_cam, k_cam_fields, ZT_List_Keys::flat());
}

void ZT_Settings_IP_Cam::parse()
{
    ZT_Settings_Reader r(m_text);
    m_use_it = r.get_int(ZT_SKey("m_use_it"), 0);
    // Stops at the first camera whose m_use_it is absent or negative, or after k_max_cams entries.
    zs_read_list(r, m_list_cam, k_cam_fields, ZT_List_Keys::flat(), k_max_cams);
}

void ZT_Settings_IP_Cam::write_xml(QTextStream &out)
{
    ZT_Xml_Line(out, 1, "ip_cam_list").attr("use", m_use_it).open();
    for (int i = 0; i < m_list_cam.size(); ++i) {
        const Cam &c = m_list_cam.at(i);
        // No password, no entry flag.
        ZT_Xml_Line line(out, 2, "ip_cam");
        line.attr("idx", i);
        // Name and options are left out when empty, while GUID, user and URL are handed over even
        // if empty.
        if (!c.m_str_name.isEmpty())
            line.attr_text("name", c.m_str_name);
        line.attr_text("guid", c.m_str_guid).attr_text("user", c.m_str_user).attr_text("url", c.m_str_url);
        if (!c.m_str_options.isEmpty())
            line.attr_text("options", c.m_str_options);
        line.finish(" /> ");
    }
    zs_xml_close(out, 1, "ip_cam_list");
}
