// "Eigenschaften Untergruppe": edits the addresses selected in the address
// dock (name with placeholders, type, sign, read options, listening
// addresses; the sub group of a single one). Every change but the sub group
// goes into the project at once, for all of them; OK applies the sub group.
// The dock makes it once and shows it without blocking. It keeps the
// addresses' numbers, never the dock's rows: each edit looks every address
// up, skips one that is gone and refreshes its row when there is one.
#pragma once

#include <QDialog>
#include <QList>
#include <QListWidget>
#include <functional>

#include "model/zt_addr.h"

class CZT_Dlg_Address_Properties_UG;
class CZT_Dlg_Dock_Address;
class ZT_Addr_Db;
class ZT_Addr_Tree;

namespace Ui {
class CZT_Dlg_Address_Properties_UG;
}

// The listening addresses, "hg/mg/ug" each; takes drags from the dock's tree.
class CZT_Dlg_Address_Properties_UG_ListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit CZT_Dlg_Address_Properties_UG_ListWidget(CZT_Dlg_Address_Properties_UG *dialog, QWidget *parent);

    // A drag from source is taken: the dock's own tree only.
    bool accepts_source(const QObject *source) const;
    // The drop of a drag from the dock's tree: appends every selected address
    // of the tree not yet listed, then stores the list.
    void drop_tree_selection();

    CZT_Dlg_Address_Properties_UG *m_dialog = nullptr;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

class CZT_Dlg_Address_Properties_UG : public QDialog {
    Q_OBJECT
public:
    explicit CZT_Dlg_Address_Properties_UG(CZT_Dlg_Dock_Address *dock);
    ~CZT_Dlg_Address_Properties_UG() override;

    // Fills the dialog from the dock's leading run of selected addresses; an
    // empty run leaves it as it was.
    void load_selection();
    void show_for_selection();
    int exec() override;
    // Every selected address gets the list's listening addresses.
    void store_listen_addresses();
    // Appends an entry unless the list is full (then a notice); false when
    // it was refused.
    bool append_listen(const ZT_Addr &addr);

    CZT_Dlg_Dock_Address *dock() const { return m_dock; }
    CZT_Dlg_Address_Properties_UG_ListWidget *listen_list() const { return m_list_listen; }
    const QList<ZT_Addr> &selected() const { return m_selected; }

public slots:
    void on_m_lineEdit_Name_textChanged(const QString &text);
    void on_m_comboBox_data_typ_currentIndexChanged(int index);
    void on_m_checkBox_vorzeichen_clicked();
    void on_m_checkBox_read_on_init_clicked();
    void on_m_checkBox_zyklisch_lesen_clicked();
    void on_m_checkBox_read_ack_clicked();
    void on_toolButton_addr_add_clicked();
    void on_m_lineEdit_addr_add_returnPressed();
    void on_toolButton_addr_del_clicked();
    void on_pushButton_Ok_clicked();

private:
    ZT_Addr_Tree *tree() const;
    // Runs edit on every selected address still in the project, then
    // refreshes its row; does nothing while the dialog fills itself.
    void edit_each(const std::function<void(ZT_Addr_Db &db)> &edit);
    void set_name_label(int data_typ);
    void add_typed();

    bool m_updating = false;
    int m_ug_old = 0;
    CZT_Dlg_Dock_Address *m_dock = nullptr;
    QList<ZT_Addr> m_selected;
    // The first selected row's numbers (a group row: its groups, sub group 0).
    ZT_Addr m_first;
    CZT_Dlg_Address_Properties_UG_ListWidget *m_list_listen = nullptr;
    Ui::CZT_Dlg_Address_Properties_UG *m_ui = nullptr;
};
