// The duplicate-output check of the search dock: its one pass with an
// address index on 20,000 and on 200,000 outputs, beside a bare floor that
// does the same work (the candidate outputs chained by address in a flat
// table, each block paired with the first later block in no pair yet),
// sizes and sides interleaved, the order turned every round, after a
// warm-up round. Every shared address is written by two blocks or more;
// on 20,000 outputs the pairwise walk (every output with an address against
// every output of every later block), run once and not timed, gives the
// rows that both sides must list, in the same order; on 200,000 the two
// sides must agree. Exits 1 when a goal is missed or a check fails.
//
//   bench_search_outputs [rounds]   (default 7)
#include "diagnostics/zt_search_outputs.h"

#include "bench/bench_timing.h"

#include <QList>
#include <QVector>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int k_outputs_per_block = 4;

struct Block {
    int type = 50;
    QVector<ZT_Addr> outputs;
};

// Every 40th block writes its first output to the address of the block
// before it; every 25th is a dimmer whose feedback output shares an
// address with the block before it; the last output of every other block
// has no address.
QVector<Block> make_blocks(int outputs)
{
    const int count = outputs / k_outputs_per_block;
    QVector<Block> blocks(count);
    for (int b = 0; b < count; ++b) {
        Block &block = blocks[b];
        for (int k = 0; k < k_outputs_per_block; ++k) {
            const int n = b * k_outputs_per_block + k;
            block.outputs.append(ZT_Addr(1 + n / 65536, (n / 256) % 256, n % 256));
        }
        if (b % 2)
            block.outputs[k_outputs_per_block - 1] = ZT_Addr();
        if (b % 40 == 39)
            block.outputs[0] = blocks[b - 1].outputs[1];
        if (b % 25 == 24)
            block.outputs[2] = ZT_Addr(31, b % 256, 255);
        if (b % 25 == 0 && b > 0) {
            block.type = 923;
            block.outputs[3] = ZT_Addr(31, (b - 1) % 256, 255);
        }
    }
    return blocks;
}

using Rows = QVector<QPair<int, int>>; // block, output

// The pairwise walk, as plainly as it reads: the reference of the rows.
Rows pairwise_walk(const QVector<Block> &blocks)
{
    Rows rows;
    QList<int> reported;
    for (int a = 0; a < blocks.size(); ++a)
        for (int k = 0; k < blocks[a].outputs.size(); ++k) {
            const ZT_Addr &addr = blocks[a].outputs[k];
            if (addr.is_null())
                continue;
            for (int b = a + 1; b < blocks.size(); ++b)
                for (int m = 0; m < blocks[b].outputs.size(); ++m) {
                    if (zt_search_feedback_output(blocks[b].type, m))
                        continue;
                    if (blocks[b].outputs[m] == addr && !reported.contains(a) && !reported.contains(b)) {
                        rows.append({a, k});
                        rows.append({b, m});
                        reported.append(a);
                        reported.append(b);
                    }
                }
        }
    return rows;
}

// The bare floor: the outputs a later block can be paired by (feedback
// outputs left out) chained per address in scan order through a flat table
// with linear probing; each block in no pair yet, output by output, takes
// the first such output of a later block in no pair yet, a cursor per
// address skipping those that can pair no more.
Rows bare_pass(const QVector<Block> &blocks)
{
    struct Slot {
        quint64 key = 0; // 0: empty (0/0/0 never enters)
        int group = -1;
    };
    int count = 0;
    for (const Block &b : blocks)
        count += b.outputs.size();
    size_t capacity = 16;
    while (capacity < size_t(count) * 2)
        capacity *= 2;
    std::vector<Slot> table(capacity);
    std::vector<int> cursor, last;
    std::vector<QPair<int, int>> at(static_cast<size_t>(count));
    std::vector<int> next(size_t(count), -1);
    std::vector<int> group_of(size_t(count), -1);
    auto key_of = [](const ZT_Addr &a) {
        return quint64(uint32_t(a.hg)) << 42 ^ quint64(uint32_t(a.mg)) << 21 ^ quint64(uint32_t(a.ug));
    };
    auto find = [&](quint64 key) {
        size_t s = size_t((key * 0x9E3779B97F4A7C15ull) >> 32) & (capacity - 1);
        while (table[s].key != 0 && table[s].key != key)
            s = (s + 1) & (capacity - 1);
        return s;
    };
    int n = 0;
    for (int b = 0; b < blocks.size(); ++b)
        for (int k = 0; k < blocks[b].outputs.size(); ++k, ++n) {
            const ZT_Addr &a = blocks[b].outputs[k];
            at[size_t(n)] = {b, k};
            if (a.is_null())
                continue;
            const quint64 key = key_of(a);
            const size_t s = find(key);
            if (table[s].key == 0) {
                if (zt_search_feedback_output(blocks[b].type, k))
                    continue;
                table[s] = Slot{key, int(cursor.size())};
                cursor.push_back(n);
                last.push_back(n);
            } else if (!zt_search_feedback_output(blocks[b].type, k)) {
                next[size_t(last[size_t(table[s].group)])] = n;
                last[size_t(table[s].group)] = n;
            }
            group_of[size_t(n)] = table[s].group;
        }
    std::vector<char> paired(size_t(blocks.size()), 0);
    Rows rows;
    for (int i = 0; i < count; ++i) {
        const int a = at[size_t(i)].first;
        const ZT_Addr &addr = blocks[a].outputs[at[size_t(i)].second];
        if (paired[size_t(a)] || addr.is_null())
            continue;
        int g = group_of[size_t(i)];
        if (g < 0) { // a feedback output seen before its address had a candidate
            const size_t s = find(key_of(addr));
            g = table[s].key == 0 ? -1 : table[s].group;
            if (g < 0)
                continue;
        }
        int &c = cursor[size_t(g)];
        while (c >= 0 && (at[size_t(c)].first <= a || paired[size_t(at[size_t(c)].first)]))
            c = next[size_t(c)];
        if (c < 0)
            continue;
        rows.append(at[size_t(i)]);
        rows.append(at[size_t(c)]);
        paired[size_t(a)] = 1;
        paired[size_t(at[size_t(c)].first)] = 1;
    }
    return rows;
}

