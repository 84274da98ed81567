// Password page of the hardware configuration (type 3, "Passwort"): sends a
// new log-in password to the controller (324) and, when the controller
// confirms it (325), stores its MD5 digest in the project's current route
// as the file holds it (or says that it could not).
#pragma once

#include "hardware/controller/zt_hw_direct_page.h"
#include "hardware/controller/zt_hw_msg_table.h"

namespace Ui {
class CZT_HW_Settings_Svr_Passwd;
}

class CZT_HW_Settings_Svr_Passwd : public CZT_HW_Direct_Page {
    Q_OBJECT
public:
    using Messages = ZT_HW_Msg_Table<CZT_HW_Settings_Svr_Passwd>;
    static const Messages &messages();

    explicit CZT_HW_Settings_Svr_Passwd(QWidget *parent = nullptr, ZT_HW_Form *owner = nullptr);
    ~CZT_HW_Settings_Svr_Passwd() override;

    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;

    // A 324 is under way: the digest the route takes on its 325.
    bool change_pending() const { return !m_sent_md5.isEmpty(); }

private slots:
    void on_m_toolButton_save_passwd_clicked();

private:
    void on_changed(const QByteArray &);

    Ui::CZT_HW_Settings_Svr_Passwd *ui;
    QByteArray m_sent_md5;
};
