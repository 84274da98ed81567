// Telegram monitor of the diagnosis dock: the cost of a telegram into a
// table of one row and into one of 140 rows (the level the row limit's
// trimming leaves at the default of 200), ten telegrams a sample, and of
// the first telegram into an empty table (which also fits the columns to
// their contents), measured side by side in rounds after a warm-up round,
// the order turned every round, the monitor shown (offscreen) with a
// project of 5,000 addresses. Beside it, a bare floor does the same work: a
// plain QTableWidget of the same columns that looks the address up in a
// QHash and adds the same eleven cells, fitting its columns at the first
// row. Checks that every timed telegram added its row with its group
// address, on both sides, and holds a telegram into 140 rows to at most
// twice one into a table of one row. Exits 1 when a goal is missed or a
// check fails.
#include <QApplication>
#include <cstdio>
#include <ctime>

#include <QHash>
#include <QHeaderView>
#include <QTableWidget>

#include "bench_timing.h"
#include "diagnostics/zt_diag_host.h"
#include "diagnostics/zt_dlg_dock_bottom_diag_tgm.h"
#include "model/zt_addr_tgm.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "store/zt_project_store.h"

namespace {

class Bench_Host : public ZT_Diag_Host {
public:
    explicit Bench_Host(ZT_Project_Store *store) : m_store(store) {}
    ZT_Project_Store *store() override { return m_store; }
    // Not connected: nothing is sent, nothing marked.
    void set_modified(bool) override {}
    bool play() const override { return false; }
    bool connected() const override { return false; }
    bool send_text(unsigned int, const QByteArray &) override { return false; }
    bool send_cmd(unsigned int) override { return false; }
    bool send_data(unsigned int, const QByteArray &) override { return false; }

private:
    ZT_Project_Store *m_store;
};

const int k_addresses = 5000;
const int k_rounds = 301;
const int k_full = 140;
const int k_batch = 10;

ZT_Addr_Tgm telegram(int n)
{
    ZT_Addr_Tgm t;
    t.m_module_src = 6;
    t.m_module_dst = 1;
    t.m_cmd = ZT_TGM_CMD_WRITE;
    t.m_addr_sender = ZT_Addr(1, 1, 7);
    t.m_addr_group = ZT_Addr(1 + n % 50, 1, 1 + (n / 50) % 100);
    t.m_data_typ = 5;
    t.m_data_length = 2;
    t.m_data[0] = 0x0C;
    t.m_data[1] = uchar(n);
    return t;
}

// The bare floor: a plain table of the monitor's columns.
class Bare_Monitor {
public:
    Bare_Monitor(const ZT_Project_Store &store, int columns)
    {
        for (const ZT_Addr_HG &h : store.m_addr_tree.hg_list())
            for (const ZT_Addr_MG &m : h.mg_list())
                for (const ZT_Addr_Db &d : m.db_list())
                    m_addresses.insert(key(d.address()), Entry{QString::fromUtf8(d.m_str_comment), d.m_data_typ});
        m_table.setColumnCount(columns);
        m_table.resize(1135, 262);
        m_table.show();
    }
    QTableWidget &table() { return m_table; }
    void add(const CZT_Network_Msg &msg, const ZT_Addr_Tgm &t)
    {
        const int r = m_table.rowCount();
        m_table.insertRow(r);
        auto put = [&](int column, const QString &text) { m_table.setItem(r, column, new QTableWidgetItem(text)); };
        auto addr = [](const ZT_Addr &a, QChar sep) {
            return QString::number(a.hg) + sep + QString::number(a.mg) + sep + QString::number(a.ug);
        };
        const time_t secs = time_t(msg.time_sec);
        struct tm local {};
        localtime_r(&secs, &local);
        put(0, QString::asprintf("%02d:%02d:%02d:%03d", local.tm_hour, local.tm_min, local.tm_sec,
                                 int(msg.time_usec / 1000 % 1000)));
        put(1, QString::number(t.m_module_src));
        put(2, QString::number(t.m_module_dst));
        put(3, addr(t.m_addr_sender, QLatin1Char('.')));
        put(4, addr(t.m_addr_group, QLatin1Char('/')));
        put(5, t.m_cmd == ZT_TGM_CMD_WRITE ? QStringLiteral("WRITE") : QString::number(t.m_cmd));
        const int length = qBound(0, int(t.m_data_length), k_addr_data_size);
        const QString hex =
            QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(t.m_data), length).toHex().toUpper());
        const auto found = m_addresses.constFind(key(t.m_addr_group));
        if (found != m_addresses.cend()) {
            put(6, QStringLiteral("EIS %1").arg(found->type));
            put(7, found->name);
            put(8, QString::number((t.m_data[0] << 8 | t.m_data[1]) * 0.01, 'f', 2));
        }
        put(9, hex);
        put(10, QString::number(length));
        if (r == 0 || r == 20) {
            m_table.resizeColumnsToContents();
            m_table.resizeRowsToContents();
        }
    }
    void clear_rows() { m_table.setRowCount(0); }

