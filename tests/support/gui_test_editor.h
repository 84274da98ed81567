// The engineering window's editing services for tests: records every call
// of the visual editor interface and answers from its fields (palette list,
// address dock, take-name option, raster, partner notice, page dialog).
#pragma once

#include <QList>
#include <QListWidget>
#include <QPair>
#include <QString>
#include <QStringList>

#include "gui/framework/zt_gui_editor.h"
#include "net/zt_address_dock.h"

// Stands in for the workbench behind ZT_Gui_Editor: an override appends its arguments to a list,
// raises a counter or returns a field that the test set beforehand. A test presets the answers,
// drives the visual editor and then compares the records. Nothing here resets a list or counter,
// so a test interested only in later calls clears them itself. Order is kept within one list, not
// between lists. Controls, pages, palettes and the dock are plain pointers that are not owned, so
// a recorded one must not be followed after its object is gone.
class Gui_Test_Editor : public ZT_Gui_Editor {
public:
    void set_control(CZT_Gui_Control *control, bool force) override { panel_shows.append(qMakePair(control, force)); }
    void clear_control() override { ++panel_clears; }
    void select_control(CZT_Gui_Control *control) override { list_selects.append(control); }
    void load_page(CZT_Gui_Control_Container *page) override { list_loads.append(page); }
    // A drag sent by a test has no source; palette_source_for_test stands
    // in for it.
    QListWidget *palette_list(const QObject *source) override
    {
        for (QListWidget *list : palettes)
            if (source == list || (!source && palette_source_for_test == list))
                return list;
        return nullptr;
    }
    ZT_Address_Dock *address_dock() override { return dock; }
    bool run_library(bool sound, QString *name) override
    {
        // Recorded before the answer overwrites *name, so library_runs keeps the name the caller
        // passed in. The pointer is read at once and must not be null.
        library_runs.append(qMakePair(sound, *name));
        // Tests for null, not for empty: QString() cancels and leaves *name as it was, while
        // QString("") is handed back as an accepted name.
        if (library_answer.isNull())
            return false;
        *name = library_answer;
        return true;
    }
    bool take_name() const override { return take_name_on; }
    void set_undo_enabled(bool enabled) override { undo_enabled.append(enabled); }
    void set_redo_enabled(bool enabled) override { redo_enabled.append(enabled); }
    bool run_page_properties(CZT_Gui_Control_Container *page) override
    {
        page_dialogs.append(page);
        return page_dialog_accepts;
    }
    void rebuild_page_tree() override { ++page_tree_rebuilds; }
    void update_modified_state() override { ++modified_updates; }
    void rebuild_navigator() override { ++navigator_rebuilds; }
    void select_navigator_page(const QString &guid) override { navigator_pages.append(guid); }
    void help_local(const QString &path) override { help_pages.append(path); }
    bool raster_on() const override { return raster_on_value; }
    int raster_move() const override { return raster_move_value; }
    int raster_view() const override { return raster_view_value; }
    bool partner_notice_due() const override { return partner_notice; }
    void partner_notice_shown() override
    {
        // From here partner_notice_due() answers false, so the notice is due once per editor
        // object unless the test sets the flag again.
        partner_notice = false;
        ++partner_notices;
    }
    void sync_logic_editor() override { ++logic_syncs; }
    void reload_address_panel(CZT_Gui_Control *control) override { address_reloads.append(control); }
    void refill_settings_pages() override { ++settings_refills; }
    void store_user_settings_page() override { ++user_page_stores; }

    // The controls shown in the panel without a forced rebuild.
    QList<CZT_Gui_Control *> shown() const
    {
        // Call order and repeats are kept: the shows (a, false), (b, true), (a, false) give a, a.
        QList<CZT_Gui_Control *> out;
        for (const auto &s : panel_shows)
            if (!s.second)
                out.append(s.first);
        return out;
    }

    QList<QListWidget *> palettes;
    QObject *palette_source_for_test = nullptr;
    ZT_Address_Dock *dock = nullptr;
    // The library's answer; null: the dialog is cancelled.
    QString library_answer;
    QList<QPair<bool, QString>> library_runs;
    bool take_name_on = false;
    bool raster_on_value = true;
    int raster_move_value = 8;
    int raster_view_value = 16;
    bool partner_notice = true;
    // The answer of run_page_properties(); false acts as a cancelled dialog. The page itself is
    // left unchanged in both cases.
    bool page_dialog_accepts = false;

    QList<QPair<CZT_Gui_Control *, bool>> panel_shows;
    int panel_clears = 0;
    QList<CZT_Gui_Control *> list_selects;
    QList<CZT_Gui_Control_Container *> list_loads;
    QList<bool> undo_enabled;
    QList<bool> redo_enabled;
    QList<CZT_Gui_Control_Container *> page_dialogs;
    int page_tree_rebuilds = 0;
    int modified_updates = 0;
    int navigator_rebuilds = 0;
    QStringList navigator_pages;
    QStringList help_pages;
    int partner_notices = 0;
    int logic_syncs = 0;
    QList<CZT_Gui_Control *> address_reloads;
    int settings_refills = 0;
    int user_page_stores = 0;
};
