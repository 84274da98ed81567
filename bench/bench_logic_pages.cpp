// Logic pages in the logic test window: a page of 100 and one of 1,000
// blocks with twice as many connections (group addresses and connection
// names, forward and backward). Prints, side by side from one run, the
// page-build time, the paint time of one frame of the view and of one
// scroll step, each also per block, and the ratios of the per-block figures
// of the large page to those of the small one.
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "logic/framework/zt_logic_connections.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic_framework/logic_test_util.h"
#include "support/logic_test_window.h"

namespace {

// Paint events of the canvas: every frame and step must have painted.
int g_paints = 0;
struct Paint_Counter : QObject {
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++g_paints;
        return false;
    }
};
Paint_Counter g_counter;

const int k_columns = 10;
const int k_rounds = 5;
const int k_frames = 20;
const int k_scroll_steps = 40;

struct Figures {
    int blocks = 0;
    int connections = 0;
    int forward = 0;
    int backward = 0;
    int by_name = 0;
    double build_ms = 1e30;
    double frame_ms = 1e30;
    double scroll_ms = 1e30;
    double index_ms = 1e30;
    int frames_painted = 0;
    int steps_painted = 0;
};

// Blocks alternate AND (3 inputs, 1 output) and timer (2 inputs, 2
// outputs) on a grid of 10 columns. Inputs 0 and 1 of block i are driven by
// block i - 1 (to the left: forward, or from the row above's end: backward)
// and by block i + 11 (one column to the right, a row below: backward). An
// output links by group address or by connection name, alternately.
ZT_LOGIC_Page make_page(int n)
{
    ZT_LOGIC_Page p = lt::page(QByteArray("Bench ") + QByteArray::number(n), 0);
    std::vector<ZT_LOGIC_Control> blocks;
    for (int i = 0; i < n; ++i) {
        const bool timer = i % 2 == 1;
        ZT_LOGIC_Control b = lt::block(timer ? 100 : 50, 40 + (i % k_columns) * 260, 40 + (i / k_columns) * 130,
                                       p.m_str_guid, QByteArray("Baustein ") + QByteArray::number(i));
        b.m_list_io_input.resize(timer ? 2 : 3);
        b.m_list_io_output.resize(timer ? 2 : 1);
        for (int j = 0; j < b.m_list_io_output.size(); ++j) {
            ZT_Addr_Db &io = b.m_list_io_output[j].io;
            const int o = 2 * i + j;
            if ((i + j) % 2 == 0)
                io = ZT_Addr_Db(1 + o / 2000, o / 250 % 8, 1 + o % 250, "Wert", 1);
            else
                io.m_str_comment = zt_logic_new_connection_name();
        }
        blocks.push_back(b);
    }
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 2; ++k) {
            const ZT_LOGIC_Control &s = blocks[size_t((i + (k == 0 ? n - 1 : 11)) % n)];
            const int j = k % s.m_list_io_output.size();
            blocks[size_t(i)].m_list_io_input[k].io = s.m_list_io_output[j].io;
        }
    for (ZT_LOGIC_Control &b : blocks) {
        b.serialize();
        p.m_list_control.append(b);
    }
    return p;
}

