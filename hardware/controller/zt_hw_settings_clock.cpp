/*
 * Edits a list of clocks, each with its switching times, in a tree that serves as the working copy
 * between load and store: top-level rows are clocks, their children switching times, and the
 * columns, partly hidden, hold the fields. record_to_widgets builds the tree and widgets_to_record
 * rebuilds the record's list from it. The editor beside it shows the current row, and store_item
 * must take its state back before another row is shown or the tree is read. Code that rearranges
 * the tree sets m_updating, which silences the current-item handler, and then refreshes the editor
 * itself where the shown row changes.
 */
#include "hardware/controller/zt_hw_settings_clock.h"

#include <QDateTime>
#include <QTreeWidget>
#include <QUuid>

#include "address/zt_dlg_dock_address_drop_label.h"
#include "hardware/controller/zt_hw_drop_label.h"
#include "hardware/controller/zt_hw_member_rows.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_typed_sections.h"
#include "ui_zt_hw_settings_clock.h"

using namespace zt_clock;

namespace {

// Identifies a clock; select_clock finds its row by this text, so new and pasted clocks each get
// their own.
QString new_guid()
{
    return QUuid::createUuid().toString();
}

} // namespace

CZT_HW_Settings_Clock::CZT_HW_Settings_Clock(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(this, owner, &ZT_Settings_Clock::info()),
      ui(new Ui::CZT_HW_Settings_Clock), m_icon_active(QStringLiteral(":/images/icons/uhr.png")),
      m_icon_inactive(QStringLiteral(":/images/icons/cancel.png"))
{
    // Held until the end of the constructor, so that signals raised while the widgets are built
    // and preset are not taken for user edits.
    m_updating = true;
    ui->setupUi(this);
    m_label_group = zt_hw_drop_label_in(ui->m_frame_bg_addr_group);
    m_label_write = zt_hw_drop_label_in(ui->m_frame_bg_addr_write);
    m_label_lock = zt_hw_drop_label_in(ui->m_frame_bg_addr_lock);
    connect(m_label_group, &CZT_Dlg_Dock_Address_Drop_Label::onDrop, this, &CZT_HW_Settings_Clock::onDrop_Addr_Group);
    connect(m_label_write, &CZT_Dlg_Dock_Address_Drop_Label::onDrop, this, &CZT_HW_Settings_Clock::onDrop_Addr_Write);
    connect(m_label_lock, &CZT_Dlg_Dock_Address_Drop_Label::onDrop, this, &CZT_HW_Settings_Clock::onDrop_Addr_Lock);

    QTreeWidget *t = ui->m_treeWidget;
    QStringList headers;
    for (const Column_Row &row : columns())
        headers << (row.shown ? tr(row.header) : QString::fromLatin1(row.header));
    // The columns must exist before the loop below can hide some of them.
    t->setColumnCount(k_column_count);
    t->setHeaderLabels(headers);
    for (const Column_Row &row : columns())
        t->setColumnHidden(row.column, !row.shown);
    // Row order is data: widgets_to_record stores the rows as they stand and move_current shifts
    // them by index, so a sorted view would reorder the record.
    t->setSortingEnabled(false);
    // The columns fit what is shown, switching times too once expanded;
    // queued, since the signal comes from inside the view's own item layout,
    // which a column fit rebuilds.
    connect(t, &QTreeWidget::itemExpanded, this, [this] { fit_columns(); }, Qt::QueuedConnection);

    // It reaches its clock when the editor is stored; the click marks.
    mark_edits({ui->m_checkBox_sperre_invert});
    ui->m_toolButton_add_tm->setEnabled(false);
    ui->m_stackedWidget->setCurrentIndex(k_page_empty);
    const QDateTime now = QDateTime::currentDateTime();
    ui->m_dateTimeEdit_tm_date->setDisplayFormat(QStringLiteral("dd.MM HH:mm"));
    ui->m_dateTimeEdit_tm_date->setDateTime(now);
    ui->m_timeEdit_tm_time->setTime(now.time());
    zt_typed_sections(ui->m_timeEdit_tm_time);
    zt_typed_sections(ui->m_dateTimeEdit_tm_date);
    // A first snapshot, so that a comparison made before the page was ever loaded has something to
    // compare with.
    if (ZT_Data *r = record())
        m_str_snapshot = r->serialize();
    m_updating = false;
}

CZT_HW_Settings_Clock::~CZT_HW_Settings_Clock()
{
    delete ui;
}

QTreeWidget *CZT_HW_Settings_Clock::tree() const
{
    return ui->m_treeWidget;
}

ZT_Settings_Clock *CZT_HW_Settings_Clock::clock_record() const
{
    return settings<ZT_Settings_Clock>();
}

// The clock a row belongs to: a switching time gives its parent, a clock itself, null stays null.
// Adding and pasting thus work the same whichever of the two kinds is current.
QTreeWidgetItem *CZT_HW_Settings_Clock::clock_of(QTreeWidgetItem *item)
{
    return item && item->type() == k_timer ? item->parent() : item;
}

// Reads the col_active cell, so that cell has to be set first; an empty one counts as 0 and gives
// the inactive icon.
void CZT_HW_Settings_Clock::set_clock_icon(QTreeWidgetItem *item)
{
    item->setIcon(col_name, cell(item, col_active).toInt() != 0 ? m_icon_active : m_icon_inactive);
}

void CZT_HW_Settings_Clock::fit_columns()
{
    for (const Column_Row &row : columns())
        if (row.shown)
            ui->m_treeWidget->resizeColumnToContents(row.column);
}

// ---------------------------------------------------------------------------
// Record cycle

void CZT_HW_Settings_Clock::sync_settings(bool to_project)
{
    // A date or time still being typed is taken as leaving its field takes
    // it (into every selected switching time) before the tree is stored.
    if (to_project && !m_updating)
        zt_take_typed(this);
    CZT_HW_Settings_Base::sync_settings(to_project);
}

// Rebuilds the whole tree from the record; without a record the widgets stay as they are. The
// early return comes before the wait cursor is pushed, so push and pop stay paired.
void CZT_HW_Settings_Clock::record_to_widgets()
{
    ZT_Settings_Clock *r = clock_record();
    if (!r)
        return;
    if (m_owner)
        m_owner->push_wait_cursor();
    ui->m_checkbox_useit->setChecked(r->m_use_it != 0);
    m_label_group->set_address(r->m_addr_db_group);
    fill_groups();

    QTreeWidget *t = ui->m_treeWidget;
    t->clear();
    // The current-item handler does nothing while m_updating is set, so the editor page and the
    // add button are reset by hand.
    ui->m_stackedWidget->setCurrentIndex(k_page_empty);
    ui->m_toolButton_add_tm->setEnabled(false);
    QList<QTreeWidgetItem *> clocks;
    clocks.reserve(r->m_list_clock.size());
    for (const Clock &c : r->m_list_clock) {
        QTreeWidgetItem *item = clock_to_item(c);
        // What m_unknown holds travels with the row and is read back in widgets_to_record; without
        // this it would be lost at the next store.
        zt_hw_hold_unknown(item, c.m_unknown);
        set_clock_icon(item);
        QList<QTreeWidgetItem *> timers;
        timers.reserve(c.m_list_timer.size());
        for (const Timer &tm : c.m_list_timer) {
            timers.append(timer_to_item(tm));
            zt_hw_hold_unknown(timers.last(), tm.m_unknown);
        }
        item->addChildren(timers);
        clocks.append(item);
    }
    t->addTopLevelItems(clocks);
    ui->m_comboBox_tm_group->setEnabled(ui->m_checkBox_use_group->isChecked());
    fit_columns();
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    if (m_owner)
        m_owner->pop_wait_cursor();
}

// Replaces the record's list with what the tree holds, in row order. Nothing of the old list is
// merged in, so whatever has to survive must be on the rows.
void CZT_HW_Settings_Clock::widgets_to_record()
{
    ZT_Settings_Clock *r = clock_record();
    if (!r)
        return;
    if (m_owner)
        m_owner->push_wait_cursor();
    QTreeWidget *t = ui->m_treeWidget;
    // The loop below reads cells, so edits still sitting in the editor have to reach the current
    // row first.
    if (QTreeWidgetItem *current = t->currentItem())
        store_item(current);
    r->m_list_clock.clear();
    r->m_use_it = ui->m_checkbox_useit->isChecked() ? 1 : 0;
    r->m_addr_db_group = m_label_group->address();
    r->m_list_clock.reserve(t->topLevelItemCount());
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = t->topLevelItem(i);
        Clock c = item_to_clock(item);
        c.m_unknown = zt_hw_unknown_of(item);
        c.m_list_timer.reserve(item->childCount());
        for (int j = 0; j < item->childCount(); ++j) {
            c.m_list_timer.append(item_to_timer(item->child(j)));
            c.m_list_timer.last().m_unknown = zt_hw_unknown_of(item->child(j));
        }
        r->m_list_clock.append(c);
    }
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    if (m_owner)
        m_owner->pop_wait_cursor();
}

