// The local controller server as a service of the desktop session: a
// systemd user unit "tarnovalis-service-V2.service" written by us and driven
// through "systemctl --user" (argument lists, bounded waits). The seven
// operations keep no state between calls and trace with module 2.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class ZT_Service_Control {
public:
    // Start types and states as the window's commands use them.
    enum { k_start_auto = 2, k_start_disabled = 4 };
    enum { k_state_none = 0, k_state_stopped = 1, k_state_start_pending = 2, k_state_stop_pending = 3,
           k_state_running = 4 };

    // systemctl: the programme (a name is looked up in PATH); unit_folder:
    // where the unit file lies (empty: the user's systemd folder).
    explicit ZT_Service_Control(const QString &systemctl = QStringLiteral("systemctl"),
                                const QString &unit_folder = QString(), int wait_ms = 10000);
    virtual ~ZT_Service_Control() = default;

    static const char *service_name() { return "tarnovalis-service-V2"; }
    QString unit_file() const;

    // Both paths in the local 8-bit encoding; true when the unit was created.
    virtual bool service_install(const QByteArray &program, const QByteArray &working_dir);
    // false for a missing unit (no trace).
    virtual bool service_delete();
    // Enables, then starts without waiting; false when running or pending.
    virtual bool service_start();
    // true when not running or the stop request was accepted.
    virtual bool service_stop();
    // k_start_auto enables the unit, k_start_disabled disables it.
    virtual bool service_set_start_type(int start_type);
    // 1 stopped, 2 starting, 3 stopping, 4 running; 0 missing or unreadable
    // (traced).
    virtual int service_state();
    virtual bool service_exists();

    // The unit file's text for these arguments.
    static QByteArray unit_text(const QStringList &arguments);
    // One word of a command line quoted by systemd's rules.
    static QByteArray quote_word(const QString &word);
    // ActiveState to the state number (0 for an unknown one).
    static int map_active_state(const QByteArray &state);

private:
    bool manager_available() const;
    // Runs systemctl --user with the arguments; true on exit code 0.
    bool run(const QStringList &arguments, QByteArray *output = nullptr) const;
    // ActiveState through systemctl; false when it cannot be read.
    bool query_state(int *state) const;
    // The manager, the unit and its state, each failure traced.
    bool open_service(int *state) const;

    QString m_systemctl;
    QString m_unit_folder;
    int m_wait_ms;
};
