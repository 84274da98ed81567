// The service pages against the fake controller: mail (server type, port
// field, 210/211), broadcast (filters, 190/191), presence simulation (holds
// and sends nothing) and the weather station (fixed serial line, the
// generated main group 1400), with their screenshots.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "hardware/controller/zt_hw_settings_awsim.h"
#include "hardware/controller/zt_hw_settings_broadcast.h"
#include "hardware/controller/zt_hw_settings_elsner.h"
#include "hardware/controller/zt_hw_settings_mail.h"
#include "hardware/controller/zt_hw_settings_serial.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/scoped_language.h"
#include "support/test_registry.h"

namespace {

// Runs each service page in a test rig that holds a settings store, a host and a fake controller.
// A test fills the store, shows the page, works its widgets by object name, and then checks three
// places: the record in the store, the host's list of modified calls, and the message ids the fake
// received. Sent ids are read only after leave() or settle(). Mail and broadcast must send their
// record followed by a second id, while the presence and weather pages must send nothing at all.
template <class W>
W *child(QWidget *page, const char *name)
{
    W *w = page->findChild<W *>(QLatin1String(name));
    if (!w)
        qWarning("no child %s", name);
    return w;
}

// The settings record of the last message with that id.
template <class Record>
Record sent_record(const tt::Fake_Controller &fake, quint32 id)
{
    Record r;
    // Every match is read into the same record, so the last message decides, and without a match r
    // stays as constructed. The payload is cut at its first NUL byte, or taken whole if it has
    // none.
    for (const tt::Fake_Message &m : fake.received())
        if (m.id() == id)
            r.set_text(m.payload.left(int(qstrnlen(m.payload.constData(), uint(m.payload.size())))));
    return r;
}

// Flattens one main group into a list that a single QCOMPARE can check: the group's name, then for
// each middle group "number:name" followed by its addresses, such as "1400/0/1". The order is that
// of mg_list(), so a group that was removed and added again shows up in its new place. A missing
// main group gives an empty list.
QStringList address_names(const ZT_Addr_Tree &tree, int hg)
{
    QStringList names;
    const ZT_Addr_HG *h = tree.find_addr_hg(hg);
    if (!h)
        return names;
    names << QString::fromUtf8(h->m_str_name);
    for (const ZT_Addr_MG &m : h->mg_list()) {
        names << QStringLiteral("%1:%2").arg(m.m_num_mg).arg(QString::fromUtf8(m.m_str_name));
        for (const ZT_Addr_Db &d : m.db_list())
            names << QStringLiteral("%1/%2/%3").arg(d.address().hg).arg(d.address().mg).arg(d.address().ug);
    }
    return names;
}

} // namespace

class Tst_Services : public QObject {
    Q_OBJECT
private:
    // Built anew by init() for every test and data row, so store, host and fake carry nothing
    // over. The page a test holds is a local and goes before cleanup() drops the rig.
    std::unique_ptr<HW_Test_Rig> m_rig;

    // References into the rig's store: set before show_page() they decide what the page loads,
    // read after leave() they show what it wrote back. They are valid only while m_rig is set.
    ZT_Settings_Mail &mail() { return m_rig->store.m_settings_mail; }
    ZT_Settings_Broadcast &broadcast() { return m_rig->store.m_settings_broadcast; }


private slots:
    void init()
    {
        m_rig.reset(new HW_Test_Rig);
        // A failure here makes Qt Test skip the test function, so no test runs on a rig that did
        // not start.
        QVERIFY(m_rig->start());
    }
    void cleanup() { m_rig.reset(); }

    // ---- mail ---------------------------------------------------------------

