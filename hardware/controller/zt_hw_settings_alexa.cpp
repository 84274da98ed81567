/*
 * Edits the devices of the voice-assistant settings in a two-level tree, device rows on top and
 * their address rows below. record_to_widgets() fills the tree from the record, and
 * widgets_to_record() rebuilds the record's whole device list from it, so until a store the edits
 * live in the rows alone. Drops, buttons and paste change the rows directly and raise the modified
 * flag; at the next store the base compares the record's text to settle whether anything really
 * changed. While m_updating is set, itemChanged is not taken as an edit.
 */
#include "hardware/controller/zt_hw_settings_alexa.h"

#include <QGridLayout>

#include "address/zt_addr_link_rows.h"
#include "gui/framework/zt_gui_control.h"
#include "hardware/controller/zt_hw_member_rows.h"
#include "model/zt_eis.h"
#include "net/zt_address_dock.h"
#include "store/zt_project_store.h"
#include "ui_zt_hw_settings_alexa.h"

using Device = ZT_Settings_Alexa::Device;

namespace {

const char k_too_many[] = QT_TRANSLATE_NOOP("CZT_HW_Settings_Alexa", "Zu viele Adressen ausgewählt.\nEs dürfen maximal "
                                                                      "eine EIS1 und eine EIS6 Adresse mit einem Gerät "
                                                                      "verknüpft sein.");
const char k_one_of_a_type[] = QT_TRANSLATE_NOOP("CZT_HW_Settings_Alexa", "Es dürfen maximal eine EIS1 und eine EIS6 "
                                                                          "Adresse mit einem Gerät verknüpft sein.");
const char k_wrong_type[] = QT_TRANSLATE_NOOP("CZT_HW_Settings_Alexa", "Es dürfen nur EIS1 und EIS6 Adressen mit "
                                                                       "einem Gerät verknüpft werden.");

// Gives the device row for either kind of row: an address row leads to its parent, a device row is
// returned as it is and null stays null.
QTreeWidgetItem *device_of(QTreeWidgetItem *item)
{
    return item && item->type() == CZT_HW_Settings_Alexa::k_address ? item->parent() : item;
}

} // namespace

CZT_HW_Settings_Alexa_Tree::CZT_HW_Settings_Alexa_Tree(QWidget *parent, CZT_HW_Settings_Alexa *page)
    : CZT_HW_Drop_Tree(parent, page, [page](const QPoint &pos, const QObject *source) { return page->drop_at(pos, source); })
{
}

CZT_HW_Settings_Alexa::CZT_HW_Settings_Alexa(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(this, owner, &ZT_Settings_Alexa::info()), ui(new Ui::CZT_HW_Settings_Alexa)
{
    // Held until the end of the constructor so that signals during set-up do not mark the page as
    // edited.
    m_updating = true;
    ui->setupUi(this);
    m_tree = new CZT_HW_Settings_Alexa_Tree(ui->m_frame_bg_tree, this);
    m_tree->setObjectName(QStringLiteral("m_treeWidget"));
    auto *grid = new QGridLayout(ui->m_frame_bg_tree);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_tree, 0, 0);
    m_tree->setColumnCount(k_column_count);
    m_tree->setHeaderLabels({tr("Alexa Name"), tr("ID"), tr("Kommentar"), tr("Adresse"), tr("Typ")});
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setAlternatingRowColors(true);
    m_tree->setSortingEnabled(false);
    m_tree->setSelectionMode(QAbstractItemView::ContiguousSelection);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CZT_HW_Settings_Alexa::slot_currentItemChanged);
    connect(m_tree, &QTreeWidget::itemClicked, this, &CZT_HW_Settings_Alexa::slot_itemClicked);
    connect(m_tree, &QTreeWidget::itemChanged, this, [this] { take_edit(); });
    // Only this constructor and the comparison set the snapshot.
    m_load_renews_snapshot = false;
    // The settings as they are now are what the first store is compared with; without a record the
    // snapshot is left alone.
    if (ZT_Data *r = record())
        m_str_snapshot = r->serialize();
    m_updating = false;
}

