/*
 * Maps the motion detector, weather safety, room controller and dimmer records onto the fields
 * that follow the common block. Each record has static tables giving index, default and member,
 * and its read and write functions run the same tables. Three of them also preset the common mode
 * rows when the text is empty, before their own fields are read. Weather safety splits its fields
 * over two tables, because the second one also defines which values are saved to and loaded from a
 * default shared by the whole process.
 */
#include "settings_records/ctrl_settings_room.h"

using K = CTRL_Field_Kind;

// ---- motion detector -------------------------------------------------------------

CTRL_Layout CTRL_Settings_Hausstatus_BWM::own_layout()
{
    using R = CTRL_Settings_Hausstatus_BWM;
    static const CTRL_Field rows[] = {
        {68, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_bwm_spare), 0},
        {69, 1, K::Int, 1, nullptr, CTRL_AT(R, r.m_twilight_enabled), 0},
        {70, 1, K::Int, 1, nullptr, CTRL_AT(R, r.m_night_enabled), 0},
        {71, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_level_no_motion), 0},
        {72, 1, K::Int, 100, nullptr, CTRL_AT(R, r.m_level_day), 0},
        {73, 1, K::Int, 50, nullptr, CTRL_AT(R, r.m_level_twilight), 0},
        {74, 1, K::Int, 20, nullptr, CTRL_AT(R, r.m_level_night), 0},
        {75, 1, K::Int, 60, nullptr, CTRL_AT(R, r.m_off_delay), 0},
        {76, 1, K::Int, 1, nullptr, CTRL_AT(R, r.m_brightness_dependent), 0},
        {77, 1, K::Int, 150, nullptr, CTRL_AT(R, r.m_bright_above), 0},
        {78, 1, K::Int, 100, nullptr, CTRL_AT(R, r.m_dark_below), 0},
        {79, 1, K::Int, 5, nullptr, CTRL_AT(R, r.m_brightness_delay), 0},
    };
    return rows;
}

void CTRL_Settings_Hausstatus_BWM::read_own(const QList<QByteArray> &fields, bool empty_text)
{
    // Only an empty text gets the preset, so modes read from a filled text are kept.
    if (empty_text)
        set_mode_rows(0, 0, 0);
    ctrl_read_layout(*this, fields, own_layout());
}

void CTRL_Settings_Hausstatus_BWM::write_own(QByteArray &out)
{
    ctrl_write_layout(*this, out, own_layout());
}

// ---- weather safety ----------------------------------------------------------------

namespace {

// Holds a complete record so that ctrl_copy_layout() can work on it, though only the
// default_layout() members are copied in and out.
struct Ws_Default_Store {
    bool stored = false;
    CTRL_Settings_Hausstatus_WS_Sicherheit values;
};

Ws_Default_Store &ws_store()
{
    // Built on first use. The record inside runs load_defaults() in its constructor, and a
    // namespace-level object would do that during static initialisation, in an order relative to
    // other source files that is not fixed.
    static Ws_Default_Store store;
    return store;
}

} // namespace

// These two fields belong to the single record and stay out of the shared default. Moving a row
// between this table and default_layout() changes what save_as_default() carries.
CTRL_Layout CTRL_Settings_Hausstatus_WS_Sicherheit::own_layout()
{
    using R = CTRL_Settings_Hausstatus_WS_Sicherheit;
    static const CTRL_Field rows[] = {
        {68, 1, K::Int, 1, nullptr, CTRL_AT(R, r.m_safety_auto), 0},
        {69, 1, K::Int, 1, nullptr, CTRL_AT(R, r.m_safety_manual), 0},
    };
    return rows;
}

CTRL_Layout CTRL_Settings_Hausstatus_WS_Sicherheit::default_layout()
{
    using R = CTRL_Settings_Hausstatus_WS_Sicherheit;
    // Continues at 70, right behind own_layout(). The wind limits start 5 apart, on above 30 and
    // off below 25, which leaves a band between the two.
    static const CTRL_Field rows[] = {
        {70, 1, K::Int, 1, nullptr, CTRL_AT(R, r.m_wind_enabled), 0},
        {71, 1, K::Int, 30, nullptr, CTRL_AT(R, r.m_wind_on_above), 0},
        {72, 1, K::Int, 25, nullptr, CTRL_AT(R, r.m_wind_off_below), 0},
        {73, 1, K::Int, 600, nullptr, CTRL_AT(R, r.m_wind_delay), 0},
        {74, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_rain_enabled), 0},
        {75, 1, K::Int, 600, nullptr, CTRL_AT(R, r.m_rain_delay), 0},
    };
    return rows;
}

