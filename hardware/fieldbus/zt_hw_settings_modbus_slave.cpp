// tarno-no-unity: brings the zt_modbus names into file scope
#include "hardware/fieldbus/zt_hw_settings_modbus_slave.h"

#include <QComboBox>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QMenu>
#include <QSpinBox>

#include "hardware/controller/zt_hw_member_rows.h"
#include "model/zt_addr.h"
#include "net/zt_address_dock.h"
#include "settings_records/zt_settings_modbus.h"
#include "store/zt_project_store.h"
#include "ui_zt_hw_settings_modbus_slave.h"

namespace zt_modbus {

// Column table that the headers, editor wiring, record copy and row editors all loop over. A row
// with entry_int or entry_real set maps to that entry field; the row with neither is the address,
// which both copy directions handle in their last branch. Rows must stand in column order, because
// edit_column() takes slave_columns()[column] by index.
const QVector<Slave_Column_Row> &slave_columns()
{
    using E = ZT_Modbus_Slave_Entry;
    // The headers are only marked for translation here, since the table is built once; the
    // constructor passes them through tr(). The data type column is hidden but still has an
    // editor, and the address column has none, as its cells are filled by drops.
    static const QVector<Slave_Column_Row> rows = {
        {ms_register, QT_TRANSLATE_NOOP("CZT_HW_Settings_Modbus_Slave", "Register"), true, nr_int, &E::m_addr,
         nullptr, "m_spinBox_register_addr_num"},
        {ms_addr, QT_TRANSLATE_NOOP("CZT_HW_Settings_Modbus_Slave", "Adresse"), true, nr_text, nullptr, nullptr,
         nullptr},
        {ms_code, QT_TRANSLATE_NOOP("CZT_HW_Settings_Modbus_Slave", "FC"), true, nr_code, &E::m_function_code,
         nullptr, "m_comboBox_register_function_code"},
        {ms_type, QT_TRANSLATE_NOOP("CZT_HW_Settings_Modbus_Slave", "Datentyp"), false, nr_index, &E::m_datatyp,
         nullptr, "m_comboBox_register_datatyp"},
        {ms_factor, QT_TRANSLATE_NOOP("CZT_HW_Settings_Modbus_Slave", "Faktor"), true, nr_short, nullptr,
         &E::m_faktor, "m_spinBox_register_faktor"},
        {ms_offset, QT_TRANSLATE_NOOP("CZT_HW_Settings_Modbus_Slave", "Offset"), true, nr_short, nullptr,
         &E::m_offset, "m_spinBox_register_offset"},
    };
    return rows;
}

} // namespace zt_modbus

using namespace zt_modbus;

// --- table ------------------------------------------------------------------

CZT_HW_Settings_Modbus_Slave::TreeWidget::TreeWidget(CZT_HW_Settings_Modbus_Slave *page)
    : CZT_HW_Drop_Tree(page, page,
                       [page](const QPoint &pos, const QObject *source) {
                           // itemAt() gives null for a drop below the last row, and
                           // drop_addresses() takes that as the request to append new rows instead
                           // of overwriting addresses.
                           return page->drop_addresses(page->tree()->itemAt(pos), source);
                       }),
      m_page(page)
{
}

// A drag is accepted only if it comes from the address dock's own tree, the form is not in play
// mode and the dock's current item has type 2, the same type drop_addresses() collects. Each
// pointer is tested before use, so a page without owner or dock just ignores the drag.
void CZT_HW_Settings_Modbus_Slave::TreeWidget::dragEnterEvent(QDragEnterEvent *event)
{
    ZT_HW_Form *owner = m_page->owner();
    ZT_Address_Dock *dock = owner ? owner->address_dock() : nullptr;
    QTreeWidget *dock_tree = dock ? dock->address_tree() : nullptr;
    const bool take = owner && !owner->play() && dock && dock->is_own_tree(event->source()) && dock_tree &&
                      dock_tree->currentItem() && dock_tree->currentItem()->type() == 2;
    if (take)
        event->acceptProposedAction();
    else
        event->ignore();
}

