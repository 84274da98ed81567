// The editors' clipboard data: record texts, each ended by a zero byte.
#pragma once

#include <QByteArray>
#include <QList>

class QMimeData;

// The non-empty pieces between zero bytes; bytes after the last zero byte
// are ignored.
QList<QByteArray> zt_clipboard_records(const QByteArray &data);
// The record texts of the data of that format; empty without such data.
QList<QByteArray> zt_clipboard_records(const QMimeData *mime, const char *format);
