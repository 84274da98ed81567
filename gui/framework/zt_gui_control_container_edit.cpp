// Page editing in the engineering window: selection, rubber band, the
// clipboard, deleting, new controls from the palette, the page menu and
// the undo slots. Nothing here acts without the window's editor interface.
#include "gui/framework/zt_gui_control_container.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QUuid>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_undo.h"
#include "gui/framework/zt_gui_editor.h"
#include "gui/framework/zt_gui_popup_iface.h"
#include "model/zt_data.h"
#include "model/zt_gui_types.h"
#include "model/zt_msg_ids.h"
#include "tarno_valis_common/zt_clipboard_records.h"
#include "tarno_valis_common/zt_drag_origin.h"

namespace {

// The text is in QUuid's default form, braces included. slot_paste() and new_control() give it to
// a control before create_control() runs.
QByteArray new_guid()
{
    return QUuid::createUuid().toString().toUtf8();
}

// A clipboard piece is a control record only when it holds the type field.
bool is_control_record(const QByteArray &text)
{
    int pos = 0, len = 0;
    return find_field_value(text, "m_typ", -1, &pos, &len);
}

// Clamps a 64-bit coordinate into int range. slot_paste() adds its offset in qint64, so a record
// at x = 2147483647 moved by 10 ends at 2147483647 here instead of overflowing int.
int bounded_int(qint64 v)
{
    return int(qBound<qint64>(std::numeric_limits<int>::min(), v, std::numeric_limits<int>::max()));
}

} // namespace

// slot_copy() writes under this format name and slot_paste() asks for it, so both must keep using
// the same constant.
const char k_gui_clipboard_format[] = "CZT_Gui_Control";

// Null in app mode. The handlers below test this first, and the mouse and drag handlers then fall
// back to plain QWidget behaviour.
ZT_Gui_Editor *CZT_Gui_Control_Container::editor() const
{
    ZT_Gui_Host *h = host();
    return h->app_mode() ? nullptr : h->gui_editor();
}

// True when the focus is on the page, on a direct child widget of it, or on a listed control at
// whatever depth. Focus in an input widget inside a control does not count, because that widget is
// neither a child of the page nor in the list.
bool CZT_Gui_Control_Container::haveFocus() const
{
    const QWidget *f = QApplication::focusWidget();
    if (!f)
        return false;
    if (f == this || f->parentWidget() == this)
        return true;
    for (CZT_Gui_Control *c : m_list_controls)
        if (f == c)
            return true;
    return false;
}

// Writes m_selected directly instead of going through set_selected(), which would also raise each
// control. m_current_control is dropped even when a control is excepted, so a caller that keeps
// one selected has to call set_selected() on it afterwards.
void CZT_Gui_Control_Container::clear_selection(CZT_Gui_Control *except)
{
    ZT_Gui_Editor *ed = editor();
    if (!ed)
        return;
    for (CZT_Gui_Control *c : m_list_controls)
        if (c != except && c->m_selected) {
            c->m_selected = false;
            c->update();
        }
    // With nothing excepted the page itself takes the focus. This keeps haveFocus() true, which
    // the clipboard and delete slots depend on.
    if (!except) {
        ed->clear_control();
        setFocus(Qt::OtherFocusReason);
    }
    m_current_control = nullptr;
}

// The result follows the order of m_list_controls, not the order of clicking. It also has a side
// effect: an empty selection resets m_current_control.
QList<CZT_Gui_Control *> CZT_Gui_Control_Container::selected_controls()
{
    QList<CZT_Gui_Control *> out;
    for (CZT_Gui_Control *c : m_list_controls)
        if (c->m_selected)
            out.append(c);
    if (out.isEmpty())
        m_current_control = nullptr;
    return out;
}

