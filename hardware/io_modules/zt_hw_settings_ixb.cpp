/*
 * Edits a tree of heads (a CPU or couplers) with their IO modules and keeps it in step with the
 * IXB settings record. The tree cells, hidden ones included, are the working copy: columns() maps
 * them to record fields, and the editors show the current row and are stored into it before
 * another row or the record is handled. m_updating silences the tree and editor handlers during
 * changes made by code. m_loads counts tree rebuilds and deletions, so a command that waited on a
 * menu or dialog knows when its row pointers are stale. Rows also drive the variable generation
 * and the bus read-back.
 */
#include "hardware/io_modules/zt_hw_settings_ixb.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>
#include <QMetaObject>

#include "gui/framework/zt_bounded_number.h"
#include "hardware/controller/zt_hw_addr_generation.h"
#include "hardware/controller/zt_hw_member_rows.h"
#include "hardware/fieldbus/zt_hw_settings_dmx.h"
#include "hardware/io_modules/zt_hw_settings_ixb_catalogue.h"
#include "hardware/io_modules/zt_hw_settings_ixb_dlg_io_list.h"
#include "hardware/io_modules/zt_hw_settings_ixb_dlg_opt.h"
#include "model/zt_addr.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "net/zt_message_box.h"
#include "settings_records/zt_settings_ixb.h"
#include "store/zt_project_store.h"
#include "ui_zt_hw_settings_ixb.h"

using namespace zt_ixb_page;

namespace zt_ixb_page {

namespace {

QString ixb_num(int value)
{
    return QString::number(value);
}

QString ixb_utf8(const QByteArray &text)
{
    return QString::fromUtf8(text);
}

} // namespace

// The constructor takes the header labels in list order but hides columns by number, so the
// entries have to stand in column order, one per column.
const QVector<Column_Row> &columns()
{
    using D = ZT_IXB_Device;
    using M = ZT_IXB_Module;
    // A null function means that this kind of row does not load or store the cell. The CPU and IO
    // texts are derived from m_typ, so they have a getter and no setter.
    static const QVector<Column_Row> rows = {
        {col_cpu, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "CPU"), true,
         [](const D &d) { return CZT_HW_Settings_IXB::module_text(d.m_typ, true); }, nullptr, nullptr, nullptr},
        {col_io, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "IO"), true, nullptr, nullptr,
         [](const M &m) { return CZT_HW_Settings_IXB::module_text(m.m_typ, true); }, nullptr},
        {col_comment, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "Kommentar"), true,
         [](const D &d) { return ixb_utf8(d.m_str_comment); },
         [](D &d, const QString &t) { d.m_str_comment = t.toUtf8(); },
         [](const M &m) { return ixb_utf8(m.m_str_comment); },
         [](M &m, const QString &t) { m.m_str_comment = t.toUtf8(); }},
        {col_typ, "Typ", false, [](const D &d) { return ixb_num(d.m_typ); },
         [](D &d, const QString &t) { d.m_typ = zt_cell_number(t); }, [](const M &m) { return ixb_num(m.m_typ); },
         [](M &m, const QString &t) { m.m_typ = zt_cell_number(t); }},
        {col_options, "Col_Options", false, [](const D &d) { return ixb_utf8(d.m_str_options); },
         [](D &d, const QString &t) { d.m_str_options = t.toUtf8(); },
         [](const M &m) { return ixb_utf8(m.m_str_options); },
         [](M &m, const QString &t) { m.m_str_options = t.toUtf8(); }},
        {col_pos, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "Pos"), true, nullptr, nullptr,
         [](const M &m) { return ixb_num(m.m_position); },
         [](M &m, const QString &t) { m.m_position = zt_cell_number(t); }},
        {col_priority, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "Priorität"), true,
         [](const D &d) { return ixb_num(d.m_priority); }, [](D &d, const QString &t) { d.m_priority = zt_cell_number(t); },
         [](const M &m) { return ixb_num(m.m_priority); },
         [](M &m, const QString &t) { m.m_priority = zt_cell_number(t); }},
        {col_id, QT_TRANSLATE_NOOP("CZT_HW_Settings_IXB", "ID"), true, [](const D &d) { return ixb_num(d.m_id); },
         [](D &d, const QString &t) { d.m_id = zt_cell_number(t); }, nullptr, nullptr},
        {col_comm_typ, "Col_CPU_Commport_Typ", false, [](const D &d) { return ixb_num(d.m_comm_port_typ); },
         [](D &d, const QString &t) { d.m_comm_port_typ = zt_cell_number(t); }, nullptr, nullptr},
        {col_comm_name, "Col_CPU_Commport_Name", false, [](const D &d) { return ixb_utf8(d.m_str_com_port); },
         [](D &d, const QString &t) { d.m_str_com_port = t.toUtf8(); }, nullptr, nullptr},
        {col_comm_baud, "Col_CPU_Commport_Baud", false, [](const D &d) { return ixb_num(d.m_comm_baudrate); },
         [](D &d, const QString &t) { d.m_comm_baudrate = zt_cell_number(t); }, nullptr, nullptr},
        {col_timeout, "Col_CPU_Timeout", false, [](const D &d) { return ixb_num(d.m_timeout); },
         [](D &d, const QString &t) { d.m_timeout = zt_cell_number(t); }, nullptr, nullptr},
    };
    return rows;
}

} // namespace zt_ixb_page

