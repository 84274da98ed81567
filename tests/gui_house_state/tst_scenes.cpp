// The scene tiles of the house-state family against the fake controller:
// the single scene (1520: start, play mark, link, settings grid) and the
// scene group (1509: list paging and highlight, the scene menu with
// storing, reset and rename, the automation grid of a scene's slot), the
// per-type address table of a store, and screenshots of tiles and popups.
#include "house_state_test_support.h"

#include "gui/house_state/zt_gui_control_app_hausstatus_szene_einzel.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_szene_gruppe.h"
#include "gui/house_state/zt_gui_control_popup_hausstatus_scene_brush.h"
#include "gui/house_state/zt_hausstatus_scene.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/tiles/zt_clock_list_model.h"
#include "model/zt_gui_types.h"
#include "settings_records/zt_settings_scene.h"
#include "shell/zt_gui_translator.h"
#include "support/test_registry.h"
#include "support/test_shots.h"


using namespace house_state_test;

namespace {

using Einzel = CZT_Gui_Control_App_Hausstatus_Szene_Einzel;
using Gruppe = CZT_Gui_Control_App_Hausstatus_Szene_Gruppe;
using List = CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List;
using Menu = CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List_Edit;

// The test world's logic blocks and the linked tiles' parameter 14 share these two GUIDs. The same
// text is also the key before the semicolon in the 600, 601 and 602 messages, so a tile's link and
// its settings traffic are checked against one constant.
const QByteArray k_group_block = "{group-block}";
const QByteArray k_single_block = "{single-block}";

// The index counts from 0 while the scene names count from 1: scene_guid(2) gives "{scene-2}", and
// the world names that scene "Szene 3".
QByteArray scene_guid(int i)
{
    return QByteArray("{scene-") + QByteArray::number(i) + '}';
}

// Orientation is a plain member, so a test can switch it before it creates tiles and popups. The
// tests use 2 for landscape and 1 for portrait.
class Scene_Host : public Recording_Host {
public:
    int orientation() const override { return m_orientation; }
    int m_orientation = 2;
};

// A project of n scenes, a group block and a single block, the house-state
// tiles registered, the host's pages.
struct Scene_World {
    // The host gets the store and the page before it is installed with set_gui_host, and scenes
    // and blocks are in the project before a test adds its tile. The parameters first and count go
    // unchecked into the group block, so a test can pass values out of range.
    explicit Scene_World(int scenes, int first = 1, int count = 5, bool online_too = true)
    {
        register_house_state_tiles();
        host.m_store = world.m_store.get();
        host.m_pages = {world.page()};
        set_gui_host(&host);
        for (int i = 0; i < scenes; ++i) {
            ZT_Settings_Scene::Scene s;
            s.m_str_name = "Szene " + QByteArray::number(i + 1);
            s.m_str_guid = scene_guid(i);
            world.m_store->m_settings_scene.m_list_scene.append(s);
        }
        // The three addresses given to make_block come back as the linked tile's addresses 1 to 3,
        // and the input added below, 9/0/0, as its address 0.
        ZT_LOGIC_Control group = make_block(924, k_group_block, "Wohnen", {ZT_Addr(9, 0, 1), ZT_Addr(9, 0, 2), ZT_Addr(9, 0, 3)});
        ZT_LOGIC_Control::_io in;
        in.io.set_address(ZT_Addr(9, 0, 0));
        group.m_list_io_input.append(in);
        ZT_LOGIC_Control::_param p;
        // The order of the two parameters matters: the number of the first scene, counted from 1,
        // and then the number of scenes. Reusing p is fine because append stores a copy.
        p.m_str_value = QByteArray::number(first);
        group.m_list_param.append(p);
        p.m_str_value = QByteArray::number(count);
        group.m_list_param.append(p);
        // The single block names scene 1 and has the input 8/0/0, which differs from the group's
        // 9/0/0, so a tile linked to the wrong block shows up by its address.
        ZT_LOGIC_Control single = make_block(927, k_single_block, "", {});
        in.io.set_address(ZT_Addr(8, 0, 0));
        single.m_list_io_input.append(in);
        p.m_str_value = scene_guid(1);
        single.m_list_param.append(p);
        add_logic_page(world, "{lp}", {group, single});
        // Messages received while connecting are dropped, so that tests count what their own steps
        // send. Without a connection ok keeps its initial true.
        if (online_too) {
            ok = online.start();
            online.m_fake.clear_received();
        }
    }
    // The name prompt is a hook outside this object, and some tests install lambdas that capture
    // their locals by reference. A failing QCOMPARE returns from the test at once, so the reset
    // sits here, where it runs on that path as well.
    ~Scene_World() { set_clock_name_prompt(nullptr); }

    // Builds a tile record, fills in parameters and addresses and has the page create the control
    // from it. The result is null when the control is not a T, because of the qobject_cast.
    // Callers that name a T should therefore match it to typ.
    template <class T = CZT_Gui_Control>
    T *add(int typ, int w, int h, const QByteArray &guid, const QMap<int, QByteArray> &params = {},
           const QMap<int, ZT_Addr> &addrs = {})
    {
        // The record must be complete before create_control: tests read the linked scene,
        // addresses and settings key right after add returns, with no further step in between.
        ZT_GUI_Control r = tile_record(typ, w, h);
        r.m_str_guid = guid;
        r.m_str_font = "Arial,12,50,0";
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            set_param(r, it.key(), it.value());
        for (auto it = addrs.cbegin(); it != addrs.cend(); ++it)
            set_addr(r, it.key(), it.value());
        CZT_Gui_Control *c = world.page()->create_control(r, true);
        // Feeding needs a live client, so a tile of an offline world is skipped here. Such a test
        // has to hand over a message itself, as shots does with on_message.
        if (online.m_client.is_connected())
            feed_messages(online, c);
        return qobject_cast<T *>(c);
    }
    // Parameter 14 is the link to the group block and parameter 6 the view, where 0 is horizontal
    // and 1 vertical. For an unlinked tile or one with more parameters call add directly.
    Gruppe *group(int w = 200, int h = 200, int view = 0)
    {
        return add<Gruppe>(1509, w, h, "{group-tile}", {{14, k_group_block}, {6, QByteArray::number(view)}});
    }
    ZT_Settings_Scene &scenes() { return world.m_store->m_settings_scene; }
    // The host's orientation; 1 (portrait) also a portrait page of 600 x 800.
    void set_orientation(int orientation)
    {
        // Call this before adding tiles, as the page changes its size. Portrait needs the page
        // record, the scroll view and the page widget changed together. Going back to 2 later
        // changes the host's answer but leaves the page at 600 x 800.
        host.m_orientation = orientation;
        if (orientation != 1)
            return;
        world.page()->m_page.m_page_orientation = 1;
        world.page()->m_page.m_width = 600;
        world.page()->m_page.m_height = 800;
        world.m_sv->resize(600, 800);
        world.page()->resize(600, 800);
        QApplication::processEvents();
    }
    // Gives the received message numbers in order of arrival, leaving out those not in ids. The
    // order inside ids has no influence: {192, 193, 1197} yields 192, 1197, 193 after a store. A
    // repeated message appears repeatedly.
    QList<quint32> order(const QList<quint32> &ids)
    {
        // The returned texts are dropped; the call is made for its effect before received() is
        // read below.
        sent_texts(online, 2001);
        QList<quint32> out;
        for (const tt::Fake_Message &m : online.m_fake.received())
            if (ids.contains(m.id()))
                out.append(m.id());
        return out;
    }

