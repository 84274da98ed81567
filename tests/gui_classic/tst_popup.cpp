// Popup buttons and containers: copies bound to each button's own addresses
// against the fake controller, the popup's place, closing by the title bar,
// the call address's edges, links across rebuilds, containers that hold
// buttons leading back to them, the unlinked tap and the link menu's model.
#include "gui_classic/classic_test_support.h"

#include <QMenu>
#include <QStackedWidget>
#include <QUuid>
#include <cmath>
#include <limits>

#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/classic/zt_gui_control_button_flipswitch.h"
#include "gui/classic/zt_gui_control_label.h"
#include "gui/classic/zt_gui_control_popup_button.h"
#include "gui/classic/zt_gui_control_popup_container.h"
#include "gui/framework/zt_gui_page_set.h"
#include "support/test_registry.h"

using namespace tiles_test;

// Declared at global scope, before the anonymous namespace, because the macro specialises a Qt
// template. It lets the link tests carry QList<ZT_Addr> columns through QVariant; without it
// addColumn and QFETCH for that type would not compile.
Q_DECLARE_METATYPE(ZT_Addr)

namespace {

// Addresses bound by the fixture: the flip switch child takes k_flip and k_flip_rm as links 0 and
// 1, the label child takes k_label, and k_call is the single button's own link. They lie within
// the range that Popup_World registers.
const ZT_Addr k_flip(1, 1, 1);
const ZT_Addr k_flip_rm(1, 1, 2);
const ZT_Addr k_label(1, 1, 3);
const ZT_Addr k_call(4, 1, 1);

// An empty parent places the control directly on the page. With a parent guid the rectangle is
// relative to that container, so a child at (20, 40) keeps those numbers wherever the container
// lies.
ZT_GUI_Control popup_record(int typ, const QByteArray &guid, const QByteArray &parent, const QRect &g,
                            const QByteArray &name = QByteArray())
{
    ZT_GUI_Control r = tile_record(typ, g.width(), g.height());
    r.m_x = g.x();
    r.m_y = g.y();
    r.m_str_guid = guid;
    r.m_str_guid_parent_control = parent;
    r.m_str_name = name;
    r.m_str_guid_parent_page = "{page-a}";
    r.m_str_font = "DejaVu Sans,10,-1,0";
    return r;
}

// The button is put directly on the page, with the guid of its container in parameter 0 and its
// addresses in list order. Tests that need the button inside a container set the parent guid on
// the returned record.
ZT_GUI_Control popup_button_record(int typ, const QByteArray &guid, const QByteArray &link, const QRect &g,
                                   const QList<ZT_Addr> &links)
{
    ZT_GUI_Control r = popup_record(typ, guid, QByteArray(), g);
    set_param(r, 0, link);
    for (int i = 0; i < links.size(); ++i)
        set_addr(r, i, links[i]);
    return r;
}

// The page "{page-a}" of the project with a container "Pop" (title "Licht")
// holding a flip switch and a value label, two multiple buttons with
// addresses of their own and one single button.
class Popup_World {
public:
    // Registers twelve addresses, 1/1/1 to 4/1/3, so that the children and each fixture button
    // have their own group. The name comes from n * 10 + s: 2/1/3 becomes "A23".
    Popup_World()
    {
        for (int n = 1; n <= 4; ++n)
            for (int s = 1; s <= 3; ++s)
                world.add_addr(n, 1, s, QByteArray("A") + QByteArray::number(n * 10 + s), 14, 0);
        ZT_GUI_Page page;
        page.m_str_guid = "{page-a}";
        page.m_str_caption = "Wohnen";
        page.m_width = 800;
        page.m_height = 600;
        world.m_store->m_gui_pages.append(page);
        world.m_host.m_pages = {world.page()};
    }

    // The order of the add calls matters: tests reach the records by index, with the container at
    // 0, flip switch 1, label 2, "{m1}" 3, "{m2}" 4 and "{s}" 5. A record added afterwards gets
    // index 6. This writes records alone, so a test can still change them until build().
    void add_fixture(const QSize &container_size = QSize(300, 200))
    {
        ZT_GUI_Control c = popup_record(201, "{cont}", QByteArray(), QRect(QPoint(450, 350), container_size), "Pop");
        set_param(c, 0, "Licht");
        add(c);
        ZT_GUI_Control f = popup_record(100, "{flip}", "{cont}", QRect(20, 40, 120, 40), "Schalter");
        set_addr(f, 0, k_flip);
        set_addr(f, 1, k_flip_rm);
        add(f);
        ZT_GUI_Control l = popup_record(1, "{label}", "{cont}", QRect(20, 100, 120, 40), "Wert");
        set_addr(l, 0, k_label);
        add(l);
        // Three addresses, one per link of the children in child order: 2/1/1 and 2/1/2 stand for
        // the flip switch's two links, 2/1/3 for the label's.
        add(popup_button_record(200, "{m1}", "{cont}", QRect(100, 50, 100, 40),
                                {ZT_Addr(2, 1, 1), ZT_Addr(2, 1, 2), ZT_Addr(2, 1, 3)}));
        add(popup_button_record(200, "{m2}", "{cont}", QRect(100, 100, 100, 40),
                                {ZT_Addr(3, 1, 1), ZT_Addr(3, 1, 2), ZT_Addr(3, 1, 3)}));
        // The one address is the call address that opens the popup; it replaces none of the
        // children's links.
        add(popup_button_record(202, "{s}", "{cont}", QRect(100, 150, 100, 40), {k_call}));
    }
    void add(const ZT_GUI_Control &r) { world.m_store->m_gui_pages[0].m_list_control.append(r); }
    // Runs after the last change to the records. The lookups below search the page's live
    // controls, so they find nothing before this call.
    void build()
    {
        world.page()->sync_controls(false);
        world.page()->attach_controls();
    }
    // Searches the page's own list, which leaves out the copies inside buttons; those are reached
    // through copy_of(). Returns null for an unknown guid.
    CZT_Gui_Control *control(const QByteArray &guid)
    {
        for (CZT_Gui_Control *c : world.page()->m_list_controls)
            if (c->m_record.m_str_guid == guid)
                return c;
        return nullptr;
    }
    // Null both for an unknown guid and for a control of another class, as qobject_cast passes
    // null through.
    CZT_Gui_Control_Popup_Button *button(const QByteArray &guid)
    {
        return qobject_cast<CZT_Gui_Control_Popup_Button *>(control(guid));
    }
    // The copy of a button made from the child of that type.
    static CZT_Gui_Control *copy_of(CZT_Gui_Control_Popup_Button *b, int typ)
    {
        for (CZT_Gui_Control *c : b->m_list_controls)
            if (c->m_record.m_typ == typ)
                return c;
        return nullptr;
    }
    void tap(QWidget *w, const QPoint &p)
    {
        press(w, p);
        release(w, p);
    }
    // Changes the stored value without telling a control; telegram() has to follow before a
    // display is expected to change. An address that is not in the tree is ignored.
    void set_value(const ZT_Addr &a, double v)
    {
        if (ZT_Addr_Db *e = world.m_store->m_addr_tree.find_addr_db(a))
            e->set_value(v);
    }
    // Fills in the command and the group address but no value, so the value must already have been
    // stored with set_value().
    void telegram(const ZT_Addr &a)
    {
        ZT_Addr_Tgm t;
        t.m_cmd = ZT_TGM_CMD_WRITE;
        t.m_addr_group = a;
        world.page()->forward_telegram(t);
    }

