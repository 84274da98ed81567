// The undo history of one visualisation page: a bounded list of control
// snapshots, oldest first, taken before the changes of a control, before its
// deletion and after its creation. Each user command is one step; one undo
// takes back one step. There is no redo.
#pragma once

#include "model/zt_gui_page.h"
#include "tarno_valis_common/zt_snapshot_history.h"

class CZT_Gui_Control;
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

    // Records a snapshot (a change only when it differs from the oldest of
    // that control, unless compare is off); workbench only.
    void push(int action, const ZT_GUI_Control &record, bool compare = true);
    // One user command's step: a snapshot of each control's record as it is
    // now, kept even when equal to an older one (it is the state before).
    void push_controls(int action, const QList<CZT_Gui_Control *> &controls);
    // Takes back the newest step that still changes something (steps that
    // would restore what the page already shows are dropped on the way).
    void undo();
    void redo() {}
    void update_actions();
    void disable_actions();

private:
    CZT_Gui_Control *find(const QByteArray &guid) const;
    // Whether restoring the step changes the page.
    bool changes(const QList<_snapshot> &step) const;
    void restore_step(const QList<_snapshot> &step);

    CZT_Gui_Control_Container *m_canvas;
};
