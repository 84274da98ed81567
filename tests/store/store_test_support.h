// Helpers of the store tests: raw SQLite access that does not go through the
// code under test, and a capture of the trace lines on standard output.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryFile>
#include <functional>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <cstring>

namespace st {

// Runs an SQL script on a file with plain sqlite3_exec; returns the error
// message or an empty text.
inline QByteArray run_sql(const QString &path, const QByteArray &script)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        QByteArray e = sqlite3_errmsg(db);
        sqlite3_close(db);
        return e.isEmpty() ? QByteArray("open failed") : e;
    }
    char *msg = nullptr;
    QByteArray error;
    if (sqlite3_exec(db, script.constData(), nullptr, nullptr, &msg) != SQLITE_OK)
        error = msg ? QByteArray(msg) : QByteArray("exec failed");
    sqlite3_free(msg);
    sqlite3_close(db);
    return error;
}

// The first column of every row of a query, as bytes.
inline QList<QByteArray> query_column(const QString &path, const char *sql, QByteArray *error = nullptr)
{
    QList<QByteArray> out;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        if (error)
            *error = "open failed";
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        if (error)
            *error = sqlite3_errmsg(db);
        sqlite3_close(db);
        return out;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const void *p = sqlite3_column_blob(stmt, 0);
        const int n = sqlite3_column_bytes(stmt, 0);
        out.append(QByteArray(static_cast<const char *>(p), n));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

inline int count_rows(const QString &path, const QByteArray &table)
{
    const QByteArray sql = "SELECT count(*) FROM " + table;
    const QList<QByteArray> r = query_column(path, sql.constData());
    return r.isEmpty() ? -1 : r.first().toInt();
}

inline QByteArray read_all(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

inline bool write_all(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

// Collects what is written to standard output (the trace lines) while it
// lives.
class Stdout_Capture {
public:
    Stdout_Capture()
    {
        std::fflush(stdout);
        m_file.open();
        m_saved = ::dup(1);
        ::dup2(m_file.handle(), 1);
    }
    ~Stdout_Capture() { finish(); }
    QByteArray finish()
    {
        if (m_saved >= 0) {
            std::fflush(stdout);
            ::dup2(m_saved, 1);
            ::close(m_saved);
            m_saved = -1;
            m_file.seek(0);
            m_text = m_file.readAll();
        }
        return m_text;
    }
    // Lines that contain the given text.
    int count(const QByteArray &needle)
    {
        finish();
        int n = 0;
        for (const QByteArray &line : m_text.split('\n'))
            if (line.contains(needle))
                ++n;
        return n;
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
    QByteArray m_text;
};

// A process killed in the middle of a write: run() forks, and the child
// runs the work and ends at once, with no cleanup, when one of its SQLite
// connections (opened after the fork) starts a statement beginning with the
// given text. True when the child ended exactly there.
// Forks; the child runs arm, then work, and ends. True when the child
// ended with the exit code killed (its watch struck).
// The child's wait status, or -1 when it could not be run.
inline int child_status(const std::function<void()> &arm, const std::function<void()> &work)
{
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        arm();
        work();
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        return -1;
    return status;
}

inline bool killed_in_child(const std::function<void()> &arm, const std::function<void()> &work, int killed)
{
    const int status = child_status(arm, work);
    return status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == killed;
}

// The same with the moment taken from a file's size: the system ends the
// child (SIGXFSZ) when one of its writes goes past bytes in any file.
// True when the child ended there.
inline bool killed_at_file_size(rlim_t bytes, const std::function<void()> &work)
{
    const int status = child_status(
        [&] {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = bytes;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        },
        work);
    return status >= 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

class Kill_At_Statement {
public:
    static bool run(const QByteArray &statement, const std::function<void()> &work)
    {
        return killed_in_child(
            [&] {
                prefix() = statement;
                sqlite3_auto_extension(reinterpret_cast<void (*)()>(&entry));
            },
            work, k_killed);
    }

private:
    static constexpr int k_killed = 86;
    static QByteArray &prefix()
    {
        static QByteArray p;
        return p;
    }
    static int on_statement(unsigned, void *, void *stmt, void *)
    {
        const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(stmt));
        if (sql && std::strncmp(sql, prefix().constData(), size_t(prefix().size())) == 0)
            ::_exit(k_killed);
        return 0;
    }
    static int entry(sqlite3 *db, char **, const void *)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &on_statement, nullptr);
        return SQLITE_OK;
    }
};

// The same with the moment taken from the disk: the child ends when one of
// its SQLite connections first writes into a file whose path starts with
// the given text (a wrapper around the default file system of SQLite,
// installed in the child only). True when the child ended there.
class Kill_At_Write {
public:
    static bool run(const QByteArray &path_prefix, const std::function<void()> &work)
    {
        return killed_in_child(
            [&] {
                prefix() = path_prefix;
                install();
            },
            work, k_killed);
    }

private:
    static constexpr int k_killed = 87;
    struct File {
        sqlite3_file base;
        sqlite3_file *real;
        bool watched;
    };
    static QByteArray &prefix()
    {
        static QByteArray p;
        return p;
    }
    static sqlite3_vfs *&real_vfs()
    {
        static sqlite3_vfs *v = nullptr;
        return v;
    }
    static sqlite3_file *real(sqlite3_file *f) { return reinterpret_cast<File *>(f)->real; }
    static const sqlite3_io_methods *methods()
    {
        static const sqlite3_io_methods m = {
            3,
            [](sqlite3_file *f) { return real(f)->pMethods->xClose(real(f)); },
            [](sqlite3_file *f, void *b, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), b, n, o); },
            [](sqlite3_file *f, const void *b, int n, sqlite3_int64 o) {
                if (reinterpret_cast<File *>(f)->watched)
                    ::_exit(k_killed);
                return real(f)->pMethods->xWrite(real(f), b, n, o);
            },
            [](sqlite3_file *f, sqlite3_int64 n) { return real(f)->pMethods->xTruncate(real(f), n); },
            [](sqlite3_file *f, int flags) { return real(f)->pMethods->xSync(real(f), flags); },
            [](sqlite3_file *f, sqlite3_int64 *n) { return real(f)->pMethods->xFileSize(real(f), n); },
            [](sqlite3_file *f, int l) { return real(f)->pMethods->xLock(real(f), l); },
            [](sqlite3_file *f, int l) { return real(f)->pMethods->xUnlock(real(f), l); },
            [](sqlite3_file *f, int *r) { return real(f)->pMethods->xCheckReservedLock(real(f), r); },
            [](sqlite3_file *f, int op, void *a) { return real(f)->pMethods->xFileControl(real(f), op, a); },
            [](sqlite3_file *f) { return real(f)->pMethods->xSectorSize(real(f)); },
            [](sqlite3_file *f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
            [](sqlite3_file *f, int i, int n, int w, void volatile **p) {
                return real(f)->pMethods->xShmMap(real(f), i, n, w, p);
            },
            [](sqlite3_file *f, int o, int n, int fl) { return real(f)->pMethods->xShmLock(real(f), o, n, fl); },
            [](sqlite3_file *f) { real(f)->pMethods->xShmBarrier(real(f)); },
            [](sqlite3_file *f, int d) { return real(f)->pMethods->xShmUnmap(real(f), d); },
            [](sqlite3_file *f, sqlite3_int64 o, int n, void **p) { return real(f)->pMethods->xFetch(real(f), o, n, p); },
            [](sqlite3_file *f, sqlite3_int64 o, void *p) { return real(f)->pMethods->xUnfetch(real(f), o, p); },
        };
        return &m;
    }
    static int open(sqlite3_vfs *, const char *name, sqlite3_file *f, int flags, int *out_flags)
    {
        File *file = reinterpret_cast<File *>(f);
        file->real = reinterpret_cast<sqlite3_file *>(file + 1);
        file->watched = name && std::strncmp(name, prefix().constData(), size_t(prefix().size())) == 0;
        const int rc = real_vfs()->xOpen(real_vfs(), name, file->real, flags, out_flags);
        file->base.pMethods = file->real->pMethods ? methods() : nullptr;
        return rc;
    }
    static void install()
    {
        static sqlite3_vfs vfs;
        real_vfs() = sqlite3_vfs_find(nullptr);
        vfs = *real_vfs();
        vfs.zName = "tarno_kill_at_write";
        vfs.szOsFile = int(sizeof(File)) + real_vfs()->szOsFile;
        vfs.xOpen = &open;
        sqlite3_vfs_register(&vfs, 1);
    }
};

// SQLite's own check of the whole file: "ok" alone.
inline bool intact(const QString &path)
{
    return query_column(path, "PRAGMA integrity_check") == QList<QByteArray>{"ok"};
}

} // namespace st
