// Feeds downloads of 100,000 and 1,000,000 log records of 8 addresses to the
// data-monitoring form (shown, offscreen) in chunks of 560 and draws a view
// of 4 of them: the view is rendered and the plot painted at once. Prints
// gathering and drawing time per record for both sizes, and the drawing time
// against a bare loop that filters the same records by address and decodes
// them. Best of several runs. Checks that the plot holds a graph of each
// shown address over the whole download, thinned to the pixel columns.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include <qcustomplot.h>

#include "logger/zt_logger_host.h"
#include "logger/zt_logger_main_form.h"
#include "model/zt_eis.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_globals.h"

namespace {

constexpr int k_addresses = 8;
constexpr int k_shown = 4;
constexpr int k_chunk_records = 10000;
constexpr int k_runs = 9;

// The form reads the project through its host (and owns it).
class Bench_Logger_Host : public ZT_Logger_Host {
public:
    explicit Bench_Logger_Host(ZT_Project_Store *store) : m_store(store) {}
    ZT_Project_Store *store() const override { return m_store; }

private:
    ZT_Project_Store *m_store;
};

ZT_Addr bench_addr(int i)
{
    return ZT_Addr(1, 2, 10 + i);
}

std::vector<ZT_Log_Record> bench_records(int count)
{
    std::vector<ZT_Log_Record> out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        ZT_Log_Record &r = out[std::size_t(i)];
        r.m_tgm.m_module_src = 2;
        r.m_tgm.m_module_dst = 4;
        r.m_tgm.m_cmd = 2;
        r.m_tgm.m_addr_group = bench_addr(i % k_addresses);
        r.m_tgm.m_data_typ = 9;
        r.m_tgm.m_data_length = 4;
        encode_eis_value(20.0 + (i % 977) * 0.01, r.m_tgm.m_data, 9);
        r.m_time = 1718000000u + uint32_t(i / k_addresses);
    }
    return out;
}

CZT_Network_Msg bench_header(uint32_t id, uint32_t size)
{
    CZT_Network_Msg h{};
    h.id = id;
    h.size = size;
    h.size_padded = (size + 15) / 16 * 16;
    h.cob_id = k_msg_cob_id;
    return h;
}

struct Bench_Result {
    double gather_ns = 1e300;
    double draw_ns = 1e300;
    double bare_ns = 1e300;
    int drawn_points = 0;
    bool spans_ok = false;
    double checksum = 0;
};

// The same selection and decoding without the form: the shown addresses'
// records picked out of the download and decoded into keys and values.
double bare_loop(std::vector<ZT_Log_Record> &list, std::vector<std::vector<double>> &keys,
                 std::vector<std::vector<double>> &values)
{
    for (int c = 0; c < k_shown; ++c) {
        keys[std::size_t(c)].clear();
        values[std::size_t(c)].clear();
    }
    for (ZT_Log_Record &r : list) {
        for (int c = 0; c < k_shown; ++c) {
            if (r.m_tgm.m_addr_group == bench_addr(c)) {
                keys[std::size_t(c)].push_back(double(r.m_time));
                values[std::size_t(c)].push_back(decode_eis_value(r.m_tgm.m_data_typ, r.m_tgm.m_data, true));
                break;
            }
        }
    }
    double sum = 0;
    for (int c = 0; c < k_shown; ++c)
        sum += values[std::size_t(c)].empty() ? 0 : values[std::size_t(c)].back();
    return sum;
}

