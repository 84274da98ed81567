/*
 * Ties numeric type ids to the classes that implement them and to their help pages. One constant
 * table feeds everything: registration hands each id and maker to the control factory, and the
 * lookup functions read the same rows. register_classic_controls() has to run before the factory
 * can build these types from their ids, while the lookups work without it because the table is a
 * constant.
 */
#include "gui/classic/zt_gui_classic_controls.h"

#include "gui/classic/zt_gui_classic_value_controls.h"
#include "gui/classic/zt_gui_control_alarmanzeige.h"
#include "gui/classic/zt_gui_control_app_ip_cam_snapshot.h"
#include "gui/classic/zt_gui_control_button_exit.h"
#include "gui/classic/zt_gui_control_button_gruppe.h"
#include "gui/classic/zt_gui_control_button_sound.h"
#include "gui/classic/zt_gui_control_button_startapp.h"
#include "gui/classic/zt_gui_control_button_flipswitch.h"
#include "gui/classic/zt_gui_control_button_seitenwechsel.h"
#include "gui/classic/zt_gui_control_button_universal.h"
#include "gui/classic/zt_gui_control_form.h"
#include "gui/classic/zt_gui_control_image.h"
#include "gui/classic/zt_gui_control_image_gif.h"
#include "gui/classic/zt_gui_control_image_value.h"
#include "gui/classic/zt_gui_control_label.h"
#include "gui/classic/zt_gui_control_label_var_text.h"
#include "gui/classic/zt_gui_control_logic_param.h"
#include "gui/classic/zt_gui_control_mjpeg.h"
#include "gui/classic/zt_gui_control_popup_button.h"
#include "gui/classic/zt_gui_control_popup_container.h"
#include "gui/classic/zt_gui_control_sprachumschaltung.h"
#include "gui/framework/zt_gui_control_factory.h"

