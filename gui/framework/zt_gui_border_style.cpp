/*
 * Turns the frame and colour texts of control parameters into values, and a colour back into text.
 * Number fields that cannot be read become 0, so a damaged text still gives a usable style. The
 * page orientation matters only for the default frame.
 */
#include "gui/framework/zt_gui_border_style.h"

#include "gui/framework/zt_bounded_number.h"

#include <QStringList>
#include <cstdlib>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"

namespace {

// The whole field as a decimal integer; 0 when it is none or out of range.
int border_field_int(const QString &field)
{
    bool ok = false;
    const int v = field.toInt(&ok, 10);
    return ok ? v : 0;
}

} // namespace

Border_Style parse_border_style(const QString &text, const CZT_Gui_Control *control)
{
    Border_Style b;
    const QStringList f = text.split(QLatin1Char(';'));
    if (f.size() < 6) {
        b.m_width = 1;
        b.m_left = b.m_right = b.m_top = b.m_bottom = 0;
        b.m_color = QColor(0, 0, 0);
        if (control && control->m_container && control->m_container->m_page.m_page_orientation != 0)
            b.m_bottom = 1;
        return b;
    }
    // Only the width is bounded here, because it becomes a pen width; the edges are merely tested
    // for not being 0.
    b.m_width = zt_pixels(border_field_int(f[0]));
    b.m_left = border_field_int(f[1]);
    b.m_right = border_field_int(f[2]);
    b.m_top = border_field_int(f[3]);
    b.m_bottom = border_field_int(f[4]);
    b.m_color.setNamedColor(f[5]);
    return b;
}

QColor parse_color_hex(const QString &text)
{
    bool ok = false;
    // Read as 64 bits, since eight digits such as ff336699 exceed a signed int. The mask and
    // shifts then leave 0x33, 0x66, 0x99 and drop the alpha.
    const qlonglong v = text.toLongLong(&ok, 16);
    const quint32 rgb = ok ? quint32(quint64(v) & 0xffffffffu) : 0u;
    return QColor(int((rgb >> 16) & 0xff), int((rgb >> 8) & 0xff), int(rgb & 0xff));
}

QString format_color_hex(QRgb rgb)
{
    return QStringLiteral("%1%2%3%4")
        .arg((rgb >> 24) & 0xff, 2, 16, QLatin1Char('0'))
        .arg((rgb >> 16) & 0xff, 2, 16, QLatin1Char('0'))
        .arg((rgb >> 8) & 0xff, 2, 16, QLatin1Char('0'))
        .arg(rgb & 0xff, 2, 16, QLatin1Char('0'));
}
