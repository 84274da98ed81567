// Clock page against the fake controller: 320 on show, 321 into the label,
// 322 from the editor (set or typed with the keys) or this computer's clock
// with both save buttons grey until 323 or the next show, and the
// synchronisation switches 1324/1326 with their answers' boxes.
#include <QDateTimeEdit>
#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <QtTest>

#include "hardware/controller/zt_hw_settings_svr_time.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/scoped_language.h"
#include "support/test_registry.h"
#include "support/typed_dates.h"

// A save click greys both save buttons and puts a waiting text into the label; 323 or showing the
// page again releases them. The tests follow this cycle from the widgets on one side and the fake
// controller's record on the other, with the label also carrying the time from 321.
class Tst_Svr_Time : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<HW_Test_Rig> m_rig;
    std::unique_ptr<CZT_HW_Settings_Svr_Time> m_page;

    QToolButton *button(const char *name) { return m_page->findChild<QToolButton *>(QLatin1String(name)); }
    QString label() { return m_page->findChild<QLabel *>(QStringLiteral("m_label_svr_time"))->text(); }
    QDateTimeEdit *editor() { return m_page->findChild<QDateTimeEdit *>(QStringLiteral("m_dateTimeEdit")); }
    // How many of the two save buttons are enabled.
    int saves_enabled()
    {
        return int(button("m_pushButton_save_date_time")->isEnabled()) +
               int(button("m_pushButton_save_date_time_sync")->isEnabled());
    }
    void show_clean()
    {
        m_page->show();
        QVERIFY(m_rig->settle());
        // Drops the 320 that showing the page sends, so first() and the lists compared later
        // concern the test's own clicks.
        m_rig->fake.clear_received();
    }

