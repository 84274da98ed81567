// A list member's unknown fields (a newer program version's) travel with
// the tree row that shows the member: held when a page fills its rows from
// the record, taken back when it builds the record from its rows. A row made
// new, pasted or imported holds none; a row moved keeps its own.
#pragma once

#include "settings_records/zt_settings_base.h"

class QTreeWidgetItem;

void zt_hw_hold_unknown(QTreeWidgetItem *row, const ZT_Unknown_Fields &unknown);
ZT_Unknown_Fields zt_hw_unknown_of(const QTreeWidgetItem *row);
