// Common block of every house-state settings text: the action per presence
// state and day phase, and four timers (68 fields, indexes 0 to 67).
#pragma once

#include "settings_records/ctrl_settings_base.h"

struct CTRL_Hausstatus_Timer {
    unsigned char m_weekday[7] = {0, 0, 0, 0, 0, 0, 0};
    int m_hour = 0;
    int m_minute = 0;
    int m_active = 0;
    int m_timer_kind = 6;
    int m_timer_aux1 = 0;
    int m_timer_aux2 = 0;
    double m_timer_value = 0;
};

class CTRL_Settings_Hausstatus_Base : public CTRL_Settings_Base {
public:
    enum { COMMON_FIELDS = 68, TIMER_FIELDS = 14 };

    // [presence state][day phase]; 0 is always "no action".
    int m_mode[3][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    CTRL_Hausstatus_Timer m_timer[4];

protected:
    ~CTRL_Settings_Hausstatus_Base() = default;

    // Indexes 0 to 67; returns 68, the first index of the derived fields.
    int parse_common(const QList<QByteArray> &fields);
    void write_common(QByteArray &out);

    void read_fields(const QList<QByteArray> &fields, bool empty_text) override;
    void write_fields(QByteArray &out) override;

    // The derived record's own fields, from index 68 on.
    virtual void read_own(const QList<QByteArray> &fields, bool empty_text) = 0;
    virtual void write_own(QByteArray &out) = 0;

    // Presets shared by several records.
    void set_mode_rows(int present, int absent_short, int absent_long);
    void clear_timer_active();
    void force_timer_kind();

public:
    // The tables of the common block (for the record tests).
    static CTRL_Layout mode_layout();
    static CTRL_Layout timer_layout(); // one timer, placed at 12 + 14 * timer
};
