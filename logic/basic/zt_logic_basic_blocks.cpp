/*
 * Runs the registration of one block family after another, the framework's blocks first, and
 * reports no result. A family of this folder is registered through its call here, so a new one
 * needs both its header above and a line in this list.
 */
#include "logic/basic/zt_logic_basic_blocks.h"

#include "logic/basic/zt_logic_blocks_compare.h"
#include "logic/basic/zt_logic_blocks_counter.h"
#include "logic/basic/zt_logic_blocks_math.h"
#include "logic/basic/zt_logic_blocks_telegram.h"
#include "logic/basic/zt_logic_blocks_timer.h"
#include "logic/basic/zt_logic_control_display.h"
#include "logic/basic/zt_logic_control_math_sun.h"
#include "logic/basic/zt_logic_control_bit.h"
#include "logic/basic/zt_logic_control_up_call.h"
#include "logic/framework/zt_logic_registry.h"

void register_basic_logic_blocks()
{
    register_framework_logic_blocks();
    register_bit_logic_blocks();
    register_timer_logic_blocks();
    register_compare_logic_blocks();
    register_math_logic_blocks();
    register_sun_logic_block();
    register_counter_logic_blocks();
    register_up_logic_blocks();
    register_telegram_logic_blocks();
    register_display_logic_blocks();
}
