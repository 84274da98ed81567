/*
 * Drives the workbench window through its constructor, slots, ticks, mouse and keys, and checks
 * what it shows, asks, stores and writes to disk. init() makes a temporary folder, a host and
 * reset settings for each data row, and cleanup() takes folder and host away again. make_window()
 * builds a Test_Dev while the host closes the start-up manager, so a test begins with no dialog
 * waiting. From then on Test_Dev answers questions from a queue and records notices, while dialogs
 * opened later are worked through the host's fill_dialog callback or a watcher. A window is
 * deleted by the test that made it, before its host goes.
 */
#include <QtTest>

#include <sys/stat.h>

#include <QAction>
#include <QBuffer>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QToolBar>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>
#include <QTabBar>
#include <QToolBox>
#include <QAbstractButton>
#include <QTimer>
#include <memory>

#include "address/zt_dlg_dock_address.h"
#include "editor/zt_dlg_gui_control_properties.h"
#include "editor/zt_dlg_gui_library_base.h"
#include "editor/zt_dlg_gui_select_image.h"
#include "editor/zt_dlg_gui_select_wav.h"
#include "editor/zt_dlg_logic_new_control.h"
#include "editor/zt_dlg_gui_new_control.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "net/zt_dlg_bootproject.h"

#include "project_test_host.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_program_folders.h"
#include "store/zt_database.h"
#include "support/test_util.h"
#include "workbench/zt_dlg_project_navi.h"
#include "workbench/zt_dlg_project_open.h"
#include "workbench/zt_dlg_projekt_new.h"
#include "diagnostics/zt_dlg_dock_bottom_diag.h"
#include "diagnostics/zt_dlg_dock_bottom_search.h"
#include "diagnostics/zt_dlg_dock_bottom_diag_tgm.h"
#include "workbench/zt_forgel_main_dev.h"
#include "workbench/zt_forgel_main_init_gui.h"
#include "logic/framework/zt_logic_main_form.h"
#include "model/zt_logic_page.h"
#include "hardware/tree/zt_hardware_main_form.h"
#include "hardware/controller/zt_hw_settings_base.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using G = CZT_Forgel_Main_Init_Gui;
using Answers = QList<int>;
// Makes the list type known as a meta type, which addColumn() and QFETCH need for the "answers"
// column of close_questions.
Q_DECLARE_METATYPE(Answers)

// The workbench window with its questions answered from a queue.
class Test_Dev : public CZT_Forgel_Main_Dev {
public:
    // The start-up sequence, project manager included, runs inside the base constructor. Virtual
    // calls made there still go to the base class, so a question or notice raised during
    // construction does not reach the overrides below. The parent is null: whoever creates the
    // window deletes it.
    explicit Test_Dev(ZT_Project_Host *host) : CZT_Forgel_Main_Dev(nullptr, host) {}
    // Both lists keep the texts in the order they came, so a test can compare the whole sequence
    // and not just the last one. Tests that care only about a later step clear notices first.
    QStringList asked, notices;
    // Used up from the front, one entry for each question. A test that expects two questions must
    // queue two answers in the order they are asked.
    QList<QMessageBox::StandardButton> answers;
    // Read through connected(), so close_questions can reach the online questions without a
    // controller.
    bool fake_connected = false;
    bool connected() const override { return fake_connected; }
    using CZT_Forgel_Main_Dev::closeEvent;

protected:
    // An empty queue answers No, so an unexpected question neither blocks the run nor saves
    // anything; it still shows up in asked. The offered buttons are ignored, so a test has to
    // queue an answer that the question really offers.
    QMessageBox::StandardButton ask(const QString &text, QMessageBox::StandardButtons) override
    {
        asked << text;
        return answers.isEmpty() ? QMessageBox::No : answers.takeFirst();
    }
    // Records the text in place of a message box, which would wait for a click that no one makes.
    void notice(const QString &text) override { notices << text; }
};

class Tst_Forgel_Window : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    // Qt Test runs the slots in the order they are declared, so this place at the head of the list
    // is what makes it run before any window exists. A new test that builds a window belongs below
    // it.
    void visual_control_classes_registered();
    void beenden_at_start_abandons();
    void start_shown_or_hidden_data();
    void start_shown_or_hidden();
    void last_project_opened();
    void action_rows();
    void dock_rows();
    void bottom_docks();
    void fresh_start_shows_variablen_only();
    void view_switch_keeps_geometry_and_docks();
    void first_start_places_window_and_manager();
    void first_start_sizes_docks_data();
    void first_start_sizes_docks();
    void hardware_view_and_hosts();
    void logic_edit_seen_and_refill_reaches_view_0();
    void close_questions_data();
    void close_questions();
    void failed_save_keeps_window_and_mark();
    void open_failure_and_stamp();
    void open_refuses_what_is_no_project_data();
    void open_refuses_what_is_no_project();
    void imported_file_waits_for_the_save_data();
    void imported_file_waits_for_the_save();
    void settings_files_narrowed_when_read_data();
    void settings_files_narrowed_when_read();
    void auto_save_by_ticks_data();
    void auto_save_by_ticks();
    void history_rotation_data();
    void history_rotation();
    void history_kept_on_a_full_disk();
    void too_large_to_transfer_saved_quietly_data();
    void too_large_to_transfer_saved_quietly();
    void new_project();
    void navigator_rows_and_clicks();
    void navigator_keeps_open_rows_across_rebuild();
    void address_count_five_seconds_after_changes();
    void keep_alive_only_online();
    void status_bar_in_interface_language_data();
    void status_bar_in_interface_language();

private:
    // A window whose start-up manager is left with result `result`.
    Test_Dev *make_window(int result = 0);
    QString make_project(const QString &name);

    // Folder and host live for one data row: init() makes them and cleanup() deletes them and sets
    // the pointers back to null.
    QTemporaryDir *m_dir = nullptr;
    Project_Test_Host *m_host = nullptr;
    // Counts the start-up managers closed by make_window() since init(). Two windows in one test
    // add up: in last_project_opened it stays 0 after the first and is 1 after the second.
    int m_manager_runs = 0;
};

// Qt Test calls this before each test function and before each of its data rows, so a row can't
// see projects or settings an earlier row left.
void Tst_Forgel_Window::init()
{
    m_dir = new QTemporaryDir;
    m_host = new Project_Test_Host(m_dir->path());
    m_manager_runs = 0;
    // Stored settings outlive the window that wrote them. Without the reset, a geometry, last view
    // or last project from an earlier test would decide how the next window starts, and the
    // first-start tests would not see a first start. The working folder's path ends in a
    // separator, as file names are appended to it directly.
    reset_workbench_settings(m_host->working);
}

void Tst_Forgel_Window::cleanup()
{
    // The host goes before the folder it was given, since deleting a QTemporaryDir removes the
    // folder and its contents from disk.
    delete m_host;
    m_host = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

// Builds a window and closes the project manager that may open during construction. The result
// stands for how the user left it: 0 goes on without a project, 2 abandons the start, as
// beenden_at_start_abandons shows. When the settings name a last project that opens, no manager
// runs and the result is not used. The caller deletes the window.
Test_Dev *Tst_Forgel_Window::make_window(int result)
{
    // The callback is in place only while the constructor runs. It captures the result by value
    // and is taken away afterwards, so a manager opened later in the test is not closed by it;
    // such a test sets its own callback.
    m_host->fill_dialog = [this, result](QDialog *dlg) {
        if (qobject_cast<CZT_Dlg_Project_Open *>(dlg)) {
            ++m_manager_runs;
            dlg->done(result);
        }
    };
    auto *w = new Test_Dev(m_host);
    m_host->fill_dialog = nullptr;
    return w;
}

// Writes a project file into the working folder and returns its full path without opening it.
// Whatever the file is called, the project's name is "Haus", its comment is empty and its
// modification stamp is 100; auto_save_by_ticks and open_failure_and_stamp compare against these
// values.
QString Tst_Forgel_Window::make_project(const QString &name)
{
    const QString path = m_host->working + name;
    write_project(path, "Haus", "", "{00000000-0000-0000-0000-000000000001}", 100);
    return path;
}

// The workbench builds real controls on its pages, not placeholders, and
// its palette offers them. Runs first: no window of this test has
// registered the families before.
void Tst_Forgel_Window::visual_control_classes_registered()
{
    // The check before the window is the half that gives the second loop its meaning: the three
    // ids have no maker yet, so finding one afterwards shows that building the window registered
    // it.
    for (int id : {109, 20, 1512})
        QVERIFY2(!gui_control_maker(id), qPrintable(QString::number(id)));
    // Result 2 abandons the start, and the makers are there all the same, so registration doesn't
    // depend on a project being opened.
    Test_Dev *w = make_window(2);
    for (int id : {109, 20, 1512})
        QVERIFY2(gui_control_maker(id), qPrintable(QString::number(id)));
    delete w;
}

void Tst_Forgel_Window::beenden_at_start_abandons()
{
    Test_Dev *w = make_window(2);
    QCOMPARE(m_manager_runs, 1);
    QVERIFY(w->start_abandoned());
    QVERIFY(!w->isVisible());
    // Every later show closes it again.
    w->show();
    // The window is closed again through the event loop, not inside show(), so the check has to
    // poll for it.
    QTRY_VERIFY(!w->isVisible());
    delete w;
    // Deleting the window also clears the global pointer to it. Code that asks for the window
    // afterwards finds null and not a dangling address.
    QVERIFY(!g_forgel_window);
}

// The request to start hidden counts only when there is a tray to bring the window back from. With
// hidden true and tray false the window is shown, as the user would otherwise have no way to reach
// it.
void Tst_Forgel_Window::start_shown_or_hidden_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("tray");
    QTest::addColumn<bool>("shown");
    QTest::newRow("plain") << false << true << true;
    QTest::newRow("-tray with tray") << true << true << false;
    QTest::newRow("-tray without tray") << true << false << true;
}