Bench_Result bench_size(CZT_Logger_Main_Form &form, int count)
{
    Bench_Result res;
    std::vector<ZT_Log_Record> source = bench_records(count);
    std::vector<std::vector<double>> keys(k_shown), values(k_shown);
    for (int run = 0; run < k_runs; ++run) {
        QElapsedTimer t;
        CZT_Network_Msg h = bench_header(559, 0);
        t.start();
        form.on_message(&h, nullptr);
        for (int first = 0; first < count; first += k_chunk_records) {
            const int n = std::min(k_chunk_records, count - first);
            h = bench_header(560, uint32_t(n) * uint32_t(sizeof(ZT_Log_Record)));
            form.on_message(&h, reinterpret_cast<unsigned char *>(source.data() + first));
        }
        res.gather_ns = std::min(res.gather_ns, double(t.nsecsElapsed()) / count);

        t.restart();
        form.render_view();
        form.plot()->replot(QCustomPlot::rpImmediateRefresh);
        res.draw_ns = std::min(res.draw_ns, double(t.nsecsElapsed()) / count);

        t.restart();
        res.checksum += bare_loop(source, keys, values);
        res.bare_ns = std::min(res.bare_ns, double(t.nsecsElapsed()) / count);
    }
    // The plot holds one point or more per pixel column of the drawn span:
    // each shown address has a graph from its first record to its last.
    res.drawn_points = 0;
    res.spans_ok = form.plot()->graphCount() == k_shown;
    const double first = double(source.front().m_time), last = double(source.back().m_time);
    // thinned: the last point lies within a thinning step of the end
    const double step = (last - first) / std::max(1, form.plot()->axisRect()->width()) * 2 + 1;
    for (int g = 0; g < form.plot()->graphCount(); ++g) {
        const auto data = form.plot()->graph(g)->data();
        res.drawn_points += data->size();
        if (data->isEmpty() || data->constBegin()->key > first + 1 || (data->constEnd() - 1)->key < last - step)
            res.spans_ok = false;
    }
    return res;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    ZT_Project_Store store;
    g_project_store = &store;
    ZT_Settings_Logger_View view{QByteArray()};
    view.m_str_guid = "{bench}";
    view.m_str_name = "Bench";
    for (int i = 0; i < k_addresses; ++i) {
        ZT_Addr_Db db(bench_addr(i).hg, bench_addr(i).mg, bench_addr(i).ug, "Kanal", 9);
        store.m_addr_tree.add_or_update_addr_db(db);
        if (i < k_shown)
            view.add_address(bench_addr(i));
    }
    store.m_settings_logger.m_list_view.append(view);

    CZT_Logger_Main_Form form(nullptr, new Bench_Logger_Host(&store)); // the form owns its host
    form.resize(1400, 700);
    form.show();
    form.plot()->setFixedWidth(1000);
    form.apply_settings(false);

    std::printf("records  gather ns/rec  draw ns/rec  bare ns/rec  draw/bare  points\n");
    Bench_Result small = bench_size(form, 100000);
    std::printf("%7d  %13.1f  %11.1f  %11.1f  %9.2f  %6d\n", 100000, small.gather_ns, small.draw_ns, small.bare_ns,
                small.draw_ns / small.bare_ns, small.drawn_points);
    Bench_Result big = bench_size(form, 1000000);
    std::printf("%7d  %13.1f  %11.1f  %11.1f  %9.2f  %6d\n", 1000000, big.gather_ns, big.draw_ns, big.bare_ns,
                big.draw_ns / big.bare_ns, big.drawn_points);
    std::printf("per record 1,000,000 / 100,000: gather %.2f, draw %.2f\n", big.gather_ns / small.gather_ns,
                big.draw_ns / small.draw_ns);
    g_project_store = nullptr;
    // The form thins a graph to the plot's pixel columns: every graph must
    // be there, span the whole download and hold a point per column or more.
    const int columns = form.plot()->axisRect()->width();
    const bool all_points = small.spans_ok && big.spans_ok && small.drawn_points >= k_shown * columns / 2 &&
                            big.drawn_points >= k_shown * columns / 2;
    std::printf("points drawn: %s (%d pixel columns)\n",
                all_points ? "every shown address over the whole download" : "MISSING", columns);
    const bool ok = all_points && big.gather_ns / small.gather_ns <= 1.5 && big.draw_ns / small.draw_ns <= 1.5 &&
                    small.draw_ns / small.bare_ns <= 3 && big.draw_ns / big.bare_ns <= 3;
    std::printf("%s (checksum %.1f)\n", ok ? "within bounds" : "OUT OF BOUNDS", small.checksum + big.checksum);
    return ok ? 0 : 1;
}
