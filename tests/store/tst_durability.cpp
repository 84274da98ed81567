// What a damaged file, another program or a kill can cost the project file:
// a missing address table, a commit of another program during a load, a
// kill while the schema or the XML export is written, and the folder sync
// after each rename that puts a file in place.
#include <QtTest>
#include <condition_variable>
#include <mutex>

#include "store/zt_project_download.h"
#include "store/zt_project_store.h"
#include "store_test_support.h"
#include "support/test_registry.h"
#include "support/test_util.h"

namespace {

QList<QByteArray> rows_of(const QString &path, const char *table)
{
    return st::query_column(path, (QByteArray("SELECT DATA FROM ") + table + " ORDER BY rowid").constData());
}

// Names in the tree, or "-" where it holds no such group or address.
QByteArray hg_name(const ZT_Addr_Tree &tree, int hg)
{
    const ZT_Addr_HG *g = tree.find_addr_hg(hg);
    return g ? g->m_str_name : QByteArray("-");
}

QByteArray mg_name(const ZT_Addr_Tree &tree, int hg, int mg)
{
    const ZT_Addr_MG *g = tree.find_addr_mg(hg, mg);
    return g ? g->m_str_name : QByteArray("-");
}

QByteArray addr_name(ZT_Addr_Tree &tree, int hg, int mg, int ug)
{
    const ZT_Addr_Db *a = tree.find_addr_db(hg, mg, ug);
    return a ? a->m_str_comment : QByteArray("-");
}

int table_count(const QString &path)
{
    const QList<QByteArray> n = st::query_column(path, "SELECT count(*) FROM sqlite_master WHERE type='table'");
    return n.isEmpty() ? -1 : n.first().toInt();
}

// Another program's connection, in this process, that writes into the file
// once one of the store's connections starts a statement beginning with
// `at`, and not before one of them started one beginning with `after` (the
// read ahead runs on a thread of its own). Armed for one load.
class Write_During_Load {
public:
    Write_During_Load(const QString &path, const QByteArray &after, const QByteArray &at, const QByteArray &script)
    {
        State &s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        s.path = path.toUtf8();
        s.after = after;
        s.at = at;
        s.script = script;
        s.after_seen = s.fired = s.committed = false;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&entry));
    }
    ~Write_During_Load()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&entry));
        std::lock_guard<std::mutex> lock(state().mutex);
        state().at.clear();
    }
    bool fired() const { return state().fired; }
    bool committed() const { return state().committed; }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable seen;
        QByteArray path, after, at, script;
        bool after_seen = false;
        bool fired = false;
        bool committed = false;
    };
    static State &state()
    {
        static State s;
        return s;
    }
    static bool starts(const char *sql, const QByteArray &head)
    {
        return sql && !head.isEmpty() && std::strncmp(sql, head.constData(), size_t(head.size())) == 0;
    }
    static int on_statement(unsigned, void *, void *stmt, void *)
    {
        State &s = state();
        const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(stmt));
        std::unique_lock<std::mutex> lock(s.mutex);
        if (starts(sql, s.after)) {
            s.after_seen = true;
            s.seen.notify_all();
        }
        if (s.fired || !starts(sql, s.at))
            return 0;
        s.fired = true;
        s.seen.wait(lock, [&] { return s.after_seen; });
        // The writer's own statements come here too.
        lock.unlock();
        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(s.path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            s.committed = sqlite3_exec(db, ("BEGIN IMMEDIATE;" + s.script + ";COMMIT").constData(), nullptr,
                                       nullptr, nullptr) == SQLITE_OK;
            if (!s.committed)
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        sqlite3_close(db);
        return 0;
    }
    static int entry(sqlite3 *db, char **, const void *)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &on_statement, nullptr);
        return SQLITE_OK;
    }
};

// Counts the folder syncs and keeps what the watched file held at each.
struct Sync_Watch {
    static Sync_Watch &now()
    {
        static Sync_Watch w;
        return w;
    }
    static bool sync(const QByteArray &folder)
    {
        now().folders.append(folder);
        now().held.append(st::read_all(now().file));
        return zt_fsync_folder(folder);
    }
    QString file;
    QList<QByteArray> folders;
    QList<QByteArray> held;
};

