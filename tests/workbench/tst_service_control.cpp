/*
 * Drives ZT_Service_Control through install, start, stop, delete and state queries against a shell
 * script that takes the place of systemctl. Script and tests share a temporary folder: the script
 * logs its calls there and reads the unit state and the refusals that a test has placed as files.
 * The tests compare return values, the order of the logged calls, the unit file and the trace
 * lines on standard output. Most start with install(), which also clears the log, so that only the
 * calls of the step under test remain. The folder and the control object are made anew for each
 * test and data row.
 */
#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include "support/fake_stdout.h"
#include "support/test_registry.h"
#include "workbench/zt_service_control.h"

// A systemctl that appends each call's arguments as one line to "calls",
// answers "show" from the file "state" and fails a verb when a file
// "refuse_<verb>" exists; start and stop change "state".
static const char k_fake_systemctl[] = R"(#!/bin/sh
d=$(dirname "$0")
echo "$*" >> "$d/calls"
[ -f "$d/refuse_$2" ] && exit 1
case "$2" in
  show) if [ -f "$d/state" ]; then cat "$d/state"; else echo inactive; fi ;;
  start) echo active > "$d/state" ;;
  stop) echo inactive > "$d/state" ;;
esac
exit 0
)";

class Tst_Service_Control : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void install_writes_unit_and_disables();
    void arguments_quoted_data();
    void arguments_quoted();
    void start_data();
    void start();
    void stop_data();
    void stop();
    void delete_unit();
    void state_mapping_data();
    void state_mapping();
    void refused_start_type();
    void without_systemctl();
    void missing_unit_state_traced();

private:
    QStringList calls() const;
    void write(const QString &name, const QByteArray &text) const;
    void install();
    ZT_Service_Control *control() const { return m_control; }

    // Both objects are created in init() and deleted in cleanup(), so they are valid only while a
    // test runs.
    QTemporaryDir *m_dir = nullptr;
    ZT_Service_Control *m_control = nullptr;
};

void Tst_Service_Control::init()
{
    m_dir = new QTemporaryDir;
    // The script finds its files beside itself through $0 and takes the verb from the second
    // argument, so it relies on "--user" coming first.
    write(QStringLiteral("systemctl"), k_fake_systemctl);
    // A newly written file has no execute permission, and without it the script could not be
    // started as a program.
    QFile(m_dir->filePath(QStringLiteral("systemctl")))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The "units" folder is only named here, not created, so every test begins without an
    // installed unit.
    m_control = new ZT_Service_Control(m_dir->filePath(QStringLiteral("systemctl")),
                                       m_dir->filePath(QStringLiteral("units")), 5000);
}

void Tst_Service_Control::cleanup()
{
    delete m_control;
    delete m_dir;
}

// A trace line: level and module before the tab of the pattern, the text
// after the time stamp.
static bool traced(const tt::Fake_Stdout &out, const QByteArray &pattern)
{
    const int tab = pattern.indexOf('\t');
    // "ERR:SERVER\tOPENSERVICE FAILED" splits into the head "ERR:SERVER" and the text "OPENSERVICE
    // FAILED". A line matches if it starts with the head and, once trimmed, ends with the text, so
    // the time stamp between them does not matter. Without a tab the head is empty and only the
    // end of the line counts.
    const QByteArray head = tab < 0 ? QByteArray() : pattern.left(tab);
    const QByteArray text = tab < 0 ? pattern : pattern.mid(tab + 1);
    for (const QByteArray &line : out.text().split('\n'))
        if (line.startsWith(head) && line.trimmed().endsWith(text))
            return true;
    return false;
}

QStringList Tst_Service_Control::calls() const
{
    // The log exists only once the script has run. An empty list therefore means that systemctl
    // was not called since the log was last removed.
    QFile f(m_dir->filePath(QStringLiteral("calls")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Each call ends with a line feed, so a plain split would add an empty last entry and break
    // the comparisons of whole lists.
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), QString::SkipEmptyParts);
}

