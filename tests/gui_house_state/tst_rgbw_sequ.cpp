// The colour-sequence tile with its step list, step editor, default popup,
// colour selection and per-house-state grid, against the fake controller;
// and the offscreen shots under test-shots/rgbw_sequence/.
#include "house_state_test_support.h"

#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_sequ.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_sequ_color.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_sequ_popups.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace house_state_test;

using Sequ = CZT_Gui_Control_App_Hausstatus_RGBW_SEQU;

// Needed so that addColumn<ZT_Addr>() and QFETCH can carry an address in the test data table.
Q_DECLARE_METATYPE(ZT_Addr)

namespace {

// The block's key: the tile's parameter 10 holds it as the link, and the 601 and 602 texts start
// with it.
const QByteArray k_sequ_block = "{sequ-block-1}";

ZT_Addr sequ_addr(int port)
{
    // Ports 0 to 8 map to 6/0/1 to 6/0/9, so bus_value(6, 0, 3, ...) in the tests below feeds port
    // 2. Ports 0 and 1 are the block's inputs, 2 to 8 its outputs.
    return ZT_Addr(6, 0, port + 1);
}

// A type-933 block: inputs "Hausstatus Byte", "Sequenz start"; outputs
// "Rot" ... "Sequ. Nummer".
ZT_LOGIC_Control sequ_block(bool white = true)
{
    // With white false the fourth output, port 5, gets an empty address; the pin itself stays in
    // the list, so the ports after it keep their numbers.
    ZT_LOGIC_Control b;
    b.m_typ = 933;
    b.m_str_guid = k_sequ_block;
    b.m_str_name = "Wohnen";
    for (int i = 0; i < 2; ++i) {
        ZT_LOGIC_Control::_io io;
        io.io.set_address(sequ_addr(i));
        b.m_list_io_input.append(io);
    }
    for (int i = 0; i < 7; ++i) {
        ZT_LOGIC_Control::_io io;
        io.io.set_address(i == 3 && !white ? ZT_Addr() : sequ_addr(2 + i));
        b.m_list_io_output.append(io);
    }
    return b;
}

// A settings text of the sequence record with the steps.
QByteArray sequ_text(const QList<QByteArray> &steps, int endless = 1, int change_only = 1)
{
    // Starts from the record an empty text gives, so whatever is not set below has the values the
    // record class itself chooses.
    CTRL_Settings_Hausstatus_RGBW_SEQU rec;
    rec.parse(QByteArray());
    rec.m_endless = endless;
    rec.m_only_on_change = change_only;
    for (const QByteArray &s : steps)
        rec.m_step.append(parse_sequence_step(s));
    return rec.serialize();
}

// The step texts of a written record (fields from 71 on).
QList<QByteArray> sequ_steps_of(const QByteArray &text)
{
    QList<QByteArray> f = text.split('#');
    QList<QByteArray> out;
    // The steps end at the first empty field, so empty fields after the last step add nothing. A
    // text with fewer than 72 fields gives an empty list.
    for (int i = 71; i < f.size() && !f[i].isEmpty(); ++i)
        out.append(f[i]);
    return out;
}

bool save_sequ_shot(QWidget *w, const QString &name)
{
    // False when the widget gives no picture or the file cannot be saved. The picture's content is
    // not compared with anything.
    const QPixmap pm = w->grab();
    return !pm.isNull() && pm.save(tarno_test::shot_path(QStringLiteral("rgbw_sequence"), QStringLiteral("%1.png").arg(name)));
}

// A 300 x 300 sequence tile (view 0) linked to the block, shown and online.
struct Sequ_Fixture {
    // The addresses and the logic page are added before the tile is made, so that its parameter 10
    // finds a block to link to.
    explicit Sequ_Fixture(int view = 0, QSize size = QSize(300, 300), bool white = true)
    {
        for (int i = 0; i < 9; ++i)
            world.add_addr(6, 0, i + 1, "Sequenz " + QByteArray::number(i), 14);
        add_logic_page(world, "{logic-1}", {sequ_block(white)});
        ZT_GUI_Control r = tile_record(1526, size.width(), size.height());
        r.m_str_guid = "{sequ-tile}";
        r.m_str_font = "Arial,12,50,0";
        // Parameter 3 chooses the view: 0 centres the symbol over the text area, 1 puts it to the
        // right of the text.
        set_param(r, 3, QByteArray::number(view));
        set_param(r, 0, "Stimmung");
        set_param(r, 10, k_sequ_block);
        tile.reset(new Sequ(world.page(), r));
        tile->apply_properties();
        tile->show();
        // A constructor cannot report a failed test, so the result is kept and tests that need the
        // controller check ok first.
        ok = online.start();
        feed_messages(online, tile.get());
        online.m_watched = tile.get();
        // Drops what start-up has sent, so that a test's counts begin at zero.
        online.m_fake.clear_received();
    }
    // The tile goes first, while the world, the connection and the notices declared before it
    // still exist.
    ~Sequ_Fixture() { tile.reset(); }
    void ticks(int n, int ms = 100)
    {
        // Calls tick() directly, so a hold or a turn takes a known number of steps and no waiting.
        for (int i = 0; i < n; ++i)
            tile->tick(ms);
    }
    QPoint centre() const { return tile->m_rect_symbol.center().toPoint(); }
    // Opens the list the way a user does, by holding the symbol. The result is null if no popup
    // was made, and opening it sends a 600 request to the controller.
    CZT_RGBW_SEQU_Popup_List *open_list()
    {
        press(tile.get(), centre());
        ticks(Sequ::k_hold_ticks);
        release(tile.get(), centre());
        return tile->m_popup_list.data();
    }
    // A settings message is the block's key, a semicolon and the record text; the tile takes it
    // only for its own key.
    bool settings_arrive(const QByteArray &text) { return controller_sends(online, 601, k_sequ_block + ";" + text); }
    // The record texts sent with 602, without key and semicolon. A text for any other key turns
    // the whole result into one marker, so the comparison in the test fails. The tests count on
    // each call giving only what was sent since the one before.
    QList<QByteArray> written()
    {
        QList<QByteArray> out;
        for (const QByteArray &t : sent_texts(online, 602)) {
            if (!t.startsWith(k_sequ_block + ";"))
                return {"<other key>"};
            out.append(t.mid(k_sequ_block.size() + 1));
        }
        return out;
    }

