/*
 * Converts the mail settings between record text and members through one field table used in both
 * directions, and writes them as a single XML element. The XML attributes are listed by hand,
 * separately from the table.
 */
#include "settings_records/zt_settings_mail.h"

#include <QTextStream>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_Mail)

namespace {

// A row here puts a member into the record text only; write_xml() has to be extended on its own,
// which lets the password be stored without being exported. Keep the last values equal to the
// header's initialisers, such as port 25.
const ZT_Field<ZT_Settings_Mail> k_mail_fields[] = {
    zf_int<ZT_Settings_Mail>("m_use_it", &ZT_Settings_Mail::m_use_it, 0),
    zf_int<ZT_Settings_Mail>("m_use_mailserver_extern", &ZT_Settings_Mail::m_use_mailserver_extern, 0),
    zf_text<ZT_Settings_Mail>("m_str_smtp_server", &ZT_Settings_Mail::m_str_smtp_server, ""),
    zf_text<ZT_Settings_Mail>("m_str_smtp_user", &ZT_Settings_Mail::m_str_smtp_user, ""),
    zf_text<ZT_Settings_Mail>("m_str_smtp_password", &ZT_Settings_Mail::m_str_smtp_password, ""),
    zf_int<ZT_Settings_Mail>("m_smtp_port", &ZT_Settings_Mail::m_smtp_port, 25),
    zf_text<ZT_Settings_Mail>("m_str_from", &ZT_Settings_Mail::m_str_from, ""),
};

} // namespace

ZT_Settings_Mail::ZT_Settings_Mail()
{
    parse();
}

void ZT_Settings_Mail::write_fields(ZT_Settings_Writer &w)
{
    zs_write_fields(w, *this, k_mail_fields);
}

void ZT_Settings_Mail::parse()
{
    ZT_Settings_Reader r(m_text);
    zs_read_fields(r, *this, k_mail_fields);
}

void ZT_Settings_Mail::write_xml(QTextStream &out)
{
    // No password.
    ZT_Xml_Line(out, 1, "settings_mail")
        .attr("use", m_use_it)
        .attr("use_mailserver_extern", m_use_mailserver_extern)
        .attr_text("smtp_server", m_str_smtp_server)
        .attr_text("smtp_user", m_str_smtp_user)
        .attr("smtp_port", m_smtp_port)
        .attr_text("from", m_str_from)
        .empty();
}
