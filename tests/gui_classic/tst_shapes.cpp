// Pictures and the shape control: picture placement and the on/off
// picture's state and record upgrade, the shape's colours by value, its
// tap writes against the fake controller, its feedback, the arrow's
// geometry and the pass-through of a shape that cannot be operated.
#include "gui_classic/classic_test_support.h"

#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/classic/zt_gui_control_form.h"
#include "gui/classic/zt_gui_control_image.h"
#include "support/test_registry.h"

using namespace tiles_test;
using namespace classic_test;

namespace {

const ZT_Addr k_shape_addr(3, 1, 1);
// Feedback address, put into slot 1 by form_feedback(); k_shape_addr is the main address in slot
// 0.
const ZT_Addr k_shape_rm(3, 1, 2);

// One flat colour, so that shapes_extent() can find the drawn picture by an exact match.
QPixmap shapes_solid(int w, int h, const QColor &c)
{
    QPixmap p(w, h);
    p.fill(c);
    return p;
}

// Columns and rows of the image that hold the colour.
QRect shapes_extent(const QImage &img, const QString &colour)
{
    // Starts as a null rectangle and grows by each matching pixel, so it stays null when the
    // colour does not occur; shape_outlines() relies on that. The match is exact and ignores
    // alpha, so blended edge pixels do not count. The result is a bounding box and does not prove
    // that the area inside is filled.
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (QColor(img.pixel(x, y)).name() == colour)
                r |= QRect(x, y, 1, 1);
    return r;
}

// A 100 x 60 shape linked to k_shape_addr in slot 0. Parameter 0 is the shape and parameter 8
// whether it can be operated; without the second argument it cannot.
ZT_GUI_Control shape_record(int shape, bool operable = false)
{
    ZT_GUI_Control r = tile_record(17, 100, 60);
    set_addr(r, 0, k_shape_addr);
    set_param(r, 0, QByteArray::number(shape));
    set_param(r, 8, operable ? "1" : "0");
    return r;
}

} // namespace

// The tests share nothing but the registered control types: each one that needs a page builds its
// own Tile_World, and those with bus traffic start their own Online on top of it. They can
// therefore run alone or in another order.
class Tst_Shapes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { register_classic_controls(); }
    void picture_placement_data();
    void picture_placement();
    void picture_frame_and_opacity();
    void onoff_state_data();
    void onoff_state();
    void onoff_upgrade_data();
    void onoff_upgrade();
    void form_defaults();
    void form_colours_data();
    void form_colours();
    void form_taps_data();
    void form_taps();
    void form_feedback();
    void form_texts_data();
    void form_texts();
    void arrow_geometry_data();
    void arrow_geometry();
    void arrow_without_area_data();
    void arrow_without_area();
    void shape_outlines_data();
    void shape_outlines();
    void form_pass_through();
    void form_property_rows();
};

void Tst_Shapes::picture_placement_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QStringList>("params"); // horizontal, vertical, proportional
    QTest::addColumn<QRect>("drawn");
    // The area is 200 x 200. Proportional scaling takes the smaller factor, min(200 / 100, 200 /
    // 50) = 2, which gives 200 x 100 and leaves (200 - 100) / 2 = 50 above and below.
    QTest::newRow("proportional, centred") << QSize(100, 50) << QStringList{"1", "1", "1"} << QRect(0, 50, 200, 100);
    QTest::newRow("stretched") << QSize(100, 50) << QStringList{"1", "1", "0"} << QRect(0, 0, 200, 200);
    QTest::newRow("right, bottom: wide") << QSize(100, 50) << QStringList{"2", "2", "1"} << QRect(0, 100, 200, 100);
    // Here the height limits the factor: min(200 / 50, 200 / 100) = 2 gives 100 x 200, and right
    // alignment moves it to x = 200 - 100 = 100. In the wide row above only the vertical setting
    // has room to act, in this one only the horizontal.
    QTest::newRow("right, bottom: tall") << QSize(50, 100) << QStringList{"2", "2", "1"} << QRect(100, 0, 100, 200);
    QTest::newRow("left, top") << QSize(50, 100) << QStringList{"0", "0", "1"} << QRect(0, 0, 100, 200);
    // No flag at all fills the area whatever the proportional setting.
    QTest::newRow("no flags fill") << QSize(50, 100) << QStringList{"5", "5", "1"} << QRect(0, 0, 200, 200);
}

