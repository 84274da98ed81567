// Stream view: an HTTP server of the test on 127.0.0.1 sends an MJPEG
// stream (multipart/x-mixed-replace of JPEG pictures made with QImage); the
// view plays it while its page is shown in the operator window, or while
// Login/Play is on in the workbench, a video probe sees frames of the
// pictures' size and the rendered view their colour; an empty address
// requests nothing.
#include <QBuffer>
#include <QDir>
#include <QMediaPlayer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QVideoProbe>
#include <QVideoWidget>

#include "gui_classic/classic_test_support.h"

#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/classic/zt_gui_control_mjpeg.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace tiles_test;
using namespace classic_test;

// GStreamer's threads keep pointers in the dynamic TLS of the plugins they
// load, which the leak checker cannot walk at exit (it crashes there); it
// checks the heap without the TLS blocks.
extern "C" const char *__lsan_default_options()
{
    return "use_tls=0";
}

// Without the TLS blocks, what Qt keeps for GStreamer's threads looks lost;
// full stacks reach the GLib frames that the suppressions name.
extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

namespace {

const QSize k_frame_size(64, 48);

// Answers every request with an endless MJPEG stream of one colour, one
// picture per 100 ms.
class Mjpeg_Server : public QObject {
public:
    explicit Mjpeg_Server(const QColor &color)
    {
        QImage img(k_frame_size, QImage::Format_RGB32);
        img.fill(color);
        QBuffer b(&m_jpeg);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "JPEG", 100);
        // A comment segment makes each picture as large as a camera's, so
        // that the player's preroll fills in a few pictures.
        QByteArray pad(65533, 'z');
        QByteArray com("\xff\xfe", 2);
        com.append(char(0xff)).append(char(0xff)).append(pad);
        m_jpeg.insert(2, com);
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *c = m_server.nextPendingConnection()) {
                ++connections;
                connect(c, &QTcpSocket::readyRead, c, [this, c] {
                    m_request += c->readAll();
                    if (!m_request.contains("\r\n\r\n") || m_clients.contains(c))
                        return;
                    paths << m_request.split(' ').value(1);
                    m_request.clear();
                    c->write("HTTP/1.0 200 OK\r\nContent-Type: multipart/x-mixed-replace; boundary=ztframe\r\n"
                             "Cache-Control: no-cache\r\n\r\n");
                    m_clients.append(c);
                    for (int i = 0; i < 160; ++i)
                        send_frame(c);
                });
                connect(c, &QTcpSocket::disconnected, this, [this, c] {
                    m_clients.removeAll(c);
                    c->deleteLater();
                });
            }
        });
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QTcpSocket *c : qAsConst(m_clients))
                send_frame(c);
        });
        m_timer.start(100);
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/mjpg/video.mjpg").arg(m_server.serverPort()); }

    int connections = 0;
    QList<QByteArray> paths;

private:
    void send_frame(QTcpSocket *c)
    {
        c->write("--ztframe\r\nContent-Type: image/jpeg\r\nContent-Length: " + QByteArray::number(m_jpeg.size()) +
                 "\r\n\r\n" + m_jpeg + "\r\n");
    }

    // Before the server: its sockets report their end while it goes.
    QList<QTcpSocket *> m_clients;
    QTcpServer m_server;
    QTimer m_timer;
    QByteArray m_jpeg;
    QByteArray m_request;
};

std::unique_ptr<CZT_Gui_Control_MJPEG> mjpeg_make(Tile_World &world, const QString &url, const QSize &size)
{
    ZT_GUI_Control r = tile_record(11, size.width(), size.height());
    set_param(r, 3, url.toUtf8());
    std::unique_ptr<CZT_Gui_Control> c(gui_control_maker(11)(world.page(), r));
    c->resize(size);
    c->apply_properties();
    c->attach_to_parent();
    return std::unique_ptr<CZT_Gui_Control_MJPEG>(qobject_cast<CZT_Gui_Control_MJPEG *>(c.release()));
}

int mjpeg_distance(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

} // namespace

class Tst_Mjpeg : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        register_classic_controls();
    }
    void geometry_and_defaults();
    void plays_while_page_shown();
    void workbench_login_play();
    void empty_address_requests_nothing();
};

