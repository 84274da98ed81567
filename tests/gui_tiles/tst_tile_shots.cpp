// Each tile rendered offscreen: saved under test-shots/tile_types/ for a look,
// with the colours that must show checked at their pixels.
#include "tile_test_support.h"

#include <QDir>
#include <QPainter>

#include "gui/tiles/zt_gui_control_app_dimmer_pm.h"
#include "gui/tiles/zt_gui_control_app_frame.h"
#include "gui/tiles/zt_gui_control_app_schalter.h"
#include "gui/tiles/zt_gui_control_app_seitenwechsel.h"
#include "gui/tiles/zt_gui_control_app_text.h"
#include "gui/tiles/zt_gui_control_app_value.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace tiles_test;

namespace {

// Builds single tiles from hand-filled records and checks what they paint. A test puts images and
// group addresses into its own Tile_World, fills a record's parameter slots, constructs the tile
// on world.page() and calls apply_properties() before the first rendering. From there shot() grabs
// the widget for checks at chosen pixels through near(), while the value tile's face tests compare
// render_over() with render_direct() through max_difference(). The face tests also read
// m_face_builds, which tells a reused face from a rebuilt one, so the number and order of
// renderings matter there.
const char k_font[] = "Arial,12,50,0";

// The disc covers rows 4 to 43 and the grey base rows 44 to 57, so the disc's centre is at row 24,
// above the pixmap's middle at row 32. Tests that look for the colour c therefore sample the upper
// part of the drawn icon.
QPixmap lamp_icon(const QColor &c)
{
    QPixmap pm(64, 64);
    // A new QPixmap has undefined content. The transparent fill also lets the tile's own colour
    // show around the disc.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRect(12, 4, 40, 40));
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRect(22, 44, 20, 14));
    return pm;
}

// A value tile "Temperatur" of address 3/1/1 shown as "%d °C".
ZT_GUI_Control value_record(int w, int h)
{
    ZT_GUI_Control r = tile_record(112, w, h);
    r.m_str_font = k_font;
    set_addr(r, 0, ZT_Addr(3, 1, 1));
    set_param(r, 0, "Temperatur");
    set_param(r, 6, "%d °C");
    return r;
}

QImage shot(QWidget *w, const QString &name)
{
    // grab() renders the widget into a pixmap without reading the screen. The callers check the
    // returned image, not the saved file.
    const QImage img = w->grab().toImage();
    img.save(tarno_test::shot_path(QStringLiteral("tile_types"), QStringLiteral("%1.png").arg(name)));
    return img;
}

// Compares red, green and blue one by one and ignores alpha. The default of 8 keeps the two panel
// greys apart: 0x19 is 25 and 0x2D is 45, a difference of 20. A tolerance of 20 would accept one
// for the other, so the wider values are passed only where icons or strokes are sampled.
bool near(const QColor &a, const QColor &b, int tol = 8)
{
    return qAbs(a.red() - b.red()) <= tol && qAbs(a.green() - b.green()) <= tol && qAbs(a.blue() - b.blue()) <= tol;
}

} // namespace

// Qt Test runs the private slots as tests in the order declared here; value_tile_face_data() is
// not a test but supplies the rows for value_tile_face(). In the tests the tile is declared after
// its Tile_World, so it is destroyed before the page it was built on.
class Tst_Tile_Shots : public QObject {
    Q_OBJECT
private slots:
    void value_tile();
    void value_tile_face_data();
    void value_tile_face();
    void value_tile_face_follows();
    void switch_off_and_on();
    void page_change_with_icon_and_value();
    void page_change_narrow();
    void text_with_red_left_and_bottom();
    void text_new_tile();
    void frame_with_edges();
    void frame_without_width();
    void dimmer_plus_minus();
};

void Tst_Tile_Shots::value_tile()
{
    Tile_World world;
    world.add_addr(3, 1, 1, "Temp", 14, 21);
    ZT_GUI_Control r = value_record(300, 80);
    CZT_Gui_Control_App_Value tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    const QImage img = shot(&tile, "value");
    QCOMPARE(tile.m_str_value, QStringLiteral("21 °C"));
    QVERIFY(near(img.pixelColor(150, 10), QColor(0x19, 0x19, 0x19)));
    // the separator at the value area's left edge, lighter than the panel
    const QColor sep = img.pixelColor(tile.m_rect_value.left(), 40);
    // 0x19 in all three channels has lightness 25, so the separator needs at least 31.
    QVERIFY(sep.lightness() > QColor(0x19, 0x19, 0x19).lightness() + 5);
}