// The row under the pointer becomes the only selected and the current one, so the user sees which
// row a drop will hit. Changing the current row runs slot_tree_currentItemChanged(), so the
// editors follow the pointer as well.
void CZT_HW_Settings_Modbus_Slave::TreeWidget::dragMoveEvent(QDragMoveEvent *event)
{
    event->acceptProposedAction();
    if (QTreeWidgetItem *row = itemAt(event->pos())) {
        clearSelection();
        row->setSelected(true);
        setCurrentItem(row);
    }
}

void CZT_HW_Settings_Modbus_Slave::TreeWidget::dragLeaveEvent(QDragLeaveEvent *event)
{
    (void)event;
}

// --- page -------------------------------------------------------------------

CZT_HW_Settings_Modbus_Slave::CZT_HW_Settings_Modbus_Slave(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(this, owner, &ZT_Settings_MODBUS_SLAVE::info()),
      ui(new Ui::CZT_HW_Settings_Modbus_Slave)
{
    // Held until the end of the setup so that values set while the editors are built and wired do
    // not count as user edits; edit_column() and the tree slots return while it is set.
    m_updating = true;
    // setupUi() also connects the on_<object>_<signal> slots by name. The tree is created by hand
    // afterwards, so its slots have other names and are connected explicitly below.
    ui->setupUi(this);
    if (ZT_Data *r = record())
        m_str_snapshot = r->serialize();
    fill_function_codes(ui->m_comboBox_register_function_code);

    m_tree = new TreeWidget(this);
    m_tree->setToolTip(tr("Adressen aus dem Adressfenster in dieses Fenster ziehen") + QLatin1Char('\n') +
                       tr("um neue Einträge anzulegen oder Adressen zu aktualisieren."));
    auto *grid = new QGridLayout(ui->m_frame_bg_tree);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_tree);
    QStringList headers;
    for (const Slave_Column_Row &row : slave_columns())
        headers << tr(row.header);
    m_tree->setColumnCount(k_ms_columns);
    m_tree->setHeaderLabels(headers);
    m_editors.fill(nullptr, k_ms_columns);
    for (const Slave_Column_Row &row : slave_columns()) {
        m_tree->setColumnHidden(row.column, !row.shown);
        if (!row.editor)
            continue;
        // The editor name in the column table must match an object name in the form, so this
        // lookup has to come after setupUi(). Renaming a widget in the form means changing the
        // table too.
        QWidget *w = findChild<QWidget *>(QLatin1String(row.editor));
        Q_ASSERT(w);
        m_editors[row.column] = w;
        // The lambda outlives the loop, so it captures a copy of the column number.
        const int column = row.column;
        on_editor_change(w, this, [this, column] { edit_column(column); });
    }
    ui->splitter->setStretchFactor(0, 1);
    ui->splitter->setStretchFactor(1, 0);
    ui->splitter->setSizes({370, 334});
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setAlternatingRowColors(true);
    // Row order is the order of the entries in the record, and move_current() works on row
    // indexes, so the tree must not sort itself.
    m_tree->setSortingEnabled(false);
    m_tree->setRootIsDecorated(false);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be selected so that one editor change reaches all of them through
    // edit_column().
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(m_tree, &QWidget::customContextMenuRequested, this,
            &CZT_HW_Settings_Modbus_Slave::slot_tree_customContextMenuRequested);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CZT_HW_Settings_Modbus_Slave::slot_tree_currentItemChanged);
    connect(m_tree, &QTreeWidget::itemClicked, this, &CZT_HW_Settings_Modbus_Slave::slot_tree_itemClicked);
    mark_cell_edits(m_tree);
    m_updating = false;
    ui->m_groupBox_register->setEnabled(false);
}

// The ui object is a plain struct that Qt does not own; the widgets, the tree included, are
// children of the page and go with it.
CZT_HW_Settings_Modbus_Slave::~CZT_HW_Settings_Modbus_Slave()
{
    delete ui;
}

