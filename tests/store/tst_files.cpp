/*
 * Tests how a project store keeps embedded files: putting, getting, listing and deleting them, and
 * when those changes reach the ZT_FILES table. For each test init() opens a store on a new p.ztp
 * and cleanup() deletes it. The tests look from two sides. Calls on the store show a change at
 * once, while st::query_column() and st::count_rows() read the project file, where it appears
 * after save(). Hence many tests check the store, then the file before the save, then the file
 * after it.
 */
#include <QtTest>

#include "store/zt_project_store.h"
#include "store_test_support.h"
#include "support/test_registry.h"

class TstFiles : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void content_round_trip_data();
    void content_round_trip();
    void empty_file_gives_null_pointer();
    void replacing_moves_to_the_end();
    void names_differing_in_case_are_two_files();
    void delete_file_and_missing_name();
    void delete_all_files();
    void changes_wait_for_the_save_data();
    void changes_wait_for_the_save();
    void files_have_rows();
    void failed_replacement_keeps_the_old_file();
    void survive_save_and_load();
    void no_connection_leaves_outputs_alone();
    void missing_table();
    void invalid_arguments();

private:
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // One folder serves all the tests of this class, so files made by one test are still there for
    // the next unless they are removed.
    QTemporaryDir m_dir;
    // Owned by the test class. It is null between tests and also after a test has closed the store
    // early, which cleanup() allows for since deleting null does nothing.
    ZT_Project_Store *m_store = nullptr;
};

void TstFiles::init()
{
    QVERIFY(m_dir.isValid());
    // The project of the test before is still in the shared folder; without this its rows would
    // show up in the next test's lists and counts.
    QFile::remove(path("p.ztp"));
    m_store = new ZT_Project_Store;
    QVERIFY(m_store->load(path("p.ztp").toUtf8()));
    // Makes ZT_FILES exist before the first save, so that the tests can query the file straight
    // away. missing_table() covers a store without this step.
    QVERIFY(m_store->create_tables());
}

void TstFiles::cleanup()
{
    delete m_store;
    m_store = nullptr;
}

void TstFiles::content_round_trip_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("content");
    QByteArray binary;
    // Since 7 and 256 share no factor, 256 steps in a row give every byte value once, and the 1024
    // bytes hold each value four times. Zeros come at i = 0, 256, 512 and 768, so code that stops
    // at a zero byte would lose nearly everything.
    for (int i = 0; i < 1024; ++i)
        binary.append(char(i * 7 % 256));
    QTest::newRow("binary with zeros") << QByteArray("bild.png") << binary;
    // The length is given because the bytes contain zeros; taken as a C string the content would
    // end after the four letters.
    QTest::newRow("apostrophe") << QByteArray("it's.wav") << QByteArray("RIFF\0\0", 6);
    QTest::newRow("double quote") << QByteArray("say \"hi\".jpg") << QByteArray("\xff\xd8\xff");
    // If the name were pasted into the SQL text, its apostrophe would end the literal and the
    // DELETE would run. Bound as a value it is just an odd name, and other.png survives.
    QTest::newRow("sql in name") << QByteArray("x'); DELETE FROM ZT_FILES; --.gif") << QByteArray("GIF89a");
    // The literal is split because a hex escape takes in all hex digits that follow, and the "c"
    // of "che" is one.
    QTest::newRow("utf-8 name") << QByteArray("K\xc3\xbc" "che.lng") << QByteArray("[de]\n");
    QTest::newRow("no suffix") << QByteArray("README") << QByteArray("text");
}

void TstFiles::content_round_trip()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, content);
    // A neighbour put in first. It shows that get and delete hit the named file alone, and it
    // makes the tested file the second row, which value(1) picks below.
    QVERIFY(m_store->put_file("other.png", "o", 1));
    QVERIFY(m_store->put_file(name, content));
    char *data = nullptr;
    int size = -1;
    // This form of get_file() hands over an array that the caller must release with delete[].
    QVERIFY(m_store->get_file(name.constData(), &data, &size));
    QCOMPARE(size, content.size());
    QVERIFY(data != nullptr);
    QCOMPARE(QByteArray(data, size), content);
    delete[] data;
    QCOMPARE(m_store->list_files(), (QList<QByteArray>{"other.png", name}));
    // The file gets them with the next save, the bytes unchanged.
    const char *sql = "SELECT DATA FROM ZT_FILES ORDER BY rowid";
    QVERIFY(st::query_column(path("p.ztp"), sql).isEmpty());
    QVERIFY(m_store->save(false, true));
    QCOMPARE(st::query_column(path("p.ztp"), sql).value(1), content);
    // The same question after the save: the answer must not depend on whether the content is still
    // waiting or already in the table.
    QVERIFY(m_store->get_file(name.constData(), &data, &size));
    QCOMPARE(QByteArray(data, size), content);
    delete[] data;
    QVERIFY(m_store->delete_file(name.constData()));
    QCOMPARE(m_store->list_files(), QList<QByteArray>{"other.png"});
    QByteArray again;
    QVERIFY(!m_store->get_file(name, &again));
    // The delete is waiting too: the store no longer lists the file, but both rows stay in the
    // table until the next save leaves one.
    QCOMPARE(st::count_rows(path("p.ztp"), "ZT_FILES"), 2);
    QVERIFY(m_store->save(false, true));
    QCOMPARE(st::count_rows(path("p.ztp"), "ZT_FILES"), 1);
}

