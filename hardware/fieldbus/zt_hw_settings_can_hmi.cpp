/*
 * Shows the CAN panel settings and copies them back: record_to_widgets loads the check box and the
 * limit, widgets_to_record stores them, and both copy nothing when there is no record. The frame's
 * enabling is derived from the check box after either copy and again on a click.
 */
#include "hardware/fieldbus/zt_hw_settings_can_hmi.h"

#include "settings_records/zt_settings_can.h"
#include "ui_zt_hw_settings_can_hmi.h"

CZT_HW_Settings_Can_HMI::CZT_HW_Settings_Can_HMI(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(this, owner, &ZT_Settings_CAN_HMI::info()),
      ui(new Ui::CZT_HW_Settings_Can_HMI)
{
    ui->setupUi(this);
    // The bus-system combo is not stored.
    mark_edits({ui->m_can_sleeptime});
    if (ZT_Data *r = record())
        m_str_snapshot = r->serialize();
}

CZT_HW_Settings_Can_HMI::~CZT_HW_Settings_Can_HMI()
{
    delete ui;
}

void CZT_HW_Settings_Can_HMI::record_to_widgets()
{
    if (ZT_Settings_CAN_HMI *r = settings<ZT_Settings_CAN_HMI>()) {
        // A nonzero m_use_it shows as checked, whatever its number, and is stored again as 1.
        ui->m_checkbox_useit->setChecked(r->m_use_it != 0);
        ui->m_can_sleeptime->setValue(r->m_sleeptime);
    }
    // Stands outside the if, so that the frame matches the check box even without a record.
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
}

void CZT_HW_Settings_Can_HMI::widgets_to_record()
{
    if (ZT_Settings_CAN_HMI *r = settings<ZT_Settings_CAN_HMI>()) {
        r->m_use_it = ui->m_checkbox_useit->isChecked() ? 1 : 0;
        r->m_sleeptime = ui->m_can_sleeptime->value();
    }
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
}

void CZT_HW_Settings_Can_HMI::on_m_checkbox_useit_clicked()
{
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    set_modified(true);
}

void CZT_HW_Settings_Can_HMI::slot_clicked_checkbox_useit()
{
    const bool on = ui->m_checkbox_useit->isChecked();
    ui->m_can_sleeptime->setEnabled(on);
    ui->m_can_comboBox_Bustyp->setEnabled(on);
    sync_settings(true);
}
