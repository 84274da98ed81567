// The workbench's help (a fake viewer records its arguments and standard
// input), the local server's service commands, submenu and tray entries
// (against the in-memory service), and the edit routing table.
#include <QtTest>

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QPushButton>
#include <QDockWidget>
#include <QLoggingCategory>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>

#include "address/zt_dlg_dock_address.h"
#include "editor/zt_dlg_gui_library_base.h"
#include "editor/zt_dlg_gui_select_image.h"
#include "editor/zt_dlg_gui_select_wav.h"
#include "editor/zt_gui_main_form.h"
#include "gui/framework/zt_gui_editor.h"
#include "store/zt_project_store.h"
#include "support/fake_service_control.h"
#include "support/fake_stdout.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"
#include "support/test_shots.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "logic/framework/zt_logic_control.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_main_form.h"
#include "logic/framework/zt_logic_undo.h"
#include "model/zt_gui_page.h"
#include "model/zt_logic_page.h"
#include "project_test_host.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_gui_translator.h"
#include "shell/zt_program_folders.h"
#include "tarno_valis_common/zt_wait_cursor.h"
#include "workbench/zt_dlg_project_open.h"
#include "workbench/zt_forgel_main_dev.h"
#include "workbench/zt_forgel_main_init_gui.h"

using G = CZT_Forgel_Main_Init_Gui;
using D = CZT_Forgel_Main_Dev;

namespace {

// Appends its arguments as one line to "viewer_args" and its standard input
// to "viewer_stdin".
const char k_fake_viewer[] = "#!/bin/sh\n"
                             "d=$(dirname \"$0\")\n"
                             "echo \"$*\" >> \"$d/viewer_args\"\n"
                             "exec cat >> \"$d/viewer_stdin\"\n";

// The text expected in the box after a failed service command. It is UTF-8, hence the
// QString::fromUtf8() at its uses, and it is also the key that texts_translated() looks up, so a
// changed letter breaks both checks.
const char k_admin_text[] = "Fehler beim Ausführen der Funktion. Bitte führen Sie die Anwendung als Administrator "
                            "aus um diese Funktion auszuführen.";
// Used as a translation key in texts_translated(); missing_viewer() spells the same words out
// again and adds the viewer's path to them.
const char k_viewer_text[] = "Fehler Aufruf:";

// The window under test with its ways out to the user replaced: notices, error boxes and web
// addresses land in lists that the tests compare, so no box waits for an answer and no browser is
// started.
class Help_Dev : public CZT_Forgel_Main_Dev {
public:
    explicit Help_Dev(ZT_Project_Host *host) : CZT_Forgel_Main_Dev(nullptr, host) {}
    QStringList notices, criticals;
    QList<QUrl> urls;
    // The answer that open_url() gives. Set to false, it plays a browser that could not be
    // started.
    bool url_opens = true;

protected:
    void notice(const QString &text) override { notices << text; }
    void critical(const QString &text) override
    {
        // The wait cursor is gone before the box.
        QCOMPARE(wait_cursor_depth(), 0);
        // Reached only if the comparison above holds, since a failed QCOMPARE returns from the
        // function. The text is then missing from the list as well.
        criticals << text;
    }
    // The address is recorded before the answer is given, so a row with a failing browser can
    // still check what was asked for.
    bool open_url(const QUrl &url) override
    {
        urls << url;
        return url_opens;
    }
};

// The manager's host with the program's help path.
class Manager_Host : public Project_Test_Host {
public:
    using Project_Test_Host::Project_Test_Host;
    // The qualified call goes past the test host's own version to the one in ZT_Project_Host,
    // which is how F1 in the project manager gets to the fake viewer.
    void show_help(const QString &page) override { ZT_Project_Host::show_help(page); }
};

// A file that cannot be opened reads as an empty string. The polling comparisons depend on this,
// because the fake viewer creates its files some time after it was asked.
QString read_text(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Takes the first entry that has a menu of its own, or nullptr if there is none; the callers check
// for that. The tray's service menu is found this way.
QMenu *submenu(QMenu *menu)
{
    for (QAction *a : menu->actions())
        if (a->menu())
            return a->menu();
    return nullptr;
}

// Global because qInstallMessageHandler() takes a plain function, which has no object to keep the
// list in. It grows until a test clears it.
QStringList g_messages;
void keep_message(QtMsgType, const QMessageLogContext &, const QString &text) { g_messages << text; }

// One request as the viewer receives it on its standard input. There is no line end, so two
// requests in a row are expected as two of these strings joined directly.
QString command(const QString &page)
{
    return QStringLiteral("setSource qthelp://de.tarnovalis.forgel/doc/") + page;
}

} // namespace

// Every test function, and every row of a table, gets a fresh directory, host and programme folder
// from init(). Each builds its own window on them and deletes it before it ends, because a
// window's store and settings belong to the process.
class Tst_Forgel_Help_Service : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void viewer_started_reused_restarted();
    void missing_viewer();
    void context_help_by_focus_and_visibility();
    void f1_of_settings_and_manager();
    void online_pages_data();
    void online_pages();
    void service_commands_data();
    void service_commands();
    void unit_removed_elsewhere();
    void menu_and_tray_by_state_data();
    void menu_and_tray_by_state();
    void no_unit_at_start();
    void programme_removed_and_copied_back();
    void edit_routing();
    void edit_commands_reach_both_forms();
    void logic_one_undo_per_command();
    void libraries_mark_project();
    void libraries_show_the_projects_files();
    void settings_rearm_autosave();
    void connect_tools_exclusive();
    void texts_translated_data();
    void texts_translated();
    void shots_data();
    void shots();

private:
    // The caller owns the window and has to delete it.
    Help_Dev *make_window();
    void install_viewer();
    // A path in the folder of the installed viewer. The host's install path has to end in a slash,
    // since "bin/" is joined to it directly.
    QString viewer_file(const char *name) const { return m_host->install + QLatin1String("bin/") + name; }

    // Made in init() and deleted in cleanup(), so a pointer into them is good for one test
    // function or row.
    QTemporaryDir *m_dir = nullptr;
    Project_Test_Host *m_host = nullptr;
    // The global g_exe_folder as it was before init() pointed it at the test's directory;
    // cleanup() puts it back.
    QByteArray m_old_exe_folder;
};

// Runs before each test function and each row. The settings are reset before a window exists, so
// no row starts with what an earlier one stored.
void Tst_Forgel_Help_Service::init()
{
    m_dir = new QTemporaryDir;
    m_host = new Project_Test_Host(m_dir->path());
    reset_workbench_settings(m_host->working);
    // The executable's folder with the server programme.
    m_old_exe_folder = g_exe_folder;
    QDir().mkpath(m_dir->path() + QLatin1String("/exe"));
    // The trailing slash is needed: file names are appended to this path as they are.
    g_exe_folder = QFile::encodeName(m_dir->path() + QLatin1String("/exe/"));
    // The server programme has to be there, because the service submenu is switched off and hidden
    // without it, as programme_removed_and_copied_back() shows. Its content is of no account here.
    QVERIFY(write_bytes(QFile::decodeName(g_exe_folder) + QLatin1String("tarno_valis_svr.exe"), "server"));
}

