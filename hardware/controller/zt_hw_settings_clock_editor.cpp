// The editor half of the time-switch page: showing an item, storing the
// editor into it, and the change handlers that write each edit into every
// selected item of their kind.
#include <QCursor>
#include <QDateTime>
#include <QMenu>
#include <QTreeWidget>

#include "address/zt_dlg_dock_address_drop_label.h"
#include "hardware/controller/zt_hw_scene_menu.h"
#include "hardware/controller/zt_hw_settings_clock.h"
#include "hardware/controller/zt_hw_settings_clock_edit_status.h"
#include "store/zt_project_store.h"
#include "ui_zt_hw_settings_clock.h"

using namespace zt_clock;

namespace {

// Text that is empty or no number reads as 0, so an unfilled flag cell counts as off.
int number(const QTreeWidgetItem *item, int column)
{
    return cell(item, column).toInt();
}

// Writes the '/' form into the address cells, which show_item reads back with parse_addr_text.
QString addr_text(const ZT_Addr &a)
{
    return QString::fromLatin1(format_addr_text(a, '/'));
}

} // namespace

// The list index is the offset from col_monday, so index 2 is Wednesday. show_item and store_item
// both rely on this order; changing it would swap the days' cells.
QList<QCheckBox *> CZT_HW_Settings_Clock::weekday_boxes() const
{
    // Monday .. Sunday, as the columns run.
    return {ui->m_checkBox_mo, ui->m_checkBox_di, ui->m_checkBox_mi, ui->m_checkBox_do,
            ui->m_checkBox_fr, ui->m_checkBox_sa, ui->m_checkBox_so};
}

// Reads the use-year box, so that box has to be set before this call.
void CZT_HW_Settings_Clock::set_date_format()
{
    ui->m_dateTimeEdit_tm_date->setDisplayFormat(ui->m_checkBox_use_year->isChecked()
                                                     ? QStringLiteral("dd.MM.yyyy HH:mm")
                                                     : QStringLiteral("dd.MM HH:mm"));
}

void CZT_HW_Settings_Clock::fill_groups()
{
    QComboBox *combo = ui->m_comboBox_tm_group;
    // Clearing sets the combo's index to -1 and the first name added makes it 0, and both changes
    // reach the group handler unless m_updating holds it off. Without a record the combo stays
    // empty.
    combo->clear();
    if (ZT_Settings_Clock *r = clock_record())
        for (const QByteArray &name : r->group_names())
            combo->addItem(QString::fromUtf8(name));
}

void CZT_HW_Settings_Clock::show_scene(const QString &guid)
{
    ZT_Project_Store *store = m_owner ? m_owner->store() : nullptr;
    // The tooltip is the editor's only place for the scene's GUID: store_item and fill_scene_menu
    // read it from there. The visible text is just a label, so the tooltip must hold the bare
    // GUID.
    ui->m_label_scene->setToolTip(guid);
    ui->m_label_scene->setText(zt_scene_label(store ? &store->m_settings_scene : nullptr, guid));
}

