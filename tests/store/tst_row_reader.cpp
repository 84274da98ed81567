/*
 * Tests ZT_Row_Reader, which reads the rows of a list of tables from a database file, ahead of the
 * caller. The constructor gets the path and the table names, started() tells whether the file
 * could be opened, and each take_rows() then delivers the next table in list order. The tests
 * build their files with SQL scripts and check row order, missing tables, leaving early and rows
 * of very different sizes.
 */
#include <QtTest>

#include "store/zt_row_reader.h"
#include "store_test_support.h"
#include "support/test_registry.h"

class TstRowReader : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_dir.isValid()); }
    void tables_in_list_order();
    void unopenable_file();
    void stops_when_left_early();
    void rows_of_every_size_whole();

private:
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir m_dir;
};

namespace {
// Collects the rows of whichever table is next. No name is passed, so calls must follow the order
// given to the constructor; is_next() tells where the reader stands.
QList<QByteArray> take(ZT_Row_Reader &reader, ZT_Row_Reader::Result *result, int *code, QByteArray *message)
{
    QList<QByteArray> rows;
    *result = reader.take_rows([&](const QByteArray &text) { rows.append(text); }, code, message);
    return rows;
}
} // namespace

void TstRowReader::tables_in_list_order()
{
    // Rows inserted with falling rowids come in rowid order; A spans several
    // hand-overs, B is empty, C does not exist.
    const QString p = path("rows.ztp");
    QByteArray script = "CREATE TABLE A(DATA TEXT); CREATE TABLE B(DATA TEXT); CREATE TABLE D(DATA TEXT); BEGIN;";
    // Row i holds "a" and its own number, so whatever the insert order, position 0 must give a1
    // and position 999 a1000.
    for (int i = 1000; i >= 1; --i)
        script += "INSERT INTO A(rowid,DATA) VALUES(" + QByteArray::number(i) + ",'a" + QByteArray::number(i) + "');";
    // The second value is a blob that starts with a zero byte. A TEXT column stores blobs as they
    // are, so it must arrive with all three bytes.
    script += "INSERT INTO D VALUES('d1'); INSERT INTO D VALUES(x'00ff02'); INSERT INTO D VALUES(''); COMMIT;";
    QCOMPARE(st::run_sql(p, script), QByteArray());

    ZT_Row_Reader reader(p.toUtf8(), {"A", "B", "C", "D"});
    QVERIFY(reader.started());
    ZT_Row_Reader::Result result;
    int code = 0;
    QByteArray message;

    QVERIFY(reader.is_next("A"));
    // Asking does not move the reader on: A is still next after both questions.
    QVERIFY(!reader.is_next("B"));
    const QList<QByteArray> a = take(reader, &result, &code, &message);
    QCOMPARE(result, ZT_Row_Reader::ROWS_OK);
    QCOMPARE(a.size(), 1000);
    for (int i = 0; i < a.size(); ++i)
        QCOMPARE(a.at(i), "a" + QByteArray::number(i + 1));

    // An empty table is a good result with no rows, unlike the missing one after it.
    QVERIFY(reader.is_next("B"));
    QVERIFY(take(reader, &result, &code, &message).isEmpty());
    QCOMPARE(result, ZT_Row_Reader::ROWS_OK);

    // The missing table uses up its turn and does not end the reading: the next call delivers D.
    QVERIFY(take(reader, &result, &code, &message).isEmpty());
    QCOMPARE(result, ZT_Row_Reader::TABLE_MISSING);
    QCOMPARE(code, SQLITE_ERROR);
    QCOMPARE(message, QByteArray("no such table: C"));

    const QList<QByteArray> d = take(reader, &result, &code, &message);
    QCOMPARE(result, ZT_Row_Reader::ROWS_OK);
    QCOMPARE(d, (QList<QByteArray>{"d1", QByteArray("\x00\xff\x02", 3), ""}));
    QVERIFY(!reader.is_next("D"));
}

