/*
 * Passes the address dock's requests on, either to program-wide objects such as the network client
 * and the settings, or to the window's help, docks and project host. It keeps no state beyond the
 * window reference and looks the window's parts up at each call.
 */
#include "workbench/zt_dev_address_host.h"

#include "address/zt_dlg_dock_address.h"
#include "net/zt_forgel_network_client.h"
#include "net/zt_upload.h"
#include "shell/zt_dlg_settings.h"
#include "tarno_valis_common/zt_wait_cursor.h"
#include "workbench/zt_forgel_main_dev.h"
#include "workbench/zt_project_host.h"

ZT_Dev_Address_Host::ZT_Dev_Address_Host(ZT_Host_Core &core, CZT_Forgel_Main_Dev &window)
    : ZT_Core_Bound<ZT_Address_Host>(core), m_window(window)
{
}

bool ZT_Dev_Address_Host::send_netvar(const ZT_Addr_Tgm &tgm)
{
    // Without a connection the result is false and g_network_client is not touched.
    return connected() && g_network_client->send_netvar(tgm);
}

// The leading :: picks the global function; without it the method would call itself without end.
bool ZT_Dev_Address_Host::upload_addresses() { return ::upload_addresses(); }

QString ZT_Dev_Address_Host::import_folder() const
{
    return g_settings ? g_settings->m_str_last_esf_import_dir : QString();
}

void ZT_Dev_Address_Host::set_import_folder(const QString &folder)
{
    if (!g_settings)
        return;
    g_settings->m_str_last_esf_import_dir = folder;
    g_settings->save_settings();
}

void ZT_Dev_Address_Host::push_wait_cursor() { ::push_wait_cursor(); }

void ZT_Dev_Address_Host::pop_wait_cursor() { ::pop_wait_cursor(); }

void ZT_Dev_Address_Host::help_local(const QString &path) { m_window.help().page(path); }

void ZT_Dev_Address_Host::search_uses(ZT_Addr_Db *db) { m_window.bottom_docks().search_address(db); }

void ZT_Dev_Address_Host::edit_find() { m_window.bottom_docks().find(); }

ZT_Address_Dock *ZT_Dev_Address_Host::address_dock() { return m_window.views().dock_address; }

QString ZT_Dev_Address_Host::open_file_name(QWidget *parent, const QString &caption, const QString &folder,
                                            const QString &filter)
{
    // The project host takes the filter before the folder, and as both are QString the compiler
    // would not notice a swap.
    return m_window.project_host()->open_file(parent, caption, filter, folder);
}

QString ZT_Dev_Address_Host::save_file_name(QWidget *parent, const QString &caption, const QString &folder,
                                            const QString &filter)
{
    return m_window.project_host()->save_file_at(parent, caption, filter, folder);
}