// The check's own way: the outputs in scan order, then one pass.
Rows index_pass(const QVector<Block> &blocks)
{
    QVector<ZT_Search_Output> outputs;
    for (int b = 0; b < blocks.size(); ++b)
        for (int k = 0; k < blocks[b].outputs.size(); ++k) {
            ZT_Search_Output o;
            o.block = b;
            o.index = k;
            o.addr = blocks[b].outputs[k];
            o.feedback = zt_search_feedback_output(blocks[b].type, k);
            outputs.append(o);
        }
    Rows rows;
    for (int at : zt_search_output_pairs(outputs))
        rows.append({outputs[at].block, outputs[at].index});
    return rows;
}

struct Case {
    const char *what;
    const QVector<Block> *blocks;
    Rows (*run)(const QVector<Block> &);
    int reps; // passes per sample, so that one takes some milliseconds
    bench::Series times;
    Rows rows;
};

} // namespace

int main(int argc, char **argv)
{
    bench::keep_freed_memory();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const QVector<Block> small = make_blocks(20000), large = make_blocks(200000);
    Case cases[4] = {{"address index, 20,000 outputs", &small, index_pass, 20, {}, {}},
                     {"address index, 200,000 outputs", &large, index_pass, 2, {}, {}},
                     {"bare floor, 20,000 outputs", &small, bare_pass, 20, {}, {}},
                     {"bare floor, 200,000 outputs", &large, bare_pass, 2, {}, {}}};
    for (int r = 0; r <= rounds; ++r)
        for (int i : bench::round_order(4, r)) {
            Case &c = cases[i];
            bench::Stopwatch watch;
            for (int rep = 0; rep < c.reps; ++rep)
                c.rows = c.run(*c.blocks);
            bench::Sample s = watch.elapsed();
            s.wall_ms /= c.reps;
            s.cpu_ms /= c.reps;
            if (r > 0) // the first round warms up
                c.times.add(s);
        }
    const Rows reference = pairwise_walk(small);

    std::printf("%d rounds after a warm-up, sides and sizes interleaved; median ms per pass (thread CPU ms), rows\n",
                rounds);
    for (const Case &c : cases)
        std::printf("%-44s %10.2f (%10.2f) %8d\n", c.what, c.times.wall_median(), c.times.cpu_median(),
                    int(c.rows.size()));
    bench::Goals goals;
    std::printf("ratios, median of the rounds' pairs:\n");
    bench::ratio_goal(goals, "index 200,000 / 20,000 outputs", cases[1].times, cases[0].times, 15.0);
    bench::print_figure("(bare floor 200,000 / 20,000 outputs)", cases[3].times, cases[2].times);
    bench::print_figure("index / bare floor, 20,000 outputs", cases[0].times, cases[2].times);
    bench::print_figure("index / bare floor, 200,000 outputs", cases[1].times, cases[3].times);
    std::printf("rows: pairwise walk %d on 20,000 outputs\n", int(reference.size()));
    goals.check(!reference.isEmpty() && cases[0].rows == reference && cases[2].rows == reference,
                "both sides list the pairwise walk's rows on 20,000 outputs, in its order");
    goals.check(!cases[1].rows.isEmpty() && cases[1].rows == cases[3].rows,
                "both sides list the same rows on 200,000 outputs");
    return goals.finish();
}
