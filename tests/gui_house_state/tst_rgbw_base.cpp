// The shared RGBW base: channel conversions, saturation, angles, ring hits,
// wheel drags across the top, slider hits and values, and the drawings.
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_base.h"
#include "support/test_registry.h"

using B = CZT_Gui_Control_App_Hausstatus_RGBW_Base;

namespace {

// A point at a distance and an angle (degrees clockwise from 12 o'clock)
// from the centre.
QPointF rgbw_at(const QPointF &c, double r, double deg)
{
    // Screen y grows downwards, hence the minus before the cosine: 0 degrees lies straight above
    // the centre, 90 degrees at (c.x + r, c.y).
    const double a = qDegreesToRadians(deg);
    return QPointF(c.x() + r * std::sin(a), c.y() - r * std::cos(a));
}

ZT_RGBW_Wheel rgbw_wheel()
{
    // The centre is (200, 200) and the outer radius 100, so points taken at distance 80 fall
    // inside the ring, which ring_data() places between 60 and 100.
    ZT_RGBW_Wheel w;
    w.rect = QRectF(100, 100, 200, 200);
    return w;
}

} // namespace

// Qt Test pairs each slot ending in _data with the slot of the same name without the suffix and
// runs that one once per row.
class Tst_Rgbw_Base : public QObject {
    Q_OBJECT
private slots:
    void percent_to_byte_data();
    void percent_to_byte();
    void byte_to_percent_data();
    void byte_to_percent();
    void saturation();
    void angle_data();
    void angle();
    void ring_data();
    void ring();
    void wheel_press();
    void wheel_drag_data();
    void wheel_drag();
    void slider_data();
    void slider();
    void slider_drag_release();
    void drawings();
};

void Tst_Rgbw_Base::percent_to_byte_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("byte");
    // The bytes are percent * 2.55 rounded up, then held in 0 to 255. The 0.4 row tells this from
    // rounding to nearest: 1.02 has to give 2, not 1.
    const struct {
        double p;
        int b;
    } rows[] = {{0, 0}, {0.4, 2}, {1, 3}, {20, 51}, {50, 128}, {99.9, 255}, {100, 255}, {150, 255}, {-5, 0}};
    for (const auto &r : rows)
        QTest::addRow("%g", r.p) << r.p << r.b;
}

void Tst_Rgbw_Base::percent_to_byte()
{
    QFETCH(double, percent);
    QFETCH(int, byte);
    QCOMPARE(B::percent_to_byte(percent), byte);
}

void Tst_Rgbw_Base::byte_to_percent_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<double>("percent");
    // The inverse is byte / 2.55, so 128 gives 50.19608 and not the 50 that percent_to_byte() maps
    // to 128. Negative bytes give 0.
    QTest::newRow("255") << 255 << 100.0;
    QTest::newRow("128") << 128 << 50.19608;
    QTest::newRow("0") << 0 << 0.0;
    QTest::newRow("-3") << -3 << 0.0;
}

void Tst_Rgbw_Base::byte_to_percent()
{
    QFETCH(int, byte);
    QFETCH(double, percent);
    QVERIFY2(qAbs(B::byte_to_percent(byte) - percent) < 1e-5, qPrintable(QString::number(B::byte_to_percent(byte), 'g', 10)));
    // The tolerance above would accept a result a hair over 100 for byte 255; this check does not.
    QVERIFY(B::byte_to_percent(byte) <= 100);
}

void Tst_Rgbw_Base::saturation()
{
    // The scale runs from white at 0 through the pure colour near 50 to black at 100.
    QCOMPARE(B::saturation_percent(Qt::white), 0.0);
    QCOMPARE(B::saturation_percent(Qt::black), 100.0);
    QVERIFY(qAbs(B::saturation_percent(QColor(255, 0, 0)) - 50) < 0.5);
    for (const QColor &c : {QColor(255, 0, 0), QColor(10, 200, 30), QColor(0, 0, 255), QColor(128, 128, 128)}) {
        // Both ends lose the colour completely, whatever the start, including a grey that has no
        // hue.
        QCOMPARE(B::with_saturation_percent(c, 0).rgb(), QColor(Qt::white).rgb());
        QCOMPARE(B::with_saturation_percent(c, 100).rgb(), QColor(Qt::black).rgb());
    }
    // Hue kept: red at 75 % is a dark red.
    const QColor dark = B::with_saturation_percent(QColor(255, 0, 0), 75);
    // Green and blue have to stay exactly 0; for red a lower bound is enough, to tell a dark red
    // from black.
    QVERIFY(dark.red() > 100 && dark.green() == 0 && dark.blue() == 0);
}

