// Help in the workbench (zt_dev_help.h): context help through the views in a
// fixed order, the help viewer driven through its standard input, the online
// pages in the browser and the about dialog.
#include "workbench/zt_dev_help.h"

#include <QDesktopServices>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

#include "address/zt_dlg_dock_address.h"
#include "diagnostics/zt_dlg_dock_bottom_diag.h"
#include "editor/zt_gui_main_form.h"
#include "hardware/tree/zt_hardware_main_form.h"
#include "logger/zt_logger_main_form.h"
#include "logic/framework/zt_logic_main_form.h"
#include "shell/zt_dlg_about.h"
#include "shell/zt_program_folders.h"
#include "shell/zt_version_check.h"
#include "workbench/zt_dev_views.h"
#include "workbench/zt_forgel_main_dev.h"
#include "workbench/zt_forgel_main_init_gui.h"
#include "workbench/zt_project_host.h"

namespace {

constexpr int k_viewer_start_ms = 30000;

QString common_setting(const char *key, const QString &fallback)
{
    QSettings s(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
    const QString value = s.value(QLatin1String(key)).toString().trimmed();
    return value.isEmpty() ? fallback : value;
}

// The viewer outlives the window: destroyed while running, it is left alone
// (its standard input closes) instead of being killed.
class Help_Process : public QProcess {
public:
    using QProcess::QProcess;
    ~Help_Process() override
    {
        if (state() != NotRunning)
            setProcessState(NotRunning);
    }
};

// Context help, in the order asked; each takes the request or not.
bool help_address(const ZT_Dev_Views &v) { return v.dock_address->onButtonHelp(); }
bool help_logic(const ZT_Dev_Views &v) { return v.logic_form->show_help(); }
bool help_gui(const ZT_Dev_Views &v) { return v.gui_form->show_help(); }
bool help_hardware(const ZT_Dev_Views &v) { return v.hardware_form->show_context_help(); }
bool help_logger(const ZT_Dev_Views &v) { return v.logger_form->show_help(); }
bool help_diag(const ZT_Dev_Views &v) { return v.dock_diag->show_context_help(); }

bool (*const k_help_rows[])(const ZT_Dev_Views &) = {help_address, help_logic,  help_gui,
                                                     help_hardware, help_logger, help_diag};

// "https://<host><path>", empty for an empty or unusable host.
QUrl host_url(const QString &host, const char *path, const char *query = nullptr)
{
    if (host.isEmpty())
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setAuthority(host);
    url.setPath(QLatin1String(path));
    if (query)
        url.setQuery(QLatin1String(query));
    return url.isValid() && !url.host().isEmpty() ? url : QUrl();
}

} // namespace

void zt_workbench_local_help(const QString &page)
{
    if (g_forgel_window)
        g_forgel_window->help().page(page);
}

void ZT_Dev_Help::context()
{
    for (auto take : k_help_rows)
        if (take(m_w.views()))
            return;
}

void ZT_Dev_Help::manual()
{
    if (m_process && m_process->state() == QProcess::Running)
        return;
    const QString install = m_w.project_host()->install_folder();
    const QString help_folder = install + QLatin1String("help/");
    // The viewer's programme: an absolute path, or a name in the bin folder.
    QString viewer = common_setting("m_str_help_viewer", QStringLiteral("assistant.exe"));
    if (!QFileInfo(viewer).isAbsolute())
        viewer = install + QLatin1String("bin/") + viewer;
    if (!m_process) {
        m_process = new Help_Process(&m_w);
        // What the viewer prints is not read here; it goes to our own output.
        m_process->setProcessChannelMode(QProcess::ForwardedChannels);
    }
    m_process->start(viewer,
                          {QStringLiteral("-collectionFile"), help_folder + QLatin1String("tarno-valis-v2.qhc"),
                           QStringLiteral("-enableRemoteControl")},
                          QIODevice::ReadWrite);
    if (!m_process->waitForStarted(k_viewer_start_ms))
        m_w.notice(tr("Fehler Aufruf:") + viewer);
}

void ZT_Dev_Help::page(const QString &str_url)
{
    if (!m_process || m_process->state() != QProcess::Running)
        manual();
    // After a failed start the command goes nowhere.
    if (m_process->state() != QProcess::Running)
        return;
    const QString prefix = common_setting("m_str_help_prefix", QStringLiteral("qthelp://de.tarnovalis.forgel/doc/"));
    m_process->write((QLatin1String("setSource ") + prefix + str_url).toUtf8());
}

void ZT_Dev_Help::online()
{
    const QUrl url = host_url(common_setting("m_str_doc_host", QString()), "/zt_doc");
    // Neither a missing host nor a browser failure is reported.
    if (!url.isEmpty())
        m_w.open_url(url);
}

void ZT_Dev_Help::changelog()
{
    const QUrl url = host_url(zt_download_host(), "/zt_download/version_changelog_v2.txt", "raw=1");
    if (url.isEmpty() || !m_w.open_url(url))
        m_w.notice(tr("Fehler beim Aufruf der Url"));
}

void ZT_Dev_Help::about()
{
    CZT_Dlg_Version dlg(&m_w);
    m_w.project_host()->run_dialog(&dlg);
}

