/*
 * Edits a house-state settings grid by painting modes onto its cells with a brush. Showing the
 * popup takes the working copy, an edit goes into the record from edit_record, and the cells are
 * then filled again from shown_record. OK commits the copy before the tile writes, while closing
 * or hiding drops it. When no record can be had for an edit, nothing changes and the popup only
 * repaints. A controller reply for the tile's record refreshes the open grid.
 */
#include "gui/house_state/zt_gui_control_popup_hausstatus_brush.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/house_state/zt_hausstatus_settings.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "settings_records/ctrl_settings_hausstatus_base.h"

namespace {

// Marks mode 2 in the cells and the active brush text alike.
const QColor k_brush_green(40, 134, 67);

} // namespace

// The row is held by reference, so it must outlive the popup; a temporary passed here would leave
// m_row dangling.
CZT_Gui_Control_Popup_Hausstatus_Brush::CZT_Gui_Control_Popup_Hausstatus_Brush(
    CZT_Gui_Control_App_Hausstatus_Base *tile, const ZT_Hausstatus_Grid_Row &row)
    : CZT_Gui_Control_Popup_Hausstatus_Base(tile), m_row(row)
{
    // Comes before the pixmap lookups, whose paths lie in the Qt resource system.
    zt_init_house_state_resources();
    m_pixmap_box_on = host()->cached_pixmap(QStringLiteral(":/images/icons/checkbox_on.png"));
    m_pixmap_box_off = host()->cached_pixmap(QStringLiteral(":/images/icons/checkbox_off.png"));
}

QString CZT_Gui_Control_Popup_Hausstatus_Brush::loading_text()
{
    return tr("Lade Daten\nBitte warten\n...");
}

QString CZT_Gui_Control_Popup_Hausstatus_Brush::not_loaded_text()
{
    return tr("Die Einstellungen der Logik wurden noch nicht von der Steuerung empfangen. Es wurde nichts "
              "gespeichert.");
}

QString CZT_Gui_Control_Popup_Hausstatus_Brush::no_connection_text()
{
    return tr("Keine Verbindung zur Steuerung");
}

void CZT_Gui_Control_Popup_Hausstatus_Brush::say_unsent(CZT_Gui_Control *tile, bool sent)
{
    if (sent || !tile)
        return;
    // With a link up, the remaining reason given is a record that has not been received. The
    // notice goes on the tile because the popup is already hidden after an OK.
    show_hausstatus_notice(tile, tile->host()->connected() ? not_loaded_text() : no_connection_text());
}

CZT_Gui_Control_App_Hausstatus_Base *CZT_Gui_Control_Popup_Hausstatus_Brush::tile() const
{
    // Null when the owner is not a house-state tile, so callers test the result.
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_Base *>(owner());
}

int CZT_Gui_Control_Popup_Hausstatus_Brush::brush_value() const
{
    if (!m_brush_on)
        return 0;
    // Without a brush text m_brush_active is ignored, so a switched-on brush gives 1 even though
    // that flag starts as true.
    return (m_row.brush_text && m_brush_active) ? 2 : 1;
}

bool CZT_Gui_Control_Popup_Hausstatus_Brush::edits_allowed()
{
    return working_copy().editable();
}

bool CZT_Gui_Control_Popup_Hausstatus_Brush::loading()
{
    // False while offline, since no reply can be expected then and the loading text would mislead.
    return !edits_allowed() && host()->connected();
}

void CZT_Gui_Control_Popup_Hausstatus_Brush::refuse_edit()
{
    // Only repaints, which lets paint_notice show the present state.
    update();
}

void CZT_Gui_Control_Popup_Hausstatus_Brush::apply_brush(CTRL_Settings_Hausstatus_Base &record, int row,
                                                        int column)
{
    // Both m_mode and m_timer are indexed by column, so the check covers the two branches. Rows
    // outside 0 to 3 fall through and leave the record unchanged.
    if (column < 0 || column > 3)
        return;
    if (row >= 0 && row < 3)
        record.m_mode[row][column] = brush_value();
    else if (row == 3)
        record.m_timer[column].m_active = brush_value();
}