void Tst_Rgbw_Base::angle_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<double>("angle");
    // The points are the edge middles and corners of a 100 x 100 square, seen from the centre (50,
    // 50) that angle() passes.
    QTest::newRow("top") << QPointF(50, 0) << 0.0;
    QTest::newRow("right") << QPointF(100, 50) << 90.0;
    QTest::newRow("bottom") << QPointF(50, 100) << 180.0;
    // Angles run on past 180, so the left side is 270 and not -90.
    QTest::newRow("left") << QPointF(0, 50) << 270.0;
    QTest::newRow("top right") << QPointF(100, 0) << 45.0;
    QTest::newRow("top left") << QPointF(0, 0) << 315.0;
}

void Tst_Rgbw_Base::angle()
{
    QFETCH(QPointF, point);
    QFETCH(double, angle);
    QVERIFY(qAbs(B::angle_from_top(QPointF(50, 50), point) - angle) < 1e-3);
}

void Tst_Rgbw_Base::ring_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<bool>("hit");
    // Both limits belong to the ring: 60 and 100 hit, 59 and 101 miss.
    QTest::newRow("centre") << 0.0 << false;
    QTest::newRow("59") << 59.0 << false;
    QTest::newRow("60") << 60.0 << true;
    QTest::newRow("100") << 100.0 << true;
    QTest::newRow("101") << 101.0 << false;
}

void Tst_Rgbw_Base::ring()
{
    QFETCH(double, distance);
    QFETCH(bool, hit);
    const QRectF r(100, 100, 200, 200);
    // The distance is tried upwards and to the right, so a mix-up of the axes would show.
    QCOMPARE(B::on_ring(r, QPointF(200, 200 - distance)), hit);
    QCOMPARE(B::on_ring(r, QPointF(200 + distance, 200)), hit);
}

void Tst_Rgbw_Base::wheel_press()
{
    ZT_RGBW_Wheel w = rgbw_wheel();
    // The centre disc: no hit, not pressed, drags change nothing.
    QVERIFY(!B::wheel_press(QPointF(200, 200), w));
    // A missed press leaves press_point unset, and the drag below is refused because of that,
    // although its own point lies on the ring.
    QVERIFY(!B::is_pressed(w.press_point));
    QVERIFY(!B::wheel_drag(rgbw_at(w.rect.center(), 80, 90), w));
    QCOMPARE(w.value, 0.0);
    // On the ring at 3 o'clock.
    QVERIFY(B::wheel_press(rgbw_at(w.rect.center(), 80, 90), w));
    QVERIFY(B::is_pressed(w.press_point));
    // 90 degrees of 360 is a quarter turn, so the value is 90 / 3.6 = 25.
    QVERIFY(qAbs(w.value - 25) < 1e-3);
    // Release returns false here and ignores its point: the value stays at 25. The slider's
    // release, in contrast, takes the value of its point.
    QVERIFY(!B::wheel_release(QPointF(), w));
    QVERIFY(!B::is_pressed(w.press_point));
    QVERIFY(qAbs(w.value - 25) < 1e-3);
}

void Tst_Rgbw_Base::wheel_drag_data()
{
    // Each angles list is one longer than its values list, because the press itself has no
    // expected value.
    QTest::addColumn<QList<double>>("angles"); // press, then drags
    QTest::addColumn<QList<double>>("values"); // after each drag
    QTest::newRow("clockwise over the top pins 100")
        << QList<double>{350, 5, 90} << QList<double>{100, 100};
    // Going back over the top from 5 to 355 ends the pin, and the plain value 355 / 3.6, about
    // 98.6, counts again.
    QTest::newRow("and back releases the pin")
        << QList<double>{350, 5, 355} << QList<double>{100, 355 / 3.6};
    QTest::newRow("counter-clockwise pins 0")
        << QList<double>{5, 350, 270, 180} << QList<double>{0, 0, 0};
    QTest::newRow("0 until it crosses back")
        << QList<double>{5, 350, 5, 45} << QList<double>{0, 5 / 3.6, 45 / 3.6};
    // Whether a step counts as passing the top depends on how near to it both angles lie: 339 to
    // 11 is an ordinary move, 341 to 9 pins.
    QTest::newRow("339 to 11 is no crossing")
        << QList<double>{339, 11, 20} << QList<double>{11 / 3.6, 20 / 3.6};
    QTest::newRow("341 to 9 is one") << QList<double>{341, 9} << QList<double>{100};
    QTest::newRow("plain move") << QList<double>{90, 180} << QList<double>{50};
}

