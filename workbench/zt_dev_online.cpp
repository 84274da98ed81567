// The workbench's link to a controller (zt_dev_online.h): target choice,
// log-in and log-out, Login/Play, the controller commands, the version
// check, the connection state, the keep-alive, the controller's messages
// (one dispatch table, then the fan-out to the editors), the records the
// controller sends, the project comparison and the download of the
// controller's project.
#include "workbench/zt_dev_online.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>

#include "address/zt_dlg_dock_address.h"
#include "diagnostics/zt_dlg_dock_bottom_diag.h"
#include "editor/zt_gui_main_form.h"
#include "hardware/tree/zt_hardware_main_form.h"
#include "logger/zt_logger_main_form.h"
#include "logic/framework/zt_logic_main_form.h"
#include "model/zt_data.h"
#include "model/zt_msg_ids.h"
#include "net/zt_dlg_app_wizard.h"
#include "net/zt_dlg_bootproject.h"
#include "net/zt_dlg_connect_to_host.h"
#include "net/zt_dlg_select_target.h"
#include "net/zt_dlg_target_info.h"
#include "net/zt_forgel_network_client.h"
#include "net/zt_logon_retry.h"
#include "net/zt_message_box.h"
#include "net/zt_online_host.h"
#include "net/zt_upload.h"
#include "net/zt_version.h"
#include "shell/zt_dlg_settings.h"
#include "store/zt_project_download.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_globals.h"
#include "tarno_valis_common/zt_local8bit.h"
#include "tarno_valis_common/zt_trace.h"
#include "tarno_valis_common/zt_wait_cursor.h"
#include "workbench/zt_forgel_main_dev.h"
#include "workbench/zt_forgel_main_init_gui.h"
#include "workbench/zt_project_files.h"
#include "workbench/zt_project_host.h"

namespace {

constexpr int k_dev_online_trace = 4;
// Below this version check_version locks Login/Play and the boot project, and the project
// comparison is skipped. An empty version reads as 0 and so counts as below.
constexpr double k_dev_min_controller = 2.0;
// Work that opens modal boxes is put off by this delay, so the message handler that asked for it
// returns first.
constexpr int k_dev_defer_ms = 5;
// Width of the name field at the head of a file reply; the file's content starts right behind it.
constexpr int k_dev_file_name_field = 255;
// Asked for by download_project_auto. store_requested_file knows the base name again and then
// proposes the local project's name instead.
const char k_dev_boot_file[] = "tarno_valis_boot_project.ztp";
// keep_alive counts calls, not time, so the ten seconds hold only while it is called every 100 ms.
constexpr int k_keep_alive_ticks = 100; // 10 s

// The controller's version as the store's system information holds it
// (0 when empty or not a number).
double dev_controller_version()
{
    if (!g_project_store)
        return 0;
    // The length goes along with the pointer, so the number is read from this array's bytes only.
    const QByteArray &v = g_project_store->m_sysinfo.m_str_version;
    return zt_strtod(v.constData(), v.size());
}

QString dev_route_host(const ZT_Routes::_route &route)
{
    return QString::fromUtf8(route.m_str_ip);
}

} // namespace

// The message table and its handlers. Being nested, the static functions may use the private
// members of the ZT_Dev_Online they get as w; they keep no state of their own. on_message looks a
// row up with find, asks passes whether its gate is open and then runs act.
struct ZT_Dev_Online::Rows {
    using D = ZT_Dev_Online;
    using O = Rows;
    using Act = void (*)(D &w, CZT_Network_Msg *msg, unsigned char *data);
    // When a row acts: always; in the log-in phase (any time); on a relay
    // route before 11; after 11 on this connection.
    enum Gate { always, login_phase, relay_phase, logged_in };
    struct Row {
        unsigned int id;
        Gate gate;
        Act act;
    };

    static const Row *find(unsigned int id);
    static bool passes(const D &w, Gate gate);
    static void settings_record(D &w, CZT_Network_Msg *msg, unsigned char *data);

    // Gives an empty text for a message without data, so callers need no null check of their own.
    static QByteArray text(CZT_Network_Msg *msg, unsigned char *data)
    {
        return data ? zt_msg_text(msg, data) : QByteArray();
    }
    // Both parts are needed: a message can come with a null pointer, as the local disconnect from
    // on_connect does.
    static bool has_payload(CZT_Network_Msg *msg, unsigned char *data) { return data && msg->size > 0; }
    static void close_connect_dialog(D &w)
    {
        // Asked from several handlers, so a dialog that is not made yet or already closed is left
        // alone. done(0) ends it with QDialog's Rejected result.
        if (w.m_dlg_connect && w.m_dlg_connect->isVisible())
            w.m_dlg_connect->done(0);
    }
    static void progress(D &w, int value, const QString &label = QString())
    {
        // A null label keeps the text already shown; only a given one replaces it.
        if (!label.isNull())
            w.m_views.progress->setLabelText(label);
        w.m_views.progress->setValue(value);
    }
    // Shows the progress dialog before the transfer starts. In this class it is hidden again by
    // transfer_end, by file_reply or by a disconnect.
    static void upload_whole_project(D &w)
    {
        progress(w, 50, ZT_Dev_Online::tr("Übertrage Projekt, bitte warten..."));
        w.m_views.progress->show();
        w.m_w.sync_all(true);
        ::upload_project(true);
    }
    // The three-button box of the comparison; true when the first or the
    // second button was taken (first: *load).
    static bool ask_load_or_overwrite(D &w, const QString &text, const QString &overwrite,
                                      QMessageBox::ButtonRole load_role, bool *load);
    // Controller records change the open project in memory only, so the window must count it as
    // modified until it is written.
    static void mark(D &w) { w.m_w.set_modified(true); }

