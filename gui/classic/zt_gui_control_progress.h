// Horizontal (type 104) and vertical (type 105) progress bars: the value of
// "Wert" as a filled share between a minimum and a maximum, with caption and
// value text; display only.
#pragma once

#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/tiles/zt_mouse_pass_through.h"

#include "gui/framework/zt_gui_control.h"
#include "gui/tiles/zt_gui_control_app_tile.h"

class CZT_Gui_Control_Progress_Base : public CZT_Gui_Control {
    Q_OBJECT
public:
    CZT_Gui_Control_Progress_Base(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    bool on_telegram(ZT_Addr_Tgm tgm) override;
    void take_address_name(ZT_Addr_Db *entry) override;
    QStringList texts() override { return {get_param(3)}; }
    QString help_page() override { return classic_help_page(m_record.m_typ); }
    QList<ZT_Property_Row> property_rows() const;

    double m_value = 0;
    double m_percent = 0;
    double m_min = 0;
    double m_max = 100;
    QString m_format;
    QString m_caption;
    bool m_show_value = true;
    bool m_reverse = false;
    int m_line_width = 2;
    QColor m_color_on;
    QColor m_color_off;
    QColor m_color_text;
    QColor m_color_line;

    // A press on a display-only control reaches what lies beneath.
    ZT_Mouse_Pass_Through m_pass;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

    // Painter at the body's opacity with the outline drawn; the caption and
    // value text at the end (paint_text).
    void paint_outline(QPainter &p);
    void paint_text(QPainter &p);
    // Brush and pen of a bar part (pen width factor 1 or 2).
    void set_part(QPainter &p, const QColor &fill, int pen_factor) const;
};

class CZT_Gui_Control_Progress_Hor : public CZT_Gui_Control_Progress_Base {
    Q_OBJECT
public:
    using CZT_Gui_Control_Progress_Base::CZT_Gui_Control_Progress_Base;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class CZT_Gui_Control_Progress_Ver : public CZT_Gui_Control_Progress_Base {
    Q_OBJECT
public:
    using CZT_Gui_Control_Progress_Base::CZT_Gui_Control_Progress_Base;

protected:
    void paintEvent(QPaintEvent *event) override;
};
