#include <QDirIterator>
#include <QMap>
#include <QRegularExpression>
#include <QtTest>

#include "model/zt_msg_ids.h"
#include "support/test_registry.h"
#include "support/test_util.h"

// The message ids of the controller link are written once, in the zt_msg
// table: every id in it is distinct, and no program source compares, sends
// or defines an id by its bare number.
class Tst_Msg_Ids : public QObject {
    Q_OBJECT
private slots:
    void table_ids_distinct();
    void no_bare_ids_data();
    void no_bare_ids();
};

namespace {

QString read_source(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The program's sources: every folder of the tree but the tests, the build
// folders and the build tooling.
QStringList program_sources()
{
    const QDir root(tt::source_path(QString()));
    static const QRegularExpression skipped(QStringLiteral("^(tests|tools|cmake|build.*|\\..*)$"));
    QStringList files;
    for (const QString &folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (skipped.match(folder).hasMatch())
            continue;
        QDirIterator it(root.filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    return files;
}

} // namespace

void Tst_Msg_Ids::table_ids_distinct()
{
    const QString text = read_source(tt::source_path(QStringLiteral("model/zt_msg_ids.h")));
    static const QRegularExpression row(QStringLiteral("constexpr unsigned int (k_\\w+) = (\\d+);"));
    QMap<int, QString> by_id;
    int rows = 0;
    for (auto it = row.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The views are values of the diagnosis start and stop, not ids.
        if (m.captured(1).startsWith(QLatin1String("k_diag_view_")))
            continue;
        const int id = m.captured(2).toInt();
        QVERIFY2(!by_id.contains(id), qPrintable(QStringLiteral("%1 and %2: %3").arg(by_id.value(id), m.captured(1)).arg(id)));
        by_id.insert(id, m.captured(1));
        ++rows;
    }
    // The reading fails when it misses the table's rows.
    QVERIFY(rows >= 200);
    QCOMPARE(by_id.value(int(zt_msg::k_block_settings)), QStringLiteral("k_block_settings"));
    QCOMPARE(by_id.value(int(zt_msg::k_local_disconnected)), QStringLiteral("k_local_disconnected"));
}

void Tst_Msg_Ids::no_bare_ids_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::newRow("comparison") << QStringLiteral("(->|\\.)id(\\(\\))?\\s*[!=]=\\s*\\d+\\b");
    QTest::newRow("send") << QStringLiteral("\\bsend\\w*\\s*\\(\\s*([A-Za-z_][\\w>.-]*\\s*,\\s*)?\\d{2,4}\\s*[,)]");
    QTest::newRow("page message row") << QStringLiteral("\\{\\s*\\d{2,4}\\s*,\\s*T::k_(in|out)\\b");
    QTest::newRow("own id constant")
        << QStringLiteral("(constexpr|const)\\s+unsigned(\\s+int)?\\s+k_\\w*msg\\w*\\s*=\\s*\\d+");
    QTest::newRow("record id enum") << QStringLiteral("\\b[A-Z]+_MSG_\\w+\\s*=\\s*\\d+");
}

void Tst_Msg_Ids::no_bare_ids()
{
    QFETCH(QString, pattern);
    const QRegularExpression re(pattern);
    QVERIFY(re.isValid());
    const QStringList files = program_sources();
    QVERIFY(files.size() > 500);
    static const QRegularExpression comment(QStringLiteral("//[^\n]*"));
    QStringList hits;
    for (const QString &file : files) {
        if (file.endsWith(QLatin1String("model/zt_msg_ids.h")))
            continue;
        // Comments go, line breaks stay: a hit's line is counted in the rest.
        const QString code = read_source(file).remove(comment);
        for (auto it = re.globalMatch(code); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const int line = code.leftRef(m.capturedStart()).count(QLatin1Char('\n')) + 1;
            hits << QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(m.captured());
        }
    }
    QVERIFY2(hits.isEmpty(), qPrintable(hits.join(QLatin1Char('\n'))));
}

TARNO_TEST_GUILESS_MAIN(Tst_Msg_Ids)
#include "tst_msg_ids.moc"