void Tst_Forgel_Window::start_shown_or_hidden()
{
    QFETCH(bool, hidden);
    QFETCH(bool, tray);
    QFETCH(bool, shown);
    Test_Dev *w = make_window(0);
    QVERIFY(!w->start_abandoned());
    QCOMPARE(g_forgel_window, w);
    // Construction doesn't show the window. This separate step decides it from the two flags, so
    // the same built window can be tried with each combination.
    w->show_at_start(hidden, tray);
    QCOMPARE(w->isVisible(), shown);
    delete w;
}

void Tst_Forgel_Window::last_project_opened()
{
    const QString path = make_project(QStringLiteral("Haus.ztp"));
    {
        // The values have to be stored before make_window(), because the window looks for its last
        // project while it is being constructed.
        QSettings s(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
        s.setValue(QStringLiteral("m_open_last_project_1"), 1);
        s.setValue(QStringLiteral("m_str_last_project"), path);
    }
    Test_Dev *w = make_window(0);
    QCOMPARE(m_manager_runs, 0);
    // The store keeps its path as UTF-8 bytes, so it is decoded before it is compared with a
    // QString.
    QCOMPARE(QString::fromUtf8(g_project_store->project_path()), path);
    QVERIFY(!w->is_modified());
    QVERIFY(w->windowTitle().contains(QStringLiteral("Haus")));
    delete w;
    // A last project that is gone runs the manager instead.
    QFile::remove(path);
    // The settings still name Haus.ztp, but the file is gone. The counter was 0 after the first
    // window, so 1 here means that exactly one manager ran, and the empty path shows that no
    // project was left half open.
    w = make_window(0);
    QCOMPARE(m_manager_runs, 1);
    QVERIFY(g_project_store->project_path().isEmpty());
    delete w;
}

void Tst_Forgel_Window::action_rows()
{
    Test_Dev *w = make_window(0);
    G *g = w->init_gui();
    // Catches two table rows that name the same member: the second would configure the first row's
    // action over again, and one entry would be lost.
    QSet<QAction *> seen;
    for (const G::Action_Row &row : G::action_rows()) {
        QAction *a = g->*row.member;
        QVERIFY2(a, row.text);
        QVERIFY2(!seen.contains(a), row.text);
        seen.insert(a);
        QCOMPARE(a->text(), G::row_text(row));
        QCOMPARE(a->isCheckable(), bool(row.flags & G::k_checkable));
        // An action is enabled when its row isn't flagged as disabled and it has something to do:
        // a slot to call, or a check mark to toggle. A row with neither is expected to be greyed
        // even without the flag.
        const bool enabled = !(row.flags & G::k_disabled) && (row.slot || (row.flags & G::k_checkable));
        // The service entries follow the service's state instead.
        if (row.menu.where != 6)
            QVERIFY2(a->isEnabled() == enabled, row.text);
        // Every image the table names is compiled in, so no button falls back to its text.
        if (row.icon[0])
            QVERIFY2(QFile::exists(QStringLiteral(":/images/icons/") + QLatin1String(row.icon)), row.icon);
        // The icon has to be missing exactly where the table names none, so an image set on a
        // text-only action fails as well.
        QCOMPARE(a->icon().isNull(), !row.icon[0]);
        // A standard key takes precedence over a plain one. It is compared through QKeySequence
        // because Qt chooses the actual keys for each platform.
        if (row.standard_key)
            QCOMPARE(a->shortcut(), QKeySequence(QKeySequence::StandardKey(row.standard_key)));
        else if (row.key)
            QCOMPARE(a->shortcut(), QKeySequence(row.key));
        // Values 0 to 5 index m_menus, 6 means the service menu, which is a member of its own, and
        // a negative value means that the action is in no menu.
        if (row.menu.where >= 0 && row.menu.where < 6)
            QVERIFY2(g->m_menus[row.menu.where]->actions().contains(a), row.text);
        else if (row.menu.where == 6)
            QVERIFY2(g->m_menu_service->actions().contains(a), row.text);
        for (const G::Place &p : row.bar) {
            // The order of this array is the meaning of the numbers in the table: a place with
            // where 2 is m_ToolBar_switch_view_top. When a bar is added or moved in the table's
            // numbering, this list has to follow. A negative value is an unused place.
            QToolBar *bars[] = {g->m_ToolBar_top_projekt, g->m_ToolBar_top_online, g->m_ToolBar_switch_view_top,
                                g->m_ToolBar_top_logic, g->m_ToolBar_top_gui, g->m_ToolBar_switch_view_left};
            if (p.where >= 0)
                QVERIFY2(bars[p.where]->actions().contains(a), row.text);
        }
    }
    // The status bar's buttons carry their images too.
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(g->m_button_search),
                               static_cast<QAbstractButton *>(g->m_button_diag),
                               static_cast<QAbstractButton *>(g->m_button_target)})
        QVERIFY2(!b->icon().pixmap(16, 16).isNull(), qPrintable(b->text()));
    // Menus in table order, separators where the table puts them.
    auto texts = [](QMenu *m) {
        QStringList t;
        for (QAction *a : m->actions())
            t << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return t;
    };
    QCOMPARE(texts(g->m_menus[G::k_menu_project]),
             QStringList({"Neu", "Öffnen", "Projekt schließen", "Speichern", "Eigenschaften", "Beenden"}));
    QCOMPARE(texts(g->m_menus[G::k_menu_help]),
             QStringList({"Kontexthilfe", "Onlinehilfe", "Handbuch", "-", "Quick Support EU", "Quick Support Schweiz",
                          "-", "Changelog", "Über tarnovalis Forgel"}));
    QCOMPARE(texts(g->m_menus[G::k_menu_view]),
             QStringList({"Steuerung\nkonfigurieren", "Programm\nLogikfunktionen", "Layout\nVisualisierung",
                          "Datenmonitoring", "-", "Diagnose", "-", "Toolbar ein- ausblenden"}));
    QStringList online_bar;
    for (QAction *a : g->m_ToolBar_top_online->actions())
        online_bar << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // The tab inside "Einloggen\tF11" is part of the action's text, so it belongs in the expected
    // string too.
    QCOMPARE(online_bar, QStringList({"Zielsystem Auswahl", "Einloggen\tF11", "Bootprojekt erzeugen",
                                      "Projekt aus Zielsystem laden", "-", "Login/Play"}));
    // The left view bar: an empty action above and below the four views.
    QCOMPARE(g->m_ToolBar_switch_view_left->actions().size(), 6);
    QVERIFY(g->m_ToolBar_switch_view_left->actions().first()->text().isEmpty());
    // Triggering a view action switches the view.
    g->m_action_project_view_visu->trigger();
    QCOMPARE(w->view(), 2);
    QCOMPARE(w->stack_views()->currentIndex(), 2);
    delete w;
}

// Checks with isHidden() whether a dock has been hidden, and with isVisible() only where the
// widget must really be on screen. The difference matters because a dock can be open and still
// covered by another tab.
void Tst_Forgel_Window::bottom_docks()
{
    Test_Dev *w = make_window(0);
    G *g = w->init_gui();
    w->show();
    QVERIFY(g->m_dock_bottom_diag->isHidden());
    // "Diagnose" shows the dock exactly while checked and hides the search dock.
    g->m_button_search->setChecked(true);
    g->m_dock_bottom_search->show();
    g->m_button_diag->click();
    QVERIFY(g->m_button_diag->isChecked());
    QVERIFY(!g->m_dock_bottom_diag->isHidden());
    QVERIFY(!g->m_button_search->isChecked());
    QVERIFY(g->m_dock_bottom_search->isHidden());
    QVERIFY(w->dock_diag()->isVisible());
    g->m_button_diag->click();
    QVERIFY(g->m_dock_bottom_diag->isHidden());
    // The menu entry only opens it.
    g->m_action_project_view_toggle_diagnose->trigger();
    QVERIFY(!g->m_dock_bottom_diag->isHidden());
    g->m_action_project_view_toggle_diagnose->trigger();
    QVERIFY(!g->m_dock_bottom_diag->isHidden());
    QVERIFY(g->m_button_diag->isChecked());
    // Closed while a tab that stops its channel when hidden is shown.
    w->dock_diag()->tab_widget()->setCurrentWidget(w->dock_diag()->tgm_tab());
    QVERIFY(w->dock_diag()->tgm_tab()->isVisible());
    delete w;
}

void Tst_Forgel_Window::dock_rows()
{
    Test_Dev *w = make_window(0);
    G *g = w->init_gui();
    w->show();
    // A fresh start opens only one dock, so the rest are shown first and each row is checked in
    // the same state.
    for (const G::Dock_Row &row : G::dock_rows())
        (g->*row.member)->show();
    for (const G::Dock_Row &row : G::dock_rows()) {
        QDockWidget *dock = g->*row.member;
        QVERIFY2(dock, row.object_name);
        QCOMPARE(dock->objectName(), QLatin1String(row.object_name));
        QCOMPARE(dock->windowTitle(), QString::fromUtf8(row.title));
        QCOMPARE(int(w->dockWidgetArea(dock)), row.area);
        QVERIFY2(dock->widget(), row.object_name);
        if (dock == g->m_dock_bottom_search)
            QCOMPARE(dock->widget(), static_cast<QWidget *>(w->dock_search()));
        if (dock == g->m_dock_bottom_diag) {
            QCOMPARE(dock->widget(), static_cast<QWidget *>(w->dock_diag()));
            // The window's diagnosis host is the tabs' host: the row limit is
            // the program's.
            for (CZT_Dlg_Dock_Bottom_Diag_Base *tab : w->dock_diag()->tabs())
                QCOMPARE(&tab->host(), static_cast<ZT_Diag_Host *>(&w->hosts().diag));
            QVERIFY(g_settings);
            const uint32_t rows = g_settings->m_diag_max_rows;
            // The limit is changed after the tabs were built and must still be seen, so max_rows()
            // has to ask for the setting at the time of the call and may not keep a copy. The
            // former value is put back.
            g_settings->m_diag_max_rows = 33;
            QCOMPARE(w->dock_diag()->tabs().first()->max_rows(), 33);
            g_settings->m_diag_max_rows = rows;
        }
        // Only the navigator can be closed, moved or floated by the user. The other docks are
        // fixed, and the views and buttons decide when they show.
        if (dock == g->m_dock_navi)
            QVERIFY(dock->features() != QDockWidget::NoDockWidgetFeatures);
        else
            QCOMPARE(dock->features(), QDockWidget::NoDockWidgetFeatures);
        // The number is an index into the same table, so moving a row in dock_rows() changes what
        // the numbers behind it refer to. A negative value means that the dock shares no tab group
        // by its row.
        if (row.tabbed_with >= 0)
            QVERIFY2(w->tabifiedDockWidgets(dock).contains(g->*G::dock_rows()[row.tabbed_with].member),
                     row.object_name);
    }
    QCOMPARE(g->m_dock_knx_addr->widget(), static_cast<QWidget *>(w->dock_address()));
    delete w;
}

