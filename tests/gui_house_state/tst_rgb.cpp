// The RGBW tile against the fake controller: its areas and taps, the link
// to a type-907 block, the stored-colour exchange (600, 601, 602), the
// colour popup's hold-to-store and live writes, and the options popup;
// screenshots of both views and every popup page.
#include "comfort_test_support.h"

#include "gui/framework/zt_gui_control_factory.h"
#include "gui/house_state/zt_gui_control_app_rgb.h"
#include "gui/house_state/zt_gui_control_app_rgb_popups.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "support/gui_test_editor.h"
#include "support/test_registry.h"

using namespace comfort_test;

using Color_Popup = CZT_Gui_Control_App_Rgb_Popup_Color;

namespace {

// Each test drives the RGB tile from one side and checks what comes out on the other. Most build a
// fixture holding a small address tree, a linked logic block and an online session, then inject
// taps, hand-made ticks or controller messages. The messages sent are compared as text, and since
// reading the traffic also empties it, a test drains what its setup caused before the step it
// measures. Codec, layout and linking tests need no session and work on a bare parser call or
// tile. Widget members are read directly where the state never reaches the controller.
const QByteArray k_rgb_guid = "{rgb-block-1}";

// Ports count from 0 and the last part of the address from 1: port 0 is 2/0/1 and port 8 is 2/0/9.
// Ports 0 to 4 are the block's inputs, 5 to 8 its outputs for red, green, blue and white.
ZT_Addr rgb_port(int i)
{
    return ZT_Addr(2, 0, i + 1);
}

// Builds the text of a value write as the traffic log shows it, from the same port index as
// rgb_port: port 5 with value 200 gives "13 2/0/6=200".
QString rgb_write(int port, int value)
{
    return QStringLiteral("13 2/0/%1=%2").arg(port + 1).arg(value);
}

// A count of 0 gives an empty list, which link_block uses for a block without pins.
QList<ZT_Addr> rgb_ports(int first, int count)
{
    QList<ZT_Addr> out;
    for (int i = first; i < first + count; ++i)
        out.append(rgb_port(i));
    return out;
}

// A tile on a page with an online session, ready to be tapped. With linked set to false the block
// still exists in the world but the tile has no GUID and no addresses from it; update_all becomes
// the block's third parameter.
struct Rgb_Fixture {
    explicit Rgb_Fixture(int view = 0, bool linked = true, const QByteArray &update_all = "0")
    {
        for (int i = 0; i < 9; ++i)
            world.add_addr(2, 0, i + 1, "RGB", 14);
        // Inputs take ports 0 to 4 and outputs 5 to 8. The second parameter, 8.0, is the number of
        // colours offered.
        add_logic_page(world, "{lp}",
                       {io_block(907, k_rgb_guid, rgb_ports(0, 5), rgb_ports(5, 4), {"1.0", "8.0", update_all})});
        ZT_GUI_Control r = tile_record(118, 400, 100);
        r.m_str_font = "Arial,12,50,0";
        set_param(r, 8, QByteArray::number(view));
        if (linked)
            set_param(r, 11, k_rgb_guid);
        tile.reset(new CZT_Gui_Control_App_Rgb(world.page(), r));
        tile->apply_properties();
        // Linking looks for the block named by param 11, so the logic page and the parameter have
        // to be in place before this call.
        if (linked)
            tile->link_logic_block();
        tile->show();
        // A QVERIFY in a constructor would return from the constructor alone and let the test run
        // on, so the result is kept and each test checks ok itself.
        ok = online.start();
        feed_messages(online, tile.get());
        online.m_watched = tile.get();
        // Forget what the start of the session sent, so that a test sees the traffic of its own
        // steps.
        online.m_fake.clear_received();
    }
    // The tile goes first, while the world and the session it refers to still exist, whatever the
    // order of the members.
    ~Rgb_Fixture() { tile.reset(); }
    // Opens the popup and drops the twenty slot requests this causes, so later traffic checks
    // begin empty.
    Color_Popup *open()
    {
        tile->open_colour_popup();
        traffic(online); // the requests of the show
        return tile->colour_popup();
    }
    // Stands in for the running clock: hold times and live writes advance by the milliseconds
    // handed to tick, and nothing waits in real time.
    void ticks(int ms, int n)
    {
        for (int i = 0; i < n; ++i)
            tile->tick(ms);
    }
    // Sends a stored colour as the controller would. Slot 5 with 0x00ff00 and white 40 becomes
    // "{rgb-block-1}_5;#5#65280#40"; the colour goes as a decimal number without alpha.
    bool reply(int slot, unsigned colour, int white)
    {
        return controller_sends(online, 601,
                                QByteArray(k_rgb_guid + "_" + QByteArray::number(slot) + ";#" +
                                           QByteArray::number(slot) + "#" + QByteArray::number(colour) + "#" +
                                           QByteArray::number(white)));
    }

    Tile_World world;
    // Takes the host of world, so world has to be declared, and thereby built, before it.
    Online online{&world.m_host};
    Notices notices;
    std::unique_ptr<CZT_Gui_Control_App_Rgb> tile;
    bool ok = true;
};

QPoint mid(const QRect &r)
{
    return r.center();
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot with a matching _data slot runs
// once for each row, and every run builds its objects anew, so no row depends on another.
class Tst_Rgb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // These settings are global to the process. The tiles are registered here because
        // factory_row asks the factory for control type 118.
        g_app_mode = true;
        install_program_client() = false;
        register_house_state_tiles();
    }
    void cleanupTestCase() { install_program_client() = true; }
    void factory_row();
    void slot_codec_data();
    void slot_codec();
    void write_text();
    void address_name();
    void areas_data();
    void areas();
    void colour_count_data();
    void colour_count();
    void link_block_data();
    void link_block();
    void link_menu();
    void taps_data();
    void taps();
    void time_keypad();
    void show_requests();
    void replies_decide_slots_data();
    void replies_decide_slots();
    void hold_on_slot_data();
    void hold_on_slot();
    void ok_writes_known_slots();
    void live_writes_data();
    void live_writes();
    void port_values_follow();
    void white_slider_hidden();
    void presets_and_knobs();
    void options_popup_data();
    void options_popup();
    void shots();
};