namespace {

// One function is instantiated per class, which gives the table an ordinary function address for
// each constructor. A class fits when it derives from CZT_Gui_Control and can be built from a
// container and a record. The new object goes to the caller; nothing here keeps or frees it.
template <class T>
CZT_Gui_Control *make_classic_control(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
{
    return new T(container, record);
}

// The rows are not sorted by id, so lookups must scan them. Each id appears once, but several ids
// may share a class: 0, 10 and 12 all build CZT_Gui_Control_Label_Text. Classes may also share a
// page, as the horizontal and vertical sliders 101 and 102 do. A new control needs its header
// included above and one row here, which then serves both registration and help.
const ZT_Classic_Control_Row k_classic_controls[] = {
    {0, &make_classic_control<CZT_Gui_Control_Label_Text>, "zt-gui-anzeige-statischer-text.html"},
    {1, &make_classic_control<CZT_Gui_Control_Label_Value>, "zt-gui-anzeige-wertanzeige.html"},
    {10, &make_classic_control<CZT_Gui_Control_Label_Text>, "zt-gui-anzeige-statischer-text.html"},
    {12, &make_classic_control<CZT_Gui_Control_Label_Text>, "zt-gui-anzeige-statischer-text.html"},
    {14, &make_classic_control<CZT_Gui_Control_Image>, "zt-gui-anzeige-grafik-anzeige-statisch.html"},
    {15, &make_classic_control<CZT_Gui_Control_Image_OnOff>, "zt-gui-anzeige-grafik-anzeige-ein-aus.html"},
    {16, &make_classic_control<CZT_Gui_Control_Fuellstand>, "zt-gui-anzeige-fuellstand.html"},
    {17, &make_classic_control<CZT_Gui_Control_Form>, "zt-gui-anzeige-form.html"},
    {18, &make_classic_control<CZT_Gui_Control_Label_Var_Text>, "zt-gui-anzeige-wert-meldung.html"},
    {19, &make_classic_control<CZT_Gui_Control_Analoganzeige>, "zt-gui-anzeige-analoganzeige.html"},
    {100, &make_classic_control<CZT_Gui_Control_Button_FlipSwitch>, "zt-gui-bedienung-button-flipswitch.html"},
    {101, &make_classic_control<CZT_Gui_Control_Slider_Hor>, "zt-gui-bedienung-schieberrgeler.html"},
    {102, &make_classic_control<CZT_Gui_Control_Slider_Ver>, "zt-gui-bedienung-schieberrgeler.html"},
    {103, &make_classic_control<CZT_Gui_Control_Edit>, "zt-gui-bedienung-eingabefeld.html"},
    {104, &make_classic_control<CZT_Gui_Control_Progress_Hor>, "zt-gui-anzeige-fortschritt.html"},
    {105, &make_classic_control<CZT_Gui_Control_Progress_Ver>, "zt-gui-anzeige-fortschritt.html"},
    {120, &make_classic_control<CZT_Gui_Control_Button_Universal>, "zt-gui-bedienung-button-schalten.html"},
    {121, &make_classic_control<CZT_Gui_Control_Button_Seitenwechsel>, "zt-gui-bedienung-button-seitenwechsel.html"},
    {125, &make_classic_control<CZT_Gui_Control_Button_Exit>, "zt-app-exit_button_bedienung.html"},
    {21, &make_classic_control<CZT_Gui_Control_Image_Gif>, "zt-gui-anzeige-grafik-anzeige-gif.html"},
    {22, &make_classic_control<CZT_Gui_Control_Image_Value>, "zt-gui-anzeige-grafik-anzeige-wert.html"},
    {122, &make_classic_control<CZT_Gui_Control_Button_Gruppe>, "zt-gui-bedienung-button-gruppe.html"},
    {200, &make_classic_control<CZT_Gui_Control_Popup_Button>, "zt-gui-allgemein-popup.html"},
    {201, &make_classic_control<CZT_Gui_Control_Popup_Container>, "zt-gui-allgemein-popup.html"},
    {202, &make_classic_control<CZT_Gui_Control_Popup_Button>, "zt-gui-allgemein-popup.html"},
    {1513, &make_classic_control<CZT_Gui_Control_Popup_Button>, "zt-gui-allgemein-popup.html"},
    {1514, &make_classic_control<CZT_Gui_Control_Popup_Container>, "zt-gui-allgemein-popup.html"},
    {1515, &make_classic_control<CZT_Gui_Control_Popup_Button>, "zt-gui-allgemein-popup.html"},
    {11, &make_classic_control<CZT_Gui_Control_MJPEG>, "zt-gui-control-mjpeg.html"},
    {123, &make_classic_control<CZT_Gui_Control_Button_Startapp>, "zt-gui-bedienung-button-programmaufruf.html"},
    {124, &make_classic_control<CZT_Gui_Control_Button_Sound>, "zt-gui-bedienung-button-sound.html"},
    {210, &make_classic_control<CZT_Gui_Control_Sprachumschaltung>, "zt-gui-sprachumschaltung.html"},
    {20, &make_classic_control<CZT_Gui_Control_Alarmanzeige>, "zt-gui-anzeige-alarmanzeige.html"},
    {1103, &make_classic_control<CZT_Gui_Control_Logic_Param>, "zt-gui-bedienung-logik-param.html"},
    {1116, &make_classic_control<CZT_Gui_Control_App_IP_Cam_Snapshot>, "zt-gui-smartphone-ip-kamera-snapshot.html"},
};

} // namespace

void register_classic_controls()
{
    // The help page is not passed on; it stays reachable through classic_help_page().
    for (const ZT_Classic_Control_Row &r : k_classic_controls)
        register_gui_control_class(r.type_id, r.maker);
}

// Hands out the table itself, not a copy. It has static storage, so the pointer stays valid while
// the program runs, and count may be null when the caller does not need the length.
const ZT_Classic_Control_Row *classic_control_rows(int *count)
{
    // Total size over row size gives the number of rows, 35 here. It works because
    // k_classic_controls is a true array in this scope; with a pointer the quotient would be
    // meaningless.
    if (count)
        *count = int(sizeof(k_classic_controls) / sizeof(k_classic_controls[0]));
    return k_classic_controls;
}

// Scans until the first row with this id, so a second row with the same id would never supply its
// page. For 102 it returns the slider page; an id such as 2, which has no row, gives an empty
// string.
QString classic_help_page(int type_id)
{
    for (const ZT_Classic_Control_Row &r : k_classic_controls)
        if (r.type_id == type_id)
            return QString::fromLatin1(r.help_page);
    return QString();
}
