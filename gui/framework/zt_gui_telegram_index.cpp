/*
 * Maps each telegram key of a control to the controls listed under it, so a telegram reaches its
 * targets by one hash lookup. add fills the map and mark_built stores two counters, the address
 * tree's and this file's own count of key changes. stale compares both, so a change of either kind
 * asks for a new build before deliver is used.
 */
#include "gui/framework/zt_gui_telegram_index.h"

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"

namespace {
// Counts the changes of telegram keys made after pages were built.
uint64_t s_telegram_keys_gen = 1;
} // namespace

void ZT_Gui_Telegram_Index::mark_built()
{
    m_gen = addr_tree_generation();
    m_keys_gen = s_telegram_keys_gen;
}

bool ZT_Gui_Telegram_Index::stale() const
{
    return m_gen != addr_tree_generation() || m_keys_gen != s_telegram_keys_gen;
}

void zt_telegram_keys_changed(CZT_Gui_Control *control)
{
    ++s_telegram_keys_gen;
    // The walk begins at the control itself and ends at the first one its container lists. That
    // page's index is rebuilt at once, others only notice the raised counter through stale.
    for (QWidget *w = control; w; w = w->parentWidget()) {
        auto *c = qobject_cast<CZT_Gui_Control *>(w);
        if (!c)
            continue;
        if (c->m_container && c->m_container->m_list_controls.contains(c)) {
            c->m_container->rebuild_telegram_index();
            return;
        }
    }
}

uint qHash(const ZT_Gui_Telegram_Index::Key &k, uint seed)
{
    return qHash(quint64(uint32_t(k.a.hg)) << 40 ^ quint64(uint32_t(k.a.mg)) << 20 ^ quint64(uint32_t(k.a.ug)),
                 seed);
}

void ZT_Gui_Telegram_Index::clear()
{
    m_map.clear();
    m_gen = 0;
}

void ZT_Gui_Telegram_Index::add(CZT_Gui_Control *control)
{
    for (const ZT_Addr &k : control->telegram_keys()) {
        std::vector<CZT_Gui_Control *> &v = m_map[Key{k}];
        // Looking at the last entry is enough, since the keys of one control arrive together: keys
        // A, B, A list it once under A.
        if (v.empty() || v.back() != control)
            v.push_back(control);
    }
}

const std::vector<CZT_Gui_Control *> *ZT_Gui_Telegram_Index::targets(const ZT_Addr_Tgm &tgm) const
{
    if (tgm.m_cmd == ZT_TGM_CMD_READ || tgm.m_addr_group.is_null())
        return nullptr;
    auto it = m_map.constFind(Key{tgm.m_addr_group});
    return it == m_map.constEnd() ? nullptr : &it.value();
}

void ZT_Gui_Telegram_Index::deliver(const ZT_Addr_Tgm &tgm) const
{
    const std::vector<CZT_Gui_Control *> *t = targets(tgm);
    if (!t)
        return;
    // A copy: a control may change the index while it takes the telegram.
    const std::vector<CZT_Gui_Control *> list = *t;
    for (CZT_Gui_Control *c : list) {
        ZT_Addr_Tgm copy = tgm;
        c->on_telegram(copy);
        c->update_tick();
    }
}
