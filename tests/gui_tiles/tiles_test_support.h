// A page with one plain control as the owner of the popups under test, and
// a host of the tests' own.
#pragma once

#include <QDir>
#include <QMouseEvent>
#include <QPixmap>
#include <QtTest>
#include <map>
#include <memory>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/tiles/zt_gui_control_popup_base.h"
#include "store/zt_project_store.h"
#include "support/gui_test_host.h"
#include "support/test_shots.h"
#include "tarno_valis_common/zt_globals.h"

namespace tiles_test {

class Owner : public CZT_Gui_Control {
public:
    Owner(CZT_Gui_Control_Container *c, const ZT_GUI_Control &r) : CZT_Gui_Control(c, r) {}
    QString help_page() override { return QStringLiteral("owner.html"); }
};

// No project store of its own (the fixture's is the process-wide one).
class Host : public Gui_Test_Host {
public:
    ~Host() override
    {
        for (auto &e : m_cache)
            delete e.second;
    }
    int orientation() const override { return m_orientation; }
    bool editor() const override { return m_editor; }
    QPixmap *cached_pixmap(const QString &name) override
    {
        QPixmap *&p = m_cache[name];
        if (!p)
            p = new QPixmap(name);
        return p;
    }
    int m_orientation = 2;
    bool m_editor = false;
    std::map<QString, QPixmap *> m_cache;
};

// One page (1024 x 576 unless told) in a shown scroll area, one owner control.
struct Page_Fixture {
    explicit Page_Fixture(int page_w = 1024, int page_h = 576, int portrait = 0, QSize view = QSize(), bool app = true)
    {
        g_app_mode = app;
        host.m_app = app;
        store.reset(new ZT_Project_Store);
        g_project_store = store.get();
        set_gui_host(&host);
        page.m_str_guid = "{tiles-page}";
        page.m_width = page_w;
        page.m_height = page_h;
        page.m_width_virt = page_w;
        page.m_height_virt = page_h;
        page.m_page_orientation = portrait;
        sv.reset(new CZT_Gui_Control_Container_Sv(nullptr, nullptr, page));
        sv->resize(view.isValid() ? view : QSize(page_w, page_h));
        sv->show();
        ZT_GUI_Control r;
        r.m_x = 10;
        r.m_y = 10;
        r.m_width = 100;
        r.m_height = 60;
        owner = new Owner(container(), r);
        owner->show();
        QCoreApplication::processEvents();
    }
    ~Page_Fixture()
    {
        sv.reset();
        set_gui_host(nullptr);
        g_project_store = nullptr;
        store.reset();
        set_zt_popup_open(false);
    }
    CZT_Gui_Control_Container *container() const { return sv->m_container; }

    Host host;
    std::unique_ptr<ZT_Project_Store> store;
    ZT_GUI_Page page;
    std::unique_ptr<CZT_Gui_Control_Container_Sv> sv;
    Owner *owner = nullptr;
};

// Through QTest's mouse events; tile_test_support.h's press and release
// send the events themselves (their tests share this folder's executable).
inline void qtest_press(QWidget *w, const QPoint &p)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
}

inline void qtest_release(QWidget *w, const QPoint &p)
{
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
}

inline void tap(QWidget *w, const QPoint &p)
{
    qtest_press(w, p);
    qtest_release(w, p);
}

inline void ticks(ZT_Gui_Popup_Iface *p, int n)
{
    for (int i = 0; i < n; ++i)
        p->on_tick(100);
}

// Renders a widget and stores it under test-shots/tiles/<name>.png.
inline bool save_shot(QWidget *w, const QString &name)
{
    const QPixmap pm = w->grab();
    return !pm.isNull() && pm.save(tarno_test::shot_path(QStringLiteral("tiles"), QStringLiteral("%1.png").arg(name)));
}

} // namespace tiles_test
