// Heating-circuit time programme (1111): no house-state block, fields from
// index 0.
#pragma once

#include "settings_records/ctrl_settings_base.h"

struct CTRL_Heizkreis_Time {
    unsigned char m_weekday[7] = {0, 0, 0, 0, 0, 0, 0};
    int m_hour = 0;
    int m_minute = 0;
    int m_switch_value = 0;
};

class CTRL_Settings_Heizkreis : public CTRL_Settings_Base {
public:
    enum { PROGRAMS = 4, TIMES = 7, TIME_FIELDS = 10, FIELDS = 281 };
    CTRL_Settings_Heizkreis() { load_defaults(); }

    CTRL_Heizkreis_Time m_program[PROGRAMS][TIMES];
    int m_operating_mode = 0; // 0 "Hand", 1 "Auto"

    static CTRL_Layout time_layout(); // one switching time at 10 * (7 * programme + time)
    static CTRL_Layout tail_layout();

protected:
    void read_fields(const QList<QByteArray> &fields, bool empty_text) override;
    void write_fields(QByteArray &out) override;
};
