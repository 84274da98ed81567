/*
 * Builds the workbench's set of hosts around one shared core and registers four of them
 * process-wide; the core and the editor are initialised first because later members take them.
 */
#include "workbench/zt_dev_hosts.h"

#include "workbench/zt_forgel_main_dev.h"

ZT_Dev_Hosts::ZT_Dev_Hosts(CZT_Forgel_Main_Dev &window)
    : core(window), gui_editor(window), gui(core, window, gui_editor), logic(core, window), address(core, window),
      hardware(core, window), online(core, window), diag(core, window), search(core, window)
{
    set_logic_host(&logic);
    set_gui_host(&gui);
    set_address_host(&address);
    zt_set_online_host(&online);
}

void ZT_Dev_Hosts::uninstall()
{
    // Only a slot still holding this set's host is cleared, so another set's host stays and a
    // second call does nothing.
    if (logic_host() == &logic)
        set_logic_host(nullptr);
    if (gui_host() == &gui)
        set_gui_host(nullptr);
    if (address_host() == &address)
        set_address_host(nullptr);
    if (g_online_host == &online)
        zt_set_online_host(nullptr);
}
