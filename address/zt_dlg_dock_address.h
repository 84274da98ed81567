// The address dock "Variablen": the project's group addresses as a tree of
// main groups, middle groups and addresses, with live values, the changed
// mark, the title count and the dock's commands (context menu, "+" menu,
// delete, copy and paste, listening addresses, read, send and copy value,
// search, help). The project store is the master: every command changes
// the store first and then the rows concerned.
#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include "address/zt_dlg_dock_address_item.h"
#include "model/zt_addr.h"
#include "model/zt_addr_tgm.h"
#include "net/zt_address_dock.h"

class CZT_Dlg_Address_Properties_UG;
class CZT_Dlg_Dock_Address_Tree;
class CZT_Dlg_SendValue;
class QMenu;
class QTreeWidgetItem;
class ZT_Address_Host;
class ZT_Project_Store;
struct ZT_Dock_Menu_Row;

namespace Ui {
class CZT_Dlg_Dock_Address;
}

// Codes of the context menu's entries.
enum ZT_Dock_Context_Code {
    k_dock_cmd_send_value = 1,
    k_dock_cmd_read_value = 2,
    k_dock_cmd_copy_value = 3,
    k_dock_cmd_add_mg = 11,
    k_dock_cmd_add_ug = 12,
    k_dock_cmd_properties = 100,
    k_dock_cmd_copy_address = 200,
    k_dock_cmd_paste_listen = 201,
    k_dock_cmd_delete = 202,
    k_dock_cmd_clear_listen = 203,
    k_dock_cmd_search = 204,
};

// Codes of the "+" menu's entries.
enum ZT_Dock_Add_Code {
    k_dock_add_hg = 0,
    k_dock_add_esf_import = 100,
    k_dock_add_zta_import = 101,
    k_dock_add_export_all = 102,
    k_dock_add_export_selected = 103,
};

// The title's recount, in 100 ms ticks after the last change (5 s).
constexpr int k_dock_title_ticks = 50;
constexpr int k_dock_listen_max = k_addr_listen_read_max;

class CZT_Dlg_Dock_Address : public QWidget, public ZT_Address_Dock {
    Q_OBJECT
public:
    // host null: the installed host (address_env()).
    explicit CZT_Dlg_Dock_Address(QWidget *parent = nullptr, ZT_Address_Host *host = nullptr);
    ~CZT_Dlg_Dock_Address() override;

    // false: rebuilds the tree from the project; true: nothing.
    void sync_tree(bool to_project) override;
    void set_modified(bool modified) override;
    bool is_modified() const override { return m_modified; }
    void resize_columns();
    void update_title();
    CZT_Dlg_Dock_Address_Item_UG *find_item(int hg, int mg, int ug) const;
    CZT_Dlg_Dock_Address_Item_UG *find_item(const ZT_Addr &addr) const;
    QTreeWidgetItem *select_address(int hg, int mg, int ug) override;
    QTreeWidgetItem *select_address(const ZT_Addr &addr);
    // Shows the telegram's value in the rows of every address it concerns.
    void on_telegram(ZT_Addr_Tgm tgm);
    bool is_own_tree(const QObject *widget) const override;
    QTreeWidget *address_tree() override;
    CZT_Dlg_Dock_Address_Tree *get_tree() const { return m_tree; }

    // The menus' entries for the current selection and state.
    void fill_context_menu(QMenu *menu);
    void fill_add_menu(QMenu *menu);
    // Runs the command of a context menu or "+" menu code.
    void run_context_command(int code);
    void run_add_command(int code);

    // One 100 ms tick: the title countdown, which writes the count once
    // when it runs out.
    void title_tick();
    int title_countdown() const { return m_title_countdown; }
    // Addresses remembered by Copy and texts by "Adressen kopieren".
    const QList<ZT_Addr> &copied() const { return m_list_copy; }
    const QStringList &copied_listen() const { return m_list_copy_listen; }
    CZT_Dlg_SendValue *send_value_dialog() const { return m_dlg_send_value; }
    CZT_Dlg_Address_Properties_UG *properties_ug_dialog() const { return m_dlg_properties_ug; }
    // Runs the add dialog of a level (k_addr_item_hg, _mg, _ug); a result
    // of 1 marks the addresses changed.
    void add_groups(int level);
    QString modified_mark() const;
    ZT_Address_Host &host() const;

public slots:
    void slot_tree_itemChanged(QTreeWidgetItem *item, int column);
    void slot_tree_itemClicked(QTreeWidgetItem *item, int column);
    void slot_tree_itemPressed(QTreeWidgetItem *item, int column);
    void slot_tree_itemSelectionChanged();
    void slot_tree_customContextMenuRequested(const QPoint &pos);
    void slot_tree_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void slot_add_address();
    void slot_address_properties();
    bool onButtonHelp();
    bool slot_delete();
    bool slot_copy();
    bool slot_cut();
    bool slot_paste();
    void slot_copy_address();
    void slot_paste_address();
    void slot_clear_listen();
    void slot_search();
    void slot_send_value();
    void slot_read_value();
    void slot_copy_value();
    // "Adressen importieren (ESF)" / "(ZTA)"; the export writes every
    // address, or with selection set the selected items' addresses.
    void slot_esf_import();
    void slot_csv_import();
    void slot_csv_export(bool selection = false);

private slots:
    void on_m_toolButton_add_hg_clicked();
    void on_m_toolButton_remove_clicked();
    void on_pushButton_Search_clicked();
    void on_m_lineEdit_find_returnPressed();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    ZT_Project_Store *store() const;
    ZT_Addr_Db *find_db(const QTreeWidgetItem *item) const;
    bool tree_has_focus() const;
    bool row_shown(const ZT_Dock_Menu_Row &row) const;
    bool row_enabled(const ZT_Dock_Menu_Row &row) const;
    void fill_menu(QMenu *menu, const ZT_Dock_Menu_Row *rows, int count);
    int exec_menu(void (CZT_Dlg_Dock_Address::*fill)(QMenu *));
    void run_command(const ZT_Dock_Menu_Row *rows, int count, int code);
    QList<QTreeWidgetItem *> selection() const;
    QString choose_import_file(const QString &filter);
    template <class Dialog>
    void run_import(const QString &filter);
    // The tree from the store, the title left as it is.
    void rebuild_tree();
    // Addresses added or removed: the title's count once the countdown
    // runs out, restarted by every further change.
    void addresses_changed();

    CZT_Dlg_Dock_Address_Tree *m_tree = nullptr;
    bool m_rebuilding = false;
    CZT_Dlg_SendValue *m_dlg_send_value = nullptr;
    CZT_Dlg_Address_Properties_UG *m_dlg_properties_ug = nullptr;
    bool m_modified = false;
    // Copies are remembered as addresses: they outlive a rebuild.
    QList<ZT_Addr> m_list_copy;
    QStringList m_list_copy_listen;
    int m_title_countdown = 0;
    Ui::CZT_Dlg_Dock_Address *m_ui = nullptr;
    ZT_Address_Host *m_host = nullptr;
    int m_timer_id = 0;
};
