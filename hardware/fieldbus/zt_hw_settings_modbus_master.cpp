// tarno-no-unity: brings the zt_modbus names into file scope
#include "hardware/fieldbus/zt_hw_settings_modbus_master.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>
#include <QSpinBox>
#include <QTreeWidget>

#include "hardware/controller/zt_hw_addr_generation.h"
#include "hardware/controller/zt_hw_member_rows.h"
#include "hardware/controller/zt_hw_settings_serial.h"
#include "hardware/controller/zt_hw_text_edit.h"
#include "hardware/fieldbus/zt_hw_settings_modbus_common.h"
#include "model/zt_addr.h"
#include "model/zt_eis.h"
#include "net/zt_address_dock.h"
#include "net/zt_message_box.h"
#include "settings_records/zt_settings_modbus.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_local8bit.h"
#include "ui_zt_hw_settings_modbus_master.h"

namespace zt_modbus {

// One row per tree column, and the loops below work from it. A row names the node and register
// members behind the column by pointer, the rule for its text, the object names of its two editors
// and its field number in a template line. A null pointer means that this kind of row has no such
// member or editor. The reserve column has no member at all: it holds a place in template lines
// and isn't stored in the record.
const QVector<Master_Column_Row> &master_columns()
{
    using N = ZT_Modbus_Node;
    using R = ZT_Modbus_Register;
    // The rows must stand in column order, because edit_column uses the column number as the
    // position. The last number is the field in a template file and follows that file's order
    // instead: the change-only column is field 21 although it stands before the function code,
    // field 18.
    static const QVector<Master_Column_Row> rows = {
        {mm_name, QT_TRANSLATE_NOOP("CZT_HW_Settings_Modbus_Master", "Name"), true, nr_text, nullptr, &N::m_node_name,
         nullptr, nullptr, &R::m_register_name, "m_lineEdit_node_name", "m_lineEdit_register_name", 0},
        {mm_node_active, "Col_Node_Active", false, nr_flag, &N::m_node_activ, nullptr, nullptr, nullptr, nullptr,
         "m_checkBox_node_aktiv", nullptr, 1},
        {mm_node_id, QT_TRANSLATE_NOOP("CZT_HW_Settings_Modbus_Master", "ID"), true, nr_int, &N::m_node_id_mg, nullptr,
         nullptr, nullptr, nullptr, "m_spinBox_node_id", nullptr, 2},
        {mm_node_mg, "MG", false, nr_int, &N::m_node_id_mg_neu, nullptr, nullptr, nullptr, nullptr, "m_spinBox_node_mg",
         nullptr, 3},
        {mm_node_protocol, "Col_Node_Protocol", false, nr_index, &N::m_node_protocol, nullptr, nullptr, nullptr, nullptr,
         "m_comboBox_node_protocol", nullptr, 4},
        {mm_node_serial, "Col_Node_Ser_Port_Param", false, nr_text, nullptr, &N::m_node_com_param, nullptr, nullptr,
         nullptr, nullptr, nullptr, 5},
        {mm_node_ip_addr, "Col_Node_IP_Addr", false, nr_text, nullptr, &N::m_node_ip_addr, nullptr, nullptr, nullptr,
         "m_lineEdit_node_ip_address", nullptr, 6},
        {mm_node_ip_port, "Col_Node_IP_Port", false, nr_int, &N::m_node_ip_port, nullptr, nullptr, nullptr, nullptr,
         "m_spinBox_node_ip_port", nullptr, 7},
        {mm_node_timeout, "Col_Node_Read_Timeout", false, nr_int, &N::m_node_read_timeout, nullptr, nullptr, nullptr,
         nullptr, "m_spinBox_node_read_timeout", nullptr, 8},
        {mm_node_reserve, "Col_Node_Reserve", false, nr_text, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
         nullptr, 9},
        {mm_node_tcp_close, "Col_Node_Tcp_Close", false, nr_flag, &N::m_node_tcp_close, nullptr, nullptr, nullptr,
         nullptr, "m_checkBox_tcp_close", nullptr, 10},
        {mm_reg_active, "Col_Register_Active", false, nr_flag, nullptr, nullptr, &R::m_register_activ, nullptr, nullptr,
         nullptr, "m_checkBox_register_aktiv", 11},
        {mm_reg_address, QT_TRANSLATE_NOOP("CZT_HW_Settings_Modbus_Master", "Register Adresse"), true, nr_int, nullptr,
         nullptr, &R::m_register_address, nullptr, nullptr, nullptr, "m_spinBox_register_address", 12},
        {mm_reg_count, "Col_Register_Anz", false, nr_int, nullptr, nullptr, &R::m_register_anzahl, nullptr, nullptr,
         nullptr, "m_spinBox_register_anzahl", 13},
        {mm_reg_block, "Col_Register_Var_Anz", false, nr_int, nullptr, nullptr, &R::m_register_anzahl_variablen, nullptr,
         nullptr, nullptr, "m_spinBox_register_var_anzahl", 14},
        {mm_reg_type, "Col_Register_Datatyp_Reg", false, nr_index, nullptr, nullptr, &R::m_register_datatyp_reg, nullptr,
         nullptr, nullptr, "m_comboBox_register_datatyp_reg", 15},
        {mm_reg_gen, "Col_Register_Datatyp_Gen", false, nr_index, nullptr, nullptr, &R::m_register_datatyp_gen, nullptr,
         nullptr, nullptr, "m_comboBox_register_datatyp_gen", 16},
        {mm_reg_signed, "Col_Register_Signed", false, nr_flag, nullptr, nullptr, &R::m_register_signed, nullptr, nullptr,
         nullptr, "m_checkBox_register_signed", 17},
        {mm_reg_change, "Col_Register_Nur_Aenderung", false, nr_flag, nullptr, nullptr, &R::m_register_nur_aenderung,
         nullptr, nullptr, nullptr, "m_checkBox_register_nur_aenderung", 21},
        {mm_reg_code, "Col_Register_FunctionCode", false, nr_code, nullptr, nullptr, &R::m_register_function_code,
         nullptr, nullptr, nullptr, "m_comboBox_register_function_code", 18},
        {mm_reg_factor, "Col_Register_Factor", false, nr_short, nullptr, nullptr, nullptr, &R::m_register_factor,
         nullptr, nullptr, "m_doubleSpinBox_register_faktor", 19},
        {mm_reg_interval, "Col_Register_Read_Time", false, nr_int, nullptr, nullptr, &R::m_register_read_time, nullptr,
         nullptr, nullptr, "m_spinBox_register_read_time", 20},
    };
    return rows;
}

} // namespace zt_modbus

