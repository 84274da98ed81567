// Countdown on the owner's 100 ms tick, for holds and key repeats.
//
// Armed by a press with the number of ticks until it fires; tick() is called
// on every 100 ms tick of the owning control and returns true on the tick on
// which it fires. With a repeat period it fires again every that many ticks
// until stopped; without one it fires once and stops. A release, a cancel
// or hiding the widget that armed it calls stop(). Nothing here looks at a
// clock, so tests drive it tick by tick.
#pragma once

class ZT_Tick_Countdown {
public:
    // Starts counting: fires after `ticks` ticks (at least 1), then every
    // `repeat_ticks` ticks when that is above 0.
    void arm(int ticks, int repeat_ticks = 0);
    // Ends the countdown; tick() does nothing until armed again.
    void stop();
    // One 100 ms tick; true when the countdown fires on this tick.
    bool tick();

    bool running() const { return m_left > 0; }
    // Ticks left until it fires next (0 when stopped).
    int left() const { return m_left; }
    // How often it has fired since it was armed.
    int fired() const { return m_fired; }

private:
    int m_left = 0;
    int m_repeat = 0;
    int m_fired = 0;
};