void Tst_Service_Control::write(const QString &name, const QByteArray &text) const
{
    QFile f(m_dir->filePath(name));
    // Truncating lets a test replace an earlier state completely. The file is closed when f goes
    // out of scope, so the script reads the whole text afterwards.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

void Tst_Service_Control::install()
{
    QVERIFY(control()->service_install("/opt/tv/bin/tarno_valis_svr.exe", "/home/tv/work/"));
    // Dropping the log keeps the calls of the installation out of what the test compares later.
    QFile::remove(m_dir->filePath(QStringLiteral("calls")));
}

void Tst_Service_Control::install_writes_unit_and_disables()
{
    QVERIFY(!control()->service_exists());
    QVERIFY(control()->service_install("/opt/tv/bin/tarno_valis_svr.exe", "/home/tv/work/"));
    // No unit before: nothing to delete; then the unit, read in, disabled.
    QCOMPARE(calls(), QStringList({"--user daemon-reload",
                                   "--user show --property=ActiveState --value tarnovalis-service-V2.service",
                                   "--user disable tarnovalis-service-V2.service"}));
    QVERIFY(control()->service_exists());
    QFile f(control()->unit_file());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The start limit of 4 checked below is the first start plus three restarts. With an infinite
    // interval, systemd does not forget earlier starts as time passes.
    const QByteArray unit = f.readAll();
    QVERIFY(unit.contains(
        "\nExecStart=\"/opt/tv/bin/tarno_valis_svr.exe\" \"-w\" \"/home/tv/work/\" \"-service\"\n"));
    // Three restarts after failures, 5 s apart.
    for (const char *line : {"\nRestart=on-failure\n", "\nRestartSec=5\n", "\nStartLimitBurst=4\n",
                             "\nStartLimitIntervalSec=infinity\n", "\nWantedBy=default.target\n"})
        QVERIFY2(unit.contains(line), line);

    // Installing again deletes the old unit first.
    QFile::remove(m_dir->filePath(QStringLiteral("calls")));
    QVERIFY(control()->service_install("/opt/tv/bin/tarno_valis_svr.exe", "/srv/other/"));
    // The first two calls are the same pair that service_delete() makes in delete_unit(). The
    // second daemon-reload already belongs to the new installation, whose further calls are not
    // compared here.
    QCOMPARE(calls().mid(0, 3), QStringList({"--user disable tarnovalis-service-V2.service",
                                             "--user daemon-reload", "--user daemon-reload"}));
}

void Tst_Service_Control::arguments_quoted_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("word");
    QTest::newRow("blanks") << "/home/tv/Meine Projekte/" << QByteArray("\"/home/tv/Meine Projekte/\"");
    QTest::newRow("quotes") << "/home/tv/\"a\" b/" << QByteArray("\"/home/tv/\\\"a\\\" b/\"");
    // systemd expands % specifiers and $ variables in ExecStart, so both characters are doubled to
    // reach the server as single ones.
    QTest::newRow("percent") << "/home/tv/100%/" << QByteArray("\"/home/tv/100%%/\"");
    QTest::newRow("dollar") << "/home/$USER/" << QByteArray("\"/home/$$USER/\"");
    QTest::newRow("backslash") << "C:\\tv\\" << QByteArray("\"C:\\\\tv\\\\\"");
    // A raw line feed would end the ExecStart line in the unit file, so it is written as the
    // escape \x0a.
    QTest::newRow("line feed") << "/a\nb/" << QByteArray("\"/a\\x0ab/\"");
    // Letters outside ASCII are not escaped; ä stays as its two UTF-8 bytes c3 a4.
    QTest::newRow("umlaut") << QString::fromUtf8("/home/tv/Gärten/") << QByteArray("\"/home/tv/G\xc3\xa4rten/\"");
}

// Each argument reaches the server unchanged: one quoted word by systemd's
// rules, whatever its blanks and special characters.
void Tst_Service_Control::arguments_quoted()
{
    QFETCH(QString, folder);
    QFETCH(QByteArray, word);
    // The quoting is checked alone first and then inside the unit. The line feeds around the
    // expected ExecStart text make sure that the line holds nothing else.
    QCOMPARE(ZT_Service_Control::quote_word(folder), word);
    QVERIFY(control()->service_install("/opt/tv bin/tarno_valis_svr.exe", QFile::encodeName(folder)));
    QFile f(control()->unit_file());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("\nExecStart=\"/opt/tv bin/tarno_valis_svr.exe\" \"-w\" " + word +
                                 " \"-service\"\n"));
}

