// A controller's identity and system information (discovery reply, 30).
#pragma once

#include "model/zt_data.h"

// Holds every value as byte text, the version and board type included, so nothing is converted or
// range-checked on the way in or out. A member takes part in the conversions only through its row
// in the field table.
class ZT_SysInfo : public ZT_Data {
public:
    ZT_SysInfo();
    explicit ZT_SysInfo(const QByteArray &text);

    QByteArray serialize() override;
    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    QByteArray m_str_name;
    QByteArray m_str_serial;
    QByteArray m_str_online_id;
    QByteArray m_str_ip;
    QByteArray m_str_ip_vpn;
    QByteArray m_str_mac;
    QByteArray m_str_pattform;
    QByteArray m_str_project_name;
    QByteArray m_str_project_guid;
    QByteArray m_str_version;
    QByteArray m_str_version_build;
    QByteArray m_str_boardtyp;
};
