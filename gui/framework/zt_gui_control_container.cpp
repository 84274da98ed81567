/*
 * Runs one visualisation page: a scroll area holds a canvas, and the canvas holds the page's
 * controls. The canvas keeps a bounded copy of the page record, creates controls from the
 * project's page found by GUID, either on request or later through ensure_controls(), and writes
 * them back with sync_controls(true). Telegrams reach the controls through an index by group
 * address, messages go to the whole list, and time reaches only the controls on the tick list. In
 * app mode it also scales controls from their design rectangles and turns drags, swipes and
 * pinches into scrolling, page changes and zoom. With an editor it draws the raster and the rubber
 * band.
 */
#include "gui/framework/zt_gui_control_container.h"

#include "gui/framework/zt_bounded_number.h"

#include <QGestureEvent>
#include <algorithm>
#include <cstring>
#include <QMouseEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QScrollBar>
#include <QSet>
#include <QSwipeGesture>
#include <QUuid>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_undo.h"
#include "gui/framework/zt_gui_editor.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_operator_commands.h"
#include "model/zt_addr.h"
#include "model/zt_gui_types.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"

// The canvas must exist first, because the mode is asked of its host, which may differ from the
// host passed in. setWidget() then hands the canvas to the scroll area, which owns it from there
// on.
CZT_Gui_Control_Container_Sv::CZT_Gui_Control_Container_Sv(QWidget *parent, CZT_Gui_Main_Form *tab_form,
                                                           ZT_GUI_Page &page, ZT_Gui_Host *host)
    : QScrollArea(parent)
{
    m_container = new CZT_Gui_Control_Container(this, tab_form, page, host);
    const bool app = m_container->host()->app_mode();
    if (!app)
        set_background_color(QColor(Qt::lightGray));
    setWidget(m_container);
    // The canvas sets its own fixed size in apply_page_properties(); a resizable widget would be
    // stretched to the viewport instead.
    setWidgetResizable(false);
    setAlignment(Qt::AlignCenter);
    if (app) {
        // The bars are only hidden. drag_scroll() still moves the page through their values, and
        // mouse_swipe_release() reads them to see whether the page has scrolled.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFrameShape(QFrame::NoFrame);
    }
    // The canvas applied its colours before it had its scroll area.
    m_container->apply_page_properties();
}

CZT_Gui_Control_Container_Sv::~CZT_Gui_Control_Container_Sv()
{
    // The canvas is hidden and destroyed after this scroll area is gone.
    m_container->m_scroll_area = nullptr;
}

