// What a resident sees of popups on a shown page: the keypads' titles and
// close crosses are drawn in the popup's background colour in every colour
// scheme; a tap beside a shown box reaches the tile there, while the release
// of the press that closed a popup reaches nothing beneath; a tap on an older
// popup brings it to the front; closing popups in either order shows the
// page or the older popup as it was.
#include <QtTest>

#include <QPainter>
#include <cmath>
#include <QPointer>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/tiles/zt_gui_control_app_uhr_group.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "gui/tiles/zt_gui_control_popup_keyboards.h"
#include "gui/tiles/zt_gui_control_popup_msgbox.h"
#include "pixel_contrast.h"
#include "tiles_test_support.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace tiles_test;

namespace {

// A connected window that records what goes out and every page turn.
class Front_Host : public Host {
public:
    bool connected() const override { return true; }
    bool send_text(unsigned int id, const QByteArray &text) override
    {
        sent.append(QStringLiteral("%1:%2").arg(id).arg(QString::fromLatin1(text)));
        return true;
    }
    bool send_cmd(unsigned int id) override
    {
        sent.append(QString::number(id));
        return true;
    }
    void go_next_page() override { ++page_turns; }
    ZT_Project_Store *store() override { return m_store; }
    ZT_Project_Store *m_store = nullptr;
    QStringList sent;
    int page_turns = 0;
};

// A control that turns the page on a tap, as the title bar does.
class Page_Turner : public CZT_Gui_Control {
public:
    Page_Turner(CZT_Gui_Control_Container *c, const ZT_GUI_Control &r) : CZT_Gui_Control(c, r) {}
    QString help_page() override { return QString(); }
    void on_click(QPoint) override { host()->go_next_page(); }
};

// A popup with its frame and title, so that pictures show it.
class Framed_Popup : public CZT_Gui_Control_Popup_Base_Zt {
public:
    using CZT_Gui_Control_Popup_Base_Zt::CZT_Gui_Control_Popup_Base_Zt;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        draw_frame(&p, QColor(QStringLiteral("#434b51")), QColor(QStringLiteral("#dfdfdf")), QStringLiteral("B"));
    }
};

ZT_GUI_Control rect_record(int typ, const QRect &r)
{
    ZT_GUI_Control rec;
    rec.m_typ = typ;
    rec.m_x = r.x();
    rec.m_y = r.y();
    rec.m_width = r.width();
    rec.m_height = r.height();
    rec.m_str_guid = "{front-" + QByteArray::number(r.x()) + "}";
    return rec;
}

// One page of 1024 x 576 in a shown window with a clock-status tile at the
// right edge and a page turner under the keypad's close cross.
struct Front_Page {
    Front_Page()
    {
        g_app_mode = true;
        host.m_app = true;
        store.reset(new ZT_Project_Store);
        g_project_store = store.get();
        host.m_store = store.get();
        set_gui_host(&host);
        page.m_str_guid = "{front}";
        page.m_width = page.m_width_virt = 1024;
        page.m_height = page.m_height_virt = 576;
        sv.reset(new CZT_Gui_Control_Container_Sv(nullptr, nullptr, page));
        sv->resize(1024, 576);
        sv->show();
        QVERIFY(QTest::qWaitForWindowExposed(sv.get()));
        store->m_settings_clock.serialize(); // the default status names
        tile = new CZT_Gui_Control_App_Uhr_Group(container(), rect_record(1120, QRect(800, 10, 220, 60)));
        tile->apply_properties();
        tile->m_index = 0;
        tile->m_index_known = true;
        tile->show();
        turner = new Page_Turner(container(), rect_record(0, QRect(700, 0, 124, 120)));
        turner->show();
        QCoreApplication::processEvents();
        host.sent.clear(); // the tile's question on show
    }
    ~Front_Page()
    {
        sv.reset();
        set_gui_host(nullptr);
        g_project_store = nullptr;
        set_zt_popup_open(false);
    }
    CZT_Gui_Control_Container *container() const { return sv->m_container; }
    QWindow *window() const { return sv->window()->windowHandle(); }
    QPoint at(QWidget *w, const QPoint &p) const { return w->mapTo(sv->window(), p); }
    // The point is taken before the press: the press may delete w.
    void tap_at(QWidget *w, const QPoint &p) const
    {
        const QPoint in_window = at(w, p);
        QTest::mousePress(window(), Qt::LeftButton, {}, in_window);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, in_window);
    }
    QImage shot() const { return sv->grab().toImage(); }

    Front_Host host;
    std::unique_ptr<ZT_Project_Store> store;
    ZT_GUI_Page page;
    std::unique_ptr<CZT_Gui_Control_Container_Sv> sv;
    CZT_Gui_Control_App_Uhr_Group *tile = nullptr;
    Page_Turner *turner = nullptr;
};