ZT_Settings_MODBUS_SLAVE *CZT_HW_Settings_Modbus_Slave::slave() const
{
    return settings<ZT_Settings_MODBUS_SLAVE>();
}

// The register editors need a current row to work on; the frame around the page's content follows
// the use checkbox alone.
void CZT_HW_Settings_Modbus_Slave::update_editors_enabled()
{
    ui->m_groupBox_register->setEnabled(m_tree->currentItem() && m_tree->topLevelItemCount() > 0);
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
}

// --- record cycle -----------------------------------------------------------

void CZT_HW_Settings_Modbus_Slave::record_to_widgets()
{
    ZT_Settings_MODBUS_SLAVE *r = slave();
    if (!r)
        return;
    if (m_owner)
        m_owner->push_wait_cursor();
    // The rows are rebuilt from the record, so item pointers from before a load are invalid
    // afterwards.
    m_tree->clear();
    ui->m_checkbox_useit->setChecked(r->m_use_it != 0);
    m_kept.show(ui->m_spinBox_node_id, r->m_id);
    m_kept.show(ui->m_spinBox_node_ip_port, r->m_port);
    for (const ZT_Modbus_Slave_Entry &entry : r->m_list_entry) {
        auto *row = new QTreeWidgetItem(m_tree);
        row->setFlags(row->flags() | Qt::ItemIsEditable);
        // Data of the entry that has no column travels with the row, and widgets_to_record() takes
        // it back from there. Without it a load and store would lose that data.
        zt_hw_hold_unknown(row, entry.m_unknown);
        for (const Slave_Column_Row &c : slave_columns()) {
            if (c.entry_int)
                row->setText(c.column, QString::number(entry.*c.entry_int));
            else if (c.entry_real)
                set_exact_cell(row, c.column, entry.*c.entry_real);
            else
                row->setText(c.column, QString::fromLatin1(format_addr_text(entry.m_addr_db.address(), '/')));
        }
    }
    for (int c = 0; c < k_ms_columns; ++c)
        m_tree->resizeColumnToContents(c);
    // No row is current after a load, so the register editors stay disabled until the user picks
    // one.
    m_tree->setCurrentItem(nullptr);
    update_editors_enabled();
    if (m_owner)
        m_owner->pop_wait_cursor();
}

void CZT_HW_Settings_Modbus_Slave::widgets_to_record()
{
    ZT_Settings_MODBUS_SLAVE *r = slave();
    if (!r)
        return;
    if (m_owner)
        m_owner->push_wait_cursor();
    r->m_use_it = ui->m_checkbox_useit->isChecked() ? 1 : 0;
    r->m_id = m_kept.value(ui->m_spinBox_node_id);
    r->m_port = m_kept.value(ui->m_spinBox_node_ip_port);
    // The list is written anew from the tree, top to bottom, so deleted, added and moved rows need
    // no tracking of their own.
    r->m_list_entry.clear();
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = m_tree->topLevelItem(i);
        ZT_Modbus_Slave_Entry entry;
        // The table has no column for this field, so every stored entry gets 1.
        entry.m_anzahl = 1;
        entry.m_unknown = zt_hw_unknown_of(row);
        // Mirror of the loop in record_to_widgets(): integers are parsed from the cell text, while
        // factor and offset come from the exact number kept with the cell and not from the shown
        // text.
        for (const Slave_Column_Row &c : slave_columns()) {
            const QString cell = row->text(c.column);
            if (c.entry_int)
                entry.*c.entry_int = cell_int(cell);
            else if (c.entry_real)
                entry.*c.entry_real = exact_cell(row, c.column);
            else
                entry.m_addr_db.set_address(parse_addr_text(row->text(c.column).toLatin1()));
        }
        r->m_list_entry.append(entry);
    }
    update_editors_enabled();
    if (m_owner)
        m_owner->pop_wait_cursor();
}

// --- editors ----------------------------------------------------------------

