// The weather tiles: the weather-station display 1519 (needles, display,
// popup), the weather-station safety 1518 (symbol, click toggle behind the
// PIN, settings exchange 600 / 601 / 602 against the fake controller, its
// three popups) and the online weather 1124 / 1524 (600 "<GUID>_c" and
// "<GUID>_f", forecast days, pictures, popup pages); shots in test-shots/weather/.
#include "house_state_test_support.h"

#include <QDir>
#include <QFile>

#include "gui/framework/zt_gui_control_factory.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_ws_anzeige.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_ws_sicherheit.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_ws_sicherheit_popups.h"
#include "gui/house_state/zt_gui_control_app_open_weather.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/tiles/zt_gui_control_popup_keyboards.h"
#include "gui/tiles/zt_pin_gate.h"
#include "shell/zt_gui_translator.h"

#include <QTranslator>

#include "support/paint_work.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace house_state_test;

namespace {

using Anzeige = CZT_Gui_Control_App_Hausstatus_WS_Anzeige;
using Safety = CZT_Gui_Control_App_Hausstatus_WS_Sicherheit;
using Safety_Settings = CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen;
using Weather = CZT_Gui_Control_App_Open_Weather;
using Weather_Popup = CZT_Gui_Control_App_Open_Weather_Popup;

// The keys double as link parameters of the tiles and as the first part of the exchange texts: the
// safety tile sends its key bare, the weather tile adds "_c" or "_f" to its own.
const QByteArray k_ws_guid = "{ws-safety-1}";
const QByteArray k_wa_guid = "{ws-display-1}";
const QByteArray k_ow_guid = "{open-weather-1}";

// The orientation as the test sets it.
class Weather_Host : public Recording_Host {
public:
    int orientation() const override { return m_orientation; }
    // 2 stands for landscape and 1 for portrait, as the data rows of safety_state_popup name them.
    // The fixture sets it before the page and its tiles are made.
    int m_orientation = 2;
};

// Builds a logic block with ten pins on consecutive group addresses, the first five as inputs and
// the other five as outputs. With first = 11 the inputs are 3/0/11 to 3/0/15 and the outputs
// 3/0/16 to 3/0/20. Tests compare a tile's links with these numbers, so a change of the split or
// the order breaks them.
ZT_LOGIC_Control weather_block(int typ, const QByteArray &guid, int first)
{
    ZT_LOGIC_Control b;
    b.m_typ = typ;
    b.m_str_guid = guid;
    b.m_str_name = "Dach";
    for (int i = 0; i < 10; ++i) {
        ZT_LOGIC_Control::_io io;
        io.io.set_address(ZT_Addr(3, 0, first + i));
        (i < 5 ? b.m_list_io_input : b.m_list_io_output).append(io);
    }
    return b;
}

// A project with the three blocks, a page of the orientation, a client
// on the fake controller when asked.
struct Weather_Fixture {
    // The host gets its store and orientation before set_gui_host() makes it the current one, and
    // the page is built after that. The logic page comes last, so a tile made later by one of the
    // make functions can find its block through the GUID in its parameters.
    explicit Weather_Fixture(int orientation = 2, QSize page = QSize(800, 600))
    {
        zt_init_house_state_resources();
        host.m_store = world.m_store.get();
        host.m_orientation = orientation;
        set_gui_host(&host);
        ZT_GUI_Page pg;
        pg.m_str_guid = "{page-w}";
        pg.m_width = pg.m_width_virt = page.width();
        pg.m_height = pg.m_height_virt = page.height();
        // The page record counts differently from the host: portrait is 1 in both, but landscape
        // is 0 here and 2 at the host.
        pg.m_page_orientation = orientation == 1 ? 1 : 0;
        world.m_sv.reset(new CZT_Gui_Control_Container_Sv(nullptr, nullptr, pg));
        world.m_sv->m_container->resize(page);
        world.m_sv->resize(page);
        world.m_sv->show();
        // Twenty addresses cover both station blocks: 3/0/1 to 3/0/10 for the display and 3/0/11
        // to 3/0/20 for the safety block.
        for (int i = 1; i <= 20; ++i)
            world.add_addr(3, 0, i, "WS " + QByteArray::number(i), 9);
        add_logic_page(world, "{logic-w}",
                       {weather_block(Anzeige::k_logic_type, k_wa_guid, 1),
                        weather_block(Safety::k_logic_type, k_ws_guid, 11),
                        make_block(Weather::k_logic_type, k_ow_guid, "", {})});
    }
    // The body of a destructor runs before the members go, so the tiles are deleted while the
    // page, the client and the host still exist. Only then is the host unset. A tile that was
    // never made is a null pointer, and deleting that does nothing.
    ~Weather_Fixture()
    {
        delete weather;
        delete safety;
        delete display;
        set_gui_host(nullptr);
    }
    // The record is completed before the constructor reads it, and the size is set before
    // apply_properties(). The fixture remembers one tile of each kind: a second call would
    // overwrite the pointer, and the destructor would then delete just the newer tile.
    Safety *make_safety(bool linked, const QByteArray &pin = QByteArray(), int view = 0, QSize size = QSize(240, 80))
    {
        ZT_GUI_Control r = tile_record(Safety::k_gui_type, size.width(), size.height());
        r.m_str_font = "Arial,12,50,0";
        // The double backslash puts a literal backslash and an "n" into the parameter. The tile
        // turns the pair into a real line break, which safety_defaults_and_layout checks.
        set_param(r, 0, "Sicherheit\\nDach");
        set_param(r, 7, QByteArray::number(view));
        set_param(r, 9, pin);
        // Without parameter 15 the tile has no block, the case safety_unlinked_sends_nothing
        // needs. The weather tile keeps its link in parameter 25 instead, and so does the display.
        if (linked)
            set_param(r, 15, k_ws_guid);
        safety = new Safety(world.page(), r);
        safety->resize(size);
        safety->apply_properties();
        return safety;
    }
    // The display is linked in each case. Its block starts at 3/0/1, so link i is expected at
    // 3/0/(1 + i).
    Anzeige *make_display(QSize size = QSize(500, 150))
    {
        ZT_GUI_Control r = tile_record(Anzeige::k_gui_type, size.width(), size.height());
        r.m_str_font = "Arial,12,50,0";
        set_param(r, 25, k_wa_guid);
        display = new Anzeige(world.page(), r);
        display->resize(size);
        display->apply_properties();
        return display;
    }
    // The type decides between the light tile 1524 and the dark tile 1124, which share one class.
    Weather *make_weather(int typ, bool linked, QSize size = QSize(400, 80))
    {
        ZT_GUI_Control r = tile_record(typ, size.width(), size.height());
        r.m_str_font = "Arial,12,50,0";
        if (linked)
            set_param(r, 25, k_ow_guid);
        weather = new Weather(world.page(), r);
        weather->resize(size);
        weather->apply_properties();
        return weather;
    }
    // Connects the client and routes its messages to the given tile. The list of received
    // telegrams is cleared last, so the tests count just what follows the start. Callers do this
    // before show(), because showing a linked tile already sends a 600. The result is returned
    // instead of checked here, because QVERIFY leaves a function with a plain return and so needs
    // one without a result.
    bool go_online(CZT_Gui_Control *c)
    {
        if (!online.start())
            return false;
        feed_messages(online, c);
        online.m_watched = c;
        online.m_fake.clear_received();
        return true;
    }

