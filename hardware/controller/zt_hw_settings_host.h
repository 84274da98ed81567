// Host coupling page of the hardware configuration (type 26, "Leitrechner"):
// the slave controllers this controller couples with, one table row each
// (record ZT_Settings_Host, messages 214 and 215). While shown it asks for
// the coupling state (216, also on every poll) and shows each slave's
// answer (217: "<guid>;<status>") in the row's status cell.
#pragma once

#include <QWidget>

#include "hardware/controller/zt_hw_msg_table.h"
#include "hardware/controller/zt_hw_settings_base.h"
#include "settings_records/zt_settings_host.h"

class QTreeWidgetItem;

namespace Ui {
class CZT_HW_Settings_Host;
}

class CZT_HW_Settings_Host : public QWidget, public CZT_HW_Settings_Base {
    Q_OBJECT
public:
    enum Column {
        k_col_name = 0,
        k_col_ip = 1,
        k_col_user = 2,
        k_col_password = 3,
        k_col_md5 = 4, // hidden
        k_col_filter_in = 5,
        k_col_filter_out = 6,
        k_col_offset_in = 7,
        k_col_offset_out = 8,
        k_col_routing = 9,
        k_col_guid = 10, // hidden
        k_col_status = 11,
        k_columns = 12
    };
    using Messages = ZT_HW_Msg_Table<CZT_HW_Settings_Host>;
    static const Messages &messages();

    // The status cell of a coupling state: text (null: left as it is, "%1"
    // the number) and colour, for states lo..hi.
    struct Status_Row {
        int lo;
        int hi;
        const char *text;
        Qt::GlobalColor colour;
    };
    static const Status_Row &status_row(int status);

    explicit CZT_HW_Settings_Host(QWidget *parent = nullptr, ZT_HW_Form *owner = nullptr);
    ~CZT_HW_Settings_Host() override;

    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void poll_status() override;
    void edit_delete() override;
    void edit_copy() override;
    void edit_cut() override;
    void edit_paste() override;

protected:
    void record_to_widgets() override;
    void widgets_to_record() override;
    void page_shown() override;

private slots:
    void on_m_checkbox_useit_clicked();
    void on_m_toolButton_add_slave_clicked();
    void on_m_toolButton_remove_slave_clicked();
    void on_m_treeWidget_itemChanged(QTreeWidgetItem *item, int column);

private:
    void on_status(const QByteArray &text);
    QTreeWidgetItem *add_row(const ZT_Settings_Host::Host &host);
    void resize_columns();
    // The edit commands: the page is marked when it is visible and its
    // slave table holds its focus.
    void mark_if_table_focused();

    Ui::CZT_HW_Settings_Host *ui;
};
