// 1-Wire devices read by the controller (message 160, follow-up 162).
#pragma once

#include "settings_records/zt_settings_base.h"

struct ZT_OWFS_Device {
    int m_typ_mg = 0; // device type, also the middle group of its variable
    int m_id_ug = 0;  // device number, also the sub group
    QByteArray m_str_serial;
    QByteArray m_str_name;
    double m_offset = 0.0;
    ZT_Addr_Db m_addr_db; // run time only
    ZT_Unknown_Fields m_unknown; // a newer version's fields of this member
};

class ZT_Settings_OWFS final : public ZT_Settings_Data {
    ZT_SETTINGS_RECORD(ZT_Settings_OWFS)
protected:
    void write_fields(ZT_Settings_Writer &w) override;

public:
    static constexpr int k_max_devices = 64;

    ZT_Settings_OWFS();

    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    int m_use_it = 0;
    QVector<ZT_OWFS_Device> m_list_device;
};
