/*
 * Ties the user list to the text of its settings record. One field table serves both reading and
 * writing, so a field added there takes part in both directions. The XML export stands apart from
 * that table and writes only index and name.
 */
#include "settings_records/zt_settings_users.h"
#include "tarno_valis_common/zt_common_settings.h"

#include <QTextStream>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_Users)

namespace {

using User = ZT_Settings_Users::User;

const ZT_Field<User> k_user_fields[] = {
    zf_end_text<User>("m_str_name", &User::m_str_name),
    zf_text<User>("m_str_passwd_md5", &User::m_str_passwd_md5, ""),
};

} // namespace

ZT_Settings_Users::ZT_Settings_Users()
{
    // Inside a constructor the virtual call runs this class's own parse().
    parse();
}

void ZT_Settings_Users::write_fields(ZT_Settings_Writer &w)
{
    zs_write_list(w, m_list_user, k_user_fields, ZT_List_Keys::flat());
}

void ZT_Settings_Users::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_list(r, m_list_user, k_user_fields, ZT_List_Keys::flat(), k_max_users);
}

void ZT_Settings_Users::write_xml(QTextStream &out)
{
    ZT_Xml_Line(out, 1, "settings_user").open_bare();
    for (int i = 0; i < m_list_user.size(); ++i)
        ZT_Xml_Line(out, 2, "user").attr("idx", i).attr_text("name", m_list_user.at(i).m_str_name).empty();
    zs_xml_close(out, 1, "settings_user");
}

ZT_Settings_Users::User ZT_Settings_Users::make_user(const QByteArray &name)
{
    User u;
    u.m_str_name = name;
    u.m_str_passwd_md5 = zt_default_password_md5();
    return u;
}
