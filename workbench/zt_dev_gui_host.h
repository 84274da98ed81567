// The visual controls' host in the workbench: the window's core, the
// project's addresses and pages, the window's image caches, languages and
// visualisation tabs, and its editing services (gui_editor()). The editor
// shows each page at its own size and has no operator commands.
#pragma once

#include "gui/framework/zt_gui_host.h"

class CZT_Forgel_Main_Dev;

class ZT_Dev_Gui_Host final : public ZT_Core_Bound<ZT_Gui_Host> {
public:
    ZT_Dev_Gui_Host(ZT_Host_Core &core, CZT_Forgel_Main_Dev &window, ZT_Gui_Editor &editor);

    int orientation() const override;
    bool app_mode() const override { return false; }
    ZT_Addr_Db *find_addr(const ZT_Addr &addr) override;
    bool send_value(const ZT_Addr &addr, double value) override;
    QList<ZT_GUI_Page> *project_gui_pages() override;
    QList<ZT_LOGIC_Page> *project_logic_pages() override;
    QString language_main() const override;
    QString language_usr() const override;
    void set_language(const QString &language_main, const QString &language_usr) override;
    bool allow_program_start() const override;
    // The project's images from the window's cache (the base's by-value
    // loaders are not the host's service).
    QPixmap *project_pixmap(const QString &name) override;
    // A swipe on a page in Login/Play steps the visualisation tabs.
    void go_prev_page() override;
    void go_next_page() override;
    void go_page_by_guid(const QString &from, const QString &to) override;
    // The operator window's font factor does not apply here.
    double app_font_factor() const override { return 1.0; }
    // The pages are built when their tab is first shown; nothing waits.
    bool pages_ready() const override { return true; }
    QPixmap *cached_pixmap(const QString &name) override;
    bool update_running() const override;
    QList<CZT_Gui_Control_Container *> pages() override;
    bool editor() const override { return true; }
    ZT_Gui_Editor *gui_editor() override { return &m_editor; }
    ZT_Operator_Commands *operator_commands() override { return nullptr; }

private:
    CZT_Forgel_Main_Dev &m_window;
    ZT_Gui_Editor &m_editor;
};
