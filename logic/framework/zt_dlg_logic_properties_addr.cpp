/*
 * Shows the pins of one logic block as tree rows and writes the rows that were edited back into
 * it. sync_block is the hub: called with false it rebuilds the rows from the block, with true it
 * copies only rows marked as changed into their pins. Typing, dropping and deleting first alter
 * the rows and then call it with true. m_busy is the shared guard: while it is set, text changes
 * made by the code do not count as user edits and sync_block returns at once, so callers have to
 * clear it before they write.
 */
#include "logic/framework/zt_dlg_logic_properties_addr.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QMenu>

#include "address/zt_addr_link_rows.h"
#include "address/zt_dlg_dock_address_item.h"
#include "address/zt_dlg_dock_address_tree.h"
#include "logic/framework/zt_logic_connections.h"
#include "logic/framework/zt_logic_control.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_host.h"
#include "logic/framework/zt_logic_undo.h"
#include "net/zt_address_dock.h"
#include "resources/zt_resources.h"
#include "store/zt_project_store.h"
#include "ui_zt_dlg_logic_properties_addr.h"

namespace {

QIcon pin_row_icon(int type)
{
    return QIcon(type >= CZT_Dlg_LOGIC_Properties_Addr::k_output_row ? QStringLiteral(":/images/icons/io_out.png")
                                                                     : QStringLiteral(":/images/icons/io_in.png"));
}

// Null when there is no store, when the address is null or when the project has no such address;
// the write-back treats all three alike, as no link.
const ZT_Addr_Db *pin_row_find(const ZT_Addr &addr)
{
    ZT_Project_Store *store = logic_env().store();
    return store && !addr.is_null() ? store->m_addr_tree.find_addr_db(addr) : nullptr;
}

ZT_Addr pin_row_addr(const QTreeWidgetItem *row)
{
    return parse_addr_text(row->text(CZT_Dlg_LOGIC_Properties_Addr::k_col_addr).toUtf8());
}

// The address dock's tree, when the drag comes from it and its current row
// is an address row; null otherwise.
QTreeWidget *pin_row_drag_tree(const QObject *source)
{
    ZT_Logic_Host *host = logic_host();
    return host ? zt_link_rows::drag_source(host->address_dock(), host->play(), source) : nullptr;
}

// The block's pin of a row type, or null when the block has no such pin.
ZT_Logic_Pin *pin_of_row(CZT_Logic_Control *block, int type)
{
    // Bound by reference, so the returned pointer is the block's own pin and writes through it
    // change the record. It must not be kept across a change of the list's size.
    QVector<ZT_Logic_Pin> &list = type >= CZT_Dlg_LOGIC_Properties_Addr::k_output_row
                                      ? block->record().m_list_io_output
                                      : block->record().m_list_io_input;
    // Type 3 is input 3; type 130 is output 130 - 128 = 2.
    const int index = type >= CZT_Dlg_LOGIC_Properties_Addr::k_output_row
                          ? type - CZT_Dlg_LOGIC_Properties_Addr::k_output_row
                          : type;
    return index >= 0 && index < list.size() ? &list[index] : nullptr;
}

} // namespace

CZT_Dlg_LOGIC_Properties_Addr::TreeItem::TreeItem(CZT_Dlg_LOGIC_Properties_Addr *dock, QWidget *parent)
    : ZT_Link_Tree(parent), m_dock(dock)
{
}

bool CZT_Dlg_LOGIC_Properties_Addr::TreeItem::accepts_drag(const QObject *source) const
{
    return pin_row_drag_tree(source) != nullptr;
}

void CZT_Dlg_LOGIC_Properties_Addr::TreeItem::drop(QDropEvent *event)
{
    if (m_dock)
        m_dock->drop_addresses(event);
}