namespace {
// The tile painted by its paintEvent (no window background) over a colour.
QImage render_over(QWidget *w, const QColor &under)
{
    QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(under);
    // Passing DrawChildren alone leaves out DrawWindowBackground, which render() would otherwise
    // include. Without that, the window background would cover the fill and a translucent tile
    // would no longer blend with the given colour.
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

// The value tile drawn in one pass over a colour.
QImage render_direct(CZT_Gui_Control_App_Value &tile, const QColor &under)
{
    // Same size, format and fill as in render_over(), so that a difference between the two images
    // comes from the tile's painting alone.
    QImage img(tile.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(under);
    QPainter p(&img);
    tile.paint_direct(p);
    return img;
}

// The largest difference of a colour channel between two images.
int max_difference(const QImage &a, const QImage &b)
{
    // Walks the size of a and reads b at the same coordinates, so b must be at least as large.
    // Alpha is not compared. The result is the worst single channel, not a sum: pixels (10, 20,
    // 30) and (12, 20, 25) give 5.
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = qMax(worst, qMax(qAbs(qRed(p) - qRed(q)), qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)))));
        }
    return worst;
}
} // namespace

void Tst_Tile_Shots::value_tile_face_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("transparency");
    QTest::addColumn<QByteArray>("width_param");
    // The checks in value_tile_face() treat 100 as opaque; lower values let the colour underneath
    // through. The panel's colour is checked only for this row, as the others are translucent or
    // too small for the pixel at (150, 10).
    QTest::newRow("opaque") << 300 << 80 << 100 << QByteArray("3");
    QTest::newRow("half transparent") << 300 << 80 << 50 << QByteArray("3");
    QTest::newRow("value only") << 60 << 30 << 100 << QByteArray("8");
    QTest::newRow("tiny") << 12 << 8 << 80 << QByteArray("3");
}

void Tst_Tile_Shots::value_tile_face()
{
    // The face drawn once and composed with the value looks as the tile
    // drawn in one pass does.
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, transparency);
    QFETCH(QByteArray, width_param);
    Tile_World world;
    world.add_addr(3, 1, 1, "Temp", 14, 21);
    ZT_GUI_Control r = value_record(w, h);
    r.m_transparenz = transparency;
    set_param(r, 9, width_param);
    CZT_Gui_Control_App_Value tile(world.page(), r);
    tile.apply_properties();
    const QColor under(40, 90, 160);
    const QImage composed = render_over(&tile, under);
    const QImage direct = render_direct(tile, under);
    // Two renderings but one build: render_over() makes the face, and render_direct() paints past
    // it without touching the counter.
    QCOMPARE(tile.m_face_builds, 1);
    const int worst = max_difference(composed, direct);
    // Blending in two steps can round a channel differently from one pass, hence the small
    // allowance. The worst value is printed on failure.
    QVERIFY2(worst <= 3, qPrintable(QString::number(worst)));
    // the face was drawn: the panel's colour shows where it is opaque
    if (transparency == 100 && w >= 300)
        QVERIFY(near(composed.pixelColor(150, 10), QColor(0x19, 0x19, 0x19)));
}

