#include "net/zt_forgel_network_client.h"

#include "model/zt_addr.h"
#include "model/zt_msg_ids.h"
#include "net/zt_value_lookup.h"
#include "tarno_valis_common/zt_common_settings.h"
#include "tarno_valis_common/zt_trace.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <cstring>

CZT_Forgel_Network_Client *g_network_client = nullptr;

namespace {

// Delivery runs in slices: after k_slice_ms or k_slice_frames frames the
// event loop gets its turn (paint, input, timers) and delivery resumes from
// a posted call. While frames wait, nothing more is read from the socket, and
// the socket holds at most k_read_buffer bytes, so a sender faster than the
// GUI thread is throttled by the kernel's window.
constexpr int k_slice_ms = 8;
constexpr int k_slice_frames = 512;
constexpr qint64 k_read_buffer = 256 * 1024;
constexpr qint64 k_read_chunk = 64 * 1024;

CZT_Forgel_Network_Client::Value_Lookup g_value_lookup = nullptr;

} // namespace

void zt_set_network_client(CZT_Forgel_Network_Client *client)
{
    g_network_client = client;
    g_msg_sender = client;
}

void zt_split_host_port(const QString &text, quint16 default_port, QString *host, quint16 *port)
{
    // Exactly one colon: two parts, either of them possibly empty.
    if (text.count(QLatin1Char(':')) == 1) {
        const int colon = text.indexOf(QLatin1Char(':'));
        bool ok = false;
        const uint v = text.mid(colon + 1).toUInt(&ok, 10);
        *host = text.left(colon);
        *port = ok && v <= 0xFFFF ? quint16(v) : quint16(0);
    } else {
        *host = text;
        *port = default_port;
    }
}

CZT_Forgel_Network_Client::CZT_Forgel_Network_Client(QObject *parent) : QObject(parent), m_crypt(new ZT_Crypt)
{
    qRegisterMetaType<ZT_Addr_Tgm>("ZT_Addr_Tgm");
    qRegisterMetaType<ZT_Routes::_route>("ZT_Routes::_route");
    qRegisterMetaType<CZT_Network_Msg *>("CZT_Network_Msg*");

    m_socket = new QTcpSocket(this);
    m_socket->setReadBufferSize(k_read_buffer);
    m_timer = new QTimer(this);
    connect(m_socket, &QTcpSocket::connected, this, &CZT_Forgel_Network_Client::slot_connected);
    connect(m_socket, &QTcpSocket::disconnected, this, &CZT_Forgel_Network_Client::slot_disconnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &CZT_Forgel_Network_Client::slot_readyRead);
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &CZT_Forgel_Network_Client::slot_error);
#else
    connect(m_socket, QOverload<QAbstractSocket::SocketError>::of(&QAbstractSocket::error), this,
            &CZT_Forgel_Network_Client::slot_error);
#endif
    connect(m_timer, &QTimer::timeout, this, &CZT_Forgel_Network_Client::slot_timeout);
    forget_header();
}

CZT_Forgel_Network_Client::~CZT_Forgel_Network_Client()
{
    if (g_network_client == this)
        zt_set_network_client(nullptr);
    else if (g_msg_sender == this)
        g_msg_sender = nullptr;
    // No signals towards receivers while the client goes away.
    m_socket->disconnect(this);
    m_timer->stop();
    m_socket->abort();
    zt_msg_release_cipher(m_crypt);
}

void CZT_Forgel_Network_Client::set_value_lookup(Value_Lookup lookup)
{
    g_value_lookup = lookup;
}

void CZT_Forgel_Network_Client::forget_header()
{
    // The memory stays: a frame may be handed out at this moment.
    m_reader.clear();
    ++m_dropped;
}

