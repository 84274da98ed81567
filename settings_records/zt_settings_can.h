// CAN bus settings: the bus to operator panels (message 125, follow-up 127)
// and the CANopen bus of the I/O modules (message 120, follow-up 122).
#pragma once

#include "settings_records/zt_settings_base.h"

class ZT_Settings_CAN_HMI final : public ZT_Settings_Data {
    ZT_SETTINGS_RECORD(ZT_Settings_CAN_HMI)
protected:
    void write_fields(ZT_Settings_Writer &w) override;

public:
    ZT_Settings_CAN_HMI();

    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    int m_use_it = 0;
    int m_sleeptime = 10;
};

class ZT_Settings_CAN_ESD final : public ZT_Settings_Data {
    ZT_SETTINGS_RECORD(ZT_Settings_CAN_ESD)
protected:
    void write_fields(ZT_Settings_Writer &w) override;

public:
    // Entries per module kind ("IO 8: 1" .. "IO 8: 10", "IO 56: 1" .. "IO 56: 10").
    static constexpr int k_modules = 10;

    ZT_Settings_CAN_ESD();

    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    int m_use_it = 0;
    int m_sleeptime = 10;
    zt_ulong m_serial_io_8[k_modules] = {};
    int m_id_io_8[k_modules] = {};
    zt_ulong m_serial_io_56[k_modules] = {};
    int m_id_io_56[k_modules] = {};
};
