// Devices made known to the voice assistant: spoken name, identifier and the
// linked group addresses (one EIS 1 and one EIS 6 address at most, as the
// page allows).
//
// Record text keys: m_use_it; alexa_<i>_m_use_it, alexa_<i>_m_str_name,
// alexa_<i>_m_str_id; alexa_<i>_item_<j>_m_use_it, alexa_<i>_item_<j>_m_addr.
#pragma once

#include <QByteArray>
#include <QVector>

#include "model/zt_addr.h"
#include "settings_records/zt_settings_base.h"

class ZT_Settings_Alexa : public ZT_Settings_Data {
    ZT_SETTINGS_RECORD(ZT_Settings_Alexa)
protected:
    void write_fields(ZT_Settings_Writer &w) override;

public:
    static constexpr int k_max_devices = 1024;
    static constexpr int k_max_items = 1024;

    struct Item {
        int m_use_it = 1; // always written as 1
        ZT_Addr m_addr;
        ZT_Unknown_Fields m_unknown; // a newer version's fields of this member
    };

    struct Device {
        int m_use_it = 1; // always written as 1
        QByteArray m_str_name;
        QByteArray m_str_id = "0";
        QVector<Item> m_list_item;
        ZT_Unknown_Fields m_unknown; // a newer version's fields of this member
    };

    ZT_Settings_Alexa();

    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    int m_use_it = 0;
    QVector<Device> m_list_device;
};
