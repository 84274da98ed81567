// Connection progress dialog, password dialog and the retry after a
// refused log-in, against the fake controller.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "net/zt_dlg_connect_to_host.h"
#include "net/zt_dlg_password.h"
#include "net/zt_forgel_network_client.h"
#include "net/zt_logon_retry.h"
#include "model/zt_network_msg.h"
#include "support/online_test_util.h"
#include "store/zt_project_store.h"
#include "support/fake_controller.h"
#include "support/test_registry.h"
#include "tarno_valis_common/zt_crypt.h"

// Tests how a connection is opened, shown, lost and opened again, and how a refused log-in leads
// to a new password. The client talks to a fake controller on a real socket, while the route it
// uses comes from the global project store. Dialogs are created in the tests themselves; modal
// ones are operated through the handler of the box watcher, which is called while exec() is
// running. In the retry test the refusal travels from the client's signal to the retry object,
// which asks for the password, stores its digest in the route and connects once more.
class Tst_Online_Connect : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ZT_Project_Store> m_store;
    std::unique_ptr<tt::Fake_Controller> m_fake;
    std::unique_ptr<CZT_Forgel_Network_Client> m_client;
    std::unique_ptr<ot::Box_Watcher> m_boxes;

    // The route starts with the digest of "alt", so a test can see whether the password was
    // replaced. Being the only route in the store, it is also what get_default_route() returns.
    void add_route(const QByteArray &host)
    {
        ZT_Routes::_route r;
        r.m_str_name = "Testanlage";
        r.m_str_ip = host;
        r.m_str_passwd_md5 = md5_hex("alt");
        m_store->m_routes.m_list_route.append(r);
    }
    // Finds a widget by type and object name and returns null if either does not match.
    template <class T> static T *child(QWidget *w, const char *name) { return w->findChild<T *>(QLatin1String(name)); }