    // The member order is needed. Online takes the host's address, so the host must be constructed
    // first, and destruction in reverse order ends the connection before the tiles and store in
    // world go. The host holds raw pointers into world.
    Scene_Host host;
    Tile_World world;
    Online online{&host};
    Notices notices;
    bool ok = true;
};

QPoint centre(const QRectF &r)
{
    return r.center().toPoint();
}

// Row and column count from 0. In the settings grids tested here a row has four columns, so cell
// (1, 2) of the single scene's grid is field 1 * 4 + 2 = 6 of its 602 text.
QPoint cell(CZT_Gui_Control_Popup_Hausstatus_Base *g, int r, int c)
{
    return g->get_cell_rect(r, c, 2).center().toPoint();
}

// Reads a sent text back with the settings class itself, so the tests compare scenes and items and
// do not depend on the layout of the text. The text has to be set before parse.
ZT_Settings_Scene parse_scenes(const QByteArray &text)
{
    ZT_Settings_Scene s;
    s.set_text(text);
    s.parse();
    return s;
}

// Fields of a 602 text after the key.
QList<QByteArray> settings_fields(const QByteArray &text)
{
    // A text that ends with the separator would give one empty field too many: "{k};1#2#" splits
    // into "1", "2" and "", and the last is removed. Empty fields in between stay, so the field
    // indexes hold. Without a semicolon the whole text is split.
    const int semi = text.indexOf(';');
    QList<QByteArray> f = text.mid(semi + 1).split('#');
    if (!f.isEmpty() && f.last().isEmpty())
        f.removeLast();
    return f;
}

// The box of the pixels within 40 per channel of ink inside r.
QRect ink_box(const QImage &img, const QRectF &r, const QColor &ink)
{
    // Starts as a null rectangle and grows by one pixel at a time, so a result that is empty means
    // that no ink was found. The area is clipped to the image first, since pixelColor needs valid
    // coordinates.
    QRect box;
    const QRect a = r.toAlignedRect() & img.rect();
    for (int y = a.top(); y <= a.bottom(); ++y)
        for (int x = a.left(); x <= a.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // The limit is strict and holds per channel. For the ink (176, 0, 0) red may be 137 to
            // 215 and green and blue at most 39. The background (255, 240, 208) fails in all three
            // channels.
            if (qAbs(c.red() - ink.red()) < 40 && qAbs(c.green() - ink.green()) < 40 && qAbs(c.blue() - ink.blue()) < 40)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// Returns false when the grab gives a null pixmap or when writing the file fails, so a test can
// wrap the call in QVERIFY.
bool save_shot(QWidget *w, const QString &name)
{
    const QPixmap pm = w->grab();
    return !pm.isNull() && pm.save(tarno_test::shot_path(QStringLiteral("scene_grid"), QStringLiteral("%1.png").arg(name)));
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the rows for the slot of
// the same name, which then runs once per row and builds a new Scene_World each time.
class Tst_Scenes : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function and every data row, so the flag is set again
    // even if an earlier test changed it.
    void init() { g_app_mode = true; }
    void address_table();
    void help_pages();
    void single_start_and_mark_data();
    void single_start_and_mark();
    void single_link();
    void single_link_choices();
    void link_later_page_wins();
    void single_settings_grid();
    void single_grid_close_box_keeps_edits();
    void group_link_data();
    void group_link();
    void store_ticked_tiles();
    void call_marks_members();
    void rename_and_reset();
    void offline_keeps_the_change_data();
    void offline_keeps_the_change();
    void slot_table_data();
    void slot_table();
    void automation_grid();
    void automation_outside_group();
    void grid_looks_data();
    void grid_looks();
    void list_paging_data();
    void list_paging();
    void list_highlight_and_modes();
    void list_unlinked();
    void shots_data();
    void shots();
};

void Tst_Scenes::address_table()
{
    // Every row: a known visual type, links in range, and the store order.
    const QList<ZT_Hausstatus_Scene_Type> &rows = zt_hausstatus_scene_types();
    // The number is fixed on purpose: a type added to the table makes this fail, and the store
    // expectations in store_ticked_tiles are then due for an extension.
    QCOMPARE(rows.size(), 5);
    for (const ZT_Hausstatus_Scene_Type &r : rows) {
        QVERIFY2(gui_type(r.gui_type) != nullptr, qPrintable(QString::number(r.gui_type)));
        QVERIFY(CZT_Gui_Control_App_Hausstatus_Base::is_scene_type(r.gui_type));
        QVERIFY(r.link_count > 0 && r.link_count <= 4);
        // Compares addresses, not contents: the lookup must return this very row. Two rows with
        // the same type would fail here, as one lookup cannot return both.
        QCOMPARE(zt_hausstatus_scene_type(r.gui_type), &r);
    }
    QVERIFY(!zt_hausstatus_scene_type(1512)); // the RGB tile stores nothing
    // For the dimmer a store takes one address, the first bound one in the table's order.
    // store_ticked_tiles shows the effect: the value address 1/0/2 wins over the switch address
    // 1/0/1 when both are linked.
    QVERIFY(zt_hausstatus_scene_type(1500)->first_bound);
}

void Tst_Scenes::help_pages()
{
    Scene_World w(1, 1, 1, false);
    QCOMPARE(w.add(1520, 100, 100, "{a}")->help_page(), QStringLiteral("zt-gui-smartphone-hausstatus-szene-einzel.html"));
    QCOMPARE(w.add(1509, 100, 100, "{b}")->help_page(), QStringLiteral("zt-gui-smartphone-hausstatus-szene-gruppe.html"));
}

// The tile is 200 x 100. In the vertical view a tap at x = 180 hits the icon and starts the scene,
// while x = 40 hits the caption and does nothing. An empty scene or a missing connection also
// leaves the tile unmarked.
void Tst_Scenes::single_start_and_mark_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<QByteArray>("scene");
    QTest::addColumn<int>("view");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("sent");
    QTest::newRow("horizontal") << true << scene_guid(2) << 0 << QPoint(20, 80) << true;
    QTest::newRow("vertical icon") << true << scene_guid(2) << 1 << QPoint(180, 50) << true;
    QTest::newRow("vertical caption") << true << scene_guid(2) << 1 << QPoint(40, 50) << false;
    QTest::newRow("no scene") << true << QByteArray() << 0 << QPoint(50, 50) << false;
    QTest::newRow("offline") << false << scene_guid(2) << 0 << QPoint(50, 50) << false;
}

void Tst_Scenes::single_start_and_mark()
{
    QFETCH(bool, online);
    QFETCH(QByteArray, scene);
    QFETCH(int, view);
    QFETCH(QPoint, at);
    QFETCH(bool, sent);
    Scene_World w(3, 1, 3, online);
    QVERIFY(w.ok);
    auto *t = w.add<Einzel>(1520, 200, 100, "{single}", {{13, scene}, {6, QByteArray::number(view)}});
    QVERIFY(t);
    tap(t, at);
    // The play mark is set by the tap itself, without waiting for an answer, and only if a start
    // was really sent.
    QCOMPARE(t->m_playing, sent);
    // Offline there is no fake controller traffic to look at, so the check of the mark is all that
    // applies.
    if (!online)
        return;
    QCOMPARE(sent_texts(w.online, 194), sent ? QList<QByteArray>{scene} : QList<QByteArray>{});
    if (!sent)
        return;
    // A 196 for a different scene must leave the mark alone; the one that carries the tile's own
    // scene clears it. Testing the foreign GUID first is essential, since afterwards the mark
    // would be gone anyway.
    QVERIFY(controller_sends(w.online, 196, scene_guid(0)));
    QVERIFY(t->m_playing);
    QVERIFY(controller_sends(w.online, 196, scene));
    QVERIFY(!t->m_playing);
}

void Tst_Scenes::single_link()
{
    Scene_World w(3, 1, 3, false);
    // Parameter 13 names scene 0 and the block names scene 1. The two differ so that the result
    // shows which source was taken.
    auto *t = w.add<Einzel>(1520, 100, 100, "{single}", {{13, scene_guid(0)}, {14, k_single_block}});
    // The block names the scene and gives the house-state address.
    QCOMPARE(t->m_str_scene, QString::fromUtf8(scene_guid(1)));
    QCOMPARE(t->get_addr(0), ZT_Addr(8, 0, 0));
    QCOMPARE(t->m_settings.get_guid(), k_single_block);
    // A GUID naming no block stays the key; the scene of parameter 13 holds.
    auto *u = w.add<Einzel>(1520, 100, 100, "{single-2}", {{13, scene_guid(2)}, {14, "{gone}"}});
    QCOMPARE(u->m_str_scene, QString::fromUtf8(scene_guid(2)));
    QCOMPARE(u->m_settings.get_guid(), QByteArray("{gone}"));
}

// Blocks of the same GUID on two logic pages: the first of each page is
// taken in turn, so the one on the later page gives the link.
void Tst_Scenes::link_later_page_wins()
{
    // The world's own page already has blocks with both GUIDs, at 9/0/x and 8/0/0. The page added
    // below has two of each, so picking the first page, or the second block of the later page,
    // gives a different address in every check.
    Scene_World w(6, 1, 3, false);
    ZT_LOGIC_Control::_io in;
    ZT_LOGIC_Control::_param p;
    QList<ZT_LOGIC_Control> later;
    for (int k : {0, 1}) {
        ZT_LOGIC_Control group = make_block(924, k_group_block, "Wohnen",
                                            {ZT_Addr(7, k, 1), ZT_Addr(7, k, 2), ZT_Addr(7, k, 3)});
        in.io.set_address(ZT_Addr(7, k, 0));
        group.m_list_io_input.append(in);
        p.m_str_value = QByteArray::number(2 + k);
        // The same value is appended twice, as first scene and as count: 2 and 2 for the first
        // block, 3 and 3 for the second.
        group.m_list_param.append(p);
        group.m_list_param.append(p);
        ZT_LOGIC_Control single = make_block(927, k_single_block, "", {});
        in.io.set_address(ZT_Addr(6, k, 0));
        single.m_list_io_input.append(in);
        p.m_str_value = scene_guid(3 + k);
        single.m_list_param.append(p);
        later << group << single;
    }
    add_logic_page(w.world, "{lp2}", later);
    // A last page without a matching block must not undo the link found on the page before it.
    add_logic_page(w.world, "{lp3}", {make_block(924, "{other}", "Andere", {})});
    Gruppe *g = w.group();
    QCOMPARE(g->get_addr(0), ZT_Addr(7, 0, 0));
    QCOMPARE(g->get_addr(1), ZT_Addr(7, 0, 1));
    QCOMPARE(g->get_addr(3), ZT_Addr(7, 0, 3));
    QCOMPARE(g->m_first_scene, 2);
    QCOMPARE(g->m_scene_count, 2);
    QCOMPARE(g->m_settings.m_scene_count, 2);
    // linked_block has to follow the same choice as the copied addresses, so the input of the
    // block it returns is compared too.
    QCOMPARE(g->linked_block().m_list_io_input.first().io.address(), ZT_Addr(7, 0, 0));
    auto *t = w.add<Einzel>(1520, 100, 100, "{single}", {{14, k_single_block}});
    QCOMPARE(t->m_str_scene, QString::fromUtf8(scene_guid(3)));
    QCOMPARE(t->get_addr(0), ZT_Addr(6, 0, 0));
}

void Tst_Scenes::single_link_choices()
{
    Scene_World w(3, 1, 3, false);
    auto *t = w.add<Einzel>(1520, 100, 100, "{single}");
    // A choice is a short text: "S:" with a GUID sets the scene in parameter 13, "L:" with a GUID
    // sets the block in parameter 14, "name" copies the scene's name into the caption, and "del"
    // removes the link.
    t->apply_link_choice(QStringLiteral("S:") + QString::fromUtf8(scene_guid(2)));
    QCOMPARE(t->get_param(13), QString::fromUtf8(scene_guid(2)));
    t->apply_link_choice(QStringLiteral("name"));
    QCOMPARE(t->get_param(0), QStringLiteral("Szene 3"));
    QCOMPARE(t->m_caption, QStringLiteral("Szene 3"));
    t->apply_link_choice(QStringLiteral("del"));
    QVERIFY(t->get_param(13).isEmpty() && t->m_str_scene.isEmpty());
    t->apply_link_choice(QStringLiteral("L:") + QString::fromUtf8(k_single_block));
    // After "del" the tile has no scene of its own, so scene 1 can come only from the block that
    // was just linked.
    QCOMPARE(t->get_param(14), QString::fromUtf8(k_single_block));
    QCOMPARE(t->m_str_scene, QString::fromUtf8(scene_guid(1)));
    // The editor's menu: both submenus; the block link disables "Szene".
    Editor_World e;
    // The editor's host gets this world's store so that the menu lists its blocks and scenes. The
    // object e is declared after w and is destroyed before it, which is why the tile's host is
    // reset at the end of the test.
    e.host.m_store = w.world.m_store.get();
    t->set_host(&e.host);
    QStringList subs, top;
    QList<bool> enabled;
    // The runner stands in for showing the menu: it receives the finished menu and returns the
    // choice. It collects submenu titles and their entries in subs, plain entries in top, and
    // answers "del", which the tile then applies.
    set_logic_link_runner([&](QMenu *menu) {
        for (QAction *a : menu->actions()) {
            if (a->menu()) {
                subs << a->text();
                enabled << a->isEnabled();
                for (QAction *b : a->menu()->actions())
                    subs << b->text();
            } else if (!a->isSeparator()) {
                top << a->text();
            }
        }
        return QStringLiteral("del");
    });
    t->run_scene_link_menu();
    // The lambda refers to locals of this test, so it must be removed before they go out of scope.
    set_logic_link_runner(nullptr);
    QCOMPARE(subs, (QStringList{"Logik", "1: Hausstatus Szene Einzel", "Szene", "1: Szene 1", "2: Szene 2", "3: Szene 3"}));
    QCOMPARE(enabled, (QList<bool>{true, false}));
    QCOMPARE(top, (QStringList{"Verknüpfung aufheben", "Name übernehmen"}));
    // With a block linked, "del" clears the block link and with it the scene that came from the
    // block.
    QVERIFY(!t->is_linked() && t->m_str_scene.isEmpty());
    t->set_host(nullptr);
}

void Tst_Scenes::single_settings_grid()
{
    Scene_World w(3, 1, 3);
    QVERIFY(w.ok);
    auto *t = w.add<Einzel>(1520, 100, 100, "{single}", {{14, k_single_block}});
    // In mode 1 a tap opens the settings grid and starts nothing. Opening asks the controller for
    // the record with 600, and the grid counts as loading until the 601 for the same key arrives.
    t->m_mode = 1;
    tap(t, QPoint(50, 50));
    CZT_Gui_Control_App_Hausstatus_Szene_Einzel_Popup_Hausstatus *g = t->popup();
    QVERIFY(g && g->isVisible());
    QCOMPARE(sent_texts(w.online, 194), QList<QByteArray>{}); // settings mode: no start
    QCOMPARE(sent_texts(w.online, 600), QList<QByteArray>{k_single_block});
    QVERIFY(g->loading());
    CTRL_Settings_Hausstatus_Scene_Einzel rec;
    QVERIFY(controller_sends(w.online, 601, k_single_block + ';' + rec.serialize()));
    QVERIFY(!g->loading());
    // The record starts with all modes at their default, and one tap takes the cell to mode 2,
    // shown as "auslösen". The field check below expects that 2 at index 6.
    tap(g, cell(g, 1, 2));
    QCOMPARE(g->get_cell_text(1, 2, 0), QStringLiteral("auslösen"));
    // The option box is the last field of the text: 68 fields come before it, so the flag is at
    // index 68 and the total is 69.
    tap(g, centre(g->m_rect_change_box));
    g->accept_popup();
    const QList<QByteArray> wrote = sent_texts(w.online, 602);
    QCOMPARE(wrote.size(), 1);
    const QList<QByteArray> f = settings_fields(wrote.first());
    QCOMPARE(f.size(), 69);
    QCOMPARE(f[1 * 4 + 2], QByteArray("2"));
    QCOMPARE(f[68], QByteArray("1"));
}

void Tst_Scenes::single_grid_close_box_keeps_edits()
{
    Scene_World w(3, 1, 3);
    QVERIFY(w.ok);
    auto *t = w.add<Einzel>(1520, 100, 100, "{single}", {{14, k_single_block}});
    CTRL_Settings_Hausstatus_Scene_Einzel rec;
    const QByteArray reply = k_single_block + ';' + rec.serialize();
    // The settings arrive before the grid is opened for the first time, and the same reply text is
    // handed to the shared check below.
    QVERIFY(controller_sends(w.online, 601, reply));
    t->m_mode = 1;
    // The shared check opens the grid by itself, so it gets a function that taps the tile and
    // returns the popup. The tile must already be in mode 1, otherwise the tap would start the
    // scene.
    auto open = [&]() -> CZT_Gui_Control_Popup_Hausstatus_Brush * {
        tap(t, QPoint(50, 50));
        return t->popup();
    };
    check_grid_keeps_edits(w.online, t->m_settings, open, reply);
    QVERIFY(sent_texts(w.online, 194).isEmpty()); // settings mode starts no scene
}

void Tst_Scenes::group_link_data()
{
    QTest::addColumn<int>("scenes");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("want_first");
    QTest::addColumn<int>("want_count");
    // The count is limited both to 128 and to the number of scenes in the project: 200 of 150
    // gives 128, and 200 of 7 gives 7.
    QTest::newRow("200 of 150") << 150 << 1 << 200 << 1 << 128;
    QTest::newRow("200 of 7") << 7 << 1 << 200 << 1 << 7;
    // A first scene below 1 is raised to 1. There is no upper limit, and a large first scene does
    // not reduce the count.
    QTest::newRow("first 0") << 10 << 0 << 5 << 1 << 5;
    QTest::newRow("first -3") << 10 << -3 << 5 << 1 << 5;
    QTest::newRow("first 3") << 10 << 3 << 5 << 3 << 5;
    // This is the largest int, so adding a place index to it as an int would overflow. The number
    // is kept as given, and place_of must still return something below the number of scenes; a
    // negative result also passes, as no scene.
    QTest::newRow("first beyond all scenes") << 10 << 2147483647 << 5 << 2147483647 << 5;
}

void Tst_Scenes::group_link()
{
    QFETCH(int, scenes);
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(int, want_first);
    QFETCH(int, want_count);
    Scene_World w(scenes, first, count, false);
    Gruppe *t = w.group();
    QCOMPARE(t->m_first_scene, want_first);
    QCOMPARE(t->m_scene_count, want_count);
    QCOMPARE(t->m_settings.m_scene_count, want_count);
    QCOMPARE(t->get_addr(0), ZT_Addr(9, 0, 0));
    QCOMPARE(t->get_addr(1), ZT_Addr(9, 0, 1));
    QCOMPARE(t->get_addr(3), ZT_Addr(9, 0, 3));
    // Every place lies among the project's scenes or shows none.
    for (int k = 0; k < want_count; ++k)
        QVERIFY(t->place_of(0, k) < scenes);
    // Paints the tile once with the link at its limits. The picture is not compared; the step is
    // there to run the paint code with such values.
    QPixmap pm(t->size());
    t->render(&pm);
}

void Tst_Scenes::store_ticked_tiles()
{
    Scene_World w(4, 1, 4);
    QVERIFY(w.ok);
    // The last argument is the current value of the address, and a store takes its item values
    // from there: "Licht Wert" with 60 ends up as an item of value 60.
    w.world.add_addr(1, 0, 1, "Licht", 14, 1);
    w.world.add_addr(1, 0, 2, "Licht Wert", 14, 60);
    w.world.add_addr(2, 0, 1, "Rollo Höhe", 14, 40);
    w.world.add_addr(2, 0, 2, "Rollo Lamelle", 14, 20);
    w.world.add_addr(3, 0, 1, "Rot", 14, 90);
    w.world.add_addr(3, 0, 3, "Blau", 14, 10);
    w.world.add_addr(4, 0, 1, "Taster", 14, 1);
    Gruppe *g = w.group();
    auto *dimmer = w.add<CZT_Gui_Control_App_Hausstatus_Base>(1500, 80, 80, "{dimmer}", {},
                                                              {{0, ZT_Addr(1, 0, 1)}, {1, ZT_Addr(1, 0, 2)}});
    auto *blind = w.add<CZT_Gui_Control_App_Hausstatus_Base>(1501, 80, 80, "{blind}", {},
                                                             {{2, ZT_Addr(2, 0, 1)}, {3, ZT_Addr(2, 0, 2)}});
    // An RGBW tile with "Rot" and "Blau" only.
    auto *rgbw = w.add<CZT_Gui_Control_App_Hausstatus_Base>(1525, 80, 80, "{rgbw}", {},
                                                            {{1, ZT_Addr(3, 0, 1)}, {3, ZT_Addr(3, 0, 3)}});
    // The button is linked but stays unticked, so its address 4/0/1 must not appear among the
    // stored items.
    auto *button = w.add<CZT_Gui_Control_App_Hausstatus_Base>(1523, 80, 80, "{button}", {}, {{0, ZT_Addr(4, 0, 1)}});
    QVERIFY(dimmer && blind && rgbw && button);
    for (CZT_Gui_Control_App_Hausstatus_Base *t : {dimmer, blind, rgbw})
        t->set_checked(true);
    QVERIFY(g->store_scene(scene_guid(2)));
    // The scene data goes out first with 192, then 1197 with the GUID of the scene, then 193. The
    // test fixes this order, not merely that the messages were sent.
    QCOMPARE(w.order({192, 193, 1197}), (QList<quint32>{192, 1197, 193}));
    QCOMPARE(sent_texts(w.online, 1197), QList<QByteArray>{scene_guid(2)});
    const QList<QByteArray> sent = sent_texts(w.online, 192);
    QCOMPARE(sent.size(), 1);
    ZT_Settings_Scene parsed = parse_scenes(sent.first());
    const ZT_Settings_Scene::Scene *s = parsed.find_scene(scene_guid(2));
    QVERIFY(s);
    // The dimmer gives its value address alone, the blind both of its addresses, and the RGBW tile
    // the two colours that are linked; its unlinked addresses are left out. The three lists run in
    // parallel, one entry per item.
    const QList<ZT_Addr> want = {ZT_Addr(1, 0, 2), ZT_Addr(2, 0, 1), ZT_Addr(2, 0, 2), ZT_Addr(3, 0, 1), ZT_Addr(3, 0, 3)};
    const QList<double> values = {60, 40, 20, 90, 10};
    const QList<QByteArray> owners = {"{dimmer}", "{blind}", "{blind}", "{rgbw}", "{rgbw}"};
    QCOMPARE(s->m_list_item.size(), want.size());
    for (int i = 0; i < want.size(); ++i) {
        QCOMPARE(s->m_list_item[i].m_addr, want[i]);
        QCOMPARE(s->m_list_item[i].m_value, values[i]);
        QCOMPARE(s->m_list_item[i].m_str_gui_control, owners[i]);
    }
    // The project's own scene must hold the same items as the text that was sent.
    QCOMPARE(w.scenes().find_scene(scene_guid(2))->m_list_item.size(), want.size());
    // A dimmer with only "Schalten" stores that one.
    dimmer->m_record.m_list_addr[1].m_addr = ZT_Addr();
    QCOMPARE(zt_hausstatus_scene_items(dimmer).size(), 1);
    QCOMPARE(zt_hausstatus_scene_items(dimmer).first().m_addr, ZT_Addr(1, 0, 1));
    // No ticked tile: the scene is emptied and still sent.
    for (CZT_Gui_Control_App_Hausstatus_Base *t : {dimmer, blind, rgbw})
        t->set_checked(false);
    // Without this the messages of the first store would still be in the list and the order check
    // below would see six instead of three.
    w.online.m_fake.clear_received();
    QVERIFY(g->store_scene(scene_guid(2)));
    QVERIFY(w.scenes().find_scene(scene_guid(2))->m_list_item.isEmpty());
    QCOMPARE(w.order({192, 193, 1197}), (QList<quint32>{192, 1197, 193}));
}

void Tst_Scenes::call_marks_members()
{
    Scene_World w(2, 1, 2);
    QVERIFY(w.ok);
    Gruppe *g = w.group();
    auto *a = w.add<CZT_Gui_Control_App_Hausstatus_Base>(1500, 80, 80, "{dimmer}");
    auto *b = w.add<CZT_Gui_Control_App_Hausstatus_Base>(1501, 80, 80, "{blind}");
    ZT_Settings_Scene::Item item;
    item.m_str_gui_control = "{dimmer}";
    // An item names the tile it came from. Calling the scene uses this to tick the tiles that
    // belong to it, so no address is needed here.
    w.scenes().m_list_scene[1].m_list_item.append(item);
    // The blind is ticked beforehand although it is not in the scene, to show that a call also
    // removes ticks.
    b->set_checked(true);
    g->call_scene(scene_guid(1));
    QVERIFY(a->is_checked());
    QVERIFY(!b->is_checked());
    QCOMPARE(sent_texts(w.online, 194), QList<QByteArray>{scene_guid(1)});
    // The list of sent texts is cumulative here, so a count that stays at 1 means that the unknown
    // scene sent nothing.
    g->call_scene("{unknown}");
    QCOMPARE(sent_texts(w.online, 194).size(), 1);
}

void Tst_Scenes::rename_and_reset()
{
    Scene_World w(3, 1, 3);
    QVERIFY(w.ok);
    Gruppe *g = w.group();
    ZT_Settings_Scene::Item item;
    item.m_addr = ZT_Addr(1, 1, 1);
    // Scene 0 gets an item and an icon so that the reset at the end has something to clear and
    // something to keep.
    w.scenes().m_list_scene[0].m_list_item.append(item);
    w.scenes().m_list_scene[0].m_str_icon = "bild.png";
    Menu *m = g->menu_popup();
    // The list normally hands the scene to the menu; here it is set directly, and it must be set
    // before a button runs.
    m->m_scene = QString::fromUtf8(scene_guid(0));
    m->show_popup(true, 0.95f, true);
    QStringList asked;
    // The prompt gets the present name through the text pointer and returns the new one the same
    // way; true means confirmed. The new name contains a control character, which the rename has
    // to drop: the stored name is "NeuName".
    set_clock_name_prompt([&asked](QWidget *, const QString &title, const QString &label, QString *text) {
        asked << title << label << *text;
        *text = QStringLiteral("Neu\x01Name");
        return true;
    });
    m->run_button(Menu::Rename);
    QCOMPARE(asked, (QStringList{"Name", "Name:", "Szene 1"}));
    QVERIFY(!m->isVisible());
    QCOMPARE(w.scenes().m_list_scene[0].m_str_name, QByteArray("NeuName"));
    // A rename sends 192 and 1197 but no 193, unlike store and reset, which end with it.
    QCOMPARE(w.order({192, 193, 1197}), (QList<quint32>{192, 1197}));
    QCOMPARE(parse_scenes(sent_texts(w.online, 192).first()).m_list_scene[0].m_str_name, QByteArray("NeuName"));
    // An empty name changes nothing, and the menu stays.
    set_clock_name_prompt([](QWidget *, const QString &, const QString &, QString *text) {
        *text = QString();
        return true;
    });
    w.online.m_fake.clear_received();
    m->show_popup(true, 0.95f, true);
    m->run_button(Menu::Rename);
    QVERIFY(m->isVisible());
    QCOMPARE(w.order({192, 193, 1197}), QList<quint32>{});
    // Reset: items and name go, icon and active flag stay.
    m->run_button(Menu::Reset);
    // The menu was still open from the refused rename, so the reset runs on the same popup and
    // hides it.
    QVERIFY(!m->isVisible());
    const ZT_Settings_Scene::Scene &s = w.scenes().m_list_scene[0];
    QVERIFY(s.m_list_item.isEmpty() && s.m_str_name.isEmpty());
    QCOMPARE(s.m_str_icon, QByteArray("bild.png"));
    // Nothing was sent since the last clear_received, because the empty name was refused; the
    // three messages all come from the reset.
    QCOMPARE(w.order({192, 193, 1197}), (QList<quint32>{192, 1197, 193}));
}

void Tst_Scenes::offline_keeps_the_change_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QByteArray>("items"); // the scene's items, "main/middle/sub=value" each
    QTest::addColumn<QByteArray>("name");
    // The scene starts with the single item 7/7/7. Store replaces it by the ticked dimmer's
    // address and value, reset removes items and name, and rename keeps the item, whose value is
    // 0, and changes the name alone.
    QTest::newRow("store") << int(Menu::Store) << QByteArray("1/0/2=60") << QByteArray("Szene 2");
    QTest::newRow("reset") << int(Menu::Reset) << QByteArray() << QByteArray();
    QTest::newRow("rename") << int(Menu::Rename) << QByteArray("7/7/7=0") << QByteArray("Neu");
}

void Tst_Scenes::offline_keeps_the_change()
{
    QFETCH(int, button);
    QFETCH(QByteArray, items);
    QFETCH(QByteArray, name);
    Scene_World w(3, 1, 3, false);
    w.world.add_addr(1, 0, 2, "Licht Wert", 14, 60);
    Gruppe *g = w.group();
    auto *d = w.add<CZT_Gui_Control_App_Hausstatus_Base>(1500, 80, 80, "{dimmer}", {}, {{1, ZT_Addr(1, 0, 2)}});
    d->set_checked(true);
    ZT_Settings_Scene::Item item;
    item.m_addr = ZT_Addr(7, 7, 7);
    w.scenes().m_list_scene[1].m_list_item.append(item);
    bool asked = false;
    // The prompt is installed for all three buttons, and asked records whether it was used. Store
    // and reset must not ask for a name.
    set_clock_name_prompt([&asked](QWidget *, const QString &, const QString &, QString *text) {
        asked = true;
        *text = QStringLiteral("Neu");
        return true;
    });
    Menu *m = g->menu_popup();
    m->m_scene = QString::fromUtf8(scene_guid(1));
    m->show_popup(true, 0.95f, true);
    m->run_button(button);
    // Removed here because the lambda refers to the local asked.
    set_clock_name_prompt(nullptr);
    // Nothing went out and nothing is said; the project holds the change
    // and the menu hides.
    QCOMPARE(w.notices.texts, QStringList{});
    QVERIFY(!m->isVisible());
    QCOMPARE(asked, button == int(Menu::Rename));
    const ZT_Settings_Scene::Scene &s = w.scenes().m_list_scene[1];
    // The items are turned into one text such as "1/0/2=60", so a single comparison covers their
    // number, order, addresses and values.
    QByteArrayList got;
    for (const ZT_Settings_Scene::Item &i : s.m_list_item)
        got << format_addr_text(i.m_addr) + '=' + QByteArray::number(i.m_value);
    QCOMPARE(got.join(','), items);
    QCOMPARE(s.m_str_name, name);
}

// The slot is the place in the project minus (first - 1), valid from 0 to 4 for the group of five.
// With first 3, place 2 gives slot 0 and place 6 slot 4, while places 1 and 7 lie outside and give
// -1.
void Tst_Scenes::slot_table_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("slot");
    QTest::newRow("first 1, place 0") << 1 << 0 << 0;
    QTest::newRow("first 1, place 4") << 1 << 4 << 4;
    QTest::newRow("first 1, place 5") << 1 << 5 << -1;
    QTest::newRow("first 3, place 2") << 3 << 2 << 0;
    QTest::newRow("first 3, place 6") << 3 << 6 << 4;
    QTest::newRow("first 3, place 1") << 3 << 1 << -1;
    QTest::newRow("first 3, place 7") << 3 << 7 << -1;
}

