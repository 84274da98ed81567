// The project commands of the engineering window.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>

#include "address/zt_dlg_dock_address.h"
#include "editor/zt_dlg_gui_select_image.h"
#include "editor/zt_dlg_gui_select_wav.h"
#include "editor/zt_gui_main_form.h"
#include "hardware/tree/zt_hardware_main_form.h"
#include "logger/zt_logger_main_form.h"
#include "logic/framework/zt_logic_main_form.h"
#include "net/zt_dlg_bootproject.h"
#include "net/zt_forgel_network_client.h"
#include "shell/zt_dlg_settings.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_trace.h"
#include "tarno_valis_common/zt_wait_cursor.h"
#include "workbench/zt_dlg_project_navi.h"
#include "workbench/zt_dlg_project_open.h"
#include "workbench/zt_dlg_projekt_new.h"
#include "workbench/zt_forgel_main_dev.h"
#include "workbench/zt_forgel_main_init_gui.h"
#include "workbench/zt_project_files.h"
#include "workbench/zt_project_host.h"

namespace {

// Half an hour between two rounds of slot_project_rotate: 1800000 ms / 60000 = 30 minutes.
constexpr int k_rotate_period_ms = 1800000;
constexpr int k_dev_project_trace = 4;

// Lets Qt work through waiting events for up to 1000 ms, since open_project keeps the GUI thread
// busy and the dialog could otherwise stay unpainted.
void progress_step(QProgressDialog *progress, int value)
{
    progress->setValue(value);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);
}

} // namespace

// Carries state between the editors and the records of the store. With true the editors hand over
// their state before a save; with false they are filled from the store after it was loaded or
// closed.
void CZT_Forgel_Main_Dev::sync_all(bool to_project)
{
    // While the editors are built from the project none of them writes into
    // it: a visual control that links a logic block reads the project's
    // logic pages, never the logic form's tabs of the project before.
    const bool was_building = m_building_editors;
    if (!to_project)
        m_building_editors = true;
    m_views.dock_address->sync_tree(to_project);
    m_views.hardware_form->sync_pages(to_project);
    m_views.gui_form->sync_pages(to_project);
    m_views.logic_form->sync_pages(to_project);
    m_views.logger_form->apply_settings(to_project);
    // The earlier value is put back instead of false, so a call made inside another fill does not
    // end the outer one's mark.
    m_building_editors = was_building;
    if (!to_project) {
        m_views.project_navi->rebuild();
        m_views.image_library->reload_images();
        m_views.sound_library->reload_sounds();
    }
    if (g_project_store)
        if (ZT_Routes::_route *route = g_project_store->m_routes.get_default_route())
            m_views.init_gui->m_button_target->setText(QString::fromUtf8(route->m_str_ip));
}

void CZT_Forgel_Main_Dev::remember_last_project(const QString &path)
{
    if (!g_settings)
        return;
    g_settings->m_str_last_project = path;
    g_settings->save_settings();
}

