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
    const int n = qMin(r.m_list_param.size(), o.m_list_param.size());
    for (int i = 0; i < n; ++i)
        r.m_list_param[i].m_str_value = o.m_list_param[i].m_str_value;
}

void CZT_Logic_Control_Undo::push(int action, const ZT_LOGIC_Control &record)
{
    if (!logic_host())
        return;
    add(action, record);
    logic_env().set_undo_enabled(!is_empty());
}

void CZT_Logic_Control_Undo::undo()
{
    if (is_empty())
        return;
    const _snapshot s = take_newest();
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
            // Pins that follow a parameter are built to the snapshot's
            // count before they take the snapshot's links.
            restore(block->record(), s.m_control);
            block->rebuild_pins();
            restore(block->record(), s.m_control);
            block->move(block->record().m_x, block->record().m_y);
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
    if (logic_host())
        logic_env().set_undo_enabled(!is_empty());
    if (m_canvas)
        m_canvas->update();
}

void CZT_Logic_Control_Undo::update_actions()
{
    logic_env().set_undo_enabled(!is_empty());
    logic_env().set_redo_enabled(false);
}

void CZT_Logic_Control_Undo::disable_actions()
{
    logic_env().set_undo_enabled(false);
    logic_env().set_redo_enabled(false);
}