using namespace zt_modbus;

namespace {

const QString mm_icon_active = QStringLiteral(":/images/icons/logo_icon.png");
const QString mm_icon_inactive = QStringLiteral(":/images/icons/cancel.png");

// The column of a register template field, or -1.
int column_of_template_field(int field)
{
    // Field 18 gives mm_reg_code and field 21 gives mm_reg_change, so the columns can be arranged
    // freely without changing the files.
    for (const Master_Column_Row &row : master_columns())
        if (row.template_field == field)
            return row.column;
    return -1;
}

} // namespace

// --- page -------------------------------------------------------------------

CZT_HW_Settings_Modbus_Master::CZT_HW_Settings_Modbus_Master(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(this, owner, &ZT_Settings_MODBUS_MASTER::info()),
      ui(new Ui::CZT_HW_Settings_Modbus_Master), m_icon_active(mm_icon_active), m_icon_inactive(mm_icon_inactive)
{
    // Handlers that test this flag stay quiet while the form is built and its combos are filled.
    m_updating = true;
    ui->setupUi(this);
    for (QLineEdit *edit : {ui->m_lineEdit_node_name, ui->m_lineEdit_register_name, ui->m_lineEdit_node_ip_address})
        zt_hw_whole_text(edit);
    if (ZT_Data *r = record())
        m_str_snapshot = r->serialize();
    ui->m_toolButton_add_address->setEnabled(false);
    mark_edits({ui->m_spinBox_sleep_time});

    QTreeWidget *t = ui->m_treeWidget;
    QStringList headers;
    // Headers of hidden columns are fixed names, so they skip translation.
    for (const Master_Column_Row &row : master_columns())
        headers << (row.shown ? tr(row.header) : QString::fromLatin1(row.header));
    t->setColumnCount(k_mm_columns);
    t->setHeaderLabels(headers);
    for (const Master_Column_Row &row : master_columns())
        t->setColumnHidden(row.column, !row.shown);
    t->setContextMenuPolicy(Qt::CustomContextMenu);
    t->setAlternatingRowColors(true);
    // The order of the rows is data: it becomes the order in the record, and a register's place
    // under its node decides its generated addresses.
    t->setSortingEnabled(false);
    ui->m_stackedWidget->setCurrentIndex(k_page_empty);
    // A wider page widens the editors.
    ui->splitter->setStretchFactor(0, 0);
    ui->splitter->setStretchFactor(1, 1);

    // Both combos are filled before their change signals are connected below, since the first item
    // added already changes the current index.
    fill_function_codes(ui->m_comboBox_register_function_code);
    // The position in the combo is the type number itself, as the column stores the index. A new
    // register starts with 17, the last one.
    for (int type = 0; type <= 17; ++type)
        ui->m_comboBox_register_datatyp_gen->addItem(QString::fromUtf8(get_eis_type_name(type)));

    // The editors write into every selected row of their kind.
    m_node_editors.fill(nullptr, k_mm_columns);
    // Both lists span the columns, with null where a kind has no editor; editor() hands that null
    // on and the loops skip it.
    m_register_editors.fill(nullptr, k_mm_columns);
    for (const Master_Column_Row &row : master_columns()) {
        // The name column has an editor for each kind, so a table row can lead to two connections.
        for (int type : {int(k_mb_node), int(k_mb_register)}) {
            const char *name = type == k_mb_node ? row.node_editor : row.reg_editor;
            if (!name)
                continue;
            // The table's names must match the object names in the form; a mismatch stops a debug
            // build at the assertion.
            QWidget *w = findChild<QWidget *>(QLatin1String(name));
            Q_ASSERT(w);
            (type == k_mb_node ? m_node_editors : m_register_editors)[row.column] = w;
            // Copied by value into the handler, which runs long after this loop has ended.
            const int column = row.column;
            on_editor_change(w, this, [this, type, column] { edit_column(type, column); });
        }
    }
    m_updating = false;
}

CZT_HW_Settings_Modbus_Master::~CZT_HW_Settings_Modbus_Master()
{
    delete ui;
}

QTreeWidget *CZT_HW_Settings_Modbus_Master::tree() const
{
    return ui->m_treeWidget;
}

ZT_Settings_MODBUS_MASTER *CZT_HW_Settings_Modbus_Master::master() const
{
    return settings<ZT_Settings_MODBUS_MASTER>();
}

QTreeWidgetItem *CZT_HW_Settings_Modbus_Master::node_of(QTreeWidgetItem *item)
{
    if (!item)
        return nullptr;
    // The tree has two levels, so the parent of a register is its node.
    return item->type() == k_mb_node ? item : item->parent();
}

QWidget *CZT_HW_Settings_Modbus_Master::editor(int type, int column) const
{
    return (type == k_mb_node ? m_node_editors : m_register_editors).value(column);
}

QString CZT_HW_Settings_Modbus_Master::template_folder() const
{
    return m_owner ? m_owner->install_folder() + QLatin1String("template/modbus") : QString();
}

// --- rows and entries -------------------------------------------------------

void CZT_HW_Settings_Modbus_Master::node_to_item(const ZT_Modbus_Node &node, QTreeWidgetItem *item) const
{
    // Columns that belong to registers have no node member and stay untouched.
    for (const Master_Column_Row &row : master_columns()) {
        if (row.node_int)
            item->setText(row.column, QString::number(node.*row.node_int));
        else if (row.node_text)
            item->setText(row.column, QString::fromUtf8(node.*row.node_text));
    }
    // Comes after the texts, because the icon is chosen from the active cell.
    set_node_icon(item);
}

ZT_Modbus_Node CZT_HW_Settings_Modbus_Master::item_to_node(const QTreeWidgetItem *item) const
{
    // Gives the node's own columns only; widgets_to_record adds the registers and the unknown
    // part.
    ZT_Modbus_Node node;
    for (const Master_Column_Row &row : master_columns()) {
        if (row.node_int)
            node.*row.node_int = cell_int(item->text(row.column));
        else if (row.node_text)
            node.*row.node_text = item->text(row.column).toUtf8();
    }
    return node;
}

void CZT_HW_Settings_Modbus_Master::register_to_item(const ZT_Modbus_Register &reg, QTreeWidgetItem *item)
{
    // The factor is the one real number: set_exact_cell shows six digits and keeps the rest beside
    // the text, for item_to_register to read back.
    for (const Master_Column_Row &row : master_columns()) {
        if (row.reg_int)
            item->setText(row.column, QString::number(reg.*row.reg_int));
        else if (row.reg_real)
            set_exact_cell(item, row.column, reg.*row.reg_real);
        else if (row.reg_text)
            item->setText(row.column, QString::fromUtf8(reg.*row.reg_text));
    }
    set_register_look(item);
}

ZT_Modbus_Register CZT_HW_Settings_Modbus_Master::item_to_register(const QTreeWidgetItem *item) const
{
    ZT_Modbus_Register reg;
    for (const Master_Column_Row &row : master_columns()) {
        if (row.reg_int)
            reg.*row.reg_int = cell_int(item->text(row.column));
        else if (row.reg_real)
            reg.*row.reg_real = exact_cell(item, row.column);
        else if (row.reg_text)
            reg.*row.reg_text = item->text(row.column).toUtf8();
    }
    return reg;
}

void CZT_HW_Settings_Modbus_Master::set_node_icon(QTreeWidgetItem *node) const
{
    // Any number other than 0 counts as active, and an empty or unreadable cell counts as 0.
    node->setIcon(mm_name, cell_int(node->text(mm_node_active)) != 0 ? m_icon_active : m_icon_inactive);
}

void CZT_HW_Settings_Modbus_Master::set_register_look(QTreeWidgetItem *reg)
{
    const bool active = cell_int(reg->text(mm_reg_active)) != 0;
    // The grey address cell marks an inactive register in the tree; white is set explicitly so
    // that switching it on again removes the grey.
    reg->setBackground(mm_reg_address, active ? QColor(Qt::white) : QColor(Qt::lightGray));
}

QString CZT_HW_Settings_Modbus_Master::item_line(const QTreeWidgetItem *item)
{
    // The clipboard form of a row: its type, then the cells in column order, each followed by a
    // tab. paste_line reads it back by position, so the two must change together.
    QString line = QString::number(item->type()) + QLatin1Char('\t');
    for (int c = 0; c < k_mm_columns; ++c)
        line += item->text(c) + QLatin1Char('\t');
    return line;
}

QString CZT_HW_Settings_Modbus_Master::template_line(const QTreeWidgetItem *item)
{
    // A template line has no type in front; its place in the file tells what it is, the node first
    // and its registers after it. Cells go out as shown, so a factor of 0.123456789 is written as
    // 0.123457 and comes back as that.
    QString line;
    if (item->type() == k_mb_node) {
        // A node's fields are the first columns, in the same order, and need no mapping.
        for (int c = 0; c < k_mm_node_fields; ++c)
            line += item->text(c) + QLatin1Char('\t');
        return line;
    }
    // Registers are written in field order. Fields 1 to 10 are node columns, which
    // register_to_item doesn't fill, and they still take their places so that the later fields
    // keep their positions.
    for (int f = 0; f < k_mm_register_fields; ++f)
        line += item->text(column_of_template_field(f)) + QLatin1Char('\t');
    return line;
}

// --- record cycle -----------------------------------------------------------

void CZT_HW_Settings_Modbus_Master::record_to_widgets()
{
    ZT_Settings_MODBUS_MASTER *r = master();
    if (!r)
        return;
    // Pushed after the test for a record, so that early return leaves no wait cursor behind.
    if (m_owner)
        m_owner->push_wait_cursor();
    ui->m_checkbox_useit->setChecked(r->m_use_it != 0);
    m_kept.show(ui->m_spinBox_sleep_time, r->m_sleeptime);
    QTreeWidget *t = ui->m_treeWidget;
    t->clear();
    for (const ZT_Modbus_Node &node : r->m_list_node) {
        auto *item = new QTreeWidgetItem(t, k_mb_node);
        node_to_item(node, item);
        // No column shows the unknown part of an entry, so it travels with the row, and
        // widgets_to_record collects it from there. Without this, a load followed by a store would
        // lose it.
        zt_hw_hold_unknown(item, node.m_unknown);
        for (const ZT_Modbus_Register &reg : node.m_list_register) {
            auto *row = new QTreeWidgetItem(item, k_mb_register);
            register_to_item(reg, row);
            zt_hw_hold_unknown(row, reg.m_unknown);
        }
    }
    t->resizeColumnToContents(mm_name);
    // With no current row the empty page fits, and a later store has no row to write editor values
    // into.
    t->setCurrentItem(nullptr);
    ui->m_toolButton_add_address->setEnabled(false);
    ui->m_stackedWidget->setCurrentIndex(k_page_empty);
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    if (m_owner)
        m_owner->pop_wait_cursor();
}

void CZT_HW_Settings_Modbus_Master::widgets_to_record()
{
    ZT_Settings_MODBUS_MASTER *r = master();
    if (!r)
        return;
    if (m_owner)
        m_owner->push_wait_cursor();
    QTreeWidget *t = ui->m_treeWidget;
    // The current row needn't be selected, and edit_column writes to selected rows, so the
    // editors' values are brought into it before the rows are read.
    if (QTreeWidgetItem *current = t->currentItem())
        store_item(current);
    r->m_use_it = ui->m_checkbox_useit->isChecked() ? 1 : 0;
    r->m_sleeptime = m_kept.value(ui->m_spinBox_sleep_time);
    // The list is rebuilt from the rows, so pointers and references into it from before this call
    // are no longer valid. generate_current fetches its node afterwards for that reason.
    r->m_list_node.clear();
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = t->topLevelItem(i);
        ZT_Modbus_Node node = item_to_node(item);
        node.m_unknown = zt_hw_unknown_of(item);
        for (int j = 0; j < item->childCount(); ++j) {
            // The register is appended first and its unknown part is then set on the copy in the
            // list.
            node.m_list_register.append(item_to_register(item->child(j)));
            node.m_list_register.last().m_unknown = zt_hw_unknown_of(item->child(j));
        }
        // Appended when complete, because the list takes a copy and registers added to node later
        // would be missing from it.
        r->m_list_node.append(node);
    }
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    if (m_owner)
        m_owner->pop_wait_cursor();
}