void CZT_Forgel_Network_Client::connect_socket(const QString &host, quint16 port)
{
    m_host = host;
    m_port = port;
    m_socket->connectToHost(m_host, m_port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    m_auto_reconnect = true;
    m_timer->start(m_reconnect_ms);
}

bool CZT_Forgel_Network_Client::connect_to_target(ZT_Routes::_route *route)
{
    if (!route) {
        close_connection();
        return false;
    }
    // The copy is taken before an empty relay host is filled in: what the
    // client hands on after this call (and what the relay log-in carries) is
    // the route as given; the filled-in host goes into the given route.
    const ZT_Routes::_route copy = *route;
    close_connection();
    m_route = copy;
    quint16 port = k_port_direct;
    QString host_text = QString::fromUtf8(route->m_str_ip);
    if (route->m_use_zt_dns_svr != 0) {
        port = m_relay_port;
        if (route->m_str_dns_vpn.isEmpty())
            route->m_str_dns_vpn = zt_relay_host();
        host_text = QString::fromUtf8(route->m_str_dns_vpn);
    }

    QString host;
    zt_split_host_port(host_text, port, &host, &port);
    connect_socket(host, port);
    return true;
}

bool CZT_Forgel_Network_Client::connect_to_relay(ZT_Routes::_route *route)
{
    if (!route) {
        close_connection();
        return false;
    }
    const ZT_Routes::_route copy = *route;
    close_connection();
    m_route = copy;
    connect_socket(QString::fromUtf8(zt_relay_host()), m_relay_port);
    return true;
}

void CZT_Forgel_Network_Client::close_connection()
{
    m_timer->stop();
    m_auto_reconnect = false;
    m_socket->abort();
    m_socket->close();
    slot_disconnected();
    forget_header();
}

void CZT_Forgel_Network_Client::drop_connection()
{
    m_socket->abort();
    if (m_connected)
        slot_disconnected();
    forget_header();
}

void CZT_Forgel_Network_Client::slot_timeout()
{
    // The kept route itself is given, so a retry through the relay server
    // fills an empty relay host into it, as into any caller's route.
    if (m_socket->state() == QAbstractSocket::UnconnectedState && m_auto_reconnect)
        connect_to_target(&m_route);
}

void CZT_Forgel_Network_Client::slot_connected()
{
    m_busy = false;
    m_connected = true;
    emit onConnectClient(true, m_route);
}

void CZT_Forgel_Network_Client::slot_disconnected()
{
    m_connected = false;
    m_busy = false;
    forget_header();
    emit onConnectClient(false, m_route);
}

void CZT_Forgel_Network_Client::slot_error(QAbstractSocket::SocketError socketError)
{
    TRACE(0, 4, "NETWORK_CLIENT::SLOT_ERROR: %d\n", int(socketError));
}

void CZT_Forgel_Network_Client::discard_waiting()
{
    m_socket->skip(m_socket->bytesAvailable());
    forget_header();
}

CZT_Forgel_Network_Client::Delivery CZT_Forgel_Network_Client::deliver_frames(const QElapsedTimer &slice,
                                                                              int *frames)
{
    QPointer<CZT_Forgel_Network_Client> self(this);
    for (;;) {
        if (*frames >= k_slice_frames || ((*frames & 7) == 7 && slice.elapsed() >= k_slice_ms))
            return Delivery::slice_over;
        CZT_Network_Msg msg;
        unsigned char *data = nullptr;
        const unsigned dropped = m_dropped;
        switch (m_reader.next(*m_crypt, msg, &data)) {
        case ZT_Frame_Reader::need_more:
            return Delivery::need_more;
        case ZT_Frame_Reader::bad_cob_id:
            TRACE(0, 4, "NETWORK_CLIENT::unknown cob_id: %d\n", int(msg.cob_id));
            discard_waiting();
            return Delivery::stopped;
        case ZT_Frame_Reader::implausible:
            TRACE(0, 4, "NETWORK_CLIENT::implausible header: id: %u, size: %u, size_padded: %u\n", msg.id, msg.size,
                  msg.size_padded);
            discard_waiting();
            return Delivery::stopped;
        case ZT_Frame_Reader::frame:
            break;
        }
        ++*frames;

        if (msg.id == zt_msg::k_telegram) {
            if (msg.size <= uint32_t(ZT_Addr_Tgm::k_head_size))
                continue;
            ZT_Addr_Tgm tgm;
            tgm.clear();
            const size_t n = std::min<size_t>({size_t(msg.size), sizeof(ZT_Addr_Tgm), size_t(msg.size_padded)});
            std::memcpy(&tgm, data, n);
            if (tgm.m_addr_group.is_null())
                continue;
            emit onDataReadClient(tgm);
        } else {
            emit onDataReadClient(&msg, data);
        }
        if (!self)
            return Delivery::gone;
        // A receiver closed or lost the link: what was waiting is gone.
        if (m_dropped != dropped)
            return Delivery::stopped;
    }
}

void CZT_Forgel_Network_Client::slot_readyRead()
{
    if (m_busy || m_resume_posted) {
        // A receiver runs an event loop, or a slice has just ended: the
        // resume goes on from where it is.
        m_missed = true;
        return;
    }
    m_busy = true;
    m_missed = false;
    QPointer<CZT_Forgel_Network_Client> self(this);
    QElapsedTimer slice;
    slice.start();
    int frames = 0;

    // The socket's bytes come into the reader a chunk at a time, and only
    // when every whole frame there has been delivered.
    bool more = false;
    for (;;) {
        const Delivery d = deliver_frames(slice, &frames);
        if (d == Delivery::gone)
            return;
        if (d == Delivery::slice_over) {
            more = true;
            break;
        }
        if (d == Delivery::stopped)
            break;
        const qint64 available = m_socket->bytesAvailable();
        if (available <= 0)
            break;
        const int want = int(std::min(available, k_read_chunk));
        const qint64 got = m_socket->read(m_reader.reserve(want), want);
        if (got <= 0)
            break;
        m_received_bytes += quint64(got);
        m_reader.commit(int(got));
    }
    m_busy = false;
    if (more || m_missed)
        post_resume();
}

bool CZT_Forgel_Network_Client::frames_waiting() const
{
    return m_resume_posted || m_missed || m_socket->bytesAvailable() > 0;
}

void CZT_Forgel_Network_Client::post_resume()
{
    // A posted call runs after the events posted before it (input among
    // them) and after the other sources of this turn of the event loop.
    if (m_resume_posted)
        return;
    m_resume_posted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_resume_posted = false;
            slot_readyRead();
        },
        Qt::QueuedConnection);
}

