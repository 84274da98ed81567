/*
 * Reads each shared value from the settings store on every call, so a changed entry counts from
 * the next call on; the digest follows the password getter.
 */
#include "tarno_valis_common/zt_common_settings.h"
#include "tarno_valis_common/zt_crypt.h"

#include <QSettings>

namespace {

const char k_default_password[] = "tarnovalis";

QByteArray common_value(const char *key, const QByteArray &def)
{
    QSettings settings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
    const QVariant v = settings.value(QLatin1String(key));
    // An entry that is present but empty counts as set and does not fall back to def.
    return v.isValid() ? v.toString().toUtf8() : def;
}

} // namespace

QByteArray zt_relay_host()
{
    return common_value("m_str_relay_host", QByteArray());
}

QByteArray zt_default_password()
{
    return common_value("m_str_default_password", QByteArray(k_default_password));
}

QByteArray zt_default_password_md5()
{
    return md5_hex(zt_default_password());
}
