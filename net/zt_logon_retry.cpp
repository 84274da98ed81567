/*
 * Answers a refused log-in with an error box and a password prompt, then connects again.
 * on_controller_msg only arms a timer, so the message handler returns before slot_cmd_Logon_Error
 * closes the connection and runs its two modal boxes.
 */
#include "net/zt_logon_retry.h"

#include "net/zt_dlg_password.h"
#include "net/zt_forgel_network_client.h"
#include "model/zt_msg_ids.h"
#include "net/zt_message_box.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_crypt.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>

CZT_Logon_Retry::CZT_Logon_Retry(QWidget *parent_widget, QObject *parent, bool *guard)
    : QObject(parent), m_parent_widget(parent_widget), m_guard(guard ? guard : &m_running)
{
}

void CZT_Logon_Retry::on_controller_msg(CZT_Network_Msg *msg, unsigned char *)
{
    if (msg && msg->id == zt_msg::k_login_refused)
        QTimer::singleShot(5, this, &CZT_Logon_Retry::slot_cmd_Logon_Error);
}

void CZT_Logon_Retry::slot_cmd_Logon_Error()
{
    // A refusal that arrives while a box runs its event loop is dropped here.
    if (*m_guard)
        return;
    *m_guard = true;
    // The boxes' event loops can delete this object. The pointer is null then, and the slot
    // returns without touching m_guard.
    QPointer<CZT_Logon_Retry> self(this);
    if (g_network_client)
        g_network_client->close_connection();
    QMessageBox::critical(m_parent_widget, QString::fromLatin1(k_zt_box_title), tr("Authentifizierungsfehler"));
    CZT_Dlg_Password dlg(m_parent_widget);
    dlg.show_user(false);
    const int result = dlg.exec();
    if (!self)
        return;
    // Looked up after the dialog, because the store can change while it is open.
    ZT_Routes::_route *route = g_project_store ? g_project_store->m_routes.get_default_route() : nullptr;
    if (result == QDialog::Accepted && route) {
        route->m_str_passwd_md5 = md5_hex(dlg.password().toLatin1());
        if (g_network_client)
            g_network_client->connect_to_target(route);
    }
    *m_guard = false;
}
