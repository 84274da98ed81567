// What the visual controls and pages need of the engineering window while a
// page is edited: its property panel, control list, element palette, address
// dock, take-name option, Undo/Redo actions, page dialog, the editing
// settings, and the logic editor and settings pages a control's edit
// reaches. Only the engineering window has one (ZT_Gui_Host::gui_editor);
// in the operator window it is null and no editing step acts. Every
// service is the window's to answer: a host that leaves one out does not
// compile.
#pragma once

class CZT_Gui_Control;
class CZT_Gui_Control_Container;
class QListWidget;
class QObject;
class QString;
class ZT_Address_Dock;

class ZT_Gui_Editor {
public:
    virtual ~ZT_Gui_Editor() = default;

    // Property panel: shows the control (force: builds its page again even
    // for a control of the shown type) / forgets the shown control.
    virtual void set_control(CZT_Gui_Control *control, bool force) = 0;
    virtual void clear_control() = 0;

    // Control list: the control's row current / the rows of the page (null
    // empties it).
    virtual void select_control(CZT_Gui_Control *control) = 0;
    virtual void load_page(CZT_Gui_Control_Container *page) = 0;

    // Element palette: its list that is the drag source, or null.
    virtual QListWidget *palette_list(const QObject *source) = 0;
    // The image library (sound false) or the sound library, preset with
    // *name and run modally; true with *name the chosen file when accepted.
    virtual bool run_library(bool sound, QString *name) = 0;
    // The address dock, or null.
    virtual ZT_Address_Dock *address_dock() = 0;
    // Option "take the address's comment as the caption" on address drops.
    virtual bool take_name() const = 0;

    // The actions "Rückgängig" and "Wiederholen".
    virtual void set_undo_enabled(bool enabled) = 0;
    virtual void set_redo_enabled(bool enabled) = 0;

    // Runs the page properties dialog for the page; true when accepted (the
    // dialog has then written the page's record).
    virtual bool run_page_properties(CZT_Gui_Control_Container *page) = 0;
    // The page tree dock builds its tree again.
    virtual void rebuild_page_tree() = 0;
    // The tab form shows the pages' modified marks again.
    virtual void update_modified_state() = 0;
    // Project navigator: builds its tree again / selects the page's item
    // (an empty GUID collapses it).
    virtual void rebuild_navigator() = 0;
    virtual void select_navigator_page(const QString &guid) = 0;
    // Opens a page of the help collection (path inside it).
    virtual void help_local(const QString &path) = 0;

    // Program settings: snapping to the move raster and the page grid, the
    // move raster, the grid's spacing, and the one-time partner notice for
    // the 1500 range (shown clears the setting and saves the settings).
    virtual bool raster_on() const = 0;
    virtual int raster_move() const = 0;
    virtual int raster_view() const = 0;
    virtual bool partner_notice_due() const = 0;
    virtual void partner_notice_shown() = 0;

    // The logic editor's unsaved edits into the project (none while the
    // editors are built from it), so that its logic pages are current.
    virtual void sync_logic_editor() = 0;
    // The address link panel shows the control's links again.
    virtual void reload_address_panel(CZT_Gui_Control *control) = 0;
    // The hardware view's settings pages from the project again / its user
    // page's unsaved edits into the project's user list.
    virtual void refill_settings_pages() = 0;
    virtual void store_user_settings_page() = 0;
};
