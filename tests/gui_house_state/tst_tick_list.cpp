// The page ticks only the controls on its tick list. Every control type of
// the type table, pressed, held, released, fed telegrams, with its popups
// pressed and hidden: whenever its tick has work it is on the list, so a
// hold still fires, a countdown still runs out and a popup still closes
// when only the page ticks it. An idle page of many controls visits none of
// them per tick, counted by probe controls of the test, and doubling the
// controls does not add a visit.
#include "house_state_test_support.h"

#include <QTimer>
#include <cstdio>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/classic/zt_gui_control_popup_button.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "gui/framework/zt_gui_popup_iface.h"
#include "gui/framework/zt_logic_link.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_seitenwechsel_slider.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/tiles/zt_gui_control_app_dimmer.h"
#include "gui/tiles/zt_gui_control_app_scene.h"
#include "gui/tiles/zt_gui_control_popup_keyboards.h"
#include "gui/tiles/zt_gui_control_popup_msgbox.h"
#include "gui/tiles/zt_gui_operator_tiles.h"
#include "gui/tiles/zt_gui_page_target_menu.h"
#include "model/zt_gui_types.h"
#include "support/test_registry.h"

using namespace house_state_test;

namespace {

const int k_links = 8;

ZT_Addr link_addr(int i)
{
    return ZT_Addr(6, 0, 1 + i);
}

// A control of the test that counts what the page asks of it.
class Probe : public CZT_Gui_Control {
public:
    Probe(CZT_Gui_Control_Container *page, const ZT_GUI_Control &r) : CZT_Gui_Control(page, r) {}
    QString help_page() override { return QString(); }
    void tick(int ms) override
    {
        ++ticks;
        if (ms == 100 && work > 0)
            --work;
        CZT_Gui_Control::tick(ms);
    }
    bool needs_tick() const override
    {
        ++asked;
        return work > 0 || CZT_Gui_Control::needs_tick();
    }
    int ticks = 0;
    mutable int asked = 0;
    int work = 0; // 100 ms ticks of work left
};

// The main window's fan-out: 100 ms every time, the longer ticks on every
// 3rd, 5th, 10th, 50th and 100th.
class Fanout {
public:
    void step(CZT_Gui_Control_Container *page)
    {
        ++m_n;
        page->tick(100);
        for (int ms : {300, 500, 1000, 5000, 10000})
            if (m_n % (ms / 100) == 0)
                page->tick(ms);
    }

private:
    int m_n = 0;
};

QList<int> made_types()
{
    QList<int> out;
    int n = 0;
    const ZT_Gui_Type *rows = gui_types(&n);
    for (int i = 0; i < n; ++i)
        if (rows[i].maker)
            out.append(rows[i].id);
    return out;
}

} // namespace

class Tst_Tick_List : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void every_type_data();
    void every_type();
    void hold_and_timeout_through_the_page_data();
    void hold_and_timeout_through_the_page();
    void idle_page_visits_nothing();

private:
    // A world with the link addresses (1-bit values).
    std::unique_ptr<Tile_World> new_world();
    void feed(CZT_Gui_Control_Container *page, double value);
    // Fails when the control's tick has work and it is not on the list.
    bool check(CZT_Gui_Control *c, const char *step, QString *why);

    QTimer m_closer;
};

void Tst_Tick_List::initTestCase()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
        if (type == QtFatalMsg)
            abort();
    });
    register_operator_tiles();
    register_house_state_tiles();
    register_classic_controls();
    set_classic_notice_runner([](CZT_Gui_Control *, const QString &) {});
    set_popup_notice_runner([](CZT_Gui_Control *, const QString &) {});
    set_popup_link_runner([](QMenu *) { return -1; });
    set_logic_link_runner([](QMenu *) { return QString(); });
    set_page_target_runner([](QMenu *) { return QString(); });
    set_page_dialog_runner([](QDialog *) { return 0; });
    // Anything modal that a tap opens is closed again at once.
    m_closer.setInterval(0);
    connect(&m_closer, &QTimer::timeout, this, []() {
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
        if (QWidget *w = QApplication::activePopupWidget())
            w->close();
    });
    m_closer.start();
}

