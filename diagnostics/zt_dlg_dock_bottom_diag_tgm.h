// Telegram monitor "Telegramme": one row per telegram (message 41) that
// passes the module and address filters, with the address's name and value
// from the project, and the start and stop of the controller's reporting
// (42/43 on channel 0).
#pragma once

#include <QList>
#include <QTreeWidget>
#include <QWidget>

#include "diagnostics/zt_dlg_dock_bottom_diag_base.h"

namespace Ui {
class CZT_Dlg_Dock_Bottom_Diag_Tgm;
}
class CZT_Dlg_Dock_Address_Item_UG;
class CZT_Dlg_Dock_Bottom_Diag_Tgm;
class QCheckBox;
class QPushButton;
class QTableWidget;
class QToolButton;
class ZT_Addr_Db;

// The address filter: addresses dragged in from the address dock.
class CZT_Dlg_Dock_Bottom_Diag_Tgm_Tree : public QTreeWidget
{
    Q_OBJECT
public:
    CZT_Dlg_Dock_Bottom_Diag_Tgm_Tree(QWidget *parent, CZT_Dlg_Dock_Bottom_Diag_Tgm *tab);

    // The top-level item of that address, or null.
    CZT_Dlg_Dock_Address_Item_UG *find_address_item(int hg, int mg, int ug) const;
    // The entry's item, made when there is none.
    CZT_Dlg_Dock_Address_Item_UG *add_address(ZT_Addr_Db *db);

    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    CZT_Dlg_Dock_Bottom_Diag_Tgm *m_tab;
};

class CZT_Dlg_Dock_Bottom_Diag_Tgm : public QWidget, public CZT_Dlg_Dock_Bottom_Diag_Base
{
    Q_OBJECT
public:
    // Source modules with a check box: 1 to 29.
    static constexpr int k_module_boxes = 29;

    explicit CZT_Dlg_Dock_Bottom_Diag_Tgm(QWidget *parent, ZT_Diag_Host *host = nullptr);
    ~CZT_Dlg_Dock_Bottom_Diag_Tgm() override;

    void on_raw_message(CZT_Network_Msg *, unsigned char *) override {}
    void on_trace(CZT_Network_Msg *, unsigned char *) override {}
    void on_tgm(CZT_Network_Msg *msg, ZT_Addr_Tgm *tgm) override;
    void on_connect(bool connected) override;
    void set_online(bool) override {}
    void edit_copy() override;
    void edit_delete() override;
    void on_timer() override;

    QTableWidget *table() const;
    CZT_Dlg_Dock_Bottom_Diag_Tgm_Tree *filter_list() const { return m_filter; }
    QToolButton *play_button() const;
    QToolButton *autoscroll_button() const;
    QToolButton *filter_button() const;
    QWidget *module_pane() const;
    const QList<QCheckBox *> &module_boxes() const { return m_module_boxes; }
    QPushButton *all_on_button() const { return m_all_on; }
    QPushButton *all_off_button() const { return m_all_off; }
    // The clear button: the rows go.
    void clear_rows();
    // The table menu's "Löschen": every item goes, the column titles too;
    // the rows stay as empty rows.
    void clear_items();
    // The filter menu's entries.
    void remove_selected_filters();
    void clear_filters();

public slots:
    void on_m_toolButton_play_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void slot_tgm_customContextMenuRequested(const QPoint &pos);
    void slot_cellClicked(int row, int col);
    void slot_filter_customContextMenuRequested(const QPoint &pos);
    void slot_filter_itemClicked(QTreeWidgetItem *item, int column);
    void on_m_toolButton_clear_clicked();
    void on_m_toolButton_resize_columns_clicked();
    void slot_cb_filter_clicked() {}
    void slot_cb_filter_all();
    void slot_cb_filter_none();
    void on_m_toolButton_filter_clicked();

private:
    void create_module_check_box(int module, QWidget *pane);
    // Selects the address of an "a/b/c" text in the address dock.
    void select_in_dock(const QString &text);
    void fit_columns();

    CZT_Dlg_Dock_Bottom_Diag_Tgm_Tree *m_filter = nullptr;
    QPushButton *m_all_on = nullptr;
    QPushButton *m_all_off = nullptr;
    QList<QCheckBox *> m_module_boxes;
    Ui::CZT_Dlg_Dock_Bottom_Diag_Tgm *ui;
};
