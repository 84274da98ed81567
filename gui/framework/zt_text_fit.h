// Fitting painted texts into their areas: lines cut with an ellipsis where
// they are wider than the area, and fonts made smaller down to a least size.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

// Each line of text cut to width, with an ellipsis where it is wider.
QString zt_elide_lines(const QString &text, const QFontMetricsF &fm, qreal width);
// head followed by tail, cut to width: the last line of head gives way first
// so that tail (a value and its unit) stays whole where it fits at all.
// head_start: where not one character of that line would show beside the
// tail, the line and the tail are cut at their end instead, so that the
// start of the head shows.
QString zt_elide_keep_tail(const QString &head, const QString &tail, const QFontMetricsF &fm, qreal width,
                           bool head_start = false);
// The font's pixel size lowered, not below min_px, until every line of text
// is at most width wide.
QFont zt_font_to_fit(QFont font, const QString &text, qreal width, int min_px);
