// The house-state block (914): presence state and day phase of the house,
// published as the house-state byte on 620/0/100 by its generator.
#pragma once

#include "logic/basic/zt_logic_address_generator.h"

const ZT_Logic_Block_Desc *hausstatus_logic_block_desc();
const ZT_Logic_Gen_Desc *hausstatus_logic_generator();
void register_hausstatus_logic_blocks();

class CZT_Logic_Control_Hausstatus : public CZT_Logic_Control_Generating {
    Q_OBJECT
public:
    // A new block takes the program's default position for longitude and
    // latitude; stored values stay.
    CZT_Logic_Control_Hausstatus(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);
};
