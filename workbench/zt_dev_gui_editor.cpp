/*
 * Carries the visual editor's requests to the window's panels, dialogs and forms, and answers its
 * questions about the editing settings. The parts are fetched from the window's views at each
 * call, and requests to the panels that may be missing are then dropped. Edits also reach the
 * logic and hardware forms from here, through their sync_pages().
 */
#include "workbench/zt_dev_gui_editor.h"

#include <QAction>

#include "address/zt_dlg_dock_address.h"
#include "editor/zt_dlg_gui_new_control.h"
#include "editor/zt_dlg_gui_page_properties.h"
#include "editor/zt_dlg_gui_select_control.h"
#include "editor/zt_dlg_gui_select_image.h"
#include "editor/zt_dlg_gui_select_page.h"
#include "editor/zt_dlg_gui_select_wav.h"
#include "editor/zt_gui_main_form.h"
#include "hardware/tree/zt_hardware_main_form.h"
#include "logic/framework/zt_logic_main_form.h"
#include "shell/zt_dlg_settings.h"
#include "workbench/zt_dlg_project_navi.h"
#include "workbench/zt_forgel_main_dev.h"
#include "workbench/zt_forgel_main_init_gui.h"
#include "workbench/zt_project_host.h"

// The window builds its docks after the visual form and takes the form
// down first: a service finds what is there.

void ZT_Dev_Gui_Editor::select_control(CZT_Gui_Control *control)
{
    if (CZT_Dlg_Gui_Select_Control *list = m_window.views().gui_select_control)
        list->select_control(control);
}

void ZT_Dev_Gui_Editor::load_page(CZT_Gui_Control_Container *page)
{
    if (CZT_Dlg_Gui_Select_Control *list = m_window.views().gui_select_control)
        list->load_page(page);
}

QListWidget *ZT_Dev_Gui_Editor::palette_list(const QObject *source)
{
    CZT_Dlg_GUI_New_Control *palette = m_window.views().gui_new_control;
    // Null also stands for a palette that does not exist at the moment, so callers have to expect
    // it.
    return palette ? palette->find_list(source) : nullptr;
}

bool ZT_Dev_Gui_Editor::run_library(bool sound, QString *name)
{
    const ZT_Dev_Views &v = m_window.views();
    // The cast gives both branches a common type; pointers to two different library classes would
    // not combine in one conditional expression.
    CZT_Dlg_GUI_Library_Base *dlg =
        sound ? static_cast<CZT_Dlg_GUI_Library_Base *>(v.sound_library) : v.image_library;
    // The name goes in as the preset choice and comes back only when the dialog is accepted, so a
    // cancel leaves the caller's string as it was. It must not be null.
    dlg->m_str_selected = *name;
    if (m_window.project_host()->run_dialog(dlg) != QDialog::Accepted)
        return false;
    *name = dlg->m_str_selected;
    return true;
}

ZT_Address_Dock *ZT_Dev_Gui_Editor::address_dock() { return m_window.views().dock_address; }

bool ZT_Dev_Gui_Editor::take_name() const
{
    const CZT_Forgel_Main_Init_Gui *g = m_window.views().init_gui;
    return g && g->m_action_gui_drag_drop_take_name->isChecked();
}

void ZT_Dev_Gui_Editor::set_undo_enabled(bool enabled)
{
    if (CZT_Forgel_Main_Init_Gui *g = m_window.views().init_gui)
        g->m_action_edit_undo->setEnabled(enabled);
}

void ZT_Dev_Gui_Editor::set_redo_enabled(bool enabled)
{
    if (CZT_Forgel_Main_Init_Gui *g = m_window.views().init_gui)
        g->m_action_edit_redo->setEnabled(enabled);
}

bool ZT_Dev_Gui_Editor::run_page_properties(CZT_Gui_Control_Container *page)
{
    ZT_Project_Host *projects = m_window.project_host();
    // The dialog gets its run step as a function, so it runs through the project host just as the
    // libraries do.
    return CZT_Dlg_Gui_Page_Properties::run(page, [projects](QDialog *dlg) { return projects->run_dialog(dlg); });
}

void ZT_Dev_Gui_Editor::rebuild_page_tree()
{
    if (CZT_Dlg_GUI_Select_Page *tree = m_window.views().gui_select_page)
        tree->rebuild_tree();
}

void ZT_Dev_Gui_Editor::update_modified_state()
{
    if (CZT_Gui_Main_Form *form = m_window.views().gui_form)
        form->update_modified_state();
}

void ZT_Dev_Gui_Editor::rebuild_navigator()
{
    if (CZT_Dlg_Project_Navi *navi = m_window.views().project_navi)
        navi->rebuild();
}

void ZT_Dev_Gui_Editor::select_navigator_page(const QString &guid)
{
    if (CZT_Dlg_Project_Navi *navi = m_window.views().project_navi)
        navi->select_page(guid);
}

void ZT_Dev_Gui_Editor::help_local(const QString &path) { m_window.help().page(path); }

// Without settings the raster counts as on, with the steps 8 and 16 from the two methods below.
bool ZT_Dev_Gui_Editor::raster_on() const { return !g_settings || g_settings->m_raster_on_gui != 0; }

int ZT_Dev_Gui_Editor::raster_move() const { return g_settings ? int(g_settings->m_raster_move___) : 8; }

int ZT_Dev_Gui_Editor::raster_view() const { return g_settings ? int(g_settings->m_raster_view___) : 16; }

bool ZT_Dev_Gui_Editor::partner_notice_due() const { return g_settings && g_settings->m_warning_schweiz != 0; }

void ZT_Dev_Gui_Editor::partner_notice_shown()
{
    if (!g_settings)
        return;
    // Clearing the flag makes partner_notice_due() false from now on, and saving at once puts that
    // into the stored settings.
    g_settings->m_warning_schweiz = 0;
    g_settings->save_settings();
}

void ZT_Dev_Gui_Editor::sync_logic_editor()
{
    CZT_Logic_Main_Form *logic = m_window.views().logic_form;
    // The order matters: while the editors are being built the logic form is not touched at all.
    // The is_syncing() test ends a call that arrives during a running sync, which would otherwise
    // start a second one inside the first.
    if (m_window.building_editors() || logic->is_syncing() || !logic->is_modified())
        return;
    logic->sync_pages(true);
}

// The flag is the only difference from store_user_settings_page(): false here to refill, true
// there to store.
void ZT_Dev_Gui_Editor::refill_settings_pages() { m_window.views().hardware_form->sync_pages(false); }

void ZT_Dev_Gui_Editor::store_user_settings_page() { m_window.views().hardware_form->sync_pages(true); }
