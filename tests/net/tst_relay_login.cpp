// The relay log-in text (1000) a client's user sends from the route the client
// hands on, against the fake controller acting as relay server on 127.0.0.1.
#include <QtTest>

#include "net/zt_forgel_network_client.h"
#include "model/zt_msg_ids.h"
#include "support/fake_controller.h"
#include "support/test_registry.h"

using tt::Fake_Controller;

namespace {

// Sends the relay log-in each time the link comes up, as the main window and
// the wizard do: with the route the client passes along.
struct Relay_Login_Sender {
    QList<ZT_Routes::_route> routes;

    explicit Relay_Login_Sender(CZT_Forgel_Network_Client *c)
    {
        QObject::connect(c, &CZT_Forgel_Network_Client::onConnectClient, c, [this, c](bool up, ZT_Routes::_route r) {
            if (!up)
                return;
            routes.append(r);
            c->send_text(zt_msg::k_relay_login_operator, r.serialize());
        });
    }
};

ZT_Routes::_route relay_route(const QByteArray &relay_field)
{
    ZT_Routes::_route r;
    r.m_use_zt_dns_svr = 1;
    r.m_str_ip = "10.1.1.1";
    r.m_str_name = "Anlage";
    r.m_str_serial = "serial-4711";
    r.m_str_dns_vpn = relay_field;
    return r;
}

} // namespace

class Tst_Relay_Login : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void login_text_carries_stored_route_data();
    void login_text_carries_stored_route();
    void reconnect_fills_kept_route();
};

void Tst_Relay_Login::cleanup()
{
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).remove(QStringLiteral("m_str_relay_host"));
}

void Tst_Relay_Login::login_text_carries_stored_route_data()
{
    QTest::addColumn<bool>("empty_field");
    QTest::newRow("empty relay field") << true;
    QTest::newRow("relay field given") << false;
}

void Tst_Relay_Login::login_text_carries_stored_route()
{
    QFETCH(bool, empty_field);
    Fake_Controller relay;
    QVERIFY(relay.listen());
    relay.set_relay(true);
    // The relay host setting points at the fake; a given field points there too.
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"))
        .setValue(QStringLiteral("m_str_relay_host"), QString::fromLatin1(relay.host_port()));

    ZT_Routes::_route r = relay_route(empty_field ? QByteArray() : relay.host_port());
    const ZT_Routes::_route stored = r;
    CZT_Forgel_Network_Client c;
    Relay_Login_Sender sender(&c);
    QVERIFY(c.connect_to_target(&r));
    QCOMPARE(c.port(), relay.port());
    // The caller's route gets the relay host filled in ...
    QCOMPARE(r.m_str_dns_vpn, relay.host_port());
    // ... while the log-in text is that of the route as stored.
    tt::Fake_Message m;
    QVERIFY(relay.wait_for_message(zt_msg::k_relay_login_operator, 5000, &m));
    QCOMPARE(m.payload, stored.serialize() + QByteArray(1, '\0'));
    QCOMPARE(m.payload.contains(relay.host_port()), !empty_field);
    QCOMPARE(sender.routes.size(), 1);
    QCOMPARE(sender.routes.at(0).m_str_dns_vpn, stored.m_str_dns_vpn);
    QCOMPARE(c.route().m_str_dns_vpn, stored.m_str_dns_vpn);
    c.close_connection();
}

// A reconnect by the timer starts again from the kept route, which the client
// hands to its own connect: the relay host is then filled into that route, so
// the second log-in text carries it while the first one does not.
void Tst_Relay_Login::reconnect_fills_kept_route()
{
    Fake_Controller relay;
    QVERIFY(relay.listen());
    relay.set_relay(true);
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"))
        .setValue(QStringLiteral("m_str_relay_host"), QString::fromLatin1(relay.host_port()));

    ZT_Routes::_route r = relay_route(QByteArray());
    CZT_Forgel_Network_Client c;
    c.set_reconnect_interval(100);
    Relay_Login_Sender sender(&c);
    QVERIFY(c.connect_to_target(&r));
    QVERIFY(relay.wait_for_message(zt_msg::k_relay_login_operator));
    QCOMPARE(c.route().m_str_dns_vpn, QByteArray());
    relay.drop_connections();
    QVERIFY(relay.wait_for_connections(2));
    QTRY_COMPARE_WITH_TIMEOUT(relay.count(zt_msg::k_relay_login_operator), 2, 5000);
    const QList<tt::Fake_Message> logins = relay.received(zt_msg::k_relay_login_operator);
    QCOMPARE(logins.at(0).payload, relay_route(QByteArray()).serialize() + QByteArray(1, '\0'));
    QCOMPARE(logins.at(1).payload, relay_route(relay.host_port()).serialize() + QByteArray(1, '\0'));
    QCOMPARE(logins.at(1).connection, 2);
    QCOMPARE(sender.routes.size(), 2);
    QCOMPARE(sender.routes.at(1).m_str_dns_vpn, relay.host_port());
    QCOMPARE(c.route().m_str_dns_vpn, relay.host_port());
    c.close_connection();
}

TARNO_TEST_MAIN(Tst_Relay_Login)
#include "tst_relay_login.moc"
