/*
 * Ties numeric control types to functions that construct the matching tile, and hands these pairs
 * to the control factory. Each tile class goes through one function template, which gives the
 * constructors a common plain signature; a constant table sets each such function beside its type
 * id. Registration first sees that the icon resources are loaded and then walks the table row by
 * row. Loading the icons is also an entry point of its own, so code that needs only the images can
 * call it without registering a tile. The only state kept here is the flag that the icons have
 * been loaded.
 */
#include "gui/house_state/zt_house_state_tiles.h"

#include <QtGlobal>

#include "gui/framework/zt_gui_control_factory.h"
#include "resources/zt_resources.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_aw_sim.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_beschattung.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_button.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_bwm.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_codeschalter.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_dimmer.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_hausstatus.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_raumregler.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_raumregler_knx.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_hmlo.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rollo.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_uhr.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_einstellungen.h"
#include "gui/house_state/zt_gui_control_app_heizkreis.h"
#include "gui/house_state/zt_gui_control_app_rgb.h"
#include "gui/house_state/zt_gui_control_app_system.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_sequ.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_ws_anzeige.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_ws_sicherheit.h"
#include "gui/house_state/zt_gui_control_app_open_weather.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgb.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_szene_einzel.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_szene_gruppe.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_seite_titel.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_seitenwechsel.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_seitenwechsel_gruppe.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_seitenwechsel_slider.h"

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void zt_house_state_init_resource_file()
{
    // When resources are linked in from a static library, the linker may drop their
    // self-registering object because nothing refers to it; the macro makes that reference and
    // registers the data. The argument is the base name of the .qrc file and must match it
    // exactly, as the macro pastes it into a function name: a wrong name fails at link time, while
    // a set left out here may simply leave its icons unfound at run time.
    Q_INIT_RESOURCE(house_state_icons);
    Q_INIT_RESOURCE(house_state_motion_icons);
    Q_INIT_RESOURCE(house_state_rgbw_icons);
    Q_INIT_RESOURCE(house_state_hmlo_icons);
    Q_INIT_RESOURCE(house_state_weather_icons);
    Q_INIT_RESOURCE(house_state_shading_icons);
}

