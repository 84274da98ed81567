#include "logic/framework/zt_logic_raster.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QSize>
#include <QVector>

int logic_raster_snap(int value, int step)
{
    return step > 0 ? step * (value / step) : value;
}

long long logic_raster_dot_count(const QSize &size, int spacing)
{
    if (spacing <= 0 || size.width() <= 1 || size.height() <= 1)
        return 0;
    return (long long)((size.width() - 1) / spacing) * ((size.height() - 1) / spacing);
}

void paint_logic_raster(QPainter &painter, const QSize &size, int spacing, const QColor &colour)
{
    if (logic_raster_dot_count(size, spacing) == 0)
        return;
    painter.save();
    painter.setPen(QPen(colour, 1));
    QVector<QPoint> row;
    for (int x = spacing; x <= size.width() - 1; x += spacing)
        row.append(QPoint(x, 0));
    for (int y = spacing; y <= size.height() - 1; y += spacing) {
        for (QPoint &p : row)
            p.setY(y);
        painter.drawPoints(row.constData(), row.size());
    }
    painter.restore();
}