// The row order is the order shown in the property list, which is not numeric: 8 stands before 7.
// The last row, param 10, accepts up to 27, while the tile itself stops at 20, as colour_count
// checks.
void Tst_Rgb::factory_row()
{
    Tile_World world;
    ZT_Gui_Control_Maker maker = gui_control_maker(118);
    QVERIFY(maker);
    std::unique_ptr<CZT_Gui_Control> c(maker(world.page(), tile_record(118, 100, 100)));
    QCOMPARE(QString::fromLatin1(c->metaObject()->className()), QStringLiteral("CZT_Gui_Control_App_Rgb"));
    QCOMPARE(c->help_page(), QStringLiteral("zt-gui-smartphone-rgb.html"));
    QCOMPARE(c->m_record.m_list_addr.size(), 9);
    QCOMPARE(c->get_param(0), QStringLiteral("RGB"));
    QCOMPARE(c->get_param(10), QStringLiteral("8"));
    // The cast is unchecked; the class name compared above returns from the test first if the
    // factory made something else.
    const QList<ZT_Property_Row> rows = static_cast<CZT_Gui_Control_App_Tile *>(c.get())->property_rows();
    QList<int> params;
    for (const ZT_Property_Row &r : rows)
        params.append(r.param);
    QCOMPARE(params, (QList<int>{0, 3, 4, 5, 6, 8, 7, 9, 10}));
    QCOMPARE(rows.last().min, 1.0);
    QCOMPARE(rows.last().max, 27.0);
    QCOMPARE(rows.last().decimals, 0);
}

// The rows fix how lenient the parser is. The first field has to contain the GUID, in the same
// case, but its slot suffix does not count: the number in the second field decides. White is
// clamped to 255, whereas a slot of 20, a missing number or a colour of 2^32 refuses the whole
// text.
void Tst_Rgb::slot_codec_data()
{
    QTest::addColumn<QByteArray>("guid");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("slot"); // -1: refused
    QTest::addColumn<uint>("colour");
    QTest::addColumn<int>("white");
    const QByteArray g = "G";
    QTest::newRow("exact key") << g << QByteArray("G_3;#3#16711680#7") << 3 << 0xff0000u << 7;
    // 4294901760 is 0xffff0000; the top byte is dropped and 0xff0000 remains.
    QTest::newRow("alpha on top ignored") << g << QByteArray("G_5;#5#4294901760#0") << 5 << 0xff0000u << 0;
    QTest::newRow("without leading #") << g << QByteArray("G_1;1#255#2") << 1 << 0xffu << 2;
    QTest::newRow("more fields ignored") << g << QByteArray("G_2;#2#65280#9#77") << 2 << 0xff00u << 9;
    QTest::newRow("leading ;") << g << QByteArray(";G_4;#4#1#1") << 4 << 1u << 1;
    QTest::newRow("white above 255") << g << QByteArray("G_6;#6#1#999") << 6 << 1u << 255;
    // The GUID may stand anywhere in the first field, so a prefix before it does not matter.
    QTest::newRow("first field contains the GUID") << g << QByteArray("xG_3;#3#1#1") << 3 << 1u << 1;
    QTest::newRow("slot from the second field") << g << QByteArray("G_4;#3#1#1") << 3 << 1u << 1;
    QTest::newRow("bare GUID") << g << QByteArray("G;#3#1#1") << 3 << 1u << 1;
    QTest::newRow("first field without the GUID") << g << QByteArray("H_3;#3#1#1") << -1 << 0u << 0;
    QTest::newRow("GUID case differs") << QByteArray("g") << QByteArray("G_3;#3#1#1") << -1 << 0u << 0;
    QTest::newRow("GUID only in the second field") << g << QByteArray("x_3;#3#1#1#G") << -1 << 0u << 0;
    QTest::newRow("slot 20") << g << QByteArray("G_20;#20#1#1") << -1 << 0u << 0;
    QTest::newRow("two numbers only") << g << QByteArray("G_3;#3#255") << -1 << 0u << 0;
    QTest::newRow("three parts") << g << QByteArray("G_3;#3#255#0;x") << -1 << 0u << 0;
    QTest::newRow("no number") << g << QByteArray("G_3;#3#red#0") << -1 << 0u << 0;
    QTest::newRow("negative") << g << QByteArray("G_3;#3#-1#0") << -1 << 0u << 0;
    QTest::newRow("colour above 32 bits") << g << QByteArray("G_3;#3#4294967296#0") << -1 << 0u << 0;
    // An empty GUID would be contained in any text, so it has to be refused on its own or the tile
    // would take every block's colours.
    QTest::newRow("empty GUID takes nothing") << QByteArray() << QByteArray("_3;#3#1#1") << -1 << 0u << 0;
}

// For a refused row the colour and white columns are not looked at; they are there to fill the
// row.
void Tst_Rgb::slot_codec()
{
    QFETCH(QByteArray, guid);
    QFETCH(QByteArray, text);
    QFETCH(int, slot);
    QFETCH(uint, colour);
    QFETCH(int, white);
    // The text is passed with its closing zero counted in the size. write_text passes the size
    // without it, so the parser has to accept both forms.
    QByteArray data = text;
    data.append('\0');
    const auto s = zt_rgb_slot_parse(guid, reinterpret_cast<const unsigned char *>(data.constData()), data.size());
    QCOMPARE(s.has_value(), slot >= 0);
    if (s) {
        QCOMPARE(s->slot, slot);
        QCOMPARE(s->colour, colour);
        QCOMPARE(s->white, white);
    }
}

