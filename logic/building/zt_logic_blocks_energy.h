// The energy blocks (1300, 1301, 1304 to 1309): photovoltaic surplus,
// lights, pressure valve, shading and the constant light, rows of
// generating blocks.
#pragma once

#include "logic/basic/zt_logic_address_generator.h"

// Description and generator of such a type id, or null.
const ZT_Logic_Block_Desc *energy_block_desc(int type_id);
const ZT_Logic_Gen_Desc *energy_generator(int type_id);
// Those type ids, in the table's order.
QList<int> energy_block_types();
void register_energy_logic_blocks();