void Tst_Service_Control::start_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("start_sent");
    QTest::addColumn<QByteArray>("trace");
    const QByteArray pending = "SERVICE START PENDING...";
    const QByteArray running = "ERR:SERVER\tCANNOT START THE SERVICE BECAUSE IT IS ALREADY RUNNING";
    QTest::newRow("stopped") << QByteArray("inactive") << true << true << pending;
    QTest::newRow("failed") << QByteArray("failed") << true << true << pending;
    // A unit that is still stopping may be started again, whereas one that is still starting
    // counts as running.
    QTest::newRow("stopping") << QByteArray("deactivating") << true << true << pending;
    QTest::newRow("running") << QByteArray("active") << false << false << running;
    QTest::newRow("starting") << QByteArray("activating") << false << false << running;
}

// Enabled first, then started without waiting; a running unit fails.
void Tst_Service_Control::start()
{
    QFETCH(QByteArray, state);
    QFETCH(bool, ok);
    QFETCH(bool, start_sent);
    QFETCH(QByteArray, trace);
    install();
    // The state is written after install(), and the script changes it only on start and stop, so
    // service_start() finds exactly the state of the row.
    write(QStringLiteral("state"), state);
    tt::Fake_Stdout out;
    QCOMPARE(control()->service_start(), ok);
    QVERIFY2(traced(out, trace), out.text().constData());
    const QStringList c = calls();
    // These three calls are expected in every row, so a unit that is already running is enabled
    // too before the start fails.
    QCOMPARE(c.mid(0, 3), QStringList({"--user show --property=ActiveState --value tarnovalis-service-V2.service",
                                       "--user enable tarnovalis-service-V2.service",
                                       "--user show --property=ActiveState --value tarnovalis-service-V2.service"}));
    QCOMPARE(c.contains(QStringLiteral("--user start --no-block tarnovalis-service-V2.service")), start_sent);
}

void Tst_Service_Control::stop_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("stop_sent");
    QTest::addColumn<QByteArray>("trace");
    // Stopping a unit that is not running succeeds without a stop call, although an error line is
    // traced.
    QTest::newRow("not running") << QByteArray("inactive") << false << true << false
                                 << QByteArray("ERR:SERVER\tCANNOT STOP THE SERVICE BECAUSE IT IS NOT RUNNING");
    // An empty trace means that the output of this row is not checked.
    QTest::newRow("running") << QByteArray("active") << false << true << true << QByteArray();
    QTest::newRow("starting") << QByteArray("activating") << false << true << true << QByteArray();
    // The script logs a call before it refuses it, so the stop counts as sent although it fails.
    // The pattern has to be the end of the trimmed line, so no further text may follow "BECAUSE".
    QTest::newRow("refused") << QByteArray("active") << true << false << true
                             << QByteArray("ERR:SERVER\tCANNOT STOP THE SERVICE BECAUSE");
}

void Tst_Service_Control::stop()
{
    QFETCH(QByteArray, state);
    QFETCH(bool, refuse);
    QFETCH(bool, ok);
    QFETCH(bool, stop_sent);
    QFETCH(QByteArray, trace);
    install();
    write(QStringLiteral("state"), state);
    // For the script only the existence of the file matters, so it can be empty.
    if (refuse)
        write(QStringLiteral("refuse_stop"), "");
    tt::Fake_Stdout out;
    QCOMPARE(control()->service_stop(), ok);
    QVERIFY2(trace.isEmpty() || traced(out, trace), out.text().constData());
    QCOMPARE(calls().contains(QStringLiteral("--user stop --no-block tarnovalis-service-V2.service")), stop_sent);
}

void Tst_Service_Control::delete_unit()
{
    // A missing unit: false, systemctl not asked, no error traced.
    tt::Fake_Stdout out;
    QVERIFY(!control()->service_delete());
    QVERIFY(calls().isEmpty());
    QVERIFY(traced(out, "MSG:SERVER\tSERVICE_DELETE..."));
    QVERIFY(!out.text().contains("ERR:"));
    install();
    // Clearing the capture drops the lines of the first delete and of the installation, so the
    // "OK" must come from the second delete.
    out.clear();
    QVERIFY(control()->service_delete());
    QVERIFY(traced(out, "MSG:SERVER\tSERVICE_DELETE - OK"));
    // The unit is disabled before systemd reads its files again. The list is compared whole, so
    // any additional call fails the test.
    QCOMPARE(calls(), QStringList({"--user disable tarnovalis-service-V2.service", "--user daemon-reload"}));
    QVERIFY(!QFile::exists(control()->unit_file()));
    QVERIFY(!control()->service_exists());
    QVERIFY(!control()->service_delete());
}