void CZT_HW_Settings_Modbus_Slave::show_register_row(QTreeWidgetItem *row)
{
    if (m_updating || !row)
        return;
    // Filling the editors fires their change signals. Without the flag edit_column() would write
    // the values of this row into every selected row and mark the page modified.
    m_updating = true;
    for (const Slave_Column_Row &c : slave_columns())
        if (QWidget *w = m_editors[c.column])
            cell_to_editor(c.rule, row->text(c.column), w);
    m_updating = false;
}

void CZT_HW_Settings_Modbus_Slave::store_register_row(QTreeWidgetItem *row)
{
    for (const Slave_Column_Row &c : slave_columns()) {
        QWidget *w = m_editors[c.column];
        if (!w)
            continue;
        // stored_cell() gets the old cell text as well as the editor. Only when its result differs
        // is the exact factor or offset replaced by the spin box value, so merely walking through
        // the rows does not overwrite the kept number with the editor's.
        const QString text = stored_cell(c.rule, row->text(c.column), w);
        if (c.rule == nr_short && text != row->text(c.column))
            set_exact_cell(row, c.column, static_cast<QDoubleSpinBox *>(w)->value());
        else
            row->setText(c.column, text);
    }
}

// Writes one editor into its column of all selected rows: with three rows selected, a new function
// code lands in all three. The cast requires that a column with rule nr_short has a QDoubleSpinBox
// as its editor.
void CZT_HW_Settings_Modbus_Slave::edit_column(int column)
{
    if (m_updating)
        return;
    const Number_Rule rule = slave_columns()[column].rule;
    const QString text = editor_cell(rule, m_editors[column]);
    for (QTreeWidgetItem *row : m_tree->selectedItems()) {
        if (rule == nr_short)
            set_exact_cell(row, column, static_cast<QDoubleSpinBox *>(m_editors[column])->value());
        else
            row->setText(column, text);
    }
    set_modified(true);
}

void CZT_HW_Settings_Modbus_Slave::slot_tree_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    if (m_updating)
        return;
    // The editors still hold the values of the row being left, so they must be stored before
    // show_register_row() fills them from the new one.
    if (previous)
        store_register_row(previous);
    if (!current) {
        ui->m_groupBox_register->setEnabled(false);
        return;
    }
    show_register_row(current);
    ui->m_groupBox_register->setEnabled(m_tree->topLevelItemCount() > 0);
}

void CZT_HW_Settings_Modbus_Slave::slot_tree_itemClicked(QTreeWidgetItem *item, int column)
{
    (void)column;
    if (!item)
        return;
    show_register_row(item);
    // A click also selects the row's address in the dock; a null address leaves the dock where it
    // is.
    const ZT_Addr a = parse_addr_text(item->text(ms_addr).toLatin1());
    ZT_Address_Dock *dock = m_owner ? m_owner->address_dock() : nullptr;
    if (dock && !a.is_null())
        dock->select_address(a.hg, a.mg, a.ug);
}

void CZT_HW_Settings_Modbus_Slave::on_m_checkbox_useit_clicked()
{
    if (m_updating)
        return;
    sync_settings(true);
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
}

void CZT_HW_Settings_Modbus_Slave::on_m_spinBox_node_id_valueChanged(int value)
{
    (void)value;
    // Node id and port belong to the record itself and not to a table row, so they go through
    // take_edit() and not edit_column().
    take_edit();
}

void CZT_HW_Settings_Modbus_Slave::on_m_spinBox_node_ip_port_valueChanged(int value)
{
    (void)value;
    take_edit();
}

// --- rows -------------------------------------------------------------------

QTreeWidgetItem *CZT_HW_Settings_Modbus_Slave::append_row(const QStringList &cells, bool editable)
{
    // Constructing the item with the tree as parent already appends it, so the count taken below
    // includes the new row.
    auto *row = new QTreeWidgetItem(m_tree);
    if (editable)
        row->setFlags(row->flags() | Qt::ItemIsEditable);
    // Both limits matter: row_line() ends every cell with a semicolon, so splitting a copied line
    // gives one empty part more than there are columns.
    for (int c = 0; c < k_ms_columns && c < cells.size(); ++c)
        row->setText(c, cells[c]);
    // The register number is always set from the row count, replacing the one passed in: with four
    // rows present the new row gets 5, also when it is pasted.
    row->setText(ms_register, QString::number(m_tree->topLevelItemCount()));
    return row;
}

