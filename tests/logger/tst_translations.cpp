// Every tr() text of the data-monitoring sources is in its German, English
// and Russian catalogue, with the same place markers, and no catalogue holds
// a text the sources no longer use.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "support/catalogue.h"
#include "support/test_registry.h"
#include "support/test_util.h"

namespace {

using Key = tt::Catalogue_Key;

QByteArray read_source(const QString &path)
{
    return tt::read_file(path);
}

// tr() texts of every source of the folder, each under the class of the
// function it stands in ("CZT_Xxx::name(" at the start of a definition),
// QCoreApplication::translate texts under their own context, and the texts
// of every form under its class.
QSet<Key> code_texts(const QString &folder)
{
    QSet<Key> out;
    const QDir dir(tt::source_path(folder));
    // Matches only a call whose sole argument is one string literal, so sources must write each
    // text that way. The word boundary keeps out names that merely end in "tr".
    const QRegularExpression tr_call(QStringLiteral("\\btr\\(\"((?:[^\"\\\\]|\\\\.)*)\"\\)"));
    const QRegularExpression translate_call(
        QStringLiteral("translate\\(\"(\\w+)\", \"((?:[^\"\\\\]|\\\\.)*)\"\\)"));
    // A definition has to start in the first column with a letter, which leaves indented calls
    // out. The lazy part skips the return type, so "void CZT_Logger_SQL::name(" yields
    // CZT_Logger_SQL.
    const QRegularExpression definition(QStringLiteral("(?m)^(?=[A-Za-z]).*?\\b(C?ZT_[A-Za-z_]+)::~?\\w+\\("));
    // The patterns capture text as written in the source; the catalogue holds real line breaks and
    // quotes, so these two escapes are converted before comparing.
    auto unescape = [](QString t) {
        t.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        t.replace(QStringLiteral("\\\""), QStringLiteral("\""));
        return t;
    };
    for (const QString &name : dir.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files)) {
        const QString code = QString::fromUtf8(read_source(dir.filePath(name)));
        QVector<QPair<int, QString>> owners;
        QRegularExpressionMatchIterator d = definition.globalMatch(code);
        while (d.hasNext()) {
            const QRegularExpressionMatch m = d.next();
            owners.append({m.capturedStart(), m.captured(1)});
        }
        QRegularExpressionMatchIterator it = tr_call.globalMatch(code);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            QString context;
            // Owners are in file order, so the last one before the call wins. A call ahead of the
            // first definition keeps an empty context.
            for (const auto &o : owners)
                if (o.first < m.capturedStart())
                    context = o.second;
            out.insert(Key(context, unescape(m.captured(1))));
        }
        QRegularExpressionMatchIterator tt_it = translate_call.globalMatch(code);
        while (tt_it.hasNext()) {
            const QRegularExpressionMatch m = tt_it.next();
            out.insert(Key(m.captured(1), unescape(m.captured(2))));
        }
    }
    for (const QString &name : dir.entryList({QStringLiteral("*.ui")}, QDir::Files))
        out += tt::form_texts(dir.filePath(name));
    return out;
}

} // namespace

// Compares the texts found in the sources with each catalogue in both directions, keyed by context
// and text.
class Tst_Translations : public QObject {
    Q_OBJECT
private slots:
    void catalogues_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("least");
        QTest::newRow("logger de") << "logger" << "logger/translations/logger_de.ts" << "de_DE" << 150;
        QTest::newRow("logger en") << "logger" << "logger/translations/logger_en.ts" << "en_GB" << 150;
        QTest::newRow("logger ru") << "logger" << "logger/translations/logger_ru.ts" << "ru_RU" << 150;
        // The address folder's catalogues: tests/address/tst_texts.cpp.
    }
    void catalogues()
    {
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(QString, language);
        QFETCH(int, least);
        QString err;
        // Checked before the catalogue is read, so that broken XML is reported as such and not as
        // a missing text.
        QVERIFY2(tt::xml_well_formed(read_source(tt::source_path(file)), false, &err), qPrintable(err));
        QString lang;
        const QMap<Key, QString> ts = tt::read_catalogue(tt::source_path(file), &lang);
        QCOMPARE(lang, language);
        const QSet<Key> wanted = code_texts(folder);
        // Guards the patterns: if they stop matching, the count drops below the bound and is
        // printed.
        QVERIFY2(wanted.size() >= least, qPrintable(QString::number(wanted.size())));
        if (folder == QLatin1String("logger")) {
            // Samples that prove the scan itself: this one needs the converted line break, and the
            // others need the right class as context.
            QVERIFY(wanted.contains(Key(QStringLiteral("CZT_Logger_Main_Form"), QStringLiteral("Wert: %1\n%2"))));
            QVERIFY(wanted.contains(Key(QStringLiteral("CZT_Logger_Main_Form"), QStringLiteral("Daten Export"))));
            QVERIFY(wanted.contains(Key(QStringLiteral("CZT_Logger_Addr"), QStringLiteral("Kanal aktiv"))));
            QVERIFY(wanted.contains(Key(QStringLiteral("CZT_Logger_SQL"), QStringLiteral("COUNT"))));
            QVERIFY(wanted.contains(Key(QStringLiteral("CZT_Logger_SQL"), QStringLiteral("DATE_STR"))));
        } else {
            QVERIFY(wanted.contains(Key(QStringLiteral("CZT_Dlg_Dock_Address"), QStringLiteral("Mithöradressen"))));
        }
        for (const Key &k : wanted) {
            // Checked apart from the empty text below, since value() returns an empty string for a
            // missing key as well.
            QVERIFY2(ts.contains(k), qPrintable(k.first + QLatin1String(": ") + k.second));
            const QString t = ts.value(k);
            QVERIFY2(!t.isEmpty(), qPrintable(k.second));
            // Translations may reorder the words but must keep the markers that the program fills
            // in.
            QCOMPARE(tt::place_markers(t), tt::place_markers(k.second));
            // The source texts are German, so the German catalogue has to repeat them unchanged.
            if (language == QLatin1String("de_DE"))
                QCOMPARE(t, k.second);
        }
        // The other direction: an entry whose text or class changed in the sources is left over
        // here and fails.
        for (auto it = ts.cbegin(); it != ts.cend(); ++it)
            QVERIFY2(wanted.contains(it.key()), qPrintable(QLatin1String("unused: ") + it.key().second));
    }
};

TARNO_TEST_MAIN(Tst_Translations)
#include "tst_translations.moc"
