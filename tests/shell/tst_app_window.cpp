// The operator window's frame, bottom bar, menu, local project copy, title,
// project opening, geometry and the dialogs it opens.
#include <QtTest>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QMenuBar>
#include <QScreen>
#include <QUuid>
#include <QWindow>
#include <memory>
#include <sys/stat.h>

#include "net/zt_dlg_app_target.h"
#include "net/zt_dlg_app_wizard.h"
#include "support/fake_controller.h"
#include "support/fake_stdout.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/tiles/zt_gui_control_app_dimmer.h"
#include "gui/tiles/zt_gui_control_popup_base.h"
#include "support/scoped_value.h"
#include "tarno_valis_common/zt_globals.h"
#include "support/test_registry.h"
#include "app_online_fixture.h"
#include "app_target_list.h"
#include "tst_app_support.h"

namespace {
// Writes a separator as "-", so that one list comparison covers the texts, their order and the
// grouping. A separator's own text would not tell it from an entry without a name.
QStringList entries(QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions())
        out.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// The German texts in menu order. The tests below also reach entries by position: 9 and 10 are the
// two Quick Support entries, 12 is "Sprache" with its submenu. An entry added or moved here shifts
// those numbers, and the Russian list has to follow as well.
const QStringList k_menu_entries = {
    QStringLiteral("Projekt neu laden"), QStringLiteral("Assistent"), QStringLiteral("Zielsystem"),
    QStringLiteral("Datenmonitoring"), QStringLiteral("-"), QStringLiteral("Horizontal"),
    QStringLiteral("Vertikal"), QStringLiteral("-"), QStringLiteral("Einstellungen"),
    QStringLiteral("Quick Support EU"), QStringLiteral("Quick Support Schweiz"), QStringLiteral("-"),
    QStringLiteral("Sprache"), QStringLiteral("Beenden")};
} // namespace

// Qt Test runs init() before and cleanup() after each test function, and again for each data row,
// so no row sees the project file of the row before. The windows and stores are locals of the test
// functions and are gone before cleanup() runs. A window works through globals such as
// g_project_store and g_settings, which is why tests that need two windows in turn put the first
// into its own block.
class Tst_App_Window : public QObject, private App_Folder_Fixture {
    Q_OBJECT
private slots:
    void init() { folder_up(); }
    void cleanup() { folder_down(); }

    void first_start_creates_local_copy();
    void existing_copy_opened();
    void frame_and_bottom_bar();
    void menu_in_menu_bar();
    void menu_stand_alone_in_full_screen();
    void menu_in_russian();
    void title_data();
    void title();
    void actions_follow_route();
    void bar_toggles();
    void orientation_marks_and_bar_data();
    void orientation_marks_and_bar();
    void data_monitoring_toggles();
    void open_project_data();
    void open_project();
    void connect_without_route_opens_wizard();
    void target_list_sets_route();
    void close_saves_geometry();
    void version_countdown();
    void page_visibility_data();
    void page_visibility();
    void ticks_reach_pages();
    void pages_built_for_route_user();
    void mouse_drag_turns_pages_data();
    void mouse_drag_turns_pages();
    void popup_of_a_tap_closes_with_escape();
    void settings_accepted_sets_window_state();
    void real_wizard_and_target_list();
    void target_choice_writes_routes_only_data();
    void target_choice_writes_routes_only();
    void settings_files_narrowed_when_read_data();
    void settings_files_narrowed_when_read();
    void wizard_at_start_centred_on_screen();
    void wizard_at_start_above_full_screen_window();

private:
    // The local copy with one route and a page of 800 x 450 for each tag
    // ("{p<tag>}"), each with a tile of 300 x 150 of the type left at 20, 20
    // and one of the type right at 400, 20.
    bool write_two_tile_pages(const QList<QByteArray> &tags, int left, int right);

};

// The types left and right have to differ: position and GUID of a tile are both derived from its
// type. With the tags "0" and "1" and the types 109 and 1504 the file gets the pages {p0} and
// {p1}; {p0} holds {c0109} at x 20 and {c01504} at x 400. Returns false if the file cannot be
// loaded or saved.
bool Tst_App_Window::write_two_tile_pages(const QList<QByteArray> &tags, int left, int right)
{
    ZT_Project_Store store;
    // save() below is given no path, so the store has to be tied to the file by this load first.
    if (!store.load(m_local.toUtf8()))
        return false;
    // Drops what the load brought in, so that the file ends up with nothing but the content set
    // here.
    store.reset();
    store.create_tables();
    store.m_project.m_str_gud = "{g}";
    // A route is needed for the pages to appear at all: without one isPageVisible() is false even
    // for a page that names no users. The pages here leave m_str_users empty, so "anna" sees them.
    store.m_routes.m_list_route = {app_route("127.0.0.1:1", "anna")};
    for (const QByteArray &tag : tags) {
        ZT_GUI_Page p;
        p.m_str_guid = "{p" + tag + "}";
        p.m_width = 800;
        p.m_height = 450;
        for (int typ : {left, right}) {
            ZT_GUI_Control c;
            c.m_typ = typ;
            c.m_str_guid = "{c" + tag + QByteArray::number(typ) + "}";
            c.m_str_guid_parent_page = p.m_str_guid;
            // The type alone decides the place: the left one at 20, the other at 400, which leaves
            // 80 between the tiles as the first ends at 320.
            c.m_x = typ == left ? 20 : 400;
            c.m_y = 20;
            c.m_width = 300;
            c.m_height = 150;
            p.m_list_control.append(c);
        }
        store.m_gui_pages.append(p);
    }
    // The result is kept until the store is closed, so the file is let go on failure too, before a
    // window opens it.
    const bool saved = store.save(false, true);
    store.close_project();
    return saved;
}

