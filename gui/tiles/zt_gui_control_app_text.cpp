/*
 * Implements a tile that only shows a caption on a coloured background with a configurable frame.
 * It declares no address, so its look depends on its parameters alone.
 */
#include "gui/tiles/zt_gui_control_app_text.h"

#include <QPainter>

#include "gui/framework/zt_gui_border_style.h"

namespace {

// The second number of a row is the index that apply_properties and property_rows use; 1 is not
// taken.
const ZT_Tile_Param_Decl k_text_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Text", "Text"), "Licht"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Text", "Hintergrund"), "191919"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Text", "Schrift"), "00DC00"},
    {8, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Text", "Rahmen"), "1;0;0;0;0;#ffffff"},
};

} // namespace

CZT_Gui_Control_App_Text::CZT_Gui_Control_App_Text(CZT_Gui_Control_Container *container,
                                                   const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Tile(container, record)
{
    declare_params(k_text_params, tile_decl_count(k_text_params));
}

void CZT_Gui_Control_App_Text::apply_properties()
{
    CZT_Gui_Control_App_Tile::apply_properties();
    m_color_bg = param_color(2);
    m_color_font = param_color(3);
    m_frame = parse_border_style(get_param(4), this);
}

// Insets the caption by a tenth of the shorter side, rounded down. For 250 x 105 the inset is 10,
// giving x 10 to 239 and y 10 to 94.
QRect CZT_Gui_Control_App_Text::caption_rect(int w, int h)
{
    const int inset = int(0.1f * float(qMin(w, h)));
    return QRect(QPoint(inset, inset), QPoint(w - 1 - inset, h - 1 - inset));
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Text::property_rows() const
{
    const QString look = tr("Darstellung"), frame = tr("Rahmen");
    return {{look, 0}, {look, 2}, {look, 3}, {frame, 4}};
}

void CZT_Gui_Control_App_Text::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        begin_tile_paint(p, m_color_bg);
        p.setOpacity(1.0);
        p.setPen(tile_pen(m_color_font, 1));
        p.setFont(m_font);
        draw_text(p, m_caption, caption_rect(width(), height()));
        // Drawn after the caption and around the whole tile, so the frame lies on top.
        draw_frame_style(p, QRectF(0, 0, width(), height()), m_frame);
    }
    CZT_Gui_Control_App_Tile::paintEvent(event);
}
