// The RGBW tile's popups.
//
// Colour popup: the colour-wheel popup (zt_gui_control_popup_rgb_wheel.h)
// in the tile's colours.
//
// Options popup (compact view): sequence start/stop, colour time, colour
// selection, close.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>

#include "gui/house_state/zt_gui_control_app_rgb.h"
#include "gui/house_state/zt_gui_control_popup_rgb_wheel.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "gui/tiles/zt_tick_countdown.h"

class CZT_Gui_Control_App_Rgb_Popup_Color : public CZT_Gui_Control_Popup_Rgb_Wheel {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Rgb_Popup_Color(CZT_Gui_Control_App_Rgb *owner);

    CZT_Gui_Control_App_Rgb *tile() const;
};

class CZT_Gui_Control_App_Rgb_Popup_Options : public CZT_Gui_Control_Popup_Base_Zt {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Rgb_Popup_Options(CZT_Gui_Control_App_Rgb *owner);

    CZT_Gui_Control_App_Rgb *tile() const;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void layout_frame(QSize size) override;

    QRectF m_rect_program, m_rect_time, m_rect_colour, m_rect_close;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
