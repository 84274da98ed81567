/*
 * Shows the page's form and, on going online, disables the whole page; either change of state also
 * runs the base's store step.
 */
#include "hardware/controller/zt_hw_settings_awsim.h"

#include "ui_zt_hw_settings_awsim.h"

CZT_HW_Settings_AWSim::CZT_HW_Settings_AWSim(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(this, owner), ui(new Ui::CZT_HW_Settings_AWSim)
{
    ui->setupUi(this);
}

CZT_HW_Settings_AWSim::~CZT_HW_Settings_AWSim()
{
    delete ui;
}

void CZT_HW_Settings_AWSim::set_online(bool online)
{
    setEnabled(!online);
    sync_settings(true);
}
