// Faces of the switch, dimmer and blind tiles drawn once into layers: they
// look as the tile drawn in one pass, a telegram draws no layer anew; a
// page of another size draws its faces anew over some frames; and which
// tiles Qt paints alone (filled opaque, nothing above overlapping).
// Pictures under test-shots/tile_faces/ for a look.
#include "tile_test_support.h"

#include <QDir>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>

#include "gui/framework/zt_paint_pacer.h"
#include "gui/tiles/zt_gui_control_app_dimmer.h"
#include "gui/tiles/zt_gui_control_app_rollo.h"
#include "gui/tiles/zt_gui_control_app_schalter.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace tiles_test;

namespace {

enum Kind { Switch, Dimmer, Blind };

const char k_font[] = "Arial,12,50,0";

// A tile of the kind on the world's page, linked to 1/1/1 (its type's
// value address), its properties applied.
std::unique_ptr<CZT_Gui_Control_App_Tile> make_tile(Tile_World &world, int kind, int w, int h, int transparency,
                                                   QWidget *parent = nullptr)
{
    static const int types[] = {109, 108, 106};
    ZT_GUI_Control r = tile_record(types[kind], w, h);
    r.m_str_font = k_font;
    r.m_transparenz = transparency;
    set_param(r, 0, "Wohnen");
    set_addr(r, kind == Blind ? 2 : 0, ZT_Addr(1, 1, 1));
    if (kind == Blind)
        set_addr(r, 3, ZT_Addr(1, 1, 1));
    std::unique_ptr<CZT_Gui_Control_App_Tile> t;
    switch (kind) {
    case Switch: t.reset(new CZT_Gui_Control_App_Schalter(world.page(), r)); break;
    case Dimmer: t.reset(new CZT_Gui_Control_App_Dimmer(world.page(), r)); break;
    default: t.reset(new CZT_Gui_Control_App_Rollo(world.page(), r)); break;
    }
    if (parent && t->parentWidget() != parent)
        t->setParent(parent);
    t->apply_properties();
    t->resize(w, h);
    return t;
}

void paint_direct(CZT_Gui_Control_App_Tile *t, QPainter &p)
{
    if (auto *s = qobject_cast<CZT_Gui_Control_App_Schalter *>(t))
        s->paint_direct(p);
    else if (auto *d = qobject_cast<CZT_Gui_Control_App_Dimmer *>(t))
        d->paint_direct(p);
    else if (auto *b = qobject_cast<CZT_Gui_Control_App_Rollo_Base *>(t))
        b->paint_direct(p);
}

QImage render_over(QWidget *w, const QColor &under)
{
    QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(under);
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

QImage render_direct(CZT_Gui_Control_App_Tile *t, const QColor &under)
{
    QImage img(t->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(under);
    QPainter p(&img);
    paint_direct(t, p);
    return img;
}

int max_difference(const QImage &a, const QImage &b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = qMax(worst, qMax(qAbs(qRed(p) - qRed(q)), qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)))));
        }
    return worst;
}

void save(const QImage &img, const QString &name)
{
    img.save(tarno_test::shot_path(QStringLiteral("tile_faces"), QStringLiteral("%1.png").arg(name)));
}

// A value for 1/1/1 handed to the tile as a telegram.
void send_value(Tile_World &world, CZT_Gui_Control_App_Tile *t, double v)
{
    world.m_store->m_addr_tree.find_addr_db(ZT_Addr(1, 1, 1))->set_value(v);
    ZT_Addr_Tgm tgm;
    tgm.m_cmd = ZT_TGM_CMD_WRITE;
    tgm.m_addr_group = ZT_Addr(1, 1, 1);
    t->on_telegram(tgm);
}

} // namespace

class Tst_Tile_Faces : public QObject {
    Q_OBJECT
private slots:
    void faces_look_as_direct_data();
    void faces_look_as_direct();
    void telegram_draws_no_layer_data();
    void telegram_draws_no_layer();
    void painted_alone_data();
    void painted_alone();
    void raised_tile_lies_above();
    void alone_keeps_the_tile_above();
    void new_size_faces_drawn_over_frames();
    void telegrams_painted_in_place_order();
};

