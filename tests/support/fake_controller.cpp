/*
 * Plays the controller's side of a TCP connection on the loopback address, inside the test's own
 * event loop. Incoming bytes are gathered per connection, cut into enciphered frames, recorded,
 * and then answered by the relay, the reply rules and the handler, in that order. A relay
 * connection can be joined to another local port, after which its bytes pass through undecoded.
 * The waiting methods run a nested event loop until the records or the connection list meet a
 * condition, so client and fake can share a thread.
 */
#include "fake_controller.h"

#include "tarno_valis_common/zt_crypt.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <openssl/evp.h>
#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tt {

namespace {

// Stores the lowest byte first whatever the machine's byte order: 0x2172 becomes 72 21 00 00.
void put32(unsigned char *p, quint32 v)
{
    p[0] = uchar(v);
    p[1] = uchar(v >> 8);
    p[2] = uchar(v >> 16);
    p[3] = uchar(v >> 24);
}

void put64(unsigned char *p, qint64 s)
{
    const quint64 v = quint64(s);
    for (int i = 0; i < 8; ++i)
        p[i] = uchar(v >> (8 * i));
}

quint32 get32(const unsigned char *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

qint64 get64(const unsigned char *p)
{
    // Goes from the highest byte down, so that p[0] ends in the lowest eight bits, the reverse of
    // put64.
    quint64 v = 0;
    for (int i = 7; i >= 0; --i)
        v = v << 8 | p[i];
    return qint64(v);
}

// Works in place and never finalises the context, which can therefore serve one call after
// another. The length must be a multiple of 16, or the context would hold back the odd bytes and
// mix them into the next call.
void ecb_run(void *ctx, unsigned char *bytes, int length)
{
    int outl = 0;
    if (length > 0)
        EVP_CipherUpdate(static_cast<EVP_CIPHER_CTX *>(ctx), bytes, &outl, bytes, length);
}

int padded(int n)
{
    // Rounds up to whole 16-byte blocks: 0 stays 0, 1 and 16 give 16, 17 gives 32.
    return (n + 15) / 16 * 16;
}

} // namespace

// ---------------------------------------------------------------- cipher

Fake_Cipher::Fake_Cipher(const QByteArray &key32)
{
    // The cipher reads 32 key bytes from this pointer without a length check here, so the caller
    // must pass a key of that size.
    const auto *k = reinterpret_cast<const unsigned char *>(key32.constData());
    auto *e = EVP_CIPHER_CTX_new();
    auto *d = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(e, EVP_aes_256_ecb(), nullptr, k, nullptr, 1);
    EVP_CipherInit_ex(d, EVP_aes_256_ecb(), nullptr, k, nullptr, 0);
    // Without padding each update returns as many bytes as it was given; with it, deciphering
    // would hold back the last block until a final call.
    EVP_CIPHER_CTX_set_padding(e, 0);
    EVP_CIPHER_CTX_set_padding(d, 0);
    m_enc = e;
    m_dec = d;
}

Fake_Cipher::~Fake_Cipher()
{
    EVP_CIPHER_CTX_free(static_cast<EVP_CIPHER_CTX *>(m_enc));
    EVP_CIPHER_CTX_free(static_cast<EVP_CIPHER_CTX *>(m_dec));
}

QByteArray Fake_Cipher::encipher(const QByteArray &plain) const
{
    QByteArray out(plain);
    // Rounds down to whole blocks. Of 20 bytes the first 16 are enciphered and the last 4 stay as
    // they were, so callers pad beforehand.
    ecb_run(m_enc, reinterpret_cast<unsigned char *>(out.data()), out.size() & ~15);
    return out;
}

QByteArray Fake_Cipher::decipher(const QByteArray &cipher) const
{
    QByteArray out(cipher);
    decipher_in_place(reinterpret_cast<unsigned char *>(out.data()), out.size());
    return out;
}

void Fake_Cipher::decipher_in_place(unsigned char *bytes, int length) const
{
    ecb_run(m_dec, bytes, length & ~15);
}

// ---------------------------------------------------------------- frames

QByteArray Fake_Controller::pack_header(const Fake_Header &h)
{
    // Four 32-bit and two 64-bit fields fill exactly two cipher blocks, so a header can be
    // deciphered before its body has arrived. unpack_header must keep the same offsets.
    unsigned char p[32];
    put32(p, h.id);
    put32(p + 4, h.size_padded);
    put32(p + 8, h.size);
    put32(p + 12, h.cob_id);
    put64(p + 16, h.time_sec);
    put64(p + 24, h.time_usec);
    return QByteArray(reinterpret_cast<const char *>(p), int(sizeof p));
}

Fake_Header Fake_Controller::unpack_header(const unsigned char *p)
{
    Fake_Header h;
    h.id = get32(p);
    h.size_padded = get32(p + 4);
    h.size = get32(p + 8);
    h.cob_id = get32(p + 12);
    h.time_sec = get64(p + 16);
    h.time_usec = get64(p + 24);
    return h;
}

QByteArray Fake_Controller::frame(const Fake_Header &header, const QByteArray &payload) const
{
    // The header goes out as given, without comparing its sizes with the payload; a caller can
    // thus build a frame whose sizes disagree. The body is filled with zero bytes to a whole
    // block, and an empty payload adds no body.
    QByteArray body(payload);
    body.append(QByteArray(padded(body.size()) - body.size(), '\0'));
    return m_cipher->encipher(pack_header(header)) + m_cipher->encipher(body);
}

QByteArray Fake_Controller::frame(quint32 id, const QByteArray &payload) const
{
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    Fake_Header h;
    h.id = id;
    // The size counts the payload alone and size_padded what really follows the header: 5 bytes
    // give 5 and 16.
    h.size = quint32(payload.size());
    h.size_padded = quint32(padded(payload.size()));
    h.time_sec = ms / 1000;
    // The milliseconds left over, as microseconds: 1234567 ms gives 1234 s and 567000 us.
    h.time_usec = ms % 1000 * 1000;
    return frame(h, payload);
}

QList<Fake_Message> Fake_Controller::parse_frames(const QByteArray &bytes, QByteArray *rest) const
{
    QList<Fake_Message> out;
    int pos = 0;
    // Both breaks leave pos at the start of the frame that was not taken, so *rest begins with its
    // header, whether it is incomplete or invalid.
    while (bytes.size() - pos >= 32) {
        unsigned char head[32];
        std::memcpy(head, bytes.constData() + pos, 32);
        m_cipher->decipher_in_place(head, 32);
        Fake_Message m;
        m.header = unpack_header(head);
        const quint32 sp = m.header.size_padded;
        // These checks must come before the sizes are used: the upper limit keeps them within an
        // int, and size may not exceed size_padded, since the payload is cut out of the padded
        // body.
        if (m.header.cob_id != 0x2172 || sp % 16 != 0 || sp < m.header.size || sp > 0xFFFFE0u)
            break;
        if (quint64(bytes.size() - pos) < 32 + quint64(sp))
            break;
        m.padded = m_cipher->decipher(bytes.mid(pos + 32, int(sp)));
        m.payload = m.padded.left(int(m.header.size));
        pos += 32 + int(sp);
        out.append(m);
    }
    if (rest)
        *rest = bytes.mid(pos);
    return out;
}

QByteArray Fake_Controller::text(const QByteArray &t)
{
    QByteArray out(t);
    // The closing zero belongs to the payload and is counted in its size: "abc" gives 4 bytes.
    out.append('\0');
    return out;
}

QByteArray Fake_Controller::telegram(int main, int middle, int sub, const QByteArray &data, int cmd, int data_typ,
                                     int module_src, int module_dst, int sa, int sb, int sc)
{
    // Eleven 32-bit fields make 44 bytes, then come the data and one zero byte. Two data bytes
    // give 47 bytes in all, while the length field still says 2.
    QByteArray out(44 + data.size() + 1, '\0');
    auto *p = reinterpret_cast<unsigned char *>(out.data());
    const int head[11] = {module_src, module_dst, cmd, sa, sb, sc, main, middle, sub, data_typ, int(data.size())};
    for (int i = 0; i < 11; ++i)
        put32(p + 4 * i, quint32(head[i]));
    std::memcpy(p + 44, data.constData(), size_t(data.size()));
    return out;
}

// ---------------------------------------------------------------- server

struct Fake_Controller::Conn {
    // Both sockets have no parent and belong to this record; whoever deletes it must also dispose
    // of them.
    QTcpSocket *socket = nullptr;
    QTcpSocket *upstream = nullptr; // relay: joined connection
    // Once set, arriving bytes go to the upstream and are no longer decoded or recorded.
    bool forwarding = false;
    QByteArray buffer;
    QByteArray pending_up; // bytes for the upstream until it is connected
    int serial = 0;
};

// A key that is not 32 bytes long is replaced by the configured one, so the cipher always gets the
// size it needs.
Fake_Controller::Fake_Controller(const QByteArray &key32)
    : m_cipher(new Fake_Cipher(key32.size() == 32 ? key32 : ZT_Crypt::configured_key()))
{
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { on_new_connection(); });
}