    // The rows' handlers.
    static void addr_record(D &w, CZT_Network_Msg *msg, unsigned char *data);
    static void gui_record(D &w, CZT_Network_Msg *msg, unsigned char *data);
    static void logic_record(D &w, CZT_Network_Msg *msg, unsigned char *data);
    static void logger_record(D &w, CZT_Network_Msg *msg, unsigned char *data);
    static void login_ok(D &w, CZT_Network_Msg *msg, unsigned char *data);
    static void login_refused(D &w, CZT_Network_Msg *msg, unsigned char *data);
    static void transfer_end(D &w, CZT_Network_Msg *msg, unsigned char *data);
    static void file_reply(D &w, CZT_Network_Msg *msg, unsigned char *data);
    static void file_failed(D &w, CZT_Network_Msg *msg, unsigned char *data);
    static void file_announce(D &w, CZT_Network_Msg *msg, unsigned char *data);
    static void sysinfo(D &w, CZT_Network_Msg *msg, unsigned char *data);
    static void update_running(D &w, CZT_Network_Msg *msg, unsigned char *data);
    static void update_finished(D &w, CZT_Network_Msg *msg, unsigned char *data);
    static void command_done(D &w, CZT_Network_Msg *msg, unsigned char *data);
    static void command_failed(D &w, CZT_Network_Msg *msg, unsigned char *data);
    static void project(D &w, CZT_Network_Msg *msg, unsigned char *data);
    static void online_on(D &w, CZT_Network_Msg *msg, unsigned char *data);
    static void online_off(D &w, CZT_Network_Msg *msg, unsigned char *data);
    static void relay_not_registered(D &w, CZT_Network_Msg *msg, unsigned char *data);
    static void relay_reachable(D &w, CZT_Network_Msg *msg, unsigned char *data);
};

// ---- Building ----

ZT_Dev_Online::ZT_Dev_Online(CZT_Forgel_Main_Dev &window)
    : m_w(window), m_views(window.views()), m_core(window.hosts().core), m_project(window.project())
{
}

// Must run before login() and logon_error(), which use these two objects directly. The retry
// object gets the address of m_cmd_guard and so shares the flag that keeps compare_project and
// store_requested_file from running into each other.
void ZT_Dev_Online::build()
{
    m_dlg_connect = new CZT_Dlg_ConnectToHost(&m_w);
    m_logon_retry = new CZT_Logon_Retry(&m_w, &m_w, &m_cmd_guard);
}

// ---- Commands ----

void ZT_Dev_Online::select_target()
{
    // While this is set, login_ok asks for no project identity and the project handler ignores
    // one, so a log-in made during target choice starts no comparison box over the dialog.
    m_selecting_target = true;
    if (!m_dlg_select_target)
        m_dlg_select_target = new CZT_Dlg_Select_Target(&m_w);
    // Cancelling the dialog, or having no store, skips the whole block: the connection and the
    // button keep their state.
    if (m_dlg_select_target->exec() == QDialog::Accepted && g_project_store) {
        // Only what the user changed, made on the routes as the file holds
        // them: another program's routes stay. Not stored: the routes, the
        // connection and the button stay as they were.
        if (g_project_store->is_project_open() && !m_project.save_route_change(m_dlg_select_target->stored_change())) {
            // The routes in memory go back to what they were when the dialog opened, so memory and
            // project file agree again after the failed save.
            g_project_store->m_routes = m_dlg_select_target->routes_at_opening();
            TRACE(1, k_dev_online_trace, "FORGEL_MAIN_DEV: routes not saved: %s\n",
                  g_project_store->get_last_error().constData());
            zt_open_box(&m_w, QMessageBox::Critical, CZT_Dlg_App_Wizard::route_not_saved_text());
        } else {
            // The link still belongs to the former target, so it is closed. The user logs in to
            // the new one separately.
            if (g_network_client)
                g_network_client->close_connection();
            if (ZT_Routes::_route *route = g_project_store->m_routes.get_default_route())
                m_views.init_gui->m_button_target->setText(QStringLiteral("%1").arg(dev_route_host(*route)));
        }
    }
    m_selecting_target = false;
}

void ZT_Dev_Online::login()
{
    // The check mark shows the connection, which on_connect sets.
    m_views.init_gui->m_action_online_login->setChecked(false);
    // The same action logs in and out: with a live connection it only disconnects and opens no
    // dialog.
    if (g_network_client && g_network_client->is_connected()) {
        g_network_client->close_connection();
        return;
    }
    if (g_project_store && g_project_store->m_routes.get_default_route()) {
        m_dlg_connect->show_and_connect();
        return;
    }
    // After a target is chosen the log-in is not continued by itself; the user triggers it again.
    m_w.notice(tr("Keine Route vorhanden, bitte wählen Sie zuerst ein Zielsystem aus."));
    select_target();
}

void ZT_Dev_Online::logout()
{
    m_views.init_gui->m_action_online_login->setChecked(false);
    if (g_network_client)
        g_network_client->close_connection();
}

