// The room-climate tile and the bus room controller in both views, their
// set-point popups and the per-house-state popup (landscape, portrait,
// brush off), rendered offscreen to test-shots/climate/, with pixel probes of
// the bands.
#include "house_state_test_support.h"

#include "gui/house_state/zt_gui_control_app_hausstatus_raumregler.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_raumregler_knx.h"
#include "shell/zt_gui_translator.h"

#include <QTranslator>

#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace house_state_test;

namespace {

// A host whose page orientation a case can choose: 1 is portrait, 2 landscape. The world sets it
// before it makes the page.
class Climate_Shot_Host : public Recording_Host {
public:
    int orientation() const override { return m_orientation; }
    int m_orientation = 2;
};

// Holds one case: a page of the wanted size, the bus addresses with their start values, and
// climate() or knx() to put a tile in a fixed state on that page. The angles probed in the tests
// follow from these numbers, so changing a value here moves the bands.
struct Climate_Shot_World {
    explicit Climate_Shot_World(int orientation = 2, QSize page = QSize(800, 600))
    {
        host.m_orientation = orientation;
        host.m_store = world.m_store.get();
        // Orientation and store are filled in first, because from here on GUI code that asks for
        // the host gets this one.
        set_gui_host(&host);
        ZT_GUI_Page pg;
        pg.m_str_guid = "{page-a}";
        pg.m_width = pg.m_width_virt = page.width();
        pg.m_height = pg.m_height_virt = page.height();
        // Host and page count differently: portrait is 1 in both, but landscape is 2 in the host
        // and 0 in the page.
        pg.m_page_orientation = orientation == 1 ? 1 : 0;
        // reset() destroys a page held before, so the new page must be in place before climate()
        // or knx() calls world.page().
        world.m_sv.reset(new CZT_Gui_Control_Container_Sv(nullptr, nullptr, pg));
        world.m_sv->m_container->resize(page);
        world.m_sv->resize(page);
        world.m_sv->show();
        // Room-climate addresses 2/0/x (inputs) and 2/1/x (valves), bus
        // controller 3/0/1..14.
        world.add_addr(2, 0, 1, "Soll", 9);
        // The value 1 means cooling; climate_popup() expects the cooling icon because of it.
        world.add_addr(2, 0, 2, "Heizen/Kühlen", 1, 1);
        world.add_addr(2, 0, 3, "Fenster", 1, 1);
        world.add_addr(2, 0, 4, "Ist", 9, 22.4);
        world.add_addr(2, 1, 0, "Ventil Heizen", 14, 60);
        world.add_addr(2, 1, 1, "Ventil Kühlen", 14, 0);
        // types[i] belongs to 3/0/(i + 1): types[7] makes the cooling output 3/0/8 a type-14
        // address, and the last four make 3/0/11 to 3/0/14 type 1.
        const int types[14] = {14, 9, 9, 9, 9, 9, 9, 14, 14, 14, 1, 1, 1, 1};
        for (int i = 0; i < 14; ++i)
            world.add_addr(3, 0, i + 1, "knx", types[i]);
        QCoreApplication::processEvents();
    }
    // The host is a member and is destroyed right after this body, so the global pointer has to be
    // cleared here.
    ~Climate_Shot_World() { set_gui_host(nullptr); }