// --- editors ----------------------------------------------------------------

void CZT_HW_Settings_Modbus_Master::show_item(QTreeWidgetItem *item)
{
    // Tested before the flag, so the page empties even while an update runs.
    if (!item) {
        ui->m_stackedWidget->setCurrentIndex(k_page_empty);
        return;
    }
    if (m_updating)
        return;
    // Filling an editor raises its change signal, and the flag marks these changes as coming from
    // the program, not from the user.
    m_updating = true;
    const int type = item->type() == k_mb_node ? k_mb_node : k_mb_register;
    ui->m_stackedWidget->setCurrentIndex(type == k_mb_node ? k_page_node : k_page_register);
    for (const Master_Column_Row &row : master_columns())
        if (QWidget *w = editor(type, row.column))
            cell_to_editor(row.rule, item->text(row.column), w);
    // A stored protocol outside the combo's items gives index -1, which shows the first protocol
    // page.
    if (type == k_mb_node)
        ui->m_stackedWidget_node_protokoll->setCurrentIndex(qMax(0, ui->m_comboBox_node_protocol->currentIndex()));
    m_updating = false;
}

// Writes the editors into a row, so they must still show that very row; with another one on
// display its values would land here. Callers therefore store before they show, move or rebuild
// anything.
void CZT_HW_Settings_Modbus_Master::store_item(QTreeWidgetItem *item)
{
    const int type = item->type() == k_mb_node ? k_mb_node : k_mb_register;
    for (const Master_Column_Row &row : master_columns()) {
        QWidget *w = editor(type, row.column);
        if (!w)
            continue;
        // An untouched editor gives back the cell's own text, so leaving a row doesn't clip a
        // value beyond the editor's range.
        const QString text = stored_cell(row.rule, item->text(row.column), w);
        // A different text means that the user changed the factor, and then the spin box's number
        // is kept with it. With the same text the number kept earlier stays: 0.123456789 is still
        // whole although the cell reads 0.123457.
        if (row.rule == nr_short && text != item->text(row.column))
            set_exact_cell(item, row.column, static_cast<QDoubleSpinBox *>(w)->value());
        else
            item->setText(row.column, text);
    }
}

