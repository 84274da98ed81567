// The address dock's host in the workbench: the window's core, the
// telegram send and the address upload, the program's import folder, the
// wait cursor, and the window's help, search, address dock and file
// choosers.
#pragma once

#include "address/zt_address_host.h"

class CZT_Forgel_Main_Dev;

class ZT_Dev_Address_Host final : public ZT_Core_Bound<ZT_Address_Host> {
public:
    ZT_Dev_Address_Host(ZT_Host_Core &core, CZT_Forgel_Main_Dev &window);

    bool send_netvar(const ZT_Addr_Tgm &tgm) override;
    bool upload_addresses() override;
    // m_str_last_esf_import_dir.
    QString import_folder() const override;
    void set_import_folder(const QString &folder) override;
    void push_wait_cursor() override;
    void pop_wait_cursor() override;
    void help_local(const QString &path) override;
    void search_uses(ZT_Addr_Db *db) override;
    void edit_find() override;
    ZT_Address_Dock *address_dock() override;
    // The window's 100 ms tick drives the dock's title countdown.
    bool title_timer() const override { return false; }
    // The window's choosers (its project dialogs' host).
    QString open_file_name(QWidget *parent, const QString &caption, const QString &folder,
                           const QString &filter) override;
    QString save_file_name(QWidget *parent, const QString &caption, const QString &folder,
                           const QString &filter) override;

private:
    CZT_Forgel_Main_Dev &m_window;
};
