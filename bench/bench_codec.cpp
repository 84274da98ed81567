// Serialises and parses a synthetic record of N fields, read in writing
// order, and prints fields per second. The shared read cursor keeps the cost
// per field flat as the record grows.
#include <QElapsedTimer>
#include <cstdio>

#include "model/zt_data.h"

namespace {

class Synthetic : public ZT_Data {
public:
    explicit Synthetic(int n) : m_values(n) {}
    QByteArray serialize() override
    {
        m_text.clear();
        for (int i = 0; i < int(m_values.size()); ++i) {
            switch (i % 3) {
            case 0: append_field(m_text, "m_list.m_value", m_values[i], i); break;
            case 1: append_field(m_text, "m_list.m_str_name", QByteArray("entry"), i); break;
            default: append_field(m_text, "m_list.m_factor", double(m_values[i]) * 0.5, i); break;
            }
        }
        return m_text;
    }
    void parse() override
    {
        long long sum = 0;
        for (int i = 0; i < int(m_values.size()); ++i) {
            switch (i % 3) {
            case 0: m_values[i] = get_int("m_list.m_value", -1, i); break;
            case 1: sum += get_string("m_list.m_str_name", "", i).size(); break;
            default: sum += (long long)get_double("m_list.m_factor", 0.0, i); break;
            }
        }
        m_sum = sum;
    }
    void write_xml(QTextStream &) override {}
    void reserved() override {}
    std::vector<int> m_values;
    long long m_sum = 0;
};

} // namespace

int main()
{
    std::printf("%10s %16s %16s %14s\n", "fields", "write fields/s", "read fields/s", "read ns/field");
    double first_ns = 0, last_ns = 0;
    for (int n : {1000, 10000, 100000}) {
        Synthetic rec(n);
        for (int i = 0; i < n; ++i)
            rec.m_values[size_t(i)] = i;
        const int rounds = 2000000 / n;
        QElapsedTimer t;
        t.start();
        for (int r = 0; r < rounds; ++r)
            rec.serialize();
        const double write_s = double(t.nsecsElapsed()) / 1e9;
        const QByteArray text = rec.text();
        t.restart();
        for (int r = 0; r < rounds; ++r) {
            g_record_read_cursor = 0;
            rec.set_text(text);
        }
        const double read_s = double(t.nsecsElapsed()) / 1e9;
        const double total = double(n) * rounds;
        const double ns = read_s * 1e9 / total;
        if (n == 1000)
            first_ns = ns;
        last_ns = ns;
        std::printf("%10d %16.0f %16.0f %14.1f\n", n, total / write_s, total / read_s, ns);
    }
    std::printf("read cost per field, 100000 vs 1000 fields: %.2fx\n", last_ns / first_ns);
    return 0;
}
