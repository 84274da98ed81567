// Both import dialogs filled from the ETS samples (the ZTA dialog from the
// address file that the first sample gives after its import), rendered in
// German, English and Russian under test-shots/address_import/.
#include <QtTest>

#include <QPushButton>
#include <QToolButton>
#include <QTranslator>

#include "address/zt_address_file.h"
#include "address/zt_dlg_import_esf.h"
#include "address/zt_dlg_import_zta.h"
#include "import_test_support.h"
#include "shell/zt_gui_translator.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"

// Takes two sample exports through the ESF dialog into one project store, writes the address tree
// they produce to a temporary ZTA file and loads that file into the ZTA dialog. The second half
// needs the first, since the file is made from the imported addresses. One data row per language
// repeats the whole path with a fresh store and folder.
class Tst_Import_Shots : public QObject {
    Q_OBJECT
private slots:
    void shots_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("all");
        QTest::addColumn<QString>("title");
        QTest::newRow("de") << "de" << "Alle importieren" << "Adressen importieren";
        QTest::newRow("en") << "en" << "Import all" << "Import addresses";
        QTest::newRow("ru") << "ru" << "Импорт всех" << "Импорт адресов";
    }
    void shots()
    {
        QFETCH(QString, lang);
        QFETCH(QString, all);
        QFETCH(QString, title);
        zt_shell_init_resources();
        QTranslator qm;
        // German needs no translator, since the untranslated texts are the German ones expected
        // here. The other languages are installed before a dialog is built, so that it picks up
        // its texts translated.
        if (lang != QLatin1String("de")) {
            QVERIFY(qm.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang)));
            QCoreApplication::installTranslator(&qm);
        }
        QTemporaryDir dir;
        ZT_Project_Store store;
        g_project_store = &store;
        it::File_Host host;
        host.m_store = &store;
        for (const char *file : {"ets4-opc-export.esf", "my-beautiful-home.esf"}) {
            CZT_Dlg_Import_ESF esf(nullptr, &host);
            QVERIFY(esf.load_file(it::esf_file(file)));
            esf.show();
            QCOMPARE(esf.findChild<QPushButton *>(QStringLiteral("m_pushButton_import_all"))->text(), all);
            QVERIFY(!esf.findChild<QToolButton *>(QStringLiteral("m_toolButton_sort"))->icon().isNull());
            esf.findChild<QTableWidget *>(QStringLiteral("m_tableWidget"))->selectRow(2);
            // The part before the first hyphen names the picture: ets4-opc-export.esf in German
            // gives esf_ets4_de.
            QVERIFY(ot::screenshot(&esf, QStringLiteral("address_import/esf_%1_%2").arg(QString::fromLatin1(file).section('-', 0, 0), lang)));
            esf.findChild<QPushButton *>(QStringLiteral("m_pushButton_import_all"))->click();
        }
        QList<QByteArray> lines;
        zta_lines_of_tree(store.m_addr_tree, &lines);
        // Both imports went into the same store, so the tree gives 14 + 23 = 37 lines.
        QCOMPARE(lines.size(), 14 + 23);
        QVERIFY(zta_write_file(dir.filePath(QStringLiteral("all.zta")), lines));
        CZT_Dlg_Import_ZTA zta(nullptr, &host);
        QVERIFY(zta.load_file(dir.filePath(QStringLiteral("all.zta"))));
        zta.show();
        QCOMPARE(zta.windowTitle(), title);
        QVERIFY(ot::screenshot(&zta, QStringLiteral("address_import/zta_%1").arg(lang)));
        QCoreApplication::removeTranslator(&qm);
        // The store is a local of this function, so the global must not keep its address.
        g_project_store = nullptr;
    }
};

TARNO_TEST_MAIN(Tst_Import_Shots)
#include "tst_import_shots.moc"
