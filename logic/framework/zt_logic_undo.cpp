#include "logic/framework/zt_logic_undo.h"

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

bool CZT_Logic_Control_Undo::differs(const ZT_LOGIC_Control &record) const
{
    const _snapshot *first = nullptr;
    for (const _snapshot &s : m_list)
        if (s.m_control.m_str_guid == record.m_str_guid) {
            first = &s;
            break;
        }
    if (!first)
        return true;
    const ZT_LOGIC_Control &o = first->m_control;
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

void CZT_Logic_Control_Undo::push(int action, const ZT_LOGIC_Control &record)
{
    if (!logic_host())
        return;
    if (action != k_changed || differs(record)) {
        _snapshot s;
        s.m_action = action;
        s.m_control = record;
        m_list.append(s);
    }
    logic_env().set_undo_enabled(!m_list.isEmpty());
    while (m_list.size() > k_max_snapshots)
        m_list.removeFirst();
}

void CZT_Logic_Control_Undo::undo()
{
    if (m_list.isEmpty())
        return;
    const _snapshot s = m_list.last();
    if (s.m_action == k_changed) {
        if (m_canvas)
            m_canvas->slot_clear_selection(nullptr);
        CZT_Logic_Control *block = nullptr;
        if (m_canvas)
            for (CZT_Logic_Control *b : m_canvas->blocks())
                if (b->record().m_str_guid == s.m_control.m_str_guid) {
                    block = b;
                    break;
                }
        if (block) {
            ZT_LOGIC_Control &r = block->record();
            const ZT_LOGIC_Control &o = s.m_control;
            r.m_x = o.m_x;
            r.m_y = o.m_y;
            r.m_vke_typ = o.m_vke_typ;
            r.m_activ = o.m_activ;
            r.m_zykl_senden = o.m_zykl_senden;
            r.m_reread_outputs = o.m_reread_outputs;
            undo_restore_pins(r.m_list_io_input, o.m_list_io_input);
            undo_restore_pins(r.m_list_io_output, o.m_list_io_output);
            const int n = qMin(r.m_list_param.size(), o.m_list_param.size());
            for (int i = 0; i < n; ++i)
                r.m_list_param[i].m_str_value = o.m_list_param[i].m_str_value;
            block->move(r.m_x, r.m_y);
            block->refresh_pin_addresses();
            block->pins_changed();
            block->set_selected(true);
        }
    } else if (s.m_action == k_deleted && m_canvas) {
        ZT_LOGIC_Control copy = s.m_control;
        if (CZT_Logic_Control *block = m_canvas->create_logic_control(&copy)) {
            block->on_restored();
            block->show();
            block->set_selected(true);
        }
    }
    m_list.removeLast();
    if (logic_host())
        logic_env().set_undo_enabled(!m_list.isEmpty());
    if (m_canvas)
        m_canvas->update();
}

void CZT_Logic_Control_Undo::update_actions()
{
    logic_env().set_undo_enabled(!m_list.isEmpty());
    logic_env().set_redo_enabled(false);
}

void CZT_Logic_Control_Undo::disable_actions()
{
    logic_env().set_undo_enabled(false);
    logic_env().set_redo_enabled(false);
}
