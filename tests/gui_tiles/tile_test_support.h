// Shared pieces of the operator tile tests: a recording host, a project
// with addresses, a page, a client connected to the fake controller, and
// mouse gestures.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "model/zt_addr_tgm.h"
#include "net/zt_forgel_network_client.h"
#include "model/zt_network_msg.h"
#include "store/zt_project_store.h"
#include "support/fake_controller.h"
#include "support/gui_test_host.h"
#include "tarno_valis_common/zt_globals.h"

namespace tiles_test {

// Whether Online also installs its client as the program's process-wide
// one. A test of controls that send through their host turns it off, so that
// a control sending through the global fails. (The store stays installed:
// the client looks up the values it sends there.)
inline bool &install_program_client()
{
    static bool on = true;
    return on;
}

struct Page_Call {
    QString from;
    QString to;
};

class Recording_Host : public Gui_Test_Host {
public:
    QPixmap *project_pixmap(const QString &name) override
    {
        auto it = m_images.find(name);
        return it == m_images.end() ? nullptr : &it.value();
    }
    void go_page_by_guid(const QString &from, const QString &to) override { m_calls.append({from, to}); }
    bool update_running() const override { return m_update_running; }
    QList<CZT_Gui_Control_Container *> pages() override { return m_pages; }
    void set_modified(bool modified) override { m_modified = modified; }

    bool m_update_running = false;
    bool m_modified = false;
    QMap<QString, QPixmap> m_images;
    QList<Page_Call> m_calls;
    QList<CZT_Gui_Control_Container *> m_pages;
};

// A project store with addresses, a host and one page.
class Tile_World {
public:
    explicit Tile_World(const QByteArray &page_guid = "{page-a}")
    {
        g_app_mode = true;
        m_store.reset(new ZT_Project_Store);
        g_project_store = m_store.get();
        m_host.m_store = m_store.get();
        set_gui_host(&m_host);
        ZT_GUI_Page page;
        page.m_str_guid = page_guid;
        page.m_str_caption = "Wohnen";
        page.m_width = 800;
        page.m_height = 600;
        m_sv.reset(new CZT_Gui_Control_Container_Sv(nullptr, nullptr, page));
        m_sv->m_container->resize(800, 600);
        m_sv->resize(800, 600);
        m_sv->show();
    }
    ~Tile_World()
    {
        m_sv.reset();
        set_gui_host(nullptr);
        g_project_store = nullptr;
    }
    // The entry's address stays valid only until the next address is added.
    ZT_Addr_Db *add_addr(int a, int b, int c, const QByteArray &name, int typ, double value = 0.0)
    {
        ZT_Addr_Db e(a, b, c, name, typ);
        m_store->m_addr_tree.add_or_update_addr_db(e);
        ZT_Addr_Db *p = m_store->m_addr_tree.find_addr_db(ZT_Addr(a, b, c));
        if (p)
            p->set_value(value);
        return p;
    }
    CZT_Gui_Control_Container *page() { return m_sv->m_container; }

