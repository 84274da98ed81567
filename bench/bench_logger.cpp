// Feeds downloads of 100,000 and 1,000,000 log records of 8 addresses to the
// data-monitoring form (shown, offscreen) in chunks of 10,000 and draws a
// view of 4 of them: the view is rendered and the plot painted at once.
// Beside it, a bare QCustomPlot of the same size draws the same points in
// the channels' style, after a bare loop that picks the shown addresses'
// records out of the download and decodes those its thinning keeps; its
// graphs fill the area under the line one device pixel column at a time
// (QCPGraph's own fill of one polygon costs the rasterizer the square of the
// edges a row crosses: on a jagged line it drew far slower than the work
// needs). Sizes and sides
// interleaved, the order turned every round, after a warm-up round. Checks
// that both plots hold a graph of each shown address over the whole
// download, thinned to the pixel columns, that the bare plot drew the
// form's points, and that every draw painted the plot's widget. Exits 1
// when a goal is missed or a check fails.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include <qcustomplot.h>

#include "bench_loopback.h"
#include "bench_timing.h"

#include "logger/zt_logger_host.h"
#include "logger/zt_logger_main_form.h"
#include "model/zt_eis.h"
#include "model/zt_msg_ids.h"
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
    ZT_Project_Store *store() override { return m_store; }
    void set_modified(bool) override {}
    bool play() const override { return true; }
    bool connected() const override { return false; }
    bool send_text(unsigned int, const QByteArray &) override { return false; }
    bool send_cmd(unsigned int) override { return false; }
    bool send_data(unsigned int, const QByteArray &) override { return false; }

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

// The download without the form: the chunks appended to one list.
void bare_gather(const std::vector<ZT_Log_Record> &source, std::vector<ZT_Log_Record> &download)
{
    download.clear();
    for (std::size_t first = 0; first < source.size(); first += k_chunk_records) {
        const std::size_t n = std::min<std::size_t>(k_chunk_records, source.size() - first);
        download.insert(download.end(), source.begin() + std::ptrdiff_t(first),
                        source.begin() + std::ptrdiff_t(first + n));
    }
}

// The shown addresses' records picked out of the download, each into its
// address's list.
void bare_pick(const std::vector<ZT_Log_Record> &download, std::vector<std::vector<ZT_Log_Record>> &picked)
{
    for (std::vector<ZT_Log_Record> &p : picked)
        p.clear();
    for (const ZT_Log_Record &r : download) {
        for (int c = 0; c < k_shown; ++c) {
            if (r.m_tgm.m_addr_group == bench_addr(c)) {
                picked[std::size_t(c)].push_back(r);
                break;
            }
        }
    }
}

// A plain graph whose fill is a column of each device pixel from the line
// down to the base.
class Bare_Graph : public QCPGraph {
public:
    using QCPGraph::QCPGraph;

protected:
    void drawFill(QCPPainter *painter, QVector<QPointF> *lines) const override
    {
        if (lines->size() < 2 || painter->brush().style() == Qt::NoBrush || painter->brush().color().alpha() == 0)
            return;
        applyFillAntialiasingHint(painter);
        const QBrush brush = painter->brush();
        const QPointF *pt = lines->constData();
        const int n = lines->size();
        const double base = getFillBasePoint(pt[0]).y();
        int i = 1;
        for (int x = int(std::ceil(pt[0].x())); x < int(pt[n - 1].x()); ++x) {
            while (i < n - 1 && pt[i].x() <= x)
                ++i;
            const QPointF &p = pt[i - 1], &q = pt[i];
            const double y = q.x() > p.x() ? p.y() + (q.y() - p.y()) * (x + 0.5 - p.x()) / (q.x() - p.x()) : q.y();
            painter->fillRect(QRectF(x, std::min(y, base), 1, std::abs(base - y)), brush);
        }
    }
};

// A bare QCustomPlot with the form's plot size, axes and the channels' style.
struct Bare_Plot {
    QCustomPlot plot;
    std::vector<QVector<double>> keys{k_shown}, values{k_shown};