    // Members are destroyed in reverse order, so the client goes before the host it points to, and
    // the host before the world whose store it was given.
    Tile_World world;
    Weather_Host host;
    Online online{&host};
    Notices notices;
    Safety *safety = nullptr;
    Anzeige *display = nullptr;
    Weather *weather = nullptr;
};

// Returns false both for an empty grab and for a failed save, so one QVERIFY around the call
// covers the two.
bool save_shot49(QWidget *w, const QString &name)
{
    const QPixmap pm = w->grab();
    return !pm.isNull() && pm.save(tarno_test::shot_path(QStringLiteral("weather"), QStringLiteral("%1.png").arg(name)));
}

// Taps the centre of a rectangle given in the widget's own coordinates. The tests pass the popups'
// own layout rectangles, so they keep working when a layout moves, as long as the centre still
// belongs to the button.
void tap_rect(QWidget *w, const QRectF &r)
{
    tap(w, r.center().toPoint());
}

// A settings text of the safety record with chosen own fields.
QByteArray safety_text(int automatic, int manual = 1, int wind_on = 30)
{
    CTRL_Settings_Hausstatus_WS_Sicherheit rec;
    rec.m_safety_auto = automatic;
    rec.m_safety_manual = manual;
    rec.m_wind_on_above = wind_on;
    rec.m_mode[0][2] = 1;
    rec.m_timer[1].m_active = 2;
    rec.m_timer[1].m_hour = 7;
    rec.m_timer[1].m_minute = 5;
    return rec.serialize();
}

// 24 positions of the current weather.
QByteArray current_text()
{
    QList<QByteArray> f;
    for (int i = 0; i < 24; ++i)
        f.append(QByteArray());
    f[0] = "2026-06-01T09:05:00";
    f[1] = "Berlin";
    f[2] = "DE";
    f[7] = "21.5";
    f[12] = "2.5";
    f[17] = "Leichter Regen";
    f[20] = "1000";
    f[23] = "10D";
    QByteArray out;
    for (const QByteArray &x : f)
        out += x + '#';
    return out;
}

// 40 three-hour steps from 2026-06-01 12:00: day 0 holds 4, days 1-3 hold
// 8 each, the rest is a fifth date. Step k: temperature k, low k - 1, high
// k + 1, wind k / 2, humidity 50 + k, cloudiness 10, picture "I<k>".
QByteArray forecast_text(bool real_codes = false)
{
    QByteArray out;
    const QDateTime start(QDate(2026, 6, 1), QTime(12, 0));
    for (int k = 0; k < 40; ++k) {
        // Step 3 is 12:00 plus 9 hours, 21:00 of the first date; step 4 is 00:00 of the next. That
        // is why the first day holds four steps and the following ones eight.
        const QDateTime t = start.addSecs(3 * 3600 * k);
        QList<QByteArray> f;
        for (int i = 0; i < 17; ++i)
            f.append(QByteArray());
        f[0] = t.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1();
        f[3] = "500";
        f[4] = real_codes ? QByteArray(k % 3 == 0 ? "10d" : k % 3 == 1 ? "02d" : "01n")
                          : "I" + QByteArray::number(k);
        // Dividing by 2.0 keeps the halves: step 3 gives 1.5, where an integer division would give
        // 1 and break the wind maxima in forecast_days.
        f[5] = QByteArray::number(k / 2.0);
        f[7] = QByteArray::number(k);
        f[8] = QByteArray::number(k - 1);
        f[9] = QByteArray::number(k + 1);
        f[12] = QByteArray::number(50 + k);
        f[15] = "10";
        for (const QByteArray &x : f)
            out += x + '#';
    }
    return out;
}

} // namespace

class Tst_Weather : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and, in a test with data, before each row, so no
    // test depends on what an earlier one left in g_app_mode.
    void init() { g_app_mode = true; }
    void factory_rows_data();
    void factory_rows();
    void needle_angles_data();
    void needle_angles();
    void display_takes_block_pins();
    void safety_symbol_data();
    void safety_symbol();
    void safety_defaults_and_layout();
    void safety_click_exchange();
    void safety_click_behind_pin();
    void safety_unlinked_sends_nothing();
    void safety_settings_popup();
    void safety_keypad_data();
    void safety_keypad();
    void safety_state_popup_data();
    void safety_state_popup();
    void weather_pictures_data();
    void weather_pictures();
    void forecast_days();
    void format_date_time_data();
    void format_date_time();
    void curve_share();
    void weather_exchange();
    void weather_unlinked();
    void weather_popup_pages();
    void empty_look_data();
    void empty_look();
    void link_menus();
    void address_name_caption();
    void shots();
    void languages_data();
    void languages();
};

// The light and the dark weather type must both lead to the same class; the class tells them apart
// by the type in its record.
void Tst_Weather::factory_rows_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("cls");
    QTest::newRow("1519") << 1519 << "CZT_Gui_Control_App_Hausstatus_WS_Anzeige";
    QTest::newRow("1518") << 1518 << "CZT_Gui_Control_App_Hausstatus_WS_Sicherheit";
    QTest::newRow("1124") << 1124 << "CZT_Gui_Control_App_Open_Weather";
    QTest::newRow("1524") << 1524 << "CZT_Gui_Control_App_Open_Weather";
}

// The tiles are registered first, because gui_control_maker() looks the type up in what was
// registered. The unique_ptr is declared after the fixture and therefore frees the tile before the
// page goes away.
void Tst_Weather::factory_rows()
{
    QFETCH(int, typ);
    QFETCH(QString, cls);
    register_house_state_tiles();
    Weather_Fixture f;
    ZT_GUI_Control r = tile_record(typ, 100, 50);
    std::unique_ptr<CZT_Gui_Control> c(gui_control_maker(typ)(f.world.page(), r));
    QCOMPARE(QString::fromLatin1(c->metaObject()->className()), cls);
}

// The angle is the value's share of the span times 90 degrees: for 15 on -10..40 it is (15 + 10) /
// 50 * 90 = 45. Values outside the span stop at 0 or 90. A span of zero, as with a wind maximum of
// 0, and a value that is no number give 0, so the needle always has a finite angle.
void Tst_Weather::needle_angles_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("angle");
    QTest::newRow("-10..40: 15") << 15.0 << -10.0 << 40.0 << 45.0;
    QTest::newRow("-10..40: -10") << -10.0 << -10.0 << 40.0 << 0.0;
    QTest::newRow("-10..40: -30") << -30.0 << -10.0 << 40.0 << 0.0;
    QTest::newRow("-10..40: 40") << 40.0 << -10.0 << 40.0 << 90.0;
    QTest::newRow("-10..40: 55") << 55.0 << -10.0 << 40.0 << 90.0;
    QTest::newRow("10..30: 20") << 20.0 << 10.0 << 30.0 << 45.0;
    QTest::newRow("10..30: 10") << 10.0 << 10.0 << 30.0 << 0.0;
    QTest::newRow("min = max") << 5.0 << 5.0 << 5.0 << 0.0;
    QTest::newRow("wind 80: 40") << 40.0 << 0.0 << 80.0 << 45.0;
    QTest::newRow("wind 80: -5") << -5.0 << 0.0 << 80.0 << 0.0;
    QTest::newRow("wind maximum 0") << 12.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("NaN value") << qQNaN() << 0.0 << 80.0 << 0.0;
}

void Tst_Weather::needle_angles()
{
    QFETCH(double, value);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, angle);
    // QCOMPARE compares doubles with a relative tolerance, which leaves no room when the expected
    // value is 0. The lower stop and the special cases must therefore yield exactly 0.
    QCOMPARE(Anzeige::scale_needle_angle(value, min, max), angle);
}

// Follows the display from its link over the incoming values to its popup. No client is started:
// the values go straight into on_port_value(), whose second argument is the index of the link.
void Tst_Weather::display_takes_block_pins()
{
    Weather_Fixture f;
    Anzeige *d = f.make_display();
    QCOMPARE(d->help_page(), QStringLiteral("zt-gui-smartphone-hausstatus-wetterstation.html"));
    for (unsigned i = 0; i < 5; ++i)
        QCOMPARE(d->get_addr(i), ZT_Addr(3, 0, 1 + int(i)));
    // Link 5 lies behind the five inputs: it is the first output pin of the block.
    QCOMPARE(d->get_addr(5), ZT_Addr(3, 0, 6));
    QCOMPARE(d->m_temp_min, -10.0);
    QCOMPARE(d->m_wind_max, 80.0);
    QCOMPARE(d->m_caption, QStringLiteral("Wetterstation"));
    // A margin of 15 on each side leaves 500 - 30 = 470 by 150 - 30 = 120.
    QCOMPARE(d->m_rect_content, QRectF(15, 15, 470, 120));
    d->on_port_value(nullptr, 1, 15);
    d->on_port_value(nullptr, 3, 40);
    d->on_port_value(nullptr, 4, -1);
    // Port 0 is neither temperature, wind nor rain. Its 99 comes last, so it would show up in one
    // of the three values below if the indexes were mixed up.
    d->on_port_value(nullptr, 0, 99);
    QCOMPARE(d->m_temperature, 15.0);
    QCOMPARE(d->m_wind, 40.0);
    // The rain value is kept as it arrives, the negative one included; it is not limited to 0 or
    // 1.
    QCOMPARE(d->m_rain, -1.0);
    // A GUID without block keeps the links.
    f.world.m_store->m_logic_pages.clear();
    d->link_logic();
    QVERIFY(d->is_linked());
    QCOMPARE(d->get_addr(3), ZT_Addr(3, 0, 4));
    // The click opens the popup in operation.
    d->show();
    tap(d, QPoint(10, 10));
    QVERIFY(d->m_popup && d->m_popup->isVisible());
    tap_rect(d->m_popup, d->m_popup->m_rect_ok);
    QVERIFY(!d->m_popup->isVisible());
}

