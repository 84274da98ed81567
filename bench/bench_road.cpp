// The whole road of a telegram, as a resident sees it, in the operator
// window itself: the window class of the program (its own telegram handler,
// its hosts, its paint pacer) shows a generated page of 100 or of 10,000
// tiles of the real types (switches, dimmers, value tiles, blinds), logged
// in to a fake controller in a process of its own on loopback, which streams
// enciphered telegrams at the rate asked for and echoes what the window
// writes. Beside it, in the same run and interleaved, the bare window does
// the same work: a QTcpSocket, the frames deciphered with OpenSSL AES-256,
// one plain widget per tile, taps written and echoed alike.
//
// On an X server when there is one (DISPLAY, or an Xvfb the benchmark starts
// when Xvfb is installed), else offscreen; the first line says which.
//
// Latency is the time from the sender's clock reading (in the telegram's
// sender address) to the paint event of the tile that shows it. A rate is
// held when, after a second of warm-up, at least 97 % of the telegrams the
// rate asks for (nominal, not what the sender managed) arrived, the second
// half's p99 is no more than twice the first half's (no backlog building)
// and the resident set grew by less than 8 MB. During each step a switch
// tile is tapped every 400 ms; the controller echoes the value written, and
// a tap counts as shown when the tile painted the tapped state after the
// echo within 100 ms of the tap and never showed the other state before the
// next tap. Every count is made here, from the client's telegrams and from
// paint events, not from the code timed; a step whose tiles painted none of
// what arrived fails.
//
//   bench_road [seconds per step] [rounds] [ours|bare tiles rate]
//       (default 6 s, 1 round, every step of both sides)
//   bench_road controller <tiles> <rate>            (the fake controller)
//   bench_road floods [rounds] [first rate] [seconds] [pause]
//       (default 3 rounds, 20,000/s, floods of 5 s, 2 s apart: a session of
//       floods on 10,000 tiles, see "a session of floods" below; the sides
//       on the cores of BENCH_SIDE_CORES, default 2,3, the X server and the
//       controllers on BENCH_OTHER_CORES, default 4-7; BENCH_TIMELINE=1
//       also prints each flood's latency in steps of 100 ms)
//   bench_road paints ours|bare [tiles] [frames] [telegrams a frame]
//       (default 10,000 tiles, 20 frames of 833 telegrams, as 50,000/s
//       gives at 60 frames a second: the work of the frames, see "the
//       paints, counted"; for instruction counts run it under
//       valgrind --tool=callgrind --collect-atstart=no)
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <random>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include "app/zt_forgel_main_app.h"
#include "bench_timing.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/tiles/zt_gui_control_app_dimmer.h"
#include "gui/tiles/zt_gui_control_app_rollo.h"
#include "gui/tiles/zt_gui_control_app_schalter.h"
#include "gui/tiles/zt_gui_control_app_value.h"
#include "model/zt_project.h"
#include "net/zt_forgel_network_client.h"
#include "model/zt_msg_ids.h"
#include "shell/zt_application.h"
#include "store/zt_project_store.h"
#include "support/fake_controller.h"
#include "tarno_valis_common/zt_globals.h"

namespace {

using namespace zt_msg;

const QByteArray k_guid = "{6c0b1f00-0000-4000-8000-0000000000a1}";
constexpr qint64 k_stamp = 1000;
constexpr int k_tap_period_ms = 400;
constexpr double k_frame_ms = 1000.0 / 60.0;
// What outlives the stall of the banner's hide in the first flood: the
// backlog it leaves is worked off within this time after it, and what is
// painted later counts in the flood's p99.
constexpr int k_after_stall_ms = 500;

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

// ---------------------------------------------------------------- the page

enum Kind { Switch, Dimmer, Value, Blind };

struct Tile_Plan {
    Kind kind;
    int type;       // control type
    int addr_index; // where the address sits in the control's list
    int data_typ;
    int data_len;
    bool tapped; // a switch the taps go to (no flood telegrams)
};

// Tile i of a page of n: the four kinds in turn; 16 switches spread over
// the page are tapped.
Tile_Plan tile_plan(int i, int n)
{
    static const Tile_Plan kinds[] = {
        {Switch, 109, 0, 1, 1, false},
        {Dimmer, 108, 0, 6, 1, false},
        {Value, 112, 0, 9, 4, false},
        {Blind, 106, 2, 6, 1, false},
    };
    Tile_Plan s = kinds[i % 4];
    const int step = std::max(4, (n / 16) / 4 * 4);
    s.tapped = s.kind == Switch && i % step == 0;
    return s;
}

ZT_Addr addr_of(int i)
{
    return ZT_Addr(1 + i / 2000, (i / 250) % 8, 1 + i % 250);
}

quint32 addr_key(const ZT_Addr &a)
{
    return quint32(a.hg) << 16 ^ quint32(a.mg) << 8 ^ quint32(a.ug);
}

int cols_of(int n)
{
    return int(std::ceil(std::sqrt(double(n))));
}

// Tile i on the page (128 x 80 a tile, as the large project lays them out).
QRect page_rect(int i, int n)
{
    const int c = cols_of(n);
    return QRect((i % c) * 128, (i / c) * 80, 124, 76);
}

bool write_project(const QByteArray &path, int n, quint16 port)
{
    QFile::remove(QString::fromUtf8(path));
    {
        ZT_Project_Store fresh;
        if (!fresh.open(path, true) || !fresh.create_tables())
            return false;
        fresh.close_project();
    }
    ZT_Project_Store store;
    if (!store.load(path))
        return false;
    store.reset();
    store.create_tables();
    store.m_project.m_str_name = "zt_app.ztp";
    store.m_project.m_str_gud = k_guid;
    store.m_project.m_tm_modified = k_stamp;
    for (int i = 0; i < n; ++i) {
        const ZT_Addr a = addr_of(i);
        store.m_addr_tree.add_or_update_addr_db(
            ZT_Addr_Db(a.hg, a.mg, a.ug, "Wert " + QByteArray::number(i), tile_plan(i, n).data_typ));
    }
    ZT_GUI_Page page;
    page.m_str_guid = "{road-page}";
    page.m_str_caption = "Seite 1";
    const int c = cols_of(n), rows = (n + c - 1) / c;
    page.m_width = c * 128;
    page.m_height = rows * 80;
    for (int i = 0; i < n; ++i) {
        const Tile_Plan s = tile_plan(i, n);
        ZT_GUI_Control ctl;
        ctl.m_typ = s.type;
        const QRect r = page_rect(i, n);
        ctl.m_x = r.x();
        ctl.m_y = r.y();
        ctl.m_width = r.width();
        ctl.m_height = r.height();
        ctl.m_str_guid = page.m_str_guid + "-" + QByteArray::number(i);
        ctl.m_str_guid_parent_page = page.m_str_guid;
        ctl.m_str_name = "Kachel " + QByteArray::number(i + 1);
        for (int k = 0; k <= s.addr_index; ++k) {
            ZT_GUI_Control::_addr a;
            if (k == s.addr_index)
                a.m_addr = addr_of(i);
            ctl.m_list_addr.append(a);
        }
        page.m_list_control.append(ctl);
    }
    store.m_gui_pages.append(page);
    ZT_Routes::_route r;
    r.m_str_ip = "127.0.0.1:" + QByteArray::number(port);
    r.m_str_name = "Bench";
    r.m_str_user = "root";
    store.m_routes.m_list_route = {r};
    store.m_routes.m_route_default = 0;
    const bool ok = store.save(false, true);
    store.close_project();
    return ok;
}

// The data bytes of a value as an entry of that data type holds them.
QByteArray encode(int data_typ, int len, double v)
{
    ZT_Addr_Db e(1, 1, 1, "", data_typ);
    e.set_value(v);
    return QByteArray(reinterpret_cast<const char *>(e.m_data), len);
}

// The sender clock and the sequence number travel in the sender address.
void put_sender(QByteArray &payload, qint64 stamp, int seq)
{
    const qint32 f[3] = {qint32(quint64(stamp) >> 32), qint32(quint32(quint64(stamp))), seq};
    for (int k = 0; k < 3; ++k)
        qToLittleEndian<qint32>(f[k], reinterpret_cast<uchar *>(payload.data()) + 12 + 4 * k);
}

qint64 stamp_of(const ZT_Addr &sender)
{
    return qint64(quint64(quint32(sender.hg)) << 32 | quint64(quint32(sender.mg)));
}

// ---------------------------------------------------------- the controller

// Answers the log-in road (9/10 -> 11, 305 -> the project's identity, 33 ->
// 34 and 35, 1198 -> 1198); a second after 35 streams telegrams at the rate
// asked for, to every tile but the tapped ones, each value different from
// the last of its address; echoes every telegram written to it at once,
// behind what it has sent. Runs until it is ended.
// What a fake controller streams to a page of n tiles: every address of a
// tile not tapped, and the values each kind takes in turn (the switch
// toggles, a percent steps through 0..100, a value counts up).
struct Controller_Plan {
    struct Target {
        ZT_Addr a;
        Tile_Plan s;
    };
    std::vector<Target> targets;
    std::vector<std::vector<QByteArray>> values;
    explicit Controller_Plan(int n) : values(4)
    {
        for (int i = 0; i < n; ++i)
            if (!tile_plan(i, n).tapped)
                targets.push_back({addr_of(i), tile_plan(i, n)});
        for (int k = 0; k < 101; ++k) {
            values[Switch].push_back(encode(1, 1, k % 2));
            values[Dimmer].push_back(encode(6, 1, k));
            values[Blind].push_back(encode(6, 1, k));
            values[Value].push_back(encode(9, 4, k * 0.5));
        }
    }
};

// Listens and prints the port for the parent process.
bool listen_and_tell(tt::Fake_Controller &fake)
{
    if (!fake.listen())
        return false;
    std::printf("%d\n", int(fake.port()));
    std::fflush(stdout);
    return true;
}

// The log-in road both controllers answer alike; whether m was one of it.
bool answer_login_road(tt::Fake_Controller &f, const tt::Fake_Message &m)
{
    switch (m.id()) {
    case k_login_operator:
    case k_login_workbench: f.send_message(k_login_ok); return true;
    case k_project_identity_request: {
        ZT_Project p;
        p.m_str_gud = k_guid;
        p.m_tm_modified = k_stamp;
        f.send_message(k_project, tt::Fake_Controller::text(p.serialize()));
        return true;
    }
    case k_online_confirm: f.send_message(k_online_confirm); return true;
    default: return false;
    }
}

int run_controller(int argc, char **argv, int n, double rate)
{
    QCoreApplication app(argc, argv);
    tt::Fake_Controller fake;
    if (!listen_and_tell(fake))
        return 1;
    const Controller_Plan plan(n);
    const auto &targets = plan.targets;
    const auto &values = plan.values;
    using Target = Controller_Plan::Target;

    QTimer flood;
    flood.setTimerType(Qt::PreciseTimer);
    flood.setInterval(1);
    qint64 start = 0;
    long long sent = 0;
    QByteArray batch;
    QObject::connect(&flood, &QTimer::timeout, [&] {
        const long long due = (long long)(double(now_ns() - start) / 1e9 * rate);
        batch.clear();
        for (; sent < due; ++sent) {
            const Target &t = targets[size_t(sent % (long long)targets.size())];
            const long long visit = sent / (long long)targets.size();
            QByteArray payload = tt::Fake_Controller::telegram(t.a.hg, t.a.mg, t.a.ug,
                                                               values[t.s.kind][size_t(visit % 101)], 2,
                                                               t.s.data_typ, 2, 4);
            put_sender(payload, now_ns(), int(sent));
            batch += fake.frame(k_telegram, payload);
        }
        if (!batch.isEmpty()) {
            fake.send_raw(batch);
            fake.push();
        }
    });
    fake.set_handler([&](tt::Fake_Controller &f, const tt::Fake_Message &m) {
        if (answer_login_road(f, m))
            return;
        switch (m.id()) {
        case k_values_request:
            f.send_message(k_update_running, QByteArray(4, '\0'));
            f.send_message(k_update_finished);
            QTimer::singleShot(1000, &flood, [&] {
                start = now_ns();
                flood.start();
            });
            break;
        case k_telegram:
            if (m.payload.size() > 44) {
                QByteArray echo = m.payload;
                put_sender(echo, now_ns(), -1);
                f.send_message(k_telegram, echo);
                f.push();
            }
            break;
        default: break;
        }
    });
    return app.exec();
}

// The controller of a session of floods: answers the log-in road as above;
// flood 0 starts at the answer to 33 (after 34), and 35 follows once every
// target has had one telegram of it (the controller's current values, then
// the live traffic at the same rate); each later flood starts `pause`
// seconds after the one before ended. Flood k lasts `seconds` at rates[k];
// the flood's number travels in the sequence number (k * k_seq_flood + n).
// Prints "SENT k n" when flood k has ended.
constexpr int k_seq_flood = 10000000;

// Pins the calling process to the cores of a list like "2,3" (nothing for
// an empty list or one the machine does not have).
void pin_to(const QByteArray &cores)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    int n = 0;
    for (const QByteArray &c : cores.split(',')) {
        bool ok = false;
        const int k = c.trimmed().toInt(&ok);
        if (ok && k >= 0 && k < CPU_SETSIZE && k < int(std::thread::hardware_concurrency())) {
            CPU_SET(k, &set);
            ++n;
        }
    }
    if (n > 0)
        sched_setaffinity(0, sizeof set, &set);
}

