// The boot-project upload against the fake controller: the exact message
// sequence, the step machine and its refusals.
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "net/zt_dlg_bootproject.h"
#include "net/zt_forgel_network_client.h"
#include "model/zt_network_msg.h"
#include "net/zt_online_host.h"
#include "net/zt_upload.h"
#include "support/online_test_util.h"
#include "store/zt_project_store.h"
#include "support/fake_controller.h"
#include "support/test_registry.h"

namespace {

using Sent = QPair<quint32, QByteArray>;

// Text payloads end with one zero byte, which this appends. The result for an empty text is
// therefore one byte long and not equal to QByteArray(), a difference the expected sequence relies
// on.
QByteArray z(const QByteArray &text)
{
    return text + '\0';
}

const QByteArray k_name_a = "bilder/lampe.png";
const QByteArray k_name_b = "sounds/gong.wav";
// The length is given because the bytes contain zeros. Without it the constructor would stop at
// the first zero and keep 8 of the 16 bytes.
const QByteArray k_content_a = QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
const QByteArray k_content_b = QByteArray("RIFF\0\0\0\0WAVEfmt ", 16);
// The stamp the fake controller reports in its 16. It differs from the time of the local save, so
// a test can tell which of the two the project ends up with.
constexpr int64_t k_remote_stamp = 1700000123;

} // namespace

// Runs the upload dialog against a fake controller on a real connection and compares what arrives
// there with messages built from the same project store. init() wires store, controller, client,
// host and dialog together through global pointers and one signal connection, and cleanup() takes
// them down again. A click on start sets off the transfer; the handler on the controller side
// answers 15, 21 and 64, and those answers drive the dialog forward. Tests that need to stop
// halfway replace or remove that handler. The data-driven tests at the end check the limit texts,
// the trace lines and the layout of a file message without a transfer.
class Tst_Online_Bootproject : public QObject {
    Q_OBJECT
private:
    // One directory serves the whole run, so the project files in it need different names per
    // case.
    QTemporaryDir m_dir;
    std::unique_ptr<ZT_Project_Store> m_store;
    std::unique_ptr<tt::Fake_Controller> m_fake;
    std::unique_ptr<CZT_Forgel_Network_Client> m_client;
    std::unique_ptr<CZT_Dlg_Bootproject> m_dlg;
    std::unique_ptr<ot::Fake_Host> m_host;
    std::unique_ptr<ot::Box_Watcher> m_boxes;
    // Counts the runs of init(), which QtTest calls before every data row too. It makes the
    // project file name unique, so no case loads what an earlier one saved.
    int m_case = 0;

    // The widgets are looked up by object name. A renamed widget still compiles, but findChild
    // then returns null and the tests crash on it.
    QPushButton *start_button() { return m_dlg->findChild<QPushButton *>(QStringLiteral("m_pushButton_start")); }
    QCheckBox *resources_box() { return m_dlg->findChild<QCheckBox *>(QStringLiteral("m_checkBox_transver_images")); }
    QString log() { return m_dlg->findChild<QPlainTextEdit *>(QStringLiteral("m_plainTextEdit"))->toPlainText(); }

