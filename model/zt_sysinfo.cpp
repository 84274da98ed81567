/*
 * Converts the record between its members, field text and XML by looping over one table. Each row
 * ties a text key and an XML name to a member, so the three conversions cover the same fields in
 * the same order. A new field needs a member in the class and a row here.
 */
#include "model/zt_sysinfo.h"

#include <QTextStream>

namespace {

struct Field {
    const char *key;
    // Independent of the key: the platform row has "m_str_pattform" in the text and "platform" in
    // the XML.
    const char *xml;
    // A pointer to member, so the one constant table serves every object through this->*.
    QByteArray ZT_SysInfo::*member;
};

// Record order, XML names and members.
const Field k_fields[] = {
    {"m_str_name", "name", &ZT_SysInfo::m_str_name},
    {"m_str_serial", "serial", &ZT_SysInfo::m_str_serial},
    {"m_str_online_id", "online_id", &ZT_SysInfo::m_str_online_id},
    {"m_str_ip", "ip", &ZT_SysInfo::m_str_ip},
    {"m_str_ip_vpn", "ip_vpn", &ZT_SysInfo::m_str_ip_vpn},
    {"m_str_mac", "mac", &ZT_SysInfo::m_str_mac},
    {"m_str_pattform", "platform", &ZT_SysInfo::m_str_pattform},
    {"m_str_project_name", "project_name", &ZT_SysInfo::m_str_project_name},
    {"m_str_project_guid", "project_guid", &ZT_SysInfo::m_str_project_guid},
    {"m_str_version", "version", &ZT_SysInfo::m_str_version},
    {"m_str_version_build", "version_build", &ZT_SysInfo::m_str_version_build},
    {"m_str_boardtyp", "boardtyp", &ZT_SysInfo::m_str_boardtyp},
};

} // namespace

ZT_SysInfo::ZT_SysInfo()
{
    // Gives the members their defaults, the board type "0" among them.
    parse();
}

ZT_SysInfo::ZT_SysInfo(const QByteArray &text)
    : ZT_Data(text)
{
    parse();
}

QByteArray ZT_SysInfo::serialize()
{
    m_text.clear();
    for (const Field &f : k_fields)
        append_field(m_text, f.key, this->*f.member);
    return m_text;
}

void ZT_SysInfo::parse()
{
    // The board type falls back to "0", the other fields to an empty text.
    for (const Field &f : k_fields)
        this->*f.member = get_string(f.key, f.member == &ZT_SysInfo::m_str_boardtyp ? "0" : "");
}

void ZT_SysInfo::write_xml(QTextStream &out)
{
    out << "\t<sys_info>" << Qt::endl;
    for (const Field &f : k_fields) {
        // Only the name is left out when empty.
        if (f.member == &ZT_SysInfo::m_str_name && m_str_name.isEmpty())
            continue;
        xml_attr(out, f.xml, this->*f.member);
    }
    out << "\t</sys_info>" << Qt::endl;
}
