/*
 * Shows the value of link 0 as a pointer on a round dial with a text line. on_port_value renews
 * the text and hands the scaled value to setValue, which sets a target; tick then calls animate
 * until m_shown has reached it. apply_properties reads the parameters and sets the dial's
 * geometry, which the setters can change afterwards. Painting works in a square of 256 units
 * around the centre, with angles in degrees running clockwise from three o'clock, so 90 is the
 * bottom.
 */
#include "gui/classic/zt_gui_control_analoganzeige.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/framework/zt_bounded_number.h"
#include "gui/framework/zt_value_scaling.h"

namespace {

const char k_gauge_ctx[] = "CZT_Gui_Control_Analoganzeige";

const ZT_Classic_Param_Decl k_gauge_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_Analoganzeige", "Text"), ""},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_Analoganzeige", "Hintergrund"), "191919"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_Analoganzeige", "Linie Farbe"), "FFFFFF"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_Analoganzeige", "Schrift"), "FFFFFF"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_Analoganzeige", "Zeiger"), "FF0000"},
    {2, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_Analoganzeige", "Linie Stärke"), "2"},
    {2, 12, QT_TRANSLATE_NOOP("CZT_Gui_Control_Analoganzeige", "Faktor Schriftgröße Kreis"), "1"},
    {2, 13, QT_TRANSLATE_NOOP("CZT_Gui_Control_Analoganzeige", "Faktor Schriftgröße Text"), "1"},
    {1, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_Analoganzeige", "0-360 Grad"), "0"},
    {2, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_Analoganzeige", "Minimum"), "0"},
    {2, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_Analoganzeige", "Maximum"), "100"},
    {4, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_Analoganzeige", "Format"), "0"},
    {2, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_Analoganzeige", "Faktor"), "1"},
    {2, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_Analoganzeige", "Offset"), "0"},
};

// 10/1 + 10/2 + ... + 10/10: step k moves (10 / k) / this of the distance.
double gauge_step_sum()
{
    // The sum is about 29.29, so step 1 covers some 34 percent of the way, step 2 about 17 and
    // step 10 about 3.4.
    double s = 0;
    for (int k = 1; k <= CZT_Gui_Control_Analoganzeige::k_animation_steps; ++k)
        s += 10.0 / k;
    return s;
}

// Factor 0 means the default of 17; otherwise the factor scales 17.92, so 2 gives 35.84 before the
// conversion to int. The painter is scaled to dial units, so the font grows with the control.
int gauge_font_pixels(double factor)
{
    // Within the dial's 256 units.
    return factor == 0.0 ? 17 : zt_to_int(factor * 17.92, 1, 256, 17);
}

} // namespace

CZT_Gui_Control_Analoganzeige::CZT_Gui_Control_Analoganzeige(CZT_Gui_Control_Container *container,
                                                             const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
    declare_addr(0, tr("Wert"));
    classic_declare_params(this, k_gauge_ctx, k_gauge_params);
    set_full_circle(false);
}

void CZT_Gui_Control_Analoganzeige::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    m_text = tr(get_param(0).toUtf8().constData());
    m_color_bg = parse_color_hex(get_param(1));
    m_color_line = parse_color_hex(get_param(2));
    m_color_text = parse_color_hex(get_param(3));
    m_color_pointer = parse_color_hex(get_param(4));
    m_line_width = zt_line_width(classic_leading_int(get_param(5)), 256, 256);
    m_circle_font_factor = classic_whole_number(get_param(12));
    m_text_font_factor = classic_whole_number(get_param(13));
    m_full_circle_setting = classic_leading_int(get_param(6));
    m_min = classic_leading_number(get_param(7));
    m_max = classic_leading_number(get_param(8));
    m_factor = classic_leading_number(get_param(10));
    m_offset = classic_leading_number(get_param(11));
    m_format = get_param(9);
    m_text = unescape_text(m_text);
    // Has to come before the label step, which needs m_major_count. Counts and angles changed
    // through the setters are overwritten here.
    set_full_circle(m_full_circle_setting != 0);
    // An empty or reversed range is replaced as a whole: 50 to 50 becomes 0 to 100.
    if (m_max <= m_min) {
        m_min = 0;
        m_max = 100;
    }
    // 0 to 100 gives 10 with the 11 labels of the open dial and 12.5 with the 9 of the full
    // circle.
    m_label_step = (m_max - m_min) / (m_major_count - 1);
    // A new gauge starts at its minimum.
    if (!m_started) {
        // A later property change leaves the pointer at its value, and pointer_angle keeps it
        // within the new range.
        m_shown = m_target = m_min;
        m_started = true;
    }
    update_display_text();
    update();
}

void CZT_Gui_Control_Analoganzeige::update_display_text()
{
    // A format without a conversion shows the caption alone for a number
    // (texts, times and dates show as they are).
    const int typ = get_addr_db(0).m_data_typ;
    const bool as_text = typ == 15 || typ == 3 || typ == 4;
    if (m_format.isEmpty() || (!as_text && zt_format_conversion(m_format.toUtf8()) == '%'))
        m_display_text = m_text;
    else
        m_display_text = m_text + format_value(0, m_format, m_factor, m_offset);
}

QList<ZT_Property_Row> CZT_Gui_Control_Analoganzeige::property_rows() const
{
    QList<ZT_Property_Row> rows;
    const QString look = tr("Darstellung");
    classic_add_rows(rows, look, {0, 1, 2, 3, 4, 5});
    for (int p : {12, 13}) {
        ZT_Property_Row r(look, p, ZT_Property_Editor::Spinbox);
        r.min = -2147483648.0;
        r.max = 2147483647.0;
        r.decimals = 2;
        r.step = 0.1;
        rows.append(r);
    }
    classic_add_rows(rows, tr("Wert"), {6, 7, 8, 9, 10, 11});
    return rows;
}

void CZT_Gui_Control_Analoganzeige::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    classic_build_property_page(dlg, this, property_rows());
}

void CZT_Gui_Control_Analoganzeige::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control::on_port_value(entry, index, value);
    update_display_text();
    update();
    // The pointer agrees with the text line: (v + offset) x factor.
    setValue(zt_value_to_bus(value, m_offset, m_factor));
}

void CZT_Gui_Control_Analoganzeige::setValue(double value)
{
    // Only the lower end is cut here. A value above the maximum stays in m_target, and
    // pointer_angle stops the pointer at the end of the scale: 150 on 0 to 100 is painted as 100.
    m_target = value < m_min ? m_min : value;
    if (!m_animated) {
        m_shown = m_target;
        update();
        return;
    }
    // The distance counts from where the pointer is now, so a value arriving in mid-move starts
    // ten new steps from there without a jump.
    m_animation_step = 0;
    m_animation_distance = m_target - m_shown;
    if (!m_animation.running())
        m_animation.arm(1, 1);
    update_tick();
}

void CZT_Gui_Control_Analoganzeige::animate()
{
    // A move from 0 to 100 shows about 34.1 after step 1, 51.2 after step 2 and 62.6 after step 3.
    // The last step sets the target itself, so no rounding error remains.
    const int k = ++m_animation_step;
    static const double sum = gauge_step_sum();
    m_shown += m_animation_distance * (10.0 / k) / sum;
    if (k >= k_animation_steps) {
        m_animation.stop();
        m_shown = m_target;
    }
    update();
}

void CZT_Gui_Control_Analoganzeige::tick(int ms)
{
    CZT_Gui_Control::tick(ms);
    // The test of ms comes first, so ticks of other periods do not advance the countdown.
    if (ms == 100 && m_animation.tick())
        animate();
}

void CZT_Gui_Control_Analoganzeige::restart_animation()
{
    setValue(m_target);
}

// Spreads the sweep and the range over the spaces between the labels, one fewer than there are
// labels: 270 degrees with 11 labels give 27. It must follow a change of sweep, label count or
// range.
void CZT_Gui_Control_Analoganzeige::update_angles()
{
    m_major_angle = m_sweep / (m_major_count - 1);
    m_major_angle_rad = qDegreesToRadians(m_major_angle);
    m_label_step = (m_max - m_min) / (m_major_count - 1);
}

// Sets the angles and counts together: the full circle begins and ends at the bottom, the open
// dial begins at the lower left. 360 / 8 gives the 45 and 270 / 10 the 27. m_label_step is left to
// apply_properties, which works it out afterwards.
void CZT_Gui_Control_Analoganzeige::set_full_circle(bool on)
{
    m_full_circle = on;
    m_start_angle = on ? 90 : 135;
    m_sweep = on ? 360 : 270;
    m_major_count = on ? 9 : 11;
    m_minor_count = on ? 11 : 8;
    if (!on)
        m_gap = 90;
    m_major_angle = on ? 45 : 27;
    m_major_angle_rad = qDegreesToRadians(m_major_angle);
    update();
}

void CZT_Gui_Control_Analoganzeige::set_major_count(double count)
{
    // Two labels at least: the angle between them divides by count - 1.
    m_major_count = qMax(2.0, count);
    update_angles();
    update();
}

void CZT_Gui_Control_Analoganzeige::set_minor_count(double count)
{
    m_minor_count = qMax(0.0, count);
    update();
}

void CZT_Gui_Control_Analoganzeige::set_gap(double gap)
{
    // The gap is centred on the bottom: 60 degrees give a start of 120 and a sweep of 300. The
    // label count stays, so 11 labels then stand 30 degrees apart.
    m_gap = gap;
    m_start_angle = 90 + gap / 2;
    m_sweep = 360 - gap;
    update_angles();
    update();
}

void CZT_Gui_Control_Analoganzeige::set_text_position(double fraction)
{
    // 0 is the centre and 1 lies 115 units below it; the initial 86.25 is a fraction of 0.75.
    m_text_position = 115.0 * qBound(0.0, fraction, 1.0);
    update();
}

void CZT_Gui_Control_Analoganzeige::set_label_format(const QByteArray &format)
{
    m_label_format = format.size() < 2 ? QByteArray("%.0f") : format;
    update();
}

void CZT_Gui_Control_Analoganzeige::set_range(double min, double max)
{
    // The negated test also catches NaN, for which the comparison is false. Target and shown value
    // are not touched.
    if (!(min < max)) {
        min = 0;
        max = 100;
    }
    m_min = min;
    m_max = max;
    update_angles();
    update();
}

void CZT_Gui_Control_Analoganzeige::set_minimum(double min)
{
    set_range(min, m_max);
}

void CZT_Gui_Control_Analoganzeige::set_maximum(double max)
{
    set_range(m_min, max);
}

void CZT_Gui_Control_Analoganzeige::set_animated(bool on)
{
    m_animated = on;
    if (!on && m_animation.running()) {
        m_animation.stop();
        // The countdown no longer runs, so the pointer has to jump to where the remaining steps
        // would have taken it.
        m_shown = m_target;
        update();
    }
}

void CZT_Gui_Control_Analoganzeige::take_address_name(ZT_Addr_Db *entry)
{
    CZT_Gui_Control::take_address_name(entry);
    const QString name = classic_dropped_name(entry);
    if (name.isEmpty())
        return;
    m_record.m_list_param[0].m_str_value = name.toUtf8();
    m_text = name;
    update();
}

void CZT_Gui_Control_Analoganzeige::mousePressEvent(QMouseEvent *event)
{
    // When this returns true the base class does not see the event. The three mouse handlers share
    // m_pass.
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mousePressEvent(event);
}

void CZT_Gui_Control_Analoganzeige::mouseReleaseEvent(QMouseEvent *event)
{
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mouseReleaseEvent(event);
}

void CZT_Gui_Control_Analoganzeige::mouseMoveEvent(QMouseEvent *event)
{
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mouseMoveEvent(event);
}

double CZT_Gui_Control_Analoganzeige::pointer_angle() const
{
    // On 0 to 100 a value of 50 gives 50 x 2.7 + 135 = 270 on the open dial, straight up; 25 gives
    // 25 x 3.6 + 90 = 180 on the full circle, to the left.
    const double v = qMax(m_min, qMin(m_shown, m_max));
    const double per = m_max == m_min ? 0.0 : m_sweep / (m_max - m_min);
    if (m_max < m_min)
        return 135.0;
    return (v - m_min) * per + (m_full_circle ? 90.0 : 135.0);
}

void CZT_Gui_Control_Analoganzeige::paint_dial()
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Applies to the dial face and the centre point; ticks, labels and text set 1.0 for
    // themselves.
    p.setOpacity(m_record.m_transparenz / 100.0);
    const QPen line(m_color_line, m_line_width);
    p.setPen(line);
    // Rounded down to an even number of pixels, 301 to 300. The scaling then makes 256 units fill
    // that side.
    const int side = qMin(width(), height()) / 2 * 2;
    p.translate(width() / 2, height() / 2);
    p.scale(side / 256.0, side / 256.0);

    p.setBrush(m_color_bg);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(QPoint(-122, -122), QPoint(121, 121)));
    p.setPen(line);
    p.setBrush(Qt::black);
    p.drawPoint(0, 0);

    p.save();
    p.setOpacity(1.0);
    p.rotate(m_start_angle);
    p.setPen(QPen(m_color_line, m_line_width, Qt::SolidLine, Qt::SquareCap));
    const int minor = int(m_minor_count);
    // Each space between long ticks holds m_minor_count short ones: 10 x 8 + 11 = 91 ticks, every
    // ninth long, 270 / 90 = 3 degrees apart.
    const int n = int((m_major_count - 1) * m_minor_count + m_major_count);
    for (int i = 0; i < n; ++i) {
        if (minor == 0 || i % (minor + 1) == 0)
            p.drawLine(110, 0, 100, 0);
        else
            p.drawLine(110, 0, 107, 0);
        if (n > 1)
            p.rotate(m_sweep / (n - 1));
    }
    p.restore();

    p.save();
    p.setOpacity(1.0);
    p.setPen(m_color_text);
    QFont f = m_font;
    f.setPixelSize(gauge_font_pixels(m_circle_font_factor));
    p.setFont(f);
    const QFontMetrics fm(f);
    const double start = qDegreesToRadians(m_start_angle);
    const QString fmt = QString::fromUtf8(m_label_format);
    for (int i = 0; i < int(m_major_count); ++i) {
        // The full circle's last label stands where the first would.
        if (m_full_circle && i == 0)
            continue;
        // Cosine and sine place the labels without rotating the painter, so they stay upright.
        // Label 5 of the open dial is at 135 + 5 x 27 = 270 degrees, 70 units above the centre.
        const double a = start + i * m_major_angle_rad;
        const QString label = format_number(m_min + i * m_label_step, fmt, true, 1.0, 0.0, 17);
        const int w = fm.horizontalAdvance(label);
        const int h = fm.height();
        p.drawText(QPoint(int(70 * std::cos(a)) - w / 2, int(70 * std::sin(a)) + h / 4), label);
    }
    p.restore();

    if (!m_display_text.isEmpty()) {
        p.save();
        p.setPen(m_color_text);
        p.setOpacity(1.0);
        QFont t = m_font;
        t.setPixelSize(gauge_font_pixels(m_text_font_factor));
        p.setFont(t);
        const QFontMetrics tm(t);
        p.drawText(QPointF(-tm.horizontalAdvance(m_display_text) / 2, tm.height() / 4 + m_text_position),
                   m_display_text);
        p.restore();
    }
}

void CZT_Gui_Control_Analoganzeige::paint_pointer()
{
    QPainter p(this);
    p.setOpacity(1.0);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = qMin(width(), height());
    p.translate(width() / 2, height() / 2);
    p.scale(side / 256.0, side / 256.0);
    p.save();
    p.rotate(pointer_angle());
    p.setBrush(m_color_pointer);
    // The needle lies along the x axis, tip at 100 and tail at -30, so the rotation alone turns it
    // to its angle.
    const QPoint needle[] = {QPoint(0, -2), QPoint(100, 0), QPoint(0, 2), QPoint(-30, 5), QPoint(-30, -5)};
    p.drawConvexPolygon(needle, 5);
    p.setBrush(Qt::black);
    p.drawEllipse(QRect(QPoint(-5, -5), QPoint(4, 4)));
    p.restore();
}

void CZT_Gui_Control_Analoganzeige::paintEvent(QPaintEvent *event)
{
    // Each of the two painters ends with its function, as a widget takes one active painter at a
    // time. The pointer comes second so that it lies over ticks and labels.
    paint_dial();
    paint_pointer();
    CZT_Gui_Control::paintEvent(event);
}