namespace {

// Baud-rate indexes of new heads and of the CPU.
constexpr int k_ixb_baud_cpu = 7;     // 115.200
// Both baud constants are positions in the baud combo box, not rates.
constexpr int k_ixb_baud_coupler = 4; // 19.200
// The port name field is visible only for this port type index.
constexpr int k_ixb_comm_manual = 5;
// ID 1 is reserved for the CPU, so couplers begin at 2.
constexpr int k_ixb_min_coupler_id = 2;

// Name of a main group that generate_variables has to create itself; a head's comment then
// replaces it.
const char k_ixb_new_main_group[] = "tarnovalis IO";

// The actions of the context menu.
enum Ixb_Context { k_ctx_generate = 1, k_ctx_options, k_ctx_read, k_ctx_delete };

} // namespace

const ZT_HW_Msg_Table<CZT_HW_Settings_IXB> &CZT_HW_Settings_IXB::messages()
{
    using T = ZT_HW_Msg_Table<CZT_HW_Settings_IXB>;
    static const T table = {
        {zt_msg::k_ixb_read, T::k_out, T::k_text, nullptr},
        {zt_msg::k_ixb_config, T::k_in, T::k_text, &CZT_HW_Settings_IXB::on_module_list},
        {zt_msg::k_ixb_read_failed, T::k_in, T::k_none, &CZT_HW_Settings_IXB::on_read_error},
    };
    return table;
}

// An unknown type gives "Unbekannt" for both texts, so a row with a foreign type can still be
// shown.
QString CZT_HW_Settings_IXB::module_text(int type, bool order_code)
{
    const zt_ixb::Module_Row *row = zt_ixb::module(type);
    if (!row)
        return tr("Unbekannt");
    return order_code ? QString::fromLatin1(row->order_code) : tr(row->description);
}

