// Scene page tile and its scene list popup: listing, starting, save mode and
// storing against the fake controller, paging and the running highlight.
#include <QCheckBox>
#include <QDir>
#include <QtTest>

#include "gui/tiles/zt_gui_control_app_scene_page.h"
#include "gui/tiles/zt_gui_control_popup_msgbox.h"
#include "gui/tiles/zt_gui_operator_tiles.h"
#include "tile_test_support.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace tiles_test;

namespace {

// A stand-in for a control class of another folder: only type and links.
class Scene_Page_Placeholder : public CZT_Gui_Control {
public:
    Scene_Page_Placeholder(CZT_Gui_Control_Container *c, const ZT_GUI_Control &r) : CZT_Gui_Control(c, r) {}
    QString help_page() override { return QString(); }
};

// The host also counts the settings-pages refills and what the scene held
// at the time.
class Scene_Page_Host : public Recording_Host {
public:
    // The item count is read while the refill runs, not afterwards, so a test can prove that the
    // scene was rewritten before the settings pages were filled again. It stays -1 if no refill
    // came or the project holds no scene named by m_watch.
    void refill_settings_pages() override
    {
        ++m_refills;
        if (m_store)
            if (ZT_Settings_Scene::Scene *s = m_store->m_settings_scene.find_scene(m_watch))
                m_items_at_refill = s->m_list_item.size();
    }
    // Loads a picture on first request and keeps it by name. The returned pointer leads into the
    // map, so entries must not be removed while a control may still use one. A name that can't be
    // loaded is kept too, as a null pixmap.
    QPixmap *cached_pixmap(const QString &name) override
    {
        auto it = m_cache.find(name);
        if (it == m_cache.end())
            it = m_cache.insert(name, QPixmap(name));
        return &it.value();
    }
    int m_refills = 0;
    int m_items_at_refill = -1;
    QByteArray m_watch;
    QMap<QString, QPixmap> m_cache;
};

// With used left empty the scene passes the page filter and is listed on any page; otherwise used
// holds page GUIDs joined by semicolons.
ZT_Settings_Scene::Scene scene_page_scene(const QByteArray &guid, const QByteArray &name, const QByteArray &used = "")
{
    ZT_Settings_Scene::Scene s;
    s.m_str_guid = guid;
    s.m_str_name = name;
    s.m_gui_used = used;
    return s;
}

ZT_Settings_Scene::Item scene_page_item(int a, int b, int c, double v)
{
    ZT_Settings_Scene::Item i;
    i.m_addr = ZT_Addr(a, b, c);
    i.m_value = v;
    return i;
}

// Returns the payloads of the messages with this id that the controller got since the last call.
// The marker 2000 is sent last, so once it has arrived everything sent before it has arrived too.
// Without the marker the result is one odd entry, which makes a comparison with an empty list fail
// instead of passing by chance.
QList<QByteArray> scene_page_sent(Online &online, quint32 id, QList<quint32> *order = nullptr)
{
    online.m_client.send_cmd(2000);
    if (!online.m_fake.wait_for_message(2000))
        return {"no marker"};
    QList<QByteArray> out;
    // The optional order list takes the ids of all messages but the marker, so a test can check
    // both the sequence and that nothing else was sent.
    for (const tt::Fake_Message &m : online.m_fake.received()) {
        if (order && m.id() != 2000)
            order->append(m.id());
        if (m.id() == id) {
            // Text ends at the first zero byte; a payload without one is taken whole.
            const int z = m.payload.indexOf('\0');
            out.append(z < 0 ? m.payload : m.payload.left(z));
        }
    }
    // Emptying the record here makes each call start where the last one ended, so a call whose
    // result is expected to be empty also clears the way for the next check.
    online.m_fake.clear_received();
    return out;
}

// Gives the text of the first visible Ok box among the control's popups, or an empty string if
// there is none. Hidden boxes are passed over, so an earlier message that was hidden doesn't
// count.
QString scene_page_box(CZT_Gui_Control *c)
{
    for (ZT_Gui_Popup_Iface *p : c->m_list_popups) {
        auto *box = qobject_cast<CZT_Gui_Control_Popup_MsgBox_Ok *>(p->popup_widget());
        if (box && box->isVisible())
            return box->m_str_text;
    }
    return QString();
}

QPoint scene_page_centre(const QRectF &r)
{
    return r.center().toPoint();
}

// Both events go to w, so w must outlive its press. The scene list popup does: tests still ask it
// for its visibility after a tap has closed it.
void scene_page_tap(QWidget *w, const QRectF &r)
{
    press(w, scene_page_centre(r));
    release(w, scene_page_centre(r));
}

// The common ground of the tests: a page with the scene page tile, a host that records, and scenes
// {s0}, {s1} and so on, named "Szene 1", "Szene 2" and so on. The project's scene list thus has
// the same order as the popup's buttons, which lets a test address scene n by button n.
struct Scene_Page_World {
    explicit Scene_Page_World(int scenes = 2)
    {
        host.m_store = world.m_store.get();
        // Refills are measured on {s0}, the scene into which the storing tests write.
        host.m_watch = "{s0}";
        // The host is set before the tile is built, so that whatever the tile asks of it already
        // reaches the recording one.
        set_gui_host(&host);
        for (int i = 0; i < scenes; ++i)
            world.m_store->m_settings_scene.m_list_scene.append(
                scene_page_scene("{s" + QByteArray::number(i) + "}", "Szene " + QByteArray::number(i + 1)));
        world.m_store->m_settings_scene.serialize();
        ZT_GUI_Control r = tile_record(1126, 120, 120);
        r.m_str_font = "Arial,12,50,0";
        tile.reset(new CZT_Gui_Control_App_Scene_Page(world.page(), r));
        tile->setGeometry(10, 10, 120, 120);
        tile->apply_properties();
        tile->show();
        world.page()->m_list_controls.append(tile.get());
    }
    // The page's list holds plain pointers to controls owned here, so it is emptied before they
    // are deleted. The global host goes back to the world's own last, because the member host dies
    // before the world does.
    ~Scene_Page_World()
    {
        world.page()->m_list_controls.clear();
        controls.clear();
        tile.reset();
        set_gui_host(&world.m_host);
    }
    // Puts a placeholder of the given type on the page. Each pair in links is a link's index in
    // the record and its address; with no pairs the control stays unlinked.
    CZT_Gui_Control *add_control(int typ, const QList<QPair<int, ZT_Addr>> &links)
    {
        ZT_GUI_Control r = tile_record(typ, 60, 40);
        for (const auto &l : links)
            set_addr(r, l.first, l.second);
        controls.emplace_back(new Scene_Page_Placeholder(world.page(), r));
        CZT_Gui_Control *c = controls.back().get();
        // The size already counts the new control, so the first one sits at x = 270 and the second
        // at 340; with a width of 60 this leaves a gap of 10 pixels.
        c->setGeometry(200 + 70 * int(controls.size()), 300, 60, 40);
        c->show();
        world.page()->m_list_controls.append(c);
        return c;
    }
    // Opens the list as a resident does, by a click on the tile. Pending events are run and a
    // paint is forced before returning, because the tests read the popup's rectangles and marks
    // straight away. Call it again after a tap that closed the popup.
    CZT_Gui_Control_App_Scene_Page_Popup_List *open()
    {
        tile->on_click(QPoint(5, 5));
        auto *pop = tile->popup();
        QTest::qWait(1);
        pop->repaint();
        return pop;
    }
    // Looks the scene up afresh on each call. Don't keep the pointer across a change of the scene
    // list, since it leads into that list.
    ZT_Settings_Scene::Scene *scene(const QByteArray &guid) { return world.m_store->m_settings_scene.find_scene(guid); }

