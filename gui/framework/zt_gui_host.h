// What the visual controls and pages need of the program and of the window
// that shows them. Each window installs its own host; a page or a control
// may be given a host of its own (tests do). Every service is the host's to
// answer (a host that leaves one out does not compile); what only one of
// the windows has is behind an interface of its own (gui_editor(),
// operator_commands()), null in the other. The project, the modified mark,
// Login/Play, the connection and sending are the shared core's
// (net/zt_host_core.h). Without an installed host gui_host() answers as
// "no window" (zt_gui_host.cpp).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "net/zt_host_core.h"

class CZT_Gui_Control;
class CZT_Gui_Control_Container;
class QPixmap;
struct ZT_Addr;
class ZT_Addr_Db;
class ZT_GUI_Page;
class ZT_LOGIC_Page;
class ZT_Project_Store;
class ZT_Gui_Editor;
class ZT_Operator_Commands;

class ZT_Gui_Host : public ZT_Host_Core {
public:
    // 1 portrait, 2 landscape.
    virtual int orientation() const = 0;

    // -- The program: mode, the project's values, writing, connection --
    // The operator window (app mode) rather than the workbench.
    virtual bool app_mode() const = 0;
    // The project's entry of a group address, or null.
    virtual ZT_Addr_Db *find_addr(const ZT_Addr &addr) = 0;
    // Sends a value to the controller; false when nothing was sent.
    virtual bool send_value(const ZT_Addr &addr, double value) = 0;
    // The project's visualisation pages, or null without a project.
    virtual QList<ZT_GUI_Page> *project_gui_pages() = 0;
    // The project's logic pages, or null without a project.
    virtual QList<ZT_LOGIC_Page> *project_logic_pages() = 0;
    // -- end of the program block --

    // The workbench's services, passed to its editor (gui_editor()); nothing
    // without one. Stores the logic editor's unsaved edits into the project,
    // so that the project's logic pages are current; shows the control's
    // address links again in the address panel; refills the settings pages
    // from the project; takes unsaved edits of the user page into the
    // project's user list.
    virtual void sync_logic_editor();
    virtual void reload_address_panel(CZT_Gui_Control *control);
    virtual void refill_settings_pages();
    virtual void store_user_settings_page();

    // The content of a file embedded in the project (name as stored, UTF-8);
    // false when the project holds no such file.
    virtual bool read_project_file(const QString &name, QByteArray *content);
    // Names of the files embedded in the project (UTF-8), in the store's
    // order; empty without a project.
    virtual QStringList project_file_names();
    // Interface and user language codes in use, and switching both (the
    // window stores them and translates every page again).
    virtual QString language_main() const = 0;
    virtual QString language_usr() const = 0;
    virtual void set_language(const QString &language_main, const QString &language_usr) = 0;
    // Program setting m_allow_program_start: buttons may open any address
    // or programme, not only web and mail addresses.
    virtual bool allow_program_start() const = 0;
    // Image of the project's image cache, or null; not owned by the caller.
    virtual QPixmap *project_pixmap(const QString &name) = 0;
    virtual void go_prev_page() = 0;
    virtual void go_next_page() = 0;
    virtual void go_page_by_guid(const QString &from, const QString &to) = 0;
    // Font factor of the operator window (program settings).
    virtual double app_font_factor() const = 0;
    // The operator window has finished building its pages.
    virtual bool pages_ready() const = 0;
    // Shared pixmap of a resource or file name, loaded once; owned by the
    // host, null without one.
    virtual QPixmap *cached_pixmap(const QString &name) = 0;
    // The controller is sending its value update.
    virtual bool update_running() const = 0;
    // The window's page containers in window order.
    virtual QList<CZT_Gui_Control_Container *> pages() = 0;
    // True in the engineering window, false in the operator window.
    virtual bool editor() const = 0;
    // The engineering window's editing services (zt_gui_editor.h); null in
    // the operator window, and then no editing step acts.
    virtual ZT_Gui_Editor *gui_editor() = 0;
    // The operator window's own commands (zt_operator_commands.h); null in
    // the workbench.
    virtual ZT_Operator_Commands *operator_commands() = 0;
};

// The process-wide host; a control or page without a host of its own uses it.
ZT_Gui_Host *gui_host();
// Null: no window (gui_host() answers as none). The host is not owned.
void set_gui_host(ZT_Gui_Host *host);

// Process-wide: a popup of some control is shown.
bool zt_popup_open();
void set_zt_popup_open(bool open);