void Tst_Shapes::picture_placement()
{
    QFETCH(QSize, picture);
    QFETCH(QStringList, params);
    QFETCH(QRect, drawn);
    Tile_World world;
    world.m_host.m_images.insert(QStringLiteral("rot"), shapes_solid(picture.width(), picture.height(), Qt::red));
    ZT_GUI_Control r = tile_record(14, 200, 200);
    set_param(r, 5, "rot");
    set_param(r, 6, params[0].toUtf8());
    set_param(r, 7, params[1].toUtf8());
    set_param(r, 8, params[2].toUtf8());
    // Declared after the world, so it is destroyed before the page it was built on. The other
    // tests keep the same order.
    CZT_Gui_Control_Image c(world.page(), r);
    c.apply_properties();
    c.show();
    QCOMPARE(c.used_images(), QStringList{"rot"});
    // No tolerance is needed: the picture is one flat colour and its edges fall on whole pixels.
    QCOMPARE(shapes_extent(render(&c), QStringLiteral("#ff0000")), drawn);
}

// Frame 3: background inset by 1, picture by 6; half opacity mixes the
// picture and the background with the page, the text stays opaque.
void Tst_Shapes::picture_frame_and_opacity()
{
    Tile_World world;
    world.m_host.m_images.insert(QStringLiteral("rot"), shapes_solid(10, 10, Qt::red));
    ZT_GUI_Control r = tile_record(14, 100, 100);
    set_param(r, 1, "3");
    set_param(r, 4, "00FF00");
    set_param(r, 5, "rot");
    set_param(r, 8, "0");
    CZT_Gui_Control_Image c(world.page(), r);
    c.apply_properties();
    c.show();
    // An inset of 6 on both sides leaves 100 - 2 * 6 = 88.
    QCOMPARE(shapes_extent(render(&c), QStringLiteral("#ff0000")), QRect(6, 6, 88, 88));
    // Going inwards from the left edge, x = 1 is on the green frame line, x = 4 on the background
    // between line and picture, and the picture starts at x = 6.
    QCOMPARE(rgb(render(&c), 1, 50), QStringLiteral("#00ff00"));
    QCOMPARE(rgb(render(&c), 4, 50), QStringLiteral("#191919"));
    c.m_record.m_transparenz = 50;
    // A changed record shows only after apply_properties(), so it is called again after each edit
    // here.
    c.apply_properties();
    // Grabbed directly because the alpha itself is tested. Where only the background lies, half
    // opacity gives 255 / 2, about 128. In the middle the picture lies over the background, both
    // at half: 1 - 0.5 * 0.5 = 0.75, about 191, inside the accepted 150 to 230.
    const QImage half = c.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(qAlpha(half.pixel(50, 50)) > 150 && qAlpha(half.pixel(50, 50)) < 230,
             qPrintable(QString::number(qAlpha(half.pixel(50, 50)))));
    QVERIFY(qAbs(qAlpha(half.pixel(4, 50)) - 128) <= 1);
    // Unknown image and no background: nothing but the text.
    c.m_record.m_list_param[5].m_str_value = "fehlt";
    c.m_record.m_list_param[10].m_str_value = "0";
    c.apply_properties();
    QVERIFY(!c.m_pixmap);
    // Black is what render() gives where the control paints nothing.
    QCOMPARE(rgb(render(&c), 50, 50), QStringLiteral("#000000"));
}

void Tst_Shapes::onoff_state_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("with_on_picture");
    QTest::addColumn<bool>("state");
    QTest::addColumn<QString>("centre");
    QTest::addColumn<QString>("text");
    // Every value other than 0 in these rows is on, even 0.5 and -1. The shape control differs:
    // there only its on value counts, see form_colours_data().
    QTest::newRow("0.5 on") << float_bytes(0.5f) << true << true << "#ff0000" << "An";
    QTest::newRow("0 off") << float_bytes(0.0f) << true << false << "#00ff00" << "Aus";
    QTest::newRow("-1 on") << float_bytes(-1.0f) << true << true << "#ff0000" << "An";
    // The off picture does not stand in for a missing on picture.
    QTest::newRow("on without picture") << float_bytes(1.0f) << false << true << "#000000" << "An";
}

