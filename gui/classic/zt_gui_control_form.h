// Shape (type 17): one of seven simple shapes, rotated and zoomed about the
// centre, in its on or off colours by the exact value of an address, with
// an optional text and value; an operable shape toggles the address.
#pragma once

#include "gui/classic/zt_gui_classic_controls.h"
#include <QPolygonF>
#include <QTransform>

#include "gui/framework/zt_gui_control.h"
#include "gui/tiles/zt_gui_control_app_tile.h"
#include "gui/tiles/zt_mouse_pass_through.h"

class CZT_Gui_Control_Form : public CZT_Gui_Control {
    Q_OBJECT
public:
    enum Shape { Line_Hor = 0, Line_Ver = 1, Rectangle = 2, Circle = 3, Triangle = 4, Arrow = 5, Triangle_Circle = 6 };

    // The arrow of a w x h control with line width l: the polygon, drawn
    // after extra (on top of the control's rotation); nothing when the box
    // inside the line has no area.
    struct Arrow_Shape {
        bool drawn = false;
        QTransform extra;
        QPolygonF polygon;
    };
    static Arrow_Shape arrow_shape(int w, int h, int l, float rotation);

    CZT_Gui_Control_Form(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void update_cursor() override;
    void set_on_state(bool on) override;
    void on_click(QPoint pos) override;
    void take_address_name(ZT_Addr_Db *entry) override;
    QStringList texts() override { return {get_param(1)}; }
    QString help_page() override { return classic_help_page(m_record.m_typ); }
    QList<ZT_Property_Row> property_rows() const;

    bool is_on() const { return m_value == m_value_on; }

    int m_shape = Circle;
    QString m_str_text;
    QString m_str_format;
    double m_factor = 1.0;
    double m_offset = 0.0;
    double m_value_on = 1.0;
    double m_value_off = 0.0;
    int m_show_text = 0;
    int m_operable = 0;
    int m_line_width = 2;
    int m_radius = 0;
    QColor m_color_bg_off;
    QColor m_color_bg_on;
    QColor m_color_line_off;
    QColor m_color_line_on;
    float m_rotation = 0;
    float m_zoom = 100;
    QString m_str_value;
    double m_value = 0.0;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    ZT_Mouse_Pass_Through m_pass;
    void format_value_text();
    void draw_shape(QPainter &p, int w, int h);
    bool lets_events_through(QMouseEvent *event);
};
