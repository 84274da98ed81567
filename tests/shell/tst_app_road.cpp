// The operator window's connection road against the fake controller on
// 127.0.0.1: log-in (direct and through the relay), project comparison,
// boot project download, values, online mark, keep-alive, countdowns, lost
// connections, and the pages' questions once logged in.
#include <QtTest>

#include <QAction>
#include <QMessageBox>
#include <QSettings>
#include <QTcpSocket>
#include <sqlite3.h>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/tiles/zt_gui_control_app_uhr_group.h"
#include "model/zt_project.h"
#include "support/fake_controller.h"
#include "support/fake_stdout.h"
#include "support/other_program.h"
#include "support/test_registry.h"
#include "support/test_util.h"
#include "app_online_fixture.h"
#include "tst_app_support.h"

using tt::Fake_Controller;

namespace {
// Plays the controller's side message by message and checks the window's answers, banner,
// countdown, open project and file on disk. The direct road is 9 from the window, 11 back, 305,
// then the project identity 103: an equal project leads straight to 33, a different one to the
// request 25, the announcement 28, the file 26 and then 33. After 34 and 35 the window sends 1198,
// and the controller's 1198 puts it online. The helpers start, login and boot_project_requested
// bring a test to successive stages of that road, each relying on the one before.
const QByteArray k_guid = "{11111111-2222-3333-4444-555555555555}";
// Stands for the controller's project where it has to differ from the local one, which carries
// k_guid.
const QByteArray k_other_guid = "{aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee}";

QByteArray project_text(const QByteArray &guid, qint64 stamp)
{
    // Payload for message 103. GUID and change stamp are enough, as a difference in either one
    // makes the window ask for the file.
    ZT_Project p;
    p.m_str_gud = guid;
    p.m_tm_modified = stamp;
    return Fake_Controller::text(p.serialize());
}

// Payload of message 26: the 255-byte name field, then the file.
QByteArray file_payload(const QByteArray &content)
{
    QByteArray name("tarno_valis_boot_project.ztp");
    // The name has 28 characters and is stretched to the fixed field width, so the file's first
    // byte is at offset 255.
    name.resize(255);
    return name + content;
}

// A project file whose index of the file table is emptied: the project
// opens and its GUID reads, but SQLite's integrity check fails.
QByteArray damaged_index_project()
{
    QTemporaryDir dir;
    const QByteArray path = dir.filePath(QStringLiteral("damaged.ztp")).toUtf8();
    if (!app_write_project(path, k_other_guid, 1, {}))
        return QByteArray();
    {
        ZT_Project_Store store;
        if (!store.load(path))
            return QByteArray();
        // Forty files, so that the index has entries that can go missing; an index over no rows
        // would look the same after being emptied.
        for (int i = 0; i < 40; ++i)
            store.put_file(QByteArray("bild_") + QByteArray::number(i) + ".png", QByteArray(100, char('a' + i % 26)));
        if (!store.save(false, true))
            return QByteArray();
        // Closed before SQLite opens the file below and before its bytes are read, so that both
        // see the saved state.
        store.close_project();
    }
    // Stays 0 when opening, preparing or stepping fails, and the check after the reading then
    // returns an empty array. Page 1 holds the schema table, so a real index root is 2 or higher.
    int root = 0;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type='index'", -1, &st, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            root = sqlite3_column_int(st, 0);
        // Finalized before the close, because sqlite3_close refuses while a statement is still
        // open. A null statement is allowed here, and a handle has to be closed after a failed
        // open too.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    QByteArray bytes = app_read_file(QString::fromUtf8(path));
    // The SQLite header is 100 bytes long, and the page size is read from it next.
    if (root < 2 || bytes.size() < 100)
        return QByteArray();
    // The page size is stored big-endian in bytes 16 and 17: 0x10 0x00 is 4096. 65536 does not fit
    // into two bytes and is stored as 1.
    int page = (uchar(bytes[16]) << 8) | uchar(bytes[17]);
    if (page == 1)
        page = 65536;
    // The root page must lie wholly inside the file: root 5 with pages of 4096 bytes needs at
    // least 20480 bytes.
    if (bytes.size() < root * page)
        return QByteArray();
    // An empty leaf index page: well formed, but the rows lack their entries.
    QByteArray empty(page, '\0');
    // 0x0a marks a leaf page of an index. The cell count in bytes 3 and 4 stays zero, and bytes 5
    // and 6 place the start of the cell content at the end of the page, so nothing is in use: 4096
    // gives 0x10 0x00. For 65536 both bytes become zero, which SQLite reads as 65536.
    empty[0] = '\x0a';
    empty[5] = char((page >> 8) & 0xff);
    empty[6] = char(page & 0xff);
    // Pages are numbered from 1, so root 5 with pages of 4096 bytes starts at offset 16384. The
    // length of the file does not change.
    bytes.replace((root - 1) * page, page, empty);
    return bytes;
}

// Message 28 for a file of that content.
QByteArray announcement(const QByteArray &content)
{
    // The size counts the file alone, without the 255-byte name field that file_payload puts
    // before it.
    return Fake_Controller::text("tarno_valis_boot_project.ztp;" + QByteArray::number(content.size()));
}

QList<quint32> ids(const Fake_Controller &fake)
{
    // In order of arrival. Comparing the whole list also catches a message that nobody waited for,
    // which single counts would miss.
    QList<quint32> out;
    for (const tt::Fake_Message &m : fake.received())
        out.append(m.id());
    return out;
}

// A route through the relay (the fake) to the controller "serial-4711".
ZT_Routes::_route relay_route(const Fake_Controller &fake)
{
    // The controller's serial stands where a direct route has host and port; the address to
    // connect to goes into m_str_dns_vpn. The flag also tells start to wait for 1000 instead of 9.
    ZT_Routes::_route route = app_route("serial-4711");
    route.m_use_zt_dns_svr = 1;
    route.m_str_dns_vpn = fake.host_port();
    return route;
}

void set_interface_language(const QString &lang)
{
    // Both callers set the language before they build the window. The sync writes the value out,
    // so that another QSettings object finds it.
    QSettings s(QStringLiteral("tarnovalis-V2"), QStringLiteral("Global"));
    s.setValue(QStringLiteral("m_str_language_main"), lang);
    s.sync();
}

// The texts of the window's actions (the menu's entries among them).
QStringList action_texts(const QWidget *w)
{
    // The search covers children at any depth, so actions inside menus are found too.
    QStringList out;
    for (const QAction *a : w->findChildren<QAction *>())
        out << a->text();
    return out;
}
} // namespace

