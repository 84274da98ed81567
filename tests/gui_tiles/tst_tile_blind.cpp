// Roller and venetian blind tiles and the dimmer tile against the fake
// controller, driven tick by tick: short and long presses from the tile and
// from the popup, cancelled presses, the height slider, keypad entries, slat
// steps, the dimmer's toggle, hold, steps and popup drag; offscreen shots
// under test-shots/tile_blind/.
#include "tile_test_support.h"

#include <QDir>
#include <QPainter>
#include <memory>
#include <vector>

#include "gui/framework/zt_gui_control_factory.h"
#include "gui/tiles/zt_gui_control_app_dimmer.h"
#include "gui/tiles/zt_gui_control_app_rollo.h"
#include "gui/tiles/zt_gui_operator_tiles.h"
#include "support/paint_work.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace tiles_test;

namespace {

// The numbers must agree with the add_addr() calls in Blind_World and Dimmer_World, since the
// tests look up the stored entries by these constants. On the short and long addresses 0 means up
// and 1 means down.
const ZT_Addr k_short(4, 1, 1);
const ZT_Addr k_long(4, 1, 2);
const ZT_Addr k_height(4, 1, 3);
const ZT_Addr k_height_rm(4, 1, 4);
const ZT_Addr k_slat(4, 1, 5);
const ZT_Addr k_slat_rm(4, 1, 6);
const ZT_Addr k_dim(5, 1, 1);
const ZT_Addr k_dim_rm(5, 1, 2);

// A 320 x 60 horizontal blind: caption 0..159, up 160..199, down
// 200..239, height 240..279, fourth 280..319.
const QPoint k_up(180, 30);
const QPoint k_down(220, 30);
const QPoint k_height_cell(260, 30);
const QPoint k_fourth_cell(300, 30);
const QPoint k_caption(60, 30);

// A 320 x 60 horizontal dimmer: caption 0..199, minus 200..239, plus
// 240..279, bar 280..319.
const QPoint k_dim_minus(220, 30);
const QPoint k_dim_plus(260, 30);
const QPoint k_dim_bar(300, 30);

// No tick passes between press and release, so a tap can't grow into a long press.
void tap(QWidget *w, const QPoint &p)
{
    press(w, p);
    release(w, p);
}

// The message-13 writes that reached the fake, per group address ("a/b/c"),
// in one round trip; the fake forgets them afterwards.
QMap<QString, QList<int>> all_writes(Online &online)
{
    QMap<QString, QList<int>> out;
    // Command 2000 serves as a marker: it is sent after the writes, so once the fake has seen it,
    // the writes before it have arrived too. Without it, an empty result could just mean that they
    // were still under way.
    online.m_client.send_cmd(2000);
    // On a timeout the map holds one key that no address has. A test that expects no writes
    // compares the size with 0 and so fails instead of passing by accident.
    if (!online.m_fake.wait_for_message(2000))
        return {{QStringLiteral("none"), {}}};
    for (const tt::Fake_Message &m : online.m_fake.received(13)) {
        const auto *p = reinterpret_cast<const int32_t *>(m.payload.constData());
        // The size is tested before p[2] is read. With 45 bytes, the numbers up to p[8] and byte
        // 44 all lie inside the payload.
        if (m.payload.size() < 45 || p[2] != ZT_TGM_CMD_WRITE)
            continue;
        // The level is the single byte 44, read unsigned. Appending keeps the order of sending:
        // 100 and then 0 on 5/1/1 gives "5/1/1" with {100, 0}.
        out[QStringLiteral("%1/%2/%3").arg(p[6]).arg(p[7]).arg(p[8])].append(uchar(m.payload[44]));
    }
    // Makes the next call start from nothing, so a test can check its steps one after the other.
    online.m_fake.clear_received();
    return out;
}

QString addr_key(const ZT_Addr &a)
{
    // Must give the same spelling as the keys of all_writes, "4/1/3", or the lookups there would
    // find an empty list.
    return QString::fromLatin1(format_addr_text(a, '/'));
}

// The control the factory row of the type makes.
CZT_Gui_Control *create_gui_control(CZT_Gui_Control_Container *page, const ZT_GUI_Control &r)
{
    // A type without a registered maker gives null, so initTestCase has to register the tiles
    // before a test gets here.
    ZT_Gui_Control_Maker maker = gui_control_maker(r.m_typ);
    return maker ? maker(page, r) : nullptr;
}

// The store, the record and the tile of one blind test. A test changes the record and the stored
// values first and then calls make(), because the tile takes both over when it is built and shown.
class Blind_World {
public:
    explicit Blind_World(int typ, bool slat_linked = true, bool height_linked = true)
    {
        // The store gets the six entries in any case; the two flags decide just whether the record
        // refers to them. An unlinked address is thus missing from the tile, not from the store.
        world.add_addr(4, 1, 1, "Rollo kurz", 14, 0);
        world.add_addr(4, 1, 2, "Rollo lang", 14, 0);
        world.add_addr(4, 1, 3, "Rollo Höhe", 14, 0);
        world.add_addr(4, 1, 4, "Rollo Höhe RM", 14, 0);
        world.add_addr(4, 1, 5, "Lamelle", 14, 0);
        world.add_addr(4, 1, 6, "Lamelle RM", 14, 0);
        record = tile_record(typ, 320, 60);
        record.m_str_font = "Arial,12,50,0";
        // The slots of the record are short, long, height, height feedback, slat and slat
        // feedback, in this order.
        set_addr(record, 0, k_short);
        set_addr(record, 1, k_long);
        if (height_linked) {
            set_addr(record, 2, k_height);
            set_addr(record, 3, k_height_rm);
        }
        // Type 106 has four address slots and 107 has six, so slots 4 and 5 may be filled for 107
        // alone.
        if (typ == 107 && slat_linked) {
            set_addr(record, 4, k_slat);
            set_addr(record, 5, k_slat_rm);
        }
    }
    CZT_Gui_Control_App_Rollo_Base *make()
    {
        CZT_Gui_Control *c = create_gui_control(world.page(), record);
        // The cast gives null when the factory made nothing or another kind of control; make()
        // then returns null.
        tile.reset(qobject_cast<CZT_Gui_Control_App_Rollo_Base *>(c));
        if (!tile)
            return nullptr;
        tile->setGeometry(10, 10, record.m_width, record.m_height);
        // The size is set before the properties are applied, and the tile is shown last, because
        // showing it starts the set values from the feedback.
        tile->apply_properties();
        tile->show();
        return tile.get();
    }
    // Goes through the tile, so it may be called after a successful make() and not before.
    CZT_Gui_Control_App_Rollo_Base_Popup *popup() { return tile->popup(); }
    void ticks(int n)
    {
        // One tick stands for 100 ms, so ten make up the usual long press time of 1000 ms. Time
        // passes just here, which keeps the tests independent of the real clock.
        for (int i = 0; i < n; ++i)
            tile->tick(100);
    }

    // Members are destroyed in reverse order: the tile goes first, while the page it was built on
    // still exists.
    Tile_World world;
    ZT_GUI_Control record;
    std::unique_ptr<CZT_Gui_Control_App_Rollo_Base> tile;
};

QPoint mid(const QRect &r)
{
    return r.center();
}

QImage blind_shot(QWidget *w, const QString &name)
{
    // Renders the widget into an image without a visible screen and returns it, so that a test can
    // also check single pixels.
    const QImage img = w->grab().toImage();
    img.save(tarno_test::shot_path(QStringLiteral("tile_blind"), QStringLiteral("%1.png").arg(name)));
    return img;
}

// The ways a press in press_table ends. The last five act during the second tick, and the two that
// hide something are followed by no release.
enum Blind_End {
    End_Release,     // release in the button
    End_Caption,     // release elsewhere
    End_Scroll,      // the page scrolls, then the release
    End_Move,        // moved 30 px, then the release
    End_Move_Within, // moved 25 px down within the button, released there
    End_Hide_Tile,   // the tile is hidden
    End_Hide_Popup,  // the popup is hidden
};

} // namespace

// Needed to use the enum as a column of the test table. It specialises a Qt template, so it stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Blind_End)

