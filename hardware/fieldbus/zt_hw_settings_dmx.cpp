/*
 * Edits DMX adapters and their channels in a two-level tree whose cells, hidden columns included,
 * hold the entries as text between loading and storing. One editor serves all rows: when the
 * current row changes, its fields go into the cells of the previous row and are then loaded from
 * the new one. Storing the page writes the editor to the current row and rebuilds the record's
 * list from the cells. m_updating marks the stretches in which the page itself changes widgets, so
 * that the handlers testing it don't take this for user input.
 */
#include "hardware/fieldbus/zt_hw_settings_dmx.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QMenu>
#include <QUuid>
#include <climits>

#include "gui/framework/zt_bounded_number.h"
#include "hardware/controller/zt_hw_member_rows.h"
#include "hardware/controller/zt_hw_settings_serial.h"
#include "hardware/controller/zt_hw_text_edit.h"
#include "hardware/fieldbus/zt_hw_settings_modbus_common.h"
#include "model/zt_addr.h"
#include "model/zt_network_msg.h"
#include "net/zt_address_dock.h"
#include "settings_records/zt_settings_dmx.h"
#include "store/zt_project_store.h"
#include "ui_zt_hw_settings_dmx.h"

namespace zt_dmx {

namespace {

QString num(int value)
{
    return QString::number(value);
}

QString utf8(const QByteArray &text)
{
    return QString::fromUtf8(text);
}

} // namespace

const QVector<Column_Row> &columns()
{
    // A row has either the adapter pair or the channel pair of functions; the copy helpers skip
    // the null ones. col_name has only the adapter pair, because a channel's name is display text
    // from the address tree and isn't stored with the channel. A new record field needs a row
    // here, or item_to_adapter and item_to_channel leave it at its default when the page is
    // stored.
    static const QVector<Column_Row> rows = {
        {col_name, QT_TRANSLATE_NOOP("CZT_HW_Settings_DMX", "Name"), true,
         [](const ZT_DMX_Adapter &a) { return utf8(a.m_str_name); },
         [](ZT_DMX_Adapter &a, const QString &t) { a.m_str_name = t.toUtf8(); }, nullptr, nullptr},
        {col_typ, "Col_DMX_Typ", false, [](const ZT_DMX_Adapter &a) { return num(a.m_adapter_typ); },
         [](ZT_DMX_Adapter &a, const QString &t) { a.m_adapter_typ = zt_cell_number(t); }, nullptr, nullptr},
        {col_guid, "Col_DMX_GUID", false, [](const ZT_DMX_Adapter &a) { return utf8(a.m_str_guid); },
         [](ZT_DMX_Adapter &a, const QString &t) { a.m_str_guid = t.toUtf8(); }, nullptr, nullptr},
        {col_serial, "Col_DMX_Serial", false, [](const ZT_DMX_Adapter &a) { return utf8(a.m_str_serial_param); },
         [](ZT_DMX_Adapter &a, const QString &t) { a.m_str_serial_param = t.toUtf8(); }, nullptr, nullptr},
        {col_ip_addr, "Col_DMX_Ip_Addr", false, [](const ZT_DMX_Adapter &a) { return utf8(a.m_str_ip_addr); },
         [](ZT_DMX_Adapter &a, const QString &t) { a.m_str_ip_addr = t.toUtf8(); }, nullptr, nullptr},
        {col_ip_port, "Col_DMX_Ip_Port", false, [](const ZT_DMX_Adapter &a) { return num(a.m_ip_port); },
         [](ZT_DMX_Adapter &a, const QString &t) { a.m_ip_port = zt_cell_number(t); }, nullptr, nullptr},
        {col_ip_receive, "Col_DMX_Ip_Receive", false, [](const ZT_DMX_Adapter &a) { return num(a.m_ip_receive); },
         [](ZT_DMX_Adapter &a, const QString &t) { a.m_ip_receive = zt_cell_number(t); }, nullptr, nullptr},
        {col_channel, QT_TRANSLATE_NOOP("CZT_HW_Settings_DMX", "Kanal"), true, nullptr, nullptr,
         [](const ZT_DMX_Channel &c) { return num(c.m_channel); },
         [](ZT_DMX_Channel &c, const QString &t) { c.m_channel = zt_cell_number(t); }},
        {col_init, "Init", false, nullptr, nullptr, [](const ZT_DMX_Channel &c) { return num(c.m_init_on_start); },
         [](ZT_DMX_Channel &c, const QString &t) { c.m_init_on_start = zt_cell_number(t); }},
        {col_addr, QT_TRANSLATE_NOOP("CZT_HW_Settings_DMX", "Adresse"), true, nullptr, nullptr,
         [](const ZT_DMX_Channel &c) { return QString::fromLatin1(format_addr_text(c.m_addr_db.address(), '/')); },
         [](ZT_DMX_Channel &c, const QString &t) { c.m_addr_db.set_address(parse_addr_text(t.toLatin1())); }},
    };
    return rows;
}

const QVector<Drop_Mode> &drop_modes()
{
    // The constructor adds the labels in this order and drop_addresses compares index with the
    // combo's current index, so each index must equal the position of its row.
    static const QVector<Drop_Mode> rows = {
        {0, QT_TRANSLATE_NOOP("CZT_HW_Settings_DMX", "Anfügen"), k_drop_append},
        {1, QT_TRANSLATE_NOOP("CZT_HW_Settings_DMX", "Einfügen"), k_drop_insert},
        {2, QT_TRANSLATE_NOOP("CZT_HW_Settings_DMX", "Überschreiben"), k_drop_overwrite},
    };
    return rows;
}

} // namespace zt_dmx