int run_session_controller(int argc, char **argv, int n, const std::vector<double> &rates, double seconds,
                           double pause)
{
    QCoreApplication app(argc, argv);
    pin_to(qgetenv("BENCH_OTHER_CORES"));
    tt::Fake_Controller fake;
    if (!listen_and_tell(fake))
        return 1;
    const Controller_Plan plan(n);
    const auto &targets = plan.targets;
    const auto &values = plan.values;
    using Target = Controller_Plan::Target;
    QTimer flood;
    flood.setTimerType(Qt::PreciseTimer);
    flood.setInterval(1);
    size_t k = 0;
    qint64 start = 0;
    long long sent = 0;
    bool update_done = false;
    QByteArray batch;
    QObject::connect(&flood, &QTimer::timeout, [&] {
        const qint64 now = now_ns();
        const double rate = rates[k];
        const long long total = (long long)(rate * seconds);
        const long long due = std::min(total, (long long)(double(now - start) / 1e9 * rate));
        batch.clear();
        for (; sent < due; ++sent) {
            const Target &t = targets[size_t(sent % (long long)targets.size())];
            // each visit of an address another value; switches turn every visit
            const long long visit = sent / (long long)targets.size() + (long long)k * 37;
            const size_t v = t.s.kind == Switch ? size_t(visit % 2) : size_t(visit % 101);
            QByteArray payload = tt::Fake_Controller::telegram(t.a.hg, t.a.mg, t.a.ug, values[t.s.kind][v], 2,
                                                               t.s.data_typ, 2, 4);
            put_sender(payload, now_ns(), int(k) * k_seq_flood + int(sent));
            batch += fake.frame(k_telegram, payload);
        }
        if (!update_done && k == 0 && sent >= (long long)targets.size()) {
            update_done = true;
            batch += fake.frame(k_update_finished, QByteArray());
        }
        if (!batch.isEmpty()) {
            fake.send_raw(batch);
            fake.push();
        }
        if (sent < total)
            return;
        flood.stop();
        std::printf("SENT %d %lld\n", int(k), sent);
        std::fflush(stdout);
        if (++k >= rates.size())
            return;
        QTimer::singleShot(int(pause * 1000), &flood, [&] {
            sent = 0;
            start = now_ns();
            flood.start();
        });
    });
    fake.set_handler([&](tt::Fake_Controller &f, const tt::Fake_Message &m) {
        if (answer_login_road(f, m))
            return;
        switch (m.id()) {
        case k_values_request:
            if (start)
                break;
            f.send_message(k_update_running, QByteArray(4, '\0'));
            f.push();
            start = now_ns();
            flood.start();
            break;
        default: break;
        }
    });
    return app.exec();
}

// Starts this program as the controller of a page of n tiles; its port.
quint16 start_controller(QProcess &p, int n, double rate)
{
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("controller"), QString::number(n), QString::number(rate, 'f', 0)});
    if (!p.waitForStarted(5000))
        return 0;
    QByteArray line;
    for (int i = 0; i < 100 && !line.contains('\n'); ++i)
        if (p.waitForReadyRead(100))
            line += p.readAll();
    return quint16(line.trimmed().toUInt());
}

// ----------------------------------------------------------- the watching

struct Tap {
    int tile;
    bool state;       // the state tapped
    qint64 at = 0;    // the tap
    qint64 echo = 0;  // its echo arrived
    qint64 shown = 0; // painted after the echo with the tapped state
    bool overturned = false;
};

// What the step counts: telegrams as the client hands them over (after the
// window took them), paints of the tiles, taps; latencies from the clock
// in each telegram to the paint that shows it.
// What a side reports to: its tiles, the telegrams as the client hands them
// over (after the window took them) and the other messages by id.
class Sink : public QObject {
public:
    QHash<QObject *, int> index; // tile widget -> tile
    QHash<quint32, int> by_addr; // address key -> tile
    virtual void telegram(const ZT_Addr &group, const ZT_Addr &sender, double value) = 0;
    virtual void message(quint32 id) { (void)id; }
};

// The value a tile of the bench shows for a telegram (the bare side's
// reading of the data types the page uses).
double value_of(const ZT_Addr_Tgm &t)
{
    switch (t.m_data_typ) {
    case 1: return t.m_data[0] != 0;
    case 6: return std::floor(t.m_data[0] * 100.0 / 255.0);
    case 9: {
        const quint32 bits = qFromBigEndian<quint32>(t.m_data);
        float f;
        std::memcpy(&f, &bits, 4);
        return double(f);
    }
    default: return 0;
    }
}

// What the screen shows of a window.
QImage screen_image(QWidget *w)
{
    QScreen *screen = w->screen();
    return screen ? screen->grabWindow(w->winId()).toImage() : QImage();
}

// Whether a widget on the screen (its window's image) shows the colour
// `on` in more pixels of the area (in the widget) than the colour `off`.
bool screen_shows(const QImage &img, const QWidget *widget, const QRect &area, const QColor &on, const QColor &off)
{
    int n_on = 0, n_off = 0;
    const QRect r = area.translated(widget->mapTo(widget->window(), QPoint(0, 0))).intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = img.pixel(x, y) | 0xff000000u;
            n_on += c == (on.rgb() | 0xff000000u);
            n_off += c == (off.rgb() | 0xff000000u);
        }
    return n_on > n_off;
}

class Watch : public Sink {
public:
    std::function<bool(int)> shown_state;    // what a tapped tile shows
    std::vector<std::vector<qint64>> pending; // stamps arrived, not painted
    std::vector<double> latency_ms;
    std::vector<qint64> at_ns;
    std::vector<Tap> taps;
    std::vector<int> last_tap; // tile -> index in taps, -1
    long long arrived = 0, painted = 0, paints = 0, lost = 0;
    long long first_seq = -1, last_seq = -1;
    long long tile_paints_total = 0;
    qint64 first_flood = 0;
    qint64 measure_from = 0, measure_to = 0;
    bool measuring = false;

    void reset(int n)
    {
        index.clear();
        by_addr.clear();
        pending.assign(size_t(n), {});
        for (auto &p : pending)
            p.reserve(64);
        latency_ms.clear();
        at_ns.clear();
        taps.clear();
        last_tap.assign(size_t(n), -1);
        arrived = painted = paints = lost = 0;
        first_seq = last_seq = -1;
        tile_paints_total = 0;
        first_flood = 0;
        measuring = false;
        for (int i = 0; i < n; ++i)
            by_addr.insert(addr_key(addr_of(i)), i);
    }

    void telegram(const ZT_Addr &group, const ZT_Addr &sender, double value) override
    {
        auto it = by_addr.constFind(addr_key(group));
        if (it == by_addr.constEnd())
            return;
        const int tile = it.value();
        const int seq = sender.ug;
        const qint64 now = now_ns();
        if (seq < 0) {
            // an echo: of the last tap of that tile
            const int t = last_tap[size_t(tile)];
            if (t >= 0 && !taps[size_t(t)].echo && (value != 0) == taps[size_t(t)].state)
                taps[size_t(t)].echo = now;
            return;
        }
        if (!first_flood)
            first_flood = now;
        if (!measuring)
            return;
        ++arrived;
        if (last_seq >= 0 && seq != last_seq + 1)
            lost += std::max(0LL, (long long)seq - last_seq - 1);
        if (first_seq < 0)
            first_seq = seq;
        last_seq = seq;
        pending[size_t(tile)].push_back(stamp_of(sender));
    }

