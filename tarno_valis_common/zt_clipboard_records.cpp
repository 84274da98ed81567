/*
 * Cuts a clipboard block into its record texts; the mime overload only fetches the block and
 * passes it to the byte version.
 */
#include "tarno_valis_common/zt_clipboard_records.h"

#include <QMimeData>

QList<QByteArray> zt_clipboard_records(const QByteArray &data)
{
    QList<QByteArray> texts;
    int start = 0;
    // "A\0\0B\0" has its ends at 1, 2 and 4: A, a skipped empty piece, B.
    for (int end = data.indexOf('\0'); end >= 0; start = end + 1, end = data.indexOf('\0', start))
        if (end > start)
            texts.append(data.mid(start, end - start));
    return texts;
}

QList<QByteArray> zt_clipboard_records(const QMimeData *mime, const char *format)
{
    const QString f = QString::fromLatin1(format);
    if (!mime || !mime->hasFormat(f))
        return {};
    return zt_clipboard_records(mime->data(f));
}