    // Completes the record before the constructor takes it, then writes the set-point straight
    // into the tile, since 2/0/1 was added without a value. With 22.4 in the room and 21 wanted,
    // the deviation is 1.4 K.
    CZT_Gui_Control_App_Hausstatus_Raumregler *climate(QSize size, int view)
    {
        ZT_GUI_Control r = tile_record(1507, size.width(), size.height());
        r.m_str_font = "Arial,12,50,0";
        r.m_align = int(Qt::AlignLeft | Qt::AlignVCenter);
        set_param(r, 5, QByteArray::number(view));
        set_param(r, 0, "Wohnzimmer");
        set_param(r, 14, "{climate}");
        // The position in the array is the link index in the record. Index 0 stays empty, so the
        // inputs take 1 to 4 and the valves 5 and 6.
        const ZT_Addr links[7] = {ZT_Addr(), ZT_Addr(2, 0, 1), ZT_Addr(2, 0, 2), ZT_Addr(2, 0, 3),
                                  ZT_Addr(2, 0, 4), ZT_Addr(2, 1, 0), ZT_Addr(2, 1, 1)};
        for (int i = 0; i < 7; ++i)
            set_addr(r, i, links[i]);
        auto *t = new CZT_Gui_Control_App_Hausstatus_Raumregler(world.page(), r);
        t->apply_properties();
        t->show();
        t->m_set_point = 21;
        return t;
    }
    CZT_Gui_Control_App_Hausstatus_Raumregler_KNX *knx(QSize size, int view)
    {
        ZT_GUI_Control r = tile_record(1522, size.width(), size.height());
        r.m_str_font = "Arial,12,50,0";
        r.m_align = int(Qt::AlignLeft | Qt::AlignVCenter);
        set_param(r, 5, QByteArray::number(view));
        set_param(r, 0, "Büro");
        // Indices 5, 9 and 10 stay unlinked although 3/0/6, 3/0/10 and 3/0/11 exist in the tree.
        for (int i = 0; i < 14; ++i)
            if (i != 5 && i != 10 && i != 9)
                set_addr(r, i, ZT_Addr(3, 0, i + 1));
        auto *t = new CZT_Gui_Control_App_Hausstatus_Raumregler_KNX(world.page(), r);
        t->apply_properties();
        t->show();
        // Cooling enabled, cooling output 50 %, room 24.5, standby 23.
        world.m_store->m_addr_tree.find_addr_db(ZT_Addr(3, 0, 12))->set_value(1);
        world.m_store->m_addr_tree.find_addr_db(ZT_Addr(3, 0, 13))->set_value(1);
        world.m_store->m_addr_tree.find_addr_db(ZT_Addr(3, 0, 8))->set_value(50);
        world.m_store->m_addr_tree.find_addr_db(ZT_Addr(3, 0, 14))->set_value(1);
        // The mode counts from 1 and m_set_points from 0, so mode 2 goes with m_set_points[1];
        // 24.5 against 23 gives 1.5 K.
        t->m_operating_mode = 2;
        t->m_set_points[1] = 23;
        t->m_room_temperature = 24.5;
        return t;
    }
    Tile_World world;
    Climate_Shot_Host host;
};

QImage shot(QWidget *w, const QString &name)
{
    // The probes read the image returned from this grab, not the saved file.
    const QPixmap pm = w->grab();
    pm.save(tarno_test::shot_path(QStringLiteral("climate"), QStringLiteral("%1.png").arg(name)));
    return pm.toImage();
}

bool reddish(const QColor &c)
{
    // Red must lead both other channels by more than 60: (200, 120, 100) passes, (200, 150, 100)
    // does not.
    return c.red() > c.green() + 60 && c.red() > c.blue() + 60;
}

bool bluish(const QColor &c)
{
    // Green may come closer than red, so light blues count too: (90, 150, 190) passes.
    return c.blue() > c.red() + 60 && c.blue() > c.green() + 30;
}

// Some pixel of the rectangle is bluish.
bool any_bluish(const QImage &img, const QRectF &r)
{
    // Edges are cut to whole pixels, with the right and bottom ones left out; an empty rectangle
    // gives false.
    for (int y = int(r.top()); y < int(r.bottom()); ++y)
        for (int x = int(r.left()); x < int(r.right()); ++x)
            if (bluish(img.pixelColor(x, y)))
                return true;
    return false;
}

// A point on the band at the angle (clockwise from 12 o'clock) of the dial
// drawn into the area.
QPoint band_point(const QRectF &area, double degrees)
{
    // The dial is the largest circle that fits, so the shorter side decides; the radius is then
    // 0.45 of it.
    const double s = qMin(area.width(), area.height());
    const double r = s / 2 - 0.05 * s;
    // cos and sin start at 3 o'clock, hence the 90 degrees; y grows downwards, which makes the
    // angle run clockwise. For side 100 and 120 degrees the offset is about (39, 22.5), right of
    // and below the centre.
    const double a = (degrees - 90) * M_PI / 180;
    return (area.center() + QPointF(std::cos(a) * r, std::sin(a) * r)).toPoint();
}

} // namespace

class Tst_Climate_Shots : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and data row, so a case cannot inherit another setting of the
    // flag.
    void init() { g_app_mode = true; }
    void climate_views_data();
    void climate_views();
    void knx_views_data();
    void knx_views();
    void climate_popup();
    void climate_grid_data();
    void climate_grid();
    void knx_popup();
    void languages_data();
    void languages();
};