class Tst_Tile_Blind : public QObject {
    Q_OBJECT
private slots:
    void huge_levels_paint_fast_data();
    void huge_levels_paint_fast();
    void frame_huge_width_paints_data();
    void frame_huge_width_paints();
    void initTestCase()
    {
        // Runs once before the tests; without it the factory would have no makers for the types
        // used here.
        register_operator_tiles();
        // The blind and dimmer tiles send through their host.
        install_program_client() = false;
    }
    void press_table_data();
    void press_table();
    void popup_opening_data();
    void popup_opening();
    void popup_slider_data();
    void popup_slider();
    void height_while_open();
    void keypad_entries_data();
    void keypad_entries();
    void slat_steps_data();
    void slat_steps();
    void start_values();
    void view_switch_colours_data();
    void view_switch_colours();
    void property_rows();
    void dimmer_compact_tap_data();
    void dimmer_compact_tap();
    void dimmer_hold();
    void dimmer_steps_data();
    void dimmer_steps();
    void dimmer_popup_drag();
    void dimmer_popup_holds_off_feedback();
    void dimmer_popup_steps();
    void dimmer_offline_follows();
    void dimmer_feedback();
    void height_bar_pixels();
    void shots();
};

void Tst_Tile_Blind::press_table_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("from_popup");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("ticks");   // ticks while held
    QTest::addColumn<int>("long_at"); // tick of the long press, 0 none
    QTest::addColumn<Blind_End>("end");
    QTest::addColumn<QList<int>>("short_writes");
    using L = QList<int>;
    // The same cases run for both blinds and from both surfaces, because tile and popup must react
    // alike. The prefix, such as "107 popup ", keeps the row names distinct.
    for (int typ : {106, 107}) {
        for (bool pop : {false, true}) {
            const QByteArray n = QByteArray::number(typ) + (pop ? " popup " : " tile ");
            QTest::newRow(n + "up tap") << typ << pop << true << 1000 << 3 << 0 << End_Release << L{0};
            QTest::newRow(n + "down tap") << typ << pop << false << 1000 << 3 << 0 << End_Release << L{1};
            // Ten ticks reach 1000 ms, so the long press goes out at tick 10. Ticks 11 and 12 are
            // still held and must not send it again, and the release must not add a short press.
            QTest::newRow(n + "up hold 1000") << typ << pop << true << 1000 << 12 << 10 << End_Release << L{};
            QTest::newRow(n + "down hold 1000") << typ << pop << false << 1000 << 12 << 10 << End_Release << L{};
            // With a time of 0 the first tick already counts as a long press, not the press
            // itself.
            QTest::newRow(n + "up hold 0") << typ << pop << true << 0 << 3 << 1 << End_Release << L{};
            // Time advances in steps of 100 ms: after nine ticks 900 is still below 950, and the
            // tenth passes it.
            QTest::newRow(n + "down hold 950") << typ << pop << false << 950 << 12 << 10 << End_Release << L{};
            QTest::newRow(n + "up on caption") << typ << pop << true << 1000 << 3 << 0 << End_Caption << L{};
            // Once the long press is out, where the finger is lifted changes nothing; no short
            // press follows in either case.
            QTest::newRow(n + "hold, on caption") << typ << pop << true << 1000 << 11 << 10 << End_Caption << L{};
            QTest::newRow(n + "hide tile") << typ << pop << true << 1000 << 3 << 0 << End_Hide_Tile << L{};
            if (pop) {
                QTest::newRow(n + "hide popup") << typ << pop << false << 1000 << 3 << 0 << End_Hide_Popup << L{};
            } else {
                QTest::newRow(n + "scroll") << typ << pop << true << 1000 << 3 << 0 << End_Scroll << L{};
                // a move without scrolling the page cancels nothing: the
                // release back in the button sends the short press
                QTest::newRow(n + "move") << typ << pop << false << 1000 << 3 << 0 << End_Move << L{1};
                QTest::newRow(n + "up moved within") << typ << pop << true << 1000 << 3 << 0 << End_Move_Within << L{0};
                QTest::newRow(n + "down moved within") << typ << pop << false << 1000 << 3 << 0 << End_Move_Within
                                                       << L{1};
                QTest::newRow(n + "hold, moved within")
                    << typ << pop << true << 1000 << 12 << 10 << End_Move_Within << L{};
            }
        }
    }
}

// Presses, lets the ticks pass one by one with the interruption at tick 2, ends the press as the
// row says, and then compares what reached the fake on the short and long addresses.
void Tst_Tile_Blind::press_table()
{
    QFETCH(int, typ);
    QFETCH(bool, from_popup);
    QFETCH(bool, up);
    QFETCH(int, time);
    QFETCH(int, ticks);
    QFETCH(int, long_at);
    QFETCH(Blind_End, end);
    QFETCH(QList<int>, short_writes);

    Blind_World b(typ);
    // Parameter 6 is the long press time in milliseconds; it goes into the record before make()
    // builds the tile from it.
    set_param(b.record, 6, QByteArray::number(time));
    Online online(&b.world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Rollo_Base *tile = b.make();
    QVERIFY(tile);
    QWidget *surface = tile;
    QPoint at = up ? k_up : k_down;
    QPoint elsewhere = k_caption;
    if (from_popup) {
        // A tap on the height cell opens the popup; from here on the press and the release go to
        // the popup's own buttons.
        tap(tile, k_height_cell);
        QVERIFY(b.popup()->isVisible());
        surface = b.popup();
        at = mid(up ? b.popup()->m_rect_up : b.popup()->m_rect_down);
        // The height symbol is a spot in the popup away from both buttons, as the caption is in
        // the tile.
        elsewhere = mid(b.popup()->m_rect_height_symbol);
    }
    press(surface, at);
    // The flags are those of the tile even when the popup is pressed: both surfaces share one
    // press state.
    QCOMPARE(up ? tile->m_up_pressed : tile->m_down_pressed, true);
    for (int t = 1; t <= ticks; ++t) {
        b.ticks(1);
        // Looks at the tick before the long press as well, so one sent too early fails. With
        // long_at 10 nothing may be there at tick 9 and one value at tick 10; with long_at 0 no
        // tick matches and nothing is checked here.
        if (t == long_at - 1 || t == long_at)
            QCOMPARE(online.writes_to(k_long), t == long_at ? QList<int>{up ? 0 : 1} : QList<int>{});
        if (t == 2 && end == End_Scroll) { // the press turns into scrolling the page
            // The page's flag alone doesn't reach the tile; the small move after it lets the tile
            // notice that the page is scrolling.
            b.world.page()->m_drag_scroll_active = true;
            move(tile, at + QPoint(2, 2));
        }
        // The tile is 60 px high and the press is at y = 30, so 30 px down is y = 60, one row
        // below the tile.
        if (t == 2 && end == End_Move)
            move(tile, at + QPoint(0, 30));
        // Ends at y = 55, still inside the button.
        if (t == 2 && end == End_Move_Within)
            move(tile, at + QPoint(0, 25));
        if (t == 2 && end == End_Hide_Tile)
            tile->hide();
        if (t == 2 && end == End_Hide_Popup)
            b.popup()->hide();
    }
    // After End_Move the finger comes back, so the release is at the point of the press although
    // the finger had left the tile. The two hiding ends get no release at all, since hiding must
    // already have ended the press.
    if (end == End_Release || end == End_Scroll || end == End_Move)
        release(surface, at);
    else if (end == End_Caption)
        release(surface, elsewhere);
    else if (end == End_Move_Within)
        release(surface, at + QPoint(0, 25));
    QVERIFY(!tile->m_up_pressed && !tile->m_down_pressed);
    // Twelve ticks are 1200 ms, longer than any press time in the table, so a press that was still
    // counting would send its long write here.
    b.ticks(12); // nothing is left running
    const QMap<QString, QList<int>> w = all_writes(online);
    QCOMPARE(w.value(addr_key(k_short)), short_writes);
    // The expected long write was already taken out by writes_to() in the loop, so anything found
    // now is a repeated or late one.
    QCOMPARE(w.value(addr_key(k_long)), QList<int>{});
    // The count of addresses shows that nothing went to the height or slat either.
    QCOMPARE(w.size(), short_writes.isEmpty() ? 0 : 1);
    if (end == End_Scroll)
        QVERIFY(!b.popup()->isVisible());
}

void Tst_Tile_Blind::popup_opening_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<int>("view");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("scroll");
    QTest::addColumn<bool>("moved"); // 25 px down before the release
    QTest::addColumn<bool>("opens");
    QTest::newRow("roller height cell") << 106 << true << 0 << k_height_cell << false << false << true;
    QTest::newRow("roller fourth cell") << 106 << true << 0 << k_fourth_cell << false << false << true;
    // Without a height address the roller has nothing to set in the popup, so its two right cells
    // stay dead in the horizontal view.
    QTest::newRow("roller unlinked height") << 106 << false << 0 << k_height_cell << false << false << false;
    QTest::newRow("roller unlinked fourth") << 106 << false << 0 << k_fourth_cell << false << false << false;
    QTest::newRow("roller caption") << 106 << true << 0 << k_caption << false << false << false;
    QTest::newRow("roller up") << 106 << true << 0 << k_up << false << false << false;
    // In the compact view a tap on the tile opens the popup, even with no height linked.
    QTest::newRow("roller compact unlinked") << 106 << false << 1 << k_caption << false << false << true;
    QTest::newRow("roller scrolled") << 106 << true << 0 << k_height_cell << true << false << false;
    QTest::newRow("roller compact scrolled") << 106 << true << 1 << k_caption << true << false << false;
    QTest::newRow("roller compact moved") << 106 << false << 1 << QPoint(60, 20) << false << true << true;
    // Starts at y = 20 and is released at y = 45, inside the same cell: movement alone doesn't
    // cancel the tap, scrolling the page does.
    QTest::newRow("roller height cell moved") << 106 << true << 0 << QPoint(260, 20) << false << true << true;
    QTest::newRow("roller compact moved, scrolled") << 106 << true << 1 << QPoint(60, 20) << true << true << false;
    // Differs from the roller: the venetian blind opens its popup with neither height nor slat
    // linked.
    QTest::newRow("venetian unlinked height") << 107 << false << 0 << k_height_cell << false << false << true;
    QTest::newRow("venetian unlinked slat") << 107 << false << 0 << k_fourth_cell << false << false << true;
}

