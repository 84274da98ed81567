// The house-state blind tile against the fake controller: the link to its
// type-920 block, the bars, and the value popup (drag, slat steps, keypad,
// move buttons, presets stored by a hold and recalled by a tap), and the
// per-state popup with its settings exchange (600, 601, 602 of 109 fields).
#include <QtTest>

#include "gui_house_state/house_state_test_support.h"

#include "gui/house_state/zt_gui_control_app_hausstatus_rollo.h"
#include "gui/house_state/zt_gui_control_popup_hausstatus_brush.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace house_state_test;

// Lets ZT_Addr be a column type in grid_switch_table_data() and be read back by QFETCH.
Q_DECLARE_METATYPE(ZT_Addr)

namespace {

const QByteArray k_rollo_guid = "{rollo-block-1}";
const ZT_Addr k_long(5, 0, 1);
const ZT_Addr k_short(5, 0, 2);
const ZT_Addr k_height(5, 0, 3);
const ZT_Addr k_slat(5, 0, 4);

// Changes preset 1 alone, to height 40 and slat 30. The other presets keep the record's defaults,
// which preset_store_and_recall() expects to find unchanged in the text it sends back.
QByteArray rollo_text()
{
    CTRL_Settings_Hausstatus_Rollo r;
    r.m_preset_height[1] = 40;
    r.m_preset_slat[1] = 30;
    return r.serialize();
}

struct Rollo_Fixture {
    // With slat false the block's fourth address stays null, which gives a blind without a slat.
    // With online_too false no connection is started, which is enough for layout and pictures. The
    // view goes into parameter 10 of the tile.
    explicit Rollo_Fixture(bool slat = true, bool online_too = true, int view = 0)
    {
        world.add_addr(5, 0, 1, "Rollo Langzeit", 14);
        world.add_addr(5, 0, 2, "Rollo Kurzzeit", 14);
        world.add_addr(5, 0, 3, "Rollo Höhe", 14);
        world.add_addr(5, 0, 4, "Rollo Lamelle", 14);
        // The position in this list is the port number used elsewhere: 2 is the height and 3 the
        // slat, both in get_addr() and in on_port_value().
        add_logic_page(world, "{logic-1}",
                       {make_block(920, k_rollo_guid, "",
                                   {k_long, k_short, k_height, slat ? k_slat : ZT_Addr(), ZT_Addr(), ZT_Addr()})});
        ZT_GUI_Control r = tile_record(1501, 300, 200);
        r.m_str_guid = "{rollo-tile}";
        set_param(r, 14, k_rollo_guid);
        set_param(r, 10, QByteArray::number(view));
        tile.reset(new CZT_Gui_Control_App_Hausstatus_Rollo(world.page(), r));
        tile->apply_properties();
        tile->show();
        if (online_too) {
            ok = online.start();
            feed_messages(online, tile.get());
            online.m_watched = tile.get();
            // Drops whatever arrived during the start, so that a test counts just the messages it
            // causes itself.
            online.m_fake.clear_received();
        }
    }
    // Deletes the tile while the connection and the world still exist; the members themselves are
    // destroyed after this body.
    ~Rollo_Fixture() { tile.reset(); }
    // Settings mode: a tap anywhere on the linked tile opens the per-state popup.
    CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Hausstatus *open_grid()
    {
        // The mode stays at 1 afterwards. A test that then wants the value popup has to set it
        // back to 0, as grid_unlinked_opens_nothing() does. The result is null if the tap opened
        // no popup.
        tile->m_mode = 1;
        tap(tile.get(), QPoint(10, 190));
        return tile->m_popup_house_state.data();
    }
    bool receive(const QByteArray &text)
    {
        // True if the message went out and the tile then counts its record as received. A reply
        // under a foreign key would fail the second part.
        return controller_sends(online, 601, k_rollo_guid + ";" + text) && tile->m_settings.is_received();
    }
    QList<QByteArray> written()
    {
        // Reading also empties the fake controller's list, requests with 600 included. Later
        // checks therefore count from this call on, which grid_exchange() relies on when it looks
        // for new requests.
        QList<QByteArray> w = sent_texts(online, 602);
        online.m_fake.clear_received();
        return w;
    }
    CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Wert *open()
    {
        tap(tile.get(), QPoint(150, 100));
        return tile->m_popup_value.data();
    }
    void ticks(int n)
    {
        // One tick stands for 100 ms. The ticks go to the tile, and through it they advance the
        // value popup's store hold and the delayed slat write.
        for (int i = 0; i < n; ++i)
            tile->tick(100);
    }

