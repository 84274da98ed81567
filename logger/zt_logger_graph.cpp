#include "logger/zt_logger_graph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <cstdint>
#include <vector>

namespace {

constexpr int k_strip_segments = 16;

// Sutherland-Hodgman against the sides left, right, top and bottom that are
// finite.
void clip_polygon(QPolygonF &polygon, const std::array<double, 4> &sides, QPolygonF &tmp)
{
    for (int side = 0; side < 4; ++side) {
        const double limit = sides[std::size_t(side)];
        if (std::isinf(limit))
            continue;
        const bool across = side < 2; // x is held
        const auto inside = [&](const QPointF &p) {
            const double v = across ? p.x() : p.y();
            return side % 2 == 0 ? v >= limit : v <= limit;
        };
        tmp.clear();
        const int n = polygon.size();
        for (int i = 0; i < n; ++i) {
            const QPointF &p = polygon[i];
            const QPointF &q = polygon[(i + 1) % n];
            const bool p_in = inside(p);
            if (p_in)
                tmp.append(p);
            if (p_in != inside(q))
                tmp.append(across ? QPointF(limit, p.y() + (limit - p.x()) * (q.y() - p.y()) / (q.x() - p.x()))
                                  : QPointF(p.x() + (limit - p.y()) * (q.x() - p.x()) / (q.y() - p.y()), limit));
        }
        polygon.swap(tmp);
    }
}

// The fill of the points [begin, end) down to base in strips of a few line
// segments; sx and dx map x to device pixels.
void fill_strips(QCPPainter *painter, const QPointF *pt, int begin, int end, double base, double sx, double dx,
                 double lo, double hi)
{
    const double inf = std::numeric_limits<double>::infinity();
    QPolygonF strip, tmp, clipped;
    const auto flush = [&](double x) {
        strip.append(QPointF(x, base));
        clipped = strip;
        clip_polygon(clipped, {-inf, inf, lo, hi}, tmp);
        if (clipped.size() >= 3)
            painter->drawPolygon(clipped);
        strip.clear();
    };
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
                flush(x);
                strip.append(QPointF(x, base));
                strip.append(cut);
                count = 0;
            } else if (x == p.x() && x < q.x()) {
                flush(x);
                strip.append(QPointF(x, base));
                strip.append(p);
                count = 0;
            }
        }
        strip.append(q);
        ++count;
    }
    flush(pt[end - 1].x());
}

