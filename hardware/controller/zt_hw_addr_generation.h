// A page's bulk change of the project's address tree (generated
// variables): the address dock is told before (sync_tree(true)) and after
// (sync_tree(false), then its changed mark, which marks the project), so
// that it shows the new addresses and the database goes to the controller
// at the next Login/Play.
//
//   ZT_HW_Addr_Generation gen(m_owner);
//   if (!gen.tree()) return;            // no project
//   gen.main_group(1100, "1-WIRE");
//   ...
//   gen.finish();                       // or when gen leaves its scope
#pragma once

#include <QByteArray>

class ZT_Addr_Db;
class ZT_Addr_HG;
class ZT_Addr_MG;
class ZT_Addr_Tree;
class ZT_HW_Form;

class ZT_HW_Addr_Generation {
public:
    explicit ZT_HW_Addr_Generation(ZT_HW_Form *owner);
    ~ZT_HW_Addr_Generation();
    ZT_HW_Addr_Generation(const ZT_HW_Addr_Generation &) = delete;
    ZT_HW_Addr_Generation &operator=(const ZT_HW_Addr_Generation &) = delete;

    // The project's address tree, or null without a project.
    ZT_Addr_Tree *tree() const { return m_tree; }

    // The group, inserted when missing, named `name` (its contents stay).
    ZT_Addr_HG *main_group(int hg, const QByteArray &name);
    ZT_Addr_MG *middle_group(int hg, int mg, const QByteArray &name);
    // The address; made with this name and EIS type when missing, an
    // existing one is left as it is. Null for 0/0/0 or without a project.
    ZT_Addr_Db *address(int hg, int mg, int ug, const QByteArray &name, int eis_type);
    // The address made anew: an existing one is replaced whole (name, EIS
    // type, zero data, flags cleared, no listen addresses).
    ZT_Addr_Db *replace_address(int hg, int mg, int ug, const QByteArray &name, int eis_type);
    // The main group with everything under it removed.
    void remove_main_group(int hg);

    // The dock rebuilds its tree and marks the address database changed.
    // Runs once; the destructor runs it when it has not run.
    void finish();

private:
    ZT_HW_Form *m_owner;
    ZT_Addr_Tree *m_tree = nullptr;
    bool m_finished = false;
};
