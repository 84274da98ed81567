/*
 * Passes what the online dialogs ask for on to the workbench window and returns its answers
 * unchanged, adding no state but the window reference, so the window must outlive this host.
 */
#include "workbench/zt_dev_online_host.h"

#include "address/zt_dlg_dock_address.h"
#include "workbench/zt_forgel_main_dev.h"

ZT_Dev_Online_Host::ZT_Dev_Online_Host(ZT_Host_Core &core, CZT_Forgel_Main_Dev &window)
    : ZT_Core_Bound<ZT_Online_Host>(core), m_window(window)
{
}

void ZT_Dev_Online_Host::sync_all(bool to_project) { m_window.sync_all(to_project); }

bool ZT_Dev_Online_Host::write_project(bool stamp) { return m_window.project().write(stamp); }

void ZT_Dev_Online_Host::online_logout() { m_window.online().logout(); }

ZT_Address_Dock *ZT_Dev_Online_Host::address_dock() { return m_window.views().dock_address; }
