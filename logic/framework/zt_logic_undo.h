// The undo history of one logic page: a bounded list of block snapshots,
// oldest first, taken around changes of a block and before its deletion.
#pragma once

#include <QList>

#include "model/zt_logic_page.h"

class CZT_Logic_Control_Container;

class CZT_Logic_Control_Undo {
public:
    static constexpr int k_max_snapshots = 100;
    enum { k_changed = 2, k_deleted = 3 };

    struct _snapshot {
        int m_action = k_changed;
        ZT_LOGIC_Control m_control;
    };

    explicit CZT_Logic_Control_Undo(CZT_Logic_Control_Container *canvas) : m_canvas(canvas) {}

    // A changed block is recorded only when it differs from its oldest
    // snapshot (or has none); any other action always. Editing only.
    void push(int action, const ZT_LOGIC_Control &record);
    // Restores the newest snapshot and drops it.
    void undo();
    // Logic pages have no redo.
    void redo() {}
    void update_actions();
    void disable_actions();
    bool differs(const ZT_LOGIC_Control &record) const;

    const QList<_snapshot> &snapshots() const { return m_list; }

private:
    CZT_Logic_Control_Container *m_canvas;
    QList<_snapshot> m_list;
};
