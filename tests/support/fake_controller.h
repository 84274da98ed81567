// A stand-in for the controller (and for the relay server) in tests: a TCP
// server on 127.0.0.1 that builds and reads message frames on its own, with
// OpenSSL and explicit little-endian byte packing, independent of the
// program's framing code.
//
// It runs on the event loop of the calling thread (QTcpServer), so a QTest
// and the client under test share one thread; every wait_* function below
// runs the event loop while it waits.
//
// Typical use:
//
//   tt::Fake_Controller fake;
//   QVERIFY(fake.listen());                       // port 0: the system picks one
//   route.m_str_ip = fake.host_port();            // "127.0.0.1:<port>"
//   client.connect_to_target(&route);
//   QVERIFY(fake.wait_for_connections(1));
//   fake.on_message(9, 11);                       // answer log-in 9 with 11
//   QVERIFY(fake.wait_for_message(9));
//   fake.send_message(30, tt::Fake_Controller::text("..."));
//
// To look for trace lines, see support/fake_stdout.h.
//
// Frame layout (as the controller writes it): header of 32 bytes, all fields
// little-endian: id u32, size_padded u32, size u32, cob_id u32 (0x2172),
// time_sec i64, time_usec i64; then the payload with zero padding up to
// size_padded. Header and payload are enciphered with AES-256-ECB, each on
// its own. The key is ZT_Crypt::configured_key() unless set_key is called.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QTcpServer>
#include <functional>
#include <memory>

class QTcpSocket;

namespace tt {

// AES-256-ECB on whole 16-byte blocks, with contexts of its own.
class Fake_Cipher {
public:
    explicit Fake_Cipher(const QByteArray &key32);
    ~Fake_Cipher();
    Fake_Cipher(const Fake_Cipher &) = delete;
    Fake_Cipher &operator=(const Fake_Cipher &) = delete;
    // Length must be a multiple of 16.
    QByteArray encipher(const QByteArray &plain) const;
    QByteArray decipher(const QByteArray &cipher) const;
    void decipher_in_place(unsigned char *bytes, int length) const;

private:
    void *m_enc = nullptr;
    void *m_dec = nullptr;
};

// A header in clear, as packed into the frame.
struct Fake_Header {
    quint32 id = 0;
    quint32 size_padded = 0;
    quint32 size = 0;
    quint32 cob_id = 0x2172;
    qint64 time_sec = 0;
    qint64 time_usec = 0;
};

// One message as the fake received it.
struct Fake_Message {
    Fake_Header header;
    QByteArray payload;     // the first header.size bytes (bounded by size_padded)
    QByteArray padded;      // all size_padded deciphered bytes
    qint64 received_ms = 0; // receipt time, ms since 1970
    int connection = 0;     // serial number of the connection (1, 2, ...)
    quint32 id() const { return header.id; }
};

class Fake_Controller {
public:
    explicit Fake_Controller(const QByteArray &key32 = QByteArray()); // empty: configured key
    ~Fake_Controller();
    Fake_Controller(const Fake_Controller &) = delete;
    Fake_Controller &operator=(const Fake_Controller &) = delete;

    // --- listening -------------------------------------------------------
    // Listens on 127.0.0.1; port 0 lets the system choose. False on failure.
    bool listen(quint16 port = 0);
    quint16 port() const;
    // "127.0.0.1:<port>": the host text of a route that reaches this fake.
    QByteArray host_port() const;
    // Refuse: closes the listening socket and keeps the port bound without
    // listening, so connection attempts are refused and no other process
    // can take the port; off listens again on it. Open connections stay.
    void set_refuse(bool on);
    // Accept each new connection and close it at once.
    void set_accept_and_close(bool on);

    // --- connections -----------------------------------------------------
    int connection_count() const; // open now
    int accepted_count() const;   // accepted since construction
    bool wait_for_connections(int accepted, int timeout_ms = 5000);
    bool wait_for_no_connection(int timeout_ms = 5000);
    // Aborts every open connection (the client sees the peer vanish).
    void drop_connections();

    // --- script ----------------------------------------------------------
    // When message `id` arrives, answer `reply_id` with `reply_payload`
    // (bytes as given; use text() for a zero-terminated text). Rules for
    // the same id run in the order added; once = the rule is used up after
    // its first match.
    void on_message(quint32 id, quint32 reply_id, const QByteArray &reply_payload = QByteArray(), bool once = false);
    // Called for every received message after the rules; may send.
    void set_handler(std::function<void(Fake_Controller &, const Fake_Message &)> handler);
    void clear_script();

