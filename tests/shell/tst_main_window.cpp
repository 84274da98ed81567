/*
 * Runs the main window's base class through a recording subclass and checks what reaches it and
 * what it leaves behind: network messages and telegrams, title, orientation, language, image
 * caches, project files, wait cursor, value replay and page refresh. Building a Recording_Window
 * fills the globals g_main_window, g_project_store, g_settings and g_network_client, so a test has
 * to build its window before it uses them. Tests feed events either by calling a slot directly or
 * by emitting the network client's signals, then compare what the window noted. Stored settings
 * outlive a window, so they are cleared around each test.
 */
#include <QtTest>

#include <QAction>
#include <QActionGroup>
#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include "net/zt_forgel_network_client.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_forgel_main.h"
#include "shell/zt_gui_translator.h"
#include "shell/zt_program_folders.h"
#include "tarno_valis_common/zt_wait_cursor.h"
#include "shell_test_boxes.h"
#include "shell_test_window.h"
#include "store/zt_project_store.h"
#include "support/test_registry.h"

namespace {

// Builds a message header with everything but these four fields zero. The padded size is the size
// rounded up to the next multiple of 16: 4 gives (4 + 15) / 16 * 16 = 16, and 0 stays 0, so a
// message without data claims no padding either.
CZT_Network_Msg header(unsigned int id, unsigned int size = 0)
{
    CZT_Network_Msg m{};
    m.id = id;
    m.size = size;
    m.size_padded = (size + 15) / 16 * 16;
    m.cob_id = 0x2172;
    return m;
}

// Encodes a plain red picture as a complete PNG in memory. The buffer writes straight into the
// byte array and has to be open before save() can use it.
QByteArray png_bytes(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

// A PNG that claims the size: its header chunk and an empty data chunk,
// what a reader needs to learn the size without decoding.
QByteArray png_head(quint32 width, quint32 height)
{
    // Appends a number with its highest byte first, the byte order PNG demands: 20000 (0x4e20)
    // becomes 00 00 4e 20.
    auto be32 = [](QByteArray &b, quint32 v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            b.append(char((v >> shift) & 0xff));
    };
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    // Writes one PNG chunk: length, type, data, checksum. The length counts the data alone, while
    // the checksum covers type and data, which is why both are joined into body first.
    auto chunk = [&](const char *type, const QByteArray &data) {
        be32(out, quint32(data.size()));
        const QByteArray body = QByteArray(type) + data;
        // CRC-32 worked out bit by bit: it starts with all bits set and is inverted at the end.
        // The term 0u - (crc & 1u) is all ones when the lowest bit is set and zero otherwise, so
        // the polynomial is applied only in the first case.
        quint32 crc = 0xffffffffu;
        for (char c : body) {
            crc ^= quint8(c);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        out += body;
        be32(out, crc ^ 0xffffffffu);
    };
    // Width, height and five single bytes make the 13 bytes of data an IHDR chunk must have. The
    // whole file is then 8 + 25 + 12 + 12 = 57 bytes, whatever size it claims.
    QByteArray header;
    be32(header, width);
    be32(header, height);
    header.append(char(1)).append(char(0)).append(char(0)).append(char(0)).append(char(0));
    chunk("IHDR", header);
    chunk("IDAT", QByteArray());
    chunk("IEND", QByteArray());
    return out;
}

// Empties both settings groups the tests touch. Each temporary QSettings ends with its statement,
// so the cleared state is handed on before a window reads it.
void clear_settings()
{
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Global")).clear();
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).clear();
}

// Receives one posted event and notes how many telegrams had arrived.
class Event_Probe : public QObject {
public:
    // The count is read from the window at the moment of delivery, so the window must outlive the
    // probe's event. seen_at stays -1 if no event was delivered.
    explicit Event_Probe(const Recording_Window *w) : m_w(w) {}
    int seen_at = -1;

protected:
    void customEvent(QEvent *) override { seen_at = m_w->telegrams.size(); }

private:
    const Recording_Window *m_w;
};

// Pages stand in as addresses only; the base never looks inside them.
class Paged_Window : public Recording_Window {
public:
    // Tests fill page_list themselves; scaled gathers the size of each scale_pages call, so both
    // the number of calls and their argument can be checked.
    QList<CZT_Gui_Control_Container *> page_list;
    QList<QSize> scaled;
    QList<CZT_Gui_Control_Container *> pages() override { return page_list; }
    void scale_pages(QSize size) override { scaled << size; }
};

// The refresh hook is a plain function without a context argument, so its calls are gathered in
// this variable. It outlives a test, and a test has to clear it before counting.
QList<CZT_Gui_Control_Container *> g_refreshed;
void record_refresh(CZT_Gui_Control_Container *page)
{
    g_refreshed << page;
}

} // namespace

class Tst_Main_Window : public QObject {
    Q_OBJECT
private slots:
    // Has to run before a test builds its window, because the window reads its language from the
    // settings in its constructor. QtTest calls it before each test function and each data row.
    void init() { clear_settings(); }
    void cleanup() { clear_settings(); }