CZT_Dlg_LOGIC_Properties_Addr::CZT_Dlg_LOGIC_Properties_Addr(QWidget *parent)
    : QWidget(parent), ui(new Ui::CZT_Dlg_LOGIC_Properties_Addr)
{
    zt_init_icon_resources();
    ui->setupUi(this);
    // Owned by its parent frame through Qt, so the destructor has only ui to delete.
    m_tree = new TreeItem(this, ui->m_frame_parent);
    auto *grid = new QGridLayout(ui->m_frame_parent);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_tree, 0, 0);
    // Column 1 opens its editor only through the double-click rule below.
    zt_link_rows::setup_tree(m_tree);
    m_tree->setHeaderLabels({tr("Name"), tr("Adresse"), tr("Name"), tr("AC")});
    // Hidden, but still in use: it carries the connection text that sync_block writes back for a
    // pin without an address.
    m_tree->setColumnHidden(k_col_connection, true);
    connect(m_tree, &QTreeWidget::itemClicked, this, &CZT_Dlg_LOGIC_Properties_Addr::slot_tree_itemClicked);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this,
            &CZT_Dlg_LOGIC_Properties_Addr::slot_tree_itemDoubleClicked);
    connect(m_tree, &QTreeWidget::itemChanged, this, &CZT_Dlg_LOGIC_Properties_Addr::slot_tree_itemChanged);
    connect(m_tree, &QWidget::customContextMenuRequested, this,
            &CZT_Dlg_LOGIC_Properties_Addr::slot_tree_customContextMenuRequested);
}

CZT_Dlg_LOGIC_Properties_Addr::~CZT_Dlg_LOGIC_Properties_Addr()
{
    delete ui;
}

bool CZT_Dlg_LOGIC_Properties_Addr::row_changed(const QTreeWidgetItem *row)
{
    return zt_link_rows::changed(row);
}

void CZT_Dlg_LOGIC_Properties_Addr::set_block(CZT_Logic_Control *block)
{
    m_block.set(block, this, &CZT_Dlg_LOGIC_Properties_Addr::block_changed);
}

void CZT_Dlg_LOGIC_Properties_Addr::block_changed()
{
    // The shown block is gone: nothing of it may stay in the list.
    const bool busy = m_busy;
    // The notice can arrive while another method holds the guard, so the old value is put back at
    // the end instead of false.
    m_busy = true;
    m_block.reset();
    m_tree->clear();
    m_busy = busy;
}

void CZT_Dlg_LOGIC_Properties_Addr::clear()
{
    const bool busy = m_busy;
    m_busy = true;
    set_block(nullptr);
    m_tree->clear();
    m_busy = busy;
}

void CZT_Dlg_LOGIC_Properties_Addr::add_pin_row(int type)
{
    // Needs a non-null m_block: sync_block sets the block and returns early on null before it gets
    // here.
    ZT_Logic_Pin *pin = pin_of_row(m_block, type);
    if (!pin)
        return;
    // Comes before any read of pin->io, so that the row shows the refreshed link.
    m_block->refresh_pin_address(*pin);
    // The row type is the only tie between row and pin; pin_of_row and select_pin work from it,
    // not from the row's position.
    auto *row = new QTreeWidgetItem(m_tree, type);
    row->setText(k_col_name, QString::fromUtf8(pin->m_str_label_long));
    row->setIcon(k_col_name, pin_row_icon(type));
    const QByteArray &comment = pin->io.m_str_comment;
    if (pin->io.has_address()) {
        row->setText(k_col_addr, QString::fromLatin1(format_addr_text(pin->io.address())));
        // An address the project does not know is still shown, but without a name beside it.
        if (pin_row_find(pin->io.address()))
            row->setText(k_col_comment, QString::fromUtf8(comment));
    } else if (!comment.contains(k_logic_connection_prefix)) {
        // Without the connection prefix the comment is plain text and appears as it is in the
        // address column.
        row->setText(k_col_addr, QString::fromUtf8(comment));
    } else {
        // A connection shows only an icon in the address column; its text goes to the hidden
        // column, from where it is written back and searched for.
        row->setIcon(k_col_addr, QIcon(QStringLiteral(":/images/icons/io_ac.png")));
        row->setText(k_col_connection, QString::fromUtf8(comment));
    }
}