void Tst_Forgel_Window::fresh_start_shows_variablen_only()
{
    Test_Dev *w = make_window(0);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->view(), 0);
    QCOMPARE(w->stack_views()->currentIndex(), 0);
    QStringList shown;
    // Collects whatever dock is visible instead of asking for the ones expected, so a dock added
    // later that opens by itself at a fresh start fails here.
    for (QDockWidget *d : w->findChildren<QDockWidget *>())
        if (d->isVisible())
            shown << d->objectName();
    QCOMPARE(shown, QStringList{QStringLiteral("m_dock_knx_addr")});
    G *g = w->init_gui();
    QVERIFY(g->m_action_project_view_hardware->isChecked());
    QVERIFY(!g->m_action_project_view_logger->isChecked());
    QVERIFY(!g->m_ToolBar_top_logic->isVisible());
    QVERIFY(!g->m_ToolBar_top_gui->isVisible());
    delete w;
}

// No geometry stored: the window takes most of the screen, in its middle,
// before the project manager opens; the manager opens centred on it.
void Tst_Forgel_Window::first_start_places_window_and_manager()
{
    // Filled from inside the constructor, while the manager is on screen. make_window() closes the
    // manager without noting where it was, so this test sets its own callback and builds the
    // window itself.
    QRect manager;
    m_host->fill_dialog = [&manager](QDialog *dlg) {
        if (qobject_cast<CZT_Dlg_Project_Open *>(dlg)) {
            manager = dlg->frameGeometry();
            dlg->done(0);
        }
    };
    auto *w = new Test_Dev(m_host);
    m_host->fill_dialog = nullptr;
    // The area without panels and docked bars, which is what a window may fill.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Never below the window's minimum height.
    const QRect placed = CZT_Forgel_Main_Dev::first_start_geometry(area);
    // Position and width must match exactly, but the height may be larger: the window's contents
    // can demand more than the share of the screen that was worked out, and Qt then enlarges the
    // window downwards from the same corner.
    QCOMPARE(w->geometry().topLeft(), placed.topLeft());
    QCOMPARE(w->width(), placed.width());
    QVERIFY(w->height() >= placed.height());
    // Whole-number arithmetic: on an area of 1280 by 760 the window must be at least 1024 by 608.
    QVERIFY(placed.width() >= area.width() * 8 / 10 && placed.height() >= area.height() * 8 / 10);
    QCOMPARE(placed.center(), area.center());
    QVERIFY(!manager.isEmpty());
    // Centred across the window; up and down the screen holds it (here the
    // window's minimum height is more than the test screen's).
    QVERIFY2(qAbs(manager.center().x() - w->geometry().center().x()) <= 20 &&
                 area.contains(manager.center()) && w->geometry().contains(manager.center()),
             qPrintable(QStringLiteral("manager at %1,%2 %3x%4")
                            .arg(manager.x())
                            .arg(manager.y())
                            .arg(manager.width())
                            .arg(manager.height())));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->geometry().topLeft(), placed.topLeft());
    delete w;
    // Once a geometry is stored (a view switch stores it), it is the one
    // taken.
    Test_Dev *again = make_window(0);
    // This window is given a size that the first-start rule would not choose. The geometry is read
    // back after the events are processed because the platform may adjust what was asked for.
    again->show();
    again->setGeometry(30, 40, 1100, 1400);
    QCoreApplication::processEvents();
    const QRect stored = again->geometry();
    // If both sizes were equal, the third window could pass without having read the stored
    // geometry at all.
    QVERIFY(stored.size() != placed.size());
    // The view switch is what stores the geometry, so it has to come after the resize and before
    // the delete.
    again->slot_project_view(1);
    delete again;
    Test_Dev *third = make_window(0);
    QCOMPARE(third->geometry(), stored);
    delete third;
}

void Tst_Forgel_Window::first_start_sizes_docks_data()
{
    QTest::addColumn<QRect>("area");
    // The area is 40 pixels lower than the screen that gives the row its name, 960 for 1000 and
    // 760 for 800.
    QTest::newRow("1600x1000") << QRect(0, 0, 1600, 960);
    QTest::newRow("1280x800") << QRect(0, 0, 1280, 760);
}

namespace {

// Page titles of a palette cut by its tab (the tab's text begins after its
// margin and icon and must end before the tab's slanted end).
QStringList cut_titles(QWidget *palette)
{
    QStringList cut;
    auto *box = palette->findChild<QToolBox *>();
    const int icon = box->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, box);
    for (QAbstractButton *tab : box->findChildren<QAbstractButton *>()) {
        // Adds up where the text ends, from the left: margin 15, 4, the icon, 6, then the text.
        // With an icon of 16 and a text 100 wide that is 141. A tab 24 high loses 20 + 24 = 44 at
        // its right end, so it needs a width of 185 or more.
        const int end = 15 + 4 + icon + 6 + tab->fontMetrics().horizontalAdvance(tab->text());
        // A tab that isn't visible counts as cut too, so a palette hidden behind another dock
        // can't pass by accident.
        if (!tab->isVisible() || end > tab->width() - (20 + tab->height()))
            cut << QStringLiteral("%1 (%2 of %3)").arg(tab->text()).arg(end).arg(tab->width());
    }
    return cut;
}

} // namespace

// No geometry stored: on common screens both palettes show their page
// titles whole and the property panel its rows; the window fits the screen.
void Tst_Forgel_Window::first_start_sizes_docks()
{
    QFETCH(QRect, area);
    // The window reads its first view at start, so the number is stored before it is built. The
    // unnamed QSettings object is destroyed at the end of the statement, which writes the value
    // out.
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).setValue(QStringLiteral("m_last_view"), 2);
    Test_Dev *w = make_window(0);
    QCOMPARE(w->view(), 2);
    // The constructor has already placed the window for the real screen. This call repeats the
    // placement for the row's area, so the result doesn't depend on the machine the test runs on.
    // It comes before show(), as in a real start.
    w->place_at_first_start(area);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCoreApplication::processEvents();
    QCOMPARE(w->geometry(), CZT_Forgel_Main_Dev::first_start_geometry(area));
    const QString dir = QStringLiteral("first_start");
    QWidget *visual = w->findChild<CZT_Dlg_GUI_New_Control *>();
    QVERIFY(w->grab().save(tarno_test::shot_path(dir, QStringLiteral("visual_%1.png").arg(QTest::currentDataTag()))));
    // Compared with an empty list and not just checked for emptiness, so a failure prints the cut
    // titles with their widths.
    QCOMPARE(cut_titles(visual), QStringList());
    auto *props = w->findChild<CZT_Dlg_GUI_Control_Properties *>();
    // The user brings the panel to the front by its tab.
    QTabBar *tabs = nullptr;
    int tab = -1;
    // Qt creates the tab bars of stacked docks itself and gives no access to them by name, so the
    // right one is found by its tab's text. Bars that aren't visible are passed over, as a click
    // on them would reach nothing.
    for (QTabBar *bar : w->findChildren<QTabBar *>())
        for (int i = 0; i < bar->count() && bar->isVisible(); ++i)
            if (bar->tabText(i) == QLatin1String("Eigenschaften"))
                tabs = bar, tab = i;
    QVERIFY(tabs);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    QCoreApplication::processEvents();
    QVERIFY(w->grab().save(tarno_test::shot_path(dir, QStringLiteral("properties_%1.png").arg(QTest::currentDataTag()))));
    QTreeWidget *tree = props->tree();
    QVERIFY(tree->isVisible());
    QVERIFY(tree->topLevelItemCount() > 0);
    // The height of the first row is the measure: at 20 pixels a row the tree's viewport must be
    // at least 160 high to show eight of them.
    const int row = tree->visualItemRect(tree->topLevelItem(0)).height();
    QVERIFY2(tree->viewport()->height() >= 8 * row, qPrintable(QString::number(tree->viewport()->height() / row)));
    // The editor's page keeps a good share.
    QVERIFY(w->centralWidget()->width() >= w->width() / 4);
    w->slot_project_view(1);
    QCoreApplication::processEvents();
    QVERIFY(w->grab().save(tarno_test::shot_path(dir, QStringLiteral("logic_%1.png").arg(QTest::currentDataTag()))));
    QCOMPARE(cut_titles(w->findChild<CZT_Dlg_LOGIC_New_Control *>()), QStringList());
    // The docks of the logic view need room as well, but the switch must not make the window grow
    // to get it.
    QCOMPARE(w->geometry(), CZT_Forgel_Main_Dev::first_start_geometry(area));
    // A layout the user left is kept at the next start.
    QDockWidget *palette = w->init_gui()->m_dock_logic_new_control;
    // 150 is only a request, since the dock's contents may insist on more. The width really
    // reached is read back, and staying below 200 shows that the dock did become narrow.
    w->resizeDocks({palette}, {150}, Qt::Horizontal);
    QCoreApplication::processEvents();
    const int narrowed = palette->width();
    QVERIFY(narrowed < 200);
    // Leaving the logic view is what stores its narrowed layout; deleting the window straight away
    // would not show that.
    w->slot_project_view(2);
    delete w;
    // The switch above made view 2 the remembered one. Once that window is gone, 1 is stored, so
    // the next start opens the logic view and has to restore its layout.
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).setValue(QStringLiteral("m_last_view"), 1);
    w = make_window(0);
    // The same placement as at a first start, and yet the narrowed width must survive: a layout
    // the user left takes precedence over the computed dock sizes.
    w->place_at_first_start(area);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCoreApplication::processEvents();
    QCOMPARE(w->view(), 1);
    QCOMPARE(w->init_gui()->m_dock_logic_new_control->width(), narrowed);
    delete w;
}