    void globals_set_and_cleared();
    void update_flag_data();
    void update_flag();
    void messages_arrive_through_the_client();
    void telegram_applied_before_on_telegram();
    void connection_handed_over();
    void title_data();
    void title();
    void set_modified_touches_title_only_on_change();
    void orientation_data();
    void orientation();
    void icon_size_data();
    void icon_size();
    void language_stored_and_installed();
    void language_read_at_construction();
    void language_switch_action();
    void language_action_group();
    void resource_cache();
    void project_images();
    void read_project_file();
    void wait_cursor();
    void replay_address_values();
    void launcher_missing_shows_box();
    void launcher_path();
    void refresh_all_pages();
};

// Checks both ends of the window's life: the globals are set while it exists and null once it is
// gone, so code running after the window must expect null.
void Tst_Main_Window::globals_set_and_cleared()
{
    {
        // The inner block destroys the window before the checks below it.
        Recording_Window w;
        QCOMPARE(g_main_window, static_cast<CZT_Forgel_Main *>(&w));
        QVERIFY(g_project_store);
        QVERIFY(g_settings);
        // The window as parent means Qt deletes the settings object along with it; nobody else may
        // delete it. The same holds for the network client.
        QCOMPARE(g_settings->parent(), static_cast<QObject *>(&w));
        QVERIFY(g_network_client);
        QCOMPARE(g_network_client->parent(), static_cast<QObject *>(&w));
        QVERIFY(!w.m_play);
        QVERIFY(!w.m_online);
        QVERIFY(!w.m_update_running);
        QVERIFY(!w.is_modified());
    }
    QVERIFY(!g_main_window);
    QVERIFY(!g_project_store);
    QVERIFY(!g_settings);
    QVERIFY(!g_network_client);
}

// The two lists run in parallel: flags[i] is the state expected right after events[i]. In "drop
// clears", message 34 sets the flag and the lost connection that follows resets it without a
// message 35.
void Tst_Main_Window::update_flag_data()
{
    QTest::addColumn<QList<int>>("events"); // message id, or -1 for a lost connection, -2 for a new one
    QTest::addColumn<QList<bool>>("flags");
    QTest::newRow("34 then 35") << QList<int>{34, 35} << QList<bool>{true, false};
    QTest::newRow("35 alone") << QList<int>{35} << QList<bool>{false};
    QTest::newRow("34 stays over others") << QList<int>{34, 103, 11} << QList<bool>{true, true, true};
    QTest::newRow("drop clears") << QList<int>{34, -1} << QList<bool>{true, false};
    QTest::newRow("connect keeps") << QList<int>{34, -2} << QList<bool>{true, true};
    QTest::newRow("34 twice, 35 once") << QList<int>{34, 34, 35} << QList<bool>{true, true, false};
}

void Tst_Main_Window::update_flag()
{
    QFETCH(QList<int>, events);
    QFETCH(QList<bool>, flags);
    Recording_Window w;
    QList<unsigned int> expected_messages;
    for (int i = 0; i < events.size(); ++i) {
        const int e = events.at(i);
        // Numbers from 0 up are message ids and go through the data slot; negative ones stand for
        // connection changes and leave expected_messages alone, since they must not show up as
        // messages.
        if (e >= 0) {
            CZT_Network_Msg m = header(unsigned(e));
            w.slot_onDataReadClient(&m, nullptr);
            expected_messages << unsigned(e);
            // The window sees the flag already changed.
            QCOMPARE(w.update_flag_seen.last(), flags.at(i));
        } else {
            // The comparison yields the connected state: -2 passes true, -1 passes false.
            w.slot_onConnectClient(e == -2, ZT_Routes::_route());
        }
        QCOMPARE(w.m_update_running, flags.at(i));
    }
    // Every message, 34 and 35 included, reached on_message.
    QCOMPARE(w.messages, expected_messages);
}

void Tst_Main_Window::messages_arrive_through_the_client()
{
    Recording_Window w;
    // Four bytes of content are padded to 16, which is why the array below holds 16 bytes.
    CZT_Network_Msg m = header(34, 4);
    unsigned char data[16] = {1, 0, 0, 0};
    // The signal carries the address of a local array, so the window may use last_data only while
    // that array lives. The second message brings no data and has to replace the old pointer with
    // null.
    emit g_network_client->onDataReadClient(&m, data);
    // Direct connection: handled before emit returns.
    QCOMPARE(w.messages, QList<unsigned int>{34});
    QCOMPARE(w.last_data, data);
    QVERIFY(w.m_update_running);
    CZT_Network_Msg m2 = header(35);
    emit g_network_client->onDataReadClient(&m2, nullptr);
    QVERIFY(!w.m_update_running);
    QVERIFY(!w.last_data);
}

// Checks an order: by the time on_telegram runs, the address tree must hold the new value, both at
// the address written to and at an address listening to it. Code in on_telegram may therefore read
// the tree instead of the telegram.
void Tst_Main_Window::telegram_applied_before_on_telegram()
{
    Recording_Window w;
    ZT_Addr_Tree &tree = g_project_store->m_addr_tree;
    ZT_Addr_Db *own = tree.add_addr_db(1, 2, 3);
    ZT_Addr_Db *listener = tree.add_addr_db(1, 2, 4);
    QVERIFY(own && listener);
    listener->add_listen_address(ZT_Addr(1, 2, 3));
    // The value starts at 0, so a 1 seen later can only come from the telegram.
    QCOMPARE(int(tree.find_addr_db(1, 2, 3)->m_data[0]), 0);

    ZT_Addr_Tgm tgm;
    tgm.m_cmd = ZT_TGM_CMD_WRITE;
    tgm.m_addr_group = ZT_Addr(1, 2, 3);
    tgm.m_data_typ = 1;
    tgm.m_data_length = 1;
    tgm.m_data[0] = 1;

    // -1 is no value a data byte can have, so it shows that the probe never ran.
    int seen_own = -1;
    int seen_listener = -1;
    // Reads the tree at the moment of the call. Reading it after the emit would pass even if the
    // value were applied too late.
    w.on_telegram_probe = [&](const ZT_Addr_Tgm &) {
        seen_own = g_project_store->m_addr_tree.find_addr_db(1, 2, 3)->m_data[0];
        seen_listener = g_project_store->m_addr_tree.find_addr_db(1, 2, 4)->m_data[0];
    };
    emit g_network_client->onDataReadClient(tgm);
    QCOMPARE(w.telegrams.size(), 1);
    QCOMPARE(seen_own, 1);
    QCOMPARE(seen_listener, 1);
    QVERIFY(w.telegrams.first().m_addr_group == ZT_Addr(1, 2, 3));
    QCOMPARE(int(w.telegrams.first().m_data[0]), 1);
}

void Tst_Main_Window::connection_handed_over()
{
    Recording_Window w;
    ZT_Routes::_route r;
    r.m_str_ip = "192.0.2.7:10001";
    r.m_str_user = "root";
    emit g_network_client->onConnectClient(true, r);
    QCOMPARE(w.connects, QList<bool>{true});
    QCOMPARE(w.last_route.m_str_ip, QByteArray("192.0.2.7:10001"));
    QCOMPARE(w.last_route.m_str_user, QByteArray("root"));
    w.slot_onConnectClient(false, r);
    // The extra parentheses keep the comma inside the braces from splitting the macro argument.
    QCOMPARE(w.connects, (QList<bool>{true, false}));
}

void Tst_Main_Window::title_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("title");
    QTest::newRow("project") << QByteArray("/home/u/project/zt_app.ztp") << false
                             << QStringLiteral("tarnovalis 2.0 [zt_app]");
    QTest::newRow("project modified") << QByteArray("/home/u/project/zt_app.ztp") << true
                                      << QStringLiteral("tarnovalis 2.0 [zt_app]*");
    // Everything from the first dot of the file name on is dropped, not just the last suffix:
    // "anlage.v2.backup.ztp" leaves "anlage".
    QTest::newRow("first dot cuts") << QByteArray("/data/anlage.v2.backup.ztp") << false
                                    << QStringLiteral("tarnovalis 2.0 [anlage]");
    // The folder part has to be cut off before a dot is looked for; otherwise the dot in "v1.5"
    // would end the name too early.
    QTest::newRow("dot in folder only") << QByteArray("/data/v1.5/haus") << false
                                        << QStringLiteral("tarnovalis 2.0 [haus]");
    QTest::newRow("umlaut") << QByteArray("/data/B\xc3\xbcro.ztp") << false
                            << QString::fromUtf8("tarnovalis 2.0 [B\xc3\xbcro]");
    QTest::newRow("none") << QByteArray() << false << QStringLiteral("tarnovalis 2.0 [Unbenannt]");
    // Without a project the star for unsaved changes stands in front of the title, whereas with a
    // project it stands behind it.
    QTest::newRow("none modified") << QByteArray() << true << QStringLiteral("*tarnovalis 2.0 [Unbenannt]");
}

