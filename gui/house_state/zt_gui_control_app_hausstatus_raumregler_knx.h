// Room controller on bus objects (type 1522): no logic block, no settings.
// The operating mode (address 0), four set points (1 to 4, converted with
// offset and factor), the set-point feedback "Soll RM" (5), the room
// temperature (6) and the output and state feedbacks (7 to 13) are group
// addresses. A tap opens the set-point popup with the mode buttons.
#pragma once

#include <QPointer>

#include "gui/house_state/zt_gui_control_app_hausstatus_climate.h"

class CZT_Gui_Control_App_Hausstatus_Raumregler_KNX_Popup;

class CZT_Gui_Control_App_Hausstatus_Raumregler_KNX : public CZT_Gui_Control_App_Hausstatus_Climate_Base {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1522;
    enum Link {
        Mode = 0,
        Comfort = 1, // 1 to 4: comfort, standby, night, frost
        Setpoint_Feedback = 5,
        Room_Temperature = 6,
        Cooling_Output = 7,
        Heating_Output = 8,
        Common_Output = 9,
        Heat_Cool_State = 10,
        Heating_Enable = 11,
        Cooling_Enable = 12,
        Window = 13,
    };

    CZT_Gui_Control_App_Hausstatus_Raumregler_KNX(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void on_click(QPoint pos) override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-hausstatus-raumregler-knx.html"); }

    // Mode 0 and 1 comfort, 2 standby, 3 night, 4 frost; the feedback when
    // "Soll RM" is linked and for any other mode.
    double current_set_point() const override;
    // Stored into the set point of the mode and written to its address;
    // nothing for a mode outside 0 to 4.
    void set_set_point(double value) override;
    double room_temperature() const override { return m_room_temperature; }
    bool output_band(ZT_Climate_Output *out) const override;
    double set_point_offset() const override { return m_offset; }

    bool is_linked_addr(unsigned index) const { return !get_addr(index).is_null(); }
    int mode() const { return zt_to_int(m_operating_mode); }
    void open_popup();

    double m_offset = 0; // 9
    double m_operating_mode = 0;
    double m_set_points[4] = {0, 0, 0, 0}; // comfort, standby, night, frost
    double m_set_point_feedback = 0;
    double m_room_temperature = 0;
    QPointer<CZT_Gui_Control_App_Hausstatus_Raumregler_KNX_Popup> m_popup;

private:
    // Index into m_set_points for the mode; -1 outside 0 to 4.
    static int set_point_slot(int mode);
};

// The set-point popup: the four operating-mode buttons write 1 to 4 to the
// mode address; the highlighted one follows the mode coming back.
class CZT_Gui_Control_App_Hausstatus_Raumregler_KNX_Popup : public CZT_Gui_Control_Popup_Climate_Setpoint {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_Raumregler_KNX_Popup(CZT_Gui_Control_App_Hausstatus_Raumregler_KNX *tile);

    bool window_open() const override;
    bool heat_cool_icon(bool *heating) const override;
    // Six significant digits.
    QString keypad_text(double value) const override { return zt_keypad_six_digits(value); }
    CZT_Gui_Control_App_Hausstatus_Raumregler_KNX *tile() const;

    QPixmap *m_pixmap_mode[4] = {nullptr, nullptr, nullptr, nullptr};

protected:
    void paint_buttons(QPainter &p) override;
    void pressed(const QPoint &pt) override;
    void tapped(const QPoint &pt) override;
};