void Tst_Rgbw_Base::wheel_drag()
{
    QFETCH(QList<double>, angles);
    QFETCH(QList<double>, values);
    ZT_RGBW_Wheel w = rgbw_wheel();
    const QPointF c = w.rect.center();
    QVERIFY(B::wheel_press(rgbw_at(c, 80, angles[0]), w));
    for (int i = 1; i < angles.size(); ++i) {
        // A drag returns true even while the value is pinned and does not change.
        QVERIFY(B::wheel_drag(rgbw_at(c, 80, angles[i]), w));
        QVERIFY2(qAbs(w.value - values[i - 1]) < 1e-3,
                 qPrintable(QStringLiteral("drag %1: %2").arg(i).arg(w.value)));
    }
    B::wheel_release(QPointF(), w);
    // Several rows end pinned, so this shows that the release clears both flags and the next press
    // starts without a pin.
    QVERIFY(!w.pinned_0 && !w.pinned_100);
}

void Tst_Rgbw_Base::slider_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("hit");
    QTest::addColumn<double>("value");
    // Bar (100, 100, 40 x 200): margin 10 around it.
    QTest::newRow("top edge") << QPointF(120, 100) << true << 100.0;
    // The value is measured from the bottom edge at y = 300: (300 - 200) / 200 gives 50. Points in
    // the margin above or below are held at 100 or 0.
    QTest::newRow("middle") << QPointF(120, 200) << true << 50.0;
    QTest::newRow("10 below") << QPointF(120, 310) << true << 0.0;
    QTest::newRow("10 above") << QPointF(120, 90) << true << 100.0;
    QTest::newRow("11 below") << QPointF(120, 311) << false << -1.0;
    QTest::newRow("10 left") << QPointF(90, 150) << true << 75.0;
    QTest::newRow("11 right") << QPointF(151, 150) << false << -1.0;
}

void Tst_Rgbw_Base::slider()
{
    QFETCH(QPointF, point);
    QFETCH(bool, hit);
    QFETCH(double, value);
    ZT_RGBW_Slider s;
    // -1 lies outside 0 to 100, so an untouched value after a miss cannot be mistaken for a real
    // 0.
    s.value = -1;
    s.bar = QRectF(100, 100, 40, 200);
    QCOMPARE(B::slider_press(point, s), hit);
    QCOMPARE(s.value, value);
    QCOMPARE(B::is_pressed(s.press_point), hit);
}

void Tst_Rgbw_Base::slider_drag_release()
{
    ZT_RGBW_Slider s;
    s.bar = QRectF(100, 100, 40, 200);
    // Without a press both drag and release return false and leave the value at 0.
    QVERIFY(!B::slider_drag(QPointF(120, 150), s));
    QVERIFY(!B::slider_release(QPointF(120, 150), s));
    QCOMPARE(s.value, 0.0);
    QVERIFY(B::slider_press(QPointF(120, 300), s));
    QVERIFY(B::slider_drag(QPointF(500, 150), s)); // x plays no part
    QCOMPARE(s.value, 75.0);
    // Once pressed, the point may leave the bar: y = 0 is far above it and is held at 100.
    QVERIFY(B::slider_drag(QPointF(120, 0), s));
    QCOMPARE(s.value, 100.0);
    QVERIFY(B::slider_release(QPointF(120, 250), s));
    // The release sets the value from its own point, (300 - 250) / 200 = 25, and then clears
    // press_point, so a second release is refused.
    QCOMPARE(s.value, 25.0);
    QCOMPARE(s.press_point, QPointF(0, 0));
    QVERIFY(!B::slider_release(QPointF(120, 250), s));
}

void Tst_Rgbw_Base::drawings()
{
    QImage img(400, 200, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const QRectF r(0, 0, 200, 200);
    // Empty arc, no knob, no text: the ring band keeps the outer fill.
    QConicalGradient g(r.center(), 90);
    // Both stops are the same red, so the expected pixel does not depend on where the gradient
    // starts.
    g.setColorAt(0, Qt::red);
    g.setColorAt(1, Qt::red);
    B::draw_value_wheel(p, r, Qt::blue, Qt::green, Qt::black, g, 0, -1, -1);
    // Full arc in the second wheel.
    B::draw_value_wheel(p, QRectF(200, 0, 200, 200), Qt::blue, Qt::green, Qt::black, g, 100, -1, -1);
    const QTransform before = p.transform();
    // The ring's 50 x 50 square stays clear of the three pixels read below.
    B::draw_hue_ring(p, QRectF(0, 0, 50, 50), Qt::yellow);
    QCOMPARE(p.transform(), before); // state restored
    p.end();
    // (100, 8) lies 92 from the centre (100, 100), inside the ring band; (300, 8) is the same spot
    // in the second wheel.
    QCOMPARE(img.pixelColor(100, 8).rgb(), QColor(Qt::blue).rgb());  // band, value 0
    QCOMPARE(img.pixelColor(300, 8).rgb(), QColor(Qt::red).rgb());   // band, value 100
    QCOMPARE(img.pixelColor(100, 100).rgb(), QColor(Qt::green).rgb()); // inner disc
}

TARNO_TEST_MAIN(Tst_Rgbw_Base)
#include "tst_rgbw_base.moc"
