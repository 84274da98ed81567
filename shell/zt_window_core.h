// The shared core of a main window's host classes (net/zt_host_core.h):
// the program's project store, the window's modified mark and Login/Play
// flag, and the program's network client for the connection and sending.
// Both windows own one and give it to their hosts.
#pragma once

#include "net/zt_host_core.h"

class CZT_Forgel_Main;

class ZT_Window_Core final : public ZT_Host_Core {
public:
    explicit ZT_Window_Core(CZT_Forgel_Main &window) : m_window(window) {}

    ZT_Project_Store *store() override;
    void set_modified(bool modified) override;
    bool play() const override;
    bool connected() const override;
    bool send_text(unsigned int id, const QByteArray &text) override;
    bool send_cmd(unsigned int id) override;
    bool send_data(unsigned int id, const QByteArray &data) override;

private:
    CZT_Forgel_Main &m_window;
};