class Scoped_Sync_Watch {
public:
    explicit Scoped_Sync_Watch(const QString &file)
    {
        Sync_Watch::now() = Sync_Watch();
        Sync_Watch::now().file = file;
        m_old = zt_set_folder_sync(&Sync_Watch::sync);
    }
    ~Scoped_Sync_Watch() { zt_set_folder_sync(m_old); }

private:
    ZT_Folder_Sync m_old = nullptr;
};

} // namespace

class TstDurability : public QObject {
    Q_OBJECT
private slots:
    void init();
    void missing_address_table_costs_no_row_data();
    void missing_address_table_costs_no_row();
    void load_reads_one_version_data();
    void load_reads_one_version();
    void kill_while_the_schema_is_made();
    void kill_during_the_export_keeps_the_last_one();
    void renames_sync_their_folder_data();
    void renames_sync_their_folder();

private:
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // A project with two main groups, three middle groups, four addresses
    // and one visual page, saved by the store.
    void make_project(const QString &p, int more_addresses = 0);
    QTemporaryDir m_dir;
};

void TstDurability::init()
{
    QVERIFY(m_dir.isValid());
}

void TstDurability::make_project(const QString &p, int more_addresses)
{
    zt_remove_database_files(p.toUtf8());
    ZT_Project_Store s;
    QVERIFY(s.load(p.toUtf8()));
    s.m_project.m_str_name = "Haus";
    s.m_project.m_str_gud = "{guid-1}";
    s.m_addr_tree.add_or_update_addr_hg(ZT_Addr_HG(1, "Licht alt"));
    s.m_addr_tree.add_or_update_addr_hg(ZT_Addr_HG(2, "Heizung"));
    s.m_addr_tree.add_or_update_addr_mg(ZT_Addr_MG(1, 1, "EG"));
    s.m_addr_tree.add_or_update_addr_mg(ZT_Addr_MG(1, 2, "OG"));
    s.m_addr_tree.add_or_update_addr_mg(ZT_Addr_MG(2, 3, "Keller"));
    s.m_addr_tree.add_addr_db(1, 1, 1)->m_str_comment = "Flur alt";
    s.m_addr_tree.add_addr_db(1, 1, 2)->m_str_comment = "Bad";
    s.m_addr_tree.add_addr_db(1, 2, 7)->m_str_comment = "Kind";
    s.m_addr_tree.add_addr_db(2, 3, 4)->m_str_comment = "Ventil";
    for (int i = 0; i < more_addresses; ++i)
        s.m_addr_tree.add_addr_db(3, 1 + i / 200, 1 + i % 200)->m_str_comment = "Kanal " + QByteArray::number(i);
    ZT_GUI_Page page;
    page.m_str_guid = "{page-1}";
    page.m_str_caption = "Seite alt";
    ZT_GUI_Control control;
    control.m_str_guid = "{control-1}";
    control.m_str_guid_parent_page = page.m_str_guid;
    control.m_str_name = "Knopf alt";
    page.m_list_control.append(control);
    s.m_gui_pages.append(page);
    QVERIFY(s.save(true, true));
}

void TstDurability::missing_address_table_costs_no_row_data()
{
    QTest::addColumn<QByteArray>("missing");
    QTest::newRow("main groups") << QByteArray("ZT_ADDR_HG");
    QTest::newRow("middle groups") << QByteArray("ZT_ADDR_MG");
    QTest::newRow("addresses") << QByteArray("ZT_ADDR");
}

