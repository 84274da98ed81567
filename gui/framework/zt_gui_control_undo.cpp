/*
 * Records control records as snapshots and puts them back one step at a time. push() hands a
 * snapshot to the history base; undo() takes the newest step, asks changes() whether it would
 * alter the page, and lets restore_step() apply it. Snapshots find their control by GUID and not
 * by pointer, so older ones still match a control that was deleted and created again. Without an
 * editor nothing is recorded.
 */
#include "gui/framework/zt_gui_control_undo.h"

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_editor.h"
#include "gui/framework/zt_gui_telegram_index.h"

bool ZT_Gui_Undo_Fields::differ(const ZT_GUI_Control &o, const ZT_GUI_Control &r)
{
    if (o.m_x != r.m_x || o.m_y != r.m_y || o.m_width != r.m_width || o.m_height != r.m_height ||
        o.m_transparenz != r.m_transparenz || o.m_str_font != r.m_str_font || o.m_align != r.m_align)
        return true;
    // The size test keeps index i valid in the snapshot's list: with three links in o and two in
    // r, indexes 0 and 1 are compared.
    if (o.m_list_addr.size() >= r.m_list_addr.size())
        for (int i = 0; i < r.m_list_addr.size(); ++i)
            if (!(o.m_list_addr[i].m_addr == r.m_list_addr[i].m_addr))
                return true;
    if (r.m_list_param.size() <= o.m_list_param.size())
        for (int i = 0; i < r.m_list_param.size(); ++i)
            if (o.m_list_param[i].m_str_value != r.m_list_param[i].m_str_value)
                return true;
    return false;
}

void ZT_Gui_Undo_Fields::restore(ZT_GUI_Control &r, const ZT_GUI_Control &o)
{
    r.m_x = o.m_x;
    r.m_y = o.m_y;
    r.m_width = o.m_width;
    r.m_height = o.m_height;
    r.m_transparenz = o.m_transparenz;
    r.m_str_font = o.m_str_font;
    r.m_align = o.m_align;
    // The record's lists keep their current length. With three links now and two in the snapshot,
    // the first two addresses are written back and the third stays.
    for (int i = 0; i < qMin(r.m_list_addr.size(), o.m_list_addr.size()); ++i)
        r.m_list_addr[i].m_addr = o.m_list_addr[i].m_addr;
    for (int i = 0; i < qMin(r.m_list_param.size(), o.m_list_param.size()); ++i)
        r.m_list_param[i].m_str_value = o.m_list_param[i].m_str_value;
}

void CZT_Gui_Control_Undo::push(int action, const ZT_GUI_Control &record, bool compare)
{
    ZT_Gui_Editor *editor = m_canvas ? m_canvas->editor() : nullptr;
    if (!editor)
        return;
    add(action, record, compare);
    // Read after add(), which may have kept nothing when compare is on.
    editor->set_undo_enabled(!is_empty());
}

void CZT_Gui_Control_Undo::push_controls(int action, const QList<CZT_Gui_Control *> &controls)
{
    // Lives until the method returns, so the pushes in the loop belong to one step.
    const Step_Scope step(*this);
    for (CZT_Gui_Control *c : controls)
        push(action, c->m_record, false);
}

// Needs a canvas; undo() checks for one before any path leads here. Null means that the control is
// not on the page now.
CZT_Gui_Control *CZT_Gui_Control_Undo::find(const QByteArray &guid) const
{
    for (CZT_Gui_Control *c : m_canvas->m_list_controls)
        if (c->m_record.m_str_guid == guid)
            return c;
    return nullptr;
}

// A deletion counts only while the control is missing, a creation only while it is present, and a
// change only when the control is present and its fields differ.
bool CZT_Gui_Control_Undo::changes(const QList<_snapshot> &step) const
{
    for (const _snapshot &s : step) {
        CZT_Gui_Control *c = find(s.m_control.m_str_guid);
        if (s.m_action == k_deleted ? !c : c && (s.m_action == k_added || ZT_Gui_Undo_Fields::differ(s.m_control, c->m_record)))
            return true;
    }
    return false;
}

void CZT_Gui_Control_Undo::restore_step(const QList<_snapshot> &step)
{
    // The old selection goes first, because the controls this step brings back become the new one
    // at the end.
    m_canvas->slot_clear_selection(nullptr);
    QList<CZT_Gui_Control *> restored;
    QList<CZT_Gui_Control *> removed;
    bool created = false;
    // Newest first: a holder deleted after its children comes back first.
    for (int i = step.size() - 1; i >= 0; --i) {
        const _snapshot &s = step[i];
        // Looked up afresh for each snapshot, since an earlier round may have created the control.
        // If a step holds "changed" and then "deleted" for one control, the first round creates it
        // and the second restores its older fields.
        CZT_Gui_Control *control = find(s.m_control.m_str_guid);
        if (s.m_action == k_changed && control) {
            ZT_GUI_Control &r = control->m_record;
            restore(r, s.m_control);
            control->setGeometry(r.m_x, r.m_y, r.m_width, r.m_height);
            control->apply_properties();
            // The links may have changed: the page's address index follows.
            zt_telegram_keys_changed(control);
            if (!restored.contains(control))
                restored.append(control);
        } else if (s.m_action == k_deleted && !control) {
            // A copy, because create_control() takes a modifiable reference and the step is const.
            ZT_GUI_Control record = s.m_control;
            control = m_canvas->create_control(record, true);
            control->attach_to_parent();
            control->show();
            zt_telegram_keys_changed(control);
            restored.append(control);
            created = true;
        } else if (s.m_action == k_added && control && !removed.contains(control)) {
            // Only noted here and removed after the loop. Taking it out of the restored list keeps
            // the selection loop away from a control that is already gone.
            removed.append(control);
            restored.removeOne(control);
        }
    }
    for (CZT_Gui_Control *c : qAsConst(removed))
        m_canvas->remove_control(c);
    for (CZT_Gui_Control *c : qAsConst(restored))
        c->set_selected(true);
    m_canvas->set_modified(true);
    // The control list is loaded again only when controls came or went; restored fields alone do
    // not change its set of rows.
    if (created || !removed.isEmpty())
        if (ZT_Gui_Editor *editor = m_canvas->editor())
            editor->load_page(m_canvas);
}

void CZT_Gui_Control_Undo::undo()
{
    if (is_empty() || !m_canvas)
        return;
    // Each step leaves the history before it is tested. If the two newest steps match the page
    // already, both are dropped and the third is restored; if no step changes anything, the
    // history ends empty.
    while (!is_empty()) {
        const QList<_snapshot> step = take_newest_step();
        if (changes(step)) {
            restore_step(step);
            break;
        }
    }
    if (ZT_Gui_Editor *editor = m_canvas->editor())
        editor->set_undo_enabled(!is_empty());
    m_canvas->update();
}

void CZT_Gui_Control_Undo::update_actions()
{
    if (ZT_Gui_Editor *editor = m_canvas ? m_canvas->editor() : nullptr) {
        editor->set_undo_enabled(!is_empty());
        editor->set_redo_enabled(false);
    }
}

void CZT_Gui_Control_Undo::disable_actions()
{
    if (ZT_Gui_Editor *editor = m_canvas ? m_canvas->editor() : nullptr) {
        editor->set_undo_enabled(false);
        editor->set_redo_enabled(false);
    }
}
