/*
 * Shows the rows of m_model in a popup and turns touches into edits of that copy. Showing the
 * popup loads the copy through sync_list(false); the OK button goes through sync_list(true), which
 * hides the popup only for the results Done and Offline. A release is sorted by release_at into
 * buttons, arrows, delete square or row body, with the rectangles of layout_frame and row_areas
 * that painting uses too. Deleting waits for a yes/no box, whose answer counts only for the same
 * box and model generation. Code that changes the number of rows has to pass the new count to
 * m_scroll.
 */
#include "gui/tiles/zt_gui_control_app_uhr_popup_list.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTime>
#include <QWheelEvent>
#include <cmath>

#include "gui/framework/zt_gui_host.h"
#include "gui/tiles/zt_clock_edit_model.h"
#include "gui/tiles/zt_gui_control_app_uhr_popup_edit.h"
#include "gui/tiles/zt_gui_control_popup_msgbox.h"

namespace {

// Has to equal the context literal in the QT_TRANSLATE_NOOP uses below: the macro only marks a
// text for the translation tools, the lookup at run time goes by this string. Without a match
// translate() returns the source text.
const char k_uhr_list_ctx[] = "CZT_Gui_Control_App_Uhr_Popup_List";

QString uhr_list_tr(const char *text)
{
    return QCoreApplication::translate(k_uhr_list_ctx, text);
}

// Selects what paint_icon draws when a pixmap is missing. Auto and Hand differ: no pixmap is
// looked up for them, the tile draws them.
enum Uhr_List_Icon { Uhr_List_Erase, Uhr_List_New, Uhr_List_Up, Uhr_List_Down, Uhr_List_Auto, Uhr_List_Hand };

// Keeps width and height, so a cell 40 high at y 0 ends at 40.0, where QRect::bottom() would say
// 39. Rows stacked by their height therefore meet without a gap.
QRectF uhr_list_cell(const QRect &r)
{
    return QRectF(r.left(), r.top(), r.width(), r.height());
}

// Rounds to the nearest pixel instead of cutting off: 10.6 becomes 11. Press, move and release
// share it, so their positions can be compared.
QPoint uhr_list_pos(const QMouseEvent *event)
{
    return QPoint(int(std::lround(event->localPos().x())), int(std::lround(event->localPos().y())));
}

} // namespace

// The owner is dereferenced at once and must not be null here; later uses go through clock_owner()
// and check for null.
CZT_Gui_Control_App_Uhr_Popup_List::CZT_Gui_Control_App_Uhr_Popup_List(ZT_Clock_Popup_Owner *owner)
    : CZT_Gui_Control_Popup_Base_Zt(owner->clock_control())
{
}

// Casts from the control kept by the base to the owner interface; a null control, or one that is
// no popup owner, gives null.
ZT_Clock_Popup_Owner *CZT_Gui_Control_App_Uhr_Popup_List::clock_owner() const
{
    return dynamic_cast<ZT_Clock_Popup_Owner *>(owner());
}

CZT_Gui_Control_App_Uhr_Popup_Edit *CZT_Gui_Control_App_Uhr_Popup_List::create_edit_popup(ZT_Clock_Popup_Owner *owner)
{
    return new CZT_Gui_Control_App_Uhr_Popup_Edit(owner, this);
}

void CZT_Gui_Control_App_Uhr_Popup_List::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base::layout_frame(size);
    set_grid(6, 6, 10.0f);
    // The arguments are row, column, row span and column span: the list takes grid rows 0 to 4
    // over all six columns, the three buttons share row 5 with two columns each. m_rect_row is the
    // pattern from which the position of every list row is worked out.
    m_rect_list = uhr_list_cell(cell_rect(0, 0, 5, 6, 10.0f));
    m_rect_row = uhr_list_cell(cell_rect(0, 0, 1, 6, 10.0f));
    m_rect_hand = uhr_list_cell(cell_rect(5, 0, 1, 2, 20.0f));
    m_rect_ok = uhr_list_cell(cell_rect(5, 2, 1, 2, 20.0f));
    m_rect_new = uhr_list_cell(cell_rect(5, 4, 1, 2, 20.0f));
    // Both heights follow the popup size, so the scroll list has to get them again after each
    // layout.
    m_scroll.set_view_height(m_rect_list.height());
    m_scroll.set_rows(m_model.count(), m_rect_row.height());
}