void CZT_HW_Settings_Modbus_Master::edit_column(int type, int column)
{
    if (!take_edit())
        return;
    QWidget *w = editor(type, column);
    // Indexes the table by column, which holds as long as its rows stand in column order.
    const Number_Rule rule = master_columns()[column].rule;
    const QString text = editor_cell(rule, w);
    if (column == mm_node_protocol && type == k_mb_node)
        ui->m_stackedWidget_node_protokoll->setCurrentIndex(qMax(0, ui->m_comboBox_node_protocol->currentIndex()));
    // One edit goes into the selected rows of the same kind. The name column is shared by both
    // kinds, so the type test matters: with a node and two registers selected, a new register name
    // reaches the two registers and leaves the node alone.
    for (QTreeWidgetItem *item : ui->m_treeWidget->selectedItems()) {
        if (item->type() != type)
            continue;
        if (rule == nr_short)
            set_exact_cell(item, column, static_cast<QDoubleSpinBox *>(w)->value());
        else
            item->setText(column, text);
        // The active cell is the one with a visible mark, so the icon or background is redrawn for
        // it and for no other column.
        if (column == mm_node_active && type == k_mb_node)
            set_node_icon(item);
        else if (column == mm_reg_active)
            set_register_look(item);
    }
}

void CZT_HW_Settings_Modbus_Master::on_m_treeWidget_currentItemChanged(QTreeWidgetItem *current,
                                                                       QTreeWidgetItem *previous)
{
    // Set before the flag is tested, so the button follows the current row during moves and
    // deletions too.
    ui->m_toolButton_add_address->setEnabled(current != nullptr);
    if (m_updating)
        return;
    // The editors still hold the row being left, so it is stored before show_item overwrites them.
    if (previous)
        store_item(previous);
    show_item(current);
    if (!current || current->type() != k_mb_register || !current->parent())
        return;
    // The register's first generated address: the block counts before it.
    QTreeWidgetItem *node = current->parent();
    // Counts as generate_node_variables does, with each block at least 1 and at most 255. Blocks
    // of 4, 0 and 300 before this register give 4 + 1 + 255 = 260. If one place changes its
    // limits, the dock selects the wrong address.
    int sub = 0;
    for (int i = 0; i < node->indexOfChild(current); ++i)
        sub += qMax(1, qMin(255, cell_int(node->child(i)->text(mm_reg_block))));
    if (ZT_Address_Dock *dock = m_owner ? m_owner->address_dock() : nullptr)
        dock->select_address(k_main_group, cell_int(node->text(mm_node_mg)), sub);
}