Fake_Controller::~Fake_Controller()
{
    if (m_refuse_fd >= 0)
        ::close(m_refuse_fd);
    m_server.close();
    for (Conn *c : m_conns) {
        // Cut the signals before abort(), which emits disconnected at once; remove_conn would
        // otherwise change the list during this loop and delete c too early.
        QObject::disconnect(c->socket, nullptr, &m_server, nullptr);
        c->socket->abort();
        delete c->socket;
        if (c->upstream) {
            QObject::disconnect(c->upstream, nullptr, &m_server, nullptr);
            c->upstream->abort();
            delete c->upstream;
        }
        delete c;
    }
}

bool Fake_Controller::listen(quint16 port)
{
    if (!m_server.listen(QHostAddress::LocalHost, port))
        return false;
    // Kept apart from the server, because set_refuse closes it and later needs the same port
    // again.
    m_port = m_server.serverPort();
    return true;
}

quint16 Fake_Controller::port() const
{
    return m_port;
}

QByteArray Fake_Controller::host_port() const
{
    return "127.0.0.1:" + QByteArray::number(m_port);
}

void Fake_Controller::set_refuse(bool on)
{
    if (on) {
        // Closing the server stops new connections only; those already accepted live on.
        m_server.close();
        if (m_refuse_fd < 0 && m_port != 0) {
            // This socket is bound but never listens, so connection attempts are refused while no
            // other program can take the port. Before the first listen() there is no port to hold.
            m_refuse_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const int one = 1;
            ::setsockopt(m_refuse_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(m_port);
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::bind(m_refuse_fd, reinterpret_cast<const sockaddr *>(&a), sizeof a) != 0)
                qWarning("fake controller: port %u not held while refusing", unsigned(m_port));
        }
        return;
    }
    // The holding socket must go first, or the server could not listen on the port again.
    if (m_refuse_fd >= 0) {
        ::close(m_refuse_fd);
        m_refuse_fd = -1;
    }
    if (!m_server.isListening())
        m_server.listen(QHostAddress::LocalHost, m_port);
}