void Tst_Tile_Faces::faces_look_as_direct_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("transparency");
    QTest::addColumn<double>("value");
    const char *names[] = {"switch", "dimmer", "blind"};
    for (int k = Switch; k <= Blind; ++k) {
        const double v = k == Switch ? 1 : 40;
        QTest::newRow(qPrintable(QString::fromLatin1(names[k]) + " opaque")) << k << 320 << 80 << 100 << v;
        QTest::newRow(qPrintable(QString::fromLatin1(names[k]) + " off")) << k << 320 << 80 << 100 << 0.0;
        QTest::newRow(qPrintable(QString::fromLatin1(names[k]) + " half transparent")) << k << 320 << 80 << 50 << v;
        QTest::newRow(qPrintable(QString::fromLatin1(names[k]) + " tiny")) << k << 14 << 9 << 100 << v;
    }
}

void Tst_Tile_Faces::faces_look_as_direct()
{
    QFETCH(int, kind);
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, transparency);
    QFETCH(double, value);
    Tile_World world;
    world.add_addr(1, 1, 1, "Wert", kind == Switch ? 1 : 6, 0);
    auto t = make_tile(world, kind, w, h, transparency);
    send_value(world, t.get(), value);
    const QColor under(40, 90, 160);
    const QImage composed = render_over(t.get(), under);
    const QImage direct = render_direct(t.get(), under);
    save(composed, QStringLiteral("%1_composed").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_')));
    save(direct, QStringLiteral("%1_direct").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_')));
    QVERIFY(t->m_layer_builds >= 1);
    const int worst = max_difference(composed, direct);
    QVERIFY2(worst <= 3, qPrintable(QString::number(worst)));
    // the face was drawn: the panel's colour shows beside the caption
    if (transparency == 100 && w >= 300)
        QVERIFY(qAbs(composed.pixelColor(30, 10).red() - 0x19) <= 8);
}

void Tst_Tile_Faces::telegram_draws_no_layer_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("switch") << int(Switch);
    QTest::newRow("dimmer") << int(Dimmer);
    QTest::newRow("blind") << int(Blind);
}

void Tst_Tile_Faces::telegram_draws_no_layer()
{
    // New values redraw no layer (a switch draws each state's face once);
    // a new caption or size draws them anew; a hidden tile keeps none.
    QFETCH(int, kind);
    Tile_World world;
    world.add_addr(1, 1, 1, "Wert", kind == Switch ? 1 : 6, 0);
    auto t = make_tile(world, kind, 320, 80, 100);
    const QColor under(40, 90, 160);
    const QImage first = render_over(t.get(), under);
    const int builds = t->m_layer_builds;
    QVERIFY(builds >= 1);
    send_value(world, t.get(), kind == Switch ? 1 : 60);
    const QImage second = render_over(t.get(), under);
    QVERIFY(first != second);
    QVERIFY(max_difference(second, render_direct(t.get(), under)) <= 3);
    const int after_value = t->m_layer_builds;
    QCOMPARE(after_value, kind == Switch ? builds + 1 : builds);
    for (int i = 0; i < 6; ++i) {
        send_value(world, t.get(), kind == Switch ? i % 2 : 10 * i);
        render_over(t.get(), under);
    }
    QCOMPARE(t->m_layer_builds, after_value);

    t->m_caption = QStringLiteral("Außen");
    const QImage caption = render_over(t.get(), under);
    QVERIFY(t->m_layer_builds > after_value);
    QVERIFY(max_difference(caption, render_direct(t.get(), under)) <= 3);
    const int after_caption = t->m_layer_builds;
    t->resize(200, 60);
    render_over(t.get(), under);
    QVERIFY(t->m_layer_builds > after_caption);
    const int after_size = t->m_layer_builds;
    t->show();
    QVERIFY(QTest::qWaitForWindowExposed(t.get()));
    t->hide();
    render_over(t.get(), under);
    QVERIFY(t->m_layer_builds > after_size);
}

