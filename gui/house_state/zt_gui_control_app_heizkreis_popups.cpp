/*
 * Runs the tile's two popups, one for mode, set-point and Hand/Auto, the other for the switching
 * times of the four programmes. Each keeps its own working copy of the tile's settings record:
 * taken when shown, brought up to date when a settings message arrives, stored and written on OK,
 * dropped on close. An OK in one popup also refreshes the other's active copy, so that it doesn't
 * bring back older settings later. Mode and set-points bypass the copy; they change the tile's
 * members and are sent at once.
 */
#include "gui/house_state/zt_gui_control_app_heizkreis_popups.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/house_state/zt_gui_control_popup_hausstatus_brush.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "gui/tiles/zt_gui_control_popup_keyboards.h"
#include "gui/tiles/zt_keypad_reader.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "settings_records/ctrl_settings_base.h"

namespace {

// Painter, font (0.6 x the OK button's height), frame, and the pen and
// fill that both popups draw their cells with.
void heizkreis_popup_begin(QPainter &p, CZT_Gui_Control_Popup_Base *popup, const CZT_Gui_Control_App_Heizkreis *t,
                           const QRect &ok, const QString &title)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QFont f = t->m_font;
    // An OK button 42 pixels high gives a font of 25. The lower bound of 1 covers a button without
    // height, as Qt rejects a pixel size of 0.
    f.setPixelSize(qMax(1, int(0.6 * ok.height())));
    p.setFont(f);
    popup->draw_frame(&p, t->m_color_text, t->m_color_bg, title);
    // Set after draw_frame, which gets the same painter; the operating-mode popup counts on this
    // pen and fill for its first cells.
    p.setPen(QPen(t->m_color_text, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(t->m_color_bg);
}

void heizkreis_popup_ok(QPainter &p, const CZT_Gui_Control_App_Heizkreis *t, const QRect &ok)
{
    // The OK button swaps the tile's colours, and its text uses the same background-coloured pen
    // as its border. The swapped pen and fill stay on the painter, so both popups draw this button
    // last.
    p.setPen(QPen(t->m_color_bg, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(t->m_color_text);
    p.drawRect(ok);
    p.drawText(ok, Qt::AlignCenter, QStringLiteral("OK"));
}

// A button cell: grey while chosen, else the background; the icon inset.
void heizkreis_popup_icon_cell(QPainter &p, CZT_Gui_Control_App_Heizkreis *t, const QRectF &r, bool chosen,
                               QPixmap *icon, double inset)
{
    p.setPen(QPen(t->m_color_text, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(chosen ? QColor(Qt::gray) : t->m_color_bg);
    p.drawRect(r);
    t->draw_pixmap(p, r.adjusted(inset, inset, -inset, -inset), icon, Qt::AlignCenter, true, 0);
}

void heizkreis_not_received(CZT_Gui_Control *tile)
{
    show_hausstatus_notice(tile, CZT_Gui_Control_Popup_Hausstatus_Brush::not_loaded_text());
}

// OK of either popup: the copy goes into the tile's record (also offline)
// and is written to the block, and the other popup's copy follows; an
// unedited copy before the settings arrived stores nothing.
template <class Other>
void heizkreis_commit(ZT_Settings_Working_Copy<CTRL_Settings_Heizkreis> &copy, CZT_Gui_Control_App_Heizkreis *t,
                      Other *other)
{
    // A refused commit drops the copy and returns before the write; the user gets the notice
    // instead.
    if (!copy.commit()) {
        copy.drop();
        heizkreis_not_received(t);
        return;
    }
    // Must follow the commit, because refresh_copy takes the record as it stands now. The pointer
    // is null while the other popup has not been opened yet.
    if (other)
        other->refresh_copy();
    CZT_Gui_Control_Popup_Hausstatus_Brush::say_unsent(t, t->write_settings());
}

} // namespace

// ---- operating-mode popup ---------------------------------------------------

CZT_Gui_Control_App_Heizkreis_Popup_Betr::CZT_Gui_Control_App_Heizkreis_Popup_Betr(
    CZT_Gui_Control_App_Heizkreis *owner)
    : CZT_Gui_Control_Popup_Base_Zt(owner), m_copy(owner->m_settings)
{
}

CZT_Gui_Control_App_Heizkreis *CZT_Gui_Control_App_Heizkreis_Popup_Betr::tile() const
{
    return qobject_cast<CZT_Gui_Control_App_Heizkreis *>(owner());
}

void CZT_Gui_Control_App_Heizkreis_Popup_Betr::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Zt::layout_frame(size);
    // Cells are given as row, column, row count and column count in a grid of 4 columns by 7 rows.
    // Row 5 stays free. The OK rectangle is in whole pixels, unlike the others, so the press
    // handler converts the point for it.
    set_grid(4, 7, 10);
    m_rect_setpoint_label = cell_rect_f(0, 0, 1, 4, -1);
    m_rect_minus = cell_rect_f(1, 0, 1, 1, -1);
    m_rect_plus = cell_rect_f(1, 1, 1, 1, -1);
    m_rect_value = cell_rect_f(1, 2, 1, 2, -1);
    m_rect_mode_label = cell_rect_f(2, 0, 1, 4, -1);
    for (int k = 0; k < 4; ++k)
        m_rect_mode[k] = cell_rect_f(3, k, 1, 1, -1);
    m_rect_hand = cell_rect_f(4, 0, 1, 2, -1);
    m_rect_auto = cell_rect_f(4, 2, 1, 2, -1);
    m_rect_gear = cell_rect_f(6, 3, 1, 1, -1);
    m_rect_ok = cell_rect(6, 1, 1, 2, 0);
}

void CZT_Gui_Control_App_Heizkreis_Popup_Betr::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::showEvent(event);
    CZT_Gui_Control_App_Heizkreis *t = tile();
    if (!t)
        return;
    // The popup opens without waiting for the answer; on_message brings the copy up to date when
    // it comes.
    if (!t->m_settings.is_received())
        t->request_settings();
    m_copy.take();
    if (!m_keypad) {
        m_keypad = new CZT_Gui_Control_Popup_Keyboard_10(t);
        connect(m_keypad.data(), SIGNAL(signal_ok()), this, SLOT(slot_keyboard_ok()));
        m_keypad->m_color_bg = t->m_color_bg;
        m_keypad->m_color_text = t->m_color_text;
    }
}

void CZT_Gui_Control_App_Heizkreis_Popup_Betr::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_Gui_Control_Popup_Base_Zt::on_message(msg, data);
    if (msg && msg->id == zt_msg::k_block_settings) {
        m_copy.follow();
        update();
    }
}

void CZT_Gui_Control_App_Heizkreis_Popup_Betr::refresh_copy()
{
    // An inactive copy is left alone, as showEvent takes a new one anyway.
    if (m_copy.active())
        m_copy.take();
    update();
}

// Decides whether the set-point may be changed: the mode must be 1 to 4, that mode's port must be
// bound, and frost (mode 4) must not be locked by the tile's parameter. Minus, plus and the keypad
// all go through it and do nothing on null.
double *CZT_Gui_Control_App_Heizkreis_Popup_Betr::acted_setpoint() const
{
    CZT_Gui_Control_App_Heizkreis *t = tile();
    if (!t)
        return nullptr;
    const int m = t->mode();
    if (m < 1 || m > 4 || !t->is_bound(m))
        return nullptr;
    if (m == 4 && t->m_frost_changeable == 0)
        return nullptr;
    return t->setpoint_of_mode(m);
}

// The sum is limited to the range: with a maximum of 30, 29.8 plus 0.5 gives 30. The set-point's
// port has the mode's number, so the mode serves as the port in the write, which happens at once
// and not at OK.
void CZT_Gui_Control_App_Heizkreis_Popup_Betr::step_setpoint(double delta)
{
    CZT_Gui_Control_App_Heizkreis *t = tile();
    double *sp = acted_setpoint();
    if (!t || !sp)
        return;
    *sp = qMax(t->m_min, qMin(t->m_max, *sp + delta));
    t->write_port_value(t->mode());
    update();
    t->update();
}

void CZT_Gui_Control_App_Heizkreis_Popup_Betr::slot_keyboard_ok()
{
    CZT_Gui_Control_App_Heizkreis *t = tile();
    // Asked again here, because mode and bindings can change while the keypad is open.
    double *sp = acted_setpoint();
    if (!t || !sp || !m_keypad)
        return;
    const std::optional<double> v = ZT_Keypad_Reader::number(m_keypad->m_str_input);
    if (!v)
        return;
    // Minimum and maximum bind only minus and plus.
    *sp = *v;
    t->write_port_value(t->mode());
    update();
    t->update();
}

// Acts at once instead of waiting for OK, so it changes the tile's record itself and writes it.
bool CZT_Gui_Control_App_Heizkreis_Popup_Betr::set_hand_auto(int value)
{
    CZT_Gui_Control_App_Heizkreis *t = tile();
    if (!t)
        return false;
    if (!m_copy.editable()) {
        heizkreis_not_received(t);
        return false;
    }
    // Into the tile's record and the popup's copy.
    t->m_settings.m_operating_mode = value;
    // An edited copy gets the value too; otherwise a later OK would commit the old choice over the
    // one just written. An unedited copy simply follows the record.
    if (m_copy.edited())
        m_copy.edit()->m_operating_mode = value;
    else
        m_copy.follow();
    update();
    return t->write_settings();
}

void CZT_Gui_Control_App_Heizkreis_Popup_Betr::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::mousePressEvent(event);
    CZT_Gui_Control_App_Heizkreis *t = tile();
    // The base class handles the press first; if that hid the popup, the press must not also hit a
    // cell.
    if (!t || !isVisible())
        return;
    const QPointF p = event->localPos();
    if (m_rect_plus.contains(p)) {
        step_setpoint(t->m_step);
    } else if (m_rect_minus.contains(p)) {
        step_setpoint(-t->m_step);
    } else if (m_rect_value.contains(p)) {
        // Opens only for a set-point that may be changed. The keypad starts from the stored value
        // rather than from the one-decimal text painted on the button.
        if (double *sp = acted_setpoint()) {
            if (m_keypad) {
                m_keypad->m_str_input = ZT_Keypad_Reader::full_text(*sp);
                m_keypad->show_keyboard();
            }
        }
    } else if (m_rect_mode[0].contains(p) || m_rect_mode[1].contains(p) || m_rect_mode[2].contains(p)
               || m_rect_mode[3].contains(p)) {
        // Both the mode's set-point port and the mode port must be bound, otherwise the tap
        // changes nothing. m_mode is set before the write because write_port_value sends the
        // member.
        for (int k = 1; k <= 4; ++k) {
            if (m_rect_mode[k - 1].contains(p) && t->is_bound(k) && t->is_bound(CZT_Gui_Control_App_Heizkreis::Port_Mode)) {
                t->m_mode = k;
                t->write_port_value(CZT_Gui_Control_App_Heizkreis::Port_Mode);
            }
        }
        update();
        t->update();
    } else if (m_rect_gear.contains(p)) {
        t->show_popup_uhr();
    } else if (m_rect_ok.contains(p.toPoint())) {
        accept_popup();
    } else if (m_rect_auto.contains(p)) {
        set_hand_auto(0);
    } else if (m_rect_hand.contains(p)) {
        set_hand_auto(1);
    }
}

void CZT_Gui_Control_App_Heizkreis_Popup_Betr::accept_popup()
{
    // Hidden first, so the popup closes even when the commit is refused and a notice follows.
    hide();
    if (CZT_Gui_Control_App_Heizkreis *t = tile())
        heizkreis_commit(m_copy, t, t->popup_uhr());
}

void CZT_Gui_Control_App_Heizkreis_Popup_Betr::close_popup()
{
    // Only edits still in the copy are lost; changes to set-point, mode and Hand/Auto have already
    // reached the tile and stay.
    m_copy.drop();
    CZT_Gui_Control_Popup_Base_Zt::close_popup();
}

void CZT_Gui_Control_App_Heizkreis_Popup_Betr::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Heizkreis *t = tile();
    if (!t)
        return;
    QPainter p(this);
    heizkreis_popup_begin(p, this, t, m_rect_ok, t->m_caption);
    p.drawText(m_rect_setpoint_label.adjusted(1, 1, -1, -1), Qt::AlignCenter, tr("Sollwert"));
    if (t->is_bound(t->mode())) {
        p.drawRect(m_rect_plus);
        draw_plus_sign(p, m_rect_plus, t->m_color_text, 30);
        p.drawRect(m_rect_minus);
        draw_minus_sign(p, m_rect_minus, t->m_color_text, 30);
    }
    p.drawRect(m_rect_value);
    p.drawText(m_rect_value.adjusted(0, 0, -5, 0), Qt::AlignCenter,
               QStringLiteral("%1°").arg(t->shown_setpoint(), 0, 'f', 1));
    p.drawText(m_rect_mode_label.adjusted(1, 1, -1, -1), Qt::AlignCenter, tr("Betriebsart"));
    const double b = double(0.1f * float(qMin(m_rect_mode[0].width(), m_rect_mode[0].height())));
    for (int k = 1; k <= 4; ++k)
        heizkreis_popup_icon_cell(p, t, m_rect_mode[k - 1], t->m_mode == k, t->m_icon_mode[k - 1], b);
    const int hand = m_copy.view().m_operating_mode;
    p.setPen(QPen(t->m_color_text, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A chosen button is grey, its text in the tile's text colour.
    const auto choice = [&](const QRectF &r, bool chosen, const QString &text) {
        p.setPen(QPen(t->m_color_text, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(chosen ? QColor(Qt::gray) : t->m_color_bg);
        p.drawRect(r);
        p.drawText(r, Qt::AlignCenter, text);
    };
    // The "Hand" button writes 1, "Auto" 0.
    choice(m_rect_hand, hand == 1, tr("Hand"));
    choice(m_rect_auto, hand == 0, tr("Auto"));
    t->draw_pixmap(p, m_rect_gear, t->m_icon_gear, Qt::AlignCenter, true, 0);
    heizkreis_popup_ok(p, t, m_rect_ok);
}

// ---- time-programme popup ---------------------------------------------------

CZT_Gui_Control_App_Heizkreis_Popup_Uhr::CZT_Gui_Control_App_Heizkreis_Popup_Uhr(CZT_Gui_Control_App_Heizkreis *owner)
    : CZT_Gui_Control_Popup_Base_Zt(owner), m_copy(owner->m_settings)
{
}

CZT_Gui_Control_App_Heizkreis *CZT_Gui_Control_App_Heizkreis_Popup_Uhr::tile() const
{
    return qobject_cast<CZT_Gui_Control_App_Heizkreis *>(owner());
}

void CZT_Gui_Control_App_Heizkreis_Popup_Uhr::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Zt::layout_frame(size);
    set_grid(4, 7, 10);
    m_rect_mode_label = cell_rect_f(0, 0, 1, 4, -1);
    for (int k = 0; k < 4; ++k)
        m_rect_tab[k] = cell_rect_f(1, k, 1, 1, -1);
    m_rect_time_label = cell_rect_f(2, 0, 1, 4, -1);
    // Four cells to a row from row 3 on: index 5 lands in row 4, column 1. Rows 3 to 5 take twelve
    // cells before the OK button's row 6.
    for (int i = 0; i < CTRL_Settings_Heizkreis::TIMES; ++i)
        m_rect_time[i] = cell_rect_f(3 + i / 4, i % 4, 1, 1, -1);
    m_rect_ok = cell_rect(6, 1, 1, 2, 0);
}

void CZT_Gui_Control_App_Heizkreis_Popup_Uhr::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::showEvent(event);
    CZT_Gui_Control_App_Heizkreis *t = tile();
    if (!t)
        return;
    if (!t->m_settings.is_received())
        t->request_settings();
    // Starts on the programme of the current mode, so mode 3 opens tab 2. Modes outside 1 to 4 are
    // pulled in: 0 gives tab 0 and 7 gives tab 3.
    m_program = qBound(0, t->mode() - 1, 3);
    m_copy.take();
}

void CZT_Gui_Control_App_Heizkreis_Popup_Uhr::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_Gui_Control_Popup_Base_Zt::on_message(msg, data);
    if (msg && msg->id == zt_msg::k_block_settings) {
        m_copy.follow();
        update();
    }
}

void CZT_Gui_Control_App_Heizkreis_Popup_Uhr::refresh_copy()
{
    if (m_copy.active())
        m_copy.take();
    update();
}

// Opens the clock keypad for one cell. True only means that it is open; the change itself comes
// later through slot_keyboard_ok.
bool CZT_Gui_Control_App_Heizkreis_Popup_Uhr::edit_switching_time(int i)
{
    CZT_Gui_Control_App_Heizkreis *t = tile();
    if (!t || i < 0 || i >= CTRL_Settings_Heizkreis::TIMES)
        return false;
    if (!m_copy.active() || !m_copy.editable()) {
        heizkreis_not_received(t);
        return false;
    }
    if (!m_keyboard) {
        m_keyboard = new CZT_Gui_Control_Popup_Keyboard_Clock(t);
        connect(m_keyboard.data(), SIGNAL(signal_ok()), this, SLOT(slot_keyboard_ok()));
        m_keyboard->m_color_bg = t->m_color_bg;
        m_keyboard->m_color_text = t->m_color_text;
        m_keyboard->m_color_frame = t->m_color_text;
    }
    // One keypad serves all cells, so the tag carries the cell's index to the slot.
    m_keyboard->m_str_tag = QString::number(i);
    const CTRL_Heizkreis_Time &st = m_copy.view().m_program[m_program][i];
    bool days[7];
    for (int d = 0; d < 7; ++d)
        days[d] = st.m_weekday[d] != 0;
    // Values outside the clock's range are pulled in before the keypad gets them: an hour of 24
    // becomes 23 and a minute of -1 becomes 0.
    m_keyboard->set_value(days, qBound(0, st.m_hour, 23), qBound(0, st.m_minute, 59));
    m_keyboard->show_keyboard();
    return true;
}

void CZT_Gui_Control_App_Heizkreis_Popup_Uhr::slot_keyboard_ok()
{
    if (!m_keyboard)
        return;
    bool ok = false;
    const int i = m_keyboard->m_str_tag.toInt(&ok);
    if (!ok || i < 0 || i >= CTRL_Settings_Heizkreis::TIMES)
        return;
    // The change goes into the copy, so the tile's record stays untouched until OK commits it.
    // Null means there is nothing to edit, and the entered time is discarded.
    CTRL_Settings_Heizkreis *c = m_copy.edit();
    if (!c)
        return;
    bool days[7];
    int hour = 0, minute = 0;
    m_keyboard->get_value(days, hour, minute);
    CTRL_Heizkreis_Time &st = c->m_program[m_program][i];
    for (int d = 0; d < 7; ++d)
        st.m_weekday[d] = days[d] ? 1 : 0;
    st.m_hour = hour;
    st.m_minute = minute;
    update();
}

void CZT_Gui_Control_App_Heizkreis_Popup_Uhr::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::mousePressEvent(event);
    if (!tile() || !isVisible())
        return;
    const QPointF p = event->localPos();
    // Each hit returns at once, so one press does one thing; after OK the popup is hidden and must
    // not open a keypad.
    for (int k = 0; k < 4; ++k) {
        if (m_rect_tab[k].contains(p)) {
            m_program = k;
            update();
            return;
        }
    }
    if (m_rect_ok.contains(p.toPoint())) {
        accept_popup();
        return;
    }
    for (int i = 0; i < CTRL_Settings_Heizkreis::TIMES; ++i) {
        if (m_rect_time[i].contains(p)) {
            edit_switching_time(i);
            return;
        }
    }
}

