// What the operator window gives its data-monitoring form.
#pragma once

#include "logger/zt_logger_host.h"

class CZT_Forgel_Main_App;

class ZT_Logger_Host_App : public ZT_Logger_Host {
public:
    explicit ZT_Logger_Host_App(CZT_Forgel_Main_App *window) : m_window(window) {}
    bool play() const override;
    bool operator_window() const override { return true; }
    void set_project_modified() override;
    void push_wait_cursor() override;
    void pop_wait_cursor() override;
    void close_form() override;
    QString working_dir() const override;
    ZT_Project_Store *store() const override;
    ZT_Msg_Sender *sender() const override;

private:
    CZT_Forgel_Main_App *m_window;
};