private slots:
    // The store stays in memory and has no route at first. Tests that connect add one themselves,
    // because connect_without_route() needs the empty list.
    void init()
    {
        m_store.reset(new ZT_Project_Store);
        g_project_store = m_store.get();
        m_fake.reset(new tt::Fake_Controller);
        QVERIFY(m_fake->listen());
        m_client.reset(new CZT_Forgel_Network_Client);
        zt_set_network_client(m_client.get());
        m_boxes.reset(new ot::Box_Watcher);
    }
    // The client goes before the controller it is connected to, and the global pointer is cleared
    // before the store is deleted.
    void cleanup()
    {
        m_boxes.reset();
        m_client.reset();
        m_fake.reset();
        g_project_store = nullptr;
        m_store.reset();
    }

    // Without a route nothing may start. The progress, the button and the status text keep their
    // initial values, and the controller sees no connection.
    void connect_without_route()
    {
        CZT_Dlg_ConnectToHost dlg;
        dlg.show_and_connect();
        QTRY_COMPARE(m_boxes->texts,
                     QStringList{QStringLiteral("Keine Route vorhanden, bitte wählen Sie zuerst ein Zielsystem aus.")});
        QCOMPARE(m_boxes->titles, QStringList{QStringLiteral("tarnovalis")});
        QCOMPARE(child<QProgressBar>(&dlg, "m_progressBar")->value(), 0);
        QVERIFY(child<QToolButton>(&dlg, "m_toolButton_connect")->isEnabled());
        QCOMPARE(child<QLabel>(&dlg, "m_label_status")->text(), QStringLiteral("bitte warten..."));
        QCOMPARE(m_fake->accepted_count(), 0);
    }

    void connect_and_cancel()
    {
        add_route(m_fake->host_port());
        CZT_Dlg_ConnectToHost dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Verbindung"));
        QVERIFY(!(dlg.windowFlags() & Qt::WindowContextHelpButtonHint));
        dlg.show_and_connect();
        // The title and status change during the call itself, before the connection is up, so they
        // are compared without waiting.
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Testanlage"));
        QCOMPARE(child<QLabel>(&dlg, "m_label_status")->text(),
                 QStringLiteral("Verbinde zu Host: ") + QString::fromLatin1(m_fake->host_port()));
        QCOMPARE(child<QProgressBar>(&dlg, "m_progressBar")->value(), 10);
        QVERIFY(!child<QToolButton>(&dlg, "m_toolButton_connect")->isEnabled());
        QVERIFY(m_fake->wait_for_connections(1));
        QTRY_VERIFY(m_client->m_connected);
        // The bar starts at 10 and moves in steps of 10, so 20 shows that the dialog's timer has
        // fired at least once.
        QTRY_VERIFY_WITH_TIMEOUT(child<QProgressBar>(&dlg, "m_progressBar")->value() >= 20, 2000);
        ot::screenshot(&dlg, QStringLiteral("online_dialogs/connect_to_host"));
        // Cancel ends the connection even when it is up.
        QSignalSpy finished(&dlg, &QDialog::finished);
        child<QToolButton>(&dlg, "m_toolButton_cancel")->click();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
        QVERIFY(!m_client->m_connected);
        // Looks at the other end too: the socket must really be closed, not just the client's flag
        // cleared.
        QVERIFY(m_fake->wait_for_no_connection());
        QVERIFY(child<QToolButton>(&dlg, "m_toolButton_connect")->isEnabled());
    }

    void refused_shows_error_in_red()
    {
        // The address has to be read while the fake still exists. Once it is gone, its port
        // refuses connections.
        const QByteArray host = m_fake->host_port();
        m_fake.reset(); // nothing listens there any more
        add_route(host);
        CZT_Dlg_ConnectToHost dlg;
        dlg.show_and_connect();
        QLabel *status = child<QLabel>(&dlg, "m_label_status");
        // Qt's error 0 covers both a refused connection and one that timed out, which is why a
        // refused port gives the text about a timeout.
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Fehlercode: 0 (Zeitüberschreitung beim Verbinden)"), 5000);
        QCOMPARE(status->styleSheet(), QStringLiteral("background-color: red"));
        ot::screenshot(&dlg, QStringLiteral("online_dialogs/connect_to_host_error"));
        // The client outlives the local dialog, so the connection is ended while the dialog still
        // exists.
        m_client->close_connection();
    }

    void lost_connection_then_connect_again()
    {
        add_route(m_fake->host_port());
        CZT_Dlg_ConnectToHost dlg;
        dlg.show_and_connect();
        QVERIFY(m_fake->wait_for_connections(1));
        QTRY_VERIFY(m_client->m_connected);
        // The controller closes the link, which Qt reports as error 1, remote host closed.
        m_fake->drop_connections();
        QLabel *status = child<QLabel>(&dlg, "m_label_status");
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Fehlercode: 1 (Verbindung vom Remote Host geschlossen)"), 5000);
        QCOMPARE(status->styleSheet(), QStringLiteral("background-color: red"));
        // The button may become available later than the status text, so it is waited for
        // separately.
        QTRY_VERIFY(child<QToolButton>(&dlg, "m_toolButton_connect")->isEnabled());
        // Pressing again clears the red background.
        child<QToolButton>(&dlg, "m_toolButton_connect")->click();
        QCOMPARE(status->styleSheet(), QString());
        QCOMPARE(status->text(), QStringLiteral("Verbinde zu Host: ") + QString::fromLatin1(m_fake->host_port()));
        // The count includes the connection dropped before, so 2 means that one new connection has
        // arrived.
        QVERIFY(m_fake->wait_for_connections(2));
        m_client->close_connection();
    }

    // The numbers are values of QAbstractSocket::SocketError. Codes without a text of their own,
    // such as 2 and -1, are shown as the bare number without brackets.
    void error_texts_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("refused") << 0 << QStringLiteral("Fehlercode: 0 (Zeitüberschreitung beim Verbinden)");
        QTest::newRow("closed") << 1 << QStringLiteral("Fehlercode: 1 (Verbindung vom Remote Host geschlossen)");
        QTest::newRow("not found") << 2 << QStringLiteral("Fehlercode: 2");
        QTest::newRow("timeout") << 5 << QStringLiteral("Fehlercode: 5 (Zeitüberschreitung)");
        QTest::newRow("network") << 7 << QStringLiteral("Fehlercode: 7 (Netzwerkfehler)");
        QTest::newRow("unknown") << -1 << QStringLiteral("Fehlercode: -1");
    }
    void error_texts()
    {
        QFETCH(int, error);
        QFETCH(QString, text);
        QCOMPARE(CZT_Dlg_ConnectToHost::error_text(QAbstractSocket::SocketError(error)), text);
    }

    // Calls the timer slot by hand, so the result does not depend on time. Starting from 10, eight
    // steps lead to 90; the ninth goes back to 10 instead of 100, and the tenth gives 20.
    void progress_never_shows_100()
    {
        CZT_Dlg_ConnectToHost dlg;
        QProgressBar *bar = child<QProgressBar>(&dlg, "m_progressBar");
        bar->setValue(10);
        QList<int> seen;
        for (int i = 0; i < 10; ++i) {
            dlg.slot_timeout();
            seen << bar->value();
        }
        QCOMPARE(seen, (QList<int>{20, 30, 40, 50, 60, 70, 80, 90, 10, 20}));
    }

    // Runs the same dialog three times: accepted, cancelled after typing, cancelled again. A
    // cancelled run must not change the stored user or password, nor what the next run shows.
    void password_dialog_keeps_last_ok()
    {
        CZT_Dlg_Password dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Passwortabfrage"));
        QCOMPARE(child<QLineEdit>(&dlg, "m_lineEdit_Password")->echoMode(), QLineEdit::Password);
        // The user name is masked like the password.
        QCOMPARE(child<QLineEdit>(&dlg, "m_lineEdit_User")->echoMode(), QLineEdit::Password);
        int step = 0;
        QStringList shown;
        // Called for dialogs that appear while exec() blocks the test, with step telling which run
        // it is. Returning false leaves a widget to the watcher's normal handling.
        m_boxes->dialog_handler = [&](QWidget *w) {
            if (w != &dlg)
                return false;
            if (step == 0) {
                child<QLineEdit>(&dlg, "m_lineEdit_User")->setText(QStringLiteral("anna"));
                child<QLineEdit>(&dlg, "m_lineEdit_Password")->setText(QStringLiteral("päss"));
                ot::screenshot(&dlg, QStringLiteral("online_dialogs/password"));
                child<QPushButton>(&dlg, "m_pushButton_ok")->click();
            } else if (step == 1) {
                shown << child<QLineEdit>(&dlg, "m_lineEdit_User")->text();
                child<QLineEdit>(&dlg, "m_lineEdit_Password")->setText(QStringLiteral("verworfen"));
                dlg.reject();
            } else {
                shown << child<QLineEdit>(&dlg, "m_lineEdit_Password")->text();
                dlg.reject();
            }
            ++step;
            return true;
        };
        QCOMPARE(dlg.exec(), 1);
        QCOMPARE(dlg.user(), QStringLiteral("anna"));
        QCOMPARE(dlg.password(), QStringLiteral("päss"));
        QCOMPARE(dlg.exec(), 0);
        QCOMPARE(dlg.password(), QStringLiteral("päss"));
        QCOMPARE(dlg.exec(), 0);
        // Shows that the handler operated all three runs, so the list compared below is complete.
        QCOMPARE(step, 3);
        // The second run shows the accepted user, the third the accepted
        // password although the second run typed another one.
        QCOMPARE(shown, (QStringList{QStringLiteral("anna"), QStringLiteral("päss")}));
    }

    void password_dialog_without_user_row()
    {
        CZT_Dlg_Password dlg;
        dlg.show_user(false);
        // isVisible() is true only for widgets whose window is shown, so the positive checks need
        // this call.
        dlg.show();
        QVERIFY(!child<QLabel>(&dlg, "m_label_user")->isVisible());
        QVERIFY(!child<QLineEdit>(&dlg, "m_lineEdit_User")->isVisible());
        QVERIFY(child<QLineEdit>(&dlg, "m_lineEdit_Password")->isVisible());
        QVERIFY(child<QPushButton>(&dlg, "m_pushButton_ok")->isVisible());
        ot::screenshot(&dlg, QStringLiteral("online_dialogs/password_no_user"));
        dlg.show_user(true);
        QVERIFY(child<QLineEdit>(&dlg, "m_lineEdit_User")->isVisible());
    }

    // Goes through the whole retry: log-in with the old digest, refusal, password dialog, and
    // log-in with the new digest on a second connection.
    void refused_login_asks_password_and_retries()
    {
        add_route(m_fake->host_port());
        // The window's log-in on every connection, as message 10.
        QObject::connect(m_client.get(), &CZT_Forgel_Network_Client::onConnectClient, m_client.get(),
                         [this](bool up, ZT_Routes::_route r) {
                             // The signal also reports the end of a connection, and then there is
                             // nothing to send.
                             if (up)
                                 m_client->send_text(10, r.serialize());
                         });
        CZT_Logon_Retry retry(nullptr);
        QObject::connect(m_client.get(),
                         qOverload<CZT_Network_Msg *, unsigned char *>(&CZT_Forgel_Network_Client::onDataReadClient),
                         &retry, [&retry](CZT_Network_Msg *m, unsigned char *d) { retry.on_controller_msg(m, d); });
        // The first log-in is answered with 12, the refusal, and the one after it with 11. A
        // second refusal would bring up the error box again, and the check for a single box would
        // fail.
        m_fake->on_message(10, 12, QByteArray(), true);
        m_fake->on_message(10, 11);

        // Noted here and checked later, because QVERIFY contains a plain return and does not
        // compile in a lambda that returns bool.
        bool user_hidden = false;
        m_boxes->dialog_handler = [&](QWidget *w) {
            auto *dlg = qobject_cast<CZT_Dlg_Password *>(w);
            if (!dlg)
                return false;
            user_hidden = !child<QLineEdit>(dlg, "m_lineEdit_User")->isVisible();
            child<QLineEdit>(dlg, "m_lineEdit_Password")->setText(QStringLiteral("neu"));
            child<QPushButton>(dlg, "m_pushButton_ok")->click();
            return true;
        };
        QVERIFY(m_client->connect_to_target(m_store->m_routes.get_default_route()));
        QVERIFY(m_fake->wait_for_count(1));
        QTRY_COMPARE_WITH_TIMEOUT(m_fake->count(10), 2, 5000);
        QCOMPARE(m_boxes->texts, QStringList{QStringLiteral("Authentifizierungsfehler")});
        QCOMPARE(m_boxes->icons, QList<QMessageBox::Icon>{QMessageBox::Critical});
        QVERIFY(user_hidden);
        // The retry writes the new digest into the route in the store, so later connections use it
        // as well.
        QCOMPARE(m_store->m_routes.get_default_route()->m_str_passwd_md5, md5_hex("neu"));
        const QList<tt::Fake_Message> logins = m_fake->received(10);
        // The log-in text ends with a zero byte, which is removed before the route is parsed from
        // it.
        const ZT_Routes::_route first(logins[0].payload.left(logins[0].payload.size() - 1));
        const ZT_Routes::_route second(logins[1].payload.left(logins[1].payload.size() - 1));
        QCOMPARE(first.m_str_passwd_md5, md5_hex("alt"));
        QCOMPARE(second.m_str_passwd_md5, md5_hex("neu"));
        // The second log-in arrives on a new connection, not on the one that was refused.
        QCOMPARE(logins[1].connection, 2);
        m_client->close_connection();
    }

    // Calls the error slot directly, without a log-in before it. Cancelling the password dialog
    // must keep the old digest and must not open a connection.
    void refused_login_cancelled_keeps_digest()
    {
        add_route(m_fake->host_port());
        CZT_Logon_Retry retry(nullptr);
        m_boxes->dialog_handler = [](QWidget *w) {
            auto *dlg = qobject_cast<CZT_Dlg_Password *>(w);
            if (!dlg)
                return false;
            dlg->reject();
            return true;
        };
        retry.slot_cmd_Logon_Error();
        QCOMPARE(m_store->m_routes.get_default_route()->m_str_passwd_md5, md5_hex("alt"));
        // Gives an unwanted connection attempt time to reach the controller before the count is
        // checked.
        m_fake->pump(100);
        QCOMPARE(m_fake->accepted_count(), 0);
    }
};

// As the class is defined in this .cpp, its moc output has to be included after it.
TARNO_TEST_MAIN(Tst_Online_Connect)
#include "tst_online_connect.moc"
