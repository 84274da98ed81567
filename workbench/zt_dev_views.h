// The workbench window's views, docks and dialogs: the central views, the
// widgets of the dock rows, the project's libraries and the progress
// dialog. The window builds them and owns them through Qt's parents; its
// sections and host classes read them here (null before they are built
// and after the window took them down).
#pragma once

class CZT_Dlg_Bootproject;
class CZT_Dlg_Dock_Address;
class CZT_Dlg_Dock_Bottom_Diag;
class CZT_Dlg_Dock_Bottom_Search;
class CZT_Dlg_GUI_Control_Properties;
class CZT_Dlg_GUI_Control_Properties_Addr;
class CZT_Dlg_GUI_New_Control;
class CZT_Dlg_GUI_Select_Image;
class CZT_Dlg_GUI_Select_Page;
class CZT_Dlg_GUI_Select_Wav;
class CZT_Dlg_Gui_Select_Control;
class CZT_Dlg_LOGIC_New_Control;
class CZT_Dlg_LOGIC_Properties_Addr;
class CZT_Dlg_Logic_Select_Page;
class CZT_Dlg_Project_Navi;
class CZT_Forgel_Main_Init_Gui;
class CZT_Gui_Main_Form;
class CZT_Hardware_Main_Form;
class CZT_Logger_Main_Form;
class CZT_Logic_Main_Form;
class QProgressDialog;
class QStackedWidget;

struct ZT_Dev_Views {
    // The actions, toolbars, docks, menus and the tray.
    CZT_Forgel_Main_Init_Gui *init_gui = nullptr;
    // The central views: hardware 0, logic 1, visualisation 2, data
    // monitoring 3.
    QStackedWidget *stack_views = nullptr;
    CZT_Hardware_Main_Form *hardware_form = nullptr;
    CZT_Logic_Main_Form *logic_form = nullptr;
    CZT_Gui_Main_Form *gui_form = nullptr;
    CZT_Logger_Main_Form *logger_form = nullptr;
    // The docks' widgets.
    CZT_Dlg_Dock_Address *dock_address = nullptr;
    CZT_Dlg_Dock_Bottom_Diag *dock_diag = nullptr;
    CZT_Dlg_Dock_Bottom_Search *dock_search = nullptr;
    CZT_Dlg_GUI_Control_Properties *gui_properties = nullptr;
    CZT_Dlg_GUI_Control_Properties_Addr *gui_properties_addr = nullptr;
    CZT_Dlg_GUI_New_Control *gui_new_control = nullptr;
    CZT_Dlg_GUI_Select_Page *gui_select_page = nullptr;
    CZT_Dlg_Gui_Select_Control *gui_select_control = nullptr;
    CZT_Dlg_LOGIC_New_Control *logic_new_control = nullptr;
    CZT_Dlg_Logic_Select_Page *logic_select_page = nullptr;
    CZT_Dlg_LOGIC_Properties_Addr *logic_properties_addr = nullptr;
    CZT_Dlg_Project_Navi *project_navi = nullptr;
    // The project's image and sound libraries, reloaded with every project.
    CZT_Dlg_GUI_Select_Image *image_library = nullptr;
    CZT_Dlg_GUI_Select_Wav *sound_library = nullptr;
    CZT_Dlg_Bootproject *bootproject = nullptr;
    // The progress of opening a project and of the controller's transfers.
    QProgressDialog *progress = nullptr;
};
