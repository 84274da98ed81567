// What the operator window gives its data-monitoring form.
#pragma once

#include "logger/zt_logger_host.h"

class CZT_Forgel_Main_App;

// The project, the mark and Login/Play are the window's core.
class ZT_Logger_Host_App : public ZT_Core_Bound<ZT_Logger_Host> {
public:
    ZT_Logger_Host_App(ZT_Host_Core &core, CZT_Forgel_Main_App *window)
        : ZT_Core_Bound<ZT_Logger_Host>(core), m_window(window)
    {
    }
    bool operator_window() const override { return true; }
    void push_wait_cursor() override;
    void pop_wait_cursor() override;
    void close_form() override;
    QString working_dir() const override;
    ZT_Msg_Sender *sender() const override;

private:
    CZT_Forgel_Main_App *m_window;
};
