// The comparison blocks of a logic page: the comparison with a preset
// comparator (200-205), the threshold block (210) and "Wenn" (220).
#pragma once

#include <QList>

#include "logic/framework/zt_logic_control.h"

// The description of a comparison type id (200-205, 210, 220), or null.
const ZT_Logic_Block_Desc *compare_logic_block_desc(int type_id);
// The comparison type ids, ascending.
QList<int> compare_logic_block_types();
void register_compare_logic_blocks();

// The threshold block: its title band names its comparison mode.
class CZT_Logic_Control_Vergleich_S1_S2 : public CZT_Logic_Control_Described {
    Q_OBJECT
public:
    CZT_Logic_Control_Vergleich_S1_S2(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);
    // The painted title of parameter 0: a mode 0 to 4, else the type title.
    QString face_title() const override;
};
