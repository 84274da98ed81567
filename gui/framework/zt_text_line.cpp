/*
 * Draws a single line of text at an aligned position from glyph runs shaped earlier.
 * zt_draw_text_line asks layout_covers first, and where the answer is no, QPainter::drawText does
 * the work. Otherwise line_for looks the line up, laying it out on a miss, and the runs are drawn
 * at offsets worked out from the flags. The kept lines sit in a function-local static without a
 * lock, so drawing and counting must stay on one thread.
 */
#include "gui/framework/zt_text_line.h"

#include <QGlyphRun>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <memory>

namespace {

constexpr int k_max_chars = 64;
constexpr int k_max_kept = 1024;

// The dpi is part of the key because a font sized in points gets other glyph sizes on a device of
// another resolution.
struct Line_Key {
    QString text;
    QFont font;
    int dpi;
    bool operator==(const Line_Key &o) const { return dpi == o.dpi && text == o.text && font == o.font; }
};

uint qHash(const Line_Key &k, uint seed = 0)
{
    return ::qHash(k.text, seed) ^ ::qHash(k.font, seed) ^ uint(k.dpi);
}

// QTextLayout cannot be copied, so the hash holds each Line through a shared_ptr; that also keeps
// its address when the hash grows.
struct Line {
    QTextLayout layout;
    QList<QGlyphRun> runs; // the line's glyphs, positioned as it draws them
    qreal width = 0;  // natural width
    qreal height = 0; // ascent + descent
};

// The layouts of the GUI thread; emptied whole when full.
QHash<Line_Key, std::shared_ptr<Line>> &kept()
{
    static QHash<Line_Key, std::shared_ptr<Line>> lines;
    return lines;
}

bool layout_covers(const QPainter &p, int flags, const QString &text)
{
    constexpr int unsupported = Qt::TextWordWrap | Qt::TextWrapAnywhere | Qt::TextJustificationForced
                                | Qt::TextShowMnemonic | Qt::TextHideMnemonic | Qt::TextForceRightToLeft
                                | Qt::AlignJustify;
    if ((flags & unsupported) || text.isEmpty() || text.size() > k_max_chars
        || p.layoutDirection() == Qt::RightToLeft)
        return false;
    const QFont &f = p.font();
    if (f.underline() || f.strikeOut() || f.overline())
        return false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // line breaks, tabs, length variants; and anything that may run
        // right to left (so that the painter's automatic direction is left
        // to right)
        if (u == '\n' || u == '\r' || u == '\t' || u == 0x9c || u == QChar::LineSeparator
            || u == QChar::ParagraphSeparator || u >= 0x0590)
            return false;
    }
    return true;
}

const Line &line_for(const QPainter &p, const QString &text)
{
    const QPaintDevice *device = p.device();
    Line_Key key{text, p.font(), device ? device->logicalDpiY() : 0};
    auto &lines = kept();
    auto it = lines.constFind(key);
    if (it != lines.constEnd())
        return **it;
    // This frees lines handed out by earlier calls: a reference from line_for holds only until the
    // next call.
    if (lines.size() >= k_max_kept)
        lines.clear();
    auto line = std::make_shared<Line>();
    line->layout.setText(text);
    line->layout.setFont(p.font());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    line->layout.setTextOption(option);
    line->layout.setCacheEnabled(true);
    line->layout.beginLayout();
    QTextLine l = line->layout.createLine();
    // The very large width keeps the text from wrapping, so the one line created takes all of it.
    l.setLineWidth(0x01000000);
    l.setPosition(QPointF(0, 0));
    line->layout.endLayout();
    line->width = l.naturalTextWidth();
    line->height = l.ascent() + l.descent();
    line->runs = l.glyphRuns();
    return *lines.insert(key, line).value();
}

} // namespace

void zt_draw_text_line(QPainter &p, const QRectF &r, int flags, const QString &text)
{
    if (!layout_covers(p, flags, text)) {
        p.drawText(r, flags, text);
        return;
    }
    const Line &line = line_for(p, text);
    const QTextLine l = line.layout.lineAt(0);
    qreal xoff = 0, yoff = 0;
    // With neither flag the text stays at the top; with both, AlignBottom wins. The horizontal
    // flags work the same way, with AlignRight first.
    if (flags & Qt::AlignBottom)
        yoff = r.height() - line.height;
    else if (flags & Qt::AlignVCenter)
        yoff = (r.height() - line.height) / 2;
    if (flags & Qt::AlignRight)
        xoff = r.width() - line.width;
    else if (flags & Qt::AlignHCenter)
        xoff = (r.width() - line.width) / 2;
    // Clipping is set up only where the line sticks out: 120 px centred in 100 gives xoff -10, so
    // both ends are cut.
    const bool clip = !(flags & Qt::TextDontClip) && !r.contains(QRectF(r.x() + xoff, r.y() + yoff, line.width, line.height));
    if (clip) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
    }
    // The glyphs are placed by the advance; the offset from the natural width served only the clip
    // test.
    const qreal advance = l.horizontalAdvance();
    xoff = 0;
    if (flags & Qt::AlignRight)
        xoff = r.width() - advance;
    else if (flags & Qt::AlignHCenter)
        xoff = (r.width() - advance) / 2;
    // the glyphs as QTextLine::draw draws them, without laying them out again
    const QPointF at(r.x() + xoff, r.y() + yoff);
    for (const QGlyphRun &run : line.runs)
        p.drawGlyphRun(at, run);
    if (clip)
        p.restore();
}

int zt_text_line_kept()
{
    return kept().size();
}
