// "Zielsystem suchen": lists the controllers that answer the LAN discovery
// request and turns a chosen one, or a target typed by hand, into a stored
// route of the open project (made current; the project is not saved).
#pragma once

#include <QDialog>
#include <QString>

class QTimer;
class QTreeWidgetItem;
class QUdpSocket;

namespace Ui {
class CZT_Dlg_Broadcast_Search;
}

class CZT_Dlg_Broadcast_Search : public QDialog {
    Q_OBJECT
public:
    explicit CZT_Dlg_Broadcast_Search(QWidget *parent = nullptr);
    ~CZT_Dlg_Broadcast_Search() override;

    // Enables name and IP address, disables the serial number.
    void enable_direct_fields();
    // Fills the fields; passwd_md5 is taken as a digest already.
    void set_route_fields(const QString &name, const QString &ip, const QString &sn, const QString &passwd_md5,
                          unsigned int type);

    // Column indexes of the list.
    enum Column {
        COL_NAME = 0,
        COL_IP = 1,
        COL_NET_ID = 2,
        COL_PLATFORM = 3,
        COL_SERIAL = 4,
        COL_PROJECT = 5,
        COL_PASSWD_SVR = 6,
        COL_EMPTY = 7,
        COL_PASSWD_ONLINE = 8,
        COL_DNS = 9,
        COL_PROJECT_GUID = 10,
        COL_COUNT = 11
    };

public slots:
    void on_m_pushButton_Start_clicked();
    void on_m_pushButton_exit_clicked();
    void on_m_pushButton_Route_Add_clicked();
    void on_m_treeWidget_itemClicked(QTreeWidgetItem *item, int column);
    void on_m_comboBox_verbindung_typ_activated(int index);
    void on_m_comboBox_verbindung_typ_currentIndexChanged(int index);
    void slot_readyRead();
    void slot_timeout();

private:
    void apply_connection_type(int index);

    Ui::CZT_Dlg_Broadcast_Search *ui;
    QUdpSocket *m_socket = nullptr;
    QTimer *m_timer = nullptr;
    // The password field's text known to be a digest already.
    QString m_str_passwd_md5;
};
