// Applies 1,000,000 received telegrams to an address tree of 20,000 entries
// with listening addresses and prints the rate, then the cost of the index
// rebuild that the first telegram after an address change pays.
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <cstdio>
#include <vector>

#include "model/zt_addr_tgm.h"

int main()
{
    const int k_hg = 20, k_mg = 10, k_ug = 100; // 20,000 entries
    const int k_telegrams = 1000000;
    QRandomGenerator rng(4711);

    ZT_Addr_Tree tree;
    for (int h = 1; h <= k_hg; ++h)
        for (int m = 0; m < k_mg; ++m)
            for (int u = 1; u <= k_ug; ++u) {
                ZT_Addr_Db d(h, m, u, "Adresse", int(rng.bounded(18)));
                const int listeners = 1 + int(rng.bounded(2));
                for (int i = 0; i < listeners; ++i)
                    d.add_listen_address(ZT_Addr(1 + int(rng.bounded(k_hg)), int(rng.bounded(k_mg)),
                                                 1 + int(rng.bounded(k_ug))));
                tree.add_or_update_addr_db(d);
            }
    std::printf("entries: %d\n", tree.count_addr_db());

    // a pool of telegrams, cycled: mostly writes and responses, some reads,
    // one in ten to an address no entry holds
    std::vector<ZT_Addr_Tgm> pool(8192);
    for (ZT_Addr_Tgm &t : pool) {
        const unsigned r = rng.bounded(10);
        t.m_cmd = r == 0 ? 0 : (r < 4 ? 1 : 2);
        t.m_module_src = 2;
        t.m_module_dst = 4;
        t.m_addr_sender = ZT_Addr(1, 1, 1);
        if (rng.bounded(10) == 0)
            t.m_addr_group = ZT_Addr(99, 9, int(rng.bounded(200)));
        else
            t.m_addr_group =
                ZT_Addr(1 + int(rng.bounded(k_hg)), int(rng.bounded(k_mg)), 1 + int(rng.bounded(k_ug)));
        t.m_data_typ = 5;
        t.m_data_length = 2;
        t.m_data[0] = (unsigned char)rng.bounded(256);
        t.m_data[1] = (unsigned char)rng.bounded(256);
    }

    tree.apply_tgm(pool[0]); // builds the index
    QElapsedTimer timer;
    timer.start();
    long long reached = 0;
    for (int i = 0; i < k_telegrams; ++i)
        reached += tree.apply_tgm(pool[size_t(i) & (pool.size() - 1)]).size();
    const qint64 ns = timer.nsecsElapsed();
    const double rate = double(k_telegrams) / (double(ns) / 1e9);
    std::printf("telegrams: %d, entries reached: %lld, time: %.3f s\n", k_telegrams, reached, double(ns) / 1e9);
    std::printf("telegrams per second: %.0f\n", rate);

    // cost of the first telegram after an address change (index rebuilt)
    const int k_rebuilds = 50;
    timer.restart();
    for (int i = 0; i < k_rebuilds; ++i) {
        ZT_Addr_Db *d = tree.hg(0)->mg(0)->db(0);
        d->set_address(1, 0, i % 2 ? 1 : 101);
        reached += tree.apply_tgm(pool[size_t(i)]).size();
    }
    std::printf("index rebuild after a change: %.2f ms\n", double(timer.nsecsElapsed()) / 1e6 / k_rebuilds);
    return reached > 0 ? 0 : 1;
}
