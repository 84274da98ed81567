// "Server update" page of the hardware configuration: starts the remote
// update of the controller's server software (message 3) and reports the
// answer (4 accepted, 5 failed).
#pragma once

#include <QWidget>

#include "hardware/controller/zt_hw_settings_base.h"

namespace Ui {
class CZT_HW_Settings_Svr_Update;
}

class CZT_HW_Settings_Svr_Update : public QWidget, public CZT_HW_Settings_Base {
    Q_OBJECT
public:
    // Lowest server version that knows the remote update.
    static constexpr double k_min_server_version = 0.99451;

    // owner: the hardware form (may be null: nothing to send).
    explicit CZT_HW_Settings_Svr_Update(QWidget *parent = nullptr, ZT_HW_Form *owner = nullptr);
    ~CZT_HW_Settings_Svr_Update() override;

    void sync_settings(bool to_project) override;
    void set_online(bool online) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void on_connect(bool connected) override;

    bool update_running() const { return m_update_running; }
    // "Zielsystem Version platform - version (build)" of the store's record.
    QString version_text() const;

protected:
    void page_shown() override;

private slots:
    void on_m_pushButton_update_start_clicked();

private:
    bool connected() const { return m_owner && m_owner->connected(); }

    Ui::CZT_HW_Settings_Svr_Update *ui;
    bool m_update_running = false;
};
