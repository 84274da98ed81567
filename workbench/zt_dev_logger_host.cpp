/*
 * Gives the data-monitoring form its services by forwarding to the window's address dock and help,
 * the network client and the global wait cursor; a missing dock gives a null tree and makes a
 * selection do nothing.
 */
#include "workbench/zt_dev_logger_host.h"

#include "address/zt_dlg_dock_address.h"
#include "net/zt_forgel_network_client.h"
#include "tarno_valis_common/zt_wait_cursor.h"
#include "workbench/zt_forgel_main_dev.h"
#include "workbench/zt_project_host.h"

void ZT_Dev_Logger_Host::push_wait_cursor() { ::push_wait_cursor(); }

void ZT_Dev_Logger_Host::pop_wait_cursor() { ::pop_wait_cursor(); }

QTreeWidget *ZT_Dev_Logger_Host::address_tree() const
{
    CZT_Dlg_Dock_Address *dock = m_window.views().dock_address;
    return dock ? dock->address_tree() : nullptr;
}

void ZT_Dev_Logger_Host::select_address(const ZT_Addr &addr)
{
    if (CZT_Dlg_Dock_Address *dock = m_window.views().dock_address)
        dock->select_address(addr);
}

QString ZT_Dev_Logger_Host::working_dir() const { return ZT_Project_Host::program()->working_folder(); }

// Null as long as there is no network client.
ZT_Msg_Sender *ZT_Dev_Logger_Host::sender() const { return g_network_client; }

bool ZT_Dev_Logger_Host::show_help_page(const QString &path)
{
    m_window.help().page(path);
    // Reports the request as taken in every case, since page() gives no result.
    return true;
}
