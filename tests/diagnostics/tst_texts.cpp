// Texts of the diagnostics folder: every text handed to the translator is in
// the folder's German, English and Russian catalogues, and the dock is
// rendered in each language under /tmp/shots/i89/.
#include <QtTest>

#include <QDir>
#include <QTableWidget>

#include "diagnostics/zt_dlg_dock_bottom_diag.h"
#include "diagnostics/zt_dlg_dock_bottom_diag_trace.h"
#include "net/zt_network_msg.h"
#include "support/catalogue.h"
#include "support/scoped_language.h"
#include "support/test_util.h"

// Three language rows drive both tests. catalogued() compares the texts found in the sources with
// one catalogue in both directions, while shots() feeds a dock without a main window and saves a
// picture of each tab.
class Tst_Texts : public QObject
{
    Q_OBJECT
private slots:
    void catalogued_data();
    void catalogued();
    void shots_data();
    void shots();
};

void Tst_Texts::catalogued_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("de") << "de";
    QTest::newRow("en") << "en";
    QTest::newRow("ru") << "ru";
}

void Tst_Texts::catalogued()
{
    QFETCH(QString, lang);
    const QDir dir(tt::source_path(QStringLiteral("diagnostics")));
    QSet<tt::Catalogue_Key> texts;
    // entryList() does not descend into subfolders and returns bare names, hence the filePath()
    // around each.
    for (const QString &name : dir.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files))
        texts += tt::class_tr_texts(dir.filePath(name));
    for (const QString &name : dir.entryList({QStringLiteral("*.ui")}, QDir::Files))
        texts += tt::form_texts(dir.filePath(name));
    // A scan that found nothing would leave the next loop with nothing to check.
    QVERIFY(texts.size() > 10);
    QString language;
    const auto cat = tt::read_catalogue(dir.filePath(QStringLiteral("translations/diagnostics_%1.ts").arg(lang)), &language);
    QVERIFY(!cat.isEmpty());
    // value() gives an empty text for an unknown key, so a missing entry and an untranslated one
    // fail alike.
    for (const tt::Catalogue_Key &k : texts)
        QVERIFY2(!cat.value(k).isEmpty(), qPrintable(k.first + QLatin1Char(' ') + k.second));
    // The other direction: a text dropped from the sources must leave all three catalogues too.
    for (auto it = cat.begin(); it != cat.end(); ++it)
        QVERIFY2(texts.contains(it.key()), qPrintable(QStringLiteral("not used: ") + it.key().first + QLatin1Char(' ') + it.key().second));
}

// Qt Test looks for rows under the test's own name plus _data, so shots() needs this forwarder.
void Tst_Texts::shots_data() { catalogued_data(); }

void Tst_Texts::shots()
{
    QFETCH(QString, lang);
    // Declared before the dock, so the language is set when the dock is built and outlives it.
    tt::Scoped_Language language(lang);
    QVERIFY(language.ok());
    CZT_Dlg_Dock_Bottom_Diag dock(nullptr, nullptr);
    const QByteArray lines[] = {"1:06\t12:00:00\tKNX-Schnittstelle antwortet nicht\n",
                                "0:01\t12:00:01\tProjekt geladen\n", "0:04\t12:00:02\tVerbindung aufgebaut\n"};
    for (const QByteArray &l : lines) {
        // The size counts the closing zero: the "Projekt geladen" line has 30 bytes and is sent as
        // 31.
        QByteArray p = l + '\0';
        CZT_Network_Msg h{};
        h.id = 40;
        h.size = uint32_t(p.size());
        h.time_sec = 1709640245;
        h.time_usec = 123000;
        dock.on_message(&h, reinterpret_cast<unsigned char *>(p.data()));
    }
    dock.tick();
    dock.resize(1112, 249);
    dock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dock));
    // QPixmap::save() creates no folders, so without this each save below would fail.
    QDir().mkpath(QStringLiteral("/tmp/shots/i89"));
    // Frames for the raw views, one of each bus.
    const struct {
        unsigned int id;
        QByteArray payload;
    } frames[] = {{46, QByteArray::fromHex("bc11200b03e300800cd8cd")}, {47, QByteArray::fromHex("bc11050a03e10081")},
                  {48, QByteArray::fromHex("01030000000ac5cd")}, {55, QByteArray("68 03 03 68 53 fe a6 f8 16")},
                  {50, QByteArray("$01M")}};
    for (const auto &f : frames) {
        // No closing zero here: "$01M" goes out as 4 bytes. The frame for id 55 is spaced hex
        // text, 26 characters, and not 9 decoded bytes.
        QByteArray p = f.payload;
        CZT_Network_Msg h{};
        h.id = f.id;
        h.size = uint32_t(p.size());
        h.time_sec = 1709640246;
        dock.on_message(&h, reinterpret_cast<unsigned char *>(p.data()));
    }
    for (int i = 0; i < dock.tab_widget()->count(); ++i) {
        dock.tab_widget()->setCurrentIndex(i);
        QVERIFY(dock.grab().save(QStringLiteral("/tmp/shots/i89/tab%1_%2.png").arg(i).arg(lang)));
    }
    // Checked last, so a failure here still leaves the pictures on disk.
    QCOMPARE(dock.trace_tab()->table()->horizontalHeaderItem(0)->text().isEmpty(), false);
}

QTEST_MAIN(Tst_Texts)
#include "tst_texts.moc"