    // The order of the members matters: online is built from world's host, so world has to stand
    // before it.
    Tile_World world;
    Online online{&world.m_host};
    Notices notices;
    std::unique_ptr<Sequ> tile;
    bool ok = true;
};

QPoint centre_of(const QRectF &r)
{
    return r.center().toPoint();
}

// The window's orientation as the test sets it; the rest as the world's host.
class Turned_Host : public Recording_Host {
public:
    // The popups ask the current host for the orientation; 1 stands for portrait and 2 for
    // landscape in grid_brush_text_data().
    int orientation() const override { return m_orientation; }
    int m_orientation = 2;
};

struct Host_Back {
    // Runs on every way out of the test, also when a QVERIFY returns early. Without it the global
    // host would go on pointing at a local object that is gone.
    ~Host_Back() { set_gui_host(host); }
    ZT_Gui_Host *host;
};

// Rows of painted pixels in r of the colour c.
int rows_of_colour(const QImage &img, const QRectF &r, QColor c)
{
    // Counts each row at most once, however many of its pixels match, so the result measures the
    // height of a drawn text and not its area.
    int rows = 0;
    // The rectangle is cut to the image, so one that reaches outside it reads no invalid pixels.
    for (int y = qMax(0, int(r.top())); y < qMin(img.height(), int(r.bottom())); ++y) {
        for (int x = qMax(0, int(r.left())); x < qMin(img.width(), int(r.right())); ++x) {
            const QColor p = img.pixelColor(x, y);
            // Each channel may be up to 23 off, which lets slightly blended pixels count as well.
            if (qAbs(p.red() - c.red()) < 24 && qAbs(p.green() - c.green()) < 24 && qAbs(p.blue() - c.blue()) < 24) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

} // namespace

class Tst_Rgbw_Sequ : public QObject {
    Q_OBJECT
private slots:
    // The registration has to come before gui_control_maker(1526) is asked for; once for the whole
    // run is enough.
    void initTestCase() { register_house_state_tiles(); }
    // Runs before every test and every data row, so each starts in the same mode whatever the one
    // before has left.
    void init() { g_app_mode = true; }
    void link();
    void factory_and_properties();
    void editor_link_menu_data();
    void editor_link_menu();
    void editor_without_blocks();
    void editor_play_notice();
    void layout_data();
    void layout();
    void tap_toggles();
    void hold_opens_list();
    void right_release_opens_list();
    void symbol_colour();
    void wind_back();
    void scene_mark();
    void list_before_601();
    void list_edit_and_ok();
    void list_follows_unedited_601();
    void other_key_and_1100();
    void list_endless_and_play();
    void list_scroll();
    void list_add_stops_at_64();
    void editor_follows_its_step();
    void step_time_keypad_data();
    void step_time_keypad();
    void grid_strip_text_colour();
    void default_popup();
    void colour_popup();
    void colour_popup_wheels();
    void grid_popup();
    void grid_brush_text_data();
    void grid_brush_text();
    void shots();
    void shot_view0();
};

void Tst_Rgbw_Sequ::link()
{
    Sequ_Fixture f;
    QVERIFY(f.ok);
    // The tile has no addresses of its own in its record; all nine come from the pins of the
    // linked block.
    for (int port = 0; port < 9; ++port)
        QCOMPARE(f.tile->get_addr(port), sequ_addr(port));
    QCOMPARE(f.tile->m_settings.get_guid(), k_sequ_block);
    QVERIFY(f.tile->m_white_linked && f.tile->m_saturation_linked);
    // Without a white pin the tile has no white channel.
    {
        // Port 5 has an empty address in this block, and that alone turns the white channel off.
        Sequ_Fixture g(0, QSize(300, 300), false);
        QVERIFY(!g.tile->m_white_linked);
    }
    // A new tile keeps the link "000000" and shows no notice in the operator window.
    Tile_World w;
    Sequ t(w.page(), tile_record(1526, 100, 100));
    t.apply_properties();
    t.show();
    QCOMPARE(t.link_guid(), QStringLiteral("000000"));
    // The settings take over the placeholder link as their key, so an unlinked tile has a key too,
    // just not one of a block.
    QCOMPARE(t.m_settings.get_guid(), QByteArray("000000"));
    Notices n;
    tap(&t, t.m_rect_symbol.center().toPoint());
    QVERIFY(n.texts.isEmpty());
}

void Tst_Rgbw_Sequ::factory_and_properties()
{
    Tile_World world;
    // The tile is made through the type number and not by its class, so this also covers the
    // registration.
    ZT_Gui_Control_Maker maker = gui_control_maker(1526);
    QVERIFY(maker);
    std::unique_ptr<CZT_Gui_Control> c(maker(world.page(), tile_record(1526, 100, 100)));
    QCOMPARE(QString::fromLatin1(c->metaObject()->className()), QStringLiteral("CZT_Gui_Control_App_Hausstatus_RGBW_SEQU"));
    QCOMPARE(c->help_page(), QStringLiteral("zt-gui-smartphone-hausstatus-rgbw-sequ.html"));
    QVERIFY(qobject_cast<CZT_Gui_Control_App_Hausstatus_RGBW_Base *>(c.get()));
    auto *t = qobject_cast<Sequ *>(c.get());
    QList<int> params;
    QStringList groups;
    for (const ZT_Property_Row &r : t->property_rows()) {
        params.append(r.param);
        groups.append(r.group);
        // A row's param is the index into the record's parameter list; a row without its
        // declaration there would have no stored value behind it.
        QCOMPARE(t->m_record.m_list_param[r.param].m_use_it, 1); // declared
    }
    // The order is the order of the rows in the editor. Parameter 10, the link, has no row: it is
    // set through the right-button menu, see editor_link_menu().
    QCOMPARE(params, (QList<int>{0, 1, 2, 3, 4, 5, 16, 17, 18}));
    // Rows 5 and 6 are the parameters 5 and 16, the point where one group ends and the next
    // begins.
    QCOMPARE(groups.mid(5, 2), (QStringList{QStringLiteral("Darstellung"), QStringLiteral("Popup")}));
    // The position in the list is the stored number: "Horizontal" is view 0 and "Vertikal" view 1,
    // as in layout_data().
    QCOMPARE(t->property_rows()[3].items, (QStringList{QStringLiteral("Horizontal"), QStringLiteral("Vertikal")}));
    // Undeclared indexes stay empty; the defaults.
    for (int i : {6, 7, 8, 9, 11, 12, 13, 14, 15})
        QVERIFY(t->m_record.m_list_param[i].m_use_it != 1);
    QCOMPARE(t->get_param(0), QStringLiteral("RGBW Sequenz"));
    QCOMPARE(t->get_param(16), QStringLiteral("434b51"));
    QVERIFY(t->m_animation && t->m_white_grey);
}

void Tst_Rgbw_Sequ::editor_link_menu_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("after");
    QTest::addColumn<ZT_Addr>("addr8");
    QTest::newRow("link") << QString::fromLatin1(k_sequ_block) << QString::fromLatin1(k_sequ_block) << sequ_addr(8);
    // Unlinking leaves an empty link, which differs from the "000000" of a new tile; both have
    // empty addresses.
    QTest::newRow("unlink") << QString::fromLatin1(k_logic_link_unlink) << QString() << ZT_Addr();
    // An empty choice stands for a menu closed without picking anything, so the link stays as it
    // was.
    QTest::newRow("nothing") << QString() << QStringLiteral("000000") << ZT_Addr();
}

void Tst_Rgbw_Sequ::editor_link_menu()
{
    QFETCH(QString, choice);
    QFETCH(QString, after);
    QFETCH(ZT_Addr, addr8);
    Editor_World ew;
    // The type-923 block comes first on the page, yet the menu has to show "1: Wohnen": other
    // types are left out before the entries are numbered.
    add_logic_page(ew.world, "{p1}", {make_block(923, "{d}", "D", {}), sequ_block()});
    Sequ tile(ew.world.page(), tile_record(1526, 100, 100));
    tile.apply_properties();
    tile.show();
    // Has to stand ready before the click, because the menu opens and is answered within it.
    Menu_Runner runner(choice);
    QTest::mouseClick(&tile, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(runner.runs, 1);
    QCOMPARE(runner.sub, QStringList{QStringLiteral("1: Wohnen")});
    QCOMPARE(runner.top, QStringList{QStringLiteral("Verknüpfung aufheben")});
    QCOMPARE(tile.link_guid(), after);
    // The link has to be in the parameter as well, since that is what a saved record keeps.
    QCOMPARE(tile.get_param(10), after);
    QCOMPARE(tile.get_addr(8), addr8);
    // Not in play: the right button opens no list.
    tile.tick(100);
    QVERIFY(!tile.m_popup_list);
}

void Tst_Rgbw_Sequ::editor_without_blocks()
{
    Editor_World ew;
    Notices notices;
    Sequ tile(ew.world.page(), tile_record(1526, 100, 100));
    tile.apply_properties();
    tile.show();
    Menu_Runner runner(QStringLiteral("{a}"));
    QTest::mouseClick(&tile, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    // The world has no logic page, so there is nothing to offer: a notice comes in place of an
    // empty menu.
    QCOMPARE(runner.runs, 0);
    QCOMPARE(notices.texts.size(), 1);
    QVERIFY(notices.texts[0].startsWith(QStringLiteral("Keine Logiken vom Typ Hausstatus RGBW Sequenz")));
}

void Tst_Rgbw_Sequ::editor_play_notice()
{
    Editor_World ew;
    ew.host.m_play = true;
    Notices notices;
    ZT_GUI_Control r = tile_record(1526, 100, 100);
    // An empty link, as left behind by "Verknüpfung aufheben", counts as not linked.
    set_param(r, 10, "");
    Sequ tile(ew.world.page(), r);
    tile.apply_properties();
    tile.show();
    QVERIFY(!tile.is_linked());
    tap(&tile, QPoint(50, 50));
    QCOMPARE(notices.texts.size(), 1);
    QVERIFY(notices.texts[0].startsWith(QStringLiteral("Keine Logik mit dem Bedienelement")));
    // The operator window says nothing.
    set_gui_host(&ew.world.m_host);
    tap(&tile, QPoint(50, 50));
    set_gui_host(&ew.host);
    QCOMPARE(notices.texts.size(), 1);
}

void Tst_Rgbw_Sequ::layout_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRectF>("text");
    QTest::addColumn<QRectF>("symbol");
    // View 0: the symbol is a square of the tile's height, centred: (400 - 100) / 2 = 150. The
    // text may use the whole tile.
    QTest::newRow("view 0") << 0 << QSize(400, 100) << QRectF(0, 0, 400, 100) << QRectF(150, 0, 100, 100);
    // View 1: a square of the height is cut off on the right, so the text keeps 300, and the
    // symbol sits in the square with a margin of 10: 310 to 390.
    QTest::newRow("view 1") << 1 << QSize(400, 100) << QRectF(0, 0, 300, 100) << QRectF(310, 10, 80, 80);
}

void Tst_Rgbw_Sequ::layout()
{
    QFETCH(int, view);
    QFETCH(QSize, size);
    QFETCH(QRectF, text);
    QFETCH(QRectF, symbol);
    // The layout needs no controller, so ok is not checked here.
    Sequ_Fixture f(view, size);
    QCOMPARE(f.tile->m_rect_text, text);
    QCOMPARE(f.tile->m_rect_symbol, symbol);
}

void Tst_Rgbw_Sequ::tap_toggles()
{
    Sequ_Fixture f;
    QVERIFY(f.ok);
    tap(f.tile.get(), f.centre());
    // Port 1 is the start input "Sequenz start" of the block.
    QCOMPARE(f.online.writes_to(sequ_addr(1)), QList<int>{1});
    // The tile counts as running at once, before the bus has confirmed it.
    QVERIFY(f.tile->running());
    // The bus says running: the next tap stops it.
    QVERIFY(f.online.bus_value(6, 0, 2, 1, 14));
    tap(f.tile.get(), f.centre());
    QCOMPARE(f.online.writes_to(sequ_addr(1)), QList<int>{0});
    QVERIFY(!f.tile->running());
    // A tap beside the symbol does nothing.
    Sequ_Fixture g(1, QSize(400, 100));
    // (150, 50) lies in the text area, which ends at x = 300.
    tap(g.tile.get(), QPoint(150, 50));
    QCOMPARE(g.online.writes_total(), 0);
}

void Tst_Rgbw_Sequ::hold_opens_list()
{
    Sequ_Fixture f;
    QVERIFY(f.ok);
    press(f.tile.get(), f.centre());
    // One tick short of the hold time; the next one has to open the list while the button is still
    // down.
    f.ticks(Sequ::k_hold_ticks - 1);
    QVERIFY(!f.tile->m_popup_list);
    f.ticks(1);
    QVERIFY(f.tile->m_popup_list && f.tile->m_popup_list->isVisible());
    release(f.tile.get(), f.centre());
    // Opening the list asks the controller for the block's settings, with the bare key as the
    // text.
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_sequ_block});
    // The hold fired: the release does not toggle.
    QCOMPARE(f.online.writes_to(sequ_addr(1)), QList<int>{});
    // A press moved away cancels the hold.
    f.tile->m_popup_list->hide();
    press(f.tile.get(), f.centre());
    // The pointer leaves by 30 pixels downwards. The popup object still exists from before, so its
    // visibility is checked and not its pointer.
    move(f.tile.get(), f.centre() + QPoint(0, 30));
    f.ticks(Sequ::k_hold_ticks + 1);
    QVERIFY(!f.tile->m_popup_list->isVisible());
    release(f.tile.get(), f.centre() + QPoint(0, 30));
}

void Tst_Rgbw_Sequ::right_release_opens_list()
{
    Sequ_Fixture f;
    QVERIFY(f.ok);
    send_mouse(f.tile.get(), QEvent::MouseButtonPress, f.centre(), Qt::RightButton);
    send_mouse(f.tile.get(), QEvent::MouseButtonRelease, f.centre(), Qt::RightButton);
    // The release only notes the wish; the popup is opened from the next tick and not from within
    // the mouse event.
    QVERIFY(!f.tile->m_popup_list);
    f.ticks(1);
    QVERIFY(f.tile->m_popup_list && f.tile->m_popup_list->isVisible());
}

void Tst_Rgbw_Sequ::symbol_colour()
{
    Sequ_Fixture f;
    QVERIFY(f.ok);
    QVERIFY(f.online.bus_value(6, 0, 6, 50, 14)); // white 50 %
    // 50 % becomes 128 because percent_to_byte() rounds 127.5 up, and the white is shown as an
    // equal grey.
    QCOMPARE(f.tile->symbol_colour(), QColor(128, 128, 128));
    f.tile->m_white_grey = false;
    // Without the grey option white is left out, and red, green and blue are all still 0.
    QCOMPARE(f.tile->symbol_colour(), QColor(0, 0, 0));
    QVERIFY(f.online.bus_value(6, 0, 3, 100, 14)); // red 100 %
    f.tile->m_white_grey = true;
    // White is still at 50 % here, but it does not lighten the red: the grey does not mix with a
    // real colour.
    QCOMPARE(f.tile->symbol_colour(), QColor(255, 0, 0));
}

void Tst_Rgbw_Sequ::wind_back()
{
    Sequ_Fixture f;
    f.tile->m_angle = 350;
    QList<double> seen;
    // The way back from 350 takes 29 ticks, so the limit of 30 is enough and still ends the loop
    // if the angle got stuck.
    for (int i = 0; i < 30 && f.tile->m_angle > 0; ++i) {
        f.ticks(1);
        seen.append(f.tile->m_angle);
    }
    // 15 a tick down to 20, then 5 a tick down to 10, then 2, then 0.
    QList<double> want;
    for (double a = 335; a >= 20; a -= 15)
        want.append(a);
    // The speeds change at 20 and at 10: 20 goes to 15 and 10, then 8, 6, 4, 2 and 0. The angle
    // lands on 0 and never goes below it.
    want << 15 << 10 << 8 << 6 << 4 << 2 << 0;
    QCOMPARE(seen, want);
    // Running in play: 3 degrees a tick, 0 again after a turn.
    f.tile->m_running = 1;
    f.tile->m_angle = 357;
    f.ticks(1);
    // 357 + 3 = 360 is a whole turn and is stored as 0, so the angle stays below 360.
    QCOMPARE(f.tile->m_angle, 0.0);
    f.ticks(2);
    QCOMPARE(f.tile->m_angle, 6.0);
}

void Tst_Rgbw_Sequ::scene_mark()
{
    // View 1: the box lies outside the symbol and still toggles the mark.
    Sequ_Fixture f(1, QSize(400, 100));
    QVERIFY(f.ok);
    // Mode 2 gives the tile a mark box; a tap on the box then sets or clears the mark and writes
    // nothing to the bus.
    f.tile->m_mode = 2;
    const QPoint box = f.tile->box_rect().center().toPoint();
    QVERIFY(!f.tile->m_rect_symbol.contains(box));
    tap(f.tile.get(), box);
    QVERIFY(f.tile->is_checked());
    tap(f.tile.get(), box);
    QVERIFY(!f.tile->is_checked());
    QCOMPARE(f.online.writes_total(), 0);
}

void Tst_Rgbw_Sequ::list_before_601()
{
    Sequ_Fixture f;
    QVERIFY(f.ok);
    CZT_RGBW_SEQU_Popup_List *l = f.open_list();
    QVERIFY(l);
    // The list opens at once, but stays in the loading state until a 601 with the block's key has
    // arrived.
    QVERIFY(l->loading());
    f.online.m_fake.clear_received();
    // Endless, play and add have to do nothing while loading: an edit would start from an empty
    // record, and writing that would wipe the block's steps.
    tap(l, centre_of(l->m_rect_endless));
    tap(l, centre_of(l->m_rect_play));
    tap(l, centre_of(l->m_rect_add));
    QVERIFY(l->isVisible());
    // OK still closes the popup in this state, but sends no 602.
    tap(l, centre_of(l->m_rect_ok));
    QVERIFY(f.written().isEmpty());
    QVERIFY(!l->isVisible());
    // OK says why nothing was written.
    QCOMPARE(f.notices.texts, QStringList{CZT_Gui_Control_Popup_Hausstatus_Brush::not_loaded_text()});
    QVERIFY(l->shown().m_step.isEmpty());
    QVERIFY(!f.tile->running());
    QCOMPARE(f.online.writes_to(sequ_addr(1)), QList<int>{});
}

void Tst_Rgbw_Sequ::list_edit_and_ok()
{
    Sequ_Fixture f;
    QVERIFY(f.ok);
    CZT_RGBW_SEQU_Popup_List *l = f.open_list();
    // A step text is red/green/blue/white, one more number, the time in seconds and the kind of
    // change. "10/20/30/0/0/5/0" has 5 s and kind 0, "Überblenden".
    QVERIFY(f.settings_arrive(sequ_text({"10/20/30/0/0/5/0", "0/0/100/50/0/2/1", "50/50/0/0/0/8/2"})));
    QVERIFY(!l->loading());
    QCOMPARE(l->shown().m_step.size(), 3);
    // The down arrow of row 0 swaps steps 0 and 1; the up arrow of row 0 does nothing.
    const QRectF r0 = l->row_rect_at(0);
    // The arrows sit at the right end of a row, down in the lower corner and up in the upper one,
    // so a point 3 pixels inside hits them.
    tap(l, QPoint(int(r0.right() - 3), int(r0.bottom() - 3)));
    QCOMPARE(format_sequence_step(l->shown().m_step[0]), QByteArray("0/0/100/50/0/2/1"));
    tap(l, QPoint(int(r0.right() - 3), int(r0.top() + 3)));
    QCOMPARE(format_sequence_step(l->shown().m_step[0]), QByteArray("0/0/100/50/0/2/1"));
    // The last row's down arrow does nothing either.
    const QRectF r2 = l->row_rect_at(2);
    tap(l, QPoint(int(r2.right() - 3), int(r2.bottom() - 3)));
    QCOMPARE(format_sequence_step(l->shown().m_step[2]), QByteArray("50/50/0/0/0/8/2"));
    // Add with the light at 100/0/0: step 100/0/0, 4 s, Direkt, editor on it.
    QVERIFY(f.online.bus_value(6, 0, 3, 100, 14));
    tap(l, centre_of(l->m_rect_add));
    QCOMPARE(l->shown().m_step.size(), 4);
    QCOMPARE(format_sequence_step(l->shown().m_step[3]), QByteArray("100/0/0/0/0/4/1"));
    CZT_RGBW_SEQU_Popup_Sequ_Edit *e = l->m_editor.data();
    QVERIFY(e && e->isVisible());
    QCOMPARE(e->step_index(), 3);
    // Time 70000 is limited to 65000 by the keypad.
    tap(e, centre_of(e->m_rect_time));
    QVERIFY(e->m_keyboard && e->m_keyboard->isVisible());
    QCOMPARE(e->m_keyboard->m_str_input, QStringLiteral("4"));
    // Put in without the keys, to go past any check made while typing; the limit has to hold when
    // OK is pressed.
    e->m_keyboard->m_str_input = QStringLiteral("70000");
    e->m_keyboard->key_pressed(CZT_Gui_Control_Popup_Keyboard_10::Key_Ok);
    e->m_keyboard->key_released(CZT_Gui_Control_Popup_Keyboard_10::Key_Ok);
    // The editor changes the list's copy at once, before its own OK has been pressed.
    QCOMPARE(l->shown().m_step[3].m_transition, 65000.0);
    // Kind "Überblenden".
    tap(e, centre_of(e->m_rect_kind_box[0]));
    // Box 0 stores kind 0, replacing the 1 that a new step starts with.
    QCOMPARE(l->shown().m_step[3].m_change_type, 0);
    tap(e, centre_of(e->m_rect_ok));
    QVERIFY(!e->isVisible());
    // Delete step 1 through its editor.
    tap(l, centre_of(l->row_rect_at(1).adjusted(0, 0, -l->row_rect_at(1).width() / 2, 0)));
    QVERIFY(e->isVisible());
    // The editor is the same object as before, now set to another step.
    QCOMPARE(e->step_index(), 1);
    tap(e, centre_of(e->m_rect_delete));
    QVERIFY(!e->isVisible());
    // Traced with the steps as A, B, C: the swap gives B, A, C, the add gives B, A, C, D, and
    // deleting step 1 leaves B, C, D.
    QCOMPARE(l->shown().m_step.size(), 3);
    // Nothing sent before OK; the tile's record is unchanged.
    QVERIFY(f.written().isEmpty());
    QCOMPARE(f.tile->m_settings.m_step.size(), 3);
    tap(l, centre_of(l->m_rect_ok));
    QVERIFY(!l->isVisible());
    const QList<QByteArray> w = f.written();
    QCOMPARE(w.size(), 1);
    QCOMPARE(sequ_steps_of(w[0]),
             (QList<QByteArray>{"0/0/100/50/0/2/1", "50/50/0/0/0/8/2", "100/0/0/0/0/65000/0"}));
    // Field 70 is the endless flag; sequ_text() has set it to 1 and nothing here has changed it.
    QCOMPARE(field(w[0], 70), QByteArray("1"));
    QCOMPARE(f.tile->m_settings.m_step.size(), 3);
}

void Tst_Rgbw_Sequ::list_follows_unedited_601()
{
    Sequ_Fixture f;
    QVERIFY(f.ok);
    CZT_RGBW_SEQU_Popup_List *l = f.open_list();
    QVERIFY(f.settings_arrive(sequ_text({"1/0/0/0/0/4/1"})));
    // A second 601 replaces the copy completely as long as the user has changed nothing.
    QVERIFY(f.settings_arrive(sequ_text({"2/0/0/0/0/4/1", "3/0/0/0/0/4/1"})));
    QCOMPARE(l->shown().m_step.size(), 2); // unedited: follows
    // From this first edit on, messages reach only the tile's record; otherwise they would throw
    // away what the user is doing.
    tap(l, centre_of(l->m_rect_endless));   // an edit
    QVERIFY(f.settings_arrive(sequ_text({"9/0/0/0/0/4/1"})));
    QCOMPARE(l->shown().m_step.size(), 2); // edited: kept
    QCOMPARE(l->shown().m_endless, 0);
    QCOMPARE(f.tile->m_settings.m_step.size(), 1);
    // The close box drops the edits; the next show starts from the tile's record.
    l->close_popup();
    QVERIFY(f.written().isEmpty());
    l = f.open_list();
    QCOMPARE(format_sequence_step(l->shown().m_step[0]), QByteArray("9/0/0/0/0/4/1"));
    QCOMPARE(l->shown().m_endless, 1);
}

void Tst_Rgbw_Sequ::other_key_and_1100()
{
    Sequ_Fixture f;
    QVERIFY(f.ok);
    CZT_RGBW_SEQU_Popup_List *l = f.open_list();
    QVERIFY(f.settings_arrive(sequ_text({"1/0/0/0/0/4/1"})));
    // Another block's 601 changes neither the tile nor the list.
    QVERIFY(controller_sends(f.online, 601, "{other};" + sequ_text({"5/0/0/0/0/4/1", "6/0/0/0/0/4/1"})));
    // The key is compared before the text is used, because the controller can send the settings of
    // other blocks to the same window.
    QCOMPARE(f.tile->m_settings.m_step.size(), 1);
    QCOMPARE(l->shown().m_step.size(), 1);
    // Link lost: edits are refused and the next show asks again.
    local_message(f.tile.get(), 1100);
    QVERIFY(!f.tile->m_settings.is_received());
    QVERIFY(l->loading());
    tap(l, centre_of(l->m_rect_add));
    QCOMPARE(l->shown().m_step.size(), 1);
    l->close_popup();
    // Drops the request of the first opening, so the 600 checked below can only come from the
    // second one.
    f.online.m_fake.clear_received();
    l = f.open_list();
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_sequ_block});
}

