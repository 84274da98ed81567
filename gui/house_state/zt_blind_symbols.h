// The blind move symbols of the house-state family (4 px pen, filled in the
// colour): up to the end, down to the end, stop.
#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// A line 2 px below the top and a triangle from 3 px below the top centre
// to the bottom edge.
void draw_blind_symbol_up(QPainter &p, const QRectF &r, const QColor &colour);
// A line along the bottom edge and a triangle from 3 px below the top to
// the bottom centre.
void draw_blind_symbol_down(QPainter &p, const QRectF &r, const QColor &colour);
// The rectangle, filled.
void draw_blind_symbol_stop(QPainter &p, const QRectF &r, const QColor &colour);
