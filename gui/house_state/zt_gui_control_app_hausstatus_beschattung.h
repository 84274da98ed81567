// House-state shading tile (type 1516), linked to a block of type 922
// "Hausstatus Beschattung": the enable state and the three conditions
// (sun angle, sun height, brightness) as icons; a tap toggles the enable
// address, settings mode 1 opens the menu of the shading popups.
// Ports 0-9 are the block's input pins, 10 and 11 its first two output
// pins, then height and slat of each of the block's N blind groups.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QRect>

#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "settings_records/ctrl_settings_shading.h"

class CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen;
class CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung;
class CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Gruppe;
class CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Test;
class CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Hausstatus;

class CZT_Gui_Control_App_Hausstatus_Beschattung : public CZT_Gui_Control_App_Hausstatus_Base {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1516;
    static constexpr int k_logic_type = 922;
    static constexpr int k_fixed_ports = 12;
    static constexpr int k_max_groups = CTRL_Settings_Hausstatus_Beschattung::GROUPS;

    CZT_Gui_Control_App_Hausstatus_Beschattung(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);
    ~CZT_Gui_Control_App_Hausstatus_Beschattung() override;

    void apply_properties() override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void on_press(QPoint pos) override;
    void on_click(QPoint pos) override;
    void take_address_name(ZT_Addr_Db *entry) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    QStringList used_images() override { return QStringList{get_param(7)}; }
    QStringList texts() override { return QStringList{get_param(0)}; }
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-hausstatus-beschattung.html"); }

    const ZT_Hausstatus_Link_Row *link_row() const override;
    CTRL_Settings_Base *settings_record() override { return &m_settings; }
    void link_logic() override;

    int group_count() const { return m_groups; }
    int status_bits() const { return m_status; }
    bool status_bit(int bit) const { return (m_status >> bit) & 1; }
    double enable_value() const { return m_enable; }
    // Enable := 1 when it was 0, else 0, written to port 0.
    void toggle_enable();
    void layout_tile(int w, int h);
    void draw_state_icons(QPainter &p, const QRectF &r);
    void draw_text_with(QPainter &p, const QRectF &r, const QFont &font, const QColor &colour, int flags,
                        const QString &text);
    QPixmap *icon(const char *name);
    // "checkbox_on.png" / "checkbox_off.png", a drawn box without them.
    void draw_check(QPainter &p, const QRectF &r, bool on);
    void show_menu();

    QString m_caption_text;
    QColor m_color_bg;          // 1
    QColor m_color_fg;          // 2
    QColor m_color_title;       // 3
    QColor m_color_line;        // 4
    int m_line_width = 2;       // 5
    int m_view = 0;             // 6
    QPixmap m_floor_plan;       // 7
    double m_rotation = 0;      // 15
    QColor m_color_popup_title; // 16
    QColor m_color_popup_bg;    // 17
    QColor m_color_popup_text;  // 18
    QRect m_rect_caption;
    QRect m_rect_icons;
    double m_port_values[k_fixed_ports] = {};
    double m_enable = 0;
    int m_status = 0;
    int m_groups = 0;
    CTRL_Settings_Hausstatus_Beschattung m_settings;
    QPointer<CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen> m_popup_menu;
    QPointer<CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung> m_popup_parameters;
    QPointer<CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Gruppe> m_popup_groups;
    QPointer<CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Test> m_popup_test;
    QPointer<CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Hausstatus> m_popup_house_state;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
