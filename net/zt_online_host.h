// What the online dialogs and the boot-project upload need of the
// engineering window (besides the shared core, net/zt_host_core.h: the
// project, its modified mark, Login/Play, the connection). A host class of
// the engineering window implements ZT_Online_Host and is installed with
// zt_set_online_host; without one these services do nothing.
#pragma once

#include "net/zt_host_core.h"

class ZT_Address_Dock;

class ZT_Online_Host : public ZT_Host_Core {
public:
    // Every editor writes its state into the project store (true) or shows
    // the store's state again (false).
    virtual void sync_all(bool to_project) = 0;
    // Writes the project as the window's own save does (it asks when
    // another program changed the file, then every editor goes into the
    // project and the store saves; stamp: a new change time). False when
    // the user cancelled or the save failed; the window has said why.
    virtual bool write_project(bool stamp) = 0;
    // Unchecks the log-in action and disconnects the network client.
    virtual void online_logout() = 0;
    // The address dock, or null while there is none.
    virtual ZT_Address_Dock *address_dock() = 0;
};

// The engineering window's services (null while there is none).
extern ZT_Online_Host *g_online_host;
void zt_set_online_host(ZT_Online_Host *host);
