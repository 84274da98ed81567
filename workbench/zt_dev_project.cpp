/*
 * Opens, closes, creates and edits the project behind the workbench window, and answers the base
 * class's requests by passing them to that window. The project data lives in the global
 * g_project_store, while the window keeps the editors and the modified mark; sync_all(false) fills
 * the editors from the store and sync_all(true) goes the other way. Both open_chosen() and
 * create() end in open(), which first goes through close(), so unsaved edits are asked about
 * before another file is loaded. Whenever the store changes hands, the editors are refilled before
 * the mark is cleared.
 */
#include "workbench/zt_dev_project.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>
#include <QStringList>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>

#include "editor/zt_gui_main_form.h"
#include "net/zt_forgel_network_client.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_wait_cursor.h"
#include "workbench/zt_dlg_project_open.h"
#include "workbench/zt_dlg_projekt_new.h"
#include "workbench/zt_forgel_main_dev.h"
#include "workbench/zt_forgel_main_init_gui.h"
#include "workbench/zt_project_files.h"
#include "workbench/zt_project_host.h"

namespace {

// Half an hour: 30 * 60 * 1000 ms.
constexpr int k_rotate_period_ms = 1800000;

// Lets the event loop run for up to 1000 ms after the new value, so the dialog repaints during the
// blocking load. AllEvents includes user input, so other slots can run between two steps of
// open().
void progress_step(QProgressDialog *progress, int value)
{
    progress->setValue(value);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);
}

// What the load of the project could not take as it was read, in one
// text (empty when it took everything).
QString load_findings_text(const ZT_Project_Store::Load_Findings &f)
{
    if (!f.any())
        return QString();
    QStringList lines;
    // Adds a bullet only for a count above zero: pages_renamed = 2 with all other counts 0 gives
    // the heading and a single line ending in "2".
    const auto add = [&lines](int count, const QString &text) {
        if (count > 0)
            lines << QStringLiteral("• ") + text.arg(count);
    };
    add(f.pages_renamed, ZT_Dev_Project::tr("Seiten mit leerer, fehlerhafter oder doppelter GUID, die eine neue "
                                            "GUID erhielten: %1"));
    add(f.children_renamed, ZT_Dev_Project::tr("Bedienelemente und Logiken mit leerer, fehlerhafter oder "
                                               "doppelter GUID, die eine neue GUID erhielten: %1"));
    add(f.children_of_repeated_page, ZT_Dev_Project::tr("Elemente einer mehrfach vorhandenen Seiten-GUID, "
                                                        "die auf der ersten dieser Seiten liegen: %1"));
    add(f.controls_of_repeated_holder, ZT_Dev_Project::tr("Bedienelemente einer mehrfach vorhandenen "
                                                          "Container-GUID, die im ersten dieser Container "
                                                          "liegen: %1"));
    add(f.controls_without_holder, ZT_Dev_Project::tr("Bedienelemente, deren Container es auf ihrer Seite "
                                                      "nicht gibt, die direkt auf der Seite liegen: %1"));
    add(f.controls_without_page, ZT_Dev_Project::tr("Bedienelemente, deren Seite es nicht gibt: %1"));
    add(f.blocks_without_page, ZT_Dev_Project::tr("Logiken, deren Seite es nicht gibt: %1"));
    add(f.addrs_without_address, ZT_Dev_Project::tr("Adresszeilen ohne lesbare Adresse: %1"));
    add(f.addrs_repeated, ZT_Dev_Project::tr("Adresszeilen, die eine Adresse wiederholen (es gilt die "
                                             "letzte): %1"));
    QString text = ZT_Dev_Project::tr("Die Projektdatei enthält Einträge, die nicht so übernommen werden "
                                      "konnten, wie sie gelesen wurden:") +
                   QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
    // Only these three counts concern entries that are not displayed, so one of them above zero is
    // enough to add the paragraph about what stays in the file.
    if (f.controls_without_page || f.blocks_without_page || f.addrs_without_address)
        text += QLatin1String("\n\n") +
                ZT_Dev_Project::tr("Elemente ohne Seite und Adresszeilen ohne Adresse werden nicht angezeigt; "
                                   "beim Speichern bleiben sie unverändert in der Datei.");
    return text + QLatin1String("\n\n") + ZT_Dev_Project::tr("Einzelheiten stehen in der Trace-Ausgabe.");
}

} // namespace

