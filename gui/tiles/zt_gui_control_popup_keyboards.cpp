/*
 * Provides four more touch keyboards on the shared keyboard base: a text field, weekday keys, a
 * weekly clock and a PIN pad. Each has a cell table whose positions are its key indices;
 * layout_frame hands the table to layout_keys, and key_pressed and paint_keys then work by index.
 * Day, clock and PIN keys change the stored state at once, and signal_ok, sent before the keyboard
 * hides, marks it as accepted. The clock and PIN keyboards also depend on on_tick, for the key
 * repeat and the pause after a wrong PIN.
 */
#include "gui/tiles/zt_gui_control_popup_keyboards.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

// ---------------------------------------------------------------------------
// Text keyboard

namespace {
const CZT_Gui_Control_Popup_Keyboard_Base::Key_Cell k_line_edit_cells[] = {
    {0, 0, 1, 4}, {1, 0, 1, 2}, {1, 2, 1, 2}};
} // namespace

CZT_Gui_Control_Popup_Keyboard_LineEdit::CZT_Gui_Control_Popup_Keyboard_LineEdit(CZT_Gui_Control *owner)
    : CZT_Gui_Control_Popup_Keyboard_Base(owner)
{
    m_str_title = tr("Eingabe");
    m_str_input = QString();
    set_grid(4, 6, 10.0f);
    // A child widget: it paints itself, takes its own input and is deleted with the keyboard.
    m_line_edit = new QLineEdit(this);
    m_line_edit->setObjectName(QStringLiteral("m_line_edit"));
    connect(m_line_edit, SIGNAL(returnPressed()), this, SLOT(slot_returnPressed()));
}

void CZT_Gui_Control_Popup_Keyboard_LineEdit::layout_frame(QSize size)
{
    layout_keys(size, 4, 6, k_line_edit_cells, Key_Count);
    // Uses the rectangle that layout_keys has just filled in, so this must come second.
    m_line_edit->setGeometry(m_list_key_rects[Key_Edit]);
    QFont f = owner_font();
    // A field 42 px high gets 25 px text.
    f.setPixelSize(std::max(1, int(0.6 * m_list_key_rects[Key_Edit].height())));
    m_line_edit->setFont(f);
}

void CZT_Gui_Control_Popup_Keyboard_LineEdit::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_Popup_Keyboard_Base::showEvent(event);
    // The field is filled from m_str_input only when shown, so openers must set the entry first.
    // Selecting all lets the first typed character replace it.
    m_line_edit->setText(m_str_input);
    m_line_edit->selectAll();
    m_line_edit->setFocus();
}

void CZT_Gui_Control_Popup_Keyboard_LineEdit::slot_returnPressed()
{
    key_pressed(Key_Ok);
}

void CZT_Gui_Control_Popup_Keyboard_LineEdit::key_pressed(int index)
{
    if (index == Key_Ok || index == Key_Cancel) {
        // Copied for both keys before the signal, so the receiver finds the edited text in
        // m_str_input after a cancel as well.
        m_str_input = m_line_edit->text();
        if (index == Key_Ok)
            emit signal_ok();
        else
            emit signal_cancel();
        hide();
    }
    update();
}

void CZT_Gui_Control_Popup_Keyboard_LineEdit::paint_keys(QPainter &p)
{
    // No key rectangles exist until the first layout.
    if (m_list_key_rects.size() < Key_Count)
        return;
    draw_key(&p, m_list_key_rects[Key_Ok], tr("Ok"), false);
    draw_key(&p, m_list_key_rects[Key_Cancel], tr("Abbrechen"), false);
}

CZT_Gui_Control_Popup_Keyboard_LineEdit *show_keyboard_line_edit(const QString &title, const QString &entry,
                                                                 const QString &tag, CZT_Gui_Control *owner,
                                                                 QObject *receiver)
{
    auto *kb = new CZT_Gui_Control_Popup_Keyboard_LineEdit(owner);
    kb->m_str_title = title;
    // Must be set before show_popup, because showEvent copies the entry into the field.
    kb->m_str_input = entry;
    kb->m_str_tag = tag;
    // The keyboard deletes itself after hiding, so the returned pointer must not be kept beyond
    // the answer.
    kb->set_delete_on_hide(true);
    if (receiver) {
        QObject::connect(kb, SIGNAL(signal_ok()), receiver, SLOT(slot_Keyboard_LineEdit_Ok()));
        QObject::connect(kb, SIGNAL(signal_cancel()), receiver, SLOT(slot_Keyboard_LineEdit_Cancel()));
    }
    kb->show_popup(true, 0.95f, true);
    return kb;
}

