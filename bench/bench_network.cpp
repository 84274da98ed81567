// Receive rate of the network client alone: a sender thread of its own
// streams telegrams over loopback (built before the clock starts, so none of
// the sender's work is in the client's figure); compared in the same run
// with a bare floor that does the same work - a QTcpSocket that reads the
// same stream from the same kind of sender and deciphers every frame with
// OpenSSL - and with a bare loop that only deciphers the bytes, no socket.
// The sides run interleaved, the order turned every round, after a warm-up
// round; every run checks that all telegrams arrived with their data.
// Exits 1 when a goal is missed or a check fails.
//
//   bench_network [telegrams] [rounds]     (default 400,000 and 7)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QtEndian>
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "bench_loopback.h"
#include "bench_timing.h"
#include "net/zt_forgel_network_client.h"
#include "tarno_valis_common/zt_crypt.h"

// The fake controller of the tests (framing and cipher of its own), built
// into this program as it stands.
#include "../tests/support/fake_controller.cpp"

namespace {

constexpr int k_telegrams = 400000;

// A listening socket on 127.0.0.1 and a thread that accepts one connection
// and writes the stream once told to.
class Stream_Sender {
public:
    explicit Stream_Sender(const QByteArray &stream) : m_stream(stream)
    {
        m_listen = bench::listen_loopback(&m_port);
        if (m_listen < 0)
            return;
        m_thread = std::thread([this] { run(); });
    }
    ~Stream_Sender()
    {
        m_go = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_listen >= 0)
            ::close(m_listen);
    }

    quint16 port() const { return m_port; }
    bool accepted() const { return m_accepted; }
    void go() { m_go = true; }
    bool failed() const { return m_failed; }

private:
    void run()
    {
        const int fd = ::accept(m_listen, nullptr, nullptr);
        if (fd < 0) {
            m_failed = true;
            return;
        }
        m_accepted = true;
        while (!m_go)
            std::this_thread::yield();
        const char *p = m_stream.constData();
        size_t left = size_t(m_stream.size());
        while (left > 0) {
            const ssize_t n = ::send(fd, p, left, MSG_NOSIGNAL);
            if (n <= 0) {
                m_failed = true;
                break;
            }
            p += n;
            left -= size_t(n);
        }
        // Keep the connection until the client has read everything.
        char b;
        ::recv(fd, &b, 1, 0);
        ::close(fd);
    }

    const QByteArray &m_stream;
    int m_listen = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_accepted{false};
    std::atomic<bool> m_go{false};
    std::atomic<bool> m_failed{false};
};



// Runs events until the receiver is linked to the sender, then times the
// stream until count telegrams have arrived (or the sender failed); false
// when the link did not come up.
template <class Linked>
bool time_stream(Stream_Sender &sender, Linked linked, const long long &received, int count, bench::Sample *sample)
{
    QElapsedTimer wait;
    wait.start();
    while ((!linked() || !sender.accepted()) && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!linked() || !sender.accepted())
        return false;
    bench::Stopwatch w;
    sender.go();
    while (received < count && wait.elapsed() < 120000 && !sender.failed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    *sample = w.elapsed();
    return true;
}

// One run of the client over loopback; false when telegrams went missing.
bool client_run(const QByteArray &stream, int count, long long expected, bench::Sample *sample)
{
    Stream_Sender sender(stream);
    if (!sender.port())
        return false;
    CZT_Forgel_Network_Client client;
    long long received = 0;
    long long checksum = 0;
    QObject::connect(&client, QOverload<ZT_Addr_Tgm>::of(&CZT_Forgel_Network_Client::onDataReadClient), &client,
                     [&](ZT_Addr_Tgm t) {
                         ++received;
                         checksum += t.m_data[0];
                     });
    ZT_Routes::_route route;
    route.m_str_ip = "127.0.0.1:" + QByteArray::number(sender.port());
    client.connect_to_target(&route);
    if (!time_stream(sender, [&client] { return client.m_connected; }, received, count, sample))
        return false;
    client.close_connection();
    return received == count && checksum == expected;
}

// The bare floor over loopback: a QTcpSocket reads the stream, each whole
// frame's header and payload are deciphered in place and its first data
// byte counted; false when telegrams went missing.
bool bare_socket_run(const tt::Fake_Controller &framer, const QByteArray &stream, int count, long long expected,
                     bench::Sample *sample)
{
    Stream_Sender sender(stream);
    if (!sender.port())
        return false;
    QTcpSocket socket;
    QByteArray buffer;
    long long received = 0, checksum = 0;
    QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [&] {
        buffer += socket.readAll();
        auto *p = reinterpret_cast<unsigned char *>(buffer.data());
        int at = 0;
        while (buffer.size() - at >= 32) {
            unsigned char head[32];
            std::memcpy(head, p + at, 32);
            framer.cipher().decipher_in_place(head, 32);
            const int padded = int(qFromLittleEndian<quint32>(head + 4));
            if (buffer.size() - at < 32 + padded)
                break;
            framer.cipher().decipher_in_place(p + at + 32, padded);
            if (qFromLittleEndian<quint32>(head) == 13) {
                ++received;
                checksum += p[at + 32 + ZT_Addr_Tgm::k_head_size];
            }
            at += 32 + padded;
        }
        buffer.remove(0, at);
    });
    socket.connectToHost(QStringLiteral("127.0.0.1"), sender.port());
    if (!time_stream(sender, [&socket] { return socket.state() == QAbstractSocket::ConnectedState; }, received,
                     count, sample))
        return false;
    socket.abort();
    return received == count && checksum == expected;
}

