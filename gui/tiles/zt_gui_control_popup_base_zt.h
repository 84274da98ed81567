// The two thin popup bases: CZT_Gui_Control_Popup_Base_Zt for the popups
// of the operator tiles (blind, shutter, dimmer, scene, room controller,
// slider, time switch, ...) and CZT_Gui_Control_Popup_Base_Kovr for the
// ordinary popups of the house-state family. Both use a 5 x 5 grid with a
// default cell margin of 6 %.
//
// The Zt base also carries what the value popups share: the strokes of
// plus and minus signs (geometry in zt_sign_strokes.h) and the vertical
// level slider, whose level runs from 0 % at the top to 100 % at the bottom.
#pragma once

#include "gui/tiles/zt_gui_control_popup_base.h"

class CZT_Gui_Control_Popup_Base_Zt : public CZT_Gui_Control_Popup_Base {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_Popup_Base_Zt(CZT_Gui_Control *owner);

    void on_tick(int ms) override { (void)ms; }
    void on_telegram(ZT_Addr_Tgm tgm) override { CZT_Gui_Control_Popup_Base::on_telegram(tgm); }
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override { (void)msg; (void)data; }
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override
    {
        (void)entry;
        (void)index;
        (void)value;
    }

    // Minus stroke (and, with draw_vertical_stroke, the plus) in the colour
    // with a round-capped pen of the given width.
    void draw_horizontal_stroke(QPainter *p, QRect r, QColor color, int inset_percent, int pen_width);
    void draw_vertical_stroke(QPainter *p, QRect r, QColor color, int inset_percent, int pen_width);
    void draw_level_slider(QPainter *p, QRect r, float level, QColor track_fill, QColor line);
    // Level in whole percent (0..100) of a y position over the slider rect.
    double y_to_level(double y, QRect r);
    // The knob's square at a level.
    QRectF knob_rect(double level, QRect r);
    double level_to_y(double level, QRect r);
    void draw_triangle_left(QPainter *p, QRect r, QColor color, int inset_percent, int pen_width);
    void draw_triangle_right(QPainter *p, QRect r, QColor color, int inset_percent, int pen_width);
};

class CZT_Gui_Control_Popup_Base_Kovr : public CZT_Gui_Control_Popup_Base {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_Popup_Base_Kovr(CZT_Gui_Control *owner);

    void on_tick(int ms) override { (void)ms; }
    void on_telegram(ZT_Addr_Tgm tgm) override { CZT_Gui_Control_Popup_Base::on_telegram(tgm); }
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override { (void)msg; (void)data; }
    void draw_frame(QPainter *p, QColor frame, QColor background, QString title) override
    {
        CZT_Gui_Control_Popup_Base::draw_frame(p, frame, background, title);
    }
};
