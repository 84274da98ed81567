/*
 * Edits one switching time of the list popup's model in place; there is no separate draft, so OK
 * merely hides the popup. open_row stores the row number with the model's generation, and timer()
 * resolves both on each use, giving null and hiding the popup once the generation differs. Presses
 * change the row at once or open a keyboard, whose signal_ok comes back to a slot that looks the
 * row up again. changed marks the model as modified; sent does so too and can write the row's
 * value to the clock's address.
 */
#include "gui/tiles/zt_gui_control_app_uhr_popup_edit.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "gui/framework/zt_gui_host.h"
#include "gui/tiles/zt_clock_edit_model.h"
#include "gui/tiles/zt_clock_list_model.h"
#include "gui/tiles/zt_gui_control_app_uhr_popup_list.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "gui/tiles/zt_gui_control_popup_keyboards.h"
#include "model/zt_addr.h"

namespace {

const char k_uhr_edit_ctx[] = "CZT_Gui_Control_App_Uhr_Popup_Edit";

QString uhr_edit_tr(const char *text)
{
    return QCoreApplication::translate(k_uhr_edit_ctx, text);
}

QString uhr_edit_number(double v)
{
    return QString::number(v, 'g', -1);
}

} // namespace

CZT_Gui_Control_App_Uhr_Popup_Edit::CZT_Gui_Control_App_Uhr_Popup_Edit(ZT_Clock_Popup_Owner *owner,
                                                                       CZT_Gui_Control_App_Uhr_Popup_List *list)
    : CZT_Gui_Control_Popup_Base_Zt(owner->clock_control()), m_list(list)
{
}

// The base holds the owner as a control, so this casts across to the popup interface; it is null
// for an owner that does not implement it, and callers test for that.
ZT_Clock_Popup_Owner *CZT_Gui_Control_App_Uhr_Popup_Edit::clock_owner() const
{
    return dynamic_cast<ZT_Clock_Popup_Owner *>(owner());
}

CZT_Gui_Control_Popup_Keyboard_10 *CZT_Gui_Control_App_Uhr_Popup_Edit::keypad() const
{
    return m_keypad.data();
}

CZT_Gui_Control_Popup_Keyboard_Weekdays *CZT_Gui_Control_App_Uhr_Popup_Edit::weekday_keyboard() const
{
    return m_weekdays.data();
}

QString CZT_Gui_Control_App_Uhr_Popup_Edit::weekday_text(const ZT_Settings_Clock::Timer &timer)
{
    return zt_clock_weekday_text(timer);
}

QString CZT_Gui_Control_App_Uhr_Popup_Edit::month_name(int month)
{
    return zt_clock_month_name(month);
}

// A row the model lacks is ignored. Press position and repeat are cleared so that a hold from the
// former row cannot go on stepping the new one.
void CZT_Gui_Control_App_Uhr_Popup_Edit::open_row(int i)
{
    if (!m_list || !m_list->m_model.timer(i))
        return;
    m_row = i;
    m_generation = m_list->m_model.generation();
    m_pressed = QPoint();
    m_repeat.stop();
    show_popup(true, 0.95f, true);
    update();
}

// The pointer leads into the model's data and holds only until the model changes, so fetch it anew
// after anything that runs the event loop instead of storing it.
ZT_Settings_Clock::Timer *CZT_Gui_Control_App_Uhr_Popup_Edit::timer()
{
    ZT_Settings_Clock::Timer *t = nullptr;
    if (m_list && m_generation == m_list->m_model.generation())
        t = m_list->m_model.timer(m_row);
    if (!t && isVisible())
        hide();
    return t;
}

// Type of the address the clock writes to, which decides how the value is entered and drawn.
// Without a list or an entry it is 1, the two-state case.
int CZT_Gui_Control_App_Uhr_Popup_Edit::write_type() const
{
    if (!m_list)
        return 1;
    const ZT_Addr_Db *e = host()->find_addr(m_list->m_model.clock().m_addr_db_write);
    return e ? e->m_data_typ : 1;
}

