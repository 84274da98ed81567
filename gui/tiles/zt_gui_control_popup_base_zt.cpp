/*
 * Adds stroke, triangle and level slider drawing to the popup base, and sets a 5 x 5 grid with a
 * wider default margin for both classes here. The slider runs downwards, 0 at the top and 100 at
 * the bottom. y_to_level turns a position into a level, while level_to_y and knob_rect turn a
 * level into a position. These three measure over the full height of the rectangle they are given;
 * draw_level_slider first takes an inset off both ends, so that the knob has room there.
 */
#include "gui/tiles/zt_gui_control_popup_base_zt.h"

#include "gui/framework/zt_bounded_number.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "gui/tiles/zt_sign_strokes.h"

namespace {
QPen popup_zt_stroke_pen(const QColor &color, int width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

int popup_zt_w(const QRect &r)
{
    // QRect::right() is the last pixel inside, not the edge after it, hence the 1.
    return r.right() - r.left() + 1;
}

int popup_zt_h(const QRect &r)
{
    return r.bottom() - r.top() + 1;
}
} // namespace

CZT_Gui_Control_Popup_Base_Zt::CZT_Gui_Control_Popup_Base_Zt(CZT_Gui_Control *owner)
    : CZT_Gui_Control_Popup_Base(owner)
{
    // Replaces the base's default margin of 2: a cell of 100 x 100 now loses 6 pixels on each side
    // wherever the default is asked for.
    set_grid(5, 5, 6.0f);
}

void CZT_Gui_Control_Popup_Base_Zt::draw_horizontal_stroke(QPainter *p, QRect r, QColor color, int inset_percent,
                                                           int pen_width)
{
    p->save();
    // Full opacity even if the caller paints dimmed; restore brings the caller's value back.
    p->setOpacity(1.0);
    p->setPen(popup_zt_stroke_pen(color, pen_width));
    zt_draw_minus_strokes(*p, r, inset_percent);
    p->restore();
}

void CZT_Gui_Control_Popup_Base_Zt::draw_vertical_stroke(QPainter *p, QRect r, QColor color, int inset_percent,
                                                         int pen_width)
{
    p->save();
    p->setOpacity(1.0);
    p->setPen(popup_zt_stroke_pen(color, pen_width));
    p->drawLine(zt_sign_strokes(r, inset_percent).vertical);
    p->restore();
}

void CZT_Gui_Control_Popup_Base_Zt::draw_level_slider(QPainter *p, QRect r, float level, QColor track_fill,
                                                      QColor line)
{
    p->save();
    const int w = popup_zt_w(r);
    const int track_left = r.left() + 2;
    const int track_right = r.right() - 2;
    // The ends stay free by 0.4 of the width. For a rectangle at the origin, 50 wide and 240 high,
    // the track runs from 20 to 219, so th is 200 and level 25 lies at y = 20 + 50 = 70.
    const int track_top = r.top() + int(0.4 * w);
    const int track_bottom = r.bottom() - int(0.4 * w);
    const int tw = w - 4;
    const int th = track_bottom - track_top + 1;
    const double d = 0.8 * tw;
    const double knob_left = (track_left + tw / 2) - d / 2;
    // The level is drawn within its scale, 0 to 100 %.
    const double level_y = track_top + th / 100.0 * zt_in_scale(level, 0.0, 100.0);
    const double knob_top = level_y - d / 2;

    p->setBrush(track_fill);
    p->setPen(QPen(line, 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p->drawRect(QRect(QPoint(track_left, track_top), QPoint(track_right, track_bottom)));
    p->setBrush(line);
    // Lines every 8 pixels mark the part from the top down to the level. They come before the
    // knob, which then covers the last of them.
    for (int y = track_top; y < level_y; y += 8)
        p->drawLine(track_left + 2, y, track_right - 1, y);

    p->setPen(QPen(line, 2));
    const QPointF c(int(knob_left + d / 2), int(knob_top + d / 2));
    QRadialGradient g(c, 0.8 * w);
    const QColor grey(QStringLiteral("gray"));
    g.setColorAt(0, grey.lighter(120));
    g.setColorAt(0.5, grey);
    g.setColorAt(1, grey.darker(120));
    p->setBrush(g);
    p->drawEllipse(QRectF(knob_left + 2, knob_top + 2, d - 4, d - 4));
    p->restore();
}

double CZT_Gui_Control_Popup_Base_Zt::y_to_level(double y, QRect r)
{
    const int h = popup_zt_h(r);
    if (h <= 0)
        return 0;
    // Whole percent, rounded down: at a height of 200, y = 51 below the top gives 25. The last row
    // gives 99, so 100 needs a y past the bottom edge. Positions outside the rectangle end at 0 or
    // 100, which keeps a drag beyond it in range.
    const double v = std::floor((y - r.top()) / (h * 0.01));
    return std::max(0.0, std::min(100.0, v));
}

QRectF CZT_Gui_Control_Popup_Base_Zt::knob_rect(double level, QRect r)
{
    const int w = popup_zt_w(r);
    // Taken from the full width, so the rectangle is larger than the painted knob: at width 50 it
    // is 40 across, where draw_level_slider paints 32.8.
    const double d = 0.8 * w;
    return QRectF(r.left() + w / 2 - d / 2, r.top() + zt_in_scale(level, 0.0, 100.0) * popup_zt_h(r) / 100.0 - d / 2, d,
                  d);
}

double CZT_Gui_Control_Popup_Base_Zt::level_to_y(double level, QRect r)
{
    // Undoes y_to_level to the whole percent: at a height of 200, level 25 gives 50 below the top,
    // which reads back as 25.
    return r.top() + popup_zt_h(r) / 100.0 * zt_in_scale(level, 0.0, 100.0);
}

void CZT_Gui_Control_Popup_Base_Zt::draw_triangle_left(QPainter *p, QRect r, QColor color, int inset_percent,
                                                       int pen_width)
{
    const int w = popup_zt_w(r), h = popup_zt_h(r);
    const int dx = int(w * inset_percent / 100.0), dy = int(h * inset_percent / 100.0);
    const double il = r.left() + dx, it = r.top() + dy;
    const double iw = w - 2 * dx, ih = h - 2 * dy;
    p->save();
    p->setOpacity(1.0);
    p->setPen(popup_zt_stroke_pen(color, pen_width));
    p->setBrush(color);
    // The upright side lies on the right and the tip 30 % in from the left. In 100 x 100 with an
    // inset of 20, the side is at x = 80 from y = 20 to 80 and the tip at (38, 50). The pen adds
    // half its width all round.
    const QPointF pts[3] = {{il + iw, it}, {il + 0.3 * iw, it + int(ih) / 2}, {il + iw, it + ih}};
    p->drawPolygon(pts, 3);
    p->restore();
}

void CZT_Gui_Control_Popup_Base_Zt::draw_triangle_right(QPainter *p, QRect r, QColor color, int inset_percent,
                                                        int pen_width)
{
    const int w = popup_zt_w(r), h = popup_zt_h(r);
    const int dx = int(w * inset_percent / 100.0), dy = int(h * inset_percent / 100.0);
    const double il = r.left() + dx, it = r.top() + dy;
    const double iw = w - 2 * dx, ih = h - 2 * dy;
    p->save();
    p->setOpacity(1.0);
    p->setPen(popup_zt_stroke_pen(color, pen_width));
    p->setBrush(color);
    // Mirror image of draw_triangle_left: with the same numbers the upright side is at x = 20 and
    // the tip at (62, 50).
    const QPointF pts[3] = {{il, it}, {il + 0.7 * iw, it + int(ih) / 2}, {il, it + ih}};
    p->drawPolygon(pts, 3);
    p->restore();
}

CZT_Gui_Control_Popup_Base_Kovr::CZT_Gui_Control_Popup_Base_Kovr(CZT_Gui_Control *owner)
    : CZT_Gui_Control_Popup_Base(owner)
{
    // The same grid as the other class sets; the two share no code for it, so a change to one
    // leaves the other as it is.
    set_grid(5, 5, 6.0f);
}