// The menu's way, with a question first. compare_project calls download_project_auto directly,
// because its own box has already asked.
void ZT_Dev_Online::download_project()
{
    if (!m_w.connected())
        return;
    if (m_w.ask(tr("Projekt aus Zielsystem laden?"), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        download_project_auto();
}

void ZT_Dev_Online::download_project_auto()
{
    if (!m_w.connected())
        return;
    // Only the request leaves here. The answer comes back later as a message: file_announce
    // updates the label, file_reply takes the content and store_requested_file puts it into the
    // working folder.
    m_views.progress->setLabelText(tr("Warte auf Daten..."));
    m_views.progress->setValue(50);
    m_views.progress->show();
    m_core.send_text(zt_msg::k_file_request, QByteArray(k_dev_boot_file));
}

void ZT_Dev_Online::set_play(bool on)
{
    // play() reads its state from this action, so the check mark has to be set before the call.
    m_views.init_gui->m_action_online_play->setChecked(on);
    play();
}

// Applies the action's check mark to the whole workbench. The order is: window flag, changed
// addresses to the controller, the editors, the known address values, and last the command that
// ends the upload.
void ZT_Dev_Online::play()
{
    const bool play = m_views.init_gui->m_action_online_play->isChecked();
    m_w.m_play = play;
    bool uploaded = false;
    // Addresses are sent only when entering Login/Play, online, and with the dock marked as
    // modified; otherwise the controller keeps the ones it has.
    if (play && m_w.connected() && m_views.dock_address->is_modified()) {
        // The mark goes only when every address left.
        const bool sent =
            m_core.send_cmd(zt_msg::k_save_values) && m_core.send_cmd(zt_msg::k_upload_begin) && ::upload_addresses();
        if (sent)
            m_views.dock_address->set_modified(false);
        else
            TRACE(1, k_dev_online_trace, "FORGEL_MAIN_DEV: address upload dropped, mark kept\n");
        // Set whether or not everything was sent, so the closing command below is tried in both
        // cases.
        uploaded = true;
    }
    // The editors are told in both directions, so this block also takes them out of Login/Play.
    m_views.hardware_form->set_online(play);
    m_views.logic_form->on_play_changed(play);
    m_views.gui_form->on_play_changed(play);
    m_views.logger_form->upload_settings();
    m_views.dock_diag->set_online(play);
    // After the editors have switched, so that the replayed values meet them in Login/Play
    // already.
    if (play && m_w.connected())
        m_w.replay_address_values();
    if (uploaded)
        m_core.send_cmd(zt_msg::k_upload_end);
}

void ZT_Dev_Online::bootproject()
{
    // Login/Play is left first: play() sees the cleared check mark and switches the editors back
    // before the dialog opens.
    m_views.init_gui->m_action_online_play->setChecked(false);
    play();
    m_views.bootproject->show();
    m_views.bootproject->raise();
}

void ZT_Dev_Online::sysinfo()
{
    // Made at the first request and kept. From then on on_message forwards the controller's
    // messages to it, even while it is closed.
    if (!m_dlg_target_info)
        m_dlg_target_info = new CZT_Dlg_Taget_Info(&m_w);
    m_dlg_target_info->exec();
}

void ZT_Dev_Online::request_debit_values()
{
    m_core.send_cmd(zt_msg::k_values_request);
}

void ZT_Dev_Online::save_debit_values()
{
    // The notice rests on the command having been sent; no answer from the controller is awaited
    // here.
    if (m_core.send_cmd(zt_msg::k_save_values))
        m_w.notice(tr("Persistente Werte gespeichert."));
    else
        m_w.notice(tr("Keine Verbindung zur Steuerung"));
}

void ZT_Dev_Online::simulation()
{
    // The check mark as it stands now selects the command. on_connect clears it, so each new
    // connection begins with the simulation shown as off.
    m_core.send_cmd(m_views.init_gui->m_action_online_simulation->isChecked() ? zt_msg::k_simulation_on
                                                                              : zt_msg::k_simulation_off);
}

void ZT_Dev_Online::reload_gui()
{
    if (m_w.ask(tr("Projekt an allen verbundenen Clients neu laden?"), QMessageBox::Yes | QMessageBox::No) ==
        QMessageBox::Yes)
        m_core.send_cmd(zt_msg::k_reload_gui);
}

void ZT_Dev_Online::reboot()
{
    if (m_w.ask(tr("Zielsystem neu starten?"), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        m_core.send_cmd(zt_msg::k_reboot);
}

void ZT_Dev_Online::wipe()
{
    if (m_w.ask(tr("Zielsystem urlöschen?"), QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // As with saving values, success means the command went out. Declining the question above
    // sends nothing and shows no notice.
    if (m_core.send_cmd(zt_msg::k_reset))
        m_w.notice(tr("Befehl ausgeführt, Steuerung wird nun neu gestartet."));
    else
        m_w.notice(tr("Keine Verbindung zur Steuerung"));
}

// Called from the message handler: its box opens without a loop of its own.
bool ZT_Dev_Online::check_version(bool fshow_msg)
{
    QAction *play = m_views.init_gui->m_action_online_play;
    QAction *boot = m_views.init_gui->m_action_online_bootproject;
    // Unlocked first, since an earlier controller below 2.0 may have left both actions locked; the
    // check below locks them again if needed.
    play->setEnabled(true);
    boot->setEnabled(true);
    const double local = zt_strtod(k_zt_version, int(sizeof(k_zt_version) - 1));
    const double remote = dev_controller_version();
    const ZT_SysInfo *s = g_project_store ? &g_project_store->m_sysinfo : nullptr;
    const QString lines =
        tr("Lokal: %1 (Build: %2)\n").arg(QLatin1String(k_zt_version), QLatin1String(k_zt_build_date)) +
        tr("Remote: %1 (Build: %2)\n")
            .arg(s ? from_local8bit(s->m_str_version) : QString(), s ? from_local8bit(s->m_str_version_build) : QString());
    // The controller may be equal or older, not newer. With 2.5 here, a controller at 2.6 gives
    // false, and the sysinfo handler then logs out. fshow_msg silences only this box, not the one
    // for old controllers.
    if (remote > local) {
        if (fshow_msg)
            zt_open_box(&m_w, QMessageBox::Critical,
                        tr("Vorsicht: Server hat eine höhere Version als %1 Forgel, Verbindung nicht möglich!\n\n")
                                .arg(QStringLiteral("tarnovalis")) +
                            lines);
        return false;
    }
    if (remote < k_dev_min_controller) {
        // An old controller stays connected and the result is still true; only Login/Play and the
        // boot project are locked. A controller at 1.9, or one without a version text, ends up
        // here.
        zt_open_box(&m_w, QMessageBox::Critical,
                    tr("Vorsicht: Server ist unter Version 2.0, Projekt einspielen nicht möglich!\n\n") + lines);
        play->setEnabled(false);
        boot->setEnabled(false);
    }
    return true;
}

// ---- Connection state ----

void ZT_Dev_Online::on_connect(bool connected_now, ZT_Routes::_route route)
{
    CZT_Forgel_Main_Init_Gui *g = m_views.init_gui;
    // These actions need a controller; the log-in action is not among them, as it must stay usable
    // offline.
    for (QAction *a : {g->m_action_online_download_project, g->m_action_online_bootproject,
                       g->m_action_online_request_debit_values, g->m_action_online_save_debit_values,
                       g->m_action_online_simulation, g->m_action_online_reload_gui, g->m_action_online_reboot,
                       g->m_action_online_urloeschen, g->m_action_online_sysinfo})
        a->setEnabled(connected_now);
    g->m_action_online_login->setChecked(connected_now);
    // Route texts come from the project file: shown as plain text.
    g->m_action_online_login->setToolTip(Qt::convertFromPlainText(
        tr("Einloggen\tF11\n%1\n%2").arg(QString::fromUtf8(route.m_str_name), dev_route_host(route))));
    // Each connection starts without a log-in and without a telegram count. Until login_ok sets
    // the flag, the logged_in rows of the table are ignored.
    m_logged_in = false;
    m_tgm_expected = 0;
    m_tgm_received = 0;
    if (connected_now) {
        const QIcon on(QStringLiteral(":/images/icons/online_connect_on.png"));
        g->m_action_online_login->setIcon(on);
        g->m_button_target->setText(QStringLiteral("%1 (ONLINE)").arg(dev_route_host(route)));
        g->m_button_target->setIcon(on);
        // Through the relay the first message is the relay's own log-in; the controller's follows
        // in relay_reachable. A direct route sends the controller log-in at once.
        m_core.send_text(route.m_use_zt_dns_svr ? zt_msg::k_relay_login_workbench : zt_msg::k_login_workbench,
                         route.serialize());
    } else {
        m_w.m_online = false;
        // command_done and command_failed, which otherwise take the wait cursor off, cannot arrive
        // on a closed connection.
        pop_wait_cursor();
        m_views.progress->hide();
        const QIcon off(QStringLiteral(":/images/icons/online_connect_off.png"));
        g->m_action_online_login->setIcon(off);
        g->m_button_target->setIcon(off);
        g->m_button_target->setText(QStringLiteral("%1 (OFFLINE)").arg(dev_route_host(route)));
        // The disconnect is fed through on_message as a made-up local message, so the table and
        // the editors treat it like one from the controller. Its row has the gate "always",
        // because m_logged_in is already false here.
        CZT_Network_Msg h{};
        int32_t tv[2] = {0, 0};
        get_time_of_day(tv);
        h.id = zt_msg::k_local_disconnected;
        h.cob_id = k_msg_cob_id;
        h.time_sec = tv[0];
        h.time_usec = tv[1];
        on_message(&h, nullptr);
        m_views.hardware_form->on_connect(false);
        m_views.gui_form->set_online(false);
        m_views.logic_form->set_online(false);
        m_views.logger_form->set_online(false);
        m_views.dock_diag->on_connect(false);
    }
    // Cleared on connect and on disconnect alike: Login/Play and simulation do not carry over from
    // one connection to the next.
    g->m_action_online_play->setChecked(false);
    g->m_action_online_simulation->setChecked(false);
    m_w.m_play = g->m_action_online_play->isChecked();
}

void ZT_Dev_Online::on_telegram(ZT_Addr_Tgm tgm)
{
    // Counting runs only between update_running, which sets the expected number, and
    // update_finished, which clears it. With 200 expected and 50 received the bar shows 50 / 2.0 =
    // 25. Telegrams beyond the expected number no longer move it, and the test for more than 0
    // also keeps the division valid.
    if (m_tgm_expected > 0) {
        ++m_tgm_received;
        if (m_tgm_expected >= m_tgm_received)
            m_views.progress->setValue(int(float(m_tgm_received) / (float(m_tgm_expected) / 100.0f)));
    }
    m_views.dock_address->on_telegram(tgm);
    m_views.hardware_form->on_telegram(tgm);
    m_views.gui_form->on_telegram(tgm);
    m_views.logic_form->on_telegram(tgm);
    m_views.logger_form->on_telegram(tgm);
}

void ZT_Dev_Online::keep_alive()
{
    // Going offline stops the timer, and the next call while online arms it anew, so a new
    // connection does not inherit a half-run interval.
    if (!m_w.m_online) {
        m_keep_alive.stop();
    } else {
        if (!m_keep_alive.running())
            m_keep_alive.arm(k_keep_alive_ticks, k_keep_alive_ticks);
        if (m_keep_alive.tick() && g_network_client)
            g_network_client->send_cmd(zt_msg::k_keep_alive);
    }
}

// ---- Messages ----

void ZT_Dev_Online::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    if (!msg)
        return;
    const unsigned int id = msg->id;
    // A row's handler runs before the fan-out below, so the editors see the project and the flags
    // already changed by the message. An id without a row goes to the editors too, but only after
    // log-in. A message stopped by its gate reaches nobody.
    if (const Rows::Row *row = Rows::find(id)) {
        if (!Rows::passes(*this, row->gate)) {
            TRACE(2, k_dev_online_trace, "FORGEL_MAIN_DEV::ON_MESSAGE: %u ignored (not logged in, or a relay answer out of place)\n",
                  id);
            return;
        }
        row->act(*this, msg, data);
    } else if (!m_logged_in && id != zt_msg::k_local_disconnected) {
        TRACE(2, k_dev_online_trace, "FORGEL_MAIN_DEV::ON_MESSAGE: %u before log-in ignored\n", id);
        return;
    }
    m_views.hardware_form->on_message(msg, data);
    m_views.gui_form->on_message(msg, data);
    m_views.logic_form->on_message(msg, reinterpret_cast<const char *>(data));
    m_views.logger_form->on_message(msg, data);
    m_views.dock_diag->on_message(msg, data);
    m_views.bootproject->on_controller_msg(msg, data);
    if (m_dlg_target_info)
        m_dlg_target_info->on_controller_msg(msg, data);
}

bool ZT_Dev_Online::Rows::passes(const D &w, Gate gate)
{
    switch (gate) {
    case always:
    case login_phase:
        return true;
    case relay_phase:
        // Relay answers count only while the log-in is still open and the client's current route
        // goes through the relay; on a direct route they are ignored.
        return !w.m_logged_in && g_network_client && g_network_client->route().m_use_zt_dns_svr != 0;
    case logged_in:
        return w.m_logged_in;
    }
    return false;
}

void ZT_Dev_Online::Rows::settings_record(D &w, CZT_Network_Msg *msg, unsigned char *data)
{
    if (!has_payload(msg, data) || !g_project_store)
        return;
    int n = 0;
    const ZT_Settings_Info *rows = zt_settings_family(&n);
    for (int i = 0; i < n; ++i)
        if (rows[i].msg_id == int(msg->id) && rows[i].member) {
            // The family's row names the store member for this id, so a new settings record needs
            // a row there and no code here. A row without a member changes nothing and sets no
            // mark.
            rows[i].member(*g_project_store).set_text(text(msg, data));
            mark(w);
            return;
        }
}

// Project records: each changes the open project at once; the group's end
// rebuilds its editor.
void ZT_Dev_Online::Rows::addr_record(D &w, CZT_Network_Msg *msg, unsigned char *data)
{
    ZT_Addr_Tree &tree = g_project_store->m_addr_tree;
    // The range test relies on the record ids lying together from main group to entry. Begin and
    // end messages carry no payload and must not be turned away for that.
    const bool record = msg->id >= zt_msg::k_addr_main_group && msg->id <= zt_msg::k_addr_entry;
    if (record && !O::has_payload(msg, data))
        return;
    switch (msg->id) {
    case zt_msg::k_addr_begin:
        // The controller sends its tree as a whole, so the old one is emptied first; otherwise
        // addresses missing there would stay behind.
        tree.clear_addr_tree();
        break;
    case zt_msg::k_addr_main_group: {
        ZT_Addr_HG hg;
        hg.set_text(O::text(msg, data));
        tree.add_or_update_addr_hg(hg);
        break;
    }
    case zt_msg::k_addr_middle_group: {
        ZT_Addr_MG mg;
        mg.set_text(O::text(msg, data));
        tree.add_or_update_addr_mg(mg);
        break;
    }
    case zt_msg::k_addr_entry: {
        ZT_Addr_Db db(0, 0, 0, QByteArray(), 0);
        db.set_text(O::text(msg, data));
        tree.add_or_update_addr_db(db);
        break;
    }
    default:
        // Reached by k_addr_end, the one id left in the table for this handler: the dock is
        // rebuilt once per group and not per record.
        w.m_views.dock_address->sync_tree(false);
        break;
    }
    O::mark(w);
}

void ZT_Dev_Online::Rows::gui_record(D &w, CZT_Network_Msg *msg, unsigned char *data)
{
    ZT_GUI_Page_List &pages = g_project_store->m_gui_pages;
    const bool record = msg->id == zt_msg::k_gui_page || msg->id == zt_msg::k_gui_control;
    // An empty page or control record is dropped before the mark, so it leaves the project
    // unmodified.
    if (record && !O::has_payload(msg, data))
        return;
    switch (msg->id) {
    case zt_msg::k_gui_begin:
        clear_gui_pages(pages);
        break;
    case zt_msg::k_gui_page: {
        ZT_GUI_Page page;
        page.set_text(O::text(msg, data));
        add_or_update_gui_page(pages, page);
        break;
    }
    case zt_msg::k_gui_control:
        add_or_update_gui_control(pages, ZT_GUI_Control(O::text(msg, data)));
        break;
    default:
        // k_gui_end: the pages and controls gathered since the begin message are shown in one go.
        w.m_views.gui_form->sync_pages(false);
        break;
    }
    O::mark(w);
}

void ZT_Dev_Online::Rows::logic_record(D &w, CZT_Network_Msg *msg, unsigned char *data)
{
    ZT_LOGIC_Page_List &pages = g_project_store->m_logic_pages;
    const bool record = msg->id == zt_msg::k_logic_page || msg->id == zt_msg::k_logic_control;
    if (record && !O::has_payload(msg, data))
        return;
    switch (msg->id) {
    case zt_msg::k_logic_begin:
        clear_logic_pages(pages);
        break;
    case zt_msg::k_logic_page:
        add_or_update_logic_page(pages, ZT_LOGIC_Page(O::text(msg, data)));
        break;
    case zt_msg::k_logic_control:
        add_or_update_logic_control(pages, ZT_LOGIC_Control(O::text(msg, data)));
        break;
    // The end needs its own case here, unlike in the other record handlers, because k_logic_block
    // also comes to this function and must not rebuild the editor.
    case zt_msg::k_logic_end:
        w.m_views.logic_form->sync_pages(false);
        break;
    default: // 523: the mark alone
        break;
    }
    O::mark(w);
}

void ZT_Dev_Online::Rows::logger_record(D &w, CZT_Network_Msg *msg, unsigned char *data)
{
    ZT_Settings_Logger &logger = g_project_store->m_settings_logger;
    const bool record = msg->id >= zt_msg::k_logger_settings && msg->id <= zt_msg::k_logger_view;
    if (record && !O::has_payload(msg, data))
        return;
    switch (msg->id) {
    case zt_msg::k_logger_begin:
        // Channels and views below are appended, not updated by key, so without this reset a
        // second transfer would double them.
        logger.reset();
        break;
    case zt_msg::k_logger_settings:
        logger.set_text(O::text(msg, data));
        break;
    case zt_msg::k_logger_channel:
        logger.m_list_ch.append(ZT_Settings_Logger_CH(O::text(msg, data)));
        break;
    case zt_msg::k_logger_view:
        logger.m_list_view.append(ZT_Settings_Logger_View(O::text(msg, data)));
        break;
    default:
        w.m_views.logger_form->apply_settings(false);
        break;
    }
    O::mark(w);
}

void ZT_Dev_Online::Rows::login_ok(D &w, CZT_Network_Msg *, unsigned char *)
{
    O::close_connect_dialog(w);
    w.m_logged_in = true;
    // The controller answers with its project's identity, which leads through the project handler
    // to compare_project.
    if (!w.m_selecting_target)
        w.m_core.send_cmd(zt_msg::k_project_identity_request);
    if (dev_controller_version() >= k_dev_min_controller)
        O::progress(w, 10, ZT_Dev_Online::tr("Verbindung Ok, Empfange Daten..."));
}

void ZT_Dev_Online::Rows::login_refused(D &w, CZT_Network_Msg *, unsigned char *)
{
    O::close_connect_dialog(w);
    // Deferred so that on_message finishes its fan-out first. The window is the timer's context
    // object, so the call is dropped if the window is gone by then.
    QTimer::singleShot(k_dev_defer_ms, &w.m_w, [&w] { w.logon_error(); });
}

void ZT_Dev_Online::Rows::transfer_end(D &w, CZT_Network_Msg *, unsigned char *)
{
    w.m_views.progress->hide();
}

void ZT_Dev_Online::Rows::file_reply(D &w, CZT_Network_Msg *msg, unsigned char *data)
{
    w.m_views.progress->hide();
    // A reply must be longer than the name field. One of 255 bytes or less holds no content and is
    // ignored once the progress dialog is hidden.
    if (!data || msg->size <= unsigned(k_dev_file_name_field))
        return;
    const char *bytes = reinterpret_cast<const char *>(data);
    const QByteArray field(bytes, k_dev_file_name_field);
    // The name ends at its first zero byte; a name that fills the field has none and is taken
    // whole.
    const int end = field.indexOf('\0');
    w.m_str_requested_file = QString::fromUtf8(end < 0 ? field : field.left(end));
    // A copy, since the deferred call runs after this message's handling is over. A reply of 1255
    // bytes gives 1000 bytes of content.
    w.m_requested_file_content = QByteArray(bytes + k_dev_file_name_field, int(msg->size) - k_dev_file_name_field);
    QTimer::singleShot(k_dev_defer_ms, &w.m_w, [&w] { w.store_requested_file(); });
}

void ZT_Dev_Online::Rows::file_failed(D &w, CZT_Network_Msg *, unsigned char *)
{
    zt_open_box(&w.m_w, QMessageBox::Critical, ZT_Dev_Online::tr("Fehler beim Download der Datei."));
}

void ZT_Dev_Online::Rows::file_announce(D &w, CZT_Network_Msg *msg, unsigned char *data)
{
    if (!O::has_payload(msg, data))
        return;
    // The text is "name;bytes": "demo.ztp;2500" is shown as demo.ztp, 2.5 kB. Any other number of
    // parts leaves the label unchanged.
    const QList<QByteArray> parts = O::text(msg, data).split(';');
    if (parts.size() != 2)
        return;
    const double kbyte = zt_strtod(parts.at(1).constData(), parts.at(1).size()) / 1000.0;
    O::progress(w, 60,
                ZT_Dev_Online::tr("Datei: %1, %2 kB")
                    .arg(QString::fromUtf8(parts.at(0)), QString::number(kbyte, 'g', 6)));
}

void ZT_Dev_Online::Rows::sysinfo(D &w, CZT_Network_Msg *msg, unsigned char *data)
{
    if (!O::has_payload(msg, data) || !g_project_store)
        return;
    g_project_store->m_sysinfo.set_text(O::text(msg, data));
    // The check needs the version just stored by set_text. A controller newer than this program is
    // logged out straight away.
    if (!w.check_version(true))
        w.logout();
}

void ZT_Dev_Online::Rows::update_running(D &w, CZT_Network_Msg *msg, unsigned char *data)
{
    w.m_tgm_received = 0;
    w.m_tgm_expected = 0;
    // The expected telegram count comes as four bytes, lowest first: 44, 1, 0, 0 gives 300. Each
    // byte is widened to unsigned before the shift, so the top one cannot run into a sign bit. A
    // shorter payload leaves 0, and on_telegram then does not count.
    if (data && msg->size >= 4)
        w.m_tgm_expected = int(quint32(data[0]) | quint32(data[1]) << 8 | quint32(data[2]) << 16 |
                               quint32(data[3]) << 24);
    O::progress(w, 10, ZT_Dev_Online::tr("Aktualisierung..."));
    w.m_views.progress->show();
}

void ZT_Dev_Online::Rows::update_finished(D &w, CZT_Network_Msg *, unsigned char *)
{
    w.m_tgm_expected = 0;
    w.m_tgm_received = 0;
    // The editors go online only here, after the first values have arrived, and not at the log-in;
    // on_connect takes them offline again.
    w.m_views.hardware_form->on_connect(true);
    w.m_views.gui_form->set_online(true);
    w.m_views.logic_form->set_online(true);
    w.m_views.logger_form->set_online(true);
    w.m_views.dock_diag->on_connect(true);
    w.m_views.progress->setValue(100);
}

void ZT_Dev_Online::Rows::command_done(D &w, CZT_Network_Msg *, unsigned char *)
{
    // An open boot project dialog gets the same message in the fan-out, so neither the cursor nor
    // a box is handled here.
    if (w.m_views.bootproject->isVisible())
        return;
    pop_wait_cursor();
    zt_open_box(&w.m_w, QMessageBox::Information, ZT_Dev_Online::tr("Befehl erfolgreich ausgeführt."));
}

void ZT_Dev_Online::Rows::command_failed(D &w, CZT_Network_Msg *msg, unsigned char *data)
{
    pop_wait_cursor();
    zt_open_box(&w.m_w, QMessageBox::Information,
                ZT_Dev_Online::tr("Fehler beim Ausführen des Befehls: ") + from_local8bit(O::text(msg, data)));
}

void ZT_Dev_Online::Rows::project(D &w, CZT_Network_Msg *msg, unsigned char *data)
{
    if (dev_controller_version() < k_dev_min_controller || w.m_selecting_target)
        return;
    // Kept in a member for the deferred comparison. A later identity replaces an earlier one that
    // has not been compared yet.
    w.m_project_remote = ZT_Project(O::text(msg, data));
    QTimer::singleShot(k_dev_defer_ms, &w.m_w, [&w] { w.compare_project(); });
}

void ZT_Dev_Online::Rows::online_on(D &w, CZT_Network_Msg *, unsigned char *)
{
    w.m_w.m_online = true;
}

void ZT_Dev_Online::Rows::online_off(D &w, CZT_Network_Msg *, unsigned char *)
{
    w.m_w.m_online = false;
}

void ZT_Dev_Online::Rows::relay_not_registered(D &w, CZT_Network_Msg *, unsigned char *)
{
    O::close_connect_dialog(w);
    zt_open_box(&w.m_w, QMessageBox::Information,
                ZT_Dev_Online::tr("Steuerung nicht am tarnovalis online Server angemeldet."));
    if (g_network_client)
        g_network_client->close_connection();
}

void ZT_Dev_Online::Rows::relay_reachable(D &w, CZT_Network_Msg *, unsigned char *)
{
    ZT_Routes::_route *route = g_project_store ? g_project_store->m_routes.get_default_route() : nullptr;
    if (!route) {
        zt_open_box(&w.m_w, QMessageBox::Information, ZT_Dev_Online::tr("Feler default Route"));
        return;
    }
    // The relay has found the controller, so the real log-in goes out now. m_logged_in stays false
    // until login_ok answers it.
    w.m_core.send_text(zt_msg::k_login_workbench, route->serialize());
    O::close_connect_dialog(w);
    O::progress(w, 5, ZT_Dev_Online::tr("Verbindung Ok, warte auf Login..."));
}

const ZT_Dev_Online::Rows::Row *ZT_Dev_Online::Rows::find(unsigned int id)
{
    using namespace zt_msg;
    static const Row rows[] = {
        {k_login_ok, login_phase, login_ok},
        {k_login_refused, login_phase, login_refused},
        {k_relay_not_registered, relay_phase, relay_not_registered},
        {k_relay_reachable, relay_phase, relay_reachable},
        {k_local_disconnected, always, online_off},
        {k_transfer_end, logged_in, transfer_end},
        {k_file_reply, logged_in, file_reply},
        {k_file_request_failed, logged_in, file_failed},
        {k_file_announce, logged_in, file_announce},
        {k_sysinfo, logged_in, sysinfo},
        {k_update_running, logged_in, update_running},
        {k_update_finished, logged_in, update_finished},
        {k_command_done, logged_in, command_done},
        {k_command_failed, logged_in, command_failed},
        {k_project, logged_in, project},
        {k_online, logged_in, online_on},
        {k_online_also, logged_in, online_on},
        {k_online_confirm, logged_in, online_on},
        {k_addr_begin, logged_in, addr_record},
        {k_addr_main_group, logged_in, addr_record},
        {k_addr_middle_group, logged_in, addr_record},
        {k_addr_entry, logged_in, addr_record},
        {k_addr_end, logged_in, addr_record},
        {k_gui_begin, logged_in, gui_record},
        {k_gui_page, logged_in, gui_record},
        {k_gui_control, logged_in, gui_record},
        {k_gui_end, logged_in, gui_record},
        {k_logic_begin, logged_in, logic_record},
        {k_logic_page, logged_in, logic_record},
        {k_logic_control, logged_in, logic_record},
        {k_logic_block, logged_in, logic_record},
        {k_logic_end, logged_in, logic_record},
        {k_logger_begin, logged_in, logger_record},
        {k_logger_settings, logged_in, logger_record},
        {k_logger_channel, logged_in, logger_record},
        {k_logger_view, logged_in, logger_record},
        {k_logger_end, logged_in, logger_record},
    };
    // The table is searched first, so a fixed row wins over a settings record with the same id.
    for (const Row &row : rows)
        if (row.id == id)
            return &row;
    // The settings records: every row of the settings family by its id.
    static const Row settings{0, logged_in, &ZT_Dev_Online::Rows::settings_record};
    // One shared row serves all settings ids. Its own id of 0 is never compared; settings_record
    // finds the member by the message's id. It is static, so the returned pointer stays valid.
    int n = 0;
    const ZT_Settings_Info *family = zt_settings_family(&n);
    for (int i = 0; i < n; ++i)
        if (family[i].msg_id == int(id))
            return &settings;
    // Null means no handler: on_message then passes the message on to the editors if logged in.
    return nullptr;
}

// ---- Deferred handlers ----

void ZT_Dev_Online::logon_error()
{
    m_logon_retry->slot_cmd_Logon_Error();
}

bool ZT_Dev_Online::Rows::ask_load_or_overwrite(D &w, const QString &text, const QString &overwrite,
                                                QMessageBox::ButtonRole load_role, bool *load)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("tarnovalis"), text, QMessageBox::NoButton, &w.m_w);
    box.setTextFormat(Qt::PlainText);
    QPushButton *from = box.addButton(ZT_Dev_Online::tr("Aus Steuerung laden"), load_role);
    QPushButton *to = box.addButton(overwrite, QMessageBox::AcceptRole);
    box.addButton(ZT_Dev_Online::tr("Abbrechen"), QMessageBox::RejectRole);
    box.exec();
    *load = box.clickedButton() == from;
    // False stands for cancelling; *load is false then as well, so callers look at the result
    // first.
    return *load || box.clickedButton() == to;
}

void ZT_Dev_Online::compare_project()
{
    // A comparison asked for while another guarded dialog is open is dropped, not queued.
    if (m_cmd_guard || !g_project_store)
        return;
    m_cmd_guard = true;
    // Copied, because the boxes below run their own event loop, in which a new identity message
    // can replace m_project_remote.
    const ZT_Project remote = m_project_remote;
    const ZT_Project &local = g_project_store->m_project;
    bool load = false;
    bool chosen = false;
    // Three cases in this order: another project, local newer, controller newer. With the same
    // identity, local time 1200 against 1000 asks to overwrite, 1000 against 1200 offers both
    // directions, and equal times without unsaved edits ask nothing. Unsaved edits count as local
    // newer, whatever the times say.
    if (remote.m_str_gud != local.m_str_gud) {
        m_views.progress->setValue(100);
        chosen = Rows::ask_load_or_overwrite(
            *this, tr("Projekt an der Steuerung entspricht nicht dem geöffnetem Projekt!"),
            tr("Auf Steuerung Überschreiben"), QMessageBox::RejectRole, &load);
        if (chosen && !load)
            chosen = m_w.ask(tr("Projekt auf Steuerung überschreiben?"), QMessageBox::Yes | QMessageBox::No) ==
                     QMessageBox::Yes;
    } else if (remote.m_tm_modified < local.m_tm_modified || m_w.is_modified()) {
        m_views.progress->setValue(100);
        chosen = m_w.ask(tr("Lokales Projekt neuer als an der Steuerung, auf Steuerung überschreiben?"),
                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    } else if (local.m_tm_modified < remote.m_tm_modified) {
        m_views.progress->setValue(100);
        const auto when = [](qint64 t) {
            return QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("hh:mm:ss dd.MM.yyyy"));
        };
        const QString text = QStringLiteral("%1\nSteuerung RAM:\t%2\nProjekt lokal:\t\t%3")
                                 .arg(tr("Projekt auf Zielsystem ist neuer als das aktuell geöffnete!"),
                                      when(remote.m_tm_modified), when(local.m_tm_modified));
        chosen = Rows::ask_load_or_overwrite(*this, text, tr("Auf Steuerung überschreiben"), QMessageBox::AcceptRole,
                                             &load);
        if (chosen && !load)
            chosen = m_w.ask(tr("Projekt auf Steuerung überschreiben?"), QMessageBox::Yes | QMessageBox::No) ==
                     QMessageBox::Yes;
    }
    if (chosen && load)
        download_project_auto();
    else if (chosen)
        Rows::upload_whole_project(*this);
    // Sent whatever was chosen, also after a cancel and when both sides are equal.
    m_core.send_cmd(zt_msg::k_values_request);
    m_cmd_guard = false;
}

void ZT_Dev_Online::store_requested_file()
{
    if (m_cmd_guard || !g_project_store)
        return;
    m_cmd_guard = true;
    // Frees the guard at every return below, so a cancelled name or a failed write does not block
    // later comparisons and downloads.
    struct Release {
        bool &guard;
        ~Release() { guard = false; }
    } release{m_cmd_guard};

    QString proposal = m_str_requested_file;
    // The boot file's fixed name says nothing about the project, so the open project's file name
    // is proposed, or "boot_project" when there is none. Other files keep the name the controller
    // sent.
    if (QFileInfo(m_str_requested_file).baseName().toLower() == QLatin1String("tarno_valis_boot_project")) {
        proposal = QFileInfo(QString::fromUtf8(g_project_store->project_path())).baseName();
        if (proposal.isEmpty())
            proposal = QStringLiteral("boot_project");
    }
    bool ok = false;
    QString typed = QInputDialog::getText(&m_w, tr("Datei speichern"), tr("Name:"), QLineEdit::Normal, proposal, &ok);
    if (!ok || typed.isEmpty())
        return;
    // The ending is optional when typing: "demo" becomes "demo.ztp".
    if (!typed.contains(QLatin1String(".ztp")))
        typed += QLatin1String(".ztp");
    // The name stays a name inside the working folder.
    QString name;
    const ZT_Name_Read read = zt_read_project_name(typed, false, &name);
    if (read != ZT_Name_Read::ok) {
        m_w.notice(zt_name_refusal(read));
        return;
    }
    // Joined without a separator, so working_folder() has to end with one.
    const QString target = m_w.project_host()->working_folder() + name;

    // The download closes the open project: it goes on only once the
    // project's edits are in its file, asked as Ctrl+S asks.
    if (g_project_store->is_project_open() && !m_project.write(false)) {
        TRACE(1, k_dev_online_trace, "FORGEL_MAIN_DEV: open project not saved, download stopped\n");
        return;
    }
    // The file the project is in now (another name may have been chosen):
    // its routes go into the download.
    const QString old_path = m_project.path();
    if (QFileInfo::exists(target) &&
        m_w.ask(tr("Lokales Projekt überschreiben?"), QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;

    pop_wait_cursor();
    // Lets the closed dialogs disappear from the screen, for at most 100 ms. Socket events are
    // held back, so no controller message is handled in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers, 100);
    // Records change the open project as they arrive, so the link is cut before the project is
    // exchanged.
    if (g_network_client)
        g_network_client->close_connection();

    // The way back after a failure: loads the former file if there was one and brings the views in
    // line with the store. The modified mark goes, because the edits were written to that file
    // above.
    const auto reopen_old = [this, &old_path]() {
        if (!old_path.isEmpty() && g_project_store->load(old_path.toUtf8()))
            g_project_store->m_project.m_str_filename = g_project_store->project_path();
        m_w.sync_all(false);
        m_w.set_modified(false);
        m_w.update_title();
    };
    const auto critical = [this](const QString &text) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("tarnovalis"), text, QMessageBox::Ok, &m_w);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    // The open project is closed only right before its file may be
    // replaced: until then a failure leaves it open as it is.
    bool closed = false;
    QByteArray reason;
    const ZT_Download_Result result = zt_install_project_download(
        m_requested_file_content, target.toUtf8(), old_path.toUtf8(), &reason, [this, &closed] {
            g_project_store->close_project();
            m_w.sync_all(false);
            closed = true;
        });
    if (result != ZT_Download_Result::ok) {
        TRACE(1, k_dev_online_trace, "FORGEL_MAIN_DEV: download not taken: %s %s\n", zt_download_result_text(result),
              reason.constData());
        // Only needed when the callback ran. After an earlier failure the old project is still
        // open, and loading it again would be pointless.
        if (closed)
            reopen_old();
        QString text = tr("Fehler beim Speichern der Datei.");
        if (!reason.isEmpty())
            text += QLatin1Char('\n') + QString::fromUtf8(reason);
        critical(text);
        return;
    }
    m_w.set_modified(false);
    if (!g_project_store->load(target.toUtf8())) {
        // Read before reopen_old, whose own load may replace the store's last error.
        const QString error = QString::fromUtf8(g_project_store->get_last_error());
        reopen_old();
        critical(tr("Fehler beim Öffnen der Datei: ") + error);
        return;
    }
    g_project_store->m_project.m_str_filename = g_project_store->project_path();
    // The remembered project changes only after the new file has loaded, so a failed download
    // leaves the former one remembered.
    m_project.remember(m_project.path());
    m_w.sync_all(false);
    m_w.set_modified(false);
    m_w.update_title();
    pop_wait_cursor();
}
