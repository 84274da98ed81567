/*
 * Drives the project store through real SQLite files: a test builds a file with the store, with
 * hand-written SQL or as raw bytes, lets the store load, change or save it, and then checks both
 * the records in memory and the rows read back through separate queries. Loads are checked for row
 * order, for missing parents and for refusing damaged files without leaving half a project behind.
 * Saves are checked for being whole or not happening, with inserts refused by triggers, processes
 * killed at a chosen statement or write, and a file size limit. The tests share one temporary
 * directory but no store object, so a file is removed or overwritten before it is used again.
 */
#include <QtTest>

#include "store/zt_project_download.h"
#include "store/zt_project_store.h"
#include "store_project_fill.h"
#include "store_test_support.h"
#include "support/test_registry.h"
#include "support/test_util.h"

using tt::fx;

namespace {
// Makes an SQL literal from a row in readable form, where ^ parts name and value and | ends a
// field; fx turns that into the stored form. Quotes are just put around the result, so the text
// must not hold an apostrophe.
QByteArray q(const char *visible)
{
    return "'" + fx(visible) + "'";
}

// Rows written by hand (not by the store): two project rows, a middle group
// and an address whose groups are missing, rows inserted with falling rowids
// to show that insertion order (rowid) is what counts.
QByteArray load_rules_script()
{
    QByteArray s;
    s += "CREATE TABLE ZT_PROJECT(DATA TEXT);";
    // The first row carries the older time stamp and the second the newer one, so the test can
    // tell "first row" from "latest row".
    s += "INSERT INTO ZT_PROJECT(rowid,DATA) VALUES(1," + q("m_tm_modified^1600000000.000000|m_str_name^Eins|") + ");";
    s += "INSERT INTO ZT_PROJECT(rowid,DATA) VALUES(2," + q("m_tm_modified^1700000000.000000|m_str_name^Zwei|") + ");";
    s += "CREATE TABLE ZT_ADDR_HG(DATA TEXT);";
    // Main group 7 comes before main group 1, so a load that sorted by group number would give
    // another order than one that follows the rows.
    s += "INSERT INTO ZT_ADDR_HG(rowid,DATA) VALUES(9," + q("m_num_hg^7|m_str_name^Zuerst|") + ");";
    s += "INSERT INTO ZT_ADDR_HG(rowid,DATA) VALUES(10," + q("m_num_hg^1|m_str_name^Licht|") + ");";
    s += "CREATE TABLE ZT_ADDR_MG(DATA TEXT);";
    s += "INSERT INTO ZT_ADDR_MG VALUES(" + q("m_num_hg^1|m_num_mg^1|m_str_name^EG|") + ");";
    s += "INSERT INTO ZT_ADDR_MG VALUES(" + q("m_num_hg^2|m_num_mg^5|m_str_name^Keller|") + ");";
    s += "CREATE TABLE ZT_ADDR(DATA TEXT);";
    // Address 1/1/2 stands before 1/1/1 for the same reason: the middle group must list them as
    // read, not sorted.
    s += "INSERT INTO ZT_ADDR VALUES(" + q("m_addr_write^1/1/2|m_str_comment^Flur|m_data_typ^1|m_data^01|") + ");";
    s += "INSERT INTO ZT_ADDR VALUES(" + q("m_addr_write^1/1/1|m_str_comment^Bad|m_data_typ^1|m_data^00|") + ");";
    s += "INSERT INTO ZT_ADDR VALUES(" + q("m_addr_write^3/4/5|m_str_comment^Garage|m_data_typ^1|") + ");";
    // Controls of two pages interleaved, one control of a missing page, and
    // a page guid differing in case only.
    s += "CREATE TABLE ZT_GUI_Page(DATA TEXT);";
    s += "INSERT INTO ZT_GUI_Page VALUES(" + q("m_str_guid^{P1}|m_str_caption^Erdgeschoss|") + ");";
    s += "INSERT INTO ZT_GUI_Page VALUES(" + q("m_str_guid^{P2}|m_str_caption^Keller|") + ");";
    s += "CREATE TABLE ZT_GUI_Control(DATA TEXT);";
    s += "INSERT INTO ZT_GUI_Control VALUES(" + q("m_typ^1|m_str_guid^{C1}|m_str_guid_parent_page^{P1}|") + ");";
    s += "INSERT INTO ZT_GUI_Control VALUES(" + q("m_typ^2|m_str_guid^{C2}|m_str_guid_parent_page^{P2}|") + ");";
    s += "INSERT INTO ZT_GUI_Control VALUES(" + q("m_typ^3|m_str_guid^{C3}|m_str_guid_parent_page^{NONE}|") + ");";
    s += "INSERT INTO ZT_GUI_Control VALUES(" + q("m_typ^4|m_str_guid^{C4}|m_str_guid_parent_page^{P1}|") + ");";
    // {p2} differs from page {P2} in case alone. Its control must not land on that page, which a
    // comparison without regard to case would do.
    s += "INSERT INTO ZT_GUI_Control VALUES(" + q("m_typ^5|m_str_guid^{C5}|m_str_guid_parent_page^{p2}|") + ");";
    s += "INSERT INTO ZT_GUI_Control VALUES(" + q("m_typ^6|m_str_guid^{C6}|m_str_guid_parent_page^{P2}|") + ");";
    s += "CREATE TABLE ZT_LOGIC_Page(DATA TEXT);";
    s += "INSERT INTO ZT_LOGIC_Page VALUES(" + q("m_str_guid^{L1}|m_str_caption^Heizung|") + ");";
    s += "CREATE TABLE ZT_LOGIC_Control(DATA TEXT);";
    s += "INSERT INTO ZT_LOGIC_Control VALUES(" + q("m_typ^7|m_str_guid^{B1}|m_str_guid_parent_page^{L0}|") + ");";
    s += "INSERT INTO ZT_LOGIC_Control VALUES(" + q("m_typ^8|m_str_guid^{B2}|m_str_guid_parent_page^{L1}|") + ");";
    s += "CREATE TABLE ZT_ROUTES(DATA TEXT);";
    // A list inside a record is stored as fields with the entry's index at the end, so the _0
    // fields together make up the first route.
    s += "INSERT INTO ZT_ROUTES VALUES(" + q("m_route_default^0|m_list_route.m_use_zt_dns_svr_0^0|"
                                             "m_list_route.m_str_name_0^Haus|m_list_route.m_str_ip_0^10.0.0.5|") + ");";
    return s;
}

// Gives number and name of each main group in the tree's own order, so one comparison covers
// order, count and names. An unnamed group leaves nothing behind the colon, as in "3:".
QList<QByteArray> hg_names(const ZT_Addr_Tree &tree)
{
    QList<QByteArray> out;
    for (const ZT_Addr_HG &hg : tree.hg_list())
        out.append(QByteArray::number(hg.m_num_hg) + ":" + hg.m_str_name);
    return out;
}
} // namespace

// A slot whose name ends in _data fills the table for the slot of the same name, which then runs
// once for each row. Files outlive a run, so the runs that build on a fresh file remove the old
// one first.
class TstStore : public QObject {
    Q_OBJECT
private slots:
    void init();
    void load_rules_from_fixture();
    void two_project_rows_leave_one_after_save();
    void load_of_a_new_path();
    void schema_of_a_saved_file();
    void save_without_project();
    void stamp_flag();
    void sysinfo_survives_close_reset_and_load();
    void save_routes_alone();
    void save_clock_and_scene_without_connection();
    void failing_write_rolls_back_data();
    void failing_write_rolls_back();
    void failed_save_creates_no_tables();
    void save_clock_and_scene_alone();
    void empty_file_loads_as_new_project();
    void random_bytes_are_refused();
    void truncated_file_is_refused_data();
    void truncated_file_is_refused();
    void failed_load_leaves_previous_project_closed();
    void damaged_page_is_refused_data();
    void damaged_page_is_refused();
    void values_with_quotes_are_bound();
    void order_survives_vacuum();
    void logger_tables_hold_rows_in_list_order();
    void large_page_and_middle_group_load_fast();
    void kill_between_delete_and_insert_keeps_row_data();
    void kill_between_delete_and_insert_keeps_row();
    void download_after_a_killed_one_starts_clean();
    void copy_under_another_name_is_whole_or_absent_data();
    void copy_under_another_name_is_whole_or_absent();
    void hostile_guids_and_orphans_kept();

private:
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // A small project saved by the store.
    void make_saved_project(const QString &p);
    // Lives as long as the test object, so files stay from one slot to the next; the directory is
    // deleted with the object.
    QTemporaryDir m_dir;
};

void TstStore::init()
{
    QVERIFY(m_dir.isValid());
}