void Tst_Tile_Faces::painted_alone_data()
{
    QTest::addColumn<int>("transparency");
    QTest::addColumn<bool>("play");
    QTest::addColumn<bool>("overlapped");
    QTest::addColumn<bool>("alone");
    QTest::newRow("opaque") << 100 << true << false << true;
    QTest::newRow("half transparent") << 50 << true << false << false;
    QTest::newRow("clear") << 0 << true << false << false;
    QTest::newRow("not playing") << 100 << false << false << false;
    QTest::newRow("overlapped from above") << 100 << true << true << false;
}

void Tst_Tile_Faces::painted_alone()
{
    QFETCH(int, transparency);
    QFETCH(bool, play);
    QFETCH(bool, overlapped);
    QFETCH(bool, alone);
    Tile_World world;
    world.m_host.m_play = play;
    world.add_addr(1, 1, 1, "Wert", 1, 0);
    auto lower = make_tile(world, Switch, 200, 60, transparency, world.page());
    lower->move(10, 10);
    // a tile above, beside it or overlapping it
    auto upper = make_tile(world, Dimmer, 200, 60, 100, world.page());
    upper->move(overlapped ? 100 : 300, 40);
    lower->show();
    upper->show();
    lower->grab();
    upper->grab();
    QCOMPARE(lower->painted_alone(), alone);
    QCOMPARE(lower->covered(), overlapped);
    // the one above is overlapped by none
    QCOMPARE(upper->painted_alone(), play);
    // moved apart, the lower one is alone as its face allows
    upper->move(300, 40);
    lower->grab();
    QCOMPARE(lower->painted_alone(), transparency == 100 && play);
}

void Tst_Tile_Faces::raised_tile_lies_above()
{
    // A press raises a tile: it is alone, the one it overlaps is not.
    Tile_World world;
    world.add_addr(1, 1, 1, "Wert", 1, 0);
    auto a = make_tile(world, Switch, 200, 60, 100, world.page());
    auto b = make_tile(world, Switch, 200, 60, 100, world.page());
    auto c = make_tile(world, Switch, 200, 60, 100, world.page());
    a->move(10, 10);
    b->move(100, 40);
    c->move(400, 10);
    for (auto *t : {a.get(), b.get(), c.get()}) {
        t->show();
        t->grab();
    }
    QVERIFY(!a->painted_alone());
    QVERIFY(b->painted_alone());
    QVERIFY(c->painted_alone());
    a->raise();
    QVERIFY(a->painted_alone());
    QVERIFY(!b->painted_alone());
    QVERIFY(c->painted_alone());
    // a hidden tile above covers none
    a->hide();
    b->grab();
    QVERIFY(b->painted_alone());
}

void Tst_Tile_Faces::alone_keeps_the_tile_above()
{
    // On the screen: a telegram repaints the lower of two overlapping tiles;
    // the upper one still shows where they overlap, the page where the
    // lower one is half transparent.
    Tile_World world;
    world.add_addr(1, 1, 1, "Wert", 1, 0);
    world.add_addr(1, 1, 2, "Wert", 6, 0);
    auto lower = make_tile(world, Switch, 200, 60, 100, world.page());
    auto upper = make_tile(world, Dimmer, 200, 60, 100, world.page());
    set_addr(upper->m_record, 0, ZT_Addr(1, 1, 2));
    upper->apply_properties();
    static_cast<CZT_Gui_Control_App_Dimmer *>(upper.get())->m_color_bg = QColor(0x80, 0, 0);
    lower->move(10, 10);
    upper->move(100, 40);
    lower->show();
    upper->show();
    QWidget *top = world.m_sv->window();
    QVERIFY(QTest::qWaitForWindowExposed(top));
    auto screen = [&] { return QGuiApplication::primaryScreen()->grabWindow(top->winId()).toImage(); };
    const QPoint overlap = world.page()->mapTo(top, QPoint(150, 60));
    QTRY_VERIFY(qAbs(screen().pixelColor(overlap).red() - 0x80) <= 8);
    const QColor upper_bg = screen().pixelColor(overlap);
    struct Paints : QObject {
        int count = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++count;
            return false;
        }
    } paints;
    lower->installEventFilter(&paints);
    for (int i = 0; i < 4; ++i) {
        const int before = paints.count;
        send_value(world, lower.get(), i % 2);
        // shot once the lower tile has painted its new value
        QTRY_VERIFY(paints.count > before);
        const QImage shot = screen();
        save(shot, QStringLiteral("overlap_%1").arg(i));
        QCOMPARE(shot.pixelColor(overlap), upper_bg);
    }
    QVERIFY(!lower->painted_alone());
}