int CZT_Gui_Control_Popup_Hausstatus_Brush::shown_mode(int row, int column)
{
    const CTRL_Settings_Hausstatus_Base &rec = shown_record();
    // -1 is no valid mode; refresh_cells skips such a cell.
    if (column < 0 || column > 3)
        return -1;
    if (row >= 0 && row < 3)
        return rec.m_mode[row][column];
    return row == 3 ? rec.m_timer[column].m_active : -1;
}

QString CZT_Gui_Control_Popup_Hausstatus_Brush::active_text() const
{
    return tr("aktiv");
}

void CZT_Gui_Control_Popup_Hausstatus_Brush::refresh_cells()
{
    const QString dashes = QString::fromUtf8(m_row.dashes);
    const QColor plain = plain_text_colour();
    // Turns a mode into text and colour. It returns false for a mode outside 0 to 2, and the
    // caller then leaves the cell's text as it was.
    auto mode_text = [&](int mode, QString *text, QColor *colour) {
        *colour = plain;
        if (mode == 0)
            *text = dashes;
        else if (mode == 1)
            *text = tr("inaktiv");
        else if (mode == 2) {
            *text = active_text();
            *colour = k_brush_green;
        } else
            return false;
        return true;
    };
    QString text;
    QColor colour;
    for (int s = 0; s < 3; ++s)
        for (int p = 0; p < 4; ++p)
            if (mode_text(shown_mode(s, p), &text, &colour))
                set_cell_text(s, p, 0, text, colour);
    for (int t = 0; t < 4; ++t) {
        const int mode = shown_mode(3, t);
        // Skips the time as well, so both sub-cells keep what they showed.
        if (!mode_text(mode, &text, &colour))
            continue;
        set_cell_text(3, t, 0, text, colour);
        bool days[7];
        int hour = 0, minute = 0;
        timer_time(t, days, &hour, &minute);
        // The range test guards the shift, which is undefined for 32 or more. A mask of 6 (binary
        // 110) shows the time for modes 1 and 2 but not for 0.
        const bool time = mode >= 0 && mode < 32 && (m_row.time_modes & (1u << mode));
        // Only the minute is padded: hour 7 and minute 5 give "7:05". The empty text clears a time
        // left from an earlier mode.
        set_cell_text(3, t, 1, time ? QStringLiteral("%1:%2").arg(hour).arg(minute, 2, 10, QLatin1Char('0')) : QString(),
                      plain);
    }
}

void CZT_Gui_Control_Popup_Hausstatus_Brush::edit_cell(int row, int column, int sub_cell)
{
    // The mask picks the sub-cells that act: 5 (binary 101) admits 0 and 2. The range test keeps
    // the shift defined.
    if (sub_cell < 0 || sub_cell > 31 || !(m_row.sub_cells & (1u << sub_cell)))
        return;
    CTRL_Settings_Hausstatus_Base *rec = edit_record();
    if (!rec) {
        refuse_edit();
        return;
    }
    apply_brush(*rec, row, column);
    refresh_cells();
    update();
}

void CZT_Gui_Control_Popup_Hausstatus_Brush::on_cell_pressed(int row, int column, int sub_cell)
{
    // Complements the test in on_cell_tapped: a state cell is edited at the press or at the tap,
    // not at both, so one touch does not apply the brush twice.
    if (row >= 0 && row < 3 && m_row.state_on_press)
        edit_cell(row, column, sub_cell);
}

void CZT_Gui_Control_Popup_Hausstatus_Brush::on_cell_tapped(int row, int column, int sub_cell)
{
    // The clock row waits for the tap whatever state_on_press says, which leaves its press free to
    // become a hold.
    if (row == 3 || (row >= 0 && row < 3 && !m_row.state_on_press))
        edit_cell(row, column, sub_cell);
}

