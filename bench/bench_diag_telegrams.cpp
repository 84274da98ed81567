// Telegram monitor of the diagnosis dock: the cost of one telegram into an
// empty table, into a table of one row and into one of 140 rows (the level
// the row limit's trimming leaves at the default of 200), measured side by
// side in rounds, the monitor shown (offscreen) with a project of 5,000
// addresses. Checks that every timed telegram added its row, and that a
// telegram into 140 rows costs at most twice one into an empty table.
#include <QApplication>
#include <cstdio>

#include <QTableWidget>

#include "bench_timing.h"
#include "diagnostics/zt_diag_host.h"
#include "diagnostics/zt_dlg_dock_bottom_diag_tgm.h"
#include "model/zt_addr_tgm.h"
#include "net/zt_network_msg.h"
#include "store/zt_project_store.h"

namespace {

class Bench_Host : public ZT_Diag_Host {
public:
    explicit Bench_Host(ZT_Project_Store *store) : m_store(store) {}
    ZT_Project_Store *store() override { return m_store; }

private:
    ZT_Project_Store *m_store;
};

const int k_addresses = 5000;
const int k_rounds = 301;
const int k_full = 140;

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
    header.id = 41;
    header.size = 300;
    header.time_sec = 1709640245;

    // Case c starts from 0, 1 or 140 rows; each round times one telegram
    // per case and takes the table back to its start untimed.
    const int starts[] = {0, 1, k_full};
    bench::Series series[3];
    bool all_added = true;
    int n = 0;
    for (int r = 0; r < k_rounds; ++r) {
        for (int c : bench::round_order(3, r)) {
            tab.clear_rows();
            while (table->rowCount() < starts[c]) {
                ZT_Addr_Tgm t = telegram(n++);
                tab.on_tgm(&header, &t);
            }
            ZT_Addr_Tgm t = telegram(n++);
            const QString group = QString::fromLatin1(format_addr_text(t.m_addr_group, '/'));
            bench::Stopwatch watch;
            tab.on_tgm(&header, &t);
            const bench::Sample s = watch.elapsed();
            const int rows = table->rowCount();
            all_added = all_added && rows == starts[c] + 1 && table->item(rows - 1, 4) &&
                        table->item(rows - 1, 4)->text() == group && table->item(rows - 1, 8);
            if (r > 0) // the first round warms up
                series[c].add(s);
        }
        app.processEvents();
    }

    std::printf("one telegram into the monitor, %d addresses, %d rounds (median / best, ms):\n", k_addresses,
                k_rounds - 1);
    const char *names[] = {"empty table", "1 row", "140 rows"};
    for (int c = 0; c < 3; ++c)
        std::printf("  %-12s %8.4f wall %8.4f cpu   best %8.4f\n", names[c], series[c].wall_median(),
                    series[c].cpu_median(), series[c].wall_best());
    const double ratio = bench::print_ratio("140 rows / empty table", series[2], series[0], 2.0);
    bench::print_ratio("140 rows / 1 row", series[2], series[1], 2.0);
    std::printf("every timed telegram added its row: %s\n", all_added ? "yes" : "NO");
    return all_added && ratio <= 2.0 ? 0 : 1;
}
