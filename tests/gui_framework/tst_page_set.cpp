// Operator pages: which pages a route's user sees, fitting into the stack,
// home/next/previous/number/GUID navigation with the history, and the
// telegram index over all pages against the walk through every page.
#include <QStackedWidget>
#include <QtTest>
#include <memory>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_gui_page_set.h"
#include "store/zt_project_store.h"
#include "support/gui_test_host.h"
#include "support/test_registry.h"

namespace {

// GUIDs of the Recording controls that reported a hit, in call order. It is global and init() does
// not empty it, so a test clears it before each telegram it measures.
QList<QByteArray> g_hits;

// Leaves the hit decision to the base class and only logs it, so dispatch behaves as with a plain
// control. Because each hit is appended, comparing g_hits checks order and repeated deliveries as
// well as which controls were reached.
class Recording : public CZT_Gui_Control {
public:
    Recording(CZT_Gui_Control_Container *c, const ZT_GUI_Control &r) : CZT_Gui_Control(c, r) {}
    QString help_page() override { return QString(); }
    bool on_telegram(ZT_Addr_Tgm tgm) override
    {
        const bool hit = CZT_Gui_Control::on_telegram(tgm);
        if (hit)
            g_hits.append(m_record.m_str_guid);
        return hit;
    }
};

// A plain function, so that its address can be registered as the maker for control type 112.
CZT_Gui_Control *make_recording(CZT_Gui_Control_Container *c, const ZT_GUI_Control &r)
{
    return new Recording(c, r);
}

// Counts its ticks; acts on every tick while shown, and while a countdown
// of its own runs.
class Ticking : public CZT_Gui_Control {
public:
    Ticking(CZT_Gui_Control_Container *c, const ZT_GUI_Control &r) : CZT_Gui_Control(c, r) {}
    QString help_page() override { return QString(); }
    void tick(int ms) override
    {
        ++ticks;
        CZT_Gui_Control::tick(ms);
    }
    bool tick_running() const override { return running; }
    // The answer depends on state that can change without a call, so after setting running on a
    // hidden control the test calls update_tick() to have it evaluated again.
    bool needs_tick() const override { return isVisible() || running; }
    int ticks = 0;
    bool running = false;
};

CZT_Gui_Control *make_ticking(CZT_Gui_Control_Container *c, const ZT_GUI_Control &r)
{
    return new Ticking(c, r);
}

// An empty users list makes the page visible to every user of a route, so tests that are not about
// rights can leave it out.
ZT_GUI_Page page(const QByteArray &guid, int orientation, const QByteArray &users = QByteArray(), int w = 1024,
                 int h = 576)
{
    ZT_GUI_Page p;
    p.m_str_guid = guid;
    p.m_page_orientation = orientation;
    p.m_str_users = users;
    p.m_width = w;
    p.m_height = h;
    return p;
}

// Landscape pages "{<prefix>0}" ... each with one control of type 112
// ("{<prefix>N}c"), linked to a unless that is 0/0/0.
QList<ZT_GUI_Page> one_control_pages(const QByteArray &prefix, int n, const ZT_Addr &a)
{
    QList<ZT_GUI_Page> pages;
    for (int p = 0; p < n; ++p) {
        // With prefix "p" and p = 1 the page is "{p1}" and its control "{p1}c"; the suffix comes
        // after the brace.
        ZT_GUI_Page pg = page("{" + prefix + QByteArray::number(p) + "}", 0);
        ZT_GUI_Control c;
        c.m_typ = 112;
        c.m_str_guid = pg.m_str_guid + "c";
        // A null address leaves the address list empty, which suits tests that only need the
        // control to exist.
        if (!a.is_null()) {
            ZT_GUI_Control::_addr l;
            l.m_addr = a;
            c.m_list_addr.append(l);
        }
        pg.m_list_control.append(c);
        pages.append(pg);
    }
    return pages;
}

} // namespace

// QtTest calls init() before and cleanup() after each test function, and for each row of a
// data-driven one, so page set, history and stack never carry over between cases.
class Tst_Page_Set : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void visibility_data();
    void visibility();
    void no_route_no_pages();
    void current_page_only_when_visible();
    void fitting_data();
    void fitting();
    void zero_design_size();
    void navigation();
    void history_and_guids();
    void portrait_window_with_landscape_pages();
    void orientation_clears_history();
    void rebuild_clears_popup_flag();
    void telegram_index_equals_page_walk();
    void hidden_pages_built_when_shown();
    void ticks_reach_shown_and_counting_controls();

