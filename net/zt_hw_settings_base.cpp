/*
 * Keeps a page's modified flag: setting it also marks the owner form, while clearing it stays
 * within the page.
 */
#include "net/zt_hw_settings_base.h"

CZT_HW_Settings_Base::CZT_HW_Settings_Base(ZT_HW_Form *owner) : m_owner(owner)
{
}

void CZT_HW_Settings_Base::set_modified(bool modified)
{
    m_modified = modified;
    if (modified && m_owner)
        m_owner->set_modified(true);
}

bool CZT_HW_Settings_Base::is_modified()
{
    return m_modified;
}

void CZT_HW_Settings_Base::set_online(bool)
{
}