void Tst_Scenes::slot_table()
{
    QFETCH(int, first);
    QFETCH(int, place);
    QFETCH(int, slot);
    Scene_World w(10, first, 5, false);
    Gruppe *g = w.group();
    QCOMPARE(g->automation_slot(scene_guid(place)), slot);
    QCOMPARE(g->automation_slot("{unknown}"), -1);
}

void Tst_Scenes::automation_grid()
{
    // The group covers five scenes from the third on, that is scene_guid(2) to scene_guid(6).
    // Starting at 3 makes the list place, the slot and the place in the project differ from each
    // other.
    Scene_World w(10, 3, 5);
    QVERIFY(w.ok);
    Gruppe *g = w.group();
    // Through the list (mode 2) and the menu.
    g->m_mode = 2;
    tap(g, QPoint(100, 100));
    List *list = g->list_popup();
    QVERIFY(list->isVisible());
    tap(list, centre(list->m_rect_button[1])); // place 3 of the project: slot 1
    Menu *m = g->menu_popup();
    QVERIFY(m->isVisible());
    QCOMPARE(m->m_scene, QString::fromUtf8(scene_guid(3)));
    tap(m, centre(m->m_rect_button[Menu::Automation]));
    QVERIFY(!m->isVisible());
    auto *a = g->automation_popup();
    QVERIFY(a->isVisible());
    QCOMPARE(a->m_slot, 1);
    // Before 601: the notice, asked once, cells unchanged, OK silent and
    // nothing written; the option flag and the clock keyboard still edit.
    QVERIFY(a->loading());
    QCOMPARE(sent_texts(w.online, 600), QList<QByteArray>{k_group_block});
    // Until the record has arrived, a tap on a mode cell must not change anything, since the mode
    // shown is not yet the controller's.
    tap(a, cell(a, 0, 1));
    QCOMPARE(a->shown_mode(0, 1), 0);
    tap(a, centre(a->m_rect_change_box));
    QCOMPARE(g->m_settings.m_only_on_change, 1);
    // A hold is a press, ten ticks of 100 and then the release. On a cell of row 3 it opens the
    // clock keyboard for the timer of that column, here timer 1.
    press(a, cell(a, 3, 1));
    for (int i = 0; i < 10; ++i)
        a->on_tick(100);
    release(a, cell(a, 3, 1));
    QVERIFY(a->m_keyboard_clock && a->m_keyboard_clock->isVisible());
    CZT_Gui_Control_Popup_Keyboard_Clock *k = a->m_keyboard_clock;
    tap(k, k->m_list_key_rects[CZT_Gui_Control_Popup_Keyboard_Clock::Key_Hour_Plus].center());
    tap(k, k->m_list_key_rects[CZT_Gui_Control_Popup_Keyboard_Clock::Key_Ok].center());
    // The hour goes from 0 to 1 by one press of the plus key and is written to timer 1 of slot 1,
    // which is the slot opened through the list.
    QCOMPARE(g->m_settings.m_scene[1].m_timer[1].m_hour, 1);
    w.notices.texts.clear();
    // Accepting before the 601 closes the grid, but it must not write: the 602 would replace
    // settings that were never read.
    a->accept_popup();
    QVERIFY(!a->isVisible());
    QCOMPARE(w.notices.texts, QStringList{});
    QVERIFY(sent_texts(w.online, 602).isEmpty());
    a->show_popup(true, 0.95f, true);
    QVERIFY(a->isVisible());
    // The 601 carries the complete record. Slot 1 gets a timer 2 at 7:05 in mode 2, so a wrong
    // slot or timer index would show a different text in cell (3, 2).
    CTRL_Settings_Hausstatus_Scene_Gruppe rec;
    rec.m_scene_count = 5;
    rec.m_scene[1].m_timer[2].m_active = 2;
    rec.m_scene[1].m_timer[2].m_hour = 7;
    rec.m_scene[1].m_timer[2].m_minute = 5;
    QVERIFY(controller_sends(w.online, 601, k_group_block + ';' + rec.serialize()));
    QVERIFY(!a->loading() && a->edits_allowed());
    // Minutes are filled up to two digits and hours are not: 7 and 5 give "7:05".
    QCOMPARE(a->get_cell_text(3, 2, 1), QStringLiteral("7:05"));
    tap(a, cell(a, 0, 1));
    QCOMPARE(a->get_cell_text(0, 1, 0), QStringLiteral("auslösen"));
    // A hold on timer 2 opens the clock keypad with the slot's timer.
    press(a, cell(a, 3, 2));
    for (int i = 0; i < 10; ++i)
        a->on_tick(100);
    release(a, cell(a, 3, 2));
    QVERIFY(a->m_keyboard_clock && a->m_keyboard_clock->isVisible());
    QCOMPARE(a->shown_mode(3, 2), 2); // the release after the hold is no tap
    bool days[7];
    int hour = 0, minute = 0;
    a->m_keyboard_clock->get_value(days, hour, minute);
    QCOMPARE(hour, 7);
    QCOMPARE(minute, 5);
    // Index 1 is Monday. The days go out in index order, so the 1 is the second of the timer's ten
    // fields.
    const bool monday[7] = {false, true, false, false, false, false, false};
    a->m_keyboard_clock->set_value(monday, 8, 30);
    a->slot_keyboard_ok_clock();
    QCOMPARE(a->get_cell_text(3, 2, 1), QStringLiteral("8:30"));
    a->accept_popup();
    QVERIFY(!a->isVisible());
    const QList<QByteArray> wrote = sent_texts(w.online, 602);
    QCOMPARE(wrote.size(), 1);
    const QList<QByteArray> f = settings_fields(wrote.first());
    // The text has 68 leading fields, 52 for each of the five slots and the option flag at the
    // end: 68 + 260 + 1 = 329.
    QCOMPARE(f.size(), 68 + 52 * 5 + 1);
    // Inside a slot's 52 fields the timers come first, ten fields each, and the cell modes start
    // at 40 with four per row. Cell (0, 1) of slot 1 is therefore 68 + 52 + 40 + 1 = 161. The same
    // cell of slot 0, at 109, must be unchanged.
    QCOMPARE(f[68 + 52 * 1 + 40 + 0 * 4 + 1], QByteArray("2"));
    QCOMPARE(f[68 + 52 * 0 + 40 + 0 * 4 + 1], QByteArray("0"));
    // Timer 2 of slot 1: weekdays, hour, minute, mode.
    QCOMPARE(f.mid(68 + 52 * 1 + 20, 10),
             (QList<QByteArray>{"0", "1", "0", "0", "0", "0", "0", "8", "30", "2"}));
    // 1100: the notice again at the next show.
    local_message(g, 1100);
    a->m_scene = QString::fromUtf8(scene_guid(3));
    a->show_popup(true, 0.95f, true);
    QVERIFY(a->loading());
    QCOMPARE(sent_texts(w.online, 600).size(), 3); // also the show after OK before the 601
}

