// Growth of a run's time when its input doubles: the best of a few runs at
// n against the best at 2n. A linear path stays near 2; the tests fail
// above 2.5.
#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <functional>

namespace tt {

constexpr double k_max_doubling_ratio = 2.5;

// Nanoseconds of the quickest of `repeats` runs of run(n); prepare(n), when
// given, runs untimed before each.
inline qint64 best_run_ns(const std::function<void(int)> &run, int n, int repeats,
                          const std::function<void(int)> &prepare = {})
{
    qint64 best = -1;
    for (int i = 0; i < repeats; ++i) {
        if (prepare)
            prepare(n);
        QElapsedTimer t;
        t.start();
        run(n);
        const qint64 ns = t.nsecsElapsed();
        best = best < 0 ? ns : std::min(best, ns);
    }
    return best;
}

// time(2n) / time(n), each the best of `repeats` runs.
inline double doubling_ratio(const std::function<void(int)> &run, int n, int repeats = 3,
                             const std::function<void(int)> &prepare = {})
{
    const qint64 once = best_run_ns(run, n, repeats, prepare);
    const qint64 twice = best_run_ns(run, 2 * n, repeats, prepare);
    return double(twice) / double(std::max<qint64>(once, 1));
}

} // namespace tt
