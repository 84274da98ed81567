// House-state block (type 914) and level switch (type 915).
#pragma once

#include "settings_records/ctrl_settings_hausstatus_base.h"

#include "model/zt_addr.h"

// House state. The four common timers carry the start times of the day
// phases for the calculation by time (0 morning, 1 day, 2 evening, 3 night).
class CTRL_Settings_Hausstatus : public CTRL_Settings_Hausstatus_Base {
public:
    enum { FIELDS = 79 };
    CTRL_Settings_Hausstatus() { load_defaults(); }

    double m_sun_offset_morning = 0; // minutes
    double m_sun_offset_day = 0;
    double m_sun_offset_evening = 0;
    double m_sun_offset_night = 0;
    double m_brightness_twilight = 0; // Lux
    double m_brightness_day = 0;
    double m_brightness_night = 0;
    double m_sunrise_hour = 0; // computed by the controller
    double m_sunrise_minute = 0;
    double m_sunset_hour = 0;
    double m_sunset_minute = 0;

    static CTRL_Layout own_layout();

protected:
    void read_own(const QList<QByteArray> &fields, bool empty_text) override;
    void write_own(QByteArray &out) override;
};

struct CTRL_Hmlo_Output {
    int m_member = 1;   // 1 = the output belongs to the level's group
    double m_level = 0; // percent sent to the output
    ZT_Addr m_address;
    ZT_Addr_Db m_addr_db; // the output's address entry; not in the text
};

// Level switch: levels 0 High, 1 Middle, 2 Low, 3 Off, 32 outputs each. The
// mode values of the common block are level indexes.
class CTRL_Settings_Hausstatus_HMLO : public CTRL_Settings_Hausstatus_Base {
public:
    enum { LEVELS = 4, OUTPUTS = 32, SLOT_FIELDS = 3, FIELDS = 453 };
    CTRL_Settings_Hausstatus_HMLO() { load_defaults(); }

    int m_output_count = 0; // outputs of the linked block; not in the text
    CTRL_Hmlo_Output m_output[LEVELS][OUTPUTS];
    int m_level_select = 0;

    // Outputs from n on leave every level (nothing when n is above 31).
    void set_output_count(int n);
    // Copies the output's address entry and its group address into slot n of
    // the level and raises the output count to n + 1. False for a level or
    // slot out of range.
    bool set_output(int level, int n, const ZT_Addr_Db &entry);
    // Value and group address of a slot (also the address inside m_addr_db).
    bool set_output_value(int level, int n, const ZT_Addr &address, double value);

    static double level_default(int level); // 100, 50, 10, 0
    static CTRL_Layout slot_layout(int level); // one slot at 68 + 96 * level + 3 * n
    static CTRL_Layout tail_layout();

protected:
    void read_own(const QList<QByteArray> &fields, bool empty_text) override;
    void write_own(QByteArray &out) override;
};
