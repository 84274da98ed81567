/*
 * Computes the strokes of plus and minus signs from one shared geometry, so that both signs line
 * up in equal rectangles.
 */
#include "gui/tiles/zt_sign_strokes.h"

#include <QPainter>

ZT_Sign_Strokes zt_sign_strokes(const QRect &r, int inset_percent)
{
    const int w = r.right() - r.left() + 1;
    const int h = r.bottom() - r.top() + 1;
    const int dx = int(double(w) * inset_percent / 100.0);
    const int dy = int(double(h) * inset_percent / 100.0);
    const int inner_left = r.left() + dx;
    const int inner_top = r.top() + dy;
    const int inner_w = w - 2 * dx;
    const int inner_h = h - 2 * dy;
    // Example: a 100 x 50 rectangle at 0,0 with inset 20 gives dx 20 and dy 10, a horizontal
    // stroke from 20,25 to 80,25 and a vertical one from 50,10 to 50,40.
    const int yc = inner_top + inner_h / 2;
    const int xc = inner_left + inner_w / 2;
    ZT_Sign_Strokes s;
    s.horizontal = QLine(r.left() + dx, yc, r.right() - dx + 1, yc);
    s.vertical = QLine(xc, r.top() + dy, xc, r.bottom() - dy + 1);
    return s;
}

void zt_draw_minus_strokes(QPainter &p, const QRect &r, int inset_percent)
{
    p.drawLine(zt_sign_strokes(r, inset_percent).horizontal);
}

void zt_draw_plus_strokes(QPainter &p, const QRect &r, int inset_percent)
{
    const ZT_Sign_Strokes s = zt_sign_strokes(r, inset_percent);
    p.drawLine(s.horizontal);
    p.drawLine(s.vertical);
}
