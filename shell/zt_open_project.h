// The project file a main window has open and every write into it: the
// write of a command's save (the window's editors into the records, then
// the store) with its question when another program changed the file, the
// save with VACUUM, the automatic save on its countdown, the backup history
// in the working folder's "history/", and the writes of the routes alone
// and of the project record alone. What the writes ask of the window comes
// through its Window; a window without editors and questions (the operator
// window) gives none and uses only the routes' and the project record's
// writes.
#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QString>
#include <functional>

#include "gui/tiles/zt_tick_countdown.h"

class QWidget;
class ZT_Routes;

class ZT_Open_Project {
    Q_DECLARE_TR_FUNCTIONS(ZT_Open_Project)
public:
    // What the writes need of the window that shows the project.
    class Window {
    public:
        virtual ~Window() = default;
        // Every editor's state into the project's records.
        virtual void sync_editors() = 0;
        // The window's modified mark (its editors' marks with it).
        virtual bool is_modified() = 0;
        virtual void set_modified(bool modified) = 0;
        // The window's title again (the file moved).
        virtual void update_title() = 0;
        // Boxes titled "tarnovalis", plain text, and the parent of the
        // question on another program's change.
        virtual QMessageBox::StandardButton ask(const QString &text, QMessageBox::StandardButtons buttons) = 0;
        virtual void notice(const QString &text) = 0;
        virtual QWidget *widget() = 0;
        // A save chooser starting at a preset name; empty when cancelled.
        virtual QString save_file_at(const QString &title, const QString &filter, const QString &start) = 0;
        // The working folder, ending in a separator.
        virtual QString working_folder() const = 0;
    };

    // window: null for a window without editors and questions.
    explicit ZT_Open_Project(Window *window = nullptr) : m_window(window) {}
    virtual ~ZT_Open_Project() = default;

    // The open file's path, empty while none is open.
    QString path() const;
    // Only the project record into the file (stamp: a new change time);
    // false when that failed.
    bool write_project_record(bool stamp);
    // The routes record as the file holds it, changed by change and written
    // back in one write; the project's routes then are what was written.
    // False (file and routes as they were) when that failed.
    bool save_route_change(const std::function<void(ZT_Routes &)> &change);

    // Before the window's memory goes over the project file: when another
    // program changed the file since this window opened or last saved it,
    // asks to save anyway, under another name (the store then works on a
    // copy of the file there) or not at all.
    enum class Changed_File { go_on, cancelled };
    Changed_File confirm_changed_file();
    // The write of every save a command makes before it goes on (Ctrl+S,
    // the boot-project upload, the download): the question above, every
    // editor into the project, the store's save (stamp: a new change time).
    // False, with the failure said, when the user cancelled or it failed;
    // the project stays open with its changes and its mark. Without a
    // project only the editors' state goes into the records.
    bool write(bool stamp);
    // The project file's save: the write (stamped only when modified),
    // VACUUM, the mark cleared, the automatic save restarted. A failed save
    // keeps the mark and runs no VACUUM; false then.
    bool save();

    // A project was opened (or none): the file's state counts as seen for
    // the history and the automatic save, and its countdown starts again.
    void file_opened();
    // The program setting of the last project, saved.
    void remember(const QString &path);
    // The backup rotation of the open file into "history" (m_history kept).
    void rotate_history();
    // The automatic save: a rotation step, the editors written, no stamp,
    // no VACUUM, the mark kept; failures are not shown. Left out (and said
    // once) while another program's change is in the file.
    void auto_save();
    // Restarts the automatic save at m_autosave_ minutes (stopped at 0).
    void restart_autosave();
    const ZT_Tick_Countdown &autosave_countdown() const { return m_autosave; }
    // One 100 ms tick: the automatic save when its countdown ends and the
    // project is modified.
    void tick();

private:
    // The one write of every record into the file; its callers have
    // dealt with another program's change first.
    bool write_whole(bool stamp);

    Window *m_window;
    ZT_Tick_Countdown m_autosave;
    QDateTime m_time_project_file;
    // An automatic save left out for another program's change was said
    // (until the file counts as seen again).
    bool m_autosave_skip_said = false;
};
