/*
 * Checks the trace functions by comparing their exact output bytes. A clock frozen at one instant
 * replaces the system time, so each expected line can be written out literally. Tests that use the
 * TRACE and TRACE_F macros redirect descriptor 1 into a temporary file; the file tests also point
 * g_program_folder at a temporary folder and read the log back. The fixed clock and the two path
 * globals are shared by the tests, so a test that changes the clock has to put it back, while
 * cleanup() resets the paths.
 */
#include <QtTest>
#include <QTemporaryDir>

#include <ctime>
#include <unistd.h>

#include "tarno_valis_common/zt_globals.h"
#include "tarno_valis_common/zt_trace.h"
#include "support/test_registry.h"

namespace {

// Milliseconds since the epoch that fixed_clock() reports; initTestCase() sets it once, before the
// first test.
int64_t g_fixed_ms = 0;
int64_t fixed_clock() { return g_fixed_ms; }

// Runs fn with standard output redirected to a file and returns what it wrote.
template <typename Fn>
QByteArray capture_stdout(Fn fn)
{
    // Text still buffered from before has to leave through the old descriptor, or it would end up
    // in the captured result.
    std::fflush(stdout);
    QTemporaryFile file;
    file.open();
    // A duplicate of descriptor 1 keeps the real output reachable while dup2 points 1 at the file.
    const int saved = dup(1);
    dup2(file.handle(), 1);
    fn();
    // stdio may still hold what fn printed; it has to be flushed while descriptor 1 is the file,
    // so this comes before the restore.
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    // Both descriptors share one file offset, which the writes have moved to the end, hence the
    // rewind before reading.
    file.seek(0);
    return file.readAll();
}

// A file that cannot be opened reads as an empty array, the same as an empty file.
QByteArray read_file(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

class TstTrace : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void module_names_data();
    void module_names();
    void line_format_data();
    void line_format();
    void trace_writes_stdout();
    void long_text_is_cut();
    void trace_file_path_is_fixed_by_first_append();
    void unwritable_folder_still_traces();
    void hex_dump();
};

void TstTrace::initTestCase()
{
    // The expected texts are in UTC; tzset() makes the C library take up the changed TZ.
    qputenv("TZ", "UTC");
    tzset();
    set_time_of_day_clock(fixed_clock);
    // 5 March 2021 14:03:07.045 UTC
    g_fixed_ms = int64_t(1614952987) * 1000 + 45;
}

// Qt Test runs this after each test function and data row. The trace code remembers its file path
// once composed, so without the reset a later test would keep using a folder that is already
// deleted.
void TstTrace::cleanup()
{
    g_trace_file_path.clear();
    g_program_folder.clear();
}

void TstTrace::module_names_data()
{
    QTest::addColumn<uint>("module");
    QTest::addColumn<QByteArray>("name");
    const char *names[] = {"LOGIC",     "SERVER",    "UPD-INT", "HMI",       "SEARCH",    "KNX",
                           "WEBSVR",    "CAN-HMI",   "CAN-ZT",  "DCON-IO",   "LOGGER",    "1-WIRE",
                           "MODBUS_MA", "CLOCK",     "BROADCAST", "GATEWAY", "SCENE",     "IP_CAM",
                           "MAIL",      "HOST",      "HOST-SLAVE", "M-BUS",  "KNX-IP-GW", "DMX",
                           "MODBUS_SL", "RESERVE",   "TARNO-IO", "ALEXA",    "SONOS",     "WATCHDOG"};
    // The names are indexed from 0 but the modules count from 1: names[0], LOGIC, is module 1 and
    // names[29], WATCHDOG, is module 30.
    for (uint i = 0; i < 30; ++i)
        QTest::addRow("%u", i + 1) << i + 1 << QByteArray(names[i]);
    QTest::newRow("0") << 0u << QByteArray("UNKNOWN");
    QTest::newRow("31") << 31u << QByteArray("UNKNOWN");
    // This value fits an unsigned int but would turn negative as a signed one, so it covers a
    // range check done with the wrong sign.
    QTest::newRow("large") << 4000000000u << QByteArray("UNKNOWN");
}

void TstTrace::module_names()
{
    QFETCH(uint, module);
    QFETCH(QByteArray, name);
    QCOMPARE(QByteArray(trace_module_name(module)), name);
    QByteArray line;
    trace_format_line(false, line, 0, module, "x");
    QByteArray tag = "MSG:" + name;
    // The tag is padded to 15 characters: "MSG:KNX" has 7 and gets 8 spaces, "MSG:HOST-SLAVE" has
    // 14 and gets one.
    tag.append(QByteArray(15 - tag.size(), ' '));
    QCOMPARE(line, tag + "\t14:03:07:045\tx");
}

void TstTrace::line_format_data()
{
    QTest::addColumn<bool>("with_date");
    QTest::addColumn<int>("level");
    QTest::addColumn<uint>("module");
    QTest::addColumn<int>("ms");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("server") << false << 0 << 2u << 45 << QByteArray("MSG:SERVER     \t14:03:07:045\ttext\n");
    QTest::newRow("error knx") << false << 1 << 6u << 45 << QByteArray("ERR:KNX        \t14:03:07:045\ttext\n");
    QTest::newRow("host-slave") << false << 0 << 21u << 45 << QByteArray("MSG:HOST-SLAVE \t14:03:07:045\ttext\n");
    // Level 1 gives ERR; level 5 is expected as MSG, just like level 0.
    QTest::newRow("level 5") << false << 5 << 4u << 45 << QByteArray("MSG:HMI        \t14:03:07:045\ttext\n");
    // Milliseconds are padded to three digits, so 7 becomes 007.
    QTest::newRow("7 ms") << false << 0 << 4u << 7 << QByteArray("MSG:HMI        \t14:03:07:007\ttext\n");
    QTest::newRow("with date") << true << 0 << 2u << 45
                               << QByteArray("MSG:SERVER     \t05.03.2021\t14:03:07:045\ttext\n");
}

void TstTrace::line_format()
{
    QFETCH(bool, with_date);
    QFETCH(int, level);
    QFETCH(uint, module);
    QFETCH(int, ms);
    QFETCH(QByteArray, expected);
    g_fixed_ms = int64_t(1614952987) * 1000 + ms;
    // The line starts filled to show that the formatter replaces the content and does not append
    // to it.
    QByteArray line = "old content";
    trace_format_line(with_date, line, level, module, "text\n");
    QCOMPARE(line, expected);
    // initTestCase() does not run again between tests, so the 45 ms the others expect are put back
    // here.
    g_fixed_ms = int64_t(1614952987) * 1000 + 45;
}

void TstTrace::trace_writes_stdout()
{
    const QByteArray out = capture_stdout([] {
        TRACE(1, 4, "NETWORK_CLIENT::SLOT_ERROR: %d\n", 7);
        // No line end is added for the caller: the next message follows directly on the same
        // output line.
        TRACE(0, 2, "no line end");
        // The percent sign comes in through an argument and must come out unchanged, so the
        // finished text may not be used as a format again.
        TRACE(0, 2, "SQLITE: %s\n", "100% done");
    });
    QCOMPARE(out, QByteArray("ERR:HMI        \t14:03:07:045\tNETWORK_CLIENT::SLOT_ERROR: 7\n"
                             "MSG:SERVER     \t14:03:07:045\tno line end"
                             "MSG:SERVER     \t14:03:07:045\tSQLITE: 100% done\n"));
}

// The two macros cut at different lengths. Of 5000 characters TRACE keeps 4063, which with its
// 29-character head makes 4092; TRACE_F keeps 4079 after a 40-character head. The file gets the
// same bytes as the output.
void TstTrace::long_text_is_cut()
{
    QTemporaryDir dir;
    // The log name is joined to the folder as plain text, so the folder has to end in a slash.
    g_program_folder = QFile::encodeName(dir.path()) + '/';
    const QByteArray text(5000, 'x');
    const QByteArray out = capture_stdout([&] {
        TRACE(0, 2, "%s", text.constData());
        TRACE_F(0, 2, "%s", text.constData());
    });
    const QByteArray head1 = "MSG:SERVER     \t14:03:07:045\t";
    const QByteArray head2 = "MSG:SERVER     \t05.03.2021\t14:03:07:045\t";
    QCOMPARE(out, head1 + QByteArray(4063, 'x') + head2 + QByteArray(4079, 'x'));
    QCOMPARE(read_file(dir.filePath(QStringLiteral("tarno_valis.log"))), head2 + QByteArray(4079, 'x'));
    // The time of the last append is in whole seconds; the 45 ms are dropped.
    QCOMPARE(trace_last_file_time(), int64_t(1614952987));
}

void TstTrace::trace_file_path_is_fixed_by_first_append()
{
    QTemporaryDir first, second;
    g_program_folder = QFile::encodeName(first.path()) + '/';
    capture_stdout([] { TRACE_F(0, 1, "one\n"); });
    QCOMPARE(g_trace_file_path, g_program_folder + "tarno_valis.log");
    g_program_folder = QFile::encodeName(second.path()) + '/';
    capture_stdout([] { TRACE_F(1, 1, "two\n"); });
    QCOMPARE(read_file(first.filePath(QStringLiteral("tarno_valis.log"))),
             QByteArray("MSG:LOGIC      \t05.03.2021\t14:03:07:045\tone\n"
                        "ERR:LOGIC      \t05.03.2021\t14:03:07:045\ttwo\n"));
    QVERIFY(!QFile::exists(second.filePath(QStringLiteral("tarno_valis.log"))));
    // TRACE never writes the file.
    capture_stdout([] { TRACE(0, 1, "three\n"); });
    QVERIFY(!read_file(first.filePath(QStringLiteral("tarno_valis.log"))).contains("three"));

    // A remembered path that cannot be opened gives way to the composed one
    // for that append and stays remembered.
    const QByteArray remembered = g_trace_file_path;
    // Deleting the first folder makes the remembered path impossible to open, while
    // g_program_folder already names the second one.
    first.remove();
    capture_stdout([] { TRACE_F(0, 1, "four\n"); });
    QCOMPARE(g_trace_file_path, remembered);
    QCOMPARE(read_file(second.filePath(QStringLiteral("tarno_valis.log"))),
             QByteArray("MSG:LOGIC      \t05.03.2021\t14:03:07:045\tfour\n"));
}

void TstTrace::unwritable_folder_still_traces()
{
    // The folder does not exist, so no log can be opened there; the dated line must still reach
    // standard output.
    g_program_folder = "/nonexistent-folder-of-tarnovalis/";
    const QByteArray out = capture_stdout([] { TRACE_F(0, 30, "kept\n"); });
    QCOMPARE(out, QByteArray("MSG:WATCHDOG   \t05.03.2021\t14:03:07:045\tkept\n"));
}

void TstTrace::hex_dump()
{
    char buf[16] = "ab";
    const unsigned char bytes[] = {0x00, 0xAB, 0x10, 0xFF, 0x01};
    trace_hex_dump(buf, sizeof buf, bytes, 2);
    QCOMPARE(QByteArray(buf), QByteArray("ab 00 ab"));
    // A count of zero leaves the buffer as it was.
    trace_hex_dump(buf, sizeof buf, bytes, 0);
    QCOMPARE(QByteArray(buf), QByteArray("ab 00 ab"));
    // Never past the capacity: 8 used, room for two more entries only.
    trace_hex_dump(buf, sizeof buf, bytes, 5);
    // An entry takes three characters, a space and two lower-case digits. From 8, two entries
    // reach 14 and leave room for the terminator; a third would need 17 of the 16 bytes.
    QCOMPARE(QByteArray(buf), QByteArray("ab 00 ab 00 ab"));
    QCOMPARE(std::strlen(buf) < sizeof buf, true);
}

TARNO_TEST_GUILESS_MAIN(TstTrace)
#include "tst_trace.moc"
