// About dialog, progress dialog and the version check (fetched from a local
// HTTP server on 127.0.0.1 only).
#include <QtTest>

#include <QDialogButtonBox>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProgressBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QToolButton>

#include "net/zt_version.h"
#include "shell/zt_dlg_about.h"
#include "shell/zt_dlg_progress.h"
#include "shell/zt_version_check.h"
#include "support/scoped_value.h"
#include "support/test_registry.h"
#include "tarno_valis_common/zt_globals.h"

namespace {
// The version check's hooks are free functions with no object of their own, so what they record
// and what they answer lives at file level. init() resets it before each test function and each
// data row, so no result leaks into the next.
QStringList g_asked;
bool g_answer = false;
QList<QUrl> g_opened;

// Stands in for the question box: it notes the text and returns g_answer at once, so no test waits
// for a user. A test that wants "yes" sets g_answer itself, since init() puts it back to false.
bool record_ask(QWidget *, const QString &text)
{
    g_asked.append(text);
    return g_answer;
}

bool g_accessible = true;
bool accessible(QNetworkAccessManager *)
{
    return g_accessible;
}

void record_open(const QUrl &url)
{
    g_opened.append(url);
}

// Answers every request with one fixed HTTP response and keeps the
// request lines.
class Http_Stub : public QTcpServer {
public:
    // Has to be set before a client connects; it is sent unchanged, status line and headers
    // included.
    QByteArray response;
    QList<QByteArray> requests;

    Http_Stub()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting sockets, so the queue is drained until it
            // returns null.
            while (QTcpSocket *s = nextPendingConnection()) {
                // The socket is the context object, so the connection ends with it. One readyRead
                // counts as one request, which suits a short GET that arrives in one piece.
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    const QByteArray in = s->readAll();
                    requests.append(in.left(in.indexOf("\r\n")));
                    s->write(response);
                    // Closes only after the pending bytes are written, so the response still goes
                    // out whole.
                    s->disconnectFromHost();
                });
            }
        });
    }
};

// The length is taken from the body, so the two always agree: "2.00008\n" gives Content-Length 8.
QByteArray http_ok(const QByteArray &body)
{
    return "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
}

void set_host(const QString &host)
{
    QSettings s(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
    s.setValue(QStringLiteral("m_str_download_host"), host);
    // Flushes the host at once, so that settings opened afterwards read it.
    s.sync();
}
} // namespace

class Tst_App_Dialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        zt_set_version_check_hooks(record_ask, record_open);
        zt_set_version_check_accessible(accessible);
    }
    // Runs before each data row too. The host goes back to empty, so a test that needs a server
    // calls set_host() after listening.
    void init()
    {
        g_asked.clear();
        g_opened.clear();
        g_answer = false;
        g_accessible = true;
        set_host(QString());
    }
    void cleanupTestCase()
    {
        zt_set_version_check_hooks(nullptr, nullptr);
        zt_set_version_check_accessible(nullptr);
    }

    void about_texts();
    void about_escape_is_its_own();
    void progress_defaults();
    void progress_setters();
    void version_newer_data();
    void version_newer();
    void version_urls();
    void no_host_no_request();
    void no_network_no_request();
    void fetch_data();
    void fetch();
};

void Tst_App_Dialogs::about_texts()
{
    CZT_Dlg_Version dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Über tarnovalis 2.0"));
    // The flag would put a "?" button in the title bar.
    QVERIFY(!(dlg.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dlg.styleSheet(), QStringLiteral("background-color:white;"));
    // Only the start and the end of the text are pinned here; the label is then compared with the
    // whole of it.
    const QString body = CZT_Dlg_Version::body_text();
    QVERIFY(body.startsWith(QStringLiteral("<h3>tarnovalis Forgel</h3><h4>Version: 2.00007</h4><br/>Built on "
                                           "06.04.2022<br/><br/>Email: <a href='mailto:")));
    QVERIFY(body.endsWith(QStringLiteral("<br/><br/>")));
    // Found by object name, so renaming the widget in the dialog makes this lookup return null.
    auto *text = dlg.findChild<QLabel *>(QStringLiteral("m_label_text"));
    QVERIFY(text);
    QCOMPARE(text->text(), body);
    QVERIFY(text->openExternalLinks());
    QVERIFY(text->wordWrap());
    auto *logo = dlg.findChild<QLabel *>(QStringLiteral("m_label_logo"));
    QVERIFY(logo && logo->pixmap());
    QCOMPARE(logo->pixmap()->size(), QSize(128, 128));
    auto *buttons = dlg.findChild<QDialogButtonBox *>(QStringLiteral("m_buttonBox"));
    QVERIFY(buttons);
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Close);
}

