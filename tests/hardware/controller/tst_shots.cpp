// Screenshots of the hardware form with the overview (a reply applied) and
// of the serial-port dialog in German, English and Russian, saved to
// test-shots/controller_form/; the translated texts are checked on the way.
#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>
#include <QtTest>

#include "hardware/controller/zt_hw_settings_main.h"
#include "hardware/controller/zt_hw_settings_serial.h"
#include "hardware/tree/zt_hardware_main_form.h"
#include "shell/zt_gui_translator.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"

// Runs one test per language row: a translator is loaded and installed, then two windows are
// built, shown, checked and captured one after the other. The translator goes in before either
// window exists, so their texts are looked up in the row's language from construction on. Each
// window lives in its own block and is gone before the translator is removed. A failed check
// returns from the test at once, so that row takes no further pictures.
class Tst_Shots : public QObject {
    Q_OBJECT
private slots:
    void shots_data()
    {
        // The values streamed into each row must follow this column order; shots() fetches them by
        // these names.
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("update");
        QTest::addColumn<QString>("manual");
        QTest::newRow("de") << "de" << "Allgemein" << "Aktualisieren" << "Manuell";
        QTest::newRow("en") << "en" << "General" << "Refresh" << "Manual";
        QTest::newRow("ru") << "ru" << "Общие" << "Обновить" << "Вручную";
    }
    void shots()
    {
        QFETCH(QString, lang);
        QFETCH(QString, general);
        QFETCH(QString, update);
        QFETCH(QString, manual);
        CZT_GUITranslator translator;
        QVERIFY(translator.load_languages(lang, QString()));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QString dir = QStringLiteral("controller_form/");
        {
            // Declared before the form, which holds a pointer to it, so the host is destroyed
            // after the form.
            HW_Test_Host host;
            CZT_Hardware_Main_Form form(nullptr, &host);
            form.resize(900, 620);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            // One entry per line, a number and a letter parted by a tab: ten entries, of which 10
            // and 19 carry S and the others R.
            form.overview()->apply_reply("6\tR\n28\tR\n10\tS\n12\tR\n14\tR\n11\tR\n1\tR\n17\tR\n27\tR\n19\tS");
            QCOMPARE(form.tree()->topLevelItem(0)->text(0), general);
            QCOMPARE(form.overview()->findChild<QPushButton *>(QStringLiteral("m_pushButton_update"))->text(), update);
            // The language in the name keeps the rows from overwriting each other's picture, e.g.
            // hw_form_overview_de and hw_form_overview_ru.
            QVERIFY(ot::screenshot(&form, dir + QStringLiteral("hw_form_overview_%1").arg(lang)));
        }
        {
            CZT_HW_Settings_Serial dlg;
            // The check below reads the combo's current entry, so this string has to be one that
            // selects the manual type.
            dlg.set_port_string(QStringLiteral("5;/dev/ttyUSB0;6;1;1;0;"));
            dlg.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dlg));
            QCOMPARE(dlg.findChild<QComboBox *>(QStringLiteral("m_comboBox_comm_typ"))->currentText(), manual);
            QVERIFY(ot::screenshot(&dlg, dir + QStringLiteral("serial_dialog_%1").arg(lang)));
        }
        QCoreApplication::removeTranslator(&translator);
    }
};

TARNO_TEST_MAIN(Tst_Shots)
#include "tst_shots.moc"
