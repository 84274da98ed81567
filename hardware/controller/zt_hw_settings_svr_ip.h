// Network page of the hardware configuration (type 1, no tree entry): reads
// the controller's IP address, mask, gateway and DNS server (310/311),
// writes them back (312/313) and offers the restart (300) that applies them.
#pragma once

#include "hardware/controller/zt_hw_direct_page.h"
#include "hardware/controller/zt_hw_msg_table.h"

class QLineEdit;

namespace Ui {
class CZT_HW_Settings_Svr_IP;
}

class CZT_HW_Settings_Svr_IP : public CZT_HW_Direct_Page {
    Q_OBJECT
public:
    using Messages = ZT_HW_Msg_Table<CZT_HW_Settings_Svr_IP>;
    static const Messages &messages();
    // The second DNS server that 312 always carries.
    static constexpr const char *k_dns_2 = "8.8.8.8";

    explicit CZT_HW_Settings_Svr_IP(QWidget *parent = nullptr, ZT_HW_Form *owner = nullptr);
    ~CZT_HW_Settings_Svr_IP() override;

    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;

    // An address field's text: four parts of one to three digits, each at
    // most 255, at least seven characters in all.
    static bool address_valid(const QString &text);

protected:
    void page_shown() override;

private slots:
    void on_m_toolButton_ip_load_clicked();
    void on_m_toolButton_ip_save_clicked();

private:
    void on_settings(const QByteArray &text);
    void on_stored(const QByteArray &);
    // The four fields in the order of 311 and 312.
    QList<QLineEdit *> fields() const;

    Ui::CZT_HW_Settings_Svr_IP *ui;
};