    // Must stay declared before the connection, which is built with a pointer to this world's
    // host.
    Tile_World world;
    Online online{&world.m_host};
    Notices notices;
    std::unique_ptr<CZT_Gui_Control_App_Hausstatus_Rollo> tile;
    // Stays true when no connection was asked for; otherwise it holds the result of the start.
    // Tests that need the controller check it first.
    bool ok = true;
};

bool save_shot42r(QWidget *w, const QString &name)
{
    const QPixmap pm = w->grab();
    return !pm.isNull() && pm.save(tarno_test::shot_path(QStringLiteral("rollo"), QStringLiteral("%1.png").arg(name)));
}

// Rounds to the nearest whole pixel, since the popups keep their areas as QRectF while taps take a
// QPoint.
QPoint mid(const QRectF &r)
{
    return r.center().toPoint();
}

// Field numbers of the record: state (presence, phase) and timer t.
int state_mode_field(int s, int p) { return 4 * s + p; }
// Height and slat lie in pairs, the slat directly after the height. State (1, 2) is entry 4 * 1 +
// 2 = 6, so its mode is field 6, its height field 76 + 12 = 88 and its slat field 89.
int state_height_field(int s, int p) { return 76 + 2 * (4 * s + p); }
// A timer takes 14 fields, the first one starting at field 12 with its weekdays. The active flag
// is the tenth of them, so timer 2 has it at 21 + 28 = 49.
int timer_active_field(int t) { return 21 + 14 * t; }
// These follow the state pairs, again in steps of two: the height of timer 2 is field 104.
int timer_height_field(int t) { return 100 + 2 * t; }

// Cuts at the first semicolon. Without one, indexOf() gives -1 and the whole message comes back.
QByteArray text_after_key(const QByteArray &message)
{
    return message.mid(message.indexOf(';') + 1);
}

} // namespace

// The test functions build their own fixture, so no state passes from one to the next. QtTest
// pairs a slot with the one of the same name plus _data, which supplies its rows. As Q_OBJECT
// stands in a .cpp file, the .moc file has to be included after the class.
class Tst_Rollo : public QObject {
    Q_OBJECT
private slots:
    void hidden_mid_hold_sends_nothing();
    void link_and_layout();
    void height_drag_writes_once_on_release();
    void slat_steps_of_ten();
    void move_buttons();
    void keypad_unsigned_whole_data();
    void keypad_unsigned_whole();
    void presets_wait_for_settings();
    void preset_store_and_recall();
    void grid_exchange();
    void grid_offline_ok_hides();
    void grid_switch_table_data();
    void grid_switch_table();
    void grid_keypad_data();
    void grid_keypad();
    void grid_clock_row_and_switch_off();
    void grid_unlinked_opens_nothing();
    void shots();
};

void Tst_Rollo::link_and_layout()
{
    Rollo_Fixture f(true, false, 1);
    QCOMPARE(f.tile->get_addr(2), k_height);
    QCOMPARE(f.tile->get_addr(3), k_slat);
    QCOMPARE(f.tile->m_settings.get_guid(), k_rollo_guid);
    f.tile->resize(200, 100);
    // In view 1 the text takes 150 of the 200 pixels. The bar is a square of 42 in the remaining
    // 50, with 4 pixels left and right of it and 29 above and below.
    QCOMPARE(f.tile->m_rect_text, QRect(0, 0, 150, 100));
    QCOMPARE(f.tile->m_rect_bar, QRect(154, 29, 42, 42));
    // The margin is a share of the shorter side: 0.2 of 50 is 10 at both ends, which leaves a
    // square of 30. Centred in 100 by 50 it starts at (100 - 30) / 2 = 35 and (50 - 30) / 2 = 10.
    QCOMPARE(centred_square(QRect(0, 0, 100, 50), 0.2f), QRect(35, 10, 30, 30));
}

void Tst_Rollo::height_drag_writes_once_on_release()
{
    Rollo_Fixture f;
    QVERIFY(f.ok);
    auto *p = f.open();
    QVERIFY(p && p->isVisible());
    const QRectF a = p->m_rect_height_area;
    const QPoint start(int(a.center().x()), int(a.top() + 5));
    press(p, start);
    move(p, QPoint(start.x(), int(a.top() + 0.3 * a.height())));
    move(p, QPoint(start.x(), int(a.top() + 0.5 * a.height())));
    // The two moves have already changed the value on screen, but a drag must not flood the blind
    // with intermediate heights; the write waits for the release.
    QCOMPARE(f.online.writes_to(k_height), QList<int>{});
    release(p, QPoint(start.x(), int(a.top() + 0.5 * a.height())));
    const QList<int> w = f.online.writes_to(k_height);
    QCOMPARE(w.size(), 1);
    // The pointer position was cut to whole pixels, so the middle of the area may come out one
    // percent off.
    QVERIFY(qAbs(w.first() - 50) <= 1);
}

