/*
 * Maps numeric control type ids to tile classes, so that the factory can build a tile from its
 * record. register_operator_tiles walks the table and hands each id with its maker function to
 * register_gui_control_class; it has to run before the factory is asked for one of these ids.
 */
#include "gui/tiles/zt_gui_operator_tiles.h"

#include "gui/framework/zt_gui_control_factory.h"
#include "gui/tiles/zt_gui_control_app_dimmer.h"
#include "gui/tiles/zt_gui_control_app_dimmer_pm.h"
#include "gui/tiles/zt_gui_control_app_frame.h"
#include "gui/tiles/zt_gui_control_app_ip_cam.h"
#include "gui/tiles/zt_gui_control_app_raumr.h"
#include "gui/tiles/zt_gui_control_app_rollo.h"
#include "gui/tiles/zt_gui_control_app_scene.h"
#include "gui/tiles/zt_gui_control_app_scene_page.h"
#include "gui/tiles/zt_gui_control_app_schalter.h"
#include "gui/tiles/zt_gui_control_app_seitenwechsel.h"
#include "gui/tiles/zt_gui_control_app_slider.h"
#include "gui/tiles/zt_gui_control_app_text.h"
#include "gui/tiles/zt_gui_control_app_uhr.h"
#include "gui/tiles/zt_gui_control_app_uhr_group.h"
#include "gui/tiles/zt_gui_control_app_value.h"

namespace {

// Gives each tile class a plain function whose address fits the maker type. T must derive from
// CZT_Gui_Control and have a constructor taking the container and the record.
template <class T>
CZT_Gui_Control *make_operator_tile(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
{
    return new T(container, record);
}

struct Operator_Tile_Row {
    int type_id;
    ZT_Gui_Control_Maker maker;
};

// A new tile needs its include above and one row here with an id not yet used; the ids are not
// contiguous, 117 being followed by 1119.
const Operator_Tile_Row k_operator_tiles[] = {
    {106, &make_operator_tile<CZT_Gui_Control_App_Rollo>},
    {107, &make_operator_tile<CZT_Gui_Control_App_Raffstor>},
    {108, &make_operator_tile<CZT_Gui_Control_App_Dimmer>},
    {109, &make_operator_tile<CZT_Gui_Control_App_Schalter>},
    {110, &make_operator_tile<CZT_Gui_Control_App_Seitenwechsel>},
    {111, &make_operator_tile<CZT_Gui_Control_App_Uhr>},
    {112, &make_operator_tile<CZT_Gui_Control_App_Value>},
    {113, &make_operator_tile<CZT_Gui_Control_App_Slider>},
    {114, &make_operator_tile<CZT_Gui_Control_App_Text>},
    {115, &make_operator_tile<CZT_Gui_Control_App_Scene>},
    {116, &make_operator_tile<CZT_Gui_Control_App_IP_Cam>},
    {117, &make_operator_tile<CZT_Gui_Control_App_Raumr>},
    {1119, &make_operator_tile<CZT_Gui_Control_App_Dimmer_PM>},
    {1120, &make_operator_tile<CZT_Gui_Control_App_Uhr_Group>},
    {1121, &make_operator_tile<CZT_Gui_Control_App_Frame>},
    {1126, &make_operator_tile<CZT_Gui_Control_App_Scene_Page>},
};

} // namespace

void register_operator_tiles()
{
    for (const Operator_Tile_Row &r : k_operator_tiles)
        register_gui_control_class(r.type_id, r.maker);
}
