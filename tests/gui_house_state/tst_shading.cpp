// The house-state shading tile against the fake controller: the link to
// its type-922 block with the group ports, the state icons, the tap, and
// the menu, parameters, group, test and grid popups with the settings
// exchange (600, 601, 602).
#include "support/gui_test_editor.h"
#include "support/test_registry.h"
#include "support/test_shots.h"
#include "house_state_test_support.h"

#include "gui/house_state/zt_gui_control_app_hausstatus_beschattung.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_beschattung_popups.h"
#include "gui/house_state/zt_house_state_tiles.h"

using namespace house_state_test;

namespace {

// Declared before the key on the next line, which is built from it; objects in one source file are
// initialised from top to bottom, so the order matters.
const QByteArray k_shading_guid = "{shading-block-1}";
// Settings messages name the record by the block's GUID with "_hs" appended. link_table checks
// that the tile derives this same key from its link.
const QByteArray k_shading_key = k_shading_guid + "_hs";

using Tile = CZT_Gui_Control_App_Hausstatus_Beschattung;

// The panel's forced rebuilds: the tile's link count each time.
struct Panel_Ports : Gui_Test_Editor {
    // The cast is unchecked, so a control passed in has to be a shading tile. link_menu installs
    // this panel only while its own tile is on the page.
    void set_control(CZT_Gui_Control *c, bool force) override
    {
        // The size is read during the call, so it shows whether the ports were already rebuilt
        // when the panel was told. Calls without force are not recorded.
        if (force)
            ports.append(static_cast<Tile *>(c)->m_record.m_list_addr.size());
    }
    QList<int> ports;
};
using Params = CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung;
using Rec = CTRL_Settings_Hausstatus_Beschattung;

// The group count travels as text in the first parameter, while the number of outputs is given
// separately. A test can therefore build a block whose pins do not match its groups, such as 3
// groups with 5 outputs.
ZT_LOGIC_Control shading_block(const QByteArray &guid, const QByteArray &groups, int output_pins)
{
    ZT_LOGIC_Control b;
    b.m_typ = 922;
    b.m_str_guid = guid;
    ZT_LOGIC_Control::_param prm;
    prm.m_str_value = groups;
    b.m_list_param.append(prm);
    // The ten inputs 1/1/1 to 1/1/10 become the tile's ports 0 to 9; the outputs follow from port
    // 10.
    for (int i = 0; i < 10; ++i) {
        ZT_LOGIC_Control::_io io;
        io.io.set_address(ZT_Addr(1, 1, i + 1));
        b.m_list_io_input.append(io);
    }
    for (int i = 0; i < output_pins; ++i) {
        ZT_LOGIC_Control::_io io;
        io.io.set_address(ZT_Addr(1, 2, i + 1));
        b.m_list_io_output.append(io);
    }
    return b;
}

// A 200 x 200 shading tile linked to a block of n groups, shown.
struct Shading_Fixture {
    // With online_too false no controller is started and values must be fed in by hand; ok then
    // stays true. The size matters to tests that probe pixels or layout rectangles.
    explicit Shading_Fixture(int groups = 2, bool online_too = true, int w = 200, int h = 200)
    {
        // Only two of the ten input addresses exist in the project. 1/1/7, the one behind port 6,
        // is missing on purpose of the set point checks: keypad_refusals adds it itself.
        world.add_addr(1, 1, 1, "Beschattung Freigabe", 14);
        world.add_addr(1, 1, 5, "Azimut", 14, 200);
        for (int i = 1; i <= 2 + 2 * groups; ++i)
            world.add_addr(1, 2, i, "Raffstore " + QByteArray::number((i + 1) / 2), 14);
        // A block needs two general outputs plus a height and a slat output for each group, so 2
        // groups give 6 pins and 7 groups give 16.
        add_logic_page(world, "{logic-1}", {shading_block(k_shading_guid, QByteArray::number(groups), 2 + 2 * groups)});
        ZT_GUI_Control r = tile_record(Tile::k_gui_type, w, h);
        r.m_str_guid = "{shading-tile}";
        // Parameter 10 holds the GUID of the linked block. It has to be set before
        // apply_properties, which resolves the link and builds the ports.
        set_param(r, 10, k_shading_guid);
        tile.reset(new Tile(world.page(), r));
        tile->apply_properties();
        tile->show();
        if (online_too) {
            // The result is kept for the test to check, because a QVERIFY here would only leave
            // the constructor and the test would go on.
            ok = online.start();
            feed_messages(online, tile.get());
            online.m_watched = tile.get();
            // Drops the traffic of the start, so that a test counts only what its own steps send.
            online.m_fake.clear_received();
        }
    }
    // The tile is built on the world's page and watched by online, so it goes first, whatever the
    // order of the members.
    ~Shading_Fixture() { tile.reset(); }
    // The popup exists before it is first shown; azimuth_arc draws with it without opening the
    // menu.
    Params *params() { return tile->m_popup_parameters.data(); }
    // The parameters popup shown from the menu and its record received.
    bool open_params(const QByteArray &text)
    {
        // In mode 1 a tap opens the menu instead of toggling the enable value. The mode stays at 1
        // after this method returns.
        tile->m_mode = 1;
        tap(tile.get(), QPoint(100, 100));
        auto *menu = tile->m_popup_menu.data();
        if (!menu || !menu->isVisible())
            return false;
        // Button 0 of the menu leads to the parameters popup.
        tap(menu, menu->m_rect_button[0].center().toPoint());
        if (!params()->isVisible())
            return false;
        // The menu and the parameters popup each ask while not received.
        const QList<QByteArray> asked = sent_texts(online, 600);
        // At least one request must have gone out, and each must name this tile's key. The exact
        // number is left open here; writes_refused_before_601 pins it to two.
        if (asked.isEmpty() || asked.count(k_shading_key) != asked.size())
            return false;
        online.m_fake.clear_received();
        // The record counts as received only after a 601 whose text starts with the key. Until
        // then the popups refuse to write, so tests that expect a 602 need this step or their own
        // 601.
        return controller_sends(online, 601, k_shading_key + ";" + text) && tile->m_settings.is_received();
    }
    // Reading empties the fake controller, so each call returns only the 602 texts sent since the
    // last clearing. Other recorded messages are dropped with them.
    QList<QByteArray> written()
    {
        QList<QByteArray> w = sent_texts(online, 602);
        online.m_fake.clear_received();
        return w;
    }