    Recording_Host m_host;
    std::unique_ptr<ZT_Project_Store> m_store;
    std::unique_ptr<CZT_Gui_Control_Container_Sv> m_sv;
};

// A client connected to the fake controller on 127.0.0.1, installed as the
// program's client. Telegrams it receives go into the address tree and to
// the watched control; messages 34 and 35 set and clear the host's update
// flag, as the main window does.
class Online {
public:
    explicit Online(Recording_Host *host) : m_host(host) {}
    ~Online()
    {
        if (g_network_client == &m_client)
            g_network_client = nullptr;
        if (m_host->m_client == &m_client)
            m_host->m_client = nullptr;
    }
    bool start()
    {
        if (!m_fake.listen())
            return false;
        m_route.m_str_ip = m_fake.host_port();
        m_route.m_str_name = "Test";
        if (!m_client.connect_to_target(&m_route) || !m_fake.wait_for_connections(1))
            return false;
        QElapsedTimer t;
        t.start();
        while (!m_client.m_connected && t.elapsed() < 5000)
            tt::Fake_Controller::pump(10);
        if (!m_client.m_connected)
            return false;
        if (install_program_client())
            g_network_client = &m_client;
        m_host->m_client = &m_client;
        QObject::connect(&m_client, qOverload<CZT_Network_Msg *, unsigned char *>(
                                        &CZT_Forgel_Network_Client::onDataReadClient),
                         [this](CZT_Network_Msg *msg, unsigned char *) {
                             if (msg->id == 34)
                                 m_host->m_update_running = true;
                             else if (msg->id == 35)
                                 m_host->m_update_running = false;
                             ++m_messages;
                         });
        QObject::connect(&m_client, qOverload<ZT_Addr_Tgm>(&CZT_Forgel_Network_Client::onDataReadClient),
                         [this](ZT_Addr_Tgm tgm) {
                             if (g_project_store)
                                 apply_tgm_to_addr_tree(g_project_store->m_addr_tree, tgm);
                             if (m_watched)
                                 m_watched->on_telegram(tgm);
                             ++m_telegrams;
                         });
        return true;
    }
    // Values of the message-13 writes to the group address that reached
    // the fake so far (its first data byte), after a marker round trip.
    QList<int> writes_to(const ZT_Addr &a)
    {
        m_client.send_cmd(2000);
        if (!m_fake.wait_for_message(2000))
            return {-1};
        QList<int> out;
        for (const tt::Fake_Message &m : m_fake.received(13)) {
            const auto *p = reinterpret_cast<const int32_t *>(m.payload.constData());
            if (m.payload.size() < 45 || p[2] != ZT_TGM_CMD_WRITE)
                continue;
            if (ZT_Addr(p[6], p[7], p[8]) == a)
                out.append(uchar(m.payload[44]));
        }
        m_fake.clear_received();
        return out;
    }
    int writes_total()
    {
        m_client.send_cmd(2000);
        if (!m_fake.wait_for_message(2000))
            return -1;
        const int n = m_fake.count(13);
        m_fake.clear_received();
        return n;
    }
    // A write telegram from the bus; waits until the client has taken it.
    bool bus_value(int a, int b, int c, int byte, int typ)
    {
        const int before = m_telegrams;
        m_fake.send_message(13, tt::Fake_Controller::telegram(a, b, c, QByteArray(1, char(byte)), 2, typ));
        QElapsedTimer t;
        t.start();
        while (m_telegrams == before && t.elapsed() < 5000)
            tt::Fake_Controller::pump(5);
        return m_telegrams > before;
    }
    bool message(quint32 id)
    {
        const int before = m_messages;
        m_fake.send_message(id);
        QElapsedTimer t;
        t.start();
        while (m_messages == before && t.elapsed() < 5000)
            tt::Fake_Controller::pump(5);
        return m_messages > before;
    }