void CZT_Gui_Control_Container_Sv::set_background_color(const QColor &color)
{
    // Both widgets are coloured because the viewport covers the inside and the area itself draws
    // the frame. Light, Dark and Shadow are set along with Window so that a frame drawn in those
    // roles shows no edge of another colour.
    for (QWidget *w : {static_cast<QWidget *>(viewport()), static_cast<QWidget *>(this)}) {
        QPalette pal = w->palette();
        for (QPalette::ColorRole r : {QPalette::Window, QPalette::Light, QPalette::Dark, QPalette::Shadow})
            pal.setBrush(QPalette::All, r, QBrush(color));
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
}

CZT_Gui_Control_Container::CZT_Gui_Control_Container(CZT_Gui_Control_Container_Sv *parent,
                                                     CZT_Gui_Main_Form *tab_form, ZT_GUI_Page &page,
                                                     ZT_Gui_Host *host)
    : QWidget(parent), m_tab_form(tab_form), m_scroll_area(parent), m_host(host),
      m_undo(new CZT_Gui_Control_Undo(this))
{
    // page is the caller's record, not a copy, so the new GUID lands there too. sync_controls()
    // later looks the page up by this GUID in the project, and would find nothing if only the
    // canvas knew it.
    if (page.m_str_guid.isEmpty()) {
        page.m_str_guid = QUuid::createUuid().toString().toUtf8();
        // The page's controls were read as its own by the empty GUID: they
        // follow the new one, so that the page keeps them when written.
        for (ZT_GUI_Control &c : page.m_list_control)
            if (c.m_str_guid_parent_page.isEmpty())
                c.m_str_guid_parent_page = page.m_str_guid;
    }
    m_page = page;
    m_page.m_list_control = page.m_list_control;
    // A damaged or hostile record's sizes would wrap the numbers the page
    // paints and places controls with.
    for (size_t i = 0; i < m_sizes_read.size(); ++i)
        m_sizes_read[i] = page.*ZT_GUI_Page::size_fields()[i];
    zt_bound_page_size(m_page);
    setAcceptDrops(true);
    m_app = this->host()->app_mode();
    apply_page_properties();
    installEventFilter(this);
    if (m_app) {
        grabGesture(Qt::PanGesture);
        grabGesture(Qt::PinchGesture);
        grabGesture(Qt::SwipeGesture);
        grabGesture(Qt::TapAndHoldGesture);
    }
}

// Gives the page record to write back. A size that still equals the bounded form of what was read
// returns to the value read, so opening and saving a page does not alter it; a size changed to
// something else since then is kept as it is now.
ZT_GUI_Page CZT_Gui_Control_Container::stored_page() const
{
    ZT_GUI_Page out = m_page;
    for (size_t i = 0; i < m_sizes_read.size(); ++i) {
        int &now = out.*ZT_GUI_Page::size_fields()[i];
        if (now == zt_size_pixels(m_sizes_read[i]))
            now = m_sizes_read[i];
    }
    return out;
}

CZT_Gui_Control_Container::~CZT_Gui_Control_Container()
{
    // The controls go with the widget after the members: none leaves then.
    for (CZT_Gui_Control *c : m_ticking)
        if (c)
            c->m_tick_joined = false;
    m_ticking.clear();
}

void CZT_Gui_Control_Container::apply_page_properties()
{
    // App mode takes the page's design size, and fit_controls() divides by the same m_width and
    // m_height. Otherwise the larger working area of the virtual size is used, on which
    // paintEvent() marks the design size. Both are held to at least 1 pixel.
    if (host()->app_mode())
        setFixedSize(qMax(1, m_page.m_width), qMax(1, m_page.m_height));
    else
        setFixedSize(qMax(1, m_page.m_width_virt), qMax(1, m_page.m_height_virt));
    ZT_Gui_Host *h = host();
    // A null pixmap means that no image is named; paintEvent() tests for that before drawing.
    m_pixmap_bg = m_page.m_str_image_bg.isEmpty() ? nullptr
                                                  : h->project_pixmap(QString::fromUtf8(m_page.m_str_image_bg));
    m_pixmap_icon = m_page.m_str_image_icon.isEmpty()
                        ? nullptr
                        : h->project_pixmap(QString::fromUtf8(m_page.m_str_image_icon));
    m_color_bg = parse_color_hex(QString::fromUtf8(m_page.m_str_bg_color));
    m_color_frame = parse_color_hex(QString::fromUtf8(m_page.m_str_frame_color));
    if (host()->app_mode() && m_scroll_area)
        m_scroll_area->set_background_color(m_color_frame);
    update();
}

// Copies controls between canvas and project. To the project, the page's list is emptied and
// refilled in canvas order from stored_record(), so a control no longer on the canvas disappears
// from the project. From the project, controls are added to those already here, so a second load
// without clearing would not replace the first.
void CZT_Gui_Control_Container::sync_controls(bool to_project)
{
    ZT_GUI_Page_List *pages = host()->project_gui_pages();
    if (!pages)
        return;
    ZT_GUI_Page *pp = find_gui_page(*pages, m_page.m_str_guid);
    if (!pp)
        return; // a page the project does not hold: nothing to read or write
    if (to_project) {
        pp->m_list_control.clear();
        for (CZT_Gui_Control *c : m_list_controls)
            pp->add_or_update_control(c->stored_record());
        return;
    }
    for (int i = 0; i < pp->m_list_control.size(); ++i)
        create_control(pp->m_list_control[i], true);
    // Telegrams are delivered by the index, so it has to cover the controls just created.
    rebuild_telegram_index();
}

// Builds the controls of a page whose creation was put off; later calls return at once. The steps
// depend on each other: controls are created, attached to their parents, then scaled, since
// fit_controls() goes by parentWidget(), then refreshed. Only after that do they take current
// values and the settings received meanwhile.
void CZT_Gui_Control_Container::ensure_controls()
{
    if (!m_controls_deferred)
        return;
    // Cleared before the work starts, so a call that comes back here during the build returns
    // instead of creating the controls twice.
    m_controls_deferred = false;
    sync_controls(false);
    // Loading is not an edit, so the modified state is reset after the controls are created.
    set_modified(false);
    attach_controls();
    fit_controls();
    refresh_controls();
    // What arrived before the page was built.
    const QList<CZT_Gui_Control *> built = m_list_controls;
    // The walk uses a copy of the list, so it stays valid should a control's restore_values()
    // change m_list_controls.
    for (CZT_Gui_Control *c : built)
        c->restore_values();
    if (m_received_settings)
        m_received_settings->replay(this);
    // Indexes over several pages learn of the new controls.
    if (!m_list_controls.isEmpty())
        zt_telegram_keys_changed(m_list_controls.first());
}

// Remembers the latest settings text for each key so that a page built later can be given it. A
// disconnect message empties the store, as the texts belong to the link that has ended; messages
// with other ids, and those without data, are ignored.
void ZT_Gui_Received_Settings::take(const CZT_Network_Msg *msg, const unsigned char *data)
{
    if (!msg)
        return;
    if (msg->id == zt_msg::k_local_disconnected) {
        clear();
        return;
    }
    if (msg->id != zt_msg::k_block_settings || !data || msg->size == 0)
        return;
    // The size is unsigned and is capped before the conversion to int, where a larger number would
    // turn negative.
    const int len = int(qMin<quint32>(msg->size, 0x7fffffff));
    // The text ends at the first NUL, or at the message size when there is none, so nothing is
    // read past the message. The NUL is not kept; replay() appends one again.
    const void *end = std::memchr(data, '\0', size_t(len));
    const QByteArray text(reinterpret_cast<const char *>(data),
                          end ? int(static_cast<const unsigned char *>(end) - data) : len);
    // "key;settings", a leading ';' skipped; a reply without its text part
    // changes nothing for a control, so it is not kept.
    const int from = text.startsWith(';') ? 1 : 0;
    // For ";12;a=1" from is 1 and sep is 3, giving the key "12", while the text is stored whole
    // with its leading ';'. "12;" has nothing after the separator and ";;x" has an empty key, so
    // both are dropped.
    const int sep = text.indexOf(';', from);
    if (sep <= from || sep + 1 >= text.size())
        return;
    const QByteArray key = text.mid(from, sep - from);
    // m_keys holds each key once, in the order of first arrival. A repeated key replaces its text
    // but keeps its place, which is the order replay() sends in.
    if (!m_payloads.contains(key))
        m_keys.append(key);
    m_payloads.insert(key, text);
}

void ZT_Gui_Received_Settings::clear()
{
    m_keys.clear();
    m_payloads.clear();
}

void ZT_Gui_Received_Settings::replay(CZT_Gui_Control_Container *page) const
{
    for (const QByteArray &key : m_keys) {
        // A separate copy for each replay: controls get a writable pointer, and appending detaches
        // the bytes from the stored ones. The size includes the added NUL, so a 7 byte text is
        // sent as 8.
        QByteArray payload = m_payloads.value(key);
        payload.append('\0');
        CZT_Network_Msg msg{};
        msg.id = zt_msg::k_block_settings;
        msg.size = quint32(payload.size());
        msg.size_padded = zt_msg_padded_size(msg.size);
        msg.cob_id = k_msg_cob_id;
        page->forward_message(&msg, reinterpret_cast<unsigned char *>(payload.data()));
    }
}

// Makes sure that every page in the list has its controls, then returns the same list, so a caller
// can wrap a list it is about to walk. Null entries are passed over but stay in the result.
QList<CZT_Gui_Control_Container *> gui_built_pages(const QList<CZT_Gui_Control_Container *> &pages)
{
    for (CZT_Gui_Control_Container *p : pages)
        if (p)
            p->ensure_controls();
    return pages;
}

void CZT_Gui_Control_Container::attach_controls()
{
    for (CZT_Gui_Control *c : m_list_controls)
        c->attach_to_parent();
}

void CZT_Gui_Control_Container::refresh_controls()
{
    for (CZT_Gui_Control *c : m_list_controls) {
        // A refresh may leave a control with something to count down, so each one asks for the
        // tick afterwards.
        c->refresh();
        c->update_tick();
    }
}

// Hands a message to the controls in list order. On a login each control gets on_link_online()
// directly before its own on_message(), so the first control has finished with both before the
// second gets either. They share one data buffer, so a change made in it by one control is seen by
// the next.
void CZT_Gui_Control_Container::forward_message(CZT_Network_Msg *msg, unsigned char *data)
{
    const bool online = msg && msg->id == zt_msg::k_login_ok;
    for (CZT_Gui_Control *c : m_list_controls) {
        if (online)
            c->on_link_online();
        c->on_message(msg, data);
        c->update_tick();
    }
}

void CZT_Gui_Control_Container::rebuild_telegram_index()
{
    m_tgm_index.clear();
    m_tgm_all.clear();
    for (CZT_Gui_Control *c : m_list_controls) {
        // Such a control is kept out of the index, as forward_telegram() finds it through
        // m_tgm_all.
        if (c->wants_all_telegrams()) {
            m_tgm_all.push_back(c);
            continue;
        }
        m_tgm_index.add(c);
    }
    m_tgm_index.mark_built();
}

// Bypasses the address index: each control gets the telegram, whatever its addresses.
void CZT_Gui_Control_Container::forward_telegram_all(const ZT_Addr_Tgm &tgm)
{
    for (CZT_Gui_Control *c : m_list_controls) {
        ZT_Addr_Tgm copy = tgm;
        c->on_telegram(copy);
        c->update_tick();
    }
}

// Delivers a telegram to the controls indexed under its address and to those that want every
// telegram. A stale index is rebuilt first, which also refreshes m_tgm_all, so the choice of path
// below rests on current data.
void CZT_Gui_Control_Container::forward_telegram(const ZT_Addr_Tgm &tgm)
{
    // Controls not indexed under the group address would take no action.
    if (m_tgm_index.stale())
        rebuild_telegram_index();
    if (m_tgm_all.empty()) {
        m_tgm_index.deliver(tgm);
        return;
    }
    // Some control takes everything: keep the list order over both kinds.
    std::vector<CZT_Gui_Control *> hit;
    // The targets are copied, as handling a telegram may lead to a rebuild of the index, which
    // would invalidate the pointer. The list below is copied for a like reason.
    if (const std::vector<CZT_Gui_Control *> *t = m_tgm_index.targets(tgm))
        hit = *t;
    const QList<CZT_Gui_Control *> list = m_list_controls;
    for (CZT_Gui_Control *c : list) {
        // One test covers both kinds, so a control gets the telegram once even if both conditions
        // hold.
        if (c->wants_all_telegrams() || std::find(hit.begin(), hit.end(), c) != hit.end()) {
            ZT_Addr_Tgm copy = tgm;
            c->on_telegram(copy);
            c->update_tick();
        }
    }
}

// Puts a control on the tick list once; the flag in the control turns a second call into a no-op.
// tick_busy_started is emitted only when the page was idle before, so whoever drives the ticks
// hears of the start, not of each control. The new entry goes to the end and the next tick() sorts
// it in.
void CZT_Gui_Control_Container::tick_join(CZT_Gui_Control *control)
{
    if (control->m_tick_joined)
        return;
    const bool was_busy = tick_busy();
    control->m_tick_joined = true;
    m_ticking.push_back(control);
    m_ticking_sorted = false;
    if (!was_busy)
        emit tick_busy_started();
}

void CZT_Gui_Control_Container::tick_leave(CZT_Gui_Control *control)
{
    control->m_tick_joined = false;
    auto it = std::find(m_ticking.begin(), m_ticking.end(), control);
    if (it == m_ticking.end())
        return;
    if (m_ticking_busy)
        *it = nullptr; // the walk in tick() skips it and compacts the list
    else
        m_ticking.erase(it);
}

// The flag does double duty here: it is cleared for all entries, then set again as each control is
// picked from m_list_controls, so a control cannot be added twice. An entry not found there stays
// cleared and may join again later.
void CZT_Gui_Control_Container::sort_ticking()
{
    // List order, as the controls were walked before; a control that left
    // the list leaves the tick too.
    QSet<CZT_Gui_Control *> joined;
    for (CZT_Gui_Control *c : m_ticking)
        if (c) {
            c->m_tick_joined = false;
            joined.insert(c);
        }
    m_ticking.clear();
    for (CZT_Gui_Control *c : qAsConst(m_list_controls))
        if (!c->m_tick_joined && joined.contains(c)) {
            c->m_tick_joined = true;
            m_ticking.push_back(c);
        }
    m_ticking_sorted = true;
    // tick() compares this size to notice added or removed controls. A change of order alone
    // leaves the size equal, so it takes effect only once m_ticking_sorted is cleared.
    m_ticking_list_size = m_list_controls.size();
}

// Moves the page's running controls on by ms, then drops those that have finished, and last counts
// a long press. The list must keep its positions during the first walk, so tick_leave() only nulls
// entries while m_ticking_busy is set and tick_join() only appends.
void CZT_Gui_Control_Container::tick(int ms)
{
    // Only the controls whose countdown, hold or popup runs (or that act
    // while shown) are on the list; the rest has nothing to tick.
    if (!m_ticking_sorted || m_ticking_list_size != m_list_controls.size())
        sort_ticking();
    m_ticking_busy = true;
    const size_t count = m_ticking.size(); // joined during the walk: next tick
    for (size_t i = 0; i < count; ++i) {
        CZT_Gui_Control *c = m_ticking[i];
        // Asked again right before the call, since the tick of an earlier control may have ended
        // this one's work.
        if (c && c->needs_tick())
            c->tick(ms);
    }
    m_ticking_busy = false;
    // A control is dropped only after its tick. The walk stops at the old count, so those that
    // joined meanwhile stay for their first tick.
    for (size_t i = 0; i < count; ++i) {
        CZT_Gui_Control *c = m_ticking[i];
        if (c && !c->needs_tick()) {
            c->m_tick_joined = false;
            m_ticking[i] = nullptr;
        }
    }
    m_ticking.erase(std::remove(m_ticking.begin(), m_ticking.end(), nullptr), m_ticking.end());
    // Only ticks of 1000 ms count towards the long press, so ticks of another length do not
    // shorten it.
    if (ms != 1000 || !m_pressed)
        return;
    // n is the count before this tick: 0 to 4 return, and the sixth tick with the button still
    // down shows the bottom bar. Clearing m_pressed makes that happen once per press.
    const int n = m_press_ticks++;
    if (n < 5)
        return;
    m_pressed = false;
    m_press_ticks = 0;
    if (ZT_Operator_Commands *commands = host()->operator_commands())
        commands->show_bottom_bar();
}

// Has no effect in app mode, nor on a canvas with neither tab form nor editor, as nothing is
// edited there.
void CZT_Gui_Control_Container::set_modified(bool modified)
{
    ZT_Gui_Editor *ed = editor();
    if (host()->app_mode() || (!m_tab_form && !ed))
        return;
    m_modified = modified;
    if (ed)
        ed->update_modified_state();
}

QStringList CZT_Gui_Control_Container::used_images() const
{
    if (m_page.m_str_image_bg.isEmpty())
        return {};
    return {QString::fromUtf8(m_page.m_str_image_bg)};
}

QStringList CZT_Gui_Control_Container::texts() const
{
    if (m_page.m_str_caption.isEmpty())
        return {};
    return {QString::fromUtf8(m_page.m_str_caption)};
}

// Watches presses, moves and keys without consuming them, apart from the Back key in app mode. The
// watched object can be a control as well as the page, so positions are taken on the screen: they
// stay comparable between widgets and while the page scrolls under the pointer.
bool CZT_Gui_Control_Container::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (host()->app_mode()) {
            m_drag_scroll_active = false;
            m_point_press = m_point_drag = me->screenPos().toPoint();
            mouse_swipe_press(watched, me);
        }
        const bool was_busy = tick_busy();
        m_pressed = true;
        if (!was_busy)
            emit tick_busy_started(); // the long press counts on the ticks
        break;
    }
    case QEvent::MouseButtonRelease:
        // Comes before the resets below, because it still needs m_drag_scroll_blocked as it was
        // during the press.
        mouse_swipe_release(static_cast<QMouseEvent *>(event));
        // The point (0, 0) stands for no press: drag_scroll() tests it with isNull().
        m_point_press = m_point_drag = QPoint(0, 0);
        m_drag_scroll_blocked = false;
        m_pressed = false;
        m_press_ticks = 0;
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Back && host()->app_mode()) {
            host()->go_prev_page();
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (host()->play() && host()->app_mode())
            drag_scroll(static_cast<QMouseEvent *>(event)->screenPos().toPoint());
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

namespace {
// Without a scroll area this gives the same point at press and release, so the check for a
// scrolled page then never stops a swipe.
QPoint scroll_position(const QScrollArea *area)
{
    if (!area)
        return QPoint();
    return QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
}
} // namespace

void CZT_Gui_Control_Container::mouse_swipe_press(QObject *watched, QMouseEvent *event)
{
    // A touch swipe comes as a gesture; the mouse events made from the
    // touch do not swipe again. A control that turns pages itself keeps
    // its drags.
    if (event == m_swipe_press)
        return;
    // The pointer serves only to recognise an event already handled and is not dereferenced later.
    // The release clears it, so a new event at the same address counts as new.
    m_swipe_press = event;
    // When the page itself is watched the cast gives null, and the check for a type with its own
    // swipe does not apply.
    const auto *control = qobject_cast<CZT_Gui_Control *>(watched);
    m_swipe_armed = event->button() == Qt::LeftButton && event->source() == Qt::MouseEventNotSynthesized &&
                    !(control && (gui_type_flags(control->m_record.m_typ) & k_gui_type_own_swipe));
    m_swipe_from = event->screenPos().toPoint();
    m_swipe_scroll = scroll_position(m_scroll_area);
}

void CZT_Gui_Control_Container::mouse_swipe_release(QMouseEvent *event)
{
    m_swipe_press = nullptr;
    if (!m_swipe_armed)
        return;
    // Disarmed before the checks, so a press yields at most one swipe even when a check refuses
    // it.
    m_swipe_armed = false;
    // Not while a slider or a popup takes the pointer, nor when the drag
    // scrolled the page.
    if (!host()->app_mode() || !host()->play() || m_drag_scroll_blocked || event->button() != Qt::LeftButton ||
        scroll_position(m_scroll_area) != m_swipe_scroll)
        return;
    // Take d = (-300, 120), with 300 above the minimum distance: the horizontal part is larger and
    // negative, so on_swipe() gets true. With equal parts the horizontal one decides.
    const QPoint d = event->screenPos().toPoint() - m_swipe_from;
    if (qAbs(d.x()) <= k_mouse_swipe_distance && qAbs(d.y()) <= k_mouse_swipe_distance)
        return;
    // The larger distance gives the direction.
    on_swipe(qAbs(d.x()) >= qAbs(d.y()) ? d.x() < 0 : d.y() < 0);
}

// Scrolls the page by the pointer's movement once a drag has begun. Up to 29 pixels from the press
// nothing moves, so a slightly shaky click does not scroll. The start also sets the reference to
// the current point, so the page does not jump by the threshold: pressed at y 500, the drag begins
// at 470, and a move to 460 adds 10 to the scroll value.
void CZT_Gui_Control_Container::drag_scroll(const QPoint &p)
{
    QPoint &r = m_point_drag;
    const bool set = !r.isNull();
    QScrollBar *hb = m_scroll_area ? m_scroll_area->horizontalScrollBar() : nullptr;
    QScrollBar *vb = m_scroll_area ? m_scroll_area->verticalScrollBar() : nullptr;
    // With a page orientation other than 0 only the vertical distance starts a drag and only the
    // vertical bar moves; below, either direction starts it and both bars follow.
    if (m_page.m_page_orientation != 0) {
        if (set && !m_drag_scroll_active) {
            if (qAbs(p.y() - r.y()) <= 29 || m_drag_scroll_blocked)
                return;
            m_drag_scroll_active = true;
            r = p;
        } else if (!set && !m_drag_scroll_active) {
            return;
        }
        if (m_drag_scroll_active && !m_drag_scroll_blocked) {
            if (vb)
                vb->setValue(vb->value() + r.y() - p.y());
            r = p;
        }
        return;
    }
    if (!m_app)
        return;
    if (set && !m_drag_scroll_active) {
        if (m_drag_scroll_blocked || (qAbs(p.x() - r.x()) <= 29 && qAbs(p.y() - r.y()) <= 29))
            return;
        m_drag_scroll_active = true;
        r = p;
    } else if (!set && !m_drag_scroll_active) {
        return;
    }
    if (m_drag_scroll_active && !m_drag_scroll_blocked) {
        if (hb)
            hb->setValue(hb->value() + r.x() - p.x());
        if (vb)
            vb->setValue(vb->value() + r.y() - p.y());
        r = p;
    }
}

bool CZT_Gui_Control_Container::event(QEvent *event)
{
    if (host()->app_mode() && event->type() == QEvent::Gesture) {
        gesture_event(static_cast<QGestureEvent *>(event));
        return true;
    }
    return QWidget::event(event);
}

void CZT_Gui_Control_Container::gesture_event(QGestureEvent *event)
{
    if (auto *s = static_cast<QSwipeGesture *>(event->gesture(Qt::SwipeGesture))) {
        // A swipe acts only when finished, so one gesture turns one page, whereas a pinch is
        // passed on at each change so that the zoom follows the fingers.
        if (s->state() == Qt::GestureFinished)
            on_swipe(s->horizontalDirection() == QSwipeGesture::Left
                     || s->verticalDirection() == QSwipeGesture::Up);
    }
    if (auto *p = static_cast<QPinchGesture *>(event->gesture(Qt::PinchGesture)))
        on_pinch(p->totalScaleFactor(), (p->changeFlags() & QPinchGesture::ScaleFactorChanged) != 0,
                 p->state() == Qt::GestureFinished);
}

void CZT_Gui_Control_Container::on_swipe(bool left_or_up)
{
    if (left_or_up)
        host()->go_prev_page();
    else
        host()->go_next_page();
}

void CZT_Gui_Control_Container::scale_in_window()
{
    if (ZT_Operator_Commands *commands = host()->operator_commands())
        commands->scale_page(this);
}

// While the fingers move, the zoom may go down to 0.7. When they lift, a zoom below 1 springs
// back: a scale of 0.8 is shown as 0.8 and ends at 1.0.
void CZT_Gui_Control_Container::on_pinch(double total_scale, bool scale_changed, bool finished)
{
    if (scale_changed && host()->orientation() == 2 && host()->app_mode() && m_app) {
        m_zoom = float(qBound(0.7, total_scale, 4.0));
        scale_in_window();
    }
    if (finished && (m_zoom < 1.0f || m_zoom > 4.0f)) {
        m_zoom = m_zoom < 1.0f ? 1.0f : 4.0f;
        scale_in_window();
    }
}

void CZT_Gui_Control_Container::wheelEvent(QWheelEvent *event)
{
    if (m_app && host()->app_mode() && (event->modifiers() & Qt::ControlModifier)) {
        // One wheel event changes the zoom by 0.1 whatever its angle, so 1.0 becomes 1.1 or 0.9.
        // Here a zoom below 1 stays; there is no spring back as after a pinch.
        const double z = event->angleDelta().y() < 0 ? m_zoom - 0.1 : m_zoom + 0.1;
        m_zoom = float(qBound(0.7, z, 4.0));
        scale_in_window();
    }
    // Accepted with or without Ctrl, so the wheel event does not go on to the scroll area and
    // scroll the page.
    event->accept();
}

// Indexes the controls by parent guid while it lives, so that each
// control's child_controls() is a lookup, not a walk of the list.
struct CZT_Gui_Control_Container::Scaling_Scope {
    CZT_Gui_Control_Container *page;
    // The index in force before this one, put back by the destructor, so scopes can nest: a
    // scale_control() call made while fit_controls() runs does not take away the outer index. The
    // page points into this object, which therefore has to stay in place while it lives.
    const QHash<QByteArray, QVector<CZT_Gui_Control *>> *outer;
    int outer_size;
    QHash<QByteArray, QVector<CZT_Gui_Control *>> children;
    explicit Scaling_Scope(CZT_Gui_Control_Container *p)
        : page(p), outer(p->m_scaling_children), outer_size(p->m_scaling_list_size)
    {
        children.reserve(p->m_list_controls.size());
        for (CZT_Gui_Control *c : p->m_list_controls)
            children[c->m_record.m_str_guid_parent_control].append(c);
        p->m_scaling_children = &children;
        p->m_scaling_list_size = p->m_list_controls.size();
    }
    ~Scaling_Scope()
    {
        page->m_scaling_children = outer;
        page->m_scaling_list_size = outer_size;
    }
};

// Looks up the children of a control in the current scaling index. A null result has two meanings
// told apart by active: false means there is no usable index and the caller must search the list
// itself, true means the control has no children. A control list whose size changed since the
// index was built makes it unusable.
const QVector<CZT_Gui_Control *> *CZT_Gui_Control_Container::scaling_children(const QByteArray &parent_guid,
                                                                              bool *active) const
{
    *active = m_scaling_children && m_scaling_list_size == m_list_controls.size();
    if (!*active)
        return nullptr;
    const auto found = m_scaling_children->constFind(parent_guid);
    return found == m_scaling_children->constEnd() ? nullptr : &*found;
}

void CZT_Gui_Control_Container::scale_control(CZT_Gui_Control *c, double fx, double fy)
{
    Scaling_Scope scope(this);
    QSet<CZT_Gui_Control *> visited;
    scale_control_once(c, fx, fy, visited);
}

// Child controls can lead back to a control already scaled (a popup button
// inside the container it shows): each control is scaled once.
void CZT_Gui_Control_Container::scale_control_once(CZT_Gui_Control *c, double fx, double fy,
                                                   QSet<CZT_Gui_Control *> &visited)
{
    if (visited.contains(c))
        return;
    visited.insert(c);
    // Scaling starts from the design rectangle each time, not from the current geometry, so
    // rounding does not add up over repeated resizes.
    const QRect &d = c->m_design_rect;
    // Fractions are cut off, and a size stays at least 1. With both factors 0.5, a design of x 11,
    // y 7, 101 by 25 becomes x 5, y 3, 50 by 12.
    const int x = int(d.x() * fx), y = int(d.y() * fy);
    const int w = qMax(1, int(d.width() * fx)), h = qMax(1, int(d.height() * fy));
    c->m_record.m_x = x;
    c->m_record.m_y = y;
    c->m_record.m_width = w;
    c->m_record.m_height = h;
    c->setGeometry(x, y, w, h);
    // Follows setGeometry() because the font depends on the control's height.
    c->apply_font();
    // Children get one factor for both axes, the smaller of what the parent really received, so
    // they keep their proportions and do not outgrow it. In the example above that is the smaller
    // of 50/101 and 12/25, thus 0.48.
    const double f = qMin(double(w) / qMax(1, d.width()), double(h) / qMax(1, d.height()));
    for (CZT_Gui_Control *child : c->child_controls())
        scale_control_once(child, f, f, visited);
}

void CZT_Gui_Control_Container::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fit_controls();
}

