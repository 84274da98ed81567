// The house-state blind tile against the fake controller: the link to its
// type-920 block, the bars, and the value popup (drag, slat steps, keypad,
// move buttons, presets stored by a hold and recalled by a tap).
#include <QtTest>

#include "gui_house_state/house_state_test_support.h"

#include "gui/house_state/zt_gui_control_app_hausstatus_rollo.h"
#include "gui/house_state/zt_gui_control_popup_hausstatus_brush.h"

using namespace house_state_test;

namespace {

const QByteArray k_rollo_guid = "{rollo-block-1}";
const ZT_Addr k_long(5, 0, 1);
const ZT_Addr k_short(5, 0, 2);
const ZT_Addr k_height(5, 0, 3);
const ZT_Addr k_slat(5, 0, 4);

QByteArray rollo_text()
{
    CTRL_Settings_Hausstatus_Rollo r;
    r.m_preset_height[1] = 40;
    r.m_preset_slat[1] = 30;
    return r.serialize();
}

struct Rollo_Fixture {
    explicit Rollo_Fixture(bool slat = true, bool online_too = true, int view = 0)
    {
        world.add_addr(5, 0, 1, "Rollo Langzeit", 14);
        world.add_addr(5, 0, 2, "Rollo Kurzzeit", 14);
        world.add_addr(5, 0, 3, "Rollo Höhe", 14);
        world.add_addr(5, 0, 4, "Rollo Lamelle", 14);
        add_logic_page(world, "{logic-1}",
                       {make_block(920, k_rollo_guid, "",
                                   {k_long, k_short, k_height, slat ? k_slat : ZT_Addr(), ZT_Addr(), ZT_Addr()})});
        ZT_GUI_Control r = tile_record(1501, 300, 200);
        r.m_str_guid = "{rollo-tile}";
        set_param(r, 14, k_rollo_guid);
        set_param(r, 10, QByteArray::number(view));
        tile.reset(new CZT_Gui_Control_App_Hausstatus_Rollo(world.page(), r));
        tile->apply_properties();
        tile->show();
        if (online_too) {
            ok = online.start();
            feed_messages(online, tile.get());
            online.m_watched = tile.get();
            online.m_fake.clear_received();
        }
    }
    ~Rollo_Fixture() { tile.reset(); }
    CZT_Gui_Control_App_Hausstatus_Rollo_Popup_Wert *open()
    {
        tap(tile.get(), QPoint(150, 100));
        return tile->m_popup_value.data();
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            tile->tick(100);
    }

    Tile_World world;
    Online online{&world.m_host};
    Notices notices;
    std::unique_ptr<CZT_Gui_Control_App_Hausstatus_Rollo> tile;
    bool ok = true;
};

bool save_shot42r(QWidget *w, const QString &name)
{
    QDir().mkpath(QStringLiteral("/tmp/shots/i42"));
    const QPixmap pm = w->grab();
    return !pm.isNull() && pm.save(QStringLiteral("/tmp/shots/i42/%1.png").arg(name));
}

} // namespace

class Tst_Rollo : public QObject {
    Q_OBJECT
private slots:
    void link_and_layout();
    void height_drag_writes_once_on_release();
    void slat_steps_of_ten();
    void move_buttons();
    void keypad_integer_rule();
    void presets_wait_for_settings();
    void preset_store_and_recall();
    void shots();
};

void Tst_Rollo::link_and_layout()
{
    Rollo_Fixture f(true, false, 1);
    QCOMPARE(f.tile->get_addr(2), k_height);
    QCOMPARE(f.tile->get_addr(3), k_slat);
    QCOMPARE(f.tile->m_settings.get_guid(), k_rollo_guid);
    f.tile->resize(200, 100);
    QCOMPARE(f.tile->m_rect_text, QRect(0, 0, 150, 100));
    QCOMPARE(f.tile->m_rect_bar, QRect(154, 29, 42, 42));
    QCOMPARE(centred_square(QRect(0, 0, 100, 50), 0.2f), QRect(35, 10, 30, 30));
}

void Tst_Rollo::height_drag_writes_once_on_release()
{
    Rollo_Fixture f;
    QVERIFY(f.ok);
    auto *p = f.open();
    QVERIFY(p && p->isVisible());
    const QRectF a = p->m_rect_height_area;
    const QPoint start(int(a.center().x()), int(a.top() + 5));
    press(p, start);
    move(p, QPoint(start.x(), int(a.top() + 0.3 * a.height())));
    move(p, QPoint(start.x(), int(a.top() + 0.5 * a.height())));
    QCOMPARE(f.online.writes_to(k_height), QList<int>{});
    release(p, QPoint(start.x(), int(a.top() + 0.5 * a.height())));
    const QList<int> w = f.online.writes_to(k_height);
    QCOMPARE(w.size(), 1);
    QVERIFY(qAbs(w.first() - 50) <= 1);
}