void Tst_Tile_Shots::value_tile_face_follows()
{
    // A new value redraws only the value; a new colour, size or caption
    // redraws the face; a hidden tile keeps no face.
    Tile_World world;
    world.add_addr(3, 1, 1, "Temp", 14, 21);
    ZT_GUI_Control r = value_record(300, 80);
    CZT_Gui_Control_App_Value tile(world.page(), r);
    tile.apply_properties();
    const QColor under(40, 90, 160);
    const QImage first = render_over(&tile, under);
    ZT_Addr_Tgm tgm;
    tgm.m_cmd = ZT_TGM_CMD_WRITE;
    tgm.m_addr_group = ZT_Addr(3, 1, 1);
    // The telegram is given only a command and an address here, so the new value must be in the
    // store before on_telegram() runs.
    world.m_store->m_addr_tree.find_addr_db(ZT_Addr(3, 1, 1))->set_value(35);
    QVERIFY(tile.on_telegram(tgm));
    QCOMPARE(tile.m_str_value, QStringLiteral("35 °C"));
    const QImage second = render_over(&tile, under);
    // Still the face from the first rendering. The next check makes sure that the value did change
    // in the picture, and the comparison with render_direct() that no trace of the old value is
    // left.
    QCOMPARE(tile.m_face_builds, 1);
    QVERIFY(first != second);
    const QImage direct = render_direct(tile, under);
    QVERIFY(max_difference(second, direct) <= 3);

    // Changes the tile's own record, not r, and takes effect through apply_properties(). The
    // colour 800000 must then appear as (0x80, 0, 0).
    set_param(tile.m_record, 3, "800000");
    tile.apply_properties();
    const QImage red = shot(&tile, "value_face_red");
    QCOMPARE(tile.m_face_builds, 2);
    QVERIFY(near(red.pixelColor(150, 10), QColor(0x80, 0, 0)));

    // Set directly, without apply_properties(), so the next rendering itself has to notice that
    // the face is out of date. The same holds for the resize and the font colour below; the
    // counter goes up by one for each.
    tile.m_caption = QStringLiteral("Außen");
    render_over(&tile, under);
    QCOMPARE(tile.m_face_builds, 3);
    tile.resize(200, 60);
    render_over(&tile, under);
    QCOMPARE(tile.m_face_builds, 4);
    // the caption is drawn in the font colour
    tile.m_color_font = QColor(0, 255, 0);
    // A face kept from before would show the caption in the old colour and differ from the direct
    // drawing. The order in which the two arguments are evaluated does not matter, since only
    // render_over() can raise the counter.
    QVERIFY(max_difference(render_over(&tile, under), render_direct(tile, under)) <= 3);
    QCOMPARE(tile.m_face_builds, 5);

    tile.show();
    // The window must really be shown before it is hidden. Painting it on screen reuses the face,
    // so the count goes from 5 to 6 only through the rendering after hide().
    QVERIFY(QTest::qWaitForWindowExposed(&tile));
    tile.hide();
    render_over(&tile, under);
    QCOMPARE(tile.m_face_builds, 6);
}

void Tst_Tile_Shots::switch_off_and_on()
{
    Tile_World world;
    // The images are stored under the names that slots 10 and 11 of the record refer to below, off
    // first, then on.
    world.m_host.m_images.insert(QStringLiteral("lamp_off"), lamp_icon(QColor(90, 90, 90)));
    world.m_host.m_images.insert(QStringLiteral("lamp_on"), lamp_icon(QColor(255, 210, 0)));
    world.add_addr(1, 1, 1, "Licht", 1, 0);
    ZT_GUI_Control r = tile_record(109, 320, 80);
    r.m_str_font = k_font;
    set_addr(r, 0, ZT_Addr(1, 1, 1));
    set_param(r, 0, "Wohnen Decke");
    set_param(r, 10, "lamp_off");
    set_param(r, 11, "lamp_on");
    CZT_Gui_Control_App_Schalter tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    // Taken from the tile's own rectangles, which are read after apply_properties(), so the test
    // does not repeat the layout's numbers. Four pixels in from the button's left edge samples its
    // background.
    const QPoint in_button(tile.m_rect_button.left() + 4, 10);
    const QPoint icon_centre = tile.m_rect_icon.center();
    QImage off = shot(&tile, "switch_off");
    QVERIFY(near(off.pixelColor(in_button), QColor(0x2D, 0x2D, 0x2D)));
    // Five pixels above the icon's centre, towards the middle of the disc and away from the grey
    // base. The wider tolerance allows for scaling of the icon.
    QVERIFY(near(off.pixelColor(icon_centre.x(), icon_centre.y() - 5), QColor(90, 90, 90), 20));
    ZT_Addr_Tgm tgm;
    tgm.m_cmd = ZT_TGM_CMD_WRITE;
    tgm.m_addr_group = ZT_Addr(1, 1, 1);
    world.m_store->m_addr_tree.find_addr_db(ZT_Addr(1, 1, 1))->set_value(1);
    QVERIFY(tile.on_telegram(tgm));
    QImage on = shot(&tile, "switch_on");
    QVERIFY(near(on.pixelColor(in_button), QColor(0x00, 0xFF, 0x00)));
    QVERIFY(near(on.pixelColor(icon_centre.x(), icon_centre.y() - 5), QColor(255, 210, 0), 20));
}

