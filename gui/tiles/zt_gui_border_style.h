// Frame texts of the frame editor: "width;left;right;top;bottom;#rrggbb".
#pragma once

#include <QString>

#include "gui/framework/zt_gui_control.h"

// Fields in the text's order (width, left, right, top, bottom as whole
// numbers, the colour as a colour name). Fewer than six fields give the
// frame "1;0;0;0;0;#000000", on a portrait page "1;0;0;0;1;#000000". The
// control may be null (a landscape page).
Border_Style parse_border_style(const QString &text, const CZT_Gui_Control *control);