    // Members die in reverse order, so the world must stay first: the host points to its store and
    // the controls sit on its page.
    Tile_World world;
    Scene_Page_Host host;
    std::unique_ptr<CZT_Gui_Control_App_Scene_Page> tile;
    std::vector<std::unique_ptr<CZT_Gui_Control>> controls;
};

// The project value of an address.
void scene_page_value(Scene_Page_World &w, int a, int b, int c, double v)
{
    // The name is built from the three parts: 2/2/0 becomes "A 220".
    w.world.add_addr(a, b, c, "A " + QByteArray::number(a * 100 + b * 10 + c), 5, v);
}

} // namespace

// Each test that needs a tile builds its own Scene_Page_World, so no scene, tick or message
// carries over to the next. A slot ending in _data supplies the rows for the test of the same
// name.
class Tst_Scene_Page : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test; the registered tile types and the client setting then hold
    // for the whole run.
    void initTestCase()
    {
        register_operator_tiles();
        // The scene page tile sends through their host.
        install_program_client() = false;
    }
    void capable_table();
    void scene_list_data();
    void scene_list();
    void tap_starts_scene();
    void store_flow();
    void store_offline();
    void store_after_replacement_data();
    void store_after_replacement();
    void paging_data();
    void paging();
    void running_highlight();
    void press_highlight();
    void shots();
};

