/*
 * Starts the remote update of the controller's server and tracks its answer. The start slot works
 * through connection, version, platform and two possible questions before sending, and sets
 * m_update_running only when the command left. on_message reacts to the started and failed answers
 * only while that flag is set, then clears it. The version label is rebuilt from the store's
 * system information on each sync.
 */
#include "hardware/controller/zt_hw_settings_svr_update.h"

#include "model/zt_data.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "net/zt_message_box.h"
#include "store/zt_project_store.h"
#include "ui_zt_hw_settings_svr_update.h"

CZT_HW_Settings_Svr_Update::CZT_HW_Settings_Svr_Update(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(this, owner), ui(new Ui::CZT_HW_Settings_Svr_Update)
{
    ui->setupUi(this);
    m_update_running = false;
}

CZT_HW_Settings_Svr_Update::~CZT_HW_Settings_Svr_Update()
{
    delete ui;
}

// Empty without an owner or store. The three texts go into one arg call, so a percent sign inside
// one of them is not taken as a placeholder for the next.
QString CZT_HW_Settings_Svr_Update::version_text() const
{
    ZT_Project_Store *store = m_owner ? m_owner->store() : nullptr;
    if (!store)
        return QString();
    const ZT_SysInfo &s = store->m_sysinfo;
    return QStringLiteral("Zielsystem Version %1 - %2 (%3)")
        .arg(QString::fromLatin1(s.m_str_pattform), QString::fromLatin1(s.m_str_version),
             QString::fromLatin1(s.m_str_version_build));
}

void CZT_HW_Settings_Svr_Update::sync_settings(bool to_project)
{
    CZT_HW_Settings_Base::sync_settings(to_project);
    ui->m_label_version->setText(version_text());
}

void CZT_HW_Settings_Svr_Update::set_online(bool online)
{
    CZT_HW_Settings_Base::set_online(online);
    // Follows the owner's connection, not the argument, so the frame stays disabled while the
    // owner reports no connection, whatever online says.
    ui->m_frame_bg->setEnabled(connected());
}

void CZT_HW_Settings_Svr_Update::on_connect(bool is_connected)
{
    // Here the argument decides, unlike in set_online and page_shown, which ask the owner.
    ui->m_frame_bg->setEnabled(is_connected);
    sync_settings(false);
}

void CZT_HW_Settings_Svr_Update::page_shown()
{
    sync_settings(false);
    ui->m_frame_bg->setEnabled(connected());
}

void CZT_HW_Settings_Svr_Update::on_m_pushButton_update_start_clicked()
{
    ZT_Project_Store *store = m_owner ? m_owner->store() : nullptr;
    // connected() is false for a null owner, so m_owner can be used freely after this check.
    if (!connected() || !store) {
        info_box(tr("Keine Verbindung zur Steuerung"));
        return;
    }
    const ZT_SysInfo &s = store->m_sysinfo;
    // The version is compared as a decimal number, not part by part: 0.9945 is below the limit and
    // refused, 0.995 passes.
    if (zt_strtod(s.m_str_version.constData(), s.m_str_version.size()) < k_min_server_version) {
        info_box(tr("Diese Funktion wird erst ab Server Version 0.99451 unterstützt."));
        return;
    }
    // An exact, case-sensitive comparison: "Linux" would be refused.
    if (s.m_str_pattform != "LINUX") {
        info_box(tr("Remote Update ist nur auf Linux Hosts möglich, Plattform Zielsystem: ") +
                 QString::fromLatin1(s.m_str_pattform));
        return;
    }
    const int board = zt_atoi(s.m_str_boardtyp.constData(), s.m_str_boardtyp.size());
    // These board types get a question of their own first; a refusal returns before anything is
    // sent, and a yes still leads to the general question below.
    if (board == 2 || board == 3 || board == 4) {
        if (!question_box(tr("Auf Zielssystem Q47 kann ein manueller Neustart nötig sein (vor Ort 24V Spannung aus/ein), "
                             "wirklich fortfahren?")))
            return;
    }
    if (!question_box(tr("Mit dieser Funktion wird ein Remote Update des Zielsystems durchgeführt, wirklich starten?")))
        return;
    // The update counts as requested only when the command left.
    if (!m_owner->send_cmd(zt_msg::k_server_update)) {
        info_box(tr("Keine Verbindung zur Steuerung"));
        return;
    }
    m_update_running = true;
}

void CZT_HW_Settings_Svr_Update::on_message(CZT_Network_Msg *msg, unsigned char *)
{
    // A hidden page ignores messages, the update answers included.
    if (!msg || !isVisible())
        return;
    switch (msg->id) {
    case zt_msg::k_sysinfo:
        // The message's content is not read here; the label is refreshed from the store's record.
        sync_settings(false);
        return;
    case zt_msg::k_server_update_started:
        // An answer that no click on this page asked for must not log the user out.
        if (!m_update_running)
            return;
        // Cleared before the logout and the box, so the update no longer counts as running when
        // they are reached.
        m_update_running = false;
        if (m_owner)
            m_owner->logout_controller();
        // In the message handler: the box opens without a loop of its own.
        zt_open_box(this, QMessageBox::Information,
                    tr("Update wird in einigen Sekunden automatisch ausgeführt, Verbindung wird während des Updates "
                       "getrennt.") +
                        tr("Bitte warten Sie bis die Steuerung die Verbindung trennt und sich das tarnovalis Forgel "
                           "automatisch verbindet.") +
                        tr("Das Update kann einige Minuten dauern da die Steuerung mehrmals neu startet, während "
                           "dieses Vorganges darf die Spannungsversorgung nicht unterbrochen werden."));
        return;
    case zt_msg::k_server_update_failed:
        // As above: a failure is reported only for an update requested here. Clearing the flag
        // makes a repeated answer silent.
        if (!m_update_running)
            return;
        zt_open_box(this, QMessageBox::Information, tr("Update nicht Erfolgreich"));
        m_update_running = false;
        return;
    default:
        return;
    }
}