// Takes the controls below a widget out of m_list_controls, depth first, without deleting them.
// Callers run it before deleting the holder, so that the list keeps no pointers to widgets which
// go with their parent.
void CZT_Gui_Control_Container::remove_child_controls(QWidget *widget)
{
    if (!widget)
        return;
    QList<QWidget *> holders{widget};
    // A control's popups hold controls too, outside its widget tree.
    if (auto *owner = qobject_cast<CZT_Gui_Control *>(widget))
        for (ZT_Gui_Popup_Iface *p : owner->m_list_popups)
            if (p->popup_widget())
                holders.append(p->popup_widget());
    for (QWidget *holder : holders) {
        const QList<CZT_Gui_Control *> below =
            holder->findChildren<CZT_Gui_Control *>(QString(), Qt::FindDirectChildrenOnly);
        for (CZT_Gui_Control *c : below) {
            remove_child_controls(c);
            m_list_controls.removeOne(c);
            if (m_current_control == c)
                m_current_control = nullptr;
        }
        // Controls inside plain widgets of the holder (not controls themselves).
        for (QWidget *w : holder->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!qobject_cast<CZT_Gui_Control *>(w))
                remove_child_controls(w);
    }
}

// In play mode a press just moves the focus and notes the position. Otherwise it drops the
// selection and, for the right button, opens the page menu.
void CZT_Gui_Control_Container::mousePressEvent(QMouseEvent *event)
{
    ZT_Gui_Editor *ed = editor();
    if (!ed) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus();
    if (event->button() == Qt::LeftButton)
        m_point_press = event->pos();
    if (host()->play())
        return;
    clear_selection(nullptr);
    if (event->button() == Qt::RightButton) {
        QMenu menu(this);
        QAction *props = menu.addAction(QIcon(QStringLiteral(":/images/icons/Neu.png")), tr("Eigenschaften"));
        // exec() blocks until the menu closes and returns null when it is dismissed, so the
        // property dialog opens after a real choice. Page, modified flag and tree are touched only
        // if that dialog reports success.
        if (menu.exec(QCursor::pos()) == props && ed->run_page_properties(this)) {
            apply_page_properties();
            set_modified(true);
            ed->rebuild_page_tree();
        }
    }
    update();
}

// Rubber band: the selection is worked out again on each move, so controls drop out when the band
// shrinks. A null m_point_press, which is (0, 0), stands for no drag in progress.
void CZT_Gui_Control_Container::mouseMoveEvent(QMouseEvent *event)
{
    if (!editor() || m_point_press.isNull()) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QRect band = QRect(m_point_press, event->pos()).normalized();
    // The stored rectangle is 2 pixels smaller on each side than the one used for hit testing.
    // From (10, 10) to (50, 40) it runs from (12, 12) to (48, 38).
    m_rect_rubber_band = band.adjusted(2, 2, -2, -2);
    // The running count shows when a control becomes the sole selected one; that control gets the
    // focus.
    int selected = 0;
    for (CZT_Gui_Control *c : m_list_controls)
        selected += c->m_selected ? 1 : 0;
    for (CZT_Gui_Control *c : m_list_controls) {
        // Just the top left corner decides, whatever the size of the control. pos() is relative to
        // the parent widget, so a child's corner is first mapped from its holder to the page. A
        // child whose holder can't be found keeps its current state.
        QPoint corner = c->pos();
        if (!c->m_record.m_str_guid_parent_control.isEmpty()) {
            CZT_Gui_Control *holder = c->parent_control();
            if (!holder)
                continue;
            corner = holder->mapTo(this, corner);
        }
        if (band.contains(corner)) {
            if (!c->m_selected) {
                c->set_selected(true);
                if (++selected == 1)
                    c->setFocus();
            }
        } else if (c->m_selected) {
            c->m_selected = false;
            c->update();
            --selected;
        }
    }
    update();
}

void CZT_Gui_Control_Container::mouseReleaseEvent(QMouseEvent *event)
{
    if (!editor()) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // update() merely queues a paint, so the rectangle is already empty by the time the page is
    // drawn. Resetting the press point is what stops mouseMoveEvent() from continuing the band.
    update();
    m_rect_rubber_band = QRect();
    m_point_press = QPoint(0, 0);
}

