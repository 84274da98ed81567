// The operator window's pages: built from the project for the route's user,
// fitted into the page stack, chosen by home, next, previous, number and
// GUID (with the history of pages left), and fed with ticks and telegrams.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_telegram_index.h"
#include "model/zt_addr_tgm.h"
#include "model/zt_gui_page.h"
#include "model/zt_routes.h"

class CZT_Gui_Control;
struct CZT_Network_Msg;
class CZT_Gui_Control_Container;
class CZT_Gui_Control_Container_Sv;
class QStackedWidget;
class QWidget;
class ZT_Gui_Host;
class ZT_Project_Store;

// Target GUIDs with a fixed meaning.
extern const char *const k_guid_data_monitor;
extern const char *const k_guid_back;
// GUID of the page that the last navigation by GUID left.
extern QString g_last_left_page_guid;

class CZT_Gui_Page_Set {
public:
    // stack: the window's page stack; parent: the parent of the scroll areas.
    CZT_Gui_Page_Set(QStackedWidget *stack, QWidget *parent);
    ~CZT_Gui_Page_Set();
    // The host the pages are built with (not owned); null: the process-wide one.
    void set_host(ZT_Gui_Host *host) { m_host = host; }

    static bool is_page_visible(const ZT_GUI_Page &page, const ZT_Routes::_route *route);
    // Whether a page holds a control of a type that acts on an arriving
    // value (k_gui_type_acts_on_value): such a page is built with the pages.
    static bool page_acts_on_values(const ZT_GUI_Page &page);

    // Deletes the pages and makes the visible ones of the store's list,
    // fits them (bottom bar height as given) and shows the first page of the
    // current orientation. A page's controls are built when it is first
    // shown or read (CZT_Gui_Control_Container::ensure_controls), those of
    // a page that acts on arriving values (page_acts_on_values) at once.
    void rebuild(ZT_Project_Store *store, const ZT_Routes::_route *route, int bottom_bar_height);
    void scale_page(CZT_Gui_Control_Container *page, int bottom_bar_height);
    void scale_pages(int bottom_bar_height);
    bool pages_ready() const { return m_pages_ready; }

    // Every page, built or not (gui_built_pages builds them).
    QList<CZT_Gui_Control_Container *> pages() const;
    CZT_Gui_Control_Container *current_page() const;

    // 1 portrait, 2 landscape; empties the history and shows the first
    // matching page (none: the shown page stays).
    void set_orientation(int orientation);
    int orientation() const { return m_orientation; }
    void go_home();
    void go_page(int n);
    void go_next();
    void go_prev();
    // The data-monitoring GUID calls the logger function.
    void go_page_by_guid(const QString &from, const QString &to);
    std::function<void()> m_logger_toggle;
    QStringList m_history;

    void refresh_views();
    void tick(int ms);
    // A controller message to every page; the settings strings among them
    // are kept for the pages built later.
    void forward_message(CZT_Network_Msg *msg, unsigned char *data);
    const ZT_Gui_Received_Settings &received_settings() const { return m_received; }
    // Every page in order, through one index over all pages' controls.
    void forward_telegram(const ZT_Addr_Tgm &tgm);
    // After a page's controls changed outside rebuild.
    void invalidate_index() { m_index.invalidate(); }
    // The plain walk: forward_telegram of every page.
    void forward_telegram_pages(const ZT_Addr_Tgm &tgm);

private:
    bool matches(const CZT_Gui_Control_Container *c) const;
    void show_index(int index);
    int current_index() const;
    void rebuild_index();

    QStackedWidget *m_stack;
    QWidget *m_parent;
    QList<CZT_Gui_Control_Container_Sv *> m_areas;
    bool m_pages_ready = false;
    int m_orientation = 2;

    ZT_Gui_Telegram_Index m_index;
    bool m_index_all = false; // a control takes every telegram: walk the pages
    ZT_Gui_Host *m_host = nullptr;
    ZT_Gui_Received_Settings m_received;
};
