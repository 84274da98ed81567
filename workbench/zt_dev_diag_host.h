// The diagnosis dock's host in the workbench: the window's core, the
// program's row limit and CAN setting, and the window's address dock and
// help.
#pragma once

#include "diagnostics/zt_diag_host.h"

class CZT_Forgel_Main_Dev;

class ZT_Dev_Diag_Host final : public ZT_Core_Bound<ZT_Diag_Host> {
public:
    ZT_Dev_Diag_Host(ZT_Host_Core &core, CZT_Forgel_Main_Dev &window);

    int diag_max_rows() const override;
    bool show_can_esd() const override;
    ZT_Address_Dock *address_dock() override;
    void help_local(const QString &path) override;

private:
    CZT_Forgel_Main_Dev &m_window;
};
