#include "logic/framework/zt_logic_host.h"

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