    // Declared before online, whose initialiser takes the address of this world's host. Members
    // are destroyed in reverse order, so the host also outlives the connection.
    Tile_World world;
    Online online{&world.m_host};
    Notices notices;
    std::unique_ptr<Tile> tile;
    bool ok = true;
};

// The settings text of a record with its defaults.
QByteArray default_text()
{
    Rec r;
    return r.serialize();
}

// Fields that differ between two settings texts.
QList<int> changed_fields(const QByteArray &a, const QByteArray &b)
{
    // Returns positions in the '#'-separated text. value() gives an empty array past the end, so a
    // missing field equals an empty one, while an extra field with content counts as a change.
    // Positions used below: 68 and 69 for the azimuth window, 72 for the spare value, 86 onward
    // for the group flags.
    const QList<QByteArray> x = a.split('#'), y = b.split('#');
    QList<int> out;
    for (int i = 0; i < qMax(x.size(), y.size()); ++i)
        if (x.value(i) != y.value(i))
            out.append(i);
    return out;
}

QByteArray text_of(const QByteArray &message)
{
    // Cuts at the first ';' only: "key;a#b" gives "a#b". A message without one gives an empty
    // text, which then fails the comparison in the test.
    const int s = message.indexOf(';');
    return s < 0 ? QByteArray() : message.mid(s + 1);
}

// The state icon's badge and overlay colours.
const QColor k_badge_on(0x28, 0x86, 0x43), k_badge_off(0x6b, 0x6b, 0x6b);
// The overlay colour follows the status value: grey for 0, white for 35, yellow for 256. The badge
// colour follows the enable value alone.
const QColor k_mark_grey(0x9e, 0x9e, 0x9e), k_mark_white(Qt::white), k_mark_yellow(0xe0, 0xa8, 0x00);

// False when the widget could not be grabbed or the file could not be saved, so the caller's
// QVERIFY catches both.
bool save_shot38(QWidget *w, const QString &name)
{
    const QPixmap pm = w->grab();
    return !pm.isNull() && pm.save(tarno_test::shot_path(QStringLiteral("shading"), QStringLiteral("%1.png").arg(name)));
}

} // namespace

// Qt Test runs the slots in the order they are declared, after initTestCase. load_without_defaults
// depends on that: it has to stay above save_and_load_default, which fills the store of defaults
// for the rest of the run.
class Tst_Shading : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { register_house_state_tiles(); }
    void link_table_data();
    void link_table();
    void relink_cuts_ports();
    void link_menu_data();
    void link_menu();
    void link_menu_without_blocks();
    void status_icons_data();
    void status_icons();
    void icons_in_resources();
    void text_view_opacity_data();
    void text_view_opacity();
    void tap_toggles_enable();
    void settings_mode_unlinked();
    void load_without_defaults();
    void params_exchange();
    void keypad_rows_data();
    void keypad_rows();
    void keypad_refusals();
    void close_restores_shown_copy();
    void save_and_load_default();
    void writes_refused_before_601();
    void group_popup();
    void group_close_keeps();
    void test_popup_drives_groups();
    void azimuth_arc_data();
    void azimuth_arc();
    void screenshots();
};

// The expected port count is 12 + 2 x groups: ten inputs, two general outputs and a pair for each
// group. So 3 groups give 12 + 6 = 18.
void Tst_Shading::link_table_data()
{
    QTest::addColumn<QByteArray>("groups");
    QTest::addColumn<int>("pins");
    QTest::addColumn<int>("ports");
    QTest::newRow("3 groups") << QByteArray("3") << 8 << 18;
    QTest::newRow("1 group") << QByteArray("1") << 4 << 14;
    // The 82 pins are enough for all 40 groups (2 + 80), so only the limit of 32 can cut the
    // count: 12 + 64 = 76 ports.
    QTest::newRow("40 -> 32") << QByteArray("40") << 82 << 76;
    QTest::newRow("-1 -> 0") << QByteArray("-1") << 2 << 12;
    // Three groups would need 8 pins. The port count still follows the group parameter, and the
    // ports without a pin stay unbound.
    QTest::newRow("3 groups, too few pins") << QByteArray("3") << 5 << 18;
}

void Tst_Shading::link_table()
{
    QFETCH(QByteArray, groups);
    QFETCH(int, pins);
    QFETCH(int, ports);
    Tile_World world;
    add_logic_page(world, "{logic-1}", {shading_block(k_shading_guid, groups, pins)});
    ZT_GUI_Control r = tile_record(Tile::k_gui_type, 200, 200);
    set_param(r, 10, k_shading_guid);
    Tile t(world.page(), r);
    t.apply_properties();
    QCOMPARE(t.m_record.m_list_addr.size(), ports);
    // Takes the 12 fixed ports off and halves the rest, for example (76 - 12) / 2 = 32.
    QCOMPARE(t.group_count(), (ports - 12) / 2);
    QCOMPARE(t.m_settings.get_guid(), k_shading_key);
    QCOMPARE(t.get_addr(0), ZT_Addr(1, 1, 1));
    // Ports 9 and 10 are the seam between the block's inputs and outputs, where an offset error
    // would show first.
    QCOMPARE(t.get_addr(9), ZT_Addr(1, 1, 10));
    QCOMPARE(t.get_addr(10), ZT_Addr(1, 2, 1));
    QCOMPARE(t.get_addr(11), ZT_Addr(1, 2, 2));
    for (int k = 1; k <= t.group_count(); ++k) {
        // The height port of group k, with its slat port next to it: 12 and 13 for group 1, 16 and
        // 17 for group 3.
        const int h = 12 + 2 * (k - 1);
        QCOMPARE(QString::fromUtf8(t.m_record.m_list_addr[h].m_str_caption), QStringLiteral("A%1 Höhe").arg(k));
        QCOMPARE(QString::fromUtf8(t.m_record.m_list_addr[h + 1].m_str_caption), QStringLiteral("A%1 Lamelle").arg(k));
        // Pins the block does not have stay unbound.
        QCOMPARE(t.get_addr(unsigned(h)), 2 * k < pins ? ZT_Addr(1, 2, 2 * k + 1) : ZT_Addr());
        // With 5 pins the outputs have indexes 0 to 4. Group 2 then has its height at index 4
        // (1/2/5) but no slat at index 5, and group 3 has neither.
        QCOMPARE(t.get_addr(unsigned(h + 1)), 2 * k + 1 < pins ? ZT_Addr(1, 2, 2 * k + 2) : ZT_Addr());
    }
    QCOMPARE(QString::fromUtf8(t.m_record.m_list_addr[11].m_str_caption), QStringLiteral("Status"));
}