    Tile_World world;
};

// A host whose pages are those of the operator window's page set.
class Set_Host : public Recording_Host {
public:
    QList<CZT_Gui_Control_Container *> pages() override
    {
        // m_set stays null until the test has made its page set, and the host then reports no
        // pages.
        return m_set ? m_set->pages() : QList<CZT_Gui_Control_Container *>();
    }
    CZT_Gui_Page_Set *m_set = nullptr;
};

// The marker text keeps a missing copy or a control of another class from being dereferenced and
// makes a comparison with an expected value fail.
QString label_text(CZT_Gui_Control *c)
{
    auto *l = qobject_cast<CZT_Gui_Control_Label_Value *>(c);
    return l ? l->m_str_value : QStringLiteral("<none>");
}

// A missing copy counts as off.
bool flip_on(CZT_Gui_Control *c)
{
    auto *f = qobject_cast<CZT_Gui_Control_Button_FlipSwitch *>(c);
    return f && f->m_is_on;
}

} // namespace

// The test functions are the private slots; a slot whose name ends in _data supplies the rows of
// its namesake. Because a Q_OBJECT class sits in a .cpp here, the generated .moc has to be
// included at the end of the file, or its meta-object would be missing at link time.
class Tst_Popup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { register_classic_controls(); }
    // Runs after every test function and data row. The runners installed by the tests hold
    // references to local variables, so one left in place would point at a dead stack frame in the
    // next test.
    void cleanup() { set_popup_notice_runner(nullptr), set_popup_link_runner(nullptr); }
    void type_rows_data();
    void type_rows();
    void copies_are_made();
    void copies_online();
    void placement_data();
    void placement();
    void title_bar_closes();
    void single_edges_data();
    void single_edges();
    void links_across_rebuilds_data();
    void links_across_rebuilds();
    void captions_in_one_pass();
    void container_gone();
    void cycle_ends();
    void unlinked_tap();
    void link_menu_model();
    void link_menu_choice();
    void link_menu_without_containers();
    void container_title_bar();
    void open_titles_and_empty_container();
};

// Two families of numbers, 200 to 202 and 1513 to 1515, with different default colours. For the
// two container rows the "single" column is filled in but not read.
void Tst_Popup::type_rows_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("single");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bg");
    QTest::addColumn<QString>("fg");
    QTest::newRow("200") << 200 << false << "Popup Mehrfach" << "191919" << "FFFFFF";
    QTest::newRow("202") << 202 << true << "Popup Einfach" << "191919" << "FFFFFF";
    QTest::newRow("1513") << 1513 << false << "Popup Mehrfach" << "dfdfdf" << "000000";
    QTest::newRow("1515") << 1515 << true << "Popup Einfach" << "dfdfdf" << "000000";
    QTest::newRow("201") << 201 << false << "Container" << "191919" << "FFFFFF";
    QTest::newRow("1514") << 1514 << false << "Container" << "dfdfdf" << "FFFFFF";
}

// Every row of the type table: its class, defaults and links.
void Tst_Popup::type_rows()
{
    QFETCH(int, typ);
    QFETCH(bool, single);
    QFETCH(QString, text);
    QFETCH(QString, bg);
    QFETCH(QString, fg);
    Popup_World w;
    w.add(popup_record(typ, "{x}", QByteArray(), QRect(0, 0, 100, 40)));
    w.build();
    CZT_Gui_Control *c = w.control("{x}");
    QVERIFY(c);
    // Containers and buttons number their parameters differently: text, background and foreground
    // are 0, 3 and 4 here but 1, 4 and 5 for a button, whose parameter 0 is the link. The return
    // below keeps the button checks away from containers.
    if (CZT_Gui_Control_Popup_Container::is_container_type(typ)) {
        auto *pc = qobject_cast<CZT_Gui_Control_Popup_Container *>(c);
        QVERIFY(pc);
        QCOMPARE(c->get_param(0), text);
        QCOMPARE(c->get_param(3), bg);
        QCOMPARE(c->get_param(4), fg);
        QCOMPARE(c->get_param(5), QString(typ == 201 ? "2d2d2d" : "434b51"));
        QCOMPARE(c->m_record.m_list_addr.size(), 1);
        QCOMPARE(c->help_page(), QString("zt-gui-allgemein-popup.html"));
        return;
    }
    auto *b = qobject_cast<CZT_Gui_Control_Popup_Button *>(c);
    QVERIFY(b);
    QCOMPARE(b->is_single(), single);
    QCOMPARE(c->get_param(1), text);
    QCOMPARE(c->get_param(4), bg);
    QCOMPARE(c->get_param(5), fg);
    QCOMPARE(c->get_param(6), QString("1"));
    // The button is not linked here. A single button has its call link even so, while a multiple
    // button gets its links from the children of a container and therefore has none.
    QCOMPARE(c->m_record.m_list_addr.size(), single ? 1 : 0);
    QCOMPARE(c->help_page(), QString("zt-gui-allgemein-popup.html"));
    // Parameter 8 is the trigger edge of the call address. The loop ORs over the rows, so the flag
    // says whether such a row exists: it must for a single button and must not for a multiple one,
    // which has no call address.
    bool trigger_row = false;
    for (const ZT_Property_Row &r : b->property_rows())
        trigger_row = trigger_row || r.param == 8;
    QCOMPARE(trigger_row, single);
}

