// What the hardware configuration form and its settings pages need of the
// engineering window: the project, the controller connection, the
// Login/Play mode and the project's changed mark (the shared core,
// net/zt_host_core.h), the address dock, the visualisation page canvases, the
// wait cursor, help, the installation folder and file dialogs. A host
// class of the engineering window implements it; the hardware form passes
// it on to its pages with its own changed mark in between; tests give
// their own (tests/support/hw_test_host.h). Without an override the
// defaults below hold.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "net/zt_host_core.h"

class CZT_Gui_Control_Container;
class ZT_Address_Dock;
class ZT_Project_Store;
class QWidget;

class ZT_HW_Form : public ZT_Host_Core {
public:
    // Sends the project's address tree (500 to 504); false when not all went.
    virtual bool upload_addresses() { return false; }
    // Applies the Login/Play action's state again (uploading a changed
    // address tree while online and connected).
    virtual void apply_play() {}
    // The working folder of the program settings (file dialogs start there).
    virtual QString working_dir() const { return QString(); }
    // The window's address dock, or null.
    virtual ZT_Address_Dock *address_dock() { return nullptr; }
    // The visualisation editor's page canvases in tab order.
    virtual QList<CZT_Gui_Control_Container *> pages() { return {}; }
    // The main window's nesting wait cursor.
    virtual void push_wait_cursor() {}
    virtual void pop_wait_cursor() {}
    // Opens a help page given relative to the help collection.
    virtual void help_local(const QString &path) { (void)path; }
    // Program setting m_show_can_esd: the tree offers "IO Bus CANopen".
    virtual bool show_can_esd() const { return false; }
    // Leaves Login/Play and closes the connection to the controller.
    virtual void logout_controller() {}
    // Switches the diagnosis dock's raw frame recording of a bus channel.
    virtual void record_raw(unsigned int channel, bool on)
    {
        (void)channel;
        (void)on;
    }
    // The program's installation folder (ending in a separator), or empty.
    virtual QString install_folder() const { return QString(); }
    // File dialogs of the pages; empty: cancelled.
    virtual QString open_file_name(QWidget *parent, const QString &caption, const QString &folder,
                                   const QString &filter);
    virtual QString save_file_name(QWidget *parent, const QString &caption, const QString &folder,
                                   const QString &filter);
};
