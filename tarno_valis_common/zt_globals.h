// Process-wide state shared by every part of the program.
#pragma once

#include <QByteArray>
#include <cstdint>

// Folder of the running executable, ending in the path separator. Set once by
// main before anything else is built.
extern QByteArray g_program_folder;

// True when the program runs as the operator app; set once at start-up.
extern bool g_app_mode;

// Current time as whole seconds since 1970 and microseconds within the second
// (milliseconds x 1000). Always returns 0.
int get_time_of_day(int32_t tv[2]);

// Replaces the clock behind get_time_of_day (milliseconds since 1970); null
// restores the system clock. Used by tests that need fixed time stamps.
using zt_clock_fn = int64_t (*)();
void set_time_of_day_clock(zt_clock_fn clock);