void Tst_Tick_List::cleanupTestCase()
{
    m_closer.stop();
    set_classic_notice_runner(nullptr);
    set_popup_notice_runner(nullptr);
    set_popup_link_runner(nullptr);
    set_logic_link_runner(nullptr);
    set_page_target_runner(nullptr);
    set_page_dialog_runner(nullptr);
}

std::unique_ptr<Tile_World> Tst_Tick_List::new_world()
{
    std::unique_ptr<Tile_World> w(new Tile_World);
    for (int i = 0; i < k_links; ++i) {
        const ZT_Addr a = link_addr(i);
        w->add_addr(a.hg, a.mg, a.ug, "Kanal", 1);
    }
    w->m_host.m_pages = {w->page()};
    return w;
}

void Tst_Tick_List::feed(CZT_Gui_Control_Container *page, double value)
{
    for (int i = 0; i < k_links; ++i) {
        if (ZT_Addr_Db *e = g_project_store->m_addr_tree.find_addr_db(link_addr(i)))
            e->set_value(value);
        ZT_Addr_Tgm tgm;
        tgm.m_cmd = ZT_TGM_CMD_WRITE;
        tgm.m_addr_group = link_addr(i);
        page->forward_telegram(tgm);
    }
}

bool Tst_Tick_List::check(CZT_Gui_Control *c, const char *step, QString *why)
{
    if (!c->needs_tick() || c->on_tick_list())
        return true;
    *why = QStringLiteral("%1: its tick has work, it is not on the page's tick list").arg(QLatin1String(step));
    return false;
}

void Tst_Tick_List::every_type_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("workbench");
    for (int id : made_types()) {
        QTest::newRow(qPrintable(QStringLiteral("%1 operator").arg(id))) << id << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 workbench play").arg(id))) << id << true;
    }
}

void Tst_Tick_List::every_type()
{
    QFETCH(int, id);
    QFETCH(bool, workbench);
    std::unique_ptr<Tile_World> world = new_world();
    world->m_host.m_app = !workbench;
    g_app_mode = !workbench;
    CZT_Gui_Control_Container *page = world->page();
    ZT_GUI_Control r = tile_record(id, 240, 160);
    r.m_x = 10;
    r.m_y = 10;
    for (int i = 0; i < k_links; ++i)
        set_addr(r, i, link_addr(i));
    CZT_Gui_Control *c = page->create_control(r, true);
    QVERIFY(c);
    page->rebuild_telegram_index();
    c->apply_properties();
    c->show();
    Fanout fan;
    QString why;
    auto ticks = [&](int n, const char *step) {
        for (int i = 0; i < n; ++i) {
            fan.step(page);
            if (!check(c, step, &why))
                return false;
        }
        return true;
    };
    QVERIFY2(check(c, "shown", &why), qPrintable(why));
    QVERIFY2(ticks(3, "shown, ticked"), qPrintable(why));
    feed(page, 1);
    QVERIFY2(check(c, "telegrams", &why), qPrintable(why));
    QVERIFY2(ticks(3, "after the telegrams"), qPrintable(why));
    for (const QPoint &at : {c->rect().center(), QPoint(4, 4), QPoint(c->width() - 5, c->height() - 5)}) {
        press(c, at);
        QVERIFY2(check(c, "pressed", &why), qPrintable(why));
        QVERIFY2(ticks(25, "held"), qPrintable(why));
        release(c, at);
        QVERIFY2(check(c, "released", &why), qPrintable(why));
        QVERIFY2(ticks(12, "after the release"), qPrintable(why));
    }
    send_mouse(c, QEvent::MouseButtonPress, c->rect().center(), Qt::RightButton);
    QVERIFY2(check(c, "right press", &why), qPrintable(why));
    QVERIFY2(ticks(12, "right press held"), qPrintable(why));
    send_mouse(c, QEvent::MouseButtonRelease, c->rect().center(), Qt::RightButton);
    QVERIFY2(ticks(12, "after the right release"), qPrintable(why));
    for (ZT_Gui_Popup_Iface *p : c->m_list_popups) {
        QWidget *w = p->popup_widget();
        if (!w || !w->isVisible())
            continue;
        QVERIFY2(c->on_tick_list(), "a popup is shown, its owner is not on the tick list");
        const QPoint in = w->rect().center();
        press(w, in);
        QVERIFY2(check(c, "popup pressed", &why), qPrintable(why));
        QVERIFY2(ticks(25, "popup held"), qPrintable(why));
        move(w, in + QPoint(10, 0));
        QVERIFY2(ticks(4, "popup dragged"), qPrintable(why));
        release(w, in + QPoint(10, 0));
        QVERIFY2(ticks(12, "popup released"), qPrintable(why));
        w->hide();
        QVERIFY2(ticks(12, "popup hidden"), qPrintable(why));
    }
    feed(page, 0);
    QVERIFY2(ticks(3, "values back to 0"), qPrintable(why));
    world->m_sv->hide();
    QVERIFY2(ticks(12, "page hidden"), qPrintable(why));
    world->m_sv->show();
    QVERIFY2(check(c, "page shown again", &why), qPrintable(why));
    QVERIFY2(ticks(12, "page shown again"), qPrintable(why));
    // The list never holds a control whose tick has no work after a tick.
    QCOMPARE(c->on_tick_list(), c->needs_tick());
}