using namespace zt_dmx;

// --- tree -------------------------------------------------------------------

CZT_HW_Settings_DMX_Tree::CZT_HW_Settings_DMX_Tree(QWidget *parent) : QTreeWidget(parent)
{
    setAcceptDrops(true);
}

void CZT_HW_Settings_DMX_Tree::dragEnterEvent(QDragEnterEvent *event)
{
    // The page sets m_page after constructing the tree. Without a page, an owner or a dock, the
    // drag isn't accepted here.
    ZT_Address_Dock *dock = m_page && m_page->owner() ? m_page->owner()->address_dock() : nullptr;
    if (dock && dock->is_own_tree(event->source()))
        event->acceptProposedAction();
}

void CZT_HW_Settings_DMX_Tree::dragMoveEvent(QDragMoveEvent *event)
{
    ZT_Address_Dock *dock = m_page && m_page->owner() ? m_page->owner()->address_dock() : nullptr;
    if (!dock || !dock->is_own_tree(event->source()))
        return;
    // Makes the row under the pointer current, because drop_addresses works relative to the
    // current row. Over empty space the last row passed stays current. Each change also runs
    // slot_currentItemChanged, which stores the editor of the row left behind.
    if (QTreeWidgetItem *item = itemAt(event->pos()))
        setCurrentItem(item);
}

void CZT_HW_Settings_DMX_Tree::dropEvent(QDropEvent *event)
{
    // drop_addresses checks the source again and returns false if it refuses the drop, which then
    // isn't accepted here.
    if (m_page && m_page->drop_addresses(event->source()))
        event->acceptProposedAction();
}

// --- page -------------------------------------------------------------------

CZT_HW_Settings_DMX::CZT_HW_Settings_DMX(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(this, owner, &ZT_Settings_DMX::info()), ui(new Ui::CZT_HW_Settings_DMX)
{
    // setupUi connects the on_ slots by name, so from there on widget changes can reach them; the
    // flag keeps those that test it idle until the page is built.
    m_updating = true;
    if (ZT_Data *r = record())
        m_str_snapshot = r->serialize();
    ui->setupUi(this);
    zt_hw_whole_text(ui->m_lineEdit_dmx_name);
    auto *grid = new QGridLayout(ui->m_frame_bg_tree);
    grid->setContentsMargins(0, 0, 0, 0);
    m_tree = new CZT_HW_Settings_DMX_Tree(ui->m_frame_bg_tree);
    m_tree->m_page = this;
    grid->addWidget(m_tree);

    QStringList headers;
    // Headers are placed by the position of the row in the table, while visibility and cells go by
    // row.column. The table therefore has to list its rows in column order, without gaps.
    for (const Column_Row &row : columns())
        headers << (row.shown ? tr(row.header) : QString::fromLatin1(row.header));
    m_tree->setColumnCount(k_column_count);
    m_tree->setHeaderLabels(headers);
    for (const Column_Row &row : columns())
        m_tree->setColumnHidden(row.column, !row.shown);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setAlternatingRowColors(true);
    // The order of the rows is the order of the stored list, since widgets_to_record walks the
    // tree from top to bottom. Sorting the view would reorder the record.
    m_tree->setSortingEnabled(false);
    m_tree->setSelectionMode(QAbstractItemView::ContiguousSelection);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CZT_HW_Settings_DMX::slot_currentItemChanged);
    connect(m_tree, &QTreeWidget::itemClicked, this, &CZT_HW_Settings_DMX::slot_itemClicked);
    connect(m_tree, &QWidget::customContextMenuRequested, this,
            &CZT_HW_Settings_DMX::slot_tgm_customContextMenuRequested);
    // The columns fit the channel rows too once they are expanded; queued,
    // since the signal comes from inside the view's own item layout, which a
    // column fit rebuilds.
    connect(m_tree, &QTreeWidget::itemExpanded, this, [this] { fit_columns(); }, Qt::QueuedConnection);

    for (const Drop_Mode &mode : drop_modes())
        ui->m_comboBox_drop_mode->addItem(tr(mode.label));
    // They reach their adapter when the editor is stored; each edit marks.
    mark_edits({ui->m_spinBox_port, ui->m_checkBox_receive, ui->m_lineEdit_ip, ui->m_comboBox_typ});
    ui->m_stackedWidget->setCurrentIndex(k_page_empty);
    m_updating = false;
}

