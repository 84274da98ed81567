// The duplicate-output check of the search dock: its one pass with an
// address index against the pairwise walk (every output with an address
// against every output of every later block, reported blocks kept in a
// list), on 20,000 outputs, and the index alone on ten times as many. The
// sides are measured interleaved. Every shared address is written by two
// blocks, so both sides must list the same rows in the same order.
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

// The pairwise walk, as plainly as it reads.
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
    for (int at : zt_search_shared_outputs(outputs))
        rows.append({outputs[at].block, outputs[at].index});
    return rows;
}

struct Case {
    const char *what;
    QVector<Block> blocks;
    Rows (*run)(const QVector<Block> &);
    bench::Series times;
    Rows rows;
};

} // namespace

int main(int argc, char **argv)
{
    bench::keep_freed_memory();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    Case cases[3] = {{"pairwise walk, 20,000 outputs", make_blocks(20000), pairwise_walk, {}, {}},
                     {"address index, 20,000 outputs", make_blocks(20000), index_pass, {}, {}},
                     {"address index, 200,000 outputs", make_blocks(200000), index_pass, {}, {}}};
    auto run = [&](Case &c) {
        bench::Stopwatch watch;
        c.rows = c.run(c.blocks);
        c.times.add(watch.elapsed());
    };
    // Warm-up of the index sides, not counted (the walk is long enough).
    run(cases[1]);
    run(cases[2]);
    for (Case &c : cases)
        c.times = bench::Series();
    for (int r = 0; r < rounds; ++r)
        for (int i : bench::round_order(3, r))
            run(cases[i]);

    std::printf("%d rounds, the sides interleaved; median ms (thread CPU ms), rows\n", rounds);
    for (const Case &c : cases)
        std::printf("%-44s %10.2f (%10.2f) %8d\n", c.what, c.times.wall_median(), c.times.cpu_median(),
                    int(c.rows.size()));
    std::printf("ratios, median of the rounds' pairs:\n");
    const double faster = bench::pair_ratio(cases[0].times.wall, cases[1].times.wall);
    std::printf("%-44s %6.1f wall  %6.1f cpu  (target >= 20)%s\n", "pairwise walk / index, 20,000 outputs", faster,
                bench::pair_ratio(cases[0].times.cpu, cases[1].times.cpu), faster >= 20 ? "" : "  UNDER");
    const double growth = bench::print_ratio("index 200,000 / 20,000 outputs", cases[2].times, cases[1].times, 15.0);
    const bool same = cases[0].rows == cases[1].rows && !cases[1].rows.isEmpty();
    std::printf("both sides list the same %d rows: %s\n", int(cases[1].rows.size()), same ? "yes" : "NO");
    return same && faster >= 20 && growth <= 15.0 ? 0 : 1;
}
