// The visual editor's services in the workbench (ZT_Gui_Editor): the
// window's property and link panels, control list, element palette,
// libraries, page dialog, Undo/Redo actions, navigator, help and editing
// settings, and the logic editor and settings pages a control's edit
// reaches.
#pragma once

#include "editor/zt_gui_editor_panels.h"

class CZT_Forgel_Main_Dev;

class ZT_Dev_Gui_Editor final : public ZT_Gui_Editor_Panels {
public:
    explicit ZT_Dev_Gui_Editor(CZT_Forgel_Main_Dev &window) : m_window(window) {}

    void select_control(CZT_Gui_Control *control) override;
    void load_page(CZT_Gui_Control_Container *page) override;
    QListWidget *palette_list(const QObject *source) override;
    bool run_library(bool sound, QString *name) override;
    ZT_Address_Dock *address_dock() override;
    bool take_name() const override;
    void set_undo_enabled(bool enabled) override;
    void set_redo_enabled(bool enabled) override;
    bool run_page_properties(CZT_Gui_Control_Container *page) override;
    void rebuild_page_tree() override;
    void update_modified_state() override;
    void rebuild_navigator() override;
    void select_navigator_page(const QString &guid) override;
    void help_local(const QString &path) override;
    // m_raster_on_gui, m_raster_move___, m_raster_view___ and
    // m_warning_schweiz.
    bool raster_on() const override;
    int raster_move() const override;
    int raster_view() const override;
    bool partner_notice_due() const override;
    void partner_notice_shown() override;
    // Only edits the project does not hold yet go into it, and none while
    // the editors are built from the project or the logic form syncs.
    void sync_logic_editor() override;
    void refill_settings_pages() override;
    void store_user_settings_page() override;

private:
    CZT_Forgel_Main_Dev &m_window;
};
