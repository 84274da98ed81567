// Rows of the address tree: a main group (item type 0), a middle group
// (type 1) and one address (type 2). Rows keep the group numbers, never
// record pointers; every operation that needs the record looks it up in the
// project store and skips the row when it is gone.
#pragma once

#include <QTreeWidgetItem>

class QTreeWidget;
class ZT_Addr_HG;
class ZT_Addr_MG;
class ZT_Addr_Db;

enum ZT_Addr_Item_Type { k_addr_item_hg = 0, k_addr_item_mg = 1, k_addr_item_ug = 2 };

class CZT_Dlg_Dock_Address_Item_HG : public QTreeWidgetItem {
public:
    CZT_Dlg_Dock_Address_Item_HG(QTreeWidget *tree, int type, ZT_Addr_HG *record);
    CZT_Dlg_Dock_Address_Item_HG(QTreeWidgetItem *parent, int type, ZT_Addr_HG *record, QTreeWidget *tree);

    // false: columns from the record; true: column 1 into the record's name.
    void sync_record(bool to_record, ZT_Addr_HG *record);
    void sync_record(bool to_record);
    void update_icon(ZT_Addr_HG *record);
    bool operator<(const QTreeWidgetItem &other) const override;

    int m_hg = 0;
    QTreeWidget *m_tree = nullptr;
};

class CZT_Dlg_Dock_Address_Item_MG : public QTreeWidgetItem {
public:
    CZT_Dlg_Dock_Address_Item_MG(QTreeWidget *tree, int type, ZT_Addr_MG *record);
    CZT_Dlg_Dock_Address_Item_MG(QTreeWidgetItem *parent, int type, ZT_Addr_MG *record, QTreeWidget *tree);

    void sync_record(bool to_record, ZT_Addr_MG *record);
    void sync_record(bool to_record);
    bool operator<(const QTreeWidgetItem &other) const override;

    int m_hg = 0;
    int m_mg = 0;
    QTreeWidget *m_tree = nullptr;
};

// The words an address row shows, in the language of the moment: made once
// for a tree filled at once.
struct ZT_Addr_Item_Texts {
    ZT_Addr_Item_Texts();
    QString yes;
    QString no;
    QString eis; // "EIS %1"
};

class CZT_Dlg_Dock_Address_Item_UG : public QTreeWidgetItem {
public:
    CZT_Dlg_Dock_Address_Item_UG(QTreeWidget *tree, int type, ZT_Addr_Db *record);
    CZT_Dlg_Dock_Address_Item_UG(QTreeWidgetItem *parent, int type, ZT_Addr_Db *record, QTreeWidget *tree,
                                 const ZT_Addr_Item_Texts *texts = nullptr);

    // false: all eight columns from the record; true: column 1 into its name.
    void sync_record(bool to_record, ZT_Addr_Db *record, const ZT_Addr_Item_Texts *texts = nullptr);
    void sync_record(bool to_record);
    bool operator<(const QTreeWidgetItem &other) const override;

    int m_hg = 0;
    int m_mg = 0;
    int m_ug = 0;
    QTreeWidget *m_tree = nullptr;

private:
    void init(ZT_Addr_Db *record, const ZT_Addr_Item_Texts *texts = nullptr);
};

// First match in the given tree, or null.
CZT_Dlg_Dock_Address_Item_HG *find_hg_item(QTreeWidget *tree, int hg);
CZT_Dlg_Dock_Address_Item_MG *find_mg_item(QTreeWidget *tree, int hg, int mg);
CZT_Dlg_Dock_Address_Item_UG *find_ug_item(QTreeWidget *tree, int hg, int mg, int ug);