// Replaces the open project by the one at path and returns whether that worked. A failed load does
// not return early: the old project is closed by then, so the steps below still bring editors,
// title and mark in line with the store.
bool CZT_Forgel_Main_Dev::open_project(const QString &path)
{
    // A failed save of the open project keeps it open with its changes.
    if (!close_project())
        return false;
    push_wait_cursor();
    m_views.progress->setLabelText(tr("Öffne Projekt..."));
    m_views.progress->show();
    progress_step(m_views.progress, 10);
    // A file that is there but holds no project (no bytes, another
    // program's database) is not taken for an empty project.
    const bool existed = QFileInfo::exists(path);
    // existed is read before this call, so the project test asks about the file as it was found. A
    // path without a file is not tested, and a load that succeeds there counts as opened.
    bool opened = g_project_store->load(path.toUtf8());
    const bool no_project = opened && existed && !g_project_store->holds_project();
    if (no_project) {
        g_project_store->close_project();
        opened = false;
    }
    // The wait cursor is taken off for the message box and put back after it, which keeps the push
    // at the top paired with the pop near the end.
    if (!opened) {
        pop_wait_cursor();
        m_views.progress->setValue(100);
        m_views.progress->hide();
        notice(no_project ? tr("Die Datei ist kein Projekt: %1").arg(path)
                          : tr("Fehler beim Öffnen der Datei: ") +
                                QString::fromUtf8(g_project_store->get_last_error()));
        push_wait_cursor();
    }
    progress_step(m_views.progress, 40);
    if (ZT_Routes::_route *route = g_project_store->m_routes.get_default_route())
        // Route texts come from the project file: shown as plain text.
        m_views.init_gui->m_action_online_login->setToolTip(Qt::convertFromPlainText(
            tr("Einloggen\tF11\n%1\n%2")
                .arg(QString::fromUtf8(route->m_str_name), QString::fromUtf8(route->m_str_ip))));
    progress_step(m_views.progress, 60);
    remember_last_project(project_path());
    g_project_store->m_project.m_str_filename = g_project_store->project_path();
    progress_step(m_views.progress, 80);
    sync_all(false);
    update_title();
    // Comes after sync_all, so a modified mark set while the editors were filled does not stay.
    set_modified(false);
    restart_autosave();
    m_autosave_skip_said = false;
    m_time_project_file = QFileInfo(project_path()).lastModified();
    reload_translator();
    pop_wait_cursor();
    m_views.progress->setValue(100);
    m_views.progress->hide();
    if (m_views.gui_form->tab_widget()->count() > 0)
        m_views.gui_form->tab_widget()->setCurrentIndex(0);
    return opened;
}

void CZT_Forgel_Main_Dev::slot_project_open(const QString &str_filename) { open_project(str_filename); }

// Result 1 opens the chosen path. Result 2 closes the window, but only when no project is open;
// with one open the dialog just ends.
void CZT_Forgel_Main_Dev::slot_project_open()
{
    CZT_Dlg_Project_Open dlg(this, m_projects);
    const int result = project_host()->run_dialog(&dlg);
    if (result == 1)
        open_project(dlg.m_str_path);
    else if (result == 2 && project_path().isEmpty()) {
        m_close_on_show = true;
        close();
    }
}

void CZT_Forgel_Main_Dev::slot_project_close() { close_project(); }

