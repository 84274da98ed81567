// Text tile (type 114): a caption on a coloured panel inside a frame whose
// edges are chosen one by one.
#pragma once

#include "gui/tiles/zt_gui_control_app_tile.h"

class CZT_Gui_Control_App_Text : public CZT_Gui_Control_App_Tile {
    Q_OBJECT
public:
    CZT_Gui_Control_App_Text(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-statischer-text.html"); }

    // Where the caption is laid out for a tile of w x h.
    static QRect caption_rect(int w, int h);

    QColor m_color_bg;
    QColor m_color_font;
    Border_Style m_frame;

protected:
    void paintEvent(QPaintEvent *event) override;
};
