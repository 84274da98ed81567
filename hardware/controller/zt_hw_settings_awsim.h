// Presence-simulation page (type 21, no tree entry): a "Verwenden" box over
// an empty frame. It holds no settings (the presence-simulation control
// does), stores nothing and sends nothing; Login/Play disables it.
#pragma once

#include <QWidget>

#include "hardware/controller/zt_hw_settings_base.h"

namespace Ui {
class CZT_HW_Settings_AWSim;
}

class CZT_HW_Settings_AWSim : public QWidget, public CZT_HW_Settings_Base {
    Q_OBJECT
public:
    explicit CZT_HW_Settings_AWSim(QWidget *parent = nullptr, ZT_HW_Form *owner = nullptr);
    ~CZT_HW_Settings_AWSim() override;

    void set_online(bool online) override;

private:
    Ui::CZT_HW_Settings_AWSim *ui;
};
