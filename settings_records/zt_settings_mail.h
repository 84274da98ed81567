// How the controller sends mail: the maker's service or an SMTP server of
// the user's choice. The SMTP password stays in the record text (the
// controller needs it in clear) but is never exported to XML nor traced.
#pragma once

#include <QByteArray>

#include "settings_records/zt_settings_base.h"

class ZT_Settings_Mail : public ZT_Settings_Data {
    ZT_SETTINGS_RECORD(ZT_Settings_Mail)
protected:
    void write_fields(ZT_Settings_Writer &w) override;

public:
    ZT_Settings_Mail();

    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    int m_use_it = 0;
    int m_use_mailserver_extern = 0; // 0 the maker's service, 1 own server
    QByteArray m_str_smtp_server;
    QByteArray m_str_smtp_user;
    QByteArray m_str_smtp_password;
    int m_smtp_port = 25;
    QByteArray m_str_from;
};
