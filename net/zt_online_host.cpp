/*
 * Keeps the installed host as a plain pointer, without owning it.
 */
#include "net/zt_online_host.h"

ZT_Online_Host *g_online_host = nullptr;

void zt_set_online_host(ZT_Online_Host *host)
{
    g_online_host = host;
}
