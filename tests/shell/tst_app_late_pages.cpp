// Pages of the operator window that are built when first shown start from
// what the window already holds: the address tree's values and the settings
// strings received. Every control type that shows a value, on a page built
// before the values came and on a page built after, shows the same and
// sends the same on its next press.
#include <QtTest>

#include <QDesktopServices>
#include <QImage>
#include <memory>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "gui/framework/zt_gui_page_set.h"
#include "gui/classic/zt_gui_control_button_sound.h"
#include "gui/framework/zt_gui_popup_iface.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_raumregler.h"
#include "model/zt_addr_tgm.h"
#include "model/zt_logic_page.h"
#include "model/zt_project.h"
#include "settings_records/ctrl_settings_base.h"
#include "shell/zt_visual_controls.h"
#include "support/fake_controller.h"
#include "support/gui_test_host.h"
#include "support/scoped_value.h"
#include "tarno_valis_common/zt_globals.h"
#include "support/test_registry.h"
#include "support/test_shots.h"
#include "app_online_fixture.h"
#include "tst_app_support.h"

using tt::Fake_Controller;

namespace {
const QByteArray k_guid = "{11111111-2222-3333-4444-555555555555}";
constexpr int k_columns = 4;
constexpr int k_per_page = 12;
constexpr int k_cell_w = 250;
constexpr int k_cell_h = 150;

// One control type that shows values: its links and, when it links to a
// block, the block's type and the settings text the controller sends.
struct Shown_Type {
    int typ = 0;
    int addrs = 0;
    int logic_type = 0;
    unsigned link_param = 0;
    QByteArray key;      // settings key
    QByteArray settings; // text of the 601 after the key
};

// A value of each link: not 0, not the same for neighbours.
double link_value(int seq, int index)
{
    static const double values[] = {1, 21.5, 3.2, 31989.7, 22.25, 40, 1, 55, 2, 23, 7, 64, 12, 1, 80, 3};
    return values[(index + seq) % int(sizeof values / sizeof values[0])];
}

ZT_Addr link_addr(int seq, int index) { return ZT_Addr(20, seq, index + 1); }

// Every number of a settings text moved by one: a text other than the
// defaults.
QByteArray changed_settings(const QByteArray &text)
{
    QList<QByteArray> fields = text.split('#');
    for (QByteArray &f : fields) {
        bool ok = false;
        const int v = f.toInt(&ok);
        if (ok)
            f = QByteArray::number(v == 0 ? 1 : v + 1);
    }
    return fields.join('#');
}

// What each type declares, read from a control made on a page of its own.
QList<Shown_Type> read_shown_types()
{
    ZT_Project_Store store;
    Gui_Test_Host host;
    host.m_store = &store;
    ZT_GUI_Page page;
    CZT_Gui_Control_Container_Sv area(nullptr, nullptr, page, &host);
    QList<Shown_Type> out;
    int seq = 0;
    for (int typ : gui_control_type_ids()) {
        if (!gui_control_maker(typ))
            continue;
        ZT_GUI_Control r;
        r.m_typ = typ;
        r.m_str_guid = "{probe-" + QByteArray::number(typ) + "}";
        r.m_width = k_cell_w - 10;
        r.m_height = k_cell_h - 10;
        CZT_Gui_Control *c = area.m_container->create_control(r, false);
        if (!c)
            continue;
        Shown_Type t;
        t.typ = typ;
        t.addrs = c->m_record.m_list_addr.size();
        if (auto *hs = qobject_cast<CZT_Gui_Control_App_Hausstatus_Base *>(c)) {
            if (const ZT_Hausstatus_Link_Row *row = hs->link_row()) {
                if (CTRL_Settings_Base *rec = hs->settings_record()) {
                    t.logic_type = row->logic_type;
                    t.link_param = row->link_param;
                    const QByteArray guid = "{block-" + QByteArray::number(typ) + "}";
                    t.key = row->key_hs ? guid + "_hs" : guid;
                    rec->load_defaults();
                    t.settings = changed_settings(rec->serialize());
                }
            }
        }
        delete c;
        if (t.addrs > 0 || t.logic_type)
            out.append(t);
        ++seq;
    }
    return out;
}

// Read once: the type table does not change while the tests run.
const QList<Shown_Type> &shown_types()
{
    static const QList<Shown_Type> types = read_shown_types();
    return types;
}

QByteArray block_guid(const Shown_Type &t) { return "{block-" + QByteArray::number(t.typ) + "}"; }

ZT_GUI_Control control_record(const Shown_Type &t, int seq, int cell, bool late)
{
    ZT_GUI_Control r;
    r.m_typ = t.typ;
    r.m_str_guid = "{c-" + QByteArray(late ? "b" : "a") + QByteArray::number(t.typ) + "}";
    r.m_x = (cell % k_columns) * k_cell_w + 5;
    r.m_y = (cell / k_columns) * k_cell_h + 5;
    r.m_width = k_cell_w - 10;
    r.m_height = k_cell_h - 10;
    for (int i = 0; i < t.addrs; ++i) {
        ZT_GUI_Control::_addr a;
        a.m_addr = link_addr(seq, i);
        r.m_list_addr.append(a);
    }
    if (t.logic_type) {
        while (r.m_list_param.size() <= int(t.link_param)) {
            ZT_GUI_Control::_param p;
            p.m_use_it = -1;
            r.m_list_param.append(p);
        }
        r.m_list_param[int(t.link_param)].m_str_value = block_guid(t);
        r.m_list_param[int(t.link_param)].m_use_it = 1;
    }
    return r;
}

// Pages "a<n>" (built before the values come) and then "b<n>" (built late),
// each with the same controls.
bool write_project(const QString &path, const QList<Shown_Type> &types, const ZT_Routes::_route &route)
{
    ZT_Project_Store store;
    if (!app_start_project(store, path.toUtf8(), k_guid, 1000, {route}))
        return false;
    ZT_LOGIC_Page logic;
    logic.m_str_guid = "{logic}";
    for (int seq = 0; seq < types.size(); ++seq) {
        const Shown_Type &t = types[seq];
        for (int i = 0; i < t.addrs; ++i) {
            const ZT_Addr a = link_addr(seq, i);
            store.m_addr_tree.add_or_update_addr_db(
                ZT_Addr_Db(a.hg, a.mg, a.ug, "Wert " + QByteArray::number(seq) + "/" + QByteArray::number(i), 9));
        }
        if (t.logic_type) {
            ZT_LOGIC_Control b;
            b.m_typ = t.logic_type;
            b.m_str_guid = block_guid(t);
            b.m_str_guid_parent_page = logic.m_str_guid;
            logic.m_list_control.append(b);
        }
    }
    store.m_logic_pages.append(logic);
    const int pages = (types.size() + k_per_page - 1) / k_per_page;
    for (int late = 0; late < 2; ++late)
        for (int n = 0; n < pages; ++n) {
            ZT_GUI_Page p;
            p.m_str_guid = QByteArray(late ? "{b" : "{a") + QByteArray::number(n) + "}";
            p.m_width = k_columns * k_cell_w;
            p.m_height = (k_per_page / k_columns) * k_cell_h;
            for (int k = 0; k < k_per_page && n * k_per_page + k < types.size(); ++k) {
                const int seq = n * k_per_page + k;
                ZT_GUI_Control c = control_record(types[seq], seq, k, late != 0);
                c.m_str_guid_parent_page = p.m_str_guid;
                p.m_list_control.append(c);
            }
            store.m_gui_pages.append(p);
        }
    const bool ok = store.save(false, true);
    store.close_project();
    return ok;
}

CZT_Gui_Control *find_control(CZT_Gui_Control_Container *page, int typ)
{
    if (!page)
        return nullptr;
    for (CZT_Gui_Control *c : page->m_list_controls)
        if (c->m_record.m_typ == typ && c->parentWidget() == page)
            return c;
    return nullptr;
}

// Telegrams (13) and settings writes (602) that reached the fake, as the
// text of each; a marker round trip first, so that all have arrived.
QStringList writes(Fake_Controller &fake)
{
    g_network_client->send_cmd(2000);
    if (!fake.wait_for_message(2000))
        return {QStringLiteral("no marker")};
    QStringList out;
    for (const tt::Fake_Message &m : fake.received()) {
        if (m.id() == 13) {
            ZT_Addr_Tgm tgm;
            tgm.assign_wire(m.payload.constData(), m.payload.size());
            out << QString::fromLatin1(tgm.to_text("13"));
        } else if (m.id() == 602 || m.id() == 600) {
            out << QString::number(m.id()) + QLatin1Char(' ') + QString::fromUtf8(m.payload);
        }
    }
    fake.clear_received();
    return out;
}

struct Tree_Values {
    QList<QPair<ZT_Addr, QByteArray>> data;
    void take(const QList<Shown_Type> &types)
    {
        data.clear();
        for (int seq = 0; seq < types.size(); ++seq)
            for (int i = 0; i < types[seq].addrs; ++i)
                if (ZT_Addr_Db *e = g_project_store->m_addr_tree.find_addr_db(link_addr(seq, i)))
                    data.append({e->address(),
                                 QByteArray(reinterpret_cast<const char *>(e->get_data()), k_addr_data_size)});
    }
    void put_back() const
    {
        for (const auto &d : data)
            if (ZT_Addr_Db *e = g_project_store->m_addr_tree.find_addr_db(d.first))
                std::memcpy(e->get_data(), d.second.constData(), k_addr_data_size);
    }
};

void close_popups(CZT_Gui_Control *c)
{
    for (ZT_Gui_Popup_Iface *p : c->m_list_popups)
        if (p->popup_widget() && p->popup_widget()->isVisible())
            p->popup_widget()->hide();
    set_zt_popup_open(false);
}

// A press and release at the middle: what the control sends then.
void settle(CZT_Forgel_Main_App &w);

QStringList press_writes(CZT_Forgel_Main_App &w, Fake_Controller &fake, CZT_Gui_Control *c, const Tree_Values &tree)
{
    tree.put_back();
    fake.clear_received();
    const QPoint mid(c->width() / 2, c->height() / 2);
    app_tap(c, mid);
    settle(w); // what a control sends on its ticks after the press
    const QStringList out = writes(fake);
    close_popups(c);
    tree.put_back();
    return out;
}

void settle(CZT_Forgel_Main_App &w)
{
    for (int i = 1; i <= 30; ++i) {
        w.tick(100);
        if (i % 3 == 0)
            w.tick(300);
    }
    QCoreApplication::processEvents();
}
} // namespace