void CZT_HW_Settings_Modbus_Master::on_m_treeWidget_itemClicked(QTreeWidgetItem *item, int column)
{
    (void)column;
    ui->m_toolButton_add_address->setEnabled(item != nullptr);
}

void CZT_HW_Settings_Modbus_Master::on_m_checkBox_register_hex_clicked()
{
    const bool hex = ui->m_checkBox_register_hex->isChecked();
    // Changes the display alone: editor_cell reads the spin box's value, so the cell stays decimal
    // in both modes.
    ui->m_spinBox_register_address->setDisplayIntegerBase(hex ? 16 : 10);
    ui->m_spinBox_register_address->setPrefix(hex ? QStringLiteral("0x") : QString());
}

void CZT_HW_Settings_Modbus_Master::on_m_checkbox_useit_clicked()
{
    if (m_updating)
        return;
    sync_settings(true);
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
}

void CZT_HW_Settings_Modbus_Master::on_m_pushButton_node_ser_port_clicked()
{
    QTreeWidgetItem *current = ui->m_treeWidget->currentItem();
    if (!current || current->type() != k_mb_node)
        return;
    CZT_HW_Settings_Serial dlg(this);
    dlg.set_port_string(current->text(mm_node_serial));
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The serial column has no editor, so the text goes straight into this one row, not into the
    // others selected, and the change has to be reported by hand.
    current->setText(mm_node_serial, dlg.port_string());
    set_modified(true);
}

// --- adding, moving, deleting -------------------------------------------------

void CZT_HW_Settings_Modbus_Master::on_m_toolButton_add_unit_clicked()
{
    QMenu menu(this);
    QAction *add = menu.addAction(QIcon(QStringLiteral(":/images/icons/werkzeug.png")), tr("Neues Gerät"));
    QAction *import = menu.addAction(QIcon(QStringLiteral(":/images/icons/pfeil_links.png")), tr("Importieren"));
    // A menu closed without a choice returns null, and neither branch runs.
    QAction *chosen = menu.exec(QCursor::pos());
    if (chosen == add)
        add_node();
    else if (chosen == import)
        import_template();
}

void CZT_HW_Settings_Modbus_Master::add_node()
{
    QTreeWidget *t = ui->m_treeWidget;
    if (!add_allowed(t->topLevelItemCount(), ZT_Settings_MODBUS_MASTER::k_max_nodes))
        return;
    set_modified(true);
    auto *item = new QTreeWidgetItem(t, k_mb_node);
    // Counted with the new row already in the tree, so the first node gets 1 for both its ID and
    // its middle group.
    const QString count = QString::number(t->topLevelItemCount());
    item->setText(mm_name, QStringLiteral("Name Gerät"));
    item->setText(mm_node_active, QStringLiteral("1"));
    item->setText(mm_node_id, count);
    item->setText(mm_node_mg, count);
    item->setText(mm_node_ip_port, QStringLiteral("502"));
    item->setText(mm_node_timeout, QStringLiteral("500"));
    item->setText(mm_node_tcp_close, QStringLiteral("1"));
    item->setIcon(mm_name, m_icon_active);
    t->clearSelection();
    item->setSelected(true);
    // Made current last, when the texts are in place: this stores the row being left and loads the
    // new one into the editors. Cells not set above, such as the protocol, have no number and take
    // the editor's value when the row is stored.
    t->setCurrentItem(item);
}

void CZT_HW_Settings_Modbus_Master::on_m_toolButton_add_address_clicked()
{
    set_modified(true);
    QTreeWidget *t = ui->m_treeWidget;
    // With a register as the current row, the new one goes under the same node.
    QTreeWidgetItem *node = node_of(t->currentItem());
    if (!node || !add_allowed(node->childCount(), ZT_Settings_MODBUS_MASTER::k_max_registers))
        return;
    auto *item = new QTreeWidgetItem(node, k_mb_register);
    item->setText(mm_name, QStringLiteral("Name Register"));
    item->setText(mm_reg_active, QStringLiteral("1"));
    // Plain text with no number kept beside it, so the factor is read from the text as 1.
    item->setText(mm_reg_factor, QStringLiteral("1.0"));
    item->setText(mm_reg_type, QStringLiteral("0"));
    item->setText(mm_reg_gen, QStringLiteral("17"));
    item->setText(mm_reg_change, QStringLiteral("1"));
    node->setExpanded(true);
    t->clearSelection();
    item->setSelected(true);
    // The function code is still empty here: it shows as the first combo entry, and storing the
    // row writes its code, 1.
    t->setCurrentItem(item);
}

void CZT_HW_Settings_Modbus_Master::on_m_toolButton_up_clicked()
{
    move_current(-1);
}

void CZT_HW_Settings_Modbus_Master::on_m_toolButton_down_clicked()
{
    move_current(1);
}

void CZT_HW_Settings_Modbus_Master::move_current(int step)
{
    QTreeWidget *t = ui->m_treeWidget;
    QTreeWidgetItem *current = t->currentItem();
    if (!current)
        return;
    // A row moves among its siblings, so a register stays under its node, and at either end
    // nothing happens.
    QTreeWidgetItem *parent = current->parent();
    const int count = parent ? parent->childCount() : t->topLevelItemCount();
    const int index = parent ? parent->indexOfChild(current) : t->indexOfTopLevelItem(current);
    const int to = index + step;
    if (to < 0 || to >= count)
        return;
    // Stored by hand, because the flag set next keeps the current-row handler from doing it when
    // the row is taken out.
    store_item(current);
    m_updating = true;
    // A row taken out of the tree loses its expanded state, so it is remembered and given back
    // after the insertion.
    const bool expanded = current->isExpanded();
    if (parent) {
        parent->takeChild(index);
        // The target is the place after the row is out: in A, B, C, moving B down takes it from 1
        // and inserts it at 2, which gives A, C, B.
        parent->insertChild(to, current);
    } else {
        t->takeTopLevelItem(index);
        t->insertTopLevelItem(to, current);
    }
    current->setExpanded(expanded);
    // Current again without a store: the editors still show this row.
    t->setCurrentItem(current);
    m_updating = false;
    set_modified(true);
}

