// Project store benchmark: a large project saved and loaded by the store,
// against the same rows read and inserted by a bare SQLite loop.
//
//   bench_store [folder [rounds]]     (default: a temporary folder, 5 rounds)
//
// Every round saves a new file and inserts the same rows bare (the order
// turned every round); then the loads (with and without the read-ahead
// thread), bare reads and the parse alone run interleaved, three times a
// round. A first round warms up and is not counted. Every load must give
// back the addresses, visual controls and logic blocks saved, every bare
// read the rows. Exits 1 when a goal is missed or a check fails.

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/bench_timing.h"
#include "store/zt_project_store.h"
#include "tests/store/store_project_fill.h"

namespace {
// Used when no second argument is given. One more pass than this runs, since round 0 only warms
// up.
constexpr int k_rounds = 5;
// Also spaces the turn numbers handed to round_order in main. With 5 rounds, each load and read
// series ends up with 5 x 3 = 15 samples.
constexpr int k_loads_per_round = 3;

// The table name is a borrowed pointer, the one schema_tables() gave, and bare_insert compares it
// by address to notice a change of table. The text is a copy of its own, so a row outlives the
// statement it was read from.
struct Row {
    const char *table;
    QByteArray text;
};

fill::Sizes large_sizes()
{
    // Visual controls come to 300 x 40 = 12,000 and logic blocks to 200 x 50 = 10,000, beside the
    // 20,000 addresses.
    fill::Sizes z;
    z.hg = 20;
    z.mg_per_hg = 10;
    z.db_per_mg = 100; // 20,000 addresses
    z.gui_pages = 300;
    z.controls_per_page = 40;
    z.logic_pages = 200;
    z.blocks_per_page = 50;
    z.list_items = 50;
    return z;
}

// main calls this on a store that has just loaded a file with fresh tables, and takes its counts
// right afterwards. Those counts are what the later loads are compared with.
void fill_large(ZT_Project_Store &s)
{
    const fill::Sizes z = large_sizes();
    fill::fill_project(s);
    fill::fill_routes(s);
    fill::fill_tree(s, z);
    fill::fill_gui_pages(s, z);
    fill::fill_logic_pages(s, z);
    fill::fill_settings(s, z);
    fill::fill_logger(s, 500, 50);
}

// Returns false so that a caller can report and leave in one statement. It has to run before any
// other call on the connection, because sqlite3_errmsg tells of the latest one. The handle is null
// when SQLite could not even allocate it.
bool fail(const char *what, sqlite3 *db)
{
    std::fprintf(stderr, "%s: %s\n", what, db ? sqlite3_errmsg(db) : "no connection");
    return false;
}

// Every DATA row of the record tables, read without parsing. Returns the
// number of rows and bytes through the out parameters.
bool bare_read(const QByteArray &path, long long *rows, long long *bytes, std::vector<Row> *keep)
{
    sqlite3 *db = nullptr;
    // Read-only without the create flag, so a missing file is an error and not a new empty
    // database.
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return fail("open", db);
    *rows = 0;
    *bytes = 0;
    for (const char *table : ZT_Project_Store::schema_tables()) {
        // bare_insert leaves out the same table, so both bare sides cover the same set.
        if (qstrcmp(table, "ZT_FILES") == 0)
            continue;
        // A table name cannot be bound as a parameter, so it is joined into the text. Ordering by
        // rowid gives the rows a fixed order.
        const QByteArray sql = QByteArray("SELECT DATA FROM ") + table + " ORDER BY rowid";
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
            return fail("prepare", db);
        while (sqlite3_step(st) == SQLITE_ROW) {
            // The text is asked for before its length, so that the length is that of the UTF-8
            // form. The pointer holds only until the next step, which is why a kept row copies the
            // bytes.
            const char *p = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
            const int n = sqlite3_column_bytes(st, 0);
            ++*rows;
            *bytes += n;
            // Null in the timed reads, which therefore fetch each text from SQLite but pay for no
            // copies.
            if (keep)
                keep->push_back(Row{table, QByteArray(p, n)});
        }
        // sqlite3_close refuses a connection that still has open statements.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return true;
}

// The tables created and the rows inserted into a new file in one
// transaction, one prepared statement per table.
bool bare_insert(const QByteArray &path, const std::vector<Row> &rows)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return fail("open", db);
    // Without an explicit transaction each INSERT would commit on its own, and the time would be
    // mostly that of the commits.
    if (sqlite3_exec(db, "BEGIN TRANSACTION", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail("begin", db);
    for (const char *table : ZT_Project_Store::schema_tables()) {
        if (qstrcmp(table, "ZT_FILES") == 0)
            continue;
        const QByteArray sql = QByteArray("CREATE TABLE IF NOT EXISTS ") + table + "(DATA TEXT)";
        if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            return fail("create", db);
    }
    sqlite3_stmt *st = nullptr;
    const char *current = nullptr;
    for (const Row &r : rows) {
        // Comparing addresses is enough, since bare_read gives all rows of one table the same
        // pointer and returns them together. Each table with rows is thus prepared once; mixed
        // rows would still go in correctly, but with a prepare at every change.
        if (r.table != current) {
            // On the first row the statement is still null, which sqlite3_finalize accepts as a
            // no-op.
            sqlite3_finalize(st);
            const QByteArray sql = QByteArray("INSERT INTO ") + r.table + "(DATA) VALUES(?)";
            if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
                return fail("prepare", db);
            current = r.table;
        }
        // SQLITE_STATIC makes SQLite use the bytes in place without a copy. They must stay
        // unchanged until the step is done, which holds because rows is constant here and outlives
        // the statement.
        sqlite3_bind_text(st, 1, r.text.constData(), r.text.size(), SQLITE_STATIC);
        if (sqlite3_step(st) != SQLITE_DONE)
            return fail("insert", db);
        // A statement that has been stepped must be reset before a new value can be bound to it.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail("commit", db);
    sqlite3_close(db);
    return true;
}
// Every list record serialised, without SQL.
long long serialize_only(ZT_Project_Store &s)
{
    // The sizes are added up only to give the work a result that the caller can keep.
    long long bytes = 0;
    for (int i = 0; i < s.m_addr_tree.hg_count(); ++i) {
        ZT_Addr_HG *hg = s.m_addr_tree.hg(i);
        bytes += hg->serialize().size();
        for (int j = 0; j < hg->mg_count(); ++j) {
            ZT_Addr_MG *mg = hg->mg(j);
            bytes += mg->serialize().size();
            for (int k = 0; k < mg->db_count(); ++k)
                bytes += mg->db(k)->serialize().size();
        }
    }
    for (ZT_GUI_Page &page : s.m_gui_pages) {
        bytes += page.serialize().size();
        for (ZT_GUI_Control &c : page.m_list_control)
            bytes += c.serialize().size();
    }
    for (ZT_LOGIC_Page &page : s.m_logic_pages) {
        bytes += page.serialize().size();
        for (ZT_LOGIC_Control &b : page.m_list_control)
            bytes += b.serialize().size();
    }
    for (ZT_Settings_Logger_CH &ch : s.m_settings_logger.m_list_ch)
        bytes += ch.serialize().size();
    return bytes;
}

// The rows parsed into their records, without SQL and without the store.
long long parse_only(const std::vector<Row> &rows)
{
    // One value of each record goes into the sum, so that the parse has a result. The total has no
    // meaning of its own.
    long long sum = 0;
    for (const Row &r : rows) {
        const char *t = r.table;
        // The whole name is compared, so ZT_ADDR does not catch ZT_ADDR_MG or ZT_ADDR_HG. Rows of
        // a table not named in this chain are passed over.
        if (qstrcmp(t, "ZT_ADDR") == 0) {
            sum += ZT_Addr_Db(r.text).m_data_typ;
        } else if (qstrcmp(t, "ZT_ADDR_MG") == 0) {
            ZT_Addr_MG mg;
            mg.set_text(r.text);
            sum += mg.m_num_mg;
        } else if (qstrcmp(t, "ZT_ADDR_HG") == 0) {
            ZT_Addr_HG hg;
            hg.set_text(r.text);
            sum += hg.m_num_hg;
        } else if (qstrcmp(t, "ZT_GUI_Page") == 0) {
            sum += ZT_GUI_Page(r.text).m_width;
        } else if (qstrcmp(t, "ZT_GUI_Control") == 0) {
            sum += ZT_GUI_Control(r.text).m_x;
        } else if (qstrcmp(t, "ZT_LOGIC_Page") == 0) {
            sum += ZT_LOGIC_Page(r.text).m_typ;
        } else if (qstrcmp(t, "ZT_LOGIC_Control") == 0) {
            sum += ZT_LOGIC_Control(r.text).m_x;
        } else if (qstrcmp(t, "ZT_SETTINGS_LOGGER_CH") == 0) {
            sum += ZT_Settings_Logger_CH(r.text).m_activ;
        } else if (qstrcmp(t, "ZT_SETTINGS_LOGGER_VIEW") == 0) {
            sum += ZT_Settings_Logger_View(r.text).m_list_addr.size();
        }
    }
    return sum;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    bench::keep_freed_memory();
    // Line buffering shows each line as it is finished, even when the output goes to a pipe or a
    // file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Removed with its contents when main returns. Files written to a folder given by the caller
    // stay there.
    QTemporaryDir tmp;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.path();
    // Text that is not a number becomes 0 in atoi and is raised to 1 round.
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : k_rounds;
    QDir().mkpath(folder);
    // Gives for example bench_store_0.ztp in the folder, as UTF-8, the encoding SQLite expects for
    // a path.
    auto file = [&](const char *name, int i) {
        return QDir(folder).filePath(QString::fromLatin1(name) + QString::number(i) + ".ztp").toUtf8();
    };

    bench::Series t_save, t_load, t_load_plain, t_read, t_insert, t_parse, t_serialize;
    // The reads paired with the loads, and the inserts with the saves.
    bench::Series t_read_for_plain;
    long long rows = 0, bytes = 0;
    int addresses = 0, controls = 0, blocks = 0;
    std::vector<Row> all_rows;

    // Both flags can only fall from true to false, so one bad load or read in any round, the
    // warm-up included, fails the check at the end.
    bool kept = true, rows_read = true;
    long long saved_rows = -1;
    auto counts = [](ZT_Project_Store &s, int *a, int *c, int *b) {
        *a = s.m_addr_tree.count_addr_db();
        *c = *b = 0;
        for (const ZT_GUI_Page &page : s.m_gui_pages)
            *c += page.m_list_control.size();
        for (const ZT_LOGIC_Page &page : s.m_logic_pages)
            *b += page.m_list_control.size();
    };
    for (int i = 0; i <= rounds; ++i) {
        const bool counted = i > 0; // round 0 warms up
        const QByteArray p = file("bench_store_", i);
        // A file left by an earlier run in the same folder would otherwise be opened again with
        // its old rows.
        QFile::remove(QString::fromUtf8(p));
        {
            // A new file gets its tables before the store reads it.
            ZT_Project_Store fresh;
            if (!fresh.open(p, true) || !fresh.create_tables())
                return std::fprintf(stderr, "new file not created\n"), 1;
            // Closed here so that the store in save() opens the file with no other connection on
            // it.
            fresh.close_project();
        }
        auto save = [&]() {
            ZT_Project_Store s;
            if (!s.load(p))
                return std::fprintf(stderr, "load of a new file failed\n"), false;
            // Loading, filling and counting happen before the stopwatch exists and are in no
            // figure.
            fill_large(s);
            counts(s, &addresses, &controls, &blocks);
            bench::Stopwatch t;
            // The volatile target keeps the compiler from dropping the serialising as unused work.
            volatile long long sink = serialize_only(s);
            (void)sink;
            if (counted)
                t_serialize.add(t.elapsed());
            // Started again so that the save figure leaves out the serialising just timed.
            t.start();
            if (!s.save(true, true))
                return std::fprintf(stderr, "save failed: %s\n", s.get_last_error().constData()), false;
            if (counted)
                t_save.add(t.elapsed());
            return true;
        };
        auto insert = [&]() {
            const QByteArray q = file("bench_bare_", i);
            QFile::remove(QString::fromUtf8(q));
            // The time covers everything in bare_insert, from opening the new file to closing it,
            // but not the removal of an old one.
            bench::Stopwatch t;
            if (!bare_insert(q, all_rows))
                return false;
            if (counted)
                t_insert.add(t.elapsed());
            return true;
        };
        // the bare insert needs the rows of a first save
        if (all_rows.empty()) {
            // Only round 0 keeps the rows. Later inserts and every parse use this same set, while
            // the bare reads go to the file of their own round.
            if (!save() || !bare_read(p, &rows, &bytes, &all_rows))
                return 1;
            // Set once, so each later round has to save exactly as many rows as round 0 did.
            saved_rows = rows;
            if (!insert())
                return 1;
        } else if (i % 2 ? !(insert() && save()) : !(save() && insert())) {
            // Odd rounds insert first and even rounds save first, so neither side always runs
            // second. A failure in the first half skips the other.
            return 1;
        }
        // Loads with and without the read-ahead thread, each beside a bare
        // read of the same file, the order turned every time.
        for (int k = 0; k < k_loads_per_round; ++k) {
            // Steps 0 and 1 are the loads with and without read-ahead, 2 and 3 the bare reads
            // paired with them, and 4 the parse. The turn number runs on across rounds: round 2
            // with k = 1 gives 2 x 3 + 1 = 7.
            for (int step : bench::round_order(5, i * k_loads_per_round + k)) {
                bench::Stopwatch t;
                if (step == 0 || step == 1) {
                    ZT_Project_Store s;
                    s.set_read_ahead(step == 0);
                    // Leaves the construction of the store out of the load time.
                    t.start();
                    if (!s.load(p))
                        return std::fprintf(stderr, "load failed: %s\n", s.get_last_error().constData()), 1;
                    // Taken before the counting below, which is not part of a load.
                    const bench::Sample loaded = t.elapsed();
                    if (counted)
                        (step == 0 ? t_load : t_load_plain).add(loaded);
                    int a = 0, c = 0, b = 0;
                    counts(s, &a, &c, &b);
                    kept = kept && a == addresses && c == controls && b == blocks;
                } else if (step == 2 || step == 3) {
                    if (!bare_read(p, &rows, &bytes, nullptr))
                        return 1;
                    const bench::Sample read = t.elapsed();
                    if (counted)
                        (step == 2 ? t_read : t_read_for_plain).add(read);
                    rows_read = rows_read && rows == saved_rows;
                } else {
                    volatile long long sink = parse_only(all_rows);
                    (void)sink;
                    if (counted)
                        t_parse.add(t.elapsed());
                }
            }
        }
    }

    // The row and byte totals are those of the last bare read.
    std::printf("project: %d addresses, %d visual controls, %d logic blocks; %lld rows, %.1f MB of record text\n",
                addresses, controls, blocks, rows, double(bytes) / 1e6);
    std::printf("%d rounds of save and insert, %d of the loads and reads, interleaved, after a warm-up round; "
                "median ms (thread CPU ms) [best ms]\n",
                rounds, rounds * k_loads_per_round);
    auto line = [](const char *what, const bench::Series &x) {
        std::printf("%-26s %9.1f (%7.1f) [%7.1f]  faults %.0f\n", what, x.wall_median(), x.cpu_median(), x.wall_best(),
                    x.faults_median());
    };
    line("store save", t_save);
    line("store load", t_load);
    line("store load, no read-ahead", t_load_plain);
    line("bare read", t_read);
    line("bare read (second)", t_read_for_plain);
    line("bare insert", t_insert);
    line("(serialize only", t_serialize);
    line("(parse only", t_parse);
    std::printf("(serialize only: the list records serialised, no SQL; parse only: the list rows parsed into their "
                "records, no SQL)\n");
    // Both quotients are worked out from medians, not from pairs. With a load of 100 ms, a parse
    // of 60 and a bare read of 20, the line shows 40.0 ms = 2.00 x.
    std::printf("(store's own part: load without read-ahead - parse = %.1f ms = %.2f x bare read (CPU); "
                "save - serialize = %.1f ms = %.2f x bare insert)\n",
                t_load_plain.cpu_median() - t_parse.cpu_median(),
                (t_load_plain.cpu_median() - t_parse.cpu_median()) / t_read_for_plain.cpu_median(),
                t_save.wall_median() - t_serialize.wall_median(),
                (t_save.wall_median() - t_serialize.wall_median()) / t_insert.wall_median());
    std::printf("ratios, median of the pairs:\n");
    // The load with the read-ahead thread is held against the bare read in
    // wall time; its CPU figure counts the caller's thread only.
    bench::Goals goals;
    // Each pass over the steps adds one sample to both series of a pair, so samples with the same
    // index were taken close together. A sample skipped on one side only would shift all later
    // pairs.
    bench::ratio_goal(goals, "load / bare read", t_load, t_read, 4, bench::Held::wall);
    bench::ratio_goal(goals, "load / bare read, no read-ahead", t_load_plain, t_read_for_plain, 5, bench::Held::wall);
    bench::ratio_goal(goals, "save / bare insert", t_save, t_insert, 2, bench::Held::wall);
    // A mismatch is reported only here, after all figures are printed, whereas a failed SQLite or
    // store call ends the run at once.
    goals.check(kept, "every load gave back the addresses, visual controls and logic blocks saved");
    goals.check(rows_read, "every bare read found the rows saved");
    return goals.finish();
}