// In automatic the safety value decides the alarm colour; in manual the manual flag does, and the
// symbol is crossed out. The number is the larger of the two alarm times with its fraction cut
// off, so 50.2 against 37.9 gives 50. It is 0 while an alarm itself is on, even if the other alarm
// still has a time, and in automatic also while the safety value is 0.
void Tst_Weather::safety_symbol_data()
{
    QTest::addColumn<int>("automatic");
    QTest::addColumn<int>("manual");
    QTest::addColumn<double>("safety");
    QTest::addColumn<double>("wind_alarm");
    QTest::addColumn<double>("wind_time");
    QTest::addColumn<double>("rain_alarm");
    QTest::addColumn<double>("rain_time");
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<bool>("crossed");
    QTest::addColumn<int>("number");
    QTest::newRow("auto, no alarm") << 1 << 1 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << false << false << 0;
    QTest::newRow("auto, alarm") << 1 << 0 << 1.0 << 1.0 << 0.0 << 0.0 << 0.0 << true << false << 0;
    QTest::newRow("auto, alarm time 37.9") << 1 << 0 << 1.0 << 0.0 << 0.0 << 0.0 << 37.9 << true << false << 37;
    QTest::newRow("alarm time, wind alarm on") << 1 << 0 << 1.0 << 1.0 << 20.0 << 0.0 << 37.9 << true << false << 0;
    QTest::newRow("alarm time, larger wins") << 1 << 0 << 1.0 << 0.0 << 50.2 << 0.0 << 37.9 << true << false << 50;
    QTest::newRow("alarm time without safety") << 1 << 0 << 0.0 << 0.0 << 0.0 << 0.0 << 37.9 << false << false << 0;
    QTest::newRow("manual, alarm") << 0 << 1 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << true << true << 0;
    QTest::newRow("manual, no alarm") << 0 << 0 << 1.0 << 0.0 << 0.0 << 0.0 << 0.0 << false << true << 0;
    QTest::newRow("manual, alarm time") << 0 << 0 << 1.0 << 0.0 << 12.0 << 0.0 << 0.0 << false << true << 12;
}

// symbol_state() is static and works on the record and the five values alone, so neither a fixture
// nor a tile is needed.
void Tst_Weather::safety_symbol()
{
    QFETCH(int, automatic);
    QFETCH(int, manual);
    QFETCH(double, safety);
    QFETCH(double, wind_alarm);
    QFETCH(double, wind_time);
    QFETCH(double, rain_alarm);
    QFETCH(double, rain_time);
    QFETCH(bool, alarm);
    QFETCH(bool, crossed);
    QFETCH(int, number);
    CTRL_Settings_Hausstatus_WS_Sicherheit rec;
    rec.m_safety_auto = automatic;
    rec.m_safety_manual = manual;
    const Safety::Symbol_State s = Safety::symbol_state(rec, safety, wind_alarm, wind_time, rain_alarm, rain_time);
    QCOMPARE(s.alarm_colour, alarm);
    QCOMPARE(s.crossed, crossed);
    QCOMPARE(s.number, number);
}

// Checks a fresh linked tile without a client: the parameters it fills in itself, the settings it
// starts with, the ten links and the rectangles of both views. The changes made on the way stay in
// force for the later steps, so the order matters.
void Tst_Weather::safety_defaults_and_layout()
{
    Weather_Fixture f;
    Safety *s = f.make_safety(true);
    QCOMPARE(s->help_page(), QStringLiteral("zt-gui-smartphone-hausstatus-sicherheit.html"));
    QCOMPARE(s->get_param(6), QStringLiteral("1;0;0;0;0;#000000"));
    QCOMPARE(s->get_param(7), QStringLiteral("0"));
    QCOMPARE(s->get_param(8), QStringLiteral("1"));
    QCOMPARE(s->m_settings.get_guid(), k_ws_guid);
    // The record already has the key and usable start values, yet counts as not received. Clicks
    // and the popup go by this flag, not by the values.
    QVERIFY(!s->m_settings.is_received());
    QCOMPARE(s->m_settings.m_safety_auto, 1);
    QCOMPARE(s->m_settings.m_wind_off_below, 25);
    QCOMPARE(s->m_settings.m_mode[1][3], 2);
    QCOMPARE(s->m_settings.m_mode[0][0], 0);
    for (unsigned i = 0; i < 10; ++i)
        QCOMPARE(s->get_addr(i), ZT_Addr(3, 0, 11 + int(i)));
    QCOMPARE(s->m_caption, QStringLiteral("Sicherheit\nDach"));
    // In view 0 the symbol takes the whole tile less a margin of 8: 240 - 16 = 224 by 80 - 16 =
    // 64.
    QCOMPARE(s->m_rect_symbol, QRectF(8, 8, 224, 64));
    s->m_view = 1;
    // Setting m_view directly moves nothing, so the layout has to be computed again by hand.
    s->layout_rects(240, 80);
    QCOMPARE(s->m_rect_text, QRectF(8, 8, 164, 64));
    // The caption starts 5 to the right of the text area and ends at the same edge: 13 + 159 = 8 +
    // 164 = 172. The symbol beside it starts at 196.
    QCOMPARE(s->vertical_caption_rect(), QRectF(13, 8, 159, 64));
    QCOMPARE(s->m_rect_symbol, QRectF(196, 16, 28, 48));
    // The PIN row is masked in the property panel.
    bool masked = false;
    // The whole list is searched, so the check does not depend on where the PIN row stands in the
    // panel.
    for (const ZT_Property_Row &r : s->property_rows())
        masked = masked || (r.param == 9 && r.masked);
    QVERIFY(masked);
    // A missing block keeps the key and the links.
    f.world.m_store->m_logic_pages.clear();
    s->link_logic();
    QCOMPARE(s->m_settings.get_guid(), k_ws_guid);
    QCOMPARE(s->get_addr(9), ZT_Addr(3, 0, 20));
    // A caption wider than its place is drawn whole in both views; what
    // runs past the tile is cut by the tile's edge.
    s->m_caption = QStringLiteral("Windsicherheit Dachfenster Nord");
    for (int view : {0, 1}) {
        s->m_view = view;
        s->layout_rects(240, 80);
        // The counter is a paint device that notes the texts drawn on it. Joining them with spaces
        // accepts a caption drawn in several pieces, but a shortened caption or an additional text
        // makes the comparison fail.
        tt::Paint_Counter rec(s->size());
        s->render(&rec);
        const QString drawn = rec.texts().join(QLatin1Char(' '));
        QVERIFY2(drawn == s->m_caption, qPrintable(drawn));
        s->grab().save(tarno_test::shot_path(QStringLiteral("safety_caption"), QStringLiteral("safety_caption_view%1.png").arg(view)));
    }
}

// Walks through the life of the settings: asked for on showing, asked for again by an early click,
// received, toggled and written, then marked as not received by 1100. The received list is cleared
// between the stages, so each comparison covers one stage alone.
void Tst_Weather::safety_click_exchange()
{
    Weather_Fixture f;
    Safety *s = f.make_safety(true);
    QVERIFY(f.go_online(s));
    s->show();
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_ws_guid});
    // Before the 601 a click only asks.
    tap(s, QPoint(20, 40));
    QCOMPARE(sent_texts(f.online, 600), (QList<QByteArray>{k_ws_guid, k_ws_guid}));
    // A 602 carries the whole record, not just the changed field. Written before the 601, it would
    // send the tile's start values instead of the settings kept by the controller.
    QCOMPARE(sent_texts(f.online, 602), QList<QByteArray>());
    QCOMPARE(s->m_settings.m_safety_auto, 1);
    // The text of a 601 is the key, a semicolon and the record. The tests cut the same prefix off
    // a 602 before they count its fields.
    QVERIFY(controller_sends(f.online, 601, k_ws_guid + ";" + safety_text(1)));
    QVERIFY(s->m_settings.is_received());
    f.online.m_fake.clear_received();
    tap(s, QPoint(20, 40));
    const QList<QByteArray> w = sent_texts(f.online, 602);
    QCOMPARE(w.size(), 1);
    QVERIFY(w[0].startsWith(k_ws_guid + ";"));
    const QByteArray text = w[0].mid(k_ws_guid.size() + 1);
    QCOMPARE(field(text, 68), QByteArray("0"));
    QCOMPARE(field(text, 33), QByteArray("7")); // the received timer stays
    // The tile takes over the new state at once and does not wait for an answer to its 602.
    QCOMPARE(s->m_settings.m_safety_auto, 0);
    // Click toggling off: nothing.
    f.online.m_fake.clear_received();
    s->m_click_toggle = 0;
    tap(s, QPoint(20, 40));
    QCOMPARE(sent_texts(f.online, 602), QList<QByteArray>());
    // 1100: not received; the next showing asks again.
    local_message(s, 1100);
    // The flag alone is dropped here. Hiding and showing the tile then leads to exactly one new
    // 600, because the received list was cleared before the last click.
    QVERIFY(!s->m_settings.is_received());
    s->hide();
    s->show();
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_ws_guid});
}

