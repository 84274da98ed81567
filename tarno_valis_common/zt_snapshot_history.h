// The bounded snapshot list of a page's undo history: copies of records,
// oldest first. A change is recorded only when the record differs from the
// oldest snapshot of the same GUID; which fields count and which an undo
// puts back is the Fields class's:
//   static bool differ(const Record &oldest, const Record &now);
//   static void restore(Record &to, const Record &snapshot);
// Snapshots belong to steps: each one is a step of its own, unless they are
// added inside a Step_Scope, which makes one user command one step however
// many records it touches. At most 100 steps are kept; the oldest go first.
#pragma once

#include <QList>

template <class Record, class Fields>
class ZT_Snapshot_History {
public:
    static constexpr int k_max_snapshots = 100; // steps kept
    // k_added: the record was created (an undo removes it again).
    enum { k_changed = 2, k_deleted = 3, k_added = 4 };

    struct _snapshot {
        int m_action = k_changed;
        Record m_control;
        int m_step = 0;
    };

    // The snapshots added between the outermost begin and its end are one
    // step; Step_Scope pairs them.
    void begin_step() { ++m_open; }
    void end_step()
    {
        if (m_open > 0 && --m_open == 0)
            m_open_step = 0;
    }
    class Step_Scope {
    public:
        explicit Step_Scope(ZT_Snapshot_History &history) : m_history(history) { m_history.begin_step(); }
        ~Step_Scope() { m_history.end_step(); }
        Step_Scope(const Step_Scope &) = delete;
        Step_Scope &operator=(const Step_Scope &) = delete;

    private:
        ZT_Snapshot_History &m_history;
    };

    const QList<_snapshot> &snapshots() const { return m_list; }
    bool is_empty() const { return m_list.isEmpty(); }
    int step_count() const { return m_steps; }

    // True without a snapshot of the record's GUID, else when the oldest
    // such snapshot differs in the compared fields.
    bool differs(const Record &record) const
    {
        for (const _snapshot &s : m_list)
            if (s.m_control.m_str_guid == record.m_str_guid)
                return Fields::differ(s.m_control, record);
        return true;
    }

    // A change only when it differs (or unless compare is off), any other
    // action always; then the oldest steps beyond the bound go. True when
    // one was added.
    bool add(int action, const Record &record, bool compare = true)
    {
        const bool added = action != k_changed || !compare || differs(record);
        if (added) {
            _snapshot s;
            s.m_action = action;
            s.m_control = record;
            if (m_open == 0 || m_open_step == 0) {
                s.m_step = ++m_last_step;
                ++m_steps;
                if (m_open > 0)
                    m_open_step = s.m_step;
            } else {
                s.m_step = m_open_step;
            }
            m_list.append(s);
        }
        while (m_steps > k_max_snapshots && !m_list.isEmpty()) {
            const int oldest = m_list.first().m_step;
            while (!m_list.isEmpty() && m_list.first().m_step == oldest)
                m_list.removeFirst();
            --m_steps;
        }
        return added;
    }

    // The newest snapshot, taken off the list; the list must not be empty.
    _snapshot take_newest()
    {
        _snapshot s = m_list.takeLast();
        if (m_list.isEmpty() || m_list.last().m_step != s.m_step)
            --m_steps;
        return s;
    }

    // Every snapshot of the newest step, oldest first, taken off the list;
    // the list must not be empty.
    QList<_snapshot> take_newest_step()
    {
        const int step = m_list.last().m_step;
        int first = m_list.size() - 1;
        while (first > 0 && m_list[first - 1].m_step == step)
            --first;
        QList<_snapshot> out = m_list.mid(first);
        m_list.erase(m_list.begin() + first, m_list.end());
        --m_steps;
        return out;
    }

    static void restore(Record &to, const Record &snapshot) { Fields::restore(to, snapshot); }

private:
    QList<_snapshot> m_list;
    int m_steps = 0;
    int m_last_step = 0;
    int m_open = 0;
    int m_open_step = 0;
};