CZT_HW_Settings_Alexa::~CZT_HW_Settings_Alexa()
{
    delete ui;
}

ZT_Settings_Alexa *CZT_HW_Settings_Alexa::alexa_record() const
{
    return settings<ZT_Settings_Alexa>();
}

const ZT_Addr_Db *CZT_HW_Settings_Alexa::address_db(const ZT_Addr &addr) const
{
    ZT_Project_Store *store = m_owner ? m_owner->store() : nullptr;
    return store ? store->m_addr_tree.find_addr_db(addr) : nullptr;
}

void CZT_HW_Settings_Alexa::fit_columns()
{
    for (int c = 0; c < k_column_count; ++c)
        m_tree->resizeColumnToContents(c);
}

// Takes the larger of row count + 99 and highest ID + 1. With rows 100, 105 and a new one still
// without an ID, the count gives 102 and the highest ID gives 106, so the result is 106. An ID
// cell that is empty or no number counts as 0.
QString CZT_HW_Settings_Alexa::new_device_id() const
{
    QList<quint64> ids;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        ids.append(m_tree->topLevelItem(i)->text(col_id).toULongLong());
    quint64 n = quint64(m_tree->topLevelItemCount()) + 99;
    for (quint64 id : ids)
        n = qMax(n, id + 1);
    return QString::number(n);
}

QTreeWidgetItem *CZT_HW_Settings_Alexa::add_device(const QString &name, const QString &id)
{
    auto *item = new QTreeWidgetItem(k_device);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setText(col_name, name);
    item->setText(col_id, id);
    m_tree->addTopLevelItem(item);
    return item;
}

// Checks the lookup, then the type, then the room, and creates a missing device only after the
// type check, so a wrong type leaves no empty device behind. The returned row's parent tells the
// caller which device took the address.
QTreeWidgetItem *CZT_HW_Settings_Alexa::add_address(QTreeWidgetItem *device, const ZT_Addr &addr)
{
    const ZT_Addr_Db *db = address_db(addr);
    if (!db)
        return nullptr;
    if (db->m_data_typ != 1 && db->m_data_typ != 6) {
        info_box(tr(k_wrong_type));
        return nullptr;
    }
    const QString type = QString::fromUtf8(get_eis_type_name(db->m_data_typ));
    if (!device) {
        device = add_device(caption_from_name(QString::fromUtf8(db->m_str_comment)), QString());
        // The ID is worked out with the new row already in the tree, so the first device gets 1 +
        // 99 = 100.
        device->setText(col_id, new_device_id());
    }
    // Comparing with the first child is enough, because a device with two or more is already
    // refused by the count.
    if (device->childCount() >= k_max_addresses ||
        (device->childCount() > 0 && device->child(0)->text(col_type) == type)) {
        info_box(tr(k_one_of_a_type));
        return nullptr;
    }
    auto *item = new QTreeWidgetItem(k_address);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setText(col_addr, QString::fromLatin1(format_addr_text(addr)));
    item->setText(col_comment, QString::fromUtf8(db->m_str_comment));
    item->setText(col_type, type);
    device->addChild(item);
    device->setExpanded(true);
    return item;
}

// ---------------------------------------------------------------------------
// Record cycle

void CZT_HW_Settings_Alexa::record_to_widgets()
{
    ZT_Settings_Alexa *r = alexa_record();
    if (!r)
        return;
    if (m_owner)
        m_owner->push_wait_cursor();
    ui->m_checkbox_useit->setChecked(r->m_use_it != 0);
    m_tree->clear();
    for (const Device &d : r->m_list_device) {
        QTreeWidgetItem *device = add_device(QString::fromUtf8(d.m_str_name), QString::fromUtf8(d.m_str_id));
        zt_hw_hold_unknown(device, d.m_unknown);
        for (const ZT_Settings_Alexa::Item &a : d.m_list_item) {
            auto *item = new QTreeWidgetItem(device, k_address);
            zt_hw_hold_unknown(item, a.m_unknown);
            item->setText(col_addr, QString::fromLatin1(format_addr_text(a.m_addr)));
            // An address the project does not know keeps its row with blank comment and type; of
            // an address row's cells only the address goes back to the record.
            if (const ZT_Addr_Db *db = address_db(a.m_addr)) {
                item->setText(col_comment, QString::fromUtf8(db->m_str_comment));
                item->setText(col_type, QString::fromUtf8(get_eis_type_name(db->m_data_typ)));
            }
        }
    }
    m_tree->expandAll();
    fit_columns();
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    if (m_owner)
        m_owner->pop_wait_cursor();
}