void CZT_Gui_Control_Popup_Hausstatus_Brush::on_cell_held(int row, int column, int sub_cell)
{
    (void)sub_cell;
    if (row != 3 || !clock_row_visible() || column < 0 || column > 3 || !tile())
        return;
    // Asked here only to see whether an edit is possible, so that the user does not fill in a
    // keypad whose result would be refused. slot_keyboard_ok_clock fetches the record again.
    if (!edit_clock_record()) {
        refuse_edit();
        return;
    }
    // The keypad is built once and connected in the same step; connecting at each hold would make
    // one OK run the slot several times. The QPointer turns null if the keypad is deleted, and the
    // next hold builds a new one.
    if (!m_keyboard_clock) {
        m_keyboard_clock = new CZT_Gui_Control_Popup_Keyboard_Clock(tile());
        connect(m_keyboard_clock.data(), &CZT_Gui_Control_Popup_Keyboard_Clock::signal_ok, this,
                &CZT_Gui_Control_Popup_Hausstatus_Brush::slot_keyboard_ok_clock);
    }
    bool days[7];
    int hour = 0, minute = 0;
    timer_time(column, days, &hour, &minute);
    // Carries the timer number to slot_keyboard_ok_clock: a hold in column 2 stores "2", and OK
    // then changes timer 2.
    m_keyboard_clock->m_str_tag = QStringLiteral("%1").arg(column);
    m_keyboard_clock->set_value(days, hour, minute);
    m_keyboard_clock->show_keyboard();
    update();
}

void CZT_Gui_Control_Popup_Hausstatus_Brush::timer_time(int t, bool days[7], int *hour, int *minute)
{
    const CTRL_Hausstatus_Timer &tm = shown_record().m_timer[t];
    for (int d = 0; d < 7; ++d)
        days[d] = tm.m_weekday[d] != 0;
    *hour = tm.m_hour;
    *minute = tm.m_minute;
}

// Leaves m_active alone, so entering a time does not change the timer's mode.
void CZT_Gui_Control_Popup_Hausstatus_Brush::set_timer_time(CTRL_Settings_Hausstatus_Base &record, int t,
                                                           const bool days[7], int hour, int minute)
{
    CTRL_Hausstatus_Timer &tm = record.m_timer[t];
    for (int d = 0; d < 7; ++d)
        tm.m_weekday[d] = days[d] ? 1 : 0;
    tm.m_hour = hour;
    tm.m_minute = minute;
}

void CZT_Gui_Control_Popup_Hausstatus_Brush::slot_keyboard_ok_clock()
{
    if (!m_keyboard_clock)
        return;
    // The key text names the timer; nothing else is taken.
    bool ok = false;
    // The conversion fails on an empty or non-numeric tag, and the unsigned result needs only an
    // upper bound to stay within the four timers.
    const uint t = m_keyboard_clock->m_str_tag.toUInt(&ok);
    if (!ok || t > 3)
        return;
    // Fetched anew, because the record may have stopped being editable while the keypad was open.
    CTRL_Settings_Hausstatus_Base *rec = edit_clock_record();
    if (!rec) {
        refuse_edit();
        return;
    }
    bool days[7];
    int hour = 0, minute = 0;
    m_keyboard_clock->get_value(days, hour, minute);
    set_timer_time(*rec, int(t), days, hour, minute);
    update();
    refresh_cells();
}

void CZT_Gui_Control_Popup_Hausstatus_Brush::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_Gui_Control_Popup_Hausstatus_Base::on_message(msg, data);
    CZT_Gui_Control_App_Hausstatus_Base *t = tile();
    // A hidden popup can ignore the message, since showEvent takes the working copy again.
    if (!t || !isVisible() || !t->settings_record())
        return;
    if (!zt_settings_reply_for(t->settings_record()->get_guid(), msg, data))
        return;
    // Must come before refresh_cells, which reads the record shown through the working copy.
    working_copy().follow();
    refresh_cells();
    update();
}

void CZT_Gui_Control_Popup_Hausstatus_Brush::close_popup()
{
    working_copy().drop();
    CZT_Gui_Control_Popup_Hausstatus_Base::close_popup();
}

// The commit has to precede the base call: hiding the popup runs hideEvent, which drops the
// working copy and with it edits not yet committed.
void CZT_Gui_Control_Popup_Hausstatus_Brush::accept_popup()
{
    // The edits are in the tile's record (a copy commits into it); the
    // tile's write refuses what it cannot send, and the record keeps it.
    working_copy().commit();
    CZT_Gui_Control_Popup_Hausstatus_Base::accept_popup();
    CZT_Gui_Control_App_Hausstatus_Base *t = tile();
    // Without a tile this is false, and say_unsent then returns because it has no tile to show a
    // notice on.
    const bool sent = t && t->write_settings();
    if (m_row.ok_notice)
        say_unsent(t, sent);
}

