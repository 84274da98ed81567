/*
 * Draws a framed text button that, in app mode, closes the operator window on a click. The
 * constructor declares the parameters, apply_properties parses their stored text into members, and
 * paintEvent works from those members and the record. A changed parameter therefore shows only
 * once apply_properties has run again.
 */
#include "gui/classic/zt_gui_control_button_exit.h"

#include <QPainter>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_operator_commands.h"

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP entries, because Qt looks a translation up by
// context and source text together.
const char k_exit_ctx[] = "CZT_Gui_Control_Button_Exit";

const ZT_Classic_Param_Decl k_exit_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Exit", "Text"),
     QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Exit", "Exit")},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Exit", "Hintergrund"), "191919"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Exit", "Linie"), "474747"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Exit", "Schrift"), "FFFFFF"},
    {2, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Exit", "Linie außen"), "1"},
};

} // namespace

CZT_Gui_Control_Button_Exit::CZT_Gui_Control_Button_Exit(CZT_Gui_Control_Container *container,
                                                         const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
    classic_declare_params(this, k_exit_ctx, k_exit_params);
}

void CZT_Gui_Control_Button_Exit::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    m_str_text = classic_shown_text(this, get_param(0));
    m_color_bg = parse_color_hex(get_param(1));
    m_color_line = parse_color_hex(get_param(2));
    m_color_text = parse_color_hex(get_param(3));
    m_line_width = classic_pixels_leading(get_param(4));
    update();
}

QList<ZT_Property_Row> CZT_Gui_Control_Button_Exit::property_rows() const
{
    QList<ZT_Property_Row> rows;
    classic_add_rows(rows, tr("Darstellung"), {0, 1, 2, 3, 4});
    return rows;
}

void CZT_Gui_Control_Button_Exit::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    classic_build_property_page(dlg, this, property_rows());
}

void CZT_Gui_Control_Button_Exit::on_press(QPoint pos)
{
    (void)pos;
    update();
}

void CZT_Gui_Control_Button_Exit::on_click(QPoint pos)
{
    (void)pos;
    // Outside app mode, or when the host offers no operator commands, a click only repaints.
    if (host()->app_mode())
        if (ZT_Operator_Commands *commands = host()->operator_commands())
            commands->close_window();
    update();
}

void CZT_Gui_Control_Button_Exit::paintEvent(QPaintEvent *event)
{
    const int w = width();
    const int h = height();
    const int l = m_line_width;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // m_transparenz acts as opacity in percent: 100 draws fill and frame solid, 25 gives 0.25, 0
    // makes them invisible.
    p.setOpacity(m_record.m_transparenz / 100.0);
    p.setBrush(m_record.m_transparenz <= 0 ? QBrush(Qt::NoBrush) : QBrush(m_color_bg));
    // NoPen is needed for a frameless button, since a QPen of width 0 still draws a one-pixel
    // line.
    if (l <= 0)
        p.setPen(Qt::NoPen);
    else
        p.setPen(QPen(m_color_line, l, Qt::SolidLine));
    // The pen is centred on the rectangle's edge. With l = 4 and w = 100 the rectangle runs from 2
    // to 98, so the stroke covers 0 to 100.
    const int half = l / 2;
    p.drawRect(half, half, w - 2 * half, h - 2 * half);
    p.setPen(QPen(m_color_text, qMax(1, l)));
    p.setBrush(Qt::NoBrush);
    p.setFont(m_font);
    const int m = l == 0 ? 1 : 2 * l;
    draw_text(p, m_str_text, QRect(m, m, w - 2 * m, h - 2 * m));
    // Qt allows one active painter per widget, so this one ends before the base class gets its
    // turn to paint.
    p.end();
    CZT_Gui_Control::paintEvent(event);
}