CZT_HW_Settings_DMX::~CZT_HW_Settings_DMX()
{
    delete ui;
}

ZT_Settings_DMX *CZT_HW_Settings_DMX::dmx() const
{
    return settings<ZT_Settings_DMX>();
}

QTreeWidgetItem *CZT_HW_Settings_DMX::adapter_of(QTreeWidgetItem *item)
{
    if (!item)
        return nullptr;
    // Relies on the tree having two levels: whatever isn't an adapter is a channel, and its parent
    // is the adapter.
    return item->type() == k_adapter ? item : item->parent();
}

const ZT_Addr_Db *CZT_HW_Settings_DMX::find_addr(int hg, int mg, int ug) const
{
    ZT_Project_Store *store = m_owner ? m_owner->store() : nullptr;
    // 0/0/0 counts as no address and is never looked up. Callers also get null without an owner or
    // store, and have to test for it.
    if (!store || (hg == 0 && mg == 0 && ug == 0))
        return nullptr;
    return store->m_addr_tree.find_addr_db(hg, mg, ug);
}

// --- rows and entries -------------------------------------------------------

void CZT_HW_Settings_DMX::adapter_to_item(ZT_DMX_Adapter &adapter, QTreeWidgetItem *item)
{
    // Writes to the caller's entry, which is the record's own one while loading. This is why the
    // parameter isn't const.
    adapter.m_use_it = 1;
    for (const Column_Row &row : columns())
        if (row.adapter_get)
            item->setText(row.column, row.adapter_get(adapter));
}

ZT_DMX_Adapter CZT_HW_Settings_DMX::item_to_adapter(const QTreeWidgetItem *item)
{
    // Starts from a fresh entry and fills only what the columns hold. The channels and the unknown
    // part are added by widgets_to_record.
    ZT_DMX_Adapter adapter;
    adapter.m_use_it = 1;
    for (const Column_Row &row : columns())
        if (row.adapter_set)
            row.adapter_set(adapter, item->text(row.column));
    return adapter;
}

void CZT_HW_Settings_DMX::channel_to_item(ZT_DMX_Channel &channel, QTreeWidgetItem *item)
{
    channel.m_use_it = 1;
    for (const Column_Row &row : columns())
        if (row.channel_get)
            item->setText(row.column, row.channel_get(channel));
    // The name cell shows the comment of the address in the project's tree. If the address isn't
    // found, the cell keeps the text it had, which is empty on a new row.
    const ZT_Addr &a = channel.m_addr_db.address();
    if (const ZT_Addr_Db *db = find_addr(a.hg, a.mg, a.ug))
        item->setText(col_name, QString::fromUtf8(db->m_str_comment));
}

ZT_DMX_Channel CZT_HW_Settings_DMX::item_to_channel(const QTreeWidgetItem *item)
{
    ZT_DMX_Channel channel;
    channel.m_use_it = 1;
    for (const Column_Row &row : columns())
        if (row.channel_set)
            row.channel_set(channel, item->text(row.column));
    return channel;
}

// --- record cycle -----------------------------------------------------------

void CZT_HW_Settings_DMX::record_to_widgets()
{
    ZT_Settings_DMX *r = dmx();
    if (!r)
        return;
    ui->m_checkbox_useit->setChecked(r->m_use_it != 0);
    m_tree->clear();
    for (ZT_DMX_Adapter &adapter : r->m_list_adapter) {
        auto *item = new QTreeWidgetItem(m_tree, k_adapter);
        adapter_to_item(adapter, item);
        // The unknown part of an entry has no column. It is attached to the row here and fetched
        // back in widgets_to_record, since the list is rebuilt there from new entries and would
        // lose it otherwise.
        zt_hw_hold_unknown(item, adapter.m_unknown);
        for (ZT_DMX_Channel &channel : adapter.m_list_channel) {
            auto *row = new QTreeWidgetItem(item, k_channel);
            channel_to_item(channel, row);
            zt_hw_hold_unknown(row, channel.m_unknown);
        }
    }
    fit_columns();
    // Entries shown are marked used: the snapshot is taken after that.
    m_str_snapshot = r->serialize();
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
}