// Text on the left, then the delete square, then the arrows one above the other, with a margin m
// around and between them. For a row of 500 x 100, m is 7, e is 86 and n is 307: the delete cell
// starts at 314 and the arrows at 407, which leaves 7 at the right edge. Works for shown rows and
// for release_at's unscrolled ones, as all areas are relative to the row passed in.
CZT_Gui_Control_App_Uhr_Popup_List::Row_Areas CZT_Gui_Control_App_Uhr_Popup_List::row_areas(const QRectF &row) const
{
    const float x = float(row.x()), y = float(row.y()), w = float(row.width()), h = float(row.height());
    const float m = 0.07f * std::min(w, h);
    const float e = h - 2 * m;
    const float n = w - 3 * m - 2 * e;
    Row_Areas a;
    a.name = QRectF(x + m, y + m, n, 0.6f * e);
    a.time = QRectF(x + m, y + m + 0.6f * e, n, 0.4f * e);
    auto *self = const_cast<CZT_Gui_Control_App_Uhr_Popup_List *>(this);
    a.erase = self->square_rect(QRectF(x + m + n, y + m, e, e), 20.0f);
    a.up = self->square_rect(QRectF(x + w - m - e, y + m, e, e / 2), 5.0f);
    a.down = self->square_rect(QRectF(x + w - m - e, y + m + e / 2, e, e / 2), 5.0f);
    return a;
}

// A negative offset moves the rows up: with rows 60 high and an offset of -90, row 2 starts 30
// below the top of the list.
QRectF CZT_Gui_Control_App_Uhr_Popup_List::row_rect(int i) const
{
    return QRectF(m_rect_row.x(), m_rect_row.y() + m_scroll.offset() + i * m_rect_row.height(), m_rect_row.width(),
                  m_rect_row.height());
}

// Asked by paintEvent and by release_at, so a button that is not drawn cannot be tapped either.
bool CZT_Gui_Control_App_Uhr_Popup_List::new_offered() const
{
    const ZT_Clock_Popup_Owner *t = clock_owner();
    return t && t->clock_popup_look().can_add && m_model.can_add();
}

bool CZT_Gui_Control_App_Uhr_Popup_List::hand_auto_offered() const
{
    const ZT_Clock_Popup_Owner *t = clock_owner();
    return t && t->clock_popup_look().hand_auto;
}

void CZT_Gui_Control_App_Uhr_Popup_List::hide_edit()
{
    if (m_edit)
        m_edit->hide();
    // A delete question about a row of the old copy goes with it.
    if (m_erase_box)
        m_erase_box->hide();
    // With the pointer cleared, a late answer fails the comparison in slot_MsgBox_YesNo and
    // deletes nothing.
    m_erase_box = nullptr;
    m_erase_generation = -1;
}

void CZT_Gui_Control_App_Uhr_Popup_List::sync_list(bool save)
{
    ZT_Clock_Popup_Owner *t = clock_owner();
    if (!t)
        return;
    if (!save) {
        // Comes before the load because the edit popup and the delete question name their row by
        // index, and after the load that index may belong to another row.
        hide_edit();
        m_model.load(host(), t->followed_clock_guid());
        m_scroll.set_rows(m_model.count(), m_rect_row.height());
        update();
        return;
    }
    const ZT_Clock_Result result = m_model.ok(host(), t->clock_control());
    // The list stays with its edits when they were not taken.
    if (result == ZT_Clock_Result::Done || result == ZT_Clock_Result::Offline) {
        t->reload_clock();
        hide();
    }
    // Runs for every result: after Done or Offline the popup is already hidden, otherwise the
    // message appears while the list is still open.
    show_result(result);
}

void CZT_Gui_Control_App_Uhr_Popup_List::show_result(ZT_Clock_Result result)
{
    if (ZT_Clock_Popup_Owner *t = clock_owner())
        t->show_clock_result(result);
}