// The settings are received before the click, so the PIN is the one thing that still holds back
// the 602. The test writes the input into the keypad and calls the slot of its OK key directly,
// without pressing digits.
void Tst_Weather::safety_click_behind_pin()
{
    Weather_Fixture f;
    Safety *s = f.make_safety(true, "1234");
    QVERIFY(f.go_online(s));
    s->show();
    QVERIFY(controller_sends(f.online, 601, k_ws_guid + ";" + safety_text(1)));
    f.online.m_fake.clear_received();
    tap(s, QPoint(20, 40));
    CZT_Gui_Control_Popup_Keyboard_Pin *pad = s->pin_gate()->keypad();
    QVERIFY(pad && pad->isVisible());
    QCOMPARE(sent_texts(f.online, 602), QList<QByteArray>());
    pad->m_str_input = QStringLiteral("9999");
    s->pin_gate()->slot_keyboard_ok();
    // A wrong PIN neither writes nor changes the record, and the gate stays usable: the same
    // keypad takes the right PIN next.
    QCOMPARE(sent_texts(f.online, 602), QList<QByteArray>());
    QCOMPARE(s->m_settings.m_safety_auto, 1);
    pad->m_str_input = QStringLiteral("1234");
    s->pin_gate()->slot_keyboard_ok();
    const QList<QByteArray> w = sent_texts(f.online, 602);
    QCOMPARE(w.size(), 1);
    QCOMPARE(field(w[0].mid(k_ws_guid.size() + 1), 68), QByteArray("0"));
}

// Without a block there is no key to ask for or to write under. The test goes through the plain
// click, the menu and the settings popup, and expects neither a 600 nor a 602 at the end.
void Tst_Weather::safety_unlinked_sends_nothing()
{
    Weather_Fixture f;
    Safety *s = f.make_safety(false);
    QVERIFY(f.go_online(s));
    s->show();
    tap(s, QPoint(20, 40));
    // With m_mode at 1 a click opens the menu popup instead of toggling the automatic.
    s->m_mode = 1;
    tap(s, QPoint(20, 40));
    QVERIFY(s->m_popup_menu && s->m_popup_menu->isVisible());
    tap_rect(s->m_popup_menu, s->m_popup_menu->m_rect_safety);
    QVERIFY(s->m_popup_settings && s->m_popup_settings->isVisible());
    // An unlinked tile has nothing to wait for, so the popup does not show itself as loading,
    // although no 601 ever arrived.
    QVERIFY(!s->m_popup_settings->loading());
    tap_rect(s->m_popup_settings, s->m_popup_settings->rect_of(Safety_Settings::E_Symbol));
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>());
    QCOMPARE(sent_texts(f.online, 602), QList<QByteArray>());
}

// Takes the settings popup from its opening, before any answer, to its OK button. The steps build
// on each other: the wind safety switched off early is what is later saved as a default, and the
// popup edits the tile's own record throughout.
void Tst_Weather::safety_settings_popup()
{
    Weather_Fixture f;
    Safety *s = f.make_safety(true);
    QVERIFY(f.go_online(s));
    s->show();
    s->m_mode = 1;
    tap(s, QPoint(20, 40));
    tap_rect(s->m_popup_menu, s->m_popup_menu->m_rect_safety);
    Safety_Settings *pop = s->m_popup_settings.data();
    QVERIFY(pop && pop->isVisible());
    QVERIFY(!s->m_popup_menu->isVisible());
    // The popup loads as long as the tile's record has not been received; the 601 below ends that
    // without the popup being opened again.
    QVERIFY(pop->loading());
    f.online.m_fake.clear_received();
    // Before the 601 a change is refused with the notice.
    tap_rect(pop, pop->rect_of(Safety_Settings::E_Symbol));
    QCOMPARE(f.notices.texts.size(), 1);
    QCOMPARE(sent_texts(f.online, 602), QList<QByteArray>());
    QCOMPARE(s->m_settings.m_safety_auto, 1);
    QVERIFY(controller_sends(f.online, 601, k_ws_guid + ";" + safety_text(1)));
    QVERIFY(!pop->loading());
    f.online.m_fake.clear_received();
    // The wind check box: written at once.
    tap_rect(pop, pop->rect_of(Safety_Settings::E_Wind_Check));
    QList<QByteArray> w = sent_texts(f.online, 602);
    QCOMPARE(w.size(), 1);
    // The wind safety is on in the record sent above, so one press of the check box turns field 70
    // to 0.
    QCOMPARE(field(w[0].mid(k_ws_guid.size() + 1), 70), QByteArray("0"));
    // Without wind safety its value buttons take no presses.
    QVERIFY(!pop->shown(Safety_Settings::E_On_Value));
    tap_rect(pop, pop->rect_of(Safety_Settings::E_On_Value));
    QVERIFY(!pop->m_keyboard || !pop->m_keyboard->isVisible());
    // The symbol: automatic off, then the manual alarm buttons.
    f.online.m_fake.clear_received();
    tap_rect(pop, pop->rect_of(Safety_Settings::E_Symbol));
    QCOMPARE(s->m_settings.m_safety_auto, 0);
    tap_rect(pop, pop->rect_of(Safety_Settings::E_Alarm_Off));
    QCOMPARE(s->m_settings.m_safety_manual, 0);
    w = sent_texts(f.online, 602);
    QCOMPARE(w.size(), 2);
    // w[0] is the write from the symbol, w[1] the one from the alarm button. Field 69 is the
    // manual flag.
    QCOMPARE(field(w[1].mid(k_ws_guid.size() + 1), 69), QByteArray("0"));
    // Defaults: load before save says so; save, change, load restores.
    QVERIFY(!CTRL_Settings_Hausstatus_WS_Sicherheit::has_default());
    tap_rect(pop, pop->rect_of(Safety_Settings::E_Load));
    QCOMPARE(f.notices.texts.last(), QStringLiteral("Keine Default Werte gepeichert."));
    tap_rect(pop, pop->rect_of(Safety_Settings::E_Save));
    QVERIFY(CTRL_Settings_Hausstatus_WS_Sicherheit::has_default());
    // Both values are moved away from what was saved. After the load the delay must be back at
    // 600, while the automatic must keep its 1 although it was 0 when the defaults were saved.
    s->m_settings.m_rain_delay = 5;
    s->m_settings.m_safety_auto = 1;
    f.online.m_fake.clear_received();
    tap_rect(pop, pop->rect_of(Safety_Settings::E_Load));
    QCOMPARE(s->m_settings.m_rain_delay, 600);
    QCOMPARE(s->m_settings.m_wind_enabled, 0);
    QCOMPARE(s->m_settings.m_safety_auto, 1); // not one of the defaults
    // Loading changes the tile's record but writes nothing yet; the single 602 comes from the OK
    // button below.
    QCOMPARE(sent_texts(f.online, 602), QList<QByteArray>());
    // OK writes and closes.
    tap_rect(pop, pop->rect_of(Safety_Settings::E_Ok));
    QCOMPARE(sent_texts(f.online, 602).size(), 1);
    QVERIFY(!pop->isVisible());
}

// Each row types keys into the field of one value row and names the number expected in the 602.
// Input that is not a plain whole number gives 0 and is not rounded: 12.5 does not become 12. A
// negative number ends at 0, and one beyond the range of int at 2147483647.
void Tst_Weather::safety_keypad_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("keys"); // as type_on_keypad
    QTest::addColumn<int>("field_index");
    QTest::addColumn<QByteArray>("sent"); // empty: nothing sent
    QTest::newRow("Aktiv über 12.5") << 0 << "12.5" << 71 << QByteArray("0");
    QTest::newRow("Aktiv über 40") << 0 << "40" << 71 << QByteArray("40");
    // The sign key pressed twice leaves a plus before the 40. This form does not count as a plain
    // number either and gives 0.
    QTest::newRow("Aktiv über +40") << 0 << "40--" << 71 << QByteArray("0");
    QTest::newRow("Inaktiv unter 12.4") << 1 << "12.4" << 72 << QByteArray("0");
    QTest::newRow("wind delay -5") << 2 << "5-" << 73 << QByteArray("0");
    QTest::newRow("rain delay 90") << 3 << "90" << 75 << QByteArray("90");
    QTest::newRow("rain delay 4294967295") << 3 << "4294967295" << 75 << QByteArray("2147483647");
    QTest::newRow("no number") << 0 << "c." << 71 << QByteArray("0");
}

