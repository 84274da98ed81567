/*
 * Records copies of block records before they change and puts them back on undo. Snapshots taken
 * between begin_step and end_step form one step, which ZT_Logic_Undo_Step holds open for its
 * lifetime. undo() takes the newest step from the history, matches its snapshots to the canvas's
 * blocks by GUID, then changes, removes or recreates blocks and selects the result. Each push and
 * undo also updates the workbench's undo action.
 */
#include "logic/framework/zt_logic_undo.h"

#include <QHash>
#include <QSet>

#include "logic/framework/zt_logic_control.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_host.h"

namespace {

bool undo_same_group(const ZT_Addr &a, const ZT_Addr &b)
{
    return a == b;
}

bool undo_pins_differ(const QVector<ZT_LOGIC_Control::_io> &a, const QVector<ZT_LOGIC_Control::_io> &b)
{
    // Only pins that both lists have are compared: with 3 and 2 pins the third is ignored, so a
    // different pin count alone is no difference.
    const int n = qMin(a.size(), b.size());
    for (int i = 0; i < n; ++i)
        if (!undo_same_group(a[i].io.address(), b[i].io.address()))
            return true;
    return false;
}

void undo_restore_pins(QVector<ZT_LOGIC_Control::_io> &to, const QVector<ZT_LOGIC_Control::_io> &from)
{
    const int n = qMin(to.size(), from.size());
    for (int i = 0; i < n; ++i)
        to[i].io = from[i].io;
}

} // namespace

bool ZT_Logic_Undo_Fields::differ(const ZT_LOGIC_Control &o, const ZT_LOGIC_Control &record)
{
    if (o.m_x != record.m_x || o.m_y != record.m_y || o.m_vke_typ != record.m_vke_typ ||
        o.m_activ != record.m_activ || o.m_zykl_senden != record.m_zykl_senden ||
        o.m_reread_outputs != record.m_reread_outputs)
        return true;
    if (undo_pins_differ(o.m_list_io_input, record.m_list_io_input) ||
        undo_pins_differ(o.m_list_io_output, record.m_list_io_output))
        return true;
    const int n = qMin(o.m_list_param.size(), record.m_list_param.size());
    for (int i = 0; i < n; ++i)
        if (o.m_list_param[i].m_str_value != record.m_list_param[i].m_str_value)
            return true;
    return false;
}

void ZT_Logic_Undo_Fields::restore(ZT_LOGIC_Control &r, const ZT_LOGIC_Control &o)
{
    r.m_x = o.m_x;
    r.m_y = o.m_y;
    r.m_vke_typ = o.m_vke_typ;
    r.m_activ = o.m_activ;
    r.m_zykl_senden = o.m_zykl_senden;
    r.m_reread_outputs = o.m_reread_outputs;
    undo_restore_pins(r.m_list_io_input, o.m_list_io_input);
    undo_restore_pins(r.m_list_io_output, o.m_list_io_output);
    // Values beyond the shorter list are left alone; the record's own parameter count does not
    // change.
    const int n = qMin(r.m_list_param.size(), o.m_list_param.size());
    for (int i = 0; i < n; ++i)
        r.m_list_param[i].m_str_value = o.m_list_param[i].m_str_value;
}

void CZT_Logic_Control_Undo::push(int action, const ZT_LOGIC_Control &record, bool compare)
{
    // Without a host nothing is recorded.
    if (!logic_host())
        return;
    add(action, record, compare);
    logic_env().set_undo_enabled(!is_empty());
}

void CZT_Logic_Control_Undo::push_blocks(const QList<CZT_Logic_Control *> &blocks)
{
    // The scope groups all the pushes, so one undo brings back every block of the command.
    const Step_Scope step(*this);
    for (CZT_Logic_Control *b : blocks)
        push(k_changed, b->record(), false);
}

