// The heating blocks: curves, circuit, change-over, mixing valves, room
// controller, room control unit and the heat-source system. Rows of the
// described and generating blocks; the change-over, circuit, heating and
// cooling curve and room controller meet at the enables 617/10/0 and
// 617/10/1.
#pragma once

#include "logic/basic/zt_logic_address_generator.h"

// Description and generator of such a type id, or null (no generator for
// 1108 and 1109).
const ZT_Logic_Block_Desc *heizung_logic_block_desc(int type_id);
const ZT_Logic_Gen_Desc *heizung_logic_generator(int type_id);
// Those type ids, in the table's order.
QList<int> heizung_logic_block_types();
void register_heizung_logic_blocks();
