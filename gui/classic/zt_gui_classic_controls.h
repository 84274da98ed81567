// Registers the classic visual controls with the control factory. Each row
// of the table names a type id, the maker of its class and the class's help
// page, which the class's help_page() returns.
#pragma once

#include <QString>

#include "model/zt_gui_types.h"

struct ZT_Classic_Control_Row {
    int type_id;
    ZT_Gui_Control_Maker maker;
    const char *help_page; // bare file name
};

void register_classic_controls();
// Every row, in table order.
const ZT_Classic_Control_Row *classic_control_rows(int *count);
// The help page of a type's row; empty for a type without one.
QString classic_help_page(int type_id);