void Tst_Forgel_Window::view_switch_keeps_geometry_and_docks()
{
    Test_Dev *w = make_window(0);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->setGeometry(40, 50, 1100, 760);
    QCoreApplication::processEvents();
    // Read back after the events, so the comparisons below use what the platform granted and not
    // what was asked for.
    const QRect before = w->geometry();
    G *g = w->init_gui();
    w->slot_project_view(1);
    QCOMPARE(w->view(), 1);
    QVERIFY(g->m_dock_logic_select_page->isVisible());
    // A dock behind another tab isn't visible although it is open, so being part of a tab group is
    // accepted as well.
    QVERIFY(g->m_dock_logic_options_addr->isVisible() || w->tabifiedDockWidgets(g->m_dock_logic_options_addr).size());
    QVERIFY(g->m_dock_logic_new_control->isVisible());
    QVERIFY(g->m_ToolBar_top_logic->isVisible());
    QVERIFY(!g->m_dock_gui_new_control->isVisible());
    QCOMPARE(w->geometry(), before);
    w->slot_project_view(0);
    QCOMPARE(w->geometry(), before);
    QVERIFY(g->m_dock_knx_addr->isVisible());
    QVERIFY(!g->m_dock_logic_select_page->isVisible());
    QVERIFY(!g->m_ToolBar_top_logic->isVisible());
    // A minimum size left over from the switch would keep the user from making the window smaller
    // afterwards.
    QCOMPARE(w->minimumSize(), QSize(0, 0));
    // The view is remembered for the next start.
    QSettings s(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
    w->slot_project_view(3);
    QCOMPARE(g_settings->m_last_view, 3u);
    delete w;
}

// Checks that the window's parts are joined: the hardware pages, the hosts that logic and visual
// controls look up globally, the address dock, and the mark for unsaved changes.
void Tst_Forgel_Window::hardware_view_and_hosts()
{
    Test_Dev *w = make_window(0);
    // The overview first; a tree entry makes its page with the window as host.
    CZT_Hardware_Main_Form *hw = w->hardware_form();
    // Pages are made when they are first asked for. There is one at the beginning, and
    // show_page(29) adds the second, which is why index 1 further down is that page.
    QCOMPARE(hw->settings_pages().size(), 1);
    hw->show_page(29);
    QCOMPARE(hw->current_page()->metaObject()->className(), "CZT_HW_Settings_Svr_Update");
    // Both functions return a global host, and it has to be the object inside this window, not one
    // left by an earlier window.
    QCOMPARE(logic_host(), static_cast<ZT_Logic_Host *>(&w->hosts().logic));
    QCOMPARE(gui_host(), static_cast<ZT_Gui_Host *>(&w->hosts().gui));
    QVERIFY(w->hosts().gui.editor());
    QVERIFY(w->hosts().gui.gui_editor());
    QCOMPARE(w->hosts().address.address_dock(), static_cast<ZT_Address_Dock *>(w->dock_address()));
    // The visual controls find the project's address entries (values in
    // Login/Play, names, formats).
    ZT_Addr_Db *entry = g_project_store->m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(3, 2, 1, "Licht", 1));
    QVERIFY(entry);
    QCOMPARE(w->hosts().gui.find_addr(ZT_Addr(3, 2, 1)), entry);
    QCOMPARE(w->hosts().gui.find_addr(ZT_Addr(3, 2, 2)), nullptr);
    // The hardware page marks the window modified through its owner.
    hw->settings_pages()[1]->set_modified(true);
    QVERIFY(w->is_modified());
    delete w;
}

void Tst_Forgel_Window::logic_edit_seen_and_refill_reaches_view_0()
{
    Test_Dev *w = make_window(0);
    QVERIFY(w->project().open(make_project(QStringLiteral("Haus.ztp"))));
    // An unsaved logic page: what a tile's "Logik" menu asks for first.
    ZT_LOGIC_Page page;
    page.m_str_guid = "{a1}";
    page.m_str_caption = "Neu";
    w->logic_form()->add_page_tab(page);
    ZT_Gui_Host *host = &w->hosts().gui;
    host->sync_logic_editor();
    bool found = false;
    for (const ZT_LOGIC_Page &p : *host->project_logic_pages())
        found = found || p.m_str_guid == "{a1}";
    QVERIFY(found);
    // A refill of the settings pages reaches the hardware view's page.
    g_project_store->m_sysinfo.m_str_version = "9.9";
    w->hardware_form()->show_page(29);
    host->refill_settings_pages();
    QLabel *label = w->hardware_form()->page(29)->findChild<QLabel *>(QStringLiteral("m_label_version"));
    QVERIFY(label);
    QVERIFY(label->text().contains(QStringLiteral("9.9")));
    delete w;
}

void Tst_Forgel_Window::close_questions_data()
{
    // Each row gives the state, the answers in the order they are used, the questions expected in
    // order, and whether the window may close. When connected and modified, the boot project is
    // asked about first. Yes there keeps the window open for the dialog, while No leads on to the
    // question about saving. Unmodified, nothing is asked even when connected.
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("closes");
    using B = int;
    QTest::newRow("unmodified") << false << true << QList<B>{} << QStringList{} << true;
    QTest::newRow("modified, no") << true << false << QList<B>{QMessageBox::No}
                                  << QStringList{"Projekt speichern?"} << true;
    QTest::newRow("modified, cancel") << true << false << QList<B>{QMessageBox::Cancel}
                                      << QStringList{"Projekt speichern?"} << false;
    QTest::newRow("connected, boot project") << true << true << QList<B>{QMessageBox::Yes}
                                             << QStringList{"Bootprojekt erzeugen?"} << false;
    QTest::newRow("connected, no, no") << true << true << QList<B>{QMessageBox::No, QMessageBox::No}
                                       << QStringList{"Bootprojekt erzeugen?", "Projekt speichern?"} << true;
    QTest::newRow("modified, save") << true << false << QList<B>{QMessageBox::Yes}
                                    << QStringList{"Projekt speichern?"} << true;
}

void Tst_Forgel_Window::close_questions()
{
    QFETCH(bool, modified);
    QFETCH(bool, connected);
    QFETCH(Answers, answers);
    QFETCH(QStringList, asked);
    QFETCH(bool, closes);
    Test_Dev *w = make_window(0);
    const QString path = make_project(QStringLiteral("Haus.ztp"));
    QVERIFY(w->project().open(path));
    // Set after open(), since opening a project gives an unmodified window.
    w->set_modified(modified);
    w->fake_connected = connected;
    for (int a : answers)
        w->answers << QMessageBox::StandardButton(a);
    // A new event counts as accepted, so isAccepted() turns false only when closeEvent() refuses
    // it. It is called directly, which leaves the window alive to be looked at afterwards.
    QCloseEvent ev;
    w->closeEvent(&ev);
    QCOMPARE(w->asked, asked);
    QCOMPARE(ev.isAccepted(), closes);
    if (asked.size() == 1 && asked[0] == QLatin1String("Bootprojekt erzeugen?"))
        QVERIFY(w->bootproject_dialog()->isVisible());
    // The row that saves: Yes must have cleared the mark as well as let the window close.
    if (answers.size() == 1 && answers[0] == QMessageBox::Yes && !connected)
        QVERIFY(!w->is_modified());
    delete w;
}

void Tst_Forgel_Window::failed_save_keeps_window_and_mark()
{
    Test_Dev *w = make_window(0);
    const QString path = make_project(QStringLiteral("Haus.ztp"));
    QVERIFY(w->project().open(path));
    w->set_modified(true);
    // Another connection holds the file locked: the save fails.
    ZT_Database other;
    QVERIFY(other.open(QFile::encodeName(path), false));
    // SQLite's exclusive transaction keeps other connections from writing until it ends, so the
    // window's save fails although file and folder are in order. That lasts until the ROLLBACK
    // below.
    QVERIFY(other.exec("BEGIN EXCLUSIVE"));
    w->answers = {QMessageBox::Yes};
    QCloseEvent ev;
    w->closeEvent(&ev);
    // Closing now would lose the changes, so the failed save has to count like a Cancel: the
    // window stays and keeps its mark.
    QVERIFY(!ev.isAccepted());
    QVERIFY(w->is_modified());
    QCOMPARE(w->notices.size(), 1);
    QVERIFY(w->notices[0].startsWith(QStringLiteral("Fehler beim Speichern der Datei: ")));
    // Opening another project stops there too.
    w->answers = {QMessageBox::Yes};
    // open() first offers to save the current project. When that fails it returns false with the
    // old project still loaded, so the path must be the one from before.
    QVERIFY(!w->project().open(make_project(QStringLiteral("Anderes.ztp"))));
    QCOMPARE(QString::fromUtf8(g_project_store->project_path()), path);
    QVERIFY(w->is_modified());
    other.exec("ROLLBACK");
    other.close();
    // Now it saves.
    QVERIFY(w->project().save());
    QVERIFY(!w->is_modified());
    delete w;
}

void Tst_Forgel_Window::open_failure_and_stamp()
{
    Test_Dev *w = make_window(0);
    const QString bad = m_host->working + QStringLiteral("kaputt.ztp");
    // The text is long enough to be read as a header, so the refusal comes from what the file
    // contains and not from its being too short.
    write_bytes(bad, QByteArray("no database at all, just text that is long enough to be read"));
    QVERIFY(!w->project().open(bad));
    QCOMPARE(w->notices.size(), 1);
    QVERIFY(w->notices[0].startsWith(QStringLiteral("Fehler beim Öffnen der Datei: ")));
    QVERIFY(w->windowTitle().contains(QStringLiteral("[Unbenannt]")));
    QVERIFY(g_settings->m_str_last_project.isEmpty());
    // Saving without a project does nothing.
    QVERIFY(w->project().save());

    const QString path = make_project(QStringLiteral("Haus.ztp"));
    QVERIFY(w->project().open(path));
    // Saving without changes leaves the stamp at the 100 that make_project() wrote. Only a save
    // with the mark set puts a new time there.
    QVERIFY(w->project().save());
    QCOMPARE(read_project(path).m_tm_modified, qint64(100));
    w->set_modified(true);
    QVERIFY(w->project().save());
    QVERIFY(read_project(path).m_tm_modified > 100);
    delete w;
}

