/*
 * Hands the search dock the window's pages and the ways to a hit, asking the window anew on each
 * call, so a returned list or pointer is only as current as that call.
 */
#include "workbench/zt_dev_search_host.h"

#include "address/zt_dlg_dock_address.h"
#include "editor/zt_gui_main_form.h"
#include "gui/framework/zt_gui_control_container.h"
#include "hardware/tree/zt_hardware_main_form.h"
#include "logic/framework/zt_logic_main_form.h"
#include "workbench/zt_forgel_main_dev.h"

QList<CZT_Logic_Control_Container *> ZT_Dev_Search_Host::logic_pages()
{
    return m_window.views().logic_form->containers();
}

QList<CZT_Gui_Control_Container *> ZT_Dev_Search_Host::gui_pages() { return gui_built_pages(m_window.pages()); }

ZT_Address_Dock *ZT_Dev_Search_Host::address_dock() { return m_window.views().dock_address; }

void ZT_Dev_Search_Host::show_view(int view) { m_window.slot_project_view(view); }

// Only view 1 (logic) and view 2 (visualisation) are answered with tabs; other numbers, such as 0
// for hardware, give null, which the caller must check.
QTabWidget *ZT_Dev_Search_Host::editor_tabs(int view)
{
    if (view == 1)
        return m_window.views().logic_form->tab_widget();
    if (view == 2)
        return m_window.views().gui_form->tab_widget();
    return nullptr;
}

QWidget *ZT_Dev_Search_Host::show_hardware_page(int type)
{
    CZT_Hardware_Main_Form *form = m_window.views().hardware_form;
    form->show_page(type);
    return form->page(type);
}

void ZT_Dev_Search_Host::notice(QWidget *parent, const QString &text)
{
    (void)parent;
    m_window.notice(text);
}
