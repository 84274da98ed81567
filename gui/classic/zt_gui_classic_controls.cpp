#include "gui/classic/zt_gui_classic_controls.h"

#include "gui/classic/zt_gui_control_button_exit.h"
#include "gui/classic/zt_gui_control_button_flipswitch.h"
#include "gui/classic/zt_gui_control_button_seitenwechsel.h"
#include "gui/classic/zt_gui_control_button_universal.h"
#include "gui/classic/zt_gui_control_form.h"
#include "gui/classic/zt_gui_control_image.h"
#include "gui/classic/zt_gui_control_label.h"
#include "gui/classic/zt_gui_control_label_var_text.h"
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
    {17, &make_classic_control<CZT_Gui_Control_Form>},
    {18, &make_classic_control<CZT_Gui_Control_Label_Var_Text>},
    {100, &make_classic_control<CZT_Gui_Control_Button_FlipSwitch>},
    {120, &make_classic_control<CZT_Gui_Control_Button_Universal>},
    {121, &make_classic_control<CZT_Gui_Control_Button_Seitenwechsel>},
    {125, &make_classic_control<CZT_Gui_Control_Button_Exit>},
};

} // namespace

void register_classic_controls()
{
    for (const Classic_Control_Row &r : k_classic_controls)
        register_gui_control_class(r.type_id, r.maker);
}
