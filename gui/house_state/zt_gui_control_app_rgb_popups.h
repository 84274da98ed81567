// The RGBW tile's popups.
//
// Colour popup: page 0 the wheel with six presets, the brightness slider
// (lightness 0.2 to 0.9) and the white slider; page 1 the stored colours.
// While shown it writes the chosen colour to ports 5-8 on the 300 ms tick,
// at most once per port and tick. A slot tapped (released within 14 ticks
// of 100 ms) is loaded, colour and white; a slot held to the 16th tick is
// stored (602, then "Farbnummer" = n, "Farbe speichern" 1 and 0). OK writes
// back the slots received from the block or stored here, nothing else.
//
// Options popup (compact view): sequence start/stop, colour time, colour
// selection, close.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>

#include "gui/house_state/zt_gui_control_app_rgb.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "gui/tiles/zt_tick_countdown.h"

class CZT_Gui_Control_App_Rgb_Popup_Color : public CZT_Gui_Control_Popup_Base_Zt {
    Q_OBJECT
public:
    // A held slot is stored on this tick; a release up to k_tap_ticks loads it.
    static constexpr int k_store_ticks = 16;
    static constexpr int k_tap_ticks = 14;

    explicit CZT_Gui_Control_App_Rgb_Popup_Color(CZT_Gui_Control_App_Rgb *owner);

    CZT_Gui_Control_App_Rgb *tile() const;

    void on_tick(int ms) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void layout_frame(QSize size) override;

    // Colour with its HSL lightness set, hue, saturation and alpha kept.
    static QColor with_lightness(const QColor &c, double lightness);
    // A 601 for one slot; false when it does not fit.
    bool parse_colour_slot(CZT_Network_Msg *msg, unsigned char *data);
    // Slots 0 .. min(colour count, 20) - 1 are offered.
    int offered_slots() const;
    int slot_at(const QPoint &p) const;
    // Hold ticks of the pressed slot so far.
    int hold_ticks() const;
    void recompute_colour() { m_colour = with_lightness(m_base, m_lightness); }

    int m_page = 0;
    bool m_drag_wheel = false, m_drag_bright = false, m_drag_white = false;
    int m_slot_pressed = -1, m_slot_selected = -1;
    ZT_Tick_Countdown m_hold;
    QRect m_rect_ok, m_rect_wheel_area, m_rect_wheel, m_rect_preset[6], m_rect_bright, m_rect_white, m_rect_next,
        m_rect_back, m_rect_slot[k_rgb_slot_count];
    QColor m_slot_colour[k_rgb_slot_count];
    int m_slot_white[k_rgb_slot_count] = {};
    // Received from the block or stored here: only these go back with OK.
    bool m_slot_known[k_rgb_slot_count] = {};
    QImage m_wheel_image;
    QPixmap m_wheel_pixmap;
    QImage m_wheel_sample;
    QColor m_base = Qt::white;
    QColor m_colour;
    QColor m_written;
    double m_lightness = 0.5;
    int m_bright_x = 0, m_white_x = 0;
    double m_white = 0, m_white_written = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void press_wheel_page(const QPoint &p);
    void press_slot_page(const QPoint &p);
    void drag_wheel_page(const QPoint &p);
    void pick_wheel_colour(const QPoint &p);
    void set_bright_knob(int x);
    void set_white_knob(int x);
    void load_slot(int n);
    void store_slot(int n);
    void write_live();
    void paint_wheel_page(QPainter &p);
    void paint_slot_page(QPainter &p);
    void paint_slider(QPainter &p, const QRect &r, const QColor &a, const QColor &mid, const QColor &b, int knob);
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
