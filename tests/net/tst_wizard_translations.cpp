// The translation files of the discovery, wizard and target dialogs hold
// every text of their forms and tr() calls, in German, English and Russian.
#include <QtTest>

#include "support/test_util.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace {

using Key = QPair<QString, QString>; // context, source

const char *const k_dialogs[] = {"zt_dlg_broadcast_search", "zt_dlg_app_wizard", "zt_dlg_app_target",
                                 "zt_dlg_select_target"};

QByteArray read(const QString &relative)
{
    QFile f(tt::source_path(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// context + source -> translation
QMap<Key, QString> read_ts(const QString &relative, QString *language)
{
    QMap<Key, QString> out;
    QXmlStreamReader xml(read(relative));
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

// Texts of a form (strings not marked notr) under its class name.
QSet<Key> ui_texts(const QString &relative)
{
    QSet<Key> out;
    QXmlStreamReader xml(read(relative));
    QString cls;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("class") && cls.isEmpty())
            cls = xml.readElementText();
        else if (xml.name() == QLatin1String("string") &&
                 xml.attributes().value(QLatin1String("notr")) != QLatin1String("true")) {
            const QString t = xml.readElementText();
            if (!t.isEmpty())
                out.insert(Key(cls, t));
        }
    }
    return out;
}

QSet<Key> tr_texts(const QString &relative, const QString &context)
{
    QSet<Key> out;
    const QString code = QString::fromUtf8(read(relative));
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("\\btr\\(\"([^\"]*)\"\\)")).globalMatch(code);
    while (it.hasNext())
        out.insert(Key(context, it.next().captured(1)));
    return out;
}

QString context_of(const char *dialog)
{
    static const QMap<QString, QString> names = {{"zt_dlg_broadcast_search", "CZT_Dlg_Broadcast_Search"},
                                                 {"zt_dlg_app_wizard", "CZT_Dlg_App_Wizard"},
                                                 {"zt_dlg_app_target", "CZT_Dlg_App_Target"},
                                                 {"zt_dlg_select_target", "CZT_Dlg_Select_Target"}};
    return names.value(QLatin1String(dialog));
}

} // namespace

class TstWizardTranslations : public QObject {
    Q_OBJECT
private slots:
    void every_text_translated_data();
    void every_text_translated();
};

void TstWizardTranslations::every_text_translated_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("same_as_source");
    QTest::newRow("de") << "net/translations/wizard_de.ts" << "de_DE" << true;
    QTest::newRow("en") << "net/translations/wizard_en.ts" << "en_GB" << false;
    QTest::newRow("ru") << "net/translations/wizard_ru.ts" << "ru_RU" << false;
}

void TstWizardTranslations::every_text_translated()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    QFETCH(bool, same_as_source);
    QString err;
    QVERIFY2(tt::xml_well_formed(read(file), false, &err), qPrintable(err));
    QString lang;
    const QMap<Key, QString> ts = read_ts(file, &lang);
    QCOMPARE(lang, language);

    QSet<Key> wanted;
    for (const char *d : k_dialogs) {
        const QString base = QStringLiteral("net/") + QLatin1String(d);
        wanted += ui_texts(base + QStringLiteral(".ui"));
        wanted += tr_texts(base + QStringLiteral(".cpp"), context_of(d));
    }
    QVERIFY(wanted.size() > 60);
    QVERIFY(wanted.contains(Key("CZT_Dlg_App_Wizard", "Verbindung..Fehler")));
    QVERIFY(wanted.contains(Key("CZT_Dlg_App_Target", "Auswahl Zielsystem")));
    for (const Key &k : qAsConst(wanted))
        QVERIFY2(ts.contains(k), qPrintable(k.first + QLatin1String(": ") + k.second));
    for (auto it = ts.cbegin(); it != ts.cend(); ++it) {
        QVERIFY2(wanted.contains(it.key()), qPrintable(QLatin1String("unused: ") + it.key().second));
        QVERIFY2(!it.value().isEmpty(), qPrintable(it.key().second));
        if (same_as_source)
            QCOMPARE(it.value(), it.key().second);
        if (it.key().second.contains(QLatin1String("%1")))
            QVERIFY2(it.value().contains(QLatin1String("%1")), qPrintable(it.key().second));
    }
}

QTEST_MAIN(TstWizardTranslations)
#include "tst_wizard_translations.moc"
