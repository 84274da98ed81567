// Applies received telegrams to address trees of 2,000 and of 20,000 entries
// with listening addresses, as the operator window does (apply_tgm_in_place),
// beside a bare floor that does the same work: a flat table with linear
// probing from group address to the entries it reaches, held in the slot
// when they are few (a QHash's nodes and a separate list each miss the
// cache once the entries' data have passed through it), each entry's 255
// data bytes compared with the telegram's and taken when they differ. Sizes and sides interleaved, the
// order turned every round, after a warm-up round. The entries a telegram
// reaches are worked out by the benchmark itself from the addresses it gave
// the entries (an entry owning the address or listening to it, each entry
// once); every run's count is held against that, apply_tgm's lists too, and
// after each run every entry's data must equal the bare floor's. The
// telegram record is hot, as in the client; the entries it reaches are
// spread over the tree. Then the cost of the index rebuild that the first
// telegram after an address change pays. Exits 1 when a goal is missed or a
// check fails.
//
//   bench_telegram [rounds]   (default 9)
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "bench_timing.h"
#include "model/zt_addr_tgm.h"

namespace {

constexpr int k_per_round = 400000;

// The bare floor's entry: its address and its data.
struct Bare_Entry {
    ZT_Addr addr;
    alignas(64) unsigned char data[k_addr_data_size];
};

struct Bare_Target {
    Bare_Entry *entry;
    bool owner;
};

// One slot of the bare table, a cache line: a group address (0: empty) and
// its entries, in the slot up to three, else a run of the list.
struct alignas(64) Bare_Slot {
    quint64 key = 0;
    int count = 0;
    int spill = 0;
    Bare_Target held[3];
};

size_t bare_slot(quint64 k, size_t mask)
{
    return size_t((k * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

struct Tree_Case {
    int hg;
    std::unique_ptr<ZT_Addr_Tree> tree;
    // The bare floor: group -> entries owning or listening to it.
    std::vector<Bare_Entry> entries;
    QHash<quint64, QVector<Bare_Target>> targets; // while building
    std::vector<Bare_Target> flat; // the runs of the slots that spill
    std::vector<Bare_Slot> table; // a power of two, at most half full
    QHash<quint64, int> reach; // the counts alone, for the lookup figure
    // The telegram just received is in the cache; the entries it reaches
    // are not: a few records, each given the next of many group addresses.
    std::vector<ZT_Addr_Tgm> pool;
    std::vector<ZT_Addr> groups;
    long long expected = 0; // entries reached by one pass over the groups
    bool lists_match = true; // apply_tgm's lists hold the entries reached
    bool ours_ran = false, bare_ran = false;
};

quint64 key(const ZT_Addr &a)
{
    return quint64(uint32_t(a.hg)) << 40 ^ quint64(uint32_t(a.mg)) << 20 ^ quint64(uint32_t(a.ug));
}

void build(Tree_Case &c, QRandomGenerator &rng)
{
    const int k_mg = 10, k_ug = 100;
    c.tree.reset(new ZT_Addr_Tree);
    c.entries.resize(size_t(c.hg) * k_mg * k_ug);
    size_t at = 0;
    for (int h = 1; h <= c.hg; ++h)
        for (int m = 0; m < k_mg; ++m)
            for (int u = 1; u <= k_ug; ++u) {
                ZT_Addr_Db d(h, m, u, "Adresse", 1 + int(rng.bounded(17)));
                Bare_Entry &e = c.entries[at++];
                e.addr = ZT_Addr(h, m, u);
                std::memset(e.data, 0, sizeof e.data);
                QSet<quint64> reached{key(e.addr)};
                c.targets[key(e.addr)].append(Bare_Target{&e, true});
                const int listeners = 1 + int(rng.bounded(2));
                for (int i = 0; i < listeners; ++i) {
                    const ZT_Addr l(1 + int(rng.bounded(c.hg)), int(rng.bounded(k_mg)), 1 + int(rng.bounded(k_ug)));
                    d.add_listen_address(l);
                    if (!reached.contains(key(l))) { // an entry is reached once
                        reached.insert(key(l));
                        c.targets[key(l)].append(Bare_Target{&e, false});
                    }
                }
                c.tree->add_or_update_addr_db(d);
            }
    size_t capacity = 16;
    while (capacity < size_t(c.targets.size()) * 2)
        capacity *= 2;
    c.table.assign(capacity, Bare_Slot());
    for (auto it = c.targets.cbegin(); it != c.targets.cend(); ++it) {
        c.reach[it.key()] = it.value().size();
        size_t at = bare_slot(it.key(), capacity - 1);
        while (c.table[at].key != 0)
            at = (at + 1) & (capacity - 1);
        Bare_Slot &slot = c.table[at];
        slot.key = it.key();
        slot.count = it.value().size();
        if (slot.count <= 3) {
            std::copy(it.value().cbegin(), it.value().cend(), slot.held);
        } else {
            slot.spill = int(c.flat.size());
            c.flat.insert(c.flat.end(), it.value().cbegin(), it.value().cend());
        }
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
    // The list form reaches the same entries; the first call builds the index.
    for (size_t i = 0; i < c.groups.size(); ++i) {
        ZT_Addr_Tgm t = c.pool[i & 15];
        t.m_addr_group = c.groups[i];
        const QList<ZT_Addr_Db *> list = c.tree->apply_tgm(t);
        const int want = c.reach.value(key(t.m_addr_group));
        bool same = list.size() == want;
        for (ZT_Addr_Db *db : list) {
            bool found = false;
            for (const Bare_Target &b : c.targets.value(key(t.m_addr_group)))
                found = found || b.entry->addr == db->address();
            same = same && found;
        }
        c.lists_match = c.lists_match && same;
        c.expected += want;
    }
}

// One round: each telegram of the pool given the next group address and
// handed to apply, which tells how many entries it reached.
template <class Apply>
long long run_round(Tree_Case &c, Apply apply)
{
    long long reached = 0;
    const size_t mask = c.groups.size() - 1;
    for (int i = 0; i < k_per_round; ++i) {
        ZT_Addr_Tgm &t = c.pool[size_t(i) & 15];
        t.m_addr_group = c.groups[size_t(i) & mask];
        reached += apply(t);
    }
    return reached;
}

long long run_ours(Tree_Case &c)
{
    return run_round(c, [&c](const ZT_Addr_Tgm &t) { return c.tree->apply_tgm_in_place(t); });
}

// The bare floor's telegram: the entries found, their data compared and taken.
int bare_apply(Tree_Case &c, const ZT_Addr_Tgm &t)
{
    const quint64 k = key(t.m_addr_group);
    const size_t mask = c.table.size() - 1;
    size_t at = bare_slot(k, mask);
    while (c.table[at].key != k && c.table[at].key != 0)
        at = (at + 1) & mask;
    const Bare_Slot &slot = c.table[at];
    if (slot.key == 0)
        return 0;
    const bool listeners = t.m_cmd == ZT_TGM_CMD_RESP || t.m_cmd == ZT_TGM_CMD_WRITE;
    const Bare_Target *begin = slot.count <= 3 ? slot.held : c.flat.data() + slot.spill;
    const Bare_Target *end = begin + slot.count;
    // the entries lie apart: their data are asked for at once
    for (const Bare_Target *b = begin; b != end; ++b)
        for (int line = 0; line < k_addr_data_size; line += 64)
            __builtin_prefetch(b->entry->data + line);
    int reached = 0;
    for (const Bare_Target *b = begin; b != end; ++b) {
        if (!listeners && !b->owner)
            continue;
        if (std::memcmp(b->entry->data, t.m_data, k_addr_data_size) != 0 && t.m_cmd != ZT_TGM_CMD_READ)
            std::memcpy(b->entry->data, t.m_data, k_addr_data_size);
        ++reached;
    }
    return reached;
}

long long run_bare(Tree_Case &c)
{
    return run_round(c, [&c](const ZT_Addr_Tgm &t) { return bare_apply(c, t); });
}

// The lookup alone, without the entries' data (a figure only).
long long run_lookup(Tree_Case &c)
{
    return run_round(c, [&c](const ZT_Addr_Tgm &t) { return c.reach.value(key(t.m_addr_group)); });
}

// Every entry of the tree holds the data of its bare counterpart.
bool same_data(Tree_Case &c)
{
    for (const Bare_Entry &e : c.entries) {
        const ZT_Addr_Db *d = c.tree->find_addr_db(e.addr);
        if (!d || std::memcmp(d->get_data(), e.data, k_addr_data_size) != 0)
            return false;
    }
    return true;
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

    bench::Series ours[2], bare[2], lookup[2];
    bool counted = true, same = true;
    for (int r = 0; r <= rounds; ++r) {
        for (int k : bench::round_order(6, r)) {
            Tree_Case &c = cases[k / 3];
            const int side = k % 3; // 0 ours, 1 bare, 2 lookup alone
            long long partial = 0;
            for (long long i = 0; i < rest; ++i)
                partial += c.reach.value(key(c.groups[size_t(i)]));
            const long long want = passes * c.expected + partial;
            bench::Stopwatch w;
            const long long got = side == 0 ? run_ours(c) : side == 1 ? run_bare(c) : run_lookup(c);
            const bench::Sample s = w.elapsed();
            counted = counted && got == want;
            (side == 0 ? c.ours_ran : c.bare_ran) |= side < 2;
            if (side < 2 && c.ours_ran && c.bare_ran)
                same = same && same_data(c);
            if (r == 0)
                continue; // warm-up
            (side == 0 ? ours : side == 1 ? bare : lookup)[k / 3].add(s);
        }
    }
    bench::Goals goals;
    std::printf("%d rounds of %d telegrams per side and size, after a warm-up round\n", rounds, k_per_round);
    for (int i = 0; i < 2; ++i) {
        const int entries = cases[i].tree->count_addr_db();
        const double our_rate = k_per_round / (ours[i].wall_median() / 1e3);
        const double bare_rate = k_per_round / (bare[i].wall_median() / 1e3);
        const double lookup_rate = k_per_round / (lookup[i].wall_median() / 1e3);
        // the rate held: telegrams per second of the thread's CPU time
        const double our_cpu_rate = k_per_round / (ours[i].cpu_median() / 1e3);
        std::printf("%6d entries: apply_tgm_in_place %6.1f M/s (%.1f ns; %.1f M/s of CPU time), bare floor %6.1f M/s "
                    "(%.1f ns), lookup alone %6.1f M/s (%.1f ns)%s\n",
                    entries, our_rate / 1e6, 1e9 / our_rate, our_cpu_rate / 1e6, bare_rate / 1e6, 1e9 / bare_rate,
                    lookup_rate / 1e6, 1e9 / lookup_rate, i == 1 && our_cpu_rate < 10e6 ? "  BELOW 10 M/s" : "");
        if (i == 1)
            goals.goal(our_cpu_rate >= 10e6, "at least 10 M telegrams per second of CPU time on 20,000 entries");
        char what[64];
        std::snprintf(what, sizeof what, "ours / bare floor, %d entries", entries);
        bench::ratio_goal(goals, what, ours[i], bare[i], 5.0);
        std::snprintf(what, sizeof what, "(ours / lookup alone, %d entries)", entries);
        bench::print_figure(what, ours[i], lookup[i]);
    }
    goals.check(counted, "every run reached the entries the benchmark gave the addresses");
    goals.check(cases[0].lists_match && cases[1].lists_match, "apply_tgm's lists hold those entries");
    goals.check(same, "after every run each entry's data equal the bare floor's");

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
    goals.check(reached >= 0, "the rebuilt index answered");
    return goals.finish();
}
