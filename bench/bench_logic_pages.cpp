// Logic pages in the logic test window: a page of 100 and one of 1,000
// blocks with twice as many connections (group addresses and connection
// names, forward and backward). Prints, side by side from one run, the
// page-build time, the cost of one frame of the view and of one scroll step
// (thread CPU time from the change to its paint: the window paints at most
// once per display frame, so the wall time would count the wait for the
// frame), each also per block, and the ratios of the per-block figures of
// the large page to those of the small one. Every frame and every step must
// have painted the canvas. Beside it, a bare floor does the same work: a
// plain canvas in a QScrollArea with a plain widget per block at the same
// place (a rounded body, a title band, a square and a text per pin) and the
// same wires, each drawn as a polyline when the exposed area meets it. Cases
// interleaved, the order turned every round, after a warm-up round; the
// best round counts. Exits 1 when a goal is missed or a check fails.
#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "logic/framework/zt_logic_connections.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic_framework/logic_test_util.h"
#include "bench/bench_loopback.h"
#include "bench/bench_timing.h"
#include "support/logic_test_window.h"

namespace {

// Paint events of every widget, while installed on the application.
struct Paint_Census : QObject {
    QSet<QObject *> painted;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            painted.insert(o);
        return false;
    }
};

const int k_columns = 10;
const int k_rounds = 5;
const int k_frames = 20;
const int k_scroll_steps = 40;

