/*
 * Checks the wrapper around one SQLite connection against real files in a temporary folder, and
 * for the last tests the project store built on it. A test lets one side prepare or change a file
 * and the other side look at it: the st helpers get a path, not the connection under test, so a
 * written row is judged by what the file holds. Failures show in up to three places, the return
 * value, the stored error text and a trace on stdout, and the tests pin which of them each call
 * uses. Probe takes the place of a real record so that texts pass through unchanged.
 */
#include <QtTest>

#include <sys/stat.h>

#include "model/zt_data.h"
#include "store/zt_database.h"
#include "store/zt_project_store.h"
#include "support/other_program.h"
#include "store_test_support.h"
#include "support/test_registry.h"
#include "support/test_util.h"

using tt::fx;

namespace {
// A record that keeps its text as it is and counts its parses.
class Probe : public ZT_Data {
public:
    int parsed = 0;
    QByteArray serialize() override { return m_text; }
    // Does not look at the text, so a test may store bytes that form no valid record; the count
    // shows whether a read reached the parse step at all.
    void parse() override { ++parsed; }
    void write_xml(QTextStream &) override {}
    void reserved() override {}
    void put(const QByteArray &t) { m_text = t; }
};
} // namespace

class TstDatabase : public QObject {
    Q_OBJECT
private slots:
    void init();
    void open_without_create_needs_a_file();
    void open_with_create_makes_the_file();
    void open_in_a_missing_folder_fails();
    void uri_like_name_is_a_plain_file();
    void exec_reports_errors();
    void exec_without_connection();
    void read_record_first_row_in_insertion_order();
    void read_record_missing_table_or_row();
    void write_record_binds_every_byte_data();
    void write_record_binds_every_byte();
    void write_record_delete_first();
    void write_record_without_connection();
    void table_names_are_checked_data();
    void table_names_are_checked();
    void append_dated_record();
    void read_rows_results();
    void transaction_commit_and_rollback();
    void rollback_keeps_the_error_text();
    void not_a_database_is_noticed_by_the_first_statement();
    void only_regular_files_are_opened_data();
    void only_regular_files_are_opened();
    void another_programs_lock_is_waited_for();

private:
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // One folder for the whole test object, not one per test or data row. Tests therefore use
    // different file names, and a test that runs once per row removes its file first.
    QTemporaryDir m_dir;
};

// Qt Test calls this before each test function and each data row; a failed check here keeps that
// test from running.
void TstDatabase::init()
{
    QVERIFY(m_dir.isValid());
}

void TstDatabase::open_without_create_needs_a_file()
{
    const QString p = path("absent.ztp");
    ZT_Database db;
    // The capture has to exist before the call whose trace is counted.
    st::Stdout_Capture cap;
    QVERIFY(!db.open(p.toUtf8(), false));
    QVERIFY(!db.is_open());
    QCOMPARE(cap.count("ERROR OPEN DATABASE: " + p.toUtf8()), 1);
    QVERIFY(!QFile::exists(p));
    QVERIFY(!ZT_Database::file_exists(p.toUtf8()));
}

void TstDatabase::open_with_create_makes_the_file()
{
    const QString p = path("new.ztp");
    ZT_Database db;
    QVERIFY(db.open(p.toUtf8(), true));
    QVERIFY(db.is_open());
    QVERIFY(db.exec("CREATE TABLE T(DATA TEXT)"));
    db.close();
    QVERIFY(!db.is_open());
    QVERIFY(ZT_Database::file_exists(p.toUtf8()));
    // An existing file opens without the create flag.
    QVERIFY(db.open(p.toUtf8(), false));
}

// The create flag makes the file only, not the folders above it.
void TstDatabase::open_in_a_missing_folder_fails()
{
    const QString p = path("no/such/folder/x.ztp");
    ZT_Database db;
    st::Stdout_Capture cap;
    QVERIFY(!db.open(p.toUtf8(), true));
    QVERIFY(!db.is_open());
    QCOMPARE(cap.count("ERROR OPEN DATABASE"), 1);
    QVERIFY(!db.get_last_error().isEmpty());
}

void TstDatabase::uri_like_name_is_a_plain_file()
{
    // A relative name such as "file:x.ztp?mode=memory" must not be read as
    // an SQLite URI: it names a file in the current folder.
    const QString old = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
    {
        ZT_Database db;
        QVERIFY(db.open("file:x.ztp?mode=memory", true));
        QVERIFY(db.exec("CREATE TABLE T(DATA TEXT)"));
    }
    // The current folder belongs to the whole process, so it is put back before the file is looked
    // up by its full path. A name read as a URI with mode=memory would have left no file there.
    QVERIFY(QDir::setCurrent(old));
    QVERIFY(QFile::exists(path("file:x.ztp?mode=memory")));
    // A relative name gets "./" in front, so it no longer begins with "file:". An absolute path
    // begins with a slash already and comes back unchanged.
    QCOMPARE(zt_sqlite_path("file:a"), QByteArray("./file:a"));
    QCOMPARE(zt_sqlite_path("/data/file:a"), QByteArray("/data/file:a"));
}