// Writing sets the top byte to 0xff: 0xff0000 goes out as 0xffff0000, which is 4294901760. Where
// no valid key can be formed, with an empty GUID or slot 20, the result is an empty text.
void Tst_Rgb::write_text()
{
    ZT_Rgb_Slot s;
    s.slot = 5;
    s.colour = 0xff0000;
    QCOMPARE(zt_rgb_slot_write_text("G", s), QByteArray("G_5;#5#4294901760#0"));
    s.slot = 19;
    s.colour = 0x0000ff;
    // White is clamped on writing too: 300 leaves as 255.
    s.white = 300;
    QCOMPARE(zt_rgb_slot_write_text("G", s), QByteArray("G_19;#19#4278190335#255"));
    QCOMPARE(zt_rgb_slot_write_text(QByteArray(), s), QByteArray());
    s.slot = 20;
    QCOMPARE(zt_rgb_slot_write_text("G", s), QByteArray());
    QCOMPARE(zt_rgb_slot_key("G", 0), QByteArray("G_0"));
    QCOMPARE(zt_rgb_slot_key(QByteArray(), 0), QByteArray());
    // What the block sends back reads as what was written.
    s.slot = 7;
    s.colour = 0x123456;
    s.white = 12;
    QByteArray t = zt_rgb_slot_write_text("G", s);
    const auto back = zt_rgb_slot_parse("G", reinterpret_cast<const unsigned char *>(t.constData()), t.size());
    QVERIFY(back);
    QCOMPARE(back->colour, 0x123456u);
    QCOMPARE(back->white, 12);
}

// The part of the address name in brackets becomes the caption, and it lands in param 0 as well as
// in the shown text, so the property and the display agree.
void Tst_Rgb::address_name()
{
    Tile_World world;
    CZT_Gui_Control_App_Rgb tile(world.page(), tile_record(118, 400, 100));
    tile.apply_properties();
    ZT_Addr_Db e(2, 0, 1, "Licht (Essen)", 14);
    tile.take_address_name(&e);
    QCOMPARE(tile.get_param(0), QStringLiteral("Essen"));
    QCOMPARE(tile.m_caption, QStringLiteral("Essen"));
    QCOMPARE(tile.texts(), QStringList{QStringLiteral("Essen")});
}

// The horizontal view splits the width in eighths: 3 for the text, 1 for the time, 2 each for
// programme and colour. View -1 counts as horizontal, 1 and 7 as compact, where all four areas
// cover the whole tile.
void Tst_Rgb::areas_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("w");
    QTest::addColumn<QList<QRect>>("rects"); // text, time, programme, colour
    QTest::newRow("horizontal 400") << 0 << 400
                                    << QList<QRect>{QRect(0, 0, 150, 100), QRect(150, 0, 50, 100),
                                                    QRect(200, 0, 100, 100), QRect(300, 0, 100, 100)};
    // Each left edge and width is cut to whole pixels on its own. The programme starts at 333 * 4
    // / 8 = 166, though the time area ends after 124 + 41 = 165, so one column belongs to neither.
    QTest::newRow("horizontal 333") << -1 << 333
                                    << QList<QRect>{QRect(0, 0, 124, 100), QRect(124, 0, 41, 100),
                                                    QRect(166, 0, 83, 100), QRect(249, 0, 83, 100)};
    QTest::newRow("compact 1") << 1 << 400 << (QList<QRect>{QRect(0, 0, 400, 100), QRect(0, 0, 400, 100), QRect(0, 0, 400, 100), QRect(0, 0, 400, 100)});
    QTest::newRow("compact 7") << 7 << 400 << (QList<QRect>{QRect(0, 0, 400, 100), QRect(0, 0, 400, 100), QRect(0, 0, 400, 100), QRect(0, 0, 400, 100)});
}

void Tst_Rgb::areas()
{
    QFETCH(int, view);
    QFETCH(int, w);
    QFETCH(QList<QRect>, rects);
    Tile_World world;
    ZT_GUI_Control r = tile_record(118, w, 100);
    set_param(r, 8, QByteArray::number(view));
    CZT_Gui_Control_App_Rgb tile(world.page(), r);
    tile.apply_properties();
    QCOMPARE((QList<QRect>{tile.m_rect_text, tile.m_rect_time, tile.m_rect_program, tile.m_rect_colour}), rects);
}

void Tst_Rgb::colour_count_data()
{
    QTest::addColumn<QByteArray>("param");
    QTest::addColumn<int>("count");
    QTest::newRow("8") << QByteArray("8") << 8;
    QTest::newRow("27 from the editor") << QByteArray("27") << 20;
    QTest::newRow("20") << QByteArray("20") << 20;
    QTest::newRow("negative") << QByteArray("-3") << 0;
    QTest::newRow("5.9") << QByteArray("5.9") << 5;
}

void Tst_Rgb::colour_count()
{
    QFETCH(QByteArray, param);
    QFETCH(int, count);
    Tile_World world;
    ZT_GUI_Control r = tile_record(118, 400, 100);
    set_param(r, 10, param);
    CZT_Gui_Control_App_Rgb tile(world.page(), r);
    tile.apply_properties();
    QCOMPARE(tile.m_colour_count, count);
    // The popup has to offer the clamped count, not the text of the parameter.
    tile.open_colour_popup();
    QCOMPARE(tile.colour_popup()->offered_slots(), count);
}