private:
    // Reads the stack's current widget, so it works while the stack is not on screen, where
    // current_page() gives null. Returns an empty GUID if there is no current page container.
    QByteArray current_guid() const;
    void build(const QList<ZT_GUI_Page> &pages, const QByteArray &user = "root");
    std::unique_ptr<ZT_Project_Store> m_store;
    std::unique_ptr<QStackedWidget> m_stack;
    std::unique_ptr<CZT_Gui_Page_Set> m_set;
    // A member, so the pointer build() hands to rebuild() stays valid after build() has returned.
    ZT_Routes::_route m_route;
    Gui_Test_Host m_host;
};

void Tst_Page_Set::init()
{
    m_store.reset(new ZT_Project_Store);
    m_host = Gui_Test_Host();
    m_host.m_store = m_store.get();
    m_stack.reset(new QStackedWidget);
    // The expected sizes in fitting() and zero_design_size() are worked out from this 1280 x 800
    // area.
    m_stack->resize(1280, 800);
    m_set.reset(new CZT_Gui_Page_Set(m_stack.get(), m_stack.get()));
    m_set->set_host(&m_host);
    // A global that outlives the page set; without this a GUID left by one test would be seen by
    // the next.
    g_last_left_page_guid.clear();
}

void Tst_Page_Set::cleanup()
{
    // Taken down in reverse order of creation: the set holds a pointer to the stack, and the host
    // it was given points at the store.
    m_set.reset();
    m_stack.reset();
    m_store.reset();
}

// The default user root sees all pages, so the page list given here is also the list the set
// shows, unless a test names another user.
void Tst_Page_Set::build(const QList<ZT_GUI_Page> &pages, const QByteArray &user)
{
    m_store->m_gui_pages = pages;
    m_route.m_str_user = user;
    m_set->rebuild(m_store.get(), &m_route, 0);
}

QByteArray Tst_Page_Set::current_guid() const
{
    auto *sv = qobject_cast<CZT_Gui_Control_Container_Sv *>(m_stack->currentWidget());
    return sv ? sv->m_container->m_page.m_str_guid : QByteArray();
}

void Tst_Page_Set::visibility_data()
{
    QTest::addColumn<QByteArray>("users");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<bool>("visible");
    // User lists are separated by ";;" and compared case-sensitively. An empty list admits
    // everyone, while an empty user name matches nothing in a filled list. Only the exact spelling
    // "root" bypasses the list.
    QTest::newRow("root sees all") << QByteArray("anna") << QByteArray("root") << true;
    QTest::newRow("empty list") << QByteArray() << QByteArray("bob") << true;
    QTest::newRow("listed") << QByteArray("anna;;bob") << QByteArray("bob") << true;
    QTest::newRow("listed first") << QByteArray("anna;;bob") << QByteArray("anna") << true;
    QTest::newRow("empty user") << QByteArray("anna;;bob") << QByteArray() << false;
    QTest::newRow("case") << QByteArray("anna") << QByteArray("Anna") << false;
    QTest::newRow("Root is not root") << QByteArray("anna") << QByteArray("Root") << false;
}

void Tst_Page_Set::visibility()
{
    QFETCH(QByteArray, users);
    QFETCH(QByteArray, user);
    QFETCH(bool, visible);
    ZT_Routes::_route r;
    r.m_str_user = user;
    QCOMPARE(CZT_Gui_Page_Set::is_page_visible(page("{a}", 0, users), &r), visible);
    // Page {x} has no user list and is always kept, so the count is 2 when {a} is visible and 1
    // when it is filtered out. This checks that rebuild() applies the same rule as
    // is_page_visible().
    build({page("{x}", 0), page("{a}", 0, users)}, user);
    QCOMPARE(m_set->pages().size(), visible ? 2 : 1);
}

void Tst_Page_Set::no_route_no_pages()
{
    m_store->m_gui_pages = {page("{x}", 0)};
    // Without a route even a page with an empty user list is dropped, and go_home() has to cope
    // with an empty stack.
    m_set->rebuild(m_store.get(), nullptr, 0);
    QCOMPARE(m_stack->count(), 0);
    QVERIFY(!m_set->current_page());
    m_set->go_home();
    QCOMPARE(m_stack->count(), 0);
}

// The current page is the shown one; a stack that is not on screen has none.
void Tst_Page_Set::current_page_only_when_visible()
{
    build({page("{a}", 0), page("{b}", 0)});
    QCOMPARE(m_stack->count(), 2);
    // init() never shows the stack, so it has a current widget here but still no current page.
    QVERIFY(!m_stack->isVisible());
    QVERIFY(!m_set->current_page());
    m_stack->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_stack.get()));
    QVERIFY(m_set->current_page() == m_set->pages().at(0));
    m_set->go_next();
    QVERIFY(m_set->current_page() == m_set->pages().at(1));
    m_stack->hide();
    QVERIFY(!m_set->current_page());
}

