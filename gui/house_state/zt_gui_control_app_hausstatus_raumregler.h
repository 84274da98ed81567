// House-state room-climate tile (type 1507), linked to a block of type 921
// "Hausstatus Raumregler": the dial with room temperature, valve band and
// deviation from the comfort set point (address 1). A tap on the dial
// opens the set-point popup (drag, keypad, four presets stored by a 3 s
// hold); settings mode 1 opens the per-house-state popup, where the cells
// take the set point. Addresses 0 to 4 are the block's inputs, 5 to 10 its
// outputs.
#pragma once

#include <QPointer>

#include "gui/house_state/zt_gui_control_app_hausstatus_climate.h"
#include "gui/house_state/zt_gui_control_popup_hausstatus_brush.h"
#include "gui/house_state/zt_hausstatus_settings.h"
#include "gui/tiles/zt_tick_countdown.h"
#include "settings_records/ctrl_settings_room.h"

class CZT_Gui_Control_App_Hausstatus_Raumregler_Popup;
class CZT_Gui_Control_App_Hausstatus_Raumregler_Popup_Hausstatus;

class CZT_Gui_Control_App_Hausstatus_Raumregler : public CZT_Gui_Control_App_Hausstatus_Climate_Base {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1507;
    static constexpr int k_logic_type = 921;

    CZT_Gui_Control_App_Hausstatus_Raumregler(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void on_click(QPoint pos) override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-hausstatus-raumregler.html"); }

    const ZT_Hausstatus_Link_Row *link_row() const override;
    CTRL_Settings_Base *settings_record() override { return &m_settings; }
    void copy_block_addresses(const ZT_LOGIC_Control &block) override;
    void settings_received() override;

    double current_set_point() const override { return m_set_point; }
    void set_set_point(double value) override;
    double room_temperature() const override { return get_addr_value(4); }
    bool output_band(ZT_Climate_Output *out) const override;

    // The set point as it is (presets are not limited), written at once.
    void take_set_point(double value);
    // Address 1 := the set point for the bus.
    void write_set_point();
    void open_popup();
    void open_settings_popup();

    double m_set_point = 0;
    QPointer<CZT_Gui_Control_App_Hausstatus_Raumregler_Popup> m_popup;
    QPointer<CZT_Gui_Control_App_Hausstatus_Raumregler_Popup_Hausstatus> m_popup_house_state;
    CTRL_Settings_Hausstatus_Raumregler m_settings;

protected:
    bool shows_gear() const override { return true; }
};

// The set-point popup: presets 0 to 3 in row 4 (a tap recalls, a hold of
// ten 300 ms ticks stores the set point and writes the settings), the
// toggle cell (row 5, column 3; not drawn) and OK (writes the settings).
class CZT_Gui_Control_App_Hausstatus_Raumregler_Popup : public CZT_Gui_Control_Popup_Climate_Setpoint {
    Q_OBJECT
public:
    static constexpr int k_preset_hold_ticks = 10;

    explicit CZT_Gui_Control_App_Hausstatus_Raumregler_Popup(CZT_Gui_Control_App_Hausstatus_Raumregler *tile);

    void layout_frame(QSize size) override;
    void on_tick(int ms) override;
    bool needs_tick() const override { return m_hold.running() || CZT_Gui_Control_Popup_Climate_Setpoint::needs_tick(); }
    bool window_open() const override;
    bool heat_cool_icon(bool *heating) const override;
    CZT_Gui_Control_App_Hausstatus_Raumregler *tile() const;
    int preset_at(const QPoint &pt) const;

    QRectF m_rect_toggle;
    ZT_Tick_Countdown m_hold;
    int m_preset_highlight = -1;

protected:
    void showEvent(QShowEvent *event) override;
    void paint_buttons(QPainter &p) override;
    void pressed(const QPoint &pt) override;
    void tapped(const QPoint &pt) override;
    void released() override;
};

// The per-house-state popup: the brush grid with the tile's set point as
// brush (value button with keypad, minus and plus).
class CZT_Gui_Control_App_Hausstatus_Raumregler_Popup_Hausstatus : public CZT_Gui_Control_Popup_Hausstatus_Brush {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_Raumregler_Popup_Hausstatus(
        CZT_Gui_Control_App_Hausstatus_Raumregler *tile);

    ZT_Settings_Copy_Base &working_copy() override { return m_copy; }
    const CTRL_Settings_Hausstatus_Base &shown_record() override { return m_copy.view(); }
    CTRL_Settings_Hausstatus_Base *edit_record() override { return m_copy.edit(); }
    void apply_brush(CTRL_Settings_Hausstatus_Base &record, int row, int column) override;
    void refresh_cells() override;
    void layout_frame(QSize size) override;

    CZT_Gui_Control_App_Hausstatus_Raumregler *climate() const;
    const CTRL_Settings_Hausstatus_Raumregler &shown() const { return m_copy.view(); }

    QRectF m_rect_value;
    QRectF m_rect_dashes;
    QRectF m_rect_plus;
    QRectF m_rect_minus;
    QRectF m_rect_line;
    QPointer<CZT_Gui_Control_Popup_Keyboard_10> m_keyboard_value;
    ZT_Settings_In_Place<CTRL_Settings_Hausstatus_Raumregler> m_copy;

public slots:
    void slot_keyboard_ok_value();

protected:
    void paint_strip(QPainter &p) override;
    bool press_strip(const QPoint &pt) override;
};