// Runs the whole path of one entry: settings received, menu, settings popup, value button, keypad,
// 602. The row of value_rows() supplies the button, the keypad's tag and the member that is
// edited, so the test needs no list of its own.
void Tst_Weather::safety_keypad()
{
    QFETCH(int, row);
    QFETCH(QString, keys);
    QFETCH(int, field_index);
    QFETCH(QByteArray, sent);
    Weather_Fixture f;
    Safety *s = f.make_safety(true);
    QVERIFY(f.go_online(s));
    s->show();
    CTRL_Settings_Hausstatus_WS_Sicherheit rec;
    // Row 3 edits the rain delay. Its value button must be shown below, so the rain safety is
    // switched on in the settings the controller sends.
    rec.m_rain_enabled = 1;
    QVERIFY(controller_sends(f.online, 601, k_ws_guid + ";" + rec.serialize()));
    s->m_mode = 1;
    tap(s, QPoint(20, 40));
    tap_rect(s->m_popup_menu, s->m_popup_menu->m_rect_safety);
    Safety_Settings *pop = s->m_popup_settings.data();
    QVERIFY(pop && pop->isVisible());
    f.online.m_fake.clear_received();
    const Safety_Settings::Value_Row &r = Safety_Settings::value_rows()[row];
    QVERIFY(pop->shown(r.value));
    tap_rect(pop, pop->rect_of(r.value));
    CZT_Gui_Control_Popup_Keyboard_10 *k = pop->m_keyboard.data();
    QVERIFY(k && k->isVisible());
    // The popup uses one keypad for its values and marks it with the key of the row, which tells
    // where the typed number belongs.
    QCOMPARE(k->m_str_tag, QString::fromLatin1(r.key));
    type_on_keypad(k, keys);
    const QList<QByteArray> w = sent_texts(f.online, 602);
    if (sent.isEmpty()) {
        QCOMPARE(w, QList<QByteArray>());
        QCOMPARE(s->m_settings.*r.field, rec.*r.field);
        return;
    }
    QCOMPARE(w.size(), 1);
    // The number is checked twice: in the text that was sent and, below, in the tile's own record.
    // A limit applied to just one of them would be found.
    QCOMPARE(field(w[0].mid(k_ws_guid.size() + 1), field_index), sent);
    // Member access binds tighter than the .* operator, so this reads the member of m_settings
    // that r.field points to.
    QCOMPARE(QByteArray::number(s->m_settings.*r.field), sent);
}

void Tst_Weather::safety_state_popup_data()
{
    QTest::addColumn<int>("orientation");
    QTest::newRow("landscape") << 2;
    QTest::newRow("portrait") << 1;
}

// Opens the table of states and clock times in both orientations and taps its cells. The popup
// works directly on the tile's record, which is why each change is visible in s->m_settings before
// anything is sent. The taps depend on each other through the brush, which keeps its setting from
// one tap to the next.
void Tst_Weather::safety_state_popup()
{
    QFETCH(int, orientation);
    Weather_Fixture f(orientation, orientation == 1 ? QSize(480, 800) : QSize(800, 600));
    Safety *s = f.make_safety(true);
    QVERIFY(f.go_online(s));
    s->show();
    QVERIFY(controller_sends(f.online, 601, k_ws_guid + ";" + safety_text(1)));
    s->m_mode = 1;
    tap(s, QPoint(20, 40));
    tap_rect(s->m_popup_menu, s->m_popup_menu->m_rect_automatic);
    auto *grid = s->m_popup_state.data();
    QVERIFY(grid && grid->isVisible());
    QCOMPARE(grid->orientation(), orientation);
    f.online.m_fake.clear_received();
    // A press on a state cell edits the tile's record; only OK writes it.
    const QRectF cell = grid->get_cell_rect(0, 1, 0);
    tap(grid, cell.center().toPoint());
    // The brush starts as active and writes a 2; the inactive brush writes a 1.
    QCOMPARE(grid->shown().m_mode[0][1], 2);
    QCOMPARE(s->m_settings.m_mode[0][1], 2);
    QCOMPARE(sent_texts(f.online, 602), QList<QByteArray>());
    // The value text lies in raster row 3 in both orientations: a tap
    // there makes the brush "inaktiv".
    tap(grid, grid->cell_rect_f(3, 1, 1, 5, 0).center().toPoint());
    QVERIFY(!grid->m_brush_active);
    tap(grid, grid->get_cell_rect(0, 2, 0).center().toPoint());
    QCOMPARE(s->m_settings.m_mode[0][2], 1);
    // A clock-row tap acts on the cell's upper area only.
    QCOMPARE(s->m_settings.m_timer[0].m_active, 0);
    // Area 2 of a clock cell leaves the timer alone, while area 0 moves its active state from 0 to
    // 1.
    tap(grid, grid->get_cell_rect(3, 0, 2).center().toPoint());
    QCOMPARE(s->m_settings.m_timer[0].m_active, 0);
    tap(grid, grid->get_cell_rect(3, 0, 0).center().toPoint());
    QCOMPARE(s->m_settings.m_timer[0].m_active, 1);
    tap(grid, grid->ok_rect().center().toPoint());
    QVERIFY(!grid->isVisible());
    const QList<QByteArray> w = sent_texts(f.online, 602);
    QCOMPARE(w.size(), 1);
    // Fields 1 and 2 of the text are m_mode[0][1] and m_mode[0][2]: one 602 carries what was
    // edited since the popup was opened.
    QCOMPARE(field(w[0].mid(k_ws_guid.size() + 1), 1), QByteArray("2"));
    QCOMPARE(field(w[0].mid(k_ws_guid.size() + 1), 2), QByteArray("1"));
    QCOMPARE(s->m_settings.m_mode[0][1], 2);
}

// A code is compared in lower case against a fixed list. Whatever is not in it gives an empty
// name, a path or a resource name included, so a text from the controller can select weather
// pictures and nothing else.
void Tst_Weather::weather_pictures_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("10d") << QByteArray("10d") << ":/images/icons/ow_10d.png";
    QTest::newRow("upper case") << QByteArray("10D") << ":/images/icons/ow_10d.png";
    QTest::newRow("50n") << QByteArray("50n") << ":/images/icons/ow_50n.png";
    QTest::newRow("unknown") << QByteArray("05d") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("path") << QByteArray("../zahnrad_rot") << QString();
    QTest::newRow("resource") << QByteArray(":/images/icons/zahnrad_rot.png") << QString();
}

void Tst_Weather::weather_pictures()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, name);
    // There is no fixture here to register the resources, and without them the pictures named
    // below would not be found.
    zt_init_house_state_resources();
    QCOMPARE(zt_weather_picture_name(code), name);
    if (!name.isEmpty())
        QVERIFY(!QPixmap(name).isNull());
    // Every listed code has its picture.
    for (const char *c : {"01d", "01n", "02d", "02n", "03d", "03n", "04d", "04n", "09d", "09n", "10d", "10n", "11d",
                          "11n", "13d", "13n", "50d", "50n"})
        QVERIFY2(QFile::exists(zt_weather_picture_name(c)), c);
}

