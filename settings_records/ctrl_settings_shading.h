// Shading block (922): up to 32 blind groups moved by sun position,
// brightness and room temperature.
#pragma once

#include "settings_records/ctrl_settings_hausstatus_base.h"

// Mode values: 0 no action, 1 "inaktiv", 2 "aktiv".
class CTRL_Settings_Hausstatus_Beschattung : public CTRL_Settings_Hausstatus_Base {
public:
    enum { FIELDS = 119, GROUPS = 32 };
    CTRL_Settings_Hausstatus_Beschattung() { load_defaults(); }

    double m_azimuth_from = 0; // degrees
    double m_azimuth_to = 360;
    double m_elevation_from = 10;
    double m_elevation_to = 90;
    int m_shading_spare = 0;
    double m_bright_above = 35000; // Lux
    double m_dark_below = 20000;
    double m_brightness_delay = 300; // seconds
    int m_temperature_enabled = 0;
    double m_room_setpoint = 22; // °C
    double m_setpoint_plus = 2;
    double m_setpoint_minus = 3;
    int m_auto_lock_enabled = 0;
    double m_auto_lock_time = 600; // seconds
    double m_idle_height = 100; // percent, without shading
    double m_idle_slat = 50;
    double m_shade_height = 0; // percent, while shading
    double m_shade_slat = 0;
    int m_group_enabled[GROUPS] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                   1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int m_brightness_enabled = 1;

    // Process-wide store of indexes 68 to 85, in memory only.
    void save_as_default();
    // False (and nothing changed) while nothing has been stored.
    bool load_default();
    static bool has_default();

    static CTRL_Layout default_layout(); // 68 to 85
    static CTRL_Layout group_layout();   // 86 to 118

protected:
    void read_own(const QList<QByteArray> &fields, bool empty_text) override;
    void write_own(QByteArray &out) override;
};
