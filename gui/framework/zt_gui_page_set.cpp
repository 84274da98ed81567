/*
 * Builds, scales and switches the pages of a widget stack. rebuild() makes one scroll area for
 * each project page the user may see, and the position in m_areas is the index that navigation
 * works with. Navigation picks an index by orientation or GUID and hands it to show_index(), which
 * has the page's deferred controls built before showing it. Telegrams are delivered through an
 * index of controls that is rebuilt when stale, while other messages and ticks go to each page.
 */
#include "gui/framework/zt_gui_page_set.h"

#include <QStackedWidget>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "model/zt_gui_types.h"
#include "store/zt_project_store.h"

const char *const k_guid_data_monitor = "{b9db8d03-8291-4371-aae1-8b5729a3f7ae}";
const char *const k_guid_back = "{52e639fd-5cbd-471c-9afb-5a8086395254}";
QString g_last_left_page_guid;

CZT_Gui_Page_Set::CZT_Gui_Page_Set(QStackedWidget *stack, QWidget *parent) : m_stack(stack), m_parent(parent)
{
}

CZT_Gui_Page_Set::~CZT_Gui_Page_Set() = default; // the stack owns the scroll areas

// Without a route no page is visible. The user "root" sees each page, and a page with an empty
// user list is open to every user.
bool CZT_Gui_Page_Set::is_page_visible(const ZT_GUI_Page &page, const ZT_Routes::_route *route)
{
    if (!route)
        return false;
    if (route->m_str_user == "root" || page.m_str_users.isEmpty())
        return true;
    // Names must match exactly, without trimming: "a; b" admits "a" but not "b". Empty entries are
    // skipped, so "a;" does not admit an empty user name.
    for (const QByteArray &u : page.m_str_users.split(';'))
        if (!u.isEmpty() && u == route->m_str_user)
            return true;
    return false;
}

void CZT_Gui_Page_Set::rebuild(ZT_Project_Store *store, const ZT_Routes::_route *route, int bottom_bar_height)
{
    // While this is false scale_pages() returns at once, so it cannot touch areas that are being
    // deleted.
    m_pages_ready = false;
    set_zt_popup_open(false); // the popups go with their pages
    // Emptied before the areas are deleted, because it was filled from their controls.
    m_index.clear();
    for (CZT_Gui_Control_Container_Sv *a : m_areas) {
        m_stack->removeWidget(a);
        // removeWidget() only takes the area out of the stack's layout and does not delete it.
        delete a;
    }
    m_areas.clear();
    QList<CZT_Gui_Control_Container *> acting;
    if (store) {
        for (ZT_GUI_Page &p : store->m_gui_pages) {
            if (!is_page_visible(p, route))
                continue;
            auto *a = new CZT_Gui_Control_Container_Sv(m_parent, nullptr, p, m_host);
            m_stack->addWidget(a);
            m_areas.append(a);
            // Built when first shown or when a control reads them; a page
            // with a control that acts on an arriving value at once, as it
            // acts shown or not.
            a->m_container->defer_controls(&m_received);
            if (page_acts_on_values(p))
                acting.append(a->m_container);
        }
    }
    // Must be set before scale_pages(), which does nothing otherwise. The pages thus have their
    // size before the controls of the acting ones are built.
    m_pages_ready = true;
    scale_pages(bottom_bar_height);
    for (CZT_Gui_Control_Container *c : acting)
        c->ensure_controls();
    refresh_views();
    go_page(0);
}

bool CZT_Gui_Page_Set::page_acts_on_values(const ZT_GUI_Page &page)
{
    for (const ZT_GUI_Control &c : page.m_list_control)
        if (gui_type_flags(c.m_typ) & k_gui_type_acts_on_value)
            return true;
    return false;
}