CZT_HW_Settings_IXB::CZT_HW_Settings_IXB(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(this, owner, &ZT_Settings_IXB::info()), ui(new Ui::CZT_HW_Settings_IXB)
{
    // Keeps the handlers that test this flag quiet until the page is built.
    m_updating = true;
    ui->setupUi(this);
    QStringList headers;
    for (const Column_Row &row : columns())
        headers << (row.shown ? tr(row.header) : QString::fromLatin1(row.header));
    QTreeWidget *t = ui->m_treeWidget;
    t->setColumnCount(k_column_count);
    t->setHeaderLabels(headers);
    for (const Column_Row &row : columns())
        t->setColumnHidden(row.column, !row.shown);
    // The columns fit the module rows too once they are expanded.
    connect(t, &QTreeWidget::itemExpanded, this, [this] { fit_columns(); }, Qt::QueuedConnection);
    ui->m_lineEdit_comm_port->setVisible(false);
    ui->m_stackedWidget->setCurrentIndex(k_page_empty);
    if (ZT_Data *r = record())
        m_str_snapshot = r->serialize();
    m_updating = false;
}

CZT_HW_Settings_IXB::~CZT_HW_Settings_IXB()
{
    delete ui;
}

QTreeWidget *CZT_HW_Settings_IXB::tree() const
{
    return ui->m_treeWidget;
}

ZT_Settings_IXB *CZT_HW_Settings_IXB::ixb() const
{
    return settings<ZT_Settings_IXB>();
}

// The tree has two levels only, so the parent of a module is its head.
QTreeWidgetItem *CZT_HW_Settings_IXB::head_of(QTreeWidgetItem *item)
{
    if (!item)
        return nullptr;
    return item->type() == k_head ? item : item->parent();
}

void CZT_HW_Settings_IXB::fit_columns()
{
    for (int c = 0; c < k_column_count; ++c)
        ui->m_treeWidget->resizeColumnToContents(c);
}

// --- record cycle -----------------------------------------------------------

void CZT_HW_Settings_IXB::sync_settings(bool to_project)
{
    if (m_owner)
        m_owner->push_wait_cursor();
    CZT_HW_Settings_Base::sync_settings(to_project);
    // Done after the base call, because a load sets the check box from the record and the frame
    // has to follow it.
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    if (m_owner)
        m_owner->pop_wait_cursor();
}

void CZT_HW_Settings_IXB::record_to_widgets()
{
    ZT_Settings_IXB *r = ixb();
    if (!r)
        return;
    ui->m_checkbox_useit->setChecked(r->m_use_it != 0);
    QTreeWidget *t = ui->m_treeWidget;
    // Clearing the tree destroys all its rows; the new count warns commands that still hold a
    // pointer to one.
    ++m_loads;
    t->clear();
    for (const ZT_IXB_Device &device : r->m_list_device) {
        // The item type is what tells heads and modules apart everywhere else on this page.
        auto *head = new QTreeWidgetItem(t, k_head);
        for (const Column_Row &row : columns())
            if (row.head_get)
                head->setText(row.column, row.head_get(device));
        // The m_unknown part of the record travels with the row, so widgets_to_record can put it
        // back into the device it builds anew.
        zt_hw_hold_unknown(head, device.m_unknown);
        for (const ZT_IXB_Module &module : device.m_list_io) {
            auto *item = new QTreeWidgetItem(head, k_module);
            for (const Column_Row &row : columns())
                if (row.module_get)
                    item->setText(row.column, row.module_get(module));
            zt_hw_hold_unknown(item, module.m_unknown);
        }
    }
    fit_columns();
    // No row is chosen after a load, so no editors are offered.
    ui->m_stackedWidget->setCurrentIndex(k_page_empty);
}

void CZT_HW_Settings_IXB::widgets_to_record()
{
    ZT_Settings_IXB *r = ixb();
    if (!r)
        return;
    QTreeWidget *t = ui->m_treeWidget;
    // Baud rate and timeout have no handler that writes them into the row while they change;
    // without this step their last edit would be missing from the record.
    if (QTreeWidgetItem *current = t->currentItem())
        store_item_editors(current);
    r->m_use_it = ui->m_checkbox_useit->isChecked() ? 1 : 0;
    // The list is rebuilt from the tree, so the row order becomes the record order and deleted
    // rows disappear from it.
    r->m_list_device.clear();
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *head = t->topLevelItem(i);
        ZT_IXB_Device device;
        for (const Column_Row &row : columns())
            if (row.head_set)
                row.head_set(device, head->text(row.column));
        // Devices and modules start as fresh objects, so this part would be lost if it were not
        // fetched from the row.
        device.m_unknown = zt_hw_unknown_of(head);
        for (int j = 0; j < head->childCount(); ++j) {
            ZT_IXB_Module module;
            module.m_unknown = zt_hw_unknown_of(head->child(j));
            for (const Column_Row &row : columns())
                if (row.module_set)
                    row.module_set(module, head->child(j)->text(row.column));
            device.m_list_io.append(module);
        }
        r->m_list_device.append(device);
    }
}

void CZT_HW_Settings_IXB::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_HW_Settings_Base::on_message(msg, data);
    // A list without any text is a list without modules.
    if (!messages().dispatch(*this, msg, data) && msg && msg->id == zt_msg::k_ixb_config)
        on_module_list(QByteArray());
}

// --- editors ----------------------------------------------------------------

void CZT_HW_Settings_IXB::load_item_editors(QTreeWidgetItem *item)
{
    if (!item) {
        ui->m_stackedWidget->setCurrentIndex(k_page_empty);
        return;
    }
    if (m_updating)
        return;
    // Setting the editors fires their change handlers. Without the flag, write_selected would copy
    // the values into all selected rows of that kind and mark the page as modified.
    m_updating = true;
    if (item->type() == k_head) {
        ui->m_stackedWidget->setCurrentIndex(k_page_head);
        const bool cpu = zt_cell_number(item->text(col_typ)) == zt_ixb::k_type_cpu;
        ui->m_spinBox_cpu_id->setValue(zt_cell_number(item->text(col_id)));
        ui->m_spinBox_cpu_id->setEnabled(!cpu);
        // The CPU has a fixed ID 1 and a fixed baud rate; both editors are locked and ignore what
        // the row holds.
        if (cpu) {
            ui->m_spinBox_cpu_id->setValue(1);
            ui->m_comboBox_baud->setCurrentIndex(k_ixb_baud_cpu);
        } else {
            // A coupler row with ID 0 or 1 is shown as 2, and the next store writes that 2 into
            // the row.
            if (ui->m_spinBox_cpu_id->value() < k_ixb_min_coupler_id)
                ui->m_spinBox_cpu_id->setValue(k_ixb_min_coupler_id);
            ui->m_comboBox_baud->setCurrentIndex(zt_cell_number(item->text(col_comm_baud)));
        }
        ui->m_comboBox_baud->setEnabled(!cpu);
        // The port type is locked to index 0, which the next store also writes into the row.
        ui->m_comboBox_comm_typ->setCurrentIndex(0);
        ui->m_comboBox_comm_typ->setEnabled(false);
        ui->m_lineEdit_cpu_comment->setText(item->text(col_comment));
        ui->m_lineEdit_comm_port->setText(item->text(col_comm_name));
        ui->m_spinBox_timeout->setValue(zt_cell_number(item->text(col_timeout)));
        ui->m_spinBox_cpu_priority->setValue(zt_cell_number(item->text(col_priority)));
        ui->m_lineEdit_comm_port->setVisible(ui->m_comboBox_comm_typ->currentIndex() == k_ixb_comm_manual);
    } else {
        ui->m_stackedWidget->setCurrentIndex(k_page_module);
        ui->m_lineEdit_io_comment->setText(item->text(col_comment));
        ui->m_spinBox_io_priority->setValue(zt_cell_number(item->text(col_priority)));
    }
    m_updating = false;
}

