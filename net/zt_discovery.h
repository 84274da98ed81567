// LAN discovery of controllers: one UDP datagram with the search text goes
// to the broadcast address; every controller answers with its ZT_SysInfo
// record text on the same port.
#pragma once

#include <QByteArray>
#include <QHostAddress>

class QUdpSocket;

// The request on the wire: 28 bytes, no terminating zero.
QByteArray zt_discovery_request();

// Where the request goes: QSettings "tarnovalis-V2" / "Common",
// m_str_broadcast_address (default 255.255.255.255). A text that is no
// IPv4 address gives the default.
QHostAddress zt_discovery_broadcast_address();

// Port that is bound and searched: m_discovery_port (default 10011).
quint16 zt_discovery_port();

// Binds the socket to the discovery port on every local IPv4 address,
// shared with other listeners. False when the port cannot be bound.
bool zt_discovery_bind(QUdpSocket *socket);

// Sends the request once; false when it did not leave whole.
bool zt_discovery_send_request(QUdpSocket *socket);

// The text of a received datagram: the bytes up to the first zero byte (or
// all of them). False for a search request, which is no reply.
bool zt_discovery_reply_text(const QByteArray &datagram, QByteArray *text);

// The sender's IPv4 address in dotted form (IPv4-mapped IPv6 included).
QByteArray zt_discovery_sender_text(const QHostAddress &sender);
