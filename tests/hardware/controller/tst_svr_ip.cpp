// Network page against the fake controller: 310 on show and on load, 311
// into the fields, the address check before 312, 313 with the restart
// question (300 on Yes), and a box open while 20,000 telegrams arrive.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include "hardware/controller/zt_hw_settings_svr_ip.h"
#include "hardware/controller/zt_hw_settings_svr_passwd.h"
#include "hardware/controller/zt_hw_settings_svr_time.h"
#include "hardware/tree/zt_hardware_main_form.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/scoped_language.h"
#include "support/test_registry.h"

namespace {

const QString k_restart_question = QStringLiteral(
    "IP Adresse erfolgreich geändert. Die neue IP Adresse wird nach einem Neustart übernommen, jetzt neu starten?");
const QString k_white = QStringLiteral("background-color: white;");
const QString k_red = QStringLiteral("background-color: red;");
// Part i of 311 is expected in field i, so this order has to follow the telegram. invalid_field()
// relies on it too, as the order in which the page checks the fields.
const char *const k_fields[] = {"m_lineEdit_ip_address", "m_lineEdit_ip_mask", "m_lineEdit_ip_gateway",
                                "m_lineEdit_ip_dns"};

} // namespace

// The tests work the page from both sides: widgets are filled and clicked, and receive() plays the
// controller's answers. What the page sent is read through sent_ids(), after settle() has let it
// arrive. That record adds up during a test until clear_received() empties it.
class Tst_Svr_IP : public QObject {
    Q_OBJECT
private:
    // Declared before the page because members are destroyed in reverse order: the page was given
    // a pointer to this rig's host and has to go first.
    std::unique_ptr<HW_Test_Rig> m_rig;
    std::unique_ptr<CZT_HW_Settings_Svr_IP> m_page;

    QLineEdit *field(int i) { return m_page->findChild<QLineEdit *>(QLatin1String(k_fields[i])); }
    QToolButton *button(const char *name) { return m_page->findChild<QToolButton *>(QLatin1String(name)); }
    QString status() { return m_page->findChild<QLabel *>(QStringLiteral("m_label_status"))->text(); }
    QFrame *frame() { return m_page->findChild<QFrame *>(QStringLiteral("m_frame_bg")); }
    // Shows the page and fills it from the usual 311.
    void show_loaded()
    {
        m_page->show();
        QVERIFY(m_rig->receive(311, tt::Fake_Controller::text("192.168.1.10#;255.255.255.0\n;192.168.1.1;192.168.1.1")));
        QVERIFY(m_rig->settle());
        // Showing the page has already sent a 310. With the record emptied, a test can compare the
        // whole list with what it caused itself.
        m_rig->fake.clear_received();
    }
    // Skips boxes that are not visible, because a closed box can exist until it is deleted. Null
    // means that none is open, which stored_question() waits for and box_open_while_reading()
    // rules out.
    QMessageBox *open_box()
    {
        for (QMessageBox *b : m_page->findChildren<QMessageBox *>())
            if (b->isVisible())
                return b;
        return nullptr;
    }

private slots:
    void init()
    {
        m_rig.reset(new HW_Test_Rig);
        QVERIFY(m_rig->start());
        m_page.reset(new CZT_HW_Settings_Svr_IP(nullptr, &m_rig->host));
        m_rig->route_to(m_page.get());
    }
    void cleanup()
    {
        m_page.reset();
        m_rig.reset();
    }

    void form()
    {
        QCOMPARE(m_page->windowTitle(), QStringLiteral("IP Adresse"));
        auto *header = m_page->findChild<QPushButton *>(QStringLiteral("m_checkbox_useit"));
        QVERIFY(header && header->text().isEmpty() && !header->isCheckable());
        for (int i = 0; i < 4; ++i) {
            // In a Qt input mask 0 is a digit that may be left out. The mask gives the shape but
            // neither demands four numbers nor caps them at 255; the check before 312 does that.
            QCOMPARE(field(i)->inputMask(), QStringLiteral("000.000.000.000"));
            QVERIFY(!field(i)->isEnabled());
        }
        QVERIFY(!button("m_toolButton_ip_save")->isEnabled());
        // Digits only, up to three per group.
        field(0)->setEnabled(true);
        field(0)->clear();
        // The mask refuses the x; 1, 2 and 3 fill the first group, and 4 and 5 run on into the
        // second. The empty third and fourth groups still leave their dots in the text.
        QTest::keyClicks(field(0), QStringLiteral("1x2345"));
        QCOMPARE(field(0)->text(), QStringLiteral("123.45.."));
    }