// Follows a start with no project file in two stages: building the window writes the file, showing
// it opens the wizard. The checks of the file go through a second store and a bare database
// handle, so they see what is on disk and not what the window holds in memory.
void Tst_App_Window::first_start_creates_local_copy()
{
    // The precondition: with a file already there the window would open it and create nothing.
    QVERIFY(!QFile::exists(m_local));
    QByteArray trace;
    // Declared outside the block, as the window has to outlive the captured output.
    std::unique_ptr<Test_App> owner;
    {
        tt::Fake_Stdout out;
        owner.reset(new Test_App);
        // Read while the capture still exists; it covers the construction alone, not the later
        // show().
        trace = out.text();
    }
    Test_App &w = *owner;
    // The new file has its tables before anything is read from it.
    QVERIFY2(!trace.contains("SQLITE"), trace.constData());
    QVERIFY2(!trace.contains("no such table"), trace.constData());
    QVERIFY(QFile::exists(m_local));
    QCOMPARE(g_app_window, static_cast<CZT_Forgel_Main_App *>(&w));
    QVERIFY(w.m_play);

    ZT_Project_Store reread;
    QVERIFY(reread.load(m_local.toUtf8()));
    QCOMPARE(reread.m_project.m_str_name, QByteArray("zt_app.ztp"));
    QCOMPARE(reread.m_project.m_str_comment, QByteArray("zt_app.ztp"));
    const QByteArray guid = reread.m_project.m_str_gud;
    // 32 hex digits, 4 hyphens and 2 braces make 38 characters.
    QCOMPARE(guid.size(), 38);
    QVERIFY(guid.startsWith('{') && guid.endsWith('}'));
    // QUuid turns malformed text into a null UUID, so this also rejects 38 characters between
    // braces that are no GUID.
    QVERIFY(!QUuid(QString::fromLatin1(guid)).isNull());
    QVERIFY(reread.m_project.m_tm_modified > 0);
    QVERIFY(reread.m_routes.m_list_route.isEmpty());
    // The store is closed before the same file is opened again through a bare handle.
    reread.close_project();
    // The full schema.
    ZT_Database db;
    QVERIFY(db.open(m_local.toUtf8(), false));
    for (const char *table : ZT_Project_Store::schema_tables()) {
        ZT_Statement st;
        // 0 is SQLITE_OK. The table name is bound as a parameter, and a table that is missing
        // would make step() return 101 (SQLITE_DONE) in place of a row.
        QCOMPARE(st.prepare(db.handle(), "SELECT name FROM sqlite_master WHERE type='table' AND name=?"), 0);
        QVERIFY(st.bind_text(1, QByteArray(table)));
        QVERIFY2(st.step() == 100, table); // SQLITE_ROW
    }
    // The constructor must not make the wizard; the count goes from 0 to 1 through show() alone.
    QCOMPARE(w.wizards_made, 0);
    w.show();
    QCOMPARE(w.wizards_made, 1);
    QVERIFY(w.wizard_open());
    QVERIFY(w.wizard()->isVisible());
    // Without a route there is nothing to connect to and no page to build, so the stack stays
    // empty behind the wizard.
    QVERIFY(!g_network_client->is_connected());
    QCOMPARE(w.page_stack()->count(), 0);
    QVERIFY(!w.current_page());
}

// The counterpart to the first start: a file that exists keeps its GUID and its stamp of 77, and
// the byte comparison shows that opening it writes nothing, not even a new change stamp.
void Tst_App_Window::existing_copy_opened()
{
    QVERIFY(app_write_project(m_local.toUtf8(), "{g}", 77, {app_route("127.0.0.1:1")}));
    const QByteArray before = app_read_file(m_local);
    Test_App w;
    QCOMPARE(g_project_store->m_project.m_str_gud, QByteArray("{g}"));
    QCOMPARE(g_project_store->m_project.m_tm_modified, qint64(77));
    QCOMPARE(g_project_store->m_routes.m_list_route.size(), 1);
    QCOMPARE(app_read_file(m_local), before);
}

void Tst_App_Window::frame_and_bottom_bar()
{
    Test_App w;
    QCOMPARE(w.windowIcon().isNull(), false);
    // The window is never shown here, so isVisible() would be false for each child and prove
    // nothing. isVisibleTo() asks whether the form would appear once the window does.
    QVERIFY(!w.logger_form()->isVisibleTo(&w));
    QCOMPARE(w.banner_value(), 10);
    const QStringList buttons = {QStringLiteral("m_button_home"), QStringLiteral("m_button_back"),
                                 QStringLiteral("m_button_hide"), QStringLiteral("m_button_menu"),
                                 QStringLiteral("m_button_status")};
    const QStringList icons = {QStringLiteral(":/images/icons/app_bottom_home.png"),
                               QStringLiteral(":/images/icons/app_bottom_go_prev.png"),
                               QStringLiteral(":/images/icons/app_bottom_go_down.png"),
                               QStringLiteral(":/images/icons/app_bottom_settings.png"),
                               QStringLiteral(":/images/icons/online_connect_off.png")};
    // Names and icons are compared by position in the layout, so this also fixes the order of the
    // buttons from left to right.
    auto *layout = w.bottom_bar()->layout();
    QCOMPARE(layout->count(), 5);
    for (int i = 0; i < 5; ++i) {
        auto *b = dynamic_cast<CZT_Forgel_Main_App::ToolButton *>(layout->itemAt(i)->widget());
        QVERIFY(b);
        QCOMPARE(b->objectName(), buttons.at(i));
        QCOMPARE(b->icon_path(), icons.at(i));
        // A path can be right as text and still name no image; QPixmap is null when the resource
        // is not built in or cannot be read.
        QVERIFY(!QPixmap(icons.at(i)).isNull());
    }
    QCOMPARE(w.menu_button()->menu(), w.app_menu());
    // Images that the five buttons do not show at the start, such as the connected state, are
    // checked on their own: a missing one would otherwise stay unnoticed here.
    for (const char *icon : {":/images/icons/logo_icon.png", ":/images/icons/page_hor.png",
                             ":/images/icons/online_connect_on.png", ":/images/icons/cancel.png"})
        QVERIFY2(!QPixmap(QString::fromLatin1(icon)).isNull(), icon);
}

void Tst_App_Window::menu_in_menu_bar()
{
    Test_App w;
    const QList<QAction *> bar = w.menuBar()->actions();
    QCOMPARE(bar.size(), 1);
    QCOMPARE(bar.at(0)->text(), QStringLiteral("Datei"));
    QCOMPARE(bar.at(0)->menu(), w.app_menu());
    QCOMPARE(entries(w.app_menu()), k_menu_entries);
    // Position 12 of k_menu_entries, "Sprache"; the only entry whose submenu is looked into.
    QMenu *lang = w.app_menu()->actions().at(12)->menu();
    QVERIFY(lang);
    QCOMPARE(lang->actions().size(), 3);
    QAction *quit = w.app_menu()->actions().last();
    // Compared with the platform's own bindings and not with a fixed key, since the list for Quit
    // differs between systems and can be empty.
    QCOMPARE(quit->shortcuts(), QKeySequence::keyBindings(QKeySequence::Quit));
    QCOMPARE(quit->statusTip(), QStringLiteral("Beendet die Anwendung"));
}