// Blocks with fewer pins or parameters than a full one are covered too. Without parameters the
// count stays at the tile's own 8 and update all stays off.
void Tst_Rgb::link_block_data()
{
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("outputs");
    QTest::addColumn<QList<QByteArray>>("params");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("update_all");
    QTest::newRow("full") << 5 << 4 << QList<QByteArray>{"1.0", "8.0", "1"} << 8 << true;
    QTest::newRow("update off") << 5 << 4 << QList<QByteArray>{"1.0", "12.0", "0"} << 12 << false;
    QTest::newRow("27 colours") << 5 << 4 << QList<QByteArray>{"1.0", "27.0", "0"} << 20 << false;
    QTest::newRow("short pins, two params") << 2 << 1 << QList<QByteArray>{"1.0", "4.0"} << 4 << false;
    QTest::newRow("no params") << 0 << 0 << QList<QByteArray>{} << 8 << false;
}

void Tst_Rgb::link_block()
{
    QFETCH(int, inputs);
    QFETCH(int, outputs);
    QFETCH(QList<QByteArray>, params);
    QFETCH(int, count);
    QFETCH(bool, update_all);
    Tile_World world;
    add_logic_page(world, "{lp}", {io_block(907, k_rgb_guid, rgb_ports(0, inputs), rgb_ports(5, outputs), params)});
    ZT_GUI_Control r = tile_record(118, 400, 100);
    set_param(r, 11, k_rgb_guid);
    // An address that cannot come from the block marks each port beforehand. A port for which the
    // block has no pin has to keep it: with 2 inputs, ports 2 to 4 still hold 9/9/9.
    const ZT_Addr kept(9, 9, 9);
    for (int i = 0; i < 9; ++i)
        set_addr(r, i, kept);
    CZT_Gui_Control_App_Rgb tile(world.page(), r);
    tile.apply_properties();
    // Built from its record the tile knows nothing of the block's options.
    QVERIFY(!tile.m_update_all);
    tile.link_logic_block();
    for (int i = 0; i < 5; ++i)
        QCOMPARE(tile.get_addr(unsigned(i)), i < inputs ? rgb_port(i) : kept);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(tile.get_addr(unsigned(5 + i)), i < outputs ? rgb_port(5 + i) : kept);
    QCOMPARE(tile.m_colour_count, count);
    QCOMPARE(tile.m_update_all, update_all);
    // The parameter takes over the block's text unchanged, "27.0" for example, while the count
    // derived from it is limited to 20.
    if (params.size() > 1)
        QCOMPARE(tile.get_param(10).toUtf8(), params[1]);
}