    // Puts at least one entry into each part of the project that has its own messages: address
    // groups, GUI page, logic page, logger channel and logger view. Changing the contents changes
    // the sequence that expected_sequence() has to build.
    void fill_project()
    {
        ZT_Project_Store &s = *m_store;
        s.m_project.m_str_gud = "{11111111-2222-3333-4444-555555555555}";
        s.m_project.m_str_name = "Haus Test";
        ZT_Routes::_route r;
        r.m_str_name = "Testanlage";
        // The address comes from the running fake, so listen() must have succeeded before this is
        // called.
        r.m_str_ip = m_fake->host_port();
        r.m_str_passwd_md5 = "0123456789abcdef0123456789abcdef";
        s.m_routes.m_list_route.append(r);

        s.m_addr_tree.add_or_update_addr_hg(ZT_Addr_HG(1, "Licht"));
        s.m_addr_tree.add_or_update_addr_mg(ZT_Addr_MG(1, 2, "EG"));
        // Two addresses in one middle group give two 503 messages in a row. They also count in
        // address_limit_stops_before_anything().
        s.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1, 2, 3, "Küche", 1));
        s.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1, 2, 4, "Flur", 5));

        ZT_GUI_Page gp;
        gp.m_str_guid = "{gui-page-1}";
        gp.m_str_caption = "Start";
        ZT_GUI_Control gc;
        gc.m_str_guid = "{gui-ctrl-1}";
        gc.m_str_name = "Taster";
        gp.m_list_control.append(gc);
        s.m_gui_pages.append(gp);

        ZT_LOGIC_Page lp;
        lp.m_str_guid = "{logic-page-1}";
        lp.m_str_caption = "Logik";
        ZT_LOGIC_Control lc;
        lc.m_str_guid = "{logic-block-1}";
        lc.m_str_name = "UND";
        lp.m_list_control.append(lc);
        s.m_logic_pages.append(lp);

        // The channel and the view below use the same address. The channel gives the 552 message
        // and the view the 553.
        s.m_settings_logger.get_or_add_channel(ZT_Addr(1, 2, 3));
        ZT_Settings_Logger_View view;
        view.m_str_name = "Temperaturen";
        view.m_str_guid = "{view-1}";
        view.add_address(ZT_Addr(1, 2, 3));
        s.m_settings_logger.m_list_view.append(view);
    }

    // The controller: 16 after 15, 22 per 21, 65 after 64.
    void script_controller()
    {
        // Plays a controller that accepts everything. The handler answers from inside the message
        // delivery, so a transfer runs through to the final 65 without help from the test.
        m_fake->set_handler([](tt::Fake_Controller &f, const tt::Fake_Message &m) {
            if (m.id() == 15) {
                ZT_Project remote;
                remote.m_tm_modified = k_remote_stamp;
                remote.m_str_name = "auf Steuerung";
                f.send_message(16, tt::Fake_Controller::text(remote.serialize()));
            } else if (m.id() == 21) {
                // The payload starts with a zero-padded name field of 255 bytes. Cutting at the
                // first zero gives back the bare name, 16 bytes for bilder/lampe.png, which goes
                // out again as the confirmation.
                f.send_message(22, tt::Fake_Controller::text(m.payload.left(m.payload.indexOf('\0'))));
            } else if (m.id() == 64) {
                f.send_message(65);
            }
        });
    }

    // Builds the messages from the current store, in the order they must arrive. The project text
    // is passed in because the stamp in the store has changed by the time the comparison is made.
    QList<Sent> expected_sequence(bool with_files, const QByteArray &project_text)
    {
        ZT_Project_Store &s = *m_store;
        QList<Sent> e;
        // 14, 15 and 23 have no payload at all, while markers such as 500 and 504 carry a single
        // zero byte.
        e << Sent(14, QByteArray());
        e << Sent(103, z(project_text)) << Sent(105, z(s.m_routes.serialize()));
        e << Sent(500, z(""));
        ZT_Addr_HG *hg = s.m_addr_tree.hg(0);
        e << Sent(501, z(hg->serialize()));
        e << Sent(502, z(hg->mg(0)->serialize()));
        e << Sent(503, z(hg->mg(0)->db(0)->serialize())) << Sent(503, z(hg->mg(0)->db(1)->serialize()));
        e << Sent(504, z(""));
        // The settings do not go out in numeric order: 350 follows 150, and 198 comes after 218.
        // device_settings_order() holds the same order as a plain list of ids.
        e << Sent(110, z(s.m_settings_knx.serialize())) << Sent(150, z(s.m_settings_adam.serialize()))
          << Sent(350, z(s.m_settings_ixb.serialize())) << Sent(160, z(s.m_settings_owfs.serialize()))
          << Sent(125, z(s.m_settings_can_hmi.serialize())) << Sent(120, z(s.m_settings_can_esd.serialize()))
          << Sent(170, z(s.m_settings_modbus_master.serialize())) << Sent(172, z(s.m_settings_modbus_slave.serialize()))
          << Sent(180, z(s.m_settings_clock.serialize())) << Sent(190, z(s.m_settings_broadcast.serialize()))
          << Sent(192, z(s.m_settings_scene.serialize())) << Sent(200, z(s.m_settings_ip_cam.serialize()))
          << Sent(210, z(s.m_settings_mail.serialize())) << Sent(212, z(s.m_settings_users.serialize()))
          << Sent(214, z(s.m_settings_host.serialize())) << Sent(218, z(s.m_settings_mbus.serialize()))
          << Sent(198, z(s.m_settings_dmx.serialize())) << Sent(370, z(s.m_settings_alexa.serialize()))
          << Sent(380, z(s.m_settings_sonos.serialize()));
        // Logic pages go before GUI pages although their ids are higher. In both blocks a page is
        // followed by its controls.
        e << Sent(520, z("")) << Sent(521, z(s.m_logic_pages[0].serialize()))
          << Sent(522, z(s.m_logic_pages[0].m_list_control[0].serialize())) << Sent(524, z(""));
        e << Sent(510, z("")) << Sent(511, z(s.m_gui_pages[0].serialize()))
          << Sent(512, z(s.m_gui_pages[0].m_list_control[0].serialize())) << Sent(513, z(""));
        e << Sent(550, z("")) << Sent(551, z(s.m_settings_logger.serialize()))
          << Sent(552, z(s.m_settings_logger.m_list_ch[0].serialize()))
          << Sent(553, z(s.m_settings_logger.m_list_view[0].serialize())) << Sent(555, z(""));
        e << Sent(15, QByteArray());
        if (with_files) {
            e << Sent(23, QByteArray());
            // The file content starts at offset 255 whatever the length of the name. Here 16 name
            // bytes and 239 zeros are followed by 16 content bytes, 271 in all.
            e << Sent(21, k_name_a + QByteArray(255 - k_name_a.size(), '\0') + k_content_a);
            e << Sent(21, k_name_b + QByteArray(255 - k_name_b.size(), '\0') + k_content_b);
        }
        // Length 7 takes in the zero that ends the literal.
        e << Sent(64, QByteArray("VACUUM", 7));
        return e;
    }

    // Reduces the recorded messages to id and payload, so they can be compared with the pairs from
    // expected_sequence().
    QList<Sent> received()
    {
        QList<Sent> r;
        for (const tt::Fake_Message &m : m_fake->received())
            r << Sent(m.id(), m.payload);
        return r;
    }

    // Returns with the link up on both sides. connect_to_target() merely starts the attempt, so
    // the client flag is awaited with the event loop running, and then the fake must have accepted
    // the connection too.
    void connect_client()
    {
        QVERIFY(m_client->connect_to_target(m_store->m_routes.get_default_route()));
        QTRY_VERIFY_WITH_TIMEOUT(m_client->m_connected, 5000);
        QVERIFY(m_fake->wait_for_connections(1));
    }

    static QList<quint32> ids(const QList<Sent> &list)
    {
        QList<quint32> r;
        for (const Sent &s : list)
            r << s.first;
        return r;
    }