void Tst_Shapes::onoff_state()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, with_on_picture);
    QFETCH(bool, state);
    QFETCH(QString, centre);
    QFETCH(QString, text);
    Tile_World world;
    world.add_addr(3, 1, 1, "Pumpe", 9, 0);
    world.m_host.m_images.insert(QStringLiteral("aus"), shapes_solid(10, 10, Qt::green));
    world.m_host.m_images.insert(QStringLiteral("ein"), shapes_solid(10, 10, Qt::red));
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control r = tile_record(15, 100, 100);
    set_addr(r, 0, k_shape_addr);
    set_param(r, 0, "Aus");
    set_param(r, 10, "An");
    set_param(r, 5, "aus");
    set_param(r, 6, with_on_picture ? "ein" : "");
    set_param(r, 8, "3"); // no vertical flag: the picture fills its height
    set_param(r, 9, "0");
    CZT_Gui_Control_Image_OnOff c(world.page(), r);
    c.apply_properties();
    c.show();
    // Off until a telegram has arrived.
    QVERIFY(!c.m_state);
    online.m_watched = &c;
    QVERIFY(bus_data(online, k_shape_addr, data, 9));
    QCOMPARE(c.m_state, state);
    QCOMPARE((c.m_state ? c.m_str_on : c.m_str_off), text);
    // Half way across but close to the top edge, which the picture reaches because it fills the
    // height.
    QCOMPARE(rgb(render(&c), 50, 5), centre);
    QCOMPARE(c.used_images(), (QStringList{"aus", c.get_param(6)}));
    // Both texts are reported whatever the state is.
    QCOMPARE(c.texts(), (QStringList{"Aus", "An"}));
    // Taking in a value must not send anything back to the bus.
    QCOMPARE(online.writes_total(), 0);
}

void Tst_Shapes::onoff_upgrade_data()
{
    // Content of parameter 20, which marks a record as upgraded. When it is "0" or absent,
    // opacity, background switch and background colour are set to 100, "0" and "191919"; at "1"
    // the record's own values stay.
    QTest::addColumn<QByteArray>("update_ok");
    QTest::addColumn<int>("transparenz");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("colour");
    QTest::newRow("older record") << QByteArray("0") << 100 << "0" << "191919";
    QTest::newRow("new record (no parameter)") << QByteArray() << 100 << "0" << "191919";
    QTest::newRow("upgraded keeps its own") << QByteArray("1") << 40 << "1" << "FF0000";
}

void Tst_Shapes::onoff_upgrade()
{
    QFETCH(QByteArray, update_ok);
    QFETCH(int, transparenz);
    QFETCH(QString, background);
    QFETCH(QString, colour);
    Tile_World world;
    ZT_GUI_Control r = tile_record(15, 100, 100);
    // 40, "FF0000" and "1" all differ from what the upgrade sets, so an overwritten value can be
    // told from a kept one.
    r.m_transparenz = 40;
    set_param(r, 3, "FF0000");
    set_param(r, 12, "1");
    // A null array leaves the parameter out of the record altogether, which is the case of a new
    // record.
    if (!update_ok.isNull())
        set_param(r, 20, update_ok);
    CZT_Gui_Control_Image_OnOff c(world.page(), r);
    c.apply_properties();
    QCOMPARE(c.m_record.m_transparenz, transparenz);
    QCOMPARE(c.get_param(12), background);
    QCOMPARE(c.get_param(3), colour);
    // The marker is set in each row, so a record that has been upgraded keeps later changes by the
    // user.
    QCOMPARE(c.get_param(20), QStringLiteral("1"));
    // The look has to follow the upgraded values, so the upgrade must come before the look is read
    // from the record.
    QCOMPARE(c.m_look.background, background.toInt());
    QCOMPARE(c.m_look.color_bg.name(), QColor(QLatin1Char('#') + colour).name());
}

// A new shape: a white circle of line width 2 on black, radius 29.
void Tst_Shapes::form_defaults()
{
    Tile_World world;
    // The record carries no parameters of its own, so everything checked here comes from the
    // control's defaults.
    CZT_Gui_Control_Form f(world.page(), tile_record(17, 100, 60));
    f.apply_properties();
    f.show();
    QCOMPARE(f.m_shape, int(CZT_Gui_Control_Form::Circle));
    QVERIFY(!f.is_on());
    QCOMPARE(f.m_str_value, QStringLiteral("0%"));
    const QRect white = shapes_extent(render(&f), QStringLiteral("#ffffff"));
    // Radius 29 plus half the line width gives 30, so the circle is about 60 across. The 2 pixels
    // of tolerance cover smoothed edge pixels, which are not pure white and are not counted.
    QVERIFY2(qAbs(white.width() - 60) <= 2 && qAbs(white.height() - 60) <= 2, qPrintable(QString("%1x%2").arg(white.width()).arg(white.height())));
    QCOMPARE(rgb(render(&f), 50, 30), QStringLiteral("#000000"));
}

