/*
 * Answers address lookups from the open project's store; without a store it returns null and
 * leaves *sender untouched.
 */
#include "net/zt_value_lookup.h"

#include "model/zt_addr.h"
#include "store/zt_project_store.h"

ZT_Addr_Db *zt_store_value_lookup(const ZT_Addr &group, ZT_Addr *sender)
{
    if (!g_project_store)
        return nullptr;
    if (sender)
        *sender = g_project_store->m_settings_knx.m_addr_src;
    return g_project_store->m_addr_tree.find_addr_db(group);
}