void Tst_Rollo::slat_steps_of_ten()
{
    Rollo_Fixture f;
    QVERIFY(f.ok);
    auto *p = f.open();
    const QRectF a = p->m_rect_slat_area;
    const int x = int(a.center().x());
    // A little more than a twelfth of the area, so that one move is enough for one step of ten in
    // spite of the pixel rounding. With a height of 240 it would be 20 + 2 = 22 pixels.
    const int step = int(a.height() / 12) + 2;
    int y = int(a.top() + 5);
    press(p, QPoint(x, y));
    for (int i = 0; i < 3; ++i) {
        y += step;
        move(p, QPoint(x, y));
    }
    QCOMPARE(p->m_set_slat, 30.0);
    // One step back takes 30 to 20. The release below happens at this same point, so it adds no
    // further step and the last value is the one written.
    move(p, QPoint(x, y - step));
    QCOMPARE(p->m_set_slat, 20.0);
    release(p, QPoint(x, y - step));
    QCOMPARE(f.online.writes_to(k_slat), QList<int>{20});
}

void Tst_Rollo::move_buttons()
{
    Rollo_Fixture f;
    QVERIFY(f.ok);
    auto *p = f.open();
    for (int c : {0, 3})
        tap(p, p->m_rect_button[c].center());
    for (int c : {1, 2})
        tap(p, p->m_rect_button[c].center());
    // Button 0 sends 0 and button 3 sends 1 to the long address. The taps on buttons 1 and 2 in
    // between must leave nothing there.
    QCOMPARE(f.online.writes_to(k_long), (QList<int>{0, 1}));
}

void Tst_Rollo::keypad_unsigned_whole_data()
{
    QTest::addColumn<bool>("slat");
    QTest::addColumn<QString>("keys"); // as type_on_keypad
    QTest::addColumn<QList<int>>("written");
    QTest::newRow("height 40") << false << "40" << QList<int>{40};
    // The value popup takes whole numbers: text with a fraction is not cut to 7 but counts as 0.
    // The keypad of the per-state popup differs, it keeps 62.5.
    QTest::newRow("height 7.5 gives 0") << false << "7.5" << QList<int>{0};
    // The keypad's range 0..100 rewrites "+40" as "40" before the popup reads it.
    QTest::newRow("height +40 rewritten by the keypad") << false << "40--" << QList<int>{40};
    // The minus key is pressed after the digits and changes the sign of the entry, so these keys
    // give -5.
    QTest::newRow("height -5 limited to 0") << false << "5-" << QList<int>{0};
    QTest::newRow("height 130 limited to 100") << false << "130" << QList<int>{100};
    QTest::newRow("height no number counts as 0") << false << "c." << QList<int>{0};
    QTest::newRow("slat 30") << true << "30" << QList<int>{30};
    QTest::newRow("slat 12.5 gives 0") << true << "12.5" << QList<int>{0};
}

void Tst_Rollo::keypad_unsigned_whole()
{
    QFETCH(bool, slat);
    QFETCH(QString, keys);
    QFETCH(QList<int>, written);
    Rollo_Fixture f;
    QVERIFY(f.ok);
    auto *p = f.open();
    // The keypad opens from the band; the drag tests use the area instead.
    tap(p, (slat ? p->m_rect_slat_band : p->m_rect_height_band).center().toPoint());
    QVERIFY(p->m_keyboard && p->m_keyboard->isVisible());
    QCOMPARE(p->m_keyboard->m_str_tag, QString::fromLatin1(slat ? "lamelle" : "hoehe"));
    type_on_keypad(p->m_keyboard, keys);
    QVERIFY(!p->m_keyboard->isVisible());
    QCOMPARE(f.online.writes_to(slat ? k_slat : k_height), written);
    QCOMPARE(f.online.writes_to(slat ? k_height : k_slat), QList<int>{});
    // The popup must end up with the same limited value that it wrote, not with the text that was
    // typed.
    QCOMPARE(slat ? p->m_set_slat : p->m_set_height, double(written.value(0)));
}

void Tst_Rollo::presets_wait_for_settings()
{
    Rollo_Fixture f;
    QVERIFY(f.ok);
    auto *p = f.open();
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_rollo_guid});
    tap(p, p->m_rect_preset[1].center());
    // Longer than the ten ticks a recalled slat waits, so a late slat write would show up as well.
    f.ticks(12);
    press(p, p->m_rect_preset[2].center());
    // One tick more than a store hold needs, so the hold is refused for the missing record and not
    // for being too short.
    f.ticks(21);
    release(p, p->m_rect_preset[2].center());
    QCOMPARE(f.online.writes_total(), 0);
    QVERIFY(sent_texts(f.online, 602).isEmpty());
    // One notice for the tap on preset 1 and one for the hold on preset 2.
    QCOMPARE(f.notices.texts.size(), 2);
}

