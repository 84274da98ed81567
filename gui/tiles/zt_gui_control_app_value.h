// Value tile (type 112): a caption and the formatted value of one address.
#pragma once

#include "gui/tiles/zt_gui_control_app_tile.h"

class CZT_Gui_Control_App_Value : public CZT_Gui_Control_App_Tile {
    Q_OBJECT
public:
    CZT_Gui_Control_App_Value(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void properties_changed() override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-sollwert.html"); }

    void update_layout(int w, int h);

    QColor m_color_bg;
    QColor m_color_font;
    int m_value_width = 3; // eighths of the tile width
    QString m_format;
    double m_factor = 1.0;
    double m_offset = 0.0;
    QRect m_rect_text;
    QRect m_rect_value;
    QString m_str_value;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
