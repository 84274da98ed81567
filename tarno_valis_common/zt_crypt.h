// Message cipher (AES-256, each 16-byte block on its own), MD5 digests and
// base64.
#pragma once

#include <QByteArray>
#include <cstddef>

#include "tarno_valis_common/zt_critical_section.h"

// The cipher key: QSettings "tarnovalis-V2"/"Common", key m_str_cipher_key,
// 64 hexadecimal digits. Absent or malformed: the built-in default applies.
extern const char *const k_cipher_key_setting;

class ZT_Crypt {
public:
    ZT_Crypt() = default;
    ~ZT_Crypt(); // releases the process-wide key state
    ZT_Crypt(const ZT_Crypt &) = delete;
    ZT_Crypt &operator=(const ZT_Crypt &) = delete;

    void encrypt(unsigned char *buffer, size_t length);
    void decrypt(unsigned char *buffer, size_t length);
    void set_key();

    // True while the process-wide key is set up.
    static bool key_ready();
    // The 32-byte key that set_key would take now.
    static QByteArray configured_key();
};

QByteArray md5_hex(const char *text);
QByteArray md5_hex(const QByteArray &bytes);
void md5_digest(const unsigned char *bytes, size_t length, unsigned char digest[16]);
QByteArray base64_encode(const unsigned char *bytes, size_t length);
QByteArray base64_encode(const char *text);
QByteArray base64_decode(const char *text);
