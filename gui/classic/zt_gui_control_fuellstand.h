// Level indicator (type 16): a column filling from the bottom with the share
// of "Wert" between minimum and maximum, a fixed 100 / 50 / 0 scale and the
// value text (offset and factor applied); display only.
#pragma once

#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/tiles/zt_mouse_pass_through.h"

#include "gui/framework/zt_gui_control.h"
#include "gui/tiles/zt_gui_control_app_tile.h"

class CZT_Gui_Control_Fuellstand : public CZT_Gui_Control {
    Q_OBJECT
public:
    CZT_Gui_Control_Fuellstand(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    QString help_page() override { return classic_help_page(m_record.m_typ); }
    QList<ZT_Property_Row> property_rows() const;

    // Percent of the range the value fills; 0 for an empty range.
    double percent() const;
    // The column's top and height for the current size and font.
    void column(int *top, int *height) const;

    QString m_format;
    double m_factor = 1;
    double m_offset = 0;
    double m_min = 0;
    double m_max = 100;
    int m_line_width = 2;
    QColor m_color_bg;
    QColor m_color_fg;
    QColor m_color_text;
    double m_value = 20;

    // A press on a display-only control reaches what lies beneath.
    ZT_Mouse_Pass_Through m_pass;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};