void CZT_Gui_Control_Container_Sv::mousePressEvent(QMouseEvent *event)
{
    // The canvas's press does nothing outside the workbench.
    if (!m_container->editor())
        return;
    m_container->clear_selection(nullptr);
    if (event->button() == Qt::RightButton) {
        // The position is mapped into the page's coordinates, and the page's own mousePressEvent()
        // then opens its menu, or refuses to in play mode.
        QMouseEvent inner(event->type(), m_container->mapFrom(this, event->pos()), event->windowPos(),
                          event->screenPos(), event->button(), event->buttons(), event->modifiers());
        QCoreApplication::sendEvent(m_container, &inner);
    }
}

// Starting from no selection, just the first control is shown in the editor, because
// set_selected() reports a control there while fewer than two are selected.
void CZT_Gui_Control_Container::slot_select_all()
{
    if (!editor() || !isVisible() || !haveFocus())
        return;
    bool first = true;
    for (CZT_Gui_Control *c : m_list_controls) {
        c->set_selected(true);
        if (first)
            c->setFocus();
        first = false;
    }
}

// The selection is read before clear_selection() empties it. Clearing also moves the focus to the
// page, so a paste can follow at once.
void CZT_Gui_Control_Container::slot_copy()
{
    ZT_Gui_Editor *ed = editor();
    if (!ed || !haveFocus())
        return;
    slot_copy(selected_controls());
    clear_selection(nullptr);
    // Copying restarts the cascade: the first paste lands one raster step away from the original,
    // later ones further on.
    m_paste_offset = ed->raster_move();
}

// Writes each control as a serialized record followed by a zero byte. Selected children are
// skipped while going through a holder, since they are in the list themselves when it is the
// selection and would otherwise be written twice.
void CZT_Gui_Control_Container::slot_copy(QList<CZT_Gui_Control *> list_controls)
{
    if (!editor())
        return;
    QByteArray data;
    auto add = [&data](CZT_Gui_Control *c) {
        ZT_GUI_Control record = c->m_record;
        data += record.serialize();
        data += '\0';
    };
    for (CZT_Gui_Control *c : list_controls) {
        add(c);
        // A holder takes its unselected children along; a popup button's
        // children belong to its container.
        if (c->m_record.m_str_guid_parent_control.isEmpty() && c->m_record.m_typ != 202)
            for (CZT_Gui_Control *child : c->child_controls())
                if (!child->m_selected)
                    add(child);
    }
    QClipboard *clipboard = QApplication::clipboard();
    // With nothing to copy, the previous clipboard content stays as it is.
    if (data.isEmpty() || !clipboard)
        return;
    // The clipboard takes ownership of this object in setMimeData(), so it is not deleted here.
    auto *mime = new QMimeData;
    mime->setData(QString::fromLatin1(k_gui_clipboard_format), data);
    clipboard->clear();
    clipboard->setMimeData(mime, QClipboard::Clipboard);
}

void CZT_Gui_Control_Container::slot_cut()
{
    if (!editor() || !haveFocus())
        return;
    // slot_copy() clears the selection, but slot_delete() works on it. The list is therefore saved
    // first and selected again in between.
    const QList<CZT_Gui_Control *> cut = selected_controls();
    slot_copy();
    for (CZT_Gui_Control *c : cut)
        c->set_selected(true);
    slot_delete();
}

// Deletes the control just when it is still in m_list_controls. No undo entry is made and the page
// is not marked as modified.
void CZT_Gui_Control_Container::remove_control(CZT_Gui_Control *control)
{
    if (m_current_control == control)
        m_current_control = nullptr;
    if (ZT_Gui_Editor *ed = editor())
        ed->clear_control();
    remove_child_controls(control);
    if (m_list_controls.removeOne(control))
        delete control;
    rebuild_telegram_index();
}

