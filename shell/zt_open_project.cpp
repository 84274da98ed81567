/*
 * Guards the open project file against lost changes whenever it is written. A command's save goes
 * through write(), which asks about another program's change, takes over the editors' state and
 * then saves the store; save() adds compaction and clears the mark. The timed save starts from
 * tick() and takes its own path, with a backup first and no question. An empty path() stands for
 * no open project. m_time_project_file links opening, moving and backups: a backup is due when the
 * file's time differs from it.
 */
#include "shell/zt_open_project.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include "shell/zt_dlg_settings.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_trace.h"
#include "tarno_valis_common/zt_wait_cursor.h"

namespace {

constexpr int k_open_project_trace = 4;

} // namespace

QString ZT_Open_Project::path() const
{
    // A missing store and a store without a path both give an empty text, which the saves below
    // test before they touch the store.
    return g_project_store ? QString::fromUtf8(g_project_store->project_path()) : QString();
}

bool ZT_Open_Project::write_project_record(bool stamp)
{
    return g_project_store && g_project_store->save_project_record(stamp);
}

// Dereferences the store without a test, so a caller must have found path() non-empty first. The
// record gets the current path before the save, because the file may have moved to a copy since.
bool ZT_Open_Project::write_whole(bool stamp)
{
    g_project_store->m_project.m_str_filename = g_project_store->project_path();
    return g_project_store->save(stamp, true);
}

bool ZT_Open_Project::save_route_change(const std::function<void(ZT_Routes &)> &change)
{
    return g_project_store && g_project_store->save_route_change(change);
}

// Expects an open project, since the store is used untested. The result tells the caller whether
// to write: go_on comes back for an unchanged file, for a confirmed overwrite and after a
// completed move to another name; closing the box or a failed copy counts as cancelled.
ZT_Open_Project::Changed_File ZT_Open_Project::confirm_changed_file()
{
    if (!g_project_store->changed_elsewhere())
        return Changed_File::go_on;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("tarnovalis"),
                    tr("Die Projektdatei wurde seit dem Öffnen von einem anderen Programm geändert. Beim "
                       "Speichern gehen diese Änderungen verloren."),
                    QMessageBox::NoButton, m_window->widget());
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
    const QString current = path();
    QString target = m_window->save_file_at(tr("Projekt speichern unter"),
                                            tr("%1 Projekt (*.ztp)").arg(QStringLiteral("tarnovalis")),
                                            m_window->working_folder() + QFileInfo(current).fileName());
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
        m_window->ask(tr("Datei bereits vorhanden, überschreiben?"), QMessageBox::Yes | QMessageBox::No) !=
            QMessageBox::Yes)
        return Changed_File::cancelled;
    if (!g_project_store->move_to_copy(target.toUtf8())) {
        m_window->notice(tr("Fehler beim Speichern der Datei: ") +
                         QString::fromUtf8(g_project_store->get_last_error()));
        return Changed_File::cancelled;
    }
    // From here path() gives the copy's path. The filename, the last-project setting, the
    // remembered time and the title all have to follow it, or the next backup check would compare
    // the new file with the old file's time.
    g_project_store->m_project.m_str_filename = g_project_store->project_path();
    remember(path());
    m_time_project_file = QFileInfo(path()).lastModified();
    m_window->update_title();
    return Changed_File::go_on;
}

bool ZT_Open_Project::write(bool stamp)
{
    // Without a project there is no file to write (the editors still give
    // their state to the records).
    if (path().isEmpty()) {
        m_window->sync_editors();
        return true;
    }
    // Asked before the wait cursor goes up and before the editors are read, so a cancel leaves
    // their state out of the records.
    if (confirm_changed_file() == Changed_File::cancelled)
        return false;
    push_wait_cursor();
    m_window->sync_editors();
    const bool saved = write_whole(stamp);
    pop_wait_cursor();
    if (!saved) {
        // The mark stays and nothing is compacted: the changes are not lost.
        m_window->notice(tr("Fehler beim Speichern der Datei: ") +
                         QString::fromUtf8(g_project_store->get_last_error()));
        return false;
    }
    m_autosave_skip_said = false;
    return true;
}

