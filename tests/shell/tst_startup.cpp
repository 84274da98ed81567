/*
 * Checks what the program sets up as it starts: folders derived from its path, command line
 * switches, locale and font of the application, environment values for the platform plugin, and a
 * filter on native X events. The tests with rows take pure inputs from a _data slot and compare
 * results column by column. The others work on state of the whole process, such as the global
 * folder names, the current directory, LC_NUMERIC and the application object. Tests that rely on
 * zt_setup_application call it themselves, so they do not depend on the order of the slots.
 */
#include <QtTest>

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QWidget>
#include <QTemporaryDir>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "shell/zt_application.h"
#include "shell/zt_program_folders.h"
#include "tarno_valis_common/zt_globals.h"
#include "support/test_registry.h"

// QtTest runs the private slots in the order they are declared. A slot named like another with
// _data added is no test of its own: it fills the rows, and its partner then runs once per row.
class Tst_Startup : public QObject {
    Q_OBJECT
private slots:
    void folders_data();
    void folders();
    void folders_without_parents();
    void init_sets_globals_and_folders();
    void switches_data();
    void switches();
    void numbers_stay_in_c_locale();
    void font_without_hinting();
    void platform_settings_data();
    void platform_settings();
    void gone_frame_error_dropped();
};

// Expected rules: exe is the path up to and including its last separator, install is one folder
// above that, and project is install plus "project". If the install path already holds "project"
// in lower case, even inside a longer name such as "projects", nothing is added.
void Tst_Startup::folders_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<char>("sep");
    QTest::addColumn<QByteArray>("exe");
    QTest::addColumn<QByteArray>("install");
    QTest::addColumn<QByteArray>("project");

    QTest::newRow("windows plain") << QByteArray("C:\\Prog\\Tool\\bin\\app.exe") << '\\'
                                   << QByteArray("C:\\Prog\\Tool\\bin\\") << QByteArray("C:\\Prog\\Tool\\")
                                   << QByteArray("C:\\Prog\\Tool\\project\\");
    QTest::newRow("windows path holds project")
        << QByteArray("D:\\project\\app\\bin\\app.exe") << '\\' << QByteArray("D:\\project\\app\\bin\\")
        << QByteArray("D:\\project\\app\\") << QByteArray("D:\\project\\app\\");
    // With no separator there is no exe folder to cut off, so the whole name is taken as the
    // install folder and gets a separator.
    QTest::newRow("windows no backslash") << QByteArray("app.exe") << '\\' << QByteArray() << QByteArray("app.exe\\")
                                          << QByteArray("app.exe\\project\\");
    // Above a root there is no parent to go to, so the exe and install folders are the same.
    QTest::newRow("windows drive root") << QByteArray("C:\\app.exe") << '\\' << QByteArray("C:\\")
                                        << QByteArray("C:\\") << QByteArray("C:\\project\\");
    // The search for "project" minds upper and lower case: "Project" does not count, and the
    // folder is added.
    QTest::newRow("windows project case differs")
        << QByteArray("E:\\Project\\bin\\app.exe") << '\\' << QByteArray("E:\\Project\\bin\\")
        << QByteArray("E:\\Project\\") << QByteArray("E:\\Project\\project\\");
    QTest::newRow("linux plain") << QByteArray("/opt/tarnovalis/bin/tarnovalis") << '/'
                                 << QByteArray("/opt/tarnovalis/bin/") << QByteArray("/opt/tarnovalis/")
                                 << QByteArray("/opt/tarnovalis/project/");
    QTest::newRow("linux project in path")
        << QByteArray("/home/u/projects/tv/bin/tarnovalis") << '/' << QByteArray("/home/u/projects/tv/bin/")
        << QByteArray("/home/u/projects/tv/") << QByteArray("/home/u/projects/tv/");
    QTest::newRow("linux in root") << QByteArray("/tarnovalis") << '/' << QByteArray("/") << QByteArray("/")
                                   << QByteArray("/project/");
    // The separator is passed in and not taken from the platform, so both kinds of path can be
    // tested on one system. With '/' a backslash is part of a folder name.
    QTest::newRow("linux backslash is no separator")
        << QByteArray("/opt/a\\b/bin/x") << '/' << QByteArray("/opt/a\\b/bin/") << QByteArray("/opt/a\\b/")
        << QByteArray("/opt/a\\b/project/");
}