void Tst_Forgel_Window::open_refuses_what_is_no_project_data()
{
    QTest::addColumn<QByteArray>("script"); // SQL run on the file; "-": no bytes at all
    QTest::newRow("no bytes") << QByteArray("-");
    // Setting user_version makes SQLite write its header, so this is a valid database file that
    // merely has no tables.
    QTest::newRow("database without tables") << QByteArray("PRAGMA user_version=7;");
    QTest::newRow("another program's database") << QByteArray("CREATE TABLE kunden(name TEXT);"
                                                               "INSERT INTO kunden VALUES('Müller');");
    // SQLite's first read of one would block for ever.
    QTest::newRow("FIFO") << QByteArray("fifo");
}

// Ctrl+O on a file that is there but holds no project: the user is told,
// nothing is opened and the file stays as it was.
void Tst_Forgel_Window::open_refuses_what_is_no_project()
{
    QFETCH(QByteArray, script);
    Test_Dev *w = make_window(0);
    // A real project is open beforehand, which lets the test see that choosing a wrong file leaves
    // no project open, not even the former one.
    const QString open = make_project(QStringLiteral("Haus.ztp"));
    QVERIFY(w->project().open(open));
    const QString path = m_host->working + QStringLiteral("Leer.ztp");
    const bool fifo = script == "fifo";
    if (fifo) {
        // Made with the system call, as a named pipe isn't a file that can be written like the
        // others.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QVERIFY(write_bytes(path, QByteArray()));
        if (script != "-") {
            ZT_Database db;
            QVERIFY(db.open(QFile::encodeName(path), false));
            QVERIFY(db.exec(script.constData()));
        }
    }
    // The pipe isn't read, here or in the check below, because opening it for reading would wait
    // for a writer that doesn't exist.
    const QByteArray before = fifo ? QByteArray() : read_bytes(path);
    w->notices.clear();
    // Plays the user's part in the manager: path chosen, then done(1), the result for a project to
    // open. It is needed only during the key press, which returns after the dialog has closed.
    m_host->fill_dialog = [&](QDialog *dlg) {
        if (auto *manager = qobject_cast<CZT_Dlg_Project_Open *>(dlg)) {
            manager->m_str_path = path;
            manager->done(1);
        }
    };
    w->show();
    // Qt delivers shortcuts only in the active window, so without this step and the wait Ctrl+O
    // might reach nothing.
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
    m_host->fill_dialog = nullptr;
    QCOMPARE(w->notices, QStringList{QStringLiteral("Die Datei ist kein Projekt: ") + path});
    QVERIFY(g_project_store->project_path().isEmpty());
    QVERIFY(!g_project_store->is_open());
    QVERIFY(w->windowTitle().contains(QStringLiteral("[Unbenannt]")));
    QVERIFY(g_settings->m_str_last_project.isEmpty());
    if (fifo)
        QCOMPARE(QFileInfo(path).isFile(), false);
    else
        QCOMPARE(read_bytes(path), before);
    // A project opens as before.
    w->notices.clear();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    m_host->fill_dialog = [&](QDialog *dlg) {
        if (auto *manager = qobject_cast<CZT_Dlg_Project_Open *>(dlg)) {
            manager->m_str_path = open;
            manager->done(1);
        }
    };
    QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
    m_host->fill_dialog = nullptr;
    QVERIFY(w->notices.isEmpty());
    QCOMPARE(QString::fromUtf8(g_project_store->project_path()), open);
    delete w;
}

void Tst_Forgel_Window::imported_file_waits_for_the_save_data()
{
    QTest::addColumn<bool>("image");
    // "Replaces" means that the project already holds a file of the same name, so the old bytes
    // can be told from the new ones. "Saved" is the answer given to the question when the project
    // is closed.
    QTest::addColumn<bool>("replaces");
    QTest::addColumn<bool>("saved");
    QTest::newRow("image, save declined") << true << false << false;
    QTest::newRow("image replacing one, save declined") << true << true << false;
    QTest::newRow("sound, save declined") << false << false << false;
    QTest::newRow("image, saved") << true << false << true;
    QTest::newRow("sound replacing one, saved") << false << true << true;
}

// A file imported into the image or sound library is part of the project's
// next save: answering No to "Projekt speichern?" leaves the project file's
// embedded files as they were (seen by a second store on the file).
void Tst_Forgel_Window::imported_file_waits_for_the_save()
{
    QFETCH(bool, image);
    QFETCH(bool, replaces);
    QFETCH(bool, saved);
    const QString name = image ? QStringLiteral("lampe.png") : QStringLiteral("gong.wav");
    QByteArray content;
    if (image) {
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QBuffer buffer(&content);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
    } else {
        // The length is given because the data contains zero bytes; without it the array would end
        // after the first five.
        content = QByteArray("RIFF\x24\0\0\0WAVEfmt neu", 20);
    }
    const QString path = make_project(QStringLiteral("Haus.ztp"));
    const QByteArray old_content("alter Inhalt");
    if (replaces) {
        // The old file is put in by a store of its own before the window exists, so for the window
        // it is simply part of the project it opens.
        ZT_Project_Store s;
        QVERIFY(s.load(QFile::encodeName(path)));
        QVERIFY(s.put_file(name.toUtf8(), old_content));
        QVERIFY(s.save(false, true));
    }
    const QString source = m_dir->path() + QLatin1Char('/') + name;
    QVERIFY(write_bytes(source, content));
    Test_Dev *w = make_window(0);
    QVERIFY(w->project().open(path));
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The file chooser and the overwrite question are the host's.
    w->image_library()->set_questions(m_host);
    w->sound_library()->set_questions(m_host);
    m_host->chosen_files = QStringList{source};
    m_host->yes_no = {true};
    bool listed = false;
    // Runs while the library dialog is open: imports the file, notes whether it is listed, and
    // leaves with OK. Other dialogs are passed over. The result is kept in a variable and checked
    // outside, after the dialog has closed.
    m_host->fill_dialog = [&](QDialog *dlg) {
        auto *library = qobject_cast<CZT_Dlg_GUI_Library_Base *>(dlg);
        if (!library)
            return;
        QTest::mouseClick(dlg->findChild<QToolButton *>(QStringLiteral("toolButton_Import")), Qt::LeftButton);
        listed = !library->tree()->findItems(name, Qt::MatchExactly).isEmpty();
        QTest::mouseClick(dlg->findChild<QPushButton *>(QStringLiteral("pushButton_Ok")), Qt::LeftButton);
    };
    (image ? w->init_gui()->m_action_edit_images : w->init_gui()->m_action_edit_wav)->trigger();
    m_host->fill_dialog = nullptr;
    QVERIFY(listed);
    QVERIFY(w->is_modified());
    QByteArray held;
    QVERIFY(g_project_store->get_file(name.toUtf8(), &held));
    QCOMPARE(held, content);
    // Loads the file with a new store each time, so it sees what is on disk and not what the
    // window's store holds in memory.
    auto on_disk = [&](QByteArray *bytes) {
        ZT_Project_Store other;
        return other.load(QFile::encodeName(path)) && other.get_file(name.toUtf8(), bytes);
    };
    QByteArray disk;
    // Not in the file before a save.
    QCOMPARE(on_disk(&disk), replaces);
    w->answers = {saved ? QMessageBox::Yes : QMessageBox::No};
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Closes the project from the keyboard. With the import pending, this has to ask about saving,
    // and the queued answer decides what reaches the disk.
    QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(w->asked, QStringList{QStringLiteral("Projekt speichern?")});
    QVERIFY(g_project_store->project_path().isEmpty());
    const bool there = on_disk(&disk);
    // The file is there if it was saved now or had been there before. For "image replacing one,
    // save declined" that means present, with the old content and not the imported picture.
    QCOMPARE(there, saved || replaces);
    if (there)
        QCOMPARE(disk, saved ? content : old_content);
    delete w;
}

void Tst_Forgel_Window::settings_files_narrowed_when_read_data()
{
    QTest::addColumn<QString>("org");
    QTest::addColumn<QString>("app");
    QTest::newRow("window geometry") << "tarnovalis-Forgel-V2" << "ViewState";
    QTest::newRow("window state of the first view") << "tarnovalis-Forgel-V2" << "_ViewState_0";
}

// The workbench narrows a settings file others may read to its owner when
// it reads it at start (Common it writes at start as well).
void Tst_Forgel_Window::settings_files_narrowed_when_read()
{
    QFETCH(QString, org);
    QFETCH(QString, app);
    QString file;
    {
        // A value is written so that the file exists at all, and sync() puts it on disk now. The
        // permissions are widened only after this object is gone, so no write of its own can
        // change them again.
        QSettings s(org, app);
        s.setValue(QStringLiteral("probe"), 1);
        s.sync();
        file = s.fileName();
    }
    // Owner may write, everyone may read: the state that the start has to narrow to 0600.
    QVERIFY(::chmod(QFile::encodeName(file).constData(), 0644) == 0);
    Test_Dev *w = make_window(0);
    struct stat st {};
    QVERIFY(::stat(QFile::encodeName(file).constData(), &st) == 0);
    // The mask drops the bits for the file's type and leaves the permissions.
    QCOMPARE(int(st.st_mode & 0777), 0600);
    delete w;
}

