#include "model/zt_gui_types.h"

#include <QtGlobal>
#include <algorithm>
#include <iterator>

const char k_gui_new_font_b[] = "Arial,11,75,0";
const char k_gui_new_font_l[] = "Arial,14,75,0";

namespace {

// Sorted by id. The titles are translated in the context of the control base.
ZT_Gui_Type k_gui_type_rows[] = {
    {0, "Label_Static_Text", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Statischer Text"), 0, nullptr, nullptr, {152, 32, -1}, {152, 32, -1}, 0, k_gui_new_font_b},
    {1, "Label_Value", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Wertanzeige"), 0, nullptr, nullptr, {152, 24, 129}, {152, 24, 129}, 0, k_gui_new_font_b},
    {10, "CAM_Http_Image", QT_TRANSLATE_NOOP("CZT_Gui_Control", "IP Kamera - HTTP Bild"), 0, nullptr, nullptr, {248, 248, -1}, {248, 248, -1}, -1, nullptr},
    {11, "CAM_MJPEG", QT_TRANSLATE_NOOP("CZT_Gui_Control", "IP Kamera - MJPEG (experimentell)"), 0, nullptr, nullptr, {248, 248, 36}, {248, 248, 36}, -1, nullptr},
    {12, "Website", QT_TRANSLATE_NOOP("CZT_Gui_Control", "HTTP Seite"), 0, nullptr, nullptr, {248, 248, -1}, {248, 248, -1}, -1, nullptr},
    {13, "Progress", nullptr, 0, nullptr, nullptr, {108, 48, -1}, {108, 48, -1}, -1, nullptr},
    {14, "Image", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Grafik Anzeige statisch"), 0, nullptr, nullptr, {152, 152, -1}, {152, 152, -1}, -1, nullptr},
    {15, "Image_OnOff", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Grafik Anzeige ein/aus"), 0, nullptr, nullptr, {152, 152, -1}, {152, 152, -1}, -1, nullptr},
    {16, "Fuellstand", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Füllstand"), 0, nullptr, nullptr, {120, 248, -1}, {120, 248, -1}, -1, nullptr},
    {17, "Form", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Form"), k_gui_type_clickable, nullptr, nullptr, {120, 80, -1}, {120, 80, -1}, -1, nullptr},
    {18, "Label_Var_Text", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Wert/Meldung"), 0, nullptr, nullptr, {152, 24, -1}, {152, 24, -1}, 100, k_gui_new_font_b},
    {19, "Analoganzeige", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Analoganzeige"), 0, nullptr, nullptr, {152, 152, -1}, {152, 152, -1}, 100, nullptr},
    {20, "Alarmanzeige", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Alarmanzeige"), k_gui_type_acts_on_value, nullptr, nullptr, {48, 48, 129}, {416, 72, 129}, -1, k_gui_new_font_b},
    {21, "Image_Gif", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Grafik Anzeige GIF"), 0, nullptr, nullptr, {152, 152, -1}, {152, 152, -1}, -1, nullptr},
    {22, "Image_Value", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Grafik Anzeige Wert"), 0, nullptr, nullptr, {152, 152, -1}, {152, 152, -1}, -1, nullptr},

    {100, "Button_FlipSwitch", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Button Flipswitch"),
     k_gui_type_clickable, nullptr, nullptr, {308, 42, -1}, {308, 42, -1}, 0, nullptr},
    {101, "Slider_Hor", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Schieberegler horizontal"),
     k_gui_type_clickable, nullptr, nullptr, {320, 40, 33}, {320, 40, 33}, 0, nullptr},
    {102, "Slider_Ver", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Schieberegler vertikal"),
     k_gui_type_clickable, nullptr, nullptr, {40, 320, 133}, {40, 320, 133}, 0, nullptr},
    {103, "Edit", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Eingabefeld"), k_gui_type_clickable, nullptr, nullptr, {320, 32, -1}, {320, 32, -1}, -1, k_gui_new_font_b},
    {104, "Progress_Hor", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Fortschrittanzeige horizontal"),
     k_gui_type_clickable, nullptr, nullptr, {320, 40, -1}, {320, 40, -1}, -1, k_gui_new_font_b},
    {105, "Progress_Ver", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Fortschrittanzeige vertikal"),
     k_gui_type_clickable, nullptr, nullptr, {40, 320, -1}, {40, 320, -1}, -1, k_gui_new_font_b},
    {106, "App_Zt_Rollo", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Rollo"),
     k_gui_type_clickable, "zt-gui-smartphone-rollo.html", nullptr, {416, 42, 129}, {416, 42, 129}, -1, k_gui_new_font_b},
    {107, "App_Zt_Raffstor", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Raffstore"),
     k_gui_type_clickable, "zt-gui-smartphone-raffstore.html", nullptr, {416, 42, 129}, {416, 42, 129}, -1, k_gui_new_font_b},
    {108, "App_Zt_Dimmer", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Dimmer Wert"),
     k_gui_type_clickable, "zt-gui-smartphone-dimmer-wert.html", nullptr, {416, 42, 129}, {416, 42, 129}, -1, k_gui_new_font_b},
    {109, "App_Zt_Schalter", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Schalter"),
     k_gui_type_clickable, "zt-gui-smartphone-schalter.html", nullptr, {416, 42, 129}, {416, 42, 129}, -1, k_gui_new_font_b},
    {110, "App_Zt_Seitenwechsel", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Seitenwechsel"),
     k_gui_type_clickable, "zt-gui-smartphone-seitenwechsel.html", nullptr, {208, 70, 33}, {208, 70, 33}, -1, k_gui_new_font_b},
    {111, "App_Zt_Clock", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Uhr"),
     k_gui_type_clickable | k_gui_type_acts_on_value, "zt-gui-smartphone-uhr.html", nullptr, {416, 42, 129}, {416, 42, 129}, -1, k_gui_new_font_b},
    {112, "App_Zt_Value", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Istwert"),
     0, "zt-gui-smartphone-sollwert.html", nullptr, {416, 42, 129}, {416, 42, 129}, -1, k_gui_new_font_b},
    {113, "App_Zt_Slider", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Sollwert"),
     k_gui_type_clickable, "zt-gui-smartphone-sollwert.html", nullptr, {416, 42, 129}, {416, 42, 129}, -1, k_gui_new_font_b},
    {114, "App_Zt_Text", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Statischer Text"),
     0, "zt-gui-smartphone-statischer-text.html", nullptr, {416, 32, -1}, {416, 32, -1}, -1, k_gui_new_font_b},
    {115, "App_Zt_Scene", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Szene"),
     k_gui_type_clickable, "zt-gui-smartphone-szene.html", nullptr, {416, 42, 129}, {416, 42, 129}, -1, k_gui_new_font_b},
    {116, "App_Zt_IP_Cam", QT_TRANSLATE_NOOP("CZT_Gui_Control", "IP Kamera (http)"),
     0, "zt-gui-smartphone-ip-kamera.html", nullptr, {152, 152, 36}, {152, 152, 36}, -1, k_gui_new_font_b},
    {117, "App_Zt_Raumr", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Raumregler"),
     k_gui_type_clickable, "zt-gui-smartphone-raumregler.html", nullptr, {416, 42, 129}, {416, 42, 129}, -1, k_gui_new_font_b},
    {118, "App_Zt_Rgb", QT_TRANSLATE_NOOP("CZT_Gui_Control", "RGBW"), k_gui_type_clickable, nullptr, nullptr, {416, 42, 129}, {416, 42, 129}, -1, k_gui_new_font_b},
    {120, "Button_Universal", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Button Schalten"),
     k_gui_type_clickable, nullptr, nullptr, {208, 32, -1}, {208, 32, -1}, -1, k_gui_new_font_b},
    {121, "Button_Seitenwechsel", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Button Seitenwechsel"),
     k_gui_type_clickable | k_gui_type_acts_on_value, nullptr, nullptr, {208, 32, -1}, {208, 32, -1}, -1, k_gui_new_font_b},
    {122, "Button_Gruppe", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Button Gruppe"),
     k_gui_type_clickable, nullptr, nullptr, {248, 50, -1}, {248, 50, -1}, -1, k_gui_new_font_b},
    {123, "Button_Startapp", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Button Url-Programmaufruf"),
     k_gui_type_clickable | k_gui_type_acts_on_value, nullptr, nullptr, {208, 32, -1}, {208, 32, -1}, -1, k_gui_new_font_b},
    {124, "Button_Sound", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Button Audio abspielen"),
     k_gui_type_clickable | k_gui_type_acts_on_value, nullptr, nullptr, {208, 32, -1}, {208, 32, -1}, -1, k_gui_new_font_b},
    {125, nullptr, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Button Exit"), 0, nullptr, nullptr, {108, 48, -1}, {108, 48, -1}, -1, nullptr},

    {200, "Popup_Button_Mehrfach", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Popup Aufruf Mehrfach"),
     k_gui_type_keeps_child_geometry, nullptr, nullptr, {200, 32, -1}, {200, 32, -1}, -1, nullptr},
    {201, "Popup_Container", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Popup Container"),
     k_gui_type_container, nullptr, nullptr, {248, 248, 36}, {248, 248, 36}, -1, nullptr},
    {202, "Popup_Button_Einfach", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Popup Aufruf Einfach"),
     k_gui_type_keeps_child_geometry | k_gui_type_acts_on_value, nullptr, nullptr, {200, 32, -1}, {200, 32, -1}, -1, nullptr},
    {210, "Sprachumschaltung", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Sprachumschaltung"), k_gui_type_acts_on_value, nullptr, nullptr, {208, 48, -1}, {208, 48, -1}, -1, k_gui_new_font_b},

    {1103, "Logic_Param", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Logik Parameter"),
     k_gui_type_clickable, nullptr, nullptr, {320, 32, -1}, {320, 32, -1}, -1, k_gui_new_font_b},
    {1116, "App_Zt_IP_Cam_Snapshot", QT_TRANSLATE_NOOP("CZT_Gui_Control", "IP Kamera (http) Snapshot"),
     0, nullptr, nullptr, {48, 48, 132}, {416, 48, 129}, -1, k_gui_new_font_b},
    {1119, "App_Zt_Dimmer_PM", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Dimmer +/-"),
     k_gui_type_clickable, "zt-gui-smartphone-dimmer-plus-minus.html", nullptr, {416, 42, 129}, {416, 42, 129}, -1, k_gui_new_font_b},
    {1120, "App_Zt_Clock_Group", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Uhr Gruppe"),
     k_gui_type_clickable, "zt-gui-smartphone-uhr-gruppe.html", nullptr, {416, 42, 129}, {416, 42, 129}, -1, k_gui_new_font_b},
    {1121, "App_Zt_Frame", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Rahmen/Container"),
     k_gui_type_container, "zt-gui-smartphone-rahmen.html", nullptr, {208, 208, 33}, {208, 208, 33}, -1, k_gui_new_font_b},
    {1122, "App_Seite_Titel", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Seite Titel"),
     k_gui_type_clickable, nullptr, nullptr, {416, 40, 129}, {416, 40, 129}, -1, k_gui_new_font_l},
    {1123, "App_Zt_Heizkreis", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Heizkreis"),
     k_gui_type_clickable, nullptr, nullptr, {416, 42, 129}, {416, 42, 129}, -1, k_gui_new_font_b},
    {1124, "App_Zt_Open_Weather", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Online Wetter (experimentell)"),
     k_gui_type_clickable, nullptr, nullptr, {416, 42, 129}, {416, 42, 129}, -1, k_gui_new_font_b},
    {1125, "App_System_Einstellungen", QT_TRANSLATE_NOOP("CZT_Gui_Control", "System Einstellungen"),
     0, nullptr, nullptr, {48, 48, 129}, {416, 72, 129}, -1, k_gui_new_font_b},
    {1126, "APP_Zt_Scene_Page", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Szene Seite"),
     k_gui_type_clickable, nullptr, nullptr, {48, 48, 129}, {48, 48, 129}, -1, k_gui_new_font_b},
    {1200, "App_Zt_End", nullptr, 0, nullptr, nullptr, {108, 48, -1}, {108, 48, -1}, -1, nullptr},

    {1500, "App_Hausstatus_Dimmer", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Dimmer Wert"),
     k_gui_type_clickable, nullptr, nullptr, {48, 48, 129}, {416, 72, 129}, -1, k_gui_new_font_b},
    {1501, "App_Hausstatus_Rollo", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Jalousie"),
     k_gui_type_clickable, nullptr, nullptr, {48, 48, 129}, {416, 72, 129}, -1, k_gui_new_font_b},
    {1502, "App_Hausstatus_Seitenwechsel", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Seitenwechsel"),
     k_gui_type_clickable, nullptr, nullptr, {48, 48, 132}, {416, 72, 129}, -1, k_gui_new_font_b},
    {1503, "App_Hausstatus_Seite_Titel", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Seite Titel"),
     k_gui_type_clickable, nullptr, nullptr, {416, 40, 129}, {416, 40, 129}, -1, k_gui_new_font_l},
    {1504, "App_Hausstatus_Seitenwechsel_Slider", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Seitenwechsel Slider"),
     k_gui_type_clickable | k_gui_type_own_swipe, nullptr, nullptr, {416, 40, 129}, {416, 40, 129}, -1, k_gui_new_font_b},
    {1505, "App_Hausstatus_Uhr", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Uhr"), k_gui_type_clickable | k_gui_type_acts_on_value, nullptr, nullptr, {48, 48, 129}, {416, 72, 129}, -1, k_gui_new_font_b},
    {1506, "App_Hausstatus_Einstellungen", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Einstellungen"),
     k_gui_type_clickable, nullptr, nullptr, {48, 48, -1}, {48, 48, -1}, -1, k_gui_new_font_b},
    {1507, "App_Hausstatus_Raumregler", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Raumregler"),
     k_gui_type_clickable, nullptr, nullptr, {48, 48, 129}, {416, 72, 129}, -1, k_gui_new_font_b},
    {1508, "App_Hausstatus_Hausstatus", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Hausstatus"),
     k_gui_type_clickable, nullptr, nullptr, {48, 48, 129}, {416, 72, 129}, -1, k_gui_new_font_b},
    {1509, "App_Hausstatus_Szene_Gruppe", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Szene Gruppe"),
     k_gui_type_clickable, nullptr, nullptr, {48, 48, 129}, {416, 72, 129}, -1, k_gui_new_font_b},
    {1510, "App_Hausstatus_HMLO", QT_TRANSLATE_NOOP("CZT_Gui_Control", "High/Middle/Low/Off"),
     k_gui_type_clickable, nullptr, nullptr, {48, 48, 129}, {416, 72, 129}, -1, k_gui_new_font_b},
    {1511, "App_Hausstatus_BWM", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Bewegungsmelder"),
     k_gui_type_clickable, nullptr, nullptr, {48, 48, 129}, {416, 72, 129}, -1, k_gui_new_font_b},
    {1512, "App_Hausstatus_RGB", QT_TRANSLATE_NOOP("CZT_Gui_Control", "RGB"), k_gui_type_clickable, nullptr, nullptr, {48, 48, 129}, {416, 72, 129}, -1, k_gui_new_font_b},
    {1513, "Haausstatus_Popup_Button_Mehrfach", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Popup Aufruf Mehrfach"),
     k_gui_type_keeps_child_geometry, nullptr, nullptr, {200, 32, -1}, {200, 32, -1}, -1, nullptr},
    {1514, "Haausstatus_Popup_Container", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Popup Container"),
     k_gui_type_container, nullptr, nullptr, {248, 248, 36}, {248, 248, 36}, -1, nullptr},
    {1515, "Haausstatus_Popup_Button_Einfach", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Popup Aufruf Einfach"),
     k_gui_type_keeps_child_geometry | k_gui_type_acts_on_value, nullptr, nullptr, {200, 32, -1}, {200, 32, -1}, -1, nullptr},
    {1516, "App_Hausstatus_Beschattung", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Beschattung"),
     k_gui_type_clickable, nullptr, nullptr, {48, 48, 129}, {416, 72, 129}, -1, k_gui_new_font_b},
    {1517, "App_Hausstatus_Seitenwechsel_Gruppe", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Seitenwechsel Gruppe"),
     k_gui_type_clickable, nullptr, nullptr, {416, 80, 129}, {416, 80, 129}, -1, k_gui_new_font_b},
    {1518, "App_Hausstatus_WS_Sicherheit", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Wetterstation Sicherheit"),
     0, nullptr, nullptr, {144, 48, 129}, {416, 72, 129}, -1, k_gui_new_font_b},
    {1519, "App_Hausstatus_WS_Anzeige", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Wetterstation Anzeige"),
     0, nullptr, nullptr, {416, 72, 129}, {416, 72, 129}, -1, k_gui_new_font_b},
    {1520, "App_Hausstatus_Szene_Einzel", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Szene Einzel"),
     k_gui_type_clickable, nullptr, nullptr, {48, 48, 129}, {416, 72, 129}, -1, k_gui_new_font_b},
    {1521, "App_Hausstatus_Codeschalter", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Codeschalter"),
     k_gui_type_clickable, nullptr, nullptr, {48, 48, 129}, {416, 72, 129}, -1, k_gui_new_font_b},
    {1522, "App_Hausstatus_Raumregler_KNX", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Raumregler KNX"),
     k_gui_type_clickable, nullptr, nullptr, {48, 48, 129}, {416, 72, 129}, -1, k_gui_new_font_b},
    {1523, "App_Hausstatus_Button", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Button universal"),
     k_gui_type_clickable, nullptr, nullptr, {48, 48, 132}, {416, 72, 129}, -1, k_gui_new_font_b},
    {1524, "App_Hausstatus_Open_Weather", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Online Wetter (experimentell)"),
     0, nullptr, nullptr, {416, 42, 129}, {416, 42, 129}, -1, k_gui_new_font_b},
    {1525, "App_Hausstatus_RGBW", QT_TRANSLATE_NOOP("CZT_Gui_Control", "RGBW"),
     k_gui_type_clickable, nullptr, nullptr, {48, 48, 129}, {416, 72, 129}, -1, k_gui_new_font_b},
    {1526, "App_Hausstatus_RGBW_SEQU", QT_TRANSLATE_NOOP("CZT_Gui_Control", "RGBW Sequenz"),
     k_gui_type_clickable, nullptr, nullptr, {48, 48, 129}, {416, 72, 129}, -1, k_gui_new_font_b},
    {1527, "App_Hausstatus_AW_Sim", QT_TRANSLATE_NOOP("CZT_Gui_Control", "Anwesenheit Sim. (experimentell)"),
     k_gui_type_clickable, nullptr, nullptr, {48, 48, 129}, {416, 72, 129}, -1, k_gui_new_font_b},
    {1528, "App_Hausstatus_System_Einstellungen", QT_TRANSLATE_NOOP("CZT_Gui_Control", "System Einstellungen"),
     k_gui_type_clickable, nullptr, nullptr, {48, 48, 129}, {416, 72, 129}, -1, k_gui_new_font_b},
    {1600, "App_Hausstatus_End", nullptr, 0, nullptr, nullptr, {108, 48, -1}, {108, 48, -1}, -1, nullptr},
};

static_assert(std::size(k_gui_type_rows) == 85, "visual control type table");

ZT_Gui_Type *find_gui_type_row(int type_id)
{
    const auto end = std::end(k_gui_type_rows);
    const auto it = std::lower_bound(std::begin(k_gui_type_rows), end, type_id,
                                     [](const ZT_Gui_Type &row, int id) { return row.id < id; });
    return (it != end && it->id == type_id) ? it : nullptr;
}

} // namespace

const ZT_Gui_Type *gui_types(int *count)
{
    if (count)
        *count = int(std::size(k_gui_type_rows));
    return k_gui_type_rows;
}

const ZT_Gui_Type *gui_type(int type_id)
{
    return find_gui_type_row(type_id);
}

bool set_gui_type_maker(int type_id, ZT_Gui_Control_Maker maker)
{
    ZT_Gui_Type *row = find_gui_type_row(type_id);
    if (!row)
        return false;
    row->maker = maker;
    return true;
}

unsigned gui_type_flags(int type_id)
{
    const ZT_Gui_Type *row = find_gui_type_row(type_id);
    return row ? row->flags : 0u;
}

const char *gui_type_name(int type_id)
{
    const ZT_Gui_Type *row = find_gui_type_row(type_id);
    return row ? row->name : nullptr;
}
