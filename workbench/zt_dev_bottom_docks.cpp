// The workbench's bottom docks (zt_dev_bottom_docks.h): the search dock
// and the diagnosis dock in the bottom area, and the searches and checks
// started from the window's commands and the hosts.
#include "workbench/zt_dev_bottom_docks.h"

#include <QDockWidget>
#include <QTabWidget>
#include <QToolButton>

#include "address/zt_dlg_dock_address.h"
#include "diagnostics/zt_dlg_dock_bottom_search.h"
#include "editor/zt_gui_main_form.h"
#include "gui/framework/zt_gui_control_container.h"
#include "hardware/tree/zt_hardware_main_form.h"
#include "logic/framework/zt_logic_main_form.h"
#include "workbench/zt_dev_views.h"
#include "workbench/zt_forgel_main_init_gui.h"

// Sets both buttons and both docks whatever their state, so repeated calls do no harm. Unlike
// toggle_search() it leaves the address dock's search alone, as its callers run their own.
void ZT_Dev_Bottom_Docks::bring_search_to_front()
{
    m_views.init_gui->m_button_diag->setChecked(false);
    m_views.init_gui->m_button_search->setChecked(true);
    m_views.init_gui->m_dock_bottom_search->show();
    m_views.init_gui->m_dock_bottom_diag->hide();
}

void ZT_Dev_Bottom_Docks::toggle_search()
{
    // The button's state is the wish here, so callers must set it first. Switching off hides only
    // the search dock and does not bring the diagnosis back.
    const bool on = m_views.init_gui->m_button_search->isChecked();
    if (on) {
        m_views.init_gui->m_button_diag->setChecked(false);
        m_views.init_gui->m_dock_bottom_diag->hide();
    }
    m_views.init_gui->m_dock_bottom_search->setVisible(on);
    if (on)
        m_views.dock_address->slot_search();
}

void ZT_Dev_Bottom_Docks::search_address(ZT_Addr_Db *db)
{
    // The dock comes forward before the search and stays there even without a hit, unlike in the
    // searches below that count first.
    bring_search_to_front();
    m_views.dock_search->search_address(db);
}

void ZT_Dev_Bottom_Docks::find()
{
    // Checking first makes toggle_search() take its showing path, so a second find() searches
    // again instead of closing the dock.
    m_views.init_gui->m_button_search->setChecked(true);
    toggle_search();
}

void ZT_Dev_Bottom_Docks::search_logic_connection(const QString &name)
{
    // With a count of 0 the buttons and docks stay as they were, and the same holds for the three
    // checks.
    if (m_views.dock_search->search_logic_connection(name) > 0)
        bring_search_to_front();
}

void ZT_Dev_Bottom_Docks::check_logic_addresses()
{
    if (m_views.dock_search->search_invalid_logic_addresses() > 0)
        bring_search_to_front();
}

void ZT_Dev_Bottom_Docks::check_control_addresses()
{
    if (m_views.dock_search->search_invalid_control_addresses() > 0)
        bring_search_to_front();
}

void ZT_Dev_Bottom_Docks::check_multiple_outputs()
{
    if (m_views.dock_search->search_multiple_outputs() > 0)
        bring_search_to_front();
}

void ZT_Dev_Bottom_Docks::toggle_diag()
{
    CZT_Forgel_Main_Init_Gui *g = m_views.init_gui;
    const bool on = g->m_button_diag->isChecked();
    if (on) {
        g->m_button_search->setChecked(false);
        g->m_dock_bottom_search->hide();
    }
    g->m_dock_bottom_diag->setVisible(on);
}

void ZT_Dev_Bottom_Docks::open_diag()
{
    // As in find(), checking first means that an open dock stays open.
    m_views.init_gui->m_button_diag->setChecked(true);
    toggle_diag();
}