// Leaves a closed file with known content that other tests count on: project "Haus" with {guid-1},
// main group 1, the addresses 1/1/1 to 1/1/20 and one route. Changing these values means changing
// the checks in those tests.
void TstStore::make_saved_project(const QString &p)
{
    QFile::remove(p);
    ZT_Project_Store s;
    QVERIFY(s.load(p.toUtf8()));
    s.m_project.m_str_name = "Haus";
    s.m_project.m_str_gud = "{guid-1}";
    s.m_addr_tree.add_or_update_addr_hg(ZT_Addr_HG(1, "Licht"));
    // Middle group 1/1 is not added beforehand; adding an address brings its missing groups into
    // the tree.
    for (int i = 1; i <= 20; ++i)
        s.m_addr_tree.add_addr_db(1, 1, i)->m_str_comment = "Lampe " + QByteArray::number(i);
    ZT_Routes::_route r;
    r.m_str_name = "Haus";
    r.m_str_ip = "10.0.0.5";
    s.m_routes.m_list_route.append(r);
    QVERIFY(s.save(true, true));
}

void TstStore::load_rules_from_fixture()
{
    const QString p = path("rules.ztp");
    QFile::remove(p);
    // run_sql gives back the error text, so an empty result means that the whole script ran.
    QCOMPARE(st::run_sql(p, load_rules_script()), QByteArray());
    ZT_Project_Store s;
    QVERIFY(s.load(p.toUtf8()));
    QCOMPARE(s.project_path(), p.toUtf8());

    // The first project row counts.
    QCOMPARE(s.m_project.m_str_name, QByteArray("Eins"));
    // Stored as a number with six decimals, read back as whole seconds.
    QCOMPARE(s.m_project.m_tm_modified, int64_t(1600000000));

    // Main groups in rowid order; middle group 2/5 without its main group
    // creates it with the middle group's name; address 3/4/5 creates an
    // unnamed main group and a middle group named like the address.
    QCOMPARE(hg_names(s.m_addr_tree), (QList<QByteArray>{"7:Zuerst", "1:Licht", "2:Keller", "3:"}));
    const ZT_Addr_MG *keller = s.m_addr_tree.find_addr_mg(2, 5);
    QVERIFY(keller);
    QCOMPARE(keller->m_str_name, QByteArray("Keller"));
    // The group exists through its own row alone; no address row names 2/5.
    QCOMPARE(keller->db_count(), 0);
    const ZT_Addr_MG *garage = s.m_addr_tree.find_addr_mg(3, 4);
    QVERIFY(garage);
    QCOMPARE(garage->m_str_name, QByteArray("Garage"));
    // Addresses of a middle group keep their row order.
    const ZT_Addr_MG *eg = s.m_addr_tree.find_addr_mg(1, 1);
    QVERIFY(eg);
    QCOMPARE(eg->db_count(), 2);
    QCOMPARE(eg->db_list()[0].m_str_comment, QByteArray("Flur"));
    QCOMPARE(eg->db_list()[1].m_str_comment, QByteArray("Bad"));
    // The stored text "01" of 1/1/2 has become one byte of value 1.
    QCOMPARE(int(eg->db_list()[0].get_data()[0]), 1);
    // Two addresses in 1/1 and one in 3/4; the groups made on the way add none.
    QCOMPARE(s.m_addr_tree.count_addr_db(), 3);

    QCOMPARE(s.m_routes.m_list_route.size(), 1);
    QCOMPARE(s.m_routes.m_list_route[0].m_str_ip, QByteArray("10.0.0.5"));

    // Controls find their pages by exact guid, in row order; the orphan and
    // the control of "{p2}" are kept as read, apart from the pages.
    QCOMPARE(s.m_gui_pages.size(), 2);
    QStringList p1, p2;
    for (const ZT_GUI_Control &c : s.m_gui_pages[0].m_list_control)
        p1 << QString::fromLatin1(c.m_str_guid);
    for (const ZT_GUI_Control &c : s.m_gui_pages[1].m_list_control)
        p2 << QString::fromLatin1(c.m_str_guid);
    // The rows of both pages were interleaved in the table; each page gets its own ones in the
    // order read, so {C4} follows {C1} although {C2} and {C3} stood between them.
    QCOMPARE(p1, (QStringList{"{C1}", "{C4}"}));
    QCOMPARE(p2, (QStringList{"{C2}", "{C6}"}));
    QCOMPARE(s.m_logic_pages.size(), 1);
    QCOMPARE(s.m_logic_pages[0].m_list_control.size(), 1);
    QCOMPARE(s.m_logic_pages[0].m_list_control[0].m_str_guid, QByteArray("{B2}"));
    // Rows without a page are held as raw text outside the pages, so that a later save can write
    // them back. The findings below count the same rows: {C3} and {C5} for the controls, {B1} for
    // the blocks.
    QCOMPARE(s.kept_control_rows().size(), 2);
    QVERIFY(s.kept_control_rows()[0].contains("{C3}"));
    QVERIFY(s.kept_control_rows()[1].contains("{C5}"));
    QCOMPARE(s.kept_block_rows().size(), 1);
    QVERIFY(s.kept_block_rows()[0].contains("{B1}"));
    QCOMPARE(s.load_findings().controls_without_page, 2);
    QCOMPARE(s.load_findings().blocks_without_page, 1);
}

void TstStore::two_project_rows_leave_one_after_save()
{
    const QString p = path("rules2.ztp");
    QFile::remove(p);
    QCOMPARE(st::run_sql(p, load_rules_script()), QByteArray());
    {
        ZT_Project_Store s;
        QVERIFY(s.load(p.toUtf8()));
        // The first argument is false, so the stamp stays as loaded; the check on the stored text
        // below depends on that.
        QVERIFY(s.save(false, true));
    }
    const QList<QByteArray> rows = st::query_column(p, "SELECT DATA FROM ZT_PROJECT");
    // The second project row is dropped: the load took the first one, and the save replaces the
    // table's content by that one record.
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows.first().contains(fx("m_str_name^Eins|")));
    QVERIFY(rows.first().contains(fx("m_tm_modified^1600000000.000000|")));
    // The created groups are written as rows of their own now.
    QCOMPARE(st::count_rows(p, "ZT_ADDR_HG"), 4);
    QCOMPARE(st::count_rows(p, "ZT_ADDR_MG"), 3);
    QCOMPARE(st::count_rows(p, "ZT_ADDR"), 3);
    // Page by page, then the rows of no page as they were read.
    QCOMPARE(st::count_rows(p, "ZT_GUI_Control"), 6);
    QCOMPARE(st::count_rows(p, "ZT_LOGIC_Control"), 2);
    const QList<QByteArray> controls = st::query_column(p, "SELECT DATA FROM ZT_GUI_Control ORDER BY rowid");
    // Rows 0 and 1 belong to page {P1}, 2 and 3 to {P2}. The two orphans follow at 4 and 5 and are
    // compared as whole texts, since nothing in them may change.
    QVERIFY(controls.value(0).contains("{C1}"));
    QVERIFY(controls.value(1).contains("{C4}"));
    QVERIFY(controls.value(2).contains("{C2}"));
    QVERIFY(controls.value(3).contains("{C6}"));
    QCOMPARE(controls.value(4), fx("m_typ^3|m_str_guid^{C3}|m_str_guid_parent_page^{NONE}|"));
    QCOMPARE(controls.value(5), fx("m_typ^5|m_str_guid^{C5}|m_str_guid_parent_page^{p2}|"));
}

void TstStore::load_of_a_new_path()
{
    const QString p = path("fresh.ztp");
    QFile::remove(p);
    ZT_Project_Store s;
    // The capture has to be in place before the load, which prints its trace lines while it runs.
    st::Stdout_Capture cap;
    QVERIFY(s.load(p.toUtf8()));
    QVERIFY(QFile::exists(p));
    QVERIFY(s.is_project_open());
    QCOMPARE(s.m_addr_tree.hg_count(), 0);
    QCOMPARE(s.m_routes.m_list_route.size(), 0);
    // Each list table that is missing leaves one trace line.
    QCOMPARE(cap.count("SQLITE: no such table"), 9);
    // load creates no tables.
    QCOMPARE(st::count_rows(p, "sqlite_master"), 0);
}

void TstStore::schema_of_a_saved_file()
{
    const QString p = path("schema.ztp");
    QFile::remove(p);
    {
        ZT_Project_Store s;
        QVERIFY(s.load(p.toUtf8()));
        QVERIFY(s.save(true, true));
    }
    QList<QByteArray> expected;
    for (const char *t : ZT_Project_Store::schema_tables()) {
        // ZT_FILES is the one table with two columns. SQLite keeps the text of a CREATE statement,
        // so a change of column names or types shows up as a different string.
        if (qstrcmp(t, "ZT_FILES") == 0)
            expected.append("CREATE TABLE ZT_FILES(FILENAME TEXT PRIMARY KEY,DATA BLOB)");
        else
            expected.append(QByteArray("CREATE TABLE ") + t + "(DATA TEXT)");
    }
    QCOMPARE(expected.size(), 33);
    // The expected list is built from the store's own table list, so a wrong list could agree with
    // itself. These fixed entries tie the count, the first table and two positions to known
    // values.
    QCOMPARE(expected.first(), QByteArray("CREATE TABLE ZT_PROJECT(DATA TEXT)"));
    QCOMPARE(expected.at(5), QByteArray("CREATE TABLE ZT_SETTINGS_CAN_HMI(DATA TEXT)"));
    QCOMPARE(expected.at(28), QByteArray("CREATE TABLE ZT_GUI_Control(DATA TEXT)"));
    // The filter on type leaves out the index that SQLite makes by itself for the primary key of
    // ZT_FILES. Nothing was dropped, so rowid order is the order of creation.
    const QList<QByteArray> sql = st::query_column(p, "SELECT sql FROM sqlite_master WHERE type='table' ORDER BY rowid");
    QCOMPARE(sql, expected);
    // One row in each one-row table, none in ZT_USERS and ZT_FILES.
    QCOMPARE(st::count_rows(p, "ZT_PROJECT"), 1);
    QCOMPARE(st::count_rows(p, "ZT_ROUTES"), 1);
    QCOMPARE(st::count_rows(p, "ZT_USERS"), 0);
    QCOMPARE(st::count_rows(p, "ZT_FILES"), 0);
}

