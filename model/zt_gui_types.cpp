#include "model/zt_gui_types.h"

#include <algorithm>
#include <iterator>

namespace {

struct Gui_Type_Name {
    int id;
    const char *name;
};

// Sorted by id.
const Gui_Type_Name k_gui_types[] = {
    {0, "Label_Static_Text"},
    {1, "Label_Value"},
    {10, "CAM_Http_Image"},
    {11, "CAM_MJPEG"},
    {12, "Website"},
    {13, "Progress"},
    {14, "Image"},
    {15, "Image_OnOff"},
    {16, "Fuellstand"},
    {17, "Form"},
    {18, "Label_Var_Text"},
    {19, "Analoganzeige"},
    {20, "Alarmanzeige"},
    {21, "Image_Gif"},
    {22, "Image_Value"},

    {100, "Button_FlipSwitch"},
    {101, "Slider_Hor"},
    {102, "Slider_Ver"},
    {103, "Edit"},
    {104, "Progress_Hor"},
    {105, "Progress_Ver"},
    {106, "App_Zt_Rollo"},
    {107, "App_Zt_Raffstor"},
    {108, "App_Zt_Dimmer"},
    {109, "App_Zt_Schalter"},
    {110, "App_Zt_Seitenwechsel"},
    {111, "App_Zt_Clock"},
    {112, "App_Zt_Value"},
    {113, "App_Zt_Slider"},
    {114, "App_Zt_Text"},
    {115, "App_Zt_Scene"},
    {116, "App_Zt_IP_Cam"},
    {117, "App_Zt_Raumr"},
    {118, "App_Zt_Rgb"},
    {120, "Button_Universal"},
    {121, "Button_Seitenwechsel"},
    {122, "Button_Gruppe"},
    {123, "Button_Startapp"},
    {124, "Button_Sound"},

    {200, "Popup_Button_Mehrfach"},
    {201, "Popup_Container"},
    {202, "Popup_Button_Einfach"},
    {210, "Sprachumschaltung"},

    {1103, "Logic_Param"},
    {1116, "App_Zt_IP_Cam_Snapshot"},
    {1119, "App_Zt_Dimmer_PM"},
    {1120, "App_Zt_Clock_Group"},
    {1121, "App_Zt_Frame"},
    {1122, "App_Seite_Titel"},
    {1123, "App_Zt_Heizkreis"},
    {1124, "App_Zt_Open_Weather"},
    {1125, "App_System_Einstellungen"},
    {1126, "APP_Zt_Scene_Page"},
    {1200, "App_Zt_End"},

    {1500, "App_Hausstatus_Dimmer"},
    {1501, "App_Hausstatus_Rollo"},
    {1502, "App_Hausstatus_Seitenwechsel"},
    {1503, "App_Hausstatus_Seite_Titel"},
    {1504, "App_Hausstatus_Seitenwechsel_Slider"},
    {1505, "App_Hausstatus_Uhr"},
    {1506, "App_Hausstatus_Einstellungen"},
    {1507, "App_Hausstatus_Raumregler"},
    {1508, "App_Hausstatus_Hausstatus"},
    {1509, "App_Hausstatus_Szene_Gruppe"},
    {1510, "App_Hausstatus_HMLO"},
    {1511, "App_Hausstatus_BWM"},
    {1512, "App_Hausstatus_RGB"},
    {1513, "Haausstatus_Popup_Button_Mehrfach"},
    {1514, "Haausstatus_Popup_Container"},
    {1515, "Haausstatus_Popup_Button_Einfach"},
    {1516, "App_Hausstatus_Beschattung"},
    {1517, "App_Hausstatus_Seitenwechsel_Gruppe"},
    {1518, "App_Hausstatus_WS_Sicherheit"},
    {1519, "App_Hausstatus_WS_Anzeige"},
    {1520, "App_Hausstatus_Szene_Einzel"},
    {1521, "App_Hausstatus_Codeschalter"},
    {1522, "App_Hausstatus_Raumregler_KNX"},
    {1523, "App_Hausstatus_Button"},
    {1524, "App_Hausstatus_Open_Weather"},
    {1525, "App_Hausstatus_RGBW"},
    {1526, "App_Hausstatus_RGBW_SEQU"},
    {1527, "App_Hausstatus_AW_Sim"},
    {1528, "App_Hausstatus_System_Einstellungen"},
    {1600, "App_Hausstatus_End"},
};

static_assert(std::size(k_gui_types) == 84, "visual control type table");

} // namespace

const char *gui_type_name(int type_id)
{
    const auto end = std::end(k_gui_types);
    const auto it = std::lower_bound(std::begin(k_gui_types), end, type_id,
                                     [](const Gui_Type_Name &row, int id) { return row.id < id; });
    return (it != end && it->id == type_id) ? it->name : nullptr;
}