void CZT_HW_Settings_Modbus_Master::on_m_toolButton_remove_clicked()
{
    delete_selected();
}

void CZT_HW_Settings_Modbus_Master::delete_selected()
{
    QTreeWidget *t = ui->m_treeWidget;
    if (t->selectedItems().isEmpty())
        return;
    // The question comes before anything changes, so a No leaves the tree and the modified state
    // alone.
    if (!question_box(tr("Einträge wirklich löschen?")))
        return;
    // Deleting rows moves the current row: no editor goes into another row.
    m_updating = true;
    // Registers go before nodes, since deleting a node deletes its children: a register selected
    // together with its node would otherwise be deleted twice.
    QList<QTreeWidgetItem *> registers;
    for (QTreeWidgetItem *item : t->selectedItems())
        if (item->type() == k_mb_register)
            registers.append(item);
    qDeleteAll(registers);
    QList<QTreeWidgetItem *> nodes;
    // Asked anew, as the earlier selection held registers that no longer exist.
    for (QTreeWidgetItem *item : t->selectedItems())
        if (item->type() == k_mb_node)
            nodes.append(item);
    qDeleteAll(nodes);
    m_updating = false;
    // The handler did nothing while the flag was set, so the editors are loaded here for the row
    // that is now current, or the empty page is shown if none is left.
    show_item(t->currentItem());
    set_modified(true);
}

void CZT_HW_Settings_Modbus_Master::on_m_treeWidget_customContextMenuRequested(const QPoint &pos)
{
    (void)pos;
    // The menu works on the current row, not on the position passed in.
    QTreeWidgetItem *current = ui->m_treeWidget->currentItem();
    if (!current)
        return;
    const bool node = current->type() == k_mb_node;
    QMenu menu(this);
    QAction *generate = menu.addAction(QIcon(QStringLiteral(":/images/icons/addr_hg.png")), tr("Variablen generieren"));
    QAction *exporting = menu.addAction(QIcon(QStringLiteral(":/images/icons/pfeil_rechts.png")), tr("Exportieren"));
    QAction *remove = menu.addAction(QIcon(QStringLiteral(":/images/icons/cancel.png")), tr("Löschen"));
    // Both commands work on a whole node, so a register offers deletion alone.
    generate->setEnabled(node);
    exporting->setEnabled(node);
    QAction *chosen = menu.exec(QCursor::pos());
    if (!chosen)
        return;
    set_modified(true);
    if (chosen == generate)
        generate_current();
    else if (chosen == exporting)
        export_template(current);
    else if (chosen == remove)
        delete_selected();
}

// --- edit commands ----------------------------------------------------------

void CZT_HW_Settings_Modbus_Master::edit_delete()
{
    // focusWidget() names the child of this page that has the focus or had it last. The test keeps
    // a delete command meant for a text editor from removing rows.
    if (!isVisible() || focusWidget() != ui->m_treeWidget)
        return;
    delete_selected();
}

void CZT_HW_Settings_Modbus_Master::edit_copy()
{
    QTreeWidget *t = ui->m_treeWidget;
    if (!isVisible() || focusWidget() != t)
        return;
    set_modified(true);
    m_copy_list.clear();
    m_copy_kept.clear();
    // The copy is made from cell texts, so the editors' values go into the current row first.
    if (QTreeWidgetItem *current = t->currentItem())
        store_item(current);
    // The texts of the rows, the numbers behind their factor cells beside.
    auto copy = [this](const QTreeWidgetItem *item) {
        // The two lists run in parallel, one entry each per row, and edit_paste matches them by
        // index.
        m_copy_list.append(item_line(item));
        m_copy_kept.append(kept_exact_cells(item));
    };
    const QList<QTreeWidgetItem *> selected = t->selectedItems();
    if (!selected.isEmpty()) {
        // The first selected row decides what is copied. With a register first, the registers are
        // taken and nodes are passed over; with a node first, each selected node is taken with its
        // children, and registers selected singly are passed over.
        const bool registers = selected.first()->type() == k_mb_register;
        for (QTreeWidgetItem *item : selected) {
            if (registers) {
                if (item->type() == k_mb_register)
                    copy(item);
            } else if (item->type() == k_mb_node) {
                copy(item);
                // The children follow their node directly, and this order is what puts them under
                // it again when pasted.
                for (int i = 0; i < item->childCount(); ++i)
                    copy(item->child(i));
            }
        }
    }
    t->clearSelection();
}

void CZT_HW_Settings_Modbus_Master::edit_cut()
{
    QTreeWidget *t = ui->m_treeWidget;
    if (!isVisible() || focusWidget() != t)
        return;
    set_modified(true);
    // Fetched before the copy, which clears the selection that delete_selected works on.
    const QList<QTreeWidgetItem *> selected = t->selectedItems();
    edit_copy();
    // The copy cleared the selection: the same rows go.
    for (QTreeWidgetItem *item : selected)
        item->setSelected(true);
    // Asks the user first; after a No the rows stay, and what was copied can still be pasted.
    delete_selected();
    t->clearSelection();
}