// Runs events until the canvas has painted again (false after a second):
// the window may hold a paint back until its display frame is due.
bool wait_for_paint(const bench::Paint_Counter &count, int before)
{
    QElapsedTimer t;
    t.start();
    QTimer wake; // the loop never sleeps past 5 ms
    wake.start(5);
    while (count.paints == before && t.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return count.paints != before;
}

struct Figures {
    int blocks = 0;
    int connections = 0;
    int forward = 0;
    int backward = 0;
    int by_name = 0;
    double build_ms = 1e30; // thread CPU, best round
    double frame_ms = 1e30;
    double scroll_ms = 1e30;
    double index_ms = 1e30;
    bool all_painted = true; // every frame and step of every round
    bool all_shown = true;   // every block of the canvas shown
    bool blocks_painted = true; // a frame paints every block in view
    int rounds = 0;
};

// One frame and one scroll series of a canvas in its scroll area, in
// thread CPU time; each frame and step waits for its paint.
void frames_and_steps(QWidget *canvas, QScrollArea *area, const bench::Paint_Counter &count, Figures &f)
{
    QScrollBar *bar = area->verticalScrollBar();
    const int step = std::max(1, bar->singleStep());
    // the middle of the page, or as near as leaves room for the steps down
    bar->setValue(std::max(0, std::min(bar->maximum() / 2, bar->maximum() - k_scroll_steps / 2 * step)));
    wait_for_paint(count, count.paints);
    bench::Stopwatch t;
    int painted = 0;
    for (int i = 0; i < k_frames; ++i) {
        const int before = count.paints;
        canvas->update();
        painted += wait_for_paint(count, before);
    }
    f.frame_ms = std::min(f.frame_ms, t.elapsed().cpu_ms / k_frames);
    f.all_painted = f.all_painted && painted == k_frames;
    // One more frame, not timed: every block in view paints in it.
    Paint_Census census;
    qApp->installEventFilter(&census);
    const int before = count.paints;
    canvas->update();
    wait_for_paint(count, before);
    qApp->removeEventFilter(&census);
    const QRect view(area->widget()->mapFrom(area->viewport(), QPoint(0, 0)), area->viewport()->size());
    int in_view = 0;
    for (QObject *o : canvas->children()) {
        QWidget *b = qobject_cast<QWidget *>(o);
        if (b && b->geometry().intersects(view)) {
            ++in_view;
            f.blocks_painted = f.blocks_painted && census.painted.contains(b);
        }
    }
    f.blocks_painted = f.blocks_painted && in_view > 0;

    painted = 0;
    t.start();
    for (int i = 0; i < k_scroll_steps; ++i) {
        const int before = count.paints;
        bar->setValue(bar->value() + (i < k_scroll_steps / 2 ? step : -step));
        painted += wait_for_paint(count, before);
    }
    f.scroll_ms = std::min(f.scroll_ms, t.elapsed().cpu_ms / k_scroll_steps);
    f.all_painted = f.all_painted && painted == k_scroll_steps;
    ++f.rounds;
}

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

void measure(Logic_Test_Window &w, const ZT_LOGIC_Page &page, Figures &f)
{
    g_project_store->m_logic_pages.clear();
    g_project_store->m_logic_pages.append(page);
    bench::Paint_Counter count;
    bench::Stopwatch t;
    // The form is built hidden, as when the workbench opens a project
    // before it shows its window: a block made on a shown canvas would stay
    // hidden (see the block check below).
    w.form->hide();
    w.form->sync_pages(false);
    CZT_Logic_Control_Container *c = w.form->containers().value(0);
    c->installEventFilter(&count);
    w.form->show();
    const bool built = wait_for_paint(count, 0);
    f.build_ms = std::min(f.build_ms, t.elapsed().cpu_ms);
    f.all_painted = f.all_painted && built;
    for (const CZT_Logic_Control *b : c->blocks())
        f.all_shown = f.all_shown && b->isVisible();

    f.blocks = c->blocks().size();
    f.connections = c->connections().size();
    f.forward = f.backward = f.by_name = 0;
    for (const auto &k : c->connections()) {
        const CZT_Logic_Control *e = c->blocks()[k.output_block];
        const CZT_Logic_Control *h = c->blocks()[k.input_block];
        (h->x() > e->x() + e->width() ? f.forward : f.backward) += 1;
        f.by_name += !h->record().m_list_io_input[k.input_index].io.has_address();
    }
    frames_and_steps(c, c->scroll_area(), count, f);

    // The index alone, built again as after a change of a pin.
    t.start();
    c->pins_changed();
    c->connections();
    f.index_ms = std::min(f.index_ms, t.elapsed().cpu_ms);
    c->removeEventFilter(&count);
}

// ------------------------------------------------------------ bare floor

// What the bare side draws of a page: the blocks' places and texts, the
// wires' ends, taken once from the built page.
struct Bare_Page {
    struct Block {
        QRect rect;
        QString title;
        QStringList inputs, outputs;
    };
    struct Wire {
        QPoint from, to;
        QRect source, target;
    };
    QSize size;
    std::vector<Block> blocks;
    std::vector<Wire> wires;
};

Bare_Page bare_page_of(CZT_Logic_Control_Container *c)
{
    Bare_Page p;
    p.size = c->size();
    for (CZT_Logic_Control *b : c->blocks()) {
        Bare_Page::Block x{b->geometry(), QString::fromUtf8(b->record().m_str_name), {}, {}};
        for (int i = 0; i < b->input_rects().size(); ++i)
            x.inputs << QStringLiteral("E%1").arg(i + 1);
        for (int i = 0; i < b->output_rects().size(); ++i)
            x.outputs << QStringLiteral("A%1").arg(i + 1);
        p.blocks.push_back(x);
    }
    for (const auto &k : c->connections()) {
        const CZT_Logic_Control *e = c->blocks()[k.output_block];
        const CZT_Logic_Control *h = c->blocks()[k.input_block];
        p.wires.push_back(Bare_Page::Wire{e->pos() + zt_logic_pin_anchor(e->output_rects()[k.output_index], true),
                                          h->pos() + zt_logic_pin_anchor(h->input_rects()[k.input_index], false),
                                          e->geometry(), h->geometry()});
    }
    return p;
}

class Bare_Block : public QWidget {
public:
    Bare_Block(QWidget *parent, const Bare_Page::Block &b) : QWidget(parent), m_block(b)
    {
        setGeometry(b.rect);
        m_font.setFamily(QStringLiteral("Arial"));
        m_font.setPixelSize(11);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(m_font);
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(QColor(250, 250, 220));
        const QRectF body(8, 1, width() - 16, height() - 9);
        p.drawRoundedRect(body, 8, 8);
        p.save();
        p.setClipRect(QRect(0, 0, width(), 16));
        p.setBrush(QColor(200, 220, 250));
        p.drawRoundedRect(body, 8, 8);
        p.restore();
        p.setBrush(QColor(160, 160, 160));
        for (int i = 0; i < m_block.inputs.size(); ++i)
            p.drawRoundedRect(QRectF(1, 23 + 16 * i, 13, 13), 3, 3);
        for (int i = 0; i < m_block.outputs.size(); ++i)
            p.drawRoundedRect(QRectF(width() - 14, 23 + 16 * i, 13, 13), 3, 3);
        p.setPen(QPen(Qt::black, 1));
        p.drawText(QRect(0, 0, width(), height()), Qt::AlignHCenter | Qt::AlignTop, m_block.title);
        for (int i = 0; i < m_block.inputs.size(); ++i)
            p.drawText(QRect(12, 22 + 16 * i, width() / 2, 16), Qt::AlignLeft | Qt::AlignVCenter, m_block.inputs[i]);
        for (int i = 0; i < m_block.outputs.size(); ++i)
            p.drawText(QRect(width() / 2, 22 + 16 * i, width() / 2 - 12, 16), Qt::AlignRight | Qt::AlignVCenter,
                       m_block.outputs[i]);
    }

private:
    Bare_Page::Block m_block;
    QFont m_font;
};

class Bare_Canvas : public QWidget {
public:
    Bare_Canvas(const Bare_Page &page, int raster) : m_raster(raster)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(page.size);
        for (const Bare_Page::Block &b : page.blocks)
            new Bare_Block(this, b);
        // forward: across in the middle; backward: out, below both blocks, in
        for (const Bare_Page::Wire &w : page.wires) {
            QPolygon line;
            if (w.to.x() > w.from.x()) {
                const int x = (w.from.x() + w.to.x()) / 2;
                line << w.from << QPoint(x, w.from.y()) << QPoint(x, w.to.y()) << w.to;
            } else {
                const int y = std::max(w.source.bottom(), w.target.bottom()) + 10;
                line << w.from << QPoint(w.from.x() + 20, w.from.y()) << QPoint(w.from.x() + 20, y)
                     << QPoint(w.to.x() - 20, y) << QPoint(w.to.x() - 20, w.to.y()) << w.to;
            }
            m_wires.push_back(line);
            m_bounds.push_back(line.boundingRect().adjusted(-2, -2, 2, 2));
        }
    }

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRect r = e->rect();
        p.fillRect(r, Qt::white);
        if (m_raster > 1) {
            QVector<QPoint> dots;
            for (int y = r.top() / m_raster * m_raster; y <= r.bottom(); y += m_raster)
                for (int x = r.left() / m_raster * m_raster; x <= r.right(); x += m_raster)
                    dots.append(QPoint(x, y));
            p.setPen(QPen(Qt::black, 1));
            p.drawPoints(dots.constData(), dots.size());
        }
        p.setPen(QPen(Qt::black, 2));
        for (size_t i = 0; i < m_wires.size(); ++i)
            if (m_bounds[i].intersects(r))
                p.drawPolyline(m_wires[i]);
    }

