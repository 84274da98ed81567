// The whole road of a telegram, as a resident sees it: a sender thread
// streams telegrams over loopback at a set rate to a shown page (offscreen)
// of 1,000 or of 10,000 value tiles; each telegram is applied to the address
// tree and reaches its tile, which is repainted. Beside it, in the same run
// and interleaved, a bare Qt window does the same work: a QTcpSocket reads
// and deciphers the frames and a plain widget per value repaints itself.
//
// Latency is the time from the sender's clock reading in the telegram to the
// paint event of the control that shows it (p50 and p99, against the frame
// budget of 16.7 ms). A rate is held when, after a second of warm-up, at
// least 97 % of what was offered arrived, p99 stayed under 250 ms, the
// second half's p99 is no more than twice the first half's (no backlog
// building) and the resident set grew by less than 8 MB. Every telegram
// applied must have been painted: the run checks the paints it times.
// Each side's page has painted once before the sender is linked (column
// "1st ms": how long that took), so that paint is not in the step.
//
//   bench_road [seconds per step] [tiles] [rate]   (default 20, both, the ladder)
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QStackedWidget>
#include <QTcpSocket>
#include <QtEndian>
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

#include "bench_loopback.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_gui_page_set.h"
#include "gui/framework/zt_paint_pacer.h"
#include "gui/tiles/zt_gui_operator_tiles.h"
#include "net/zt_forgel_network_client.h"
#include "net/zt_msg_ids.h"
#include "net/zt_network_msg.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_crypt.h"

namespace {

qint64 now_ns()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

qint64 rss_bytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLongLong() * 4096 : 0;
}

ZT_Addr addr_of(int i)
{
    return ZT_Addr(1 + i / 2000, (i / 250) % 8, 1 + i % 250);
}

// Accepts one connection and writes telegrams at `rate` per second, each
// carrying its index and the clock reading when it was framed; a send that
// blocks holds the sender back, as a controller is held by the window.
class Paced_Sender {
public:
    Paced_Sender(int targets, double rate) : m_targets(targets), m_rate(rate)
    {
        m_listen = bench::listen_loopback(&m_port);
        if (m_listen < 0)
            return;
        m_thread = std::thread([this] { run(); });
    }
    ~Paced_Sender()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_listen >= 0)
            ::close(m_listen);
        // The cipher's state is the process's: dropped under its lock, once
        // the thread is done, never beside the window's deciphering.
        zt_msg_release_cipher(m_crypt);
    }
    quint16 port() const { return m_port; }
    double rate() const { return m_rate; }
    void stop() { m_stop = true; }
    long long sent() const { return m_sent; }

private:
    void run()
    {
        const int fd = ::accept(m_listen, nullptr, nullptr);
        if (fd < 0)
            return;
        ZT_Crypt &crypt = *m_crypt;
        zt_msg_prepare_cipher(crypt);
        const qint64 start = now_ns();
        QByteArray batch, frame;
        long long sent = 0;
        while (!m_stop) {
            const long long due = (long long)(double(now_ns() - start) / 1e9 * m_rate);
            batch.clear();
            for (int k = 0; sent < due && k < 4000; ++k, ++sent) {
                ZT_Addr_Tgm t;
                t.clear();
                t.m_module_src = 2;
                t.m_module_dst = 4;
                t.m_cmd = 2;
                t.m_addr_group = addr_of(int(sent % m_targets));
                t.m_data_typ = 9;
                t.m_data_length = 16;
                const float value = float(sent % 1000);
                std::memcpy(t.m_data, &value, 4);
                const qint64 stamp = now_ns();
                std::memcpy(t.m_data + 4, &stamp, 8);
                const int n = int(sent);
                std::memcpy(t.m_data + 12, &n, 4);
                zt_msg_build_frame(crypt, zt_msg::k_telegram, &t, ZT_Addr_Tgm::k_head_size + 17, frame);
                batch += frame;
            }
            const char *p = batch.constData();
            size_t left = size_t(batch.size());
            while (left > 0 && !m_stop) {
                const ssize_t n = ::send(fd, p, left, MSG_NOSIGNAL);
                if (n <= 0) {
                    m_stop = true;
                    break;
                }
                p += n;
                left -= size_t(n);
            }
            m_sent = sent;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }

    int m_targets;
    double m_rate;
    int m_listen = -1;
    quint16 m_port = 0;
    std::unique_ptr<ZT_Crypt> m_crypt{new ZT_Crypt};
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<long long> m_sent{0};
};

// Latencies from the telegrams applied to the paints that show them.
class Paint_Watch : public QObject {
public:
    QHash<QObject *, int> index; // watched widget -> value index
    std::vector<std::vector<qint64>> pending;
    std::vector<double> latency_ms; // measured ones, in order
    std::vector<qint64> at_ns;      // when each was measured
    long long applied = 0, painted = 0, paints = 0;
    qint64 measure_from = 0;

