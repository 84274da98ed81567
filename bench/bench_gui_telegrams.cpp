// Telegram fan-out to visualisation pages: 300 pages of 40 controls (every
// page built, as after a visit of each), a burst of 10,000 telegrams, and the
// repaint of the shown page (offscreen) that follows. Prints the burst time
// and the cost per telegram with 1,000 linked controls alone and with 11,000
// unlinked controls beside them; checks that the shown page's controls that
// took telegrams were painted.
#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <cstdio>
#include <memory>
#include <vector>

#include <QStackedWidget>
#include <QSet>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_gui_page_set.h"
#include "gui/tiles/zt_gui_operator_tiles.h"
#include "store/zt_project_store.h"

namespace {

// The operator window's part of a host: app mode, the bench's store.
class Bench_Host : public ZT_Gui_Host {
public:
    explicit Bench_Host(ZT_Project_Store *store) : m_store(store) {}
    bool app_mode() const override { return true; }
    ZT_Addr_Db *find_addr(const ZT_Addr &addr) override { return m_store->m_addr_tree.find_addr_db(addr); }
    QList<ZT_GUI_Page> *project_gui_pages() override { return &m_store->m_gui_pages; }

private:
    ZT_Project_Store *m_store;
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

double run(ZT_Project_Store &store, int pages, const std::vector<ZT_Addr_Tgm> &burst, double *burst_ms,
           bool *painted_ok)
{
    Bench_Host host(&store);
    ZT_GUI_Page_List all = store.m_gui_pages;
    store.m_gui_pages = all.mid(0, pages);
    QStackedWidget stack;
    stack.resize(1024, 576);
    CZT_Gui_Page_Set set(&stack, &stack);
    set.set_host(&host);
    ZT_Routes::_route route;
    route.m_str_user = "root";
    set.rebuild(&store, &route, 0);
    gui_built_pages(set.pages());
    store.m_gui_pages = all;
    stack.show();
    QCoreApplication::processEvents();

    // The shown page's controls that the burst reaches.
    Paint_Count count;
    QSet<quint64> burst_keys;
    for (const ZT_Addr_Tgm &t : burst)
        burst_keys.insert(quint64(t.m_addr_group.mg) << 32 | quint64(t.m_addr_group.ug));
    if (CZT_Gui_Control_Container *shown = set.current_page())
        for (CZT_Gui_Control *c : shown->m_list_controls) {
            const ZT_Addr a = c->get_addr(0);
            if (!a.is_null() && burst_keys.contains(quint64(a.mg) << 32 | quint64(a.ug)))
                count.watched.insert(c);
        }
    qApp->installEventFilter(&count);
    double best = 1e30;
    bool ok = true;
    for (int round = 0; round < 5; ++round) {
        count.painted.clear();
        QElapsedTimer t;
        t.start();
        for (const ZT_Addr_Tgm &tg : burst)
            set.forward_telegram(tg);
        // The repaint the burst asked for.
        QCoreApplication::sendPostedEvents(&stack, QEvent::UpdateRequest);
        best = qMin(best, double(t.nsecsElapsed()) / 1e6);
        ok = ok && count.painted.size() == count.watched.size();
    }
    qApp->removeEventFilter(&count);
    *painted_ok = ok && !count.watched.isEmpty();
    *burst_ms = best;
    return best * 1e6 / burst.size();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    register_operator_tiles(); // value tiles, as the operator window shows them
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

    double ms_small = 0, ms_large = 0;
    bool painted_small = false, painted_large = false;
    const double ns_small = run(store, k_linked_pages, burst, &ms_small, &painted_small);
    const double ns_large = run(store, k_pages, burst, &ms_large, &painted_large);
    std::printf("burst of %d telegrams, %d controls: %.2f ms, %.0f ns per telegram\n", k_burst,
                k_linked_pages * k_controls_per_page, ms_small, ns_small);
    std::printf("burst of %d telegrams, %d controls: %.2f ms, %.0f ns per telegram\n", k_burst,
                k_pages * k_controls_per_page, ms_large, ns_large);
    std::printf("ratio: %.2f\n", ns_large / ns_small);
    std::printf("shown page's reached controls painted: %s\n", painted_small && painted_large ? "all" : "NOT ALL");
    return painted_small && painted_large ? 0 : 1;
}
