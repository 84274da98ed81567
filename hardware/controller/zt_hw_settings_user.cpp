/*
 * Edits the controller's user accounts as table rows of name, masked password and a hidden digest
 * column. The base moves data through record_to_widgets and widgets_to_record; user edits arrive
 * in the itemChanged slot, which normalises or rolls back a name before take_edit passes the
 * change on. Code that writes cells itself blocks the tree's signals, since the slot would
 * otherwise treat the write as an edit. Each row remembers its last accepted name under
 * k_name_role, which is what a rollback restores.
 */
#include "hardware/controller/zt_hw_settings_user.h"

#include <QInputDialog>
#include <QSignalBlocker>

#include "hardware/controller/zt_hw_password_cell.h"
#include "hardware/controller/zt_hw_member_rows.h"
#include "net/zt_message_box.h"
#include "settings_records/zt_settings_family.h"
#include "ui_zt_hw_settings_user.h"

namespace {

// The name a row fell back to after a refused edit.
constexpr int k_name_role = Qt::UserRole;

} // namespace

CZT_HW_Settings_User::CZT_HW_Settings_User(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(this, owner, &ZT_Settings_Users::info()), ui(new Ui::CZT_HW_Settings_User)
{
    ui->setupUi(this);
    // The digest travels in the row but is not shown; the visible password cell holds just a mask.
    ui->m_treeWidget->setColumnHidden(k_col_md5, true);
    // A view does not own its delegates, so the tree is given as parent and deletes it.
    ui->m_treeWidget->setItemDelegateForColumn(k_col_password, new ZT_HW_Password_Cell(ui->m_treeWidget));
    // The snapshot starts as the record's present content, so later comparisons have a starting
    // point.
    if (ZT_Data *r = record())
        m_str_snapshot = r->serialize();
}

CZT_HW_Settings_User::~CZT_HW_Settings_User()
{
    delete ui;
}

// The comparison is case-sensitive, so callers pass a lower-cased name. The row being edited is
// passed as except, or it would collide with itself.
bool CZT_HW_Settings_User::user_exists(const QString &name, const QTreeWidgetItem *except) const
{
    const QTreeWidget *t = ui->m_treeWidget;
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = t->topLevelItem(i);
        if (row != except && row->text(k_col_name) == name)
            return true;
    }
    return false;
}

// Since callers lower-case first, "Root" is refused as well. An empty name is not refused here;
// the callers handle it.
QString CZT_HW_Settings_User::name_refused(const QString &name, const QTreeWidgetItem *row) const
{
    if (name == QLatin1String("root"))
        return tr("Vordefinierter Benutzername root nicht möglich!");
    if (user_exists(name, row))
        return tr("Benutzername bereits vorhanden!");
    return QString();
}

void CZT_HW_Settings_User::set_name(QTreeWidgetItem *row, const QString &name)
{
    // Writing the text and the role would each emit itemChanged and re-enter the slot that calls
    // this.
    const QSignalBlocker block(ui->m_treeWidget);
    row->setText(k_col_name, name);
    row->setData(k_col_name, k_name_role, name);
}

QTreeWidgetItem *CZT_HW_Settings_User::add_row(const QString &name, const QString &md5)
{
    // Blocked so that making the row editable and storing the role do not count as user edits; a
    // caller adding a new user marks the change itself.
    const QSignalBlocker block(ui->m_treeWidget);
    auto *row = new QTreeWidgetItem(ui->m_treeWidget, QStringList{name, ZT_HW_Password_Cell::mask(), md5});
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    row->setData(k_col_name, k_name_role, name);
    return row;
}

void CZT_HW_Settings_User::record_to_widgets()
{
    ui->m_treeWidget->clear();
    // The record's m_unknown is kept with the row, so widgets_to_record can hand it back when the
    // list is rebuilt.
    if (auto *r = settings<ZT_Settings_Users>())
        for (const ZT_Settings_Users::User &u : r->m_list_user)
            zt_hw_hold_unknown(add_row(QString::fromUtf8(u.m_str_name), QString::fromLatin1(u.m_str_passwd_md5)),
                               u.m_unknown);
    ui->m_treeWidget->resizeColumnToContents(k_col_name);
    ui->m_treeWidget->resizeColumnToContents(k_col_password);
}

