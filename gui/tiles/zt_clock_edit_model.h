// What the editing of one switching time shares: the weekday and month
// texts and the minute steps of its time of day.
#pragma once

#include <QString>

#include "settings_records/zt_settings_clock.h"

// "Mo-So", "Mo-Fr", "Sa-So", else the set days from Monday on joined by
// "; "; empty when no day is set.
QString zt_clock_weekday_text(const ZT_Settings_Clock::Timer &timer);
// "Januar" .. "Dezember" for 1..12, else empty.
QString zt_clock_month_name(int month);
// Moves the time of day by delta minutes, wrapping within the day.
void zt_clock_step_minutes(ZT_Settings_Clock::Timer &timer, int delta);
// Ticks a held step button repeats from (the press itself steps once).
constexpr int k_clock_repeat_from_tick = 12;

// The field a keypad entry is for, by the keypad's tag.
enum class ZT_Clock_Entry_Field { None, Hour, Minute, Month, Day, Value };
// "m_rc_tm_time_h", "m_rc_tm_time_m", "m_rc_tm_month", "m_rc_tm_day",
// "m_rc_tm_value"; any other tag is None.
ZT_Clock_Entry_Field zt_clock_entry_field(const QString &tag);
QString zt_clock_entry_tag(ZT_Clock_Entry_Field field);
// Takes a keypad entry into the field: hour, minute, month and day as an
// unsigned whole number (anything else 0) at most 23, 59, 12, 31, where a
// month or day 0 is 1; the value as a number (anything else 0), on a switch
// address (type 1) anything but 0 is 1. False (nothing changed) only for
// the field None.
bool zt_clock_take_entry(ZT_Settings_Clock::Timer &timer, ZT_Clock_Entry_Field field, const QString &entry,
                         int write_type);
// The value one up or down; on type 6 (percent) up stops at 100 and down
// at 0, other types are unbounded. The switch type is toggled, not stepped.
void zt_clock_step_value(ZT_Settings_Clock::Timer &timer, int delta, int write_type);
// 0 becomes 1, anything else 0.
void zt_clock_toggle_value(ZT_Settings_Clock::Timer &timer);
