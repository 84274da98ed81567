#include "logger/zt_logger_graph.h"

#include <cmath>

namespace {

constexpr int k_strip_segments = 16;

// Sutherland-Hodgman against the rows lo <= y <= hi.
void clip_rows(const QPolygonF &in, double lo, double hi, QPolygonF &tmp, QPolygonF &out)
{
    const QPolygonF *src = &in;
    for (int pass = 0; pass < 2; ++pass) {
        QPolygonF &dst = pass == 0 ? tmp : out;
        dst.clear();
        const double limit = pass == 0 ? lo : hi;
        const auto inside = [&](const QPointF &p) { return pass == 0 ? p.y() >= lo : p.y() <= hi; };
        const int n = src->size();
        for (int i = 0; i < n; ++i) {
            const QPointF &p = (*src)[i];
            const QPointF &q = (*src)[(i + 1) % n];
            const bool p_in = inside(p);
            if (p_in)
                dst.append(p);
            if (p_in != inside(q))
                dst.append(QPointF(p.x() + (limit - p.y()) * (q.x() - p.x()) / (q.y() - p.y()), limit));
        }
        src = &dst;
    }
}

} // namespace

ZT_Logger_Graph *ZT_Logger_Graph::add_to(QCustomPlot *plot)
{
    ZT_Logger_Graph *graph = new ZT_Logger_Graph(plot->xAxis, plot->yAxis);
    graph->setName(QLatin1String("Graph ") + QString::number(plot->graphCount() - 1));
    return graph;
}

void ZT_Logger_Graph::drawFill(QCPPainter *painter, QVector<QPointF> *lines) const
{
    const QTransform device = painter->deviceTransform();
    if (mChannelFillGraph || keyAxis()->orientation() != Qt::Horizontal || keyAxis()->rangeReversed() ||
        valueAxis()->scaleType() != QCPAxis::stLinear || device.type() > QTransform::TxScale ||
        device.m11() <= 0) {
        QCPGraph::drawFill(painter, lines);
        return;
    }
    if (mLineStyle == lsImpulse || painter->brush().style() == Qt::NoBrush || painter->brush().color().alpha() == 0)
        return;
    applyFillAntialiasingHint(painter);
    const double sx = device.m11(), dx = device.dx();
    const QRectF clip = clipRect();
    const double lo = clip.top() - 2, hi = clip.bottom() + 2;
    QPolygonF strip, tmp, clipped;
    const auto flush = [&](double x, double base) {
        strip.append(QPointF(x, base));
        clip_rows(strip, lo, hi, tmp, clipped);
        if (clipped.size() >= 3)
            painter->drawPolygon(clipped);
        strip.clear();
    };
    const QPointF *pt = lines->constData();
    for (const QCPDataRange &segment : getNonNanSegments(lines, Qt::Horizontal)) {
        const int begin = segment.begin(), end = segment.end();
        if (end - begin < 2)
            continue;
        const double base = getFillBasePoint(pt[begin]).y();
        strip.clear();
        strip.append(QPointF(pt[begin].x(), base));
        strip.append(pt[begin]);
        int count = 0;
        for (int i = begin + 1; i < end; ++i) {
            const QPointF &p = pt[i - 1], &q = pt[i];
            if (count >= k_strip_segments) {
                // the cut lies on a device pixel border, so antialiased
                // strips cover each pixel exactly as the whole polygon does
                const double x = (std::floor(sx * q.x() + dx) - dx) / sx;
                if (x > p.x() && x < q.x()) {
                    const QPointF cut(x, p.y() + (q.y() - p.y()) * (x - p.x()) / (q.x() - p.x()));
                    strip.append(cut);
                    flush(x, base);
                    strip.append(QPointF(x, base));
                    strip.append(cut);
                    count = 0;
                } else if (x == p.x() && x < q.x()) {
                    flush(x, base);
                    strip.append(QPointF(x, base));
                    strip.append(p);
                    count = 0;
                }
            }
            strip.append(q);
            ++count;
        }
        flush(pt[end - 1].x(), base);
    }
}