void TstFiles::empty_file_gives_null_pointer()
{
    // Null data is accepted together with size 0. With size 3 it is refused, see
    // invalid_arguments().
    QVERIFY(m_store->put_file("leer.wav", nullptr, 0));
    // Both outputs start with values that cannot be the answer, so the checks prove that
    // get_file() wrote them. Success with a null pointer means an empty file, so a caller has to
    // go by the return value and not by the pointer.
    char *data = reinterpret_cast<char *>(this);
    int size = 77;
    QVERIFY(m_store->get_file("leer.wav", &data, &size));
    QVERIFY(data == nullptr);
    QCOMPARE(size, 0);
    QCOMPARE(m_store->list_files(), QList<QByteArray>{"leer.wav"});
}

void TstFiles::replacing_moves_to_the_end()
{
    QVERIFY(m_store->put_file("a.png", "1", 1));
    QVERIFY(m_store->put_file("b.png", "2", 1));
    QVERIFY(m_store->put_file("c.png", "3", 1));
    // A put under a known name drops the old entry and appends the new one: a, b, c becomes b, c,
    // a, still three files.
    QVERIFY(m_store->put_file("a.png", "new", 3));
    QCOMPARE(m_store->list_files(), (QList<QByteArray>{"b.png", "c.png", "a.png"}));
    QByteArray content;
    QVERIFY(m_store->get_file("a.png", &content));
    QCOMPARE(content, QByteArray("new"));
    QVERIFY(m_store->save(false, true));
    QCOMPARE(st::count_rows(path("p.ztp"), "ZT_FILES"), 3);
    // Saved, the order is that of the table; a replacement moves there too.
    QCOMPARE(m_store->list_files(), (QList<QByteArray>{"b.png", "c.png", "a.png"}));
    // Now the replaced file is a saved row, not a waiting one. The list must join rows and waiting
    // changes without showing b.png twice: b, c, a becomes c, a, b.
    QVERIFY(m_store->put_file("b.png", "4", 1));
    QCOMPARE(m_store->list_files(), (QList<QByteArray>{"c.png", "a.png", "b.png"}));
    QVERIFY(m_store->save(false, true));
    QCOMPARE(st::query_column(path("p.ztp"), "SELECT FILENAME FROM ZT_FILES ORDER BY rowid"),
             (QList<QByteArray>{"c.png", "a.png", "b.png"}));
}

void TstFiles::names_differing_in_case_are_two_files()
{
    QVERIFY(m_store->put_file("Logo.png", "upper", 5));
    QVERIFY(m_store->put_file("logo.png", "lower", 5));
    QByteArray a, b;
    QVERIFY(m_store->get_file("Logo.png", &a));
    QVERIFY(m_store->get_file("logo.png", &b));
    QCOMPARE(a, QByteArray("upper"));
    QCOMPARE(b, QByteArray("lower"));
    // A third spelling matches neither file, so the lookup does not fall back to ignoring case.
    QVERIFY(!m_store->get_file("LOGO.png", &a));
    QVERIFY(m_store->delete_file("logo.png"));
    QCOMPARE(m_store->list_files(), QList<QByteArray>{"Logo.png"});
}

void TstFiles::delete_file_and_missing_name()
{
    QVERIFY(m_store->put_file("a.png", "1", 1));
    // Deleting a name that is not stored counts as success and leaves the other files as they are.
    QVERIFY(m_store->delete_file("nicht da.png"));
    QCOMPARE(m_store->list_files(), QList<QByteArray>{"a.png"});
}

