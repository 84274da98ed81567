// The logger graph's fill, drawn in strips, paints the pixels QCustomPlot's
// one polygon paints: jagged and smooth lines, steps, gaps, antialiased or
// not, the zero line inside or far outside the plot.
#include <QtTest>
#include <cmath>
#include <limits>
#include <qcustomplot.h>

#include "logger/zt_logger_graph.h"

class Tst_Graph : public QObject {
    Q_OBJECT
private slots:
    void fill_matches_polygon_data();
    void fill_matches_polygon();
};

namespace {

QImage render(bool strips, int style, bool antialiased, bool zero_shown, int points, bool gap)
{
    QCustomPlot plot;
    plot.resize(640, 400);
    QCPGraph *g = strips ? ZT_Logger_Graph::add_to(&plot) : plot.addGraph();
    QVector<double> keys, values;
    for (int i = 0; i < points; ++i) {
        keys.append(1718000000.0 + i * 7.3);
        // jagged: a saw of full height every few points
        values.append(points > 100 ? 20 + (i * 96 % 977) * 0.01 : 20 + 5 * std::sin(i * 0.2));
    }
    if (gap)
        values[points / 3] = std::numeric_limits<double>::quiet_NaN();
    g->setData(keys, values, true);
    g->setLineStyle(QCPGraph::LineStyle(style));
    g->setPen(QPen(Qt::black, 1));
    g->setBrush(QBrush(QColor(200, 40, 40, 100)));
    g->setAntialiasedFill(antialiased);
    plot.rescaleAxes();
    plot.yAxis->setRange(zero_shown ? -3 : 19, 31);
    return plot.toPixmap(640, 400).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void Tst_Graph::fill_matches_polygon_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("antialiased");
    QTest::addColumn<bool>("zero_shown");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("gap");
    QTest::newRow("jagged line") << int(QCPGraph::lsLine) << true << false << 2000 << false;
    QTest::newRow("jagged line, aliased") << int(QCPGraph::lsLine) << false << false << 2000 << false;
    QTest::newRow("jagged line, zero shown, gap") << int(QCPGraph::lsLine) << true << true << 2000 << true;
    QTest::newRow("smooth line") << int(QCPGraph::lsLine) << true << false << 60 << false;
    QTest::newRow("left steps") << int(QCPGraph::lsStepLeft) << true << false << 2000 << false;
    QTest::newRow("centre steps, gap") << int(QCPGraph::lsStepCenter) << true << true << 600 << true;
    QTest::newRow("impulses") << int(QCPGraph::lsImpulse) << true << false << 600 << false;
}

void Tst_Graph::fill_matches_polygon()
{
    QFETCH(int, style);
    QFETCH(bool, antialiased);
    QFETCH(bool, zero_shown);
    QFETCH(int, points);
    QFETCH(bool, gap);
    const QImage whole = render(false, style, antialiased, zero_shown, points, gap);
    const QImage strips = render(true, style, antialiased, zero_shown, points, gap);
    QCOMPARE(strips.size(), whole.size());
    int worst = 0, differing = 0;
    for (int y = 0; y < whole.height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(whole.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(strips.constScanLine(y));
        for (int x = 0; x < whole.width(); ++x) {
            const int d = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                    std::abs(qBlue(a[x]) - qBlue(b[x]))});
            worst = std::max(worst, d);
            differing += d > 0;
        }
    }
    // A cut's point is rounded to the rasterizer's fixed point: a shade off
    // antialiased; aliased, now and then a pixel under the line flips.
    const QString figures = QStringLiteral("worst %1, %2 pixels").arg(worst).arg(differing);
    QVERIFY2(worst <= (antialiased ? 2 : 64), qPrintable(figures));
    QVERIFY2(differing <= whole.width() * whole.height() / (antialiased ? 200 : 2000), qPrintable(figures));
}

QTEST_MAIN(Tst_Graph)
#include "tst_graph.moc"
