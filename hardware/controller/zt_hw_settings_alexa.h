// Voice-assistant page ("Alexa", page type 31): the devices offered to a
// voice assistant, each a name, an ID and at most one EIS 1 and one EIS 6
// group address, as a tree of device rows with their address rows. It
// edits ZT_Settings_Alexa (370, then 371) in the record cycle of its base.
// Devices are built from addresses dropped from the address dock; a click
// on an address row selects it in the dock. Copy and paste use a buffer of
// row texts of the page's own; pasted devices get a new ID when theirs is
// taken and pasted addresses follow the drop's rules.
#pragma once

#include <QStringList>
#include <QWidget>

#include "hardware/controller/zt_hw_drop_tree.h"
#include "hardware/controller/zt_hw_settings_base.h"
#include "settings_records/zt_settings_alexa.h"

class CZT_HW_Settings_Alexa;
class ZT_Addr_Db;

namespace Ui {
class CZT_HW_Settings_Alexa;
}

// The device tree: takes address drops for its page.
class CZT_HW_Settings_Alexa_Tree : public CZT_HW_Drop_Tree {
    Q_OBJECT
public:
    CZT_HW_Settings_Alexa_Tree(QWidget *parent, CZT_HW_Settings_Alexa *page);
};

class CZT_HW_Settings_Alexa : public QWidget, public CZT_HW_Settings_Base {
    Q_OBJECT
public:
    enum Column { col_name, col_id, col_comment, col_addr, col_type, k_column_count };
    enum Row_Type { k_device = 0, k_address = 1 };
    // Addresses of one device.
    static constexpr int k_max_addresses = 2;

    CZT_HW_Settings_Alexa(QWidget *parent, ZT_HW_Form *owner);
    ~CZT_HW_Settings_Alexa() override;

    void edit_copy() override;
    void edit_paste() override;

    QTreeWidget *tree() const { return m_tree; }
    const QStringList &clip() const { return m_clip; }
    // An address drop at pos of the tree: false when ignored.
    bool drop_at(const QPoint &pos, const QObject *source);
    // The next free device ID with the rows now in the tree.
    QString new_device_id() const;

protected:
    void record_to_widgets() override;
    void widgets_to_record() override;

private slots:
    void slot_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void slot_itemClicked(QTreeWidgetItem *item, int column);
    void on_m_checkbox_useit_clicked();
    void on_m_toolButton_add_clicked();
    void on_m_toolButton_remove_clicked();
    void on_m_toolButton_up_clicked();
    void on_m_toolButton_down_clicked();

private:
    ZT_Settings_Alexa *alexa_record() const;
    const ZT_Addr_Db *address_db(const ZT_Addr &addr) const;
    QTreeWidgetItem *add_device(const QString &name, const QString &id);
    // An address under a device by the drop's rules (boxes for a wrong type
    // or a second of one type); null when refused.
    QTreeWidgetItem *add_address(QTreeWidgetItem *device, const ZT_Addr &addr);
    static QString row_text(const QTreeWidgetItem *item);
    void move_current(int step);
    void fit_columns();
    bool tree_has_focus() const;

    Ui::CZT_HW_Settings_Alexa *ui;
    CZT_HW_Settings_Alexa_Tree *m_tree;
    QStringList m_clip;
};
