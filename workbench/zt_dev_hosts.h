// The workbench window's host classes, one per editor's interface, and the
// core they share (the window's project, mark, Login/Play and connection).
// Made with the window before its views, and the process-wide ones (pages,
// logic, addresses, online dialogs) installed while the set lives.
#pragma once

#include <memory>

#include "shell/zt_window_core.h"
#include "workbench/zt_dev_address_host.h"
#include "workbench/zt_dev_diag_host.h"
#include "workbench/zt_dev_gui_editor.h"
#include "workbench/zt_dev_gui_host.h"
#include "workbench/zt_dev_hw_host.h"
#include "workbench/zt_dev_logic_host.h"
#include "workbench/zt_dev_online_host.h"
#include "workbench/zt_dev_search_host.h"

class ZT_Dev_Hosts {
public:
    explicit ZT_Dev_Hosts(CZT_Forgel_Main_Dev &window);
    ~ZT_Dev_Hosts() { uninstall(); }
    // Removes each process-wide host that is still this set's (the window
    // does so before it takes its views down).
    void uninstall();
    ZT_Dev_Hosts(const ZT_Dev_Hosts &) = delete;
    ZT_Dev_Hosts &operator=(const ZT_Dev_Hosts &) = delete;

    ZT_Window_Core core;
    ZT_Dev_Gui_Editor gui_editor;
    ZT_Dev_Gui_Host gui;
    ZT_Dev_Logic_Host logic;
    ZT_Dev_Address_Host address;
    ZT_Dev_HW_Host hardware;
    ZT_Dev_Online_Host online;
    ZT_Dev_Diag_Host diag;
    ZT_Dev_Search_Host search;
};