void Tst_Rollo::preset_store_and_recall()
{
    Rollo_Fixture f;
    QVERIFY(f.ok);
    auto *p = f.open();
    // The key has to match exactly: the same block with "_hs" added is a different record and must
    // not count as received.
    QVERIFY(controller_sends(f.online, 601, k_rollo_guid + "_hs;" + rollo_text()));
    QVERIFY(!f.tile->m_settings.is_received());
    QVERIFY(controller_sends(f.online, 601, k_rollo_guid + ";" + rollo_text()));
    QVERIFY(f.tile->m_settings.is_received());
    f.online.m_fake.clear_received();
    // Recall preset 1: the height at once, the slat ten ticks later.
    tap(p, p->m_rect_preset[1].center());
    QCOMPARE(f.online.writes_to(k_height), QList<int>{40});
    // Nine ticks are one short of the delay; the tenth sends the slat.
    f.ticks(9);
    QCOMPARE(f.online.writes_to(k_slat), QList<int>{});
    f.ticks(1);
    QCOMPARE(f.online.writes_to(k_slat), QList<int>{30});
    // Hold preset 3 for 20 ticks: one 602 with fields 68 to 75.
    p->m_set_height = 66;
    p->m_set_slat = 55;
    press(p, p->m_rect_preset[3].center());
    f.ticks(19);
    QVERIFY(sent_texts(f.online, 602).isEmpty());
    f.ticks(1);
    QCOMPARE(p->m_highlight, 3);
    // Holding on after the store must not store again. The size check below would otherwise find
    // more than one 602.
    f.ticks(30);
    release(p, p->m_rect_preset[3].center());
    const QList<QByteArray> w = sent_texts(f.online, 602);
    QCOMPARE(w.size(), 1);
    const QByteArray text = w.first().mid(w.first().indexOf(';') + 1);
    QCOMPARE(w.first().left(w.first().indexOf(';')), k_rollo_guid);
    // Four heights, then four slats, for presets 0 to 3. 40 and 30 came with the received text, 66
    // and 55 were just stored in preset 3, and the rest are the record's defaults, sent back
    // unchanged.
    const int expected[8] = {100, 40, 100, 66, 70, 30, 20, 55};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(field(text, 68 + i).toInt(), expected[i]);
    // The release recalls the stored preset: the height at once, the slat
    // ten ticks later.
    QCOMPARE(f.online.writes_to(k_height), QList<int>{66});
    f.ticks(10);
    QCOMPARE(f.online.writes_to(k_slat), QList<int>{55});
}

