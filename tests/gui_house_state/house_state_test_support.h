// Shared pieces of the house-state tile tests: a project with a type-923
// block on a logic page, the fake controller's settings messages, and a
// recorder of the family's information boxes.
#pragma once

#include "gui_tiles/tile_test_support.h"

#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/house_state/zt_gui_control_popup_hausstatus_brush.h"
#include "gui/house_state/zt_hausstatus_link_menu.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"

#include <QMenu>
#include <functional>
#include <QTranslator>
#include "net/zt_forgel_network_client.h"
#include "settings_records/ctrl_settings_base.h"
#include "settings_records/ctrl_settings_hausstatus_base.h"
#include "support/test_shots.h"

namespace house_state_test {

using namespace tiles_test;

inline const QByteArray k_block_guid = "{dimmer-block-1}";
inline const ZT_Addr k_switch(1, 0, 1);
inline const ZT_Addr k_value(1, 0, 2);
inline const ZT_Addr k_switch_fb(1, 0, 3);
inline const ZT_Addr k_value_fb(1, 0, 4);

inline void tap(QWidget *w, const QPoint &p)
{
    press(w, p);
    release(w, p);
}

// A logic page with blocks; each block's output pins carry the addresses.
inline ZT_LOGIC_Control make_block(int typ, const QByteArray &guid, const QByteArray &name,
                                   const QList<ZT_Addr> &outputs)
{
    ZT_LOGIC_Control b;
    b.m_typ = typ;
    b.m_str_guid = guid;
    b.m_str_name = name;
    for (const ZT_Addr &a : outputs) {
        ZT_LOGIC_Control::_io io;
        io.io.set_address(a);
        b.m_list_io_output.append(io);
    }
    return b;
}

inline void add_logic_page(Tile_World &w, const QByteArray &guid, const QList<ZT_LOGIC_Control> &blocks)
{
    ZT_LOGIC_Page p;
    p.m_str_guid = guid;
    p.m_list_control = blocks;
    w.m_store->m_logic_pages.append(p);
}

// The four dimmer addresses in the tree (8-bit values) and the block.
inline void dimmer_project(Tile_World &w)
{
    w.add_addr(1, 0, 1, "Licht Schalten", 14);
    w.add_addr(1, 0, 2, "Licht Wert", 14);
    w.add_addr(1, 0, 3, "Licht Schalten RM", 14);
    w.add_addr(1, 0, 4, "Licht Wert RM", 14);
    add_logic_page(w, "{logic-1}",
                   {make_block(10, "{other}", "Anderer", {}),
                    make_block(923, k_block_guid, "", {k_switch, k_value, k_switch_fb, k_value_fb})});
}

class Editor_Host : public Recording_Host {
public:
    bool editor() const override { return true; }
    void sync_logic_editor() override { ++m_syncs; }
    void reload_address_panel(CZT_Gui_Control *control) override { m_reloads.append(control); }
    int m_syncs = 0;
    QList<CZT_Gui_Control *> m_reloads;
};

// The world with an engineering-window host (not in play).
struct Editor_World {
    Editor_World()
    {
        host.m_play = false;
        host.m_store = world.m_store.get();
        set_gui_host(&host);
        g_app_mode = false;
    }
    ~Editor_World()
    {
        set_gui_host(nullptr);
        g_app_mode = true;
    }
    Tile_World world;
    Editor_Host host;
};

// Stands in for the link menu: records its entries and gives the choice.
struct Menu_Runner {
    explicit Menu_Runner(const QString &choice)
    {
        set_logic_link_runner([this, choice](QMenu *menu) {
            ++runs;
            for (QAction *a : menu->actions()) {
                if (a->menu()) {
                    sub_title = a->text();
                    for (QAction *b : a->menu()->actions())
                        sub.append(b->text());
                } else {
                    top.append(a->text());
                }
            }
            return choice;
        });
    }
    ~Menu_Runner() { set_logic_link_runner(nullptr); }
    int runs = 0;
    QString sub_title;
    QStringList sub;
    QStringList top;
};

// Notices shown by the family instead of boxes.
struct Notices {
    Notices()
    {
        set_hausstatus_notice_runner([this](CZT_Gui_Control *, const QString &text) { texts.append(text); });
    }
    ~Notices() { set_hausstatus_notice_runner(nullptr); }
    QStringList texts;
};

// The fake's messages of one id since the last clear, as texts (payload up
// to its zero byte), after a round trip that makes sure all have arrived.
inline QList<QByteArray> sent_texts(Online &o, quint32 id)
{
    const int marks = o.m_fake.count(2001);
    o.m_client.send_cmd(2001);
    QElapsedTimer t;
    t.start();
    while (o.m_fake.count(2001) == marks && t.elapsed() < 5000)
        tt::Fake_Controller::pump(5);
    if (o.m_fake.count(2001) == marks)
        return {"<no round trip>"};
    QList<QByteArray> out;
    for (const tt::Fake_Message &m : o.m_fake.received(id)) {
        QByteArray t = m.payload;
        const int z = t.indexOf('\0');
        if (z >= 0)
            t.truncate(z);
        out.append(t);
    }
    return out;
}

// Connects the client's messages to a control (as the page does). The
// control sends through its host, which the Online gave the client.
inline void feed_messages(Online &o, CZT_Gui_Control *c)
{
    QObject::connect(&o.m_client,
                     qOverload<CZT_Network_Msg *, unsigned char *>(&CZT_Forgel_Network_Client::onDataReadClient), c,
                     [c](CZT_Network_Msg *msg, unsigned char *data) { c->on_message(msg, data); });
}

// The controller answers; waits until the client has taken it.
inline bool controller_sends(Online &o, quint32 id, const QByteArray &text)
{
    const int before = o.m_messages;
    o.m_fake.send_message(id, tt::Fake_Controller::text(text));
    QElapsedTimer t;
    t.start();
    while (o.m_messages == before && t.elapsed() < 5000)
        tt::Fake_Controller::pump(5);
    return o.m_messages > before;
}

// A message made here (1100: link lost).
inline void local_message(CZT_Gui_Control *c, quint32 id)
{
    CZT_Network_Msg m{};
    m.id = id;
    unsigned char none = 0;
    c->on_message(&m, &none);
}

// Field n of a '#' settings text.
inline QByteArray field(const QByteArray &text, int n)
{
    const QList<QByteArray> f = text.split('#');
    return n < f.size() ? f[n] : QByteArray("<none>");
}

// A settings text of the dimmer record with chosen fields.
inline QByteArray dimmer_text(const QMap<int, int> &fields)
{
    QByteArray out;
    for (int i = 0; i < 89; ++i) {
        const bool timer = i >= 12 && i < 68;
        const int k = (i - 12) % 14;
        if (timer && k == 13) {
            out += "0.000000#"; // the timer's real, as the record writes it
            continue;
        }
        const int def = (i >= 68 && i <= 71) ? 80 - 10 * (i - 68) : (timer && k == 10) ? 6 : 0;
        out += QByteArray::number(fields.value(i, def)) + '#';
    }
    return out;
}

inline bool save_shot36(QWidget *w, const QString &name)
{
    const QPixmap pm = w->grab();
    return !pm.isNull() && pm.save(tarno_test::shot_path(QStringLiteral("house_state"), QStringLiteral("%1.png").arg(name)));
}

// The built-in catalogue of one interface language ("de", "en", "ru"),
// installed while the object lives.
struct Scoped_Catalogue {
    explicit Scoped_Catalogue(const QString &lang)
        : loaded(qm.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang)))
    {
        if (loaded)
            QCoreApplication::installTranslator(&qm);
    }
    ~Scoped_Catalogue() { QCoreApplication::removeTranslator(&qm); }
    QTranslator qm;
    const bool loaded;
};

