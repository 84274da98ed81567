/*
 * Shows the steps of a colour sequence in a scrolling list and lets the user add, edit, reorder,
 * delete and play them; a further popup is the per-house-state grid. Edits go into the list's own
 * copy of the settings, which "OK", play, or the endless button while running bring into the
 * tile's record, and which closing drops. The step editor and the default popup hold no steps:
 * they reach them through the list, the editor by index. After steps are added, removed, swapped
 * or loaded, steps_changed() must run so that angles, scroll position and open editor fit again.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_sequ_popups.h"

#include "gui/framework/zt_bounded_number.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_sequ.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_sequ_color.h"
#include "gui/tiles/zt_keypad_reader.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"

using Sequ_Tile = CZT_Gui_Control_App_Hausstatus_RGBW_SEQU;


// The row number is the value kept in a step's m_change_type, so the order must stay. The texts
// are marked here and translated in sequ_kind_label(), and the context name must be the same in
// both places.
const ZT_RGBW_SEQU_Kind_Row k_rgbw_sequ_kinds[3] = {
    {QT_TRANSLATE_NOOP("CZT_RGBW_SEQU_Popup_List", "Überblenden"), ":/images/icons/rgbw_sequ_typ_ueberblenden.png"},
    {QT_TRANSLATE_NOOP("CZT_RGBW_SEQU_Popup_List", "Direkt"), ":/images/icons/rgbw_sequ_typ_direkt.png"},
    {QT_TRANSLATE_NOOP("CZT_RGBW_SEQU_Popup_List", "Beibehalten"), ":/images/icons/rgbw_sequ_typ_beibehalten.png"},
};

namespace {

const ZT_Hausstatus_Grid_Row k_sequ_grid = {
    "--------",
    1u << 0, // sub-cell 0 only
    false,   // state cells at the tap
    (1u << 1) | (1u << 2),
    true,
    true, // an OK that sent nothing says why
    true,
};

// A kind outside 0 to 2 gives an empty text instead of a read past the table.
QString sequ_kind_label(int kind)
{
    if (kind < 0 || kind > 2)
        return QString();
    return QCoreApplication::translate("CZT_RGBW_SEQU_Popup_List", k_rgbw_sequ_kinds[kind].label);
}

// Steps keep percent while QColor wants bytes. Only red, green and blue count here; the white and
// the saturation of the step do not show.
QColor sequ_step_colour(const CTRL_Rgbw_Sequ_Step &s)
{
    return QColor(Sequ_Tile::percent_to_byte(s.m_red), Sequ_Tile::percent_to_byte(s.m_green),
                  Sequ_Tile::percent_to_byte(s.m_blue));
}

void sequ_popup_hints(QPainter &p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

} // namespace

// ---- list ------------------------------------------------------------------------

CZT_RGBW_SEQU_Popup_List::CZT_RGBW_SEQU_Popup_List(Sequ_Tile *tile)
    : CZT_Gui_Control_Popup_Base_Kovr(tile), m_copy(tile->m_settings)
{
}

Sequ_Tile *CZT_RGBW_SEQU_Popup_List::tile() const
{
    return qobject_cast<Sequ_Tile *>(owner());
}

QPixmap *CZT_RGBW_SEQU_Popup_List::icon(const char *name) const
{
    return host()->cached_pixmap(QString::fromLatin1(name));
}

// True only while an answer can still be expected: without a connection or outside play mode the
// list shows what it has, with no loading plate.
bool CZT_RGBW_SEQU_Popup_List::loading()
{
    Sequ_Tile *t = tile();
    return t && !t->m_settings.is_received() && host()->play() && host()->connected();
}

// Sends the edits while the list stays open. The commit must come first, as the tile writes its
// own record; take() then starts a new copy for further edits. The result tells whether the commit
// worked, not whether the write went out.
bool CZT_RGBW_SEQU_Popup_List::write_copy()
{
    Sequ_Tile *t = tile();
    if (!t || !m_copy.commit())
        return false;
    t->write_settings();
    m_copy.take();
    return true;
}

// The lowest scroll position, a negative number. Eight rows of 60 pixels give -478, where only 2
// pixels of the last row are left at the top of the list.
int CZT_RGBW_SEQU_Popup_List::scroll_bound() const
{
    return -int(float(shown().m_step.size() * m_rect_row.height() - 2));
}

// Painting and tapping both ask for the row here, so a tap meets the row that is seen at the
// current scroll position.
QRectF CZT_RGBW_SEQU_Popup_List::row_rect_at(int i) const
{
    return m_rect_row.translated(0, m_scroll + i * m_rect_row.height());
}

// Brings everything that depends on the number of steps back in line: one angle per step, a scroll
// position within its limit, and no editor open for a step that is gone. Up to four steps leave
// room in the five-row list, so they are not scrolled.
void CZT_RGBW_SEQU_Popup_List::steps_changed()
{
    const int n = shown().m_step.size();
    m_angles.resize(n);
    if (n < 5)
        m_scroll = 0;
    else if (m_scroll < scroll_bound())
        m_scroll = scroll_bound();
    if (m_editor && m_editor->isVisible() && !m_editor->step())
        m_editor->hide();
    update();
}

// Swaps step a with the one below it, so a may be at most the last index minus one. False means
// that nothing was changed.
bool CZT_RGBW_SEQU_Popup_List::swap_steps(int a)
{
    if (a < 0 || a + 1 >= shown().m_step.size())
        return false;
    CZT_RGBW_SEQU_Record *rec = edit_record();
    if (!rec)
        return false;
    // The list taken anew (a few steps): a swap in place of a 52-byte step
    // made GCC take the vector for the empty one (-Wstringop-overflow).
    QVector<CTRL_Rgbw_Sequ_Step> steps;
    steps.reserve(rec->m_step.size());
    // With a = 1 and four steps the old indices are read in the order 0, 2, 1, 3.
    for (int i = 0; i < rec->m_step.size(); ++i)
        steps.append(rec->m_step.at(i == a ? a + 1 : i == a + 1 ? a : i));
    rec->m_step = steps;
    // The angle belongs to the step and not to the row, so it moves along and a turning symbol
    // does not jump. This needs one angle per step, which steps_changed() provides.
    std::swap(m_angles[a], m_angles[a + 1]);
    if (m_editor) {
        // The editor keeps its step.
        if (m_editor->step_index() == a)
            m_editor->set_step(a + 1);
        else if (m_editor->step_index() == a + 1)
            m_editor->set_step(a);
    }
    steps_changed();
    return true;
}

void CZT_RGBW_SEQU_Popup_List::edit_step(int index)
{
    Sequ_Tile *t = tile();
    if (!t || index < 0 || index >= shown().m_step.size())
        return;
    // The editor is made at the first use and then kept. It needs its index before it is shown, as
    // without a valid step it paints nothing.
    if (!m_editor)
        m_editor = new CZT_RGBW_SEQU_Popup_Sequ_Edit(t, this);
    m_editor->set_step(index);
    m_editor->show_popup(true, 0.95f, true);
}

void CZT_RGBW_SEQU_Popup_List::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Kovr::layout_frame(size);
    // Six rows, of which the list takes five and the buttons the last. Row and list have the same
    // margin of 0, so exactly five rows fit, which is why scrolling starts at five steps.
    set_grid(6, 6, 10);
    m_rect_row = cell_rect_f(0, 0, 1, 6, 0);
    m_rect_list = cell_rect_f(0, 0, 5, 6, 0);
    m_rect_bottom = cell_rect_f(5, 0, 1, 6, 10);
    m_rect_endless = cell_rect_f(5, 0, 1, 1, 20);
    m_rect_dots = cell_rect_f(5, 1, 1, 1, 20);
    m_rect_ok = cell_rect_f(5, 2, 1, 2, 20);
    m_rect_play = cell_rect_f(5, 4, 1, 1, 20);
    m_rect_add = cell_rect_f(5, 5, 1, 1, 20);
    m_rect_loading = cell_rect_f(1, 1, 4, 4, 30);
}

void CZT_RGBW_SEQU_Popup_List::showEvent(QShowEvent *event)
{
    m_scroll = 0;
    CZT_Gui_Control_Popup_Base_Kovr::showEvent(event);
    Sequ_Tile *t = tile();
    if (!t)
        return;
    // The request is answered later, through on_message(). Until then the copy taken below holds
    // what the tile has now.
    if (!t->m_settings.is_received())
        t->request_settings();
    m_copy.take();
    steps_changed();
}

void CZT_RGBW_SEQU_Popup_List::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_Gui_Control_Popup_Base_Kovr::on_message(msg, data);
    Sequ_Tile *t = tile();
    // Only a settings reply for this tile's GUID goes on. It may bring another number of steps,
    // hence steps_changed() below.
    if (!t || !zt_settings_reply_for(t->m_settings.get_guid(), msg, data))
        return;
    // The tile has parsed it; an unedited copy follows.
    m_copy.follow();
    steps_changed();
}

// Asks for ticks as long as a symbol has to move: while the sequence runs, and after the stop
// until each angle is back at 0.
bool CZT_RGBW_SEQU_Popup_List::needs_tick() const
{
    if (CZT_Gui_Control_Popup_Base_Kovr::needs_tick())
        return true;
    const Sequ_Tile *t = tile();
    if (!t)
        return false;
    if (t->running())
        return true;
    for (double a : m_angles)
        if (a > 0)
            return true;
    return false;
}

// Turns the symbol of the running step by 3 degrees per 100 ms tick. When the sequence goes on to
// the next step, the symbol left behind keeps its angle; it winds back only once the sequence has
// stopped.
void CZT_RGBW_SEQU_Popup_List::on_tick(int ms)
{
    Sequ_Tile *t = tile();
    if (ms != 100 || !t)
        return;
    bool changed = false;
    for (int i = 0; i < m_angles.size(); ++i) {
        double &a = m_angles[i];
        if (t->running() && i == t->m_step_number) {
            a += 3;
            // 360 itself is still kept and 363 becomes 0, so a turn takes 121 ticks, about 12
            // seconds.
            if (a > 360)
                a = 0;
            changed = true;
        } else if (!t->running() && a > 0) {
            a = Sequ_Tile::wind_back(a);
            changed = true;
        }
    }
    if (changed && isVisible())
        update();
}

void CZT_RGBW_SEQU_Popup_List::close_popup()
{
    // Closing without "OK" gives up the edits that were not yet committed.
    m_copy.drop();
    CZT_Gui_Control_Popup_Base_Kovr::close_popup();
}

void CZT_RGBW_SEQU_Popup_List::accept_popup()
{
    Sequ_Tile *t = tile();
    if (!t)
        return;
    // An edited copy goes into the tile's record, also offline; the write
    // refuses what it cannot send (defaults never overwrite the block).
    m_copy.commit();
    // The write does not depend on the commit's result, so "OK" on an unedited list writes the
    // tile's record too.
    const bool sent = t->write_settings();
    hide();
    CZT_Gui_Control_Popup_Hausstatus_Brush::say_unsent(t, sent);
}

void CZT_RGBW_SEQU_Popup_List::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mousePressEvent(event);
    // The base class sees the press first and may have closed the popup with it. The press is only
    // noted here and acted on at the release, because it can still become a drag.
    if (!isVisible())
        return;
    m_point_press = m_point_last = event->localPos().toPoint();
    m_pressed = true;
    m_dragged = false;
    update();
}

void CZT_RGBW_SEQU_Popup_List::mouseMoveEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mouseMoveEvent(event);
    if (!m_pressed)
        return;
    const QPoint pt = event->localPos().toPoint();
    // The way in x and y together must exceed a twentieth of the list's height, 25 pixels for a
    // list of 500, before the press counts as a drag. The flag stays set until the release, so
    // moving back to the start does not make it a tap again.
    if (qAbs(pt.x() - m_point_press.x()) + qAbs(pt.y() - m_point_press.y()) > m_rect_list.height() / 20)
        m_dragged = true;
    if (shown().m_step.size() >= 5) {
        // Scrolls by the way since the last move event, already below the drag limit, and keeps
        // the position between scroll_bound() and 0.
        m_scroll += pt.y() - m_point_last.y();
        if (m_scroll > 0)
            m_scroll = 0;
        if (m_scroll < scroll_bound())
            m_scroll = scroll_bound();
    } else {
        m_scroll = 0;
    }
    m_point_last = pt;
    update();
}

void CZT_RGBW_SEQU_Popup_List::wheelEvent(QWheelEvent *event)
{
    // A usual wheel notch of 120 scrolls by 40 pixels.
    const float d = event->angleDelta().y() / 3.0f;
    int step = zt_to_int(d);
    // Fine wheels and touchpads send small deltas. A delta of 2 gives 0.67, which would be lost as
    // a whole number, so it counts as one pixel in its direction.
    if (d > -1 && d < 0)
        step = -1;
    else if (d > 0 && d < 1)
        step = 1;
    m_scroll += step;
    if (m_scroll > 0 || shown().m_step.size() < 5)
        m_scroll = 0;
    else if (m_scroll < scroll_bound())
        m_scroll = scroll_bound();
    event->accept();
    update();
}

void CZT_RGBW_SEQU_Popup_List::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mouseReleaseEvent(event);
    // A tap needs a press that began in this popup, no drag since, and a popup that the base class
    // has left open.
    if (m_pressed && !m_dragged && isVisible())
        tap(event->localPos().toPoint());
    m_pressed = false;
    m_dragged = false;
    m_point_press = m_point_last = QPoint();
    update();
}

void CZT_RGBW_SEQU_Popup_List::tap(const QPoint &pt)
{
    Sequ_Tile *t = tile();
    if (!t)
        return;
    if (m_rect_ok.contains(pt)) {
        accept_popup();
    } else if (m_rect_endless.contains(pt)) {
        // While the sequence runs the change is written at once, together with any other open
        // edits. Otherwise it waits in the copy for "OK" or play.
        if (CZT_RGBW_SEQU_Record *rec = edit_record()) {
            rec->m_endless = rec->m_endless ? 0 : 1;
            if (t->running())
                write_copy();
        }
    } else if (m_rect_dots.contains(pt)) {
        if (!m_default)
            m_default = new CZT_RGBW_SEQU_Default(t, this);
        m_default->show_popup(true, 0.95f, true);
    } else if (m_rect_add.contains(pt)) {
        if (shown().m_step.size() >= CZT_RGBW_SEQU_Record::MAX_STEPS)
            return; // the record keeps no more
        CZT_RGBW_SEQU_Record *rec = edit_record();
        if (!rec)
            return;
        // A new step starts with the light's present colour, white and saturation, a transition of
        // 4 seconds and kind 1, "Direkt".
        CTRL_Rgbw_Sequ_Step s;
        s.m_red = Sequ_Tile::byte_to_percent(t->m_live_colour.red());
        s.m_green = Sequ_Tile::byte_to_percent(t->m_live_colour.green());
        s.m_blue = Sequ_Tile::byte_to_percent(t->m_live_colour.blue());
        s.m_white = t->m_live_white;
        s.m_saturation = t->m_live_saturation;
        s.m_transition = 4;
        s.m_change_type = 1;
        rec->m_step.append(s);
        // The new step gets its angle before the editor opens on it. It is the last one: added to
        // three steps it has index 3.
        steps_changed();
        edit_step(rec->m_step.size() - 1);
    } else if (m_rect_play.contains(pt)) {
        // Stopping sends no settings, and open edits stay in the copy. Starting writes the steps
        // first, so that the start follows the steps shown in the list, and is left out when the
        // commit fails.
        if (t->running())
            t->set_sequence_started(false);
        else if (write_copy())
            t->set_sequence_started(true);
    } else if (m_rect_list.contains(pt)) {
        tap_row(pt);
    }
}

// Splits a row into three targets: the upper right square moves the step up, the lower right one
// moves it down, and the rest opens the editor. The squares have half the row's height, 30 pixels
// for a row of 60, and so are larger than the arrows painted in them.
void CZT_RGBW_SEQU_Popup_List::tap_row(const QPoint &pt)
{
    const int n = shown().m_step.size();
    const double h = float(m_rect_row.height() / 2);
    for (int i = 0; i < n; ++i) {
        const QRectF r = row_rect_at(i);
        if (!r.contains(pt))
            continue;
        if (QRectF(r.right() - h, r.top(), h, h).contains(pt)) {
            // The first row has no step above it. A tap on its upper square does nothing, and does
            // not fall through to the editor either.
            if (i > 0)
                swap_steps(i - 1);
        } else if (QRectF(r.right() - h, r.bottom() - h, h, h).contains(pt)) {
            if (i + 1 < n)
                swap_steps(i);
        } else {
            edit_step(i);
        }
        return;
    }
}

void CZT_RGBW_SEQU_Popup_List::paint_row(QPainter &p, int i, const QRectF &r)
{
    Sequ_Tile *t = tile();
    const CTRL_Rgbw_Sequ_Step &s = shown().m_step.at(i);
    // The inset is a tenth of the shorter side. A wide row 60 pixels high keeps 48 inside, which
    // gives arrows of about 19 pixels.
    const double e = 0.1f * float(qMin(r.width(), r.height()));
    p.setPen(QPen(t->m_color_popup_text, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, e, e);
    QFont f = t->m_font;
    f.setPixelSize(qMax(1, int(0.3 * r.height())));
    p.setFont(f);
    const QRectF in = r.adjusted(e, e, -e, -e);
    // Six columns: the symbol, two for the kind's text, one for its icon and two for the time. The
    // time ends 0.8 of the inner height before the right edge to leave the arrows free.
    const double o = in.width() / 6;
    // Kind 2, "Beibehalten", takes over the colour that is there, so the background colour stands
    // in for the one kept in the step.
    QColor colour = s.m_change_type == 2 ? t->m_color_popup_bg : sequ_step_colour(s);
    const QRectF symbol = square_rect(QRectF(in.x(), in.y(), o, in.height()), 0);
    QString time = tr("%1 Sek.").arg(int(s.m_transition));
    if (t->m_animation) {
        // With the animation on, the running row shows the light's live colour and, in brackets,
        // the step time reported to the tile. m_step_number is compared with the row index and so
        // counts from 0.
        if (t->running() && i == t->m_step_number) {
            colour = t->m_live_colour;
            time = tr("%1 (%2) Sek.").arg(int(s.m_transition)).arg(t->m_step_time);
        }
        Sequ_Tile::draw_sequence_symbol(p, symbol, colour, i < m_angles.size() ? m_angles[i] : 0);
    } else {
        Sequ_Tile::draw_hue_ring(p, symbol, colour);
    }
    p.setPen(QPen(t->m_color_popup_text, 1));
    p.drawText(QRectF(in.x() + 4 * o, in.y(), 2 * o - 0.8 * in.height(), in.height()),
               Qt::AlignRight | Qt::AlignVCenter, time);
    // A kind outside the table leaves out text and icon; the check also guards the table access
    // for the icon.
    if (s.m_change_type >= 0 && s.m_change_type <= 2) {
        p.drawText(QRectF(in.x() + o, in.y(), 2 * o, in.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   sequ_kind_label(s.m_change_type));
        t->draw_pixmap(p, QRectF(in.x() + 3 * o, in.y(), o, in.height()), icon(k_rgbw_sequ_kinds[s.m_change_type].icon),
                       Qt::AlignCenter, true, 15);
    }
    const double b = 0.4 * in.height();
    if (i > 0)
        t->draw_pixmap(p, QRectF(in.right() - b, in.y(), b, b), icon(":/images/icons/page_up_grau.png"),
                       Qt::AlignCenter, true, 0);
    if (i + 1 < shown().m_step.size())
        t->draw_pixmap(p, QRectF(in.right() - b, in.bottom() - b, b, b), icon(":/images/icons/page_down_grau.png"),
                       Qt::AlignCenter, true, 0);
}

void CZT_RGBW_SEQU_Popup_List::paintEvent(QPaintEvent *event)
{
    (void)event;
    Sequ_Tile *t = tile();
    if (!t)
        return;
    QPainter p(this);
    sequ_popup_hints(p);
    QFont f = t->m_font;
    f.setPixelSize(qMax(1, int(0.4 * m_rect_add.height())));
    p.setFont(f);
    draw_frame(&p, t->m_color_popup_title, t->m_color_popup_bg, t->m_caption);
    const QColor bg = t->m_color_popup_bg, fg = t->m_color_popup_text;
    p.save();
    // Rows scrolled partly out of the list would otherwise paint over the buttons below it.
    p.setClipRect(m_rect_list);
    for (int i = 0; i < shown().m_step.size(); ++i) {
        const QRectF r = row_rect_at(i);
        if (r.intersects(m_rect_list))
            paint_row(p, i, r);
    }
    p.restore();
    p.setFont(f);
    p.setPen(QPen(t->m_color_popup_title, 1));
    p.drawLine(m_rect_bottom.topLeft(), m_rect_bottom.topRight());
    const bool endless = shown().m_endless != 0;
    draw_button_f(&p, m_rect_endless, bg, fg, fg, QString(), endless, 2, 6);
    t->draw_pixmap(p, m_rect_endless,
                   icon(endless ? ":/images/icons/rgbw_sequ_endlos_weiss.png" : ":/images/icons/rgbw_sequ_endlos_schwarz.png"),
                   Qt::AlignCenter, true, 15);
    draw_button_f(&p, m_rect_dots, bg, fg, fg, QStringLiteral("...."), false, 2, 6);
    draw_button_f(&p, m_rect_ok, bg, fg, fg, QStringLiteral("OK"), false, 2, 6);
    draw_button_f(&p, m_rect_play, bg, fg, fg, QString(), t->running(), 2, 6);
    t->draw_pixmap(p, m_rect_play,
                   icon(t->running() ? ":/images/icons/play_re_weiss.png" : ":/images/icons/play_re_schwarz.png"),
                   Qt::AlignCenter, true, 25);
    draw_button_f(&p, m_rect_add, bg, fg, fg, QString(), false, 2, 6);
    t->draw_pixmap(p, m_rect_add, icon(":/images/icons/rgbw_sequ_plus_schwarz.png"), Qt::AlignCenter, true, 15);
    // Painted last so that the plate covers the rows while the settings are awaited.
    if (loading()) {
        const double rad = 0.1 * qMin(m_rect_loading.width(), m_rect_loading.height());
        p.setPen(QPen(t->m_color_popup_title, 1));
        p.setBrush(t->m_color_bg);
        p.drawRoundedRect(m_rect_loading, rad, rad);
        p.setPen(QPen(fg, 1));
        p.drawText(m_rect_loading, Qt::AlignCenter, CZT_Gui_Control_Popup_Hausstatus_Brush::loading_text());
    }
}

// ---- step editor -----------------------------------------------------------------

CZT_RGBW_SEQU_Popup_Sequ_Edit::CZT_RGBW_SEQU_Popup_Sequ_Edit(Sequ_Tile *tile, CZT_RGBW_SEQU_Popup_List *list)
    : CZT_Gui_Control_Popup_Base_Kovr(tile), m_list(list)
{
}

Sequ_Tile *CZT_RGBW_SEQU_Popup_Sequ_Edit::tile() const
{
    return qobject_cast<Sequ_Tile *>(owner());
}

// Looks the step up anew at each call, as edits and replies can replace the steps. Null means that
// the list is gone or the index is -1 or past the end. The pointer must not be kept over a change
// of the steps.
const CTRL_Rgbw_Sequ_Step *CZT_RGBW_SEQU_Popup_Sequ_Edit::step() const
{
    if (!m_list || m_index < 0 || m_index >= m_list->shown().m_step.size())
        return nullptr;
    return &m_list->shown().m_step.at(m_index);
}

// The writable counterpart of step(). It is null as well when the list gives no record to edit, so
// callers check it before they write.
CTRL_Rgbw_Sequ_Step *CZT_RGBW_SEQU_Popup_Sequ_Edit::edit()
{
    if (!step())
        return nullptr;
    CZT_RGBW_SEQU_Record *rec = m_list->edit_record();
    return rec ? &rec->m_step[m_index] : nullptr;
}

// Called by the colour popup's "Ok". Takes its current colour and white into the list's copy as
// percent; nothing is sent here. If the step has gone in the meantime, the colour is dropped.
void CZT_RGBW_SEQU_Popup_Sequ_Edit::take_colour()
{
    if (!m_colour)
        return;
    if (CTRL_Rgbw_Sequ_Step *s = edit()) {
        const QColor c = m_colour->m_colour_current;
        s->m_red = Sequ_Tile::byte_to_percent(c.red());
        s->m_green = Sequ_Tile::byte_to_percent(c.green());
        s->m_blue = Sequ_Tile::byte_to_percent(c.blue());
        s->m_white = float(m_colour->m_wheel_white.value);
    }
    if (m_list)
        m_list->update();
    update();
}

void CZT_RGBW_SEQU_Popup_Sequ_Edit::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_Gui_Control_Popup_Base_Kovr::on_message(msg, data);
    // A settings message can change the step on show, so it is painted anew. Whether the step
    // still exists is settled by the list in steps_changed().
    if (msg && msg->id == zt_msg::k_block_settings)
        update();
}

void CZT_RGBW_SEQU_Popup_Sequ_Edit::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Kovr::layout_frame(size);
    // Four columns by nine rows, while cell_rect_f() takes the row before the column: (8, 1, 1, 2)
    // is the last row, columns 1 and 2.
    set_grid(4, 9, 10);
    m_rect_colour_label = cell_rect_f(0, 0, 2, 3, 10);
    m_rect_symbol = square_rect(cell_rect_f(0, 3, 2, 1, 20), 0);
    m_rect_upper = cell_rect_f(0, 0, 2, 4, 10);
    m_rect_time_label = cell_rect_f(2, 0, 1, 3, 10);
    m_rect_time = cell_rect_f(2, 3, 1, 1, 10);
    m_rect_change = cell_rect_f(3, 0, 1, 4, 10);
    for (int k = 0; k < 3; ++k) {
        m_rect_kind_label[k] = cell_rect_f(4 + k, 0, 1, 2, 10);
        m_rect_kind_box[k] = cell_rect_f(4 + k, 2, 1, 1, 10);
        m_rect_kind_icon[k] = cell_rect_f(4 + k, 3, 1, 1, 10);
    }
    m_rect_delete = cell_rect_f(8, 3, 1, 1, 8);
    m_rect_ok = cell_rect_f(8, 1, 1, 2, 8);
}

void CZT_RGBW_SEQU_Popup_Sequ_Edit::paintEvent(QPaintEvent *event)
{
    (void)event;
    Sequ_Tile *t = tile();
    const CTRL_Rgbw_Sequ_Step *s = step();
    // A deleted step leaves index -1, and then there is nothing to paint.
    if (!t || !s)
        return;
    QPainter p(this);
    sequ_popup_hints(p);
    QFont f = t->m_font;
    f.setPixelSize(qMax(1, int(0.7 * m_rect_time_label.height())));
    p.setFont(f);
    draw_frame(&p, t->m_color_popup_title, t->m_color_bg, QString());
    const QColor bg = t->m_color_popup_bg, fg = t->m_color_popup_text;
    p.setPen(QPen(fg, 1));
    p.drawText(m_rect_colour_label, Qt::AlignLeft | Qt::AlignVCenter, tr("Farbe"));
    if (t->m_animation)
        Sequ_Tile::draw_sequence_symbol(p, m_rect_symbol, sequ_step_colour(*s), 0);
    else
        Sequ_Tile::draw_hue_ring(p, m_rect_symbol, sequ_step_colour(*s));
    p.setPen(QPen(fg, 1));
    p.drawText(m_rect_time_label, Qt::AlignLeft | Qt::AlignVCenter, tr("Übergangszeit"));
    p.drawText(m_rect_time, Qt::AlignCenter, tr("%1 Sek.").arg(int(s->m_transition)));
    p.drawText(m_rect_change, Qt::AlignLeft | Qt::AlignTop, tr("Farbwechsel"));
    f.setPixelSize(qMax(1, int(0.5 * m_rect_kind_label[0].height())));
    p.setFont(f);
    for (int k = 0; k < 3; ++k) {
        p.drawText(m_rect_kind_label[k], Qt::AlignRight | Qt::AlignVCenter, sequ_kind_label(k));
        t->draw_pixmap(p, m_rect_kind_icon[k], host()->cached_pixmap(QString::fromLatin1(k_rgbw_sequ_kinds[k].icon)),
                       Qt::AlignCenter, true, 15);
        t->draw_pixmap(p, m_rect_kind_box[k],
                       host()->cached_pixmap(s->m_change_type == k ? QStringLiteral(":/images/icons/checkbox_on.png")
                                                                   : QStringLiteral(":/images/icons/checkbox_off.png")),
                       Qt::AlignCenter, true, 0);
    }
    p.setPen(QPen(Qt::darkGray, 2));
    p.drawLine(m_rect_upper.bottomLeft(), m_rect_upper.bottomRight());
    p.drawLine(m_rect_change.topLeft(), m_rect_change.topRight());
    draw_button_f(&p, m_rect_delete, bg, fg, fg, tr("Löschen"), false, 2, 6);
    draw_button_f(&p, m_rect_ok, bg, fg, fg, QStringLiteral("Ok"), false, 2, 6);
}

// Acts on the press itself, unlike the list, since nothing scrolls here. Changes go into the
// list's copy and are sent only from the list.
void CZT_RGBW_SEQU_Popup_Sequ_Edit::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mousePressEvent(event);
    Sequ_Tile *t = tile();
    const CTRL_Rgbw_Sequ_Step *s = step();
    if (!isVisible() || !t || !s)
        return;
    const QPoint pt = event->localPos().toPoint();
    if (m_rect_ok.contains(pt)) {
        accept_popup();
    } else if (m_rect_symbol.contains(pt)) {
        if (!m_colour)
            m_colour = new CZT_RGBW_SEQU_Popup_Sel_Color(t, this);
        // Base colour and white must be set before show_popup(), because the colour popup starts
        // from them in its showEvent().
        m_colour->m_colour_base = sequ_step_colour(*s);
        m_colour->m_wheel_white.value = s->m_white;
        m_colour->show_popup(true, 0.95f, true);
    } else if (m_rect_time.contains(pt)) {
        // The tag comes back in slot_keyboard_ok(), which compares it with the same text. The
        // limit of 65000 is repeated there too.
        showKeyboard(QStringLiteral("m_rc_time_value"), QString::number(int(s->m_transition)), 0, 65000,
                     QStringLiteral(" Sek."));
    } else if (m_rect_delete.contains(pt)) {
        if (CZT_RGBW_SEQU_Record *rec = m_list ? m_list->edit_record() : nullptr) {
            // From here on s no longer points to a valid step and must not be used.
            rec->m_step.remove(m_index);
            // The angle goes with its step: deleting step 1 from angles 0, 90, 30 leaves 0, 30.
            // Leaving it to steps_changed() would cut off the last angle instead.
            if (m_index < m_list->m_angles.size())
                m_list->m_angles.remove(m_index);
            // Without this the editor would go on to the step that moves up into the freed index.
            m_index = -1;
            hide();
            m_list->steps_changed();
        }
    } else {
        for (int k = 0; k < 3; ++k) {
            if (m_rect_kind_box[k].contains(pt)) {
                // s is read-only, so the change goes through edit(). k is stored as it is, being
                // the row in k_rgbw_sequ_kinds.
                if (CTRL_Rgbw_Sequ_Step *e = edit())
                    e->m_change_type = k;
                break;
            }
        }
    }
    // The list's rows show the same step, so they are painted anew as well.
    if (m_list)
        m_list->update();
    update();
}

void CZT_RGBW_SEQU_Popup_Sequ_Edit::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mouseReleaseEvent(event);
    update();
}

void CZT_RGBW_SEQU_Popup_Sequ_Edit::showKeyboard(QString str_data, QString str_value, double min, double max,
                                                 QString str_suffix)
{
    Sequ_Tile *t = tile();
    if (!t)
        return;
    // The keyboard is made once and connected only then; a connect at every opening would run the
    // slot several times for one entry. The colours are also taken only at this point.
    if (!m_keyboard) {
        m_keyboard = new CZT_Gui_Control_Popup_Keyboard_10(t);
        connect(m_keyboard.data(), &CZT_Gui_Control_Popup_Keyboard_Base::signal_ok, this,
                &CZT_RGBW_SEQU_Popup_Sequ_Edit::slot_keyboard_ok);
        m_keyboard->m_color_frame = t->m_color_popup_title;
        m_keyboard->m_color_bg = t->m_color_popup_bg;
        m_keyboard->m_color_text = t->m_color_popup_text;
    }
    m_keyboard->open_entry(str_data, str_value, min, max, str_suffix);
}

void CZT_RGBW_SEQU_Popup_Sequ_Edit::slot_keyboard_ok()
{
    if (!m_keyboard || m_keyboard->m_str_tag != QLatin1String("m_rc_time_value"))
        return;
    // An unsigned whole number of seconds; anything else ("7.5") gives 0.
    const int v = ZT_Keypad_Reader::unsigned_whole(m_keyboard->m_str_input, 65000);
    // The step can vanish while the keyboard is open; edit() then gives null and the entry is
    // dropped.
    if (CTRL_Rgbw_Sequ_Step *s = edit())
        s->m_transition = v;
    if (m_list)
        m_list->update();
    update();
}

// ---- default popup -----------------------------------------------------------------

CZT_RGBW_SEQU_Default::CZT_RGBW_SEQU_Default(Sequ_Tile *tile, CZT_RGBW_SEQU_Popup_List *list)
    : CZT_Gui_Control_Popup_Base_Kovr(tile), m_list(list)
{
}

Sequ_Tile *CZT_RGBW_SEQU_Default::tile() const
{
    return qobject_cast<Sequ_Tile *>(owner());
}

void CZT_RGBW_SEQU_Default::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Kovr::layout_frame(size);
    set_grid(4, 5, 10);
    m_rect_load = cell_rect_f(0, 0, 1, 4, 15);
    m_rect_load_icon = cell_rect_f(0, 0, 1, 1, 15);
    m_rect_save = cell_rect_f(1, 0, 1, 4, 15);
    m_rect_save_icon = cell_rect_f(1, 0, 1, 1, 15);
    // This cell is never drawn; only its height is used, for the size of the font.
    m_rect_font = cell_rect_f(4, 3, 1, 1, 15);
}

void CZT_RGBW_SEQU_Default::paintEvent(QPaintEvent *event)
{
    (void)event;
    Sequ_Tile *t = tile();
    if (!t)
        return;
    QPainter p(this);
    sequ_popup_hints(p);
    QFont f = t->m_font;
    f.setPixelSize(qMax(1, int(0.4 * m_rect_font.height())));
    p.setFont(f);
    draw_frame(&p, t->m_color_popup_title, t->m_color_bg, t->m_caption);
    const QColor bg = t->m_color_popup_bg, fg = t->m_color_popup_text;
    draw_button_f(&p, m_rect_load, bg, fg, fg, tr("Als def. laden"), false, 2, 6);
    draw_button_f(&p, m_rect_save, bg, fg, fg, tr("Als def. speichern"), false, 2, 6);
    t->draw_pixmap(p, m_rect_load_icon, host()->cached_pixmap(QStringLiteral(":/images/icons/ws_def_restore.png")),
                   Qt::AlignLeft | Qt::AlignVCenter, true, 15);
    t->draw_pixmap(p, m_rect_save_icon, host()->cached_pixmap(QStringLiteral(":/images/icons/ws_def_save.png")),
                   Qt::AlignLeft | Qt::AlignVCenter, true, 15);
}

void CZT_RGBW_SEQU_Default::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mousePressEvent(event);
    if (!isVisible() || !m_list)
        return;
    const QPoint pt = event->localPos().toPoint();
    if (m_rect_load.contains(pt)) {
        // The default replaces the steps in the list's copy only, so the tile's record changes no
        // sooner than with "OK" or play. With no default stored the popup just closes.
        if (CZT_RGBW_SEQU_Record::has_default()) {
            if (CZT_RGBW_SEQU_Record *rec = m_list->edit_record()) {
                rec->load_default();
                m_list->steps_changed();
            }
        }
        hide();
    } else if (m_rect_save.contains(pt)) {
        // Saves the steps as the list shows them, edits not yet sent included. The settings of the
        // block are not touched.
        CZT_RGBW_SEQU_Record steps = m_list->shown();
        steps.save_as_default();
        hide();
    }
    update();
}

void CZT_RGBW_SEQU_Default::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mouseReleaseEvent(event);
    update();
}

// ---- per-house-state grid ------------------------------------------------------------

CZT_RGBW_SEQU_Popup_Einstellen_Hausstatus::CZT_RGBW_SEQU_Popup_Einstellen_Hausstatus(Sequ_Tile *tile)
    : CZT_Gui_Control_Popup_Hausstatus_Brush(tile, k_sequ_grid), m_copy(tile->m_settings)
{
    set_clock_row_visible(true);
    m_brush_on = false;
}

void CZT_RGBW_SEQU_Popup_Einstellen_Hausstatus::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Hausstatus_Brush::layout_frame(size);
    // The brush text right of the brush box, at the box's height.
    m_rect_brush_text = orientation() == 1 ? cell_rect_f(2, 3, 1, 4, 0) : cell_rect_f(4, 2, 1, 4, 0);
}

// Nine tenths of the brush box's height, 36 pixels for a box of 40, so it is valid only after
// layout_frame().
int CZT_RGBW_SEQU_Popup_Einstellen_Hausstatus::brush_text_px() const
{
    return int(0.9 * m_rect_brush_box.height());
}

void CZT_RGBW_SEQU_Popup_Einstellen_Hausstatus::showEvent(QShowEvent *event)
{
    // The strip's texts in the tile's popup text colour ("aktiv" stays green).
    if (auto *t = qobject_cast<Sequ_Tile *>(owner()))
        m_color_text = t->m_color_popup_text;
    // Comes after the colour is set, so the base class already finds it. As the colour is read at
    // each opening, a changed tile colour shows the next time.
    CZT_Gui_Control_Popup_Hausstatus_Brush::showEvent(event);
}
