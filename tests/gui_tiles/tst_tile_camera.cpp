// Camera and scene tiles against the fake controller: snapshot requests and
// answers (a PNG and a JPEG made here), time-outs, retries and the enable
// address; scene start, learn, running state, the hold that opens the scene
// popup, its edits and what OK sends; the refusals while offline; the
// workbench menus as models; offscreen shots under test-shots/tile_camera/.
#include "tile_test_support.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>
#include <QTimer>

#include "gui/tiles/zt_gui_control_app_ip_cam.h"
#include "gui/tiles/zt_gui_control_app_scene.h"
#include "gui/tiles/zt_gui_control_popup_msgbox.h"
#include "gui/tiles/zt_gui_operator_tiles.h"
#include "support/fake_stdout.h"
#include "support/test_registry.h"
#include "support/test_util.h"
#include "support/test_shots.h"

using namespace tiles_test;

namespace {

// Holds no zero byte of its own. It goes into parameter 5 as it is, while payloads that need a
// terminator add '\0' or pad the name field. With 32 hex digits, 4 hyphens and 2 braces it is 38
// bytes long.
const QByteArray k_cam_guid = "{0b7c6a3e-1f2d-4e5a-9b8c-7d6e5f4a3b2c}";
const QByteArray k_scene_guid = "{5ce1e000-aaaa-4bbb-8ccc-000000000001}";
// Differs from the scene GUID in its last digit only, so a match on a prefix would show up. The
// camera tests use it as a foreign camera, the scene tests as the second scene "Kino".
const QByteArray k_other_guid = "{5ce1e000-aaaa-4bbb-8ccc-000000000002}";
// The same 6/1/1 that Cam_World registers in the address tree. A tile reacts to it only after the
// test has bound it with set_addr(record, 0, k_enable).
const ZT_Addr k_enable(6, 1, 1);

// The host of the window with its pixmap cache.
class Cam_Host : public Recording_Host {
public:
    // The returned pointer points into the map, whose entries keep their place when others are
    // inserted, so a tile may hold it for as long as this host lives. A name that loads nothing is
    // cached too, as a null pixmap behind a valid pointer.
    QPixmap *cached_pixmap(const QString &name) override
    {
        auto it = m_cache.find(name);
        if (it == m_cache.end())
            it = m_cache.insert(name, QPixmap(name));
        return &it.value();
    }
    QMap<QString, QPixmap> m_cache;
};

// No tick runs between press and release, so a tap can never grow into a hold.
void tap(QWidget *w, const QPoint &p)
{
    press(w, p);
    release(w, p);
}

// The white block covers x 8..31 and y 8..19 of the 64 x 32 picture and the rest has the given
// colour. The pixel checks further down sample points outside that block. A missing image writer
// leaves the result empty.
QByteArray picture_bytes(const char *format, const QColor &c)
{
    QImage img(64, 32, QImage::Format_RGB32);
    img.fill(c);
    QPainter p(&img);
    p.fillRect(QRect(8, 8, 24, 12), Qt::white);
    // The painter has to let go of the image before it is saved.
    p.end();
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return out;
}

// A 203 answer: the name field of 255 bytes, then the picture.
QByteArray answer(const QByteArray &guid, const QByteArray &picture)
{
    QByteArray name = guid;
    // The last argument also cuts a longer name, so the picture always starts at the same offset.
    // An empty GUID gives a field of zero bytes only.
    name = name.leftJustified(CZT_Gui_Control_App_IP_Cam::k_name_field, '\0', true);
    return name + picture;
}

QImage cam_shot(QWidget *w, const QString &name)
{
    // Rendering goes into a pixmap, so no screen is involved. The image is returned for pixel
    // checks, and the result of save() is not looked at, so an unwritable folder alone fails no
    // test. The scene tests use this helper as well.
    const QImage img = w->grab().toImage();
    img.save(tarno_test::shot_path(QStringLiteral("tile_camera"), QStringLiteral("%1.png").arg(name)));
    return img;
}

// Texts of the messages with the id that reached the fake (payload up to
// its zero byte), after a marker round trip; the fake forgets them.
QList<QByteArray> sent(Online &online, quint32 id, QList<quint32> *order = nullptr)
{
    // Messages of one connection arrive in the order they were sent. Once the marker 2000 is
    // there, everything the tile sent before it has arrived too, and an empty result really means
    // that nothing was sent.
    online.m_client.send_cmd(2000);
    // The text takes the place of the payloads, so a comparison with an expected GUID or with an
    // empty list fails and shows the reason.
    if (!online.m_fake.wait_for_message(2000))
        return {"no marker"};
    QList<QByteArray> out;
    for (const tt::Fake_Message &m : online.m_fake.received()) {
        // The order list takes the ids of all messages except the marker, not just the wanted id.
        // Tests use it to check a sequence, or that no message of any kind went out.
        if (order && m.id() != 2000)
            order->append(m.id());
        if (m.id() == id) {
            // A payload without a zero byte is taken whole, one that starts with it gives an empty
            // text.
            const int z = m.payload.indexOf('\0');
            out.append(z < 0 ? m.payload : m.payload.left(z));
        }
    }
    // Each call therefore reports only what was sent since the previous one. Some tests call
    // sent() and drop the result just to get earlier requests out of the way.
    online.m_fake.clear_received();
    return out;
}

// Messages from the fake reach the control, as the page hands them on.
void deliver_messages(Online &online, CZT_Gui_Control *control)
{
    // The control is the context object, so the connection ends with it and no message reaches a
    // deleted tile. Several controls may be connected to one client; each then gets every message
    // and has to pick its own by the GUID.
    QObject::connect(&online.m_client,
                     qOverload<CZT_Network_Msg *, unsigned char *>(&CZT_Forgel_Network_Client::onDataReadClient),
                     control, [control](CZT_Network_Msg *msg, unsigned char *data) { control->on_message(msg, data); });
}

bool send_and_wait(Online &online, quint32 id, const QByteArray &payload)
{
    // Read before sending, so that the arrival of this very message is what ends the wait.
    const int before = online.m_messages;
    online.m_fake.send_message(id, payload);
    QElapsedTimer t;
    t.start();
    // Events are pumped in slices of 5 ms because the client and the fake share this thread's
    // event loop. After 5 s the loop gives up and the function returns false, which the callers
    // check with QVERIFY.
    while (online.m_messages == before && t.elapsed() < 5000)
        tt::Fake_Controller::pump(5);
    return online.m_messages > before;
}

// Pixels of the rectangle that differ from the colour.
int differing(const QImage &img, const QRect &r, const QColor &c)
{
    int n = 0;
    // QRect::bottom() and right() are the last row and column inside the rectangle, hence <=. The
    // rectangle must lie within the image.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += img.pixelColor(x, y) != c;
    return n;
}

// The status square of a 320 x 240 camera tile.
const QRect k_status_square(118, 78, 84, 84);

// The text of the one-button box of the control that is shown now.
QString shown_box(CZT_Gui_Control *c)
{
    // Only one-button boxes that are visible count. A box that was hidden, a yes/no question or
    // the tile's own popup leaves the result empty, which the tests read as "no message shown".
    for (ZT_Gui_Popup_Iface *p : c->m_list_popups) {
        auto *box = qobject_cast<CZT_Gui_Control_Popup_MsgBox_Ok *>(p->popup_widget());
        if (box && box->isVisible())
            return box->m_str_text;
    }
    return QString();
}

void close_boxes(CZT_Gui_Control *c)
{
    for (ZT_Gui_Popup_Iface *p : c->m_list_popups) {
        QWidget *w = p->popup_widget();
        // Only the two kinds of message box are closed. The scene popup stays open, so a test can
        // dismiss a refusal and go on working in the same popup.
        if (qobject_cast<CZT_Gui_Control_Popup_MsgBox_Ok *>(w) || qobject_cast<CZT_Gui_Control_Popup_MsgBox_YesNo *>(w)) {
            w->hide();
            // Deletion is put off until the loop is done, so no popup is destroyed while the list
            // is being walked.
            w->deleteLater();
        }
    }
    // Runs the pending deletions right now, without going back to an event loop, so that the next
    // shown_box() cannot come across a box of an earlier step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Everything a camera test needs: the store with one camera, the host with the pixmap cache and a
// tile record with a 5 s interval. A test changes the record first and then calls make(), since
// the tile is built from the record as it is at that moment.
class Cam_World {
public:
    Cam_World()
    {
        // The store belongs to the world; the host only borrows it. Both hosts therefore look at
        // the same cameras and addresses.
        host.m_store = world.m_store.get();
        set_gui_host(&host);
        ZT_Settings_IP_Cam::Cam c;
        c.m_str_name = "Eingang";
        c.m_str_guid = k_cam_guid;
        world.m_store->m_settings_ip_cam.m_list_cam.append(c);
        world.add_addr(6, 1, 1, "Kamera frei", 1, 1);
        record = tile_record(116, 320, 240);
        record.m_str_font = "Arial,12,50,0";
        // Parameter 5 is the camera's GUID and parameter 4 the request interval in seconds. With
        // ticks of 100 ms, "5" makes a countdown of 50 ticks.
        set_param(record, 5, k_cam_guid);
        set_param(record, 4, "5");
    }
    // Properties are applied before the tile is shown, because showing it already sends the first
    // request and needs the GUID and the enable state. Pass false to look at properties without
    // that request.
    CZT_Gui_Control_App_IP_Cam *make(bool show = true)
    {
        tile.reset(new CZT_Gui_Control_App_IP_Cam(world.page(), record));
        tile->setGeometry(10, 10, record.m_width, record.m_height);
        tile->apply_properties();
        if (show)
            tile->show();
        return tile.get();
    }
    // The page goes after this host: give the world its own back first.
    ~Cam_World()
    {
        // The tile goes while its host and the cached pixmaps it points to still exist.
        tile.reset();
        set_gui_host(&world.m_host);
    }
    // Time is simulated: one step stands for 100 ms and nothing waits. Countdown values in the
    // tests are therefore tenths of a second, 600 being one minute.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            tile->tick(100);
    }
    // Members are destroyed from the last to the first, so the world with its page and store
    // outlives the host, the record and the tile.
    Tile_World world;
    Cam_Host host;
    ZT_GUI_Control record;
    std::unique_ptr<CZT_Gui_Control_App_IP_Cam> tile;
};

} // namespace

