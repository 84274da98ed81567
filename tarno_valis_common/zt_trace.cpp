/*
 * Turns printf-style trace calls into a single string made of a padded tag, a time stamp and the
 * text, parted by tabs. Both entry points expand their arguments into a stack buffer, let
 * trace_format_line build the string and write it to standard output; TRACE_F first notes the time
 * and also appends to the log file. No line break is added on the way, so the caller's format has
 * to bring its own.
 */
#include "tarno_valis_common/zt_trace.h"
#include "tarno_valis_common/zt_globals.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

QByteArray g_trace_file_path;
ZT_Critical_Section g_trace_file_lock;
int64_t g_trace_last_file_time = 0;
bool g_trace_to_g3log = false;

namespace {

const char *const k_module_names[31] = {
    "UNKNOWN",   "LOGIC",    "SERVER",  "UPD-INT",    "HMI",     "SEARCH",    "KNX",
    "WEBSVR",    "CAN-HMI",  "CAN-ZT",  "DCON-IO",    "LOGGER",  "1-WIRE",    "MODBUS_MA",
    "CLOCK",     "BROADCAST", "GATEWAY", "SCENE",     "IP_CAM",  "MAIL",      "HOST",
    "HOST-SLAVE", "M-BUS",   "KNX-IP-GW", "DMX",      "MODBUS_SL", "RESERVE", "TARNO-IO",
    "ALEXA",     "SONOS",    "WATCHDOG"};

void write_outputs(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fflush(stdout);
}

} // namespace

const char *trace_module_name(unsigned int module)
{
    // 0 and numbers above 30 give "UNKNOWN"; a negative number passed in becomes a huge unsigned
    // one and ends there too.
    return module >= 1 && module <= 30 ? k_module_names[module] : "UNKNOWN";
}

void trace_format_line(bool with_date, QByteArray &line, int level, unsigned int module, const char *text)
{
    int32_t tv[2];
    get_time_of_day(tv);
    const time_t secs = time_t(tv[0]);
    struct tm lt;
    localtime_r(&secs, &lt);
    // tv[1] holds microseconds, so 123456 prints as 123.
    const unsigned long ms = (unsigned long)(tv[1] / 1000);

    char stamp[64];
    if (with_date)
        std::snprintf(stamp, sizeof stamp, "%02d.%02d.%04d\t%02d:%02d:%02d:%03lu", lt.tm_mday, lt.tm_mon + 1,
                      lt.tm_year + 1900, lt.tm_hour, lt.tm_min, lt.tm_sec, ms);
    else
        std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d:%03lu", lt.tm_hour, lt.tm_min, lt.tm_sec, ms);

    char tag[64];
    int n = std::snprintf(tag, sizeof tag, "%s:%s", level == 1 ? "ERR" : "MSG", trace_module_name(module));
    // Pads the tag to 15 characters so that the stamps line up: "MSG:KNX" gets 8 spaces. The
    // longest name gives "MSG:HOST-SLAVE" with 14.
    while (n < 15)
        tag[n++] = ' ';
    tag[n] = '\0';

    line.clear();
    // The 2 is for the two tabs.
    line.reserve(n + int(std::strlen(stamp)) + int(std::strlen(text)) + 2);
    line.append(tag).append('\t').append(stamp).append('\t').append(text);
}

void trace_append_file(const QByteArray &line)
{
    QByteArray path = g_program_folder + "tarno_valis.log";
    // Opening a configured file for appending tests whether it can be written, and creates it if
    // need be; on failure this line goes to the default file and the setting stays. An empty
    // setting is filled with the default.
    if (!g_trace_file_path.isEmpty()) {
        if (FILE *f = std::fopen(g_trace_file_path.constData(), "a")) {
            std::fclose(f);
            path = g_trace_file_path;
        }
    } else {
        g_trace_file_path = path;
    }
    // Held from open to close, so lines from several threads don't mix.
    g_trace_file_lock.enter();
    if (FILE *f = std::fopen(path.constData(), "a")) {
        std::fputs(line.constData(), f);
        std::fclose(f);
    }
    g_trace_file_lock.leave();
}

int64_t trace_last_file_time()
{
    return g_trace_last_file_time;
}

void trace_hex_dump(char *destination, size_t capacity, const unsigned char *bytes, size_t count)
{
    if (!destination || capacity == 0)
        return;
    size_t len = strnlen(destination, capacity);
    if (len >= capacity)
        return;
    for (size_t i = 0; i < count; ++i) {
        // Three characters per byte plus the terminator must fit: with capacity 8 and an empty
        // string, two bytes are written and the third is dropped. The text already in destination
        // is kept and continued.
        if (len + 3 >= capacity)
            break;
        std::snprintf(destination + len, 4, " %02x", bytes[i]);
        len += 3;
    }
}

void TRACE(int level, unsigned int module, const char *format, ...)
{
    char text[4064];
    va_list ap;
    va_start(ap, format);
    // Longer text is cut to 4063 characters and still terminated.
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    QByteArray line;
    trace_format_line(false, line, level, module, text);
    write_outputs(line);
}

void TRACE_F(int level, unsigned int module, const char *format, ...)
{
    int32_t tv[2];
    get_time_of_day(tv);
    g_trace_last_file_time = tv[0];
    char text[4080];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    QByteArray line;
    trace_format_line(true, line, level, module, text);
    trace_append_file(line);
    write_outputs(line);
}