void Tst_Scenes::automation_outside_group()
{
    Scene_World w(10, 3, 5);
    QVERIFY(w.ok);
    Gruppe *g = w.group();
    CTRL_Settings_Hausstatus_Scene_Gruppe rec;
    rec.m_scene_count = 5;
    // The settings are loaded before the grid opens, so the taps below are refused because of the
    // missing slot and not because the grid is still loading.
    QVERIFY(controller_sends(w.online, 601, k_group_block + ';' + rec.serialize()));
    auto *a = g->automation_popup();
    a->m_scene = QString::fromUtf8(scene_guid(0)); // before the group's first scene
    a->show_popup(true, 0.95f, true);
    // Scene 0 lies before the group's first scene and has no slot. Cell and option box then take
    // no edits, and accepting closes the grid without a 602.
    QCOMPARE(a->m_slot, -1);
    tap(a, cell(a, 0, 0));
    tap(a, centre(a->m_rect_change_box));
    QCOMPARE(g->m_settings.m_only_on_change, 0);
    a->accept_popup();
    QVERIFY(!a->isVisible());
    QVERIFY(sent_texts(w.online, 602).isEmpty());
}

void Tst_Scenes::grid_looks_data()
{
    QTest::addColumn<bool>("group");
    QTest::addColumn<int>("orientation");
    QTest::newRow("single landscape") << false << 2;
    QTest::newRow("single portrait") << false << 1;
    QTest::newRow("group landscape") << true << 2;
    QTest::newRow("group portrait") << true << 1;
}