void Tst_Rollo::slat_steps_of_ten()
{
    Rollo_Fixture f;
    QVERIFY(f.ok);
    auto *p = f.open();
    const QRectF a = p->m_rect_slat_area;
    const int x = int(a.center().x());
    const int step = int(a.height() / 12) + 2;
    int y = int(a.top() + 5);
    press(p, QPoint(x, y));
    for (int i = 0; i < 3; ++i) {
        y += step;
        move(p, QPoint(x, y));
    }
    QCOMPARE(p->m_set_slat, 30.0);
    move(p, QPoint(x, y - step));
    QCOMPARE(p->m_set_slat, 20.0);
    release(p, QPoint(x, y - step));
    QCOMPARE(f.online.writes_to(k_slat), QList<int>{20});
}

void Tst_Rollo::move_buttons()
{
    Rollo_Fixture f;
    QVERIFY(f.ok);
    auto *p = f.open();
    for (int c : {0, 3})
        tap(p, p->m_rect_button[c].center());
    for (int c : {1, 2})
        tap(p, p->m_rect_button[c].center());
    QCOMPARE(f.online.writes_to(k_long), (QList<int>{0, 1}));
}

void Tst_Rollo::keypad_integer_rule()
{
    Rollo_Fixture f;
    QVERIFY(f.ok);
    auto *p = f.open();
    tap(p, p->m_rect_height_band.center().toPoint());
    QVERIFY(p->m_keyboard && p->m_keyboard->isVisible());
    for (const char *entry : {"7.5", "12.5", "130", "abc"}) {
        p->m_keyboard->m_str_input = QString::fromLatin1(entry);
        emit p->m_keyboard->signal_ok();
    }
    // Rounded into 0..100; no number writes nothing.
    QCOMPARE(f.online.writes_to(k_height), (QList<int>{8, 13, 100}));
}

void Tst_Rollo::presets_wait_for_settings()
{
    Rollo_Fixture f;
    QVERIFY(f.ok);
    auto *p = f.open();
    QCOMPARE(sent_texts(f.online, 600), QList<QByteArray>{k_rollo_guid});
    tap(p, p->m_rect_preset[1].center());
    f.ticks(12);
    press(p, p->m_rect_preset[2].center());
    f.ticks(21);
    release(p, p->m_rect_preset[2].center());
    QCOMPARE(f.online.writes_total(), 0);
    QVERIFY(sent_texts(f.online, 602).isEmpty());
    QCOMPARE(f.notices.texts.size(), 2);
}

void Tst_Rollo::preset_store_and_recall()
{
    Rollo_Fixture f;
    QVERIFY(f.ok);
    auto *p = f.open();
    QVERIFY(controller_sends(f.online, 601, k_rollo_guid + "_hs;" + rollo_text()));
    QVERIFY(!f.tile->m_settings.is_received());
    QVERIFY(controller_sends(f.online, 601, k_rollo_guid + ";" + rollo_text()));
    QVERIFY(f.tile->m_settings.is_received());
    f.online.m_fake.clear_received();
    // Recall preset 1: the height at once, the slat ten ticks later.
    tap(p, p->m_rect_preset[1].center());
    QCOMPARE(f.online.writes_to(k_height), QList<int>{40});
    f.ticks(9);
    QCOMPARE(f.online.writes_to(k_slat), QList<int>{});
    f.ticks(1);
    QCOMPARE(f.online.writes_to(k_slat), QList<int>{30});
    // Hold preset 3 for 20 ticks: one 602 with fields 68 to 75.
    p->m_set_height = 66;
    p->m_set_slat = 55;
    press(p, p->m_rect_preset[3].center());
    f.ticks(19);
    QVERIFY(sent_texts(f.online, 602).isEmpty());
    f.ticks(1);
    QCOMPARE(p->m_highlight, 3);
    f.ticks(30);
    release(p, p->m_rect_preset[3].center());
    const QList<QByteArray> w = sent_texts(f.online, 602);
    QCOMPARE(w.size(), 1);
    const QByteArray text = w.first().mid(w.first().indexOf(';') + 1);
    QCOMPARE(w.first().left(w.first().indexOf(';')), k_rollo_guid);
    const int expected[8] = {100, 40, 100, 66, 70, 30, 20, 55};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(field(text, 68 + i).toInt(), expected[i]);
    QCOMPARE(f.online.writes_to(k_height), QList<int>{}); // the release over the stored preset recalls nothing
}

void Tst_Rollo::shots()
{
    for (int view : {0, 1}) {
        Rollo_Fixture f(true, false, view);
        f.tile->resize(view == 0 ? 120 : 300, view == 0 ? 160 : 90);
        f.tile->on_port_value(nullptr, 2, 40);
        f.tile->on_port_value(nullptr, 3, 50);
        QVERIFY(save_shot42r(f.tile.get(), QStringLiteral("rollo_tile_view%1").arg(view)));
    }
    Rollo_Fixture f(true, false);
    f.tile->on_port_value(nullptr, 2, 60);
    f.tile->on_port_value(nullptr, 3, 30);
    auto *p = f.open();
    QVERIFY(save_shot42r(p, QStringLiteral("rollo_popup_value_slat")));
    Rollo_Fixture g(false, false);
    g.tile->on_port_value(nullptr, 2, 25);
    QVERIFY(save_shot42r(g.open(), QStringLiteral("rollo_popup_value")));
}

QTEST_MAIN(Tst_Rollo)
#include "tst_rollo.moc"
