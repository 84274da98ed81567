// The check for a newer release: a GET of the version file on the download
// host (setting m_str_download_host of "Common"), compared as a decimal
// number with the program's own version; a newer one offers the installer.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QWidget;

// The download host setting; empty when not set.
QString zt_download_host();
// "http://<host>/zt_download/version_check_V2.txt"; invalid for an empty host.
QUrl zt_version_file_url(const QString &host);
// "https://<host>/zt_download/" + the installer of the operator program
// (app mode) or of the engineering program.
QUrl zt_installer_url(const QString &host, bool app_mode);

// Starts one check on nam. False (nothing sent) without a host or while the
// network is not accessible.
bool zt_version_check_start(QNetworkAccessManager *nam);

// The received text up to the first zero byte (UTF-8) when it reads as a
// number greater than the program's version, else an empty text.
QString zt_version_newer(const QByteArray &body);
// Decimal number with a point; blanks and line breaks around it allowed;
// anything else gives 0.
double zt_version_number(const QString &text);

// Evaluates a finished reply (released later): asks with a question box
// and, on Yes, opens the installer's address in the browser.
void zt_version_check_finished(QNetworkReply *reply, QWidget *parent);

// The question and the browser, replaceable in tests. ask returns true for
// Yes; its text is shown as plain text.
using ZT_Version_Ask = bool (*)(QWidget *parent, const QString &text);
using ZT_Version_Open = void (*)(const QUrl &url);
void zt_set_version_check_hooks(ZT_Version_Ask ask, ZT_Version_Open open);
// Whether the network counts as accessible (the manager's own report unless
// replaced; null restores it).
using ZT_Version_Accessible = bool (*)(QNetworkAccessManager *nam);
void zt_set_version_check_accessible(ZT_Version_Accessible accessible);