void CZT_HW_Settings_Alexa::widgets_to_record()
{
    ZT_Settings_Alexa *r = alexa_record();
    if (!r)
        return;
    if (m_owner)
        m_owner->push_wait_cursor();
    r->m_use_it = ui->m_checkbox_useit->isChecked() ? 1 : 0;
    // The list is built anew in row order, so moving a row changes the stored order, and whatever
    // neither a cell nor the row's held fields carry is lost.
    r->m_list_device.clear();
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = m_tree->topLevelItem(i);
        Device d;
        d.m_str_name = row->text(col_name).toUtf8();
        d.m_str_id = row->text(col_id).toUtf8();
        d.m_unknown = zt_hw_unknown_of(row);
        for (int k = 0; k < row->childCount(); ++k) {
            ZT_Settings_Alexa::Item a;
            // The address comes back from the cell's text, so what format_addr_text() writes on
            // loading must stay readable for parse_addr_text().
            a.m_addr = parse_addr_text(row->child(k)->text(col_addr).toLatin1());
            a.m_unknown = zt_hw_unknown_of(row->child(k));
            d.m_list_item.append(a);
        }
        r->m_list_device.append(d);
    }
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    if (m_owner)
        m_owner->pop_wait_cursor();
}

// ---------------------------------------------------------------------------
// Commands

void CZT_HW_Settings_Alexa::slot_currentItemChanged(QTreeWidgetItem *, QTreeWidgetItem *)
{
}

void CZT_HW_Settings_Alexa::slot_itemClicked(QTreeWidgetItem *item, int)
{
    ZT_Address_Dock *dock = m_owner ? m_owner->address_dock() : nullptr;
    if (!item || !dock || item->type() != k_address)
        return;
    const ZT_Addr a = parse_addr_text(item->text(col_addr).toLatin1());
    dock->select_address(a.hg, a.mg, a.ug);
}

void CZT_HW_Settings_Alexa::on_m_checkbox_useit_clicked()
{
    if (!take_edit())
        return;
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    // Stores at once instead of waiting for the page to be hidden, and sends the settings if their
    // text changed.
    sync_settings(true);
}

void CZT_HW_Settings_Alexa::on_m_toolButton_add_clicked()
{
    if (!add_allowed(m_tree->topLevelItemCount(), ZT_Settings_Alexa::k_max_devices))
        return;
    const bool was_updating = m_updating;
    m_updating = true;
    set_modified(true);
    auto *item = new QTreeWidgetItem(k_device);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    if (QTreeWidgetItem *current = device_of(m_tree->currentItem()))
        m_tree->insertTopLevelItem(m_tree->indexOfTopLevelItem(current) + 1, item);
    else
        m_tree->addTopLevelItem(item);
    // Name and ID are set after the insertion because both count the new row: in an empty tree it
    // becomes "Gerät 1" with ID 100.
    item->setText(col_name, tr("Gerät %1").arg(m_tree->topLevelItemCount()));
    item->setText(col_id, new_device_id());
    m_tree->clearSelection();
    m_tree->setCurrentItem(item);
    item->setSelected(true);
    fit_columns();
    m_updating = was_updating;
}

void CZT_HW_Settings_Alexa::on_m_toolButton_remove_clicked()
{
    set_modified(true);
    const QList<QTreeWidgetItem *> rows = m_tree->selectedItems();
    if (rows.isEmpty() || !question_box(tr("Gerät/Adressen wirklich löschen?")))
        return;
    // An address row goes with its device when both are selected.
    QList<QTreeWidgetItem *> gone;
    // Deleting a device row deletes its children too, so a child listed along with its device
    // would be deleted twice.
    for (QTreeWidgetItem *row : rows)
        if (row->type() == k_device || !row->parent() || !row->parent()->isSelected())
            gone.append(row);
    qDeleteAll(gone);
}

