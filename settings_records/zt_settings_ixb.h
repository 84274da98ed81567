// The maker's modular I/O bus: devices and their I/O modules (message 350,
// follow-up 351).
#pragma once

#include "settings_records/zt_settings_base.h"

struct ZT_IXB_Module {
    int m_typ = 0; // 2..27 of the page's catalogue
    int m_priority = 0;
    QByteArray m_str_comment;
    QByteArray m_str_options; // ';'-separated parameters, empty = defaults
    int m_position = 1; // 1-based place in its device, not stored
    ZT_Unknown_Fields m_unknown; // a newer version's fields of this member
};

struct ZT_IXB_Device {
    int m_typ = 0; // 0 bus coupler, 1 the controller's CPU
    int m_id = 0;  // address on the bus
    QByteArray m_str_comment;
    QByteArray m_str_options;
    int m_comm_port_typ = 0; // 0 on-board, 1..4 USB adapter, 5 manual
    QByteArray m_str_com_port;
    int m_comm_baudrate = 0; // index: 1200 2400 4800 9600 19200 38400 57600 115200 230400
    int m_timeout = 250;
    int m_priority = 0;
    QVector<ZT_IXB_Module> m_list_io;
    ZT_Unknown_Fields m_unknown; // a newer version's fields of this member
};

class ZT_Settings_IXB final : public ZT_Settings_Data {
    ZT_SETTINGS_RECORD(ZT_Settings_IXB)
protected:
    void write_fields(ZT_Settings_Writer &w) override;

public:
    static constexpr int k_max_devices = 16;
    static constexpr int k_max_modules = 16;

    ZT_Settings_IXB();

    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    // "io__<j>": key prefix of module j of any device
    static QByteArray module_prefix(int module);

    int m_use_it = 0;
    int m_bus_sleeptime = 0;
    QVector<ZT_IXB_Device> m_list_device;

private:
    void renumber();
};

// Module type for a module code reported by the controller, or -1.
int io_bus_module_type_from_code(int code);
