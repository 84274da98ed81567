/*
 * Manages one systemd user unit by writing its file and running systemctl as a child process.
 * Installing builds the unit text, saves it, reloads the manager and leaves the unit disabled;
 * starting enables it first. Start, stop, start type and state query share one opening check,
 * which wants the manager, the unit file and a readable state in that order. No state is kept
 * between calls, so each answer comes from the disk and from systemctl, and calls block until
 * systemctl ends or the wait runs out.
 */
#include "workbench/zt_service_control.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include "tarno_valis_common/zt_trace.h"

namespace {

constexpr unsigned k_module = 2; // "SERVER"
constexpr int k_err = 1;
constexpr int k_msg = 0;

QString unit_name() { return QLatin1String(ZT_Service_Control::service_name()) + QLatin1String(".service"); }

} // namespace

ZT_Service_Control::ZT_Service_Control(const QString &systemctl, const QString &unit_folder, int wait_ms)
    : m_systemctl(systemctl), m_unit_folder(unit_folder), m_wait_ms(wait_ms)
{
    // An empty folder becomes "systemd/user" below the user's configuration folder, one of the
    // places where the user manager looks for units.
    if (m_unit_folder.isEmpty())
        m_unit_folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                        QLatin1String("/systemd/user");
}

QString ZT_Service_Control::unit_file() const { return m_unit_folder + QLatin1Char('/') + unit_name(); }