void TstStore::save_without_project()
{
    ZT_Project_Store s;
    const int64_t before = s.m_project.m_tm_modified;
    // The stamp counts whole seconds. Waiting more than one makes sure that a stamp wrongly taken
    // by the failing saves would differ from the old value.
    QTest::qSleep(1100);
    QVERIFY(!s.save(true, true));
    QVERIFY(!s.save(false, false));
    QCOMPARE(s.m_project.m_tm_modified, before);
    // The XML export needs an open project just as a save does, and says so by its result.
    QVERIFY(!s.write_xml_export());
}

void TstStore::stamp_flag()
{
    const QString p = path("stamp.ztp");
    QFile::remove(p);
    ZT_Project_Store s;
    QVERIFY(s.load(p.toUtf8()));
    // A value far in the past: if save(false, ...) set the stamp after all, the difference could
    // not be missed.
    s.m_project.m_tm_modified = 1000;
    QVERIFY(s.save(false, true));
    QCOMPARE(s.m_project.m_tm_modified, int64_t(1000));
    QVERIFY(st::query_column(p, "SELECT DATA FROM ZT_PROJECT").value(0).contains(fx("m_tm_modified^1000.000000|")));
    // Taken before the save, so the new stamp is equal or later even if the second changes in
    // between.
    const int64_t now = QDateTime::currentSecsSinceEpoch();
    QVERIFY(s.save(true, true));
    QVERIFY(s.m_project.m_tm_modified >= now);
    const QByteArray stored = st::query_column(p, "SELECT DATA FROM ZT_PROJECT").value(0);
    // The stored row must carry the same second as the record in memory, which proves that the
    // stamp is set before the record is written.
    QVERIFY(stored.contains(fx("m_tm_modified^") + QByteArray::number(qlonglong(s.m_project.m_tm_modified)) + ".000000"));
}

void TstStore::sysinfo_survives_close_reset_and_load()
{
    const QString p = path("sys.ztp");
    make_saved_project(p);
    ZT_Project_Store s;
    // Set before any project is open. The value must then outlast a reset, a load and a close, all
    // of which replace or clear the project's own records.
    s.m_sysinfo.m_str_serial = "SN-42";
    s.reset();
    QCOMPARE(s.m_sysinfo.m_str_serial, QByteArray("SN-42"));
    QVERIFY(s.load(p.toUtf8()));
    QCOMPARE(s.m_sysinfo.m_str_serial, QByteArray("SN-42"));
    QCOMPARE(s.m_project.m_str_name, QByteArray("Haus"));
    s.close_project();
    QCOMPARE(s.m_sysinfo.m_str_serial, QByteArray("SN-42"));
    QVERIFY(s.m_project.m_str_name.isEmpty());
    QVERIFY(s.project_path().isEmpty());
    QVERIFY(!s.is_open());
}

void TstStore::save_routes_alone()
{
    const QString p = path("routes.ztp");
    make_saved_project(p);
    ZT_Project_Store s;
    // Without a loaded project there is no file to write to, so the call reports failure.
    QVERIFY(!s.save_routes());
    QVERIFY(s.load(p.toUtf8()));
    const int64_t stamp = s.m_project.m_tm_modified;
    // Changed in memory and deliberately left unsaved: if the name turned up in the file later,
    // save_routes would have written more than the routes.
    s.m_project.m_str_name = "not saved";
    s.m_routes.m_list_route[0].m_str_ip = "10.0.0.9";
    QVERIFY(s.save_routes());
    s.close_project();
    QVERIFY(s.load(p.toUtf8()));
    QCOMPARE(s.m_routes.m_list_route[0].m_str_ip, QByteArray("10.0.0.9"));
    QCOMPARE(s.m_project.m_str_name, QByteArray("Haus"));
    // Saving the routes alone does not count as a change of the project, so the stamp in the file
    // is the one from before.
    QCOMPARE(s.m_project.m_tm_modified, stamp);
    // One row shows that the old route row was replaced and not followed by a second one.
    QCOMPARE(st::count_rows(p, "ZT_ROUTES"), 1);
}

void TstStore::save_clock_and_scene_without_connection()
{
    ZT_Project_Store s;
    st::Stdout_Capture cap;
    QVERIFY(!s.save_clock());
    QVERIFY(!s.save_scene());
    // One trace line from each of the two calls.
    QCOMPARE(cap.count("DB_WRITE_DATA: DB NOT OPEN"), 2);
}

void TstStore::failing_write_rolls_back_data()
{
    // The named table is the one whose insert will be refused. Each choice breaks the save off at
    // another point, so what has been written by then differs from run to run and must be undone
    // each time.
    QTest::addColumn<QByteArray>("table");
    QTest::newRow("visual pages") << QByteArray("ZT_GUI_Page");
    QTest::newRow("visual controls") << QByteArray("ZT_GUI_Control");
    QTest::newRow("logic pages") << QByteArray("ZT_LOGIC_Page");
    QTest::newRow("logic blocks") << QByteArray("ZT_LOGIC_Control");
    QTest::newRow("main groups") << QByteArray("ZT_ADDR_HG");
    QTest::newRow("addresses") << QByteArray("ZT_ADDR");
    QTest::newRow("project") << QByteArray("ZT_PROJECT");
    QTest::newRow("routes") << QByteArray("ZT_ROUTES");
    QTest::newRow("users, last one-row table") << QByteArray("ZT_SETTINGS_USERS");
    QTest::newRow("logger channels") << QByteArray("ZT_SETTINGS_LOGGER_CH");
    QTest::newRow("logger views") << QByteArray("ZT_SETTINGS_LOGGER_VIEW");
}

void TstStore::failing_write_rolls_back()
{
    QFETCH(QByteArray, table);
    const QString p = path("fault.ztp");
    QFile::remove(p);
    {
        ZT_Project_Store s;
        QVERIFY(s.load(p.toUtf8()));
        // Fills the project broadly, so that the tables under test hold rows before the failing
        // save; a rollback of empty tables would prove little.
        fill::fill_all(s);
        QVERIFY(s.save(true, true));
    }
    // Reads DATA of each schema table in insertion order. The result keeps the order of the table
    // list, so two calls can be compared as a whole; ZT_FILES takes part because it has a DATA
    // column too.
    auto all_rows = [&] {
        QList<QList<QByteArray>> rows;
        for (const char *t : ZT_Project_Store::schema_tables())
            rows.append(st::query_column(p, (QByteArray("SELECT DATA FROM ") + t + " ORDER BY rowid").constData()));
        return rows;
    };
    const QList<QList<QByteArray>> before = all_rows();
    // Makes sure that the rows to compare with are really there; two empty readings would also be
    // equal.
    QCOMPARE(st::count_rows(p, "ZT_GUI_Page"), 3);

    ZT_Project_Store s;
    // Loaded before the trigger is made through another connection, so the store meets a file that
    // has changed under its open connection.
    QVERIFY(s.load(p.toUtf8()));
    s.m_project.m_tm_modified = 1000; // the stamp of the save would differ
    // Every insert into the table fails from now on.
    QCOMPARE(st::run_sql(p, "CREATE TRIGGER zt_fault BEFORE INSERT ON " + table +
                                " BEGIN SELECT RAISE(ABORT,'write refused'); END;"),
             QByteArray());
    // The changes touch the project, pages, blocks, addresses and logger channels, so rows that
    // slipped through before the failure would differ from the old ones.
    s.m_project.m_str_name = "Neu";
    s.m_gui_pages.removeFirst();
    s.m_logic_pages[0].m_list_control.removeLast();
    s.m_addr_tree.add_addr_db(9, 9, 9);
    s.m_settings_logger.m_list_ch.removeFirst();
    st::Stdout_Capture cap;
    QVERIFY(!s.save(true, true));
    // Exactly one line: the error is reported once.
    QCOMPARE(cap.count("SQLITE: write refused"), 1);
    QCOMPARE(s.get_last_error(), QByteArray("write refused"));
    // A transaction left open would hold its lock on the file and swallow the next save.
    QVERIFY(!s.in_transaction());
    // The stamp of the failed save is not kept; the changes are.
    QCOMPARE(s.m_project.m_tm_modified, int64_t(1000));
    QCOMPARE(s.m_project.m_str_name, QByteArray("Neu"));
    // Three pages were loaded and one was removed; the failed save neither restores nor drops
    // anything in memory, so the user's changes can be saved again.
    QCOMPARE(s.m_gui_pages.size(), 2);
    s.close_project();

    // Every table keeps its old rows.
    QCOMPARE(all_rows(), before);
}