void CZT_Gui_Control_App_Uhr_Popup_Edit::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base::layout_frame(size);
    // The cell arguments start with row, column, rows and columns spanned. Some areas overlap:
    // m_rect_weekdays and m_rect_date are the same cells, told apart by m_typ, while day and month
    // are the middle two cells of the date row, as hour and minute are of the time row.
    set_grid(4, 6, 10.0f);
    m_rect_name = cell_rect(0, 0, 1, 4, 0);
    m_rect_weekdays = cell_rect(1, 0, 1, 4, 0);
    m_rect_date = cell_rect(1, 0, 1, 4, 0);
    m_rect_day = cell_rect(1, 1, 1, 1, 0);
    m_rect_month = cell_rect(1, 2, 1, 1, 0);
    m_rect_time_minus = cell_rect(2, 0, 1, 1, 0);
    m_rect_time = cell_rect(2, 1, 1, 2, 0);
    m_rect_hour = cell_rect(2, 1, 1, 1, 0);
    m_rect_minute = cell_rect(2, 2, 1, 1, 0);
    m_rect_time_plus = cell_rect(2, 3, 1, 1, 0);
    m_rect_value_minus = cell_rect(3, 0, 1, 1, 0);
    m_rect_value = cell_rect(3, 1, 1, 2, 0);
    m_rect_value_plus = cell_rect(3, 3, 1, 1, 0);
    m_rect_week = cell_rect(5, 0, 1, 1, 0);
    m_rect_ok = cell_rect(5, 1, 1, 2, 0);
    m_rect_year_date = cell_rect(5, 3, 1, 1, 0);
}

void CZT_Gui_Control_App_Uhr_Popup_Edit::changed()
{
    if (m_list)
        m_list->m_model.mark_modified();
}

// The model is marked even when nothing is sent, as the row itself has changed; the address gets
// the value only with the owner's send flag.
void CZT_Gui_Control_App_Uhr_Popup_Edit::sent(const ZT_Settings_Clock::Timer &timer)
{
    changed();
    ZT_Clock_Popup_Owner *t = clock_owner();
    // Stored into the address entry, and sent while connected.
    if (t && t->clock_popup_look().send_values && m_list)
        t->clock_control()->write_entry_value(m_list->m_model.clock().m_addr_db_write, timer.m_value);
}

void CZT_Gui_Control_App_Uhr_Popup_Edit::open_keypad(const QString &entry, const QString &tag, const QString &suffix,
                                                     double min, double max)
{
    if (!m_keypad)
        return;
    m_keypad->open_entry(tag, entry, min, max, suffix);
}

void CZT_Gui_Control_App_Uhr_Popup_Edit::step_time(int delta)
{
    if (ZT_Settings_Clock::Timer *t = timer()) {
        zt_clock_step_minutes(*t, delta);
        changed();
    }
}

// Works in two parts. The first handles weekdays, date and time, the second name, value, OK and
// kind; each edit is tested against the owner's rights, read afresh for the press. The areas of
// the two parts lie in different rows, so one press triggers at most one of them.
void CZT_Gui_Control_App_Uhr_Popup_Edit::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::mousePressEvent(event);
    ZT_Clock_Popup_Owner *tl = clock_owner();
    ZT_Settings_Clock::Timer *t = timer();
    if (!tl || !t || !isVisible())
        return;
    const ZT_Clock_Popup_Look look = tl->clock_popup_look();
    const QPoint p(int(std::lround(event->localPos().x())), int(std::lround(event->localPos().y())));
    m_pressed = p;
    const bool time_ok = look.time_editable;
    const bool value_ok = look.value_editable;
    if (t->m_typ == 0 && m_rect_weekdays.contains(p) && time_ok) {
        if (m_weekdays) {
            m_weekdays->m_str_input.clear();
            m_weekdays->m_str_tag = QStringLiteral("m_rc_tm_days");
            m_weekdays->set_weekdays(t->m_fwekday);
            m_weekdays->show_keyboard();
        }
    } else if (m_rect_hour.contains(p) && time_ok) {
        open_keypad(QString::number(t->m_hour), zt_clock_entry_tag(ZT_Clock_Entry_Field::Hour),
                    QStringLiteral(" h"), 0, 23);
    } else if (m_rect_minute.contains(p) && time_ok) {
        open_keypad(QString::number(t->m_minute), zt_clock_entry_tag(ZT_Clock_Entry_Field::Minute),
                    QStringLiteral(" m"), 0, 59);
    } else if ((m_rect_time_plus.contains(p) || m_rect_time_minus.contains(p)) && time_ok) {
        // Steps once at the press itself, then arms the repeat; the direction is kept because
        // on_tick has to go on the same way.
        m_repeat_delta = m_rect_time_plus.contains(p) ? 1 : -1;
        step_time(m_repeat_delta);
        m_repeat.arm(k_clock_repeat_from_tick, 1);
    } else if (t->m_typ == 1 && m_rect_month.contains(p) && time_ok) {
        open_keypad(QString::number(t->m_month), zt_clock_entry_tag(ZT_Clock_Entry_Field::Month), QString(), 1, 12);
    } else if (t->m_typ == 1 && m_rect_day.contains(p) && time_ok) {
        open_keypad(QString::number(t->m_day), zt_clock_entry_tag(ZT_Clock_Entry_Field::Day), QString(), 1, 31);
    }

    const int type = write_type();
    if (m_rect_name.contains(p)) {
        if (time_ok) {
            QString name = QString::fromUtf8(t->m_str_name);
            const bool ok = zt_clock_ask_name(this, uhr_edit_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "Name der Schaltzeit")),
                                              uhr_edit_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "Name:")), &name);
            // A cancelled dialog or a name that is empty after cleaning leaves the old name in
            // place.
            const QByteArray clean = zt_clock_clean_name(name);
            // The dialog ran the event loop: look the row up again.
            ZT_Settings_Clock::Timer *again = timer();
            if (ok && !clean.isEmpty() && again) {
                again->m_str_name = clean;
                changed();
            }
        }
    } else if (m_rect_value.contains(p)) {
        if (value_ok) {
            // Two states need no keypad: the press flips the value. Type 6 is entered as a
            // percentage from 0 to 100, others pass 0 for both limits.
            if (type == 1) {
                zt_clock_toggle_value(*t);
                sent(*t);
            } else {
                open_keypad(uhr_edit_number(t->m_value), zt_clock_entry_tag(ZT_Clock_Entry_Field::Value),
                            type == 6 ? QStringLiteral(" %") : QString(), 0, type == 6 ? 100 : 0);
            }
        }
    } else if (m_rect_value_plus.contains(p)) {
        // paintEvent draws no plus and minus for type 1, so the cells are dead for it here too.
        if (value_ok && type != 1) {
            zt_clock_step_value(*t, 1, type);
            sent(*t);
        }
    } else if (m_rect_value_minus.contains(p)) {
        if (value_ok && type != 1) {
            zt_clock_step_value(*t, -1, type);
            sent(*t);
        }
    } else if (m_rect_ok.contains(p)) {
        hide();
    } else if (m_rect_week.contains(p)) {
        if (look.kind_switchable) {
            // Only the kind changes; weekdays, day and month stay stored, so switching back brings
            // the former choice up again.
            t->m_typ = 0;
            changed();
        }
    } else if (m_rect_year_date.contains(p)) {
        if (look.kind_switchable) {
            t->m_typ = 1;
            changed();
        }
    }
    update();
}