void Tst_Shapes::form_colours_data()
{
    // Datapoint type, used both for the address and for the telegram. Only exactly 1 switches the
    // shape on: 0.5 and 2 are off, although neither is 0.
    QTest::addColumn<int>("typ");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("on");
    QTest::newRow("1") << 14 << QByteArray(1, 1) << true;
    QTest::newRow("1.0") << 9 << float_bytes(1.0f) << true;
    QTest::newRow("0.5") << 9 << float_bytes(0.5f) << false;
    QTest::newRow("2") << 14 << QByteArray(1, 2) << false;
    QTest::newRow("0") << 14 << QByteArray(1, 0) << false;
}

void Tst_Shapes::form_colours()
{
    QFETCH(int, typ);
    QFETCH(QByteArray, data);
    QFETCH(bool, on);
    Tile_World world;
    // The 7 differs from every value the rows send.
    world.add_addr(3, 1, 1, "Pumpe", typ, 7);
    Online online(&world.m_host);
    QVERIFY(online.start());
    CZT_Gui_Control_Form f(world.page(), shape_record(CZT_Gui_Control_Form::Rectangle));
    f.apply_properties();
    f.show();
    online.m_watched = &f;
    QVERIFY(bus_data(online, k_shape_addr, data, typ));
    QCOMPARE(f.is_on(), on);
    // Default fill colours: blue at the on value, black otherwise. The pixel is the middle of the
    // 100 x 60 shape.
    QCOMPARE(rgb(render(&f), 50, 30), on ? QStringLiteral("#0000ff") : QStringLiteral("#000000"));
    QCOMPARE(online.writes_total(), 0);
}

void Tst_Shapes::form_taps_data()
{
    QTest::addColumn<bool>("operable");
    QTest::addColumn<bool>("play");
    QTest::addColumn<bool>("linked");
    // A -1 means that no telegram comes before that tap.
    QTest::addColumn<QList<int>>("values"); // bus value before each tap
    QTest::addColumn<QList<int>>("writes");
    using L = QList<int>;
    // At 1 the tap writes 0; the bus then brings the 0, and the next tap writes 1.
    QTest::newRow("at 1 writes 0, then 1") << true << true << true << L{1, 0} << L{0, 1};
    QTest::newRow("at 2 writes 1") << true << true << true << L{2} << L{1};
    // Without an answer the value stays 1, so the second tap writes 0 once more instead of
    // toggling.
    QTest::newRow("two taps without an answer") << true << true << true << L{1, -1} << L{0, 0};
    QTest::newRow("not operable") << false << true << true << L{1} << L{};
    // m_play is false here, and a tap must then write nothing even though the shape is operable
    // and linked.
    QTest::newRow("workbench") << true << false << true << L{1} << L{};
    QTest::newRow("unlinked") << true << true << false << L{1} << L{};
}

// A tap writes the off value at the on value, else the on value; the look
// waits for the value to come back.
void Tst_Shapes::form_taps()
{
    QFETCH(bool, operable);
    QFETCH(bool, play);
    QFETCH(bool, linked);
    QFETCH(QList<int>, values);
    QFETCH(QList<int>, writes);
    Tile_World world;
    world.add_addr(3, 1, 1, "Pumpe", 14, 0);
    world.m_host.m_play = play;
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control r = shape_record(CZT_Gui_Control_Form::Circle, operable);
    if (!linked)
        r.m_list_addr[0].m_addr = ZT_Addr();
    CZT_Gui_Control_Form f(world.page(), r);
    f.apply_properties();
    f.show();
    online.m_watched = linked ? &f : nullptr;
    QList<int> sent;
    for (int v : values) {
        if (v >= 0) {
            QVERIFY(bus_data(online, k_shape_addr, QByteArray(1, char(v)), 14));
            if (linked)
                QCOMPARE(f.m_value, double(v));
        }
        const double before = f.m_value;
        gesture(&f, Tap, QPoint(50, 30), QPoint(90, 30));
        // The tap itself must not change the value; only a telegram does.
        QCOMPARE(f.m_value, before);
        // Adds just what this tap wrote. In the first row the list grows from 0 to 0, 1; a running
        // total would give 0, 0, 1.
        sent += online.writes_to(k_shape_addr);
    }
    QCOMPARE(sent, writes);
}

