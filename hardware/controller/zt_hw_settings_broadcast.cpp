/*
 * Shows one broadcast record as three check boxes and two spin boxes and copies their state back.
 * The base calls record_to_widgets when the page is loaded and widgets_to_record when it is
 * stored. The slots in between adjust which fields are enabled and mark the page through
 * take_edit, so the values reach the record on storing, not on each click.
 */
#include "hardware/controller/zt_hw_settings_broadcast.h"

#include "settings_records/zt_settings_family.h"
#include "ui_zt_hw_settings_broadcast.h"

namespace {

// A stored main group, held to the spin box's range.
void show_main_group(QSpinBox *spin, zt_ulong group)
{
    // Capped before the cast: an unsigned value beyond int's range could turn negative and end up
    // as the spin box's minimum instead of its maximum.
    spin->setValue(int(qMin(group, zt_ulong(spin->maximum()))));
}

} // namespace

CZT_HW_Settings_Broadcast::CZT_HW_Settings_Broadcast(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(this, owner, &ZT_Settings_Broadcast::info()),
      ui(new Ui::CZT_HW_Settings_Broadcast)
{
    ui->setupUi(this);
    // valueChanged also fires when record_to_widgets sets a value; take_edit returns false then
    // and the page stays unmarked.
    for (QSpinBox *spin : {ui->m_spinBox_filter_send, ui->m_spinBox_filter_receive})
        connect(spin, qOverload<int>(&QSpinBox::valueChanged), this, [this] { take_edit(); });
    if (ZT_Data *r = record())
        m_str_snapshot = r->serialize();
}

CZT_HW_Settings_Broadcast::~CZT_HW_Settings_Broadcast()
{
    delete ui;
}

void CZT_HW_Settings_Broadcast::record_to_widgets()
{
    auto *r = settings<ZT_Settings_Broadcast>();
    if (!r)
        return;
    ui->m_checkbox_useit->setChecked(r->m_use_it != 0);
    ui->m_checkBox_filter_send->setChecked(r->m_use_filter_send != 0);
    ui->m_checkBox_filter_receive->setChecked(r->m_use_filter_receice != 0);
    show_main_group(ui->m_spinBox_filter_send, r->m_filter_send);
    show_main_group(ui->m_spinBox_filter_receive, r->m_filter_receice);
    // setChecked emits no clicked signal, so the slot that otherwise does this has not run.
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
}

void CZT_HW_Settings_Broadcast::widgets_to_record()
{
    auto *r = settings<ZT_Settings_Broadcast>();
    if (!r)
        return;
    r->m_use_it = ui->m_checkbox_useit->isChecked() ? 1 : 0;
    r->m_use_filter_send = ui->m_checkBox_filter_send->isChecked() ? 1 : 0;
    r->m_use_filter_receice = ui->m_checkBox_filter_receive->isChecked() ? 1 : 0;
    // Stored even while the filter is off, so a group survives switching the filter off and on.
    r->m_filter_send = zt_ulong(ui->m_spinBox_filter_send->value());
    r->m_filter_receice = zt_ulong(ui->m_spinBox_filter_receive->value());
}

void CZT_HW_Settings_Broadcast::on_m_checkbox_useit_clicked()
{
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    take_edit();
}

void CZT_HW_Settings_Broadcast::on_m_checkBox_filter_send_clicked()
{
    ui->m_spinBox_filter_send->setEnabled(ui->m_checkBox_filter_send->isChecked());
    take_edit();
}

void CZT_HW_Settings_Broadcast::on_m_checkBox_filter_receive_clicked()
{
    ui->m_spinBox_filter_receive->setEnabled(ui->m_checkBox_filter_receive->isChecked());
    ui->m_spinBox_filter_send->setEnabled(ui->m_checkBox_filter_send->isChecked());
    take_edit();
}
