// The bit blocks of a logic page: gates, assignments, selectors, packing,
// the partition wall and the fixed-pin blocks. Most are described rows;
// the inverter paints itself and the partition wall keeps its two input
// groups by role.
#pragma once

#include "logic/framework/zt_logic_control.h"

// The description of a bit type id (50-55, 60-65, 68-71), or null.
const ZT_Logic_Block_Desc *bit_logic_block_desc(int type_id);
// The bit type ids, ascending.
QList<int> bit_logic_block_types();
void register_bit_logic_blocks();

class CZT_Logic_Control_Bit_Inv : public CZT_Logic_Control_Described {
    Q_OBJECT
public:
    CZT_Logic_Control_Bit_Inv(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);

protected:
    // The narrow body with "Inv." and the pins; no title, no name.
    void paintEvent(QPaintEvent *event) override;
};

class CZT_Logic_Control_Bit_Trennwand : public CZT_Logic_Control_Described {
    Q_OBJECT
public:
    CZT_Logic_Control_Bit_Trennwand(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);

    // n walls: rooms E1 .. E(n+1), then walls T1 .. Tn, outputs A1 ..
    // A(n+1). Room k and wall k keep their links when n changes.
    void rebuild_pins() override;
    unsigned wall_count();
};
