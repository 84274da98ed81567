// Helper of startup_figures.sh and idle_workbench.sh:
//
//   bench_large_project make <file.ztp> <port> [pages tiles]
//       writes the large project: 20,000 addresses, 100 pages of 100 tiles
//       (switches and values, each linked to an address), one stored target
//       for the user root at 127.0.0.1:<port>; or that many pages of that
//       many tiles (1 10000: the page of 10,000 tiles, 100 by 100)
//   bench_large_project controller <port file> <file.ztp>
//       a fake controller on 127.0.0.1 (the port it got is written to the
//       port file): log-in 9 or 10 is answered with 11, 305 with the
//       project's identity (103, read from the file), 33 with 34, a
//       telegram of every address and 35, 1198 with 1198
//   bench_large_project bare <file.ztp> <port> [tiles]
//       a bare Qt window doing the same work: every row of the project read
//       with SQLite and its fields scanned, one page of 100 (or that many)
//       plain widgets, scaled into 1280 x 800,
//       a QTcpSocket to the controller with the same log-in and the frames
//       deciphered with OpenSSL, the values shown, a 100 ms timer
//   bench_large_project watch <png> <settle s> <idle s> <program> [args]
//       (on an X server) starts the program and measures it from outside:
//       the seconds until its main window (400 x 300 or larger) is mapped,
//       and until it is drawn on the screen - no pixel of the window is left
//       of the magenta the root window is given, which is what a window
//       shows before it draws itself - with its resident set then; after
//       <settle s> the resident set and the peak again, then its CPU share
//       over <idle s> seconds. Saves the first full picture as <png> (the
//       program's output goes to <png>.log), prints one line of key=value
//       figures, ends the program.
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>
#include <QtEndian>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

#ifdef BENCH_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include "bench_bare.h"
#include "bench_loopback.h"
#include "model/zt_msg_ids.h"
#include "store/zt_project_store.h"
#include "support/fake_controller.h"

namespace {

using namespace zt_msg;

constexpr int k_addresses = 20000;
constexpr int k_pages = 100;
constexpr int k_tiles = 100;

ZT_Addr addr_of(int i)
{
    return ZT_Addr(1 + i / 2000, (i / 250) % 8, 1 + i % 250);
}

quint64 key_of(int hg, int mg, int ug)
{
    return quint64(uint32_t(hg)) << 40 ^ quint64(uint32_t(mg)) << 20 ^ quint64(uint32_t(ug));
}

// Columns of a page of n tiles: 10, or 100 from 10,000 tiles on.
int tile_columns(int tiles)
{
    return tiles >= 10000 ? 100 : 10;
}

// Where tile t of a page of n tiles lies.
QRect tile_rect(int t, int tiles = k_tiles)
{
    const int cols = tile_columns(tiles);
    return QRect((t % cols) * 128, (t / cols) * 80, 124, 76);
}

QSize page_size(int tiles)
{
    const int cols = tile_columns(tiles);
    return QSize(cols * 128, (tiles + cols - 1) / cols * 80);
}

int make(const char *path, int port, int pages, int tiles)
{
    if (pages < 1 || tiles < 1 || qint64(pages) * tiles > k_addresses)
        return 1;
    {
        // a new file gets its tables before the store reads it
        ZT_Project_Store fresh;
        if (!fresh.open(path, true) || !fresh.create_tables())
            return 1;
        fresh.close_project();
    }
    ZT_Project_Store store;
    if (!store.load(path))
        return 1;
    store.reset();
    store.create_tables();
    store.m_project.m_str_name = "zt_app.ztp";
    store.m_project.m_str_gud = "{6c0b1f00-0000-4000-8000-000000000060}";
    for (int i = 0; i < k_addresses; ++i) {
        const ZT_Addr a = addr_of(i);
        store.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(a.hg, a.mg, a.ug, "Wert " + QByteArray::number(i), 14));
    }
    for (int p = 0; p < pages; ++p) {
        ZT_GUI_Page page;
        page.m_str_guid = "{page-" + QByteArray::number(p) + "}";
        page.m_str_caption = "Seite " + QByteArray::number(p + 1);
        page.m_width = page_size(tiles).width();
        page.m_height = page_size(tiles).height();
        for (int t = 0; t < tiles; ++t) {
            ZT_GUI_Control c;
            c.m_typ = t % 2 ? 112 : 109;
            const QRect r = tile_rect(t, tiles);
            c.m_x = r.x();
            c.m_y = r.y();
            c.m_width = r.width();
            c.m_height = r.height();
            c.m_str_guid = page.m_str_guid + "-" + QByteArray::number(t);
            c.m_str_guid_parent_page = page.m_str_guid;
            c.m_str_name = "Kachel " + QByteArray::number(t + 1);
            ZT_GUI_Control::_addr a;
            a.m_addr = addr_of(p * tiles + t);
            c.m_list_addr.append(a);
            page.m_list_control.append(c);
        }
        store.m_gui_pages.append(page);
    }
    ZT_Routes::_route r;
    r.m_str_ip = "127.0.0.1:" + QByteArray::number(port);
    r.m_str_name = "Bench";
    r.m_str_user = "root";
    store.m_routes.m_list_route = {r};
    store.m_routes.m_route_default = 0;
    const bool ok = store.save(false, true);
    store.close_project();
    return ok ? 0 : 1;
}