void CZT_Dlg_LOGIC_Properties_Addr::sync_block(CZT_Logic_Control *block, bool to_block)
{
    // Stops re-entry: changes to the rows made below would otherwise come back here through
    // slot_tree_itemChanged.
    if (m_busy)
        return;
    m_busy = true;
    set_block(block);
    // A null block empties the list in either direction; nothing is written.
    if (!block) {
        m_tree->clear();
        m_busy = false;
        return;
    }
    if (!to_block) {
        m_tree->clear();
        const ZT_LOGIC_Control &r = block->record();
        // Row types keep outputs apart from inputs: at most k_output_row inputs.
        for (int i = 0; i < r.m_list_io_input.size() && i < k_output_row; ++i)
            add_pin_row(i);
        for (int j = 0; j < r.m_list_io_output.size() && j < ZT_LOGIC_Control::k_max_io; ++j)
            add_pin_row(k_output_row + j);
        zt_link_rows::resize_columns(m_tree);
        m_busy = false;
        block->update();
        return;
    }
    CZT_Logic_Control_Container *canvas = block->container();
    // The record is pushed before the pins change and again after it, so the history holds both
    // states.
    if (canvas)
        canvas->undo_history().push(CZT_Logic_Control_Undo::k_changed, block->record());
    for (int n = 0; n < m_tree->topLevelItemCount(); ++n) {
        QTreeWidgetItem *row = m_tree->topLevelItem(n);
        if (!row_changed(row))
            continue;
        // The mark goes before the pin is looked up, so a row whose pin no longer exists is not
        // tried again at the next write.
        zt_link_rows::mark_changed(row, false);
        ZT_Logic_Pin *pin = pin_of_row(block, row->type());
        if (!pin)
            continue;
        // The address is read back from the row's text, so the text in column 1 decides the link,
        // whichever way it got there.
        const ZT_Addr_Db *entry = pin_row_find(pin_row_addr(row));
        if (entry) {
            // Copies the whole address entry into the pin, not just the address.
            pin->io = *entry;
        } else {
            // No address: a connection lives on through column 3.
            pin->io = ZT_Addr_Db();
            pin->io.m_str_comment = row->text(k_col_connection).toUtf8();
        }
    }
    block->pins_changed();
    block->refresh_tooltip();
    if (canvas) {
        canvas->set_modified(true);
        canvas->undo_history().push(CZT_Logic_Control_Undo::k_changed, block->record());
    }
    m_busy = false;
    block->update();
}

void CZT_Dlg_LOGIC_Properties_Addr::select_pin(int side, int index)
{
    // Input indexes end at 127: input 128 would have the same row type as output 0 and select the
    // wrong pin.
    if (index < 0 || (side == 0 && index >= k_output_row))
        return;
    m_tree->clearSelection();
    const int type = side == 0 ? index : k_output_row + index;
    for (int n = 0; n < m_tree->topLevelItemCount(); ++n) {
        QTreeWidgetItem *row = m_tree->topLevelItem(n);
        if (row->type() != type)
            continue;
        m_tree->setCurrentItem(row);
        row->setSelected(true);
        // Called directly because selecting a row in code emits no itemClicked; this is what moves
        // the address dock along.
        slot_tree_itemClicked(row, 0);
        return;
    }
}

void CZT_Dlg_LOGIC_Properties_Addr::slot_tree_itemClicked(QTreeWidgetItem *item, int column)
{
    (void)column;
    ZT_Logic_Host *host = logic_host();
    if (!host || !item)
        return;
    // Rows of connections or unlinked pins give no address here, and the address dock then keeps
    // its selection.
    const ZT_Addr addr = pin_row_addr(item);
    ZT_Address_Dock *dock = host->address_dock();
    if (!addr.is_null() && dock)
        dock->select_address(addr.hg, addr.mg, addr.ug);
}

void CZT_Dlg_LOGIC_Properties_Addr::slot_tree_itemDoubleClicked(QTreeWidgetItem *i, int column)
{
    if (!i)
        return;
    const bool editable = i->flags() & Qt::ItemIsEditable;
    // A change of the flags is no change of the address.
    const bool busy = m_busy;
    m_busy = true;
    // Only a double-click on the address of a row not yet editable sets the flag; a double-click
    // anywhere else, or a second one there, takes it away. The flag has to be set before editItem,
    // which opens no editor on a row that is not editable.
    i->setFlags(column == k_col_addr && !editable ? i->flags() | Qt::ItemIsEditable
                                                  : i->flags() & ~Qt::ItemIsEditable);
    m_busy = busy;
    if (column == k_col_addr && !editable)
        m_tree->editItem(i, k_col_addr);
}

void CZT_Dlg_LOGIC_Properties_Addr::slot_tree_itemChanged(QTreeWidgetItem *i, int column)
{
    // Only address edits by the user pass; the flag changes and the texts set in code run with
    // m_busy set.
    if (m_busy || !i || column != k_col_addr)
        return;
    m_busy = true;
    const ZT_Addr addr = pin_row_addr(i);
    if (const ZT_Addr_Db *entry = pin_row_find(addr)) {
        // Replaces what was typed by the standard form of the address.
        i->setText(k_col_addr, QString::fromLatin1(format_addr_text(addr)));
        i->setText(k_col_comment, QString::fromUtf8(entry->m_str_comment));
    } else {
        // The text names no project address, so name and connection are cleared and the write
        // below leaves the pin unlinked.
        i->setText(k_col_comment, QString());
        i->setText(k_col_connection, QString());
    }
    zt_link_rows::mark_changed(i, true);
    zt_link_rows::resize_columns(m_tree);
    // Has to be cleared before sync_block, which would otherwise return without writing.
    m_busy = false;
    if (m_block) {
        sync_block(m_block, true);
        // Tested again because the write calls into the block and its canvas, and m_block is
        // emptied if the block goes.
        if (m_block && m_block->container())
            m_block->container()->update();
    }
}