// Looks at the copies before anything is opened: "{m1}" holds one of the flip switch and one of
// the label, while the page still counts its six records.
void Tst_Popup::copies_are_made()
{
    Popup_World w;
    w.add_fixture();
    w.build();
    CZT_Gui_Control_Popup_Button *m1 = w.button("{m1}");
    QVERIFY(m1);
    QVERIFY(m1->m_popup_container);
    QCOMPARE(m1->m_list_controls.size(), 2);
    QCOMPARE(w.world.page()->m_list_controls.size(), 6); // copies are not in the page's list
    QSet<QByteArray> guids;
    for (CZT_Gui_Control *c : m1->m_list_controls) {
        QCOMPARE(c->parentWidget(), static_cast<QWidget *>(m1));
        QCOMPARE(c->m_record.m_str_guid_parent_control, QByteArray("{m1}"));
        // QUuid yields a null value for text such as "{flip}", so this fails if a copy kept the
        // original's guid. The set collected below also shows that the two new guids differ.
        QVERIFY(!QUuid(QString::fromUtf8(c->m_record.m_str_guid)).isNull());
        guids.insert(c->m_record.m_str_guid);
        QVERIFY(!c->isVisible());
    }
    QCOMPARE(guids.size(), 2);
    // The copies keep the record geometry relative to the container.
    QCOMPARE(Popup_World::copy_of(m1, 100)->geometry(), QRect(20, 40, 120, 40));
    // Links of a multiple button: one per link of each child, named.
    const QVector<ZT_GUI_Control::_addr> &links = m1->m_record.m_list_addr;
    // Two links from the flip switch and one from the label make three. Captions are put together
    // as container name, underscore, child name, colon and link name, so index 2 reads "Pop_Wert:
    // Wert".
    QCOMPARE(links.size(), 3);
    QCOMPARE(links[0].m_addr, ZT_Addr(2, 1, 1));
    QCOMPARE(links[2].m_addr, ZT_Addr(2, 1, 3));
    QCOMPARE(QString::fromUtf8(links[0].m_str_caption), QString("Pop_Schalter: Schalten"));
    QCOMPARE(QString::fromUtf8(links[2].m_str_caption), QString("Pop_Wert: Wert"));
    QCOMPARE(Popup_World::copy_of(m1, 1)->get_addr(0), ZT_Addr(2, 1, 3));
    // A single button's copies keep the children's addresses.
    CZT_Gui_Control_Popup_Button *s = w.button("{s}");
    QCOMPARE(Popup_World::copy_of(s, 100)->get_addr(0), k_flip);
    QCOMPARE(s->m_record.m_list_addr.size(), 1);
    // The button's telegram keys hold its copies' addresses.
    const QList<ZT_Addr> keys = s->telegram_keys();
    QVERIFY(keys.contains(k_call));
    QVERIFY(keys.contains(k_flip));
    QVERIFY(keys.contains(k_label));
    QVERIFY(m1->telegram_keys().contains(ZT_Addr(2, 1, 3)));
    QVERIFY(!m1->telegram_keys().contains(k_label));
}

// Against the fake controller: each button's copies show the telegrams of
// its own addresses and write their own.
void Tst_Popup::copies_online()
{
    Popup_World w;
    w.add_fixture();
    w.build();
    // Declared after the world and so destroyed before it: the lambda connected below refers to w
    // and must not run once w is gone.
    Online online(&w.world.m_host);
    QVERIFY(online.start());
    // Hands the client's incoming telegrams to the page, as the test has no window to do it. The
    // page is the context object, so the connection also ends with the page.
    QObject::connect(&online.m_client, qOverload<ZT_Addr_Tgm>(&CZT_Forgel_Network_Client::onDataReadClient),
                     w.world.page(), [&w](ZT_Addr_Tgm tgm) { w.world.page()->forward_telegram(tgm); });
    CZT_Gui_Control_Popup_Button *m1 = w.button("{m1}");
    CZT_Gui_Control_Popup_Button *m2 = w.button("{m2}");
    CZT_Gui_Control_Popup_Button *s = w.button("{s}");
    // 2/1/3 is the label link of "{m1}" alone. The copies in "{m2}" and "{s}" come from the same
    // child but are bound to 3/1/3 and 1/1/3, so they must not show 42.
    QVERIFY(online.bus_value(2, 1, 3, 42, 14));
    QCOMPARE(label_text(Popup_World::copy_of(m1, 1)), QString("42%"));
    QVERIFY(label_text(Popup_World::copy_of(m2, 1)) != QString("42%"));
    QVERIFY(label_text(Popup_World::copy_of(s, 1)) != QString("42%"));
    QVERIFY(online.bus_value(3, 1, 1, 1, 14));
    QVERIFY(flip_on(Popup_World::copy_of(m2, 100)));
    QVERIFY(!flip_on(Popup_World::copy_of(m1, 100)));
    // 1/1/3 is the original label's address, which the single button's copy shares. The copy in
    // "{m1}" has to stay at 42.
    QVERIFY(online.bus_value(1, 1, 3, 7, 14));
    QCOMPARE(label_text(Popup_World::copy_of(s, 1)), QString("7%"));
    QVERIFY(label_text(Popup_World::copy_of(m1, 1)) == QString("42%"));

    // Taps on the copies write the button's own addresses.
    w.tap(m1, QPoint(50, 20));
    QVERIFY(m1->m_popup_open);
    CZT_Gui_Control *flip1 = Popup_World::copy_of(m1, 100);
    QVERIFY(flip1->isVisible());
    w.tap(flip1, QPoint(60, 20));
    QCOMPARE(online.writes_to(ZT_Addr(2, 1, 1)), QList<int>{1});
    w.tap(s, QPoint(50, 20));
    w.tap(Popup_World::copy_of(s, 100), QPoint(60, 20));
    QCOMPARE(online.writes_to(k_flip), QList<int>{1});
    w.tap(m2, QPoint(50, 20));
    w.tap(Popup_World::copy_of(m2, 100), QPoint(60, 20));
    QCOMPARE(online.writes_to(ZT_Addr(3, 1, 1)), QList<int>{0}); // it was on
}

