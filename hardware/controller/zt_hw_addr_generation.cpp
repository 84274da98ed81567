/*
 * Brackets a series of changes to the address tree with notices to the address dock. The
 * constructor fetches the tree and announces the change, the group and address methods edit the
 * tree, and finish() reports the end. The form is used again in finish(), so it must outlive this
 * object.
 */
#include "hardware/controller/zt_hw_addr_generation.h"

#include "hardware/controller/zt_hw_form.h"
#include "model/zt_addr.h"
#include "net/zt_address_dock.h"
#include "store/zt_project_store.h"

ZT_HW_Addr_Generation::ZT_HW_Addr_Generation(ZT_HW_Form *owner) : m_owner(owner)
{
    ZT_Project_Store *store = owner ? owner->store() : nullptr;
    if (!store) {
        // Also keeps finish() from touching m_owner, which may be null here.
        m_finished = true; // nothing to tell anyone
        return;
    }
    m_tree = &store->m_addr_tree;
    if (ZT_Address_Dock *dock = owner->address_dock())
        dock->sync_tree(true);
}

ZT_HW_Addr_Generation::~ZT_HW_Addr_Generation()
{
    finish();
}

ZT_Addr_HG *ZT_HW_Addr_Generation::main_group(int hg, const QByteArray &name)
{
    return m_tree ? m_tree->add_or_update_addr_hg(ZT_Addr_HG(hg, name)) : nullptr;
}

ZT_Addr_MG *ZT_HW_Addr_Generation::middle_group(int hg, int mg, const QByteArray &name)
{
    return m_tree ? m_tree->add_or_update_addr_mg(ZT_Addr_MG(hg, mg, name)) : nullptr;
}

ZT_Addr_Db *ZT_HW_Addr_Generation::address(int hg, int mg, int ug, const QByteArray &name, int eis_type)
{
    if (!m_tree)
        return nullptr;
    // An address already there comes back with its own name and type; the arguments count only for
    // a new one.
    if (ZT_Addr_Db *found = m_tree->find_addr_db(hg, mg, ug))
        return found;
    return m_tree->add_or_update_addr_db(ZT_Addr_Db(hg, mg, ug, name, eis_type));
}

ZT_Addr_Db *ZT_HW_Addr_Generation::replace_address(int hg, int mg, int ug, const QByteArray &name, int eis_type)
{
    return m_tree ? m_tree->add_or_update_addr_db(ZT_Addr_Db(hg, mg, ug, name, eis_type)) : nullptr;
}

void ZT_HW_Addr_Generation::remove_main_group(int hg)
{
    if (m_tree)
        m_tree->remove_addr_hg(hg);
}

void ZT_HW_Addr_Generation::finish()
{
    if (m_finished)
        return;
    // Set once for good, so the destructor does not report a second time after an explicit
    // finish().
    m_finished = true;
    if (ZT_Address_Dock *dock = m_owner->address_dock()) {
        dock->sync_tree(false);
        dock->set_modified(true);
    } else {
        // Without a dock there is no view to bring up to date, so the form takes the changed mark
        // directly.
        m_owner->set_modified(true);
    }
}