    Bare_Plot(QCustomPlot *like)
    {
        const ZT_Settings_Logger_CH ch; // the channels' default style
        QColor fill(int(ch.m_line_color_bg >> 16 & 0xff), int(ch.m_line_color_bg >> 8 & 0xff),
                    int(ch.m_line_color_bg & 0xff), ch.m_line_fill_tranparenz);
        for (int c = 0; c < k_shown; ++c) {
            QCPGraph *g = new Bare_Graph(plot.xAxis, plot.yAxis);
            g->setBrush(QBrush(fill, Qt::SolidPattern));
            g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ScatterShape(ch.m_line_scatter_style),
                                               double(ch.m_line_scatter_width)));
            g->setLineStyle(QCPGraph::LineStyle(ch.m_line_style));
            g->setPen(QPen(QBrush(Qt::black, Qt::SolidPattern), ch.m_line_width, Qt::SolidLine, Qt::RoundCap,
                           Qt::RoundJoin));
        }
        // the form's frame: date ticks, labels, dotted grid, axes all round, legend
        QSharedPointer<QCPAxisTickerDateTime> ticker(new QCPAxisTickerDateTime);
        ticker->setDateTimeFormat(QStringLiteral("h:m\nd.M.yy"));
        plot.xAxis->setTicker(ticker);
        plot.xAxis->setLabel(QStringLiteral("Datum"));
        plot.yAxis->setLabel(QStringLiteral("Wert"));
        plot.yAxis->setNumberFormat(QStringLiteral("f"));
        plot.yAxis->setNumberPrecision(1);
        for (QCPAxis *a : {plot.xAxis, plot.yAxis}) {
            a->grid()->setPen(QPen(Qt::black, 1, Qt::DotLine));
            a->setTickLabelFont(QFont(QFont().family(), 8));
        }
        for (QCPAxis *a : {plot.xAxis2, plot.yAxis2}) {
            a->setVisible(true);
            a->setTickLabels(false);
        }
        plot.legend->setVisible(true);
        for (int c = 0; c < k_shown; ++c)
            plot.graph(c)->setName(QStringLiteral("Kanal"));
        plot.setGeometry(like->geometry());
        plot.setFixedSize(like->size());
        plot.show();
        QCoreApplication::processEvents(); // exposed, so that a replot paints
    }

    std::vector<ZT_Log_Record> download;
    std::vector<std::vector<ZT_Log_Record>> picked{k_shown};

    // Picks the shown addresses' records out of the download, thins each
    // address's with the form's step, decodes those kept and draws them.
    void draw()
    {
        bare_pick(download, picked);
        const int width = plot.width();
        for (int c = 0; c < k_shown; ++c) {
            std::vector<ZT_Log_Record> &list = picked[std::size_t(c)];
            QVector<double> &k = keys[std::size_t(c)], &v = values[std::size_t(c)];
            k.clear();
            v.clear();
            const int n = int(list.size());
            const int stride = CZT_Logger_Main_Form::thinning_step(n, width) + 1;
            for (int i = 0; i < n; i += stride) {
                ZT_Log_Record &r = list[std::size_t(i)];
                k.push_back(double(r.m_time));
                v.push_back(decode_eis_value(r.m_tgm.m_data_typ, r.m_tgm.m_data, true));
            }
            plot.graph(c)->setData(k, v, true);
        }
        plot.rescaleAxes();
        const QCPRange y = plot.yAxis->range(); // the form's room above the highest value
        plot.yAxis->setRange(y.lower, y.upper + (y.size() > 0 ? y.size() / 10 : 1));
        plot.replot(QCustomPlot::rpImmediateRefresh);
    }
};

// Every graph is there, spans the whole download and holds a point per
// pixel column or more; returns the points held.
int check_plot(QCustomPlot *plot, const std::vector<ZT_Log_Record> &source, bool &ok)
{
    int points = 0;
    ok = ok && plot->graphCount() == k_shown;
    const double first = double(source.front().m_time), last = double(source.back().m_time);
    // thinned: the last point lies within a thinning step of the end
    const double step = (last - first) / std::max(1, plot->axisRect()->width()) * 2 + 1;
    for (int g = 0; g < plot->graphCount(); ++g) {
        const auto data = plot->graph(g)->data();
        points += data->size();
        if (data->size() < plot->axisRect()->width() / 2 || data->constBegin()->key > first + 1 ||
            (data->constEnd() - 1)->key < last - step)
            ok = false;
    }
    return points;
}

// Both plots hold the same points.
bool same_points(QCustomPlot *a, QCustomPlot *b)
{
    if (a->graphCount() != b->graphCount())
        return false;
    for (int g = 0; g < a->graphCount(); ++g) {
        const auto da = a->graph(g)->data(), db = b->graph(g)->data();
        if (da->size() != db->size())
            return false;
        for (auto i = da->constBegin(), j = db->constBegin(); i != da->constEnd(); ++i, ++j)
            if (i->key != j->key || i->value != j->value)
                return false;
    }
    return true;
}

struct Size_Case {
    int records;
    std::vector<ZT_Log_Record> source;
    bench::Series gather, draw, bare_gather, bare;
    int points = 0;
    bool ok = true;
};