void Tst_Shading::relink_cuts_ports()
{
    Tile_World world;
    add_logic_page(world, "{logic-1}",
                   {shading_block(k_shading_guid, "3", 8), shading_block("{shading-block-2}", "1", 4)});
    ZT_GUI_Control r = tile_record(Tile::k_gui_type, 200, 200);
    set_param(r, 10, k_shading_guid);
    Tile t(world.page(), r);
    t.apply_properties();
    QCOMPARE(t.m_record.m_list_addr.size(), 18);
    t.set_link(QStringLiteral("{shading-block-2}"));
    // set_link only stores the new GUID; link_logic looks the block up and brings ports and
    // settings key in line with it. Going from 3 groups to 1 drops the last four ports.
    t.link_logic();
    QCOMPARE(t.m_record.m_list_addr.size(), 14);
    QCOMPARE(t.m_settings.get_guid(), QByteArray("{shading-block-2}_hs"));
    // A GUID that names no block keeps the link and the ports.
    t.set_link(QStringLiteral("{gone}"));
    t.link_logic();
    QVERIFY(t.is_linked());
    // The group count falls to 0 although the port list still holds one group's pair. After such a
    // link the list size does not tell how many groups there are.
    QCOMPARE(t.group_count(), 0);
    QCOMPARE(t.m_record.m_list_addr.size(), 14);
}

// The choice is the value behind the menu entry picked: a block's GUID, "del" to unlink, or empty
// when the menu is left without a choice. runs says how often the menu is expected to open.
void Tst_Shading::link_menu_data()
{
    QTest::addColumn<bool>("editor");
    QTest::addColumn<bool>("play");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("runs");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("ports");
    QTest::newRow("editor, Login/Play") << true << true << "{shading-block-2}" << 1 << "{shading-block-2}" << 14;
    QTest::newRow("editor") << true << false << "{shading-block-2}" << 1 << "{shading-block-2}" << 14;
    // Unlinking empties the GUID but leaves the 18 ports in place.
    QTest::newRow("editor, Login/Play, unlink") << true << true << "del" << 1 << "" << 18;
    QTest::newRow("editor, Login/Play, nothing chosen") << true << true << "" << 1 << QString(k_shading_guid) << 18;
    // Without the editor host the right press opens no menu, so the choice has no effect.
    QTest::newRow("operator window") << false << true << "{shading-block-2}" << 0 << QString(k_shading_guid) << 18;
}