// A file that lacks one of the three address tables: the open shows the
// rows of the other two, and the next save writes them back as they were
// (the groups they name made where they are missing).
void TstDurability::missing_address_table_costs_no_row()
{
    QFETCH(QByteArray, missing);
    const QString p = path("ohne.ztp");
    make_project(p);
    QVERIFY(st::run_sql(p, "DROP TABLE " + missing).isEmpty());
    QMap<QByteArray, QList<QByteArray>> before;
    for (const char *table : {"ZT_ADDR_HG", "ZT_ADDR_MG", "ZT_ADDR"})
        if (missing != table)
            before.insert(table, rows_of(p, table));

    ZT_Project_Store s;
    st::Stdout_Capture trace;
    QVERIFY(s.load(p.toUtf8()));
    QCOMPARE(trace.count("SQLITE: no such table: " + missing), 1);
    if (missing != "ZT_ADDR") {
        QCOMPARE(addr_name(s.m_addr_tree, 1, 1, 1), QByteArray("Flur alt"));
        QCOMPARE(addr_name(s.m_addr_tree, 2, 3, 4), QByteArray("Ventil"));
    }
    if (missing != "ZT_ADDR_HG")
        QCOMPARE(hg_name(s.m_addr_tree, 1), QByteArray("Licht alt"));
    if (missing != "ZT_ADDR_MG")
        QCOMPARE(mg_name(s.m_addr_tree, 1, 2), QByteArray("OG"));
    QVERIFY(s.save(true, true));
    s.close_project();

    for (auto it = before.constBegin(); it != before.constEnd(); ++it)
        QCOMPARE(rows_of(p, it.key().constData()), it.value());
    // The missing table is there again, with what the others need of it.
    QCOMPARE(st::count_rows(p, missing), missing == "ZT_ADDR" ? 0 : missing == "ZT_ADDR_HG" ? 2 : 3);
}

void TstDurability::load_reads_one_version_data()
{
    QTest::addColumn<bool>("wal");
    QTest::addColumn<bool>("read_ahead");
    QTest::newRow("journal file") << false << false;
    QTest::newRow("journal file, read ahead") << false << true;
    QTest::newRow("write-ahead log") << true << false;
    QTest::newRow("write-ahead log, read ahead") << true << true;
}

// Another program commits while the project is being loaded, after the
// address tables and the project record were read and before the controls:
// the load shows one version of the file. With a journal file the other program is kept out until the load
// ends; with a write-ahead log its commit waits for the next load, and the
// store knows the file was changed elsewhere.
void TstDurability::load_reads_one_version()
{
    QFETCH(bool, wal);
    QFETCH(bool, read_ahead);
    const QString p = path("zwei.ztp");
    make_project(p);
    if (wal)
        QVERIFY(st::run_sql(p, "PRAGMA journal_mode=WAL").isEmpty());
    const QByteArray script = "UPDATE ZT_ADDR_HG SET DATA=replace(DATA,'alt','neu');"
                              "UPDATE ZT_ADDR SET DATA=replace(DATA,'alt','neu');"
                              "UPDATE ZT_GUI_Page SET DATA=replace(DATA,'alt','neu');"
                              "UPDATE ZT_GUI_Control SET DATA=replace(DATA,'alt','neu')";
    ZT_Project_Store s;
    s.set_read_ahead(read_ahead);
    {
        Write_During_Load other(p, "SELECT DATA FROM ZT_PROJECT ", "SELECT DATA FROM ZT_GUI_Control ", script);
        QVERIFY(s.load(p.toUtf8()));
        QVERIFY(other.fired());
        QCOMPARE(other.committed(), wal);
    }
    const QByteArray version = "alt";
    QCOMPARE(hg_name(s.m_addr_tree, 1), "Licht " + version);
    QCOMPARE(addr_name(s.m_addr_tree, 1, 1, 1), "Flur " + version);
    QCOMPARE(s.m_gui_pages.size(), 1);
    QCOMPARE(s.m_gui_pages[0].m_str_caption, "Seite " + version);
    QCOMPARE(s.m_gui_pages[0].m_list_control.value(0).m_str_name, "Knopf " + version);
    QCOMPARE(s.changed_elsewhere(), wal);
    s.close_project();

    const QByteArray on_disk = wal ? "neu" : "alt";
    ZT_Project_Store back;
    QVERIFY(back.load(p.toUtf8()));
    QCOMPARE(hg_name(back.m_addr_tree, 1), "Licht " + on_disk);
    QCOMPARE(addr_name(back.m_addr_tree, 1, 1, 1), "Flur " + on_disk);
    QCOMPARE(back.m_gui_pages.size(), 1);
    QCOMPARE(back.m_gui_pages[0].m_str_caption, "Seite " + on_disk);
    QCOMPARE(back.m_gui_pages[0].m_list_control.value(0).m_str_name, "Knopf " + on_disk);
}

