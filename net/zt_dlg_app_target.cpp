/*
 * Shows the stored routes in store order, so a list row is also the index of its route, and the
 * code depends on that throughout. OK copies the current row to m_selected_index and leaves the
 * stored default to the caller. A deletion runs as a change function inside the store's
 * save_route_change(), and the list is refilled only once that has succeeded. Without a project
 * store the list is empty and OK and delete are off.
 */
#include "net/zt_dlg_app_target.h"
#include "net/zt_dlg_app_wizard.h"
#include "net/zt_message_box.h"
#include "resources/zt_resources.h"

#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_trace.h"

#include "ui_zt_dlg_app_target.h"

#include <QMessageBox>

// Moves down first, then limits to the end. Current 2 with route 0 removed and 3 left gives 1, the
// same route as before. Current 3 with route 3 removed and 3 left gives 2. If the current route
// itself goes from the middle, the index stays and names its successor.
unsigned int zt_route_default_after_removal(unsigned int current, int removed, int count)
{
    if (count <= 0)
        return 0;
    // A removed index below current means current is at least 1, so the decrement cannot wrap.
    if (removed >= 0 && unsigned(removed) < current)
        --current;
    if (current >= unsigned(count))
        current = unsigned(count - 1);
    return current;
}

CZT_Dlg_App_Target::CZT_Dlg_App_Target(QWidget *parent) : QDialog(parent), ui(new Ui::CZT_Dlg_App_Target)
{
    // Set before anything is clicked, so a caller reading it after a cancel gets the route that
    // was current.
    m_selected_index = g_project_store ? int(g_project_store->m_routes.m_route_default) : 0;

    zt_init_icon_resources();
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Sorting would break the match between rows and route indexes.
    ui->m_listWidget->setSortingEnabled(false);

    // Without a store -1 matches no row, which leaves both buttons off.
    enable_buttons(fill_list(g_project_store ? int(g_project_store->m_routes.m_route_default) : -1));
}

bool CZT_Dlg_App_Target::fill_list(int current)
{
    // Deletes the old items, so an item pointer taken earlier must not be used after this call.
    ui->m_listWidget->clear();
    if (!g_project_store)
        return false;
    const QIcon icon(QStringLiteral(":/images/icons/logo_icon.png"));
    const ZT_Routes &routes = g_project_store->m_routes;
    bool current_found = false;
    for (int i = 0; i < routes.m_list_route.size(); ++i) {
        auto *item = new QListWidgetItem(icon, QString::fromUtf8(routes.m_list_route.at(i).m_str_name));
        ui->m_listWidget->addItem(item);
        if (i == current) {
            ui->m_listWidget->setCurrentItem(item);
            current_found = true;
        }
    }
    return current_found;
}

CZT_Dlg_App_Target::~CZT_Dlg_App_Target()
{
    delete ui;
}

void CZT_Dlg_App_Target::enable_buttons(bool on)
{
    ui->m_pushButton_ok->setEnabled(on);
    ui->m_pushButton_delete->setEnabled(on);
}

// A row that is not valid leaves m_selected_index at its former value, and the dialog is accepted
// all the same.
void CZT_Dlg_App_Target::on_m_pushButton_ok_clicked()
{
    const int row = ui->m_listWidget->currentRow();
    if (g_project_store && row >= 0 && row < g_project_store->m_routes.m_list_route.size())
        m_selected_index = row;
    done(QDialog::Accepted);
}

void CZT_Dlg_App_Target::on_m_pushButton_cancel_clicked()
{
    done(QDialog::Rejected);
}

void CZT_Dlg_App_Target::on_m_listWidget_itemClicked(QListWidgetItem *item)
{
    if (item)
        enable_buttons(true);
}

void CZT_Dlg_App_Target::on_m_listWidget_itemDoubleClicked(QListWidgetItem *item)
{
    if (item)
        on_m_pushButton_ok_clicked();
}

void CZT_Dlg_App_Target::on_m_pushButton_delete_clicked()
{
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, QStringLiteral("tarnovalis"), tr("Zielsystem wirklich löschen?"),
                              QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;

    QListWidgetItem *item = ui->m_listWidget->currentItem();
    const int row = ui->m_listWidget->currentRow();
    if (g_project_store && row >= 0 && row < g_project_store->m_routes.m_list_route.size()) {
        // A copy, because the route is looked for by value in the routes handed to the change
        // function, where its place may differ.
        const ZT_Routes::_route gone = g_project_store->m_routes.m_list_route.at(row);
        // Out of the routes as the file holds them: another program's
        // routes stay.
        const bool saved = g_project_store->save_route_change([&gone, row](ZT_Routes &routes) {
            // The row is just a hint. If an earlier route has gone from the file, row 3 may now be
            // 2, and the search by value still finds it.
            const int at = routes.find_route(gone, row);
            if (at < 0)
                return; // no longer in the file
            routes.m_list_route.removeAt(at);
            // The size is read after removeAt(), as the function expects the count that is left.
            routes.m_route_default =
                zt_route_default_after_removal(routes.m_route_default, at, routes.m_list_route.size());
        });
        if (!saved) {
            // Nothing deleted: list and routes stay as they were.
            TRACE(1, 4, "CZT_Dlg_App_Target: saving after the deletion failed: %s\n",
                  g_project_store->get_last_error().constData());
            zt_open_box(this, QMessageBox::Critical, CZT_Dlg_App_Wizard::route_not_saved_text());
            return;
        }
        // The rows of the routes written; the one above the deleted row
        // becomes current, as when a row is taken out of the list.
        enable_buttons(fill_list(row > 0 ? row - 1 : 0));
        return;
    }
    // Reached without a store or without a valid row. Deleting an item takes it out of its list
    // widget, and deleting null does nothing.
    delete item;
    enable_buttons(ui->m_listWidget->currentItem() != nullptr);
}
