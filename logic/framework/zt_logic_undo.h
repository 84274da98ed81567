// The undo history of one logic page: a bounded list of block snapshots,
// oldest first, taken around changes of a block and before its deletion.
#pragma once

#include "model/zt_logic_page.h"
#include "tarno_valis_common/zt_snapshot_history.h"

class CZT_Logic_Control;
class CZT_Logic_Control_Container;

// What the logic history compares and restores: position, execution
// settings, the pins' group addresses (restored: their whole address
// records) and the parameter values, index by index where both have one.
struct ZT_Logic_Undo_Fields {
    static bool differ(const ZT_LOGIC_Control &oldest, const ZT_LOGIC_Control &now);
    static void restore(ZT_LOGIC_Control &to, const ZT_LOGIC_Control &snapshot);
};

class CZT_Logic_Control_Undo : public ZT_Snapshot_History<ZT_LOGIC_Control, ZT_Logic_Undo_Fields> {
public:
    explicit CZT_Logic_Control_Undo(CZT_Logic_Control_Container *canvas) : m_canvas(canvas) {}

    // Records a snapshot (a change only when it differs, unless compare is
    // off); editing only.
    void push(int action, const ZT_LOGIC_Control &record, bool compare = true);
    // One user command's step: each block's record as it is now, kept even
    // when equal to an older one (it is the state before).
    void push_blocks(const QList<CZT_Logic_Control *> &blocks);
    // Restores the newest step (one user command: every snapshot it took)
    // that still changes something and drops it; steps that would restore
    // what the page already shows are dropped on the way.
    void undo();
    // Logic pages have no redo.
    void redo() {}
    void update_actions();
    void disable_actions();

private:
    CZT_Logic_Control_Container *m_canvas;
};
