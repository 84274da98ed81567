// What another program does to a file while a test runs.
//
// row_text, write_row_text: another program reads or writes the text of a
// one-row table.
//
// File_Lock_Holder: another program's write on a database file: a connection of its own, on a
// thread, takes the file's exclusive lock (no reader gets in), runs its SQL
// and holds the lock for a set time or until released, then commits.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sqlite3.h>
#include <thread>

namespace tt {

class File_Lock_Holder {
public:
    File_Lock_Holder() = default;
    File_Lock_Holder(const File_Lock_Holder &) = delete;
    File_Lock_Holder &operator=(const File_Lock_Holder &) = delete;
    ~File_Lock_Holder()
    {
        release();
        if (m_thread.joinable())
            m_thread.join();
    }

    // Returns once the lock is held (true) or could not be had (false).
    // hold_ms < 0: held until release().
    bool start(const QString &path, const QByteArray &sql, int hold_ms)
    {
        m_thread = std::thread([this, p = path.toUtf8(), sql, hold_ms] { run(p, sql, hold_ms); });
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cv.wait(lock, [this] { return m_state != State::starting; });
        return m_state == State::held;
    }
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_release = true;
        }
        m_cv.notify_all();
    }
    // Waits until the lock is given up; true when the SQL was committed.
    bool committed()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cv.wait(lock, [this] { return m_state == State::done || m_state == State::failed; });
        return m_state == State::done;
    }

private:
    enum class State { starting, held, failed, done };

    void set(State s)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_state = s;
        }
        m_cv.notify_all();
    }
    void run(const QByteArray &path, const QByteArray &sql, int hold_ms)
    {
        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
            sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK ||
            (!sql.isEmpty() && sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)) {
            sqlite3_close(db);
            set(State::failed);
            return;
        }
        set(State::held);
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (hold_ms < 0)
                m_cv.wait(lock, [this] { return m_release; });
            else
                m_cv.wait_for(lock, std::chrono::milliseconds(hold_ms), [this] { return m_release; });
        }
        const bool ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        set(ok ? State::done : State::failed);
    }

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    State m_state = State::starting;
    bool m_release = false;
};

// Another program's look at a one-row table of a project file: the text of
// its DATA column (null when it cannot be read).
inline QByteArray row_text(const QString &path, const char *table)
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *st = nullptr;
    QByteArray out;
    const QByteArray sql = QByteArray("SELECT DATA FROM ") + table + " ORDER BY rowid LIMIT 1";
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        out = QByteArray(static_cast<const char *>(sqlite3_column_blob(st, 0)), sqlite3_column_bytes(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// Another program's write of that text (the table's rows become one row
// holding it); true when committed.
inline bool write_row_text(const QString &path, const char *table, const QByteArray &text)
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *st = nullptr;
    const QByteArray sql = QByteArray("DELETE FROM ") + table + "; ";
    const QByteArray insert = QByteArray("INSERT INTO ") + table + "(DATA) VALUES(?)";
    bool ok = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, ("BEGIN IMMEDIATE; " + sql).constData(), nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(db, insert.constData(), -1, &st, nullptr) == SQLITE_OK &&
              sqlite3_bind_text(st, 1, text.constData(), text.size(), SQLITE_TRANSIENT) == SQLITE_OK &&
              sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// What another program does so that a write of a project file's routes
// fails: it holds the file's lock past the wait (locked, until the holder
// is released) or drops the routes table. True when done.
inline bool spoil_routes(File_Lock_Holder &holder, const QString &path, bool locked)
{
    if (locked)
        return holder.start(path, QByteArray(), -1);
    sqlite3 *db = nullptr;
    const bool ok = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                    sqlite3_exec(db, "DROP TABLE ZT_ROUTES", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// SQLite's reason for the failed write then.
inline QString spoiled_routes_reason(bool locked)
{
    return locked ? QStringLiteral("database is locked") : QStringLiteral("no such table: ZT_ROUTES");
}

// Ends the process should the code under test block (as SQLite's first
// read of a FIFO does) for 20 s, so that the fault shows as a failure, not
// a hang.
class Block_Watch {
public:
    explicit Block_Watch(const char *what)
        : m_thread([this, what] {
              for (int i = 0; i < 400 && !m_done; ++i)
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              if (!m_done)
                  qFatal("blocked: %s", what);
          })
    {
    }
    ~Block_Watch()
    {
        m_done = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

} // namespace tt
