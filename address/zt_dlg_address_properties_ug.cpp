/*
 * Edits the selected addresses live: the slot of each field hands a small change to edit_each,
 * which applies it to the project's records and syncs their rows. load_selection fills the fields
 * with m_updating set, because setting a widget can fire the same slots as typing and would write
 * the first address's values into all the others. Listening addresses are held as text in the list
 * widget; adding, deleting and dropping end in store_listen_addresses, which parses the whole list
 * back. The sub group waits for OK, since it is part of the key by which an address is found.
 */
#include "address/zt_dlg_address_properties_ug.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMessageBox>
#include <QVBoxLayout>

#include "address/zt_addr_name_pattern.h"
#include "address/zt_dlg_dock_address.h"
#include "address/zt_dlg_dock_address_tree.h"
#include "model/zt_eis.h"
#include "net/zt_message_box.h"
#include "store/zt_project_store.h"
#include "ui_zt_dlg_address_properties_ug.h"

namespace {

// This text is also the working form of an entry: duplicates are found by comparing it, and
// storing parses it back, so it must stay readable for parse_addr_text.
QString listen_text(const ZT_Addr &a)
{
    return QString::fromLatin1(format_addr_text(a, '/'));
}

} // namespace

// --- list of listening addresses ---------------------------------------------

CZT_Dlg_Address_Properties_UG_ListWidget::CZT_Dlg_Address_Properties_UG_ListWidget(
    CZT_Dlg_Address_Properties_UG *dialog, QWidget *parent)
    : QListWidget(parent), m_dialog(dialog)
{
    setAcceptDrops(true);
    // Entries cannot be dragged out or reordered with the mouse.
    setDragDropMode(QAbstractItemView::DropOnly);
}

bool CZT_Dlg_Address_Properties_UG_ListWidget::accepts_source(const QObject *source) const
{
    const CZT_Dlg_Dock_Address *dock = m_dialog ? m_dialog->dock() : nullptr;
    return dock && dock->is_own_tree(source);
}

void CZT_Dlg_Address_Properties_UG_ListWidget::drop_tree_selection()
{
    CZT_Dlg_Dock_Address *dock = m_dialog ? m_dialog->dock() : nullptr;
    ZT_Project_Store *store = dock ? dock->host().store() : nullptr;
    if (!store)
        return;
    // The event's own data is not read; what gets added is the dock's selection at the moment of
    // the drop.
    for (QTreeWidgetItem *item : dock->get_tree()->selectedItems()) {
        auto *u = dynamic_cast<CZT_Dlg_Dock_Address_Item_UG *>(item);
        // Group rows, and rows whose address is no longer in the project, are skipped without
        // ending the loop.
        if (!u || !store->m_addr_tree.find_addr_db(u->m_hg, u->m_mg, u->m_ug))
            continue;
        const ZT_Addr a(u->m_hg, u->m_mg, u->m_ug);
        // The whole text must match, so a listed 1/1/10 does not keep 1/1/1 out.
        if (!findItems(listen_text(a), Qt::MatchExactly).isEmpty())
            continue;
        // A full list ends the loop, so the notice appears once and not for each remaining row.
        // Entries added before that are still stored below.
        if (!m_dialog->append_listen(a))
            break;
    }
    m_dialog->store_listen_addresses();
}

void CZT_Dlg_Address_Properties_UG_ListWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (!accepts_source(event->source())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    window()->activateWindow();
}

void CZT_Dlg_Address_Properties_UG_ListWidget::dragMoveEvent(QDragMoveEvent *event)
{
    // Accepted at every position, without the base class's own test; the source is checked on
    // entering and again on the drop.
    event->acceptProposedAction();
}

