// House-state RGBW colour tile (type 1525), linked to a block of type 932
// "Hausstatus RGBW (experimentell)": a disc in the light's colour inside
// the hue ring (view 0), or the caption with the disc in the right quarter
// (view 1).
//
// Links: 0 "Hausstatus Byte" (the block's first input), 1-5 "Rot", "Grün",
// "Blau", "Weiß", "Orange" (its first five outputs), each in percent.
//
// A tap on the disc switches the light on and off ("Kurzer Klick" 0) or
// opens the colour selection (1); a hold of 1.5 s always opens it, and the
// release then switches nothing. Settings mode 1: the tap opens the
// per-house-state colours. The block's settings (CTRL_Settings_Hausstatus_
// RGBW, key: the GUID) are asked for on show, after message 35 and after
// linking while "Kurzer Klick" is 0, and when a popup opens unreceived.
#pragma once

#include <QColor>
#include <QPointer>
#include <QRectF>

#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_base.h"
#include "gui/tiles/zt_tick_countdown.h"
#include "settings_records/ctrl_settings_rgbw.h"

class CZT_RGBW_Popup_Sel_Color;
class CZT_RGBW_Popup_Einstellen_Hausstatus;

class CZT_Gui_Control_App_Hausstatus_RGBW : public CZT_Gui_Control_App_Hausstatus_RGBW_Base {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1525;
    static constexpr int k_logic_type = 932;
    static constexpr int k_hold_ticks = 15; // 1.5 s
    static constexpr int k_on_preset = 4;   // the colour a switch-on takes

    CZT_Gui_Control_App_Hausstatus_RGBW(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    QList<ZT_Property_Row> property_rows() const override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void tick(int ms) override;
    bool tick_running() const override { return m_hold.running() || CZT_Gui_Control_App_Hausstatus_RGBW_Base::tick_running(); }
    void on_press(QPoint pos) override;
    void on_press_cancel() override;
    void on_click(QPoint pos) override;
    QStringList used_images() override { return {}; }
    QStringList texts() override { return {}; }
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-hausstatus-rgbw.html"); }

    const ZT_Hausstatus_Link_Row *link_row() const override;
    CTRL_Settings_Base *settings_record() override { return &m_settings; }
    void copy_block_addresses(const ZT_LOGIC_Control &block) override;
    void link_logic() override;
    void settings_received() override;

    // Any of links 1-4 (red, green, blue, white) above 0; orange does not count.
    bool is_on();
    // Off: black, white 0, orange 0. On: preset 4 of the received record
    // (orange its fifth value, 0-100), else white, white 100, orange 100.
    void switch_light(bool on);
    // Stores colour (bytes), white and orange and writes links 1, 2, 3
    // (percent), 5 and 4 in that order.
    void set_colour(const QColor &colour, double white, double orange) override;
    bool white_linked() const override { return !get_addr(4).is_null(); }
    bool orange_linked() const { return !get_addr(5).is_null(); }

    // On with preset 4: its colour, white and fifth value (0-100) as orange.
    void switch_on_preset();
    // Preset slot n as a light colour (bytes), its white and its orange.
    QColor slot_colour(int slot) const;
    void show_colour_popup();
    void show_house_state_popup();
    void layout_areas(int w, int h);
    // "Kurzer Klick" 0 asks for the settings while they are not received.
    void request_if_switching();

    CZT_RGBW_Popup_Sel_Color *colour_popup() const;
    CZT_RGBW_Popup_Einstellen_Hausstatus *house_state_popup() const;

    int m_view = 0;        // 3 "Ansicht"
    int m_short_click = 1; // 4 "Kurzer Klick": 0 on/off, 1 popup
    QRectF m_rect_text;
    QRectF m_rect_disc;
    QColor m_color;        // the light's colour (bytes)
    double m_white = 0;    // percent
    double m_orange = 0;
    ZT_Tick_Countdown m_hold;
    CTRL_Settings_Hausstatus_RGBW m_settings;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QPointer<CZT_RGBW_Popup_Sel_Color> m_popup_colour;
    QPointer<CZT_RGBW_Popup_Einstellen_Hausstatus> m_popup_state;
};