// Records the addresses handed to the desktop.
class Url_Recorder : public QObject {
    Q_OBJECT
public:
    QStringList urls;
public slots:
    void open(const QUrl &url) { urls << url.toString(); }
};

class Tst_App_Late_Pages : public QObject, private App_Online_Fixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void late_page_shows_what_arrived_before();
    void late_room_climate_dial_starts_from_set_point();
    void late_page_button_takes_no_edge();
    void acting_types_are_marked();
    void never_shown_page_acts_data();
    void never_shown_page_acts();
};

void Tst_App_Late_Pages::init()
{
    QVERIFY(fixture_up());
}

void Tst_App_Late_Pages::cleanup()
{
    fixture_down();
}

void Tst_App_Late_Pages::late_page_shows_what_arrived_before()
{
    const tt::Scoped_Value<bool> app(g_app_mode, true); // as start-up sets it
    zt_register_visual_controls();
    const QList<Shown_Type> types = shown_types();
    QVERIFY(types.size() > 40);
    QVERIFY(write_project(m_local, types, app_route(m_fake->host_port())));
    Quiet_App w;
    QVERIFY(log_in_equal(w, k_guid));
    const int pages = (types.size() + k_per_page - 1) / k_per_page;
    QCOMPARE(w.pages().size(), 2 * pages);
    // The early pages are built now, before the values come.
    for (int n = 0; n < pages; ++n) {
        w.goPage(n);
        QVERIFY(!w.pages().at(n)->controls_deferred());
    }
    // The late ones wait to be shown, but for a page holding a control
    // that acts on an arriving value: that one is built with the pages.
    for (int n = 0; n < pages; ++n) {
        CZT_Gui_Control_Container *late = w.pages().at(pages + n);
        QCOMPARE(late->controls_deferred(), !CZT_Gui_Page_Set::page_acts_on_values(late->m_page));
    }
    // The values and settings strings, then a marker round trip.
    for (int seq = 0; seq < types.size(); ++seq) {
        const Shown_Type &t = types[seq];
        for (int i = 0; i < t.addrs; ++i) {
            const ZT_Addr a = link_addr(seq, i);
            ZT_Addr_Db e(a.hg, a.mg, a.ug, "v", 9);
            e.set_value(link_value(seq, i));
            ZT_Addr_Tgm tgm;
            tgm.fill_from_addr_db(e, ZT_TGM_CMD_WRITE, 2, 4, ZT_Addr());
            m_fake->send_message(13, QByteArray(tgm.wire_data(), tgm.wire_length()));
        }
        if (t.logic_type)
            m_fake->send_message(601, Fake_Controller::text(t.key + ';' + t.settings));
    }
    m_fake->send_message(35);
    QVERIFY(m_fake->wait_for_message(1198));
    m_fake->clear_received();
    QCOMPARE(w.pages().at(0)->controls_deferred(), false);

    Tree_Values tree;
    tree.take(types);
    QStringList differ;
    int compared = 0;
    for (int n = 0; n < pages; ++n) {
        w.goPage(n);
        settle(w);
        QList<QImage> early_images;
        QList<QStringList> early_writes;
        for (int k = 0; k < k_per_page && n * k_per_page + k < types.size(); ++k) {
            CZT_Gui_Control *c = find_control(w.pages().at(n), types[n * k_per_page + k].typ);
            QVERIFY(c);
            early_images << c->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        }
        for (int k = 0; k < k_per_page && n * k_per_page + k < types.size(); ++k)
            early_writes << press_writes(w, *m_fake, find_control(w.pages().at(n), types[n * k_per_page + k].typ), tree);
        w.goPage(pages + n); // built now
        CZT_Gui_Control_Container *late = w.pages().at(pages + n);
        QVERIFY(!late->controls_deferred());
        settle(w);
        for (int k = 0; k < k_per_page && n * k_per_page + k < types.size(); ++k) {
            const int typ = types[n * k_per_page + k].typ;
            CZT_Gui_Control *c = find_control(late, typ);
            QVERIFY(c);
            const QImage image = c->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            // The sequence symbol of a running colour sequence turns on the
            // tick: its angle counts the ticks since the value came.
            const bool turning = typ == 1526;
            if (!turning && image != early_images[k]) {
                differ << QStringLiteral("type %1: painted image").arg(typ);
                early_images[k].save(tarno_test::shot_path(QStringLiteral("late_pages"), QStringLiteral("%1_early.png").arg(typ)));
                image.save(tarno_test::shot_path(QStringLiteral("late_pages"), QStringLiteral("%1_late.png").arg(typ)));
            }
            const QStringList sent = press_writes(w, *m_fake, c, tree);
            if (sent != early_writes[k])
                differ << QStringLiteral("type %1: writes %2 | %3")
                              .arg(typ)
                              .arg(early_writes[k].join(QLatin1Char(',')), sent.join(QLatin1Char(',')));
            ++compared;
        }
    }
    QCOMPARE(compared, types.size());
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1Char('\n'))));
}