void CZT_HW_Settings_Modbus_Slave::on_m_toolButton_add_unit_clicked()
{
    if (!add_allowed(m_tree->topLevelItemCount(), ZT_Settings_MODBUS_SLAVE::k_max_entries))
        return;
    QTreeWidgetItem *row = append_row({QString(), QStringLiteral("0/0/0"), QStringLiteral("3"), QStringLiteral("0"),
                                       QStringLiteral("1"), QStringLiteral("0")},
                                      false);
    // The new row is the current, selected one; the editors show it.
    m_tree->setCurrentItem(row);
    // Edits go to all selected rows, so the former selection is dropped to keep the next edit to
    // the new row.
    m_tree->clearSelection();
    row->setSelected(true);
    set_modified(true);
}

void CZT_HW_Settings_Modbus_Slave::on_m_toolButton_remove_clicked()
{
    delete_rows();
    set_modified(true);
}

// Returns true only if rows were deleted; an empty selection or a declined question gives false.
// The question is asked from two rows on, a single row goes at once.
bool CZT_HW_Settings_Modbus_Slave::delete_rows()
{
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    if (selected.isEmpty())
        return false;
    if (selected.size() > 1 && !question_box(tr("Einträge wirklich löschen?")))
        return false;
    // The rows go without the editors passing into the next current one.
    m_updating = true;
    // Deleting a QTreeWidgetItem also takes it out of its tree, so no separate removal is needed.
    qDeleteAll(selected);
    m_updating = false;
    // This must follow the reset of m_updating, since show_register_row() returns at once while
    // the flag is set. It also accepts the null current item of an emptied tree.
    show_register_row(m_tree->currentItem());
    update_editors_enabled();
    return true;
}

void CZT_HW_Settings_Modbus_Slave::on_m_toolButton_up_clicked()
{
    move_current(-1);
}

void CZT_HW_Settings_Modbus_Slave::on_m_toolButton_down_clicked()
{
    move_current(1);
}

void CZT_HW_Settings_Modbus_Slave::move_current(int step)
{
    QTreeWidgetItem *current = m_tree->currentItem();
    if (!current)
        return;
    const int index = m_tree->indexOfTopLevelItem(current);
    // The target index is valid both before and after the row is taken out: moving A down in A, B,
    // C gives index 0 and target 1, and inserting at 1 into B, C yields B, A, C. The first row
    // cannot go up nor the last one down.
    const int to = index + step;
    if (to < 0 || to >= m_tree->topLevelItemCount())
        return;
    store_register_row(current);
    // Taking the row out makes another row current; without the flag the slot would store this
    // row's editor values into the wrong row.
    m_updating = true;
    m_tree->takeTopLevelItem(index);
    m_tree->insertTopLevelItem(to, current);
    // Current again without a store: the editors still show this row.
    m_tree->setCurrentItem(current);
    m_updating = false;
    set_modified(true);
}

void CZT_HW_Settings_Modbus_Slave::slot_tree_customContextMenuRequested(const QPoint &pos)
{
    (void)pos;
    if (!m_tree->currentItem())
        return;
    QMenu menu(this);
    QAction *remove = menu.addAction(QIcon(QStringLiteral(":/images/icons/cancel.png")), tr("Löschen"));
    if (menu.exec(QCursor::pos()) != remove)
        return;
    set_modified(true);
    delete_rows();
}

// --- edit commands ----------------------------------------------------------

QString CZT_HW_Settings_Modbus_Slave::row_line(const QTreeWidgetItem *row)
{
    QString line;
    for (int c = 0; c < k_ms_columns; ++c)
        line += row->text(c) + QLatin1Char(';');
    return line;
}

