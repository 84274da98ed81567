// The one place where the network client reaches into the project store
// for send_value: the address entry of a group address and the KNX sender.
#pragma once

struct ZT_Addr;
class ZT_Addr_Db;

// The entry of the group address in the store's address tree (null when
// there is none) and, in *sender, the KNX source address of the project.
ZT_Addr_Db *zt_store_value_lookup(const ZT_Addr &group, ZT_Addr *sender);
