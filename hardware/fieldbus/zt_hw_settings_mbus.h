// M-Bus page (page type 27): the meters the controller reads, one table row
// each with its cell widgets (name, ID or serial number, middle group of its
// generated addresses, polling interval, addressing, frames, port, data
// points). It edits ZT_Settings_MBus (218, then 219) in the record cycle of
// its base; the rows hold the edits between a load and the next store. It
// opens the data-point dialog (231 before, 232 after, the diagnosis dock's
// raw M-Bus recording on) and the device search, marks the rows of meters
// whose answer (221) arrives, and generates the meters' group addresses
// under main group 1300.
#pragma once

#include <QVector>
#include <QWidget>

#include "hardware/controller/zt_hw_kept_values.h"
#include "hardware/controller/zt_hw_settings_base.h"
#include "settings_records/zt_settings_mbus.h"

class CZT_HW_Settings_MBus_Data;
class CZT_HW_Settings_MBus_Search;
class ZT_HW_Addr_Generation;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class CZT_HW_Settings_MBus;
}

class CZT_HW_Settings_MBus : public QWidget, public CZT_HW_Settings_Base {
    Q_OBJECT
public:
    enum Column {
        k_col_none = 0, k_col_name, k_col_id, k_col_mg, k_col_interval, k_col_typ, k_col_frames, k_col_port,
        k_col_data, k_col_status, k_column_count
    };
    // Main group of the generated addresses, and the diagnosis channel of
    // the raw M-Bus frames.
    static constexpr int k_main_group = 1300;
    static constexpr unsigned int k_diag_channel = 6;
    static constexpr int k_max_spin = 64000;
    // Data type of the generated addresses ("EIS 17 - Gleitkomma (8 Byte)").
    static constexpr int k_addr_data_typ = 17;

    CZT_HW_Settings_MBus(QWidget *parent, ZT_HW_Form *owner);
    ~CZT_HW_Settings_MBus() override;

    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void edit_delete() override;
    void edit_copy() override;
    void edit_cut() override;
    void edit_paste() override;

    // A row's port dialog and data-point dialog.
    void edit_port(QTreeWidgetItem *row);
    void edit_data(QTreeWidgetItem *row);
    // "Variablen generieren" of a row: that row's meter.
    void generate_row_addresses(QTreeWidgetItem *row);
    // Marks the rows of the meter whose answer frame this is.
    void mark_answer(const QByteArray &text);

    QTreeWidget *tree() const;
    Ui::CZT_HW_Settings_MBus *form() const { return ui; }
    CZT_HW_Settings_MBus_Data *data_dialog() const { return m_data; }
    CZT_HW_Settings_MBus_Search *search_dialog() const { return m_search; }

    ZT_MBus_Meter read_row(QTreeWidgetItem *row) const;
    void fill_row(QTreeWidgetItem *row, const ZT_MBus_Meter &entry);

public slots:
    void slot_item_commport();
    void slot_item_data();

protected:
    void record_to_widgets() override;
    void widgets_to_record() override;
    void page_hidden() override;

private slots:
    void on_m_checkbox_useit_clicked();
    void on_m_toolButton_add_slave_clicked();
    void on_m_toolButton_remove_slave_clicked();
    void on_m_toolButton_search_clicked();
    void on_m_treeWidget_customContextMenuRequested(const QPoint &pos);
    void on_m_pushButton_generate_addresses_clicked();

private:
    ZT_Settings_MBus *mbus() const;
    QTreeWidgetItem *add_row(const ZT_MBus_Meter &entry);
    void resize_columns();
    // The row of a cell widget's button.
    QTreeWidgetItem *row_of(const QObject *button, int column) const;
    bool edit_allowed() const;
    void generate_meter_addresses(ZT_HW_Addr_Generation &gen, const ZT_MBus_Meter &entry);

    Ui::CZT_HW_Settings_MBus *ui;
    CZT_HW_Settings_MBus_Data *m_data = nullptr;
    CZT_HW_Settings_MBus_Search *m_search = nullptr;
    // The copied rows by their number, with their entries at the copy for
    // rows deleted since.
    struct Copied_Row {
        int row_id = 0;
        ZT_MBus_Meter entry;
    };
    QVector<Copied_Row> m_copy;
    int m_row_ids = 0; // rows made so far; each row carries its number
    int m_loads = 0; // table rebuilds; a row taken before a dialog is stale after one
    // The stored numbers of cells beyond their editors' ranges or items.
    ZT_HW_Kept_Values m_kept;
};
