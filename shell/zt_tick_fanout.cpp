/*
 * Derives slower ticks from one timer by counting its events. start() must come first, since the
 * initial id of -1 makes every event be refused.
 */
#include "shell/zt_tick_fanout.h"

void ZT_Tick_Fanout::start(int timer_id)
{
    m_timer_id = timer_id;
    m_count_300 = m_count_500 = m_count_1000 = m_count_5000 = m_count_10000 = 0;
}

bool ZT_Tick_Fanout::timer_event(int timer_id, const Tick_Fn &tick, const Poll_Fn &poll)
{
    if (timer_id != m_timer_id || m_timer_id < 0)
        return false;
    tick(100);
    ++m_count_300;
    ++m_count_500;
    ++m_count_1000;
    ++m_count_5000;
    ++m_count_10000;
    if (poll)
        poll();
    // This event is already counted, so the third one brings the counter to 3, fires and starts
    // again from 0.
    if (m_count_300 > 2) {
        tick(300);
        m_count_300 = 0;
    }
    if (m_count_500 > 4) {
        tick(500);
        m_count_500 = 0;
    }
    if (m_count_1000 > 9) {
        tick(1000);
        m_count_1000 = 0;
    }
    if (m_count_5000 > 49) {
        tick(5000);
        m_count_5000 = 0;
    }
    if (m_count_10000 > 99) {
        tick(10000);
        m_count_10000 = 0;
    }
    return true;
}
