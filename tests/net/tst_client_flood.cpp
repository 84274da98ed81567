// The network client under a flood from the fake controller on 127.0.0.1,
// sent from a thread of its own: while the GUI thread is blocked the kernel's
// window throttles the sender, and the program holds little of what waits.
#include <QtTest>

#include <QThread>
#include <atomic>
#include <cstring>

#include "net/zt_forgel_network_client.h"
#include "net_client_fixture.h"
#include "support/fake_controller.h"
#include "support/test_registry.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TST_ASAN 1
#endif
#ifdef TST_ASAN
#include <sanitizer/allocator_interface.h>
#endif

using nc::direct_route;
using nc::wait_for;
using tt::Fake_Controller;

namespace {

// Bytes the program holds: the heap in use under the address sanitizer
// (its quarantine keeps freed blocks in the resident set), else the
// resident set.
qint64 held_bytes()
{
#ifdef TST_ASAN
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLongLong() * 4096 : 0;
#endif
}

// Telegrams of 255 data bytes (336 bytes framed); the first four data bytes
// count them.
QByteArray numbered_telegram(const Fake_Controller &fake, int i)
{
    QByteArray data(255, char(i));
    std::memcpy(data.data(), &i, sizeof i);
    return fake.frame(13, Fake_Controller::telegram(5, (i / 250) % 8, 1 + i % 250, data));
}

// A fake controller on a thread of its own that sends `count` telegrams once
// `go` is set, about 1 MB at a time.
class Sender_Thread : public QThread {
public:
    explicit Sender_Thread(int count) : m_count(count) {}
    std::atomic<int> port{0};
    std::atomic<bool> go{false};
    std::atomic<bool> done{false};
    std::atomic<bool> failed{false};
    std::atomic<bool> stop{false};

protected:
    void run() override
    {
        Fake_Controller fake;
        if (!fake.listen()) {
            failed = true;
            return;
        }
        port = fake.port();
        if (!fake.wait_for_connections(1, 10000)) {
            failed = true;
            return;
        }
        while (!go && !stop)
            Fake_Controller::pump(5);
        constexpr int k_piece = 3000;
        for (int i = 0; i < m_count && !failed && !stop;) {
            QByteArray piece;
            piece.reserve(k_piece * 336);
            for (int k = 0; k < k_piece && i < m_count; ++k, ++i)
                piece += numbered_telegram(fake, i);
            fake.send_raw(piece);
            if (!fake.flush(120000))
                failed = true;
        }
        done = true;
        while (!stop)
            Fake_Controller::pump(20);
    }

private:
    int m_count;
};

} // namespace

class Tst_Client_Flood : public QObject {
    Q_OBJECT
private slots:
    void blocked_gui_holds_little();
};

// 64 MB offered while the GUI thread is blocked for 5 s: the program grows by
// less than 16 MB, and every telegram arrives afterwards, in order.
void Tst_Client_Flood::blocked_gui_holds_little()
{
    constexpr int k_count = 64 * 1024 * 1024 / 336;
    Sender_Thread sender(k_count);
    sender.start();
    QVERIFY(wait_for([&] { return sender.port != 0 || sender.failed; }));
    QVERIFY(!sender.failed);

    CZT_Forgel_Network_Client client;
    ZT_Routes::_route r;
    r.m_str_ip = "127.0.0.1:" + QByteArray::number(int(sender.port));
    QVERIFY(client.connect_to_target(&r));
    QVERIFY(wait_for([&] { return client.m_connected; }));

    int next = 0;
    bool in_order = true;
    qint64 peak = 0;
    connect(&client, QOverload<ZT_Addr_Tgm>::of(&CZT_Forgel_Network_Client::onDataReadClient), this,
            [&](ZT_Addr_Tgm t) {
                int n = -1;
                std::memcpy(&n, t.m_data, sizeof n);
                in_order = in_order && n == next && t.m_addr_group == ZT_Addr(5, (n / 250) % 8, 1 + n % 250);
                if ((++next & 1023) == 0)
                    peak = std::max(peak, held_bytes());
                // The window's work per telegram: slower than the sender.
                QElapsedTimer work;
                work.start();
                while (work.nsecsElapsed() < 10000) {
                }
            });
    Fake_Controller::pump(50);
    const qint64 before = held_bytes();
    sender.go = true;
    QThread::sleep(5); // the GUI thread is blocked
    peak = std::max(peak, held_bytes());
    QVERIFY(wait_for([&] { return next >= k_count || sender.failed; }, 240000));
    peak = std::max(peak, held_bytes());
    sender.stop = true;
    sender.wait();
    QVERIFY(!sender.failed);
    QCOMPARE(next, k_count);
    QVERIFY(in_order);
    const qint64 grown = peak - before;
    QVERIFY2(grown < 16 * 1024 * 1024, qPrintable(QStringLiteral("grew by %1 bytes").arg(grown)));
    qInfo("held before %lld, peak %lld, grown %lld bytes", before, peak, grown);
}

TARNO_TEST_MAIN(Tst_Client_Flood)
#include "tst_client_flood.moc"
