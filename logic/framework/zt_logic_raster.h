// The logic raster: snapping positions and pitches to the move step and
// drawing the dots at the view spacing. A step of 0 snaps nothing and a
// spacing of 0 draws no dots (the settings dialog allows both).
#pragma once

#include <QRect>

#include "tarno_valis_common/zt_raster_snap.h"

class QColor;
class QPainter;
class QSize;

// One dot at every (i × spacing, j × spacing), i, j >= 1, inside the size
// less one pixel; nothing for spacing <= 0. A rectangle given limits the
// dots to it.
void paint_logic_raster(QPainter &painter, const QSize &size, int spacing, const QColor &colour,
                        const QRect &exposed = QRect());
// Number of dots paint_logic_raster draws.
long long logic_raster_dot_count(const QSize &size, int spacing);
