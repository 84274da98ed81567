// Dimmer plus/minus tile (type 1119): holding plus writes 9, holding minus
// 1, lifting the finger 0 (KNX relative dimming); link 1 shows the
// brightness in percent.
#pragma once

#include "gui/tiles/zt_gui_control_app_tile.h"

class CZT_Gui_Control_App_Dimmer_PM : public CZT_Gui_Control_App_Tile {
    Q_OBJECT
public:
    CZT_Gui_Control_App_Dimmer_PM(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void on_press(QPoint pos) override;
    void on_click(QPoint pos) override;
    void on_press_cancel() override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-dimmer-plus-minus.html"); }

    void update_layout(int w, int h);

    QColor m_color_bg;
    QColor m_color_font;
    QRect m_rect_text;
    QRect m_rect_plus;
    QRect m_rect_minus;
    QRect m_rect_value;
    double m_value = 0.0;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void stop_dimming();

    bool m_started = false;
    bool m_dimming = false; // the press wrote 9 or 1
};