// Qt Test calls this after a failed function too, so the global folder is restored in that case as
// well. The host is deleted before the directory it was made with.
void Tst_Forgel_Help_Service::cleanup()
{
    g_exe_folder = m_old_exe_folder;
    delete m_host;
    m_host = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

// Builds the window without a user. The hook closes a project dialog that comes up during
// construction and leaves other dialogs alone; it is taken out again at once, so that dialogs
// opened later meet the hook of the test itself or none.
Help_Dev *Tst_Forgel_Help_Service::make_window()
{
    m_host->fill_dialog = [](QDialog *dlg) {
        if (qobject_cast<CZT_Dlg_Project_Open *>(dlg))
            dlg->done(0);
    };
    auto *w = new Help_Dev(m_host);
    m_host->fill_dialog = nullptr;
    return w;
}

// Puts the fake viewer where the window looks by default. A test that leaves this call out gets
// the case of a missing viewer.
void Tst_Forgel_Help_Service::install_viewer()
{
    QDir().mkpath(m_host->install + QLatin1String("bin"));
    QVERIFY(write_bytes(viewer_file("assistant.exe"), k_fake_viewer));
    // The file is a shell script despite its ending, and it can be started as a program only with
    // the execute right.
    QFile(viewer_file("assistant.exe"))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Starts and requests are counted apart: each start of the script adds a line to "viewer_args",
// each request adds text to "viewer_stdin". One line of arguments with two commands therefore
// means that the running viewer was used again.
void Tst_Forgel_Help_Service::viewer_started_reused_restarted()
{
    install_viewer();
    Help_Dev *w = make_window();
    const QString args = QStringLiteral("-collectionFile ") + m_host->install +
                         QStringLiteral("help/tarno-valis-v2.qhc -enableRemoteControl\n");
    // The first request starts the viewer and writes one command.
    w->help().page(QStringLiteral("data_html/zt_forgel/a.html"));
    // Polled, because another process writes the file. The script writes its arguments before it
    // copies its input, so once the command has arrived the arguments can be compared without
    // waiting.
    QTRY_COMPARE(read_text(viewer_file("viewer_stdin")), command("data_html/zt_forgel/a.html"));
    QCOMPARE(read_text(viewer_file("viewer_args")), args);
    // A second only writes, without a line end in between.
    w->help().page(QStringLiteral("data_html/zt_forgel/b.html"));
    QTRY_COMPARE(read_text(viewer_file("viewer_stdin")),
                 command("data_html/zt_forgel/a.html") + command("data_html/zt_forgel/b.html"));
    QCOMPARE(read_text(viewer_file("viewer_args")), args);
    // "Handbuch" while it runs starts nothing.
    w->help().manual();
    QCOMPARE(read_text(viewer_file("viewer_args")), args);
    // Closed by the user: the next request starts it again.
    w->help().process()->kill();
    // The process has to be seen as ended before the next request; otherwise that request could
    // still be written to the old viewer.
    QVERIFY(w->help().process()->waitForFinished(5000));
    // The old commands are removed, but the arguments are kept: the input then has to hold the one
    // new command, and the arguments two equal lines, one for each start.
    QFile::remove(viewer_file("viewer_stdin"));
    w->help().page(QStringLiteral("data_html/zt_forgel/c.html"));
    QTRY_COMPARE(read_text(viewer_file("viewer_stdin")), command("data_html/zt_forgel/c.html"));
    QCOMPARE(read_text(viewer_file("viewer_args")), args + args);
    QVERIFY(w->notices.isEmpty());
    delete w;
}

// The viewer's full path directly after "Fehler Aufruf:"; the setting
// names another viewer.
void Tst_Forgel_Help_Service::missing_viewer()
{
    const auto text = [](const QString &viewer) { return QStringLiteral("Fehler Aufruf:") + viewer; };
    // install_viewer() is left out on purpose, so the default path names a file that does not
    // exist and each request has to end in a notice.
    Help_Dev *w = make_window();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QApplication::setActiveWindow(w);
    w->stack_views()->currentWidget()->setFocus();
    // The key goes to the focused widget, as it would from a keyboard, so there has to be one
    // before F1 is sent.
    QTRY_VERIFY(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(w->notices, QStringList{text(viewer_file("assistant.exe"))});
    w->help().page(QStringLiteral("data_html/zt_forgel/a.html"));
    QCOMPARE(w->notices.last(), text(viewer_file("assistant.exe")));
    // A failed start must not leave the process counted as starting or running.
    QVERIFY(w->help().process()->state() == QProcess::NotRunning);
    // The viewer named by the setting, started by "Handbuch".
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"))
        .setValue(QStringLiteral("m_str_help_viewer"), m_dir->path() + QLatin1String("/none/viewer"));
    QVERIFY(ot::click_menu_path(w->menuBar(), {"Hilfe", "Handbuch"}));
    // One notice each for F1, the page request and "Handbuch". The last names the new path
    // although the setting was changed while the window was open, so the path cannot be one kept
    // from the start.
    QCOMPARE(w->notices.size(), 3);
    QCOMPARE(w->notices.last(), text(m_dir->path() + QLatin1String("/none/viewer")));
    delete w;
}

// Address tree with focus first, then the visible view's form.
void Tst_Forgel_Help_Service::context_help_by_focus_and_visibility()
{
    install_viewer();
    Help_Dev *w = make_window();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QApplication::setActiveWindow(w);
    // Without the focus in the address tree the view decides on the page. The last two rows show
    // views 2 and 0 again with the focus in the tree, and the address page has to win over both.
    const struct {
        int view;
        bool address_focus;
        const char *page;
    } rows[] = {
        {0, false, "data_html/zt_forgel/01_hw_config/zt-forgel-hw-config.html"},
        {1, false, "data_html/zt_forgel/02_logic/zt-logik-quickstart.html"},
        {2, false, "data_html/zt_forgel/zt-quickstart.html"},
        {3, false, "data_html/zt_forgel/04_datamonitoring/datamon.html"},
        {2, true, "data_html/zt_forgel/zt-forgel-adressen.html"},
        {0, true, "data_html/zt_forgel/zt-forgel-adressen.html"},
    };
    // Grows from row to row, since one viewer runs through the whole table and its input file is
    // only added to. After the third row it holds three commands.
    QString expected;
    for (const auto &row : rows) {
        w->slot_project_view(row.view);
        QTreeWidget *tree = w->dock_address()->address_tree();
        if (row.address_focus) {
            tree->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(tree));
        } else {
            // Takes the focus out of the address tree, which would otherwise decide the page for
            // this row too.
            w->stack_views()->currentWidget()->setFocus();
            QTRY_VERIFY(QApplication::focusWidget() != tree);
        }
        w->help().context();
        expected += command(QLatin1String(row.page));
        QTRY_COMPARE(read_text(viewer_file("viewer_stdin")), expected);
    }
    delete w;
}

void Tst_Forgel_Help_Service::f1_of_settings_and_manager()
{
    install_viewer();
    // Nothing is called on the window here, but it has to exist: the dialogs' help depends on
    // g_workbench_local_help, which is unset again once the window is gone.
    Help_Dev *w = make_window();
    {
        CZT_Dlg_Settings settings;
        // The settings dialog is sent just the release of F1 and the manager below just the press,
        // so the two are tested by different events.
        QTest::keyRelease(&settings, Qt::Key_F1);
    }
    QTRY_COMPARE(read_text(viewer_file("viewer_stdin")), command("data_html/zt_forgel/zt-forgel-settings.html"));
    {
        Manager_Host host(m_dir->path());
        CZT_Dlg_Project_Open manager(nullptr, &host);
        QTest::keyPress(&manager, Qt::Key_F1);
    }
    // The second command follows the first in the same file, so the manager has to have reached
    // the viewer that the settings dialog started.
    QTRY_COMPARE(read_text(viewer_file("viewer_stdin")),
                 command("data_html/zt_forgel/zt-forgel-settings.html") +
                     command("data_html/zt_forgel/zt-forgel-project.html"));
    delete w;
    // Without the window nothing is asked of a viewer.
    QVERIFY(!g_workbench_local_help);
}

// The two entries differ in how they fail: the online help stays silent without a host or a
// browser, the changelog gives a notice in both cases. An empty url means that no address may be
// asked for at all.
void Tst_Forgel_Help_Service::online_pages_data()
{
    QTest::addColumn<bool>("changelog");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("message");
    QTest::newRow("doc") << false << "doc.example.org" << true << "https://doc.example.org/zt_doc" << false;
    QTest::newRow("doc, browser fails") << false << "doc.example.org" << false << "https://doc.example.org/zt_doc"
                                        << false;
    QTest::newRow("doc, no host") << false << "" << true << "" << false;
    QTest::newRow("changelog") << true << "dl.example.org" << true
                               << "https://dl.example.org/zt_download/version_changelog_v2.txt?raw=1" << false;
    QTest::newRow("changelog, browser fails")
        << true << "dl.example.org" << false << "https://dl.example.org/zt_download/version_changelog_v2.txt?raw=1"
        << true;
    QTest::newRow("changelog, no host") << true << "" << true << "" << true;
}

void Tst_Forgel_Help_Service::online_pages()
{
    QFETCH(bool, changelog);
    QFETCH(QString, host);
    QFETCH(bool, opens);
    QFETCH(QString, url);
    QFETCH(bool, message);
    // The host is stored before the window is made. Both entries go through the same code here and
    // differ by the name of the setting and by the menu entry.
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"))
        .setValue(QLatin1String(changelog ? "m_str_download_host" : "m_str_doc_host"), host);
    Help_Dev *w = make_window();
    w->url_opens = opens;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(ot::click_menu_path(w->menuBar(), {"Hilfe", changelog ? "Changelog" : "Onlinehilfe"}));
    // The whole list is compared, so a second request for the same address would fail as well as a
    // wrong one.
    QCOMPARE(w->urls, url.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(url)});
    QCOMPARE(w->notices, message ? QStringList{"Fehler beim Aufruf der Url"} : QStringList());
    delete w;
}

// Each row gives the service before the command, the command, and the service after it. The states
// are those named in menu_and_tray_by_state_data(): 1 stopped, 2 starting, 3 stopping, 4 running.
// The start type is 4 before each command and has to be 2 after a successful start.
void Tst_Forgel_Help_Service::service_commands_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<int>("state");
    // Names of the service calls that the fake turns down in this row, so that a command can be
    // made to fail at one chosen step.
    QTest::addColumn<QStringList>("refuse");
    QTest::addColumn<int>("cmd"); // 0 start, 1 stop, 2 install, 3 remove
    QTest::addColumn<bool>("ok");
    // Where this is false, the state and type that follow in the row are not compared, as there is
    // no unit left to have them.
    QTest::addColumn<bool>("installed_after");
    QTest::addColumn<int>("state_after");
    QTest::addColumn<int>("type_after");
    const QStringList none;
    QTest::newRow("start stopped") << true << 1 << none << 0 << true << true << 4 << 2;
    QTest::newRow("start running restarts") << true << 4 << none << 0 << true << true << 4 << 2;
    QTest::newRow("start not installed") << false << 1 << none << 0 << false << false << 1 << 4;
    QTest::newRow("stop not installed") << false << 4 << none << 1 << false << false << 1 << 4;
    // A command can fail half done: the service runs afterwards, state 4, yet the refused start
    // type makes the command count as failed and brings the administrator box.
    QTest::newRow("start, type refused") << true << 1 << QStringList{"set_start_type"} << 0 << false << true << 4 << 4;
    QTest::newRow("stop running") << true << 4 << none << 1 << true << true << 1 << 4;
    QTest::newRow("stop not running") << true << 1 << none << 1 << true << true << 1 << 4;
    QTest::newRow("stop refused") << true << 4 << QStringList{"stop"} << 1 << false << true << 4 << 4;
    QTest::newRow("install fresh") << false << 1 << none << 2 << true << true << 1 << 4;
    // Installing over a running service has to leave it stopped: state 4 before, 1 after.
    QTest::newRow("install over running") << true << 4 << none << 2 << true << true << 1 << 4;
    // The old unit cannot be deleted, so it is still installed afterwards although the command
    // failed.
    QTest::newRow("install over undeletable") << true << 1 << QStringList{"delete"} << 2 << false << true << 1 << 4;
    QTest::newRow("install refused") << false << 1 << QStringList{"install"} << 2 << false << false << 1 << 4;
    QTest::newRow("remove") << true << 4 << none << 3 << true << false << 1 << 4;
    QTest::newRow("remove missing") << false << 1 << none << 3 << false << false << 1 << 4;
}

