// Editing a control in the engineering window: selection, moving and
// resizing with the mouse and the arrow keys, and drops of addresses from
// the address dock and of control types from the palette.
#include "gui/framework/zt_gui_control.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTreeWidget>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_control_undo.h"
#include "gui/framework/zt_gui_editor.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_gui_telegram_index.h"
#include "net/zt_address_dock.h"
#include "tarno_valis_common/zt_raster_snap.h"
#include "tarno_valis_common/zt_drag_origin.h"

namespace {

// The side of handle 0: a control is never resized below it.
constexpr int k_min_size = 6;

// Handles are numbered row by row: 0 to 2 along the top, 3 and 4 at the left and right middle, 5
// to 7 along the bottom. A corner belongs to two edges, so dragging it resizes both ways.
// edit_press() lists its anchors in the same order.
bool on_left_edge(int h) { return h == 0 || h == 3 || h == 5; }
bool on_right_edge(int h) { return h == 2 || h == 4 || h == 7; }
bool on_top_edge(int h) { return h == 0 || h == 1 || h == 2; }
bool on_bottom_edge(int h) { return h == 5 || h == 6 || h == 7; }

// Rounds up to a multiple of step: with step 10, 43 becomes 50, 40 stays, and -13 becomes -10. A
// step of zero or less returns the value unchanged and avoids a division by zero.
int round_up(int value, int step)
{
    if (step <= 0 || value % step == 0)
        return value;
    return value > 0 ? (value / step + 1) * step : (value / step) * step;
}

// The group-address row of the dock's tree, or null.
ZT_Addr item_address(const QTreeWidgetItem *item)
{
    return item && item->type() == 2 ? parse_addr_text(item->text(6).toLatin1()) : ZT_Addr();
}

} // namespace

ZT_Gui_Editor *CZT_Gui_Control::editor() const
{
    ZT_Gui_Host *h = host();
    return h->app_mode() ? nullptr : h->gui_editor();
}

// Stricter than editor(): null in play mode too. The mouse and key handlers return false on null,
// which tells the caller that the event was not used for editing.
ZT_Gui_Editor *CZT_Gui_Control::editing() const
{
    return host()->play() ? nullptr : editor();
}

// The flag is set before counting, so n includes this control and n < 2 means it is the sole
// selected one. Just then does it become the editor's and the page's current control; a second one
// leaves the first in place. Deselecting doesn't touch m_current_control.
void CZT_Gui_Control::set_selected(bool selected)
{
    m_selected = selected;
    ZT_Gui_Editor *ed = editor();
    if (ed && m_container) {
        if (selected) {
            int n = 0;
            for (CZT_Gui_Control *c : m_container->m_list_controls)
                n += c->m_selected ? 1 : 0;
            if (n < 2) {
                ed->set_control(this, false);
                m_container->m_current_control = this;
                ed->select_control(this);
            }
        }
        raise();
    }
    update();
}

// The position is snapped, while the size is rounded up, so snapping doesn't shrink a control:
// with raster 10, 43 x 20 becomes 50 x 20. With the raster off or suspended, nothing changes.
void CZT_Gui_Control::snap_to_raster()
{
    ZT_Gui_Editor *ed = editor();
    if (!ed || !ed->raster_on() || (m_container && m_container->raster_suspended()))
        return;
    const int r = ed->raster_move();
    m_record.m_x = logic_raster_snap(m_record.m_x, r);
    m_record.m_y = logic_raster_snap(m_record.m_y, r);
    m_record.m_width = round_up(m_record.m_width, r);
    m_record.m_height = round_up(m_record.m_height, r);
    setGeometry(m_record.m_x, m_record.m_y, m_record.m_width, m_record.m_height);
}