void TstFiles::delete_all_files()
{
    QVERIFY(m_store->put_file("a.png", "1", 1));
    QVERIFY(m_store->put_file("b.png", "2", 1));
    // Saved first, so that the delete below has to hide rows of the table and not merely drop
    // waiting puts.
    QVERIFY(m_store->save(false, true));
    QVERIFY(m_store->delete_all_files());
    QVERIFY(m_store->list_files().isEmpty());
    QByteArray content;
    QVERIFY(!m_store->get_file("a.png", &content));
    // A put after the delete must outlive it: the save has to clear the old rows before it writes
    // the new one.
    QVERIFY(m_store->put_file("c.png", "3", 1));
    QCOMPARE(m_store->list_files(), QList<QByteArray>{"c.png"});
    // These are still a.png and b.png; c.png is not in the table yet.
    QCOMPARE(st::count_rows(path("p.ztp"), "ZT_FILES"), 2);
    QVERIFY(m_store->save(false, true));
    QCOMPARE(st::query_column(path("p.ztp"), "SELECT FILENAME FROM ZT_FILES"), QList<QByteArray>{"c.png"});
}

void TstFiles::changes_wait_for_the_save_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("ending");
    // The test branches on the positions in these two arrays, so their order matters: "deleted,
    // saved" arrives as change 2, ending 2.
    const char *changes[] = {"new file", "replaced", "deleted"};
    const char *endings[] = {"closed unsaved", "killed in the save", "saved"};
    for (int c = 0; c < 3; ++c)
        for (int e = 0; e < 3; ++e)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(changes[c]), QLatin1String(endings[e]))))
                << c << e;
}

// A put or delete is part of the project's next save: the file's embedded
// files change with a save's commit, never before or apart from it (seen by
// a second store on the file).
void TstFiles::changes_wait_for_the_save()
{
    QFETCH(int, change);
    QFETCH(int, ending);
    QVERIFY(m_store->put_file("alt.png", "alt", 3));
    QVERIFY(m_store->save(false, true));
    // The first store is closed so that the one in work() is alone on the file.
    delete m_store;
    m_store = nullptr;
    const QByteArray p = path("p.ztp").toUtf8();
    // Results are not checked in here; the outcome is judged afterwards from what another store
    // finds in the file.
    auto work = [&](bool save) {
        ZT_Project_Store s;
        s.set_read_ahead(false);
        if (!s.load(p))
            return;
        if (change == 0)
            s.put_file("neu.png", "neu", 3);
        else if (change == 1)
            s.put_file("alt.png", "ersetzt", 7);
        else
            s.delete_file("alt.png");
        // A change to a record goes along with the file change, to show that both arrive together
        // or not at all.
        s.m_project.m_str_name = "geändert";
        if (save)
            s.save(false, true);
        s.close_project();
    };
    if (ending == 1)
        QVERIFY(st::Kill_At_Statement::run("COMMIT", [&] { work(true); }));
    else
        work(ending == 2);
    QVERIFY(st::intact(path("p.ztp")));
    ZT_Project_Store other;
    QVERIFY(other.load(p));
    QByteArray content;
    // A save stopped at its COMMIT counts as not saved, so endings 0 and 1 must leave the same
    // state.
    const bool saved = ending == 2;
    QCOMPARE(other.m_project.m_str_name, saved ? QByteArray("geändert") : QByteArray());
    // The old content is expected if nothing was saved, or if the save merely added neu.png beside
    // it.
    if (!saved || change == 0) {
        QVERIFY(other.get_file("alt.png", &content));
        QCOMPARE(content, QByteArray("alt"));
    }
    // Holds for all nine rows: neu.png is found in "new file, saved" and in no other.
    QCOMPARE(other.get_file("neu.png", &content), saved && change == 0);
    if (saved && change == 1) {
        QVERIFY(other.get_file("alt.png", &content));
        QCOMPARE(content, QByteArray("ersetzt"));
    }
    if (saved && change == 2)
        QVERIFY(!other.get_file("alt.png", &content));
}

void TstFiles::files_have_rows()
{
    QVERIFY(!m_store->files_have_rows("FILENAME"));
    QVERIFY(m_store->put_file("a.png", "1", 1));
    // The put has not been saved, so waiting files count as rows here.
    QVERIFY(m_store->files_have_rows("FILENAME"));
    QVERIFY(m_store->files_have_rows("*"));
    QVERIFY(m_store->files_have_rows("FILENAME, DATA"));
    // Only plain column names are formatted into the statement.
    QVERIFY(!m_store->files_have_rows("1; DELETE FROM ZT_FILES"));
    // Unlike the text above, this is a well-formed column name. It reaches SQLite, which is why
    // the error speaks of a missing column.
    QVERIFY(!m_store->files_have_rows("NOPE"));
    QVERIFY(m_store->get_last_error().contains("no such column"));
    QCOMPARE(m_store->list_files(), QList<QByteArray>{"a.png"});
}

