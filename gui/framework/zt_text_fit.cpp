#include "gui/framework/zt_text_fit.h"

#include <QStringList>
#include <algorithm>

namespace {
qreal widest_line(const QString &text, const QFontMetricsF &fm)
{
    qreal widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}
} // namespace

QString zt_elide_lines(const QString &text, const QFontMetricsF &fm, qreal width)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = fm.elidedText(line, Qt::ElideRight, std::max<qreal>(0, width));
    return lines.join(QLatin1Char('\n'));
}

QString zt_elide_keep_tail(const QString &head, const QString &tail, const QFontMetricsF &fm, qreal width)
{
    QStringList lines = head.split(QLatin1Char('\n'));
    const qreal tail_width = fm.horizontalAdvance(tail);
    for (int i = 0; i < lines.size(); ++i) {
        const bool last = i == lines.size() - 1;
        if (!last) {
            lines[i] = fm.elidedText(lines[i], Qt::ElideRight, std::max<qreal>(0, width));
            continue;
        }
        if (tail_width > width)
            return zt_elide_lines(head + tail, fm, width);
        if (fm.horizontalAdvance(lines[i]) + tail_width > width)
            lines[i] = fm.elidedText(lines[i], Qt::ElideRight, width - tail_width);
        lines[i] += tail;
    }
    return lines.join(QLatin1Char('\n'));
}

QFont zt_font_to_fit(QFont font, const QString &text, qreal width, int min_px)
{
    int px = font.pixelSize();
    if (px <= 0)
        return font;
    min_px = std::max(1, std::min(min_px, px));
    while (px > min_px && widest_line(text, QFontMetricsF(font)) > width) {
        --px;
        font.setPixelSize(px);
    }
    return font;
}