// Works without a connection, as opening the popup depends on the record and the finger alone.
void Tst_Tile_Blind::popup_opening()
{
    QFETCH(int, typ);
    QFETCH(bool, linked);
    QFETCH(int, view);
    QFETCH(QPoint, at);
    QFETCH(bool, scroll);
    QFETCH(bool, moved);
    QFETCH(bool, opens);
    Blind_World b(typ, linked, linked);
    // Parameter 7 selects the view of the blind tiles, 0 for horizontal and 1 for compact.
    set_param(b.record, 7, QByteArray::number(view));
    CZT_Gui_Control_App_Rollo_Base *tile = b.make();
    press(tile, at);
    if (scroll) {
        b.world.page()->m_drag_scroll_active = true;
        move(tile, at + QPoint(2, 2));
    }
    if (moved) {
        // Moves the point itself, so that the release below happens at the new place.
        at += QPoint(0, 25);
        move(tile, at);
    }
    release(tile, at);
    QCOMPARE(b.popup()->isVisible(), opens);
    if (opens) { // a square of 95 % of the 800 x 600 page, centred
        // The smaller side counts: 95 % of 600 is 570. The tolerance of one pixel allows for
        // rounding and for centring an even width.
        QVERIFY(qAbs(b.popup()->width() - 570) <= 1);
        QCOMPARE(b.popup()->height(), b.popup()->width());
        QVERIFY(qAbs(b.popup()->geometry().center().x() - 400) <= 1);
    }
}

void Tst_Tile_Blind::popup_slider_data()
{
    QTest::addColumn<int>("to_y"); // relative to the slider: -1 above, 1 below, 0 middle
    QTest::addColumn<QList<int>>("writes");
    QTest::newRow("to the top") << -1 << QList<int>{0};
    QTest::newRow("below the bottom") << 1 << QList<int>{100};
}