void CZT_Dlg_Address_Properties_UG_ListWidget::dropEvent(QDropEvent *event)
{
    if (!accepts_source(event->source())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The base class's dropEvent is not called, as it would insert items from the dragged data
    // itself.
    drop_tree_selection();
}

// --- dialog -------------------------------------------------------------------

CZT_Dlg_Address_Properties_UG::CZT_Dlg_Address_Properties_UG(CZT_Dlg_Dock_Address *dock)
    : QDialog(dock), m_dock(dock), m_ui(new Ui::CZT_Dlg_Address_Properties_UG)
{
    // The on_... slots are connected by object name during setupUi, so renaming a widget in the
    // form silently cuts its slot off.
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_updating = false;
    m_list_listen = new CZT_Dlg_Address_Properties_UG_ListWidget(this, m_ui->m_frame_bg_list_widget_listen_addr);
    m_list_listen->setObjectName(QStringLiteral("m_list_listen"));
    m_ui->layout_listen_list->addWidget(m_list_listen);
}

CZT_Dlg_Address_Properties_UG::~CZT_Dlg_Address_Properties_UG()
{
    // Frees only the struct of pointers; the widgets, m_list_listen included, are children and go
    // with the dialog.
    delete m_ui;
}

ZT_Addr_Tree *CZT_Dlg_Address_Properties_UG::tree() const
{
    ZT_Project_Store *store = m_dock ? m_dock->host().store() : nullptr;
    return store ? &store->m_addr_tree : nullptr;
}

void CZT_Dlg_Address_Properties_UG::set_name_label(int data_typ)
{
    m_ui->m_label_name->setText(data_typ == 0 ? tr("Konstante (#123)") : tr("Name"));
}

void CZT_Dlg_Address_Properties_UG::load_selection()
{
    const QList<QTreeWidgetItem *> items = m_dock->get_tree()->selectedItems();
    // With nothing selected the earlier addresses stay in force, whereas a selection starting with
    // a group empties m_selected below.
    if (items.isEmpty())
        return;
    // The addresses edited: the leading run of address rows, none when
    // the selection starts with a group.
    m_selected.clear();
    for (QTreeWidgetItem *item : items) {
        auto *u = dynamic_cast<CZT_Dlg_Dock_Address_Item_UG *>(item);
        if (!u)
            break;
        m_selected.append(ZT_Addr(u->m_hg, u->m_mg, u->m_ug));
    }
    if (const auto *m = dynamic_cast<const CZT_Dlg_Dock_Address_Item_MG *>(items.first()))
        m_first = ZT_Addr(m->m_hg, m->m_mg, 0);
    else if (const auto *h = dynamic_cast<const CZT_Dlg_Dock_Address_Item_HG *>(items.first()))
        m_first = ZT_Addr(h->m_hg, 0, 0);
    else if (!m_selected.isEmpty())
        m_first = m_selected.first();
    // Must come before the type list is rebuilt: clear and the first addItem already move the
    // combo box's index and fire its slot.
    m_updating = true;
    m_ui->m_comboBox_data_typ->clear();
    // Types are added in order from 0, so an entry's index is its type number; loading and the
    // index slot both rely on this.
    for (int t = 0; t <= k_eis_type_max; ++t)
        m_ui->m_comboBox_data_typ->addItem(QString::fromUtf8(get_eis_type_name(t)));
    // One number cannot be given to several addresses of the same middle group.
    m_ui->m_spinBox_Address->setEnabled(items.size() == 1);
    ZT_Addr_Tree *t = tree();
    const ZT_Addr first = m_selected.isEmpty() ? ZT_Addr() : m_selected.first();
    if (const ZT_Addr_Db *db = t && !m_selected.isEmpty() ? t->find_addr_db(first) : nullptr) {
        m_ui->m_lineEdit_Name->setText(QString::fromUtf8(db->m_str_comment));
        m_ui->m_spinBox_Address->setValue(first.ug);
        m_ui->m_comboBox_data_typ->setCurrentIndex(db->m_data_typ);
        m_ui->m_checkBox_vorzeichen->setChecked(db->m_data_signed != 0);
        m_ui->m_checkBox_read_on_init->setChecked(db->m_fread_init != 0);
        m_ui->m_checkBox_zyklisch_lesen->setChecked(db->m_fread_zykl != 0);
        m_ui->m_checkBox_read_ack->setChecked(db->m_fread_ack != 0);
        m_list_listen->clear();
        for (const ZT_Addr &l : db->listen_addresses())
            m_list_listen->addItem(listen_text(l));
        m_ui->m_lineEdit_Name->setFocus(Qt::OtherFocusReason);
        // The value OK compares with to tell whether the sub group was changed.
        m_ug_old = first.ug;
        set_name_label(db->m_data_typ);
        m_ui->m_label_addr->setText(tr("Adresse: %1/%2").arg(first.hg).arg(first.mg));
    }
    m_updating = false;
}

void CZT_Dlg_Address_Properties_UG::show_for_selection()
{
    load_selection();
    show();
}

int CZT_Dlg_Address_Properties_UG::exec()
{
    load_selection();
    return QDialog::exec();
}

void CZT_Dlg_Address_Properties_UG::edit_each(const std::function<void(ZT_Addr_Db &db)> &edit)
{
    if (m_updating)
        return;
    ZT_Addr_Tree *t = tree();
    if (!t)
        return;
    // Also blocks re-entry: a slot of this dialog that fires while rows are being synced returns
    // at the check above.
    m_updating = true;
    for (const ZT_Addr &a : m_selected) {
        ZT_Addr_Db *db = t->find_addr_db(a);
        if (!db)
            continue;
        edit(*db);
        if (CZT_Dlg_Dock_Address_Item_UG *item = m_dock->find_item(a))
            item->sync_record(false, db);
    }
    m_updating = false;
}

void CZT_Dlg_Address_Properties_UG::on_m_lineEdit_Name_textChanged(const QString &text)
{
    // Runs on every change of the text. The field keeps the pattern as typed, while each address
    // stores it filled with its own numbers.
    edit_each([&text](ZT_Addr_Db &db) { db.m_str_comment = fill_addr_name(text, db.address(), 3).toUtf8(); });
}

void CZT_Dlg_Address_Properties_UG::on_m_comboBox_data_typ_currentIndexChanged(int index)
{
    // A combo box reports -1 when it has no current entry, which must not be stored as a type.
    if (m_updating || index < 0)
        return;
    set_name_label(m_selected.isEmpty() ? -1 : index);
    // The data bytes stay: the value is the same bytes read as the new type.
    edit_each([index](ZT_Addr_Db &db) { db.m_data_typ = index; });
}

// clicked, unlike toggled, is not emitted by setChecked, so loading does not come through here. A
// click gives all selected addresses the same state, even if they differed before.
void CZT_Dlg_Address_Properties_UG::on_m_checkBox_vorzeichen_clicked()
{
    const int on = m_ui->m_checkBox_vorzeichen->isChecked() ? 1 : 0;
    edit_each([on](ZT_Addr_Db &db) { db.m_data_signed = on; });
}

void CZT_Dlg_Address_Properties_UG::on_m_checkBox_read_on_init_clicked()
{
    const int on = m_ui->m_checkBox_read_on_init->isChecked() ? 1 : 0;
    edit_each([on](ZT_Addr_Db &db) { db.m_fread_init = on; });
}

void CZT_Dlg_Address_Properties_UG::on_m_checkBox_zyklisch_lesen_clicked()
{
    const int on = m_ui->m_checkBox_zyklisch_lesen->isChecked() ? 1 : 0;
    edit_each([on](ZT_Addr_Db &db) { db.m_fread_zykl = on; });
}

void CZT_Dlg_Address_Properties_UG::on_m_checkBox_read_ack_clicked()
{
    const int on = m_ui->m_checkBox_read_ack->isChecked() ? 1 : 0;
    edit_each([on](ZT_Addr_Db &db) { db.m_fread_ack = on; });
}

bool CZT_Dlg_Address_Properties_UG::append_listen(const ZT_Addr &addr)
{
    // A project keeps at most 16 listening addresses per address.
    if (m_list_listen->count() >= k_addr_listen_read_max) {
        QMessageBox::information(
            this, QLatin1String(k_zt_box_title),
            QCoreApplication::translate("CZT_Dlg_Dock_Address", "Höchstens 16 Mithöradressen je Adresse."),
            QMessageBox::Ok);
        return false;
    }
    // With 15 entries the test above still passes and this one becomes the sixteenth; the next is
    // refused.
    m_list_listen->addItem(listen_text(addr));
    return true;
}

void CZT_Dlg_Address_Properties_UG::add_typed()
{
    if (m_updating)
        return;
    const ZT_Addr a = parse_addr_text(m_ui->m_lineEdit_addr_add->text().toLatin1());
    if (!a.is_null())
        append_listen(a);
    store_listen_addresses();
}

void CZT_Dlg_Address_Properties_UG::on_toolButton_addr_add_clicked()
{
    add_typed();
}

void CZT_Dlg_Address_Properties_UG::on_m_lineEdit_addr_add_returnPressed()
{
    add_typed();
}

void CZT_Dlg_Address_Properties_UG::on_toolButton_addr_del_clicked()
{
    if (m_updating)
        return;
    // Deleting an item takes it out of the list widget, and with no current item this deletes
    // null, which does nothing.
    delete m_list_listen->currentItem();
    store_listen_addresses();
}

void CZT_Dlg_Address_Properties_UG::store_listen_addresses()
{
    // Parsed once, then set as a whole: each selected address has its own list replaced, not
    // merged.
    QVector<ZT_Addr> list;
    for (int i = 0; i < m_list_listen->count(); ++i)
        list.append(parse_addr_text(m_list_listen->item(i)->text().toLatin1()));
    edit_each([&list](ZT_Addr_Db &db) { db.set_listen_addresses(list); });
}

void CZT_Dlg_Address_Properties_UG::on_pushButton_Ok_clicked()
{
    ZT_Addr_Tree *t = tree();
    if (!t) {
        accept();
        return;
    }
    const int ug = m_ui->m_spinBox_Address->value();
    // A copy, because m_first is changed below while the old numbers are still being used.
    const ZT_Addr first = m_first;
    if (ug != m_ug_old) {
        // 0/0/0 stands for no address.
        if (first.hg == 0 && first.mg == 0 && ug < 1) {
            accept();
            return;
        }
        // A taken number changes nothing, without a word.
        ZT_Addr_Db *db = m_selected.isEmpty() || t->find_addr_db(first.hg, first.mg, ug)
                             ? nullptr
                             : t->find_addr_db(first);
        if (db) {
            // Fetched by the old number before the record changes: for 1/2/3 becoming 1/2/9, the
            // row is looked up as 1/2/3.
            CZT_Dlg_Dock_Address_Item_UG *item = m_dock->find_item(first);
            db->set_address(first.hg, first.mg, ug);
            if (item)
                item->sync_record(false, db);
            // The kept numbers must follow, or later edits would look for the address under its
            // old number and skip it.
            m_selected.first().ug = ug;
            m_first.ug = ug;
            m_ug_old = ug;
        }
    }
    accept();
    // Reached even when the sub group is unchanged, since the other fields' edits are already in
    // the project by now.
    m_dock->set_modified(true);
}
