// Who writes the whole project: the program's sources call the store's
// save of every record in one place only, the project file's write that
// asks first when another program changed the file. Every other write
// names its records (the routes, the clock, the project record, ...). The
// house template's maker writes a file it has just made, at build time.
#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest>

#include "support/catalogue.h"
#include "support/test_registry.h"
#include "support/test_util.h"

class Tst_Whole_Save_Callers : public QObject {
    Q_OBJECT
private slots:
    void one_write_of_the_whole_project();
};

void Tst_Whole_Save_Callers::one_write_of_the_whole_project()
{
    const QString root = QDir::cleanPath(tt::source_path(QString()));
    QVERIFY2(QFileInfo::exists(root + QStringLiteral("/store/zt_project_store.h")), qPrintable(root));
    // A call with arguments of a member save (QPainter's save() has none),
    // or the member function itself taken by address.
    const QRegularExpression call(QStringLiteral("(?:\\.|->)\\s*save\\s*\\([^()]*,[^()]*\\)|"
                                                 "&\\s*ZT_Project_Store\\s*::\\s*save\\b(?!_)"));
    const QMap<QString, int> allowed{{QStringLiteral("shell/zt_open_project.cpp"), 1},
                                     {QStringLiteral("workbench/template_maker/zt_make_house_template.cpp"), 1}};
    QMap<QString, int> found;
    QStringList lines;
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString rel = QDir(root).relativeFilePath(it.next());
        const QString top = rel.section(QLatin1Char('/'), 0, 0);
        // The tests and benchmarks make their files as they like.
        if (top == QLatin1String("tests") || top == QLatin1String("bench") || top.startsWith(QLatin1String("build")) ||
            top.startsWith(QLatin1Char('.')))
            continue;
        const QString text = QString::fromUtf8(tt::read_file(it.filePath()));
        for (auto m = call.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch hit = m.next();
            ++found[rel];
            lines << QStringLiteral("%1:%2: %3")
                         .arg(rel)
                         .arg(text.left(hit.capturedStart()).count(QLatin1Char('\n')) + 1)
                         .arg(hit.captured().simplified());
        }
    }
    QVERIFY2(found == allowed, qPrintable(QStringLiteral("whole saves of the project store outside the one write:\n") +
                                          lines.join(QLatin1Char('\n'))));
}

TARNO_TEST_GUILESS_MAIN(Tst_Whole_Save_Callers)

#include "tst_whole_save_callers.moc"
