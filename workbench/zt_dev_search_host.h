// The search dock's host in the workbench: the project, the live page
// canvases of the logic and visualisation editors, the address dock, and
// the ways to a hit (the window's views, the editors' tabs, the hardware
// pages) and the window's notice.
#pragma once

#include "diagnostics/zt_search_host.h"

class CZT_Forgel_Main_Dev;

class ZT_Dev_Search_Host final : public ZT_Core_Bound<ZT_Search_Host> {
public:
    ZT_Dev_Search_Host(ZT_Host_Core &core, CZT_Forgel_Main_Dev &window)
        : ZT_Core_Bound<ZT_Search_Host>(core), m_window(window)
    {
    }

    QList<CZT_Logic_Control_Container *> logic_pages() override;
    // The searches read every control: pages not shown yet are built.
    QList<CZT_Gui_Control_Container *> gui_pages() override;
    ZT_Address_Dock *address_dock() override;
    void show_view(int view) override;
    QTabWidget *editor_tabs(int view) override;
    QWidget *show_hardware_page(int type) override;
    void notice(QWidget *parent, const QString &text) override;

private:
    CZT_Forgel_Main_Dev &m_window;
};
