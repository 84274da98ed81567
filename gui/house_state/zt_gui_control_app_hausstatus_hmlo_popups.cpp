/*
 * Provides the four dialogs of the level tile: switching, an edit menu, an output editor per
 * level, and the matrix of levels per house state. A small state machine tells a short press, a
 * stored long press and dimming apart; mouse events start and end a press, and the 100 ms tick
 * moves it on. The menu opens the other three. The two editors work on m_copy, made from the
 * tile's m_settings; in the output editor, edits reach the tile through commit and are then sent,
 * while hiding the popup drops whatever was not committed.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_hmlo_popups.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_hmlo.h"
#include "gui/tiles/zt_keypad_reader.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"

namespace {

const char k_hmlo_dashes[] = "--------";

const ZT_Hausstatus_Grid_Row k_hmlo_grid = {
    k_hmlo_dashes,
    0xfu,  // every sub-cell; the clock row narrows it to 0 and 3
    false, // state cells act at the tap
    0xfu,  // a timer with a level shows its time
    false, // no brush text
    false, // no notice: the edits stay in the tile's record
    false, // the tile asks, not this popup
};

// "%1" of a number in its shortest form.
QString hmlo_number_text(double v)
{
    // Gives the fewest digits that still read back as the same double, so 21.5 stays "21.5"
    // without trailing zeros.
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// Checks the message id alone, so a reply meant for another block counts too. That suits its
// callers, which merely repaint; the output editor compares the GUID instead.
bool hmlo_is_601(const CZT_Network_Msg *msg)
{
    return msg && msg->id == zt_msg::k_block_settings;
}

} // namespace

// ---- press table ---------------------------------------------------------------

namespace {

// One state with its two ways out: where the countdown leads, and what letting go reports.
// ZT_Hmlo_Press::tick and release both look up here.
struct Hmlo_Press_Row {
    ZT_Hmlo_Press::State state;
    ZT_Hmlo_Press::State after_countdown; // when the countdown fires
    ZT_Hmlo_Press::Event at_release;
};

// Letting go of a held level in time reports a short press. Once the countdown has fired, the
// state is Level_Done and letting go reports nothing, so a long press never also switches the
// level. Dimming works alike: an early release is one step, a later one ends the run.
const Hmlo_Press_Row k_hmlo_press_rows[] = {
    {ZT_Hmlo_Press::State::Idle, ZT_Hmlo_Press::State::Idle, ZT_Hmlo_Press::Event::None},
    {ZT_Hmlo_Press::State::Level_Held, ZT_Hmlo_Press::State::Level_Done, ZT_Hmlo_Press::Event::Short_Press},
    {ZT_Hmlo_Press::State::Level_Done, ZT_Hmlo_Press::State::Level_Done, ZT_Hmlo_Press::Event::None},
    {ZT_Hmlo_Press::State::Dim_Delay, ZT_Hmlo_Press::State::Dimming, ZT_Hmlo_Press::Event::Dim_Step},
    {ZT_Hmlo_Press::State::Dimming, ZT_Hmlo_Press::State::Dimming, ZT_Hmlo_Press::Event::Stop_Dimming},
};

// A state without a row falls back to the Idle row, the first, so the returned reference is valid
// in any case.
const Hmlo_Press_Row &hmlo_press_row(ZT_Hmlo_Press::State s)
{
    for (const Hmlo_Press_Row &r : k_hmlo_press_rows)
        if (r.state == s)
            return r;
    return k_hmlo_press_rows[0];
}

} // namespace

// The result counts the 100 ms ticks that the popup's on_tick passes on to tick().
int ZT_Hmlo_Press::hold_ticks(double seconds)
{
    return zt_tenth_ticks(seconds);
}

// Clearing m_stored removes the mark of an earlier store before the new countdown starts.
void ZT_Hmlo_Press::press_level(int level, int ticks)
{
    m_state = State::Level_Held;
    m_level = level;
    m_stored = -1;
    m_count.arm(ticks);
}

void ZT_Hmlo_Press::press_dim()
{
    m_state = State::Dim_Delay;
    m_level = -1;
    m_stored = -1;
    m_count.arm(k_dim_delay_ticks);
}

// Reports None until the countdown fires, then moves the state on and reports the event that
// belongs to the state it left; hence the copy in from.
ZT_Hmlo_Press::Event ZT_Hmlo_Press::tick(bool store_allowed)
{
    if (!m_count.tick())
        return Event::None;
    const State from = m_state;
    m_state = hmlo_press_row(from).after_countdown;
    if (from == State::Level_Held) {
        // The state is already Level_Done here, so a refused hold neither stores nor switches on
        // release. m_stored stays -1, and no button is marked.
        if (!store_allowed)
            return Event::Refused;
        m_stored = m_level;
        return Event::Store;
    }
    if (from == State::Dim_Delay)
        return Event::Start_Dimming;
    return Event::None;
}

// The event is read before the state returns to Idle, since it depends on the state. A second call
// finds Idle and reports None, which end_press relies on.
ZT_Hmlo_Press::Event ZT_Hmlo_Press::release()
{
    const Event e = hmlo_press_row(m_state).at_release;
    m_state = State::Idle;
    m_stored = -1;
    m_count.stop();
    return e;
}

// ---- switching popup -------------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Schalten::CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Schalten(
    CZT_Gui_Control_App_Hausstatus_HMLO *tile)
    : CZT_Gui_Control_Popup_Base_Kovr(tile)
{
}

// Gives null when the owner is gone or is not this kind of tile; callers check for that before
// using it.
CZT_Gui_Control_App_Hausstatus_HMLO *CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Schalten::tile() const
{
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_HMLO *>(owner());
}

// The arguments are row, column, row count and column count. High and Middle share the top row,
// Low and Off the second; minus and plus sit in the middle of the third, and the button that
// closes the popup is below them.
void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Schalten::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Kovr::layout_frame(size);
    set_grid(4, 4, 15);
    m_rect_level[0] = cell_rect_f(0, 0, 1, 2, 15);
    m_rect_level[1] = cell_rect_f(0, 2, 1, 2, 15);
    m_rect_level[2] = cell_rect_f(1, 0, 1, 2, 15);
    m_rect_level[3] = cell_rect_f(1, 2, 1, 2, 15);
    m_rect_minus = cell_rect_f(2, 1, 1, 1, 20);
    m_rect_plus = cell_rect_f(2, 2, 1, 1, 20);
    m_rect_end = cell_rect_f(3, 1, 1, 2, 20);
}

// The index of the rectangle is the level; -1 means the point lies on none of the four buttons.
int CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Schalten::level_at(const QPoint &pt) const
{
    for (int i = 0; i < 4; ++i)
        if (m_rect_level[i].contains(pt))
            return i;
    return -1;
}

void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Schalten::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Hausstatus_HMLO *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.setFont(owner_font());
    draw_frame(&p, t->m_color_popup_title, t->m_color_popup_bg, t->m_text);
    const bool settings = t->m_mode == 1;
    for (int i = 0; i < 4; ++i) {
        const QRectF &r = m_rect_level[i];
        const double w = r.width();
        // The flag is true for the level just stored, from the moment the hold time ends until
        // release() sets it back to -1.
        draw_button(&p, r.toRect(), t->m_color_popup_bg, settings ? QColor(Qt::red) : t->m_color_popup_line,
                    t->m_color_popup_line, QString(), i == m_press.stored_level(), 2, 6);
        t->draw_level_icon(p, r.adjusted(0.03 * w, 0.03 * w, -0.03 * w, -0.03 * w), i,
                           settings ? CZT_Gui_Control_App_Hausstatus_HMLO::Icon_Red
                                    : CZT_Gui_Control_App_Hausstatus_HMLO::Icon_Plain,
                           QString());
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(t->m_led[i] ? QColor(Qt::blue) : t->m_color_popup_bg);
        // The LED disc sits in the upper right corner and scales with the button: at a width of
        // 200 it is 14 across, starting 17 left of the right edge and 3 below the top.
        p.drawEllipse(QRectF(r.right() - 0.085 * w, r.top() + 0.015 * w, 0.07 * w, 0.07 * w));
    }
    const QColor bg = t->m_color_popup_bg, line = t->m_color_popup_line;
    draw_button(&p, m_rect_plus.toRect(), bg, line, line, tr("+"), false, 2, 6);
    draw_button(&p, m_rect_minus.toRect(), bg, line, line, tr("-"), false, 2, 6);
    draw_button(&p, m_rect_end.toRect(), bg, line, line, tr("Beenden"), false, 2, 6);
}

void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Schalten::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mousePressEvent(event);
    CZT_Gui_Control_App_Hausstatus_HMLO *t = tile();
    // Checked after the base handler, because the popup may no longer be visible once that has
    // run.
    if (!t || !isVisible())
        return;
    m_point_press = event->localPos().toPoint();
    if (m_rect_minus.contains(m_point_press) || m_rect_plus.contains(m_point_press)) {
        // Nothing is written yet; whether this becomes one step or continuous dimming is decided
        // by the countdown or the release.
        m_press.press_dim();
    } else if (m_rect_end.contains(m_point_press)) {
        show_popup(false, size_fraction(), square());
        return;
    } else {
        const int level = level_at(m_point_press);
        // A press beside the buttons leaves the state Idle, so its release reports nothing.
        if (level >= 0)
            m_press.press_level(level, ZT_Hmlo_Press::hold_ticks(t->m_save_time));
    }
    update();
}

void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Schalten::on_tick(int ms)
{
    CZT_Gui_Control_App_Hausstatus_HMLO *t = tile();
    if (!t || ms != 100)
        return;
    // Storing is allowed by parameter 7 or by settings mode, so with the parameter off it still
    // works from the edit menu.
    const ZT_Hmlo_Press::Event e = m_press.tick(t->m_save_always != 0 || t->m_mode == 1);
    if (e == ZT_Hmlo_Press::Event::Start_Dimming) {
        // The direction comes from where the press began, not from where the pointer is now. The
        // flags set here make the tile's 300 ms tick repeat the step until end_press clears them.
        if (m_rect_plus.contains(m_point_press))
            t->m_dim_up = true;
        else if (m_rect_minus.contains(m_point_press))
            t->m_dim_down = true;
    } else if (e == ZT_Hmlo_Press::Event::Store) {
        // A store is a 1 on the level's long-press port; for Middle, level 1, that is port 5.
        // stored_level() is valid here because tick() sets it together with this event.
        t->write_addr_value(unsigned(CZT_Gui_Control_App_Hausstatus_HMLO::long_port(m_press.stored_level())), 1);
        update();
    }
}

void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Schalten::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mouseReleaseEvent(event);
    CZT_Gui_Control_App_Hausstatus_HMLO *t = tile();
    if (!t)
        return;
    const QPoint pt = event->localPos().toPoint();
    const ZT_Hmlo_Press::Event e = m_press.release();
    if (e == ZT_Hmlo_Press::Event::Short_Press) {
        // The release point decides, not the press point: pressing High and letting go on Low
        // switches Low, and letting go beside the buttons switches nothing.
        const int level = level_at(pt);
        if (level >= 0) {
            // The tile shows the new level at once, before any telegram comes back.
            t->set_current_level(level);
            t->write_addr_value(unsigned(CZT_Gui_Control_App_Hausstatus_HMLO::short_port(level)), 1);
        }
    } else if (e == ZT_Hmlo_Press::Event::Dim_Step) {
        // A tap shorter than the delay gives exactly one step, provided the release is still on
        // plus or minus.
        if (m_rect_plus.contains(pt))
            t->dim_group(CZT_Gui_Control_App_Hausstatus_HMLO::DIM_STEP);
        else if (m_rect_minus.contains(pt))
            t->dim_group(-CZT_Gui_Control_App_Hausstatus_HMLO::DIM_STEP);
    }
    // Stop_Dimming has no branch above because clearing the flags here is what ends the dimming.
    end_press();
}

// Discards the event of its own release() call, so a press ended here neither switches nor dims.
// After mouseReleaseEvent the state is already Idle and the call changes nothing.
void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Schalten::end_press()
{
    m_press.release();
    if (CZT_Gui_Control_App_Hausstatus_HMLO *t = tile()) {
        t->m_dim_up = false;
        t->m_dim_down = false;
    }
    m_point_press = QPoint();
    update();
}

void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Schalten::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_Gui_Control_Popup_Base_Kovr::on_message(msg, data);
    if (hmlo_is_601(msg) && isVisible())
        update();
}

// ---- edit menu ------------------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten::CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten(
    CZT_Gui_Control_App_Hausstatus_HMLO *tile)
    : CZT_Gui_Control_Popup_Base_Kovr(tile)
{
}

CZT_Gui_Control_App_Hausstatus_HMLO *CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten::tile() const
{
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_HMLO *>(owner());
}

namespace {

// Place of a button in the grid of 4 columns and 5 rows, with columns as its width in cells. The
// text is translated when it is painted, not in the table.
struct Hmlo_Menu_Button {
    int row, column, columns;
    const char *text;
};


// In the order of CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten::Button.
const Hmlo_Menu_Button k_hmlo_menu[] = {
    {0, 0, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten", "Speichern")},
    {1, 0, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten", "LED setzen")},
    {2, 0, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten", "Gruppen H")},
    {2, 2, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten", "Gruppen M")},
    {3, 0, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten", "Gruppen L")},
    {3, 2, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten", "Gruppen O")},
    {4, 1, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten", "Beenden")},
};

// Painting order of the buttons.
const int k_hmlo_menu_paint[] = {0, 2, 3, 4, 5, 1, 6};

} // namespace

void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Kovr::layout_frame(size);
    set_grid(4, 5, 15);
    // One index links the enum, the table and the rectangles, so a new button needs the same
    // position in all three.
    for (int i = 0; i < BUTTONS; ++i)
        m_rect_button[i] = cell_rect_f(k_hmlo_menu[i].row, k_hmlo_menu[i].column, 1, k_hmlo_menu[i].columns, -1);
}

void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Hausstatus_HMLO *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.setFont(owner_font());
    draw_frame(&p, t->m_color_popup_title, t->m_color_popup_bg, t->m_text);
    // This order affects only what is painted first; rectangle and text still come from the same
    // index i.
    for (int i : k_hmlo_menu_paint)
        draw_button_f(&p, m_rect_button[i], t->m_color_popup_bg, t->m_color_popup_line, t->m_color_popup_line,
                      tr(k_hmlo_menu[i].text), false, 2, 6);
}

void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mousePressEvent(event);
    CZT_Gui_Control_App_Hausstatus_HMLO *t = tile();
    if (!t || !isVisible())
        return;
    const QPoint pt = event->localPos().toPoint();
    // Opens the next popup in this one's size and shape, and ignores a popup that no longer
    // exists.
    auto open = [this](CZT_Gui_Control_Popup_Base *popup) {
        if (popup)
            popup->show_popup(true, size_fraction(), square());
    };
    if (m_rect_button[Speichern].contains(pt)) {
        // Saving happens in the switching popup by a long press on a level.
        open(t->m_popup_switch);
    } else if (m_rect_button[LED_Setzen].contains(pt)) {
        open(t->m_popup_house_state);
    } else if (m_rect_button[Beenden].contains(pt)) {
        show_popup(false, size_fraction(), square());
        return;
    } else {
        for (int level = 0; level < 4; ++level) {
            // Relies on the four group buttons following each other in the enum from Gruppen_H on,
            // in level order: Gruppen_H + 2 is Low.
            if (!m_rect_button[Gruppen_H + level].contains(pt))
                continue;
            if (t->m_popup_group) {
                // The level must be set before the popup opens, because its showEvent counts the
                // rows for that level.
                t->m_popup_group->set_level(level);
                open(t->m_popup_group);
            }
            break;
        }
    }
    update();
}

void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_Gui_Control_Popup_Base_Kovr::on_message(msg, data);
    if (hmlo_is_601(msg) && isVisible())
        update();
}

// ---- output group ---------------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen::CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen(
    CZT_Gui_Control_App_Hausstatus_HMLO *tile)
    : CZT_Gui_Control_Popup_Base_Kovr(tile),
      m_pixmap_on(QStringLiteral(":/images/icons/checkbox_on.png")),
      m_pixmap_off(QStringLiteral(":/images/icons/checkbox_off.png")),
      m_copy(tile->m_settings)
{
    m_scroll.set_limits(k_free_rows, 3, true);
}

CZT_Gui_Control_App_Hausstatus_HMLO *CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen::tile() const
{
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_HMLO *>(owner());
}

// Both bounds protect the access to m_output[m_level][i]: an invalid level gives no rows, and the
// count never exceeds the record's slots.
int CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen::rows() const
{
    if (m_level < 0 || m_level > 3)
        return 0;
    return qBound(0, shown().m_output_count, int(CTRL_Settings_Hausstatus_HMLO::OUTPUTS));
}

// The data type of the address chooses the form: type 1 reads as on or off, type 6 as a percentage
// such as "50%", and other types as the plain number.
QString CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen::value_text(const CTRL_Hmlo_Output &slot)
{
    if (slot.m_addr_db.m_data_typ == 1)
        return slot.m_level != 0 ? tr("Ein") : tr("Aus");
    if (slot.m_addr_db.m_data_typ == 6)
        return QStringLiteral("%1%").arg(hmlo_number_text(slot.m_level));
    return hmlo_number_text(slot.m_level);
}

void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Kovr::layout_frame(size);
    set_grid(6, 6, 10);
    // These rectangles describe row 0; painting and hit testing shift them down by the row height
    // for the others.
    m_rect_box = cell_rect(0, 0, 1, 1, 0);
    m_rect_name = cell_rect(0, 1, 1, 5, 0);
    m_rect_value = cell_rect(0, 5, 1, 1, 0);
    m_rect_row = cell_rect(0, 0, 1, 6, 0);
    m_row_height = m_rect_row.height();
    m_rect_list = cell_rect(0, 0, 5, 6, 0);
    // Cutting half a row off the list leaves the last visible row partly covered, which shows that
    // there is more to scroll to.
    m_rect_list.setHeight(m_rect_list.height() - int(m_row_height / 2));
    m_rect_ok = cell_rect(5, 1, 1, 4, 10);
    m_scroll.set_view_height(m_rect_list.height());
}

void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Hausstatus_HMLO *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    draw_frame(&p, t->m_color_popup_title, t->m_color_popup_bg, t->m_text);
    const QColor line = t->m_color_popup_line, bg = t->m_color_popup_bg;
    QFont f = owner_font();
    f.setPixelSize(qMax(1, int(m_rect_box.height() * 0.4)));
    p.setFont(f);
    const int n = rows();
    if (n > 0) {
        // Rows scrolled partly out of the list must not paint over the title or the OK button.
        p.setClipRect(m_rect_list);
        const CTRL_Settings_Hausstatus_HMLO &rec = shown();
        for (int i = 0; i < n; ++i) {
            const CTRL_Hmlo_Output &slot = rec.m_output[m_level][i];
            // The scroll offset is added here and subtracted in tap_row; the two must stay
            // opposite. With a row height of 40 and an offset of -60, row 2 is shifted by 20.
            const int dy = int(i * m_row_height) + m_scroll.offset();
            t->draw_pixmap(p, m_rect_box.translated(0, dy), slot.m_member ? &m_pixmap_on : &m_pixmap_off,
                           Qt::AlignCenter, true, 0);
            p.setPen(QPen(line, 1));
            p.drawText(m_rect_name.translated(0, dy), Qt::AlignLeft | Qt::AlignVCenter,
                       caption_from_name(QString::fromUtf8(slot.m_addr_db.m_str_comment)));
            p.setPen(QPen(line, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(bg);
            p.drawText(m_rect_value.translated(0, dy), Qt::AlignCenter, value_text(slot));
            p.setPen(QPen(line, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const QRect row = m_rect_row.translated(0, dy);
            p.drawLine(row.bottomLeft(), row.bottomRight());
        }
        p.setClipping(false);
    }
    // While the settings are still awaited, a layer of 85 % opacity with a loading text covers the
    // rows. Offline it is left out, so the rows stay readable.
    if (!m_copy.editable() && host()->connected()) {
        p.setOpacity(0.85);
        p.setPen(Qt::NoPen);
        p.setBrush(bg);
        p.drawRect(m_rect_list);
        p.setOpacity(1.0);
        p.setPen(QPen(line, 1));
        p.drawText(m_rect_list, Qt::AlignCenter, CZT_Gui_Control_Popup_Hausstatus_Brush::loading_text());
    }
    draw_button(&p, m_rect_ok, bg, line, line, tr("OK"), false, 2, 6);
}

// The copy is taken first, since rows() counts what shown() returns. Each opening starts at the
// top of the list.
void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::showEvent(event);
    m_copy.take();
    m_scroll.reset();
    m_scroll.set_rows(rows(), m_row_height);
}

// Discards edits that were not accepted; after OK they have already been committed.
void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen::hideEvent(QHideEvent *event)
{
    m_copy.drop();
    CZT_Gui_Control_Popup_Base_Kovr::hideEvent(event);
}

void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mousePressEvent(event);
    m_scroll.press(event->localPos().toPoint());
}

void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen::mouseMoveEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mouseMoveEvent(event);
    // The row count is refreshed before moving, because a settings reply may have changed it since
    // the list was opened.
    m_scroll.set_rows(rows(), m_row_height);
    m_scroll.move(event->localPos().toPoint());
    update();
}

void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen::wheelEvent(QWheelEvent *event)
{
    m_scroll.set_rows(rows(), m_row_height);
    const QPoint d = event->angleDelta();
    // Falls back to the horizontal delta when there is no vertical one, so a sideways wheel
    // scrolls the list as well.
    m_scroll.wheel(d.y() != 0 ? d.y() : d.x());
    update();
}

void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mouseReleaseEvent(event);
    const QPoint pt = event->localPos().toPoint();
    // Must be read before release() ends the gesture. A release after dragging counts as scrolling
    // and must not toggle a row or press OK.
    const bool dragged = m_scroll.dragged();
    m_scroll.release();
    if (!tile() || !isVisible() || dragged) {
        update();
        return;
    }
    if (m_rect_ok.contains(pt))
        accept_popup();
    else
        tap_row(pt);
    update();
}

// Finds the tapped row and changes it in the working copy. The box toggles membership, the value
// is switched or typed in, and a tap on the name does nothing.
void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen::tap_row(const QPoint &pt)
{
    if (!m_rect_list.contains(pt))
        return;
    // Converts the point to the unscrolled list. With a row height of 40 and an offset of -60, a
    // tap 50 below the list's top becomes 110 and so hits row 2, which spans 80 to 119.
    const QPoint q(pt.x(), pt.y() - m_scroll.offset());
    const int n = rows();
    for (int i = 0; i < n; ++i) {
        const int dy = int(i * m_row_height);
        const bool in_box = m_rect_box.translated(0, dy).contains(q);
        const bool in_value = m_rect_value.translated(0, dy).contains(q);
        if (!in_box && !in_value)
            continue;
        CTRL_Settings_Hausstatus_HMLO *rec = m_copy.edit();
        if (!rec)
            return; // not received: nothing is edited
        CTRL_Hmlo_Output &slot = rec->m_output[m_level][i];
        if (in_box) {
            slot.m_member = slot.m_member ? 0 : 1;
        } else if (slot.m_addr_db.m_data_typ == 1) {
            // A switching output knows just 0 and 1, so a tap flips it without opening the
            // keyboard.
            slot.m_level = slot.m_level != 0 ? 0 : 1;
        } else {
            CZT_Gui_Control_App_Hausstatus_HMLO *t = tile();
            // The keyboard is created at the first need and used again for later rows; its input,
            // range and tag are therefore set at each opening.
            if (!m_keyboard) {
                m_keyboard = new CZT_Gui_Control_Popup_Keyboard_10(t);
                connect(m_keyboard.data(), &CZT_Gui_Control_Popup_Keyboard_10::signal_ok, this,
                        &CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen::slot_keyboard_ok);
                m_keyboard->m_color_frame = t->m_color_popup_title;
                m_keyboard->m_color_bg = t->m_color_popup_bg;
                m_keyboard->m_color_text = t->m_color_popup_line;
            }
            m_keyboard->m_str_input = hmlo_number_text(slot.m_level);
            if (slot.m_addr_db.m_data_typ == 6)
                m_keyboard->set_range(0, 100);
            else
                m_keyboard->set_range(0, 0);
            // The tag carries the row index to slot_keyboard_ok, which has no other way to know
            // which output was being edited.
            m_keyboard->m_str_tag = QStringLiteral("%1").arg(i);
            m_keyboard->show_keyboard();
        }
        return;
    }
}

void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen::slot_keyboard_ok()
{
    if (!m_keyboard)
        return;
    bool ok = false;
    const uint n = m_keyboard->m_str_tag.toUInt(&ok);
    // The row is checked again because a settings reply may have reduced the outputs while the
    // keyboard was open. A tag that is no number is dropped too.
    if (!ok || int(n) >= rows()) {
        update();
        return;
    }
    // An entry that is no number counts as 0.
    if (CTRL_Settings_Hausstatus_HMLO *rec = m_copy.edit())
        rec->m_output[m_level][n].m_level = ZT_Keypad_Reader::number(m_keyboard->m_str_input).value_or(0.0);
    update();
}

void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen::close_popup()
{
    // Closing without OK throws the edits away before the base closes the popup.
    m_copy.drop();
    CZT_Gui_Control_Popup_Base_Kovr::close_popup();
}

void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen::accept_popup()
{
    CZT_Gui_Control_App_Hausstatus_HMLO *t = tile();
    if (!t)
        return;
    // The write refuses what it cannot send (offline, not received); the
    // edits stay in the tile's record.
    m_copy.commit();
    // Has to follow the commit, because the edits must be in the tile's m_settings before it is
    // sent.
    t->write_settings();
    CZT_Gui_Control_Popup_Base_Kovr::accept_popup();
}

void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen::on_message(CZT_Network_Msg *msg,
                                                                             unsigned char *data)
{
    CZT_Gui_Control_Popup_Base_Kovr::on_message(msg, data);
    CZT_Gui_Control_App_Hausstatus_HMLO *t = tile();
    // Replies for other blocks are ignored; only one that carries this tile's GUID refreshes the
    // list.
    if (!t || !isVisible() || !zt_settings_reply_for(t->m_settings.get_guid(), msg, data))
        return;
    m_copy.follow();
    // The reply may bring a different number of outputs, so the scroll range is set anew.
    m_scroll.set_rows(rows(), m_row_height);
    update();
}

// ---- house-state popup ----------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Hausstatus::CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Hausstatus(
    CZT_Gui_Control_App_Hausstatus_HMLO *tile)
    : CZT_Gui_Control_Popup_Hausstatus_Brush(tile, k_hmlo_grid), m_copy(tile->m_settings)
{
    set_clock_row_visible(true);
}

CZT_Gui_Control_App_Hausstatus_HMLO *CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Hausstatus::hmlo() const
{
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_HMLO *>(owner());
}

// Rows 0 to 2 are the matrix that the tile reads in level_of_house_state, and row 3 is the four
// timers, whose m_active holds a level rather than a yes or no. With Low chosen, a tap on row 1,
// column 3 stores 2 there; with the brush off it stores 4, meaning no level.
void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Hausstatus::apply_brush(CTRL_Settings_Hausstatus_Base &record, int row,
                                                                      int column)
{
    if (column < 0 || column > 3)
        return;
    const int level = m_brush_on ? m_chosen_level : 4;
    if (row >= 0 && row < 3)
        record.m_mode[row][column] = level;
    else if (row == 3)
        record.m_timer[column].m_active = level;
}

// Cells with a level get an empty text, because paint_strip draws their icon; cells at 4 get
// dashes. Texts are set in both cases, so old dashes disappear when a level is assigned.
void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Hausstatus::refresh_cells()
{
    const CTRL_Settings_Hausstatus_HMLO &rec = shown();
    const QString dashes = QString::fromUtf8(k_hmlo_dashes);
    for (int s = 0; s < 3; ++s)
        for (int p = 0; p < 4; ++p)
            set_cell_text(s, p, 0, rec.m_mode[s][p] == 4 ? dashes : QString(), Qt::black);
    for (int t = 0; t < 4; ++t) {
        const CTRL_Hausstatus_Timer &tm = rec.m_timer[t];
        // Minutes are padded to two digits and hours are not: 6 hours and 5 minutes read "6:05".
        const QString time = QStringLiteral("%1:%2").arg(tm.m_hour).arg(tm.m_minute, 2, 10, QLatin1Char('0'));
        set_cell_text(3, t, 0, tm.m_active == 4 ? dashes : time, Qt::black);
        set_cell_text(3, t, 1, QString(), Qt::black);
    }
}

void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Hausstatus::on_cell_tapped(int row, int column, int sub_cell)
{
    // In the clock row, taps count on the time (sub-cell 0) and on the level icon (sub-cell 3).
    if (row == 3 && sub_cell != 0 && sub_cell != 3)
        return;
    CZT_Gui_Control_Popup_Hausstatus_Brush::on_cell_tapped(row, column, sub_cell);
}

void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Hausstatus::on_cell_held(int row, int column, int sub_cell)
{
    // A timer without a level does not react to holding; it must first be given one by a tap.
    if (row != 3 || column < 0 || column > 3 || shown().m_timer[column].m_active == 4)
        return;
    CZT_Gui_Control_Popup_Hausstatus_Brush::on_cell_held(row, column, sub_cell);
}

void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Hausstatus::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Hausstatus_Brush::layout_frame(size);
    // Orientation 1 places the four icons side by side, starting at columns 1, 4, 7 and 10;
    // otherwise they are stacked, starting at those same rows.
    if (orientation() == 1) {
        m_rect_dashes = cell_rect_f(2, 4, 1, 5, 0);
        for (int i = 0; i < 4; ++i)
            m_rect_level[i] = cell_rect_f(2, 1 + 3 * i, 3, 3, 15);
    } else {
        m_rect_dashes = cell_rect_f(0, 2, 1, 4, 0);
        for (int i = 0; i < 4; ++i)
            m_rect_level[i] = cell_rect_f(1 + 3 * i, 2, 3, 4, 15);
    }
}

void CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Hausstatus::paint_strip(QPainter &p)
{
    CZT_Gui_Control_App_Hausstatus_HMLO *t = hmlo();
    if (!t)
        return;
    CZT_Gui_Control_Popup_Hausstatus_Brush::paint_strip(p);
    // With the brush on, the strip offers the levels and marks the chosen one in green; with it
    // off, the levels are not shown and cannot be chosen.
    if (m_brush_on) {
        for (int i = 0; i < 4; ++i)
            t->draw_level_icon(p, m_rect_level[i], i,
                               i == m_chosen_level ? CZT_Gui_Control_App_Hausstatus_HMLO::Icon_Green
                                                   : CZT_Gui_Control_App_Hausstatus_HMLO::Icon_Plain,
                               i == 3 ? tr("Aus") : QString());
    } else {
        paint_brush_off(p, m_rect_dashes);
    }
    const CTRL_Settings_Hausstatus_HMLO &rec = shown();
    for (int s = 0; s < 3; ++s)
        for (int c = 0; c < 4; ++c)
            if (rec.m_mode[s][c] != 4)
                t->draw_level_icon(p, get_cell_rect(s, c, 2), rec.m_mode[s][c],
                                   CZT_Gui_Control_App_Hausstatus_HMLO::Icon_Plain, QString());
    if (!clock_row_visible())
        return;
    for (int c = 0; c < 4; ++c)
        if (rec.m_timer[c].m_active != 4)
            t->draw_level_icon(p, get_cell_rect(3, c, 3), rec.m_timer[c].m_active,
                               CZT_Gui_Control_App_Hausstatus_HMLO::Icon_Plain, QString());
}

// Returns true when the press was used. The base gets it first, and the level icons react only
// while the brush is on, as they are not painted otherwise.
bool CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Hausstatus::press_strip(const QPoint &pt)
{
    if (CZT_Gui_Control_Popup_Hausstatus_Brush::press_strip(pt))
        return true;
    if (!m_brush_on)
        return false;
    for (int i = 0; i < 4; ++i) {
        if (m_rect_level[i].contains(pt)) {
            // Only remembers the choice; the record changes when apply_brush later writes it into
            // a cell.
            m_chosen_level = i;
            return true;
        }
    }
    return false;
}
