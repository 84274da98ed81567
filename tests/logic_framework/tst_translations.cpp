// The catalogues of the logic editor hold every text of its form, its tr()
// calls and the 151 block titles, in German, English and Russian; the
// built-in catalogue translates the titles.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include "logic/framework/zt_logic_registry.h"
#include "shell/zt_gui_translator.h"
#include "support/catalogue.h"
#include "support/test_registry.h"
#include "support/test_util.h"

namespace {

using Key = tt::Catalogue_Key;

QByteArray read_source(const QString &relative)
{
    // The path is relative to the source root, so the tests read the sources themselves and not a
    // deployed copy.
    return tt::read_file(tt::source_path(relative));
}

// Collects what the first capture group of the pattern matches, each paired with the context as a
// key. The text is taken as it stands in the source, so an escape sequence would stay undecoded,
// and equal texts collapse into one key.
QSet<Key> code_texts(const QString &relative, const QString &context, const QString &pattern)
{
    QSet<Key> out;
    const QString code = QString::fromUtf8(read_source(relative));
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(code);
    while (it.hasNext())
        out.insert(Key(context, it.next().captured(1)));
    return out;
}

// The class of a unit: zt_logic_main_form.cpp -> CZT_Logic_Main_Form,
// spelled as the unit's header declares it (CZT_Dlg_LOGIC_...).
QString unit_context(const QString &file)
{
    // Dropping the first three characters removes "zt_". "logic_main_form" is then split at the
    // underscores and each part gets a capital first letter.
    QString base = QFileInfo(file).completeBaseName().mid(3);
    QStringList parts = base.split(QLatin1Char('_'));
    for (QString &p : parts)
        p[0] = p[0].toUpper();
    const QString name = QStringLiteral("CZT_") + parts.join(QLatin1Char('_'));
    const QString header = QString::fromUtf8(read_source(QFileInfo(file).path() + QLatin1Char('/') +
                                                         QFileInfo(file).completeBaseName() + QStringLiteral(".h")));
    // The built name may differ in case from the declared one, as CZT_Dlg_Logic_X does from
    // CZT_Dlg_LOGIC_X. Keys are compared exactly, so the spelling in the header has to win.
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("\\bclass (CZT_\\w+)")).globalMatch(header);
    while (it.hasNext()) {
        const QString declared = it.next().captured(1);
        if (declared.compare(name, Qt::CaseInsensitive) == 0)
            return declared;
    }
    // Without a matching class in the header the built spelling stands.
    return name;
}

} // namespace

// The first test compares texts scanned from the sources with the .ts files, one run per language.
// The second loads compiled .qm files and asks for titles while a translator is installed.
class Tst_Translations : public QObject {
    Q_OBJECT
private slots:
    void every_text_translated_data();
    void every_text_translated();
    void titles_translated_at_run_time();
};

void Tst_Translations::every_text_translated_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("same_as_source");
    // The source texts are German, so here each translation has to repeat its key. The other two
    // languages need a translation that is not empty.
    QTest::newRow("de") << "logic/framework/translations/logic_de.ts" << "de_DE" << true;
    QTest::newRow("en") << "logic/framework/translations/logic_en.ts" << "en_GB" << false;
    QTest::newRow("ru") << "logic/framework/translations/logic_ru.ts" << "ru_RU" << false;
}

