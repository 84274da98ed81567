/*
 * Converts text both ways through one codec, looked up on first use and kept.
 */
#include "tarno_valis_common/zt_local8bit.h"

#include <QTextCodec>

QTextCodec *zt_local8bit_codec()
{
    static QTextCodec *codec = QTextCodec::codecForName("Windows-1252");
    return codec;
}

QString from_local8bit(const QByteArray &bytes)
{
    return zt_local8bit_codec()->toUnicode(bytes);
}

// Characters that Windows-1252 lacks do not survive a round trip.
QByteArray to_local8bit(const QString &text)
{
    return zt_local8bit_codec()->fromUnicode(text);
}