void Tst_Page_Set::fitting_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QSize>("size");
    // A landscape page keeps its proportions and takes the smaller factor: 1280/1024 = 1.25
    // against 800/576 = 1.39, giving 1280 x 720.
    QTest::newRow("landscape") << 0 << 1024 << 576 << 0 << QSize(1280, 720);
    // A portrait page fills the whole area; keeping its 600:1000 proportions would have given 480
    // x 800.
    QTest::newRow("portrait") << 1 << 600 << 1000 << 0 << QSize(1280, 800);
    QTest::newRow("bottom bar") << 0 << 1024 << 576 << 80 << QSize(1280, 720);
    // The bar leaves 720 of the 800 in height, so height now decides: 720/768 = 0.9375, and 1024
    // becomes 960. In the row before, 576 times 1.25 is exactly 720, so the bar changes nothing.
    QTest::newRow("bottom bar narrows") << 0 << 1024 << 768 << 80 << QSize(960, 720);
}

void Tst_Page_Set::fitting()
{
    QFETCH(int, orientation);
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, bar);
    QFETCH(QSize, size);
    build({page("{a}", orientation, QByteArray(), w, h)});
    CZT_Gui_Control_Container *c = m_set->pages().first();
    m_set->scale_page(c, bar);
    // Minimum and maximum are equal, which pins the page to the computed size.
    QCOMPARE(c->minimumSize(), size);
    QCOMPARE(c->maximumSize(), size);
}

void Tst_Page_Set::zero_design_size()
{
    build({page("{a}", 0, QByteArray(), 0, 0)});
    CZT_Gui_Control_Container *c = m_set->pages().first();
    // A zero design size gives no usable scale factor, so 100 x 100 takes its place. The smaller
    // of 1280/100 and 800/100 is 8, hence 800 x 800.
    QCOMPARE(c->m_page.m_width, 100);
    QCOMPARE(c->m_page.m_height, 100);
    QCOMPARE(c->maximumSize(), QSize(800, 800));
}

void Tst_Page_Set::navigation()
{
    build({page("{L0}", 0), page("{P0}", 1), page("{L1}", 0), page("{L2}", 0)});
    QCOMPARE(current_guid(), QByteArray("{L0}"));
    // Skips {P0}, which comes next in the stack but has the other orientation.
    m_set->go_next();
    QCOMPARE(current_guid(), QByteArray("{L1}"));
    m_set->go_next();
    m_set->go_next(); // no wrap-around
    QCOMPARE(current_guid(), QByteArray("{L2}"));
    m_set->go_prev();
    QCOMPARE(current_guid(), QByteArray("{L1}"));
    // Page numbers start at 0 and count only pages of the current orientation: 2 is {L2}, though
    // {L1} is at position 2 of the whole list.
    m_set->go_page(2);
    QCOMPARE(current_guid(), QByteArray("{L2}"));
    m_set->go_page(3); // fewer: nothing changes
    QCOMPARE(current_guid(), QByteArray("{L2}"));
    m_set->go_home();
    QCOMPARE(current_guid(), QByteArray("{L0}"));
    m_set->go_prev();
    QCOMPARE(current_guid(), QByteArray("{L0}"));
    // A change of orientation leaves {L0} for the first page that matches.
    m_set->set_orientation(1);
    QCOMPARE(current_guid(), QByteArray("{P0}"));
}

