#include "store/zt_row_reader.h"

#include <sqlite3.h>

#include "store/zt_database.h"

namespace {
// Rows handed over at a time.
constexpr int k_batch_rows = 256;
} // namespace

ZT_Row_Reader::ZT_Row_Reader(const QByteArray &path, const QList<const char *> &tables)
    : m_tables(tables.begin(), tables.end())
{
    m_thread = std::thread([this, path] { run(path); });
    std::unique_lock<std::mutex> lock(m_mutex);
    m_ready.wait(lock, [this] { return m_open_done; });
    m_started = m_opened;
}

ZT_Row_Reader::~ZT_Row_Reader()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_ready.notify_all();
    m_thread.join();
}

bool ZT_Row_Reader::is_next(const char *table) const
{
    return m_next < m_tables.size() && qstrcmp(m_tables[m_next], table) == 0;
}

void ZT_Row_Reader::push(Batch &&batch)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_batches.push_back(std::move(batch));
    }
    m_ready.notify_all();
}

void ZT_Row_Reader::run(const QByteArray &path)
{
    sqlite3 *db = nullptr;
    const QByteArray p = zt_sqlite_path(path);
    const int rc = sqlite3_open_v2(p.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_opened = rc == SQLITE_OK;
        m_open_done = true;
    }
    m_ready.notify_all();
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        return;
    }
    for (const char *table : m_tables) {
        Batch batch;
        sqlite3_stmt *st = nullptr;
        int code = SQLITE_MISUSE;
        if (ZT_Database::is_plain_name(table)) {
            const QByteArray sql = QByteArray("SELECT DATA FROM ") + table + " ORDER BY rowid";
            code = sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        }
        if (code != SQLITE_OK) {
            batch.table_end = true;
            batch.result = (code & 0xff) == SQLITE_ERROR ? TABLE_MISSING : READ_FAILED;
            batch.code = code;
            batch.message = code == SQLITE_MISUSE && !st ? QByteArray("invalid table name") : QByteArray(sqlite3_errmsg(db));
            push(std::move(batch));
            continue;
        }
        batch.rows.reserve(k_batch_rows);
        while ((code = sqlite3_step(st)) == SQLITE_ROW) {
            const char *text = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
            batch.rows.append(QByteArray(text, sqlite3_column_bytes(st, 0)));
            if (batch.rows.size() == k_batch_rows) {
                push(std::move(batch));
                batch = Batch();
                batch.rows.reserve(k_batch_rows);
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_stop)
                    break;
            }
        }
        batch.table_end = true;
        if (code != SQLITE_DONE && code != SQLITE_ROW) {
            batch.result = READ_FAILED;
            batch.code = code;
            batch.message = QByteArray(sqlite3_errmsg(db));
        }
        sqlite3_finalize(st);
        push(std::move(batch));
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stop)
            break;
    }
    sqlite3_close(db);
}

ZT_Row_Reader::Result ZT_Row_Reader::take_rows(const std::function<void(const QByteArray &)> &row, int *code,
                                               QByteArray *message)
{
    ++m_next;
    for (;;) {
        Batch batch;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_ready.wait(lock, [this] { return !m_batches.empty(); });
            batch = std::move(m_batches.front());
            m_batches.pop_front();
        }
        for (const QByteArray &text : batch.rows)
            row(text);
        if (batch.table_end) {
            if (batch.result != ROWS_OK) {
                *code = batch.code;
                *message = batch.message;
            }
            return batch.result;
        }
    }
}