// Copies the editors into the row. The item must not be null and the editors must be showing this
// very row, otherwise it receives another row's values. The modified state is left to the caller.
void CZT_HW_Settings_IXB::store_item_editors(QTreeWidgetItem *item)
{
    if (item->type() == k_head) {
        ui->m_stackedWidget->setCurrentIndex(k_page_head);
        // The limits are applied again here because the spin box can be changed after loading: 1
        // entered for a coupler is stored as 2.
        int id = ui->m_spinBox_cpu_id->value();
        if (zt_cell_number(item->text(col_typ)) == zt_ixb::k_type_cpu)
            id = 1;
        else if (id < k_ixb_min_coupler_id)
            id = k_ixb_min_coupler_id;
        item->setText(col_id, QString::number(id));
        item->setText(col_comment, ui->m_lineEdit_cpu_comment->text());
        // A combo box without a selection reports -1, which is stored as 0.
        item->setText(col_comm_typ, QString::number(qMax(0, ui->m_comboBox_comm_typ->currentIndex())));
        item->setText(col_comm_name, ui->m_lineEdit_comm_port->text());
        item->setText(col_comm_baud, QString::number(qMax(0, ui->m_comboBox_baud->currentIndex())));
        item->setText(col_timeout, QString::number(ui->m_spinBox_timeout->value()));
        item->setText(col_priority, QString::number(ui->m_spinBox_cpu_priority->value()));
    } else {
        ui->m_stackedWidget->setCurrentIndex(k_page_module);
        item->setText(col_comment, ui->m_lineEdit_io_comment->text());
        item->setText(col_priority, QString::number(ui->m_spinBox_io_priority->value()));
    }
}

void CZT_HW_Settings_IXB::on_m_treeWidget_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    if (m_updating)
        return;
    // The editors still hold the previous row's values at this point, so they have to be stored
    // before the load overwrites them.
    if (previous)
        store_item_editors(previous);
    load_item_editors(current);
}

void CZT_HW_Settings_IXB::on_m_treeWidget_itemClicked(QTreeWidgetItem *item, int column)
{
    (void)column;
    if (!item || m_updating)
        return;
    // The editors' unsaved fields (baud rate, timeout) go into the row first.
    if (item == ui->m_treeWidget->currentItem())
        store_item_editors(item);
    load_item_editors(item);
}

// Writes an edited value straight into all selected rows of the given kind, so several rows can be
// changed at once: with three modules selected, priority 5 goes into all three. Rows of the other
// kind keep their text.
void CZT_HW_Settings_IXB::write_selected(int kind, int column, const QString &text)
{
    if (m_updating)
        return;
    bool any = false;
    for (QTreeWidgetItem *item : ui->m_treeWidget->selectedItems()) {
        any = true;
        if (item->type() == kind)
            item->setText(column, text);
    }
    if (any)
        set_modified(true);
}

void CZT_HW_Settings_IXB::on_m_spinBox_cpu_id_valueChanged(int value)
{
    // The row takes the number as entered; store_item_editors applies the ID limits later.
    write_selected(k_head, col_id, QString::number(value));
}

void CZT_HW_Settings_IXB::on_m_spinBox_cpu_priority_valueChanged(int value)
{
    write_selected(k_head, col_priority, QString::number(value));
}

void CZT_HW_Settings_IXB::on_m_lineEdit_cpu_comment_textChanged(const QString &text)
{
    write_selected(k_head, col_comment, text);
}

void CZT_HW_Settings_IXB::on_m_spinBox_io_priority_valueChanged(int value)
{
    write_selected(k_module, col_priority, QString::number(value));
}

void CZT_HW_Settings_IXB::on_m_lineEdit_io_comment_textChanged(const QString &text)
{
    write_selected(k_module, col_comment, text);
}

void CZT_HW_Settings_IXB::on_m_checkbox_useit_clicked()
{
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    // The clicked signal comes from the user and not from setChecked, so loading a record does not
    // write it back from here.
    sync_settings(true);
}