// Holds, countdowns and popup timeouts that the page's tick alone moves on.
void Tst_Tick_List::hold_and_timeout_through_the_page_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("ticks");
    // operator dimmer (108) and scene (115) tiles, compact: a long press
    // opens their popup
    QTest::newRow("dimmer") << 108 << 12;
    QTest::newRow("scene") << 115 << 12;
}

void Tst_Tick_List::hold_and_timeout_through_the_page()
{
    QFETCH(int, id);
    QFETCH(int, ticks);
    std::unique_ptr<Tile_World> world = new_world();
    CZT_Gui_Control_Container *page = world->page();
    ZT_GUI_Control r = tile_record(id, 120, 120);
    set_addr(r, 0, link_addr(0));
    set_addr(r, 1, link_addr(1));
    set_param(r, 10, QByteArray::number(int(CZT_Gui_Control_App_Dimmer::Compact)));
    CZT_Gui_Control *c = page->create_control(r, true);
    c->apply_properties();
    c->show();
    Fanout fan;
    for (int i = 0; i < 5; ++i)
        fan.step(page);
    QCOMPARE(page->ticking_count(), 0);
    press(c, c->rect().center());
    QVERIFY(c->on_tick_list());
    auto shown = [c]() {
        for (ZT_Gui_Popup_Iface *p : c->m_list_popups)
            if (p->popup_widget() && p->popup_widget()->isVisible())
                return true;
        return false;
    };
    for (int i = 0; i < ticks && !shown(); ++i)
        fan.step(page);
    QVERIFY2(shown(), "the hold did not open the popup");
    release(c, c->rect().center());
    QVERIFY(c->on_tick_list()); // the popup is shown
    for (ZT_Gui_Popup_Iface *p : c->m_list_popups)
        if (p->popup_widget())
            p->popup_widget()->hide();
    fan.step(page);
    QCOMPARE(page->ticking_count(), 0);
    QVERIFY(!c->on_tick_list());

    // A message box with a timeout closes on the page's ticks alone.
    QPointer<CZT_Gui_Control_Popup_MsgBox_Ok> box = show_msgbox_ok(QStringLiteral("Hinweis"), c, 2000);
    QVERIFY(box->isVisible());
    QVERIFY(c->on_tick_list());
    int waited = 0;
    for (; waited < 40 && box && box->isVisible(); ++waited)
        fan.step(page);
    QVERIFY2(!box || !box->isVisible(), "the message box did not close on its timeout");
    QCOMPARE(waited, 20);
    fan.step(page);
    QCOMPARE(page->ticking_count(), 0);

    // A held key of the clock keyboard repeats on the page's ticks alone.
    using K = CZT_Gui_Control_Popup_Keyboard_Clock;
    auto *kb = new K(c);
    const bool days[7] = {};
    kb->set_value(days, 0, 0);
    kb->show_keyboard();
    const QPoint key = kb->m_list_key_rects[K::Key_Minute_Plus].center();
    press(kb, key);
    QCOMPARE(kb->m_sel_minute, 1);
    for (int i = 0; i < K::k_repeat_delay_ticks + 4; ++i)
        fan.step(page);
    QCOMPARE(kb->m_sel_minute, 6);
    release(kb, key);
    for (int i = 0; i < 10; ++i)
        fan.step(page);
    QCOMPARE(kb->m_sel_minute, 6);
    kb->hide();
    fan.step(page);
    QCOMPARE(page->ticking_count(), 0);
    delete kb;
}

