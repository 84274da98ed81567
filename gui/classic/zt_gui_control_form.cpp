/*
 * Draws one of seven shapes in its off or on colours, with an optional text and formatted value.
 * When it is operable, a tap in play mode writes the value of the opposite state. paintEvent puts
 * the origin in the widget's centre with rotation and zoom applied and sets pen and brush;
 * draw_shape then works in coordinates around that point. on_port_value and apply_properties both
 * renew the value text, which paintEvent only reads. While the control is not operable, mouse
 * events are first offered to classic_display_only_event and reach the base class if that declines
 * them.
 */
#include "gui/classic/zt_gui_control_form.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/framework/zt_gui_host.h"

namespace {

const char k_form_ctx[] = "CZT_Gui_Control_Form";

const ZT_Classic_Param_Decl k_form_params[] = {
    {3, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_Form", "Form"), "3"},
    {5, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_Form", "Text"), ""},
    {4, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_Form", "Format"), "%d%%"},
    {2, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_Form", "Faktor"), "1"},
    {2, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_Form", "Offset"), "0"},
    {2, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_Form", "Wert ein"), "1"},
    {2, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_Form", "Wert aus"), "0"},
    {1, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_Form", "Text anzeigen"), "0"},
    {1, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_Form", "Bedienung"), "0"},
    {2, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_Form", "Linie"), "2"},
    {2, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_Form", "Rundung"), "0"},
    {6, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_Form", "Hintergrund aus"), "000000"},
    {6, 12, QT_TRANSLATE_NOOP("CZT_Gui_Control_Form", "Hintergrund ein"), "0000FF"},
    {6, 13, QT_TRANSLATE_NOOP("CZT_Gui_Control_Form", "Linie aus"), "FFFFFF"},
    {6, 14, QT_TRANSLATE_NOOP("CZT_Gui_Control_Form", "Linie ein"), "FFFFFF"},
    {2, 15, QT_TRANSLATE_NOOP("CZT_Gui_Control_Form", "Rotation"), "0"},
    {2, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_Form", "Zoom"), "100"},
};

// Listed in the order of the cases in draw_shape; property_rows offers them in this order.
const char *const k_form_shapes[] = {
    QT_TRANSLATE_NOOP("CZT_Gui_Control_Form", "Linie horizontal"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_Form", "Linie vertikal"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_Form", "Rechteck"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_Form", "Kreis"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_Form", "Dreieck"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_Form", "Pfeil"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_Form", "Dreieck/Kreis"),
};

ZT_Property_Row form_range_row(const QString &group, int param, double min, double max)
{
    ZT_Property_Row r(group, param, ZT_Property_Editor::Spinbox);
    r.min = min;
    r.max = max;
    r.decimals = 0;
    return r;
}

QPolygonF form_polygon(std::initializer_list<QPointF> points)
{
    QPolygonF poly;
    for (const QPointF &pt : points)
        poly << pt;
    return poly;
}

} // namespace

// Returns the arrow's outline around the origin and an extra transform to put before the painter's
// own. The shape depends on the rotation because the painter is already turned when the arrow is
// drawn. A result with drawn unset has to be skipped by the caller.
CZT_Gui_Control_Form::Arrow_Shape CZT_Gui_Control_Form::arrow_shape(int w_control, int h_control, int l,
                                                                    float rotation)
{
    Arrow_Shape a;
    const float w = float(w_control - 2 * l);
    const float h = float(h_control - 2 * l);
    // A box with no area inside the line has no arrow (and no w / h).
    if (!(w > 0 && h > 0))
        return a;
    a.drawn = true;
    const float hx = w / 2, hy = h / 2, qx = w / 4, qy = h / 4;
    // Points up: the tip is at the top, the head takes the upper quarter of the height and the
    // shaft is half as wide as the head.
    const QPolygonF up = form_polygon({{0, -hy}, {-hx, -qy}, {-qx, -qy}, {-qx, hy}, {qx, hy}, {qx, -qy},
                                       {hx, -qy}, {0, -hy}});
    // Rotations are compared exactly, so 90 lands here while 89 takes the last branch. The extra
    // quarter turn adds to the painter's own: 90 and 90 make a half turn, which keeps the
    // outline's width along the control's width and its height along the height.
    if (rotation == 90.0f || rotation == -90.0f || rotation == 270.0f) {
        a.extra.rotate(90);
        a.polygon = up;
    } else if (rotation == 0.0f || rotation == 180.0f || rotation == -180.0f) {
        // Points right and spans the full inner box. With the numbers above it starts at x -50,
        // the head begins at 25 and the tip is at 50, 0.
        a.polygon = form_polygon({{-hx, -qy}, {hx - qx, -qy}, {hx - qx, -hy}, {hx, 0}, {hx - qx, hy},
                                  {hx - qx, qy}, {-hx, qy}});
    } else {
        // Both axes get the same factor, so the arrow keeps its proportions and its length becomes
        // w. An inner box of 50 by 100 gives 0.5, and the arrow is 25 wide and 50 long.
        if (h != w)
            a.extra.scale(w / h, w / h);
        a.polygon = up;
    }
    return a;
}

CZT_Gui_Control_Form::CZT_Gui_Control_Form(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
    declare_addr(0, tr("Wert"));
    declare_addr(1, tr("Wert RM"));
    classic_declare_params(this, k_form_ctx, k_form_params);
}

void CZT_Gui_Control_Form::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    m_shape = classic_leading_int(get_param(0));
    m_str_text = classic_shown_text(this, get_param(1));
    m_str_format = get_param(2);
    m_factor = classic_leading_number(get_param(3));
    m_offset = classic_leading_number(get_param(4));
    m_value_on = classic_leading_number(get_param(5));
    m_value_off = classic_leading_number(get_param(6));
    m_show_text = classic_leading_int(get_param(7));
    m_operable = classic_leading_int(get_param(8));
    m_line_width = classic_pixels(get_param(9));
    m_radius = classic_pixels(get_param(10));
    m_color_bg_off = parse_color_hex(get_param(11));
    m_color_bg_on = parse_color_hex(get_param(12));
    m_color_line_off = parse_color_hex(get_param(13));
    m_color_line_on = parse_color_hex(get_param(14));
    m_rotation = classic_whole_float(get_param(15));
    m_zoom = classic_whole_float(get_param(16));
    // Needs the new format, factor and offset, so it comes after they are read.
    format_value_text();
    update();
}

void CZT_Gui_Control_Form::format_value_text()
{
    // A refused format gives an empty value text.
    m_str_value = m_str_format.isEmpty() ? QString() : format_value(0, m_str_format, m_factor, m_offset);
}

QList<ZT_Property_Row> CZT_Gui_Control_Form::property_rows() const
{
    QList<ZT_Property_Row> rows;
    const QString f = tr("Form");
    ZT_Property_Row shape(f, 0, ZT_Property_Editor::Combobox);
    for (const char *n : k_form_shapes)
        shape.items << tr(n);
    rows.append(shape);
    classic_add_rows(rows, f, {1, 2, 3, 4, 5, 6, 7, 8});
    const QString d = tr("Darstellung");
    rows.append(form_range_row(d, 9, 0, 2147483647.0));
    rows.append(form_range_row(d, 10, 0, 2147483647.0));
    classic_add_rows(rows, d, {11, 12, 13, 14});
    rows.append(form_range_row(d, 15, -360, 360));
    // The range starts at 1 because a shape scaled to 0 would vanish.
    rows.append(form_range_row(d, 16, 1, 100));
    return rows;
}

void CZT_Gui_Control_Form::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    classic_build_property_page(dlg, this, property_rows());
}

void CZT_Gui_Control_Form::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control::on_port_value(entry, index, value);
    // The index is not tested, so a value from either address is taken.
    m_value = value;
    if (index == 1)
        classic_store_feedback(this, 0, value);
    // Comes after the feedback step because the text is made for link 0, the link that step was
    // given the value for.
    format_value_text();
    update();
}

void CZT_Gui_Control_Form::update_cursor()
{
    if (host()->play() && m_operable) {
        // m_cursor remembers the shape that was set, so repeated calls do not set it again. The
        // two have to change together.
        if (m_cursor != Qt::PointingHandCursor) {
            m_cursor = Qt::PointingHandCursor;
            setCursor(Qt::PointingHandCursor);
        }
        return;
    }
    CZT_Gui_Control::update_cursor();
}

void CZT_Gui_Control_Form::set_on_state(bool on)
{
    CZT_Gui_Control::set_on_state(on);
    // The value becomes 1 or 0 whatever "Wert ein" and "Wert aus" hold, and the value text is not
    // made anew.
    m_value = on ? 1.0 : 0.0;
    update();
}

void CZT_Gui_Control_Form::on_click(QPoint pos)
{
    (void)pos;
    // The empty link is tested before the lookup. A tap does nothing unless play mode, operation
    // and a known address come together.
    if (!host()->play() || !m_operable || get_addr(0).is_null() || !host()->find_addr(get_addr(0)))
        return;
    // The look follows the value coming back, not the tap.
    write_addr_value(0, is_on() ? m_value_off : m_value_on);
}

void CZT_Gui_Control_Form::take_address_name(ZT_Addr_Db *entry)
{
    const QString name = classic_take_name(this, entry, {1});
    if (!name.isEmpty())
        m_str_text = name;
}

// Rectangle, circle, triangle and arrow use the pen and brush set by paintEvent. The lines and the
// triangle with circle set their own, between save and restore. A shape number without a case
// draws nothing.
void CZT_Gui_Control_Form::draw_shape(QPainter &p, int w, int h)
{
    const int l = m_line_width;
    const bool on = is_on();
    const QColor line = on ? m_color_line_on : m_color_line_off;
    const QColor bg = on ? m_color_bg_on : m_color_bg_off;
    // The halves are whole numbers, so an odd width is split unevenly: 101 runs from -50 to 51.
    const QRectF box(-(w / 2), -(h / 2), w, h);
    switch (m_shape) {
    case Line_Hor:
    case Line_Ver: {
        // Lines always show, one pixel wide at line width 0.
        p.save();
        // A pen of its own is needed because paintEvent sets NoPen at line width 0, which would
        // make the line vanish.
        p.setPen(QPen(line, l, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        p.setBrush(bg);
        if (m_shape == Line_Hor) {
            const int a = int(float(w) * 0.5f - float(l / 2));
            p.drawLine(QLine(-a, 0, a, 0));
        } else {
            const int b = int(float(h) * 0.5f - float(l / 2));
            p.drawLine(QLine(0, -b, 0, b));
        }
        p.restore();
        break;
    }
    case Rectangle:
        p.drawRoundedRect(box.adjusted(l / 2, l / 2, -(l / 2), -(l / 2)), m_radius, m_radius, Qt::AbsoluteSize);
        break;
    case Circle: {
        const float r = qMin(float(w) * 0.5f, float(h) * 0.5f) - float(qMax(1, l / 2));
        p.drawEllipse(QPointF(0, 0), r, r);
        break;
    }
    case Triangle: {
        const float hx = float(w - 4 * l) * 0.5f;
        const float hy = float(h - 4 * l) * 0.5f;
        p.drawPolygon(form_polygon({{0, -hy}, {hx, hy}, {-hx, hy}, {0, -hy}}), Qt::OddEvenFill);
        break;
    }
    case Arrow: {
        const Arrow_Shape a = arrow_shape(w, h, l, m_rotation);
        // Leaves before save, so that save and restore stay paired.
        if (!a.drawn)
            break;
        p.save();
        // true multiplies the extra transform onto the present one; without it the centring,
        // rotation and zoom from paintEvent would be lost.
        p.setTransform(a.extra, true);
        p.drawPolygon(a.polygon, Qt::OddEvenFill);
        p.restore();
        break;
    }
    case Triangle_Circle: {
        p.save();
        p.setPen(QPen(m_color_line_off, l, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The circle keeps the off colours in both states, and the triangle alone shows the on
        // state. When off, the triangle is drawn with the circle's pen and brush.
        p.setBrush(m_color_bg_off);
        const float r = qMin(float(w) * 0.5f, float(h) * 0.5f) - float(l);
        p.drawEllipse(QPointF(0, 0), r, r);
        const float t = qMin(float(w - 4 * l) * 0.5f, float(h - 4 * l) * 0.5f);
        if (on) {
            p.setPen(QPen(m_color_line_on, l, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            p.setBrush(m_color_bg_on);
        }
        p.drawPolygon(form_polygon({{0, -t}, {t, t / 4}, {-t, t / 4}, {0, -t}}), Qt::OddEvenFill);
        p.restore();
        break;
    }
    default:
        break;
    }
}

void CZT_Gui_Control_Form::paintEvent(QPaintEvent *event)
{
    const int w = width();
    const int h = height();
    const int l = m_line_width;
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(float(m_record.m_transparenz) / 100.0f);
        // Has to come before the drawing below, as the shape and the text rectangle are both given
        // around the centre. The text therefore turns and scales with the shape.
        classic_centre_transform(p, w, h, m_rotation, m_zoom);
        p.setFont(m_font);
        const bool on = is_on();
        const QColor line = on ? m_color_line_on : m_color_line_off;
        p.setPen(QPen(line, l, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(on ? m_color_bg_on : m_color_bg_off);
        // Overrides the pen just set, since Qt would draw width 0 as a one pixel line.
        if (l < 1)
            p.setPen(Qt::NoPen);
        if (m_record.m_transparenz < 1)
            p.setBrush(Qt::NoBrush);
        draw_shape(p, w, h);
        if (m_show_text) {
            // The text keeps full opacity however faint the shape is.
            p.setOpacity(1.0);
            p.setPen(QPen(line, l, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            p.setBrush(Qt::NoBrush);
            const int e = l == 0 ? 1 : 2 * l;
            // Text and value are joined without a separator, so a gap between them has to be part
            // of the text or the format.
            draw_text(p, m_str_text + m_str_value, QRect(-(w / 2) + e, -(h / 2) + e, w - 2 * e, h - 2 * e));
        }
    }
    CZT_Gui_Control::paintEvent(event);
}

bool CZT_Gui_Control_Form::lets_events_through(QMouseEvent *event)
{
    // An operable control stops at the first test and handles its own events. m_pass is shared by
    // press, move and release, so the three handlers below all have to ask here.
    return !m_operable && classic_display_only_event(this, m_pass, event);
}

void CZT_Gui_Control_Form::mousePressEvent(QMouseEvent *event)
{
    if (!lets_events_through(event))
        CZT_Gui_Control::mousePressEvent(event);
}

void CZT_Gui_Control_Form::mouseReleaseEvent(QMouseEvent *event)
{
    if (!lets_events_through(event))
        CZT_Gui_Control::mouseReleaseEvent(event);
}

void CZT_Gui_Control_Form::mouseMoveEvent(QMouseEvent *event)
{
    if (!lets_events_through(event))
        CZT_Gui_Control::mouseMoveEvent(event);
}
