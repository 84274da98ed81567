// The colour selection of the RGBW tiles (colour sequence 1526, house-state
// RGBW 1525): a colour wheel picture to tap or drag on, a "Detail" view
// with red, green and blue sliders, a white wheel (only with a white
// address) and a saturation wheel, each with its keypad in the centre.
// While open, a changed colour or white is written to the light on the
// 300 ms tick through the tile's set_colour (third value 0).
//
// What the presets are and do, and what the popup starts from when shown,
// is the derived popup's: it lays out, paints, presses and releases them.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRectF>

#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_base.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"

class CZT_RGBW_Popup_Colour_Core : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    static constexpr int k_max_presets = 6;

    explicit CZT_RGBW_Popup_Colour_Core(CZT_Gui_Control_App_Hausstatus_RGBW_Base *tile);

    CZT_Gui_Control_App_Hausstatus_RGBW_Base *colour_tile() const;
    // The canvas pixel under a point of the main area becomes the base
    // colour unless it is the background; a point off the canvas keeps it.
    QColor pick_colour(const QPointF &point);
    void sync_sliders();
    bool white_linked() const;
    // The base colour (picked, preset or slider) made current.
    void take_base();
    // Base, current and written colour, white (written too) and the
    // saturation from the colour: nothing is written until something changes.
    void start_from(const QColor &colour, double white);

    void on_tick(int ms) override;
    bool needs_tick() const override
    {
        return m_colour_current != m_colour_sent || m_wheel_white.value != m_white_sent
               || CZT_Gui_Control_Popup_Base_Kovr::needs_tick();
    }
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void layout_frame(QSize size) override;

    QPointer<CZT_Gui_Control_Popup_Keyboard_10> m_keyboard;
    QImage m_image_wheel;
    QPixmap m_pixmap_wheel;
    QPixmap m_canvas;
    QPixmap m_pixmap_detail;
    QPixmap m_pixmap_saturation;
    QPixmap m_pixmap_white;
    int m_mode = 0; // main area: 0 colour wheel, 1 white wheel, 2 saturation wheel
    bool m_detail = false;
    QColor m_colour_base = QColor(0, 0, 0);
    QColor m_colour_current = QColor(0, 0, 0);
    QColor m_colour_sent = QColor(0, 0, 0);
    double m_white_sent = 0;
    ZT_RGBW_Wheel m_wheel_white;
    ZT_RGBW_Wheel m_wheel_saturation;
    ZT_RGBW_Slider m_slider[3]; // red, green, blue
    QRectF m_rect_dot;
    QRectF m_rect_tab_colour;
    QRectF m_rect_tab_colour_pic;
    QRectF m_rect_tab_saturation;
    QRectF m_rect_tab_saturation_wheel;
    QRectF m_rect_tab_white;
    QRectF m_rect_tab_white_wheel;
    QRectF m_rect_tab_detail;
    QRectF m_rect_tab_detail_icon;
    QRectF m_rect_main;
    QRectF m_rect_centre;
    QRectF m_rect_preset[k_max_presets];
    QRectF m_rect_sliders;

public slots:
    void showKeyboard(QString str_data, QString str_value, double min, double max, QString str_suffix);
    void slot_keyboard_ok();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // The presets' cells (and what else the derived popup shows) after the
    // common layout.
    virtual void layout_presets() = 0;
    // The font of the texts.
    virtual QFont text_font() const = 0;
    // Presets and the rest below the sliders' place (detail off only).
    virtual void paint_presets(QPainter &p, const QFont &font) = 0;
    // A press taken before anything else (after the close box); true ends it.
    virtual bool press_first(const QPoint &pt)
    {
        (void)pt;
        return false;
    }
    // A press outside the main area and the small wheels, detail off.
    virtual void press_preset(const QPoint &pt) = 0;
    // A release, detail off, after the mode buttons and the main area.
    virtual void release_preset(const QPoint &pt) { (void)pt; }
    // The end of every release.
    virtual void release_end() {}
    // A hide ends the press as a release would, without acting on it.
    void end_press() override;

    void draw_tab(QPainter &p, const QRectF &r, const QString &caption, const QPixmap *icon, bool active);
    void draw_saturation_wheel(QPainter &p, const QRectF &r, double value, double knob, double text);
    void set_channel(int channel, double percent);
};
