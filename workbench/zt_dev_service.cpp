// The local controller server as a service (zt_dev_service.h): the four
// commands, the tray's service entries, the window's critical box and the
// builder's submenu with its file watchers.
#include "workbench/zt_dev_service.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLoggingCategory>
#include <QMenu>
#include <QMessageBox>

#include "shell/zt_program_folders.h"
#include "tarno_valis_common/zt_wait_cursor.h"
#include "workbench/zt_forgel_main_dev.h"
#include "workbench/zt_forgel_main_init_gui.h"
#include "workbench/zt_project_host.h"
#include "workbench/zt_service_control.h"

namespace {

const char k_server_name[] = "tarno_valis_svr.exe";

// The watchers' debug lines, shown when asked for
// (QT_LOGGING_RULES="tarnovalis.service.watch.debug=true").
Q_LOGGING_CATEGORY(lc_watch, "tarnovalis.service.watch", QtInfoMsg)

} // namespace

ZT_Dev_Service::ZT_Dev_Service(CZT_Forgel_Main_Dev &window) : m_w(window) {}

// Defined here because unique_ptr needs the complete ZT_Service_Control to delete it, and the
// header only declares the class.
ZT_Dev_Service::~ZT_Dev_Service() = default;

// Creates the program's own control on first use. One given to set_control() before that is
// returned as it is, and none is created.
ZT_Service_Control *ZT_Dev_Service::control()
{
    if (!m_control) {
        m_own.reset(new ZT_Service_Control);
        m_control = m_own.get();
    }
    return m_control;
}

// The caller keeps ownership and must keep the object alive while it is set. After null, the next
// control() makes a new own one.
void ZT_Dev_Service::set_control(ZT_Service_Control *control) { m_control = control; }

void ZT_Dev_Service::finish(bool ok)
{
    if (ok)
        emit m_w.onRefreshMenu();
    else
        m_w.critical(tr("Fehler beim Ausführen der Funktion. Bitte führen Sie die Anwendung als Administrator aus um diese Funktion auszuführen."));
}

// The stop comes first so that a running service is started afresh; its result is ignored, as the
// service may not have been running. Success needs both the start type and the start.
void ZT_Dev_Service::start()
{
    ZT_Service_Control *s = control();
    push_wait_cursor();
    s->service_stop();
    const bool typed = s->service_set_start_type(ZT_Service_Control::k_start_auto);
    const bool started = s->service_start();
    pop_wait_cursor();
    finish(typed && started);
}

// Both steps run even if the first fails, since the results are combined only at the end. The
// disabled start type keeps the service from coming back at the next system start.
void ZT_Dev_Service::stop()
{
    ZT_Service_Control *s = control();
    push_wait_cursor();
    const bool stopped = s->service_stop();
    const bool typed = s->service_set_start_type(ZT_Service_Control::k_start_disabled);
    pop_wait_cursor();
    finish(stopped && typed);
}

void ZT_Dev_Service::install()
{
    ZT_Service_Control *s = control();
    push_wait_cursor();
    // Read before the removal, because deleting a service that does not exist may fail without
    // harm. With k_state_none before, installed = true is enough; with a service there before,
    // deleted must be true as well.
    const int before = s->service_state();
    s->service_stop();
    const bool deleted = s->service_delete();
    const bool installed = s->service_install(QFile::encodeName(m_w.views().init_gui->m_str_server_exe),
                                              QFile::encodeName(m_w.project_host()->working_folder()));
    pop_wait_cursor();
    finish(installed && (before == ZT_Service_Control::k_state_none || deleted));
}

void ZT_Dev_Service::remove()
{
    ZT_Service_Control *s = control();
    push_wait_cursor();
    s->service_stop();
    const bool deleted = s->service_delete();
    pop_wait_cursor();
    finish(deleted);
}

