// Timing helpers of the benchmarks: wall and thread CPU time of one step,
// series of them, ratios of two sides measured in one run, side by side, and
// the verdict on the goals a benchmark prints (its exit code).
//
// Two sides compared by a ratio are measured interleaved (A, B, A, B ...,
// the order turned every round), so that load coming and going on the
// machine falls on both alike. The ratio given is the median of the ratios
// of each round's pair; the thread's CPU time is given beside the wall time
// (it leaves out the time the thread waited for a core, not the time it
// spent on cache misses or page faults); a goal says which of the two it
// holds.
#pragma once

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bench {

struct Sample {
    double wall_ms = 0;
    double cpu_ms = 0;
    long faults = 0; // page faults of the process (fresh memory touched)
};

inline long thread_faults()
{
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt + u.ru_majflt;
}

inline double clock_ms(clockid_t id)
{
    timespec ts;
    clock_gettime(id, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

class Stopwatch {
public:
    Stopwatch() { start(); }
    void start()
    {
        m_faults = thread_faults();
        m_wall = clock_ms(CLOCK_MONOTONIC);
        m_cpu = clock_ms(CLOCK_THREAD_CPUTIME_ID);
    }
    Sample elapsed() const
    {
        Sample s;
        s.cpu_ms = clock_ms(CLOCK_THREAD_CPUTIME_ID) - m_cpu;
        s.wall_ms = clock_ms(CLOCK_MONOTONIC) - m_wall;
        s.faults = thread_faults() - m_faults;
        return s;
    }

private:
    double m_wall = 0;
    double m_cpu = 0;
    long m_faults = 0;
};

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double lowest(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

// The samples of one step, one per round.
struct Series {
    std::vector<double> wall, cpu, faults;
    void add(const Sample &s)
    {
        wall.push_back(s.wall_ms);
        cpu.push_back(s.cpu_ms);
        faults.push_back(double(s.faults));
    }
    double faults_median() const { return median(faults); }
    double wall_median() const { return median(wall); }
    double cpu_median() const { return median(cpu); }
    double wall_best() const { return lowest(wall); }
    double cpu_best() const { return lowest(cpu); }
};

// Median over the rounds of a[i] / b[i].
inline double pair_ratio(const std::vector<double> &a, const std::vector<double> &b)
{
    std::vector<double> r;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (b[i] > 0)
            r.push_back(a[i] / b[i]);
    return median(r);
}

// Which time a ratio is held by: the wall time, or the thread's CPU time,
// which leaves out the waits for a core that another process shares (the
// one to hold a single-threaded side by; a side with threads of its own
// needs the wall time).
enum class Held { wall, cpu };

// The ratio a / b of two series: median of the pairs in wall and in CPU
// time, and best against best in wall time. Returns the figure of the pairs
// in the time held, which is held against the target.
inline double print_ratio(const char *what, const Series &a, const Series &b, double target, Held held = Held::wall)
{
    const double wall = pair_ratio(a.wall, b.wall);
    const double cpu = pair_ratio(a.cpu, b.cpu);
    const double best = b.wall_best() > 0 ? a.wall_best() / b.wall_best() : 0;
    const double figure = held == Held::cpu ? cpu : wall;
    std::printf("%-44s %6.2f wall  %6.2f cpu  %6.2f best  (target <= %.1f %s)%s\n", what, wall, cpu, best, target,
                held == Held::cpu ? "cpu" : "wall", figure <= target ? "" : "  OVER");
    return figure;
}

// The same ratio as a plain figure, without a target.
inline double print_figure(const char *what, const Series &a, const Series &b)
{
    const double wall = pair_ratio(a.wall, b.wall);
    const double cpu = pair_ratio(a.cpu, b.cpu);
    const double best = b.wall_best() > 0 ? a.wall_best() / b.wall_best() : 0;
    std::printf("%-44s %6.2f wall  %6.2f cpu  %6.2f best\n", what, wall, cpu, best);
    return wall;
}

// The goals a benchmark prints and the checks of its work: each is held
// once, a miss is named on a line of its own, and the exit code is 1 when
// anything was missed.
class Goals {
public:
    // A printed goal (a figure against its target): false when missed.
    bool goal(bool met, const char *what)
    {
        if (!met) {
            ++m_missed;
            std::printf("MISSED goal: %s\n", what);
        }
        return met;
    }
    // A check of the work timed (counts, values, paints).
    bool check(bool ok, const char *what)
    {
        if (!ok) {
            ++m_failed;
            std::printf("FAILED check: %s\n", what);
        }
        return ok;
    }
    // Prints the verdict; the process's exit code.
    int finish() const
    {
        if (m_missed == 0 && m_failed == 0)
            std::printf("every goal met, every check passed\n");
        else
            std::printf("%d goal(s) missed, %d check(s) failed\n", m_missed, m_failed);
        std::fflush(stdout);
        return m_missed || m_failed ? 1 : 0;
    }

private:
    int m_missed = 0;
    int m_failed = 0;
};

// print_ratio held as a goal: at most target.
inline bool ratio_goal(Goals &goals, const char *what, const Series &a, const Series &b, double target,
                       Held held = Held::cpu)
{
    return goals.goal(print_ratio(what, a, b, target, held) <= target, what);
}

// Freed memory stays with the process and is handed out again, instead of
// large blocks being mapped fresh and given back at every free: touching a
// fresh page costs a page fault, and in a virtual machine that costs from
// under a microsecond to tens of microseconds a page, changing by the
// minute. Which block gets fresh pages depends on the order of the sizes
// freed before, so without this a ratio of two sizes measures the faults.
// The faults still taken are counted (Sample::faults). BENCH_DEFAULT_MALLOC=1
// in the environment keeps the allocator's defaults.
inline void keep_freed_memory()
{
    if (std::getenv("BENCH_DEFAULT_MALLOC"))
        return;
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

// Order of the cases in round r: turned by one every round.
inline std::vector<int> round_order(int cases, int r)
{
    std::vector<int> order;
    for (int i = 0; i < cases; ++i)
        order.push_back((i + r) % cases);
    return order;
}

} // namespace bench
