// Modbus master page (page type 11): the devices ("nodes") the controller
// polls as top-level rows of a tree, their registers as child rows, the
// editor of the current row beside it. It edits ZT_Settings_MODBUS_MASTER
// (170, then 171) in the record cycle of its base; the tree holds the edits
// between a load and the next store. The 22 columns are one table
// (zt_modbus::master_columns()): the item copies to and from the record,
// the editors, the copy texts and the ".mod" template lines all go by it.
// A node's registers become group addresses under main group 1200, one
// middle group per node (generate_node_variables).
#pragma once

#include <QIcon>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "hardware/controller/zt_hw_kept_values.h"
#include "hardware/controller/zt_hw_settings_base.h"
#include "hardware/fieldbus/zt_hw_settings_modbus_common.h"

class QTreeWidget;
class QTreeWidgetItem;
class ZT_HW_Addr_Generation;
class ZT_Settings_MODBUS_MASTER;
struct ZT_Modbus_Node;
struct ZT_Modbus_Register;

namespace Ui {
class CZT_HW_Settings_Modbus_Master;
}

namespace zt_modbus {

enum Item_Type { k_mb_node = 0, k_mb_register = 1 };
enum Master_Column {
    mm_name = 0,
    mm_node_active,
    mm_node_id,
    mm_node_mg,
    mm_node_protocol,
    mm_node_serial,
    mm_node_ip_addr,
    mm_node_ip_port,
    mm_node_timeout,
    mm_node_reserve,
    mm_node_tcp_close,
    mm_reg_active,
    mm_reg_address,
    mm_reg_count,
    mm_reg_block,
    mm_reg_type,
    mm_reg_gen,
    mm_reg_signed,
    mm_reg_change,
    mm_reg_code,
    mm_reg_factor,
    mm_reg_interval,
    k_mm_columns
};
constexpr int k_mm_node_fields = mm_node_tcp_close + 1;
constexpr int k_mm_register_fields = k_mm_columns;
constexpr int k_main_group = 1200;

// One column: header, shown, rule, the node's and the register's field
// (null: none), the editor's object name for a node and for a register
// (null: none), and the field of a register's template line.
struct Master_Column_Row {
    int column;
    const char *header;
    bool shown;
    Number_Rule rule;
    int ZT_Modbus_Node::*node_int;
    QByteArray ZT_Modbus_Node::*node_text;
    int ZT_Modbus_Register::*reg_int;
    double ZT_Modbus_Register::*reg_real;
    QByteArray ZT_Modbus_Register::*reg_text;
    const char *node_editor;
    const char *reg_editor;
    int template_field;
};
const QVector<Master_Column_Row> &master_columns();

} // namespace zt_modbus

class CZT_HW_Settings_Modbus_Master : public QWidget, public CZT_HW_Settings_Base {
    Q_OBJECT
public:
    enum Editor_Page { k_page_empty = 0, k_page_node = 1, k_page_register = 2 };

    CZT_HW_Settings_Modbus_Master(QWidget *parent, ZT_HW_Form *owner);
    ~CZT_HW_Settings_Modbus_Master() override;

    void edit_delete() override;
    void edit_copy() override;
    void edit_cut() override;
    void edit_paste() override;

    // Deletes the selected rows after the question (registers first, then
    // nodes with theirs).
    void delete_selected();
    // ".mod" templates: a node to a file, a file into a new node.
    void export_template(QTreeWidgetItem *node);
    void import_template();
    // The group addresses of a record node under 1200/its middle group.
    static void generate_node_variables(ZT_HW_Addr_Generation &gen, ZT_Modbus_Node &node);
    // "Alle Variablen neu genrieren" and the context menu's one node.
    void generate_all();
    void generate_current();

    // A row as copy text: type, then the 22 cells, each ended by a tab.
    static QString item_line(const QTreeWidgetItem *item);
    // The template line of a row (node: 11 fields, register: 22).
    static QString template_line(const QTreeWidgetItem *item);

    QTreeWidget *tree() const;
    Ui::CZT_HW_Settings_Modbus_Master *form() const { return ui; }
    const QStringList &copy_list() const { return m_copy_list; }
    QString template_folder() const;

protected:
    void record_to_widgets() override;
    void widgets_to_record() override;

private slots:
    void on_m_checkbox_useit_clicked();
    void on_m_toolButton_add_unit_clicked();
    void on_m_toolButton_add_address_clicked();
    void on_m_toolButton_remove_clicked();
    void on_m_toolButton_up_clicked();
    void on_m_toolButton_down_clicked();
    void on_m_pushButton_generate_all_clicked();
    void on_m_treeWidget_customContextMenuRequested(const QPoint &pos);
    void on_m_treeWidget_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void on_m_treeWidget_itemClicked(QTreeWidgetItem *item, int column);
    void on_m_checkBox_register_hex_clicked();
    void on_m_pushButton_node_ser_port_clicked();

private:
    ZT_HW_Kept_Values m_kept; // the record's numbers beyond their editors
    ZT_Settings_MODBUS_MASTER *master() const;
    static QTreeWidgetItem *node_of(QTreeWidgetItem *item);
    void node_to_item(const ZT_Modbus_Node &node, QTreeWidgetItem *item) const;
    // A row's cell for the record: numbers held to their editor's range.
    ZT_Modbus_Node item_to_node(const QTreeWidgetItem *item) const;
    static void register_to_item(const ZT_Modbus_Register &reg, QTreeWidgetItem *item);
    ZT_Modbus_Register item_to_register(const QTreeWidgetItem *item) const;
    void set_node_icon(QTreeWidgetItem *node) const;
    static void set_register_look(QTreeWidgetItem *reg);
    QWidget *editor(int type, int column) const;
    void show_item(QTreeWidgetItem *item);
    void store_item(QTreeWidgetItem *item);
    // An editor changed: its cell in every selected row of its kind.
    void edit_column(int type, int column);
    void add_node();
    void move_current(int step);
    // Pastes one copy text with the kept numbers of its cells; false when
    // the list is full (the paste stops).
    bool paste_line(const QString &text, const QHash<int, double> &kept);
    // Main group 1200, made when missing.
    static void make_main_group(ZT_HW_Addr_Generation &gen);
    // The page marked and the success box.
    void generation_done();

    Ui::CZT_HW_Settings_Modbus_Master *ui;
    QStringList m_copy_list;
    QVector<QHash<int, double>> m_copy_kept; // beside each copy text
    QIcon m_icon_active;
    QIcon m_icon_inactive;
    QVector<QWidget *> m_node_editors;
    QVector<QWidget *> m_register_editors;
};