void Tst_Rgbw_Sequ::list_endless_and_play()
{
    Sequ_Fixture f;
    QVERIFY(f.ok);
    CZT_RGBW_SEQU_Popup_List *l = f.open_list();
    QVERIFY(f.settings_arrive(sequ_text({"1/0/0/0/0/4/1"})));
    f.online.m_fake.clear_received();
    // Stopped: endless is only an edit.
    tap(l, centre_of(l->m_rect_endless));
    QVERIFY(f.written().isEmpty());
    // Play writes the copy and starts.
    tap(l, centre_of(l->m_rect_play));
    QList<QByteArray> w = f.written();
    QCOMPARE(w.size(), 1);
    // Play sends the edited copy together with the start; otherwise the block would run the old
    // steps.
    QCOMPARE(field(w[0], 70), QByteArray("0"));
    QCOMPARE(f.online.writes_to(sequ_addr(1)), QList<int>{1});
    QVERIFY(f.tile->running());
    // Running: endless is sent at once.
    tap(l, centre_of(l->m_rect_endless));
    w = f.written();
    QCOMPARE(w.size(), 1);
    // The flag goes back to 1. While the sequence runs, each tap on endless writes the whole
    // record without waiting for OK.
    QCOMPARE(field(w[0], 70), QByteArray("1"));
    // Play again stops, nothing written.
    tap(l, centre_of(l->m_rect_play));
    QCOMPARE(f.online.writes_to(sequ_addr(1)), QList<int>{0});
    QVERIFY(f.written().isEmpty());
    // The running row turns, the others wind back.
    f.tile->m_running = 1;
    // Step numbers count from 0 here, so row 0 is the running one; two ticks at 3 degrees give 6.
    f.tile->m_step_number = 0;
    f.ticks(2);
    QCOMPARE(l->m_angles.value(0), 6.0);
}

