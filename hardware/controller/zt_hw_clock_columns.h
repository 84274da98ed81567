// The time-switch page's tree: a clock is a top-level item (type 0), each of
// its switching times a child (type 1). An item keeps its record entry in 25
// columns, of which only the name, the time and the value are shown; the
// column table below is the one mapping between columns, record fields and
// cell texts, used to fill items, read them back, edit and copy them.
//
// A cell is the column's value: text for names, GUIDs, scenes, addresses
// ("hg/mg/ug") and the time, int for numbers and flags, double for the
// value. The value's column shows the number with six significant digits;
// the item keeps the number itself beside the text.
#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

#include "settings_records/zt_settings_clock.h"

class QTreeWidgetItem;

namespace zt_clock {

// Item types of the tree.
enum Item_Kind { k_clock = 0, k_timer = 1 };

enum Column {
    col_name = 0,
    col_guid = 1,
    col_time = 2,
    col_active = 3,
    col_addr_write = 4,
    col_addr_lock = 5,
    col_lock_invert = 6,
    col_typ = 7,
    col_group = 8,
    col_use_group = 9,
    col_scene = 10,
    col_month = 11,
    col_year = 12,
    col_use_year = 13,
    col_day = 14,
    col_hour = 15,
    col_minute = 16,
    col_value = 17,
    col_monday = 18, // columns run Monday .. Sunday
    col_sunday = 24,
    k_column_count = 25
};

enum class Cell {
    text,   // QString; record bytes as UTF-8
    number, // int, shown "%1"
    addr,   // QString "hg/mg/ug"
    value,  // double, shown with six significant digits, kept whole
};

using Clock = ZT_Settings_Clock::Clock;
using Timer = ZT_Settings_Clock::Timer;

struct Column_Row {
    int column;
    const char *header; // translated when shown; else the column's key
    bool shown;
    Cell cell;
    // The record field of each item kind; null where the kind has none
    // (the time text is made from the other columns).
    QVariant (*from_clock)(const Clock &);
    void (*to_clock)(Clock &, const QVariant &);
    QVariant (*from_timer)(const Timer &);
    void (*to_timer)(Timer &, const QVariant &);
    int weekday; // m_fwekday index of a weekday column, else -1
};

// The 25 rows, by column.
const QVector<Column_Row> &columns();

// The item's cell of a column as its kind of value (a number column whose
// text is no number reads 0).
QVariant cell(const QTreeWidgetItem *item, int column);
// Sets the column's text from the value (and keeps the number of the value
// column).
void set_cell(QTreeWidgetItem *item, int column, const QVariant &value);
// The item's cells of all columns, by column.
QVector<QVariant> cells(const QTreeWidgetItem *item);

// New items of a clock (without its switching times) and of a switching time.
QTreeWidgetItem *clock_to_item(const Clock &clock);
QTreeWidgetItem *timer_to_item(const Timer &timer);
// The record entries of items (a clock without its switching times).
Clock item_to_clock(const QTreeWidgetItem *item);
Timer item_to_timer(const QTreeWidgetItem *item);

// The text of the time column: "HH:mm" for a weekly switching time, for a
// date "HH:mm - dd.MM.yyyy" with the year, "HH:mm - dd.MM" without.
QString time_text(int typ, bool use_year, int year, int month, int day, int hour, int minute);

// A copied item: its kind and every cell.
struct Clip_Item {
    int kind = k_clock;
    QVector<QVariant> cells;
};
Clip_Item clip_of(const QTreeWidgetItem *item);
// A new item from a copy.
QTreeWidgetItem *item_of(const Clip_Item &clip);

} // namespace zt_clock