bool ZT_Open_Project::save()
{
    if (path().isEmpty())
        return true;
    // The mark is read before the write and becomes the stamp: saving an unmodified project
    // rewrites the file but asks for no new change time.
    if (!write(m_window->is_modified()))
        return false;
    g_project_store->exec("VACUUM");
    m_window->set_modified(false);
    restart_autosave();
    return true;
}

void ZT_Open_Project::file_opened()
{
    restart_autosave();
    m_autosave_skip_said = false;
    m_time_project_file = QFileInfo(path()).lastModified();
}

void ZT_Open_Project::remember(const QString &path)
{
    if (!g_settings)
        return;
    g_settings->m_str_last_project = path;
    g_settings->save_settings();
}

void ZT_Open_Project::auto_save()
{
    if (path().isEmpty())
        return;
    push_wait_cursor();
    rotate_history();
    m_window->sync_editors();
    // Over another program's changes only when the user says so.
    const bool elsewhere = g_project_store->changed_elsewhere();
    if (elsewhere)
        TRACE(1, k_open_project_trace, "FORGEL_MAIN_DEV: file changed elsewhere, no automatic save\n");
    else
        write_whole(false);
    pop_wait_cursor();
    if (elsewhere && !m_autosave_skip_said) {
        m_autosave_skip_said = true;
        m_window->notice(tr("Die Projektdatei wurde seit dem Öffnen von einem anderen Programm geändert. Das "
                            "automatische Speichern schreibt nicht über diese Änderungen; speichern Sie selbst "
                            "(Strg+S)."));
    }
}

void ZT_Open_Project::rotate_history()
{
    const QString file = path();
    if (file.isEmpty())
        return;
    // Worked case with no other save in between: opening stores time A, so the first automatic
    // save makes no copy. That save moves the file to time B, and the next one finds B unequal to
    // A and copies the file before overwriting it.
    const QDateTime changed = QFileInfo(file).lastModified();
    if (changed == m_time_project_file)
        return;
    const int oldest = g_settings ? static_cast<int>(g_settings->m_history) : 0;
    if (oldest <= 0)
        return;
    const QString folder = m_window->working_folder() + QLatin1String("history/");
    const QString h = folder + QFileInfo(file).fileName();
    auto numbered = [&h](int n) { return QStringLiteral("%1.%2").arg(h).arg(n); };
    // The copies shift only once the new one is complete: a full disk costs
    // no backup. Without the history folder no copies are kept.
    QFile::remove(h);
    if (!QFile::copy(file, h)) {
        QFile::remove(h);
        TRACE(1, k_open_project_trace, "FORGEL_MAIN_DEV: history copy not written: %s\n", h.toUtf8().constData());
        return;
    }
    m_time_project_file = changed;
    QFile::remove(numbered(oldest));
    // Runs from the highest number down so that the target name has just been vacated. With
    // m_history at 3, .3 is deleted, .2 becomes .3, .1 becomes .2, .0 becomes .1, and the fresh
    // copy takes .0.
    for (int n = oldest; n >= 1; --n)
        QFile::rename(numbered(n - 1), numbered(n));
    QFile::remove(numbered(0));
    QFile::rename(h, numbered(0));
}

void ZT_Open_Project::restart_autosave()
{
    // Without settings the automatic save is off. The countdown runs in 100 ms ticks, 600 to a
    // minute, so 5 minutes arm it with 3000.
    const int minutes = g_settings ? static_cast<int>(g_settings->m_autosave_) : 0;
    if (minutes > 0)
        m_autosave.arm(minutes * 600);
    else
        m_autosave.stop();
}

void ZT_Open_Project::tick()
{
    if (!m_autosave.tick())
        return;
    // Automatic save: a rotation step, the editors written, no stamp, no
    // VACUUM, the mark kept; failures are not shown.
    if (m_window && m_window->is_modified() && !path().isEmpty())
        auto_save();
    restart_autosave();
}
