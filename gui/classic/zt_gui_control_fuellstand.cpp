/*
 * Paints a raw value as a vertical column with a three-mark scale and a formatted text.
 * apply_properties() parses the text parameters into the members that painting reads, and
 * on_port_value() stores the latest value. paintEvent() then asks column() for the strip open to
 * the fill and percent() for the share of it to colour. Mouse events go to a shared helper first
 * and reach the base class only when it declines them.
 */
#include "gui/classic/zt_gui_control_fuellstand.h"

#include "gui/framework/zt_bounded_number.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/framework/zt_value_scaling.h"

namespace {

// Has to match the literal context in the QT_TRANSLATE_NOOP entries below, because translations
// are looked up by context and text.
const char k_fuellstand_ctx[] = "CZT_Gui_Control_Fuellstand";

// The second number of a row is the index by which apply_properties() and property_rows() address
// the parameter, so renumbering a row means changing both.
const ZT_Classic_Param_Decl k_fuellstand_params[] = {
    {2, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_Fuellstand", "Linie außen"), "2"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_Fuellstand", "Hintergrund"), "000000"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_Fuellstand", "Vordergrund"), "0000FF"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_Fuellstand", "Schrift/Linie"), "FFFFFF"},
    {4, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_Fuellstand", "Format"), "%d%%"},
    {2, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_Fuellstand", "Faktor"), "1"},
    {2, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_Fuellstand", "Offset"), "0"},
    {2, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_Fuellstand", "Minimum"), "0"},
    {2, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_Fuellstand", "Maximum"), "100"},
};

} // namespace

CZT_Gui_Control_Fuellstand::CZT_Gui_Control_Fuellstand(CZT_Gui_Control_Container *container,
                                                       const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
    declare_addr(0, tr("Wert"));
    classic_declare_params(this, k_fuellstand_ctx, k_fuellstand_params);
}

void CZT_Gui_Control_Fuellstand::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    m_line_width = classic_pixels(get_param(0));
    m_color_bg = parse_color_hex(get_param(2));
    m_color_fg = parse_color_hex(get_param(3));
    m_color_text = parse_color_hex(get_param(4));
    m_format = get_param(5);
    m_factor = classic_leading_number(get_param(6));
    m_offset = classic_leading_number(get_param(7));
    m_min = classic_leading_number(get_param(8));
    m_max = classic_leading_number(get_param(9));
    update();
}

QList<ZT_Property_Row> CZT_Gui_Control_Fuellstand::property_rows() const
{
    QList<ZT_Property_Row> rows;
    const QString look = tr("Darstellung");
    ZT_Property_Row line(look, 0, ZT_Property_Editor::Spinbox);
    line.min = 0;
    line.max = 2147483647.0;
    line.decimals = 0;
    rows.append(line);
    classic_add_rows(rows, look, {2, 3, 4});
    classic_add_rows(rows, tr("Werte"), {5, 6, 7, 8, 9});
    return rows;
}

void CZT_Gui_Control_Fuellstand::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    classic_build_property_page(dlg, this, property_rows());
}

void CZT_Gui_Control_Fuellstand::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control::on_port_value(entry, index, value);
    m_value = value;
}

double CZT_Gui_Control_Fuellstand::percent() const
{
    // Uses the raw value, without factor and offset. With factor 0.1 and limits 0 to 100, a value
    // of 50 fills half the column although the text shows the scaled number.
    return zt_value_to_percent(m_value, m_min, m_max);
}

void CZT_Gui_Control_Fuellstand::column(int *top, int *h) const
{
    const int t = QFontMetrics(m_font).height();
    *top = m_line_width + t;
    *h = height() - 2 * (m_line_width + t);
}

void CZT_Gui_Control_Fuellstand::mousePressEvent(QMouseEvent *event)
{
    // Press, release and move share m_pass, so all three must take the same route through the
    // helper.
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mousePressEvent(event);
}

void CZT_Gui_Control_Fuellstand::mouseReleaseEvent(QMouseEvent *event)
{
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mouseReleaseEvent(event);
}

void CZT_Gui_Control_Fuellstand::mouseMoveEvent(QMouseEvent *event)
{
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mouseMoveEvent(event);
}

void CZT_Gui_Control_Fuellstand::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base class paints; Qt allows one active
        // painter per widget.
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setOpacity(m_record.m_transparenz / 100.0);
        p.setFont(m_font);
        const int W = width(), H = height(), lw = zt_line_width(m_line_width, W, H);
        p.setBrush(m_color_bg);
        if (lw < 1)
            p.setPen(Qt::NoPen);
        else
            p.setPen(QPen(m_color_text, lw));
        // The pen straddles the rectangle's edge, so half its width is taken off each side: W 100
        // and lw 4 give 2 to 97, and the stroke covers the control exactly.
        p.drawRect(QRect(QPoint(lw / 2, lw / 2), QPoint(W - 1 - lw / 2, H - 1 - lw / 2)));
        const int t = QFontMetrics(m_font).height();
        int top = 0, C = 0;
        column(&top, &C);
        const int bottom = top + C;
        // A control too low for a column shows the text alone.
        const bool has_column = C > 0;
        if (has_column) {
            const double f = percent() * C / 100.0;
            p.setBrush(m_color_fg);
            p.setPen(Qt::NoPen);
            p.drawRect(QRectF(lw, bottom - f, W - 2 * lw, f));
        }
        // Only the background and the fill are translucent; text and scale stay opaque.
        p.setOpacity(1.0);
        // A pen of width 0 still draws one-pixel lines in Qt, so the ticks remain when the frame
        // is off.
        p.setPen(QPen(m_color_text, lw));
        p.setBrush(Qt::NoBrush);
        draw_text(p, format_number(m_value, m_format, true, m_factor, m_offset, 17),
                  QRect(QPoint(2 * lw, 2 * lw), QPoint(W - 1 - 2 * lw, H - 1 - 2 * lw)));
        if (has_column) {
            const int tick_end = int(0.15 * (W - 2 * lw));
            const int label_x = int(0.15 * (W - 2 * lw) + 4);
            const struct {
                int y;
                const char *label;
            } marks[] = {{top, "100"}, {int(top + C / 2.0), "50"}, {bottom, "0"}};
            for (const auto &m : marks) {
                p.drawLine(lw, m.y, tick_end, m.y);
                // The point is the text's baseline; a third of the text height below the tick
                // roughly centres the label on it.
                p.drawText(QPoint(label_x, int(m.y + t / 3.0)), QString::fromLatin1(m.label));
            }
        }
    }
    CZT_Gui_Control::paintEvent(event);
}