// The value a controller reports for address i: one byte.
QByteArray value_of(int i)
{
    return QByteArray(1, char(i % 101));
}

int controller(int argc, char **argv, const char *port_file, const char *project)
{
    QCoreApplication app(argc, argv);
    tt::Fake_Controller fake;
    if (!fake.listen())
        return 1;
    QFile out(QString::fromLocal8Bit(port_file));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    out.write(QByteArray::number(fake.port()) + "\n");
    out.close();
    QByteArray identity; // read once, when first asked for
    fake.set_handler([&](tt::Fake_Controller &f, const tt::Fake_Message &m) {
        switch (m.id()) {
        case k_login_operator:
        case k_login_workbench: f.send_message(k_login_ok); break;
        case k_project_identity_request:
            if (identity.isEmpty()) {
                ZT_Project_Store store;
                if (store.load(project))
                    identity = store.m_project.serialize();
                store.close_project();
            }
            f.send_message(k_project, tt::Fake_Controller::text(identity));
            break;
        case k_values_request: {
            f.send_message(k_update_running, QByteArray(4, '\0'));
            QByteArray all;
            for (int i = 0; i < k_addresses; ++i) {
                const ZT_Addr a = addr_of(i);
                all += f.frame(k_telegram, tt::Fake_Controller::telegram(a.hg, a.mg, a.ug, value_of(i), 1, 14, 2, 4));
            }
            f.send_raw(all);
            f.send_message(k_update_finished);
            break;
        }
        case k_online_confirm: f.send_message(k_online_confirm); break;
        default: break;
        }
    });
    return app.exec();
}

// ---------------------------------------------------------------- bare

// Every row of the project file, its fields scanned.
struct Bare_Project {
    std::vector<QByteArray> rows;
    std::vector<std::vector<bench::Bare_Field>> fields;
};

bool bare_read(const char *path, Bare_Project &p)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return false;
    sqlite3_stmt *tables = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &tables, nullptr);
    std::vector<QByteArray> names;
    while (tables && sqlite3_step(tables) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(tables, 0)));
    sqlite3_finalize(tables);
    for (const QByteArray &name : names) {
        sqlite3_stmt *st = nullptr;
        // a table name from the file itself, quoted as an identifier
        const QByteArray sql = "SELECT DATA FROM \"" + QByteArray(name).replace('"', "\"\"") + "\"";
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
            continue; // a table without records
        while (sqlite3_step(st) == SQLITE_ROW) {
            p.rows.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)), sqlite3_column_bytes(st, 0));
            p.fields.emplace_back();
            bench::bare_scan(p.rows.back(), p.fields.back());
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return true;
}

class Bare_Window : public QWidget {
public:
    Bare_Window(int port, int tiles)
    {
        resize(1280, 800);
        // the page scaled into the window, as the operator window shows it
        const QSize page = page_size(tiles);
        const double f = qMin(1.0, qMin(1280.0 / page.width(), 800.0 / page.height()));
        for (int t = 0; t < tiles; ++t) {
            auto *c = new bench::Bare_Cell(this);
            const QRect r = tile_rect(t, tiles);
            c->setGeometry(QRect(int(r.x() * f), int(r.y() * f), qMax(1, int(r.width() * f)),
                                 qMax(1, int(r.height() * f))));
            const ZT_Addr a = addr_of(t);
            m_cells.insert(key_of(a.hg, a.mg, a.ug), c);
        }
        QObject::connect(&m_tick, &QTimer::timeout, [this] { ++m_ticks; });
        m_tick.start(100);
        QObject::connect(&m_socket, &QTcpSocket::connected, [this] { send(k_login_operator, "bare"); });
        QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { read(); });
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(port));
    }

