// Weather-station page (no page type, no tree entry): an Elsner, Eltako or
// ABB station on a serial port of the controller. Its port text (fixed
// line settings) lives in memory only; "Variablen generieren" makes the
// station's main group 1400 with middle group 0, both "ELSNER 01".
#pragma once

#include <QString>
#include <QWidget>

#include "hardware/controller/zt_hw_settings_base.h"

namespace Ui {
class CZT_HW_Settings_ELSNER;
}

class CZT_HW_Settings_ELSNER : public QWidget, public CZT_HW_Settings_Base {
    Q_OBJECT
public:
    static constexpr int k_main_group = 1400;
    static constexpr int k_middle_group = 0;
    static constexpr const char *k_group_name = "ELSNER 01";
    // The station's line: indexes of the serial dialog's lists (19200 baud,
    // 8 data bits, no parity, 1 stop bit).
    static constexpr int k_baud = 8;
    static constexpr int k_databit = 1;
    static constexpr int k_parity = 0;
    static constexpr int k_stopbit = 0;

    explicit CZT_HW_Settings_ELSNER(QWidget *parent = nullptr, ZT_HW_Form *owner = nullptr);
    ~CZT_HW_Settings_ELSNER() override;

    void sync_settings(bool to_project) override;
    void set_online(bool online) override;

    // The port text last accepted in the serial dialog.
    const QString &port() const { return m_str_port; }

private slots:
    void on_m_checkbox_useit_clicked();
    void on_m_pushButton_serial_clicked();
    void on_m_pushButton_gen_knx_clicked();

private:
    Ui::CZT_HW_Settings_ELSNER *ui;
    QString m_str_port;
};