void Tst_Forgel_Window::auto_save_by_ticks_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("elsewhere");
    QTest::addColumn<bool>("saved");
    QTest::newRow("off") << 0 << true << false << false;
    QTest::newRow("1 minute, modified") << 1 << true << false << true;
    QTest::newRow("1 minute, unmodified") << 1 << false << false << false;
    // The file is rewritten through another store after the window has opened it. The automatic
    // save must then hold back, although it is due and the project is modified.
    QTest::newRow("1 minute, changed by another program") << 1 << true << true << false;
}

void Tst_Forgel_Window::auto_save_by_ticks()
{
    QFETCH(int, minutes);
    QFETCH(bool, modified);
    QFETCH(bool, elsewhere);
    QFETCH(bool, saved);
    Test_Dev *w = make_window(0);
    // Set before open(), because the countdown is running as soon as the project is open if the
    // minutes are above 0. History is off so that no copies are made along the way.
    g_settings->m_autosave_ = uint32_t(minutes);
    g_settings->m_history = 0;
    const QString path = make_project(QStringLiteral("Haus.ztp"));
    QVERIFY(w->project().open(path));
    QCOMPARE(w->project().autosave_countdown().running(), minutes > 0);
    // This save happens after the window's open(), so the file on disk no longer is the one the
    // window read.
    if (elsewhere) {
        ZT_Project_Store other;
        QVERIFY(other.load(QFile::encodeName(path)));
        other.m_project.m_str_name = "Anderer";
        QVERIFY(other.save(false, true));
    }
    w->notices.clear();
    w->set_modified(modified);
    g_project_store->m_project.m_str_comment = "geändert";
    // One tick stands for 100 ms, so a minute is 600 ticks. After 599 the file must be untouched,
    // and the single tick that follows is the one that saves.
    for (int i = 0; i < 599; ++i)
        w->tick(100);
    QCOMPARE(read_project(path).m_str_comment, QByteArray());
    w->tick(100);
    QCOMPARE(read_project(path).m_str_comment, saved ? QByteArray("geändert") : QByteArray());
    // The automatic save keeps the mark and restarts the countdown.
    QCOMPARE(w->is_modified(), modified);
    QCOMPARE(w->project().autosave_countdown().left(), minutes * 600);
    // Another program's change is said once, and stays in the file.
    for (int i = 0; i < 600; ++i)
        w->tick(100);
    const QStringList said =
        elsewhere ? QStringList{QStringLiteral("Die Projektdatei wurde seit dem Öffnen von einem anderen Programm "
                                               "geändert. Das automatische Speichern schreibt nicht über diese "
                                               "Änderungen; speichern Sie selbst (Strg+S).")}
                  : QStringList();
    QCOMPARE(w->notices, said);
    QCOMPARE(read_project(path).m_str_name, elsewhere ? QByteArray("Anderer") : QByteArray("Haus"));
    delete w;
}

void Tst_Forgel_Window::history_rotation_data()
{
    QTest::addColumn<int>("history");
    QTest::addColumn<int>("rotations");
    QTest::addColumn<int>("copies");
    // With a history of 10 the copies are numbered 0 to 10, which makes 11 files. The eleventh
    // rotation fills the last place, and the twelfth drops the oldest copy, so the number stays at
    // 11.
    QTest::newRow("eleven rotations") << 10 << 11 << 11;
    QTest::newRow("twelve rotations") << 10 << 12 << 11;
    QTest::newRow("history off") << 0 << 3 << 0;
}

void Tst_Forgel_Window::history_rotation()
{
    QFETCH(int, history);
    QFETCH(int, rotations);
    QFETCH(int, copies);
    Test_Dev *w = make_window(0);
    g_settings->m_history = uint32_t(history);
    QDir().mkpath(m_host->working + QStringLiteral("history"));
    const QString path = make_project(QStringLiteral("Haus.ztp"));
    QVERIFY(w->project().open(path));
    QFile file(path);
    QDateTime when = QDateTime::currentDateTime();
    for (int i = 0; i < rotations; ++i) {
        // A copy is made only when the file's time differs from the last one. Setting it a minute
        // further on each round makes the change certain, where real writes in a fast loop could
        // fall into the same moment.
        when = when.addSecs(60);
        // setFileTime() works only on an open file.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
        file.close();
        w->project().rotate_history();
        // Unchanged since the last copy: no copy.
        w->project().rotate_history();
    }
    const QStringList found = QDir(m_host->working + QStringLiteral("history")).entryList(QDir::Files);
    QCOMPARE(found.size(), copies);
    // The numbers have to run from 0 without a gap, which the count alone would not show.
    for (int n = 0; n < copies; ++n)
        QVERIFY2(found.contains(QStringLiteral("Haus.ztp.%1").arg(n)), qPrintable(found.join(',')));
    delete w;
}

// No room for the new copy: the copies there stay as they are and nothing
// is shown; with room again the rotation goes on.
void Tst_Forgel_Window::history_kept_on_a_full_disk()
{
    Test_Dev *w = make_window(0);
    g_settings->m_history = 3;
    const QString folder = m_host->working + QStringLiteral("history/");
    // The folder starts empty, so the files counted below come from this test's rotations.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString path = make_project(QStringLiteral("Haus.ztp"));
    QVERIFY(w->project().open(path));
    QFile file(path);
    QDateTime when = QDateTime::currentDateTime();
    // Gives the project file a new time, a minute after the last, so the next rotation takes it
    // for changed.
    auto touch = [&] {
        when = when.addSecs(60);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
        file.close();
    };
    // Four rotations fill the history of 3, numbered 0 to 3. After that a further one would have
    // to drop the oldest copy, which is the state where a failed copy could do harm.
    for (int i = 0; i < 4; ++i) {
        touch();
        w->project().rotate_history();
        // Each copy tells which rotation made it.
        QFile mark(folder + QStringLiteral("Haus.ztp.0"));
        QVERIFY(mark.open(QIODevice::Append));
        // The copies would otherwise have the same bytes and a shift could not be seen. The number
        // moves along with its copy: after the loop, copy 0 ends in 3 and copy 3 ends in 0.
        mark.write(QByteArray::number(i));
        mark.close();
    }
    auto copies = [&] {
        QMap<QString, QByteArray> out;
        for (const QString &name : QDir(folder).entryList(QDir::Files))
            out.insert(name, read_bytes(folder + name));
        return out;
    };
    const QMap<QString, QByteArray> before = copies();
    QCOMPARE(before.size(), 4);
    w->notices.clear();
    {
        // Plays the full disk: inside this block a file can't grow beyond 1024 bytes, so a copy of
        // the project can't be completed. The limit ends with the block.
        tt::Scoped_File_Size_Limit full(1024);
        QVERIFY(full.active());
        // Three failures in a row. If the old copies were shifted before the new one was complete,
        // each round would push one of them out, and the comparison below would show it.
        for (int i = 0; i < 3; ++i) {
            touch();
            w->project().rotate_history();
        }
    }
    QCOMPARE(copies(), before);
    QCOMPARE(w->notices, QStringList());
    // Room again: the next rotation copies and shifts.
    w->project().rotate_history();
    const QMap<QString, QByteArray> after = copies();
    QCOMPARE(after.size(), 4);
    // The newest copy equals the project file, and the former copy 0, with its mark, has moved on
    // to 1.
    QCOMPARE(after.value(QStringLiteral("Haus.ztp.0")), read_bytes(path));
    QCOMPARE(after.value(QStringLiteral("Haus.ztp.1")), before.value(QStringLiteral("Haus.ztp.0")));
    QCOMPARE(w->notices, QStringList());
    delete w;
}

void Tst_Forgel_Window::too_large_to_transfer_saved_quietly_data()
{
    QTest::addColumn<bool>("large");
    QTest::newRow("small project") << false;
    QTest::newRow("larger than a message") << true;
}

// Ctrl+S on a project the controller could not send back in one message:
// saved, mark cleared, and nothing more is said.
void Tst_Forgel_Window::too_large_to_transfer_saved_quietly()
{
    QFETCH(bool, large);
    Test_Dev *w = make_window(0);
    const QString path = make_project(QStringLiteral("Gross.ztp"));
    QVERIFY(w->project().open(path));
    // The embedded file alone is as large as the limit, so the project file around it must exceed
    // it. The check on the file's size further down confirms that each row is on its intended
    // side.
    if (large)
        QVERIFY(g_project_store->put_file(QByteArray("gross.png"),
                                          QByteArray(int(CZT_Dlg_Bootproject::transfer_limit()), '\x5a')));
    g_project_store->m_project.m_str_comment = "neu";
    w->set_modified(true);
    w->notices.clear();
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!w->is_modified());
    const qint64 size = QFileInfo(path).size();
    QCOMPARE(size > CZT_Dlg_Bootproject::transfer_limit(), large);
    QCOMPARE(w->notices, QStringList());
    QCOMPARE(read_project(path).m_str_comment, QByteArray("neu"));
    delete w;
    QFile::remove(path);
}

void Tst_Forgel_Window::new_project()
{
    Test_Dev *w = make_window(0);
    // Sets up the next create(): when the dialog for a new project opens, the name is filled in
    // and the dialog accepted. The name is captured by value because the callback runs after this
    // helper has returned.
    auto fill = [this](const QString &name) {
        m_host->fill_dialog = [name](QDialog *dlg) {
            if (auto *d = qobject_cast<CZT_Dlg_Projekt_New *>(dlg)) {
                d->findChild<QLineEdit *>(QStringLiteral("m_edit_name"))->setText(name);
                // The slot is called by name through the meta-object, so it doesn't have to be
                // public.
                QMetaObject::invokeMethod(d, "on_buttonBox_accepted");
            }
        };
    };
    fill(QStringLiteral("Haus.alt"));
    w->project().create();
    // The file keeps the whole name and gets its suffix added, but the project inside is called
    // only "Haus", without the part from the dot on.
    const QString path = m_host->working + QStringLiteral("Haus.alt.ztp");
    QVERIFY(QFile::exists(path));
    QCOMPARE(QString::fromUtf8(g_project_store->project_path()), path);
    QCOMPARE(g_project_store->m_project.m_str_name, QByteArray("Haus"));
    // The same name while it is open: refused, the file stays.
    m_host->open_path = path;
    m_host->three_way = QMessageBox::Yes;
    const QByteArray before = read_bytes(path);
    fill(QStringLiteral("Haus.alt"));
    w->project().create();
    QVERIFY(QFile::exists(path));
    QCOMPARE(read_bytes(path), before);
    QCOMPARE(QString::fromUtf8(g_project_store->project_path()), path);
    m_host->fill_dialog = nullptr;
    delete w;
}