// ---------------------------------------------------------------------------
// Day keys, Monday first; the value is the flag index (Sunday first).

namespace {
// Only marked for translation here. weekday_key_label does the lookup when painting and must use
// the same context string, for the clock keyboard too.
const char *const k_day_labels[7] = {QT_TRANSLATE_NOOP("CZT_Gui_Control_Popup_Keyboard_Weekdays", "Mo"),
                                     QT_TRANSLATE_NOOP("CZT_Gui_Control_Popup_Keyboard_Weekdays", "Di"),
                                     QT_TRANSLATE_NOOP("CZT_Gui_Control_Popup_Keyboard_Weekdays", "Mi"),
                                     QT_TRANSLATE_NOOP("CZT_Gui_Control_Popup_Keyboard_Weekdays", "Do"),
                                     QT_TRANSLATE_NOOP("CZT_Gui_Control_Popup_Keyboard_Weekdays", "Fr"),
                                     QT_TRANSLATE_NOOP("CZT_Gui_Control_Popup_Keyboard_Weekdays", "Sa"),
                                     QT_TRANSLATE_NOOP("CZT_Gui_Control_Popup_Keyboard_Weekdays", "So")};
// Flag index of day key i (Monday first).
const int k_day_flag[7] = {1, 2, 3, 4, 5, 6, 0};

// Takes a day key index from 0 to 6, unchecked, and not a flag index.
QString weekday_key_label(int key)
{
    return QCoreApplication::translate("CZT_Gui_Control_Popup_Keyboard_Weekdays", k_day_labels[key]);
}

// Mo to Mi stand in row 0, Do and Fr in row 1, Sa and So in row 3, and OK in the middle of row 5.
// The seven days must stay first, because the code indexes them as 0 to 6.
const CZT_Gui_Control_Popup_Keyboard_Base::Key_Cell k_weekday_cells[] = {
    {0, 0, 1, 1}, {0, 1, 1, 1}, {0, 2, 1, 1}, {1, 0, 1, 1}, {1, 1, 1, 1}, {3, 0, 1, 1}, {3, 1, 1, 1}, {5, 1, 1, 1}};
} // namespace

CZT_Gui_Control_Popup_Keyboard_Weekdays::CZT_Gui_Control_Popup_Keyboard_Weekdays(CZT_Gui_Control *owner)
    : CZT_Gui_Control_Popup_Keyboard_Base(owner)
{
    m_str_title = tr("Wochentage");
    m_str_input = QString();
    set_grid(3, 6, 10.0f);
}

void CZT_Gui_Control_Popup_Keyboard_Weekdays::set_weekdays(const bool days[7])
{
    // Copied, so the caller's array may go away afterwards; flag 0 is Sunday.
    std::copy(days, days + 7, m_sel_days);
    update();
}

void CZT_Gui_Control_Popup_Keyboard_Weekdays::get_weekdays(bool days[7]) const
{
    std::copy(m_sel_days, m_sel_days + 7, days);
}

void CZT_Gui_Control_Popup_Keyboard_Weekdays::layout_frame(QSize size)
{
    layout_keys(size, 3, 6, k_weekday_cells, Key_Count);
}

void CZT_Gui_Control_Popup_Keyboard_Weekdays::key_pressed(int index)
{
    if (index >= 0 && index < 7) {
        // Key 0 (Mo) toggles flag 1 and key 6 (So) toggles flag 0.
        bool &d = m_sel_days[k_day_flag[index]];
        d = !d;
    } else if (index == Key_Ok) {
        // The toggles are already stored, so the receiver can fetch them with get_weekdays from
        // its slot.
        emit signal_ok();
        hide();
    }
    update();
}

