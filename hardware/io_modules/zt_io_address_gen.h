// Writes generated group addresses of a module page into the project's
// address tree and shows them in the address dock: the page names main
// group, middle groups and addresses; finish() rebuilds the dock's tree
// and marks the address database changed (which marks the project too).
// Addresses are sent with the next upload of the address tree.
#pragma once

#include <QString>

class ZT_Addr_Tree;
class ZT_HW_Form;

class ZT_IO_Address_Gen {
public:
    // owner: the page's host; without a store nothing is written.
    explicit ZT_IO_Address_Gen(ZT_HW_Form *owner);

    bool valid() const { return m_tree != nullptr; }
    // Inserts the main group when missing; an existing one keeps its name.
    void ensure_main_group(int hg, const QString &name);
    // Removes the main group with everything under it, then inserts it anew.
    void reset_main_group(int hg, const QString &name);
    // Inserts the middle group or renames it; its addresses stay.
    void middle_group(int hg, int mg, const QString &name);
    // Inserts the address or replaces the stored one whole (name, EIS type,
    // zero data, flags cleared, no listen addresses).
    void address(int hg, int mg, int ug, const QString &name, int eis);
    // The dock's tree rebuilt from the project, its changed mark set.
    void finish();

private:
    ZT_HW_Form *m_owner;
    ZT_Addr_Tree *m_tree = nullptr;
};