    void tapped(int tile, bool state)
    {
        Tap t{tile, state};
        t.at = now_ns();
        // the tap before on this tile is judged until now
        last_tap[size_t(tile)] = int(taps.size());
        taps.push_back(t);
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Paint)
            return false;
        auto it = index.constFind(o);
        if (it == index.constEnd())
            return false;
        ++tile_paints_total;
        const int tile = it.value();
        const qint64 now = now_ns();
        const int t = last_tap[size_t(tile)];
        if (t >= 0 && shown_state) {
            Tap &tap = taps[size_t(t)];
            const bool shows = shown_state(tile);
            if (shows != tap.state)
                tap.overturned = true;
            else if (tap.echo && !tap.shown)
                tap.shown = now;
        }
        if (!measuring)
            return false;
        ++paints;
        std::vector<qint64> &p = pending[size_t(tile)];
        for (qint64 stamp : p) {
            ++painted;
            latency_ms.push_back(double(now - stamp) / 1e6);
            at_ns.push_back(now);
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

// Runs the event loop until the clock reaches `until`, waiting for events
// (no spinning: the loop's own cost is the window's).
void pump_until(qint64 until)
{
    const qint64 left = until - now_ns();
    if (left <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(int((left + 999999) / 1000000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until done() holds (looked at every 5 ms) or the
// timeout passed; whether it holds.
template <class Pred> bool pump_while_not(Pred done, int timeout_ms)
{
    const qint64 until = now_ns() + qint64(timeout_ms) * 1000000;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || now_ns() > until)
            loop.quit();
    });
    poll.start(5);
    if (!done())
        loop.exec();
    return done();
}

void click(QWidget *w, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

struct Result {
    double nominal = 0, arrived = 0, p50 = 0, p99 = 0, p99_first = 0, p99_second = 0, grown_mb = 0;
    double painted_share = 0, paints_per_s = 0, cpu_share = 0;
    long long lost = 0;
    int taps = 0, taps_shown = 0;
    double tap_worst_ms = 0;
    double start_ms = 0; // window built, logged in, first flood telegram
    bool held = false;
    bool painted = false;
    bool ran = false;
};

// Interface of a side: built for a page of n tiles against the controller
// on port; its tiles known to the watch; a tap on tile i.
class Side {
public:
    virtual ~Side() = default;
    virtual void tap(int tile) = 0;
    virtual bool state_of(int tile) const = 0;
};

// ---------------------------------------------------------------- ours

class Ours : public Side {
public:
    Ours(int n, quint16 port, const QString &dir, Sink &watch)
    {
        // The project a resident's window opens is on disk before it starts.
        const qint64 before = now_ns();
        write_project((dir + QStringLiteral("/zt_app.ztp")).toUtf8(), n, port);
        m_setup_ns = now_ns() - before;
        m_window = static_cast<CZT_Forgel_Main_App *>(zt_create_operator_window());
        m_window->resize(1280, 860);
        m_window->show();
        // after the window's own handler
        m_link = QObject::connect(g_network_client, QOverload<ZT_Addr_Tgm>::of(&CZT_Forgel_Network_Client::onDataReadClient),
                         &watch, [&watch](ZT_Addr_Tgm t) { watch.telegram(t.m_addr_group, t.m_addr_sender, value_of(t)); });
        m_link_msg = QObject::connect(
            g_network_client,
            QOverload<CZT_Network_Msg *, unsigned char *>::of(&CZT_Forgel_Network_Client::onDataReadClient), &watch,
            [&watch](CZT_Network_Msg *m, unsigned char *) {
                if (m)
                    watch.message(m->id);
            });
        CZT_Gui_Control_Container *page = m_window->current_page();
        m_tiles.assign(size_t(n), nullptr);
        if (!page)
            return;
        page->ensure_controls();
        for (CZT_Gui_Control *c : page->m_list_controls) {
            for (const auto &a : c->m_record.m_list_addr) {
                auto it = watch.by_addr.constFind(addr_key(a.m_addr));
                if (!a.m_addr.is_null() && it != watch.by_addr.constEnd()) {
                    m_tiles[size_t(it.value())] = c;
                    watch.index.insert(c, it.value());
                }
            }
        }
    }
    ~Ours() override
    {
        QObject::disconnect(m_link);
        QObject::disconnect(m_link_msg);
        delete m_window;
    }
    int built() const
    {
        return int(std::count_if(m_tiles.begin(), m_tiles.end(), [](CZT_Gui_Control *c) { return c; }));
    }
    void tap(int tile) override
    {
        auto *s = qobject_cast<CZT_Gui_Control_App_Schalter *>(m_tiles[size_t(tile)]);
        if (s)
            click(s, s->m_rect_button.center());
    }
    bool state_of(int tile) const override
    {
        auto *s = qobject_cast<CZT_Gui_Control_App_Schalter *>(m_tiles[size_t(tile)]);
        return s && s->m_is_on;
    }
    // Tiles of each kind Qt paints alone (opaque, not overlapped).
    QString alone() const
    {
        int n[4] = {0, 0, 0, 0}, of[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < m_tiles.size(); ++i) {
            auto *t = qobject_cast<CZT_Gui_Control_App_Tile *>(m_tiles[i]);
            const int k = tile_plan(int(i), int(m_tiles.size())).kind;
            ++of[k];
            if (t && t->painted_alone())
                ++n[k];
        }
        return QStringLiteral("painted alone: switches %1/%2, dimmers %3/%4, values %5/%6, blinds %7/%8")
            .arg(n[0]).arg(of[0]).arg(n[1]).arg(of[1]).arg(n[2]).arg(of[2]).arg(n[3]).arg(of[3]);
    }
    QWidget *window() const { return m_window; }
    QWidget *tile(int i) const { return m_tiles[size_t(i)]; }
    // The time the benchmark took writing the project, not the window's.
    qint64 setup_ns() const { return m_setup_ns; }
    QSize page_size() const
    {
        CZT_Gui_Control_Container *page = m_window->current_page();
        return page ? page->size() : QSize();
    }

private:
    CZT_Forgel_Main_App *m_window = nullptr;
    qint64 m_setup_ns = 0;
    std::vector<CZT_Gui_Control *> m_tiles;
    QMetaObject::Connection m_link, m_link_msg;
};

// ---------------------------------------------------------------- bare

class Bare_Tile : public QWidget {
public:
    Bare_Tile(QWidget *parent, Kind kind) : QWidget(parent), m_kind(kind) {}
    double value = 0;
    bool on = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), m_kind == Switch && on ? QColor(0, 255, 0) : QColor(25, 25, 25));
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter,
                   m_kind == Switch ? QString::fromLatin1(on ? "Ein" : "Aus") : QString::number(value, 'f', 1));
        // It paints every pixel: from its second paint on Qt paints it
        // alone, without what lies below. (A first paint of the whole page
        // with every tile opaque would cost Qt a region per tile below it.)
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

private:
    Kind m_kind;
};

class Bare : public Side {
public:
    Bare(int n, quint16 port, QSize size, Sink &watch)
    {
        m_window.resize(size);
        const int c = cols_of(n), rows = (n + c - 1) / c;
        const double sx = double(size.width()) / (c * 128), sy = double(size.height()) / (rows * 80);
        for (int i = 0; i < n; ++i) {
            const QRect r = page_rect(i, n);
            auto *t = new Bare_Tile(&m_window, tile_plan(i, n).kind);
            t->setGeometry(QRect(QPoint(int(r.x() * sx), int(r.y() * sy)),
                                 QPoint(int((r.right() + 1) * sx) - 1, int((r.bottom() + 1) * sy) - 1)));
            m_tiles.push_back(t);
            watch.index.insert(t, i);
        }
        m_window.show();
        QObject::connect(&m_socket, &QTcpSocket::readyRead, &m_socket, [this, &watch] { read(watch); });
        QObject::connect(&m_socket, &QTcpSocket::connected, &m_socket, [this] {
            send(k_login_operator, QByteArray(1, '\0'));
            send(k_values_request, QByteArray());
        });
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    }
    void tap(int tile) override
    {
        Bare_Tile *t = m_tiles[size_t(tile)];
        t->on = !t->on;
        const ZT_Addr a = addr_of(tile);
        send(k_telegram, tt::Fake_Controller::telegram(a.hg, a.mg, a.ug, QByteArray(1, char(t->on ? 1 : 0)), 2, 1,
                                                       4, 2));
        t->update();
    }
    bool state_of(int tile) const override { return m_tiles[size_t(tile)]->on; }
    // Whether the tile shows v: its value, and for a switch the colour of
    // its pixels on the screen.
    bool shows(const QImage &screen, int tile, Kind kind, double v) const
    {
        Bare_Tile *t = m_tiles[size_t(tile)];
        if (kind != Switch)
            return std::fabs(t->value - v) < 0.01;
        return t->on == (v != 0) &&
               screen_shows(screen, t, t->rect(), QColor(0, 255, 0), QColor(25, 25, 25)) == (v != 0);
    }
    QWidget *window() { return &m_window; }

private:
    void send(quint32 id, const QByteArray &payload)
    {
        tt::Fake_Header h;
        h.id = id;
        h.size = quint32(payload.size());
        h.size_padded = quint32((payload.size() + 15) / 16 * 16);
        QByteArray body = payload;
        body.append(QByteArray(int(h.size_padded) - body.size(), '\0'));
        m_socket.write(m_cipher.cipher().encipher(tt::Fake_Controller::pack_header(h)) +
                       m_cipher.cipher().encipher(body));
    }
    // Whole frames; a telegram to its tile.
    void read(Sink &watch)
    {
        m_buffer += m_socket.readAll();
        int at = 0;
        const tt::Fake_Cipher &cipher = m_cipher.cipher();
        while (m_buffer.size() - at >= 32) {
            unsigned char head[32];
            std::memcpy(head, m_buffer.constData() + at, 32);
            cipher.decipher_in_place(head, 32);
            const tt::Fake_Header h = tt::Fake_Controller::unpack_header(head);
            if (h.cob_id != 0x2172 || h.size_padded % 16 || h.size > h.size_padded) {
                m_buffer.clear();
                return;
            }
            if (m_buffer.size() - at - 32 < int(h.size_padded))
                break;
            auto *p = reinterpret_cast<unsigned char *>(m_buffer.data() + at + 32);
            cipher.decipher_in_place(p, int(h.size_padded));
            at += 32 + int(h.size_padded);
            if (h.id != k_telegram)
                watch.message(h.id);
            if (h.id != k_telegram || h.size < 45)
                continue;
            ZT_Addr_Tgm t;
            t.clear();
            std::memcpy(&t, p, std::min<size_t>(h.size, sizeof t));
            take(t, watch);
        }
        m_buffer.remove(0, at);
    }

public:
    // A telegram to its tile.
    void take(const ZT_Addr_Tgm &t, Sink &watch)
    {
        auto it = watch.by_addr.constFind(addr_key(t.m_addr_group));
        if (it == watch.by_addr.constEnd())
            return;
        Bare_Tile *tile = m_tiles[size_t(it.value())];
        const double v = value_of(t);
        if (t.m_data_typ == 1)
            tile->on = v != 0;
        tile->value = v;
        tile->update();
        watch.telegram(t.m_addr_group, t.m_addr_sender, v);
    }

private:

    QWidget m_window;
    std::vector<Bare_Tile *> m_tiles;
    QTcpSocket m_socket;
    tt::Fake_Controller m_cipher; // not listening: its cipher and frames
    QByteArray m_buffer;
};

// ---------------------------------------------------------------- a step

struct Step {
    int tiles;
    double rate;
};

QSize g_page_size(1280, 720);

Result run_step(bool ours, const Step &st, double seconds, const QString &dir, Watch &watch)
{
    Result r;
    r.nominal = st.rate;
    QProcess controller;
    const quint16 port = start_controller(controller, st.tiles, st.rate);
    if (!port)
        return r;
    watch.reset(st.tiles);
    const qint64 t0 = now_ns();
    std::unique_ptr<Side> side;
    if (ours) {
        auto *o = new Ours(st.tiles, port, dir, watch);
        side.reset(o);
        if (o->built() != st.tiles)
            std::printf("ours: %d of %d tiles built\n", o->built(), st.tiles);
        if (o->page_size().isValid() && !o->page_size().isEmpty())
            g_page_size = o->page_size();
    } else {
        side.reset(new Bare(st.tiles, port, g_page_size, watch));
    }
    Side *s = side.get();
    watch.shown_state = [s](int tile) { return s->state_of(tile); };
    // every tile on the screen, the link up, the stream flowing
    const bool started = pump_while_not([&] { return watch.tile_paints_total >= st.tiles && watch.first_flood; },
                                        30000);
    r.start_ms = double(now_ns() - t0 - (ours ? static_cast<Ours *>(s)->setup_ns() : 0)) / 1e6;
    if (!started) {
        std::printf("%s: no stream or no first paint within 30 s (%lld tile paints)\n", ours ? "ours" : "bare",
                    watch.tile_paints_total);
        controller.kill();
        controller.waitForFinished(2000);
        return r;
    }
    r.ran = true;
    // The measurements' own room is taken and touched before the resident
    // set is read: it is not the window's growth.
    const size_t room = size_t(st.rate * (seconds + 2) * 1.1);
    watch.latency_ms.assign(room, 0);
    watch.at_ns.assign(room, 0);
    watch.latency_ms.clear();
    watch.at_ns.clear();
    pump_until(now_ns() + 1000000000LL); // warm-up
    std::vector<int> tap_tiles;
    for (int i = 0; i < st.tiles; ++i)
        if (tile_plan(i, st.tiles).tapped)
            tap_tiles.push_back(i);
    watch.taps.reserve(size_t(seconds * 1000 / k_tap_period_ms) + 4);
    const qint64 rss0 = rss_bytes();
    const double cpu0 = bench::clock_ms(CLOCK_PROCESS_CPUTIME_ID);
    const qint64 start = now_ns(), end = start + qint64(seconds * 1e9);
    watch.measuring = true;
    int taps = 0;
    QTimer tapper;
    tapper.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tapper, &QTimer::timeout, [&] {
        if (tap_tiles.empty())
            return;
        const int tile = tap_tiles[size_t(taps++) % tap_tiles.size()];
        const bool to = !s->state_of(tile);
        watch.tapped(tile, to);
        s->tap(tile);
    });
    tapper.start(k_tap_period_ms);
    pump_until(end);
    tapper.stop();
    watch.measuring = false;
    const qint64 stop = now_ns();
    if (ours && std::getenv("BENCH_ROAD_ALONE"))
        std::printf("%s\n", qPrintable(static_cast<Ours *>(s)->alone()));
    r.cpu_share = (bench::clock_ms(CLOCK_PROCESS_CPUTIME_ID) - cpu0) / (double(stop - start) / 1e6);
    r.grown_mb = double(rss_bytes() - rss0) / 1e6;
    // the last tap gets its 100 ms
    pump_until(now_ns() + 150000000LL);
    controller.kill();
    controller.waitForFinished(2000);
    watch.index.clear();
    watch.shown_state = nullptr;

    const double secs = double(stop - start) / 1e9;
    r.arrived = double(watch.arrived) / secs;
    r.lost = watch.lost;
    r.p50 = percentile(watch.latency_ms, 0.5);
    r.p99 = percentile(watch.latency_ms, 0.99);
    const qint64 mid = start + (stop - start) / 2;
    std::vector<double> first, second;
    for (size_t i = 0; i < watch.latency_ms.size(); ++i)
        (watch.at_ns[i] < mid ? first : second).push_back(watch.latency_ms[i]);
    r.p99_first = percentile(first, 0.99);
    r.p99_second = percentile(second, 0.99);
    r.painted_share = watch.arrived ? double(watch.painted) / double(watch.arrived) : 0;
    r.paints_per_s = double(watch.paints) / secs;
    r.painted = watch.paints > 0 && r.painted_share > 0.99;
    for (const Tap &t : watch.taps) {
        ++r.taps;
        const double ms = t.shown ? double(t.shown - t.at) / 1e6 : 1e9;
        r.tap_worst_ms = std::max(r.tap_worst_ms, ms);
        if (t.shown && ms <= 100 && !t.overturned)
            ++r.taps_shown;
    }
    r.held = r.arrived >= 0.97 * r.nominal && r.lost == 0 &&
             r.p99_second <= 2 * std::max(r.p99_first, 2 * k_frame_ms) && r.grown_mb < 8 && r.painted;
    return r;
}

void print(const char *side, const Step &st, const Result &r)
{
    std::printf("%-5s %6d %7.0f %9.0f %8.2f %8.2f %8.2f %8.2f %7.1f %7.0f %6.3f %5.0f%% %3d/%-3d %8.1f %7.0f  %s\n",
                side, st.tiles, st.rate, r.arrived, r.p50, r.p99, r.p99_first, r.p99_second, r.grown_mb,
                r.paints_per_s, r.painted_share, r.cpu_share * 100, r.taps_shown, r.taps,
                std::min(r.tap_worst_ms, 99999.0), r.start_ms, r.held ? "held" : "NOT HELD");
    std::fflush(stdout);
}

// ------------------------------------------------------ a session of floods

// What one side's session counts: per flood the latency of every telegram
// from the sender's clock to the paint of its tile, the telegrams arrived
// and painted and gaps in their sequence; the last value each tile was
// sent; when every tile was first painted and when the side was online.
class Flood_Watch : public Sink {
public:
    struct Flood {
        std::vector<double> latency_ms;
        std::vector<qint64> at_ns; // when each was painted
        long long arrived = 0, painted = 0, lost = 0, last_n = -1;
        qint64 first_ns = 0, last_ns = 0;
        double cpu0_ms = 0; // the process's CPU time at the first telegram
        qint64 rss0 = 0;
    };
    std::vector<Flood> floods;
    std::vector<std::vector<std::pair<int, qint64>>> pending; // tile -> (flood, stamp)
    std::vector<double> last_value;
    std::vector<bool> sent_any, painted_once;
    int tiles_painted = 0;
    long long paint_events = 0; // of tiles
    qint64 online_ns = 0, all_painted_ns = 0;
    quint32 online_id = k_online_confirm;
    // Ours: the banner hidden (at 35; the window lays the page out anew for
    // the taller stack) and the end of the stall that costs, the paint of
    // the last tile not painted since.
    qint64 banner_hidden_ns = 0, stall_end_ns = 0;
    std::vector<bool> painted_since_hide;
    int left_since_hide = 0;

    Flood_Watch(int n, size_t flood_count, size_t room)
    {
        pending.assign(size_t(n), {});
        last_value.assign(size_t(n), 0);
        sent_any.assign(size_t(n), false);
        painted_once.assign(size_t(n), false);
        floods.resize(flood_count);
        // the measurement's own room, taken and touched before any flood
        for (Flood &f : floods) {
            f.latency_ms.assign(room, 0);
            f.latency_ms.clear();
            f.at_ns.assign(room, 0);
            f.at_ns.clear();
        }
        for (auto &p : pending) {
            p.assign(16, {0, 0});
            p.clear();
        }
        for (int i = 0; i < n; ++i)
            by_addr.insert(addr_key(addr_of(i)), i);
    }
    void telegram(const ZT_Addr &group, const ZT_Addr &sender, double value) override
    {
        auto it = by_addr.constFind(addr_key(group));
        if (it == by_addr.constEnd() || sender.ug < 0)
            return;
        const size_t k = size_t(sender.ug / k_seq_flood);
        const long long n = sender.ug % k_seq_flood;
        if (k >= floods.size())
            return;
        Flood &f = floods[k];
        const qint64 now = now_ns();
        if (!f.arrived) {
            f.first_ns = now;
            f.cpu0_ms = bench::clock_ms(CLOCK_PROCESS_CPUTIME_ID);
            f.rss0 = rss_bytes();
        }
        f.last_ns = now;
        ++f.arrived;
        if (n != f.last_n + 1)
            f.lost += std::max(0LL, n - f.last_n - 1);
        f.last_n = n;
        const int tile = it.value();
        last_value[size_t(tile)] = value;
        sent_any[size_t(tile)] = true;
        pending[size_t(tile)].push_back({int(k), stamp_of(sender)});
    }
    void message(quint32 id) override
    {
        if (std::getenv("BENCH_TIMELINE") && (id == k_update_finished || id == k_update_running))
            std::fprintf(stderr, "  message %u at %.3f\n", id, double(now_ns()) / 1e9);
        if (id == online_id && !online_ns)
            online_ns = now_ns();
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Hide && !banner_hidden_ns && o->objectName() == QLatin1String("m_banner")) {
            banner_hidden_ns = now_ns();
            painted_since_hide.assign(painted_once.size(), false);
            left_since_hide = int(painted_once.size());
            return false;
        }
        if (e->type() != QEvent::Paint)
            return false;
        auto it = index.constFind(o);
        if (it == index.constEnd())
            return false;
        const int tile = it.value();
        const qint64 now = now_ns();
        ++paint_events;
        if (banner_hidden_ns && !stall_end_ns && !painted_since_hide[size_t(tile)]) {
            painted_since_hide[size_t(tile)] = true;
            if (--left_since_hide == 0)
                stall_end_ns = now;
        }
        if (!painted_once[size_t(tile)]) {
            painted_once[size_t(tile)] = true;
            if (++tiles_painted == int(painted_once.size()))
                all_painted_ns = now;
        }
        for (const auto &p : pending[size_t(tile)]) {
            Flood &f = floods[size_t(p.first)];
            ++f.painted;
            f.latency_ms.push_back(double(now - p.second) / 1e6);
            f.at_ns.push_back(now);
        }
        pending[size_t(tile)].clear();
        return false;
    }
    bool drained() const
    {
        for (const auto &p : pending)
            if (!p.empty())
                return false;
        return true;
    }
};

