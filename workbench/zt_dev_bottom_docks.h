// The workbench's bottom docks: the search dock and the diagnosis dock
// share the bottom area, one shown at a time by its button; the searches
// and checks started from the window's commands and the hosts bring the
// search dock to the front when they find something.
#pragma once

#include <QString>

class ZT_Addr_Db;
struct ZT_Dev_Views;

class ZT_Dev_Bottom_Docks final {
public:
    explicit ZT_Dev_Bottom_Docks(const ZT_Dev_Views &views) : m_views(views) {}

    // The button "Suchen": shows the search dock (hiding the diagnosis) or
    // hides it; shown, the address dock's search runs.
    void toggle_search();
    // The action "Suchen": checks the button, then toggle_search().
    void find();
    // An address's uses, a connection's pins and the three checks.
    void search_address(ZT_Addr_Db *db);
    void search_logic_connection(const QString &name);
    void check_logic_addresses();
    void check_control_addresses();
    void check_multiple_outputs();
    // The button "Diagnose": shows the diagnosis dock (hiding the search)
    // or hides it.
    void toggle_diag();
    // The menu entry "Diagnose" only opens the dock.
    void open_diag();

private:
    // Unchecks "Diagnose", checks "Suchen", shows the search dock and hides
    // the diagnosis dock.
    void bring_search_to_front();

    const ZT_Dev_Views &m_views;
};
