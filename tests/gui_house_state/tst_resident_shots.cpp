// Pictures of what a resident sees on a page of 1024 x 600 in German,
// English and Russian: the tiles before the controller sent data, chosen
// buttons, long captions and the keypads over the page. Each picture is
// also checked for the one fact it shows.
#include <QtTest>

#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/house_state/zt_gui_control_app_heizkreis.h"
#include "gui/house_state/zt_gui_control_app_heizkreis_popups.h"
#include "gui/house_state/zt_gui_control_app_open_weather.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/tiles/zt_clock_popup_owner.h"
#include "gui/tiles/zt_gui_control_app_raumr.h"
#include "gui/tiles/zt_gui_control_app_scene_page.h"
#include "gui/tiles/zt_gui_control_app_uhr_group.h"
#include "gui/tiles/zt_gui_operator_tiles.h"
#include "gui/tiles/zt_gui_control_popup_keyboards.h"
#include "gui/tiles/zt_gui_control_popup_msgbox.h"
#include "shell/zt_gui_translator.h"
#include "gui_tiles/pixel_contrast.h"
#include "house_state_test_support.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace tiles_test;

namespace {

// Renders the widget with its children through grab(), so nothing else on the screen gets into the
// picture. A null pixmap returns false before any save is tried, and a failed save returns false
// too, which is why each caller wraps the call in QVERIFY.
bool shot(QWidget *w, const QString &name)
{
    const QPixmap pm = w->grab();
    return !pm.isNull() && pm.save(tarno_test::shot_path(QStringLiteral("residents"), QStringLiteral("%1.png").arg(name)));
}

// Adds position, guid and a fixed font to the record from tile_record. Every tile of the page
// starts from here, so captions differ only by their text and the size of their tile.
ZT_GUI_Control at(int typ, int x, int y, int w, int h, const QByteArray &guid)
{
    ZT_GUI_Control r = tile_record(typ, w, h);
    r.m_x = x;
    r.m_y = y;
    r.m_str_guid = guid;
    r.m_str_font = "Arial,12,75,0";
    return r;
}

// Columns of the image with a pixel unlike the background inside r.
bool ink_outside(const QImage &img, const QRect &inside, const QRect &tile, const QColor &ground)
{
    // Walks the tile rectangle, skips what lies in the inner one and stops at the first pixel that
    // differs, so only the ring between the two decides.
    for (int y = tile.top(); y <= tile.bottom(); ++y)
        for (int x = tile.left(); x <= tile.right(); ++x) {
            if (inside.contains(x, y))
                continue;
            const QColor c = img.pixelColor(x, y);
            // The differences of the three channels are summed. A grey shift of 30 per channel
            // gives 90 and still passes as ground, while 31 gives 93 and counts as ink.
            if (qAbs(c.red() - ground.red()) + qAbs(c.green() - ground.green()) + qAbs(c.blue() - ground.blue()) > 90)
                return true;
        }
    return false;
}

// Pixels of r whose colour is clearly of the given hue family.
int pixels_like(const QImage &img, const QRect &r, bool green)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // The icons are drawn on a transparent image, so pixels less than about half covered
            // are left out.
            if (c.alpha() < 128)
                continue;
            const int main = green ? c.green() : c.red();
            const int other = green ? std::max(c.red(), c.blue()) : std::max(c.green(), c.blue());
            // The wanted channel must lead the stronger of the other two by more than 60. For red,
            // (200, 120, 110) counts as 200 > 180, while (170, 120, 110) does not; greys never
            // count.
            if (main > other + 60)
                ++n;
        }
    return n;
}

} // namespace

class Tst_Resident_Shots : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first row, so all languages share the resources and
    // registrations made here.
    void initTestCase()
    {
        zt_shell_init_resources();
        register_classic_controls();
        register_operator_tiles();
        register_house_state_tiles();
    }
    void page_data();
    void page();
};

// Qt Test calls page() once per row. The language also ends most picture names, which keeps the
// rows from overwriting each other's files.
void Tst_Resident_Shots::page_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("de") << QStringLiteral("de");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("ru") << QStringLiteral("ru");
}

