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
    // The project store keeps no address tree yet.
    return nullptr;
}

ZT_Addr zt_project_knx_sender()
{
    // The project store keeps no KNX settings yet.
    return ZT_Addr();
}
