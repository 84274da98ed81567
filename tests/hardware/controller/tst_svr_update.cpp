// Server update page: the checks before message 3 and the answers 4 and 5,
// against the fake controller.
#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <QtTest>

#include "hardware/controller/zt_hw_settings_svr_update.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"

namespace {

// Asked before k_question_start on board types 2, 3 and 4. A No here ends the run, so the start
// question is never shown and message 3 is not sent.
const QString k_question_q47 = QStringLiteral(
    "Auf Zielssystem Q47 kann ein manueller Neustart nötig sein (vor Ort 24V Spannung aus/ein), wirklich fortfahren?");
// Last question before message 3 goes out. Board type 1 gets this one alone.
const QString k_question_start =
    QStringLiteral("Mit dieser Funktion wird ein Remote Update des Zielsystems durchgeführt, wirklich starten?");
// The four literals join without a blank between the sentences ("getrennt.Bitte"). The comparison
// is on the exact text, so a space added here or on the page breaks accepted_logs_out_first().
const QString k_update_text = QStringLiteral(
    "Update wird in einigen Sekunden automatisch ausgeführt, Verbindung wird während des Updates getrennt."
    "Bitte warten Sie bis die Steuerung die Verbindung trennt und sich das tarnovalis Forgel automatisch verbindet."
    "Das Update kann einige Minuten dauern da die Steuerung mehrmals neu startet, während dieses Vorganges darf die "
    "Spannungsversorgung nicht unterbrochen werden.");

} // namespace

// Lets a QVariant carry the list, which addColumn() and QFETCH in checks() need. The macro has to
// stay outside the anonymous namespace and ahead of its first use.
Q_DECLARE_METATYPE(QList<QMessageBox::StandardButton>)

class Tst_Svr_Update : public QObject {
    Q_OBJECT
private:
    // Owns the store, the fake, the client and the host. The four raw pointers below point into
    // it, so they are good only between init() and cleanup().
    std::unique_ptr<HW_Test_Rig> m_rig;
    ZT_Project_Store *m_store = nullptr;
    tt::Fake_Controller *m_fake = nullptr;
    CZT_Forgel_Network_Client *m_client = nullptr;
    HW_Test_Host *m_host = nullptr;
    std::unique_ptr<CZT_HW_Settings_Svr_Update> m_page;
    std::unique_ptr<ot::Box_Watcher> m_boxes;

    // Looked up by object name, as the page hands out no pointer to it. Renaming the widget in the
    // form yields null here and a crash in the callers, not a failed comparison.
    QToolButton *start() { return m_page->findChild<QToolButton *>(QStringLiteral("m_pushButton_update_start")); }
    QFrame *frame() { return m_page->findChild<QFrame *>(QStringLiteral("m_frame_bg")); }
    QString label() { return m_page->findChild<QLabel *>(QStringLiteral("m_label_version"))->text(); }

    // A failing QVERIFY returns from this helper only. The row is marked as failed, but the
    // calling test runs on without a connection.
    void connect_client() { QVERIFY(m_rig->connect_client()); }
    // Writes straight into the store and sends nothing, so the page does not notice by itself.
    // Call it before show(), which is when the label is built. The build number is fixed, hence
    // the "(345)" in the expected labels.
    void set_target(const QByteArray &platform, const QByteArray &version, const QByteArray &board)
    {
        m_store->m_sysinfo.m_str_pattform = platform;
        m_store->m_sysinfo.m_str_version = version;
        m_store->m_sysinfo.m_str_version_build = "345";
        m_store->m_sysinfo.m_str_boardtyp = board;
    }
    // Clicks start; the box answers are queued beforehand.
    void run_start()
    {
        start()->click();
        // Gives message 3 time to reach the fake and a prepared answer time to come back before
        // the caller compares.
        m_fake->pump(150);
    }

private slots:
    void init()
    {
        // QtTest runs init() before each test and each data row, so the message counts, logout
        // counts and store contents begin afresh every time.
        m_rig.reset(new HW_Test_Rig);
        // The fake only listens here. The client stays offline until connect_client(), which
        // not_connected() relies on.
        QVERIFY(m_rig->fake.listen());
        m_store = &m_rig->store;
        m_fake = &m_rig->fake;
        m_client = &m_rig->client;
        m_host = &m_rig->host;
        m_page.reset(new CZT_HW_Settings_Svr_Update(nullptr, m_host));
        m_rig->route_to(m_page.get());
        m_boxes.reset(new ot::Box_Watcher);
    }
    void cleanup()
    {
        // Undoes init() backwards. The page was given m_host, which lives in the rig, so the page
        // has to be gone before the rig is.
        m_boxes.reset();
        m_page.reset();
        m_rig.reset();
    }