// Fits the page into the stack and keeps its proportions. With a stack of 1000 x 700, zoom 1, a
// bar of 100 and a page of 500 x 400, the room is 1000 x 600, the scale min(2, 1.5) = 1.5 and the
// result 750 x 600. A page with a non-zero orientation takes the full width of 1000 instead.
void CZT_Gui_Page_Set::scale_page(CZT_Gui_Control_Container *c, int bottom_bar_height)
{
    double W = m_stack->width(), H = m_stack->height();
    W *= double(c->m_zoom);
    H *= double(c->m_zoom);
    // Subtracted after the zoom, so the bar keeps its real height at any zoom.
    H -= bottom_bar_height;
    if (H <= 0)
        H = 100;
    if (W <= 0)
        W = 100;
    // Also guards the division below against a zero page size.
    if (c->m_page.m_width < 1)
        c->m_page.m_width = 100;
    if (c->m_page.m_height < 1)
        c->m_page.m_height = 100;
    const double s = qMin(W / c->m_page.m_width, H / c->m_page.m_height);
    double w = c->m_page.m_width * s, h = s * c->m_page.m_height;
    if (w <= 0)
        w = 100;
    if (h <= 0)
        h = 100;
    if (c->m_page.m_page_orientation != 0)
        w = W;
    // Equal minimum and maximum sizes fix the container's size.
    c->setMinimumSize(int(w), int(h));
    c->setMaximumSize(int(w), int(h));
}

void CZT_Gui_Page_Set::scale_pages(int bottom_bar_height)
{
    if (!m_pages_ready)
        return;
    for (CZT_Gui_Control_Container_Sv *a : m_areas)
        scale_page(a->m_container, bottom_bar_height);
}

QList<CZT_Gui_Control_Container *> CZT_Gui_Page_Set::pages() const
{
    QList<CZT_Gui_Control_Container *> out;
    for (CZT_Gui_Control_Container_Sv *a : m_areas)
        out.append(a->m_container);
    return out;
}

// Returns -1 when no area is current. go_next() then starts its search at index 0, and go_prev()
// finds no earlier page.
int CZT_Gui_Page_Set::current_index() const
{
    for (int i = 0; i < m_areas.size(); ++i)
        if (m_stack->currentWidget() == m_areas[i])
            return i;
    return -1;
}

// Goes by visibility, so it is null while the window itself is hidden, although current_index()
// still has an answer.
CZT_Gui_Control_Container *CZT_Gui_Page_Set::current_page() const
{
    for (CZT_Gui_Control_Container_Sv *a : m_areas)
        if (a->isVisible())
            return a->m_container;
    return nullptr;
}

// Orientation 1 accepts any page value but 0, orientation 2 only 0; any other orientation matches
// no page.
bool CZT_Gui_Page_Set::matches(const CZT_Gui_Control_Container *c) const
{
    if (m_orientation == 1)
        return c->m_page.m_page_orientation != 0;
    if (m_orientation == 2)
        return c->m_page.m_page_orientation == 0;
    return false;
}

void CZT_Gui_Page_Set::show_index(int index)
{
    if (index < 0 || index >= m_areas.size())
        return;
    m_areas[index]->m_container->ensure_controls();
    m_stack->setCurrentWidget(m_areas[index]);
}

void CZT_Gui_Page_Set::set_orientation(int orientation)
{
    // 4 is stored as 1 and 8 as 2; other values stay as they are.
    m_orientation = orientation == 4 ? 1 : (orientation == 8 ? 2 : orientation);
    // go_prev() follows the history without checking the orientation, so old entries could lead
    // back to a page of the former one.
    m_history.clear();
    for (int i = 0; i < m_areas.size(); ++i)
        if (matches(m_areas[i]->m_container)) {
            show_index(i);
            return;
        }
}

void CZT_Gui_Page_Set::go_home()
{
    for (int i = 0; i < m_areas.size(); ++i) {
        const int o = m_areas[i]->m_container->m_page.m_page_orientation;
        // Stricter than matches(): in orientation 1 only a page value of exactly 1 counts as home.
        // Without a hit, the first page is shown whatever its orientation.
        if ((m_orientation == 1 && o == 1) || (m_orientation == 2 && o == 0)) {
            show_index(i);
            return;
        }
    }
    show_index(0);
}

