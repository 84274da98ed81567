// The operator window's own file zt_app.ztp at start, as others may leave
// it: locked by another program's save, left by a first start cut short
// (no tables, or tables and no project record), or no regular file at all.
// What the window then holds, what it says and what is on disk.
#include <QtTest>

#include <QUuid>
#include <sys/stat.h>

#include "model/zt_project.h"
#include "store/zt_project_store.h"
#include "support/other_program.h"
#include "support/test_registry.h"
#include "tarno_valis_common/zt_globals.h"
#include "app_online_fixture.h"
#include "tst_app_support.h"

namespace {

// Every table of the schema is in the file.
QStringList missing_tables(const QString &path)
{
    QStringList missing;
    ZT_Database db;
    if (!db.open(path.toUtf8(), false))
        return {QStringLiteral("(no file)")};
    for (const char *table : ZT_Project_Store::schema_tables()) {
        ZT_Statement st;
        st.prepare(db.handle(), "SELECT name FROM sqlite_master WHERE type='table' AND name=?");
        st.bind_text(1, QByteArray(table));
        if (st.step() != 100) // SQLITE_ROW
            missing << QString::fromLatin1(table);
    }
    return missing;
}

} // namespace

class Tst_App_Local_File : public QObject, private App_Folder_Fixture {
    Q_OBJECT
private slots:
    void init() { folder_up(); }
    void cleanup() { folder_down(); }
    void lock_shorter_than_the_wait();
    void lock_longer_than_the_wait();
    void first_start_cut_short_data();
    void first_start_cut_short();
    void no_regular_file();
};

// Another program's save holds the lock for about 2 s while the window
// starts: the window waits and ends with the file as that save left it.
void Tst_App_Local_File::lock_shorter_than_the_wait()
{
    QVERIFY(app_write_project(m_local.toUtf8(), "{g}", 77, {app_route("127.0.0.1:1")}));
    tt::File_Lock_Holder other;
    QVERIFY(other.start(m_local, "UPDATE ZT_ROUTES SET DATA=replace(DATA,'controller','Keller');", 2000));
    Test_App w;
    QVERIFY(other.committed());
    QVERIFY(g_project_store->is_project_open());
    QCOMPARE(g_project_store->m_project.m_str_gud, QByteArray("{g}"));
    QCOMPARE(g_project_store->m_routes.m_list_route.size(), 1);
    QCOMPARE(g_project_store->m_routes.m_list_route.at(0).m_str_name, QByteArray("Keller"));
    w.show();
    QCOMPARE(w.boxes.size(), 0);
    QCOMPARE(w.wizards_made, 0);
    QVERIFY(w.windowTitle().contains(QStringLiteral("[zt_app]")));
}

// Held past the wait: the window says why, offers no wizard over the file
// and writes nothing to it.
void Tst_App_Local_File::lock_longer_than_the_wait()
{
    QVERIFY(app_write_project(m_local.toUtf8(), "{g}", 77, {}));
    const QByteArray before = app_read_file(m_local);
    tt::File_Lock_Holder other;
    QVERIFY(other.start(m_local, QByteArray(), -1));
    Test_App w;
    other.release();
    QVERIFY(other.committed());
    QVERIFY(!g_project_store->is_project_open());
    w.show();
    QCOMPARE(w.boxes.size(), 1);
    QCOMPARE(w.boxes.at(0).icon, QMessageBox::Critical);
    QCOMPARE(w.boxes.at(0).text,
             QStringLiteral("Fehler beim Öffnen der Datei\n") + m_local + QStringLiteral("\ndatabase is locked"));
    QCOMPARE(w.wizards_made, 0);
    QVERIFY(!w.wizard_open());
    QVERIFY(w.windowTitle().contains(QStringLiteral("[Unbenannt]")));
    QCOMPARE(app_read_file(m_local), before);
    QVERIFY(!QFile::exists(m_local + QStringLiteral("-journal")));
}

void Tst_App_Local_File::first_start_cut_short_data()
{
    // SQL run on the file first; "-": a file of no bytes.
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("routed");
    QTest::newRow("no bytes") << QByteArray("-") << false;
    QTest::newRow("some tables") << QByteArray("CREATE TABLE ZT_PROJECT(DATA TEXT);"
                                               "CREATE TABLE ZT_SETTINGS_KNX(DATA TEXT);")
                                 << false;
    QTest::newRow("every table, no project record") << QByteArray("schema") << false;
    QTest::newRow("a route, no project record") << QByteArray("route") << true;
}

// A kill or power cut during the very first start leaves zt_app.ztp without
// tables or without its project record: the next start makes it whole, in
// one transaction, keeping what rows it has.
void Tst_App_Local_File::first_start_cut_short()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, routed);
    {
        QFile f(m_local);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    if (script == "schema" || script == "route") {
        ZT_Project_Store s;
        QVERIFY(s.open(m_local.toUtf8(), false));
        QVERIFY(s.create_tables());
        if (script == "route") {
            s.m_routes.m_list_route = {app_route("127.0.0.1:1")};
            QVERIFY(s.write_record("ZT_ROUTES", s.m_routes, true));
        }
        s.close();
    } else if (script != "-") {
        ZT_Database db;
        QVERIFY(db.open(m_local.toUtf8(), false));
        QVERIFY(db.exec(script.constData()));
    }

    std::unique_ptr<Test_App> w(new Test_App);
    QVERIFY(g_project_store->is_project_open());
    QCOMPARE(missing_tables(m_local), QStringList());
    ZT_Project_Store disk;
    QVERIFY(disk.load(m_local.toUtf8()));
    QVERIFY(disk.read_project_record());
    QCOMPARE(disk.m_project.m_str_name, QByteArray("zt_app.ztp"));
    QCOMPARE(disk.m_project.m_str_comment, QByteArray("zt_app.ztp"));
    const QByteArray guid = disk.m_project.m_str_gud;
    QVERIFY(!QUuid(QString::fromLatin1(guid)).isNull());
    QCOMPARE(guid, g_project_store->m_project.m_str_gud);
    QVERIFY(disk.m_project.m_tm_modified > 0);
    QCOMPARE(disk.m_routes.m_list_route.size(), routed ? 1 : 0);
    disk.close_project();

    w->show();
    QCOMPARE(w->boxes.size(), 0);
    // The set-up wizard only where the file has no route.
    QCOMPARE(w->wizards_made, routed ? 0 : 1);
    w.reset();
    // Made whole once: a second start takes it as it is.
    const QByteArray whole = app_read_file(m_local);
    w.reset(new Test_App);
    QCOMPARE(g_project_store->m_project.m_str_gud, guid);
    w.reset();
    QCOMPARE(app_read_file(m_local), whole);
}

// A FIFO at the local copy's path: refused before anything would block on
// it; the window says so and goes on without a project or wizard.
void Tst_App_Local_File::no_regular_file()
{
    QCOMPARE(::mkfifo(QFile::encodeName(m_local).constData(), 0600), 0);
    tt::Block_Watch watch("start on a FIFO");
    Test_App w;
    QVERIFY(!g_project_store->is_project_open());
    w.show();
    QCOMPARE(w.boxes.size(), 1);
    QCOMPARE(w.boxes.at(0).text, QStringLiteral("Die Datei ist kein Projekt: ") + m_local);
    QCOMPARE(w.wizards_made, 0);
    QVERIFY(!QFileInfo(m_local).isFile());
    QVERIFY(QFileInfo::exists(m_local));
}

TARNO_TEST_MAIN(Tst_App_Local_File)

#include "tst_app_local_file.moc"