void Tst_Scenes::grid_looks()
{
    QFETCH(bool, group);
    QFETCH(int, orientation);
    Scene_World w(10, 1, 5);
    QVERIFY(w.ok);
    // Must come before the tiles are added, as it resizes the page they are created on and the
    // popup takes its orientation from the host.
    w.set_orientation(orientation);
    const QColor bg(0xff, 0xf0, 0xd0), ink(0xb0, 0, 0);
    // Parameters 17 and 18 hold the same two colours as bg and ink, written in hex, so pixels of
    // the grabbed image can be compared with them directly.
    const QMap<int, QByteArray> colours{{17, "fff0d0"}, {18, "b00000"}};
    CZT_Gui_Control_Popup_Hausstatus_Scene_Brush *a = nullptr;
    QByteArray reply;
    const QString o = QString::fromLatin1(group ? "group_" : "single_") +
                      (orientation == 1 ? QStringLiteral("portrait") : QStringLiteral("landscape"));
    if (group) {
        QMap<int, QByteArray> params = colours;
        params.insert(14, k_group_block);
        params.insert(6, "0");
        auto *g = w.add<Gruppe>(1509, 200, 200, "{group-tile}", params);
        auto *p = g->automation_popup();
        p->m_scene = QString::fromUtf8(scene_guid(1));
        p->show_popup(true, 0.95f, true);
        a = p;
        CTRL_Settings_Hausstatus_Scene_Gruppe rec;
        rec.m_scene_count = 5;
        // Every slot gets the mode 1 in cell (1, 2), so the grid shows "inaktiv" there whichever
        // slot it has opened. The single scene's record sets the same cell.
        for (int k = 0; k < 5; ++k)
            rec.m_scene[k].m_state_mode[1][2] = 1;
        QVERIFY(p->m_slot >= 0);
        reply = k_group_block + ';' + rec.serialize();
    } else {
        QMap<int, QByteArray> params = colours;
        params.insert(14, k_single_block);
        auto *t = w.add<Einzel>(1520, 100, 100, "{single}", params);
        t->m_mode = 1;
        tap(t, QPoint(50, 50));
        a = t->popup();
        CTRL_Settings_Hausstatus_Scene_Einzel rec;
        rec.m_mode[1][2] = 1;
        reply = k_single_block + ';' + rec.serialize();
    }
    QVERIFY(a && a->isVisible());
    QCOMPARE(a->orientation(), orientation);
    // Before the 601 the group covers the grid with its waiting notice:
    // the popup background inside, a "Schrift/Linie" outline.
    QVERIFY(a->loading());
    // This grab has to happen before the 601 is sent, because the waiting notice disappears with
    // it.
    QImage img = a->grab().toImage();
    QVERIFY(img.save(tarno_test::shot_path(QStringLiteral("scene_grid"), QStringLiteral("looks_waiting_%1.png").arg(o))));
    if (group) {
        const QRect n = a->m_rect_waiting.toRect();
        QCOMPARE(a->m_rect_waiting, orientation == 1 ? a->cell_rect_f(1, 1, 22, 13, 20) : a->cell_rect_f(1, 1, 16, 21, 20));
        // Four pixels in from the corner is past the outline and still clear of the centred text,
        // so the plain background must be there.
        QCOMPARE(img.pixelColor(n.topLeft() + QPoint(4, 4)), bg);
        QCOMPARE(img.pixelColor(n.bottomRight() - QPoint(4, 4)), bg);
        // The rectangle has fractional coordinates, so the outline may fall on a neighbouring
        // column; three columns are searched in each row. Red minus green is 176 for the ink and
        // 15 for the background, which puts the limit of 80 between them.
        int plain = 0; // rows without a reddish pixel at the left edge
        for (int y = n.top() + 4; y < n.bottom() - 4; ++y) {
            bool red = false;
            for (int x = n.left() - 1; x <= n.left() + 1; ++x)
                red = red || img.pixelColor(x, y).red() - img.pixelColor(x, y).green() > 80;
            plain += red ? 0 : 1;
        }
        QCOMPARE(plain, 0);
        // Outline and text have the same colour. Taking 3 pixels off each side keeps the outline
        // out of the box, which would otherwise be centred in any case.
        const QRect text = ink_box(img, a->m_rect_waiting.adjusted(3, 3, -3, -3), ink);
        QVERIFY(!text.isEmpty());
        QVERIFY(qAbs(text.center().x() - n.center().x()) < 6 && qAbs(text.center().y() - n.center().y()) < 6);
        QCOMPARE(CZT_Gui_Control_Popup_Hausstatus_Scene_Brush::waiting_text(),
                 QStringLiteral("Aktualisierung\nBitte warten..."));
    }
    QVERIFY(controller_sends(w.online, 601, reply));
    QVERIFY(!a->loading());
    a->update();
    img = a->grab().toImage();
    QVERIFY(img.save(tarno_test::shot_path(QStringLiteral("scene_grid"), QStringLiteral("looks_%1.png").arg(o))));
    // Cell texts in "Schrift/Linie": "inaktiv" in cell (1, 2), "-------"
    // elsewhere; the group's at the top of their sub-cell, the single
    // scene's centred.
    const QRectF sub = a->get_cell_rect(1, 2, 2);
    const QRect word = ink_box(img, sub, ink);
    QVERIFY(!word.isEmpty());
    const QRect dashes = ink_box(img, a->get_cell_rect(0, 0, 2), ink);
    QVERIFY(!dashes.isEmpty());
    // The height of the text centre as a share of the sub-cell, 0 at the top and 1 at the bottom.
    // In a sub-cell 40 high, a centre 10 below the top gives 0.25, which passes for the group; the
    // single scene needs a value between 0.4 and 0.6.
    const double centre_share = (dashes.center().y() - a->get_cell_rect(0, 0, 2).top()) / sub.height();
    QVERIFY2(group ? centre_share < 0.35 : qAbs(centre_share - 0.5) < 0.1, qPrintable(QString::number(centre_share)));
    // The option strip in portrait.
    if (orientation == 1) {
        // The portrait strips of the two grids are laid out differently, so the expected
        // rectangles are given per kind of grid in the popup's own cell units.
        QCOMPARE(a->m_rect_change_box, group ? a->cell_rect_f(0, 7, 2, 2, 15) : a->cell_rect_f(0, 10, 2, 2, 15));
        QCOMPARE(a->m_rect_change_label, group ? a->cell_rect_f(2, 7, 2, 6, 0) : a->cell_rect_f(2, 8, 2, 7, 0));
        QCOMPARE(a->m_rect_strip_separator, group ? a->cell_rect_f(0, 0, 5, 6, 0) : a->cell_rect_f(0, 0, 6, 8, 0));
    }
    // The option text in "Schrift/Linie".
    QVERIFY(!ink_box(img, a->m_rect_change_label, ink).isEmpty());
}

