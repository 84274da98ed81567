// Network cameras: name, GUID, still-image URL, optional login, free option
// text. The password stays in the record text (the controller needs it in
// clear) but is never exported to XML nor traced.
//
// Record text keys: m_use_it; per camera i m_use_it_<i> (absent or negative
// ends), m_str_name_<i>, m_str_guid_<i>, m_str_user_<i>, m_str_passwd_<i>,
// m_str_url_<i>, m_str_options_<i>.
#pragma once

#include <QByteArray>
#include <QVector>

#include "settings_records/zt_settings_base.h"

class ZT_Settings_IP_Cam : public ZT_Settings_Data {
    ZT_SETTINGS_RECORD(ZT_Settings_IP_Cam)
protected:
    void write_fields(ZT_Settings_Writer &w) override;

public:
    static constexpr int k_max_cams = 255;

    struct Cam {
        int m_use_it = 1;
        QByteArray m_str_name;
        QByteArray m_str_guid;
        QByteArray m_str_user;
        QByteArray m_str_passwd;
        QByteArray m_str_url;
        QByteArray m_str_options;
        ZT_Unknown_Fields m_unknown; // a newer version's fields of this member
    };

    ZT_Settings_IP_Cam();

    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    int m_use_it = 0;
    QVector<Cam> m_list_cam;
};