// Whether tile i of the side shows value v, read back from the widget:
// its state, and for a switch the colour of its button on the screen.
bool ours_shows(const QImage &screen, CZT_Gui_Control *c, Kind kind, double v)
{
    switch (kind) {
    case Switch: {
        auto *s = qobject_cast<CZT_Gui_Control_App_Schalter *>(c);
        if (!s || s->m_is_on != (v != 0))
            return false;
        return screen_shows(screen, s, s->m_rect_button, s->m_color_bg_on, s->m_color_bg_off) == (v != 0);
    }
    case Dimmer: {
        auto *d = qobject_cast<CZT_Gui_Control_App_Dimmer *>(c);
        return d && std::fabs(d->m_value - v) <= 1.0;
    }
    case Value: {
        auto *t = qobject_cast<CZT_Gui_Control_App_Value *>(c);
        if (!t)
            return false;
        QString digits;
        for (QChar ch : t->m_str_value)
            if (ch.isDigit() || ch == QLatin1Char('.') || ch == QLatin1Char('-'))
                digits += ch;
            else if (ch == QLatin1Char(','))
                digits += QLatin1Char('.');
        // the tile's format shows whole numbers
        bool ok = false;
        const double shown = digits.toDouble(&ok);
        return ok && std::fabs(shown - v) < 1.0;
    }
    case Blind: {
        auto *b = qobject_cast<CZT_Gui_Control_App_Rollo_Base *>(c);
        return b && std::fabs(double(b->m_height) - v) <= 1.0;
    }
    }
    return false;
}

struct Session_Result {
    double page_ms = 0, online_ms = 0, rss_mb = 0;
    QSize page;
    struct Flood {
        double rate = 0, p50 = 0, p99 = 0, cpu = 0, grown_mb = 0, drain_ms = 0;
        // Ours' first flood: the stall of the banner's hide (-1: the banner
        // hid, not every tile painted after it; 0: none), the time from its
        // end until every telegram sent before that end was painted, and
        // the p99 of the telegrams painted outside the stall and the
        // k_after_stall_ms after it (the p99 when there was none).
        double stall_ms = 0, backlog_ms = 0, p99_outside = 0;
        long long arrived = 0, sent = 0, lost = 0, wrong = 0;
        double painted_share = 0;
    };
    std::vector<Flood> floods;
    bool ran = false;
};

// One side's session in this process: the window built, logged in, the
// floods of the schedule taken; prints START and FLOOD lines (see below).
int run_side(bool ours, int n, const std::vector<double> &rates, double seconds, double pause, QSize bare_size)
{
    const qint64 t0 = now_ns();
    QProcess controller;
    controller.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args{QStringLiteral("session-controller"), QString::number(n), QString::number(seconds),
                     QString::number(pause)};
    for (double r : rates)
        args << QString::number(r, 'f', 0);
    controller.start(QCoreApplication::applicationFilePath(), args);
    QByteArray line;
    for (int i = 0; controller.waitForStarted(5000) && i < 100 && !line.contains('\n'); ++i)
        if (controller.waitForReadyRead(100))
            line += controller.readAll();
    const quint16 port = quint16(line.left(line.indexOf('\n')).trimmed().toUInt());
    if (!port)
        return 2;
    std::vector<long long> sent(rates.size(), -1);
    QByteArray out = line.mid(line.indexOf('\n') + 1);
    auto take_sent = [&] {
        out += controller.readAllStandardOutput();
        int nl;
        while ((nl = out.indexOf('\n')) >= 0) {
            const QList<QByteArray> f = out.left(nl).trimmed().split(' ');
            out.remove(0, nl + 1);
            if (f.size() == 3 && f[0] == "SENT" && f[1].toUInt() < rates.size())
                sent[f[1].toUInt()] = f[2].toLongLong();
        }
    };
    QObject::connect(&controller, &QProcess::readyReadStandardOutput, take_sent);

    QTemporaryDir dir;
    {
        QSettings s(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
        s.setValue(QStringLiteral("m_str_working_dir__"), dir.path());
    }
    const double top = *std::max_element(rates.begin(), rates.end());
    Flood_Watch watch(n, rates.size(), size_t(top * seconds * 1.2));
    watch.online_id = ours ? k_online_confirm : k_update_finished;
    qApp->installEventFilter(&watch);
    std::unique_ptr<Side> side;
    Ours *o = nullptr;
    std::vector<CZT_Gui_Control *> controls(size_t(n), nullptr);
    if (ours) {
        o = new Ours(n, port, dir.path(), watch);
        side.reset(o);
        for (auto it = watch.index.constBegin(); it != watch.index.constEnd(); ++it)
            controls[size_t(it.value())] = static_cast<CZT_Gui_Control *>(it.key());
    } else {
        side.reset(new Bare(n, port, bare_size, watch));
    }
    Session_Result r;
    const bool started = pump_while_not([&] { return watch.all_painted_ns && watch.online_ns; }, 60000);
    if (!started) {
        std::printf("FAIL no first page or not online within 60 s (%d of %d tiles painted)\n", watch.tiles_painted, n);
        controller.kill();
        controller.waitForFinished(2000);
        return 3;
    }
    const qint64 setup = o ? o->setup_ns() : 0;
    r.page_ms = double(watch.all_painted_ns - t0 - setup) / 1e6;
    r.online_ms = double(watch.online_ns - t0 - setup) / 1e6;
    r.rss_mb = double(rss_bytes()) / 1e6;
    // Each flood from its first telegram to its end, then until every
    // telegram of it is painted.
    for (size_t k = 0; k < rates.size(); ++k) {
        Flood_Watch::Flood &f = watch.floods[k];
        // flood 0 may have begun before the side was online
        pump_while_not([&] { return f.arrived > 0; }, int((pause + 30) * 1000));
        const qint64 begin = f.first_ns ? f.first_ns : now_ns();
        const double cpu0 = f.first_ns ? f.cpu0_ms : bench::clock_ms(CLOCK_PROCESS_CPUTIME_ID);
        const qint64 rss0 = f.first_ns ? f.rss0 : rss_bytes();
        pump_until(begin + qint64(seconds * 1e9));
        pump_while_not([&] { return sent[k] >= 0 && f.arrived >= sent[k] && watch.drained(); }, 20000);
        const qint64 end = now_ns();
        Session_Result::Flood s;
        s.rate = rates[k];
        s.cpu = (bench::clock_ms(CLOCK_PROCESS_CPUTIME_ID) - cpu0) / (double(end - begin) / 1e6);
        s.grown_mb = double(rss_bytes() - rss0) / 1e6;
        s.drain_ms = double(end - std::max(f.last_ns, begin)) / 1e6;
        s.p50 = percentile(f.latency_ms, 0.5);
        s.p99 = percentile(f.latency_ms, 0.99);
        s.p99_outside = s.p99;
        if (k == 0 && watch.banner_hidden_ns && !watch.stall_end_ns)
            s.stall_ms = -1;
        if (k == 0 && watch.stall_end_ns) {
            const qint64 from = watch.banner_hidden_ns, to = watch.stall_end_ns;
            s.stall_ms = double(to - from) / 1e6;
            qint64 worked_off = to;
            std::vector<double> outside;
            outside.reserve(f.latency_ms.size());
            for (size_t i = 0; i < f.latency_ms.size(); ++i) {
                const qint64 at = f.at_ns[i], sent = at - qint64(f.latency_ms[i] * 1e6);
                if (sent <= to)
                    worked_off = std::max(worked_off, at);
                if (at < from || at > to + k_after_stall_ms * 1000000)
                    outside.push_back(f.latency_ms[i]);
            }
            s.backlog_ms = double(worked_off - to) / 1e6;
            s.p99_outside = outside.empty() ? -1 : percentile(outside, 0.99);
        }
        s.arrived = f.arrived;
        s.sent = sent[k];
        s.lost = f.lost;
        s.painted_share = f.arrived ? double(f.painted) / double(f.arrived) : 0;
        // what tiles spread over the page show, read back from them
        int wrong_of[4] = {0, 0, 0, 0};
        const QImage screen = screen_image(ours ? o->window() : static_cast<Bare *>(side.get())->window());
        for (int i = int(k) % 7; i < n; i += std::max(1, n / 256)) {
            if (!watch.sent_any[size_t(i)])
                continue;
            const Kind kind = tile_plan(i, n).kind;
            const double v = watch.last_value[size_t(i)];
            const bool shows = ours ? ours_shows(screen, controls[size_t(i)], kind, v)
                                    : static_cast<Bare *>(side.get())->shows(screen, i, kind, v);
            if (!shows) {
                ++s.wrong;
                ++wrong_of[kind];
            }
        }
        if (std::getenv("BENCH_TIMELINE")) {
            // the flood in steps of 100 ms of painting
            for (qint64 from = begin; from < end; from += 100000000) {
                std::vector<double> part;
                for (size_t i = 0; i < f.at_ns.size(); ++i)
                    if (f.at_ns[i] >= from && f.at_ns[i] < from + 100000000)
                        part.push_back(f.latency_ms[i]);
                if (!part.empty())
                    std::fprintf(stderr, "  flood %zu %.3f: %zu painted, p50 %.1f, p99 %.1f ms\n", k,
                                 double(from) / 1e9, part.size(), percentile(part, 0.5), percentile(part, 0.99));
            }
        }
        if (std::getenv("BENCH_TIMELINE") && s.stall_ms != 0)
            std::fprintf(stderr, "  flood %zu: banner hidden at %.3f, every tile painted at %.3f (stall %.1f ms), backlog"
                         " worked off %.1f ms later; p99 outside the stall and %d ms after it %.1f ms\n",
                         k, double(watch.banner_hidden_ns) / 1e9, double(watch.stall_end_ns) / 1e9, s.stall_ms,
                         s.backlog_ms, k_after_stall_ms, s.p99_outside);
        if (s.wrong)
            std::fprintf(stderr, "wrong: switches %d, dimmers %d, values %d, blinds %d\n", wrong_of[0], wrong_of[1],
                         wrong_of[2], wrong_of[3]);
        std::printf("FLOOD %d %.0f %.3f %.3f %.4f %.2f %.1f %lld %lld %lld %.4f %lld %.1f %.1f %.3f\n", int(k), s.rate,
                    s.p50, s.p99, s.cpu, s.grown_mb, s.drain_ms, s.arrived, s.sent, s.lost, s.painted_share, s.wrong,
                    s.stall_ms, s.backlog_ms, s.p99_outside);
    }
    if (o)
        r.page = o->page_size();
    std::printf("START %.1f %.1f %.1f %d %d\n", r.page_ms, r.online_ms, r.rss_mb, r.page.width(), r.page.height());
    qApp->removeEventFilter(&watch);
    side.reset();
    controller.kill();
    controller.waitForFinished(2000);
    std::printf("DONE\n");
    return 0;
}

// ------------------------------------------------- the paints, counted

// One side logged in as in a session (a first flood of 20,000/s for a
// second gives every tile a value; 35 follows), then `frames` frames, each
// `per_frame` telegrams to tiles in turn handed to the window as the client
// hands them on (the bare side: to its tiles) and the paint that shows
// them. Prints the processor time of the frames; under
// valgrind --tool=callgrind --collect-atstart=no only the frames (telegrams
// handed on, paints) are counted, so that the work of a paint can be
// compared between builds on a loaded machine.
int run_paints(bool ours, int n, int frames, int per_frame)
{
    const std::vector<double> rates{20000};
    QProcess controller;
    controller.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    controller.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("session-controller"), QString::number(n), QStringLiteral("1"),
                      QStringLiteral("1"), QStringLiteral("20000")});
    QByteArray line;
    for (int i = 0; controller.waitForStarted(5000) && i < 100 && !line.contains('\n'); ++i)
        if (controller.waitForReadyRead(100))
            line += controller.readAll();
    const quint16 port = quint16(line.left(line.indexOf('\n')).trimmed().toUInt());
    if (!port)
        return 2;
    bool sent_all = false;
    QObject::connect(&controller, &QProcess::readyReadStandardOutput,
                     [&] { sent_all = sent_all || controller.readAllStandardOutput().contains("SENT"); });
    QTemporaryDir dir;
    {
        QSettings s(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
        s.setValue(QStringLiteral("m_str_working_dir__"), dir.path());
    }
    Flood_Watch watch(n, 2, size_t(std::max(20000, frames * per_frame) + 1000));
    watch.online_id = ours ? k_online_confirm : k_update_finished;
    qApp->installEventFilter(&watch);
    std::unique_ptr<Side> side;
    Bare *bare = nullptr;
    if (ours)
        side.reset(new Ours(n, port, dir.path(), watch));
    else
        side.reset(bare = new Bare(n, port, QSize(1280, 800), watch));
    const bool started = pump_while_not([&] { return watch.all_painted_ns && watch.online_ns; }, 600000) &&
                         pump_while_not([&] { return sent_all && watch.floods[0].arrived >= 20000 && watch.drained(); },
                                        600000);
    if (!started) {
        std::printf("FAIL not online or the first flood not painted\n");
        controller.kill();
        controller.waitForFinished(2000);
        return 3;
    }
    // what the first flood left (faces drawn anew a few a frame) ends: no
    // tile painted for half a second
    for (long long last = -1; last != watch.paint_events;) {
        last = watch.paint_events;
        pump_until(now_ns() + 500000000LL);
    }
    std::vector<int> targets;
    for (int i = 0; i < n; ++i)
        if (!tile_plan(i, n).tapped)
            targets.push_back(i);
    if (ours && std::getenv("BENCH_DEBUG")) {
        auto *o = static_cast<Ours *>(side.get());
        std::fprintf(stderr, "%s\n", qPrintable(o->alone()));
        for (int i : {0, 1, 2, 3, 99, 100, 101})
            if (QWidget *w = o->tile(i))
                std::fprintf(stderr, "tile %d: %d,%d %dx%d\n", i, w->x(), w->y(), w->width(), w->height());
    }
    // BENCH_BANNER=1: the banner shown and hidden again, as at the log-in
    // (the page fitted anew to the taller stack and painted whole): the
    // processor time until every tile has painted, then until no tile paints
    if (ours && std::getenv("BENCH_BANNER")) {
        QWidget *banner = static_cast<Ours *>(side.get())->window()->findChild<QWidget *>(QStringLiteral("m_banner"));
        if (!banner)
            return 4;
        banner->show();
        for (long long last = -1; last != watch.paint_events;) {
            last = watch.paint_events;
            pump_until(now_ns() + 500000000LL);
        }
        std::vector<bool> painted(size_t(n), false);
        int left = n;
        struct All_Painted : QObject {
            std::function<void(QObject *)> seen;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::Paint)
                    seen(o);
                return false;
            }
        } all;
        all.seen = [&](QObject *o) {
            auto it = watch.index.constFind(o);
            if (it != watch.index.constEnd() && !painted[size_t(it.value())]) {
                painted[size_t(it.value())] = true;
                --left;
            }
        };
        qApp->installEventFilter(&all);
        const double cpu0 = bench::clock_ms(CLOCK_THREAD_CPUTIME_ID);