// Moves a device among the devices, or address rows within their device; step is -1 for up and 1
// for down. An address row does not change its device here.
void CZT_HW_Settings_Alexa::move_current(int step)
{
    QTreeWidgetItem *current = m_tree->currentItem();
    if (!current)
        return;
    set_modified(true);
    if (current->type() != k_address) {
        const int from = m_tree->indexOfTopLevelItem(current);
        const int to = from + step;
        if (to < 0 || to >= m_tree->topLevelItemCount())
            return;
        // Taking a row out of the tree loses its expanded state, so it is put back afterwards.
        const bool expanded = current->isExpanded();
        m_tree->takeTopLevelItem(from);
        // The target counts places after the row is taken out: moving B down in A, B, C leaves A,
        // C, and inserting at 2 gives A, C, B.
        m_tree->insertTopLevelItem(to, current);
        current->setExpanded(expanded);
        m_tree->setCurrentItem(current);
        current->setSelected(true);
        return;
    }
    // The selected address rows of the current row's device move together.
    QTreeWidgetItem *device = current->parent();
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    QList<QTreeWidgetItem *> rows;
    int b = -1;
    for (QTreeWidgetItem *row : selected)
        if (row->type() == k_address && row->parent() == device) {
            rows.append(row);
            const int i = device->indexOfChild(row);
            b = b < 0 ? i : qMin(b, i);
        }
    // When the selection does not start with a moved row, -1 is raised below to the device's
    // start: up then gives place 0, down gives place 1, or 0 if no row is left.
    if (selected.isEmpty() || !rows.contains(selected.first()))
        b = -1;
    const bool was_updating = m_updating;
    m_updating = true;
    for (QTreeWidgetItem *row : rows) {
        row->setSelected(false);
        device->takeChild(device->indexOfChild(row));
    }
    for (QTreeWidgetItem *row : rows) {
        const int n = device->childCount();
        int at;
        // One row moved up from index 2 of three: n is 2 once it is taken out, b stays 2 and at
        // becomes 1. From index 0, b is raised to 1, so at is 0 and the row stays first.
        if (step < 0) {
            b = qMax(1, qMin(b, n));
            at = b - 1;
        } else {
            // One row moved down from index 0 of two: n is 1, b stays 0 and at becomes 1. From
            // index 1, b is not below n and drops to 0, so at is 1 again and the row stays last.
            b = qMax(0, b < n ? b : n - 1);
            at = b + 1;
        }
        // Never past the end: a row put there would be lost.
        device->insertChild(qMin(at, n), row);
        row->setSelected(true);
    }
    // NoUpdate makes the row current again without touching the selection just restored.
    m_tree->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    m_updating = was_updating;
}

void CZT_HW_Settings_Alexa::on_m_toolButton_up_clicked()
{
    move_current(-1);
}

void CZT_HW_Settings_Alexa::on_m_toolButton_down_clicked()
{
    move_current(1);
}

bool CZT_HW_Settings_Alexa::drop_at(const QPoint &pos, const QObject *source)
{
    ZT_Address_Dock *dock = m_owner ? m_owner->address_dock() : nullptr;
    if (!dock || !source || !dock->is_own_tree(source))
        return false;
    // The row under the drop becomes current, also for a drop the lock refuses.
    QTreeWidgetItem *row = m_tree->itemAt(pos);
    if (row) {
        row->setExpanded(true);
        m_tree->setCurrentItem(row);
    }
    if (!drop_allowed(source))
        return false;
    QTreeWidgetItem *device = device_of(row);
    set_modified(true);
    // The dock's selection as it is: every selected row counts towards the
    // limit, rows that are no address rows are passed over below.
    const QList<QTreeWidgetItem *> dropped = m_owner->address_dock()->address_tree()->selectedItems();
    // The whole drop is refused before a row is added: one address in the device and two dropped
    // make 3, over the limit of 2. Without a device under the drop only the dropped rows count.
    if (dropped.size() > k_max_addresses || (device && device->childCount() + dropped.size() > k_max_addresses)) {
        info_box(tr(k_too_many));
        return true;
    }
    for (const QTreeWidgetItem *d : dropped) {
        if (!zt_link_rows::is_address_row(d))
            continue;
        const ZT_Addr a = zt_link_rows::dock_row_address(d);
        if (!address_db(a))
            continue;
        // Later addresses follow the first into its device: an EIS1 and an EIS6 address dropped on
        // empty space make one new device with two rows.
        if (QTreeWidgetItem *item = add_address(device, a))
            device = item->parent();
    }
    fit_columns();
    drop_taken();
    return true;
}