void Tst_Tile_Shots::page_change_with_icon_and_value()
{
    Tile_World world("{page-a}");
    world.m_host.m_images.insert(QStringLiteral("home"), lamp_icon(QColor(80, 160, 255)));
    world.add_addr(3, 1, 1, "Temp", 14, 21);
    ZT_GUI_Control r = tile_record(110, 300, 100);
    r.m_str_font = k_font;
    r.m_align = Qt::AlignLeft | Qt::AlignTop;
    set_addr(r, 0, ZT_Addr(3, 1, 1));
    set_param(r, 0, "Wohnzimmer");
    // Slot numbers belong to the tile type: slot 6 is the icon's name here, but the value's format
    // in value_record().
    set_param(r, 6, "home");
    set_param(r, 7, "{page-b}");
    CZT_Gui_Control_App_Seitenwechsel tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    QImage img = shot(&tile, "page_change");
    // No format is set in this record, and the value 21 is shown with a percent sign.
    QCOMPARE(tile.m_str_value, QStringLiteral("21%"));
    // the icon sits in x 230..269, y 30..69
    QVERIFY(near(img.pixelColor(250, 40), QColor(80, 160, 255), 20));
    // Five pixels left of the icon square, so this is the tile's background.
    QVERIFY(near(img.pixelColor(225, 50), QColor(0x19, 0x19, 0x19)));
    // on its own page the tile shows "Hintergrund ein"
    tile.m_str_target = QStringLiteral("{page-a}");
    // The target now equals the page given to Tile_World, and the same pixel has to change from
    // 0x19 to 0x2D.
    img = shot(&tile, "page_change_own_page");
    QVERIFY(near(img.pixelColor(225, 50), QColor(0x2D, 0x2D, 0x2D)));
    // in the editor the icon square is outlined
    world.m_host.m_play = false;
    tile.m_str_target = QStringLiteral("{page-b}");
    // Saved for viewing only; no pixel is checked in this state.
    shot(&tile, "page_change_editor");
}

void Tst_Tile_Shots::page_change_narrow()
{
    Tile_World world;
    world.m_host.m_images.insert(QStringLiteral("home"), lamp_icon(QColor(80, 160, 255)));
    ZT_GUI_Control r = tile_record(110, 80, 100);
    r.m_str_font = k_font;
    set_param(r, 6, "home");
    CZT_Gui_Control_App_Seitenwechsel tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    const QImage img = shot(&tile, "page_change_narrow");
    // The middle of the 80 pixel width. This tile has neither an address nor a target, and its
    // icon must be painted all the same.
    QVERIFY(near(img.pixelColor(40, 40), QColor(80, 160, 255), 20));
}

void Tst_Tile_Shots::text_with_red_left_and_bottom()
{
    Tile_World world;
    ZT_GUI_Control r = tile_record(114, 200, 50);
    r.m_str_font = k_font;
    r.m_align = Qt::AlignCenter;
    set_param(r, 0, "Flur");
    // The 2 is the line's thickness, the two ones switch on the left and bottom edges, the two
    // zeros leave the top and right edges bare, and the colour comes last. So columns 0 and 1 and
    // rows 48 and 49 must be red, while column 4 is background again.
    set_param(r, 4, "2;1;0;0;1;#ff0000");
    CZT_Gui_Control_App_Text tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    const QImage img = shot(&tile, "text_red_left_bottom");
    const QColor red(255, 0, 0), bg(0x19, 0x19, 0x19);
    QVERIFY(near(img.pixelColor(0, 25), red));
    QVERIFY(near(img.pixelColor(1, 25), red));
    QVERIFY(near(img.pixelColor(100, 49), red));
    QVERIFY(near(img.pixelColor(100, 48), red));
    QVERIFY(near(img.pixelColor(199, 25), bg));
    QVERIFY(near(img.pixelColor(100, 0), bg));
    QVERIFY(near(img.pixelColor(4, 25), bg));
}