bool save(const QImage &img, const QString &name)
{
    return img.save(tarno_test::shot_path(QStringLiteral("popup_front"), QStringLiteral("%1.png").arg(name)));
}

} // namespace

class Tst_Popup_Front : public QObject {
    Q_OBJECT
private slots:
    void keypad_title_colour_data();
    void keypad_title_colour();
    void nothing_beneath_data();
    void nothing_beneath();
};

void Tst_Popup_Front::keypad_title_colour_data()
{
    QTest::addColumn<bool>("pin");
    QTest::addColumn<QColor>("frame");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    const QColor bar(QStringLiteral("#434b51"));
    struct Scheme {
        const char *name;
        QColor background, text;
    };
    // The keypads' own colours, the dark house-state scheme, the classic
    // value field's box.
    const Scheme schemes[] = {{"light", QColor(QStringLiteral("#dfdfdf")), QColor(QStringLiteral("#000000"))},
                              {"house-state dark", QColor(QStringLiteral("#42484e")), QColor(QStringLiteral("#dfdfdf"))},
                              {"classic box", QColor(QStringLiteral("#2d2d2d")), QColor(QStringLiteral("#ffffff"))}};
    for (const Scheme &s : schemes) {
        QTest::newRow(qPrintable(QStringLiteral("PIN %1").arg(QLatin1String(s.name))))
            << true << bar << s.background << s.text;
        QTest::newRow(qPrintable(QStringLiteral("value %1").arg(QLatin1String(s.name))))
            << false << bar << s.background << s.text;
    }
}

