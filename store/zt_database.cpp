/*
 * Wraps SQLite for a store that keeps records as text rows in a DATA column. ZT_Database owns the
 * connection, ZT_Statement owns one prepared statement, and free functions check, rename, remove
 * and sync the files around them. Table names are checked and then pasted into the SQL, while
 * values are bound. Failed SQL leaves its text and code in m_last_error and m_last_code, so
 * clean-up that runs further SQL has to save those two and put them back.
 */
#include "store/zt_database.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <filesystem>
#include <sqlite3.h>
#include <unistd.h>

#include "tarno_valis_common/zt_trace.h"

namespace {
constexpr unsigned k_database_trace_module = 2;

// "<head><table><tail>" for a table name that has been checked.
QByteArray table_sql(const char *head, const char *table, const char *tail)
{
    QByteArray sql(head);
    sql.append(table);
    sql.append(tail);
    return sql;
}
} // namespace

// SQLite can read a name starting with file: as a URI. The prefix turns file:a.ztp into
// ./file:a.ztp, which is the same file under a plain relative name.
QByteArray zt_sqlite_path(const QByteArray &path)
{
    if (path.size() >= 5 && qstrnicmp(path.constData(), "file:", 5) == 0)
        return QByteArray("./") + path;
    return path;
}

// For closed databases only: a leftover journal may hold what is needed to undo a broken write.
// The side files go first, so an interruption leaves no journal that SQLite would apply to a new
// file of the same name.
void zt_remove_database_files(const QByteArray &path, bool with_file)
{
    const QString name = QString::fromUtf8(path);
    for (const char *tail : {"-journal", "-wal", "-shm"})
        QFile::remove(name + QLatin1String(tail));
    if (with_file)
        QFile::remove(name);
}

// The rename swaps the target in one step, so a reader finds the old file or the new one, and a
// failure leaves the target alone. Both paths must lie on the same file system. A failed folder
// sync does not change the result, as the rename has already happened.
bool zt_replace_file(const QByteArray &from, const QByteArray &to)
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::u8path(from.toStdString()), std::filesystem::u8path(to.toStdString()),
                            error);
    if (error)
        return false;
    zt_sync_folder_of(to);
    return true;
}

namespace {
ZT_Folder_Sync g_folder_sync = &zt_fsync_folder;
} // namespace

// Makes a rename in the folder survive a power loss, which syncing the file alone does not ensure.
// errno is looked at only after a failed fsync and before close, which could overwrite it.
bool zt_fsync_folder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        TRACE(1, k_database_trace_module, "FOLDER NOT SYNCED: %s\n", folder.constData());
        return false;
    }
    // A file system that cannot sync a folder (EINVAL) keeps no rename back.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    if (!ok)
        TRACE(1, k_database_trace_module, "FOLDER NOT SYNCED: %s\n", folder.constData());
    return ok;
}

ZT_Folder_Sync zt_set_folder_sync(ZT_Folder_Sync sync)
{
    const ZT_Folder_Sync old = g_folder_sync;
    g_folder_sync = sync ? sync : &zt_fsync_folder;
    return old;
}

bool zt_sync_folder_of(const QByteArray &path)
{
    const QFileInfo info(QString::fromUtf8(path));
    return g_folder_sync(QFile::encodeName(info.absolutePath()));
}

// ---------------------------------------------------------------------------
// ZT_Statement

ZT_Statement::~ZT_Statement()
{
    finalize();
}

// Releases an earlier statement first, so one object can be used again. On an error SQLite sets
// the pointer to null, and the bind and step calls then refuse to work.
int ZT_Statement::prepare(sqlite3 *db, const char *sql)
{
    finalize();
    if (!db)
        return SQLITE_MISUSE;
    return sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr);
}

bool ZT_Statement::bind_text(int index, const char *text, int size)
{
    if (!m_stmt)
        return false;
    // An empty text is bound as "" rather than NULL.
    return sqlite3_bind_text(m_stmt, index, text ? text : "", size, SQLITE_TRANSIENT) == SQLITE_OK;
}

// SQLite keeps the pointer instead of a copy: text must stay alive and unchanged until the
// statement is reset and its bindings cleared, or finalized.
bool ZT_Statement::bind_text_static(int index, const QByteArray &text)
{
    if (!m_stmt)
        return false;
    return sqlite3_bind_text(m_stmt, index, text.constData(), text.size(), SQLITE_STATIC) == SQLITE_OK;
}