// A page fitted to another size (the connection banner came or went): its
// tiles show their faces of the last size, scaled, and draw them anew a
// few a paint, as many as the pace's budget of drawing allows, so that no
// one paint draws them all; in the end each tile has drawn its face of the
// new size. The pace counts on a clock of the test's own, on which a layer
// takes 1 ms to draw, with a budget of 10 ms a paint, counted as two layers
// a tile: whatever the machine and the build, a paint draws the faces of at
// most 6 tiles (the budget's 5 and the one begun while a little of it was
// left) and of at least 5 as long as tiles wait. The window paints every
// 50 ms, slower than the queue's turns come: the tiles of a turn wait for
// the paint, no other turn joins them.
void Tst_Tile_Faces::new_size_faces_drawn_over_frames()
{
    constexpr qint64 k_layer_ns = 1000000, k_budget_ns = 10000000;
    qint64 clock = 0;
    // read when a layer begins and when it is drawn
    CZT_Gui_Control_App_Tile::set_face_pace({k_budget_ns, [&clock] { return clock += k_layer_ns; }});
    struct Program_Pace {
        ~Program_Pace() { CZT_Gui_Control_App_Tile::set_face_pace(CZT_Gui_Control_App_Tile::program_face_pace()); }
    } program_pace;
    Tile_World world;
    world.add_addr(1, 1, 1, "Wert", 1, 0);
    QWidget *window = world.m_sv.get();
    // installed before the pacer, it sees the requests the pacer lets through
    struct Frames : QObject {
        std::function<void()> at_paint;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::UpdateRequest && at_paint)
                at_paint();
            return false;
        }
    } frames;
    window->installEventFilter(&frames);
    (new ZT_Paint_Pacer(window))->set_frame_ns(50000000);
    constexpr int k_cols = 8, k_rows = 10;
    std::vector<std::unique_ptr<CZT_Gui_Control_App_Tile>> tiles;
    for (int i = 0; i < k_cols * k_rows; ++i) {
        tiles.push_back(make_tile(world, i % 3, 90, 40, 100));
        tiles.back()->move(i % k_cols * 90, i / k_cols * 40);
        tiles.back()->show();
    }
    auto builds = [&] {
        std::vector<int> b;
        for (const auto &t : tiles)
            b.push_back(t->m_layer_builds);
        return b;
    };
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(std::all_of(tiles.begin(), tiles.end(), [](const auto &t) { return t->m_layer_builds > 0; }));
    std::vector<std::vector<int>> at_paint{builds()};
    frames.at_paint = [&] { at_paint.push_back(builds()); };
    for (int i = 0; i < int(tiles.size()); ++i)
        tiles[size_t(i)]->setGeometry(i % k_cols * 99, i / k_cols * 44, 99, 44);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (size_t i = 0; i < tiles.size(); ++i)
                if (tiles[i]->m_layer_builds <= at_paint.front()[i])
                    return false;
            return true;
        }(),
        20000);
    at_paint.push_back(builds());
    // the tiles that drew their faces between two paints: in the first
    QList<int> per_paint;
    for (size_t k = 1; k < at_paint.size(); ++k) {
        int n = 0;
        for (size_t i = 0; i < tiles.size(); ++i) {
            const int layers = at_paint[k][i] - at_paint[k - 1][i];
            QVERIFY(layers <= 2);
            n += layers > 0;
        }
        if (n)
            per_paint << n;
    }
    QStringList seen;
    for (int n : per_paint)
        seen << QString::number(n);
    const QByteArray what = "tiles a paint: " + seen.join(QLatin1Char(' ')).toLatin1();
    QVERIFY2(*std::max_element(per_paint.begin(), per_paint.end()) <= 6, what);
    for (int k = 0; k + 1 < per_paint.size(); ++k)
        QVERIFY2(per_paint[k] >= 5, what);
    // each tile once: the 80 tiles took from 80 / 6 to 80 / 5 paints
    QCOMPARE(std::accumulate(per_paint.begin(), per_paint.end(), 0), int(tiles.size()));
    QVERIFY2(per_paint.size() >= 14 && per_paint.size() <= 16, what);
}