void Tst_Mjpeg::geometry_and_defaults()
{
    Tile_World world;
    auto c = mjpeg_make(world, QString(), QSize(320, 240));
    c->show();
    QCOMPARE(c->video_widget()->geometry(), QRect(20, 20, 260, 180));
    QCOMPARE(c->get_param(0), QString("Click to Play"));
    QCOMPARE(c->get_param(1), QString("FFFFFF"));
    QCOMPARE(c->get_param(2), QString("000000"));
    QCOMPARE(c->texts(), QStringList{"Click to Play"});
    QVERIFY(c->used_images().isEmpty());
    QCOMPARE(c->help_page(), QString("zt-gui-control-mjpeg.html"));
    QList<int> order;
    for (const ZT_Property_Row &row : c->property_rows())
        order << row.param;
    QCOMPARE(order, (QList<int>{0, 1, 2, 3}));
    QCOMPARE(c->m_record.m_list_addr.size(), 0);
}

// The operator window: the view plays while its page is shown, a probe sees
// the stream's frames and the rendered view shows their colour; hiding the
// page stops it.
void Tst_Mjpeg::plays_while_page_shown()
{
    const QColor red(230, 20, 20);
    Mjpeg_Server server(red);
    Tile_World world;
    world.m_sv->hide();
    auto c = mjpeg_make(world, server.url(), QSize(320, 240));
    QVERIFY(!c->playing());
    QVideoProbe probe;
    QVERIFY(probe.setSource(c->player()));
    QList<QSize> sizes;
    connect(&probe, &QVideoProbe::videoFrameProbed, this, [&sizes](const QVideoFrame &f) { sizes << f.size(); });
    c->show();
    world.m_sv->show();
    QVERIFY(c->playing());
    QTRY_VERIFY_WITH_TIMEOUT(sizes.size() >= 2, 30000);
    QCOMPARE(sizes.first(), k_frame_size);
    QCOMPARE(server.paths.value(0), QByteArray("/mjpg/video.mjpg"));
    QCOMPARE(c->player()->state(), QMediaPlayer::PlayingState);
    QImage shot;
    QTRY_VERIFY_WITH_TIMEOUT(
        (shot = render(c->video_widget()), mjpeg_distance(QColor(shot.pixel(130, 90)), red) < 40), 10000);
    QVERIFY(render(c.get()).save(tarno_test::shot_path(QStringLiteral("mjpeg"), QStringLiteral("mjpeg_frame.png"))));
    world.m_sv->hide();
    QVERIFY(!c->playing());
    QCOMPARE(c->player()->state(), QMediaPlayer::StoppedState);
}

void Tst_Mjpeg::workbench_login_play()
{
    Mjpeg_Server server(QColor(20, 20, 230));
    Tile_World world;
    world.m_host.m_app = false;
    world.m_host.m_play = false;
    auto c = mjpeg_make(world, server.url(), QSize(200, 160));
    c->show();
    QVERIFY(!c->playing());
    QCOMPARE(c->player()->state(), QMediaPlayer::StoppedState);
    c->set_play_mode(true);
    QVERIFY(c->playing());
    QCOMPARE(c->player()->state(), QMediaPlayer::PlayingState);
    QTRY_VERIFY_WITH_TIMEOUT(server.connections >= 1, 20000);
    c->set_play_mode(false);
    QVERIFY(!c->playing());
    QCOMPARE(c->player()->state(), QMediaPlayer::StoppedState);
    // A changed address counts from the next switch on.
    set_param(c->m_record, 3, "");
    c->apply_properties();
    c->set_play_mode(true);
    QVERIFY(!c->playing());
}

void Tst_Mjpeg::empty_address_requests_nothing()
{
    Mjpeg_Server server(Qt::green);
    Tile_World world;
    auto c = mjpeg_make(world, QString(), QSize(200, 160));
    c->show();
    c->set_play_mode(true);
    QVERIFY(!c->playing());
    QVERIFY(c->player()->media().isNull());
    QCOMPARE(c->player()->state(), QMediaPlayer::StoppedState);
    QCOMPARE(server.connections, 0);
}

TARNO_TEST_MAIN(Tst_Mjpeg)
#include "tst_mjpeg.moc"