// ---------------------------------------------------------------------------
// Tree

void CZT_HW_Settings_Clock::on_m_treeWidget_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    // Set while this class inserts, moves or deletes rows; storing the editor then could write
    // into a row that is just being taken out.
    if (m_updating)
        return;
    ui->m_toolButton_add_tm->setEnabled(current != nullptr);
    // Before show_item, which replaces the editor's contents with those of the new row.
    if (previous)
        store_item(previous);
    if (current)
        show_item(current);
}

// Clicking the row that is already current raises no currentItemChanged, so the button is enabled
// here as well.
void CZT_HW_Settings_Clock::on_m_treeWidget_itemClicked(QTreeWidgetItem *item, int)
{
    if (item)
        ui->m_toolButton_add_tm->setEnabled(true);
}

// Brings editor and add button in line with the current row after changes made under m_updating,
// when the handler was silent.
void CZT_HW_Settings_Clock::show_current()
{
    QTreeWidgetItem *current = ui->m_treeWidget->currentItem();
    ui->m_toolButton_add_tm->setEnabled(current != nullptr);
    if (!current) {
        ui->m_stackedWidget->setCurrentIndex(k_page_empty);
        return;
    }
    show_item(current);
}

// At k_max_clocks rows add_allowed shows its message and returns false; may_add_timer does the
// same per clock.
bool CZT_HW_Settings_Clock::may_add_clock()
{
    return add_allowed(ui->m_treeWidget->topLevelItemCount(), ZT_Settings_Clock::k_max_clocks);
}