// This control leads: it is moved and snapped, and the others follow by the distance it really
// covered, which keeps their spacing. If a move by 7 from x = 20 is snapped to 30, the others move
// by 10. They are not snapped themselves.
void CZT_Gui_Control::move_selection_by(int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return;
    if (m_selected) {
        const int x0 = m_record.m_x, y0 = m_record.m_y;
        m_record.m_x += dx;
        m_record.m_y += dy;
        move(m_record.m_x, m_record.m_y);
        snap_to_raster();
        update();
        dx = m_record.m_x - x0;
        dy = m_record.m_y - y0;
    }
    if (!m_container)
        return;
    // Controls on the page and controls inside a holder don't move together. A holder carries its
    // children along, so a selected child would otherwise be shifted twice.
    const bool inside = !m_record.m_str_guid_parent_control.isEmpty();
    for (CZT_Gui_Control *c : m_container->selected_controls()) {
        if (c == this || c->m_record.m_str_guid_parent_control.isEmpty() == inside)
            continue;
        c->m_record.m_x += dx;
        c->m_record.m_y += dy;
        c->move(c->m_record.m_x, c->m_record.m_y);
        c->update();
    }
    m_container->set_modified(true);
}

// Stores the selected controls as they are now, so it must run before the change it is meant to
// undo.
void CZT_Gui_Control::push_selection_snapshots()
{
    if (m_container)
        m_container->undo_history()->push_controls(CZT_Gui_Control_Undo::k_changed,
                                                   m_container->selected_controls());
}

// edit_move() calls this on each mouse move, but just the first call after a press records
// anything. That makes a whole drag a single undo step; edit_press() resets the flag.
void CZT_Gui_Control::record_press_step()
{
    if (m_press_recorded)
        return;
    m_press_recorded = true;
    push_selection_snapshots();
}

bool CZT_Gui_Control::edit_press(QMouseEvent *event)
{
    if (!editing())
        return false;
    if (event->button() == Qt::LeftButton) {
        if (!zt_popup_open()) {
            raise();
            setFocus();
        }
        // With Shift or Ctrl the click toggles this control alone. A plain click on an already
        // selected control leaves the others selected, so that the group can be dragged.
        if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) {
            set_selected(!m_selected);
        } else {
            if (!m_selected && m_container)
                m_container->slot_clear_selection(this);
            set_selected(true);
        }
        m_held = true;
        m_moved = false;
        m_press_recorded = false;
        // In this control's own coordinates, as moving needs it. If a handle is hit, the point is
        // replaced below by one in the parent's coordinates for resizing.
        m_point_press = event->localPos().toPoint();
        m_handle = -1;
        for (int i = 0; i < 8; ++i) {
            const QRect &r = m_rect_handles[i];
            if (!r.contains(m_point_press))
                continue;
            m_handle = i;
            // Keeps the size at the press; edit_move() computes each new size from it and not from
            // the previous step.
            m_rect_press = QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1));
            // The handle's width s serves for both directions. A handle from x = 92 to 99 gives s
            // = 8 and a right anchor at x = 100, one past its last pixel.
            const int x1 = r.left(), y1 = r.top(), x2 = r.right(), s = x2 - x1 + 1;
            const QPoint anchors[8] = {{x1, y1},         {x1 + s / 2, y1},     {x2 + 1, y1},
                                       {x1, y1 + s / 2}, {x2 + 1, y1 + s / 2}, {x1, y1 + s},
                                       {x1 + s / 2, y1 + s}, {x2 + 1, y1 + s}};
            m_point_press = mapToParent(anchors[i]);
            // The cursor jumps to the anchor that was stored as the press point, so the resize
            // starts with a difference of zero. The loop ends at the first hit, so where handles
            // overlap the lower number wins.
            QCursor::setPos(mapToGlobal(anchors[i]));
            break;
        }
    } else if (event->button() == Qt::RightButton) {
        // The right button adds this control to the selection and doesn't clear the others.
        set_selected(true);
        on_right_click();
    }
    update();
    update_cursor();
    return true;
}