// Binding a null pointer would store NULL, so an empty value goes in as a blob of length zero.
bool ZT_Statement::bind_blob(int index, const void *data, int size)
{
    if (!m_stmt)
        return false;
    if (size <= 0)
        return sqlite3_bind_zeroblob(m_stmt, index, 0) == SQLITE_OK;
    return sqlite3_bind_blob(m_stmt, index, data, size, SQLITE_TRANSIENT) == SQLITE_OK;
}

bool ZT_Statement::bind_int64(int index, int64_t value)
{
    if (!m_stmt)
        return false;
    return sqlite3_bind_int64(m_stmt, index, sqlite3_int64(value)) == SQLITE_OK;
}

int ZT_Statement::step()
{
    if (!m_stmt)
        return SQLITE_MISUSE;
    return sqlite3_step(m_stmt);
}

void ZT_Statement::reset()
{
    if (m_stmt) {
        sqlite3_reset(m_stmt);
        // Drops pointers from bind_text_static(); sqlite3_reset alone keeps the bindings.
        sqlite3_clear_bindings(m_stmt);
    }
}

void ZT_Statement::finalize()
{
    if (m_stmt) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

// Needs a current row. The text is fetched before its length because the fetch may convert the
// value to UTF-8 and change the byte count. The pointer holds until the next step, reset or
// finalize.
const char *ZT_Statement::column_text(int column, int *size) const
{
    const unsigned char *p = sqlite3_column_text(m_stmt, column);
    *size = sqlite3_column_bytes(m_stmt, column);
    if (!p) {
        *size = 0;
        return "";
    }
    return reinterpret_cast<const char *>(p);
}

QByteArray ZT_Statement::column_bytes(int column) const
{
    int n = 0;
    const char *p = column_text(column, &n);
    return QByteArray(p, n);
}

int ZT_Statement::column_size(int column) const
{
    return sqlite3_column_bytes(m_stmt, column);
}

const void *ZT_Statement::column_blob(int column) const
{
    return sqlite3_column_blob(m_stmt, column);
}

// ---------------------------------------------------------------------------
// ZT_Database

ZT_Database::ZT_Database() = default;

ZT_Database::~ZT_Database()
{
    close();
}

// Table names cannot be bound as parameters, so this check is what keeps other SQL out of the
// statements. T_1 passes; 1T, a-b, an empty name and null do not.
bool ZT_Database::is_plain_name(const char *name)
{
    if (!name || !*name)
        return false;
    if (*name >= '0' && *name <= '9')
        return false;
    for (const char *p = name; *p; ++p) {
        const char c = *p;
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok)
            return false;
    }
    return true;
}

// A path that cannot be examined, for instance for lack of permission, counts as other rather than
// missing, so that it is not taken for a free name.
ZT_File_Kind zt_file_kind(const QByteArray &path)
{
    // stat follows links: a link to a regular file is one.
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? ZT_File_Kind::missing : ZT_File_Kind::other;
    return S_ISREG(st.st_mode) ? ZT_File_Kind::regular : ZT_File_Kind::other;
}

// A refused path leaves *db null. When SQLite itself fails it may still hand out a handle that
// carries the message, so the caller closes *db on errors as well; closing null does nothing.
int zt_sqlite_open(const QByteArray &path, int flags, sqlite3 **db)
{
    *db = nullptr;
    // A FIFO or device would block SQLite's first read, or be written over.
    const ZT_File_Kind kind = zt_file_kind(path);
    if (kind == ZT_File_Kind::other || (kind == ZT_File_Kind::missing && !(flags & SQLITE_OPEN_CREATE)))
        return kind == ZT_File_Kind::other ? SQLITE_NOTADB : SQLITE_CANTOPEN;
    const QByteArray p = zt_sqlite_path(path);
    const int rc = sqlite3_open_v2(p.constData(), db, flags, nullptr);
    // Another program's write lock (a save in progress) is waited for.
    if (*db)
        sqlite3_busy_timeout(*db, k_zt_busy_wait_ms);
    return rc;
}

// Opens without the create flag and so leaves no new file behind. SQLite reads the content later,
// so a regular file that is no database also gives true.
bool ZT_Database::file_exists(const QByteArray &path)
{
    sqlite3 *db = nullptr;
    const int rc = zt_sqlite_open(path, SQLITE_OPEN_READONLY, &db);
    sqlite3_close(db);
    return rc == SQLITE_OK;
}