// With center 1 the popup is centred on the page and the alignments play no part. Otherwise 0
// centres on the button, 1 aligns left or top and 2 right or bottom. The first row gives x = (800
// - 300) / 2 = 250 and y = (600 - 200) / 2 = 200.
void Tst_Popup::placement_data()
{
    QTest::addColumn<int>("center");
    QTest::addColumn<int>("align_h");
    QTest::addColumn<int>("align_v");
    QTest::addColumn<QSize>("container");
    QTest::addColumn<QPoint>("corner");
    // The button lies at (100, 50), 100 x 40; the page is 800 x 600.
    QTest::newRow("centred") << 1 << 0 << 0 << QSize(300, 200) << QPoint(250, 200);
    // Half the difference would be (800 - 1000) / 2 = -100 and (600 - 700) / 2 = -50; both are
    // held at 0, so the title bar's left end stays on the page.
    QTest::newRow("centred, larger than the page") << 1 << 2 << 2 << QSize(1000, 700) << QPoint(0, 0);
    // x = 100 + (100 - 300) / 2 = 0 and y = 50 + (40 - 200) / 2 = -30. Unlike the page-centred
    // case, a negative position is kept here.
    QTest::newRow("centred at the button") << 0 << 0 << 0 << QSize(300, 200) << QPoint(0, -30);
    QTest::newRow("left, top") << 0 << 1 << 1 << QSize(300, 200) << QPoint(100, 50);
    // The popup's right and bottom edges meet the button's: 100 + 100 - 300 = -100 and 50 + 40 -
    // 200 = -110.
    QTest::newRow("right, bottom") << 0 << 2 << 2 << QSize(300, 200) << QPoint(-100, -110);
    QTest::newRow("centred, bottom") << 0 << 0 << 2 << QSize(300, 200) << QPoint(0, -110);
    // Values outside 0 to 2 place the popup like 1, at the button's left and top edges.
    QTest::newRow("other values") << 0 << 7 << 5 << QSize(300, 200) << QPoint(100, 50);
}

void Tst_Popup::placement()
{
    QFETCH(int, center);
    QFETCH(int, align_h);
    QFETCH(int, align_v);
    QFETCH(QSize, container);
    QFETCH(QPoint, corner);
    Popup_World w;
    w.add_fixture(container);
    // Index 3 is "{m1}" in the fixture's order. The parameters have to be set on the stored record
    // before build(). The vertical alignment is parameter 10 and the horizontal one 11, the
    // reverse of the columns' order.
    ZT_GUI_Control &m1 = w.world.m_store->m_gui_pages[0].m_list_control[3];
    set_param(m1, 6, QByteArray::number(center));
    set_param(m1, 11, QByteArray::number(align_h));
    set_param(m1, 10, QByteArray::number(align_v));
    w.build();
    CZT_Gui_Control_Popup_Button *b = w.button("{m1}");
    b->set_popup_open(true);
    QCOMPARE(b->geometry(), QRect(corner, container));
    // The title bar is a tenth of the open height, cut to a whole number: 20 for 200 and 70 for
    // 700.
    QCOMPARE(b->m_rect_title, QRect(0, 0, container.width(), int(container.height() * 0.1f)));
    // Opened again while open: placed from the open size.
    b->set_popup_open(true);
    // Centring on the page depends on the page's and the popup's sizes, so a second opening must
    // give the same corner. The other rows start from the button's own rectangle, which is the
    // open one by now, and no position is asserted for them.
    if (center)
        QCOMPARE(b->pos(), corner);
    // Even after two openings in a row, closing must bring back the small rectangle from the
    // record and not the open one.
    b->set_popup_open(false);
    QCOMPARE(b->geometry(), QRect(100, 50, 100, 40));
    QVERIFY(!b->m_popup_open);
}

void Tst_Popup::title_bar_closes()
{
    Popup_World w;
    w.add_fixture();
    w.build();
    CZT_Gui_Control_Popup_Button *b = w.button("{m1}");
    struct Tap_Case {
        QPoint at;
        bool closes;
    };
    // The popup is 300 x 200, so its title bar covers y 0 to 19: (5, 19) is the last row that
    // closes and (150, 20) the first that does not. The two taps below the bar have x = 150, to
    // the right of both copies, which end at x = 139.
    const Tap_Case cases[] = {{{150, 10}, true}, {{290, 10}, true}, {{5, 19}, true}, {{150, 20}, false},
                              {{150, 150}, false}};
    for (const Tap_Case &t : cases) {
        w.tap(b, QPoint(50, 20));
        QVERIFY(b->m_popup_open);
        w.tap(b, t.at);
        QCOMPARE(!b->m_popup_open, t.closes);
        for (CZT_Gui_Control *c : b->m_list_controls)
            QCOMPARE(c->isVisible(), !t.closes);
        // Each round starts with a tap meant to open a closed button, so a popup that the case
        // left open is closed here first.
        if (b->m_popup_open)
            b->set_popup_open(false);
    }
    // Hiding the button closes it.
    b->set_popup_open(true);
    b->hide();
    QVERIFY(!b->m_popup_open);
}