    void version_label_and_frame()
    {
        set_target("LINUX", "1.2", "1");
        QCOMPARE(m_page->windowTitle(), QStringLiteral("Server update"));
        // set_target() has already filled the store, but the label keeps its form text until
        // show() reads the values.
        QCOMPARE(label(), QStringLiteral("Version"));
        m_page->show();
        QCOMPARE(label(), QStringLiteral("Zielsystem Version LINUX - 1.2 (345)"));
        QVERIFY(!frame()->isEnabled());
        connect_client();
        m_page->on_connect(true);
        QVERIFY(frame()->isEnabled());
        ot::screenshot(m_page.get(), QStringLiteral("server_settings/svr_update"));
        // Only the page is told of a loss; the client itself is still connected. That is why
        // set_online(true) below can enable the frame again without a new connection.
        m_page->on_connect(false);
        QVERIFY(!frame()->isEnabled());
        m_page->set_online(true); // follows the client's flag
        QVERIFY(frame()->isEnabled());
        // A new 30 refreshes the label.
        m_store->m_sysinfo.m_str_version = "1.3";
        // The body "x" holds no version. The 1.3 in the label comes from the store line above, so
        // message 30 serves only as the signal to redraw.
        m_fake->send_message(30, tt::Fake_Controller::text("x"));
        QTRY_COMPARE(label(), QStringLiteral("Zielsystem Version LINUX - 1.3 (345)"));
    }

    void not_connected()
    {
        set_target("LINUX", "1.2", "1");
        m_page->show();
        // The button is disabled then; its slot still refuses.
        QVERIFY(!start()->isEnabled());
        // click() does nothing on a disabled button, so the slot is called by name to reach its
        // own connection check.
        QVERIFY(QMetaObject::invokeMethod(m_page.get(), "on_m_pushButton_update_start_clicked"));
        QTRY_COMPARE(m_boxes->texts, QStringList{QStringLiteral("Keine Verbindung zur Steuerung")});
        QCOMPARE(m_fake->accepted_count(), 0);
        QVERIFY(!m_page->update_running());
    }