private:
    void send(quint32 id, const QByteArray &payload = QByteArray())
    {
        m_socket.write(m_framer.frame(id, payload.isEmpty() ? payload : tt::Fake_Controller::text(payload)));
    }
    void read()
    {
        m_buffer += m_socket.readAll();
        QByteArray rest;
        for (const tt::Fake_Message &m : m_framer.parse_frames(m_buffer, &rest)) {
            switch (m.id()) {
            case k_login_ok: send(k_project_identity_request); break;
            case k_project: send(k_values_request); break;
            case k_update_finished:
                send(k_after_update);
                send(k_online_confirm);
                break;
            case k_telegram: {
                const uchar *d = reinterpret_cast<const uchar *>(m.payload.constData());
                if (m.payload.size() <= ZT_Addr_Tgm::k_head_size)
                    break;
                // the group address: three 32-bit numbers after source,
                // target, command and the sender's three
                const quint64 k = key_of(int(qFromLittleEndian<qint32>(d + 24)), int(qFromLittleEndian<qint32>(d + 28)),
                                         int(qFromLittleEndian<qint32>(d + 32)));
                if (bench::Bare_Cell *c = m_cells.value(k)) {
                    c->value = d[ZT_Addr_Tgm::k_head_size];
                    c->update();
                }
                break;
            }
            default: break;
            }
        }
        m_buffer = rest;
    }

    tt::Fake_Controller m_framer; // its framing and cipher only; it does not listen
    QTcpSocket m_socket;
    QByteArray m_buffer;
    QHash<quint64, bench::Bare_Cell *> m_cells;
    QTimer m_tick;
    int m_ticks = 0;
};

int bare(int argc, char **argv, const char *project, int port, int tiles)
{
    // As the programs start: no OpenGL integration of the X11 platform.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    Bare_Project data;
    if (!bare_read(project, data) || tiles < 1 || tiles > k_addresses)
        return 1;
    Bare_Window window(port, tiles);
    window.show();
    return app.exec();
}

// ---------------------------------------------------------------- watch

#ifdef BENCH_HAVE_XCB
double seconds_since(const timespec &t0)
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec - t0.tv_sec) + double(t.tv_nsec - t0.tv_nsec) / 1e9;
}

double status_mb(pid_t pid, const char *field)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

long cpu_ticks(pid_t pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray s = f.readAll();
    const QList<QByteArray> parts = s.mid(s.lastIndexOf(')') + 2).split(' ');
    return parts.value(11).toLong() + parts.value(12).toLong(); // utime, stime
}