// The resident's road: Soll Komfort 21.5 arrives right after 33, the page
// with the room-climate tile is opened later; the set-point popup shows
// 21.5 and its first step up writes 22.0, not the minimum.
void Tst_App_Late_Pages::late_room_climate_dial_starts_from_set_point()
{
    const tt::Scoped_Value<bool> app(g_app_mode, true);
    zt_register_visual_controls();
    Shown_Type t;
    for (const Shown_Type &s : shown_types())
        if (s.typ == CZT_Gui_Control_App_Hausstatus_Raumregler::k_gui_type)
            t = s;
    QCOMPARE(t.typ, 1507);
    QVERIFY(write_project(m_local, {t}, app_route(m_fake->host_port())));
    Quiet_App w;
    QVERIFY(log_in_equal(w, k_guid));
    QCOMPARE(w.pages().size(), 2);
    QVERIFY(w.pages().at(1)->controls_deferred());
    ZT_Addr_Db e(20, 0, 2, "Soll", 9);
    e.set_value(21.5);
    ZT_Addr_Tgm tgm;
    tgm.fill_from_addr_db(e, ZT_TGM_CMD_WRITE, 2, 4, ZT_Addr());
    m_fake->send_message(13, QByteArray(tgm.wire_data(), tgm.wire_length()));
    m_fake->send_message(601, Fake_Controller::text(t.key + ';' + t.settings));
    m_fake->send_message(35);
    QVERIFY(m_fake->wait_for_message(1198));
    m_fake->clear_received();
    w.goPage(1);
    auto *tile = qobject_cast<CZT_Gui_Control_App_Hausstatus_Raumregler *>(find_control(w.current_page(), 1507));
    QVERIFY(tile);
    QVERIFY(tile->m_settings.is_received());
    // A tap on the dial opens the popup, a drag up on its dial steps once.
    const QPoint dial = tile->m_rect_dial.center().toPoint();
    QTest::mousePress(tile, Qt::LeftButton, Qt::NoModifier, dial);
    QTest::mouseRelease(tile, Qt::LeftButton, Qt::NoModifier, dial);
    CZT_Gui_Control_App_Hausstatus_Raumregler_Popup *popup = tile->m_popup;
    QVERIFY(popup && popup->isVisible());
    const QPoint from = popup->m_rect_dial.center().toPoint();
    const QPoint to = from - QPoint(0, int(popup->m_rect_dial.height() / 8));
    app_send_mouse(popup, QEvent::MouseButtonPress, from);
    app_send_mouse(popup, QEvent::MouseMove, to);
    app_send_mouse(popup, QEvent::MouseButtonRelease, to);
    QList<double> values;
    g_network_client->send_cmd(2000);
    QVERIFY(m_fake->wait_for_message(2000));
    for (const tt::Fake_Message &m : m_fake->received(13)) {
        ZT_Addr_Tgm sent;
        sent.assign_wire(m.payload.constData(), m.payload.size());
        if (!(sent.m_addr_group == ZT_Addr(20, 0, 2)))
            continue;
        ZT_Addr_Db v(20, 0, 2, "v", 9);
        v.set_data_from_tgm(sent);
        values << v.get_value();
    }
    QCOMPARE(values, (QList<double>{22.0}));
}