bool CZT_HW_Settings_Clock::may_add_timer(QTreeWidgetItem *clock)
{
    return add_allowed(clock->childCount(), ZT_Settings_Clock::k_max_timers);
}

// Puts the clock behind the one the current row belongs to: with a switching time of the clock at
// index 2 current, the new clock gets index 3. Without a current row it goes to the end. It
// becomes current, which runs the current-item handler unless the caller has set m_updating.
void CZT_HW_Settings_Clock::insert_clock(QTreeWidgetItem *clock)
{
    QTreeWidget *t = ui->m_treeWidget;
    if (QTreeWidgetItem *after = clock_of(t->currentItem()))
        t->insertTopLevelItem(t->indexOfTopLevelItem(after) + 1, clock);
    else
        t->addTopLevelItem(clock);
    t->setCurrentItem(clock);
}

// Appends and makes the new row current. clock_of still leads from it to the same clock, so
// further pasted switching times follow in order.
void CZT_HW_Settings_Clock::insert_timer(QTreeWidgetItem *clock, QTreeWidgetItem *timer)
{
    clock->addChild(timer);
    ui->m_treeWidget->setCurrentItem(timer);
}

void CZT_HW_Settings_Clock::on_m_toolButton_add_clock_clicked()
{
    set_modified(true);
    if (!may_add_clock())
        return;
    QTreeWidget *t = ui->m_treeWidget;
    // The editor's last state stays with the item it shows.
    if (QTreeWidgetItem *current = t->currentItem())
        store_item(current);
    // Keeps the handler quiet while the row is inserted; the editor is filled below, once the
    // cells are complete.
    m_updating = true;
    auto *item = new QTreeWidgetItem(k_clock);
    set_cell(item, col_name, QStringLiteral("Name Uhr"));
    set_cell(item, col_active, 1);
    set_cell(item, col_guid, new_guid());
    set_clock_icon(item);
    t->clearSelection();
    insert_clock(item);
    m_updating = false;
    show_item(item);
    store_item(item);
    fit_columns();
    // A new clock starts with one switching time. The clock is current at this point, so the slot
    // adds it there and leaves the switching time current.
    on_m_toolButton_add_tm_clicked();
}