    void load_and_fill()
    {
        m_page->show();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), QList<quint32>{310});
        QVERIFY(frame()->isEnabled());
        QVERIFY(status().isEmpty());
        // Three parts change nothing.
        QVERIFY(m_rig->receive(311, tt::Fake_Controller::text("1.1.1.1;2.2.2.2;3.3.3.3")));
        QVERIFY(!field(0)->isEnabled());
        // An empty masked field does not return an empty string: text() drops the blanks and keeps
        // the separators, so three dots mean untouched.
        QVERIFY(field(0)->text() == QStringLiteral("..."));
        // Without payload: ignored.
        QVERIFY(m_rig->receive(311));
        QVERIFY(status().isEmpty());
        // The stray # and the line break must not reach the fields, and the fifth part is ignored:
        // four parts are the minimum for 311, not the exact number.
        QVERIFY(m_rig->receive(311, tt::Fake_Controller::text("192.168.1.10#;255.255.255.0\n;192.168.1.1;192.168.1.1;x")));
        const QStringList want = {"192.168.1.10", "255.255.255.0", "192.168.1.1", "192.168.1.1"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(field(i)->text(), want[i]);
            QVERIFY(field(i)->isEnabled());
        }
        QVERIFY(button("m_toolButton_ip_save")->isEnabled());
        QCOMPARE(status(), QStringLiteral("Einstellungen geladen"));
        button("m_toolButton_ip_load")->click();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{310, 310}));
        // Shown again: the status is cleared and 310 goes out again.
        m_page->hide();
        m_page->show();
        // Checked before settle(), so showing the page has to clear the status by itself and not
        // with the help of a later telegram.
        QVERIFY(status().isEmpty());
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->fake.count(310), 3);
    }

    void save()
    {
        show_loaded();
        button("m_toolButton_ip_save")->click();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), QList<quint32>{312});
        // The length is given because the text goes out with its terminating zero: 58 characters
        // and the zero make 59. The fifth part comes from none of the four fields.
        QCOMPARE(m_rig->fake.received().first().payload,
                 QByteArray("192.168.1.10;255.255.255.0;192.168.1.1;192.168.1.1;8.8.8.8", 59));
        QCOMPARE(m_rig->fake.received().first().payload.size(), 59);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(field(i)->styleSheet(), k_white);
    }

    void invalid_field_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        // Under the mask an empty text reads as three dots, and 1.2.3 keeps an empty fourth group,
        // so these rows test missing numbers. 999 and 256 fit the mask and test the range.
        QTest::newRow("empty address") << 0 << QString();
        QTest::newRow("three parts mask") << 1 << QStringLiteral("1.2.3");
        QTest::newRow("999 address") << 0 << QStringLiteral("999.1.1.1");
        QTest::newRow("256 gateway") << 2 << QStringLiteral("10.0.0.256");
        QTest::newRow("empty dns") << 3 << QString();
    }
    void invalid_field()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        show_loaded();
        // Earlier colours stay on the fields after the bad one.
        for (int i = 0; i < 4; ++i)
            field(i)->setStyleSheet(QStringLiteral("x"));
        field(index)->setText(text);
        button("m_toolButton_ip_save")->click();
        QVERIFY(m_rig->settle());
        QVERIFY(m_rig->sent_ids().isEmpty());
        // The check stops at the first bad field. With index 2 the address and mask turn white,
        // the gateway red, and the DNS field keeps its x.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(field(i)->styleSheet(), i < index ? k_white : i == index ? k_red : QStringLiteral("x"));
    }

    // The static check is called directly because the mask would keep a sign, a blank or a fifth
    // group out of the fields. QString::toInt() alone would take +1 as 1, so the characters matter
    // as well as the range 0 to 255.
    void check_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "10.0.0.1" << true;
        QTest::newRow("edges") << "0.0.0.0" << true;
        QTest::newRow("255") << "255.255.255.255" << true;
        QTest::newRow("256") << "255.255.255.256" << false;
        QTest::newRow("five parts") << "1.2.3.4.5" << false;
        QTest::newRow("empty part") << "1..3.4" << false;
        QTest::newRow("four digits") << "1000.2.3.4" << false;
        QTest::newRow("blank") << "1 .2.3.4" << false;
        QTest::newRow("sign") << "+1.2.3.4" << false;
        QTest::newRow("mask only") << "..." << false;
    }
    void check()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(CZT_HW_Settings_Svr_IP::address_valid(text), valid);
    }

    void stored_question_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QList<quint32>>("sent");
        QTest::newRow("yes") << int(QMessageBox::Yes) << QList<quint32>{300};
        QTest::newRow("no") << int(QMessageBox::No) << QList<quint32>{};
    }
    void stored_question()
    {
        QFETCH(int, answer);
        QFETCH(QList<quint32>, sent);
        show_loaded();
        ot::Box_Watcher boxes;
        boxes.answers << QMessageBox::StandardButton(answer);
        QVERIFY(m_rig->receive(313));
        QCOMPARE(status(), QStringLiteral("Einstellungen gespeichert"));
        QTRY_COMPARE(boxes.texts, QStringList{k_restart_question});
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("tarnovalis")});
        // The box has to be gone before the record is read; otherwise the No row could pass just
        // because the answer had not been handled yet.
        QTRY_VERIFY(!open_box());
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), sent);
    }

    // on_connect(false) greys the frame although the client is still connected; set_online(true)
    // then goes by the real link and enables it again. Once the client is disconnected, showing
    // the page anew does not bring the frame back.
    void frame_follows_link()
    {
        m_page->show();
        QVERIFY(frame()->isEnabled());
        m_page->on_connect(false);
        QVERIFY(!frame()->isEnabled());
        m_page->set_online(true); // by the client's link, the page stays enabled
        QVERIFY(frame()->isEnabled());
        QVERIFY(m_page->isEnabled());
        m_rig->disconnect_client();
        m_page->set_online(false);
        QVERIFY(!frame()->isEnabled());
        m_page->hide();
        m_page->show();
        QVERIFY(!frame()->isEnabled());
    }

    // The question is open while the controller keeps sending.
    void box_open_while_reading()
    {
        show_loaded();
        QVERIFY(m_rig->receive(313));
        QTRY_VERIFY(open_box());
        constexpr int k_count = 20000;
        QByteArray burst;
        const QByteArray one = tt::Fake_Controller::telegram(1, 2, 3, QByteArray("\x01", 1));
        for (int i = 0; i < k_count; ++i)
            burst += m_rig->fake.frame(13, one);
        int arrived = 0;
        QObject::connect(&m_rig->client, qOverload<ZT_Addr_Tgm>(&CZT_Forgel_Network_Client::onDataReadClient),
                         m_page.get(), [&arrived](ZT_Addr_Tgm) { ++arrived; });
        QVERIFY(m_rig->fake.send_raw(burst));
        // Ends when the last telegram is counted or after 3000 rounds, so a lost telegram shows up
        // as a failed comparison below and not as an endless wait.
        for (int i = 0; i < 3000 && arrived < k_count; ++i)
            tt::Fake_Controller::pump(10);
        QCOMPARE(arrived, k_count);
        QMessageBox *box = open_box();
        QVERIFY(box);
        box->button(QMessageBox::Yes)->click();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), QList<quint32>{300});
    }

    // The three rows of the hardware form: made by type, enabled in Login/Play.
    void rows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("class_name");
        // The empty entry says that type 1 has no row in the tree, while show_page(1) must still
        // make its page.
        QTest::newRow("network") << 1 << QString() << "CZT_HW_Settings_Svr_IP";
        QTest::newRow("clock") << 2 << "Zeit/Datum" << "CZT_HW_Settings_Svr_Time";
        QTest::newRow("password") << 3 << "Passwort" << "CZT_HW_Settings_Svr_Passwd";
    }
    void rows()
    {
        QFETCH(int, type);
        QFETCH(QString, entry);
        QFETCH(QString, class_name);
        m_rig->host.m_play = true;
        CZT_Hardware_Main_Form form(nullptr, &m_rig->host);
        form.show();
        QStringList entries;
        for (QTreeWidgetItemIterator it(form.tree()); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == type)
                entries << (*it)->text(0);
        QCOMPARE(entries, entry.isEmpty() ? QStringList() : QStringList{entry});
        form.show_page(type);
        QCOMPARE(form.current_type(), type);
        QWidget *page = form.current_page();
        QCOMPARE(QString::fromLatin1(page->metaObject()->className()), class_name);
        QVERIFY(page->isEnabled());
        QVERIFY(page->findChild<QFrame *>(QStringLiteral("m_frame_bg"))->isEnabled());
    }

    void shots_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("load");
        QTest::newRow("de") << "de" << "Von Steuerung laden";
        QTest::newRow("en") << "en" << "Load from controller";
        QTest::newRow("ru") << "ru" << "Загрузить из контроллера";
    }
    void shots()
    {
        QFETCH(QString, lang);
        QFETCH(QString, load);
        // Set before the page is made anew, since the one from init() was built under the earlier
        // language. The object has to live until the screenshot is taken.
        const tt::Scoped_Language language(lang);
        QVERIFY(language.ok());
        m_page.reset(new CZT_HW_Settings_Svr_IP(nullptr, &m_rig->host));
        m_rig->route_to(m_page.get());
        show_loaded();
        QCOMPARE(button("m_toolButton_ip_load")->text(), load);
        QVERIFY(ot::screenshot(m_page.get(), QStringLiteral("server_settings/svr_ip_%1").arg(lang)));
    }
};

TARNO_TEST_MAIN(Tst_Svr_IP)
#include "tst_svr_ip.moc"