// Guards the table of control types that can be stored in a scene: ids occur once, each type has
// one to six links and a title, and the count is fixed. Adding a type to the table means raising
// the number here.
void Tst_Scene_Page::capable_table()
{
    QList<int> ids;
    for (const ZT_Scene_Capable_Type &r : scene_capable_types()) {
        QVERIFY(!ids.contains(r.type_id));
        ids.append(r.type_id);
        QVERIFY(r.link_count > 0 && r.link_count <= 6);
        QVERIFY(!CZT_Gui_Control::type_title(r.type_id).isEmpty());
        // Compares addresses, not contents: the lookup must hand out the table's own row. The loop
        // therefore has to take the rows by reference.
        QCOMPARE(scene_capable_type(r.type_id), &r);
    }
    QCOMPARE(ids.size(), 16);
    // The scene page tile itself can't be part of a scene.
    QVERIFY(!scene_capable_type(1126));
}

void Tst_Scene_Page::scene_list_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("used");
    QTest::addColumn<bool>("listed");
    QTest::newRow("empty") << QByteArray("{page-a}") << QByteArray() << true;
    QTest::newRow("own page") << QByteArray("{page-a}") << QByteArray("{page-a}") << true;
    QTest::newRow("other page") << QByteArray("{page-a}") << QByteArray("{page-b}") << false;
    QTest::newRow("both") << QByteArray("{page-a}") << QByteArray("{page-b};{page-a}") << true;
    // An empty page GUID is a part of every text.
    QTest::newRow("page without GUID") << QByteArray() << QByteArray("{page-b}") << true;
}

// The world starts without scenes, so {x} is the one candidate. The page's GUID is changed after
// the tile was built, hence the explicit rebuild. The tile's list and its find_scene must give the
// same answer.
void Tst_Scene_Page::scene_list()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, used);
    QFETCH(bool, listed);
    Scene_Page_World w(0);
    w.world.page()->m_page.m_str_guid = page;
    w.world.m_store->m_settings_scene.m_list_scene = {scene_page_scene("{x}", "X", used)};
    w.tile->rebuild_scene_list();
    QCOMPARE(w.tile->m_scene_list.contains("{x}"), listed);
    QCOMPARE(w.tile->find_scene("{x}") != nullptr, listed);
}

// Button 1 stands for the second scene, so message 194 must carry {s1}. Starting a scene leaves
// the list open, unlike choosing one in save mode.
void Tst_Scene_Page::tap_starts_scene()
{
    Scene_Page_World w;
    Online online(&w.host);
    QVERIFY(online.start());
    auto *pop = w.open();
    QVERIFY(pop->isVisible());
    scene_page_tap(pop, pop->m_rect_button[1]);
    QCOMPARE(scene_page_sent(online, 194), QList<QByteArray>{"{s1}"});
    QVERIFY(pop->isVisible());
}