// Resizes when a handle was hit, otherwise moves the selection. Returns true while editing, even
// if nothing changed.
bool CZT_Gui_Control::edit_move(QMouseEvent *event)
{
    ZT_Gui_Editor *ed = editing();
    if (!ed)
        return false;
    if (m_selected && m_held && m_handle >= 0) {
        // Measured in the parent's coordinates, since the control's own origin shifts while its
        // left or top edge is dragged.
        const QPoint p = mapToParent(event->localPos().toPoint());
        const int dx = p.x() - m_point_press.x(), dy = p.y() - m_point_press.y();
        const int w0 = m_rect_press.width(), h0 = m_rect_press.height();
        QRect g = geometry();
        int x = g.x(), y = g.y(), w = g.width(), h = g.height();
        // Each direction is checked by itself. With a starting width of 50, dx = 45 would leave 5,
        // below the minimum of 6, so x and width keep their present values while the height can
        // still change.
        if (on_left_edge(m_handle) && w0 - dx >= k_min_size) {
            x = p.x();
            w = w0 - dx;
        }
        if (on_right_edge(m_handle) && w0 + dx >= k_min_size)
            w = w0 + dx;
        if (on_top_edge(m_handle) && h0 - dy >= k_min_size) {
            y = p.y();
            h = h0 - dy;
        }
        if (on_bottom_edge(m_handle) && h0 + dy >= k_min_size)
            h = h0 + dy;
        // The resize is one step, recorded before its first change.
        record_press_step();
        // A control that would end up wholly left of or above its parent is brought back to 0,
        // where it can be reached.
        if (x + w <= 0)
            x = 0;
        if (y + h <= 0)
            y = 0;
        m_record.m_x = x;
        m_record.m_y = y;
        m_record.m_width = w;
        m_record.m_height = h;
        setGeometry(x, y, w, h);
        snap_to_raster();
        update();
        if (m_container)
            m_container->set_modified(true);
        ed->set_control(this, false);
    } else if (m_held && m_handle < 0) {
        // In own coordinates the control follows the cursor, so d is the distance still to go
        // since its last position. A small distance swallowed by snapping is not lost: it shows up
        // again in the next event.
        const QPoint p = event->localPos().toPoint();
        const QPoint d = p - m_point_press;
        // A drag starts once the two distances add up to more than 5: (3, 2) is still a click, (3,
        // 3) moves. After that, the smallest movement counts.
        if (m_moved || qAbs(d.x()) + qAbs(d.y()) > 5) {
            record_press_step();
            m_moved = true;
            move_selection_by(d.x(), d.y());
            ed->set_control(this, false);
            if (m_container)
                m_container->set_modified(true);
        }
    }
    update_cursor();
    return true;
}

bool CZT_Gui_Control::edit_release(QMouseEvent *event)
{
    if (!editing())
        return false;
    if (event->button() == Qt::LeftButton && m_container) {
        // After a drag, controls that lie wholly outside are fetched back. With width 108, x =
        // -120 becomes 0, but x = -50 stays because part of it is still visible. Past the right or
        // bottom limit they go to 10 pixels before it.
        if (m_moved) {
            const ZT_GUI_Page &page = m_container->m_page;
            for (CZT_Gui_Control *c : m_container->selected_controls()) {
                ZT_GUI_Control &r = c->m_record;
                if (r.m_x + r.m_width <= 0)
                    r.m_x = 0;
                if (r.m_y + r.m_height <= 0)
                    r.m_y = 0;
                if (r.m_x > page.m_width_virt)
                    r.m_x = page.m_width_virt - 10;
                if (r.m_y > page.m_height_virt)
                    r.m_y = page.m_height_virt - 10;
                c->move(r.m_x, r.m_y);
            }
        }
    }
    return true;
}

// Each arrow key event is an undo step of its own. While editing, other keys also return true,
// though they just refresh the editor.
bool CZT_Gui_Control::edit_key(QKeyEvent *event)
{
    ZT_Gui_Editor *ed = editing();
    if (!ed)
        return false;
    // A raster below 1 moves by single pixels.
    const int step = ed->raster_on() && ed->raster_move() > 0 ? ed->raster_move() : 1;
    const int key = event->key();
    // The snapshot has to come before the switch, which already moves the controls.
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)
        push_selection_snapshots();
    switch (key) {
    case Qt::Key_Left:
        move_selection_by(-step, 0);
        break;
    case Qt::Key_Right:
        move_selection_by(step, 0);
        break;
    case Qt::Key_Up:
        move_selection_by(0, -step);
        break;
    case Qt::Key_Down:
        move_selection_by(0, step);
        break;
    default:
        break;
    }
    ed->set_control(this, false);
    return true;
}