// ZT_Open_Project is constructed before the Window part and before m_window, so its constructor
// may keep the pointer it gets here but must not call through it.
ZT_Dev_Project::ZT_Dev_Project(CZT_Forgel_Main_Dev &window) : ZT_Open_Project(this), m_window(window) {}

// A failed load does not return early: the later steps still run, so editors, title and mark are
// set anew from what the store then holds. False can also mean that close() refused and no load
// was tried.
bool ZT_Dev_Project::open(const QString &path)
{
    // A failed save of the open project keeps it open with its changes.
    if (!close())
        return false;
    QProgressDialog *progress = m_window.views().progress;
    push_wait_cursor();
    progress->setLabelText(tr("Öffne Projekt..."));
    progress->show();
    progress_step(progress, 10);
    // A file that is there but holds no project (no bytes, another
    // program's database) is not taken for an empty project.
    const bool existed = QFileInfo::exists(path);
    // Existence was read before this call, so a file that first appears during the load is not
    // judged as foreign: opened = true with existed = false skips the holds_project() test.
    bool opened = g_project_store->load(path.toUtf8());
    // A FIFO or device is refused before SQLite would block on it.
    const bool no_project =
        (opened && existed && !g_project_store->holds_project()) || (!opened && g_project_store->not_a_file());
    if (no_project) {
        // Closing the store lets go of the foreign file, and clearing opened sends this case down
        // the same path as a load error.
        g_project_store->close_project();
        opened = false;
    }
    if (!opened) {
        // The message must not come up under the wait cursor or compete with the progress dialog,
        // so both go first. The push after it balances the pop near the end of the function.
        pop_wait_cursor();
        progress->setValue(100);
        progress->hide();
        notice(no_project ? tr("Die Datei ist kein Projekt: %1").arg(path)
                          : tr("Fehler beim Öffnen der Datei: ") +
                                QString::fromUtf8(g_project_store->get_last_error()));
        push_wait_cursor();
    }
    progress_step(progress, 40);
    // arg() with two strings fills both places in one pass, so a "%2" inside a route's name is
    // shown as it stands and not replaced by the second text.
    if (ZT_Routes::_route *route = g_project_store->m_routes.get_default_route())
        // Route texts come from the project file: shown as plain text.
        m_window.views().init_gui->m_action_online_login->setToolTip(Qt::convertFromPlainText(
            tr("Einloggen\tF11\n%1\n%2")
                .arg(QString::fromUtf8(route->m_str_name), QString::fromUtf8(route->m_str_ip))));
    progress_step(progress, 60);
    // The parameter hides the inherited method, so this-> is needed to get the path of the project
    // now open and not the argument.
    remember(this->path());
    g_project_store->m_project.m_str_filename = g_project_store->project_path();
    progress_step(progress, 80);
    // The mark is cleared after the refill, so that nothing the refill may set counts as an
    // unsaved edit and makes the next close() ask.
    m_window.sync_all(false);
    m_window.update_title();
    m_window.set_modified(false);
    file_opened();
    m_window.reload_translator();
    pop_wait_cursor();
    progress->setValue(100);
    progress->hide();
    QTabWidget *tabs = m_window.views().gui_form->tab_widget();
    if (tabs->count() > 0)
        tabs->setCurrentIndex(0);
    // Findings are read only after a successful load. They are shown last, with the cursor
    // restored and the progress dialog hidden, because the box waits for the user.
    if (const QString found = opened ? load_findings_text(g_project_store->load_findings()) : QString();
        !found.isEmpty())
        notice(found);
    return opened;
}

void ZT_Dev_Project::open_chosen()
{
    // Result 1 brings a chosen path, which open() takes over. Result 2 ends the start only while
    // path() is empty; with a project open it changes nothing, like the remaining results.
    CZT_Dlg_Project_Open dlg(&m_window, m_window.project_host());
    const int result = m_window.project_host()->run_dialog(&dlg);
    if (result == 1)
        open(dlg.m_str_path);
    else if (result == 2 && path().isEmpty())
        m_window.abandon_start();
}

