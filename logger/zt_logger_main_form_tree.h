// One view tab of the data-monitoring form: the view's logged addresses, one
// top-level row (an address-tree row) per address, with the channel's name,
// its show check box and its legend colours. Addresses come in by drops
// from the address dock's tree.
#pragma once

#include <QString>
#include <QTreeWidget>

#include "model/zt_addr.h"

class CZT_Logger_Main_Form;
class CZT_Dlg_Dock_Address_Item_UG;
class ZT_Settings_Logger_View;

class CZT_Logger_Main_Form_Tree : public QTreeWidget {
public:
    enum Column {
        k_col_group = 0,
        k_col_name = 1,
        k_col_value = 2,
        k_col_type = 3,
        k_col_read_init = 4,
        k_col_read_cyclic = 5,
        k_col_address = 6,
        k_col_listen = 7,
        k_col_legend = 8,
        k_col_data = 9,
        k_columns = 10,
    };

    CZT_Logger_Main_Form_Tree(CZT_Logger_Main_Form *form, const QString &guid, QWidget *parent);

    // The top-level row of the address, or null.
    CZT_Dlg_Dock_Address_Item_UG *item_of_address(const ZT_Addr &addr);
    // Every column to its contents, then column 0 to 120 pixels.
    void fit_columns();
    // Brings the address into the view with its channel; null, nothing
    // changed, when the address is not in the project's address tree or the
    // view is full.
    CZT_Dlg_Dock_Address_Item_UG *add_address(const ZT_Addr &addr, ZT_Settings_Logger_View *view);
    // The row's address, read back from its "Adresse" column.
    static ZT_Addr address_of(const QTreeWidgetItem *item);

    QString m_str_guid;
    CZT_Logger_Main_Form *m_form;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // false: the view is full and the address is not in it.
    bool take_dropped(const ZT_Addr &addr, ZT_Settings_Logger_View *view);
};