// An edge is a change between zero and non-zero, counted from a last value of 0. Trigger 0 opens
// on rising, 1 on falling, another number on neither. {1, 1, 0, 1} with trigger 0 rises at the
// first and fourth value and gives 2 openings.
void Tst_Popup::single_edges_data()
{
    QTest::addColumn<int>("trigger");
    QTest::addColumn<bool>("play");
    QTest::addColumn<double>("stored"); // the call address's value in the project
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("opens");
    QTest::newRow("rising") << 0 << true << 0.0 << QList<double>{1, 1, 0, 1} << 2;
    QTest::newRow("rising from 0") << 0 << true << 0.0 << QList<double>{0, 5} << 1;
    // 3 rises from 0; 4 and 5 are new values but remain non-zero, so they open nothing more.
    QTest::newRow("rising repeats") << 0 << true << 0.0 << QList<double>{3, 4, 5} << 1;
    // The last value starts at 0, so a first 0 is no fall.
    QTest::newRow("falling, first 0") << 1 << true << 0.0 << QList<double>{0} << 0;
    // The falls are 1 to 0 at the second and at the fifth value; the repeated 0 between them is no
    // edge.
    QTest::newRow("falling") << 1 << true << 0.0 << QList<double>{1, 0, 0, 1, 0} << 2;
    QTest::newRow("other trigger") << 2 << true << 0.0 << QList<double>{1, 0, 1} << 0;
    QTest::newRow("not playing") << 0 << false << 0.0 << QList<double>{1, 0, 1} << 0;
    // The stored value that the page replays when it is built is no write:
    // the last value still starts at 0.
    QTest::newRow("stored 1, nothing written") << 0 << true << 1.0 << QList<double>{} << 0;
    QTest::newRow("stored 1, rising: the first 1") << 0 << true << 1.0 << QList<double>{1} << 1;
    QTest::newRow("stored 1, rising twice") << 0 << true << 1.0 << QList<double>{1, 0, 1} << 2;
    QTest::newRow("stored 1, falling, first 0") << 1 << true << 1.0 << QList<double>{0} << 0;
    QTest::newRow("stored 1, falling") << 1 << true << 1.0 << QList<double>{1, 0} << 1;
    // Values that are not finite count as non-zero.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("rising to NaN") << 0 << true << 0.0 << QList<double>{nan} << 1;
    QTest::newRow("rising to infinity") << 0 << true << 0.0 << QList<double>{0, -inf} << 1;
    // NaN differs from itself, so a test for a changed value would open twice here. Judged as zero
    // or non-zero, the second NaN is a repeat.
    QTest::newRow("NaN, NaN again") << 0 << true << 0.0 << QList<double>{nan, nan} << 1;
    QTest::newRow("falling after NaN") << 1 << true << 0.0 << QList<double>{nan, 0} << 1;
    QTest::newRow("stored NaN, rising to NaN") << 0 << true << nan << QList<double>{nan} << 1;
}

// Writes to the call address: each opening edge shows the button's page
// (recorded), then opens the popup. The operator window's pages are built
// from the project, replaying its stored values.
void Tst_Popup::single_edges()
{
    QFETCH(int, trigger);
    QFETCH(bool, play);
    QFETCH(double, stored);
    QFETCH(QList<double>, values);
    QFETCH(int, opens);
    Popup_World w;
    w.add_fixture();
    // Index 5 is "{s}" and parameter 8 its trigger. This has to come before the prepend below,
    // which moves the popups' page from index 0 to 1.
    set_param(w.world.m_store->m_gui_pages[0].m_list_control[5], 8, QByteArray::number(trigger));
    // A double-valued address can hold every value.
    w.world.m_store->m_addr_tree.find_addr_db(k_call)->m_data_typ = 17;
    // Stored before the pages are built, so that the build finds the value and replays it.
    w.set_value(k_call, stored);
    // The popups' page comes second: built at start, as it acts on values.
    ZT_GUI_Page first;
    first.m_str_guid = "{page-0}";
    w.world.m_store->m_gui_pages.prepend(first);
    Set_Host host;
    host.m_store = w.world.m_store.get();
    host.m_play = play;
    QStackedWidget stack;
    // Declared after the host and the stack widget that it points to, and so destroyed before
    // both.
    CZT_Gui_Page_Set set(&stack, &stack);
    host.m_set = &set;
    set.set_host(&host);
    ZT_Routes::_route route;
    route.m_str_user = "root";
    set.rebuild(w.world.m_store.get(), &route, 0);
    // value() gives null instead of failing when the set has fewer than two pages; the next check
    // catches that, and also a page whose controls are still waiting to be built.
    CZT_Gui_Control_Container *page = set.pages().value(1);
    QVERIFY(page && !page->controls_deferred());
    CZT_Gui_Control_Popup_Button *s = nullptr;
    for (CZT_Gui_Control *c : page->m_list_controls)
        if (c->m_record.m_str_guid == "{s}")
            s = qobject_cast<CZT_Gui_Control_Popup_Button *>(c);
    QVERIFY(s);
    // The replay of the stored value must leave no trace: even with 1 or NaN stored, the last
    // value is 0, the popup is closed and no page was requested.
    QCOMPARE(s->m_last_value, 0.0);
    QVERIFY(!s->m_popup_open);
    QVERIFY(host.m_calls.isEmpty());
    for (double v : values) {
        // The value goes in before the telegram, which carries none itself.
        w.set_value(k_call, v);
        ZT_Addr_Tgm t;
        t.m_cmd = ZT_TGM_CMD_WRITE;
        t.m_addr_group = k_call;
        set.forward_telegram(t);
        // Outside play mode writes are not even remembered, so the last value stays 0. NaN needs
        // the separate isnan check because it does not compare equal to itself.
        const double last = play ? v : 0.0;
        QVERIFY(s->m_last_value == last || (std::isnan(last) && std::isnan(s->m_last_value)));
    }
    // The popup is not closed between the values, so its open state cannot show a second edge. The
    // recorded page requests give the count, one for each opening edge.
    QCOMPARE(host.m_calls.size(), opens);
    QCOMPARE(s->m_popup_open, opens > 0);
    for (const Page_Call &c : host.m_calls) {
        QCOMPARE(c.from, QString("{page-a}"));
        QCOMPARE(c.to, QString("{page-a}"));
    }
    // A read or another address opens nothing.
    s->set_popup_open(false);
    host.m_calls.clear();
    ZT_Addr_Tgm t;
    t.m_cmd = ZT_TGM_CMD_READ;
    t.m_addr_group = k_call;
    s->on_telegram(t);
    QVERIFY(host.m_calls.isEmpty());
}

