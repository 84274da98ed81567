// The controller's user accounts besides its built-in "root": name and the
// MD5 digest of the password. Digests never go into the XML export.
//
// Record text keys: m_str_name_<i>, m_str_passwd_md5_<i> (empty name ends).
#pragma once

#include <QByteArray>
#include <QVector>

#include "settings_records/zt_settings_base.h"

class ZT_Settings_Users : public ZT_Settings_Data {
    ZT_SETTINGS_RECORD(ZT_Settings_Users)
protected:
    void write_fields(ZT_Settings_Writer &w) override;

public:
    static constexpr int k_max_users = 64;

    struct User {
        QByteArray m_str_name;
        QByteArray m_str_passwd_md5; // 32 lower-case hex digits
        ZT_Unknown_Fields m_unknown; // a newer version's fields of this member
    };

    ZT_Settings_Users();

    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    // A new user with the digest of the default controller password (setting
    // m_str_default_password).
    static User make_user(const QByteArray &name);

    QVector<User> m_list_user;
};
