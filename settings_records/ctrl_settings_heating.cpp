/*
 * Reads and writes a weekly switching programme as 28 groups of ten fields, followed by the
 * operating mode. One table describes a single switching time, and a running number selects which
 * one it applies to.
 */
#include "settings_records/ctrl_settings_heating.h"

using K = CTRL_Field_Kind;

CTRL_Layout CTRL_Settings_Heizkreis::time_layout()
{
    using R = CTRL_Settings_Heizkreis;
    // instance = 7 * programme + time
    static const CTRL_Field rows[] = {
        {0, 7, K::Flag, 0, nullptr, CTRL_AT(R, r.m_program[i / TIMES][i % TIMES].m_weekday[e]), 0},
        {7, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_program[i / TIMES][i % TIMES].m_hour), 0},
        {8, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_program[i / TIMES][i % TIMES].m_minute), 0},
        {9, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_program[i / TIMES][i % TIMES].m_switch_value), 0},
    };
    return rows;
}

CTRL_Layout CTRL_Settings_Heizkreis::tail_layout()
{
    using R = CTRL_Settings_Heizkreis;
    static const CTRL_Field rows[] = {
        {280, 1, K::Int, 0, nullptr, CTRL_AT(R, r.m_operating_mode), 0},
    };
    return rows;
}

void CTRL_Settings_Heizkreis::read_fields(const QList<QByteArray> &fields, bool)
{
    // t runs over all programmes: t = 16 is programme 2, time 2 (16 / 7 and 16 % 7) and starts at
    // field 160. The last group, t = 27, ends at 279, just before the mode at 280.
    for (int t = 0; t < PROGRAMS * TIMES; ++t)
        ctrl_read_layout(*this, fields, time_layout(), TIME_FIELDS * t, t);
    ctrl_read_layout(*this, fields, tail_layout());
}

void CTRL_Settings_Heizkreis::write_fields(QByteArray &out)
{
    for (int t = 0; t < PROGRAMS * TIMES; ++t)
        ctrl_write_layout(*this, out, time_layout(), t);
    ctrl_write_layout(*this, out, tail_layout());
}
