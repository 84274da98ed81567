/*
 * Paints a dimmer tile whose plus and minus fields send a dimming command on press and a stop on
 * release. on_press() writes to link 0 and sets m_dimming, which on_click() and on_press_cancel()
 * consult so that a started dimming is ended through stop_dimming(). The percentage travels the
 * other way: it arrives on link 1, is kept in m_value and is drawn in the last field.
 */
#include "gui/tiles/zt_gui_control_app_dimmer_pm.h"

#include "gui/framework/zt_bounded_number.h"

#include <QPainter>

#include "gui/framework/zt_gui_host.h"
#include "gui/tiles/zt_sign_strokes.h"
#include "model/zt_addr.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_globals.h"

namespace {

const ZT_Tile_Param_Decl k_dimmer_pm_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Dimmer_PM", "Text"), "Licht"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Dimmer_PM", "Hintergrund"), "191919"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Dimmer_PM", "Schrift"), "FFFFFF"},
};

// Relative dimming commands of the 4-bit dimming control.
const double k_dim_brighter = 9.0;
// In the KNX 4-bit control, bit 3 is the direction and the low three bits are the step code. So 9
// (binary 1001) and 1 (0001) ask for the same step in opposite directions, and a step code of 0
// means stop.
const double k_dim_darker = 1.0;
const double k_dim_stop = 0.0;

} // namespace

CZT_Gui_Control_App_Dimmer_PM::CZT_Gui_Control_App_Dimmer_PM(CZT_Gui_Control_Container *container,
                                                             const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Tile(container, record)
{
    declare_addr_tr(0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Dimmer_PM", "Wert"));
    // Declared so that the brightness can be linked in the workbench.
    declare_addr_tr(1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Dimmer_PM", "Helligkeit"));
    declare_params(k_dimmer_pm_params, tile_decl_count(k_dimmer_pm_params));
}

void CZT_Gui_Control_App_Dimmer_PM::apply_properties()
{
    CZT_Gui_Control_App_Tile::apply_properties();
    m_color_bg = param_color(3);
    m_color_font = param_color(4);
    // Runs on the first call alone: later property changes keep the m_value that on_port_value()
    // has maintained since.
    if (!m_started) {
        m_started = true;
        // A new tile shows the brightness the address tree holds.
        if (ZT_Addr_Db *e = host()->find_addr(get_addr(1)))
            m_value = zt_entry_value(e);
    }
    update_layout(width(), height());
}

void CZT_Gui_Control_App_Dimmer_PM::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Tile::resizeEvent(event);
    update_layout(width(), height());
}

void CZT_Gui_Control_App_Dimmer_PM::update_layout(int w, int h)
{
    // Five eighths go to the caption and one each to minus, plus and value. At w = 400, e is 50:
    // the caption takes 0 to 250, and the fields start at 250, 300 and 350.
    const float e = 0.125f * float(w);
    m_rect_text = tile_eighths_area(0.0f, float(int(5 * e)), h);
    m_rect_minus = tile_eighths_area(5 * e, e, h);
    m_rect_plus = tile_eighths_area(6 * e, e, h);
    m_rect_value = tile_eighths_area(7 * e, e, h);
}

void CZT_Gui_Control_App_Dimmer_PM::on_press(QPoint pos)
{
    // Cleared before the play test, so a flag left from an earlier press cannot trigger a stop for
    // this one.
    m_dimming = false;
    if (!host()->play())
        return;
    if (m_rect_plus.contains(pos)) {
        write_addr_value(0, k_dim_brighter);
        m_dimming = true;
    } else if (m_rect_minus.contains(pos)) {
        write_addr_value(0, k_dim_darker);
        m_dimming = true;
    }
}

void CZT_Gui_Control_App_Dimmer_PM::stop_dimming()
{
    m_dimming = false;
    write_addr_value(0, k_dim_stop);
}

// A release on plus or minus also writes 0 when the press began elsewhere on the tile; a release
// on the caption writes it only if m_dimming is set.
void CZT_Gui_Control_App_Dimmer_PM::on_click(QPoint pos)
{
    if (!host()->play())
        return;
    // Every press that started dimming ends it, wherever the finger lifts.
    if (m_dimming || m_rect_plus.contains(pos) || m_rect_minus.contains(pos))
        stop_dimming();
}

void CZT_Gui_Control_App_Dimmer_PM::on_press_cancel()
{
    if (m_dimming)
        stop_dimming();
}

void CZT_Gui_Control_App_Dimmer_PM::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    (void)entry;
    // Link 0 is ignored here, so the command values 9, 1 and 0 never appear as a brightness.
    if (index == 1)
        m_value = value;
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Dimmer_PM::property_rows() const
{
    const QString look = tr("Darstellung");
    return {{look, 0}, {look, 3}, {look, 4}};
}

void CZT_Gui_Control_App_Dimmer_PM::paintEvent(QPaintEvent *event)
{
    {
        // The inner block destroys this painter before the base paintEvent() runs, because a
        // widget can have only one active painter at a time.
        QPainter p(this);
        const int L = m_line_width;
        begin_tile_paint(p, m_color_bg);
        draw_shaded_edge(p, m_color_bg);
        p.setBrush(Qt::NoBrush);
        p.setPen(separator_pen(m_color_bg));
        draw_separator(p, m_rect_minus.left());
        draw_separator(p, m_rect_plus.left());
        draw_separator(p, m_rect_value.left());
        p.setOpacity(1.0);
        p.setPen(tile_pen(m_color_font, 2 * L));
        zt_draw_plus_strokes(p, m_rect_plus, 40);
        zt_draw_minus_strokes(p, m_rect_minus, 40);
        p.setFont(m_font);
        p.setPen(tile_pen(m_color_font, 1));
        // With link 1 unset the field stays blank instead of showing the initial 0 as if it were a
        // reading.
        if (!get_addr(1).is_null())
            p.drawText(m_rect_value, Qt::AlignCenter,
                       QStringLiteral("%1%").arg(QString::number(m_value, 'g', QLocale::FloatingPointShortest)));
        draw_text(p, m_caption, m_rect_text.adjusted(5, 0, 0, 0));
    }
    CZT_Gui_Control_App_Tile::paintEvent(event);
}
