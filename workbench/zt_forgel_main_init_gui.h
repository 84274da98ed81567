// The frame of the engineering window: status-bar buttons, every action
// from one table (slot, text, icon, shortcut, state, menu and toolbar
// places), the toolbars, the docks from one table, the menu bar and the
// tray icon. Keeps them so that the window's commands and the editors can
// check, enable, show and hide them.
#pragma once

#include <QList>
#include <QObject>
#include <QVector>

class CZT_Forgel_Main_Dev;
class QAction;
class QActionGroup;
class QDockWidget;
class QFileSystemWatcher;
class QMainWindow;
class QMenu;
class QPushButton;
class QSystemTrayIcon;
class QToolBar;
class QToolButton;
class QWidget;

class CZT_Forgel_Main_Init_Gui : public QObject {
    Q_OBJECT
public:
    enum Menu { k_menu_none = -1, k_menu_project, k_menu_edit, k_menu_view, k_menu_online, k_menu_extras, k_menu_help };
    enum Bar { k_bar_none = -1, k_bar_project, k_bar_online, k_bar_view_top, k_bar_logic, k_bar_gui, k_bar_view_left };
    enum Row_Flag { k_checkable = 1, k_checked = 2, k_disabled = 4, k_sep_menu = 8, k_sep_bar = 16 };

    // A place in a menu or toolbar: which one and the position in it.
    struct Place {
        int where;
        int pos;
    };
    struct Action_Row {
        QAction *CZT_Forgel_Main_Init_Gui::*member;
        // The command on the window or one of its sections; null: the
        // command is not built yet.
        void (*slot)(CZT_Forgel_Main_Dev &window);
        const char *text;
        const char *icon;   // under ":/images/icons/", empty: none
        int standard_key;   // QKeySequence::StandardKey, 0: none
        int key;            // Qt key, 0: none
        int flags;
        Place menu;
        Place bar[2];
    };
    struct Dock_Row {
        QDockWidget *CZT_Forgel_Main_Init_Gui::*member;
        const char *title;
        const char *object_name;
        int area;            // Qt::DockWidgetArea
        int tabbed_with;     // row index, -1: none
    };
    static const QVector<Action_Row> &action_rows();
    static const QVector<Dock_Row> &dock_rows();
    // Translated text of an action row.
    static QString row_text(const Action_Row &row);

    // widgets: one per dock row, in table order.
    CZT_Forgel_Main_Init_Gui(CZT_Forgel_Main_Dev *window, const QList<QWidget *> &dock_widgets);

    QMainWindow *m_window;
    QToolButton *m_button_search = nullptr;
    QToolButton *m_button_diag = nullptr;
    QPushButton *m_button_target = nullptr;

    QAction *m_action_project_new = nullptr;
    QAction *m_action_project_open = nullptr;
    QAction *m_action_project_close = nullptr;
    QAction *m_action_project_save = nullptr;
    QAction *m_action_project_prop = nullptr;
    QAction *m_action_project_exit = nullptr;
    QAction *m_action_project_view_hardware = nullptr;
    QAction *m_action_project_view_logic = nullptr;
    QAction *m_action_project_view_visu = nullptr;
    QAction *m_action_project_view_logger = nullptr;
    QAction *m_action_project_view_navi = nullptr;
    QAction *m_action_project_view_toggle_toolbar = nullptr;
    QAction *m_action_project_view_toggle_diagnose = nullptr;
    QAction *m_action_edit_undo = nullptr;
    QAction *m_action_edit_redo = nullptr;
    QAction *m_action_edit_copy = nullptr;
    QAction *m_action_edit_cut = nullptr;
    QAction *m_action_edit_paste = nullptr;
    QAction *m_action_edit_delete = nullptr;
    QAction *m_action_edit_find = nullptr;
    QAction *m_action_edit_select_all = nullptr;
    QAction *m_action_edit_images = nullptr;
    QAction *m_action_edit_wav = nullptr;
    QAction *m_action_edit_lng = nullptr;

    QToolBar *m_ToolBar_top_logic = nullptr;
    QAction *m_action_logic_connect = nullptr;
    QAction *m_action_logic_disconnect = nullptr;
    QAction *m_action_logic_show_value = nullptr;
    QAction *m_action_logic_check_multiple_out = nullptr;
    QAction *m_action_logic_check_valid_addr = nullptr;
    QAction *m_action_logic_raster = nullptr;
    QAction *m_action_logic_arrange_same_left = nullptr;
    QAction *m_action_logic_arrange_same_top = nullptr;
    QAction *m_action_logic_arrange_same_right = nullptr;
    QAction *m_action_logic_arrange_same_bottom = nullptr;
    QAction *m_action_logic_arrange_raster_hor = nullptr;
    QAction *m_action_logic_arrange_raster_ver = nullptr;

