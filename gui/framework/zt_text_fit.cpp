/*
 * Measures strings line by line, split at '\n', and either shortens them with an ellipsis or steps
 * a font down until they fit a pixel width. Both ways rest on bounded_line, which limits how many
 * characters of a line are shaped, so a huge string costs no more than its width allows. The
 * functions share no state beyond a constant and hand back new values.
 */
#include "gui/framework/zt_text_fit.h"

#include <QStringList>
#include <algorithm>

namespace {

const QChar k_ellipsis(0x2026);

// Shaping costs the whole line: a line of more characters than four per
// pixel of room (and 64) is cut there first, it cannot fit in any case.
QString bounded_line(const QString &line, qreal width)
{
    // The width is brought into 0..1e6 before the conversion, so the int product cannot overflow:
    // 100 px allows 464 characters, a negative width 64.
    const int most = int(std::min<qreal>(std::max<qreal>(0, width), 1e6)) * 4 + 64;
    if (line.size() <= most)
        return line;
    QString cut = line.left(most);
    // A cut inside a surrogate pair would leave half a character. cut is not empty here, as most
    // is at least 64.
    if (cut.at(cut.size() - 1).isHighSurrogate())
        cut.chop(1);
    return cut;
}

QString elide_line(const QString &line, const QFontMetricsF &fm, qreal width)
{
    width = std::max<qreal>(0, width);
    const QString cut = bounded_line(line, width);
    QString out = fm.elidedText(cut, Qt::ElideRight, width);
    if (cut.size() < line.size() && !out.endsWith(k_ellipsis)) {
        // Cut, yet what is left fits: the ellipsis still says so.
        out = fm.elidedText(cut, Qt::ElideRight, std::max<qreal>(0, width - fm.horizontalAdvance(k_ellipsis)));
        // The shortened text fitted the reduced width whole, so the ellipsis goes into the room
        // just set aside for it.
        if (!out.endsWith(k_ellipsis))
            out += k_ellipsis;
    }
    return out;
}

bool wider_than(const QString &text, const QFontMetricsF &fm, qreal width)
{
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString cut = bounded_line(line, width);
        if (cut.size() < line.size() || fm.horizontalAdvance(cut) > width)
            return true;
    }
    return false;
}

} // namespace

QString zt_elide_lines(const QString &text, const QFontMetricsF &fm, qreal width)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = elide_line(line, fm, width);
    return lines.join(QLatin1Char('\n'));
}

QString zt_elide_keep_tail(const QString &head, const QString &tail, const QFontMetricsF &fm, qreal width,
                           bool head_start)
{
    QStringList lines = head.split(QLatin1Char('\n'));
    const qreal tail_width = fm.horizontalAdvance(tail);
    for (int i = 0; i < lines.size(); ++i) {
        const bool last = i == lines.size() - 1;
        if (!last) {
            lines[i] = elide_line(lines[i], fm, width);
            continue;
        }
        // No room for the tail alone: head is still the uncut text, so everything is elided afresh
        // and the lines done so far are dropped.
        if (tail_width > width)
            return zt_elide_lines(head + tail, fm, width);
        if (wider_than(lines[i], fm, width - tail_width)) {
            const QString shown = elide_line(lines[i], fm, width - tail_width);
            if (head_start && (shown.isEmpty() || shown == QString(k_ellipsis))) {
                lines[i] = elide_line(lines[i] + tail, fm, width);
                continue;
            }
            lines[i] = shown;
        }
        lines[i] += tail;
    }
    return lines.join(QLatin1Char('\n'));
}

QFont zt_font_to_fit(QFont font, const QString &text, qreal width, int min_px)
{
    int px = font.pixelSize();
    if (px <= 0)
        return font;
    // Held to 1..px, so that a font already smaller than min_px is not enlarged.
    min_px = std::max(1, std::min(min_px, px));
    while (px > min_px && wider_than(text, QFontMetricsF(font), width)) {
        --px;
        font.setPixelSize(px);
    }
    return font;
}