void CZT_HW_Settings_Clock::on_m_toolButton_add_tm_clicked()
{
    set_modified(true);
    QTreeWidget *t = ui->m_treeWidget;
    QTreeWidgetItem *current = t->currentItem();
    QTreeWidgetItem *clock = clock_of(current);
    if (!clock || !may_add_timer(clock))
        return;
    // The current row takes the editor's values before fields_to_now changes the editor's date and
    // time fields.
    store_item(current);
    fields_to_now();
    m_updating = true;
    auto *item = new QTreeWidgetItem(k_timer);
    set_cell(item, col_name, QStringLiteral("Name Schaltzeit"));
    // Relies on the weekday columns being consecutive; a new switching time starts with each day
    // on.
    for (int c = col_monday; c <= col_sunday; ++c)
        set_cell(item, c, 1);
    const QDateTime field = ui->m_dateTimeEdit_tm_date->dateTime();
    set_cell(item, col_hour, field.time().hour());
    set_cell(item, col_minute, field.time().minute());
    set_cell(item, col_day, field.date().day());
    set_cell(item, col_month, field.date().month());
    set_cell(item, col_year, field.date().year());
    clock->setExpanded(true);
    insert_timer(clock, item);
    m_updating = false;
    show_item(item);
    store_item(item);
    fit_columns();
}

void CZT_HW_Settings_Clock::on_m_toolButton_remove_clicked()
{
    set_modified(true);
    QTreeWidgetItem *current = ui->m_treeWidget->currentItem();
    if (!current)
        return;
    delete_items({current});
}

// Moves the current row among its siblings, so a switching time never leaves its clock. At either
// end nothing moves: index 0 with step -1 gives -1, index 2 of 3 with step 1 gives 3, and both are
// refused.
void CZT_HW_Settings_Clock::move_current(int step)
{
    set_modified(true);
    QTreeWidget *t = ui->m_treeWidget;
    QTreeWidgetItem *item = t->currentItem();
    if (!item)
        return;
    QTreeWidgetItem *parent = item->parent();
    const int index = parent ? parent->indexOfChild(item) : t->indexOfTopLevelItem(item);
    const int count = parent ? parent->childCount() : t->topLevelItemCount();
    const int to = index + step;
    if (to < 0 || to >= count)
        return;
    store_item(item);
    // Expansion belongs to the view and is lost when the row is taken out, so it is remembered and
    // set again.
    const bool expanded = item->isExpanded();
    m_updating = true;
    if (parent) {
        parent->takeChild(index);
        // The target index also holds after the removal: moving B down in A, B, C takes it from 1,
        // leaving A, C, and inserting at 2 gives A, C, B.
        parent->insertChild(to, item);
    } else {
        t->takeTopLevelItem(index);
        t->insertTopLevelItem(to, item);
    }
    item->setExpanded(expanded);
    t->setCurrentItem(item);
    m_updating = false;
}

void CZT_HW_Settings_Clock::on_m_toolButton_up_clicked()
{
    move_current(-1);
}

void CZT_HW_Settings_Clock::on_m_toolButton_down_clicked()
{
    move_current(1);
}