class Tst_App_Road : public QObject, private App_Online_Fixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void road_with_equal_project();
    void road_with_download_data();
    void road_with_download();
    void broken_download_keeps_old_copy_data();
    void broken_download_keeps_old_copy();
    void download_takes_the_local_files_routes_data();
    void download_takes_the_local_files_routes();
    void messages_before_login_and_unrequested_files_ignored();
    void each_message_before_login_ignored_data();
    void each_message_before_login_ignored();
    void stray_login_answer_keeps_link();
    void relay_answer_on_direct_route_keeps_reconnecting();
    void box_during_telegram_stream_keeps_reading();
    void project_identity_ignored_while_wizard_open();
    void refused_login_stays_disconnected();
    void relay_login();
    void relay_without_controller();
    void login_countdown_reconnects_data();
    void login_countdown_reconnects();
    void lost_connection_reaches_pages();
    void file_announcement_data();
    void file_announcement();
    void clock_and_scene_replaced_when_different();
    void failed_transfer_reported();
    void file_of_another_size_refused_data();
    void file_of_another_size_refused();
    void full_disk_said_in_a_box();
    void silent_transfer_given_up();
    void clock_status_asks_after_login();
    void banner_in_interface_language_data();
    void banner_in_interface_language();
    void relay_missing_banner_stays_german_data();
    void relay_missing_banner_stays_german();

private:
    // Local copy with one route to the fake; the window shown and connected.
    bool start(Test_App *&w, const ZT_Routes::_route &route);
    // Needs a connected window whose first message has been seen, as start leaves it.
    bool login(Test_App *w);
    // Logged in, the controller reports another project, the window asks
    // for the boot project.
    bool boot_project_requested(Test_App *w);

};

void Tst_App_Road::init()
{
    // When this check fails, QtTest skips the test function, so no test runs without its folder
    // and controller.
    QVERIFY(fixture_up());
}

void Tst_App_Road::cleanup()
{
    fixture_down();
}

bool Tst_App_Road::start(Test_App *&w, const ZT_Routes::_route &route)
{
    // The file must hold the route before the window is made, since the window connects from it.
    // When the write fails, w is left untouched. Otherwise the caller owns the window and puts it
    // into a unique_ptr, whose end destroys it before cleanup takes the controller down.
    if (!app_write_project(m_local.toUtf8(), k_guid, 1000, {route}))
        return false;
    w = new Test_App;
    w->show();
    // The first message depends on the route: 1000 through the relay, 9 on a direct one.
    return m_fake->wait_for_message(route.m_use_zt_dns_svr ? 1000 : 9);
}

bool Tst_App_Road::login(Test_App *w)
{
    m_fake->send_message(11);
    // The 305 shows that the window has handled the 11, so logged_in can be read at once without
    // polling.
    return m_fake->wait_for_message(305) && w->logged_in();
}

bool Tst_App_Road::boot_project_requested(Test_App *w)
{
    if (!login(w))
        return false;
    // Both GUID and stamp differ from the local copy, which has k_guid and 1000.
    m_fake->send_message(103, project_text(k_other_guid, 1));
    return m_fake->wait_for_message(25);
}

void Tst_App_Road::road_with_equal_project()
{
    app_write_project(m_local.toUtf8(), k_guid, 1000, {app_route(m_fake->host_port())});
    Test_App w;
    w.show();
    // Read before the test waits on the event loop, while the window is still at the first banner
    // stage.
    QCOMPARE(w.banner_text(), QStringLiteral("Warte auf Verbindung"));
    QCOMPARE(w.banner_value(), 10);
    QVERIFY(w.banner_shown());

    tt::Fake_Message login;
    QVERIFY(m_fake->wait_for_message(9, 5000, &login));
    // The log-in carries the route as serialized text, closed by one zero byte.
    QCOMPARE(login.payload, app_route(m_fake->host_port()).serialize() + QByteArray(1, '\0'));
    QCOMPARE(w.banner_text(), QStringLiteral("Verbunden, warte auf Login"));
    QCOMPARE(w.banner_value(), 20);
    // Seconds left for the answer to the log-in. The 11 replaces them by 20 for the data to begin,
    // and login_countdown_reconnects shows what happens when either runs out.
    QCOMPARE(w.login_countdown(), 30);
    QCOMPARE(w.status_button()->icon_path(), QStringLiteral(":/images/icons/online_connect_on.png"));
    QVERIFY(w.windowTitle().contains(QStringLiteral("[online] ")));

    m_fake->send_message(11);
    QVERIFY(m_fake->wait_for_message(305));
    QCOMPARE(w.banner_text(), QStringLiteral("Login OK, warte auf Daten.."));
    QCOMPARE(w.banner_value(), 35);
    QCOMPARE(w.login_countdown(), 20);

    // Same GUID and stamp as the local file: the window goes straight to 33 and does not request
    // the project.
    m_fake->send_message(103, project_text(k_guid, 1000));
    QVERIFY(m_fake->wait_for_message(33));
    QCOMPARE(m_fake->count(25), 0);

    m_fake->send_message(34);
    // Polled, because the window sends nothing back for 34 that could be waited for.
    QTRY_COMPARE(w.banner_text(), QStringLiteral("Aktualisierung läuft"));
    QCOMPARE(w.banner_value(), 90);
    QVERIFY(w.banner_shown());

    m_fake->send_message(35);
    // The update is finished and the banner gone, but the window is not online yet: it sends its
    // 1198 and takes the mark when the controller's 1198 arrives.
    QVERIFY(m_fake->wait_for_message(1198));
    QCOMPARE(w.banner_text(), QStringLiteral("Aktualisierung beendet"));
    QCOMPARE(w.banner_value(), 100);
    QVERIFY(!w.banner_shown());
    QVERIFY(!w.m_online);

    // No keep-alive before the online mark.
    w.tick(10000);
    // Gives a keep-alive sent by mistake time to reach the controller; without it the count of 0
    // would prove nothing.
    Fake_Controller::pump(200);
    QCOMPARE(m_fake->count(2000), 0);

    m_fake->send_message(1198);
    QTRY_VERIFY(w.m_online);
    QCOMPARE(w.login_countdown(), 0);
    w.tick(10000);
    QVERIFY(m_fake->wait_for_message(2000));

    // The complete traffic of this road. The 181 is not waited for anywhere above, but it belongs
    // between 33 and 1198.
    QCOMPARE(ids(*m_fake), (QList<quint32>{9, 305, 33, 181, 1198, 2000}));
    // Every message also went to the pages.
    QCOMPARE(w.page_messages.mid(w.page_messages.indexOf(11)), (QList<unsigned>{11, 103, 34, 35, 1198}));
}

void Tst_App_Road::road_with_download_data()
{
    QTest::addColumn<QByteArray>("remote_guid");
    QTest::addColumn<qint64>("remote_stamp");
    // The local copy has k_guid and stamp 1000, so the first row differs in the GUID alone and the
    // second in the stamp alone.
    QTest::newRow("other GUID") << k_other_guid << qint64(1000);
    QTest::newRow("only the change stamp") << k_guid << qint64(1001);
}