void Tst_Shading::link_menu()
{
    QFETCH(bool, editor);
    QFETCH(bool, play);
    QFETCH(QString, choice);
    QFETCH(int, runs);
    QFETCH(QString, after);
    QFETCH(int, ports);
    Editor_World ew;
    ew.host.m_play = play;
    // The south block gets a name, the second shading block none, and the dimmer is of another
    // type. Together they cover the three ways a block can be treated when the menu is filled.
    ZT_LOGIC_Control south = shading_block(k_shading_guid, "3", 8);
    south.m_str_name = "Süd";
    add_logic_page(ew.world, "{logic-1}",
                   {make_block(923, "{dimmer}", "Licht", {}), south, shading_block("{shading-block-2}", "1", 4)});
    // Stands for the operator window: the page's own host replaces the editor host until the
    // checks begin.
    if (!editor)
        set_gui_host(&ew.world.m_host);
    ZT_GUI_Control r = tile_record(Tile::k_gui_type, 200, 200);
    set_param(r, 10, k_shading_guid);
    Tile tile(ew.world.page(), r);
    tile.apply_properties();
    tile.show();
    QCOMPARE(tile.m_record.m_list_addr.size(), 18);
    tile.set_selected(true);
    ew.world.page()->m_list_controls.append(&tile);
    // The panels re-show the tile after link_logic: they see the new ports.
    Panel_Ports panel;
    ew.host.m_gui_editor = &panel;
    // Set up before the click, so that its choice is ready when the press opens the menu.
    Menu_Runner runner(choice);
    QTest::mouseClick(&tile, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    // The page and the host hold pointers to objects on this stack. They are unhooked before the
    // first check because a failing QCOMPARE returns from the test at once and would leave them
    // dangling.
    ew.world.page()->m_list_controls.removeOne(&tile);
    ew.host.m_gui_editor = nullptr;
    const QList<int> panel_ports = panel.ports;
    // Puts the editor host back ahead of the checks, for the same reason: an early return must not
    // leave the other host set.
    set_gui_host(&ew.host);
    QCOMPARE(runner.runs, runs);
    if (runs) {
        QCOMPARE(runner.sub_title, QStringLiteral("Logik"));
        // The numbers count the matching blocks only, so the dimmer takes none although it comes
        // first in the page. A block without a name is listed under the name of its type.
        QCOMPARE(runner.sub, (QStringList{QStringLiteral("1: Süd"), QStringLiteral("2: Hausstatus Beschattung")}));
        QCOMPARE(runner.top, QStringList{QStringLiteral("Verknüpfung aufheben")});
    }
    // The project is expected to be marked as modified, and the panel to be rebuilt, only if the
    // menu ran and something was chosen.
    const bool changed = runs && !choice.isEmpty();
    QCOMPARE(tile.link_guid(), after);
    QCOMPARE(tile.get_param(10), after);
    QCOMPARE(tile.m_record.m_list_addr.size(), ports);
    QCOMPARE(ew.host.m_modified, changed);
    // Exactly one forced rebuild, made when the port list already has its final size. A rebuild
    // before link_logic would record 18 instead of 14 when switching blocks.
    QCOMPARE(panel_ports, changed ? QList<int>{ports} : QList<int>{});
    // A right press never toggles the enable value.
    QCOMPARE(tile.enable_value(), 0.0);
}

void Tst_Shading::link_menu_without_blocks()
{
    Editor_World ew;
    ew.host.m_play = true;
    // The only block has type 923, so there is nothing to offer: the notice appears in place of a
    // menu.
    add_logic_page(ew.world, "{logic-1}", {make_block(923, "{dimmer}", "Licht", {})});
    Notices notices;
    Tile tile(ew.world.page(), tile_record(Tile::k_gui_type, 200, 200));
    tile.apply_properties();
    tile.show();
    Menu_Runner runner(QStringLiteral("{dimmer}"));
    QTest::mouseClick(&tile, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    QCOMPARE(runner.runs, 0);
    QCOMPARE(notices.texts, QStringList{QStringLiteral("Keine Logiken von Typ Beschattung vorhanden. Legen Sie zuerst "
                                                       "Logiken vom Typ Beschattung an um diese dann mit "
                                                       "Bedienelemente zu verknüpfen.")});
    QVERIFY(!tile.is_linked());
    QVERIFY(!ew.host.m_modified);
}

// The two values are independent: enable picks the badge colour, status the overlay colour. Status
// 256 is yellow even while the shading is off.
void Tst_Shading::status_icons_data()
{
    QTest::addColumn<int>("enable");
    QTest::addColumn<int>("status");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("overlay");
    QTest::newRow("0 off") << 0 << 0 << k_badge_off << k_mark_grey;
    QTest::newRow("0 on") << 1 << 0 << k_badge_on << k_mark_grey;
    QTest::newRow("35 on") << 1 << 35 << k_badge_on << k_mark_white;
    QTest::newRow("256 off") << 0 << 256 << k_badge_off << k_mark_yellow;
    QTest::newRow("256 on") << 1 << 256 << k_badge_on << k_mark_yellow;
}

void Tst_Shading::status_icons()
{
    QFETCH(int, enable);
    QFETCH(int, status);
    QFETCH(QColor, background);
    QFETCH(QColor, overlay);
    Shading_Fixture f(2, false);
    // Port 0 carries the enable value and port 11 the status. Both are handed straight to the
    // tile, since this fixture has no controller.
    f.tile->on_port_value(nullptr, 0, enable);
    f.tile->on_port_value(nullptr, 11, status);
    const QImage img = f.tile->grab().toImage();
    // The badge beside the window and the window's frame, the icons scaled
    // from 128 to 200 pixels.
    QCOMPARE(QColor(img.pixel(20, 100)), background);
    QCOMPARE(QColor(img.pixel(53, 60)), enable ? QColor(Qt::white) : QColor(0xc4, 0xc4, 0xc4));
    // The three overlays along the badge's lower strip: brightness, sun angle,
    // sun height, each in its own square and only in the state's colour.
    const double scale = 200.0 / 128;
    for (int slot = 0; slot < 3; ++slot) {
        // At a scale of 1.5625 the first square starts at x 18 and y 118 and is 50 pixels wide;
        // the next two start at x 75 and 131. The squares do not overlap, so each overlay is
        // counted by itself.
        const QRect square(int((12 + 36 * slot) * scale), int(76 * scale), int(32 * scale), int(32 * scale));
        QMap<QRgb, int> count;
        // The alpha byte is forced to full because QColor::rgb() returns opaque values; otherwise
        // the lookup below could miss.
        for (int y = square.top(); y <= square.bottom(); ++y)
            for (int x = square.left(); x <= square.right(); ++x)
                ++count[img.pixel(x, y) | 0xff000000u];
        for (const QColor &c : {k_mark_grey, k_mark_white, k_mark_yellow}) {
            const int n = count.value(c.rgb());
            // Only exact matches count, so blended edge pixels do not disturb the result. The
            // state's colour must fill more than 100 of the square's 2500 pixels, and the other
            // two must not occur at all.
            QVERIFY2(c == overlay ? n > 100 : n == 0,
                     qPrintable(QStringLiteral("slot %1: %2 pixels of %3").arg(slot).arg(n).arg(c.name())));
        }
    }
}

// Every picture the tile and its parameters popup ask for, in every state
// and on every page, is in the resources.
void Tst_Shading::icons_in_resources()
{
    Shading_Fixture f(2);
    QVERIFY(f.ok);
    for (int status : {0, 35, 256})
        for (int enable : {0, 1}) {
            f.tile->on_port_value(nullptr, 0, enable);
            f.tile->on_port_value(nullptr, 11, status);
            f.tile->grab();
        }
    // All three optional sections are switched on, so that their pictures are asked for as well.
    Rec r;
    r.m_brightness_enabled = 1;
    r.m_temperature_enabled = 1;
    r.m_auto_lock_enabled = 1;
    QVERIFY(f.open_params(r.serialize()));
    for (int status : {0, 0xff})
        for (int page = 0; page < 3; ++page) {
            // The popup is painted with status 0 and with the low eight bits set, on each of its
            // three pages, to reach the pictures for both cases.
            f.tile->on_port_value(nullptr, 11, status);
            f.params()->m_page = page;
            f.params()->grab();
        }
    QStringList missing;
    int shading = 0;
    // The host's cache serves as the list of requests: the key is the resource path, and a null
    // pixmap means that it could not be loaded. The grab() calls above fill it, because painting
    // is what asks for pictures.
    const QMap<QString, QPixmap> &asked = f.world.m_host.m_pixmap_cache;
    for (auto it = asked.begin(); it != asked.end(); ++it) {
        if (it.key().startsWith(QLatin1String(":/images/icons/besch_")))
            ++shading;
        if (it.value().isNull())
            missing.append(it.key());
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
    // The 25 "besch_" pictures of the tile and popup were all asked for.
    QCOMPARE(shading, 25);
    // Checked by name, since its path does not start with "besch_" and so it is not among the 25.
    QVERIFY(asked.contains(QStringLiteral(":/images/icons/sonne_gelb.png")));
}

void Tst_Shading::text_view_opacity_data()
{
    QTest::addColumn<int>("transparency");
    QTest::newRow("100") << 100;
    QTest::newRow("50") << 50;
    QTest::newRow("0") << 0;
}

void Tst_Shading::text_view_opacity()
{
    QFETCH(int, transparency);
    Shading_Fixture f(2, false, 200, 50);
    f.tile->m_record.m_transparenz = transparency;
    // Eight wide letters give enough dark pixels for the count below to tell full opacity from a
    // faded caption.
    set_param(f.tile->m_record, 0, "MMMMMMMM");
    set_param(f.tile->m_record, 6, "1");
    f.tile->m_record.m_list_param[5].m_str_value = "4";
    // The changed parameters take effect only here; the text view's layout is worked out again in
    // this call.
    f.tile->apply_properties();
    // The icons take a square as wide as the tile is high, and the caption gets the rest: 200 - 50
    // = 150.
    QCOMPARE(f.tile->m_rect_caption, QRect(0, 0, 150, 50));
    const QImage img = f.tile->grab().toImage();
    // The caption is drawn in full "Schrift/Linie" whatever the tile's opacity.
    int dark = 0;
    // The scan stops at row 46, so that the line along the bottom edge is not counted as caption
    // text.
    for (int y = 0; y < 46; ++y)
        for (int x = 0; x < 150; ++x)
            if (QColor(img.pixel(x, y)).lightness() < 40)
                ++dark;
    QVERIFY2(dark > 50, qPrintable(QString::number(dark)));
    // So is the bottom line.
    QCOMPARE(QColor(img.pixel(100, 48)), QColor(Qt::black));
}

void Tst_Shading::tap_toggles_enable()
{
    Shading_Fixture f;
    QVERIFY(f.ok);
    tap(f.tile.get(), QPoint(100, 100));
    QCOMPARE(f.online.writes_to(ZT_Addr(1, 1, 1)), QList<int>{1});
    // The tile takes over the new value at once, without waiting for an answer, which is why the
    // second tap writes 0.
    QCOMPARE(f.tile->enable_value(), 1.0);
    tap(f.tile.get(), QPoint(100, 100));
    // The list holds only the 0, because the earlier writes_to call already took the 1.
    QCOMPARE(f.online.writes_to(ZT_Addr(1, 1, 1)), QList<int>{0});
}

// Settings mode 1 opens the menu popup also on a tile without a link (the
// press gives the no-logic notice); its popups show nothing was received.
void Tst_Shading::settings_mode_unlinked()
{
    Tile_World world;
    Notices notices;
    Tile tile(world.page(), tile_record(Tile::k_gui_type, 200, 200));
    tile.apply_properties();
    tile.show();
    QVERIFY(!tile.is_linked());
    tile.m_mode = 1;
    tap(&tile, QPoint(100, 100));
    QCOMPARE(notices.texts.size(), 1);
    QVERIFY(tile.m_popup_menu && tile.m_popup_menu->isVisible());
    // In mode 0 a tap toggles the enable value as before.
    tile.m_popup_menu->hide();
    tile.m_mode = 0;
    tap(&tile, QPoint(100, 100));
    QVERIFY(!tile.m_popup_menu->isVisible());
}

void Tst_Shading::load_without_defaults()
{
    // Runs before any test stores defaults (the store lives as long as the program).
    Shading_Fixture f;
    QVERIFY(f.ok);
    QVERIFY(f.open_params(default_text()));
    Params *p = f.params();
    tap(p, p->cell(11, 2, 2, 2, 10).center().toPoint());
    QCOMPARE(f.notices.texts, QStringList{QStringLiteral("Keine Default Werte gepeichert.")});
    // The press point is cleared even when loading stops with the notice; a leftover point could
    // count as the start of a later tap.
    QCOMPARE(p->m_point_press, QPoint());
    QVERIFY(f.written().isEmpty());
}

void Tst_Shading::params_exchange()
{
    Shading_Fixture f;
    QVERIFY(f.ok);
    Rec r;
    r.m_azimuth_from = 120;
    r.m_brightness_delay = 300;
    QVERIFY(f.open_params(r.serialize()));
    QCOMPARE(f.tile->m_settings.m_azimuth_from, 120.0);
    Params *p = f.params();
    int n = 0;
    const ZT_Shading_Value_Cell *cells = zt_shading_value_cells(&n);
    QCOMPARE(p->value_text(cells[0]), QStringLiteral("120°"));
    // The delay is kept in seconds and shown in minutes: 300 / 60 = 5.0.
    QCOMPARE(p->value_text(cells[6]), QStringLiteral("5.0 Min"));
    // Page navigation stays within 0 to 2.
    const QPoint up = p->cell(12, 9, 1, 1, 10).center().toPoint(), down = p->cell(12, 10, 1, 1, 10).center().toPoint();
    tap(p, up);
    QCOMPARE(p->m_page, 0);
    // Three taps from page 0 go to 1, then 2, and the third changes nothing.
    tap(p, down);
    tap(p, down);
    tap(p, down);
    QCOMPARE(p->m_page, 2);
    tap(p, up);
    QCOMPARE(p->m_page, 1);
    // A check box toggles its flag and writes at once.
    tap(p, p->cell(4, 4, 1, 1, -1).center().toPoint());
    const QList<QByteArray> w = f.written();
    QCOMPARE(w.size(), 1);
    // The write carries the whole record, but only field 76 may differ from what the controller
    // sent.
    QCOMPARE(changed_fields(text_of(w[0]), r.serialize()), QList<int>{68 + 8});
}

void Tst_Shading::keypad_rows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("stored");
    int n = 0;
    const ZT_Shading_Value_Cell *cells = zt_shading_value_cells(&n);
    // The entries cover limits and units: 400 is cut to 360, 120 to 90 and 150 to 100, while 7 and
    // 12 minutes are stored as 420 and 720 seconds. The remaining entries are stored unchanged.
    const char *entries[] = {"400", "250", "120", "45", "999999", "12345", "7", "21.5", "1.5", "2", "12", "150", "30", "40", "60"};
    const char *stored[] = {"360", "250", "90", "45", "999999", "12345", "420", "21.5", "1.5", "2", "720", "100", "30", "40", "60"};
    // Guards the loop below: both arrays have 15 entries and are read by the cell's index. A new
    // cell in the table needs an entry and a stored value at the same position.
    QCOMPARE(n, 15);
    for (int i = 0; i < n; ++i)
        QTest::newRow(cells[i].key) << i << QString::fromLatin1(entries[i]) << QByteArray(stored[i]);
}

void Tst_Shading::keypad_rows()
{
    QFETCH(int, row);
    QFETCH(QString, entry);
    QFETCH(QByteArray, stored);
    Shading_Fixture f;
    QVERIFY(f.ok);
    Rec r;
    r.m_brightness_enabled = 1;
    r.m_temperature_enabled = 1;
    r.m_auto_lock_enabled = 1;
    const QByteArray before = r.serialize();
    QVERIFY(f.open_params(before));
    int n = 0;
    const ZT_Shading_Value_Cell &c = zt_shading_value_cells(&n)[row];
    Params *p = f.params();
    // The page is set directly, because a tap only reaches the cells of the page being shown.
    p->m_page = c.page;
    f.tile->m_record.m_list_addr[6].m_addr = ZT_Addr(); // set point from the record
    tap(p, p->value_rect(c).center().toPoint());
    QVERIFY(p->m_keyboard && p->m_keyboard->isVisible());
    // The tag carries the cell's key, which tells the popup on OK which field to store the entry
    // in.
    QCOMPARE(p->m_keyboard->m_str_tag, QString::fromLatin1(c.key));
    p->m_keyboard->m_str_input = entry;
    p->m_keyboard->key_pressed(CZT_Gui_Control_Popup_Keyboard_10::Key_Ok);
    const QList<QByteArray> w = f.written();
    QCOMPARE(w.size(), 1);
    QVERIFY(w[0].startsWith(k_shading_key + ";"));
    const QList<int> changed = changed_fields(text_of(w[0]), before);
    // Looks for the one changed field instead of naming it, so an entry must store something other
    // than the default. Entering 360 for the end of the azimuth window would change nothing and
    // fail here.
    QCOMPARE(changed.size(), 1);
    // Goes through a number, so the decimals written in the record do not matter. number() keeps
    // six significant digits, so 999999 is the largest whole number that still prints in full
    // here.
    QCOMPARE(QByteArray::number(field(text_of(w[0]), changed[0]).toDouble()), stored);
}

void Tst_Shading::keypad_refusals()
{
    Shading_Fixture f;
    QVERIFY(f.ok);
    Rec r;
    r.m_brightness_enabled = 0;
    QVERIFY(f.open_params(r.serialize()));
    Params *p = f.params();
    int n = 0;
    const ZT_Shading_Value_Cell *cells = zt_shading_value_cells(&n);
    // The hidden brightness section's value cell still opens the keypad.
    p->m_page = 1;
    tap(p, p->value_rect(cells[4]).center().toPoint());
    QVERIFY(p->m_keyboard && p->m_keyboard->isVisible());
    QCOMPARE(p->m_keyboard->m_str_tag, QString::fromLatin1(cells[4].key));
    p->m_keyboard->hide();
    // Handles pending events, so that the next tap finds the keypad fully closed.
    QCoreApplication::processEvents();
    // A key text that names no field stores nothing, and 602 still goes out.
    p->m_page = 0;
    tap(p, p->value_rect(cells[0]).center().toPoint());
    QVERIFY(p->m_keyboard && p->m_keyboard->isVisible());
    p->m_keyboard->m_str_tag = QStringLiteral("m_rc_unknown");
    p->m_keyboard->m_str_input = QStringLiteral("12");
    p->m_keyboard->key_pressed(CZT_Gui_Control_Popup_Keyboard_10::Key_Ok);
    const QList<QByteArray> w = f.written();
    QCOMPARE(w.size(), 1);
    QCOMPARE(text_of(w[0]), r.serialize());
    QCOMPARE(f.tile->m_settings.m_azimuth_from, 0.0);
    // The set point is taken from port 6 while it names an address of the
    // project: no keypad. Bound to an address the project lacks, it opens.
    f.tile->m_settings.m_temperature_enabled = 1;
    p->m_page = 1;
    // 1/1/7 is a proper address, but the project does not have it yet, so the set point still
    // comes from the record and can be edited.
    f.tile->m_record.m_list_addr[6].m_addr = ZT_Addr(1, 1, 7);
    p->m_keyboard->hide();
    QCoreApplication::processEvents();
    tap(p, p->value_rect(cells[7]).center().toPoint());
    QVERIFY(p->m_keyboard->isVisible());
    p->m_keyboard->hide();
    QCoreApplication::processEvents();
    // Only the project changes, not the port. The next tap then gives no keypad, so the address is
    // looked up anew each time.
    f.world.add_addr(1, 1, 7, "Raum Sollwert", 9, 21);
    tap(p, p->value_rect(cells[7]).center().toPoint());
    QVERIFY(!p->m_keyboard->isVisible());
    QCOMPARE(p->value_text(cells[7]), QStringLiteral("21°C"));
}

void Tst_Shading::close_restores_shown_copy()
{
    Shading_Fixture f;
    QVERIFY(f.ok);
    Rec r;
    r.m_azimuth_from = 30;
    const QByteArray shown = r.serialize();
    QVERIFY(f.open_params(shown));
    Params *p = f.params();
    p->m_page = 0;
    int n = 0;
    const ZT_Shading_Value_Cell *cells = zt_shading_value_cells(&n);
    tap(p, p->value_rect(cells[1]).center().toPoint());
    p->m_keyboard->m_str_input = QStringLiteral("200");
    p->m_keyboard->key_pressed(CZT_Gui_Control_Popup_Keyboard_10::Key_Ok);
    // This also empties the list, so the next call returns only the write made by closing.
    QCOMPARE(f.written().size(), 1);
    p->close_popup();
    QVERIFY(!p->isVisible());
    const QList<QByteArray> w = f.written();
    QCOMPARE(w.size(), 1);
    // Edits go out live, and closing sends back the copy taken when the popup was shown. The
    // controller thus sees two writes, 200 and then the old record, and the tile's own record
    // returns to 360 as well.
    QCOMPARE(text_of(w[0]), shown);
    QCOMPARE(f.tile->m_settings.m_azimuth_to, 360.0);
}

void Tst_Shading::save_and_load_default()
{
    Shading_Fixture f;
    QVERIFY(f.ok);
    Rec r;
    r.m_azimuth_from = 300;
    // The window runs through north, so its end is smaller than its start. Both values have to
    // come back as they were, not swapped.
    r.m_azimuth_to = 60;
    r.m_shading_spare = 7;
    r.m_group_enabled[1] = 0;
    QVERIFY(f.open_params(r.serialize()));
    Params *p = f.params();
    tap(p, p->cell(11, 0, 2, 2, 10).center().toPoint());
    // Saving only fills the store of defaults; the controller hears nothing.
    QVERIFY(f.written().isEmpty());
    // Another window and other spare and group values, then load.
    f.tile->m_settings.m_azimuth_from = 10;
    f.tile->m_settings.m_azimuth_to = 20;
    f.tile->m_settings.m_shading_spare = 3;
    f.tile->m_settings.m_group_enabled[1] = 1;
    tap(p, p->cell(11, 2, 2, 2, 10).center().toPoint());
    const QList<QByteArray> w = f.written();
    QCOMPARE(w.size(), 1);
    const QByteArray t = text_of(w[0]);
    QCOMPARE(field(t, 68).toDouble(), 300.0);
    QCOMPARE(field(t, 69).toDouble(), 60.0);
    QCOMPARE(field(t, 72), QByteArray("7"));
    // Group flags are not part of the defaults: the flag saved as 0 keeps the 1 it had just before
    // loading. The azimuth window and the spare value do come back.
    QCOMPARE(field(t, 86 + 1), QByteArray("1"));
    QVERIFY(f.notices.texts.isEmpty());
}

void Tst_Shading::writes_refused_before_601()
{
    Shading_Fixture f;
    QVERIFY(f.ok);
    // Walks through the menu by hand, because open_params would also send the 601 that must be
    // absent here.
    f.tile->m_mode = 1;
    tap(f.tile.get(), QPoint(100, 100));
    tap(f.tile->m_popup_menu.data(), f.tile->m_popup_menu->m_rect_button[0].center().toPoint());
    Params *p = f.params();
    QVERIFY(p->isVisible());
    QCOMPARE(sent_texts(f.online, 600), (QList<QByteArray>{k_shading_key, k_shading_key}));
    f.online.m_fake.clear_received();
    int n = 0;
    const ZT_Shading_Value_Cell *cells = zt_shading_value_cells(&n);
    tap(p, p->value_rect(cells[0]).center().toPoint());
    // The pointer is still null: the keypad is not created until a tap is accepted.
    QVERIFY(!p->m_keyboard);
    p->m_page = 1;
    tap(p, p->cell(0, 4, 1, 1, -1).center().toPoint());
    p->close_popup();
    // Group popup OK before the record arrived.
    auto *g = f.tile->m_popup_groups.data();
    g->show_popup(true, 0.95f, true);
    tap(g, g->m_rect_box[0].center().toPoint());
    // The flag stays at its default of 1, so the tap on the box is refused even locally and not
    // just the sending.
    QCOMPARE(f.tile->m_settings.m_group_enabled[0], 1);
    tap(g, g->m_rect_ok.center());
    QVERIFY(f.written().isEmpty());
    // One notice in total for all the refused steps above.
    QCOMPARE(f.notices.texts.size(), 1);
}

void Tst_Shading::group_popup()
{
    Shading_Fixture f(7);
    QVERIFY(f.ok);
    QVERIFY(controller_sends(f.online, 601, k_shading_key + ";" + default_text()));
    auto *g = f.tile->m_popup_groups.data();
    g->show_popup(true, 0.95f, true);
    QVERIFY(g->down_shown());
    QVERIFY(!g->up_shown());
    // The first two outputs do not belong to a group. Group 0 uses outputs 3 and 4, which the
    // fixture names "Raffstore 2".
    QCOMPARE(g->group_name(0), QStringLiteral("Raffstore 2"));
    for (int i = 0; i < 8; ++i)
        tap(g, g->m_rect_down.center().toPoint());
    // Eight taps are more than needed: scrolling stops once the last of the 7 groups, index 6, is
    // in the top row.
    QCOMPARE(g->m_first, 6);
    QVERIFY(g->row_shown(0));
    QVERIFY(!g->row_shown(1));
    QVERIFY(g->up_shown());
    QVERIFY(!g->down_shown());
    tap(g, g->m_rect_box[0].center().toPoint());
    QCOMPARE(f.tile->m_settings.m_group_enabled[6], 0); // the tile's record, not sent yet
    QVERIFY(f.written().isEmpty());
    tap(g, g->m_rect_ok.center());
    QVERIFY(!g->isVisible());
    const QList<QByteArray> w = f.written();
    QCOMPARE(w.size(), 1);
    // The tapped box is in row 0, but with the list scrolled to 6 it stands for group 6, which is
    // field 92.
    QCOMPARE(changed_fields(text_of(w[0]), default_text()), QList<int>{86 + 6});
}

void Tst_Shading::group_close_keeps()
{
    Shading_Fixture f(3);
    QVERIFY(f.ok);
    QVERIFY(f.open_params(default_text()));
    auto *g = f.tile->m_popup_groups.data();
    g->show_popup(true, 0.95f, true);
    QVERIFY(!g->down_shown());
    tap(g, g->m_rect_box[2].center().toPoint());
    tap(g, g->close_rect().center());
    QVERIFY(!g->isVisible());
    QVERIFY(f.written().isEmpty());
    // Closing without OK sends nothing, yet it does not undo the edit in the tile's record.
    QCOMPARE(f.tile->m_settings.m_group_enabled[2], 0);
    // The next live write of the parameters popup carries the group edit.
    Params *p = f.params();
    p->m_page = 1;
    tap(p, p->cell(8, 4, 1, 1, -1).center().toPoint());
    const QList<QByteArray> w = f.written();
    QCOMPARE(w.size(), 1);
    // Field 80 is the check box just tapped; field 88 is the flag of group 2 left over from the
    // closed popup, because each write sends the complete record.
    QCOMPARE(changed_fields(text_of(w[0]), default_text()), (QList<int>{68 + 12, 86 + 2}));
}

void Tst_Shading::test_popup_drives_groups()
{
    Shading_Fixture f(2);
    QVERIFY(f.ok);
    auto *t = f.tile->m_popup_test.data();
    t->show_popup(true, 0.95f, true);
    tap(t, t->m_rect_active.center().toPoint());
    QCOMPARE(f.online.writes_to(ZT_Addr(1, 2, 3)), QList<int>{100});
    // A second tap repeats the commands, this time to read the raw messages and check their order
    // across all four addresses.
    tap(t, t->m_rect_active.center().toPoint());
    // Sent last as a marker: once the fake controller has it, the telegrams sent before it have
    // arrived too.
    f.online.m_client.send_cmd(2000);
    QVERIFY(f.online.m_fake.wait_for_message(2000));
    QList<QPair<ZT_Addr, int>> seen;
    for (const tt::Fake_Message &m : f.online.m_fake.received(13)) {
        // Read as 32-bit words: word 2 is the command and words 6 to 8 are the address, while the
        // value sits in byte 44. The size test comes first in the condition below, so short
        // messages are not read.
        const auto *q = reinterpret_cast<const int32_t *>(m.payload.constData());
        if (m.payload.size() >= 45 && q[2] == ZT_TGM_CMD_WRITE)
            seen.append({ZT_Addr(q[6], q[7], q[8]), uchar(m.payload[44])});
    }
    // Each group gets its height and then its slat position, one group after the other.
    const QList<QPair<ZT_Addr, int>> want{
        {ZT_Addr(1, 2, 3), 100}, {ZT_Addr(1, 2, 4), 50}, {ZT_Addr(1, 2, 5), 100}, {ZT_Addr(1, 2, 6), 50}};
    QCOMPARE(seen, want);
    f.online.m_fake.clear_received();
    tap(t, t->m_rect_inactive.center().toPoint());
    QCOMPARE(f.online.writes_to(ZT_Addr(1, 2, 5)), QList<int>{0});
    QVERIFY(f.written().isEmpty());
}

void Tst_Shading::azimuth_arc_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<QList<int>>("on");  // compass degrees on the arc
    QTest::addColumn<QList<int>>("off"); // and off it
    // Start greater than end means that the arc passes through north: 330, 0 and 30 are on it, and
    // the southern half is not.
    QTest::newRow("300 -> 60") << 300.0 << 60.0 << QList<int>{330, 0, 30} << QList<int>{90, 180, 270};
    QTest::newRow("0 -> 360") << 0.0 << 360.0 << QList<int>{0, 90, 180, 270} << QList<int>{};
    QTest::newRow("90 -> 180") << 90.0 << 180.0 << QList<int>{120, 150} << QList<int>{0, 240, 300};
    // Equal ends give no arc at all, while 0 to 360 gives the full circle.
    QTest::newRow("empty") << 45.0 << 45.0 << QList<int>{} << QList<int>{0, 90, 180, 270};
}

void Tst_Shading::azimuth_arc()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(QList<int>, on);
    QFETCH(QList<int>, off);
    Shading_Fixture f(1, false);
    f.tile->m_settings.m_azimuth_from = from;
    f.tile->m_settings.m_azimuth_to = to;
    // Port 4 takes its value from address 1/1/5 of the project. The sun's mark at 200° stays 20°
    // away from the nearest probe, 180°, so it cannot cover one.
    QCOMPARE(f.tile->get_addr_value(4), 200.0); // the sun away from the probes
    QImage img(400, 400, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        // The braces end the painter before the image is read.
        QPainter p(&img);
        f.params()->draw_azimuth_dial(p, QRectF(0, 0, 400, 400));
    }
    // The arc is drawn at 0.32 of the dial's side, so 128 pixels here. If the dial's proportions
    // change, this factor has to change with them.
    const double r = 0.32 * 400;
    auto green_at = [&](int deg) {
        // Turns compass degrees into drawing angles: north becomes -90 and east becomes 0.
        const QPointF c = QPointF(200, 200) + Params::polar_point(r, deg - 90);
        const QColor px(img.pixel(c.toPoint()));
        return px.green() > 200 && px.red() < 80 && px.blue() < 80;
    };
    for (int d : on)
        QVERIFY2(green_at(d), qPrintable(QStringLiteral("%1° not on the arc").arg(d)));
    for (int d : off)
        QVERIFY2(!green_at(d), qPrintable(QStringLiteral("%1° on the arc").arg(d)));
}

