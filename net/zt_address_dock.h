// What the editors, pages and docks need of the engineering window's
// address dock: its changed mark, its tree and the rebuild after a bulk
// change of the project's addresses. The address dock implements it; the
// hosts hand it out (address_dock()), null while there is none.
#pragma once

class QObject;
class QTreeWidget;
class QTreeWidgetItem;

class ZT_Address_Dock {
public:
    virtual ~ZT_Address_Dock() = default;
    // The address database's changed mark ("*" / " " in the dock).
    virtual void set_modified(bool modified) = 0;
    virtual bool is_modified() const { return false; }
    // The dock's address tree (group-address rows have the item type 2,
    // column 1 the name, column 6 the address text), or null.
    virtual QTreeWidget *address_tree() { return nullptr; }
    // True when the widget is the dock's address tree.
    virtual bool is_own_tree(const QObject *widget) const { (void)widget; return false; }
    // Makes the row of that address current and selected; null when none.
    virtual QTreeWidgetItem *select_address(int main_group, int middle_group, int sub_group)
    {
        (void)main_group;
        (void)middle_group;
        (void)sub_group;
        return nullptr;
    }
    // false: rebuilds the tree from the project's address tree.
    virtual void sync_tree(bool to_project) { (void)to_project; }
};
