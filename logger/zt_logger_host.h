// What the data-monitoring form needs of the main window that holds it: the
// shared core (ZT_Host_Core: the open project, the mark, Login/Play) and the
// services below. Each main window gives its form a host; without one the
// form takes zt_plain_logger_host() (play on, no project, nothing marked)
// and the defaults below hold (no operator or engineering window, no
// cursor).
#pragma once

#include <QString>
#include <QTreeWidget>

#include "model/zt_addr.h"
#include "net/zt_host_core.h"

class ZT_Msg_Sender;

class ZT_Logger_Host : public ZT_Host_Core {
public:
    // The form lives in the operator window (close button, page stack).
    virtual bool operator_window() const { return false; }
    // The form lives in the engineering window (view editing, help).
    virtual bool workbench() const { return false; }
    // Nested wait cursor of the main window.
    virtual void push_wait_cursor() {}
    virtual void pop_wait_cursor() {}
    // Operator window: hide the form and show the page stack again.
    virtual void close_form() {}
    // Opens a page of the help collection; false when there is no viewer.
    virtual bool show_help_page(const QString &path)
    {
        (void)path;
        return false;
    }
    // Engineering window: the address dock's tree, whose selected rows a
    // drop takes; null without.
    virtual QTreeWidget *address_tree() const { return nullptr; }
    // The drag comes from the address dock's tree.
    virtual bool is_address_tree(QObject *source) const
    {
        QObject *tree = address_tree();
        return source && source == tree;
    }
    // Selects the address's row in the address dock.
    virtual void select_address(const ZT_Addr &addr) { (void)addr; }
    // The program's working folder (with a trailing "/"); the export starts there.
    virtual QString working_dir() const { return QString(); }
    // The controller link; null without one.
    virtual ZT_Msg_Sender *sender() const { return nullptr; }
};

// The host of a form that was given none (the form owns it): Login/Play on,
// no project, no controller.
ZT_Logger_Host *zt_plain_logger_host();