void Tst_Climate_Shots::climate_views_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("mode");
    QTest::newRow("horizontal") << 0 << QSize(300, 300) << 0;
    QTest::newRow("horizontal settings mode") << 0 << QSize(300, 300) << 1;
    QTest::newRow("vertical") << 1 << QSize(400, 100) << 0;
}

void Tst_Climate_Shots::climate_views()
{
    QFETCH(int, view);
    QFETCH(QSize, size);
    QFETCH(int, mode);
    Climate_Shot_World w;
    auto *t = w.climate(size, view);
    t->m_mode = mode;
    const QImage img = shot(t, QStringLiteral("climate_view%1_mode%2").arg(view).arg(mode));
    // Image and widget must agree in size, or the widget coordinates used below would hit other
    // pixels.
    QCOMPARE(img.size(), size);
    // The bands lie in an inner area, a tenth of the shorter side in from each edge. A dial of 200
    // leaves 160, and band_point() then probes at radius 72.
    const double d = 0.1 * qMin(t->m_rect_dial.width(), t->m_rect_dial.height());
    const QRectF dial = t->m_rect_dial.adjusted(d, d, -d, -d);
    // Heating valve 60 %: 72 degrees red from 150; room 1.4 K warm: red
    // deviation from 270 to 298.
    QVERIFY(reddish(img.pixelColor(band_point(dial, 120))));
    // The valve band runs anticlockwise from 150 and ends at 78, so 120 lies on it and 60 beyond
    // its end.
    QVERIFY(!reddish(img.pixelColor(band_point(dial, 60))));
    QVERIFY(reddish(img.pixelColor(band_point(dial, 285))));
    // The deviation band ends at 298; a probe at 320 catches one that runs too far.
    QVERIFY(!reddish(img.pixelColor(band_point(dial, 320))));
}

void Tst_Climate_Shots::knx_views_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QSize>("size");
    QTest::newRow("horizontal") << 0 << QSize(300, 300);
    QTest::newRow("vertical") << 1 << QSize(400, 100);
}

void Tst_Climate_Shots::knx_views()
{
    QFETCH(int, view);
    QFETCH(QSize, size);
    Climate_Shot_World w;
    auto *t = w.knx(size, view);
    const QImage img = shot(t, QStringLiteral("knx_view%1").arg(view));
    const double d = 0.1 * qMin(t->m_rect_dial.width(), t->m_rect_dial.height());
    const QRectF dial = t->m_rect_dial.adjusted(d, d, -d, -d);
    // Cooling 50 %: 60 degrees blue from 150; 1.5 K warm: red from 270.
    QVERIFY(bluish(img.pixelColor(band_point(dial, 120))));
    // 285 lies inside the band, which at the climate tile's 20 degrees per kelvin would reach 300.
    QVERIFY(reddish(img.pixelColor(band_point(dial, 285))));
}

void Tst_Climate_Shots::climate_popup()
{
    Climate_Shot_World w;
    auto *t = w.climate(QSize(300, 300), 0);
    t->m_settings.m_setpoint[1] = 19.5;
    t->open_popup();
    auto *p = t->m_popup.data();
    QVERIFY(p && p->isVisible());
    p->m_preset_highlight = 2;
    const QImage img = shot(p, QStringLiteral("climate_popup"));
    QVERIFY(!img.isNull());
    // Window open and heat/cool 1: window icon and cooling icon.
    bool heating = true;
    QVERIFY(p->window_open());
    QVERIFY(p->heat_cool_icon(&heating));
    // The flag started as true, so false proves that heat_cool_icon() wrote it and did not just
    // return an icon.
    QVERIFY(!heating);
    // Checks by colour that the cooling icon was painted, and that it stayed out of the window
    // icon's place.
    QVERIFY(any_bluish(img, p->m_rect_heat_cool));
    QVERIFY(!any_bluish(img, p->m_rect_window));
}

void Tst_Climate_Shots::climate_grid_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("page");
    QTest::addColumn<bool>("brush");
    QTest::newRow("landscape") << 2 << QSize(800, 600) << true;
    QTest::newRow("landscape brush off") << 2 << QSize(800, 600) << false;
    QTest::newRow("portrait") << 1 << QSize(600, 800) << true;
}