void Tst_Tick_List::idle_page_visits_nothing()
{
    std::unique_ptr<Tile_World> world = new_world();
    CZT_Gui_Control_Container *page = world->page();
    page->setFixedSize(4000, 4000);
    // every type twice, between the probes
    int n = 0;
    QList<Probe *> probes;
    auto add_probes = [&](int count) {
        for (int i = 0; i < count; ++i) {
            ZT_GUI_Control pr = tile_record(0, 20, 20);
            pr.m_x = (n % 150) * 24;
            pr.m_y = 2000 + (n / 150) * 24;
            ++n;
            auto *p = new Probe(page, pr);
            page->m_list_controls.append(p);
            p->show();
            probes.append(p);
        }
    };
    int x = 0;
    for (int round = 0; round < 2; ++round)
        for (int id : made_types()) {
            add_probes(3);
            ZT_GUI_Control r = tile_record(id, 120, 80);
            r.m_x = (x % 30) * 125;
            r.m_y = (x / 30) * 85;
            ++x;
            for (int i = 0; i < k_links; ++i)
                set_addr(r, i, link_addr(i));
            CZT_Gui_Control *c = page->create_control(r, true);
            c->apply_properties();
            c->show();
        }
    page->rebuild_telegram_index();
    Fanout fan;
    // Whatever runs at the start (a first request, a blink) runs out.
    for (int i = 0; i < 700; ++i)
        fan.step(page);
    // Controls acting while shown stay on the list; nothing else.
    QList<int> shown_tickers;
    for (CZT_Gui_Control *c : page->m_list_controls) {
        QCOMPARE(c->on_tick_list(), c->needs_tick());
        if (c->on_tick_list())
            shown_tickers.append(c->m_record.m_typ);
    }
    const int listed = page->ticking_count();
    QCOMPARE(listed, shown_tickers.size());

    auto probe_visits = [&probes]() {
        qint64 v = 0;
        for (Probe *p : probes)
            v += p->ticks + p->asked;
        return v;
    };
    auto idle_visits = [&](int steps) {
        const qint64 before = probe_visits();
        for (int i = 0; i < steps; ++i)
            fan.step(page);
        return probe_visits() - before;
    };
    QCOMPARE(idle_visits(100), qint64(0));
    QVERIFY(probes.size() > 100);

    // Twice the probes: still no visit, the list no longer.
    add_probes(probes.size());
    fan.step(page);
    QCOMPARE(idle_visits(100), qint64(0));
    QCOMPARE(page->ticking_count(), listed);

    // A probe with three ticks of work joins, is ticked and leaves.
    Probe *p = probes.first();
    page->tick_join(p);
    fan.step(page);
    QCOMPARE(p->ticks, 0); // no work: not ticked, off the list
    QVERIFY(!p->on_tick_list());
    p->work = 3;
    p->update_tick();
    QVERIFY(p->on_tick_list());
    for (int i = 0; i < 5; ++i)
        fan.step(page);
    QCOMPARE(p->work, 0);
    QVERIFY(p->ticks >= 3);
    QVERIFY(!p->on_tick_list());
    QCOMPARE(page->ticking_count(), listed);
    std::fprintf(stderr, "%d controls and %d probes idle; on the tick list: %d (types %s)\n", int(page->m_list_controls.size()) - int(probes.size()),
          int(probes.size()), listed,
          qPrintable([&shown_tickers]() {
              QStringList s;
              for (int t : shown_tickers)
                  s << QString::number(t);
              return s.join(QLatin1Char(','));
          }()));
}

TARNO_TEST_MAIN(Tst_Tick_List)
#include "tst_tick_list.moc"
