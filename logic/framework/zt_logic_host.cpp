#include "logic/framework/zt_logic_host.h"

#include "logic/framework/zt_dlg_logic_properties_addr.h"
#include "logic/framework/zt_dlg_logic_select_page.h"
#include "tarno_valis_common/zt_globals.h"

namespace {

ZT_Logic_Host *g_logic_host_installed = nullptr;

ZT_Logic_Host &logic_default_host()
{
    static ZT_Logic_Host defaults;
    return defaults;
}

} // namespace

ZT_Logic_Host *logic_host()
{
    return g_logic_host_installed;
}

ZT_Logic_Host &logic_env()
{
    return g_logic_host_installed ? *g_logic_host_installed : logic_default_host();
}

void set_logic_host(ZT_Logic_Host *host)
{
    g_logic_host_installed = host;
}

QByteArray ZT_Logic_Host::program_folder() const
{
    return g_program_folder;
}

void ZT_Logic_Host::rebuild_page_tree()
{
    if (CZT_Dlg_Logic_Select_Page *dock = page_tree_dock())
        dock->rebuild();
}

void ZT_Logic_Host::show_block_pins(CZT_Logic_Control *block)
{
    CZT_Dlg_LOGIC_Properties_Addr *dock = pin_address_dock();
    if (!dock)
        return;
    if (block)
        dock->sync_block(block, false);
    else
        dock->clear();
}

void ZT_Logic_Host::select_block_pin(int side, int index)
{
    if (CZT_Dlg_LOGIC_Properties_Addr *dock = pin_address_dock())
        dock->select_pin(side, index);
}