namespace {
// QIcon has no comparison of its own, so icons are compared by the picture they draw at 16 by 16.
// The second form loads the expected picture from the compiled-in images.
QImage icon_image(const QIcon &icon) { return icon.pixmap(16, 16).toImage(); }
QImage icon_image(const char *name) { return icon_image(QIcon(QStringLiteral(":/images/icons/") + QLatin1String(name))); }
} // namespace

// The navigator follows the editors' tabs: a page added with "+" is listed
// at once. Visualisation first, then the programme, with their icons; the
// GUID column hidden; a click on a page shows it in its view, a click on a
// branch does nothing.
void Tst_Forgel_Window::navigator_rows_and_clicks()
{
    Test_Dev *w = make_window(0);
    const QString path = m_host->working + QStringLiteral("Haus.ztp");
    QVERIFY(write_project_with_pages(path, "Wohnen", "Licht"));
    QVERIFY(w->project().open(path));
    w->resize(1200, 800);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->slot_project_view(1);
    {
        // Must exist before the click, because the menu and the prompt open inside it and wait for
        // an answer. The watcher picks "Unterprogramm" and enters the name; the block ends its
        // work before the navigator is used.
        ot::Box_Watcher watcher;
        watcher.menu_choices << QStringLiteral("Unterprogramm");
        watcher.prompt_answers << QStringLiteral("Keller");
        auto *add = w->logic_form()->findChild<QToolButton *>(QStringLiteral("m_toolButton_addPage"));
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(watcher.prompt_labels.size(), 1);
    }
    QCOMPARE(w->logic_form()->containers().size(), 2);
    QAction *open_navi = w->init_gui()->m_action_project_view_navi;
    // Triggering the action toggles the dock, so it is done only when the dock isn't open yet.
    if (!open_navi->isChecked())
        open_navi->trigger();
    CZT_Dlg_Project_Navi *navi = w->project_navi();
    QTreeWidget *tree = navi->tree();
    QTRY_VERIFY(tree->isVisible());
    QCOMPARE(tree->columnCount(), 2);
    QVERIFY(!tree->isHeaderHidden());
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Name"));
    QVERIFY(tree->isColumnHidden(1));
    QCOMPARE(tree->dragDropMode(), QAbstractItemView::InternalMove);
    QStringList buttons;
    for (const char *name : {"m_toolButton_add_building", "m_toolButton_add_floor", "m_toolButton_add_room",
                             "m_toolButton_del"}) {
        auto *b = navi->findChild<QToolButton *>(QLatin1String(name));
        QVERIFY2(b && b->isVisible(), name);
        QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        buttons << b->text();
    }
    QCOMPARE(buttons, (QStringList{"Gebäude", "Geschoss", "Raum", "löschen"}));
    QCOMPARE(tree->topLevelItemCount(), 2);
    QTreeWidgetItem *visu = tree->topLevelItem(0);
    QTreeWidgetItem *logic = tree->topLevelItem(1);
    QCOMPARE(visu->text(0), QStringLiteral("Visualisierung"));
    QCOMPARE(logic->text(0), QStringLiteral("Programm"));
    QCOMPARE(icon_image(visu->icon(0)), icon_image("page_hor.png"));
    QCOMPARE(icon_image(logic->icon(0)), icon_image("logik_hp.png"));
    QCOMPARE(visu->childCount(), 1);
    QCOMPARE(visu->child(0)->text(0), QStringLiteral("Wohnen"));
    // The item's type tells the kinds of page apart: 0 for this visual page, and 1 for the logic
    // page "Keller" below.
    QCOMPARE(visu->child(0)->type(), 0);
    QCOMPARE(icon_image(visu->child(0)->icon(0)), icon_image("page_hor.png"));
    QCOMPARE(logic->childCount(), 2);
    QCOMPARE(logic->child(0)->text(0), QStringLiteral("Licht"));
    QCOMPARE(logic->child(0)->text(1), QStringLiteral("{00000000-0000-4000-8000-0000000000c2}"));
    QCOMPARE(icon_image(logic->child(0)->icon(0)), icon_image("logik_hp.png"));
    QCOMPARE(logic->child(1)->text(0), QStringLiteral("Keller"));
    QCOMPARE(logic->child(1)->type(), 1);
    QCOMPARE(icon_image(logic->child(1)->icon(0)), icon_image("logik_up.png"));
    // The shown tab's row is marked.
    QVERIFY(logic->child(1)->isSelected());
    QVERIFY(!logic->child(0)->isSelected());
    // Another tab made current: its row becomes the current one, its
    // branch opens.
    w->logic_form()->tab_widget()->setCurrentIndex(0);
    QCOMPARE(tree->currentItem(), logic->child(0));
    QVERIFY(logic->isExpanded());
    visu->setExpanded(true);
    QVERIFY(ot::screenshot(navi, QStringLiteral("workbench_window/project_navigator")));
    // Scrolls first, since the item's rectangle is in viewport coordinates and a click outside the
    // viewport would hit no row.
    auto click = [tree](QTreeWidgetItem *item) {
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
    };
    // A branch: nothing.
    click(visu);
    QCOMPARE(w->view(), 1);
    click(visu->child(0));
    QCOMPARE(w->view(), 2);
    // The click has to choose the page as well as the view. Index 0 is "Wohnen", the only visual
    // page of this project.
    QCOMPARE(w->current_page(), w->pages().value(0));
    click(logic->child(1));
    QCOMPARE(w->view(), 1);
    QCOMPARE(w->logic_form()->tab_widget()->currentIndex(), 1);
    // The shown page only while the visualisation view shows.
    w->slot_project_view(0);
    QVERIFY(!w->current_page());
    delete w;
}

// Rows the user opened stay open and the current row stays current when an
// editor's pages change and the navigator is filled again.
void Tst_Forgel_Window::navigator_keeps_open_rows_across_rebuild()
{
    Test_Dev *w = make_window(0);
    // QVERIFY leaves the function at the first failure; the owner then deletes the window before
    // cleanup() removes its host.
    std::unique_ptr<Test_Dev> owner(w);
    const QString path = m_host->working + QStringLiteral("Haus.ztp");
    QVERIFY(write_project_with_pages(path, "Wohnen", "Licht"));
    QVERIFY(w->project().open(path));
    w->resize(1200, 800);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->slot_project_view(1);
    QAction *open_navi = w->init_gui()->m_action_project_view_navi;
    if (!open_navi->isChecked())
        open_navi->trigger();
    QTreeWidget *tree = w->project_navi()->tree();
    QTRY_VERIFY(tree->isVisible());
    // Looks a row up by its text each time it is needed. When the navigator is filled again its
    // items can be replaced, and a pointer kept from before would then be dangling.
    auto row = [tree](const QString &text) {
        const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, 0);
        return found.isEmpty() ? nullptr : found.first();
    };
    auto at = [tree](QTreeWidgetItem *item) {
        tree->scrollToItem(item);
        return tree->visualItemRect(item).center();
    };
    // As the mouse sends it: press, release, double-click, release.
    auto double_click = [tree, at](QTreeWidgetItem *item) {
        const QPoint pos = at(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseRelease(tree->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    };
    // Adds a logic page through the "+" button, which makes the navigator fill itself again. This
    // is the event whose effect on open and current rows the test looks at.
    auto add_logic_page = [w](const QString &name) {
        ot::Box_Watcher watcher;
        watcher.menu_choices << QStringLiteral("Unterprogramm");
        watcher.prompt_answers << name;
        auto *add = w->logic_form()->findChild<QToolButton *>(QStringLiteral("m_toolButton_addPage"));
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
    };
    auto expanded = [row](const char *branch) {
        QTreeWidgetItem *item = row(QString::fromUtf8(branch));
        return item && item->isExpanded();
    };

    // Both branches opened with a double-click; "Programm" is the current row.
    for (const char *branch : {"Visualisierung", "Programm"}) {
        QTreeWidgetItem *item = row(QString::fromUtf8(branch));
        QVERIFY2(item, branch);
        // A branch that is open already is left alone, as a double-click would close it.
        if (item->isExpanded())
            continue;
        double_click(item);
        QVERIFY2(item->isExpanded(), branch);
    }
    // One click more, so that the current row is certainly "Programm" even if the loop skipped it.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at(row(QStringLiteral("Programm"))));
    QCOMPARE(tree->currentItem(), row(QStringLiteral("Programm")));
    add_logic_page(QStringLiteral("Keller"));
    QVERIFY(row(QStringLiteral("Keller")));
    QVERIFY(expanded("Visualisierung"));
    QVERIFY(expanded("Programm"));
    QCOMPARE(tree->currentItem(), row(QStringLiteral("Programm")));

    // A page row current: it stays so, and the other branch stays open.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at(row(QStringLiteral("Licht"))));
    // Clicking the page row also brings its tab to the front, and adding the next page must not
    // take the current row away from it.
    QCOMPARE(w->logic_form()->tab_widget()->currentIndex(), 0);
    QCOMPARE(tree->currentItem(), row(QStringLiteral("Licht")));
    add_logic_page(QStringLiteral("Dach"));
    QVERIFY(row(QStringLiteral("Dach")));
    QVERIFY(expanded("Visualisierung"));
    QVERIFY(expanded("Programm"));
    QCOMPARE(tree->currentItem(), row(QStringLiteral("Licht")));

    // A branch the user closed stays closed.
    QTreeWidgetItem *visu = row(QStringLiteral("Visualisierung"));
    // The pointer is used only until the next page is added; after that expanded() looks the
    // branch up again.
    double_click(visu);
    QVERIFY(!visu->isExpanded());
    add_logic_page(QStringLiteral("Garten"));
    QVERIFY(row(QStringLiteral("Garten")));
    QVERIFY(!expanded("Visualisierung"));
    QVERIFY(expanded("Programm"));
}

namespace {
// Runs the entry path (menu texts, submenus first) in the menu shown, as
// Return on each entry in turn; false while no menu is shown.
bool pick_in_shown_menu(const QStringList &path)
{
    QMenu *menu = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<QMenu *>(w))
            if (m->isVisible())
                menu = m;
    // False tells the poller to try again later, as the menu may not have opened yet.
    if (!menu)
        return false;
    QMenu *at = menu;
    for (int i = 0; i < path.size() && at; ++i) {
        QAction *entry = nullptr;
        for (QAction *a : at->actions())
            if (a->text() == path[i])
                entry = a;
        // An entry that can't be found closes the menu and still returns true. The click that
        // opened the menu can then return and the test fails at its own checks, instead of the
        // poller trying for ever.
        if (!entry) {
            menu->close();
            return true;
        }
        at->setActiveAction(entry);
        // Right opens a submenu and Return runs an entry. After a plain entry there is no further
        // menu, so at becomes null and the loop ends.
        QTest::keyClick(at, entry->menu() ? Qt::Key_Right : Qt::Key_Return);
        at = entry->menu();
    }
    return true;
}
} // namespace