// The children have three links in total. Stored addresses keep their positions, missing ones are
// filled from the child link at the same position, and surplus ones are cut off. With 2/1/1 alone
// stored, positions 1 and 2 become 1/1/2 and 1/1/3.
void Tst_Popup::links_across_rebuilds_data()
{
    QTest::addColumn<QList<ZT_Addr>>("stored");
    QTest::addColumn<QList<ZT_Addr>>("after");
    QTest::newRow("fewer: added with the children's") << QList<ZT_Addr>{ZT_Addr(2, 1, 1)}
                                                      << QList<ZT_Addr>{ZT_Addr(2, 1, 1), k_flip_rm, k_label};
    QTest::newRow("more: dropped") << QList<ZT_Addr>{ZT_Addr(2, 1, 1), ZT_Addr(2, 1, 2), ZT_Addr(2, 1, 3),
                                                     ZT_Addr(3, 1, 1), ZT_Addr(3, 1, 2)}
                                   << QList<ZT_Addr>{ZT_Addr(2, 1, 1), ZT_Addr(2, 1, 2), ZT_Addr(2, 1, 3)};
    QTest::newRow("none") << QList<ZT_Addr>{} << QList<ZT_Addr>{k_flip, k_flip_rm, k_label};
}

void Tst_Popup::links_across_rebuilds()
{
    QFETCH(QList<ZT_Addr>, stored);
    QFETCH(QList<ZT_Addr>, after);
    Popup_World w;
    w.add_fixture();
    w.add(popup_button_record(200, "{m3}", "{cont}", QRect(300, 50, 100, 40), stored));
    w.build();
    CZT_Gui_Control_Popup_Button *b = w.button("{m3}");
    QCOMPARE(b->m_record.m_list_addr.size(), after.size());
    for (int i = 0; i < after.size(); ++i)
        QCOMPARE(b->m_record.m_list_addr[i].m_addr, after[i]);
    // Renamed container and child: kept addresses, fresh captions.
    w.control("{cont}")->m_record.m_str_name = "Neu";
    w.control("{label}")->m_record.m_str_name = "Anzeige";
    b->rebuild_popup_controls();
    QCOMPARE(b->m_record.m_list_addr[0].m_addr, after[0]);
    QCOMPARE(QString::fromUtf8(b->m_record.m_list_addr[0].m_str_caption), QString("Neu_Schalter: Schalten"));
    QCOMPARE(QString::fromUtf8(b->m_record.m_list_addr[2].m_str_caption), QString("Neu_Anzeige: Wert"));
    // The copy is looked up again because the rebuild replaces the copies; a pointer taken before
    // it must not be used.
    QCOMPARE(Popup_World::copy_of(b, 1)->get_addr(0), after[2]);
    // The page index knows the rebuilt copies.
    w.set_value(after[2], 9);
    w.telegram(after[2]);
    QCOMPARE(label_text(Popup_World::copy_of(b, 1)), QString("9%"));
}

// The names contain text that looks like QString place markers. With chained arg() calls a "%2"
// brought in by one name would be replaced by the next argument, so the caption must come out with
// both names intact.
void Tst_Popup::captions_in_one_pass()
{
    Popup_World w;
    w.add_fixture();
    w.world.m_store->m_gui_pages[0].m_list_control[0].m_str_name = "C%1";
    w.world.m_store->m_gui_pages[0].m_list_control[1].m_str_name = "S%2%3";
    w.build();
    CZT_Gui_Control_Popup_Button *b = w.button("{m1}");
    QCOMPARE(QString::fromUtf8(b->m_record.m_list_addr[0].m_str_caption), QString("C%1_S%2%3: Schalten"));
}

// A link whose container is gone leaves the button unlinked; it keeps its
// link text and its address links.
void Tst_Popup::container_gone()
{
    Popup_World w;
    w.add_fixture();
    w.build();
    CZT_Gui_Control_Popup_Button *b = w.button("{m1}");
    CZT_Gui_Control *c = w.control("{cont}");
    // Takes the control out of the list without deleting it. The object still exists, which shows
    // that the link is resolved through the page's list.
    w.world.page()->m_list_controls.removeOne(c); // the page no longer holds it
    b->rebuild_popup_controls();
    QVERIFY(!b->m_popup_container);
    QVERIFY(b->m_list_controls.isEmpty());
    QCOMPARE(b->m_str_link, QString("{cont}"));
    QCOMPARE(b->m_record.m_list_addr.size(), 3);
}