void CZT_HW_Settings_DMX::widgets_to_record()
{
    ZT_Settings_DMX *r = dmx();
    if (!r)
        return;
    // Port, receive flag, IP and type of an adapter reach the cells only through store_item, so
    // the current row's editor has to be written before the cells are read.
    if (QTreeWidgetItem *current = m_tree->currentItem())
        store_item(current);
    // The list is rebuilt from the tree alone: an adapter without a row is gone from the record
    // afterwards, and an empty tree stores an empty list.
    r->m_list_adapter.clear();
    r->m_use_it = ui->m_checkbox_useit->isChecked() ? 1 : 0;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = m_tree->topLevelItem(i);
        ZT_DMX_Adapter adapter = item_to_adapter(item);
        adapter.m_unknown = zt_hw_unknown_of(item);
        for (int j = 0; j < item->childCount(); ++j) {
            adapter.m_list_channel.append(item_to_channel(item->child(j)));
            adapter.m_list_channel.last().m_unknown = zt_hw_unknown_of(item->child(j));
        }
        r->m_list_adapter.append(adapter);
    }
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
}

void CZT_HW_Settings_DMX::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    (void)data;
    // Reacts only to the message id of this page's settings and then loads the widgets from the
    // record again.
    if (msg && int(msg->id) == settings_msg_id())
        sync_settings(false);
}

void CZT_HW_Settings_DMX::fit_columns()
{
    for (int c = 0; c < k_column_count; ++c)
        m_tree->resizeColumnToContents(c);
}

// --- editor -----------------------------------------------------------------

void CZT_HW_Settings_DMX::show_item(QTreeWidgetItem *item)
{
    if (item->type() == k_adapter) {
        ui->m_lineEdit_dmx_name->setText(item->text(col_name));
        ui->m_spinBox_port->setValue(zt_cell_number(item->text(col_ip_port)));
        ui->m_checkBox_receive->setChecked(zt_cell_number(item->text(col_ip_receive)) != 0);
        ui->m_lineEdit_ip->setText(item->text(col_ip_addr));
        ui->m_comboBox_typ->setCurrentIndex(zt_cell_number(item->text(col_typ)));
        // The page is switched here because on_m_comboBox_typ_currentIndexChanged returns early
        // while m_updating is set. A type outside the combo's entries leaves its index at -1,
        // which qMax turns into page 0.
        ui->m_stackedWidget_typ->setCurrentIndex(qMax(0, ui->m_comboBox_typ->currentIndex()));
    } else {
        ui->m_checkBox_init_start->setChecked(zt_cell_number(item->text(col_init)) != 0);
        ui->m_spinBox_channel->setValue(zt_cell_number(item->text(col_channel)));
    }
}

namespace {

// The IP field's text to store: empty without digits (the mask alone).
QString ip_text(const QString &field)
{
    // A single digit anywhere keeps the whole field unchanged, separators included; "..." has none
    // and is stored as empty.
    for (const QChar c : field)
        if (c.isDigit())
            return field;
    return QString(QLatin1String(""));
}

} // namespace