// Runs the whole storing sequence: save mode on, a first tap on a scene shows the ticks, the ticks
// are changed, and a second tap on the same scene stores. The message, the project and the refill
// are then checked against the same expected items.
void Tst_Scene_Page::store_flow()
{
    Scene_Page_World w;
    Online online(&w.host);
    QVERIFY(online.start());
    // 3/3/3 gets no project value on purpose: its item belongs to no control on the page and must
    // come through untouched.
    scene_page_value(w, 1, 1, 1, 11);
    scene_page_value(w, 2, 2, 0, 20);
    scene_page_value(w, 2, 2, 1, 21);
    scene_page_value(w, 4, 4, 4, 44);
    ZT_Settings_Scene::Scene *s = w.scene("{s0}");
    // 1/1/1 is there twice with different values, 5 and 7, so the result tells which of the two
    // was removed.
    s->m_list_item = {scene_page_item(1, 1, 1, 5), scene_page_item(3, 3, 3, 3), scene_page_item(1, 1, 1, 7),
                      scene_page_item(4, 4, 4, 1)};
    // 107 with link 4 unlinked, a 117 with two links, a 120.
    CZT_Gui_Control *blind = w.add_control(107, {{2, ZT_Addr(1, 1, 1)}});
    CZT_Gui_Control *climate = w.add_control(117, {{0, ZT_Addr(2, 2, 0)}, {1, ZT_Addr(2, 2, 1)}});
    CZT_Gui_Control *button = w.add_control(120, {{0, ZT_Addr(4, 4, 4)}});
    CZT_Gui_Control *unlinked = w.add_control(109, {});

    auto *pop = w.open();
    scene_page_tap(pop, pop->m_rect_mode);
    QVERIFY(w.tile->m_save_mode);
    scene_page_tap(pop, pop->m_rect_button[0]);
    QVERIFY(!pop->isVisible());
    QCOMPARE(w.tile->m_selected, QStringLiteral("{s0}"));
    // Marks: ticked where an address is an item of the scene.
    QVERIFY(blind->m_checkbox_scene && blind->m_checkbox_scene->isVisible() && blind->m_checkbox_scene->isChecked());
    QVERIFY(climate->m_checkbox_scene->isVisible() && !climate->m_checkbox_scene->isChecked());
    QVERIFY(button->m_checkbox_scene->isChecked());
    QVERIFY(!unlinked->m_checkbox_scene || !unlinked->m_checkbox_scene->isVisible());
    // Choosing a scene must not send it. The call also empties the record, so the order checked
    // below covers only what came after this point.
    QCOMPARE(scene_page_sent(online, 192), QList<QByteArray>{});

    // Swapping these two ticks makes one control leave the scene and another join it, while the
    // ticked button merely updates its value.
    blind->m_checkbox_scene->setChecked(false);
    climate->m_checkbox_scene->setChecked(true);
    pop = w.open();
    scene_page_tap(pop, pop->m_rect_button[0]);
    QVERIFY(!w.tile->m_save_mode);
    QVERIFY(w.tile->m_selected.isEmpty());
    QVERIFY(!blind->m_checkbox_scene->isVisible());

    QList<quint32> order;
    const QList<QByteArray> texts = scene_page_sent(online, 192, &order);
    // The scenes go out first, then the two follow-up messages, and nothing besides them.
    QCOMPARE(order, (QList<quint32>{192, 1197, 193}));
    QCOMPARE(texts.size(), 1);
    ZT_Settings_Scene got;
    got.set_text(texts.first());
    const ZT_Settings_Scene::Scene *g = got.find_scene("{s0}");
    QVERIFY(g);
    // The untick removed the first 1/1/1 only; 4/4/4 took its current
    // value; the 117's addresses came last, in table order.
    const QList<QPair<ZT_Addr, double>> expected = {{ZT_Addr(3, 3, 3), 3}, {ZT_Addr(1, 1, 1), 7},
                                                    {ZT_Addr(4, 4, 4), 44}, {ZT_Addr(2, 2, 0), 20},
                                                    {ZT_Addr(2, 2, 1), 21}};
    QCOMPARE(g->m_list_item.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QVERIFY2(g->m_list_item[i].m_addr == expected[i].first, qPrintable(QString::number(i)));
        QCOMPARE(g->m_list_item[i].m_value, expected[i].second);
    }
    QCOMPARE(w.scene("{s0}")->m_list_item.size(), expected.size());
    // Refilled after the rewrite; the project is changed.
    QCOMPARE(w.host.m_refills, 1);
    // Five items during the refill prove the order: had the refill come before the rewrite, it
    // would have seen the old four.
    QCOMPARE(w.host.m_items_at_refill, expected.size());
    QVERIFY(w.host.m_modified);
}

