// The address link panel of the visualisation editor: one row per address
// link of the control shown in the property panel. Links are set by dropping
// address rows of the address dock, by typing an address into column 1, or
// cleared with "Löschen"; each change is written back at once with undo
// snapshots and passed on to the selected controls of the same type. The
// shown control is watched: the panel empties when it goes.
#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QTreeWidget>
#include <QWidget>

#include "address/zt_addr_link_rows.h"

#include "gui/framework/zt_gui_control.h"
class ZT_Gui_Editor;
struct ZT_Addr;

namespace Ui {
class CZT_Dlg_GUI_Control_Properties_Addr;
}

class CZT_Dlg_GUI_Control_Properties_Addr : public QWidget {
    Q_OBJECT
public:
    // Row types beyond the links: the disable and the hide address.
    enum { k_row_disable = 100, k_row_hide = 101 };

    // The link rows; takes drops of address rows of the address dock.
    class TreeItem : public ZT_Link_Tree {
    public:
        TreeItem(CZT_Dlg_GUI_Control_Properties_Addr *panel, QWidget *parent);
        CZT_Dlg_GUI_Control_Properties_Addr *panel() const { return m_panel; }

    protected:
        bool accepts_drag(const QObject *source) const override;
        void drop(QDropEvent *event) override;

    private:
        CZT_Dlg_GUI_Control_Properties_Addr *m_panel;
    };

    explicit CZT_Dlg_GUI_Control_Properties_Addr(QWidget *parent = nullptr);
    ~CZT_Dlg_GUI_Control_Properties_Addr() override;

    // false: shows the control's links (null: empty); true: writes the rows
    // the user changed into the control.
    void set_control(CZT_Gui_Control *control, bool write_back);
    CZT_Gui_Control *control() const { return m_control; }
    TreeItem *tree() const { return m_tree; }

public slots:
    void slot_delete();
    void slot_copy();
    void slot_cut();
    void slot_paste();
    void slot_tree_itemClicked(QTreeWidgetItem *item, int column);
    void slot_tree_customContextMenuRequested(QPoint p);
    void slot_tree_itemDoubleClicked(QTreeWidgetItem *i, int column);
    void slot_tree_itemChanged(QTreeWidgetItem *i, int column);

private:
    friend class TreeItem;
    void add_link_row(int kind, const QString &caption, const ZT_Addr &link);
    ZT_Addr row_address(const QTreeWidgetItem *row) const;
    void copy_links_to_selection(CZT_Gui_Control *control);
    void resize_columns();
    void drop_addresses(QDropEvent *event);
    void delete_rows();
    // Shows the stored address in a written row's column 1 and 2.
    void show_stored(QTreeWidgetItem *row, const ZT_Addr &addr);
    void written_back();
    void control_gone();
    ZT_Gui_Editor *editor() const;
    bool play() const;
    QTreeWidget *drag_source(const QObject *source) const;

    Ui::CZT_Dlg_GUI_Control_Properties_Addr *ui;
    TreeItem *m_tree = nullptr;
    ZT_Watched_Object<CZT_Gui_Control> m_control;
    bool m_guard = false;
};