// Returns false only if the user wanted the changes saved and save_project did not succeed;
// nothing has been closed then. Any answer but Yes drops the changes. Once the store is closed,
// sync_all(false) takes the old project out of the editors.
bool CZT_Forgel_Main_Dev::close_project()
{
    if (is_modified() && ask(tr("Projekt speichern?"), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes
        && !save_project())
        return false;
    if (g_network_client)
        g_network_client->close_connection();
    g_project_store->close_project();
    sync_all(false);
    set_modified(false);
    update_title();
    clear_image_cache();
    return true;
}

// Decides whether write_project may go on when another program changed the file. After go_on the
// store's path can be a different one, because the second choice moves the store to a copy. An
// empty file name, a refused overwrite or a failed copy gives cancelled.
CZT_Forgel_Main_Dev::Changed_File CZT_Forgel_Main_Dev::confirm_changed_file()
{
    if (!g_project_store->changed_elsewhere())
        return Changed_File::go_on;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("tarnovalis"),
                    tr("Die Projektdatei wurde seit dem Öffnen von einem anderen Programm geändert. Beim "
                       "Speichern gehen diese Änderungen verloren."),
                    QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    QPushButton *anyway = box.addButton(tr("Trotzdem speichern"), QMessageBox::AcceptRole);
    QPushButton *other = box.addButton(tr("Unter anderem Namen speichern"), QMessageBox::ActionRole);
    box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
    box.exec();
    if (box.clickedButton() == anyway) {
        g_project_store->take_as_seen();
        return Changed_File::go_on;
    }
    if (box.clickedButton() != other)
        return Changed_File::cancelled;
    const QString current = project_path();
    QString target = project_host()->save_file_at(this, tr("Projekt speichern unter"),
                                                  tr("%1 Projekt (*.ztp)").arg(QStringLiteral("tarnovalis")),
                                                  project_host()->working_folder() + QFileInfo(current).fileName());
    if (target.isEmpty())
        return Changed_File::cancelled;
    if (!target.contains(QLatin1String(".ztp")))
        target += QLatin1String(".ztp");
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(current).absoluteFilePath()) {
        g_project_store->take_as_seen();
        return Changed_File::go_on;
    }
    // An older file there is replaced only by the whole copy.
    if (QFileInfo::exists(target) &&
        ask(tr("Datei bereits vorhanden, überschreiben?"), QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return Changed_File::cancelled;
    // From here the store works on the copy, so the path in the record, the settings, the time
    // used by rotate_history and the title are set anew, as after an open.
    if (!g_project_store->move_to_copy(target.toUtf8())) {
        notice(tr("Fehler beim Speichern der Datei: ") + QString::fromUtf8(g_project_store->get_last_error()));
        return Changed_File::cancelled;
    }
    g_project_store->m_project.m_str_filename = g_project_store->project_path();
    remember_last_project(project_path());
    m_time_project_file = QFileInfo(project_path()).lastModified();
    update_title();
    return Changed_File::go_on;
}

// The question about a changed file comes first, because it can show boxes and switch the path.
// Only then are the editors collected and the path put into the record, so the record names the
// file that is written.
bool CZT_Forgel_Main_Dev::write_project(bool stamp)
{
    // Without a project there is no file to write (the editors still give
    // their state to the records).
    if (project_path().isEmpty()) {
        sync_all(true);
        return true;
    }
    if (confirm_changed_file() == Changed_File::cancelled)
        return false;
    push_wait_cursor();
    sync_all(true);
    g_project_store->m_project.m_str_filename = g_project_store->project_path();
    const bool saved = g_project_store->save(stamp, true);
    pop_wait_cursor();
    if (!saved) {
        // The mark stays and nothing is compacted: the changes are not lost.
        notice(tr("Fehler beim Speichern der Datei: ") + QString::fromUtf8(g_project_store->get_last_error()));
        return false;
    }
    m_autosave_skip_said = false;
    return true;
}

// A save by hand, which also compacts the file and clears the mark. Without a project path the
// answer is true, so close_project is not held up.
bool CZT_Forgel_Main_Dev::save_project()
{
    if (project_path().isEmpty())
        return true;
    if (!write_project(is_modified()))
        return false;
    // VACUUM rebuilds the database file without its unused pages. It waits for a finished save,
    // and the size checked below is that of the compacted file.
    g_project_store->exec("VACUUM");
    set_modified(false);
    restart_autosave();
    // Saved all the same: the controller could not send it back.
    const QString too_large = CZT_Dlg_Bootproject::transfer_limit_text(QFileInfo(project_path()).size());
    if (!too_large.isEmpty())
        notice(too_large);
    return true;
}

void CZT_Forgel_Main_Dev::slot_project_save() { save_project(); }

// Unlike save_project it passes false for stamp, does not compact and leaves the modified mark, so
// closing the project still asks.
void CZT_Forgel_Main_Dev::slot_project_auto_save()
{
    if (project_path().isEmpty())
        return;
    push_wait_cursor();
    // Runs before the save, so the history copy holds the file as last written and not the state
    // about to be stored.
    rotate_history();
    sync_all(true);
    // Over another program's changes only when the user says so.
    const bool elsewhere = g_project_store->changed_elsewhere();
    if (elsewhere)
        TRACE(1, k_dev_project_trace, "FORGEL_MAIN_DEV: file changed elsewhere, no automatic save\n");
    else
        g_project_store->save(false, true);
    pop_wait_cursor();
    // Said once, until an open or a successful save by hand clears the flag.
    if (elsewhere && !m_autosave_skip_said) {
        m_autosave_skip_said = true;
        notice(tr("Die Projektdatei wurde seit dem Öffnen von einem anderen Programm geändert. Das automatische "
                  "Speichern schreibt nicht über diese Änderungen; speichern Sie selbst (Strg+S)."));
    }
}

// Keeps numbered copies of the project file, .0 being the newest. With m_history 3 and plan.ztp,
// .3 is deleted, .2 becomes .3, .1 becomes .2, .0 becomes .1 and the new copy becomes .0, so up to
// four files stay.
void CZT_Forgel_Main_Dev::rotate_history()
{
    const QString path = project_path();
    if (path.isEmpty())
        return;
    const QDateTime changed = QFileInfo(path).lastModified();
    // Unchanged since it was opened or last copied: another copy would only push out an older
    // state.
    if (changed == m_time_project_file)
        return;
    const int oldest = g_settings ? static_cast<int>(g_settings->m_history) : 0;
    if (oldest <= 0)
        return;
    const QString folder = project_host()->working_folder() + QLatin1String("history/");
    const QString h = folder + QFileInfo(path).fileName();
    auto numbered = [&h](int n) { return QStringLiteral("%1.%2").arg(h).arg(n); };
    // The copies shift only once the new one is complete: a full disk costs
    // no backup. Without the history folder no copies are kept.
    QFile::remove(h);
    // QFile::copy does not replace an existing file, hence the removal above. On failure
    // m_time_project_file keeps its value, so the next round tries again.
    if (!QFile::copy(path, h)) {
        QFile::remove(h);
        TRACE(1, k_dev_project_trace, "FORGEL_MAIN_DEV: history copy not written: %s\n", h.toUtf8().constData());
        if (QFileInfo(folder).isDir() && !m_history_failure_said) {
            m_history_failure_said = true;
            notice(tr("Die Sicherungskopie des Projekts konnte nicht geschrieben werden: %1").arg(h));
        }
        return;
    }
    m_history_failure_said = false;
    m_time_project_file = changed;
    // QFile::rename does not replace files either, so the last number is freed first and the shift
    // runs from the top down, each step moving into the gap left by the one before.
    QFile::remove(numbered(oldest));
    for (int n = oldest; n >= 1; --n)
        QFile::rename(numbered(n - 1), numbered(n));
    QFile::remove(numbered(0));
    QFile::rename(h, numbered(0));
}

// Each call arms the next with a one-shot timer, so one first call keeps it running; a second call
// from outside would start a second chain.
void CZT_Forgel_Main_Dev::slot_project_rotate()
{
    QTimer::singleShot(k_rotate_period_ms, this, &CZT_Forgel_Main_Dev::slot_project_rotate);
    rotate_history();
}

void CZT_Forgel_Main_Dev::slot_project_new()
{
    CZT_Dlg_Projekt_New dlg(this, m_projects);
    dlg.set_new_mode();
    if (project_host()->run_dialog(&dlg) != QDialog::Accepted)
        return;
    const ZT_New_Project values = dlg.new_project();
    // The open project is refused there, as in the project manager.
    if (zt_create_project_file(values, project_host(), this) == ZT_Create_Result::created)
        open_project(values.path);
}

void CZT_Forgel_Main_Dev::slot_project_prop()
{
    CZT_Dlg_Projekt_New dlg(this, m_projects);
    dlg.set_property_mode();
    ZT_Project &p = g_project_store->m_project;
    dlg.m_str_name = QString::fromUtf8(p.m_str_name);
    dlg.m_str_comment = QString::fromUtf8(p.m_str_comment);
    dlg.m_str_projekt_id = QString::fromUtf8(p.m_str_gud);
    dlg.m_mark_project_changed_on_clock = p.m_mark_project_changed_on_clock;
    dlg.m_mark_project_changed_on_scene = p.m_mark_project_changed_on_scene;
    if (project_host()->run_dialog(&dlg) != QDialog::Accepted)
        return;
    p.m_str_name = dlg.m_str_name.toUtf8();
    p.m_str_comment = dlg.m_str_comment.toUtf8();
    p.m_str_gud = dlg.m_str_projekt_id.toUtf8();
    p.m_mark_project_changed_on_clock = dlg.m_mark_project_changed_on_clock;
    p.m_mark_project_changed_on_scene = dlg.m_mark_project_changed_on_scene;
    set_modified(true);
}

void CZT_Forgel_Main_Dev::slot_project_exit()
{
    // Through the close handling, so that unsaved changes are asked for.
    if (close())
        QCoreApplication::quit();
}