// Each command's success rule: the submenu refreshed, or the administrator
// box and the submenu left. Without an installed unit start, stop and
// remove run their service functions, which fail: the administrator box.
void Tst_Forgel_Help_Service::service_commands()
{
    QFETCH(bool, installed);
    QFETCH(int, state);
    QFETCH(QStringList, refuse);
    QFETCH(int, cmd);
    QFETCH(bool, ok);
    QFETCH(bool, installed_after);
    QFETCH(int, state_after);
    QFETCH(int, type_after);
    Help_Dev *w = make_window();
    Fake_Service_Control fake;
    fake.installed = installed;
    fake.state = state;
    fake.start_type = 4;
    // The fake is put in before the refresh, so that the submenu shows the row's state and not
    // that of the machine running the test.
    w->service().set_control(&fake);
    w->init_gui()->slot_refresh_menu();
    // Set after the first refresh, so that the refusals bear on the command alone.
    fake.refuse = QSet<QString>(refuse.begin(), refuse.end());
    // Created after the set-up, so it counts only the signals that the command itself sends.
    QSignalSpy refreshed(w, &D::onRefreshMenu);
    // Kept for the failing rows, where the submenu has to stay as it was even if the service has
    // changed.
    const bool remove_before = w->init_gui()->m_action_extras_dienst_entfernen->isEnabled();
    // The position in this table is the row's cmd: 0 start, 1 stop, 2 install, 3 remove. The order
    // has to match the numbers in the data function.
    void (ZT_Dev_Service::*commands[])() = {&ZT_Dev_Service::start, &ZT_Dev_Service::stop,
                                            &ZT_Dev_Service::install, &ZT_Dev_Service::remove};
    (w->service().*commands[cmd])();
    QCOMPARE(refreshed.count(), ok ? 1 : 0);
    QCOMPARE(w->criticals, ok ? QStringList() : QStringList{QString::fromUtf8(k_admin_text)});
    // Every command begins by stopping the service.
    QVERIFY2(fake.calls.contains(QStringLiteral("stop")), qPrintable(fake.calls.join(' ')));
    // The wait cursor has to be taken back on the failing paths too, not just after a success.
    QCOMPARE(wait_cursor_depth(), 0);
    QCOMPARE(fake.installed, installed_after);
    if (installed_after) {
        QCOMPARE(fake.state, state_after);
        QCOMPARE(fake.start_type, type_after);
    }
    // Checked whenever an install leaves a unit behind: it has to name the server programme in the
    // executable's folder and the host's working directory.
    if (cmd == 2 && fake.installed) {
        QCOMPARE(QFile::decodeName(fake.program), QFile::decodeName(g_exe_folder) + "tarno_valis_svr.exe");
        QCOMPARE(QFile::decodeName(fake.working_dir), m_host->working);
    }
    // The submenu follows a success only.
    QCOMPARE(w->init_gui()->m_action_extras_dienst_entfernen->isEnabled(), ok ? installed_after : remove_before);
    delete w;
}

