// The visual control classes by type id. A class registers its maker; a type
// without one is built as a placeholder that keeps its record unchanged.
#pragma once

#include "gui/framework/zt_gui_control.h"

using ZT_Gui_Control_Maker = CZT_Gui_Control *(*)(CZT_Gui_Control_Container *container,
                                                  const ZT_GUI_Control &record);

// Registers (or replaces) the maker of a type id; null removes it.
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
    QString help_page() override { return QString(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};