void Tst_App_Window::menu_stand_alone_in_full_screen()
{
    // Has to come before the window: the setting is read while the window is built, and it decides
    // where the menu goes.
    app_settings(m_dir->path(), true);
    Test_App w;
    QVERIFY(w.menuBar()->actions().isEmpty());
    // In full screen the menu bar stays empty and the menu is no child of it. The user gets at it
    // through the menu button, which the last check covers.
    QVERIFY(!w.app_menu()->parent());
    QCOMPARE(entries(w.app_menu()), k_menu_entries);
    QCOMPARE(w.menu_button()->menu(), w.app_menu());
}

// The menu the resident opens with the menu button, in Russian: every entry
// through the catalogues, "Quick Support EU" as the workbench has it.
void Tst_App_Window::menu_in_russian()
{
    app_settings(m_dir->path(), true);
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Global"))
        .setValue(QStringLiteral("m_str_language_main"), QStringLiteral("ru"));
    Test_App w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // There is no route, so show() has opened the wizard; it is closed before the menu button is
    // clicked.
    if (w.wizard_open())
        w.wizard()->reject();
    QTest::mouseClick(w.menu_button(), Qt::LeftButton);
    QTRY_VERIFY(w.app_menu()->isVisible());
    // The texts are taken and the menu is closed before the comparison. A failing QCOMPARE returns
    // at once and would otherwise leave the popup open.
    const QStringList shown = entries(w.app_menu());
    QTest::keyClick(w.app_menu(), Qt::Key_Escape);
    QTRY_VERIFY(!w.app_menu()->isVisible());
    QCOMPARE(shown, (QStringList{
                        QStringLiteral("Перезагрузить проект"), QStringLiteral("Мастер"),
                        QStringLiteral("Целевая система"), QStringLiteral("Мониторинг данных"), QStringLiteral("-"),
                        QStringLiteral("Горизонтально"), QStringLiteral("Вертикально"), QStringLiteral("-"),
                        QStringLiteral("Настройки"), QStringLiteral("Quick Support ЕС"),
                        QStringLiteral("Quick Support Швейцария"), QStringLiteral("-"), QStringLiteral("Язык"),
                        QStringLiteral("Выход")}));
    // The same texts as the workbench's entries.
    QCOMPARE(shown.at(9), QCoreApplication::translate("CZT_Forgel_Main_Init_Gui", "Quick Support EU"));
    QCOMPARE(shown.at(10), QCoreApplication::translate("CZT_Forgel_Main_Init_Gui", "Quick Support Schweiz"));
}

// The rows fix the odd corners of the title: the space after the state stays when no host follows,
// and the base name ends at the first dot of the file name, so "/p.q/haus.2020.ztp" gives "haus"
// and the dot in the folder does not count.
void Tst_App_Window::title_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<QString>("title");
    QTest::newRow("offline") << QByteArray("/p/zt_app.ztp") << false << QByteArray()
                             << QStringLiteral("tarnovalis 2.0 [zt_app] - [offline] ");
    QTest::newRow("online with host") << QByteArray("/p/zt_app.ztp") << true << QByteArray("10.1.2.3")
                                      << QStringLiteral("tarnovalis 2.0 [zt_app] - [online] 10.1.2.3");
    QTest::newRow("base name to the first dot") << QByteArray("/p.q/haus.2020.ztp") << false << QByteArray("h")
                                                << QStringLiteral("tarnovalis 2.0 [haus] - [offline] h");
    // The leading asterisk belongs to the pair of no file and a connection; the next row, without
    // the connection, has none.
    QTest::newRow("no file online") << QByteArray() << true << QByteArray()
                                    << QStringLiteral("*tarnovalis 2.0 [Unbenannt] - [online] ");
    QTest::newRow("no file offline") << QByteArray() << false << QByteArray()
                                     << QStringLiteral("tarnovalis 2.0 [Unbenannt] - [offline] ");
}

void Tst_App_Window::title()
{
    QFETCH(QByteArray, path);
    QFETCH(bool, connected);
    QFETCH(QByteArray, host);
    QFETCH(QString, title);
    // A default constructed QByteArray is null, so the rows without a host pass nullptr here. The
    // method is static and needs no window.
    QCOMPARE(CZT_Forgel_Main_App::make_app_title(path, connected, host.isNull() ? nullptr : &host), title);
}

// Two starts on the same file: the first window creates it without a route, then it is rewritten
// with one. Enabling follows the route and not the connection, as the second window is still
// offline.
void Tst_App_Window::actions_follow_route()
{
    {
        // In a block of its own, so that this window is gone before the file is rewritten and the
        // next window takes over the shared globals.
        Test_App w;
        QVERIFY(!w.action_connect()->isEnabled());
        QVERIFY(!w.action_reload()->isEnabled());
        QCOMPARE(w.windowTitle(), QStringLiteral("tarnovalis 2.0 [zt_app] - [offline] "));
    }
    QVERIFY(app_write_project(m_local.toUtf8(), "{g}", 1, {app_route("127.0.0.1:1")}));
    Test_App w;
    QVERIFY(w.action_connect()->isEnabled());
    QVERIFY(w.action_reload()->isEnabled());
    // Enabled but not checked: there is a route to connect to, but no connection yet.
    QVERIFY(!w.action_connect()->isChecked());
    QCOMPARE(w.action_connect()->text(), QStringLiteral("Verbinden (127.0.0.1:1)"));
    QCOMPARE(w.windowTitle(), QStringLiteral("tarnovalis 2.0 [zt_app] - [offline] 127.0.0.1:1"));
}

// Takes the ways to hide the bar in turn: double click on the window, the hide button and the
// slot. The bar is brought back before each one, so a way that does nothing cannot pass on the
// state left by the one before.
void Tst_App_Window::bar_toggles()
{
    Test_App w;
    w.show();
    // Puts the bar into a known state first, as settings and orientation also decide whether it
    // shows.
    w.showMenu(true);
    QVERIFY(w.bottom_bar()->isVisible());
    QTest::mouseDClick(&w, Qt::LeftButton);
    QVERIFY(!w.bottom_bar()->isVisible());
    w.toggleMenu();
    QVERIFY(w.bottom_bar()->isVisible());
    QTest::mouseClick(w.findChild<QWidget *>(QStringLiteral("m_button_hide")), Qt::LeftButton);
    QVERIFY(!w.bottom_bar()->isVisible());
    w.showMenu(true);
    w.slot_hide_menu();
    QVERIFY(!w.bottom_bar()->isVisible());
}