// A container holding a button linked to itself, and two containers holding
// buttons linked to each other: the builds end, the inner link is refused
// and page scaling visits every control once.
void Tst_Popup::cycle_ends()
{
    // Of the seven records, "{inner}" lies in the container it opens, while "{ab}" in "{a}" opens
    // "{b}" and "{ba}" in "{b}" opens "{a}". "{outer}" lies on the page and enters the second ring
    // from outside. Without a stop, making copies of copies would never end.
    Popup_World w;
    w.add(popup_record(201, "{self}", QByteArray(), QRect(0, 0, 300, 200), "Selbst"));
    ZT_GUI_Control inner = popup_button_record(200, "{inner}", "{self}", QRect(10, 30, 80, 30), {});
    inner.m_str_guid_parent_control = "{self}";
    w.add(inner);
    w.add(popup_record(201, "{a}", QByteArray(), QRect(0, 300, 300, 200), "A"));
    w.add(popup_record(201, "{b}", QByteArray(), QRect(400, 300, 300, 200), "B"));
    ZT_GUI_Control ab = popup_button_record(202, "{ab}", "{b}", QRect(10, 30, 80, 30), {});
    ab.m_str_guid_parent_control = "{a}";
    w.add(ab);
    ZT_GUI_Control ba = popup_button_record(202, "{ba}", "{a}", QRect(10, 30, 80, 30), {});
    ba.m_str_guid_parent_control = "{b}";
    w.add(ba);
    w.add(popup_button_record(200, "{outer}", "{a}", QRect(500, 50, 80, 30), {}));
    w.build();
    CZT_Gui_Control_Popup_Button *in = w.button("{inner}");
    QVERIFY(in->m_popup_container);
    // The container's one child is this button, so its popup holds a copy of itself. That copy
    // stays unlinked and the nesting ends after one level.
    QCOMPARE(in->m_list_controls.size(), 1);
    auto *in_copy = qobject_cast<CZT_Gui_Control_Popup_Button *>(in->m_list_controls[0]);
    QVERIFY(in_copy);
    QVERIFY(!in_copy->m_popup_container); // refused: it would show itself again
    QVERIFY(in_copy->m_list_controls.isEmpty());
    // outer -> a (holds ab -> b, which holds ba -> a: refused)
    CZT_Gui_Control_Popup_Button *outer = w.button("{outer}");
    QCOMPARE(outer->m_list_controls.size(), 1);
    auto *ab_copy = qobject_cast<CZT_Gui_Control_Popup_Button *>(outer->m_list_controls[0]);
    QVERIFY(ab_copy && ab_copy->m_popup_container);
    QCOMPARE(ab_copy->m_list_controls.size(), 1);
    auto *ba_copy = qobject_cast<CZT_Gui_Control_Popup_Button *>(ab_copy->m_list_controls[0]);
    QVERIFY(ba_copy && !ba_copy->m_popup_container);
    // Rebuilding in play mode and scaling the page end as well.
    in->set_play_mode(true);
    w.world.page()->scale_control(w.control("{self}"), 1.5, 1.5);
    // 80 * 1.5 = 120. A second visit through the ring would scale again, to 180.
    QCOMPARE(in->width(), 120);
    w.world.page()->scale_control(outer, 2.0, 2.0);
    QCOMPARE(outer->width(), 160);
    // The copy nested in "{outer}" is scaled along with it and also once: 80 * 2 = 160, not 320.
    QCOMPARE(ab_copy->width(), 160);
}

// Two ways to have no container: "{free}" has no link, and "{lost}" names a guid that no control
// on the page has. Both show the same notice and keep their size.
void Tst_Popup::unlinked_tap()
{
    QStringList shown;
    set_popup_notice_runner([&shown](CZT_Gui_Control *, const QString &t) { shown << t; });
    Popup_World w;
    w.add_fixture();
    w.add(popup_button_record(200, "{free}", "", QRect(300, 50, 100, 40), {}));
    w.add(popup_button_record(202, "{lost}", "{nowhere}", QRect(300, 100, 100, 40), {}));
    w.build();
    // The range is a list of C strings, each turned into a QByteArray for the lookup.
    for (const char *g : {"{free}", "{lost}"}) {
        CZT_Gui_Control_Popup_Button *b = w.button(g);
        w.tap(b, QPoint(50, 20));
        QVERIFY(!b->m_popup_open);
        QCOMPARE(b->geometry().size(), QSize(100, 40));
    }
    const QString text = "Button nicht verknüpft. Bitte verknüpfen Sie diesen Button erst mit einem Container - "
                         "rechte Maustaste, dann Container auswählen.";
    QCOMPARE(shown, QStringList({text, text}));
    // In the operator window without a runner: the in-page box of the button.
    set_popup_notice_runner(nullptr);
    CZT_Gui_Control_Popup_Button *b = w.button("{free}");
    w.tap(b, QPoint(50, 20));
    QVERIFY(b->has_visible_popup());
}

// An action's number is page index * 65536 + control index. The page without containers comes
// first and gets no entry, yet it still counts, so "Pop" on the second page has 65536 + 0 and
// "{light}", added after the six fixture records, 65536 + 6.
void Tst_Popup::link_menu_model()
{
    Popup_World w;
    w.add_fixture();
    w.add(popup_record(1514, "{light}", QByteArray(), QRect(0, 400, 200, 100)));
    w.build();
    ZT_GUI_Page other;
    other.m_str_guid = "{page-b}";
    other.m_str_caption = "Leer";
    CZT_Gui_Control_Container_Sv empty(nullptr, nullptr, other);
    w.world.m_host.m_pages = {empty.m_container, w.world.page()};
    const QList<ZT_Popup_Link_Page> m = popup_link_entries(w.world.m_host.m_pages, "{light}");
    QCOMPARE(m.size(), 1);
    QCOMPARE(m[0].title, QString("Seite: Wohnen"));
    QCOMPARE(m[0].actions.size(), 2);
    QCOMPARE(m[0].actions[0].text, QString("Pop"));
    QCOMPARE(m[0].actions[0].data, 65536 + 0);
    QVERIFY(!m[0].actions[0].checked);
    QCOMPARE(m[0].actions[1].text, QString("Container")); // no name: the title
    QCOMPARE(m[0].actions[1].data, 65536 + 6);
    QVERIFY(m[0].actions[1].checked);
    // Built without a parent, so the unique_ptr is its owner and deletes the submenus with it.
    std::unique_ptr<QMenu> menu(build_popup_link_menu(m, nullptr));
    QCOMPARE(menu->actions().size(), 1);
    QMenu *sub = menu->actions()[0]->menu();
    QVERIFY(sub);
    QCOMPARE(sub->title(), QString("Seite: Wohnen"));
    QCOMPARE(sub->actions()[1]->data().toInt(), 65536 + 6);
    QVERIFY(sub->actions()[1]->isChecked());
    // The action of the linked container is checkable and checked; the other one is not checkable
    // at all.
    QVERIFY(!sub->actions()[0]->isCheckable());
}