void Tst_Shapes::form_feedback()
{
    Tile_World world;
    world.add_addr(3, 1, 1, "Pumpe", 14, 0);
    world.add_addr(3, 1, 2, "Pumpe RM", 14, 0);
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control r = shape_record(CZT_Gui_Control_Form::Circle, true);
    // Slot 1 takes the feedback address, slot 0 keeps the main one.
    set_addr(r, 1, k_shape_rm);
    CZT_Gui_Control_Form f(world.page(), r);
    f.apply_properties();
    f.show();
    online.m_watched = &f;
    QVERIFY(bus_data(online, k_shape_rm, QByteArray(1, 1), 14));
    QVERIFY(f.is_on());
    // A telegram on the feedback address also sets the value of the main address, and does so
    // without a write to the bus.
    QCOMPARE(world.m_host.find_addr(k_shape_addr)->get_value(), 1.0);
    QCOMPARE(f.m_str_value, QStringLiteral("1%"));
    QCOMPARE(online.writes_total(), 0);
    gesture(&f, Tap, QPoint(50, 30), QPoint(90, 30));
    // The shape is on through feedback alone, so the tap writes the off value, and it goes to the
    // main address.
    QCOMPARE(online.writes_to(k_shape_addr), QList<int>{0});
}

void Tst_Shapes::form_texts_data()
{
    // Each entry is "parameter=value". Parameter 1 is the text, 2 the format of the value and 3
    // its factor; the value sent is always 42.
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty format: text alone") << QStringList{"1=Druck ", "2="} << "Druck ";
    QTest::newRow("default format") << QStringList{"1=Druck "} << "Druck 42%";
    // A format that is refused leaves the value part empty, and the text is still shown.
    QTest::newRow("refused format") << QStringList{"1=Druck ", "2=%n"} << "Druck ";
    // 42 * 0.1 = 4.2, printed with one decimal.
    QTest::newRow("%.1f x 0.1") << QStringList{"1=P=", "2=%.1f", "3=0.1"} << "P=4.2";
}

void Tst_Shapes::form_texts()
{
    QFETCH(QStringList, params);
    QFETCH(QString, shown);
    Tile_World world;
    world.add_addr(3, 1, 1, "Druck", 14, 0);
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control r = shape_record(CZT_Gui_Control_Form::Rectangle);
    // Splits at the first "=" only: "1=P=" gives parameter 1 and the text "P=".
    for (const QString &o : params)
        set_param(r, o.section(QLatin1Char('='), 0, 0).toInt(), o.section(QLatin1Char('='), 1).toUtf8());
    CZT_Gui_Control_Form f(world.page(), r);
    f.apply_properties();
    online.m_watched = &f;
    QVERIFY(bus_data(online, k_shape_addr, QByteArray(1, 42), 14));
    QCOMPARE(f.m_str_text + f.m_str_value, shown);
    // Only the text parameter is reported, without the formatted value.
    QCOMPARE(f.texts(), QStringList{f.get_param(1)});
}

void Tst_Shapes::arrow_geometry_data()
{
    QTest::addColumn<float>("rotation");
    QTest::addColumn<QPointF>("tip");      // on screen, from the centre
    QTest::addColumn<QRectF>("bounds");    // on screen
    // The line width of 2 is taken off each side: 100 / 2 - 2 = 48 and 60 / 2 - 2 = 28. The arrow
    // fills this box at 90 degrees as well, so there its length is 56 and not 96. Positive angles
    // turn clockwise, as y points down.
    QTest::newRow("0 right") << 0.0f << QPointF(48, 0) << QRectF(-48, -28, 96, 56);
    QTest::newRow("180 left") << 180.0f << QPointF(-48, 0) << QRectF(-48, -28, 96, 56);
    QTest::newRow("90 down") << 90.0f << QPointF(0, 28) << QRectF(-48, -28, 96, 56);
    QTest::newRow("-90 up") << -90.0f << QPointF(0, -28) << QRectF(-48, -28, 96, 56);
    QTest::newRow("270 up") << 270.0f << QPointF(0, -28) << QRectF(-48, -28, 96, 56);
    // Up arrow scaled by w / h = 96 / 56 and turned 45 degrees clockwise.
    const double s = 48.0 / std::sqrt(2.0);
    QTest::newRow("45") << 45.0f << QPointF(s, -s) << QRectF();
}