void Tst_App_Road::road_with_download()
{
    QFETCH(QByteArray, remote_guid);
    QFETCH(qint64, remote_stamp);

    // The controller's file carries a route of its own that must not win.
    const QString remote_path = m_dir->path() + QStringLiteral("/controller.ztp");
    // Two foreign routes with the second as default, against one local route with default 0: a
    // mix-up of list or default index shows in the checks below.
    QVERIFY(app_write_project(remote_path.toUtf8(), k_other_guid, 5000,
                              {app_route("127.0.0.1:1", "root"), app_route("127.0.0.1:2", "root")}, 1));
    const QByteArray remote_file = app_read_file(remote_path);
    QVERIFY(!remote_file.isEmpty());

    const ZT_Routes::_route route = app_route(m_fake->host_port());
    Test_App *w = nullptr;
    QVERIFY(start(w, route));
    std::unique_ptr<Test_App> owner(w);
    QVERIFY(login(w));
    // An image of the old project in the cache.
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    red.save(&buf, "PNG");
    // The picture goes into the old project and is fetched once, so that it is in the cache when
    // the project is replaced.
    QVERIFY(g_project_store->put_file(QByteArray("bild.png"), png));
    QVERIFY(w->cached_project_pixmap(QStringLiteral("bild.png")));

    m_fake->send_message(103, project_text(remote_guid, remote_stamp));
    tt::Fake_Message request;
    QVERIFY(m_fake->wait_for_message(25, 5000, &request));
    // 28 characters and the literal's closing zero, which the window sends along.
    QCOMPARE(request.payload, QByteArray("tarno_valis_boot_project.ztp", 29));
    QCOMPARE(w->banner_text(), QStringLiteral("Lade Projekt"));
    QCOMPARE(w->banner_value(), 30);
    QCOMPARE(m_fake->count(33), 0);

    m_fake->send_message(28, Fake_Controller::text("tarno_valis_boot_project.ztp;" +
                                                   QByteArray::number(remote_file.size())));
    QTRY_COMPARE(w->banner_text(),
                 QStringLiteral("Empfange: %1 kByte, bitte warten").arg(remote_file.size() / 1000.0));
    QCOMPARE(w->banner_value(), 40);
    // The announcement stops the 20 s countdown, which would otherwise cut a long transfer; a
    // transfer that falls silent is given up by a time of its own, see silent_transfer_given_up.
    QCOMPARE(w->login_countdown(), 0);

    m_fake->send_message(26, file_payload(remote_file));
    // The 33 follows the installation of the file, so project and disk can be checked from here on
    // without polling.
    QVERIFY(m_fake->wait_for_message(33));
    QCOMPARE(w->banner_text(), QStringLiteral("Aktualisierung"));
    QCOMPARE(w->banner_value(), 80);

    // The controller's project is open, with the operator's own routes.
    QCOMPARE(g_project_store->m_project.m_str_gud, k_other_guid);
    QCOMPARE(g_project_store->project_path(), m_local.toUtf8());
    QCOMPARE(g_project_store->m_routes.m_list_route.size(), 1);
    QCOMPARE(g_project_store->m_routes.m_list_route.at(0).m_str_ip, route.m_str_ip);
    QCOMPARE(g_project_store->m_routes.m_route_default, 0u);
    // The file received must not be left beside the local copy under this name.
    QVERIFY(!QFile::exists(m_local + QStringLiteral(".download")));
    // The new project has no such image: the cache was emptied.
    QVERIFY(!w->cached_project_pixmap(QStringLiteral("bild.png")));

    // ... and in the file itself.
    ZT_Project_Store reread;
    QVERIFY(reread.load(m_local.toUtf8()));
    QCOMPARE(reread.m_project.m_str_gud, k_other_guid);
    QCOMPARE(reread.m_routes.m_list_route.size(), 1);
    QCOMPARE(reread.m_routes.m_list_route.at(0).m_str_ip, route.m_str_ip);
    reread.close_project();

    QCOMPARE(ids(*m_fake), (QList<quint32>{9, 305, 25, 33}));
}

void Tst_App_Road::broken_download_keeps_old_copy_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("one byte") << QByteArray("x");
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(char(i * 7 + 3));
    QTest::newRow("no database") << garbage;
    // The explicit length takes the 15 characters and one zero, SQLite's 16-byte signature. With
    // 1008 zeros the file has 1024 bytes and looks like a database from its start alone.
    QTest::newRow("database without project") << QByteArray("SQLite format 3\0", 16) + QByteArray(1008, '\0');
    QTest::newRow("damaged index page") << damaged_index_project();
}

void Tst_App_Road::broken_download_keeps_old_copy()
{
    QFETCH(QByteArray, content);
    // damaged_index_project returns an empty array when one of its steps fails; stopping here
    // keeps that from passing as a refused download.
    QVERIFY(!content.isEmpty());
    if (QByteArray(QTest::currentDataTag()) == "damaged index page") {
        // The damage is one the project reader alone does not notice.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("probe.ztp"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(content) == content.size());
        f.close();
        ZT_Project_Store probe;
        QVERIFY(probe.load(path.toUtf8()));
        QCOMPARE(probe.m_project.m_str_gud, k_other_guid);
        probe.close_project();
    }
    Test_App *w = nullptr;
    QVERIFY(start(w, app_route(m_fake->host_port())));
    std::unique_ptr<Test_App> owner(w);
    QVERIFY(login(w));
    // Taken after the log-in, so that anything written up to then does not count as a change made
    // by the download.
    const QByteArray before = app_read_file(m_local);

    m_fake->send_message(103, project_text(k_other_guid, 1));
    QVERIFY(m_fake->wait_for_message(25));
    m_fake->send_message(28, announcement(content));
    m_fake->send_message(26, file_payload(content));
    // A refused file does not stop the road: the window goes on with 33 on its old project, and
    // the banner alone tells of the failure.
    QVERIFY(m_fake->wait_for_message(33));

    QCOMPARE(w->banner_text(), QStringLiteral("Fehler beim Empfangen der Daten"));
    QVERIFY(w->boxes.isEmpty());
    QVERIFY(w->banner_shown());
    QCOMPARE(app_read_file(m_local), before);
    QVERIFY(g_project_store->is_project_open());
    QCOMPARE(g_project_store->m_project.m_str_gud, k_guid);
    QCOMPARE(g_project_store->m_routes.m_list_route.size(), 1);
    QVERIFY(!QFile::exists(m_local + QStringLiteral(".download")));
}

void Tst_App_Road::download_takes_the_local_files_routes_data()
{
    QTest::addColumn<int>("other");
    QTest::newRow("another program's route") << 0;
    QTest::newRow("lock held past the wait") << 1;
    QTest::newRow("routes table gone") << 2;
}

