/*
 * Lets the user edit, delete and choose routes in g_project_store while recording each change so
 * that it can be made again on another copy. Showing the dialog fills the tree and starts an empty
 * record in m_changes; Delete and OK change the routes in memory and append a function doing the
 * same to any ZT_Routes. stored_change() hands these out as one function, and the wizard path
 * replays them on freshly loaded routes. A tree row is used as the index of its route, so the tree
 * must be refilled whenever the list changes.
 */
#include "net/zt_dlg_select_target.h"
#include "resources/zt_resources.h"

#include "net/zt_dlg_app_wizard.h"
#include "store/zt_project_store.h"

#include "ui_zt_dlg_select_target.h"

#include <QMessageBox>
#include <QShowEvent>

CZT_Dlg_Select_Target::CZT_Dlg_Select_Target(QWidget *parent) : QDialog(parent), ui(new Ui::CZT_Dlg_Select_Target)
{
    zt_init_icon_resources();
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    const QStringList headers = {tr("Name"),         tr("IP Adresse"), tr("Net ID"), tr("Plattform"),
                                 tr("Seriennummer"), QString(),        tr("Passwort SVR"), tr("Email"),
                                 tr("Passwort Online"), tr("DNS"),     QString()};
    ui->m_treeWidget->setColumnCount(COL_COUNT);
    ui->m_treeWidget->setHeaderLabels(headers);
    // Hidden columns still carry the serial number and both digests, which sync_routes(true)
    // writes back from there.
    for (int c = 0; c < COL_COUNT; ++c)
        ui->m_treeWidget->setColumnHidden(c, !(c == COL_NAME || c == COL_IP || c == COL_MAIL));
    sync_routes(false);
}

CZT_Dlg_Select_Target::~CZT_Dlg_Select_Target()
{
    delete ui;
}

void CZT_Dlg_Select_Target::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored. Acting on them would throw away edits in the tree and the record of changes.
    if (!event->spontaneous()) {
        sync_routes(false);
        if (g_project_store)
            m_opened = g_project_store->m_routes;
        m_changes.clear();
    }
}

std::function<void(ZT_Routes &)> CZT_Dlg_Select_Target::stored_change() const
{
    // Captures a copy, so the function stays valid after the dialog is gone or shown again. The
    // order must be kept, because a later change looks for routes as the earlier ones left them.
    return [changes = m_changes](ZT_Routes &routes) {
        for (const auto &change : changes)
            change(routes);
    };
}

void CZT_Dlg_Select_Target::resize_columns()
{
    for (int c = 0; c < COL_COUNT; ++c)
        ui->m_treeWidget->resizeColumnToContents(c);
}

void CZT_Dlg_Select_Target::sync_routes(bool store)
{
    if (!g_project_store)
        return;
    ZT_Routes &routes = g_project_store->m_routes;
    QTreeWidget *tree = ui->m_treeWidget;

    if (store) {
        int row = -1;
        // Without a current row, the default index stays as it was and no choice is recorded.
        if (QTreeWidgetItem *cur = tree->currentItem()) {
            row = tree->indexOfTopLevelItem(cur);
            if (row >= 0)
                routes.m_route_default = unsigned(row);
        }
        // Stops at the shorter of tree and list. The connection type is not written back, as it
        // cannot be edited here.
        for (int i = 0; i < tree->topLevelItemCount() && i < routes.m_list_route.size(); ++i) {
            const QTreeWidgetItem *item = tree->topLevelItem(i);
            ZT_Routes::_route &r = routes.m_list_route[i];
            // Serves both to detect an edit and, in the recorded change, to identify the route in
            // a list where its index may differ.
            const ZT_Routes::_route before = r;
            r.m_str_name = item->text(COL_NAME).toUtf8();
            r.m_str_ip = item->text(COL_IP).toUtf8();
            r.m_str_serial = item->text(COL_SERIAL).toUtf8();
            r.m_str_passwd_md5 = item->text(COL_PASSWD_SVR).toUtf8();
            r.m_str_passwd_md5_online = item->text(COL_PASSWD_ONLINE).toUtf8();
            r.m_str_mail = item->text(COL_MAIL).toUtf8();
            // The route edited, where the file still holds it.
            if (!(r == before))
                m_changes.push_back([before, after = r, i](ZT_Routes &file) {
                    const int at = file.find_route(before, i);
                    // When the route is no longer found, the edit is dropped rather than written
                    // over another one.
                    if (at >= 0)
                        file.m_list_route[at] = after;
                });
        }
        // Recorded after the edits and with the edited texts: on replay the route has already been
        // changed, so it must be looked for in its new form.
        if (row >= 0 && row < routes.m_list_route.size())
            m_changes.push_back([chosen = routes.m_list_route.at(row), row](ZT_Routes &file) {
                file.m_route_default = unsigned(file.find_or_add_route(chosen, row));
            });
        return;
    }

    // Deletes all items, so item pointers held from before are no longer valid.
    tree->clear();
    if (routes.m_list_route.isEmpty()) {
        resize_columns();
        return;
    }
    const QIcon icon_relay(QStringLiteral(":/images/icons/online_service.png"));
    const QIcon icon_direct(QStringLiteral(":/images/icons/online_connect_off.png"));
    QTreeWidgetItem *current = nullptr;
    for (int i = 0; i < routes.m_list_route.size(); ++i) {
        const ZT_Routes::_route &r = routes.m_list_route.at(i);
        auto *item = new QTreeWidgetItem(tree);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setText(COL_NAME, QString::fromUtf8(r.m_str_name));
        item->setText(COL_IP, QString::fromUtf8(r.m_str_ip));
        item->setText(COL_SERIAL, QString::fromUtf8(r.m_str_serial));
        item->setText(COL_PASSWD_SVR, QString::fromUtf8(r.m_str_passwd_md5));
        item->setText(COL_PASSWD_ONLINE, QString::fromUtf8(r.m_str_passwd_md5_online));
        item->setText(COL_MAIL, QString::fromUtf8(r.m_str_mail));
        item->setIcon(COL_NAME, r.m_use_zt_dns_svr != 0 ? icon_relay : icon_direct);
        item->setText(COL_DNS, QString::number(r.m_use_zt_dns_svr));
        // At most one row matches; a default index past the end matches none.
        if (unsigned(i) == routes.m_route_default)
            current = item;
    }
    resize_columns();
    // With no current row, OK asks for a choice instead of storing one.
    if (current)
        tree->setCurrentItem(current);
    else
        tree->setCurrentItem(nullptr);
}

