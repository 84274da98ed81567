// DMX page (page type 28): the project's DMX adapters as top-level rows of
// a tree, their channels as child rows, the editor of the current row
// beside it. It edits ZT_Settings_DMX (198, then 199) in the record cycle
// of its base; the tree holds the edits between a load and the next store.
// The ten columns are one table (zt_dmx::columns()); hidden columns keep the
// adapter fields. Channels come from address drops of the address dock
// (the drop modes are one table too), are numbered, moved, copied and
// pasted with a buffer of the page's own.
#pragma once

#include <QStringList>
#include <QTreeWidget>
#include <QWidget>

#include "hardware/controller/zt_hw_settings_base.h"

class CZT_HW_Settings_DMX;
class ZT_Addr_Db;
class ZT_Settings_DMX;
struct ZT_DMX_Adapter;
struct ZT_DMX_Channel;

namespace Ui {
class CZT_HW_Settings_DMX;
}

namespace zt_dmx {

enum Item_Type { k_adapter = 0, k_channel = 1 };
enum Column {
    col_name = 0, col_typ, col_guid, col_serial, col_ip_addr, col_ip_port, col_ip_receive,
    col_channel, col_init, col_addr, k_column_count
};

// One column: its header, whether it shows, and the adapter and channel
// field it carries (null: none; the channel name is looked up, not stored).
struct Column_Row {
    int column;
    const char *header;
    bool shown;
    QString (*adapter_get)(const ZT_DMX_Adapter &);
    void (*adapter_set)(ZT_DMX_Adapter &, const QString &);
    QString (*channel_get)(const ZT_DMX_Channel &);
    void (*channel_set)(ZT_DMX_Channel &, const QString &);
};
const QVector<Column_Row> &columns();

// Where a dropped address goes.
enum Drop_Place { k_drop_append, k_drop_insert, k_drop_overwrite };
struct Drop_Mode {
    int index;         // of the drop-mode combo
    const char *label; // translated in the page's context
    Drop_Place place;
};
const QVector<Drop_Mode> &drop_modes();

} // namespace zt_dmx

// The page's tree: takes drops from the address dock's tree only.
class CZT_HW_Settings_DMX_Tree : public QTreeWidget {
    Q_OBJECT
public:
    explicit CZT_HW_Settings_DMX_Tree(QWidget *parent = nullptr);

    CZT_HW_Settings_DMX *m_page = nullptr;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

class CZT_HW_Settings_DMX : public QWidget, public CZT_HW_Settings_Base {
    Q_OBJECT
public:
    enum Editor_Page { k_page_adapter = 0, k_page_channel = 1, k_page_empty = 2 };

    CZT_HW_Settings_DMX(QWidget *parent, ZT_HW_Form *owner);
    ~CZT_HW_Settings_DMX() override;

    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void edit_copy() override;
    void edit_paste() override;

    // A drop of the address dock's selected rows onto the current row; false
    // when refused (another source, gate closed, no current row).
    bool drop_addresses(const QObject *source);
    // Channel numbers 0, 1, ... under every adapter (with an adapter current).
    void renumber_channels();
    // The context menu's "Neu nummerieren" on the selected rows.
    void renumber_selected();

    QTreeWidget *tree() const { return m_tree; }
    Ui::CZT_HW_Settings_DMX *form() const { return ui; }
    const QStringList &copy_list() const { return m_copy_list; }

    // A row as text (type, then columns 0 to 9, each ended by a tab) and back
    // as a new channel of the current row's adapter; false when skipped.
    static QString item_to_text(const QTreeWidgetItem *item);
    bool text_to_item(const QString &text);

protected:
    void record_to_widgets() override;
    void widgets_to_record() override;

private slots:
    void slot_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void slot_itemClicked(QTreeWidgetItem *item, int column);
    void slot_tgm_customContextMenuRequested(const QPoint &pos);
    void on_m_checkbox_useit_clicked();
    void on_m_toolButton_add_clicked();
    void on_m_toolButton_remove_clicked();
    void on_m_toolButton_up_clicked();
    void on_m_toolButton_down_clicked();
    void on_m_lineEdit_dmx_name_textChanged(const QString &text);
    void on_m_checkBox_init_start_clicked();
    void on_m_pushButton_serial_clicked();
    void on_m_spinBox_channel_valueChanged(int value);
    void on_m_pushButton_renum_clicked();
    void on_m_comboBox_typ_currentIndexChanged(int index);

private:
    ZT_Settings_DMX *dmx() const;
    // The adapter of a row (itself or its parent), or null.
    static QTreeWidgetItem *adapter_of(QTreeWidgetItem *item);
    void adapter_to_item(ZT_DMX_Adapter &adapter, QTreeWidgetItem *item);
    static ZT_DMX_Adapter item_to_adapter(const QTreeWidgetItem *item);
    void channel_to_item(ZT_DMX_Channel &channel, QTreeWidgetItem *item);
    static ZT_DMX_Channel item_to_channel(const QTreeWidgetItem *item);
    void show_item(QTreeWidgetItem *item);
    void store_item(QTreeWidgetItem *item);
    // The address's name in the host's address tree, or null.
    const ZT_Addr_Db *find_addr(int hg, int mg, int ug) const;
    bool may_add_channel(QTreeWidgetItem *adapter);
    void move_channels(int step);
    void fit_columns();

    Ui::CZT_HW_Settings_DMX *ui;
    CZT_HW_Settings_DMX_Tree *m_tree = nullptr;
    QStringList m_copy_list;
};