void CZT_Gui_Control_App_Uhr_Popup_Edit::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::mouseReleaseEvent(event);
    // QPoint() is (0, 0) and stands for no press; on_tick tests it with isNull().
    m_pressed = QPoint();
    m_repeat.stop();
    update();
}

void CZT_Gui_Control_App_Uhr_Popup_Edit::on_tick(int ms)
{
    if (ms != 100)
        return;
    const ZT_Clock_Popup_Owner *tl = clock_owner();
    // Position and right are checked at each 100 ms tick, so the repeat also ends when the owner
    // withdraws the right to edit times during the press.
    const bool held = !m_pressed.isNull() && tl && tl->clock_popup_look().time_editable
                      && (m_rect_time_plus.contains(m_pressed) || m_rect_time_minus.contains(m_pressed));
    if (!held || !isVisible()) {
        m_repeat.stop();
        return;
    }
    if (m_repeat.tick()) {
        step_time(m_repeat_delta);
        update();
    }
}

void CZT_Gui_Control_App_Uhr_Popup_Edit::slot_keyboard_ok_10()
{
    ZT_Settings_Clock::Timer *t = timer();
    if (!t || !m_keypad)
        return;
    // The tag given to the keypad at opening names the field, so one slot serves hour, minute,
    // day, month and value.
    const ZT_Clock_Entry_Field field = zt_clock_entry_field(m_keypad->m_str_tag);
    zt_clock_take_entry(*t, field, m_keypad->m_str_input, write_type());
    // With the send flag the value goes out whichever field was entered.
    sent(*t);
    update();
}

void CZT_Gui_Control_App_Uhr_Popup_Edit::slot_keyboard_ok_weekdays()
{
    ZT_Settings_Clock::Timer *t = timer();
    if (!t || !m_weekdays)
        return;
    bool days[7];
    m_weekdays->get_weekdays(days);
    for (int d = 0; d < 7; ++d)
        t->m_fwekday[d] = days[d];
    // changed and not sent: picking weekdays leaves the value alone, so nothing goes to the
    // address.
    changed();
    update();
}

// Both keyboards are made together at the first show, so m_keypad alone tells whether they exist.
// They are built on the owner's control, not on this popup, and take the colours it has at that
// moment.
void CZT_Gui_Control_App_Uhr_Popup_Edit::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::showEvent(event);
    ZT_Clock_Popup_Owner *tl = clock_owner();
    if (!tl || m_keypad)
        return;
    const ZT_Clock_Popup_Look look = tl->clock_popup_look();
    m_keypad = new CZT_Gui_Control_Popup_Keyboard_10(tl->clock_control());
    m_weekdays = new CZT_Gui_Control_Popup_Keyboard_Weekdays(tl->clock_control());
    for (CZT_Gui_Control_Popup_Keyboard_Base *k :
         {static_cast<CZT_Gui_Control_Popup_Keyboard_Base *>(m_keypad.data()),
          static_cast<CZT_Gui_Control_Popup_Keyboard_Base *>(m_weekdays.data())}) {
        k->m_color_frame = look.frame;
        k->m_color_bg = look.background;
        k->m_color_text = look.text;
    }
    connect(m_keypad.data(), &CZT_Gui_Control_Popup_Keyboard_Base::signal_ok, this,
            &CZT_Gui_Control_App_Uhr_Popup_Edit::slot_keyboard_ok_10);
    connect(m_weekdays.data(), &CZT_Gui_Control_Popup_Keyboard_Base::signal_ok, this,
            &CZT_Gui_Control_App_Uhr_Popup_Edit::slot_keyboard_ok_weekdays);
}

