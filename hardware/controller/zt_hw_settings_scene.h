// "Ablaufsteuerung" page of the hardware configuration: the project's scenes
// (record ZT_Settings_Scene, message 192 then 193) as a tree of scene rows
// with their address rows beneath, a scene editor with the trigger
// addresses, an address editor, learning of current values, moves, a copy
// buffer of its own, scene start (194) and the scene's link to
// visualisation pages.
//
// The tree's 21 columns are one table (zt_hw_settings_scene.cpp): header,
// shown, the row kind whose record field the column holds, that field, the
// text rule and the editor widget. Rows, record, editors and the copy
// buffer all go through it. Number cells keep their exact value beside the
// text they show.
#pragma once

#include <QList>
#include <QStringList>
#include <QTreeWidget>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include "hardware/controller/zt_hw_settings_base.h"
#include "settings_records/zt_settings_scene.h"

class CZT_Dlg_Dock_Address_Drop_Label;
class CZT_Gui_Control_Container;
class CZT_HW_Settings_Scene;
class QMenu;

namespace Ui {
class CZT_HW_Settings_Scene;
}

// The scene tree: takes address drops from the address dock.
class CZT_HW_Settings_Scene_Tree : public QTreeWidget {
    Q_OBJECT
public:
    explicit CZT_HW_Settings_Scene_Tree(QWidget *parent = nullptr);

    CZT_HW_Settings_Scene *m_page = nullptr;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

class CZT_HW_Settings_Scene : public QWidget, public CZT_HW_Settings_Base {
    Q_OBJECT
public:
    // Item types of the tree's rows.
    enum Row_Kind { k_row_scene = 0, k_row_address = 1 };
    enum Column {
        k_col_num = 0,
        k_col_name = 1,
        k_col_guid = 2,
        k_col_scene_time = 3,
        k_col_icon = 4,
        k_col_bit_load = 5,
        k_col_bit_load_trigger = 6,
        k_col_bit_save = 7,
        k_col_bit_save_trigger = 8,
        k_col_bit_stop = 9,
        k_col_bit_stop_trigger = 10,
        k_col_scene_active = 11,
        k_col_value = 15,
        k_col_item_time = 16,
        k_col_addr = 17,
        k_col_item_active = 18,
        k_col_pages = 19,      // captions of the linked pages
        k_col_page_guids = 20, // Qt::UserRole: their GUIDs (QStringList)
        k_column_count = 21,
    };
    // The exact value of a number cell.
    static constexpr int k_number_role = Qt::UserRole + 1;

    // One row of the copy buffer: its kind and its cells' values.
    struct Copied_Row {
        int kind = k_row_scene;
        QVector<QVariant> cells;
    };

    // owner: the hardware form (may be null: no record, nothing to send).
    explicit CZT_HW_Settings_Scene(QWidget *parent = nullptr, ZT_HW_Form *owner = nullptr);
    ~CZT_HW_Settings_Scene() override;

    void sync_settings(bool to_project) override;
    void edit_copy() override;
    void edit_paste() override;

    // The search dock: the scene of that GUID becomes current, expanded.
    void select_scene(const QString &guid);

    CZT_HW_Settings_Scene_Tree *tree() const { return m_tree; }
    // The drop labels: global scene number, start, save, stop.
    CZT_Dlg_Dock_Address_Drop_Label *label_scene_num() const { return m_label_num; }
    CZT_Dlg_Dock_Address_Drop_Label *label_bit_load() const { return m_label_load; }
    CZT_Dlg_Dock_Address_Drop_Label *label_bit_save() const { return m_label_save; }
    CZT_Dlg_Dock_Address_Drop_Label *label_bit_stop() const { return m_label_stop; }
    const QList<Copied_Row> &copy_buffer() const { return m_copy_buffer; }
    // A cell's value by its column's rule (numbers exact).
    static QVariant cell(const QTreeWidgetItem *row, int column);

    // The tree's drag over a row from the address dock: that row becomes
    // current. A drop: the dock's selected addresses join the current
    // scene; false when refused (source, gate, no current row, full).
    void drag_over(const QObject *source, QTreeWidgetItem *row);
    bool drop_addresses(const QObject *source);

