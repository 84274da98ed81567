#include "net/zt_value_lookup.h"

#include "model/zt_addr.h"

ZT_Addr_Db *zt_store_value_lookup(const ZT_Addr &group, ZT_Addr *sender)
{
    // The project store holds no address tree or KNX settings yet.
    (void)group;
    if (sender)
        *sender = ZT_Addr();
    return nullptr;
}