void TstDatabase::exec_reports_errors()
{
    ZT_Database db;
    QVERIFY(db.open(path("e.ztp").toUtf8(), true));
    st::Stdout_Capture cap;
    QVERIFY(!db.exec("SELECT * FROM NOWHERE"));
    QCOMPARE(db.get_last_error(), QByteArray("no such table: NOWHERE"));
    QCOMPARE(cap.count("SQLITE: no such table: NOWHERE"), 1);
    // A successful statement clears the last error.
    QVERIFY(db.exec("CREATE TABLE T(DATA TEXT)"));
    QVERIFY(db.get_last_error().isEmpty());
}

void TstDatabase::exec_without_connection()
{
    ZT_Database db;
    QVERIFY(!db.exec("CREATE TABLE T(DATA TEXT)"));
    Probe p;
    QVERIFY(!db.read_record("T", p));
    // A failed read must not parse, or the caller would take old or empty text for a record.
    QCOMPARE(p.parsed, 0);
}

void TstDatabase::read_record_first_row_in_insertion_order()
{
    const QString p = path("r.ztp");
    // Rows inserted with descending rowids read back by insertion order
    // (the rowid), so the first inserted row is the one with rowid 1.
    QCOMPARE(st::run_sql(p, "CREATE TABLE ZT_PROJECT(DATA TEXT);"
                            "INSERT INTO ZT_PROJECT(rowid,DATA) VALUES(2,'second');"
                            "INSERT INTO ZT_PROJECT(rowid,DATA) VALUES(1,'first');"),
             QByteArray());
    ZT_Database db;
    QVERIFY(db.open(p.toUtf8(), false));
    Probe rec;
    // Row 2 was inserted before row 1, yet "first" is expected: the lowest rowid decides, not the
    // time of the insert. One parse shows that the second row is not run through the record as
    // well.
    QVERIFY(db.read_record("ZT_PROJECT", rec));
    QCOMPARE(rec.text(), QByteArray("first"));
    QCOMPARE(rec.parsed, 1);
}

void TstDatabase::read_record_missing_table_or_row()
{
    const QString p = path("m.ztp");
    QCOMPARE(st::run_sql(p, "CREATE TABLE EMPTY(DATA TEXT);"), QByteArray());
    ZT_Database db;
    QVERIFY(db.open(p.toUtf8(), false));
    Probe rec;
    // Known text put in beforehand shows that neither failure below overwrites the record: callers
    // keep what they had when the table is empty or missing.
    rec.put("keep");
    QVERIFY(!db.read_record("EMPTY", rec));
    QCOMPARE(rec.text(), QByteArray("keep"));
    QCOMPARE(rec.parsed, 0);
    st::Stdout_Capture cap;
    QVERIFY(!db.read_record("ABSENT", rec));
    QCOMPARE(cap.count("SQLITE"), 0); // stored, not traced
    QVERIFY(db.get_last_error().contains("no such table"));
    QCOMPARE(rec.text(), QByteArray("keep"));
}

void TstDatabase::write_record_binds_every_byte_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("record") << fx("m_str_name^Haus|m_x^1|");
    // Pasted into a statement, the quote after "it" would end the literal and the rest could run
    // as SQL. Bound as a value it is only text.
    QTest::newRow("quotes") << QByteArray("it's \"quoted\"'); DROP TABLE T; --");
    QTest::newRow("empty") << QByteArray();
    // The literal is split because a hex escape takes in every hex digit that follows: the "c" of
    // "che" would become part of it. The bytes are not valid UTF-8, so a conversion on the way
    // would change them.
    QTest::newRow("latin1") << QByteArray("K\xfc" "che \xe4\xf6");
    // Would come out altered if the text were ever used as a printf format.
    QTest::newRow("percent") << QByteArray("%s %d %n");
}