// Selects the first clock with this guid; without a match the current row stays. Setting the
// current row stores the previous one through the handler.
void CZT_HW_Settings_Clock::select_clock(const QString &guid)
{
    QTreeWidget *t = ui->m_treeWidget;
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = t->topLevelItem(i);
        if (item->text(col_guid) == guid) {
            t->setCurrentItem(item);
            item->setExpanded(true);
            t->scrollToItem(item);
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Page-wide settings

void CZT_HW_Settings_Clock::on_m_checkbox_useit_clicked()
{
    if (!take_edit())
        return;
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
}

void CZT_HW_Settings_Clock::onDrop_Addr_Group(ZT_Addr a)
{
    if (!take_edit())
        return;
    // Written at once, though widgets_to_record later copies the same address from the label.
    if (ZT_Settings_Clock *r = clock_record())
        r->m_addr_db_group = a;
}

void CZT_HW_Settings_Clock::on_m_toolButton_remove_addr_group_clicked()
{
    if (!take_edit())
        return;
    // Label and record are both cleared: widgets_to_record copies the label's address, so a label
    // left filled would bring the address back on the next store.
    m_label_group->clear_address();
    if (ZT_Settings_Clock *r = clock_record())
        r->m_addr_db_group = ZT_Addr();
}

// ---------------------------------------------------------------------------
// Edit commands

void CZT_HW_Settings_Clock::edit_delete()
{
    // The focus test keeps the command away from the rows while the user is typing in an editor
    // field.
    if (isVisible() && ui->m_treeWidget->hasFocus())
        delete_selected();
}

void CZT_HW_Settings_Clock::edit_copy()
{
    if (isVisible() && ui->m_treeWidget->hasFocus())
        copy_selected();
}

void CZT_HW_Settings_Clock::edit_cut()
{
    // copy_selected clears the selection, so the rows to delete come from its return value. In a
    // mixed selection just the copied kind is removed.
    if (isVisible() && ui->m_treeWidget->hasFocus())
        delete_items(copy_selected());
}

void CZT_HW_Settings_Clock::edit_paste()
{
    if (!isVisible() || !ui->m_treeWidget->hasFocus())
        return;
    set_modified(true);
    const QList<Clip_Item> clip = m_clip;
    for (const Clip_Item &c : clip)
        if (!paste_clip(c))
            break;
    fit_columns();
}

namespace {

// The selected items in tree order.
QList<QTreeWidgetItem *> selected_in_order(QTreeWidget *t)
{
    QList<QTreeWidgetItem *> out;
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        QTreeWidgetItem *clock = t->topLevelItem(i);
        if (clock->isSelected())
            out.append(clock);
        for (int j = 0; j < clock->childCount(); ++j)
            if (clock->child(j)->isSelected())
                out.append(clock->child(j));
    }
    return out;
}

} // namespace

// Fills the clip with rows of one kind, that of the first selected row in tree order, and returns
// the rows taken. With clock A and a switching time of clock B selected, the clip holds A followed
// by A's switching times, and B's is left out. An empty selection empties the clip.
QList<QTreeWidgetItem *> CZT_HW_Settings_Clock::copy_selected()
{
    set_modified(true);
    QTreeWidget *t = ui->m_treeWidget;
    if (QTreeWidgetItem *current = t->currentItem())
        store_item(current);
    m_clip.clear();
    QList<QTreeWidgetItem *> taken;
    const QList<QTreeWidgetItem *> selected = selected_in_order(t);
    const int kind = !selected.isEmpty() && selected.first()->type() == k_timer ? k_timer : k_clock;
    for (QTreeWidgetItem *item : selected) {
        if (item->type() != kind)
            continue;
        taken.append(item);
        m_clip.append(clip_of(item));
        // These follow their clock directly, the order paste_clip depends on; they are not in the
        // returned list, since deleting the clock removes them too.
        if (kind == k_clock)
            for (int j = 0; j < item->childCount(); ++j)
                m_clip.append(clip_of(item->child(j)));
    }
    t->clearSelection();
    return taken;
}

// Returns false to end the paste when a list is full. A clip of one clock and two switching times
// pasted with the clock at index 0 current gives a new clock at index 1; insert_clock makes it
// current, so both switching times land in it.
bool CZT_HW_Settings_Clock::paste_clip(const Clip_Item &clip)
{
    QTreeWidget *t = ui->m_treeWidget;
    if (clip.kind == k_timer) {
        QTreeWidgetItem *clock = clock_of(t->currentItem());
        if (!clock)
            return true; // skipped
        if (!may_add_timer(clock))
            return false;
        insert_timer(clock, item_of(clip));
        return true;
    }
    if (!may_add_clock())
        return false;
    QTreeWidgetItem *item = item_of(clip);
    // The copy must not share its original's guid, or select_clock would find whichever of the two
    // stands first.
    set_cell(item, col_guid, new_guid());
    set_clock_icon(item);
    insert_clock(item);
    return true;
}

void CZT_HW_Settings_Clock::delete_items(const QList<QTreeWidgetItem *> &items)
{
    if (QTreeWidgetItem *current = ui->m_treeWidget->currentItem())
        store_item(current);
    // Switching times first: a clock takes its own with it.
    QList<QTreeWidgetItem *> clocks;
    // Deleting the current row makes the tree choose another; the silenced handler then does not
    // store the editor into the row being deleted. show_current refreshes the editor afterwards.
    m_updating = true;
    for (QTreeWidgetItem *item : items) {
        if (item->type() == k_timer)
            delete item;
        else
            clocks.append(item);
    }
    // By now the selected switching times are gone; in the other order a clock would already have
    // freed its children and the pointers in the list would be deleted a second time.
    qDeleteAll(clocks);
    m_updating = false;
    show_current();
}

// Unlike cutting, this removes selected clocks and switching times together and leaves the clip as
// it was.
void CZT_HW_Settings_Clock::delete_selected()
{
    set_modified(true);
    delete_items(selected_in_order(ui->m_treeWidget));
}