void Tst_Page_Set::history_and_guids()
{
    build({page("{A}", 0), page("{X}", 0), page("{B}", 0)});
    int logger = 0;
    m_set->m_logger_toggle = [&] { ++logger; };
    // The first GUID is the page being left and goes into the history; go_prev() then returns to
    // it, passing over {X}, which lies between the two in the stack.
    m_set->go_page_by_guid("{A}", "{B}");
    QCOMPARE(current_guid(), QByteArray("{B}"));
    m_set->go_prev();
    QCOMPARE(current_guid(), QByteArray("{A}"));
    // go_page() adds nothing to the history and the go_prev() above used up its entry, so the next
    // step back goes from {B} to its neighbour {X}.
    m_set->go_page(2);
    m_set->go_prev(); // empty history: stack order
    QCOMPARE(current_guid(), QByteArray("{X}"));
    m_set->go_page(0);
    m_set->go_page_by_guid("{A}", "{B}");
    m_set->go_page_by_guid("{B}", k_guid_back);
    QCOMPARE(current_guid(), QByteArray("{A}"));
    // This reserved GUID calls the toggle callback once and leaves the current page as it is.
    m_set->go_page_by_guid("{A}", k_guid_data_monitor);
    QCOMPARE(logger, 1);
    QCOMPARE(current_guid(), QByteArray("{A}"));
    m_set->go_page_by_guid("{A}", "{missing}");
    QCOMPARE(current_guid(), QByteArray("{A}"));
    // {A} must be in the history even after a jump that found no page; last() may not be called on
    // an empty list.
    QCOMPARE(m_set->m_history.last(), QStringLiteral("{A}"));
    // a history GUID without page falls back to stack order
    m_set->m_history = QStringList{QStringLiteral("{gone}")};
    m_set->go_page(1);
    m_set->go_prev();
    QCOMPARE(current_guid(), QByteArray("{A}"));
}

void Tst_Page_Set::portrait_window_with_landscape_pages()
{
    build({page("{L0}", 0), page("{L1}", 0)});
    m_set->go_page(1);
    m_set->set_orientation(1);
    QCOMPARE(current_guid(), QByteArray("{L1}")); // none matches: stays
    // With no page of the window's orientation, number, next and home work on the landscape pages
    // instead of finding nothing.
    m_set->go_page(0);
    m_set->go_next();
    QCOMPARE(current_guid(), QByteArray("{L1}"));
    m_set->go_home();
    QCOMPARE(current_guid(), QByteArray("{L0}"));
}

void Tst_Page_Set::orientation_clears_history()
{
    build({page("{A}", 0), page("{B}", 0), page("{C}", 0)});
    m_set->go_page_by_guid("{A}", "{C}");
    m_set->set_orientation(2);
    QVERIFY(m_set->m_history.isEmpty());
    // Back on {C}, a leftover history entry would lead to {A}; reaching {B} shows that stack order
    // was used.
    m_set->go_page(2);
    m_set->go_prev();
    QCOMPARE(current_guid(), QByteArray("{B}"));
}

void Tst_Page_Set::rebuild_clears_popup_flag()
{
    // The flag is global state outside the page set, so rebuild() has to reset it explicitly.
    set_zt_popup_open(true);
    build({page("{A}", 0)});
    QVERIFY(!zt_popup_open());
}

void Tst_Page_Set::telegram_index_equals_page_walk()
{
    register_gui_control_class(112, &make_recording);
    for (int i = 1; i <= 6; ++i) {
        ZT_Addr_Db e(3, 3, i, "E", 1);
        // Object 3/3/2 also listens to 3/3/5, so a telegram to 3/3/5 concerns controls linked to
        // either address.
        if (i == 2)
            e.add_listen_address(ZT_Addr(3, 3, 5));
        m_store->m_addr_tree.add_or_update_addr_db(e);
    }
    QList<ZT_GUI_Page> pages;
    for (int p = 0; p < 4; ++p) {
        // Orientations alternate, so half of the pages are not of the current orientation; the
        // index must cover them too.
        ZT_GUI_Page pg = page("{p" + QByteArray::number(p) + "}", p % 2);
        for (int i = 0; i < 6; ++i) {
            ZT_GUI_Control c;
            c.m_typ = 112;
            c.m_str_guid = pg.m_str_guid + QByteArray::number(i);
            ZT_GUI_Control::_addr a;
            // Yields 3/3/1 to 3/3/7: page 0 uses 1 to 6, page 3 uses 4, 5, 6, 7, 1, 2. Address
            // 3/3/7 has no entry in the address tree, which covers links to unknown objects.
            a.m_addr = ZT_Addr(3, 3, 1 + (p + i) % 7);
            c.m_list_addr.append(a);
            // One control per page also depends on a hide address, which the index must know
            // besides the linked addresses.
            if (i == 3)
                c.m_addr_hide = ZT_Addr(3, 3, 6);
            pg.m_list_control.append(c);
        }
        pages.append(pg);
    }
    build(pages);
    // Makes the controls of the hidden pages as well, so that both ways of forwarding work on all
    // four pages.
    gui_built_pages(m_set->pages());
    for (int cmd = 0; cmd < 3; ++cmd)
        for (int u = 0; u <= 8; ++u) {
            ZT_Addr_Tgm t;
            t.m_cmd = cmd;
            // u = 0 sends the null address and u = 8 one that no control uses, so misses are
            // compared as well as hits.
            t.m_addr_group = u ? ZT_Addr(3, 3, u) : ZT_Addr();
            g_hits.clear();
            m_set->forward_telegram_pages(t);
            // Copied before g_hits is cleared for the second run. The walk is the reference; the
            // index must give the same controls in the same order.
            const QList<QByteArray> walk = g_hits;
            g_hits.clear();
            m_set->forward_telegram(t);
            QCOMPARE(g_hits, walk);
            // Two empty lists would also compare equal, so known addresses with a nonzero command
            // must hit at least one control.
            if (cmd != 0 && u >= 1 && u <= 6)
                QVERIFY(!walk.isEmpty());
        }
    // The class registry is shared by the whole program; this keeps later tests from getting
    // Recording for type 112.
    register_gui_control_class(112, nullptr);
}

