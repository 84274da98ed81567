// Timing of answer paths: the growth of a run's time when its input
// doubles (runs at n and 2n in turn, the quickest of each; a linear path
// stays near 2, the tests fail above 2.5), a run's time against a reference
// run of known cost taken in turn with it, and a run's time against an
// absolute bound. Both measure again when a result is over its bound, so
// that a loaded machine does not fail them while a path that really grows
// too fast fails every time. Times are the calling thread's processor
// time (in user mode for the absolute bounds), so other work on the
// machine does not stretch them.
#pragma once

#include <QtGlobal>
#include <algorithm>
#include <functional>
#include <sys/resource.h>
#include <time.h>

namespace tt {

constexpr double k_max_doubling_ratio = 2.5;

inline qint64 thread_cpu_ns()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The calling thread's processor time in user mode. The kernel's share of a
// run is mostly page faults, whose cost depends on the machine (some
// virtual machines take 15 µs a page, a hundred times a bare one); bounds
// on a run's own work hold this. Linux splits a thread's time into user and
// system by samples, so a run of a few milliseconds reads a few off.
inline qint64 thread_user_ns()
{
    rusage ru{};
    getrusage(RUSAGE_THREAD, &ru);
    return (qint64(ru.ru_utime.tv_sec) * 1000000 + ru.ru_utime.tv_usec) * 1000;
}

// Processor nanoseconds of one run(n).
inline qint64 run_ns(const std::function<void(int)> &run, int n)
{
    const qint64 start = thread_cpu_ns();
    run(n);
    return thread_cpu_ns() - start;
}

// Nanoseconds of the quickest of `repeats` runs of run(n); prepare(n), when
// given, runs untimed before each.
inline qint64 best_run_ns(const std::function<void(int)> &run, int n, int repeats,
                          const std::function<void(int)> &prepare = {})
{
    qint64 best = -1;
    for (int i = 0; i < repeats; ++i) {
        if (prepare)
            prepare(n);
        const qint64 ns = run_ns(run, n);
        best = best < 0 ? ns : std::min(best, ns);
    }
    return best;
}

// time(factor * n) / time(n): runs at n and factor * n taken in turn (so
// that a change of the machine's load falls on both), each size's quickest
// run kept over every round; up to `attempts` rounds of `repeats` pairs
// while above bound.
inline double growth_ratio(const std::function<void(int)> &run, int n, int factor, double bound, int repeats = 3,
                           const std::function<void(int)> &prepare = {}, int attempts = 3)
{
    qint64 once = -1;
    qint64 more = -1;
    double ratio = 0;
    for (int a = 0; a < attempts; ++a) {
        for (int r = 0; r < repeats; ++r) {
            const qint64 t1 = best_run_ns(run, n, 1, prepare);
            const qint64 t2 = best_run_ns(run, factor * n, 1, prepare);
            once = once < 0 ? t1 : std::min(once, t1);
            more = more < 0 ? t2 : std::min(more, t2);
        }
        ratio = double(more) / double(std::max<qint64>(once, 1));
        if (ratio <= bound)
            break;
    }
    return ratio;
}

// time(2n) / time(n), measured again while above k_max_doubling_ratio.
inline double doubling_ratio(const std::function<void(int)> &run, int n, int repeats = 3,
                             const std::function<void(int)> &prepare = {}, int attempts = 3)
{
    return growth_ratio(run, n, 2, k_max_doubling_ratio, repeats, prepare, attempts);
}

// Four times the input: a linear path stays near 4 and a quadratic one near
// 16, so that a busy machine's stretch of the larger run (its data past
// the caches the other work leaves) stays far from either.
constexpr double k_max_quadrupling_ratio = 8;

// Processor time of run() as a multiple of reference()'s: the two taken in
// turn (so that a change of the machine's load falls on both, a busy core
// stretches both alike), each one's quickest kept over every round;
// prepare(), when given, runs untimed before each pair. Up to `attempts`
// rounds of `repeats` pairs while above bound.
inline double cost_ratio(const std::function<void()> &run, const std::function<void()> &reference, double bound,
                         int repeats = 3, int attempts = 3, const std::function<void()> &prepare = {})
{
    qint64 best_run = -1;
    qint64 best_ref = -1;
    double ratio = 0;
    for (int a = 0; a < attempts; ++a) {
        for (int r = 0; r < repeats; ++r) {
            if (prepare)
                prepare();
            const qint64 t1 = run_ns([&](int) { run(); }, 0);
            if (prepare)
                prepare();
            const qint64 t2 = run_ns([&](int) { reference(); }, 0);
            best_run = best_run < 0 ? t1 : std::min(best_run, t1);
            best_ref = best_ref < 0 ? t2 : std::min(best_ref, t2);
        }
        ratio = double(best_run) / double(std::max<qint64>(best_ref, 1));
        if (ratio <= bound)
            break;
    }
    return ratio;
}

// User-mode milliseconds of run(n), run again (after prepare) up to
// `attempts` times while above limit_ms; the quickest returned.
inline qint64 run_ms_within(const std::function<void(int)> &run, int n, qint64 limit_ms,
                            const std::function<void(int)> &prepare = {}, int attempts = 3)
{
    qint64 best = -1;
    for (int a = 0; a < attempts && (best < 0 || best >= limit_ms); ++a) {
        if (a > 0 && prepare)
            prepare(n);
        const qint64 start = thread_user_ns();
        run(n);
        const qint64 ms = (thread_user_ns() - start) / 1000000;
        best = best < 0 ? ms : std::min(best, ms);
    }
    return best;
}

} // namespace tt
