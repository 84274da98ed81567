// Reads the DATA rows of a fixed list of tables ahead of their use: a helper
// thread with its own read-only connection runs the queries in list order
// while the caller parses the rows it has already got. Only SQLite runs on
// the helper; every record is made on the caller's thread, and so is every
// row's own copy: the helper copies rows into batch buffers that go back and
// forth between the threads, and reads at most a few batches ahead. (Memory
// the helper allocated and the caller kept would be given back to the system
// when the project closes, and touched fresh at every load.)
#pragma once

#include <QByteArray>
#include <QList>
#include <QVector>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class ZT_Row_Reader {
public:
    enum Result { ROWS_OK, TABLE_MISSING, READ_FAILED };

    // Starts reading the tables of the file at path (a path as the store
    // opens it) in the given order.
    ZT_Row_Reader(const QByteArray &path, const QList<const char *> &tables);
    // Stops the helper and waits for it.
    ~ZT_Row_Reader();
    ZT_Row_Reader(const ZT_Row_Reader &) = delete;
    ZT_Row_Reader &operator=(const ZT_Row_Reader &) = delete;

    // False when the helper's connection could not be opened.
    bool started() const { return m_started; }
    // Whether table is the next one in the list.
    bool is_next(const char *table) const;
    // The rows of the next table, in insertion order, to row. On a failure
    // code and message are SQLite's result code and error text.
    Result take_rows(const std::function<void(const QByteArray &)> &row, int *code, QByteArray *message);

private:
    struct Batch {
        std::vector<char> bytes; // the rows one after the other
        std::vector<int> ends;   // end of each row in bytes
        bool table_end = false;
        Result result = ROWS_OK;
        int code = 0;
        QByteArray message;
    };

    void run(const QByteArray &path);
    // Waits while the queue is full; false when told to stop.
    bool push(Batch &&batch);
    // An empty batch, from those handed back when there is one.
    Batch new_batch();

    const std::vector<const char *> m_tables;
    size_t m_next = 0;
    bool m_started = false;

    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::condition_variable m_room;
    std::deque<Batch> m_batches;
    std::vector<Batch> m_spare;
    bool m_stop = false;
    bool m_opened = false;
    bool m_open_done = false;
    std::thread m_thread;
};