void CTRL_Settings_Hausstatus_WS_Sicherheit::read_own(const QList<QByteArray> &fields, bool empty_text)
{
    if (empty_text) {
        // Safety active whenever nobody is present.
        set_mode_rows(0, 2, 2);
        clear_timer_active();
    }
    ctrl_read_layout(*this, fields, own_layout());
    ctrl_read_layout(*this, fields, default_layout());
}

void CTRL_Settings_Hausstatus_WS_Sicherheit::write_own(QByteArray &out)
{
    // The order matters: fields 68 and 69 have to come before 70 to 75.
    ctrl_write_layout(*this, out, own_layout());
    ctrl_write_layout(*this, out, default_layout());
}

void CTRL_Settings_Hausstatus_WS_Sicherheit::save_as_default()
{
    Ws_Default_Store &s = ws_store();
    // The target is the first argument: here the store receives the values, in load_default() this
    // record does.
    ctrl_copy_layout(s.values, *this, default_layout());
    s.stored = true;
}

bool CTRL_Settings_Hausstatus_WS_Sicherheit::load_default()
{
    Ws_Default_Store &s = ws_store();
    if (!s.stored)
        return false;
    // Overwrites only the wind and rain members; m_safety_auto, m_safety_manual and the common
    // block keep the record's own values.
    ctrl_copy_layout(*this, s.values, default_layout());
    return true;
}

bool CTRL_Settings_Hausstatus_WS_Sicherheit::has_default()
{
    return ws_store().stored;
}

// ---- room controller -------------------------------------------------------------

CTRL_Layout CTRL_Settings_Hausstatus_Raumregler::own_layout()
{
    using R = CTRL_Settings_Hausstatus_Raumregler;
    // The twelve fields from 72 fill a 3 by 4 array row by row: field 78 is e = 6, which lands in
    // [1][2]. The four timer setpoints follow at 84 to 87. Presets have separate rows because
    // their defaults differ, 22, 21, 20 and 18.
    static const CTRL_Field rows[] = {
        {68, 1, K::Number, 22, nullptr, CTRL_AT(R, r.m_setpoint[e]), 0},
        {69, 1, K::Number, 21, nullptr, CTRL_AT(R, r.m_setpoint[e]), 1},
        {70, 1, K::Number, 20, nullptr, CTRL_AT(R, r.m_setpoint[e]), 2},
        {71, 1, K::Number, 18, nullptr, CTRL_AT(R, r.m_setpoint[e]), 3},
        {72, 12, K::Number, 22, nullptr, CTRL_AT(R, r.m_state_setpoint[e / 4][e % 4]), 0},
        {84, 4, K::Number, 22, nullptr, CTRL_AT(R, r.m_timer_setpoint[e]), 0},
        {88, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_room_switch), 0},
    };
    return rows;
}

void CTRL_Settings_Hausstatus_Raumregler::read_own(const QList<QByteArray> &fields, bool)
{
    ctrl_read_layout(*this, fields, own_layout());
}

void CTRL_Settings_Hausstatus_Raumregler::write_own(QByteArray &out)
{
    ctrl_write_layout(*this, out, own_layout());
}

// ---- dimmer ------------------------------------------------------------------------

CTRL_Layout CTRL_Settings_Hausstatus_Dimmer::own_layout()
{
    using R = CTRL_Settings_Hausstatus_Dimmer;
    // Has the same field positions as the room controller table, 68 to 88, but reads integers and
    // starts the state and timer values at 0.
    static const CTRL_Field rows[] = {
        {68, 1, K::Int, 75, nullptr, CTRL_AT(R, r.m_dim_preset[e]), 0},
        {69, 1, K::Int, 50, nullptr, CTRL_AT(R, r.m_dim_preset[e]), 1},
        {70, 1, K::Int, 25, nullptr, CTRL_AT(R, r.m_dim_preset[e]), 2},
        {71, 1, K::Int, 10, nullptr, CTRL_AT(R, r.m_dim_preset[e]), 3},
        {72, 12, K::Int, 0, nullptr, CTRL_AT(R, r.m_state_value[e / 4][e % 4]), 0},
        {84, 4, K::Int, 0, nullptr, CTRL_AT(R, r.m_timer_dim_value[e]), 0},
        {88, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_only_on_change), 0},
    };
    return rows;
}

void CTRL_Settings_Hausstatus_Dimmer::read_own(const QList<QByteArray> &fields, bool empty_text)
{
    if (empty_text) {
        // Mode 0, no action, while someone is present, and mode 1 in both absence rows.
        set_mode_rows(0, 1, 1);
        clear_timer_active();
    }
    ctrl_read_layout(*this, fields, own_layout());
    // Stands outside the empty-text branch, so it applies to filled texts as well.
    force_timer_kind();
}

void CTRL_Settings_Hausstatus_Dimmer::write_own(QByteArray &out)
{
    ctrl_write_layout(*this, out, own_layout());
}