// --- rows -------------------------------------------------------------------

void CZT_HW_Settings_IXB::fill_head_menu(QMenu *menu)
{
    for (int type : zt_ixb::menu_types(zt_ixb::k_menu_head)) {
        QAction *a = menu->addAction(QStringLiteral("%1: %2").arg(module_text(type, true), module_text(type, false)));
        // The type travels as action data, so the caller needs no lookup by menu text.
        a->setData(type);
    }
}

void CZT_HW_Settings_IXB::fill_module_menu(QMenu *menu)
{
    // One submenu for each group of module types; the actions carry their type as in the head
    // menu.
    for (const auto &sub : zt_ixb::module_menus()) {
        QMenu *m = menu->addMenu(tr(sub.second));
        for (int type : zt_ixb::menu_types(sub.first)) {
            QAction *a = m->addAction(QStringLiteral("%1: %2").arg(module_text(type, true), module_text(type, false)));
            a->setData(type);
        }
    }
}

void CZT_HW_Settings_IXB::on_m_toolButton_add_cpu_clicked()
{
    QMenu menu(this);
    fill_head_menu(&menu);
    // No row pointer is held across the menu, only a type is passed on, so a reload in the
    // meantime does no harm here.
    if (QAction *a = menu.exec(QCursor::pos()))
        add_head(a->data().toInt());
}

void CZT_HW_Settings_IXB::add_head(int type)
{
    QTreeWidget *t = ui->m_treeWidget;
    // The project can hold only one CPU, because its ID is fixed at 1.
    if (type == zt_ixb::k_type_cpu) {
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            if (zt_cell_number(t->topLevelItem(i)->text(col_typ)) == zt_ixb::k_type_cpu) {
                info_box(tr("%1 CPU bereits vorhanden.").arg(QStringLiteral("tarnovalis")));
                return;
            }
    }
    if (!add_allowed(t->topLevelItemCount(), ZT_Settings_IXB::k_max_devices))
        return;
    ZT_IXB_Device d;
    d.m_typ = type;
    d.m_str_comment = module_text(type, false).toUtf8();
    const bool cpu = type == zt_ixb::k_type_cpu;
    // A coupler's ID follows the number of rows before the insertion: 2 in an empty tree, 3 when a
    // CPU and one coupler are present.
    d.m_id = cpu ? 1 : qMax(k_ixb_min_coupler_id, t->topLevelItemCount() + 1);
    d.m_comm_port_typ = 0;
    d.m_str_com_port = "com6";
    d.m_comm_baudrate = cpu ? k_ixb_baud_cpu : k_ixb_baud_coupler;
    d.m_timeout = 250;
    // The row is created outside the tree and filled first, so it enters complete.
    auto *item = new QTreeWidgetItem(k_head);
    for (const Column_Row &row : columns())
        if (row.head_get)
            item->setText(row.column, row.head_get(d));
    // A new head starts with an empty priority cell instead of the record's default.
    item->setText(col_priority, QString());
    t->addTopLevelItem(item);
    // write_selected works on the selection, so only the new row may remain selected.
    t->clearSelection();
    item->setSelected(true);
    // Making the row current runs currentItemChanged, which stores the previous row's editors and
    // loads those of the new one.
    t->setCurrentItem(item);
    fit_columns();
    set_modified(true);
    renumber_items();
}

void CZT_HW_Settings_IXB::on_m_toolButton_add_io_clicked()
{
    QTreeWidgetItem *head = head_of(ui->m_treeWidget->currentItem());
    if (!head)
        return;
    QMenu menu(this);
    fill_module_menu(&menu);
    // The menu runs its own event loop, in which the tree can be reloaded and head destroyed. An
    // unchanged count shows that the pointer still holds.
    const int loads = m_loads;
    QAction *a = menu.exec(QCursor::pos());
    if (a && loads == m_loads)
        add_module_item(head, a->data().toInt());
}

// Appends a module to the head and makes it the current row. False means that nothing was added,
// either because the item is no head or because the limit is reached; take_modules ends its loop
// on it.
bool CZT_HW_Settings_IXB::add_module_item(QTreeWidgetItem *head, int type)
{
    if (!head || head->type() != k_head)
        return false;
    if (!add_allowed(head->childCount(), ZT_Settings_IXB::k_max_modules))
        return false;
    // An unknown type is still added, with "Unbekannt" as its texts and priority 0.
    const zt_ixb::Module_Row *row = zt_ixb::module(type);
    auto *item = new QTreeWidgetItem(head, k_module);
    item->setText(col_typ, QString::number(type));
    item->setText(col_comment, module_text(type, false));
    item->setText(col_io, module_text(type, true));
    item->setText(col_priority, QString::number(row ? row->priority : 0));
    head->setExpanded(true);
    QTreeWidget *t = ui->m_treeWidget;
    t->clearSelection();
    item->setSelected(true);
    t->setCurrentItem(item);
    fit_columns();
    // The new row has no position yet; it gets the next one under its head here.
    renumber_items();
    set_modified(true);
    return true;
}