    // Each row gives the system data, the queued answers, the exact boxes in order, and whether
    // message 3 leaves. Refused rows queue a Yes as well, to show that an answer cannot get past
    // the refusal.
    void checks_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QByteArray>("board");
        QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("sent");
        using L = QList<QMessageBox::StandardButton>;
        const auto Y = QMessageBox::Yes;
        const auto N = QMessageBox::No;
        // 0.99451 is the lowest version accepted, so this row sits right on the limit; 0.9945 in
        // "old server" falls just short of it.
        QTest::newRow("board 1, yes") << QByteArray("LINUX") << QByteArray("0.99451") << QByteArray("1") << L{Y}
                                      << QStringList{k_question_start} << true;
        QTest::newRow("board 1, no") << QByteArray("LINUX") << QByteArray("0.99451") << QByteArray("1") << L{N}
                                     << QStringList{k_question_start} << false;
        QTest::newRow("old server") << QByteArray("LINUX") << QByteArray("0.9945") << QByteArray("1") << L{Y}
                                    << QStringList{QStringLiteral("Diese Funktion wird erst ab Server Version 0.99451 unterstützt.")}
                                    << false;
        // A version that does not read as a number gets the same refusal as one that is too old.
        QTest::newRow("no number") << QByteArray("LINUX") << QByteArray("abc") << QByteArray("1") << L{Y}
                                   << QStringList{QStringLiteral("Diese Funktion wird erst ab Server Version 0.99451 unterstützt.")}
                                   << false;
        // The platform must equal "LINUX" exactly. Lower case fails here and a trailing blank
        // fails in the next row, and the message repeats the platform as stored, blank included.
        QTest::newRow("lower case") << QByteArray("linux") << QByteArray("1.0") << QByteArray("1") << L{Y}
                                    << QStringList{QStringLiteral("Remote Update ist nur auf Linux Hosts möglich, Plattform Zielsystem: linux")}
                                    << false;
        QTest::newRow("trailing blank") << QByteArray("LINUX ") << QByteArray("1.0") << QByteArray("1") << L{Y}
                                        << QStringList{QStringLiteral("Remote Update ist nur auf Linux Hosts möglich, Plattform Zielsystem: LINUX ")}
                                        << false;
        QTest::newRow("win32") << QByteArray("WIN32") << QByteArray("1.0") << QByteArray("1") << L{Y}
                               << QStringList{QStringLiteral("Remote Update ist nur auf Linux Hosts möglich, Plattform Zielsystem: WIN32")}
                               << false;
        // Two rows for each board type: Yes to both questions sends, while No to the first leaves
        // the second unasked.
        for (const char *b : {"2", "3", "4"}) {
            QTest::newRow(qPrintable(QStringLiteral("board %1, yes yes").arg(QLatin1String(b))))
                << QByteArray("LINUX") << QByteArray("1.0") << QByteArray(b) << L{Y, Y}
                << QStringList{k_question_q47, k_question_start} << true;
            QTest::newRow(qPrintable(QStringLiteral("board %1, no").arg(QLatin1String(b))))
                << QByteArray("LINUX") << QByteArray("1.0") << QByteArray(b) << L{N} << QStringList{k_question_q47}
                << false;
        }
    }
    void checks()
    {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, version);
        QFETCH(QByteArray, board);
        QFETCH(QList<QMessageBox::StandardButton>, answers);
        QFETCH(QStringList, boxes);
        QFETCH(bool, sent);
        set_target(platform, version, board);
        connect_client();
        m_page->show();
        // Has to be queued before the click, because the boxes open while run_start() is running.
        m_boxes->answers = answers;
        run_start();
        QTRY_COMPARE(m_boxes->texts, boxes);
        for (const QString &t : m_boxes->titles)
            QCOMPARE(t, QStringLiteral("tarnovalis"));
        // Waits once more so that a message 3 sent by mistake would have arrived before the count
        // is compared with 0.
        m_fake->pump(100);
        QCOMPARE(m_fake->count(3), sent ? 1 : 0);
        // Message 3 is a bare request with no payload.
        if (sent)
            QCOMPARE(m_fake->received(3).at(0).header.size, 0u);
        // The fake is given no answer to message 3 in this test, so a sent request leaves the page
        // waiting and the flag set.
        QCOMPARE(m_page->update_running(), sent);
    }

    void accepted_logs_out_first()
    {
        set_target("LINUX", "1.0", "1");
        connect_client();
        m_page->show();
        // Stays at -1 if the logout handler never runs, which tells a missing logout apart from
        // one that came too early.
        int boxes_at_logout = -1;
        // Notes how many boxes had been shown at the moment of logout, then closes the connection
        // itself. The m_connected check at the end depends on this close.
        m_host->on_logout = [&] {
            boxes_at_logout = m_boxes->texts.size();
            m_client->close_connection();
        };
        // Makes the fake answer message 3 with message 4, the acceptance.
        m_fake->on_message(3, 4);
        m_boxes->answers = {QMessageBox::Yes};
        run_start();
        QTRY_COMPARE(m_boxes->texts, (QStringList{k_question_start, k_update_text}));
        QCOMPARE(m_host->logouts, 1);
        QCOMPARE(boxes_at_logout, 1); // after the question, before the notice
        QVERIFY(!m_page->update_running());
        QVERIFY(!m_client->m_connected);
    }

    // Answer 5 ends the waiting state and shows the failure text, but leaves the user logged in,
    // unlike answer 4.
    void failed_answer()
    {
        set_target("LINUX", "1.0", "1");
        connect_client();
        m_page->show();
        m_fake->on_message(3, 5);
        m_boxes->answers = {QMessageBox::Yes};
        run_start();
        QTRY_COMPARE(m_boxes->texts, (QStringList{k_question_start, QStringLiteral("Update nicht Erfolgreich")}));
        QVERIFY(!m_page->update_running());
        QCOMPARE(m_host->logouts, 0);
    }

    // Answers 4 and 5 count only while an update is running. Here none was started, so there is no
    // box and no logout, and the connection stays up.
    void answers_without_request_change_nothing()
    {
        set_target("LINUX", "1.0", "1");
        connect_client();
        m_page->show();
        m_fake->send_message(4);
        m_fake->send_message(5);
        m_fake->pump(200);
        QVERIFY(m_boxes->texts.isEmpty());
        QCOMPARE(m_host->logouts, 0);
        QVERIFY(m_client->m_connected);
    }

    void hidden_page_ignores_answers()
    {
        set_target("LINUX", "1.0", "1");
        connect_client();
        m_page->show();
        m_boxes->answers = {QMessageBox::Yes};
        run_start();
        // The update must be running before the page is hidden. Otherwise message 4 would be
        // dropped for lack of a request, and the hidden state would not be put to the test.
        QTRY_VERIFY(m_page->update_running());
        m_page->hide();
        m_fake->send_message(4);
        m_fake->pump(200);
        QCOMPARE(m_host->logouts, 0);
        // The answer passed the hidden page by, so the flag still says running.
        QVERIFY(m_page->update_running());
    }

    void modified_mark()
    {
        m_page->set_modified(true);
        QVERIFY(m_page->is_modified());
        QCOMPARE(m_host->modified_calls, QList<bool>{true});
        // sync_settings(true) clears the mark only while the host's m_play is set. The second half
        // repeats the call with it off, and the mark stays.
        m_host->m_play = true;
        m_page->sync_settings(true);
        QVERIFY(!m_page->is_modified());
        m_page->set_modified(true);
        m_host->m_play = false;
        m_page->sync_settings(true);
        QVERIFY(m_page->is_modified());
    }
};

TARNO_TEST_MAIN(Tst_Svr_Update)
#include "tst_svr_update.moc"