void Tst_Main_Window::title()
{
    QFETCH(QByteArray, path);
    QFETCH(bool, modified);
    QFETCH(QString, title);
    QCOMPARE(CZT_Forgel_Main::make_title(path, modified), title);
}

// The title may be rebuilt only when the flag really changes. The calls false, true, true, false
// on a fresh window give the counts 0, 1, 1, 2.
void Tst_Main_Window::set_modified_touches_title_only_on_change()
{
    QTemporaryDir tmp;
    Recording_Window w;
    QVERIFY(g_project_store->load(QFile::encodeName(tmp.filePath(QStringLiteral("haus.ztp")))));
    w.set_modified(false);
    QCOMPARE(w.title_updates, 0);
    w.set_modified(true);
    QCOMPARE(w.title_updates, 1);
    QCOMPARE(w.windowTitle(), QStringLiteral("tarnovalis 2.0 [haus]*"));
    w.set_modified(true);
    QCOMPARE(w.title_updates, 1);
    w.set_modified(false);
    QCOMPARE(w.title_updates, 2);
    QCOMPARE(w.windowTitle(), QStringLiteral("tarnovalis 2.0 [haus]"));
}

// Only upright or sideways matters: the inverted forms share the number of their normal form, and
// the primary orientation stays 0.
void Tst_Main_Window::orientation_data()
{
    QTest::addColumn<int>("qt");
    QTest::addColumn<int>("stored");
    QTest::newRow("portrait") << int(Qt::PortraitOrientation) << 1;
    QTest::newRow("landscape") << int(Qt::LandscapeOrientation) << 2;
    QTest::newRow("inverted portrait") << int(Qt::InvertedPortraitOrientation) << 1;
    QTest::newRow("inverted landscape") << int(Qt::InvertedLandscapeOrientation) << 2;
    QTest::newRow("primary kept") << int(Qt::PrimaryOrientation) << 0;
}