void Tst_Rgbw_Sequ::list_scroll()
{
    Sequ_Fixture f;
    QVERIFY(f.ok);
    CZT_RGBW_SEQU_Popup_List *l = f.open_list();
    QVERIFY(f.settings_arrive(sequ_text({"1/0/0/0/0/4/1", "2/0/0/0/0/4/1", "3/0/0/0/0/4/1", "4/0/0/0/0/4/1"})));
    const QPoint p0 = centre_of(l->row_rect_at(1));
    press(l, p0);
    // A move of 100 pixels makes this a drag; a plain tap at the same spot would open the editor
    // of row 1.
    move(l, p0 - QPoint(0, 100));
    release(l, p0 - QPoint(0, 100));
    QCOMPARE(l->m_scroll, 0); // four steps do not scroll
    QVERIFY(!l->m_editor);    // a drag opens no editor
    // Scrolling is no edit, so the unedited list still takes over the fifth step.
    QVERIFY(f.settings_arrive(sequ_text({"1/0/0/0/0/4/1", "2/0/0/0/0/4/1", "3/0/0/0/0/4/1", "4/0/0/0/0/4/1",
                                         "5/0/0/0/0/4/1"})));
    press(l, p0);
    // The way is cut into small moves, as a real drag sends them, and at 1000 pixels it goes
    // further than the list can scroll.
    for (int i = 1; i <= 20; ++i)
        move(l, p0 - QPoint(0, 50 * i));
    release(l, p0 - QPoint(0, 1000));
    // The offset is 0 or negative. It stops at the height of all five rows less 2, so a sliver of
    // the last row stays in view.
    QCOMPARE(l->m_scroll, -int(float(5 * l->m_rect_row.height() - 2)));
    QVERIFY(!l->m_editor);
    press(l, p0);
    move(l, p0 + QPoint(0, 5000));
    release(l, p0 + QPoint(0, 5000));
    // Pulling far down ends at 0; the first row never leaves the top.
    QCOMPARE(l->m_scroll, 0);
    // The wheel steps by a third of its delta.
    QWheelEvent we(QPointF(p0), QPointF(l->mapToGlobal(p0)), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(l, &we);
    // -120 / 3 = -40: turning the wheel towards the user moves the rows up.
    QCOMPARE(l->m_scroll, -40);
}

void Tst_Rgbw_Sequ::list_add_stops_at_64()
{
    Sequ_Fixture f;
    QVERIFY(f.ok);
    CZT_RGBW_SEQU_Popup_List *l = f.open_list();
    QList<QByteArray> steps;
    // One step short of the limit, so that the first add still works and the second is refused.
    for (int i = 0; i < 63; ++i)
        steps.append("1/2/3/0/0/4/1");
    QVERIFY(f.settings_arrive(sequ_text(steps)));
    tap(l, centre_of(l->m_rect_add));
    QCOMPARE(l->shown().m_step.size(), 64);
    // Each add opens the editor on the new step; it is put away before the next tap.
    l->m_editor->hide();
    tap(l, centre_of(l->m_rect_add));
    QCOMPARE(l->shown().m_step.size(), 64);
    tap(l, centre_of(l->m_rect_ok));
    const QList<QByteArray> w = f.written();
    QCOMPARE(w.size(), 1);
    // All 64 steps have to be in the text; the parse below then shows that none is lost on reading
    // either.
    QCOMPARE(sequ_steps_of(w[0]).size(), 64);
    // What was written is what the next parse reads.
    CTRL_Settings_Hausstatus_RGBW_SEQU back;
    back.parse(w[0]);
    QCOMPARE(back.m_step.size(), 64);
}

void Tst_Rgbw_Sequ::editor_follows_its_step()
{
    Sequ_Fixture f;
    QVERIFY(f.ok);
    CZT_RGBW_SEQU_Popup_List *l = f.open_list();
    QVERIFY(f.settings_arrive(sequ_text({"1/0/0/0/0/4/1", "2/0/0/0/0/4/1", "3/0/0/0/0/4/1"})));
    // Opens the editor directly; the way over a tap on the row is covered by step_time_keypad().
    l->edit_step(2);
    CZT_RGBW_SEQU_Popup_Sequ_Edit *e = l->m_editor.data();
    QVERIFY(e->isVisible());
    // A move takes the editor's step along.
    QVERIFY(l->swap_steps(1));
    QCOMPARE(e->step_index(), 1);
    // The index alone could be right by chance; the text proves that the editor still holds the
    // step it was opened on.
    QCOMPARE(format_sequence_step(*e->step()), QByteArray("3/0/0/0/0/4/1"));
    l->close_popup();
    e->hide();
    // An unedited copy follows a 601 with fewer steps: the editor on a
    // step that is gone hides.
    l = f.open_list();
    // Opening the editor is no edit, so the copy still follows the next 601, which leaves a single
    // step.
    l->edit_step(2);
    QVERIFY(e->isVisible());
    QVERIFY(f.settings_arrive(sequ_text({"7/0/0/0/0/4/1"})));
    QVERIFY(!e->isVisible());
    // With its step gone the editor gives a null step and refuses to edit, so callers have to
    // check step() before using it.
    QVERIFY(!e->step());
    QVERIFY(!e->edit());
}

void Tst_Rgbw_Sequ::step_time_keypad_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("time");
    QTest::newRow("12") << "12" << 12.0;
    // 65000 is the upper end of the keypad's range; a larger number is cut to it and not refused.
    QTest::newRow("70000, held by the keypad") << "70000" << 65000.0;
    // Only an unsigned whole number counts; anything else gives 0.
    QTest::newRow("7.5") << "7.5" << 0.0;
}

