// A stand-in for controllers that answer the LAN discovery request, on
// 127.0.0.1 only.
//
// The responder binds 127.0.0.1:<port> (shared), the searching side binds
// every local address on the same port. Datagrams to 127.0.0.1:<port> so
// reach the responder (the more specific binding); its answers go to
// another loopback address (127.0.0.2 by default) on the same port, which
// only the searching side listens on.
//
//   const quint16 port = tt::free_udp_port();
//   tt::set_discovery_settings(port);          // before the dialog is built
//   tt::Fake_Udp_Responder resp;
//   QVERIFY(resp.bind(port));
//   resp.add_reply(sysinfo_text);               // answered to each request
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QUdpSocket>

namespace tt {

// A UDP port that is free on every local address right now.
quint16 free_udp_port();

// QSettings "tarnovalis-V2"/"Common" for discovery tests: the broadcast
// address 127.0.0.1 and the given port; relay host 127.0.0.1.
void set_discovery_settings(quint16 port);

struct Udp_Datagram {
    QByteArray data;
    QHostAddress sender;
    quint16 sender_port = 0;
};

class Fake_Udp_Responder {
public:
    Fake_Udp_Responder();
    ~Fake_Udp_Responder();
    Fake_Udp_Responder(const Fake_Udp_Responder &) = delete;
    Fake_Udp_Responder &operator=(const Fake_Udp_Responder &) = delete;

    // Binds 127.0.0.1:port; answers go to reply_to:port.
    bool bind(quint16 port, const QHostAddress &reply_to = QHostAddress(QStringLiteral("127.0.0.2")));
    quint16 port() const { return m_port; }

    // Each datagram added is sent back, in order, for every received one.
    void add_reply(const QByteArray &datagram);
    void clear_replies() { m_replies.clear(); }
    // Sends one datagram to the searching side now.
    bool send(const QByteArray &datagram);

    const QList<Udp_Datagram> &received() const { return m_received; }
    bool wait_for_received(int count, int timeout_ms = 5000);

private:
    void on_ready_read();

    QUdpSocket m_socket;
    quint16 m_port = 0;
    QHostAddress m_reply_to;
    QList<QByteArray> m_replies;
    QList<Udp_Datagram> m_received;
};

} // namespace tt
