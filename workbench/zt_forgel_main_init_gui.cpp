/*
 * Builds the engineering window's actions, toolbars, docks, menus, status bar and tray icon,
 * largely from two static tables. build_actions turns each action row into a QAction and stores it
 * through the row's member pointer. build_toolbars and build_menus then ask placed() for their
 * rows and add those same QAction objects, so a command has one enabled and checked state wherever
 * it appears. The constructor therefore runs build_actions before both. Table texts are only
 * marked for translation and get translated while the widgets are built.
 */
#include "workbench/zt_forgel_main_init_gui.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFile>
#include <QIcon>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "editor/zt_gui_main_form.h"
#include "logic/framework/zt_logic_main_form.h"
#include "resources/zt_resources.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_gui_translator.h"
#include "workbench/zt_forgel_main_dev.h"

namespace {

using D = CZT_Forgel_Main_Dev;
// Short names for the flags, to keep the table rows readable. Flags are joined with | and tested
// with &, so each needs a bit of its own: k_off | k_chk in the online_simulation row has to yield
// both.
constexpr int k_chk = CZT_Forgel_Main_Init_Gui::k_checkable;
constexpr int k_off = CZT_Forgel_Main_Init_Gui::k_disabled;
constexpr int k_sm = CZT_Forgel_Main_Init_Gui::k_sep_menu;
constexpr int k_sb = CZT_Forgel_Main_Init_Gui::k_sep_bar;
// Stands for no place: placed() is asked for toolbars 0 to 5 and menus 0 to 6, so a where of -1 is
// not found.
constexpr CZT_Forgel_Main_Init_Gui::Place k_no{-1, 0};
// The six menus of the bar take 0 to 5, so 6 is the first free number. The loop over the bar in
// build_menus does not reach it; the extras branch asks for it by name.
constexpr int k_menu_service = 6; // the submenu "Windows Dienst"

// The rows use a function call and not a braced pair, because the preprocessor would split {where,
// pos} at its comma and hand ROW too many arguments; commas inside parentheses are left alone.
CZT_Forgel_Main_Init_Gui::Place m(int where, int pos) { return {where, pos}; }

} // namespace

