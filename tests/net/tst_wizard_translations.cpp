// The translation files of the discovery, wizard and target dialogs hold
// every text of their forms and tr() calls, in German, English and Russian.
#include <QtTest>

#include "support/catalogue.h"
#include "support/test_registry.h"
#include "support/test_util.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

using Key = tt::Catalogue_Key;

// Each name serves twice: as the base name of a .ui and a .cpp file under net/, and as the key
// that context_of() maps to a translation context. A new dialog therefore needs an entry in both
// places.
const char *const k_dialogs[] = {"zt_dlg_broadcast_search", "zt_dlg_app_wizard", "zt_dlg_app_target",
                                 "zt_dlg_select_target"};

QString context_of(const char *dialog)
{
    // A name absent from this map yields an empty context, so the tr() texts of that dialog would
    // be looked up under the wrong key.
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
    // The source texts are German, so the German file must repeat them unchanged. The other rows
    // only require a non-empty translation.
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
    QVERIFY2(tt::xml_well_formed(tt::read_file(tt::source_path(file)), false, &err), qPrintable(err));
    QString lang;
    const QMap<Key, QString> ts = tt::read_catalogue(tt::source_path(file), &lang);
    QCOMPARE(lang, language);

    QSet<Key> wanted;
    for (const char *d : k_dialogs) {
        const QString base = QStringLiteral("net/") + QLatin1String(d);
        wanted += tt::form_texts(tt::source_path(base + QStringLiteral(".ui")));
        wanted += tt::tr_texts(tt::source_path(base + QStringLiteral(".cpp")), context_of(d));
    }
    // The coverage loop below passes trivially over an empty set. This floor and the two known
    // texts catch an extraction that finds too little.
    QVERIFY(wanted.size() > 60);
    QVERIFY(wanted.contains(Key("CZT_Dlg_App_Wizard", "Verbindung..Fehler")));
    QVERIFY(wanted.contains(Key("CZT_Dlg_App_Target", "Auswahl Zielsystem")));
    for (const Key &k : qAsConst(wanted))
        QVERIFY2(ts.contains(k), qPrintable(k.first + QLatin1String(": ") + k.second));
    // This is the opposite direction: an entry that no dialog uses fails as well, so after both
    // loops the catalogue and the dialogs hold exactly the same keys.
    for (auto it = ts.cbegin(); it != ts.cend(); ++it) {
        QVERIFY2(wanted.contains(it.key()), qPrintable(QLatin1String("unused: ") + it.key().second));
        QVERIFY2(!it.value().isEmpty(), qPrintable(it.key().second));
        if (same_as_source)
            QCOMPARE(it.value(), it.key().second);
        // A translation that loses the placeholder would have no position for the value inserted
        // at run time.
        if (it.key().second.contains(QLatin1String("%1")))
            QVERIFY2(it.value().contains(QLatin1String("%1")), qPrintable(it.key().second));
    }
}

TARNO_TEST_MAIN(TstWizardTranslations)
#include "tst_wizard_translations.moc"
