// The operator window's own commands (its system menu, its bottom bar, the
// fitting of a zoomed page), which the visual controls reach through
// ZT_Gui_Host::operator_commands(): only the operator window has them;
// elsewhere that is null and a control's command finds nobody to act.
#pragma once

class CZT_Gui_Control_Container;

class ZT_Operator_Commands {
public:
    virtual ~ZT_Operator_Commands() = default;

    // Fits one page into the window again (its zoom changed).
    virtual void scale_page(CZT_Gui_Control_Container *page) = 0;
    // A long press asks for the bottom bar; the window checks its settings.
    virtual void show_bottom_bar() = 0;
    // Bottom bar on/off, target list, reload from the controller, wizard,
    // program settings, data monitoring on/off, close the window.
    virtual void toggle_menu() = 0;
    virtual void show_target_list() = 0;
    virtual void reload_project() = 0;
    virtual void show_wizard() = 0;
    virtual void show_program_settings() = 0;
    virtual void toggle_logger() = 0;
    virtual void close_window() = 0;
};
