// What the diagnosis dock and its tabs need of the engineering window: the
// controller link (start and stop requests) and the open project (the
// monitor's address tree) of the shared core (net/zt_host_core.h), the row
// limit and the CAN setting of the program, the address dock (the
// monitor's drops and clicks) and help. A host class of the engineering window implements it; tests
// give their own (tests/support/diag_test_host.h). Without an override the
// defaults below hold.
#pragma once

#include <QByteArray>
#include <QString>

#include "net/zt_host_core.h"

class ZT_Address_Dock;
class ZT_Project_Store;

class ZT_Diag_Host : public ZT_Host_Core {
public:
    // Program setting m_diag_max_rows: the row limit of every diagnosis
    // table, read afresh at every tick.
    virtual int diag_max_rows() const { return 200; }
    // Program setting m_show_can_esd: the dock offers its CAN tab (read
    // once, when the dock is built).
    virtual bool show_can_esd() const { return false; }
    // The window's address dock, or null.
    virtual ZT_Address_Dock *address_dock() { return nullptr; }
    // Opens a help page given relative to the help collection.
    virtual void help_local(const QString &path) { (void)path; }
};

// A host giving the defaults; for a dock or tab built without one.
ZT_Diag_Host &zt_diag_no_host();