// A page-change button with the automatic change on a rising edge, on a
// page not shown: it turns to its target on the edge all the same (its page
// is built with the pages); opening its page is no edge, so the page stays;
// the next rising edge turns to the target as before.
void Tst_App_Late_Pages::late_page_button_takes_no_edge()
{
    const tt::Scoped_Value<bool> app(g_app_mode, true);
    zt_register_visual_controls();
    {
        ZT_Project_Store store;
        QVERIFY(store.load(m_local.toUtf8()));
        store.reset();
        store.create_tables();
        store.m_project.m_str_gud = k_guid;
        store.m_project.m_tm_modified = 1000;
        store.m_routes.m_list_route = {app_route(m_fake->host_port())};
        store.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(20, 0, 1, "Klingel", 1));
        for (const char *guid : {"{a}", "{b}", "{c}"}) {
            ZT_GUI_Page p;
            p.m_str_guid = guid;
            store.m_gui_pages.append(p);
        }
        ZT_GUI_Control c;
        c.m_typ = 121;
        c.m_str_guid = "{button}";
        c.m_str_guid_parent_page = "{b}";
        c.m_width = 200;
        c.m_height = 60;
        ZT_GUI_Control::_addr a;
        a.m_addr = ZT_Addr(20, 0, 1);
        c.m_list_addr.append(a);
        while (c.m_list_param.size() <= 13) {
            ZT_GUI_Control::_param prm;
            prm.m_use_it = 1;
            c.m_list_param.append(prm);
        }
        c.m_list_param[11].m_str_value = "{c}"; // target page
        c.m_list_param[13].m_str_value = "0";   // on a rising edge
        store.m_gui_pages[1].m_list_control.append(c);
        QVERIFY(store.save(false, true));
        store.close_project();
    }
    Quiet_App w;
    QVERIFY(log_in_equal(w, k_guid));
    auto bit = [this](int v) {
        m_fake->clear_received();
        m_fake->send_message(13, Fake_Controller::telegram(20, 0, 1, QByteArray(1, char(v)), ZT_TGM_CMD_WRITE, 1));
        m_fake->send_message(35);
        return m_fake->wait_for_message(1198);
    };
    QVERIFY(!w.pages().at(1)->controls_deferred());
    QVERIFY(w.current_page() == w.pages().at(0));
    QVERIFY(bit(1));
    QVERIFY(w.current_page() == w.pages().at(2));
    w.goPage(1);
    QVERIFY(w.current_page() == w.pages().at(1));
    QVERIFY(bit(1)); // no edge
    QVERIFY(w.current_page() == w.pages().at(1));
    QVERIFY(bit(0));
    QVERIFY(w.current_page() == w.pages().at(1));
    QVERIFY(bit(1));
    QVERIFY(w.current_page() == w.pages().at(2));
}

