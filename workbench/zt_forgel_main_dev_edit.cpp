// The edit commands of the engineering window: one routing table of
// receivers for delete, copy, cut and paste, undo, redo and select all on
// both editors, and the project's libraries and the program settings.
#include <QDockWidget>

#include "address/zt_dlg_dock_address.h"
#include "diagnostics/zt_dlg_dock_bottom_diag.h"
#include "editor/zt_dlg_gui_control_properties_addr.h"
#include "editor/zt_dlg_gui_select_image.h"
#include "editor/zt_dlg_gui_select_lng.h"
#include "editor/zt_dlg_gui_select_wav.h"
#include "editor/zt_gui_main_form.h"
#include "hardware/tree/zt_hardware_main_form.h"
#include "logic/framework/zt_dlg_logic_properties_addr.h"
#include "logic/framework/zt_logic_main_form.h"
#include "shell/zt_dlg_settings.h"
#include "workbench/zt_forgel_main_dev.h"
#include "workbench/zt_forgel_main_init_gui.h"
#include "workbench/zt_project_host.h"

QStringList CZT_Forgel_Main_Dev::route_edit(Edit_Cmd cmd)
{
    using W = CZT_Forgel_Main_Dev;
    using Call = bool (*)(W *);
    // One row per receiver, in routing order; per command its call (null:
    // the receiver ignores it). A call returning true owns the command and
    // ends the routing; the others decide by focus or visibility themselves.
    struct Receiver {
        const char *name;
        Call call[4]; // delete, copy, cut, paste
    };
    static const Receiver rows[] = {
        {"address",
         {[](W *w) { return w->m_dock_address->slot_delete(); }, [](W *w) { return w->m_dock_address->slot_copy(); },
          [](W *w) { return w->m_dock_address->slot_cut(); }, [](W *w) { return w->m_dock_address->slot_paste(); }}},
        {"pins", {[](W *w) { return w->m_logic_properties_addr->slot_delete(), false; }, nullptr, nullptr, nullptr}},
        {"links",
         {[](W *w) { return w->m_gui_properties_addr->slot_delete(), false; },
          [](W *w) { return w->m_gui_properties_addr->slot_copy(), false; },
          [](W *w) { return w->m_gui_properties_addr->slot_cut(), false; },
          [](W *w) { return w->m_gui_properties_addr->slot_paste(), false; }}},
        {"logic",
         {[](W *w) { return w->m_logic_form->delete_selection(), false; },
          [](W *w) { return w->m_logic_form->copy(), false; }, [](W *w) { return w->m_logic_form->cut(), false; },
          [](W *w) { return w->m_logic_form->paste(), false; }}},
        {"gui",
         {[](W *w) { return w->m_gui_form->delete_selection(), false; },
          [](W *w) { return w->m_gui_form->copy_selection(), false; },
          [](W *w) { return w->m_gui_form->cut_selection(), false; },
          [](W *w) { return w->m_gui_form->paste(), false; }}},
        {"diag",
         {[](W *w) { return w->m_dock_diag->edit_delete(), false; },
          [](W *w) { return w->m_dock_diag->edit_copy(), false; },
          [](W *w) { return w->m_dock_diag->edit_cut(), false; }, nullptr}},
        {"hardware",
         {[](W *w) { return w->m_hardware_form->edit_delete(), false; },
          [](W *w) { return w->m_hardware_form->edit_copy(), false; },
          [](W *w) { return w->m_hardware_form->edit_cut(), false; },
          [](W *w) { return w->m_hardware_form->edit_paste(), false; }}},
    };
    QStringList reached;
    if (m_play && cmd != k_edit_copy)
        return reached;
    for (const Receiver &row : rows) {
        if (!row.call[cmd])
            continue;
        reached << QLatin1String(row.name);
        if (row.call[cmd](this))
            break;
    }
    return reached;
}

void CZT_Forgel_Main_Dev::slot_edit_delete() { route_edit(k_edit_delete); }
void CZT_Forgel_Main_Dev::slot_edit_copy() { route_edit(k_edit_copy); }
void CZT_Forgel_Main_Dev::slot_edit_cut() { route_edit(k_edit_cut); }
void CZT_Forgel_Main_Dev::slot_edit_paste() { route_edit(k_edit_paste); }

void CZT_Forgel_Main_Dev::slot_edit_undo()
{
    m_logic_form->undo();
    m_gui_form->undo();
}

void CZT_Forgel_Main_Dev::slot_edit_redo()
{
    m_logic_form->redo();
    m_gui_form->redo();
}

void CZT_Forgel_Main_Dev::slot_edit_select_all()
{
    m_gui_form->select_all();
    m_logic_form->select_all();
}

void CZT_Forgel_Main_Dev::slot_edit_images()
{
    if (project_host()->run_dialog(m_image_library) == QDialog::Accepted)
        set_modified(true);
}

void CZT_Forgel_Main_Dev::slot_edit_wav()
{
    if (project_host()->run_dialog(m_sound_library) == QDialog::Accepted)
        set_modified(true);
}

void CZT_Forgel_Main_Dev::slot_edit_lng()
{
    auto *dlg = new CZT_Dlg_GUI_Select_Lng(this);
    project_host()->run_dialog(dlg);
    if (dlg->languages_changed()) {
        reload_translator();
        set_modified(true);
    }
    delete dlg;
}

void CZT_Forgel_Main_Dev::slot_extras_settings()
{
    if (g_settings) {
        g_settings->ensure_form();
        project_host()->run_dialog(g_settings);
    }
    restart_autosave();
}