void Tst_Main_Window::orientation()
{
    QFETCH(int, qt);
    QFETCH(int, stored);
    QCOMPARE(CZT_Forgel_Main::map_orientation(qt), stored);
    Recording_Window w;
    w.slot_orientationChanged(Qt::ScreenOrientation(qt));
    QCOMPARE(w.m_orientation, stored);
    // A number the mapping does not produce in these rows, so the next check fails if
    // set_orientation leaves the member alone.
    w.m_orientation = -5;
    w.set_orientation(qt);
    QCOMPARE(w.m_orientation, stored);
}

void Tst_Main_Window::icon_size_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("size");
    QTest::newRow("full hd") << 1920 << 1080 << 67;
    // Swapping width and height must not change the result. Doubling both sides, as from full HD
    // to 4K, doubles the size from 67 to 134.
    QTest::newRow("full hd portrait") << 1080 << 1920 << 67;
    QTest::newRow("800x480") << 800 << 480 << 28;
    QTest::newRow("1024x600") << 1024 << 600 << 35;
    QTest::newRow("4k") << 3840 << 2160 << 134;
}

void Tst_Main_Window::icon_size()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, size);
    QCOMPARE(CZT_Forgel_Main::base_icon_size(w, h), size);
}

// Follows set_language through its three effects: the members, the stored settings and the
// installed translator. The German texts in the code are the lookup keys, so a missing translation
// shows up as the German text itself.
void Tst_Main_Window::language_stored_and_installed()
{
    Recording_Window w;
    // Nothing stored: German interface, built-in catalogue installed.
    QCOMPARE(w.m_str_language_main, QStringLiteral("de"));
    QVERIFY(w.m_str_language_usr.isEmpty());
    QVERIFY(w.translator_installed());

    w.set_language(QStringLiteral("en"), QStringLiteral("fr"));
    {
        QSettings s(QStringLiteral("tarnovalis-V2"), QStringLiteral("Global"));
        QCOMPARE(s.value(QStringLiteral("m_str_language_main")).toString(), QStringLiteral("en"));
        QCOMPARE(s.value(QStringLiteral("m_str_language_usr")).toString(), QStringLiteral("fr"));
    }
    QVERIFY(w.translator_installed());
    QCOMPARE(QCoreApplication::translate("CZT_Dlg_Settings", "Einstellungen"), QStringLiteral("Settings"));

    w.set_language(QStringLiteral("ru"), QString());
    QCOMPARE(QCoreApplication::translate("CZT_Dlg_Settings", "Einstellungen"),
             QString::fromUtf8("\xd0\x9d\xd0\xb0\xd1\x81\xd1\x82\xd1\x80\xd0\xbe\xd0\xb9\xd0\xba\xd0\xb8"));

    // Nothing to load: a translator exists but is not installed.
    w.set_language(QString(), QStringLiteral("xx"));
    QVERIFY(w.translator());
    QVERIFY(!w.translator_installed());
    QCOMPARE(QCoreApplication::translate("CZT_Dlg_Settings", "Einstellungen"), QStringLiteral("Einstellungen"));
    {
        QSettings s(QStringLiteral("tarnovalis-V2"), QStringLiteral("Global"));
        // The default "?" tells a stored empty string from a key that was never written; only the
        // first gives an empty result here.
        QCOMPARE(s.value(QStringLiteral("m_str_language_main"), QStringLiteral("?")).toString(), QString());
        QCOMPARE(s.value(QStringLiteral("m_str_language_usr")).toString(), QStringLiteral("xx"));
    }
}

