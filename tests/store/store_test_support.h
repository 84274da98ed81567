// Helpers of the store tests: raw SQLite access that does not go through the
// code under test, and a capture of the trace lines on standard output.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryFile>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>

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

} // namespace st