// The submenu still offers start and remove for a unit removed since its
// last refresh: each fails with the administrator box.
void Tst_Forgel_Help_Service::unit_removed_elsewhere()
{
    // The refresh runs while the fake still has its unit, and the unit is taken away afterwards
    // without a signal. The entries therefore stay enabled and can be clicked although the service
    // is gone.
    Help_Dev *w = make_window();
    Fake_Service_Control fake;
    fake.installed = true;
    fake.state = 1;
    w->service().set_control(&fake);
    emit w->onRefreshMenu();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    fake.installed = false;
    QSignalSpy refreshed(w, &D::onRefreshMenu);
    for (const char *entry : {"Dienst starten", "Dienst entfernen"}) {
        // Emptied for each entry, so that the "stop" looked for below belongs to this command and
        // not to the one before.
        fake.calls.clear();
        QVERIFY2(ot::click_menu_path(w->menuBar(), {"Extras", "Windows Dienst", entry}), entry);
        QVERIFY2(fake.calls.contains(QStringLiteral("stop")), qPrintable(fake.calls.join(' ')));
    }
    QCOMPARE(w->criticals, QStringList({QString::fromUtf8(k_admin_text), QString::fromUtf8(k_admin_text)}));
    // A failed command must not refresh the submenu, so it is left offering the same entries after
    // both clicks.
    QCOMPARE(refreshed.count(), 0);
    delete w;
}

// Start is offered just for a stopped service and stop just for a running one; while it is
// starting or stopping, states 2 and 3, neither is.
void Tst_Forgel_Help_Service::menu_and_tray_by_state_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("stop");
    QTest::newRow("missing") << false << 1 << false << false;
    QTest::newRow("stopped") << true << 1 << true << false;
    QTest::newRow("starting") << true << 2 << false << false;
    QTest::newRow("stopping") << true << 3 << false << false;
    QTest::newRow("running") << true << 4 << false << true;
}

// Checks the submenu against the row's state first, then the tray against a state changed behind
// the submenu's back.
void Tst_Forgel_Help_Service::menu_and_tray_by_state()
{
    QFETCH(bool, installed);
    QFETCH(int, state);
    QFETCH(bool, start);
    QFETCH(bool, stop);
    Help_Dev *w = make_window();
    Fake_Service_Control fake;
    fake.installed = installed;
    fake.state = state;
    w->service().set_control(&fake);
    emit w->onRefreshMenu();
    G *g = w->init_gui();
    QVERIFY(g->m_menu_service->isEnabled());
    QVERIFY(g->m_menu_service->menuAction()->isVisible());
    QCOMPARE(g->m_action_extras_dienst_starten->isEnabled(), start);
    QCOMPARE(g->m_action_extras_dienst_beenden->isEnabled(), stop);
    QVERIFY(g->m_action_extras_dienst_installieren->isEnabled());
    QCOMPARE(g->m_action_extras_dienst_entfernen->isEnabled(), installed);

    // The tray reads the state when its menu is built; install and remove
    // are always offered.
    fake.state = state == 4 ? 1 : state == 1 ? 4 : state;
    // No signal announced the swap, so correct entries show that the tray asked the service
    // itself. A row that began with state 4 is now at 1 and has to offer "Dienst starten" and show
    // "Dienst beenden" switched off.
    QMenu *tray = w->tray_menu();
    QMenu *service = submenu(tray);
    QVERIFY(service);
    // The entries as text, with " (aus)" added to the disabled ones and separators left out, so
    // that one comparison covers names, order and state.
    QStringList entries;
    for (QAction *a : service->actions())
        if (!a->isSeparator())
            entries << a->text() + (a->isEnabled() ? "" : " (aus)");
    // Worked out from the swapped state. Without a unit both are false, whatever the state says.
    const bool tray_start = installed && fake.state == 1;
    const bool tray_stop = installed && fake.state == 4;
    QCOMPARE(entries, QStringList({QString("Dienst starten") + (tray_start ? "" : " (aus)"),
                                   QString("Dienst beenden") + (tray_stop ? "" : " (aus)"),
                                   "Dienst (neu) installieren", "Dienst entfernen"}));
    // They run the same commands.
    if (tray_start) {
        // Relies on "Dienst starten" being the first action of the menu, which the comparison of
        // the entries has just confirmed apart from separators.
        service->actions().first()->trigger();
        QCOMPARE(fake.state, 4);
    }
    // tray_menu() hands the menu over, so it is deleted here and in the other tests that ask for
    // one.
    delete tray;
    delete w;
}

// The failed open of a missing unit, as the service state traces it.
static bool only_missing_unit_lines(const QByteArray &text)
{
    // Goes through the lines marked "ERR:" and accepts those that end in one of the two known
    // messages; trimming drops a line end first. Text without such a line passes too, so
    // no_unit_at_start() checks separately that one of the messages is there.
    for (const QByteArray &line : text.split('\n'))
        if (line.contains("ERR:") && !line.trimmed().endsWith("OPENSERVICE FAILED")
            && !line.trimmed().endsWith("ERROR - OPENSCMANAGER"))
            return false;
    return true;
}