void Tst_Main_Window::language_read_at_construction()
{
    {
        // The block ends this QSettings object before the window is built, so the values are in
        // place when the constructor reads them.
        QSettings s(QStringLiteral("tarnovalis-V2"), QStringLiteral("Global"));
        s.setValue(QStringLiteral("m_str_language_main"), QStringLiteral("en"));
        s.setValue(QStringLiteral("m_str_language_usr"), QStringLiteral("it"));
    }
    Recording_Window w;
    QCOMPARE(w.m_str_language_main, QStringLiteral("en"));
    QCOMPARE(w.m_str_language_usr, QStringLiteral("it"));
    QVERIFY(w.translator_installed());
    // The settings form, made when first needed, speaks the language read.
    g_settings->ensure_form();
    QCOMPARE(g_settings->windowTitle(), QStringLiteral("Settings"));
}

// The notice has to appear while the old language is still in force, and the new one must be both
// set and stored afterwards.
void Tst_Main_Window::language_switch_action()
{
    Recording_Window w;
    QAction a(QStringLiteral("English (English)"), nullptr);
    // The language code is carried in the action's data; the visible text is only for the user.
    a.setData(QStringLiteral("en"));
    Box_Catcher box;
    QString language_when_shown;
    // Notes the language at the moment the box is shown, the only time at which the order of
    // notice and change can be seen. It has to be set before the slot runs.
    box.when_shown = [&] { language_when_shown = w.m_str_language_main; };
    box.arm();
    w.slot_extras_lang(&a);
    QCOMPARE(box.count, 1);
    QCOMPARE(box.title, QStringLiteral("tarnovalis"));
    QCOMPARE(box.text, QString::fromUtf8("Anwendung muss neu gestartet werden damit \xc3\x84nderungen wirksam werden"));
    // The notice comes before the change.
    QCOMPARE(language_when_shown, QStringLiteral("de"));
    QCOMPARE(w.m_str_language_main, QStringLiteral("en"));
    QCOMPARE(QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Global"))
                 .value(QStringLiteral("m_str_language_main"))
                 .toString(),
             QStringLiteral("en"));
}

void Tst_Main_Window::language_action_group()
{
    Recording_Window w;
    // Set directly on the window, not through set_language, so nothing is stored: the checked
    // entry has to follow the running window, not the settings.
    w.m_str_language_main = QStringLiteral("en");
    QObject owner;
    QActionGroup *g = create_language_action_group(&owner);
    QCOMPARE(g->parent(), &owner);
    QVERIFY(g->isExclusive());
    const QList<QAction *> a = g->actions();
    QCOMPARE(a.size(), 3);
    QCOMPARE(a[0]->text(), QStringLiteral("Deutsch (German)"));
    QCOMPARE(a[1]->text(), QStringLiteral("English (English)"));
    QCOMPARE(a[2]->text(), QString::fromUtf8("P\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9 (Russia)"));
    QCOMPARE(a[2]->text().at(0).unicode(), ushort('P'));
    QCOMPARE(a[0]->data().toString(), QStringLiteral("de"));
    QCOMPARE(a[1]->data().toString(), QStringLiteral("en"));
    QCOMPARE(a[2]->data().toString(), QStringLiteral("ru"));
    for (QAction *x : a)
        QVERIFY(x->isCheckable());
    QVERIFY(!a[0]->isChecked());
    QVERIFY(a[1]->isChecked());
    QVERIFY(!a[2]->isChecked());
}