void Tst_Shapes::arrow_geometry()
{
    QFETCH(float, rotation);
    QFETCH(QPointF, tip);
    QFETCH(QRectF, bounds);
    const CZT_Gui_Control_Form::Arrow_Shape a = CZT_Gui_Control_Form::arrow_shape(100, 60, 2, rotation);
    QVERIFY(a.drawn);
    // QTransform products apply the left factor first, so the extra transform acts on the polygon
    // before the rotation does.
    QTransform screen = a.extra;
    screen *= QTransform().rotate(rotation);
    const QPolygonF on_screen = screen.map(a.polygon);
    // The tip is the point farthest from the centre along the arrow.
    QPointF far;
    // The search starts at the centre (0, 0) and compares projections onto the expected direction.
    // At 0 degrees the tip scores 48 * 48 = 2304 and a head corner 24 * 48 = 1152, so the tip
    // wins.
    for (const QPointF &p : on_screen)
        if (QPointF::dotProduct(p, tip) > QPointF::dotProduct(far, tip))
            far = p;
    QVERIFY2(qAbs(far.x() - tip.x()) < 1e-3 && qAbs(far.y() - tip.y()) < 1e-3,
             qPrintable(QString("%1,%2").arg(far.x()).arg(far.y())));
    if (!bounds.isNull()) {
        const QRectF b = on_screen.boundingRect();
        QVERIFY(qAbs(b.left() - bounds.left()) < 1e-3 && qAbs(b.top() - bounds.top()) < 1e-3);
        QVERIFY(qAbs(b.width() - bounds.width()) < 1e-3 && qAbs(b.height() - bounds.height()) < 1e-3);
    }
    if (rotation == 0.0f) {
        // Head from x = 24 to 48, shaft half the inner height.
        QCOMPARE(a.polygon[1], QPointF(24, -14));
        QCOMPARE(a.polygon[2], QPointF(24, -28));
        QCOMPARE(a.polygon[6], QPointF(-48, 14));
    }
}

void Tst_Shapes::arrow_without_area_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("l");
    QTest::addColumn<float>("rotation");
    QTest::addColumn<bool>("drawn");
    // What remains is the size less the line width on both sides: 10 - 2 * 5 = 0 here, 6 - 10 = -4
    // in the next two rows and 4 - 2 * 2 = 0 at 90 degrees. In the last row 11 - 10 = 1 is left
    // each way, and the arrow is drawn.
    QTest::newRow("45, h = 0") << 100 << 10 << 5 << 45.0f << false;
    QTest::newRow("45, h < 0") << 100 << 6 << 5 << 45.0f << false;
    QTest::newRow("0, w < 0") << 6 << 100 << 5 << 0.0f << false;
    QTest::newRow("90, h = 0") << 100 << 4 << 2 << 90.0f << false;
    QTest::newRow("45, 1 x 1") << 11 << 11 << 5 << 45.0f << true;
}

// No w / h without an area inside the line.
void Tst_Shapes::arrow_without_area()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, l);
    QFETCH(float, rotation);
    QFETCH(bool, drawn);
    QCOMPARE(CZT_Gui_Control_Form::arrow_shape(w, h, l, rotation).drawn, drawn);
    Tile_World world;
    ZT_GUI_Control r = tile_record(17, w, h);
    // Shape 5 is the arrow. The same sizes now go through a real control, to show that painting
    // copes with an arrow that has no area.
    set_param(r, 0, "5");
    set_param(r, 9, QByteArray::number(l));
    set_param(r, 15, QByteArray::number(double(rotation)));
    CZT_Gui_Control_Form f(world.page(), r);
    f.apply_properties();
    f.show();
    const QImage img = render(&f);
    QVERIFY(!img.isNull());
}