void CZT_Dlg_LOGIC_Properties_Addr::drop_addresses(QDropEvent *event)
{
    if (!logic_host())
        return;
    QTreeWidget *source = pin_row_drag_tree(event->source());
    if (!source) {
        event->ignore();
        return;
    }
    // Held while the rows are filled, so that the new texts do not each start a write; one
    // sync_block call at the end covers them all.
    m_busy = true;
    // Filling starts at the row under the pointer; a drop below the last row changes no row.
    if (QTreeWidgetItem *row = m_tree->itemAt(event->pos())) {
        event->acceptProposedAction();
        zt_link_rows::fill_rows(m_tree, m_tree->indexOfTopLevelItem(row), zt_link_rows::dropped_rows(source));
    }
    zt_link_rows::resize_columns(m_tree);
    m_busy = false;
    if (m_block)
        sync_block(m_block, true);
}

void CZT_Dlg_LOGIC_Properties_Addr::slot_delete()
{
    // Does nothing unless the tree has the focus; the context menu calls delete_rows directly and
    // so skips this test.
    if (!m_tree->hasFocus())
        return;
    delete_rows();
}

void CZT_Dlg_LOGIC_Properties_Addr::delete_rows()
{
    if (!m_block || m_busy)
        return;
    if (CZT_Logic_Control_Container *canvas = m_block->container())
        canvas->undo_history().push(CZT_Logic_Control_Undo::k_changed, m_block->record());
    m_busy = true;
    for (QTreeWidgetItem *row : m_tree->selectedItems()) {
        row->setText(k_col_addr, QString());
        row->setText(k_col_comment, QString());
        // Must be emptied as well: with no address found, sync_block copies this column into the
        // pin, and the old connection would come back.
        row->setText(k_col_connection, QString());
        // The write-back does not rebuild the rows, so a connection icon would stay on the
        // unlinked row.
        row->setIcon(k_col_addr, QIcon());
        row->setIcon(k_col_name, pin_row_icon(row->type()));
        // Without the mark sync_block would skip the row and the pin would keep its link.
        zt_link_rows::mark_changed(row, true);
    }
    m_busy = false;
    sync_block(m_block, true);
    if (m_block && m_block->container()) {
        m_block->container()->update();
        m_block->container()->set_modified(true);
    }
}

void CZT_Dlg_LOGIC_Properties_Addr::slot_tree_customContextMenuRequested(QPoint p)
{
    (void)p;
    ZT_Logic_Host *host = logic_host();
    // No menu while the host is in play mode, so links cannot be deleted from it then.
    if (!host || host->play() || m_tree->selectedItems().isEmpty())
        return;
    // Not a child: the dock may go while the menu runs.
    QMenu menu;
    QAction *del = menu.addAction(QIcon(QStringLiteral(":/images/icons/cancel.png")), tr("Löschen"));
    QAction *search = menu.addAction(QIcon(QStringLiteral(":/images/icons/suchen.png")), tr("Verbindung suchen"));
    // exec runs its own event loop in which this dock can be deleted; alive is tested before any
    // member is touched again.
    QPointer<CZT_Dlg_LOGIC_Properties_Addr> alive(this);
    QAction *choice = menu.exec(QCursor::pos());
    if (!alive || !choice)
        return;
    if (choice == del) {
        delete_rows();
        return;
    }
    if (choice != search)
        return;
    // Only the first selected row is searched for, and only if it holds a connection; the host is
    // fetched anew because the menu ran in between.
    for (int n = 0; n < m_tree->topLevelItemCount(); ++n) {
        const QTreeWidgetItem *row = m_tree->topLevelItem(n);
        if (!row->isSelected())
            continue;
        const QString name = row->text(k_col_connection);
        if (!name.isEmpty())
            if (ZT_Logic_Host *h = logic_host())
                h->search_logic_connection(name);
        return;
    }
}
