// A host of the logic editor for tests that need no window: no project, not
// connected, nothing sent, the raster as the test sets it, no docks, no
// palette, no tools (tests override what they watch).
#pragma once

#include "logic/framework/zt_logic_host.h"

// Lets logic editor code run on its own: queries answer null, false or an empty string, and most
// commands do nothing. Only the raster fields and play_on carry state, and leave_play() is the one
// call that changes it. A test can therefore set play_on, run the editor and read from play()
// whether Login/Play was left.
class Logic_Test_Host : public ZT_Logic_Host {
public:
    ZT_Project_Store *store() override { return nullptr; }
    void set_modified(bool) override {}
    bool play() const override { return play_on; }
    void leave_play() override { play_on = false; }
    QString default_longitude() const override { return QString(); }
    QString default_latitude() const override { return QString(); }
    QString default_mail_recipient() const override { return QString(); }
    QString default_panel_password() const override { return QString(); }
    bool connected() const override { return false; }
    bool is_logged_in() const override { return false; }
    // The same answer as a failed send, and the text is not kept; a test that counts messages
    // overrides this method.
    bool send_text(unsigned int, const QByteArray &) override { return false; }
    bool send_cmd(unsigned int) override { return false; }
    bool send_data(unsigned int, const QByteArray &) override { return false; }
    // Reports failure without touching any page, in line with store() being null.
    bool upload_logic_pages() override { return false; }
    int raster_on() const override { return on; }
    int raster_move() const override { return move; }
    int raster_view() const override { return view; }
    bool house_state_notice_due() const override { return false; }
    void house_state_notice_shown() override {}
    QListWidget *palette_list(const QObject *) override { return nullptr; }
    ZT_Address_Dock *address_dock() override { return nullptr; }
    bool connect_tool() const override { return false; }
    bool disconnect_tool() const override { return false; }
    void set_connect_tool(bool) override {}
    void set_disconnect_tool(bool) override {}
    void logic_connect() override {}
    void logic_disconnect() override {}
    void set_tools_enabled(bool) override {}
    void set_undo_enabled(bool) override {}
    void set_redo_enabled(bool) override {}
    void rebuild_navigator() override {}
    void select_navigator_page(const QString &) override {}
    CZT_Dlg_Logic_Select_Page *page_tree_dock() override { return nullptr; }
    CZT_Dlg_LOGIC_Properties_Addr *pin_address_dock() override { return nullptr; }
    void search_logic_connection(const QString &) override {}
    void help_local(const QString &) override {}

    // The getters read these fields on each call, so a test may change them between two steps of
    // the editor.
    int on = 1, move = 8, view = 16;
    bool play_on = false;
};