    QToolBar *m_ToolBar_top_gui = nullptr;
    QAction *m_action_gui_raster = nullptr;
    QAction *m_action_gui_check_valid_addr = nullptr;
    QAction *m_action_gui_drag_drop_take_name = nullptr;
    QAction *m_action_gui_arrange_same_size = nullptr;
    QAction *m_action_gui_arrange_same_width = nullptr;
    QAction *m_action_gui_arrange_same_height = nullptr;
    QAction *m_action_gui_arrange_same_left = nullptr;
    QAction *m_action_gui_arrange_same_top = nullptr;
    QAction *m_action_gui_arrange_same_right = nullptr;
    QAction *m_action_gui_arrange_same_bottom = nullptr;
    QAction *m_action_gui_arrange_raster_hor = nullptr;
    QAction *m_action_gui_arrange_raster_ver = nullptr;
    QAction *m_action_gui_arrange_center_hor = nullptr;
    QAction *m_action_gui_arrange_center_ver = nullptr;

    QMenu *m_menu_service = nullptr;
    QAction *m_action_extras_dienst_starten = nullptr;
    QAction *m_action_extras_dienst_beenden = nullptr;
    QAction *m_action_extras_dienst_installieren = nullptr;
    QAction *m_action_extras_dienst_entfernen = nullptr;
    QAction *m_action_extras_settings = nullptr;
    QActionGroup *m_action_group_lang = nullptr;
    QAction *m_action_online_zielsystem = nullptr;
    QAction *m_action_online_login = nullptr;
    QAction *m_action_online_download_project = nullptr;
    QAction *m_action_online_play = nullptr;
    QAction *m_action_online_bootproject = nullptr;
    QAction *m_action_online_request_debit_values = nullptr;
    QAction *m_action_online_save_debit_values = nullptr;
    QAction *m_action_online_simulation = nullptr;
    QAction *m_action_online_reload_gui = nullptr;
    QAction *m_action_online_reboot = nullptr;
    QAction *m_action_online_urloeschen = nullptr;
    QAction *m_action_online_sysinfo = nullptr;
    QAction *m_action_help_online = nullptr;
    QAction *m_action_help_local = nullptr;
    QAction *m_action_help = nullptr;
    QAction *m_action_help_quick_at = nullptr;
    QAction *m_action_help_quick_ch = nullptr;
    QAction *m_action_help_changelog = nullptr;
    QAction *m_action_help_about = nullptr;

    QDockWidget *m_dock_gui_new_control = nullptr;
    QDockWidget *m_dock_gui_options_addr = nullptr;
    QDockWidget *m_dock_gui_options_controls = nullptr;
    QDockWidget *m_dock_gui_select_page = nullptr;
    QDockWidget *m_dock_gui_select_control = nullptr;
    QDockWidget *m_dock_knx_addr = nullptr;
    QDockWidget *m_dock_navi = nullptr;
    QDockWidget *m_dock_logic_new_control = nullptr;
    QDockWidget *m_dock_logic_options_addr = nullptr;
    QDockWidget *m_dock_logic_select_page = nullptr;
    QDockWidget *m_dock_bottom_search = nullptr;
    QDockWidget *m_dock_bottom_diag = nullptr;

    QSystemTrayIcon *m_tray_icon = nullptr;
    QToolBar *m_ToolBar_switch_view_left = nullptr;
    QToolBar *m_ToolBar_switch_view_top = nullptr;
    QToolBar *m_ToolBar_top_projekt = nullptr;
    QToolBar *m_ToolBar_top_online = nullptr;
    QList<QMenu *> m_menus; // in menu-bar order

    // The local server programme in the executable's folder and the
    // watchers that keep "Windows Dienst" in step with it.
    QString m_str_server_exe;
    QFileSystemWatcher *m_watcher_folder = nullptr;
    QFileSystemWatcher *m_watcher_server = nullptr;
    // Enables and shows the service submenu by the programme at path and
    // the service's state.
    void refresh_service_menu(const QString &path);

public slots:
    void slot_refresh_menu();

private:
    void build_watchers();
    void on_folder_changed(const QString &folder);

    void build_status_bar();
    void build_actions();
    void build_toolbars();
    void build_docks(const QList<QWidget *> &widgets);
    void build_menus();

    CZT_Forgel_Main_Dev *m_dev;
};