    void reset(int n)
    {
        pending.assign(size_t(n), {});
        latency_ms.clear();
        at_ns.clear();
        applied = painted = paints = 0;
    }
    void applied_one(int i, qint64 stamp)
    {
        ++applied;
        pending[size_t(i)].push_back(stamp);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Paint)
            return false;
        auto it = index.constFind(o);
        if (it == index.constEnd())
            return false;
        ++paints;
        const qint64 now = now_ns();
        std::vector<qint64> &p = pending[size_t(it.value())];
        for (qint64 stamp : p) {
            ++painted;
            if (stamp >= measure_from) {
                latency_ms.push_back(double(now - stamp) / 1e6);
                at_ns.push_back(now);
            }
        }
        p.clear();
        return false;
    }
};

double percentile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

// ---- our side: the page set of the operator window with its tiles ----

class Road_Host : public ZT_Gui_Host {
public:
    explicit Road_Host(ZT_Project_Store *store) : m_store(store) {}
    bool app_mode() const override { return true; }
    bool play() const override { return true; }
    ZT_Addr_Db *find_addr(const ZT_Addr &addr) override { return m_store->m_addr_tree.find_addr_db(addr); }
    QList<ZT_GUI_Page> *project_gui_pages() override { return &m_store->m_gui_pages; }
    ZT_Project_Store *store() override { return m_store; }

private:
    ZT_Project_Store *m_store;
};

struct Grid {
    int cols, rows, w, h;
};

Grid grid_of(int n)
{
    return n <= 1000 ? Grid{40, 25, 32, 32} : Grid{100, 100, 12, 8};
}

struct Our_Side {
    ZT_Project_Store store;
    Road_Host host{&store};
    QStackedWidget stack;
    std::unique_ptr<CZT_Gui_Page_Set> set;
    ZT_Paint_Pacer *pacer = nullptr;

    explicit Our_Side(int n, Paint_Watch &watch)
    {
        for (int i = 0; i < n; ++i)
            {
                const ZT_Addr a = addr_of(i);
                store.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(a.hg, a.mg, a.ug, "Wert", 9));
            }
        const Grid g = grid_of(n);
        ZT_GUI_Page p;
        p.m_str_guid = "{road}";
        p.m_width = g.cols * g.w;
        p.m_height = g.rows * g.h;
        for (int i = 0; i < n; ++i) {
            ZT_GUI_Control c;
            c.m_typ = 112;
            c.m_x = (i % g.cols) * g.w;
            c.m_y = (i / g.cols) * g.h;
            c.m_width = g.w;
            c.m_height = g.h;
            c.m_str_guid = "{c-" + QByteArray::number(i) + "}";
            c.m_str_guid_parent_page = p.m_str_guid;
            ZT_GUI_Control::_addr a;
            a.m_addr = addr_of(i);
            c.m_list_addr.append(a);
            p.m_list_control.append(c);
        }
        store.m_gui_pages.append(p);
        stack.resize(g.cols * g.w, g.rows * g.h);
        set.reset(new CZT_Gui_Page_Set(&stack, &stack));
        set->set_host(&host);
        ZT_Routes::_route route;
        route.m_str_user = "root";
        set->rebuild(&store, &route, 0);
        pacer = new ZT_Paint_Pacer(&stack);
        stack.show();
        if (CZT_Gui_Control_Container *page = set->current_page())
            for (int i = 0; i < page->m_list_controls.size(); ++i)
                watch.index.insert(page->m_list_controls[i], i);
    }
};

// ---- the bare side: a socket, the decipher and a plain widget per value ----


struct Bare_Side {
    QWidget window;
    std::vector<bench::Bare_Cell *> cells;
    QHash<quint32, int> by_addr;
    QTcpSocket socket;
    std::unique_ptr<ZT_Crypt> crypt{new ZT_Crypt};
    QByteArray buffer;

    static quint32 key(const ZT_Addr &a) { return quint32(a.hg) << 16 | quint32(a.mg) << 8 | quint32(a.ug); }