    // --- relay server ----------------------------------------------------
    // Acts as the relay server: 1000/1001 are answered with 1007 when
    // reachable, else 1006; with upstream_port set, the connection is then
    // joined to 127.0.0.1:upstream_port and every later byte is passed
    // both ways unchanged. 1008 is answered with 1009 and lookup_host as
    // text. Forwarded bytes are not recorded.
    void set_relay(bool reachable, quint16 upstream_port = 0, const QByteArray &lookup_host = QByteArray());

    // --- received --------------------------------------------------------
    const QList<Fake_Message> &received() const { return m_received; }
    QList<Fake_Message> received(quint32 id) const;
    int count(quint32 id) const;
    void clear_received();
    // Every byte received (all connections, before relay forwarding).
    const QByteArray &raw_received() const { return m_raw; }
    // Frames whose header failed (bad cob_id or implausible lengths); the
    // waiting bytes of that connection were dropped.
    int bad_frames() const { return m_bad_frames; }
    // Waits until a message with this id has been received (at any time
    // since the last clear_received); out gets the first such message.
    bool wait_for_message(quint32 id, int timeout_ms = 5000, Fake_Message *out = nullptr);
    bool wait_for_count(int messages, int timeout_ms = 5000);
    bool wait_for_raw(int bytes, int timeout_ms = 5000);

    // --- sending (to every open, not forwarded connection) ---------------
    bool send_message(quint32 id, const QByteArray &payload = QByteArray());
    bool send_raw(const QByteArray &bytes);
    // Waits until every connection has written its pending bytes.
    bool flush(int timeout_ms = 5000);
    // Hands the pending bytes to the system now, without the event loop
    // (with a short sleep after it the peer finds them all waiting at once).
    void push();

    // --- frames ----------------------------------------------------------
    // A regular frame with the current time.
    QByteArray frame(quint32 id, const QByteArray &payload) const;
    // Any header (fields as given, no checks) and payload bytes as given,
    // zero-filled to a multiple of 16 before encipherment.
    QByteArray frame(const Fake_Header &header, const QByteArray &payload) const;
    // Deciphers frames from bytes; stops at the first bad header or short
    // frame (*rest gets the unread bytes).
    QList<Fake_Message> parse_frames(const QByteArray &bytes, QByteArray *rest = nullptr) const;
    const Fake_Cipher &cipher() const { return *m_cipher; }

    // A zero-terminated text payload.
    static QByteArray text(const QByteArray &t);
    // Payload of message 13: the 44-byte head (module src/dst, command,
    // sender a.b.c, group m/n/s, data type, data length = data.size()), the
    // data bytes and one zero byte.
    static QByteArray telegram(int main, int middle, int sub, const QByteArray &data, int cmd = 2, int data_typ = 1,
                               int module_src = 2, int module_dst = 4, int sa = 1, int sb = 1, int sc = 1);
    // The 32 header bytes in clear.
    static QByteArray pack_header(const Fake_Header &h);
    static Fake_Header unpack_header(const unsigned char *bytes32);

    // Runs the event loop for about ms milliseconds.
    static void pump(int ms);

private:
    struct Conn;
    void on_new_connection();
    void on_ready_read(Conn *c);
    void on_message_in(Conn *c, const Fake_Message &m);
    void remove_conn(Conn *c);
    void write_to(Conn *c, const QByteArray &bytes);
    template <class Pred> bool wait_until(Pred pred, int timeout_ms);

    struct Rule {
        quint32 id;
        quint32 reply_id;
        QByteArray payload;
        bool once;
    };

    std::unique_ptr<Fake_Cipher> m_cipher;
    QTcpServer m_server;
    quint16 m_port = 0;
    int m_refuse_fd = -1; // bound, not listening, while refusing
    bool m_accept_and_close = false;
    QList<Conn *> m_conns;
    int m_accepted = 0;
    QList<Rule> m_rules;
    std::function<void(Fake_Controller &, const Fake_Message &)> m_handler;
    bool m_relay = false;
    bool m_relay_reachable = false;
    quint16 m_relay_upstream = 0;
    QByteArray m_relay_lookup_host;
    QList<Fake_Message> m_received;
    QByteArray m_raw;
    int m_bad_frames = 0;
};

} // namespace tt
