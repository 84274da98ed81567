// Broadcast page (no page type, no tree entry): whether the controller
// broadcasts telegrams and, per direction, an optional main-group filter
// (record ZT_Settings_Broadcast, messages 190 and 191).
#pragma once

#include <QWidget>

#include "hardware/controller/zt_hw_settings_base.h"

namespace Ui {
class CZT_HW_Settings_Broadcast;
}

class CZT_HW_Settings_Broadcast : public QWidget, public CZT_HW_Settings_Base {
    Q_OBJECT
public:
    explicit CZT_HW_Settings_Broadcast(QWidget *parent = nullptr, ZT_HW_Form *owner = nullptr);
    ~CZT_HW_Settings_Broadcast() override;

protected:
    void record_to_widgets() override;
    void widgets_to_record() override;

private slots:
    void on_m_checkbox_useit_clicked();
    void on_m_checkBox_filter_send_clicked();
    void on_m_checkBox_filter_receive_clicked();

private:
    Ui::CZT_HW_Settings_Broadcast *ui;
};