void TstRowReader::unopenable_file()
{
    // SQLite creates a missing file but not missing folders, so this path cannot be opened.
    ZT_Row_Reader reader(path("no/such/folder/x.ztp").toUtf8(), {"A"});
    QVERIFY(!reader.started());
}

void TstRowReader::stops_when_left_early()
{
    // Left after its first table, the reader lets go of the file: a write
    // that needs it unlocked goes through at once.
    const QString p = path("large.ztp");
    QByteArray script = "CREATE TABLE A(DATA TEXT); CREATE TABLE B(DATA TEXT); BEGIN;";
    script += "INSERT INTO A VALUES('first');";
    // B gets 20000 rows of 100 digits, about 2 MB, so that plenty is left to read when the reader
    // is dropped after the single row of A.
    script += "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
              "INSERT INTO B SELECT printf('%0100d', i) FROM n; COMMIT;";
    QCOMPARE(st::run_sql(p, script), QByteArray());
    {
        ZT_Row_Reader reader(p.toUtf8(), {"A", "B"});
        QVERIFY(reader.started());
        ZT_Row_Reader::Result result;
        int code = 0;
        QByteArray message;
        QCOMPARE(take(reader, &result, &code, &message), QList<QByteArray>{"first"});
    }
    // With a timeout of 0 a lock still held would fail the DELETE at once and not be waited out.
    QCOMPARE(st::run_sql(p, "PRAGMA busy_timeout=0; DELETE FROM B;"), QByteArray());
    QCOMPARE(st::count_rows(p, "B"), 0);
}

void TstRowReader::rows_of_every_size_whole()
{
    // Far more rows than the reader holds ahead, small and empty ones, and
    // rows larger than a hand-over: each comes whole and in order, table
    // after table.
    const QString p = path("sizes.ztp");
    // hex(zeroblob(n)) gives 2n characters "0". Row 1000 thus has 202000 of them, row 7 is empty,
    // and row 8 is "8:" with 16 zeros.
    const QByteArray script =
        "CREATE TABLE A(DATA TEXT); CREATE TABLE B(DATA TEXT); BEGIN;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000) "
        "INSERT INTO A SELECT CASE WHEN i % 1000 = 0 THEN hex(zeroblob(100000 + i)) WHEN i % 7 = 0 THEN '' "
        "ELSE i || ':' || hex(zeroblob(i % 300)) END FROM n;"
        "INSERT INTO B VALUES('b1'); INSERT INTO B VALUES(hex(zeroblob(200000))); COMMIT;";
    QCOMPARE(st::run_sql(p, script), QByteArray());
    // Mirrors the CASE of the script, in the same order of tests, and must be changed together
    // with it.
    auto expected_a = [](int i) {
        if (i % 1000 == 0)
            return QByteArray(2 * (100000 + i), '0');
        if (i % 7 == 0)
            return QByteArray();
        return QByteArray::number(i) + ':' + QByteArray(2 * (i % 300), '0');
    };
    ZT_Row_Reader reader(p.toUtf8(), {"A", "B"});
    QVERIFY(reader.started());
    int code = 0;
    QByteArray message;
    int count = 0;
    // Gathered in a flag and checked after the call, because a failing QCOMPARE inside the
    // callback would leave just the callback.
    bool same = true;
    ZT_Row_Reader::Result result = reader.take_rows(
        [&](const QByteArray &text) {
            // Counted before the comparison, so that count is the number i of the row at hand,
            // starting at 1.
            ++count;
            if (text != expected_a(count))
                same = false;
        },
        &code, &message);
    QCOMPARE(result, ZT_Row_Reader::ROWS_OK);
    QCOMPARE(count, 6000);
    QVERIFY(same);
    // The second table must start cleanly after the large first one; its 200000 zero bytes come as
    // 400000 digits.
    const QList<QByteArray> b = take(reader, &result, &code, &message);
    QCOMPARE(result, ZT_Row_Reader::ROWS_OK);
    QCOMPARE(b, (QList<QByteArray>{"b1", QByteArray(400000, '0')}));
}

TARNO_TEST_APPLESS_MAIN(TstRowReader)
#include "tst_row_reader.moc"
