// SQLite connection with the generic record operations of the project file.
//
// Table names are our own fixed names and are formatted into statements;
// every value (record text, file name, content, date) is bound.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <functional>

#include "model/zt_data.h"

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement; finalized by the destructor.
class ZT_Statement {
public:
    ZT_Statement() = default;
    ~ZT_Statement();
    ZT_Statement(const ZT_Statement &) = delete;
    ZT_Statement &operator=(const ZT_Statement &) = delete;

    // Returns the SQLite result code of the prepare.
    int prepare(sqlite3 *db, const char *sql);
    bool is_prepared() const { return m_stmt != nullptr; }
    bool bind_text(int index, const char *text, int size);
    bool bind_text(int index, const QByteArray &text) { return bind_text(index, text.constData(), text.size()); }
    // Without a copy: the bytes must stay valid until the next step/reset.
    bool bind_text_static(int index, const QByteArray &text);
    bool bind_blob(int index, const void *data, int size);
    bool bind_int64(int index, int64_t value);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    void reset();
    void finalize();

    // Column access for the current row.
    const char *column_text(int column, int *size) const;
    QByteArray column_bytes(int column) const;
    int column_size(int column) const;
    const void *column_blob(int column) const;

private:
    sqlite3_stmt *m_stmt = nullptr;
};

class ZT_Database {
public:
    // How a table read ended.
    enum Read_Result {
        READ_OK,      // every row was read
        READ_MISSING, // the statement was refused (no such table, column ...)
        READ_FAILED   // the file is damaged or not a database, or I/O failed
    };

    ZT_Database();
    virtual ~ZT_Database();
    ZT_Database(const ZT_Database &) = delete;
    ZT_Database &operator=(const ZT_Database &) = delete;

    // Opens the file (UTF-8 path); without create only an existing file.
    bool open(const QByteArray &path, bool create);
    void close();
    bool is_open() const { return m_db != nullptr; }
    sqlite3 *handle() const { return m_db; }

    // Runs one statement of our own text (no outside values).
    bool exec(const char *sql);

    // First row of the table into the record (text, then parse).
    bool read_record(const char *table, ZT_Data &record);
    // Serialises the record and inserts its text as a new row; with
    // delete_first the table is emptied before.
    bool write_record(const char *table, ZT_Data &record, bool delete_first);
    // One row with the columns DATE and DATA into the named table.
    bool append_dated_record(const char *table, zt_ulong date, const QByteArray &text);

    const QByteArray &get_last_error() const { return m_last_error; }
    // SQLite result code of the last failure (0 when none was recorded).
    int get_last_code() const { return m_last_code; }

    // True when SQLite can open the file read-only (a regular file).
    static bool file_exists(const QByteArray &path);
    // The last open refused the path as no regular file (a FIFO, a device,
    // a folder).
    bool not_a_file() const { return m_not_a_file; }

    // Reads the DATA column of every row in insertion order; each row's text
    // goes to the callback. Failures set the last error and are traced.
    Read_Result read_rows(const char *table, const std::function<void(const char *, int)> &row);

    // Transactions: begin fails while one is open; rollback keeps the last
    // error text of the failure that caused it.
    bool begin_transaction();
    bool commit_transaction();
    void rollback_transaction();
    bool in_transaction() const;

    // A plain table or column name: letters, digits and '_', not starting
    // with a digit.
    static bool is_plain_name(const char *name);

protected:
    void clear_error();
    // The connection's message (and code) become the last error.
    void take_db_error(int code);
    // The same, plus the trace line "SQLITE: %s".
    void report_db_error(int code);
    void report_error_text(const QByteArray &text, int code);
    // "INSERT INTO <table>(DATA) VALUES(?)" with the text bound.
    bool insert_text_row(const char *table, const QByteArray &text);
    // The same with a statement kept by the caller: prepared on first use,
    // reset after each row (for saves of many rows).
    bool insert_text_row(ZT_Statement &cached, const char *table, const QByteArray &text);

    QByteArray m_last_error;
    int m_last_code = 0;
    sqlite3 *m_db = nullptr;
    bool m_not_a_file = false;
};

// How long a connection waits for another program's lock on the file.
constexpr int k_zt_busy_wait_ms = 5000;

enum class ZT_File_Kind { missing, regular, other };
// What the path names; a link counts as what it leads to.
ZT_File_Kind zt_file_kind(const QByteArray &path);
// sqlite3_open_v2 for a project file: only a regular file (or a missing one
// with SQLITE_OPEN_CREATE) is opened (else SQLITE_NOTADB or
// SQLITE_CANTOPEN, *db null), and the connection waits k_zt_busy_wait_ms
// for another connection's lock. *db may be set on failure; close it.
int zt_sqlite_open(const QByteArray &path, int flags, sqlite3 **db);

// The path as SQLite should see it: a relative name that SQLite would take
// for a URI ("file:...") is given a leading "./".
QByteArray zt_sqlite_path(const QByteArray &path);

// Removes a database file and what SQLite may have left beside it (its
// journal, WAL and shared-memory files): a journal left by a killed writer
// would be taken as hot by the next opener of that name. With_file false
// leaves the file itself.
void zt_remove_database_files(const QByteArray &path, bool with_file = true);
// Moves the file from over to in one step, replacing a file there, and
// syncs the folder (zt_sync_folder_of); false (both left as they were) when
// the move fails.
bool zt_replace_file(const QByteArray &from, const QByteArray &to);

// Writes the folder holding path to the disk, so that a rename into it
// outlasts a power cut; false when the folder cannot be synced.
bool zt_sync_folder_of(const QByteArray &path);
// What zt_sync_folder_of runs with the folder's path; tests put their own
// in place. Returns the one it replaces.
using ZT_Folder_Sync = bool (*)(const QByteArray &folder);
ZT_Folder_Sync zt_set_folder_sync(ZT_Folder_Sync sync);
// The default: fsync of the folder.
bool zt_fsync_folder(const QByteArray &folder);
