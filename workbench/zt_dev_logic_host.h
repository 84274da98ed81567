// The logic editor's host in the workbench: the window's core, the log-in
// of its online link, the raster and default settings of the program, and
// the window's block palette, docks, tool actions, navigator, search and
// help.
#pragma once

#include "logic/framework/zt_logic_host.h"

class CZT_Forgel_Main_Dev;

class ZT_Dev_Logic_Host final : public ZT_Core_Bound<ZT_Logic_Host> {
public:
    ZT_Dev_Logic_Host(ZT_Host_Core &core, CZT_Forgel_Main_Dev &window);

    // A generator run first leaves Login/Play, as the menu does.
    void leave_play() override;
    // The program settings new blocks take their defaults from.
    QString default_longitude() const override;
    QString default_latitude() const override;
    QString default_mail_recipient() const override;
    QString default_panel_password() const override;
    bool is_logged_in() const override;
    bool upload_logic_pages() override;
    // The logic raster action; the program's move and view raster.
    int raster_on() const override;
    int raster_move() const override;
    int raster_view() const override;
    // m_warning_schweiz.
    bool house_state_notice_due() const override;
    void house_state_notice_shown() override;
    QListWidget *palette_list(const QObject *drag_source) override;
    ZT_Address_Dock *address_dock() override;
    bool connect_tool() const override;
    bool disconnect_tool() const override;
    void set_connect_tool(bool checked) override;
    void set_disconnect_tool(bool checked) override;
    void logic_connect() override;
    void logic_disconnect() override;
    // "Verbinden" and "Trennen" only while editing (not in Login/Play).
    void set_tools_enabled(bool enabled) override;
    void set_undo_enabled(bool enabled) override;
    void set_redo_enabled(bool enabled) override;
    void rebuild_navigator() override;
    void select_navigator_page(const QString &page_guid) override;
    CZT_Dlg_Logic_Select_Page *page_tree_dock() override;
    CZT_Dlg_LOGIC_Properties_Addr *pin_address_dock() override;
    void search_logic_connection(const QString &name) override;
    void help_local(const QString &url) override;

private:
    CZT_Forgel_Main_Dev &m_window;
};