bool ZT_Dev_Project::close()
{
    if (m_window.is_modified()) {
        // Only "Nein" drops the edits; Escape or the box's close keeps
        // the project open as it is.
        const QMessageBox::StandardButton answer =
            m_window.ask(tr("Projekt speichern?"), QMessageBox::Yes | QMessageBox::No);
        // True here means "do not close". Yes with a failed save gives !false = true and stops;
        // Yes with a good save gives false and goes on; No gives false at once; Escape is neither,
        // so it gives true.
        if (answer == QMessageBox::Yes ? !save() : answer != QMessageBox::No)
            return false;
    }
    if (g_network_client)
        g_network_client->close_connection();
    // The store is closed first, so sync_all(false) then empties the editors. Passing true would
    // carry the old editors' content into the closed store.
    g_project_store->close_project();
    m_window.sync_all(false);
    m_window.set_modified(false);
    m_window.update_title();
    m_window.clear_image_cache();
    return true;
}

void ZT_Dev_Project::create()
{
    CZT_Dlg_Projekt_New dlg(&m_window, m_window.project_host());
    dlg.set_new_mode();
    if (m_window.project_host()->run_dialog(&dlg) != QDialog::Accepted)
        return;
    // The present project is closed only inside open(), so a cancelled dialog or any result other
    // than created leaves it as it is.
    const ZT_New_Project values = dlg.new_project();
    // The open project is refused there, as in the project manager.
    if (zt_create_project_file(values, m_window.project_host(), &m_window) == ZT_Create_Result::created)
        open(values.path);
}

void ZT_Dev_Project::edit_properties()
{
    CZT_Dlg_Projekt_New dlg(&m_window, m_window.project_host());
    dlg.set_property_mode();
    // The dialog works on copies of the fields, which go back into the store's project only on
    // acceptance, so cancelling changes nothing. Accepting sets the modified mark but writes no
    // file; that is left to a save.
    ZT_Project &p = g_project_store->m_project;
    dlg.m_str_name = QString::fromUtf8(p.m_str_name);
    dlg.m_str_comment = QString::fromUtf8(p.m_str_comment);
    dlg.m_str_projekt_id = QString::fromUtf8(p.m_str_gud);
    dlg.m_mark_project_changed_on_clock = p.m_mark_project_changed_on_clock;
    dlg.m_mark_project_changed_on_scene = p.m_mark_project_changed_on_scene;
    if (m_window.project_host()->run_dialog(&dlg) != QDialog::Accepted)
        return;
    p.m_str_name = dlg.m_str_name.toUtf8();
    p.m_str_comment = dlg.m_str_comment.toUtf8();
    p.m_str_gud = dlg.m_str_projekt_id.toUtf8();
    p.m_mark_project_changed_on_clock = dlg.m_mark_project_changed_on_clock;
    p.m_mark_project_changed_on_scene = dlg.m_mark_project_changed_on_scene;
    m_window.set_modified(true);
}

void ZT_Dev_Project::rotate_periodically()
{
    // The next run is set up before the history step. Each call from outside starts an endless
    // chain of its own, so one call is enough. The window is the timer's context, so the lambda
    // stops with it, but this object must live as long as the window.
    QTimer::singleShot(k_rotate_period_ms, &m_window, [this] { rotate_periodically(); });
    rotate_history();
}

// ---- What the writes ask of the window ----

void ZT_Dev_Project::sync_editors() { m_window.sync_all(true); }

// The window holds the only mark used here, so the base class sees the same state that open(),
// close() and edit_properties() set.
bool ZT_Dev_Project::is_modified() { return m_window.is_modified(); }

void ZT_Dev_Project::set_modified(bool modified) { m_window.set_modified(modified); }

void ZT_Dev_Project::update_title() { m_window.update_title(); }

QMessageBox::StandardButton ZT_Dev_Project::ask(const QString &text, QMessageBox::StandardButtons buttons)
{
    return m_window.ask(text, buttons);
}

void ZT_Dev_Project::notice(const QString &text) { m_window.notice(text); }

QWidget *ZT_Dev_Project::widget() { return &m_window; }

QString ZT_Dev_Project::save_file_at(const QString &title, const QString &filter, const QString &start)
{
    return m_window.project_host()->save_file_at(&m_window, title, filter, start);
}

QString ZT_Dev_Project::working_folder() const { return m_window.project_host()->working_folder(); }
