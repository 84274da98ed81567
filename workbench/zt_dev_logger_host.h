// The data-monitoring form's host in the workbench: the window's core (the
// mark, Login/Play, the project), the wait cursor, the address dock's tree,
// the program's working folder, the network client and the window's help.
#pragma once

#include "logger/zt_logger_host.h"

class CZT_Forgel_Main_Dev;

class ZT_Dev_Logger_Host final : public ZT_Core_Bound<ZT_Logger_Host> {
public:
    ZT_Dev_Logger_Host(ZT_Host_Core &core, CZT_Forgel_Main_Dev &window)
        : ZT_Core_Bound<ZT_Logger_Host>(core), m_window(window)
    {
    }

    bool workbench() const override { return true; }
    void push_wait_cursor() override;
    void pop_wait_cursor() override;
    QTreeWidget *address_tree() const override;
    void select_address(const ZT_Addr &addr) override;
    QString working_dir() const override;
    ZT_Msg_Sender *sender() const override;
    bool show_help_page(const QString &path) override;

private:
    CZT_Forgel_Main_Dev &m_window;
};
