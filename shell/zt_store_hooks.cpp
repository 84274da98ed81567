/*
 * Answers from the global store as it is at the moment of the call; an installed tree source takes
 * precedence, even when it returns null.
 */
#include "shell/zt_store_hooks.h"

#include "store/zt_project_store.h"

namespace {
ZT_Addr_Tree_Source g_tree_source = nullptr;
}

void zt_set_addr_tree_source(ZT_Addr_Tree_Source source)
{
    g_tree_source = source;
}

ZT_Addr_Tree *zt_project_addr_tree()
{
    if (g_tree_source)
        return g_tree_source();
    return g_project_store ? &g_project_store->m_addr_tree : nullptr;
}

ZT_Addr zt_project_knx_sender()
{
    return g_project_store ? g_project_store->m_settings_knx.m_addr_src : ZT_Addr();
}