void Fake_Controller::set_accept_and_close(bool on)
{
    m_accept_and_close = on;
}

int Fake_Controller::connection_count() const
{
    return m_conns.size();
}

int Fake_Controller::accepted_count() const
{
    return m_accepted;
}

void Fake_Controller::on_new_connection()
{
    while (QTcpSocket *s = m_server.nextPendingConnection()) {
        // Counts connections that are closed at once too, so a test can see that an attempt was
        // made.
        ++m_accepted;
        if (m_accept_and_close) {
            s->abort();
            s->deleteLater();
            continue;
        }
        auto *c = new Conn;
        c->socket = s;
        c->serial = m_accepted;
        // The server is the parent of a pending socket; detaching it leaves the deletion to this
        // class alone.
        s->setParent(nullptr);
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_conns.append(c);
        QObject::connect(s, &QTcpSocket::readyRead, &m_server, [this, c] { on_ready_read(c); });
        QObject::connect(s, &QTcpSocket::disconnected, &m_server, [this, c] { remove_conn(c); });
        // Bytes that came before readyRead was connected raise no signal here, so they are fetched
        // now. The call may delete c, which is not used after it.
        if (s->bytesAvailable() > 0)
            on_ready_read(c);
    }
}

void Fake_Controller::remove_conn(Conn *c)
{
    // The pointer is only compared until the list confirms it, so a second call for the same
    // connection does nothing.
    if (!m_conns.removeOne(c))
        return;
    QObject::disconnect(c->socket, nullptr, &m_server, nullptr);
    // Deleted later because this runs inside the socket's own disconnected signal.
    c->socket->deleteLater();
    if (c->upstream) {
        QObject::disconnect(c->upstream, nullptr, &m_server, nullptr);
        c->upstream->abort();
        c->upstream->deleteLater();
    }
    delete c;
}

void Fake_Controller::drop_connections()
{
    // Walks a copy, as each round takes an entry out of m_conns. A handler may call this while
    // on_ready_read is still at work, hence the later deletion of the sockets.
    const QList<Conn *> all = m_conns;
    for (Conn *c : all) {
        QObject::disconnect(c->socket, nullptr, &m_server, nullptr);
        c->socket->abort();
        m_conns.removeOne(c);
        c->socket->deleteLater();
        if (c->upstream) {
            QObject::disconnect(c->upstream, nullptr, &m_server, nullptr);
            c->upstream->abort();
            c->upstream->deleteLater();
        }
        delete c;
    }
}

