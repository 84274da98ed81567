/*
 * Holds the rules of the controller search for a socket that the caller owns: bind it, send the
 * request, then pass each received datagram through the reply filter. Address and port are read
 * from the settings on each call, so a changed port also needs a new bind. Because the request
 * goes to the same port that is bound, the sender can receive its own broadcast, which the filter
 * drops.
 */
#include "net/zt_discovery.h"

#include "tarno_valis_common/zt_trace.h"

#include <QSettings>
#include <QUdpSocket>

namespace {

const char k_request[] = "TARNO_VALIS_BROADCAST_SEARCH";
const char k_default_broadcast[] = "255.255.255.255";
constexpr quint16 k_discovery_default_port = 10011;

// A missing key gives an invalid QVariant, which the callers take as "not set" and answer with the
// default, without a trace.
QVariant common_value(const char *key)
{
    QSettings settings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
    return settings.value(QLatin1String(key));
}

} // namespace

QByteArray zt_discovery_request()
{
    // sizeof counts the terminating zero of the literal, 29 bytes, so one is taken off.
    return QByteArray(k_request, int(sizeof k_request) - 1);
}

QHostAddress zt_discovery_broadcast_address()
{
    const QVariant v = common_value("m_str_broadcast_address");
    if (v.isValid()) {
        QHostAddress a;
        // setAddress() also accepts IPv6 texts, hence the second test on the protocol.
        if (a.setAddress(v.toString().trimmed()) && a.protocol() == QAbstractSocket::IPv4Protocol)
            return a;
        TRACE(1, 4, "DISCOVERY::m_str_broadcast_address is no IPv4 address, using %s\n", k_default_broadcast);
    }
    return QHostAddress(QString::fromLatin1(k_default_broadcast));
}

quint16 zt_discovery_port()
{
    const QVariant v = common_value("m_discovery_port");
    if (v.isValid()) {
        bool ok = false;
        const uint port = v.toString().trimmed().toUInt(&ok);
        // Checked before the cast to 16 bits, which would turn 70000 into 4464 without notice.
        if (ok && port > 0 && port <= 65535)
            return quint16(port);
        TRACE(1, 4, "DISCOVERY::m_discovery_port is no port number, using %u\n", unsigned(k_discovery_default_port));
    }
    return k_discovery_default_port;
}

bool zt_discovery_bind(QUdpSocket *socket)
{
    const quint16 port = zt_discovery_port();
    const bool ok = socket->bind(QHostAddress::AnyIPv4, port, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
    if (!ok)
        TRACE(0, 4, "DISCOVERY::bind of UDP port %u failed\n", unsigned(port));
    return ok;
}

// A failed write returns -1, which differs from the request's size and so gives false as well.
bool zt_discovery_send_request(QUdpSocket *socket)
{
    const QByteArray request = zt_discovery_request();
    return socket->writeDatagram(request, zt_discovery_broadcast_address(), zt_discovery_port()) == request.size();
}

// "abc", a zero byte and "xyz" give "abc". An empty datagram counts as a reply with empty text.
// The output is left untouched on false and may be null.
bool zt_discovery_reply_text(const QByteArray &datagram, QByteArray *text)
{
    const int zero = datagram.indexOf('\0');
    const QByteArray t = zero < 0 ? datagram : datagram.left(zero);
    if (t == zt_discovery_request())
        return false;
    if (text)
        *text = t;
    return true;
}

QByteArray zt_discovery_sender_text(const QHostAddress &sender)
{
    bool ok = false;
    const quint32 v4 = sender.toIPv4Address(&ok);
    if (ok)
        return QHostAddress(v4).toString().toLatin1();
    return sender.toString().toLatin1();
}