void Tst_Rollo::grid_exchange()
{
    Rollo_Fixture f;
    QVERIFY(f.ok);
    auto *g = f.open_grid();
    QVERIFY(g && g->isVisible());
    QVERIFY(g->clock_row_visible());
    // In settings mode the tap must lead to the per-state popup instead of the value popup.
    QVERIFY(!f.tile->m_popup_value);
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_rollo_guid});
    QVERIFY(g->loading());
    // Before the 601 every edit is refused and OK writes nothing.
    f.tile->m_height = 62.7;
    // Fractions chosen to tell cutting from rounding: 62.7 has to become 62 further down, not 63.
    f.tile->m_slat = 30.2;
    const QPoint cell = mid(g->get_cell_rect(1, 2, 0));
    tap(g, cell);
    QCOMPARE(g->shown().m_mode[1][2], 0);
    QCOMPARE(g->get_cell_text(1, 2, 0), QStringLiteral("--------"));
    tap(g, mid(g->m_rect_change_box));
    QCOMPARE(g->shown().m_only_on_change, 0);
    tap(g, mid(g->ok_rect()));
    QVERIFY(!g->isVisible());
    // A single notice, raised by OK. The two refused taps before it stay silent.
    QCOMPARE(f.notices.texts, QStringList{CZT_Gui_Control_Popup_Hausstatus_Brush::not_loaded_text()});
    QVERIFY(f.written().isEmpty());
    // The tile shows the same popup object again, so the pointer g remains usable after hiding.
    f.open_grid();
    QVERIFY(g->isVisible());
    // A reply for another key is not taken.
    CTRL_Settings_Hausstatus_Rollo sent;
    // A state other than the one tapped later. Its height of 80 must still be in the text sent by
    // OK, which shows that an edit leaves the other received values alone.
    sent.m_mode[0][0] = 1;
    sent.m_state_height[0][0] = 80;
    sent.m_state_slat[0][0] = 20;
    const QByteArray text = sent.serialize();
    QVERIFY(controller_sends(f.online, 601, k_rollo_guid + "_hs;" + text));
    QVERIFY(g->loading());
    QCOMPARE(g->get_cell_text(0, 0, 0), QStringLiteral("--------"));
    QVERIFY(f.receive(text));
    QVERIFY(!g->loading());
    QCOMPARE(g->get_cell_text(0, 0, 0), QStringLiteral("80%"));
    // Switch on: the tap takes the blind's height and slat, truncated.
    tap(g, cell);
    QCOMPARE(g->shown().m_mode[1][2], 1);
    QCOMPARE(g->shown().m_state_height[1][2], 62);
    QCOMPARE(g->shown().m_state_slat[1][2], 30);
    QCOMPARE(g->get_cell_text(1, 2, 0), QStringLiteral("62%"));
    // The label switches the same setting as the box beside it.
    tap(g, mid(g->m_rect_change_label));
    QCOMPARE(g->shown().m_only_on_change, 1);
    QCOMPARE(f.tile->m_settings.m_mode[1][2], 1); // the tile's record itself
    tap(g, mid(g->ok_rect()));
    QVERIFY(!g->isVisible());
    QList<QByteArray> w = f.written();
    QCOMPARE(w.size(), 1);
    QCOMPARE(w.first().left(w.first().indexOf(';')), k_rollo_guid);
    const QByteArray out = text_after_key(w.first());
    // A '#' closes a field instead of separating two. 109 of them with one at the very end
    // therefore mean exactly 109 fields.
    QCOMPARE(out.count('#'), 109);
    QVERIFY(out.endsWith('#'));
    QCOMPARE(field(out, state_mode_field(1, 2)), QByteArray("1"));
    QCOMPARE(field(out, state_height_field(1, 2)), QByteArray("62"));
    QCOMPARE(field(out, state_height_field(1, 2) + 1), QByteArray("30"));
    QCOMPARE(field(out, state_height_field(0, 0)), QByteArray("80"));
    QCOMPARE(field(out, 108), QByteArray("1"));
    QCOMPARE(f.tile->m_settings.m_mode[1][2], 1);
    // The close box keeps an edit in the tile's record and sends nothing;
    // the next show has it.
    f.open_grid();
    QVERIFY(sent_texts(f.online, 600).isEmpty()); // received: not asked again
    tap(g, mid(g->get_cell_rect(0, 3, 0)));
    QCOMPARE(g->shown().m_mode[0][3], 1);
    tap(g, g->close_rect().center());
    QVERIFY(!g->isVisible());
    QVERIFY(f.written().isEmpty());
    QCOMPARE(f.tile->m_settings.m_mode[0][3], 1);
    f.open_grid();
    QCOMPARE(g->shown().m_mode[0][3], 1);
    QCOMPARE(g->shown().m_mode[1][2], 1);
    QCOMPARE(g->get_cell_text(0, 3, 0), QStringLiteral("62%"));
    // After 1100 the notice shows again and the next show asks.
    g->hide();
    // This message makes the received record count as missing again. The list of requests was
    // emptied by written() above, so the one 600 found below comes from the new show.
    local_message(f.tile.get(), 1100);
    f.open_grid();
    QVERIFY(g->loading());
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_rollo_guid});
}

void Tst_Rollo::grid_offline_ok_hides()
{
    Rollo_Fixture f;
    QVERIFY(f.ok);
    auto *g = f.open_grid();
    // A record with default values is enough here: the edit is refused until something has been
    // received.
    QVERIFY(f.receive(CTRL_Settings_Hausstatus_Rollo().serialize()));
    f.tile->m_height = 40;
    tap(g, mid(g->get_cell_rect(0, 1, 0)));
    // Offline as the window sees it: OK says so and hides; the edit stays
    // in the tile's record.
    CZT_Forgel_Network_Client *client = f.world.m_host.m_client;
    // Just the host's pointer is taken away; the connection itself keeps running. Putting the
    // pointer back is all it takes to be online again.
    f.world.m_host.m_client = nullptr;
    QVERIFY(!f.tile->request_settings());
    tap(g, mid(g->ok_rect()));
    QVERIFY(!g->isVisible());
    QCOMPARE(f.notices.texts, QStringList{CZT_Gui_Control_Popup_Hausstatus_Brush::no_connection_text()});
    QCOMPARE(f.notices.texts.first(), QStringLiteral("Keine Verbindung zur Steuerung"));
    QCOMPARE(f.tile->m_settings.m_state_height[0][1], 40);
    QCOMPARE(f.tile->m_settings.m_mode[0][1], 1);
    f.world.m_host.m_client = client;
    // The OK pressed while offline was not queued, so nothing goes out when the client returns.
    QVERIFY(f.written().isEmpty());
    // Online again, the kept edit goes out with the next OK.
    f.open_grid();
    // The record still counts as received, so this show does not load it anew and the edit
    // survives.
    QCOMPARE(g->shown().m_state_height[0][1], 40);
    tap(g, mid(g->ok_rect()));
    QVERIFY(!g->isVisible());
    const QList<QByteArray> w = f.written();
    QCOMPARE(w.size(), 1);
    QCOMPARE(field(text_after_key(w.first()), state_height_field(0, 1)), QByteArray("40"));
}