void TstStore::failed_save_creates_no_tables()
{
    const QString p = path("partial.ztp");
    QFile::remove(p);
    // The script holds just some of the schema's tables, so the save has to create the others
    // before or while it writes. The trigger then stops it at the first page row.
    QCOMPARE(st::run_sql(p, load_rules_script() + "CREATE TRIGGER zt_fault BEFORE INSERT ON ZT_GUI_Page "
                                                  "BEGIN SELECT RAISE(ABORT,'refused'); END;"),
             QByteArray());
    // Taken after the trigger was made, so the trigger is part of the expected schema.
    const QList<QByteArray> schema = st::query_column(p, "SELECT sql FROM sqlite_master ORDER BY rowid");
    const QList<QByteArray> project = st::query_column(p, "SELECT DATA FROM ZT_PROJECT ORDER BY rowid");
    ZT_Project_Store s;
    QVERIFY(s.load(p.toUtf8()));
    QVERIFY(!s.save(true, true));
    s.close_project();
    // In SQLite, creating a table belongs to the transaction like any write, so the new tables
    // must vanish with the rollback. The project table still has its two rows for the same reason.
    QCOMPARE(st::query_column(p, "SELECT sql FROM sqlite_master ORDER BY rowid"), schema);
    QCOMPARE(st::query_column(p, "SELECT DATA FROM ZT_PROJECT ORDER BY rowid"), project);
}

void TstStore::save_clock_and_scene_alone()
{
    const QString p = path("clock.ztp");
    make_saved_project(p);
    ZT_Project_Store s;
    QVERIFY(s.load(p.toUtf8()));
    // Never saved on purpose: after the reload the old name shows that neither call wrote the
    // project record.
    s.m_project.m_str_name = "nicht gespeichert";
    ZT_Settings_Clock::Clock c;
    c.m_str_name = "Uhr 1";
    c.m_str_guid = "{clock-1}";
    s.m_settings_clock.m_list_clock.append(c);
    ZT_Settings_Scene::Scene sc;
    sc.m_str_name = "Szene 1";
    sc.m_str_guid = "{scene-1}";
    s.m_settings_scene.m_list_scene.append(sc);
    QVERIFY(s.save_clock());
    QVERIFY(s.save_scene());
    s.close_project();
    QVERIFY(s.load(p.toUtf8()));
    QCOMPARE(s.m_settings_clock.m_list_clock.size(), 1);
    QCOMPARE(s.m_settings_clock.m_list_clock[0].m_str_name, QByteArray("Uhr 1"));
    QCOMPARE(s.m_settings_scene.m_list_scene.size(), 1);
    QCOMPARE(s.m_settings_scene.m_list_scene[0].m_str_guid, QByteArray("{scene-1}"));
    QCOMPARE(s.m_project.m_str_name, QByteArray("Haus"));
    // The clocks are a list inside one record, so the table has a single row however many clocks
    // there are; the same goes for the scenes.
    QCOMPARE(st::count_rows(p, "ZT_SETTINGS_CLOCK"), 1);
    QCOMPARE(st::count_rows(p, "ZT_SETTINGS_SCENE"), 1);
}

void TstStore::empty_file_loads_as_new_project()
{
    const QString p = path("empty.ztp");
    // SQLite takes a file of zero bytes for an empty database, so this case is a new project and
    // not a damaged one.
    QVERIFY(st::write_all(p, QByteArray()));
    ZT_Project_Store s;
    QVERIFY(s.load(p.toUtf8()));
    QCOMPARE(s.m_addr_tree.hg_count(), 0);
    s.m_project.m_str_name = "Neu";
    QVERIFY(s.save(true, true));
    s.close_project();
    QVERIFY(s.load(p.toUtf8()));
    QCOMPARE(s.m_project.m_str_name, QByteArray("Neu"));
}

void TstStore::random_bytes_are_refused()
{
    const QString p = path("random.ztp");
    QByteArray junk;
    // A fixed start value gives the same bytes on every run. The multiplication wraps at 32 bits,
    // which is well defined for an unsigned type, and the top byte is taken as output.
    quint32 x = 12345;
    for (int i = 0; i < 20000; ++i) {
        x = x * 1103515245u + 12345u;
        junk.append(char(x >> 24));
    }
    QVERIFY(st::write_all(p, junk));
    ZT_Project_Store s;
    st::Stdout_Capture cap;
    QVERIFY(!s.load(p.toUtf8()));
    // SQLite checks the start of the file on first access, not when opening it, so the load has to
    // notice the error at its first statement.
    QCOMPARE(s.get_last_error(), QByteArray("file is not a database"));
    QVERIFY(!s.is_open());
    QVERIFY(s.project_path().isEmpty());
    // The refused load leaves no open project behind, so neither a save nor a stored file can
    // reach the foreign file; its bytes are compared next.
    QVERIFY(!s.save(true, true));
    QVERIFY(!s.put_file("a.png", "1", 1));
    QCOMPARE(st::read_all(p), junk);
    QVERIFY(cap.count("ERROR LOAD DATABASE") == 1);
}

void TstStore::truncated_file_is_refused_data()
{
    // Bytes cut off the end of a saved file (negative) or kept (positive).
    QTest::addColumn<int>("cut");
    // The SQLite header is 100 bytes long, so 50 ends inside it and 100 right behind it.
    QTest::newRow("inside the header") << 50;
    QTest::newRow("header only") << 100;
    QTest::newRow("first page") << 4096;
    // 0 stands for half the file, as its size is not known here; the test works it out from the
    // saved file.
    QTest::newRow("half") << 0;
    QTest::newRow("last page missing") << -4096;
    QTest::newRow("last byte missing") << -1;
}

void TstStore::truncated_file_is_refused()
{
    QFETCH(int, cut);
    const QString p = path("trunc.ztp");
    QFile::remove(p);
    {
        // Enough rows to fill many pages.
        ZT_Project_Store s;
        QVERIFY(s.load(p.toUtf8()));
        fill::fill_all(s);
        // Spreads the rows over main groups 1 to 4: i = 999 gives 1/1/999, i = 1000 gives 2/1/0
        // and i = 3000 gives 4/1/0. No address repeats, so each one becomes a row.
        for (int i = 1; i <= 3000; ++i)
            s.m_addr_tree.add_addr_db(1 + i / 1000, 1, i % 1000)->m_str_comment = QByteArray(60, char('a' + i % 26));
        QVERIFY(s.save(true, true));
    }
    const QByteArray full = st::read_all(p);
    // Guards the cases: the file must be much larger than the pieces kept or cut off, or several
    // cases would come to the same.
    QVERIFY(full.size() > 100000);
    // 4096 keeps the first 4096 bytes, 0 keeps half, and -1 keeps the size less one byte.
    const int keep = cut > 0 ? cut : cut == 0 ? full.size() / 2 : full.size() + cut;
    QVERIFY(st::write_all(p, full.left(keep)));
    ZT_Project_Store s;
    s.m_sysinfo.m_str_name = "kept";
    QVERIFY(!s.load(p.toUtf8()));
    QVERIFY(!s.get_last_error().isEmpty());
    QVERIFY(!s.is_open());
    QVERIFY(s.project_path().isEmpty());
    // Some cuts leave the first tables readable, so records may already have been filled when the
    // error shows. None of them may stay, while the system information, which is not part of the
    // project, does.
    QCOMPARE(s.m_addr_tree.hg_count(), 0);
    QVERIFY(s.m_gui_pages.isEmpty());
    QVERIFY(s.m_logic_pages.isEmpty());
    QVERIFY(s.m_settings_logger.m_list_ch.isEmpty());
    QVERIFY(s.m_routes.m_list_route.isEmpty());
    QVERIFY(s.m_project.m_str_name.isEmpty());
    QCOMPARE(s.m_sysinfo.m_str_name, QByteArray("kept"));
    // The damaged file is left as it was.
    QCOMPARE(st::read_all(p), full.left(keep));
}

void TstStore::failed_load_leaves_previous_project_closed()
{
    const QString good = path("good.ztp");
    make_saved_project(good);
    const QString bad = path("bad.ztp");
    // Two pages' worth of one repeated byte, which does not begin like an SQLite file.
    QVERIFY(st::write_all(bad, QByteArray(8192, '\x5a')));
    ZT_Project_Store s;
    QVERIFY(s.load(good.toUtf8()));
    QCOMPARE(s.m_addr_tree.count_addr_db(), 20);
    // The earlier project is given up even though the new one cannot be read. Were its records
    // kept, a later save could mix them up with the other path.
    QVERIFY(!s.load(bad.toUtf8()));
    QCOMPARE(s.m_addr_tree.count_addr_db(), 0);
    QVERIFY(s.m_routes.m_list_route.isEmpty());
    QVERIFY(!s.is_open());
    // The good file was not touched.
    ZT_Project_Store again;
    QVERIFY(again.load(good.toUtf8()));
    QCOMPARE(again.m_addr_tree.count_addr_db(), 20);
}

