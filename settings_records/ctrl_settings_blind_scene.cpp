/*
 * Defines the fields that the blind, scene group and single scene records add after the shared
 * mode and timer fields. The base class handles the common part and then calls read_own or
 * write_own here, which run the tables. Blind and single scene tables carry absolute text indexes
 * from 68 and need no offset; the scene group places one relative table per scene and then a
 * single tail field. No table reads m_scene_count, so it must be set before a text is parsed or
 * built.
 */
#include "settings_records/ctrl_settings_blind_scene.h"

using K = CTRL_Field_Kind;

// ---- blind -------------------------------------------------------------------------

CTRL_Layout CTRL_Settings_Hausstatus_Rollo::own_layout()
{
    using R = CTRL_Settings_Hausstatus_Rollo;
    // Cells and timers: height, then slat (element 2 * cell + 0/1).
    static const CTRL_Field rows[] = {
        {68, 4, K::Int, 100, nullptr, CTRL_AT(R, r.m_preset_height[e]), 0},
        {72, 1, K::Int, 70, nullptr, CTRL_AT(R, r.m_preset_slat[e]), 0},
        {73, 1, K::Int, 50, nullptr, CTRL_AT(R, r.m_preset_slat[e]), 1},
        {74, 1, K::Int, 20, nullptr, CTRL_AT(R, r.m_preset_slat[e]), 2},
        {75, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_preset_slat[e]), 3},
        {76, 24, K::Int, 0, nullptr,
         CTRL_AT(R, e % 2 ? r.m_state_slat[e / 8][e / 2 % 4] : r.m_state_height[e / 8][e / 2 % 4]), 0},
        {100, 8, K::Int, 0, nullptr, CTRL_AT(R, e % 2 ? r.m_timer_slat[e / 2] : r.m_timer_height[e / 2]), 0},
        {108, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_only_on_change), 0},
    };
    // Height and slat alternate, even elements being heights. Field 89 is element 13 of the row at
    // 76: odd, so a slat, at [13 / 8][13 / 2 % 4] = m_state_slat[1][2]. Field 105 is element 5 of
    // the timer row, m_timer_slat[2]. The preset slats take four rows because a row holds one
    // default and theirs differ.
    return rows;
}

void CTRL_Settings_Hausstatus_Rollo::read_own(const QList<QByteArray> &fields, bool empty_text)
{
    if (empty_text) {
        set_mode_rows(0, 0, 0);
        clear_timer_active();
    }
    ctrl_read_layout(*this, fields, own_layout());
    // Runs after both readings, so a timer kind of 3 in the text still ends up as 6 in the record.
    force_timer_kind();
}

void CTRL_Settings_Hausstatus_Rollo::write_own(QByteArray &out)
{
    // The table starts at 68, which holds in the output only because write_common has already
    // appended 68 fields.
    ctrl_write_layout(*this, out, own_layout());
}

// ---- scene group ---------------------------------------------------------------------

CTRL_Layout CTRL_Settings_Hausstatus_Scene_Gruppe::scene_layout()
{
    using R = CTRL_Settings_Hausstatus_Scene_Gruppe;
    // instance = scene; element = timer (weekday rows: 7 * timer + day)
    static const CTRL_Field rows[] = {
        {0, 7, K::Flag, 0, nullptr, CTRL_AT(R, r.m_scene[i].m_timer[e / 7].m_weekday[e % 7]), 0},
        {7, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_scene[i].m_timer[e].m_hour), 0},
        {8, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_scene[i].m_timer[e].m_minute), 0},
        {9, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_scene[i].m_timer[e].m_active), 0},
        {10, 7, K::Flag, 0, nullptr, CTRL_AT(R, r.m_scene[i].m_timer[e / 7].m_weekday[e % 7]), 7},
        {17, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_scene[i].m_timer[e].m_hour), 1},
        {18, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_scene[i].m_timer[e].m_minute), 1},
        {19, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_scene[i].m_timer[e].m_active), 1},
        {20, 7, K::Flag, 0, nullptr, CTRL_AT(R, r.m_scene[i].m_timer[e / 7].m_weekday[e % 7]), 14},
        {27, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_scene[i].m_timer[e].m_hour), 2},
        {28, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_scene[i].m_timer[e].m_minute), 2},
        {29, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_scene[i].m_timer[e].m_active), 2},
        {30, 7, K::Flag, 0, nullptr, CTRL_AT(R, r.m_scene[i].m_timer[e / 7].m_weekday[e % 7]), 21},
        {37, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_scene[i].m_timer[e].m_hour), 3},
        {38, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_scene[i].m_timer[e].m_minute), 3},
        {39, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_scene[i].m_timer[e].m_active), 3},
        {40, 12, K::Int, 0, nullptr, CTRL_AT(R, r.m_scene[i].m_state_mode[e / 4][e % 4]), 0},
    };
    // Weekday rows start at element 7 * timer so that one number carries both timer and day: field
    // 23 is element 14 + 3 = 17, hence timer 2, day 3. The hour, minute and active rows use the
    // element as the timer itself. Field 49 is element 9 of the last row, m_state_mode[2][1]. One
    // scene takes 52 fields.
    return rows;
}