void Tst_Shading::screenshots()
{
    Shading_Fixture f(7);
    QVERIFY(f.ok);
    Rec r;
    r.m_azimuth_from = 300;
    r.m_azimuth_to = 60;
    r.m_temperature_enabled = 1;
    r.m_auto_lock_enabled = 1;
    f.tile->on_port_value(nullptr, 4, 135);
    f.tile->on_port_value(nullptr, 5, 45);
    f.tile->on_port_value(nullptr, 2, 42000);
    f.tile->on_port_value(nullptr, 11, 35);
    f.tile->on_port_value(nullptr, 0, 1);
    // Taken before open_params, which switches the tile to mode 1 and opens popups.
    QVERIFY(save_shot38(f.tile.get(), QStringLiteral("tile_view0")));
    QVERIFY(f.open_params(r.serialize()));
    QVERIFY(save_shot38(f.tile->m_popup_menu.data(), QStringLiteral("menu")));
    Params *p = f.params();
    for (int page = 0; page < 3; ++page) {
        p->m_page = page;
        QVERIFY(save_shot38(p, QStringLiteral("params_page%1").arg(page)));
    }
    p->close_popup();
    auto *g = f.tile->m_popup_groups.data();
    g->show_popup(true, 0.95f, true);
    QVERIFY(save_shot38(g, QStringLiteral("groups")));
    g->close_popup();
    auto *t = f.tile->m_popup_test.data();
    t->show_popup(true, 0.95f, true);
    QVERIFY(save_shot38(t, QStringLiteral("test")));
    t->close_popup();
    auto *h = f.tile->m_popup_house_state.data();
    h->show_popup(true, 0.95f, true);
    QVERIFY(save_shot38(h, QStringLiteral("grid")));
    h->close_popup();

    Shading_Fixture v(2, false, 200, 50);
    v.tile->m_record.m_list_param[6].m_str_value = "1";
    v.tile->apply_properties();
    QCOMPARE(v.tile->m_rect_caption, QRect(0, 0, 150, 50));
    // The icon square starts at x 150; with a margin of 5 pixels on each side, 40 x 40 remain,
    // from (155, 5) to (194, 44).
    QCOMPARE(v.tile->m_rect_icons, QRect(QPoint(155, 5), QPoint(194, 44)));
    v.tile->on_port_value(nullptr, 11, 256);
    QVERIFY(save_shot38(v.tile.get(), QStringLiteral("tile_view1")));
}

// The test class is declared in a source file, so its moc output has to be included below; without
// it the program would not link.
TARNO_TEST_MAIN(Tst_Shading)
#include "tst_shading.moc"
