// DCON module bus page ("IO Bus DCON", page type 14): the bus settings and
// the ordered module list of ZT_Settings_ADAM (150, then 152) in the record
// cycle of its base, each module's bus error counter (155 asks, 156
// answers, 157 resets), the generation of the modules' group addresses
// (main group 1000, middle group = bus ID) and two tools it keeps: the
// programming console and the firmware update. Module types come from
// the catalogue (zt_adam_catalogue.h).
#pragma once

#include <QWidget>

#include "hardware/controller/zt_hw_msg_table.h"
#include "hardware/controller/zt_hw_settings_base.h"

class CZT_HW_Settings_Adam_Fw_Update;
class CZT_HW_Settings_Adam_Prg;
class ZT_HW_Addr_Generation;
class QAction;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class ZT_Settings_ADAM;

namespace Ui {
class CZT_HW_Settings_Adam;
}

class CZT_HW_Settings_Adam : public QWidget, public CZT_HW_Settings_Base {
    Q_OBJECT
public:
    enum Column { k_col_type = 0, k_col_type_text, k_col_id, k_col_priority, k_col_name, k_col_errors, k_col_guid };
    enum Editor_Page { k_page_empty = 0, k_page_module = 1 };
    // Shown in the error counter column while a report is asked for.
    static constexpr const char k_errors_pending[] = ".....";

    CZT_HW_Settings_Adam(QWidget *parent, ZT_HW_Form *owner);
    ~CZT_HW_Settings_Adam() override;

    void set_online(bool online) override;
    void on_telegram(const ZT_Addr_Tgm &tgm) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void on_connect(bool connected) override;
    void poll_status() override;

    // The add menu: the catalogue's groups with their entries (data: the
    // type number); add_module takes a choice (false when refused: the list
    // is full). The new row gets the largest ID plus one, at most 255.
    void fill_add_menu(QMenu *menu);
    bool add_module(int type);
    // The current row's context menu (empty without one); each entry's data
    // is its Tool, which run_tool runs on the current row.
    enum Tool { k_tool_generate = 1, k_tool_console, k_tool_firmware };
    void fill_context_menu(QMenu *menu);
    void run_tool(int tool);
    // Error counters of every row "....." and 155 sent.
    void refresh_status();

    // Addresses of one module into the address tree (main group 1000 when
    // missing, the middle group, the channels); a type without channels
    // writes only the main group.
    void generate_module_variables(int type, int module_id, const QString &name);
    // "Variablen generieren" on the current row, and the full regeneration:
    // both ask first; false when not answered Yes.
    bool generate_current();
    bool generate_all();
    // "ID Programmieren" without running the console: the record stored, a
    // changed address tree uploaded, the console given the current row.
    bool prepare_console();

    QTreeWidget *tree() const;
    Ui::CZT_HW_Settings_Adam *form() const { return ui; }
    CZT_HW_Settings_Adam_Prg *console() const { return m_prg; }
    CZT_HW_Settings_Adam_Fw_Update *firmware() const { return m_fw; }

protected:
    void record_to_widgets() override;
    void widgets_to_record() override;
    void page_shown() override;

private slots:
    void on_m_checkbox_useit_clicked();
    void on_m_toolButton_add_clicked();
    void on_m_toolButton_remove_clicked();
    void on_m_toolButton_up_clicked();
    void on_m_toolButton_down_clicked();
    void on_pushButton_clicked();
    void on_m_treeWidget_customContextMenuRequested(const QPoint &pos);
    void on_m_comboBox_comm_typ_currentIndexChanged(int index);
    void on_m_toolButton_bus_status_clicked();
    void on_m_toolButton_bus_status_reset_clicked();
    void on_m_lineEdit_name_textChanged(const QString &text);
    void on_m_spinBox_priority_valueChanged(int value);
    void on_m_treeWidget_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void on_m_treeWidget_itemClicked(QTreeWidgetItem *item, int column);

private:
    static const ZT_HW_Msg_Table<CZT_HW_Settings_Adam> &messages();
    ZT_Settings_ADAM *adam() const;
    void on_status(const QByteArray &text);
    void load_module_editors(QTreeWidgetItem *row);
    void store_module_editors(QTreeWidgetItem *row);
    QTreeWidgetItem *create_module_item(int type);
    void write_module_variables(ZT_HW_Addr_Generation &gen, int type, int module_id, const QString &name);
    void move_current(int step);
    void fit_columns();

    Ui::CZT_HW_Settings_Adam *ui;
    CZT_HW_Settings_Adam_Prg *m_prg = nullptr;
    CZT_HW_Settings_Adam_Fw_Update *m_fw = nullptr;
};
