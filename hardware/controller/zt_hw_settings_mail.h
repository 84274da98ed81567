// Mail page of the hardware configuration (type 25, "Email/Alarm"): whether
// and how the controller sends mail, through the maker's server or an SMTP
// server of the user's (record ZT_Settings_Mail, messages 210 and 211).
#pragma once

#include <QWidget>

#include "hardware/controller/zt_hw_settings_base.h"

namespace Ui {
class CZT_HW_Settings_Mail;
}

class CZT_HW_Settings_Mail : public QWidget, public CZT_HW_Settings_Base {
    Q_OBJECT
public:
    // Server types, the index of m_comboBox_typ as stored.
    enum Server { k_maker = 0, k_own = 1 };

    explicit CZT_HW_Settings_Mail(QWidget *parent = nullptr, ZT_HW_Form *owner = nullptr);
    ~CZT_HW_Settings_Mail() override;

protected:
    void record_to_widgets() override;
    void widgets_to_record() override;

private slots:
    void on_m_checkbox_useit_clicked();
    void on_m_comboBox_typ_activated(int index);

private:
    // The frame by "Verwenden", the server fields by the record's type.
    void show_state();

    Ui::CZT_HW_Settings_Mail *ui;
};
