// Screenshots of the DCON page (modules with error counters), its
// programming console (analog module, manual commands shown, a reply) and
// the firmware update in progress, in German, English and Russian, saved
// to test-shots/adam/; the translated texts are checked on the way.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "hardware/io_modules/zt_hw_settings_adam.h"
#include "hardware/io_modules/zt_hw_settings_adam_fw_update.h"
#include "hardware/io_modules/zt_hw_settings_adam_prg.h"
#include "model/zt_msg_ids.h"
#include "settings_records/zt_settings_adam.h"
#include "adam_test_support.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/scoped_language.h"
#include "support/test_registry.h"
#include "ui_zt_hw_settings_adam.h"
#include "ui_zt_hw_settings_adam_fw_update.h"
#include "ui_zt_hw_settings_adam_prg.h"

// Runs one pass per language through the DCON page, its console and its firmware window, comparing
// translated texts and saving a screenshot of each. A record of four modules is stored before the
// page is built, and the controller's messages are then fed in through the rig instead of coming
// from real modules. The console and the firmware window belong to the page and are shown and
// hidden one after the other, so the page has to outlive both. The expected words come from the
// data rows, while counts such as 3 errors or 512 bytes come from the injected messages.
class Tst_Adam_Shots : public QObject {
    Q_OBJECT
private slots:
    void shots_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("useit");
        QTest::addColumn<QString>("send");
        QTest::addColumn<QString>("progress");
        QTest::newRow("de") << "de" << "Verwenden" << "Senden" << "512 von 1000 Bytes";
        QTest::newRow("en") << "en" << "Use" << "Send" << "512 of 1000 bytes";
        QTest::newRow("ru") << "ru" << "Использовать" << "Отправить" << "512 из 1000 байт";
    }
    void shots()
    {
        QFETCH(QString, lang);
        QFETCH(QString, useit);
        QFETCH(QString, send);
        QFETCH(QString, progress);
        // Set before the page is built, so that its widgets get their texts in this language.
        // Being declared first, it is also destroyed last, after the page.
        tt::Scoped_Language language(lang);
        QVERIFY(language.ok());
        HW_Test_Rig rig;
        QVERIFY(rig.start());
        ZT_Settings_ADAM r;
        r.m_use_it = 1;
        r.m_list_module = {adam_module(0, 1, "Flur"), adam_module(105, 2, "Heizung"),
                           adam_module(303, 3, "Licht"), adam_module(401, 4, "Keller")};
        rig.store.m_settings_adam.set_text(r.serialize());
        CZT_HW_Settings_Adam page(nullptr, &rig.host);
        rig.route_to(&page);
        page.resize(779, 650);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Pairs of module number and error count. Module 2 sits in the second row, hence the "3"
        // expected at index 1; module 4 has no pair here.
        QVERIFY(rig.receive(zt_msg::k_adam_status, "1:0;2:3;3:0"));
        QCOMPARE(page.form()->m_checkbox_useit->text(), useit);
        QCOMPARE(page.tree()->topLevelItem(1)->text(CZT_HW_Settings_Adam::k_col_errors), QStringLiteral("3"));
        QVERIFY(ot::screenshot(&page, QStringLiteral("adam/adam_page_") + lang));

        CZT_HW_Settings_Adam_Prg *prg = page.console();
        prg->set_module(2, 105, QStringLiteral("TM-AD8"));
        prg->show();
        QVERIFY(QTest::qWaitForWindowExposed(prg));
        QTest::mouseDClick(prg, Qt::LeftButton);
        prg->form()->m_lineEdit_cmd_send->setText(QStringLiteral("$AAM"));
        prg->form()->m_pushButton_Send->click();
        // The reply is injected, so it doesn't depend on the command just sent. Its "02" matches
        // the module number given to set_module().
        QVERIFY(rig.receive(zt_msg::k_adam_reply, "!02TM-AD8"));
        QCOMPARE(prg->form()->m_pushButton_Send->text(), send);
        QVERIFY(ot::screenshot(prg, QStringLiteral("adam/adam_console_") + lang));
        prg->hide();

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("zt_dx3.zfw"));
        QFile f(path);
        // The file length supplies the "1000" of the progress text; the "512" comes from the
        // message below.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(QByteArray(1000, 'f')) == 1000);
        // Closing flushes QFile's buffer, so that whoever opens the path next finds all 1000
        // bytes.
        f.close();
        CZT_HW_Settings_Adam_Fw_Update *fw = page.firmware();
        fw->set_module_id(4);
        fw->set_file(path);
        fw->show();
        QVERIFY(QTest::qWaitForWindowExposed(fw));
        ot::Box_Watcher boxes;
        // Prepared before the click, so that a question raised by the start button finds its Yes.
        boxes.answers = {QMessageBox::Yes};
        fw->form()->m_pushButton_start->click();
        QVERIFY(rig.receive(zt_msg::k_module_firmware_progress, "512"));
        QCOMPARE(fw->form()->m_label_progress->text(), progress);
        QVERIFY(ot::screenshot(fw, QStringLiteral("adam/adam_firmware_") + lang));
        fw->hide();
    }
};

TARNO_TEST_MAIN(Tst_Adam_Shots)
#include "tst_adam_shots.moc"