// Telegrams reach the tiles of a paced window in any order (as the bus
// brings them); the tiles' updates wait for the next paint and reach Qt in
// the order of their places, top to bottom and left to right. Qt paints the
// tiles painted alone in the order their updates came and builds the
// paint's regions rectangle by rectangle in that order: in place order
// each rectangle joins at the end, in any other it is merged with all those
// before it and a paint of n tiles costs n squared. A tile deleted while
// its update waits is left out.
void Tst_Tile_Faces::telegrams_painted_in_place_order()
{
    Tile_World world;
    world.add_addr(1, 1, 1, "Wert", 1, 0);
    QWidget *window = world.m_sv.get();
    new ZT_Paint_Pacer(window);
    constexpr int k_cols = 10, k_rows = 8;
    std::vector<std::unique_ptr<CZT_Gui_Control_App_Tile>> tiles;
    for (int i = 0; i < k_cols * k_rows; ++i) {
        tiles.push_back(make_tile(world, Dimmer, 70, 30, 100));
        tiles.back()->move(i % k_cols * 72, i / k_cols * 32);
        tiles.back()->show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(std::all_of(tiles.begin(), tiles.end(), [](const auto &t) { return t->painted_alone(); }));
    struct Paints : QObject {
        QList<QObject *> order;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Paint && qobject_cast<CZT_Gui_Control_App_Tile *>(o))
                order << o;
            return false;
        }
    } paints;
    for (int round = 0; round < 3; ++round) {
        QTest::qWait(50);
        paints.order.clear();
        qApp->installEventFilter(&paints);
        std::vector<int> turn(tiles.size());
        for (int i = 0; i < int(turn.size()); ++i)
            turn[size_t(i)] = (i * 37 + round * 11) % int(turn.size());
        for (int i : turn)
            if (tiles[size_t(i)])
                send_value(world, tiles[size_t(i)].get(), 10 + round * 20 + i % 7);
        if (round == 1)
            tiles[5].reset(); // its update waits
        const int shown = round >= 1 ? int(tiles.size()) - 1 : int(tiles.size());
        QTRY_COMPARE(paints.order.size(), shown);
        qApp->removeEventFilter(&paints);
        QStringList wrong;
        for (int k = 1; k < paints.order.size(); ++k) {
            const auto *a = static_cast<QWidget *>(paints.order[k - 1]), *b = static_cast<QWidget *>(paints.order[k]);
            if (std::make_pair(a->y(), a->x()) >= std::make_pair(b->y(), b->x()))
                wrong << QStringLiteral("(%1,%2) before (%3,%4)").arg(a->x()).arg(a->y()).arg(b->x()).arg(b->y());
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 5).join(QStringLiteral(", "))));
    }
}

TARNO_TEST_MAIN(Tst_Tile_Faces)
#include "tst_tile_faces.moc"