// Works in two passes: first the records of everything that will go are pushed to the undo
// history, then the widgets are removed. Records can't be read any more once a widget is deleted.
void CZT_Gui_Control_Container::slot_delete()
{
    ZT_Gui_Editor *ed = editor();
    if (!ed || !haveFocus())
        return;
    ed->clear_control();
    // Holders are recorded after everything they hold, so that undoing
    // re-creates a holder before its children.
    const QList<CZT_Gui_Control *> selected = selected_controls();
    const CZT_Gui_Control_Undo::Step_Scope step(*m_undo);
    for (CZT_Gui_Control *c : selected) {
        // A selected child is recorded here if its holder stays. If the holder is selected too,
        // the child is recorded along with it, so it doesn't appear twice.
        if (!c->m_record.m_str_guid_parent_control.isEmpty()) {
            CZT_Gui_Control *holder = c->parent_control();
            if (!holder || !holder->m_selected)
                m_undo->push(CZT_Gui_Control_Undo::k_deleted, c->m_record);
            continue;
        }
        const QList<CZT_Gui_Control *> children = c->child_controls();
        // Unselected children go first, then selected ones, then the holder. A holder H with
        // unselected child A and selected child B is pushed as A, B, H.
        for (bool selected_pass : {false, true})
            for (CZT_Gui_Control *child : children)
                if (child->m_selected == selected_pass)
                    m_undo->push(CZT_Gui_Control_Undo::k_deleted, child->m_record);
        m_undo->push(CZT_Gui_Control_Undo::k_deleted, c->m_record);
    }
    // The selection is read again after each removal. Removing a holder also takes its selected
    // children with it, so pointers from the list above may no longer be valid.
    for (QList<CZT_Gui_Control *> sel = selected_controls(); !sel.isEmpty(); sel = selected_controls()) {
        CZT_Gui_Control *c = sel.first();
        remove_child_controls(c);
        if (m_list_controls.removeOne(c))
            delete c;
        else
            c->m_selected = false;
    }
    rebuild_telegram_index();
    clear_selection(nullptr);
    update();
    set_modified(true);
    ed->load_page(this);
}