void Tst_Tile_Shots::text_new_tile()
{
    Tile_World world;
    ZT_GUI_Control r = tile_record(114, 200, 50);
    r.m_str_font = k_font;
    r.m_align = Qt::AlignCenter;
    CZT_Gui_Control_App_Text tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    const QImage img = shot(&tile, "text_new");
    // "Licht" in green, no frame line anywhere on the edges
    bool green = false;
    // Where the glyphs fall depends on the font, so the whole tile is searched and the search
    // stops at the first hit. The limit on red keeps white text from counting as green.
    for (int x = 0; x < 200 && !green; ++x)
        for (int y = 0; y < 50 && !green; ++y)
            green = img.pixelColor(x, y).green() > 150 && img.pixelColor(x, y).red() < 80;
    QVERIFY(green);
    for (const QPoint &p : {QPoint(0, 25), QPoint(199, 25), QPoint(100, 0), QPoint(100, 49)})
        QVERIFY(near(img.pixelColor(p), QColor(0x19, 0x19, 0x19)));
}

void Tst_Tile_Shots::frame_with_edges()
{
    Tile_World world;
    ZT_GUI_Control r = tile_record(1121, 300, 200);
    r.m_str_font = k_font;
    r.m_align = Qt::AlignLeft | Qt::AlignTop;
    // The doubled backslash puts a backslash and the letter n into the parameter, not a line break
    // character.
    set_param(r, 0, "Erdgeschoss\\nWohnen");
    set_param(r, 3, "3");
    set_param(r, 5, "1");
    set_param(r, 6, "1");
    set_param(r, 7, "1");
    set_param(r, 8, "0");
    set_param(r, 9, "FFA000");
    CZT_Gui_Control_App_Frame tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    const QImage img = shot(&tile, "frame_edges");
    const QColor line(0xFF, 0xA0, 0x00);
    // With a thickness of 3 the left line covers columns 0 to 2 and the right one 297 to 299, so 1
    // and 298 are their middle columns. Row 1 is the middle of the top line, and row 198 would be
    // that of a bottom line.
    QVERIFY(near(img.pixelColor(1, 100), line));
    QVERIFY(near(img.pixelColor(298, 100), line));
    QVERIFY(near(img.pixelColor(150, 1), line));
    QVERIFY(!near(img.pixelColor(150, 198), line)); // no bottom edge
}

void Tst_Tile_Shots::frame_without_width()
{
    Tile_World world;
    ZT_GUI_Control r = tile_record(1121, 300, 200);
    // A thickness of 0 wins over the edge switched on in slot 5: the pixel that shows the line in
    // frame_with_edges() must be plain background here.
    set_param(r, 3, "0");
    set_param(r, 5, "1");
    set_param(r, 9, "FFA000");
    CZT_Gui_Control_App_Frame tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    const QImage img = shot(&tile, "frame_no_width");
    QVERIFY(near(img.pixelColor(1, 100), QColor(0x19, 0x19, 0x19)));
}

void Tst_Tile_Shots::dimmer_plus_minus()
{
    Tile_World world;
    world.add_addr(2, 1, 2, "Helligkeit", 14, 55);
    ZT_GUI_Control r = tile_record(1119, 320, 80);
    r.m_str_font = k_font;
    set_param(r, 0, "Esstisch");
    // The brightness address goes into index 1, not 0 as in the other tiles.
    set_addr(r, 1, ZT_Addr(2, 1, 2));
    CZT_Gui_Control_App_Dimmer_PM tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    const QImage img = shot(&tile, "dimmer_pm");
    // the plus has its vertical stroke, the minus has none
    const QPoint plus = tile.m_rect_plus.center(), minus = tile.m_rect_minus.center();
    // Eight rows above the centre is clear of the horizontal stroke, so only the plus can be white
    // there. The same offset on the minus must give the background. The centre alone would not
    // tell the two signs apart.
    QVERIFY(near(img.pixelColor(plus.x(), plus.y() - 8), Qt::white, 40));
    QVERIFY(near(img.pixelColor(minus), Qt::white, 40));
    QVERIFY(near(img.pixelColor(minus.x(), minus.y() - 8), QColor(0x19, 0x19, 0x19), 10));
}

// The class with Q_OBJECT is defined in this source file, so its moc output is included here at
// the end, where the class is already complete.
TARNO_TEST_MAIN(Tst_Tile_Shots)
#include "tst_tile_shots.moc"