// Fits the controls to the canvas size in app mode. A design of 800 by 480 shown at 1200 by 960
// gives the factors 1.5 and 2.0; with orientation 1 the height takes the width's factor, and a
// page with an orientation other than 0 may then grow in height to hold its lowest control.
void CZT_Gui_Control_Container::fit_controls()
{
    if (!host()->app_mode() || !host()->pages_ready())
        return;
    // Both sizes are divisors below, so zero or less is replaced.
    if (m_page.m_width <= 0)
        m_page.m_width = 100;
    if (m_page.m_height <= 0)
        m_page.m_height = 100;
    const double fx = double(width()) / m_page.m_width;
    double fy = double(height()) / m_page.m_height;
    if (host()->orientation() == 1)
        fy = fx;
    int b = 0;
    Scaling_Scope scope(this);
    for (CZT_Gui_Control *c : m_list_controls) {
        // Controls inside another control are reached through their parent, with the parent's
        // factor; scaling them here as well would apply the page's factor instead.
        if (c->parentWidget() != this)
            continue;
        QSet<CZT_Gui_Control *> visited;
        scale_control_once(c, fx, fy, visited);
        // QRect::bottom() is the last row inside the rectangle, so the height needed is one more.
        b = qMax(b, c->geometry().bottom() + 1);
    }
    if (minimumHeight() >= b || m_page.m_page_orientation == 0)
        return;
    // Changing the height can bring a resize event and so another run of fit_controls(); the
    // return above ends this once the minimum height is enough.
    setMinimumHeight(b);
    setMaximumHeight(b);
}

