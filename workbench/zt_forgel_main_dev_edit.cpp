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
#include "logic/framework/zt_logic_control.h"
#include "logic/framework/zt_logic_main_form.h"
#include "shell/zt_dlg_settings.h"
#include "workbench/zt_forgel_main_dev.h"
#include "workbench/zt_forgel_main_init_gui.h"
#include "workbench/zt_project_host.h"

// Walks the table from the top and returns the names of the receivers that were called, which does
// not mean they acted: one that ignores the command for lack of focus is listed too. For a paste
// the address row declines, the result is address, links, logic, gui, hardware, since pins and
// diag have no paste call; if the address row claims it, the result is address alone.
QStringList CZT_Forgel_Main_Dev::route_edit(Edit_Cmd cmd)
{
    using V = ZT_Dev_Views;
    using Call = bool (*)(const V *);
    // One row per receiver, in routing order; per command its call (null:
    // the receiver ignores it). A call returning true owns the command and
    // ends the routing; the others decide by focus or visibility themselves.
    struct Receiver {
        const char *name;
        // Indexed directly by Edit_Cmd, so the order here must match the enum: k_edit_delete is 0,
        // k_edit_paste is 3. Reordering one without the other would still compile but run the
        // wrong command.
        Call call[4]; // delete, copy, cut, paste
    };
    // The lambdas capture nothing, which lets them convert to plain function pointers and the
    // table be static; the window's views come in as the argument. Only the address row passes on
    // its receiver's answer, the others end in ", false" and so never stop the routing. Its place
    // at the top lets it claim a command before an editor sees it.
    static const Receiver rows[] = {
        {"address",
         {[](const V *v) { return v->dock_address->slot_delete(); },
          [](const V *v) { return v->dock_address->slot_copy(); },
          [](const V *v) { return v->dock_address->slot_cut(); },
          [](const V *v) { return v->dock_address->slot_paste(); }}},
        {"pins",
         {[](const V *v) { return v->logic_properties_addr->slot_delete(), false; }, nullptr, nullptr, nullptr}},
        {"links",
         {[](const V *v) { return v->gui_properties_addr->slot_delete(), false; },
          [](const V *v) { return v->gui_properties_addr->slot_copy(), false; },
          [](const V *v) { return v->gui_properties_addr->slot_cut(), false; },
          [](const V *v) { return v->gui_properties_addr->slot_paste(), false; }}},
        {"logic",
         {[](const V *v) { return v->logic_form->delete_selection(), false; },
          [](const V *v) { return v->logic_form->copy(), false; },
          [](const V *v) { return v->logic_form->cut(), false; },
          [](const V *v) { return v->logic_form->paste(), false; }}},
        {"gui",
         {[](const V *v) { return v->gui_form->delete_selection(), false; },
          [](const V *v) { return v->gui_form->copy_selection(), false; },
          [](const V *v) { return v->gui_form->cut_selection(), false; },
          [](const V *v) { return v->gui_form->paste(), false; }}},
        {"diag",
         {[](const V *v) { return v->dock_diag->edit_delete(), false; },
          [](const V *v) { return v->dock_diag->edit_copy(), false; },
          [](const V *v) { return v->dock_diag->edit_cut(), false; }, nullptr}},
        {"hardware",
         {[](const V *v) { return v->hardware_form->edit_delete(), false; },
          [](const V *v) { return v->hardware_form->edit_copy(), false; },
          [](const V *v) { return v->hardware_form->edit_cut(), false; },
          [](const V *v) { return v->hardware_form->edit_paste(), false; }}},
    };
    QStringList reached;
    // While m_play is set, delete, cut and paste reach no receiver and the list comes back empty;
    // copy is still routed.
    if (m_play && cmd != k_edit_copy)
        return reached;
    for (const Receiver &row : rows) {
        if (!row.call[cmd])
            continue;
        // Noted before the call, so the receiver that ends the routing is in the list as well.
        reached << QLatin1String(row.name);
        if (row.call[cmd](&m_views))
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
    // Both editors are called whichever view is shown, without the routing table or its m_play
    // check.
    m_views.logic_form->undo();
    m_views.gui_form->undo();
}

void CZT_Forgel_Main_Dev::slot_edit_redo()
{
    m_views.logic_form->redo();
    m_views.gui_form->redo();
}

void CZT_Forgel_Main_Dev::slot_edit_select_all()
{
    m_views.gui_form->select_all();
    m_views.logic_form->select_all();
}

void CZT_Forgel_Main_Dev::slot_edit_images()
{
    // The dialog belongs to the views and is reused, so it is not deleted here; only an accepted
    // run marks the project as modified.
    if (project_host()->run_dialog(m_views.image_library) == QDialog::Accepted)
        set_modified(true);
}

void CZT_Forgel_Main_Dev::slot_edit_wav()
{
    if (project_host()->run_dialog(m_views.sound_library) == QDialog::Accepted)
        set_modified(true);
}

void CZT_Forgel_Main_Dev::slot_edit_lng()
{
    auto *dlg = new CZT_Dlg_GUI_Select_Lng(this);
    project_host()->run_dialog(dlg);
    // Asks the dialog itself instead of its result code, so changed languages count however it was
    // closed. The dialog must therefore live until after this check.
    if (dlg->languages_changed()) {
        reload_translator();
        set_modified(true);
    }
    // A new dialog is built on each call; without the delete, each would stay alive as a child of
    // the window.
    delete dlg;
}

void CZT_Forgel_Main_Dev::slot_extras_settings()
{
    if (g_settings) {
        g_settings->ensure_form();
        project_host()->run_dialog(g_settings);
    }
    // Runs after a cancelled dialog too, and even when there is no g_settings to show.
    m_project.restart_autosave();
}
