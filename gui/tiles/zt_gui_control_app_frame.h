// Frame tile (type 1121): a panel with an optional shaded border, up to
// four edge lines and a text; in play mode presses pass to what lies
// beneath it.
#pragma once

#include "gui/tiles/zt_gui_control_app_tile.h"
#include "gui/tiles/zt_mouse_pass_through.h"

class CZT_Gui_Control_App_Frame : public CZT_Gui_Control_App_Tile {
    Q_OBJECT
public:
    CZT_Gui_Control_App_Frame(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-rahmen.html"); }

    QColor m_color_bg;
    QColor m_color_font;
    QString m_str_text;
    int m_edge_width = 2;
    int m_frame_3d = 1;
    int m_edge_left = 0;
    int m_edge_top = 0;
    int m_edge_right = 0;
    int m_edge_bottom = 0;
    QColor m_color_line;

protected:
    void caption_taken(const QString &caption) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ZT_Mouse_Pass_Through m_pass;
};