// With no block of type 907 in the world a right click gives a notice and no menu. Otherwise the
// menu gathers the blocks from all logic pages, and choosing one links the tile at once and marks
// the project modified.
void Tst_Rgb::link_menu()
{
    Editor_World ew;
    Notices notices;
    ZT_GUI_Control r = tile_record(118, 400, 100);
    CZT_Gui_Control_App_Rgb tile(ew.world.page(), r);
    tile.apply_properties();
    tile.show();
    {
        // The menu's press is not the editor's: it selects nothing.
        Gui_Test_Editor panel;
        // Set up as in the editor, with a panel that could select the tile. Both settings are put
        // back before the panel leaves its scope, as the host holds a bare pointer to it.
        ew.host.m_gui_editor = &panel;
        ew.host.m_app = false;
        Menu_Runner runner(QStringLiteral("{b}"));
        QTest::mouseClick(&tile, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
        QVERIFY(!tile.is_selected());
        ew.host.m_app = true;
        ew.host.m_gui_editor = nullptr;
        QCOMPARE(runner.runs, 0);
        QCOMPARE(notices.texts.size(), 1);
        QVERIFY(notices.texts[0].startsWith(QStringLiteral("Keine Logiken von Typ RGB vorhanden.")));
    }
    // The type 10 block beside it must not show up in the menu; the two entries expected below are
    // {a} and {b}.
    add_logic_page(ew.world, "{p1}", {io_block(907, "{a}", {}, {}), io_block(10, "{x}", {}, {})});
    add_logic_page(ew.world, "{p2}", {io_block(907, "{b}", rgb_ports(0, 5), rgb_ports(5, 4), {"1", "6", "1"})});
    Menu_Runner runner(QStringLiteral("{b}"));
    QTest::mouseClick(&tile, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(runner.runs, 1);
    QCOMPARE(runner.sub, (QStringList{QStringLiteral("0: RGBW"), QStringLiteral("0: RGBW")}));
    QCOMPARE(tile.get_param(11), QStringLiteral("{b}"));
    // Port 8 is the last output, so this shows that linking from the menu filled the addresses as
    // link_logic_block does.
    QCOMPARE(tile.get_addr(8), rgb_port(8));
    QCOMPARE(tile.m_colour_count, 6);
    QVERIFY(tile.m_update_all);
    QVERIFY(ew.host.m_modified);
    // In play the menu is not offered.
    ew.host.m_play = true;
    QTest::mouseClick(&tile, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(runner.runs, 1);
}

// At a width of 400 the points fall into known areas: x 20 is the caption, 175 the time, 250 the
// programme, 350 the colour. An unlinked tile gives one notice but still carries out the tap. A
// port without an address makes its area do nothing.
void Tst_Rgb::taps_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QList<int>>("unbind");
    QTest::addColumn<QString>("opens"); // colour, options, keypad, none
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<int>("notices");
    QTest::newRow("programme") << 0 << true << QPoint(250, 50) << QList<int>{} << "none"
                               << QStringList{rgb_write(3, 1)} << 0;
    QTest::newRow("programme unbound") << 0 << true << QPoint(250, 50) << QList<int>{3} << "none" << QStringList{}
                                       << 0;
    QTest::newRow("programme unlinked") << 0 << false << QPoint(250, 50) << QList<int>{} << "none"
                                        << QStringList{rgb_write(3, 1)} << 1;
    QTest::newRow("time") << 0 << true << QPoint(175, 50) << QList<int>{} << "keypad" << QStringList{} << 0;
    QTest::newRow("time unbound") << 0 << true << QPoint(175, 50) << QList<int>{4} << "none" << QStringList{} << 0;
    QTest::newRow("colour") << 0 << true << QPoint(350, 50) << QList<int>{} << "colour" << QStringList{} << 0;
    QTest::newRow("caption") << 0 << true << QPoint(20, 50) << QList<int>{} << "colour" << QStringList{} << 0;
    QTest::newRow("caption unlinked") << 0 << false << QPoint(20, 50) << QList<int>{} << "colour" << QStringList{}
                                      << 1;
    QTest::newRow("compact") << 1 << true << QPoint(20, 50) << QList<int>{} << "options" << QStringList{} << 0;
    // With neither programme nor time bound the options popup would have just the colour to offer,
    // so the tap goes straight to the colour popup.
    QTest::newRow("compact, 3 and 4 unbound") << 1 << true << QPoint(20, 50) << QList<int>{3, 4} << "colour"
                                              << QStringList{} << 0;
}

void Tst_Rgb::taps()
{
    QFETCH(int, view);
    QFETCH(bool, linked);
    QFETCH(QPoint, at);
    QFETCH(QList<int>, unbind);
    QFETCH(QString, opens);
    QFETCH(QStringList, writes);
    QFETCH(int, notices);
    Rgb_Fixture f(view, linked);
    QVERIFY(f.ok);
    // An unlinked tile got no addresses from the block. They are set by hand, so that the missing
    // link is the one difference to the linked rows.
    if (!linked)
        for (int i = 0; i < 9; ++i)
            f.tile->m_record.m_list_addr[i].m_addr = rgb_port(i);
    for (int i : unbind)
        f.tile->m_record.m_list_addr[i].m_addr = ZT_Addr();
    tap(f.tile.get(), at);
    const bool colour = f.tile->colour_popup() && f.tile->colour_popup()->isVisible();
    const bool options = f.tile->options_popup() && f.tile->options_popup()->isVisible();
    const bool keypad = f.tile->keypad() && f.tile->keypad()->isVisible();
    QCOMPARE(colour, opens == "colour");
    QCOMPARE(options, opens == "options");
    QCOMPARE(keypad, opens == "keypad");
    // Opening the colour popup also sends 600 requests; the filter leaves the value writes.
    QCOMPARE(only(traffic(f.online), "13 "), writes);
    QCOMPARE(f.notices.texts.size(), notices);
}

// The keypad starts from the present value of port 4, which is 2/0/5. Confirming sends one write
// and sets the local value too, without waiting for an answer.
void Tst_Rgb::time_keypad()
{
    Rgb_Fixture f;
    QVERIFY(f.ok);
    f.world.add_addr(2, 0, 5, "Zeit", 9, 2.5); // a 4-byte float
    f.tile->open_time_keyboard();
    QCOMPARE(f.tile->keypad()->m_str_input, QStringLiteral("2.5"));
    f.tile->keypad()->m_str_input = QStringLiteral("9.5");
    f.tile->slot_keyboard_ok();
    QCOMPARE(only(traffic(f.online), "13 ").size(), 1);
    QCOMPARE(f.tile->get_addr_value(CZT_Gui_Control_App_Rgb::Port_Time), 9.5);
}

// All twenty slots are asked for, although the block offers 8 colours. Message 11 makes a visible
// popup ask again; a hidden one stays silent.
void Tst_Rgb::show_requests()
{
    Rgb_Fixture f;
    QVERIFY(f.ok);
    QStringList twenty;
    for (int n = 0; n < 20; ++n)
        twenty.append(QStringLiteral("600 {rgb-block-1}_%1").arg(n));
    f.tile->open_colour_popup();
    QCOMPARE(traffic(f.online), twenty);
    QVERIFY(f.online.message(11));
    QCOMPARE(traffic(f.online), twenty);
    f.tile->colour_popup()->hide();
    QVERIFY(f.online.message(11));
    QCOMPARE(traffic(f.online), QStringList{});
    // Without a GUID nothing is asked for.
    f.tile->m_guid.clear();
    f.tile->open_colour_popup();
    QCOMPARE(traffic(f.online), QStringList{});
}

// The codec's rules seen through the whole path from the message to the popup. A row with -1 must
// leave every slot untouched.
void Tst_Rgb::replies_decide_slots_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("slot");
    QTest::newRow("exact key") << QByteArray("{rgb-block-1}_3;#3#16711680#7") << 3;
    QTest::newRow("xGUID_3") << QByteArray("x{rgb-block-1}_3;#3#16711680#7") << 3;
    QTest::newRow("key of slot 4, slot field 3") << QByteArray("{rgb-block-1}_4;#3#16711680#7") << 3;
    QTest::newRow("slot 20") << QByteArray("{rgb-block-1}_20;#20#16711680#7") << -1;
    QTest::newRow("two numbers only") << QByteArray("{rgb-block-1}_3;#3#16711680") << -1;
    QTest::newRow("another block") << QByteArray("{other}_3;#3#16711680#7") << -1;
}

void Tst_Rgb::replies_decide_slots()
{
    QFETCH(QByteArray, text);
    QFETCH(int, slot);
    Rgb_Fixture f;
    QVERIFY(f.ok);
    Color_Popup *p = f.open();
    QVERIFY(controller_sends(f.online, 601, text));
    // Walks all slots, so it also catches a reply that reached the right slot and another one
    // besides. With slot -1 the comparison is false for each n.
    for (int n = 0; n < k_rgb_slot_count; ++n) {
        QCOMPARE(p->m_slot_known[n], n == slot);
        QCOMPARE(p->m_slot_colour[n].isValid(), n == slot);
    }
    if (slot >= 0) {
        QCOMPARE(p->m_slot_colour[slot], QColor(255, 0, 0));
        QCOMPARE(p->m_slot_white[slot], 7);
    }
}

// The ticks are 100 ms long. Up to 1400 ms a release loads the slot, beyond 1500 ms the colour is
// stored, and at exactly 1500 ms neither happens: too long for a tap, not yet a hold.
void Tst_Rgb::hold_on_slot_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("arrived"); // the slot's 601 came
    QTest::newRow("tap") << 0 << true << false << true;
    QTest::newRow("14 ticks") << 14 << true << false << true;
    QTest::newRow("15 ticks") << 15 << false << false << true;
    QTest::newRow("16 ticks") << 16 << false << true << true;
    QTest::newRow("30 ticks") << 30 << false << true << true;
    // A slot that never arrived paints black and loads as black.
    QTest::newRow("tap, slot never arrived") << 0 << true << false << false;
}