// Heads count from 0 and modules from 1 under each head, so the third module of the second head
// has position 3 below a head with position 0 + 1. Module positions are saved in the record and
// serve as middle group numbers; a head's position is not saved.
void CZT_HW_Settings_IXB::renumber_items()
{
    QTreeWidget *t = ui->m_treeWidget;
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        QTreeWidgetItem *head = t->topLevelItem(i);
        head->setText(col_pos, QString::number(i));
        for (int j = 0; j < head->childCount(); ++j)
            head->child(j)->setText(col_pos, QString::number(j + 1));
    }
}

// Removes a row, and with a head its modules too. The pointer and those to its children are dead
// afterwards. Setting the modified state is left to the caller.
void CZT_HW_Settings_IXB::delete_item(QTreeWidgetItem *item)
{
    if (!item)
        return;
    // The editors change only when the current row goes with it.
    QTreeWidgetItem *current = ui->m_treeWidget->currentItem();
    // Deleting a head also removes the current row when that is one of its modules.
    const bool current_goes = current && (current == item || current->parent() == item);
    // Out of the tree before it goes, without storing it on the way. A
    // command waiting on a dialog holds rows: it must see the change.
    ++m_loads;
    // Removing the current row makes Qt choose another one and report the change; the handler
    // would then store the editors into the row that is about to be deleted.
    m_updating = true;
    if (QTreeWidgetItem *parent = item->parent())
        parent->removeChild(item);
    else
        ui->m_treeWidget->takeTopLevelItem(ui->m_treeWidget->indexOfTopLevelItem(item));
    delete item;
    m_updating = false;
    // The change of the current row was ignored above, so the editors are loaded by hand; with no
    // row left this shows the empty page.
    if (current_goes)
        load_item_editors(ui->m_treeWidget->currentItem());
}

void CZT_HW_Settings_IXB::on_m_toolButton_remove_clicked()
{
    QTreeWidgetItem *current = ui->m_treeWidget->currentItem();
    if (!current)
        return;
    delete_item(current);
    set_modified(true);
}

void CZT_HW_Settings_IXB::on_m_toolButton_up_clicked()
{
    move_current(-1);
}

void CZT_HW_Settings_IXB::on_m_toolButton_down_clicked()
{
    move_current(1);
}

// Moves the current row among its siblings only: a module never changes its head, and at either
// end nothing happens.
void CZT_HW_Settings_IXB::move_current(int step)
{
    QTreeWidget *t = ui->m_treeWidget;
    QTreeWidgetItem *current = t->currentItem();
    if (!current)
        return;
    QTreeWidgetItem *parent = current->parent();
    const int from = parent ? parent->indexOfChild(current) : t->indexOfTopLevelItem(current);
    const int count = parent ? parent->childCount() : t->topLevelItemCount();
    const int to = from + step;
    if (to < 0 || to >= count)
        return;
    // The editors keep showing the row: it is neither stored nor reloaded.
    store_item_editors(current);
    m_updating = true;
    // A row taken out of the tree loses its expanded state and its selection, so both are restored
    // after the insertion.
    const bool expanded = current->isExpanded();
    if (parent) {
        // The target index counts in the list without the row. Moving B down in A, B, C takes
        // index 1, leaves A, C and inserts at 2, which gives A, C, B.
        parent->takeChild(from);
        parent->insertChild(to, current);
    } else {
        t->takeTopLevelItem(from);
        t->insertTopLevelItem(to, current);
    }
    current->setExpanded(expanded);
    t->clearSelection();
    current->setSelected(true);
    t->setCurrentItem(current);
    m_updating = false;
    // The cells still hold the positions from before the move, and these would otherwise go into
    // the record.
    renumber_items();
    set_modified(true);
}

// --- context menu -----------------------------------------------------------

void CZT_HW_Settings_IXB::fill_context_menu(QMenu *menu, QTreeWidgetItem *current)
{
    // Parameters exist for modules only, and the bus is read for heads only; the other entries
    // suit both kinds.
    const bool module = current && current->type() == k_module;
    QAction *a = menu->addAction(QIcon(QStringLiteral(":/images/icons/addr_hg.png")), tr("Variablen generieren"));
    a->setData(k_ctx_generate);
    a = menu->addAction(QIcon(QStringLiteral(":/images/icons/zahnrad.png")), tr("Parameter"));
    a->setData(k_ctx_options);
    a->setEnabled(module);
    a = menu->addAction(QIcon(QStringLiteral(":/images/icons/project_from_control.png")),
                        tr("Buskonfiguration auslesen"));
    a->setData(k_ctx_read);
    a->setEnabled(current && !module);
    menu->addSeparator();
    a = menu->addAction(QIcon(QStringLiteral(":/images/icons/cancel.png")), tr("Löschen"));
    a->setData(k_ctx_delete);
}

