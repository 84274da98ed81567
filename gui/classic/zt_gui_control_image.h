// Display-only pictures from the project's image library: one picture and
// one text (type 14), or an off and an on picture and text chosen by
// whether the value of one address is 0 (type 15).
#pragma once

#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/tiles/zt_gui_control_app_tile.h"
#include "gui/tiles/zt_mouse_pass_through.h"

// What both picture controls paint: background, framed picture area, text.
struct ZT_Classic_Picture_Look {
    int frame = 0;
    QColor color_bg;
    QColor color_text;
    int background = 1;
    int horizontal = 1;
    int vertical = 1;
    int alignment = 0;
    int proportional = 1;

    // The text goes into the control inset by text_inset on each side.
    void paint(CZT_Gui_Control *c, QPixmap *picture, const QString &text, int text_inset) const;
};

class CZT_Gui_Control_Image : public CZT_Gui_Control {
    Q_OBJECT
public:
    CZT_Gui_Control_Image(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    QStringList used_images() override { return {get_param(5)}; }
    QStringList texts() override { return {get_param(0)}; }
    QString help_page() override { return classic_help_page(m_record.m_typ); }
    QList<ZT_Property_Row> property_rows() const;

    QString m_str_text;
    QPixmap *m_pixmap = nullptr;
    ZT_Classic_Picture_Look m_look;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    ZT_Mouse_Pass_Through m_pass;
};

class CZT_Gui_Control_Image_OnOff : public CZT_Gui_Control {
    Q_OBJECT
public:
    CZT_Gui_Control_Image_OnOff(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void set_on_state(bool on) override;
    QStringList used_images() override { return {get_param(5), get_param(6)}; }
    QStringList texts() override { return {get_param(0), get_param(10)}; }
    QString help_page() override { return classic_help_page(m_record.m_typ); }
    QList<ZT_Property_Row> property_rows() const;

    QString m_str_off;
    QString m_str_on;
    QPixmap *m_pixmap_off = nullptr;
    QPixmap *m_pixmap_on = nullptr;
    ZT_Classic_Picture_Look m_look;
    bool m_state = false;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    ZT_Mouse_Pass_Through m_pass;
    // Older records: full opacity, no background, background #191919.
    void upgrade_record();
};
