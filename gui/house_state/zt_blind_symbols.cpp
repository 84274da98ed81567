/*
 * Draws line, triangle and rectangle shapes placed relative to the given rectangle, between save
 * and restore so that the caller's pen and brush come back unchanged.
 */
#include "gui/house_state/zt_blind_symbols.h"

#include <QPainter>

void draw_blind_symbol_up(QPainter &p, const QRectF &r, const QColor &colour)
{
    p.save();
    p.setPen(QPen(colour, 4));
    p.setBrush(colour);
    // Half of the 4 px pen lies above the line, so its upper edge just meets the top of r.
    p.drawLine(QPointF(r.x(), r.y() + 2), QPointF(r.right(), r.y() + 2));
    const QPointF tri[] = {{r.x() + 0.5 * r.width(), r.y() + 3}, {r.x(), r.bottom()}, {r.right(), r.bottom()}};
    p.drawPolygon(tri, 3);
    p.restore();
}

void draw_blind_symbol_down(QPainter &p, const QRectF &r, const QColor &colour)
{
    p.save();
    p.setPen(QPen(colour, 4));
    p.setBrush(colour);
    p.drawLine(QPointF(r.x(), r.bottom()), QPointF(r.right(), r.bottom()));
    const QPointF tri[] = {{r.x() + 0.5 * r.width(), r.bottom()}, {r.x(), r.y() + 3}, {r.right(), r.y() + 3}};
    p.drawPolygon(tri, 3);
    p.restore();
}

void draw_blind_symbol_stop(QPainter &p, const QRectF &r, const QColor &colour)
{
    p.save();
    p.setPen(QPen(colour, 4));
    p.setBrush(colour);
    p.drawRect(r);
    p.restore();
}