namespace {
// The types of the control table that act on an arriving value.
const QList<int> k_acting_types{20, 111, 121, 123, 124, 202, 210, 1505, 1515};
const QByteArray k_clock_guid = "{clock-1}";
const ZT_Addr k_act_addr(20, 0, 1);   // the value the control acts on
const ZT_Addr k_clock_lock(20, 0, 2); // the clock's lock

ZT_GUI_Control::_param act_param(const QByteArray &value)
{
    ZT_GUI_Control::_param p;
    p.m_use_it = 1;
    p.m_str_value = value;
    return p;
}

void put_param(ZT_GUI_Control &c, int index, const QByteArray &value)
{
    while (c.m_list_param.size() <= index) {
        ZT_GUI_Control::_param p;
        p.m_use_it = -1;
        c.m_list_param.append(p);
    }
    c.m_list_param[index] = act_param(value);
}

// The control of a type, set up to act on k_act_addr (the clocks on their
// clock's lock).
ZT_GUI_Control acting_control(int typ)
{
    ZT_GUI_Control c;
    c.m_typ = typ;
    c.m_str_guid = "{acting}";
    c.m_str_guid_parent_page = "{b}";
    c.m_x = 10;
    c.m_y = 10;
    c.m_width = 240;
    c.m_height = 80;
    int link = 0; // the index of the link that is acted on
    switch (typ) {
    case 20: // alarm display: the alarm status turns to its page
        link = 3;
        put_param(c, 7, "1");
        break;
    case 121: // page-change button, on a rising edge to page c
        put_param(c, 11, "{c}");
        put_param(c, 13, "0");
        break;
    case 123: // programme button, on a rising edge
        put_param(c, 6, "http://127.0.0.1/tuer");
        put_param(c, 7, "0");
        break;
    case 124: // sound button, on a rising edge
        put_param(c, 6, "a.wav");
        put_param(c, 7, "0");
        break;
    case 202:
    case 1515: // popup button by value, on a rising edge
        put_param(c, 8, "0");
        break;
    case 111: // time-switch tiles follow the clock
        put_param(c, 7, k_clock_guid);
        break;
    case 1505:
        put_param(c, 10, k_clock_guid);
        break;
    default: break;
    }
    if (typ != 111 && typ != 1505) {
        for (int i = 0; i <= link; ++i) {
            ZT_GUI_Control::_addr a;
            if (i == link)
                a.m_addr = k_act_addr;
            c.m_list_addr.append(a);
        }
    }
    return c;
}

// Pages a (shown first), b (the acting control) and c; the address, the
// clock, the files the controls use.
bool write_acting_project(const QString &path, int typ, const ZT_Routes::_route &route)
{
    ZT_Project_Store store;
    if (!app_start_project(store, path.toUtf8(), k_guid, 1000, {route}))
        return false;
    store.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(k_act_addr.hg, k_act_addr.mg, k_act_addr.ug, "Wert", 9));
    store.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(k_clock_lock.hg, k_clock_lock.mg, k_clock_lock.ug, "Sperre", 1));
    ZT_Settings_Clock::Clock clock;
    clock.m_active = 1;
    clock.m_str_name = "Heizung";
    clock.m_str_guid = k_clock_guid;
    clock.m_addr_db_lock = k_clock_lock;
    store.m_settings_clock.m_list_clock.append(clock);
    store.m_settings_clock.serialize();
    for (const char *guid : {"{a}", "{b}", "{c}"}) {
        ZT_GUI_Page p;
        p.m_str_guid = guid;
        p.m_width = 1000;
        p.m_height = 600;
        store.m_gui_pages.append(p);
    }
    store.m_gui_pages[1].m_list_control.append(acting_control(typ));
    // Embedded files are written by the save.
    bool ok = store.put_file(QByteArray("a.wav"), QByteArray("RIFF....WAVEfmt "));
    ok = ok && store.put_file(QByteArray("de.lng"), QByteArray("x"));
    ok = ok && store.put_file(QByteArray("en.lng"), QByteArray("x"));
    ok = ok && store.save(false, true);
    store.close_project();
    return ok;
}