void Tst_Main_Window::resource_cache()
{
    Recording_Window w;
    // A picture that Qt's own widget library carries as a resource, so the test needs no image
    // file of the program.
    const QString ok = QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-ok-16.png");
    QPixmap *p1 = w.cached_pixmap(ok);
    QVERIFY(p1);
    QVERIFY(!p1->isNull());
    QCOMPARE(w.cached_pixmap(ok), p1);

    // A picture that cannot be loaded gets an entry of its own: the caller receives a valid
    // pointer to a null pixmap, and the same one again next time. Callers have to test isNull()
    // rather than the pointer.
    QPixmap *missing = w.cached_pixmap(QStringLiteral(":/images/icons/no_such_icon.png"));
    QVERIFY(missing);
    QVERIFY(missing->isNull());
    QCOMPARE(w.cached_pixmap(QStringLiteral(":/images/icons/no_such_icon.png")), missing);

    // Exact case: a second entry.
    QPixmap *upper = w.cached_pixmap(QStringLiteral(":/images/icons/NO_SUCH_ICON.png"));
    QVERIFY(upper != missing);
}

// Covers the direct read, which reports the file's size in bytes, and the cached read, which
// returns null for a failure, unlike the resource cache with its null pixmap.
void Tst_Main_Window::project_images()
{
    QTemporaryDir tmp;
    Recording_Window w;
    QVERIFY(g_project_store->load(QFile::encodeName(tmp.filePath(QStringLiteral("p.ztp")))));
    g_project_store->create_tables();
    const QByteArray png = png_bytes(4, 3);
    QVERIFY(g_project_store->put_file(QByteArray("bild.png"), png));
    QVERIFY(g_project_store->put_file(QByteArray("leer.png"), QByteArray()));
    QVERIFY(g_project_store->put_file(QByteArray("notiz.txt"), QByteArray("kein Bild")));

    // -1 is put in before each call so that the check shows the call wrote the size itself, even
    // where it is 0.
    int size = -1;
    QPixmap direct = w.project_pixmap(QStringLiteral("bild.png"), &size);
    QCOMPARE(size, png.size());
    QCOMPARE(direct.size(), QSize(4, 3));
    size = -1;
    QVERIFY(w.project_pixmap(std::string("bild.png"), &size).size() == QSize(4, 3));
    QCOMPARE(size, png.size());

    // Not an image: null pixmap, but the size is reported.
    size = -1;
    QVERIFY(w.project_pixmap(QStringLiteral("notiz.txt"), &size).isNull());
    // "kein Bild" is 9 bytes long; the size is that of the stored file, whether or not it can be
    // decoded.
    QCOMPARE(size, 9);
    size = -1;
    QVERIFY(w.project_pixmap(QStringLiteral("fehlt.png"), &size).isNull());
    QCOMPARE(size, 0);

    QPixmap *c1 = w.cached_project_pixmap(QStringLiteral("bild.png"));
    QVERIFY(c1);
    QCOMPARE(w.cached_project_pixmap(QStringLiteral("bild.png")), c1);
    // Empty file, text, wrong case and missing name all end in null, so the caller cannot tell
    // them apart.
    QVERIFY(!w.cached_project_pixmap(QStringLiteral("leer.png")));
    QVERIFY(!w.cached_project_pixmap(QStringLiteral("notiz.txt")));
    QVERIFY(!w.cached_project_pixmap(QStringLiteral("BILD.png")));
    QVERIFY(!w.cached_project_pixmap(QStringLiteral("neu.png")));

    // A miss is not remembered: the image added later is found.
    QVERIFY(g_project_store->put_file(QByteArray("neu.png"), png_bytes(2, 2)));
    QPixmap *later = w.cached_project_pixmap(QStringLiteral("neu.png"));
    QVERIFY(later);
    QCOMPARE(later->size(), QSize(2, 2));

    // After clearing, images are read again from the project.
    QVERIFY(g_project_store->delete_file("bild.png"));
    QVERIFY(g_project_store->put_file(QByteArray("bild.png"), png_bytes(8, 8)));
    // The file is already the 8 by 8 picture here, but the cache still answers with the 4 by 3
    // one. Whoever replaces a picture in the project must call clear_image_cache to make it
    // visible.
    QCOMPARE(w.cached_project_pixmap(QStringLiteral("bild.png"))->size(), QSize(4, 3));
    w.clear_image_cache();
    QCOMPARE(w.cached_project_pixmap(QStringLiteral("bild.png"))->size(), QSize(8, 8));

    // A picture refused for its size is asked for again after clearing,
    // when the library has put a smaller one under its name.
    QVERIFY(g_project_store->put_file(QByteArray("gross.png"), png_head(20000, 20000)));
    QVERIFY(!w.cached_project_pixmap(QStringLiteral("gross.png")));
    QVERIFY(g_project_store->delete_file("gross.png"));
    QVERIFY(g_project_store->put_file(QByteArray("gross.png"), png_bytes(5, 5)));
    w.clear_image_cache();
    QPixmap *smaller = w.cached_project_pixmap(QStringLiteral("gross.png"));
    QVERIFY(smaller);
    QCOMPARE(smaller->size(), QSize(5, 5));
}

