// Clock page of the hardware configuration (type 2, "Zeit/Datum"): shows the
// controller's time (320/321), sets it to the chosen or this computer's time
// (322/323) and switches the controller's time synchronisation on
// (1324/1325) or off (1326/1327).
#pragma once

#include "hardware/controller/zt_hw_direct_page.h"
#include "hardware/controller/zt_hw_msg_table.h"

namespace Ui {
class CZT_HW_Settings_Svr_Time;
}

class CZT_HW_Settings_Svr_Time : public CZT_HW_Direct_Page {
    Q_OBJECT
public:
    using Messages = ZT_HW_Msg_Table<CZT_HW_Settings_Svr_Time>;
    static const Messages &messages();
    // The form of 322 (no seconds).
    static constexpr const char *k_time_format = "yyyy-MM-dd hh:mm";

    explicit CZT_HW_Settings_Svr_Time(QWidget *parent = nullptr, ZT_HW_Form *owner = nullptr);
    ~CZT_HW_Settings_Svr_Time() override;

    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;

protected:
    void page_shown() override;

private slots:
    void on_m_pushButton_save_date_time_clicked();
    void on_m_pushButton_save_date_time_sync_clicked();
    void on_m_pushButton_synctime_on_clicked();
    void on_m_pushButton_synctime_off_clicked();

private:
    void on_time(const QByteArray &text);
    void on_time_set(const QByteArray &);
    void on_sync_on(const QByteArray &);
    void on_sync_off(const QByteArray &);
    void enable_save(bool on);

    Ui::CZT_HW_Settings_Svr_Time *ui;
};