// The bare loop: decipher header and payload of each frame, nothing else.
bench::Sample bare_run(const tt::Fake_Controller &framer, const QByteArray &stream, int count, int frame)
{
    QByteArray copy = stream;
    auto *p = reinterpret_cast<unsigned char *>(copy.data());
    bench::Stopwatch w;
    for (int i = 0; i < count; ++i) {
        framer.cipher().decipher_in_place(p + i * frame, 32);
        framer.cipher().decipher_in_place(p + i * frame + 32, frame - 32);
    }
    const bench::Sample s = w.elapsed();
    volatile unsigned char sink = p[copy.size() - 1];
    (void)sink;
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : k_telegrams;
    const int rounds = argc > 2 ? std::max(3, std::atoi(argv[2])) : 7;

    // One data byte: 46-byte payload, 80-byte frame.
    tt::Fake_Controller framer;
    QByteArray stream;
    stream.reserve(count * 80);
    long long expected = 0;
    for (int i = 0; i < count; ++i) {
        stream += framer.frame(13, tt::Fake_Controller::telegram(1 + i % 31, i % 8, 1 + i % 255, QByteArray(1, char(i))));
        expected += uchar(char(i));
    }
    const int frame = stream.size() / count;

    bench::Series client, bare, bare_socket;
    for (int r = 0; r <= rounds; ++r) {
        for (int k : bench::round_order(3, r)) {
            bench::Sample s;
            if (k == 0) {
                if (!client_run(stream, count, expected, &s)) {
                    std::fprintf(stderr, "the client did not receive every telegram intact\n");
                    return 1;
                }
            } else if (k == 1) {
                if (!bare_socket_run(framer, stream, count, expected, &s)) {
                    std::fprintf(stderr, "the bare socket did not receive every telegram intact\n");
                    return 1;
                }
            } else {
                s = bare_run(framer, stream, count, frame);
            }
            if (r > 0)
                (k == 0 ? client : k == 1 ? bare_socket : bare).add(s);
        }
    }
    const double client_rate = count / (client.wall_median() / 1e3);
    const double bare_rate = count / (bare.wall_median() / 1e3);
    const double share = 1.0 / bench::pair_ratio(client.wall, bare.wall);
    std::printf("telegrams: %d (%d-byte frames, %.1f MB), sent by a thread of its own; %d rounds after a warm-up\n",
                count, frame, stream.size() / 1e6, rounds);
    std::printf("client over loopback: %.0f telegrams/s (median %.3f s)  (target >= 2000000)  %s\n", client_rate,
                client.wall_median() / 1e3, client_rate >= 2e6 ? "ok" : "BELOW");
    std::printf("bare QTcpSocket over loopback: %.0f telegrams/s (median %.3f s)\n",
                count / (bare_socket.wall_median() / 1e3), bare_socket.wall_median() / 1e3);
    std::printf("bare OpenSSL decipher: %.0f telegrams/s (median %.3f s)\n", bare_rate, bare.wall_median() / 1e3);
    std::printf("client / bare QTcpSocket (median of the rounds' pairs, no target): %.3f\n",
                1.0 / bench::pair_ratio(client.wall, bare_socket.wall));
    std::printf("client / bare (median of the rounds' pairs): %.3f  (target >= 0.1)  %s\n", share,
                share >= 0.1 ? "ok" : "BELOW");
    bench::Goals goals;
    goals.goal(client_rate >= 2e6, "the client receives at least 2,000,000 telegrams/s");
    goals.goal(share >= 0.1, "the client reaches a tenth of the bare decipher's rate");
    return goals.finish();
}