// ---------------------------------------------------------------------------
// Copy and paste

QString CZT_HW_Settings_Alexa::row_text(const QTreeWidgetItem *item)
{
    // The row type and the five cells, each closed by a semicolon: a device "Lampe" with ID 100
    // becomes "0;Lampe;100;;;;". edit_paste() finds column c at index 1 + c.
    QString text = QString::number(item->type()) + QLatin1Char(';');
    for (int c = 0; c < k_column_count; ++c)
        text += item->text(c) + QLatin1Char(';');
    return text;
}

bool CZT_HW_Settings_Alexa::tree_has_focus() const
{
    const QWidget *focus = focusWidget();
    return isVisible() && focus && (focus == m_tree || m_tree->isAncestorOf(focus));
}

void CZT_HW_Settings_Alexa::edit_copy()
{
    if (!tree_has_focus())
        return;
    set_modified(true);
    m_clip.clear();
    const QList<QTreeWidgetItem *> rows = m_tree->selectedItems();
    // The first selected row decides: an address row limits the copy to address rows, while a
    // device row copies the selected devices with all their children and passes over address rows
    // selected on their own.
    const bool addresses = !rows.isEmpty() && rows.first()->type() == k_address;
    for (const QTreeWidgetItem *row : rows) {
        if (addresses) {
            if (row->type() == k_address)
                m_clip.append(row_text(row));
        } else if (row->type() == k_device) {
            m_clip.append(row_text(row));
            for (int k = 0; k < row->childCount(); ++k)
                m_clip.append(row_text(row->child(k)));
        }
    }
    m_tree->clearSelection();
}

void CZT_HW_Settings_Alexa::edit_paste()
{
    if (!tree_has_focus())
        return;
    set_modified(true);
    for (const QString &text : qAsConst(m_clip)) {
        const QStringList f = text.split(QLatin1Char(';'));
        // A line needs the type and five cells, so six parts; the closing semicolon of row_text()
        // adds an empty seventh.
        if (f.size() < 6)
            continue;
        if (f.at(0).toInt() == k_device) {
            // Stopping altogether when the devices are full keeps the address lines that follow
            // from going under another device.
            if (!add_allowed(m_tree->topLevelItemCount(), ZT_Settings_Alexa::k_max_devices))
                break;
            // The pasted device keeps the copied ID.
            QTreeWidgetItem *device = add_device(f.at(1 + col_name), f.at(1 + col_id));
            // The device becomes current so that the address lines after it find it through
            // device_of().
            m_tree->setCurrentItem(device);
            continue;
        }
        QTreeWidgetItem *current = m_tree->currentItem();
        QTreeWidgetItem *device = device_of(current);
        if (!device)
            continue;
        // Pasted rows are taken as copied, without the drop's type rules;
        // only what the record can hold back.
        if (!add_allowed(device->childCount(), ZT_Settings_Alexa::k_max_items))
            continue;
        auto *item = new QTreeWidgetItem(k_address);
        // Pasted with an address row current: the row is not editable.
        if (current->type() != k_address)
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        for (int c = 0; c < k_column_count; ++c)
            item->setText(c, f.at(1 + c));
        device->addChild(item);
        device->setExpanded(true);
        m_tree->setCurrentItem(item);
        item->setSelected(true);
    }
    fit_columns();
}
