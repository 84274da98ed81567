/*
 * Draws the per-state grid for a scene tile, in one of two looks chosen by the constructor's kind.
 * The base brush popup does the grid work. This class feeds it texts, font shares and alignments,
 * then adjusts the rectangles after each base layout. paint_notice covers the grid while edits are
 * refused, and it uses m_rect_waiting from the last layout_frame.
 */
#include "gui/house_state/zt_gui_control_popup_hausstatus_scene_brush.h"

#include <QPainter>

#include "gui/framework/zt_gui_host.h"

namespace {

const ZT_Hausstatus_Grid_Row k_scene_grid_row = {
    "-------",
    0xFu,    // every sub-cell
    false,   // state cells act at the tap
    1u << 2, // only clock cells that start the scene show their time
    true,    // brush text "auslösen" / "inaktiv"
    false,   // an OK that sent nothing says nothing
    true,
};

} // namespace

// One row per kind. The portrait cells apply only in portrait, while the font shares and alignment
// flags exist for both orientations.
struct ZT_Scene_Grid_Look {
    // A cell of the popup's raster: row, column, spans, margin.
    struct Cell {
        int row, column, rows, columns;
        float margin;
    };
    Cell portrait_separator, portrait_change_box, portrait_change_label;
    double cell_font_share;
    int state_text_flags;
    double change_font_landscape, change_font_portrait;
    int change_flags_landscape, change_flags_portrait;
    bool waiting_notice; // else the loading notice, and offline no connection
};

namespace {

// Indexed by kind in the constructor: entry 0 is Single, entry 1 is Group. m_look keeps a
// reference into this table, so the entries must stay in static storage.
const ZT_Scene_Grid_Look k_scene_looks[] = {
    // single scene
    {{0, 0, 6, 8, 0}, {0, 10, 2, 2, 15}, {2, 8, 2, 7, 0}, 0.45, Qt::AlignCenter, 0.25, 0.25, Qt::AlignCenter,
     Qt::AlignCenter, false},
    // scene group
    {{0, 0, 5, 6, 0}, {0, 7, 2, 2, 15}, {2, 7, 2, 6, 0}, 0.4, Qt::AlignHCenter | Qt::AlignTop, 0.25, 0.2,
     Qt::AlignHCenter | Qt::AlignTop, Qt::AlignCenter, true},
};

} // namespace

CZT_Gui_Control_Popup_Hausstatus_Scene_Brush::CZT_Gui_Control_Popup_Hausstatus_Scene_Brush(
    CZT_Gui_Control_App_Hausstatus_Base *tile, Kind kind)
    : CZT_Gui_Control_Popup_Hausstatus_Brush(tile, k_scene_grid_row), m_look(k_scene_looks[kind == Group ? 1 : 0])
{
    set_clock_row_visible(true);
    m_cell_font_share = m_look.cell_font_share;
    m_state_text_flags = m_look.state_text_flags;
}

QString CZT_Gui_Control_Popup_Hausstatus_Scene_Brush::active_text() const
{
    return tr("auslösen");
}

QString CZT_Gui_Control_Popup_Hausstatus_Scene_Brush::waiting_text()
{
    return tr("Aktualisierung\nBitte warten...");
}

void CZT_Gui_Control_Popup_Hausstatus_Scene_Brush::layout_frame(QSize size)
{
    // The base layout has to run first, because the portrait cells below replace rectangles it
    // works with. In landscape those three stay as the base left them.
    CZT_Gui_Control_Popup_Hausstatus_Brush::layout_frame(size);
    const bool portrait = orientation() == 1;
    if (portrait) {
        auto cell = [this](const ZT_Scene_Grid_Look::Cell &c) { return cell_rect_f(c.row, c.column, c.rows, c.columns, c.margin); };
        m_rect_strip_separator = cell(m_look.portrait_separator);
        m_rect_change_box = cell(m_look.portrait_change_box);
        m_rect_change_label = cell(m_look.portrait_change_label);
    }
    m_change_font_share = portrait ? m_look.change_font_portrait : m_look.change_font_landscape;
    m_change_text_flags = portrait ? m_look.change_flags_portrait : m_look.change_flags_landscape;
    m_rect_waiting = portrait ? cell_rect_f(1, 1, 22, 13, 20) : cell_rect_f(1, 1, 16, 21, 20);
}

void CZT_Gui_Control_Popup_Hausstatus_Scene_Brush::showEvent(QShowEvent *event)
{
    // Read again at each show and before the base handler, so a changed tile colour is in place
    // when the popup appears.
    m_color_text = popup_text_colour();
    CZT_Gui_Control_Popup_Hausstatus_Brush::showEvent(event);
}

void CZT_Gui_Control_Popup_Hausstatus_Scene_Brush::paint_notice(QPainter &p)
{
    if (edits_allowed())
        return;
    // Loading takes precedence: the no-connection text appears only when edits are refused and
    // nothing is loading.
    if (!m_look.waiting_notice) {
        paint_grid_notice(p, loading() ? loading_text() : no_connection_text());
        return;
    }
    p.setOpacity(1.0);
    p.setPen(QPen(popup_text_colour(), 1));
    p.setBrush(popup_bg_colour());
    p.drawRect(m_rect_waiting);
    QFont f = owner_font();
    // The size follows the change label, so a label 50 pixels high gives 20 pixel text. The lower
    // bound of 1 covers an empty label, since a pixel size of 0 is invalid in Qt.
    f.setPixelSize(qMax(1, int(0.4 * m_rect_change_label.height())));
    p.setFont(f);
    p.drawText(m_rect_waiting, Qt::AlignCenter, waiting_text());
}