    void mail_new_project()
    {
        // The store is left as the rig made it, so the checks below show the defaults of a new
        // mail record.
        auto page = m_rig->show_page<CZT_HW_Settings_Mail>();
        QCOMPARE(page->windowTitle(), QStringLiteral("Mail"));
        QVERIFY(!child<QCheckBox>(page.get(), "m_checkbox_useit")->isChecked());
        QVERIFY(!child<QFrame>(page.get(), "m_frame_bg")->isEnabled());
        QCOMPARE(child<QComboBox>(page.get(), "m_comboBox_typ")->currentText(), QStringLiteral("tarnovalis Mailserver"));
        QVERIFY(child<QFrame>(page.get(), "m_frame_bg_mailsvr_extern")->isHidden());
        QCOMPARE(child<QLineEdit>(page.get(), "m_lineEdit_smtp_port")->text(), QStringLiteral("25"));
        QCOMPARE(child<QLineEdit>(page.get(), "m_lineEdit_smtp_password")->echoMode(), QLineEdit::Password);
        // Leaving without an edit must send neither of the two ids.
        QVERIFY(m_rig->leave(page.get()));
        QVERIFY(m_rig->sent_ids().isEmpty());
    }

    void mail_own_server()
    {
        // Set before the page loads, so the frame is enabled from the start and the use box adds
        // no modified call to the list checked below.
        mail().m_use_it = 1;
        auto page = m_rig->show_page<CZT_HW_Settings_Mail>();
        auto *typ = child<QComboBox>(page.get(), "m_comboBox_typ");
        auto *fields = child<QFrame>(page.get(), "m_frame_bg_mailsvr_extern");
        QVERIFY(child<QFrame>(page.get(), "m_frame_bg")->isEnabled());
        typ->setFocus();
        // A key is used because setCurrentIndex() would not emit the activated() signal that a
        // user's choice does.
        QTest::keyClick(typ, Qt::Key_Down); // activates "Benutzerdefiniert"
        QCOMPARE(typ->currentIndex(), 1);
        QVERIFY(fields->isVisible());
        // Choosing the type has marked the project exactly once; the typing that follows is not
        // counted here.
        QCOMPARE(m_rig->host.modified_calls, QList<bool>{true});
        QTest::keyClicks(child<QLineEdit>(page.get(), "m_lineEdit_smtp_server"), QStringLiteral("smtp.example"));
        QTest::keyClicks(child<QLineEdit>(page.get(), "m_lineEdit_smtp_password"), QStringLiteral("Pass"));
        QVERIFY(m_rig->leave(page.get()));
        // The order matters: the record goes out as 210 and 211 follows it.
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{210, 211}));
        const ZT_Settings_Mail sent = sent_record<ZT_Settings_Mail>(m_rig->fake, 210);
        QCOMPARE(sent.m_use_mailserver_extern, 1);
        QCOMPARE(sent.m_str_smtp_server, QByteArray("smtp.example"));
        QCOMPARE(sent.m_str_smtp_password, QByteArray("Pass"));
        // Back to the maker's server: the fields hide, their values stay.
        page->show();
        // Without this the ids of the first leaving would still be in the list and the comparison
        // at the end would see four.
        m_rig->fake.clear_received();
        QTest::keyClick(typ, Qt::Key_Up);
        QVERIFY(fields->isHidden());
        QVERIFY(m_rig->leave(page.get()));
        // The type flag going from 1 to 0 is change enough for the pair to be sent again.
        QCOMPARE(mail().m_use_mailserver_extern, 0);
        QCOMPARE(mail().m_str_smtp_server, QByteArray("smtp.example"));
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{210, 211}));
    }

    void mail_use_sends_at_once()
    {
        auto page = m_rig->show_page<CZT_HW_Settings_Mail>();
        child<QCheckBox>(page.get(), "m_checkbox_useit")->click();
        QVERIFY(child<QFrame>(page.get(), "m_frame_bg")->isEnabled());
        // The page is still shown and leave() was not called, so what arrives here was sent by the
        // click itself.
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{210, 211}));
        QCOMPARE(mail().m_use_it, 1);
        // The number of calls is left open: there must be at least one, and none may be false.
        QVERIFY(!m_rig->host.modified_calls.isEmpty() && !m_rig->host.modified_calls.contains(false));
        // Not in Login/Play: the page stays modified.
        QVERIFY(page->is_modified());
    }

    void mail_port_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("stored");
        // The field takes any text; what is no number is stored as 0.
        QTest::newRow("number") << "587" << "587" << 587;
        QTest::newRow("letters") << "abc" << "abc" << 0;
        QTest::newRow("empty") << "" << "" << 0;
        QTest::newRow("zero") << "0" << "0" << 0;
        // There is no cap at 65535: 70000 is stored as typed.
        QTest::newRow("beyond 65535") << "70000" << "70000" << 70000;
        QTest::newRow("largest") << "65535" << "65535" << 65535;
    }
    void mail_port()
    {
        QFETCH(QString, typed);
        QFETCH(QString, field);
        QFETCH(int, stored);
        // Both flags are needed to reach the port field: the first enables the frame, the second
        // shows the fields of the own server.
        mail().m_use_it = 1;
        mail().m_use_mailserver_extern = 1;
        auto page = m_rig->show_page<CZT_HW_Settings_Mail>();
        auto *port = child<QLineEdit>(page.get(), "m_lineEdit_smtp_port");
        // Removes the port the page loaded, so the typed text does not land behind it. In the
        // "empty" row this Backspace is the only edit.
        port->selectAll();
        QTest::keyClick(port, Qt::Key_Backspace);
        QTest::keyClicks(port, typed);
        QCOMPARE(port->text(), field);
        // value(0) gives false for an empty list, so this also fails when no call was made.
        QCOMPARE(m_rig->host.modified_calls.value(0), true);
        QVERIFY(m_rig->leave(page.get()));
        QCOMPARE(mail().m_smtp_port, stored);
        // the next load shows what was stored
        page->show();
        // Here the text can differ from what was typed: "abc" and the empty text both come back as
        // "0".
        QCOMPARE(port->text(), QString::number(stored));
    }

    // ---- broadcast ----------------------------------------------------------

    void broadcast_spin_only()
    {
        broadcast().m_use_it = 1;
        auto page = m_rig->show_page<CZT_HW_Settings_Broadcast>();
        QCOMPARE(page->windowTitle(), QStringLiteral("Broadcast"));
        auto *spin = child<QSpinBox>(page.get(), "m_spinBox_filter_receive");
        QCOMPARE(spin->minimum(), 0);
        QCOMPARE(spin->maximum(), 32000);
        // QSpinBox limits the value to its maximum, so 40000 becomes 32000, and that one change
        // gives one modified call.
        spin->setValue(40000);
        QCOMPARE(spin->value(), 32000);
        QCOMPARE(m_rig->host.modified_calls, QList<bool>{true});
        QVERIFY(m_rig->leave(page.get()));
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{190, 191}));
        // The cast gives both sides the same type, which QCOMPARE needs. The value is read from
        // what the fake received, not from the store.
        QCOMPARE(sent_record<ZT_Settings_Broadcast>(m_rig->fake, 190).m_filter_receice, zt_ulong(32000));
    }

    void broadcast_filter_boxes()
    {
        broadcast().m_use_it = 1;
        auto page = m_rig->show_page<CZT_HW_Settings_Broadcast>();
        auto *send_box = child<QCheckBox>(page.get(), "m_checkBox_filter_send");
        auto *receive_box = child<QCheckBox>(page.get(), "m_checkBox_filter_receive");
        auto *send = child<QSpinBox>(page.get(), "m_spinBox_filter_send");
        auto *receive = child<QSpinBox>(page.get(), "m_spinBox_filter_receive");
        // two columns: the boxes and their spin boxes
        auto *grid = qobject_cast<QGridLayout *>(child<QFrame>(page.get(), "m_frame_bg")->layout());
        QVERIFY(grid);
        QCOMPARE(grid->columnCount(), 2);
        QCOMPARE(grid->itemAtPosition(1, 1)->widget(), static_cast<QWidget *>(receive));
        // Both boxes are still unticked after loading, yet both spin boxes are enabled. Only a
        // click makes the spin boxes follow: ticking the receive box disables the send value
        // because its own box is unticked.
        QVERIFY(send->isEnabled() && receive->isEnabled());
        receive_box->click(); // ticked: both follow their boxes
        QVERIFY(receive->isEnabled() && !send->isEnabled());
        send_box->click();
        QVERIFY(send->isEnabled());
        // One call for each click; enabling and disabling the spin boxes adds none.
        QCOMPARE(m_rig->host.modified_calls, (QList<bool>{true, true}));
        QVERIFY(m_rig->leave(page.get()));
        QCOMPARE(broadcast().m_use_filter_send, 1);
        QCOMPARE(broadcast().m_use_filter_receice, 1);
    }

    void broadcast_received_and_use()
    {
        broadcast().m_use_it = 1;
        auto page = m_rig->show_page<CZT_HW_Settings_Broadcast>();
        // A separate record stands for the controller's settings. Its values differ from those in
        // the store, so the widgets can show them only if the message was taken over.
        ZT_Settings_Broadcast other;
        other.m_use_it = 1;
        other.m_use_filter_send = 1;
        other.m_filter_send = 7;
        // Just below the spin box maximum of 32000, so it must appear unchanged.
        other.m_filter_receice = 31999;
        QVERIFY(m_rig->receive(190, tt::Fake_Controller::text(other.serialize())));
        QVERIFY(child<QCheckBox>(page.get(), "m_checkBox_filter_send")->isChecked());
        QCOMPARE(child<QSpinBox>(page.get(), "m_spinBox_filter_send")->value(), 7);
        QCOMPARE(child<QSpinBox>(page.get(), "m_spinBox_filter_receive")->value(), 31999);
        // Filling the widgets from a message is no edit, although it ticks a box and changes two
        // values.
        QVERIFY(m_rig->host.modified_calls.isEmpty());
        auto *frame = child<QFrame>(page.get(), "m_frame_bg");
        QVERIFY(frame->isEnabled());
        child<QCheckBox>(page.get(), "m_checkbox_useit")->click();
        QVERIFY(!frame->isEnabled());
        QCOMPARE(m_rig->host.modified_calls, QList<bool>{true});
        QVERIFY(m_rig->leave(page.get()));
        QCOMPARE(broadcast().m_use_it, 0);
        // Switching broadcast off keeps the filter values: the 7 that came from the controller is
        // still in the store.
        QCOMPARE(broadcast().m_filter_send, zt_ulong(7));
    }

    // ---- presence simulation ------------------------------------------------

    void presence_simulation()
    {
        auto page = m_rig->show_page<CZT_HW_Settings_AWSim>();
        QCOMPARE(page->windowTitle(), QStringLiteral("Anwesenheit"));
        // Kept as text to compare at the end: working this page must not change the clock record.
        const QByteArray before = m_rig->store.m_settings_clock.serialize();
        auto *use = child<QCheckBox>(page.get(), "m_checkbox_useit");
        use->click();
        QVERIFY(use->isChecked());
        // The box can be ticked, but the tick does not make the page modified, so there is nothing
        // to send on leaving.
        QVERIFY(!page->is_modified());
        // Set before set_online(), so the host is already in play when the page is told.
        m_rig->host.m_play = true;
        page->set_online(true);
        QVERIFY(!page->isEnabled());
        QVERIFY(m_rig->leave(page.get()));
        QVERIFY(m_rig->sent_ids().isEmpty());
        QVERIFY(m_rig->host.modified_calls.isEmpty());
        QCOMPARE(m_rig->store.m_settings_clock.serialize(), before);
    }

    // ---- weather station ----------------------------------------------------

    void weather_generate_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<bool>("made");
        const QString question = QStringLiteral("Hauptgruppe bereits vorhanden, löschen und neu anlegen?");
        const QString done = QStringLiteral("Variablen erfolgreich generiert");
        // Without group 1400 no question is asked and the done message is the only box, so the No
        // does not stop the generation.
        QTest::newRow("without 1400") << false << int(QMessageBox::No) << QStringList{done}
                                      << QStringList{"ELSNER 01", "0:ELSNER 01"} << true;
        // No leaves the tree exactly as it was, and no done message follows.
        QTest::newRow("with 1400, no") << true << int(QMessageBox::No) << QStringList{question}
                                       << QStringList{"Wetter", "0:Alt", "1400/0/1", "1400/0/2", "1:Eins", "1400/1/5"} << false;
        // Yes replaces middle group 0 only: "Alt" goes with its two addresses, while the name
        // "Wetter" and middle group 1 with 1400/1/5 stay. The new group has no addresses yet and
        // comes last, as it is added after the old one was removed.
        QTest::newRow("with 1400, yes") << true << int(QMessageBox::Yes) << QStringList{question, done}
                                        << QStringList{"Wetter", "1:Eins", "1400/1/5", "0:ELSNER 01"} << true;
    }
    void weather_generate()
    {
        QFETCH(bool, present);
        QFETCH(int, answer);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, tree);
        QFETCH(bool, made);
        ZT_Addr_Tree &t = m_rig->store.m_addr_tree;
        if (present) {
            // Built from the top down: the main group, its middle groups, then the addresses. Two
            // lie in the group to be replaced and one in the group that must survive.
            t.add_or_update_addr_hg(ZT_Addr_HG(1400, "Wetter"));
            t.add_or_update_addr_mg(ZT_Addr_MG(1400, 0, "Alt"));
            t.add_or_update_addr_mg(ZT_Addr_MG(1400, 1, "Eins"));
            t.add_addr_db(1400, 0, 1);
            t.add_addr_db(1400, 0, 2);
            t.add_addr_db(1400, 1, 5);
        }
        auto page = m_rig->show_page<CZT_HW_Settings_ELSNER>();
        QCOMPARE(page->windowTitle(), QStringLiteral("ELSNER"));
        // The page's frame is disabled until this box is ticked. The tick marks the project
        // itself, so the list is cleared before the button is tested.
        child<QCheckBox>(page.get(), "m_checkbox_useit")->click();
        m_rig->host.modified_calls.clear();
        ot::Box_Watcher watcher;
        // Set before the click, because the boxes open and are answered while click() is still
        // running.
        watcher.answers = {QMessageBox::StandardButton(answer)};
        child<QPushButton>(page.get(), "m_pushButton_gen_knx")->click();
        QCOMPARE(watcher.texts, boxes);
        QCOMPARE(address_names(t, 1400), tree);
        // The address dock and the host must each be told once when the tree changed, and neither
        // after a No.
        QCOMPARE(m_rig->host.dock.modified_calls, made ? QList<bool>{true} : QList<bool>());
        QCOMPARE(m_rig->host.modified_calls, made ? QList<bool>{true} : QList<bool>());
        // Back at 0 after having been above 0: a wait was begun and ended again, also when the
        // answer was No.
        QCOMPARE(m_rig->host.waits, 0);
        QVERIFY(m_rig->host.max_waits > 0);
    }

    void weather_serial_line()
    {
        auto page = m_rig->show_page<CZT_HW_Settings_ELSNER>();
        QVERIFY(page->port().isEmpty());
        child<QCheckBox>(page.get(), "m_checkbox_useit")->click();
        m_rig->host.modified_calls.clear();
        QStringList seen;
        ot::Box_Watcher watcher;
        // Used for the first opening only. The handler clears it, so the second opening shows what
        // the page itself passes to the dialog.
        QString preset = QStringLiteral("5;/dev/ttyS3;2;0;2;1;");
        watcher.dialog_handler = [&](QWidget *w) {
            auto *dlg = qobject_cast<CZT_HW_Settings_Serial *>(w);
            if (!dlg)
                return false;
            QStringList shown;
            for (const char *name : {"m_comboBox_baud", "m_comboBox_databit", "m_comboBox_parity", "m_comboBox_stopbit"}) {
                const QComboBox *c = child<QComboBox>(dlg, name);
                // The "+" marks a list the user could change. No expected text has one, so all
                // four lists must be disabled.
                shown << c->currentText() + (c->isEnabled() ? QStringLiteral("+") : QString());
            }
            seen << shown.join(QLatin1Char(' '));
            if (!preset.isEmpty()) {
                // A port text with another line, as an older page might hold.
                dlg->set_port_string(preset);
                preset.clear();
            }
            dlg->accept();
            return true;
        };
        auto *button = child<QPushButton>(page.get(), "m_pushButton_serial");
        QVERIFY(button->minimumWidth() >= 200);
        button->click();
        // The first accept hands over the preset text unchanged, with its other line values.
        QCOMPARE(page->port(), QStringLiteral("5;/dev/ttyS3;2;0;2;1;"));
        QCOMPARE(m_rig->host.modified_calls, QList<bool>{true});
        button->click();
        // Both openings show the fixed line, the second one although the page's port then says
        // 2;0;2;1.
        QCOMPARE(seen, (QStringList{"19200 8 keines 1", "19200 8 keines 1"}));
        // The fixed line as indexes: 19200 is 8, data bits "8" is 1, "keines" is 0 and stop bit
        // "1" is 0. Interface 5 and the device name are kept from the preset.
        QCOMPARE(page->port(), QStringLiteral("5;/dev/ttyS3;8;1;0;0;"));
        QVERIFY(m_rig->leave(page.get()));
        // The port did change, but this page has no message to send on leaving.
        QVERIFY(m_rig->sent_ids().isEmpty());
    }

    void weather_use_and_online()
    {
        auto page = m_rig->show_page<CZT_HW_Settings_ELSNER>();
        auto *frame = child<QFrame>(page.get(), "m_frame_bg");
        QVERIFY(!frame->isEnabled());
        child<QCheckBox>(page.get(), "m_checkbox_useit")->click();
        QVERIFY(frame->isEnabled());
        QCOMPARE(m_rig->host.modified_calls, QList<bool>{true});
        m_rig->host.m_play = true;
        page->set_online(true);
        QVERIFY(!page->isEnabled());
        // Going online ends the modified state that the tick began, and the check below shows that
        // nothing was sent for it.
        QVERIFY(!page->is_modified());
        QVERIFY(m_rig->settle());
        QVERIFY(m_rig->sent_ids().isEmpty());
    }

    // ---- screenshots --------------------------------------------------------

    void shots_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("own_server");
        // The expected entry differs in each language, so shots() can tell that the translation
        // was really loaded.
        QTest::newRow("de") << "de" << "Benutzerdefiniert";
        QTest::newRow("en") << "en" << "User-defined";
        QTest::newRow("ru") << "ru" << "Пользовательский";
    }
    void shots()
    {
        QFETCH(QString, lang);
        QFETCH(QString, own_server);
        // Must exist before the first page is built and stay until the last shot; as a local of
        // the whole test it covers all four pages.
        const tt::Scoped_Language language(lang);
        QVERIFY(language.ok());
        // The store is filled before any page is shown, so the shots have enabled frames and the
        // fields of the own server.
        mail().m_use_it = 1;
        mail().m_use_mailserver_extern = 1;
        mail().m_str_smtp_server = "smtp.example.org";
        mail().m_str_smtp_password = "x";
        broadcast().m_use_it = 1;
        broadcast().m_use_filter_send = 1;
        broadcast().m_filter_send = 12;
        {
            auto page = m_rig->show_page<CZT_HW_Settings_Mail>();
            // Checked before the shot, so no picture is kept under the name of a language that is
            // not in effect.
            QCOMPARE(child<QComboBox>(page.get(), "m_comboBox_typ")->currentText(), own_server);
            QVERIFY(ot::screenshot(page.get(), QStringLiteral("services/mail_%1").arg(lang)));
        }
        {
            // Each page has its own block, so the one before it is gone when the next is shown.
            auto page = m_rig->show_page<CZT_HW_Settings_Broadcast>();
            QVERIFY(ot::screenshot(page.get(), QStringLiteral("services/broadcast_%1").arg(lang)));
        }
        {
            auto page = m_rig->show_page<CZT_HW_Settings_AWSim>();
            QVERIFY(ot::screenshot(page.get(), QStringLiteral("services/presence_%1").arg(lang)));
        }
        {
            auto page = m_rig->show_page<CZT_HW_Settings_ELSNER>();
            // The use box starts unticked with the frame disabled; the tick gives a shot of the
            // enabled page.
            child<QCheckBox>(page.get(), "m_checkbox_useit")->click();
            QVERIFY(ot::screenshot(page.get(), QStringLiteral("services/weather_%1").arg(lang)));
        }
    }
};

TARNO_TEST_MAIN(Tst_Services)
#include "tst_services.moc"