// A page has ten places. With 25 scenes the offsets are 0, 10 and 20, and a third tap on the down
// arrow changes nothing. With 20 scenes the offset 20 would be an empty page, so the list stays at
// 10.
void Tst_Scenes::list_paging_data()
{
    QTest::addColumn<int>("scenes");
    QTest::addColumn<int>("downs");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::newRow("25, first page") << 25 << 0 << 0 << 10 << false << true;
    QTest::newRow("25, two downs") << 25 << 2 << 20 << 5 << true << false;
    QTest::newRow("25, three downs") << 25 << 3 << 20 << 5 << true << false;
    QTest::newRow("20, second page") << 20 << 1 << 10 << 10 << true << false;
    QTest::newRow("20, no third page") << 20 << 2 << 10 << 10 << true << false;
    QTest::newRow("7, no arrows") << 7 << 1 << 0 << 7 << false << false;
}

void Tst_Scenes::list_paging()
{
    QFETCH(int, scenes);
    QFETCH(int, downs);
    QFETCH(int, offset);
    QFETCH(int, shown);
    QFETCH(bool, up);
    QFETCH(bool, down);
    // The project has three scenes more than the group, so a list that ran to the end of the
    // project would show too many and fail the count.
    Scene_World w(scenes + 3, 1, scenes, false);
    Gruppe *g = w.group();
    tap(g, QPoint(100, 100));
    List *list = g->list_popup();
    QVERIFY(list->isVisible());
    for (int i = 0; i < downs; ++i)
        tap(list, centre(list->m_rect_down));
    QCOMPARE(list->m_offset, offset);
    // Counts the places that hold a scene; on the last page of 25 that is five.
    int n = 0;
    for (int k = 0; k < List::k_places; ++k)
        n += list->scene_at(k) ? 1 : 0;
    QCOMPARE(n, shown);
    QCOMPARE(list->up_shown(), up);
    QCOMPARE(list->down_shown(), down);
    // The tap is made even when the up arrow is not shown. At offset 0 it must have no effect,
    // hence the lower limit of 0 in the expected value.
    tap(list, centre(list->m_rect_up));
    QCOMPARE(list->m_offset, qMax(0, offset - 10));
}

