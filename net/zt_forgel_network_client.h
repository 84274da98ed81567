// TCP client of the controller link: connects to a stored target (directly
// or through the relay server), keeps reconnecting every 10 s until told to
// stop, sends framed enciphered messages and delivers what arrives through
// two signals (ordinary messages and bus telegrams).
#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <memory>

#include "model/zt_addr_tgm.h"
#include "model/zt_routes.h"
#include "net/zt_frame_reader.h"
#include "model/zt_network_msg.h"
#include "tarno_valis_common/zt_crypt.h"
#include "tarno_valis_common/zt_msg_sender.h"

class QElapsedTimer;
class QTcpSocket;
class QTimer;
class ZT_Addr_Db;

Q_DECLARE_METATYPE(ZT_Addr_Tgm)
Q_DECLARE_METATYPE(ZT_Routes::_route)

constexpr quint16 k_port_direct = 10001;
constexpr quint16 k_port_relay = 10002;
constexpr int k_reconnect_interval_ms = 10000;

class CZT_Forgel_Network_Client : public QObject, public ZT_Msg_Sender {
    Q_OBJECT
public:
    explicit CZT_Forgel_Network_Client(QObject *parent = nullptr);
    ~CZT_Forgel_Network_Client() override;

    // Direct route on 10001, relay route on 10002 to the route's relay host
    // (an empty one is filled in from the relay host setting). A host text
    // "host:port" sets the port. False only for a null route.
    bool connect_to_target(ZT_Routes::_route *route);
    // Always the relay host setting on 10002; the route's host is not used.
    bool connect_to_relay(ZT_Routes::_route *route);
    // Stops the retries and drops the connection; emits onConnectClient(false).
    void close_connection();
    // Drops the connection as if the peer had gone: the retries go on at
    // the reconnect interval.
    void drop_connection();
    // Bytes read from the socket since the client was made.
    quint64 received_bytes() const { return m_received_bytes; }

    // Frames and writes one message, connected or not.
    bool send_msg(unsigned int id, unsigned int size, const void *payload);
    bool send_cmd(unsigned int id) override;
    bool send_text(unsigned int id, const char *text);
    bool send_text(unsigned int id, const QByteArray &text) override; // text and a zero byte
    bool send_data(unsigned int id, unsigned int size, const void *payload);
    bool send_data(unsigned int id, const QByteArray &data) override;
    bool send_netvar(const ZT_Addr_Tgm &tgm);
    // Writes a value to a group address of the project's address tree.
    bool send_value(const ZT_Addr &group, double value);
    bool send_value(int hg, int mg, int ug, double value) { return send_value(ZT_Addr(hg, mg, ug), value); }
    // A whole file as one payload; true when the file was read and sent.
    bool send_file(unsigned int id, const QString &path);

    bool is_connected() const override { return m_connected; }
    const QString &host() const { return m_host; }
    quint16 port() const { return m_port; }
    const ZT_Routes::_route &route() const { return m_route; }
    // Port of the relay server (10002 unless set).
    void set_relay_port(quint16 port) { m_relay_port = port; }
    // Retry interval of the reconnect timer (10000 ms unless set).
    void set_reconnect_interval(int ms) { m_reconnect_ms = ms; }
    int reconnect_interval() const { return m_reconnect_ms; }

    // Where send_value finds the entry of a group address and the KNX
    // sender address. Null restores the project store lookup.
    using Value_Lookup = ZT_Addr_Db *(*)(const ZT_Addr &group, ZT_Addr *sender);
    static void set_value_lookup(Value_Lookup lookup);

    // Public: every subsystem reads it to know whether the link is up.
    bool m_connected = false;

    // Received frames wait to be handed on (a slice ended before them).
    bool frames_waiting() const;

signals:
    // An ordinary message (never 13). msg and data are valid only while the
    // signal is delivered: receivers copy what they keep. data holds
    // size_padded bytes and one zero byte behind them (read texts with
    // zt_msg_text); null without payload.
    void onDataReadClient(CZT_Network_Msg *msg, unsigned char *data);
    // A bus telegram (message 13 of more than 44 bytes, group not 0/0/0).
    void onDataReadClient(ZT_Addr_Tgm tgm);
    // Up (true) or down (false), with the route of the last connect.
    void onConnectClient(bool fconnected, ZT_Routes::_route r);

public slots:
    // slot_readyRead is also the 100 ms poll of the main window's tick. It
    // delivers for a bounded slice of time and resumes from the event loop.
    void slot_connected();
    void slot_disconnected();
    void slot_error(QAbstractSocket::SocketError socketError);
    void slot_readyRead();
    void slot_timeout();

private:
    void connect_socket(const QString &host, quint16 port);
    void forget_header();
    void post_resume();
    void discard_waiting();
    enum class Delivery {
        need_more,  // every whole frame delivered
        slice_over, // the time slice is used up; frames may wait
        stopped,    // the received bytes were dropped
        gone,       // a receiver deleted the client
    };
    // Hands on the whole frames waiting in the buffer, in order, while the
    // slice lasts; frames counts the frames taken in this slice.
    Delivery deliver_frames(const QElapsedTimer &slice, int *frames);

    QTcpSocket *m_socket = nullptr;
    QTimer *m_timer = nullptr;
    ZT_Routes::_route m_route;
    QString m_host;
    quint16 m_port = 0;
    quint16 m_relay_port = k_port_relay;
    int m_reconnect_ms = k_reconnect_interval_ms;
    bool m_auto_reconnect = false;
    bool m_busy = false;
    bool m_missed = false;        // called while busy
    bool m_resume_posted = false; // the next slice waits in the event queue
    // Counts every drop of the received bytes (close, loss, bad header).
    unsigned m_dropped = 0;
    quint64 m_received_bytes = 0;
    ZT_Frame_Reader m_reader;
    std::unique_ptr<ZT_Crypt> m_crypt; // released under the framing's cipher lock
};

// The program's one client (null while there is none).
extern CZT_Forgel_Network_Client *g_network_client;

// Makes the client the global one: sets g_network_client and g_msg_sender
// (null clears both). A global client clears both when it is destroyed.
void zt_set_network_client(CZT_Forgel_Network_Client *client);

// Host and port of a host text: "host:port" (exactly one colon) gives that
// port (0 when not a number); any other text is kept with default_port.
void zt_split_host_port(const QString &text, quint16 default_port, QString *host, quint16 *port);