// While the boot project is on its way another program stores a route of
// its own in zt_app.ztp, locks the file or drops its routes table: the new
// file carries the routes zt_app.ztp holds then; when they cannot be read
// the box says why and the old copy stays.
void Tst_App_Road::download_takes_the_local_files_routes()
{
    QFETCH(int, other);
    const QString remote_path = m_dir->path() + QStringLiteral("/controller.ztp");
    QVERIFY(app_write_project(remote_path.toUtf8(), k_other_guid, 5000, {app_route("127.0.0.1:1", "root")}, 1));
    const QByteArray remote_file = app_read_file(remote_path);
    Test_App *w = nullptr;
    QVERIFY(start(w, app_route(m_fake->host_port())));
    std::unique_ptr<Test_App> owner(w);
    QVERIFY(boot_project_requested(w));

    // Starts from the row as stored, so the added route makes two, and the result can be told from
    // both the old local list and the controller's.
    ZT_Routes theirs(tt::row_text(m_local, "ZT_ROUTES"));
    tt::File_Lock_Holder holder;
    if (other == 0) {
        theirs.m_list_route.append(app_route("192.0.2.77", "andere"));
        QVERIFY(tt::write_row_text(m_local, "ZT_ROUTES", theirs.serialize()));
    } else {
        // Row 1 takes the lock and row 2 drops the table; in both, the routes cannot be read when
        // the file arrives.
        QVERIFY(tt::spoil_routes(holder, m_local, other == 1));
    }
    // Read after the other program's change, since that is the state the window has to leave
    // alone.
    const QByteArray before = app_read_file(m_local);
    m_fake->send_message(28, announcement(remote_file));
    m_fake->send_message(26, file_payload(remote_file));
    // A longer wait than usual, because with the file locked the window first waits for the lock
    // before it gives up and goes on.
    QVERIFY(m_fake->wait_for_message(33, 15000));
    if (other == 1) {
        // The lock is given back before the file and the reason in the box are checked.
        holder.release();
        QVERIFY(holder.committed());
    }

    if (other == 0) {
        QVERIFY(w->boxes.isEmpty());
        QCOMPARE(g_project_store->m_project.m_str_gud, k_other_guid);
        // The file and the open project must agree on both routes; a window that kept its own list
        // in memory would write the other program's route away at the next save.
        QCOMPARE(tt::row_text(m_local, "ZT_ROUTES"), theirs.serialize());
        QCOMPARE(g_project_store->m_routes.serialize(), theirs.serialize());
        return;
    }
    QCOMPARE(w->boxes.size(), 1);
    QCOMPARE(w->boxes.at(0).icon, QMessageBox::Critical);
    QCOMPARE(w->boxes.at(0).text, QStringLiteral("Fehler beim Speichern der Datei\n") + m_local +
                                      QLatin1Char('\n') + tt::spoiled_routes_reason(other == 1));
    QCOMPARE(app_read_file(m_local), before);
    QVERIFY(g_project_store->is_project_open());
    QCOMPARE(g_project_store->m_project.m_str_gud, k_guid);
    QVERIFY(!QFile::exists(m_local + QStringLiteral(".download")));
}

void Tst_App_Road::messages_before_login_and_unrequested_files_ignored()
{
    Test_App *w = nullptr;
    QVERIFY(start(w, app_route(m_fake->host_port())));
    std::unique_ptr<Test_App> owner(w);
    const QByteArray before = app_read_file(m_local);
    // Message 30 changes this record after log-in, so its text shows whether the early one was
    // dropped.
    const QByteArray sysinfo_before = g_project_store->m_sysinfo.serialize();

    {
        tt::Fake_Stdout out;
        m_fake->send_message(103, project_text(k_other_guid, 1));
        m_fake->send_message(30, Fake_Controller::text("m_str_name\x02zz\x03"));
        m_fake->send_message(26, file_payload("x"));
        // Messages are handled in the order sent, so once the 26 has reached the pages the 103 and
        // 30 before it are done and the three log lines can be counted.
        QTRY_COMPARE(w->page_messages.count(26), 1);
        QCOMPARE(out.count("before log-in ignored"), 3);
    }
    QCOMPARE(m_fake->count(25), 0);
    QCOMPARE(m_fake->count(33), 0);
    QCOMPARE(g_project_store->m_sysinfo.serialize(), sysinfo_before);

    QVERIFY(login(w));
    {
        tt::Fake_Stdout out;
        // Now logged in, but no 25 has gone out: the file is refused for lack of a request and not
        // for lack of a log-in.
        m_fake->send_message(26, file_payload("x"));
        QTRY_COMPARE(w->page_messages.count(26), 2);
        QCOMPARE(out.count("26 without a request ignored"), 1);
    }
    QCOMPARE(app_read_file(m_local), before);
    QCOMPARE(m_fake->count(33), 0);
    // The pages still saw every one of them.
    QVERIFY(w->page_messages.contains(103));
    QVERIFY(w->page_messages.contains(30));
}

void Tst_App_Road::each_message_before_login_ignored_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<QByteArray>("payload");
    // Some rows carry a payload that would have an effect after log-in, so that a row does not
    // pass merely because its message was empty.
    QTest::newRow("28 file announcement") << 28u << Fake_Controller::text("boot.ztp;4000");
    QTest::newRow("185 online") << 185u << Fake_Controller::text("7");
    QTest::newRow("306 online") << 306u << QByteArray();
    QTest::newRow("1198 online") << 1198u << QByteArray();
    QTest::newRow("35 update finished") << 35u << QByteArray();
    QTest::newRow("650 reload") << 650u << QByteArray();
    QTest::newRow("27 request failed") << 27u << QByteArray();
    QTest::newRow("1006 on a direct route") << 1006u << QByteArray();
    QTest::newRow("1007 on a direct route") << 1007u << QByteArray();
}

void Tst_App_Road::each_message_before_login_ignored()
{
    QFETCH(quint32, id);
    QFETCH(QByteArray, payload);
    Test_App *w = nullptr;
    QVERIFY(start(w, app_route(m_fake->host_port())));
    std::unique_ptr<Test_App> owner(w);
    const QString banner = w->banner_text();
    {
        tt::Fake_Stdout out;
        m_fake->send_message(id, payload);
        QTRY_COMPARE(w->page_messages.count(id), 1);
        QCOMPARE(out.count(QByteArray::number(id) + " before log-in ignored"), 1);
    }
    // Still the full log-in time: a 28 or 185 that was acted on would have set it to 0.
    QCOMPARE(w->login_countdown(), 30);
    QCOMPARE(w->banner_text(), banner);
    QVERIFY(w->boxes.isEmpty());
    w->tick(10000); // no keep-alive: not online
    Fake_Controller::pump(100);
    // The log-in is still the one message sent, so none of the rows drew an answer.
    QCOMPARE(ids(*m_fake), QList<quint32>{9});
    QVERIFY(g_network_client->is_connected());
    // The log-in goes on as before.
    QVERIFY(login(w));
}

