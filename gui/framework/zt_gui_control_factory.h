// The visual control classes by type id (the maker column of the type
// table, model/zt_gui_types.h). A class registers its maker; a type without
// one is built as a placeholder that keeps its record unchanged.
#pragma once

#include "gui/framework/zt_gui_control.h"
#include "model/zt_gui_types.h"

// Registers (or replaces) the maker of a type id; null removes it. An id
// without a row of the type table is refused (traced).
void register_gui_control_class(int type_id, ZT_Gui_Control_Maker maker);
ZT_Gui_Control_Maker gui_control_maker(int type_id);
// Every type id with a title, ascending.
QList<int> gui_control_type_ids();

// Stands in for a control class that is not built yet: draws its type's
// title in a frame and leaves the record as it is.
class CZT_Gui_Control_Placeholder : public CZT_Gui_Control {
    Q_OBJECT
public:
    CZT_Gui_Control_Placeholder(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);
    // The help page of its type row, if the row names one.
    QString help_page() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