#ifdef CALLGRIND_TOGGLE_COLLECT
        CALLGRIND_TOGGLE_COLLECT;
#endif
        banner->hide();
        pump_while_not([&] { return left == 0; }, 120000);
#ifdef CALLGRIND_TOGGLE_COLLECT
        CALLGRIND_TOGGLE_COLLECT;
#endif
        const double cpu1 = bench::clock_ms(CLOCK_THREAD_CPUTIME_ID);
        qApp->removeEventFilter(&all);
        for (long long last = -1; last != watch.paint_events;) {
            last = watch.paint_events;
            pump_until(now_ns() + 500000000LL);
        }
        const double cpu2 = bench::clock_ms(CLOCK_THREAD_CPUTIME_ID);
        std::printf("BANNER hidden: %.1f ms processor time until every tile painted (%d left), %.1f ms more until"
                    " no tile paints\n",
                    cpu1 - cpu0, left, cpu2 - cpu1);
    }
    // BENCH_ORDER=random: each frame's telegrams in random order (as on a
    // bus), else in the order of the tiles
    const bool shuffled = qgetenv("BENCH_ORDER") == "random";
    std::mt19937 shuffle_rng(132);
    double cpu_ms = 0;
    long long paints = 0;
    const long long events0 = watch.paint_events;
    for (int f = 0; f < frames; ++f) {
        const double cpu0 = bench::clock_ms(CLOCK_THREAD_CPUTIME_ID);
        const long long painted0 = watch.floods[1].painted;
#ifdef CALLGRIND_TOGGLE_COLLECT
        CALLGRIND_TOGGLE_COLLECT;
#endif
        std::vector<int> order(static_cast<size_t>(per_frame));
        for (int j = 0; j < per_frame; ++j)
            order[size_t(j)] = j;
        if (shuffled)
            std::shuffle(order.begin(), order.end(), shuffle_rng);
        for (int j : order) {
            const long long seq = (long long)f * per_frame + j;
            const int i = targets[size_t(seq % (long long)targets.size())];
            const Tile_Plan s = tile_plan(i, n);
            const long long visit = seq / (long long)targets.size() + 11;
            const double v = s.kind == Switch ? double(visit % 2) : double(visit % 101);
            const ZT_Addr a = addr_of(i);
            QByteArray payload = tt::Fake_Controller::telegram(a.hg, a.mg, a.ug,
                                                               encode(s.data_typ, s.data_len,
                                                                      s.kind == Value ? v * 0.5 : v),
                                                               2, s.data_typ, 2, 4);
            put_sender(payload, now_ns(), k_seq_flood + int(seq));
            ZT_Addr_Tgm t;
            t.clear();
            std::memcpy(&t, payload.constData(), std::min<size_t>(size_t(payload.size()), sizeof t));
            if (ours) {
                emit g_network_client->onDataReadClient(t);
            } else {
                bare->take(t, watch);
            }
        }
        pump_while_not([&] { return watch.drained(); }, 60000);
#ifdef CALLGRIND_TOGGLE_COLLECT
        CALLGRIND_TOGGLE_COLLECT;
#endif
        cpu_ms += bench::clock_ms(CLOCK_THREAD_CPUTIME_ID) - cpu0;
        paints += watch.floods[1].painted - painted0;
    }
    std::printf("PAINTS %s %d tiles, %d frames of %d telegrams: %.2f ms processor time a frame, %lld telegrams"
                " painted, %lld paint events of tiles\n",
                ours ? "ours" : "bare", n, frames, per_frame, cpu_ms / std::max(1, frames), paints,
                watch.paint_events - events0);
    qApp->removeEventFilter(&watch);
    side.reset();
    controller.kill();
    controller.waitForFinished(2000);
    return paints >= (long long)frames * per_frame ? 0 : 1;
}

// Runs one side's session in a process of its own; its result (ran false
// when it did not end).
Session_Result spawn_side(bool ours, int n, const std::vector<double> &rates, double seconds, double pause,
                          QSize bare_size)
{
    Session_Result r;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args{QStringLiteral("side"),
                     QLatin1String(ours ? "ours" : "bare"),
                     QString::number(n),
                     QString::number(seconds),
                     QString::number(pause),
                     QString::number(bare_size.width()),
                     QString::number(bare_size.height())};
    for (double x : rates)
        args << QString::number(x, 'f', 0);
    p.start(QCoreApplication::applicationFilePath(), args);
    const int budget_ms = int((rates.size() * (seconds + pause + 25) + 90) * 1000);
    if (!p.waitForFinished(budget_ms)) {
        p.kill();
        p.waitForFinished(2000);
    }
    for (const QByteArray &l : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = l.trimmed().split(' ');
        if (f.size() == 6 && f[0] == "START") {
            r.page_ms = f[1].toDouble();
            r.online_ms = f[2].toDouble();
            r.rss_mb = f[3].toDouble();
            r.page = QSize(f[4].toInt(), f[5].toInt());
        } else if (f.size() == 16 && f[0] == "FLOOD") {
            Session_Result::Flood s;
            s.rate = f[2].toDouble();
            s.p50 = f[3].toDouble();
            s.p99 = f[4].toDouble();
            s.cpu = f[5].toDouble();
            s.grown_mb = f[6].toDouble();
            s.drain_ms = f[7].toDouble();
            s.arrived = f[8].toLongLong();
            s.sent = f[9].toLongLong();
            s.lost = f[10].toLongLong();
            s.painted_share = f[11].toDouble();
            s.wrong = f[12].toLongLong();
            s.stall_ms = f[13].toDouble();
            s.backlog_ms = f[14].toDouble();
            s.p99_outside = f[15].toDouble();
            r.floods.push_back(s);
        } else if (f.size() == 1 && f[0] == "DONE") {
            r.ran = true;
        } else if (!l.trimmed().isEmpty()) {
            std::printf("  (%s) %s\n", ours ? "ours" : "bare", l.constData());
        }
    }
    r.ran = r.ran && r.floods.size() == rates.size();
    return r;
}

