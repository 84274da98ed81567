/*
 * Connects a link panel's tree with the address dock as a source of dragged group addresses.
 * drag_source tells whether a drag comes from the dock's own tree, dropped_rows and
 * selected_address_rows pick the rows to take, and fill_rows copies address and name into the
 * panel's rows and marks them changed. The row pickers share the test in address_row, which passes
 * over group rows. ZT_Link_Tree turns Qt's drag events into the two virtual calls accepts_drag and
 * drop.
 */
#include "address/zt_addr_link_rows.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QTreeWidget>

#include "address/zt_dlg_dock_address_item.h"
#include "address/zt_dlg_dock_address_tree.h"
#include "model/zt_addr.h"
#include "net/zt_address_dock.h"
#include "tarno_valis_common/zt_drag_origin.h"

namespace zt_link_rows {

namespace {
// The flag is item data of the name column, so it goes away with its row and needs no list beside
// the tree.
constexpr int k_changed_role = Qt::UserRole + 1;

// The type number is compared before the cast, and an item of another class that uses the same
// number still gives null.
const CZT_Dlg_Dock_Address_Item_UG *address_row(const QTreeWidgetItem *item)
{
    return item && item->type() == k_addr_item_ug ? dynamic_cast<const CZT_Dlg_Dock_Address_Item_UG *>(item)
                                                  : nullptr;
}
} // namespace

void setup_tree(QTreeWidget *tree)
{
    tree->setAcceptDrops(true);
    // Drags over the rows arrive at the viewport, in its coordinates.
    tree->viewport()->setAcceptDrops(true);
    tree->setColumnCount(4);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->setAlternatingRowColors(true);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setRootIsDecorated(false);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setStyleSheet(CZT_Dlg_Dock_Address_Tree::tree_style_sheet());
}

void resize_columns(QTreeWidget *tree)
{
    for (int c = 0; c < tree->columnCount(); ++c)
        tree->resizeColumnToContents(c);
}

void mark_changed(QTreeWidgetItem *row, bool on)
{
    // Clearing stores an invalid QVariant, which changed() reads as false, just like a row that
    // was never marked.
    row->setData(k_col_name, k_changed_role, on ? QVariant(true) : QVariant());
}

bool changed(const QTreeWidgetItem *row)
{
    return row && row->data(k_col_name, k_changed_role).toBool();
}

QTreeWidget *drag_source(ZT_Address_Dock *dock, bool play, const QObject *source)
{
    if (play || !dock || !dock->is_own_tree(source))
        return nullptr;
    // A group row as current row refuses the drag even when address rows are selected beside it.
    QTreeWidget *tree = dock->address_tree();
    if (!tree || !address_row(tree->currentItem()))
        return nullptr;
    return tree;
}

QList<QTreeWidgetItem *> dropped_rows(QTreeWidget *source)
{
    QList<QTreeWidgetItem *> rows;
    for (QTreeWidgetItem *item : source->selectedItems())
        if (address_row(item))
            rows.append(item);
    // A single selected address row gives way to the current row; if that is a group row, the list
    // stays empty.
    if (rows.size() < 2) {
        rows.clear();
        if (address_row(source->currentItem()))
            rows.append(source->currentItem());
    }
    return rows;
}

bool is_address_row(const QTreeWidgetItem *dock_row)
{
    return address_row(dock_row) != nullptr;
}

QList<QTreeWidgetItem *> selected_address_rows(QTreeWidget *source)
{
    QList<QTreeWidgetItem *> rows;
    for (QTreeWidgetItem *item : source->selectedItems())
        if (address_row(item))
            rows.append(item);
    return rows;
}

ZT_Addr dock_row_address(const QTreeWidgetItem *dock_row)
{
    const CZT_Dlg_Dock_Address_Item_UG *u = address_row(dock_row);
    return u ? ZT_Addr(u->m_hg, u->m_mg, u->m_ug) : ZT_Addr();
}

void fill_rows(QTreeWidget *tree, int first, const QList<QTreeWidgetItem *> &dock_rows)
{
    int n = first;
    for (const QTreeWidgetItem *d : dock_rows) {
        QTreeWidgetItem *to = tree->topLevelItem(n++);
        // With first 2 and three dock rows, a tree of four rows gets rows 2 and 3 filled, and the
        // third address is left out.
        if (!to)
            break;
        to->setText(k_col_addr, QString::fromLatin1(format_addr_text(dock_row_address(d))));
        // Column 1 is counted in the dock's tree here, where it holds the name, not in this tree.
        to->setText(k_col_comment, d->text(1));
        mark_changed(to, true);
    }
}

} // namespace zt_link_rows

void ZT_Link_Tree::dragEnterEvent(QDragEnterEvent *event)
{
    if (accepts_drag(zt_drag_source(event->source(), event->mimeData())))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ZT_Link_Tree::dragMoveEvent(QDragMoveEvent *event)
{
    event->acceptProposedAction();
    if (QTreeWidgetItem *row = itemAt(event->pos())) {
        setCurrentItem(row);
        row->setSelected(true);
    }
}

void ZT_Link_Tree::dragLeaveEvent(QDragLeaveEvent *event)
{
    (void)event;
}

void ZT_Link_Tree::dropEvent(QDropEvent *event)
{
    drop(event);
}