// A hidden page's controls are made when it is first shown, or when a
// control reads the pages' controls (gui_built_pages); once, and from then on
// the page's controls take telegrams.
void Tst_Page_Set::hidden_pages_built_when_shown()
{
    register_gui_control_class(112, &make_recording);
    m_store->m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(3, 3, 1, "E", 1));
    build(one_control_pages("p", 3, ZT_Addr(3, 3, 1)));
    ZT_Addr_Tgm t;
    t.m_cmd = ZT_TGM_CMD_WRITE;
    t.m_addr_group = ZT_Addr(3, 3, 1);
    // Reads the control lists directly, since going through gui_built_pages() would create the
    // very controls whose absence is checked.
    auto counts = [this] {
        QList<int> n;
        for (CZT_Gui_Control_Container *c : m_set->pages())
            n << c->m_list_controls.size();
        return n;
    };
    QCOMPARE(counts(), QList<int>({1, 0, 0}));
    g_hits.clear();
    m_set->forward_telegram(t);
    QCOMPARE(g_hits, QList<QByteArray>{"{p0}c"});
    m_set->go_next();
    QCOMPARE(current_guid(), QByteArray("{p1}"));
    // Shows {p1} a second time; its count staying at 1 below proves that controls are not made
    // again.
    m_set->go_prev();
    m_set->go_next();
    QCOMPARE(counts(), QList<int>({1, 1, 0}));
    g_hits.clear();
    m_set->forward_telegram(t);
    // {p0} is hidden by now but still takes the telegram: once built, a page stays reachable, and
    // hits come in page order.
    QCOMPARE(g_hits, QList<QByteArray>({"{p0}c", "{p1}c"}));
    gui_built_pages(m_set->pages());
    QCOMPARE(counts(), QList<int>({1, 1, 1}));
    g_hits.clear();
    m_set->forward_telegram(t);
    QCOMPARE(g_hits, QList<QByteArray>({"{p0}c", "{p1}c", "{p2}c"}));
    register_gui_control_class(112, nullptr);
}

// A tick reaches the controls that are shown and those of hidden pages whose
// countdown runs; a hidden control with nothing running is passed by.
void Tst_Page_Set::ticks_reach_shown_and_counting_controls()
{
    register_gui_control_class(112, &make_ticking);
    build(one_control_pages("t", 2, ZT_Addr()));
    // Needed because isVisible() is false for all controls until the stack itself is shown.
    m_stack->show();
    const QList<CZT_Gui_Control_Container *> all = gui_built_pages(m_set->pages());
    // The cast holds because type 112 is registered to make_ticking, and at(0) exists because
    // gui_built_pages() has filled the hidden page too.
    auto *shown = static_cast<Ticking *>(all[0]->m_list_controls.at(0));
    auto *hidden = static_cast<Ticking *>(all[1]->m_list_controls.at(0));
    QVERIFY(shown->isVisible());
    QVERIFY(!hidden->isVisible());
    for (int ms : {100, 300, 1000})
        m_set->tick(ms);
    QCOMPARE(shown->ticks, 3);
    QCOMPARE(hidden->ticks, 0);
    hidden->running = true;
    hidden->update_tick(); // the countdown starts
    m_set->tick(100);
    QCOMPARE(hidden->ticks, 1);
    QCOMPARE(shown->ticks, 4);
    // From here only visibility counts: the control gets its second tick because its page is
    // shown, while the other, now hidden and not running, stays at 4.
    hidden->running = false;
    m_set->go_next(); // now the other is shown
    m_set->tick(100);
    QCOMPARE(hidden->ticks, 2);
    QCOMPARE(shown->ticks, 4);
    register_gui_control_class(112, nullptr);
}

TARNO_TEST_MAIN(Tst_Page_Set)
#include "tst_page_set.moc"
