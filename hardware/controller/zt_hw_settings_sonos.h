// Audio-zone page ("SONOS", page type 32): commands for audio zones, each a
// zone, a trigger, a command with its data and the group address whose
// telegrams trigger it, as a table with line edits and combo boxes in the
// cells (made as the rows come into view). It edits ZT_Settings_Sonos (380,
// then 381) in the record cycle of its base. Addresses are dropped from the
// address dock onto a row; a click on a row selects its address in the dock.
// Loading keeps the snapshot of the last comparison: a table that the
// controller sent or another project brought is sent back when the page is
// left. Copy and paste use a buffer of the page's own that remembers rows:
// a paste takes their values of paste time, those of copy time for a row
// that has left the table since.
#pragma once

#include <QList>
#include <QWidget>

#include "hardware/controller/zt_hw_drop_tree.h"
#include "hardware/controller/zt_hw_settings_base.h"
#include "settings_records/zt_settings_sonos.h"

class CZT_HW_Settings_Sonos;
class ZT_HW_Lazy_Cells;

namespace Ui {
class CZT_HW_Settings_Sonos;
}

// The command table: takes address drops for its page.
class CZT_HW_Settings_Sonos_Tree : public CZT_HW_Drop_Tree {
    Q_OBJECT
public:
    CZT_HW_Settings_Sonos_Tree(QWidget *parent, CZT_HW_Settings_Sonos *page);
};

class CZT_HW_Settings_Sonos : public QWidget, public CZT_HW_Settings_Base {
    Q_OBJECT
public:
    enum Column { col_zone, col_trigger, col_cmd, col_data, col_addr, col_comment, k_column_count };
    // The widget cells' stored values: a row's texts and indexes until the
    // row comes into view and has its widgets; a combo keeps its stored
    // index here until another entry is picked.
    static constexpr int k_stored_role = Qt::UserRole + 1;
    // A row's number in the page (column 0), unique while the page lives.
    static constexpr int k_row_id_role = Qt::UserRole + 2;
    // A remembered row: its number and its values of copy time.
    struct Clip_Row {
        quint64 id = 0;
        ZT_Settings_Sonos::Command values;
    };

    CZT_HW_Settings_Sonos(QWidget *parent, ZT_HW_Form *owner);
    ~CZT_HW_Settings_Sonos() override;

    void edit_copy() override;
    void edit_paste() override;

    // The trigger and command lists (untranslated), by stored index.
    static const QVector<const char *> &triggers();
    static const QVector<const char *> &commands();

    QTreeWidget *tree() const { return m_tree; }
    const QList<Clip_Row> &clip() const { return m_clip; }
    // An address drop at pos of the table (from the tree's drop event):
    // false when ignored.
    bool drop_at(const QPoint &pos, const QObject *source);

protected:
    void record_to_widgets() override;
    void widgets_to_record() override;

private slots:
    void slot_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void slot_itemClicked(QTreeWidgetItem *item, int column);
    void on_m_checkbox_useit_clicked();
    void on_m_toolButton_add_clicked();
    void on_m_toolButton_remove_clicked();

private:
    ZT_Settings_Sonos *sonos_record() const;
    QTreeWidgetItem *add_row(const ZT_Settings_Sonos::Command &cmd);
    void make_cells(QTreeWidgetItem *item);
    ZT_Settings_Sonos::Command row_to_command(QTreeWidgetItem *item) const;
    QString address_name(const ZT_Addr &addr) const;
    void fit_columns();
    bool table_has_focus() const;

    Ui::CZT_HW_Settings_Sonos *ui;
    CZT_HW_Settings_Sonos_Tree *m_tree;
    ZT_HW_Lazy_Cells *m_cells;
    QList<Clip_Row> m_clip;
    quint64 m_last_row_id = 0;
};
