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
    void files_have_rows();
    void failed_replacement_keeps_the_old_file();
    void survive_save_and_load();
    void no_connection_leaves_outputs_alone();
    void missing_table();
    void invalid_arguments();

private:
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir m_dir;
    ZT_Project_Store *m_store = nullptr;
};

void TstFiles::init()
{
    QVERIFY(m_dir.isValid());
    QFile::remove(path("p.ztp"));
    m_store = new ZT_Project_Store;
    QVERIFY(m_store->load(path("p.ztp").toUtf8()));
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
    for (int i = 0; i < 1024; ++i)
        binary.append(char(i * 7 % 256));
    QTest::newRow("binary with zeros") << QByteArray("bild.png") << binary;
    QTest::newRow("apostrophe") << QByteArray("it's.wav") << QByteArray("RIFF\0\0", 6);
    QTest::newRow("double quote") << QByteArray("say \"hi\".jpg") << QByteArray("\xff\xd8\xff");
    QTest::newRow("sql in name") << QByteArray("x'); DELETE FROM ZT_FILES; --.gif") << QByteArray("GIF89a");
    QTest::newRow("utf-8 name") << QByteArray("K\xc3\xbc" "che.lng") << QByteArray("[de]\n");
    QTest::newRow("no suffix") << QByteArray("README") << QByteArray("text");
}

void TstFiles::content_round_trip()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, content);
    QVERIFY(m_store->put_file("other.png", "o", 1));
    QVERIFY(m_store->put_file(name, content));
    char *data = nullptr;
    int size = -1;
    QVERIFY(m_store->get_file(name.constData(), &data, &size));
    QCOMPARE(size, content.size());
    QVERIFY(data != nullptr);
    QCOMPARE(QByteArray(data, size), content);
    delete[] data;
    QCOMPARE(m_store->list_files(), (QList<QByteArray>{"other.png", name}));
    // The raw table holds the bytes unchanged.
    const QList<QByteArray> raw = st::query_column(path("p.ztp"), "SELECT DATA FROM ZT_FILES ORDER BY rowid");
    QCOMPARE(raw.value(1), content);
    QVERIFY(m_store->delete_file(name.constData()));
    QCOMPARE(m_store->list_files(), QList<QByteArray>{"other.png"});
    QByteArray again;
    QVERIFY(!m_store->get_file(name, &again));
}

void TstFiles::empty_file_gives_null_pointer()
{
    QVERIFY(m_store->put_file("leer.wav", nullptr, 0));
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
    QVERIFY(m_store->put_file("a.png", "new", 3));
    QCOMPARE(m_store->list_files(), (QList<QByteArray>{"b.png", "c.png", "a.png"}));
    QByteArray content;
    QVERIFY(m_store->get_file("a.png", &content));
    QCOMPARE(content, QByteArray("new"));
    QCOMPARE(st::count_rows(path("p.ztp"), "ZT_FILES"), 3);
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
    QVERIFY(!m_store->get_file("LOGO.png", &a));
    QVERIFY(m_store->delete_file("logo.png"));
    QCOMPARE(m_store->list_files(), QList<QByteArray>{"Logo.png"});
}

void TstFiles::delete_file_and_missing_name()
{
    QVERIFY(m_store->put_file("a.png", "1", 1));
    QVERIFY(m_store->delete_file("nicht da.png"));
    QCOMPARE(m_store->list_files(), QList<QByteArray>{"a.png"});
}

void TstFiles::delete_all_files()
{
    QVERIFY(m_store->put_file("a.png", "1", 1));
    QVERIFY(m_store->put_file("b.png", "2", 1));
    QVERIFY(m_store->delete_all_files());
    QVERIFY(m_store->list_files().isEmpty());
}

void TstFiles::files_have_rows()
{
    QVERIFY(!m_store->files_have_rows("FILENAME"));
    QVERIFY(m_store->put_file("a.png", "1", 1));
    QVERIFY(m_store->files_have_rows("FILENAME"));
    QVERIFY(m_store->files_have_rows("*"));
    QVERIFY(m_store->files_have_rows("FILENAME, DATA"));
    // Only plain column names are formatted into the statement.
    QVERIFY(!m_store->files_have_rows("1; DELETE FROM ZT_FILES"));
    QVERIFY(!m_store->files_have_rows("NOPE"));
    QVERIFY(m_store->get_last_error().contains("no such column"));
    QCOMPARE(m_store->list_files(), QList<QByteArray>{"a.png"});
}

void TstFiles::failed_replacement_keeps_the_old_file()
{
    QVERIFY(m_store->put_file("a.png", "old", 3));
    QVERIFY(m_store->put_file("b.png", "b", 1));
    // Every insert fails from here on.
    QVERIFY(m_store->exec("CREATE TRIGGER no_insert BEFORE INSERT ON ZT_FILES "
                          "BEGIN SELECT RAISE(ABORT,'insert refused'); END"));
    st::Stdout_Capture cap;
    QVERIFY(!m_store->put_file("a.png", "new", 3));
    QCOMPARE(m_store->get_last_error(), QByteArray("insert refused"));
    QCOMPARE(cap.count("SQLITE: insert refused"), 1);
    QByteArray content;
    QVERIFY(m_store->get_file("a.png", &content));
    QCOMPARE(content, QByteArray("old"));
    QCOMPARE(m_store->list_files(), (QList<QByteArray>{"a.png", "b.png"}));
    QVERIFY(!m_store->in_transaction());
}

void TstFiles::survive_save_and_load()
{
    QVERIFY(m_store->put_file("a.png", "1", 1));
    QVERIFY(m_store->put_file("z.wav", "22", 2));
    QVERIFY(m_store->save(true, true));
    m_store->close_project();
    QVERIFY(m_store->list_files().isEmpty()); // closed
    QVERIFY(m_store->load(path("p.ztp").toUtf8()));
    QVERIFY(m_store->save(false, true));
    QCOMPARE(m_store->list_files(), (QList<QByteArray>{"a.png", "z.wav"}));
    QByteArray content;
    QVERIFY(m_store->get_file("z.wav", &content));
    QCOMPARE(content, QByteArray("22"));
}

void TstFiles::no_connection_leaves_outputs_alone()
{
    ZT_Project_Store closed;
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
    QVERIFY(store.load(path("bare.ztp").toUtf8()));
    st::Stdout_Capture cap;
    QVERIFY(!store.put_file("a.png", "1", 1));
    QVERIFY(store.get_last_error().contains("no such table: ZT_FILES"));
    QVERIFY(store.list_files().isEmpty());
    QVERIFY(cap.count("SQLITE: no such table: ZT_FILES") >= 2);
    QVERIFY(!store.in_transaction());
    // create_tables makes the table.
    QVERIFY(store.create_tables());
    QVERIFY(store.put_file("a.png", "1", 1));
}

void TstFiles::invalid_arguments()
{
    QVERIFY(!m_store->put_file(nullptr, "1", 1));
    QVERIFY(!m_store->put_file("a.png", nullptr, 3));
    QVERIFY(!m_store->put_file("a.png", "1", -1));
    QVERIFY(m_store->list_files().isEmpty());
}

TARNO_TEST_GUILESS_MAIN(TstFiles)
#include "tst_files.moc"