void Fake_Controller::write_to(Conn *c, const QByteArray &bytes)
{
    c->socket->write(bytes);
}

void Fake_Controller::on_ready_read(Conn *c)
{
    const QByteArray in = c->socket->readAll();
    if (in.isEmpty())
        return;
    if (c->forwarding) {
        if (c->upstream && c->upstream->state() == QAbstractSocket::ConnectedState)
            c->upstream->write(in);
        else
            c->pending_up.append(in);
        return;
    }
    m_raw.append(in);
    // A read may end anywhere in a frame; the remainder waits here for the next one.
    c->buffer.append(in);
    const int serial = c->serial;
    while (c->buffer.size() >= 32 && !c->forwarding) {
        unsigned char head[32];
        std::memcpy(head, c->buffer.constData(), 32);
        m_cipher->decipher_in_place(head, 32);
        Fake_Message m;
        m.header = unpack_header(head);
        const quint32 sp = m.header.size_padded;
        if (m.header.cob_id != 0x2172 || sp % 16 != 0 || sp < m.header.size || sp > 0xFFFFE0u) {
            // After a bad header the start of the next frame is unknown, so everything buffered is
            // dropped. The connection stays open.
            ++m_bad_frames;
            c->buffer.clear();
            return;
        }
        if (quint64(c->buffer.size()) < 32 + quint64(sp))
            return;
        m.padded = m_cipher->decipher(c->buffer.mid(32, int(sp)));
        m.payload = m.padded.left(int(m.header.size));
        m.received_ms = QDateTime::currentMSecsSinceEpoch();
        m.connection = serial;
        // Taken off before anyone is told of the message: a handler that pumps events can bring
        // another read here, which must start at the next frame.
        c->buffer.remove(0, 32 + int(sp));
        m_received.append(m);
        on_message_in(c, m);
        // The handler may have dropped the connections, and c is then deleted; even the loop
        // condition must not touch it.
        if (!m_conns.contains(c))
            return; // dropped by a handler
    }
    // Bytes behind the message that began the forwarding are meant for the upstream. They are
    // queued, or written at once if it is already connected.
    if (c->forwarding && !c->buffer.isEmpty()) {
        c->pending_up.append(c->buffer);
        c->buffer.clear();
        if (c->upstream && c->upstream->state() == QAbstractSocket::ConnectedState) {
            c->upstream->write(c->pending_up);
            c->pending_up.clear();
        }
    }
}

void Fake_Controller::on_message_in(Conn *c, const Fake_Message &m)
{
    if (m_relay) {
        if (m.id() == 1000 || m.id() == 1001) {
            if (!m_relay_reachable) {
                write_to(c, frame(1006, QByteArray()));
            } else {
                // Written before the upstream exists, so the client gets this answer ahead of
                // anything forwarded. With upstream port 0 it is the only effect, and the
                // connection goes on being decoded.
                write_to(c, frame(1007, QByteArray()));
                if (m_relay_upstream != 0) {
                    c->forwarding = true;
                    c->upstream = new QTcpSocket;
                    QTcpSocket *up = c->upstream;
                    // These lambdas hold a bare c. That works because each place that deletes c
                    // first disconnects the upstream from m_server.
                    QObject::connect(up, &QTcpSocket::connected, &m_server, [c, up] {
                        if (!c->pending_up.isEmpty())
                            up->write(c->pending_up);
                        c->pending_up.clear();
                    });
                    QObject::connect(up, &QTcpSocket::readyRead, &m_server,
                                     [c, up] { c->socket->write(up->readAll()); });
                    // Closes the client's side once its pending bytes are written; its own
                    // disconnected signal then leads to remove_conn.
                    QObject::connect(up, &QTcpSocket::disconnected, &m_server, [c] { c->socket->disconnectFromHost(); });
                    up->connectToHost(QHostAddress::LocalHost, m_relay_upstream);
                }
            }
        } else if (m.id() == 1008) {
            write_to(c, frame(1009, text(m_relay_lookup_host)));
        }
    }
    for (int i = 0; i < m_rules.size(); ++i) {
        if (m_rules[i].id != m.id())
            continue;
        // Copied because removeAt would invalidate a reference. The i-- makes up for the shift: if
        // rule 0 is removed, i becomes -1 and the loop goes on with the former rule 1 at index 0.
        // Every matching rule answers, in the order added.
        const Rule r = m_rules[i];
        if (r.once)
            m_rules.removeAt(i--);
        write_to(c, frame(r.reply_id, r.payload));
    }
    // Called last, after the message is recorded and the rules have answered, since it may delete
    // c.
    if (m_handler)
        m_handler(*this, m);
}