// Where no unit of the local server is installed, the window starts, builds
// its service submenu and tray; the state's failed open is its only trace;
// start fails with the administrator box.
void Tst_Forgel_Help_Service::no_unit_at_start()
{
    tt::Fake_Stdout out;
    g_messages.clear();
    const QtMessageHandler before = qInstallMessageHandler(keep_message);
    // No fake control is set in this test: the window works with its own one, so the result
    // depends on the machine having no such unit.
    Help_Dev *w = make_window();
    w->init_gui()->slot_refresh_menu();
    // Built and dropped while the output is still being captured, so that its look at the service
    // state is covered by the checks below as well.
    delete w->tray_menu();
    qInstallMessageHandler(before);
    QVERIFY2(out.text().contains("OPENSERVICE FAILED") || out.text().contains("ERROR - OPENSCMANAGER"),
             out.text().constData());
    QVERIFY2(only_missing_unit_lines(out.text()), out.text().constData());
    // The watchers' lines only when asked for.
    QVERIFY2(g_messages.filter(QStringLiteral("Added ")).isEmpty(), qPrintable(g_messages.join('\n')));
    QVERIFY(!w->init_gui()->m_action_extras_dienst_starten->isEnabled());
    QVERIFY(!w->init_gui()->m_action_extras_dienst_entfernen->isEnabled());
    w->service().start();
    QCOMPARE(w->criticals, QStringList{QString::fromUtf8(k_admin_text)});
    // One window at a time: a window's store and settings are the process's.
    delete w;
    // Switches the watchers' debug lines on for a second window. The list is not cleared in
    // between, but the check above has shown that it held no "Added " line, so a match at the end
    // has to come from this window.
    QLoggingCategory::setFilterRules(QStringLiteral("tarnovalis.service.watch.debug=true"));
    qInstallMessageHandler(keep_message);
    // Building the window is enough to set up the watchers; nothing else is needed of it.
    delete make_window();
    qInstallMessageHandler(before);
    QLoggingCategory::setFilterRules(QString());
    QVERIFY2(g_messages.contains(QStringLiteral("Added ") + QFile::decodeName(g_exe_folder)),
             qPrintable(g_messages.join('\n')));
}

// The submenu has to follow the programme file, not just the service. The fake keeps its stopped
// unit throughout, so each change seen here comes from the file going or coming back.
void Tst_Forgel_Help_Service::programme_removed_and_copied_back()
{
    const QString server = QFile::decodeName(g_exe_folder) + QLatin1String("tarno_valis_svr.exe");
    Help_Dev *w = make_window();
    Fake_Service_Control fake;
    fake.installed = true;
    fake.state = 1;
    w->service().set_control(&fake);
    G *g = w->init_gui();
    g->slot_refresh_menu();
    QVERIFY(g->m_menu_service->isEnabled());
    QVERIFY(g->m_action_extras_dienst_starten->isEnabled());
    QVERIFY(QFile::remove(server));
    // Polled, because the file watcher reports through the event loop. Once the submenu is off,
    // the state of its entries is checked directly.
    QTRY_VERIFY(!g->m_menu_service->isEnabled());
    QVERIFY(!g->m_menu_service->menuAction()->isVisible());
    QVERIFY(!g->m_action_extras_dienst_starten->isEnabled());
    QVERIFY(!g->m_action_extras_dienst_beenden->isEnabled());
    // The unit is still installed even though its programme is gone, so it has to remain possible
    // to remove it.
    QVERIFY(g->m_action_extras_dienst_entfernen->isEnabled());
    QVERIFY(write_bytes(server, "server"));
    QTRY_VERIFY(g->m_menu_service->isEnabled());
    QVERIFY(g->m_menu_service->menuAction()->isVisible());
    QVERIFY(g->m_action_extras_dienst_starten->isEnabled());
    // Removed once more, the watcher of the copy sees it.
    QVERIFY(QFile::remove(server));
    // QFileSystemWatcher stops watching a file once it has been deleted. This second removal is
    // noticed only if the path was watched anew after the copy came back.
    QTRY_VERIFY(!g->m_menu_service->isEnabled());
    delete w;
}

// Checks the decision, not the effect: route_edit() returns the names of the places that a command
// went to. Focus in the address tree narrows them to that tree, and play mode lets nothing but
// copying through.
void Tst_Forgel_Help_Service::edit_routing()
{
    Help_Dev *w = make_window();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QApplication::setActiveWindow(w);
    w->slot_project_view(2);
    // The three lists differ in two places: the pins take part in deleting alone, and "diag" is
    // left out of pasting.
    const QStringList all{"address", "pins", "links", "logic", "gui", "diag", "hardware"};
    const QStringList copy{"address", "links", "logic", "gui", "diag", "hardware"};
    const QStringList paste{"address", "links", "logic", "gui", "hardware"};
    // In play mode the focus still counts for copying, as the last two rows show; for cutting it
    // makes no difference, since the result is empty even with the address tree focused.
    const struct {
        D::Edit_Cmd cmd;
        bool play;
        bool address_focus;
        QStringList reached;
    } rows[] = {
        {D::k_edit_delete, false, true, {"address"}},
        {D::k_edit_copy, false, true, {"address"}},
        {D::k_edit_cut, false, true, {"address"}},
        {D::k_edit_paste, false, true, {"address"}},
        {D::k_edit_delete, false, false, all},
        {D::k_edit_cut, false, false, copy},
        {D::k_edit_copy, false, false, copy},
        {D::k_edit_paste, false, false, paste},
        {D::k_edit_delete, true, false, {}},
        {D::k_edit_cut, true, true, {}},
        {D::k_edit_paste, true, false, {}},
        {D::k_edit_copy, true, false, copy},
        {D::k_edit_copy, true, true, {"address"}},
    };
    QTreeWidget *tree = w->dock_address()->address_tree();
    for (const auto &row : rows) {
        w->m_play = row.play;
        if (row.address_focus) {
            tree->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(tree));
        } else {
            w->gui_form()->setFocus();
            QTRY_VERIFY(QApplication::focusWidget() != tree);
        }
        // The lists are compared in order, so a changed sequence of the receivers fails as well as
        // a missing one.
        QCOMPARE(w->route_edit(row.cmd), row.reached);
    }
    w->m_play = false;
    delete w;
}

