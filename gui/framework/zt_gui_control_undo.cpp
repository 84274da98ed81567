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
    for (int i = 0; i < qMin(r.m_list_addr.size(), o.m_list_addr.size()); ++i)
        r.m_list_addr[i].m_addr = o.m_list_addr[i].m_addr;
    for (int i = 0; i < qMin(r.m_list_param.size(), o.m_list_param.size()); ++i)
        r.m_list_param[i].m_str_value = o.m_list_param[i].m_str_value;
}

void CZT_Gui_Control_Undo::push(int action, const ZT_GUI_Control &record)
{
    ZT_Gui_Editor *editor = m_canvas ? m_canvas->editor() : nullptr;
    if (!editor)
        return;
    add(action, record);
    editor->set_undo_enabled(!is_empty());
}

void CZT_Gui_Control_Undo::undo()
{
    if (is_empty() || !m_canvas)
        return;
    const _snapshot s = take_newest();
    if (s.m_action == k_changed) {
        m_canvas->slot_clear_selection(nullptr);
        CZT_Gui_Control *control = nullptr;
        for (CZT_Gui_Control *c : m_canvas->m_list_controls)
            if (c->m_record.m_str_guid == s.m_control.m_str_guid) {
                control = c;
                break;
            }
        if (control) {
            ZT_GUI_Control &r = control->m_record;
            restore(r, s.m_control);
            control->setGeometry(r.m_x, r.m_y, r.m_width, r.m_height);
            control->apply_properties();
            // The links may have changed: the page's address index follows.
            zt_telegram_keys_changed(control);
            control->set_selected(true);
            m_canvas->set_modified(true);
        }
    } else if (s.m_action == k_deleted) {
        ZT_GUI_Control record = s.m_control;
        CZT_Gui_Control *control = m_canvas->create_control(record, true);
        control->attach_to_parent();
        control->show();
        zt_telegram_keys_changed(control);
        control->set_selected(true);
        m_canvas->set_modified(true);
        if (ZT_Gui_Editor *editor = m_canvas->editor())
            editor->load_page(m_canvas);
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