// In each row the setting of the other orientation holds the opposite value. For "portrait, bar
// on" that is ver 1 and hor 0, so a window that read the wrong key would hide the bar and fail.
// Orientation 1 is upright, 2 is across.
void Tst_App_Window::orientation_marks_and_bar_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("bar_ver");
    QTest::addColumn<int>("bar_hor");
    QTest::addColumn<bool>("bar");
    QTest::newRow("portrait, bar on") << 1 << 1 << 0 << true;
    QTest::newRow("portrait, bar off") << 1 << 0 << 1 << false;
    QTest::newRow("landscape, bar on") << 2 << 0 << 1 << true;
    QTest::newRow("landscape, bar off") << 2 << 1 << 0 << false;
}

void Tst_App_Window::orientation_marks_and_bar()
{
    QFETCH(int, orientation);
    QFETCH(int, bar_ver);
    QFETCH(int, bar_hor);
    QFETCH(bool, bar);
    {
        // Written before the window is built, and in a block so that the QSettings object is
        // finished with the file by then.
        QSettings s(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
        s.setValue(QStringLiteral("m_app_show_toolbar_ver"), bar_ver);
        s.setValue(QStringLiteral("m_app_show_toolbar_hor"), bar_hor);
    }
    Test_App w;
    w.show();
    if (orientation == 1)
        w.slot_ver();
    else
        w.slot_hor();
    QCOMPARE(w.m_orientation, orientation);
    QCOMPARE(w.action_ver()->isChecked(), orientation == 1);
    QCOMPARE(w.action_hor()->isChecked(), orientation == 2);
    QCOMPARE(w.bottom_bar()->isVisible(), bar);
}

// Data monitoring and the pages take each other's place. The test enters through the slot, leaves
// with the back key and enters again through a page link.
void Tst_App_Window::data_monitoring_toggles()
{
    Test_App w;
    w.show();
    QVERIFY(w.page_stack()->isVisible());
    w.slot_logger();
    QVERIFY(w.logger_form()->isVisible());
    QVERIFY(!w.page_stack()->isVisible());
    // The key that Android sends for "back". It goes straight to the window, so the result does
    // not depend on which widget has the focus.
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    QApplication::sendEvent(&w, &back);
    QVERIFY(!w.logger_form()->isVisible());
    QVERIFY(w.page_stack()->isVisible());
    // This GUID belongs to no page, as the project has none; the page navigation treats it as the
    // request for data monitoring.
    w.go_page_by_guid(QString(), QStringLiteral("{b9db8d03-8291-4371-aae1-8b5729a3f7ae}"));
    QVERIFY(w.logger_form()->isVisible());
}

// The content column chooses between three cases: empty writes a real project, "-" creates no file
// at all, and anything else is written as it stands. 2048 times 'z' has no SQLite header and so is
// no database.
void Tst_App_Window::open_project_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: a real project
    QTest::addColumn<bool>("opens");
    QTest::newRow("project") << QByteArray() << true;
    QTest::newRow("no database") << QByteArray(2048, 'z') << false;
    QTest::newRow("missing file") << QByteArray("-") << false;
}

void Tst_App_Window::open_project()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, opens);
    // The GUIDs {local} and {other} tell afterwards which of the two projects is open.
    QVERIFY(app_write_project(m_local.toUtf8(), "{local}", 1, {}));
    const QString other = m_dir->path() + QStringLiteral("/other.ztp");
    if (content.isEmpty()) {
        QVERIFY(app_write_project(other.toUtf8(), "{other}", 2, {}));
    } else if (content != "-") {
        // The file object ends with this block, which flushes and closes it before the window
        // tries to open the path.
        QFile f(other);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    Test_App w;
    w.file_to_open = other;
    w.slot_open();
    if (opens) {
        QVERIFY(w.boxes.isEmpty());
        QCOMPARE(g_project_store->m_project.m_str_gud, QByteArray("{other}"));
        // The path has to be in the live settings and in the stored ones, so that it also lasts
        // beyond this window.
        QCOMPARE(g_settings->m_str_last_project, other);
        QCOMPARE(QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"))
                     .value(QStringLiteral("m_str_last_project"))
                     .toString(),
                 other);
        QVERIFY(w.windowTitle().startsWith(QStringLiteral("tarnovalis 2.0 [other]")));
    } else {
        // After a failure there is one box, and the local project is open again with its own path
        // and GUID: the window never stays without a project.
        QCOMPARE(w.boxes.size(), 1);
        QCOMPARE(w.boxes.at(0).text, QStringLiteral("Fehler beim Öffnen der Datei"));
        QVERIFY(g_project_store->is_project_open());
        QCOMPARE(g_project_store->project_path(), m_local.toUtf8());
        QCOMPARE(g_project_store->m_project.m_str_gud, QByteArray("{local}"));
        // Says something about the "-" row alone: the failed attempt must not have created the
        // missing file, as SQLite does when it opens a path for writing. For the garbage row the
        // right side is already true.
        QVERIFY(!QFile::exists(other) || content != "-");
    }
    // Nothing chosen: nothing happens.
    w.boxes.clear();
    // An empty path is what the file choice returns when the user cancels.
    w.file_to_open.clear();
    const QByteArray path = g_project_store->project_path();
    w.slot_open();
    QVERIFY(w.boxes.isEmpty());
    QCOMPARE(g_project_store->project_path(), path);
}

// The window is not shown here, so the wizard comes from the connect request and not from the
// start.
void Tst_App_Window::connect_without_route_opens_wizard()
{
    Test_App w;
    w.slot_connect();
    QCOMPARE(w.boxes.size(), 1);
    QCOMPARE(w.boxes.at(0).text, QStringLiteral("Keine Route vorhanden, bitte wählen Sie zuerst ein Zielsystem aus."));
    QVERIFY(w.wizard_open());
    // A second request while it is open makes no second wizard.
    w.slot_wizard();
    QCOMPARE(w.wizards_made, 1);
    w.wizard()->accept();
    QVERIFY(!w.wizard_open());
    // The wizard is reused: after accept() it opens again while the count stays at 1. The target
    // list behaves differently and is made anew for each opening.
    w.slot_wizard();
    QCOMPARE(w.wizards_made, 1);
    QVERIFY(w.wizard_open());
}