void CZT_HW_Settings_Modbus_Master::edit_paste()
{
    if (!isVisible() || focusWidget() != ui->m_treeWidget)
        return;
    set_modified(true);
    // A line refused by a limit ends the paste. Going on after a refused node would hang its
    // registers under whichever node is current.
    for (int i = 0; i < m_copy_list.size(); ++i)
        if (!paste_line(m_copy_list[i], m_copy_kept.value(i)))
            break;
}

bool CZT_HW_Settings_Modbus_Master::paste_line(const QString &text, const QHash<int, double> &kept)
{
    const QStringList parts = text.split(QLatin1Char('\t'));
    // A line with too few fields is passed over and the paste goes on; false is kept for a reached
    // limit. The tab at the end of item_line adds one empty part, which isn't read.
    if (parts.size() < 1 + k_mm_columns)
        return true;
    QTreeWidget *t = ui->m_treeWidget;
    QTreeWidgetItem *item = nullptr;
    // The first field is the row type: 0 is read as a node and any other number as a register.
    if (cell_int(parts[0]) != 0) {
        QTreeWidgetItem *node = node_of(t->currentItem());
        // Registers need a node to go under; with no current row the line is dropped.
        if (!node)
            return true;
        if (!add_allowed(node->childCount(), ZT_Settings_MODBUS_MASTER::k_max_registers))
            return false;
        item = new QTreeWidgetItem(node, k_mb_register);
        for (int c = 0; c < k_mm_columns; ++c)
            item->setText(c, parts[c + 1]);
        item->setBackground(mm_reg_address, parts[1 + mm_reg_active] == QLatin1String("1") ? QColor(Qt::white)
                                                                                            : QColor(Qt::lightGray));
    } else {
        if (!add_allowed(t->topLevelItemCount(), ZT_Settings_MODBUS_MASTER::k_max_nodes))
            return false;
        item = new QTreeWidgetItem(t, k_mb_node);
        for (int c = 0; c < k_mm_columns; ++c)
            item->setText(c, parts[c + 1]);
        item->setIcon(mm_name, parts[1 + mm_node_active] == QLatin1String("1") ? m_icon_active : m_icon_inactive);
        // A pasted node gets the next ID and middle group, 7 becoming 8, so it doesn't share the
        // group of the node it was copied from. The sum is made in 64 bits because a cell may hold
        // the largest int, and adding 1 to that would overflow.
        item->setText(mm_node_id, QString::number(qint64(cell_int(item->text(mm_node_id))) + 1));
        item->setText(mm_node_mg, QString::number(qint64(cell_int(item->text(mm_node_mg))) + 1));
    }
    // Must follow the texts: a number is given back where the cell already shows its short form.
    restore_exact_cells(item, kept);
    // Makes a pasted node the target of the register lines behind it; after a register, node_of
    // still finds the same node.
    t->setCurrentItem(item);
    return true;
}

// --- templates --------------------------------------------------------------

void CZT_HW_Settings_Modbus_Master::export_template(QTreeWidgetItem *node)
{
    if (!node || node->type() != k_mb_node || !m_owner)
        return;
    const QString name =
        m_owner->save_file_name(this, tr("Datei speichern"), template_folder(), tr("Modbus Dateien (*.mod)"));
    if (name.isEmpty())
        return;
    // The node's line has to come first, since import_template takes the first line for the node
    // and the rest for its registers.
    QString text = template_line(node) + QLatin1Char('\n');
    for (int i = 0; i < node->childCount(); ++i)
        text += template_line(node->child(i)) + QLatin1Char('\n');
    const QByteArray bytes = to_local8bit(text);
    // Written beside and renamed at the end: a failed write leaves no cut file.
    QSaveFile file(name);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        // A short write counts as a failure, just like an error; commit, which puts the new file
        // in place of the old one, runs after a complete write.
        ok = file.write(bytes) == bytes.size();
        if (ok)
            ok = file.commit();
        else
            file.cancelWriting();
    }
    // One message serves a failed open, write and commit alike.
    if (!ok)
        QMessageBox::critical(this, QString::fromLatin1(k_zt_box_title),
                              tr("Fehler beim Öffnen der Datei") + QLatin1String(":\n") + name, QMessageBox::Ok);
}

void CZT_HW_Settings_Modbus_Master::import_template()
{
    if (!m_owner)
        return;
    const QString name =
        m_owner->open_file_name(this, tr("Datei öffnen"), template_folder(), tr("Modbus Dateien (*.mod)"));
    if (name.isEmpty())
        return;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::critical(this, QString::fromLatin1(k_zt_box_title),
                              tr("Fehler beim Öffnen der Datei") + QLatin1String(":\n") + name, QMessageBox::Ok);
        return;
    }
    const QStringList all = from_local8bit(file.readAll()).split(QLatin1Char('\n'));
    QStringList lines;
    for (QString line : all) {
        // Splitting at the line feed leaves a carriage return at the end of lines from Windows
        // files; it would otherwise end up in the last cell.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Blank lines and lines that start with a semicolon or a hash are passed over, so comments
        // may stand above the node's line. A row with an empty name starts with a tab and is kept.
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        lines.append(line);
    }
    QTreeWidget *t = ui->m_treeWidget;
    // With no usable line or no room for another node, no row is made.
    if (!lines.isEmpty() && add_allowed(t->topLevelItemCount(), ZT_Settings_MODBUS_MASTER::k_max_nodes)) {
        auto *node = new QTreeWidgetItem(t, k_mb_node);
        const QStringList head = lines.first().split(QLatin1Char('\t'));
        // A short line leaves the remaining cells empty, and surplus fields are ignored.
        for (int c = 0; c < k_mm_node_fields && c < head.size(); ++c)
            node->setText(c, head[c]);
        node->setIcon(mm_name, m_icon_active);
        for (int i = 1; i < lines.size(); ++i) {
            // At the register limit the import stops, and the registers read so far stay under the
            // node.
            if (!add_allowed(node->childCount(), ZT_Settings_MODBUS_MASTER::k_max_registers))
                break;
            auto *reg = new QTreeWidgetItem(node, k_mb_register);
            const QStringList parts = lines[i].split(QLatin1Char('\t'));
            // Maps the file's field order back to columns, the reverse of template_line.
            for (int f = 0; f < k_mm_register_fields && f < parts.size(); ++f)
                reg->setText(column_of_template_field(f), parts[f]);
        }
    }
    set_modified(true);
}

