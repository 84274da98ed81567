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
