#include "gui/classic/zt_gui_classic_controls.h"

#include "gui/classic/zt_gui_classic_value_controls.h"
#include "gui/classic/zt_gui_control_alarmanzeige.h"
#include "gui/classic/zt_gui_control_app_ip_cam_snapshot.h"
#include "gui/classic/zt_gui_control_button_exit.h"
#include "gui/classic/zt_gui_control_button_gruppe.h"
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
#include "gui/classic/zt_gui_control_popup_button.h"
#include "gui/classic/zt_gui_control_popup_container.h"
#include "gui/framework/zt_gui_control_factory.h"

namespace {

template <class T>
CZT_Gui_Control *make_classic_control(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
{
    return new T(container, record);
}

struct Classic_Control_Row {
    int type_id;
    ZT_Gui_Control_Maker maker;
};

const Classic_Control_Row k_classic_controls[] = {
    {0, &make_classic_control<CZT_Gui_Control_Label_Text>},
    {1, &make_classic_control<CZT_Gui_Control_Label_Value>},
    {10, &make_classic_control<CZT_Gui_Control_Label_Text>},
    {12, &make_classic_control<CZT_Gui_Control_Label_Text>},
    {14, &make_classic_control<CZT_Gui_Control_Image>},
    {15, &make_classic_control<CZT_Gui_Control_Image_OnOff>},
    {16, &make_classic_control<CZT_Gui_Control_Fuellstand>},
    {17, &make_classic_control<CZT_Gui_Control_Form>},
    {18, &make_classic_control<CZT_Gui_Control_Label_Var_Text>},
    {19, &make_classic_control<CZT_Gui_Control_Analoganzeige>},
    {100, &make_classic_control<CZT_Gui_Control_Button_FlipSwitch>},
    {101, &make_classic_control<CZT_Gui_Control_Slider_Hor>},
    {102, &make_classic_control<CZT_Gui_Control_Slider_Ver>},
    {103, &make_classic_control<CZT_Gui_Control_Edit>},
    {104, &make_classic_control<CZT_Gui_Control_Progress_Hor>},
    {105, &make_classic_control<CZT_Gui_Control_Progress_Ver>},
    {120, &make_classic_control<CZT_Gui_Control_Button_Universal>},
    {121, &make_classic_control<CZT_Gui_Control_Button_Seitenwechsel>},
    {125, &make_classic_control<CZT_Gui_Control_Button_Exit>},
    {21, &make_classic_control<CZT_Gui_Control_Image_Gif>},
    {22, &make_classic_control<CZT_Gui_Control_Image_Value>},
    {122, &make_classic_control<CZT_Gui_Control_Button_Gruppe>},
    {200, &make_classic_control<CZT_Gui_Control_Popup_Button>},
    {201, &make_classic_control<CZT_Gui_Control_Popup_Container>},
    {202, &make_classic_control<CZT_Gui_Control_Popup_Button>},
    {1513, &make_classic_control<CZT_Gui_Control_Popup_Button>},
    {1514, &make_classic_control<CZT_Gui_Control_Popup_Container>},
    {1515, &make_classic_control<CZT_Gui_Control_Popup_Button>},
    {20, &make_classic_control<CZT_Gui_Control_Alarmanzeige>},
    {1103, &make_classic_control<CZT_Gui_Control_Logic_Param>},
    {1116, &make_classic_control<CZT_Gui_Control_App_IP_Cam_Snapshot>},
};

} // namespace

void register_classic_controls()
{
    for (const Classic_Control_Row &r : k_classic_controls)
        register_gui_control_class(r.type_id, r.maker);
}