void Tst_Climate_Shots::climate_grid()
{
    QFETCH(int, orientation);
    QFETCH(QSize, page);
    QFETCH(bool, brush);
    Climate_Shot_World w(orientation, page);
    auto *t = w.climate(QSize(300, 300), 0);
    CTRL_Settings_Hausstatus_Raumregler r;
    r.m_mode[0][1] = 1;
    r.m_state_setpoint[0][1] = 21.5;
    r.m_mode[2][3] = 1;
    r.m_state_setpoint[2][3] = 17;
    r.m_timer[0].m_active = 1;
    r.m_timer[0].m_hour = 7;
    r.m_timer[0].m_minute = 5;
    r.m_timer_setpoint[0] = 21.5;
    // The settings pass through their text form, so a value lost in serialize() or parse() shows
    // up in the cell texts below.
    t->m_settings.parse(r.serialize());
    t->m_mode = 1;
    t->open_settings_popup();
    auto *g = t->m_popup_house_state.data();
    QVERIFY(g && g->isVisible());
    // Switched after opening and before the grab, so the shot shows the chosen brush state.
    g->m_brush_on = brush;
    QCOMPARE(g->get_cell_text(0, 1, 0), QStringLiteral("21.5°"));
    // Row 3 is the clock row, with the column as timer index. The minute is padded to two digits,
    // the hour is not.
    QCOMPARE(g->get_cell_text(3, 0, 0), QStringLiteral("7:05"));
    QCOMPARE(g->get_cell_text(3, 0, 1), QStringLiteral("21°"));
    // Orientation and brush go into the name so that the three rows do not overwrite each other's
    // picture.
    const QImage img = shot(g, QStringLiteral("climate_grid_%1%2")
                                   .arg(orientation == 1 ? QStringLiteral("portrait") : QStringLiteral("landscape"))
                                   .arg(brush ? QString() : QStringLiteral("_brush_off")));
    QVERIFY(!img.isNull());
}

void Tst_Climate_Shots::knx_popup()
{
    Climate_Shot_World w;
    auto *t = w.knx(QSize(300, 300), 0);
    t->open_popup();
    auto *p = t->m_popup.data();
    QVERIFY(p && p->isVisible());
    const QImage img = shot(p, QStringLiteral("knx_popup"));
    // Mode 2 (standby) active: its button filled in the title colour.
    const QColor fill = img.pixelColor((p->m_rect_button[1].topLeft() + QPointF(6, 6)).toPoint());
    QCOMPARE(fill, t->m_color_popup_title);
    // A second button in another colour shows that the title colour is the fill of the active
    // button and not the background of them all.
    QVERIFY(img.pixelColor((p->m_rect_button[0].topLeft() + QPointF(6, 6)).toPoint()) != t->m_color_popup_title);
}

void Tst_Climate_Shots::languages_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("view");
    QTest::newRow("de") << "de" << "Raumtemperatur*" << "Betriebsart*" << "Vertikal";
    QTest::newRow("en") << "en" << "Room temperature*" << "Operating mode*" << "Vertical";
    QTest::newRow("ru") << "ru" << "Температура помещения*" << "Режим работы*" << "Вертикально";
}

void Tst_Climate_Shots::languages()
{
    QFETCH(QString, lang);
    QFETCH(QString, room);
    QFETCH(QString, mode);
    QFETCH(QString, view);
    // The resources must be registered before a path starting with ":/" can be loaded.
    zt_shell_init_resources();
    QTranslator qm;
    // German is the language of the source texts, so that row runs without a translator.
    if (lang != QLatin1String("de")) {
        QVERIFY(qm.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang)));
        QCoreApplication::installTranslator(&qm);
    }
    {
        // The translator is installed before the tiles are made, because their captions are stored
        // as text in the record. The inner block destroys the world before the translator is
        // removed.
        Climate_Shot_World w;
        auto *t = w.climate(QSize(300, 300), 0);
        QCOMPARE(QString::fromUtf8(t->m_record.m_list_addr[4].m_str_caption), room);
        // Item 1 is the text for view 1, the vertical one.
        QCOMPARE(t->property_rows().at(4).items.at(1), view);
        auto *k = w.knx(QSize(300, 300), 0);
        QCOMPARE(QString::fromUtf8(k->m_record.m_list_addr[0].m_str_caption), mode);
        t->m_mode = 1;
        t->open_settings_popup();
        shot(t->m_popup_house_state.data(), QStringLiteral("climate_grid_") + lang);
    }
    // Does nothing in the German row, where no translator was installed.
    QCoreApplication::removeTranslator(&qm);
}

TARNO_TEST_MAIN(Tst_Climate_Shots)
#include "tst_climate_shots.moc"
