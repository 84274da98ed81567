/*
 * Copies the kept texts into the fields before each modal run and back only on Ok, so a cancelled
 * run leaves user() and password() as they were.
 */
#include "net/zt_dlg_password.h"

#include "ui_zt_dlg_password.h"

CZT_Dlg_Password::CZT_Dlg_Password(QWidget *parent) : QDialog(parent), ui(new Ui::CZT_Dlg_Password)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // At least 120 pixels, and never narrower than the (translated) text.
    for (QLabel *label : {ui->m_label_user, ui->m_label_password})
        label->setMinimumWidth(qMax(120, label->sizeHint().width()));
}

CZT_Dlg_Password::~CZT_Dlg_Password()
{
    delete ui;
}

void CZT_Dlg_Password::show_user(bool show)
{
    ui->m_label_user->setVisible(show);
    ui->m_lineEdit_User->setVisible(show);
}

int CZT_Dlg_Password::exec()
{
    // Refilled each time, so text typed in a cancelled run does not show up again.
    ui->m_lineEdit_User->setText(m_str_user);
    ui->m_lineEdit_Password->setText(m_str_password);
    return QDialog::exec();
}

void CZT_Dlg_Password::on_m_pushButton_ok_clicked()
{
    // Read before done(), since the caller fetches the texts once exec() returns.
    m_str_user = ui->m_lineEdit_User->text();
    m_str_password = ui->m_lineEdit_Password->text();
    done(QDialog::Accepted);
}
