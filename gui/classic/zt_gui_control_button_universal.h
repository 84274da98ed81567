// Classic push button (type 120): off and on looks, four switching
// functions on "Schaltadresse", the look follows it and "Schaltadresse RM".
#pragma once

#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/tiles/zt_gui_control_app_tile.h"

// Common root of the classic buttons; creates nothing itself.
class CZT_Gui_Control_Button_Base : public CZT_Gui_Control {
    Q_OBJECT
public:
    using CZT_Gui_Control::CZT_Gui_Control;
};

class CZT_Gui_Control_Button_Universal : public CZT_Gui_Control {
    Q_OBJECT
public:
    enum Function { Toggle = 0, Toggle_Values = 1, Only_On = 2, Push = 3 };

    CZT_Gui_Control_Button_Universal(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void set_on_state(bool on) override;
    void on_press(QPoint pos) override;
    void on_click(QPoint pos) override;
    void on_press_cancel() override;
    void take_address_name(ZT_Addr_Db *entry) override;
    QStringList used_images() override;
    QStringList texts() override;
    QString help_page() override { return classic_help_page(m_record.m_typ); }
    QList<ZT_Property_Row> property_rows() const;

    QString m_str_off;
    QString m_str_on;
    int m_line_width = 1;
    QColor m_color_bg_off;
    QColor m_color_bg_on;
    QColor m_color_line;
    QColor m_color_text_on;
    QColor m_color_text_off;
    double m_value_on = 1.0;
    double m_value_off = 0.0;
    int m_function = 0;
    int m_ignore = 0;
    QPixmap *m_pixmap_off = nullptr;
    QPixmap *m_pixmap_on = nullptr;
    int m_horizontal = 2;
    int m_vertical = 1;
    int m_alignment = 0;
    int m_proportional = 1;
    bool m_is_on = false;
    double m_last_value = 0.0;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void take_look(double value);
    // A push press wrote "Wert ein"; its end writes "Wert aus" once.
    bool m_push_open = false;
};
