// Applies received telegrams to address trees of 2,000 and of 20,000 entries
// with listening addresses, as the operator window does (apply_tgm_in_place),
// beside a bare hash lookup of the same group addresses: sizes and sides
// interleaved, the order turned every round, after a warm-up round. Each
// side's count of entries reached is checked against the list that
// apply_tgm returns. The telegram record is hot, as in the client; the
// entries it reaches are spread over the tree. Then the cost of the index rebuild that the first
// telegram after an address change pays.
//
//   bench_telegram [rounds]   (default 9)
#include <QHash>
#include <QRandomGenerator>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench_timing.h"
#include "model/zt_addr_tgm.h"

namespace {

constexpr int k_per_round = 400000;

struct Tree_Case {
    int hg;
    std::unique_ptr<ZT_Addr_Tree> tree;
    QHash<quint64, int> bare; // group -> entries owning or listening
    // The telegram just received is in the cache; the entries it reaches
    // are not: a few records, each given the next of many group addresses.
    std::vector<ZT_Addr_Tgm> pool;
    std::vector<ZT_Addr> groups;
    long long expected = 0; // entries reached by one pass over the groups
};

quint64 key(const ZT_Addr &a)
{
    return quint64(uint32_t(a.hg)) << 40 ^ quint64(uint32_t(a.mg)) << 20 ^ quint64(uint32_t(a.ug));
}

void build(Tree_Case &c, QRandomGenerator &rng)
{
    const int k_mg = 10, k_ug = 100;
    c.tree.reset(new ZT_Addr_Tree);
    for (int h = 1; h <= c.hg; ++h)
        for (int m = 0; m < k_mg; ++m)
            for (int u = 1; u <= k_ug; ++u) {
                ZT_Addr_Db d(h, m, u, "Adresse", 1 + int(rng.bounded(17)));
                c.bare[key(ZT_Addr(h, m, u))] += 1;
                const int listeners = 1 + int(rng.bounded(2));
                for (int i = 0; i < listeners; ++i) {
                    const ZT_Addr l(1 + int(rng.bounded(c.hg)), int(rng.bounded(k_mg)), 1 + int(rng.bounded(k_ug)));
                    d.add_listen_address(l);
                    c.bare[key(l)] += 1;
                }
                c.tree->add_or_update_addr_db(d);
            }
    // Writes and responses, one in ten to an address no entry holds.
    c.pool.resize(16);
    c.groups.resize(8192);
    for (ZT_Addr &g : c.groups) {
        if (rng.bounded(10) == 0)
            g = ZT_Addr(99, 9, int(rng.bounded(200)));
        else
            g = ZT_Addr(1 + int(rng.bounded(c.hg)), int(rng.bounded(k_mg)), 1 + int(rng.bounded(k_ug)));
    }
    for (ZT_Addr_Tgm &t : c.pool) {
        t.clear();
        t.m_cmd = rng.bounded(3) == 0 ? 1 : 2;
        t.m_module_src = 2;
        t.m_module_dst = 4;
        t.m_addr_sender = ZT_Addr(1, 1, 1);
        t.m_data_typ = 5;
        t.m_data_length = 2;
        t.m_data[0] = (unsigned char)rng.bounded(256);
        t.m_data[1] = (unsigned char)rng.bounded(256);
    }
    for (size_t i = 0; i < c.groups.size(); ++i) {
        ZT_Addr_Tgm t = c.pool[i & 15];
        t.m_addr_group = c.groups[i];
        const int n = c.tree->apply_tgm(t).size(); // the first also builds the index
        c.bare[key(t.m_addr_group)] = n;         // the same answer, from the bare table
        c.expected += n;
    }
}

long long run_ours(Tree_Case &c)
{
    long long reached = 0;
    const size_t mask = c.groups.size() - 1;
    for (int i = 0; i < k_per_round; ++i) {
        ZT_Addr_Tgm &t = c.pool[size_t(i) & 15];
        t.m_addr_group = c.groups[size_t(i) & mask];
        reached += c.tree->apply_tgm_in_place(t);
    }
    return reached;
}

long long run_bare(Tree_Case &c)
{
    long long reached = 0;
    const size_t mask = c.groups.size() - 1;
    for (int i = 0; i < k_per_round; ++i) {
        ZT_Addr_Tgm &t = c.pool[size_t(i) & 15];
        t.m_addr_group = c.groups[size_t(i) & mask];
        reached += c.bare.value(key(t.m_addr_group));
    }
    return reached;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 9;
    QRandomGenerator rng(4711);
    Tree_Case cases[2];
    cases[0].hg = 2;  // 2,000 entries
    cases[1].hg = 20; // 20,000 entries
    for (Tree_Case &c : cases)
        build(c, rng);
    const long long passes = k_per_round / 8192;
    const long long rest = k_per_round % 8192;

    bench::Series ours[2], bare[2];
    bool checked = true;
    for (int r = 0; r <= rounds; ++r) {
        for (int k : bench::round_order(4, r)) {
            Tree_Case &c = cases[k / 2];
            long long partial = 0;
            for (long long i = 0; i < rest; ++i)
                partial += c.bare.value(key(c.groups[size_t(i)]));
            const long long want = passes * c.expected + partial;
            bench::Stopwatch w;
            const long long got = k % 2 == 0 ? run_ours(c) : run_bare(c);
            const bench::Sample s = w.elapsed();
            checked = checked && got == want;
            if (r == 0)
                continue; // warm-up
            (k % 2 == 0 ? ours : bare)[k / 2].add(s);
        }
    }
    std::printf("%d rounds of %d telegrams per side and size, after a warm-up round\n", rounds, k_per_round);
    for (int i = 0; i < 2; ++i) {
        const int entries = cases[i].tree->count_addr_db();
        const double our_rate = k_per_round / (ours[i].wall_median() / 1e3);
        const double bare_rate = k_per_round / (bare[i].wall_median() / 1e3);
        std::printf("%6d entries: apply_tgm_in_place %6.1f M/s (%.1f ns), bare hash lookup %6.1f M/s (%.1f ns)%s\n",
                    entries, our_rate / 1e6, 1e9 / our_rate, bare_rate / 1e6, 1e9 / bare_rate,
                    i == 1 && our_rate < 10e6 ? "  BELOW 10 M/s" : "");
        char what[64];
        std::snprintf(what, sizeof what, "ours / bare, %d entries", entries);
        bench::print_ratio(what, ours[i], bare[i], 5.0);
    }
    std::printf("entries reached match apply_tgm's lists: %s\n", checked ? "yes" : "NO");

    // The first telegram after an address change rebuilds the index.
    Tree_Case &big = cases[1];
    const int k_rebuilds = 50;
    bench::Stopwatch w;
    long long reached = 0;
    for (int i = 0; i < k_rebuilds; ++i) {
        ZT_Addr_Db *d = big.tree->hg(0)->mg(0)->db(0);
        d->set_address(1, 0, i % 2 ? 1 : 101);
        reached += big.tree->apply_tgm_in_place(big.pool[size_t(i) & 15]);
    }
    std::printf("index rebuild after a change (20,000 entries): %.2f ms\n", w.elapsed().wall_ms / k_rebuilds);
    return checked && reached >= 0 ? 0 : 1;
}
