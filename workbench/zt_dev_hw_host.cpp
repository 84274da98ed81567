/*
 * Serves the hardware view by forwarding to the window's parts, to the process-wide network
 * objects and to the program's settings and folders. It keeps no state besides the window
 * reference, so answers follow the window's current views.
 */
#include "workbench/zt_dev_hw_host.h"

#include <QFile>

#include "address/zt_dlg_dock_address.h"
#include "diagnostics/zt_dlg_dock_bottom_diag.h"
#include "diagnostics/zt_dlg_dock_bottom_diag_raw.h"
#include "net/zt_forgel_network_client.h"
#include "net/zt_online_host.h"
#include "net/zt_upload.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_program_folders.h"
#include "tarno_valis_common/zt_wait_cursor.h"
#include "workbench/zt_forgel_main_dev.h"
#include "workbench/zt_project_host.h"

ZT_Dev_HW_Host::ZT_Dev_HW_Host(ZT_Host_Core &core, CZT_Forgel_Main_Dev &window)
    : ZT_Core_Bound<ZT_HW_Form>(core), m_window(window)
{
}

// The leading :: picks the global function; without it the member would call itself.
bool ZT_Dev_HW_Host::upload_addresses() { return ::upload_addresses(); }

// play() reads the present state of the Login/Play action, so this applies that state again and
// does not switch it.
void ZT_Dev_HW_Host::apply_play() { m_window.online().play(); }

QString ZT_Dev_HW_Host::working_dir() const { return ZT_Project_Host::program()->working_folder(); }

ZT_Address_Dock *ZT_Dev_HW_Host::address_dock() { return m_window.views().dock_address; }

QList<CZT_Gui_Control_Container *> ZT_Dev_HW_Host::pages() { return m_window.pages(); }

void ZT_Dev_HW_Host::push_wait_cursor() { ::push_wait_cursor(); }

void ZT_Dev_HW_Host::pop_wait_cursor() { ::pop_wait_cursor(); }

void ZT_Dev_HW_Host::help_local(const QString &path) { m_window.help().page(path); }

bool ZT_Dev_HW_Host::show_can_esd() const { return g_settings && g_settings->m_show_can_esd; }

void ZT_Dev_HW_Host::logout_controller()
{
    // The installed online host goes first; closing the client's connection directly is the
    // fallback when none is installed.
    if (g_online_host)
        g_online_host->online_logout();
    else if (g_network_client)
        g_network_client->close_connection();
}

void ZT_Dev_HW_Host::record_raw(unsigned int channel, bool on)
{
    CZT_Dlg_Dock_Bottom_Diag *diag = m_window.views().dock_diag;
    if (!diag)
        return;
    // The tabs are of mixed kinds, so the cast picks the raw ones; each raw tab on the channel is
    // switched, and no match changes nothing.
    for (CZT_Dlg_Dock_Bottom_Diag_Base *tab : diag->tabs())
        if (auto *raw = dynamic_cast<CZT_Dlg_Dock_Bottom_Diag_Raw *>(tab))
            if (raw->kind().channel == channel)
                raw->set_recording(on);
}

QString ZT_Dev_HW_Host::install_folder() const { return QFile::decodeName(g_install_folder); }