void TstDatabase::write_record_binds_every_byte()
{
    QFETCH(QByteArray, text);
    const QString p = path("w.ztp");
    // The data rows share this path. A file left by the row before would already hold T, and the
    // CREATE TABLE below would fail.
    QFile::remove(p);
    ZT_Database db;
    QVERIFY(db.open(p.toUtf8(), true));
    QVERIFY(db.exec("CREATE TABLE T(DATA TEXT)"));
    Probe rec;
    rec.put(text);
    QVERIFY(db.write_record("T", rec, false));
    db.close();
    const QList<QByteArray> rows = st::query_column(p, "SELECT DATA FROM T");
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first(), text);
    // sqlite_master has one row for each table, so 1 means that T is still there and nothing was
    // added.
    QCOMPARE(st::count_rows(p, "sqlite_master"), 1);
}

void TstDatabase::write_record_delete_first()
{
    const QString p = path("d.ztp");
    ZT_Database db;
    QVERIFY(db.open(p.toUtf8(), true));
    QVERIFY(db.exec("CREATE TABLE T(DATA TEXT)"));
    Probe rec;
    rec.put("a");
    QVERIFY(db.write_record("T", rec, false));
    rec.put("b");
    QVERIFY(db.write_record("T", rec, false));
    rec.put("c");
    // With the last argument true the table is emptied before the insert: "a" and "b" go and "c"
    // is the only row left. The two calls before it passed false and appended.
    QVERIFY(db.write_record("T", rec, true));
    db.close();
    QCOMPARE(st::query_column(p, "SELECT DATA FROM T"), QList<QByteArray>{"c"});

    // A missing table fails with SQLite's message and a trace line.
    QVERIFY(db.open(p.toUtf8(), false));
    st::Stdout_Capture cap;
    QVERIFY(!db.write_record("NOPE", rec, false));
    QCOMPARE(db.get_last_error(), QByteArray("no such table: NOPE"));
    QCOMPARE(cap.count("SQLITE: no such table: NOPE"), 1);
}

void TstDatabase::write_record_without_connection()
{
    ZT_Database db;
    Probe rec;
    st::Stdout_Capture cap;
    QVERIFY(!db.write_record("T", rec, true));
    QCOMPARE(cap.count("DB_WRITE_DATA: DB NOT OPEN"), 1);
}

void TstDatabase::table_names_are_checked_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("schema") << QByteArray("ZT_GUI_Control") << true;
    QTest::newRow("underscore") << QByteArray("_t1") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("digit first") << QByteArray("1T") << false;
    QTest::newRow("statement") << QByteArray("T; DROP TABLE T") << false;
    QTest::newRow("quote") << QByteArray("T'") << false;
    // Valid SQL for the same table T, but still refused: a plain name has letters, digits and
    // underscores only.
    QTest::newRow("dot") << QByteArray("main.T") << false;
}

void TstDatabase::table_names_are_checked()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, plain);
    QCOMPARE(ZT_Database::is_plain_name(name.constData()), plain);
    // Names that pass are done here. The refused ones go on to each call that takes a table name,
    // with a real table T in the file that a pasted statement could drop.
    if (plain)
        return;
    const QString p = path("n.ztp");
    QFile::remove(p);
    ZT_Database db;
    QVERIFY(db.open(p.toUtf8(), true));
    QVERIFY(db.exec("CREATE TABLE T(DATA TEXT)"));
    Probe rec;
    QVERIFY(!db.write_record(name.constData(), rec, true));
    QVERIFY(!db.read_record(name.constData(), rec));
    QVERIFY(!db.append_dated_record(name.constData(), 1, "x"));
    // A refused name counts as a failed read, not as READ_MISSING, which stands for a table the
    // file lacks.
    QCOMPARE(db.read_rows(name.constData(), [](const char *, int) {}), ZT_Database::READ_FAILED);
    db.close();
    QCOMPARE(st::count_rows(p, "sqlite_master"), 1);
}

void TstDatabase::append_dated_record()
{
    const QString p = path("dated.ztp");
    ZT_Database db;
    QVERIFY(!db.append_dated_record("LOG", 1, "x"));
    QVERIFY(db.open(p.toUtf8(), true));
    QVERIFY(db.exec("CREATE TABLE LOG(DATE INTEGER,DATA TEXT)"));
    // Above 2147483647, the largest signed 32-bit number: cut to 32 bits with a sign, the date
    // would read back as -294967296.
    QVERIFY(db.append_dated_record("LOG", 4000000000u, "a'b"));
    st::Stdout_Capture cap;
    QVERIFY(!db.append_dated_record("ZT_NONE", 1, "x"));
    QCOMPARE(cap.count("SQLITE: no such table: ZT_NONE"), 1);
    db.close();
    QCOMPARE(st::query_column(p, "SELECT DATE FROM LOG"), QList<QByteArray>{"4000000000"});
    QCOMPARE(st::query_column(p, "SELECT DATA FROM LOG"), QList<QByteArray>{"a'b"});
}

