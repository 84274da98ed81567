/*
 * Paints two kinds of label that take no input of their own: a fixed text, and a prefix with a
 * formatted value. In both, apply_properties() parses the parameters into members and paintEvent()
 * draws from those members alone. The value label also rebuilds its value text whenever its
 * address receives a value. Both painters move the origin to the centre of the control first, so
 * their rectangles run from minus half to plus half of the size.
 */
#include "gui/classic/zt_gui_control_label.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/framework/zt_gui_host.h"

namespace {

const char k_label_text_ctx[] = "CZT_Gui_Control_Label_Text";
const char k_label_value_ctx[] = "CZT_Gui_Control_Label_Value";

// The second field is the parameter number used by apply_properties() and property_rows(). The
// numbers have a gap (there is no 2), so they must not be taken for positions in the table.
const ZT_Classic_Param_Decl k_label_text_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_Label_Text", "Text"), "Text"},
    {2, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_Label_Text", "Linie außen"), "0"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_Label_Text", "Hintergrund"), "191919"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_Label_Text", "Schrift/Linie"), "FFFFFF"},
    {2, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_Label_Text", "Rotation"), "0"},
    {2, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_Label_Text", "Zoom"), "100"},
};

// Number 5 is absent here, and the frame colour has number 11, away from the other colours. The
// default prefix is marked for translation as well as the captions.
const ZT_Classic_Param_Decl k_label_value_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_Label_Value", "Text"),
     QT_TRANSLATE_NOOP("CZT_Gui_Control_Label_Value", "Wert: ")},
    {4, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_Label_Value", "Format"), "%d%%"},
    {2, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_Label_Value", "Faktor"), "1"},
    {2, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_Label_Value", "Offset"), "0"},
    {2, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_Label_Value", "Linie außen"), "0"},
    {6, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_Label_Value", "Hintergrund"), "191919"},
    {6, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_Label_Value", "Schrift"), "FFFFFF"},
    {2, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_Label_Value", "Rotation"), "0"},
    {2, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_Label_Value", "Zoom"), "100"},
    {1, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_Label_Value", "Wert rechts"), "0"},
    {6, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_Label_Value", "Rahmen"), "2D2D2D"},
};

// Spin box row for whole numbers between min and max.
ZT_Property_Row label_range_row(const QString &group, int param, double min, double max)
{
    ZT_Property_Row r(group, param, ZT_Property_Editor::Spinbox);
    r.min = min;
    r.max = max;
    r.decimals = 0;
    return r;
}

} // namespace

CZT_Gui_Control_Label_Text::CZT_Gui_Control_Label_Text(CZT_Gui_Control_Container *container,
                                                       const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
    classic_declare_params(this, k_label_text_ctx, k_label_text_params);
}

// The text passes through classic_shown_text(), so m_str_text may differ from the stored
// parameter. Painting uses the member, which is why a parameter change shows only after this has
// run.
void CZT_Gui_Control_Label_Text::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    m_str_text = classic_shown_text(this, get_param(0));
    m_line_width = classic_pixels(get_param(1));
    m_color_bg = parse_color_hex(get_param(3));
    m_color_text = parse_color_hex(get_param(4));
    m_rotation = classic_whole_float(get_param(5));
    m_zoom = classic_whole_float(get_param(6));
    update();
}

QList<ZT_Property_Row> CZT_Gui_Control_Label_Text::property_rows() const
{
    const QString g = tr("Darstellung");
    QList<ZT_Property_Row> rows;
    classic_add_rows(rows, g, {0, 1, 3, 4});
    rows.append(label_range_row(g, 5, 0, 360));
    rows.append(label_range_row(g, 6, 1, 100));
    return rows;
}

void CZT_Gui_Control_Label_Text::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    classic_build_property_page(dlg, this, property_rows());
}

void CZT_Gui_Control_Label_Text::take_address_name(ZT_Addr_Db *entry)
{
    // The 0 is the text parameter that apply_properties() reads. An empty result leaves the shown
    // text as it is.
    const QString name = classic_take_name(this, entry, {0});
    if (!name.isEmpty())
        m_str_text = name;
}

void CZT_Gui_Control_Label_Text::paintEvent(QPaintEvent *event)
{
    const int w = width();
    const int h = height();
    const int l = m_line_width;
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Applies to background and outline only; the opacity is set back to 1.0 before the text.
        // A m_transparenz of 100 is opaque and 0 is invisible.
        p.setOpacity(float(m_record.m_transparenz) / 100.0f);
        classic_centre_transform(p, w, h, m_rotation, m_zoom);
        // A pen of width 0 would still draw a line one pixel wide, so no outline needs NoPen.
        if (l < 1)
            p.setPen(Qt::NoPen);
        else
            p.setPen(QPen(m_color_text, l, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        if (m_record.m_transparenz < 1)
            p.setBrush(Qt::NoBrush);
        else
            p.setBrush(m_color_bg);
        // The pen is centred on the edge, so the rectangle is inset by half its width. Both
        // corners are inclusive, hence the -1: w = 100 and l = 4 give -48 to 47, and the stroke
        // then fills -50 to 50. Using w - w / 2 on the right keeps odd widths whole: 101 without a
        // line gives -50 to 50.
        p.drawRect(QRect(QPoint(-(w / 2) + l / 2, -(h / 2) + l / 2),
                         QPoint(w - w / 2 - 1 - l / 2, h - h / 2 - 1 - l / 2)));
        p.setOpacity(1.0);
        // Needed even without an outline, because text is not drawn under NoPen.
        p.setPen(QPen(m_color_text, 1));
        p.setFont(m_font);
        draw_text(p, m_str_text, QRect(QPoint(-(w / 2), -(h / 2)), QPoint(w - w / 2 - 1, h - h / 2 - 1)));
    }
    CZT_Gui_Control::paintEvent(event);
}

void CZT_Gui_Control_Label_Text::mousePressEvent(QMouseEvent *event)
{
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mousePressEvent(event);
}

void CZT_Gui_Control_Label_Text::mouseReleaseEvent(QMouseEvent *event)
{
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mouseReleaseEvent(event);
}

void CZT_Gui_Control_Label_Text::mouseMoveEvent(QMouseEvent *event)
{
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mouseMoveEvent(event);
}

CZT_Gui_Control_Label_Value::CZT_Gui_Control_Label_Value(CZT_Gui_Control_Container *container,
                                                         const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
    declare_addr(0, tr("Wert"));
    classic_declare_params(this, k_label_value_ctx, k_label_value_params);
}

// The value text is built last because it depends on the format, factor and offset read above.
// That way a changed format shows at once, without waiting for the next value.
void CZT_Gui_Control_Label_Value::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    m_str_prefix = classic_shown_text(this, get_param(0));
    m_str_format = get_param(1);
    m_factor = classic_leading_number(get_param(2));
    m_offset = classic_leading_number(get_param(3));
    m_line_width = classic_pixels_f(get_param(4));
    m_color_bg = parse_color_hex(get_param(6));
    m_color_text = parse_color_hex(get_param(7));
    m_color_frame = parse_color_hex(get_param(11));
    m_rotation = classic_whole_float(get_param(8));
    m_zoom = classic_whole_float(get_param(9));
    m_value_right = classic_leading_int(get_param(10));
    // A refused format gives an empty value text.
    m_str_value = format_value(0, m_str_format, m_factor, m_offset);
    update();
}

QList<ZT_Property_Row> CZT_Gui_Control_Label_Value::property_rows() const
{
    const QString g = tr("Darstellung");
    QList<ZT_Property_Row> rows;
    rows.append(ZT_Property_Row(g, 0));
    rows.append(label_range_row(g, 4, 0, 0));
    classic_add_rows(rows, g, {6, 7, 11});
    rows.append(label_range_row(g, 8, 0, 360));
    rows.append(label_range_row(g, 9, 1, 100));
    classic_add_rows(rows, tr("Werte"), {1, 2, 3, 10});
    return rows;
}

void CZT_Gui_Control_Label_Value::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    classic_build_property_page(dlg, this, property_rows());
}

// The value is handed only to the base class; format_value() gets no value, just the index 0. Keep
// the base call first, and keep the members it formats with up to date through apply_properties().
void CZT_Gui_Control_Label_Value::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control::on_port_value(entry, index, value);
    if (index != 0)
        return;
    m_str_value = format_value(0, m_str_format, m_factor, m_offset);
    update();
}

void CZT_Gui_Control_Label_Value::take_address_name(ZT_Addr_Db *entry)
{
    // Replaces the prefix only; m_str_value is kept. An empty name changes nothing.
    const QString name = classic_take_name(this, entry, {0});
    if (!name.isEmpty())
        m_str_prefix = name;
}

void CZT_Gui_Control_Label_Value::paintEvent(QPaintEvent *event)
{
    const int w = width();
    const int h = height();
    const double l = m_line_width;
    {
        QPainter p(this);
        p.setOpacity(float(m_record.m_transparenz) / 100.0f);
        classic_centre_transform(p, w, h, m_rotation, m_zoom);
        // The width is a double here, so a fraction of a pixel still draws a frame.
        if (l > 0)
            p.setPen(QPen(m_color_frame, l, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        else
            p.setPen(Qt::NoPen);
        p.setBrush(m_color_bg);
        const float hw = float(w) / 2.0f;
        const float hh = float(h) / 2.0f;
        // Halves are kept as floating point, so odd sizes stay centred. With w = 100 and l = 2 the
        // rectangle runs from -49 to 49 and the stroke reaches exactly -50 and 50.
        p.drawRect(QRectF(-hw + l / 2, -hh + l / 2, w - l, h - l));
        p.setOpacity(1.0);
        p.setPen(m_color_text);
        p.setBrush(Qt::NoBrush);
        p.setFont(m_font);
        // Margin of a tenth of the shorter side plus the frame width, cut to whole pixels. A 200 x
        // 55 control with l = 2 gives the smaller of 22 and 7.5, so 7, and a text area of 186 x 41
        // starting at -93, -20.
        const int m = int(qMin(0.1f * float(w) + l, 0.1f * float(h) + l));
        const QRect r(int(-hw) + m, int(-hh) + m, w - 2 * m, h - 2 * m);
        // Joined into one string, prefix and value follow the control's alignment together.
        // Otherwise they are drawn separately in the same rectangle.
        if (m_value_right == 0) {
            draw_text(p, m_str_prefix + m_str_value, r);
        } else {
            draw_text(p, m_str_prefix, r);
            // Only the horizontal bits are replaced, so the value keeps the vertical alignment of
            // the prefix.
            const int align = (m_record.m_align & ~int(Qt::AlignHorizontal_Mask)) | Qt::AlignRight;
            draw_text_aligned(p, m_str_value, r, align);
        }
    }
    CZT_Gui_Control::paintEvent(event);
}

// As in the text label, the base class gets only those events that classic_display_only_event()
// does not report as handled.
void CZT_Gui_Control_Label_Value::mousePressEvent(QMouseEvent *event)
{
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mousePressEvent(event);
}

void CZT_Gui_Control_Label_Value::mouseReleaseEvent(QMouseEvent *event)
{
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mouseReleaseEvent(event);
}

void CZT_Gui_Control_Label_Value::mouseMoveEvent(QMouseEvent *event)
{
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mouseMoveEvent(event);
}
