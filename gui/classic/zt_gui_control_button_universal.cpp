/*
 * Shows an off or an on look and turns taps into writes to address 0, with the value chosen by
 * m_function. on_press, on_click and on_press_cancel handle one gesture together, and m_push_open
 * carries from the press to its end whether a closing write is due. Two states are kept apart:
 * m_is_on is the look, m_last_value is what the next toggle is computed from. Incoming values
 * reach both through on_port_value unless m_ignore is set, in which case on_click keeps
 * m_last_value up to date itself.
 */
#include "gui/classic/zt_gui_control_button_universal.h"

#include <QCoreApplication>
#include <QPainter>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/framework/zt_gui_host.h"
#include "model/zt_addr.h"

namespace {

const char k_universal_ctx[] = "CZT_Gui_Control_Button_Universal";

// The second number of a row is the index passed to get_param. The rows stand in a different order
// from the indices, so a new row needs an index of its own, not its position.
const ZT_Classic_Param_Decl k_universal_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Universal", "Text aus"),
     QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Universal", "Button aus")},
    {5, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Universal", "Text ein"),
     QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Universal", "Button ein")},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Universal", "Hintergrund aus"), "191919"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Universal", "Hintergrund ein"), "00FF00"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Universal", "Linie"), "474747"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Universal", "Schrift aus"), "FFFFFF"},
    {6, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Universal", "Schrift ein"), "000000"},
    {2, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Universal", "Linie außen"), "1"},
    {2, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Universal", "Wert aus"), "0"},
    {2, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Universal", "Wert ein"), "1"},
    {3, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Universal", "Funktion"), "0"},
    {3, 17, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Universal", "Wertänderung\nignorieren"), "0"},
    {7, 12, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Universal", "Grafik aus"), ""},
    {7, 13, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Universal", "Grafik ein"), ""},
    {3, 14, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Universal", "Horizontal"), "2"},
    {3, 15, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Universal", "Vertikal"), "1"},
    {1, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Universal", "Proportional"), "1"},
};

// Listed in the order of Function, from 0 Toggle to 3 Push; property_rows offers them in this
// order.
const char *const k_universal_functions[] = {
    QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Universal", "Umschalten Toggeln"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Universal", "Umschalten Ein/Aus Wert"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Universal", "Nur Ein Wert"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Universal", "Taster"),
};

} // namespace

CZT_Gui_Control_Button_Universal::CZT_Gui_Control_Button_Universal(CZT_Gui_Control_Container *container,
                                                                   const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
    declare_addr(0, tr("Schaltadresse"));
    declare_addr(1, tr("Schaltadresse RM"));
    classic_declare_params(this, k_universal_ctx, k_universal_params);
}

void CZT_Gui_Control_Button_Universal::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    m_str_off = classic_shown_text(this, get_param(0));
    m_str_on = classic_shown_text(this, get_param(6));
    m_color_bg_off = parse_color_hex(get_param(1));
    m_color_bg_on = parse_color_hex(get_param(2));
    m_color_line = parse_color_hex(get_param(3));
    m_color_text_off = parse_color_hex(get_param(4));
    m_color_text_on = parse_color_hex(get_param(5));
    m_line_width = classic_pixels_leading(get_param(7));
    m_function = classic_leading_int(get_param(11));
    m_ignore = classic_leading_int(get_param(17));
    m_proportional = classic_leading_int(get_param(16));
    m_value_off = classic_leading_number(get_param(9));
    // take_look and on_click compare with these two values exactly, without a tolerance.
    m_value_on = classic_leading_number(get_param(10));
    const QString off = get_param(12);
    const QString on = get_param(13);
    // An empty name gives a null pointer, which paintEvent takes as no picture for that state.
    m_pixmap_off = off.isEmpty() ? nullptr : host()->project_pixmap(off);
    m_pixmap_on = on.isEmpty() ? nullptr : host()->project_pixmap(on);
    m_horizontal = classic_leading_int(get_param(14));
    m_vertical = classic_leading_int(get_param(15));
    // paintEvent uses the combined value, so it has to be worked out again whenever either
    // placement changes.
    m_alignment = classic_alignment(m_horizontal, m_vertical);
    update();
}

QList<ZT_Property_Row> CZT_Gui_Control_Button_Universal::property_rows() const
{
    QList<ZT_Property_Row> rows;
    classic_add_rows(rows, tr("Darstellung"), {0, 6, 1, 2, 3, 4, 5, 7});
    const QString fn = tr("Funktion");
    for (int p : {9, 10}) {
        ZT_Property_Row r(fn, p, ZT_Property_Editor::Spinbox);
        // The limits are those of a signed 32-bit integer, although two decimals can be entered.
        r.min = -2147483648.0;
        r.max = 2147483647.0;
        r.decimals = 2;
        rows.append(r);
    }
    ZT_Property_Row f(fn, 11, ZT_Property_Editor::Combobox);
    // tr looks the names up under the class name, which is the context they are marked with above.
    for (const char *n : k_universal_functions)
        f.items << tr(n);
    rows.append(f);
    rows.append(ZT_Property_Row(fn, 17, ZT_Property_Editor::Checkbox));
    const QString gr = tr("Grafik");
    classic_add_rows(rows, gr, {12, 13});
    classic_add_placement_rows(rows, gr, 14, 15);
    rows.append(ZT_Property_Row(gr, 16));
    return rows;
}

void CZT_Gui_Control_Button_Universal::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    classic_build_property_page(dlg, this, property_rows());
}

void CZT_Gui_Control_Button_Universal::take_look(double value)
{
    // Toggle shows on for 50 as well as for 1. The other three functions want the exact "Wert
    // ein": with 80 set there, 80 shows on and 79 shows off. A function number outside the enum
    // leaves the look as it was.
    if (m_function == Toggle)
        m_is_on = value != 0.0;
    else if (m_function >= Toggle_Values && m_function <= Push)
        m_is_on = value == m_value_on;
}

void CZT_Gui_Control_Button_Universal::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control::on_port_value(entry, index, value);
    // With m_ignore set, neither the look nor m_last_value follows what arrives.
    if (index > 1 || m_ignore)
        return;
    if (index == 1) {
        // While the host's update runs and a feedback address is linked, a value at index 0 does
        // not become m_last_value. The look below still follows it.
        classic_store_feedback(this, 0, value);
    } else if (!(host()->update_running() && !get_addr(1).is_null())) {
        m_last_value = value;
    }
    take_look(value);
    update();
}

void CZT_Gui_Control_Button_Universal::set_on_state(bool on)
{
    // The look changes but m_last_value does not, so the next toggle still goes by the last value
    // and not by what is shown.
    CZT_Gui_Control::set_on_state(on);
    m_is_on = on;
    update();
}

void CZT_Gui_Control_Button_Universal::on_press(QPoint pos)
{
    (void)pos;
    if (!host()->play())
        return;
    // The two toggle functions do nothing on the press; their change comes with the click.
    if (m_function == Only_On) {
        m_is_on = true;
    } else if (m_function == Push) {
        m_is_on = true;
        write_addr_value(0, m_value_on);
        // Records that "Wert ein" is out, so that on_click or on_press_cancel knows it owes "Wert
        // aus".
        m_push_open = true;
    }
    update();
}

void CZT_Gui_Control_Button_Universal::on_click(QPoint pos)
{
    (void)pos;
    if (!host()->play())
        return;
    switch (m_function) {
    case Toggle: {
        // A last value of 0 writes 1; any other, such as 50, writes 0.
        const double v = m_last_value == 0.0 ? 1.0 : 0.0;
        m_is_on = v != 0.0;
        write_addr_value(0, v);
        // on_port_value returns early in this mode, so without this line every tap would write the
        // same value again.
        if (m_ignore)
            m_last_value = v;
        break;
    }
    case Toggle_Values: {
        // With "Wert aus" 10 and "Wert ein" 80, a last value of 10 writes 80. Both 80 and an
        // unrelated 30 write 10.
        const double v = m_last_value == m_value_off ? m_value_on : m_value_off;
        // Worked out before the write, so that the look and the written value rest on the same
        // m_last_value.
        m_is_on = m_last_value == m_value_off;
        write_addr_value(0, v);
        if (m_ignore)
            m_last_value = v;
        break;
    }
    case Only_On:
        // The on look lasts as long as the finger is down; the value goes out here, so a cancelled
        // press writes nothing.
        m_is_on = false;
        write_addr_value(0, m_value_on);
        break;
    case Push:
        m_is_on = false;
        // Without a press that wrote "Wert ein" there is nothing to take back. Clearing the flag
        // keeps the closing write to one for each press.
        if (m_push_open)
            write_addr_value(0, m_value_off);
        m_push_open = false;
        break;
    default:
        break;
    }
    update();
}

// A cancelled press never leaves "Wert ein" standing.
void CZT_Gui_Control_Button_Universal::on_press_cancel()
{
    // Play mode is not asked for here, so the closing write of an open push is still requested
    // when play has ended since the press.
    if (m_function == Only_On) {
        m_is_on = false;
    } else if (m_function == Push) {
        m_is_on = false;
        if (m_push_open)
            write_addr_value(0, m_value_off);
        m_push_open = false;
    }
    update();
}

void CZT_Gui_Control_Button_Universal::take_address_name(ZT_Addr_Db *entry)
{
    // Both texts take the one name, so afterwards the caption is the same for off and on.
    const QString name = classic_take_name(this, entry, {0, 6});
    if (name.isEmpty())
        return;
    m_str_off = name;
    m_str_on = name;
}

QStringList CZT_Gui_Control_Button_Universal::used_images()
{
    return {get_param(12), get_param(13)};
}

QStringList CZT_Gui_Control_Button_Universal::texts()
{
    return {get_param(0), get_param(6)};
}

void CZT_Gui_Control_Button_Universal::paintEvent(QPaintEvent *event)
{
    const int w = width();
    const int h = height();
    const int l = m_line_width;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setOpacity(m_record.m_transparenz / 100.0);
    p.save();
    // A pen of width 0 would still draw a one pixel line in Qt, so no line needs NoPen.
    if (l < 1)
        p.setPen(Qt::NoPen);
    else
        p.setPen(QPen(m_color_line, l, Qt::SolidLine));
    if (m_record.m_transparenz < 1)
        p.setBrush(Qt::NoBrush);
    else
        p.setBrush(m_is_on ? m_color_bg_on : m_color_bg_off);
    const int half = l / 2;
    p.drawRect(half, half, w - 2 * half, h - 2 * half);
    p.restore();
    p.save();
    // Text and picture are drawn at full opacity; the transparency setting fades the frame and the
    // background.
    p.setOpacity(1.0);
    p.setPen(QPen(m_is_on ? m_color_text_on : m_color_text_off, qMax(1, l)));
    p.setBrush(Qt::NoBrush);
    p.setFont(m_font);
    const int m = l == 0 ? 1 : 2 * l;
    draw_text(p, m_is_on ? m_str_on : m_str_off, QRect(m, m, w - 2 * m, h - 2 * m));
    p.restore();
    p.setOpacity(1.0);
    QPixmap *pix = m_is_on ? m_pixmap_on : m_pixmap_off;
    // The picture comes after the text and covers it where the two overlap.
    if (pix && !pix->isNull())
        draw_pixmap(p, QRect(2 * l, 2 * l, w - 4 * l, h - 4 * l), pix, m_alignment, m_proportional != 0, 0.0f);
    // The painter is ended by hand because p lives until the method returns, which is after the
    // base class's paintEvent.
    p.end();
    CZT_Gui_Control::paintEvent(event);
}
