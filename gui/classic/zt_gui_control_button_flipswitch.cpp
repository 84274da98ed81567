/*
 * Shows a two-state value as a slide switch and toggles it on a click. A click compares the entry
 * at address 0 with the on value and writes the opposite value, but leaves m_is_on alone. That
 * flag, which selects icon and track look, changes when a value arrives in on_port_value or when
 * set_on_state is called. paintEvent derives all rectangles from the current size, so no separate
 * layout step has to run first.
 */
#include "gui/classic/zt_gui_control_button_flipswitch.h"

#include "gui/framework/zt_bounded_number.h"

#include <QPainter>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/framework/zt_gui_host.h"
#include "model/zt_addr.h"

namespace {

const char k_flip_ctx[] = "CZT_Gui_Control_Button_FlipSwitch";

// The second number is the index given to get_param, not the position in the table: 10 and 11
// stand before 4, and 3 and 5 are not declared.
const ZT_Classic_Param_Decl k_flip_params[] = {
    {2, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_FlipSwitch", "Wert Ein"), "1"},
    {2, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_FlipSwitch", "Wert Aus"), "0"},
    {5, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_FlipSwitch", "Text"),
     QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_FlipSwitch", "Button")},
    {7, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_FlipSwitch", "Icon Aus"), ""},
    {7, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_FlipSwitch", "Icon Ein"), ""},
    {2, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_FlipSwitch", "Linie außen"), "2"},
    {6, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_FlipSwitch", "Hintergrund"), "191919"},
    {6, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_FlipSwitch", "Schrift"), "FFFFFF"},
    {6, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_FlipSwitch", "Linie"), "2D2D2D"},
    {6, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_FlipSwitch", "Button Ein"), "00C8FF"},
};

// Gives a null pixmap for an empty name or one the host cannot resolve; its width of 0 is what
// paintEvent tests. Returning by value means the control keeps no pointer into the host's images.
QPixmap flip_icon(ZT_Gui_Host *h, const QString &name)
{
    QPixmap *p = name.isEmpty() ? nullptr : h->project_pixmap(name);
    return p ? *p : QPixmap();
}

} // namespace

CZT_Gui_Control_Button_FlipSwitch::CZT_Gui_Control_Button_FlipSwitch(CZT_Gui_Control_Container *container,
                                                                     const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
    declare_addr(0, tr("Schalten"));
    declare_addr(1, tr("Schalten RM"));
    classic_declare_params(this, k_flip_ctx, k_flip_params);
}

void CZT_Gui_Control_Button_FlipSwitch::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    m_value_on = classic_leading_number(get_param(0));
    m_value_off = classic_leading_number(get_param(1));
    m_str_text = classic_shown_text(this, get_param(2));
    m_line_width = classic_pixels(get_param(4));
    m_color_bg = parse_color_hex(get_param(6));
    m_color_text = parse_color_hex(get_param(7));
    m_color_line = parse_color_hex(get_param(8));
    m_color_on = parse_color_hex(get_param(9));
    m_icon_off = flip_icon(host(), get_param(10));
    m_icon_on = flip_icon(host(), get_param(11));
    update();
}

QList<ZT_Property_Row> CZT_Gui_Control_Button_FlipSwitch::property_rows() const
{
    QList<ZT_Property_Row> rows;
    classic_add_rows(rows, tr("Wert"), {0, 1});
    classic_add_rows(rows, tr("Darstellung"), {2, 4, 6, 7, 8, 9, 10, 11});
    return rows;
}

void CZT_Gui_Control_Button_FlipSwitch::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    classic_build_property_page(dlg, this, property_rows());
}

bool CZT_Gui_Control_Button_FlipSwitch::on_telegram(ZT_Addr_Tgm tgm)
{
    const bool hit = CZT_Gui_Control::on_telegram(tgm);
    if (hit)
        update();
    return hit;
}

void CZT_Gui_Control_Button_FlipSwitch::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control::on_port_value(entry, index, value);
    if (index > 1)
        return;
    // on_click decides from the entry of address 0 and not from m_is_on, so feedback arriving on
    // index 1 is also handed on for index 0.
    if (index == 1)
        classic_store_feedback(this, 0, value);
    // Exact comparison with the on value; anything else counts as off. With on = 1 and off = 0, an
    // incoming 2 shows the switch as off.
    m_is_on = value == m_value_on;
    update();
}

// Changes only the look and writes no address here; the next value on address 0 or 1 decides
// again.
void CZT_Gui_Control_Button_FlipSwitch::set_on_state(bool on)
{
    CZT_Gui_Control::set_on_state(on);
    m_is_on = on;
    update();
}

// Does nothing outside play mode, without a switching address, or when the host finds no entry for
// it. With on = 1 and off = 0, a stored 1 sends 0, while a stored 0 or 5 sends 1.
void CZT_Gui_Control_Button_FlipSwitch::on_click(QPoint pos)
{
    (void)pos;
    if (!host()->play() || get_addr(0).is_null())
        return;
    ZT_Addr_Db *e = host()->find_addr(get_addr(0));
    if (!e)
        return;
    // The look follows the next telegram, not the tap.
    write_addr_value(0, zt_entry_value(e) == m_value_on ? m_value_off : m_value_on);
}

void CZT_Gui_Control_Button_FlipSwitch::take_address_name(ZT_Addr_Db *entry)
{
    // An empty result leaves the current label in place.
    const QString name = classic_take_name(this, entry, {2});
    if (!name.isEmpty())
        m_str_text = name;
}

QStringList CZT_Gui_Control_Button_FlipSwitch::used_images()
{
    return {get_param(10), get_param(11)};
}

QStringList CZT_Gui_Control_Button_FlipSwitch::texts()
{
    return {get_param(2)};
}

// The track is half the control's height and ends 10 pixels from the right edge. For 200 x 40 it
// is 40 x 20 at x = 150, y = 10. Below a height of 20 it stays 10 high and at most 20 wide; at
// exactly 20 both branches give the same size.
QRectF CZT_Gui_Control_Button_FlipSwitch::track_rect(int w, int h)
{
    const double m = h / 2.0;
    double tw, th, ty;
    if (m < 10) {
        th = 10;
        ty = 5;
        tw = qMin(w, 20);
    } else {
        th = m;
        ty = m / 2;
        tw = qMin(w, h);
    }
    return QRectF(w - tw - 10, ty, tw, th);
}

// The text ends 2 pixels before the track whatever s is. For 200 x 40 with s = 30 it starts at 38
// and is 110 wide, so it ends at 148 and the track begins at 150.
QRectF CZT_Gui_Control_Button_FlipSwitch::text_rect(int w, int h, double s)
{
    return QRectF(8 + s, 0, w - track_rect(w, h).width() - s - 20, h);
}

void CZT_Gui_Control_Button_FlipSwitch::draw_track(QPainter &p, const QRectF &r)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    p.save();
    p.setPen(QPen(m_color_line, 2, Qt::SolidLine));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at the top, +180 degrees draws the left cap and -180 the right one.
    p.drawArc(QRectF(x, y, h, h), 90 * 16, 180 * 16);
    p.drawArc(QRectF(x + w - h, y, h, h), 90 * 16, -180 * 16);
    p.drawLine(QPointF(x + h / 2, y), QPointF(x + w - h / 2, y));
    p.drawLine(QPointF(x + h / 2, y + h), QPointF(x + w - h / 2, y + h));
    // The 2-pixel outline is centred on the edge, so its inner half takes one pixel and the
    // filling starts behind it.
    const double xi = x + 1, yi = y + 1, wi = w - 2, hi = h - 2;
    p.setOpacity(1.0);
    // On fills the pill from two circles and a rectangle, then lays the knob over its right end.
    // Off draws just the knob's outline at the left.
    if (m_is_on) {
        p.setPen(Qt::NoPen);
        p.setBrush(m_color_on);
        p.drawEllipse(QRectF(xi, yi, hi, hi));
        p.drawEllipse(QRectF(xi + wi - hi, yi, hi, hi));
        p.drawRect(QRectF(xi + hi / 2, yi, wi - hi, hi));
        p.setPen(QPen(m_color_line, 2));
        p.setBrush(m_color_line);
        p.drawEllipse(QRectF(xi + wi - hi, yi, hi, hi));
    } else {
        p.setPen(QPen(m_color_line, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(xi, yi, hi, hi));
    }
    p.restore();
}

void CZT_Gui_Control_Button_FlipSwitch::paintEvent(QPaintEvent *event)
{
    const int w = width();
    const int h = height();
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.setOpacity(m_record.m_transparenz / 100.0);
    // The off icon alone decides whether room for an icon is kept, so the text does not shift when
    // the state changes.
    const bool has_icon = m_icon_off.width() >= 1;
    const double s = has_icon ? h - 10 : 0;
    const QRectF icon = has_icon ? QRectF(5, 5, h - 10, h - 10) : QRectF();
    m_rect_track = track_rect(w, h);
    m_rect_text = text_rect(w, h, s);
    p.setPen(Qt::NoPen);
    if (m_record.m_transparenz < 1)
        p.setBrush(Qt::NoBrush);
    else
        p.setBrush(m_color_bg);
    p.drawRect(rect());
    if (m_line_width > 0) {
        p.save();
        // m_transparenz dims only the background; the frame here, and the icon and track after it,
        // are drawn at full opacity.
        p.setOpacity(1.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(m_color_line, m_line_width));
        const int half = m_line_width / 2;
        p.drawRect(QRect(half, half, w - 2 * half, h - 2 * half));
        p.restore();
    }
    p.setOpacity(1.0);
    const QPixmap &pix = m_is_on ? m_icon_on : m_icon_off;
    if (has_icon && pix.width() > 0)
        p.drawPixmap(icon.toRect(), pix);
    p.setPen(QPen(m_color_text, 1));
    p.setFont(m_font);
    draw_text(p, m_str_text, m_rect_text);
    draw_track(p, m_rect_track);
    // Ended before the base class paints, because a widget can have only one active painter.
    p.end();
    CZT_Gui_Control::paintEvent(event);
}
