// A control whose telegram keys change after its page was built: one call
// makes the page's index and the page set's index take the new keys, also
// for a control held by another one outside the page's list.
#include <QStackedWidget>
#include <QtTest>
#include <memory>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_gui_page_set.h"
#include "gui/framework/zt_gui_telegram_index.h"
#include "store/zt_project_store.h"
#include "support/gui_test_host.h"
#include "support/test_registry.h"

namespace {

QList<QByteArray> g_keys_hits;

// Takes telegrams of its links; may hold one control outside the page's
// list, whose keys it reports and to which it passes its telegrams.
class Keys_Control : public CZT_Gui_Control {
public:
    Keys_Control(CZT_Gui_Control_Container *c, const ZT_GUI_Control &r) : CZT_Gui_Control(c, r) {}
    QString help_page() override { return QString(); }
    bool on_telegram(ZT_Addr_Tgm tgm) override
    {
        bool hit = CZT_Gui_Control::on_telegram(tgm);
        if (hit)
            g_keys_hits.append(m_record.m_str_guid);
        if (m_held)
            hit = m_held->on_telegram(tgm) || hit;
        return hit;
    }
    QList<ZT_Addr> telegram_keys() override
    {
        QList<ZT_Addr> k = CZT_Gui_Control::telegram_keys();
        if (m_held)
            k += m_held->telegram_keys();
        return k;
    }
    void relink(const ZT_Addr &a) { m_record.m_list_addr[0].m_addr = a; }
    Keys_Control *m_held = nullptr;
};

CZT_Gui_Control *make_keys_control(CZT_Gui_Control_Container *c, const ZT_GUI_Control &r)
{
    return new Keys_Control(c, r);
}

ZT_GUI_Control keys_record(const QByteArray &guid, const ZT_Addr &a)
{
    ZT_GUI_Control r;
    r.m_typ = 112;
    r.m_str_guid = guid;
    ZT_GUI_Control::_addr l;
    l.m_addr = a;
    r.m_list_addr.append(l);
    return r;
}

ZT_Addr_Tgm keys_tgm(const ZT_Addr &a)
{
    ZT_Addr_Tgm t;
    t.m_cmd = ZT_TGM_CMD_WRITE;
    t.m_addr_group = a;
    return t;
}

} // namespace

class Tst_Telegram_Keys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { register_gui_control_class(112, &make_keys_control); }
    void cleanupTestCase() { register_gui_control_class(112, nullptr); }
    void keys_changed_after_build();
    void held_control();
};

void Tst_Telegram_Keys::keys_changed_after_build()
{
    ZT_Project_Store store;
    for (int s = 1; s <= 3; ++s)
        store.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1, 1, s, "A", 1));
    Gui_Test_Host host;
    host.m_store = &store;
    ZT_GUI_Page p1, p2;
    p1.m_str_guid = "{p1}";
    p2.m_str_guid = "{p2}";
    p2.m_list_control.append(keys_record("{c}", ZT_Addr(1, 1, 1)));
    store.m_gui_pages = {p1, p2};
    QStackedWidget stack;
    CZT_Gui_Page_Set set(&stack, &stack);
    set.set_host(&host);
    ZT_Routes::_route route;
    route.m_str_user = "root";
    set.rebuild(&store, &route, 0);
    // The hidden page is built when it is read.
    CZT_Gui_Control_Container *page = gui_built_pages(set.pages()).at(1);
    auto *c = static_cast<Keys_Control *>(page->m_list_controls.at(0));
    g_keys_hits.clear();
    set.forward_telegram(keys_tgm(ZT_Addr(1, 1, 1)));
    QCOMPARE(g_keys_hits, QList<QByteArray>{"{c}"});
    // New link, not told: both indexes still hold the old key.
    c->relink(ZT_Addr(1, 1, 2));
    g_keys_hits.clear();
    set.forward_telegram(keys_tgm(ZT_Addr(1, 1, 2)));
    page->forward_telegram(keys_tgm(ZT_Addr(1, 1, 2)));
    QVERIFY(g_keys_hits.isEmpty());
    zt_telegram_keys_changed(c);
    set.forward_telegram(keys_tgm(ZT_Addr(1, 1, 2)));
    page->forward_telegram(keys_tgm(ZT_Addr(1, 1, 2)));
    QCOMPARE(g_keys_hits, QList<QByteArray>({"{c}", "{c}"}));
    g_keys_hits.clear();
    set.forward_telegram(keys_tgm(ZT_Addr(1, 1, 1)));
    page->forward_telegram(keys_tgm(ZT_Addr(1, 1, 1)));
    QVERIFY(g_keys_hits.isEmpty());
}

void Tst_Telegram_Keys::held_control()
{
    ZT_Project_Store store;
    for (int s = 1; s <= 3; ++s)
        store.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1, 1, s, "A", 1));
    Gui_Test_Host host;
    host.m_store = &store;
    ZT_GUI_Page p1;
    p1.m_str_guid = "{p1}";
    p1.m_list_control.append(keys_record("{holder}", ZT_Addr(1, 1, 1)));
    store.m_gui_pages = {p1};
    QStackedWidget stack;
    CZT_Gui_Page_Set set(&stack, &stack);
    set.set_host(&host);
    ZT_Routes::_route route;
    route.m_str_user = "root";
    set.rebuild(&store, &route, 0);
    CZT_Gui_Control_Container *page = set.pages().at(0);
    auto *holder = static_cast<Keys_Control *>(page->m_list_controls.at(0));
    set.forward_telegram(keys_tgm(ZT_Addr(1, 1, 1))); // the index is built
    // A control made on the page but not added to its list, held by holder.
    ZT_GUI_Control r = keys_record("{held}", ZT_Addr(1, 1, 3));
    auto *held = static_cast<Keys_Control *>(page->create_control(r, false));
    held->setParent(holder);
    holder->m_held = held;
    g_keys_hits.clear();
    set.forward_telegram(keys_tgm(ZT_Addr(1, 1, 3)));
    QVERIFY(g_keys_hits.isEmpty());
    zt_telegram_keys_changed(held);
    set.forward_telegram(keys_tgm(ZT_Addr(1, 1, 3)));
    page->forward_telegram(keys_tgm(ZT_Addr(1, 1, 3)));
    QCOMPARE(g_keys_hits, QList<QByteArray>({"{held}", "{held}"}));
    // A control that no list holds changes nothing and is safe.
    ZT_GUI_Control lone_record = keys_record("{lone}", ZT_Addr(1, 1, 2));
    std::unique_ptr<CZT_Gui_Control> lone(page->create_control(lone_record, false));
    zt_telegram_keys_changed(lone.get());
    g_keys_hits.clear();
    set.forward_telegram(keys_tgm(ZT_Addr(1, 1, 2)));
    QVERIFY(g_keys_hits.isEmpty());
}

TARNO_TEST_MAIN(Tst_Telegram_Keys)
#include "tst_telegram_keys.moc"
