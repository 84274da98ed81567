// Four-level light switch tile (type 1510), linked to a block of type 915
// "Hausstatus HMLO": the current level High, Middle, Low or Off as an icon.
// A tap opens the switching popup, settings mode 1 the edit menu (level
// groups and values, the level per house state).
//
// Ports 0-13 are the block's inputs (house-state byte, short press, long
// press and LED of each level, group dimming), 14 + n its output n.
#pragma once

#include <QColor>
#include <QPointer>
#include <QRectF>

#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/framework/zt_gui_border_style.h"
#include "settings_records/ctrl_settings_hausstatus.h"

class CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Schalten;
class CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten;
class CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen;
class CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Hausstatus;
class QPixmap;

class CZT_Gui_Control_App_Hausstatus_HMLO : public CZT_Gui_Control_App_Hausstatus_Base {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1510;
    static constexpr int k_logic_type = 915;
    enum { LEVELS = 4, FIRST_OUTPUT_PORT = 14, DIM_STEP = 5 };
    enum Icon_Variant { Icon_Plain = 0, Icon_Red = 1, Icon_Green = 2 };
    // The block's ports of a level: short press, long press (store), LED.
    static int short_port(int level) { return 1 + 3 * level; }
    static int long_port(int level) { return 2 + 3 * level; }
    static int led_port(int level) { return 3 + 3 * level; }

    CZT_Gui_Control_App_Hausstatus_HMLO(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    bool on_telegram(ZT_Addr_Tgm tgm) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    // Asks for the settings not yet received.
    void on_link_online() override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void tick(int ms) override;
    bool tick_running() const override { return m_dim_up || m_dim_down || CZT_Gui_Control_App_Hausstatus_Base::tick_running(); }
    void on_click(QPoint pos) override;
    void take_address_name(ZT_Addr_Db *entry) override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-hausstatus-hmlo.html"); }

    const ZT_Hausstatus_Link_Row *link_row() const override;
    CTRL_Settings_Base *settings_record() override { return &m_settings; }
    void copy_block_addresses(const ZT_LOGIC_Control &block) override;

    // High's member outputs of EIS 6 move by step within 0..100.
    void dim_group(int step);
    // Level 0-3 (4 is Off as well), variant plain, red or green; a text is
    // written centred over it.
    void draw_level_icon(QPainter &p, const QRectF &r, int level, int variant, const QString &text);
    void layout_tile(int w, int h);
    // The level of the house-state byte on port 0 in the level matrix.
    int level_of_house_state() const;
    // Output slots that are bound: below the block's outputs, its
    // "Anzahl Ausgänge" and the record's slots.
    int output_slots() const { return m_settings.m_output_count; }
    int current_level() const { return m_settings.m_level_select; }
    void set_current_level(int level);

    QString m_text;
    QColor m_color_bg;   // 1 "Hintergrund"
    QColor m_color_fg;   // 2 "Vordergrund"
    QColor m_color_text; // 4 "Schrift"
    Border_Style m_border;
    int m_view = 0;
    int m_save_always = 1;
    double m_save_time = 1.0;
    QColor m_color_popup_title; // 16
    QColor m_color_popup_bg;    // 17
    QColor m_color_popup_line;  // 18
    QRectF m_rect_text;
    QRectF m_rect_icon;
    bool m_dim_up = false;
    bool m_dim_down = false;
    int m_output_param = 0;
    bool m_led[LEVELS] = {false, false, false, false};
    bool m_all_off = true;
    QPixmap *m_pixmap_level[LEVELS][3] = {};
    CTRL_Settings_Hausstatus_HMLO m_settings;
    QPointer<CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Schalten> m_popup_switch;
    QPointer<CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten> m_popup_edit;
    QPointer<CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen> m_popup_group;
    QPointer<CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Hausstatus> m_popup_house_state;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void paint_horizontal(QPainter &p);
    void paint_vertical(QPainter &p);
    QPixmap *tile_icon() const;
};