// Carries one item's cells into the widgets, the opposite way to store_item. A field added to one
// of the two needs its counterpart in the other, or an item shown and stored again would not keep
// it.
void CZT_HW_Settings_Clock::show_item(QTreeWidgetItem *item)
{
    if (m_updating || !item)
        return;
    // Setting the widgets fires their change handlers. Without the flag, these would write the
    // values of a half-loaded editor into the selected items. What the handlers normally adjust
    // beside the cells (page, date format, enabled state) therefore has to be set here as well.
    m_updating = true;
    if (item->type() == k_timer) {
        ui->m_lineEdit_timer_name->setText(item->text(col_name));
        ui->m_comboBox_tm_typ_tm->setCurrentIndex(number(item, col_typ));
        ui->m_comboBox_tm_group->setCurrentIndex(number(item, col_group));
        ui->m_checkBox_use_group->setChecked(number(item, col_use_group) != 0);
        ui->m_doubleSpinBox_tm_value->setValue(cell(item, col_value).toDouble());
        // One time feeds both the time field and the date-time field, so either page shows the
        // item's hour and minute.
        const QTime time(number(item, col_hour), number(item, col_minute));
        ui->m_timeEdit_tm_time->setTime(time);
        // The widget ignores an invalid date-time: an item whose date cells do not form a date
        // leaves the field at its earlier value.
        ui->m_dateTimeEdit_tm_date->setDateTime(
            QDateTime(QDate(number(item, col_year), number(item, col_month), number(item, col_day)), time));
        ui->m_checkBox_use_year->setChecked(number(item, col_use_year) != 0);
        set_date_format();
        const QList<QCheckBox *> days = weekday_boxes();
        for (int i = 0; i < days.size(); ++i)
            days.at(i)->setChecked(number(item, col_monday + i) != 0);
        // The type index is also the page index: 0 shows the weekly page, 1 the date page.
        ui->m_stackedWidget_timer->setCurrentIndex(ui->m_comboBox_tm_typ_tm->currentIndex());
        ui->m_stackedWidget->setCurrentIndex(k_page_timer);
        ui->m_comboBox_tm_group->setEnabled(ui->m_checkBox_use_group->isChecked());
        show_scene(item->text(col_scene));
    } else {
        ui->m_checkBox_clock_aktiv->setChecked(number(item, col_active) != 0);
        ui->m_lineEdit_clock_name->setText(item->text(col_name));
        m_label_write->set_address(parse_addr_text(item->text(col_addr_write).toLatin1()));
        m_label_lock->set_address(parse_addr_text(item->text(col_addr_lock).toLatin1()));
        ui->m_checkBox_sperre_invert->setChecked(number(item, col_lock_invert) != 0);
        ui->m_stackedWidget->setCurrentIndex(k_page_clock);
    }
    m_updating = false;
}

// Writes the whole editor into one item, unlike the change handlers, which write only the edited
// cells into the selection. A clock returns early, because the remaining columns belong to
// switching times.
void CZT_HW_Settings_Clock::store_item(QTreeWidgetItem *item)
{
    if (!item)
        return;
    if (item->type() != k_timer) {
        set_cell(item, col_active, ui->m_checkBox_clock_aktiv->isChecked() ? 1 : 0);
        set_cell(item, col_name, ui->m_lineEdit_clock_name->text());
        set_cell(item, col_addr_write, addr_text(m_label_write->address()));
        set_cell(item, col_addr_lock, addr_text(m_label_lock->address()));
        set_cell(item, col_lock_invert, ui->m_checkBox_sperre_invert->isChecked() ? 1 : 0);
        // Comes after the active cell is written, since the call is handed nothing but the item.
        set_clock_icon(item);
        return;
    }
    const int typ = ui->m_comboBox_tm_typ_tm->currentIndex();
    set_cell(item, col_name, ui->m_lineEdit_timer_name->text());
    set_cell(item, col_typ, typ);
    set_cell(item, col_group, ui->m_comboBox_tm_group->currentIndex());
    set_cell(item, col_use_group, ui->m_checkBox_use_group->isChecked() ? 1 : 0);
    set_cell(item, col_value, ui->m_doubleSpinBox_tm_value->value());
    set_cell(item, col_scene, ui->m_label_scene->toolTip());
    // The type decides which field supplies the time. Type 0 takes hour and minute from the time
    // field, so 07:30 writes 7 and 30, and leaves the date cells alone. Other types take time and
    // date from the date-time field, which also supplies the year when the use-year box is off.
    if (typ != 0) {
        const QDateTime dt = ui->m_dateTimeEdit_tm_date->dateTime();
        const bool use_year = ui->m_checkBox_use_year->isChecked();
        set_cell(item, col_hour, dt.time().hour());
        set_cell(item, col_minute, dt.time().minute());
        set_cell(item, col_day, dt.date().day());
        set_cell(item, col_month, dt.date().month());
        set_cell(item, col_year, dt.date().year());
        set_cell(item, col_use_year, use_year ? 1 : 0);
        set_cell(item, col_time, time_text(typ, use_year, dt.date().year(), dt.date().month(), dt.date().day(),
                                           dt.time().hour(), dt.time().minute()));
    } else {
        const QTime time = ui->m_timeEdit_tm_time->time();
        set_cell(item, col_hour, time.hour());
        set_cell(item, col_minute, time.minute());
        set_cell(item, col_time, time_text(0, false, 0, 0, 0, time.hour(), time.minute()));
    }
    const QList<QCheckBox *> days = weekday_boxes();
    for (int i = 0; i < days.size(); ++i)
        set_cell(item, col_monday + i, days.at(i)->isChecked() ? 1 : 0);
}

