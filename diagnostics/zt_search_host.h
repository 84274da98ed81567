// What the search dock needs of the engineering window: the shared core
// (ZT_Host_Core: the open project's records among them), the live page
// canvases of the logic and visualisation editors, the address dock, and
// the ways to a hit (views, editor tabs, hardware pages). Without a host
// the dock finds nothing and goes nowhere.
#pragma once

#include <QList>
#include <QString>

#include "net/zt_host_core.h"

class CZT_Gui_Control_Container;
class CZT_Logic_Control_Container;
class QTabWidget;
class QWidget;
class ZT_Address_Dock;

class ZT_Search_Host : public ZT_Host_Core {
public:
    // The logic editor's page canvases, in tab order.
    virtual QList<CZT_Logic_Control_Container *> logic_pages() { return {}; }
    // The visualisation editor's page canvases, in tab order.
    virtual QList<CZT_Gui_Control_Container *> gui_pages() { return {}; }
    // The address dock, or null.
    virtual ZT_Address_Dock *address_dock() { return nullptr; }
    // Switches the window to a view: 0 hardware, 1 logic, 2 visualisation.
    virtual void show_view(int view) { (void)view; }
    // The tab widget of the editor of view 1 or 2, or null.
    virtual QTabWidget *editor_tabs(int view)
    {
        (void)view;
        return nullptr;
    }
    // Shows the hardware page of a type (made on first use); null when the
    // form has none.
    virtual QWidget *show_hardware_page(int type)
    {
        (void)type;
        return nullptr;
    }
    // An information box titled "tarnovalis" (plain_notice).
    virtual void notice(QWidget *parent, const QString &text);
    static void plain_notice(QWidget *parent, const QString &text);
};