// The first route points to port 1, the second to the fake controller, so a message arriving there
// proves that the window switched. Cancel, accept and an out of range choice are tried in turn.
void Tst_App_Window::target_list_sets_route()
{
    tt::Fake_Controller fake;
    QVERIFY(fake.listen());
    QVERIFY(app_write_project(m_local.toUtf8(), "{g}", 1, {app_route("127.0.0.1:1"), app_route(fake.host_port())}));
    Test_App w;
    // Test_App returns this from target_list_choice() in place of a row the user picked.
    w.target_choice = 1;
    w.slot_status();
    QCOMPARE(w.target_lists_made, 1);
    QDialog *first = w.target_list();
    QVERIFY(first->isVisible());
    // Choice 1 is already waiting, so a window that ignored the cancel would move to route 1 and
    // connect to the fake controller.
    first->reject();
    QCOMPARE(g_project_store->m_routes.m_route_default, 0u);
    QCOMPARE(fake.accepted_count(), 0);

    // QPointer becomes null when its dialog is destroyed, so this shows that the old list is gone
    // by the time slot_target() returns and does not pile up as a child of the window.
    QPointer<QDialog> old(first);
    w.slot_target();
    QVERIFY(old.isNull());
    w.target_list()->accept();
    QCOMPARE(g_project_store->m_routes.m_route_default, 1u);
    QVERIFY(fake.wait_for_message(9));
    // Read back through a second store: the choice has to be in the file, not only in the window's
    // memory.
    ZT_Project_Store reread;
    QVERIFY(reread.load(m_local.toUtf8()));
    QCOMPARE(reread.m_routes.m_route_default, 1u);
    reread.close_project();

    // A negative choice becomes route 0.
    w.target_choice = -3;
    w.slot_target();
    w.target_list()->accept();
    // m_route_default is unsigned. Without the limit -3 would turn into 4294967293, far past the
    // two routes.
    QCOMPARE(g_project_store->m_routes.m_route_default, 0u);
}

// Geometry and window state are stored under two different application names, and both have to be
// filled. The first window is destroyed before the second is built, which must have the size
// already without being shown.
void Tst_App_Window::close_saves_geometry()
{
    {
        Test_App w;
        w.show();
        w.resize(640, 480);
        QVERIFY(w.close());
    }
    QVERIFY(!QSettings(QStringLiteral("tarnovalis-APP-V2"), QStringLiteral("ViewState"))
                 .value(QStringLiteral("_geometry"))
                 .toByteArray()
                 .isEmpty());
    QVERIFY(!QSettings(QStringLiteral("tarnovalis-APP-V2"), QStringLiteral("_ViewState_0"))
                 .value(QStringLiteral("_windowState"))
                 .toByteArray()
                 .isEmpty());
    Test_App again;
    QCOMPARE(again.size(), QSize(640, 480));
}

// The countdown runs in seconds: 7 * 24 * 3600 = 604800, one week. Of the intervals tried, the
// 1000 ms tick counts and the 100 and 10000 ms ticks leave it alone.
void Tst_App_Window::version_countdown()
{
    Test_App w;
    QCOMPARE(w.version_countdown(), 604800);
    w.tick(1000);
    QCOMPARE(w.version_countdown(), 604799);
    w.tick(100);
    w.tick(10000);
    QCOMPARE(w.version_countdown(), 604799);
    // One second is already gone, so 604799 further ticks bring the count to 0, where it starts
    // again at 604800 instead of going below.
    for (int i = 0; i < 604799; ++i)
        w.tick(1000);
    QCOMPARE(w.version_countdown(), 604800);
}

// The users of a page are a list separated by semicolons, compared with the user of the current
// route including case. The empty part in "anna;;bob" must not match an empty user, "root" passes
// any list tried here, and without a route even a page open to everybody is hidden.
void Tst_App_Window::page_visibility_data()
{
    QTest::addColumn<QByteArray>("route_user"); // "-": no route
    QTest::addColumn<QByteArray>("users");
    QTest::addColumn<bool>("visible");
    QTest::newRow("no route") << QByteArray("-") << QByteArray() << false;
    QTest::newRow("everybody") << QByteArray("anna") << QByteArray() << true;
    QTest::newRow("root sees all") << QByteArray("root") << QByteArray("bob") << true;
    QTest::newRow("listed") << QByteArray("bob") << QByteArray("anna;;bob") << true;
    QTest::newRow("empty user") << QByteArray() << QByteArray("anna;;bob") << false;
    QTest::newRow("case") << QByteArray("Anna") << QByteArray("anna") << false;
}

void Tst_App_Window::page_visibility()
{
    QFETCH(QByteArray, route_user);
    QFETCH(QByteArray, users);
    QFETCH(bool, visible);
    QList<ZT_Routes::_route> routes;
    if (route_user != "-")
        routes.append(app_route("127.0.0.1:1", route_user));
    QVERIFY(app_write_project(m_local.toUtf8(), "{g}", 1, routes));
    Test_App w;
    // The page need not belong to the project; the window judges the record it is handed against
    // its own route.
    ZT_GUI_Page page;
    page.m_str_users = users;
    QCOMPARE(w.isPageVisible(page), visible);
}

// The route user is "anna", so of the lists "", "bob" and "anna;bob" the first and third let her
// in: two pages, and pages().at(1) is {p2}. Later page steps count within these built pages and
// not within the project.
void Tst_App_Window::pages_built_for_route_user()
{
    {
        ZT_Project_Store store;
        QVERIFY(store.load(m_local.toUtf8()));
        store.reset();
        store.create_tables();
        store.m_project.m_str_gud = "{g}";
        store.m_routes.m_list_route = {app_route("127.0.0.1:1", "anna")};
        const char *users[] = {"", "bob", "anna;bob"};
        for (int i = 0; i < 3; ++i) {
            ZT_GUI_Page p;
            p.m_str_guid = "{p" + QByteArray::number(i) + "}";
            p.m_str_users = users[i];
            store.m_gui_pages.append(p);
        }
        QVERIFY(store.save(false, true));
        store.close_project();
    }
    CZT_Forgel_Main_App w(nullptr);
    QCOMPARE(w.pages().size(), 2);
    QCOMPARE(w.page_stack()->count(), 2);
    QVERIFY(w.pages_ready());
    QVERIFY(!w.current_page()); // nothing shown yet
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.current_page() == w.pages().at(0));
    // With two pages built, the next page is also the last one, so goHomePage() has a way to go
    // back.
    w.goNextPage();
    QVERIFY(w.current_page() == w.pages().at(1));
    w.goHomePage();
    QVERIFY(w.current_page() == w.pages().at(0));
}

