/*
 * Answers the visual controls from three sources: the workbench window held by reference, the open
 * project's store, and the process-wide network client and settings. Nothing is cached here, so
 * each call sees the current state. Project lookups give null without a store, and a value is sent
 * only while the core reports a connection.
 */
#include "workbench/zt_dev_gui_host.h"

#include "net/zt_forgel_network_client.h"
#include "shell/zt_dlg_settings.h"
#include "store/zt_project_store.h"
#include "workbench/zt_forgel_main_dev.h"

ZT_Dev_Gui_Host::ZT_Dev_Gui_Host(ZT_Host_Core &core, CZT_Forgel_Main_Dev &window, ZT_Gui_Editor &editor)
    : ZT_Core_Bound<ZT_Gui_Host>(core), m_window(window), m_editor(editor)
{
}

int ZT_Dev_Gui_Host::orientation() const { return m_window.m_orientation; }

ZT_Addr_Db *ZT_Dev_Gui_Host::find_addr(const ZT_Addr &addr)
{
    ZT_Project_Store *s = store();
    return s ? s->m_addr_tree.find_addr_db(addr) : nullptr;
}

bool ZT_Dev_Gui_Host::send_value(const ZT_Addr &addr, double value)
{
    // connected() is asked first and stops the expression when offline, so the client is not
    // touched then and the caller gets false.
    return connected() && g_network_client->send_value(addr, value);
}

QList<ZT_GUI_Page> *ZT_Dev_Gui_Host::project_gui_pages()
{
    ZT_Project_Store *s = store();
    // The store's own list, not a copy: a change through this pointer changes the open project.
    return s ? &s->m_gui_pages : nullptr;
}

QList<ZT_LOGIC_Page> *ZT_Dev_Gui_Host::project_logic_pages()
{
    ZT_Project_Store *s = store();
    return s ? &s->m_logic_pages : nullptr;
}

QString ZT_Dev_Gui_Host::language_main() const { return m_window.m_str_language_main; }

QString ZT_Dev_Gui_Host::language_usr() const { return m_window.m_str_language_usr; }

void ZT_Dev_Gui_Host::set_language(const QString &language_main, const QString &language_usr)
{
    m_window.set_language(language_main, language_usr);
}

// Without loaded settings the answer is no.
bool ZT_Dev_Gui_Host::allow_program_start() const { return g_settings && g_settings->m_allow_program_start != 0; }

QPixmap *ZT_Dev_Gui_Host::project_pixmap(const QString &name) { return m_window.cached_project_pixmap(name); }

void ZT_Dev_Gui_Host::go_prev_page() { m_window.step_gui_page(-1); }

void ZT_Dev_Gui_Host::go_next_page() { m_window.step_gui_page(1); }

void ZT_Dev_Gui_Host::go_page_by_guid(const QString &from, const QString &to) { m_window.go_page_by_guid(from, to); }

QPixmap *ZT_Dev_Gui_Host::cached_pixmap(const QString &name) { return m_window.cached_pixmap(name); }

bool ZT_Dev_Gui_Host::update_running() const { return m_window.m_update_running; }

QList<CZT_Gui_Control_Container *> ZT_Dev_Gui_Host::pages() { return m_window.pages(); }
