/*
 * Gives the diagnosis dock its settings and window parts, read afresh at each call. Without
 * g_settings the row limit is 200 and show_can_esd() is false.
 */
#include "workbench/zt_dev_diag_host.h"

#include <QtGlobal>

#include "address/zt_dlg_dock_address.h"
#include "shell/zt_dlg_settings.h"
#include "workbench/zt_forgel_main_dev.h"

ZT_Dev_Diag_Host::ZT_Dev_Diag_Host(ZT_Host_Core &core, CZT_Forgel_Main_Dev &window)
    : ZT_Core_Bound<ZT_Diag_Host>(core), m_window(window)
{
}

int ZT_Dev_Diag_Host::diag_max_rows() const
{
    // The cap applies before the conversion to int: 50000 gives 32000, 500 stays 500.
    return g_settings ? int(qMin<uint32_t>(g_settings->m_diag_max_rows, 32000u)) : 200;
}

bool ZT_Dev_Diag_Host::show_can_esd() const { return g_settings && g_settings->m_show_can_esd; }

ZT_Address_Dock *ZT_Dev_Diag_Host::address_dock() { return m_window.views().dock_address; }

void ZT_Dev_Diag_Host::help_local(const QString &path) { m_window.help().page(path); }
