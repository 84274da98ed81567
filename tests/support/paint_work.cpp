/*
 * Measures a paint by counting it instead of drawing it. A QPainter opened on a Paint_Counter
 * sends its state changes and primitives to the Engine behind it, which adds them up and produces
 * no pixels; the device's getters read those sums. paint_work() sends one widget render through
 * this path.
 */
#include "support/paint_work.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace tt {

// begin() resets nothing, so several painters on one device add up.
class Paint_Counter::Engine : public QPaintEngine {
public:
    // Claims every feature so that QPainter passes primitives on rather than emulating what an
    // engine lacks.
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyPen)
            m_pen = state.pen();
        // The root of the determinant is a mean scale: scaling by 2 and 8 gives 4, a rotation 1. A
        // mirroring has a negative determinant, hence abs().
        if (state.state() & QPaintEngine::DirtyTransform)
            m_scale = std::sqrt(std::abs(state.transform().determinant()));
    }
    void drawRects(const QRect *, int n) override { stroked(n); }
    void drawRects(const QRectF *, int n) override { stroked(n); }
    void drawLines(const QLine *, int n) override { stroked(n); }
    void drawLines(const QLineF *, int n) override { stroked(n); }
    void drawEllipse(const QRectF &) override { stroked(1); }
    void drawEllipse(const QRect &) override { stroked(1); }
    void drawPath(const QPainterPath &path) override { stroked(path.elementCount()); }
    void drawPoints(const QPointF *, int n) override { stroked(n); }
    void drawPoints(const QPoint *, int n) override { stroked(n); }
    void drawPolygon(const QPointF *, int n, PolygonDrawMode) override { stroked(n); }
    void drawPolygon(const QPoint *, int n, PolygonDrawMode) override { stroked(n); }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { ++m_work; }
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override { ++m_work; }
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override { ++m_work; }
    void drawTextItem(const QPointF &, const QTextItem &item) override
    {
        ++m_work;
        const QString text = item.text();
        m_characters += text.size();
        m_texts.append(text);
    }
    Type type() const override { return QPaintEngine::User; }

    qint64 m_work = 0;
    qint64 m_characters = 0;
    QStringList m_texts;
    double m_widest_pen = 0;

private:
    // n elements drawn with the current pen.
    void stroked(qint64 n)
    {
        m_work += n;
        // A shape without outline still counts as work but has no pen width to report.
        if (m_pen.style() == Qt::NoPen)
            return;
        // A cosmetic pen ignores the transform and is at least one pixel wide, even at width 0.
        // Other pens scale: width 3 at scale 2 gives 6.
        const double w = m_pen.isCosmetic() ? std::max(1.0, m_pen.widthF()) : m_pen.widthF() * m_scale;
        m_widest_pen = std::max(m_widest_pen, w);
    }

    QPen m_pen;
    double m_scale = 1;
};

Paint_Counter::Paint_Counter(QSize size) : m_size(size), m_engine(new Engine) {}

// Defined here because unique_ptr needs the complete Engine to delete it, and the header only
// declares that class.
Paint_Counter::~Paint_Counter() = default;

QPaintEngine *Paint_Counter::paintEngine() const
{
    return m_engine.get();
}

qint64 Paint_Counter::work() const
{
    return m_engine->m_work;
}

qint64 Paint_Counter::characters() const
{
    return m_engine->m_characters;
}

QStringList Paint_Counter::texts() const
{
    return m_engine->m_texts;
}

double Paint_Counter::widest_pen() const
{
    return m_engine->m_widest_pen;
}

int Paint_Counter::metric(PaintDeviceMetric m) const
{
    switch (m) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
    case PdmHeightMM:
        // 25.4 mm per 96 pixels in integers, multiplied first to keep precision: 960 pixels give
        // 254 mm, 100 give 26.
        return (m == PdmWidthMM ? m_size.width() : m_size.height()) * 254 / 960;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt divides this metric by the same scale, which yields a ratio of 1.
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(m);
    }
}

Paint_Work paint_work(QWidget *w)
{
    // A new device for each call starts the counts at zero.
    Paint_Counter counter(w->size());
    w->render(&counter);
    return {counter.work(), counter.characters(), counter.widest_pen()};
}

} // namespace tt
