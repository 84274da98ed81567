// M-Bus meters read by the controller (message 218, follow-up 219).
#pragma once

#include "settings_records/zt_settings_base.h"

struct ZT_MBus_Meter {
    int m_use_it = 1;
    QByteArray m_id = "0"; // primary or secondary address as text
    int m_ug = 0; // sub group of the generated variables
    int m_typ = 0; // 0 primary, 1 secondary addressing
    int m_multi_frame = 0;
    int m_interval = 600; // seconds
    QByteArray m_str_name;
    QByteArray m_str_com_param;
    QByteArray m_str_index_data; // "%1#%2#%3#%4#%5;" per data point
    int m_run_state = 0; // run time only
    ZT_Unknown_Fields m_unknown; // a newer version's fields of this member
};

class ZT_Settings_MBus final : public ZT_Settings_Data {
    ZT_SETTINGS_RECORD(ZT_Settings_MBus)
protected:
    void write_fields(ZT_Settings_Writer &w) override;

public:
    static constexpr int k_max_meters = 255;

    ZT_Settings_MBus();

    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    int m_use_it = 0;
    QVector<ZT_MBus_Meter> m_list_meter;
};