void CZT_HW_Settings_Modbus_Slave::edit_delete()
{
    // The edit commands act only while the table is the page's focus widget, so that delete, copy,
    // cut and paste in one of the editors do not touch the rows.
    if (!isVisible() || focusWidget() != m_tree)
        return;
    if (delete_rows())
        set_modified(true);
}

void CZT_HW_Settings_Modbus_Slave::edit_copy()
{
    if (!isVisible() || focusWidget() != m_tree)
        return;
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    // With nothing selected the earlier copy stays available for pasting.
    if (!selected.isEmpty()) {
        m_copy_list.clear();
        m_copy_kept.clear();
        // The numbers behind the factor and offset cells go beside the texts.
        for (const QTreeWidgetItem *row : selected) {
            m_copy_list.append(row_line(row));
            // The two lists run in parallel, entry i of one belonging to entry i of the other, so
            // they must be cleared and filled together.
            m_copy_kept.append(kept_exact_cells(row));
        }
    }
    set_modified(true);
}

void CZT_HW_Settings_Modbus_Slave::edit_cut()
{
    if (!isVisible() || focusWidget() != m_tree)
        return;
    set_modified(true);
    // Copy has to come before the deletion, because it reads the selected rows.
    edit_copy();
    delete_rows();
}

void CZT_HW_Settings_Modbus_Slave::edit_paste()
{
    if (!isVisible() || focusWidget() != m_tree || m_copy_list.isEmpty())
        return;
    for (int i = 0; i < m_copy_list.size(); ++i) {
        // The limit is checked before each row, so a paste into a nearly full table adds the rows
        // that fit and then stops.
        if (!add_allowed(m_tree->topLevelItemCount(), ZT_Settings_MODBUS_SLAVE::k_max_entries))
            break;
        set_modified(true);
        // The cell texts are set first and the exact factor and offset numbers are then put back,
        // so a pasted row carries the same numbers as its source and not just their displayed
        // form.
        restore_exact_cells(append_row(m_copy_list[i].split(QLatin1Char(';')), false), m_copy_kept.value(i));
    }
}

// --- drops ------------------------------------------------------------------

bool CZT_HW_Settings_Modbus_Slave::drop_addresses(QTreeWidgetItem *target, const QObject *source)
{
    if (!drop_allowed(source) || m_owner->play())
        return false;
    QTreeWidget *dock_tree = m_owner->address_dock()->address_tree();
    if (!dock_tree)
        return false;
    m_updating = true;
    drop_taken();
    // The selected address rows in the dock's order, and its current one.
    QStringList addresses;
    for (const QTreeWidgetItem *item : dock_tree->selectedItems())
        if (item->type() == 2)
            addresses.append(item->text(6));
    const QTreeWidgetItem *current = dock_tree->currentItem();
    bool changed = false;
    // Dropped on a row, addresses replace existing ones and no row is added; dropped on free
    // space, each address becomes a new row with function code 3, factor 1 and offset 0.
    if (current && target) {
        changed = true;
        if (addresses.size() <= 1) {
            target->setText(ms_addr, current->text(6));
        } else {
            // Several addresses fill the rows from the target downwards and stop at the last row.
            // Three addresses dropped on index 4 of six rows set rows 4 and 5; the third is not
            // used.
            int index = m_tree->indexOfTopLevelItem(target);
            for (int i = 0; i < addresses.size() && index < m_tree->topLevelItemCount(); ++i, ++index)
                m_tree->topLevelItem(index)->setText(ms_addr, addresses[i]);
        }
    } else if (current) {
        for (const QString &a : addresses) {
            // The loop is left with break and not return, so rows already added still mark the
            // page modified and m_updating is reset below.
            if (!add_allowed(m_tree->topLevelItemCount(), ZT_Settings_MODBUS_SLAVE::k_max_entries))
                break;
            append_row({QString(), a, QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")},
                       true);
            changed = true;
        }
    }
    if (changed)
        set_modified(true);
    m_updating = false;
    return true;
}
