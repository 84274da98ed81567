// "Verbindung": progress of a connection attempt to the project's current
// target; starts the attempt through the global network client and can
// cancel it.
#pragma once

#include <QAbstractSocket>
#include <QDialog>

class QTimer;

namespace Ui {
class CZT_Dlg_ConnectToHost;
}

class CZT_Dlg_ConnectToHost : public QDialog {
    Q_OBJECT
public:
    explicit CZT_Dlg_ConnectToHost(QWidget *parent = nullptr);
    ~CZT_Dlg_ConnectToHost() override;

    // Shows the dialog, then does what the connect button does.
    void show_and_connect();
    void set_status_text(const QString &text);

    // Status text of a socket error: "Fehlercode: n (description)".
    static QString error_text(QAbstractSocket::SocketError socketError);

public slots:
    void on_m_toolButton_connect_clicked();
    void on_m_toolButton_cancel_clicked();
    void slot_connected();
    void slot_disconnected();
    void slot_error(QAbstractSocket::SocketError socketError);
    void slot_timeout();

private:
    Ui::CZT_Dlg_ConnectToHost *ui;
    QTimer *m_timer = nullptr;
};
