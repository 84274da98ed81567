// Base of the RGBW house-state controls (colour sequence, house-state
// colour): colour channels in percent and in bytes, the saturation percent
// of a colour, the touch state of a circular drag wheel and of a vertical
// drag slider, and the drawings the tiles and colour popups share (colour
// dot, hue ring, value and gradient wheels, slider).
//
// Channels travel in percent (0 to 100) on the group addresses and in the
// settings records; they become bytes only for drawing and colour picking.
// Everything here is static: popups call it through their tile or directly.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"

class QGradient;
class QPainter;

// A circular drag wheel; the popup lays out its rect and holds it by value.
struct ZT_RGBW_Wheel {
    double value = 0;           // 0 to 100
    double angle = 0;           // last touch, degrees clockwise from 12 o'clock
    bool pinned_0 = false;      // the drag crossed the top counter-clockwise
    bool pinned_100 = false;    // the drag crossed the top clockwise
    QPointF press_point;        // (0, 0): not pressed
    QRectF rect;
};

// A vertical drag slider (100 at the top of the bar).
struct ZT_RGBW_Slider {
    double value = 0;
    QPointF press_point;        // (0, 0): not pressed
    QRectF area;                // the whole cell
    QRectF text_rect;           // the value text
    QRectF bar;                 // the gradient bar; the value comes from it
};

class CZT_Gui_Control_App_Hausstatus_RGBW_Base : public CZT_Gui_Control_App_Hausstatus_Base {
    Q_OBJECT
public:
    CZT_Gui_Control_App_Hausstatus_RGBW_Base(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    // The single-precision 2.55 of the channel conversions.
    static constexpr double k_byte_factor = double(2.55f);

    // percent x 2.55 rounded up, 0..255.
    static int percent_to_byte(double percent);
    // channel / 2.55, 0..100.
    static double byte_to_percent(int channel);
    // (1 - HSL lightness) x 100.
    static double saturation_percent(const QColor &colour);
    // The colour with HSL lightness 1 - percent / 100 (hue, saturation and
    // alpha kept).
    static QColor with_saturation_percent(QColor colour, double percent);

    // Degrees clockwise from 12 o'clock (screen coordinates).
    static float angle_from_top(const QPointF &centre, const QPointF &point);
    // The point lies on the touchable ring of a wheel in rect (the outer
    // fifth of the radius, from the width).
    static bool on_ring(const QRectF &rect, const QPointF &point);
    static bool is_pressed(const QPointF &press_point);

    // True on a ring hit: press point, angle and value stored.
    static bool wheel_press(const QPointF &point, ZT_RGBW_Wheel &wheel);
    // False when not pressed; else angle and value follow the point, with
    // the value pinned at the end whose top crossing it passed.
    static bool wheel_drag(const QPointF &point, ZT_RGBW_Wheel &wheel);
    // Clears the pins and the press point; always false.
    static bool wheel_release(const QPointF &point, ZT_RGBW_Wheel &wheel);
    // The value at a height of the bar, 0..100.
    static double slider_value_at(const QPointF &point, const ZT_RGBW_Slider &slider);
    // True on a hit of the bar grown by a quarter of its smaller side.
    static bool slider_press(const QPointF &point, ZT_RGBW_Slider &slider);
    static bool slider_drag(const QPointF &point, ZT_RGBW_Slider &slider);
    static bool slider_release(const QPointF &point, ZT_RGBW_Slider &slider);

    static void draw_colour_dot(QPainter &p, const QRectF &rect, const QColor &colour);
    static void draw_hue_ring(QPainter &p, const QRectF &rect, const QColor &centre);
    // A knob or text value below 0 draws no knob or text.
    static void draw_value_wheel(QPainter &p, const QRectF &rect, const QColor &outer, const QColor &inner,
                                 const QColor &line, const QGradient &arc, double value, double knob, double text);
    static void draw_gradient_wheel(QPainter &p, const QRectF &rect, const QColor &outer, const QColor &inner,
                                    const QColor &line, const QColor &end, const QColor &start, double value,
                                    double knob, double text);
    static void draw_slider(QPainter &p, const ZT_RGBW_Slider &slider, const QColor &line, const QColor &top,
                            const QColor &bottom);

    // --- what the colour selection popups use of their tile --------------
    // Writes the live colour (bytes), the white percent and the third value
    // to the light's addresses.
    virtual void set_colour(const QColor &colour, double white, double third) = 0;
    // The light has a white address.
    virtual bool white_linked() const = 0;
    // The grey of the white level for a colour without red, green and blue
    // ("Weißkanal darstellen" on), else the colour.
    QColor shown_colour(const QColor &colour, double white) const;

    QColor m_color_bg;          // 1 "Hintergrund"
    QColor m_color_text;        // 2 "Schrift/Linie"
    bool m_white_grey = true;   // 5 "Weißkanal darstellen"
    QColor m_color_popup_title; // 16 "Titelleiste"
    QColor m_color_popup_bg;    // 17 "Hintergrund"
    QColor m_color_popup_text;  // 18 "Schrift/Linie"
};
