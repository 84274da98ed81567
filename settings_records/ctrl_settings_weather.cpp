/*
 * Reads and writes two weather records through field tables and condenses the forecast into at
 * most four day summaries. Reading the forecast first fills the entries and then groups them by
 * date, since the summaries are computed from the entries alone. The date-time splitter supplies
 * both the date that separates the days and the hour that picks each day's icon and code.
 */
#include "settings_records/ctrl_settings_weather.h"

#include "model/zt_data.h"

#include <cmath>

using K = CTRL_Field_Kind;

namespace {

// Truncation toward zero that stays defined for every double.
int truncate_to_int(double v)
{
    // NaN fails both range checks below and would reach the cast, where the result is undefined.
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return 2147483647;
    // The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
    if (v <= -2147483648.0)
        return -2147483647 - 1;
    return int(v);
}

} // namespace

QByteArray extract_datetime_part(const QByteArray &text, int part)
{
    // For "2024-05-06T13:30:00", part 0 gives "13", part 7 "13:30:00" and part 8 "2024.05.06".
    const QList<QByteArray> halves = split_string(text, "T");
    if (halves.size() < 2)
        return QByteArray();
    const QList<QByteArray> date = split_string(halves.at(0), "-");
    const QList<QByteArray> time = split_string(halves.at(1), ":");
    // Both halves must be complete whichever part is asked for: "2024-05-06T13:30" gives an empty
    // result even for the year. Text after the seconds is not cut off, so "00Z" comes back as it
    // stands.
    if (date.size() < 3 || time.size() < 3)
        return QByteArray();
    switch (part) {
    case 0:
        return time.at(0);
    case 1:
        return time.at(1);
    case 3:
        return time.at(2);
    case 4:
        return date.at(0);
    case 5:
        return date.at(1);
    case 6:
        return date.at(2);
    case 7:
        return halves.at(1);
    case 8:
        return replace_all(halves.at(0), "-", ".");
    default:
        return QByteArray();
    }
}

// ---- current weather -------------------------------------------------------------------

CTRL_Layout CTRL_Settings_Open_Weather_Current::own_layout()
{
    using R = CTRL_Settings_Open_Weather_Current;
    // The table sits inside a member function because its accessors reach private texts.
    static const CTRL_Field rows[] = {
        {0, 1, K::Text, 0, nullptr, CTRL_AT(R, r.m_time_text), 0},
        {1, 1, K::Text, 0, nullptr, CTRL_AT(R, r.m_place), 0},
        {2, 1, K::Text, 0, nullptr, CTRL_AT(R, r.m_country), 0},
        {3, 1, K::Text, 0, nullptr, CTRL_AT(R, r.m_text_3), 0},
        {4, 1, K::Text, 0, nullptr, CTRL_AT(R, r.m_text_4), 0},
        {5, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_value_5), 0},
        {6, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_value_6), 0},
        {7, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_temperature), 0},
        {8, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_value_8), 0},
        {9, 1, K::Text, 0, nullptr, CTRL_AT(R, r.m_text_9), 0},
        {10, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_value_10), 0},
        {11, 1, K::Text, 0, nullptr, CTRL_AT(R, r.m_text_11), 0},
        {12, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_wind_speed), 0},
        {13, 1, K::Text, 0, nullptr, CTRL_AT(R, r.m_text_13), 0},
        {14, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_value_14), 0},
        {15, 1, K::Text, 0, nullptr, CTRL_AT(R, r.m_text_15), 0},
        {16, 1, K::Text, 0, nullptr, CTRL_AT(R, r.m_text_16), 0},
        {17, 1, K::Text, 0, nullptr, CTRL_AT(R, r.m_text_17), 0},
        {18, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_value_18), 0},
        {19, 1, K::Text, 0, nullptr, CTRL_AT(R, r.m_text_19), 0},
        {20, 1, K::Number, 1000, nullptr, CTRL_AT(R, r.m_value_20), 0},
        {21, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_value_21), 0},
        {22, 1, K::Text, 0, nullptr, CTRL_AT(R, r.m_text_22), 0},
        {23, 1, K::Text, 0, nullptr, CTRL_AT(R, r.m_icon), 0},
    };
    return rows;
}

void CTRL_Settings_Open_Weather_Current::read_fields(const QList<QByteArray> &fields, bool)
{
    // The empty-text flag goes unused: an empty text passes through the same table as a filled
    // one.
    ctrl_read_layout(*this, fields, own_layout());
}

void CTRL_Settings_Open_Weather_Current::write_fields(QByteArray &out)
{
    ctrl_write_layout(*this, out, own_layout());
}

// ---- forecast ------------------------------------------------------------------------------

