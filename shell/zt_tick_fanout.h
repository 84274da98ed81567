// The 100 ms base tick and the longer ticks made from it: every 3rd, 5th,
// 10th, 50th and 100th timer event also gives 300, 500, 1000, 5000 and
// 10000 ms, after that event's 100 ms tick and in ascending order.
#pragma once

#include <functional>

class ZT_Tick_Fanout {
public:
    using Tick_Fn = std::function<void(int ms)>;
    using Poll_Fn = std::function<void()>;

    // Remembers the timer that drives the ticks and zeroes the counters.
    void start(int timer_id);
    int timer_id() const { return m_timer_id; }

    // One timer event. Another timer's event does nothing and gives false.
    // Otherwise: tick(100), the counters move on, poll(), then the due
    // longer ticks.
    bool timer_event(int timer_id, const Tick_Fn &tick, const Poll_Fn &poll);

private:
    int m_timer_id = -1;
    int m_count_300 = 0;
    int m_count_500 = 0;
    int m_count_1000 = 0;
    int m_count_5000 = 0;
    int m_count_10000 = 0;
};
