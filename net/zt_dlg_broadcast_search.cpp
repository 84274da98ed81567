/*
 * Collects the replies to a LAN discovery request in a tree and turns the edit fields into a route
 * in g_project_store. The constructor opens the listening socket; Start only empties the list and
 * starts the timer, and the timer's first tick sends the request. Replies come in through
 * slot_readyRead on their own, whatever the progress bar shows. A click on a row copies it into
 * the fields, and Add builds the route from the fields alone. m_str_passwd_md5 links these steps:
 * it remembers which password text is already a digest, so that Add hashes only newly typed text.
 */
#include "net/zt_dlg_broadcast_search.h"
#include "resources/zt_resources.h"

#include "model/zt_sysinfo.h"
#include "net/zt_discovery.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_common_settings.h"
#include "tarno_valis_common/zt_crypt.h"
#include "tarno_valis_common/zt_trace.h"

#include "ui_zt_dlg_broadcast_search.h"

#include <QMessageBox>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

namespace {

constexpr int k_tick_ms = 1000;
// This value also marks the start of a run: slot_timeout sends the request only while the bar
// still stands at it.
constexpr int k_search_progress_start = 20;
constexpr int k_search_progress_step = 20;

QString relay_host_text()
{
    return QString::fromUtf8(zt_relay_host());
}

} // namespace

CZT_Dlg_Broadcast_Search::CZT_Dlg_Broadcast_Search(QWidget *parent)
    : QDialog(parent), ui(new Ui::CZT_Dlg_Broadcast_Search)
{
    zt_init_icon_resources();
    // Must come before the first ui access below, since it creates the widgets. It also connects
    // the on_object_signal slots by name, so renaming a widget or such a slot cuts the link
    // without a compile error.
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_socket = new QUdpSocket(this);
    zt_discovery_bind(m_socket);
    // Stays connected for the dialog's whole life, so late replies are still listed after the
    // progress run has ended.
    connect(m_socket, &QUdpSocket::readyRead, this, &CZT_Dlg_Broadcast_Search::slot_readyRead);

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CZT_Dlg_Broadcast_Search::slot_timeout);

    // One entry per column in the order of Column; the count must stay equal to COL_COUNT.
    const QStringList headers = {tr("Name"),         tr("IP Adresse"),      tr("Net ID"), tr("Plattform"),
                                 tr("Seriennummer"), tr("Projekt"),         tr("Passwort SVR"), QString(),
                                 tr("Passwort Online"), tr("DNS"),          tr("Projekt GUID")};
    ui->m_treeWidget->setColumnCount(COL_COUNT);
    ui->m_treeWidget->setHeaderLabels(headers);
    ui->m_treeWidget->setColumnHidden(COL_PASSWD_SVR, true);
    ui->m_treeWidget->setColumnHidden(COL_PASSWD_ONLINE, true);

    ui->m_lineEdit_User->setEnabled(false);
    ui->m_lineEdit_User->setText(QStringLiteral("root"));
}

CZT_Dlg_Broadcast_Search::~CZT_Dlg_Broadcast_Search()
{
    // Frees only the pointer structure; the widgets, socket and timer are children of the dialog
    // and go with it.
    delete ui;
}

void CZT_Dlg_Broadcast_Search::enable_direct_fields()
{
    ui->m_lineEdit_IP->setEnabled(true);
    ui->m_lineEdit_Name->setEnabled(true);
    ui->m_lineEdit_sn->setEnabled(false);
}

// The address is set before the type: if the type changes the combo box to an index other than 0,
// the change signal runs apply_connection_type, which replaces ip with the relay host.
void CZT_Dlg_Broadcast_Search::set_route_fields(const QString &name, const QString &ip, const QString &sn,
                                                const QString &passwd_md5, unsigned int type)
{
    ui->m_lineEdit_Name->setText(name);
    ui->m_lineEdit_IP->setText(ip);
    ui->m_lineEdit_sn->setText(sn);
    ui->m_lineEdit_Passwd_md5->setText(passwd_md5);
    // A type with no entry in the combo box leaves the selection as it is.
    if (type < unsigned(ui->m_comboBox_verbindung_typ->count()))
        ui->m_comboBox_verbindung_typ->setCurrentIndex(int(type));
    // Read back from the field instead of taken from the argument, because Add later compares
    // against what the field really holds.
    m_str_passwd_md5 = ui->m_lineEdit_Passwd_md5->text();
}