// A right press in the workbench with Login/Play off runs the menu; the
// choice links the button, replaces its links and marks the page modified.
void Tst_Popup::link_menu_choice()
{
    Popup_World w;
    w.add_fixture();
    w.add(popup_record(201, "{other}", QByteArray(), QRect(0, 400, 200, 100), "Andere"));
    ZT_GUI_Control child = popup_record(1, "{child}", "{other}", QRect(0, 30, 80, 30), "Kind");
    set_addr(child, 0, ZT_Addr(4, 1, 3));
    w.add(child);
    w.build();
    // With play mode off a right press is an editing step. It has to be switched off before the
    // first press.
    w.world.m_host.m_play = false;
    int offered = 0;
    int answer = -1;
    // Both variables are captured by reference, so the test can change the answer between two
    // presses without installing the runner again. -1 stands for a menu closed without a choice
    // and must leave the link and the modified flag alone.
    set_popup_link_runner([&](QMenu *menu) {
        offered = menu->actions().size();
        return answer;
    });
    CZT_Gui_Control_Popup_Button *b = w.button("{m1}");
    send_mouse(b, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
    send_mouse(b, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::RightButton);
    QCOMPARE(offered, 1);
    QCOMPARE(b->m_str_link, QString("{cont}"));
    QVERIFY(!w.world.m_host.m_modified);
    // Page 0, control 6: 0 * 65536 + 6 is "{other}", the first record after the fixture's six.
    answer = 6;
    send_mouse(b, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
    send_mouse(b, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::RightButton);
    QCOMPARE(b->m_str_link, QString("{other}"));
    QCOMPARE(b->get_param(0), QString("{other}"));
    QVERIFY(w.world.m_host.m_modified);
    // Choosing a container replaces the links, unlike a rebuild, which keeps them by position. The
    // three addresses of "{m1}" are gone and the new child's own 4/1/3 stands at index 0.
    QCOMPARE(b->m_record.m_list_addr.size(), 1);
    QCOMPARE(b->m_record.m_list_addr[0].m_addr, ZT_Addr(4, 1, 3));
    QCOMPARE(QString::fromUtf8(b->m_record.m_list_addr[0].m_str_caption), QString("Andere_Kind: Wert"));
    QCOMPARE(b->m_list_controls.size(), 1);
    QCOMPARE(b->m_popup_container.data(), qobject_cast<CZT_Gui_Control_Popup_Container *>(w.control("{other}")));
    // A number that names no container changes nothing.
    b->apply_link_choice(3);
    b->apply_link_choice(5 * 65536);
    QCOMPARE(b->m_str_link, QString("{other}"));
}

// With no container on any page there is nothing to offer: the menu is not run, a notice appears
// instead and the page is not marked as modified.
void Tst_Popup::link_menu_without_containers()
{
    QStringList shown;
    set_popup_notice_runner([&shown](CZT_Gui_Control *, const QString &t) { shown << t; });
    bool ran = false;
    set_popup_link_runner([&ran](QMenu *) {
        ran = true;
        return -1;
    });
    Popup_World w;
    w.add(popup_button_record(200, "{m}", "", QRect(300, 50, 100, 40), {}));
    w.build();
    w.world.m_host.m_play = false;
    CZT_Gui_Control_Popup_Button *b = w.button("{m}");
    send_mouse(b, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
    QVERIFY(!ran);
    QCOMPARE(shown, QStringList({"Keine Controls vom Typ Popup Container vorhanden!\nEs müssen erst Container "
                                 "hinzugefügt werden um dieses Control damit zu verknüpfen."}));
    QVERIFY(!w.world.m_host.m_modified);
}

// The container's own title bar follows its size.
void Tst_Popup::container_title_bar()
{
    Popup_World w;
    w.add_fixture();
    w.build();
    auto *c = qobject_cast<CZT_Gui_Control_Popup_Container *>(w.control("{cont}"));
    // The bar's height is a tenth of the container's, 200 / 10 = 20, and the close field is a
    // square of that side at the right end, from x = 300 - 20 = 280.
    QCOMPARE(c->m_rect_title, QRect(0, 0, 300, 20));
    QCOMPARE(c->m_rect_close, QRect(280, 0, 20, 20));
    // An uneven size shows the rounding: 99 / 10 is cut to 9, and the square starts at 155 - 9 =
    // 146. Both rectangles must follow the resize without a rebuild.
    c->resize(155, 99);
    QCOMPARE(c->m_rect_title, QRect(0, 0, 155, 9));
    QCOMPARE(c->m_rect_close, QRect(146, 0, 9, 9));
    QCOMPARE(c->m_str_title, QString("Licht"));
    QCOMPARE(c->m_line_width, 2);
}

// A single button shows the container's title (its own text when the title
// is empty); a multiple button always its own text. A container without
// children opens as an empty panel.
void Tst_Popup::open_titles_and_empty_container()
{
    Popup_World w;
    w.add_fixture();
    w.add(popup_record(201, "{empty}", QByteArray(), QRect(0, 400, 200, 100)));
    // last() is the container just added, so this has to come before the next add(). The title is
    // set after the clear, which would otherwise remove it again.
    w.world.m_store->m_gui_pages[0].m_list_control.last().m_list_param.clear();
    set_param(w.world.m_store->m_gui_pages[0].m_list_control.last(), 0, "");
    w.add(popup_button_record(202, "{s2}", "{empty}", QRect(300, 50, 100, 40), {k_call}));
    w.build();
    QCOMPARE(w.button("{s}")->open_title(), QString("Licht"));
    QCOMPARE(w.button("{m1}")->open_title(), QString("Popup Mehrfach"));
    CZT_Gui_Control_Popup_Button *s2 = w.button("{s2}");
    // The container's title is empty, so the single button falls back to its own default text.
    QCOMPARE(s2->open_title(), QString("Popup Einfach"));
    QVERIFY(s2->m_list_controls.isEmpty());
    s2->set_popup_open(true);
    QVERIFY(s2->m_popup_open);
    // Without children the popup still takes the container's size. At a height of 100 the title
    // bar is 10 high, so (5, 5) lies in it and (100, 60) in the panel. The two colours match the
    // defaults of type 201 checked in type_rows().
    QCOMPARE(s2->size(), QSize(200, 100));
    const QImage img = classic_test::render(s2);
    QCOMPARE(classic_test::rgb(img, 5, 5), QString("#2d2d2d")); // title bar
    QCOMPARE(classic_test::rgb(img, 100, 60), QString("#191919")); // panel
}

TARNO_TEST_MAIN(Tst_Popup)
#include "tst_popup.moc"
