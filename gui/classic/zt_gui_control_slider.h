// Horizontal (type 101) and vertical (type 102) sliders: a round knob
// dragged along a track between a minimum and a maximum writes "Wert" on
// the 300 ms tick when its position changed; "Wert RM" is the feedback.
// The base holds the settings, the value mapping, the pointer handling and
// the timed write; each orientation lays out and paints.
#pragma once

#include "gui/classic/zt_gui_classic_controls.h"
#include <QPixmap>

#include "gui/framework/zt_gui_control.h"
#include "gui/tiles/zt_gui_control_app_tile.h"

class CZT_Gui_Control_Slider_Base : public CZT_Gui_Control {
    Q_OBJECT
public:
    CZT_Gui_Control_Slider_Base(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    bool on_telegram(ZT_Addr_Tgm tgm) override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void tick(int ms) override;
    bool tick_running() const override { return m_percent != m_sent_percent || CZT_Gui_Control::tick_running(); }
    void take_address_name(ZT_Addr_Db *entry) override;
    QStringList used_images() override { return {get_param(16), get_param(17)}; }
    QStringList texts() override { return {get_param(4)}; }
    QString help_page() override { return classic_help_page(m_record.m_typ); }
    // Sets icon rectangles, text band, track and knob from size and percent.
    virtual void update_layout() = 0;
    QList<ZT_Property_Row> property_rows() const;

    // Percent of the range for a pointer coordinate along the track (x or
    // y, whole pixels): whole percents, or minimum + k x step counted from
    // the minimum's end with a step; the ends pinned. Unchanged without
    // travel or range.
    double position_to_percent(int c) const;
    // The value of a percent, on the step grid when a step is set.
    double value_of_percent(double percent) const;
    // Where the knob's centre sits along the track for the percent.
    double knob_offset() const;
    bool travel_empty() const { return track_length() <= 0 || m_max == m_min; }

    double m_value = 0;
    bool m_dragging = false;
    double m_percent = 0;
    double m_sent_percent = 0;
    double m_min = 0;
    double m_max = 100;
    double m_step = 0;
    QString m_format;
    QString m_caption;
    bool m_show_caption = true;
    bool m_show_value = true;
    bool m_reverse = false;
    int m_frame_width = 0;
    QColor m_color_bg;
    QColor m_color_on;
    QColor m_color_off;
    QColor m_color_knob;
    QColor m_color_text;
    QColor m_color_line;
    QPixmap m_icon_left;
    QPixmap m_icon_right;
    QRect m_rect_icon_1;
    QRect m_rect_icon_2;
    QRectF m_rect_text;
    QRectF m_rect_knob;
    QRectF m_rect_track;
    float m_knob_size = 0;
    float m_line_pos = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    // The vertical slider counts from the bottom.
    virtual bool vertical() const = 0;
    // Painter at the body's opacity: background, frame and icons.
    void paint_body(QPainter &p, int margin);
    // The knob in its rectangle, at the body's opacity.
    void paint_knob(QPainter &p, int margin, int line_width);
    QString value_text() const;

private:
    double track_length() const { return vertical() ? m_rect_track.height() : m_rect_track.width(); }
    void end_drag();
    bool m_lock_held = false;
};

class CZT_Gui_Control_Slider_Hor : public CZT_Gui_Control_Slider_Base {
    Q_OBJECT
public:
    using CZT_Gui_Control_Slider_Base::CZT_Gui_Control_Slider_Base;
    void update_layout() override;

protected:
    bool vertical() const override { return false; }
    void paintEvent(QPaintEvent *event) override;
};

class CZT_Gui_Control_Slider_Ver : public CZT_Gui_Control_Slider_Base {
    Q_OBJECT
public:
    using CZT_Gui_Control_Slider_Base::CZT_Gui_Control_Slider_Base;
    void update_layout() override;

protected:
    bool vertical() const override { return true; }
    void paintEvent(QPaintEvent *event) override;
};