// The current colour is red and slot 5 holds green, so loading and storing leave opposite results
// and cannot be mistaken for each other.
void Tst_Rgb::hold_on_slot()
{
    QFETCH(int, ticks);
    QFETCH(bool, loaded);
    QFETCH(bool, stored);
    QFETCH(bool, arrived);
    Rgb_Fixture f;
    QVERIFY(f.ok);
    Color_Popup *p = f.open();
    if (arrived)
        QVERIFY(f.reply(5, 0x00ff00, 40));
    // The presets are on the first page and the slots on the second, so the colour has to be
    // picked before paging on.
    tap(p, mid(p->m_rect_preset[0])); // pure red
    QCOMPARE(p->m_colour, QColor(255, 0, 0));
    tap(p, mid(p->m_rect_next));
    QCOMPARE(p->m_page, 1);
    press(p, mid(p->m_rect_slot[5]));
    f.ticks(100, ticks);
    // Storing happens during the hold, not on release: the slot is marked while the button is
    // still down, and the release takes the mark away.
    if (stored)
        QCOMPARE(p->m_slot_selected, 5);
    release(p, mid(p->m_rect_slot[5]));
    QCOMPARE(p->m_slot_selected, -1);
    // Storing sends the slot to the controller, then the slot number to port 0 and a pulse of 1
    // and 0 on port 1. The order matters: the number has to be in place before the pulse.
    const QStringList expected = stored ? QStringList{QStringLiteral("602 {rgb-block-1}_5;#5#4294901760#0"),
                                                      rgb_write(0, 5), rgb_write(1, 1), rgb_write(1, 0)}
                                        : QStringList{};
    // The whole traffic is compared, so this also shows that the red preset is not written live
    // while the slot is held, even after 1600 ms of ticks.
    QCOMPARE(traffic(f.online), expected);
    if (!arrived) {
        QCOMPARE(p->m_colour, QColor(0, 0, 0));
        QCOMPARE(p->m_white, 0.0);
        QVERIFY(!p->m_slot_colour[5].isValid());
        // The light follows with the next live write (nothing written
        // before: all three channels).
        f.ticks(300, 1);
        QCOMPARE(traffic(f.online), (QStringList{rgb_write(5, 0), rgb_write(6, 0), rgb_write(7, 0)}));
        return;
    }
    // After 15 ticks neither flag is set: the popup stays red and the slot stays green.
    QCOMPARE(p->m_colour, loaded ? QColor(0, 255, 0) : QColor(255, 0, 0));
    QCOMPARE(p->m_white, loaded ? 40.0 : 0.0);
    QCOMPARE(p->m_slot_colour[5], stored ? QColor(255, 0, 0) : QColor(0, 255, 0));
    // A loaded slot's white goes out with the next live write.
    f.ticks(300, 1);
    // Filtered to port 8, the white output, because the colour channels may go out with the same
    // tick.
    QCOMPARE(only(traffic(f.online), "13 2/0/9"), loaded ? QStringList{rgb_write(8, 40)} : QStringList{});
}

// OK writes back every known slot in slot order, whether it became known by a reply (2 and 7) or
// by storing (5). The other seventeen never arrived and are left out, or they would overwrite
// stored colours with black.
void Tst_Rgb::ok_writes_known_slots()
{
    Rgb_Fixture f;
    QVERIFY(f.ok);
    Color_Popup *p = f.open();
    QVERIFY(f.reply(2, 0x0000ff, 1));
    QVERIFY(f.reply(7, 0x00ff00, 2));
    tap(p, mid(p->m_rect_preset[3])); // yellow
    tap(p, mid(p->m_rect_next));
    press(p, mid(p->m_rect_slot[5]));
    f.ticks(100, 16);
    release(p, mid(p->m_rect_slot[5]));
    // Drops the messages of the store itself, so that the 602 for slot 5 expected below comes from
    // OK.
    traffic(f.online);
    tap(p, mid(p->m_rect_ok));
    QVERIFY(!p->isVisible());
    QCOMPARE(traffic(f.online), (QStringList{QStringLiteral("602 {rgb-block-1}_2;#2#4278190335#1"),
                                             QStringLiteral("602 {rgb-block-1}_5;#5#4294967040#0"),
                                             QStringLiteral("602 {rgb-block-1}_7;#7#4278255360#2")}));
}

