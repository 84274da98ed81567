// The list of switching times as an operator edits it: an own copy of one
// clock, changed only here, and written into the project and uploaded on
// OK when something changed. And the touch scroll list that shows it: a
// drag past 1/20 of the list height is no tap.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <functional>

#include "gui/tiles/zt_clock_service.h"

class QWidget;

// A switching time's name as stored: without control characters, at most
// 255 bytes of UTF-8 (cut at a character boundary).
QByteArray zt_clock_clean_name(const QString &name);

// Asks for the name of a switching time (title, label, proposed text);
// false when cancelled. Tests replace it (null restores the input dialog).
using ZT_Clock_Name_Prompt = std::function<bool(QWidget *parent, const QString &title, const QString &label,
                                                QString *text)>;
void set_clock_name_prompt(ZT_Clock_Name_Prompt prompt);
bool zt_clock_ask_name(QWidget *parent, const QString &title, const QString &label, QString *text);

class ZT_Clock_List_Model {
public:
    // The copy := the project clock of the GUID (empty without one); clears
    // the changed flag. Every load starts a new generation.
    bool load(ZT_Gui_Host *host, const QByteArray &guid);

    const ZT_Settings_Clock::Clock &clock() const { return m_copy; }
    int count() const { return m_copy.m_list_timer.size(); }
    // The switching time of row i, or null outside the list.
    ZT_Settings_Clock::Timer *timer(int i);
    bool modified() const { return m_modified; }
    void mark_modified() { m_modified = true; }
    int generation() const { return m_generation; }

    // "Neu" is offered only below the number the record reads back.
    bool can_add() const { return count() < ZT_Settings_Clock::k_max_timers; }
    // Appends a weekly switching time (all days, the time given, value 1);
    // false for an empty name or a full list.
    bool add(const QString &name, int hour, int minute);
    bool remove(int i);
    // Swaps row i with its neighbour (delta -1 up, +1 down); false at an end.
    bool move(int i, int delta);
    void toggle_auto();

    // Writes the copy into the project clock and uploads when something
    // changed (Done without a change, nothing sent); offline the project
    // holds it all the same. A vanished clock or a failed write keeps the
    // copy and the changed flag.
    ZT_Clock_Result ok(ZT_Gui_Host *host, CZT_Gui_Control *origin);

private:
    QByteArray m_guid;
    ZT_Settings_Clock::Clock m_copy;
    bool m_modified = false;
    int m_generation = 0;
};

// Scrolling of a list of equal rows by drag and wheel. The offset is 0 or
// below; with more than k_free_rows rows a drag moves it down to
// -(rows x row height - 2), with fewer a drag keeps it at 0 (the wheel
// still moves it).
class ZT_Touch_Scroll_List {
public:
    static constexpr int k_free_rows = 4;

    void set_rows(int rows, double row_height) { m_rows = rows; m_row_height = row_height; }
    // Other lists: rows that never scroll, the margin of the lower bound,
    // and whether the wheel too keeps the offset at 0 up to that many rows.
    void set_limits(int free_rows, int end_margin, bool wheel_needs_rows)
    {
        m_free_rows = free_rows;
        m_end_margin = end_margin;
        m_wheel_needs_rows = wheel_needs_rows;
    }
    // Height of the list area; a move longer than 1/20 of it is a drag.
    void set_view_height(double h) { m_view_height = h; }
    void reset();

    void press(const QPoint &p);
    void move(const QPoint &p);
    // Wheel delta of one axis (120 a notch).
    void wheel(int delta);
    // The press has turned into a drag: its release is no tap.
    bool dragged() const { return m_moved; }
    // Ends the press (after its release was handled).
    void release();

    int offset() const { return m_offset; }
    int lower_bound() const;

private:
    void clamp_drag();

    int m_rows = 0;
    int m_free_rows = k_free_rows;
    int m_end_margin = 2;
    bool m_wheel_needs_rows = false;
    double m_row_height = 0;
    double m_view_height = 0;
    QPoint m_press;
    QPoint m_last;
    bool m_moved = false;
    int m_offset = 0;
};
