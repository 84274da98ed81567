/*
 * Implements the two popups of the dimmer tile: one sets the level by ring, presets, buttons or
 * keypad, the other edits what the light does per house state and timer. In the value popup, input
 * changes m_value, and on_tick() sends it to address 1 when it differs from m_last_sent. The
 * house-state popup works like a brush: its strip sets the light itself, and apply_brush() copies
 * that live value into the tapped cell of the record. Both reach the tile through a cast of their
 * owner and give up when it yields null.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_dimmer_popups.h"

#include "gui/framework/zt_bounded_number.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_dimmer.h"
#include "gui/tiles/zt_keypad_reader.h"
#include "model/zt_data.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"

namespace {

// Handed to the keypad on opening and compared in slot_keyboard_ok(), so an OK for some other
// entry does not change the level.
const char k_dimmer_percent_tag[] = "prozent";
const QColor k_dimmer_green(0x28, 0x86, 0x43);

double dimmer_distance(const QPointF &a, const QPointF &b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Outlined with the painter's pen, as the preset buttons before it.
void dimmer_round_button(QPainter &p, const QRect &r, const QColor &face, const QColor &disc, const QColor &ring)
{
    // The smaller disc is painted over the larger one, which leaves a ring. With a shorter side of
    // 100 the discs are 70 and 40 across and the ring is 15 wide; drawEllipse() takes radii, hence
    // the halves.
    p.setBrush(face);
    p.drawRoundedRect(r, 10, 10);
    const float m = float(qMin(r.width(), r.height()));
    const QPointF c = QRectF(r).center();
    const float outer = 0.7f * m, inner = 0.4f * m;
    p.setBrush(ring);
    p.drawEllipse(c, outer / 2, outer / 2);
    p.setBrush(disc);
    p.drawEllipse(c, inner / 2, inner / 2);
}

} // namespace

// Angle of a point around the centre, clockwise from twelve o'clock, from 0 up to but not
// including 360. Swapping the atan2 arguments and negating dy achieves this, as y grows downwards:
// a point straight to the right gives 90, one straight to the left gives -90 and so 270.
double dimmer_angle(const QPointF &point, const QPointF &centre)
{
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    double a = qRadiansToDegrees(std::atan2(dx, -dy));
    if (a < 0)
        a += 360.0;
    // A tiny negative angle plus 360 can round to exactly 360, which would read as a full ring
    // instead of an empty one.
    if (a >= 360.0)
        a -= 360.0;
    return a;
}

// ---- value popup ---------------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Wert::CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Wert(
    CZT_Gui_Control_App_Hausstatus_Dimmer *tile)
    : CZT_Gui_Control_Popup_Base_Kovr(tile)
{
}

// Gives null when the owner is gone or is not a dimmer tile, so callers test the result.
CZT_Gui_Control_App_Hausstatus_Dimmer *CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Wert::tile() const
{
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_Dimmer *>(owner());
}

void CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Wert::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Kovr::layout_frame(size);
    set_grid(4, 5, 10);
    // The ring takes the upper three rows over the full width, the presets fill the fourth row,
    // and on and off sit at the two ends of the last.
    const QRectF area = cell_rect(0, 0, 3, 4, 0);
    m_rect_ring = square_rect(area, 0);
    // A ring 200 across gets a band of 30, an inner disc of 140 and a centre disc of 80. The gap
    // between the last two reacts neither as ring nor as keypad area, which keeps a slightly
    // missed drag from opening the keypad.
    m_ring_width = 0.15f * float(m_rect_ring.width());
    const double w = m_ring_width;
    m_rect_inner = m_rect_ring.adjusted(w, w, -w, -w);
    m_rect_centre = m_rect_ring.adjusted(2 * w, 2 * w, -2 * w, -2 * w);
    for (int i = 0; i < 4; ++i)
        m_rect_preset[i] = cell_rect(3, i, 1, 1, 0);
    m_rect_on = cell_rect(4, 0, 1, 1, 0);
    m_rect_off = cell_rect(4, 3, 1, 1, 0);
}

bool CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Wert::on_ring_band(const QPoint &p) const
{
    const double d = dimmer_distance(p, m_rect_ring.center());
    // The outer edge belongs to the band and the inner edge does not: with the 200 ring, distances
    // above 70 and up to 100 count.
    return d <= int(m_rect_ring.width() / 2) && d > int(m_rect_inner.width() / 2);
}

int CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Wert::preset_at(const QPoint &p) const
{
    for (int i = 0; i < 4; ++i)
        if (m_rect_preset[i].contains(p))
            return i;
    return -1;
}

void CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Wert::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::showEvent(event);
    CZT_Gui_Control_App_Hausstatus_Dimmer *t = tile();
    if (!t)
        return;
    // Setting both to the tile's level means that merely opening the popup sends nothing, because
    // on_tick() writes on a difference.
    m_value = m_last_sent = t->m_level;
    if (!t->m_settings.is_received())
        t->request_settings();
    // Asks for the block settings at each opening while connected, one request per index, with the
    // index appended to the tile's GUID.
    if (t->host()->connected())
        for (int i = 0; i < 4; ++i)
            t->host()->send_text(zt_msg::k_block_settings_request, t->m_record.m_str_guid + make_index_suffix(i));
}

void CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Wert::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Hausstatus_Dimmer *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.setFont(t->m_font);
    draw_frame(&p, t->m_color_popup_title, t->m_color_popup_bg, t->m_caption_text);
    t->draw_dimmer_ring(p, m_value, m_rect_ring, m_ring_width);
    p.setOpacity(1.0);
    QFont f = t->m_font;
    f.setPixelSize(qMax(1, int(0.5 * m_rect_preset[0].height())));
    for (int i = 0; i < 4; ++i) {
        // Marks the preset that a long hold has just stored; the mark stays until the finger is
        // lifted.
        const bool lit = i == m_preset_highlight;
        p.setPen(QPen(t->m_color_text, lit ? 4 : 1));
        p.setBrush(lit ? t->m_color_bg : t->m_color_fg);
        p.drawRoundedRect(m_rect_preset[i], 10, 10);
        p.setPen(QPen(t->m_color_text, 1));
        p.setFont(f);
        // Clamped just as in mouseReleaseEvent(), so the label shows the value that a tap will
        // set.
        p.drawText(m_rect_preset[i], Qt::AlignCenter, QStringLiteral("%1").arg(qBound(0, t->m_settings.m_dim_preset[i], 100)));
    }
    dimmer_round_button(p, m_rect_on, t->m_color_fg, t->m_color_fg, t->m_color_ring_a);
    dimmer_round_button(p, m_rect_off, t->m_color_fg, t->m_color_fg, t->m_color_ring_bg);
}

void CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Wert::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mousePressEvent(event);
    if (!isVisible())
        return;
    m_point_press = event->localPos().toPoint();
    // Starts the long hold that stores the current level into this preset. The count is in 300 ms
    // ticks, see on_tick().
    if (preset_at(m_point_press) >= 0)
        m_preset_countdown = k_preset_hold_ticks;
    if (on_ring_band(m_point_press)) {
        m_point_drag = m_point_press;
        // The drag goes on from where the finger is, not from the last drag.
        m_last_angle = dimmer_angle(m_point_press, m_rect_ring.center());
    }
    update();
}

void CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Wert::mouseMoveEvent(QMouseEvent *event)
{
    // A null drag point means the press did not begin on the ring band, so moving across the ring
    // has no effect.
    if (m_point_drag.isNull())
        return;
    const double g = dimmer_angle(event->localPos(), m_rect_ring.center());
    const double a = m_last_angle;
    // Passing twelve o'clock must not jump between 100 and 0. Going from 350 to 5 degrees pins the
    // value at 100, and it stays there until the finger comes back over the top, where 350 degrees
    // gives about 97. The other direction pins at 0 in the same way. Further turns are not
    // counted, so one crossing back releases the pin.
    if (a > 340 && g < 10) {
        if (m_pinned_low)
            m_pinned_low = false;
        else
            m_pinned_high = true;
    } else if (a < 10 && g > 340) {
        if (m_pinned_high)
            m_pinned_high = false;
        else
            m_pinned_low = true;
    }
    // One percent is 3.6 degrees, so a quarter turn at 90 degrees gives 25.
    m_value = m_pinned_high ? 100.0 : m_pinned_low ? 0.0 : double(float(g / 3.6f));
    m_last_angle = g;
    update();
}

void CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Wert::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Dimmer *t = tile();
    const QPoint pt = event->localPos().toPoint();
    const bool dragged = !m_point_drag.isNull();
    if (t && isVisible()) {
        // The place of release decides, not the place of the press. Nothing is sent here; the next
        // 300 ms tick passes the new m_value on.
        const int preset = preset_at(pt);
        if (preset >= 0)
            // A preset from the controller is a position within 0..100.
            m_value = qBound(0, t->m_settings.m_dim_preset[preset], 100);
        else if (m_rect_on.contains(pt))
            m_value = 100;
        else if (m_rect_off.contains(pt))
            m_value = 0;
        else if (on_ring_band(pt) && !m_pinned_low && !m_pinned_high) {
            // Skipped while pinned, so a drag that ended beyond the top keeps its 0 or 100 instead
            // of taking the angle under the finger.
            m_last_angle = dimmer_angle(pt, m_rect_ring.center());
            m_value = double(float(m_last_angle / 3.6f));
        }
        // The drag test keeps a drag that began on the ring and ended in the middle from opening
        // the keypad.
        if (!dragged && dimmer_distance(pt, m_rect_centre.center()) <= m_rect_centre.width() / 2) {
            // The signal is connected once, together with the creation; connecting at each opening
            // would run the slot several times per OK.
            if (!m_keyboard) {
                m_keyboard = new CZT_Gui_Control_Popup_Keyboard_10(t);
                connect(m_keyboard.data(), &CZT_Gui_Control_Popup_Keyboard_10::signal_ok, this,
                        &CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Wert::slot_keyboard_ok);
            }
            m_keyboard->open_entry(QString::fromLatin1(k_dimmer_percent_tag), QStringLiteral("%1").arg(zt_to_int(m_value)), 0,
                                   100, QStringLiteral(" %"));
        }
    }
    // Cleared even if the tile is gone or the popup hidden, so the next press starts without an
    // old drag, pin or hold.
    m_point_drag = QPoint();
    m_point_press = QPoint();
    m_pinned_low = m_pinned_high = false;
    m_preset_countdown = 0;
    m_preset_highlight = -1;
    update();
}

// Ends a press without taking a value from its position. Unlike a release it leaves m_value and
// the preset highlight as they are.
void CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Wert::end_press()
{
    m_point_drag = QPoint();
    m_point_press = QPoint();
    m_pinned_low = m_pinned_high = false;
    m_preset_countdown = 0;
}

void CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Wert::slot_keyboard_ok()
{
    if (!m_keyboard || m_keyboard->m_str_tag != QLatin1String(k_dimmer_percent_tag))
        return;
    // An unsigned whole number, at most 100; anything else ("33.6") gives 0.
    m_value = ZT_Keypad_Reader::unsigned_whole(m_keyboard->m_str_input, 100);
    update();
}

void CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Wert::on_tick(int ms)
{
    CZT_Gui_Control_Popup_Base_Kovr::on_tick(ms);
    CZT_Gui_Control_App_Hausstatus_Dimmer *t = tile();
    // The hold count and the sending both rely on the 300 ms tick; letting other intervals through
    // would shorten the hold and send more often.
    if (ms != 300 || !t)
        return;
    // The decrement reaches 0 a single time per press, so one hold stores one preset, however long
    // the finger stays.
    if (m_preset_countdown > 0 && --m_preset_countdown == 0) {
        // Looks up where the press began, so a finger that has slid off the button still stores
        // into that preset.
        const int i = preset_at(m_point_press);
        if (i >= 0) {
            if (!t->m_settings.is_received()) {
                // Not loaded yet: a 602 now would put defaults over the block.
                show_hausstatus_notice(t, CZT_Gui_Control_Popup_Hausstatus_Brush::not_loaded_text());
            } else {
                t->m_settings.m_dim_preset[i] = zt_to_int(m_value);
                t->write_settings();
                m_preset_highlight = i;
            }
            update();
        }
    }
    // Limits the traffic while dragging: however many moves arrive, at most one value goes out per
    // 300 ms, and it is the latest.
    if (m_value != m_last_sent) {
        t->write_addr_value(1, m_value);
        m_last_sent = m_value;
    }
}

void CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Wert::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_Gui_Control_Popup_Base_Kovr::on_message(msg, data);
    // Repaints so that preset labels follow newly arrived settings; the message itself is not read
    // here.
    if (msg && msg->id == zt_msg::k_block_settings && isVisible())
        update();
}

// ---- per-house-state popup ---------------------------------------------------------

namespace {

const ZT_Hausstatus_Grid_Row k_dimmer_grid = {
    "--------",  // dashes
    1u << 0,     // sub-cell 0 only
    false,       // state cells act at the tap
    ~1u,         // every timer mode but 0 shows the time
    false,       // no brush text
    true,        // an OK that sent nothing says why
    true,
};

} // namespace

CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Hausstatus::CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Hausstatus(
    CZT_Gui_Control_App_Hausstatus_Dimmer *tile)
    : CZT_Gui_Control_Popup_Hausstatus_Brush(tile, k_dimmer_grid), m_copy(tile->m_settings)
{
}

CZT_Gui_Control_App_Hausstatus_Dimmer *CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Hausstatus::dimmer() const
{
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_Dimmer *>(owner());
}

void CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Hausstatus::showEvent(QShowEvent *event)
{
    if (CZT_Gui_Control_App_Hausstatus_Dimmer *t = dimmer()) {
        // Set before the base handler so that anything it fills already knows whether to show
        // percent or on and off. Address 1 alone counts, since the strip writes the level there.
        m_has_value_address = t->get_addr_db(1).has_address();
        m_color_text = t->m_color_popup_text;
    }
    CZT_Gui_Control_Popup_Hausstatus_Brush::showEvent(event);
}

// Points into the editable record, or is null when there is none, so the caller has to test it
// before use.
int *CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Hausstatus::edit_change_only()
{
    CTRL_Settings_Hausstatus_Dimmer *rec = m_copy.edit();
    return rec ? &rec->m_only_on_change : nullptr;
}

void CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Hausstatus::apply_brush(CTRL_Settings_Hausstatus_Base &record,
                                                                        int row, int column)
{
    CZT_Gui_Control_App_Hausstatus_Dimmer *t = dimmer();
    // Rows 0 to 2 are the house states and row 3 the timers, with four columns each; anything else
    // would index past the arrays of the record.
    if (!t || column < 0 || column > 3 || row < 0 || row > 3)
        return;
    auto &rec = static_cast<CTRL_Settings_Hausstatus_Dimmer &>(record);
    // The cast drops decimals: a level of 33.6 goes into the cell as 33. Without a value address
    // the switch state is stored instead.
    const int value = int(m_has_value_address ? t->m_level : t->m_switch);
    if (row < 3) {
        // With the brush off the cell is just deactivated and its old value stays in the record.
        rec.m_mode[row][column] = m_brush_on ? 1 : 0;
        if (m_brush_on)
            rec.m_state_value[row][column] = value;
    } else {
        rec.m_timer[column].m_active = m_brush_on ? 1 : 0;
        if (m_brush_on)
            rec.m_timer_dim_value[column] = value;
    }
}

void CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Hausstatus::refresh_cells()
{
    const CTRL_Settings_Hausstatus_Dimmer &rec = shown();
    const QString dashes = QString::fromUtf8(grid_row().dashes);
    // Percent when a level can be set, otherwise on or off, where any value other than 0 counts as
    // on.
    auto value_text = [&](int v, QString *text, QColor *colour) {
        *colour = Qt::black;
        if (m_has_value_address) {
            *text = QStringLiteral("%1%").arg(v);
        } else if (v != 0) {
            *text = tr("Ein");
            *colour = k_dimmer_green;
        } else {
            *text = tr("Aus");
        }
    };
    QString text;
    QColor colour;
    for (int s = 0; s < 3; ++s) {
        for (int p = 0; p < 4; ++p) {
            if (rec.m_mode[s][p] == 0) {
                set_cell_text(s, p, 0, dashes, Qt::black);
            } else {
                value_text(rec.m_state_value[s][p], &text, &colour);
                set_cell_text(s, p, 0, text, colour);
            }
        }
    }
    for (int t = 0; t < 4; ++t) {
        const CTRL_Hausstatus_Timer &tm = rec.m_timer[t];
        if (tm.m_active == 0) {
            set_cell_text(3, t, 0, dashes, Qt::black);
            // The second sub-cell is emptied as well, or the value of a timer that was active
            // before would remain beside the dashes.
            set_cell_text(3, t, 1, QString(), Qt::black);
            continue;
        }
        // Minutes are padded to two digits and hours are not: 7 and 5 give 7:05.
        set_cell_text(3, t, 0, QStringLiteral("%1:%2").arg(tm.m_hour).arg(tm.m_minute, 2, 10, QLatin1Char('0')),
                      Qt::black);
        value_text(rec.m_timer_dim_value[t], &text, &colour);
        // Timer values stay black; the colour from value_text() is used for the state cells.
        set_cell_text(3, t, 1, text, Qt::black);
    }
}

void CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Hausstatus::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Hausstatus_Brush::layout_frame(size);
    if (orientation() == 1) {
        // Ring and dashes are alternatives that paint_strip() chooses by m_brush_on. The ring is
        // cut to a square so that it stays round in any cell shape.
        m_rect_ring = square_rect(cell_rect_f(0, 2, 4, 4, 0), 0);
        m_rect_dashes = cell_rect_f(2, 3, 1, 4, 0);
        m_rect_minus = cell_rect_f(4, 1, 1, 2, 10);
        m_rect_plus = cell_rect_f(4, 5, 1, 2, 10);
    } else {
        m_rect_ring = square_rect(cell_rect_f(2, 2, 4, 4, 0), 0);
        m_rect_dashes = cell_rect_f(4, 2, 1, 4, 0);
        m_rect_minus = cell_rect_f(7, 1, 2, 2, 10);
        m_rect_plus = cell_rect_f(7, 5, 2, 2, 10);
    }
}

void CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Hausstatus::paint_strip(QPainter &p)
{
    CZT_Gui_Control_App_Hausstatus_Dimmer *t = dimmer();
    if (!t)
        return;
    CZT_Gui_Control_Popup_Hausstatus_Brush::paint_strip(p);
    if (m_brush_on) {
        // Shows the tile's live level, the same value apply_brush() stores when a value address is
        // present.
        t->draw_dimmer_ring(p, t->m_level, m_rect_ring, 0.1 * m_rect_ring.height());
        draw_plus_sign(p, m_rect_plus, t->m_color_popup_text, 20);
        draw_minus_sign(p, m_rect_minus, t->m_color_popup_text, 20);
    } else {
        paint_brush_off(p, m_rect_dashes);
    }
}

bool CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Hausstatus::press_strip(const QPoint &pt)
{
    CZT_Gui_Control_App_Hausstatus_Dimmer *t = dimmer();
    if (!t)
        return false;
    // A result of true means the press is used up. The base gets the first chance, so its own
    // strip areas take precedence over those below.
    if (CZT_Gui_Control_Popup_Hausstatus_Brush::press_strip(pt))
        return true;
    if (m_rect_minus.contains(pt) || m_rect_plus.contains(pt)) {
        // With the brush off the signs are not painted, so a press there is swallowed without
        // touching the light.
        if (!m_brush_on)
            return true;
        const bool plus = m_rect_plus.contains(pt);
        if (m_has_value_address) {
            // Steps of 5 stop at the ends: 98 goes to 100 and 3 goes to 0. The level is changed at
            // once, so quick taps add up without waiting for a value to come back.
            t->m_level = plus ? qMin(t->m_level + 5, 100.0) : qMax(t->m_level - 5, 0.0);
            t->write_addr_value(1, t->m_level);
        } else {
            t->write_addr_value(0, plus ? 1 : 0);
        }
        return true;
    }
    if (m_rect_ring.contains(pt)) {
        if (m_brush_on && m_has_value_address) {
            if (!m_keyboard_value) {
                m_keyboard_value = new CZT_Gui_Control_Popup_Keyboard_10(t);
                connect(m_keyboard_value.data(), &CZT_Gui_Control_Popup_Keyboard_10::signal_ok, this,
                        &CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Hausstatus::slot_keyboard_ok_value);
            }
            // Text and range are set before the keypad is shown, so it opens with the current
            // level.
            m_keyboard_value->m_str_input = ZT_Keypad_Reader::full_text(t->m_level);
            m_keyboard_value->set_range(0, 100);
            m_keyboard_value->show_keyboard();
        } else if (m_brush_on) {
            // Toggles by the stored value of address 0, where anything other than 0 counts as on.
            t->write_addr_value(0, t->get_addr_value(0) != 0 ? 0 : 1);
        }
        return true;
    }
    return false;
}

void CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Hausstatus::slot_keyboard_ok_value()
{
    CZT_Gui_Control_App_Hausstatus_Dimmer *t = dimmer();
    if (!t || !m_keyboard_value)
        return;
    // Input that is not a number counts as 0 and so sets the light to 0. Numbers outside the scale
    // are pulled to its ends, so 150 becomes 100.
    const double v = ZT_Keypad_Reader::number(m_keyboard_value->m_str_input).value_or(0.0);
    t->m_level = qBound(0.0, v, 100.0);
    t->write_addr_value(1, t->m_level);
    update();
}
