// 1-Wire page (page type 13): the 1-Wire modules the controller reads
// through owfs, one table row each (type, ID, serial number, name, offset
// and the last reported value). It edits ZT_Settings_OWFS (160, then 162)
// in the record cycle of its base; the table holds the edits between a load
// and the next store. The controller's device report (163 asks, 164
// answers) fills the value column and offers its devices for adding. The
// generation makes one address per module under main group 1100 "1-WIRE",
// middle group = type, sub group = ID.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>
#include <QWidget>

#include "hardware/controller/zt_hw_settings_base.h"

class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class ZT_HW_Addr_Generation;
class ZT_Settings_OWFS;
struct ZT_OWFS_Device;

namespace Ui {
class CZT_HW_Settings_Owfs;
}

namespace zt_owfs {

enum Column { col_typ = 0, col_id, col_serial, col_name, col_offset, col_value, k_column_count };

// A table column: its header and the module field it carries (null for
// the reported value, which is not stored).
struct Column_Row {
    int column;
    const char *header; // translated in the page's context
    QString (*get)(const ZT_OWFS_Device &);
    void (*set)(ZT_OWFS_Device &, const QString &);
};
const QVector<Column_Row> &owfs_columns();

} // namespace zt_owfs

class CZT_HW_Settings_Owfs : public QWidget, public CZT_HW_Settings_Base {
    Q_OBJECT
public:
    static constexpr int k_main_group = 1100;
    static constexpr const char *k_main_name = "1-WIRE";
    static constexpr int k_eis_type = 9;

    // One line of the device report: type, serial number, name and value,
    // split at tabs keeping empty fields (an empty value is a field too); a
    // line of fewer than four fields gives four empty texts.
    struct Device_Line {
        QString typ;
        QString serial;
        QString name;
        QString value;
        QString text; // the line as reported

        static Device_Line from_text(const QByteArray &line);
    };

    CZT_HW_Settings_Owfs(QWidget *parent, ZT_HW_Form *owner);
    ~CZT_HW_Settings_Owfs() override;

    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void on_connect(bool connected) override;
    void set_online(bool online) override;

    // The device report (164): its lines replace the list, the value
    // column follows.
    void on_report(const QByteArray &text);
    const QList<Device_Line> &device_lines() const { return m_lines; }
    // One entry per reported device; devices already in the table disabled.
    void fill_device_menu(QMenu *menu) const;
    // The largest ID of the table plus 1, 0 for an empty table.
    int next_id() const;
    // The first row of that serial number, or null.
    QTreeWidgetItem *row_of_serial(const QString &serial) const;

    QTreeWidget *tree() const;
    Ui::CZT_HW_Settings_Owfs *form() const { return ui; }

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
    void on_m_treeWidget_customContextMenuRequested(const QPoint &pos);
    void on_pushButton_clicked();
    void on_m_toolButton_update_clicked();

private:
    ZT_Settings_OWFS *owfs() const;
    QTreeWidgetItem *new_device_row();
    void fit_columns();
    // Deletes the current row, if there is one, and marks the page.
    void remove_current();
    void move_current(int step);
    // Asks, then generates the addresses of every row (main group 1100
    // removed first) or of the current row.
    void generate(bool all);
    void generate_variables(ZT_HW_Addr_Generation &gen, QTreeWidgetItem *row);

    Ui::CZT_HW_Settings_Owfs *ui;
    QList<Device_Line> m_lines;
};
