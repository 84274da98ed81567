// Where the main window reaches the open project's address tree and the KNX
// sender address, kept in one place.
#pragma once

#include "model/zt_addr.h"

class ZT_Addr_Tree;

// The open project's address tree; null while there is none.
ZT_Addr_Tree *zt_project_addr_tree();
// Source physical address of the project's KNX settings (0.0.0 without).
ZT_Addr zt_project_knx_sender();

// Replaces the tree source (tests); null restores the project store.
using ZT_Addr_Tree_Source = ZT_Addr_Tree *(*)();
void zt_set_addr_tree_source(ZT_Addr_Tree_Source source);
