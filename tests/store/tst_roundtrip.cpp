/*
 * Checks that a filled project comes back from its file unchanged. fill::fill_all() builds the
 * project in one store, save() writes it, and a second store loads the same path. The result is
 * compared as record texts in list order, as raw table rows after another save, and with rows
 * added by hand whose pages do not exist. Each test has its own file name and removes that file
 * first, so no test relies on another.
 */
#include <QtTest>

#include "store/zt_project_store.h"
#include "store_project_fill.h"
#include "store_test_support.h"
#include "support/test_registry.h"
#include "support/test_util.h"

namespace {
// Every record text of the store in list order, each tagged with its kind.
QList<QByteArray> snapshot(ZT_Project_Store &s)
{
    QList<QByteArray> out;
    // The ": " after the tag is what count_tag() looks for, so the two must change together.
    auto add = [&](const char *tag, ZT_Data &record) { out.append(QByteArray(tag) + ": " + record.serialize()); };
    add("project", s.m_project);
    add("routes", s.m_routes);
    add("knx", s.m_settings_knx);
    add("adam", s.m_settings_adam);
    add("ixb", s.m_settings_ixb);
    add("owfs", s.m_settings_owfs);
    add("modbus_master", s.m_settings_modbus_master);
    add("modbus_slave", s.m_settings_modbus_slave);
    add("can_esd", s.m_settings_can_esd);
    add("can_hmi", s.m_settings_can_hmi);
    add("clock", s.m_settings_clock);
    add("ip_cam", s.m_settings_ip_cam);
    add("host", s.m_settings_host);
    add("mbus", s.m_settings_mbus);
    add("mail", s.m_settings_mail);
    add("scene", s.m_settings_scene);
    add("alexa", s.m_settings_alexa);
    add("sonos", s.m_settings_sonos);
    add("dmx", s.m_settings_dmx);
    add("broadcast", s.m_settings_broadcast);
    add("users", s.m_settings_users);
    add("logger", s.m_settings_logger);
    for (ZT_Settings_Logger_CH &ch : s.m_settings_logger.m_list_ch)
        add("logger_ch", ch);
    for (ZT_Settings_Logger_View &view : s.m_settings_logger.m_list_view)
        add("logger_view", view);
    // Goes depth first: each main group is followed by its middle groups, and each of those by its
    // addresses. An address that ends up under another group therefore changes the order of the
    // list, even if its own text is the same.
    for (int i = 0; i < s.m_addr_tree.hg_count(); ++i) {
        ZT_Addr_HG *hg = s.m_addr_tree.hg(i);
        add("hg", *hg);
        for (int j = 0; j < hg->mg_count(); ++j) {
            ZT_Addr_MG *mg = hg->mg(j);
            add("mg", *mg);
            for (int k = 0; k < mg->db_count(); ++k)
                add("db", *mg->db(k));
        }
    }
    // Controls follow directly after their page, so one that moves to another page shows up as a
    // difference.
    for (ZT_GUI_Page &page : s.m_gui_pages) {
        add("gui_page", page);
        for (ZT_GUI_Control &c : page.m_list_control)
            add("gui_control", c);
    }
    for (ZT_LOGIC_Page &page : s.m_logic_pages) {
        add("logic_page", page);
        for (ZT_LOGIC_Control &b : page.m_list_control)
            add("logic_block", b);
    }
    return out;
}

// Counts the records of one kind. The separator is part of the comparison; without it "logger"
// would also count "logger_ch" and "logger_view".
int count_tag(const QList<QByteArray> &snap, const QByteArray &tag)
{
    int n = 0;
    for (const QByteArray &t : snap)
        if (t.startsWith(tag + ": "))
            ++n;
    return n;
}
} // namespace

class TstRoundtrip : public QObject {
    Q_OBJECT
private slots:
    void init();
    void every_record_survives_save_and_load();
    void second_save_writes_the_same_rows();
    void orphan_rows_are_kept_as_read();

private:
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir m_dir;
};

void TstRoundtrip::init()
{
    QVERIFY(m_dir.isValid());
}