// Drags the knob beyond either end and checks that the level stops at the end of the scale, that
// it is written once, on release, and that a drag cut short leaves nothing behind.
void Tst_Tile_Blind::popup_slider()
{
    QFETCH(int, to_y);
    QFETCH(QList<int>, writes);
    Blind_World b(106);
    // Stored before make(), so that the tile starts at 50 and the knob begins in the middle with
    // room both ways.
    b.world.m_store->m_addr_tree.find_addr_db(k_height_rm)->set_value(50);
    Online online(&b.world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Rollo_Base *tile = b.make();
    QCOMPARE(tile->m_height, 50.0f);
    tap(tile, k_height_cell);
    CZT_Gui_Control_App_Rollo_Base_Popup *pop = b.popup();
    QVERIFY(pop->isVisible());
    const QRect s = pop->m_rect_slider;
    const QPoint knob = pop->knob_rect(50, s).center().toPoint();
    press(pop, knob);
    QVERIFY(pop->m_dragging);
    // Goes 40 px past the slider: 0 lies at the top and 100 at the bottom, and the level must be
    // held at these ends.
    const QPoint target(knob.x(), to_y < 0 ? s.top() - 40 : s.bottom() + 40);
    // Stops half way first, so a write during the drag would have a level of its own to show up
    // with.
    move(pop, QPoint(knob.x(), (knob.y() + target.y()) / 2));
    move(pop, target);
    QCOMPARE(online.writes_total(), 0); // nothing while dragging
    release(pop, target);
    QCOMPARE(online.writes_to(k_height), writes);
    QCOMPARE(tile->m_height, float(writes.first()));
    QVERIFY(!pop->m_dragging);
    // a press beside the knob drags nothing
    press(pop, QPoint(s.right() + 60, s.center().y()));
    release(pop, QPoint(s.right() + 60, s.center().y()));
    QCOMPARE(online.writes_to(k_height), QList<int>{});
    // hidden mid-drag: the drag ends, nothing is written, and the next
    // show takes heights again
    press(pop, pop->knob_rect(tile->m_height, s).center().toPoint());
    QVERIFY(pop->m_dragging);
    pop->hide();
    QVERIFY(!pop->m_dragging);
    tap(tile, k_height_cell);
    QVERIFY(pop->isVisible() && !pop->m_dragging);
    // A release without a press in the new show. If the old drag were still alive, it would write
    // a level near the top here.
    release(pop, QPoint(knob.x(), s.top() + 5));
    QCOMPARE(online.writes_to(k_height), QList<int>{});
}

void Tst_Tile_Blind::height_while_open()
{
    Blind_World b(106);
    Online online(&b.world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Rollo_Base *tile = b.make();
    // Names the tile that the bus values of the test are meant for.
    online.m_watched = tile;
    tap(tile, k_height_cell);
    const QRectF knob = b.popup()->knob_rect(tile->m_height, b.popup()->m_rect_slider);
    QVERIFY(online.bus_value(4, 1, 3, 70, 14));
    // While the popup is open, a set value from the bus must not pull the knob away from the user;
    // the 70 is not taken over.
    QCOMPARE(tile->m_height, 0.0f); // the knob stays
    QCOMPARE(b.popup()->knob_rect(tile->m_height, b.popup()->m_rect_slider), knob);
    QVERIFY(online.bus_value(4, 1, 4, 40, 14));
    QCOMPARE(tile->m_height_feedback, 40.0f); // the feedback shows
    b.popup()->hide();
    // The same telegram as before, now with the popup closed, so this time the tile takes the 70.
    QVERIFY(online.bus_value(4, 1, 3, 70, 14));
    QCOMPARE(tile->m_height, 70.0f);
    // the next show starts from the feedback
    tile->hide();
    tile->show();
    QCOMPARE(tile->m_height, 40.0f);
}

void Tst_Tile_Blind::keypad_entries_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("slat");
    QTest::addColumn<QString>("typed"); // keys before OK, as type_on_keypad
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<int>("set_after");
    using L = QList<int>;
    // Values are limited to 0..100 and rounded to whole numbers: 150 gives 100 and 37.5 gives 38.
    QTest::newRow("height 150") << 106 << false << "150" << L{100} << 100;
    QTest::newRow("height 37.5") << 106 << false << "37.5" << L{38} << 38;
    QTest::newRow("height 0") << 106 << false << "0" << L{0} << 0;
    QTest::newRow("height point") << 106 << false << "c." << L{0} << 0;
    QTest::newRow("height minus") << 106 << false << "c-" << L{0} << 0;
    QTest::newRow("height empty") << 106 << false << "c" << L{0} << 0;
    // The minus key changes the sign of what is already typed, so "5-" is -5, which the lower
    // limit turns into 0.
    QTest::newRow("height -5") << 106 << false << "5-" << L{0} << 0;
    // The first digit replaces the preset "20", as "37.5" shows, but a point is added to it. "20."
    // therefore still counts as 20.
    QTest::newRow("height 20.") << 106 << false << "." << L{20} << 20;
    QTest::newRow("venetian height 42") << 107 << false << "42" << L{42} << 42;
    QTest::newRow("slat 150") << 107 << true << "150" << L{100} << 100;
    QTest::newRow("slat 37.5") << 107 << true << "37.5" << L{38} << 38;
    QTest::newRow("slat point") << 107 << true << "c." << L{0} << 0;
}

void Tst_Tile_Blind::keypad_entries()
{
    QFETCH(int, typ);
    QFETCH(bool, slat);
    QFETCH(QString, typed);
    QFETCH(QList<int>, writes);
    QFETCH(int, set_after);
    Blind_World b(typ);
    // Height and slat both start at 20, so that the keypad opens with "20" for either box.
    b.world.m_store->m_addr_tree.find_addr_db(k_height_rm)->set_value(20);
    b.world.m_store->m_addr_tree.find_addr_db(k_slat_rm)->set_value(20);
    Online online(&b.world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Rollo_Base *tile = b.make();
    tap(tile, k_height_cell);
    CZT_Gui_Control_App_Rollo_Base_Popup *pop = b.popup();
    QRect box = pop->m_rect_value;
    if (slat)
        box = static_cast<CZT_Gui_Control_App_Raffstor_Popup *>(pop)->m_rect_slat_value;
    tap(pop, mid(box));
    CZT_Gui_Control_Popup_Keyboard_10 *kb = pop->keypad();
    QVERIFY(kb && kb->isVisible());
    QCOMPARE(kb->m_str_input, QStringLiteral("20"));
    QCOMPARE(kb->m_str_suffix, QStringLiteral(" %"));
    // One keypad serves both boxes; the tag tells which of the two values an entry belongs to.
    QCOMPARE(kb->m_str_tag, slat ? QStringLiteral("lamelle") : QStringLiteral("hoehe"));
    type_on_keypad(kb, typed);
    const QMap<QString, QList<int>> w = all_writes(online);
    QCOMPARE(w.value(addr_key(slat ? k_slat : k_height)), writes);
    // One address in total: an entry for the slat must not move the height, nor the other way
    // round.
    QCOMPARE(w.size(), writes.isEmpty() ? 0 : 1);
    QCOMPARE(slat ? tile->m_slat : tile->m_height, float(set_after));
    QVERIFY(!kb->isVisible()); // no number counts as 0 within the keypad's range
}

void Tst_Tile_Blind::slat_steps_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<QByteArray>("step");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("plus");
    QTest::addColumn<int>("minus");
    QTest::addColumn<QList<int>>("slat_writes");
    QTest::addColumn<QList<int>>("short_writes");
    using L = QList<int>;
    // 95 + 10 is held at 100, and the second tap writes 100 again: a step at the end of the scale
    // is still sent.
    QTest::newRow("95 plus twice") << true << QByteArray("10") << 95 << 2 << 0 << L{100, 100} << L{};
    QTest::newRow("5 minus") << true << QByteArray("10") << 5 << 0 << 1 << L{0} << L{};
    QTest::newRow("0 minus") << true << QByteArray("10") << 0 << 0 << 1 << L{0} << L{};
    QTest::newRow("step 25") << true << QByteArray("25") << 0 << 4 << 0 << L{25, 50, 75, 100} << L{};
    // A step of 0 would make the buttons dead and a negative one would swap them, so both count as
    // 10.
    QTest::newRow("step 0 is 10") << true << QByteArray("0") << 0 << 1 << 0 << L{10} << L{};
    QTest::newRow("step -3 is 10") << true << QByteArray("-3") << 50 << 0 << 1 << L{40} << L{};
    // Without a slat address the buttons send short presses instead, 1 for plus and 0 for minus.
    QTest::newRow("no slat address") << false << QByteArray("10") << 50 << 1 << 1 << L{} << L{1, 0};
}

void Tst_Tile_Blind::slat_steps()
{
    QFETCH(bool, linked);
    QFETCH(QByteArray, step);
    QFETCH(int, start);
    QFETCH(int, plus);
    QFETCH(int, minus);
    QFETCH(QList<int>, slat_writes);
    QFETCH(QList<int>, short_writes);
    // Just the slat is unlinked here; the height address stays in the record.
    Blind_World b(107, linked);
    set_param(b.record, 10, step);
    b.world.m_store->m_addr_tree.find_addr_db(k_slat_rm)->set_value(start);
    Online online(&b.world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Rollo_Base *tile = b.make();
    tap(tile, k_fourth_cell);
    auto *pop = static_cast<CZT_Gui_Control_App_Raffstor_Popup *>(b.popup());
    QVERIFY(pop->isVisible());
    // The plus taps come before the minus taps, which fixes the order {1, 0} expected by the row
    // without a slat address.
    for (int i = 0; i < plus; ++i)
        tap(pop, mid(pop->m_rect_slat_plus));
    for (int i = 0; i < minus; ++i)
        tap(pop, mid(pop->m_rect_slat_minus));
    const QMap<QString, QList<int>> w = all_writes(online);
    QCOMPARE(w.value(addr_key(k_slat)), slat_writes);
    QCOMPARE(w.value(addr_key(k_short)), short_writes);
    // Exactly one address was written: the slat when it is linked, otherwise the short address,
    // and not a mixture of both.
    QCOMPARE(w.size(), 1);
}

void Tst_Tile_Blind::start_values()
{
    Blind_World b(107);
    // Set value and feedback differ by 5, so each comparison shows which of the two was used.
    b.world.m_store->m_addr_tree.find_addr_db(k_height)->set_value(30);
    b.world.m_store->m_addr_tree.find_addr_db(k_height_rm)->set_value(35);
    b.world.m_store->m_addr_tree.find_addr_db(k_slat)->set_value(60);
    b.world.m_store->m_addr_tree.find_addr_db(k_slat_rm)->set_value(65);
    CZT_Gui_Control_App_Rollo_Base *tile = b.make();
    QCOMPARE(tile->m_height_feedback, 35.0f);
    QCOMPARE(tile->m_slat_feedback, 65.0f);
    QCOMPARE(tile->m_height, 35.0f); // shown: the set values start at the feedbacks
    QCOMPARE(tile->m_slat, 65.0f);
    // without feedback addresses the set values stand in for them
    Blind_World c(107);
    // An empty address in slots 3 and 5 unlinks the feedbacks. This has to happen before make()
    // builds the tile.
    c.record.m_list_addr[3].m_addr = ZT_Addr();
    c.record.m_list_addr[5].m_addr = ZT_Addr();
    c.world.m_store->m_addr_tree.find_addr_db(k_height)->set_value(30);
    c.world.m_store->m_addr_tree.find_addr_db(k_slat)->set_value(60);
    CZT_Gui_Control_App_Rollo_Base *t2 = c.make();
    QCOMPARE(t2->m_height_feedback, 30.0f);
    QCOMPARE(t2->m_slat, 60.0f);
    // The default caption of the type, including its trailing space.
    QCOMPARE(t2->m_record.m_list_param[0].m_str_value, QByteArray("Raffstore "));
}

void Tst_Tile_Blind::view_switch_colours_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("view_param");
    QTest::addColumn<int>("to_view");
    QTest::addColumn<QStringList>("colours"); // parameters 3, 4, 8, 9 after the edit
    // The second colour, parameter 4, is the one that differs between the views: 191919 in the
    // compact view and FFFFFF in the horizontal one.
    const QStringList compact{"191919", "191919", "FFFFFF", "686868"};
    const QStringList horizontal{"191919", "FFFFFF", "FFFFFF", "686868"};
    // When the view stays the same, colours set by the user must survive the edit.
    const QStringList kept{"112233", "445566", "778899", "AABBCC"};
    QTest::newRow("roller to compact") << 106 << 7 << 1 << compact;
    QTest::newRow("venetian to compact") << 107 << 7 << 1 << compact;
    // The dimmer keeps its view in parameter 10, where the blinds use 7.
    QTest::newRow("dimmer to compact") << 108 << 10 << 1 << compact;
    QTest::newRow("roller unchanged") << 106 << 7 << 0 << kept;
    QTest::newRow("dimmer unchanged") << 108 << 10 << 0 << kept;
}

void Tst_Tile_Blind::view_switch_colours()
{
    QFETCH(int, typ);
    QFETCH(int, view_param);
    QFETCH(int, to_view);
    QFETCH(QStringList, colours);
    Tile_World world;
    ZT_GUI_Control r = tile_record(typ, 320, 60);
    const int idx[4] = {3, 4, 8, 9};
    // Four distinct colours, so a value copied to the wrong parameter is noticed.
    const char *start[4] = {"112233", "445566", "778899", "AABBCC"};
    for (int i = 0; i < 4; ++i)
        set_param(r, idx[i], start[i]);
    std::unique_ptr<CZT_Gui_Control> c(create_gui_control(world.page(), r));
    QVERIFY(c);
    c->apply_properties();
    // Changes the record directly and then reports the change, in the way an edit of the
    // properties arrives at the control.
    c->m_record.m_list_param[view_param].m_str_value = QByteArray::number(to_view);
    c->properties_changed();
    for (int i = 0; i < 4; ++i)
        QCOMPARE(c->get_param(unsigned(idx[i])), colours.at(i));
    // and back to the horizontal view
    if (to_view == 1) {
        // Going back resets the colours to those of the horizontal view; the first custom ones are
        // not restored.
        c->m_record.m_list_param[view_param].m_str_value = "0";
        c->properties_changed();
        QCOMPARE(c->get_param(4), QStringLiteral("FFFFFF"));
        QCOMPARE(c->get_param(3), QStringLiteral("191919"));
    }
}

void Tst_Tile_Blind::property_rows()
{
    Tile_World world;
    CZT_Gui_Control_App_Rollo roller(world.page(), tile_record(106, 320, 60));
    CZT_Gui_Control_App_Raffstor venetian(world.page(), tile_record(107, 320, 60));
    CZT_Gui_Control_App_Dimmer dimmer(world.page(), tile_record(108, 320, 60));
    // Reduces the rows to their parameter numbers, so one comparison covers both which rows there
    // are and their order.
    auto params = [](const QList<ZT_Property_Row> &rows) {
        QList<int> out;
        for (const ZT_Property_Row &r : rows)
            out.append(r.param);
        return out;
    };
    QCOMPARE(params(roller.property_rows()), (QList<int>{0, 3, 4, 8, 9, 7, 6}));
    const QList<ZT_Property_Row> v = venetian.property_rows();
    // The roller's rows plus the slat step, parameter 10, at the end.
    QCOMPARE(params(v), (QList<int>{0, 3, 4, 8, 9, 7, 6, 10}));
    QCOMPARE(v.last().max, 100.0);
    QCOMPARE(v.last().decimals, 0);
    // Row 5 is parameter 7, the view, with its two choices.
    QCOMPARE(v.at(5).items.size(), 2);
    QCOMPARE(params(dimmer.property_rows()), (QList<int>{0, 3, 4, 8, 9, 10, 6, 7}));
    QCOMPARE(roller.get_param(0), QStringLiteral("Rollo "));
    QCOMPARE(dimmer.get_param(0), QStringLiteral("Licht "));
    // The tests rely on these slot counts when they fill addresses 0 to 5, 0 to 3 and 0 to 1.
    QCOMPARE(venetian.m_record.m_list_addr.size(), 6);
    QCOMPARE(roller.m_record.m_list_addr.size(), 4);
    QCOMPARE(dimmer.m_record.m_list_addr.size(), 2);
}

// ----------------------------------------------------------------- dimmer

namespace {

// The dimmer's counterpart of Blind_World: one store, one record and one tile, with the record
// filled before make().
class Dimmer_World {
public:
    Dimmer_World(int view, double start, bool rm_linked = true)
    {
        // Value and feedback start alike, so the tile shows the same level with or without a
        // feedback address.
        world.add_addr(5, 1, 1, "Licht Wert", 14, start);
        world.add_addr(5, 1, 2, "Licht Wert RM", 14, start);
        record = tile_record(108, 320, 60);
        record.m_str_font = "Arial,12,50,0";
        set_addr(record, 0, k_dim);
        if (rm_linked)
            set_addr(record, 1, k_dim_rm);
        set_param(record, 10, QByteArray::number(view));
    }
    CZT_Gui_Control_App_Dimmer *make()
    {
        // The new tile is built before reset() destroys the old one. After a second make(),
        // pointers to the first tile and its popup are no longer valid.
        tile.reset(new CZT_Gui_Control_App_Dimmer(world.page(), record));
        tile->setGeometry(10, 10, record.m_width, record.m_height);
        tile->apply_properties();
        tile->show();
        return tile.get();
    }
    // The length of a tick matters to the dimmer: ticks of 100 ms count the hold, and ticks of 300
    // ms send the level of a drag and end the popup's pause.
    void ticks(int n, int ms = 100)
    {
        for (int i = 0; i < n; ++i)
            tile->tick(ms);
    }
    // As in Blind_World, the tile comes last so that it is destroyed before the page.
    Tile_World world;
    ZT_GUI_Control record;
    std::unique_ptr<CZT_Gui_Control_App_Dimmer> tile;
};

} // namespace

void Tst_Tile_Blind::dimmer_compact_tap_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("written");
    // The toggle goes by the sign: a value above 0 is switched to 0, anything else to 100. The -5
    // shows that a value below the scale counts as off.
    QTest::newRow("0") << 0 << 100;
    QTest::newRow("37") << 37 << 0;
    QTest::newRow("-5") << -5 << 100;
}