private slots:
    // The order matters: the fake must listen before fill_project() reads its address, and the
    // store, client and host are made known globally before the dialog is created.
    void init()
    {
        ++m_case;
        m_store.reset(new ZT_Project_Store);
        // There is no file of this name yet, and load() has to accept that and start with an empty
        // project.
        QVERIFY(m_store->load((m_dir.path() + QStringLiteral("/p%1.ztp").arg(m_case)).toLocal8Bit()));
        g_project_store = m_store.get();
        m_fake.reset(new tt::Fake_Controller);
        QVERIFY(m_fake->listen());
        fill_project();
        QVERIFY(m_store->save(false, true));
        m_client.reset(new CZT_Forgel_Network_Client);
        zt_set_network_client(m_client.get());
        m_host.reset(new ot::Fake_Host);
        zt_set_online_host(m_host.get());
        m_dlg.reset(new CZT_Dlg_Bootproject);
        // The test passes the controller's messages on to the dialog. With the dialog as context
        // object, Qt ends the connection when the dialog is destroyed, so the lambda is not called
        // with a dead m_dlg.
        QObject::connect(m_client.get(),
                         qOverload<CZT_Network_Msg *, unsigned char *>(&CZT_Forgel_Network_Client::onDataReadClient),
                         m_dlg.get(), [this](CZT_Network_Msg *m, unsigned char *d) { m_dlg->on_controller_msg(m, d); });
        m_boxes.reset(new ot::Box_Watcher);
        script_controller();
    }

    // Takes things down roughly in reverse. The dialog goes before the host and the client it
    // works with, and the global store pointer is cleared before the store is deleted.
    void cleanup()
    {
        m_boxes.reset();
        m_dlg.reset();
        zt_set_online_host(nullptr);
        m_client.reset();
        m_fake.reset();
        g_project_store = nullptr;
        m_store.reset();
    }

    // Follows a complete transfer with two files and checks it from all sides: messages, stamps,
    // calls to the host and log text.
    void full_transfer_with_files()
    {
        QVERIFY(m_store->put_file(k_name_a, k_content_a));
        QVERIFY(m_store->put_file(k_name_b, k_content_b));
        connect_client();
        m_dlg->show();
        resources_box()->setChecked(true);
        // Taken before the click because the start saves the project with a new stamp, which must
        // not be older than this.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        start_button()->click();
        QVERIFY(!start_button()->isEnabled());
        // The success text comes at the end of the sequence, so once it is there the recorded
        // messages are complete.
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes->texts, QStringList{QStringLiteral("Bootprojekt erfolgreich übertragen.")}, 5000);
        QCOMPARE(m_boxes->titles, QStringList{QStringLiteral("tarnovalis")});
        QVERIFY(start_button()->isEnabled());

        // 103 carries the stamp of the local save made at the start.
        const QList<Sent> got = received();
        QVERIFY(got.size() > 1 && got[1].first == 103);
        // The last byte is the terminating zero and is cut off before the text is parsed.
        ZT_Project sent_project(got[1].second.left(got[1].second.size() - 1));
        QVERIFY(sent_project.m_tm_modified >= before);
        QVERIFY(sent_project.m_tm_modified <= QDateTime::currentSecsSinceEpoch());
        // The store already holds the controller's stamp here. Putting the sent stamp into a copy
        // gives back the project text as it was when 103 went out.
        ZT_Project copy = m_store->m_project;
        copy.m_tm_modified = sent_project.m_tm_modified;
        const QList<Sent> want = expected_sequence(true, copy.serialize());
        // Ids are compared first. A missing or extra message ends the test here, so the loop below
        // can index both lists with i.
        QCOMPARE(ids(got), ids(want));
        for (int i = 0; i < want.size(); ++i)
            QVERIFY2(got[i] == want[i], qPrintable(QStringLiteral("message %1 (id %2)").arg(i).arg(want[i].first)));

        // The local project now carries the controller's stamp, also on disk.
        QCOMPARE(m_store->m_project.m_tm_modified, k_remote_stamp);
        // A second store reads the file afresh, which shows that the new stamp was saved and not
        // just changed in memory.
        ZT_Project_Store reread;
        QVERIFY(reread.load(m_store->project_path()));
        QCOMPARE(reread.m_project.m_tm_modified, k_remote_stamp);

        // Each of the three hooks must have been called exactly once, with the value given here.
        QCOMPARE(m_host->sync_calls, QList<bool>{true});
        QCOMPARE(m_host->modified_calls, QList<bool>{false});
        QCOMPARE(m_host->dock.calls, QList<bool>{false});
        QCOMPARE(m_dlg->pending_files(), 0);
        const QString text = log();
        QVERIFY(text.startsWith(QStringLiteral("Speichere lokales Projekt\nSteuerung halt\nÜbertrage Projekt\n"
                                               "Speichere Projekt auf Steuerung...\nSpeichere Projekt auf Steuerung...OK\n"
                                               "Übertrage Grafiken\n")));
        QVERIFY(text.contains(QStringLiteral("bilder/lampe.png .. OK")));
        QVERIFY(text.endsWith(QStringLiteral("Grafiken übertragen OK\nKomprimiere Datenbank...\nKomprimiere Datenbank..OK")));
        ot::screenshot(m_dlg.get(), QStringLiteral("online_dialogs/bootproject"));
    }

    // The project has a file, but the box stays unticked. Neither 23 nor 21 may go out, and the
    // answer 16 leads directly to 64.
    void without_resources_vacuum_follows_16()
    {
        QVERIFY(m_store->put_file(k_name_a, k_content_a));
        connect_client();
        m_dlg->show();
        start_button()->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes->texts.size(), 1, 5000);
        const QList<quint32> got = ids(received());
        QCOMPARE(got.mid(got.size() - 2), (QList<quint32>{15, 64}));
        QCOMPARE(m_fake->count(23), 0);
        QCOMPARE(m_fake->count(21), 0);
    }

    // With the box ticked but no files in the project the sequence is the same as with the box
    // unticked. The 23 is left out as well, not sent for an empty list.
    void resources_without_files()
    {
        connect_client();
        m_dlg->show();
        resources_box()->setChecked(true);
        start_button()->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes->texts.size(), 1, 5000);
        const QList<quint32> got = ids(received());
        QCOMPARE(got.mid(got.size() - 2), (QList<quint32>{15, 64}));
        QCOMPARE(m_fake->count(23), 0);
    }

    // An empty file gets no message and must not be waited for either, or the pending count would
    // never reach zero and 64 would not follow.
    void empty_file_is_skipped()
    {
        QVERIFY(m_store->put_file(k_name_a, QByteArray()));
        QVERIFY(m_store->put_file(k_name_b, k_content_b));
        connect_client();
        m_dlg->show();
        resources_box()->setChecked(true);
        // Replaces the scripted controller by one that answers nothing but 15. The 21 stays
        // unconfirmed, which holds the transfer in the state to be looked at.
        m_fake->set_handler([](tt::Fake_Controller &f, const tt::Fake_Message &m) {
            if (m.id() == 15)
                f.send_message(16, tt::Fake_Controller::text(ZT_Project().serialize()));
        });
        start_button()->click();
        QVERIFY(m_fake->wait_for_message(21));
        // Leaves time for a second 21 or an early 64 to arrive before they are counted as absent.
        m_fake->pump(100);
        QCOMPARE(m_fake->count(21), 1);
        QCOMPARE(m_dlg->pending_files(), 1);
        QCOMPARE(m_fake->count(64), 0);
        // The confirmation sent by hand is the last one outstanding. It brings the count from 1 to
        // 0 and releases the 64.
        m_fake->send_message(22, tt::Fake_Controller::text(k_name_b));
        QVERIFY(m_fake->wait_for_message(64));
        QCOMPARE(m_dlg->pending_files(), 0);
    }

    // The name field has 255 bytes and needs a zero at its end, so 254 bytes is the longest name.
    // One refused file gives a warning, and the transfer goes on with the others.
    void long_file_name_is_refused()
    {
        const QByteArray long_name(255, 'x');
        const QByteArray fits(254, 'y');
        QVERIFY(m_store->put_file(long_name, k_content_a));
        QVERIFY(m_store->put_file(fits, k_content_b));
        connect_client();
        m_dlg->show();
        resources_box()->setChecked(true);
        start_button()->click();
        QTRY_VERIFY_WITH_TIMEOUT(m_boxes->texts.contains(QStringLiteral("Bootprojekt erfolgreich übertragen.")), 5000);
        QCOMPARE(m_boxes->texts.size(), 2);
        QVERIFY(m_boxes->texts[0].contains(QStringLiteral("Dateiname zu lang")));
        QCOMPARE(m_boxes->icons[0], QMessageBox::Warning);
        const QList<tt::Fake_Message> files = m_fake->received(21);
        QCOMPARE(files.size(), 1);
        // The name with 254 bytes leaves room for exactly one zero before the content.
        QCOMPARE(files[0].payload, fits + QByteArray(1, '\0') + k_content_b);
        QVERIFY(log().contains(QStringLiteral("Dateiname zu lang (maximal 254 Bytes), nicht übertragen: ")));
    }

    // Without a connection the click must have no effect beyond the message box. The unchanged
    // stamp shows that not even the local save took place.
    void refused_while_not_connected()
    {
        const int64_t stamp = m_store->m_project.m_tm_modified;
        m_dlg->show();
        start_button()->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes->texts, QStringList{QStringLiteral("Keine Verbindung zur Steuerung")}, 3000);
        QVERIFY(start_button()->isEnabled());
        QVERIFY(m_host->sync_calls.isEmpty());
        QVERIFY(m_host->modified_calls.isEmpty());
        QVERIFY(m_host->dock.calls.isEmpty());
        QCOMPARE(m_store->m_project.m_tm_modified, stamp);
        QVERIFY(log().isEmpty());
        QCOMPARE(m_fake->received().size(), 0);
    }

    void link_lost_during_start()
    {
        connect_client();
        // The hook runs inside the start, after the check for a connection has passed. Closing the
        // link there tests the later check, before anything is marked as transferred.
        m_host->on_sync = [this] { m_client->close_connection(); };
        m_dlg->show();
        start_button()->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes->texts.size(), 1, 3000);
        QCOMPARE(m_boxes->texts[0], QStringLiteral("Verbindung zur Steuerung unterbrochen, Übertragung abgebrochen."));
        QVERIFY(m_host->modified_calls.isEmpty());
        QVERIFY(m_host->dock.calls.isEmpty());
        QVERIFY(start_button()->isEnabled());
        QVERIFY(!m_dlg->is_running());
        QVERIFY(!log().contains(QStringLiteral("Speichere Projekt auf Steuerung...")));
    }

    void stray_replies_change_nothing()
    {
        connect_client();
        m_dlg->show();
        // Not started: a 16 or 65 of some other command is no transfer.
        m_fake->send_message(16, tt::Fake_Controller::text(ZT_Project().serialize()));
        m_fake->send_message(65);
        m_fake->pump(200);
        QVERIFY(m_boxes->texts.isEmpty());
        QVERIFY(log().isEmpty());
        QCOMPARE(m_fake->count(64), 0);
    }

    // Closing the dialog in the middle of a transfer stops it: a 16 that arrives afterwards is not
    // answered with 64.
    void hidden_dialog_ignores_messages()
    {
        QVERIFY(m_store->put_file(k_name_a, k_content_a));
        connect_client();
        m_dlg->show();
        m_fake->clear_script();
        // The 15 has to stay unanswered until the dialog is hidden. With the usual handler the 16
        // would come at once.
        m_fake->set_handler(nullptr);
        start_button()->click();
        QVERIFY(m_fake->wait_for_message(15));
        m_dlg->findChild<QPushButton *>(QStringLiteral("m_pushButton_exit"))->click();
        QVERIFY(!m_dlg->isVisible());
        m_fake->send_message(16, tt::Fake_Controller::text(ZT_Project().serialize()));
        m_fake->pump(200);
        QCOMPARE(m_fake->count(64), 0);
    }

    void large_project_is_warned_and_sent()
    {
        // Larger than the limit of one message back from the controller: the
        // upload still warns about the project size and goes on.
        QVERIFY(m_store->put_file("bilder/gross.png", QByteArray(16800000, '\x5a')));
        QVERIFY(m_store->save(false, true));
        // The one file alone has 16,800,000 bytes, against a limit of 16,776,928. It is not sent
        // as a file message here because the resources box is not ticked.
        QVERIFY(QFileInfo(QString::fromUtf8(m_store->project_path())).size() > CZT_Dlg_Bootproject::transfer_limit());
        connect_client();
        m_dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
        QTest::mouseClick(start_button(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_boxes->texts.contains(QStringLiteral("Bootprojekt erfolgreich übertragen.")), 10000);
        QCOMPARE(m_boxes->texts.size(), 2);
        QVERIFY2(m_boxes->texts[0].startsWith(QStringLiteral("Vorsicht: Projektgröße übersteigt Maximale Größe! ")),
                 qPrintable(m_boxes->texts[0]));
        QVERIFY2(m_boxes->texts[0].contains(QStringLiteral("\n\nMaximum: 15.7772 MB, Projekt ")), qPrintable(m_boxes->texts[0]));
        QCOMPARE(m_fake->count(64), 1);
    }

    // Board types 2 and 4 are limited to 128 addresses, so 129 is the first count refused. The
    // other types in the table pass with 500.
    void address_limit_data()
    {
        QTest::addColumn<int>("board");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("board 2, 128") << 2 << 128 << false;
        QTest::newRow("board 2, 129") << 2 << 129 << true;
        QTest::newRow("board 4, 129") << 4 << 129 << true;
        QTest::newRow("board 0, 500") << 0 << 500 << false;
        QTest::newRow("board 1, 500") << 1 << 500 << false;
        QTest::newRow("board 3, 500") << 3 << 500 << false;
        QTest::newRow("board 5, 500") << 5 << 500 << false;
    }
    void address_limit()
    {
        QFETCH(int, board);
        QFETCH(int, count);
        QFETCH(bool, blocked);
        const QString text = CZT_Dlg_Bootproject::address_limit_text(board, count);
        QCOMPARE(!text.isEmpty(), blocked);
        // The text names the excess as well: 129 addresses are reported as 1 too many.
        if (blocked)
            QVERIFY(text.endsWith(QStringLiteral("\nAnzahl Adressen aktuell im Projekt: %1 (%2 zu viel)").arg(count).arg(count - 128)));
    }

    void address_limit_stops_before_anything()
    {
        m_store->m_sysinfo.m_str_boardtyp = "2";
        // The division spreads the addresses over two middle groups, 1 to 100 in group 0 and 1 to
        // 29 in group 1, so all 129 differ. With the two from fill_project() that makes 131, which
        // is 3 over the limit.
        for (int i = 0; i < 129; ++i)
            m_store->m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(2, i / 100, i % 100 + 1, "a", 1));
        QCOMPARE(m_store->m_addr_tree.count_addr_db(), 131);
        connect_client();
        m_dlg->show();
        start_button()->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes->texts.size(), 1, 3000);
        QVERIFY(m_boxes->texts[0].startsWith(QStringLiteral("Für dieses Zielsystem sind maximal 128 Adressen möglich!\n")));
        QVERIFY(m_boxes->texts[0].endsWith(QStringLiteral("Anzahl Adressen aktuell im Projekt: 131 (3 zu viel)")));
        // Gives a message sent by mistake time to arrive, as the count of zero would otherwise
        // prove little.
        m_fake->pump(100);
        QCOMPARE(m_fake->received().size(), 0);
        QVERIFY(m_host->sync_calls.isEmpty());
        QVERIFY(start_button()->isEnabled());
    }

    // The limit itself is still allowed. One byte more gives the warning, although both numbers
    // then read 15.7772 MB, because the sizes are shown with six significant digits.
    void size_warning_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("tail");
        QTest::newRow("at the limit") << qint64(15777214) << QString();
        QTest::newRow("one byte more") << qint64(15777215) << QStringLiteral("\n\nMaximum: 15.7772 MB, Projekt 15.7772 MB");
        QTest::newRow("20 MB") << qint64(20000000) << QStringLiteral("\n\nMaximum: 15.7772 MB, Projekt 20 MB");
    }
    void size_warning()
    {
        QFETCH(qint64, size);
        QFETCH(QString, tail);
        const QString text = CZT_Dlg_Bootproject::size_warning(size);
        // An empty tail in the table stands for no warning at all.
        if (tail.isEmpty()) {
            QVERIFY(text.isEmpty());
        } else {
            QVERIFY(text.startsWith(QStringLiteral("Vorsicht: Projektgröße übersteigt Maximale Größe!")));
            QVERIFY2(text.endsWith(tail), qPrintable(text));
        }
    }

    // The limit is what remains of the 16,777,183 bytes of a message after the 255 bytes of the
    // name field: 16,776,928.
    void transfer_limit_text_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("said");
        QTest::newRow("at the limit") << qint64(16776928) << false;
        QTest::newRow("one byte more") << qint64(16776929) << true;
    }
    void transfer_limit_text()
    {
        QFETCH(qint64, size);
        QFETCH(bool, said);
        // A message carries 16,777,183 bytes: the file name field and the file.
        QCOMPARE(CZT_Dlg_Bootproject::transfer_limit() + 255, qint64(16777183));
        const QString text = CZT_Dlg_Bootproject::transfer_limit_text(size);
        QCOMPARE(!text.isEmpty(), said);
        if (said)
            QVERIFY2(text.contains(QStringLiteral(": %1 Bytes, höchstens 16776928 Bytes").arg(size)), qPrintable(text));
    }

    // A line has parts separated by tabs, and the third one is logged. The number after the colon
    // picks the prefix: 1:2 gives SERVER, 1:77 gives UNKNOWN. Fewer than three parts give no
    // entry, and further parts are dropped.
    void trace_lines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("show_all");
        QTest::addColumn<QString>("logged");
        QTest::newRow("shown") << QByteArray("1:2\t12:00:00\thello\n") << true << QStringLiteral("SERVER:hello");
        QTest::newRow("not ticked") << QByteArray("1:2\t12:00:00\thello") << false << QString();
        QTest::newRow("two parts") << QByteArray("1:2\thello") << true << QString();
        QTest::newRow("unknown module") << QByteArray("1:77\tt\tx") << true << QStringLiteral("UNKNOWN:x");
        QTest::newRow("no colon") << QByteArray("abc\tt\tx") << true << QStringLiteral("UNKNOWN:x");
        // The empty second part must count as a part. If it were skipped, the third part would be
        // "more" and not "msg".
        QTest::newRow("empty part kept") << QByteArray("0:4\t\tmsg\tmore") << true << QStringLiteral("HMI:msg");
    }
    void trace_lines()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, show_all);
        QFETCH(QString, logged);
        m_dlg->show();
        m_dlg->findChild<QCheckBox *>(QStringLiteral("m_checkBox_show_all_msg"))->setChecked(show_all);
        QByteArray payload = line + '\0';
        // Fills up to a multiple of 16. For the 10 bytes of "1:2", tab, "hello" and zero that is 6
        // more; the outer modulo gives 0 when the length already fits.
        payload.append(QByteArray((16 - payload.size() % 16) % 16, '\0'));
        CZT_Network_Msg msg{};
        msg.id = 40;
        // size counts the text with its zero, size_padded the whole block. The dialog must not
        // take the padding for text.
        msg.size = uint32_t(line.size() + 1);
        msg.size_padded = uint32_t(payload.size());
        m_dlg->on_controller_msg(&msg, reinterpret_cast<unsigned char *>(payload.data()));
        QCOMPARE(log(), logged);
    }

    void file_message_layout_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("content_size");
        QTest::addColumn<int>("result");
        QTest::newRow("five bytes") << QByteArray("a.png") << 10 << int(ZT_File_Msg_Result::ok);
        QTest::newRow("254 bytes") << QByteArray(254, 'n') << 1 << int(ZT_File_Msg_Result::ok);
        QTest::newRow("255 bytes") << QByteArray(255, 'n') << 1 << int(ZT_File_Msg_Result::name_too_long);
        // The length is needed here, as the name would otherwise end at the zero and be a valid
        // "a".
        QTest::newRow("zero inside") << QByteArray("a\0b", 3) << 1 << int(ZT_File_Msg_Result::name_invalid);
        QTest::newRow("empty name") << QByteArray() << 1 << int(ZT_File_Msg_Result::name_invalid);
    }
    void file_message_layout()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, content_size);
        QFETCH(int, result);
        const QByteArray content(content_size, 'c');
        QByteArray payload;
        // When the name is refused, the payload must stay empty, so a caller has no half-built
        // message to send.
        QCOMPARE(int(make_file_message(name, content, &payload)), result);
        if (result != int(ZT_File_Msg_Result::ok)) {
            QVERIFY(payload.isEmpty());
            return;
        }
        QCOMPARE(payload.size(), 255 + content_size);
        QCOMPARE(payload.left(name.size()), name);
        QCOMPARE(payload.mid(name.size(), 255 - name.size()), QByteArray(255 - name.size(), '\0'));
        QCOMPARE(payload.mid(255), content);
    }

    // This upload is framed by 17 and 19, where the dialog starts with 14 and ends with 15 and 64.
    void upload_project_framed()
    {
        connect_client();
        QVERIFY(upload_project(true));
        QVERIFY(m_fake->wait_for_message(19));
        const QList<quint32> got = ids(received());
        QCOMPARE(got.first(), 17u);
        QCOMPARE(got.at(1), 103u);
        QCOMPARE(got.last(), 19u);
        // The five ids before the closing 19 are the logger block, so that block is the last
        // content sent.
        QCOMPARE(got.mid(got.size() - 6, 5), (QList<quint32>{550, 551, 552, 553, 555}));
    }

    // connect_client() is not called, so both uploads must report false and leave the controller
    // without any message.
    void upload_project_not_connected()
    {
        QVERIFY(!upload_project(true));
        QVERIFY(!upload_addresses());
        m_fake->pump(50);
        QCOMPARE(m_fake->received().size(), 0);
    }

    // Pins the order of the settings messages. A new settings id has to be added here and in
    // expected_sequence().
    void device_settings_order()
    {
        QCOMPARE(k_device_settings_ids, (QList<unsigned int>{110, 150, 350, 160, 125, 120, 170, 172, 180, 190, 192, 200,
                                                             210, 212, 214, 218, 198, 370, 380}));
    }
};

// The moc output is included after this because the Q_OBJECT class is defined in the .cpp itself
// and not in a header.
TARNO_TEST_MAIN(Tst_Online_Bootproject)
#include "tst_online_bootproject.moc"
