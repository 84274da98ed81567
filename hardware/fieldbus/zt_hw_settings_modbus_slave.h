// Modbus slave page (page type 12): the register map the controller serves
// to outside Modbus masters, one table row per register, each standing for
// a group address of the project, with the editor of the current row
// beside it. It edits ZT_Settings_MODBUS_SLAVE (172, then 173) in the
// record cycle of its base. Addresses come by drags from the address dock
// onto the table (the base's drop gate); a clicked row selects its address
// in the dock. The six columns are one table (zt_modbus::slave_columns()).
#pragma once

#include <QStringList>
#include <QVector>
#include <QWidget>

#include "hardware/controller/zt_hw_drop_tree.h"
#include "hardware/controller/zt_hw_kept_values.h"
#include "hardware/controller/zt_hw_settings_base.h"
#include "hardware/fieldbus/zt_hw_settings_modbus_common.h"

class QTreeWidgetItem;
class ZT_Settings_MODBUS_SLAVE;
struct ZT_Modbus_Slave_Entry;

namespace Ui {
class CZT_HW_Settings_Modbus_Slave;
}

namespace zt_modbus {

enum Slave_Column { ms_register = 0, ms_addr, ms_code, ms_type, ms_factor,
                    ms_offset, k_ms_columns };

// One column: header, shown, rule, the entry's field (null: the group
// address) and the editor's object name (null: none).
struct Slave_Column_Row {
    int column;
    const char *header;
    bool shown;
    Number_Rule rule;
    int ZT_Modbus_Slave_Entry::*entry_int;
    double ZT_Modbus_Slave_Entry::*entry_real;
    const char *editor;
};
const QVector<Slave_Column_Row> &slave_columns();

} // namespace zt_modbus

class CZT_HW_Settings_Modbus_Slave : public QWidget, public CZT_HW_Settings_Base {
    Q_OBJECT
public:
    // The register table: address drags from the dock's tree only, not in
    // Login/Play; the row under a drag becomes current.
    class TreeWidget : public CZT_HW_Drop_Tree {
    public:
        explicit TreeWidget(CZT_HW_Settings_Modbus_Slave *page);

    protected:
        void dragEnterEvent(QDragEnterEvent *event) override;
        void dragMoveEvent(QDragMoveEvent *event) override;
        void dragLeaveEvent(QDragLeaveEvent *event) override;

    private:
        CZT_HW_Settings_Modbus_Slave *m_page;
    };

    CZT_HW_Settings_Modbus_Slave(QWidget *parent, ZT_HW_Form *owner);
    ~CZT_HW_Settings_Modbus_Slave() override;

    void edit_delete() override;
    void edit_copy() override;
    void edit_cut() override;
    void edit_paste() override;

    // A drop of the dock's selected addresses onto a row (null: empty
    // space); false when refused (another source, gate closed, Login/Play).
    bool drop_addresses(QTreeWidgetItem *target, const QObject *source);

    // A row as copy text: the six cells, each ended by ";".
    static QString row_line(const QTreeWidgetItem *row);

    TreeWidget *tree() const { return m_tree; }
    Ui::CZT_HW_Settings_Modbus_Slave *form() const { return ui; }
    const QStringList &copy_list() const { return m_copy_list; }

protected:
    void record_to_widgets() override;
    void widgets_to_record() override;

private slots:
    void on_m_checkbox_useit_clicked();
    void on_m_spinBox_node_id_valueChanged(int value);
    void on_m_spinBox_node_ip_port_valueChanged(int value);
    void on_m_toolButton_add_unit_clicked();
    void on_m_toolButton_remove_clicked();
    void on_m_toolButton_up_clicked();
    void on_m_toolButton_down_clicked();
    void slot_tree_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void slot_tree_itemClicked(QTreeWidgetItem *item, int column);
    void slot_tree_customContextMenuRequested(const QPoint &pos);

private:
    ZT_HW_Kept_Values m_kept; // the record's numbers beyond their editors
    ZT_Settings_MODBUS_SLAVE *slave() const;
    void show_register_row(QTreeWidgetItem *row);
    void store_register_row(QTreeWidgetItem *row);
    // An editor changed: its cell in every selected row.
    void edit_column(int column);
    // A new row at the end: register number = rows after appending.
    QTreeWidgetItem *append_row(const QStringList &cells, bool editable);
    // Deletes the selected rows (asking when more than one); true when it did.
    bool delete_rows();
    void move_current(int step);
    void update_editors_enabled();

    Ui::CZT_HW_Settings_Modbus_Slave *ui;
    TreeWidget *m_tree = nullptr;
    QVector<QWidget *> m_editors;
    QStringList m_copy_list;
    QVector<QHash<int, double>> m_copy_kept; // beside each copy text
};
