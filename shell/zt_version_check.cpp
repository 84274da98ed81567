/*
 * Runs a release check in two halves. zt_version_check_start() builds the address from the stored
 * host and sends the request without waiting; once the reply is finished,
 * zt_version_check_finished() compares the text with the program's version and may open the
 * installer's address. The question, the browser and the network test go through function pointers
 * that tests can swap.
 */
#include "shell/zt_version_check.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>

#include "net/zt_version.h"
#include "tarno_valis_common/zt_globals.h"
#include "tarno_valis_common/zt_trace.h"

namespace {
constexpr unsigned k_version_trace_module = 4;

bool ask_with_box(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("tarnovalis"), text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(static_cast<QPushButton *>(nullptr));
    return box.exec() == QMessageBox::Yes;
}

void open_in_browser(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

// An unknown state passes as accessible; only a definite no stops the check. The call is
// deprecated in Qt, hence the muted warning.
bool reported_accessible(QNetworkAccessManager *nam)
{
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
    return nam->networkAccessible() != QNetworkAccessManager::NotAccessible;
QT_WARNING_POP
}

// These pointers are not null at any time: the setters put the default back for null, so the calls
// need no test.
ZT_Version_Ask g_ask = ask_with_box;
ZT_Version_Accessible g_accessible = reported_accessible;
ZT_Version_Open g_open = open_in_browser;
} // namespace

void zt_set_version_check_hooks(ZT_Version_Ask ask, ZT_Version_Open open)
{
    g_ask = ask ? ask : ask_with_box;
    g_open = open ? open : open_in_browser;
}

void zt_set_version_check_accessible(ZT_Version_Accessible accessible)
{
    g_accessible = accessible ? accessible : reported_accessible;
}

QString zt_download_host()
{
    QSettings s(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
    return s.value(QStringLiteral("m_str_download_host")).toString().trimmed();
}

QUrl zt_version_file_url(const QString &host)
{
    if (host.isEmpty())
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setAuthority(host);
    url.setPath(QStringLiteral("/zt_download/version_check_V2.txt"));
    // A host such as ":8080", a port without a name, ends up as the invalid address too.
    return url.isValid() && !url.host().isEmpty() ? url : QUrl();
}

QUrl zt_installer_url(const QString &host, bool app_mode)
{
    if (host.isEmpty())
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setAuthority(host);
    url.setPath(app_mode ? QStringLiteral("/zt_download/Setup-tarnovalis-APP_V2.exe")
                         : QStringLiteral("/zt_download/Setup-tarnovalis-Forgel_V2.exe"));
    return url.isValid() && !url.host().isEmpty() ? url : QUrl();
}

bool zt_version_check_start(QNetworkAccessManager *nam)
{
    if (!nam)
        return false;
    const QUrl url = zt_version_file_url(zt_download_host());
    if (!url.isValid())
        return false;
    if (!g_accessible(nam))
        return false;
    nam->get(QNetworkRequest(url));
    return true;
}

double zt_version_number(const QString &text)
{
    bool ok = false;
    // The C locale keeps the point as decimal sign whatever the user's language. Parts are not
    // compared separately: 2.10 reads as 2.1 and lies below 2.9.
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? v : 0.0;
}

QString zt_version_newer(const QByteArray &body)
{
    const int zero = body.indexOf('\0');
    const QString text = QString::fromUtf8(zero < 0 ? body : body.left(zero));
    if (text.isEmpty())
        return QString();
    if (!(zt_version_number(text) > zt_version_number(QString::fromLatin1(k_zt_version))))
        return QString();
    return text;
}

void zt_version_check_finished(QNetworkReply *reply, QWidget *parent)
{
    if (!reply)
        return;
    // Queued before the early returns so that none of them leaks the reply. Qt does not carry it
    // out inside the question box's nested event loop, so reply->url() below is still valid.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        TRACE(2, k_version_trace_module, "VERSION_CHECK: request failed: %d\n", int(reply->error()));
        return;
    }
    const QString server = zt_version_newer(reply->readAll());
    if (server.isEmpty())
        return;
    const QString text = QStringLiteral("Update verfügbar Lokal: %1, Server: %2\nMöchten Sie die neue Version jetzt laden?")
                             .arg(QString::fromLatin1(k_zt_version), server);
    if (!g_ask(parent, text))
        return;
    // The installer comes from the host that answered, not from the setting, which may have
    // changed meanwhile.
    const QUrl url = zt_installer_url(reply->url().authority(), g_app_mode);
    if (url.isValid())
        g_open(url);
}