void TstStore::damaged_page_is_refused_data()
{
    // A row text inside the page to damage, and which byte of the page.
    QTest::addColumn<QByteArray>("marker");
    QTest::addColumn<int>("offset");
    // Offset 0 overwrites the first eight bytes of the page, which is the whole header of an
    // SQLite leaf page.
    QTest::newRow("address page, first rows") << QByteArray("Eintrag 0003 ") << 0;
    QTest::newRow("address page, later rows") << QByteArray("Eintrag 2500 ") << 0;
    QTest::newRow("block page") << QByteArray("Block 0700 ") << 0;
    // Offset 9 leaves that header alone and starts inside the list of cell pointers, which begins
    // at byte 8. The page then looks valid at first, and its rows cannot be found.
    QTest::newRow("control page, cell pointers") << QByteArray("Taster 0900 ") << 9;
}

void TstStore::damaged_page_is_refused()
{
    QFETCH(QByteArray, marker);
    QFETCH(int, offset);
    const QString p = path("damaged.ztp");
    QFile::remove(p);
    {
        ZT_Project_Store s;
        QVERIFY(s.load(p.toUtf8()));
        s.m_project.m_str_name = "Haus";
        // Spreads the entries over main groups 1 to 12: i = 3 gives 1/1/3 and i = 2500 gives
        // 11/1/0. The number is padded to four digits, so a marker such as "Eintrag 0003 " fits
        // one row alone.
        for (int i = 0; i < 3000; ++i)
            s.m_addr_tree.add_addr_db(1 + i / 250, 1, i % 250)->m_str_comment =
                "Eintrag " + QByteArray::number(i).rightJustified(4, '0') + " " + QByteArray(40, 'x');
        ZT_GUI_Page page;
        page.m_str_guid = "{P}";
        ZT_LOGIC_Page logic;
        logic.m_str_guid = "{L}";
        for (int i = 0; i < 1000; ++i) {
            ZT_GUI_Control c;
            c.m_str_guid = "{C" + QByteArray::number(i) + "}";
            c.m_str_guid_parent_page = "{P}";
            c.m_str_name = "Taster " + QByteArray::number(i).rightJustified(4, '0') + " " + QByteArray(40, 'y');
            page.m_list_control.append(c);
            ZT_LOGIC_Control b;
            b.m_str_guid = "{B" + QByteArray::number(i) + "}";
            b.m_str_guid_parent_page = "{L}";
            b.m_str_name = "Block " + QByteArray::number(i).rightJustified(4, '0') + " " + QByteArray(40, 'z');
            logic.m_list_control.append(b);
        }
        s.m_gui_pages.append(page);
        s.m_logic_pages.append(logic);
        QVERIFY(s.save(true, true));
    }
    QByteArray file = st::read_all(p);
    // Asked from the file itself, as the place to damage depends on it; a failed query gives 0 and
    // is caught by the next check.
    const int page_size = st::query_column(p, "PRAGMA page_size").value(0).toInt();
    QVERIFY(page_size >= 512);
    const int at = file.indexOf(marker);
    // The marker must lie behind the first page, which holds the file header and the schema.
    // Damage there would be a different case.
    QVERIFY(at > page_size);
    // Integer division rounds down to the start of the page: with pages of 4096 bytes, a marker at
    // 10000 lies on page index 2, which starts at 8192.
    const int page_start = at / page_size * page_size;
    for (int i = 0; i < 8; ++i)
        file[page_start + offset + i] = char(0xff);
    QVERIFY(st::write_all(p, file));

    ZT_Project_Store s;
    QVERIFY(!s.load(p.toUtf8()));
    // SQLite's message for a corrupt database contains this word, which tells damage from a file
    // that is no database at all.
    QVERIFY2(s.get_last_error().contains("malformed"), s.get_last_error().constData());
    QVERIFY(!s.is_open());
    QCOMPARE(s.m_addr_tree.hg_count(), 0);
    QVERIFY(s.m_gui_pages.isEmpty());
    QVERIFY(s.m_logic_pages.isEmpty());
    QVERIFY(s.m_project.m_str_name.isEmpty());
}

void TstStore::large_page_and_middle_group_load_fast()
{
    constexpr int k_count = 40000;
    const QString p = path("large.ztp");
    QFile::remove(p);
    {
        ZT_Project_Store s;
        QVERIFY(s.load(p.toUtf8()));
        s.m_project.m_str_gud = "{large}";
        s.m_addr_tree.add_or_update_addr_hg(ZT_Addr_HG(3, "Haupt"));
        s.m_addr_tree.add_or_update_addr_mg(ZT_Addr_MG(3, 4, "Mitte"));
        // Entries in falling order: no append is known safe from the order.
        for (int i = k_count - 1; i >= 0; --i)
            s.m_addr_tree.find_addr_mg(3, 4)->append_db(ZT_Addr_Db(3, 4, i, "E" + QByteArray::number(i), 1));
        ZT_GUI_Page page;
        page.m_str_guid = "{P}";
        for (int i = 0; i < k_count; ++i) {
            ZT_GUI_Control c;
            c.m_str_guid = "{C" + QByteArray::number(i) + "}";
            c.m_str_guid_parent_page = "{P}";
            c.m_str_name = "T" + QByteArray::number(i);
            page.m_list_control.append(c);
        }
        s.m_gui_pages.append(page);
        QVERIFY(s.save(true, true));
    }
    // A row that repeats a guid comes with a new one; one that repeats an
    // address updates the first record of it.
    ZT_GUI_Control again;
    again.m_str_guid = "{C7}";
    again.m_str_guid_parent_page = "{P}";
    again.m_str_name = "zweimal";
    ZT_Addr_Db twice(3, 4, 9, "doppelt", 1);
    // Both rows go in behind the store's own rows and are therefore read last, when the page and
    // the group are already full. That is the dearest moment to look for a duplicate.
    QCOMPARE(st::run_sql(p, "INSERT INTO ZT_GUI_Control(DATA) VALUES('" + again.serialize() + "');"
                            "INSERT INTO ZT_ADDR(DATA) VALUES('" + twice.make_text() + "');"),
             QByteArray());

    // The load's own CPU time: other work on the machine does not count.
    ZT_Project_Store s;
    const qint64 cpu0 = tt::thread_cpu_ms();
    QVERIFY(s.load(p.toUtf8()));
    const qint64 ms = tt::thread_cpu_ms() - cpu0;
    qInfo("project with %d controls and %d entries in one middle group loaded in %lld ms CPU", k_count, k_count, ms);
    QCOMPARE(s.m_gui_pages.size(), 1);
    const auto &controls = s.m_gui_pages[0].m_list_control;
    // The control with the repeated GUID is kept as an extra one at the end, under a new GUID,
    // while the first {C7} at index 7 keeps its own name.
    QCOMPARE(controls.size(), k_count + 1);
    QCOMPARE(controls[0].m_str_guid, QByteArray("{C0}"));
    QCOMPARE(controls[k_count - 1].m_str_guid, QByteArray("{C39999}"));
    QCOMPARE(controls[7].m_str_name, QByteArray("T7"));
    QCOMPARE(controls[8].m_str_name, QByteArray("T8"));
    QCOMPARE(controls[k_count].m_str_name, QByteArray("zweimal"));
    QVERIFY(controls[k_count].m_str_guid != "{C7}");
    QCOMPARE(s.load_findings().children_renamed, 1);
    QCOMPARE(s.load_findings().addrs_repeated, 1);
    const ZT_Addr_MG *mg = s.m_addr_tree.find_addr_mg(3, 4);
    QVERIFY(mg);
    // The repeated address adds no entry; its comment replaces the one of entry 9. Entry 10 is
    // checked as an untouched neighbour.
    QCOMPARE(mg->db_count(), k_count);
    QCOMPARE(mg->db(0)->address().ug, k_count - 1);
    QCOMPARE(mg->find_db(9)->m_str_comment, QByteArray("doppelt"));
    QCOMPARE(mg->find_db(10)->m_str_comment, QByteArray("E10"));
    // Searching the page or the group at every row took seconds.
#if TARNO_TEST_ASAN
    QVERIFY2(ms < 10000, qPrintable(QString::number(ms)));
#else
    // The limit lies well above a load whose cost grows with the number of rows and below one that
    // searches the list for each row. A build with the address sanitizer runs slower and gets more
    // time.
    QVERIFY2(ms < 3000, qPrintable(QString::number(ms)));
#endif
}

void TstStore::values_with_quotes_are_bound()
{
    const QString p = path("quotes.ztp");
    QFile::remove(p);
    // The apostrophe would end an SQL literal and the rest would run as a statement if the text
    // were pasted into the command. As a bound parameter it is mere text.
    const QByteArray nasty = "O'Brien \"x\"'); DROP TABLE ZT_ADDR; --";
    {
        ZT_Project_Store s;
        QVERIFY(s.load(p.toUtf8()));
        s.m_project.m_str_name = nasty;
        s.m_addr_tree.add_addr_db(1, 2, 3)->m_str_comment = nasty;
        QVERIFY(s.save(true, true));
    }
    ZT_Project_Store s;
    QVERIFY(s.load(p.toUtf8()));
    QCOMPARE(s.m_project.m_str_name, nasty);
    // Checked before the pointer is used, and proof that the address table still exists with its
    // row.
    QVERIFY(s.m_addr_tree.find_addr_db(1, 2, 3));
    QCOMPARE(s.m_addr_tree.find_addr_db(1, 2, 3)->m_str_comment, nasty);
}