// The step's time typed on the keypad of the step editor.
void Tst_Rgbw_Sequ::step_time_keypad()
{
    QFETCH(QString, keys);
    QFETCH(double, time);
    Sequ_Fixture f;
    QVERIFY(f.ok);
    CZT_RGBW_SEQU_Popup_List *l = f.open_list();
    QVERIFY(f.settings_arrive(sequ_text({"10/20/30/0/0/5/0"})));
    const QRectF r0 = l->row_rect_at(0);
    tap(l, centre_of(r0.adjusted(0, 0, -r0.width() / 2, 0)));
    CZT_RGBW_SEQU_Popup_Sequ_Edit *e = l->m_editor.data();
    QVERIFY(e && e->isVisible());
    QCOMPARE(e->step_index(), 0);
    tap(e, centre_of(e->m_rect_time));
    QVERIFY(e->m_keyboard && e->m_keyboard->isVisible());
    // The keypad starts with the present time, the 5 in "10/20/30/0/0/5/0".
    QCOMPARE(e->m_keyboard->m_str_input, QStringLiteral("5"));
    type_on_keypad(e->m_keyboard, keys);
    QVERIFY(!e->m_keyboard->isVisible());
    // The time is in the list's copy as soon as the keypad has closed; the editor's own OK is not
    // needed.
    QCOMPARE(l->shown().m_step[0].m_transition, time);
}