// Works on the selection, not on the current item, so an item that is shown but not selected is
// left out. The template's body is in this source file: a call from another one would compile but
// not link.
template <class Write>
void CZT_HW_Settings_Clock::write_selected(int kind, Write write)
{
    const QList<QTreeWidgetItem *> selected = ui->m_treeWidget->selectedItems();
    for (QTreeWidgetItem *item : selected)
        if (kind < 0 || item->type() == kind)
            write(item);
}

// ---------------------------------------------------------------------------
// Clock editor

void CZT_HW_Settings_Clock::on_m_lineEdit_clock_name_textChanged(const QString &text)
{
    // When take_edit() returns false the handler ends with no cell touched. The other change
    // handlers start the same way, so it has to come before any write.
    if (!take_edit())
        return;
    write_selected(k_clock, [&](QTreeWidgetItem *item) { set_cell(item, col_name, text); });
}

void CZT_HW_Settings_Clock::on_m_checkBox_clock_aktiv_clicked()
{
    if (!take_edit())
        return;
    const int active = ui->m_checkBox_clock_aktiv->isChecked() ? 1 : 0;
    write_selected(k_clock, [&](QTreeWidgetItem *item) {
        // The cell is written before the icon is set, in the same order as in store_item.
        set_cell(item, col_active, active);
        set_clock_icon(item);
    });
}

void CZT_HW_Settings_Clock::onDrop_Addr_Write(ZT_Addr a)
{
    if (!take_edit())
        return;
    write_selected(-1, [&](QTreeWidgetItem *item) { set_cell(item, col_addr_write, addr_text(a)); });
}

void CZT_HW_Settings_Clock::onDrop_Addr_Lock(ZT_Addr a)
{
    if (!take_edit())
        return;
    write_selected(-1, [&](QTreeWidgetItem *item) { set_cell(item, col_addr_lock, addr_text(a)); });
}

void CZT_HW_Settings_Clock::on_m_toolButton_remove_addr_value_clicked()
{
    if (!take_edit())
        return;
    // Label and cells are emptied only after take_edit() has agreed, so a refused edit leaves the
    // two in step.
    m_label_write->clear_address();
    write_selected(k_clock, [](QTreeWidgetItem *item) { set_cell(item, col_addr_write, QString()); });
}

void CZT_HW_Settings_Clock::on_m_toolButton_remove_addr_lock_clicked()
{
    if (!take_edit())
        return;
    m_label_lock->clear_address();
    write_selected(k_clock, [](QTreeWidgetItem *item) { set_cell(item, col_addr_lock, QString()); });
}

// ---------------------------------------------------------------------------
// Switching-time editor

void CZT_HW_Settings_Clock::on_m_lineEdit_timer_name_textChanged(const QString &text)
{
    if (!take_edit())
        return;
    // The one edit that reaches selected clocks too.
    write_selected(-1, [&](QTreeWidgetItem *item) { set_cell(item, col_name, text); });
}

void CZT_HW_Settings_Clock::on_m_comboBox_tm_typ_tm_currentIndexChanged(int index)
{
    if (!take_edit())
        return;
    // Switches the time page along with the type, as show_item does on loading.
    ui->m_stackedWidget_timer->setCurrentIndex(index);
    write_selected(k_timer, [&](QTreeWidgetItem *item) { set_cell(item, col_typ, index); });
}

void CZT_HW_Settings_Clock::on_m_comboBox_tm_group_currentIndexChanged(int index)
{
    if (!take_edit())
        return;
    write_selected(k_timer, [&](QTreeWidgetItem *item) { set_cell(item, col_group, index); });
}