void Tst_Tile_Blind::dimmer_compact_tap()
{
    QFETCH(int, start);
    QFETCH(int, written);
    Dimmer_World d(1, 0);
    Online online(&d.world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Dimmer *tile = d.make();
    // Put straight into the tile, past the store, so that -5 can be tested as well.
    tile->m_value = start;
    press(tile, k_caption);
    // 300 ms is well short of a hold, so this is still a tap.
    d.ticks(3);
    release(tile, k_caption);
    QCOMPARE(online.writes_to(k_dim), QList<int>{written});
    QCOMPARE(tile->m_value, double(written));
    QVERIFY(!tile->popup()->isVisible());
}

void Tst_Tile_Blind::dimmer_hold()
{
    Dimmer_World d(1, 40);
    Online online(&d.world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Dimmer *tile = d.make();
    press(tile, k_caption);
    // 900 ms isn't enough; the tenth tick reaches 1000 ms and opens the popup while the finger is
    // still down.
    d.ticks(9);
    QVERIFY(!tile->popup()->isVisible());
    d.ticks(1);
    QVERIFY(tile->popup()->isVisible());
    release(tile, k_caption);
    // The hold has used up the press, so the release must not toggle the light as well.
    QCOMPARE(online.writes_total(), 0);
    tile->popup()->hide();
    // a hold that turned into scrolling opens nothing and toggles nothing
    press(tile, k_caption);
    d.ticks(2);
    d.world.page()->m_drag_scroll_active = true;
    move(tile, k_caption + QPoint(2, 2));
    d.ticks(10);
    release(tile, k_caption);
    QVERIFY(!tile->popup()->isVisible());
    // Cleared again, or the presses that follow would count as scrolling.
    d.world.page()->m_drag_scroll_active = false;
    // hidden mid-hold: nothing opens later
    press(tile, k_caption);
    d.ticks(5);
    tile->hide();
    // Ten more ticks with the tile visible again would complete the old hold if hiding had only
    // paused it.
    tile->show();
    d.ticks(10);
    QVERIFY(!tile->popup()->isVisible());
    QCOMPARE(online.writes_total(), 0);
    QCOMPARE(tile->m_value, 40.0);
    // a hold moved 25 px without scrolling the page still opens the popup
    press(tile, k_caption - QPoint(0, 15));
    move(tile, k_caption + QPoint(0, 10));
    d.ticks(10);
    QVERIFY(tile->popup()->isVisible());
    release(tile, k_caption + QPoint(0, 10));
    QCOMPARE(online.writes_total(), 0);
    tile->popup()->hide();
    // and a tap moved so toggles
    press(tile, k_caption - QPoint(0, 15));
    move(tile, k_caption + QPoint(0, 10));
    d.ticks(3);
    release(tile, k_caption + QPoint(0, 10));
    QCOMPARE(online.writes_to(k_dim), QList<int>{0});
    QVERIFY(!tile->popup()->isVisible());
}

void Tst_Tile_Blind::dimmer_steps_data()
{
    QTest::addColumn<QByteArray>("step");
    QTest::addColumn<int>("start");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<bool>("popup");
    using L = QList<int>;
    // 95 + 100 is held at 100 and, in the next row, 95 - 100 at 0.
    QTest::newRow("plus 95 step 100") << QByteArray("100") << 95 << k_dim_plus << L{100} << false;
    QTest::newRow("minus 95 step 100") << QByteArray("100") << 95 << k_dim_minus << L{0} << false;
    QTest::newRow("plus 95 step 10") << QByteArray("10") << 95 << k_dim_plus << L{100} << false;
    QTest::newRow("minus 5 step 10") << QByteArray("10") << 5 << k_dim_minus << L{0} << false;
    QTest::newRow("plus 50 step 10") << QByteArray("10") << 50 << k_dim_plus << L{60} << false;
    // A step that is no number is 0; any step keeps the value within 0..100.
    QTest::newRow("plus 30 step abc") << QByteArray("abc") << 30 << k_dim_plus << L{30} << false;
    QTest::newRow("minus 30 step abc") << QByteArray("abc") << 30 << k_dim_minus << L{30} << false;
    // A negative step turns the direction round: 50 - (-100) is 150, which is held at 100, so
    // minus goes up.
    QTest::newRow("minus 50 step -100") << QByteArray("-100") << 50 << k_dim_minus << L{100} << false;
    QTest::newRow("plus 50 step -100") << QByteArray("-100") << 50 << k_dim_plus << L{0} << false;
    QTest::newRow("minus 50 step -1e9") << QByteArray("-1e9") << 50 << k_dim_minus << L{100} << false;
    QTest::newRow("plus 50 step -1e9") << QByteArray("-1e9") << 50 << k_dim_plus << L{0} << false;
    // The bar opens the popup and writes nothing, and the caption does neither.
    QTest::newRow("bar") << QByteArray("10") << 50 << k_dim_bar << L{} << true;
    QTest::newRow("caption") << QByteArray("10") << 50 << k_caption << L{} << false;
}

void Tst_Tile_Blind::dimmer_steps()
{
    QFETCH(QByteArray, step);
    QFETCH(int, start);
    QFETCH(QPoint, at);
    QFETCH(QList<int>, writes);
    QFETCH(bool, popup);
    Dimmer_World d(0, start);
    set_param(d.record, 6, step);
    Online online(&d.world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Dimmer *tile = d.make();
    QCOMPARE(tile->m_value, double(start));
    tap(tile, at);
    QCOMPARE(online.writes_to(k_dim), writes);
    // The tile takes the written level at once, even when connected, unlike during a drag in the
    // popup.
    QCOMPARE(tile->m_value, writes.isEmpty() ? double(start) : double(writes.last()));
    QCOMPARE(tile->popup()->isVisible(), popup);
    // a step whose release left the tile writes nothing
    if (!popup) {
        press(tile, at);
        // y = 60 is just below the tile, so the step is dropped when the finger is lifted there.
        move(tile, at + QPoint(0, 30));
        release(tile, at + QPoint(0, 30));
        QCOMPARE(online.writes_total(), 0);
    }
    // the release is tested by its position: moved 25 px within the cell
    tile->popup()->hide();
    // Back to the start value, because the first tap has already changed it and the expected
    // writes are counted from there.
    tile->m_value = start;
    // Pressed at y = 15 and released at y = 40 in the same column, so both points lie in the same
    // cell.
    press(tile, at - QPoint(0, 15));
    move(tile, at + QPoint(0, 10));
    release(tile, at + QPoint(0, 10));
    QCOMPARE(online.writes_to(k_dim), writes);
    QCOMPARE(tile->popup()->isVisible(), popup);
}

void Tst_Tile_Blind::dimmer_popup_drag()
{
    Dimmer_World d(0, 0);
    Online online(&d.world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Dimmer *tile = d.make();
    tap(tile, k_dim_bar);
    CZT_Gui_Control_App_Dimmer_Popup *pop = tile->popup();
    QVERIFY(pop->isVisible());
    const QRect s = pop->m_rect_slider;
    // int() cuts the position down, so one pixel is added to land just past the exact row of the
    // level: with a top of 50 and a height of 200, level 30 is row 110 and the finger goes to 111.
    const auto y_at = [&](int level) { return int(s.top() + s.height() * level / 100.0) + 1; };
    press(pop, pop->knob_rect(0, s).center().toPoint());
    QVERIFY(pop->m_dragging);
    const int x = s.center().x();
    // Two moves within one tick: the 20 is overtaken by the 30 and must not be sent. This keeps a
    // fast drag from flooding the bus.
    move(pop, QPoint(x, y_at(20)));
    move(pop, QPoint(x, y_at(30)));
    QCOMPARE(online.writes_total(), 0);
    d.ticks(1, 300);
    QCOMPARE(online.writes_to(k_dim), QList<int>{30}); // one value per tick
    d.ticks(1, 300);
    QCOMPARE(online.writes_total(), 0); // unchanged: nothing
    // The same again after a pause, to show that a changed level starts the sending again.
    move(pop, QPoint(x, y_at(40)));
    move(pop, QPoint(x, y_at(55)));
    d.ticks(1, 100); // the 100 ms tick sends nothing
    QCOMPARE(online.writes_total(), 0);
    d.ticks(1, 300);
    QCOMPARE(online.writes_to(k_dim), QList<int>{55});
    // No tick follows this move, so the 70 would be lost if the release didn't send it.
    move(pop, QPoint(x, y_at(70)));
    release(pop, QPoint(x, y_at(70)));
    QCOMPARE(online.writes_to(k_dim), QList<int>{70}); // and the last on release
    QVERIFY(!pop->m_dragging);
    QCOMPARE(tile->m_value, 0.0); // online the tile waits for the actuator
    // hidden mid-drag: the next show takes feedback again
    press(pop, pop->knob_rect(tile->m_value, s).center().toPoint());
    QVERIFY(pop->m_dragging);
    pop->hide();
    QVERIFY(!pop->m_dragging);
    // Hiding also clears the pause after a write, so the popup's display isn't held back in the
    // next show.
    QCOMPARE(pop->m_countdown, 0);
}

// After a write the popup ignores feedback for four ticks of 300 ms, so that an old or half-way
// level doesn't make its display jump.
void Tst_Tile_Blind::dimmer_popup_holds_off_feedback()
{
    Dimmer_World d(0, 10);
    Online online(&d.world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Dimmer *tile = d.make();
    online.m_watched = tile;
    tap(tile, k_dim_bar);
    CZT_Gui_Control_App_Dimmer_Popup *pop = tile->popup();
    QCOMPARE(pop->m_display, 10.0);
    tap(pop, mid(pop->m_rect_plus)); // 20 goes out
    QCOMPARE(online.writes_to(k_dim), QList<int>{20});
    QCOMPARE(pop->m_countdown, 4);
    // Takes the countdown from 4 to 1, so the feedback that follows falls within the pause.
    d.ticks(3, 300);
    QVERIFY(online.bus_value(5, 1, 2, 33, 14));
    QCOMPARE(tile->m_value, 33.0); // the tile shows the feedback
    QCOMPARE(pop->m_display, 10.0); // the popup's display keeps off it
    d.ticks(1, 300); // the fourth tick: back to the tile's value
    QCOMPARE(pop->m_display, 33.0);
    // The pause is over, so this feedback reaches the popup directly, without another tick.
    QVERIFY(online.bus_value(5, 1, 2, 44, 14));
    QCOMPARE(pop->m_display, 44.0);
}

void Tst_Tile_Blind::dimmer_popup_steps()
{
    Dimmer_World d(0, 95);
    Online online(&d.world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_App_Dimmer *tile = d.make();
    tap(tile, k_dim_bar);
    CZT_Gui_Control_App_Dimmer_Popup *pop = tile->popup();
    tap(pop, mid(pop->m_rect_plus));
    // Set by hand so that the minus step runs into the lower end: 5 - 10 is held at 0.
    tile->m_value = 5;
    tap(pop, mid(pop->m_rect_minus));
    QCOMPARE(all_writes(online), (QMap<QString, QList<int>>{{addr_key(k_dim), {100, 0}}}));
    tap(pop, mid(pop->m_rect_ok));
    QVERIFY(!pop->isVisible());
    // The popup's step that is no number is 0 as well.
    set_param(d.record, 7, "abc");
    tile = d.make();
    tile->m_value = 30;
    tap(tile, k_dim_bar);
    // Fetched again, because the first popup went away with its tile.
    pop = tile->popup();
    tap(pop, mid(pop->m_rect_plus));
    // A step of 0 still sends the unchanged 30.
    QCOMPARE(all_writes(online), (QMap<QString, QList<int>>{{addr_key(k_dim), {30}}}));
    QCOMPARE(tile->m_value, 30.0);
}

void Tst_Tile_Blind::dimmer_offline_follows()
{
    Dimmer_World d(0, 0);
    // No Online object is made, so there is no actuator to wait for: tile and store take the level
    // themselves.
    CZT_Gui_Control_App_Dimmer *tile = d.make();
    tap(tile, k_dim_bar);
    CZT_Gui_Control_App_Dimmer_Popup *pop = tile->popup();
    const QRect s = pop->m_rect_slider;
    press(pop, pop->knob_rect(0, s).center().toPoint());
    move(pop, QPoint(s.center().x(), int(s.top() + s.height() * 0.5) + 1));
    QCOMPARE(tile->m_value, 50.0); // offline the tile follows the finger
    // 10 % further down than the last move, so the release itself must count as a position too.
    release(pop, QPoint(s.center().x(), int(s.top() + s.height() * 0.6) + 1));
    QCOMPARE(tile->m_value, 60.0);
    QCOMPARE(d.world.m_store->m_addr_tree.find_addr_db(k_dim)->get_value(), 60.0);
}

void Tst_Tile_Blind::dimmer_feedback()
{
    for (bool rm_linked : {true, false}) {
        Dimmer_World d(0, 0, rm_linked);
        Online online(&d.world.m_host);
        QVERIFY(online.start());
        CZT_Gui_Control_App_Dimmer *tile = d.make();
        online.m_watched = tile;
        // Message 34 begins an update run and message 35 below ends it. In between, a set value is
        // ignored if a feedback address is linked, and taken if there is none.
        QVERIFY(online.message(34));
        QVERIFY(online.bus_value(5, 1, 1, 25, 14));
        QCOMPARE(tile->m_value, rm_linked ? 0.0 : 25.0); // the update-running rule
        QVERIFY(online.message(35));
        QVERIFY(online.bus_value(5, 1, 1, 30, 14));
        QCOMPARE(tile->m_value, 30.0);
        // The rest needs a telegram on the feedback address, which the second round leaves out.
        if (!rm_linked)
            continue;
        QVERIFY(online.bus_value(5, 1, 2, 60, 14));
        QCOMPARE(tile->m_value, 60.0);
        // "Wert RM" stored in "Wert" without a telegram
        QCOMPARE(d.world.m_store->m_addr_tree.find_addr_db(k_dim)->get_value(), 60.0);
        // Storing the feedback as the value must stay local: sending it would turn a report into a
        // new command.
        QCOMPARE(online.writes_total(), 0);
    }
}

// The height bar is a box outlined with the 2 px pen and a line of that pen
// every second row from its top down to the height, unsmoothed: drawn as
// rectangles, it covers exactly those pixels, on images of both formats, in
// opaque and half-transparent colours and shifted by whole pixels.
void Tst_Tile_Blind::height_bar_pixels()
{
    Blind_World b(106);
    CZT_Gui_Control_App_Rollo_Base *t = b.make();
    QVERIFY(t);
    // The reference picture, drawn with real pen strokes. In half-transparent colours a pixel
    // crossed by two strokes blends twice, so the rectangles of draw_height_bar have to reproduce
    // the overlaps too.
    auto stroked = [](QPainter &p, const QRect &r, const QColor &color, int value) {
        // The box is the upper half of the rectangle, drawn in by 15 % on either side: a width of
        // 12 gives an inset of int(1.8) = 1, and a height of 13 gives 6 rows.
        const int half = r.height() / 2, inset = int(0.15f * float(r.width()));
        const QRect box(QPoint(r.left() + inset, r.top()), QPoint(r.right() - inset, r.top() + half - 1));
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setOpacity(1.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(color, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        p.drawRect(box);
        // The last row that may hold a line. A box from row 6 with 45 rows at level 50 ends at
        // 28.5, so the lines run at 6, 8 and so on to 28. A level of -5 counts as 0 and leaves the
        // line at the top edge.
        const float end = float(box.top()) + float(box.height()) * float(qBound(0, value, 100)) / 100.0f;
        // The end at right() + 1 meets the outline, because drawRect puts the right edge one pixel
        // past QRect::right().
        for (int y = box.top(); float(y) <= end; y += 2)
            p.drawLine(QPoint(box.left(), y), QPoint(box.right() + 1, y));
    };
    int cases = 0;
    QStringList wrong;
    for (QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32})
        for (const QColor &color : {QColor(255, 255, 255), QColor(200, 100, 50, 128)})
            for (int shift : {0, 3})
                for (int w : {1, 2, 3, 4, 5, 7, 12, 31})
                    for (int h : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 20, 41, 90})
                        for (int value = -5; value <= 105; value += h < 14 ? 2 : 9) {
                            // At most 31 x 90, starting at 5, 6 and shifted by up to 3, so in an
                            // image of 60 x 110 the wide pen isn't cut off at the border.
                            const QRect r(5, 6, w, h);
                            QImage want(60, 110, format), got(60, 110, format);
                            want.fill(QColor(25, 25, 25));
                            got.fill(QColor(25, 25, 25));
                            {
                                // The inner block ends the painter before the images are compared.
                                QPainter p(&want);
                                p.translate(shift, shift);
                                stroked(p, r, color, value);
                            }
                            {
                                QPainter p(&got);
                                p.translate(shift, shift);
                                t->draw_height_bar(p, r, color, 0, value, false);
                            }
                            ++cases;
                            // Collects the first five differences instead of stopping at one,
                            // which shows whether a size or a level is to blame.
                            if (got != want && wrong.size() < 5)
                                wrong << QStringLiteral("%1x%2 at %3 %").arg(w).arg(h).arg(value);
                        }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    // The loops come to 41920 cases; the limit makes sure that a change to them doesn't leave the
    // comparison almost empty.
    QVERIFY(cases > 5000);
}

void Tst_Tile_Blind::shots()
{
    {
        Blind_World b(106);
        b.world.m_store->m_addr_tree.find_addr_db(k_height_rm)->set_value(40);
        CZT_Gui_Control_App_Rollo_Base *tile = b.make();
        // Left pressed while the shot is taken, to show the button in its pressed look.
        press(tile, k_up);
        const QImage img = blind_shot(tile, QStringLiteral("rollo_horizontal_up_pressed"));
        // the pressed up button is the font colour's complement: black
        QCOMPARE(img.pixelColor(162, 3), QColor(Qt::black));
        // Released on the caption, so that the press ends without a command.
        release(tile, k_caption);
        blind_shot(tile, QStringLiteral("rollo_horizontal"));
        tap(tile, k_height_cell);
        blind_shot(b.popup(), QStringLiteral("rollo_popup"));
        b.popup()->hide();
        // Parameter 7 turns the tile to the compact view; properties_changed() makes it lay itself
        // out anew before the next shot.
        tile->m_record.m_list_param[7].m_str_value = "1";
        tile->properties_changed();
        const QImage c = blind_shot(tile, QStringLiteral("rollo_compact"));
        // the top 40 % of the block in the feedback foreground (white)
        QCOMPARE(c.pixelColor(tile->m_rect_height.center().x() - 60, tile->m_rect_height.top() + 3),
                 QColor(Qt::white));
    }
    {
        Blind_World b(107);
        b.world.m_store->m_addr_tree.find_addr_db(k_height_rm)->set_value(70);
        b.world.m_store->m_addr_tree.find_addr_db(k_slat_rm)->set_value(50);
        CZT_Gui_Control_App_Rollo_Base *tile = b.make();
        blind_shot(tile, QStringLiteral("raffstore_horizontal"));
        tap(tile, k_fourth_cell);
        blind_shot(b.popup(), QStringLiteral("raffstore_popup"));
        b.popup()->hide();
        tile->m_record.m_list_param[7].m_str_value = "1";
        tile->properties_changed();
        blind_shot(tile, QStringLiteral("raffstore_compact"));
    }
    {
        // At 65 % the fill reaches about 26 of the 40 px of the bar cell, so the pixel checked at
        // 14 px lies within it.
        Dimmer_World d(0, 65);
        CZT_Gui_Control_App_Dimmer *tile = d.make();
        const QImage img = blind_shot(tile, QStringLiteral("dimmer_horizontal"));
        // the bar fills from the left in the feedback foreground
        QCOMPARE(img.pixelColor(tile->m_rect_bar.left() + 14, 30), QColor(Qt::white));
        tap(tile, k_dim_bar);
        blind_shot(tile->popup(), QStringLiteral("dimmer_popup"));
        tile->popup()->hide();
        tile->m_record.m_list_param[10].m_str_value = "1";
        tile->properties_changed();
        blind_shot(tile, QStringLiteral("dimmer_compact"));
    }
}

namespace {

// A hostile paint's work and widest pen within the same control's paint
// at the end of its scale, the most a valid value draws: a hostile value
// drawn within the scale paints no more. An empty text when so, else the
// counts; the hostile picture goes to test-shots/blind_popup/<shot>.png.
QString paint_work_over(QWidget *w, QWidget *plain, const QString &shot)
{
    // Both widgets are measured in the same way, so the limit is what the plain control needs on
    // this platform and not a fixed number.
    const tt::Paint_Work work = tt::paint_work(w);
    const tt::Paint_Work plain_work = tt::paint_work(plain);
    const QString counts = QStringLiteral("%1: %2, pen %3 against %4, pen %5")
                               .arg(shot)
                               .arg(work.work)
                               .arg(work.widest_pen)
                               .arg(plain_work.work)
                               .arg(plain_work.widest_pen);
    qInfo("%s", qPrintable(counts));
    w->grab().save(tarno_test::shot_path(QStringLiteral("blind_popup"), QStringLiteral("%1.png").arg(shot)));
    // The plain work must be above 0: if nothing had been counted, 0 against 0 would pass without
    // proving anything.
    if (plain_work.work > 0 && work.work <= plain_work.work && work.widest_pen <= plain_work.widest_pen)
        return {};
    return counts;
}

// The entry of the address as a 4-byte float holding the value, handed to
// the tile as a telegram.
void float_telegram(Tile_World &world, CZT_Gui_Control *tile, const ZT_Addr &a, double value)
{
    ZT_Addr_Db *e = world.m_store->m_addr_tree.find_addr_db(a);
    // The worlds register their entries as type 14, whose writes carry a single byte; as type 9
    // the entry can hold a level like 1e9.
    e->m_data_typ = 9;
    e->set_value(value);
    // The telegram gets a command and an address but no value. The tile finds the level in the
    // entry, so it has to be stored before on_telegram().
    ZT_Addr_Tgm tgm;
    tgm.m_cmd = ZT_TGM_CMD_WRITE;
    tgm.m_addr_group = a;
    tile->on_telegram(tgm);
}

} // namespace

void Tst_Tile_Blind::huge_levels_paint_fast_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("step");
    for (int typ : {106, 108})
        for (double v : {1e7, 1e9, -1e9})
            QTest::newRow(qPrintable(QStringLiteral("%1 at %2").arg(typ).arg(v))) << typ << v << QByteArray("10");
    // Here the level is ordinary and the step is the extreme value.
    QTest::newRow("dimmer step -1e9") << 108 << 50.0 << QByteArray("-1e9");
}

// A level far outside 0..100 from the bus, or a step that carries the
// value there, is drawn within the scale: tile and popup paint no more
// than at its top.
void Tst_Tile_Blind::huge_levels_paint_fast()
{
    QFETCH(int, typ);
    QFETCH(double, value);
    QFETCH(QByteArray, step);
    // The tile with its popup open at a level and step; the plain one at
    // the top of the scale.
    std::vector<std::unique_ptr<Blind_World>> blinds;
    // The vectors keep the worlds of both calls alive, because make returns plain pointers. They
    // hold unique_ptrs, so when a vector grows, the worlds themselves stay where they are.
    std::vector<std::unique_ptr<Dimmer_World>> dims;
    // Returns the tile and its open popup for one level and step. The step has no effect on the
    // roller, whose rows differ in the level alone.
    auto make = [&](double level, const QByteArray &by) -> std::pair<CZT_Gui_Control *, QWidget *> {
        if (typ == 106) {
            blinds.emplace_back(new Blind_World(typ));
            Blind_World &b = *blinds.back();
            CZT_Gui_Control_App_Rollo_Base *t = b.make();
            // The feedback and the set value both get the level, since the tile and the popup draw
            // from both.
            float_telegram(b.world, t, k_height_rm, level);
            float_telegram(b.world, t, k_height, level);
            t->open_popup();
            return {t, t->popup()};
        }
        dims.emplace_back(new Dimmer_World(0, 0));
        Dimmer_World &d = *dims.back();
        // Parameters 6 and 7, the steps of the tile and of the popup, get the same value.
        set_param(d.record, 6, by);
        set_param(d.record, 7, by);
        CZT_Gui_Control_App_Dimmer *t = d.make();
        float_telegram(d.world, t, k_dim_rm, level);
        float_telegram(d.world, t, k_dim, level);
        for (int i = 0; i < 3; ++i) {
            tap(t, QPoint(t->width() - 5, t->height() / 2));
            tap(t, QPoint(5, t->height() / 2));
        }
        t->open_popup();
        return {t, t->popup()};
    };
    // Level 100 is the fullest valid picture and thus the yardstick for the other one.
    const auto plain = make(100, "10");
    const auto hostile = make(value, step);
    QVERIFY(plain.second && hostile.second && hostile.second->isVisible());
    // Type, level and step are part of the name, so each row keeps its own pictures.
    const QString shot = QStringLiteral("level_%1_%2_%3").arg(typ).arg(value).arg(QString::fromLatin1(step));
    const QString tile = paint_work_over(hostile.first, plain.first, shot + QStringLiteral("_tile"));
    QVERIFY2(tile.isEmpty(), qPrintable(tile));
    const QString popup = paint_work_over(hostile.second, plain.second, shot + QStringLiteral("_popup"));
    QVERIFY2(popup.isEmpty(), qPrintable(popup));
}

void Tst_Tile_Blind::frame_huge_width_paints_data()
{
    QTest::addColumn<QByteArray>("width");
    QTest::addColumn<QByteArray>("three_d");
    // Covers widths too large for a 32-bit integer, one that is merely far too wide, one near the
    // limit of a double, and a negative one.
    for (const char *w : {"99999999999999", "1000000", "1e308", "-5"})
        for (const char *d : {"0", "1"})
            QTest::newRow(qPrintable(QStringLiteral("%1, 3D %2").arg(w, d))) << QByteArray(w) << QByteArray(d);
}

// The frame's "Breite" is drawn at most half the tile: any stored width
// paints no more than the widest edge.
void Tst_Tile_Blind::frame_huge_width_paints()
{
    QFETCH(QByteArray, width);
    QFETCH(QByteArray, three_d);
    Tile_World world;
    // The frame of this width, the plain one of the widest edge drawn
    // (half the tile).
    auto make = [&](const QByteArray &w) {
        // A frame of 300 x 200: half of its shorter side is 100, the width given to the plain
        // frame below.
        ZT_GUI_Control r = tile_record(1121, 300, 200);
        set_param(r, 3, w);
        set_param(r, 4, three_d);
        for (int k = 5; k <= 8; ++k)
            set_param(r, k, "1");
        std::unique_ptr<CZT_Gui_Control> frame(create_gui_control(world.page(), r));
        // A missing maker gives null here, which the QVERIFY on both frames reports.
        if (frame) {
            frame->setGeometry(0, 0, 300, 200);
            frame->apply_properties();
            frame->show();
        }
        return frame;
    };
    // Both frames are declared after the world, so they are destroyed before the page they share.
    std::unique_ptr<CZT_Gui_Control> plain = make("100");
    std::unique_ptr<CZT_Gui_Control> frame = make(width);
    QVERIFY(plain && frame);
    const QString shot =
        QStringLiteral("frame_%1_3d%2").arg(QString::fromLatin1(width), QString::fromLatin1(three_d));
    const QString over = paint_work_over(frame.get(), plain.get(), shot);
    QVERIFY2(over.isEmpty(), qPrintable(over));
}

TARNO_TEST_MAIN(Tst_Tile_Blind)
#include "tst_tile_blind.moc"