void Tst_App_Dialogs::about_escape_is_its_own()
{
    CZT_Dlg_Version dlg;
    // Qt sends ShortcutOverride before it tries shortcuts. A widget that accepts it gets the key
    // as an ordinary key press, so a shortcut on Escape elsewhere does not take it.
    QKeyEvent esc(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
    // Cleared first, so that an accepted flag afterwards can only come from the dialog.
    esc.ignore();
    QVERIFY(QApplication::sendEvent(&dlg, &esc));
    QVERIFY(esc.isAccepted());
    QKeyEvent other(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::ShiftModifier);
    other.ignore();
    QApplication::sendEvent(&dlg, &other);
    QVERIFY(!other.isAccepted());

    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QTRY_VERIFY(!dlg.isVisible());
}

void Tst_App_Dialogs::progress_defaults()
{
    CZT_Dlg_Progress dlg;
    // A child counts as visible only while its window is shown, so without this the cancel checks
    // would prove nothing.
    dlg.show();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Bitte warten..."));
    QCOMPARE(dlg.value(), 0);
    auto *bar = dlg.findChild<QProgressBar *>(QStringLiteral("m_progressBar"));
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    auto *cancel = dlg.findChild<QToolButton *>(QStringLiteral("m_toolButton_cancel"));
    QVERIFY(!cancel->isVisible());
    QCOMPARE(cancel->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("m_label_status"))->text(), QStringLiteral("bitte warten..."));
    dlg.show_cancel(true);
    QVERIFY(cancel->isVisible());
    dlg.set_value(40);
    // A click on cancel neither closes the dialog nor touches the value: it stays at 40.
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.value(), 40);
    dlg.show_cancel(false);
    QVERIFY(!cancel->isVisible());
}

void Tst_App_Dialogs::progress_setters()
{
    CZT_Dlg_Progress dlg;
    dlg.set_range(10, 20);
    dlg.set_value(15);
    QCOMPARE(dlg.value(), 15);
    dlg.set_value(99); // outside the range: the bar keeps its value
    QCOMPARE(dlg.value(), 15);
    dlg.set_text(QStringLiteral("Lade"));
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("m_label_status"))->text(), QStringLiteral("Lade"));
}

void Tst_App_Dialogs::version_newer_data()
{
    // An empty "newer" means no update. Otherwise it is the received text itself, up to a zero
    // byte.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("newer");
    QTest::newRow("same") << QByteArray("2.00007") << QString();
    QTest::newRow("newer with line break") << QByteArray("2.00008\n") << QStringLiteral("2.00008\n");
    QTest::newRow("2.1") << QByteArray("2.1") << QStringLiteral("2.1");
    // Versions compare as decimal numbers, not part by part: 2.0001 is greater than 2.00007.
    QTest::newRow("2.0001") << QByteArray("2.0001") << QStringLiteral("2.0001");
    QTest::newRow("older") << QByteArray("1.9") << QString();
    // Blanks around the number do not hinder reading it, but they stay in the returned text.
    QTest::newRow("blanks") << QByteArray("  3.0 \r\n") << QStringLiteral("  3.0 \r\n");
    // The explicit length keeps the zero byte in the array. The text ends before its first
    // character, so the 9.0 behind it does not count.
    QTest::newRow("zero byte first") << QByteArray("\0" "9.0", 4) << QString();
    QTest::newRow("cut at zero") << QByteArray("2.5\0junk", 8) << QStringLiteral("2.5");
    QTest::newRow("no number") << QByteArray("<html>Not found</html>") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
    // Reading just the leading 3 would make this newer; a comma makes the whole text no number.
    QTest::newRow("comma") << QByteArray("3,0") << QString();
}

void Tst_App_Dialogs::version_newer()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, newer);
    QCOMPARE(zt_version_newer(body), newer);
}

