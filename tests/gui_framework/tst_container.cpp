// Page canvas: telegram fan-out through the address index, long press,
// drag-scrolling, wheel zoom, scaling, background painting.
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "gui/framework/zt_gui_host.h"
#include "support/gui_test_host.h"
#include "support/operator_test_commands.h"
#include "support/test_registry.h"
#include "support/test_shots.h"
#include "store/zt_project_store.h"

namespace {

// Filled by Counting and cleared by init(). A test that compares two deliveries clears it before
// each of them.
QList<QPair<int, int>> g_calls; // (control serial, hit)

class Counting : public CZT_Gui_Control {
public:
    Counting(CZT_Gui_Control_Container *c, const ZT_GUI_Control &r) : CZT_Gui_Control(c, r), serial(++s_next) {}
    QString help_page() override { return QString(); }
    bool on_telegram(ZT_Addr_Tgm tgm) override
    {
        // The base class decides about the hit; the result is passed on unchanged, so the logging
        // does not alter how the container sees the control.
        const bool hit = CZT_Gui_Control::on_telegram(tgm);
        if (hit)
            g_calls.append(qMakePair(serial, 1));
        return hit;
    }
    int serial;
    // Not reset between tests, so serials keep rising from page to page. Compare logs of the same
    // page with each other, not with fixed serials.
    static int s_next;
};
int Counting::s_next = 0;

CZT_Gui_Control *make_counting(CZT_Gui_Control_Container *c, const ZT_GUI_Control &r)
{
    return new Counting(c, r);
}

// Host that counts page changes and hands out one pixmap. init() assigns a fresh Host to the same
// object, which puts the counters back to 0 while the address given to set_gui_host() stays valid.
class Host : public Gui_Test_Host {
public:
    ZT_Operator_Commands *operator_commands() override { return &commands; }
    int orientation() const override { return orient; }
    // Returns a pointer into this object, or null for a name other than "bg"; the pixmap may
    // therefore be replaced before the page is built, as screenshot() does.
    QPixmap *project_pixmap(const QString &name) override { return name == "bg" ? &bg : nullptr; }
    void go_prev_page() override { ++prev; }
    void go_next_page() override { ++next; }
    // With 2 a pinch may zoom; the pinch test sets 1 to show that the zoom then stays at 1.
    int orient = 2;
    int prev = 0, next = 0;
    // The bottom-bar requests and page fittings.
    Operator_Test_Commands commands;
    QPixmap bg;
};

// Builds a record with a single link. The guid also serves as the name, and the parent page is
// fixed to "{page}", the guid that make_page() uses.
ZT_GUI_Control control(int typ, int x, int y, int w, int h, const ZT_Addr &a, const QByteArray &guid)
{
    ZT_GUI_Control r;
    r.m_typ = typ;
    r.m_x = x;
    r.m_y = y;
    r.m_width = w;
    r.m_height = h;
    r.m_str_guid = guid;
    r.m_str_guid_parent_page = "{page}";
    r.m_str_name = guid;
    ZT_GUI_Control::_addr l;
    l.m_addr = a;
    r.m_list_addr.append(l);
    return r;
}

// Takes a global point and maps it to the widget at the moment of sending. A drag scrolls the
// widget under the pointer, so a local point worked out beforehand would be off after the first
// scroll step.
void send_mouse(QWidget *w, QEvent::Type t, const QPoint &global, Qt::MouseButton b = Qt::LeftButton)
{
    // A release reports no button as still held; press and move report b as held.
    QMouseEvent e(t, w->mapFromGlobal(global), global, b, t == QEvent::MouseButtonRelease ? Qt::NoButton : b,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class Tst_Container : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void new_guid_written_back();
    void telegram_index_equals_full_walk();
    void telegram_index_follows_tree_changes();
    void long_press_data();
    void long_press();
    void drag_scroll_vertical();
    void drag_scroll_horizontal();
    void drag_scroll_blocked();
    void wheel_zoom();
    void swipe_data();
    void swipe();
    void pinch_data();
    void pinch();
    void back_key();
    void scaling_round_trip();
    void sync_to_project();
    void refresh_page();
    void screenshot();

private:
    CZT_Gui_Control_Container *make_page(int orientation, int w, int h);
    std::unique_ptr<ZT_Project_Store> m_store;
    std::unique_ptr<CZT_Gui_Control_Container_Sv> m_sv;
    Host m_host;
};

// The assignment of a fresh Host overwrites its store pointer, so m_host.m_store has to be set
// after it and after the new store exists.
void Tst_Container::init()
{
    set_gui_host(&m_host);
    m_host = Host();
    g_calls.clear();
    m_store.reset(new ZT_Project_Store);
    m_host.m_store = m_store.get();
    // Entries exist for 1/1/1 to 1/1/20, while make_page() links controls up to 1/1/25, so some
    // links have no entry in the address tree.
    for (int i = 1; i <= 20; ++i) {
        ZT_Addr_Db a(1, 1, i, "A", 1);
        // One group address now belongs to two entries: 1/1/4 is an entry of its own and a
        // listening address of 1/1/3.
        if (i == 3)
            a.add_listen_address(ZT_Addr(1, 1, 4));
        m_store->m_addr_tree.add_or_update_addr_db(a);
    }
    register_gui_control_class(109, &make_counting);
}

// The view goes first, while the host and the store it was built with are still there. The maker
// for type 109 is taken out of the process-wide table so that it does not outlast the test.
void Tst_Container::cleanup()
{
    m_sv.reset();
    register_gui_control_class(109, nullptr);
    set_gui_host(nullptr);
    m_store.reset();
}

// Puts a page into the store and opens a view on it. The 40 controls stand in 8 columns, 100 apart
// and 90 wide and high. Control i is linked to 1/1/(1 + i % 25), so controls i and i + 25 share an
// address, for example 1 and 26 with 1/1/2.
CZT_Gui_Control_Container *Tst_Container::make_page(int orientation, int w, int h)
{
    ZT_GUI_Page p;
    p.m_str_guid = "{page}";
    p.m_page_orientation = orientation;
    p.m_width = w;
    p.m_height = h;
    m_store->m_gui_pages.append(p);
    // A reference into the store's page list: the controls are added to the stored page itself,
    // and the view is built on it. Appending another page to the list could make this reference
    // invalid.
    ZT_GUI_Page &pp = m_store->m_gui_pages.last();
    for (int i = 0; i < 40; ++i)
        pp.m_list_control.append(control(109, (i % 8) * 100, (i / 8) * 100, 90, 90, ZT_Addr(1, 1, 1 + i % 25),
                                         "{c" + QByteArray::number(i) + "}"));
    m_sv.reset(new CZT_Gui_Control_Container_Sv(nullptr, nullptr, pp, &m_host));
    // With false the records of the page become controls; sync_to_project() uses true for the way
    // back.
    m_sv->m_container->sync_controls(false);
    return m_sv->m_container;
}

// The page comes in without a guid. The constructor makes one and writes it through the reference
// into the caller's page, so both sides must hold the same text: 32 digits, 4 hyphens and 2
// braces, 38 characters.
void Tst_Container::new_guid_written_back()
{
    ZT_GUI_Page p;
    CZT_Gui_Control_Container_Sv sv(nullptr, nullptr, p);
    QCOMPARE(p.m_str_guid.size(), 38);
    QCOMPARE(sv.m_container->m_page.m_str_guid, p.m_str_guid);
}

// The walk over every control is the reference: the index must reach the same controls in the same
// order, since the logs are compared as lists.
void Tst_Container::telegram_index_equals_full_walk()
{
    CZT_Gui_Control_Container *c = make_page(0, 800, 600);
    // Control 5 is linked to 1/1/6 and now depends on 1/1/9 as well. The record is changed behind
    // the container's back, so the index has to be rebuilt by hand.
    c->m_list_controls[5]->m_record.m_addr_disable = ZT_Addr(1, 1, 9);
    c->rebuild_telegram_index();
    QList<ZT_Addr_Tgm> tgms;
    // 3 commands with 27 addresses give 81 telegrams. Address 0 is the null address, and 1/1/26 is
    // linked to no control, so misses are compared as well as hits.
    for (int cmd = 0; cmd < 3; ++cmd)
        for (int i = 0; i <= 26; ++i) {
            ZT_Addr_Tgm t;
            t.m_cmd = cmd;
            t.m_addr_group = i == 0 ? ZT_Addr() : ZT_Addr(1, 1, i);
            tgms.append(t);
        }
    for (const ZT_Addr_Tgm &t : tgms) {
        g_calls.clear();
        c->forward_telegram_all(t);
        // A copy, so clearing the log for the second delivery leaves it as it is.
        const auto full = g_calls;
        g_calls.clear();
        c->forward_telegram(t);
        QCOMPARE(g_calls, full);
    }
    // listening address 1/1/4 of entry 1/1/3 reaches the controls of 1/1/3 and 1/1/4
    g_calls.clear();
    ZT_Addr_Tgm t;
    t.m_cmd = ZT_TGM_CMD_WRITE;
    t.m_addr_group = ZT_Addr(1, 1, 4);
    c->forward_telegram(t);
    // Candidates are controls 2 and 27 of 1/1/3 and controls 3 and 28 of 1/1/4; the check asks for
    // two at least.
    QVERIFY(g_calls.size() >= 2);
}

// The first telegram goes out while no entry knows 7/7/7. The listening address is then added
// straight to the tree entry, with no call to rebuild_telegram_index(), so the container has to
// notice the change by itself.
void Tst_Container::telegram_index_follows_tree_changes()
{
    CZT_Gui_Control_Container *c = make_page(0, 800, 600);
    ZT_Addr_Tgm t;
    t.m_cmd = ZT_TGM_CMD_WRITE;
    t.m_addr_group = ZT_Addr(7, 7, 7);
    c->forward_telegram(t);
    QVERIFY(g_calls.isEmpty());
    m_store->m_addr_tree.find_addr_db(ZT_Addr(1, 1, 2))->add_listen_address(ZT_Addr(7, 7, 7));
    c->forward_telegram(t);
    QCOMPARE(g_calls.size(), 2); // controls 1 and 26 are linked to 1/1/2
}

void Tst_Container::long_press_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("release_first");
    QTest::addColumn<int>("bars");
    QTest::newRow("six ticks") << 6 << false << 1;
    QTest::newRow("five ticks") << 5 << false << 0;
    QTest::newRow("released") << 6 << true << 0;
}

// A press held for six rounds must ask for the bottom bar exactly once; after five rounds it has
// not yet asked.
void Tst_Container::long_press()
{
    QFETCH(int, ticks);
    QFETCH(bool, release_first);
    QFETCH(int, bars);
    CZT_Gui_Control_Container *c = make_page(0, 800, 600);
    send_mouse(c, QEvent::MouseButtonPress, QPoint(10, 10));
    // One tick falls between press and release, and six more rounds follow. The release must end
    // the press, or those later rounds would bring up the bar.
    if (release_first) {
        c->tick(1000);
        send_mouse(c, QEvent::MouseButtonRelease, QPoint(10, 10));
    }
    for (int i = 0; i < ticks; ++i) {
        c->tick(100);
        c->tick(1000);
    }
    QCOMPARE(m_host.commands.bars, bars);
}

// The drag starts at 30 pixels, and that move itself scrolls nothing. Scrolling counts from there:
// 10 pixels further up takes the bar from 500 to 510.
void Tst_Container::drag_scroll_vertical()
{
    CZT_Gui_Control_Container *c = make_page(1, 400, 2000);
    m_sv->resize(400, 300);
    m_sv->show();
    QScrollBar *vb = m_sv->verticalScrollBar();
    // Without a real scroll range setValue(500) would be cut off and the later comparisons would
    // mean nothing.
    QVERIFY(vb->maximum() > 100);
    vb->setValue(500);
    const QPoint base = c->mapToGlobal(QPoint(50, 50));
    send_mouse(c, QEvent::MouseButtonPress, base);
    // One pixel short of the threshold: neither the bar nor the flag may change.
    send_mouse(c, QEvent::MouseMove, base - QPoint(0, 29));
    QCOMPARE(vb->value(), 500);
    QVERIFY(!c->m_drag_scroll_active);
    send_mouse(c, QEvent::MouseMove, base - QPoint(0, 30));
    QVERIFY(c->m_drag_scroll_active);
    QCOMPARE(vb->value(), 500); // no jump
    send_mouse(c, QEvent::MouseMove, base - QPoint(0, 40));
    QCOMPARE(vb->value(), 510);
    send_mouse(c, QEvent::MouseButtonRelease, base - QPoint(0, 40));
    QVERIFY(c->m_drag_scroll_active); // until the next press
}

// On this page the drag moves both bars. The content follows the pointer, so a move to the right
// or down lowers the bar values.
void Tst_Container::drag_scroll_horizontal()
{
    CZT_Gui_Control_Container *c = make_page(0, 2000, 2000);
    m_sv->resize(400, 300);
    m_sv->show();
    QScrollBar *hb = m_sv->horizontalScrollBar(), *vb = m_sv->verticalScrollBar();
    hb->setValue(500);
    vb->setValue(500);
    // Both bars stand at 500, so page point 600, 600 lies inside the visible part.
    const QPoint base = c->mapToGlobal(QPoint(600, 600));
    send_mouse(c, QEvent::MouseButtonPress, base);
    // Each axis counts for itself: 29 and 29 make a path of about 41 pixels, yet the drag does not
    // start.
    send_mouse(c, QEvent::MouseMove, base + QPoint(29, 29));
    QVERIFY(!c->m_drag_scroll_active);
    send_mouse(c, QEvent::MouseMove, base + QPoint(30, 0));
    QVERIFY(c->m_drag_scroll_active);
    // Measured from the point where the drag began, base + (30, 0): 10 to the right gives 500 - 10
    // = 490, and 25 down gives 500 - 25 = 475.
    send_mouse(c, QEvent::MouseMove, base + QPoint(40, 25));
    QCOMPARE(hb->value(), 490);
    QCOMPARE(vb->value(), 475);
}

void Tst_Container::drag_scroll_blocked()
{
    CZT_Gui_Control_Container *c = make_page(1, 400, 2000);
    m_sv->resize(400, 300);
    m_sv->show();
    QScrollBar *vb = m_sv->verticalScrollBar();
    vb->setValue(500);
    const QPoint base = c->mapToGlobal(QPoint(50, 50));
    send_mouse(c, QEvent::MouseButtonPress, base);
    // Set between press and move. The move of 100 pixels is far beyond the 30-pixel threshold, so
    // the flag alone keeps the bar at 500.
    c->m_drag_scroll_blocked = true;
    send_mouse(c, QEvent::MouseMove, base - QPoint(0, 100));
    QCOMPARE(vb->value(), 500);
    QVERIFY(!c->m_drag_scroll_active);
}

// Ctrl and the wheel zoom between 0.7 and 4.0; more steps than needed are sent in both directions
// so that the zoom rests at its limits.
void Tst_Container::wheel_zoom()
{
    CZT_Gui_Control_Container *c = make_page(0, 800, 600);
    for (int i = 0; i < 10; ++i) {
        QWheelEvent e(QPointF(5, 5), QPointF(c->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(c, &e);
    }
    QCOMPARE(c->m_zoom, 0.7f);
    // One notice per wheel event, ten for ten events.
    QCOMPARE(m_host.commands.scaled, 10);
    // The same wheel step without Ctrl must leave the zoom alone.
    QWheelEvent plain(QPointF(5, 5), QPointF(c->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(c, &plain);
    QCOMPARE(c->m_zoom, 0.7f);
    for (int i = 0; i < 40; ++i) {
        QWheelEvent e(QPointF(5, 5), QPointF(c->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(c, &e);
    }
    QCOMPARE(c->m_zoom, 4.0f);
}

void Tst_Container::swipe_data()
{
    QTest::addColumn<bool>("left_or_up");
    QTest::addColumn<int>("prev");
    QTest::addColumn<int>("next");
    // True stands for left or up and leads to the previous page, false to the next one.
    QTest::newRow("left or up") << true << 1 << 0;
    QTest::newRow("right or down") << false << 0 << 1;
}

void Tst_Container::swipe()
{
    QFETCH(bool, left_or_up);
    QFETCH(int, prev);
    QFETCH(int, next);
    CZT_Gui_Control_Container *c = make_page(0, 800, 600);
    c->on_swipe(left_or_up);
    QCOMPARE(m_host.prev, prev);
    QCOMPARE(m_host.next, next);
}

void Tst_Container::pinch_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<double>("scale");
    QTest::addColumn<float>("during");
    QTest::addColumn<float>("after");
    // Below 1 the zoom is held at 0.7 while the fingers move and springs back to 1.0 at the end.
    // Values above 1 stay, cut off at 4.0.
    QTest::newRow("shrink") << 2 << 0.5 << 0.7f << 1.0f;
    QTest::newRow("grow") << 2 << 5.0 << 4.0f << 4.0f;
    QTest::newRow("inside") << 2 << 2.5 << 2.5f << 2.5f;
    // With orientation 1 the pinch is ignored.
    QTest::newRow("portrait window") << 1 << 3.0 << 1.0f << 1.0f;
}

void Tst_Container::pinch()
{
    QFETCH(int, orientation);
    QFETCH(double, scale);
    QFETCH(float, during);
    QFETCH(float, after);
    // Set after init(), which has just put the host back to orientation 2.
    m_host.orient = orientation;
    CZT_Gui_Control_Container *c = make_page(0, 800, 600);
    c->on_pinch(scale, true, false);
    QCOMPARE(c->m_zoom, during);
    // The closing call repeats the same scale, which must not be applied a second time: 2.5 stays
    // 2.5 and does not become 6.25, cut to 4.0.
    c->on_pinch(scale, false, true);
    QCOMPARE(c->m_zoom, after);
}

void Tst_Container::back_key()
{
    CZT_Gui_Control_Container *c = make_page(0, 800, 600);
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    QApplication::sendEvent(c, &e);
    QCOMPARE(m_host.prev, 1);
}

// Goes back and forth between odd sizes and the design size. Each fit has to start from the design
// rectangles; starting from the last scaled ones would add up rounding errors and fail the
// comparison at the end.
void Tst_Container::scaling_round_trip()
{
    CZT_Gui_Control_Container *c = make_page(0, 800, 600);
    QList<QRect> first;
    m_sv->resize(900, 700);
    // Qt holds back resize events of a hidden widget until it is shown, so the view must be
    // visible for setFixedSize() to move the controls at once.
    m_sv->show();
    c->setFixedSize(800, 600);
    QApplication::processEvents();
    for (CZT_Gui_Control *k : c->m_list_controls)
        first.append(k->geometry());
    for (int i = 0; i < 10; ++i) {
        // Runs from 333 x 251 to 486 x 368, below the design size throughout, so control 9 must
        // leave its place on each round.
        c->setFixedSize(333 + i * 17, 251 + i * 13);
        QVERIFY(c->m_list_controls[9]->geometry() != first[9]);
        c->setFixedSize(800, 600);
    }
    for (int i = 0; i < first.size(); ++i)
        QCOMPARE(c->m_list_controls[i]->geometry(), first[i]);
    c->setFixedSize(400, 300);
    // Control 9 stands in column 1 of row 1, at 100, 100 with size 90; half of that is 50, 50 and
    // 45.
    QCOMPARE(c->m_list_controls[9]->geometry(), QRect(50, 50, 45, 45));
    // The loaded record keeps the design value although the widget now stands at 50.
    QCOMPARE(c->m_list_controls[9]->m_record_loaded.m_x, 100);
}

void Tst_Container::sync_to_project()
{
    CZT_Gui_Control_Container *c = make_page(0, 800, 600);
    c->m_list_controls[0]->m_record.m_str_name = "neu";
    // Writes the controls back to the page in the store. The count stays at 40, so the stored
    // records are replaced and not appended again.
    c->sync_controls(true);
    ZT_GUI_Page *p = find_gui_page(m_store->m_gui_pages, "{page}");
    QCOMPARE(p->m_list_control.size(), 40);
    QCOMPARE(p->m_list_control[0].m_str_name, QByteArray("neu"));
}

// Page and control records are changed directly; colour and font take effect when
// gui_refresh_page() reads them again.
void Tst_Container::refresh_page()
{
    CZT_Gui_Control_Container *c = make_page(0, 800, 600);
    c->m_page.m_str_bg_color = "ff0000";
    c->m_list_controls[0]->m_record.m_str_font = "Arial,20,-1,0";
    gui_refresh_page(c);
    QCOMPARE(c->m_color_bg, QColor(255, 0, 0));
    QCOMPARE(c->m_list_controls[0]->m_font_base.pointSize(), 20);
    // A null page must be accepted; the call has no result to compare.
    gui_refresh_page(nullptr);
}

// Shows a fitted page with a background image, checks one rectangle and one pixel, and saves a
// picture. Image, page and view share the ratio 16:9, so the fit leaves no bars at the edges.
void Tst_Container::screenshot()
{
    QImage img(640, 360, QImage::Format_RGB32);
    QPainter pt(&img);
    QLinearGradient g(0, 0, 640, 360);
    g.setColorAt(0, QColor(30, 60, 120));
    g.setColorAt(1, QColor(200, 120, 40));
    pt.fillRect(img.rect(), g);
    pt.setPen(QPen(Qt::white, 6));
    pt.drawEllipse(QPoint(320, 180), 120, 120);
    pt.end();
    m_host.bg = QPixmap::fromImage(img);
    ZT_GUI_Page p;
    p.m_str_guid = "{shot}";
    p.m_str_image_bg = "bg";
    p.m_zoom_to_page = 1;
    p.m_keep_aspect = 1;
    p.m_align = 0x84;
    p.m_str_bg_color = "202020";
    p.m_str_frame_color = "000000";
    p.m_width = 1024;
    p.m_height = 576;
    const int types[] = {109, 112, 106, 1500, 13, 201};
    for (int i = 0; i < 6; ++i) {
        // The first control takes 110 in place of 109, because init() has registered Counting for
        // 109. Type 13 is the one that gets no name below.
        ZT_GUI_Control r = control(i == 0 ? 110 : types[i], 40 + (i % 3) * 320, 60 + (i / 3) * 260, 280, 200,
                                   ZT_Addr(), "{s" + QByteArray::number(i) + "}");
        r.m_str_name = i == 4 ? "" : "Wohnzimmer";
        r.m_str_font = "Arial,14,-1,0";
        p.m_list_control.append(r);
    }
    m_store->m_gui_pages.append(p);
    m_sv.reset(new CZT_Gui_Control_Container_Sv(nullptr, nullptr, m_store->m_gui_pages.last(), &m_host));
    CZT_Gui_Control_Container *c = m_sv->m_container;
    c->sync_controls(false);
    m_sv->resize(800, 450);
    c->setFixedSize(800, 450); // fitted: 1024 x 576 scaled by 0.78125
    m_sv->show();
    QApplication::processEvents();
    // Control 1 stands at 360, 60 in the design. Edges are cut to whole pixels, not rounded:
    // 281.25 gives 281, 46.875 gives 46, and 218.75 gives 218.
    QCOMPARE(c->m_list_controls[1]->geometry(), QRect(int(360 * 0.78125), int(60 * 0.78125), int(280 * 0.78125),
                                                      int(200 * 0.78125)));
    const QPixmap shot = m_sv->grab();
    QVERIFY(shot.save(tarno_test::shot_path(QStringLiteral("page_fitted"), QStringLiteral("gui_page_fitted.png"))));
    const QImage im = shot.toImage();
    // The middle of the view is 512, 288 on the page. The rows of controls end at 260 and begin
    // again at 320, so this pixel shows the background and no control.
    QVERIFY(im.pixelColor(400, 225) != QColor(0x20, 0x20, 0x20)); // the image is drawn
}

TARNO_TEST_MAIN(Tst_Container)
#include "tst_container.moc"