// Double-clicking a holder passes the selection to its children. A control without children is
// simply selected.
bool CZT_Gui_Control::edit_double_click(QMouseEvent *event)
{
    (void)event;
    if (!editing())
        return false;
    const QList<CZT_Gui_Control *> children = child_controls();
    if (children.isEmpty()) {
        set_selected(true);
        return true;
    }
    for (CZT_Gui_Control *c : children)
        c->set_selected(true);
    // The holder is deselected last. While it still counts, set_selected() finds two or more
    // selected controls and leaves m_current_control alone, so it is set explicitly afterwards.
    set_selected(false);
    if (m_container)
        m_container->m_current_control = children.first();
    return true;
}

void CZT_Gui_Control::dragEnterEvent(QDragEnterEvent *event)
{
    ZT_Gui_Editor *ed = editing();
    if (!ed) {
        QWidget::dragEnterEvent(event);
        return;
    }
    // Refused unless one of the two cases below accepts it. Qt then offers the drag to the parent
    // widget, so a palette item over a child control can still reach its holder.
    event->ignore();
    ZT_Address_Dock *dock = ed->address_dock();
    QListWidget *list = ed->palette_list(zt_drag_source(event->source(), event->mimeData()));
    if (dock && dock->is_own_tree(zt_drag_source(event->source(), event->mimeData()))) {
        QTreeWidget *tree = dock->address_tree();
        // Just group-address rows, type 2, can be dropped; other rows of the tree are refused.
        if (tree && tree->currentItem() && tree->currentItem()->type() == 2) {
            m_drop_target = true;
            event->acceptProposedAction();
        }
        update();
    } else if (list && m_record.m_str_guid_parent_control.isEmpty() && list->currentItem()) {
        // Child controls are one level deep.
        m_drop_target = true;
        event->acceptProposedAction();
    }
}

void CZT_Gui_Control::dragMoveEvent(QDragMoveEvent *event)
{
    if (!editor()) {
        QWidget::dragMoveEvent(event);
        return;
    }
    event->acceptProposedAction();
    update();
}

void CZT_Gui_Control::dragLeaveEvent(QDragLeaveEvent *event)
{
    if (!editor()) {
        QWidget::dragLeaveEvent(event);
        return;
    }
    // The mark set on entering has to be cleared here, because no dropEvent() follows when the
    // drag leaves.
    m_drop_target = false;
    update();
}

// Decides by the source of the drag: address tree or palette. An address drop with no selected row
// ends early, without marking the page as modified.
void CZT_Gui_Control::dropEvent(QDropEvent *event)
{
    ZT_Gui_Editor *ed = editor();
    if (!ed) {
        QWidget::dropEvent(event);
        return;
    }
    ZT_Address_Dock *dock = ed->address_dock();
    if (dock && dock->is_own_tree(zt_drag_source(event->source(), event->mimeData()))) {
        QTreeWidget *tree = dock->address_tree();
        if (!tree || tree->selectedItems().isEmpty()) {
            m_drop_target = false;
            update();
            return;
        }
        drop_addresses(event, ed);
    } else if (QListWidget *list = ed->palette_list(zt_drag_source(event->source(), event->mimeData()))) {
        drop_palette_type(event, list);
    }
    m_drop_target = false;
    if (m_container)
        m_container->set_modified(true);
    update();
}