void Tst_App_Dialogs::version_urls()
{
    // The version text is fetched over http, the installer over https. The flag picks the APP or
    // the Forgel setup, and a port in the host is kept.
    QCOMPARE(zt_version_file_url(QStringLiteral("dl.example")).toString(),
             QStringLiteral("http://dl.example/zt_download/version_check_V2.txt"));
    QVERIFY(!zt_version_file_url(QString()).isValid());
    QCOMPARE(zt_installer_url(QStringLiteral("dl.example:8080"), true).toString(),
             QStringLiteral("https://dl.example:8080/zt_download/Setup-tarnovalis-APP_V2.exe"));
    QCOMPARE(zt_installer_url(QStringLiteral("dl.example"), false).toString(),
             QStringLiteral("https://dl.example/zt_download/Setup-tarnovalis-Forgel_V2.exe"));
    // A host text that tries to carry a path is no host.
    QVERIFY(!zt_version_file_url(QStringLiteral("a/b")).isValid());
}

void Tst_App_Dialogs::no_host_no_request()
{
    QNetworkAccessManager nam;
    QSignalSpy finished(&nam, &QNetworkAccessManager::finished);
    QVERIFY(!zt_version_check_start(&nam));
    // Lets the event loop run, so that a request started by mistake could still show up.
    QTest::qWait(50);
    QCOMPARE(finished.count(), 0);
    QVERIFY(!zt_version_check_start(nullptr));
}

void Tst_App_Dialogs::no_network_no_request()
{
    Http_Stub http;
    // Host, server and a newer version are all in place, so only the accessibility hook can stop
    // the request.
    http.response = http_ok("9.0");
    QVERIFY(http.listen(QHostAddress::LocalHost));
    set_host(QStringLiteral("127.0.0.1:%1").arg(http.serverPort()));
    g_accessible = false;
    QNetworkAccessManager nam;
    // Keeps a proxy set on the machine from taking the request meant for the local stub.
    nam.setProxy(QNetworkProxy::NoProxy);
    QVERIFY(!zt_version_check_start(&nam));
    QTest::qWait(100);
    QVERIFY(http.requests.isEmpty());
}

void Tst_App_Dialogs::fetch_data()
{
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::newRow("newer, yes") << http_ok("2.00008\n") << true << true;
    QTest::newRow("newer, no") << http_ok("2.00008\n") << false << true;
    QTest::newRow("same") << http_ok("2.00007") << true << false;
    // The body 9.999 would pass as a newer version, so this row shows that an error status is not
    // read as one.
    QTest::newRow("error page") << QByteArray("HTTP/1.0 404 Not Found\r\nContent-Length: 5\r\n\r\n9.999") << true
                                << false;
}

void Tst_App_Dialogs::fetch()
{
    QFETCH(QByteArray, response);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    const tt::Scoped_Value<bool> app(g_app_mode, true);
    g_answer = answer;
    Http_Stub http;
    http.response = response;
    QVERIFY(http.listen(QHostAddress::LocalHost));
    // listen() was given no port, so the system picks a free one, known only from here on.
    const QString host = QStringLiteral("127.0.0.1:%1").arg(http.serverPort());
    set_host(host);

    QNetworkAccessManager nam;
    nam.setProxy(QNetworkProxy::NoProxy);
    // Connected before the spy. Slots run in connection order, so once the spy counts 1, the reply
    // has already been handled and the recorded lists are final.
    QObject::connect(&nam, &QNetworkAccessManager::finished, &nam,
                     [](QNetworkReply *r) { zt_version_check_finished(r, nullptr); });
    QSignalSpy finished(&nam, &QNetworkAccessManager::finished);
    QVERIFY(zt_version_check_start(&nam));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(http.requests.size(), 1);
    QCOMPARE(http.requests.at(0), QByteArray("GET /zt_download/version_check_V2.txt HTTP/1.1"));

    if (!asked) {
        QVERIFY(g_asked.isEmpty());
        QVERIFY(g_opened.isEmpty());
        return;
    }
    QCOMPARE(g_asked, QStringList{QStringLiteral(
                          "Update verfügbar Lokal: 2.00007, Server: 2.00008\n\nMöchten Sie die neue Version jetzt laden?")});
    // The installer address is built from the same host and port as the version file. After "no"
    // the question was asked, but nothing is opened.
    if (answer)
        QCOMPARE(g_opened,
                 QList<QUrl>{QUrl(QStringLiteral("https://%1/zt_download/Setup-tarnovalis-APP_V2.exe").arg(host))});
    else
        QVERIFY(g_opened.isEmpty());
}

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included below,
// after the declaration.
TARNO_TEST_MAIN(Tst_App_Dialogs)
#include "tst_app_dialogs.moc"