    explicit Bare_Side(int n, Paint_Watch &watch)
    {
        zt_msg_prepare_cipher(*crypt);
        const Grid g = grid_of(n);
        window.resize(g.cols * g.w, g.rows * g.h);
        for (int i = 0; i < n; ++i) {
            auto *c = new bench::Bare_Cell(&window);
            c->setGeometry((i % g.cols) * g.w, (i / g.cols) * g.h, g.w, g.h);
            cells.push_back(c);
            by_addr.insert(key(addr_of(i)), i);
            watch.index.insert(c, i);
        }
        window.show();
    }
    ~Bare_Side() { zt_msg_release_cipher(crypt); }
    // Whole frames: header, payload, a telegram to its cell.
    void read(Paint_Watch &watch)
    {
        buffer += socket.readAll();
        int at = 0;
        while (buffer.size() - at >= k_msg_header_size) {
            CZT_Network_Msg msg;
            QByteArray head = buffer.mid(at, k_msg_header_size);
            zt_msg_read_header(*crypt, head.constData(), msg);
            if (buffer.size() - at - k_msg_header_size < int(msg.size_padded))
                break;
            auto *p = reinterpret_cast<unsigned char *>(buffer.data() + at + k_msg_header_size);
            zt_msg_decipher(*crypt, p, msg.size_padded);
            at += k_msg_header_size + int(msg.size_padded);
            ZT_Addr_Tgm t;
            t.clear();
            std::memcpy(&t, p, std::min<size_t>(msg.size, sizeof t));
            auto it = by_addr.constFind(key(t.m_addr_group));
            if (it == by_addr.constEnd())
                continue;
            bench::Bare_Cell *c = cells[size_t(it.value())];
            float value;
            std::memcpy(&value, t.m_data, 4);
            c->value = value;
            qint64 stamp;
            std::memcpy(&stamp, t.m_data + 4, 8);
            watch.applied_one(it.value(), stamp);
            c->update();
        }
        buffer.remove(0, at);
    }
};

struct Result {
    double offered = 0, arrived = 0, p50 = 0, p99 = 0, p99_first = 0, p99_second = 0, grown_mb = 0;
    double painted_share = 0, paints_per_s = 0;
    double first_paint_ms = 0; // the shown page's first paint, before the link
    bool held = false;
};

