// Motion detector (916), weather safety (925), room controller (921) and
// dimmer (923) settings.
#pragma once

#include "settings_records/ctrl_settings_hausstatus_base.h"

// Mode values: 0 no action, 1 "inaktiv", 2 "aktiv".
class CTRL_Settings_Hausstatus_BWM : public CTRL_Settings_Hausstatus_Base {
public:
    enum { FIELDS = 80 };
    CTRL_Settings_Hausstatus_BWM() { load_defaults(); }

    int m_bwm_spare = 0;
    int m_twilight_enabled = 1;
    int m_night_enabled = 1;
    int m_level_no_motion = 0; // percent
    int m_level_day = 100;
    int m_level_twilight = 50;
    int m_level_night = 20;
    int m_off_delay = 60; // seconds
    int m_brightness_dependent = 1;
    int m_bright_above = 150; // Lux
    int m_dark_below = 100;
    int m_brightness_delay = 5; // seconds

    static CTRL_Layout own_layout();

protected:
    void read_own(const QList<QByteArray> &fields, bool empty_text) override;
    void write_own(QByteArray &out) override;
};

// Mode values: 0 no action, 1 "inaktiv", 2 "aktiv".
class CTRL_Settings_Hausstatus_WS_Sicherheit : public CTRL_Settings_Hausstatus_Base {
public:
    enum { FIELDS = 76 };
    CTRL_Settings_Hausstatus_WS_Sicherheit() { load_defaults(); }

    int m_safety_auto = 1;    // 1 = follows wind and rain, 0 = manual
    int m_safety_manual = 1;  // manual alarm state
    int m_wind_enabled = 1;
    int m_wind_on_above = 30; // km/h
    int m_wind_off_below = 25;
    int m_wind_delay = 600;   // seconds
    int m_rain_enabled = 0;
    int m_rain_delay = 600;

    // Process-wide store of indexes 70 to 75 ("Als def. speichern/laden"),
    // in memory only.
    void save_as_default();
    // False (and nothing changed) while nothing has been stored.
    bool load_default();
    static bool has_default();

    static CTRL_Layout own_layout();     // 68, 69
    static CTRL_Layout default_layout(); // 70 to 75

protected:
    void read_own(const QList<QByteArray> &fields, bool empty_text) override;
    void write_own(QByteArray &out) override;
};

class CTRL_Settings_Hausstatus_Raumregler : public CTRL_Settings_Hausstatus_Base {
public:
    enum { FIELDS = 89 };
    CTRL_Settings_Hausstatus_Raumregler() { load_defaults(); }

    double m_setpoint[4] = {22, 21, 20, 18}; // °C
    double m_state_setpoint[3][4] = {{22, 22, 22, 22}, {22, 22, 22, 22}, {22, 22, 22, 22}};
    double m_timer_setpoint[4] = {22, 22, 22, 22};
    int m_room_switch = 0;

    static CTRL_Layout own_layout();

protected:
    void read_own(const QList<QByteArray> &fields, bool empty_text) override;
    void write_own(QByteArray &out) override;
};

// Mode values: 1 act with the state's value, 0 no action. The timers'
// m_timer_kind is always 6.
class CTRL_Settings_Hausstatus_Dimmer : public CTRL_Settings_Hausstatus_Base {
public:
    enum { FIELDS = 89 };
    CTRL_Settings_Hausstatus_Dimmer() { load_defaults(); }

    int m_dim_preset[4] = {75, 50, 25, 10}; // percent
    int m_state_value[3][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    int m_timer_dim_value[4] = {0, 0, 0, 0};
    int m_only_on_change = 0;

    static CTRL_Layout own_layout();

protected:
    void read_own(const QList<QByteArray> &fields, bool empty_text) override;
    void write_own(QByteArray &out) override;
};
