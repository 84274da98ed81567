/*
 * Remembers the object behind the latest marked drag and recognises that drag on the drop by
 * building its mark again and comparing.
 */
#include "tarno_valis_common/zt_drag_origin.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QPointer>

namespace {

const QString k_format = QStringLiteral("application/x-tarnovalis-drag-origin");
// Becomes null when the origin is destroyed during the drag, so a drop never receives a dangling
// pointer.
QPointer<QObject> g_origin;
quint64 g_serial = 0;

QByteArray mark_text(quint64 serial)
{
    // Process 1234 and its seventh drag give "1234 7".
    return QByteArray::number(QCoreApplication::applicationPid()) + ' ' + QByteArray::number(serial);
}

} // namespace

void zt_mark_drag(QMimeData *mime, QObject *origin)
{
    if (!mime)
        return;
    g_origin = origin;
    mime->setData(k_format, mark_text(++g_serial));
}

const QObject *zt_drag_source(const QObject *source, const QMimeData *mime)
{
    if (source || !mime || !g_serial || !mime->hasFormat(k_format))
        return source;
    // Compared as bytes: the mark is never read as a number.
    return mime->data(k_format) == mark_text(g_serial) ? g_origin.data() : nullptr;
}