// Suggests a name from the row count, "Uhr: 4" when there are three rows, and opens the edit popup
// for the new row.
void CZT_Gui_Control_App_Uhr_Popup_List::add_timer()
{
    QString name = QStringLiteral("Uhr: %1").arg(m_model.count() + 1);
    const bool ok = zt_clock_ask_name(this, uhr_list_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_List", "Name der Schaltzeit")),
                                      uhr_list_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_List", "Name:")), &name);
    // Read after the name was entered, so the new row starts with the time of confirming. A popup
    // that was hidden meanwhile adds nothing.
    const QTime now = QTime::currentTime();
    if (ok && isVisible() && m_model.add(name, now.hour(), now.minute())) {
        // The scroll range has to include the new row, which is expected at the end of the copy.
        m_scroll.set_rows(m_model.count(), m_rect_row.height());
        open_edit(m_model.count() - 1);
    }
    update();
}

void CZT_Gui_Control_App_Uhr_Popup_List::open_edit(int i)
{
    ZT_Clock_Popup_Owner *t = clock_owner();
    if (!t || !m_model.timer(i))
        return;
    // Created and placed once, then reused; open_row only points it at another row. An index
    // without a row was turned away above.
    if (!m_edit) {
        m_edit = create_edit_popup(t);
        m_edit->place_centered(0.95f, true);
    }
    m_edit->open_row(i);
}

void CZT_Gui_Control_App_Uhr_Popup_List::ask_erase(int i)
{
    ZT_Clock_Popup_Owner *t = clock_owner();
    if (!t)
        return;
    const ZT_Clock_Popup_Look look = t->clock_popup_look();
    // Remembered together with the box, so that a reload between question and answer makes the
    // answer void. The row index travels as the box's tag text and is read back in
    // slot_MsgBox_YesNo.
    m_erase_generation = m_model.generation();
    m_erase_box = show_msgbox_yes_no_styled(uhr_list_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_List", "Schaltzeit wirklich löschen?")),
                              t->clock_control(), this, look.frame, look.background, look.text,
                              QStringLiteral("%1").arg(i));
}

bool CZT_Gui_Control_App_Uhr_Popup_List::erase_timer(int i)
{
    const bool done = m_model.remove(i);
    // Passed on even when nothing was removed, which then just repeats the old count.
    m_scroll.set_rows(m_model.count(), m_rect_row.height());
    return done;
}

void CZT_Gui_Control_App_Uhr_Popup_List::slot_MsgBox_YesNo(int b)
{
    const CZT_Gui_Control_Popup_MsgBox_YesNo *box = CZT_Gui_Control_Popup_MsgBox_YesNo::current;
    // Only an answer about the copy that is still shown counts.
    if (b == 1 && box && box == m_erase_box && m_erase_generation == m_model.generation()) {
        bool ok = false;
        // A tag that is not a number leaves ok false, so it is not mistaken for row 0.
        const int i = box->m_str_tag.toInt(&ok);
        if (ok)
            erase_timer(i);
    }
    // Cleared after "no" as well, so one question is good for one answer at most.
    m_erase_box = nullptr;
    m_erase_generation = -1;
    update();
}

void CZT_Gui_Control_App_Uhr_Popup_List::showEvent(QShowEvent *event)
{
    // The list opens at its top, and edits left from an earlier showing give way to the freshly
    // loaded copy.
    m_scroll.reset();
    sync_list(false);
    CZT_Gui_Control_Popup_Base_Zt::showEvent(event);
}

void CZT_Gui_Control_App_Uhr_Popup_List::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::mousePressEvent(event);
    m_scroll.press(uhr_list_pos(event));
}

// Goes straight to QWidget's handler, past the popup base. The count is set before the move so
// that the scroll limits fit the rows as they are now.
void CZT_Gui_Control_App_Uhr_Popup_List::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    m_scroll.set_rows(m_model.count(), m_rect_row.height());
    m_scroll.move(uhr_list_pos(event));
    update();
}

void CZT_Gui_Control_App_Uhr_Popup_List::wheelEvent(QWheelEvent *event)
{
    const QPoint d = event->angleDelta();
    m_scroll.set_rows(m_model.count(), m_rect_row.height());
    // Sideways movement counts only when there is no vertical one: (0, 120) scrolls by 120, (-120,
    // 0) by -120.
    m_scroll.wheel(d.y() != 0 ? d.y() : d.x());
    update();
}

void CZT_Gui_Control_App_Uhr_Popup_List::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::mouseReleaseEvent(event);
    // A press on the close box has hidden the popup already.
    if (!m_scroll.dragged() && isVisible())
        release_at(uhr_list_pos(event));
    // Comes last, because dragged() above still has to tell a scroll from a tap.
    m_scroll.release();
    update();
}