// Paints from back to front: page colour, outlines when not in app mode, background image, raster
// points, rubber band. Outlines and points use the inverse of the page colour so that they follow
// its changes.
void CZT_Gui_Control_Container::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QColor inverse(255 - m_color_bg.red(), 255 - m_color_bg.green(), 255 - m_color_bg.blue());
    if (host()->app_mode()) {
        p.fillRect(rect(), m_color_bg);
    } else {
        p.fillRect(rect(), QColor(125, 125, 125));
        p.fillRect(QRect(0, 0, m_page.m_width, m_page.m_height), m_color_bg);
        p.setPen(QPen(inverse, 1));
        p.drawRect(0, 0, width() - 1, height() - 1);
        p.setPen(QPen(inverse, 2, Qt::DashDotLine, Qt::SquareCap, Qt::BevelJoin));
        p.drawRect(QRect(QPoint(1, 1), QPoint(m_page.m_width - 2, m_page.m_height - 2)));
    }
    // An image without width or height is left out, as its sizes are divisors below.
    if (m_pixmap_bg && m_pixmap_bg->width() > 0 && m_pixmap_bg->height() > 0) {
        const double aw = host()->app_mode() ? width() : m_page.m_width;
        const double ah = host()->app_mode() ? height() : m_page.m_height;
        const double iw = m_pixmap_bg->width(), ih = m_pixmap_bg->height();
        double w, h;
        if (!m_page.m_zoom_to_page) {
            if (host()->app_mode()) {
                // The image grows with the page: 200 pixels wide on a design width of 800, shown
                // at 1200, it is drawn 300 wide.
                w = iw * (aw / qMax(1, m_page.m_width));
                h = ih * (ah / qMax(1, m_page.m_height));
            } else {
                w = qMin(iw, aw);
                h = qMin(ih, ah);
            }
        } else if (m_page.m_keep_aspect) {
            // Fills the width first and falls back to the height when that is too tall. In an area
            // of 800 by 480 a square image would be 800 by 800, so it becomes 480 by 480.
            w = aw;
            h = aw * ih / iw;
            if (h > ah) {
                h = ah;
                w = ah * iw / ih;
            }
        } else {
            w = aw;
            h = ah;
        }
        // Without an alignment bit the image sits top left. If the bits for the far edge and the
        // centre are both set, the far edge wins. The 480 wide image in the 800 wide area starts
        // at 160 when centred.
        double x = 0, y = 0;
        if (m_page.m_align & 2)
            x = aw - w;
        else if (m_page.m_align & 4)
            x = aw / 2 - w / 2;
        if (m_page.m_align & 0x40)
            y = ah - h;
        else if (m_page.m_align & 0x80)
            y = ah / 2 - h / 2;
        p.drawPixmap(QRect(zt_pixels(x), zt_pixels(y), zt_pixels(w), zt_pixels(h)), *m_pixmap_bg);
    }
    ZT_Gui_Editor *ed = editor();
    if (ed && ed->raster_on()) {
        const int g = ed->raster_view();
        const QRect area = event->rect().intersected(rect());
        if (g > 0 && !area.isEmpty()) {
            // only the points inside the area to paint
            QVector<QPoint> points;
            // Rounds up to the next multiple of the raster step: with a left edge of 25 and a step
            // of 10, the first point is at 30. Points at 0 are left out. The test for g above 0
            // guards this division.
            const int x0 = qMax(1, (area.left() + g - 1) / g) * g;
            const int y0 = qMax(1, (area.top() + g - 1) / g) * g;
            p.setPen(QPen(inverse, 1));
            for (int y = y0; y <= area.bottom() && y <= height() - 1; y += g) {
                points.clear();
                for (int x = x0; x <= area.right() && x <= width() - 1; x += g)
                    points.append(QPoint(x, y));
                p.drawPoints(points.constData(), points.size());
            }
        }
    }
    const QRect &band = m_rect_rubber_band;
    // A default QRect has its right edge one less than its left, so nothing is drawn while no band
    // is pulled.
    if (ed && band.right() >= band.left()) {
        p.setOpacity(0.5);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::lightGray);
        p.drawRoundedRect(QRect(band.left(), band.top(), band.right() - band.left() + 1, band.bottom() - band.top() + 1),
                          4, 4, Qt::AbsoluteSize);
    }
}

