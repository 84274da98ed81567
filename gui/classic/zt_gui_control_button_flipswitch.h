// Slide switch (type 100): label, optional icon and a pill track; a tap
// sends the off value when "Schalten" holds the on value, else the on value.
#pragma once

#include "gui/classic/zt_gui_classic_controls.h"
#include <QPixmap>

#include "gui/framework/zt_gui_control.h"
#include "gui/tiles/zt_gui_control_app_tile.h"

class CZT_Gui_Control_Button_FlipSwitch : public CZT_Gui_Control {
    Q_OBJECT
public:
    CZT_Gui_Control_Button_FlipSwitch(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    bool on_telegram(ZT_Addr_Tgm tgm) override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void set_on_state(bool on) override;
    void on_click(QPoint pos) override;
    void take_address_name(ZT_Addr_Db *entry) override;
    QStringList used_images() override;
    QStringList texts() override;
    QString help_page() override { return classic_help_page(m_record.m_typ); }
    QList<ZT_Property_Row> property_rows() const;

    // Track of a w x h switch.
    static QRectF track_rect(int w, int h);
    // Text rectangle beside an icon of side s.
    static QRectF text_rect(int w, int h, double s);

    bool m_is_on = false;
    double m_value_on = 1.0;
    double m_value_off = 0.0;
    QColor m_color_bg;
    QColor m_color_text;
    QColor m_color_line;
    QColor m_color_on;
    int m_line_width = 2;
    QPixmap m_icon_off;
    QPixmap m_icon_on;
    QString m_str_text;
    QRectF m_rect_text;
    QRectF m_rect_track;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void draw_track(QPainter &p, const QRectF &r);
};