// Select all, delete and undo reach both editors; each acts while it is
// shown.
void Tst_Forgel_Help_Service::edit_commands_reach_both_forms()
{
    // Each editor gets one page with one item. Every step below then looks at both of them, so a
    // command that also acted on the hidden editor would show up in its count.
    Help_Dev *w = make_window();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QApplication::setActiveWindow(w);
    ZT_LOGIC_Page lp;
    lp.m_str_guid = "{00000000-0000-4000-8000-0000000000d1}";
    lp.m_str_caption = "Licht";
    CZT_Logic_Control_Container *canvas = w->logic_form()->add_page_tab(lp);
    QTabWidget *tabs = w->logic_form()->tab_widget();
    // The new page is expected as the last tab and has to be the current one for the commands to
    // act on it.
    tabs->setCurrentIndex(tabs->count() - 1);
    ZT_LOGIC_Control lr;
    lr.m_typ = 1;
    lr.m_x = lr.m_y = 40;
    lr.m_str_guid = "{00000000-0000-4000-8000-0000000000d2}";
    lr.m_str_guid_parent_page = lp.m_str_guid;
    CZT_Logic_Control *block = canvas->create_logic_control(&lr);
    ZT_GUI_Page gp;
    gp.m_str_guid = "{00000000-0000-4000-8000-0000000000d3}";
    gp.m_str_caption = "Wohnen";
    CZT_Gui_Control_Container *page = w->gui_form()->add_page_tab(gp);
    ZT_GUI_Control gr;
    gr.m_typ = 109;
    gr.m_str_guid = "{00000000-0000-4000-8000-0000000000d4}";
    gr.m_width = gr.m_height = 40;
    QVERIFY(page->create_control(gr, true));

    G *g = w->init_gui();
    // Counts the page's child objects anew at each call. A control whose destruction is put off
    // still counts, which is why the comparisons after deleting and undoing in this view are
    // polled.
    auto controls = [page]() { return page->findChildren<CZT_Gui_Control *>().size(); };

    w->slot_project_view(1);
    canvas->setFocus();
    QTRY_VERIFY(QApplication::focusWidget() == canvas);
    g->m_action_edit_select_all->trigger();
    QVERIFY(canvas->selected_blocks().contains(block));
    QVERIFY(page->selected_controls().isEmpty());
    g->m_action_edit_delete->trigger();
    QVERIFY(canvas->blocks().isEmpty());
    // The control of the hidden page has to survive the delete made in the logic view; the block
    // gets the same check further down.
    QCOMPARE(controls(), 1);
    w->slot_edit_undo();
    QCOMPARE(canvas->blocks().size(), 1);

    // The same round for the other editor. The undo in the logic view has brought its block back,
    // so both start from one item again.
    w->slot_project_view(2);
    page->setFocus();
    QTRY_VERIFY(QApplication::focusWidget() == page);
    g->m_action_edit_select_all->trigger();
    QCOMPARE(page->selected_controls().size(), 1);
    g->m_action_edit_delete->trigger();
    QTRY_COMPARE(controls(), 0);
    QCOMPARE(canvas->blocks().size(), 1);
    w->slot_edit_undo();
    QTRY_COMPARE(controls(), 1);
    delete w;
}

