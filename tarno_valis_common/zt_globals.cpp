/*
 * Holds the process-wide values and splits a millisecond clock, the system's or a replacement,
 * into seconds and microseconds.
 */
#include "tarno_valis_common/zt_globals.h"

#include <QDateTime>

QByteArray g_program_folder;
bool g_app_mode = false;

namespace {
zt_clock_fn g_clock = nullptr;
}

void set_time_of_day_clock(zt_clock_fn clock)
{
    g_clock = clock;
}

int get_time_of_day(int32_t tv[2])
{
    const int64_t ms = g_clock ? g_clock() : QDateTime::currentMSecsSinceEpoch();
    tv[0] = int32_t(ms / 1000);
    // 1234567 ms gives 1234 and 567000.
    tv[1] = int32_t((ms % 1000) * 1000);
    return 0;
}