void CZT_HW_Settings_DMX::store_item(QTreeWidgetItem *item)
{
    // The editor must still show this very item. Called for another row, it would overwrite that
    // row's cells with the fields of the one shown.
    if (item->type() == k_adapter) {
        item->setText(col_name, ui->m_lineEdit_dmx_name->text());
        // A stored number beyond the box stays until the box is changed.
        item->setText(col_ip_port,
                      zt_modbus::stored_cell(zt_modbus::nr_int, item->text(col_ip_port), ui->m_spinBox_port));
        item->setText(col_ip_receive, ui->m_checkBox_receive->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        item->setText(col_ip_addr, ip_text(ui->m_lineEdit_ip->text()));
        // The combo reports -1 when nothing is selected; this is stored as type 0.
        item->setText(col_typ, QString::number(qMax(0, ui->m_comboBox_typ->currentIndex())));
    } else {
        // The flag is kept as the text 1 or 0, which show_item turns back into a check mark by
        // testing for nonzero.
        item->setText(col_init, ui->m_checkBox_init_start->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        item->setText(col_channel,
                      zt_modbus::stored_cell(zt_modbus::nr_int, item->text(col_channel), ui->m_spinBox_channel));
    }
}

void CZT_HW_Settings_DMX::slot_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    if (m_updating)
        return;
    // While show_item fills the fields, the name and channel handlers must not run, or loading a
    // row would mark the page as modified and write to the selected rows.
    m_updating = true;
    ui->m_toolButton_up->setEnabled(false);
    ui->m_toolButton_down->setEnabled(false);
    // The previous row has to be stored before show_item, since both rows use the same fields and
    // loading would overwrite the edits. On the first selection there is no previous row.
    if (previous)
        store_item(previous);
    if (current) {
        const bool channel = current->type() == k_channel;
        ui->m_toolButton_up->setEnabled(channel);
        ui->m_toolButton_down->setEnabled(channel);
        show_item(current);
        ui->m_stackedWidget->setCurrentIndex(channel ? k_page_channel : k_page_adapter);
    }
    m_updating = false;
}

void CZT_HW_Settings_DMX::slot_itemClicked(QTreeWidgetItem *item, int column)
{
    (void)column;
    if (!item)
        return;
    if (item->type() == k_adapter) {
        // Clicking the row that is already current changes no current item, so the page is chosen
        // here as well. That brings the editor back after a removal has left the empty page
        // showing.
        ui->m_stackedWidget->setCurrentIndex(k_page_adapter);
        return;
    }
    ui->m_stackedWidget->setCurrentIndex(k_page_channel);
    const ZT_Addr a = parse_addr_text(item->text(col_addr).toLatin1());
    // A click on a channel also selects its address in the dock, if there is one.
    if (ZT_Address_Dock *dock = m_owner ? m_owner->address_dock() : nullptr)
        dock->select_address(a.hg, a.mg, a.ug);
}

void CZT_HW_Settings_DMX::on_m_checkbox_useit_clicked()
{
    set_modified(true);
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    sync_settings(true);
}

void CZT_HW_Settings_DMX::on_m_toolButton_add_clicked()
{
    // Asked before anything changes, so a refusal leaves neither a new row nor a modified mark.
    if (!add_allowed(m_tree->topLevelItemCount(), ZT_Settings_DMX::k_max_adapters))
        return;
    set_modified(true);
    auto *item = new QTreeWidgetItem(k_adapter);
    // The new adapter goes right below the current one, or below the adapter of the current
    // channel. Without a current row it goes to the end.
    if (QTreeWidgetItem *adapter = adapter_of(m_tree->currentItem()))
        m_tree->insertTopLevelItem(m_tree->indexOfTopLevelItem(adapter) + 1, item);
    else
        m_tree->addTopLevelItem(item);
    ZT_DMX_Adapter adapter;
    adapter.m_use_it = 1;
    adapter.m_adapter_typ = 0;
    // The new row is already in the tree and counts itself: with two adapters present it is named
    // "DMX Adapter 3". Names can repeat after a removal, while the GUID is created anew for each
    // adapter.
    adapter.m_str_name = QStringLiteral("DMX Adapter %1").arg(m_tree->topLevelItemCount()).toUtf8();
    adapter.m_str_serial_param = "1;;9;1;0;0";
    adapter.m_str_guid = QUuid::createUuid().toString().toUtf8();
    adapter.m_ip_port = 10001;
    adapter.m_ip_receive = 0;
    // The cells have to be filled before the row becomes current, because slot_currentItemChanged
    // loads the editor from them.
    adapter_to_item(adapter, item);
    m_tree->clearSelection();
    item->setSelected(true);
    m_tree->setCurrentItem(item);
    fit_columns();
    ui->m_stackedWidget->setCurrentIndex(k_page_adapter);
}

void CZT_HW_Settings_DMX::on_m_toolButton_remove_clicked()
{
    set_modified(true);
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    if (selected.size() > 1 && !question_box(tr("Einträge wirklich löschen?")))
        return;
    // Channels of a selected adapter go with it.
    QList<QTreeWidgetItem *> doomed;
    // Deleting an adapter row deletes its child rows. A selected channel whose adapter is selected
    // too is left out, or it would be deleted twice.
    for (QTreeWidgetItem *item : selected)
        if (item->type() == k_adapter || !selected.contains(item->parent()))
            doomed.append(item);
    qDeleteAll(doomed);
    // Deleting the current row can make a neighbour current, and its slot then turns to that row's
    // page. Setting the empty page last overrides this.
    ui->m_stackedWidget->setCurrentIndex(k_page_empty);
}

void CZT_HW_Settings_DMX::on_m_lineEdit_dmx_name_textChanged(const QString &text)
{
    QTreeWidgetItem *current = m_tree->currentItem();
    // Only typing into the field of a current adapter counts; the setText call in show_item during
    // a row change is held off by m_updating.
    if (m_updating || !current || current->type() != k_adapter)
        return;
    set_modified(true);
    // The name cell follows each keystroke, so the tree shows the new name before store_item runs.
    current->setText(col_name, text);
}

void CZT_HW_Settings_DMX::on_m_comboBox_typ_currentIndexChanged(int index)
{
    if (m_updating)
        return;
    m_updating = true;
    // Only switches the page of type-specific fields; the type itself reaches its cell in
    // store_item. An index of -1 shows page 0.
    ui->m_stackedWidget_typ->setCurrentIndex(qMax(0, index));
    m_updating = false;
}

void CZT_HW_Settings_DMX::on_m_pushButton_serial_clicked()
{
    QTreeWidgetItem *current = m_tree->currentItem();
    if (!current || current->type() != k_adapter)
        return;
    CZT_HW_Settings_Serial dlg(this);
    dlg.set_port_string(current->text(col_serial));
    // The controller drives DMX at 38400 8N1.
    static const QList<QPair<const char *, int>> fixed = {
        {"m_comboBox_baud", 9}, {"m_comboBox_databit", 1}, {"m_comboBox_stopbit", 0}, {"m_comboBox_parity", 0}};
    // Runs after set_port_string, so these four values replace those of the stored string, and the
    // disabled combos keep the user from changing them. The numbers are positions in the combos
    // and depend on the order of the dialog's entries.
    for (const auto &f : fixed) {
        if (QComboBox *combo = dlg.findChild<QComboBox *>(QLatin1String(f.first))) {
            combo->setCurrentIndex(f.second);
            combo->setEnabled(false);
        }
    }
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The serial string has no field in the editor, so it goes straight into the hidden cell.
    // store_item leaves that cell alone.
    current->setText(col_serial, dlg.port_string());
    set_modified(true);
}

// --- channels ---------------------------------------------------------------

bool CZT_HW_Settings_DMX::may_add_channel(QTreeWidgetItem *adapter)
{
    // The adapter must not be null; callers test it or take it from an existing row.
    return add_allowed(adapter->childCount(), ZT_Settings_DMX::k_max_channels);
}

bool CZT_HW_Settings_DMX::drop_addresses(const QObject *source)
{
    ZT_Address_Dock *dock = m_owner ? m_owner->address_dock() : nullptr;
    if (!dock || !dock->is_own_tree(source))
        return false;
    QTreeWidgetItem *current = m_tree->currentItem();
    // A drop needs a current row, which decides both the adapter and the place.
    if (!current || !drop_allowed(source))
        return false;
    QTreeWidgetItem *adapter = adapter_of(current);
    current->setExpanded(true);
    set_modified(true);
    drop_taken();
    const int index = ui->m_comboBox_drop_mode->currentIndex();
    // Appending is the fallback if the combo's index matches no mode, such as -1 for no selection.
    Drop_Place place = k_drop_append;
    for (const Drop_Mode &mode : drop_modes())
        if (mode.index == index)
            place = mode.place;
    QTreeWidget *dock_tree = dock->address_tree();
    if (!dock_tree)
        return true;
    for (QTreeWidgetItem *row : dock_tree->selectedItems()) {
        // Row type 2 and column 6 belong to the layout of the dock's tree and have to change
        // together with it. Rows whose address isn't in the project's tree are skipped below.
        if (row->type() != 2)
            continue;
        const ZT_Addr a = parse_addr_text(row->text(6).toLatin1());
        const ZT_Addr_Db *db = find_addr(a.hg, a.mg, a.ug);
        if (!db)
            continue;
        // Overwriting changes only address and name of the current row; its channel number and
        // init flag stay. No row is added, so the channel limit isn't asked.
        if (place == k_drop_overwrite) {
            current->setText(col_addr, QString::fromLatin1(format_addr_text(a, '/')));
            current->setText(col_name, QString::fromUtf8(db->m_str_comment));
            continue;
        }
        // Once the adapter is full, the remaining selected addresses are left out, while the rows
        // added so far stay.
        if (!may_add_channel(adapter))
            break;
        auto *item = new QTreeWidgetItem(k_channel);
        // Inserting needs a channel as the current row. With an adapter current, the new row is
        // appended in this mode too.
        if (place == k_drop_insert && current->type() == k_channel)
            adapter->insertChild(adapter->indexOfChild(current) + 1, item);
        else
            adapter->addChild(item);
        ZT_DMX_Channel channel;
        channel.m_init_on_start = 1;
        channel.m_addr_db.set_address(a);
        // The new row is already a child: the first channel of an empty adapter gets 1 - 1 = 0,
        // the fourth gets 3. The number follows the count and not the place, so an inserted row
        // also gets the highest position's number.
        channel.m_channel = qMax(0, adapter->childCount() - 1);
        channel_to_item(channel, item);
    }
    return true;
}

void CZT_HW_Settings_DMX::on_m_spinBox_channel_valueChanged(int value)
{
    QTreeWidgetItem *current = m_tree->currentItem();
    if (m_updating || !current || current->type() != k_channel)
        return;
    set_modified(true);
    // One change of the box gives the same number to all selected channels. show_item must
    // therefore fill the box under m_updating when several channels are selected.
    for (QTreeWidgetItem *item : m_tree->selectedItems())
        if (item->type() == k_channel)
            item->setText(col_channel, QString::number(value));
}

void CZT_HW_Settings_DMX::on_m_checkBox_init_start_clicked()
{
    QTreeWidgetItem *current = m_tree->currentItem();
    if (m_updating || !current || current->type() != k_channel)
        return;
    set_modified(true);
    const QString flag = ui->m_checkBox_init_start->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // As with the channel number, the flag goes to all selected channels and not just to the
    // current one.
    for (QTreeWidgetItem *item : m_tree->selectedItems())
        if (item->type() == k_channel)
            item->setText(col_init, flag);
}

void CZT_HW_Settings_DMX::on_m_pushButton_renum_clicked()
{
    renumber_channels();
}

void CZT_HW_Settings_DMX::renumber_channels()
{
    QTreeWidgetItem *current = m_tree->currentItem();
    // Works only while an adapter is current, but then renumbers the channels of all adapters,
    // each counting from 0 by position.
    if (!current || current->type() == k_channel)
        return;
    set_modified(true);
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *adapter = m_tree->topLevelItem(i);
        for (int j = 0; j < adapter->childCount(); ++j)
            adapter->child(j)->setText(col_channel, QString::number(j));
    }
    show_item(current);
}

