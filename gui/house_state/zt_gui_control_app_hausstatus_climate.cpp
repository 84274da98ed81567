/*
 * Draws a climate dial on a tile and in its popup, and turns gestures on the popup into set-point
 * changes. The tile base reads its parameters, splits its area into caption and dial, and paints
 * with draw_dial(), which the popup calls again for its larger view. The popup keeps no
 * temperatures of its own: it asks the tile for the set point and hands each new one back through
 * set_set_point(). A press on the dial becomes either a drag, which moves the value step by step,
 * or a tap, which opens the keypad. Dial angles run clockwise in degrees from the top.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_climate.h"

#include <QConicalGradient>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <cstdlib>

#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_value_scaling.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "gui/tiles/zt_keypad_reader.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "settings_records/ctrl_settings_base.h"

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void zt_climate_init_resource_file()
{
    Q_INIT_RESOURCE(house_state_climate_icons);
}

namespace {

const char k_climate_keypad_tag[] = "soll";

// Runs from both the tile and the popup constructor, so whichever comes first registers the icon
// resource and later calls do nothing.
void zt_climate_init_icons()
{
    static bool done = false;
    if (!done) {
        done = true;
        zt_climate_init_resource_file();
    }
}

// Subtracting 90 turns the dial's clockwise-from-top angle into the angle cos and sin expect with
// y pointing down: 0 gives (0, -radius), 90 gives (radius, 0).
QPointF climate_point_on_circle(double radius, double degrees)
{
    const double a = (degrees - 90.0) * double(3.1415927f) / 180.0;
    return QPointF(std::cos(a) * radius, std::sin(a) * radius);
}

QPen climate_outline_pen(const QColor &c)
{
    return QPen(c, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

// The result is negative because the output band grows counter-clockwise from 150 degrees back
// towards 30. With scale 1 a value of 100 gives -120 and fills the whole track, while 50 gives -60
// and ends at 90 degrees.
double zt_climate_output_span(double value, double scale)
{
    // Written as a negated comparison so that NaN gives 0 as well as zero and negative values.
    if (!(value * 1.2 > 0))
        return 0;
    return -(value * 1.2 * scale);
}

// One degree of temperature takes 20 degrees of arc, held at 60 either way so that the band stays
// inside the track from 210 to 330. A room at 21.5 with a set point of 20 gives 1.5 and so a span
// of 30.
double zt_climate_deviation_span(double deviation)
{
    if (deviation < -3)
        return -60;
    if (deviation > 3)
        return 60;
    return 20 * deviation;
}

QColor zt_climate_deviation_colour(double span)
{
    // A span of 0 counts as blue, but this never shows, since draw_band() paints no coloured arc
    // for it.
    return span > 0 ? QColor(Qt::red) : QColor(Qt::blue);
}

// ---- drag gesture ----------------------------------------------------------------

void ZT_Climate_Drag::press(const QPoint &p)
{
    m_last = p;
    m_moved = false;
}

// Turns pointer movement into single steps measured from an anchor, which starts at the press
// point and jumps to the pointer with each step. A fast move therefore gives one step however far
// it went, and once the anchor has left the dial rectangle no more steps follow.
ZT_Climate_Drag::Step ZT_Climate_Drag::move(const QPoint &p, const QRectF &dial, bool play)
{
    if (!dial.contains(m_last))
        return None;
    // The distance is horizontal plus vertical travel, so sideways movement helps to reach the
    // threshold. On a dial 330 high the pointer must travel more than 30 pixels.
    const int distance = std::abs(m_last.x() - p.x()) + std::abs(m_last.y() - p.y());
    if (distance <= dial.height() / 11 || !play)
        return None;
    // A purely sideways move has no direction. After an earlier step it yields Again, and the
    // anchor stays where it is.
    if (p.y() == m_last.y())
        return m_moved ? Again : None;
    // Widget y grows downwards, so a smaller y means the pointer went up.
    const Step s = p.y() < m_last.y() ? Up : Down;
    m_last = p;
    m_moved = true;
    return s;
}

void ZT_Climate_Drag::reset()
{
    m_last = QPoint();
    m_moved = false;
}

// ---- tile base ---------------------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_Climate_Base::CZT_Gui_Control_App_Hausstatus_Climate_Base(
    CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Base(container, record)
{
    zt_climate_init_icons();
}

void CZT_Gui_Control_App_Hausstatus_Climate_Base::declare_view_params(const char *frame_caption,
                                                                       const char *view_caption)
{
    // The page orientation itself is the default for parameter 5, the view: 0 gives the dial
    // alone, 1 the caption with the dial beside it.
    const int o = page_orientation();
    declare_param(8, 4, tile_tr(QString::fromUtf8(frame_caption)),
                  o != 0 ? QStringLiteral("1;0;0;0;1;#000000") : QStringLiteral("1;0;0;0;0;#000000"));
    declare_param(3, 5, tile_tr(QString::fromUtf8(view_caption)), QStringLiteral("%1").arg(o));
}

void CZT_Gui_Control_App_Hausstatus_Climate_Base::apply_properties()
{
    CZT_Gui_Control_App_Hausstatus_Base::apply_properties();
    m_color_bg = param_color(1);
    m_color_fg = param_color(2);
    m_color_text = param_color(3);
    m_border = parse_border_style(get_param(4), this);
    m_view = param_int(5);
    m_step = param_number(6);
    m_min = param_number(7);
    m_max = param_number(8);
    m_factor = param_number(10);
    m_color_popup_title = param_color(11);
    m_color_popup_bg = param_color(12);
    m_color_popup_text = param_color(13);
    // Must come after m_view is read, because the view decides how the rectangles are split.
    update_layout(width(), height());
}

// Counterpart of from_bus(): both must use the same offset and factor, or a value sent out and
// read back would change.
double CZT_Gui_Control_App_Hausstatus_Climate_Base::to_bus(double value) const
{
    return zt_setpoint_to_bus(value, set_point_offset(), m_factor);
}

double CZT_Gui_Control_App_Hausstatus_Climate_Base::from_bus(double bus) const
{
    return zt_setpoint_from_bus(bus, set_point_offset(), m_factor);
}

double CZT_Gui_Control_App_Hausstatus_Climate_Base::limited(double value, ZT_Limit_Order order) const
{
    return zt_limit_to_range(value, m_min, m_max, order);
}

void CZT_Gui_Control_App_Hausstatus_Climate_Base::update_layout(int w, int h)
{
    if (m_view == 0) {
        m_rect_caption = m_rect_dial = QRectF(0, 0, w, h);
        return;
    }
    // The width is cut into eighths, six for the caption and two for the dial. A tile 400 wide
    // gets a caption of 300 and a dial area of 100 starting at x = 300.
    const float c = float(w) * 0.125f;
    m_rect_caption = QRectF(0, 0, int(6 * c), h);
    m_rect_dial = QRectF(int(6 * c), 0, int(2 * c), h);
}

void CZT_Gui_Control_App_Hausstatus_Climate_Base::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::resizeEvent(event);
    update_layout(width(), height());
}

// Paints one ring segment with its outline. The painter's origin must already be the dial centre.
// Positive spans run clockwise from start, negative ones counter-clockwise.
void CZT_Gui_Control_App_Hausstatus_Climate_Base::draw_band(QPainter &p, double side, double start, double span,
                                                            double ring, const QColor &c0, const QColor &c1)
{
    // At most one full turn.
    span = zt_in_scale(span, -360.0, 360.0);
    // The wide pen is centred on its path, so the arc follows the circle halfway between the outer
    // and inner edge for the stroke to fill the ring exactly.
    const double mid = side - ring;
    const QRectF middle(-mid / 2, -mid / 2, mid, mid);
    const QRectF outer(-side / 2, -side / 2, side, side);
    const double in = side - 2 * ring;
    const QRectF inner(-in / 2, -in / 2, in, in);
    // Qt counts arc angles counter-clockwise from three o'clock in sixteenths of a degree. Start
    // 30 with span 120 becomes 960 and -1920.
    const int qt_start = int((90 - start) * 16);
    const int qt_span = int(-span * 16);
    if (span != 0) {
        // The gradient also turns counter-clockwise and spreads over a full circle, so a negative
        // span starts at c0 and moves towards c1, reaching a third of the way at -120. Positive
        // spans would begin at the c1 end, which is why the clockwise track passes one colour
        // twice.
        QConicalGradient g(QPointF(0, 0), 90 - start);
        g.setColorAt(0, c0);
        g.setColorAt(1, c1);
        p.setPen(QPen(QBrush(g), int(ring), Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(middle, qt_start, qt_span);
        p.setPen(climate_outline_pen(m_color_text));
        p.drawArc(outer, qt_start, qt_span);
        p.drawArc(inner, qt_start, qt_span);
    }
    // The end lines are drawn even for a zero span, so a deviation of 0 still leaves a mark at 270
    // degrees.
    p.setPen(climate_outline_pen(m_color_text));
    p.setBrush(Qt::NoBrush);
    for (double a : {start, start + span})
        p.drawLine(climate_point_on_circle(side / 2, a), climate_point_on_circle(in / 2, a));
}

void CZT_Gui_Control_App_Hausstatus_Climate_Base::draw_dial(QPainter &p, const QRectF &area, bool popup_look)
{
    const double s = qMin(area.width(), area.height());
    if (s <= 0)
        return;
    // The dial is the largest square that fits, centred in the area. All later sizes are fractions
    // of its side, so it scales as a whole.
    const QRectF square(area.x() + (area.width() - s) / 2, area.y() + (area.height() - s) / 2, s, s);
    const double ring = 0.1 * s;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(popup_look ? m_color_popup_bg : m_color_bg);
    p.drawEllipse(square);
    p.translate(square.center());
    // Only the background disc takes the caller's opacity; rings and text are drawn opaque. The
    // restore() at the end brings the old opacity back.
    p.setOpacity(1.0);
    // The grey track goes down first because the output band is painted over the same stretch,
    // from 30 to 150 degrees.
    draw_band(p, s, 30, 120, ring, Qt::lightGray, Qt::lightGray);
    ZT_Climate_Output out;
    if (output_band(&out)) {
        const double span = zt_climate_output_span(out.value, out.scale);
        if (span != 0)
            draw_band(p, s, 150, span, ring, out.colour.darker(200), out.colour.lighter(150));
    }
    draw_band(p, s, 210, 120, ring, Qt::lightGray, Qt::lightGray);
    // A room warmer than the set point gives a positive span, so red climbs clockwise from nine
    // o'clock; a colder room sends blue downwards.
    const double dev = zt_climate_deviation_span(room_temperature() - current_set_point());
    const QColor dev_colour = zt_climate_deviation_colour(dev);
    draw_band(p, s, 270, dev, ring, dev_colour, dev_colour);
    p.setPen(climate_outline_pen(m_color_text));
    p.setBrush(Qt::NoBrush);
    QFont f = m_font;
    if (!popup_look) {
        // Font pixel sizes must be above 0, so a tiny dial falls back to 1.
        f.setPixelSize(qMax(1, int(0.3 * s)));
        p.setFont(f);
        p.drawText(QRectF(-0.3 * s, -0.3 * s, 0.6 * s, 0.6 * s), Qt::AlignCenter,
                   QStringLiteral("%1").arg(room_temperature(), 0, 'f', 1));
    } else {
        // The popup splits the disc in two halves, with the room temperature above the line and
        // the set point below in smaller type.
        p.drawLine(QPoint(int(-s / 2), 0), QPoint(int(s / 2), 0));
        f.setPixelSize(qMax(1, int(0.6 * 0.3 * s)));
        p.setFont(f);
        p.drawText(QRectF(-0.4 * s, -0.3 * s, 0.8 * s, 0.3 * s), Qt::AlignCenter,
                   QStringLiteral("%1°C").arg(room_temperature(), 0, 'f', 1));
        f.setPixelSize(qMax(1, int(0.4 * 0.3 * s)));
        p.setFont(f);
        p.drawText(QRectF(-0.4 * s, 0, 0.8 * s, 0.3 * s), Qt::AlignCenter,
                   QStringLiteral("%1°C").arg(current_set_point(), 0, 'f', 1));
    }
    p.restore();
}

void CZT_Gui_Control_App_Hausstatus_Climate_Base::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base paintEvent() runs, since a widget can
        // have only one active painter at a time.
        QPainter p(this);
        begin_tile_paint(p);
        const double opacity = p.opacity();
        const double d = 0.1 * qMin(m_rect_dial.width(), m_rect_dial.height());
        const QRectF dial = m_rect_dial.adjusted(d, d, -d, -d);
        if (m_view == 0) {
            draw_dial(p, dial, false);
        } else if (m_view == 1) {
            fill_tile_background(p, m_color_bg);
            draw_view_caption(p, m_caption, m_rect_caption, m_color_text);
            draw_dial(p, dial, false);
        }
        p.setOpacity(opacity);
        if (m_mode == 1 && shows_gear())
            draw_gear(p);
        draw_frame_style(p, QRectF(0, 0, width(), height()), m_border);
    }
    CZT_Gui_Control_App_Hausstatus_Base::paintEvent(event);
}

// ---- set-point popup ---------------------------------------------------------------

CZT_Gui_Control_Popup_Climate_Setpoint::CZT_Gui_Control_Popup_Climate_Setpoint(
    CZT_Gui_Control_App_Hausstatus_Climate_Base *tile)
    : CZT_Gui_Control_Popup_Base_Kovr(tile)
{
    // Registration has to precede the pixmap lookups below, as resource paths resolve only once
    // their resource is registered.
    zt_climate_init_icons();
    m_pixmap_heat = host()->cached_pixmap(QStringLiteral(":/images/icons/heizen.png"));
    m_pixmap_cool = host()->cached_pixmap(QStringLiteral(":/images/icons/kuehlen.png"));
    m_pixmap_window = host()->cached_pixmap(QStringLiteral(":/images/icons/fenster_offen.png"));
}

// Null when the owner is gone or of another type, so callers check the result before using it.
CZT_Gui_Control_App_Hausstatus_Climate_Base *CZT_Gui_Control_Popup_Climate_Setpoint::climate() const
{
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_Climate_Base *>(owner());
}

void CZT_Gui_Control_Popup_Climate_Setpoint::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Kovr::layout_frame(size);
    set_grid(4, 6, 10);
    // Both icon cells lie in the upper corners of the dial's four-by-four block. The dial is
    // hit-tested as a rectangle, so a tap on an icon counts as a tap on the dial.
    m_rect_window = cell_rect_f(0, 0, 1, 1, -1);
    m_rect_heat_cool = cell_rect_f(0, 3, 1, 1, -1);
    m_rect_dial = cell_rect_f(0, 0, 4, 4, -1);
    for (int i = 0; i < 4; ++i)
        m_rect_button[i] = cell_rect_f(4, i, 1, 1, 10);
    m_rect_ok = cell_rect_f(5, 1, 1, 2, -1);
}

void CZT_Gui_Control_Popup_Climate_Setpoint::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_Gui_Control_Popup_Base_Kovr::on_message(msg, data);
    if (msg && msg->id == zt_msg::k_block_settings)
        update();
}

void CZT_Gui_Control_Popup_Climate_Setpoint::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Hausstatus_Climate_Base *t = climate();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.setFont(t->m_font);
    draw_frame(&p, t->m_color_popup_title, t->m_color_popup_bg, t->m_caption);
    p.setOpacity(1.0);
    if (window_open())
        t->draw_pixmap(p, m_rect_window, m_pixmap_window, Qt::AlignCenter, true, 0);
    bool heating = false;
    if (heat_cool_icon(&heating))
        t->draw_pixmap(p, m_rect_heat_cool, heating ? m_pixmap_heat : m_pixmap_cool, Qt::AlignCenter, true, 0);
    t->draw_dial(p, m_rect_dial, true);
    paint_buttons(p);
    draw_button_f(&p, m_rect_ok, t->m_color_popup_bg, t->m_color_popup_title, t->m_color_popup_text,
                  QStringLiteral("OK"), false, 2, 6);
}

void CZT_Gui_Control_Popup_Climate_Setpoint::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mousePressEvent(event);
    // Checked after the base handler, so a popup that is no longer visible by then starts no
    // gesture.
    if (!climate() || !isVisible())
        return;
    m_point_press = event->localPos().toPoint();
    m_drag.press(m_point_press);
    pressed(m_point_press);
    update();
}

void CZT_Gui_Control_Popup_Climate_Setpoint::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    CZT_Gui_Control_App_Hausstatus_Climate_Base *t = climate();
    if (!t)
        return;
    // Each step builds on the tile's current set point: at 21.0 with a step of 0.5, Up sets 21.5.
    // Again sets the unchanged value once more.
    const double sp = t->current_set_point();
    switch (m_drag.move(event->localPos().toPoint(), m_rect_dial, host()->play())) {
    case ZT_Climate_Drag::Up:
        t->set_set_point(sp + t->m_step);
        break;
    case ZT_Climate_Drag::Down:
        t->set_set_point(sp - t->m_step);
        break;
    case ZT_Climate_Drag::Again:
        t->set_set_point(sp);
        break;
    case ZT_Climate_Drag::None:
        return;
    }
    update();
}

// Ends a press without judging it as a tap, unlike mouseReleaseEvent(): neither the keypad nor
// tapped() is reached.
void CZT_Gui_Control_Popup_Climate_Setpoint::end_press()
{
    m_drag.reset();
    m_point_press = QPoint();
    released();
}

void CZT_Gui_Control_Popup_Climate_Setpoint::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mouseReleaseEvent(event);
    if (!climate())
        return;
    // A drag never counts as a tap.
    if (!m_drag.dragged()) {
        const QPoint pt = event->localPos().toPoint();
        if (m_rect_dial.contains(pt))
            open_keypad();
        else
            tapped(pt);
    }
    // The gesture may be cleared only now, since the tap decision above depends on it.
    m_drag.reset();
    m_point_press = QPoint();
    released();
    update();
}

QString CZT_Gui_Control_Popup_Climate_Setpoint::keypad_text(double value) const
{
    return ZT_Keypad_Reader::full_text(value);
}

// Expects climate() to be non-null, which mouseReleaseEvent() has checked. The keypad is created
// on first use and connected just then, so reopening it adds no second connection; its text is
// refilled from the current set point at each opening.
void CZT_Gui_Control_Popup_Climate_Setpoint::open_keypad()
{
    CZT_Gui_Control_App_Hausstatus_Climate_Base *t = climate();
    if (!m_keypad) {
        m_keypad = new CZT_Gui_Control_Popup_Keyboard_10(t);
        connect(m_keypad.data(), &CZT_Gui_Control_Popup_Keyboard_10::signal_ok, this,
                &CZT_Gui_Control_Popup_Climate_Setpoint::slot_keyboard_ok);
    }
    m_keypad->m_str_input = keypad_text(t->current_set_point());
    m_keypad->m_str_suffix = QStringLiteral(" °");
    m_keypad->m_str_tag = QString::fromLatin1(k_climate_keypad_tag);
    m_keypad->show_keyboard();
}

void CZT_Gui_Control_Popup_Climate_Setpoint::slot_keyboard_ok()
{
    CZT_Gui_Control_App_Hausstatus_Climate_Base *t = climate();
    // The tag set in open_keypad() must still be there for the input to count as a set point.
    // Where number() yields no value, 0.0 is passed on.
    if (t && m_keypad && m_keypad->m_str_tag == QLatin1String(k_climate_keypad_tag))
        t->set_set_point(ZT_Keypad_Reader::number(m_keypad->m_str_input).value_or(0.0));
    update();
}