void Tst_Startup::folders()
{
    QFETCH(QByteArray, path);
    QFETCH(char, sep);
    QFETCH(QByteArray, exe);
    QFETCH(QByteArray, install);
    QFETCH(QByteArray, project);
    const ZT_Program_Folders f = zt_program_folders(path, true, sep);
    QCOMPARE(f.exe_folder, exe);
    QCOMPARE(f.install_folder, install);
    QCOMPARE(f.default_project_folder, project);
}

// With false as second argument the path is the install folder itself: nothing is cut off, the
// missing separator is added and the exe folder stays empty.
void Tst_Startup::folders_without_parents()
{
    const ZT_Program_Folders f = zt_program_folders("C:\\Prog\\Tool", false, '\\');
    QVERIFY(f.exe_folder.isEmpty());
    QCOMPARE(f.install_folder, QByteArray("C:\\Prog\\Tool\\"));
    QCOMPARE(f.default_project_folder, QByteArray("C:\\Prog\\Tool\\project\\"));
}

void Tst_Startup::init_sets_globals_and_folders()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // The temporary path may lead through a symbolic link. The canonical form is needed for the
    // comparison with the current directory below, which is made canonical too.
    const QString root = QDir(tmp.path()).canonicalPath();
    // Just inst/bin is made here. inst/project must come from the call under test, and the program
    // file itself need not exist.
    QVERIFY(QDir(root).mkpath(QStringLiteral("inst/bin")));
    // The call makes inst the current directory. The old one is set again before tmp goes out of
    // scope and removes its tree.
    const QString old_cwd = QDir::currentPath();

    init_program_folders(QFile::encodeName(root + QStringLiteral("/inst/bin/tarnovalis")), true);

    QCOMPARE(g_exe_folder, QFile::encodeName(root + QStringLiteral("/inst/bin/")));
    QCOMPARE(g_program_folder, g_exe_folder);
    QCOMPARE(g_install_folder, QFile::encodeName(root + QStringLiteral("/inst/")));
    QCOMPARE(g_default_project_folder, QFile::encodeName(root + QStringLiteral("/inst/project/")));
    QCOMPARE(QDir::current().canonicalPath(), root + QStringLiteral("/inst"));
    QVERIFY(QDir(root + QStringLiteral("/inst/project")).exists());

    // A second run finds the folder there: no error, nothing changes.
    init_program_folders(QFile::encodeName(root + QStringLiteral("/inst/bin/tarnovalis")), true);
    QVERIFY(QDir(root + QStringLiteral("/inst/project")).exists());
    QDir::setCurrent(old_cwd);
}

void Tst_Startup::switches_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("app");
    QTest::addColumn<bool>("tray");
    QTest::newRow("none") << QStringList{"prog"} << false << false;
    QTest::newRow("app") << QStringList{"prog", "-app"} << true << false;
    QTest::newRow("tray") << QStringList{"prog", "-tray"} << false << true;
    QTest::newRow("both") << QStringList{"prog", "-tray", "-app"} << true << true;
    // A switch must match as a whole, with its dash and in lower case.
    QTest::newRow("whole words only") << QStringList{"prog", "-apps", "-APP", "-Tray", "tray"} << false << false;
    // Item 0 is the program name, so a program called "-app" does not switch anything on.
    QTest::newRow("program name not read") << QStringList{"-app"} << false << false;
}

void Tst_Startup::switches()
{
    QFETCH(QStringList, args);
    QFETCH(bool, app);
    QFETCH(bool, tray);
    const ZT_Start_Switches sw = zt_read_start_switches(args);
    QCOMPARE(sw.app, app);
    QCOMPARE(sw.tray, tray);
}

void Tst_Startup::numbers_stay_in_c_locale()
{
    // As Qt does on Linux when the environment asks for German.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        QSKIP("no German locale installed");
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    // Shows that the German locale is really in force. Otherwise the check after the set-up would
    // pass without proving anything.
    QCOMPARE(QByteArray(buf), QByteArray("1,5"));

    zt_setup_application(*qApp);
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    QCOMPARE(QByteArray(buf), QByteArray("1.5"));
    // Reading is affected as well as writing: with a decimal comma strtod would stop at the point
    // and return 2.
    QCOMPARE(std::strtod("2.25", nullptr), 2.25);
}