// A desktop without touch: a mouse drag across the page turns it as a swipe
// does (right or down: the next page, left or up: the previous one), by
// the larger distance; short drags, other buttons and drags of a control
// that turns pages itself do not.
void Tst_App_Window::mouse_drag_turns_pages_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("to");
    // Kept as int because the column is declared as int; QFETCH needs the type of the column
    // exactly.
    const int left = Qt::LeftButton;
    QTest::newRow("right: next") << 0 << "page" << QPoint(120, 0) << left << 1;
    QTest::newRow("down: next") << 0 << "page" << QPoint(0, 90) << left << 1;
    // The larger distance decides: 120 to the right beats 60 up, so the page turns forward
    // although up alone would turn it back.
    QTest::newRow("mostly right, a little up: next") << 0 << "page" << QPoint(120, -60) << left << 1;
    QTest::newRow("left: previous") << 1 << "page" << QPoint(-120, 0) << left << 0;
    QTest::newRow("up: previous") << 1 << "page" << QPoint(0, -90) << left << 0;
    QTest::newRow("left on the first page: stays") << 0 << "page" << QPoint(-120, 0) << left << 0;
    QTest::newRow("right on the last page: stays") << 1 << "page" << QPoint(120, 0) << left << 1;
    // This row and the next mark the limit: the drag has to be longer than 50 px.
    QTest::newRow("51 px: next") << 0 << "page" << QPoint(51, 0) << left << 1;
    QTest::newRow("50 px: stays") << 0 << "page" << QPoint(50, 0) << left << 0;
    QTest::newRow("from a tile: next") << 0 << "tile" << QPoint(120, 0) << left << 1;
    // The same drag of 90 down turns the page when it starts on the page itself. The strip keeps
    // it for its own use, so the page stays.
    QTest::newRow("page navigation strip: its own") << 0 << "strip" << QPoint(0, 90) << left << 0;
    QTest::newRow("right button: stays") << 0 << "page" << QPoint(120, 0) << int(Qt::RightButton) << 0;
}

void Tst_App_Window::mouse_drag_turns_pages()
{
    QFETCH(int, from);
    QFETCH(QString, where);
    QFETCH(QPoint, drag);
    QFETCH(int, button);
    QFETCH(int, to);
    // Declared before the window and therefore destroyed after it, so the mode holds for the
    // window's whole life.
    const tt::Scoped_Value<bool> app(g_app_mode, true); // as start-up sets it
    // A switch tile and a page navigation strip on each page.
    QVERIFY(write_two_tile_pages({"0", "1"}, 109, 1504));
    Test_App w;
    w.resize(1000, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.slot_hor();
    // The start point below is computed from the page size, so the bar has to be out of the way
    // before that.
    QVERIFY(w.bottom_bar()->isHidden());
    QCOMPARE(w.pages().size(), 2);
    w.goPage(from);
    CZT_Gui_Control_Container *page = w.current_page();
    QVERIFY(page == w.pages().at(from));
    QWidget *target = page;
    if (where != QLatin1String("page")) {
        const int typ = where == QLatin1String("tile") ? 109 : 1504;
        // Cleared first, so that a control that is missing fails the check below instead of the
        // drag silently going to the page.
        target = nullptr;
        for (CZT_Gui_Control *c : page->m_list_controls)
            if (c->m_record.m_typ == typ)
                target = c;
        QVERIFY(target);
    }
    // On the page the drag starts low down, 120 above the lower edge, to stay clear of the tiles
    // at the top; 90 down still ends 30 inside. On a tile of 300 x 150 the start is (90, 37), and
    // 120 to the right ends at 210, still within it.
    const QPoint start = where == QLatin1String("page") ? QPoint(page->width() / 2 - 60, page->height() - 120)
                                                        : QPoint(target->width() / 2 - 60, target->height() / 4);
    const auto b = Qt::MouseButton(button);
    QTest::mousePress(target, b, Qt::NoModifier, start);
    // Moves half way first and then to the end, as a real drag arrives in several steps and not in
    // one jump.
    QTest::mouseMove(target, start + drag / 2);
    QTest::mouseMove(target, start + drag);
    QTest::mouseRelease(target, b, Qt::NoModifier, start + drag);
    // For a row that must not turn the page, "to" equals "from", so this one check serves both
    // outcomes.
    QVERIFY(w.current_page() == w.pages().at(to));
}

// A popup opened by a tap takes the keyboard focus: Escape, as the window
// hands it to its focus widget, closes it at once, and the focus goes back
// to the tile. Each kind three times.
void Tst_App_Window::popup_of_a_tap_closes_with_escape()
{
    const tt::Scoped_Value<bool> app(g_app_mode, true);
    // A clock tile linked to no clock, a dimmer.
    QVERIFY(write_two_tile_pages({""}, 111, 108));
    Test_App w;
    w.resize(1000, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The keyboard focus belongs to the active window; without this the tile and the popup could
    // not pass it between them.
    QApplication::setActiveWindow(&w);
    CZT_Gui_Control_Container *page = w.current_page();
    QVERIFY(page);
    // Looks for a visible popup among all descendants of the page. Being found is not enough,
    // since a closed popup may still exist as a hidden child.
    auto shown_popup = [page]() -> CZT_Gui_Control_Popup_Base * {
        for (CZT_Gui_Control_Popup_Base *p : page->findChildren<CZT_Gui_Control_Popup_Base *>())
            if (p->isVisible())
                return p;
        return nullptr;
    };
    for (CZT_Gui_Control *tile : page->m_list_controls) {
        // The clock tile opens wherever it is hit, here at (20, 20); the dimmer is tapped in the
        // middle of its bar.
        QPoint at(20, 20);
        if (auto *dimmer = qobject_cast<CZT_Gui_Control_App_Dimmer *>(tile))
            at = dimmer->m_rect_bar.center();
        for (int run = 0; run < 3; ++run) {
            const QString what = QStringLiteral("type %1, run %2").arg(tile->m_record.m_typ).arg(run);
            QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, at);
            CZT_Gui_Control_Popup_Base *popup = shown_popup();
            QVERIFY2(popup, qPrintable(what));
            // Sent to the window and not to the popup: the key reaches the popup only if the popup
            // really took the focus.
            QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
            // No waiting: the popup has to be hidden as soon as the key is handled.
            QVERIFY2(!shown_popup(), qPrintable(what));
            // The focus has to be back on the tile, which also gives the next run the same
            // starting point.
            QVERIFY2(w.focusWidget() == tile, qPrintable(what));
        }
    }
}

// Test_App records the ticks in place of passing them on, so the list shows that each interval
// arrives once, unchanged and in order.
void Tst_App_Window::ticks_reach_pages()
{
    Test_App w;
    // Drops anything recorded while the window was built.
    w.page_ticks.clear();
    w.tick(100);
    w.tick(300);
    QCOMPARE(w.page_ticks, (QList<int>{100, 300}));
    ZT_Addr_Tgm tgm;
    w.on_telegram(tgm);
    QCOMPARE(w.telegrams, 1);
}

// Opens the same dialog three times: cancelled, accepted with full screen on, accepted with it
// off. The window has to take its state from the values just confirmed, and a cancelled tick must
// leave no trace.
void Tst_App_Window::settings_accepted_sets_window_state()
{
    Test_App w;
    w.show();
    // The form is made when the window first opens the dialog.
    QVERIFY(!g_settings->form_made());

    // Rejected: nothing changes.
    w.slot_settings();
    QVERIFY(g_settings->isVisible());
    // Can only be looked up now: the form and its children do not exist before the first opening.
    // The pointers stay in use for the later openings, so the form has to be kept between them.
    auto *full = g_settings->findChild<QCheckBox *>(QStringLiteral("m_checkBox_Fullscreen"));
    auto *buttons = g_settings->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(full && buttons);
    full->setChecked(true);
    g_settings->reject();
    QVERIFY(!w.isFullScreen());

    // Accepted: the values just confirmed count.
    w.slot_settings();
    // Ticked again, since the tick of the cancelled round must not be relied on.
    full->setChecked(true);
    // Raises the button box's own signal, so the dialog goes the way that its OK button takes.
    emit buttons->accepted();
    QVERIFY(!g_settings->isVisible());
    QVERIFY(w.isFullScreen());
    QCOMPARE(g_settings->_m_app_full_screen, 1u);

    w.slot_settings();
    full->setChecked(false);
    emit buttons->accepted();
    QVERIFY(!w.isFullScreen());
}

// The window sits in the bottom right corner; the wizard opened by the start
// still lies wholly on the screen, in its middle.
void Tst_App_Window::wizard_at_start_centred_on_screen()
{
    CZT_Forgel_Main_App w;
    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const QRect area = screen->availableGeometry();
    // Leaves the window 20 px from the right and lower edges. On a screen of 1920 x 1080 without
    // panels it starts at (1599, 859) with its middle at x 1749, so a wizard wider than about 340
    // px would run off the screen if it were centred on the window.
    w.setGeometry(area.right() - 320, area.bottom() - 220, 300, 200);
    w.show();
    QVERIFY(w.wizard_open());
    QDialog *wizard = w.wizard();
    // The frame around the wizard can only be measured once the wizard is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    const QRect g = wizard->frameGeometry();
    QVERIFY2(area.contains(g), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())));
    // Placed before the window frame was known: off by at most that frame.
    const QSize frame = g.size() - wizard->geometry().size();
    // Allows half the frame plus one pixel for rounding: a frame that adds 30 px in total gives 30
    // / 2 + 1 = 16, no frame at all gives 1.
    QVERIFY(qAbs(g.center().x() - area.center().x()) <= frame.width() / 2 + 1);
    QVERIFY(qAbs(g.center().y() - area.center().y()) <= frame.height() / 2 + 1);
    // Guards against a wizard that fits the screen only because it was squeezed below the size its
    // content needs.
    QVERIFY(wizard->width() >= wizard->minimumSizeHint().width());
    QVERIFY(wizard->height() >= wizard->minimumSizeHint().height());
    wizard->reject();
}