void Tst_Scenes::list_highlight_and_modes()
{
    Scene_World w(25, 1, 25);
    QVERIFY(w.ok);
    Gruppe *g = w.group();
    tap(g, QPoint(100, 100));
    List *list = g->list_popup();
    // The 195 reports scene 12 as running. That scene is on the second page at place 12 - 10 = 2,
    // so nothing is highlighted until the list has been paged down.
    QVERIFY(controller_sends(w.online, 195, scene_guid(12)));
    for (int k = 0; k < List::k_places; ++k)
        QVERIFY(!list->highlighted(k));
    tap(list, centre(list->m_rect_down));
    QVERIFY(list->highlighted(2));
    // The list drops its highlight on a 196 with a foreign GUID too, unlike the single tile, which
    // waits for its own scene.
    QVERIFY(controller_sends(w.online, 196, "{any}"));
    QVERIFY(!list->highlighted(2));
    // Mode 0: a press starts the scene; mode 2 opens the menu instead.
    press(list, centre(list->m_rect_button[3]));
    QVERIFY(list->highlighted(3));
    release(list, centre(list->m_rect_button[3]));
    QVERIFY(!list->highlighted(3));
    QCOMPARE(sent_texts(w.online, 194), QList<QByteArray>{scene_guid(13)});
    g->m_mode = 2;
    // In mode 2 the same tap hands scene 14 to the menu and starts nothing, so the number of 194
    // messages stays at 1. The list remains open under the menu.
    tap(list, centre(list->m_rect_button[4]));
    QVERIFY(g->menu_popup()->isVisible());
    QVERIFY(list->isVisible());
    QCOMPARE(g->menu_popup()->m_scene, QString::fromUtf8(scene_guid(14)));
    QCOMPARE(sent_texts(w.online, 194).size(), 1);
    // The menu's call button starts the scene and hides the menu, which raises the count to 2.
    tap(g->menu_popup(), centre(g->menu_popup()->m_rect_button[Menu::Call]));
    QCOMPARE(sent_texts(w.online, 194).size(), 2);
    QVERIFY(!g->menu_popup()->isVisible());
    tap(list, centre(list->m_rect_end));
    QVERIFY(!list->isVisible());
}

