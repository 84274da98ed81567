// Target information dialog against the fake controller (29 out, 30 in).
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "net/zt_dlg_target_info.h"
#include "net/zt_forgel_network_client.h"
#include "model/zt_network_msg.h"
#include "support/online_test_util.h"
#include "store/zt_project_store.h"
#include "support/fake_controller.h"
#include "support/test_registry.h"

namespace {

// Object names of the edits, used both to check that they are read-only and to check that they are
// empty. They must match the names in the dialog, as field() uses the found widget without a null
// check.
const char *const k_edits[] = {"m_lineEdit_boardtyp",         "m_lineEdit_info_name",      "m_lineEdit_info_version",
                               "m_lineEdit_info_version_build", "m_lineEdit_info_serial",    "m_lineEdit_info_online_id",
                               "m_lineEdit_info_ip_addr",       "m_lineEdit_info_mac",       "m_lineEdit_info_plattform",
                               "m_lineEdit_info_project_name",  "m_lineEdit_info_project_id"};

// Gives every field shown by the dialog a value of its own, so two swapped fields cannot pass.
// Only the board type varies between tests.
ZT_SysInfo controller_info(const QByteArray &board)
{
    ZT_SysInfo s;
    s.m_str_name = "Steuerung Keller";
    s.m_str_serial = "001A2B3C4D5E";
    s.m_str_online_id = "4711";
    s.m_str_ip = "192.168.1.50";
    s.m_str_mac = "00.1A.2B.3C.4D.5E";
    s.m_str_pattform = "LINUX";
    // One byte for the umlaut, as the controller sends it. The dialog must decode it as Latin-1 to
    // show "Haus Müller"; read as UTF-8 the byte would be invalid.
    s.m_str_project_name = "Haus M\xfcller"; // Latin-1
    s.m_str_project_guid = "{AAAA-BBBB}";
    s.m_str_version = "1.2";
    s.m_str_version_build = "345";
    s.m_str_boardtyp = board;
    return s;
}

} // namespace

// Drives the dialog over a real socket connection. Showing it sends request 29, the fake answers
// with 30, the client emits the message, and the lambda from wire_owner() stores the record before
// the dialog sees it. Tests work through the event loop, so replies are awaited with QTRY or the
// fake's wait calls.
class Tst_Online_Target_Info : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ZT_Project_Store> m_store;
    std::unique_ptr<tt::Fake_Controller> m_fake;
    std::unique_ptr<CZT_Forgel_Network_Client> m_client;
    std::unique_ptr<CZT_Dlg_Taget_Info> m_dlg;

    QString field(const char *name) { return m_dlg->findChild<QLineEdit *>(QLatin1String(name))->text(); }
    bool all_empty()
    {
        for (const char *e : k_edits)
            if (!field(e).isEmpty())
                return false;
        return true;
    }

    // What the engineering window does with 30: store the record, then
    // hand the message on.
    void wire_owner()
    {
        // The signal is overloaded, hence qOverload. The dialog is the context object, so the
        // connection ends when the dialog is destroyed and the lambda cannot call into a deleted
        // one.
        QObject::connect(m_client.get(),
                         qOverload<CZT_Network_Msg *, unsigned char *>(&CZT_Forgel_Network_Client::onDataReadClient),
                         m_dlg.get(), [this](CZT_Network_Msg *m, unsigned char *d) {
                             // The record must be in the store before the dialog gets the message.
                             // Without a payload there is no text to parse, so the store is left
                             // as it is.
                             if (m->id == 30 && d)
                                 m_store->m_sysinfo.set_text(zt_msg_text(m, d));
                             // Passes on every message, not just 30; ignoring the others is the
                             // dialog's job.
                             m_dlg->on_controller_msg(m, d);
                         });
    }
    // Waits for both ends: the client must regard itself as connected and the fake must have
    // accepted. Otherwise a message sent right afterwards could find no link.
    void connect_client()
    {
        ZT_Routes::_route r;
        r.m_str_ip = m_fake->host_port();
        m_client->connect_to_target(&r);
        QTRY_VERIFY(m_client->m_connected);
        QVERIFY(m_fake->wait_for_connections(1));
    }