void CZT_Gui_Control_App_Uhr_Popup_Edit::hideEvent(QHideEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::hideEvent(event);
    m_pressed = QPoint();
    m_repeat.stop();
    // Their entry would go to a row that is no longer shown.
    if (m_keypad && m_keypad->isVisible())
        m_keypad->hide();
    if (m_weekdays && m_weekdays->isVisible())
        m_weekdays->hide();
}

void CZT_Gui_Control_App_Uhr_Popup_Edit::paintEvent(QPaintEvent *event)
{
    (void)event;
    const ZT_Clock_Popup_Owner *tl = clock_owner();
    if (!tl)
        return;
    const ZT_Clock_Popup_Look look = tl->clock_popup_look();
    const ZT_Settings_Clock::Timer *t = nullptr;
    // The same lookup as in timer(), but without its hide(), which would change the widget's
    // visibility in the middle of a paint. The frame is drawn even when the row is gone.
    if (m_list && m_generation == m_list->m_model.generation())
        t = m_list->m_model.timer(m_row);
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QFont f = look.font;
    // Qt wants a pixel size above 0: a title 40 high gives 24, one of 1 gives int(0.6) = 0 and is
    // raised to 1.
    f.setPixelSize(std::max(1, int(0.6 * m_rect_title.height())));
    draw_frame(&p, look.frame, look.background, look.title);
    if (!t)
        return;
    p.setFont(f);
    const QColor bg = look.background;
    const QColor fg = look.text;
    p.setPen(QPen(fg, 1));
    auto button = [&](const QRect &r, const QString &text, bool active) {
        draw_button(&p, r, bg, fg, fg, text, active, 2, 6);
    };
    auto text_in = [&](const QRect &r, const QString &text) {
        p.setFont(f);
        p.setPen(QPen(fg, 1));
        p.drawText(r, Qt::AlignCenter, text);
    };
    button(m_rect_name, QString(), false);
    text_in(m_rect_name, QString::fromUtf8(t->m_str_name));
    if (t->m_typ != 0) {
        button(m_rect_date, QString(), false);
        text_in(m_rect_date, QStringLiteral("%1 . %2").arg(t->m_day).arg(t->m_month));
    } else {
        button(m_rect_weekdays, QString(), false);
        const QString days = weekday_text(*t);
        text_in(m_rect_weekdays,
                days.isEmpty() ? uhr_edit_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "Auswahl Tage..."))
                               : days);
    }
    button(m_rect_time, QString(), false);
    // Minutes are padded to two digits and hours are not: 7 and 5 read 7h : 05m.
    text_in(m_rect_time, QStringLiteral("%1h : %2m").arg(t->m_hour).arg(t->m_minute, 2, 10, QLatin1Char('0')));
    if (look.time_editable) {
        button(m_rect_time_plus, QStringLiteral("+"), false);
        button(m_rect_time_minus, QStringLiteral("-"), false);
    }
    // Without the right to edit the value the whole row stays empty, the value included, whereas
    // the time is still shown without its buttons.
    if (look.value_editable) {
        const int type = write_type();
        if (type == 1) {
            const bool on = t->m_value != 0.0;
            QString label = on ? look.on_text : look.off_text;
            // The tile's own texts come first; an empty one falls back to Ein or Aus.
            if (label.isEmpty())
                label = on ? uhr_edit_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "Ein"))
                           : uhr_edit_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "Aus"));
            button(m_rect_value, label, on);
        } else {
            text_in(m_rect_value, type == 6 ? QStringLiteral("%1 %").arg(uhr_edit_number(t->m_value))
                                            : uhr_edit_number(t->m_value));
            button(m_rect_value_plus, QStringLiteral("+"), false);
            button(m_rect_value_minus, QStringLiteral("-"), false);
        }
    }
    if (look.kind_switchable) {
        button(m_rect_week, uhr_edit_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "Woche")), t->m_typ == 0);
        button(m_rect_year_date, uhr_edit_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "Datum")), t->m_typ == 1);
    }
    button(m_rect_ok, uhr_edit_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_Edit", "OK")), false);
}
