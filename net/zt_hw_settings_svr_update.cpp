/*
 * Settings page that shows the target system's platform and version and starts its remote server
 * update. A click must pass the checks on link, version and platform and then one or two questions
 * before k_server_update goes out through g_network_client and m_update_running is set. That flag
 * ties a later started or failed message to the request made here; without it both are ignored.
 * The version text comes from the system info in g_project_store and is reread on show, on hide,
 * on link changes and on k_sysinfo.
 */
#include "net/zt_hw_settings_svr_update.h"

#include "model/zt_data.h"
#include "net/zt_forgel_network_client.h"
#include "net/zt_msg_ids.h"
#include "net/zt_network_msg.h"
#include "net/zt_online_host.h"
#include "store/zt_project_store.h"
#include "ui_zt_hw_settings_svr_update.h"

#include <QMessageBox>

namespace {

// A missing client counts as no link, so callers need no null test of their own before asking.
bool svr_update_connected()
{
    return g_network_client && g_network_client->m_connected;
}

} // namespace

CZT_HW_Settings_Svr_Update::CZT_HW_Settings_Svr_Update(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(owner), ui(new Ui::CZT_HW_Settings_Svr_Update)
{
    ui->setupUi(this);
    m_update_running = false;
}

CZT_HW_Settings_Svr_Update::~CZT_HW_Settings_Svr_Update()
{
    delete ui;
}

QString CZT_HW_Settings_Svr_Update::version_text() const
{
    if (!g_project_store)
        return QString();
    const ZT_SysInfo &s = g_project_store->m_sysinfo;
    // One arg() call fills all three places in a single pass, so a percent sign inside a value is
    // not taken for a placeholder. "LINUX", "1.5" and "7" give "Zielsystem Version LINUX - 1.5
    // (7)".
    return QStringLiteral("Zielsystem Version %1 - %2 (%3)")
        .arg(QString::fromLatin1(s.m_str_pattform), QString::fromLatin1(s.m_str_version),
             QString::fromLatin1(s.m_str_version_build));
}

void CZT_HW_Settings_Svr_Update::sync_settings(bool to_project)
{
    m_updating = true;
    if (to_project && check_modified()) {
        send_settings();
        // Outside play mode the mark stays set, so the next hide comes through here again.
        // Clearing it does not reach the owner form.
        if (g_online_host && g_online_host->is_play())
            set_modified(false);
    }
    m_updating = false;
    ui->m_label_version->setText(version_text());
}

void CZT_HW_Settings_Svr_Update::set_online(bool online)
{
    CZT_HW_Settings_Base::set_online(online);
    ui->m_frame_bg->setEnabled(svr_update_connected());
}

void CZT_HW_Settings_Svr_Update::on_connect(bool is_connected)
{
    ui->m_frame_bg->setEnabled(is_connected);
    sync_settings(false);
}

void CZT_HW_Settings_Svr_Update::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    sync_settings(false);
    ui->m_frame_bg->setEnabled(svr_update_connected());
}

void CZT_HW_Settings_Svr_Update::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    sync_settings(true);
}

void CZT_HW_Settings_Svr_Update::info_box(const QString &text)
{
    // Also asked for from the message handler: no modal loop there.
    zt_open_box(this, QMessageBox::Information, text);
}

bool CZT_HW_Settings_Svr_Update::question_box(const QString &text)
{
    return QMessageBox::question(this, QString::fromLatin1(k_zt_box_title), text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void CZT_HW_Settings_Svr_Update::on_m_pushButton_update_start_clicked()
{
    // The store is needed as much as the link, because the checks below read its system info;
    // either one missing gives the same text.
    if (!svr_update_connected() || !g_project_store) {
        info_box(tr("Keine Verbindung zur Steuerung"));
        return;
    }
    const ZT_SysInfo &s = g_project_store->m_sysinfo;
    if (zt_strtod(s.m_str_version.constData(), s.m_str_version.size()) < k_min_server_version) {
        info_box(tr("Diese Funktion wird erst ab Server Version 0.99451 unterstützt."));
        return;
    }
    if (s.m_str_pattform != "LINUX") {
        info_box(tr("Remote Update ist nur auf Linux Hosts möglich, Plattform Zielsystem: ") +
                 QString::fromLatin1(s.m_str_pattform));
        return;
    }
    const int board = zt_atoi(s.m_str_boardtyp.constData(), s.m_str_boardtyp.size());
    // These boards get an extra question first: type 3 asks twice, type 1 only once.
    if (board == 2 || board == 3 || board == 4) {
        if (!question_box(tr("Auf Zielssystem Q47 kann ein manueller Neustart nötig sein (vor Ort 24V Spannung aus/ein), "
                             "wirklich fortfahren?")))
            return;
    }
    if (!question_box(tr("Mit dieser Funktion wird ein Remote Update des Zielsystems durchgeführt, wirklich starten?")))
        return;
    // The update counts as requested only when the command left.
    if (!g_network_client->send_cmd(zt_msg::k_server_update)) {
        // The link can drop while a question is open, since its event loop keeps running; send_cmd
        // tests m_connected again and then returns false.
        info_box(tr("Keine Verbindung zur Steuerung"));
        return;
    }
    m_update_running = true;
}

void CZT_HW_Settings_Svr_Update::on_message(CZT_Network_Msg *msg, unsigned char *)
{
    // A hidden page ignores messages; showEvent rereads the version text when it appears again.
    if (!msg || !isVisible())
        return;
    switch (msg->id) {
    case zt_msg::k_sysinfo:
        sync_settings(false);
        return;
    case zt_msg::k_server_update_started:
        if (!m_update_running)
            return;
        // Cleared before the link goes down, so a repeated started message does not log out a
        // second time.
        m_update_running = false;
        if (g_online_host)
            g_online_host->online_logout();
        else if (g_network_client)
            g_network_client->close_connection();
        info_box(tr("Update wird in einigen Sekunden automatisch ausgeführt, Verbindung wird während des Updates "
                    "getrennt.") +
                 tr("Bitte warten Sie bis die Steuerung die Verbindung trennt und sich das tarnovalis Forgel automatisch "
                    "verbindet.") +
                 tr("Das Update kann einige Minuten dauern da die Steuerung mehrmals neu startet, während dieses "
                    "Vorganges darf die Spannungsversorgung nicht unterbrochen werden."));
        return;
    case zt_msg::k_server_update_failed:
        if (!m_update_running)
            return;
        info_box(tr("Update nicht Erfolgreich"));
        m_update_running = false;
        return;
    default:
        return;
    }
}