// A replacement the file refuses fails the save that carries it: the file
// keeps the old content, the store the new one until it closes.
void TstFiles::failed_replacement_keeps_the_old_file()
{
    QVERIFY(m_store->put_file("a.png", "old", 3));
    QVERIFY(m_store->put_file("b.png", "b", 1));
    QVERIFY(m_store->save(false, true));
    // Every insert fails from here on.
    QVERIFY(m_store->exec("CREATE TRIGGER no_insert BEFORE INSERT ON ZT_FILES "
                          "BEGIN SELECT RAISE(ABORT,'insert refused'); END"));
    st::Stdout_Capture cap;
    QVERIFY(m_store->put_file("a.png", "new", 3));
    QVERIFY(!m_store->save(false, true));
    QCOMPARE(m_store->get_last_error(), QByteArray("insert refused"));
    QCOMPARE(cap.count("SQLITE: insert refused"), 1);
    // The failed save must end its transaction. The file then still has "old" in first place, so
    // the removal of the old row was undone along with the rest.
    QVERIFY(!m_store->in_transaction());
    QCOMPARE(st::query_column(path("p.ztp"), "SELECT DATA FROM ZT_FILES ORDER BY rowid"),
             (QList<QByteArray>{"old", "b"}));
    QByteArray content;
    QVERIFY(m_store->get_file("a.png", &content));
    QCOMPARE(content, QByteArray("new"));
    // Closing drops the waiting replacement, and the load after it shows what the file really
    // holds.
    m_store->close_project();
    QVERIFY(m_store->load(path("p.ztp").toUtf8()));
    QVERIFY(m_store->get_file("a.png", &content));
    QCOMPARE(content, QByteArray("old"));
    QCOMPARE(m_store->list_files(), (QList<QByteArray>{"a.png", "b.png"}));
}

void TstFiles::survive_save_and_load()
{
    QVERIFY(m_store->put_file("a.png", "1", 1));
    QVERIFY(m_store->put_file("z.wav", "22", 2));
    QVERIFY(m_store->save(true, true));
    m_store->close_project();
    QVERIFY(m_store->list_files().isEmpty()); // closed
    QVERIFY(m_store->load(path("p.ztp").toUtf8()));
    // This store has loaded the project but not touched its files; a save must then leave their
    // rows in place.
    QVERIFY(m_store->save(false, true));
    QCOMPARE(m_store->list_files(), (QList<QByteArray>{"a.png", "z.wav"}));
    QByteArray content;
    QVERIFY(m_store->get_file("z.wav", &content));
    QCOMPARE(content, QByteArray("22"));
}

void TstFiles::no_connection_leaves_outputs_alone()
{
    ZT_Project_Store closed;
    // The address of a local serves as a pointer value that get_file() could not produce itself,
    // so any write to the output would show.
    char marker = 0;
    char *data = &marker;
    int size = 5;
    QVERIFY(!closed.get_file("a.png", &data, &size));
    QCOMPARE(data, &marker);
    QCOMPARE(size, 5);
    QVERIFY(!closed.put_file("a.png", "1", 1));
    QVERIFY(!closed.delete_file("a.png"));
    QVERIFY(!closed.delete_all_files());
    QVERIFY(!closed.files_have_rows("*"));
    QVERIFY(closed.list_files().isEmpty());
}

void TstFiles::missing_table()
{
    ZT_Project_Store store;
    // There is no create_tables() here, so ZT_FILES does not exist yet.
    QVERIFY(store.load(path("bare.ztp").toUtf8()));
    st::Stdout_Capture cap;
    // An empty list alone does not tell a missing table from one without rows; the last error
    // does.
    QVERIFY(store.list_files().isEmpty());
    QVERIFY(store.get_last_error().contains("no such table: ZT_FILES"));
    QCOMPARE(cap.count("SQLITE: no such table: ZT_FILES"), 1);
    // A put waits for the save, which makes the table.
    QVERIFY(store.put_file("a.png", "1", 1));
    QCOMPARE(store.list_files(), QList<QByteArray>{"a.png"});
    QVERIFY(store.save(false, true));
    QVERIFY(!store.in_transaction());
    QCOMPARE(st::query_column(path("bare.ztp"), "SELECT FILENAME FROM ZT_FILES"), QList<QByteArray>{"a.png"});
}

void TstFiles::invalid_arguments()
{
    // Refused are a missing name, missing data with a size above 0, and a negative size. None of
    // them may leave a waiting entry behind.
    QVERIFY(!m_store->put_file(nullptr, "1", 1));
    QVERIFY(!m_store->put_file("a.png", nullptr, 3));
    QVERIFY(!m_store->put_file("a.png", "1", -1));
    QVERIFY(m_store->list_files().isEmpty());
}

TARNO_TEST_GUILESS_MAIN(TstFiles)
#include "tst_files.moc"