void TstDatabase::read_rows_results()
{
    const QString p = path("rows.ztp");
    QCOMPARE(st::run_sql(p, "CREATE TABLE T(DATA TEXT);"
                            "INSERT INTO T(rowid,DATA) VALUES(5,'c');"
                            "INSERT INTO T(rowid,DATA) VALUES(1,'a');"
                            "INSERT INTO T(rowid,DATA) VALUES(3,NULL);"),
             QByteArray());
    ZT_Database db;
    QVERIFY(db.open(p.toUtf8(), false));
    QList<QByteArray> got;
    auto collect = [&](const char *t, int n) { got.append(QByteArray(t, n)); };
    QCOMPARE(db.read_rows("T", collect), ZT_Database::READ_OK);
    // Rowids 1, 3 and 5 give the order, though 5 was inserted first. The NULL in row 3 still gets
    // its call and arrives as empty text, so no row is lost from the count.
    QCOMPARE(got, (QList<QByteArray>{"a", "", "c"}));
    st::Stdout_Capture cap;
    QCOMPARE(db.read_rows("ABSENT", collect), ZT_Database::READ_MISSING);
    // Unlike read_record, which only stores the message for a missing table, read_rows also traces
    // it.
    QCOMPARE(cap.count("SQLITE: no such table: ABSENT"), 1);
}

void TstDatabase::transaction_commit_and_rollback()
{
    const QString p = path("tx.ztp");
    ZT_Database db;
    QVERIFY(db.open(p.toUtf8(), true));
    QVERIFY(db.exec("CREATE TABLE T(DATA TEXT)"));
    Probe rec;
    QVERIFY(db.begin_transaction());
    QVERIFY(db.in_transaction());
    // Transactions do not nest. The refused second begin leaves the first one open, as the write
    // and commit below show.
    QVERIFY(!db.begin_transaction());
    rec.put("kept");
    QVERIFY(db.write_record("T", rec, false));
    QVERIFY(db.commit_transaction());
    QVERIFY(!db.in_transaction());

    QVERIFY(db.begin_transaction());
    rec.put("dropped");
    // Deletes "kept" and inserts "dropped" within the transaction, so the rollback has to undo
    // both steps for "kept" to be found at the end.
    QVERIFY(db.write_record("T", rec, true));
    db.rollback_transaction();
    QVERIFY(!db.in_transaction());
    db.rollback_transaction(); // nothing open: no effect
    db.close();
    QCOMPARE(st::query_column(p, "SELECT DATA FROM T"), QList<QByteArray>{"kept"});
}

void TstDatabase::rollback_keeps_the_error_text()
{
    ZT_Database db;
    QVERIFY(db.open(path("rb.ztp").toUtf8(), true));
    QVERIFY(db.begin_transaction());
    QVERIFY(!db.exec("INSERT INTO MISSING VALUES(1)"));
    const QByteArray error = db.get_last_error();
    QVERIFY(!error.isEmpty());
    // A statement that succeeds clears the stored error, as exec_reports_errors shows. The
    // rollback must not do so, or the caller would lose the reason for it.
    db.rollback_transaction();
    QCOMPARE(db.get_last_error(), error);
}

void TstDatabase::not_a_database_is_noticed_by_the_first_statement()
{
    const QString p = path("junk.ztp");
    QVERIFY(st::write_all(p, QByteArray(4096, 'x')));
    ZT_Database db;
    // SQLite does not read the header when it opens a file, so a successful open says nothing
    // about the content; the first statement finds out.
    QVERIFY(db.open(p.toUtf8(), false));
    Probe rec;
    QVERIFY(!db.read_record("ZT_PROJECT", rec));
    QCOMPARE(db.get_last_error(), QByteArray("file is not a database"));
    // Must differ from READ_MISSING, so that a damaged file is not taken for one that merely lacks
    // the table.
    QCOMPARE(db.read_rows("ZT_ADDR", [](const char *, int) {}), ZT_Database::READ_FAILED);
    QCOMPARE(st::read_all(p), QByteArray(4096, 'x'));
}

void TstDatabase::only_regular_files_are_opened_data()
{
    // The words steer the setup: a leading "link" makes the tested path a symbolic link, and the
    // last word says what lies at its end.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opens");
    QTest::newRow("FIFO") << "fifo" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("link to a FIFO") << "link fifo" << false;
    QTest::newRow("link to a device") << "link device" << false;
    QTest::newRow("link to a project") << "link file" << true;
    QTest::newRow("project") << "file" << true;
}

