// "Einrichtung": the operator's connection wizard. From the choice of how the
// controller is reached (LAN search, by hand, online service through the
// relay server, demo access) to a tested target that, when the operator
// finishes, becomes the project's current route.
//
// Use: keep one instance and show it again; exec() == QDialog::Accepted
// means the tested route (test_route()) was appended to the stored routes,
// made current (m_route_default) and saved into the routes as the file holds
// them (another program's routes stay); the project's routes then are the
// file's.
#pragma once

#include <QDialog>
#include <QList>

#include "model/zt_addr_tgm.h"
#include "model/zt_routes.h"

class CZT_Forgel_Network_Client;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QTimer;
class QToolButton;
class QUdpSocket;
struct CZT_Network_Msg;

namespace Ui {
class CZT_Dlg_App_Wizard;
}

class CZT_Dlg_App_Wizard : public QDialog {
    Q_OBJECT
public:
    enum Page { PAGE_START = 0, PAGE_LAN = 1, PAGE_CREDENTIALS = 2, PAGE_TEST = 3 };
    // 0 none, 1 connecting to the relay server for the look-up, 2 look-up
    // sent, 3 connecting to the target and logging in.
    enum Step { STEP_NONE = 0, STEP_RELAY_CONNECT = 1, STEP_LOOKUP = 2, STEP_TARGET = 3 };

    explicit CZT_Dlg_App_Wizard(QWidget *parent = nullptr);
    ~CZT_Dlg_App_Wizard() override;

    // The target under test; what finishing stores.
    const ZT_Routes::_route &test_route() const { return m_test_route; }
    int test_step() const { return m_test_step; }
    // The wizard's own test connection (never the global client).
    CZT_Forgel_Network_Client *test_client() const { return m_test_client; }
    // The box text of a route save that failed: the sentence and, where a
    // project file is open, SQLite's reason on a line of its own.
    static QString route_not_saved_text();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // Cancel, Escape and closing the window: the test connection ends too.
    void reject() override;
    void on_m_pushButton_next_clicked();
    void on_m_pushButton_next_released();
    void on_m_stackedWidget_currentChanged(int index);
    void on_m_pushButton_cancel_clicked();
    void on_m_search_listWidget_itemClicked(QListWidgetItem *item);
    void on_CZT_Dlg_App_Wizard_accepted();
    void on_m_toolButton_paste_name_clicked();
    void on_m_toolButton_paste_ip_clicked();
    void on_m_toolButton_paste_username_clicked();
    void on_m_toolButton_paste_passwd_clicked();
    void on_m_toolButton_paste_email_clicked();
    void on_m_toolButton_paste_passwd_online_clicked();

    void slot_readyRead_Udp();
    void slot_timeout();
    void slot_onConnectClient(bool fconnected, ZT_Routes::_route r);
    void slot_onDataReadClient(CZT_Network_Msg *msg, unsigned char *data);
    void slot_onDataReadClient(ZT_Addr_Tgm tgm);

private:
    enum Choice { CHOICE_LAN, CHOICE_MANUAL, CHOICE_ONLINE, CHOICE_DEMO };
    Choice choice() const;
    void adjust_heights();
    void set_default_credentials();
    void set_row_visible(QLabel *label, QLineEdit *edit, QToolButton *paste, bool visible);
    void set_user_field_for_mode();
    bool project_has_routes() const;
    bool validate_credentials();
    void info_box(const QString &text);
    void start_test();
    void finish();
    void paste_into(QLineEdit *edit);

    Ui::CZT_Dlg_App_Wizard *ui;
    CZT_Forgel_Network_Client *m_test_client = nullptr;
    QUdpSocket *m_udp_socket = nullptr;
    QTimer *m_search_timer = nullptr;
    QList<ZT_Routes::_route> m_found_routes;
    int m_drag_x = 0;
    int m_drag_y = 0;
    int m_test_step = STEP_NONE;
    ZT_Routes::_route m_test_route;
    Choice m_test_choice = CHOICE_LAN;
};

// A relay's answer 1009 names the host to connect to: true only for a host
// name (letters, digits and hyphens in dot-separated labels) or a bare IP
// address; never a path, a port or control characters.
bool zt_wizard_plain_host(const QByteArray &text);