void CZT_Gui_Control_Popup_Keyboard_Weekdays::paint_keys(QPainter &p)
{
    if (m_list_key_rects.size() < Key_Count)
        return;
    for (int i = 0; i < 7; ++i)
        draw_key(&p, m_list_key_rects[i], weekday_key_label(i), m_sel_days[k_day_flag[i]]);
    draw_key(&p, m_list_key_rects[Key_Ok], QStringLiteral("OK"), false);
}

// ---------------------------------------------------------------------------
// Clock keyboard

namespace {
// The days come first, so that positions 0 to 6 can index k_day_flag directly.
const CZT_Gui_Control_Popup_Keyboard_Base::Key_Cell k_clock_cells[] = {
    {0, 1, 1, 1}, {0, 2, 1, 1}, {0, 3, 1, 1}, {0, 4, 1, 1}, {0, 5, 1, 1}, // Mo..Fr
    {1, 1, 1, 1}, {1, 2, 1, 1},                                           // Sa, So
    {3, 1, 1, 1}, {3, 2, 1, 3}, {3, 5, 1, 1},                             // hour - value +
    {4, 1, 1, 1}, {4, 2, 1, 3}, {4, 5, 1, 1},                             // minute - value +
    {6, 2, 1, 3}};                                                        // OK
} // namespace

CZT_Gui_Control_Popup_Keyboard_Clock::CZT_Gui_Control_Popup_Keyboard_Clock(CZT_Gui_Control *owner)
    : CZT_Gui_Control_Popup_Keyboard_Base(owner)
{
    m_str_title = tr("Wochenuhr");
    m_str_input = QString();
    set_grid(7, 7, 10.0f);
}

// Hour and minute are stored without limiting; the caller passes 0 to 23 and 0 to 59, the ranges
// in which the keys wrap.
void CZT_Gui_Control_Popup_Keyboard_Clock::set_value(const bool days[7], int hour, int minute)
{
    std::copy(days, days + 7, m_sel_days);
    m_sel_hour = hour;
    m_sel_minute = minute;
    update();
}

void CZT_Gui_Control_Popup_Keyboard_Clock::get_value(bool days[7], int &hour, int &minute) const
{
    std::copy(m_sel_days, m_sel_days + 7, days);
    hour = m_sel_hour;
    minute = m_sel_minute;
}

// Does one step of a key: key_pressed calls it for the press itself and on_tick for each repeat.
void CZT_Gui_Control_Popup_Keyboard_Clock::apply_key(int index)
{
    if (index >= 0 && index < 7) {
        // Each call flips the flag, so a held day key alternates between on and off.
        bool &d = m_sel_days[k_day_flag[index]];
        d = !d;
    } else if (index == Key_Hour_Minus) {
        m_sel_hour = m_sel_hour - 1 < 0 ? 23 : m_sel_hour - 1;
    } else if (index == Key_Hour_Plus) {
        // 23 goes on to 0. The minutes wrap the same way, from 59 to 0, without changing the hour.
        m_sel_hour = m_sel_hour + 1 > 23 ? 0 : m_sel_hour + 1;
    } else if (index == Key_Minute_Minus) {
        m_sel_minute = m_sel_minute - 1 < 0 ? 59 : m_sel_minute - 1;
    } else if (index == Key_Minute_Plus) {
        m_sel_minute = m_sel_minute + 1 > 59 ? 0 : m_sel_minute + 1;
    } else if (index == Key_Ok) {
        // Ended first, so a slot that lets ticks run cannot cause a second OK from the held key.
        end_repeat();
        emit signal_ok();
        hide();
    }
    update();
}

void CZT_Gui_Control_Popup_Keyboard_Clock::end_repeat()
{
    // Cleared together with the countdown: on_tick looks at this first and does nothing while it
    // is -1.
    m_held_key = -1;
    m_repeat.stop();
}

void CZT_Gui_Control_Popup_Keyboard_Clock::show_keyboard()
{
    end_repeat();
    CZT_Gui_Control_Popup_Keyboard_Base::show_keyboard();
}