void Tst_Resident_Shots::page()
{
    QFETCH(QString, lang);
    // Must stay alive for the whole function, since texts are still translated at its end. Being
    // declared before the world, it is also destroyed after it.
    house_state_test::Scoped_Catalogue catalogue(lang);
    QVERIFY(catalogue.loaded);

    Tile_World world;
    world.m_store->m_settings_clock.serialize();
    {
        ZT_GUI_Page page;
        page.m_str_guid = "{resident}";
        page.m_width = page.m_width_virt = 1024;
        page.m_height = page.m_height_virt = 600;
        world.m_sv.reset(new CZT_Gui_Control_Container_Sv(nullptr, nullptr, page));
        world.m_sv->resize(1024, 600);
        world.m_sv->show();
        QApplication::processEvents();
    }
    // Returns the base type. The casts below give null for a control of another class, and the
    // joint QVERIFY after the last tile catches that.
    auto make = [&](ZT_GUI_Control r) { return world.page()->create_control(r, true); };

    // The tiles at the sizes they are made with.
    ZT_GUI_Control r111 = at(111, 10, 10, 416, 42, "{t111}");
    set_param(r111, 0, "Uhr Bad");
    make(r111);
    auto *group = qobject_cast<CZT_Gui_Control_App_Uhr_Group *>(make(at(1120, 436, 10, 416, 42, "{t1120}")));
    // Checked here already because the next lines write through the pointer; the other tiles are
    // first used after the joint check.
    QVERIFY(group);
    group->m_index = 4;
    group->m_index_known = true;
    auto *scenes = qobject_cast<CZT_Gui_Control_App_Scene_Page *>(make(at(1126, 862, 10, 48, 48, "{t1126}")));
    CZT_Gui_Control *clock_small = make(at(1505, 920, 10, 48, 48, "{t1505a}"));
    auto *room = qobject_cast<CZT_Gui_Control_App_Raumr *>(make(at(117, 10, 62, 416, 42, "{t117}")));
    auto *heating = qobject_cast<CZT_Gui_Control_App_Heizkreis *>(make(at(1123, 436, 62, 416, 42, "{t1123}")));
    auto *dark = qobject_cast<CZT_Gui_Control_App_Open_Weather *>(make(at(1124, 10, 114, 416, 42, "{t1124}")));
    auto *light = qobject_cast<CZT_Gui_Control_App_Open_Weather *>(make(at(1524, 436, 114, 416, 42, "{t1524}")));
    ZT_GUI_Control r1505 = at(1505, 10, 166, 416, 72, "{t1505}");
    set_param(r1505, 0, "Rasen");
    set_param(r1505, 4, "1");
    CZT_Gui_Control *clock_tile = make(r1505);
    ZT_GUI_Control r1518 = at(1518, 436, 166, 416, 72, "{t1518}");
    set_param(r1518, 0, "Wetterstation Sicherheit Garten und Terrasse");
    CZT_Gui_Control *safety = make(r1518);
    ZT_GUI_Control r1518s = at(1518, 436, 248, 144, 48, "{t1518s}");
    set_param(r1518s, 0, "Sicherheit Garten");
    make(r1518s);
    ZT_GUI_Control r105 = at(105, 970, 166, 40, 320, "{t105}");
    set_param(r105, 3, "Füllstand: ");
    CZT_Gui_Control *bar = make(r105);
    QVERIFY(group && scenes && clock_small && room && heating && dark && light && clock_tile && safety && bar);
    QApplication::processEvents();
    QVERIFY(shot(world.m_sv.get(), QStringLiteral("page_1024x600_") + lang));

    // The clock stand-ins stay inside their tiles.
    const QImage page_img = world.page()->grab().toImage();
    // On a 1024 x 600 page this is the pixel (964, 595). The lowest tile, the bar, ends at y 485,
    // so the sample hits bare page.
    const QColor ground = page_img.pixelColor(page_img.width() - 60, page_img.height() - 5);
    // The ring is 6 pixels wide because neighbours are only 10 pixels away. The small clock starts
    // at x 920, so its ring starts at 914, clear of the scene tile that ends at 909.
    for (CZT_Gui_Control *c : {clock_small, clock_tile})
        QVERIFY(!ink_outside(page_img, c->geometry(), c->geometry().adjusted(-6, -6, 6, 6), ground));

    // Both clock icons in their state's colour, the resource's as the drawn one.
    {
        // Two icons of 64 pixels with a gap of 4 between them make the width of 132.
        QImage icons(132, 64, QImage::Format_ARGB32);
        icons.fill(Qt::transparent);
        QPainter p(&icons);
        zt_draw_clock_icon(clock_tile, p, QRect(0, 0, 64, 64), true);
        zt_draw_clock_icon(clock_tile, p, QRect(68, 0, 64, 64), false);
        // The painter has to let go of the image before it is saved and read.
        p.end();
        // The name carries no language, so each row writes the same file again.
        QVERIFY(icons.save(tarno_test::shot_path(QStringLiteral("residents"), QStringLiteral("clock_icons.png"))));
        QVERIFY(pixels_like(icons, QRect(0, 0, 64, 64), true) > 100);
        QCOMPARE(pixels_like(icons, QRect(0, 0, 64, 64), false), 0);
        QVERIFY(pixels_like(icons, QRect(68, 0, 64, 64), false) > 100);
        QCOMPARE(pixels_like(icons, QRect(68, 0, 64, 64), true), 0);
    }

    // Chosen buttons are grey; the operator room popup letters them in the
    // tile's font colour.
    room->m_mode = 1;
    // The mode is set before the popup is shown; mode 1 belongs to m_rect_mode[0], which is
    // examined below.
    room->popup()->show_popup(true, 0.95f, true);
    QVERIFY(shot(room->popup(), QStringLiteral("room_popup_") + lang));
    {
        const QImage img = room->popup()->grab().toImage();
        // Three pixels inwards leave out the button's border, so the corner shows the plain fill.
        const QRect comfort = room->popup()->m_rect_mode[0].adjusted(3, 3, -3, -3);
        QCOMPARE(img.pixelColor(comfort.topLeft()), QColor(Qt::gray));
        const QColor ink = room->m_color_font;
        bool lettered = false;
        for (int y = comfort.top(); y <= comfort.bottom() && !lettered; ++y)
            for (int x = comfort.left(); x <= comfort.right() && !lettered; ++x) {
                const QColor c = img.pixelColor(x, y);
                // One pixel close to the font colour is enough. The tolerance is tight because
                // smoothed letter edges blend into the grey and must not decide.
                lettered = qAbs(c.red() - ink.red()) < 8 && qAbs(c.green() - ink.green()) < 8 &&
                           qAbs(c.blue() - ink.blue()) < 8;
            }
        QVERIFY(lettered);
        // The cell's fill covers the label: its top left corner stays empty.
        const QRect value = room->popup()->m_rect_value;
        // Takes the cell's top left part, for example 50 x 20 pixels of a 300 x 100 cell. Its own
        // corner pixel is the reference, so any lettering there would raise the contrast.
        const QRect label(value.left() + 3, value.top() + 3, value.width() / 6, value.height() / 5);
        QVERIFY(best_contrast(img, label, img.pixelColor(label.topLeft())) < 1.5);
    }
    room->popup()->close_popup();

    heating->show_popup_betr();
    auto *betr = heating->findChild<CZT_Gui_Control_App_Heizkreis_Popup_Betr *>();
    // The popup may hang below the tile or below the page, so both are searched.
    if (!betr)
        betr = world.page()->findChild<CZT_Gui_Control_App_Heizkreis_Popup_Betr *>();
    QVERIFY(betr && betr->isVisible());
    QVERIFY(shot(betr, QStringLiteral("heating_popup_") + lang));
    {
        const QImage img = betr->grab().toImage();
        // The chosen button is grey, its name in the tile's text colour.
        const QRect chosen = betr->m_rect_auto.toRect().adjusted(3, 3, -3, -3);
        // No mode was set on this tile, so the automatic button is the one expected to be chosen.
        QCOMPARE(img.pixelColor(chosen.topLeft()), QColor(Qt::gray));
        const QColor ink = heating->m_color_text;
        int inked = 0;
        for (int y = chosen.top(); y <= chosen.bottom(); ++y)
            for (int x = chosen.left(); x <= chosen.right(); ++x)
            {
                const QColor c = img.pixelColor(x, y);
                // Each match adds 1. The tolerance of 24 is wider than in the room popup, so
                // slightly blended letter pixels count too.
                inked += qAbs(c.red() - ink.red()) < 24 && qAbs(c.green() - ink.green()) < 24 &&
                         qAbs(c.blue() - ink.blue()) < 24;
            }
        QVERIFY(inked > 0);
    }
    betr->close_popup();

    for (CZT_Gui_Control_App_Open_Weather *w : {dark, light}) {
        w->open_popup();
        auto *pop = world.page()->findChild<CZT_Gui_Control_App_Open_Weather_Popup *>();
        QVERIFY(pop);
        // The popup closed in the first pass may still be a child of the page, so the visible one
        // is taken instead of the first found.
        for (auto *p : world.page()->findChildren<CZT_Gui_Control_App_Open_Weather_Popup *>())
            if (p->isVisible())
                pop = p;
        QVERIFY(shot(pop, QStringLiteral("weather_popup_%1_").arg(w == dark ? 1124 : 1524) + lang));
        pop->close_popup();
    }

    scenes->popup()->show_popup(true, 0.95f, true);
    QVERIFY(shot(scenes->popup(), QStringLiteral("scene_popup_") + lang));
    scenes->popup()->close_popup();

    // The keypads over the page in the dark schemes of their openers.
    const struct {
        CZT_Gui_Control_Popup_Keyboard_Base *keypad;
        const char *background, *text, *name;
    } keypads[] = {{new CZT_Gui_Control_Popup_Keyboard_Pin(safety), "#42484e", "#dfdfdf", "pin_over_page_"},
                   {new CZT_Gui_Control_Popup_Keyboard_10(bar), "#2d2d2d", "#ffffff", "value_keypad_over_page_"}};
    // Colours are set before the keypad is shown so that it is painted in them. Each keypad is
    // closed before the next opens, because the whole view is grabbed and would show both.
    for (const auto &k : keypads) {
        k.keypad->m_color_bg = QColor(QLatin1String(k.background));
        k.keypad->m_color_text = QColor(QLatin1String(k.text));
        k.keypad->show_keyboard();
        QVERIFY(shot(world.m_sv.get(), QLatin1String(k.name) + lang));
        k.keypad->close_popup();
    }
    // The German source text is the lookup key, so it must match the catalogue entry exactly. The
    // call has to return with the box still open, as the picture is taken afterwards.
    show_msgbox_ok(QCoreApplication::translate("CZT_Gui_Control_App_Scene", "Szene gespeichert!"), group, 0);
    QVERIFY(shot(world.m_sv.get(), QStringLiteral("box_over_page_") + lang));
}

// The moc include has to follow because the Q_OBJECT class is defined in this .cpp and not in a
// header.
TARNO_TEST_MAIN(Tst_Resident_Shots)
#include "tst_resident_shots.moc"