// No Online is set up here, so the client has no connection. Storing still has to change the
// project, leave save mode and tell the resident that the controller wasn't reached.
void Tst_Scene_Page::store_offline()
{
    Scene_Page_World w;
    scene_page_value(w, 2, 2, 0, 20);
    w.scene("{s0}")->m_list_item = {scene_page_item(3, 3, 3, 3)};
    CZT_Gui_Control *climate = w.add_control(117, {{0, ZT_Addr(2, 2, 0)}});
    auto *pop = w.open();
    scene_page_tap(pop, pop->m_rect_mode);
    scene_page_tap(pop, pop->m_rect_button[0]);
    QVERIFY(climate->m_checkbox_scene && climate->m_checkbox_scene->isVisible());
    // A real click here, where other tests set the tick directly, so that the box is also shown to
    // react to the mouse.
    QTest::mouseClick(climate->m_checkbox_scene, Qt::LeftButton);
    QVERIFY(climate->m_checkbox_scene->isChecked());
    pop = w.open();
    scene_page_tap(pop, pop->m_rect_button[0]);
    QVERIFY(!w.tile->m_save_mode);
    // Nothing went out, yet the project holds the new items.
    QCOMPARE(scene_page_box(w.tile.get()), QStringLiteral("Keine Verbindung zur Steuerung"));
    const ZT_Settings_Scene::Scene *s = w.scene("{s0}");
    QCOMPARE(s->m_list_item.size(), 2);
    QVERIFY(s->m_list_item[1].m_addr == ZT_Addr(2, 2, 0));
    QCOMPARE(s->m_list_item[1].m_value, 20.0);
    ZT_Settings_Scene reread;
    // Writing the scenes out as text and reading them back shows that the new item is in the
    // serialized form too, not just in memory.
    reread.set_text(w.world.m_store->m_settings_scene.serialize());
    QCOMPARE(reread.find_scene("{s0}")->m_list_item.size(), 2);
    QCOMPARE(w.host.m_refills, 1);
    QCOMPARE(w.host.m_items_at_refill, 2);
    QVERIFY(w.host.m_modified);
}

void Tst_Scene_Page::store_after_replacement_data()
{
    QTest::addColumn<bool>("gone");
    QTest::newRow("replaced") << false;
    QTest::newRow("gone") << true;
}