void Tst_Popup_Front::keypad_title_colour()
{
    QFETCH(bool, pin);
    QFETCH(QColor, frame);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    Front_Page f;
    CZT_Gui_Control_Popup_Keyboard_Base *k = nullptr;
    if (pin)
        k = new CZT_Gui_Control_Popup_Keyboard_Pin(f.tile);
    else
        k = new CZT_Gui_Control_Popup_Keyboard_10(f.tile);
    k->m_color_frame = frame;
    k->m_color_bg = background;
    k->m_color_text = text;
    k->show_keyboard();
    QVERIFY(k->isVisible());
    const QImage img = k->grab().toImage();
    QVERIFY(save(img, QStringLiteral("keypad_%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'))));
    const QRect title = k->title_rect();
    const QRect cross = k->close_rect();
    // The title's letters lie left of the cross and the cross meets in the
    // middle of its box, both in the background colour, however little it
    // stands out from the bar.
    const QRect letters(int(k->width() * 0.05), title.top() + 2, cross.left() - int(k->width() * 0.05) - 4,
                        title.height() - 4);
    const auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) <= 6 && qAbs(a.green() - b.green()) <= 6 && qAbs(a.blue() - b.blue()) <= 6;
    };
    QVERIFY2(near(img.pixelColor(cross.center()), background), "cross");
    // Every pixel of the letters is the bar, the background or a blend of
    // the two (the letters' smoothed edges); some are the background.
    const auto blend_distance = [&](const QColor &c) {
        const double d[3] = {double(background.red() - frame.red()), double(background.green() - frame.green()),
                             double(background.blue() - frame.blue())};
        const double e[3] = {double(c.red() - frame.red()), double(c.green() - frame.green()),
                             double(c.blue() - frame.blue())};
        const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
        const double t = dd > 0 ? qBound(0.0, (e[0] * d[0] + e[1] * d[1] + e[2] * d[2]) / dd, 1.0) : 0.0;
        double sum = 0;
        for (int i = 0; i < 3; ++i)
            sum += (e[i] - t * d[i]) * (e[i] - t * d[i]);
        return std::sqrt(sum);
    };
    int ink = 0;
    for (int y = letters.top(); y <= letters.bottom(); ++y)
        for (int x = letters.left(); x <= letters.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            QVERIFY2(blend_distance(c) < 10, qPrintable(QStringLiteral("title pixel %1 at %2,%3")
                                                            .arg(c.name()).arg(x).arg(y)));
            if (near(c, background))
                ++ink;
        }
    QVERIFY2(ink > 20, "title");
}

void Tst_Popup_Front::nothing_beneath_data()
{
    QTest::addColumn<int>("step");
    QTest::newRow("box beside a tile: a tap on the tile reaches it") << 0;
    QTest::newRow("popup closed by its X: the release turns no page") << 1;
    QTest::newRow("A over B, a tap on B raises B, A closed: B as it was") << 2;
    QTest::newRow("A over B, B closed, then A: the page as it was") << 3;
}

void Tst_Popup_Front::nothing_beneath()
{
    QFETCH(int, step);
    Front_Page f;
    const QPoint next_arrow = f.tile->m_rect_next.center();
    switch (step) {
    case 0: {
        QPointer<CZT_Gui_Control_Popup_MsgBox_Ok> box = show_msgbox_ok(QStringLiteral("Szene gespeichert!"), f.tile, 0);
        QVERIFY(box && box->isVisible());
        QVERIFY(!f.tile->m_names.isEmpty());
        QVERIFY(!box->geometry().intersects(f.tile->geometry()));
        f.tap_at(f.tile, next_arrow);
        QCOMPARE(f.host.sent, QStringList{QStringLiteral("186:1")});
        QVERIFY(box->isVisible());
        QVERIFY(save(f.shot(), QStringLiteral("box_over_tile")));
        // Its Ok closes the box; the release reaches nothing beneath.
        f.tap_at(box, box->m_list_key_rects.at(1).center());
        QTRY_VERIFY(!box);
        QCOMPARE(f.host.sent, QStringList{QStringLiteral("186:1")});
        f.tap_at(f.tile, next_arrow);
        QCOMPARE(f.host.sent, (QStringList{QStringLiteral("186:1"), QStringLiteral("186:2")}));
        break;
    }
    case 1: {
        auto *keypad = new CZT_Gui_Control_Popup_Keyboard_10(f.tile);
        keypad->show_keyboard();
        const QRect cross = keypad->close_rect();
        QVERIFY(f.turner->geometry().contains(keypad->mapTo(f.container(), cross.center())));
        const QPoint in_window = f.at(keypad, cross.center());
        QTest::mousePress(f.window(), Qt::LeftButton, {}, in_window);
        QVERIFY(!keypad->isVisible());
        QTest::mouseRelease(f.window(), Qt::LeftButton, {}, in_window);
        QCOMPARE(f.host.page_turns, 0);
        // With nothing shown the same tap turns the page.
        f.tap_at(f.container(), keypad->mapTo(f.container(), cross.center()));
        QCOMPARE(f.host.page_turns, 1);
        break;
    }
    case 2:
    case 3: {
        const QImage page = f.shot();
        auto *b = new Framed_Popup(f.tile);
        b->show_popup(true, 0.8f, false);
        const QImage with_b = f.shot();
        auto *a = new CZT_Gui_Control_Popup_Keyboard_10(f.tile);
        a->show_keyboard();
        if (step == 3)
            b->close_popup();
        // A tap on the part of B beside A brings B to the front; a tap where
        // B was before it closed changes nothing.
        f.tap_at(b, QPoint(5, b->height() / 2));
        const QObjectList order = f.container()->children();
        QCOMPARE(order.indexOf(a) < order.indexOf(b), step == 2);
        QVERIFY(save(f.shot(), step == 2 ? QStringLiteral("a_over_b") : QStringLiteral("a_over_b_without_b")));
        f.tap_at(a, a->close_rect().center());
        QVERIFY(!a->isVisible());
        QCOMPARE(b->isVisible(), step == 2);
        const QImage after = f.shot();
        QVERIFY(save(after, step == 2 ? QStringLiteral("a_over_b_a_closed") : QStringLiteral("a_over_b_b_closed")));
        QVERIFY(after == (step == 2 ? with_b : page));
        QCOMPARE(f.host.sent, QStringList());
        QCOMPARE(f.host.page_turns, 0);
        break;
    }
    }
}

TARNO_TEST_MAIN(Tst_Popup_Front)
#include "tst_popup_front.moc"
