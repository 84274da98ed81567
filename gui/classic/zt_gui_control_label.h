// Display-only labels: a fixed text (types 0, 10, 12) and a prefix with the
// formatted value of one address (type 1), both rotated and zoomed about
// their centre.
#pragma once

#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/tiles/zt_gui_control_app_tile.h"
#include "gui/tiles/zt_mouse_pass_through.h"

// Declares no address; the text comes from parameter 0 or, through take_address_name(), from the
// name of an address.
class CZT_Gui_Control_Label_Text : public CZT_Gui_Control {
    Q_OBJECT
public:
    CZT_Gui_Control_Label_Text(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    void take_address_name(ZT_Addr_Db *entry) override;
    QStringList texts() override { return {get_param(0)}; }
    QString help_page() override { return classic_help_page(m_record.m_typ); }
    QList<ZT_Property_Row> property_rows() const;

    QString m_str_text;
    // Whole pixels; below 1 no outline is drawn.
    int m_line_width = 0;
    QColor m_color_bg;
    QColor m_color_text;
    // The property page offers 0 to 360.
    float m_rotation = 0;
    // The property page offers 1 to 100.
    float m_zoom = 100;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // A member because press, release and move have to work on the same object.
    ZT_Mouse_Pass_Through m_pass;
};

// Formats when a value or a property changes and keeps the result, so painting does no formatting.
class CZT_Gui_Control_Label_Value : public CZT_Gui_Control {
    Q_OBJECT
public:
    CZT_Gui_Control_Label_Value(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void take_address_name(ZT_Addr_Db *entry) override;
    // Only the prefix is listed, not the format or the value text.
    QStringList texts() override { return {get_param(0)}; }
    QString help_page() override { return classic_help_page(m_record.m_typ); }
    QList<ZT_Property_Row> property_rows() const;

    QString m_str_prefix;
    QString m_str_format;
    double m_factor = 1.0;
    double m_offset = 0.0;
    // May be a fraction of a pixel; anything above 0 draws the frame.
    double m_line_width = 0.0;
    QColor m_color_bg;
    QColor m_color_text;
    QColor m_color_frame;
    float m_rotation = 0;
    float m_zoom = 100;
    // 0 draws prefix and value as one string; any other number puts the value at the right edge.
    int m_value_right = 0;
    // Rebuilt by apply_properties() and on_port_value(); empty if the format is refused.
    QString m_str_value;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    ZT_Mouse_Pass_Through m_pass;
};