// Each command of the logic view, made as the user makes it, is taken back
// by exactly one Ctrl+Z sent to the window (one window for the table). An
// arrow key records no snapshot of its own: the Ctrl+Z returns to the state
// that the click before it recorded; so does an arrange command. A paste
// records none at all: the Ctrl+Z after it leaves the copies.
void Tst_Forgel_Help_Service::logic_one_undo_per_command()
{
    Help_Dev *w = make_window();
    w->resize(1200, 800);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QApplication::setActiveWindow(w);
    w->slot_project_view(1);
    ZT_LOGIC_Page lp;
    lp.m_str_guid = "{00000000-0000-4000-8000-0000000000e1}";
    lp.m_str_caption = "Licht";
    CZT_Logic_Control_Container *canvas = w->logic_form()->add_page_tab(lp);
    QTabWidget *tabs = w->logic_form()->tab_widget();
    tabs->setCurrentIndex(tabs->count() - 1);
    // The blocks are placed at (40, 40) and (240, 136). Their heights have to differ, or aligning
    // them at the top would change nothing and the check for a change would fail.
    for (int i = 0; i < 2; ++i) {
        ZT_LOGIC_Control lr;
        lr.m_typ = 1;
        lr.m_x = 40 + 200 * i;
        lr.m_y = 40 + 96 * i;
        lr.m_str_guid = QByteArray("{00000000-0000-4000-8000-0000000000e") + QByteArray::number(2 + i) + "}";
        lr.m_str_guid_parent_page = lp.m_str_guid;
        canvas->create_logic_control(&lr)->show();
    }
    QCoreApplication::processEvents();
    // A picture of the page to compare before and after: each block's id with its position in the
    // record and on the screen, so an undo has to bring back both. Sorted, because blocks made
    // anew by an undo may come in another order.
    auto state = [canvas] {
        QStringList out;
        for (CZT_Logic_Control *b : canvas->blocks())
            out << QStringLiteral("%1 %2,%3 %4,%5")
                       .arg(QString::fromUtf8(b->record().m_str_guid))
                       .arg(b->record().m_x)
                       .arg(b->record().m_y)
                       .arg(b->x())
                       .arg(b->y());
        out.sort();
        return out;
    };
    // An action can have a button on several toolbars, and widgetForAction() returns null for a
    // bar without it. The click further down needs one that is really visible.
    QToolButton *same_top = nullptr;
    for (QToolBar *bar : w->findChildren<QToolBar *>())
        if (auto *b = qobject_cast<QToolButton *>(bar->widgetForAction(w->init_gui()->m_action_logic_arrange_same_top)))
            if (b->isVisible())
                same_top = b;
    QVERIFY(same_top);
    // "paste" has to come last: its copy stays on the page, and the check for two blocks at the
    // top of the loop would fail in a round after it.
    for (const QString command : {"move", "arrow key", "Oben ausrichten", "delete", "paste"}) {
        // The blocks in creation order (a delete undone makes new ones).
        QList<CZT_Logic_Control *> blocks = canvas->blocks();
        QCOMPARE(blocks.size(), 2);
        // Each round starts without a selection, so the command acts on what is clicked in this
        // round and not on what the last one left.
        canvas->clear_selection(nullptr);
        const QPoint body(blocks[0]->width() / 2, blocks[0]->height() / 2);
        QTest::mouseClick(blocks[0], Qt::LeftButton, Qt::NoModifier, body);
        if (command == QLatin1String("Oben ausrichten"))
            QTest::mouseClick(blocks[1], Qt::LeftButton, Qt::ControlModifier, body);
        // Taken after the clicks and before the command, so it is the state that one Ctrl+Z has to
        // return to.
        const QStringList before = state();
        if (command == QLatin1String("move")) {
            QTest::mousePress(blocks[0], Qt::LeftButton, Qt::NoModifier, body);
            const QPoint to = body + QPoint(40, 24);
            // Built by hand to say that the left button is held while the pointer moves, which
            // makes it a drag. It goes from the middle of the block 40 to the right and 24 down.
            QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(blocks[0]->mapToGlobal(to)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(blocks[0], &move);
            QTest::mouseRelease(blocks[0], Qt::LeftButton, Qt::NoModifier, to);
        } else if (command == QLatin1String("arrow key")) {
            const int snapshots = canvas->undo_history().snapshots().size();
            QTest::keyClick(blocks[0], Qt::Key_Right);
            QCOMPARE(canvas->undo_history().snapshots().size(), snapshots);
        } else if (command == QLatin1String("Oben ausrichten")) {
            // Arranging records no snapshot: the Ctrl+Z takes back the state
            // the clicks recorded.
            const int snapshots = canvas->undo_history().snapshots().size();
            QTest::mouseClick(same_top, Qt::LeftButton);
            QCOMPARE(canvas->undo_history().snapshots().size(), snapshots);
        } else if (command == QLatin1String("paste")) {
            // A paste records no undo snapshot: Ctrl+Z leaves the copies.
            const int snapshots = canvas->undo_history().snapshots().size();
            QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
            QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
            QCoreApplication::processEvents();
            // One block was selected, so two become three; a count of four would mean that the
            // second block had been copied too.
            QCOMPARE(canvas->blocks().size(), 3); // the clicked block copied
            QCOMPARE(canvas->undo_history().snapshots().size(), snapshots);
            QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
            QCoreApplication::processEvents();
            QCOMPARE(canvas->blocks().size(), 3);
            // Skips the common check below, which expects Ctrl+Z to restore the state; after a
            // paste it does not.
            continue;
        } else if (command == QLatin1String("delete")) {
            // Sent to the window and not to the block, like the other shortcuts here, so the way
            // from the window to the editor is tested too.
            QTest::keyClick(w, Qt::Key_Delete);
        }
        QCoreApplication::processEvents();
        // Without this a command that did nothing would pass, since the undo check below would
        // find the state unchanged.
        QVERIFY2(state() != before, qPrintable(command));
        QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QVERIFY2(state() == before, qPrintable(command + QLatin1Char('\n') + state().join(QLatin1Char('\n'))));
    }
    // The logic's mark cleared as storing clears it: Ctrl+V with nothing on
    // the clipboard leaves it cleared.
    QVERIFY(w->logic_form()->is_modified());
    w->logic_form()->set_modified(false);
    // The clipboard still holds the block copied in the "paste" round. Emptied, it leaves Ctrl+V
    // nothing to insert, so the three blocks stay three.
    QApplication::clipboard()->clear();
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QCOMPARE(canvas->blocks().size(), 3);
    QVERIFY(!w->logic_form()->is_modified());
    delete w;
}

void Tst_Forgel_Help_Service::libraries_mark_project()
{
    const QString path = m_host->working + QStringLiteral("Haus.ztp");
    QVERIFY(write_project(path, "Haus", "", "{00000000-0000-0000-0000-000000000001}", 100));
    Help_Dev *w = make_window();
    QVERIFY(w->project().open(path));
    // The image and sound libraries mark the project by how they are closed: accepted marks it,
    // rejected does not. The language dialog goes by the change instead: accepted without one
    // leaves the project clean, rejected after one still marks it.
    const struct {
        QAction *G::*action;
        const char *dialog;
        int result;
        bool changed;
        bool marks;
    } rows[] = {
        {&G::m_action_edit_images, "CZT_Dlg_GUI_Select_Image", QDialog::Rejected, false, false},
        {&G::m_action_edit_images, "CZT_Dlg_GUI_Select_Image", QDialog::Accepted, false, true},
        {&G::m_action_edit_wav, "CZT_Dlg_GUI_Select_Wav", QDialog::Rejected, false, false},
        {&G::m_action_edit_wav, "CZT_Dlg_GUI_Select_Wav", QDialog::Accepted, false, true},
        {&G::m_action_edit_lng, "CZT_Dlg_GUI_Select_Lng", QDialog::Accepted, false, false},
        {&G::m_action_edit_lng, "CZT_Dlg_GUI_Select_Lng", QDialog::Rejected, true, true},
    };
    for (const auto &row : rows) {
        // Cleared for each row, otherwise the mark set by one row would be found by the next.
        w->set_modified(false);
        QString seen;
        // Takes the user's place when the dialog opens: notes its class, makes the change if the
        // row asks for one, and closes it with the row's result. All of it is captured by
        // reference, so the hook is taken out before the row ends.
        m_host->fill_dialog = [&](QDialog *dlg) {
            seen = QLatin1String(dlg->metaObject()->className());
            // The change is made by calling the dialog's slot by its name, so the slot has to keep
            // this name for the row to work.
            if (row.changed)
                QMetaObject::invokeMethod(dlg, "on_m_pushButton_Edit_Ok_clicked");
            dlg->done(row.result);
        };
        (w->init_gui()->*row.action)->trigger();
        m_host->fill_dialog = nullptr;
        // Stays empty if no dialog opened, so this also catches an action that does nothing.
        QCOMPARE(seen, QLatin1String(row.dialog));
        QCOMPARE(w->is_modified(), row.marks);
    }
    delete w;
}

// The window's one image and one sound library list the project's files as
// soon as it is open, through the menu and through the property panel's
// service alike; a project opened later replaces the list.
void Tst_Forgel_Help_Service::libraries_show_the_projects_files()
{
    const QString path = m_host->working + QStringLiteral("Haus.ztp");
    QVERIFY(write_project(path, "Haus", "", "{00000000-0000-0000-0000-000000000001}", 100));
    {
        // A store of its own fills the project file and is closed before the window opens it, so
        // the window can know the files only from disk.
        ZT_Project_Store s;
        QVERIFY(s.load(QFile::encodeName(path)));
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
        QVERIFY(s.put_file("a.png", png));
        QVERIFY(s.put_file("b.png", png));
        QVERIFY(s.put_file("klingel.wav", QByteArray("RIFF....WAVE")));
        QVERIFY(s.save(false, true));
        s.close_project();
    }
    const QString other = m_host->working + QStringLiteral("Leer.ztp");
    QVERIFY(write_project(other, "Leer", "", "{00000000-0000-0000-0000-000000000002}", 100));
    Help_Dev *w = make_window();
    QVERIFY(w->project().open(path));
    // The names that a library lists, sorted, so the order in the tree does not matter. The cast
    // is unchecked: this may be used only while one of the two file libraries is the open dialog.
    auto rows = [](QDialog *dlg) {
        QStringList out;
        QTreeWidget *tree = static_cast<CZT_Dlg_GUI_Library_Base *>(dlg)->tree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            out << tree->topLevelItem(i)->text(0);
        out.sort();
        return out;
    };
    // Collects each dialog that opens, to show that the menu and the property panel use the same
    // two objects and not copies of their own.
    QList<QDialog *> seen;
    QStringList listed;
    // The menu's libraries: the list at once, without "Aktualisieren".
    for (QAction *action : {w->init_gui()->m_action_edit_images, w->init_gui()->m_action_edit_wav}) {
        m_host->fill_dialog = [&](QDialog *dlg) {
            seen << dlg;
            listed << rows(dlg).join(QLatin1Char(','));
            dlg->done(QDialog::Rejected);
        };
        action->trigger();
    }
    QCOMPARE(listed, (QStringList{"a.png,b.png", "klingel.wav"}));
    QCOMPARE(seen, (QList<QDialog *>{w->image_library(), w->sound_library()}));
    // The image row's library: the preset row is current, "Ok" takes the
    // row the user picks.
    m_host->fill_dialog = [&](QDialog *dlg) {
        seen << dlg;
        QTreeWidget *tree = static_cast<CZT_Dlg_GUI_Library_Base *>(dlg)->tree();
        QVERIFY(tree->currentItem());
        QCOMPARE(tree->currentItem()->text(0), QStringLiteral("b.png"));
        tree->setCurrentItem(tree->findItems(QStringLiteral("a.png"), Qt::MatchExactly).value(0));
        dlg->findChild<QPushButton *>(QStringLiteral("pushButton_Ok"))->click();
    };
    // Goes in as the preset and comes back as the choice: "b.png" has to be the current row when
    // the library opens, and "a.png" is expected after "Ok".
    QString name = QStringLiteral("b.png");
    // The false asks for the image library, as the comparison of the dialog below confirms.
    QVERIFY(w->hosts().gui.gui_editor()->run_library(false, &name));
    QCOMPARE(name, QStringLiteral("a.png"));
    QCOMPARE(seen.last(), static_cast<QDialog *>(w->image_library()));
    // Another project: its (empty) lists.
    QVERIFY(w->project().open(other));
    m_host->fill_dialog = [&](QDialog *dlg) {
        listed << rows(dlg).join(QLatin1Char(','));
        dlg->done(QDialog::Rejected);
    };
    // The earlier entries go, so that the final comparison sees the second project's lists alone.
    listed.clear();
    w->init_gui()->m_action_edit_images->trigger();
    w->init_gui()->m_action_edit_wav->trigger();
    m_host->fill_dialog = nullptr;
    // An empty list joins to an empty string. Two of them are expected, which also shows that both
    // libraries did open.
    QCOMPARE(listed, (QStringList{QString(), QString()}));
    delete w;
}

void Tst_Forgel_Help_Service::settings_rearm_autosave()
{
    // Stored before the window is made, so that the countdown starts from this value.
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).setValue(QStringLiteral("m_autosave_"), 7);
    Help_Dev *w = make_window();
    QVERIFY(g_settings);
    // Closing the settings has to start the countdown again whether they were accepted or not. The
    // second round relies on the first having done so, as it expects the same number after its own
    // ticks.
    for (int result : {QDialog::Rejected, QDialog::Accepted}) {
        for (int i = 0; i < 25; ++i)
            w->tick(100);
        // The setting of 7 stands for 7 * 600 = 4200 steps, and each tick(100) takes one off, so
        // 25 of them leave 4175. After the dialog it has to be 4200 again.
        QCOMPARE(w->project().autosave_countdown().left(), 7 * 600 - 25);
        QDialog *seen = nullptr;
        m_host->fill_dialog = [&](QDialog *dlg) {
            seen = dlg;
            dlg->done(result);
        };
        w->init_gui()->m_action_extras_settings->trigger();
        m_host->fill_dialog = nullptr;
        // The action has to open the one settings dialog that g_settings points to, not a new one.
        QCOMPARE(seen, static_cast<QDialog *>(g_settings));
        QCOMPARE(w->project().autosave_countdown().left(), 7 * 600);
    }
    delete w;
}

