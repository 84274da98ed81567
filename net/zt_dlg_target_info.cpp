/*
 * Asks the connected controller for its system information and shows the answer. Request and
 * answer are separate: each show empties the fields and sends the command, and on_controller_msg
 * fills them when the reply comes in. The values are read from g_project_store->m_sysinfo, not
 * from the message, so the record must be updated before the message is passed on here.
 */
#include "net/zt_dlg_target_info.h"

#include "model/zt_data.h"
#include "net/zt_forgel_network_client.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "net/zt_version.h"
#include "store/zt_project_store.h"
#include "ui_zt_dlg_target_info.h"

CZT_Dlg_Taget_Info::CZT_Dlg_Taget_Info(QWidget *parent) : QDialog(parent), ui(new Ui::CZT_Dlg_Taget_Info)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Set once, as it describes this program and not the controller; an update does not clear it.
    ui->m_label_version_local->setText(
        tr("Lokal: %1 (Build: %2)").arg(QLatin1String(k_zt_version), QLatin1String(k_zt_build_date)));
}

CZT_Dlg_Taget_Info::~CZT_Dlg_Taget_Info()
{
    delete ui;
}

void CZT_Dlg_Taget_Info::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs for every show event, including a window restored from minimized, so the values are
    // asked for again then too.
    on_pushButtonUpdate_clicked();
}

void CZT_Dlg_Taget_Info::on_pushButtonUpdate_clicked()
{
    // Emptied before asking, so values of an earlier controller cannot pass for the new answer.
    // Without a client or a reply the fields stay empty.
    ui->m_lineEdit_boardtyp->clear();
    ui->m_lineEdit_info_name->clear();
    ui->m_lineEdit_info_version->clear();
    ui->m_lineEdit_info_version_build->clear();
    ui->m_lineEdit_info_serial->clear();
    ui->m_lineEdit_info_online_id->clear();
    ui->m_lineEdit_info_ip_addr->clear();
    ui->m_lineEdit_info_mac->clear();
    ui->m_lineEdit_info_plattform->clear();
    ui->m_lineEdit_info_project_name->clear();
    ui->m_lineEdit_info_project_id->clear();
    if (g_network_client)
        g_network_client->send_cmd(zt_msg::k_sysinfo_request);
}

void CZT_Dlg_Taget_Info::on_pushButtonExit_clicked()
{
    // Zero equals QDialog::Rejected, so a modal caller sees the dialog as closed without
    // acceptance.
    done(0);
}

QString CZT_Dlg_Taget_Info::board_text(const QByteArray &boardtyp)
{
    // The text is read as a number: "2" selects case 2, while "9" has no case and gives
    // "Unbekannt: 9". Showing the raw text keeps a board type not listed here recognizable.
    switch (zt_atoi(boardtyp.constData(), boardtyp.size())) {
    case 1:
        return QStringLiteral("%1 (BBB)").arg(QLatin1String("tarnovalis"));
    case 2:
        return QStringLiteral("%1 (NPM)").arg(QLatin1String("brenvo"));
    case 3:
        return QStringLiteral("%1 (ZT-Q47-E)").arg(QLatin1String("tarnovalis"));
    case 4:
        return QStringLiteral("%1 (ZT-Q47-N)").arg(QLatin1String("brenvo"));
    default:
        return QStringLiteral("%1: %2").arg(tr("Unbekannt"), QString::fromLatin1(boardtyp));
    }
}

void CZT_Dlg_Taget_Info::on_controller_msg(CZT_Network_Msg *msg, unsigned char *)
{
    // Other messages end here with the fields untouched, so this can be called for every message.
    // The data pointer is not used.
    if (!msg || msg->id != zt_msg::k_sysinfo || !g_project_store)
        return;
    // Only a reference into the store; the fields get their own copies, so later changes to the
    // record do not show until the next answer.
    const ZT_SysInfo &s = g_project_store->m_sysinfo;
    ui->m_lineEdit_info_name->setText(QString::fromLatin1(s.m_str_name));
    ui->m_lineEdit_info_serial->setText(QString::fromLatin1(s.m_str_serial));
    ui->m_lineEdit_info_online_id->setText(QString::fromLatin1(s.m_str_online_id));
    ui->m_lineEdit_info_ip_addr->setText(QString::fromLatin1(s.m_str_ip));
    ui->m_lineEdit_info_mac->setText(QString::fromLatin1(s.m_str_mac));
    ui->m_lineEdit_info_plattform->setText(QString::fromLatin1(s.m_str_pattform));
    ui->m_lineEdit_info_project_name->setText(QString::fromLatin1(s.m_str_project_name));
    ui->m_lineEdit_info_project_id->setText(QString::fromLatin1(s.m_str_project_guid));
    ui->m_lineEdit_info_version->setText(QString::fromLatin1(s.m_str_version));
    ui->m_lineEdit_info_version_build->setText(QString::fromLatin1(s.m_str_version_build));
    ui->m_lineEdit_boardtyp->setText(board_text(s.m_str_boardtyp));
}
