// The page of the maker's modular I/O bus ("IO tarnovalis", page type 30):
// the heads (the controller's CPU, bus couplers) as top-level rows of a
// tree, their extension modules as child rows, the editor of the current
// row beside it. It edits ZT_Settings_IXB (350, then 351) in the record
// cycle of its base; the tree holds the edits between a load and the next
// store. The twelve columns are one table (zt_ixb_page::columns()), the
// module types one catalogue (zt_hw_settings_ixb_catalogue.h). From the
// context menu a module's options are set (CZT_HW_Settings_IXB_Dlg_Opt),
// the plugged-in modules of a head are read back (354; 355, 356 with
// CZT_HW_Settings_IXB_Dlg_IO_List) and the channels' group addresses are
// generated (main group 2000 + head ID, middle group = position).
#pragma once

#include <QTreeWidget>
#include <QWidget>

#include "hardware/controller/zt_hw_msg_table.h"
#include "hardware/controller/zt_hw_settings_base.h"

class QMenu;
class ZT_Settings_IXB;
struct ZT_IXB_Device;
struct ZT_IXB_Module;

namespace Ui {
class CZT_HW_Settings_IXB;
}

namespace zt_ixb_page {

enum Item_Type { k_head = 0, k_module = 1 };
enum Column {
    col_cpu = 0, col_io, col_comment, col_typ, col_options, col_pos, col_priority, col_id,
    col_comm_typ, col_comm_name, col_comm_baud, col_timeout, k_column_count
};

// One column: its header, whether it shows, and the head and module field
// it carries (null: none).
struct Column_Row {
    int column;
    const char *header;
    bool shown;
    QString (*head_get)(const ZT_IXB_Device &);
    void (*head_set)(ZT_IXB_Device &, const QString &);
    QString (*module_get)(const ZT_IXB_Module &);
    void (*module_set)(ZT_IXB_Module &, const QString &);
};
const QVector<Column_Row> &columns();

} // namespace zt_ixb_page

class CZT_HW_Settings_IXB : public QWidget, public CZT_HW_Settings_Base {
    Q_OBJECT
public:
    enum Editor_Page { k_page_empty = 0, k_page_head = 1, k_page_module = 2 };
    static constexpr int k_main_group_base = 2000;

    CZT_HW_Settings_IXB(QWidget *parent, ZT_HW_Form *owner);
    ~CZT_HW_Settings_IXB() override;

    void sync_settings(bool to_project) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;

    // The catalogue: a type's translated description, or its order code;
    // "Unbekannt" outside 0 to 27.
    static QString module_text(int type, bool order_code);

    // Appends a module row of the type with the catalogue's defaults to the
    // head, current and selected; false ("Höchstens %1 Einträge.") when the
    // head is full.
    bool add_module_item(QTreeWidgetItem *head, int type);
    // Heads 0, 1, ... and modules 1, 2, ... in the "Pos" column.
    void renumber_items();
    // The addresses of one head or module into the project's address tree.
    void generate_variables(int type, int head_id, int position, const QString &name);
    // The generation run of the button (null: every head), of a head with
    // its modules or of one module, after the question.
    void generate(QTreeWidgetItem *item);
    // Asks the controller for the plugged-in modules of the head (or the
    // head of a module); false when nothing was sent.
    bool request_bus_config(QTreeWidgetItem *item);
    // The option dialog for a module row; true when taken over.
    bool edit_options(QTreeWidgetItem *module);
    // Deletes the row without marking the page (the context menu's "Löschen").
    void delete_item(QTreeWidgetItem *item);

    // The add menus (entries carry the type as data) and the context menu.
    void fill_head_menu(QMenu *menu);
    void fill_module_menu(QMenu *menu);
    void fill_context_menu(QMenu *menu, QTreeWidgetItem *current);

    QTreeWidget *tree() const;
    Ui::CZT_HW_Settings_IXB *form() const { return ui; }

protected:
    void record_to_widgets() override;
    void widgets_to_record() override;

private slots:
    void on_m_checkbox_useit_clicked();
    void on_m_toolButton_add_cpu_clicked();
    void on_m_toolButton_add_io_clicked();
    void on_m_toolButton_remove_clicked();
    void on_m_toolButton_up_clicked();
    void on_m_toolButton_down_clicked();
    void on_m_pushButton_generate_address_clicked();
    void on_m_toolButton_read_bus_config_clicked();
    void on_m_treeWidget_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void on_m_treeWidget_itemClicked(QTreeWidgetItem *item, int column);
    void on_m_treeWidget_customContextMenuRequested(const QPoint &pos);
    void on_m_spinBox_cpu_id_valueChanged(int value);
    void on_m_spinBox_cpu_priority_valueChanged(int value);
    void on_m_lineEdit_cpu_comment_textChanged(const QString &text);
    void on_m_spinBox_io_priority_valueChanged(int value);
    void on_m_lineEdit_io_comment_textChanged(const QString &text);

private:
    static const ZT_HW_Msg_Table<CZT_HW_Settings_IXB> &messages();
    ZT_Settings_IXB *ixb() const;
    static QTreeWidgetItem *head_of(QTreeWidgetItem *item);
    // Appends a head row of type 0 or 1 with its defaults (add_cpu's choice).
    void add_head(int type);
    void load_item_editors(QTreeWidgetItem *item);
    void store_item_editors(QTreeWidgetItem *item);
    // Writes the text into the column of every selected row of the kind.
    void write_selected(int kind, int column, const QString &text);
    void move_current(int step);
    void fit_columns();
    // Read-back replies.
    void on_module_list(const QByteArray &text);
    void on_read_error(const QByteArray &text);
    void take_modules(const QVector<int> &types);

    Ui::CZT_HW_Settings_IXB *ui;
    // Counts the tree's reloads and deletions: a row taken before a menu, question or
    // dialog ran is used after it only when the tree was not rebuilt meanwhile.
    int m_loads = 0;
};