void Tst_Scenes::list_unlinked()
{
    Scene_World w(5, 1, 5, false);
    // Without parameter 14 there is no block. The tap gives the notice, and the list still opens,
    // with all of its places empty.
    auto *g = w.add<Gruppe>(1509, 200, 200, "{unlinked}");
    tap(g, QPoint(100, 100));
    QCOMPARE(w.notices.texts.size(), 1);
    QVERIFY(w.notices.texts.first().startsWith(QStringLiteral("Keine Logik mit dem Bedienelement verknüpft.")));
    QVERIFY(g->list_popup()->isVisible());
    for (int k = 0; k < List::k_places; ++k)
        QVERIFY(!g->list_popup()->scene_at(k));
    // The vertical view opens the list from its icon quarter only.
    auto *v = w.add<Gruppe>(1509, 320, 80, "{vertical}", {{14, k_group_block}, {6, "1"}});
    // The first tile's list must go first, since a tile does not react to taps while a popup is
    // shown over its page.
    g->list_popup()->hide();
    // The tile is 320 wide, so its last quarter starts at x = 240: a tap at 40 hits the caption
    // and one at 280 the icon.
    tap(v, QPoint(40, 40));
    QVERIFY(!v->list_popup()->isVisible());
    tap(v, QPoint(280, 40));
    QVERIFY(v->list_popup()->isVisible());
}

void Tst_Scenes::shots_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("store"); // the menu's "Szene Speichern"
    QTest::newRow("landscape de") << 2 << "de" << QString::fromUtf8("Szene Speichern");
    QTest::newRow("portrait de") << 1 << "de" << QString::fromUtf8("Szene Speichern");
    QTest::newRow("landscape en") << 2 << "en" << QString::fromUtf8("Store scene");
    QTest::newRow("portrait ru") << 1 << "ru" << QString::fromUtf8("Сохранить сцену");
}

void Tst_Scenes::shots()
{
    QFETCH(int, orientation);
    QFETCH(QString, lang);
    QFETCH(QString, store);
    zt_shell_init_resources();
    // The catalogue is tied to this object's scope, so it is created before the tiles and kept
    // until the last screenshot. The button text is compared first, so that a missing translation
    // fails before any picture is made.
    Scoped_Catalogue catalogue(lang);
    QVERIFY(catalogue.loaded);
    QCOMPARE(Menu::button_text(Menu::Store), store);
    // The group has 12 of the 14 scenes, more than one page, so the list is pictured with its down
    // arrow.
    Scene_World w(14, 1, 12, false);
    w.set_orientation(orientation);
    const QString o = (orientation == 1 ? QStringLiteral("portrait_") : QStringLiteral("landscape_")) + lang;
    auto *e0 = w.add<Einzel>(1520, 120, 120, "{e0}", {{13, scene_guid(0)}});
    auto *e1 = w.add<Einzel>(1520, 320, 80, "{e1}", {{13, scene_guid(0)}, {6, "1"}, {19, "dfdfdf"}, {0, "Abendessen"}});
    // Play mark, mode and link are set directly on the tiles to get their looks into the pictures
    // without a connection. No setter runs, so the tiles are updated by hand below.
    e1->m_playing = true;
    e1->m_mode = 1;
    e1->m_str_link = QString::fromUtf8(k_single_block);
    Gruppe *g0 = w.group(120, 120, 0);
    auto *g1 = w.add<Gruppe>(1509, 320, 80, "{g1}", {{14, k_group_block}, {6, "1"}, {19, "dfdfdf"}, {0, "Szenen"}});
    g1->m_mode = 2;
    for (QWidget *t : {static_cast<QWidget *>(e0), static_cast<QWidget *>(e1), static_cast<QWidget *>(g0),
                       static_cast<QWidget *>(g1)})
        t->update();
    QVERIFY(save_shot(e0, QStringLiteral("einzel_h_") + o));
    QVERIFY(save_shot(e1, QStringLiteral("einzel_v_") + o));
    QVERIFY(save_shot(g0, QStringLiteral("gruppe_h_") + o));
    QVERIFY(save_shot(g1, QStringLiteral("gruppe_v_") + o));
    // The third scene is made inactive and the second marked as running, so the list picture shows
    // both looks next to ordinary scenes.
    w.scenes().m_list_scene[2].m_active = 0;
    tap(g0, QPoint(60, 60));
    List *list = g0->list_popup();
    QVERIFY(list->isVisible());
    list->m_running = QString::fromUtf8(scene_guid(1));
    QVERIFY(save_shot(list, QStringLiteral("list_") + o));
    {
        // The name is centred in the button, under the icon: ink left of it.
        const QImage img = list->grab().toImage();
        const QRectF b = list->m_rect_button[2], i = list->m_rect_icon[2];
        int dark = 0;
        // Searches nine rows around the middle of the icon, from 12 percent of the button's width
        // up to just before the icon. Grey values below 80 count as ink, and a single such pixel
        // is enough.
        for (int y = int(i.center().y()) - 4; y <= int(i.center().y()) + 4; ++y)
            for (int x = int(b.left() + 0.12 * b.width()); x < int(i.left()) - 2; ++x)
                dark += qGray(img.pixel(x, y)) < 80 ? 1 : 0;
        QVERIFY(dark > 0);
    }
    g0->m_mode = 2;
    QVERIFY(save_shot(list, QStringLiteral("list_mode2_") + o));
    tap(list, centre(list->m_rect_button[0]));
    QVERIFY(g0->menu_popup()->isVisible());
    QVERIFY(save_shot(g0->menu_popup(), QStringLiteral("menu_") + o));
    auto *a = g0->automation_popup();
    a->m_scene = QString::fromUtf8(scene_guid(1));
    // Shown before any settings have arrived, which gives the offline picture. The second picture
    // below uses the same popup after the record has been read.
    a->show_popup(true, 0.95f, true);
    QVERIFY(save_shot(a, QStringLiteral("auto_offline_") + o));
    CTRL_Settings_Hausstatus_Scene_Gruppe rec;
    rec.m_scene_count = 12;
    rec.m_scene[1].m_state_mode[0][0] = 2;
    rec.m_scene[1].m_state_mode[1][2] = 1;
    rec.m_scene[1].m_timer[1].m_active = 2;
    rec.m_scene[1].m_timer[1].m_hour = 7;
    rec.m_scene[1].m_timer[1].m_minute = 5;
    const QByteArray reply = k_group_block + ';' + rec.serialize();
    // There is no connection in this test, so the 601 is given straight to the tile's settings.
    // The popup is then hidden and shown again to be pictured with the new values.
    QVERIFY(g0->m_settings.on_message(601, reply.constData(), reply.size()));
    a->hide();
    a->show_popup(true, 0.95f, true);
    QVERIFY(save_shot(a, QStringLiteral("auto_") + o));
    // A tile takes taps only while no popup is shown over its page.
    for (CZT_Gui_Control_Popup_Base *shown : e1->parentWidget()->findChildren<CZT_Gui_Control_Popup_Base *>())
        shown->hide();
    e1->m_mode = 1;
    // The point is in the caption of the vertical tile. In mode 0 a tap there does nothing, but in
    // settings mode it opens the grid.
    tap(e1, QPoint(20, 40));
    QVERIFY(e1->popup() && e1->popup()->isVisible());
    QVERIFY(save_shot(e1->popup(), QStringLiteral("einzel_grid_") + o));
}

// The moc file is included below because a class with Q_OBJECT is defined in this source file and
// not in a header; without it the meta-object code would be missing at link time.
TARNO_TEST_MAIN(Tst_Scenes)
#include "tst_scenes.moc"
