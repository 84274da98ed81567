/*
 * Converts clock and switching-time records into tree items and back through one table, whose rows
 * hold a getter and a setter per column for each record kind. Filling an item passes the getters'
 * results to set_cell; reading it passes the results of cell to the setters, so both directions
 * agree on the kind of each cell. Copies use the same two functions but take every column, whether
 * or not the record kind has a field there. The time text is only derived: it is made from a
 * timer's other fields and is not read back into a record.
 */
#include "hardware/controller/zt_hw_clock_columns.h"

#include <QDate>
#include <QTime>
#include <QTreeWidgetItem>

#include "gui/framework/zt_bounded_number.h"

namespace zt_clock {

namespace {

// The role under which the value column keeps its number.
constexpr int k_number_role = Qt::UserRole;

QVariant text_of(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}

// Reverse of text_of: both sides use UTF-8, so a valid name comes back with the same bytes.
QByteArray bytes_of(const QVariant &v)
{
    return v.toString().toUtf8();
}

QVariant addr_of(const ZT_Addr &a)
{
    return QString::fromLatin1(format_addr_text(a, '/'));
}

ZT_Addr addr_from(const QVariant &v)
{
    return parse_addr_text(v.toString().toLatin1());
}

// The day is a template parameter because the table holds plain function pointers, which cannot
// carry a captured index.
template <int Day>
QVariant weekday_of(const Timer &t)
{
    return t.m_fwekday[Day] ? 1 : 0;
}

template <int Day>
void weekday_to(Timer &t, const QVariant &v)
{
    t.m_fwekday[Day] = v.toInt() != 0;
}

// Expands to two table fields, getter then setter, in the order Column_Row declares them. The
// lambdas capture nothing, which is what lets them convert to function pointers.
#define ZT_CLOCK_INT(Member) \
    [](const Clock &c) -> QVariant { return c.Member; }, [](Clock &c, const QVariant &v) { c.Member = v.toInt(); }
#define ZT_TIMER_INT(Member) \
    [](const Timer &t) -> QVariant { return t.Member; }, [](Timer &t, const QVariant &v) { t.Member = v.toInt(); }
#define ZT_NO_CLOCK nullptr, nullptr
#define ZT_NO_TIMER nullptr, nullptr
// Day is the index in the record, not the column offset: column 18 (Monday) uses index 1 and
// column 24 (Sunday) index 0. The same number also fills the row's weekday field.
#define ZT_WEEKDAY(Column, Key, Day) \
    {Column, Key, false, Cell::number, ZT_NO_CLOCK, &weekday_of<Day>, &weekday_to<Day>, Day}

} // namespace

// Rows must stand in column order without gaps, because cell and set_cell find a row by position
// with at(column), not by its column field. The table is built once, on the first call.
const QVector<Column_Row> &columns()
{
    // clang-format off
    static const QVector<Column_Row> rows = {
        {col_name, QT_TRANSLATE_NOOP("CZT_HW_Settings_Clock", "Name"), true, Cell::text,
         [](const Clock &c) { return text_of(c.m_str_name); }, [](Clock &c, const QVariant &v) { c.m_str_name = bytes_of(v); },
         [](const Timer &t) { return text_of(t.m_str_name); }, [](Timer &t, const QVariant &v) { t.m_str_name = bytes_of(v); }, -1},
        {col_guid, "Col_Guid", false, Cell::text,
         [](const Clock &c) { return text_of(c.m_str_guid); }, [](Clock &c, const QVariant &v) { c.m_str_guid = bytes_of(v); },
         ZT_NO_TIMER, -1},
        {col_time, QT_TRANSLATE_NOOP("CZT_HW_Settings_Clock", "Zeit"), true, Cell::text, ZT_NO_CLOCK, ZT_NO_TIMER, -1},
        {col_active, "Col_Active", false, Cell::number, ZT_CLOCK_INT(m_active), ZT_NO_TIMER, -1},
        {col_addr_write, "Col_Addr_Write", false, Cell::addr,
         [](const Clock &c) { return addr_of(c.m_addr_db_write); },
         [](Clock &c, const QVariant &v) { c.m_addr_db_write = addr_from(v); }, ZT_NO_TIMER, -1},
        {col_addr_lock, "Col_Addr_Lock", false, Cell::addr,
         [](const Clock &c) { return addr_of(c.m_addr_db_lock); },
         [](Clock &c, const QVariant &v) { c.m_addr_db_lock = addr_from(v); }, ZT_NO_TIMER, -1},
        {col_lock_invert, "Col_Addr_Lock_Inv", false, Cell::number, ZT_CLOCK_INT(m_addr_db_lock_invert_), ZT_NO_TIMER, -1},
        {col_typ, "Col_Tm_m_typ_tm", false, Cell::number, ZT_NO_CLOCK, ZT_TIMER_INT(m_typ), -1},
        {col_group, "Col_Item_m_group", false, Cell::number, ZT_NO_CLOCK, ZT_TIMER_INT(m_group), -1},
        {col_use_group, "Col_Item_m_use_group", false, Cell::number, ZT_NO_CLOCK, ZT_TIMER_INT(m_use_group), -1},
        {col_scene, "Col_Item_Scene", false, Cell::text, ZT_NO_CLOCK,
         [](const Timer &t) { return text_of(t.m_str_scene); }, [](Timer &t, const QVariant &v) { t.m_str_scene = bytes_of(v); }, -1},
        {col_month, "Col_Tm_m_month", false, Cell::number, ZT_NO_CLOCK, ZT_TIMER_INT(m_month), -1},
        {col_year, "Col_Tm_m_year", false, Cell::number, ZT_NO_CLOCK, ZT_TIMER_INT(m_year), -1},
        {col_use_year, "Col_Tm_m_use_year", false, Cell::number, ZT_NO_CLOCK, ZT_TIMER_INT(m_use_year), -1},
        {col_day, "Col_Tm_m_day", false, Cell::number, ZT_NO_CLOCK, ZT_TIMER_INT(m_day), -1},
        {col_hour, "Col_Tm_m_hour", false, Cell::number, ZT_NO_CLOCK, ZT_TIMER_INT(m_hour), -1},
        {col_minute, "Col_Tm_m_minute", false, Cell::number, ZT_NO_CLOCK, ZT_TIMER_INT(m_minute), -1},
        {col_value, QT_TRANSLATE_NOOP("CZT_HW_Settings_Clock", "Wert"), true, Cell::value, ZT_NO_CLOCK,
         [](const Timer &t) -> QVariant { return zt_finite(t.m_value); },
         [](Timer &t, const QVariant &v) { t.m_value = zt_finite(v.toDouble()); }, -1},
        // Monday first in the columns, Sunday first in the record.
        ZT_WEEKDAY(18, "Col_Tm_m_fwekday_0_mo", 1),
        ZT_WEEKDAY(19, "Col_Tm_m_fwekday_1_di", 2),
        ZT_WEEKDAY(20, "Col_Tm_m_fwekday_2_mi", 3),
        ZT_WEEKDAY(21, "Col_Tm_m_fwekday_3_do", 4),
        ZT_WEEKDAY(22, "Col_Tm_m_fwekday_4_fr", 5),
        ZT_WEEKDAY(23, "Col_Tm_m_fwekday_5_sa", 6),
        ZT_WEEKDAY(24, "Col_Tm_m_fwekday_6_so", 0),
    };
    // clang-format on
    return rows;
}

#undef ZT_CLOCK_INT
#undef ZT_TIMER_INT
#undef ZT_NO_CLOCK
#undef ZT_NO_TIMER
#undef ZT_WEEKDAY

// Returns the type that set_cell stores and the record setters expect: int, double or string,
// depending on the row's kind.
QVariant cell(const QTreeWidgetItem *item, int column)
{
    const Column_Row &row = columns().at(column);
    switch (row.cell) {
    case Cell::number: {
        // Numbers are kept as numbers; a text (or an empty cell) is read.
        const QVariant v = item->data(column, Qt::DisplayRole);
        return v.type() == QVariant::Int ? v : QVariant(zt_leading_int(v.toString()));
    }
    case Cell::value: {
        const QVariant kept = item->data(column, k_number_role);
        // The kept number wins over the text, which has lost digits: 0.1234567 is shown as
        // 0.123457 but still read as 0.1234567. The text is parsed only when no number was kept.
        return kept.isValid() ? kept : QVariant(zt_number(item->text(column)));
    }
    case Cell::text:
    case Cell::addr:
        break;
    }
    return item->text(column);
}

// Changes to the value column must come through here. Setting only its text would leave the old
// number under k_number_role, and cell would go on returning that one.
void set_cell(QTreeWidgetItem *item, int column, const QVariant &value)
{
    switch (columns().at(column).cell) {
    case Cell::number:
        // Stored as an int rather than as text, so cell can hand it back without parsing. A value
        // that does not convert becomes 0.
        item->setData(column, Qt::DisplayRole, value.toInt());
        return;
    case Cell::value: {
        const double v = zt_finite(value.toDouble());
        item->setText(column, QString::number(v));
        item->setData(column, k_number_role, v);
        return;
    }
    case Cell::text:
    case Cell::addr:
        break;
    }
    item->setText(column, value.toString());
}

QVector<QVariant> cells(const QTreeWidgetItem *item)
{
    QVector<QVariant> out;
    out.reserve(k_column_count);
    for (int c = 0; c < k_column_count; ++c)
        out.append(cell(item, c));
    return out;
}

// Type 0 gives the time alone and ignores the date arguments. Any other type appends the date:
// 7:05 on 24 December without the year gives "07:05 - 24.12". The year still takes part in
// building the date when it is not shown, so 29 February needs a leap year there; an invalid date
// or time turns into empty text.
QString time_text(int typ, bool use_year, int year, int month, int day, int hour, int minute)
{
    const QString time = QTime(hour, minute).toString(QStringLiteral("HH:mm"));
    if (typ == 0)
        return time;
    const QDate date(year, month, day);
    return time + QStringLiteral(" - ") +
           date.toString(use_year ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("dd.MM"));
}

// The new item has no parent, so the caller owns it until it is put into a tree. Columns without a
// clock getter, the time among them, stay empty.
QTreeWidgetItem *clock_to_item(const Clock &clock)
{
    auto *item = new QTreeWidgetItem(k_clock);
    for (const Column_Row &row : columns())
        if (row.from_clock)
            set_cell(item, row.column, row.from_clock(clock));
    return item;
}

QTreeWidgetItem *timer_to_item(const Timer &timer)
{
    auto *item = new QTreeWidgetItem(k_timer);
    for (const Column_Row &row : columns()) {
        // The time row has no getter, so it is handled before the from_timer test, which would
        // otherwise skip it and leave the column blank.
        if (row.column == col_time)
            set_cell(item, col_time,
                     time_text(timer.m_typ, timer.m_use_year != 0, timer.m_year, timer.m_month, timer.m_day,
                               timer.m_hour, timer.m_minute));
        else if (row.from_timer)
            set_cell(item, row.column, row.from_timer(timer));
    }
    return item;
}

namespace {

// A record entry from the item's cells, through the rows' fields of its kind.
template <class Entry>
Entry read_entry(const QTreeWidgetItem *item, void (*Column_Row::*to)(Entry &, const QVariant &))
{
    // The argument `to` selects which setter of a row is used, to_clock or to_timer. Fields that
    // no column maps keep what the entry's own construction gave them.
    Entry entry;
    for (const Column_Row &row : columns())
        if (row.*to)
            (row.*to)(entry, cell(item, row.column));
    return entry;
}

} // namespace

Clock item_to_clock(const QTreeWidgetItem *item)
{
    return read_entry(item, &Column_Row::to_clock);
}

// Hour, minute and date come from their own hidden columns. Changing the time column's text alone
// therefore does not change the timer; the two have to be updated together.
Timer item_to_timer(const QTreeWidgetItem *item)
{
    return read_entry(item, &Column_Row::to_timer);
}

Clip_Item clip_of(const QTreeWidgetItem *item)
{
    Clip_Item clip;
    // Any item type other than k_timer is copied as a clock, so the kind is one of the two known
    // values.
    clip.kind = item->type() == k_timer ? k_timer : k_clock;
    clip.cells = cells(item);
    return clip;
}

// Takes as many cells as both the copy and the table have, so a shorter copy leaves the last
// columns unset. The caller owns the new item, and a clock comes without its children.
QTreeWidgetItem *item_of(const Clip_Item &clip)
{
    auto *item = new QTreeWidgetItem(clip.kind);
    for (int c = 0; c < k_column_count && c < clip.cells.size(); ++c)
        set_cell(item, c, clip.cells.at(c));
    return item;
}

} // namespace zt_clock
