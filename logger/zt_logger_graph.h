#pragma once

#include <qcustomplot.h>

// A logger graph. Its fill is drawn in strips of a few line segments, cut at
// whole device pixel columns and clipped to a little beyond the plot's rows:
// the same pixels as one polygon down to the zero line, but the rasterizer's
// cost stays linear in the points, where one polygon of a jagged line costs
// it the square of the edges crossing each row.
class ZT_Logger_Graph : public QCPGraph {
public:
    // Registers itself with the plot as QCustomPlot::addGraph() does.
    static ZT_Logger_Graph *add_to(QCustomPlot *plot);

protected:
    ZT_Logger_Graph(QCPAxis *key_axis, QCPAxis *value_axis) : QCPGraph(key_axis, value_axis) {}
    void drawFill(QCPPainter *painter, QVector<QPointF> *lines) const override;
};
