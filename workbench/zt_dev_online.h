// The workbench's link to a controller: the target choice, log-in (and the
// retry after a refused one) and log-out, Login/Play with its address
// upload, the project's upload and download, the controller commands, the
// version check, the keep-alive while online, the connection state and the
// controller's messages (one dispatch table, then the fan-out to the
// editors). The hosts and the window's commands use it.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include "gui/tiles/zt_tick_countdown.h"
#include "model/zt_addr_tgm.h"
#include "model/zt_project.h"
#include "model/zt_routes.h"

class CZT_Dlg_ConnectToHost;
class CZT_Dlg_Select_Target;
class CZT_Dlg_Taget_Info;
class CZT_Forgel_Main_Dev;
class CZT_Logon_Retry;
class ZT_Dev_Project;
class ZT_Host_Core;
struct CZT_Network_Msg;
struct ZT_Dev_Views;

class ZT_Dev_Online final {
    Q_DECLARE_TR_FUNCTIONS(ZT_Dev_Online)
public:
    explicit ZT_Dev_Online(CZT_Forgel_Main_Dev &window);
    ZT_Dev_Online(const ZT_Dev_Online &) = delete;
    ZT_Dev_Online &operator=(const ZT_Dev_Online &) = delete;

    // The connect dialog and the log-on retry, once the views are built.
    void build();

    // The commands of the menu "Online".
    void select_target();
    void login();
    void logout();
    // Asks, then download_project_auto().
    void download_project();
    void download_project_auto();
    // Login/Play as its action is checked; set_play checks it first.
    void play();
    void set_play(bool play);
    void bootproject();
    void sysinfo();
    void request_debit_values();
    void save_debit_values();
    void simulation();
    void reload_gui();
    void reboot();
    void wipe();
    // False when the controller is newer than the program (the box only
    // when show_message).
    bool check_version(bool show_message);

    // The window's operations of the connection.
    void on_connect(bool connected, ZT_Routes::_route route);
    void on_message(CZT_Network_Msg *msg, unsigned char *data);
    void on_telegram(ZT_Addr_Tgm tgm);
    // The 100 ms tick: the keep-alive while online.
    void keep_alive();

    // The deferred handlers of the controller's answers.
    void logon_error();
    void compare_project();
    void store_requested_file();

    // State and dialogs, for tests.
    CZT_Dlg_ConnectToHost *connect_dialog() const { return m_dlg_connect; }
    CZT_Dlg_Select_Target *target_dialog() const { return m_dlg_select_target; }
    CZT_Dlg_Taget_Info *target_info_dialog() const { return m_dlg_target_info; }
    int telegrams_expected() const { return m_tgm_expected; }
    int telegrams_received() const { return m_tgm_received; }
    bool logged_in() const { return m_logged_in; }
    const ZT_Project &controller_project() const { return m_project_remote; }
    const ZT_Tick_Countdown &keep_alive_countdown() const { return m_keep_alive; }

private:
    // The rows of the dispatch and their handlers.
    struct Rows;
    friend struct Rows;

    CZT_Forgel_Main_Dev &m_w;
    const ZT_Dev_Views &m_views;
    ZT_Host_Core &m_core;
    ZT_Dev_Project &m_project;
    CZT_Dlg_ConnectToHost *m_dlg_connect = nullptr;
    CZT_Dlg_Select_Target *m_dlg_select_target = nullptr;
    CZT_Dlg_Taget_Info *m_dlg_target_info = nullptr;
    CZT_Logon_Retry *m_logon_retry = nullptr;
    bool m_selecting_target = false;
    // Held while one of the three deferred handlers runs its dialogs.
    bool m_cmd_guard = false;
    // This connection's log-in answer 11.
    bool m_logged_in = false;
    int m_tgm_expected = 0;
    int m_tgm_received = 0;
    ZT_Project m_project_remote;
    QString m_str_requested_file;
    QByteArray m_requested_file_content;
    // Keep-alive 2000 (10 s) in 100 ms ticks.
    ZT_Tick_Countdown m_keep_alive;
};