void CZT_Gui_Control_App_Heizkreis_Popup_Uhr::accept_popup()
{
    hide();
    if (CZT_Gui_Control_App_Heizkreis *t = tile())
        heizkreis_commit(m_copy, t, t->popup_betr());
}

void CZT_Gui_Control_App_Heizkreis_Popup_Uhr::close_popup()
{
    m_copy.drop();
    CZT_Gui_Control_Popup_Base_Zt::close_popup();
}

void CZT_Gui_Control_App_Heizkreis_Popup_Uhr::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Heizkreis *t = tile();
    if (!t)
        return;
    QPainter p(this);
    heizkreis_popup_begin(p, this, t, m_rect_ok, tr("Einstellungen"));
    p.drawText(m_rect_mode_label, Qt::AlignCenter, tr("Betriebsart"));
    const double b = double(0.1f * float(qMin(m_rect_tab[0].width(), m_rect_tab[0].height())));
    // Grey marks the programme being edited, not the circuit's current mode.
    for (int k = 0; k < 4; ++k)
        heizkreis_popup_icon_cell(p, t, m_rect_tab[k], k == m_program, t->m_icon_mode[k], b);
    p.setPen(QPen(t->m_color_text, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawText(m_rect_time_label, Qt::AlignCenter, tr("Zeit"));
    for (const QRectF &r : m_rect_time) {
        p.setPen(QPen(t->m_color_text, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The fill must be set again, since a chosen last tab leaves grey on the painter.
        p.setBrush(t->m_color_bg);
        p.drawRect(r);
        // Mode icon on the left half, clock on the right half.
        const QRectF in = r.adjusted(b, b, -b, -b);
        // A cell of 100 by 60 has an inset of 6, which leaves 88 by 48 and two halves 44 wide.
        const QRectF left(in.left(), in.top(), in.width() / 2, in.height());
        const QRectF right(in.left() + in.width() / 2, in.top(), in.width() / 2, in.height());
        t->draw_pixmap(p, right, t->m_icon_clock, Qt::AlignRight | Qt::AlignVCenter, true, 0);
        t->draw_pixmap(p, left, t->m_icon_mode[m_program], Qt::AlignLeft | Qt::AlignVCenter, true, 0);
    }
    heizkreis_popup_ok(p, t, m_rect_ok);
}