void CZT_HW_Settings_DMX::slot_tgm_customContextMenuRequested(const QPoint &pos)
{
    (void)pos;
    if (m_tree->selectedItems().isEmpty())
        return;
    QMenu menu(this);
    QAction *renum = menu.addAction(QIcon(QStringLiteral(":/images/icons/edit_copy.png")), tr("Neu nummerieren"));
    // exec returns null when the menu is dismissed, which differs from renum, so nothing happens.
    if (menu.exec(QCursor::pos()) == renum)
        renumber_selected();
}

void CZT_HW_Settings_DMX::renumber_selected()
{
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    if (selected.isEmpty())
        return;
    set_modified(true);
    // Without the flag, show_item below would change the channel box and
    // on_m_spinBox_channel_valueChanged would write that one number into all selected channels.
    m_updating = true;
    QTreeWidgetItem *current = m_tree->currentItem();
    // Stores the editor first, so that a number just entered for the current row is in its cell
    // when the start value is read.
    if (current)
        store_item(current);
    // Counts up from the number of the first selected row: with 5 there and three rows selected,
    // they become 5, 6 and 7.
    const int start = zt_cell_number(selected.first()->text(col_channel));
    for (int i = 0; i < selected.size(); ++i) {
        selected[i]->setText(col_channel, QString::number(start + i));
        if (selected[i] == current)
            show_item(current);
    }
    m_updating = false;
}

