// Arranging a group of widgets in their parent's coordinates: align edges,
// equal sizes, centring and even distribution. The editors pass their
// selected controls or blocks and store the new geometry afterwards. A
// null reference means the list's first widget.
#pragma once

#include <QList>

class QWidget;

void layout_same_left(QWidget *reference, QList<QWidget *> widgets);
void layout_same_top(QWidget *reference, QList<QWidget *> widgets);
void layout_same_right(QWidget *reference, QList<QWidget *> widgets);
void layout_same_bottom(QWidget *reference, QList<QWidget *> widgets);
void layout_same_width(QWidget *reference, QList<QWidget *> widgets);
void layout_same_height(QWidget *reference, QList<QWidget *> widgets);
void layout_same_size(QWidget *reference, QList<QWidget *> widgets);
// The reference is not used by these four.
void layout_center_hor(QWidget *reference, QList<QWidget *> widgets);
void layout_center_ver(QWidget *reference, QList<QWidget *> widgets);
void layout_raster_hor(QWidget *reference, QList<QWidget *> widgets);
void layout_raster_ver(QWidget *reference, QList<QWidget *> widgets);

// Ascending by x (y); widgets with equal coordinates keep their order.
void sort_widgets_by_x(QList<QWidget *> &widgets);
void sort_widgets_by_y(QList<QWidget *> &widgets);