void ZT_Dev_Service::add_tray_entries(QMenu *service)
{
    // The state is read once, while the entries are built, so the menu has to be filled again to
    // reflect a later change. In a state that is neither stopped nor running, both start and stop
    // are disabled.
    const int state = control()->service_state();
    service->addAction(tr("Dienst starten"), &m_w, [this] { start(); })
        ->setEnabled(state == ZT_Service_Control::k_state_stopped);
    service->addAction(tr("Dienst beenden"), &m_w, [this] { stop(); })
        ->setEnabled(state == ZT_Service_Control::k_state_running);
    service->addSeparator();
    service->addAction(tr("Dienst (neu) installieren"), &m_w, [this] { install(); });
    service->addAction(tr("Dienst entfernen"), &m_w, [this] { remove(); });
}

// ---- The builder's submenu ----

void CZT_Forgel_Main_Init_Gui::refresh_service_menu(const QString &path)
{
    ZT_Service_Control *s = m_dev->service().control();
    const int state = s->service_state();
    const bool exists = s->service_exists();
    // Without the server's file the whole submenu is disabled and hidden. With it, a stopped
    // service enables only start of the two, a running one only stop.
    const bool present = QFileInfo(path).isFile();
    m_menu_service->setEnabled(present);
    m_menu_service->menuAction()->setVisible(present);
    m_action_extras_dienst_starten->setEnabled(present && state == ZT_Service_Control::k_state_stopped);
    m_action_extras_dienst_beenden->setEnabled(present && state == ZT_Service_Control::k_state_running);
    m_action_extras_dienst_installieren->setEnabled(true);
    m_action_extras_dienst_entfernen->setEnabled(exists);
}

void CZT_Forgel_Main_Init_Gui::slot_refresh_menu() { refresh_service_menu(m_str_server_exe); }

void CZT_Forgel_Main_Init_Gui::build_watchers()
{
    const QString folder = QFile::decodeName(g_exe_folder);
    // The name is appended without a separator, so g_exe_folder has to end with one.
    m_str_server_exe = folder + QLatin1String(k_server_name);
    m_watcher_folder = new QFileSystemWatcher(this);
    if (!folder.isEmpty() && m_watcher_folder->addPath(folder))
        qCDebug(lc_watch).noquote() << "Added " + folder;
    connect(m_watcher_folder, &QFileSystemWatcher::directoryChanged, this, &CZT_Forgel_Main_Init_Gui::on_folder_changed);
    // A watcher for the file is made only if the file is there now; otherwise on_folder_changed()
    // makes it once the file appears.
    if (QFileInfo(m_str_server_exe).isFile()) {
        m_watcher_server = new QFileSystemWatcher(this);
        if (m_watcher_server->addPath(m_str_server_exe))
            qCDebug(lc_watch).noquote() << "Added " + m_str_server_exe;
        // This first handler acts only when the file is gone; its appearing again is noticed
        // through the folder watcher.
        connect(m_watcher_server, &QFileSystemWatcher::fileChanged, this, [this](const QString &path) {
            if (!QFileInfo::exists(path))
                refresh_service_menu(path);
        });
    }
}

void CZT_Forgel_Main_Init_Gui::on_folder_changed(const QString &folder)
{
    const QFileInfoList found =
        QDir(folder).entryInfoList({QLatin1String(k_server_name)}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &info : found) {
        // QDir matches name filters without regard to case, so the exact spelling is compared here
        // again.
        if (info.fileName() != QLatin1String(k_server_name) || !QFileInfo(m_str_server_exe).isFile())
            continue;
        const QString path = info.filePath();
        refresh_service_menu(m_str_server_exe);
        if (!m_watcher_server) {
            m_watcher_server = new QFileSystemWatcher(this);
        } else {
            // Dropping the old connection keeps handlers from piling up with every folder change.
            // The path is removed and added again because QFileSystemWatcher stops watching a file
            // that was deleted or replaced.
            m_watcher_server->disconnect(this);
            if (m_watcher_server->removePath(path))
                qCDebug(lc_watch).noquote() << "Removed " + path;
        }
        if (m_watcher_server->addPath(path))
            qCDebug(lc_watch).noquote() << "Added " + path;
        // Unlike the handler from build_watchers(), this one refreshes the menu on every change of
        // the file, not only on its removal.
        connect(m_watcher_server, &QFileSystemWatcher::fileChanged, this,
                [this](const QString &changed) { refresh_service_menu(changed); });
    }
}
