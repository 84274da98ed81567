/*
 * Points standard output's descriptor at a temporary file and keeps a duplicate of the real one
 * for the destructor. Readers reopen the file by path, after flushing stdio's buffer so that the
 * file holds the latest output.
 */
#include "support/fake_stdout.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace tt {

Fake_Stdout::Fake_Stdout()
{
    QByteArray tmpl = QDir::tempPath().toLocal8Bit() + "/tarno_stdout_XXXXXX";
    m_fd = ::mkstemp(tmpl.data());
    m_path = tmpl;
    // Text buffered before the capture must leave through the old descriptor, or it would land in
    // the file.
    std::fflush(stdout);
    m_saved = ::dup(STDOUT_FILENO);
    if (m_fd >= 0)
        ::dup2(m_fd, STDOUT_FILENO);
}

Fake_Stdout::~Fake_Stdout()
{
    std::fflush(stdout);
    QByteArray all;
    {
        QFile f(QString::fromLocal8Bit(m_path));
        if (f.open(QIODevice::ReadOnly))
            all = f.readAll();
    }
    if (m_saved >= 0) {
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
    }
    // Nothing is lost: test messages written meanwhile appear after all.
    std::fwrite(all.constData(), 1, size_t(all.size()), stdout);
    std::fflush(stdout);
    if (m_fd >= 0)
        ::close(m_fd);
    ::unlink(m_path.constData());
}

QByteArray Fake_Stdout::text() const
{
    std::fflush(stdout);
    QFile f(QString::fromLocal8Bit(m_path));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll().mid(int(m_offset));
}

int Fake_Stdout::count(const QByteArray &needle) const
{
    return text().count(needle);
}

void Fake_Stdout::clear()
{
    std::fflush(stdout);
    QFile f(QString::fromLocal8Bit(m_path));
    // Only moves the start of text(); the file keeps everything, so the destructor still replays
    // the cleared part.
    m_offset = f.size();
}

} // namespace tt
