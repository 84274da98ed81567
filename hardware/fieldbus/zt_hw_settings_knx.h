// KNX interface page (page type 10): how the controller reaches the KNX
// bus (interface type, port, its own physical address, timing, routing and
// the KNX-IP gateways). It edits ZT_Settings_KNX (110, then 112) in the
// record cycle of its base, asks for the interface status (113) when shown
// and on every poll while visible, and shows the answers: 114 for a serial
// or USB interface, 116 for one gateway connection. What each interface
// type shows and which message feeds its status label is one table.
#pragma once

#include <QVector>
#include <QWidget>

#include "hardware/controller/zt_hw_kept_values.h"
#include "hardware/controller/zt_hw_settings_base.h"

class QTreeWidget;
class QTreeWidgetItem;
class ZT_Settings_KNX;

namespace Ui {
class CZT_HW_Settings_KNX;
}

namespace zt_knx {

// Where the status label of an interface type takes its text from.
enum Status_Feed {
    k_feed_port,    // 114: port state and counters
    k_feed_gateway, // 116: the gateway connection (114 ignored)
    k_feed_none,    // 114 resets the label to "------"
};

struct Interface_Type {
    int index;         // of the interface combo, stored as m_comm_port_typ
    const char *label; // translated in the page's context
    bool port_field;   // the port name field shows
    bool gateway_box;  // the gateway list is enabled
    int use_onboard;   // m_use_knx_onboard
    Status_Feed feed;
};
const QVector<Interface_Type> &interface_types();
// The row of a combo index, or null (no current item, or beyond the list).
const Interface_Type *interface_type(int index);
// m_use_knx_onboard of a combo index: the row's, 1 without a current item,
// 0 beyond the list.
int use_onboard(int index);

enum Gateway_Column { col_name = 0, col_ip, col_port, col_status, k_gateway_columns };

} // namespace zt_knx

class CZT_HW_Settings_KNX : public QWidget, public CZT_HW_Settings_Base {
    Q_OBJECT
public:
    CZT_HW_Settings_KNX(QWidget *parent, ZT_HW_Form *owner);
    ~CZT_HW_Settings_KNX() override;

    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void poll_status() override;

    // The status messages' texts (zero byte and beyond already cut off).
    void on_port_status(const QByteArray &text);
    void on_gateway_status(const QByteArray &text);

    QTreeWidget *tree() const;
    Ui::CZT_HW_Settings_KNX *form() const { return ui; }

protected:
    void record_to_widgets() override;
    void widgets_to_record() override;
    void page_shown() override;

private slots:
    void on_m_checkbox_useit_clicked();
    void on_m_comboBox_comm_typ_currentIndexChanged(int index);
    void on_m_toolButton_add_slave_clicked();
    void on_m_toolButton_remove_slave_clicked();
    void on_m_comboBox_routing_currentIndexChanged(int index);

private:
    ZT_Settings_KNX *knx() const;
    // Port field, gateway box and frame as the interface type and the
    // header say.
    void apply_view();
    // Paints the IP cell of a row red while it is empty (the row is not
    // stored then); true when it is empty.
    static bool mark_empty_ip(QTreeWidgetItem *row);
    QTreeWidgetItem *append_row(const QString &name, const QString &ip, const QString &port);

    // A gateway row's port as the record held it.
    static constexpr int k_stored_port_role = Qt::UserRole + 1;

    Ui::CZT_HW_Settings_KNX *ui;
    ZT_HW_Kept_Values m_kept;
};
