// One line of text drawn as QPainter::drawText(rect, flags, text) draws it,
// from a layout kept by text and font: a text painted again (a percentage,
// a state, a value shown before) is not shaped again. Texts that the kept
// layout does not cover (several lines, tabs, wrapping, mnemonics, right to
// left, decorated fonts, long texts) are drawn by QPainter as they are.
#pragma once

#include <QRectF>
#include <QString>

class QPainter;

void zt_draw_text_line(QPainter &p, const QRectF &r, int flags, const QString &text);

// Layouts kept at the moment (at most a bounded number).
int zt_text_line_kept();
