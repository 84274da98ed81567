// Every tr() text of the data-monitoring sources is in its German, English
// and Russian catalogue, with the same place markers, and no catalogue holds
// a text the sources no longer use.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include "support/test_util.h"

namespace {

using Key = QPair<QString, QString>; // context, source

QByteArray read_source(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QMap<Key, QString> read_catalogue(const QString &path, QString *language)
{
    QMap<Key, QString> out;
    QXmlStreamReader xml(read_source(path));
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("TS"))
            *language = xml.attributes().value(QLatin1String("language")).toString();
        else if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            out.insert(Key(context, source), xml.readElementText());
    }
    return xml.hasError() ? QMap<Key, QString>() : out;
}

// tr() texts of every source of the folder under the class that the file's
// functions belong to ("CZT_Xxx::").
QSet<Key> code_texts(const QString &folder)
{
    QSet<Key> out;
    const QDir dir(tt::source_path(folder));
    const QRegularExpression tr_call(QStringLiteral("\\btr\\(\"((?:[^\"\\\\]|\\\\.)*)\"\\)"));
    const QRegularExpression owner(QStringLiteral("\\b(C?ZT_[A-Za-z_]+)::"));
    for (const QString &name : dir.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files)) {
        const QString code = QString::fromUtf8(read_source(dir.filePath(name)));
        const QString context = owner.match(code).captured(1);
        QRegularExpressionMatchIterator it = tr_call.globalMatch(code);
        while (it.hasNext()) {
            QString text = it.next().captured(1);
            text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
            text.replace(QStringLiteral("\\\""), QStringLiteral("\""));
            out.insert(Key(context, text));
        }
    }
    return out;
}

QSet<QString> markers(const QString &text)
{
    QSet<QString> out;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%\\d")).globalMatch(text);
    while (it.hasNext())
        out.insert(it.next().captured(0));
    return out;
}

} // namespace

class Tst_Translations : public QObject {
    Q_OBJECT
private slots:
    void catalogues_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << "logger/translations/logger_de.ts"
                            << "de_DE";
        QTest::newRow("en") << "logger/translations/logger_en.ts"
                            << "en_GB";
        QTest::newRow("ru") << "logger/translations/logger_ru.ts"
                            << "ru_RU";
    }
    void catalogues()
    {
        QFETCH(QString, file);
        QFETCH(QString, language);
        QString err;
        QVERIFY2(tt::xml_well_formed(read_source(tt::source_path(file)), false, &err), qPrintable(err));
        QString lang;
        const QMap<Key, QString> ts = read_catalogue(tt::source_path(file), &lang);
        QCOMPARE(lang, language);
        const QSet<Key> wanted = code_texts(QStringLiteral("logger"));
        QVERIFY(wanted.size() > 30);
        QVERIFY(wanted.contains(Key(QStringLiteral("CZT_Logger_Main_Form"), QStringLiteral("Wert: %1\n%2"))));
        for (const Key &k : wanted) {
            QVERIFY2(ts.contains(k), qPrintable(k.first + QLatin1String(": ") + k.second));
            const QString t = ts.value(k);
            QVERIFY2(!t.isEmpty(), qPrintable(k.second));
            QCOMPARE(markers(t), markers(k.second));
            if (language == QLatin1String("de_DE"))
                QCOMPARE(t, k.second);
        }
        for (auto it = ts.cbegin(); it != ts.cend(); ++it)
            QVERIFY2(wanted.contains(it.key()), qPrintable(QLatin1String("unused: ") + it.key().second));
    }
};

QTEST_MAIN(Tst_Translations)
#include "tst_translations.moc"