private slots:
    void init()
    {
        m_rig.reset(new HW_Test_Rig);
        QVERIFY(m_rig->start());
        m_page.reset(new CZT_HW_Settings_Svr_Time(nullptr, &m_rig->host));
        m_rig->route_to(m_page.get());
    }
    void cleanup()
    {
        m_page.reset();
        m_rig.reset();
    }

    void form_and_time()
    {
        QCOMPARE(m_page->windowTitle(), QStringLiteral("Serverzeit"));
        QVERIFY(editor()->calendarPopup());
        // The editor got its time when init() made the page. Two minutes of tolerance cover the
        // delay since then and a change of minute.
        QVERIFY(qAbs(editor()->dateTime().secsTo(QDateTime::currentDateTime())) < 120);
        QCOMPARE(label(), QStringLiteral("Serverzeit: "));
        m_page->show();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), QList<quint32>{320});
        QVERIFY(m_page->findChild<QFrame *>(QStringLiteral("m_frame_bg"))->isEnabled());
        QVERIFY(m_rig->receive(321, tt::Fake_Controller::text("Di 05.03.2024 07:09:59")));
        QCOMPARE(label(), QStringLiteral("Serverzeit: Di 05.03.2024 07:09:59"));
        // Without payload, and with markup: nothing changes, shown as text.
        QVERIFY(m_rig->receive(321));
        QCOMPARE(label(), QStringLiteral("Serverzeit: Di 05.03.2024 07:09:59"));
        QVERIFY(m_rig->receive(321, tt::Fake_Controller::text("<b>x</b>")));
        QCOMPARE(label(), QStringLiteral("Serverzeit: <b>x</b>"));
        // text() returns the tags unchanged whatever the format, so the comparison above cannot
        // tell whether they would be rendered. Only the plain text format makes the label show
        // them as characters.
        QCOMPARE(m_page->findChild<QLabel *>(QStringLiteral("m_label_svr_time"))->textFormat(), Qt::PlainText);
    }

    void set_time()
    {
        show_clean();
        editor()->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(7, 9, 59)));
        button("m_pushButton_save_date_time")->click();
        // Read before settle(): the waiting text and the grey buttons must come from the click
        // itself, not from anything the controller sends.
        QCOMPARE(label(), QStringLiteral("Funktion wird ausgeführt, Bitte warten..."));
        QCOMPARE(saves_enabled(), 0);
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), QList<quint32>{322});
        // The seconds are cut off, not rounded: 07:09:59 goes out as 07:09. Sixteen characters and
        // the terminating zero make 17 bytes.
        QCOMPARE(m_rig->fake.received().first().payload, QByteArray("2024-03-05 07:09", 17));
        // 323: enabled again with its box.
        ot::Box_Watcher boxes;
        QVERIFY(m_rig->receive(323));
        QCOMPARE(saves_enabled(), 2);
        QTRY_COMPARE(boxes.texts, QStringList{QStringLiteral("Zeitsynchronisierung ausgeführt")});
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("tarnovalis")});
    }

    // Typed after a click or Ctrl+A, then the button (which takes no focus)
    // right away or after Tab; a half-typed minute is taken as Tab takes it.
    void typed_time_sent_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("tab");
        QTest::addColumn<QByteArray>("sent");
        const int click = int(tt::Date_Start::click);
        const int select_all = int(tt::Date_Start::select_all);
        // The keys run day, month, two-digit year, hour, minute without separators: 23 07 31 19 47
        // becomes 2031-07-23 19:47. In the last row the minute has just the digit 4, which counts
        // as 04 and gives 19:04.
        QTest::newRow("click, digits, button") << click << "2307311947" << false << QByteArray("2031-07-23 19:47");
        QTest::newRow("click, digits, Tab, button") << click << "2307311947" << true << QByteArray("2031-07-23 19:47");
        QTest::newRow("Ctrl+A, digits, button") << select_all << "0402290805" << false
                                               << QByteArray("2029-02-04 08:05");
        QTest::newRow("Ctrl+A, digits, Tab, button") << select_all << "0402290805" << true
                                                    << QByteArray("2029-02-04 08:05");
        QTest::newRow("click, minute half typed, button") << click << "230731194" << false
                                                         << QByteArray("2031-07-23 19:04");
    }
    void typed_time_sent()
    {
        QFETCH(int, start);
        QFETCH(QString, keys);
        QFETCH(bool, tab);
        QFETCH(QByteArray, sent);
        // Has to be in force before the page is made, which is why the page from init() is
        // replaced; the key order in the rows depends on it.
        const tt::Scoped_German_Dates german;
        m_page.reset(new CZT_HW_Settings_Svr_Time(nullptr, &m_rig->host));
        m_rig->route_to(m_page.get());
        show_clean();
        QApplication::setActiveWindow(m_page.get());
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
        editor()->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(7, 9)));
        // Confirms that the editor really takes its sections in the order the rows were written
        // for. If its format changes, the test stops here and not with a puzzling payload further
        // down.
        QCOMPARE(tt::date_keys(editor(), QDateTime(QDate(2031, 7, 23), QTime(19, 47))), QStringLiteral("2307311947"));
        tt::type_date(editor(), tt::Date_Start(start), keys);
        if (tab)
            QTest::keyClick(editor(), Qt::Key_Tab);
        QTest::mouseClick(button("m_pushButton_save_date_time"), Qt::LeftButton);
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), QList<quint32>{322});
        QCOMPARE(m_rig->fake.received().first().payload, sent + '\0');
        // The editor has to show the same minute that was sent, also after the half-typed entry.
        QCOMPARE(editor()->dateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")).toLatin1(), sent);
    }

    void no_answer_until_shown()
    {
        show_clean();
        button("m_pushButton_save_date_time")->click();
        QCOMPARE(saves_enabled(), 0);
        // A 321 is not the answer to 322: it updates the time but must leave both buttons grey.
        // Hiding and showing the page is the way out when 323 never comes.
        QVERIFY(m_rig->receive(321, tt::Fake_Controller::text("12:00")));
        QCOMPARE(saves_enabled(), 0);
        m_page->hide();
        m_page->show();
        QCOMPARE(saves_enabled(), 2);
    }

    void sync_with_host()
    {
        show_clean();
        // A date far from today, so that a payload taken from the editor by mistake could not
        // match the computer's clock.
        editor()->setDateTime(QDateTime(QDate(2001, 1, 1), QTime(1, 1)));
        const QDateTime before = QDateTime::currentDateTime();
        button("m_pushButton_save_date_time_sync")->click();
        const QDateTime after = QDateTime::currentDateTime();
        QCOMPARE(saves_enabled(), 0);
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), QList<quint32>{322});
        const QByteArray sent = m_rig->fake.received().first().payload;
        // The minute may change between the two readings. With a click at 07:09:59 the page can
        // send 07:09 or 07:10, so the texts from before and after the click are both accepted.
        const QList<QByteArray> allowed = {before.toString(QStringLiteral("yyyy-MM-dd hh:mm")).toLatin1() + '\0',
                                           after.toString(QStringLiteral("yyyy-MM-dd hh:mm")).toLatin1() + '\0'};
        QVERIFY2(allowed.contains(sent), sent.constData());
    }

    void switches_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<quint32>("request");
        QTest::addColumn<quint32>("answer");
        QTest::addColumn<QString>("text");
        // The u suffix matters: Qt Test wants the streamed value to have exactly the column's
        // type, and a plain 1324 would be an int.
        QTest::newRow("on") << "m_pushButton_synctime_on" << 1324u << 1325u
                            << "Zeitsynchronisierung eingeschaltet";
        QTest::newRow("off") << "m_pushButton_synctime_off" << 1326u << 1327u
                             << "Zeitsynchronisierung ausgeschaltet";
    }
    void switches()
    {
        QFETCH(QString, button);
        QFETCH(quint32, request);
        QFETCH(quint32, answer);
        QFETCH(QString, text);
        show_clean();
        // The fetched string is also called button and hides the helper of that name, so the
        // widget is looked up directly here.
        m_page->findChild<QToolButton *>(button)->click();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), QList<quint32>{request});
        QCOMPARE(m_rig->fake.received().first().payload, QByteArray());
        ot::Box_Watcher boxes;
        QVERIFY(m_rig->receive(answer));
        QTRY_COMPARE(boxes.texts, QStringList{text});
        QCOMPARE(saves_enabled(), 2);
    }

    void shots_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("sync");
        QTest::newRow("de") << "de" << "Mit Host synchronisieren";
        QTest::newRow("en") << "en" << "Synchronise with host";
        QTest::newRow("ru") << "ru" << "Синхронизировать с компьютером";
    }
    void shots()
    {
        QFETCH(QString, lang);
        QFETCH(QString, sync);
        const tt::Scoped_Language language(lang);
        QVERIFY(language.ok());
        m_page.reset(new CZT_HW_Settings_Svr_Time(nullptr, &m_rig->host));
        m_rig->route_to(m_page.get());
        show_clean();
        // Fixed values for the editor here and for the label below keep the picture the same from
        // run to run, whatever the clock says.
        editor()->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(7, 9, 59)));
        QVERIFY(m_rig->receive(321, tt::Fake_Controller::text("2024-03-05 07:10:02")));
        QCOMPARE(button("m_pushButton_save_date_time_sync")->text(), sync);
        QVERIFY(ot::screenshot(m_page.get(), QStringLiteral("server_settings/svr_time_%1").arg(lang)));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it,
// as the next line does.
TARNO_TEST_MAIN(Tst_Svr_Time)
#include "tst_svr_time.moc"
