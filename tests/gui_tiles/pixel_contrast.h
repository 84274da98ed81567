// Contrast checks on rendered pictures.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>

#include "gui/tiles/zt_gui_control_popup_base.h"

// The highest contrast ratio against ground among the pixels of r.
inline double best_contrast(const QImage &img, const QRect &r, const QColor &ground)
{
    double best = 1.0;
    const QRect inside = r.intersected(img.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            best = std::max(best, CZT_Gui_Control_Popup_Base::contrast_ratio(img.pixelColor(x, y), ground));
    return best;
}
