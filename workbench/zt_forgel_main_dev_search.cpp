// The window's side of the search dock: showing it in the bottom dock, the
// searches and checks started from the window, and what the dock reads of
// the window.
#include "workbench/zt_forgel_main_dev.h"

#include <QDockWidget>
#include <QTabWidget>
#include <QToolButton>

#include "address/zt_dlg_dock_address.h"
#include "diagnostics/zt_dlg_dock_bottom_search.h"
#include "editor/zt_gui_main_form.h"
#include "gui/framework/zt_gui_control_container.h"
#include "hardware/tree/zt_hardware_main_form.h"
#include "logic/framework/zt_logic_main_form.h"
#include "workbench/zt_forgel_main_init_gui.h"

// The buttons are set to match the docks. setChecked does not send clicked, the signal
// build_status_bar listens to, so no toggle command runs in between.
void CZT_Forgel_Main_Dev::bring_search_to_front()
{
    m_views.init_gui->m_button_diag->setChecked(false);
    m_views.init_gui->m_button_search->setChecked(true);
    m_views.init_gui->m_dock_bottom_search->show();
    m_views.init_gui->m_dock_bottom_diag->hide();
}

// A click has already flipped the button, so its state is the wanted one. Opening hides the
// diagnosis dock and starts the search of the address dock.
void CZT_Forgel_Main_Dev::slot_bottom_search()
{
    const bool on = m_views.init_gui->m_button_search->isChecked();
    if (on) {
        m_views.init_gui->m_button_diag->setChecked(false);
        m_views.init_gui->m_dock_bottom_diag->hide();
    }
    m_views.init_gui->m_dock_bottom_search->setVisible(on);
    if (on)
        m_views.dock_address->slot_search();
}

void CZT_Forgel_Main_Dev::slot_bottom_search(ZT_Addr_Db *db)
{
    bring_search_to_front();
    m_views.dock_search->search_address(db);
}

// Checking the button first makes the slot take its opening path, so the command does not close a
// search that is already up.
void CZT_Forgel_Main_Dev::slot_edit_find()
{
    m_views.init_gui->m_button_search->setChecked(true);
    slot_bottom_search();
}

// Only a result above 0 brings the dock up; without hits the docks stay as they are. The three
// checks below follow the same rule.
void CZT_Forgel_Main_Dev::slot_bottom_search_logic_connection(const QString &name)
{
    if (m_views.dock_search->search_logic_connection(name) > 0)
        bring_search_to_front();
}

void CZT_Forgel_Main_Dev::slot_logic_check_valid_addr()
{
    if (m_views.dock_search->search_invalid_logic_addresses() > 0)
        bring_search_to_front();
}

void CZT_Forgel_Main_Dev::slot_gui_check_valid_addr()
{
    if (m_views.dock_search->search_invalid_control_addresses() > 0)
        bring_search_to_front();
}

void CZT_Forgel_Main_Dev::slot_logic_check_multiple_out()
{
    if (m_views.dock_search->search_multiple_outputs() > 0)
        bring_search_to_front();
}
