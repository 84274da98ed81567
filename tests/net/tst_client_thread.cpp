// The socket client thread against the fake controller on 127.0.0.1.
#include <QtTest>

#include "model/zt_addr_tgm.h"
#include "net/zt_network_client_thread.h"
#include "support/fake_controller.h"
#include "support/fake_stdout.h"
#include "support/test_registry.h"
#include "net_client_fixture.h"

#include <mutex>

using nc::Thread_Link;
using nc::wait_for;
using tt::Fake_Controller;

namespace {

// One message as the handler saw it. has_data keeps a null pointer apart from a payload that is
// merely empty, which payload alone could not tell.
struct Got {
    uint32_t id;
    uint32_t size;
    bool has_data;
    QByteArray payload;
};

// Guards g_got, which the handler fills while the test polls it. It is not recursive, so none of
// the helpers below may be called with it held.
std::mutex g_lock;
QList<Got> g_got;

// The bytes are copied, so they outlive the client's buffer. The copy has the length size, so any
// padding behind the payload would not get into the comparisons.
void handler(uint32_t id, uint32_t size, unsigned char *data, int)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_got.append(Got{id, size, data != nullptr, data ? QByteArray(reinterpret_cast<char *>(data), int(size)) : QByteArray()});
}

int got_count()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return g_got.size();
}

// Hands out a copy made under the lock, so a test can index it while further messages arrive.
QList<Got> got()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return g_got;
}

} // namespace

class Tst_Client_Thread : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and data row. The list is shared by the whole
    // file, so without the clearing a wait for got_count() == 1 could end on a message from an
    // earlier test.
    void init()
    {
        std::lock_guard<std::mutex> guard(g_lock);
        g_got.clear();
    }

    void split_host_data();
    void split_host();
    void receives_messages();
    void sends();
    void bad_cob_id_reads_next_header();
    void implausible_header_ends();
    void peer_close_ends_thread();
    void stop_when_not_running();
    void second_start_restarts();
    void stop_wakes_connect_wait();
};

// Without a number behind the colon, or without a colon, the port is 10001. Anything behind a
// second colon is dropped.
void Tst_Client_Thread::split_host_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<int>("port");
    QTest::newRow("bare") << QByteArray("127.0.0.1") << QByteArray("127.0.0.1") << 10001;
    QTest::newRow("port") << QByteArray("127.0.0.1:4000") << QByteArray("127.0.0.1") << 4000;
    QTest::newRow("third part ignored") << QByteArray("127.0.0.1:4000:9") << QByteArray("127.0.0.1") << 4000;
    QTest::newRow("trailing colon") << QByteArray("127.0.0.1:") << QByteArray("127.0.0.1") << 10001;
}

void Tst_Client_Thread::split_host()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, host);
    QFETCH(int, port);
    QByteArray h;
    // Starts at 0, so the rows expecting 10001 prove that split_host writes the default itself and
    // does not leave it to the caller.
    int p = 0;
    ZT_Network_Client_Thread::split_host(text.constData(), &h, &p);
    QCOMPARE(h, host);
    QCOMPARE(p, port);
}

// Three shapes of message: no payload, text with its ending zero, and 33 bytes, which do not fill
// whole blocks of 16 and so show that the handler gets the true size and not the padded one.
void Tst_Client_Thread::receives_messages()
{
    // Has to exist before link.up(), as the address and THREAD ENTER are printed while the thread
    // starts.
    tt::Fake_Stdout out;
    Thread_Link link;
    auto &fake = link.fake;
    auto &t = link.thread;
    QVERIFY(link.up(&handler));
    QVERIFY(out.count("USING IP 127.0.0.1:" + QByteArray::number(fake.port())) == 1);
    fake.send_message(11);
    fake.send_message(30, Fake_Controller::text("sysinfo"));
    fake.send_message(61, QByteArray(33, 'm'));
    QVERIFY(wait_for([] { return got_count() == 3; }));
    const QList<Got> g = got();
    QCOMPARE(g[0].id, 11u);
    QCOMPARE(g[0].size, 0u);
    QVERIFY(!g[0].has_data);
    // Seven letters and the ending zero make 8 bytes.
    QCOMPARE(g[1].payload, QByteArray("sysinfo", 8));
    QCOMPARE(g[2].payload, QByteArray(33, 'm'));
    // The checks behind this do not wait, so stop() has to return only once the thread has ended
    // and printed THREAD LEAVE.
    t.stop();
    QVERIFY(!t.is_running());
    QVERIFY(!t.is_connected());
    QVERIFY(out.count("THREAD ENTER") == 1 && out.count("THREAD LEAVE") == 1);
}

void Tst_Client_Thread::sends()
{
    Fake_Controller fake;
    QVERIFY(fake.listen());
    ZT_Network_Client_Thread t;
    QVERIFY(!t.send_cmd(2000)); // not connected
    QVERIFY(t.start(fake.host_port().constData(), &handler));
    // start() returning true does not yet mean a connection; the sends below would be refused
    // before is_connected() turns true.
    QVERIFY(wait_for([&] { return t.is_connected(); }));
    QVERIFY(t.send_text(9, "abc"));
    QVERIFY(t.send_cmd(2000));
    // The length is passed on its own because the data holds zeros; taken as text it would end
    // after one byte.
    QVERIFY(t.send_data(42, 4, "\x01\x00\x00\x00"));
    ZT_Addr_Tgm tgm;
    tgm.m_addr_group = ZT_Addr(1, 2, 3);
    tgm.m_data_length = 2;
    QVERIFY(t.send_netvar(tgm));
    // Four, not five: the send_cmd before the start was refused and must not be queued for later.
    // Were it sent after all, r[0] would not be the text.
    QVERIFY(fake.wait_for_count(4));
    const auto &r = fake.received();
    QCOMPARE(r[0].payload, QByteArray("abc", 4));
    QCOMPARE(r[1].id(), 2000u);
    QCOMPARE(r[2].payload, QByteArray("\x01\x00\x00\x00", 4));
    QCOMPARE(r[3].id(), 13u);
    // The telegram travels as it lies in memory, so a change to the layout of the first 47 bytes
    // of ZT_Addr_Tgm fails here.
    QCOMPARE(r[3].payload, QByteArray(reinterpret_cast<const char *>(&tgm), 47));
    t.stop();
}

