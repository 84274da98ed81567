// Colour selection of one sequence step: a colour wheel picture to tap or
// drag on, five preset colours, a "Detail" view with red, green and blue
// sliders, a white wheel (only with a linked white address) and a
// saturation wheel. While open, a changed colour is written to the light
// on the 300 ms tick through the tile's set_colour; "Ok" hands the colour
// to the step editor.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRectF>

#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_base.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"

class CZT_Gui_Control_App_Hausstatus_RGBW_SEQU;
class CZT_RGBW_SEQU_Popup_Sequ_Edit;

class CZT_RGBW_SEQU_Popup_Sel_Color : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    CZT_RGBW_SEQU_Popup_Sel_Color(CZT_Gui_Control_App_Hausstatus_RGBW_SEQU *tile,
                                  CZT_RGBW_SEQU_Popup_Sequ_Edit *editor);

    CZT_Gui_Control_App_Hausstatus_RGBW_SEQU *tile() const;
    // The canvas pixel under a point of the main area becomes the base
    // colour unless it is the background; a point off the canvas keeps it.
    QColor pick_colour(const QPointF &point);
    void sync_sliders();
    bool white_linked() const;
    // The base colour (picked, preset or slider) made current.
    void take_base();

    void on_tick(int ms) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void layout_frame(QSize size) override;

    static const QColor k_presets[5];

    QPointer<CZT_RGBW_SEQU_Popup_Sequ_Edit> m_editor;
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
    QRectF m_rect_preset[5];
    QRectF m_rect_sliders;
    QRectF m_rect_ok;

public slots:
    void showKeyboard(QString str_data, QString str_value, double min, double max, QString str_suffix);
    void slot_keyboard_ok();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void draw_tab(QPainter &p, const QRectF &r, const QString &caption, const QPixmap *icon, bool active);
    void draw_saturation_wheel(QPainter &p, const QRectF &r, double value, double knob, double text);
    void set_channel(int channel, double percent);
};