// Pressing it during a run restarts both bar and timer, so a new request follows one tick later.
void CZT_Dlg_Broadcast_Search::on_m_pushButton_Start_clicked()
{
    ui->m_progressBar->setRange(0, 100);
    ui->m_progressBar->setValue(k_search_progress_start);
    ui->m_treeWidget->clear();
    m_timer->start(k_tick_ms);
}

// One run takes four ticks: 20 sends the request and becomes 40, then 60, 80 and 100, which stops
// the timer.
void CZT_Dlg_Broadcast_Search::slot_timeout()
{
    int value = ui->m_progressBar->value();
    if (value == k_search_progress_start)
        zt_discovery_send_request(m_socket);
    value += k_search_progress_step;
    ui->m_progressBar->setValue(value);
    if (value > 99)
        m_timer->stop();
}

void CZT_Dlg_Broadcast_Search::slot_readyRead()
{
    const QString digest = QString::fromLatin1(zt_default_password_md5());
    // Drains the socket, as one readyRead can stand for several waiting datagrams. A controller
    // that answers twice gets two rows.
    while (m_socket->hasPendingDatagrams()) {
        // Taken off the queue before the check, so a rejected datagram cannot keep the loop going.
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        QByteArray text;
        if (!zt_discovery_reply_text(datagram.data(), &text))
            continue;
        ZT_SysInfo info(text);

        auto *item = new QTreeWidgetItem;
        item->setIcon(COL_NAME, QIcon(QStringLiteral(":/images/icons/logo_icon.png")));
        item->setText(COL_NAME, QString::fromUtf8(info.m_str_name));
        // The address comes from the datagram's sender, not from the reply text.
        item->setText(COL_IP, QString::fromLatin1(zt_discovery_sender_text(datagram.senderAddress())));
        item->setText(COL_NET_ID, QString::fromUtf8(info.m_str_mac));
        item->setText(COL_PLATFORM, QString::fromUtf8(info.m_str_pattform));
        item->setText(COL_SERIAL, QString::fromUtf8(info.m_str_serial));
        item->setText(COL_PROJECT, QString::fromUtf8(info.m_str_project_name));
        item->setText(COL_PASSWD_SVR, digest);
        item->setText(COL_PASSWD_ONLINE, digest);
        // Read back as the connection type on a click: 0 selects the direct entry.
        item->setText(COL_DNS, QStringLiteral("0"));
        item->setText(COL_PROJECT_GUID, QString::fromUtf8(info.m_str_project_guid));
        // The tree now owns the item, and clear() in the next search deletes it.
        ui->m_treeWidget->addTopLevelItem(item);
    }
}

void CZT_Dlg_Broadcast_Search::on_m_treeWidget_itemClicked(QTreeWidgetItem *item, int column)
{
    if (!item)
        return;
    ui->m_lineEdit_Name->setText(item->text(COL_NAME));
    ui->m_lineEdit_IP->setText(item->text(COL_IP));
    ui->m_lineEdit_sn->setText(item->text(COL_SERIAL));

    bool ok = false;
    const unsigned int type = item->text(COL_DNS).toUInt(&ok);
    if (ok && type < unsigned(ui->m_comboBox_verbindung_typ->count()))
        ui->m_comboBox_verbindung_typ->setCurrentIndex(int(type));

    // A password already entered is kept. The default is a digest, so it is remembered as one and
    // Add will not hash it again.
    if (ui->m_lineEdit_Passwd_md5->text().isEmpty()) {
        ui->m_lineEdit_Passwd_md5->setText(QString::fromLatin1(zt_default_password_md5()));
        m_str_passwd_md5 = ui->m_lineEdit_Passwd_md5->text();
    }
    // Called directly because setCurrentIndex sends no change signal when the index was already 0.
    enable_direct_fields();
}

