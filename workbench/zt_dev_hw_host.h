// The hardware view's host in the workbench: the window's core, the address
// upload, Login/Play of the online link, the program's folders and CAN
// setting, the wait cursor, and the window's address dock, visualisation
// pages, help and diagnosis dock.
#pragma once

#include "hardware/controller/zt_hw_form.h"

class CZT_Forgel_Main_Dev;

class ZT_Dev_HW_Host final : public ZT_Core_Bound<ZT_HW_Form> {
public:
    ZT_Dev_HW_Host(ZT_Host_Core &core, CZT_Forgel_Main_Dev &window);

    bool upload_addresses() override;
    void apply_play() override;
    QString working_dir() const override;
    ZT_Address_Dock *address_dock() override;
    QList<CZT_Gui_Control_Container *> pages() override;
    void push_wait_cursor() override;
    void pop_wait_cursor() override;
    void help_local(const QString &path) override;
    bool show_can_esd() const override;
    void logout_controller() override;
    void record_raw(unsigned int channel, bool on) override;
    QString install_folder() const override;

private:
    CZT_Forgel_Main_Dev &m_window;
};
