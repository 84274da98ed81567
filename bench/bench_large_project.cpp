// Helper of startup_figures.sh:
//
//   bench_large_project make <file.ztp>   writes the large project: 20,000
//       addresses, 100 pages of 100 tiles (switches and values, each linked
//       to an address), one stored target for the user root
//   bench_large_project bare              a bare Qt window beside it: one
//       page of 100 plain widgets that paint a value, and a 100 ms timer
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "bench_loopback.h"
#include "store/zt_project_store.h"

namespace {

ZT_Addr addr_of(int i)
{
    return ZT_Addr(1 + i / 2000, (i / 250) % 8, 1 + i % 250);
}

int make(const char *path)
{
    ZT_Project_Store store;
    if (!store.load(path))
        return 1;
    store.reset();
    store.create_tables();
    store.m_project.m_str_name = "zt_app.ztp";
    store.m_project.m_str_gud = "{6c0b1f00-0000-4000-8000-000000000060}";
    for (int i = 0; i < 20000; ++i) {
        const ZT_Addr a = addr_of(i);
        store.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(a.hg, a.mg, a.ug, "Wert " + QByteArray::number(i), 14));
    }
    for (int p = 0; p < 100; ++p) {
        ZT_GUI_Page page;
        page.m_str_guid = "{page-" + QByteArray::number(p) + "}";
        page.m_str_caption = "Seite " + QByteArray::number(p + 1);
        page.m_width = 1280;
        page.m_height = 800;
        for (int t = 0; t < 100; ++t) {
            ZT_GUI_Control c;
            c.m_typ = t % 2 ? 112 : 109;
            c.m_x = (t % 10) * 128;
            c.m_y = (t / 10) * 80;
            c.m_width = 124;
            c.m_height = 76;
            c.m_str_guid = page.m_str_guid + "-" + QByteArray::number(t);
            c.m_str_guid_parent_page = page.m_str_guid;
            c.m_str_name = "Kachel " + QByteArray::number(t + 1);
            ZT_GUI_Control::_addr a;
            a.m_addr = addr_of(p * 100 + t);
            c.m_list_addr.append(a);
            page.m_list_control.append(c);
        }
        store.m_gui_pages.append(page);
    }
    ZT_Routes::_route r;
    r.m_str_ip = "127.0.0.1:9";
    r.m_str_name = "Bench";
    r.m_str_user = "root";
    store.m_routes.m_list_route = {r};
    store.m_routes.m_route_default = 0;
    const bool ok = store.save(false, true);
    store.close_project();
    return ok ? 0 : 1;
}


int bare(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1280, 800);
    for (int t = 0; t < 100; ++t) {
        auto *c = new bench::Bare_Cell(&window);
        c->setGeometry((t % 10) * 128, (t / 10) * 80, 124, 76);
        c->value = t;
    }
    QTimer tick;
    int ticks = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(100);
    window.show();
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 2 && std::strcmp(argv[1], "make") == 0)
        return make(argv[2]);
    if (argc > 1 && std::strcmp(argv[1], "bare") == 0)
        return bare(argc, argv);
    std::fprintf(stderr, "usage: bench_large_project make <file.ztp> | bare\n");
    return 2;
}