void CZT_Gui_Control_Container::hideEvent(QHideEvent *event)
{
    // Reset here as well as on release, so a page hidden during a press does not come back with
    // drag scrolling still blocked.
    m_drag_scroll_blocked = false;
    if (editor()) {
        clear_selection(nullptr);
        m_undo->disable_actions();
        if (m_scroll_area) {
            // Kept for showEvent(), which returns to the same place when the page is shown again
            // in the editor.
            m_scroll_h = m_scroll_area->horizontalScrollBar()->value();
            m_scroll_v = m_scroll_area->verticalScrollBar()->value();
        }
    }
    QWidget::hideEvent(event);
}

void CZT_Gui_Control_Container::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (ZT_Gui_Editor *ed = editor()) {
        clear_selection(nullptr);
        ed->load_page(this);
        setFocus();
        m_undo->update_actions();
        if (m_scroll_area) {
            m_scroll_area->horizontalScrollBar()->setValue(m_scroll_h);
            m_scroll_area->verticalScrollBar()->setValue(m_scroll_v);
        }
    }
}

// Applies changed properties to a page already built: first the page's size, images and colours,
// then each control's. It does not create controls, so on a page still deferred only the page part
// takes effect.
void gui_refresh_page(CZT_Gui_Control_Container *page)
{
    if (!page)
        return;
    page->apply_page_properties();
    for (CZT_Gui_Control *c : page->m_list_controls) {
        c->apply_properties();
        c->update_tick();
    }
}