void CZT_HW_Settings_Clock::on_m_checkBox_use_group_clicked()
{
    if (!take_edit())
        return;
    const bool on = ui->m_checkBox_use_group->isChecked();
    // Switching the group off only disables the combo; the group number stays in its cell and is
    // there again when the box is ticked.
    ui->m_comboBox_tm_group->setEnabled(on);
    write_selected(k_timer, [&](QTreeWidgetItem *item) { set_cell(item, col_use_group, on ? 1 : 0); });
}

void CZT_HW_Settings_Clock::on_m_doubleSpinBox_tm_value_valueChanged(double value)
{
    if (!take_edit())
        return;
    write_selected(k_timer, [&](QTreeWidgetItem *item) { set_cell(item, col_value, value); });
}

// Shared body of the seven weekday handlers. Each passes its own column, counted from col_monday:
// Thursday is col_monday + 3. Only that day's cell is written, so the selected items keep their
// differences on the other days.
void CZT_HW_Settings_Clock::weekday_clicked(int column, const QCheckBox *box)
{
    if (!take_edit())
        return;
    const int on = box->isChecked() ? 1 : 0;
    write_selected(k_timer, [&](QTreeWidgetItem *item) { set_cell(item, column, on); });
}

void CZT_HW_Settings_Clock::on_m_checkBox_mo_clicked()
{
    weekday_clicked(col_monday, ui->m_checkBox_mo);
}

void CZT_HW_Settings_Clock::on_m_checkBox_di_clicked()
{
    weekday_clicked(col_monday + 1, ui->m_checkBox_di);
}

void CZT_HW_Settings_Clock::on_m_checkBox_mi_clicked()
{
    weekday_clicked(col_monday + 2, ui->m_checkBox_mi);
}

void CZT_HW_Settings_Clock::on_m_checkBox_do_clicked()
{
    weekday_clicked(col_monday + 3, ui->m_checkBox_do);
}

void CZT_HW_Settings_Clock::on_m_checkBox_fr_clicked()
{
    weekday_clicked(col_monday + 4, ui->m_checkBox_fr);
}

void CZT_HW_Settings_Clock::on_m_checkBox_sa_clicked()
{
    weekday_clicked(col_monday + 5, ui->m_checkBox_sa);
}

void CZT_HW_Settings_Clock::on_m_checkBox_so_clicked()
{
    // col_sunday has to equal col_monday + 6, because show_item and store_item reach this box at
    // index 6 of weekday_boxes().
    weekday_clicked(col_sunday, ui->m_checkBox_so);
}

void CZT_HW_Settings_Clock::on_m_timeEdit_tm_time_timeChanged(const QTime &time)
{
    if (!take_edit())
        return;
    // Built once, as the text depends only on the new hour and minute; type 0 gets zeros for the
    // date arguments, as in store_item.
    const QString text = time_text(0, false, 0, 0, 0, time.hour(), time.minute());
    write_selected(k_timer, [&](QTreeWidgetItem *item) {
        set_cell(item, col_hour, time.hour());
        set_cell(item, col_minute, time.minute());
        set_cell(item, col_time, text);
    });
}

void CZT_HW_Settings_Clock::on_m_dateTimeEdit_tm_date_dateTimeChanged(const QDateTime &date_time)
{
    if (!take_edit())
        return;
    const QDate d = date_time.date();
    const QTime t = date_time.time();
    write_selected(k_timer, [&](QTreeWidgetItem *item) {
        // Selected items can differ in type, so it is read from each item and not from the combo.
        // For 24.12. at 18:00, an item of type 0 gets only 18 and 0, while one of type 1 also gets
        // day 24, month 12 and the year.
        const int typ = number(item, col_typ);
        set_cell(item, col_hour, t.hour());
        set_cell(item, col_minute, t.minute());
        if (typ != 0) {
            set_cell(item, col_day, d.day());
            set_cell(item, col_month, d.month());
            set_cell(item, col_year, d.year());
        }
        // The text is made per item, since it depends on that item's own type and use-year cell.
        set_cell(item, col_time,
                 time_text(typ, number(item, col_use_year) == 1, d.year(), d.month(), d.day(), t.hour(), t.minute()));
    });
}

