// The house-state block (914): presence state and day phase of the house,
// published as the house-state byte on 620/0/100 by its generator.
#pragma once

#include "logic/basic/zt_logic_address_generator.h"

// The generator of a house-state block: the start address proposed from
// its main group with the block's position among its type as middle group,
// the question asked when the start address exists, the open dialog
// applied as `apply` says.
constexpr ZT_Logic_Gen_Desc house_state_generator(int main_group, const char *main_name, const char *context,
                                                  int apply, const ZT_Logic_Gen_Var *vars, int var_count)
{
    return ZT_Logic_Gen_Desc{ZT_Logic_Gen_Desc::k_start_address,
                             main_group,
                             main_name,
                             context,
                             false,
                             ZT_Logic_Gen_Desc::k_own_type,
                             nullptr,
                             0,
                             nullptr,
                             0,
                             ZT_Logic_Gen_Desc::k_exist_start,
                             apply,
                             vars,
                             var_count,
                             0,
                             0,
                             0};
}

const ZT_Logic_Block_Desc *hausstatus_logic_block_desc();
const ZT_Logic_Gen_Desc *hausstatus_logic_generator();
// Registers the house-state block and the blocks that follow it.
void register_hausstatus_logic_blocks();

// The blocks that follow the house state (lighting levels, motion
// detector, room controller, weather safety and display, dimmer, roller
// blind, shading, RGBW light and sequence, the code-switch actions): rows
// built as generating blocks. Description and generator of such a type id, or null.
const ZT_Logic_Block_Desc *house_state_follower_desc(int type_id);
const ZT_Logic_Gen_Desc *house_state_follower_generator(int type_id);
// Those type ids, in the table's order.
QList<int> house_state_follower_types();

class CZT_Logic_Control_Hausstatus : public CZT_Logic_Control_Generating {
    Q_OBJECT
public:
    // A new block takes the program's default position for longitude and
    // latitude; stored values stay.
    CZT_Logic_Control_Hausstatus(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);
};
