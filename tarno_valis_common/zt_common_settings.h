// Values shared by several parts that the installation may set in
// QSettings "tarnovalis-V2" / "Common". Each has its built-in default here.
#pragma once

#include <QByteArray>

// Host of the online relay server (m_str_relay_host); empty when not set.
QByteArray zt_relay_host();

// The default controller password (m_str_default_password), in clear.
QByteArray zt_default_password();

// md5_hex of zt_default_password().
QByteArray zt_default_password_md5();