    Recording_Host *m_host;
    tt::Fake_Controller m_fake;
    CZT_Forgel_Network_Client m_client;
    ZT_Routes::_route m_route;
    CZT_Gui_Control *m_watched = nullptr;
    int m_messages = 0;
    int m_telegrams = 0;
};

inline void send_mouse(QWidget *w, QEvent::Type type, const QPoint &p, Qt::MouseButton b = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b);
    QMouseEvent e(type, p, w->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : b, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
inline void press(QWidget *w, const QPoint &p) { send_mouse(w, QEvent::MouseButtonPress, p); }
inline void move(QWidget *w, const QPoint &p) { send_mouse(w, QEvent::MouseMove, p); }
inline void release(QWidget *w, const QPoint &p) { send_mouse(w, QEvent::MouseButtonRelease, p); }

// Taps the keys of a shown numeric keypad ("0".."9", "." the point, "-" the
// sign key, "c" clear), then its OK.
inline void type_on_keypad(CZT_Gui_Control_Popup_Keyboard_10 *k, const QString &keys)
{
    using Pad = CZT_Gui_Control_Popup_Keyboard_10;
    auto tap_key = [k](int key) {
        const QPoint at = k->m_list_key_rects.at(key).center();
        press(k, at);
        release(k, at);
    };
    for (const QChar c : keys)
        tap_key(c == QLatin1Char('.')   ? Pad::Key_Point
                : c == QLatin1Char('-') ? Pad::Key_Sign
                : c == QLatin1Char('c') ? Pad::Key_Clear
                : c == QLatin1Char('0') ? Pad::Key_0
                                        : Pad::Key_1 + c.digitValue() - 1);
    tap_key(Pad::Key_Ok);
}

// Gestures of the press tables.
enum Gesture {
    Tap,          // press and release in the area
    Release_Out,  // press in the area, release elsewhere on the tile
    Cancel_Move,  // press, move 30 px down, release
    Cancel_Scroll,// press, the page scrolls, release
    Cancel_Hide,  // press, the tile is hidden
    Tap_Twice,
};

// Everything of the gesture after its first press at in.
inline void finish_gesture(CZT_Gui_Control *c, Gesture g, const QPoint &in, const QPoint &out)
{
    switch (g) {
    case Tap:
        release(c, in);
        break;
    case Tap_Twice:
        release(c, in);
        press(c, in);
        release(c, in);
        break;
    case Release_Out:
        move(c, QPoint(out.x(), in.y()));
        release(c, QPoint(out.x(), in.y()));
        break;
    case Cancel_Move:
        move(c, in + QPoint(0, 30));
        release(c, in + QPoint(0, 30));
        break;
    case Cancel_Scroll:
        if (c->m_container)
            c->m_container->m_drag_scroll_active = true;
        move(c, in + QPoint(3, 3));
        release(c, in + QPoint(3, 3));
        break;
    case Cancel_Hide:
        c->hide();
        break;
    }
}

inline void gesture(CZT_Gui_Control *c, Gesture g, const QPoint &in, const QPoint &out)
{
    press(c, in);
    finish_gesture(c, g, in, out);
}

inline ZT_GUI_Control tile_record(int typ, int w, int h)
{
    ZT_GUI_Control r;
    r.m_typ = typ;
    r.m_width = w;
    r.m_height = h;
    r.m_str_guid = "{tile}";
    return r;
}

inline void set_param(ZT_GUI_Control &r, int index, const QByteArray &value)
{
    while (r.m_list_param.size() <= index) {
        ZT_GUI_Control::_param p;
        p.m_use_it = -1;
        r.m_list_param.append(p);
    }
    r.m_list_param[index].m_str_value = value;
    r.m_list_param[index].m_use_it = 0;
}

inline void set_addr(ZT_GUI_Control &r, int index, const ZT_Addr &a)
{
    while (r.m_list_addr.size() <= index)
        r.m_list_addr.append(ZT_GUI_Control::_addr());
    r.m_list_addr[index].m_addr = a;
}

// The store on a project file in a temporary folder, its clock record and
// address tree kept and saved, so that the operator window's clock writes
// reach a file that holds the clocks.
struct Tile_File {
    explicit Tile_File(ZT_Project_Store &store)
    {
        m_path = QFile::encodeName(m_dir.filePath(QStringLiteral("zt_app.ztp")));
        const ZT_Settings_Clock clocks = store.m_settings_clock;
        const ZT_Addr_Tree tree = store.m_addr_tree;
        ok = m_dir.isValid() && store.load(m_path) && store.create_tables();
        store.m_settings_clock = clocks;
        store.m_settings_clock.serialize();
        store.m_addr_tree = tree;
        ok = ok && store.save(false, true);
    }
    // The clock record as the file holds it.
    QByteArray stored_clock() const
    {
        ZT_Project_Store other;
        return other.load(m_path) ? other.m_settings_clock.serialize() : QByteArray("<unreadable>");
    }
    QTemporaryDir m_dir;
    QByteArray m_path;
    bool ok = false;
};

} // namespace tiles_test