void CZT_HW_Settings_User::widgets_to_record()
{
    auto *r = settings<ZT_Settings_Users>();
    if (!r)
        return;
    const QSignalBlocker block(ui->m_treeWidget);
    r->m_list_user.clear();
    QTreeWidget *t = ui->m_treeWidget;
    // The limit counts users stored, not rows visited, so a skipped empty row takes no place from
    // a later one.
    for (int i = 0; i < t->topLevelItemCount() && r->m_list_user.size() < ZT_Settings_Users::k_max_users; ++i) {
        QTreeWidgetItem *row = t->topLevelItem(i);
        ZT_Settings_Users::User u;
        u.m_str_name = row->text(k_col_name).toLower().toUtf8();
        if (u.m_str_name.isEmpty())
            continue; // an empty name would end the list when read back
        // Takes the row with both its password and digest columns, so the digest stored belongs to
        // this row even after rows were added or removed.
        u.m_str_passwd_md5 = ZT_HW_Password_Cell::take(row, k_col_password, k_col_md5);
        u.m_unknown = zt_hw_unknown_of(row);
        r->m_list_user.append(u);
    }
}

void CZT_HW_Settings_User::on_m_toolButton_add_clicked()
{
    if (!add_allowed(ui->m_treeWidget->topLevelItemCount(), ZT_Settings_Users::k_max_users))
        return;
    const QString title = QString::fromLatin1(k_zt_box_title);
    bool ok = false;
    // Lower-cased before the check, so "Anna" is found to clash with an existing "anna".
    const QString name =
        QInputDialog::getText(this, title, tr("Benutzername:"), QLineEdit::Normal, QString(), &ok).toLower();
    if (!ok || name.isEmpty())
        return;
    const QString refused = name_refused(name, nullptr);
    if (!refused.isEmpty()) {
        info_box(refused);
        return;
    }
    const QString password =
        QInputDialog::getText(this, title, tr("Passwort für %1:").arg(name), QLineEdit::Password, QString(), &ok);
    // Cancelling or leaving the password empty adds no row, so a new account does not start
    // without one.
    if (!ok || password.isEmpty())
        return;
    QTreeWidgetItem *row =
        add_row(name, QString::fromLatin1(ZT_HW_Password_Cell::digest(password, QByteArray())));
    ui->m_treeWidget->setCurrentItem(row);
    // Needed because add_row blocks the signals, so the itemChanged slot does not see the new row.
    set_modified(true);
}

void CZT_HW_Settings_User::on_m_toolButton_remove_clicked()
{
    // Deleting an item also takes it out of its tree; with no current row the pointer is null and
    // the delete does nothing.
    delete ui->m_treeWidget->currentItem();
    set_modified(true);
}

void CZT_HW_Settings_User::on_m_treeWidget_itemChanged(QTreeWidgetItem *item, int column)
{
    // While the page is being updated by code, cell changes are not edits.
    if (m_updating)
        return;
    if (column == k_col_name) {
        const QString old = item->data(k_col_name, k_name_role).toString();
        const QString name = item->text(k_col_name).toLower();
        const QString refused = name.isEmpty() ? QString() : name_refused(name, item);
        // An empty name is rolled back silently, a refused one with a box. The old name is put
        // back before the box opens, so the table does not show the refused name meanwhile.
        if (name.isEmpty() || !refused.isEmpty()) {
            set_name(item, old);
            if (!refused.isEmpty())
                info_box(refused);
            return;
        }
        // Written even if the name is unchanged: "Anna" typed over "anna" must show as "anna"
        // again, and then nothing was edited, so take_edit is skipped.
        set_name(item, name);
        if (name == old)
            return;
    }
    // Reached by a changed name and by changes in the other columns, such as a newly typed
    // password.
    take_edit();
}