// Parses the forecast without a client and checks how the steps are grouped by date, then how the
// popup picks the eight columns of its detail page.
void Tst_Weather::forecast_days()
{
    Weather_Fixture f;
    Weather *w = f.make_weather(Weather::k_gui_type, true);
    w->m_forecast.parse(forecast_text());
    // The expected numbers follow from forecast_text(). Day 1 holds the steps 4 to 11: lowest 4 -
    // 1 = 3, highest 11 + 1 = 12, strongest wind 11 / 2 = 5.5, mean humidity 50 + 7.5 = 57.5. The
    // picture is that of the day's 15:00 step, for day 1 step 9 and for the short first day step
    // 1.
    struct Day_Row {
        int count;
        double low, high, wind_max, humidity;
        const char *icon;
        const char *date;
    };
    // Day 0: steps 0-3 (12-21 h), day d: steps 8d - 4 .. 8d + 3.
    const Day_Row rows[] = {
        {4, -1, 4, 1.5, 51.5, "I1", "2026-06-01"},   {8, 3, 12, 5.5, 57.5, "I9", "2026-06-02"},
        {8, 11, 20, 9.5, 65.5, "I17", "2026-06-03"}, {8, 19, 28, 13.5, 73.5, "I25", "2026-06-04"},
    };
    for (int d = 0; d < 4; ++d) {
        const auto &day = w->m_forecast.day(d);
        QCOMPARE(day.m_count, rows[d].count);
        QCOMPARE(day.m_min_8, rows[d].low);
        QCOMPARE(day.m_max_9, rows[d].high);
        QCOMPARE(day.m_max_5, rows[d].wind_max);
        QCOMPARE(day.m_avg_12, rows[d].humidity);
        QCOMPARE(day.m_avg_15, 10.0);
        QCOMPARE(day.m_icon, QByteArray(rows[d].icon));
        // The part with number 8 is the date written with dots, so the dashes of the expected date
        // are replaced before the comparison.
        QCOMPARE(extract_datetime_part(day.m_time_text, 8), QByteArray(rows[d].date).replace('-', '.'));
    }
    w->open_popup();
    Weather_Popup *pop = w->m_popup.data();
    QVERIFY(pop);
    // Day 0 goes on with the first steps of day 1; day 3 fills its own.
    const QList<Weather_Popup::Detail_Column> c0 = pop->detail_columns(0);
    QCOMPARE(c0.size(), 8);
    QCOMPARE(c0[3].day, 0);
    QCOMPARE(c0[4].day, 1);
    QCOMPARE(c0[4].entry->m_value.m_icon, QByteArray("I4"));
    const QList<Weather_Popup::Detail_Column> c3 = pop->detail_columns(3);
    QCOMPARE(c3.size(), 8);
    QCOMPARE(c3.first().entry->m_value.m_icon, QByteArray("I20"));
    // Before any forecast: 40 empty steps in day 0.
    CTRL_Settings_Open_Weather_Forecast empty;
    // Steps without a time share the same empty date and so fall into one day. Their empty numbers
    // read as 0. A day without steps keeps the start values of the search, -100 for the highest
    // and 100 for the lowest, which must not reach the screen; empty_look checks that.
    QCOMPARE(empty.day(0).m_count, 40);
    QCOMPARE(empty.day(0).m_max_9, 0.0);
    QCOMPARE(empty.day(1).m_count, 0);
    QCOMPARE(empty.day(1).m_max_9, -100.0);
    QCOMPARE(empty.day(1).m_min_8, 100.0);
}

// The date and the time are cut out at the "T". Without it no part is found and only the
// separators of the frame remain, as for an empty text.
void Tst_Weather::format_date_time_data()
{
    QTest::addColumn<QByteArray>("iso");
    QTest::addColumn<QString>("shown");
    QTest::newRow("full") << QByteArray("2026-06-01T09:05:00") << "01.06.2026 09:05";
    QTest::newRow("empty") << QByteArray() << ".. :";
    QTest::newRow("no T") << QByteArray("2026-06-01 09:05:00") << ".. :";
}

void Tst_Weather::format_date_time()
{
    QFETCH(QByteArray, iso);
    QFETCH(QString, shown);
    QCOMPARE(Weather_Popup::format_date_time(iso), shown);
}

// The share is (value - low) / (high - low), so 15 on 10..20 is 5 / 10 = 0.5. Equal limits would
// divide by zero, hence the fixed middle.
void Tst_Weather::curve_share()
{
    QCOMPARE(Weather_Popup::curve_share(15, 10, 20), 0.5);
    QCOMPARE(Weather_Popup::curve_share(10, 10, 20), 0.0);
    QCOMPARE(Weather_Popup::curve_share(20, 10, 20), 1.0);
    QCOMPARE(Weather_Popup::curve_share(7, 7, 7), 0.5); // a flat day: mid height
}

// The tile keeps two records with a key each. The current weather is asked for when the tile is
// shown, the forecast not before the popup opens. The test follows both through receipt, loss of
// the connection and the new log-in.
void Tst_Weather::weather_exchange()
{
    Weather_Fixture f;
    Weather *w = f.make_weather(Weather::k_gui_type, true);
    QCOMPARE(w->help_page(), QStringLiteral("zt-gui-smartphone-online-wetter.html"));
    // This tile has no group addresses at all; its data come through the 600 / 601 exchange alone.
    QVERIFY(w->m_record.m_list_addr.isEmpty());
    QCOMPARE(w->m_current.get_guid(), k_ow_guid + "_c");
    QCOMPARE(w->m_forecast.get_guid(), k_ow_guid + "_f");
    // Before any data arrives the tile shows a fixed picture of its own.
    QCOMPARE(w->m_picture, f.host.cached_pixmap(QStringLiteral(":/images/icons/ow_09d.png")));
    QVERIFY(f.go_online(w));
    w->show();
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_ow_guid + "_c"});
    // The text goes on after the current weather. What follows the next semicolon must not disturb
    // the positions before it.
    QVERIFY(controller_sends(f.online, 601, k_ow_guid + "_c;" + current_text() + ";rest"));
    QVERIFY(w->m_current.is_received());
    QCOMPARE(w->m_current.m_temperature, 21.5);
    QCOMPARE(w->shown_caption(), QStringLiteral("Berlin,DE"));
    // The code was sent as "10D"; the lower-case picture is found nevertheless.
    QCOMPARE(w->m_picture, f.host.cached_pixmap(QStringLiteral(":/images/icons/ow_10d.png")));
    f.online.m_fake.clear_received();
    w->open_popup();
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_ow_guid + "_f"});
    QVERIFY(w->m_popup->loading());
    QVERIFY(controller_sends(f.online, 601, k_ow_guid + "_f;" + forecast_text()));
    QVERIFY(w->m_forecast.is_received());
    QVERIFY(!w->m_popup->loading());
    QCOMPARE(w->m_forecast.day(1).m_count, 8);
    // A 601 of another key changes nothing; 35 asks only while not received.
    f.online.m_fake.clear_received();
    QVERIFY(controller_sends(f.online, 601, "{other}_c;" + current_text()));
    // Both records are received at this point, so the end of an update has nothing to ask for.
    QVERIFY(f.online.message(35));
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>());
    // 1100 keeps the values; the next showing asks again.
    local_message(w, 1100);
    QVERIFY(!w->m_current.is_received());
    QVERIFY(!w->m_forecast.is_received());
    QCOMPARE(w->m_current.m_temperature, 21.5);
    // A log-in asks for nothing; the end of the update (35) asks again.
    CZT_Network_Msg login{};
    login.id = 11;
    unsigned char none = 0;
    f.world.page()->m_list_controls.append(w);
    f.world.page()->forward_message(&login, &none);
    f.world.page()->m_list_controls.removeAll(w);
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>());
    QVERIFY(f.online.message(35));
    // After the loss both records are open, yet the end of the update asks for the current weather
    // alone.
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_ow_guid + "_c"});
    f.online.m_fake.clear_received();
    w->hide();
    w->show();
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_ow_guid + "_c"});
    // The tile never writes.
    QCOMPARE(sent_texts(f.online, 602), QList<QByteArray>());
}

// Uses the dark type without a block. The exchange sends a 601 that would fit the block in the
// project, but the tile has no key to match it with and must not take the values.
void Tst_Weather::weather_unlinked()
{
    Weather_Fixture f;
    Weather *w = f.make_weather(Weather::k_gui_type_dark, false);
    QCOMPARE(w->m_caption, QStringLiteral("Online Wetter"));
    QCOMPARE(w->get_param(1), QStringLiteral("191919"));
    QVERIFY(f.go_online(w));
    w->show();
    w->open_popup();
    QVERIFY(controller_sends(f.online, 601, k_ow_guid + "_c;" + current_text()));
    QVERIFY(!w->m_current.is_received());
    // Nothing is asked for, and the notice stays while the link is up.
    QVERIFY(w->m_popup->loading());
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>());
    // A second, light tile made by hand to see its own defaults. The fixture does not know it, so
    // it is deleted below.
    Weather *light = new Weather(f.world.page(), tile_record(Weather::k_gui_type, 100, 40));
    light->apply_properties();
    // The caption is the city, a comma and the country. With no data both are empty and the comma
    // is left.
    QCOMPARE(light->shown_caption(), QStringLiteral(","));
    QCOMPARE(light->get_param(3), QStringLiteral("1;0;0;0;0;#000000"));
    delete light;
}

