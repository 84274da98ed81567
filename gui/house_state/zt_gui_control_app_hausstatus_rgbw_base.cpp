/*
 * Supplies the unit conversions, touch handling and drawing for RGBW ring wheels and bar sliders.
 * Wheels count 0 to 100 clockwise from the top and sliders from bottom to top; touch and drawing
 * code each compute this scale themselves, so a change to one needs the same change in the other.
 * Touch state lives in the caller's wheel or slider struct: a press on the control sets
 * press_point, drags count while it is set, and the release clears it.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_base.h"

#include "gui/framework/zt_bounded_number.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QtMath>
#include <cmath>

CZT_Gui_Control_App_Hausstatus_RGBW_Base::CZT_Gui_Control_App_Hausstatus_RGBW_Base(
    CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Base(container, record)
{
}

// White stands in as a grey only when all three channels are 0. With red at 1 and white at 100 the
// result is still the nearly black (1, 0, 0).
QColor CZT_Gui_Control_App_Hausstatus_RGBW_Base::shown_colour(const QColor &colour, double white) const
{
    if (m_white_grey && colour.red() == 0 && colour.green() == 0 && colour.blue() == 0) {
        const int g = percent_to_byte(white);
        return QColor(g, g, g);
    }
    return colour;
}

// Rounding up means that a small positive percent still gives at least 1, so a faintly lit channel
// does not turn into 0. The negated test also sends NaN to 0, and both limits are applied before
// the conversion to int.
int CZT_Gui_Control_App_Hausstatus_RGBW_Base::percent_to_byte(double percent)
{
    const double v = std::ceil(percent * k_byte_factor);
    if (!(v > 0))
        return 0;
    return v > 255 ? 255 : zt_to_int(v);
}

// Does not round, so the percent keeps its fraction; results outside 0 to 100 are cut to the
// limits.
double CZT_Gui_Control_App_Hausstatus_RGBW_Base::byte_to_percent(int channel)
{
    const double v = channel / k_byte_factor;
    if (v < 0)
        return 0;
    return v > 100 ? 100 : v;
}

// The figure is the inverted HSL lightness, not the HSL saturation: white gives 0, pure red 50 and
// black 100.
double CZT_Gui_Control_App_Hausstatus_RGBW_Base::saturation_percent(const QColor &colour)
{
    return (1.0 - colour.toHsl().lightnessF()) * 100.0;
}

// Inverse of saturation_percent: hue and HSL saturation stay and the lightness is replaced, so 30
// percent sets it to 0.7. At 0 the result is white and at 100 black; the hue cannot be recovered
// from either, so keep the source colour if it is needed again.
QColor CZT_Gui_Control_App_Hausstatus_RGBW_Base::with_saturation_percent(QColor colour, double percent)
{
    const QColor hsl = colour.toHsl();
    const qreal lightness = qBound(0.0, 1.0 - percent / 100.0, 1.0);
    QColor out;
    out.setHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness, hsl.alphaF());
    return out.toRgb();
}

// With y growing downwards, atan2 gives 0 at the right and 90 at the bottom; the shift by a
// quarter turn makes it 0 at the top, 90 right, 180 bottom and 270 left. The top arrives as 270
// and must drop to 0, not rise to 360. A point on the centre itself gives 90.
float CZT_Gui_Control_App_Hausstatus_RGBW_Base::angle_from_top(const QPointF &centre, const QPointF &point)
{
    float a = float(std::atan2(point.y() - centre.y(), point.x() - centre.x())) * 180.0f / float(M_PI);
    if (a < 0)
        a += 360.0f;
    if (a >= 270.0f && a <= 360.0f)
        return a - 270.0f;
    return a + 90.0f;
}

// The touch zone reaches further in than the painted band. At a width of 200 a distance above 59
// and up to 100 counts, while the band begins at about 70. The inner limit is 59 and not 60
// because 0.2f lies slightly above 0.2 and the cast cuts off the fraction.
bool CZT_Gui_Control_App_Hausstatus_RGBW_Base::on_ring(const QRectF &rect, const QPointF &point)
{
    const int cx = int(rect.x() + rect.width() / 2), cy = int(rect.y() + rect.height() / 2);
    const int dx = int(point.x()) - cx, dy = int(point.y()) - cy;
    const float d = std::sqrt(float(dx) * float(dx) + float(dy) * float(dy));
    const double w = rect.width();
    const int inner = int((w - 2 * double(0.2f) * w) / 2);
    const int outer = int(0.5 * w);
    return d > inner && d <= outer;
}

// The point (0, 0) stands for "no press"; the release functions store it to end a gesture.
bool CZT_Gui_Control_App_Hausstatus_RGBW_Base::is_pressed(const QPointF &press_point)
{
    return std::fabs(press_point.x()) > 1e-12 || std::fabs(press_point.y()) > 1e-12;
}

// A press off the ring leaves the wheel unchanged, so the drags that follow it are ignored as
// well. On the ring, 90 degrees gives the value 25.
bool CZT_Gui_Control_App_Hausstatus_RGBW_Base::wheel_press(const QPointF &point, ZT_RGBW_Wheel &wheel)
{
    if (!on_ring(wheel.rect, point))
        return false;
    wheel.press_point = point;
    wheel.angle = angle_from_top(wheel.rect.center(), point);
    wheel.value = float(wheel.angle) / 3.6f;
    return true;
}

// Pins the value at an end when the finger crosses the top, so it does not jump between 100 and 0.
// From 350 to 5 degrees pinned_100 is set and the value is 100; it stays 100 at 40 degrees, and
// going back from 5 to 350 clears the pin and gives about 97.2. The other direction does the same
// with pinned_0. Each pin is set only while the other is clear.
bool CZT_Gui_Control_App_Hausstatus_RGBW_Base::wheel_drag(const QPointF &point, ZT_RGBW_Wheel &wheel)
{
    if (!is_pressed(wheel.press_point))
        return false;
    const float e = angle_from_top(wheel.rect.center(), point);
    const double f = wheel.angle;
    const double at = e / 3.6f;
    if (f > 340 && e < 10) {
        // Across the top clockwise.
        if (wheel.pinned_0) {
            wheel.pinned_0 = false;
            wheel.value = wheel.pinned_100 ? 100 : at;
        } else {
            wheel.pinned_100 = true;
            wheel.value = 100;
        }
    } else if (f < 10 && e > 340) {
        // Across the top counter-clockwise.
        if (wheel.pinned_100) {
            wheel.pinned_100 = false;
            wheel.value = wheel.pinned_0 ? 0 : at;
        } else {
            wheel.pinned_0 = true;
            wheel.value = 0;
        }
    } else {
        wheel.value = wheel.pinned_100 ? 100 : wheel.pinned_0 ? 0 : at;
    }
    // Becomes the previous angle of the next call; without it a crossing of the top could not be
    // told from a move beside it.
    wheel.angle = e;
    return true;
}

// Keeps the last value and drops both pins, so the next press starts free. The result is false
// even after a real press, unlike slider_release, so callers cannot use it to detect the end of a
// drag.
bool CZT_Gui_Control_App_Hausstatus_RGBW_Base::wheel_release(const QPointF &point, ZT_RGBW_Wheel &wheel)
{
    (void)point;
    wheel.pinned_0 = false;
    wheel.pinned_100 = false;
    wheel.press_point = QPointF(0, 0);
    return false;
}

// The top of the bar is 100 and the bottom 0: with the bar at y 50 and 200 high, a point at y 100
// gives 75. Points beyond the ends are held at the limits, and a bar without height gives 0
// instead of a division by zero.
double CZT_Gui_Control_App_Hausstatus_RGBW_Base::slider_value_at(const QPointF &point, const ZT_RGBW_Slider &slider)
{
    const QRectF &bar = slider.bar;
    if (bar.height() <= 0)
        return 0;
    const double v = 100.0 - (point.y() - bar.y()) / (bar.height() / 100.0);
    return qBound(0.0, v, 100.0);
}

bool CZT_Gui_Control_App_Hausstatus_RGBW_Base::slider_press(const QPointF &point, ZT_RGBW_Slider &slider)
{
    const QRectF &bar = slider.bar;
    // The touch area is wider than the bar by a quarter of its shorter side, 10 pixels for a bar
    // of 40 by 200. A press in the margin above the bar gives 100.
    const double m = 0.25f * float(qMin(bar.width(), bar.height()));
    if (!bar.adjusted(-m, -m, m, m).contains(point))
        return false;
    slider.press_point = point;
    slider.value = slider_value_at(point, slider);
    return true;
}

// There is no hit test here, so a drag begun on the bar goes on when the finger leaves it.
bool CZT_Gui_Control_App_Hausstatus_RGBW_Base::slider_drag(const QPointF &point, ZT_RGBW_Slider &slider)
{
    if (!is_pressed(slider.press_point))
        return false;
    slider.value = slider_value_at(point, slider);
    return true;
}

// Takes the value at the release point before clearing the press. True means that a press on this
// slider has ended; a release without one changes nothing.
bool CZT_Gui_Control_App_Hausstatus_RGBW_Base::slider_release(const QPointF &point, ZT_RGBW_Slider &slider)
{
    if (!is_pressed(slider.press_point))
        return false;
    slider.value = slider_value_at(point, slider);
    slider.press_point = QPointF(0, 0);
    return true;
}

void CZT_Gui_Control_App_Hausstatus_RGBW_Base::draw_colour_dot(QPainter &p, const QRectF &rect, const QColor &colour)
{
    p.save();
    p.setOpacity(1.0);
    p.setPen(QPen(Qt::black));
    p.setBrush(QBrush(colour, Qt::SolidPattern));
    p.drawEllipse(rect);
    p.restore();
}

namespace {

// The arc band over rect: start at the top, span in sixteenths of a degree.
void rgbw_base_draw_band(QPainter &p, const QRectF &rect, double e, const QBrush &brush, int span)
{
    // Flat caps end the arc exactly at its angle; square or round ones would add half the band's
    // width at each end. The path is inset by half that width so the stroke stays inside rect.
    // 1440 is 90 degrees, the top, and a negative span runs clockwise. Pen and brush stay changed,
    // so callers save and restore the painter.
    QPen pen(brush, int(e));
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const double h = float(e / 2);
    p.drawArc(QRectF(rect.x() + h, rect.y() + h, rect.width() - e, rect.height() - e), 1440, span);
}

} // namespace

void CZT_Gui_Control_App_Hausstatus_RGBW_Base::draw_hue_ring(QPainter &p, const QRectF &rect, const QColor &centre)
{
    p.save();
    const double e = 0.15f * rect.width();
    p.setPen(QPen(Qt::black));
    p.setBrush(QBrush(centre, Qt::SolidPattern));
    p.drawEllipse(QRectF(rect.x() + e, rect.y() + e, rect.width() - 2 * e, rect.height() - 2 * e));
    // The gradient starts at the bottom and runs counter-clockwise: red at the bottom, green at
    // the right, blue at the left, with a green-blue mix at the top. Red at both 0 and 1 closes
    // the ring without a seam.
    QConicalGradient g(rect.center(), -90);
    g.setColorAt(0, Qt::red);
    g.setColorAt(0.25, Qt::green);
    g.setColorAt(0.75, Qt::blue);
    g.setColorAt(1, Qt::red);
    rgbw_base_draw_band(p, rect, e, QBrush(g), -5760);
    p.restore();
}

// The value sets the arc's length and knob the handle's position, so the two can differ. A
// negative knob or text leaves that part out.
void CZT_Gui_Control_App_Hausstatus_RGBW_Base::draw_value_wheel(QPainter &p, const QRectF &rect, const QColor &outer,
                                                                const QColor &inner, const QColor &line,
                                                                const QGradient &arc, double value, double knob,
                                                                double text)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setOpacity(1.0);
    const double e = 0.15f * rect.width();
    const QRectF in(rect.x() + e, rect.y() + e, rect.width() - 2 * e, rect.height() - 2 * e);
    p.setPen(QPen(QBrush(line), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(outer);
    p.drawEllipse(rect);
    p.setBrush(inner);
    p.drawEllipse(in);
    // A value of 25 gives a span of -1440, a quarter turn clockwise from the top.
    rgbw_base_draw_band(p, rect, e, QBrush(arc), int(float(value / 100.0 * -360.0) * 16));
    if (text >= 0) {
        QFont f = p.font();
        f.setPixelSize(qMax(1, int(float(in.height()) * 0.4f)));
        p.setFont(f);
        p.setPen(QPen(line, 1));
        p.drawText(in, Qt::AlignCenter, QStringLiteral("%1").arg(int(text)));
    }
    if (knob >= 0) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.setOpacity(0.5);
        // The turned coordinate system lets the knob be drawn as if at the top: 25 turns it by 90
        // degrees to the right-hand side. For a square rect the knob's diameter equals the band's
        // width, so it fills the band.
        p.translate(in.center());
        p.rotate(3.6 * knob);
        const double k = float(rect.height() - in.height()) * 0.25f;
        p.drawEllipse(QRectF(-k, -in.height() / 2 - 2 * k, 2 * k, 2 * k));
    }
    p.restore();
}

void CZT_Gui_Control_App_Hausstatus_RGBW_Base::draw_gradient_wheel(QPainter &p, const QRectF &rect,
                                                                   const QColor &outer, const QColor &inner,
                                                                   const QColor &line, const QColor &end,
                                                                   const QColor &start, double value, double knob,
                                                                   double text)
{
    p.save();
    // Conical gradients run counter-clockwise but the arc runs clockwise, so the arc begins in the
    // colour end and reaches start at 100. Swapping the two stops would reverse the wheel.
    QConicalGradient g(rect.center(), 90);
    g.setColorAt(0, start);
    g.setColorAt(1, end);
    draw_value_wheel(p, rect, outer, inner, line, g, value, knob, text);
    p.restore();
}

void CZT_Gui_Control_App_Hausstatus_RGBW_Base::draw_slider(QPainter &p, const ZT_RGBW_Slider &slider,
                                                           const QColor &line, const QColor &top,
                                                           const QColor &bottom)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setOpacity(1.0);
    const QRectF &bar = slider.bar;
    QLinearGradient g(bar.topLeft(), QPointF(bar.x(), bar.y() + bar.height()));
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(QBrush(line), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(g);
    p.drawRect(bar);
    QFont f = p.font();
    f.setPixelSize(qMax(1, int(0.6f * float(slider.text_rect.height()))));
    p.setFont(f);
    p.setPen(QPen(line, 1));
    p.drawText(slider.text_rect, Qt::AlignCenter, QStringLiteral("%1%").arg(int(slider.value)));
    p.setOpacity(0.5);
    QPen knob(Qt::black, 1);
    knob.setCapStyle(Qt::RoundCap);
    p.setPen(knob);
    p.setBrush(Qt::white);
    const double kw = 0.15f * float(bar.width()), kh = 0.15f * float(bar.height());
    // Inverse of slider_value_at: value 75 on a bar at y 50 and 200 high puts the knob's centre at
    // y 100. At 0 and 100 half of the knob stands out beyond the bar.
    const double ky = bar.y() + bar.height() - bar.height() / 100.0 * slider.value;
    p.drawRect(QRectF(bar.x() - kw, ky - kh / 2, bar.width() + 2 * kw, kh));
    p.restore();
}