void Tst_Forgel_Help_Service::connect_tools_exclusive()
{
    Help_Dev *w = make_window();
    G *g = w->init_gui();
    // The order covers switching from one tool to the other and triggering the same tool twice in
    // a row.
    for (QAction *a : {g->m_action_logic_connect, g->m_action_logic_disconnect, g->m_action_logic_connect,
                       g->m_action_logic_connect, g->m_action_logic_disconnect}) {
        a->trigger();
        // Rules out both tools being on together. Both being off is allowed, for instance after a
        // tool was triggered a second time.
        QVERIFY(!(g->m_action_logic_connect->isChecked() && g->m_action_logic_disconnect->isChecked()));
    }
    delete w;
}

// One row for each translation file looked at; German is left out, since the texts themselves are
// German.
void Tst_Forgel_Help_Service::texts_translated_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("en") << "en";
    QTest::newRow("ru") << "ru";
}

void Tst_Forgel_Help_Service::texts_translated()
{
    QFETCH(QString, lang);
    QTranslator t;
    // The file is loaded from the program's resources into a translator that is not installed, so
    // the application's own language stays as it is.
    QVERIFY(t.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang)));
    // Each text in the context of the class that shows it.
    const struct {
        const char *context;
        const char *text;
    } rows[] = {{"ZT_Dev_Service", k_admin_text},
                {"ZT_Dev_Help", k_viewer_text},
                {"ZT_Dev_Help", "Fehler beim Aufruf der Url"},
                {"CZT_Forgel_Main_Dev", "Windows Dienst"},
                {"ZT_Dev_Service", "Dienst starten"},
                {"ZT_Dev_Service", "Dienst beenden"},
                {"ZT_Dev_Service", "Dienst (neu) installieren"},
                {"ZT_Dev_Service", "Dienst entfernen"}};
    // The context has to be the one given in the row, as translate() finds a text under its
    // context alone. A text moved to another class therefore fails here until its translation
    // moves too.
    for (const auto &row : rows) {
        const QString done = t.translate(row.context, row.text);
        // translate() returns an empty string for a text it does not have. An entry that merely
        // repeats the German text fails as well.
        QVERIFY2(!done.isEmpty() && done != QString::fromUtf8(row.text), row.text);
    }
}

void Tst_Forgel_Help_Service::shots_data()
{
    QTest::addColumn<QString>("lang");
    for (const char *l : {"de", "en", "ru"})
        QTest::newRow(l) << QString::fromLatin1(l);
}

// "Extras" with the open submenu "Windows Dienst" beside it, and the tray
// menu with its service submenu, in each language.
void Tst_Forgel_Help_Service::shots()
{
    QFETCH(QString, lang);
    // Stored before the window is made, so that its menus are built in the row's language.
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Global"))
        .setValue(QStringLiteral("m_str_language_main"), lang);
    const QString dir = QStringLiteral("help_service");
    Help_Dev *w = make_window();
    Fake_Service_Control fake;
    fake.installed = true;
    fake.state = 1;
    w->service().set_control(&fake);
    emit w->onRefreshMenu();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Opens both menus side by side and joins their pictures into one. If either does not appear,
    // the result is a null image, whose save() returns false, so the check around the call fails.
    auto grab_pair = [](QMenu *menu, QMenu *sub) {
        menu->popup(QPoint(0, 0));
        const bool shown = QTest::qWaitForWindowExposed(menu);
        sub->popup(QPoint(menu->width(), 0));
        if (!shown || !QTest::qWaitForWindowExposed(sub))
            return QImage();
        const QPixmap a = menu->grab();
        const QPixmap b = sub->grab();
        // As wide as both pictures together and as high as the taller one; the white fill shows
        // below the shorter.
        QImage out(a.width() + b.width(), qMax(a.height(), b.height()), QImage::Format_RGB32);
        out.fill(Qt::white);
        QPainter p(&out);
        p.drawPixmap(0, 0, a);
        p.drawPixmap(a.width(), 0, b);
        // The painter is finished before the image is returned, so it no longer works on it.
        p.end();
        sub->hide();
        menu->hide();
        return out;
    };
    QMenu *extras = w->init_gui()->m_menus[G::k_menu_extras];
    // The language is part of the file name, so the rows do not overwrite each other's pictures.
    QVERIFY(grab_pair(extras, w->init_gui()->m_menu_service).save(tarno_test::shot_path(dir, QStringLiteral("extras_%1.png").arg(lang))));
    QMenu *tray = w->tray_menu();
    QMenu *service = submenu(tray);
    QVERIFY(service);
    QVERIFY(grab_pair(tray, service).save(tarno_test::shot_path(dir, QStringLiteral("tray_%1.png").arg(lang))));
    delete tray;
    delete w;
}

TARNO_TEST_MAIN(Tst_Forgel_Help_Service)
#include "tst_forgel_help_service.moc"