// A settings grid that edits the tile's record itself, driven by the user
// (open: the user's way to the popup, which it returns):
// a tap on state cell (0, 1) changes the record at once; the close box
// hides the popup, sends nothing and keeps the edit, also through the same
// 601 again (reply), and the next opening shows it; OK hides the popup and
// sends it in one 602. The tile's record must have been received, with a
// mode in that cell that the tap changes.
inline void check_grid_keeps_edits(Online &o, const CTRL_Settings_Hausstatus_Base &record,
                                   const std::function<CZT_Gui_Control_Popup_Hausstatus_Brush *()> &open,
                                   const QByteArray &reply)
{
    const QByteArray key = reply.left(reply.indexOf(';'));
    CZT_Gui_Control_Popup_Hausstatus_Brush *g = open();
    QVERIFY(g && g->isVisible());
    const int before = record.m_mode[0][1];
    o.m_fake.clear_received();
    tap(g, g->get_cell_rect(0, 1, 0).center().toPoint());
    const int edited = record.m_mode[0][1];
    QVERIFY(edited != before);
    const QString text = g->get_cell_text(0, 1, 0);
    tap(g, g->close_rect().center());
    QVERIFY(!g->isVisible());
    QVERIFY(sent_texts(o, 602).isEmpty());
    QCOMPARE(record.m_mode[0][1], edited);
    QVERIFY(controller_sends(o, 601, reply));
    QCOMPARE(record.m_mode[0][1], edited);
    QCOMPARE(open(), g);
    QVERIFY(g->isVisible());
    QCOMPARE(g->shown_record().m_mode[0][1], edited);
    QCOMPARE(g->get_cell_text(0, 1, 0), text);
    o.m_fake.clear_received();
    tap(g, g->ok_rect().center().toPoint());
    QVERIFY(!g->isVisible());
    const QList<QByteArray> w = sent_texts(o, 602);
    QCOMPARE(w.size(), 1);
    QVERIFY(w[0].startsWith(key + ';'));
    QCOMPARE(field(w[0].mid(key.size() + 1), 1), QByteArray::number(edited));
}

} // namespace house_state_test