CTRL_Layout CTRL_Settings_Open_Weather_Forecast::entry_layout()
{
    using R = CTRL_Settings_Open_Weather_Forecast;
    // instance = entry
    static const CTRL_Field rows[] = {
        {0, 1, K::Text, 0, nullptr, CTRL_AT(R, r.m_entry[i].m_time_text), 0},
        {1, 1, K::Text, 0, nullptr, CTRL_AT(R, r.m_entry[i].m_text_1), 0},
        {2, 1, K::Text, 0, nullptr, CTRL_AT(R, r.m_entry[i].m_value.m_text), 0},
        {3, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_entry[i].m_value.m_code), 0},
        {4, 1, K::Text, 0, nullptr, CTRL_AT(R, r.m_entry[i].m_value.m_icon), 0},
        {5, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_entry[i].m_value_5), 0},
        {6, 1, K::Text, 0, nullptr, CTRL_AT(R, r.m_entry[i].m_text_6), 0},
        {7, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_entry[i].m_value_7), 0},
        {8, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_entry[i].m_value_8), 0},
        {9, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_entry[i].m_value_9), 0},
        {10, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_entry[i].m_value_10), 0},
        {11, 1, K::Text, 0, nullptr, CTRL_AT(R, r.m_entry[i].m_text_11), 0},
        {12, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_entry[i].m_value_12), 0},
        {13, 1, K::Text, 0, nullptr, CTRL_AT(R, r.m_entry[i].m_text_13), 0},
        {14, 1, K::Text, 0, nullptr, CTRL_AT(R, r.m_entry[i].m_text_14), 0},
        {15, 1, K::Number, 0, nullptr, CTRL_AT(R, r.m_entry[i].m_value_15), 0},
        {16, 1, K::Text, 0, nullptr, CTRL_AT(R, r.m_entry[i].m_text_16), 0},
    };
    return rows;
}

void CTRL_Settings_Open_Weather_Forecast::read_fields(const QList<QByteArray> &fields, bool)
{
    // Starts from 40 fresh entries, so nothing of an earlier read survives and the table can index
    // each entry in the loop.
    m_entry = QVector<_entry>(ENTRIES);
    for (int e = 0; e < ENTRIES; ++e)
        ctrl_read_layout(*this, fields, entry_layout(), ENTRY_FIELDS * e, e);
    summarise_days();
}

void CTRL_Settings_Open_Weather_Forecast::write_fields(QByteArray &out)
{
    // Writes the entries held, which are none before the first read.
    const int n = m_entry.size() < ENTRIES ? m_entry.size() : int(ENTRIES);
    for (int e = 0; e < n; ++e)
        ctrl_write_layout(*this, out, entry_layout(), e);
    summarise_days();
}

void CTRL_Settings_Open_Weather_Forecast::summarise_days()
{
    // Leaves the summaries as they were, and keeps first() below from running on an empty list.
    if (m_entry.isEmpty())
        return;
    // The loop below adds to sums and counts, so a second run without this reset would count each
    // entry twice.
    for (_day &day : m_day)
        day = _day();

    // Only neighbouring entries are compared, so the entries must come in date order; a date that
    // returns later would open another day. Entries with unreadable times share the empty date.
    QByteArray current = extract_datetime_part(m_entry.first().m_time_text, 8);
    int d = 0;
    const int n = m_entry.size() < ENTRIES ? m_entry.size() : int(ENTRIES);
    for (int k = 0; k < n; ++k) {
        const _entry &e = m_entry.at(k);
        const QByteArray date = extract_datetime_part(e.m_time_text, 8);
        if (date != current) {
            ++d;
            current = date;
        }
        // The fifth distinct date ends the loop: dates A, A, B, C, D, E give d = 0, 0, 1, 2, 3, 4,
        // and E is dropped.
        if (d >= DAYS)
            break;
        _day &day = m_day[d];
        day.m_entries.append(e);
        // Overwritten by each entry, so the day ends up with the time and text of its last one.
        day.m_time_text = e.m_time_text;
        day.m_text_1 = e.m_text_1;
        // The averages hold plain sums until the second loop divides them: 10, 14 and 18 add up to
        // 42 and become 14.
        day.m_avg_7 += e.m_value_7;
        day.m_avg_12 += e.m_value_12;
        day.m_avg_15 += e.m_value_15;
        if (e.m_value_8 < day.m_min_8)
            day.m_min_8 = e.m_value_8;
        if (e.m_value_9 > day.m_max_9)
            day.m_max_9 = e.m_value_9;
        if (e.m_value_5 < day.m_min_5)
            day.m_min_5 = e.m_value_5;
        if (e.m_value_5 > day.m_max_5)
            day.m_max_5 = e.m_value_5;
        ++day.m_count;
    }

    for (_day &day : m_day) {
        // A day without entries keeps its initial values; going on would divide by zero and take
        // the first element of an empty list.
        if (day.m_count <= 0)
            continue;
        day.m_avg_7 /= day.m_count;
        day.m_avg_12 /= day.m_count;
        day.m_avg_15 /= day.m_count;
        const _entry *chosen = nullptr;
        for (const _entry &e : day.m_entries) {
            const QByteArray hour = extract_datetime_part(e.m_time_text, 0);
            const int h = zt_atoi(hour.constData(), hour.size());
            // There is no break, so the last entry from 06 to 15 hours wins: with 6, 9, 12, 15 and
            // 18 it is the one at 15. The pointer stays valid because the day's list is not
            // changed before its use.
            if (h >= 6 && h <= 15)
                chosen = &e;
        }
        // Happens when the day has no entry in those hours, such as a first day that begins at
        // 18:00.
        if (!chosen)
            chosen = &day.m_entries.first();
        day.m_icon = chosen->m_value.m_icon;
        // The entry keeps the code as a double, the day as an int; out-of-range codes end at the
        // int limits.
        day.m_code = truncate_to_int(chosen->m_value.m_code);
    }
}