void TstDatabase::only_regular_files_are_opened()
{
    QFETCH(QString, kind);
    QFETCH(bool, opens);
    // A folder for each data row, so the target and link names are free every time.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("target"));
    const QString p = kind.startsWith(QLatin1String("link")) ? dir.filePath(QStringLiteral("link.ztp")) : target;
    if (kind.endsWith(QLatin1String("fifo")))
        QCOMPARE(::mkfifo(target.toUtf8().constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(target));
    else if (kind.endsWith(QLatin1String("file")))
        QCOMPARE(st::run_sql(target, "CREATE TABLE ZT_PROJECT(DATA TEXT);"
                                     "INSERT INTO ZT_PROJECT VALUES('m_str_gud'||char(2)||'{g}'||char(3));"),
                 QByteArray());
    if (kind == QLatin1String("link device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), p));
    else if (kind.startsWith(QLatin1String("link")))
        QVERIFY(QFile::link(target, p));

    // Opening a FIFO for reading waits until a writer comes, and none does here. The watch is
    // therefore set up before the first call that touches the path.
    tt::Block_Watch watch("open of a FIFO");
    QCOMPARE(ZT_Database::file_exists(p.toUtf8()), opens);
    // Both flags, because permission to create a file must not change the answer for something
    // that already exists under that name.
    for (bool create : {false, true}) {
        ZT_Database db;
        QCOMPARE(db.open(p.toUtf8(), create), opens);
        QCOMPARE(db.not_a_file(), !opens);
    }
    ZT_Project_Store store;
    QCOMPARE(store.load(p.toUtf8()), opens);
    QCOMPARE(store.not_a_file(), !opens);
    if (opens) {
        // The inserted row holds the field name, byte 2, "{g}" and byte 3. Getting "{g}" back
        // proves the content was read, through the link too, and not only that the open succeeded.
        QCOMPARE(store.m_project.m_str_gud, QByteArray("{g}"));
        store.close_project();
    } else {
        QVERIFY(!store.get_last_error().isEmpty());
    }
    // Whatever the path names is left as it was.
    struct stat after {};
    // stat follows links, so the type checked below is that of the target, such as the device
    // behind the link.
    QCOMPARE(::stat(p.toUtf8().constData(), &after), 0);
    if (kind.endsWith(QLatin1String("fifo")))
        QVERIFY(S_ISFIFO(after.st_mode));
    if (kind == QLatin1String("folder"))
        QVERIFY(S_ISDIR(after.st_mode));
    if (kind == QLatin1String("link device"))
        QVERIFY(S_ISCHR(after.st_mode));
    // SQLite names its rollback journal after the database with this ending; none may stay behind
    // beside the path.
    QVERIFY(!QFile::exists(p + QLatin1String("-journal")));
}

// Another program's save holds the file's exclusive lock for a second: a
// load waits for it and reads the file as that save left it.
void TstDatabase::another_programs_lock_is_waited_for()
{
    // The bytes 2 and 3 around the word belong to the match, so only a field whose entire value is
    // "alt" changes, not a longer text that contains it.
    const QByteArray k_to_neu = "UPDATE ZT_PROJECT SET DATA=replace(DATA,char(2)||'alt'||char(3),char(2)||'neu'||char(3));";
    const QByteArray k_to_alt = "UPDATE ZT_PROJECT SET DATA=replace(DATA,char(2)||'neu'||char(3),char(2)||'alt'||char(3));";
    const QString p = path("locked.ztp");
    {
        ZT_Project_Store store;
        QVERIFY(store.load(p.toUtf8()));
        store.m_project.m_str_gud = "{g}";
        store.m_project.m_str_comment = "alt";
        QVERIFY(store.save(false, true));
    }
    // Both ways of loading have to wait for the lock, with the read ahead and without it.
    for (bool ahead : {true, false}) {
        tt::File_Lock_Holder other;
        QVERIFY(other.start(p, k_to_neu, 1000));
        ZT_Project_Store store;
        store.set_read_ahead(ahead);
        QVERIFY2(store.load(p.toUtf8()), store.get_last_error().constData());
        QVERIFY(other.committed());
        // The file held "alt" when the other program started, so "neu" can only come from its
        // commit: the load neither gave up nor read the older state.
        QCOMPARE(store.m_project.m_str_comment, QByteArray("neu"));
        store.close_project();
        // Puts "alt" back for the second pass; otherwise "neu" would be in the file from the start
        // and would prove nothing.
        QVERIFY(st::run_sql(p, k_to_alt).isEmpty());
    }
}

TARNO_TEST_GUILESS_MAIN(TstDatabase)
#include "tst_database.moc"