double median_of(const std::vector<Session_Result> &runs, const std::function<double(const Session_Result &)> &f)
{
    std::vector<double> v;
    for (const Session_Result &r : runs)
        if (r.ran)
            v.push_back(f(r));
    return bench::median(v);
}

// The floods one resident's window meets: the first after log-in, the
// same rate again later, then 20,000/s and 50,000/s; both sides in
// processes of their own, pinned to the same two cores, interleaved.
// The goals, on the medians of the rounds (exit 1 when one is missed):
// the first flood by what outlives the stall of the banner's hide at 35
// (the one refit and paint of the page, which stays): the backlog it
// leaves worked off within k_after_stall_ms, the p99 outside the stall and
// that time after it within twice the later flood's at the same rate; at
// 50,000/s the p99 within the larger of twice the bare window's and 1.25
// display frames, the CPU within 1.5 times the bare window's; the start
// of the page within 5 times the bare window's time and 2.5 times its
// memory. Checked in every round, from the telegrams and paints counted
// here: every telegram sent arrived and was painted, the tiles show their
// last values, and ours' banner hid and every tile painted after it.
int run_floods(int rounds, double first_rate, double seconds, double pause)
{
    const int n = 10000;
    std::vector<double> rates{first_rate, first_rate};
    if (first_rate != 20000)
        rates.push_back(20000);
    rates.push_back(50000);
    const size_t later_same = 1, at_50k = rates.size() - 1;
    std::printf("session: %d tiles; floods of %.0f s, %.0f s apart, at", n, seconds, pause);
    for (double r : rates)
        std::printf(" %.0f", r);
    std::printf("/s (the first at the answer to 33); both sides pinned to cores %s, the controllers and the X"
                " server to %s\n",
                qgetenv("BENCH_SIDE_CORES").constData(), qgetenv("BENCH_OTHER_CORES").constData());
    QSize page(1280, 720);
    {
        // warm-up of both sides, not counted
        const Session_Result w = spawn_side(true, n, rates, 2, 1, page);
        if (w.page.isValid() && !w.page.isEmpty())
            page = w.page;
        spawn_side(false, n, rates, 2, 1, page);
    }
    std::vector<Session_Result> runs[2];
    std::printf("%-5s %5s %6s %9s %9s %9s %7s %8s %9s %9s %6s %9s %10s %9s\n", "side", "round", "flood", "rate/s",
                "p50 ms", "p99 ms", "cpu", "RSS +MB", "drain ms", "arrived", "wrong", "stall ms", "backlog ms",
                "p99 out");
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < 2; ++k) {
            const bool ours = (k + round) % 2 == 0;
            Session_Result r = spawn_side(ours, n, rates, seconds, pause, page);
            if (ours && r.page.isValid() && !r.page.isEmpty())
                page = r.page;
            std::printf("%-5s %5d  start: page %.0f ms, online %.0f ms, %.1f MB resident, page %dx%d%s\n",
                        ours ? "ours" : "bare", round, r.page_ms, r.online_ms, r.rss_mb, page.width(), page.height(),
                        r.ran ? "" : "  (did not end)");
            for (size_t f = 0; f < r.floods.size(); ++f) {
                const Session_Result::Flood &s = r.floods[f];
                std::printf("%-5s %5d %6zu %9.0f %9.2f %9.2f %6.0f%% %8.1f %9.1f %9lld %6lld", ours ? "ours" : "bare",
                            round, f, s.rate, s.p50, s.p99, s.cpu * 100, s.grown_mb, s.drain_ms, s.arrived, s.wrong);
                if (s.stall_ms != 0)
                    std::printf(" %9.1f %10.1f %9.2f", s.stall_ms, s.backlog_ms, s.p99_outside);
                std::printf("\n");
            }
            runs[ours ? 0 : 1].push_back(r);
        }
    }
    bench::Goals goals;
    char what[240];
    for (int side = 0; side < 2; ++side) {
        const char *name = side == 0 ? "ours" : "bare";
        for (const Session_Result &r : runs[side]) {
            std::snprintf(what, sizeof what, "%s: the session ran to its end", name);
            if (!goals.check(r.ran, what))
                continue;
            for (size_t f = 0; f < r.floods.size(); ++f) {
                const Session_Result::Flood &s = r.floods[f];
                std::snprintf(what, sizeof what, "%s, flood %zu at %.0f/s: every telegram sent arrived (%lld of %lld)",
                              name, f, s.rate, s.arrived, s.sent);
                goals.check(s.sent >= (long long)(s.rate * seconds * 0.97) && s.arrived == s.sent && s.lost == 0, what);
                std::snprintf(what, sizeof what, "%s, flood %zu at %.0f/s: every telegram painted (%.4f)", name, f,
                              s.rate, s.painted_share);
                goals.check(s.painted_share >= 0.999, what);
                std::snprintf(what, sizeof what, "%s, flood %zu at %.0f/s: every tile shows its last value (%lld wrong)",
                              name, f, s.rate, s.wrong);
                goals.check(s.wrong == 0, what);
                if (side == 0 && f == 0) {
                    std::snprintf(what, sizeof what,
                                  "ours, flood 0: the banner hid at 35 and every tile painted after it (stall %.1f ms)",
                                  s.stall_ms);
                    goals.check(s.stall_ms > 0 && s.p99_outside >= 0, what);
                }
            }
        }
    }
    auto med = [&](int side, size_t f, double Session_Result::Flood::*m) {
        return median_of(runs[side], [&](const Session_Result &r) { return r.floods[f].*m; });
    };
    std::printf("\nmedians over %d rounds     %9s %9s %7s %8s   %9s %9s %7s %8s\n", rounds, "ours p50", "p99", "cpu",
                "RSS +MB", "bare p50", "p99", "cpu", "RSS +MB");
    for (size_t f = 0; f < rates.size(); ++f)
        std::printf("flood %zu at %6.0f/s         %9.2f %9.2f %6.0f%% %8.1f   %9.2f %9.2f %6.0f%% %8.1f\n", f, rates[f],
                    med(0, f, &Session_Result::Flood::p50), med(0, f, &Session_Result::Flood::p99),
                    med(0, f, &Session_Result::Flood::cpu) * 100, med(0, f, &Session_Result::Flood::grown_mb),
                    med(1, f, &Session_Result::Flood::p50), med(1, f, &Session_Result::Flood::p99),
                    med(1, f, &Session_Result::Flood::cpu) * 100, med(1, f, &Session_Result::Flood::grown_mb));
    const double page_ours = median_of(runs[0], [](const Session_Result &r) { return r.page_ms; });
    const double page_bare = median_of(runs[1], [](const Session_Result &r) { return r.page_ms; });
    const double online_ours = median_of(runs[0], [](const Session_Result &r) { return r.online_ms; });
    const double online_bare = median_of(runs[1], [](const Session_Result &r) { return r.online_ms; });
    const double rss_ours = median_of(runs[0], [](const Session_Result &r) { return r.rss_mb; });
    const double rss_bare = median_of(runs[1], [](const Session_Result &r) { return r.rss_mb; });
    std::printf("start: page %.0f / %.0f ms, online %.0f / %.0f ms, resident %.1f / %.1f MB (ours / bare)\n",
                page_ours, page_bare, online_ours, online_bare, rss_ours, rss_bare);
    auto judge = [&](bool met, const char *text) {
        goals.goal(met, text);
        std::printf("%s%s\n", text, met ? "" : "  OVER");
    };

    // The first flood: the banner hides at 35 and the window lays the page
    // out anew; that one refit and paint stays. Judged is what outlives it.
    const double stall = med(0, 0, &Session_Result::Flood::stall_ms);
    const double backlog = med(0, 0, &Session_Result::Flood::backlog_ms);
    const double outside = med(0, 0, &Session_Result::Flood::p99_outside);
    const double later = med(0, later_same, &Session_Result::Flood::p99);
    std::printf("first flood: the stall of the banner's hide %.1f ms (the page laid out and painted anew)\n", stall);
    std::snprintf(what, sizeof what, "ours, first flood: the backlog the stall leaves worked off in %.1f ms <= %d ms",
                  backlog, k_after_stall_ms);
    judge(backlog <= k_after_stall_ms, what);
    std::snprintf(what, sizeof what,
                  "ours, first flood: p99 outside the stall and %d ms after it %.1f ms <= 2 x the later flood's at"
                  " %.0f/s (%.1f ms)",
                  k_after_stall_ms, outside, rates[0], later);
    judge(outside >= 0 && outside <= 2 * later, what);

    // 50,000/s: a paint once a display frame stays; the p99 within twice
    // the bare window's or 1.25 frames, whichever is larger.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double hz = screen ? screen->refreshRate() : 0;
    const double frame_ms = 1000.0 / (hz >= 1 && hz <= 1000 ? hz : 60.0);
    const double p99_ours = med(0, at_50k, &Session_Result::Flood::p99), p99_bare = med(1, at_50k, &Session_Result::Flood::p99);
    const double cpu_ours = med(0, at_50k, &Session_Result::Flood::cpu), cpu_bare = med(1, at_50k, &Session_Result::Flood::cpu);
    const double p99_goal = std::max(2 * p99_bare, 1.25 * frame_ms);
    std::snprintf(what, sizeof what,
                  "50,000/s: p99 %.1f ms <= %.1f ms (the larger of 2 x bare, %.1f ms, and 1.25 display frames of"
                  " %.1f ms)",
                  p99_ours, p99_goal, 2 * p99_bare, frame_ms);
    judge(p99_ours <= p99_goal, what);
    std::snprintf(what, sizeof what, "50,000/s: CPU %.0f %% <= 1.5 x bare (%.0f %%)", cpu_ours * 100, cpu_bare * 100);
    judge(cpu_ours <= 1.5 * cpu_bare, what);

    // The start of a page of 10,000 tiles: no redesign, a regression shows.
    const double page_ratio = page_bare > 0 ? page_ours / page_bare : 0;
    const double rss_ratio = rss_bare > 0 ? rss_ours / rss_bare : 0;
    std::snprintf(what, sizeof what, "start ratios: page %.2f <= 5.0", page_ratio);
    judge(page_ratio > 0 && page_ratio <= 5.0, what);
    std::snprintf(what, sizeof what, "start ratios: memory %.2f <= 2.5", rss_ratio);
    judge(rss_ratio > 0 && rss_ratio <= 2.5, what);
    return goals.finish();
}