void CZT_Gui_Control_Popup_Hausstatus_Brush::layout_frame(QSize size)
{
    // Set before the base layout, because the rectangles below depend on orientation() and the
    // cell grid.
    set_orientation_aware(m_follows_orientation);
    CZT_Gui_Control_Popup_Hausstatus_Base::layout_frame(size);
    m_rect_brush_box = cell_rect_f(0, 0, 2, 2, 15);
    m_rect_brush_text = cell_rect_f(orientation() == 1 ? 2 : 3, 1, 1, 5, 0);
    if (orientation() == 1) {
        // Only one edge of this rectangle is drawn: paint_strip takes the right edge in
        // orientation 1 and the bottom edge otherwise.
        m_rect_strip_separator = cell_rect_f(0, 0, 6, 8, 20);
        m_rect_change_box = cell_rect_f(0, 10, 2, 2, 15);
        m_rect_change_label = cell_rect_f(2, 8, 2, 7, 0);
    } else {
        m_rect_strip_separator = cell_rect_f(9, 0, 1, 8, 0);
        m_rect_change_box = cell_rect_f(11, 0, 2, 2, 15);
        m_rect_change_label = cell_rect_f(11, 2, 2, 5, 0);
    }
}

void CZT_Gui_Control_Popup_Hausstatus_Brush::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_Popup_Hausstatus_Base::showEvent(event);
    // Taken before refresh_cells, so that the cells are filled from the new copy.
    working_copy().take();
    CZT_Gui_Control_App_Hausstatus_Base *t = tile();
    // The answer arrives later through on_message, which fills the cells again; until then the
    // loading notice covers the grid if there is a link.
    if (m_row.ask_on_show && t && t->settings_record() && !t->settings_record()->is_received())
        t->request_settings();
    refresh_cells();
}

void CZT_Gui_Control_Popup_Hausstatus_Brush::hideEvent(QHideEvent *event)
{
    // Covers hiding by any route, so close_popup may already have dropped the copy when this runs.
    working_copy().drop();
    CZT_Gui_Control_Popup_Hausstatus_Base::hideEvent(event);
}

bool CZT_Gui_Control_Popup_Hausstatus_Brush::press_strip(const QPoint &pt)
{
    if (m_rect_brush_box.contains(pt)) {
        m_brush_on = !m_brush_on;
        return true;
    }
    // The text reacts only while the brush is on, so switching the brush off and on again brings
    // back the earlier choice.
    if (m_row.brush_text && m_brush_on && m_rect_brush_text.contains(pt)) {
        m_brush_active = !m_brush_active;
        return true;
    }
    // A null flag means that the tile has no such setting. Whether the box exists is read from the
    // shown record, while the change needs the editable one; a refused press still counts as
    // taken.
    if (shown_change_only() && (m_rect_change_box.contains(pt) || m_rect_change_label.contains(pt))) {
        if (int *flag = edit_change_only())
            *flag = *flag ? 0 : 1;
        else
            refuse_edit();
        return true;
    }
    return false;
}

void CZT_Gui_Control_Popup_Hausstatus_Brush::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Hausstatus_Base::mousePressEvent(event);
    // The base handler has run by now and may have hidden the popup, in which case the strip must
    // not react.
    if (!isVisible() || !tile())
        return;
    press_strip(event->localPos().toPoint());
    update();
}

void CZT_Gui_Control_Popup_Hausstatus_Brush::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Hausstatus_Base::mouseReleaseEvent(event);
    update();
}

void CZT_Gui_Control_Popup_Hausstatus_Brush::paint_brush_off(QPainter &p, const QRectF &r)
{
    QFont f = owner_font();
    // Sized from the brush box rather than from r, so the dashes look the same wherever they are
    // drawn. QFont needs a pixel size above zero, hence the minimum of 1.
    f.setPixelSize(qMax(1, int(0.9 * m_rect_brush_box.height())));
    p.setFont(f);
    p.setPen(QPen(m_color_text, 1));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("------------"));
}