namespace {

// The address of a constructor cannot be taken, so each instantiation wraps one in an ordinary
// function that fits ZT_Gui_Control_Maker. T must derive from CZT_Gui_Control and be constructible
// from a container and a record; a class that is not fails to compile at its table row, not at run
// time.
template <class T>
CZT_Gui_Control *make_house_state_tile(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
{
    // Nothing here keeps or deletes the new tile, so its lifetime has to be settled by whoever
    // calls the maker or by the container it is given.
    return new T(container, record);
}

// The id and the maker are independent values that the compiler cannot check against each other,
// so a row must name the same class in both places.
struct House_State_Tile_Row {
    int type_id;
    ZT_Gui_Control_Maker maker;
};

// A new tile needs its header included above and a row here; the loop in
// register_house_state_tiles takes its length from the array. A class may stand in several rows:
// CZT_Gui_Control_App_System, CZT_Gui_Control_App_Open_Weather and
// CZT_Gui_Control_App_Hausstatus_Seite_Titel each have two ids. Both rows then hold the same
// function, and as a maker is not passed the id, only the record can tell the constructor which
// variant is wanted.
const House_State_Tile_Row k_house_state_tiles[] = {
    {CZT_Gui_Control_App_Hausstatus_Dimmer::k_gui_type, &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_Dimmer>},
    {CZT_Gui_Control_App_Hausstatus_Button::k_gui_type, &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_Button>},
    {CZT_Gui_Control_App_Hausstatus_Beschattung::k_gui_type,
     &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_Beschattung>},
    {CZT_Gui_Control_App_Hausstatus_Hausstatus::k_gui_type,
     &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_Hausstatus>},
    {CZT_Gui_Control_App_Hausstatus_Rollo::k_gui_type, &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_Rollo>},
    {CZT_Gui_Control_App_Hausstatus_Einstellungen::k_gui_type,
     &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_Einstellungen>},
    {CZT_Gui_Control_App_Hausstatus_BWM::k_gui_type, &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_BWM>},
    {CZT_Gui_Control_App_System::k_gui_type, &make_house_state_tile<CZT_Gui_Control_App_System>},
    {CZT_Gui_Control_App_System::k_gui_type_house_state, &make_house_state_tile<CZT_Gui_Control_App_System>},
    {CZT_Gui_Control_App_Hausstatus_Codeschalter::k_gui_type,
     &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_Codeschalter>},
    {CZT_Gui_Control_App_Hausstatus_AW_Sim::k_gui_type, &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_AW_Sim>},
    {CZT_Gui_Control_App_Hausstatus_Uhr::k_gui_type, &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_Uhr>},
    {CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::k_gui_type,
     &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_RGBW_SEQU>},
    {CZT_Gui_Control_App_Hausstatus_Raumregler::k_gui_type,
     &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_Raumregler>},
    {CZT_Gui_Control_App_Hausstatus_Raumregler_KNX::k_gui_type,
     &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_Raumregler_KNX>},
    {CZT_Gui_Control_App_Hausstatus_HMLO::k_gui_type, &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_HMLO>},
    {CZT_Gui_Control_App_Rgb::k_gui_type, &make_house_state_tile<CZT_Gui_Control_App_Rgb>},
    {CZT_Gui_Control_App_Heizkreis::k_gui_type, &make_house_state_tile<CZT_Gui_Control_App_Heizkreis>},
    {CZT_Gui_Control_App_Hausstatus_WS_Anzeige::k_gui_type,
     &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_WS_Anzeige>},
    {CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::k_gui_type,
     &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_WS_Sicherheit>},
    {CZT_Gui_Control_App_Open_Weather::k_gui_type_dark, &make_house_state_tile<CZT_Gui_Control_App_Open_Weather>},
    {CZT_Gui_Control_App_Open_Weather::k_gui_type, &make_house_state_tile<CZT_Gui_Control_App_Open_Weather>},
    {CZT_Gui_Control_App_Hausstatus_RGB::k_gui_type, &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_RGB>},
    {CZT_Gui_Control_App_Hausstatus_RGBW::k_gui_type, &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_RGBW>},
    {CZT_Gui_Control_App_Hausstatus_Szene_Einzel::k_gui_type,
     &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_Szene_Einzel>},
    {CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::k_gui_type,
     &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_Szene_Gruppe>},
    {CZT_Gui_Control_App_Hausstatus_Seite_Titel::k_gui_type,
     &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_Seite_Titel>},
    {CZT_Gui_Control_App_Hausstatus_Seite_Titel::k_gui_type_plain,
     &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_Seite_Titel>},
    {CZT_Gui_Control_App_Hausstatus_Seitenwechsel::k_gui_type,
     &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_Seitenwechsel>},
    {CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::k_gui_type,
     &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe>},
    {CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider::k_gui_type,
     &make_house_state_tile<CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider>},
};

} // namespace

void zt_init_house_state_resources()
{
    // The flag lives as long as the program, so the block below runs on the first call and later
    // calls fall straight through.
    static bool done = false;
    if (!done) {
        // Set before the work starts, so a call that came back here during the loading would
        // return at once instead of starting it again.
        done = true;
        zt_house_state_init_resource_file();
        // The link menu's icons are shared ones.
        zt_init_icon_resources();
    }
}

void register_house_state_tiles()
{
    // Comes before the registration so that the icons are there by the time the factory can build
    // any of these tiles.
    zt_init_house_state_resources();
    // Only the icon loading is guarded against repetition; a second call passes all the rows to
    // the factory again, with the same ids and makers.
    for (const House_State_Tile_Row &r : k_house_state_tiles)
        register_gui_control_class(r.type_id, r.maker);
}
