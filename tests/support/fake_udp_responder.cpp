/*
 * Answers each datagram that arrives on a loopback port with the whole list of prepared replies,
 * and records it. Reception is driven by readyRead, so it needs a running event loop, which
 * wait_for_received supplies. A successful bind must come before send, because it sets both the
 * target address and port.
 */
#include "support/fake_udp_responder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QSettings>
#include <QTest>

namespace tt {

quint16 free_udp_port()
{
    QUdpSocket probe;
    // The probe closes on return, so the port is free but not reserved; 0 means the bind failed.
    if (!probe.bind(QHostAddress(QHostAddress::AnyIPv4), 0))
        return 0;
    return probe.localPort();
}

void set_discovery_settings(quint16 port)
{
    QSettings settings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
    settings.setValue(QStringLiteral("m_str_broadcast_address"), QStringLiteral("127.0.0.1"));
    settings.setValue(QStringLiteral("m_discovery_port"), int(port));
    settings.setValue(QStringLiteral("m_str_relay_host"), QStringLiteral("127.0.0.1"));
    settings.sync();
}

Fake_Udp_Responder::Fake_Udp_Responder()
{
    QObject::connect(&m_socket, &QUdpSocket::readyRead, &m_socket, [this] { on_ready_read(); });
}

Fake_Udp_Responder::~Fake_Udp_Responder() = default;

bool Fake_Udp_Responder::bind(quint16 port, const QHostAddress &reply_to)
{
    // Loopback only, as the answers below.
    if (!reply_to.isLoopback())
        return false;
    m_reply_to = reply_to;
    if (!m_socket.bind(QHostAddress::LocalHost, port, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint))
        return false;
    // Read back because port 0 lets the system choose; send uses this number as the destination
    // port too.
    m_port = m_socket.localPort();
    return true;
}

void Fake_Udp_Responder::add_reply(const QByteArray &datagram)
{
    m_replies.append(datagram);
}

bool Fake_Udp_Responder::send(const QByteArray &datagram)
{
    return m_socket.writeDatagram(datagram, m_reply_to, m_port) == datagram.size();
}

void Fake_Udp_Responder::on_ready_read()
{
    // Several datagrams may be waiting when the signal arrives, so the queue is emptied here.
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram d = m_socket.receiveDatagram();
        m_received.append(Udp_Datagram{d.data(), d.senderAddress(), quint16(d.senderPort())});
        for (const QByteArray &reply : qAsConst(m_replies))
            send(reply);
    }
}

bool Fake_Udp_Responder::wait_for_received(int count, int timeout_ms)
{
    QElapsedTimer t;
    t.start();
    // count is a total since construction, not new arrivals: with 2 already recorded, waiting for
    // 3 needs one more.
    while (m_received.size() < count && t.elapsed() < timeout_ms)
        QTest::qWait(5);
    return m_received.size() >= count;
}

} // namespace tt
