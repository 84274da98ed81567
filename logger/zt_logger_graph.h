#pragma once

#include <qcustomplot.h>

// A logger graph. Its fill covers the pixels one polygon down to the zero
// line covers, at a cost linear in the points and the pixels filled (one
// polygon of a jagged line costs the rasterizer the square of the edges
// crossing each row):
// - antialiased, on a raster device with a solid brush: each pixel's share
//   of the polygon is summed along its row and the pixels are blended at
//   once as an image;
// - otherwise in strips of a few line segments, cut at whole device pixel
//   columns and clipped to a little beyond the plot's rows.
class ZT_Logger_Graph : public QCPGraph {
public:
    // Registers itself with the plot as QCustomPlot::addGraph() does.
    static ZT_Logger_Graph *add_to(QCustomPlot *plot);

protected:
    ZT_Logger_Graph(QCPAxis *key_axis, QCPAxis *value_axis) : QCPGraph(key_axis, value_axis) {}
    void drawFill(QCPPainter *painter, QVector<QPointF> *lines) const override;
};
