// The heating controllers: dew point, two-point controllers 1 and 2, the
// three-point and the PID controller. Rows that only declare.
#pragma once

#include "logic/framework/zt_logic_control.h"

// The description of 1100, 1101, 1102, 1105 or 1107, or null.
const ZT_Logic_Block_Desc *heizung_regler_logic_block_desc(int type_id);
// Those type ids, ascending.
QList<int> heizung_regler_logic_block_types();
void register_heizung_regler_logic_blocks();