void TstStore::order_survives_vacuum()
{
    const QString p = path("vacuum.ztp");
    QFile::remove(p);
    QList<QByteArray> guids;
    {
        ZT_Project_Store s;
        QVERIFY(s.load(p.toUtf8()));
        fill::fill_all(s);
        QVERIFY(s.save(true, true));
        // Gaps in the rowids, then the compaction the upload runs.
        s.m_gui_pages.removeAt(1);
        s.m_gui_pages[0].m_list_control.removeAt(1);
        QVERIFY(s.save(true, true));
        // SQLite may number the rows anew in a VACUUM when a table has no integer primary key. The
        // store reads by rowid, so the order must hold even if the numbers change.
        QVERIFY(s.exec("VACUUM"));
        // Taken from memory after the second save, so the list holds what the file should contain
        // after the two removals.
        for (const ZT_GUI_Page &page : s.m_gui_pages)
            for (const ZT_GUI_Control &c : page.m_list_control)
                guids << c.m_str_guid;
    }
    ZT_Project_Store s;
    QVERIFY(s.load(p.toUtf8()));
    QList<QByteArray> loaded;
    for (const ZT_GUI_Page &page : s.m_gui_pages)
        for (const ZT_GUI_Control &c : page.m_list_control)
            loaded << c.m_str_guid;
    QCOMPARE(loaded, guids);
    // Keeps the comparison above from passing with two empty lists.
    QCOMPARE(loaded.size(), 7);
}

void TstStore::logger_tables_hold_rows_in_list_order()
{
    const QString p = path("logger.ztp");
    QFile::remove(p);
    QList<QByteArray> channels, views;
    {
        ZT_Project_Store s;
        QVERIFY(s.load(p.toUtf8()));
        // Three channels and two views.
        fill::fill_logger(s, 3, 2);
        QVERIFY(s.save(true, true));
        // A second save rewrites the tables, it does not append.
        s.m_settings_logger.m_list_view.removeLast();
        QVERIFY(s.save(true, true));
        for (ZT_Settings_Logger_CH &ch : s.m_settings_logger.m_list_ch)
            channels << ch.serialize();
        for (ZT_Settings_Logger_View &v : s.m_settings_logger.m_list_view)
            views << v.serialize();
    }
    QCOMPARE(st::query_column(p, "SELECT DATA FROM ZT_SETTINGS_LOGGER_CH ORDER BY rowid"), channels);
    QCOMPARE(st::query_column(p, "SELECT DATA FROM ZT_SETTINGS_LOGGER_VIEW ORDER BY rowid"), views);
    QCOMPARE(st::count_rows(p, "ZT_SETTINGS_LOGGER"), 1);
    ZT_Project_Store back;
    QVERIFY(back.load(p.toUtf8()));
    QCOMPARE(back.m_settings_logger.m_list_ch.size(), 3);
    QCOMPARE(back.m_settings_logger.m_list_ch[2].serialize(), channels[2]);
    QCOMPARE(back.m_settings_logger.m_list_view.size(), 1);
    // 3000000000 is more than a signed 32-bit number can hold (2147483647), so it comes back right
    // only if it is read as unsigned.
    QCOMPARE(back.m_settings_logger.m_max_size_db_records, zt_ulong(3000000000u));
}

void TstStore::kill_between_delete_and_insert_keeps_row_data()
{
    QTest::addColumn<QByteArray>("table");
    // Chooses the call that replaces the row: 0 to 2 stand for the three single saves, 3 falls to
    // the default branch and writes one record directly.
    QTest::addColumn<int>("write");
    QTest::newRow("routes alone") << QByteArray("ZT_ROUTES") << 0;
    QTest::newRow("clock") << QByteArray("ZT_SETTINGS_CLOCK") << 1;
    QTest::newRow("scene") << QByteArray("ZT_SETTINGS_SCENE") << 2;
    QTest::newRow("one record replaced") << QByteArray("ZT_PROJECT") << 3;
}

// The process dies after the table was emptied and before the new row went
// in: the file still holds the old row.
void TstStore::kill_between_delete_and_insert_keeps_row()
{
    QFETCH(QByteArray, table);
    QFETCH(int, write);
    const QString p = path("killed.ztp");
    make_saved_project(p);
    const QList<QByteArray> before = st::query_column(p, ("SELECT DATA FROM " + table).constData());
    QCOMPARE(before.size(), 1);
    // The call runs until the store is about to insert into the table, after its delete, and is
    // killed there. If the load inside fails, the insert is never reached, killed stays false and
    // the test fails below.
    const bool killed = st::Kill_At_Statement::run("INSERT INTO " + table, [&] {
        ZT_Project_Store s;
        s.set_read_ahead(false);
        if (!s.load(p.toUtf8()))
            return;
        // Both values differ from the saved ones, so a new row that reached the file would be told
        // from the old one.
        s.m_routes.m_list_route[0].m_str_ip = "10.0.0.9";
        s.m_project.m_str_name = "neu";
        switch (write) {
        case 0:
            s.save_routes();
            break;
        case 1:
            s.save_clock();
            break;
        case 2:
            s.save_scene();
            break;
        default:
            s.write_record(table.constData(), s.m_project, true);
            break;
        }
    });
    QVERIFY(killed);
    // The killed process leaves its journal behind; whoever opens the file next rolls the
    // unfinished transaction back, which brings the deleted row back.
    QVERIFY(st::intact(p));
    QCOMPARE(st::query_column(p, ("SELECT DATA FROM " + table).constData()), before);
    ZT_Project_Store back;
    QVERIFY(back.load(p.toUtf8()));
    QCOMPARE(back.m_routes.m_list_route.size(), 1);
    QCOMPARE(back.m_routes.m_list_route[0].m_str_ip, QByteArray("10.0.0.5"));
    QCOMPARE(back.m_project.m_str_name, QByteArray("Haus"));
}

