// Group address -> controls that may take its telegrams, in the order they
// were added; rebuilt when the address tree changes (its generation).
#pragma once

#include <QHash>
#include <vector>

#include "model/zt_addr.h"
#include "model/zt_addr_tgm.h"

class CZT_Gui_Control;

class ZT_Gui_Telegram_Index {
public:
    void clear();
    // Indexes a control under each of its telegram keys (once per key).
    void add(CZT_Gui_Control *control);
    // Records the address tree generation the index was built against.
    void mark_built();
    void invalidate() { m_gen = 0; }
    bool stale() const;
    // Controls indexed under the telegram's group address; null for a read,
    // a null address or an address without controls.
    const std::vector<CZT_Gui_Control *> *targets(const ZT_Addr_Tgm &tgm) const;
    // Hands the telegram to each of its targets in order (a copy each).
    void deliver(const ZT_Addr_Tgm &tgm) const;

private:
    struct Key {
        ZT_Addr a;
        bool operator==(const Key &o) const { return a == o.a; }
    };
    friend uint qHash(const Key &k, uint seed);
    QHash<Key, std::vector<CZT_Gui_Control *>> m_map;
    uint64_t m_gen = 0;
    uint64_t m_keys_gen = 0;
};

// A control's telegram keys changed after its page was built (its links, or
// controls it holds outside the page's list): rebuilds the index of the page
// whose list holds it or its nearest holding control; every other index (the
// page set's over all pages) is rebuilt before its next telegram.
void zt_telegram_keys_changed(CZT_Gui_Control *control);
