// The translation catalogues against the sources: lupdate over each folder's
// sources (the units of cmake/tarno_translations.cmake) finds exactly the
// texts the folder's catalogues hold, in every language, and each English
// and Russian entry is translated.
#include <QtTest>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "support/catalogue.h"
#include "support/test_registry.h"
#include "support/test_util.h"

namespace {

// One translation unit. folder_matches_sources() compares its sources as a whole with its
// catalogues as a whole, so a text may sit in whichever catalogue folder of the unit.
struct Unit {
    QStringList sources;    // folders and files, relative to the source tree
    QStringList catalogues; // folders of *_<lang>.ts
};

// unit -> sources and catalogue folders, from the lines
// "unit<TAB>src|ts<TAB>path" of the file the build writes.
QMap<QString, Unit> read_units(const QString &path)
{
    QMap<QString, Unit> out;
    for (const QString &line : QString::fromUtf8(tt::read_file(path)).split(QLatin1Char('\n'))) {
        const QStringList f = line.split(QLatin1Char('\t'));
        // Lines without exactly three tab-separated fields are passed over, among them the empty
        // piece after the last line break.
        if (f.size() != 3)
            continue;
        // operator[] makes an empty unit the first time its name occurs, so a unit's lines may
        // come in any order and need not be adjacent. A second field other than "src" counts as a
        // catalogue folder.
        Unit &u = out[f[0]];
        (f[1] == QLatin1String("src") ? u.sources : u.catalogues) << f[2];
    }
    return out;
}

QString key_text(const tt::Catalogue_Key &k)
{
    return k.first + QLatin1String(": \"") + k.second + QLatin1Char('"');
}

} // namespace

class Tst_Catalogues : public QObject {
    Q_OBJECT
private slots:
    void folder_matches_sources_data();
    void folder_matches_sources();
};

void Tst_Catalogues::folder_matches_sources_data()
{
    const QString lupdate = qEnvironmentVariable("TARNO_LUPDATE");
    const QString units_file = qEnvironmentVariable("TARNO_TS_UNITS");
    // A skip in the data function skips the test itself, so a build without lupdate does not fail
    // here.
    if (lupdate.isEmpty() || units_file.isEmpty())
        QSKIP("TARNO_LUPDATE or TARNO_TS_UNITS not set (lupdate not found when configuring)");
    const QMap<QString, Unit> units = read_units(units_file);
    // Guards against a cut or wrongly split units file: with few or no units the test would
    // otherwise pass after checking next to nothing.
    QVERIFY2(units.size() >= 15, qPrintable(units_file));
    QTest::addColumn<QString>("lupdate");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QStringList>("catalogues");
    for (auto it = units.cbegin(); it != units.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << lupdate << it.value().sources << it.value().catalogues;
}

void Tst_Catalogues::folder_matches_sources()
{
    QFETCH(QString, lupdate);
    QFETCH(QStringList, sources);
    QFETCH(QStringList, catalogues);
    const QString root = tt::source_path(QString());
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // A new file in the temporary folder: lupdate merges into an existing .ts file, so writing
    // here keeps the result to this run's texts and leaves the catalogues of the source tree
    // untouched.
    const QString found_file = tmp.filePath(QStringLiteral("found_en.ts"));
    QStringList args{QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                     QStringLiteral("none"), QStringLiteral("-extensions"), QStringLiteral("cpp,h,ui"),
                     QStringLiteral("-I"), root};
    // lupdate runs in the temporary folder, where the relative paths of the units file would not
    // resolve, hence the join with the root.
    for (const QString &s : qAsConst(sources))
        args << QDir(root).filePath(s);
    args << QStringLiteral("-ts") << found_file;
    QProcess p;
    p.setWorkingDirectory(tmp.path());
    p.start(lupdate, args);
    // False both when lupdate does not start and when it needs more than 120 seconds.
    QVERIFY2(p.waitForFinished(120000), qPrintable(lupdate));
    QCOMPARE(p.exitCode(), 0);

    // What lupdate warns of (a tr() it cannot place, an unknown class) is a
    // text lost or put under another context than it is looked up with.
    QStringList problems;
    for (const QString &w : QString::fromLocal8Bit(p.readAllStandardError()).split(QLatin1Char('\n')))
        if (!w.trimmed().isEmpty())
            problems << QLatin1String("lupdate: ") + w.trimmed();
    QString lang;
    const QList<tt::Catalogue_Key> found_keys = tt::read_catalogue_entries(found_file, &lang).keys();
    const QSet<tt::Catalogue_Key> found(found_keys.cbegin(), found_keys.cend());
    // Without this, a run that finds nothing would agree with catalogues that hold nothing.
    QVERIFY2(found.size() >= 1, qPrintable(sources.join(QLatin1Char(' '))));

    for (const QString &language : {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("ru")}) {
        QMap<tt::Catalogue_Key, tt::Catalogue_Entry> held;
        // Filled in step with held, for the messages only. A key that two files hold keeps the
        // entry and the file name of the one read last.
        QMap<tt::Catalogue_Key, QString> file_of;
        int files = 0;
        for (const QString &c : qAsConst(catalogues)) {
            const QDir dir(QDir(root).filePath(c));
            for (const QString &f : dir.entryList({QStringLiteral("*_%1.ts").arg(language)}, QDir::Files)) {
                // Empty when the file is not well-formed: its texts are missing then.
                const QMap<tt::Catalogue_Key, tt::Catalogue_Entry> e = tt::read_catalogue_entries(dir.filePath(f), &lang);
                // The prefix test lets a regional form such as de_DE pass for de; an empty
                // language fails.
                QVERIFY2(lang.startsWith(language), qPrintable(f + QLatin1String(": ") + lang));
                for (auto it = e.cbegin(); it != e.cend(); ++it) {
                    held.insert(it.key(), it.value());
                    file_of.insert(it.key(), c + QLatin1Char('/') + f);
                }
                ++files;
            }
        }
        QVERIFY2(files >= 1, qPrintable(catalogues.join(QLatin1Char(' ')) + QLatin1Char(' ') + language));
        // First direction: source texts that no catalogue of this language holds. The loop after
        // it goes the other way and reports at most one problem per entry, either no source text
        // or, if there is one, no finished translation. It treats the three languages alike.
        for (const tt::Catalogue_Key &k : found)
            if (!held.contains(k))
                problems << QStringLiteral("no %1 catalogue entry for the source text %2").arg(language, key_text(k));
        for (auto it = held.cbegin(); it != held.cend(); ++it) {
            if (!found.contains(it.key()))
                problems << QStringLiteral("%1 has no source text: %2").arg(file_of[it.key()], key_text(it.key()));
            else if (!it.value().finished || it.value().translation.isEmpty())
                problems << QStringLiteral("%1 has no translation of %2").arg(file_of[it.key()], key_text(it.key()));
        }
    }
    // Limits the message, not the count: 40 problems are announced as 40, and the first 25 are
    // listed.
    const int shown = 25;
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 problems:\n  ").arg(problems.size()) +
                                            problems.mid(0, shown).join(QLatin1String("\n  "))));
}

TARNO_TEST_GUILESS_MAIN(Tst_Catalogues)
#include "tst_catalogues.moc"