void CZT_Dlg_Select_Target::on_m_pushButton_Ok_clicked()
{
    if (!ui->m_treeWidget->currentItem()) {
        QMessageBox::information(
            this, QStringLiteral("tarnovalis"),
            tr("Bitte wählen Sie eine Verbindung oder klicken Sie auf Suchen um neue Verbindungen anzulegen"),
            QMessageBox::Ok);
        return;
    }
    // Must run while the tree still holds the edits, and before accept(), after which the opener
    // may ask for stored_change().
    sync_routes(true);
    accept();
}

void CZT_Dlg_Select_Target::on_m_pushButton_Cancel_clicked()
{
    // Does not roll back deletions already made in memory; routes_at_opening() holds the earlier
    // state.
    reject();
}

void CZT_Dlg_Select_Target::on_m_pushButton_Search_clicked()
{
    // Created on first use and then kept, as a child of the dialog.
    if (!m_wizard)
        m_wizard = new CZT_Dlg_App_Wizard(this);
    if (m_wizard->exec() == QDialog::Accepted) {
        // The wizard stored its route into the file and the project's
        // routes are now the file's: what was changed here before is made
        // on them again, and stored by OK.
        if (g_project_store) {
            // Copied before the replay, so it holds the routes without this dialog's changes.
            m_opened = g_project_store->m_routes;
            for (const auto &change : m_changes)
                change(g_project_store->m_routes);
        }
        sync_routes(false);
    }
}

namespace {

// The routes of key removed. The current index moves down by the routes
// removed before it; when the current route itself goes and the index then
// lies past the end, the last route becomes current.
void remove_target(ZT_Routes &routes, int selector, const QByteArray &key)
{
    // Must name the same field that selector stands for in remove_routes, or the count below would
    // not fit what is removed. Selectors other than BY_MAIL compare the address.
    QByteArray ZT_Routes::_route::*member =
        selector == ZT_Routes::BY_MAIL ? &ZT_Routes::_route::m_str_mail : &ZT_Routes::_route::m_str_ip;
    unsigned int removed_before = 0;
    for (int i = 0; i < routes.m_list_route.size() && unsigned(i) < routes.m_route_default; ++i)
        if (routes.m_list_route.at(i).*member == key)
            ++removed_before;
    const int count_before = routes.m_list_route.size();
    routes.remove_routes(selector, key);
    // If the key matched nothing, the current index is left alone.
    if (routes.m_list_route.size() != count_before) {
        const int count = routes.m_list_route.size();
        // With A, B, C, D and C current (2), removing A gives 2 - 1 = 1, still C. With D current
        // (3), removing D leaves 3 - 0 = 3 in a list of three, so it becomes 2, which is C. An
        // index that was past the end before stays past the end, so no route becomes current by
        // accident.
        unsigned int current = routes.m_route_default - removed_before;
        if (count == 0)
            current = 0;
        else if (current >= unsigned(count) && routes.m_route_default < unsigned(count_before))
            current = unsigned(count - 1);
        routes.m_route_default = current;
    }
}

} // namespace

void CZT_Dlg_Select_Target::on_m_pushButton_Delete_clicked()
{
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, QStringLiteral("tarnovalis"), tr("Zielsystem wirklich löschen?"),
                              QMessageBox::Yes | QMessageBox::No);
    QTreeWidgetItem *item = ui->m_treeWidget->currentItem();
    if (answer != QMessageBox::Yes || !item || !g_project_store)
        return;

    // The type decides what identifies the target: the e-mail for a relay route, the address for a
    // direct one. All routes with that key go, not just the selected row.
    const bool relay = item->text(COL_DNS).toUInt() != 0;
    const int selector = relay ? ZT_Routes::BY_MAIL : ZT_Routes::BY_IP;
    const QByteArray key = (relay ? item->text(COL_MAIL) : item->text(COL_IP)).toUtf8();
    remove_target(g_project_store->m_routes, selector, key);
    // Records selector and key instead of the row, since rows in the other copy may be numbered
    // differently.
    m_changes.push_back([selector, key](ZT_Routes &file) { remove_target(file, selector, key); });
    // Only after the key has been read from it. The refill then brings row numbers and current row
    // back in line with the list.
    delete item;
    sync_routes(false);
}

void CZT_Dlg_Select_Target::on_m_treeWidget_itemClicked(QTreeWidgetItem *, int)
{
}

void CZT_Dlg_Select_Target::on_m_treeWidget_itemDoubleClicked(QTreeWidgetItem *, int)
{
    on_m_pushButton_Ok_clicked();
}

// Makes the row current in memory at once but records nothing; the choice enters the record with
// OK.
void CZT_Dlg_Select_Target::on_m_treeWidget_itemActivated(QTreeWidgetItem *item, int)
{
    if (!item || !g_project_store)
        return;
    const int row = ui->m_treeWidget->currentIndex().row();
    if (row >= 0)
        g_project_store->m_routes.m_route_default = unsigned(row);
}