// The count in the title of "Variablen" is written once, 5 s (50 ticks)
// after the last change of a burst: a project opened from the project
// manager, copies pasted and an address deleted with the keys, an ESF file
// imported, the project closed.
void Tst_Forgel_Window::address_count_five_seconds_after_changes()
{
    const QString path = m_host->working + QStringLiteral("Haus.ztp");
    {
        // A separate store writes three variables, 20/0/1 to 20/0/3, into the file before the
        // window exists. They are the 3 in the first count.
        ZT_Project_Store s;
        QVERIFY(s.load(QFile::encodeName(path)));
        s.create_tables();
        s.m_project.m_str_name = "Haus";
        for (int ug = 1; ug <= 3; ++ug)
            s.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(20, 0, ug, "Licht", 1));
        QVERIFY(s.save(false, true));
        s.close_project();
    }
    Test_Dev *w = make_window(0);
    std::unique_ptr<Test_Dev> owner(w);
    // Only the test's ticks count.
    w->killTimer(w->tick_timer_id());
    w->resize(1200, 800);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QApplication::setActiveWindow(w);
    QDockWidget *dock = w->init_gui()->m_dock_knx_addr;
    // Ticks n times, the title as expected before each.
    const auto ticks = [w, dock](int n, const QString &expected) {
        for (int i = 0; i < n; ++i) {
            if (dock->windowTitle() != expected)
                return false;
            w->tick(100);
        }
        return true;
    };
    const QString count = QStringLiteral("Variablen (%1)");

    m_host->fill_dialog = [](QDialog *dlg) {
        auto *manager = qobject_cast<CZT_Dlg_Project_Open *>(dlg);
        if (!manager)
            return;
        auto *tree = manager->findChild<QTreeWidget *>(QStringLiteral("m_treeWidget"));
        const QList<QTreeWidgetItem *> rows = tree->findItems(QStringLiteral("Haus.ztp"), Qt::MatchExactly, 0);
        if (rows.isEmpty() || !QTest::qWaitForWindowExposed(dlg))
            return;
        tree->scrollToItem(rows.first());
        // The row clicked (its details are read and the columns fit
        // them), then double-clicked.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree->visualItemRect(rows.first()).center());
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                           tree->visualItemRect(rows.first()).center());
    };
    QTest::keySequence(w, QKeySequence(QKeySequence::Open));
    m_host->fill_dialog = nullptr;
    // Compared as QFileInfo because the manager may spell the path in another way than the test,
    // though it is the same file.
    QCOMPARE(QFileInfo(QString::fromUtf8(g_project_store->project_path())), QFileInfo(path));
    QVERIFY(ticks(50, QStringLiteral("Variablen")));
    QCOMPARE(dock->windowTitle(), count.arg(3));

    // A burst: two pastes and a delete, a few seconds apart.
    QApplication::setActiveWindow(w);
    QTreeWidget *tree = w->dock_address()->address_tree();
    tree->expandAll();
    const auto click = [tree](QTreeWidgetItem *item) {
        QVERIFY(item);
        tree->scrollToItem(item);
        // On the row's group text: the row is wider than the dock.
        const QRect row = tree->visualItemRect(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(row.left() + 10, row.center().y()));
        QVERIFY(item->isSelected());
    };
    click(w->dock_address()->find_item(20, 0, 1));
    QTest::keyClick(tree, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(tree, Qt::Key_V, Qt::ControlModifier);
    // One variable copied and pasted: 3 become 4 in the tree at once, while the title still says
    // 3.
    QCOMPARE(g_project_store->m_addr_tree.count_addr_db(), 4);
    QVERIFY(ticks(20, count.arg(3)));
    QTest::keyClick(tree, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(g_project_store->m_addr_tree.count_addr_db(), 5);
    // With the 20 before, these 30 ticks make 50 since the first paste. The title is still the old
    // one, so the second paste must have started the wait anew.
    QVERIFY(ticks(30, count.arg(3)));
    {
        ot::Box_Watcher watcher;
        watcher.answers << QMessageBox::Yes;
        click(w->dock_address()->find_item(20, 0, 2));
        QTest::keyClick(tree, Qt::Key_Delete);
        QCOMPARE(watcher.texts, QStringList{QStringLiteral("Variable wirklich löschen?")});
    }
    QCOMPARE(g_project_store->m_addr_tree.count_addr_db(), 4);
    // The full 50 ticks count from the delete, the last change of the burst. The title then goes
    // from 3 straight to 4, that is 3 + 2 - 1, and the 5 in between is not shown.
    QVERIFY(ticks(50, count.arg(3)));
    QCOMPARE(dock->windowTitle(), count.arg(4));
    // Written once: a title put over it stays.
    dock->setWindowTitle(QStringLiteral("x"));
    // 60 ticks are more than one whole wait, so a count written a second time would have replaced
    // the "x".
    QVERIFY(ticks(60, QStringLiteral("x")));
    dock->setWindowTitle(count.arg(4));

    // ESF: "+", "Import/Export", "Adressen importieren (ESF)", the file,
    // "Alle importieren"; one poller for the menu and the dialog.
    m_host->chosen_file = tt::source_path(QStringLiteral("tests/data/esf/ets4-opc-export.esf"));
    bool picked = false;
    // The click on "+" further down returns only when menu and import dialog are done. A timer
    // started beforehand keeps firing in their event loops and can work them from inside.
    QTimer picker;
    picker.setInterval(10);
    connect(&picker, &QTimer::timeout, &picker, [&picked] {
        // First stage: until the menu entry has been picked, each tick tries again. Later ticks
        // look for the import dialog, which is recognised by its button among the visible modal
        // windows.
        if (!picked) {
            picked = pick_in_shown_menu({QStringLiteral("Import/Export"), QStringLiteral("Adressen importieren (ESF)")});
            return;
        }
        for (QWidget *d : QApplication::topLevelWidgets())
            if (d->isVisible() && d->isModal())
                if (auto *all = d->findChild<QAbstractButton *>(QStringLiteral("m_pushButton_import_all"))) {
                    QTest::mouseClick(all, Qt::LeftButton);
                    return;
                }
    });
    picker.start();
    auto *add = w->dock_address()->findChild<QToolButton *>(QStringLiteral("m_toolButton_add_hg"));
    QVERIFY(add);
    QTest::mouseClick(add, Qt::LeftButton);
    // The import adds 14 entries to the 4 that are there. They count as one burst, so the title
    // changes once, 50 ticks later.
    QCOMPARE(g_project_store->m_addr_tree.count_addr_db(), 18);
    QVERIFY(ticks(50, count.arg(4)));
    QCOMPARE(dock->windowTitle(), count.arg(18));

    QApplication::setActiveWindow(w);
    QTest::keySequence(w, QKeySequence(QKeySequence::Close));
    QVERIFY(g_project_store->project_path().isEmpty());
    // Closing empties the tree, and the title follows with the same delay as for any other change.
    QVERIFY(ticks(50, count.arg(18)));
    QCOMPARE(dock->windowTitle(), count.arg(0));
}

void Tst_Forgel_Window::keep_alive_only_online()
{
    Test_Dev *w = make_window(0);
    // 100 ticks are 10 s, a full keep-alive period, and offline the countdown must not even have
    // started.
    for (int i = 0; i < 100; ++i)
        w->tick(100);
    QVERIFY(!w->online().keep_alive_countdown().running());
    w->m_online = true;
    // 200 ticks are 20 s and give 2 firings, one for every 10 s.
    for (int i = 0; i < 200; ++i)
        w->tick(100);
    QCOMPARE(w->online().keep_alive_countdown().fired(), 2);
    w->m_online = false;
    // The countdown is stopped by the next tick that finds the window offline, not by the flag
    // itself, so one tick has to pass.
    w->tick(100);
    QVERIFY(!w->online().keep_alive_countdown().running());
    delete w;
}

// The status bar's first message in the interface language: German from
// the German catalogue, not the English source word.
void Tst_Forgel_Window::status_bar_in_interface_language_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("text");
    QTest::newRow("de") << "de" << "Bereit";
    QTest::newRow("en") << "en" << "Ready";
    QTest::newRow("ru") << "ru" << "Готово";
}

void Tst_Forgel_Window::status_bar_in_interface_language()
{
    QFETCH(QString, lang);
    QFETCH(QString, text);
    {
        // Written before the window is built, since the interface language is read and the first
        // message is put up during construction.
        QSettings s(QStringLiteral("tarnovalis-V2"), QStringLiteral("Global"));
        s.setValue(QStringLiteral("m_str_language_main"), lang);
        s.sync();
    }
    Test_Dev *w = make_window(0);
    QCOMPARE(w->statusBar()->currentMessage(), text);
    delete w;
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, below the class, for its meta-object to be built.
TARNO_TEST_MAIN(Tst_Forgel_Window)
#include "tst_forgel_window.moc"