void Tst_Rollo::grid_switch_table_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("part"); // 0-3 move buttons, 4 height keypad area, 5 slat keypad area
    QTest::addColumn<ZT_Addr>("link");
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("entry");
    for (bool on : {true, false}) {
        const char *sw = on ? "on" : "off";
        // The same row is expected to write its one value with the switch on and nothing with it
        // off.
        auto w = [on](int v) { return on ? QList<int>{v} : QList<int>{}; };
        QTest::addRow("%s, up", sw) << on << 0 << k_long << w(0) << QString() << QString();
        QTest::addRow("%s, stop", sw) << on << 1 << k_short << w(0) << QString() << QString();
        QTest::addRow("%s, step", sw) << on << 2 << k_short << w(1) << QString() << QString();
        QTest::addRow("%s, down", sw) << on << 3 << k_long << w(1) << QString() << QString();
        // A null address marks a keypad row, for which the test expects no write at all. The entry
        // texts must agree with the height 40.5 and slat 20 that grid_switch_table() gives the
        // tile; an empty key means that no keypad may open.
        QTest::addRow("%s, height keypad", sw) << on << 4 << ZT_Addr() << QList<int>{}
                                              << (on ? "m_rc_left_status_wheel_hoehe" : "") << (on ? "40.5" : "");
        QTest::addRow("%s, slat keypad", sw) << on << 5 << ZT_Addr() << QList<int>{}
                                            << (on ? "m_rc_left_status_wheel_lamelle" : "") << (on ? "20" : "");
    }
}

void Tst_Rollo::grid_switch_table()
{
    QFETCH(bool, on);
    QFETCH(int, part);
    QFETCH(ZT_Addr, link);
    QFETCH(QList<int>, writes);
    QFETCH(QString, key);
    QFETCH(QString, entry);
    Rollo_Fixture f;
    QVERIFY(f.ok);
    f.tile->m_height = 40.5;
    f.tile->m_slat = 20;
    auto *g = f.open_grid();
    // The popup opens with the switch on, so one tap turns it off.
    if (!on)
        tap(g, mid(g->m_rect_brush_box));
    QCOMPARE(g->m_brush_on, on);
    const QRectF area = part < 4 ? g->m_rect_button[part] : part == 4 ? g->m_rect_height_keys : g->m_rect_slat_keys;
    QVERIFY(!area.isEmpty());
    if (!on && part == 4)
        QVERIFY(g->m_rect_dashes.contains(area.center())); // the spot lies in the dash text
    // Moves are written on the press.
    press(g, mid(area));
    if (link.is_null())
        QCOMPARE(f.online.writes_total(), 0);
    else
        QCOMPARE(f.online.writes_to(link), writes);
    release(g, mid(area));
    QCOMPARE(bool(g->m_keyboard_value && g->m_keyboard_value->isVisible()), !key.isEmpty());
    if (!key.isEmpty()) {
        QCOMPARE(g->m_keyboard_value->m_str_tag, key);
        QCOMPARE(g->m_keyboard_value->m_str_input, entry);
    }
    // The check after the press has already taken its write out of the list, so zero here means
    // that the release wrote nothing more.
    QCOMPARE(f.online.writes_total(), 0);
    QVERIFY(f.written().isEmpty());
}

