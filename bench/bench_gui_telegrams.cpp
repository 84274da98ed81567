// Telegram fan-out to visualisation pages: 300 pages of 40 controls (every
// page built, as after a visit of each), a burst of 10,000 telegrams, and the
// repaint of the shown page (offscreen) that follows; each telegram is
// applied to the address tree first, as the operator window does. Prints the burst time
// and the cost per telegram with 1,000 linked controls alone and with 11,000
// unlinked controls beside them. Beside each, a bare floor does the same
// work: pages of plain widgets that paint a value, a QHash from group
// address to the widgets that show it, each reached widget given the
// telegram's value and repainted. The four cases run interleaved, the order
// turned every round, after a warm-up round; every round's telegrams carry
// new values. Checks that every control of the shown page that a telegram
// reached was painted, on both sides. Exits 1 when a check fails (the
// figures have no target).
#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <cstdio>
#include <memory>
#include <vector>

#include <QStackedWidget>
#include <QSet>
#include <QtEndian>

#include "bench_loopback.h"
#include "bench_timing.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_gui_page_set.h"
#include "gui/tiles/zt_gui_operator_tiles.h"
#include "model/zt_eis.h"
#include "store/zt_project_store.h"
#include "support/gui_test_host.h"

namespace {

// The operator window's part of a host: app mode and play on, the bench's
// store; no controller, no images, no navigation, no editor.
class Bench_Host : public Gui_Test_Host {
public:
    explicit Bench_Host(ZT_Project_Store *store) { m_store = store; }
};

// Counts the paints of the watched controls.
class Paint_Count : public QObject {
public:
    QSet<QObject *> watched;
    QSet<QObject *> painted;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && watched.contains(o))
            painted.insert(o);
        return false;
    }
};

const int k_controls_per_page = 40;
const int k_linked_pages = 25; // 1,000 linked controls
const int k_pages = 300;       // 12,000 controls
const int k_burst = 10000;

ZT_GUI_Page make_page(int n, bool linked)
{
    ZT_GUI_Page p;
    p.m_str_guid = "{page-" + QByteArray::number(n) + "}";
    for (int i = 0; i < k_controls_per_page; ++i) {
        ZT_GUI_Control c;
        c.m_typ = 112;
        c.m_x = (i % 8) * 120;
        c.m_y = (i / 8) * 100;
        c.m_str_guid = p.m_str_guid + QByteArray::number(i);
        c.m_str_guid_parent_page = p.m_str_guid;
        ZT_GUI_Control::_addr a;
        if (linked)
            a.m_addr = ZT_Addr(1, n % 10, 1 + (n * k_controls_per_page + i) % 200);
        c.m_list_addr.append(a);
        p.m_list_control.append(c);
    }
    return p;
}

quint64 group_key(const ZT_Addr &a)
{
    return quint64(uint32_t(a.hg)) << 40 ^ quint64(uint32_t(a.mg)) << 20 ^ quint64(uint32_t(a.ug));
}

// The group addresses whose values the burst shows (a read shows none).
QSet<quint64> shown_keys(const std::vector<ZT_Addr_Tgm> &telegrams)
{
    QSet<quint64> keys;
    for (const ZT_Addr_Tgm &t : telegrams)
        if (t.m_cmd != 0)
            keys.insert(group_key(t.m_addr_group));
    return keys;
}

// One side of a case: the telegrams of a burst in, the repaint of the shown
// page out; painted tells whether every reached control of that page painted.
class Side {
public:
    virtual ~Side() = default;
    virtual void burst(const std::vector<ZT_Addr_Tgm> &telegrams) = 0;
    Paint_Count count;
    bool painted = true;
};

// Our page set with every page built, in a stack of its own.
class Ours : public Side {
public:
    Ours(ZT_Project_Store &store, int pages, const std::vector<ZT_Addr_Tgm> &telegrams)
        : m_store(store), m_host(&store), m_set(&m_stack, &m_stack)
    {
        m_stack.resize(1024, 576);
        ZT_GUI_Page_List all = store.m_gui_pages;
        store.m_gui_pages = all.mid(0, pages);
        m_set.set_host(&m_host);
        ZT_Routes::_route route;
        route.m_str_user = "root";
        m_set.rebuild(&store, &route, 0);
        gui_built_pages(m_set.pages());
        store.m_gui_pages = all;
        m_stack.show();
        QCoreApplication::processEvents();
        const QSet<quint64> keys = shown_keys(telegrams);
        if (CZT_Gui_Control_Container *shown = m_set.current_page())
            for (CZT_Gui_Control *c : shown->m_list_controls)
                if (keys.contains(group_key(c->get_addr(0))))
                    count.watched.insert(c);
        for (QObject *o : count.watched)
            o->installEventFilter(&count);
    }
    void burst(const std::vector<ZT_Addr_Tgm> &telegrams) override
    {
        // as the window does: the address tree takes the value, then the pages
        for (const ZT_Addr_Tgm &t : telegrams) {
            m_store.m_addr_tree.apply_tgm_in_place(t);
            m_set.forward_telegram(t);
        }
        // The repaint the burst asked for.
        QCoreApplication::sendPostedEvents(&m_stack, QEvent::UpdateRequest);
    }

private:
    ZT_Project_Store &m_store;
    Bench_Host m_host;
    QStackedWidget m_stack;
    CZT_Gui_Page_Set m_set;
};