int CZT_Gui_Control_Popup_Hausstatus_Brush::brush_text_px() const
{
    return int(0.6 * m_rect_brush_text.height());
}

void CZT_Gui_Control_Popup_Hausstatus_Brush::paint_strip(QPainter &p)
{
    if (!tile())
        return;
    tile()->draw_pixmap(p, m_rect_brush_box, m_brush_on ? m_pixmap_box_on : m_pixmap_box_off, Qt::AlignCenter,
                        true, 0);
    // Box, label and separator belong together and are all left out for a tile without the flag.
    if (const int *flag = shown_change_only()) {
        tile()->draw_pixmap(p, m_rect_change_box, *flag ? m_pixmap_box_on : m_pixmap_box_off, Qt::AlignCenter, true,
                            0);
        QFont f = owner_font();
        f.setPixelSize(qMax(1, int(m_change_font_share * m_rect_change_label.height())));
        p.setFont(f);
        p.setPen(QPen(change_label_colour(), 1));
        p.drawText(m_rect_change_label, m_change_text_flags, tr("Nur bei Wechsel\nAnwesend/Abwesend"));
        p.setPen(QPen(Qt::darkGray, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        const QRectF &s = m_rect_strip_separator;
        if (orientation() == 1)
            p.drawLine(s.topRight(), s.bottomRight());
        else
            p.drawLine(s.bottomLeft(), s.bottomRight());
    }
    if (!m_row.brush_text)
        return;
    QFont f = owner_font();
    f.setPixelSize(qMax(1, brush_text_px()));
    p.setFont(f);
    if (!m_brush_on) {
        p.setPen(QPen(m_color_text, 1));
        p.drawText(m_rect_brush_text, Qt::AlignCenter, QStringLiteral("------------"));
    } else if (m_brush_active) {
        p.setPen(QPen(k_brush_green, 1));
        p.drawText(m_rect_brush_text, Qt::AlignCenter, active_text());
    } else {
        p.setPen(QPen(m_color_text, 1));
        p.drawText(m_rect_brush_text, Qt::AlignCenter, tr("inaktiv"));
    }
}

void CZT_Gui_Control_Popup_Hausstatus_Brush::paintEvent(QPaintEvent *event)
{
    CZT_Gui_Control_Popup_Hausstatus_Base::paintEvent(event);
    // Opened after the base paint has returned, so the strip and then the notice lie over the
    // grid.
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    paint_strip(p);
    paint_notice(p);
}

void CZT_Gui_Control_Popup_Hausstatus_Brush::paint_notice(QPainter &p)
{
    // Offline the grid stays uncovered, even though edits are refused.
    if (loading())
        paint_grid_notice(p, loading_text());
}

void CZT_Gui_Control_Popup_Hausstatus_Brush::paint_grid_notice(QPainter &p, const QString &text)
{
    QRectF grid = get_cell_rect(0, 0, 0);
    // Leaves the clock row out of the covered area while it is hidden.
    const int last = clock_row_visible() ? 3 : 2;
    for (int r = 0; r <= last; ++r)
        for (int c = 0; c < 4; ++c)
            for (int s = 0; s < 4; ++s)
                grid = grid.united(get_cell_rect(r, c, s));
    // Lets the grid shine through the cover faintly; opacity goes back to 1.0 before the text is
    // drawn.
    p.setOpacity(0.85);
    p.setPen(Qt::NoPen);
    p.setBrush(m_color_bg);
    p.drawRect(grid);
    p.setOpacity(1.0);
    QFont f = owner_font();
    int px = qMax(1, int(grid.height() / 10));
    f.setPixelSize(px);
    // Only the width is tested. A grid 400 high starts at 40 pixels and goes on to 36, 32 and 28
    // until the text fits. Integer division shrinks any size above 1, so the loop ends at 1 at the
    // latest.
    while (px > 1 && QFontMetricsF(f).boundingRect(grid, Qt::AlignCenter, text).width() > grid.width()) {
        px = qMax(1, px * 9 / 10);
        f.setPixelSize(px);
    }
    p.setFont(f);
    p.setPen(QPen(m_color_frame, 1));
    p.drawText(grid, Qt::AlignCenter, text);
}
