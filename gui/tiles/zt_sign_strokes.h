// Geometry of the plus and minus signs drawn on tiles, popups and keys.
//
// One definition for every sign: the rectangle is shrunk by the inset (in
// percent of its width and height); the horizontal stroke runs across its
// vertical centre, the vertical stroke down its horizontal centre. Rectangles
// are QRect with inclusive corners; a stroke ends one pixel past the shrunk
// rectangle's right or bottom edge. A minus is the horizontal stroke, a plus
// both. The drawing functions use the painter's current pen as it is, so the
// caller chooses colour, width and caps.
#pragma once

#include <QLine>
#include <QRect>

class QPainter;

struct ZT_Sign_Strokes {
    QLine horizontal;
    QLine vertical;
};

ZT_Sign_Strokes zt_sign_strokes(const QRect &r, int inset_percent);

// With the painter's current pen; nothing else of the painter changes.
void zt_draw_minus_strokes(QPainter &p, const QRect &r, int inset_percent);
void zt_draw_plus_strokes(QPainter &p, const QRect &r, int inset_percent);
