/*
 * A helper thread steps through one SELECT per table on its own read-only connection and packs the
 * rows into batches, which the calling thread unpacks and hands to its callback. The batches pass
 * through a bounded queue guarded by one mutex: m_ready announces the open result or a new batch,
 * m_room a freed place. Emptied batches return through m_spare so that their buffers are reused.
 * The caller must take the tables in list order, and only when started() is true, since otherwise
 * no batch ever arrives and take_rows would wait forever.
 */
#include "store/zt_row_reader.h"

#include <sqlite3.h>

#include "store/zt_database.h"

namespace {
// A batch is handed over at this many rows or bytes, whichever comes first.
constexpr size_t k_batch_rows = 256;
constexpr size_t k_batch_bytes = 64 * 1024;
// Batches read ahead and not yet taken, at most.
constexpr size_t k_max_queued = 8;
} // namespace

// The constructor blocks until the helper has tried to open the file. m_opened is shared under the
// mutex; the copy in m_started lets started() answer without locking.
ZT_Row_Reader::ZT_Row_Reader(const QByteArray &path, const QList<const char *> &tables)
    : m_tables(tables.begin(), tables.end())
{
    m_thread = std::thread([this, path] { run(path); });
    std::unique_lock<std::mutex> lock(m_mutex);
    m_ready.wait(lock, [this] { return m_open_done; });
    m_started = m_opened;
}

// The helper may be asleep in push on a full queue, so m_room must be notified before the join.
// Otherwise it notices m_stop at its next push, and batches still queued are dropped.
ZT_Row_Reader::~ZT_Row_Reader()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_ready.notify_all();
    m_room.notify_all();
    m_thread.join();
}

bool ZT_Row_Reader::is_next(const char *table) const
{
    return m_next < m_tables.size() && qstrcmp(m_tables[m_next], table) == 0;
}

bool ZT_Row_Reader::push(Batch &&batch)
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_room.wait(lock, [this] { return m_stop || m_batches.size() < k_max_queued; });
        if (m_stop)
            return false;
        m_batches.push_back(std::move(batch));
    }
    m_ready.notify_all();
    return true;
}

// The vectors of a recycled batch are cleared but keep their capacity, so the reserve runs only
// for one without a buffer.
ZT_Row_Reader::Batch ZT_Row_Reader::new_batch()
{
    Batch batch;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_spare.empty()) {
            batch = std::move(m_spare.back());
            m_spare.pop_back();
        }
    }
    batch.bytes.clear();
    batch.ends.clear();
    batch.table_end = false;
    batch.result = ROWS_OK;
    batch.code = 0;
    batch.message.clear();
    if (batch.bytes.capacity() == 0) {
        batch.bytes.reserve(k_batch_bytes + 1024);
        batch.ends.reserve(k_batch_rows);
    }
    return batch;
}

void ZT_Row_Reader::run(const QByteArray &path)
{
    sqlite3 *db = nullptr;
    const int rc = zt_sqlite_open(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, &db);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_opened = rc == SQLITE_OK;
        m_open_done = true;
    }
    m_ready.notify_all();
    if (rc != SQLITE_OK) {
        // SQLite wants the handle closed even after a failed open.
        sqlite3_close(db);
        return;
    }
    for (const char *table : m_tables) {
        Batch batch = new_batch();
        sqlite3_stmt *st = nullptr;
        int code = SQLITE_MISUSE;
        if (ZT_Database::is_plain_name(table)) {
            const QByteArray sql = QByteArray("SELECT DATA FROM ") + table + " ORDER BY rowid";
            code = sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        }
        if (code != SQLITE_OK) {
            batch.table_end = true;
            // The mask reduces an extended result code to its primary code; preparing a SELECT on
            // an absent table yields SQLITE_ERROR. The batch carries the failure to take_rows, and
            // the loop goes on with the next table.
            batch.result = (code & 0xff) == SQLITE_ERROR ? TABLE_MISSING : READ_FAILED;
            batch.code = code;
            batch.message = code == SQLITE_MISUSE && !st ? QByteArray("invalid table name") : QByteArray(sqlite3_errmsg(db));
            if (!push(std::move(batch)))
                break;
            continue;
        }
        bool stopped = false;
        while ((code = sqlite3_step(st)) == SQLITE_ROW) {
            // The text is fetched before its length, so that the byte count is that of the UTF-8
            // form. A NULL gives a null pointer and length 0 and is kept as an empty row.
            const char *text = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
            const int n = sqlite3_column_bytes(st, 0);
            if (n > 0)
                batch.bytes.insert(batch.bytes.end(), text, text + n);
            // Rows "ab", "" and "cde" give the bytes "abcde" and the ends 2, 2, 5, which take_rows
            // cuts back into 0-2, 2-2 and 2-5.
            batch.ends.push_back(int(batch.bytes.size()));
            if (batch.ends.size() == k_batch_rows || batch.bytes.size() >= k_batch_bytes) {
                if (!push(std::move(batch))) {
                    stopped = true;
                    break;
                }
                batch = new_batch();
            }
        }
        if (stopped) {
            sqlite3_finalize(st);
            break;
        }
        // This last batch is pushed even without rows, because take_rows returns only on
        // table_end. Rows read before a failure still reach the caller ahead of READ_FAILED.
        batch.table_end = true;
        if (code != SQLITE_DONE && code != SQLITE_ROW) {
            batch.result = READ_FAILED;
            batch.code = code;
            batch.message = QByteArray(sqlite3_errmsg(db));
        }
        sqlite3_finalize(st);
        if (!push(std::move(batch)))
            break;
    }
    sqlite3_close(db);
}

ZT_Row_Reader::Result ZT_Row_Reader::take_rows(const std::function<void(const QByteArray &)> &row, int *code,
                                               QByteArray *message)
{
    // Moves on before reading, so a table that fails also counts as taken.
    ++m_next;
    for (;;) {
        Batch batch;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_ready.wait(lock, [this] { return !m_batches.empty(); });
            batch = std::move(m_batches.front());
            m_batches.pop_front();
        }
        m_room.notify_all();
        int start = 0;
        for (const int end : batch.ends) {
            row(QByteArray(batch.bytes.data() + start, end - start));
            start = end;
        }
        const bool table_end = batch.table_end;
        const Result result = batch.result;
        if (table_end && result != ROWS_OK) {
            *code = batch.code;
            *message = batch.message;
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // A batch that grew for one large row is not kept.
            if (m_spare.size() < k_max_queued + 2 && batch.bytes.capacity() <= 4 * k_batch_bytes)
                m_spare.push_back(std::move(batch));
        }
        if (table_end)
            return result;
    }
}