// Each byte of x times a / 255, rounded as the raster engine's blending does.
quint32 scale_bytes(quint32 x, quint32 a)
{
    quint32 rb = (x & 0xff00ff) * a;
    rb = ((rb + ((rb >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    quint32 ag = ((x >> 8) & 0xff00ff) * a;
    ag = (ag + ((ag >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return ag | rb;
}

// The raster engine's antialiased fill: a polygon reaching beyond this many
// pixels is first clipped to the device, then its vertices are put on a
// 1/64 pixel grid and its edges followed in 1/256 pixel units, each
// crossing of a row or column border rounded down to a unit.
using Unit = std::int64_t;
constexpr Unit k_unit = 256;
constexpr double k_coord_limit = 32767;
// Far beyond any device; an edge to a vertex held there moves by far less
// than a unit inside.
constexpr double k_beyond = 1e15;

Unit floor_div(Unit n, Unit d) // d > 0
{
    const Unit q = n / d;
    return n % d < 0 ? q - 1 : q;
}

// The share of each pixel of a box that a polygon covers, odd-even, as the
// raster engine counts it: 256 a whole pixel. Each part of an edge in a
// cell adds its height (signed by the edge's direction) less the part of
// the cell left of it to that cell, and that part to the next cell; summed
// along the row, the cells give each pixel's share.
class Coverage {
public:
    void start(int width, int height)
    {
        m_width = width;
        m_height = height;
        m_stride = width + 2;
        const std::size_t cells = std::size_t(m_stride) * std::size_t(height);
        if (m_cells.size() < cells)
            m_cells.resize(cells); // finish() leaves the cells at 0
    }

    // An edge in units from the box's corner.
    void add_edge(Unit xa, Unit ya, Unit xb, Unit yb)
    {
        if (ya == yb)
            return;
        const bool down = yb > ya;
        const Unit x0 = down ? xa : xb, y0 = down ? ya : yb, x1 = down ? xb : xa, y1 = down ? yb : ya;
        const Unit dx = x1 - x0, dy = y1 - y0;
        const Unit first = std::max<Unit>(0, floor_div(y0, k_unit));
        const Unit last = std::min<Unit>(m_height - 1, floor_div(y1 - 1, k_unit));
        const auto x_at = [&](Unit y) { return y <= y0 ? x0 : y >= y1 ? x1 : x0 + floor_div((y - y0) * dx, dy); };
        Unit top_x = x_at(first * k_unit);
        for (Unit r = first; r <= last; ++r) {
            const Unit top = std::max(y0, r * k_unit), bottom = std::min(y1, (r + 1) * k_unit);
            const Unit bottom_x = x_at(bottom);
            quint32 *row = m_cells.data() + std::size_t(r) * std::size_t(m_stride);
            if (down)
                add_part(row, top_x, top - r * k_unit, bottom_x, bottom - r * k_unit);
            else
                add_part(row, bottom_x, bottom - r * k_unit, top_x, top - r * k_unit);
            top_x = bottom_x;
        }
    }

    // The colour of each pixel's share, out of colours[256]; the cells are
    // cleared for the next polygon.
    void finish(const quint32 *colours, quint32 *pixels)
    {
        for (int r = 0; r < m_height; ++r) {
            quint32 *row = m_cells.data() + std::size_t(r) * std::size_t(m_stride);
            quint32 *out = pixels + std::size_t(r) * std::size_t(m_width);
            quint32 sum = 0; // the cells add up modulo 2^32, the sum is small
            for (int i = 0; i < m_width; ++i) {
                sum += row[i];
                row[i] = 0;
                // 2 * 256 * 256 a whole pixel, rounded down to 1/256
                const qint32 area = qint32(sum);
                int share = std::abs(area >= 0 ? area >> 9 : -((-area + 511) >> 9)) & 511;
                if (share > 256)
                    share = 512 - share;
                out[i] = colours[std::min(share, 255)];
            }
            row[m_width] = row[m_width + 1] = 0;
        }
    }

private:
    // The part of an edge in one row, from (xa, ya) to (xb, yb), the y from
    // the row's top.
    void add_part(quint32 *row, Unit xa, Unit ya, Unit xb, Unit yb)
    {
        if (ya == yb)
            return;
        const Unit ca = floor_div(xa, k_unit), cb = floor_div(xb, k_unit);
        if (ca == cb) {
            add_cell(row, ca, xa - ca * k_unit, xb - ca * k_unit, yb - ya);
            return;
        }
        // from left to right; the heights keep the edge's direction
        const bool right = xa < xb;
        const Unit xl = right ? xa : xb, yl = right ? ya : yb, xr = right ? xb : xa, yr = right ? yb : ya;
        const Unit sign = right ? 1 : -1;
        const auto y_at = [&](Unit x) { return yl + floor_div((x - xl) * (yr - yl), xr - xl); };
        Unit c = std::min(ca, cb), x = xl, y = yl;
        if (c < 0) {
            // what lies left of the box counts in full from its first pixel
            const Unit y0 = xr <= 0 ? yr : y_at(0);
            add_cell(row, -1, 0, 0, (y0 - yl) * sign);
            if (xr <= 0)
                return;
            c = 0;
            x = 0;
            y = y0;
        }
        const Unit last = std::max(ca, cb);
        for (; c <= last && c < m_width; ++c) {
            const Unit next_x = c == last ? xr : (c + 1) * k_unit;
            const Unit next_y = c == last ? yr : y_at(next_x);
            add_cell(row, c, x - c * k_unit, next_x - c * k_unit, (next_y - y) * sign);
            x = next_x;
            y = next_y;
        }
    }

    // In cell c (left of the box: -1) from fx_in to fx_out within it.
    void add_cell(quint32 *row, Unit c, Unit fx_in, Unit fx_out, Unit cover)
    {
        if (c >= m_width)
            return;
        if (c < 0) {
            row[0] += quint32(cover * 2 * k_unit);
            return;
        }
        const Unit area = (fx_in + fx_out) * cover;
        row[c] += quint32(cover * 2 * k_unit - area);
        row[c + 1] += quint32(area);
    }

    std::vector<quint32> m_cells;
    int m_width = 0;
    int m_height = 0;
    int m_stride = 2;
};

thread_local Coverage t_coverage;
thread_local QPolygonF t_polygon, t_clipped;
thread_local std::vector<quint32> t_pixels;

// The fill of the points [begin, end) down to base, blended as one image;
// device maps to device pixels, device_rect holds them, area is the part of
// the device drawn on and to_logical maps device pixels to the painter's
// coordinates without its world transform. The painter's own transform is
// kept.
void fill_coverage(QCPPainter *painter, const QPointF *pt, int begin, int end, double base, const QTransform &device,
                   const QRectF &device_rect, const QRect &area, const QTransform &to_logical, const quint32 *colours)
{
    // the polygon: base under the first point, the points, base under the last
    QPolygonF &polygon = t_polygon;
    polygon.clear();
    const auto add = [&](const QPointF &p) {
        // held where clipping stays finite
        const QPointF v = device.map(p);
        polygon.append(QPointF(std::min(std::max(v.x(), -k_beyond), k_beyond),
                               std::min(std::max(v.y(), -k_beyond), k_beyond)));
    };
    add(QPointF(pt[begin].x(), base));
    for (int i = begin; i < end; ++i)
        add(pt[i]);
    add(QPointF(pt[end - 1].x(), base));
    const auto bounds = [&] {
        double left = polygon[0].x(), right = left, top = polygon[0].y(), bottom = top;
        for (const QPointF &v : polygon) {
            left = std::min(left, v.x());
            right = std::max(right, v.x());
            top = std::min(top, v.y());
            bottom = std::max(bottom, v.y());
        }
        return QRectF(QPointF(left, top), QPointF(right, bottom));
    };
    QRectF outline = bounds();
    if (!(std::abs(outline.left()) <= k_coord_limit && std::abs(outline.right()) <= k_coord_limit &&
          std::abs(outline.top()) <= k_coord_limit && std::abs(outline.bottom()) <= k_coord_limit &&
          outline.width() <= k_coord_limit && outline.height() <= k_coord_limit)) {
        clip_polygon(polygon, {device_rect.left(), device_rect.right(), device_rect.top(), device_rect.bottom()},
                     t_clipped);
        if (polygon.size() < 3)
            return;
    }
    for (QPointF &v : polygon)
        v = QPointF(std::floor(v.x() * 64 + 0.5) / 64, std::floor(v.y() * 64 + 0.5) / 64);
    outline = bounds();
    const QRect box = area & QRect(QPoint(int(std::floor(outline.left())), int(std::floor(outline.top()))),
                                   QPoint(int(std::ceil(outline.right())) - 1, int(std::ceil(outline.bottom())) - 1));
    if (box.isEmpty())
        return;
    t_coverage.start(box.width(), box.height());
    const auto unit_x = [&](const QPointF &v) { return Unit(std::llround((v.x() - box.left()) * k_unit)); };
    const auto unit_y = [&](const QPointF &v) { return Unit(std::llround((v.y() - box.top()) * k_unit)); };
    const QPolygonF &edges = polygon;
    const QPointF *from = &edges.back();
    for (const QPointF &to : edges) {
        t_coverage.add_edge(unit_x(*from), unit_y(*from), unit_x(to), unit_y(to));
        from = &to;
    }
    t_pixels.resize(std::size_t(box.width()) * std::size_t(box.height()));
    t_coverage.finish(colours, t_pixels.data());
    QImage image(reinterpret_cast<uchar *>(t_pixels.data()), box.width(), box.height(), box.width() * 4,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1 / to_logical.m11());
    painter->save();
    painter->resetTransform();
    painter->drawImage(to_logical.map(QPointF(box.topLeft())), image);
    painter->restore();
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
    // What maps device pixels to the painter's coordinates once its world
    // transform is reset: the device's own scale.
    const QTransform own = painter->worldTransform().inverted() * device;
    const bool image = painter->testRenderHint(QPainter::Antialiasing) && painter->paintEngine() &&
                       painter->paintEngine()->type() == QPaintEngine::Raster &&
                       painter->paintEngine()->paintDevice() &&
                       painter->brush().style() == Qt::SolidPattern &&
                       painter->compositionMode() == QPainter::CompositionMode_SourceOver &&
                       painter->opacity() == 1.0 && own.type() <= QTransform::TxScale && own.m11() > 0 &&
                       own.m11() == own.m22();
    const QRectF clip = clipRect();
    quint32 colours[256];
    QRectF device_rect;
    QRect area;
    if (image) {
        const quint32 colour = painter->brush().color().rgba64().premultiplied().toArgb32();
        for (quint32 c = 0; c < 256; ++c)
            colours[c] = scale_bytes(colour, c);
        const QPaintDevice *target = painter->paintEngine()->paintDevice();
        device_rect = QRectF(0, 0, std::min<double>(target->width(), k_coord_limit),
                             std::min<double>(target->height(), k_coord_limit));
        area = device.mapRect(painter->hasClipping() ? painter->clipBoundingRect() : clip).toAlignedRect() &
               device_rect.toRect();
    }
    const QPointF *pt = lines->constData();
    const auto finite = [](const QPointF &p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
    for (const QCPDataRange &segment : getNonNanSegments(lines, Qt::Horizontal)) {
        // an infinite value parts the fill as a missing one does
        for (int begin = segment.begin(), end = begin; begin < segment.end(); begin = end + 1) {
            end = begin;
            while (end < segment.end() && finite(pt[end]))
                ++end;
            if (end - begin < 2)
                continue;
            const double base = getFillBasePoint(pt[begin]).y();
            if (image)
                fill_coverage(painter, pt, begin, end, base, device, device_rect, area, own.inverted(), colours);
            else
                fill_strips(painter, pt, begin, end, base, device.m11(), device.dx(), clip.top() - 2,
                            clip.bottom() + 2);
        }
    }
}