void Tst_Translations::every_text_translated()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    QFETCH(bool, same_as_source);
    QString lang;
    QMap<Key, QString> ts = tt::read_catalogue(tt::source_path(file), &lang);
    QCOMPARE(lang, language);
    // The further catalogues of the folder: logic*_<lang>.ts.
    const QFileInfo main_file(file);
    // For "logic_de.ts" this gives "_de.ts", so the filter below becomes "logic*_de.ts". That
    // filter matches the main catalogue too, which is why the loop skips it.
    const QString suffix = main_file.fileName().mid(main_file.fileName().lastIndexOf(QLatin1Char('_')));
    const QDir ts_dir(tt::source_path(main_file.path()));
    for (const QString &f : ts_dir.entryList({QStringLiteral("logic*") + suffix}, QDir::Files)) {
        if (f == main_file.fileName())
            continue;
        QString more_lang;
        const QMap<Key, QString> more = tt::read_catalogue(ts_dir.filePath(f), &more_lang);
        QVERIFY2(!more.isEmpty(), qPrintable(f));
        QCOMPARE(more_lang, language);
        // A key present in several catalogues ends up with the value read last.
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            ts.insert(it.key(), it.value());
    }

    QSet<Key> wanted;
    const QDir dir(tt::source_path(QStringLiteral("logic/framework")));
    // The pattern takes calls with a single literal and nothing after it. A tr() call with further
    // arguments or with a quote inside its text is not collected.
    for (const QString &f : dir.entryList({QStringLiteral("*.cpp")}, QDir::Files))
        wanted += code_texts(QStringLiteral("logic/framework/") + f, unit_context(QStringLiteral("logic/framework/") + f),
                             QStringLiteral("\\btr\\(\"([^\"]*)\"\\)"));
    for (const QString &f : dir.entryList({QStringLiteral("*.ui")}, QDir::Files))
        wanted += tt::form_texts(tt::source_path(QStringLiteral("logic/framework/") + f));
    const QSet<Key> titles =
        code_texts(QStringLiteral("model/zt_logic_types.cpp"), QStringLiteral("QMainWindow"),
                   QStringLiteral("QT_TRANSLATE_NOOP\\(\"QMainWindow\", \"([^\"]*)\"\\)"));
    // The set keeps one key for the six equal titles: 151 - 5 = 146.
    QCOMPARE(titles.size(), 146); // 151 titles, "Vergleich" six times
    wanted += titles;
    // These known texts pin the spelling of the contexts and the decoding of umlauts.
    QVERIFY(wanted.contains(Key("CZT_Logic_Main_Form", QString::fromUtf8("Neue Seite hinzufügen"))));
    QVERIFY(wanted.contains(Key("CZT_Logic_Control_Container", QString::fromUtf8("Nur möglich wenn Play ausgeschaltet ist."))));
    QVERIFY(wanted.contains(Key("CZT_Logic_Control", QStringLiteral("Deaktiviert"))));
    for (const Key &k : qAsConst(wanted))
        QVERIFY2(ts.contains(k), qPrintable(k.first + QLatin1String(": ") + k.second));
    // The loop above finds texts missing from the catalogues, this one finds entries that no
    // source uses any more. Together they require both sets of keys to be equal.
    for (auto it = ts.cbegin(); it != ts.cend(); ++it) {
        QVERIFY2(wanted.contains(it.key()), qPrintable(QLatin1String("unused: ") + it.key().second));
        QVERIFY2(!it.value().isEmpty(), qPrintable(it.key().second));
        if (same_as_source)
            QCOMPARE(it.value(), it.key().second);
    }
    // Every id with a title is covered.
    for (int id : logic_block_type_ids())
        QVERIFY(ts.contains(Key("QMainWindow", logic_type_title(id))));
}

void Tst_Translations::titles_translated_at_run_time()
{
    // Comes before the first load from a ":/" path, which needs the resources registered.
    zt_shell_init_resources();
    QTranslator en;
    QVERIFY(en.load(QStringLiteral(":/translations/qt_en.qm")));
    QCoreApplication::installTranslator(&en);
    QCOMPARE(logic_type_title(50), QStringLiteral("AND"));
    QCOMPARE(logic_type_title(204), QStringLiteral("Comparison"));
    QCOMPARE(logic_type_title(950), QStringLiteral("UNKNOWN"));
    // Removed before the Russian one is installed, so that a title missing there cannot be
    // answered in English.
    QCoreApplication::removeTranslator(&en);
    QTranslator ru;
    QVERIFY(ru.load(QStringLiteral(":/translations/qt_ru.qm")));
    QCoreApplication::installTranslator(&ru);
    QCOMPARE(logic_type_title(1104), QString::fromUtf8("Кривая отопления"));
    QCoreApplication::removeTranslator(&ru);
    // With both translators gone the German title is back, which shows that the title is
    // translated at each call and not kept from an earlier one.
    QCOMPARE(logic_type_title(1104), QStringLiteral("Heizkurve"));
}

TARNO_TEST_MAIN(Tst_Translations)
#include "tst_translations.moc"