// m_page is 0 for the overview and 1 for the detail page. The one button has two meanings: on the
// detail page it leads back to the overview and resets the day, on the overview it closes the
// popup.
void Tst_Weather::weather_popup_pages()
{
    Weather_Fixture f;
    Weather *w = f.make_weather(Weather::k_gui_type, true);
    w->m_forecast.parse(forecast_text());
    w->show();
    tap(w, QPoint(10, 10));
    Weather_Popup *pop = w->m_popup.data();
    QVERIFY(pop && pop->isVisible());
    QCOMPARE(pop->m_page, 0);
    tap_rect(pop, pop->m_rect_day_tap[2]);
    QCOMPARE(pop->m_page, 1);
    QCOMPARE(pop->m_day, 2);
    tap_rect(pop, pop->m_rect_day_tap[0]); // not a button on the detail page
    QCOMPARE(pop->m_day, 2);
    tap_rect(pop, pop->m_rect_button);
    QCOMPARE(pop->m_page, 0);
    QCOMPARE(pop->m_day, 0);
    tap_rect(pop, pop->m_rect_day_tap[3]);
    // The popup is hidden while the detail page of day 3 is shown, so the zero below proves that
    // opening starts again at the overview.
    pop->hide();
    w->open_popup();
    QCOMPARE(pop->m_page, 0);
    tap_rect(pop, pop->m_rect_button);
    QVERIFY(!pop->isVisible());
}

void Tst_Weather::empty_look_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("current");  // parsed text; empty: not received
    QTest::addColumn<QByteArray>("forecast"); // likewise
    QTest::addColumn<bool>("lost");           // a 1100 after the data
    QTest::addColumn<QStringList>("times");   // the two "Daten von:" lines
    QTest::addColumn<QString>("high");        // the first day's highest
    // The lines are compared as drawn, spaces included: three after the colon for the current
    // weather and two for the forecast.
    const QStringList none{QStringLiteral("Daten von:   .. :"), QStringLiteral("Daten von:  .. :")};
    const QStringList data{QStringLiteral("Daten von:   01.06.2026 09:05"),
                           QStringLiteral("Daten von:  01.06.2026 12:00")};
    // Each case runs for the light and the dark type, because both use the same popup. The 4.0 is
    // the highest value of the first day, from its last step 3: 3 + 1.
    for (int type : {Weather::k_gui_type, Weather::k_gui_type_dark}) {
        const QByteArray t = QByteArray::number(type);
        QTest::newRow(t + " no data yet") << type << QByteArray() << QByteArray() << false << none << "--";
        // The block answers before it has fetched anything: no time.
        QTest::newRow(t + " answer without time") << type << QByteArray(24, '#') << QByteArray(40 * 17, '#')
                                                  << false << none << "--";
        QTest::newRow(t + " data") << type << current_text() << forecast_text() << false << data << "4.0";
        // What the records hold stays shown after the link is lost.
        QTest::newRow(t + " data, then 1100") << type << current_text() << forecast_text() << true << data << "4.0";
    }
}

