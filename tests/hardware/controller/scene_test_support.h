// What the scene page tests share: the address host that the drop labels
// read the project through, and the project's three addresses.
#pragma once

#include "store/zt_project_store.h"
#include "support/address_test_host.h"

using Scene_Address_Host = Address_Test_Host;

// 1/2/3 "Licht Küche" (float), 1/2/4 "Licht Flur" (bit), 1/2/5 "Rollo
// Wohnen" (float) with the given current values.
inline void scene_test_addresses(ZT_Addr_Tree &t, double v3 = 0, double v4 = 0, double v5 = 0)
{
    t.add_or_update_addr_hg(ZT_Addr_HG(1, "Erdgeschoss"));
    t.add_or_update_addr_mg(ZT_Addr_MG(1, 2, "Flur"));
    t.add_or_update_addr_db(ZT_Addr_Db(1, 2, 3, "Licht Küche", 9))->set_value(v3);
    t.add_or_update_addr_db(ZT_Addr_Db(1, 2, 4, "Licht Flur", 1))->set_value(v4);
    t.add_or_update_addr_db(ZT_Addr_Db(1, 2, 5, "Rollo Wohnen", 9))->set_value(v5);
}