// Each test builds its own world and, where messages matter, its own connection to the fake
// controller, so no state passes from one test to the next. Slots ending in _data supply the rows
// for the test of the same name. The class sits in a .cpp file with Q_OBJECT, which is why the
// .moc file is included at the end.
class Tst_Tile_Camera : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        register_operator_tiles();
        // The camera and scene tiles send through their host.
        install_program_client() = false;
        // Without a JPEG writer picture_bytes("JPG") would return nothing, and the picture tests
        // would fail for a reason that has nothing to do with the tile.
        QVERIFY(QImageWriter::supportedImageFormats().contains("jpeg"));
    }
    void cam_requests_on_show_and_tap();
    void cam_answers_data();
    void cam_answers();
    void cam_answer_beyond_decoding_limit();
    void cam_without_guid();
    void cam_timeout_and_retry_data();
    void cam_timeout_and_retry();
    void cam_interval_bounds_data();
    void cam_interval_bounds();
    void cam_hidden_stands_still();
    void cam_enable_data();
    void cam_enable();
    void cam_reschedule_messages();
    void cam_icon_set_zero();
    void cam_menu_model();
    void cam_shots();
    void scene_tap_and_learn();
    void scene_running_messages();
    void scene_hold();
    void scene_popup_edits_and_ok();
    void scene_popup_close_box();
    void scene_offline_refusals();
    void scene_layout_data();
    void scene_layout();
    void scene_menu_model();
    void scene_write_value();
    void scene_shots();
    void property_rows();
};

void Tst_Tile_Camera::cam_requests_on_show_and_tap()
{
    Cam_World w;
    // Set in each test that expects a tap to open the camera popup.
    set_param(w.record, 1, "1");
    Online online(&w.host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_IP_Cam *tile = w.make();
    QCOMPARE(sent(online, 202), QList<QByteArray>{k_cam_guid}); // on show
    // The request on show also starts the reply time-out: 600 ticks of 100 ms, 60 s.
    QCOMPARE(tile->m_reply.left(), 600);
    tap(tile, QPoint(100, 100));
    QCOMPARE(sent(online, 202), QList<QByteArray>{k_cam_guid}); // on a tap
    QVERIFY(tile->popup() && tile->popup()->isVisible());
    // a press moved 40 px down before its release still taps
    tile->popup()->hide();
    press(tile, QPoint(100, 100));
    move(tile, QPoint(100, 140));
    release(tile, QPoint(100, 140));
    QCOMPARE(sent(online, 202), QList<QByteArray>{k_cam_guid});
    QVERIFY(tile->popup()->isVisible());
    // one that turned into drag-scrolling of the page does not
    tile->popup()->hide();
    press(tile, QPoint(100, 100));
    // The flag is set by hand in place of real scrolling of the page. The tile has to see it
    // between press and release, and the test takes it back so that later taps count again.
    w.world.page()->m_drag_scroll_active = true;
    move(tile, QPoint(100, 140));
    release(tile, QPoint(100, 140));
    w.world.page()->m_drag_scroll_active = false;
    QCOMPARE(sent(online, 202), QList<QByteArray>{});
    QVERIFY(!tile->popup()->isVisible());
    // in the workbench's edit mode nothing is asked
    w.host.m_play = false;
    // Hiding and showing repeats the path that sent the very first request, this time outside play
    // mode.
    tile->hide();
    tile->show();
    QCOMPARE(sent(online, 202), QList<QByteArray>{});
}

// "picture" tells whether the answer must end in a decoded picture, "rescheduled" whether its name
// matched so that both countdowns start again. The two differ when the right camera sends
// something that cannot be decoded.
void Tst_Tile_Camera::cam_answers_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("rescheduled");
    QTest::newRow("png") << answer(k_cam_guid, picture_bytes("PNG", Qt::blue)) << true << true;
    QTest::newRow("jpeg") << answer(k_cam_guid, picture_bytes("JPG", Qt::red)) << true << true;
    QTest::newRow("another camera") << answer(k_other_guid, picture_bytes("PNG", Qt::blue)) << false << false;
    QTest::newRow("exactly 255 bytes") << answer(k_cam_guid, QByteArray()) << false << true;
    // 39 bytes, shorter than the name field: the name still matches, but no picture data follows.
    QTest::newRow("name only") << QByteArray(k_cam_guid + '\0') << false << true;
    QTest::newRow("not a picture") << answer(k_cam_guid, QByteArray(300, 'x')) << false << true;
    // a name without its zero byte is read within the field only
    QTest::newRow("name field full") << QByteArray(255, 'A') + picture_bytes("PNG", Qt::blue) << false << false;
    // The name must match in full. One extra character after the right GUID makes it another
    // camera, so neither the picture nor the countdowns change.
    QTest::newRow("guid with trailing bytes")
        << QByteArray(k_cam_guid + "X").leftJustified(255, '\0') + picture_bytes("PNG", Qt::blue) << false << false;
}

void Tst_Tile_Camera::cam_answers()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, picture);
    QFETCH(bool, rescheduled);
    Cam_World w;
    Online online(&w.host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_IP_Cam *tile = w.make();
    deliver_messages(online, tile);
    // Moves both countdowns off their start values, 50 - 30 = 20 and 600 - 30 = 570. Without this
    // a restart could not be told from no change at all.
    w.ticks(30);
    QCOMPARE(tile->m_request.left(), 20);
    QCOMPARE(tile->m_reply.left(), 570);
    // Set by hand, to see which answers clear it.
    tile->m_interrupted = true;
    QVERIFY(send_and_wait(online, 203, payload));
    QCOMPARE(!tile->m_picture.isNull(), picture);
    QCOMPARE(tile->m_interrupted, !picture); // only a decoded picture ends it
    QCOMPARE(tile->m_picture_time.isEmpty(), !picture);
    QCOMPARE(tile->m_request.left(), rescheduled ? 50 : 20);
    QCOMPARE(tile->m_reply.left(), rescheduled ? 600 : 570);
    if (picture) {
        QCOMPARE(tile->m_picture.size(), QSize(64, 32));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(tile->m_picture_time).hasMatch());
        // the next request goes out once the interval has run
        sent(online, 202);
        // The countdown was restarted at 50: after 49 ticks one is left and nothing has been sent,
        // the fiftieth sends.
        w.ticks(49);
        QCOMPARE(sent(online, 202), QList<QByteArray>{});
        w.ticks(1);
        QCOMPARE(sent(online, 202), QList<QByteArray>{k_cam_guid});
    }
}