int watch(const char *png, double settle, double idle, char **program)
{
    int screen_number = 0;
    xcb_connection_t *x = xcb_connect(nullptr, &screen_number);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "watch: no X server\n");
        return 2;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int i = 0; i < screen_number; ++i)
        xcb_screen_next(&it);
    const xcb_screen_t *screen = it.data;
    const xcb_window_t root = screen->root;
    const uint32_t magenta = 0xFF00FF;
    xcb_change_window_attributes(x, root, XCB_CW_BACK_PIXEL, &magenta);
    xcb_clear_area(x, 0, root, 0, 0, 0, 0);
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &events);
    xcb_discard_reply(x, xcb_get_input_focus(x).sequence);
    xcb_flush(x);

    timespec t0;
    clock_gettime(CLOCK_MONOTONIC, &t0);
    const QByteArray log = QByteArray(png) + ".log"; // the program's own output
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(log.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        close(xcb_get_file_descriptor(x));
        execvp(program[0], program);
        _exit(127);
    }
    std::vector<xcb_window_t> mapped;
    xcb_window_t window = 0;
    double t_map = -1, t_view = -1, rss_view = 0;
    QImage first;
    int status = 0;
    while (seconds_since(t0) < 60 && t_view < 0) {
        while (xcb_generic_event_t *e = xcb_poll_for_event(x)) {
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY)
                mapped.push_back(reinterpret_cast<xcb_map_notify_event_t *>(e)->window);
            free(e);
        }
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "watch: %s ended before its window was drawn\n", program[0]);
            return 1;
        }
        // the main window: the first large one mapped
        QRect where;
        for (xcb_window_t w : mapped) {
            xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(x, xcb_get_geometry(x, w), nullptr);
            if (!g)
                continue;
            const QRect r(g->x, g->y, g->width, g->height);
            free(g);
            if (r.width() >= 400 && r.height() >= 300 && (!window || w == window)) {
                if (!window)
                    t_map = seconds_since(t0);
                window = w;
                where = r & QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
                break;
            }
        }
        if (window && !where.isEmpty()) {
            xcb_get_image_reply_t *img = xcb_get_image_reply(
                x,
                xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(where.x()), int16_t(where.y()),
                              uint16_t(where.width()), uint16_t(where.height()), ~0u),
                nullptr);
            if (img && xcb_get_image_data_length(img) >= where.width() * where.height() * 4) {
                const uint32_t *px = reinterpret_cast<const uint32_t *>(xcb_get_image_data(img));
                const long n = long(where.width()) * where.height();
                long left = 0;
                for (long i = 0; i < n; ++i)
                    left += (px[i] & 0xFFFFFF) == magenta;
                if (left == 0) {
                    t_view = seconds_since(t0);
                    rss_view = status_mb(pid, "VmRSS:");
                    first = QImage(reinterpret_cast<const uchar *>(px), where.width(), where.height(),
                                   QImage::Format_RGB32)
                                .copy();
                }
            }
            free(img);
        }
        if (t_view < 0)
            usleep(2000);
    }
    double rss = 0, peak = 0, cpu = -1;
    if (t_view >= 0) {
        first.save(QString::fromLocal8Bit(png));
        usleep(useconds_t(settle * 1e6));
        rss = status_mb(pid, "VmRSS:");
        peak = status_mb(pid, "VmHWM:");
        if (idle > 0) {
            const long a = cpu_ticks(pid);
            timespec i0;
            clock_gettime(CLOCK_MONOTONIC, &i0);
            usleep(useconds_t(idle * 1e6));
            const long b = cpu_ticks(pid);
            cpu = double(b - a) / double(sysconf(_SC_CLK_TCK)) / seconds_since(i0) * 100;
        }
    }
    kill(pid, SIGTERM);
    for (int i = 0; i < 300 && waitpid(pid, &status, WNOHANG) != pid; ++i)
        usleep(10000);
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    xcb_disconnect(x);
    if (t_view < 0) {
        std::printf("first_view_s=-1 mapped_s=%.3f\n", t_map);
        return 1;
    }
    std::printf("first_view_s=%.3f mapped_s=%.3f rss_view_mb=%.1f rss_mb=%.1f peak_mb=%.1f idle_cpu_pct=%.3f\n",
                t_view, t_map, rss_view, rss, peak, cpu);
    return 0;
}
#endif

} // namespace

int main(int argc, char **argv)
{
    if (argc > 5 && std::strcmp(argv[1], "make") == 0)
        return make(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    if (argc > 3 && std::strcmp(argv[1], "make") == 0)
        return make(argv[2], std::atoi(argv[3]), k_pages, k_tiles);
    if (argc > 3 && std::strcmp(argv[1], "controller") == 0)
        return controller(argc, argv, argv[2], argv[3]);
    if (argc > 3 && std::strcmp(argv[1], "bare") == 0)
        return bare(argc, argv, argv[2], std::atoi(argv[3]), argc > 4 ? std::atoi(argv[4]) : k_tiles);
#ifdef BENCH_HAVE_XCB
    if (argc > 5 && std::strcmp(argv[1], "watch") == 0)
        return watch(argv[2], std::atof(argv[3]), std::atof(argv[4]), argv + 5);
#endif
    std::fprintf(stderr, "usage: bench_large_project make <file.ztp> <port> [pages tiles] | controller <port file> "
                         "<file.ztp> | bare <file.ztp> <port> [tiles]%s\n",
#ifdef BENCH_HAVE_XCB
                 " | watch <png> <settle s> <idle s> <program> [args]"
#else
                 ""
#endif
    );
    return 2;
}
