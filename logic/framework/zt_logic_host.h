// What the logic editor needs of the engineering window: the project, the
// Login/Play mode, the controller connection (the shared core,
// net/zt_host_core.h), the log-in, the raster settings and the window's
// docks, palette, tool actions and help. The workbench installs
// its host with set_logic_host. Every service is the host's to answer (a
// host that leaves one out does not compile); the few with a body are
// built on the others. Without an installed host logic_env() answers as
// "no window" (zt_logic_host.cpp).
#pragma once

#include <QByteArray>
#include <QString>

#include "net/zt_host_core.h"

class CZT_Dlg_LOGIC_Properties_Addr;
class CZT_Dlg_Logic_Select_Page;
class CZT_Logic_Control;
class QListWidget;
class QObject;
class ZT_Address_Dock;
class ZT_Project_Store;

class ZT_Logic_Host : public ZT_Host_Core {
public:
    // Leaves Login/Play (its action unchecked, the mode change run).
    virtual void leave_play() = 0;
    // The program setting of the default site: longitude and latitude
    // texts, empty when not set.
    virtual QString default_longitude() const = 0;
    virtual QString default_latitude() const = 0;
    // The program setting of the recipient new mail blocks take; empty
    // when not set.
    virtual QString default_mail_recipient() const = 0;
    // The program setting of the password new alarm-panel blocks take;
    // empty when not set.
    virtual QString default_panel_password() const = 0;

    // The controller accepted the log-in (11) on the current connection.
    virtual bool is_logged_in() const = 0;
    // All logic pages of the project (520, 521, 522 ..., 524); true only
    // when every message went out.
    virtual bool upload_logic_pages() = 0;

    // Program settings of the logic raster.
    virtual int raster_on() const = 0;
    virtual int raster_move() const = 0;
    virtual int raster_view() const = 0;
    // The one-time notice on house-state blocks is still to be shown.
    virtual bool house_state_notice_due() const = 0;
    // Clears that setting and saves the program settings.
    virtual void house_state_notice_shown() = 0;

    // The block palette's list that is the drag source, or null.
    virtual QListWidget *palette_list(const QObject *drag_source) = 0;
    virtual ZT_Address_Dock *address_dock() = 0;
    // The checkable actions "Verbinden" and "Trennen".
    virtual bool connect_tool() const = 0;
    virtual bool disconnect_tool() const = 0;
    virtual void set_connect_tool(bool checked) = 0;
    virtual void set_disconnect_tool(bool checked) = 0;
    // Switch the other action off and refresh the form's cursor.
    virtual void logic_connect() = 0;
    virtual void logic_disconnect() = 0;
    virtual void set_tools_enabled(bool enabled) = 0;
    // The actions "Rückgängig" and "Wiederholen".
    virtual void set_undo_enabled(bool enabled) = 0;
    virtual void set_redo_enabled(bool enabled) = 0;
    // Project navigator.
    virtual void rebuild_navigator() = 0;
    virtual void select_navigator_page(const QString &page_guid) = 0;
    // The page tree dock and the pin and address dock, or null.
    virtual CZT_Dlg_Logic_Select_Page *page_tree_dock() = 0;
    virtual CZT_Dlg_LOGIC_Properties_Addr *pin_address_dock() = 0;
    // Page tree dock: its rows again.
    virtual void rebuild_page_tree();
    // Pin and address dock: the block's pins, or empty for null.
    virtual void show_block_pins(CZT_Logic_Control *block);
    // Pin and address dock: the row of input (side 0) or output (side 1)
    // index of the shown block selected.
    virtual void select_block_pin(int side, int index);
    // Lists every pin of the connection in the search dock.
    virtual void search_logic_connection(const QString &name) = 0;
    // Opens a help page given relative to the help collection.
    virtual void help_local(const QString &url) = 0;
    // The folder of the program file with its trailing separator, where
    // "images/" and the other shipped files lie.
    virtual QByteArray program_folder() const;
};

// The installed host, or null while there is no engineering window.
ZT_Logic_Host *logic_host();
// The installed host, or the "no window" answers; never null.
ZT_Logic_Host &logic_env();
// Null removes it. The host is not owned.
void set_logic_host(ZT_Logic_Host *host);
