// Analog gauge (type 19): a pointer on a round dial (270 degrees with a gap
// at the bottom, or the full circle) with ticks, scale labels and a text
// line. A new value moves the pointer in ten steps on the 100 ms tick, each
// smaller than the one before. Display only.
#pragma once

#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/tiles/zt_mouse_pass_through.h"

#include "gui/framework/zt_gui_control.h"
#include "gui/tiles/zt_gui_control_app_tile.h"
#include "gui/tiles/zt_tick_countdown.h"

class CZT_Gui_Control_Analoganzeige : public CZT_Gui_Control {
    Q_OBJECT
public:
    static constexpr int k_animation_steps = 10;

    CZT_Gui_Control_Analoganzeige(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void tick(int ms) override;
    bool tick_running() const override { return m_animation.running() || CZT_Gui_Control::tick_running(); }
    void take_address_name(ZT_Addr_Db *entry) override;
    QStringList texts() override { return {get_param(0)}; }
    QString help_page() override { return classic_help_page(m_record.m_typ); }
    QList<ZT_Property_Row> property_rows() const;

    void set_full_circle(bool on);
    // Setters the gauge offers beside its parameters.
    double target() const { return m_target; }
    void restart_animation();
    void set_major_count(double count);
    void set_minor_count(double count);
    void set_gap(double gap);
    void set_text_position(double fraction);
    void set_label_format(const QByteArray &format);
    void set_range(double min, double max);
    void set_minimum(double min);
    void set_maximum(double max);
    void set_animated(bool on);
    bool animating() const { return m_animation.running(); }
    // The pointer's angle in degrees for the shown value.
    double pointer_angle() const;

    QString m_text;
    int m_line_width = 2;
    QColor m_color_bg;
    QColor m_color_line;
    QColor m_color_text;
    QColor m_color_pointer;
    int m_full_circle_setting = 0;
    double m_circle_font_factor = 1;
    double m_text_font_factor = 1;
    double m_min = 0;
    double m_max = 100;
    QString m_format;
    double m_factor = 1;
    double m_offset = 0;
    double m_label_step = 10;
    double m_target = 0;
    double m_shown = 0;
    double m_major_count = 11;
    double m_minor_count = 8;
    double m_major_angle = 27;
    double m_major_angle_rad = 0;
    double m_start_angle = 135;
    double m_sweep = 270;
    double m_gap = 90;
    QString m_display_text;
    QByteArray m_label_format = "%.0f";
    ZT_Tick_Countdown m_animation;
    int m_animation_step = 0;
    double m_animation_distance = 0;
    bool m_animated = true;
    double m_text_position = 86.25;
    bool m_full_circle = false;

public slots:
    void setValue(double value);
    void animate();

public:
    // A press on a display-only control reaches what lies beneath.
    ZT_Mouse_Pass_Through m_pass;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

    void paint_dial();
    void paint_pointer();

private:
    void update_display_text();
    void update_angles();
    bool m_started = false;
};