void TstRoundtrip::every_record_survives_save_and_load()
{
    const QString p = path("full.ztp");
    QFile::remove(p);
    ZT_Project_Store a;
    QVERIFY(a.load(p.toUtf8()));
    fill::fill_all(a);
    QVERIFY(a.save(true, true));
    // Taken after the save, so that anything save() may set in the records is part of the
    // comparison.
    const QList<QByteArray> before = snapshot(a);

    // The filled project is not trivial.
    QCOMPARE(count_tag(before, "hg"), 2);
    QCOMPARE(count_tag(before, "mg"), 4);
    QCOMPARE(count_tag(before, "db"), 12);
    QCOMPARE(count_tag(before, "gui_page"), 3);
    QCOMPARE(count_tag(before, "gui_control"), 12);
    QCOMPARE(count_tag(before, "logic_block"), 6);
    QCOMPARE(count_tag(before, "logger_ch"), 3);
    QCOMPARE(count_tag(before, "logger_view"), 2);
    QCOMPARE(a.m_gui_pages[1].m_list_control[2].m_str_guid, fill::guid("gc", 1, 2));
    // Checked for null first, since QVERIFY leaves the test before the next line would use the
    // pointer.
    QVERIFY(a.m_addr_tree.find_addr_db(1, 0, 3));
    QCOMPARE(a.m_addr_tree.find_addr_db(1, 0, 3)->listen_addresses().size(), 2);

    ZT_Project_Store b;
    QVERIFY(b.load(p.toUtf8()));
    const QList<QByteArray> after = snapshot(b);
    // The sizes must agree before the loop, which indexes both lists by the length of the first.
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(tt::visible(after[i]), tt::visible(before[i]));

    // Orders, spelled out: addresses in their list order (sub groups run
    // backwards), controls of each page in the order they were added.
    const ZT_Addr_MG *mg = b.m_addr_tree.find_addr_mg(2, 1);
    QVERIFY(mg);
    // Sub group 3 stands first and 1 last; a load that sorted by address would turn them round.
    QCOMPARE(mg->db_list()[0].address().ug, 3);
    QCOMPARE(mg->db_list()[2].address().ug, 1);
    for (int p2 = 0; p2 < 3; ++p2)
        for (int c = 0; c < 4; ++c)
            QCOMPARE(b.m_gui_pages[p2].m_list_control[c].m_str_guid, fill::guid("gc", p2, c));
    // The last parameter of a block is checked by name and value, so a list that loses its end on
    // the way is noticed.
    QCOMPARE(b.m_logic_pages[1].m_list_control[0].m_list_param.last().m_str_name, QByteArray("Script"));
    QCOMPARE(b.m_logic_pages[1].m_list_control[0].m_list_param.last().m_str_value,
             a.m_logic_pages[1].m_list_control[0].m_list_param.last().m_str_value);
    QCOMPARE(b.m_settings_knx.m_addr_src, ZT_Addr(1, 2, 250));
    QCOMPARE(b.m_project.m_tm_modified, a.m_project.m_tm_modified);
}

void TstRoundtrip::second_save_writes_the_same_rows()
{
    const QString p = path("twice.ztp");
    QFile::remove(p);
    {
        ZT_Project_Store a;
        QVERIFY(a.load(p.toUtf8()));
        fill::fill_all(a);
        QVERIFY(a.save(true, true));
    }
    QList<QList<QByteArray>> first;
    // Keeps the rows of each table in rowid order, one list per table in the order of
    // schema_tables(). The second loop walks the same order, so first[i] belongs to the same
    // table.
    for (const char *t : ZT_Project_Store::schema_tables())
        first.append(st::query_column(p, (QByteArray("SELECT DATA FROM ") + t + " ORDER BY rowid").constData()));
    {
        ZT_Project_Store b;
        QVERIFY(b.load(p.toUtf8()));
        // Nothing was changed since the load, so this save must write the same texts in the same
        // order.
        QVERIFY(b.save(false, true));
    }
    int i = 0;
    for (const char *t : ZT_Project_Store::schema_tables()) {
        const QList<QByteArray> rows = st::query_column(p, (QByteArray("SELECT DATA FROM ") + t + " ORDER BY rowid").constData());
        // The table name is the failure message, as the comparison itself would not tell which
        // table differs.
        QVERIFY2(rows == first[i], t);
        ++i;
    }
}

