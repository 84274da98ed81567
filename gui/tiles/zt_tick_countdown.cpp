/*
 * Counts down the caller's ticks: after arm(3, 2), tick() returns true on ticks 3, 5, 7 and so on
 * until stop().
 */
#include "gui/tiles/zt_tick_countdown.h"

void ZT_Tick_Countdown::arm(int ticks, int repeat_ticks)
{
    m_left = ticks < 1 ? 1 : ticks;
    m_repeat = repeat_ticks < 0 ? 0 : repeat_ticks;
    m_fired = 0;
}

void ZT_Tick_Countdown::stop()
{
    m_left = 0;
    m_repeat = 0;
}

bool ZT_Tick_Countdown::tick()
{
    if (m_left <= 0)
        return false;
    if (--m_left > 0)
        return false;
    ++m_fired;
    m_left = m_repeat;
    return true;
}
