// Edit popup of the time-switch tile: name, weekdays or date, time of day
// with "+"/"-" (held: repeated from the 12th tick), value, the kind
// ("Woche"/"Datum") and "OK". It edits one row of the list popup's copy,
// which it names by its index: every use looks the row up again, and when
// the list has reloaded since it was opened the popup hides. Its tile is
// a clock popup owner, whose look says what may be changed.
#pragma once

#include <QPointer>
#include <QRect>

#include "gui/tiles/zt_clock_popup_owner.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "gui/tiles/zt_tick_countdown.h"
#include "settings_records/zt_settings_clock.h"

class CZT_Gui_Control_App_Uhr_Popup_List;
class CZT_Gui_Control_Popup_Keyboard_10;
class CZT_Gui_Control_Popup_Keyboard_Weekdays;

class CZT_Gui_Control_App_Uhr_Popup_Edit : public CZT_Gui_Control_Popup_Base_Zt {
    Q_OBJECT
public:
    CZT_Gui_Control_App_Uhr_Popup_Edit(ZT_Clock_Popup_Owner *owner, CZT_Gui_Control_App_Uhr_Popup_List *list);

    // Shows the popup for row i of the list's copy.
    void open_row(int i);
    int row() const { return m_row; }
    // The row's switching time; null, and the popup hidden, when the list
    // has reloaded or the row is gone.
    ZT_Settings_Clock::Timer *timer();
    // EIS type of the clock's write address (1 without a tree entry).
    int write_type() const;

    void on_tick(int ms) override;
    bool needs_tick() const override { return m_repeat.running() || CZT_Gui_Control_Popup_Base_Zt::needs_tick(); }
    void layout_frame(QSize size) override;

    static QString weekday_text(const ZT_Settings_Clock::Timer &timer);
    static QString month_name(int month);

    // The owning tile; null once it is gone.
    ZT_Clock_Popup_Owner *clock_owner() const;
    CZT_Gui_Control_Popup_Keyboard_10 *keypad() const;
    CZT_Gui_Control_Popup_Keyboard_Weekdays *weekday_keyboard() const;

    QPoint m_pressed; // (0, 0) while no press is in progress
    QRect m_rect_name;
    QRect m_rect_weekdays;
    QRect m_rect_time;
    QRect m_rect_time_plus;
    QRect m_rect_time_minus;
    QRect m_rect_hour;
    QRect m_rect_minute;
    QRect m_rect_date;
    QRect m_rect_month;
    QRect m_rect_day;
    QRect m_rect_value;
    QRect m_rect_value_plus;
    QRect m_rect_value_minus;
    QRect m_rect_week;
    QRect m_rect_year_date;
    QRect m_rect_ok;
    ZT_Tick_Countdown m_repeat;

public slots:
    void slot_keyboard_ok_10();
    void slot_keyboard_ok_weekdays();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void changed();
    // Changed, and with the tile's send flag the value is written.
    void sent(const ZT_Settings_Clock::Timer &timer);
    void open_keypad(const QString &entry, const QString &tag, const QString &suffix, double min, double max);
    void step_time(int delta);

    QPointer<CZT_Gui_Control_App_Uhr_Popup_List> m_list;
    int m_row = -1;
    int m_generation = -1; // the list's generation when the row was opened
    int m_repeat_delta = 0;
    QPointer<CZT_Gui_Control_Popup_Keyboard_10> m_keypad;
    QPointer<CZT_Gui_Control_Popup_Keyboard_Weekdays> m_weekdays;
};