private:
    struct Entry {
        QString name;
        int type;
    };
    static quint64 key(const ZT_Addr &a) { return quint64(uint32_t(a.hg)) << 40 ^ quint64(uint32_t(a.mg)) << 20 ^ quint64(uint32_t(a.ug)); }
    QHash<quint64, Entry> m_addresses;
    QTableWidget m_table;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::keep_freed_memory();
    QApplication app(argc, argv);

    ZT_Project_Store store;
    for (int i = 0; i < k_addresses; ++i)
        store.m_addr_tree.add_or_update_addr_db(
            ZT_Addr_Db(1 + i % 50, 1, 1 + (i / 50) % 100, "Temperatur " + QByteArray::number(i), 5));
    Bench_Host host(&store);
    CZT_Dlg_Dock_Bottom_Diag_Tgm tab(nullptr, &host);
    tab.resize(1135, 262);
    tab.show();
    app.processEvents();
    QTableWidget *table = tab.table();
    CZT_Network_Msg header{};
    header.id = zt_msg::k_diag_telegram;
    header.size = 300;
    header.time_sec = 1709640245;

    Bare_Monitor bare(store, table->columnCount());
    app.processEvents();

    // Case c starts from 0, 1 or 140 rows and times one telegram (from 0)
    // or ten; the table goes back to its start untimed, the last telegrams
    // before the timed ones added to it as well. Cases 3 to 5: the same on
    // the bare floor.
    const int starts[] = {0, 1, k_full};
    const int timed[] = {1, k_batch, k_batch};
    bench::Series series[6];
    bool all_added = true, bare_added = true;
    int n = 0;
    for (int r = 0; r < k_rounds; ++r) {
        for (int c : bench::round_order(6, r)) {
            const int level = c % 3;
            const bool ours = c < 3;
            QTableWidget *t_table = ours ? table : &bare.table();
            ours ? tab.clear_rows() : bare.clear_rows();
            while (t_table->rowCount() < starts[level]) {
                ZT_Addr_Tgm t = telegram(n++);
                ours ? tab.on_tgm(&header, &t) : bare.add(header, t);
            }
            ZT_Addr_Tgm batch[k_batch];
            QString groups[k_batch];
            for (int i = 0; i < timed[level]; ++i) {
                batch[i] = telegram(n++);
                groups[i] = QString::fromLatin1(format_addr_text(batch[i].m_addr_group, '/'));
            }
            bench::Stopwatch watch;
            for (int i = 0; i < timed[level]; ++i)
                ours ? tab.on_tgm(&header, &batch[i]) : bare.add(header, batch[i]);
            bench::Sample s = watch.elapsed();
            s.wall_ms /= timed[level];
            s.cpu_ms /= timed[level];
            const int rows = t_table->rowCount();
            bool added = rows == starts[level] + timed[level];
            for (int i = 0; i < timed[level] && added; ++i) {
                const QTableWidgetItem *g = t_table->item(starts[level] + i, 4);
                added = g && g->text() == groups[i] && t_table->item(starts[level] + i, 8);
            }
            (ours ? all_added : bare_added) &= added;
            if (r > 0) // the first round warms up
                series[c].add(s);
        }
        app.processEvents();
    }

    std::printf("a telegram into the monitor, %d addresses, %d rounds after a warm-up round (median / best, ms "
                "per telegram):\n",
                k_addresses, k_rounds - 1);
    const char *names[] = {"empty table (fits the columns)", "1 row", "140 rows"};
    for (int c = 0; c < 6; ++c)
        std::printf("  %-5s %-32s %8.4f wall %8.4f cpu   best %8.4f\n", c < 3 ? "ours" : "bare", names[c % 3],
                    series[c].wall_median(), series[c].cpu_median(), series[c].wall_best());
    bench::Goals goals;
    bench::ratio_goal(goals, "140 rows / 1 row", series[2], series[1], 2.0);
    bench::print_figure("(140 rows / empty table)", series[2], series[0]);
    std::printf("against the bare floor (no target):\n");
    bench::print_figure("1 row, ours / bare", series[1], series[4]);
    bench::print_figure("140 rows, ours / bare", series[2], series[5]);
    bench::print_figure("empty table, ours / bare", series[0], series[3]);
    goals.check(all_added, "every timed telegram added its row to the monitor");
    goals.check(bare_added, "every timed telegram added its row to the bare table");
    return goals.finish();
}