// Two modes: several addresses on several selected controls are handed out in pairs, anything else
// goes to this control. The snapshot includes this control even if it wasn't selected, as it may
// be the one that changes.
void CZT_Gui_Control::drop_addresses(QDropEvent *event, ZT_Gui_Editor *ed)
{
    const QList<QTreeWidgetItem *> items = ed->address_dock()->address_tree()->selectedItems();
    event->acceptProposedAction();
    const QList<CZT_Gui_Control *> sel = m_container ? m_container->selected_controls() : QList<CZT_Gui_Control *>();
    // The drop is one step: the links and names it changes come back.
    if (m_container)
        m_container->undo_history()->push_controls(CZT_Gui_Control_Undo::k_changed,
                                                   sel.contains(this) ? sel : sel + QList<CZT_Gui_Control *>{this});
    // Pairs follow the page's control order. With three controls and two items the third stays
    // unchanged. An item that gives no entry still uses up its turn, so its control is passed over
    // too. This control takes part just if it is selected.
    if (sel.size() > 1 && items.size() > 1) {
        // Pairs: control i takes item i on its first link.
        for (int i = 0; i < sel.size() && i < items.size(); ++i) {
            ZT_Addr_Db *entry = items[i]->type() == 2 ? host()->find_addr(item_address(items[i])) : nullptr;
            CZT_Gui_Control *c = sel[i];
            if (!entry || c->m_record.m_list_addr.isEmpty())
                continue;
            c->m_record.m_list_addr[0].m_addr = entry->address();
            c->apply_properties();
            zt_telegram_keys_changed(c);
            c->update();
        }
        ed->set_control(this, false);
        return;
    }
    if (m_container)
        m_container->slot_clear_selection(this);
    set_selected(true);
    bool linked = false;
    for (int i = 0; i < items.size(); ++i) {
        ZT_Addr_Db *entry = items[i]->type() == 2 ? host()->find_addr(item_address(items[i])) : nullptr;
        if (!entry)
            continue;
        // With Alt, the first entry found gives its name alone and no link is changed.
        if (event->keyboardModifiers() & Qt::AltModifier) {
            take_address_name(entry);
            break;
        }
        // Item i goes to link i, and items beyond the control's links are ignored. The name comes
        // from the first item if the editor is set to take it; a first item without an entry gives
        // no name.
        if (i == 0 && ed->take_name())
            take_address_name(entry);
        if (i < m_record.m_list_addr.size()) {
            m_record.m_list_addr[i].m_addr = entry->address();
            linked = true;
        }
    }
    ed->set_control(this, false);
    properties_changed();
    // Reported just when a link has changed; a name alone doesn't need it.
    if (linked)
        zt_telegram_keys_changed(this);
}

void CZT_Gui_Control::drop_palette_type(QDropEvent *event, QListWidget *list)
{
    if (m_container)
        m_container->slot_clear_selection(this);
    set_selected(true);
    if (!list->currentItem() || !m_container)
        return;
    event->acceptProposedAction();
    // Relative to this control, which fits because the new control becomes its child.
    const QPoint at = event->posF().toPoint();
    CZT_Gui_Control *c = m_container->new_control(list->currentItem()->type(), at.x(), at.y());
    if (!c)
        return;
    // The link is stored in the record by GUID, and setParent() does the same for the widgets. Qt
    // hides a widget when its parent changes, hence the show() further down.
    c->m_record.m_str_guid_parent_control = m_record.m_str_guid;
    c->setParent(this);
    if (c->width() > width()) {
        c->m_record.m_width = width();
        c->setGeometry(c->m_record.m_x, c->m_record.m_y, width(), c->m_record.m_height);
    }
    // right() is the last pixel inside, so 1 is added to get the edge. In a holder 100 wide, a
    // control of width 50 at x = 60 reaches 110 and is moved to x = 50.
    if (c->geometry().right() + 1 > width())
        c->move(width() - c->width(), c->y());
    if (c->geometry().bottom() + 1 > height())
        c->move(c->x(), height() - c->height());
    c->show();
    // new_control() records no undo step itself. It is done here, after linking, so that the
    // stored control already belongs to its holder.
    m_container->undo_history()->push_controls(CZT_Gui_Control_Undo::k_added, {c});
    if (ZT_Gui_Editor *ed = editor())
        ed->load_page(m_container);
}
