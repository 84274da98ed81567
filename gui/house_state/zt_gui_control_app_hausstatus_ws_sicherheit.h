// Weather-station safety tile (type 1518), linked to a block of type 925
// "Hausstatus WS Sich.": the block's safety state as a circular symbol in
// the alarm or no-alarm colour, crossed out while the weather automatic is
// off, with the larger alarm time while only the delay runs. A click
// toggles the automatic (behind the PIN when one is set); in settings mode
// it opens the menu popup, which leads to the settings popup and the
// per-house-state popup. Links 0-4 are the block's inputs 0-4, links 5-9
// its outputs 0-4; the settings key is the block's GUID.
#pragma once

#include <QColor>
#include <QPointer>
#include <QRectF>

#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "settings_records/ctrl_settings_room.h"

class CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Menu;
class CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen;
class CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen_Hausstatus;
class ZT_Pin_Gate;

class CZT_Gui_Control_App_Hausstatus_WS_Sicherheit : public CZT_Gui_Control_App_Hausstatus_Base {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1518;
    static constexpr int k_logic_type = 925;

    enum Addr : unsigned {
        Addr_House_State = 0,
        Addr_Temperature = 1,
        Addr_Brightness = 2,
        Addr_Wind = 3,
        Addr_Rain = 4,
        Addr_Safety = 5,
        Addr_Wind_Alarm = 6,
        Addr_Wind_Alarm_Time = 7,
        Addr_Rain_Alarm = 8,
        Addr_Rain_Alarm_Time = 9,
        Addr_Count = 10
    };

    // What the symbol shows.
    struct Symbol_State {
        bool alarm_colour; // the disc in the alarm colour
        bool crossed;      // the automatic is off
        int number;        // alarm time shown in the disc; 0 for none
    };

    CZT_Gui_Control_App_Hausstatus_WS_Sicherheit(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);
    ~CZT_Gui_Control_App_Hausstatus_WS_Sicherheit() override;

    void apply_properties() override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void on_click(QPoint pos) override;
    void take_address_name(ZT_Addr_Db *entry) override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-hausstatus-sicherheit.html"); }

    const ZT_Hausstatus_Link_Row *link_row() const override;
    CTRL_Settings_Base *settings_record() override { return &m_settings; }
    void copy_block_addresses(const ZT_LOGIC_Control &block) override;
    void settings_received() override;

    // The symbol for a record and the values of links 5-9.
    static Symbol_State symbol_state(const CTRL_Settings_Hausstatus_WS_Sicherheit &rec, double safety,
                                     double wind_alarm, double wind_time, double rain_alarm, double rain_time);
    Symbol_State symbol_state() const;
    // View 0: both the whole tile less 0.1 H; else caption left, symbol in
    // the right quarter.
    void layout_rects(int w, int h);
    // The vertical view's caption: the text rect moved 5 px right, 5 px narrower.
    QRectF vertical_caption_rect() const { return m_rect_text.adjusted(5, 0, 0, 0); }
    // Circle with tab, state disc, cross, alarm time and (caption flag)
    // the caption, into r.
    void draw_symbol(QPainter &p, const QRectF &r, bool caption);
    double value(unsigned link) const { return link < Addr_Count ? m_value[link] : 0.0; }

    // The automatic toggled and written; before the settings have arrived
    // they are only asked for.
    void toggle_automatic();
    void open_menu_popup();
    void open_settings_popup();
    void open_state_popup();
    ZT_Pin_Gate *pin_gate() const { return m_pin_gate; }

    QColor m_color_bg;          // 1
    QColor m_color_text;        // 2
    QColor m_color_line;        // 3
    QColor m_color_alarm;       // 4
    QColor m_color_no_alarm;    // 5
    Border_Style m_frame;       // 6
    int m_view = 0;             // 7
    int m_click_toggle = 1;     // 8
    QString m_pin;              // 9
    QColor m_color_popup_title; // 10
    QColor m_color_popup_bg;    // 11
    QColor m_color_popup_text;  // 12
    QRectF m_rect_symbol;
    QRectF m_rect_text;
    double m_value[Addr_Count] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    CTRL_Settings_Hausstatus_WS_Sicherheit m_settings;
    QPointer<CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Menu> m_popup_menu;
    QPointer<CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen> m_popup_settings;
    QPointer<CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen_Hausstatus> m_popup_state;

public slots:
    void slot_keyboard_ok();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    ZT_Pin_Gate *m_pin_gate = nullptr;
};
