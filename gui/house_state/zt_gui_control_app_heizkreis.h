// Heating-circuit tile (type 1123), linked to a block of type 1111
// "Heizkreis": mode icon, heating or cooling state with the valve, the
// set-point of the current mode and the room temperature (horizontal
// view), or caption and room temperature (compact). Ports 0-14 are the
// block's inputs, 15-21 its outputs. The block's settings string
// (Hand/Auto and four weekly programmes) is exchanged under its GUID.
//
// Set-points: shown = (bus - offset) / factor, sent = shown x factor +
// offset, a factor of 0 counting as 1; the two ways undo each other.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QRect>

#include "gui/house_state/zt_hausstatus_settings.h"
#include "gui/tiles/zt_gui_control_app_tile.h"
#include "settings_records/ctrl_settings_heating.h"

class CZT_Gui_Control_App_Heizkreis_Popup_Betr;
class CZT_Gui_Control_App_Heizkreis_Popup_Uhr;

class CZT_Gui_Control_App_Heizkreis : public CZT_Gui_Control_App_Tile {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1123;
    static constexpr int k_logic_type = 1111;
    static constexpr int k_ports = 22;
    enum Port {
        Port_Mode = 0,
        Port_Komfort = 1,
        Port_Frost = 4,
        Port_Room = 7,
        Port_Heat_Enable = 8,
        Port_Cool_Enable = 9,
        Port_First_Output = 15,
        Port_Percent = 17,
        Port_Pump = 18,
    };

    CZT_Gui_Control_App_Heizkreis(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    QList<ZT_Property_Row> property_rows() const override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    // Only the page is marked modified; the caption stays.
    void take_address_name(ZT_Addr_Db *entry) override { CZT_Gui_Control::take_address_name(entry); }
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-heizkreis.html"); }

    bool is_bound(int port) const { return !get_addr(unsigned(port)).is_null(); }
    // Whole part of the mode value.
    int mode() const { return zt_to_int(m_mode); }
    // The set-point of mode 1..4, null for any other mode.
    double *setpoint_of_mode(int mode);
    double shown_setpoint() const;

    // 600 with the GUID; nothing without a link or a connection.
    bool request_settings();
    // 602; refused while the settings have not been received.
    bool write_settings();
    // Sends the value of port 0 (mode), 1-4 (set-points) or 8/9; any other
    // port sends nothing.
    bool write_port_value(int port);
    void show_popup_betr();
    void show_popup_uhr();
    // Ports from the linked block's pins (as many as its pin lists hold).
    void link_logic();
    // The page-editor menu "Logik" (editor, not in play).
    void run_link_menu();
    void layout_columns(QSize size);

    CZT_Gui_Control_App_Heizkreis_Popup_Betr *popup_betr() const;
    CZT_Gui_Control_App_Heizkreis_Popup_Uhr *popup_uhr() const;

    QColor m_color_bg;
    QColor m_color_text;
    double m_step = 0.5;
    double m_min = 0;
    double m_max = 30;
    double m_offset = 0;
    double m_factor = 1;
    int m_frost_changeable = 1;
    int m_view = 0; // 1 compact
    QString m_guid;

    double m_mode = 0;
    double m_setpoint[4] = {0, 0, 0, 0}; // Komfort, Standby, Nacht, Frost
    double m_room = 0;
    double m_heat_enable = 0;
    double m_cool_enable = 0;
    double m_percent = 0;
    double m_pump = 0;

    QRect m_rect_text, m_rect_col[4], m_rect_col5_top, m_rect_col5_bottom; // columns 4..7

    QPixmap *m_icon_mode[4] = {};
    QPixmap *m_icon_clock = nullptr;
    QPixmap *m_icon_gear = nullptr;
    QPixmap *m_icon_heat_on = nullptr, *m_icon_heat_off = nullptr;
    QPixmap *m_icon_cool_on = nullptr, *m_icon_cool_off = nullptr;

    CTRL_Settings_Heizkreis m_settings;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // In play any release on the columns (compact: anywhere) that did not
    // scroll the page opens the operating-mode popup.
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void paint_horizontal(QPainter &p);
    void paint_compact(QPainter &p);

    QPointer<CZT_Gui_Control_App_Heizkreis_Popup_Betr> m_popup_betr;
    QPointer<CZT_Gui_Control_App_Heizkreis_Popup_Uhr> m_popup_uhr;
};