void Tst_Rollo::grid_keypad_data()
{
    QTest::addColumn<bool>("slat");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("written");
    QTest::addColumn<double>("start"); // the tile's height and slat
    QTest::addColumn<QString>("shown"); // the keypad's text at opening
    // Numbers outside 0 to 100 are limited and text that is no number counts as 0. The value
    // column is what the tile keeps, the written column the whole number that goes out: 62.5 stays
    // in the tile while about 62 is sent.
    QTest::newRow("slat 130") << true << "130" << 100.0 << 100 << 50.0 << "50";
    QTest::newRow("slat 35") << true << "35" << 35.0 << 35 << 50.0 << "50";
    QTest::newRow("height -5") << false << "-5" << 0.0 << 0 << 50.0 << "50";
    QTest::newRow("height no number") << false << "abc" << 0.0 << 0 << 50.0 << "50";
    QTest::newRow("height 62.5") << false << "62.5" << 62.5 << 62 << 50.0 << "50";
    // The value is shown to six significant digits.
    QTest::newRow("height shown 39.2157") << false << "62.5" << 62.5 << 62 << 100.0 / 255 * 100 << "39.2157";
    // The leading zero is no significant digit, so six threes follow the point. In the row above,
    // 100 / 255 * 100 = 39.21568... rounds to 39.2157.
    QTest::newRow("slat shown 0.333333") << true << "7" << 7.0 << 7 << 1.0 / 3 << "0.333333";
}

void Tst_Rollo::grid_keypad()
{
    QFETCH(bool, slat);
    QFETCH(QString, entry);
    QFETCH(double, value);
    QFETCH(int, written);
    QFETCH(double, start);
    QFETCH(QString, shown);
    Rollo_Fixture f;
    QVERIFY(f.ok);
    f.tile->m_height = start;
    f.tile->m_slat = start;
    auto *g = f.open_grid();
    tap(g, mid(slat ? g->m_rect_slat_keys : g->m_rect_height_keys));
    QVERIFY(g->m_keyboard_value && g->m_keyboard_value->isVisible());
    QCOMPARE(g->m_keyboard_value->m_str_input, shown);
    // Setting the text directly goes round the keypad's own keys and range, so entries such as
    // "abc" and "-5" reach the popup's reading of them.
    g->m_keyboard_value->m_str_input = entry;
    emit g->m_keyboard_value->signal_ok();
    QCOMPARE(slat ? f.tile->m_slat : f.tile->m_height, value);
    // The tile's other value keeps its start, so the entry went to the right one of the two.
    QCOMPARE(slat ? f.tile->m_height : f.tile->m_slat, start);
    const QList<int> w = f.online.writes_to(slat ? k_slat : k_height);
    QCOMPARE(w.size(), 1);
    QVERIFY(qAbs(w.first() - written) <= 1);
}

void Tst_Rollo::grid_clock_row_and_switch_off()
{
    Rollo_Fixture f;
    QVERIFY(f.ok);
    auto *g = f.open_grid();
    CTRL_Settings_Hausstatus_Rollo sent;
    sent.m_mode[1][2] = 1;
    sent.m_state_height[1][2] = 62;
    sent.m_state_slat[1][2] = 30;
    QVERIFY(f.receive(sent.serialize()));
    f.tile->m_height = 55;
    f.tile->m_slat = 10;
    // Row 3 is the clock row and the column is the timer. Part 0 of such a cell is the time and
    // part 1 the height, shown without a percent sign.
    const QPoint clock2 = mid(g->get_cell_rect(3, 2, 0));
    tap(g, clock2);
    QCOMPARE(g->shown().m_timer[2].m_active, 1);
    QCOMPARE(g->shown().m_timer_height[2], 55);
    QCOMPARE(g->shown().m_timer_slat[2], 10);
    QCOMPARE(g->get_cell_text(3, 2, 0), QStringLiteral("0:00"));
    QCOMPARE(g->get_cell_text(3, 2, 1), QStringLiteral("55"));
    // A 1 s press on clock cell 0 opens the clock keypad; its OK sets the
    // time, not the active flag.
    const QPoint clock0 = mid(g->get_cell_rect(3, 0, 0));
    press(g, clock0);
    // This popup counts its hold in its own on_tick(), so the ticks go to it directly. Ten of 100
    // ms make the full second.
    for (int i = 0; i < 10; ++i)
        g->on_tick(100);
    QVERIFY(g->m_keyboard_clock && g->m_keyboard_clock->isVisible());
    // The tag carries the timer's number, which is how the OK knows where the time belongs.
    QCOMPARE(g->m_keyboard_clock->m_str_tag, QStringLiteral("0"));
    release(g, clock0);
    QCOMPARE(g->shown().m_timer[0].m_active, 0); // the hold is no tap
    g->m_keyboard_clock->m_sel_hour = 7;
    g->m_keyboard_clock->m_sel_minute = 5;
    g->m_keyboard_clock->m_sel_days[3] = true;
    g->slot_keyboard_ok_clock();
    QCOMPARE(g->shown().m_timer[0].m_hour, 7);
    QCOMPARE(g->shown().m_timer[0].m_minute, 5);
    QCOMPARE(g->shown().m_timer[0].m_weekday[3], (unsigned char)1);
    QCOMPARE(g->shown().m_timer[0].m_active, 0);
    // The timer now has a time of 7:05 but is not active, and an inactive cell shows dashes
    // whatever its time is.
    QCOMPARE(g->get_cell_text(3, 0, 0), QStringLiteral("--------"));
    // Switch off: a state tap clears the mode; height and slat stay and go out.
    tap(g, mid(g->m_rect_brush_box));
    QVERIFY(!g->m_brush_on);
    tap(g, mid(g->get_cell_rect(1, 2, 0)));
    QCOMPARE(g->shown().m_mode[1][2], 0);
    QCOMPARE(g->get_cell_text(1, 2, 0), QStringLiteral("--------"));
    // Timer 2 was switched on above; with the switch off, the tap clears its active flag and
    // leaves its height of 55 in the record.
    tap(g, clock2);
    QCOMPARE(g->get_cell_text(3, 2, 0), QStringLiteral("--------"));
    QCOMPARE(g->get_cell_text(3, 2, 1), QString());
    tap(g, mid(g->ok_rect()));
    const QList<QByteArray> w = f.written();
    QCOMPARE(w.size(), 1);
    const QByteArray out = text_after_key(w.first());
    QCOMPARE(field(out, state_mode_field(1, 2)), QByteArray("0"));
    QCOMPARE(field(out, state_height_field(1, 2)), QByteArray("62"));
    QCOMPARE(field(out, state_height_field(1, 2) + 1), QByteArray("30"));
    QCOMPARE(field(out, timer_active_field(2)), QByteArray("0"));
    QCOMPARE(field(out, timer_height_field(2)), QByteArray("55"));
    // Timer 0 begins at field 12 with its weekdays, so weekday 3 is field 15 and the hour is field
    // 19. Both go out although the timer is inactive.
    QCOMPARE(field(out, 19), QByteArray("7"));
    QCOMPARE(field(out, 12 + 3), QByteArray("1"));
}