// Each row starts from colour 10, 20, 30 and white 0, all taken as written. Without update all
// just the changed channels go out; with it any change sends all four, so a new green also repeats
// red, blue and white.
void Tst_Rgb::live_writes_data()
{
    QTest::addColumn<QByteArray>("update_all");
    QTest::addColumn<QList<QColor>>("colours"); // set one after another before the tick
    QTest::addColumn<double>("white");
    QTest::addColumn<QStringList>("writes");
    QTest::newRow("green only") << QByteArray("0") << QList<QColor>{QColor(10, 99, 30)} << 0.0
                                << QStringList{rgb_write(6, 99)};
    QTest::newRow("green only, update all")
        << QByteArray("1") << QList<QColor>{QColor(10, 99, 30)} << 0.0
        << QStringList{rgb_write(5, 10), rgb_write(6, 99), rgb_write(7, 30), rgb_write(8, 0)};
    // Steps between two ticks are skipped: of 11, 12 and 13 for red the controller sees 13 alone.
    QTest::newRow("three changes, one tick")
        << QByteArray("0") << QList<QColor>{QColor(11, 20, 30), QColor(12, 21, 30), QColor(13, 22, 31)} << 0.0
        << QStringList{rgb_write(5, 13), rgb_write(6, 22), rgb_write(7, 31)};
    QTest::newRow("white only") << QByteArray("0") << QList<QColor>{} << 50.0 << QStringList{rgb_write(8, 50)};
    QTest::newRow("white only, update all")
        << QByteArray("1") << QList<QColor>{} << 50.0
        << QStringList{rgb_write(5, 10), rgb_write(6, 20), rgb_write(7, 30), rgb_write(8, 50)};
    QTest::newRow("colour and white, update all")
        << QByteArray("1") << QList<QColor>{QColor(1, 2, 3)} << 60.0
        << QStringList{rgb_write(5, 1), rgb_write(6, 2), rgb_write(7, 3), rgb_write(8, 60)};
    QTest::newRow("nothing changed") << QByteArray("0") << QList<QColor>{} << 0.0 << QStringList{};
}

void Tst_Rgb::live_writes()
{
    QFETCH(QByteArray, update_all);
    QFETCH(QList<QColor>, colours);
    QFETCH(double, white);
    QFETCH(QStringList, writes);
    Rgb_Fixture f(0, true, update_all);
    QVERIFY(f.ok);
    Color_Popup *p = f.open();
    // Value and last written value are set alike, so the starting state itself gives the tick
    // nothing to send.
    p->m_colour = p->m_written = QColor(10, 20, 30);
    p->m_white = p->m_white_written = 0;
    for (const QColor &c : colours)
        p->m_colour = c;
    p->m_white = white;
    f.ticks(300, 1);
    QCOMPARE(traffic(f.online), writes);
    // The next tick has nothing left to write.
    f.ticks(300, 1);
    QCOMPARE(traffic(f.online), QStringList{});
    // Hidden, the popup writes nothing.
    p->m_colour = QColor(200, 200, 200);
    p->hide();
    f.ticks(300, 1);
    QCOMPARE(traffic(f.online), QStringList{});
}

// 2/0/6 is port 5, red, and 2/0/9 is port 8, white. A bus value goes into the tile, the popup's
// colour and its last written colour; without the last one the next tick would send the value back
// to the bus.
void Tst_Rgb::port_values_follow()
{
    Rgb_Fixture f;
    QVERIFY(f.ok);
    Color_Popup *p = f.open();
    QVERIFY(f.online.bus_value(2, 0, 6, 200, 14));
    QVERIFY(f.online.bus_value(2, 0, 9, 128, 14));
    QCOMPARE(f.tile->m_colour.red(), 200);
    QCOMPARE(p->m_colour.red(), 200);
    QCOMPARE(p->m_written.red(), 200);
    QCOMPARE(p->m_white, 128.0);
    QVERIFY(p->m_white_x > p->m_rect_white.left());
    // Values from the bus are not written back.
    f.ticks(300, 1);
    QCOMPARE(traffic(f.online), QStringList{});
    // While the white knob is dragged the bus does not move it.
    press(p, mid(p->m_rect_white));
    QVERIFY(p->m_drag_white);
    QVERIFY(f.online.bus_value(2, 0, 9, 3, 14));
    // The 3 from the bus must not pull the knob from under the finger; 128 stays until the user
    // moves it.
    QCOMPARE(p->m_white, 128.0);
    release(p, mid(p->m_rect_white));
}

// Param 9 set to 0 hides the slider. Its rectangle still has a position, which the test uses to
// press where the slider would be: no drag starts and white stays 0.
void Tst_Rgb::white_slider_hidden()
{
    Rgb_Fixture f;
    QVERIFY(f.ok);
    f.tile->m_record.m_list_param[9].m_str_value = "0";
    f.tile->apply_properties();
    Color_Popup *p = f.open();
    press(p, mid(p->m_rect_white));
    QVERIFY(!p->m_drag_white);
    move(p, p->m_rect_white.topRight());
    release(p, p->m_rect_white.topRight());
    QCOMPARE(p->m_white, 0.0);
}

// Checks that the knobs follow a preset and that a drag reaches the ends of its range. Black puts
// the lightness at 0 and its knob at the left end, a place that dragging alone cannot reach.
void Tst_Rgb::presets_and_knobs()
{
    Rgb_Fixture f;
    QVERIFY(f.ok);
    Color_Popup *p = f.open();
    QCOMPARE(p->m_bright_x, p->width() / 2);
    QCOMPARE(p->m_white_x, p->m_rect_white.left());
    tap(p, mid(p->m_rect_preset[4])); // black
    QCOMPARE(p->m_lightness, 0.0);
    QCOMPARE(p->m_bright_x, p->m_rect_bright.left());
    QCOMPARE(p->m_colour, QColor(Qt::black));
    // Dragging the knob again gives at least 0.2.
    press(p, QPoint(p->m_rect_bright.left() - 3, p->m_rect_bright.center().y()));
    QVERIFY(p->m_drag_bright);
    move(p, QPoint(p->m_rect_bright.left() - 3, p->m_rect_bright.center().y()));
    release(p, QPoint(p->m_rect_bright.left() - 3, p->m_rect_bright.center().y()));
    // The limit is a float. Widened to double it is not the same number as 0.2, so the expected
    // value takes the same way.
    QCOMPARE(p->m_lightness, double(0.2f));
    tap(p, mid(p->m_rect_preset[5])); // white
    QCOMPARE(p->m_colour, QColor(Qt::white));
    // The wheel's centre is white, its corners the background: no change.
    tap(p, mid(p->m_rect_preset[2])); // blue
    const QColor blue = p->m_colour;
    tap(p, p->m_rect_wheel.topLeft() + QPoint(1, 1));
    QCOMPARE(p->m_colour, blue);
    tap(p, p->m_rect_wheel.center());
    QVERIFY(p->m_colour != blue);
    // The white knob maps 0..255 over the slider.
    press(p, p->m_rect_white.topLeft() + QPoint(p->m_rect_white.width(), 1));
    release(p, p->m_rect_white.topLeft() + QPoint(p->m_rect_white.width() + 40, 1));
    QVERIFY2(qAbs(p->m_white - 255.0) < 0.01, qPrintable(QString::number(p->m_white)));
}

