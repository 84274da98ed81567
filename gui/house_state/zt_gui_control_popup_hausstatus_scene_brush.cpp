#include "gui/house_state/zt_gui_control_popup_hausstatus_scene_brush.h"

#include <QPainter>

#include "gui/framework/zt_gui_host.h"

namespace {

const ZT_Hausstatus_Grid_Row k_scene_grid_row = {
    "-------",
    0xFu,   // every sub-cell
    false,  // state cells act at the tap
    1u << 2, // only clock cells that start the scene show their time
    true,   // brush text "auslösen" / "inaktiv"
    true,   // an OK that sent nothing says why
};

// The single scene's grid: an OK that sent nothing says nothing.
const ZT_Hausstatus_Grid_Row k_scene_grid_row_silent = {
    "-------", 0xFu, false, 1u << 2, true, false,
};

} // namespace

CZT_Gui_Control_Popup_Hausstatus_Scene_Brush::CZT_Gui_Control_Popup_Hausstatus_Scene_Brush(
    CZT_Gui_Control_App_Hausstatus_Base *tile, bool silent)
    : CZT_Gui_Control_Popup_Hausstatus_Brush(tile, silent ? k_scene_grid_row_silent : k_scene_grid_row)
{
    set_clock_row_visible(true);
}

QString CZT_Gui_Control_Popup_Hausstatus_Scene_Brush::active_text() const
{
    return tr("auslösen");
}

void CZT_Gui_Control_Popup_Hausstatus_Scene_Brush::showEvent(QShowEvent *event)
{
    m_color_text = popup_text_colour();
    CZT_Gui_Control_Popup_Hausstatus_Brush::showEvent(event);
}

void CZT_Gui_Control_Popup_Hausstatus_Scene_Brush::paintEvent(QPaintEvent *event)
{
    CZT_Gui_Control_Popup_Hausstatus_Brush::paintEvent(event);
    if (edits_allowed() || loading())
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    paint_grid_notice(p, no_connection_text());
}
