// House-state dimmer tile (type 1500), linked to a block of type 923
// "Hausstatus Dimmer": the light's level on a ring, a tap switches it, a
// hold opens the value popup, settings mode 1 the per-house-state popup.
// Addresses 0 "Schalten", 1 "Wert", 2 "Schalten RM", 3 "Wert RM" are the
// block's output pins.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QRectF>

#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "settings_records/ctrl_settings_room.h"

class CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Wert;
class CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Hausstatus;

class CZT_Gui_Control_App_Hausstatus_Dimmer : public CZT_Gui_Control_App_Hausstatus_Base {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1500;
    static constexpr int k_logic_type = 923;

    CZT_Gui_Control_App_Hausstatus_Dimmer(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void tick(int ms) override;
    bool tick_running() const override { return m_countdown > 0 || CZT_Gui_Control_App_Hausstatus_Base::tick_running(); }
    void on_press(QPoint pos) override;
    void on_click(QPoint pos) override;
    void on_press_cancel() override;
    void take_address_name(ZT_Addr_Db *entry) override;
    QStringList used_images() override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-hausstatus-dimmer-wert.html"); }

    const ZT_Hausstatus_Link_Row *link_row() const override;
    CTRL_Settings_Base *settings_record() override { return &m_settings; }
    void copy_block_addresses(const ZT_LOGIC_Control &block) override;

    // Any of the addresses 0 to 3 reads above 0.
    bool is_on() const;
    // Address 1 or 3 bound.
    bool has_value_address() const;
    void layout_tile(int w, int h);
    void draw_dimmer_ring(QPainter &p, double value, const QRectF &square, double ring_width);
    void show_value_popup();
    void show_house_state_popup();

    QString m_caption_text;
    QColor m_color_bg;       // 1 "Hintergrund"
    QColor m_color_fg;       // 2 "Vordergrund"
    QColor m_color_text;     // 4 "Schrift"
    QColor m_color_ring_a;   // 5 "Ring Grad. Begin"
    QColor m_color_ring_b;   // 6 "Ring Grad. Ende"
    QColor m_color_ring_bg;  // 8 "Ring Hintergrund"
    Border_Style m_border;
    int m_view = 0;
    QPixmap m_icon_off;
    QPixmap m_icon_on;
    double m_hold_time = 0.5;
    QColor m_color_popup_title; // 16
    QColor m_color_popup_bg;    // 17
    QColor m_color_popup_text;  // 18
    QRect m_rect_text = QRect(0, 0, -1, -1);
    double m_level = 0;
    double m_switch = 0;
    double m_ring_width = 10;
    QRectF m_rect_ring;
    QRectF m_rect_inner;
    double m_countdown = 0;
    QPointer<CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Wert> m_popup_value;
    QPointer<CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Hausstatus> m_popup_house_state;
    CTRL_Settings_Hausstatus_Dimmer m_settings;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
