// Tables of the house-state family: the house-state byte, the box
// rectangle, the scene types, the link menu's entries and choices, the
// link itself, the settings reply parts, the working copy and the dimmer's
// layout.
#include "support/gui_test_editor.h"
#include "support/test_registry.h"
#include "house_state_test_support.h"

#include <QMenu>

#include "gui/house_state/zt_gui_control_app_hausstatus_button.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_dimmer.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw.h"
#include "gui/house_state/zt_hausstatus_logic.h"
#include "gui/house_state/zt_hausstatus_settings.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "model/zt_logic_types.h"
#include "settings_records/ctrl_settings_room.h"

using namespace house_state_test;

// menu_choice_data() has a test column of this type, and QTest accepts only types known to the
// meta-type system. The declaration has to stand at global scope and before that use.
Q_DECLARE_METATYPE(ZT_Addr)

class Tst_Tables : public QObject {
    Q_OBJECT
private slots:
    // The factory tests and relink_asks_once() look makers up by type number, so the tiles are
    // registered before the first test runs.
    void initTestCase() { register_house_state_tiles(); }
    void house_state_byte_data();
    void house_state_byte();
    void box_rect_data();
    void box_rect();
    void scene_types_data();
    void scene_types();
    void dimmer_scene_box();
    void menu_entries();
    void menu_choice_data();
    void menu_choice();
    void menu_without_blocks();
    void menu_not_in_play_or_operator();
    void relink_of_a_type();
    void relink_asks_once_data();
    void relink_asks_once();
    void no_logic_notice_data();
    void no_logic_notice();
    void editor_hooks();
    void reply_parts_data();
    void reply_parts();
    void working_copy();
    void dimmer_layout_data();
    void dimmer_layout();
    void link_titles_data();
    void link_titles();
    void factory_rows_data();
    void factory_rows();
    void property_rows();
};

// The byte packs two values: presence is byte / 4 and phase is byte % 4. So 7 gives 1 and 3, and
// 11, the highest regular value, gives 2 and 3. From 12 on the result is presence 2 with phase 0,
// and below zero both are 0.
void Tst_Tables::house_state_byte_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("presence");
    QTest::addColumn<int>("phase");
    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("5") << 5 << 1 << 1;
    QTest::newRow("11") << 11 << 2 << 3;
    QTest::newRow("12") << 12 << 2 << 0;
    QTest::newRow("200") << 200 << 2 << 0;
    // In C++ the remainder of a negative number is negative or zero: -2 % 4 is -2. These rows
    // demand 0, so a plain division and remainder would not do.
    QTest::newRow("-2") << -2 << 0 << 0;
    QTest::newRow("-3") << -3 << 0 << 0;
    QTest::newRow("-4") << -4 << 0 << 0;
    QTest::newRow("7") << 7 << 1 << 3;
}

void Tst_Tables::house_state_byte()
{
    QFETCH(int, byte);
    QFETCH(int, presence);
    QFETCH(int, phase);
    QCOMPARE(decode_presence_state(byte), presence);
    QCOMPARE(decode_day_phase(byte), phase);
}

// The box is a square at the top left whose side is half the shorter edge of the tile. 33 x 77
// gives 16.5, so nothing is rounded, and an edge of 0 gives an empty box.
void Tst_Tables::box_rect_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRectF>("box");
    QTest::newRow("200 x 100") << QSize(200, 100) << QRectF(0, 0, 50, 50);
    QTest::newRow("100 x 300") << QSize(100, 300) << QRectF(0, 0, 50, 50);
    QTest::newRow("33 x 77") << QSize(33, 77) << QRectF(0, 0, 16.5, 16.5);
    QTest::newRow("0 x 10") << QSize(0, 10) << QRectF(0, 0, 0, 0);
}

// The rule is checked twice, in the static function and on a shown tile.
void Tst_Tables::box_rect()
{
    QFETCH(QSize, size);
    QFETCH(QRectF, box);
    QCOMPARE(CZT_Gui_Control_App_Hausstatus_Base::box_rect_for(size.width(), size.height()), box);
    Tile_World world;
    // The tile starts at 10 x 10 and gets its size afterwards, so the box has to follow a resize
    // and not only the record.
    CZT_Gui_Control_App_Hausstatus_Button tile(world.page(), tile_record(1523, 10, 10));
    tile.resize(size);
    tile.show();
    // Lets the pending resize and show events reach the tile before its box is read.
    QCoreApplication::processEvents();
    QCOMPARE(tile.box_rect(), box);
}