void CZT_Gui_Control_Popup_Keyboard_Clock::on_tick(int ms)
{
    CZT_Gui_Control_Popup_Keyboard_Base::on_tick(ms);
    if (ms != 100 || m_held_key < 0)
        return;
    // The countdown armed in key_pressed tells when the next step is due, after the delay first
    // and then once per period.
    if (m_repeat.tick())
        apply_key(m_held_key);
}

void CZT_Gui_Control_Popup_Keyboard_Clock::layout_frame(QSize size)
{
    layout_keys(size, 7, 7, k_clock_cells, Key_Count);
}

void CZT_Gui_Control_Popup_Keyboard_Clock::key_pressed(int index)
{
    // Every key repeats while held, the day keys included; OK ends it.
    end_repeat();
    m_held_key = index;
    // Armed before apply_key, because OK stops the repeat in there; arming afterwards would leave
    // it running on a hidden keyboard.
    m_repeat.arm(k_repeat_delay_ticks, k_repeat_period_ticks);
    apply_key(index);
}

void CZT_Gui_Control_Popup_Keyboard_Clock::key_released(int index)
{
    (void)index;
    end_repeat();
    update();
}

void CZT_Gui_Control_Popup_Keyboard_Clock::mouseReleaseEvent(QMouseEvent *event)
{
    // Any release ends a repeat, also one outside every key.
    CZT_Gui_Control_Popup_Keyboard_Base::mouseReleaseEvent(event);
    end_repeat();
}

void CZT_Gui_Control_Popup_Keyboard_Clock::hideEvent(QHideEvent *event)
{
    // Hiding while a key is still down may bring no release here, so the repeat is ended now and
    // cannot carry over to the next showing.
    end_repeat();
    CZT_Gui_Control_Popup_Keyboard_Base::hideEvent(event);
}

void CZT_Gui_Control_Popup_Keyboard_Clock::paint_keys(QPainter &p)
{
    if (m_list_key_rects.size() < Key_Count)
        return;
    for (int i = 0; i < 7; ++i)
        draw_key(&p, m_list_key_rects[i], weekday_key_label(i), m_sel_days[k_day_flag[i]]);
    draw_key(&p, m_list_key_rects[Key_Hour_Minus], QStringLiteral("-"), false);
    draw_key(&p, m_list_key_rects[Key_Hour], QStringLiteral("%1 h").arg(m_sel_hour), false);
    draw_key(&p, m_list_key_rects[Key_Hour_Plus], QStringLiteral("+"), false);
    draw_key(&p, m_list_key_rects[Key_Minute_Minus], QStringLiteral("-"), false);
    draw_key(&p, m_list_key_rects[Key_Minute], QStringLiteral("%1 m").arg(m_sel_minute), false);
    draw_key(&p, m_list_key_rects[Key_Minute_Plus], QStringLiteral("+"), false);
    draw_key(&p, m_list_key_rects[Key_Ok], QStringLiteral("OK"), false);
}

// ---------------------------------------------------------------------------
// PIN keyboard