// Pastes in stages: read the records, settle parent links and GUIDs, create the controls, place
// them, then record the undo step. A selection of exactly one control makes that control the
// holder of the copies.
void CZT_Gui_Control_Container::slot_paste()
{
    ZT_Gui_Editor *ed = editor();
    if (!ed || host()->play() || !haveFocus())
        return;
    const QClipboard *clipboard = QApplication::clipboard();
    // Outside input: only whole records, through the record reader.
    QList<ZT_GUI_Control> records;
    for (const QByteArray &text : zt_clipboard_records(clipboard ? clipboard->mimeData() : nullptr,
                                                        k_gui_clipboard_format))
        if (is_control_record(text))
            records.append(ZT_GUI_Control(text));
    if (records.isEmpty())
        return;
    m_paste_running = true;
    const QList<CZT_Gui_Control *> target = selected_controls();
    clear_selection(nullptr);
    // Has to be read now, because the GUID loop below overwrites the page of each record.
    const bool same_page = records.first().m_str_guid_parent_page == m_page.m_str_guid;
    CZT_Gui_Control *into = target.size() == 1 ? target.first() : nullptr;
    // Furthest start position for a copy from the same page. With a virtual width of 1000, max_x
    // is 990; a record at 985 with offset 10 comes to 995 and is set back to 980.
    const qint64 max_x = into ? into->width() - 8 : m_page.m_width_virt - 10;
    const qint64 max_y = into ? into->height() - 8 : m_page.m_height_virt - 10;
    const int max_w = into ? into->width() : m_page.m_width_virt;
    const int max_h = into ? into->height() : m_page.m_height_virt;

    // Parent links, then new GUIDs (children of a copied holder follow it).
    bool all_children = true;
    for (const ZT_GUI_Control &r : records)
        all_children = all_children && !r.m_str_guid_parent_control.isEmpty();
    // Pasting into a holder makes each record its direct child, former holders included, so
    // nesting stays flat. With no target, a single record or a set made up of children loses its
    // links and lands on the page itself. Otherwise the links among the records are kept.
    if (into) {
        for (ZT_GUI_Control &r : records)
            r.m_str_guid_parent_control = into->m_record.m_str_guid;
    } else if (target.isEmpty() && (records.size() == 1 || all_children)) {
        for (ZT_GUI_Control &r : records)
            r.m_str_guid_parent_control.clear();
    }
    // Children are relinked before their holder gets its new GUID, since the match needs the old
    // one. The order of the records doesn't matter: a child handled earlier still carries the old
    // parent link.
    for (ZT_GUI_Control &r : records) {
        const QByteArray g = new_guid();
        if (r.m_str_guid_parent_control.isEmpty())
            for (ZT_GUI_Control &o : records)
                if (o.m_str_guid_parent_control == r.m_str_guid)
                    o.m_str_guid_parent_control = g;
        r.m_str_guid = g;
        r.m_str_guid_parent_page = m_page.m_str_guid;
    }

    // The controls are all created before the first is placed, so a child's holder exists when
    // attach_to_parent() runs, even if its record came later.
    QList<CZT_Gui_Control *> pasted;
    for (ZT_GUI_Control &r : records) {
        CZT_Gui_Control *c = create_control(r, true);
        c->show();
        pasted.append(c);
    }
    const bool one = pasted.size() == 1;
    for (CZT_Gui_Control *c : pasted) {
        ZT_GUI_Control &r = c->m_record;
        qint64 x = r.m_x, y = r.m_y;
        int w = r.m_width, h = r.m_height;
        if (same_page) {
            // Children move with their holder, so the offset is not added to them as well. A child
            // pasted alone does get it.
            if (r.m_str_guid_parent_control.isEmpty() || one) {
                x += m_paste_offset;
                y += m_paste_offset;
            }
            if (x > max_x)
                x = max_x - 10;
            if (y > max_y)
                y = max_y - 10;
            w = qMin(w, max_w);
            h = qMin(h, max_h);
        }
        if (x >= m_page.m_width_virt)
            x = m_page.m_width - 10;
        if (y >= m_page.m_height_virt)
            y = m_page.m_height - 10;
        // Nor above or left of the page, where it could not be reached.
        if (r.m_str_guid_parent_control.isEmpty()) {
            x = qMax<qint64>(x, 0);
            y = qMax<qint64>(y, 0);
        }
        r.m_x = bounded_int(x);
        r.m_y = bounded_int(y);
        r.m_width = w;
        r.m_height = h;
        c->m_design_rect = QRect(r.m_x, r.m_y, w, h);
        c->setGeometry(r.m_x, r.m_y, w, h);
        c->attach_to_parent();
        c->m_record_loaded = c->m_record; // a new control: written as placed
    }
    rebuild_telegram_index();
    // The paste is one step: undone, the copies go again.
    m_undo->push_controls(CZT_Gui_Control_Undo::k_added, pasted);
    if (m_scroll_area && !pasted.isEmpty())
        m_scroll_area->ensureWidgetVisible(pasted.first(), 50, 50);
    update();
    // A single copy stays unselected. If it were selected, the next paste would take it as the
    // holder.
    if (!one) {
        for (CZT_Gui_Control *c : pasted)
            c->set_selected(true);
        pasted.first()->setFocus();
    }
    set_modified(true);
    ed->load_page(this);
    m_paste_running = false;
    // Repeated pastes step away from each other. With a step of 10 and a page width of 1024 the
    // offset goes 10, 20, up to 1020, and then starts again at 10.
    const int step = ed->raster_move();
    m_paste_offset += step;
    if (m_paste_offset >= m_page.m_width)
        m_paste_offset = step;
}

// Unlike the clipboard slots this needs no focus, but the page must be visible.
void CZT_Gui_Control_Container::slot_undo()
{
    if (editor() && !host()->play() && isVisible())
        m_undo->undo();
}

void CZT_Gui_Control_Container::slot_redo()
{
    if (editor() && !host()->play() && isVisible())
        m_undo->redo();
}

