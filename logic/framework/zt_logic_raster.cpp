/*
 * Counts and paints the grid of dots behind the logic blocks. Painting asks the count first, so
 * both follow one rule for when nothing is drawn, then narrows the grid to the exposed part and
 * draws it row by row.
 */
#include "logic/framework/zt_logic_raster.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>
#include <algorithm>

long long logic_raster_dot_count(const QSize &size, int spacing)
{
    if (spacing <= 0 || size.width() <= 1 || size.height() <= 1)
        return 0;
    // Width 101 at spacing 10 gives 100 / 10 = 10 columns, x = 10 to 100.
    return (long long)((size.width() - 1) / spacing) * ((size.height() - 1) / spacing);
}

void paint_logic_raster(QPainter &painter, const QSize &size, int spacing, const QColor &colour, const QRect &exposed)
{
    if (logic_raster_dot_count(size, spacing) == 0)
        return;
    // Dots at multiples of the spacing, inside the size less one pixel and
    // the exposed rectangle.
    QRect area(1, 1, size.width() - 1, size.height() - 1);
    if (!exposed.isNull())
        area &= exposed;
    if (area.isEmpty())
        return;
    // Rounds the left edge up to a dot column: 23 at spacing 10 gives 32 / 10 * 10 = 30.
    const int x0 = std::max(spacing, (area.left() + spacing - 1) / spacing * spacing);
    const int y0 = std::max(spacing, (area.top() + spacing - 1) / spacing * spacing);
    const int x1 = std::min(size.width() - 1, area.right());
    const int y1 = std::min(size.height() - 1, area.bottom());
    if (x0 > x1 || y0 > y1)
        return;
    painter.save();
    painter.setPen(QPen(colour, 1));
    // The row's x values are built once; each line only rewrites y.
    QVector<QPoint> row;
    for (int x = x0; x <= x1; x += spacing)
        row.append(QPoint(x, 0));
    for (int y = y0; y <= y1; y += spacing) {
        for (QPoint &p : row)
            p.setY(y);
        painter.drawPoints(row.constData(), row.size());
    }
    painter.restore();
}