void Tst_App_Road::stray_login_answer_keeps_link()
{
    Test_App *w = nullptr;
    QVERIFY(start(w, app_route(m_fake->host_port())));
    std::unique_ptr<Test_App> owner(w);
    QVERIFY(login(w));
    m_fake->send_message(103, project_text(k_guid, 1000));
    QVERIFY(m_fake->wait_for_message(33));
    // Ends the countdown left from the 11, the value the stray 11 below must not start again.
    m_fake->send_message(185, Fake_Controller::text("1"));
    QTRY_COMPARE(w->login_countdown(), 0);
    {
        tt::Fake_Stdout out;
        m_fake->send_message(11);
        // The first 11 was the log-in itself, the second is the stray one.
        QTRY_COMPARE(w->page_messages.count(11), 2);
        QCOMPARE(out.count("11 while logged in ignored"), 1);
    }
    QCOMPARE(w->login_countdown(), 0);
    QCOMPARE(m_fake->count(305), 1);
    // No countdown runs out: the link stays up and keeps alive.
    for (int i = 0; i < 30; ++i)
        w->tick(1000);
    w->tick(10000);
    QVERIFY(m_fake->wait_for_message(2000));
    // One connection since the start: the link was kept and not quietly made again.
    QCOMPARE(m_fake->accepted_count(), 1);
    QVERIFY(g_network_client->is_connected());
}

void Tst_App_Road::relay_answer_on_direct_route_keeps_reconnecting()
{
    Test_App *w = nullptr;
    QVERIFY(start(w, app_route(m_fake->host_port())));
    std::unique_ptr<Test_App> owner(w);
    // The retries every 200 ms instead of 10 s, from a link made again.
    g_network_client->set_reconnect_interval(200);
    w->reconnect();
    QVERIFY(m_fake->wait_for_connections(2));
    // The 11 in login has to answer the log-in of the new link, so its 9 is awaited first.
    QTRY_COMPARE(m_fake->count(9), 2);
    QVERIFY(login(w));
    {
        tt::Fake_Stdout out;
        // On a relay route this message ends the connection and its retries, as
        // relay_without_controller shows; here neither may happen.
        m_fake->send_message(1006);
        QTRY_COMPARE(w->page_messages.count(1006), 1);
        QCOMPARE(out.count("1006 on a direct route ignored"), 1);
    }
    QVERIFY(g_network_client->is_connected());
    QVERIFY(w->banner_text() != QStringLiteral("Steuerung nicht am tarnovalis online Server angemeldet."));
    // A lost link is taken up again at the next retry.
    m_fake->drop_connections();
    QVERIFY(m_fake->wait_for_connections(3));
    QTRY_COMPARE(m_fake->count(9), 3);
}

void Tst_App_Road::box_during_telegram_stream_keeps_reading()
{
    Test_App *w = nullptr;
    QVERIFY(start(w, app_route(m_fake->host_port())));
    std::unique_ptr<Test_App> owner(w);
    // Opens real message boxes, as a box that is merely recorded could not hold up the reading.
    w->real_boxes = true;
    QVERIFY(login(w));
    // An unasked 27 asks for a box; a stream of telegrams follows at once.
    constexpr int k_count = 20000;
    QByteArray stream = m_fake->frame(27, QByteArray());
    for (int i = 0; i < k_count; ++i)
        stream += m_fake->frame(13, Fake_Controller::telegram(1, 2, 1 + i % 200, QByteArray(1, char(i))));
    // Sent as one block, so that the telegrams follow the 27 without a pause and are on their way
    // when the box opens.
    QVERIFY(m_fake->send_raw(stream));
    // Up to 30 s instead of QtTest's usual 5 s, for 20000 telegrams.
    QTRY_COMPARE_WITH_TIMEOUT(w->telegrams, k_count, 30000);
    QCOMPARE(w->boxes.size(), 1);
    QCOMPARE(w->boxes.at(0).text, QStringLiteral("Fehler beim Empfangen der Daten"));
    // The box is still open: it did not hold up the reading.
    QMessageBox *box = w->findChild<QMessageBox *>();
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QCOMPARE(box->text(), QStringLiteral("Fehler beim Empfangen der Daten"));
    QTcpSocket *socket = g_network_client->findChild<QTcpSocket *>();
    QVERIFY(socket);
    // Nothing is left unread in the socket, so the count was not reached with later data still
    // waiting.
    QCOMPARE(socket->bytesAvailable(), qint64(0));
    // Keep-alives and later messages still go both ways.
    m_fake->send_message(40, Fake_Controller::text("after"));
    QTRY_VERIFY(w->page_messages.contains(40));
    box->button(QMessageBox::Ok)->click();
    // The box is also destroyed after the click, not just hidden.
    QTRY_VERIFY(!w->findChild<QMessageBox *>());
}

void Tst_App_Road::project_identity_ignored_while_wizard_open()
{
    Test_App *w = nullptr;
    QVERIFY(start(w, app_route(m_fake->host_port())));
    std::unique_ptr<Test_App> owner(w);
    QVERIFY(login(w));
    w->slot_wizard();
    QVERIFY(w->wizard_open());
    QVERIFY(w->wizard()->isVisible());

    m_fake->send_message(103, project_text(k_other_guid, 1));
    QTRY_VERIFY(w->page_messages.contains(103));
    // The pages have seen the 103; this leaves time for a wrong 25 or 33 to arrive before they are
    // counted.
    Fake_Controller::pump(100);
    QCOMPARE(m_fake->count(25), 0);
    QCOMPARE(m_fake->count(33), 0);

    // Closing the wizard connects again.
    const int accepted = m_fake->accepted_count();
    w->wizard()->reject();
    QVERIFY(!w->wizard_open());
    QVERIFY(m_fake->wait_for_connections(accepted + 1));
}

void Tst_App_Road::refused_login_stays_disconnected()
{
    // Set before the window starts, because the refusal has to answer its very first log-in.
    m_fake->on_message(9, 12);
    Test_App *w = nullptr;
    QVERIFY(start(w, app_route(m_fake->host_port())));
    std::unique_ptr<Test_App> owner(w);
    // With retries after 100 ms, the 600 ms pumped below leave room for several. A single accepted
    // connection then shows that a refusal ends them.
    g_network_client->set_reconnect_interval(100);

    QTRY_COMPARE(w->boxes.size(), 1);
    QCOMPARE(w->boxes.at(0).icon, QMessageBox::Critical);
    QCOMPARE(w->boxes.at(0).text, QStringLiteral("Authentifizierungsfehler"));
    QVERIFY(!g_network_client->is_connected());
    QVERIFY(!w->banner_shown());
    QCOMPARE(w->login_countdown(), 0);
    QVERIFY(w->windowTitle().contains(QStringLiteral("[offline] ")));

    Fake_Controller::pump(600);
    QCOMPARE(m_fake->accepted_count(), 1);
    QCOMPARE(m_fake->count(305), 0);
}

void Tst_App_Road::relay_login()
{
    m_fake->set_relay(true);
    const ZT_Routes::_route route = relay_route(*m_fake);
    Test_App *w = nullptr;
    QVERIFY(start(w, route));
    std::unique_ptr<Test_App> owner(w);
    QVERIFY(m_fake->wait_for_message(9));
    // The log-in goes first to the relay as 1000 and, once the relay has answered, again as 9 to
    // the controller, with the same payload.
    QCOMPARE(ids(*m_fake), (QList<quint32>{1000, 9}));
    QCOMPARE(m_fake->received(9).at(0).payload, m_fake->received(1000).at(0).payload);
    QCOMPARE(m_fake->received(1000).at(0).payload, route.serialize() + QByteArray(1, '\0'));
    // 20 s on this road, where a direct log-in has 30.
    QCOMPARE(w->login_countdown(), 20);
}

