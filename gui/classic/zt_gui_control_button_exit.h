// Framed text button (type 125) that closes the operator window.
#pragma once

#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/tiles/zt_gui_control_app_tile.h"

// The colour, width and text fields are parsed copies of parameters 0 to 4, refreshed by
// apply_properties; press and click leave them alone.
class CZT_Gui_Control_Button_Exit : public CZT_Gui_Control {
    Q_OBJECT
public:
    CZT_Gui_Control_Button_Exit(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    void on_press(QPoint pos) override;
    void on_click(QPoint pos) override;
    QString help_page() override { return classic_help_page(m_record.m_typ); }
    QList<ZT_Property_Row> property_rows() const;

    QString m_str_text;
    // In pixels; zero or less draws no frame. The text inset in paintEvent is derived from it as
    // well.
    int m_line_width = 1;
    QColor m_color_bg;
    QColor m_color_line;
    QColor m_color_text;

protected:
    void paintEvent(QPaintEvent *event) override;
};
