// DMX adapters and their channel maps (message 198, follow-up 199).
#pragma once

#include "settings_records/zt_settings_base.h"

struct ZT_DMX_Channel {
    int m_use_it = 1;
    int m_init_on_start = 0;
    int m_channel = 0;
    ZT_Addr_Db m_addr_db; // only the address is stored (key m_addr)
    ZT_Unknown_Fields m_unknown; // a newer version's fields of this member
};

struct ZT_DMX_Adapter {
    int m_use_it = 1;
    int m_adapter_typ = 0; // 0 USB serial, 1 network
    QByteArray m_str_name;
    QByteArray m_str_serial_param;
    QByteArray m_str_guid;
    QByteArray m_str_ip_addr;
    int m_ip_port = 10001;
    int m_ip_receive = 0;
    QVector<ZT_DMX_Channel> m_list_channel;
    ZT_Unknown_Fields m_unknown; // a newer version's fields of this member
};

class ZT_Settings_DMX final : public ZT_Settings_Data {
    ZT_SETTINGS_RECORD(ZT_Settings_DMX)
protected:
    void write_fields(ZT_Settings_Writer &w) override;

public:
    static constexpr int k_max_adapters = 16;
    static constexpr int k_max_channels = 512;

    ZT_Settings_DMX();

    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    // "dmx_<i>_" and "dmx_<i>_item_<j>_"
    static QByteArray adapter_prefix(int adapter);
    static QByteArray channel_prefix(int adapter, int channel);

    int m_use_it = 0;
    QVector<ZT_DMX_Adapter> m_list_adapter;
};