void Tst_Rollo::grid_unlinked_opens_nothing()
{
    Rollo_Fixture f;
    QVERIFY(f.ok);
    // The pages have to be emptied before the properties are applied again, since that is when the
    // tile looks for its block.
    f.world.m_store->m_logic_pages.clear();
    f.tile->apply_properties(); // the block is gone: unlinked
    QVERIFY(!f.tile->is_linked());
    QVERIFY(!f.open_grid());
    QVERIFY(sent_texts(f.online, 600).isEmpty());
    // The value popup asks all the same, with an empty text.
    f.tile->m_mode = 0;
    QVERIFY(f.open() && f.tile->m_popup_value->isVisible());
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{QByteArray()});
}

void Tst_Rollo::shots()
{
    for (int view : {0, 1}) {
        Rollo_Fixture f(true, false, view);
        // View 0 is drawn upright and view 1 wide, so the two pictures cover both shapes of the
        // tile.
        f.tile->resize(view == 0 ? 120 : 300, view == 0 ? 160 : 90);
        f.tile->on_port_value(nullptr, 2, 40);
        f.tile->on_port_value(nullptr, 3, 50);
        QVERIFY(save_shot42r(f.tile.get(), QStringLiteral("rollo_tile_view%1").arg(view)));
    }
    Rollo_Fixture f(true, false);
    f.tile->on_port_value(nullptr, 2, 60);
    f.tile->on_port_value(nullptr, 3, 30);
    auto *p = f.open();
    QVERIFY(save_shot42r(p, QStringLiteral("rollo_popup_value_slat")));
    // Without a slat address, to get the value popup of a blind that has just a height.
    Rollo_Fixture g(false, false);
    g.tile->on_port_value(nullptr, 2, 25);
    QVERIFY(save_shot42r(g.open(), QStringLiteral("rollo_popup_value")));
}

// A page change hides the popup without a release: the store hold stops.
void Tst_Rollo::hidden_mid_hold_sends_nothing()
{
    Rollo_Fixture f;
    QVERIFY(f.ok);
    auto *p = f.open();
    QVERIFY(controller_sends(f.online, 601, k_rollo_guid + ";" + rollo_text()));
    // Makes sure the record is there; otherwise the hold would be refused anyway and the test
    // would prove nothing.
    QVERIFY(f.tile->m_settings.is_received());
    f.online.m_fake.clear_received();
    press(p, p->m_rect_preset[3].center());
    f.ticks(10);
    p->hide();
    // With the ten ticks before hiding this makes 40, twice what a store needs, so a hold that was
    // still counting would have sent its 602.
    f.ticks(30);
    QVERIFY(sent_texts(f.online, 602).isEmpty());
    QCOMPARE(p->m_highlight, -1);
}

TARNO_TEST_MAIN(Tst_Rollo)
#include "tst_rollo.moc"