void CZT_Logic_Control_Undo::undo()
{
    if (is_empty())
        return;
    // The first block of each GUID, looked up once.
    QHash<QByteArray, CZT_Logic_Control *> by_guid;
    if (m_canvas)
        for (CZT_Logic_Control *b : m_canvas->blocks())
            if (!by_guid.contains(b->record().m_str_guid))
                by_guid.insert(b->record().m_str_guid, b);
    // Tells whether a step would alter the page: a deleted block must be missing, an added one
    // must still be there, and a changed one must be there with different fields.
    auto changes = [&by_guid](const QList<_snapshot> &step) {
        for (const _snapshot &s : step) {
            CZT_Logic_Control *b = by_guid.value(s.m_control.m_str_guid);
            if (s.m_action == k_deleted ? !b
                                        : b && (s.m_action == k_added || ZT_Logic_Undo_Fields::differ(s.m_control, b->record())))
                return true;
        }
        return false;
    };
    QList<_snapshot> step = take_newest_step();
    // Skips steps without effect, so that one undo command shows a result if the history still
    // holds one.
    while (m_canvas && !changes(step) && !is_empty())
        step = take_newest_step();
    if (m_canvas) {
        m_canvas->slot_clear_selection(nullptr);
        QList<CZT_Logic_Control *> restored;
        QSet<CZT_Logic_Control *> restored_set;
        QSet<CZT_Logic_Control *> removed;
        // Newest first, as single undos would; deleted blocks come back in
        // their old order after the rest.
        for (int i = step.size() - 1; i >= 0; --i) {
            const _snapshot &s = step[i];
            CZT_Logic_Control *block = by_guid.value(s.m_control.m_str_guid);
            if (!block || removed.contains(block))
                continue;
            if (s.m_action == k_added) {
                removed.insert(block);
                // Older snapshots of the same GUID in this step now find no block and are passed
                // over, since the block is about to go.
                by_guid.remove(s.m_control.m_str_guid);
            } else if (s.m_action == k_changed) {
                // Pins that follow a parameter are built to the snapshot's
                // count before they take the snapshot's links.
                restore(block->record(), s.m_control);
                block->rebuild_pins();
                restore(block->record(), s.m_control);
                // The record alone does not move the widget, so position, pin addresses and pin
                // state are brought in line with it here.
                block->move(block->record().m_x, block->record().m_y);
                block->refresh_pin_addresses();
                block->pins_changed();
                if (!restored_set.contains(block)) {
                    restored_set.insert(block);
                    restored.append(block);
                }
            }
        }
        m_canvas->remove_blocks(removed);
        QList<CZT_Logic_Control *> created;
        for (const _snapshot &s : step) {
            if (s.m_action != k_deleted)
                continue;
            // The snapshot is const here, while create_logic_control takes a pointer to a record
            // it may write to, so it gets a copy.
            ZT_LOGIC_Control copy = s.m_control;
            if (CZT_Logic_Control *block = m_canvas->create_logic_control(&copy)) {
                block->on_restored();
                created.append(block);
            }
        }
        m_canvas->show_blocks(created);
        QList<CZT_Logic_Control *> selected;
        // A block may have been restored by a newer snapshot and then removed by an older one.
        // Only the pointer value is compared, so this holds even after remove_blocks.
        for (CZT_Logic_Control *b : qAsConst(restored))
            if (!removed.contains(b))
                selected.append(b);
        selected += created;
        m_canvas->select_blocks(selected);
        if (!created.isEmpty())
            m_canvas->update_minimum_size();
    }
    if (logic_host())
        logic_env().set_undo_enabled(!is_empty());
    if (m_canvas)
        m_canvas->update();
}

// Opens a step for the lifetime of this object; every snapshot pushed meanwhile is undone
// together. A null canvas makes it do nothing.
ZT_Logic_Undo_Step::ZT_Logic_Undo_Step(CZT_Logic_Control_Container *canvas) : m_canvas(canvas)
{
    if (m_canvas)
        m_canvas->undo_history().begin_step();
}

ZT_Logic_Undo_Step::~ZT_Logic_Undo_Step()
{
    if (m_canvas)
        m_canvas->undo_history().end_step();
}

void CZT_Logic_Control_Undo::update_actions()
{
    logic_env().set_undo_enabled(!is_empty());
    logic_env().set_redo_enabled(false);
}

// Switches the actions off but leaves the history as it is, so update_actions can bring the undo
// state back.
void CZT_Logic_Control_Undo::disable_actions()
{
    logic_env().set_undo_enabled(false);
    logic_env().set_redo_enabled(false);
}
