// What the diagnosis dock and its tabs need of the engineering window: the
// controller link (start and stop requests), the row limit and the CAN
// setting of the program, the address dock (the monitor's drops and clicks),
// the open project (the monitor's address tree) and help. The window
// implements it; tests give their own (tests/support/diag_test_host.h).
// Without an override the defaults below hold (not connected, no project).
#pragma once

#include <QByteArray>
#include <QString>

class ZT_Address_Dock;
class ZT_Project_Store;

class ZT_Diag_Host {
public:
    virtual ~ZT_Diag_Host() = default;

    // The network client's link to the controller is up.
    virtual bool connected() const { return false; }
    // One message with exactly these bytes; false when nothing went out.
    virtual bool send_data(unsigned int id, const QByteArray &payload)
    {
        (void)id;
        (void)payload;
        return false;
    }
    // Program setting m_diag_max_rows: the row limit of every diagnosis
    // table, read afresh at every tick.
    virtual int diag_max_rows() const { return 200; }
    // Program setting m_show_can_esd: the dock offers its CAN tab (read
    // once, when the dock is built).
    virtual bool show_can_esd() const { return false; }
    // The window's address dock, or null.
    virtual ZT_Address_Dock *address_dock() { return nullptr; }
    // The open project's store, or null.
    virtual ZT_Project_Store *store() { return nullptr; }
    // Opens a help page given relative to the help collection.
    virtual void help_local(const QString &path) { (void)path; }
};

// A host giving the defaults; for a dock or tab built without one.
ZT_Diag_Host &zt_diag_no_host();
