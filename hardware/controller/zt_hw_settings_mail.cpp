/*
 * Moves the mail settings between a record and its form fields, and passes user changes on through
 * take_edit. record_to_widgets and widgets_to_record mirror each other and both end in show_state,
 * which enables the main frame by the checkbox and shows the server fields by the type in the
 * record. The combo box index is itself the stored type.
 */
#include "hardware/controller/zt_hw_settings_mail.h"

#include <limits>

#include "settings_records/zt_settings_family.h"
#include "ui_zt_hw_settings_mail.h"

CZT_HW_Settings_Mail::CZT_HW_Settings_Mail(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(this, owner, &ZT_Settings_Mail::info()), ui(new Ui::CZT_HW_Settings_Mail)
{
    ui->setupUi(this);
    // The search covers every line edit inside this frame, at any depth. textEdited comes only
    // from typing, not from setText, so loading the record is not taken for an edit.
    for (QLineEdit *edit : ui->m_frame_bg_mailsvr_extern->findChildren<QLineEdit *>())
        connect(edit, &QLineEdit::textEdited, this, [this] { take_edit(); });
    if (ZT_Data *r = record())
        m_str_snapshot = r->serialize();
    show_state();
}

CZT_HW_Settings_Mail::~CZT_HW_Settings_Mail()
{
    delete ui;
}

void CZT_HW_Settings_Mail::show_state()
{
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    const auto *r = settings<ZT_Settings_Mail>();
    // Without a record the server fields stay hidden.
    ui->m_frame_bg_mailsvr_extern->setVisible(r && r->m_use_mailserver_extern > k_maker);
}

void CZT_HW_Settings_Mail::record_to_widgets()
{
    if (auto *r = settings<ZT_Settings_Mail>()) {
        ui->m_checkbox_useit->setChecked(r->m_use_it != 0);
        // A stored type outside the range is shown as the nearest one: 7 selects k_own and -2
        // selects k_maker.
        ui->m_comboBox_typ->setCurrentIndex(qBound(int(k_maker), r->m_use_mailserver_extern, int(k_own)));
        ui->m_lineEdit_smtp_server->setText(QString::fromUtf8(r->m_str_smtp_server));
        ui->m_lineEdit_smtp_port->setText(QString::number(r->m_smtp_port));
        ui->m_lineEdit_smtp_username->setText(QString::fromUtf8(r->m_str_smtp_user));
        ui->m_lineEdit_smtp_password->setText(QString::fromUtf8(r->m_str_smtp_password));
        ui->m_lineEdit_from->setText(QString::fromUtf8(r->m_str_from));
    }
    show_state();
}

void CZT_HW_Settings_Mail::widgets_to_record()
{
    if (auto *r = settings<ZT_Settings_Mail>()) {
        r->m_use_it = ui->m_checkbox_useit->isChecked() ? 1 : 0;
        r->m_use_mailserver_extern = ui->m_comboBox_typ->currentIndex();
        r->m_str_from = ui->m_lineEdit_from->text().toUtf8();
        r->m_str_smtp_server = ui->m_lineEdit_smtp_server->text().toUtf8();
        r->m_str_smtp_user = ui->m_lineEdit_smtp_username->text().toUtf8();
        r->m_str_smtp_password = ui->m_lineEdit_smtp_password->text().toUtf8();
        // An unsigned decimal; any other text, or one beyond the field, is 0.
        bool ok = false;
        // "587" gives 587. "-1" does not parse, and 3000000000 fits uint but not int, so both are
        // stored as 0.
        const uint port = ui->m_lineEdit_smtp_port->text().toUInt(&ok, 10);
        r->m_smtp_port = ok && port <= uint(std::numeric_limits<int>::max()) ? int(port) : 0;
    }
    // Has to follow the assignments above, because show_state reads the type from the record and
    // not from the combo box.
    show_state();
}

void CZT_HW_Settings_Mail::on_m_checkbox_useit_clicked()
{
    if (!take_edit())
        return;
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    sync_settings(true);
}

void CZT_HW_Settings_Mail::on_m_comboBox_typ_activated(int index)
{
    // Uses the signal's index because the record may still hold the previous type here.
    ui->m_frame_bg_mailsvr_extern->setVisible(index > k_maker);
    take_edit();
}