// Index 0 is a direct connection, with the address editable and the serial number locked. Other
// indexes go through the relay: its host fills the locked address field and the serial number
// opens.
void CZT_Dlg_Broadcast_Search::apply_connection_type(int index)
{
    if (index == 0) {
        enable_direct_fields();
        return;
    }
    ui->m_lineEdit_IP->setEnabled(false);
    ui->m_lineEdit_Name->setEnabled(true);
    ui->m_lineEdit_sn->setEnabled(true);
    ui->m_lineEdit_IP->setText(relay_host_text());
}

void CZT_Dlg_Broadcast_Search::on_m_comboBox_verbindung_typ_activated(int index)
{
    apply_connection_type(index);
}

// Also fires when code changes the index, while activated fires only on a user's choice. A new
// choice by the user runs both slots, which is harmless because the second call sets the same
// state.
void CZT_Dlg_Broadcast_Search::on_m_comboBox_verbindung_typ_currentIndexChanged(int index)
{
    apply_connection_type(index);
}

void CZT_Dlg_Broadcast_Search::on_m_pushButton_Route_Add_clicked()
{
    const int type = ui->m_comboBox_verbindung_typ->currentIndex();
    // Set again before the check for empty fields, so a relay route is stored with the relay host
    // whatever the field held.
    if (type == 1)
        ui->m_lineEdit_IP->setText(relay_host_text());

    if (ui->m_lineEdit_Name->text().isEmpty() || ui->m_lineEdit_IP->text().isEmpty() ||
        ui->m_lineEdit_Passwd_md5->text().isEmpty()) {
        QMessageBox::information(this, QStringLiteral("tarnovalis"),
                                 tr("Name, IP Adresse oder Passwort dürfen nicht leer sein!"), QMessageBox::Ok);
        return;
    }
    // The dialog stays open with its fields intact; only the trace tells why.
    if (!g_project_store) {
        TRACE(1, 4, "CZT_Dlg_Broadcast_Search: no project store, route not added\n");
        return;
    }

    // Text that differs from the remembered digest was typed and is hashed in place. Remembering
    // the result makes a second Add compare equal, so the digest is not hashed again.
    if (ui->m_lineEdit_Passwd_md5->text() != m_str_passwd_md5)
        ui->m_lineEdit_Passwd_md5->setText(QString::fromLatin1(md5_hex(ui->m_lineEdit_Passwd_md5->text().toLatin1())));
    m_str_passwd_md5 = ui->m_lineEdit_Passwd_md5->text();

    ZT_Routes::_route r;
    // No selection gives index -1, which is stored as 0, direct.
    r.m_use_zt_dns_svr = type < 0 ? 0 : type;
    r.m_str_ip = ui->m_lineEdit_IP->text().toUtf8();
    r.m_str_name = ui->m_lineEdit_Name->text().toUtf8();
    r.m_str_user = ui->m_lineEdit_User->text().toUtf8();
    r.m_str_serial = ui->m_lineEdit_sn->text().toUtf8();
    r.m_str_passwd_md5 = m_str_passwd_md5.toUtf8();

    ZT_Routes &routes = g_project_store->m_routes;
    // Removed before the append, so the new route replaces those with the same address and does
    // not remove itself.
    routes.remove_routes(ZT_Routes::BY_IP, r.m_str_ip);
    routes.m_list_route.append(r);
    // The new route is last: with three routes after the append, the index is 2. The append rules
    // out an empty list, so the subtraction cannot wrap.
    routes.m_route_default = unsigned(routes.m_list_route.size() - 1);
    accept();
}

void CZT_Dlg_Broadcast_Search::on_m_pushButton_exit_clicked()
{
    unsetCursor();
    reject();
}
