// Time switches: named clocks, each writing values to one group address at
// its timers' switching times, optionally locked through a second address
// and restricted to one of the groups chosen through a third address.
//
// Record text keys:
//   m_use_it, m_addr_db_group, m_str_groups
//   clock__<i>_m_active ... clock__<i>_m_addr_db_lock_invert_
//   clock__<i>__tm__<j>_m_typ ... clock__<i>__tm__<j>_m_fwekday[6]
#pragma once

#include <QByteArray>
#include <QList>
#include <QVector>

#include "model/zt_addr.h"
#include "settings_records/zt_settings_base.h"

class ZT_Settings_Clock : public ZT_Settings_Data {
    ZT_SETTINGS_RECORD(ZT_Settings_Clock)
protected:
    void write_fields(ZT_Settings_Writer &w) override;

public:
    static constexpr int k_max_clocks = 255;
    static constexpr int k_max_timers = 128;
    static const char *const k_default_groups; // "Anwesend;Abwesend;Arbeit;Wochenende;Urlaub"

    struct Timer {
        int m_use_group = 0;  // 1: applies only while m_group is the active group
        int m_group = 0;      // position in the group names
        int m_typ = 0;        // 0 weekly, 1 date
        QByteArray m_str_name;
        int m_day = 0;
        int m_month = 0;      // 1 = January
        int m_year = 2016;
        int m_use_year = 0;
        int m_hour = 0;
        int m_minute = 0;
        bool m_fwekday[7] = {false, false, false, false, false, false, false}; // [0] Sunday .. [6] Saturday
        double m_value = 0;
        QByteArray m_str_scene; // GUID of a scene, empty for none
        ZT_Unknown_Fields m_unknown; // a newer version's fields of this member
    };

    struct Clock {
        int m_active = 1;
        QByteArray m_str_name;
        QByteArray m_str_guid;
        ZT_Addr m_addr_db_write;
        ZT_Addr m_addr_db_lock;  // 0/0/0: none
        int m_addr_db_lock_invert_ = 0;
        QVector<Timer> m_list_timer;
        ZT_Unknown_Fields m_unknown; // a newer version's fields of this member
    };

    ZT_Settings_Clock();

    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    // The group names: m_str_groups split at ';' without empty parts.
    QList<QByteArray> group_names() const;
    // The clock with that GUID, or null (valid until the list changes).
    Clock *find_clock(const QByteArray &guid);

    int m_use_it = 0;
    ZT_Addr m_addr_db_group; // selects the active group; 0/0/0: none
    QByteArray m_str_groups;
    QVector<Clock> m_list_clock;
};

// One timer as one line: its 19 fields, each followed by ';'.
QByteArray clock_timer_to_line(const ZT_Settings_Clock::Timer &timer);
// A line of exactly 19 fields is read into the timer held for the whole run
// and a copy returned; any other line returns that held timer unchanged
// (before the first good line: numbers 0, texts empty, all weekdays set).
ZT_Settings_Clock::Timer clock_timer_from_line(const QByteArray &line);