void Tst_Tables::scene_types_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("scene");
    for (int t : {1500, 1501, 1512, 1523, 1525, 1526})
        QTest::newRow(qPrintable(QString::number(t))) << t << true;
    // Types without the box; 0 and the types next to the accepted ones are among them.
    for (int t : {1506, 1511, 1502, 1524, 0})
        QTest::newRow(qPrintable(QString::number(t))) << t << false;
}

void Tst_Tables::scene_types()
{
    QFETCH(int, type);
    QFETCH(bool, scene);
    QCOMPARE(CZT_Gui_Control_App_Hausstatus_Base::is_scene_type(type), scene);
    // A tile of the type draws the box in mode 2 only when it is a scene type.
    Tile_World world;
    // The Button class serves for all rows. Only the type number in the record differs, so the
    // outcome depends on that number and not on the class.
    CZT_Gui_Control_App_Hausstatus_Button tile(world.page(), tile_record(type, 200, 100));
    // A light colour, so that the black edge of the box can be told from the tile.
    tile.m_record.m_list_param[4].m_str_value = "ffffff";
    tile.apply_properties();
    tile.show();
    tile.m_mode = 2;
    const QImage img = tile.grab().toImage();
    // On a tile of 200 x 100 the box is 50 x 50, so (0, 25) lies halfway down its left edge. For
    // the other types this pixel must not be black.
    QCOMPARE(img.pixelColor(0, 25) == QColor(Qt::black), scene);
}

// In mode 2 the tile has two touch areas that must not affect each other: the box ticks the tile
// for a scene, the rest still operates the dimmer.
void Tst_Tables::dimmer_scene_box()
{
    Tile_World world;
    CZT_Gui_Control_App_Hausstatus_Dimmer tile(world.page(), tile_record(1500, 200, 100));
    tile.apply_properties();
    tile.show();
    tile.m_mode = 2;
    // (10, 10) is inside the 50 x 50 box: the tick is set and the switch stays at 0.
    tap(&tile, QPoint(10, 10));
    QVERIFY(tile.is_checked());
    QCOMPARE(tile.m_switch, 0.0);
    // (100, 50) is outside the box: the tap switches on and leaves the tick as it is.
    tap(&tile, QPoint(100, 50));
    QVERIFY(tile.is_checked());
    QCOMPARE(tile.m_switch, 1.0);
}

void Tst_Tables::menu_entries()
{
    Tile_World world;
    add_logic_page(world, "{p1}",
                   {make_block(923, "{a}", "Küche", {}), make_block(10, "{x}", "", {}),
                    make_block(923, "{b}", "", {})});
    add_logic_page(world, "{p2}", {make_block(923, "{c}", "Bad", {})});
    int blocks = 0;
    // Arguments are the host, the wanted logic type, the guid linked now and whether an unlink
    // entry is wanted. The count returned through the pointer covers the blocks alone.
    const QList<ZT_Logic_Link_Entry> e = logic_link_entries(&world.m_host, 923, QStringLiteral("{b}"), true, &blocks);
    QCOMPARE(blocks, 3);
    // Three blocks and the unlink entry, which comes last.
    QCOMPARE(e.size(), 4);
    QCOMPARE(e[0].text, QStringLiteral("0: Küche"));
    // The number is the block's place among all blocks of its page, also those of other types: {b}
    // follows {a} and {x} and so gets 2. Counting starts again at 0 on the next page. A block
    // without a name shows the title of its type.
    QCOMPARE(e[1].text, QStringLiteral("2: Hausstatus Dimmer"));
    QCOMPARE(e[2].text, QStringLiteral("0: Bad"));
    QCOMPARE(e[1].data, QStringLiteral("{b}"));
    QVERIFY(!e[0].checked && e[1].checked && !e[2].checked);
    // Only the linked block carries the icon.
    QCOMPARE(e[1].icon, QStringLiteral(":/images/icons/stern6.png"));
    QVERIFY(e[0].icon.isEmpty());
    QCOMPARE(e[3].place, ZT_Logic_Link_Entry::In_Menu);
    QCOMPARE(e[3].text, QStringLiteral("Verknüpfung aufheben"));
    QCOMPARE(e[3].data, QStringLiteral("del"));
    QVERIFY(e[3].enabled);
    // Without a link the unlink entry is still there but disabled, so the menu keeps its shape.
    QVERIFY(!logic_link_entries(&world.m_host, 923, QString(), true).last().enabled);
    QCOMPARE(logic_link_entries(&world.m_host, 923, QString(), false).size(), 3);
    // Without blocks of the type the list is empty.
    QVERIFY(logic_link_entries(&world.m_host, 916, QString(), false).isEmpty());
    // The menu: submenu "Logik" with the blocks, the unlink entry below.
    QMenu *menu = build_logic_link_menu(e, nullptr);
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions()[0]->text(), QStringLiteral("Logik"));
    QCOMPARE(menu->actions()[0]->menu()->actions().size(), 3);
    QVERIFY(menu->actions()[0]->menu()->actions()[1]->isChecked());
    QCOMPARE(menu->actions()[1]->data().toString(), QStringLiteral("del"));
    // Built with a null parent, so nothing else deletes the menu.
    delete menu;
}