// The scene list is exchanged between choosing a scene and storing it. The tile must store into
// the scene that now bears the GUID, or refuse if there is none.
void Tst_Scene_Page::store_after_replacement()
{
    QFETCH(bool, gone);
    Scene_Page_World w;
    Online online(&w.host);
    QVERIFY(online.start());
    scene_page_value(w, 2, 2, 0, 20);
    CZT_Gui_Control *climate = w.add_control(117, {{0, ZT_Addr(2, 2, 0)}});
    auto *pop = w.open();
    scene_page_tap(pop, pop->m_rect_mode);
    scene_page_tap(pop, pop->m_rect_button[0]);
    climate->m_checkbox_scene->setChecked(true);
    // The controller's scenes replace the project's (as its 192 does).
    ZT_Settings_Scene from_controller;
    ZT_Settings_Scene::Scene a = scene_page_scene("{s0}", "Neu");
    a.m_list_item = {scene_page_item(9, 9, 9, 1)};
    from_controller.m_list_scene = {scene_page_scene("{s1}", "Zwei"), scene_page_scene("{s9}", "Neun")};
    // Put in front, {s0} stays on the first button, which the second tap below relies on.
    if (!gone)
        from_controller.m_list_scene.prepend(a);
    w.world.m_store->m_settings_scene.set_text(from_controller.serialize());
    pop = w.open();
    if (gone) {
        // The first button is now another scene: storing goes there.
        QVERIFY(!w.tile->store_scene(QStringLiteral("{s0}")));
        QCOMPARE(scene_page_sent(online, 192), QList<QByteArray>{});
        return;
    }
    scene_page_tap(pop, pop->m_rect_button[0]);
    const QList<QByteArray> texts = scene_page_sent(online, 192);
    QCOMPARE(texts.size(), 1);
    ZT_Settings_Scene got;
    got.set_text(texts.first());
    const ZT_Settings_Scene::Scene *g = got.find_scene("{s0}");
    QVERIFY(g);
    // The new name and the item 9/9/9 come from the replacement, so two items mean that 2/2/0 was
    // added to the new scene and not to the one chosen earlier.
    QCOMPARE(g->m_str_name, QByteArray("Neu"));
    QCOMPARE(g->m_list_item.size(), 2);
    QVERIFY(g->m_list_item[1].m_addr == ZT_Addr(2, 2, 0));
    // The message carries the full list, {s0}, {s1} and {s9}, and not just the stored scene.
    QCOMPARE(got.m_list_scene.size(), 3);
}

// A page has ten buttons. With 11 scenes the second page starts at index 10 and shows one; with 7
// there is no second page, so the tap leaves the first index at 0.
void Tst_Scene_Page::paging_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("second_first");
    QTest::addColumn<int>("second_shown");
    QTest::newRow("11") << 11 << 10 << 1;
    QTest::newRow("20") << 20 << 10 << 10;
    QTest::newRow("7") << 7 << 0 << 7;
}

void Tst_Scene_Page::paging()
{
    QFETCH(int, count);
    QFETCH(int, second_first);
    QFETCH(int, second_shown);
    Scene_Page_World w(count);
    auto *pop = w.open();
    QCOMPARE(w.tile->m_scene_count, count);
    QVERIFY(!pop->up_mark_shown());
    QCOMPARE(pop->down_mark_shown(), count > 10);
    scene_page_tap(pop, pop->m_rect_down);
    pop->repaint();
    QCOMPARE(pop->m_first, second_first);
    int shown = 0;
    // A button without a scene gives an empty GUID, so this counts the buttons in use.
    for (int k = 0; k < 10; ++k)
        shown += !pop->scene_at(k).isEmpty();
    QCOMPARE(shown, second_shown);
    if (count > 10) {
        QCOMPARE(pop->scene_at(0), QStringLiteral("{s10}"));
        QVERIFY(pop->up_mark_shown());
        QVERIFY(!pop->down_mark_shown());
    }
    // Down again changes nothing; up goes back to the start.
    scene_page_tap(pop, pop->m_rect_down);
    QCOMPARE(pop->m_first, second_first);
    scene_page_tap(pop, pop->m_rect_up);
    QCOMPARE(pop->m_first, 0);
    scene_page_tap(pop, pop->m_rect_up);
    QCOMPARE(pop->m_first, 0);
}

