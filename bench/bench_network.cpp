// Receive rate of the network client: the fake controller streams 200,000
// telegrams over loopback; compared with a bare loop that only deciphers
// the same bytes with OpenSSL.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "net/zt_forgel_network_client.h"
#include "tarno_valis_common/zt_crypt.h"

// The fake controller of the tests, built into this program as it stands.
#include "../tests/support/fake_controller.cpp"

namespace {

constexpr int k_telegrams = 200000;

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : k_telegrams;

    tt::Fake_Controller fake;
    if (!fake.listen()) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1\n");
        return 1;
    }
    CZT_Forgel_Network_Client client;
    long long received = 0;
    QObject::connect(&client, QOverload<ZT_Addr_Tgm>::of(&CZT_Forgel_Network_Client::onDataReadClient), &client,
                     [&received](ZT_Addr_Tgm) { ++received; });
    ZT_Routes::_route route;
    route.m_str_ip = fake.host_port();
    client.connect_to_target(&route);
    QElapsedTimer wait;
    wait.start();
    while (!client.m_connected && wait.elapsed() < 5000)
        tt::Fake_Controller::pump(5);
    if (!client.m_connected) {
        std::fprintf(stderr, "client did not connect\n");
        return 1;
    }

    // One data byte: 46-byte payload, 80-byte frame.
    QByteArray stream;
    stream.reserve(count * 80);
    for (int i = 0; i < count; ++i)
        stream += fake.frame(13, tt::Fake_Controller::telegram(1 + i % 31, i % 8, 1 + i % 255, QByteArray(1, char(i))));

    QElapsedTimer t;
    t.start();
    fake.send_raw(stream);
    while (received < count && t.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double client_s = double(t.nsecsElapsed()) / 1e9;
    if (received != count) {
        std::fprintf(stderr, "client received %lld of %d telegrams\n", received, count);
        return 1;
    }

    // The bare loop: decipher header and payload of each frame, nothing else.
    QByteArray copy = stream;
    auto *p = reinterpret_cast<unsigned char *>(copy.data());
    const int frame = stream.size() / count;
    QElapsedTimer b;
    b.start();
    for (int i = 0; i < count; ++i) {
        fake.cipher().decipher_in_place(p + i * frame, 32);
        fake.cipher().decipher_in_place(p + i * frame + 32, frame - 32);
    }
    const double bare_s = double(b.nsecsElapsed()) / 1e9;
    volatile unsigned char sink = p[copy.size() - 1];
    (void)sink;

    const double client_rate = count / client_s;
    const double bare_rate = count / bare_s;
    std::printf("telegrams: %d (%d-byte frames, %.1f MB)\n", count, frame, stream.size() / 1e6);
    std::printf("client over loopback: %.0f telegrams/s (%.3f s)\n", client_rate, client_s);
    std::printf("bare OpenSSL decipher: %.0f telegrams/s (%.3f s)\n", bare_rate, bare_s);
    std::printf("ratio bare/client: %.1f\n", bare_rate / client_rate);
    client.close_connection();
    return 0;
}