void Tst_App_Road::relay_without_controller()
{
    m_fake->set_relay(false);
    const ZT_Routes::_route route = relay_route(*m_fake);
    Test_App *w = nullptr;
    QVERIFY(start(w, route));
    std::unique_ptr<Test_App> owner(w);
    // Short retries, so that in the 500 ms below a client that still tries would connect again and
    // raise the count of 1.
    g_network_client->set_reconnect_interval(100);

    QTRY_COMPARE(w->banner_text(), QStringLiteral("Steuerung nicht am tarnovalis online Server angemeldet."));
    QCOMPARE(w->banner_value(), 100);
    QVERIFY(w->banner_shown());
    QTRY_VERIFY(!g_network_client->is_connected());
    Fake_Controller::pump(500);
    QCOMPARE(m_fake->count(9), 0);
    QCOMPARE(m_fake->accepted_count(), 1);
    // The banner keeps the message after the drop.
    QCOMPARE(w->banner_text(), QStringLiteral("Steuerung nicht am tarnovalis online Server angemeldet."));
}

void Tst_App_Road::login_countdown_reconnects_data()
{
    QTest::addColumn<bool>("answer_login");
    QTest::addColumn<int>("seconds");
    // The two stages of the countdown: 30 s from the connection until the 11, and 20 s from the 11
    // until something stops it.
    QTest::newRow("log-in not answered") << false << 30;
    QTest::newRow("stalled after 11") << true << 20;
}

void Tst_App_Road::login_countdown_reconnects()
{
    QFETCH(bool, answer_login);
    QFETCH(int, seconds);
    Test_App *w = nullptr;
    QVERIFY(start(w, app_route(m_fake->host_port())));
    std::unique_ptr<Test_App> owner(w);
    if (answer_login)
        QVERIFY(login(w));

    // Emptied so that an 1100 found below comes from the countdown and not from the connection's
    // start.
    w->page_messages.clear();
    // One second short of the limit: 29 or 19 ticks must leave the link alone, and the next tick
    // drops it.
    for (int i = 0; i < seconds - 1; ++i)
        w->tick(1000);
    Fake_Controller::pump(100);
    QCOMPARE(m_fake->accepted_count(), 1);
    QVERIFY(!w->page_messages.contains(1100));

    w->tick(1000);
    QVERIFY(w->page_messages.contains(1100));
    QVERIFY(m_fake->wait_for_connections(2));
    // The new link logs in by itself, without help from the test.
    QTRY_COMPARE(m_fake->count(9), 2);
}

void Tst_App_Road::lost_connection_reaches_pages()
{
    Test_App *w = nullptr;
    QVERIFY(start(w, app_route(m_fake->host_port())));
    std::unique_ptr<Test_App> owner(w);
    QVERIFY(login(w));
    // One of the messages that bring the online mark; here it saves the test the way through 103,
    // 34 and 35.
    m_fake->send_message(306, Fake_Controller::text("1"));
    QTRY_VERIFY(w->m_online);
    QVERIFY(w->logger_form()->is_online());
    QVERIFY(w->windowTitle().contains(QStringLiteral("[online] ")));

    // The two lists run in parallel, entry by entry, and have to be emptied together; the index
    // found in one is used in the other below.
    w->page_messages.clear();
    w->page_message_had_data.clear();
    m_fake->drop_connections();
    QTRY_VERIFY(w->page_messages.contains(1100));
    QVERIFY(!w->page_message_had_data.at(w->page_messages.indexOf(1100)));
    QVERIFY(!w->m_online);
    QVERIFY(!w->logger_form()->is_online());
    QVERIFY(w->windowTitle().contains(QStringLiteral("[offline] ")));
    QCOMPARE(w->status_button()->icon_path(), QStringLiteral(":/images/icons/online_connect_off.png"));

    // No keep-alive once offline.
    const int before = m_fake->count(2000);
    w->tick(10000);
    Fake_Controller::pump(100);
    QCOMPARE(m_fake->count(2000), before);
}

void Tst_App_Road::file_announcement_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("banner");
    // An empty banner text means that the banner must stay as it was. That holds where the text
    // does not have exactly one separator; a size that is no number still counts as an
    // announcement, of 0 bytes.
    QTest::newRow("size") << QByteArray("f.ztp;123456") << QStringLiteral("Empfange: 123.456 kByte, bitte warten");
    QTest::newRow("small") << QByteArray("f.ztp;500") << QStringLiteral("Empfange: 0.5 kByte, bitte warten");
    QTest::newRow("no separator") << QByteArray("f.ztp 123456") << QString();
    QTest::newRow("two separators") << QByteArray("f.ztp;1;2") << QString();
    QTest::newRow("not a number") << QByteArray("f.ztp;abc") << QStringLiteral("Empfange: 0 kByte, bitte warten");
}

void Tst_App_Road::file_announcement()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, banner);
    Test_App *w = nullptr;
    QVERIFY(start(w, app_route(m_fake->host_port())));
    std::unique_ptr<Test_App> owner(w);
    QVERIFY(login(w));
    const QString before = w->banner_text();
    m_fake->send_message(28, Fake_Controller::text(text));
    QTRY_VERIFY(w->page_messages.contains(28));
    QCOMPARE(w->banner_text(), banner.isEmpty() ? before : banner);
    // Stops for the malformed texts too: a 28 ends the countdown whether or not it can be read.
    QCOMPARE(w->login_countdown(), 0);
}

void Tst_App_Road::clock_and_scene_replaced_when_different()
{
    Test_App *w = nullptr;
    QVERIFY(start(w, app_route(m_fake->host_port())));
    std::unique_ptr<Test_App> owner(w);
    QVERIFY(login(w));
    const QByteArray clock = g_project_store->m_settings_clock.serialize();
    const QByteArray scene = g_project_store->m_settings_scene.serialize();

    // The same texts change nothing; no payload changes nothing.
    m_fake->send_message(180, Fake_Controller::text(clock));
    // Sent last, so that once the pages have it the 180 before it has been handled as well.
    m_fake->send_message(192);
    QTRY_VERIFY(w->page_messages.contains(192));
    QCOMPARE(g_project_store->m_settings_clock.serialize(), clock);
    QCOMPARE(g_project_store->m_settings_scene.serialize(), scene);

    // The literal is split because a hex escape takes in the hex digits that follow it: "\x021"
    // would be read as one character code. The same holds for the "b" of "box" below.
    const QByteArray other = clock + "m_x_test\x02" "1\x03";
    m_fake->send_message(180, Fake_Controller::text(other));
    m_fake->send_message(192, Fake_Controller::text(other));
    m_fake->send_message(30, Fake_Controller::text("m_str_name\x02" "box\x03"));
    QTRY_VERIFY(w->page_messages.contains(30));
    QCOMPARE(g_project_store->m_settings_clock.text(), other);
    QCOMPARE(g_project_store->m_settings_scene.text(), other);
    QVERIFY(g_project_store->m_sysinfo.text().contains("box"));
}