void CZT_HW_Settings_Clock::on_m_checkBox_use_year_clicked()
{
    if (!take_edit())
        return;
    // Follows the box's new state. The year cell keeps its number, so only the flag changes when
    // the box is unticked.
    set_date_format();
    const int on = ui->m_checkBox_use_year->isChecked() ? 1 : 0;
    write_selected(k_timer, [&](QTreeWidgetItem *item) { set_cell(item, col_use_year, on); });
}

// Takes the clock once, so both fields show the same moment. The flag is cleared at the end
// without regard to its earlier state, so this must not be called while a load has it set.
void CZT_HW_Settings_Clock::fields_to_now()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_updating = true;
    ui->m_dateTimeEdit_tm_date->setDateTime(now);
    ui->m_timeEdit_tm_time->setTime(now.time());
    m_updating = false;
}

void CZT_HW_Settings_Clock::on_m_pushButton_time_clicked()
{
    // The handler runs also when the field showed the time already.
    fields_to_now();
    on_m_timeEdit_tm_time_timeChanged(ui->m_timeEdit_tm_time->time());
}

void CZT_HW_Settings_Clock::on_m_pushButton_today_clicked()
{
    fields_to_now();
    // Both fields were moved, but only this handler runs; it writes the time as well as the date.
    on_m_dateTimeEdit_tm_date_dateTimeChanged(ui->m_dateTimeEdit_tm_date->dateTime());
}

// ---------------------------------------------------------------------------
// Scene and groups

void CZT_HW_Settings_Clock::on_m_toolButton_remove_scene_clicked()
{
    if (!take_edit())
        return;
    ui->m_label_scene->clear();
    // The tooltip has to go along with the text: store_item writes the tooltip, so a GUID left
    // there would return to the item.
    ui->m_label_scene->setToolTip(QString());
    write_selected(k_timer, [](QTreeWidgetItem *item) { set_cell(item, col_scene, QString()); });
}

void CZT_HW_Settings_Clock::fill_scene_menu(QMenu *menu)
{
    // Without an owner or a store the submenu is still added, and the scene helper gets null for
    // the settings.
    ZT_Project_Store *store = m_owner ? m_owner->store() : nullptr;
    QMenu *sub = menu->addMenu(tr("Szene"));
    zt_add_scene_actions(sub, store ? &store->m_settings_scene : nullptr, ui->m_label_scene->toolTip());
}

void CZT_HW_Settings_Clock::take_scene(const QAction *action)
{
    ZT_Scene_Choice choice;
    // An action that yields no scene changes nothing and does not mark the page modified.
    if (!zt_scene_of_action(action, &choice))
        return;
    set_modified(true);
    ui->m_label_scene->setToolTip(choice.guid);
    ui->m_label_scene->setText(zt_scene_label(choice));
    write_selected(k_timer, [&](QTreeWidgetItem *item) { set_cell(item, col_scene, choice.guid); });
}

void CZT_HW_Settings_Clock::on_m_toolButton_select_scene_clicked()
{
    QMenu menu(this);
    fill_scene_menu(&menu);
    // exec() returns null when the menu is dismissed. A chosen action belongs to the menu, so it
    // has to be used before the local menu goes out of scope.
    if (QAction *chosen = menu.exec(QCursor::pos()))
        take_scene(chosen);
}

void CZT_HW_Settings_Clock::on_m_toolButton_status_edit_clicked()
{
    ZT_Settings_Clock *r = clock_record();
    if (!r)
        return;
    // The dialog writes the new names into the record itself on OK, so the refill below already
    // reads them from there.
    CZT_HW_Settings_Clock_Edit_Status dialog(r, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    set_modified(true);
    // The refill runs the combo's handler: the selected switching times end
    // with the same index, or -1 when the list got shorter.
    QComboBox *combo = ui->m_comboBox_tm_group;
    // Has to be read before the refill, because clearing the combo loses it.
    const int index = combo->currentIndex();
    // With index 2 and four names, the handler sees -1 from clearing, 0 from the first name and 2
    // from the restore, and the last write stands. For index 0 the restore changes nothing, as the
    // first name has already set 0.
    fill_groups();
    combo->setCurrentIndex(index);
}