void CZT_Gui_Page_Set::go_page(int n)
{
    int k = 0;
    // k counts matching pages only, since && skips the increment for the others. With matches at
    // indexes 0, 2 and 3, n = 1 shows index 2.
    for (int i = 0; i < m_areas.size(); ++i)
        if (matches(m_areas[i]->m_container) && k++ == n) {
            show_index(i);
            return;
        }
}

void CZT_Gui_Page_Set::go_next()
{
    for (int i = current_index() + 1; i < m_areas.size(); ++i)
        if (matches(m_areas[i]->m_container)) {
            show_index(i);
            return;
        }
}

void CZT_Gui_Page_Set::go_prev()
{
    if (!m_history.isEmpty()) {
        // The entry is used up even if its page no longer exists; the search then goes on to the
        // nearest earlier page that matches.
        const QByteArray g = m_history.takeLast().toUtf8();
        for (int i = 0; i < m_areas.size(); ++i)
            if (m_areas[i]->m_container->m_page.m_str_guid == g) {
                show_index(i);
                return;
            }
    }
    for (int i = current_index() - 1; i >= 0; --i)
        if (matches(m_areas[i]->m_container)) {
            show_index(i);
            return;
        }
}

void CZT_Gui_Page_Set::go_page_by_guid(const QString &from, const QString &to)
{
    // Toggles the monitor without leaving the page, so neither the history nor the last left page
    // changes.
    if (to == QLatin1String(k_guid_data_monitor)) {
        if (m_logger_toggle)
            m_logger_toggle();
        return;
    }
    if (to == QLatin1String(k_guid_back)) {
        // the back GUID stored as the page left would loop: it is never a page
        const QString target = g_last_left_page_guid; // a copy: the call below changes it
        // The nested call records the page being left, so repeated back commands alternate: from B
        // back to A, then from A back to B.
        if (target != QLatin1String(k_guid_back))
            go_page_by_guid(from, target);
        return;
    }
    if (!from.isEmpty()) {
        g_last_left_page_guid = from;
        m_history.append(from);
    }
    const QByteArray g = to.toUtf8();
    for (int i = 0; i < m_areas.size(); ++i)
        if (m_areas[i]->m_container->m_page.m_str_guid == g) {
            show_index(i);
            return;
        }
}

void CZT_Gui_Page_Set::refresh_views()
{
    for (CZT_Gui_Control_Container_Sv *a : m_areas)
        a->m_container->refresh_controls();
}

void CZT_Gui_Page_Set::forward_message(CZT_Network_Msg *msg, unsigned char *data)
{
    for (CZT_Gui_Control_Container_Sv *a : m_areas)
        a->m_container->forward_message(msg, data);
    // Deferred pages were given m_received in rebuild(), so it takes each message whether or not
    // their controls exist yet.
    m_received.take(msg, data);
}

void CZT_Gui_Page_Set::tick(int ms)
{
    for (CZT_Gui_Control_Container_Sv *a : m_areas)
        a->m_container->tick(ms);
}

void CZT_Gui_Page_Set::forward_telegram_pages(const ZT_Addr_Tgm &tgm)
{
    for (CZT_Gui_Control_Container_Sv *a : m_areas)
        a->m_container->forward_telegram(tgm);
}

void CZT_Gui_Page_Set::rebuild_index()
{
    m_index.clear();
    m_index_all = false;
    for (CZT_Gui_Control_Container_Sv *a : m_areas) {
        for (CZT_Gui_Control *c : a->m_container->m_list_controls) {
            // One such control switches the whole set to page-wise forwarding. The index is still
            // completed and marked as built, or the next telegram would rebuild it again.
            if (c->wants_all_telegrams())
                m_index_all = true;
            m_index.add(c);
        }
    }
    m_index.mark_built();
}

void CZT_Gui_Page_Set::forward_telegram(const ZT_Addr_Tgm &tgm)
{
    // Rebuilt on demand: however many changes made the index stale since the last telegram, they
    // cost one rebuild. This must come before m_index_all is read, as the rebuild sets it.
    if (m_index.stale())
        rebuild_index();
    if (m_index_all) {
        forward_telegram_pages(tgm);
        return;
    }
    m_index.deliver(tgm);
}
