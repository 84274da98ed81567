/*
 * Draws a decorative panel and, in play mode, hands mouse events to m_pass instead of treating
 * them as its own. apply_properties() copies the parameters into fields, and paintEvent() uses
 * them to layer background, shading, edge lines and text in that order. Outside play mode the
 * mouse handlers defer to the base tile, so the frame can still be worked on there.
 */
#include "gui/tiles/zt_gui_control_app_frame.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "gui/framework/zt_gui_host.h"

namespace {

// The second number in each row is the index that apply_properties() and property_rows() use, so
// the three places must change together.
const ZT_Tile_Param_Decl k_frame_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Frame", "Text"), ""},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Frame", "Hintergrund"), "191919"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Frame", "Schrift"), "FFFFFF"},
    {2, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Frame", "Breite"), "2"},
    {1, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Frame", "3D Rahmen"), "1"},
    {1, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Frame", "Links"), "0"},
    {1, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Frame", "Rechts"), "0"},
    {1, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Frame", "Oben"), "0"},
    {1, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Frame", "Unten"), "0"},
    {6, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Frame", "Farbe"), "FFFFFF"},
};

} // namespace

CZT_Gui_Control_App_Frame::CZT_Gui_Control_App_Frame(CZT_Gui_Control_Container *container,
                                                     const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Tile(container, record)
{
    declare_params(k_frame_params, tile_decl_count(k_frame_params));
}

void CZT_Gui_Control_App_Frame::apply_properties()
{
    CZT_Gui_Control_App_Tile::apply_properties();
    m_color_bg = param_color(1);
    m_color_font = param_color(2);
    m_edge_width = param_int(3);
    m_frame_3d = param_int(4);
    // The parameter order is left, right, top, bottom, which differs from the order in which the
    // members are declared.
    m_edge_left = param_int(5);
    m_edge_right = param_int(6);
    m_edge_top = param_int(7);
    m_edge_bottom = param_int(8);
    m_color_line = param_color(9);
    // m_caption is not filled in this method, so the copy has to come after the base call.
    m_str_text = m_caption;
}

// Both strings are set because paintEvent() draws m_str_text, which would otherwise keep the old
// text until the next apply_properties().
void CZT_Gui_Control_App_Frame::caption_taken(const QString &caption)
{
    m_caption = caption;
    m_str_text = caption;
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Frame::property_rows() const
{
    const QString look = tr("Darstellung"), frame = tr("Rahmen");
    ZT_Property_Row width_row{frame, 3, ZT_Property_Editor::Spinbox};
    // The width is read with param_int(), so the editor offers whole numbers.
    width_row.decimals = 0;
    return {{look, 0}, {look, 1}, {look, 2}, width_row, {frame, 4}, {frame, 5},
            {frame, 6}, {frame, 7}, {frame, 8}, {frame, 9}};
}

void CZT_Gui_Control_App_Frame::mousePressEvent(QMouseEvent *event)
{
    // Press, move and release make the same test, so that within one mode a whole gesture goes to
    // a single receiver, either the base tile or m_pass.
    if (!host()->play()) {
        CZT_Gui_Control_App_Tile::mousePressEvent(event);
        return;
    }
    property_panel_show(this, false);
    m_pass.handle(this, event);
}

void CZT_Gui_Control_App_Frame::mouseReleaseEvent(QMouseEvent *event)
{
    if (!host()->play()) {
        CZT_Gui_Control_App_Tile::mouseReleaseEvent(event);
        return;
    }
    m_pass.handle(this, event);
}

void CZT_Gui_Control_App_Frame::mouseMoveEvent(QMouseEvent *event)
{
    if (!host()->play()) {
        CZT_Gui_Control_App_Tile::mouseMoveEvent(event);
        return;
    }
    m_pass.handle(this, event);
}

void CZT_Gui_Control_App_Frame::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        const int W = width(), H = height();
        begin_tile_paint(p, m_color_bg);
        // The edge is at most half the tile.
        const int edge = zt_line_width(m_edge_width, W, H);
        // A width of 0 suppresses the shaded border as well as the four lines, whatever their
        // switches say.
        if (edge > 0) {
            // The shading goes first, so an edge line that is switched on covers it on that side.
            if (m_frame_3d != 0)
                draw_border(p, m_color_bg, 2, edge);
            p.setPen(tile_pen(m_color_line, edge));
            p.setBrush(Qt::NoBrush);
            // A pen is centred on its line, so the line is moved inwards by half its width. With
            // edge = 4 and W = 100, the left line runs at x = 2 and covers 0 to 4, the right one
            // at x = 98 and covers 96 to 100.
            const int h = edge / 2;
            if (m_edge_left)
                p.drawLine(QPoint(h, 0), QPoint(h, H));
            if (m_edge_top)
                p.drawLine(QPoint(0, h), QPoint(W, h));
            if (m_edge_right)
                p.drawLine(QPoint(W - h, 0), QPoint(W - h, H));
            if (m_edge_bottom)
                p.drawLine(QPoint(0, H - h), QPoint(W, H - h));
        }
        p.setOpacity(1.0);
        p.setPen(tile_pen(m_color_font, 1));
        p.setFont(m_font);
        // The margin is 8 % of the shorter side. A 200 x 100 tile gives m = 8 and a rectangle from
        // (8, 8) to (191, 91); QRect's second corner is inclusive, hence the -1, which leaves 8
        // pixels free on each side.
        const int m = int(0.08 * qMin(W, H));
        draw_text(p, m_str_text, QRect(QPoint(m, m), QPoint(W - 1 - m, H - 1 - m)));
    }
    CZT_Gui_Control_App_Tile::paintEvent(event);
}
