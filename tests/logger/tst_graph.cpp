// The logger graph's fill paints the pixels QCustomPlot's one polygon
// paints: jagged and smooth lines, steps, gaps, antialiased (the same
// pixels) or not (in strips: now and then a pixel under the line flips),
// the zero line inside, outside or far outside the plot, points far beyond
// it, a scaled painter.
#include <QtTest>
#include <cmath>
#include <limits>
#include <qcustomplot.h>

#include "logger/zt_logger_graph.h"
#include "support/test_registry.h"

class Tst_Graph : public QObject {
    Q_OBJECT
private slots:
    void fill_matches_polygon_data();
    void fill_matches_polygon();
    void infinite_value_parts_fill_data();
    void infinite_value_parts_fill();
};

namespace {

// How far the value axis lies from the zero line.
enum Range { k_zero_outside, k_zero_shown, k_zero_far };

// spike, unless 0, is put at the middle point; scale > 0 is the painter's,
// below 0 the device's pixel ratio.
QImage render(bool strips, int style, bool antialiased, int range, int points, bool gap, double spike, double scale,
             bool pen = true)
{
    QCustomPlot plot;
    plot.resize(640, 400);
    QCPGraph *g = strips ? ZT_Logger_Graph::add_to(&plot) : plot.addGraph();
    QVector<double> keys, values;
    const double lift = range == k_zero_far ? 1e6 : 0;
    for (int i = 0; i < points; ++i) {
        keys.append(1718000000.0 + i * 7.3);
        // jagged: a saw of full height every few points
        values.append(lift + (points > 100 ? 20 + (i * 96 % 977) * 0.01 : 20 + 5 * std::sin(i * 0.2)));
    }
    if (gap)
        values[points / 3] = std::numeric_limits<double>::quiet_NaN();
    if (spike != 0)
        values[points / 2] = lift + spike;
    g->setData(keys, values, true);
    g->setLineStyle(QCPGraph::LineStyle(style));
    g->setPen(pen ? QPen(Qt::black, 1) : QPen(Qt::NoPen));
    g->setBrush(QBrush(QColor(200, 40, 40, 100)));
    g->setAntialiasedFill(antialiased);
    plot.rescaleAxes();
    plot.yAxis->setRange(lift + (range == k_zero_shown ? -3 : 19), lift + 31);
    if (spike != 0 && std::isfinite(spike)) // its edges cross the plot; the ends lie far left and right of it
        plot.xAxis->setRange(keys[points / 2 - 4], keys[points / 2 + 4]);
    if (scale > 0)
        return plot.toPixmap(640, 400, scale).toImage().convertToFormat(QImage::Format_ARGB32);
    // a device of pixel ratio -scale
    QPixmap device(int(640 * -scale), int(400 * -scale));
    device.setDevicePixelRatio(-scale);
    device.fill(Qt::white);
    QCPPainter painter(&device);
    plot.toPainter(&painter, 640, 400);
    painter.end();
    return device.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Antialiased the same pixels; aliased a strip's cut is rounded to the
// rasterizer's fixed point.
void compare(const QImage &whole, const QImage &ours, bool antialiased)
{
    QCOMPARE(ours.size(), whole.size());
    int worst = 0, differing = 0;
    for (int y = 0; y < whole.height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(whole.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(ours.constScanLine(y));
        for (int x = 0; x < whole.width(); ++x) {
            const int d = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                    std::abs(qBlue(a[x]) - qBlue(b[x]))});
            worst = std::max(worst, d);
            differing += d > 0;
        }
    }
    const QString figures = QStringLiteral("worst %1, %2 pixels").arg(worst).arg(differing);
    if (antialiased) {
        QVERIFY2(differing == 0, qPrintable(figures));
    } else {
        QVERIFY2(worst <= 64, qPrintable(figures));
        QVERIFY2(differing <= whole.width() * whole.height() / 2000, qPrintable(figures));
    }
}

} // namespace

void Tst_Graph::fill_matches_polygon_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("antialiased");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("gap");
    QTest::addColumn<double>("spike");
    QTest::addColumn<double>("scale");
    const int line = QCPGraph::lsLine;
    QTest::newRow("jagged line") << line << true << int(k_zero_outside) << 2000 << false << 0.0 << 1.0;
    QTest::newRow("jagged line, aliased") << line << false << int(k_zero_outside) << 2000 << false << 0.0 << 1.0;
    QTest::newRow("jagged line, zero shown, gap") << line << true << int(k_zero_shown) << 2000 << true << 0.0 << 1.0;
    QTest::newRow("jagged line, scaled") << line << true << int(k_zero_shown) << 2000 << false << 0.0 << 2.0;
    QTest::newRow("jagged line, pixel ratio 2") << line << true << int(k_zero_shown) << 2000 << false << 0.0 << -2.0;
    QTest::newRow("jagged line, zero far") << line << true << int(k_zero_far) << 2000 << false << 0.0 << 1.0;
    QTest::newRow("smooth line") << line << true << int(k_zero_outside) << 60 << false << 0.0 << 1.0;
    QTest::newRow("smooth line, spike, far ends") << line << true << int(k_zero_outside) << 60 << false << 1e4 << 1.0;
    QTest::newRow("left steps") << int(QCPGraph::lsStepLeft) << true << int(k_zero_outside) << 2000 << false << 0.0
                                << 1.0;
    QTest::newRow("centre steps, gap") << int(QCPGraph::lsStepCenter) << true << int(k_zero_shown) << 600 << true
                                       << 0.0 << 1.0;
    QTest::newRow("impulses") << int(QCPGraph::lsImpulse) << true << int(k_zero_outside) << 600 << false << 0.0
                              << 1.0;
}

void Tst_Graph::fill_matches_polygon()
{
    QFETCH(int, style);
    QFETCH(bool, antialiased);
    QFETCH(int, range);
    QFETCH(int, points);
    QFETCH(bool, gap);
    QFETCH(double, spike);
    QFETCH(double, scale);
    const QImage whole = render(false, style, antialiased, range, points, gap, spike, scale);
    const QImage ours = render(true, style, antialiased, range, points, gap, spike, scale);
    compare(whole, ours, antialiased);
}

void Tst_Graph::infinite_value_parts_fill_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("antialiased");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("above") << inf << true;
    QTest::newRow("below") << -inf << true;
    QTest::newRow("above, aliased") << inf << false;
}

// The fill leaves an infinite value out as QCustomPlot leaves out a missing
// one.
void Tst_Graph::infinite_value_parts_fill()
{
    QFETCH(double, value);
    QFETCH(bool, antialiased);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const int line = QCPGraph::lsLine;
    const QImage whole = render(false, line, antialiased, k_zero_shown, 60, false, nan, 1.0, false);
    const QImage ours = render(true, line, antialiased, k_zero_shown, 60, false, value, 1.0, false);
    compare(whole, ours, antialiased);
}

TARNO_TEST_MAIN(Tst_Graph)
#include "tst_graph.moc"