void Tst_Service_Control::state_mapping_data()
{
    QTest::addColumn<QByteArray>("active_state");
    QTest::addColumn<int>("state");
    // The states end with a line feed, as systemctl prints them, so the mapping has to cope with
    // it.
    QTest::newRow("inactive") << QByteArray("inactive\n") << 1;
    QTest::newRow("failed") << QByteArray("failed\n") << 1;
    QTest::newRow("activating") << QByteArray("activating\n") << 2;
    QTest::newRow("deactivating") << QByteArray("deactivating\n") << 3;
    QTest::newRow("active") << QByteArray("active\n") << 4;
    // A unit that reloads its configuration is still running and maps to the same 4 as "active".
    QTest::newRow("reloading") << QByteArray("reloading\n") << 4;
    QTest::newRow("unknown") << QByteArray("maintenance\n") << 0;
    // An empty state file makes the script print nothing, which maps to 0. Without the file it
    // would print "inactive", which maps to 1.
    QTest::newRow("empty") << QByteArray("") << 0;
}

void Tst_Service_Control::state_mapping()
{
    QFETCH(QByteArray, active_state);
    QFETCH(int, state);
    // A missing unit is 0 without asking systemctl.
    QCOMPARE(control()->service_state(), 0);
    QVERIFY(calls().isEmpty());
    install();
    write(QStringLiteral("state"), active_state);
    QCOMPARE(control()->service_state(), state);
}

void Tst_Service_Control::refused_start_type()
{
    install();
    write(QStringLiteral("refuse_enable"), "");
    // The refusal is tied to the verb "enable". Setting the automatic start therefore fails, while
    // disabling uses another verb and still succeeds.
    QVERIFY(!control()->service_set_start_type(ZT_Service_Control::k_start_auto));
    QVERIFY(control()->service_set_start_type(ZT_Service_Control::k_start_disabled));
    // A start type of neither kind changes nothing.
    QVERIFY(!control()->service_set_start_type(3));
}

void Tst_Service_Control::without_systemctl()
{
    // The program path names a file that does not exist, while the units folder is the one
    // control() uses.
    ZT_Service_Control missing(m_dir->filePath(QStringLiteral("no_systemctl")),
                               m_dir->filePath(QStringLiteral("units")), 5000);
    QVERIFY(!missing.service_install("/opt/tv/bin/tarno_valis_svr.exe", "/home/tv/work/"));
    // A failed installation must not leave a unit file behind, or the unit would look installed
    // although systemd never read it in.
    QVERIFY(!QFile::exists(missing.unit_file()));
    QCOMPARE(missing.service_state(), 0);
    QVERIFY(!missing.service_exists());
    QVERIFY(!missing.service_start());
    QVERIFY(!missing.service_stop());
}

// No unit installed, or no manager: the state is "none", the failed open
// traced as for every operation, systemctl not asked.
void Tst_Service_Control::missing_unit_state_traced()
{
    ZT_Service_Control no_manager(m_dir->filePath(QStringLiteral("no_systemctl")),
                                  m_dir->filePath(QStringLiteral("units")), 5000);
    tt::Fake_Stdout out;
    QCOMPARE(control()->service_state(), int(ZT_Service_Control::k_state_none));
    QVERIFY2(traced(out, "ERR:SERVER\tOPENSERVICE FAILED"), out.text().constData());
    out.clear();
    // No unit is installed here either, yet the trace must name the missing manager and not the
    // missing unit.
    QCOMPARE(no_manager.service_state(), int(ZT_Service_Control::k_state_none));
    QVERIFY2(traced(out, "ERR:SERVER\tERROR - OPENSCMANAGER"), out.text().constData());
    QVERIFY(calls().isEmpty());
    install();
    out.clear();
    // No test step has written a state file, so the script answers "inactive", which is the
    // stopped state.
    QCOMPARE(control()->service_state(), int(ZT_Service_Control::k_state_stopped));
    // A successful query traces nothing at all, so the captured output is compared as a whole.
    QCOMPARE(out.text(), QByteArray());
}

TARNO_TEST_GUILESS_MAIN(Tst_Service_Control)
#include "tst_service_control.moc"