// Escapes byte by byte over UTF-8. Percent and dollar signs are doubled because systemd expands
// specifiers and variables in ExecStart even inside quotes: 50%$A becomes "50%%$$A", quotes
// included. An empty word yields a pair of quotes and so stays an argument of its own.
QByteArray ZT_Service_Control::quote_word(const QString &word)
{
    QByteArray out("\"");
    for (const char c : word.toUtf8()) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the test for control
        // characters below; unsigned, they reach the output unchanged.
        const unsigned char u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '%':
            out += "%%";
            break;
        case '$':
            out += "$$";
            break;
        default:
            if (u < 0x20 || u == 0x7f) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02x", u);
                out += hex;
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

QByteArray ZT_Service_Control::unit_text(const QStringList &arguments)
{
    QByteArray exec;
    for (const QString &a : arguments) {
        // A quoted word has at least its two quotes, so exec is empty only before the first
        // argument and no separator is lost.
        if (!exec.isEmpty())
            exec += ' ';
        exec += quote_word(a);
    }
    // Three restarts after failures, 5 s apart, then it stays down.
    QByteArray text;
    text += "[Unit]\n";
    text += "Description=" + QByteArray(service_name()) + "\n";
    // The burst counts the first start as well: 1 start + 3 restarts = 4. With an infinite
    // interval old starts never drop out of the count, so only a reset clears it.
    text += "StartLimitIntervalSec=infinity\n";
    text += "StartLimitBurst=4\n\n";
    text += "[Service]\n";
    text += "Type=simple\n";
    text += "ExecStart=" + exec + "\n";
    text += "Restart=on-failure\n";
    text += "RestartSec=5\n\n";
    text += "[Install]\n";
    text += "WantedBy=default.target\n";
    return text;
}

int ZT_Service_Control::map_active_state(const QByteArray &state)
{
    static const struct {
        const char *name;
        int state;
    } rows[] = {
        {"inactive", k_state_stopped},      {"failed", k_state_stopped},
        {"activating", k_state_start_pending}, {"deactivating", k_state_stop_pending},
        {"active", k_state_running},        {"reloading", k_state_running},
    };
    // systemctl ends its value with a newline; untrimmed, "active\n" would match no row and read
    // as 0 instead of 4.
    const QByteArray s = state.trimmed();
    for (const auto &row : rows)
        if (s == row.name)
            return row.state;
    return k_state_none;
}

bool ZT_Service_Control::manager_available() const
{
    // An absolute path is tested directly, anything else is searched in PATH. This shows only that
    // the programme exists, not that a user manager answers.
    if (QFileInfo(m_systemctl).isAbsolute())
        return QFileInfo(m_systemctl).isExecutable();
    return !QStandardPaths::findExecutable(m_systemctl).isEmpty();
}

// Blocks for up to the wait time twice, for start and finish, plus one second after a kill: about
// 21 s with the default 10000 ms. The output is left untouched when the start or the wait fails,
// but is filled even on a non-zero exit code.
bool ZT_Service_Control::run(const QStringList &arguments, QByteArray *output) const
{
    QProcess p;
    // Keeps warnings on standard error out of the output, which is matched as a whole word.
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(m_systemctl, QStringList{QStringLiteral("--user")} + arguments, QIODevice::ReadOnly);
    if (!p.waitForStarted(m_wait_ms))
        return false;
    if (!p.waitForFinished(m_wait_ms)) {
        p.kill();
        p.waitForFinished(1000);
        return false;
    }
    if (output)
        *output = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool ZT_Service_Control::query_state(int *state) const
{
    QByteArray out;
    if (!run({QStringLiteral("show"), QStringLiteral("--property=ActiveState"), QStringLiteral("--value"), unit_name()},
             &out))
        return false;
    *state = map_active_state(out);
    // An unknown state word counts as a failed read, so after success the state is 1 to 4.
    return *state != k_state_none;
}

bool ZT_Service_Control::open_service(int *state) const
{
    if (!manager_available()) {
        TRACE(k_err, k_module, "ERROR - OPENSCMANAGER\n");
        return false;
    }
    // Must come before the query: systemctl reports a unit it does not know as "inactive", which
    // would read as stopped.
    if (!QFileInfo::exists(unit_file())) {
        TRACE(k_err, k_module, "OPENSERVICE FAILED\n");
        return false;
    }
    if (!query_state(state)) {
        TRACE(k_err, k_module, "QUERYSERVICESTATUSEX FAILED\n");
        return false;
    }
    return true;
}

bool ZT_Service_Control::service_exists()
{
    return manager_available() && QFileInfo::exists(unit_file());
}

bool ZT_Service_Control::service_delete()
{
    TRACE(k_msg, k_module, "SERVICE_DELETE...\n");
    if (!manager_available()) {
        TRACE(k_err, k_module, "ERROR OPENSCMANAGER\n");
        return false;
    }
    if (!QFileInfo::exists(unit_file()))
        return false;
    // The link of the enabled unit goes first, or it would dangle.
    run({QStringLiteral("disable"), unit_name()});
    if (!QFile::remove(unit_file())) {
        TRACE(k_err, k_module, "ERROR_ACCESS_DENIED\n");
        return false;
    }
    // Makes the manager drop the definition it still holds in memory. The result is not used; the
    // removed file decides the success.
    run({QStringLiteral("daemon-reload")});
    TRACE(k_msg, k_module, "SERVICE_DELETE - OK\n");
    return true;
}

bool ZT_Service_Control::service_install(const QByteArray &program, const QByteArray &working_dir)
{
    // Clears an earlier unit first; false is normal here, as on a first install there is none.
    // This precedes the path check, so the earlier unit is removed even if the new path is
    // refused.
    service_delete();
    TRACE(k_msg, k_module, "SERVICE_INSTALL...\n");
    if (!manager_available()) {
        TRACE(k_err, k_module, "ERROR - OPENSCMANAGER\n");
        return false;
    }
    const QString exe = QFile::decodeName(program);
    if (!QFileInfo(exe).isAbsolute()) {
        TRACE(k_err, k_module, "ERROR_INVALID_PARAMETER\n");
        return false;
    }
    const QByteArray text = unit_text(
        {exe, QStringLiteral("-w"), QFile::decodeName(working_dir), QStringLiteral("-service")});
    if (!QDir().mkpath(m_unit_folder)) {
        TRACE(k_err, k_module, "ERROR_ACCESS_DENIED\n");
        return false;
    }
    QSaveFile f(unit_file());
    // The save file writes to a temporary one and replaces the unit on commit. A short write skips
    // the commit, so no partial unit appears under the final name.
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size() || !f.commit()) {
        TRACE(k_err, k_module, "ERROR_ACCESS_DENIED\n");
        return false;
    }
    // Existence is judged by the file alone, so a unit the manager did not load is taken away
    // again.
    if (!run({QStringLiteral("daemon-reload")})) {
        QFile::remove(unit_file());
        TRACE(k_err, k_module, "UNKNOWN ERROR\n");
        return false;
    }
    TRACE(k_msg, k_module, "SERVICE_INSTALL - OK\n");
    // Comes last because it needs the file in place and the unit loaded. Its outcome does not
    // change the result of the install.
    service_set_start_type(k_start_disabled);
    return true;
}

bool ZT_Service_Control::service_set_start_type(int start_type)
{
    TRACE(k_msg, k_module, "SERVICE_STARTUPTYPE...\n");
    int state = 0;
    if (!open_service(&state))
        return false;
    // Any start type other than 2 and 4 leaves the verb null and fails in the next test before
    // systemctl is run.
    const char *verb = start_type == k_start_auto ? "enable" : start_type == k_start_disabled ? "disable" : nullptr;
    if (!verb || !run({QLatin1String(verb), unit_name()})) {
        TRACE(k_err, k_module, "CHANGESERVICECONFIG FAILED\n");
        return false;
    }
    TRACE(k_err, k_module, "CHANGESERVICECONFIG SUCCESSFULLY\n");
    return true;
}

bool ZT_Service_Control::service_start()
{
    service_set_start_type(k_start_auto);
    TRACE(k_msg, k_module, "SERVICE_START...\n");
    int state = 0;
    if (!open_service(&state))
        return false;
    // A unit that is still stopping may be started too; only running and starting are refused.
    if (state != k_state_stopped && state != k_state_stop_pending) {
        TRACE(k_err, k_module, "CANNOT START THE SERVICE BECAUSE IT IS ALREADY RUNNING\n");
        return false;
    }
    // A unit that gave up after its restarts starts afresh.
    run({QStringLiteral("reset-failed"), unit_name()});
    // Returns once the job is queued, so success means accepted, not running; service_state tells
    // how it went on.
    if (!run({QStringLiteral("start"), QStringLiteral("--no-block"), unit_name()})) {
        TRACE(k_err, k_module, "START ERVICE FAILED\n");
        return false;
    }
    TRACE(k_err, k_module, "SERVICE START PENDING...\n");
    return true;
}

bool ZT_Service_Control::service_stop()
{
    int state = 0;
    if (!open_service(&state))
        return false;
    // Stopped or already stopping is what the caller wanted, hence true without a request.
    if (state != k_state_running && state != k_state_start_pending) {
        TRACE(k_err, k_module, "CANNOT STOP THE SERVICE BECAUSE IT IS NOT RUNNING\n");
        return true;
    }
    if (!run({QStringLiteral("stop"), QStringLiteral("--no-block"), unit_name()})) {
        TRACE(k_err, k_module, "CANNOT STOP THE SERVICE BECAUSE\n");
        return false;
    }
    // Only whether the state can be read matters here; the unit may still be stopping.
    if (!query_state(&state)) {
        TRACE(k_err, k_module, "QUERYSERVICESTATUSEX FAILED...\n");
        return false;
    }
    return true;
}

int ZT_Service_Control::service_state()
{
    // A missing manager or unit is traced like every failed open.
    int state = 0;
    return open_service(&state) ? state : k_state_none;
}