// A command: a call on the window (w).
#define CMD(call) [](CZT_Forgel_Main_Dev &w) { w.call; }
// name is pasted onto m_action_, so a row only compiles if the class has that member. A row that
// runs no command passes nullptr as slot. menu, bar0 and bar1 are places made by m(), or k_no.
#define ROW(name, slot, text, icon, std_key, key, flags, menu, bar0, bar1)                                             \
    CZT_Forgel_Main_Init_Gui::Action_Row { &CZT_Forgel_Main_Init_Gui::m_action_##name, slot, text, icon, std_key, key, flags, menu, {bar0, bar1} }

// A new command needs a member in the class and a row here. Its place comes from the numbers in
// m(), not from the order of the rows. For example, project_view_hardware sits at position 0 of
// the view menu and of both view toolbars, while project_view_navi has k_no three times and
// appears in none of them, though its QAction is still made.
const QVector<CZT_Forgel_Main_Init_Gui::Action_Row> &CZT_Forgel_Main_Init_Gui::action_rows()
{
    // Built on the first call and kept until the program ends, so the row addresses collected by
    // placed() stay valid. k_sm and k_sb ask for a separator before the entry: logic_raster, at
    // position 2 with k_sb, is set apart from connect and disconnect at 0 and 1.
    static const QVector<Action_Row> rows = {
        ROW(project_new, CMD(project().create()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Neu"), "doc_new.png", QKeySequence::New, 0, 0, m(k_menu_project, 0), m(k_bar_project, 0), k_no),
        ROW(project_open, CMD(project().open_chosen()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Öffnen"), "doc_open.png", QKeySequence::Open, 0, 0, m(k_menu_project, 1), m(k_bar_project, 1), k_no),
        ROW(project_close, CMD(project().close()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Projekt schließen"), "", QKeySequence::Close, 0, 0, m(k_menu_project, 2), k_no, k_no),
        ROW(project_save, CMD(project().save()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Speichern"), "disk_1.png", QKeySequence::Save, 0, 0, m(k_menu_project, 3), m(k_bar_project, 2), k_no),
        ROW(project_prop, CMD(project().edit_properties()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Eigenschaften"), "", 0, 0, 0, m(k_menu_project, 4), k_no, k_no),
        ROW(project_exit, CMD(slot_project_exit()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Beenden"), "", QKeySequence::Quit, 0, 0, m(k_menu_project, 5), k_no, k_no),
        ROW(project_view_hardware, CMD(slot_project_view_hardware()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Steuerung\nkonfigurieren"), "steuerung.png", 0, 0, k_chk, m(k_menu_view, 0), m(k_bar_view_top, 0), m(k_bar_view_left, 0)),
        ROW(project_view_logic, CMD(slot_project_view_logic()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Programm\nLogikfunktionen"), "logik.png", 0, 0, k_chk, m(k_menu_view, 1), m(k_bar_view_top, 1), m(k_bar_view_left, 1)),
        ROW(project_view_visu, CMD(slot_project_view_visu()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Layout\nVisualisierung"), "visu.png", 0, 0, k_chk, m(k_menu_view, 2), m(k_bar_view_top, 2), m(k_bar_view_left, 2)),
        ROW(project_view_logger, CMD(slot_project_view_logger()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Datenmonitoring"), "monitor.png", 0, 0, k_chk | k_checked, m(k_menu_view, 3), m(k_bar_view_top, 3), m(k_bar_view_left, 3)),
        ROW(project_view_navi, CMD(slot_project_view_navi()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Navigation"), "archiv.png", 0, 0, k_chk, k_no, k_no, k_no),
        ROW(project_view_toggle_toolbar, CMD(slot_project_view_toggle_toolbar()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Toolbar ein- ausblenden"), "werkzeug.png", 0, 0, k_chk | k_sm, m(k_menu_view, 5), k_no, k_no),
        ROW(project_view_toggle_diagnose, CMD(bottom_docks().open_diag()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Diagnose"), "Diagnose.png", 0, 0, k_sm, m(k_menu_view, 4), k_no, k_no),
        ROW(edit_undo, CMD(slot_edit_undo()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Rückgängig"), "redo.png", QKeySequence::Undo, 0, k_off, m(k_menu_edit, 0), m(k_bar_project, 3), k_no),
        ROW(edit_redo, CMD(slot_edit_redo()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Wiederholen"), "redo.png", QKeySequence::Redo, 0, k_off, m(k_menu_edit, 1), k_no, k_no),
        ROW(edit_copy, CMD(slot_edit_copy()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Kopieren"), "edit_copy.png", QKeySequence::Copy, 0, 0, m(k_menu_edit, 2), k_no, k_no),
        ROW(edit_cut, CMD(slot_edit_cut()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Ausschneiden"), "edit_cut.png", QKeySequence::Cut, 0, 0, m(k_menu_edit, 3), k_no, k_no),
        ROW(edit_paste, CMD(slot_edit_paste()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Einfügen"), "edit_paste.png", QKeySequence::Paste, 0, 0, m(k_menu_edit, 4), k_no, k_no),
        ROW(edit_delete, CMD(slot_edit_delete()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Löschen"), "cancel.png", QKeySequence::Delete, 0, 0, m(k_menu_edit, 5), k_no, k_no),
        ROW(edit_find, CMD(bottom_docks().find()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Suchen"), "suchen.png", QKeySequence::Find, 0, k_sm, m(k_menu_edit, 6), k_no, k_no),
        ROW(edit_select_all, CMD(slot_edit_select_all()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Alles auswählen"), "checkbox_on.png", QKeySequence::SelectAll, 0, 0, m(k_menu_edit, 7), k_no, k_no),
        ROW(edit_images, CMD(slot_edit_images()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Grafiken"), "", 0, 0, k_sm, m(k_menu_edit, 8), k_no, k_no),
        ROW(edit_wav, CMD(slot_edit_wav()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Klänge"), "", 0, 0, 0, m(k_menu_edit, 9), k_no, k_no),
        ROW(edit_lng, CMD(slot_edit_lng()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Benutzerdefinierte Sprachen"), "", 0, 0, 0, m(k_menu_edit, 10), k_no, k_no),
        ROW(logic_connect, CMD(slot_logic_connect()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Verbinden"), "connect.png", 0, 0, k_chk, k_no, m(k_bar_logic, 0), k_no),
        ROW(logic_disconnect, CMD(slot_logic_disconnect()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Trennen"), "disconnect.png", 0, 0, k_chk, k_no, m(k_bar_logic, 1), k_no),
        ROW(logic_show_value, CMD(slot_logic_show_value()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Werte anzeigen"), "123.png", 0, 0, k_chk, k_no, m(k_bar_logic, 3), k_no),
        ROW(logic_check_multiple_out, CMD(bottom_docks().check_multiple_outputs()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Ausgänge auf doppelte Verwendung prüfen"), "io_out.png", 0, 0, 0, k_no, m(k_bar_logic, 4), k_no),
        ROW(logic_check_valid_addr, CMD(bottom_docks().check_logic_addresses()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Auf ungültige Adressen prüfen"), "addr_check_valid.png", 0, 0, 0, k_no, m(k_bar_logic, 5), k_no),
        ROW(logic_raster, CMD(slot_logic_raster()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Raster"), "arrange_raster.png", 0, 0, k_chk | k_sb, k_no, m(k_bar_logic, 2), k_no),
        ROW(logic_arrange_same_left, CMD(views().logic_form->arrange_same_left()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Links ausrichten"), "arrange_same_left.png", 0, 0, k_sb, k_no, m(k_bar_logic, 6), k_no),
        ROW(logic_arrange_same_top, CMD(views().logic_form->arrange_same_top()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Oben ausrichten"), "arrange_same_top.png", 0, 0, 0, k_no, m(k_bar_logic, 7), k_no),
        ROW(logic_arrange_same_right, CMD(views().logic_form->arrange_same_right()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Rechts ausrichten"), "arrange_same_right.png", 0, 0, 0, k_no, m(k_bar_logic, 8), k_no),
        ROW(logic_arrange_same_bottom, CMD(views().logic_form->arrange_same_bottom()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Unten ausrichten"), "arrange_same_bottom.png", 0, 0, 0, k_no, m(k_bar_logic, 9), k_no),
        ROW(logic_arrange_raster_hor, CMD(views().logic_form->arrange_raster_hor()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Aufteilen Horizontal"), "arrange_raster_hor.png", 0, 0, 0, k_no, m(k_bar_logic, 10), k_no),
        ROW(logic_arrange_raster_ver, CMD(views().logic_form->arrange_raster_ver()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Aufteilen Vertikal"), "arrange_raster_ver.png", 0, 0, 0, k_no, m(k_bar_logic, 11), k_no),
        ROW(gui_raster, CMD(slot_gui_raster()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Raster"), "arrange_raster.png", 0, 0, k_chk, k_no, m(k_bar_gui, 0), k_no),
        ROW(gui_check_valid_addr, CMD(bottom_docks().check_control_addresses()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Auf ungültige Adressen prüfen"), "addr_check_valid.png", 0, 0, 0, k_no, m(k_bar_gui, 1), k_no),
        ROW(gui_drag_drop_take_name, nullptr, QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Bei Drag & Drop aus dem Adressfenster Adresse verknüpfen und Kommentar der Adresse gleichzeitig als Überschrift des Bedienelementes übernehmen (auch möglich mit Alt Taste)"), "drag_drop_take_name.png", 0, 0, k_chk, k_no, m(k_bar_gui, 2), k_no),
        ROW(gui_arrange_same_size, CMD(views().gui_form->arrange_same_size()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Gleiche Größe"), "arrange_same_size.png", 0, 0, k_sb, k_no, m(k_bar_gui, 3), k_no),
        ROW(gui_arrange_same_width, CMD(views().gui_form->arrange_same_width()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Gleiche Breite"), "arrange_same_width.png", 0, 0, 0, k_no, m(k_bar_gui, 4), k_no),
        ROW(gui_arrange_same_height, CMD(views().gui_form->arrange_same_height()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Gleiche Höhe"), "arrange_same_height.png", 0, 0, 0, k_no, m(k_bar_gui, 5), k_no),
        ROW(gui_arrange_same_left, CMD(views().gui_form->arrange_same_left()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Links ausrichten"), "arrange_same_left.png", 0, 0, 0, k_no, m(k_bar_gui, 6), k_no),
        ROW(gui_arrange_same_top, CMD(views().gui_form->arrange_same_top()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Oben ausrichten"), "arrange_same_top.png", 0, 0, 0, k_no, m(k_bar_gui, 7), k_no),
        ROW(gui_arrange_same_right, CMD(views().gui_form->arrange_same_right()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Rechts ausrichten"), "arrange_same_right.png", 0, 0, 0, k_no, m(k_bar_gui, 8), k_no),
        ROW(gui_arrange_same_bottom, CMD(views().gui_form->arrange_same_bottom()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Unten ausrichten"), "arrange_same_bottom.png", 0, 0, 0, k_no, m(k_bar_gui, 9), k_no),
        ROW(gui_arrange_raster_hor, CMD(views().gui_form->arrange_raster_hor()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Aufteilen Horizontal"), "arrange_raster_hor.png", 0, 0, 0, k_no, m(k_bar_gui, 10), k_no),
        ROW(gui_arrange_raster_ver, CMD(views().gui_form->arrange_raster_ver()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Aufteilen Vertikal"), "arrange_raster_ver.png", 0, 0, 0, k_no, m(k_bar_gui, 11), k_no),
        ROW(gui_arrange_center_hor, CMD(views().gui_form->arrange_center_hor()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Zentrieren Horizontal"), "arrange_center_ver.png", 0, 0, 0, k_no, m(k_bar_gui, 12), k_no),
        ROW(gui_arrange_center_ver, CMD(views().gui_form->arrange_center_ver()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Zentrieren Vertikal"), "arrange_center_hor.png", 0, 0, 0, k_no, m(k_bar_gui, 13), k_no),
        ROW(extras_settings, CMD(slot_extras_settings()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Einstellungen"), "werkzeug.png", 0, 0, 0, m(k_menu_extras, 0), k_no, k_no),
        ROW(extras_dienst_starten, CMD(service().start()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Dienst starten"), "werkzeug.png", 0, 0, 0, m(k_menu_service, 0), k_no, k_no),
        ROW(extras_dienst_beenden, CMD(service().stop()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Dienst beenden"), "werkzeug.png", 0, 0, 0, m(k_menu_service, 1), k_no, k_no),
        ROW(extras_dienst_installieren, CMD(service().install()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Dienst (neu) installieren"), "werkzeug.png", 0, 0, 0, m(k_menu_service, 2), k_no, k_no),
        ROW(extras_dienst_entfernen, CMD(service().remove()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Dienst entfernen"), "werkzeug.png", 0, 0, 0, m(k_menu_service, 3), k_no, k_no),
        ROW(online_zielsystem, CMD(online().select_target()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Zielsystem Auswahl"), "broadcast_search.png", 0, 0, 0, m(k_menu_online, 0), m(k_bar_online, 0), k_no),
        ROW(online_login, CMD(online().login()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Einloggen\tF11"), "online_connect_off.png", 0, Qt::Key_F11, k_chk, m(k_menu_online, 1), m(k_bar_online, 1), k_no),
        ROW(online_download_project, CMD(online().download_project()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Projekt aus Zielsystem laden"), "project_from_control.png", 0, 0, k_off, m(k_menu_online, 2), m(k_bar_online, 3), k_no),
        ROW(online_play, CMD(online().play()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Login/Play"), "play_re.png", 0, Qt::Key_F5, k_chk | k_sb, k_no, m(k_bar_online, 4), k_no),
        ROW(online_bootproject, CMD(online().bootproject()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Bootprojekt erzeugen"), "project_to_control.png", 0, 0, k_off, m(k_menu_online, 3), m(k_bar_online, 2), k_no),
        ROW(online_request_debit_values, CMD(online().request_debit_values()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Aktuelle Werte anfordern"), "project_from_control.png", 0, 0, k_off, k_no, k_no, k_no),
        ROW(online_save_debit_values, CMD(online().save_debit_values()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Persistente Werte speichern"), "disk_1.png", 0, 0, k_off, m(k_menu_online, 4), k_no, k_no),
        ROW(online_simulation, CMD(online().simulation()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Bussimulation"), "play_re.png", 0, 0, k_off | k_chk, m(k_menu_online, 5), k_no, k_no),
        ROW(online_reload_gui, CMD(online().reload_gui()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "An allen Clients Projekt neu laden"), "project_from_control.png", 0, 0, k_off | k_sm, m(k_menu_online, 7), k_no, k_no),
        ROW(online_reboot, CMD(online().reboot()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Neustart"), "update.png", 0, 0, k_off, m(k_menu_online, 8), k_no, k_no),
        ROW(online_urloeschen, CMD(online().wipe()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Urlöschen"), "stop_2.png", 0, 0, k_off, m(k_menu_online, 9), k_no, k_no),
        ROW(online_sysinfo, CMD(online().sysinfo()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Remote Systeminformationen"), "edit.png", 0, 0, k_off | k_sm, m(k_menu_online, 6), k_no, k_no),
        ROW(help_online, CMD(help().online()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Onlinehilfe"), "", 0, 0, 0, m(k_menu_help, 1), k_no, k_no),
        ROW(help_local, CMD(help().manual()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Handbuch"), "", 0, 0, 0, m(k_menu_help, 2), k_no, k_no),
        ROW(help, CMD(help().context()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Kontexthilfe"), "", QKeySequence::HelpContents, 0, 0, m(k_menu_help, 0), k_no, k_no),
        ROW(help_quick_at, CMD(slot_help_quick_at()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Quick Support EU"), "", 0, 0, k_sm, m(k_menu_help, 3), k_no, k_no),
        ROW(help_quick_ch, CMD(slot_help_quick_ch()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Quick Support Schweiz"), "", 0, 0, 0, m(k_menu_help, 4), k_no, k_no),
        ROW(help_changelog, CMD(help().changelog()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Changelog"), "", 0, 0, k_sm, m(k_menu_help, 5), k_no, k_no),
        ROW(help_about, CMD(help().about()), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Über %1 Forgel"), "", 0, 0, 0, m(k_menu_help, 6), k_no, k_no),
    };
    return rows;
}

// The index of a row counts twice: build_docks gives row i the widget i of the constructor's list,
// and the last value of a row is the index of the dock it shares tabs with, -1 for none. Inserting
// or moving a row means changing that list and these numbers too.
const QVector<CZT_Forgel_Main_Init_Gui::Dock_Row> &CZT_Forgel_Main_Init_Gui::dock_rows()
{
    static const QVector<Dock_Row> rows = {
        {&CZT_Forgel_Main_Init_Gui::m_dock_gui_new_control, QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Bedienelemente"), "m_dock_gui_new_control", Qt::LeftDockWidgetArea, -1},
        {&CZT_Forgel_Main_Init_Gui::m_dock_gui_select_page, QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Seite"), "m_dock_gui_select_page", Qt::RightDockWidgetArea, 4},
        {&CZT_Forgel_Main_Init_Gui::m_dock_gui_select_control, QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Bedienelement"), "m_dock_gui_select_control", Qt::LeftDockWidgetArea, 3},
        {&CZT_Forgel_Main_Init_Gui::m_dock_gui_options_controls, QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Eigenschaften"), "m_dock_gui_options_controls", Qt::LeftDockWidgetArea, 2},
        {&CZT_Forgel_Main_Init_Gui::m_dock_gui_options_addr, QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Verknüpfungen"), "m_dock_gui_options_addr", Qt::RightDockWidgetArea, 1},
        {&CZT_Forgel_Main_Init_Gui::m_dock_logic_new_control, QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Programm"), "m_dock_logic_new_control", Qt::LeftDockWidgetArea, -1},
        {&CZT_Forgel_Main_Init_Gui::m_dock_logic_options_addr, QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Verknüpfungen"), "m_dock_logic_options_addr", Qt::RightDockWidgetArea, 7},
        {&CZT_Forgel_Main_Init_Gui::m_dock_logic_select_page, QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Seite"), "m_dock_logic_select_page", Qt::RightDockWidgetArea, 6},
        {&CZT_Forgel_Main_Init_Gui::m_dock_knx_addr, QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Variablen"), "m_dock_knx_addr", Qt::RightDockWidgetArea, 9},
        {&CZT_Forgel_Main_Init_Gui::m_dock_navi, QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Navigation"), "m_dock_navi", Qt::RightDockWidgetArea, 8},
        {&CZT_Forgel_Main_Init_Gui::m_dock_bottom_diag, QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Diagnose"), "m_dock_bottom_diag", Qt::BottomDockWidgetArea, 11},
        {&CZT_Forgel_Main_Init_Gui::m_dock_bottom_search, QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Suchen"), "m_dock_bottom_search", Qt::BottomDockWidgetArea, 10},
    };
    return rows;
}

// Translates at the time of the call, with the context the rows were marked with; under another
// context the text would not be found. The help_about row is known by its member pointer and gets
// the program name for its %1. The others skip arg, which warns when a text has no place marker.
QString CZT_Forgel_Main_Init_Gui::row_text(const Action_Row &row)
{
    const QString text = QCoreApplication::translate("CZT_Forgel_Main_Init_Gui", row.text);
    if (row.member == &CZT_Forgel_Main_Init_Gui::m_action_help_about)
        return text.arg(QStringLiteral("tarnovalis"));
    return text;
}

// Order matters here: the actions come before the toolbars and menus that hold them, and the
// language group from build_actions comes before build_menus, which lists its entries.
// dock_widgets has to follow the order of dock_rows. This object has no QObject parent, so the
// window does not delete it as a child.
CZT_Forgel_Main_Init_Gui::CZT_Forgel_Main_Init_Gui(CZT_Forgel_Main_Dev *window, const QList<QWidget *> &dock_widgets)
    : QObject(nullptr), m_window(window), m_dev(window)
{
    build_status_bar();
    build_watchers();
    build_actions();
    build_toolbars();
    build_docks(dock_widgets);
    build_menus();
    m_tray_icon = new QSystemTrayIcon(QIcon(QStringLiteral(":/images/icons/logo_icon.png")), window);
    connect(m_tray_icon, &QSystemTrayIcon::activated, window, &CZT_Forgel_Main_Dev::slot_tray_activated);
    m_tray_icon->show();
    // Connected only after everything is built, so a refresh signal sent meanwhile does not reach
    // half-built menus. The service menu then gets its first state from a direct call.
    connect(window, &CZT_Forgel_Main_Dev::onRefreshMenu, this, &CZT_Forgel_Main_Init_Gui::slot_refresh_menu);
    refresh_service_menu(m_str_server_exe);
}

// The two toggle buttons listen to clicked and not to toggled: code that sets their check mark to
// match a dock, as bring_search_to_front does, would otherwise start the toggle commands too.
// m_dev is the context object, so the connections end with the window.
void CZT_Forgel_Main_Init_Gui::build_status_bar()
{
    QStatusBar *bar = m_window->statusBar();
    m_button_search = new QToolButton(bar);
    m_button_search->setText(tr("Suchen"));
    m_button_search->setIcon(QIcon(QStringLiteral(":/images/icons/suchen.png")));
    m_button_search->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_button_search->setCheckable(true);
    connect(m_button_search, &QToolButton::clicked, m_dev, [this] { m_dev->bottom_docks().toggle_search(); });
    m_button_diag = new QToolButton(bar);
    m_button_diag->setText(tr("Diagnose"));
    m_button_diag->setIcon(QIcon(QStringLiteral(":/images/icons/Diagnose.png")));
    m_button_diag->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_button_diag->setCheckable(true);
    connect(m_button_diag, &QToolButton::clicked, m_dev, [this] { m_dev->bottom_docks().toggle_diag(); });
    m_button_target = new QPushButton(m_window);
    m_button_target->setText(tr("Kein Zielsystem ausgewählt"));
    m_button_target->setIcon(QIcon(QStringLiteral(":/images/icons/broadcast_search.png")));
    m_button_target->setAutoFillBackground(true);
    connect(m_button_target, &QPushButton::clicked, m_dev, [this] { m_dev->online().select_target(); });
    // Permanent widgets sit at the right end and are not covered by messages such as the one
    // below. Adding them makes the status bar their parent, which takes m_button_target over from
    // the window.
    bar->addPermanentWidget(m_button_search);
    bar->addPermanentWidget(m_button_diag);
    bar->addPermanentWidget(m_button_target);
    bar->showMessage(tr("Ready"));
}

// Makes one QAction per row. Without k_disabled an action is enabled if it runs a command or is
// checkable: gui_drag_drop_take_name has no command but k_chk, so the user can still switch it.
// The rows with k_off start disabled even if they have a command.
void CZT_Forgel_Main_Init_Gui::build_actions()
{
    for (const Action_Row &row : action_rows()) {
        auto *a = new QAction(row_text(row), m_window);
        // For a row with an empty icon name this is just the folder, and QFile::exists is also
        // true for a folder, so the first character of the name is tested as well.
        const QString icon = QStringLiteral(":/images/icons/") + QLatin1String(row.icon);
        // Without its image a toolbar button shows its text.
        if (row.icon[0] && QFile::exists(icon))
            a->setIcon(zt_icon(icon));
        // A standard key wins over key, and 0 means none for both. A platform can lack a binding
        // for a standard key; the action then has no shortcut there. A plain key, such as
        // Qt::Key_F5 for online_play, does not depend on the platform.
        if (row.standard_key)
            // Every binding of the platform (redo is Ctrl+Y and Ctrl+Shift+Z).
            a->setShortcuts(static_cast<QKeySequence::StandardKey>(row.standard_key));
        else if (row.key)
            a->setShortcut(QKeySequence(row.key));
        // Checkable comes first, because a check mark only counts on a checkable action.
        // setChecked can send toggled but not triggered, so a row with k_checked starts without
        // running its command.
        a->setCheckable(row.flags & k_checkable);
        a->setChecked(row.flags & k_checked);
        // The command is copied into the lambda, which therefore does not depend on the row. The
        // checked value that triggered carries is dropped, so a command that needs the state has
        // to read it elsewhere.
        if (row.slot)
            connect(a, &QAction::triggered, m_dev, [dev = m_dev, run = row.slot] { run(*dev); });
        // A command without its slot, unless it only carries a check state.
        a->setEnabled(!(row.flags & k_disabled) && (row.slot || (row.flags & k_checkable)));
        this->*row.member = a;
    }
    // Has to follow the loop, which makes the action. The stored setting decides the check mark;
    // without settings the toolbar counts as shown.
    m_action_project_view_toggle_toolbar->setChecked(!g_settings || g_settings->m_toolbar_on_off_state);
    m_action_group_lang = create_language_action_group(m_window);
    connect(m_action_group_lang, &QActionGroup::triggered, m_dev, &CZT_Forgel_Main::slot_extras_lang);
}

namespace {

// The rows placed in one menu or toolbar, by position.
QVector<const CZT_Forgel_Main_Init_Gui::Action_Row *> placed(int where, bool bar)
{
    QVector<QPair<int, const CZT_Forgel_Main_Init_Gui::Action_Row *>> found;
    for (const CZT_Forgel_Main_Init_Gui::Action_Row &row : CZT_Forgel_Main_Init_Gui::action_rows()) {
        // Menus and toolbars are numbered separately, so the same where means one menu and also
        // one toolbar; bar says which of the two is looked for.
        if (!bar && row.menu.where == where)
            found.append({row.menu.pos, &row});
        for (const CZT_Forgel_Main_Init_Gui::Place &p : row.bar)
            if (bar && p.where == where)
                found.append({p.pos, &row});
    }
    std::sort(found.begin(), found.end(),
              [](const QPair<int, const CZT_Forgel_Main_Init_Gui::Action_Row *> &a, const QPair<int, const CZT_Forgel_Main_Init_Gui::Action_Row *> &b) {
                  // Only positions are compared. std::sort does not keep the order of equal
                  // elements, so a position should be given once per menu or toolbar. In the
                  // online menu reload_gui (7) stands before sysinfo (6) in the table and comes
                  // out after it.
                  return a.first < b.first;
              });
    QVector<const CZT_Forgel_Main_Init_Gui::Action_Row *> rows;
    for (const auto &f : found)
        rows.append(f.second);
    return rows;
}

} // namespace

// The loop index is the position in bars, the where that placed() looks for and the number
// compared with the k_bar_ constants. The bars table therefore has to stay in the order of those
// constants.
void CZT_Forgel_Main_Init_Gui::build_toolbars()
{
    struct Bar_Row {
        const char *title;
        const char *object_name;
        Qt::ToolBarArea area;
    };
    // QMainWindow::saveState and restoreState know a toolbar by its object name. Each bar needs a
    // name of its own, and a changed name no longer matches a layout stored earlier.
    static const Bar_Row bars[] = {
        {QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Projekt"), "m_ToolBar_top_projekt", Qt::TopToolBarArea},
        {QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Online"), "m_ToolBar_top_online", Qt::TopToolBarArea},
        {QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Ansicht oben"), "m_ToolBar_switch_view_top", Qt::TopToolBarArea},
        {QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Logik"), "m_ToolBar_top_logic", Qt::TopToolBarArea},
        {QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Designer"), "m_ToolBar_top_gui", Qt::TopToolBarArea},
        {QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Ansicht links"), "m_ToolBar_switch_view_left", Qt::LeftToolBarArea},
    };
    QToolBar *made[6] = {};
    for (int i = 0; i < 6; ++i) {
        auto *bar = new QToolBar(QCoreApplication::translate("CZT_Forgel_Main_Init_Gui", bars[i].title), m_window);
        bar->setObjectName(QLatin1String(bars[i].object_name));
        if (i == k_bar_view_left) {
            bar->addAction(new QAction(m_window));
            bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            bar->setMovable(false);
        }
        for (const Action_Row *row : placed(i, true)) {
            if (row->flags & k_sep_bar)
                bar->addSeparator();
            bar->addAction(this->*row->member);
        }
        if (i == k_bar_view_left)
            bar->addAction(new QAction(m_window));
        if (i == k_bar_project)
            bar->setMovable(false);
        // The project bar and the upper view bar are held to the top edge, the left view bar to
        // the left one. The online, logic and designer bars keep Qt's default and can be docked at
        // any side.
        if (i == k_bar_project || i == k_bar_view_top)
            bar->setAllowedAreas(Qt::TopToolBarArea);
        if (i == k_bar_view_left)
            bar->setAllowedAreas(Qt::LeftToolBarArea);
        m_window->addToolBar(bars[i].area, bar);
        made[i] = bar;
    }
    // It holds the same four commands as the left view bar, so the window starts with one of the
    // two. Both use the same QAction objects, so their check marks agree when it is shown.
    made[k_bar_view_top]->hide();
    m_ToolBar_top_projekt = made[k_bar_project];
    m_ToolBar_top_online = made[k_bar_online];
    m_ToolBar_switch_view_top = made[k_bar_view_top];
    m_ToolBar_top_logic = made[k_bar_logic];
    m_ToolBar_top_gui = made[k_bar_gui];
    m_ToolBar_switch_view_left = made[k_bar_view_left];
}

// Goes over the rows three times: first each dock is made and added, then partners are tabbed,
// which needs both docks in the window, and at last all are hidden and their features set.
void CZT_Forgel_Main_Init_Gui::build_docks(const QList<QWidget *> &widgets)
{
    const QVector<Dock_Row> &rows = dock_rows();
    for (int i = 0; i < rows.size(); ++i) {
        auto *dock = new QDockWidget(QCoreApplication::translate("CZT_Forgel_Main_Init_Gui", rows[i].title), m_window);
        dock->setStyleSheet(
            QStringLiteral("QDockWidget::title { text-align: left; background: darkgray; padding-left: 5px;}"));
        dock->setObjectName(QLatin1String(rows[i].object_name));
        // Hidden before it joins the window: a layout run while all docks
        // are placed would take their stacked heights as the window's
        // minimum.
        dock->hide();
        // A short list or a null entry leaves the dock without content. The dock is made all the
        // same, so its member is set and the indices still hold.
        if (i < widgets.size() && widgets[i])
            dock->setWidget(widgets[i]);
        m_window->addDockWidget(static_cast<Qt::DockWidgetArea>(rows[i].area), dock);
        this->*rows[i].member = dock;
    }
    // Partners name each other, and the test lets only the lower index act: row 1 with partner 4
    // is tabbed, row 4 with partner 1 is passed over, and so is -1. The second dock is placed on
    // top of the first.
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].tabbed_with > i)
            m_window->tabifyDockWidget(this->*rows[i].member, this->*rows[rows[i].tabbed_with].member);
    // Each dock ends up hidden whatever the tabbing did, and code that needs one has to show it,
    // as bring_search_to_front does. Without features a dock cannot be closed, moved or floated by
    // the user; the navigation dock keeps Qt's defaults.
    for (const Dock_Row &row : rows) {
        QDockWidget *dock = this->*row.member;
        dock->hide();
        if (dock != m_dock_navi)
            dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    }
}

// titles has to match the order of the k_menu_ constants, since the loop index picks the title,
// serves as where for placed() and is compared to find the extras menu.
void CZT_Forgel_Main_Init_Gui::build_menus()
{
    static const char *const titles[] = {QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Projekt"), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Bearbeiten"), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Ansicht"),
                                         QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Online"), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Extras"), QT_TRANSLATE_NOOP("CZT_Forgel_Main_Init_Gui", "Hilfe")};
    QMenuBar *bar = m_window->menuBar();
    for (int i = 0; i < 6; ++i) {
        QMenu *menu = bar->addMenu(QCoreApplication::translate("CZT_Forgel_Main_Init_Gui", titles[i]));
        // Done before the rows are added, so the service and language submenus stand above the
        // settings entry.
        if (i == k_menu_extras) {
            m_menu_service = menu->addMenu(tr("Windows Dienst"));
            for (const Action_Row *row : placed(k_menu_service, false))
                m_menu_service->addAction(this->*row->member);
            // By default QMenu does not draw a separator at the end of a menu, so this one shows
            // only when entries follow it.
            m_menu_service->addSeparator();
            // In German the title is the one word. For another language the German word is added:
            // a translation "Language" would give "Language Sprache". m_str_language_main has to
            // be set before this object is built.
            QString lang_title = tr("Sprache");
            if (m_dev->m_str_language_main != QLatin1String("de"))
                lang_title += QLatin1String(" Sprache");
            QMenu *lang = menu->addMenu(lang_title);
            lang->addActions(m_action_group_lang->actions());
        }
        for (const Action_Row *row : placed(i, false)) {
            if (row->flags & k_sep_menu)
                menu->addSeparator();
            menu->addAction(this->*row->member);
        }
        // Appended in the order of the k_menu_ constants, so the index in m_menus is the menu's
        // number. The service submenu is kept apart in m_menu_service.
        m_menus.append(menu);
    }
}