QByteArray value_telegram(const ZT_Addr &a, double v, int typ)
{
    ZT_Addr_Db e(a.hg, a.mg, a.ug, "v", typ);
    e.set_value(v);
    ZT_Addr_Tgm tgm;
    tgm.fill_from_addr_db(e, ZT_TGM_CMD_WRITE, 2, 4, ZT_Addr());
    return QByteArray(tgm.wire_data(), tgm.wire_length());
}
} // namespace

void Tst_App_Late_Pages::acting_types_are_marked()
{
    // The rows below are the types the table marks, and each acts on a
    // value through restoring_values' guard.
    QList<int> marked;
    int count = 0;
    const ZT_Gui_Type *rows = gui_types(&count);
    for (int i = 0; i < count; ++i)
        if (rows[i].flags & k_gui_type_acts_on_value)
            marked << rows[i].id;
    QCOMPARE(marked, k_acting_types);
}

void Tst_App_Late_Pages::never_shown_page_acts_data()
{
    QTest::addColumn<int>("typ");
    for (int typ : k_acting_types)
        QTest::newRow(qPrintable(QStringLiteral("type %1").arg(typ))) << typ;
}

// A page never shown since log-in: its control acts on the value that
// arrives as it would shown.
void Tst_App_Late_Pages::never_shown_page_acts()
{
    QFETCH(int, typ);
    const tt::Scoped_Value<bool> app(g_app_mode, true);
    zt_register_visual_controls();
    {
        QSettings s(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
        s.setValue(QStringLiteral("m_allow_program_start"), 1);
        s.sync();
    }
    // What the programme and sound buttons run, recorded.
    struct Seams {
        Url_Recorder urls;
        QStringList played;
        Seams()
        {
            QDesktopServices::setUrlHandler(QStringLiteral("http"), &urls, "open");
            set_sound_player([this](const QString &path) { played << path; });
        }
        ~Seams()
        {
            set_sound_player(nullptr);
            QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        }
    } seams;
    QVERIFY(write_acting_project(m_local, typ, app_route(m_fake->host_port())));
    {
        Quiet_App w;
        QVERIFY(log_in_equal(w, k_guid));
        QCOMPARE(w.pages().size(), 3);
        QVERIFY(w.current_page() == w.pages().at(0));
        // the update ends: online
        m_fake->send_message(35);
        QVERIFY(m_fake->wait_for_message(1198));
        m_fake->clear_received();
        const QString language = w.m_str_language_usr;
        if (typ == 111 || typ == 1505) {
            m_fake->send_message(13, Fake_Controller::telegram(k_clock_lock.hg, k_clock_lock.mg, k_clock_lock.ug,
                                                               QByteArray(1, char(1)), ZT_TGM_CMD_WRITE, 1));
        } else if (typ == 210) {
            // the other of the project's two languages
            m_fake->send_message(13, value_telegram(k_act_addr, language == QLatin1String("de") ? 1 : 0, 9));
        } else {
            m_fake->send_message(13, value_telegram(k_act_addr, 0, 9));
            m_fake->send_message(13, value_telegram(k_act_addr, 1, 9));
        }
        m_fake->send_message(35);
        QVERIFY(m_fake->wait_for_message(1198));
        switch (typ) {
        case 20:
        case 202:
        case 1515: QVERIFY(w.current_page() == w.pages().at(1)); break;
        case 121: QVERIFY(w.current_page() == w.pages().at(2)); break;
        case 123: QCOMPARE(seams.urls.urls, QStringList{QStringLiteral("http://127.0.0.1/tuer")}); break;
        case 124: QCOMPARE(seams.played.size(), 1); break;
        case 210:
            QCOMPARE(w.m_str_language_usr, language == QLatin1String("de") ? QStringLiteral("en") : QStringLiteral("de"));
            break;
        case 111:
        case 1505:
            // the clock's lock turned it to manual, and that went out
            QCOMPARE(m_fake->count(180), 1);
            break;
        default: QFAIL("a type without a row"); break;
        }
    }
}

TARNO_TEST_MAIN(Tst_App_Late_Pages)

#include "tst_app_late_pages.moc"
