// What the online dialogs, the boot-project upload and the server update
// page need of the engineering window, its address dock and the hardware
// form. The engineering window implements ZT_Online_Host and installs it
// with zt_set_online_host; without one these services do nothing.
#pragma once

#include <QMessageBox>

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

class ZT_Online_Host {
public:
    virtual ~ZT_Online_Host() = default;
    // Every editor writes its state into the project store (true) or shows
    // the store's state again (false).
    virtual void sync_all(bool to_project) = 0;
    // The main window's project-modified mark.
    virtual void set_project_modified(bool modified) = 0;
    // Unchecks the log-in action and disconnects the network client.
    virtual void online_logout() = 0;
    // True while the play action is on.
    virtual bool is_play() const = 0;
    // The address dock, or null while there is none.
    virtual ZT_Address_Dock *address_dock() = 0;
};

// The engineering window's services (null while there is none).
extern ZT_Online_Host *g_online_host;
void zt_set_online_host(ZT_Online_Host *host);

// Title of every message box of the online dialogs.
constexpr const char k_zt_box_title[] = "tarnovalis";

// A box with that title, the text as plain text and Ok, opened window-modal
// with open() once the caller has returned: no loop of its own, so a
// message handler that asks for it returns and reading goes on. It deletes
// itself when closed.
QMessageBox *zt_open_box(QWidget *parent, QMessageBox::Icon icon, const QString &text);
