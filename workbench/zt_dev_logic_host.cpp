/*
 * Connects the logic editor with the workbench: tool actions, docks and navigator are reached
 * through the window's views, defaults and raster through the program settings, and log-in and
 * Login/Play through the window's online link. Everything is looked up at the call, so a dock or
 * settings object that appears later is picked up without registration.
 */
#include "workbench/zt_dev_logic_host.h"

#include <QAction>

#include "address/zt_dlg_dock_address.h"
#include "editor/zt_dlg_logic_new_control.h"
#include "net/zt_upload.h"
#include "shell/zt_dlg_settings.h"
#include "workbench/zt_dlg_project_navi.h"
#include "workbench/zt_forgel_main_dev.h"
#include "workbench/zt_forgel_main_init_gui.h"

ZT_Dev_Logic_Host::ZT_Dev_Logic_Host(ZT_Host_Core &core, CZT_Forgel_Main_Dev &window)
    : ZT_Core_Bound<ZT_Logic_Host>(core), m_window(window)
{
}

void ZT_Dev_Logic_Host::leave_play()
{
    // Going through set_play also unticks the action and tells the editors; outside Login/Play
    // nothing is touched.
    if (play())
        m_window.online().set_play(false);
}

QString ZT_Dev_Logic_Host::default_longitude() const
{
    // An empty text stands for missing settings, here and in the three getters below.
    return g_settings ? g_settings->m_str_default_longitude : QString();
}

QString ZT_Dev_Logic_Host::default_latitude() const
{
    return g_settings ? g_settings->m_str_default_latitude : QString();
}

QString ZT_Dev_Logic_Host::default_mail_recipient() const
{
    return g_settings ? g_settings->m_str_mail_recipient : QString();
}

QString ZT_Dev_Logic_Host::default_panel_password() const
{
    return g_settings ? g_settings->m_str_panel_password : QString();
}

bool ZT_Dev_Logic_Host::is_logged_in() const { return m_window.online().logged_in(); }

// Offline, the upload is not even started and the result is false.
bool ZT_Dev_Logic_Host::upload_logic_pages() { return connected() && ::upload_logic_pages(); }

int ZT_Dev_Logic_Host::raster_on() const
{
    const CZT_Forgel_Main_Init_Gui *g = m_window.views().init_gui;
    // Gives 1 or 0; a window without its actions counts as raster off.
    return g && g->m_action_logic_raster->isChecked();
}

// Without settings the move raster is 8 and the view raster 16, so two moves make one visible
// step.
int ZT_Dev_Logic_Host::raster_move() const { return g_settings ? int(g_settings->m_raster_move___) : 8; }

int ZT_Dev_Logic_Host::raster_view() const { return g_settings ? int(g_settings->m_raster_view___) : 16; }

bool ZT_Dev_Logic_Host::house_state_notice_due() const { return g_settings && g_settings->m_warning_schweiz != 0; }

void ZT_Dev_Logic_Host::house_state_notice_shown()
{
    if (!g_settings)
        return;
    // Cleared and saved at once, so house_state_notice_due() stays false after a restart too and
    // the notice comes up a single time.
    g_settings->m_warning_schweiz = 0;
    g_settings->save_settings();
}

QListWidget *ZT_Dev_Logic_Host::palette_list(const QObject *drag_source)
{
    CZT_Dlg_LOGIC_New_Control *palette = m_window.views().logic_new_control;
    // Null when there is no palette yet; otherwise find_list decides which list the drag came
    // from.
    return palette ? palette->find_list(drag_source) : nullptr;
}

ZT_Address_Dock *ZT_Dev_Logic_Host::address_dock() { return m_window.views().dock_address; }

bool ZT_Dev_Logic_Host::connect_tool() const
{
    // The tool state lives in the action's check mark alone. These four accessors need the
    // window's actions to be built already.
    return m_window.views().init_gui->m_action_logic_connect->isChecked();
}

bool ZT_Dev_Logic_Host::disconnect_tool() const
{
    return m_window.views().init_gui->m_action_logic_disconnect->isChecked();
}

void ZT_Dev_Logic_Host::set_connect_tool(bool checked)
{
    m_window.views().init_gui->m_action_logic_connect->setChecked(checked);
}

void ZT_Dev_Logic_Host::set_disconnect_tool(bool checked)
{
    m_window.views().init_gui->m_action_logic_disconnect->setChecked(checked);
}

void ZT_Dev_Logic_Host::logic_connect() { m_window.slot_logic_connect(); }

void ZT_Dev_Logic_Host::logic_disconnect() { m_window.slot_logic_disconnect(); }

void ZT_Dev_Logic_Host::set_tools_enabled(bool enabled)
{
    // Both tools are switched together; their check marks are left as they are.
    CZT_Forgel_Main_Init_Gui *g = m_window.views().init_gui;
    g->m_action_logic_connect->setEnabled(enabled);
    g->m_action_logic_disconnect->setEnabled(enabled);
}

void ZT_Dev_Logic_Host::set_undo_enabled(bool enabled)
{
    // Tolerates a window whose actions are not built yet; the undo state is then simply not shown.
    if (CZT_Forgel_Main_Init_Gui *g = m_window.views().init_gui)
        g->m_action_edit_undo->setEnabled(enabled);
}

void ZT_Dev_Logic_Host::set_redo_enabled(bool enabled)
{
    if (CZT_Forgel_Main_Init_Gui *g = m_window.views().init_gui)
        g->m_action_edit_redo->setEnabled(enabled);
}

void ZT_Dev_Logic_Host::rebuild_navigator()
{
    if (CZT_Dlg_Project_Navi *navi = m_window.views().project_navi)
        navi->rebuild();
}

void ZT_Dev_Logic_Host::select_navigator_page(const QString &page_guid)
{
    if (CZT_Dlg_Project_Navi *navi = m_window.views().project_navi)
        navi->select_page(page_guid);
}

CZT_Dlg_Logic_Select_Page *ZT_Dev_Logic_Host::page_tree_dock() { return m_window.views().logic_select_page; }

CZT_Dlg_LOGIC_Properties_Addr *ZT_Dev_Logic_Host::pin_address_dock()
{
    return m_window.views().logic_properties_addr;
}

void ZT_Dev_Logic_Host::search_logic_connection(const QString &name)
{
    m_window.bottom_docks().search_logic_connection(name);
}

void ZT_Dev_Logic_Host::help_local(const QString &url) { m_window.help().page(url); }
