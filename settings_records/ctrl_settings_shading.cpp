/*
 * Ties the shading block's fields 68 to 118 to members through two tables, which serve both
 * reading and writing. The first table also decides what moves between a record and the one store
 * shared by all records: saving copies its members into the store, loading copies them back. The
 * store starts unfilled, so a load only takes effect after a save.
 */
#include "settings_records/ctrl_settings_shading.h"

using K = CTRL_Field_Kind;

namespace {

// Holds a whole record, but only the members in default_layout() are ever copied in; the rest keep
// their constructor values.
struct Shading_Default_Store {
    bool stored = false;
    CTRL_Settings_Hausstatus_Beschattung values;
};

Shading_Default_Store &shading_store()
{
    // Built on the first call, so the record's constructor does not run during static
    // initialisation.
    static Shading_Default_Store store;
    return store;
}

} // namespace

CTRL_Layout CTRL_Settings_Hausstatus_Beschattung::default_layout()
{
    using R = CTRL_Settings_Hausstatus_Beschattung;
    // A row added here also joins the saved defaults. The default values repeat the member
    // initialisers, so change both together.
    static const CTRL_Field rows[] = {
        {68, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_azimuth_from), 0},
        {69, 1, K::Number, 360, nullptr, CTRL_AT(R, r.m_azimuth_to), 0},
        {70, 1, K::Number, 10, nullptr, CTRL_AT(R, r.m_elevation_from), 0},
        {71, 1, K::Number, 90, nullptr, CTRL_AT(R, r.m_elevation_to), 0},
        {72, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_shading_spare), 0},
        {73, 1, K::Number, 35000, nullptr, CTRL_AT(R, r.m_bright_above), 0},
        {74, 1, K::Number, 20000, nullptr, CTRL_AT(R, r.m_dark_below), 0},
        {75, 1, K::Number, 300, nullptr, CTRL_AT(R, r.m_brightness_delay), 0},
        {76, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_temperature_enabled), 0},
        {77, 1, K::Number, 22, nullptr, CTRL_AT(R, r.m_room_setpoint), 0},
        {78, 1, K::Number, 2, nullptr, CTRL_AT(R, r.m_setpoint_plus), 0},
        {79, 1, K::Number, 3, nullptr, CTRL_AT(R, r.m_setpoint_minus), 0},
        {80, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_auto_lock_enabled), 0},
        {81, 1, K::Number, 600, nullptr, CTRL_AT(R, r.m_auto_lock_time), 0},
        {82, 1, K::Number, 100, nullptr, CTRL_AT(R, r.m_idle_height), 0},
        {83, 1, K::Number, 50, nullptr, CTRL_AT(R, r.m_idle_slat), 0},
        {84, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_shade_height), 0},
        {85, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_shade_slat), 0},
    };
    return rows;
}

CTRL_Layout CTRL_Settings_Hausstatus_Beschattung::group_layout()
{
    using R = CTRL_Settings_Hausstatus_Beschattung;
    // One row covers all groups: group e sits at 86 + e, so group 31 is at 117 and 118 follows
    // directly.
    static const CTRL_Field rows[] = {
        {86, GROUPS, K::Int, 1, nullptr, CTRL_AT(R, r.m_group_enabled[e]), 0},
        {118, 1, K::Int, 1, nullptr, CTRL_AT(R, r.m_brightness_enabled), 0},
    };
    return rows;
}

void CTRL_Settings_Hausstatus_Beschattung::read_own(const QList<QByteArray> &fields, bool empty_text)
{
    // An empty text puts the mode rows to 0, which is "no action" in this record.
    if (empty_text) {
        set_mode_rows(0, 0, 0);
        clear_timer_active();
    }
    ctrl_read_layout(*this, fields, default_layout());
    ctrl_read_layout(*this, fields, group_layout());
}

void CTRL_Settings_Hausstatus_Beschattung::write_own(QByteArray &out)
{
    ctrl_write_layout(*this, out, default_layout());
    ctrl_write_layout(*this, out, group_layout());
}

void CTRL_Settings_Hausstatus_Beschattung::save_as_default()
{
    Shading_Default_Store &s = shading_store();
    // The destination comes first: here the store, in load_default() the record.
    ctrl_copy_layout(s.values, *this, default_layout());
    s.stored = true;
}

bool CTRL_Settings_Hausstatus_Beschattung::load_default()
{
    Shading_Default_Store &s = shading_store();
    // Without this check the constructor values in the store would overwrite the record's
    // settings.
    if (!s.stored)
        return false;
    ctrl_copy_layout(*this, s.values, default_layout());
    return true;
}

bool CTRL_Settings_Hausstatus_Beschattung::has_default()
{
    return shading_store().stored;
}
