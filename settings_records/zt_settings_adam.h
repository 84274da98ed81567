// Serial bus of DCON I/O modules (message 150, follow-up 152).
#pragma once

#include "settings_records/zt_settings_base.h"

struct ZT_ADAM_Module {
    int m_typ = 0; // catalogue number (0 ADAM-4050, 100.. tM, 201.. I-7000, 301.. I-87000, 401..)
    int m_id = 0;  // address on the bus
    int m_priority = 0;
    QByteArray m_str_name;
    QByteArray m_str_guid;
    ZT_Unknown_Fields m_unknown; // a newer version's fields of this member
};

class ZT_Settings_ADAM final : public ZT_Settings_Data {
    ZT_SETTINGS_RECORD(ZT_Settings_ADAM)
protected:
    void write_fields(ZT_Settings_Writer &w) override;

public:
    static constexpr int k_max_modules = 64;

    ZT_Settings_ADAM();

    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    int m_use_it = 0;
    int m_comm_port_typ = 0; // 0 on-board, 1..4 USB adapter, 5 manual
    QByteArray m_str_com_port;
    int m_comm_baudrate = 4; // index: 1200 2400 4800 9600 19200 38400 57600 115200 230400
    int m_timeout = 250;
    int m_bus_sleeptime = 0;
    int m_checksum = 1;
    QVector<ZT_ADAM_Module> m_list_module;
};