CTRL_Layout CTRL_Settings_Hausstatus_Scene_Gruppe::tail_layout()
{
    using R = CTRL_Settings_Hausstatus_Scene_Gruppe;
    // Index 0 is relative, since the field's place moves with the number of scenes.
    static const CTRL_Field rows[] = {
        {0, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_only_on_change), 0},
    };
    return rows;
}

int CTRL_Settings_Hausstatus_Scene_Gruppe::clamp_scene_count()
{
    // A count that is too high is corrected in the member itself; a negative one stays there and
    // only counts as 0 in the result.
    if (m_scene_count > MAX_SCENES)
        m_scene_count = MAX_SCENES;
    return m_scene_count > 0 ? m_scene_count : 0;
}

int CTRL_Settings_Hausstatus_Scene_Gruppe::field_count() const
{
    // Repeats the limits of clamp_scene_count without changing the record, as this method is
    // const. Two scenes give 68 + 52 * 2 + 1 = 173 fields.
    const int n = m_scene_count > MAX_SCENES ? MAX_SCENES : (m_scene_count > 0 ? m_scene_count : 0);
    return COMMON_FIELDS + SCENE_FIELDS * n + 1;
}

void CTRL_Settings_Hausstatus_Scene_Gruppe::read_own(const QList<QByteArray> &fields, bool)
{
    const int n = clamp_scene_count();
    for (int s = 0; s < n; ++s)
        ctrl_read_layout(*this, fields, scene_layout(), COMMON_FIELDS + SCENE_FIELDS * s, s);
    // With three scenes the tail is field 68 + 156 = 224. The count must equal the one the text
    // was built with, or another field is read as the tail.
    ctrl_read_layout(*this, fields, tail_layout(), COMMON_FIELDS + SCENE_FIELDS * n);
}

void CTRL_Settings_Hausstatus_Scene_Gruppe::write_own(QByteArray &out)
{
    // Limited as in read_own, so a written text has the layout that the next reading expects.
    const int n = clamp_scene_count();
    for (int s = 0; s < n; ++s)
        ctrl_write_layout(*this, out, scene_layout(), s);
    ctrl_write_layout(*this, out, tail_layout());
}

// ---- single scene ----------------------------------------------------------------------

CTRL_Layout CTRL_Settings_Hausstatus_Scene_Einzel::own_layout()
{
    using R = CTRL_Settings_Hausstatus_Scene_Einzel;
    // The first index after the common fields, which makes a complete text 69 fields long.
    static const CTRL_Field rows[] = {
        {68, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_only_on_change), 0},
    };
    return rows;
}

void CTRL_Settings_Hausstatus_Scene_Einzel::read_own(const QList<QByteArray> &fields, bool)
{
    ctrl_read_layout(*this, fields, own_layout());
}

void CTRL_Settings_Hausstatus_Scene_Einzel::write_own(QByteArray &out)
{
    ctrl_write_layout(*this, out, own_layout());
}