namespace {
// Digits 1 to 9 are at positions 3 to 11, 0 is at 12 and cancel comes last. There is no OK key,
// since the fourth digit triggers the check.
const CZT_Gui_Control_Popup_Keyboard_Base::Key_Cell k_pin_cells[] = {
    {0, 0, 1, 4}, {0, 4, 1, 1}, {0, 5, 1, 1},  // display, <, C
    {1, 0, 1, 2}, {1, 2, 1, 2}, {1, 4, 1, 2},  // 1 2 3
    {2, 0, 1, 2}, {2, 2, 1, 2}, {2, 4, 1, 2},  // 4 5 6
    {3, 0, 1, 2}, {3, 2, 1, 2}, {3, 4, 1, 2},  // 7 8 9
    {4, 2, 1, 2},                              // 0
    {5, 1, 1, 4}};                             // cancel
// Has no entry for cancel, whose text is translated when painted, so it must not be indexed with
// Key_Cancel. The digit labels are what key_pressed appends.
const char *const k_pin_labels[] = {"", "<", "C", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
} // namespace

CZT_Gui_Control_Popup_Keyboard_Pin::CZT_Gui_Control_Popup_Keyboard_Pin(CZT_Gui_Control *owner)
    : CZT_Gui_Control_Popup_Keyboard_Base(owner)
{
    m_str_title = tr("PIN");
    m_str_input = QString();
    set_grid(6, 6, 10.0f);
}

void CZT_Gui_Control_Popup_Keyboard_Pin::show_keyboard()
{
    // Only the entry is cleared; m_pin_error stays as it is, so a pause still running holds when
    // the keyboard is shown again.
    m_str_input.clear();
    CZT_Gui_Control_Popup_Keyboard_Base::show_keyboard();
}

void CZT_Gui_Control_Popup_Keyboard_Pin::on_tick(int ms)
{
    CZT_Gui_Control_Popup_Keyboard_Base::on_tick(ms);
    if (ms == 100 && m_lockout.tick())
        slot_clr_error();
}

void CZT_Gui_Control_Popup_Keyboard_Pin::slot_clr_error()
{
    // Stopping the countdown too lets this be called early without a later expiry from the old
    // pause.
    m_lockout.stop();
    m_pin_error = false;
    update();
}

void CZT_Gui_Control_Popup_Keyboard_Pin::layout_frame(QSize size)
{
    layout_keys(size, 6, 6, k_pin_cells, Key_Count);
    // Covers the four digit rows over the full width, so the message hides those keys while
    // display and cancel stay visible.
    m_rect_error = cell_rect(1, 0, 4, 6, 0);
    const QRect d = m_list_key_rects[Key_Display];
    // Corner points are inclusive in QRect, hence the - 1 below. A display 202 px wide gives
    // fields of 50 px, at 0 to 49, 50 to 99 and so on, with 2 px left over.
    const int b = d.width() / 4;
    for (int i = 0; i < 4; ++i)
        m_rect_digits[i] = QRect(QPoint(d.left() + i * b, d.top()), QPoint(d.left() + (i + 1) * b - 1, d.bottom()));
}

void CZT_Gui_Control_Popup_Keyboard_Pin::key_pressed(int index)
{
    // Handled before the error check, so the keyboard can be closed during the pause.
    if (index == Key_Cancel) {
        emit signal_cancel();
        hide();
        update();
        return;
    }
    if (m_pin_error)
        return;
    if (index == Key_Backspace) {
        if (m_str_input.isEmpty()) {
            update();
            return;
        }
        m_str_input.chop(1);
    } else if (index == Key_Clear) {
        m_str_input.clear();
    } else if (index >= 3 && index <= Key_0) {
        m_str_input += QLatin1String(k_pin_labels[index]);
    }
    // Compared at four digits, whatever the expected PIN's length.
    if (m_str_input.size() >= k_pin_length) {
        // A match is signalled before hiding. A mismatch empties the entry and starts the pause
        // that on_tick counts down.
        if (m_str_input == m_str_pin) {
            emit signal_ok();
            hide();
        } else {
            m_str_input.clear();
            m_pin_error = true;
            m_lockout.arm(k_lockout_ticks);
        }
    }
    update();
}

void CZT_Gui_Control_Popup_Keyboard_Pin::paint_keys(QPainter &p)
{
    if (m_list_key_rects.size() < Key_Count)
        return;
    const QRect disp = m_list_key_rects[Key_Display];
    draw_key(&p, disp, QString(), false);
    // Pen and font are set after draw_key, which restores the painter state and so leaves none of
    // its own settings for the digit fields.
    p.setPen(QPen(m_color_text, 1));
    QFont f = owner_font();
    f.setPixelSize(std::max(1, int(0.7 * disp.height())));
    p.setFont(f);
    // Typed digits appear as stars and open places as dashes, so the display shows the count but
    // not the digits.
    for (int i = 0; i < 4; ++i)
        p.drawText(m_rect_digits[i], Qt::AlignCenter,
                   m_str_input.size() > i ? QStringLiteral("*") : QStringLiteral("-"));
    for (int i = 1; i <= Key_0; ++i)
        draw_key(&p, m_list_key_rects[i], QLatin1String(k_pin_labels[i]), false);
    draw_key(&p, m_list_key_rects[Key_Cancel], tr("Abbrechen"), false);
    // Drawn last, because it has to cover the digit keys painted before it.
    if (m_pin_error)
        draw_key(&p, m_rect_error, tr("Falsches Passwort"), false);
}