double ms_since(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

void measure(Logic_Test_Window &w, const ZT_LOGIC_Page &page, Figures &f)
{
    g_project_store->m_logic_pages.clear();
    g_project_store->m_logic_pages.append(page);
    QElapsedTimer t;
    t.start();
    w.form->sync_pages(false);
    CZT_Logic_Control_Container *c = w.form->containers().value(0);
    QWidget *view = c->scroll_area()->viewport();
    c->installEventFilter(&g_counter);
    QApplication::processEvents();
    view->update();
    QApplication::processEvents();
    f.build_ms = std::min(f.build_ms, ms_since(t));

    f.blocks = c->blocks().size();
    f.connections = c->connections().size();
    f.forward = f.backward = f.by_name = 0;
    for (const auto &k : c->connections()) {
        const CZT_Logic_Control *e = c->blocks()[k.output_block];
        const CZT_Logic_Control *h = c->blocks()[k.input_block];
        (h->x() > e->x() + e->width() ? f.forward : f.backward) += 1;
        f.by_name += !h->record().m_list_io_input[k.input_index].io.has_address();
    }

    // A frame: the canvas painted again, as far as the view shows it, in the
    // middle of the page.
    QScrollBar *bar = c->scroll_area()->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    QApplication::processEvents();
    t.restart();
    const int paints = g_paints;
    for (int i = 0; i < k_frames; ++i) {
        c->update();
        QApplication::processEvents();
    }
    f.frame_ms = std::min(f.frame_ms, ms_since(t) / k_frames);
    f.frames_painted = g_paints - paints;

    // Scroll steps: the view moves by one step and paints what came in.
    const int step = std::max(1, bar->singleStep());
    t.restart();
    for (int i = 0; i < k_scroll_steps; ++i) {
        bar->setValue(bar->value() + (i < k_scroll_steps / 2 ? step : -step));
        QApplication::processEvents();
    }
    f.scroll_ms = std::min(f.scroll_ms, ms_since(t) / k_scroll_steps);
    f.steps_painted = g_paints - paints - f.frames_painted;

    // The index alone, built again as after a change of a pin.
    t.restart();
    c->pins_changed();
    c->connections();
    f.index_ms = std::min(f.index_ms, ms_since(t));
}

void print(const Figures &f)
{
    std::printf("%5d blocks, %5d connections (%d forward, %d backward, %d by name):\n", f.blocks, f.connections,
                f.forward, f.backward, f.by_name);
    std::printf("  page build  %9.2f ms  %8.2f us per block\n", f.build_ms, f.build_ms * 1000 / f.blocks);
    std::printf("  frame       %9.3f ms  %8.3f us per block\n", f.frame_ms, f.frame_ms * 1000 / f.blocks);
    std::printf("  scroll step %9.3f ms  %8.3f us per block\n", f.scroll_ms, f.scroll_ms * 1000 / f.blocks);
    std::printf("  (%d of %d frames and %d of %d steps painted the canvas)\n", f.frames_painted, k_frames,
                f.steps_painted, k_scroll_steps);
    std::printf("  index build %9.3f ms  %8.3f us per block\n", f.index_ms, f.index_ms * 1000 / f.blocks);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window reads and writes the program settings: a home of its own.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    lt::Test_Blocks types;
    Logic_Test_Window w;
    w.resize(1280, 800);
    w.show();
    QApplication::processEvents();
    g_settings->m_raster_on_logic = 1;
    g_settings->m_raster_view___ = 16;
    for (int i = 0; i < 4000; ++i)
        g_project_store->m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1 + i / 2000, i / 250 % 8, 1 + i % 250, "Wert", 1));

    const ZT_LOGIC_Page small = make_page(100);
    const ZT_LOGIC_Page large = make_page(1000);
    Figures fs, fl;
    // Side by side: the rounds alternate, the best of each counts.
    for (int round = 0; round < k_rounds; ++round) {
        measure(w, small, fs);
        measure(w, large, fl);
    }
    const QSize view = w.form->containers().value(0)->scroll_area()->viewport()->size();
    std::printf("view %dx%d, best of %d rounds\n", view.width(), view.height(), k_rounds);
    print(fs);
    print(fl);
    const double r_build = (fl.build_ms / fl.blocks) / (fs.build_ms / fs.blocks);
    const double r_frame = (fl.frame_ms / fl.blocks) / (fs.frame_ms / fs.blocks);
    const double r_scroll = (fl.scroll_ms / fl.blocks) / (fs.scroll_ms / fs.blocks);
    std::printf("per block, 1000 : 100: build %.2f, frame %.2f, scroll step %.2f\n", r_build, r_frame, r_scroll);
    std::printf("whole frame 1000 : 100: %.2f, scroll step %.2f\n", fl.frame_ms / fs.frame_ms,
                fl.scroll_ms / fs.scroll_ms);
    const bool ok = r_build <= 2.0 && r_frame <= 2.0 && r_scroll <= 2.0;
    std::printf("1000 within 2x of 100 per block: %s\n", ok ? "yes" : "NO");
    w.form->sync_pages(false);
    return ok ? 0 : 1;
}
