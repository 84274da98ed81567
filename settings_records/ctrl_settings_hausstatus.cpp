/*
 * Maps two records onto the text fields that follow the 68 common ones. The first is a flat run of
 * eleven numbers; the second repeats a three-field slot for 4 levels of 32 outputs and closes with
 * one selection field. Reading finds each slot by a computed index, while writing passes no index
 * and relies on its loop order, so the two nested loops must stay alike. The output setters work
 * on the same array the slot tables address, so their changes go out with the next write.
 */
#include "settings_records/ctrl_settings_hausstatus.h"

// ---- CTRL_Settings_Hausstatus -------------------------------------------------

CTRL_Layout CTRL_Settings_Hausstatus::own_layout()
{
    using R = CTRL_Settings_Hausstatus;
    using K = CTRL_Field_Kind;
    static const CTRL_Field rows[] = {
        {68, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_sun_offset_morning), 0},
        {69, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_sun_offset_day), 0},
        {70, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_sun_offset_evening), 0},
        {71, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_sun_offset_night), 0},
        {72, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_brightness_twilight), 0},
        {73, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_brightness_day), 0},
        {74, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_brightness_night), 0},
        {75, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_sunrise_hour), 0},
        {76, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_sunrise_minute), 0},
        {77, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_sunset_hour), 0},
        {78, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_sunset_minute), 0},
    };
    return rows;
}

void CTRL_Settings_Hausstatus::read_own(const QList<QByteArray> &fields, bool)
{
    ctrl_read_layout(*this, fields, own_layout());
}

void CTRL_Settings_Hausstatus::write_own(QByteArray &out)
{
    ctrl_write_layout(*this, out, own_layout());
}

// ---- CTRL_Settings_Hausstatus_HMLO ----------------------------------------------

double CTRL_Settings_Hausstatus_HMLO::level_default(int level)
{
    // The same four values stand as m_level defaults in the slot_layout() rows; a change here has
    // to be made there too.
    static const double k_defaults[LEVELS] = {100, 50, 10, 0};
    return level >= 0 && level < LEVELS ? k_defaults[level] : 0;
}

// Indexes in these rows are relative to the start of a slot. The last column fixes the level as
// element e, and the caller supplies the output as instance i. Each level needs its own rows
// because the default percentage differs.
CTRL_Layout CTRL_Settings_Hausstatus_HMLO::slot_layout(int level)
{
    using R = CTRL_Settings_Hausstatus_HMLO;
    using K = CTRL_Field_Kind;
    // element = level, instance = output slot
    static const CTRL_Field rows[LEVELS][SLOT_FIELDS] = {
        {{0, 1, K::Int, 1, nullptr, CTRL_AT(R, r.m_output[e][i].m_member), 0},
         {1, 1, K::Number, 100, nullptr, CTRL_AT(R, r.m_output[e][i].m_level), 0},
         {2, 1, K::Address, 0, nullptr, CTRL_AT(R, r.m_output[e][i].m_address), 0}},
        {{0, 1, K::Int, 1, nullptr, CTRL_AT(R, r.m_output[e][i].m_member), 1},
         {1, 1, K::Number, 50, nullptr, CTRL_AT(R, r.m_output[e][i].m_level), 1},
         {2, 1, K::Address, 0, nullptr, CTRL_AT(R, r.m_output[e][i].m_address), 1}},
        {{0, 1, K::Int, 1, nullptr, CTRL_AT(R, r.m_output[e][i].m_member), 2},
         {1, 1, K::Number, 10, nullptr, CTRL_AT(R, r.m_output[e][i].m_level), 2},
         {2, 1, K::Address, 0, nullptr, CTRL_AT(R, r.m_output[e][i].m_address), 2}},
        {{0, 1, K::Int, 1, nullptr, CTRL_AT(R, r.m_output[e][i].m_member), 3},
         {1, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_output[e][i].m_level), 3},
         {2, 1, K::Address, 0, nullptr, CTRL_AT(R, r.m_output[e][i].m_address), 3}},
    };
    if (level < 0 || level >= LEVELS)
        return CTRL_Layout(nullptr, 0);
    return rows[level];
}

CTRL_Layout CTRL_Settings_Hausstatus_HMLO::tail_layout()
{
    using R = CTRL_Settings_Hausstatus_HMLO;
    static const CTRL_Field rows[] = {
        {452, 1, CTRL_Field_Kind::Int, 0, nullptr, CTRL_AT(R, r.m_level_select), 0},
    };
    return rows;
}

void CTRL_Settings_Hausstatus_HMLO::read_own(const QList<QByteArray> &fields, bool)
{
    // Stays true for an empty list as well as for a text of bare separators. One filled field
    // anywhere, even beyond the common block, is enough to keep the modes as they were read.
    bool only_delimiters = true;
    for (const QByteArray &f : fields)
        only_delimiters = only_delimiters && f.isEmpty();
    if (only_delimiters) {
        // High in the morning, Middle by day, Low in the evening, Off at night.
        for (auto &row : m_mode)
            for (int col = 0; col < 4; ++col)
                row[col] = col;
    }
    // Level 2, output 5 starts at 68 + 96 * 2 + 3 * 5 = 275, so its member flag, level and address
    // are fields 275, 276 and 277. The last slot ends at 451, directly before the tail field 452.
    for (int level = 0; level < LEVELS; ++level)
        for (int n = 0; n < OUTPUTS; ++n)
            ctrl_read_layout(*this, fields, slot_layout(level),
                             COMMON_FIELDS + OUTPUTS * SLOT_FIELDS * level + SLOT_FIELDS * n, n);
    ctrl_read_layout(*this, fields, tail_layout());
}

void CTRL_Settings_Hausstatus_HMLO::write_own(QByteArray &out)
{
    for (int level = 0; level < LEVELS; ++level)
        for (int n = 0; n < OUTPUTS; ++n)
            ctrl_write_layout(*this, out, slot_layout(level), n);
    ctrl_write_layout(*this, out, tail_layout());
}

// With n = 30, slots 30 and 31 lose their membership on all four levels. Raising the count later
// does not bring it back, since m_member is only cleared here; level and address stay untouched.
void CTRL_Settings_Hausstatus_HMLO::set_output_count(int n)
{
    m_output_count = n;
    for (int level = 0; level < LEVELS; ++level)
        for (int slot = n < 0 ? 0 : n; slot < OUTPUTS; ++slot)
            m_output[level][slot].m_member = 0;
}

bool CTRL_Settings_Hausstatus_HMLO::set_output(int level, int n, const ZT_Addr_Db &entry)
{
    if (level < 0 || level >= LEVELS || n < 0 || n >= OUTPUTS)
        return false;
    m_output[level][n].m_addr_db = entry;
    m_output[level][n].m_address = entry.address();
    // The count only grows here: filling slot 4 at a count of 2 makes it 5, while filling slot 1
    // afterwards leaves it at 5.
    if (m_output_count < n + 1)
        m_output_count = n + 1;
    return true;
}

bool CTRL_Settings_Hausstatus_HMLO::set_output_value(int level, int n, const ZT_Addr &address, double value)
{
    if (level < 0 || level >= LEVELS || n < 0 || n >= OUTPUTS)
        return false;
    m_output[level][n].m_level = value;
    m_output[level][n].m_address = address;
    // Keeps the address inside the entry equal to m_address. Unlike set_output(), this leaves the
    // output count alone.
    m_output[level][n].m_addr_db.set_address(address);
    return true;
}