// The overview without data shows the date frame of an empty time (".. :")
// after "Daten von:", and "--" for a day range without data, never the
// records' start values.
void Tst_Weather::empty_look()
{
    QFETCH(int, type);
    QFETCH(QByteArray, current);
    QFETCH(QByteArray, forecast);
    QFETCH(bool, lost);
    QFETCH(QStringList, times);
    QFETCH(QString, high);
    Weather_Fixture f;
    Weather *w = f.make_weather(type, true);
    w->show();
    // An empty column means that nothing is parsed at all. Parsing marks a record as received even
    // if its positions are all empty, which is the difference between the first two cases.
    if (!current.isEmpty())
        w->m_current.parse(current);
    if (!forecast.isEmpty())
        w->m_forecast.parse(forecast);
    QCOMPARE(w->m_current.is_received(), !current.isEmpty());
    if (lost) {
        // The message takes the received mark from both records but leaves their values, so the
        // expected lines equal those of the case before.
        local_message(w, 1100);
        QVERIFY(!w->m_current.is_received() && !w->m_forecast.is_received());
    }
    w->open_popup();
    Weather_Popup *pop = w->m_popup.data();
    tt::Paint_Counter rec(pop->size());
    pop->render(&rec);
    const QStringList texts = rec.texts();
    // The lines are collected in the order they are drawn: the current weather first, the forecast
    // second.
    QStringList shown;
    for (const QString &t : texts)
        if (t.startsWith(QStringLiteral("Daten von:")))
            shown.append(t);
    QCOMPARE(shown, times);
    for (const QString &t : texts)
        QVERIFY2(t != QStringLiteral("-100.0") && t != QStringLiteral("100.0"), qPrintable(t));
    QVERIFY2(texts.contains(high), qPrintable(texts.join(QLatin1Char('|'))));
    // The name of the data row is part of the file name, with its spaces replaced, so the rows do
    // not overwrite each other's picture.
    pop->grab().save(tarno_test::shot_path(QStringLiteral("weather_popup"), QStringLiteral("weather_%1.png")
                         .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')))));
}

// Links both tiles through their context menu in the editor. First no block exists, then one for
// the weather and two for the safety tile. The tiles are held by unique_ptr and declared after the
// editor world, so they go before the page they stand on.
void Tst_Weather::link_menus()
{
    Editor_World e;
    Notices notices;
    Online online{&e.host};
    QVERIFY(online.start());
    online.m_fake.clear_received();
    std::unique_ptr<Weather> w(new Weather(e.world.page(), tile_record(Weather::k_gui_type, 200, 60)));
    w->apply_properties();
    w->show();
    std::unique_ptr<Safety> s(new Safety(e.world.page(), tile_record(Safety::k_gui_type, 200, 60)));
    s->apply_properties();
    s->show();
    // No block of the type: the notice, no menu.
    send_mouse(w.get(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
    send_mouse(s.get(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
    QCOMPARE(notices.texts.size(), 2);
    QVERIFY(notices.texts[0].startsWith(QStringLiteral("Keine Logiken vom Typ Online Wetter")));
    QVERIFY(notices.texts[1].startsWith(QStringLiteral("Keine Logiken von Typ Hausstatus Wetterstation")));
    add_logic_page(e.world, "{logic-a}", {make_block(Weather::k_logic_type, k_ow_guid, "", {})});
    add_logic_page(e.world, "{logic-b}",
                   {weather_block(Safety::k_logic_type, k_ws_guid, 11), weather_block(Safety::k_logic_type, "{ws-2}", 1)});
    {
        // The runner has to exist before the click, since it makes the choice while the menu is
        // open. Its block limits it to this one menu, and a new runner takes the next.
        Menu_Runner runner(QString::fromLatin1(k_ow_guid));
        send_mouse(w.get(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
        QCOMPARE(runner.runs, 1);
        // The block has no name of its own, so the entry falls back to the name of the logic type.
        // The number in front tells entries with the same name apart, as with the two "Dach"
        // blocks below.
        QCOMPARE(runner.sub, QStringList{QStringLiteral("0: Online Wetter (experimentell)")});
        QCOMPARE(runner.top, QStringList()); // no unlink entry
    }
    QCOMPARE(w->get_param(25).toUtf8(), k_ow_guid);
    QCOMPARE(w->m_forecast.get_guid(), k_ow_guid + "_f");
    // A choice asks for both texts at once.
    QCOMPARE(sent_texts(online, 600), (QList<QByteArray>{k_ow_guid + "_c", k_ow_guid + "_f"}));
    // A relink to another block asks for its two texts once each.
    e.world.m_store->m_logic_pages[0].m_list_control.append(make_block(Weather::k_logic_type, "{ow-2}", "Zwei", {}));
    online.m_fake.clear_received();
    {
        Menu_Runner runner(QStringLiteral("{ow-2}"));
        send_mouse(w.get(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
        QCOMPARE(runner.runs, 1);
    }
    QCOMPARE(sent_texts(online, 600), (QList<QByteArray>{"{ow-2}_c", "{ow-2}_f"}));
    // A new link starts with a record that is not received, so the values of the former block do
    // not count as those of the new one.
    QVERIFY(!w->m_current.is_received());
    {
        Menu_Runner runner(QString::fromLatin1(k_ws_guid));
        send_mouse(s.get(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
        QCOMPARE(runner.sub, (QStringList{QStringLiteral("0: Dach"), QStringLiteral("1: Dach")}));
    }
    QCOMPARE(s->get_param(15).toUtf8(), k_ws_guid);
    // Pin 9 at 3/0/20 belongs to the block that starts at 11. The second block starts at 1 and
    // would give 3/0/10.
    QCOMPARE(s->get_addr(9), ZT_Addr(3, 0, 20));
    {
        Menu_Runner runner(QString::fromLatin1(k_logic_link_unlink));
        send_mouse(s.get(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
        QCOMPARE(runner.top.size(), 1);
    }
    QCOMPARE(s->get_param(15), QString());
    QVERIFY(!s->is_linked());
}

// The caption comes from the part in brackets of the address comment: "Wetter (Dach Nord)" gives
// "Dach Nord". For the weather tile this caption takes the place of city and country.
void Tst_Weather::address_name_caption()
{
    Weather_Fixture f;
    ZT_Addr_Db entry;
    entry.m_str_comment = "Wetter (Dach Nord)";
    const QList<CZT_Gui_Control *> tiles{f.make_display(), f.make_safety(true), f.make_weather(Weather::k_gui_type, true)};
    for (CZT_Gui_Control *c : tiles) {
        c->take_address_name(&entry);
        QCOMPARE(c->get_param(0), QStringLiteral("Dach Nord"));
        QCOMPARE(c->texts(), QStringList{QStringLiteral("Dach Nord")});
    }
    QCOMPARE(f.display->m_caption, QStringLiteral("Dach Nord"));
    QCOMPARE(f.safety->m_caption, QStringLiteral("Dach Nord"));
    QCOMPARE(f.weather->shown_caption(), QStringLiteral("Dach Nord"));
    // A name without text changes nothing.
    ZT_Addr_Db empty;
    f.weather->take_address_name(&empty);
    QCOMPARE(f.weather->get_param(0), QStringLiteral("Dach Nord"));
}

// Draws the tiles and popups for viewing; the pictures are saved but not compared. The values are
// set directly in the records, without a client. Each orientation gets a new fixture, and the
// single tiles are taken in landscape only.
void Tst_Weather::shots()
{
    for (int orientation : {2, 1}) {
        const bool portrait = orientation == 1;
        const QString o = portrait ? QStringLiteral("portrait") : QStringLiteral("landscape");
        Weather_Fixture f(orientation, portrait ? QSize(480, 800) : QSize(800, 600));
        Safety *s = f.make_safety(true, QByteArray(), 0);
        s->show();
        CTRL_Settings_Hausstatus_WS_Sicherheit rec;
        rec.m_rain_enabled = 1;
        rec.m_mode[0][1] = 1;
        rec.m_timer[0].m_active = 2;
        rec.m_timer[0].m_hour = 7;
        rec.m_timer[0].m_minute = 5;
        s->m_settings.parse(rec.serialize());
        s->m_value[Safety::Addr_Wind] = 12.5;
        s->m_value[Safety::Addr_Safety] = 1;
        // With the safety value at 1 and no alarm on, the symbol shows 37, the whole part of this
        // time.
        s->m_value[Safety::Addr_Rain_Alarm_Time] = 37.9;
        if (!portrait) {
            QVERIFY(save_shot49(s, QStringLiteral("safety_tile_view0")));
            s->m_view = 1;
            // The view was changed past the parameters, so the rectangles have to follow by hand
            // before the grab.
            s->layout_rects(s->width(), s->height());
            s->m_mode = 1;
            QVERIFY(save_shot49(s, QStringLiteral("safety_tile_view1_mode1")));
            s->m_mode = 0;
            s->m_settings.m_safety_auto = 0;
            s->m_value[Safety::Addr_Safety] = 0;
            QVERIFY(save_shot49(s, QStringLiteral("safety_tile_manual")));
            // The automatic state is put back, because the menu and the first settings picture
            // below are meant to show it.
            s->m_settings.m_safety_auto = 1;
            s->m_value[Safety::Addr_Safety] = 1;
        }
        s->open_menu_popup();
        QVERIFY(save_shot49(s->m_popup_menu, QStringLiteral("safety_menu_") + o));
        s->m_popup_menu->hide();
        s->open_settings_popup();
        QVERIFY(save_shot49(s->m_popup_settings, QStringLiteral("safety_settings_auto_") + o));
        // The popup is still open and draws from the tile's record, so the next grab already shows
        // the manual look.
        s->m_settings.m_safety_auto = 0;
        QVERIFY(save_shot49(s->m_popup_settings, QStringLiteral("safety_settings_manual_") + o));
        s->m_popup_settings->hide();
        s->open_state_popup();
        QVERIFY(save_shot49(s->m_popup_state, QStringLiteral("safety_state_") + o));
        s->m_popup_state->hide();

        Anzeige *d = f.make_display();
        d->show();
        d->on_port_value(nullptr, Anzeige::Addr_Temperature, 15);
        d->on_port_value(nullptr, Anzeige::Addr_Wind, 40);
        d->on_port_value(nullptr, Anzeige::Addr_Brightness, 12345.6);
        d->on_port_value(nullptr, Anzeige::Addr_Rain, 1);
        if (!portrait)
            QVERIFY(save_shot49(d, QStringLiteral("display_tile")));
        d->open_popup();
        QVERIFY(save_shot49(d->m_popup, QStringLiteral("display_popup_") + o));
        d->m_popup->hide();

        Weather *w = f.make_weather(Weather::k_gui_type, true);
        // A new light tile on a portrait page draws its bottom line.
        QCOMPARE(w->get_param(3), portrait ? QStringLiteral("1;0;0;0;1;#000000") : QStringLiteral("1;0;0;0;0;#000000"));
        w->show();
        w->m_current.parse(current_text());
        // The picture is set by hand, because parsing fills the record and does not choose a
        // picture for the tile.
        w->m_picture = zt_weather_picture(&f.host, w->m_current.get_icon());
        w->m_forecast.parse(forecast_text(true));
        if (!portrait) {
            QVERIFY(save_shot49(w, QStringLiteral("weather_tile_1524")));
            // Stands beside the light tile for one picture. The fixture keeps no pointer to it, so
            // it is deleted right after.
            Weather *dark = new Weather(f.world.page(), tile_record(Weather::k_gui_type_dark, 400, 80));
            dark->resize(400, 80);
            dark->apply_properties();
            dark->m_current.parse(current_text());
            dark->m_picture = zt_weather_picture(&f.host, "01n");
            dark->show();
            QVERIFY(save_shot49(dark, QStringLiteral("weather_tile_1124")));
            delete dark;
        }
        w->open_popup();
        QVERIFY(save_shot49(w->m_popup, QStringLiteral("weather_overview_") + o));
        tap_rect(w->m_popup, w->m_popup->m_rect_day_tap[0]);
        QVERIFY(save_shot49(w->m_popup, QStringLiteral("weather_detail_") + o));
        w->m_popup->hide();
    }
}

// German is the language of the source texts and needs no translation file. The Russian words are
// given as UTF-8 and converted explicitly.
void Tst_Weather::languages_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("safety");
    QTest::newRow("de") << "de" << "Wetterstation" << "Sicherheit";
    QTest::newRow("en") << "en" << "Weather station" << "Safety";
    QTest::newRow("ru") << "ru" << QString::fromUtf8("Метеостанция") << QString::fromUtf8("Безопасность");
}

// The translator is installed before the fixture exists, because the tiles fetch their captions
// while they are set up. A tile made earlier would keep the German words.
void Tst_Weather::languages()
{
    QFETCH(QString, lang);
    QFETCH(QString, caption);
    QFETCH(QString, safety);
    zt_shell_init_resources();
    QTranslator qm;
    if (lang != QLatin1String("de")) {
        QVERIFY(qm.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang)));
        QCoreApplication::installTranslator(&qm);
    }
    {
        // The inner block ends the fixture and its tiles before the translator is removed, so no
        // tile lives through the change of language.
        Weather_Fixture f;
        Anzeige *d = f.make_display();
        QCOMPARE(d->m_caption, caption);
        Safety *s = f.make_safety(true);
        // The caption of a link is stored as UTF-8 bytes and has to be decoded before the
        // comparison, which matters for the Russian row.
        QCOMPARE(QString::fromUtf8(s->m_record.m_list_addr[5].m_str_caption), safety);
        s->m_settings.parse(safety_text(1));
        s->open_settings_popup();
        QVERIFY(save_shot49(s->m_popup_settings, QStringLiteral("safety_settings_") + lang));
        s->m_popup_settings->hide();
        Weather *w = f.make_weather(Weather::k_gui_type, true);
        w->m_current.parse(current_text());
        w->m_forecast.parse(forecast_text(true));
        w->open_popup();
        tap_rect(w->m_popup, w->m_popup->m_rect_day_tap[1]);
        QVERIFY(save_shot49(w->m_popup, QStringLiteral("weather_detail_") + lang));
    }
    // For German nothing was installed and the call has no effect. If a check above fails, the
    // function returns early, and the destructor of the translator removes it, so the next row
    // starts clean.
    QCoreApplication::removeTranslator(&qm);
}

TARNO_TEST_MAIN(Tst_Weather)
#include "tst_weather.moc"