bool CZT_Forgel_Network_Client::send_msg(unsigned int id, unsigned int size, const void *payload)
{
    QByteArray frame;
    if (!zt_msg_build_frame(*m_crypt, id, payload, size, frame))
        return false;
    return m_socket->write(frame) == qint64(frame.size());
}

bool CZT_Forgel_Network_Client::send_cmd(unsigned int id)
{
    return m_connected && send_msg(id, 0, nullptr);
}

bool CZT_Forgel_Network_Client::send_text(unsigned int id, const char *text)
{
    if (!text)
        text = "";
    return m_connected && send_msg(id, unsigned(std::strlen(text)) + 1, text);
}

bool CZT_Forgel_Network_Client::send_text(unsigned int id, const QByteArray &text)
{
    // constData() is always zero-terminated; the text ends at its size.
    return m_connected && send_msg(id, unsigned(text.size()) + 1, text.constData());
}

bool CZT_Forgel_Network_Client::send_data(unsigned int id, unsigned int size, const void *payload)
{
    return m_connected && send_msg(id, payload ? size : 0, payload);
}

bool CZT_Forgel_Network_Client::send_data(unsigned int id, const QByteArray &data)
{
    return m_connected && send_msg(id, unsigned(data.size()), data.constData());
}

bool CZT_Forgel_Network_Client::send_netvar(const ZT_Addr_Tgm &tgm)
{
    if (tgm.m_data_length == 0)
        TRACE(0, 4, "ERROR::send_netvar: m_data_length==0\n");
    if (!m_connected)
        return false;
    // Never past the 300-byte record.
    const int data_length = std::max(0, std::min<int>(tgm.m_data_length, k_addr_data_size));
    return send_msg(zt_msg::k_telegram, unsigned(ZT_Addr_Tgm::k_head_size + data_length + 1), &tgm);
}

bool CZT_Forgel_Network_Client::send_value(const ZT_Addr &group, double value)
{
    ZT_Addr sender;
    ZT_Addr_Db *entry = g_value_lookup ? g_value_lookup(group, &sender) : zt_store_value_lookup(group, &sender);
    if (!entry)
        return false;
    entry->set_value(value);
    ZT_Addr_Tgm tgm;
    tgm.fill_from_addr_db(*entry, ZT_TGM_CMD_WRITE, 4, 2, sender);
    return send_netvar(tgm);
}

bool CZT_Forgel_Network_Client::send_file(unsigned int id, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size > qint64(k_msg_size_limit))
        return false;
    const QByteArray content = file.read(size);
    if (content.size() != size)
        return false;
    file.close();
    TRACE(0, 4, "NETWORK_CLIENT::TRANSVER: %s\n", path.toUtf8().constData());
    // Not connected or refused by the size limit: not sent, so false.
    return m_connected && send_msg(id, unsigned(content.size()), content.constData());
}