// The first start in full screen: the wizard is shown when its window is
// already on the screen, so that a window manager knows the window it belongs
// to and keeps it above that window.
void Tst_App_Window::wizard_at_start_above_full_screen_window()
{
    app_settings(m_dir->path(), true);
    // Records the state of the window at the moment the wizard gets its show event. Checked after
    // the start, the window would be on the screen in either order and the test would prove
    // nothing.
    struct Watch : QObject {
        QWidget *window = nullptr;
        int shown = 0;
        bool window_on_screen = false;
        bool window_full_screen = false;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            auto *dlg = qobject_cast<CZT_Dlg_App_Wizard *>(o);
            if (dlg && e->type() == QEvent::Show && window) {
                ++shown;
                window_on_screen = window->windowHandle() && window->windowHandle()->isVisible();
                window_full_screen = window->isFullScreen();
            }
            // Only watches: false lets each event go on to its receiver.
            return false;
        }
    } watch;
    // Built before the filter is installed, so a wizard shown by the constructor would not be
    // counted and the check for one showing would fail.
    std::unique_ptr<CZT_Forgel_Main_App> w(new CZT_Forgel_Main_App);
    watch.window = w.get();
    // Installed on the application object, the filter sees the events of all widgets in this
    // thread, including a wizard that does not exist yet.
    qApp->installEventFilter(&watch);
    // As the program shows it.
    if (g_settings && g_settings->_m_app_full_screen)
        w->showFullScreen();
    else
        w->show();
    qApp->removeEventFilter(&watch);
    QVERIFY(w->isFullScreen());
    QVERIFY(w->wizard_open());
    QCOMPARE(watch.shown, 1);
    QVERIFY(watch.window_on_screen);
    QVERIFY(watch.window_full_screen);
    // The wizard belongs to the window.
    QDialog *wizard = w->wizard();
    QVERIFY(wizard->windowHandle());
    // The transient parent is what tells a window manager which window the wizard has to stay
    // above.
    QCOMPARE(wizard->windowHandle()->transientParent(), w->windowHandle());
    QVERIFY(wizard->isModal());
    wizard->reject();
}

// Uses CZT_Forgel_Main_App itself, because Test_App puts plain dialogs in place of these two and
// would hide a wrong type.
void Tst_App_Window::real_wizard_and_target_list()
{
    {
        CZT_Forgel_Main_App w;
        w.show();
        QVERIFY(w.wizard_open());
        QVERIFY(qobject_cast<CZT_Dlg_App_Wizard *>(w.wizard()));
        QVERIFY(w.wizard()->isVisible());
        // The wizard is closed and its window destroyed before the project file is written anew
        // for the second part.
        w.wizard()->reject();
        QVERIFY(!w.wizard_open());
    }
    QVERIFY(app_write_project(m_local.toUtf8(), "{g}", 1, {app_route("127.0.0.1:1"), app_route("127.0.0.1:2")}));
    CZT_Forgel_Main_App w;
    w.slot_target();
    auto *list = qobject_cast<CZT_Dlg_App_Target *>(w.target_list());
    QVERIFY(list);
    QVERIFY(list->isVisible());
    // Stands for the row a user would have picked; accept() then hands this index to the window.
    list->m_selected_index = 1;
    list->accept();
    QCOMPARE(g_project_store->m_routes.m_route_default, 1u);
    QVERIFY(w.windowTitle().endsWith(QStringLiteral("127.0.0.1:2")));
}