// A picture whose header claims more pixels than are decoded is never
// decoded: like an undecodable one it leaves the picture and its time (with
// a trace line), and the tile asks again after the interval.
void Tst_Tile_Camera::cam_answer_beyond_decoding_limit()
{
    Cam_World w;
    Online online(&w.host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_IP_Cam *tile = w.make();
    deliver_messages(online, tile);
    QVERIFY(send_and_wait(online, 203, answer(k_cam_guid, picture_bytes("PNG", Qt::blue))));
    QVERIFY(!tile->m_picture.isNull());
    // The cache key changes as soon as the picture is replaced, even by one of the same size and
    // colour. An equal key proves that the old picture was left in place.
    const qint64 first = tile->m_picture.cacheKey();
    // A fixed text, so that overwriting it with the current time would be noticed.
    tile->m_picture_time = QStringLiteral("07:08:09");
    tile->m_interrupted = true;
    w.ticks(30);
    QByteArray trace;
    {
        // Standard output is caught only inside this block. The text has to be copied out before
        // the object goes.
        tt::Fake_Stdout out;
        // The header claims 20000 x 20000 = 400000000 pixels, four times the limit of 100000000
        // named in the trace line.
        QVERIFY(send_and_wait(online, 203, answer(k_cam_guid, tt::png_header_only(20000, 20000))));
        trace = out.text();
    }
    QCOMPARE(tile->m_picture.cacheKey(), first);
    QCOMPARE(tile->m_picture_time, QStringLiteral("07:08:09"));
    QVERIFY(tile->m_interrupted);
    QCOMPARE(tile->m_request.left(), 50);
    QCOMPARE(tile->m_reply.left(), 600);
    QCOMPARE(trace.count("CAMERA IMAGE " + k_cam_guid + ": 20000x20000 PIXELS, MORE THAN 100000000 DECODED: LEFT OUT"),
             1);
    // Not interrupted and without the time, the blue picture still shows.
    tile->m_interrupted = false;
    tile->m_show_info = 0;
    const QImage img = cam_shot(tile, QStringLiteral("camera_beyond_decoding_limit"));
    // The picture is scaled by 320 / 64 = 5, so x = 20 falls on source column 4, left of the white
    // block that starts at column 8.
    QCOMPARE(img.pixelColor(20, 120), QColor(Qt::blue));
}

// A tile without a camera GUID: being enabled asks at once (with the empty
// text), and an answer for the empty name is its own.
void Tst_Tile_Camera::cam_without_guid()
{
    Cam_World w;
    set_param(w.record, 5, "");
    // Off before the tile is made, so the show at the start asks nothing and the request on
    // enabling can be seen by itself.
    w.world.m_store->m_addr_tree.find_addr_db(k_enable)->set_value(0);
    set_addr(w.record, 0, k_enable);
    Online online(&w.host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_IP_Cam *tile = w.make();
    deliver_messages(online, tile);
    online.m_watched = tile;
    QVERIFY(!tile->m_enabled);
    QCOMPARE(sent(online, 202), QList<QByteArray>{});
    QVERIFY(online.bus_value(6, 1, 1, 1, 1));
    QVERIFY(tile->m_enabled);
    QCOMPARE(sent(online, 202), QList<QByteArray>{QByteArray()});
    QCOMPARE(tile->m_reply.left(), 600);
    // The name field consists of zero bytes only, which reads as the empty text and so equals the
    // tile's empty GUID.
    QVERIFY(send_and_wait(online, 203, answer(QByteArray(), picture_bytes("PNG", Qt::blue))));
    QVERIFY(!tile->m_picture.isNull());
    QCOMPARE(tile->m_request.left(), 50);
    // Its own countdown asks nothing without a camera.
    w.ticks(50);
    QCOMPARE(sent(online, 202), QList<QByteArray>{});
}

// The rows fit a time-out of ten intervals but at least 60 s: 7 s gives 70 s, that is 700 ticks,
// while 5 s would give 50 s and gets 60 s. Intervals below 0.3 s are raised to 0.3 s.
void Tst_Tile_Camera::cam_timeout_and_retry_data()
{
    QTest::addColumn<QByteArray>("interval");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("timeout_ticks");
    QTest::newRow("0.1 s") << QByteArray("0.1") << 0.3 << 600;
    QTest::newRow("0 s") << QByteArray("0") << 0.3 << 600;
    QTest::newRow("5 s") << QByteArray("5") << 5.0 << 600;
    QTest::newRow("7 s") << QByteArray("7") << 7.0 << 700;
}

void Tst_Tile_Camera::cam_timeout_and_retry()
{
    QFETCH(QByteArray, interval);
    QFETCH(double, seconds);
    QFETCH(int, timeout_ticks);
    Cam_World w;
    set_param(w.record, 4, interval);
    Online online(&w.host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_IP_Cam *tile = w.make();
    QCOMPARE(tile->m_interval, seconds);
    QCOMPARE(tile->timeout_seconds(), timeout_ticks / 10.0);
    QCOMPARE(sent(online, 202).size(), 1);
    // the countdown of apply_properties asks once more after the interval
    // with a fresh time-out; no answer comes
    const int interval_ticks = qRound(seconds * 10);
    w.ticks(interval_ticks);
    QCOMPARE(sent(online, 202).size(), 1);
    // The tick that sent the request already counts as the first of the time-out. With 5 s that
    // means 50 + 598 ticks without the interrupted state, and the next tick brings it.
    w.ticks(timeout_ticks - 2);
    QVERIFY(!tile->m_interrupted);
    w.ticks(1);
    QVERIFY(tile->m_interrupted);
    const QImage img = cam_shot(tile, QStringLiteral("camera_interrupted"));
    // The icon square is centred, (320 - 84) / 2 = 118 and (240 - 84) / 2 = 78. More than 200 of
    // its 7056 pixels must differ from the grey background, which leaves the exact drawing of the
    // icon open.
    QVERIFY(differing(img, k_status_square, QColor(0x19, 0x19, 0x19)) > 200); // the icon shows
    w.ticks(9);
    // This covers the whole time since the request: while an answer is awaited, the interval sends
    // no further ones.
    QCOMPARE(sent(online, 202), QList<QByteArray>{});
    w.ticks(1); // the retry, 1 s after the time-out
    QCOMPARE(sent(online, 202), QList<QByteArray>{k_cam_guid});
    // The retry alone does not end the interrupted state; as cam_answers shows, that takes a
    // decoded picture.
    QVERIFY(tile->m_interrupted);
}

void Tst_Tile_Camera::cam_interval_bounds_data()
{
    QTest::addColumn<QByteArray>("interval");
    QTest::addColumn<double>("seconds");
    // 65000 s is also the maximum of the interval's property row, which property_rows checks.
    QTest::newRow("1e10: the longest interval") << QByteArray("1e10") << 65000.0;
    QTest::newRow("inf: no number, the shortest") << QByteArray("inf") << 0.3;
    QTest::newRow("nan: no number, the shortest") << QByteArray("nan") << 0.3;
    QTest::newRow("text: no number, the shortest") << QByteArray("fünf") << 0.3;
    QTest::newRow("-1e9: the shortest") << QByteArray("-1e9") << 0.3;
}

// An interval that is no finite number reads as 0, so the shortest; one
// beyond the row's range its end, so that 1e10 s asks almost never.
void Tst_Tile_Camera::cam_interval_bounds()
{
    QFETCH(QByteArray, interval);
    QFETCH(double, seconds);
    Cam_World w;
    set_param(w.record, 4, interval);
    Online online(&w.host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_IP_Cam *tile = w.make();
    QCOMPARE(tile->m_interval, seconds);
    QCOMPARE(sent(online, 202).size(), 1);
    // With 0.3 s the tile would rightly ask again within the following 50 ticks, so only the long
    // interval goes on to the check for silence.
    if (seconds <= 5.0)
        return;
    // 50 ticks are 5 s. The capped interval would need 650000 ticks.
    w.ticks(50);
    QCOMPARE(sent(online, 202).size(), 0);
}

void Tst_Tile_Camera::cam_hidden_stands_still()
{
    Cam_World w;
    Online online(&w.host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_IP_Cam *tile = w.make();
    sent(online, 202);
    w.ticks(20);
    tile->hide();
    // After 20 ticks both countdowns are in the middle of their run, so any further counting while
    // hidden would show.
    const int request = tile->m_request.left(), reply = tile->m_reply.left();
    // More than the 600 ticks of the time-out: a tile that went on counting would be interrupted
    // by now.
    w.ticks(1000);
    QCOMPARE(tile->m_request.left(), request);
    QCOMPARE(tile->m_reply.left(), reply);
    QVERIFY(!tile->m_interrupted);
    QCOMPARE(sent(online, 202), QList<QByteArray>{});
}

// "on" and "off" are the raw bus values that enable and disable the tile. With the inversion of
// parameter 7 their roles are swapped.
void Tst_Tile_Camera::cam_enable_data()
{
    QTest::addColumn<bool>("invert");
    QTest::addColumn<int>("on");
    QTest::addColumn<int>("off");
    QTest::newRow("plain") << false << 1 << 0;
    QTest::newRow("inverted") << true << 0 << 1;
}

void Tst_Tile_Camera::cam_enable()
{
    QFETCH(bool, invert);
    QFETCH(int, on);
    QFETCH(int, off);
    Cam_World w;
    // The value has to be in the tree before make(), since the tile takes its first enable state
    // from there and asks on show only when enabled.
    w.world.m_store->m_addr_tree.find_addr_db(k_enable)->set_value(on);
    set_addr(w.record, 0, k_enable);
    set_param(w.record, 1, "1");
    set_param(w.record, 7, invert ? "1" : "0");
    Online online(&w.host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_IP_Cam *tile = w.make();
    deliver_messages(online, tile);
    online.m_watched = tile;
    QVERIFY(tile->m_enabled);
    QCOMPARE(sent(online, 202).size(), 1);
    QVERIFY(send_and_wait(online, 203, answer(k_cam_guid, picture_bytes("PNG", Qt::blue))));
    QVERIFY(!tile->m_picture.isNull());
    tap(tile, QPoint(100, 100));
    QVERIFY(tile->popup()->isVisible());
    QCOMPARE(sent(online, 202).size(), 1);
    // off: the popup goes, the picture too, nothing is asked any more
    QVERIFY(online.bus_value(6, 1, 1, off, 1));
    QVERIFY(!tile->m_enabled);
    QVERIFY(!tile->popup()->isVisible());
    QVERIFY(tile->m_picture.isNull());
    // Zero means stopped for both countdowns; otherwise the 700 ticks that follow would bring a
    // request or the interrupted state.
    QCOMPARE(tile->m_request.left(), 0);
    QCOMPARE(tile->m_reply.left(), 0);
    w.ticks(700);
    tap(tile, QPoint(100, 100)); // a tap on a disabled tile does nothing
    QVERIFY(!tile->popup()->isVisible());
    QCOMPARE(sent(online, 202), QList<QByteArray>{});
    // on again: asked at once, the connecting icon until a picture comes
    QVERIFY(online.bus_value(6, 1, 1, on, 1));
    QVERIFY(tile->m_enabled);
    QCOMPARE(sent(online, 202), QList<QByteArray>{k_cam_guid});
    // The picture from before the switch-off was dropped, not just covered, so an old view does
    // not come back on enabling.
    QVERIFY(tile->m_picture.isNull());
    QVERIFY(!tile->m_interrupted);
    // an unbound enable address keeps the tile enabled, inverted or not
    Cam_World u;
    set_param(u.record, 7, invert ? "1" : "0");
    // No showing needed: the enable state is settled by apply_properties alone.
    QVERIFY(u.make(false)->m_enabled);
}

void Tst_Tile_Camera::cam_reschedule_messages()
{
    Cam_World w;
    Online online(&w.host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_IP_Cam *tile = w.make();
    deliver_messages(online, tile);
    // Ticks 1 to 50 run out the interval and send a request, the other 50 take time off its
    // time-out. Message 204 then has to put both countdowns back to their full values.
    w.ticks(100);
    QVERIFY(send_and_wait(online, 204, QByteArray()));
    QCOMPARE(tile->m_request.left(), 50);
    QCOMPARE(tile->m_reply.left(), 600);
    // After 7 ticks 43 and 593 are left. Message 11 puts the first back to 50 and the second stays
    // at 593.
    w.ticks(7);
    QVERIFY(send_and_wait(online, 11, QByteArray()));
    QCOMPARE(tile->m_request.left(), 50);
    QCOMPARE(tile->m_reply.left(), 593); // 11 leaves the time-out alone
    QVERIFY(tile->m_picture.isNull());
}

void Tst_Tile_Camera::cam_icon_set_zero()
{
    Cam_World w;
    set_param(w.record, 9, "0");
    set_param(w.record, 6, "0");
    CZT_Gui_Control_App_IP_Cam *tile = w.make();
    // Icon set 0 leaves the pointers themselves null, unlike a file that could not be loaded, for
    // which the host returns a null pixmap behind a valid pointer.
    QVERIFY(!tile->m_icon_locked && !tile->m_icon_interrupted && !tile->m_icon_connecting);
    const QImage img = cam_shot(tile, QStringLiteral("camera_icon_set_0"));
    // only the background
    QCOMPARE(differing(img, img.rect(), QColor(0x19, 0x19, 0x19)), 0);
    // Changed in the tile's own record, since the tile already exists, and taken over by
    // apply_properties, which fetches the icons again.
    tile->m_record.m_list_param[9].m_str_value = "2";
    tile->apply_properties();
    QVERIFY(tile->m_icon_connecting && !tile->m_icon_connecting->isNull());
}

void Tst_Tile_Camera::cam_menu_model()
{
    Cam_World w;
    ZT_Settings_IP_Cam::Cam second;
    second.m_str_name = "Garten";
    second.m_str_guid = "{cam-2}";
    w.world.m_store->m_settings_ip_cam.m_list_cam.append(second);
    // The entries carry the GUID as data and are numbered from 0, while the scene menu starts at
    // 1. The check mark goes to the entry whose GUID equals the current one.
    const QList<ZT_Page_Target_Entry> e =
        ip_cam_menu_entries(w.world.m_store->m_settings_ip_cam, QString::fromLatin1(k_cam_guid));
    QCOMPARE(e.size(), 2);
    QCOMPARE(e[0].text, QStringLiteral("0: Eingang"));
    QCOMPARE(e[1].text, QStringLiteral("1: Garten"));
    QVERIFY(e[0].checkable && e[0].checked && !e[1].checked);
    QCOMPARE(e[1].data, QStringLiteral("{cam-2}"));
    CZT_Gui_Control_App_IP_Cam *tile = w.make(false);
    w.host.m_play = false;
    QString offered;
    // The runner takes the place of showing the menu, which would block the test. It receives the
    // finished menu and returns the data of the entry chosen.
    set_page_target_runner([&](QMenu *menu) {
        offered = menu->actions().value(0)->text();
        return QStringLiteral("{cam-2}");
    });
    send_mouse(tile, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton);
    // Must be taken back before this function ends, because the lambda refers to local variables.
    set_page_target_runner(nullptr);
    QCOMPARE(offered, QStringLiteral("Kamera"));
    // The choice has to reach both the member the tile works with and parameter 5, which is stored
    // with the record.
    QCOMPARE(tile->m_guid, QStringLiteral("{cam-2}"));
    QCOMPARE(tile->get_param(5), QStringLiteral("{cam-2}"));
    QVERIFY(w.host.m_modified); // the choice marks the project changed
}

void Tst_Tile_Camera::cam_shots()
{
    Cam_World w;
    w.world.m_store->m_addr_tree.find_addr_db(k_enable)->set_value(1);
    set_addr(w.record, 0, k_enable);
    set_param(w.record, 1, "1");
    Online online(&w.host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_IP_Cam *tile = w.make();
    deliver_messages(online, tile);
    online.m_watched = tile;
    QImage img = cam_shot(tile, QStringLiteral("camera_connecting"));
    QVERIFY(differing(img, k_status_square, QColor(0x19, 0x19, 0x19)) > 200);
    // This corner ends at x 99 and y 59, clear of the icon square that begins at 118, 78.
    QCOMPARE(differing(img, QRect(0, 0, 100, 60), QColor(0x19, 0x19, 0x19)), 0);
    QVERIFY(send_and_wait(online, 203, answer(k_cam_guid, picture_bytes("JPG", QColor(30, 90, 200)))));
    img = cam_shot(tile, QStringLiteral("camera_picture"));
    // the picture fills the tile's width with its aspect ratio kept
    QVERIFY(qAbs(img.pixelColor(160, 170).blue() - 200) < 30);
    QCOMPARE(img.pixelColor(160, 20), QColor(0x19, 0x19, 0x19));
    tap(tile, QPoint(100, 100));
    cam_shot(tile->popup(), QStringLiteral("camera_popup"));
    QVERIFY(online.bus_value(6, 1, 1, 0, 1));
    cam_shot(tile, QStringLiteral("camera_locked"));
    tile->m_record.m_list_param[0].m_str_value = "1"; // stretched
    tile->m_record.m_list_param[8].m_str_value = "3;1;1;1;1;#ff0000";
    tile->apply_properties();
    // Switching off dropped the picture, so after enabling a new one must be delivered before the
    // stretched view can be checked.
    QVERIFY(online.bus_value(6, 1, 1, 1, 1));
    QVERIFY(send_and_wait(online, 203, answer(k_cam_guid, picture_bytes("PNG", QColor(30, 160, 60)))));
    img = cam_shot(tile, QStringLiteral("camera_stretched_framed"));
    // Stretched, the height is scaled by 240 / 32 = 7.5, so y = 20 falls on source row 2, above
    // the white block. Without stretching this point was background.
    QVERIFY(qAbs(img.pixelColor(160, 20).green() - 160) < 30);
    QCOMPARE(img.pixelColor(0, 120), QColor(Qt::red));
}

// ------------------------------------------------------------------ scenes

namespace {

// Items of the test scene: address, name, data type, value.
struct Scene_Item_Row {
    int a, b, c;
    const char *name;
    int typ;
    double value;
};

// The tests address these rows by index: 0 is a switch to toggle, 1 a percent value with limits, 2
// gets its check box cleared, 3 has a name whose bracketed part the popup shows, 4 is a value
// without a range, 5 gets an answer that is no number.
const Scene_Item_Row k_scene_items[] = {
    {7, 1, 1, "Wohnen Licht", 1, 1},      {7, 1, 2, "Wohnen Dimmer", 6, 50}, {7, 1, 3, "Küche Licht", 1, 0},
    {7, 1, 4, "Wohnen (Rollo Süd)", 6, 20}, {7, 1, 5, "Heizung Soll", 9, 21.5}, {7, 1, 6, "Bad Licht", 1, 1},
    {7, 1, 7, "Flur Licht", 1, 0},
};

// Store with two scenes and a record for the scene tile. View 0 is the horizontal one with
// separate areas, view 1 the compact one. As in Cam_World, changes to the record have to come
// before make().
class Scene_World {
public:
    explicit Scene_World(int view = 0, bool learn = true)
    {
        ZT_Settings_Scene::Scene other;
        other.m_str_name = "Kino";
        other.m_str_guid = k_other_guid;
        ZT_Settings_Scene::Scene s;
        s.m_str_name = "Abend";
        s.m_str_guid = k_scene_guid;
        for (const Scene_Item_Row &r : k_scene_items) {
            // The addresses start with the value 0 while the scene items keep values of their own,
            // so the two cannot be mixed up unnoticed.
            world.add_addr(r.a, r.b, r.c, r.name, r.typ, 0);
            ZT_Settings_Scene::Item item;
            item.m_addr = ZT_Addr(r.a, r.b, r.c);
            item.m_value = r.value;
            s.m_list_item.append(item);
        }
        // The scene under test comes second, so code that simply takes the first one fails.
        // scene_offline_refusals also relies on it being the last.
        world.m_store->m_settings_scene.m_list_scene = {other, s};
        world.m_store->m_settings_scene.serialize();
        record = tile_record(115, 320, 60);
        record.m_str_font = "Arial,12,50,0";
        set_param(record, 0, learn ? "1" : "0");
        set_param(record, 8, k_scene_guid);
        set_param(record, 10, QByteArray::number(view));
        set_param(record, 11, "1");
    }
    CZT_Gui_Control_App_Scene *make()
    {
        tile.reset(new CZT_Gui_Control_App_Scene(world.page(), record));
        tile->setGeometry(10, 10, record.m_width, record.m_height);
        tile->apply_properties();
        tile->show();
        return tile.get();
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            tile->tick(100);
    }
    // Looks the scene up anew on each call. The pointer leads into the list and must not be kept
    // across a change to it.
    ZT_Settings_Scene::Scene *stored() { return world.m_store->m_settings_scene.find_scene(k_scene_guid); }
    Tile_World world;
    ZT_GUI_Control record;
    std::unique_ptr<CZT_Gui_Control_App_Scene> tile;
};

// 320 x 60 with the learn area: caption 0..159, learn 160..239, start 240..319.
const QPoint k_scene_start(280, 30);
const QPoint k_scene_learn(200, 30);
const QPoint k_scene_caption(60, 30);

QPoint centre(const QRectF &r)
{
    return r.center().toPoint();
}

} // namespace

void Tst_Tile_Camera::scene_tap_and_learn()
{
    Scene_World s;
    Online online(&s.world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Scene *tile = s.make();
    tap(tile, k_scene_start);
    QCOMPARE(sent(online, 194), QList<QByteArray>{k_scene_guid});
    // The horizontal view sets the flag itself when it sends 194, without waiting for the
    // controller's 195. The compact view at the end of this test waits.
    QVERIFY(tile->m_running);
    tap(tile, k_scene_caption); // beside the areas: nothing
    QCOMPARE(sent(online, 194), QList<QByteArray>{});
    // learn: asked first; "no" sends nothing
    tap(tile, k_scene_learn);
    // A QPointer turns null by itself if the box is deleted after its answer.
    QPointer<CZT_Gui_Control_Popup_MsgBox_YesNo> box = CZT_Gui_Control_Popup_MsgBox_YesNo::current;
    QVERIFY(box && box->isVisible());
    QCOMPARE(box->m_str_text, QStringLiteral("Szene lernen?"));
    tap(box, box->m_list_key_rects.at(CZT_Gui_Control_Popup_MsgBox_YesNo::Key_No).center());
    QCOMPARE(sent(online, 197), QList<QByteArray>{});
    // Answering "no" must not bring the confirmation either.
    QVERIFY(shown_box(tile).isEmpty());
    // "yes" sends 197, then the box
    tap(tile, k_scene_learn);
    box = CZT_Gui_Control_Popup_MsgBox_YesNo::current;
    QVERIFY(box && box->isVisible());
    tap(box, box->m_list_key_rects.at(CZT_Gui_Control_Popup_MsgBox_YesNo::Key_Yes).center());
    QCOMPARE(sent(online, 197), QList<QByteArray>{k_scene_guid});
    QCOMPARE(shown_box(tile), QStringLiteral("Szene gespeichert!"));
    close_boxes(tile);
    // the compact view sends 194 and leaves the flag to 195
    Scene_World c(1);
    Online online2(&c.world.m_host);
    QVERIFY(online2.start());
    CZT_Gui_Control_App_Scene *ct = c.make();
    tap(ct, k_scene_caption);
    QCOMPARE(sent(online2, 194), QList<QByteArray>{k_scene_guid});
    QVERIFY(!ct->m_running);
}

void Tst_Tile_Camera::scene_running_messages()
{
    Scene_World s(1);
    Online online(&s.world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Scene *tile = s.make();
    deliver_messages(online, tile);
    QVERIFY(send_and_wait(online, 195, k_other_guid + '\0'));
    QVERIFY(!tile->m_running);
    QVERIFY(send_and_wait(online, 195, k_scene_guid + '\0'));
    QVERIFY(tile->m_running);
    cam_shot(tile, QStringLiteral("scene_compact_running"));
    QVERIFY(send_and_wait(online, 196, k_other_guid + '\0'));
    QVERIFY(tile->m_running);
    // a GUID without its zero byte is read within the payload only
    QVERIFY(send_and_wait(online, 196, k_scene_guid + "0"));
    QVERIFY(tile->m_running);
    QVERIFY(send_and_wait(online, 196, k_scene_guid));
    QVERIFY(!tile->m_running);
    // a tile without a scene takes the messages of the empty text
    Scene_World e(1);
    set_param(e.record, 8, "");
    CZT_Gui_Control_App_Scene *unlinked = e.make();
    // From here on both tiles receive each message. The empty text matches only the one without a
    // scene.
    deliver_messages(online, unlinked);
    QVERIFY(send_and_wait(online, 195, QByteArray(1, '\0')));
    QVERIFY(unlinked->m_running);
    QVERIFY(send_and_wait(online, 196, QByteArray(1, '\0')));
    QVERIFY(!unlinked->m_running);
}

void Tst_Tile_Camera::scene_hold()
{
    Scene_World s;
    Online online(&s.world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Scene *tile = s.make();
    press(tile, k_scene_start);
    // The hold takes 10 ticks, one second: nothing after nine, the popup with the tenth.
    s.ticks(9);
    QVERIFY(!tile->popup());
    s.ticks(1);
    QVERIFY(tile->popup() && tile->popup()->isVisible());
    release(tile, k_scene_start);
    QCOMPARE(sent(online, 194), QList<QByteArray>{}); // the hold does not start the scene
    tile->popup()->hide();
    // a hold that turned into drag-scrolling does neither
    press(tile, k_scene_start);
    s.ticks(3);
    s.world.page()->m_drag_scroll_active = true;
    move(tile, k_scene_start + QPoint(2, 2));
    // Three ticks had passed before the scrolling began, so these ten would complete the hold if
    // it were still counting.
    s.ticks(10);
    release(tile, k_scene_start);
    QVERIFY(!tile->popup()->isVisible());
    s.world.page()->m_drag_scroll_active = false;
    // hidden mid-hold: no popup on the hidden page
    press(tile, k_scene_learn);
    s.ticks(5);
    tile->hide();
    tile->show();
    // Five ticks had passed before hiding. Ten more would open the popup if the hold had survived
    // the hide.
    s.ticks(10);
    QVERIFY(!tile->popup()->isVisible());
    QCOMPARE(sent(online, 194), QList<QByteArray>{});
    QCOMPARE(CZT_Gui_Control_Popup_MsgBox_YesNo::current, nullptr);
    // a press moved within the start area still holds and still taps
    press(tile, QPoint(280, 5));
    // The pointer travels 50 px down but stays between x 240 and 319, the start area, so the hold
    // goes on counting.
    move(tile, QPoint(280, 30));
    move(tile, QPoint(285, 55));
    s.ticks(10);
    QVERIFY(tile->popup()->isVisible());
    release(tile, QPoint(285, 55));
    QCOMPARE(sent(online, 194), QList<QByteArray>{});
    tile->popup()->hide();
    press(tile, QPoint(280, 5));
    move(tile, QPoint(285, 55));
    // Three ticks are fewer than the ten of a hold, so this release counts as a tap and starts the
    // scene.
    s.ticks(3);
    release(tile, QPoint(285, 55));
    QCOMPARE(sent(online, 194), QList<QByteArray>{k_scene_guid});
    QVERIFY(tile->m_running);
    // released beside the areas: nothing
    tile->m_running = false;
    press(tile, k_scene_start);
    move(tile, k_scene_caption);
    release(tile, k_scene_caption);
    QCOMPARE(sent(online, 194), QList<QByteArray>{});
    QVERIFY(!tile->m_running);
}

void Tst_Tile_Camera::scene_popup_edits_and_ok()
{
    Scene_World s;
    Online online(&s.world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Scene *tile = s.make();
    tile->open_popup();
    CZT_Gui_Control_App_Scene_Popup *pop = tile->popup();
    QVERIFY(pop->isVisible());
    // The popup edits a copy of the scene. The stored scene stays as it was until OK, which the
    // checks before the tap on OK confirm.
    QCOMPARE(pop->m_copy.m_list_item.size(), 7);
    QCOMPARE(pop->item_name(pop->m_copy.m_list_item[3]), QStringLiteral("Rollo Süd"));
    cam_shot(pop, QStringLiteral("scene_popup"));
    // scrolling: down to row 6, no further; up again
    for (int i = 0; i < 8; ++i)
        tap(pop, centre(pop->m_rect_down));
    QCOMPARE(pop->m_first_row, 6);
    cam_shot(pop, QStringLiteral("scene_popup_row_6"));
    for (int i = 0; i < 8; ++i)
        tap(pop, centre(pop->m_rect_up));
    QCOMPARE(pop->m_first_row, 0);
    // check box of item 2, the switch item 0 toggles, keypad for item 1
    // (percent, limited to 0..100) and item 4 (no range)
    tap(pop, centre(pop->m_rect_check[2]));
    tap(pop, centre(pop->m_rect_value[0]));
    QCOMPARE(pop->m_copy.m_list_item[0].m_value, 0.0);
    tap(pop, centre(pop->m_rect_value[1]));
    CZT_Gui_Control_Popup_Keyboard_10 *kb = pop->keypad();
    QVERIFY(kb && kb->isVisible());
    QCOMPARE(kb->m_str_input, QStringLiteral("50"));
    // The tag carries the item's index, by which the popup knows on OK where the value belongs.
    QCOMPARE(kb->m_str_tag, QStringLiteral("1"));
    QCOMPARE(kb->m_range_max, 100.0);
    // Types 1000, which the keypad's range cuts down to 100.
    for (int k : {CZT_Gui_Control_Popup_Keyboard_10::Key_1, CZT_Gui_Control_Popup_Keyboard_10::Key_0,
                  CZT_Gui_Control_Popup_Keyboard_10::Key_0, CZT_Gui_Control_Popup_Keyboard_10::Key_0,
                  CZT_Gui_Control_Popup_Keyboard_10::Key_Ok})
        tap(kb, kb->m_list_key_rects.at(k).center());
    QCOMPARE(pop->m_copy.m_list_item[1].m_value, 100.0);
    tap(pop, centre(pop->m_rect_value[4]));
    // Equal limits mean that no range applies.
    QCOMPARE(kb->m_range_min, kb->m_range_max);
    QCOMPARE(kb->m_str_input, QStringLiteral("21.5"));
    // The keys are 2, 3, point and 5, since the digits follow Key_1 in order. The result 23.5 also
    // shows that the first key replaces the old text 21.5 instead of adding to it.
    for (int k : {CZT_Gui_Control_Popup_Keyboard_10::Key_1 + 1, CZT_Gui_Control_Popup_Keyboard_10::Key_1 + 2,
                  int(CZT_Gui_Control_Popup_Keyboard_10::Key_Point), CZT_Gui_Control_Popup_Keyboard_10::Key_1 + 4,
                  int(CZT_Gui_Control_Popup_Keyboard_10::Key_Ok)})
        tap(kb, kb->m_list_key_rects.at(k).center());
    QCOMPARE(pop->m_copy.m_list_item[4].m_value, 23.5);
    // an answer whose value text is no number gives 0 (item 5, a switch, by hand)
    kb->m_str_tag = QStringLiteral("5");
    kb->m_str_input = QStringLiteral("-");
    emit kb->signal_ok();
    QCOMPARE(pop->m_copy.m_list_item[5].m_value, 0.0);
    QVERIFY(pop->m_modified);
    QCOMPARE(s.stored()->m_list_item[0].m_value, 1.0); // nothing stored yet
    QCOMPARE(sent(online, 192), QList<QByteArray>{});
    tap(pop, centre(pop->m_rect_ok));
    QVERIFY(!pop->isVisible());
    QList<quint32> order;
    const QList<QByteArray> texts = sent(online, 192, &order);
    // One OK sends three messages in a fixed order: 192 with the text of all scenes, then 193,
    // then 1197 with the GUID of the changed scene.
    QCOMPARE(order, (QList<quint32>{192, 193, 1197}));
    QCOMPARE(texts.size(), 1);
    // 192 carries exactly these changes
    ZT_Settings_Scene expected;
    expected.set_text(s.world.m_store->m_settings_scene.text());
    ZT_Settings_Scene got;
    // The text is parsed back, so the comparison goes by values and not by the way they are
    // written.
    got.set_text(texts.first());
    QCOMPARE(got.m_list_scene.size(), 2);
    const ZT_Settings_Scene::Scene *g = got.find_scene(k_scene_guid);
    QVERIFY(g);
    QCOMPARE(g->m_list_item.size(), 7);
    for (int i = 0; i < 7; ++i) {
        // Items 0, 1, 4 and 5 have their edited values, the others must still have those of the
        // table.
        const double want = i == 0 ? 0 : i == 1 ? 100 : i == 4 ? 23.5 : i == 5 ? 0 : k_scene_items[i].value;
        QCOMPARE(g->m_list_item[i].m_value, want);
        QCOMPARE(g->m_list_item[i].m_active, i == 2 ? 0 : 1);
        QCOMPARE(g->m_list_item[i].m_addr, ZT_Addr(k_scene_items[i].a, k_scene_items[i].b, k_scene_items[i].c));
    }
    QCOMPARE(got.find_scene(k_other_guid)->m_str_name, QByteArray("Kino"));
    QCOMPARE(texts.first(), s.world.m_store->m_settings_scene.serialize()); // and the project holds them
    QCOMPARE(s.stored()->m_list_item[4].m_value, 23.5);
    // 1197 names the scene
    tile->open_popup();
    tap(pop, centre(pop->m_rect_check[0]));
    tap(pop, centre(pop->m_rect_ok));
    QCOMPARE(sent(online, 1197), QList<QByteArray>{k_scene_guid});
    // OK without a change sends nothing
    tile->open_popup();
    tap(pop, centre(pop->m_rect_ok));
    QCOMPARE(sent(online, 192), QList<QByteArray>{});
    // the popup's learn button sends 197 at once
    tile->open_popup();
    // Unlike the learn area of the tile, this button asks no question first.
    tap(pop, centre(pop->m_rect_learn));
    QCOMPARE(sent(online, 197), QList<QByteArray>{k_scene_guid});
    QCOMPARE(shown_box(tile), QStringLiteral("Szene gespeichert!"));
    close_boxes(tile);
}

void Tst_Tile_Camera::scene_popup_close_box()
{
    Scene_World s;
    Online online(&s.world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Scene *tile = s.make();
    tile->open_popup();
    CZT_Gui_Control_App_Scene_Popup *pop = tile->popup();
    tap(pop, centre(pop->m_rect_check[0]));
    tap(pop, centre(pop->m_rect_value[2]));
    QVERIFY(pop->m_modified);
    tap(pop, pop->close_rect().center());
    QVERIFY(!pop->isVisible());
    QList<quint32> order;
    sent(online, 192, &order);
    // Checked over all ids: closing by the box sends nothing whatsoever.
    QCOMPARE(order, QList<quint32>{});
    tile->open_popup();
    // Opening takes a fresh copy from the store. Item 0 is active and item 2 is 0 again, so the
    // discarded edits are gone although the popup object is the same.
    QVERIFY(!pop->m_modified);
    QCOMPARE(pop->m_copy.m_list_item[0].m_active, 1);
    QCOMPARE(pop->m_copy.m_list_item[2].m_value, 0.0);
}

void Tst_Tile_Camera::scene_offline_refusals()
{
    Scene_World s;
    CZT_Gui_Control_App_Scene *tile = s.make();
    // Kept as text, to compare the whole project after the refused OK.
    const QByteArray before = s.world.m_store->m_settings_scene.serialize();
    tap(tile, k_scene_start);
    QCOMPARE(shown_box(tile), QStringLiteral("Keine Verbindung zur Steuerung"));
    QVERIFY(!tile->m_running);
    close_boxes(tile);
    tap(tile, k_scene_learn); // no question while it could not be answered
    QCOMPARE(shown_box(tile), QStringLiteral("Keine Verbindung zur Steuerung"));
    QCOMPARE(CZT_Gui_Control_Popup_MsgBox_YesNo::current, nullptr);
    close_boxes(tile);
    tile->open_popup();
    CZT_Gui_Control_App_Scene_Popup *pop = tile->popup();
    tap(pop, centre(pop->m_rect_learn));
    QCOMPARE(shown_box(tile), QStringLiteral("Keine Verbindung zur Steuerung"));
    close_boxes(tile);
    tap(pop, centre(pop->m_rect_check[0]));
    tap(pop, centre(pop->m_rect_ok));
    QCOMPARE(shown_box(tile), QStringLiteral("Keine Verbindung zur Steuerung"));
    // The operator's edits survive the refusal, so OK can be tried again once there is a
    // connection. The next step does that with the same popup.
    QVERIFY(pop->isVisible() && pop->m_modified); // kept, with the change
    QCOMPARE(s.world.m_store->m_settings_scene.serialize(), before);
    close_boxes(tile);
    // online, but the scene has vanished meanwhile
    Online online(&s.world.m_host);
    QVERIFY(online.start());
    // Removes the test scene, which is last in the list, while the popup still holds a copy of it.
    s.world.m_store->m_settings_scene.m_list_scene.removeLast();
    tap(pop, centre(pop->m_rect_ok));
    QCOMPARE(shown_box(tile), QStringLiteral("Keine Szene verknüpft!"));
    QVERIFY(pop->isVisible());
    QList<quint32> order;
    sent(online, 192, &order);
    QCOMPARE(order, QList<quint32>{});
    close_boxes(tile);
    // no scene linked: the horizontal view says so and sends nothing, the
    // compact view sends the start with the empty text
    for (int view : {0, 1}) {
        Scene_World e(view);
        e.record.m_list_param[8].m_str_value.clear();
        Online on(&e.world.m_host);
        QVERIFY(on.start());
        CZT_Gui_Control_App_Scene *t = e.make();
        // the operator answers the application's message box with Return
        QString title, text;
        QMessageBox::StandardButtons buttons;
        // The message box is modal and runs its own event loop inside tap(), so the test cannot go
        // on until it is closed. The timer fires within that loop, notes the texts and presses
        // Return.
        QTimer answer;
        answer.setInterval(5);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // Stopped before the key press, so that no second answer is sent while the box is
            // closing.
            answer.stop();
            title = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            QTest::keyClick(box, Qt::Key_Return);
        });
        answer.start();
        tap(t, k_scene_start);
        // In the compact view no box appears, and the timer would otherwise still be running.
        answer.stop();
        // The message is a box of the application, not a popup of the tile, so the tile's own list
        // stays empty.
        QVERIFY(shown_box(t).isEmpty());
        if (view == CZT_Gui_Control_App_Scene::Compact) {
            QVERIFY(title.isEmpty());
            QCOMPARE(sent(on, 194), QList<QByteArray>{QByteArray()});
            QVERIFY(!t->m_running);
            continue;
        }
        QCOMPARE(title, QStringLiteral("tarnovalis"));
        QCOMPARE(text, QStringLiteral("Keine Szene verknüpft!"));
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(sent(on, 194), QList<QByteArray>{});
    }
}

void Tst_Tile_Camera::scene_layout_data()
{
    QTest::addColumn<bool>("learn");
    QTest::addColumn<QRect>("text");
    QTest::addColumn<QRect>("learn_area");
    QTest::addColumn<QRect>("start");
    // Start and learn area take a quarter of the 320 px each, that is 80. Without the learn area
    // its 80 px go to the caption, 160 + 80 = 240, and the start area stays where it was.
    QTest::newRow("with learn") << true << QRect(0, 0, 160, 60) << QRect(160, 0, 80, 60) << QRect(240, 0, 80, 60);
    QTest::newRow("without") << false << QRect(0, 0, 240, 60) << QRect() << QRect(240, 0, 80, 60);
}

void Tst_Tile_Camera::scene_layout()
{
    QFETCH(bool, learn);
    QFETCH(QRect, text);
    QFETCH(QRect, learn_area);
    QFETCH(QRect, start);
    Scene_World s(0, learn);
    CZT_Gui_Control_App_Scene *tile = s.make();
    QCOMPARE(tile->m_rect_text, text);
    QCOMPARE(tile->m_rect_learn, learn_area);
    QCOMPARE(tile->m_rect_start, start);
    tile->open_popup();
    // The same flag decides about the learn button in the popup.
    QCOMPARE(tile->popup()->m_rect_learn.isNull(), !learn);
}

void Tst_Tile_Camera::scene_menu_model()
{
    Scene_World s;
    const QList<ZT_Page_Target_Entry> e =
        scene_menu_entries(s.world.m_store->m_settings_scene, QString::fromLatin1(k_scene_guid));
    QCOMPARE(e.size(), 3);
    QCOMPARE(e[0].text, QStringLiteral("1: Kino"));
    QCOMPARE(e[1].text, QStringLiteral("2: Abend"));
    QVERIFY(!e[0].checked && e[1].checked);
    // The third entry is a command, not a scene. Its data is a fixed text that apply_scene_choice
    // tells apart from a GUID.
    QCOMPARE(e[2].place, ZT_Page_Target_Entry::In_Menu);
    QCOMPARE(e[2].text, QStringLiteral("Name aus Szene übernehmen"));
    QCOMPARE(e[2].data, QString::fromLatin1(k_scene_menu_take_name));
    CZT_Gui_Control_App_Scene *tile = s.make();
    tile->open_popup();
    tile->apply_scene_choice(QString::fromLatin1(k_other_guid));
    QCOMPARE(tile->get_param(8), QString::fromLatin1(k_other_guid));
    QCOMPARE(tile->popup()->m_copy.m_str_name, QByteArray("Kino")); // the copy follows
    QVERIFY(s.world.m_host.m_modified);
    // Cleared, so that the next choice has to mark the project as changed by itself.
    s.world.m_host.m_modified = false;
    tile->apply_scene_choice(QString::fromLatin1(k_scene_menu_take_name));
    QCOMPARE(tile->get_param(1), QStringLiteral("Kino"));
    // The caption on screen and the stored parameter have to change together.
    QCOMPARE(tile->m_caption, QStringLiteral("Kino"));
    QVERIFY(s.world.m_host.m_modified);
    QCOMPARE(tile->texts(), QStringList{QStringLiteral("Kino")});
}

// The module's writer of a group address value: refused for 0/0/0 and for
// an address the tree lacks; otherwise stored and sent.
void Tst_Tile_Camera::scene_write_value()
{
    Scene_World s;
    Online online(&s.world.m_host);
    QVERIFY(online.start());
    QVERIFY(!zt_scene_write_value(0, 0, 0, 1));
    QVERIFY(!zt_scene_write_value(9, 9, 9, 1));
    QCOMPARE(online.writes_total(), 0);
    QVERIFY(zt_scene_write_value(7, 1, 1, 1));
    QCOMPARE(s.world.m_store->m_addr_tree.find_addr_db(ZT_Addr(7, 1, 1))->get_value(), 1.0);
    QCOMPARE(online.writes_to(ZT_Addr(7, 1, 1)), QList<int>{1});
    // not connected: stored all the same, reported as not sent
    online.m_client.close_connection();
    // The result says whether the value was sent, not whether it was stored; the tree has the new
    // value even though false comes back.
    QVERIFY(!zt_scene_write_value(7, 1, 1, 0));
    QCOMPARE(s.world.m_store->m_addr_tree.find_addr_db(ZT_Addr(7, 1, 1))->get_value(), 0.0);
}

void Tst_Tile_Camera::scene_shots()
{
    Scene_World s;
    Online online(&s.world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Scene *tile = s.make();
    QImage img = cam_shot(tile, QStringLiteral("scene_horizontal_idle"));
    // A point in the start area near its upper right corner. It shows the background when idle and
    // green once the scene runs.
    QCOMPARE(img.pixelColor(300, 8), QColor(0x19, 0x19, 0x19));
    tap(tile, k_scene_start);
    img = cam_shot(tile, QStringLiteral("scene_horizontal_running"));
    QCOMPARE(img.pixelColor(300, 8), QColor(0, 255, 0));
    Scene_World c(1);
    CZT_Gui_Control_App_Scene *ct = c.make();
    img = cam_shot(ct, QStringLiteral("scene_compact_idle"));
    QCOMPARE(img.pixelColor(5, 5), QColor(0x19, 0x19, 0x19));
    // Set directly, as this world has no connection. In the compact view the green reaches the
    // corner of the whole tile.
    ct->m_running = true;
    img = cam_shot(ct, QStringLiteral("scene_compact_running"));
    QCOMPARE(img.pixelColor(5, 5), QColor(0, 255, 0));
    // the separator before the start area: with the learn flag it leaves
    // the line width free at the top, without it runs over the whole height
    Scene_World with_learn(0, true);
    img = cam_shot(with_learn.make(), QStringLiteral("scene_horizontal_learn"));
    // x = 240 is the border between learn and start area. The top pixel must differ from the one
    // in the middle because the line does not reach the edge here.
    QVERIFY(img.pixelColor(240, 0) != img.pixelColor(240, 30));
    Scene_World without(0, false);
    img = cam_shot(without.make(), QStringLiteral("scene_horizontal_no_learn"));
    QCOMPARE(img.pixelColor(240, 0), img.pixelColor(240, 30));
    // Compared with a point in the caption, to make sure a line is there at all and the two equal
    // pixels are not both background.
    QVERIFY(img.pixelColor(240, 30) != img.pixelColor(120, 30));
}

void Tst_Tile_Camera::property_rows()
{
    Tile_World world;
    CZT_Gui_Control_App_IP_Cam cam(world.page(), tile_record(116, 320, 240));
    CZT_Gui_Control_App_Scene scene(world.page(), tile_record(115, 320, 60));
    // Reduces the rows to their parameter numbers. The order is that of the property list, which
    // is not ascending, and later checks such as c[5] depend on it.
    auto params = [](const QList<ZT_Property_Row> &rows) {
        QList<int> out;
        for (const ZT_Property_Row &r : rows)
            out.append(r.param);
        return out;
    };
    const QList<ZT_Property_Row> c = cam.property_rows();
    QCOMPARE(params(c), (QList<int>{2, 3, 9, 8, 0, 4, 6, 1, 7}));
    // Row 2 belongs to parameter 9. The position in the list is the stored value, so "keines" is
    // the 0 that cam_icon_set_zero uses.
    QCOMPARE(c[2].items, (QStringList{"keines", "grau", "weiß"}));
    QCOMPARE(c[5].decimals, 1);
    // Row 5 belongs to parameter 4, the interval. These limits are the ones that
    // cam_interval_bounds sees applied to stored values outside them.
    QCOMPARE(c[5].min, 0.3);
    QCOMPARE(c[5].max, 65000.0);
    const QList<ZT_Property_Row> s = scene.property_rows();
    QCOMPARE(params(s), (QList<int>{1, 4, 5, 6, 9, 10, 0, 11, 12}));
    QCOMPARE(s[5].items, (QStringList{"Horizontal", "Kompakt"}));
    // The camera has one address slot, its enable address. The scene tile binds none and works
    // through messages.
    QCOMPARE(cam.m_record.m_list_addr.size(), 1);
    QCOMPARE(scene.m_record.m_list_addr.size(), 0);
    // Neither record was given these parameters in this test, so the values read here are
    // defaults.
    QCOMPARE(cam.get_param(8), QStringLiteral("1;0;0;0;0;#ffffff"));
    QCOMPARE(scene.get_param(1), QStringLiteral("Szene"));
    QCOMPARE(cam.texts(), QStringList{});
}

TARNO_TEST_MAIN(Tst_Tile_Camera)
#include "tst_tile_camera.moc"
