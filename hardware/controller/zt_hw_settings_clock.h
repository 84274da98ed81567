// Time-switch page ("Uhren", page type 22): the project's clocks with their
// switching times as a tree on the left (zt_hw_clock_columns.h), the editor
// of the current item on the right. It edits ZT_Settings_Clock (180, then
// 182) in the record cycle of its base; the tree holds the edits between a
// load and the next store. Edits in the editor reach every selected item of
// their kind. Copy, cut and paste use a buffer of the page's own.
#pragma once

#include <QIcon>
#include <QList>
#include <QWidget>

#include "hardware/controller/zt_hw_clock_columns.h"
#include "hardware/controller/zt_hw_settings_base.h"

class CZT_Dlg_Dock_Address_Drop_Label;
class QAction;
class QCheckBox;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class CZT_HW_Settings_Clock;
}

class CZT_HW_Settings_Clock : public QWidget, public CZT_HW_Settings_Base {
    Q_OBJECT
public:
    // Pages of the editor stack and of the time stack.
    enum Editor_Page { k_page_clock = 0, k_page_timer = 1, k_page_empty = 2 };
    enum Time_Page { k_time_weekly = 0, k_time_date = 1 };

    CZT_HW_Settings_Clock(QWidget *parent, ZT_HW_Form *owner);
    ~CZT_HW_Settings_Clock() override;

    // Storing takes the date and time fields' typed text first.
    void sync_settings(bool to_project) override;
    void edit_delete() override;
    void edit_copy() override;
    void edit_cut() override;
    void edit_paste() override;

    // Makes the clock with this GUID current and expands it (the address
    // search's way to a clock); an unknown GUID changes nothing.
    void select_clock(const QString &guid);

    // The copy buffer.
    const QList<zt_clock::Clip_Item> &clip() const { return m_clip; }
    // Fills a menu with the project's scenes (the "Szene" menu of the
    // scene button), the current one checked; takes a chosen entry.
    void fill_scene_menu(QMenu *menu);
    void take_scene(const QAction *action);

    QTreeWidget *tree() const;
    CZT_Dlg_Dock_Address_Drop_Label *group_label() const { return m_label_group; }
    CZT_Dlg_Dock_Address_Drop_Label *write_label() const { return m_label_write; }
    CZT_Dlg_Dock_Address_Drop_Label *lock_label() const { return m_label_lock; }

protected:
    void record_to_widgets() override;
    void widgets_to_record() override;

private slots:
    void on_m_toolButton_add_clock_clicked();
    void on_m_toolButton_add_tm_clicked();
    void on_m_toolButton_remove_clicked();
    void on_m_toolButton_up_clicked();
    void on_m_toolButton_down_clicked();
    void on_m_treeWidget_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void on_m_treeWidget_itemClicked(QTreeWidgetItem *item, int column);
    void on_m_checkbox_useit_clicked();
    void on_m_toolButton_remove_addr_group_clicked();
    void onDrop_Addr_Group(ZT_Addr a);

    // The editor (zt_hw_settings_clock_editor.cpp).
    void on_m_lineEdit_clock_name_textChanged(const QString &text);
    void on_m_checkBox_clock_aktiv_clicked();
    void onDrop_Addr_Write(ZT_Addr a);
    void onDrop_Addr_Lock(ZT_Addr a);
    void on_m_toolButton_remove_addr_value_clicked();
    void on_m_toolButton_remove_addr_lock_clicked();
    void on_m_lineEdit_timer_name_textChanged(const QString &text);
    void on_m_comboBox_tm_typ_tm_currentIndexChanged(int index);
    void on_m_comboBox_tm_group_currentIndexChanged(int index);
    void on_m_checkBox_use_group_clicked();
    void on_m_doubleSpinBox_tm_value_valueChanged(double value);
    void on_m_checkBox_mo_clicked();
    void on_m_checkBox_di_clicked();
    void on_m_checkBox_mi_clicked();
    void on_m_checkBox_do_clicked();
    void on_m_checkBox_fr_clicked();
    void on_m_checkBox_sa_clicked();
    void on_m_checkBox_so_clicked();
    void on_m_timeEdit_tm_time_timeChanged(const QTime &time);
    void on_m_dateTimeEdit_tm_date_dateTimeChanged(const QDateTime &date_time);
    void on_m_checkBox_use_year_clicked();
    void on_m_pushButton_time_clicked();
    void on_m_pushButton_today_clicked();
    void on_m_toolButton_remove_scene_clicked();
    void on_m_toolButton_select_scene_clicked();
    void on_m_toolButton_status_edit_clicked();

private:
    ZT_Settings_Clock *clock_record() const;
    // The clock of an item (itself or its parent), or null.
    static QTreeWidgetItem *clock_of(QTreeWidgetItem *item);
    void set_clock_icon(QTreeWidgetItem *item);
    void fit_columns();
    // Inserts a clock after the current one (appended without one) or a
    // switching time at the end of the current clock, and makes it current.
    void insert_clock(QTreeWidgetItem *clock);
    void insert_timer(QTreeWidgetItem *clock, QTreeWidgetItem *timer);
    // A further clock or switching time of the clock may be added; else
    // "Höchstens %1 Einträge.".
    bool may_add_clock();
    bool may_add_timer(QTreeWidgetItem *clock);
    // One item of the copy buffer into the tree; false when refused (full).
    bool paste_clip(const zt_clock::Clip_Item &clip);
    // The items copied: switching times, or clocks with theirs (tree order).
    QList<QTreeWidgetItem *> copy_selected();
    void delete_items(const QList<QTreeWidgetItem *> &items);
    void delete_selected();
    void move_current(int step);
    // The current item back into the editor (the empty page without one).
    void show_current();

    // The editor (zt_hw_settings_clock_editor.cpp).
    void show_item(QTreeWidgetItem *item);
    void store_item(QTreeWidgetItem *item);
    // Every selected item of that kind (-1: of both), after take_edit.
    template <class Write>
    void write_selected(int kind, Write write);
    void weekday_clicked(int column, const QCheckBox *box);
    void set_date_format();
    // The date-time and time fields to now, without their handlers.
    void fields_to_now();
    void fill_groups();
    void show_scene(const QString &guid);
    QList<QCheckBox *> weekday_boxes() const;

    Ui::CZT_HW_Settings_Clock *ui;
    CZT_Dlg_Dock_Address_Drop_Label *m_label_group = nullptr;
    CZT_Dlg_Dock_Address_Drop_Label *m_label_write = nullptr;
    CZT_Dlg_Dock_Address_Drop_Label *m_label_lock = nullptr;
    QIcon m_icon_active;
    QIcon m_icon_inactive;
    QList<zt_clock::Clip_Item> m_clip;
};