void Tst_Client_Thread::bad_cob_id_reads_next_header()
{
    Thread_Link link;
    auto &fake = link.fake;
    auto &t = link.thread;
    QVERIFY(link.up(&handler));
    tt::Fake_Header h;
    h.id = 30;
    h.cob_id = 99;
    // Made only after the connection is up, so the count below covers just what the bad header
    // causes.
    tt::Fake_Stdout out;
    // Unlike the GUI client the thread keeps what follows.
    QVERIFY(fake.send_raw(fake.frame(h, QByteArray()) + fake.frame(40, Fake_Controller::text("kept"))));
    QVERIFY(wait_for([] { return got_count() == 1; }));
    QCOMPARE(got()[0].id, 40u);
    QCOMPARE(out.count("NETWORK_SVR::UNKNOWN COB_ID: 99"), 1);
    QVERIFY(t.is_running());
    t.stop();
}

// The padded size 0xFFFFFFF0 is a multiple of 16 and not below size, so only the upper limit can
// refuse it. No payload follows, so the thread has to decide from the header alone; if it waited
// for the announced bytes, it would not end.
void Tst_Client_Thread::implausible_header_ends()
{
    Thread_Link link;
    auto &fake = link.fake;
    auto &t = link.thread;
    QVERIFY(link.up(&handler));
    tt::Fake_Header h;
    h.id = 30;
    h.size = 16;
    h.size_padded = 0xFFFFFFF0u;
    tt::Fake_Stdout out;
    QVERIFY(fake.send_raw(fake.frame(h, QByteArray())));
    QVERIFY(wait_for([&] { return !t.is_running(); }));
    QCOMPARE(out.count("NETWORK_SVR::MESSAGE TOO BIG"), 1);
    QCOMPARE(got_count(), 0);
    QVERIFY(!t.is_connected());
    QVERIFY(fake.wait_for_no_connection());
}

void Tst_Client_Thread::peer_close_ends_thread()
{
    Thread_Link link;
    auto &fake = link.fake;
    auto &t = link.thread;
    QVERIFY(link.up(&handler));
    QCOMPARE(fake.connection_count(), 1);
    fake.drop_connections();
    QVERIFY(wait_for([&] { return !t.is_running(); }));
    // Time for a second connection to show up. accepted_count() would then be 2, whereas the
    // number of open connections could be back at 1 and hide it.
    Fake_Controller::pump(100);
    QCOMPARE(fake.accepted_count(), 1); // nothing reconnects by itself
}

// stop() has to return both on a thread that was never started and when called again.
void Tst_Client_Thread::stop_when_not_running()
{
    ZT_Network_Client_Thread t;
    QElapsedTimer e;
    e.start();
    t.stop();
    t.stop();
    // At once, not after the connect wait of 5 s (a busy machine may take
    // its time to schedule us).
    QVERIFY2(e.elapsed() < 2500, qPrintable(QString::number(e.elapsed())));
    QVERIFY(!t.is_running());
}

void Tst_Client_Thread::second_start_restarts()
{
    Fake_Controller a;
    Fake_Controller b;
    QVERIFY(a.listen());
    QVERIFY(b.listen());
    // Declared after both controllers, so it is destroyed before them, while the one it is
    // connected to still exists.
    ZT_Network_Client_Thread t;
    QVERIFY(t.start(a.host_port().constData(), &handler));
    QVERIFY(a.wait_for_connections(1));
    QVERIFY(wait_for([&] { return t.is_connected(); }));
    // No stop() in between: start() itself has to end the running connection to a before it goes
    // to b. The wait above makes sure that there is one to end.
    QVERIFY(t.start(b.host_port().constData(), &handler));
    QVERIFY(b.wait_for_connections(1));
    QVERIFY(a.wait_for_no_connection());
    QVERIFY(wait_for([&] { return t.is_connected(); }));
    QCOMPARE(QByteArray(t.host()), b.host_port());
    // A message from b shows that the restarted thread reads and calls the handler, not just that
    // it connected.
    b.send_message(11);
    QVERIFY(wait_for([] { return got_count() == 1; }));
}

// After the 200 ms below about 4.8 s of the connect wait are left, so a stop() that sat it out
// would miss the bound of 2.5 s clearly, even with some delay on a slow machine.
void Tst_Client_Thread::stop_wakes_connect_wait()
{
    Fake_Controller fake;
    QVERIFY(fake.listen());
    const QByteArray hp = fake.host_port();
    fake.set_refuse(true);
    ZT_Network_Client_Thread t;
    QVERIFY(t.start(hp.constData(), &handler));
    QTest::qWait(200); // refused: inside the 5 s wait now
    QVERIFY(t.is_running());
    QVERIFY(!t.is_connected());
    QElapsedTimer e;
    e.start();
    t.stop();
    // Woken, not left to the end of the 5 s wait.
    QVERIFY2(e.elapsed() < 2500, qPrintable(QString::number(e.elapsed())));
    QVERIFY(!t.is_running());
}

TARNO_TEST_GUILESS_MAIN(Tst_Client_Thread)
#include "tst_client_thread.moc"
