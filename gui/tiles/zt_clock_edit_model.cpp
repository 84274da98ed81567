#include "gui/tiles/zt_clock_edit_model.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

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
    for (int i = 0; i < 7; ++i)
        day[i] = timer.m_fwekday[(i + 1) % 7];
    bool all = true;
    bool work = true;
    bool weekend_only = day[5] && day[6];
    for (int i = 0; i < 7; ++i)
        all = all && day[i];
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
    const int next = ((at + delta) % day + day) % day;
    timer.m_hour = next / 60;
    timer.m_minute = next % 60;
}