void CZT_HW_Settings_DMX::on_m_toolButton_up_clicked()
{
    move_channels(-1);
}

void CZT_HW_Settings_DMX::on_m_toolButton_down_clicked()
{
    move_channels(1);
}

void CZT_HW_Settings_DMX::move_channels(int step)
{
    QTreeWidgetItem *current = m_tree->currentItem();
    if (step > 0 || current)
        set_modified(true);
    if (!current)
        return;
    if (current->type() == k_adapter) {
        const int i = m_tree->indexOfTopLevelItem(current);
        const int to = i + step;
        // The first adapter can't move up nor the last one down: from index 0 a step of -1 gives
        // -1, which returns here.
        if (to < 0 || to >= m_tree->topLevelItemCount())
            return;
        // Taking a row out of the tree loses its expanded state, so it is remembered and set again
        // after the insertion.
        const bool expanded = current->isExpanded();
        m_tree->takeTopLevelItem(i);
        m_tree->insertTopLevelItem(to, current);
        current->setExpanded(expanded);
        m_tree->setCurrentItem(current);
        return;
    }
    // Only the current adapter's selected channels move; others are deselected.
    QTreeWidgetItem *adapter = current->parent();
    QList<QTreeWidgetItem *> rows;
    int b = INT_MAX;
    for (QTreeWidgetItem *item : m_tree->selectedItems()) {
        if (item->parent() == adapter) {
            rows.append(item);
            // b is the topmost position among the rows to move. It is taken before any of them is
            // removed, as removal shifts the indexes.
            b = qMin(b, adapter->indexOfChild(item));
        } else {
            item->setSelected(false);
        }
    }
    // The current row needn't be selected, so there may be nothing to move.
    if (rows.isEmpty())
        return;
    // Removing rows can shift the current item for a moment. The flag keeps
    // slot_currentItemChanged from storing and loading the editor for these passing rows.
    m_updating = true;
    for (QTreeWidgetItem *item : rows) {
        item->setSelected(false);
        // removeChild only detaches the row and doesn't delete it; the pointers in rows hold the
        // items until insertChild gives them back to the adapter.
        adapter->removeChild(item);
    }
    for (QTreeWidgetItem *item : rows) {
        const int n = adapter->childCount();
        int at;
        // For row 2 of five, b is 2 and n is 4 after the removal: up gives 2 - 1 = 1, down gives 2
        // + 1 = 3. Row 0 moved up gives 1 - 1 = 0 and stays first; row 4 moved down gives 3 + 1 =
        // 4 and stays last.
        if (step < 0)
            at = qMax(qMin(b, n), 1) - 1;
        else
            at = qMax(b < n ? b : n - 1, 0) + 1;
        // The bound matters for an only child moved down: n is 0 and at comes out as 1, past the
        // end.
        adapter->insertChild(qMin(at, n), item);
        item->setSelected(true);
    }
    // Restores the current row without touching the selection just made. The editor still shows
    // this row, so nothing has to be loaded.
    m_tree->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    m_updating = false;
    for (QTreeWidgetItem *item : rows)
        item->setSelected(true);
}