void Tst_Tables::menu_choice_data()
{
    QTest::addColumn<QString>("linked");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("modified");
    // The address expected at index 0 after the choice. It is taken over from the first output of
    // the linked block.
    QTest::addColumn<ZT_Addr>("addr0");
    QTest::newRow("link a") << "" << "{a}" << "{a}" << true << ZT_Addr(5, 0, 1);
    QTest::newRow("link b instead") << "{a}" << "{b}" << "{b}" << true << ZT_Addr(5, 0, 2);
    // Unlinking empties the guid, but the address taken over from the block stays on the tile.
    QTest::newRow("unlink") << "{a}" << "del" << "" << true << ZT_Addr(5, 0, 1);
    // Closing the menu without a choice must change nothing, neither the link nor the modified
    // mark.
    QTest::newRow("nothing chosen") << "{a}" << "" << "{a}" << false << ZT_Addr(5, 0, 1);
}

// Goes through the whole path of a right click in the editor: the menu appears, the runner makes
// the choice, the tile takes over the link and its address, and the host and the property panel
// are told.
void Tst_Tables::menu_choice()
{
    QFETCH(QString, linked);
    QFETCH(QString, choice);
    QFETCH(QString, after);
    QFETCH(bool, modified);
    QFETCH(ZT_Addr, addr0);
    Editor_World ew;
    add_logic_page(ew.world, "{p1}",
                   {make_block(923, "{a}", "A", {ZT_Addr(5, 0, 1)}), make_block(923, "{b}", "B", {ZT_Addr(5, 0, 2)})});
    ZT_GUI_Control r = tile_record(1500, 100, 100);
    set_param(r, 14, linked.toUtf8());
    CZT_Gui_Control_App_Hausstatus_Dimmer tile(ew.world.page(), r);
    // Applies the link the tile starts with, so the rows linked to {a} already hold 5/0/1 before
    // the click.
    tile.apply_properties();
    tile.show();
    Gui_Test_Editor panel;
    ew.host.m_gui_editor = &panel;
    tile.set_selected(true);
    // The tile has to be selected and in the page's list, as the editor only looks at selected
    // tiles there when it decides about the panel.
    ew.world.page()->m_list_controls.append(&tile);
    // Has to exist before the click, since the menu is run and answered while mouseClick() is
    // still busy.
    Menu_Runner runner(choice);
    QTest::mouseClick(&tile, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    // Tile and panel live on the stack. They are taken out of the page and the host before the
    // checks, because a failing QCOMPARE leaves the function at once and would leave dangling
    // pointers behind.
    ew.world.page()->m_list_controls.removeOne(&tile);
    ew.host.m_gui_editor = nullptr;
    int panel_shows = 0;
    // Only entries whose second value is set count as the panel being shown.
    for (const auto &s : panel.panel_shows)
        panel_shows += s.second ? 1 : 0;
    QCOMPARE(runner.runs, 1);
    QCOMPARE(runner.sub_title, QStringLiteral("Logik"));
    // The choices are the same in each row, whichever block is linked.
    QCOMPARE(runner.sub, (QStringList{QStringLiteral("0: A"), QStringLiteral("1: B")}));
    QCOMPARE(runner.top, QStringList{QStringLiteral("Verknüpfung aufheben")});
    QCOMPARE(tile.link_guid(), after);
    QCOMPARE(tile.get_param(14), after);
    QCOMPARE(tile.get_addr(0), addr0);
    QCOMPARE(ew.host.m_modified, modified);
    QCOMPARE(panel_shows, modified ? 1 : 0);
}

// With no block of the type in the project, a right click shows a notice and no menu.
void Tst_Tables::menu_without_blocks()
{
    Editor_World ew;
    Notices notices;
    CZT_Gui_Control_App_Hausstatus_Dimmer tile(ew.world.page(), tile_record(1500, 100, 100));
    tile.apply_properties();
    tile.show();
    Menu_Runner runner(QStringLiteral("{a}"));
    QTest::mouseClick(&tile, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    // The runner would have chosen {a}; zero runs prove that no menu came up.
    QCOMPARE(runner.runs, 0);
    QCOMPARE(notices.texts,
             QStringList{QStringLiteral("Keine Logiken von Typ Hausstatus Dimmer vorhanden. Legen Sie zuerst Logiken "
                                        "vom Typ Hausstatus Dimmer an um diese dann mit Bedienelemente zu "
                                        "verknüpfen.")});
    QVERIFY(!ew.host.m_modified);
}

// The link menu belongs to the editor while it is not in play. The same click is tried in play and
// then with the operator window's host, and neither may open it.
void Tst_Tables::menu_not_in_play_or_operator()
{
    Editor_World ew;
    add_logic_page(ew.world, "{p1}", {make_block(923, "{a}", "A", {})});
    CZT_Gui_Control_App_Hausstatus_Dimmer tile(ew.world.page(), tile_record(1500, 100, 100));
    tile.apply_properties();
    tile.show();
    Menu_Runner runner(QStringLiteral("{a}"));
    ew.host.m_play = true;
    QTest::mouseClick(&tile, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    set_gui_host(&ew.world.m_host); // the operator window
    QTest::mouseClick(&tile, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    // The editor's host is put back before the checks, since a failing one returns immediately.
    set_gui_host(&ew.host);
    QCOMPARE(runner.runs, 0);
    QVERIFY(!tile.is_linked());
    // The operator window's right button opens the value popup next tick.
    QCOMPARE(tile.m_countdown, double(0.1f));
}

// Relinking has to reach all tiles of a type when their block changes or disappears, and must
// leave tiles of another type alone.
void Tst_Tables::relink_of_a_type()
{
    Tile_World world;
    add_logic_page(world, "{p1}", {make_block(923, "{a}", "A", {ZT_Addr(5, 0, 1)})});
    ZT_GUI_Control r = tile_record(1500, 100, 100);
    set_param(r, 14, "{a}");
    // Two tiles share one block, so a relink that stops after the first would be noticed.
    auto *t1 = new CZT_Gui_Control_App_Hausstatus_Dimmer(world.page(), r);
    auto *t2 = new CZT_Gui_Control_App_Hausstatus_Dimmer(world.page(), r);
    auto *other = new CZT_Gui_Control_App_Hausstatus_Button(world.page(), tile_record(1523, 50, 50));
    for (CZT_Gui_Control *c : {static_cast<CZT_Gui_Control *>(t1), static_cast<CZT_Gui_Control *>(t2), static_cast<CZT_Gui_Control *>(other)}) {
        c->apply_properties();
        world.page()->m_list_controls.append(c);
    }
    world.m_host.m_pages = {world.page()};
    QCOMPARE(t1->get_addr(0), ZT_Addr(5, 0, 1));
    // The block gets another address, then is deleted.
    world.m_store->m_logic_pages[0].m_list_control[0].m_list_io_output[0].io.set_address(ZT_Addr(6, 0, 1));
    // The result is the number of tiles of this type that were gone through, here t1 and t2.
    QCOMPARE(zt_relink_tiles_of_type(&world.m_host, 1500), 2);
    QCOMPARE(t1->get_addr(0), ZT_Addr(6, 0, 1));
    QCOMPARE(t2->get_addr(0), ZT_Addr(6, 0, 1));
    world.m_store->m_logic_pages[0].m_list_control.clear();
    // Still 2 although the block is gone: tiles that lose their link are counted too.
    QCOMPARE(zt_relink_tiles_of_type(&world.m_host, 1500), 2);
    QVERIFY(!t1->is_linked() && !t2->is_linked());
    // The guid is also removed from the record, so a saved project does not keep a link to a
    // deleted block.
    QVERIFY(t1->get_param(14).isEmpty());
    // The button was never linked and is counted all the same.
    QCOMPARE(zt_relink_tiles_of_type(&world.m_host, 1523), 1);
    // The host's list is emptied before the world and its page are destroyed.
    world.m_host.m_pages.clear();
}

void Tst_Tables::relink_asks_once_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("logic_type");
    QTest::addColumn<int>("link_param");
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<bool>("popup"); // a settings popup is shown after the relink
    QTest::addColumn<int>("asks");    // 600s for the new block
    // A dimmer does not ask on being linked; only its popup asks, which the next row shows.
    QTest::newRow("dimmer") << 1500 << 923 << 14 << QStringList{} << false << 0;
    QTest::newRow("dimmer, popup") << 1500 << 923 << 14 << QStringList{} << true << 1;
    // A parameter is written as "index=value", so "4=0" puts 0 into parameter 4. In this mode the
    // RGBW tile asks as soon as it is linked.
    QTest::newRow("RGBW on/off") << 1525 << 932 << 10 << QStringList{"4=0"} << false << 1;
    QTest::newRow("RGBW popup") << 1525 << 932 << 10 << QStringList{"4=1"} << false << 0;
    QTest::newRow("RGBW popup, popup") << 1525 << 932 << 10 << QStringList{"4=1"} << true << 1;
    // A popup shown while the answer is still out asks again.
    QTest::newRow("RGBW on/off, popup") << 1525 << 932 << 10 << QStringList{"4=0"} << true << 2;
}

// A relink in the link menu asks for the new block's settings at the tile's
// own moments only (the RGBW's linking in on/off mode, a popup shown while
// not received): the key change itself sends nothing, so the relink does
// not ask twice.
void Tst_Tables::relink_asks_once()
{
    QFETCH(int, type);
    QFETCH(int, logic_type);
    QFETCH(int, link_param);
    QFETCH(QStringList, params);
    QFETCH(bool, popup);
    QFETCH(int, asks);
    Editor_World ew;
    Online online{&ew.host};
    QVERIFY(online.start());
    // Both blocks get the same addresses, so after the relink only the guid tells them apart.
    const QList<ZT_Addr> pins{ZT_Addr(5, 0, 1), ZT_Addr(5, 0, 2), ZT_Addr(5, 0, 3), ZT_Addr(5, 0, 4),
                              ZT_Addr(5, 0, 5)};
    add_logic_page(ew.world, "{p1}", {make_block(logic_type, "{a}", "A", pins), make_block(logic_type, "{b}", "B", pins)});
    ZT_GUI_Control r = tile_record(type, 200, 200);
    set_param(r, link_param, "{a}");
    // The text is split at the "=": "4=1" gives index 4 and value "1".
    for (const QString &p : params)
        set_param(r, p.section(QLatin1Char('='), 0, 0).toInt(), p.section(QLatin1Char('='), 1).toUtf8());
    // The tile is made through the factory, as its class depends on the data row.
    std::unique_ptr<CZT_Gui_Control> c(gui_control_maker(type)(ew.world.page(), r));
    // The unchecked cast holds because the rows name only house-state types.
    auto *tile = static_cast<CZT_Gui_Control_App_Hausstatus_Base *>(c.get());
    tile->apply_properties();
    tile->show();
    Gui_Test_Editor panel;
    ew.host.m_gui_editor = &panel;
    tile->set_selected(true);
    ew.world.page()->m_list_controls.append(tile);
    // The first link to {a} may already have sent a request. Such requests are collected and
    // cleared here, so the counts at the end cover the relink alone.
    sent_texts(online, 600);
    online.m_fake.clear_received();
    {
        // The block ends the runner before a popup is opened, so it cannot take part in what
        // follows.
        Menu_Runner runner(QStringLiteral("{b}"));
        QTest::mouseClick(tile, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
        QCOMPARE(runner.runs, 1);
    }
    ew.world.page()->m_list_controls.removeOne(tile);
    ew.host.m_gui_editor = nullptr;
    QCOMPARE(tile->link_guid(), QStringLiteral("{b}"));
    if (popup) {
        if (type == 1500)
            static_cast<CZT_Gui_Control_App_Hausstatus_Dimmer *>(tile)->show_value_popup();
        else
            static_cast<CZT_Gui_Control_App_Hausstatus_RGBW *>(tile)->show_colour_popup();
    }
    const QList<QByteArray> asked = sent_texts(online, 600);
    // The number of requests for the new block is exact, so one that is sent twice fails just like
    // one that is missing.
    QCOMPARE(asked.count("{b}"), asks);
    // The old block must not be asked for any more.
    QCOMPARE(asked.count("{a}"), 0);
}

void Tst_Tables::no_logic_notice_data()
{
    QTest::addColumn<bool>("editor");
    QTest::addColumn<bool>("play");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("shown");
    // The notice appears where a tile is operated, in the operator window or in the editor's play
    // mode, and only if it has no link. While the project is being edited an unlinked tile is
    // normal.
    QTest::newRow("operator window, unlinked") << false << true << false << true;
    QTest::newRow("operator window, linked") << false << true << true << false;
    QTest::newRow("editor in play, unlinked") << true << true << false << true;
    QTest::newRow("editor, unlinked") << true << false << false << false;
}

void Tst_Tables::no_logic_notice()
{
    QFETCH(bool, editor);
    QFETCH(bool, play);
    QFETCH(bool, linked);
    QFETCH(bool, shown);
    Editor_World ew;
    add_logic_page(ew.world, "{p1}", {make_block(923, "{a}", "A", {})});
    ew.host.m_play = play;
    // An Editor_World starts with the editor's host; the rows for the operator window replace it.
    if (!editor)
        set_gui_host(&ew.world.m_host);
    Notices notices;
    ZT_GUI_Control r = tile_record(1500, 100, 100);
    if (linked)
        set_param(r, 14, "{a}");
    CZT_Gui_Control_App_Hausstatus_Dimmer tile(ew.world.page(), r);
    tile.apply_properties();
    // The return value says whether the notice was shown, so a caller can stop there.
    QCOMPARE(tile.no_logic_notice(), shown);
    QCOMPARE(notices.texts.size(), shown ? 1 : 0);
    if (shown)
        QVERIFY(notices.texts.first().startsWith(QStringLiteral("Keine Logik mit dem Bedienelement verknüpft.")));
}

// Linking has two effects in the editor: a sync each time, and a reload of the panel only if this
// tile is the single selected one.
void Tst_Tables::editor_hooks()
{
    Editor_World ew;
    add_logic_page(ew.world, "{p1}", {make_block(923, "{a}", "A", {ZT_Addr(5, 0, 1)})});
    ZT_GUI_Control r = tile_record(1500, 100, 100);
    set_param(r, 14, "{a}");
    CZT_Gui_Control_App_Hausstatus_Dimmer tile(ew.world.page(), r);
    CZT_Gui_Control_App_Hausstatus_Button other(ew.world.page(), tile_record(1523, 50, 50));
    ew.world.page()->m_list_controls = {&tile, &other};
    tile.apply_properties();
    // Applying the properties links the tile as well, and that is the first sync.
    QCOMPARE(ew.host.m_syncs, 1);
    QVERIFY(ew.host.m_reloads.isEmpty()); // not selected
    tile.set_selected(true);
    tile.link_logic();
    // One tile is selected, so it is reloaded; the sync count is now 2.
    QCOMPARE(ew.host.m_reloads, QList<CZT_Gui_Control *>{&tile});
    other.set_selected(true); // two selected: no reload
    tile.link_logic();
    QCOMPARE(ew.host.m_reloads.size(), 1);
    // The third link still syncs, although the second selected tile held the reload back.
    QCOMPARE(ew.host.m_syncs, 3);
    // Both tiles live on the stack, so the page must not keep their pointers.
    ew.world.page()->m_list_controls.clear();
}

void Tst_Tables::reply_parts_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<QByteArray>>("parts");
    using L = QList<QByteArray>;
    QTest::newRow("key;text") << QByteArray("k;1#2#") << L{"k", "1#2#"};
    // An empty rest after the key gives no part, so "k;" has one part. In "k;;" a second separator
    // closes the empty part, which then counts.
    QTest::newRow("key;") << QByteArray("k;") << L{"k"};
    QTest::newRow("key;;") << QByteArray("k;;") << L{"k", ""};
    // A separator at the very start is skipped and does not give an empty key.
    QTest::newRow(";key;text") << QByteArray(";k;t") << L{"k", "t"};
    QTest::newRow("no ;") << QByteArray("k") << L{"k"};
    QTest::newRow("empty") << QByteArray() << L{};
    // The length of 6 is needed because the constructor would otherwise stop at the zero byte. The
    // parts end at that byte, so the b behind it does not appear.
    QTest::newRow("zero ends it") << QByteArray("k;a\0;b", 6) << L{"k", "a"};
}

void Tst_Tables::reply_parts()
{
    QFETCH(QByteArray, data);
    QFETCH(QList<QByteArray>, parts);
    QCOMPARE(zt_settings_reply_parts(reinterpret_cast<const unsigned char *>(data.constData()), data.size()), parts);
}

// Runs the life of a working copy: take() starts it, follow() brings in newer settings until the
// first edit, and then either drop() discards it or commit() writes it back to the tile's record.
void Tst_Tables::working_copy()
{
    CTRL_Settings_Hausstatus_Dimmer tile;
    // The guid has to be set first, as the reply below is addressed to {g}.
    tile.set_guid("{g}");
    ZT_Settings_Working_Copy<CTRL_Settings_Hausstatus_Dimmer> copy(tile);
    QVERIFY(!copy.active());
    copy.take();
    QVERIFY(copy.active());
    QVERIFY(!copy.edit()); // not received: refused
    // Without received settings there is nothing valid to write back.
    QVERIFY(!copy.commit());
    const QByteArray reply = "{g};" + dimmer_text({{0, 2}});
    QVERIFY(tile.on_message(601, reply.constData(), reply.size()));
    QCOMPARE(copy.view().m_mode[0][0], 0); // not followed yet
    copy.follow();
    QCOMPARE(copy.view().m_mode[0][0], 2);
    // The edit goes into the copy only; the tile's record stays at 0 until a commit.
    copy.edit()->m_mode[0][1] = 1;
    QCOMPARE(tile.m_mode[0][1], 0);
    // A second reply arrives while the copy is already edited. It updates the tile's record, but
    // following it would lose the user's change.
    const QByteArray reply2 = "{g};" + dimmer_text({{0, 2}, {2, 1}});
    tile.on_message(601, reply2.constData(), reply2.size());
    copy.follow(); // edited: the edit stays
    QCOMPARE(copy.view().m_mode[0][1], 1);
    QCOMPARE(copy.view().m_mode[0][2], 0);
    copy.drop();
    QVERIFY(!copy.active());
    QCOMPARE(copy.view().m_mode[0][2], 1); // the tile's record
    // After drop() there is no copy left, so a commit has nothing to write.
    QVERIFY(!copy.commit());
    copy.take();
    copy.edit()->m_mode[2][3] = 1;
    // A successful commit ends the copy, so another edit needs a new take().
    QVERIFY(copy.commit());
    QVERIFY(!copy.active());
    QCOMPARE(tile.m_mode[2][3], 1);
    // Writing the copy back must not clear the received state of the tile's record.
    QVERIFY(tile.is_received());
}

void Tst_Tables::dimmer_layout_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRectF>("ring");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("inner");
    // 0.15f is a float, so the product is about 14.7000006 and not 14.7. Computing the expected
    // value in the same way keeps the doubled error in the inner size within the tolerance of
    // 1e-6.
    const double w98 = double(0.15f * 98.0);
    // In view 0 the ring is a square one pixel inside the shorter edge, so 100 gives 98. Its width
    // is 0.15 of that side, and the inner square loses it on both sides.
    QTest::newRow("100 x 100") << 0 << QSize(100, 100) << QRectF(1, 1, 98, 98) << w98 << 98 - 2 * w98;
    QTest::newRow("40 x 40") << 0 << QSize(40, 40) << QRectF(1, 1, 38, 38) << double(0.15f * 38.0)
                             << 38 - 2 * double(0.15f * 38.0);
    // The ring width has a lower limit of 4: 0.15 * 18 would be only 2.7. The inner square is then
    // 18 - 2 * 4 = 10.
    QTest::newRow("20 x 20") << 0 << QSize(20, 20) << QRectF(1, 1, 18, 18) << 4.0 << 10.0;
    // The longer edge only shifts the ring to the middle: (200 - 98) / 2 = 51.
    QTest::newRow("200 x 100, view 0") << 0 << QSize(200, 100) << QRectF(51, 1, 98, 98) << w98 << 98 - 2 * w98;
    // b = 25, d = 10, A = 30, B = 80: side 30 at (15 + 150 + 10 - 15, 40 + 10 - 15)
    QTest::newRow("200 x 100, view 1") << 1 << QSize(200, 100) << QRectF(160, 35, 30, 30) << 4.5 << 21.0;
}

void Tst_Tables::dimmer_layout()
{
    QFETCH(int, view);
    QFETCH(QSize, size);
    QFETCH(QRectF, ring);
    QFETCH(double, width);
    QFETCH(double, inner);
    Tile_World world;
    ZT_GUI_Control r = tile_record(1500, size.width(), size.height());
    set_param(r, 10, QByteArray::number(view));
    CZT_Gui_Control_App_Hausstatus_Dimmer tile(world.page(), r);
    tile.apply_properties();
    QCOMPARE(tile.m_rect_ring, ring);
    QVERIFY(std::abs(tile.m_ring_width - width) < 1e-6);
    QVERIFY(std::abs(tile.m_rect_inner.width() - inner) < 1e-6);
    // The inner square starts exactly one ring width inside the ring's corner.
    QCOMPARE(tile.m_rect_inner.topLeft(), ring.topLeft() + QPointF(tile.m_ring_width, tile.m_ring_width));
    if (view == 1)
        QCOMPARE(tile.m_rect_text, QRect(0, 0, 150, 100));
    // A press in the inner square starts the countdown, one on the ring does not.
    tile.on_press(tile.m_rect_inner.center().toPoint());
    QCOMPARE(tile.m_countdown, 0.5);
    // Cleared by hand, so the next check can only see a countdown started by the second press.
    tile.m_countdown = 0;
    // One pixel inside the left edge at half height, which is on the ring band, as that is at
    // least 4 pixels wide.
    tile.on_press(QPoint(int(ring.left()) + 1, int(ring.center().y())));
    QCOMPARE(tile.m_countdown, 0.0);
}

void Tst_Tables::link_titles_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::newRow("907") << 907 << "RGBW";
    QTest::newRow("916") << 916 << "Hausstatus BWM";
    QTest::newRow("922") << 922 << "Hausstatus Beschattung";
    QTest::newRow("923") << 923 << "Hausstatus Dimmer";
    QTest::newRow("928") << 928 << "Hausstatus Codeschalter";
    QTest::newRow("933") << 933 << "Hausstatus RGBW Sequenz (experimentell)";
    QTest::newRow("934") << 934 << "Hausstatus Anwesenheit Sim. (experimentell)";
    QTest::newRow("1111") << 1111 << "Heizkreis";
    // An unknown number gives a fixed word and not an empty title.
    QTest::newRow("unknown") << 77777 << "UNKNOWN";
}

void Tst_Tables::link_titles()
{
    QFETCH(int, type);
    QFETCH(QString, title);
    QCOMPARE(logic_type_title(type), title);
}

void Tst_Tables::factory_rows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("class_name");
    QTest::addColumn<QString>("help");
    QTest::newRow("dimmer") << 1500 << "CZT_Gui_Control_App_Hausstatus_Dimmer"
                            << "zt-gui-smartphone-hausstatus-dimmer-wert.html";
    QTest::newRow("button") << 1523 << "CZT_Gui_Control_App_Hausstatus_Button"
                            << "zt-gui-smartphone-hausstatus-button.html";
}

