// KNX bus settings of the controller (message 110, follow-up 112).
#pragma once

#include "settings_records/zt_settings_base.h"

// One KNX IP interface the controller may route between.
struct ZT_KNX_Interface {
    QByteArray m_str_ip_addr; // empty ends the list
    QByteArray m_str_name;
    int m_port = 3671;
    int m_ignore_state_errors = 0;
    ZT_Unknown_Fields m_unknown; // a newer version's fields of this member
};

class ZT_Settings_KNX final : public ZT_Settings_Data {
    ZT_SETTINGS_RECORD(ZT_Settings_KNX)
protected:
    void write_fields(ZT_Settings_Writer &w) override;

public:
    static constexpr int k_max_interfaces = 64;

    ZT_Settings_KNX();

    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    int m_use_it = 0;
    int m_use_knx_onboard = 1;
    int m_comm_port_typ = 0; // 0 on-board, 1 USB, 2 KNXD, 3 IP gateway, 4 manual
    QByteArray m_str_com_port = "/dev/ttyA0";
    ZT_Addr m_addr_src = ZT_Addr(1, 1, 64); // own physical address, telegram sender
    int m_sleeptime = 10;
    int m_read_zykl = 10;
    int m_intern_ab = 31;
    int m_ip_routing = 0;
    QVector<ZT_KNX_Interface> m_list_ip;
};
