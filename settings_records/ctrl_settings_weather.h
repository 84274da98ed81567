// Online weather (1921): current weather and the 40-entry forecast. Both
// come from the controller only; the control never writes them back. The
// control requests them with the block's GUID followed by "_c" and "_f".
#pragma once

#include "settings_records/ctrl_settings_base.h"

#include <QVector>

// Part of a date-time text "YYYY-MM-DDThh:mm:ss": 0 hour, 1 minute, 3 second,
// 4 year, 5 month, 6 day, 7 the time, 8 the date with '.' for '-'. Empty for
// any other part or a text of another form.
QByteArray extract_datetime_part(const QByteArray &text, int part);

class CTRL_Settings_Open_Weather_Current : public CTRL_Settings_Base {
public:
    enum { FIELDS = 24 };
    CTRL_Settings_Open_Weather_Current() { load_defaults(); }

    const QByteArray &get_time_text() const { return m_time_text; }
    const QByteArray &get_place() const { return m_place; }
    const QByteArray &get_country() const { return m_country; }
    const QByteArray &get_text_3() const { return m_text_3; }
    const QByteArray &get_text_4() const { return m_text_4; }
    const QByteArray &get_text_9() const { return m_text_9; }
    const QByteArray &get_text_11() const { return m_text_11; }
    const QByteArray &get_text_13() const { return m_text_13; }
    const QByteArray &get_text_15() const { return m_text_15; }
    const QByteArray &get_text_16() const { return m_text_16; }
    const QByteArray &get_text_17() const { return m_text_17; } // line shown on the tile
    const QByteArray &get_text_19() const { return m_text_19; }
    const QByteArray &get_text_22() const { return m_text_22; }
    const QByteArray &get_icon() const { return m_icon; }

    double m_value_5 = 0;
    double m_value_6 = 0;
    double m_temperature = 0; // °C
    double m_value_8 = 0;
    double m_value_10 = 0;
    double m_wind_speed = 0; // m/s
    double m_value_14 = 0;
    double m_value_18 = 0;
    double m_value_20 = 1000;
    double m_value_21 = 0;

    static CTRL_Layout own_layout();

protected:
    void read_fields(const QList<QByteArray> &fields, bool empty_text) override;
    void write_fields(QByteArray &out) override;

private:
    QByteArray m_time_text;
    QByteArray m_place;
    QByteArray m_country;
    QByteArray m_text_3;
    QByteArray m_text_4;
    QByteArray m_text_9;
    QByteArray m_text_11;
    QByteArray m_text_13;
    QByteArray m_text_15;
    QByteArray m_text_16;
    QByteArray m_text_17;
    QByteArray m_text_19;
    QByteArray m_text_22;
    QByteArray m_icon;
};

class CTRL_Settings_Open_Weather_Forecast : public CTRL_Settings_Base {
public:
    enum { ENTRIES = 40, ENTRY_FIELDS = 17, DAYS = 4 };

    struct _value {
        double m_code = 0;
        QByteArray m_text;
        QByteArray m_icon;
    };

    struct _entry {
        QByteArray m_time_text; // "YYYY-MM-DDThh:mm:ss"
        QByteArray m_text_1;
        _value m_value;
        double m_value_5 = 0;
        QByteArray m_text_6;
        double m_value_7 = 0; // temperature
        double m_value_8 = 0;
        double m_value_9 = 0;
        double m_value_10 = 0;
        QByteArray m_text_11;
        double m_value_12 = 0;
        QByteArray m_text_13;
        QByteArray m_text_14;
        double m_value_15 = 0;
        QByteArray m_text_16;
    };

    struct _day {
        QByteArray m_time_text;
        QByteArray m_text_1;
        int m_code = 0;
        double m_avg_7 = 0;
        double m_min_8 = 100;
        double m_max_9 = -100;
        double m_avg_12 = 0;
        double m_min_5 = 10000;
        double m_max_5 = 0;
        double m_avg_15 = 0;
        int m_count = 0;
        QByteArray m_icon;
        QVector<_entry> m_entries;
    };

    CTRL_Settings_Open_Weather_Forecast() { load_defaults(); }

    const QVector<_entry> &entries() const { return m_entry; }
    // Days 0 to 3; day 0 for an index out of range.
    const _day &day(int d) const { return m_day[d >= 0 && d < DAYS ? d : 0]; }

    // Recomputes the four day summaries from the entries.
    void summarise_days();

    static CTRL_Layout entry_layout(); // one entry at 17 * entry

protected:
    void read_fields(const QList<QByteArray> &fields, bool empty_text) override;
    void write_fields(QByteArray &out) override;

private:
    QVector<_entry> m_entry;
    _day m_day[DAYS];
};
