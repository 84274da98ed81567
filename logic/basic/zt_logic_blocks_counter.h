// The counter blocks of a logic page: the CSV logger with its value inputs
// following its count, the hour/day/week/month/year counter that generates
// its addresses, the pulse, switch-on time, moving average, up/down and
// energy counters.
#pragma once

#include <QList>

#include "logic/framework/zt_logic_control.h"

struct ZT_Logic_Gen_Desc;

// The description of a counter type id (1200-1206), or null.
const ZT_Logic_Block_Desc *counter_logic_block_desc(int type_id);
// The counter type ids, ascending.
QList<int> counter_logic_block_types();
// The generator of 1201.
const ZT_Logic_Gen_Desc *counter_logic_generator();
void register_counter_logic_blocks();

// The CSV file name as the controller gets it: the file-name rules, no
// separators, no leading dot; an empty name the block's GUID default.
QString csv_file_name(const QString &name, const QByteArray &guid);

class CZT_Logic_Control_Counter_CSV : public CZT_Logic_Control_Described {
    Q_OBJECT
public:
    CZT_Logic_Control_Counter_CSV(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);
    // Count bounded to 1..126 and file name made safe before the record goes out.
    void apply_changes() override;
};