void TstRoundtrip::orphan_rows_are_kept_as_read()
{
    const QString p = path("orphan.ztp");
    QFile::remove(p);
    {
        ZT_Project_Store a;
        QVERIFY(a.load(p.toUtf8()));
        fill::fill_all(a);
        QVERIFY(a.save(true, true));
    }
    // A visual control and a logic block whose pages do not exist (kept as
    // read, apart from the pages), and rows of two pages interleaved.
    const QByteArray orphan_c = ZT_GUI_Control().serialize().replace("m_str_guid_parent_page\x02", "m_str_guid_parent_page\x02{none}");
    ZT_GUI_Control extra;
    extra.m_str_guid = "{extra}";
    // Belongs to the first page, but its row comes after those of the later pages. Loading has to
    // sort controls by page id and cannot rely on rows of a page standing together.
    extra.m_str_guid_parent_page = fill::guid("gp", 0);
    ZT_LOGIC_Control orphan_b;
    orphan_b.m_str_guid = "{orphan-b}";
    orphan_b.m_str_guid_parent_page = "{LP-0}"; // differs in case only
    sqlite3 *db = nullptr;
    // The rows go in through SQLite directly, because the store would not write them in this order
    // itself.
    QCOMPARE(sqlite3_open(p.toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_stmt *stmt = nullptr;
    // After the 12 filled controls the orphan becomes row 13 and the extra control row 14. The
    // save below swaps them, as the extra one then goes with its page.
    for (const QByteArray &row : {orphan_c, extra.serialize()}) {
        QCOMPARE(sqlite3_prepare_v2(db, "INSERT INTO ZT_GUI_Control(DATA) VALUES(?)", -1, &stmt, nullptr), SQLITE_OK);
        sqlite3_bind_text(stmt, 1, row.constData(), row.size(), SQLITE_TRANSIENT);
        QCOMPARE(sqlite3_step(stmt), SQLITE_DONE);
        // Each statement is finalized before the pointer is used again; one left open would make
        // sqlite3_close() refuse to close the connection.
        sqlite3_finalize(stmt);
    }
    const QByteArray block = orphan_b.serialize();
    QCOMPARE(sqlite3_prepare_v2(db, "INSERT INTO ZT_LOGIC_Control(DATA) VALUES(?)", -1, &stmt, nullptr), SQLITE_OK);
    sqlite3_bind_text(stmt, 1, block.constData(), block.size(), SQLITE_TRANSIENT);
    QCOMPARE(sqlite3_step(stmt), SQLITE_DONE);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    QCOMPARE(st::count_rows(p, "ZT_GUI_Control"), 14);

    ZT_Project_Store b;
    QVERIFY(b.load(p.toUtf8()));
    // The four filled controls and the extra one, which comes last because its row does.
    QCOMPARE(b.m_gui_pages[0].m_list_control.size(), 5);
    QCOMPARE(b.m_gui_pages[0].m_list_control.last().m_str_guid, QByteArray("{extra}"));
    int controls = 0;
    for (const ZT_GUI_Page &page : b.m_gui_pages)
        controls += page.m_list_control.size();
    // 12 filled controls and the extra one make 13; the orphan is the fourteenth row but is on no
    // page.
    QCOMPARE(controls, 13);
    QCOMPARE(b.kept_control_rows(), QList<QByteArray>{orphan_c});
    // The block with "{LP-0}" is kept apart too, so page ids are compared with regard to case.
    QCOMPARE(b.kept_block_rows(), QList<QByteArray>{block});
    QVERIFY(b.save(false, true));
    // Written back after the pages' rows, as they were read.
    QCOMPARE(st::count_rows(p, "ZT_GUI_Control"), 14);
    QCOMPARE(st::query_column(p, "SELECT DATA FROM ZT_GUI_Control ORDER BY rowid").last(), orphan_c);
    // Six filled blocks and the orphan.
    QCOMPARE(st::count_rows(p, "ZT_LOGIC_Control"), 7);
    QCOMPARE(st::query_column(p, "SELECT DATA FROM ZT_LOGIC_Control ORDER BY rowid").last(), block);
}

TARNO_TEST_GUILESS_MAIN(TstRoundtrip)
#include "tst_roundtrip.moc"
