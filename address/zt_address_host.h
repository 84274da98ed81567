// What the address dock, its send-value dialog and the drop labels need of
// the engineering window: the project, the Login/Play mode, the controller
// connection, the main window's changed mark (the shared core,
// net/zt_host_core.h), the uploads, the import folder setting,
// help and the search of an address's uses. The window installs its host
// with set_address_host; a dock may be given a host of its own (tests do).
// Without one, address_env() answers as no window would (no project, not
// connected, nothing marked or shown).
#pragma once

#include <QDate>
#include <QString>

#include "net/zt_host_core.h"

class ZT_Address_Dock;
class ZT_Addr_Db;
class ZT_Project_Store;
class QWidget;
struct ZT_Addr_Tgm;

class ZT_Address_Host : public ZT_Host_Core {
public:
    // Sends the telegram as message 13; false when nothing went out.
    virtual bool send_netvar(const ZT_Addr_Tgm &tgm) = 0;
    // The project's address tree (500, 501 ..., 504); true only when every
    // message went out.
    virtual bool upload_addresses() = 0;
    // Program setting m_str_last_esf_import_dir: start folder of the address
    // imports and exports; the setter also saves the program settings.
    virtual QString import_folder() const = 0;
    virtual void set_import_folder(const QString &folder) = 0;
    // File dialogs of the imports and the export; empty: cancelled.
    virtual QString open_file_name(QWidget *parent, const QString &caption, const QString &folder,
                                   const QString &filter);
    virtual QString save_file_name(QWidget *parent, const QString &caption, const QString &folder,
                                   const QString &filter);
    // The main window's nesting wait cursor.
    virtual void push_wait_cursor() = 0;
    virtual void pop_wait_cursor() = 0;
    // Opens a help page given relative to the help collection.
    virtual void help_local(const QString &path) = 0;
    // Lists every use of the address in the search dock.
    virtual void search_uses(ZT_Addr_Db *db) = 0;
    // The window's "Suchen": switches its search button on, shows the search
    // dock and runs the dock's slot_search.
    virtual void edit_find() = 0;
    // The window's address dock, for the drop labels; null without one.
    virtual ZT_Address_Dock *address_dock() = 0;
    // The dock counts its title down on a 100 ms timer of its own (true);
    // a host that passes its own 100 ms ticks to the dock's title_tick
    // returns false.
    virtual bool title_timer() const;
    // Today, for the weekday of a time sent by hand: the system's date.
    virtual QDate current_date() const;
};

// The installed host, or null while there is no engineering window.
ZT_Address_Host *address_host();
// The installed host or one giving the defaults; never null.
ZT_Address_Host &address_env();
// Null removes it. The host is not owned.
void set_address_host(ZT_Address_Host *host);