// Checks that a type number leads to the right class by way of the registered maker.
void Tst_Tables::factory_rows()
{
    QFETCH(int, type);
    QFETCH(QString, class_name);
    QFETCH(QString, help);
    Tile_World world;
    ZT_Gui_Control_Maker maker = gui_control_maker(type);
    // Checked before the call, since an unregistered type has no maker to call.
    QVERIFY(maker);
    std::unique_ptr<CZT_Gui_Control> c(maker(world.page(), tile_record(type, 100, 100)));
    // The meta object names the real class of the object, so a base class made by mistake would be
    // noticed.
    QCOMPARE(QString::fromLatin1(c->metaObject()->className()), class_name);
    QCOMPARE(c->help_page(), help);
    QVERIFY(qobject_cast<CZT_Gui_Control_App_Hausstatus_Base *>(c.get()));
}

// The rows describe the property panel. The loop holds the rules common to both tiles, and the
// checks after it fix order and details.
void Tst_Tables::property_rows()
{
    Tile_World world;
    CZT_Gui_Control_App_Hausstatus_Dimmer dimmer(world.page(), tile_record(1500, 100, 100));
    CZT_Gui_Control_App_Hausstatus_Button button(world.page(), tile_record(1523, 100, 100));
    for (CZT_Gui_Control_App_Tile *t : {static_cast<CZT_Gui_Control_App_Tile *>(&dimmer),
                                        static_cast<CZT_Gui_Control_App_Tile *>(&button)}) {
        const QList<ZT_Property_Row> rows = t->property_rows();
        QSet<int> seen;
        for (const ZT_Property_Row &r : rows) {
            // A parameter may appear in one row only, or two fields of the panel would write the
            // same value.
            QVERIFY2(!seen.contains(r.param), qPrintable(QString::number(r.param)));
            seen.insert(r.param);
            // Has to come before the next check, which uses the number as an index.
            QVERIFY(r.param < t->m_record.m_list_param.size());
            QCOMPARE(t->m_record.m_list_param[r.param].m_use_it, 1); // declared
            QVERIFY(!r.group.isEmpty());
        }
    }
    QList<int> dimmer_params;
    for (const ZT_Property_Row &r : dimmer.property_rows())
        dimmer_params.append(r.param);
    // The order counts, as it is the order of the rows. Parameter 14 is not in the list: it holds
    // the guid of the linked block, which is set through the link menu.
    QCOMPARE(dimmer_params, (QList<int>{0, 1, 2, 3, 4, 5, 6, 8, 11, 12, 10, 9, 15, 16, 17, 18}));
    // 12 is the position in the list and not the parameter number; the row there is the one for
    // parameter 15.
    const ZT_Property_Row hold = dimmer.property_rows()[12];
    QCOMPARE(hold.group, QStringLiteral("Popup"));
    QCOMPARE(hold.decimals, 1);
    const QList<ZT_Property_Row> b = button.property_rows();
    // Here too the index is the position of the row, so a row inserted further up shifts these
    // checks.
    QCOMPARE(b[8].items, (QStringList{QStringLiteral("Horizontal"), QStringLiteral("Vertikal")}));
    QCOMPARE(b[12].items.size(), 4);
    QCOMPARE(b[12].items[3], QStringLiteral("Taster"));
    // The lowest value of a signed 32-bit integer, given as a double, so the field accepts
    // negative numbers.
    QCOMPARE(b[10].min, -2147483648.0);
    QCOMPARE(b[10].decimals, 2);
    QCOMPARE(b[13].editor, ZT_Property_Editor::Checkbox);
}

TARNO_TEST_MAIN(Tst_Tables)
#include "tst_tables.moc"