// A new file's tables are made in one transaction: a kill in the middle
// leaves no table, and the next attempt makes all of them.
void TstDurability::kill_while_the_schema_is_made()
{
    const QString p = path("neu.ztp");
    QFile::remove(p);
    QVERIFY(st::Kill_At_Statement::run("CREATE TABLE IF NOT EXISTS ZT_ADDR_HG", [&] {
        ZT_Project_Store s;
        if (s.load(p.toUtf8()))
            s.create_tables();
    }));
    ZT_Project_Store s;
    QVERIFY(s.load(p.toUtf8()));
    QVERIFY(!s.holds_project());
    s.close_project();
    QVERIFY(st::intact(p));
    QCOMPARE(table_count(p), 0);

    QVERIFY(s.load(p.toUtf8()));
    QVERIFY(s.create_tables());
    s.close_project();
    QCOMPARE(table_count(p), ZT_Project_Store::schema_tables().size());
}

// A kill while the XML export is written leaves the previous export whole;
// the next export is written in full and leaves nothing beside it.
void TstDurability::kill_during_the_export_keeps_the_last_one()
{
    const QString p = path("haus.ztp");
    const QString xml = path("haus.xml");
    make_project(p, 2000);
    QByteArray last;
    {
        ZT_Project_Store s;
        QVERIFY(s.load(p.toUtf8()));
        QVERIFY(s.write_xml_export());
        last = st::read_all(xml);
    }
    QVERIFY(last.size() > 20000);
    QVERIFY(last.endsWith("</configuration>\n"));
    const QStringList files = QDir(m_dir.path()).entryList(QDir::Files);

    QVERIFY(st::killed_at_file_size(rlim_t(last.size() / 2), [&] {
        ZT_Project_Store s;
        if (!s.load(p.toUtf8()))
            return;
        s.m_addr_tree.add_addr_db(4, 1, 1)->m_str_comment = "neu";
        s.write_xml_export();
    }));
    QCOMPARE(st::read_all(xml), last);

    ZT_Project_Store s;
    QVERIFY(s.load(p.toUtf8()));
    s.m_addr_tree.add_addr_db(4, 1, 1)->m_str_comment = "neu";
    QVERIFY(s.write_xml_export());
    const QByteArray next = st::read_all(xml);
    QVERIFY(next.endsWith("</configuration>\n"));
    QVERIFY(next.contains("comment=\"neu\""));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), files);
}

void TstDurability::renames_sync_their_folder_data()
{
    QTest::addColumn<int>("what");
    QTest::newRow("copy under another name") << 0;
    QTest::newRow("XML export") << 1;
    QTest::newRow("project from the controller") << 2;
}

// A file put in place by a rename is followed by a sync of its folder, made
// after the rename (the file at its name already holds the new content), so
// that a power cut right after it keeps the new name.
void TstDurability::renames_sync_their_folder()
{
    QFETCH(int, what);
    const QString p = path("quelle.ztp");
    make_project(p);
    const QString target = what == 0 ? path("kopie.ztp") : what == 1 ? path("quelle.xml") : p;
    ZT_Project_Store s;
    QByteArray download;
    if (what == 2) {
        download = st::read_all(p);
        QVERIFY(st::run_sql(p, "UPDATE ZT_PROJECT SET DATA=replace(DATA,'Haus','Alt')").isEmpty());
    } else {
        QVERIFY(s.load(p.toUtf8()));
    }
    {
        Scoped_Sync_Watch watch(target);
        switch (what) {
        case 0:
            QVERIFY(s.move_to_copy(target.toUtf8()));
            break;
        case 1:
            QVERIFY(s.write_xml_export());
            break;
        default:
            QCOMPARE(zt_install_project_download(download, target.toUtf8(), QByteArray(), nullptr),
                     ZT_Download_Result::ok);
            break;
        }
        const Sync_Watch &w = Sync_Watch::now();
        QCOMPARE(w.folders, QList<QByteArray>{QFile::encodeName(QFileInfo(target).absolutePath())});
        QCOMPARE(w.held, QList<QByteArray>{st::read_all(target)});
    }
    if (what == 2) {
        ZT_Project_Store back;
        QVERIFY(back.load(p.toUtf8()));
        QCOMPARE(back.m_project.m_str_name, QByteArray("Haus"));
    }
}

TARNO_TEST_GUILESS_MAIN(TstDurability)
#include "tst_durability.moc"
