// CAN panel bus page (page type 15, no tree entry): whether the controller
// drives its CAN bus to operator panels, and the bus's telegram limit. It
// edits ZT_Settings_CAN_HMI (125, then 127) in the record cycle of its base.
// The bus-system choice is not part of the record: loading leaves it alone.
#pragma once

#include <QWidget>

#include "hardware/controller/zt_hw_settings_base.h"

namespace Ui {
class CZT_HW_Settings_Can_HMI;
}

class CZT_HW_Settings_Can_HMI : public QWidget, public CZT_HW_Settings_Base {
    Q_OBJECT
public:
    CZT_HW_Settings_Can_HMI(QWidget *parent, ZT_HW_Form *owner);
    ~CZT_HW_Settings_Can_HMI() override;

    Ui::CZT_HW_Settings_Can_HMI *form() const { return ui; }

public slots:
    // Enables both fields by the header check box, then stores.
    void slot_clicked_checkbox_useit();

protected:
    void record_to_widgets() override;
    void widgets_to_record() override;

private slots:
    void on_m_checkbox_useit_clicked();

private:
    Ui::CZT_HW_Settings_Can_HMI *ui;
};