// The strip's texts in the popup text colour (parameter 18).
void Tst_Rgbw_Sequ::grid_strip_text_colour()
{
    Sequ_Fixture f;
    QVERIFY(f.ok);
    set_param(f.tile->m_record, 18, "0000ff");
    // Changing the parameter alone is not enough; the tile reads its parameters in
    // apply_properties().
    f.tile->apply_properties();
    // In mode 1 a tap on the symbol opens the grid per house state and does not start the
    // sequence.
    f.tile->m_mode = 1;
    tap(f.tile.get(), f.centre());
    auto *g = f.tile->m_popup_house_state.data();
    QVERIFY(g && g->isVisible());
    const QColor blue(0, 0, 255);
    // Brush off: "------------"; the change label.
    QVERIFY(!g->m_brush_on);
    QImage img = g->grab().toImage();
    QVERIFY(rows_of_colour(img, g->m_rect_brush_text, blue) > 0);
    QVERIFY(rows_of_colour(img, g->m_rect_change_label, blue) > 0);
    // Brush on, not active: "inaktiv".
    tap(g, centre_of(g->m_rect_brush_box));
    // Switching the brush on makes it active; the tap on its text then turns it to "inaktiv".
    tap(g, centre_of(g->m_rect_brush_text));
    QVERIFY(g->m_brush_on && !g->m_brush_active);
    QVERIFY(save_sequ_shot(g, QStringLiteral("grid_strip_inaktiv")));
    // A new picture is needed, because the first one was taken before the brush changed.
    img = g->grab().toImage();
    QVERIFY(rows_of_colour(img, g->m_rect_brush_text, blue) > 0);
}

void Tst_Rgbw_Sequ::default_popup()
{
    Sequ_Fixture f;
    QVERIFY(f.ok);
    CZT_RGBW_SEQU_Popup_List *l = f.open_list();
    QVERIFY(f.settings_arrive(sequ_text({"1/0/0/0/0/4/1", "2/0/0/0/0/4/1"})));
    tap(l, centre_of(l->m_rect_dots));
    CZT_RGBW_SEQU_Default *d = l->m_default.data();
    QVERIFY(d && d->isVisible());
    // Stores the two steps shown in the list as the default. It belongs to the settings class and
    // not to this tile, as the static has_default() shows.
    tap(d, centre_of(d->m_rect_save));
    QVERIFY(!d->isVisible());
    QVERIFY(CTRL_Settings_Hausstatus_RGBW_SEQU::has_default());
    // Brings the list down to one step, so that the two steps after loading can only come from the
    // default.
    QVERIFY(f.settings_arrive(sequ_text({"5/0/0/0/0/4/1"})));
    QCOMPARE(l->shown().m_step.size(), 1);
    tap(l, centre_of(l->m_rect_dots));
    tap(d, centre_of(d->m_rect_load));
    QVERIFY(!d->isVisible());
    QCOMPARE(l->shown().m_step.size(), 2);
    QCOMPARE(format_sequence_step(l->shown().m_step[1]), QByteArray("2/0/0/0/0/4/1"));
    // Loading changes just the copy; the controller gets it with the list's OK.
    QVERIFY(f.written().isEmpty());
}

