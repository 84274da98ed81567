// The bounded snapshot list of a page's undo history: copies of records,
// oldest first, at most 100. A change is recorded only when the record
// differs from the oldest snapshot of the same GUID; which fields count and
// which an undo puts back is the Fields class's:
//   static bool differ(const Record &oldest, const Record &now);
//   static void restore(Record &to, const Record &snapshot);
#pragma once

#include <QList>

template <class Record, class Fields>
class ZT_Snapshot_History {
public:
    static constexpr int k_max_snapshots = 100;
    enum { k_changed = 2, k_deleted = 3 };

    struct _snapshot {
        int m_action = k_changed;
        Record m_control;
    };

    const QList<_snapshot> &snapshots() const { return m_list; }
    bool is_empty() const { return m_list.isEmpty(); }

    // True without a snapshot of the record's GUID, else when the oldest
    // such snapshot differs in the compared fields.
    bool differs(const Record &record) const
    {
        for (const _snapshot &s : m_list)
            if (s.m_control.m_str_guid == record.m_str_guid)
                return Fields::differ(s.m_control, record);
        return true;
    }

    // A change only when it differs, any other action always; then the
    // oldest snapshots beyond the bound go. True when one was added.
    bool add(int action, const Record &record)
    {
        const bool added = action != k_changed || differs(record);
        if (added) {
            _snapshot s;
            s.m_action = action;
            s.m_control = record;
            m_list.append(s);
        }
        while (m_list.size() > k_max_snapshots)
            m_list.removeFirst();
        return added;
    }

    // The newest snapshot, taken off the list; the list must not be empty.
    _snapshot take_newest() { return m_list.takeLast(); }

    static void restore(Record &to, const Record &snapshot) { Fields::restore(to, snapshot); }

private:
    QList<_snapshot> m_list;
};