void pump_until(qint64 until)
{
    while (now_ns() < until)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// As in the program, the page is on the screen before the controller's link
// comes up: events are run until each of its n widgets has painted (at most
// ten seconds). Returns how long that took in ms.
double first_paint(Paint_Watch &watch, int n)
{
    const qint64 start = now_ns(), until = start + 10000000000LL;
    while (watch.paints < n && now_ns() < until)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return double(now_ns() - start) / 1e6;
}

Result finish(Paint_Watch &watch, Paced_Sender &sender, qint64 start, qint64 end, long long sent_at_start,
              long long applied_at_start, qint64 rss_start, double seconds)
{
    Result r;
    // read before the percentiles' copies of the measurements are made
    r.grown_mb = double(rss_bytes() - rss_start) / 1e6;
    const double s = double(end - start) / 1e9;
    r.offered = double(sender.sent() - sent_at_start) / s;
    r.arrived = double(watch.applied - applied_at_start) / s;
    r.p50 = percentile(watch.latency_ms, 0.5);
    r.p99 = percentile(watch.latency_ms, 0.99);
    const qint64 mid = start + (end - start) / 2;
    std::vector<double> first, second;
    for (size_t i = 0; i < watch.latency_ms.size(); ++i)
        (watch.at_ns[i] < mid ? first : second).push_back(watch.latency_ms[i]);
    r.p99_first = percentile(first, 0.99);
    r.p99_second = percentile(second, 0.99);
    r.painted_share = watch.applied ? double(watch.painted) / double(watch.applied) : 0;
    r.paints_per_s = double(watch.paints) / seconds;
    r.held = r.arrived >= 0.97 * r.offered && r.offered > 0 && r.p99 < 250 &&
             r.p99_second <= 2 * std::max(r.p99_first, 16.7) && r.grown_mb < 8 && r.painted_share > 0.99;
    return r;
}

// A second of warm-up, then the step; the sender stops at its end.
Result measure(Paint_Watch &watch, Paced_Sender &sender, double seconds)
{
    watch.measure_from = now_ns() + 1000000000LL;
    // The measurements' own room is taken (and touched) before the resident
    // set is read: it is not the program's growth.
    const size_t room = size_t(sender.rate() * (seconds + 2) * 1.1);
    watch.latency_ms.assign(room, 0);
    watch.at_ns.assign(room, 0);
    watch.latency_ms.clear();
    watch.at_ns.clear();
    pump_until(watch.measure_from);
    const long long sent0 = sender.sent(), applied0 = watch.applied;
    const qint64 rss0 = rss_bytes();
    const qint64 start = now_ns();
    watch.paints = 0;
    pump_until(start + qint64(seconds * 1e9));
    const Result r = finish(watch, sender, start, now_ns(), sent0, applied0, rss0, seconds);
    sender.stop();
    return r;
}

Result run_ours(int n, double rate, double seconds, Paint_Watch &watch)
{
    watch.index.clear();
    Our_Side side(n, watch);
    watch.reset(n);
    const double painted_ms = first_paint(watch, n);
    Paced_Sender sender(n, rate);
    CZT_Forgel_Network_Client client;
    QObject::connect(&client, QOverload<ZT_Addr_Tgm>::of(&CZT_Forgel_Network_Client::onDataReadClient), &client,
                     [&](ZT_Addr_Tgm t) {
                         // What the operator window does with a telegram.
                         side.store.m_addr_tree.apply_tgm_in_place(t);
                         int i;
                         std::memcpy(&i, t.m_data + 12, 4);
                         qint64 stamp;
                         std::memcpy(&stamp, t.m_data + 4, 8);
                         watch.applied_one(i % n, stamp);
                         side.set->forward_telegram(t);
                     });
    ZT_Routes::_route route;
    route.m_str_ip = "127.0.0.1:" + QByteArray::number(sender.port());
    client.connect_to_target(&route);
    Result r = measure(watch, sender, seconds);
    r.first_paint_ms = painted_ms;
    client.close_connection();
    watch.index.clear();
    return r;
}

Result run_bare(int n, double rate, double seconds, Paint_Watch &watch)
{
    watch.index.clear();
    Bare_Side side(n, watch);
    watch.reset(n);
    const double painted_ms = first_paint(watch, n);
    Paced_Sender sender(n, rate);
    QObject::connect(&side.socket, &QTcpSocket::readyRead, &side.socket, [&] { side.read(watch); });
    side.socket.connectToHost(QStringLiteral("127.0.0.1"), sender.port());
    Result r = measure(watch, sender, seconds);
    r.first_paint_ms = painted_ms;
    side.socket.abort();
    watch.index.clear();
    return r;
}

void print(const char *side, int n, double rate, const Result &r)
{
    std::printf("%-5s %6d %8.0f %9.0f %9.0f %8.2f %8.2f %8.2f %8.2f %7.1f %7.0f %6.3f %7.0f  %s\n", side, n, rate,
                r.offered, r.arrived, r.p50, r.p99, r.p99_first, r.p99_second, r.grown_mb, r.paints_per_s,
                r.painted_share, r.first_paint_ms, r.held ? "held" : "NOT HELD");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program sets it (shell/main.cpp), for both sides alike.
    if (!qEnvironmentVariableIsSet("QT_NO_SUBTRACTOPAQUESIBLINGS"))
        qputenv("QT_NO_SUBTRACTOPAQUESIBLINGS", "1");
    QApplication app(argc, argv);
    register_operator_tiles();
    const double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 20.0;
    Paint_Watch watch;
    app.installEventFilter(&watch);

    std::printf("%.0f s per step after 1 s of warm-up; latency in ms from the sender's clock to the paint\n", seconds);
    std::printf("%-5s %6s %8s %9s %9s %8s %8s %8s %8s %7s %7s %6s %7s\n", "side", "tiles", "rate", "offered/s",
                "arrived/s", "p50", "p99", "p99 1st", "p99 2nd", "RSS MB", "paint/s", "shown", "1st ms");
    const int only_tiles = argc > 2 ? std::atoi(argv[2]) : 0;
    std::vector<double> rates = {5000, 20000, 50000, 100000, 200000};
    if (argc > 3)
        rates = {std::atof(argv[3])};
    double best[2][2] = {{0, 0}, {0, 0}}; // [ours, bare][1000, 10000]
    bool going[2][2] = {{true, true}, {true, true}};
    Result at_5000[2][2];
    for (double rate : rates) {
        // Sizes and sides interleaved at every rate.
        for (int s = 0; s < 2; ++s) {
            const int n = s == 0 ? 1000 : 10000;
            if (only_tiles && n != only_tiles)
                continue;
            for (int side = 0; side < 2; ++side) {
                if (!going[side][s])
                    continue;
                const Result r = side == 0 ? run_ours(n, rate, seconds, watch) : run_bare(n, rate, seconds, watch);
                print(side == 0 ? "ours" : "bare", n, rate, r);
                if (rate == 5000)
                    at_5000[side][s] = r;
                if (r.held)
                    best[side][s] = rate;
                else
                    going[side][s] = false;
            }
        }
    }
    std::printf("\nat 5,000/s: p99 ours %.2f ms / bare %.2f ms (1,000 tiles), ours %.2f ms / bare %.2f ms (10,000)"
                "  (target <= 16.7)\n",
                at_5000[0][0].p99, at_5000[1][0].p99, at_5000[0][1].p99, at_5000[1][1].p99);
    std::printf("highest rate held: ours %.0f / bare %.0f (1,000 tiles), ours %.0f / bare %.0f (10,000)"
                "  (target >= 50000 on 10,000)\n",
                best[0][0], best[1][0], best[0][1], best[1][1]);
    return 0;
}
