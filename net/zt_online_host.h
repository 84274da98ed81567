// What the online dialogs and the boot-project upload need of the
// engineering window. The engineering window implements ZT_Online_Host and
// installs it with zt_set_online_host; without one these services do
// nothing.
#pragma once

class ZT_Address_Dock;

class ZT_Online_Host {
public:
    virtual ~ZT_Online_Host() = default;
    // Every editor writes its state into the project store (true) or shows
    // the store's state again (false).
    virtual void sync_all(bool to_project) = 0;
    // The main window's project-modified mark.
    virtual void set_project_modified(bool modified) = 0;
    // Writes the project as the window's own save does (it asks when
    // another program changed the file, then every editor goes into the
    // project and the store saves; stamp: a new change time). False when
    // the user cancelled or the save failed; the window has said why.
    virtual bool write_project(bool stamp) = 0;
    // Unchecks the log-in action and disconnects the network client.
    virtual void online_logout() = 0;
    // True while the play action is on.
    virtual bool is_play() const = 0;
    // The address dock, or null while there is none.
    virtual ZT_Address_Dock *address_dock() = 0;
};

// The engineering window's services (null while there is none).
extern ZT_Online_Host *g_online_host;
void zt_set_online_host(ZT_Online_Host *host);