void Tst_Startup::font_without_hinting()
{
    zt_setup_application(*qApp);
    QCOMPARE(QApplication::font().hintingPreference(), QFont::PreferNoHinting);
}

namespace {
// An X error of 32 bytes as the server sends it.
QByteArray x_error(uint8_t code, uint32_t resource, uint8_t major, uint8_t type = 0)
{
    // The offsets are those of xcb_generic_error_t: type at 0 (0 means error), error code at 1,
    // sequence at 2, resource id at 4, major request code at 10. The id is copied in host byte
    // order, as Xlib and xcb clients receive it.
    QByteArray e(32, '\0');
    e[0] = char(type);
    e[1] = char(code);
    e[2] = 0x12; // sequence
    std::memcpy(e.data() + 4, &resource, 4);
    e[10] = char(major);
    return e;
}

// Hands the bytes to the native event filters just as a platform plugin does and returns true if
// one of them takes the event. The array comes by value because the filters get a writable
// pointer.
bool dropped(QByteArray event, const QByteArray &type = QByteArrayLiteral("xcb_generic_event_t"))
{
    long result = 0;
    return QAbstractEventDispatcher::instance()->filterNativeEvent(type, event.data(), &result);
}
} // namespace

// The server's BadWindow answer to Qt's search for the window under the
// pointer, when a window manager's frame is gone as a modal window closes:
// dropped before Qt prints it. Errors about the program's own windows and
// all other errors and events are left to Qt.
void Tst_Startup::gone_frame_error_dropped()
{
    zt_setup_application(*qApp);
    zt_setup_application(*qApp); // a second call installs nothing twice
    QWidget own;
    own.show();
    // The window must exist on the server before its id is used as one of the program's own.
    QVERIFY(QTest::qWaitForWindowExposed(&own));
    const uint32_t own_id = uint32_t(own.windowHandle()->winId());
    const uint32_t frame_id = own_id + 0x100000; // a window of another client
    // The one combination to be dropped: error 3 (BadWindow), request 40 (TranslateCoordinates)
    // and a window that is not ours. The calls below change one of these at a time, or the type of
    // event, and must get false.
    QVERIFY(dropped(x_error(3, frame_id, 40)));
    QVERIFY(!dropped(x_error(3, own_id, 40)));          // one of ours: a real fault
    QVERIFY(!dropped(x_error(3, frame_id, 18)));        // BadWindow of ChangeProperty
    QVERIFY(!dropped(x_error(8, frame_id, 40)));        // BadMatch
    QVERIFY(!dropped(x_error(3, frame_id, 40, 2)));     // not an error: a key press
    QVERIFY(!dropped(x_error(3, frame_id, 40), "windows_generic_MSG"));
}

void Tst_Startup::platform_settings_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("ours");
    QTest::newRow("opaque sibling search") << QByteArray("QT_NO_SUBTRACTOPAQUESIBLINGS") << QByteArray("1");
    QTest::newRow("no OpenGL integration") << QByteArray("QT_XCB_GL_INTEGRATION") << QByteArray("none");
}

// The rule under test is that a value from the user wins and the program fills in just what is
// unset. An empty value counts as set.
void Tst_Startup::platform_settings()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, ours);
    // Kept beside the value, because an empty variable must be put back as empty and an unset one
    // must be unset again.
    const bool was_set = qEnvironmentVariableIsSet(name.constData());
    const QByteArray was = qgetenv(name.constData());
    // Unset: the program's value.
    qunsetenv(name.constData());
    zt_prepare_platform();
    QCOMPARE(qgetenv(name.constData()), ours);
    // Set by the user, even to an empty value: kept.
    for (const QByteArray &user : {QByteArray("xcb_glx"), QByteArray()}) {
        qputenv(name.constData(), user);
        zt_prepare_platform();
        QCOMPARE(qgetenv(name.constData()), user);
        // qgetenv gives an empty result for an unset variable too, so the comparison alone would
        // not show that the empty value was kept.
        QVERIFY(qEnvironmentVariableIsSet(name.constData()));
    }
    if (was_set)
        qputenv(name.constData(), was);
    else
        qunsetenv(name.constData());
}

TARNO_TEST_MAIN(Tst_Startup)
#include "tst_startup.moc"