void Tst_Shapes::shape_outlines_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("line");
    QTest::addColumn<QRect>("white");
    // A line of width 0 still appears one pixel thick, while a rectangle of width 0 loses its
    // outline. The lines run through the middle, at y = 60 / 2 and x = 100 / 2.
    QTest::newRow("line horizontal, width 0") << 0 << 0 << QRect(0, 30, 100, 1);
    QTest::newRow("line vertical, width 0") << 1 << 0 << QRect(50, 0, 1, 60);
    QTest::newRow("rectangle, width 0: no outline") << 2 << 0 << QRect();
    // The known shapes are 0 to 6, so 7 is the first number without one.
    QTest::newRow("shape 7: nothing") << 7 << 2 << QRect();
}

void Tst_Shapes::shape_outlines()
{
    QFETCH(int, shape);
    QFETCH(int, line);
    QFETCH(QRect, white);
    Tile_World world;
    ZT_GUI_Control r = tile_record(17, 100, 60);
    set_param(r, 0, QByteArray::number(shape));
    set_param(r, 9, QByteArray::number(line));
    set_param(r, 11, "FF0000");
    CZT_Gui_Control_Form f(world.page(), r);
    f.apply_properties();
    f.show();
    const QImage img = render(&f);
    const QRect got = shapes_extent(img, QStringLiteral("#ffffff"));
    if (white.isNull()) {
        QVERIFY2(got.isNull(), qPrintable(QString("%1,%2 %3x%4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
    } else {
        // One pixel of tolerance: with an even width or height the middle falls between two
        // pixels, and the line may land on either.
        QVERIFY2(qAbs(got.x() - white.x()) <= 1 && qAbs(got.y() - white.y()) <= 1 && qAbs(got.width() - white.width()) <= 1
                     && qAbs(got.height() - white.height()) <= 1,
                 qPrintable(QString("%1,%2 %3x%4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
    }
    // Looks for the red set in parameter 11, so that an unknown shape painting in that colour
    // would be noticed as well.
    if (shape == 7)
        QVERIFY(shapes_extent(img, QStringLiteral("#ff0000")).isNull());
}

// Not operable: presses go to the page and a drag scrolls it; operable:
// the shape keeps them and the page stays.
void Tst_Shapes::form_pass_through()
{
    for (bool operable : {false, true}) {
        Tile_World world;
        // Makes the page tall, so that a drag has something to scroll.
        world.page()->setFixedSize(800, 2000);
        CZT_Gui_Control_Form f(world.page(), shape_record(CZT_Gui_Control_Form::Circle, operable));
        // The record is only 60 high; at 200 the drag points at y = 150 and 70 both lie on the
        // shape.
        f.resize(100, 200);
        f.apply_properties();
        f.show();
        QCOMPARE(press_accepted(&f, QPoint(50, 50)), operable);
        // The last argument pairs with the 150 before it as the drag's other end. An operable
        // shape keeps the drag and the page stays at 0; otherwise the page scrolls by 40.
        QCOMPARE(drag_scroll_over(world, &f, 50, 150, 70), operable ? 0 : 40);
        f.update_cursor();
        if (operable)
            QCOMPARE(f.cursor().shape(), Qt::PointingHandCursor);
    }
}

void Tst_Shapes::form_property_rows()
{
    Tile_World world;
    CZT_Gui_Control_Form f(world.page(), tile_record(17, 100, 60));
    const QList<ZT_Property_Row> rows = f.property_rows();
    QList<int> params;
    for (const ZT_Property_Row &r : rows)
        params << r.param;
    // The rows come in parameter order without gaps, so an index into rows below is also the
    // parameter number.
    QCOMPARE(params, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    QCOMPARE(rows[0].items.size(), 7);
    QCOMPARE(rows[0].items.value(6), QStringLiteral("Dreieck/Kreis"));
    // Parameter 15 is the rotation, which may be negative; arrow_geometry_data() uses -90 for up.
    QCOMPARE(rows[15].min, -360.0);
    QCOMPARE(rows[16].max, 100.0);
    CZT_Gui_Control_Image i(world.page(), tile_record(14, 100, 60));
    // Item 2 must read "right", as the value 2 aligns the picture to the right in
    // picture_placement_data().
    QCOMPARE(i.property_rows()[6].items.value(2), QStringLiteral("Rechts"));
    CZT_Gui_Control_Image_OnOff o(world.page(), tile_record(15, 100, 60));
    QCOMPARE(o.property_rows()[0].editor, ZT_Property_Editor::Spinbox);
    QCOMPARE(o.property_rows()[9].items.value(0), QStringLiteral("Oben"));
}

TARNO_TEST_MAIN(Tst_Shapes)
#include "tst_shapes.moc"
