// The overview page of the hardware form: whether each service of the
// controller runs. While shown it asks with 60; reply 61 holds one line per
// service, "number\tstate" ("R" runs). Edits nothing and has no record.
#pragma once

#include <QWidget>

#include "hardware/controller/zt_hw_settings_base.h"

class QLabel;

namespace Ui {
class CZT_HW_Settings_Main;
}

class CZT_HW_Settings_Main : public QWidget, public CZT_HW_Settings_Base {
    Q_OBJECT
public:
    // Ticks without a reply after which the labels show "..." again.
    static constexpr int k_reply_ticks = 10;

    struct Service_Row {
        const char *label;       // object name of the status label
        int service;             // number in reply 61; -1 none
        bool reset_to_pending;   // turned to "..." on show and when the countdown ends
    };
    static const QVector<Service_Row> &service_rows();

    CZT_HW_Settings_Main(QWidget *parent, ZT_HW_Form *owner);
    ~CZT_HW_Settings_Main() override;

    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void on_connect(bool connected) override;
    void on_timer() override;
    void poll_status() override;

    // Applies the text of a reply 61.
    void apply_reply(const QByteArray &text);
    // The status label of a row (by object name), or null.
    QLabel *status_label(const char *name) const;
    int countdown() const { return m_countdown; }

protected:
    void page_shown() override;

private slots:
    void on_m_pushButton_update_clicked();

private:
    void request();
    void reset_to_pending();

    Ui::CZT_HW_Settings_Main *ui;
    QVector<QLabel *> m_labels; // by service_rows()
    int m_countdown = 0;
};
