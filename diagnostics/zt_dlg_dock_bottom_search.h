// Content of the workbench's bottom dock "Suchen": one flat table of every
// use of a group address (logic pins, control links, clocks, scenes), of
// every pin of one block connection, or of the project checks' findings.
// A click on a row opens the view that holds the hit and selects it there,
// found again by its GUID; addresses dragged from the address dock onto the
// table are searched.
#pragma once

#include <QList>
#include <QTreeWidget>
#include <QWidget>

#include "model/zt_addr.h"
#include "settings_records/zt_settings_clock.h"
#include "settings_records/zt_settings_scene.h"

class CZT_Dlg_Dock_Bottom_Search;
class CZT_Gui_Control;
class CZT_Gui_Control_Container;
class CZT_Logic_Control;
class CZT_Logic_Control_Container;
class ZT_Addr_Db;
class ZT_Search_Host;

namespace Ui {
class CZT_Dlg_Dock_Bottom_Search;
}

// Fits every column of the tree to its contents, hidden ones included.
void resize_tree_columns(QTreeWidget *tree);

class CZT_Dlg_Dock_Bottom_Search_Tree : public QTreeWidget {
    Q_OBJECT
public:
    explicit CZT_Dlg_Dock_Bottom_Search_Tree(CZT_Dlg_Dock_Bottom_Search *dock);

    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    CZT_Dlg_Dock_Bottom_Search *m_dock;
};

class CZT_Dlg_Dock_Bottom_Search : public QWidget {
    Q_OBJECT
public:
    // Result columns and row item types.
    enum Column { k_col_page, k_col_control, k_col_name, k_col_type, k_col_num, k_col_guid, k_col_addr, k_columns };
    enum Item_Type { k_item_logic = 0, k_item_control = 1, k_item_clock = 2, k_item_scene = 3 };

    // host: what the dock reads of the program (not owned); null: nothing.
    explicit CZT_Dlg_Dock_Bottom_Search(QWidget *parent = nullptr, ZT_Search_Host *host = nullptr);
    ~CZT_Dlg_Dock_Bottom_Search() override;

    ZT_Search_Host *host() const { return m_host; }
    void set_host(ZT_Search_Host *host) { m_host = host; }
    QTreeWidget *tree() const;

    // Every use of the entry's address; null only empties the table. The
    // number of rows.
    int search_address(ZT_Addr_Db *entry);
    // Every logic pin linked through the connection of that name (exact,
    // case-sensitive); an empty name only empties the table.
    int search_logic_connection(const QString &name);
    // The project checks; each says so in a box when it finds nothing.
    int search_invalid_logic_addresses();
    int search_invalid_control_addresses();
    int search_multiple_outputs();

    // Row builders; each appends one top-level row.
    QTreeWidgetItem *add_logic_row(CZT_Logic_Control_Container *page, CZT_Logic_Control *block,
                                   const ZT_Addr_Db &pin, int index, const QString &type);
    QTreeWidgetItem *add_connection_row(CZT_Logic_Control_Container *page, CZT_Logic_Control *block, int index,
                                        const QString &type);
    QTreeWidgetItem *add_control_row(CZT_Gui_Control_Container *page, CZT_Gui_Control *control, int index);
    QTreeWidgetItem *add_clock_row(const ZT_Settings_Clock::Clock &clock, const ZT_Addr_Db &entry);
    QTreeWidgetItem *add_scene_row(const ZT_Settings_Scene::Scene &scene, const ZT_Addr_Db &entry);
    QTreeWidgetItem *add_global_scene_row(const ZT_Addr_Db &entry);

    // The tree's drag tests and drop (the tree calls them).
    bool accepts_drag(const QObject *source) const;
    void drop_from(const QObject *source);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void slot_customContextMenuRequested(const QPoint &pos);
    void slot_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void slot_itemClicked(QTreeWidgetItem *item, int column);
    void on_m_toolButton_search_clicked();
    void on_m_toolButton_resize_columns_clicked();
    void on_m_toolButton_clear_clicked();

private:
    struct Row_Texts;
    QTreeWidgetItem *add_row(int kind, const Row_Texts &texts);
    // A clock or scene row: name in columns 0 and 2, GUID, searched address.
    QTreeWidgetItem *add_named_row(int kind, const QByteArray &name, const QByteArray &guid, const ZT_Addr_Db &entry);
    // The texts of a pin row but its address.
    Row_Texts pin_row_texts(CZT_Logic_Control_Container *page, CZT_Logic_Control *block, int index,
                            const QString &type) const;
    // The common frame: empty, 7 columns, wait cursor; finish fits the
    // columns and gives the count.
    void begin_search();
    int finish_search();
    // The checks' end: the box when nothing was found.
    int finish_check(const char *nothing_found);
    void search_logic_pins(const ZT_Addr_Db &entry);
    void search_controls(const ZT_Addr_Db &entry);
    void search_clocks(const ZT_Addr_Db &entry);
    void search_scenes(const ZT_Addr_Db &entry);
    QString pin_type(int direction) const;
    // The host's information box (a plain one without host).
    void notice(const QString &text);
    QList<CZT_Logic_Control_Container *> logic_pages() const;
    QList<CZT_Gui_Control_Container *> gui_pages() const;

    Ui::CZT_Dlg_Dock_Bottom_Search *ui = nullptr;
    CZT_Dlg_Dock_Bottom_Search_Tree *m_tree = nullptr;
    ZT_Search_Host *m_host = nullptr;
};