// Handles a tap that was no drag. The buttons are tested first, then the list area, then the rows
// from the top.
void CZT_Gui_Control_App_Uhr_Popup_List::release_at(const QPoint &pos)
{
    ZT_Clock_Popup_Owner *t = clock_owner();
    if (!t)
        return;
    const ZT_Clock_Popup_Look look = t->clock_popup_look();
    if (m_rect_ok.contains(pos)) {
        sync_list(true);
        return;
    }
    if (m_rect_new.contains(pos)) {
        if (new_offered())
            add_timer();
        return;
    }
    if (m_rect_hand.contains(pos)) {
        if (hand_auto_offered())
            m_model.toggle_auto();
        return;
    }
    // Rows scrolled out of the list area are not tapped.
    if (!m_rect_list.contains(pos))
        return;
    const int n = m_model.count();
    // The offset is taken off the tap instead of being added to each row: with rows 60 high from y
    // 0 and an offset of -60, a tap at y 70 becomes 130 and hits row 2.
    const QPointF q(pos.x(), pos.y() - m_scroll.offset());
    for (int i = 0; i < n; ++i) {
        const QRectF r(m_rect_row.x(), m_rect_row.y() + i * m_rect_row.height(), m_rect_row.width(),
                       m_rect_row.height());
        if (!r.contains(q))
            continue;
        const Row_Areas a = row_areas(r);
        // An arrow or delete square uses up the tap even when the look or the end of the list
        // forbids the action; only the rest of the row opens the edit popup.
        if (a.up.contains(q)) {
            if (i > 0 && look.can_move)
                m_model.move(i, -1);
        } else if (a.down.contains(q)) {
            if (i < n - 1 && look.can_move)
                m_model.move(i, 1);
        } else if (a.erase.contains(q)) {
            if (look.can_delete)
                ask_erase(i);
        } else if (look.can_open_edit) {
            open_edit(i);
        }
        // QRectF::contains() includes the edges, so a tap on the border of two rows belongs to the
        // upper one. Stopping here also keeps the loop from running on with a count that the
        // action may have changed.
        break;
    }
}

void CZT_Gui_Control_App_Uhr_Popup_List::paint_icon(QPainter &p, const QRectF &r, const QString &name, int fallback,
                                                    int alignment, float margin)
{
    ZT_Clock_Popup_Owner *t = clock_owner();
    if (!t)
        return;
    // The clock icons go through the tile's clock drawing (state colour,
    // stand-in within the cell).
    const bool clock_icon = fallback == Uhr_List_Auto || fallback == Uhr_List_Hand;
    QPixmap *pm = clock_icon ? nullptr : host()->cached_pixmap(name);
    if (pm && !pm->isNull()) {
        t->clock_control()->draw_pixmap(p, r, pm, alignment, true, margin);
        return;
    }
    // Drawn in place of a missing icon.
    double side = std::min(r.width(), r.height());
    // The margin is a percentage taken off both sides: a side of 100 with margin 20 leaves 60.
    side -= 2 * side * margin / 100.0;
    if (side < 2)
        return;
    // Left-aligned icons sit in the middle of a square at the left end: in a button of 300 x 100
    // with margin 20 the icon runs from 20 to 80. Other alignments are centred.
    const double left = (alignment & Qt::AlignLeft) ? r.x() + (std::min(r.width(), r.height()) - side) / 2
                                                    : r.center().x() - side / 2;
    const QRectF s(left, r.center().y() - side / 2, side, side);
    const QColor c = t->clock_popup_look().text;
    switch (fallback) {
    case Uhr_List_Erase:
        draw_cross(&p, c, s.toRect(), 0.15f);
        break;
    case Uhr_List_New:
        draw_plus_sign(p, s, c, 10.0f);
        break;
    case Uhr_List_Up:
        draw_arrow(&p, s, c, 90);
        break;
    case Uhr_List_Down:
        draw_arrow(&p, s, c, 270);
        break;
    default:
        t->paint_clock_icon(p, s.toRect(), fallback == Uhr_List_Auto);
        break;
    }
}

