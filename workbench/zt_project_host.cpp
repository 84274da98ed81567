/*
 * Answers the project dialogs out of the running program: the folder and path queries read the
 * global settings, default folders and open store anew at each call and cache nothing. The message
 * boxes share one helper and differ in icon, title, parent and buttons. The open-project check
 * asks the virtual path query, so a derived host decides what counts as open.
 */
#include "workbench/zt_project_host.h"

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>

#include "shell/zt_dlg_settings.h"
#include "shell/zt_program_folders.h"
#include "store/zt_project_store.h"

namespace {

const char k_host_title[] = "tarnovalis";

QMessageBox::StandardButton host_box(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                     const QString &text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // Left to detect the format itself, Qt would render a text holding tags such as "<b>" as
    // markup instead of showing it literally.
    box.setTextFormat(Qt::PlainText);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

QString ZT_Project_Host::working_folder() const
{
    if (g_settings && !g_settings->m_str_working_dir__.isEmpty())
        return CZT_Dlg_Settings::with_trailing_separator(g_settings->m_str_working_dir__);
    return QFile::decodeName(g_default_project_folder);
}

QString ZT_Project_Host::install_folder() const
{
    return QFile::decodeName(g_install_folder);
}

QString ZT_Project_Host::last_project() const
{
    return g_settings ? g_settings->m_str_last_project : QString();
}

QString ZT_Project_Host::archive_to() const
{
    // The fallback applies only without a settings object; a stored value is returned even when
    // empty. It relies on the working folder's trailing separator: "/data/" gives "/data/archiv/".
    return g_settings ? g_settings->m_str_last_archiv_dir_to : working_folder() + QLatin1String("archiv/");
}

QString ZT_Project_Host::archive_from() const
{
    return g_settings ? g_settings->m_str_last_archiv_dir_from : working_folder() + QLatin1String("archiv/");
}

QString ZT_Project_Host::open_project_path() const
{
    return g_project_store ? QString::fromUtf8(g_project_store->project_path()) : QString();
}

void ZT_Project_Host::show_help(const QString &page)
{
    if (g_workbench_local_help)
        g_workbench_local_help(page);
}

void ZT_Project_Host::notice(QWidget *parent, const QString &text)
{
    host_box(parent, QMessageBox::Information, QLatin1String(k_host_title), text, QMessageBox::Ok);
}

bool ZT_Project_Host::ask_yes_no(QWidget *parent, const QString &text)
{
    return host_box(parent, QMessageBox::Question, QLatin1String(k_host_title), text,
                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QMessageBox::StandardButton ZT_Project_Host::ask_yes_no_cancel(const QString &text)
{
    return host_box(nullptr, QMessageBox::Question, QString(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

void ZT_Project_Host::untitled_notice(const QString &text)
{
    host_box(nullptr, QMessageBox::Information, QString(), text, QMessageBox::Ok);
}

QString ZT_Project_Host::save_file_at(QWidget *parent, const QString &title, const QString &filter,
                                      const QString &start)
{
    // Qt takes the start path before the filter, the reverse of this method's order; both are
    // strings, so the compiler would not notice a swap.
    return QFileDialog::getSaveFileName(parent, title, start, filter);
}

bool ZT_Project_Host::input_text(QWidget *parent, const QString &title, const QString &label,
                                 const QString &preset, QString *answer)
{
    // On cancel the answer is overwritten with a null string, so callers must go by the return
    // value.
    bool ok = false;
    *answer = QInputDialog::getText(parent, title, label, QLineEdit::Normal, preset, &ok);
    return ok;
}

int ZT_Project_Host::run_dialog(QDialog *dlg)
{
    return dlg->exec();
}

ZT_Project_Host *ZT_Project_Host::program()
{
    static ZT_Project_Host host;
    return &host;
}

bool zt_is_open_project(const ZT_Project_Host *host, const QString &path)
{
    const QString open = host->open_project_path();
    // Without the empty test, an empty path would match while no project is open. The comparison
    // is purely textual: "/a/Haus.ztp" matches "/a/haus.ztp", but not "/a/./haus.ztp".
    return !open.isEmpty() && open.toLower() == path.toLower();
}