bool ZT_Database::open(const QByteArray &path, bool create)
{
    close();
    const ZT_File_Kind kind = zt_file_kind(path);
    m_not_a_file = kind == ZT_File_Kind::other;
    if (m_not_a_file) {
        m_last_error = "not a regular file";
        m_last_code = SQLITE_NOTADB;
        TRACE(1, k_database_trace_module, "ERROR OPEN DATABASE (NOT A REGULAR FILE): %s\n", path.constData());
        return false;
    }
    if (!create && kind == ZT_File_Kind::missing) {
        TRACE(1, k_database_trace_module, "ERROR OPEN DATABASE: %s\n", path.constData());
        return false;
    }
    sqlite3 *db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = zt_sqlite_open(path, flags, &db);
    if (rc != SQLITE_OK) {
        m_last_error = db ? QByteArray(sqlite3_errmsg(db)) : QByteArray(sqlite3_errstr(rc));
        m_last_code = rc;
        TRACE(1, k_database_trace_module, "ERROR OPEN DATABASE: %s\n", path.constData());
        sqlite3_close(db);
        return false;
    }
    m_db = db;
    return true;
}

void ZT_Database::close()
{
    if (m_db) {
        // Statements are all finalized by their owners; close_v2 defers the
        // close should one still be alive.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void ZT_Database::clear_error()
{
    m_last_error.clear();
    m_last_code = 0;
}

void ZT_Database::take_db_error(int code)
{
    m_last_code = code;
    m_last_error = m_db ? QByteArray(sqlite3_errmsg(m_db)) : QByteArray(sqlite3_errstr(code));
}

void ZT_Database::report_db_error(int code)
{
    take_db_error(code);
    TRACE(1, k_database_trace_module, "SQLITE: %s\n", m_last_error.constData());
}

void ZT_Database::report_error_text(const QByteArray &text, int code)
{
    m_last_code = code;
    m_last_error = text;
    TRACE(1, k_database_trace_module, "SQLITE: %s\n", m_last_error.constData());
}

bool ZT_Database::exec(const char *sql)
{
    if (!m_db)
        return false;
    clear_error();
    char *message = nullptr;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const QByteArray text = message ? QByteArray(message) : QByteArray(sqlite3_errmsg(m_db));
        sqlite3_free(message);
        report_error_text(text, rc);
        return false;
    }
    sqlite3_free(message);
    return true;
}

// Takes the row with the lowest rowid. An empty table gives false as well, without setting an
// error; a missing table sets one but writes no trace.
bool ZT_Database::read_record(const char *table, ZT_Data &record)
{
    if (!m_db)
        return false;
    if (!is_plain_name(table)) {
        report_error_text("invalid table name", SQLITE_MISUSE);
        return false;
    }
    const QByteArray sql = table_sql("SELECT DATA FROM ", table, " ORDER BY rowid LIMIT 1");
    ZT_Statement st;
    int rc = st.prepare(m_db, sql.constData());
    if (rc != SQLITE_OK) {
        take_db_error(rc);
        return false;
    }
    rc = st.step();
    if (rc == SQLITE_ROW) {
        int n = 0;
        const char *p = st.column_text(0, &n);
        g_record_read_cursor = 0;
        record.set_text(QByteArray(p, n));
        return true;
    }
    if (rc != SQLITE_DONE)
        take_db_error(rc);
    return false;
}

bool ZT_Database::insert_text_row(const char *table, const QByteArray &text)
{
    const QByteArray sql = table_sql("INSERT INTO ", table, "(DATA) VALUES(?)");
    ZT_Statement st;
    int rc = st.prepare(m_db, sql.constData());
    if (rc != SQLITE_OK) {
        report_db_error(rc);
        return false;
    }
    st.bind_text(1, text);
    rc = st.step();
    if (rc != SQLITE_DONE) {
        report_db_error(rc);
        return false;
    }
    return true;
}

// Prepares the statement at the first row and reuses it for later ones. The table name matters in
// that first call alone, so one cached statement belongs to one table.
bool ZT_Database::insert_text_row(ZT_Statement &cached, const char *table, const QByteArray &text)
{
    if (!cached.is_prepared()) {
        const QByteArray sql = table_sql("INSERT INTO ", table, "(DATA) VALUES(?)");
        const int rc = cached.prepare(m_db, sql.constData());
        if (rc != SQLITE_OK) {
            report_db_error(rc);
            cached.finalize();
            return false;
        }
    }
    cached.bind_text_static(1, text);
    const int rc = cached.step();
    if (rc != SQLITE_DONE)
        report_db_error(rc);
    // Runs on failure too: it lets go of the text, which is bound without a copy, before the
    // caller can free it.
    cached.reset();
    return rc == SQLITE_DONE;
}

bool ZT_Database::write_record(const char *table, ZT_Data &record, bool delete_first)
{
    if (!m_db) {
        TRACE(1, k_database_trace_module, "DB_WRITE_DATA: DB NOT OPEN\n");
        return false;
    }
    if (!is_plain_name(table)) {
        report_error_text("invalid table name", SQLITE_MISUSE);
        return false;
    }
    const QByteArray text = record.serialize();
    if (!delete_first) {
        clear_error();
        return insert_text_row(table, text);
    }
    // Emptying and refilling the table is one unit, inside a save's
    // transaction as well as alone: a failure or a kill between the two
    // keeps the old row.
    const bool outermost = !in_transaction();
    // Outside a transaction SAVEPOINT opens one, so outermost has to be read beforehand. The
    // matching RELEASE is then the commit; inside a save it merely merges the change into the
    // outer transaction.
    if (!exec("SAVEPOINT ZT_REPLACE_RECORD"))
        return false;
    const bool ok = exec(table_sql("DELETE FROM ", table, "").constData()) && insert_text_row(table, text);
    if (!ok) {
        // exec() clears the last error, so the cause is kept across the two clean-up statements.
        // ROLLBACK TO undoes the delete but leaves the savepoint in place, and RELEASE removes it.
        const QByteArray error = m_last_error;
        const int code = m_last_code;
        exec("ROLLBACK TO ZT_REPLACE_RECORD");
        exec("RELEASE ZT_REPLACE_RECORD");
        m_last_error = error;
        m_last_code = code;
        return false;
    }
    if (exec("RELEASE ZT_REPLACE_RECORD"))
        return true;
    // The commit of a savepoint of its own failed (disk full): nothing stays
    // open behind it.
    if (outermost)
        rollback_transaction();
    return false;
}

bool ZT_Database::append_dated_record(const char *table, zt_ulong date, const QByteArray &text)
{
    if (!m_db)
        return false;
    if (!is_plain_name(table)) {
        report_error_text("invalid table name", SQLITE_MISUSE);
        return false;
    }
    clear_error();
    const QByteArray sql = table_sql("INSERT INTO ", table, "(DATE,DATA) VALUES(?,?)");
    ZT_Statement st;
    int rc = st.prepare(m_db, sql.constData());
    if (rc != SQLITE_OK) {
        report_db_error(rc);
        return false;
    }
    st.bind_int64(1, int64_t(date));
    st.bind_text(2, text);
    rc = st.step();
    if (rc != SQLITE_DONE) {
        report_db_error(rc);
        return false;
    }
    return true;
}

// The pointer given to row holds only during that call. Rows already handed out are not taken
// back, so READ_FAILED can follow after some of them.
ZT_Database::Read_Result ZT_Database::read_rows(const char *table, const std::function<void(const char *, int)> &row)
{
    if (!m_db)
        return READ_FAILED;
    if (!is_plain_name(table)) {
        report_error_text("invalid table name", SQLITE_MISUSE);
        return READ_FAILED;
    }
    const QByteArray sql = table_sql("SELECT DATA FROM ", table, " ORDER BY rowid");
    ZT_Statement st;
    int rc = st.prepare(m_db, sql.constData());
    if (rc != SQLITE_OK) {
        // Comparing the low byte strips an extended code: 266, a failed read, becomes 10 and gives
        // READ_FAILED, while 1 gives READ_MISSING.
        report_db_error(rc);
        // A refused statement (missing table) is SQLITE_ERROR; anything else
        // means the file itself cannot be read.
        return (rc & 0xff) == SQLITE_ERROR ? READ_MISSING : READ_FAILED;
    }
    while ((rc = st.step()) == SQLITE_ROW) {
        int n = 0;
        const char *p = st.column_text(0, &n);
        row(p, n);
    }
    if (rc != SQLITE_DONE) {
        report_db_error(rc);
        return READ_FAILED;
    }
    return READ_OK;
}

bool ZT_Database::in_transaction() const
{
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

bool ZT_Database::begin_transaction()
{
    if (!m_db)
        return false;
    if (in_transaction()) {
        report_error_text("transaction already open", SQLITE_MISUSE);
        return false;
    }
    return exec("BEGIN TRANSACTION");
}

bool ZT_Database::commit_transaction()
{
    if (!m_db)
        return false;
    // A failed commit can leave the transaction open, for instance while another program holds a
    // lock; rollback_transaction() then ends it.
    return exec("COMMIT TRANSACTION");
}

// Can follow any failure: SQLite may have rolled back by itself, and then nothing runs. The
// earlier error outlives the rollback, because it names the cause.
void ZT_Database::rollback_transaction()
{
    if (!in_transaction())
        return;
    const QByteArray error = m_last_error;
    const int code = m_last_code;
    exec("ROLLBACK TRANSACTION");
    if (!error.isEmpty()) {
        m_last_error = error;
        m_last_code = code;
    }
}