// Whether an X server answers on display n's socket.
bool x_answers(const QByteArray &n)
{
    const QByteArray path = "/tmp/.X11-unix/X" + n;
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, path.constData(), sizeof a.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool ok = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    if (fd >= 0)
        ::close(fd);
    return ok;
}

// Starts Xvfb on display n; its process id, 0 when it did not start (the
// display is taken) or does not answer. DISPLAY names it.
pid_t start_xvfb_once(int display)
{
    int fds[2];
    if (pipe(fds) != 0)
        return 0;
    const pid_t pid = fork();
    if (pid == 0) {
        if (fds[0] != 3)
            close(fds[0]);
        dup2(fds[1], 3);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        const QByteArray name = ":" + QByteArray::number(display);
        // -noreset: a client leaving (the check below) does not reset it
        execlp("Xvfb", "Xvfb", name.constData(), "-displayfd", "3", "-screen", "0", "1920x1080x24", "-noreset",
               "-nolisten", "tcp", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char buf[32] = {};
    ssize_t got = 0;
    // the number once it is ready; nothing when it ended
    got = read(fds[0], buf, sizeof buf - 1);
    close(fds[0]);
    const QByteArray n = QByteArray(buf).trimmed();
    bool answers = false;
    for (int i = 0; got > 0 && i < 40 && !answers; ++i) {
        answers = x_answers(n);
        if (!answers)
            usleep(50000);
    }
    if (pid < 0 || !answers) {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        return 0;
    }
    qputenv("DISPLAY", ":" + n);
    return pid;
}

// Xvfb on a free display when there is no X server and it is installed;
// its process id (0: none). The display is chosen here, away from the low
// numbers other servers of the machine take (a server of another folder
// view may hold a number whose lock file is not seen here).
pid_t start_xvfb()
{
    const int base = 200 + int(getpid() % 500);
    for (int i = 0; i < 20; ++i)
        if (const pid_t pid = start_xvfb_once(base + i))
            return pid;
    return 0;
}

bool xvfb_installed()
{
    for (const QByteArray &d : qgetenv("PATH").split(':'))
        if (!d.isEmpty() && access((d + "/Xvfb").constData(), X_OK) == 0)
            return true;
    return false;
}

// The steps of the default run (see the head of the file).
int run_steps(int argc, char **argv, const QString &dir, pid_t xvfb)
{
    const double seconds = argc > 1 ? std::max(2.0, std::atof(argv[1])) : 6.0;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    Watch watch;
    qApp->installEventFilter(&watch);

    std::printf("platform: %s%s\n", qPrintable(QGuiApplication::platformName()),
                QGuiApplication::platformName() == QLatin1String("offscreen")
                    ? " (no X server)"
                    : (xvfb ? " (an Xvfb of its own, " + qgetenv("DISPLAY") + ")"
                            : " (DISPLAY " + qgetenv("DISPLAY") + ")")
                          .constData());
    std::printf("%.0f s per step after 1 s of warm-up; latency in ms from the sender's clock to the paint;"
                " a tap every %d ms\n",
                seconds, k_tap_period_ms);
    std::vector<Step> steps = {{100, 5000}, {10000, 5000}, {10000, 50000}};
    // one step of one side (for profiling): [ours|bare] tiles rate
    const QByteArray only = argc > 3 ? QByteArray(argv[3]) : QByteArray();
    if (argc > 5)
        steps = {{std::atoi(argv[4]), std::atof(argv[5])}};
    // warm-up of both sides, not counted
    {
        const Step w{100, 5000};
        run_step(true, w, 2, dir, watch);
        run_step(false, w, 2, dir, watch);
    }
    std::printf("%-5s %6s %7s %9s %8s %8s %8s %8s %7s %7s %6s %6s %7s %8s %7s\n", "side", "tiles", "rate/s",
                "arrived/s", "p50", "p99", "p99 1st", "p99 2nd", "RSS MB", "paint/s", "shown", "cpu", "taps",
                "tap ms", "start");
    bench::Goals goals;
    std::vector<std::vector<Result>> got(steps.size() * 2);
    for (int round = 0; round < rounds; ++round) {
        for (int k : bench::round_order(int(steps.size()), round)) {
            for (int side = 0; side < 2; ++side) {
                const bool ours = (side + round + k) % 2 == 0;
                if (!only.isEmpty() && only != (ours ? "ours" : "bare"))
                    continue;
                const Result r = run_step(ours, steps[size_t(k)], seconds, dir, watch);
                print(ours ? "ours" : "bare", steps[size_t(k)], r);
                got[size_t(k) * 2 + (ours ? 0 : 1)].push_back(r);
            }
        }
    }
    std::printf("\n");
    char what[200];
    for (size_t k = 0; k < steps.size(); ++k) {
        for (int side = 0; side < 2; ++side) {
            const char *name = side == 0 ? "ours" : "bare";
            for (const Result &r : got[k * 2 + size_t(side)]) {
                std::snprintf(what, sizeof what, "%s, %d tiles at %.0f/s: ran, painted what arrived", name,
                              steps[k].tiles, steps[k].rate);
                goals.check(r.ran && r.painted, what);
                std::snprintf(what, sizeof what, "%s, %d tiles at %.0f/s: no telegram lost", name, steps[k].tiles,
                              steps[k].rate);
                goals.check(r.lost == 0, what);
                if (side == 1)
                    continue; // the floor's figures are printed beside, not held
                std::snprintf(what, sizeof what, "%s, %d tiles: %.0f/s held (nominal, memory flat)", name,
                              steps[k].tiles, steps[k].rate);
                goals.goal(r.held, what);
                std::snprintf(what, sizeof what, "%s, %d tiles at %.0f/s: p99 %.1f ms <= 2 frames (33.3 ms)",
                              name, steps[k].tiles, steps[k].rate, r.p99);
                goals.goal(r.p99 <= 2 * k_frame_ms, what);
                std::snprintf(what, sizeof what,
                              "%s, %d tiles at %.0f/s: every tap shown within 100 ms (%d of %d)", name,
                              steps[k].tiles, steps[k].rate, r.taps_shown, r.taps);
                goals.goal(r.taps > 0 && r.taps_shown == r.taps, what);
            }
        }
    }
    std::printf("goals: 50,000/s held on 10,000 tiles with memory flat and p99 <= 33.3 ms; at 5,000/s p99 <= 33.3"
                " ms on 100 and 10,000 tiles; every tap shown within 100 ms\n");
    return goals.finish();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 3 && std::strcmp(argv[1], "controller") == 0)
        return run_controller(argc, argv, std::atoi(argv[2]), std::atof(argv[3]));
    if (argc > 5 && std::strcmp(argv[1], "session-controller") == 0) {
        std::vector<double> rates;
        for (int i = 5; i < argc; ++i)
            rates.push_back(std::atof(argv[i]));
        return run_session_controller(argc, argv, std::atoi(argv[2]), rates, std::atof(argv[3]), std::atof(argv[4]));
    }
    const bool side_mode = argc > 8 && std::strcmp(argv[1], "side") == 0;
    const bool paints_mode = argc > 2 && std::strcmp(argv[1], "paints") == 0;
    const bool floods_mode = argc > 1 && std::strcmp(argv[1], "floods") == 0;
    if (floods_mode) {
        // both sides on two cores, the rest of the work on others
        if (qEnvironmentVariableIsEmpty("BENCH_SIDE_CORES"))
            qputenv("BENCH_SIDE_CORES", "2,3");
        if (qEnvironmentVariableIsEmpty("BENCH_OTHER_CORES"))
            qputenv("BENCH_OTHER_CORES", "4,5,6,7");
        pin_to(qgetenv("BENCH_OTHER_CORES"));
    }
    if (side_mode || paints_mode)
        pin_to(qgetenv("BENCH_SIDE_CORES"));

    setvbuf(stdout, nullptr, _IOLBF, 0);
    pid_t xvfb = 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (qEnvironmentVariableIsEmpty("DISPLAY") && xvfb_installed())
            xvfb = start_xvfb();
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    }
    // Settings of a fresh installation in a folder of the run's own.
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", (dir.path() + QStringLiteral("/config")).toUtf8());
    // As the program starts (shell/main.cpp).
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    zt_prepare_platform();
    int rc = 0;
    {
        QApplication app(argc, argv);
        zt_setup_application(app);
        g_app_mode = true;
        {
            QSettings s(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
            s.setValue(QStringLiteral("m_str_working_dir__"), dir.path());
            s.setValue(QStringLiteral("m_check_version_"), 0);
            s.setValue(QStringLiteral("_m_app_full_screen"), 0);
            s.setValue(QStringLiteral("m_app_netvar_update_in_background"), 0);
        }
        if (side_mode) {
            std::vector<double> rates;
            for (int i = 8; i < argc; ++i)
                rates.push_back(std::atof(argv[i]));
            rc = run_side(std::strcmp(argv[2], "ours") == 0, std::atoi(argv[3]), rates, std::atof(argv[4]),
                          std::atof(argv[5]), QSize(std::atoi(argv[6]), std::atoi(argv[7])));
        } else if (paints_mode) {
            rc = run_paints(std::strcmp(argv[2], "ours") == 0, argc > 3 ? std::max(16, std::atoi(argv[3])) : 10000,
                            argc > 4 ? std::max(1, std::atoi(argv[4])) : 20, argc > 5 ? std::max(1, std::atoi(argv[5])) : 833);
        } else if (floods_mode) {
            rc = run_floods(argc > 2 ? std::max(1, std::atoi(argv[2])) : 3, argc > 3 ? std::atof(argv[3]) : 20000,
                            argc > 4 ? std::max(2.0, std::atof(argv[4])) : 5.0,
                            argc > 5 ? std::max(0.5, std::atof(argv[5])) : 2.0);
        } else {
            rc = run_steps(argc, argv, dir.path(), xvfb);
        }
    }
    if (xvfb) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    return rc;
}
