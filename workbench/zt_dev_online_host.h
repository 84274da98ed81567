// The online dialogs' host in the workbench (the boot-project upload): the
// window's core, its editors' sync, the project's write, the online link's
// log-out and the address dock.
#pragma once

#include "net/zt_online_host.h"

class CZT_Forgel_Main_Dev;

class ZT_Dev_Online_Host final : public ZT_Core_Bound<ZT_Online_Host> {
public:
    ZT_Dev_Online_Host(ZT_Host_Core &core, CZT_Forgel_Main_Dev &window);

    void sync_all(bool to_project) override;
    bool write_project(bool stamp) override;
    void online_logout() override;
    ZT_Address_Dock *address_dock() override;

private:
    CZT_Forgel_Main_Dev &m_window;
};
