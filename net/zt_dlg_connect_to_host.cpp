/*
 * Starts a connection to the project's default route through g_network_client and shows how it
 * goes. The connect slot does the setup and returns at once; the outcome arrives later through the
 * socket's signals, which change the label and the button. The timer only keeps the progress bar
 * moving and knows nothing of the connection's state.
 */
#include "net/zt_dlg_connect_to_host.h"
#include "resources/zt_resources.h"

#include "net/zt_forgel_network_client.h"
#include "net/zt_message_box.h"
#include "store/zt_project_store.h"
#include "ui_zt_dlg_connect_to_host.h"

#include <QMessageBox>
#include <QTcpSocket>
#include <QTimer>

CZT_Dlg_ConnectToHost::CZT_Dlg_ConnectToHost(QWidget *parent) : QDialog(parent), ui(new Ui::CZT_Dlg_ConnectToHost)
{
    zt_init_icon_resources();
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CZT_Dlg_ConnectToHost::slot_timeout);
}

CZT_Dlg_ConnectToHost::~CZT_Dlg_ConnectToHost()
{
    delete ui;
}

// Returns before the outcome is known, as show() does not block and the slots report later.
void CZT_Dlg_ConnectToHost::show_and_connect()
{
    show();
    on_m_toolButton_connect_clicked();
}

void CZT_Dlg_ConnectToHost::set_status_text(const QString &text)
{
    ui->m_label_status->setText(text);
}

void CZT_Dlg_ConnectToHost::on_m_toolButton_connect_clicked()
{
    ZT_Routes::_route *route = g_project_store ? g_project_store->m_routes.get_default_route() : nullptr;
    // No store and an empty choice of route end the same way: a message, and the dialog is left
    // unchanged.
    if (!route) {
        QMessageBox::information(this, QString::fromLatin1(k_zt_box_title),
                                 tr("Keine Route vorhanden, bitte wählen Sie zuerst ein Zielsystem aus."),
                                 QMessageBox::Ok);
        return;
    }
    ui->m_progressBar->setValue(10);
    setWindowTitle(QString::fromUtf8(route->m_str_name));
    ui->m_label_status->setText(tr("Verbinde zu Host: ") + QString::fromUtf8(route->m_str_ip));
    // Takes away the red background that slot_error may have left from an earlier attempt.
    ui->m_label_status->setStyleSheet(QString());
    // Keeps a second click from starting another attempt; slot_disconnected enables the button
    // again.
    ui->m_toolButton_connect->setEnabled(false);
    if (!g_network_client)
        return;
    g_network_client->connect_to_target(route);
    // The client's socket is its child; its signals carry the error code.
    if (QTcpSocket *socket = g_network_client->findChild<QTcpSocket *>()) {
        // UniqueConnection matters because this slot can run again with the same socket; without
        // it each signal would call the slots once per attempt.
        connect(socket, &QAbstractSocket::connected, this, &CZT_Dlg_ConnectToHost::slot_connected,
                Qt::UniqueConnection);
        connect(socket, &QAbstractSocket::disconnected, this, &CZT_Dlg_ConnectToHost::slot_disconnected,
                Qt::UniqueConnection);
        connect(socket, &QAbstractSocket::errorOccurred, this, &CZT_Dlg_ConnectToHost::slot_error,
                Qt::UniqueConnection);
    }
    m_timer->start(500);
}

void CZT_Dlg_ConnectToHost::on_m_toolButton_cancel_clicked()
{
    // Closed before the dialog is rejected, so a cancelled attempt does not go on behind it.
    if (g_network_client)
        g_network_client->close_connection();
    reject();
}

void CZT_Dlg_ConnectToHost::slot_connected()
{
}

void CZT_Dlg_ConnectToHost::slot_disconnected()
{
    ui->m_toolButton_connect->setEnabled(true);
}

// The number is Qt's enum value. SocketTimeoutError gives "Fehlercode: 5 (Zeitüberschreitung)";
// HostNotFoundError has no text here and gives "Fehlercode: 2".
QString CZT_Dlg_ConnectToHost::error_text(QAbstractSocket::SocketError socketError)
{
    QString description;
    switch (socketError) {
    case QAbstractSocket::ConnectionRefusedError:
        description = tr("Zeitüberschreitung beim Verbinden");
        break;
    case QAbstractSocket::RemoteHostClosedError:
        description = tr("Verbindung vom Remote Host geschlossen");
        break;
    case QAbstractSocket::SocketTimeoutError:
        description = tr("Zeitüberschreitung");
        break;
    case QAbstractSocket::NetworkError:
        description = tr("Netzwerkfehler");
        break;
    default:
        return QStringLiteral("%1: %2").arg(tr("Fehlercode")).arg(int(socketError));
    }
    return QStringLiteral("%1: %2 (%3)").arg(tr("Fehlercode")).arg(int(socketError)).arg(description);
}

void CZT_Dlg_ConnectToHost::slot_error(QAbstractSocket::SocketError socketError)
{
    // Text and red background stay until the next press of the connect button or a call of
    // set_status_text.
    ui->m_label_status->setText(error_text(socketError));
    ui->m_label_status->setStyleSheet(QStringLiteral("background-color: red"));
}

// Moves in tens and wraps: 80 becomes 90, then 90 + 10 = 100 is over 99 and starts again at 10. At
// 500 ms a step, one round of nine steps takes 4.5 seconds.
void CZT_Dlg_ConnectToHost::slot_timeout()
{
    const int v = ui->m_progressBar->value() + 10;
    ui->m_progressBar->setValue(v > 99 ? 10 : v);
}