// A process killed in the middle of a large write into the temporary file
// of a download (its cache had already spilled pages into the file) leaves
// that file with a hot journal; the next download is not spoilt by them.
void TstStore::download_after_a_killed_one_starts_clean()
{
    const QString first = path("first.ztp");
    make_saved_project(first);
    {
        ZT_Project_Store s;
        QVERIFY(s.load(first.toUtf8()));
        // 3000 more addresses, from 3/1/2 (i = 1) to 3/13/1 (i = 3000), make this file much larger
        // than a cache of ten pages.
        for (int i = 1; i <= 3000; ++i)
            s.m_addr_tree.add_addr_db(3, 1 + i / 250, 1 + i % 250)->m_str_comment = "Kanal " + QByteArray::number(i);
        QVERIFY(s.save(true, true));
    }
    // The project to be downloaded. It has no routes, so a route found in the result can only come
    // from the local file.
    const QString second = path("second.ztp");
    QFile::remove(second);
    {
        ZT_Project_Store s;
        QVERIFY(s.load(second.toUtf8()));
        s.m_project.m_str_gud = "{guid-2}";
        s.m_addr_tree.add_or_update_addr_hg(ZT_Addr_HG(2, "Heizung"));
        for (int i = 1; i <= 400; ++i)
            s.m_addr_tree.add_addr_db(2, 1, i)->m_str_comment = "Ventil " + QByteArray::number(i);
        QVERIFY(s.save(true, true));
    }
    const QString target = path("zt_app.ztp");
    make_saved_project(target);
    ZT_Routes routes;
    ZT_Routes::_route r;
    r.m_str_ip = "192.168.1.7";
    routes.m_list_route.append(r);
    {
        // The local file's routes go into the download.
        ZT_Project_Store local;
        QVERIFY(local.load(target.toUtf8()));
        // The store hands its routes to the function, which replaces them, and saves the change;
        // the store goes out of scope afterwards, so the file is closed before the download takes
        // its place.
        QVERIFY(local.save_route_change([&](ZT_Routes &held) { held = routes; }));
    }
    const QByteArray temp = (target + QStringLiteral(".download")).toUtf8();
    // The first project is put under the temporary name, so that the interrupted write starts from
    // a valid file with many pages.
    QVERIFY(st::write_all(QString::fromUtf8(temp), st::read_all(first)));
    const bool killed = st::Kill_At_Statement::run("COMMIT", [&] {
        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(temp.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            return;
        // With ten pages of cache the update below must write changed pages to the file before the
        // commit. The file is then half changed, and the old pages are in the journal.
        sqlite3_exec(db, "PRAGMA cache_size=10", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "UPDATE ZT_ADDR SET DATA=DATA||'x'", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    });
    QVERIFY(killed);
    // Checks that the setup worked: without a journal and a half-written file the rest of the test
    // would show nothing.
    QVERIFY(QFile::exists(QString::fromUtf8(temp + "-journal")));
    QVERIFY(!st::intact(QString::fromUtf8(temp)));

    QCOMPARE(zt_install_project_download(st::read_all(second), target.toUtf8(), target.toUtf8(), nullptr),
             ZT_Download_Result::ok);
    QVERIFY(st::intact(target));
    QVERIFY(!QFile::exists(QString::fromUtf8(temp)));
    // The journal has to go as well as the file. SQLite finds a journal by the file's name, so one
    // left over would be rolled back into the next file of that name and overwrite its pages.
    QVERIFY(!QFile::exists(QString::fromUtf8(temp + "-journal")));
    ZT_Project_Store back;
    QVERIFY(back.load(target.toUtf8()));
    QCOMPARE(back.m_project.m_str_gud, QByteArray("{guid-2}"));
    QVERIFY(back.m_addr_tree.find_addr_db(2, 1, 400));
    QCOMPARE(back.m_routes.m_list_route.size(), 1);
    QCOMPARE(back.m_routes.m_list_route[0].m_str_ip, QByteArray("192.168.1.7"));
}

void TstStore::copy_under_another_name_is_whole_or_absent_data()
{
    QTest::addColumn<bool>("older");
    QTest::addColumn<int>("fault");
    // Two starting points with three outcomes each give six runs; the fault number is 0 for none,
    // 1 for a kill and 2 for a full disk.
    for (bool older : {false, true}) {
        const char *name = older ? "over an older file" : "new name";
        QTest::newRow(qPrintable(QStringLiteral("%1, whole").arg(QLatin1String(name)))) << older << 0;
        QTest::newRow(qPrintable(QStringLiteral("%1, killed while written").arg(QLatin1String(name)))) << older << 1;
        QTest::newRow(qPrintable(QStringLiteral("%1, disk full").arg(QLatin1String(name)))) << older << 2;
    }
}

// The copy of the open project made for another name: the name holds the
// whole copy or what it held before, never a part of the copy; the open
// file stays as it was.
void TstStore::copy_under_another_name_is_whole_or_absent()
{
    QFETCH(bool, older);
    QFETCH(int, fault);
    const QString source = path("quelle.ztp");
    const QString target = path("kopie.ztp");
    make_saved_project(source);
    QFile::remove(target);
    QByteArray before;
    if (older) {
        // The older content is no database, so the copy must replace the file as a whole and
        // cannot write into it.
        QVERIFY(st::write_all(target, "ein älterer Inhalt"));
        before = st::read_all(target);
    }
    const QByteArray source_bytes = st::read_all(source);
    auto copy = [&](ZT_Project_Store &s) { return s.move_to_copy(target.toUtf8()); };
    ZT_Project_Store s;
    s.set_read_ahead(false);
    QVERIFY(s.load(source.toUtf8()));
    if (fault == 1) {
        // The child's own store: a connection opened after the fork.
        QVERIFY(st::Kill_At_Write::run(target.toUtf8(), [&] {
            ZT_Project_Store mine;
            mine.set_read_ahead(false);
            if (mine.load(source.toUtf8()))
                copy(mine);
        }));
    } else if (fault == 2) {
        // A file may not grow beyond 8192 bytes while this object lives. The saved project has 33
        // tables with at least one page each, and SQLite pages have 512 bytes or more, so the copy
        // needs over 16000 bytes and must fail. The limit ends with the block, before the later
        // copy.
        tt::Scoped_File_Size_Limit full(8192);
        QVERIFY(full.active());
        QVERIFY(!copy(s));
        QVERIFY(!s.get_last_error().isEmpty());
        // A failed copy leaves the store on its old file, so work can go on there; after a
        // successful one the store has moved to the new name.
        QCOMPARE(QString::fromUtf8(s.project_path()), source);
    } else {
        QVERIFY(copy(s));
        QCOMPARE(QString::fromUtf8(s.project_path()), target);
    }
    QCOMPARE(st::read_all(source), source_bytes);
    if (fault != 0) {
        // If nothing stood under the name before, nothing may be there now. Reading the missing
        // file gives an empty text, which equals the unset "before".
        QCOMPARE(QFile::exists(target), older);
        QCOMPARE(st::read_all(target), before);
        // A later copy is not spoilt by what the failed one left.
        QVERIFY(copy(s));
    }
    QVERIFY(st::intact(target));
    ZT_Project_Store back;
    QVERIFY(back.load(target.toUtf8()));
    QCOMPARE(back.m_project.m_str_gud, QByteArray("{guid-1}"));
    QVERIFY(back.m_addr_tree.find_addr_db(1, 1, 20));
    // The pattern asks for at least one character after the name, so the copy itself does not
    // match but a journal or temporary file beside it would.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("kopie.ztp?*")}, QDir::Files), QStringList());
}

namespace {
// Rows of another tool: repeated, empty and malformed GUIDs of pages,
// controls and blocks; holders named by a repeated, renamed or missing
// GUID; rows of no page; address rows that read as no address.
QByteArray hostile_guid_script()
{
    QByteArray s;
    s += "CREATE TABLE ZT_GUI_Page(DATA TEXT);";
    // Five pages: the second repeats {A}, the third and fifth have no GUID, and the fourth has one
    // with a control character. The first is the one page that can keep its GUID.
    for (const char *row : {"m_str_guid^{A}|m_str_caption^Erdgeschoss|", "m_str_guid^{A}|m_str_caption^Keller|",
                            "m_str_guid^|m_str_caption^Leer|", "m_str_guid^Bad\x01|m_str_caption^Kaputt|",
                            "m_str_guid^|m_str_caption^Leer2|"})
        s += "INSERT INTO ZT_GUI_Page VALUES(" + q(row) + ");";
    s += "CREATE TABLE ZT_GUI_Control(DATA TEXT);";
    // Fourteen rows. Index 10 and 11 name pages that do not exist, {a} differing from {A} in case
    // alone. The \xfc in the last two is a single byte that is not valid UTF-8, once as a GUID and
    // once as a reference to it.
    for (const char *row : {
             "m_str_guid^{X}|m_str_guid_parent_page^{A}|m_str_name^eins|",
             "m_str_guid^{X}|m_str_guid_parent_page^{A}|m_str_name^zwei|",
             "m_typ^201|m_str_guid^{H}|m_str_guid_parent_page^{A}|m_str_name^Rahmen|",
             "m_str_guid^{K}|m_str_guid_parent_page^{A}|m_str_guid_parent_control^{H}|m_str_name^kind|",
             "m_str_guid^{M}|m_str_guid_parent_page^{A}|m_str_guid_parent_control^{X}|m_str_name^mehrdeutig|",
             "m_str_guid^|m_str_guid_parent_page^{A}|m_str_name^leer|",
             "m_str_guid^{O}|m_str_guid_parent_page^{A}|m_str_guid_parent_control^{FEHLT}|m_str_name^ohne|",
             "m_str_guid^{Y}|m_str_guid_parent_page^|m_str_name^leerseite|",
             "m_str_guid^{X}|m_str_guid_parent_page^Bad\x01|m_str_name^quer|",
             "m_str_guid^{F}|m_str_guid_parent_page^Bad\x01|m_str_guid_parent_control^{X}|m_str_name^folgt|",
             "m_str_guid^{W1}|m_str_guid_parent_page^{NONE}|m_str_name^waise|",
             "m_str_guid^{W2}|m_str_guid_parent_page^{a}|m_str_name^waise2|",
             "m_str_guid^\xfc|m_str_guid_parent_page^{A}|m_str_name^latin|",
             "m_str_guid^{G}|m_str_guid_parent_page^{A}|m_str_guid_parent_control^\xfc|m_str_name^folgt2|"})
        s += "INSERT INTO ZT_GUI_Control VALUES(" + q(row) + ");";
    s += "CREATE TABLE ZT_LOGIC_Page(DATA TEXT);";
    s += "INSERT INTO ZT_LOGIC_Page VALUES(" + q("m_str_guid^{L}|m_str_caption^Heizung|") + ");";
    s += "INSERT INTO ZT_LOGIC_Page VALUES(" + q("m_str_guid^{L}|m_str_caption^Licht|") + ");";
    s += "CREATE TABLE ZT_LOGIC_Control(DATA TEXT);";
    for (const char *row : {"m_typ^50|m_str_guid^{B}|m_str_guid_parent_page^{L}|m_str_name^b1|",
                            "m_typ^50|m_str_guid^{B}|m_str_guid_parent_page^{L}|m_str_name^b2|",
                            "m_typ^50|m_str_guid^|m_str_guid_parent_page^{L}|m_str_name^b3|",
                            "m_typ^50|m_str_guid^{B4}|m_str_guid_parent_page^{NOPE}|m_str_name^b4|"})
        s += "INSERT INTO ZT_LOGIC_Control VALUES(" + q(row) + ");";
    s += "CREATE TABLE ZT_ADDR_HG(DATA TEXT);";
    s += "INSERT INTO ZT_ADDR_HG VALUES(" + q("m_num_hg^1|m_str_name^Licht|") + ");";
    s += "CREATE TABLE ZT_ADDR_MG(DATA TEXT);";
    s += "INSERT INTO ZT_ADDR_MG VALUES(" + q("m_num_hg^1|m_num_mg^1|m_str_name^EG|") + ");";
    s += "CREATE TABLE ZT_ADDR(DATA TEXT);";
    // Rows 1 to 3 have an unreadable address, the address 0/0/0 and none at all. The first and
    // last row share 1/1/1.
    for (const char *row : {"m_addr_write^1/1/1|m_str_comment^Flur|", "m_addr_write^kaputt|m_str_comment^Kaputt|",
                            "m_addr_write^0/0/0|m_str_comment^Null|", "m_str_comment^Ohne|",
                            "m_addr_write^1/1/1|m_str_comment^Flur2|"})
        s += "INSERT INTO ZT_ADDR VALUES(" + q(row) + ");";
    return s;
}

// Finds a control by its name, since GUIDs may have changed. The names in the script are unique,
// so the first hit is the right one; the pointer leads into the page's list and is valid as long
// as the list is unchanged.
const ZT_GUI_Control *control_named(const ZT_GUI_Page &page, const char *name)
{
    for (const ZT_GUI_Control &c : page.m_list_control)
        if (c.m_str_name == name)
            return &c;
    return nullptr;
}
} // namespace

// A file of another tool with GUIDs empty, repeated (on a page and across
// pages) and malformed, holders and pages that are missing, and address rows
// without an address: every row is still there after open and save; a new
// GUID goes to each that needs one, the children that named it by the
// GUID it was read with follow it (not when that GUID was read twice: they
// stay with the first), rows of no page and of no address are written back
// as read; the findings count it all, and a second load finds the file
// clean but for the rows kept as read.
void TstStore::hostile_guids_and_orphans_kept()
{
    const QString p = path("fremd.ztp");
    QFile::remove(p);
    QCOMPARE(st::run_sql(p, hostile_guid_script()), QByteArray());
    // Read before the store touches the file, as the reference for the rows that must come back
    // byte for byte.
    const QList<QByteArray> read_controls = st::query_column(p, "SELECT DATA FROM ZT_GUI_Control ORDER BY rowid");
    const QList<QByteArray> read_blocks = st::query_column(p, "SELECT DATA FROM ZT_LOGIC_Control ORDER BY rowid");
    const QList<QByteArray> read_addrs = st::query_column(p, "SELECT DATA FROM ZT_ADDR ORDER BY rowid");
    {
        ZT_Project_Store s;
        st::Stdout_Capture cap;
        QVERIFY(s.load(p.toUtf8()));
        const ZT_Project_Store::Load_Findings &f = s.load_findings();
        QCOMPARE(f.pages_renamed, 5);      // Keller, Leer, Kaputt, Leer2, Licht
        QCOMPARE(f.children_renamed, 6);   // zwei, leer, quer, latin, b2, b3
        // Nine controls name {A}, which two pages have, and "leerseite" names the empty GUID,
        // which two pages have as well: 10. The three blocks b1 to b3 name the repeated {L}.
        QCOMPARE(f.children_of_repeated_page, 10 + 3);
        QCOMPARE(f.controls_of_repeated_holder, 1); // mehrdeutig
        QCOMPARE(f.controls_without_holder, 1);     // ohne
        QCOMPARE(f.controls_without_page, 2);
        QCOMPARE(f.blocks_without_page, 1);
        QCOMPARE(f.addrs_without_address, 3);
        QCOMPARE(f.addrs_repeated, 1);
        // 5 pages and 6 children get a new GUID, one line for each.
        QCOMPARE(cap.count("NEW GUID"), 11);
        // Two controls and one block without a page and three rows without an address make 6.
        QCOMPARE(cap.count("KEPT AS READ"), 6);
        QCOMPARE(cap.count("HOLDER {FEHLT} NOT ON THE PAGE"), 1);
        QVERIFY(s.save(false, true));
    }
    // On disk: every row; GUIDs distinct and clean; the rows of no page and
    // of no address after the others, byte for byte.
    const QList<QByteArray> controls = st::query_column(p, "SELECT DATA FROM ZT_GUI_Control ORDER BY rowid");
    QCOMPARE(controls.size(), read_controls.size());
    // Of 14 controls 12 have a page and are written first, so the two orphans move from index 10
    // and 11 to 12 and 13.
    QCOMPARE(controls.mid(12), (QList<QByteArray>{read_controls[10], read_controls[11]}));
    const QList<QByteArray> blocks = st::query_column(p, "SELECT DATA FROM ZT_LOGIC_Control ORDER BY rowid");
    QCOMPARE(blocks.size(), read_blocks.size());
    QCOMPARE(blocks.last(), read_blocks.last());
    const QList<QByteArray> addrs = st::query_column(p, "SELECT DATA FROM ZT_ADDR ORDER BY rowid");
    // The two rows of 1/1/1 have become one; the three rows without an address follow it
    // unchanged.
    QCOMPARE(addrs.size(), 1 + 3);
    QCOMPARE(addrs.mid(1), read_addrs.mid(1, 3));
    QCOMPARE(st::count_rows(p, "ZT_GUI_Page"), 5);
    QCOMPARE(st::count_rows(p, "ZT_LOGIC_Page"), 2);

    ZT_Project_Store s;
    QVERIFY(s.load(p.toUtf8()));
    const ZT_Project_Store::Load_Findings &f = s.load_findings();
    // The save has written the new GUIDs and adjusted references, so the second load finds nothing
    // left to rename and no reference to a repeated GUID.
    QCOMPARE(f.pages_renamed + f.children_renamed + f.children_of_repeated_page + f.controls_of_repeated_holder, 0);
    // The holder {FEHLT} is still missing, because the reference was kept as read and not cleared.
    QCOMPARE(f.controls_without_holder, 1);
    QCOMPARE(f.controls_without_page + f.blocks_without_page + f.addrs_without_address, 2 + 1 + 3);
    // One set for pages and controls together, so a GUID used by a page and a control, or on two
    // pages, is found too.
    QSet<QByteArray> guids;
    int children = 0;
    for (const ZT_GUI_Page &page : s.m_gui_pages) {
        QVERIFY(!page.m_str_guid.isEmpty() && !guids.contains(page.m_str_guid));
        guids.insert(page.m_str_guid);
        for (const ZT_GUI_Control &c : page.m_list_control) {
            QCOMPARE(c.m_str_guid_parent_page, page.m_str_guid);
            QVERIFY2(c.m_str_guid.startsWith('{') && !guids.contains(c.m_str_guid), c.m_str_guid.constData());
            guids.insert(c.m_str_guid);
            ++children;
        }
    }
    // Nine on the first page, one on the third and two on the fourth.
    QCOMPARE(children, 12);
    const QList<QByteArray> captions{"Erdgeschoss", "Keller", "Leer", "Kaputt", "Leer2"};
    for (int i = 0; i < captions.size(); ++i)
        QCOMPARE(s.m_gui_pages.value(i).m_str_caption, captions[i]);
    const ZT_GUI_Page &a = s.m_gui_pages[0];
    QCOMPARE(a.m_str_guid, QByteArray("{A}"));
    QCOMPARE(a.m_list_control.size(), 9);
    QCOMPARE(control_named(a, "eins")->m_str_guid, QByteArray("{X}"));
    QCOMPARE(control_named(a, "kind")->m_str_guid_parent_control, QByteArray("{H}"));
    // {X} was read twice on this page, so it stays open which one was meant; the reference keeps
    // its text and thereby points to "eins", which kept the GUID.
    QCOMPARE(control_named(a, "mehrdeutig")->m_str_guid_parent_control, QByteArray("{X}"));
    // "latin" was given a new GUID, and "folgt2", which named it by the old byte, was changed with
    // it.
    QCOMPARE(control_named(a, "folgt2")->m_str_guid_parent_control, control_named(a, "latin")->m_str_guid);
    QCOMPARE(control_named(a, "ohne")->m_str_guid_parent_control, QByteArray("{FEHLT}"));
    // The second page had the same GUID as the first when it was read; the controls went to the
    // first, and this one stays empty.
    QVERIFY(s.m_gui_pages[1].m_list_control.isEmpty());
    QCOMPARE(s.m_gui_pages[2].m_list_control.size(), 1); // the first page read without a GUID
    QVERIFY(control_named(s.m_gui_pages[2], "leerseite"));
    const ZT_GUI_Page &bad = s.m_gui_pages[3];
    QCOMPARE(bad.m_list_control.size(), 2);
    // {X} is also on the first page, but a holder is looked up on the control's own page: there it
    // meant "quer", which got a new GUID and is followed.
    QCOMPARE(control_named(bad, "folgt")->m_str_guid_parent_control, control_named(bad, "quer")->m_str_guid);
    QCOMPARE(s.m_logic_pages.size(), 2);
    QCOMPARE(s.m_logic_pages[0].m_list_control.size(), 3);
    QSet<QByteArray> blocks_seen;
    for (const ZT_LOGIC_Control &b : s.m_logic_pages[0].m_list_control)
        blocks_seen.insert(b.m_str_guid);
    // Three different GUIDs for b1 to b3: the first keeps {B}, the repeated and the empty one were
    // replaced.
    QCOMPARE(blocks_seen.size(), 3);
    QVERIFY(blocks_seen.contains("{B}"));
    // The later row of the same address wins, so its comment is the one saved and loaded again.
    QCOMPARE(s.m_addr_tree.find_addr_db(1, 1, 1)->m_str_comment, QByteArray("Flur2"));
}

TARNO_TEST_GUILESS_MAIN(TstStore)
#include "tst_store.moc"