// The method returns a buffer made with new[] that the caller has to free with delete[], and puts
// the length into size. Null with size 0 stands alike for no open project, an empty file and a
// missing one.
void Tst_Main_Window::read_project_file()
{
    QTemporaryDir tmp;
    Recording_Window w;
    int size = -1;
    // No project open.
    QVERIFY(!w.read_project_file(QStringLiteral("a.bin"), &size));
    QCOMPARE(size, 0);

    QVERIFY(g_project_store->load(QFile::encodeName(tmp.filePath(QStringLiteral("p.ztp")))));
    g_project_store->create_tables();
    // The length is given because the content starts with a zero byte, at which a plain string
    // would end: 3 bytes plus "zwei" make 7.
    const QByteArray content("\x00\x01\x02zwei", 7);
    QVERIFY(g_project_store->put_file(QByteArray("a.bin"), content));
    QVERIFY(g_project_store->put_file(QByteArray("leer.bin"), QByteArray()));
    // Names travel as local 8-bit text.
    QVERIFY(g_project_store->put_file(QByteArray("m\xfc" "ll.bin"), QByteArray("x")));

    size = -1;
    char *buf = w.read_project_file(QStringLiteral("a.bin"), &size);
    QVERIFY(buf);
    QCOMPARE(size, 7);
    QCOMPARE(QByteArray(buf, size), content);
    delete[] buf;

    size = -1;
    QVERIFY(!w.read_project_file(QStringLiteral("leer.bin"), &size));
    QCOMPARE(size, 0);
    size = -1;
    QVERIFY(!w.read_project_file(QStringLiteral("fehlt.bin"), &size));
    QCOMPARE(size, 0);
    // The file was stored under a name with the single byte 0xfc. Here the same letter comes from
    // two UTF-8 bytes, so the file is found only if the method converts the name before looking it
    // up.
    buf = w.read_project_file(QString::fromUtf8("m\xc3\xbcll.bin"), &size);
    QVERIFY(buf);
    QCOMPARE(size, 1);
    delete[] buf;
}

void Tst_Main_Window::wait_cursor()
{
    Recording_Window w;
    // The depth is shared by the whole process and not tied to a window, so anything left over is
    // taken down before counting starts.
    while (wait_cursor_depth() > 0)
        pop_wait_cursor();
    push_wait_cursor();
    push_wait_cursor();
    QCOMPARE(w.cursor().shape(), Qt::WaitCursor);
    // Pushes nest: after two of them the first pop only lowers the depth to 1, and the arrow
    // returns with the second.
    pop_wait_cursor();
    QCOMPARE(w.cursor().shape(), Qt::WaitCursor);
    QCOMPARE(wait_cursor_depth(), 1);
    pop_wait_cursor();
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(wait_cursor_depth(), 0);

    w.setCursor(Qt::CrossCursor);
    // The depth stops at 0 instead of going to -1, so the next push counts to 1 again. The cursor
    // is still set to the arrow, which replaces the cross set just before.
    pop_wait_cursor(); // without a push
    QCOMPARE(wait_cursor_depth(), 0);
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    push_wait_cursor();
    QCOMPARE(wait_cursor_depth(), 1);
    pop_wait_cursor();
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
}