// Builds the record from the type's presets and creates the control. Recording the undo step,
// linking to a holder and reloading the page are left to the callers. Returns null without an
// editor.
CZT_Gui_Control *CZT_Gui_Control_Container::new_control(int type_id, int x, int y)
{
    ZT_Gui_Editor *ed = editor();
    if (!ed)
        return nullptr;
    // The notice is modal and gives no choice: after it is closed, the control is created as
    // usual.
    if (type_id >= 1500 && type_id <= 1600 && ed->partner_notice_due()) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("tarnovalis"),
                        tr("Wichtig: Elemente aus diesem Bereich können in der Schweiz nur von der Firma KOVRAN "
                           "verwendet werden."),
                        QMessageBox::Ok, this);
        box.exec();
        ed->partner_notice_shown();
    }
    ZT_GUI_Control r{QByteArray()};
    r.m_str_guid = new_guid();
    r.m_str_guid_parent_page = m_page.m_str_guid;
    r.m_typ = type_id;
    r.m_x = x;
    r.m_y = y;
    // Fallback size for a type without a row in the type table.
    r.m_width = 108;
    r.m_height = 48;
    r.m_str_name = CZT_Gui_Control::type_title(type_id).toUtf8();
    if (const ZT_Gui_Type *row = gui_type(type_id)) {
        const ZT_Gui_New_Size &size = m_page.m_page_orientation == 0 ? row->new_horizontal : row->new_vertical;
        r.m_width = size.width;
        r.m_height = size.height;
        // A negative alignment or transparency and a null font mean that the type has no preset,
        // so the record keeps its initial value.
        if (size.align >= 0)
            r.m_align = size.align;
        if (row->new_transparency >= 0)
            r.m_transparenz = row->new_transparency;
        if (row->new_font)
            r.m_str_font = row->new_font;
    }
    return create_control(r, true);
}

void CZT_Gui_Control_Container::dragEnterEvent(QDragEnterEvent *event)
{
    if (!editor()) {
        QWidget::dragEnterEvent(event);
        return;
    }
    if (host()->play()) {
        event->setAccepted(false);
        return;
    }
    // Whatever is dragged is accepted here; dropEvent() checks whether it came from the palette.
    event->acceptProposedAction();
}

void CZT_Gui_Control_Container::dragMoveEvent(QDragMoveEvent *event)
{
    if (!editor()) {
        QWidget::dragMoveEvent(event);
        return;
    }
    event->acceptProposedAction();
}

void CZT_Gui_Control_Container::dropEvent(QDropEvent *event)
{
    ZT_Gui_Editor *ed = editor();
    if (!ed) {
        QWidget::dropEvent(event);
        return;
    }
    QListWidget *list = ed->palette_list(zt_drag_source(event->source(), event->mimeData()));
    if (list && list->currentItem()) {
        // Keeps the start at least 10 pixels inside the right and bottom edges: on a virtual width
        // of 1024, a drop at 1020 becomes 1014.
        const int x = qMin(qRound(event->posF().x()), m_page.m_width_virt - 10);
        const int y = qMin(qRound(event->posF().y()), m_page.m_height_virt - 10);
        if (CZT_Gui_Control *c = new_control(list->currentItem()->type(), x, y)) {
            // Snapping comes before the undo entry, so the step is recorded with the control at
            // its final position.
            c->snap_to_raster();
            m_undo->push_controls(CZT_Gui_Control_Undo::k_added, {c});
            ed->load_page(this);
            host()->set_modified(true);
        }
    }
    event->acceptProposedAction();
}

// Entering play mode stores the selection and clears it; leaving brings it back.
void CZT_Gui_Control_Container::set_play_mode(bool on)
{
    if (on) {
        if (isVisible())
            host()->send_text(zt_msg::k_gui_current_page, m_page.m_str_guid);
        m_list_play_selection = selected_controls();
        clear_selection(nullptr);
    } else {
        // A stored control may have been removed in the meantime. contains() compares just the
        // pointer, so it is not followed unless the control is still listed.
        for (CZT_Gui_Control *c : qAsConst(m_list_play_selection))
            if (m_list_controls.contains(c))
                c->set_selected(true);
        m_list_play_selection.clear();
    }
    for (CZT_Gui_Control *c : qAsConst(m_list_controls)) {
        c->set_play_mode(on);
        c->update_tick();
    }
    update();
}
