// The pin and address dock: one row per pin of the shown block (inputs
// first), with the group address it is linked to or the mark of a
// connection. Pins are linked by typing an address into column 1 or by
// dropping address rows of the address dock, and unlinked by deleting.
// Only the rows the user changed are written back into the block; the
// shown block is watched, and the list empties when it goes.
#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QTreeWidget>
#include <QWidget>

#include "address/zt_addr_link_rows.h"

class CZT_Logic_Control;

namespace Ui {
class CZT_Dlg_LOGIC_Properties_Addr;
}

class CZT_Dlg_LOGIC_Properties_Addr : public QWidget {
    Q_OBJECT
public:
    // Row types: input i is i, output j is k_output_row + j.
    enum { k_output_row = 128 };
    enum { k_col_name = 0, k_col_addr = 1, k_col_comment = 2, k_col_connection = 3 };

    // The list of pins; takes drops of address rows of the address dock.
    class TreeItem : public ZT_Link_Tree {
    public:
        TreeItem(CZT_Dlg_LOGIC_Properties_Addr *dock, QWidget *parent);
        CZT_Dlg_LOGIC_Properties_Addr *dock() const { return m_dock; }

    protected:
        bool accepts_drag(const QObject *source) const override;
        void drop(QDropEvent *event) override;

    private:
        CZT_Dlg_LOGIC_Properties_Addr *m_dock;
    };

    explicit CZT_Dlg_LOGIC_Properties_Addr(QWidget *parent = nullptr);
    ~CZT_Dlg_LOGIC_Properties_Addr() override;

    // false: shows the block's pins (null: empty); true: writes the rows
    // the user changed into the block's pins.
    void sync_block(CZT_Logic_Control *block, bool to_block);
    // Selects the row of input (side 0) or output (side 1) index and its
    // address in the address dock.
    void select_pin(int side, int index);
    // Empties the list; no block shown.
    void clear();

    CZT_Logic_Control *block() const { return m_block; }
    TreeItem *tree() const { return m_tree; }
    // A row the user changed since the block was shown or last written.
    static bool row_changed(const QTreeWidgetItem *row);

public slots:
    void slot_delete();
    void slot_copy() {}
    void slot_cut() {}
    void slot_paste() {}
    void slot_tree_itemClicked(QTreeWidgetItem *item, int column);
    void slot_tree_itemDoubleClicked(QTreeWidgetItem *i, int column);
    void slot_tree_itemChanged(QTreeWidgetItem *i, int column);
    void slot_tree_customContextMenuRequested(QPoint p);

private:
    friend class TreeItem;
    void set_block(CZT_Logic_Control *block);
    void add_pin_row(int type);
    void drop_addresses(QDropEvent *event);
    // Unlinks the selected rows and writes them; the tree's focus is not asked.
    void delete_rows();
    void block_changed();

    Ui::CZT_Dlg_LOGIC_Properties_Addr *ui;
    TreeItem *m_tree = nullptr;
    ZT_Watched_Object<CZT_Logic_Control> m_block;
    bool m_busy = false;
};