void CZT_HW_Settings_IXB::on_m_treeWidget_customContextMenuRequested(const QPoint &pos)
{
    (void)pos;
    // The menu acts on the current row; the click position is not used.
    QTreeWidgetItem *current = ui->m_treeWidget->currentItem();
    if (!current)
        return;
    QMenu menu(this);
    fill_context_menu(&menu, current);
    const int loads = m_loads;
    QAction *a = menu.exec(QCursor::pos());
    // When the count has changed while the menu was open, current may be gone, so the choice is
    // dropped.
    if (!a || loads != m_loads)
        return;
    switch (a->data().toInt()) {
    case k_ctx_generate:
        generate(current);
        break;
    case k_ctx_options:
        edit_options(current);
        break;
    case k_ctx_read:
        request_bus_config(current);
        break;
    case k_ctx_delete:
        delete_item(current);
        break;
    default:
        break;
    }
}

bool CZT_HW_Settings_IXB::edit_options(QTreeWidgetItem *module)
{
    if (!module || module->type() != k_module)
        return false;
    CZT_HW_Settings_IXB_Dlg_Opt dlg(this);
    dlg.set_options(module->text(col_typ).toInt(), module->text(col_options));
    // The dialog's event loop can reload the tree, so the module pointer is used again only if the
    // count has stayed the same.
    const int loads = m_loads;
    if (dlg.exec() != QDialog::Accepted || loads != m_loads)
        return false;
    module->setText(col_options, dlg.get_options());
    // The options live in a hidden cell without an editor on the page; they go into the record as
    // soon as the dialog is accepted.
    sync_settings(true);
    set_modified(true);
    return true;
}

// --- address generation -----------------------------------------------------

void CZT_HW_Settings_IXB::generate_variables(int type, int head_id, int position, const QString &name)
{
    ZT_Project_Store *store = m_owner ? m_owner->store() : nullptr;
    if (store) {
        ZT_Addr_Tree &tree = store->m_addr_tree;
        // Each head has its own main group, numbered by its ID above the common base, so all
        // modules below it share that group.
        const int hg = k_main_group_base + head_id;
        // A module can be generated on its own before its head; the group is then created under
        // the default name.
        if (!tree.find_addr_hg(hg))
            tree.add_or_update_addr_hg(ZT_Addr_HG(hg, QByteArray(k_ixb_new_main_group)));
        // Only a head row names the main group after its comment; generating a single module
        // leaves an existing name alone.
        if (type == zt_ixb::k_type_coupler || type == zt_ixb::k_type_cpu)
            tree.add_or_update_addr_hg(ZT_Addr_HG(hg, name.toUtf8()));
        const zt_ixb::Module_Row *row = zt_ixb::module(type);
        if (row && row->middle_group) {
            // Both placeholders are filled in one call, so a "%1" typed into the comment is not
            // replaced in turn.
            const QString group = QString::fromLatin1(row->middle_group).arg(QString::number(position), name);
            tree.add_or_update_addr_mg(ZT_Addr_MG(hg, position, group.toUtf8()));
            // The sub address runs on across the blocks while the channel number in the name
            // restarts: blocks of 8 and 4 channels take 0 to 7 and 8 to 11, and the second block's
            // names count 0 to 3.
            int sub = 0;
            for (const zt_ixb::Channel_Block &block : row->channels)
                for (int i = 0; i < block.count; ++i)
                    tree.add_or_update_addr_db(ZT_Addr_Db(hg, position, sub++,
                                                          QString::fromLatin1(block.name).arg(i).toUtf8(), block.eis));
        }
    }
    set_modified(true);
}