// The bare floor: a stack of pages of plain cells, the first one shown.
class Bare : public Side {
public:
    Bare(const ZT_GUI_Page_List &pages, int count_pages, const std::vector<ZT_Addr_Tgm> &telegrams)
    {
        m_stack.resize(1024, 576);
        for (int p = 0; p < count_pages; ++p) {
            auto *page = new QWidget;
            for (const ZT_GUI_Control &c : pages[p].m_list_control) {
                auto *cell = new bench::Bare_Cell(page);
                cell->setGeometry(c.m_x, c.m_y, 110, 90);
                const ZT_Addr a = c.m_list_addr.value(0).m_addr;
                if (!a.is_null())
                    m_cells[group_key(a)].append(cell);
            }
            m_stack.addWidget(page);
        }
        m_stack.show();
        QCoreApplication::processEvents();
        const QSet<quint64> keys = shown_keys(telegrams);
        for (QObject *o : m_stack.widget(0)->children())
            for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it)
                if (it.value().contains(static_cast<bench::Bare_Cell *>(o)) && keys.contains(it.key()))
                    count.watched.insert(o);
        for (QObject *o : count.watched)
            o->installEventFilter(&count);
    }
    void burst(const std::vector<ZT_Addr_Tgm> &telegrams) override
    {
        for (const ZT_Addr_Tgm &t : telegrams) {
            if (t.m_cmd == 0) // a read shows nothing
                continue;
            const auto found = m_cells.constFind(group_key(t.m_addr_group));
            if (found == m_cells.cend())
                continue;
            const double v = double(qFromBigEndian<float>(t.m_data));
            for (bench::Bare_Cell *cell : found.value()) {
                cell->value = v;
                cell->update();
            }
        }
        QCoreApplication::sendPostedEvents(&m_stack, QEvent::UpdateRequest);
    }

private:
    QStackedWidget m_stack;
    QHash<quint64, QVector<bench::Bare_Cell *>> m_cells;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    register_operator_tiles(); // value tiles, as the operator window shows them
    bench::keep_freed_memory();
    ZT_Project_Store store;
    for (int m = 0; m < 10; ++m)
        for (int u = 1; u <= 200; ++u)
            store.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1, m, u, "Wert", 9));
    for (int n = 0; n < k_pages; ++n)
        store.m_gui_pages.append(make_page(n, n < k_linked_pages));

    QRandomGenerator rng(4711);
    std::vector<ZT_Addr_Tgm> burst(k_burst);
    for (ZT_Addr_Tgm &t : burst) {
        t.m_cmd = rng.bounded(10) == 0 ? 0 : 2;
        t.m_addr_group = ZT_Addr(1, int(rng.bounded(12)), 1 + int(rng.bounded(220)));
        t.m_data_typ = 9;
        t.m_data_length = 4;
    }

    Ours ours_small(store, k_linked_pages, burst), ours_large(store, k_pages, burst);
    Bare bare_small(store.m_gui_pages, k_linked_pages, burst), bare_large(store.m_gui_pages, k_pages, burst);
    Side *sides[4] = {&ours_small, &ours_large, &bare_small, &bare_large};
    bench::Series times[4];
    const int rounds = 9;
    for (int r = 0; r <= rounds; ++r) {
        // new values every round, so that every reached control changes
        for (size_t i = 0; i < burst.size(); ++i)
            encode_eis_value(double((r * 7 + int(i % 97)) % 100), burst[i].m_data, 9);
        for (int k : bench::round_order(4, r)) {
            Side &side = *sides[k];
            side.count.painted.clear();
            bench::Stopwatch w;
            side.burst(burst);
            const bench::Sample s = w.elapsed();
            side.painted = side.painted && !side.count.watched.isEmpty() &&
                           side.count.painted.size() == side.count.watched.size();
            if (r > 0) // the first round warms up
                times[k].add(s);
        }
    }
    const int controls[2] = {k_linked_pages * k_controls_per_page, k_pages * k_controls_per_page};
    std::printf("burst of %d telegrams, %d rounds after a warm-up round, median:\n", k_burst, rounds);
    for (int k = 0; k < 4; ++k)
        std::printf("  %-5s %6d controls: %7.2f ms (%.2f thread CPU), %5.0f ns per telegram\n", k < 2 ? "ours" : "bare",
                    controls[k % 2], times[k].wall_median(), times[k].cpu_median(),
                    times[k].wall_median() * 1e6 / k_burst);
    bench::print_figure("ours 12,000 / 1,000 controls", times[1], times[0]);
    bench::print_figure("ours / bare, 1,000 controls", times[0], times[2]);
    bench::print_figure("ours / bare, 12,000 controls", times[1], times[3]);
    bench::Goals goals;
    goals.check(ours_small.painted && ours_large.painted, "every reached control of our shown page painted");
    goals.check(bare_small.painted && bare_large.painted, "every reached cell of the bare shown page painted");
    return goals.finish();
}