// --- copy and paste ---------------------------------------------------------

QString CZT_HW_Settings_DMX::item_to_text(const QTreeWidgetItem *item)
{
    // The type comes first, then the cells in column order, each followed by a tab. text_to_item
    // therefore finds column c at part c + 1.
    QString text = QString::number(item->type()) + QLatin1Char('\t');
    for (int c = 0; c < k_column_count; ++c)
        text += item->text(c) + QLatin1Char('\t');
    return text;
}

bool CZT_HW_Settings_DMX::text_to_item(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('\t'));
    if (parts.size() < 1 + k_column_count)
        return false;
    // The row is appended to the adapter of the current row. False means too few parts, no adapter
    // or a full one; edit_paste tells the first case from the others.
    QTreeWidgetItem *adapter = adapter_of(m_tree->currentItem());
    if (!adapter || !may_add_channel(adapter))
        return false;
    auto *item = new QTreeWidgetItem(adapter, k_channel);
    for (int c = 0; c < k_column_count; ++c)
        item->setText(c, parts[c + 1]);
    // Comes after the cells are filled, since the change loads the editor from them. The new row
    // belongs to the same adapter, so the next pasted text goes there as well.
    m_tree->setCurrentItem(item);
    return true;
}

void CZT_HW_Settings_DMX::edit_copy()
{
    if (!isVisible() || focusWidget() != m_tree)
        return;
    set_modified(true);
    m_copy_list.clear();
    // The copied text is taken from the cells, so pending edits of the current row have to be
    // stored there first.
    if (QTreeWidgetItem *current = m_tree->currentItem())
        store_item(current);
    // Selected adapters are skipped. The old list is already cleared, so a selection of adapters
    // alone leaves nothing to paste.
    for (QTreeWidgetItem *item : m_tree->selectedItems())
        if (item->type() == k_channel)
            m_copy_list.append(item_to_text(item));
    m_tree->clearSelection();
}

void CZT_HW_Settings_DMX::edit_paste()
{
    if (!isVisible() || focusWidget() != m_tree)
        return;
    if (!m_copy_list.isEmpty())
        set_modified(true);
    // A text with too few parts is passed over and the loop goes on. A complete one that fails had
    // no adapter or no room, and the later ones would fail in the same way.
    for (const QString &text : m_copy_list)
        if (!text_to_item(text) && text.split(QLatin1Char('\t')).size() >= 1 + k_column_count)
            break; // full
}