// Each row taps one line of the options popup. Unlike a direct tap on the tile, an unbound
// programme port still has a visible effect here: the popup closes, but nothing is written.
void Tst_Rgb::options_popup_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("seq_bound");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<QStringList>("writes");
    QTest::newRow("programme") << 0 << true << "none" << QStringList{rgb_write(3, 1)};
    QTest::newRow("programme unbound") << 0 << false << "none" << QStringList{};
    QTest::newRow("time") << 1 << true << "keypad" << QStringList{};
    QTest::newRow("colour") << 2 << true << "colour" << QStringList{};
    QTest::newRow("close") << 5 << true << "none" << QStringList{};
}

void Tst_Rgb::options_popup()
{
    QFETCH(int, row);
    QFETCH(bool, seq_bound);
    QFETCH(QString, opens);
    QFETCH(QStringList, writes);
    Rgb_Fixture f(1);
    QVERIFY(f.ok);
    if (!seq_bound)
        f.tile->m_record.m_list_addr[3].m_addr = ZT_Addr();
    tap(f.tile.get(), QPoint(20, 50));
    CZT_Gui_Control_App_Rgb_Popup_Options *o = f.tile->options_popup();
    QVERIFY(o && o->isVisible());
    // Clears what opening the popup may have sent before the line is tapped.
    traffic(f.online);
    // Any row number other than 0, 1 and 2 means the close line; the data uses 5 for it.
    const QRectF r = row == 0 ? o->m_rect_program : row == 1 ? o->m_rect_time : row == 2 ? o->m_rect_colour
                                                                                         : o->m_rect_close;
    tap(o, r.center().toPoint());
    QVERIFY(!o->isVisible());
    QCOMPARE(only(traffic(f.online), "13 "), writes);
    QCOMPARE(bool(f.tile->keypad() && f.tile->keypad()->isVisible()), opens == "keypad");
    QCOMPARE(bool(f.tile->colour_popup() && f.tile->colour_popup()->isVisible()), opens == "colour");
}

// Besides saving the pictures, a few pixels are compared, so a view painted without its colour or
// running mark fails without anyone looking at the images.
void Tst_Rgb::shots()
{
    Rgb_Fixture f(0);
    QVERIFY(f.ok);
    f.tile->m_record.m_list_param[0].m_str_value = "Wohnzimmer";
    f.tile->apply_properties();
    // Port 4 gets a time of 5 and port 3 a 1 for a running sequence. The green at x 215 lies in
    // the programme area, which spans 200 to 299.
    f.world.m_store->m_addr_tree.find_addr_db(rgb_port(4))->set_value(5);
    f.world.m_store->m_addr_tree.find_addr_db(rgb_port(3))->set_value(1);
    f.tile->m_colour = QColor(255, 120, 0);
    QVERIFY(save_shot40(f.tile.get(), QStringLiteral("rgb_horizontal")));
    const QImage h = f.tile->grab().toImage();
    QCOMPARE(h.pixelColor(350, 50), QColor(255, 120, 0));
    QCOMPARE(h.pixelColor(215, 10), QColor(0, 255, 0)); // sequence running
    f.tile->m_record.m_list_param[8].m_str_value = "1";
    f.tile->apply_properties();
    f.tile->resize(200, 100);
    QVERIFY(save_shot40(f.tile.get(), QStringLiteral("rgb_compact")));
    QCOMPARE(f.tile->grab().toImage().pixelColor(100, 90), QColor(255, 120, 0));
    f.tile->open_options_popup();
    QVERIFY(save_shot40(f.tile->options_popup(), QStringLiteral("rgb_options")));
    f.tile->options_popup()->hide();
    Color_Popup *p = f.open();
    tap(p, p->m_rect_wheel.center() + QPoint(p->m_rect_wheel.width() / 3, 0));
    QVERIFY(save_shot40(p, QStringLiteral("rgb_colour_wheel")));
    // Eight hues 45 degrees apart, so neighbouring slots differ clearly: slot 4 has hue 180,
    // 0x00ffff. The mask removes the alpha that rgb() sets in the top byte.
    for (int n = 0; n < 8; ++n)
        QVERIFY(f.reply(n, QColor::fromHsv(n * 45, 255, 255).rgb() & 0xffffff, 0));
    tap(p, mid(p->m_rect_next));
    press(p, mid(p->m_rect_slot[2]));
    // The picture has to be taken before the release, because the mark on the held slot is gone
    // after it.
    f.ticks(100, 16);
    QVERIFY(save_shot40(p, QStringLiteral("rgb_colour_slots")));
    release(p, mid(p->m_rect_slot[2]));
}

// The test class with its Q_OBJECT is defined in a .cpp, so the moc output has to be included at
// the end, after the class it refers to.
TARNO_TEST_MAIN(Tst_Rgb)
#include "tst_rgb.moc"
