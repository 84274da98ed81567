// The help page the visualisation editor opens: the page of the first
// selected control (pages in window order, controls in page order), else the
// quick start.
#pragma once

#include <QList>
#include <QString>

class CZT_Gui_Control;
class CZT_Gui_Control_Container;

// Folder of the controls' pages inside the help collection, and the page
// shown when no control is selected.
extern const char k_gui_help_folder[];  // "data_html/zt_forgel/03_layout_visu/"
extern const char k_gui_help_quickstart[]; // "data_html/zt_forgel/zt-quickstart.html"

// The first selected control, or null.
CZT_Gui_Control *gui_first_selected_control(const QList<CZT_Gui_Control_Container *> &pages);
// Path of the help page to open: the folder and the help page of the first
// selected control of the first page, in order, whose first selected control
// has one; else the quick start.
QString gui_help_path(const QList<CZT_Gui_Control_Container *> &pages);