// The highlight follows the controller: 195 names the running scene and 196 ends it. The tile
// isn't fed by the window here, so the test passes the client's messages on to it itself.
void Tst_Scene_Page::running_highlight()
{
    Scene_Page_World w(3);
    Online online(&w.host);
    QVERIFY(online.start());
    QObject::connect(&online.m_client,
                     qOverload<CZT_Network_Msg *, unsigned char *>(&CZT_Forgel_Network_Client::onDataReadClient),
                     w.tile.get(),
                     [&w](CZT_Network_Msg *msg, unsigned char *data) { w.tile->on_message(msg, data); });
    auto *pop = w.open();
    // The count is taken before sending, so a quick arrival isn't missed. The events are pumped
    // until it rises or five seconds have passed; the result is false if nothing came.
    auto message = [&online](quint32 id, const QByteArray &payload) {
        const int before = online.m_messages;
        online.m_fake.send_message(id, payload);
        QElapsedTimer t;
        t.start();
        while (online.m_messages == before && t.elapsed() < 5000)
            tt::Fake_Controller::pump(5);
        return online.m_messages > before;
    };
    // The length counts the closing zero byte: four characters plus one make 5, and below, nine
    // plus one make 10.
    QVERIFY(message(195, QByteArray("{s2}", 5)));
    QVERIFY(pop->highlighted(2));
    QVERIFY(!pop->highlighted(0));
    // A scene that isn't in the list must still put out the highlight of {s2}.
    QVERIFY(message(195, QByteArray("{unknown}", 10)));
    for (int k = 0; k < 10; ++k)
        QVERIFY(!pop->highlighted(k));
    // Something has to be lit again first, or the check after 196 would prove nothing.
    QVERIFY(message(195, QByteArray("{s1}", 5)));
    QVERIFY(pop->highlighted(1));
    QVERIFY(message(196, QByteArray()));
    for (int k = 0; k < 10; ++k)
        QVERIFY(!pop->highlighted(k));
}

void Tst_Scene_Page::press_highlight()
{
    Scene_Page_World w(3);
    auto *pop = w.open();
    press(pop, scene_page_centre(pop->m_rect_button[1]));
    QVERIFY(pop->highlighted(1));
    release(pop, scene_page_centre(pop->m_rect_button[1]));
    QVERIFY(!pop->highlighted(1));
}