void feed(CZT_Logger_Main_Form &form, Size_Case &c)
{
    CZT_Network_Msg h = bench_header(zt_msg::k_log_begin, 0);
    form.on_message(&h, nullptr);
    for (int first = 0; first < c.records; first += k_chunk_records) {
        const int n = std::min(k_chunk_records, c.records - first);
        h = bench_header(zt_msg::k_log_chunk, uint32_t(n) * uint32_t(sizeof(ZT_Log_Record)));
        form.on_message(&h, reinterpret_cast<unsigned char *>(c.source.data() + first));
    }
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

    bench::keep_freed_memory();
    Size_Case cases[2];
    cases[0].records = 100000;
    cases[1].records = 1000000;
    for (Size_Case &c : cases)
        c.source = bench_records(c.records);
    Bare_Plot bare(form.plot());
    bench::Paint_Counter form_paints, bare_paints;
    form.plot()->installEventFilter(&form_paints);
    bare.plot.installEventFilter(&bare_paints);
    bool form_painted = true, bare_painted = true;
    double checksum = 0;
    for (int r = 0; r <= k_runs; ++r) {
        for (int k : bench::round_order(4, r)) {
            Size_Case &c = cases[k / 2];
            if (k % 2 == 0) {
                bench::Stopwatch w;
                feed(form, c);
                const bench::Sample fed = w.elapsed();
                const int before = form_paints.paints;
                w.start();
                form.render_view();
                form.plot()->replot(QCustomPlot::rpImmediateRefresh);
                const bench::Sample drawn = w.elapsed();
                form_painted = form_painted && form_paints.paints > before;
                if (r > 0) {
                    c.gather.add(fed);
                    c.draw.add(drawn);
                }
                c.points = check_plot(form.plot(), c.source, c.ok);
                CZT_Network_Msg begin = bench_header(zt_msg::k_log_begin, 0);
                form.on_message(&begin, nullptr); // drops the download
            } else {
                bench::Stopwatch w;
                bare_gather(c.source, bare.download);
                const bench::Sample fed = w.elapsed();
                const int before = bare_paints.paints;
                w.start();
                bare.draw();
                const bench::Sample drawn = w.elapsed();
                bare_painted = bare_painted && bare_paints.paints > before;
                if (r > 0) {
                    c.bare_gather.add(fed);
                    c.bare.add(drawn);
                }
                bool ok = true;
                c.ok = c.ok && check_plot(&bare.plot, c.source, ok) > 0 && ok;
                checksum += bare.values[0].isEmpty() ? 0 : bare.values[0].back();
            }
        }
        // the form's last points are the bare plot's
        feed(form, cases[r % 2]);
        form.render_view();
        bare_gather(cases[r % 2].source, bare.download);
        bare.draw();
        cases[r % 2].ok = cases[r % 2].ok && same_points(form.plot(), &bare.plot);
    }
    std::printf("%d rounds per size and side, after a warm-up round; medians\n", k_runs);
    std::printf("records  gather ns/rec  draw ns/rec  bare gather ns/rec  bare QCustomPlot ns/rec  points\n");
    for (const Size_Case &c : cases)
        std::printf("%7d  %13.1f  %11.1f  %18.1f  %23.1f  %6d\n", c.records, c.gather.wall_median() * 1e6 / c.records,
                    c.draw.wall_median() * 1e6 / c.records, c.bare_gather.wall_median() * 1e6 / c.records,
                    c.bare.wall_median() * 1e6 / c.records, c.points);
    bench::Goals goals;
    bench::ratio_goal(goals, "draw / bare QCustomPlot, 100,000 records", cases[0].draw, cases[0].bare, 1.5);
    bench::ratio_goal(goals, "draw / bare QCustomPlot, 1,000,000 records", cases[1].draw, cases[1].bare, 1.5);
    bench::print_figure("(gather / bare gather, 100,000 records)", cases[0].gather, cases[0].bare_gather);
    bench::print_figure("(gather / bare gather, 1,000,000 records)", cases[1].gather, cases[1].bare_gather);
    const double gather_growth = cases[1].gather.wall_median() / cases[0].gather.wall_median() / 10;
    const double draw_growth = cases[1].draw.wall_median() / cases[0].draw.wall_median() / 10;
    std::printf("per record 1,000,000 / 100,000: gather %.2f, draw %.2f (target <= 1.5)\n", gather_growth,
                draw_growth);
    goals.goal(gather_growth <= 1.5, "gather per record 1,000,000 / 100,000 within 1.5");
    goals.goal(draw_growth <= 1.5, "draw per record 1,000,000 / 100,000 within 1.5");
    g_project_store = nullptr;
    const int columns = form.plot()->axisRect()->width();
    const bool all_points = cases[0].ok && cases[1].ok;
    std::printf("points drawn: %s (%d pixel columns; checksum %.1f)\n",
                all_points ? "every shown address over the whole download, the same in both plots" : "MISSING",
                columns, checksum);
    goals.check(all_points, "both plots hold every shown address over the whole download, the same points");
    goals.check(form_painted, "every draw of the form painted its plot");
    goals.check(bare_painted, "every draw of the bare plot painted it");
    return goals.finish();
}