// --- generation -------------------------------------------------------------

void CZT_HW_Settings_Modbus_Master::generate_node_variables(ZT_HW_Addr_Generation &gen, ZT_Modbus_Node &node)
{
    ZT_Addr_Tree *tree = gen.tree();
    if (!tree)
        return;
    // The middle group comes from the MG column, not from the node's ID.
    const int mg = node.m_node_id_mg_neu;
    // Removed before it is made again, so addresses of an earlier, longer register list don't
    // remain behind the new ones.
    tree->remove_addr_mg(k_main_group, mg);
    gen.middle_group(k_main_group, mg,
                     QStringLiteral("ID: %1, %2").arg(mg).arg(QString::fromUtf8(node.m_node_name)).toUtf8());
    int sub = 0;
    for (ZT_Modbus_Register &reg : node.m_list_register) {
        // node is the record's own entry, so the raised count is kept in the record as well as
        // used here.
        if (reg.m_register_anzahl_variablen < 1)
            reg.m_register_anzahl_variablen = 1;
        // The block editor's limit: a count from a file cannot run away.
        const int block = qMin(reg.m_register_anzahl_variablen, 255);
        const QString name = QString::fromUtf8(reg.m_register_name);
        for (int j = 0; j < block; ++j) {
            // Register address 100 with 2 registers per variable and a block of 3 gives the
            // prefixes 100-0, 102-1 and 104-2; a block of 1 gives just 100. The product is made in
            // 64 bits so that large values can't overflow. The name is filled in last, so a %1
            // inside it isn't taken for a placeholder.
            const QString text =
                block == 1 ? QStringLiteral("%1: %2").arg(reg.m_register_address).arg(name)
                           : QStringLiteral("%1-%2: %3")
                                 .arg(qint64(reg.m_register_address) + qint64(j) * reg.m_register_anzahl)
                                 .arg(j)
                                 .arg(name);
            // An address may not be made; type and sign are then skipped.
            if (ZT_Addr_Db *db = gen.address(k_main_group, mg, sub, text.toUtf8(), 10)) {
                db->m_data_typ = reg.m_register_datatyp_gen;
                db->m_data_signed = reg.m_register_signed;
            }
            // Counts on across the registers of the node, even where no address was made, so a
            // register's first number depends on the blocks before it alone.
            ++sub;
        }
    }
}

void CZT_HW_Settings_Modbus_Master::make_main_group(ZT_HW_Addr_Generation &gen)
{
    // An existing main group is left as it is, its name included. Afterwards the group can be
    // looked up, which generate_all relies on.
    if (!gen.tree()->find_addr_hg(k_main_group))
        gen.main_group(k_main_group, QByteArray("MODBUS MASTER"));
}

void CZT_HW_Settings_Modbus_Master::generation_done()
{
    set_modified(true);
    info_box(tr("Variablen erfolgreich generiert"));
}

void CZT_HW_Settings_Modbus_Master::on_m_pushButton_generate_all_clicked()
{
    generate_all();
}

void CZT_HW_Settings_Modbus_Master::generate_all()
{
    // Checked before the question, so the user isn't asked about something that can't run.
    if (!m_owner || !m_owner->store() || !master())
        return;
    if (!question_box(tr("Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?")))
        return;
    m_owner->push_wait_cursor();
    // The nodes are read from the record below, so the rows and the open editors have to be
    // brought into it first.
    sync_settings(true);
    {
        // The inner block ends the generation object before the wait cursor goes and the message
        // box opens.
        ZT_HW_Addr_Generation gen(m_owner);
        make_main_group(gen);
        // The numbers are collected first, because removing a group changes the list being walked.
        // This also clears groups that no node uses any more.
        QVector<int> old;
        for (const ZT_Addr_MG &mg : gen.tree()->find_addr_hg(k_main_group)->mg_list())
            old.append(mg.m_num_mg);
        for (int mg : old)
            gen.tree()->remove_addr_mg(k_main_group, mg);
        // Two nodes on one middle group: the later one's addresses remain.
        for (ZT_Modbus_Node &node : master()->m_list_node)
            generate_node_variables(gen, node);
        // Called once, after the last node's addresses are made.
        gen.finish();
    }
    m_owner->pop_wait_cursor();
    generation_done();
}

void CZT_HW_Settings_Modbus_Master::generate_current()
{
    if (!m_owner || !m_owner->store() || !master())
        return;
    // A register or a missing current row gives -1, and no node is generated for it.
    const int index = ui->m_treeWidget->indexOfTopLevelItem(ui->m_treeWidget->currentItem());
    sync_settings(true);
    QVector<ZT_Modbus_Node> &nodes = master()->m_list_node;
    // Looked up after the sync, which rebuilds the node list; row positions and list positions
    // match because the list is filled in row order.
    ZT_Modbus_Node *node = index >= 0 && index < nodes.size() ? &nodes[index] : nullptr;
    // No: the address tree and the dock stay as they are.
    if (node && m_owner->store()->m_addr_tree.find_addr_mg(k_main_group, node->m_node_id_mg_neu) &&
        !question_box(tr("Mittelgruppe bereits vorhanden, überschreiben?")))
        return;
    {
        ZT_HW_Addr_Generation gen(m_owner);
        make_main_group(gen);
        // Replaces this node's middle group alone, where generate_all clears the groups of the
        // whole main group first.
        if (node)
            generate_node_variables(gen, *node);
        gen.finish();
    }
    generation_done();
}