void Tst_Rgbw_Sequ::colour_popup()
{
    Sequ_Fixture f;
    QVERIFY(f.ok);
    CZT_RGBW_SEQU_Popup_List *l = f.open_list();
    QVERIFY(f.settings_arrive(sequ_text({"0/100/0/30/0/4/1"})));
    l->edit_step(0);
    CZT_RGBW_SEQU_Popup_Sequ_Edit *e = l->m_editor.data();
    tap(e, centre_of(e->m_rect_symbol));
    CZT_RGBW_SEQU_Popup_Sel_Color *c = e->m_colour.data();
    QVERIFY(c && c->isVisible());
    QCOMPARE(c->m_colour_current, QColor(0, 255, 0));
    // The white share of the step goes to its own wheel and is not part of the colour (0, 255, 0).
    QCOMPARE(c->m_wheel_white.value, 30.0);
    f.online.m_fake.clear_received();
    // Unchanged: the tick writes nothing.
    f.ticks(1, 300);
    QCOMPARE(f.online.writes_total(), 0);
    // A preset: red, saturation 50, sliders follow; written once on the next 300 ms tick.
    tap(c, centre_of(c->m_rect_preset[0]));
    QCOMPARE(c->m_colour_current, QColor(255, 0, 0));
    // A pure colour is the middle of the saturation scale; the tolerance allows for rounding in
    // the conversion.
    QVERIFY(qAbs(c->m_wheel_saturation.value - 50) < 0.5);
    QCOMPARE(c->m_slider[0].value, 100.0);
    QCOMPARE(c->m_slider[1].value, 0.0);
    f.ticks(1, 100);
    // The 100 ms are less than the 300 ms interval, so a quick series of changes does not flood
    // the bus.
    QCOMPARE(f.online.writes_total(), 0);
    f.ticks(1, 300);
    // Ports 2 to 6 get one write each. White keeps the 30 of the step, although the preset has
    // changed the colour.
    const struct {
        int port;
        int value;
    } want[] = {{2, 100}, {3, 0}, {4, 0}, {5, 30}, {6, 0}};
    // The 2000 goes out after the writes on the same connection, so once the controller has it,
    // all writes have arrived as well. Counting earlier could miss some.
    f.online.m_client.send_cmd(2000);
    QVERIFY(f.online.m_fake.wait_for_message(2000));
    QCOMPARE(f.online.m_fake.count(13), 5);
    for (const auto &w : want) {
        QList<int> got;
        for (const tt::Fake_Message &m : f.online.m_fake.received(13)) {
            ZT_Addr_Tgm t;
            t.assign_wire(m.payload.constData(), m.payload.size());
            if (t.m_addr_group == sequ_addr(w.port))
                got.append(uchar(m.payload[44]));
        }
        QCOMPARE(got, QList<int>{w.value});
    }
    f.online.m_fake.clear_received();
    f.ticks(1, 300);
    tap(c, centre_of(c->m_rect_preset[0])); // the same colour again
    f.ticks(1, 300);
    // The last colour sent is remembered, so picking the same preset again writes nothing.
    QCOMPARE(f.online.writes_total(), 0);
    // Black and white presets give saturation 100 and 0.
    tap(c, centre_of(c->m_rect_preset[3]));
    QCOMPARE(c->m_wheel_saturation.value, 100.0);
    tap(c, centre_of(c->m_rect_preset[4]));
    QCOMPARE(c->m_wheel_saturation.value, 0.0);
    // A tap on the canvas outside the disc keeps the colour; inside picks.
    tap(c, QPoint(int(c->m_rect_main.x() + 2), int(c->m_rect_main.y() + 2)));
    QCOMPARE(c->m_colour_current, QColor(255, 255, 255));
    // A point outside the canvas gives the present colour back, white from the preset before, so a
    // drag that leaves the canvas does not change it.
    QCOMPARE(c->pick_colour(QPointF(c->m_rect_main.right() + 50, c->m_rect_main.y())), QColor(255, 255, 255));
    // A twentieth of the width inside the right edge, at half height: still on the disc and near
    // its rim, where the colours are strong.
    const QPointF near_right(c->m_rect_main.right() - c->m_rect_main.width() * 0.05, c->m_rect_main.center().y());
    tap(c, near_right.toPoint());
    QVERIFY2(c->m_colour_current.red() > 200 && c->m_colour_current.blue() < 80,
             qPrintable(c->m_colour_current.name()));
    // Detail sliders: green slider to the top.
    tap(c, centre_of(c->m_rect_tab_detail));
    QVERIFY(c->m_detail);
    const QRectF gb = c->m_slider[1].bar;
    // The top edge of a slider is 100 %, which makes green 255.
    tap(c, QPoint(int(gb.center().x()), int(gb.top())));
    QCOMPARE(c->m_colour_current.green(), 255);
    // The keypad of the green slider's text starts with its value.
    tap(c, centre_of(c->m_slider[1].text_rect));
    QVERIFY(c->m_keyboard && c->m_keyboard->isVisible());
    // The keypad is shared by several fields; the tag tells which one gets the number when OK is
    // pressed.
    QCOMPARE(c->m_keyboard->m_str_tag, QStringLiteral("m_slider_pos_g"));
    QCOMPARE(c->m_keyboard->m_str_input, QStringLiteral("100"));
    c->m_keyboard->hide();
    tap(c, centre_of(c->m_rect_tab_detail));
    // Kept after the slider has been moved, because this is the colour that OK has to bring into
    // the step.
    const QColor taken = c->m_colour_current;
    tap(c, centre_of(c->m_rect_ok));
    QVERIFY(!c->isVisible());
    const CTRL_Rgbw_Sequ_Step &s = l->shown().m_step[0];
    // The step stores percent, so the 0 to 255 channel goes through byte_to_percent(); green at
    // 255 gives exactly 100.
    QCOMPARE(s.m_red, Sequ::byte_to_percent(taken.red()));
    QCOMPARE(s.m_green, 100.0);
    QCOMPARE(s.m_white, 30.0);
}

void Tst_Rgbw_Sequ::colour_popup_wheels()
{
    Sequ_Fixture f(0, QSize(300, 300), false);
    QVERIFY(f.ok);
    CZT_RGBW_SEQU_Popup_List *l = f.open_list();
    QVERIFY(f.settings_arrive(sequ_text({"100/0/0/0/0/4/1"})));
    l->edit_step(0);
    CZT_RGBW_SEQU_Popup_Sequ_Edit *e = l->m_editor.data();
    tap(e, centre_of(e->m_rect_symbol));
    CZT_RGBW_SEQU_Popup_Sel_Color *c = e->m_colour.data();
    // Without a white address the "Weiß" tab does not switch.
    tap(c, centre_of(c->m_rect_tab_white));
    // Mode 1 would be the white wheel, but the block in this test has no white pin.
    QCOMPARE(c->m_mode, 0);
    tap(c, centre_of(c->m_rect_tab_saturation));
    QCOMPARE(c->m_mode, 2);
    // The saturation wheel: the ring at 3 o'clock gives 25.
    const QRectF m = c->m_rect_main;
    // 0.08 of the width from the edge is 0.42 of the width from the centre, 84 % of the outer
    // radius and so inside the ring.
    const QPoint ring(int(m.right() - m.width() * 0.08), int(m.center().y()));
    tap(c, ring);
    // The point is cut to whole pixels, which moves the angle a little; hence the wide tolerance.
    QVERIFY(qAbs(c->m_wheel_saturation.value - 25) < 1.5);
    // 25 lies halfway between white at 0 and the pure colour at 50, so the red has to be clearly
    // lighter now.
    QVERIFY(c->m_colour_current.lightnessF() > 0.7);
    // The centre field opens the keypad with "%" and 0 to 100.
    tap(c, centre_of(m));
    QVERIFY(c->m_keyboard && c->m_keyboard->isVisible());
    QCOMPARE(c->m_keyboard->m_str_tag, QStringLiteral("m_wheel_pos_saettigung"));
    QCOMPARE(c->m_keyboard->m_str_suffix, QStringLiteral("%"));
    QCOMPARE(c->m_keyboard->m_range_min, 0.0);
    QCOMPARE(c->m_keyboard->m_range_max, 100.0);
    c->m_keyboard->m_str_input = QStringLiteral("100");
    // Calls the slot directly, as the keypad's OK would; the keypad stays open that way and is
    // hidden below.
    c->slot_keyboard_ok();
    QCOMPARE(c->m_colour_current, QColor(0, 0, 0));
    c->m_keyboard->hide();
}

void Tst_Rgbw_Sequ::grid_popup()
{
    Sequ_Fixture f;
    QVERIFY(f.ok);
    f.tile->m_mode = 1;
    tap(f.tile.get(), f.centre());
    auto *g = f.tile->m_popup_house_state.data();
    QVERIFY(g && g->isVisible());
    // The grid asks for the settings on opening, just as the list does.
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_sequ_block});
    QVERIFY(!g->m_brush_on);
    QVERIFY(f.settings_arrive(sequ_text({"1/0/0/0/0/4/1"})));
    // Brush off: a tap writes 0; on and "aktiv": 2; the change box toggles field 69.
    tap(g, g->m_rect_brush_box.center().toPoint());
    QVERIFY(g->m_brush_on);
    tap(g, g->get_cell_rect(1, 2, 0).center().toPoint());
    // The tapped cell of row 1, column 2 takes the brush's value; 2 stands for "aktiv".
    QCOMPARE(g->shown_record().m_mode[1][2], 2);
    tap(g, g->m_rect_change_label.center().toPoint());
    QCOMPARE(*g->shown_change_only(), 0);
    // Unlike the list, the grid has no copy: it edits the tile's own record. That is why the edits
    // outlive the close box below.
    QCOMPARE(f.tile->m_settings.m_only_on_change, 0); // the tile's record itself
    // The close box sends nothing and keeps the edits.
    tap(g, g->close_rect().center());
    QVERIFY(!g->isVisible());
    QVERIFY(f.written().isEmpty());
    // Opened again through the tile, with no new 601 in between that could replace the edited
    // record.
    f.tile->show_house_state_popup();
    QCOMPARE(*g->shown_change_only(), 0);
    QCOMPARE(g->shown_record().m_mode[1][2], 2);
    tap(g, g->get_cell_rect(3, 1, 0).center().toPoint());
    tap(g, g->ok_rect().center().toPoint());
    const QList<QByteArray> w = f.written();
    QCOMPARE(w.size(), 1);
    QCOMPARE(field(w[0], 69), QByteArray("0"));
    // Cell (1, 2) is field 4 * 1 + 2 = 6, and the cell tapped after reopening is field 12 + 14 * 1
    // + 9 = 35. Both go out with the one OK.
    QCOMPARE(field(w[0], 4 * 1 + 2), QByteArray("2")); // kept through the close box
    QCOMPARE(field(w[0], 12 + 14 * 1 + 9), QByteArray("2"));
    // The grid writes the whole record, so the steps have to come through unchanged.
    QCOMPARE(sequ_steps_of(w[0]), QList<QByteArray>{"1/0/0/0/0/4/1"});
}