void Tst_App_Road::failed_transfer_reported()
{
    Test_App *w = nullptr;
    QVERIFY(start(w, app_route(m_fake->host_port())));
    std::unique_ptr<Test_App> owner(w);
    QVERIFY(login(w));
    // Requests the boot project without a 103 from the controller, the second way to a 25.
    w->slot_reload();
    QCOMPARE(w->banner_text(), QStringLiteral("Lade Projekt"));
    QVERIFY(m_fake->wait_for_message(25));
    m_fake->send_message(27);
    QTRY_COMPARE(w->boxes.size(), 1);
    QCOMPARE(w->boxes.at(0).text, QStringLiteral("Fehler beim Empfangen der Daten"));
    // The box tells of the failure here and the banner keeps its text, unlike a file that arrives
    // and is refused, which changes the banner and shows no box.
    QCOMPARE(w->banner_text(), QStringLiteral("Lade Projekt"));
    // The request is no longer outstanding: a late file is not taken.
    QVERIFY(!w->file_requested());
}

void Tst_App_Road::file_of_another_size_refused_data()
{
    QTest::addColumn<int>("announced"); // difference to the real size; 0: no 28
    QTest::newRow("28 announces more") << 1000;
    QTest::newRow("28 announces less") << -1;
    QTest::newRow("no 28") << 0;
}

// A file that is not the one announced (cut short, or longer) is not
// installed, even when it would pass as a project.
void Tst_App_Road::file_of_another_size_refused()
{
    QFETCH(int, announced);
    const QString remote_path = m_dir->path() + QStringLiteral("/controller.ztp");
    QVERIFY(app_write_project(remote_path.toUtf8(), k_other_guid, 5000, {}));
    const QByteArray remote_file = app_read_file(remote_path);
    Test_App *w = nullptr;
    QVERIFY(start(w, app_route(m_fake->host_port())));
    std::unique_ptr<Test_App> owner(w);
    const QByteArray before = app_read_file(m_local);
    QVERIFY(boot_project_requested(w));
    if (announced != 0)
        m_fake->send_message(28, Fake_Controller::text("tarno_valis_boot_project.ztp;" +
                                                       QByteArray::number(remote_file.size() + announced)));
    // The file is whole and valid in the three rows, so its size, or the lack of an announced one,
    // is what it is refused for.
    m_fake->send_message(26, file_payload(remote_file));
    QVERIFY(m_fake->wait_for_message(33));
    QCOMPARE(w->banner_text(), QStringLiteral("Fehler beim Empfangen der Daten"));
    QCOMPARE(app_read_file(m_local), before);
    QCOMPARE(g_project_store->m_project.m_str_gud, k_guid);
}

// No room for the file: a box says so, and the banner keeps the failure
// while the controller goes on (34, 35) until the next transfer.
// A boot project that cannot be written: the banner hidden and the box with
// the path; the old project stays open; 34 and 35 show as always.
void Tst_App_Road::full_disk_said_in_a_box()
{
    Test_App *w = nullptr;
    QVERIFY(start(w, app_route(m_fake->host_port())));
    std::unique_ptr<Test_App> owner(w);
    const QString remote_path = m_dir->path() + QStringLiteral("/controller.ztp");
    QVERIFY(app_write_project(remote_path.toUtf8(), k_other_guid, 5000, {}));
    const QByteArray remote_file = app_read_file(remote_path);
    const QByteArray before = app_read_file(m_local);
    QVERIFY(boot_project_requested(w));
    {
        // Files may not grow beyond 1024 bytes inside this block. The limit ends with the block,
        // so the second transfer below can succeed.
        tt::Scoped_File_Size_Limit full(1024);
        QVERIFY(full.active());
        m_fake->send_message(28, announcement(remote_file));
        m_fake->send_message(26, file_payload(remote_file));
        QVERIFY(m_fake->wait_for_message(33));
    }
    QCOMPARE(w->boxes.size(), 1);
    QCOMPARE(w->boxes.at(0).icon, QMessageBox::Critical);
    QCOMPARE(w->boxes.at(0).text, QStringLiteral("Fehler beim Speichern der Datei\n") + m_local);
    QCOMPARE(app_read_file(m_local), before);
    QCOMPARE(g_project_store->m_project.m_str_gud, k_guid);
    QVERIFY(!QFile::exists(m_local + QStringLiteral(".download")));
    QVERIFY(!w->banner_shown());
    // The hidden banner still holds the text and value set before the write failed.
    QCOMPARE(w->banner_text(), QStringLiteral("Aktualisierung"));
    QCOMPARE(w->banner_value(), 80);

    m_fake->send_message(34);
    QTRY_COMPARE(w->banner_text(), QStringLiteral("Aktualisierung läuft"));
    m_fake->send_message(35);
    QVERIFY(m_fake->wait_for_message(1198));
    QCOMPARE(w->banner_text(), QStringLiteral("Aktualisierung beendet"));
    QVERIFY(!w->banner_shown());
    // The next transfer starts afresh.
    m_fake->send_message(103, project_text(k_other_guid, 2));
    QTRY_COMPARE(m_fake->count(25), 2);
    QCOMPARE(w->banner_text(), QStringLiteral("Lade Projekt"));
    m_fake->send_message(28, announcement(remote_file));
    m_fake->send_message(26, file_payload(remote_file));
    QTRY_COMPARE(g_project_store->m_project.m_str_gud, k_other_guid);
}

// The controller falls silent in the middle of the file, its socket open:
// after 30 s without a byte the transfer is given up, the link dropped and
// made again by the client's own retries.
void Tst_App_Road::silent_transfer_given_up()
{
    Test_App *w = nullptr;
    QVERIFY(start(w, app_route(m_fake->host_port())));
    std::unique_ptr<Test_App> owner(w);
    // The test alone counts the time.
    w->killTimer(w->tick_timer_id());
    g_network_client->set_reconnect_interval(200);
    // Makes a fresh link with the short retry interval; the log-in below belongs to it.
    w->reconnect();
    QVERIFY(m_fake->wait_for_connections(2));
    QVERIFY(m_fake->wait_for_message(9));
    const QByteArray before = app_read_file(m_local);
    QVERIFY(boot_project_requested(w));
    const QByteArray file(5000, 'x');
    m_fake->send_message(28, announcement(file));
    QTRY_COMPARE(w->banner_value(), 40);
    // 299 ticks of 100 ms are 29.9 s, one tick short of giving up.
    for (int i = 0; i < 299; ++i)
        w->tick(100);
    // Bytes of the 26 arrive: the 30 s start again.
    const quint64 received = g_network_client->received_bytes();
    const QByteArray frame = m_fake->frame(26, file_payload(file));
    // Half a frame: the message is not complete and cannot be handled, but its bytes count as a
    // sign of life.
    m_fake->send_raw(frame.left(frame.size() / 2));
    QVERIFY(m_fake->flush());
    // The bytes must have arrived before the ticks go on, or the next tick would reach the old
    // limit.
    QTRY_VERIFY(g_network_client->received_bytes() > received);
    // The 300 ticks after the bytes still leave the link up; the one after them gives up the
    // transfer.
    for (int i = 0; i < 300; ++i)
        w->tick(100);
    Fake_Controller::pump(100);
    QVERIFY(g_network_client->is_connected());
    QCOMPARE(w->banner_text(), QStringLiteral("Empfange: 5 kByte, bitte warten"));
    const int accepted = m_fake->accepted_count();
    w->tick(100);
    QVERIFY(!w->file_requested());
    QCOMPARE(w->banner_text(), QStringLiteral("Fehler beim Empfangen der Daten"));
    QVERIFY(w->banner_shown());
    QVERIFY(!g_network_client->is_connected());
    QVERIFY(m_fake->wait_for_connections(accepted + 1));
    // One log-in from start, one from reconnect and one from the client's own retry.
    QTRY_COMPARE(m_fake->count(9), 3);
    QCOMPARE(app_read_file(m_local), before);
}

