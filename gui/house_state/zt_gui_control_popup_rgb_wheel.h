// The colour-wheel popup of the colour-block tiles (operator RGB 118,
// house-state colour light 1512): page 0 the wheel with six swatches, the
// brightness slider (lightness 0.2 to 0.9) and the white slider; page 1 the
// stored colours.
//
// While shown it writes the chosen colour to links 5-8 on the 300 ms tick,
// only the channels that changed (all four when the tile says so); values
// reported by the bus are taken as written and not echoed. A slot tapped
// (released within 14 ticks of 100 ms) is loaded, colour and white; a slot
// held to the 16th tick is stored (602, then "Farbnummer" = n, "Farbe
// speichern" 1 and 0). OK writes back the slots received from the block or
// stored here, nothing else. Without the white channel the white row is
// hidden and inert.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>

#include "gui/house_state/zt_rgb_colour_slots.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "gui/tiles/zt_tick_countdown.h"

class CZT_Gui_Control_Popup_Rgb_Wheel : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    // A held slot is stored on this tick; a release up to k_tap_ticks loads it.
    static constexpr int k_store_ticks = 16;
    static constexpr int k_tap_ticks = 14;

    CZT_Gui_Control_Popup_Rgb_Wheel(CZT_Gui_Control *owner, ZT_Rgb_Wheel_Tile *tile);

    // Null once the owner is gone.
    ZT_Rgb_Wheel_Tile *rgb_tile() const;
    // 600 for the twenty slots; 602 for one (through the owner's host).
    void request_slots();
    bool write_slot(const ZT_Rgb_Slot &slot);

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
    // OK while offline says that nothing was written (and hides).
    bool m_offline_notice = false;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    virtual void paint_ok_button(QPainter &p, const ZT_Rgb_Wheel_Look &look);

private:
    ZT_Rgb_Wheel_Tile *m_rgb;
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

