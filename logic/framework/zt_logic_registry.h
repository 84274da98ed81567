// The logic block types of the editor: titles and block classes by type id
// (the rows of model/zt_logic_types.h). A class registers its maker, a block
// that only declares registers its description; every other id is built
// as a placeholder that keeps its record unchanged.
#pragma once

#include <QList>
#include <QString>

#include "model/zt_logic_types.h"

// Every type id with a title, ascending (151 ids).
QList<int> logic_block_type_ids();
// The comparator code of the comparison class for 200 to 205, else empty.
QString logic_comparator_code(int type_id);

// False for an id without a block class. Null removes it.
bool register_logic_control_class(int type_id, ZT_Logic_Control_Maker maker);
bool register_logic_block_desc(int type_id, const ZT_Logic_Block_Desc *desc);

// Builds the block of the record's type on the canvas (maker, description
// or placeholder); never null. The record is only read.
CZT_Logic_Control *make_logic_control(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);

// Registers the block classes of the editor framework (the script block).
void register_framework_logic_blocks();