void CZT_HW_Settings_IXB::generate(QTreeWidgetItem *item)
{
    // The question runs an event loop, so the item is used only if the rows are still the same
    // afterwards.
    const int loads = m_loads;
    if (!question_box(tr("Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?")) ||
        loads != m_loads)
        return;
    // The position cells become middle group numbers below, so gaps left by deletions have to be
    // closed first.
    renumber_items();
    // The dock is told before and after the run.
    ZT_HW_Addr_Generation run(m_owner);
    // Without an item all heads are taken, a head brings its modules along, and a module stands
    // alone. Each head comes before its modules, so its main group is named before they use it.
    QList<QTreeWidgetItem *> items;
    auto add_head = [&items](QTreeWidgetItem *head) {
        items.append(head);
        for (int j = 0; j < head->childCount(); ++j)
            items.append(head->child(j));
    };
    QTreeWidget *t = ui->m_treeWidget;
    if (!item) {
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            add_head(t->topLevelItem(i));
    } else if (item->type() == k_head) {
        add_head(item);
    } else {
        items.append(item);
    }
    if (m_owner)
        m_owner->push_wait_cursor();
    for (QTreeWidgetItem *i : items) {
        const QTreeWidgetItem *head = head_of(i);
        // A type that is no number creates only the main group.
        bool ok = false;
        const int type = i->text(col_typ).toInt(&ok);
        // The main group comes from the head's ID even when the row is a module; position and name
        // come from the row itself.
        generate_variables(ok ? type : -1, zt_cell_number(head->text(col_id)), zt_cell_number(i->text(col_pos)),
                           i->text(col_comment));
    }
    if (m_owner)
        m_owner->pop_wait_cursor();
    run.finish();
    info_box(tr("Variablen erfolgreich generiert"));
}

void CZT_HW_Settings_IXB::on_m_pushButton_generate_address_clicked()
{
    // A null item stands for the whole tree.
    generate(nullptr);
}

// --- read-back --------------------------------------------------------------

bool CZT_HW_Settings_IXB::request_bus_config(QTreeWidgetItem *item)
{
    if (!m_owner || !m_owner->connected()) {
        info_box(tr("Keine Verbindung zur Steuerung"));
        return false;
    }
    QTreeWidgetItem *head = head_of(item);
    // A module row is accepted as well; its head is then the one that is read.
    if (!head) {
        info_box(tr("Wählen Sie zuerst eine CPU oder klicken Sie mit der rechten Maustaste auf die CPU und wählen "
                    "dann auslesen auf dem Menü."));
        return false;
    }
    // Pending edits go into the record before the request is sent.
    if (is_modified())
        sync_settings(true);
    // The payload is the head's ID as text, such as "2". The result says only whether the request
    // went out; the answer arrives later in on_module_list or on_read_error.
    return messages().send(m_owner, zt_msg::k_ixb_read, head->text(col_id).toUtf8());
}

void CZT_HW_Settings_IXB::on_m_toolButton_read_bus_config_clicked()
{
    request_bus_config(ui->m_treeWidget->currentItem());
}

void CZT_HW_Settings_IXB::on_module_list(const QByteArray &text)
{
    // Every reply is offered, asked for or not.
    const QString reply = QString::fromUtf8(text);
    // Empty parts do not count, so an empty reply and one made only of semicolons both mean that
    // nothing was found.
    if (reply.split(QLatin1Char(';'), Qt::SkipEmptyParts).isEmpty()) {
        zt_open_box(this, QMessageBox::Information, tr("Keine IO Erweiterungen gefunden"));
        return;
    }
    // The dialog outlives this method, so it is created on the heap and deletes itself when
    // closed.
    auto *dlg = new CZT_HW_Settings_IXB_Dlg_IO_List(this);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->set_module_list(reply);
    connect(dlg, &QDialog::accepted, this, [this, dlg] {
        // A copy is passed on, because take_modules can run an event loop of its own while dlg is
        // due to be deleted.
        const QVector<int> types = dlg->selected_types;
        take_modules(types);
    });
    // Opened once the message handler has returned.
    QMetaObject::invokeMethod(dlg, [dlg] { dlg->open(); }, Qt::QueuedConnection);
}

// Adds the accepted types below the current head, after asking whether modules already there
// should go first.
void CZT_HW_Settings_IXB::take_modules(const QVector<int> &types)
{
    // The modules go to the current row, and only when it is a head.
    QTreeWidgetItem *head = ui->m_treeWidget->currentItem();
    if (!head || head->type() != k_head)
        return;
    if (head->childCount() > 0) {
        const int loads = m_loads;
        const bool clear = question_box(tr("Vorhandene IO Module vorher löschen"));
        if (loads != m_loads) {
            // The question's loop rebuilt the tree: the row taken before is gone.
            head = ui->m_treeWidget->currentItem();
            if (!head || head->type() != k_head)
                return;
        }
        if (clear && head->childCount() > 0) {
            // Taking the last child each time leaves the other indexes unchanged. Only children
            // are deleted, so the head pointer stays valid.
            while (head->childCount() > 0)
                delete_item(head->child(head->childCount() - 1));
            set_modified(true);
        }
    }
    // The first refusal ends the loop: a full head takes no further module, and the remaining
    // types are left out.
    for (int type : types)
        if (!add_module_item(head, type))
            break;
}

void CZT_HW_Settings_IXB::on_read_error(const QByteArray &text)
{
    (void)text;
    // A failed read leaves the tree and the record as they are.
    zt_open_box(this, QMessageBox::Information, tr("Fehler beim Lesen der IO Konfiguration"));
}
