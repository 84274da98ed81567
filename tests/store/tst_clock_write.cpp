// One clock changed in the file's clock record (save_clock_change): another
// connection's changes to the file stay, the project record's stamp moves
// and memory takes the record written; a clock gone from the file writes
// nothing and memory takes the file's record; a refused write leaves file
// and memory as they were.
#include <QtTest>

#include "store/zt_project_store.h"
#include "store_test_support.h"
#include "support/test_registry.h"

namespace {

const QByteArray k_mine = "{clock-1}";
const QByteArray k_other = "{clock-2}";
constexpr int64_t k_stamp = 1000;

ZT_Settings_Clock::Clock clock_with_timer(const QByteArray &guid, int hour, int minute)
{
    ZT_Settings_Clock::Clock c;
    c.m_active = 1;
    c.m_str_name = guid;
    c.m_str_guid = guid;
    ZT_Settings_Clock::Timer t;
    t.m_str_name = "Morgen";
    t.m_hour = hour;
    t.m_minute = minute;
    t.m_value = 1;
    c.m_list_timer.append(t);
    return c;
}

// Every data row of every table of the schema.
QList<QList<QByteArray>> all_rows(const QString &path)
{
    QList<QList<QByteArray>> rows;
    for (const char *t : ZT_Project_Store::schema_tables())
        rows.append(st::query_column(path, (QByteArray("SELECT DATA FROM ") + t + " ORDER BY rowid").constData()));
    return rows;
}

QByteArray clock_row(const QString &path)
{
    const QList<QByteArray> rows = st::query_column(path, "SELECT DATA FROM ZT_SETTINGS_CLOCK ORDER BY rowid");
    return rows.size() == 1 ? rows.first() : QByteArray("<not one row>");
}

} // namespace

class Tst_Clock_Write : public QObject {
    Q_OBJECT
private slots:
    void change_table_data();
    void change_table();
};

void Tst_Clock_Write::change_table_data()
{
    using W = ZT_Project_Store::Clock_Write;
    QTest::addColumn<bool>("remove_mine"); // the other connection deletes the changed clock
    QTest::addColumn<QByteArray>("refused"); // a table whose inserts fail
    QTest::addColumn<int>("result");

    QTest::newRow("written") << false << QByteArray() << int(W::Written);
    QTest::newRow("clock gone from the file") << true << QByteArray() << int(W::No_Clock);
    QTest::newRow("clock row refused") << false << QByteArray("ZT_SETTINGS_CLOCK") << int(W::Failed);
    QTest::newRow("stamp refused") << false << QByteArray("ZT_PROJECT") << int(W::Failed);
}

void Tst_Clock_Write::change_table()
{
    QFETCH(bool, remove_mine);
    QFETCH(QByteArray, refused);
    QFETCH(int, result);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString p = dir.filePath(QStringLiteral("zt_app.ztp"));

    ZT_Project_Store s;
    QVERIFY(s.load(p.toUtf8()));
    s.m_project.m_str_name = "Haus";
    s.m_project.m_str_comment = "alt";
    s.m_project.m_tm_modified = k_stamp;
    s.m_settings_clock.m_list_clock = {clock_with_timer(k_mine, 6, 0), clock_with_timer(k_other, 6, 30)};
    QVERIFY(s.save(false, true));

    // Another connection: a new comment, the other clock's time 6:30 ->
    // 7:30 and its state manual (or the changed clock deleted).
    {
        ZT_Project_Store other;
        QVERIFY(other.load(p.toUtf8()));
        other.m_project.m_str_comment = "fremd";
        other.m_settings_clock.find_clock(k_other)->m_list_timer[0].m_hour = 7;
        other.m_settings_clock.find_clock(k_other)->m_active = 0;
        if (remove_mine)
            other.m_settings_clock.m_list_clock.removeFirst();
        QVERIFY(other.save(false, true));
        other.close_project();
    }
    if (!refused.isEmpty())
        QCOMPARE(st::run_sql(p, "CREATE TRIGGER zt_fault BEFORE INSERT ON " + refused +
                                    " BEGIN SELECT RAISE(ABORT,'write refused'); END;"),
                 QByteArray());
    const QList<QList<QByteArray>> before_rows = all_rows(p);
    const QByteArray before_memory = s.m_settings_clock.serialize();
    const int64_t before = int64_t(QDateTime::currentSecsSinceEpoch());

    const ZT_Project_Store::Clock_Write w =
        s.save_clock_change(k_mine, [](ZT_Settings_Clock::Clock &c) { c.m_active = 0; });
    QCOMPARE(int(w), result);
    QVERIFY(!s.in_transaction());

    if (w == ZT_Project_Store::Clock_Write::Failed) {
        QCOMPARE(all_rows(p), before_rows);
        QCOMPARE(s.m_settings_clock.serialize(), before_memory);
        QCOMPARE(s.m_project.m_tm_modified, k_stamp);
        return;
    }
    // Memory holds the file's record; the other connection's changes stay.
    QCOMPARE(s.m_settings_clock.serialize(), clock_row(p));
    const ZT_Settings_Clock::Clock *other = s.m_settings_clock.find_clock(k_other);
    QVERIFY(other);
    QCOMPARE(other->m_list_timer[0].m_hour, 7);
    QCOMPARE(other->m_active, 0);
    if (w == ZT_Project_Store::Clock_Write::No_Clock) {
        QCOMPARE(all_rows(p), before_rows);
        QVERIFY(!s.m_settings_clock.find_clock(k_mine));
        QCOMPARE(s.m_project.m_tm_modified, k_stamp);
        return;
    }
    QCOMPARE(s.m_settings_clock.m_list_clock.size(), 2);
    QCOMPARE(s.m_settings_clock.find_clock(k_mine)->m_active, 0);
    QCOMPARE(s.m_settings_clock.find_clock(k_mine)->m_list_timer[0].m_hour, 6);
    s.close_project();

    ZT_Project_Store disk;
    QVERIFY(disk.load(p.toUtf8()));
    QVERIFY(disk.m_project.m_tm_modified >= before);
    QCOMPARE(s.m_project.m_tm_modified, disk.m_project.m_tm_modified);
    // Only the stamp of the file's project record.
    QCOMPARE(disk.m_project.m_str_comment, QByteArray("fremd"));
    QCOMPARE(disk.m_project.m_str_name, QByteArray("Haus"));
    QCOMPARE(st::count_rows(p, "ZT_PROJECT"), 1);
}

TARNO_TEST_GUILESS_MAIN(Tst_Clock_Write)

#include "tst_clock_write.moc"
