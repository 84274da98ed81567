// The undo history of one visualisation page: a bounded list of control
// snapshots, oldest first, taken around changes of a control and before its
// deletion. There is no redo.
#pragma once

#include "model/zt_gui_page.h"
#include "tarno_valis_common/zt_snapshot_history.h"

class CZT_Gui_Control_Container;

// What the visual history compares and restores: position, size,
// transparency, font, alignment, the links' group addresses and the
// parameter values, index by index where both have one.
struct ZT_Gui_Undo_Fields {
    static bool differ(const ZT_GUI_Control &oldest, const ZT_GUI_Control &now);
    static void restore(ZT_GUI_Control &to, const ZT_GUI_Control &snapshot);
};

class CZT_Gui_Control_Undo : public ZT_Snapshot_History<ZT_GUI_Control, ZT_Gui_Undo_Fields> {
public:
    explicit CZT_Gui_Control_Undo(CZT_Gui_Control_Container *canvas) : m_canvas(canvas) {}

    // Records a snapshot (a change only when it differs); workbench only.
    void push(int action, const ZT_GUI_Control &record);
    // Restores the newest snapshot and drops it.
    void undo();
    void redo() {}
    void update_actions();
    void disable_actions();

private:
    CZT_Gui_Control_Container *m_canvas;
};
