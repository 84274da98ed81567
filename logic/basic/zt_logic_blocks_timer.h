// The timer blocks of a logic page: delays, pulses, clock, staircase,
// watchdog, cyclic reading and sending, debouncing, time server and client,
// and the triggered read whose pin pairs follow its count. All described
// rows; the watchdog and the time server also generate their addresses.
#pragma once

#include <QList>

struct ZT_Logic_Block_Desc;
struct ZT_Logic_Gen_Desc;

// The description of a timer type id (100-112, 9107), or null.
const ZT_Logic_Block_Desc *timer_logic_block_desc(int type_id);
// The timer type ids, ascending.
QList<int> timer_logic_block_types();
// The generator of 106 and 109, or null.
const ZT_Logic_Gen_Desc *timer_logic_generator(int type_id);
void register_timer_logic_blocks();
