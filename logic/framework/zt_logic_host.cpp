#include "logic/framework/zt_logic_host.h"

#include "logic/framework/zt_dlg_logic_properties_addr.h"
#include "logic/framework/zt_dlg_logic_select_page.h"
#include "tarno_valis_common/zt_globals.h"

namespace {

// Since the host is not owned, it must be taken out with set_logic_host(nullptr) before it is
// destroyed, or logic_env returns a dangling reference.
ZT_Logic_Host *g_logic_host_installed = nullptr;

// No engineering window: no project, not connected, nothing sent, the
// program's raster defaults, no docks, no palette, no tools; the editing
// entry points have nobody to act.
class No_Window_Logic_Host final : public ZT_Logic_Host {
public:
    // The null store makes CZT_Logic_Main_Form::sync_pages return at once, so without a window the
    // tabs are neither stored nor rebuilt.
    ZT_Project_Store *store() override { return nullptr; }
    void set_modified(bool) override {}
    bool play() const override { return false; }
    void leave_play() override {}
    QString default_longitude() const override { return QString(); }
    QString default_latitude() const override { return QString(); }
    QString default_mail_recipient() const override { return QString(); }
    QString default_panel_password() const override { return QString(); }
    bool connected() const override { return false; }
    bool is_logged_in() const override { return false; }
    bool send_text(unsigned int, const QByteArray &) override { return false; }
    bool send_cmd(unsigned int) override { return false; }
    bool send_data(unsigned int, const QByteArray &) override { return false; }
    bool upload_logic_pages() override { return false; }
    int raster_on() const override { return 1; }
    int raster_move() const override { return 8; }
    int raster_view() const override { return 16; }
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
};

ZT_Logic_Host &logic_default_host()
{
    // Built on the first call and shared from then on. It has no fields, so its setters leave
    // nothing behind.
    static No_Window_Logic_Host none;
    return none;
}

} // namespace

ZT_Logic_Host *logic_host()
{
    return g_logic_host_installed;
}

ZT_Logic_Host &logic_env()
{
    // Decided anew on each call: a reference kept across set_logic_host still points at the
    // earlier host.
    return g_logic_host_installed ? *g_logic_host_installed : logic_default_host();
}

void set_logic_host(ZT_Logic_Host *host)
{
    g_logic_host_installed = host;
}

QByteArray ZT_Logic_Host::program_folder() const
{
    return g_program_folder;
}

void ZT_Logic_Host::rebuild_page_tree()
{
    if (CZT_Dlg_Logic_Select_Page *dock = page_tree_dock())
        dock->rebuild();
}

void ZT_Logic_Host::show_block_pins(CZT_Logic_Control *block)
{
    CZT_Dlg_LOGIC_Properties_Addr *dock = pin_address_dock();
    if (!dock)
        return;
    // The null block is an ordinary argument here and means that the pins shown so far must go.
    if (block)
        dock->sync_block(block, false);
    else
        dock->clear();
}

void ZT_Logic_Host::select_block_pin(int side, int index)
{
    if (CZT_Dlg_LOGIC_Properties_Addr *dock = pin_address_dock())
        dock->select_pin(side, index);
}
