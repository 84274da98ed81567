// RGBW colour-sequence tile (type 1526), linked to a block of type 933
// "Hausstatus RGBW Sequenz": a round symbol in the light's colour that
// turns while the sequence runs. A tap on it starts or stops the sequence
// (address 1), a hold of 1.5 s or a right-button release opens the step
// list, settings mode 1 the per-house-state grid. The settings key is the
// block's GUID; the link stays when its block is gone.
//
// Addresses: 0 "Hausstatus Byte" and 1 "Sequenz start" are the block's
// input pins 0 and 1, 2 to 8 ("Rot" ... "Sequ. Nummer") its output pins 0
// to 6. Colours travel in percent.
#pragma once

#include <QColor>
#include <QPointer>
#include <QRectF>

#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_base.h"
#include "gui/tiles/zt_tick_countdown.h"
#include "settings_records/ctrl_settings_rgbw.h"

class CZT_RGBW_SEQU_Popup_List;
class CZT_RGBW_SEQU_Popup_Einstellen_Hausstatus;

class CZT_Gui_Control_App_Hausstatus_RGBW_SEQU : public CZT_Gui_Control_App_Hausstatus_RGBW_Base {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1526;
    static constexpr int k_logic_type = 933;
    static constexpr int k_hold_ticks = 15; // 1.5 s

    CZT_Gui_Control_App_Hausstatus_RGBW_SEQU(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void tick(int ms) override;
    bool tick_running() const override { return m_running != 0 || m_angle > 0 || m_hold.running() || CZT_Gui_Control_App_Hausstatus_RGBW_Base::tick_running(); }
    void set_on_state(bool on) override;
    void on_press(QPoint pos) override;
    void on_click(QPoint pos) override;
    void on_press_cancel() override;
    void take_address_name(ZT_Addr_Db *entry) override;
    QStringList used_images() override { return {}; }
    QStringList texts() override { return {}; }
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-hausstatus-rgbw-sequ.html"); }

    const ZT_Hausstatus_Link_Row *link_row() const override;
    CTRL_Settings_Base *settings_record() override { return &m_settings; }
    void copy_block_addresses(const ZT_LOGIC_Control &block) override;
    void link_logic() override;

    // The live colour (bytes) and the white and saturation percent; writes
    // addresses 2, 3, 4 (percent), 6 and 5 in this order.
    void set_colour(const QColor &colour, double white, double saturation) override;
    bool white_linked() const override { return !get_addr(5).is_null(); }
    // Running flag and address 1.
    void set_sequence_started(bool started);
    // Any of addresses 2 to 5 above 0.
    bool is_lit() const;
    void toggle_by_light();
    bool running() const { return m_running != 0; }

    // The turning sequence symbol (tile, list rows, step editor).
    static void draw_sequence_symbol(QPainter &p, const QRectF &rect, const QColor &colour, double angle);
    // One step of the wind-back of a stopped symbol.
    static double wind_back(double angle);
    void layout_tile(int w, int h);
    // The symbol's colour: grey of the white channel for a black colour
    // when "Weißkanal darstellen" is on.
    QColor symbol_colour() const;
    void show_list_popup();
    void show_house_state_popup();

    int m_view = 0;            // 3 "Ansicht"
    bool m_animation = true;   // 4 "Animation anzeigen"
    QRectF m_rect_text;
    QRectF m_rect_symbol;
    QColor m_live_colour = QColor(0, 0, 0);
    double m_live_white = 0;
    double m_live_saturation = 0;
    int m_running = 0;
    int m_step_time = 0;
    int m_step_number = 0;
    double m_angle = 0;
    ZT_Tick_Countdown m_hold;
    bool m_white_linked = false;
    bool m_saturation_linked = false;
    CTRL_Settings_Hausstatus_RGBW_SEQU m_settings;
    QPointer<CZT_RGBW_SEQU_Popup_List> m_popup_list;
    QPointer<CZT_RGBW_SEQU_Popup_Einstellen_Hausstatus> m_popup_house_state;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
