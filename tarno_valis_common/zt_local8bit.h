// The program's one 8-bit text encoding (Windows-1252), so that files and
// messages written on Windows installations read the same here.
#pragma once

#include <QByteArray>
#include <QString>

class QTextCodec;

QTextCodec *zt_local8bit_codec();
QString from_local8bit(const QByteArray &bytes);
QByteArray to_local8bit(const QString &text);
