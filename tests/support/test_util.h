// Helpers shared by the tests.
#pragma once

// 1 in an AddressSanitizer build, with GCC or clang.
#if defined(__SANITIZE_ADDRESS__)
#define TARNO_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARNO_TEST_ASAN 1
#endif
#endif
#ifndef TARNO_TEST_ASAN
#define TARNO_TEST_ASAN 0
#endif

#include <QByteArray>
#include <QString>
#include <csignal>
#include <sys/resource.h>

namespace tt {

// A record text written by hand: '^' stands for 0x02 and '|' for 0x03.
QByteArray fx(const char *visible);

// The reverse, for readable failure messages.
QByteArray visible(const QByteArray &text);

// Checks that an XML document (or fragment, wrapped in a root) is
// well-formed, with xmllint when it is installed and with Qt's reader always.
bool xml_well_formed(const QByteArray &xml, bool fragment, QString *error = nullptr);

// Path of a file below the source tree.
QString source_path(const QString &relative);

// A PNG whose header claims w x h pixels (8-bit RGB), with a few bytes of
// image data that decode to nothing.
QByteArray png_header_only(quint32 w, quint32 h);

// CPU time of the calling thread in milliseconds: unlike wall time it does
// not grow while other work keeps the machine busy.
qint64 thread_cpu_ms();

// A full disk for this process while it lives: no regular file can grow
// beyond the given size (writes fail with EFBIG instead of raising SIGXFSZ).
class Scoped_File_Size_Limit {
public:
    explicit Scoped_File_Size_Limit(rlim_t bytes)
    {
        m_ok = ::getrlimit(RLIMIT_FSIZE, &m_saved) == 0;
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        m_ok = m_ok && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~Scoped_File_Size_Limit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    Scoped_File_Size_Limit(const Scoped_File_Size_Limit &) = delete;
    Scoped_File_Size_Limit &operator=(const Scoped_File_Size_Limit &) = delete;
    bool active() const { return m_ok; }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = SIG_DFL;
    bool m_ok = false;
};

} // namespace tt