private:
    int m_raster;
    std::vector<QPolygon> m_wires;
    std::vector<QRect> m_bounds;
};

void measure_bare(const Bare_Page &page, QSize view, Figures &f)
{
    QScrollArea area;
    area.setFrameShape(QFrame::NoFrame);
    area.resize(view);
    area.show();
    QCoreApplication::processEvents();
    bench::Paint_Counter count;
    bench::Stopwatch t;
    auto *canvas = new Bare_Canvas(page, 16);
    canvas->installEventFilter(&count);
    area.setWidget(canvas);
    area.setWidgetResizable(true);
    const bool built = wait_for_paint(count, 0);
    f.build_ms = std::min(f.build_ms, t.elapsed().cpu_ms);
    f.all_painted = f.all_painted && built;
    f.blocks = int(page.blocks.size());
    f.connections = int(page.wires.size());
    frames_and_steps(canvas, &area, count, f);
}

void print(const char *what, const Figures &f)
{
    std::printf("%s: %5d blocks, %5d connections (%d forward, %d backward, %d by name):\n", what, f.blocks,
                f.connections, f.forward, f.backward, f.by_name);
    std::printf("  page build  %9.2f ms  %8.2f us per block\n", f.build_ms, f.build_ms * 1000 / f.blocks);
    std::printf("  frame       %9.3f ms  %8.3f us per block\n", f.frame_ms, f.frame_ms * 1000 / f.blocks);
    std::printf("  scroll step %9.3f ms  %8.3f us per block\n", f.scroll_ms, f.scroll_ms * 1000 / f.blocks);
    std::printf("  every one of %d frames and %d steps painted the canvas, in each of %d rounds: %s; "
                "a frame painted every block in view: %s\n",
                k_frames, k_scroll_steps, f.rounds, f.all_painted ? "yes" : "NO", f.blocks_painted ? "yes" : "NO");
    if (f.index_ms < 1e29)
        std::printf("  index build %9.3f ms  %8.3f us per block\n", f.index_ms, f.index_ms * 1000 / f.blocks);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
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

    const ZT_LOGIC_Page pages[2] = {make_page(100), make_page(1000)};
    // The bare side's pages, taken from the built ones (not timed).
    Bare_Page bare_pages[2];
    QSize view;
    for (int i = 0; i < 2; ++i) {
        g_project_store->m_logic_pages = {pages[i]};
        w.form->sync_pages(false);
        CZT_Logic_Control_Container *c = w.form->containers().value(0);
        bare_pages[i] = bare_page_of(c);
        view = c->scroll_area()->viewport()->size();
    }
    // ours 100, ours 1000, bare 100, bare 1000; the first round warms up
    Figures ours[2], bare[2];
    for (int round = 0; round <= k_rounds; ++round)
        for (int k : bench::round_order(4, round)) {
            Figures scratch;
            Figures &f = round == 0 ? scratch : k < 2 ? ours[k] : bare[k - 2];
            if (k < 2)
                measure(w, pages[k], f);
            else
                measure_bare(bare_pages[k - 2], view, f);
            if (round == 0) { // a warm-up round still has to paint
                Figures &into = k < 2 ? ours[0] : bare[0];
                into.all_painted = into.all_painted && scratch.all_painted;
                into.blocks_painted = into.blocks_painted && scratch.blocks_painted;
                into.all_shown = into.all_shown && scratch.all_shown;
            }
        }
    std::printf("view %dx%d, best of %d rounds after a warm-up round, thread CPU time\n", view.width(),
                view.height(), k_rounds);
    print("ours", ours[0]);
    print("ours", ours[1]);
    print("bare", bare[0]);
    print("bare", bare[1]);
    const Figures &fs = ours[0], &fl = ours[1];
    const double r_build = (fl.build_ms / fl.blocks) / (fs.build_ms / fs.blocks);
    const double r_frame = (fl.frame_ms / fl.blocks) / (fs.frame_ms / fs.blocks);
    const double r_scroll = (fl.scroll_ms / fl.blocks) / (fs.scroll_ms / fs.blocks);
    std::printf("per block, 1000 : 100: build %.2f, frame %.2f, scroll step %.2f (target <= 2)\n", r_build, r_frame,
                r_scroll);
    std::printf("whole frame 1000 : 100: %.2f, scroll step %.2f\n", fl.frame_ms / fs.frame_ms,
                fl.scroll_ms / fs.scroll_ms);
    std::printf("against the bare floor (no target), 100 / 1000 blocks: build %.2f / %.2f, frame %.2f / %.2f, "
                "scroll step %.2f / %.2f\n",
                ours[0].build_ms / bare[0].build_ms, ours[1].build_ms / bare[1].build_ms,
                ours[0].frame_ms / bare[0].frame_ms, ours[1].frame_ms / bare[1].frame_ms,
                ours[0].scroll_ms / bare[0].scroll_ms, ours[1].scroll_ms / bare[1].scroll_ms);
    bench::Goals goals;
    goals.goal(r_build <= 2.0, "page build of 1000 blocks within 2x of 100 per block");
    goals.goal(r_frame <= 2.0, "frame of 1000 blocks within 2x of 100 per block");
    goals.goal(r_scroll <= 2.0, "scroll step of 1000 blocks within 2x of 100 per block");
    // every block's inputs 0 and 1 are driven by construction
    goals.check(ours[0].connections == 2 * ours[0].blocks && ours[1].connections == 2 * ours[1].blocks &&
                    ours[0].blocks == 100 && ours[1].blocks == 1000,
                "the canvas found the blocks and the two connections of each that the pages hold");
    goals.check(ours[0].all_painted && ours[1].all_painted, "every frame and step of ours painted the canvas");
    goals.check(ours[0].all_shown && ours[1].all_shown, "every block of ours was shown");
    goals.check(ours[0].blocks_painted && ours[1].blocks_painted, "a frame of ours painted every block in view");
    goals.check(bare[0].all_painted && bare[1].all_painted, "every frame and step of the bare floor painted");
    goals.check(bare[0].blocks_painted && bare[1].blocks_painted, "a frame of the bare floor painted every block in view");
    w.form->sync_pages(false);
    return goals.finish();
}