// A page shown before the link stands asks for its state once logged in.
void Tst_App_Road::clock_status_asks_after_login()
{
    {
        ZT_Project_Store store;
        QVERIFY(store.load(m_local.toUtf8()));
        store.reset();
        store.create_tables();
        store.m_project.m_str_gud = "{g}";
        store.m_routes.m_list_route = {app_route(m_fake->host_port())};
        ZT_GUI_Page page;
        page.m_str_guid = "{p}";
        ZT_GUI_Control tile;
        // Makes the window build a CZT_Gui_Control_App_Uhr_Group, which is searched for on the
        // page below.
        tile.m_typ = 1120;
        tile.m_str_guid = "{clock-status}";
        tile.m_str_guid_parent_page = page.m_str_guid;
        tile.m_width = 320;
        tile.m_height = 64;
        page.m_list_control.append(tile);
        store.m_gui_pages.append(page);
        QVERIFY(store.save(false, true));
        // Saved and closed before the window opens the same file.
        store.close_project();
    }
    // The controller answers every 184 with the index 2.
    m_fake->on_message(184, 185, Fake_Controller::text("2"));
    CZT_Forgel_Main_App w(nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.current_page());
    auto *tile = w.current_page()->findChild<CZT_Gui_Control_App_Uhr_Group *>();
    QVERIFY(tile && tile->isVisible());
    QCOMPARE(tile->status_text(), QString());

    QVERIFY(m_fake->wait_for_message(9));
    QCOMPARE(m_fake->count(184), 0); // shown before the link stood: asked in vain
    m_fake->send_message(11);
    QVERIFY(m_fake->wait_for_message(184));
    QTRY_COMPARE(tile->status_text(), QStringLiteral("Status Uhren: Arbeit"));
    // The status came from the tile's own question; a 186 would mean that the tile had been
    // operated.
    QCOMPARE(m_fake->count(186), 0); // no tap
}

// The banner's texts follow the interface language; German stays as it is.
void Tst_App_Road::banner_in_interface_language_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("texts");
    // The texts stand in the order in which the test meets them: before the link, linked, logged
    // in, then after 28, 34 and 35.
    QTest::newRow("de") << "de" << "Einstellungen"
                        << QStringList{"Warte auf Verbindung", "Verbunden, warte auf Login",
                                       "Login OK, warte auf Daten..", "Empfange: 1.5 kByte, bitte warten",
                                       "Aktualisierung läuft", "Aktualisierung beendet"};
    QTest::newRow("en") << "en" << "Settings"
                        << QStringList{"Waiting for connection", "Connected, waiting for login",
                                       "Login OK, waiting for data..", "Receiving: 1.5 kByte, please wait",
                                       "Update running", "Update finished"};
    QTest::newRow("ru") << "ru" << "Настройки"
                        << QStringList{"Ожидание соединения", "Соединено, ожидание входа",
                                       "Вход выполнен, ожидание данных..",
                                       "Приём: 1.5 кБайт, пожалуйста, подождите", "Идёт обновление",
                                       "Обновление завершено"};
}

void Tst_App_Road::banner_in_interface_language()
{
    QFETCH(QString, lang);
    QFETCH(QString, settings);
    QFETCH(QStringList, texts);
    set_interface_language(lang);
    app_write_project(m_local.toUtf8(), k_guid, 1000, {app_route(m_fake->host_port())});
    Test_App w;
    w.show();
    // The interface language is in effect: the menu shows it.
    const QStringList actions = action_texts(&w);
    // Checked before the banner, so that a language that did not take effect fails here, with the
    // texts found, and not as a wrong banner.
    QVERIFY2(actions.contains(settings), qPrintable(actions.join(QLatin1Char('|'))));
    QCOMPARE(w.banner_text(), texts[0]);
    QVERIFY(m_fake->wait_for_message(9));
    QCOMPARE(w.banner_text(), texts[1]);
    m_fake->send_message(11);
    QVERIFY(m_fake->wait_for_message(305));
    QCOMPARE(w.banner_text(), texts[2]);
    // Taken without a preceding request, as the announcement needs just the log-in; 1500 bytes
    // give the 1.5 in the three languages.
    m_fake->send_message(28, Fake_Controller::text("f.ztp;1500"));
    QTRY_VERIFY(w.page_messages.contains(28));
    QCOMPARE(w.banner_text(), texts[3]);
    m_fake->send_message(34);
    QTRY_COMPARE(w.banner_text(), texts[4]);
    m_fake->send_message(35);
    QTRY_COMPARE(w.banner_text(), texts[5]);
}

void Tst_App_Road::relay_missing_banner_stays_german_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("settings");
    QTest::newRow("en") << "en" << "Settings";
    QTest::newRow("ru") << "ru" << "Настройки";
}

void Tst_App_Road::relay_missing_banner_stays_german()
{
    QFETCH(QString, lang);
    QFETCH(QString, settings);
    set_interface_language(lang);
    m_fake->set_relay(false); // the relay answers the log-in 1000 with 1006
    const ZT_Routes::_route route = relay_route(*m_fake);
    Test_App *w = nullptr;
    QVERIFY(start(w, route));
    std::unique_ptr<Test_App> owner(w);
    const QStringList actions = action_texts(w);
    // Proves that the other language is in effect, so that the German banner below is not simply a
    // window left in German.
    QVERIFY2(actions.contains(settings), qPrintable(actions.join(QLatin1Char('|'))));

    QTRY_VERIFY(w->page_messages.contains(1006));
    QCOMPARE(w->banner_text(), QStringLiteral("Steuerung nicht am tarnovalis online Server angemeldet."));
    QCOMPARE(w->banner_value(), 100);
    QVERIFY(w->banner_shown());
}

TARNO_TEST_MAIN(Tst_App_Road)
#include "tst_app_road.moc"