void CZT_Gui_Control_App_Uhr_Popup_List::paint_row(QPainter &p, const QRectF &r, int i,
                                                   const ZT_Clock_Popup_Look &look)
{
    const ZT_Settings_Clock::Timer *timer = m_model.timer(i);
    if (!timer)
        return;
    p.save();
    draw_button_f(&p, r, look.background, look.text, look.text, QString(), false, 2, 6);
    const Row_Areas a = row_areas(r);
    p.setPen(QPen(look.text, 1));
    QFont f = look.font;
    // QFont accepts only pixel sizes above 0, so a very flat row still gets 1.
    f.setPixelSize(std::max(1, int(0.7 * a.name.height())));
    p.setFont(f);
    p.drawText(a.name, Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(timer->m_str_name));
    f.setPixelSize(std::max(1, int(0.8 * a.time.height())));
    p.setFont(f);
    // The hour is not padded, the minute has two digits: 7 and 5 give "7h:05m".
    p.drawText(a.time, Qt::AlignLeft | time_line_alignment(),
               QStringLiteral("%1h:%2m").arg(timer->m_hour).arg(timer->m_minute, 2, 10, QLatin1Char('0')));
    // Type 0 repeats on weekdays; any other type is shown as day and month name.
    const QString when = timer->m_typ != 0
                             ? QStringLiteral("%1. %2").arg(timer->m_day).arg(zt_clock_month_name(timer->m_month))
                             : zt_clock_weekday_text(*timer);
    p.drawText(a.time, Qt::AlignRight | time_line_alignment(), when);
    if (look.can_delete)
        paint_icon(p, a.erase, QStringLiteral(":/images/icons/loeschen.png"), Uhr_List_Erase,
                   Qt::AlignLeft | Qt::AlignVCenter, 0.0f);
    // The first row has no up arrow and the last no down arrow, matching the index checks in
    // release_at.
    if (i > 0)
        paint_icon(p, a.up, QStringLiteral(":/images/icons/page_up_grau.png"), Uhr_List_Up, Qt::AlignCenter, 0.0f);
    if (i < m_model.count() - 1)
        paint_icon(p, a.down, QStringLiteral(":/images/icons/page_down_grau.png"), Uhr_List_Down, Qt::AlignCenter,
                   0.0f);
    p.restore();
}

void CZT_Gui_Control_App_Uhr_Popup_List::paintEvent(QPaintEvent *event)
{
    (void)event;
    ZT_Clock_Popup_Owner *t = clock_owner();
    if (!t)
        return;
    const ZT_Clock_Popup_Look look = t->clock_popup_look();
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    draw_frame(&p, look.frame, look.background, look.title);
    p.setPen(QPen(look.text, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(look.background);
    p.setFont(button_font(look));
    p.save();
    // Rows partly scrolled out would otherwise paint over the frame and the buttons. The restore
    // after the loop lifts the clip again for the buttons.
    p.setClipRect(m_rect_list);
    for (int i = 0; i < m_model.count(); ++i)
        paint_row(p, row_rect(i), i, look);
    p.restore();
    const QColor bg = look.background;
    const QColor fg = look.text;
    if (hand_auto_offered()) {
        // Text and icon show the mode in force now, not the one a tap would switch to.
        const bool automatic = m_model.clock().m_active != 0;
        draw_button_f(&p, m_rect_hand, bg, fg, fg,
                      automatic ? uhr_list_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_List", "Auto"))
                                : uhr_list_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_List", "Hand")),
                      false, 2, 6);
        paint_icon(p, m_rect_hand, automatic ? QStringLiteral(":/images/icons/uhr_gr.png") : QStringLiteral(":/images/icons/uhr_rt.png"),
                   automatic ? Uhr_List_Auto : Uhr_List_Hand, Qt::AlignLeft | Qt::AlignVCenter, 20.0f);
    }
    if (new_offered()) {
        draw_button_f(&p, m_rect_new, bg, fg, fg, uhr_list_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_List", "Neu")),
                      false, 2, 6);
        paint_icon(p, m_rect_new, QStringLiteral(":/images/icons/Neu.png"), Uhr_List_New,
                   Qt::AlignLeft | Qt::AlignVCenter, 20.0f);
    }
    draw_button_f(&p, m_rect_ok, bg, fg, fg, uhr_list_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr_Popup_List", "OK")),
                  false, 2, 6);
}
