// Coupled controllers: address and login with which the project's controller
// connects to each, main-group filters and offsets per direction, routing.
// Password digests never go into the XML export.
//
// Record text keys: m_use_it; per controller i m_use_it_<i> (absent or
// negative ends), m_str_name_<i> ... m_routing_<i>.
#pragma once

#include <QByteArray>
#include <QList>
#include <QVector>

#include "settings_records/zt_settings_base.h"

class ZT_Settings_Host : public ZT_Settings_Data {
    ZT_SETTINGS_RECORD(ZT_Settings_Host)
protected:
    void write_fields(ZT_Settings_Writer &w) override;

public:
    static constexpr int k_max_hosts = 255;

    struct Host {
        int m_use_it = 1;
        QByteArray m_str_name;
        QByteArray m_str_guid;
        QByteArray m_str_user;
        QByteArray m_str_passwd_md5; // 32 lower-case hex digits
        QByteArray m_str_ip;
        int m_offset_hg_in = 0;  // 0: off
        int m_offset_hg_out = 0; // 0: off
        QByteArray m_filter_hg_in;  // main groups separated by ';'
        QByteArray m_filter_hg_out;
        int m_routing = 0;
        // Made from the filter texts on every parse and serialize; not stored.
        QList<int> m_list_filter_hg_in;
        QList<int> m_list_filter_hg_out;
        ZT_Unknown_Fields m_unknown; // a newer version's fields of this member
    };

    ZT_Settings_Host();

    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    // A new coupled controller as the coupling page adds it: "Slave: <number>",
    // 192.168.1.100, user root with the digest of the default controller
    // password (setting m_str_default_password).
    static Host make_host(int number);

    int m_use_it = 0;
    QVector<Host> m_list_host;
};
