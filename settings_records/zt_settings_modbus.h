// Modbus settings: the controller as master (message 170, follow-up 171)
// and as slave (message 172, follow-up 173).
#pragma once

#include "settings_records/zt_settings_base.h"

// Common base of the two Modbus records.
class ZT_Settings_MODBUS : public ZT_Settings_Data {
public:
    ZT_Settings_MODBUS() = default;
    ~ZT_Settings_MODBUS() override = default;
};

// A register that a master node reads or writes.
struct ZT_Modbus_Register {
    int m_register_activ = 1;
    int m_register_address = 0; // register 1 is address 0
    int m_register_anzahl = 0;
    int m_register_anzahl_variablen = 0;
    int m_register_function_code = 0;
    double m_register_factor = 1.0;
    QByteArray m_register_name;
    int m_register_datatyp_reg = 0; // 0 integer, 1 floating-point
    int m_register_datatyp_gen = 17; // EIS type of the generated variables
    int m_register_signed = 0;
    int m_register_nur_aenderung = 0;
    int m_register_read_time = 1000;
    // Filled by the Modbus master page; not stored.
    QVector<ZT_Addr_Db> m_list_addr_db;
    ZT_Unknown_Fields m_unknown; // a newer version's fields of this member
};

// A device the master polls.
struct ZT_Modbus_Node {
    int m_node_id_mg = 0;
    int m_node_id_mg_neu = 0;
    int m_node_activ = 1;
    QByteArray m_node_name;
    int m_node_protocol = 0; // 0 RTU, 1 TCP
    QByteArray m_node_com_param;
    QByteArray m_node_ip_addr;
    int m_node_ip_port = 502;
    int m_node_read_timeout = 500;
    int m_node_tcp_close = 1000;
    QVector<ZT_Modbus_Register> m_list_register;
    ZT_Unknown_Fields m_unknown; // a newer version's fields of this member
};

class ZT_Settings_MODBUS_MASTER final : public ZT_Settings_MODBUS {
    ZT_SETTINGS_RECORD(ZT_Settings_MODBUS_MASTER)
protected:
    void write_fields(ZT_Settings_Writer &w) override;

public:
    static constexpr int k_max_nodes = 64;
    static constexpr int k_max_registers = 1024;

    ZT_Settings_MODBUS_MASTER();

    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    // "node__<i>": the key prefix of node i's registers.
    static QByteArray register_prefix(int node);

    int m_use_it = 0;
    int m_sleeptime = 1000;
    QVector<ZT_Modbus_Node> m_list_node;
};

// One register of the slave's map.
struct ZT_Modbus_Slave_Entry {
    int m_addr = 0; // register address from 0
    int m_anzahl = 1;
    int m_function_code = 1;
    int m_datatyp = 0; // 0 integer, 1 floating-point
    ZT_Addr_Db m_addr_db; // only the address is stored
    double m_faktor = 1.0;
    double m_offset = 0.0;
    ZT_Unknown_Fields m_unknown; // a newer version's fields of this member
};

class ZT_Settings_MODBUS_SLAVE final : public ZT_Settings_MODBUS {
    ZT_SETTINGS_RECORD(ZT_Settings_MODBUS_SLAVE)
protected:
    void write_fields(ZT_Settings_Writer &w) override;

public:
    static constexpr int k_max_entries = 255;

    ZT_Settings_MODBUS_SLAVE();

    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    int m_use_it = 0;
    int m_id = 0;
    int m_port = 502;
    int m_typ = 0;
    QByteArray m_com_param;
    QVector<ZT_Modbus_Slave_Entry> m_list_entry;
};
