/*
 * Holds the process-wide host and popup flag, and the host services that need no window-specific
 * code. The four workbench services go to whatever gui_editor() returns and do nothing when it is
 * null; the project file services go through store() in the same way. A window installs itself
 * with set_gui_host(). Since the pointer is not owned, it must be reset before that host is
 * destroyed.
 */
#include "gui/framework/zt_gui_host.h"

#include "gui/framework/zt_gui_editor.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_local8bit.h"

namespace {

// No window is installed: no project, not connected, nothing sent, no
// images, no editor, no operator commands; play on, landscape, not the
// operator window; every command has nobody to act.
class No_Window_Gui_Host final : public ZT_Gui_Host {
public:
    bool play() const override { return true; }
    int orientation() const override { return 2; }
    bool app_mode() const override { return false; }
    ZT_Addr_Db *find_addr(const ZT_Addr &) override { return nullptr; }
    bool send_value(const ZT_Addr &, double) override { return false; }
    bool connected() const override { return false; }
    QList<ZT_GUI_Page> *project_gui_pages() override { return nullptr; }
    QList<ZT_LOGIC_Page> *project_logic_pages() override { return nullptr; }
    // With no store, the inherited read_project_file() returns false and project_file_names() an
    // empty list, so neither needs an override here.
    ZT_Project_Store *store() override { return nullptr; }
    bool send_text(unsigned int, const QByteArray &) override { return false; }
    bool send_cmd(unsigned int) override { return false; }
    bool send_data(unsigned int, const QByteArray &) override { return false; }
    QString language_main() const override { return QStringLiteral("de"); }
    QString language_usr() const override { return QString(); }
    void set_language(const QString &, const QString &) override {}
    bool allow_program_start() const override { return false; }
    QPixmap *project_pixmap(const QString &) override { return nullptr; }
    void go_prev_page() override {}
    void go_next_page() override {}
    void go_page_by_guid(const QString &, const QString &) override {}
    double app_font_factor() const override { return 1.0; }
    bool pages_ready() const override { return true; }
    QPixmap *cached_pixmap(const QString &) override { return nullptr; }
    bool update_running() const override { return false; }
    QList<CZT_Gui_Control_Container *> pages() override { return {}; }
    void set_modified(bool) override {}
    bool editor() const override { return false; }
    ZT_Gui_Editor *gui_editor() override { return nullptr; }
    ZT_Operator_Commands *operator_commands() override { return nullptr; }
};

// Static storage, so gui_host() can fall back to it at any time and its callers need no null
// check.
No_Window_Gui_Host g_default_host;
ZT_Gui_Host *g_host = nullptr;
// One flag and not a counter: after two popups open and one reports closed, it reads false.
bool g_popup_open = false;

} // namespace

ZT_Gui_Host *gui_host()
{
    // Decided on each call, so a newly installed host takes effect at the next call, while a
    // pointer kept from an earlier call does not follow.
    return g_host ? g_host : &g_default_host;
}

void set_gui_host(ZT_Gui_Host *host)
{
    g_host = host;
}

bool zt_popup_open()
{
    return g_popup_open;
}

void set_zt_popup_open(bool open)
{
    g_popup_open = open;
}

bool ZT_Gui_Host::read_project_file(const QString &name, QByteArray *content)
{
    ZT_Project_Store *s = store();
    // The order of the tests matters: a missing store or a null content pointer gives false before
    // get_file() is reached. The name is converted to the local 8-bit form the store is asked
    // with; project_file_names() converts the other way.
    return s && content && s->get_file(to_local8bit(name), content);
}

QStringList ZT_Gui_Host::project_file_names()
{
    QStringList out;
    ZT_Project_Store *s = store();
    if (!s)
        return out;
    for (const QByteArray &name : s->list_files())
        out.append(from_local8bit(name));
    return out;
}

void ZT_Gui_Host::sync_logic_editor()
{
    // The editor is fetched per call and not kept, so the call follows the host's current answer.
    if (ZT_Gui_Editor *e = gui_editor())
        e->sync_logic_editor();
}

void ZT_Gui_Host::reload_address_panel(CZT_Gui_Control *control)
{
    if (ZT_Gui_Editor *e = gui_editor())
        e->reload_address_panel(control);
}

void ZT_Gui_Host::refill_settings_pages()
{
    if (ZT_Gui_Editor *e = gui_editor())
        e->refill_settings_pages();
}

void ZT_Gui_Host::store_user_settings_page()
{
    if (ZT_Gui_Editor *e = gui_editor())
        e->store_user_settings_page();
}
