/*
 * Turns the fields of one switching time into display text and applies the operator's changes to
 * them. Keypad input arrives with a tag, which is mapped to a field, and that field then selects
 * how the entry is read, limited and stored; one table serves the mapping in both directions and
 * supplies the limits. Step and toggle functions change the same record directly. No state is kept
 * between calls, and the caller passes the write type wherever the value's range depends on it.
 */
#include "gui/tiles/zt_clock_edit_model.h"

#include <QCoreApplication>
#include <QStringList>

#include "gui/tiles/zt_keypad_reader.h"

namespace {

// Has to equal the context literal in the QT_TRANSLATE_NOOP entries below; with any other text the
// lookup finds no translation and the German source text is shown.
const char k_clock_edit_ctx[] = "CZT_Gui_Control_App_Uhr_Popup_Edit";

// Monday first; the flags hold Sunday at 0.
const char *const k_clock_edit_days[7] = {
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "Mo"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "Di"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "Mi"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "Do"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "Fr"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "Sa"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "So"),
};

const char *const k_clock_edit_months[12] = {
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "Januar"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "Februar"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "März"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "April"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "Mai"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "Juni"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "Juli"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "August"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "September"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "Oktober"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "November"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "Dezember"),
};

} // namespace

QString zt_clock_weekday_text(const ZT_Settings_Clock::Timer &timer)
{
    bool day[7]; // Monday first
    // Shifts the week by one: i = 0 reads flag 1 (Monday) and i = 6 reads flag 7 % 7 = 0 (Sunday).
    for (int i = 0; i < 7; ++i)
        day[i] = timer.m_fwekday[(i + 1) % 7];
    bool all = true;
    bool work = true;
    bool weekend_only = day[5] && day[6];
    for (int i = 0; i < 7; ++i)
        all = all && day[i];
    // Any set day from Monday to Friday rules out the weekend form, and any unset one rules out
    // the working week. Monday to Saturday therefore matches no short form and is listed day by
    // day.
    for (int i = 0; i < 5; ++i) {
        work = work && day[i];
        weekend_only = weekend_only && !day[i];
    }
    if (all)
        return QStringLiteral("Mo-So");
    if (work && !day[5] && !day[6])
        return QStringLiteral("Mo-Fr");
    if (weekend_only)
        return QStringLiteral("Sa-So");
    QStringList parts;
    for (int i = 0; i < 7; ++i)
        if (day[i])
            parts.append(QCoreApplication::translate(k_clock_edit_ctx, k_clock_edit_days[i]));
    return parts.join(QStringLiteral("; "));
}

QString zt_clock_month_name(int month)
{
    if (month < 1 || month > 12)
        return QString();
    return QCoreApplication::translate(k_clock_edit_ctx, k_clock_edit_months[month - 1]);
}

void zt_clock_step_minutes(ZT_Settings_Clock::Timer &timer, int delta)
{
    const int day = 24 * 60;
    const int at = qBound(0, timer.m_hour, 23) * 60 + qBound(0, timer.m_minute, 59);
    // The remainder of a negative number is negative in C++, hence the added day and the second
    // remainder. From 00:05 with delta -10, at is 5, the sum -5, and -5 + 1440 = 1435 gives 23:55.
    const int next = ((at + delta) % day + day) % day;
    timer.m_hour = next / 60;
    timer.m_minute = next % 60;
}

namespace {

// The Value row's limits of 0 do not restrict the value, because its case in zt_clock_take_entry
// parses the entry again as a number.
const struct {
    ZT_Clock_Entry_Field field;
    const char *tag;
    int min, max;
} k_clock_edit_entries[] = {
    {ZT_Clock_Entry_Field::Hour, "m_rc_tm_time_h", 0, 23},
    {ZT_Clock_Entry_Field::Minute, "m_rc_tm_time_m", 0, 59},
    {ZT_Clock_Entry_Field::Month, "m_rc_tm_month", 1, 12},
    {ZT_Clock_Entry_Field::Day, "m_rc_tm_day", 1, 31},
    {ZT_Clock_Entry_Field::Value, "m_rc_tm_value", 0, 0},
};

} // namespace

ZT_Clock_Entry_Field zt_clock_entry_field(const QString &tag)
{
    for (const auto &e : k_clock_edit_entries)
        if (tag == QLatin1String(e.tag))
            return e.field;
    return ZT_Clock_Entry_Field::None;
}

QString zt_clock_entry_tag(ZT_Clock_Entry_Field field)
{
    for (const auto &e : k_clock_edit_entries)
        if (e.field == field)
            return QString::fromLatin1(e.tag);
    return QString();
}

bool zt_clock_take_entry(ZT_Settings_Clock::Timer &timer, ZT_Clock_Entry_Field field, const QString &entry,
                         int write_type)
{
    // None has no row in the table, so a call with it finds no match and ends at the final return
    // false.
    for (const auto &e : k_clock_edit_entries) {
        if (e.field != field)
            continue;
        // An unsigned whole number, anything else 0; held within the range
        // (a day or month 0 is 1).
        const int n = qMax(e.min, ZT_Keypad_Reader::unsigned_whole(entry, e.max));
        switch (field) {
        case ZT_Clock_Entry_Field::Hour:
            timer.m_hour = n;
            return true;
        case ZT_Clock_Entry_Field::Minute:
            timer.m_minute = n;
            return true;
        case ZT_Clock_Entry_Field::Month:
            timer.m_month = n;
            return true;
        case ZT_Clock_Entry_Field::Day:
            timer.m_day = n;
            return true;
        case ZT_Clock_Entry_Field::Value: {
            const double v = ZT_Keypad_Reader::number(entry).value_or(0.0);
            // On type 1 an entry of 5 is stored as 1.0; on other types it stays 5.
            timer.m_value = (write_type == 1 && v != 0.0) ? 1.0 : v;
            return true;
        }
        case ZT_Clock_Entry_Field::None:
            return false;
        }
    }
    return false;
}

void zt_clock_step_value(ZT_Settings_Clock::Timer &timer, int delta, int write_type)
{
    double v = timer.m_value + delta;
    // Only the limit in the direction of the step is applied. A value of 150 stepped down by one
    // becomes 149 and is not pulled to 100, whereas a step up brings it to 100.
    if (write_type == 6 && delta > 0 && v > 100.0)
        v = 100.0;
    if (write_type == 6 && delta < 0 && v < 0.0)
        v = 0.0;
    timer.m_value = v;
}

void zt_clock_toggle_value(ZT_Settings_Clock::Timer &timer)
{
    timer.m_value = timer.m_value == 0.0 ? 1.0 : 0.0;
}
