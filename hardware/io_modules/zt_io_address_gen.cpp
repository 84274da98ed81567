/*
 * Passes a page's generated groups and addresses on to the project's address tree, with names
 * stored as UTF-8. The writing calls change the tree alone, so finish() has to follow the last of
 * them for the dock to show the result and carry the changed mark.
 */
#include "hardware/io_modules/zt_io_address_gen.h"

#include "hardware/controller/zt_hw_form.h"
#include "model/zt_addr.h"
#include "net/zt_online_host.h"
#include "store/zt_project_store.h"

ZT_IO_Address_Gen::ZT_IO_Address_Gen(ZT_HW_Form *owner) : m_owner(owner)
{
    // Without an owner or store m_tree stays null and the writing methods do nothing. The pointer
    // reaches into the store, which must outlive this object.
    if (ZT_Project_Store *store = owner ? owner->store() : nullptr)
        m_tree = &store->m_addr_tree;
}

void ZT_IO_Address_Gen::ensure_main_group(int hg, const QString &name)
{
    if (m_tree && !m_tree->find_addr_hg(hg))
        m_tree->add_or_update_addr_hg(ZT_Addr_HG(hg, name.toUtf8()));
}

void ZT_IO_Address_Gen::reset_main_group(int hg, const QString &name)
{
    if (!m_tree)
        return;
    m_tree->remove_addr_hg(hg);
    m_tree->add_or_update_addr_hg(ZT_Addr_HG(hg, name.toUtf8()));
}

void ZT_IO_Address_Gen::middle_group(int hg, int mg, const QString &name)
{
    if (m_tree)
        m_tree->add_or_update_addr_mg(ZT_Addr_MG(hg, mg, name.toUtf8()));
}

void ZT_IO_Address_Gen::address(int hg, int mg, int ug, const QString &name, int eis)
{
    if (m_tree)
        m_tree->add_or_update_addr_db(ZT_Addr_Db(hg, mg, ug, name.toUtf8(), eis));
}

void ZT_IO_Address_Gen::finish()
{
    ZT_Address_Dock *dock = m_owner ? m_owner->address_dock() : nullptr;
    if (!dock)
        return;
    dock->sync_tree(false);
    dock->set_modified(true);
}