void Tst_Rgbw_Sequ::grid_brush_text_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QRect>("cells"); // row, column, rows x columns of the brush text
    QTest::addColumn<QPoint>("outside"); // a cell of the strip beside it
    // The QRect and QPoint serve as plain numbers, not as pixels: x is the row, y the column,
    // width the rows and height the columns. Portrait is thus row 2, columns 3 to 6.
    QTest::newRow("portrait") << 1 << QRect(2, 3, 1, 4) << QPoint(2, 1);
    QTest::newRow("landscape") << 2 << QRect(4, 2, 1, 4) << QPoint(3, 1);
}

// The brush text stands in its cells, in a font of the brush box's height;
// a press there switches "aktiv" / "inaktiv", a press beside it does not.
void Tst_Rgbw_Sequ::grid_brush_text()
{
    QFETCH(int, orientation);
    QFETCH(QRect, cells);
    QFETCH(QPoint, outside);
    Sequ_Fixture f;
    QVERIFY(f.ok);
    // Declared after the fixture, so the world's host is back in place when the fixture destroys
    // its tile.
    Host_Back back{&f.world.m_host};
    Turned_Host host;
    // Shares the world's store and connection, so the tile finds the same data and only the
    // orientation differs.
    host.m_store = f.world.m_store.get();
    host.m_client = f.world.m_host.m_client;
    host.m_orientation = orientation;
    set_gui_host(&host);
    f.tile->m_mode = 1;
    tap(f.tile.get(), f.centre());
    auto *g = f.tile->m_popup_house_state.data();
    QVERIFY(g && g->isVisible());
    QCOMPARE(g->orientation(), orientation);
    const QRectF text = g->cell_rect_f(cells.x(), cells.y(), cells.width(), cells.height(), 0);
    QCOMPARE(g->m_rect_brush_text, text);
    tap(g, centre_of(g->m_rect_brush_box));
    QVERIFY(g->m_brush_on && g->m_brush_active);
    // The data tag goes into the file name, so the two orientations do not overwrite each other.
    QVERIFY(save_sequ_shot(g, QStringLiteral("grid_brush_%1").arg(QTest::currentDataTag())));
    const QImage img = g->grab().toImage();
    // "aktiv" in green fills most of the text's height (0.9 of the box's).
    QVERIFY(rows_of_colour(img, text, QColor(40, 134, 67)) > int(0.6 * text.height()));
    tap(g, centre_of(g->cell_rect_f(outside.x(), outside.y(), 1, 1, 0)));
    QVERIFY(g->m_brush_active);
    // The last of the four cells, 3 + 4 - 1 = column 6 in portrait: the press has to work over the
    // whole width and not just on the first cell.
    tap(g, centre_of(g->cell_rect_f(cells.x(), cells.y() + cells.height() - 1, 1, 1, 0)));
    QVERIFY(!g->m_brush_active);
}

void Tst_Rgbw_Sequ::shots()
{
    Sequ_Fixture f(1, QSize(400, 100));
    QVERIFY(f.ok);
    // 6/0/3 is red and 6/0/5 blue, so the symbol is drawn in a mix of the two.
    QVERIFY(f.online.bus_value(6, 0, 3, 100, 14));
    QVERIFY(f.online.bus_value(6, 0, 5, 60, 14));
    f.tile->m_angle = 60;
    QVERIFY(save_sequ_shot(f.tile.get(), QStringLiteral("tile_view1")));
    f.tile->m_mode = 2;
    f.tile->set_checked(true);
    QVERIFY(save_sequ_shot(f.tile.get(), QStringLiteral("tile_view1_scene")));
    f.tile->m_mode = 1;
    QVERIFY(save_sequ_shot(f.tile.get(), QStringLiteral("tile_view1_gear")));
    f.tile->m_mode = 0;
    f.tile->show_list_popup();
    CZT_RGBW_SEQU_Popup_List *l = f.tile->m_popup_list.data();
    // Taken before any 601 has arrived, to show the loading state.
    QVERIFY(save_sequ_shot(l, QStringLiteral("list_loading")));
    QVERIFY(f.settings_arrive(sequ_text({"100/0/0/0/0/4/1", "0/100/0/0/0/12/0", "0/0/100/0/0/3/2", "100/100/0/0/0/6/1",
                                         "50/0/100/0/0/9/0", "0/50/50/0/0/2/1"})));
    // The running state is set in the fields directly, without the bus. Step 1 is the second row,
    // and ten ticks turn it by 30 degrees.
    f.tile->m_running = 1;
    f.tile->m_step_number = 1;
    f.tile->m_step_time = 7;
    f.tile->m_live_colour = QColor(0, 200, 40);
    f.ticks(10);
    QVERIFY(save_sequ_shot(l, QStringLiteral("list_running")));
    // One and a half rows up, so that a half-hidden row at the edge is in the picture.
    l->m_scroll = -int(l->m_rect_row.height() * 1.5);
    QVERIFY(save_sequ_shot(l, QStringLiteral("list_scrolled")));
    l->m_scroll = 0;
    l->edit_step(2);
    QVERIFY(save_sequ_shot(l->m_editor, QStringLiteral("step_editor")));
    tap(l->m_editor, centre_of(l->m_editor->m_rect_symbol));
    CZT_RGBW_SEQU_Popup_Sel_Color *c = l->m_editor->m_colour.data();
    QVERIFY(save_sequ_shot(c, QStringLiteral("colour_mode0")));
    // The modes are set without the tabs: 0 is the colour disc, 1 the white wheel and 2 the
    // saturation wheel.
    c->m_mode = 1;
    c->m_wheel_white.value = 40;
    QVERIFY(save_sequ_shot(c, QStringLiteral("colour_mode1")));
    c->m_mode = 2;
    c->m_colour_base = QColor(255, 0, 0);
    c->m_wheel_saturation.value = 50;
    QVERIFY(save_sequ_shot(c, QStringLiteral("colour_mode2")));
    c->m_mode = 0;
    c->m_detail = true;
    c->m_colour_current = QColor(255, 128, 0);
    // The colour was set past the popup's own handling, so the sliders would still show the old
    // one without this call.
    c->sync_sliders();
    QVERIFY(save_sequ_shot(c, QStringLiteral("colour_detail")));
    c->hide();
    // Both popups are put away before the next one is opened from the list.
    l->m_editor->hide();
    tap(l, centre_of(l->m_rect_dots));
    QVERIFY(save_sequ_shot(l->m_default, QStringLiteral("default")));
    l->m_default->hide();
    l->hide();
    f.tile->m_mode = 1;
    f.tile->show_house_state_popup();
    QVERIFY(save_sequ_shot(f.tile->m_popup_house_state, QStringLiteral("grid")));
}

void Tst_Rgbw_Sequ::shot_view0()
{
    Sequ_Fixture g(0, QSize(120, 120));
    // A black colour with 50 % white shows the grey symbol at a small size. The values are set
    // directly, so no controller is needed.
    g.tile->m_live_colour = QColor(0, 0, 0);
    g.tile->m_live_white = 50;
    g.tile->m_angle = 30;
    QVERIFY(save_sequ_shot(g.tile.get(), QStringLiteral("tile_view0_white")));
}

TARNO_TEST_MAIN(Tst_Rgbw_Sequ)
#include "tst_rgbw_sequ.moc"