void Tst_App_Window::target_choice_writes_routes_only_data()
{
    QTest::addColumn<bool>("remove");
    QTest::newRow("another route chosen") << false;
    QTest::newRow("a route deleted") << true;
}

// Another program changed zt_app.ztp while the window had it open, a route
// of its own among the changes; the user's choice in the target list
// ("Zielsystem", the status button) changes the routes as the file holds
// them, every other change stays in the file.
void Tst_App_Window::target_choice_writes_routes_only()
{
    // Both cases end on "zweite", the fake controller, but at different places. Choosing row 1
    // leaves erste, zweite, dritte with 1 as the current route; deleting row 0 leaves zweite,
    // dritte with 0.
    QFETCH(bool, remove);
    tt::Fake_Controller fake;
    QVERIFY(fake.listen());
    QVERIFY(app_write_project(m_local.toUtf8(), "{g}", 1,
                              {app_route_named("erste", "127.0.0.1:1"), app_route_named("zweite", fake.host_port())}));
    CZT_Forgel_Main_App w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    {
        // Plays the other program: it loads, changes and saves the file while the window still
        // holds the older state. The block ends its store before the window writes.
        ZT_Project_Store other;
        QVERIFY(other.load(m_local.toUtf8()));
        other.m_project.m_str_name = "Anderer";
        ZT_GUI_Page page;
        page.m_str_guid = "{00000000-0000-4000-8000-0000000000c7}";
        page.m_str_caption = "Neu von dort";
        other.m_gui_pages.append(page);
        other.m_routes.m_list_route.append(app_route_named("dritte", "127.0.0.1:3"));
        QVERIFY(other.save(true, true));
    }
    CZT_Dlg_App_Target *list = open_target_list(w);
    QVERIFY(list);
    QListWidget *rows = target_rows(list);
    // The list still shows the window's own two routes; the third is known to the file alone until
    // the window writes.
    QCOMPARE(rows->count(), 2);
    if (remove) {
        // Deletes "erste", the route in use, so the indexes of the remaining routes move down by
        // one.
        click_target_row(rows, 0);
        delete_target_route(list);
        // The rows of the routes written: the other program's route too.
        QCOMPARE(rows->count(), 2);
        QCOMPARE(rows->item(0)->text(), QStringLiteral("zweite"));
        QCOMPARE(rows->item(1)->text(), QStringLiteral("dritte"));
        // "zweite" has moved from row 1 to row 0 and is chosen there.
        click_target_row(rows, 0);
    } else {
        click_target_row(rows, 1);
    }
    accept_target_list(list);
    // Message 9 at the fake controller shows that the window connected to "zweite" after the
    // write.
    QVERIFY(fake.wait_for_message(9));
    ZT_Project_Store reread;
    QVERIFY(reread.load(m_local.toUtf8()));
    // Name and page come from the other program. Had the window saved its whole project, the old
    // name would be back and the page gone.
    QCOMPARE(reread.m_project.m_str_name, QByteArray("Anderer"));
    QCOMPARE(reread.m_gui_pages.size(), 1);
    QCOMPARE(reread.m_routes.m_list_route.size(), remove ? 2 : 3);
    QCOMPARE(reread.m_routes.m_list_route.last().m_str_name, QByteArray("dritte"));
    QCOMPARE(reread.m_routes.m_route_default, remove ? 0u : 1u);
    QCOMPARE(reread.m_routes.get_default_route()->m_str_name, QByteArray("zweite"));
    // The window holds the routes written.
    QCOMPARE(g_project_store->m_routes.m_list_route.size(), remove ? 2 : 3);
    QCOMPARE(g_project_store->m_routes.m_route_default, remove ? 0u : 1u);
}

// The modes are octal: 0644 lets everyone read, 0666 also write, 0640 lets the group read. The
// rows cover three different settings files, as each is read at its own place in the window.
void Tst_App_Window::settings_files_narrowed_when_read_data()
{
    QTest::addColumn<QString>("org");
    QTest::addColumn<QString>("app");
    QTest::addColumn<int>("mode");
    QTest::newRow("Common 0644") << "tarnovalis-V2" << "Common" << 0644;
    QTest::newRow("Common 0666") << "tarnovalis-V2" << "Common" << 0666;
    QTest::newRow("window geometry 0644") << "tarnovalis-APP-V2" << "ViewState" << 0644;
    QTest::newRow("window state 0640") << "tarnovalis-APP-V2" << "_ViewState_0" << 0640;
}

// Only the operator program runs: a settings file that others may read
// (Common holds the panel password and the link key) is narrowed to its
// owner as soon as the window reads it, without a write of its own.
void Tst_App_Window::settings_files_narrowed_when_read()
{
    QFETCH(QString, org);
    QFETCH(QString, app);
    QFETCH(int, mode);
    QString file;
    {
        // Creates the file with one value in it. The block ends the QSettings object before the
        // mode is changed, so no late write of it can touch the file afterwards.
        QSettings s(org, app);
        if (app == QLatin1String("Common"))
            s.setValue(QStringLiteral("m_str_panel_password"), QStringLiteral("4711"));
        else
            s.setValue(QStringLiteral("probe"), 1);
        s.sync();
        file = s.fileName();
    }
    QVERIFY(::chmod(QFile::encodeName(file).constData(), mode_t(mode)) == 0);
    const QByteArray before = app_read_file(file);
    struct stat st {};
    // Building the window is enough; it is neither shown nor closed, so a save on closing cannot
    // be what narrows the file.
    Test_App w;
    QVERIFY(::stat(QFile::encodeName(file).constData(), &st) == 0);
    // The mask drops the file type bits of st_mode and leaves the permissions, which have to be
    // read and write for the owner alone.
    QCOMPARE(int(st.st_mode & 0777), 0600);
    QCOMPARE(app_read_file(file), before);
    // The narrowed file has to stay readable for the program itself, so the stored value must
    // still arrive in the settings.
    if (app == QLatin1String("Common"))
        QCOMPARE(g_settings->m_str_panel_password, QStringLiteral("4711"));
}

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included after it;
// without that the meta object is missing when the test is linked.
TARNO_TEST_MAIN(Tst_App_Window)
#include "tst_app_window.moc"