void Fake_Controller::on_message(quint32 id, quint32 reply_id, const QByteArray &reply_payload, bool once)
{
    m_rules.append(Rule{id, reply_id, reply_payload, once});
}

void Fake_Controller::set_handler(std::function<void(Fake_Controller &, const Fake_Message &)> handler)
{
    m_handler = std::move(handler);
}

void Fake_Controller::clear_script()
{
    // Leaves the relay settings and the records of received messages as they are.
    m_rules.clear();
    m_handler = nullptr;
}

void Fake_Controller::set_relay(bool reachable, quint16 upstream_port, const QByteArray &lookup_host)
{
    // Works beside the rules, which still answer the same messages afterwards. Connections already
    // forwarding keep their upstream.
    m_relay = true;
    m_relay_reachable = reachable;
    m_relay_upstream = upstream_port;
    m_relay_lookup_host = lookup_host;
}

QList<Fake_Message> Fake_Controller::received(quint32 id) const
{
    QList<Fake_Message> out;
    for (const Fake_Message &m : m_received)
        if (m.id() == id)
            out.append(m);
    return out;
}

int Fake_Controller::count(quint32 id) const
{
    int n = 0;
    for (const Fake_Message &m : m_received)
        n += m.id() == id ? 1 : 0;
    return n;
}

void Fake_Controller::clear_received()
{
    // The connections' own buffers stay, so a frame that is half received is still completed and
    // recorded afterwards. The count of accepted connections is not reset either.
    m_received.clear();
    m_raw.clear();
    m_bad_frames = 0;
}

bool Fake_Controller::send_message(quint32 id, const QByteArray &payload)
{
    return send_raw(frame(id, payload));
}

bool Fake_Controller::send_raw(const QByteArray &bytes)
{
    bool any = false;
    for (Conn *c : m_conns) {
        // A forwarding client hears from its upstream, and frames put in between would break into
        // that stream.
        if (c->forwarding)
            continue;
        write_to(c, bytes);
        any = true;
    }
    // True means written to at least one socket, not that a client has read it; flush() or push()
    // moves the bytes on.
    return any;
}

bool Fake_Controller::flush(int timeout_ms)
{
    // Waits until the sockets' write buffers are empty, which means handed to the system.
    return wait_until(
        [this] {
            for (Conn *c : m_conns)
                if (c->socket->bytesToWrite() > 0)
                    return false;
            return true;
        },
        timeout_ms);
}

void Fake_Controller::push()
{
    for (Conn *c : m_conns)
        while (c->socket->bytesToWrite() > 0 && c->socket->flush()) {
        }
}

void Fake_Controller::pump(int ms)
{
    // Other events are handled during these ms milliseconds, including new connections, reads and
    // timers, so a test's objects can change meanwhile.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

template <class Pred> bool Fake_Controller::wait_until(Pred pred, int timeout_ms)
{
    QElapsedTimer t;
    t.start();
    // Tested before the first pump, so a condition already met returns at once, and once more at
    // the timeout, so a change in the last round still counts.
    while (!pred()) {
        if (t.elapsed() > timeout_ms)
            return pred();
        pump(5);
    }
    return true;
}

bool Fake_Controller::wait_for_connections(int accepted, int timeout_ms)
{
    // Compares with the total since construction; to wait for a new connection, pass
    // accepted_count() + 1 taken before it is made.
    return wait_until([this, accepted] { return m_accepted >= accepted; }, timeout_ms);
}

bool Fake_Controller::wait_for_no_connection(int timeout_ms)
{
    return wait_until([this] { return m_conns.isEmpty(); }, timeout_ms);
}

bool Fake_Controller::wait_for_message(quint32 id, int timeout_ms, Fake_Message *out)
{
    // A message already on record satisfies this at once, and *out gets the oldest with that id.
    // Call clear_received() first to wait for a fresh one.
    const bool ok = wait_until([this, id] { return count(id) > 0; }, timeout_ms);
    if (ok && out)
        *out = received(id).first();
    return ok;
}

bool Fake_Controller::wait_for_count(int messages, int timeout_ms)
{
    // Counts recorded messages of all ids and connections together.
    return wait_until([this, messages] { return m_received.size() >= messages; }, timeout_ms);
}

bool Fake_Controller::wait_for_raw(int bytes, int timeout_ms)
{
    // Counts bytes as they arrived, still enciphered, including unfinished and rejected frames,
    // but none read while forwarding.
    return wait_until([this, bytes] { return m_raw.size() >= bytes; }, timeout_ms);
}

} // namespace tt