// Checks that the replay sends one telegram for each stored address, in the tree's order, and lets
// waiting events run in between so that a long replay does not block the window.
void Tst_Main_Window::replay_address_values()
{
    Recording_Window w;
    ZT_Addr_Tree &tree = g_project_store->m_addr_tree;
    g_project_store->m_settings_knx.m_addr_src = ZT_Addr(1, 1, 250);
    // 250 entries over two main groups, in stored order.
    QList<ZT_Addr> order;
    for (int i = 0; i < 250; ++i) {
        // The running number as last part keeps all 250 addresses different: 199 gives 2/3/199 and
        // 200 gives 1/4/200. Main group 2 is added first, so the order of adding need not be the
        // order of the tree.
        const ZT_Addr a(i < 200 ? 2 : 1, i % 7, i);
        ZT_Addr_Db *db = tree.add_addr_db(a.hg, a.mg, a.ug);
        QVERIFY(db);
        db->m_data_typ = 5;
        db->m_data[0] = uchar(i);
    }
    // The expected order is read from the tree itself, through main group, middle group and entry,
    // so the test does not depend on how the tree sorts.
    for (const ZT_Addr_HG &hg : tree.hg_list())
        for (const ZT_Addr_MG &mg : hg.mg_list())
            for (const ZT_Addr_Db &db : mg.db_list())
                order << db.address();

    Event_Probe probe(&w);
    // The event waits in the queue until the replay processes events; the count noted then tells
    // how many telegrams went out before that. Qt takes ownership of the event and deletes it.
    QCoreApplication::postEvent(&probe, new QEvent(QEvent::User));
    w.replay_address_values();

    QCOMPARE(w.telegrams.size(), 250);
    for (int i = 0; i < 250; ++i) {
        const ZT_Addr_Tgm &t = w.telegrams.at(i);
        QVERIFY(t.m_addr_group == order.at(i));
        QCOMPARE(t.m_cmd, 1);
        QCOMPARE(t.m_module_src, 3);
        QCOMPARE(t.m_module_dst, 4);
        QVERIFY(t.m_addr_sender == ZT_Addr(1, 1, 250));
        QCOMPARE(t.m_data_typ, 5);
    }
    // Events ran first after the 102nd telegram.
    QCOMPARE(probe.seen_at, 102);
}

void Tst_Main_Window::launcher_missing_shows_box()
{
    QTemporaryDir tmp;
    Recording_Window w;
    // The Swiss launcher's name is fixed: an installation folder without it.
    const QByteArray old_install = g_install_folder;
    // The folder needs its closing slash, since launcher paths are put together by plain joining.
    g_install_folder = QFile::encodeName(tmp.path()) + '/';
    // Points the setting at a program that does exist. If the Swiss launcher took its name from
    // there, it would start and no box would appear.
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"))
        .setValue(QStringLiteral("m_str_support_launcher_ch"), QStringLiteral("/bin/true"));
    Box_Catcher box;
    box.arm();
    w.slot_help_quick_ch();
    // The shared state is put back before the checks, because a failing QCOMPARE leaves the
    // function at once.
    g_install_folder = old_install;
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).remove(QStringLiteral("m_str_support_launcher_ch"));
    QCOMPARE(box.count, 1);
    QCOMPARE(box.title, QStringLiteral("tarnovalis"));
    QCOMPARE(box.text, QStringLiteral("Fehler beim Aufruf von \"TeamViewerQS_ch.exe\""));
}

// A bare file name is looked up in "bin/" below the installation folder, while an absolute path is
// used unchanged.
void Tst_Main_Window::launcher_path()
{
    const QByteArray old = g_install_folder;
    g_install_folder = "/opt/tv/";
    QCOMPARE(CZT_Forgel_Main::support_launcher_path(QStringLiteral("TeamViewerQS_ch.exe")),
             QStringLiteral("/opt/tv/bin/TeamViewerQS_ch.exe"));
    QCOMPARE(CZT_Forgel_Main::support_launcher_path(QStringLiteral("/usr/local/bin/qs")),
             QStringLiteral("/usr/local/bin/qs"));
    g_install_folder = old;
}

void Tst_Main_Window::refresh_all_pages()
{
    Paged_Window w;
    w.resize(300, 200);
    auto *p1 = reinterpret_cast<CZT_Gui_Control_Container *>(quintptr(0x1000));
    auto *p2 = reinterpret_cast<CZT_Gui_Control_Container *>(quintptr(0x2000));
    w.page_list = {p1, p2};

    // Without a page framework only the scaling runs.
    CZT_Forgel_Main::set_page_refresh(nullptr);
    g_refreshed.clear();
    w.refresh_all_pages();
    QVERIFY(g_refreshed.isEmpty());
    QCOMPARE(w.scaled, QList<QSize>{QSize(300, 200)});

    CZT_Forgel_Main::set_page_refresh(record_refresh);
    w.scaled.clear();
    w.refresh_all_pages();
    QCOMPARE(g_refreshed, (QList<CZT_Gui_Control_Container *>{p1, p2}));
    // Scaling runs once for the window, not once for each of the two pages.
    QCOMPARE(w.scaled.size(), 1);

    // Clearing the project images and changing the language refresh too.
    g_refreshed.clear();
    // Both calls have to reach each page again, since pages may show a picture or a text that has
    // just changed.
    w.clear_image_cache();
    QCOMPARE(g_refreshed.size(), 2);
    g_refreshed.clear();
    w.set_language(QStringLiteral("de"), QString());
    QCOMPARE(g_refreshed.size(), 2);
    CZT_Forgel_Main::set_page_refresh(nullptr);
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here; without it the program would not link.
TARNO_TEST_MAIN(Tst_Main_Window)
#include "tst_main_window.moc"