private slots:
    // Builds from the bottom up: the store and the client are made known globally before the
    // dialog is created, and wire_owner() comes last because it needs both client and dialog.
    void init()
    {
        m_store.reset(new ZT_Project_Store);
        g_project_store = m_store.get();
        m_fake.reset(new tt::Fake_Controller);
        QVERIFY(m_fake->listen());
        m_client.reset(new CZT_Forgel_Network_Client);
        zt_set_network_client(m_client.get());
        m_dlg.reset(new CZT_Dlg_Taget_Info);
        wire_owner();
    }
    // Tears down in reverse, users before what they use. The global store pointer is cleared
    // before the store is deleted, so it never points to freed memory.
    void cleanup()
    {
        m_dlg.reset();
        m_client.reset();
        m_fake.reset();
        g_project_store = nullptr;
        m_store.reset();
    }

    void form()
    {
        QCOMPARE(m_dlg->objectName(), QStringLiteral("CZT_Dlg_Taget_Info"));
        QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Remote Systeminformationen"));
        QVERIFY(!(m_dlg->windowFlags() & Qt::WindowContextHelpButtonHint));
        for (const char *e : k_edits)
            QVERIFY(m_dlg->findChild<QLineEdit *>(QLatin1String(e))->isReadOnly());
        QCOMPARE(m_dlg->findChild<QLabel *>(QStringLiteral("label_21"))->text(), QStringLiteral("Steuerung"));
        QCOMPARE(m_dlg->findChild<QLabel *>(QStringLiteral("m_label_version_local"))->text(),
                 QStringLiteral("Lokal: 2.00007 (Build: 06.04.2022)"));
    }

    // The store holds a record from before, yet the dialog must not show it without a link.
    // Pumping the fake gives a wrongly sent request time to arrive before the count is checked.
    void disconnected_shows_empty_fields()
    {
        m_store->m_sysinfo = controller_info("1");
        m_dlg->show();
        QVERIFY(all_empty());
        m_fake->pump(50);
        QCOMPARE(m_fake->received().size(), 0);
        ot::screenshot(m_dlg.get(), QStringLiteral("online_dialogs/target_info_empty"));
    }

    void shows_controller_reply()
    {
        connect_client();
        // The answer is scripted before show(), because showing the dialog is what triggers the
        // request.
        m_fake->on_message(29, 30, tt::Fake_Controller::text(controller_info("3").serialize()));
        m_dlg->show();
        // Still empty at this point: the reply can only arrive once the event loop runs.
        QVERIFY(all_empty());
        QVERIFY(m_fake->wait_for_message(29));
        // Request 29 carries no payload.
        QCOMPARE(m_fake->received(29).at(0).header.size, 0u);
        // Only this first field is waited for. One message fills them all, so the others can be
        // compared directly.
        QTRY_COMPARE(field("m_lineEdit_boardtyp"), QStringLiteral("tarnovalis (ZT-Q47-E)"));
        QCOMPARE(field("m_lineEdit_info_name"), QStringLiteral("Steuerung Keller"));
        QCOMPARE(field("m_lineEdit_info_version"), QStringLiteral("1.2"));
        QCOMPARE(field("m_lineEdit_info_version_build"), QStringLiteral("345"));
        QCOMPARE(field("m_lineEdit_info_serial"), QStringLiteral("001A2B3C4D5E"));
        QCOMPARE(field("m_lineEdit_info_online_id"), QStringLiteral("4711"));
        QCOMPARE(field("m_lineEdit_info_ip_addr"), QStringLiteral("192.168.1.50"));
        QCOMPARE(field("m_lineEdit_info_mac"), QStringLiteral("00.1A.2B.3C.4D.5E"));
        QCOMPARE(field("m_lineEdit_info_plattform"), QStringLiteral("LINUX"));
        QCOMPARE(field("m_lineEdit_info_project_name"), QStringLiteral("Haus Müller"));
        QCOMPARE(field("m_lineEdit_info_project_id"), QStringLiteral("{AAAA-BBBB}"));
        ot::screenshot(m_dlg.get(), QStringLiteral("online_dialogs/target_info"));

        // Another message changes nothing.
        m_store->m_sysinfo = controller_info("1");
        m_fake->send_message(31);
        m_fake->pump(100);
        QCOMPARE(field("m_lineEdit_boardtyp"), QStringLiteral("tarnovalis (ZT-Q47-E)"));

        // Beenden, then open again: cleared and asked again.
        m_fake->clear_script();
        m_dlg->findChild<QPushButton *>(QStringLiteral("pushButtonExit"))->click();
        QVERIFY(!m_dlg->isVisible());
        QCOMPARE(m_dlg->result(), 0);
        m_dlg->show();
        QVERIFY(all_empty());
        // The count covers the whole connection: one request from the first show and one from the
        // second.
        QTRY_COMPARE(m_fake->count(29), 2);
    }

    // The dialog is never shown and has asked for nothing, yet an unrequested 30 still fills its
    // fields.
    void hidden_dialog_still_takes_30()
    {
        connect_client();
        m_fake->send_message(30, tt::Fake_Controller::text(controller_info("2").serialize()));
        QTRY_COMPARE(field("m_lineEdit_boardtyp"), QStringLiteral("brenvo (NPM)"));
    }

    // Types 1 to 4 have names. Anything else is shown as the raw text behind "Unbekannt: ", so
    // "x9" stays readable and an empty type leaves just the prefix with its trailing space.
    void board_names_data()
    {
        QTest::addColumn<QByteArray>("board");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << QByteArray("1") << QStringLiteral("tarnovalis (BBB)");
        QTest::newRow("2") << QByteArray("2") << QStringLiteral("brenvo (NPM)");
        QTest::newRow("3") << QByteArray("3") << QStringLiteral("tarnovalis (ZT-Q47-E)");
        QTest::newRow("4") << QByteArray("4") << QStringLiteral("brenvo (ZT-Q47-N)");
        QTest::newRow("7") << QByteArray("7") << QStringLiteral("Unbekannt: 7");
        QTest::newRow("0") << QByteArray("0") << QStringLiteral("Unbekannt: 0");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("Unbekannt: ");
        QTest::newRow("text") << QByteArray("x9") << QStringLiteral("Unbekannt: x9");
    }
    void board_names()
    {
        QFETCH(QByteArray, board);
        QFETCH(QString, text);
        QCOMPARE(CZT_Dlg_Taget_Info::board_text(board), text);
    }
};

TARNO_TEST_MAIN(Tst_Online_Target_Info)
#include "tst_online_target_info.moc"
