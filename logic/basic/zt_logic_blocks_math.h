// The arithmetic blocks of a logic page: sum, difference, product,
// quotient, absolute value, minimum, maximum, power, root, remainder,
// average and the timestamp conversions. The addition keeps its event input
// "K" after its numbered inputs; the others are described rows.
#pragma once

#include <QList>

#include "logic/framework/zt_logic_control.h"

// The description of an arithmetic type id (300-304, 306-313), or null.
const ZT_Logic_Block_Desc *math_logic_block_desc(int type_id);
// The arithmetic type ids, ascending.
QList<int> math_logic_block_types();
void register_math_logic_blocks();

class CZT_Logic_Control_Math_Add : public CZT_Logic_Control_Described {
    Q_OBJECT
public:
    CZT_Logic_Control_Math_Add(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);

    // Inputs 1 .. N (N at least 2), then "K" while "Event Update" is 1.
    // The numbered inputs and "K" keep their links across count changes;
    // "Event Update" 0 drops "K".
    void rebuild_pins() override;

private:
    unsigned input_count();
    // What the input list was last built for.
    unsigned m_built_count = 0;
    bool m_built_event = false;
};