// Saves pictures of both tile views and of the popup's states, and checks a few pixels where a
// drawing error would show. The steps on the second world build on each other, so their order
// matters.
void Tst_Scene_Page::shots()
{
    for (int view = 0; view < 2; ++view) {
        Scene_Page_World w(12);
        ZT_GUI_Control r = w.tile->m_record;
        set_param(w.tile->m_record, 6, QByteArray::number(view));
        set_param(w.tile->m_record, 8, QByteArray::number(view));
        set_param(w.tile->m_record, 19, view ? "dfdfdf" : "434b51");
        w.tile->setGeometry(10, 10, view ? 240 : 120, 120);
        w.tile->apply_properties();
        const QImage img = w.tile->grab().toImage();
        img.save(tarno_test::shot_path(QStringLiteral("scene_page"), QStringLiteral("scene_page_view%1.png").arg(view)));
        // Not a flat fill: the icon is drawn.
        QVERIFY(img.pixelColor(img.width() / 3, img.height() / 2) != img.pixelColor(2, 2) ||
                img.pixelColor(img.width() / 2, img.height() / 2) != img.pixelColor(2, 2));
    }
    // Twelve scenes fill one page and put two on the next.
    Scene_Page_World w(12);
    w.scene("{s1}")->m_active = 0;
    QPixmap bulb(40, 40);
    bulb.fill(Qt::yellow);
    w.host.m_images.insert(QStringLiteral("bulb.png"), bulb);
    w.scene("{s2}")->m_str_icon = "bulb.png";
    w.scene("{s2}")->m_str_name = "Abend lang";
    auto *pop = w.open();
    // Set directly, so that button 3 is drawn as running without a controller.
    pop->m_running = QStringLiteral("{s3}");
    const QImage page1 = pop->grab().toImage();
    page1.save(tarno_test::shot_path(QStringLiteral("scene_page"), QStringLiteral("popup_page1.png")));
    // Every number is drawn with the list's pen (the text colour), on a
    // highlighted button too, which is filled with that colour.
    int light = 0;
    // Button 3 is the highlighted one, so its number lies on the filled ground. A single light
    // pixel would mean another pen.
    const QRect number = pop->m_rect_number[3].toRect();
    for (int y = number.top(); y <= number.bottom(); ++y)
        for (int x = number.left(); x <= number.right(); ++x)
            light += page1.pixelColor(x, y).lightness() > 128;
    QCOMPARE(light, 0);
    // With a picture the name is still the button's centred lettering (the
    // picture drawn over it): without the name the band through the
    // button's middle left of the picture looks different.
    w.scene("{s2}")->m_str_name.clear();
    const QImage unnamed = pop->grab().toImage();
    // The name is put back because the later pictures show this scene as well.
    w.scene("{s2}")->m_str_name = "Abend lang";
    const int mid = int(pop->m_rect_button[2].center().y());
    // A band 11 pixels high, from 4 pixels inside the button's left edge to the last pixel before
    // the picture; it holds lettering only if the name is centred on the whole button.
    const QRect left_of_icon(QPoint(int(pop->m_rect_button[2].left()) + 4, mid - 5),
                             QPoint(int(pop->m_rect_icon[2].left()) - 1, mid + 5));
    int differing = 0;
    for (int y = left_of_icon.top(); y <= left_of_icon.bottom(); ++y)
        for (int x = left_of_icon.left(); x <= left_of_icon.right(); ++x)
            differing += page1.pixel(x, y) != unnamed.pixel(x, y);
    QVERIFY(differing > 0);
    scene_page_tap(pop, pop->m_rect_mode);
    pop->grab().save(tarno_test::shot_path(QStringLiteral("scene_page"), QStringLiteral("popup_save_mode.png")));
    // The second tap leaves save mode again; otherwise the button pressed further down would
    // choose a scene instead of starting it.
    scene_page_tap(pop, pop->m_rect_mode);
    scene_page_tap(pop, pop->m_rect_down);
    pop->grab().save(tarno_test::shot_path(QStringLiteral("scene_page"), QStringLiteral("popup_page2.png")));
    QVERIFY(pop->m_first == 10);
    // Back to the first page, as button 5 has no scene on the second one, which holds just two.
    scene_page_tap(pop, pop->m_rect_up);
    // A pressed button stays lit until the release.
    press(pop, scene_page_centre(pop->m_rect_button[5]));
    pop->grab().save(tarno_test::shot_path(QStringLiteral("scene_page"), QStringLiteral("popup_pressed.png")));
    release(pop, scene_page_centre(pop->m_rect_button[5]));
    // Offline, the start was refused with a box.
    QCOMPARE(scene_page_box(w.tile.get()), QStringLiteral("Keine Verbindung zur Steuerung"));
    // The boxes are hidden so that they don't cover the page in the last picture.
    for (ZT_Gui_Popup_Iface *p : w.tile->m_list_popups)
        if (qobject_cast<CZT_Gui_Control_Popup_MsgBox_Ok *>(p->popup_widget()))
            p->popup_widget()->hide();

    // Save mode on the page: the scene-capable controls show their marks.
    scene_page_value(w, 1, 1, 1, 11);
    // 1/1/1 is an item of the scene and 4/4/4 is not, so the picture shows one ticked and one
    // unticked mark.
    w.scene("{s0}")->m_list_item = {scene_page_item(1, 1, 1, 5)};
    w.add_control(107, {{2, ZT_Addr(1, 1, 1)}});
    w.add_control(120, {{0, ZT_Addr(4, 4, 4)}});
    pop = w.open();
    scene_page_tap(pop, pop->m_rect_mode);
    scene_page_tap(pop, pop->m_rect_button[0]);
    QVERIFY(!pop->isVisible());
    w.world.m_sv->grab().save(tarno_test::shot_path(QStringLiteral("scene_page"), QStringLiteral("page_save_marks.png")));
}

TARNO_TEST_MAIN(Tst_Scene_Page)
#include "tst_scene_page.moc"
