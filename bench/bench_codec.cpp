// The record text codec: a synthetic record of N fields (numbers, texts,
// decimals) written and read back in written order and out of it (each pair
// of fields read the other way round, as records whose parse does not follow
// their serialize do), with N = 1,000, 10,000 and 100,000 interleaved, the
// order turned every round, after a warm-up round. Beside it, the bare floor
// (bench_bare.h) reads the same text with a plain scan and writes it back
// from what it read. Every read is checked against the values written, the
// bare text against the codec's, and the bare scan against the values too.
// Exits 1 when a goal is missed or a check fails.
//
//   bench_codec [rounds]   (default 7)
#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench_bare.h"
#include "bench_timing.h"
#include "model/zt_data.h"

namespace {

class Synthetic : public ZT_Data {
public:
    explicit Synthetic(int n) : m_values(size_t(n)), m_read(size_t(n)) {}
    QByteArray serialize() override
    {
        m_text.clear();
        for (int i = 0; i < int(m_values.size()); ++i) {
            switch (i % 3) {
            case 0: append_field(m_text, "m_list.m_value", m_values[size_t(i)], i); break;
            case 1: append_field(m_text, "m_list.m_str_name", m_name, i); break;
            default: append_field(m_text, "m_list.m_factor", double(m_values[size_t(i)]) * 0.5, i); break;
            }
        }
        return m_text;
    }
    void read_field(int i)
    {
        switch (i % 3) {
        case 0: m_read[size_t(i)] = get_int("m_list.m_value", -1, i); break;
        case 1: m_read[size_t(i)] = int(get_string("m_list.m_str_name", "", i).size()); break;
        default: m_read[size_t(i)] = int(get_double("m_list.m_factor", 0.0, i) * 2); break;
        }
    }
    void parse() override
    {
        const int n = int(m_values.size());
        if (!m_swapped) {
            for (int i = 0; i < n; ++i)
                read_field(i);
            return;
        }
        for (int i = 0; i + 1 < n; i += 2) {
            read_field(i + 1);
            read_field(i);
        }
        if (n % 2)
            read_field(n - 1);
    }
    void write_xml(QTextStream &) override {}
    void reserved() override {}
    bool read_ok() const
    {
        for (size_t i = 0; i < m_values.size(); ++i)
            if (m_read[i] != (i % 3 == 1 ? 5 : m_values[i]))
                return false;
        return true;
    }
    std::vector<int> m_values, m_read;
    QByteArray m_name{"entry"}; // a record writes its members
    bool m_swapped = false;
};

// The bare scan found every field with its key, index and value.
bool bare_read_ok(const std::vector<bench::Bare_Field> &fields, const std::vector<int> &values)
{
    if (fields.size() != values.size())
        return false;
    static const char *const keys[] = {"m_list.m_value_", "m_list.m_str_name_", "m_list.m_factor_"};
    for (size_t i = 0; i < fields.size(); ++i) {
        const bench::Bare_Field &f = fields[i];
        const QByteArray key = keys[i % 3] + QByteArray::number(qulonglong(i));
        if (QByteArray(f.key, f.key_n) != key)
            return false;
        const bool ok = i % 3 == 0   ? f.kind == bench::Bare_Field::Int && f.number == values[i]
                        : i % 3 == 1 ? f.kind == bench::Bare_Field::Text && f.text == "entry"
                                     : f.kind == bench::Bare_Field::Decimal && f.decimal == values[i] * 0.5;
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    bench::keep_freed_memory();
    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 7;
    const int sizes[] = {1000, 10000, 100000};
    constexpr int k_fields_per_step = 300000;
    // [size][0 write, 1 read in order, 2 read swapped, 3 bare write, 4 bare read]
    bench::Series series[3][5];
    bench::Goals goals;
    bool read_back = true, bare_same = true, bare_read = true;
    std::vector<bench::Bare_Field> fields;
    for (int r = 0; r <= rounds; ++r) {
        for (int k : bench::round_order(15, r)) {
            const int si = k / 5, step = k % 5, n = sizes[si];
            const int reps = std::max(1, k_fields_per_step / n);
            Synthetic rec(n);
            for (int i = 0; i < n; ++i)
                rec.m_values[size_t(i)] = i;
            const QByteArray text = rec.serialize();
            rec.m_swapped = step == 2;
            // the bare writer's input: the fields of the codec's text
            std::vector<bench::Bare_Field> written;
            if (step == 3)
                bench::bare_scan(text, written);
            long long sink = 0;
            QByteArray bare_text;
            bench::Stopwatch w;
            for (int rep = 0; rep < reps; ++rep) {
                switch (step) {
                case 0: sink += rec.serialize().size(); break;
                case 1:
                case 2:
                    g_record_read_cursor = 0;
                    rec.set_text(text);
                    break;
                case 3:
                    bare_text = bench::bare_write(written);
                    sink += bare_text.size();
                    break;
                default: sink += bench::bare_scan(text, fields) ? 1 : 0; break;
                }
            }
            bench::Sample s = w.elapsed();
            if ((step == 1 || step == 2) && !rec.read_ok())
                read_back = false;
            if (step == 3 && bare_text != text)
                bare_same = false;
            if (step == 4 && !bare_read_ok(fields, rec.m_values))
                bare_read = false;
            if (sink < 0)
                read_back = false;
            // ns per field
            s.wall_ms = s.wall_ms * 1e6 / (double(reps) * n);
            s.cpu_ms = s.cpu_ms * 1e6 / (double(reps) * n);
            if (r > 0)
                series[si][step].add(s);
        }
    }
    // Wall time counts the waits for a core on a loaded machine; the
    // thread's CPU time is held against the target.
    std::printf("ns per field, median of %d rounds after a warm-up round, wall / thread CPU (target <= 20 CPU)\n",
                rounds);
    std::printf("%8s %13s %13s %13s %13s %13s\n", "fields", "write", "read", "read swap", "bare write",
                "bare read");
    bool within[3] = {true, true, true};
    for (int si = 0; si < 3; ++si) {
        std::printf("%8d", sizes[si]);
        for (int step = 0; step < 5; ++step) {
            const double wall = series[si][step].wall_median(), cpu = series[si][step].cpu_median();
            if (step < 3)
                within[step] = within[step] && cpu <= 20;
            std::printf(" %6.1f/%6.1f", wall, cpu);
        }
        std::printf("\n");
    }
    for (int si = 0; si < 3; ++si) {
        char what[64];
        std::snprintf(what, sizeof what, "read swapped / in order, %d fields", sizes[si]);
        bench::ratio_goal(goals, what, series[si][2], series[si][1], 1.5);
    }
    std::printf("against the bare floor (no target):\n");
    for (int si = 0; si < 3; ++si) {
        char what[64];
        std::snprintf(what, sizeof what, "write / bare write, %d fields", sizes[si]);
        bench::print_figure(what, series[si][0], series[si][3]);
        std::snprintf(what, sizeof what, "read in order / bare read, %d fields", sizes[si]);
        bench::print_figure(what, series[si][1], series[si][4]);
    }
    goals.goal(within[0], "write within 20 ns of CPU per field at every size");
    goals.goal(within[1], "read in order within 20 ns of CPU per field at every size");
    goals.goal(within[2], "read swapped within 20 ns of CPU per field at every size");
    goals.check(read_back, "the codec read back every value written");
    goals.check(bare_same, "the bare writer wrote the codec's text byte for byte");
    goals.check(bare_read, "the bare scan read every key, index and value written");
    return goals.finish();
}