    // The page link menu for the current scene (not run); null without one.
    QMenu *make_visu_menu(QWidget *parent);

public slots:
    void visu_Checked(const QString &guid);
    void sort_Visu(QTreeWidgetItem *current);

protected:
    void record_to_widgets() override;
    void widgets_to_record() override;
    void keyReleaseEvent(QKeyEvent *event) override;

private slots:
    void onDrop_Addr_Scene_Num(ZT_Addr a);
    void onDrop_Addr_Scene_Bit_Load(ZT_Addr a);
    void onDrop_Addr_Scene_Bit_Save(ZT_Addr a);
    void onDrop_Addr_Scene_Bit_Stop(ZT_Addr a);
    void slot_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void slot_itemClicked(QTreeWidgetItem *item, int column);
    void on_m_pushButton_show_global_sceene_clicked();
    void on_m_toolButton_add_scene_clicked();
    void on_m_toolButton_remove_clicked();
    void on_m_toolButton_up_clicked();
    void on_m_toolButton_down_clicked();
    void on_m_toolButton_time_plus_clicked();
    void on_m_toolButton_time_minus_clicked();
    void on_m_pushButton_scene_start_clicked();
    void on_m_checkBox_scene_activ_clicked();
    void on_m_lineEdit_scene_name_textChanged(const QString &text);
    void on_m_doubleSpinBox_scene_time_valueChanged(double value);
    void on_m_doubleSpinBox_item_value_valueChanged(double value);
    void on_m_doubleSpinBox_item_time_valueChanged(double value);
    void on_m_checkbox_useit_clicked();
    void on_m_spinBox_scene_offs_save_valueChanged(int value);
    void on_m_toolButton_remove_addr_scene_clicked();
    void on_m_pushButton_apply_scene_count_clicked();
    void on_m_toolButton_remove_addr_scene_bit_load_clicked();
    void on_m_toolButton_remove_addr_scene_bit_save_clicked();
    void on_m_toolButton_remove_addr_scene_bit_stop_clicked();
    void on_m_comboBox_addr_load_trigger_activated(int index);
    void on_m_comboBox_addr_stop_trigger_activated(int index);
    void on_m_comboBox_addr_save_trigger_activated(int index);
    void on_m_pushButton_sync_clicked();
    void on_m_pushButton_sync_item_clicked();
    void on_m_checkBox_active_clicked();
    void on_m_pushButton_show_bit_addr_clicked();
    void on_m_pushButton_visu_clicked();

private:
    static bool is_address_row(const QTreeWidgetItem *row) { return row && row->type() == k_row_address; }
    static QTreeWidgetItem *scene_of(QTreeWidgetItem *row);
    static void set_cell(QTreeWidgetItem *row, int column, const QVariant &value);
    ZT_Settings_Scene *scenes() const { return settings<ZT_Settings_Scene>(); }
    ZT_Addr_Db *find_db(const ZT_Addr &addr) const;
    int scene_count() const;

    void write_editor_to_item(QTreeWidgetItem *row);
    void show_item_in_editor(QTreeWidgetItem *row);
    void fill_scene_row(QTreeWidgetItem *row, const ZT_Settings_Scene::Scene &scene);
    void read_scene_row(const QTreeWidgetItem *row, ZT_Settings_Scene::Scene &scene) const;
    void fill_address_row(QTreeWidgetItem *row, const ZT_Settings_Scene::Item &item);
    void read_address_row(const QTreeWidgetItem *row, ZT_Settings_Scene::Item &item) const;
    void set_active_icon(QTreeWidgetItem *row);
    void renumber_scenes();
    void resize_columns();
    void update_scene_info();
    ZT_Settings_Scene::Scene new_scene(int number) const;
    // A scene editor handler's step: the current scene row, or null (then
    // nothing is done); marks the page modified.
    QTreeWidgetItem *take_scene_edit();
    void time_step(double delta);
    void move_rows(bool up);
    void set_bit_groups_visible(bool visible);
    void show_editor_page(int index);

    void load_pages();
    // The normalised link: each page of the list at most once, in tab
    // order; writes columns 19 and 20 of the row.
    void apply_link(QTreeWidgetItem *row, const QStringList &guids);

    Copied_Row copy_line(const QTreeWidgetItem *row) const;
    void paste_line(const Copied_Row &line);

    Ui::CZT_HW_Settings_Scene *ui;
    CZT_HW_Settings_Scene_Tree *m_tree = nullptr;
    CZT_Dlg_Dock_Address_Drop_Label *m_label_num = nullptr;
    CZT_Dlg_Dock_Address_Drop_Label *m_label_load = nullptr;
    CZT_Dlg_Dock_Address_Drop_Label *m_label_save = nullptr;
    CZT_Dlg_Dock_Address_Drop_Label *m_label_stop = nullptr;
    QList<Copied_Row> m_copy_buffer;
    QList<CZT_Gui_Control_Container *> m_pages;
    QStringList m_visu_guids; // the link being edited
    QVector<QWidget *> m_editors; // by column: the editor widget, or null
};
