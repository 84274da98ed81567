// Trace facility: one time-stamped line per call on standard output; TRACE_F
// also appends it, with the date, to "tarno_valis.log" in the program folder.
#pragma once

#include <QByteArray>
#include <cstdint>

#include "tarno_valis_common/zt_critical_section.h"

#define ZT_PRINTF_FORMAT(f, a) __attribute__((format(printf, f, a)))

extern QByteArray g_trace_file_path;
extern ZT_Critical_Section g_trace_file_lock;
extern int64_t g_trace_last_file_time;
extern bool g_trace_to_g3log;

void TRACE(int level, unsigned int module, const char *format, ...) ZT_PRINTF_FORMAT(3, 4);
void TRACE_F(int level, unsigned int module, const char *format, ...) ZT_PRINTF_FORMAT(3, 4);

const char *trace_module_name(unsigned int module);
void trace_format_line(bool with_date, QByteArray &line, int level, unsigned int module, const char *text);
void trace_append_file(const QByteArray &line);
int64_t trace_last_file_time();
void trace_hex_dump(char *destination, size_t capacity, const unsigned char *bytes, size_t count);
