// Popup base, the tile popup bases and the shared helpers: the layout grid,
// placement on the visible page, slider conversions, sign strokes, the tick
// countdown, and how popups follow their owner and share the popup flag and
// the page's drag lock.
#include <QPointer>
#include <QScrollBar>
#include <QtTest>

#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "gui/tiles/zt_sign_strokes.h"
#include "gui/tiles/zt_tick_countdown.h"
#include "tiles_test_support.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace tiles_test;

// Checks the popup classes against pixel results worked out by hand, and the shared state they
// touch: the popup flag, the shown count and the container's drag lock. Tests that need widgets
// build their own Page_Fixture on the stack, take its owner tile, attach a popup to it and then
// read back rectangles, visibility or painted pixels. The flag and the count are reached without
// any page, so they outlive a single fixture; a test that left a popup registered as shown would
// disturb the ones after it.
class Tst_Popup : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs these slots by name: the one ending in _data fills a table, then its partner
    // runs once per row, so every row starts with fresh local objects. Renaming only one of the
    // two breaks the pair.
    void cell_rect_data();
    void cell_rect();
    void cell_rect_f_data();
    void cell_rect_f();
    void square_rect_data();
    void square_rect();
    void frame_layout();
    void place_centered_data();
    void place_centered();
    void y_to_level_data();
    void y_to_level();
    void knob_rect();
    void zt_and_kovr_margin();
    void sign_strokes_data();
    void sign_strokes();
    void countdown_data();
    void countdown();
    void title_press_closes();
    void button_text_fixed_size_data();
    void button_text_fixed_size();
    void follows_owner_hide();
    void deleted_with_owner();
    void flag_and_lock_with_two_popups();
    void deleted_while_shown_releases_flag();
    void owner_without_page_holds_popup();
    void orientation_follows_host();
};

// 1000 x 500 page, popup at half of it: 500 x 250, title bar 20 px,
// 5 x 5 grid: cells of 100 x 46.
namespace {
// The popup lives on the heap and goes with f.owner, as deleted_with_owner checks, so callers
// don't delete it. It is returned already shown, which means the popup flag and the drag lock are
// set from here on.
CZT_Gui_Control_Popup_Base *half_popup(Page_Fixture &f)
{
    auto *p = new CZT_Gui_Control_Popup_Base(f.owner);
    p->show_popup(true, 0.5f, false);
    return p;
}
} // namespace

// Corners are given as two points because both are inclusive in a QRect: the first cell covers x 0
// to 99 and y 20 to 65, and a margin of 2 leaves 2 to 97 and 22 to 63. In this integer version a
// margin of 0 means the grid's default, unlike in cell_rect_f.
void Tst_Popup::cell_rect_data()
{
    // Qt Test matches row values to columns by exact type, so the values for float columns need
    // the f suffix; a plain 2.0 would be a double and stop the test.
    QTest::addColumn<float>("def");
    QTest::addColumn<QList<int>>("args"); // row, column, row span, column span
    QTest::addColumn<float>("margin");
    QTest::addColumn<QRect>("expected");
    const QList<int> first{0, 0, 1, 1};
    QTest::newRow("margin 0 takes the default") << 2.0f << first << 0.0f << QRect(QPoint(2, 22), QPoint(97, 63));
    QTest::newRow("margin -1 takes the default") << 2.0f << first << -1.0f << QRect(QPoint(2, 22), QPoint(97, 63));
    QTest::newRow("own margin") << 2.0f << first << 10.0f << QRect(QPoint(10, 30), QPoint(89, 55));
    QTest::newRow("default 0, margin 0") << 0.0f << first << 0.0f << QRect(QPoint(0, 20), QPoint(99, 65));
    QTest::newRow("default 0, margin -1") << 0.0f << first << -1.0f << QRect(QPoint(0, 20), QPoint(99, 65));
    // Row 1 starts at 20 + 46 = 66 and column 2 at 200. Two rows and two columns cover 200 x 92,
    // so the last pixel is at 399, 157.
    QTest::newRow("spans") << 0.0f << QList<int>{1, 2, 2, 2} << 0.0f << QRect(QPoint(200, 66), QPoint(399, 157));
    QTest::newRow("last cell") << 0.0f << QList<int>{4, 4, 1, 1} << 0.0f << QRect(QPoint(400, 204), QPoint(499, 249));
}

void Tst_Popup::cell_rect()
{
    QFETCH(float, def);
    QFETCH(QList<int>, args);
    QFETCH(float, margin);
    QFETCH(QRect, expected);
    Page_Fixture f(1000, 500);
    auto *p = half_popup(f);
    // The expected rectangles hold only for this size, so a changed fixture or placement fails
    // here first and not as a puzzling cell error.
    QCOMPARE(p->size(), QSize(500, 250));
    p->set_grid(5, 5, def);
    QCOMPARE(p->cell_rect(args[0], args[1], args[2], args[3], margin), expected);
}

// Here 0 really means no margin and only -1 asks for the default, so a call moved from cell_rect
// to cell_rect_f with margin 0 loses its gap. Sizes are true widths and heights, without the
// inclusive last pixel of QRect.
void Tst_Popup::cell_rect_f_data()
{
    QTest::addColumn<float>("def");
    QTest::addColumn<float>("row_span");
    QTest::addColumn<float>("margin");
    QTest::addColumn<QRectF>("expected");
    QTest::newRow("margin 0 is none") << 2.0f << 1.0f << 0.0f << QRectF(0, 20, 100, 46);
    QTest::newRow("margin -1 takes the default") << 2.0f << 1.0f << -1.0f << QRectF(2, 22, 96, 42);
    QTest::newRow("default 0, margin -1") << 0.0f << 1.0f << -1.0f << QRectF(0, 20, 100, 46);
    QTest::newRow("own margin") << 0.0f << 1.0f << 10.0f << QRectF(10, 30, 80, 26);
    // One and a half rows of 46 give a height of 69; the integer version is only given whole spans
    // here.
    QTest::newRow("fractional span") << 0.0f << 1.5f << 0.0f << QRectF(0, 20, 100, 69);
}

void Tst_Popup::cell_rect_f()
{
    QFETCH(float, def);
    QFETCH(float, row_span);
    QFETCH(float, margin);
    QFETCH(QRectF, expected);
    Page_Fixture f(1000, 500);
    auto *p = half_popup(f);
    p->set_grid(5, 5, def);
    const QRectF r = p->cell_rect_f(0, 0, row_span, 1, margin);
    // Compared with a tolerance because the margins pass through float. The message prints the
    // rectangle that was returned, as a bare QVERIFY would only report false.
    QVERIFY2(qAbs(r.x() - expected.x()) < 1e-4 && qAbs(r.y() - expected.y()) < 1e-4 &&
                 qAbs(r.width() - expected.width()) < 1e-4 && qAbs(r.height() - expected.height()) < 1e-4,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
}

// The square takes the shorter side and is centred along the longer one: 100 x 50 at x = 10 gives
// side 50 at 10 + 25 = 35. The margin is a percentage of that side, taken off at all four edges,
// so 10 leaves 50 - 2 * 5 = 40. A negative margin is no request for a default here: -1 on side 40
// adds 0.4 at each edge, giving 40.8.
void Tst_Popup::square_rect_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<float>("margin");
    QTest::addColumn<QRectF>("expected");
    QTest::newRow("wide, no margin") << QRectF(10, 20, 100, 50) << 0.0f << QRectF(35, 20, 50, 50);
    QTest::newRow("wide, 10 %") << QRectF(10, 20, 100, 50) << 10.0f << QRectF(40, 25, 40, 40);
    QTest::newRow("tall, -1 grows") << QRectF(0, 0, 40, 80) << -1.0f << QRectF(-0.4, 19.6, 40.8, 40.8);
}

void Tst_Popup::square_rect()
{
    QFETCH(QRectF, rect);
    QFETCH(float, margin);
    QFETCH(QRectF, expected);
    Page_Fixture f(1000, 500);
    auto *p = half_popup(f);
    const QRectF r = p->square_rect(rect, margin);
    QVERIFY(qAbs(r.x() - expected.x()) < 1e-4 && qAbs(r.y() - expected.y()) < 1e-4);
    QVERIFY(qAbs(r.width() - expected.width()) < 1e-4 && qAbs(r.height() - expected.height()) < 1e-4);
}

// An odd size shows how the title height of 8 % is rounded: it is cut to 21 pixels, while the
// start of the close box is cut only after subtracting the unrounded value. The box therefore ends
// at 499, one pixel before the title bar does.
void Tst_Popup::frame_layout()
{
    Page_Fixture f(1000, 500);
    // Declared after the fixture so that it is destroyed first and unregisters from its owner. In
    // the other order the owner would go first and try to delete an object on the stack. The other
    // tests with popups on the stack rely on the same order.
    CZT_Gui_Control_Popup_Base p(f.owner);
    // t = 0.08 * 263 = 21.04: the close box starts at int(501 - 21.04) = 479,
    // one pixel left of 501 - 21.
    p.layout_frame(QSize(501, 263));
    QCOMPARE(p.title_rect(), QRect(QPoint(0, 0), QPoint(500, 20)));
    QCOMPARE(p.close_rect(), QRect(QPoint(479, 0), QPoint(499, 20)));
}

// The expected rectangles are in page coordinates, so the scroll offset is added to the centred
// position. The fraction applies to the visible part and not to the whole page: a 400 x 600 view
// scrolled by 300 gives a 200 x 300 popup at y = 300 + 150 = 450.
void Tst_Popup::place_centered_data()
{
    QTest::addColumn<bool>("app");
    QTest::addColumn<int>("portrait");
    QTest::addColumn<QSize>("page_size");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<int>("scroll_y");
    QTest::addColumn<float>("fraction");
    QTest::addColumn<bool>("square");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("landscape") << true << 0 << QSize(1000, 500) << QSize(1000, 500) << 0 << 0.5f << false
                               << QRect(250, 125, 500, 250);
    QTest::newRow("landscape square") << true << 0 << QSize(1000, 500) << QSize(1000, 500) << 0 << 0.5f << true
                                      << QRect(375, 125, 250, 250);
    QTest::newRow("portrait, scrolled") << true << 1 << QSize(400, 1200) << QSize(400, 600) << 300 << 0.5f << false
                                        << QRect(100, 450, 200, 300);
    // As a float, 0.95 is slightly below its decimal value, so 400 * 0.95 is cut to 379 and not
    // 380. The remaining 21 pixels halve to x = 10, and y is 600 + (600 - 379) / 2 = 710.
    QTest::newRow("portrait square, scrolled") << true << 1 << QSize(400, 1200) << QSize(400, 600) << 600 << 0.95f
                                               << true << QRect(10, 710, 379, 379);
    // Outside the app the larger 1200 x 700 view is ignored and the popup is centred on the page's
    // own 1000 x 500.
    QTest::newRow("workbench design size") << false << 0 << QSize(1000, 500) << QSize(1200, 700) << 0 << 0.5f
                                           << false << QRect(250, 125, 500, 250);
}

void Tst_Popup::place_centered()
{
    QFETCH(bool, app);
    QFETCH(int, portrait);
    QFETCH(QSize, page_size);
    QFETCH(QSize, view);
    QFETCH(int, scroll_y);
    QFETCH(float, fraction);
    QFETCH(bool, square);
    QFETCH(QRect, expected);
    Page_Fixture f(page_size.width(), page_size.height(), portrait, view, app);
    f.sv->verticalScrollBar()->setValue(scroll_y);
    // A scroll bar clamps values outside its range without a word, so this proves that the offset
    // was really reached before the placement depends on it.
    QCOMPARE(f.sv->verticalScrollBar()->value(), scroll_y);
    CZT_Gui_Control_Popup_Base p(f.owner);
    p.show_popup(true, fraction, square);
    QCOMPARE(p.geometry(), expected);
    QCOMPARE(p.size_fraction(), fraction);
    QCOMPARE(p.square(), square);
    QVERIFY(p.isVisible());
    // The popup has to stay a child widget; as a window of its own its geometry would be in screen
    // coordinates and it would not move with the page.
    QVERIFY(!p.isWindow());
}

// The slider runs from 0 at the top to 100 at the bottom, and the result is cut down to a whole
// percent. With the rectangle from y = 100 and 200 high, 103 is 1.5 % and gives 1, while 299.5 is
// 99.75 % and still gives 99. Positions outside the rectangle are clamped to 0 or 100.
void Tst_Popup::y_to_level_data()
{
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("level");
    QTest::newRow("above") << 50.0 << 0.0;
    QTest::newRow("top edge") << 100.0 << 0.0;
    QTest::newRow("half a percent") << 101.0 << 0.0;
    QTest::newRow("middle of a row rounds down") << 103.0 << 1.0;
    QTest::newRow("just below the bottom edge") << 299.5 << 99.0;
    QTest::newRow("bottom") << 300.0 << 100.0;
    QTest::newRow("below") << 400.0 << 100.0;
}

void Tst_Popup::y_to_level()
{
    QFETCH(double, y);
    QFETCH(double, level);
    Page_Fixture f;
    CZT_Gui_Control_Popup_Base_Zt p(f.owner);
    const QRect r(0, 100, 50, 200);
    QCOMPARE(p.y_to_level(y, r), level);
    // The ends are left out because clamped positions such as 50 and 400 also yield 0 and 100.
    // Since y_to_level rounds down, a level_to_y that landed slightly too high would come back one
    // percent lower.
    if (level > 0 && level < 100) // level_to_y is the inverse on whole percents
        QCOMPARE(p.y_to_level(p.level_to_y(level, r), r), level);
}

// The knob is a square of 0.8 times the slider's width, centred on the level's position: width 50
// gives 40, and level 50 of 200 pixels puts the centre at y = 100. At level 0 the centre lies on
// the top edge, so half the knob sticks out above the rectangle. The horizontal centre uses
// whole-number halving, 51 / 2 = 25.
void Tst_Popup::knob_rect()
{
    Page_Fixture f;
    CZT_Gui_Control_Popup_Base_Zt p(f.owner);
    QCOMPARE(p.knob_rect(50, QRect(0, 0, 50, 200)), QRectF(5, 80, 40, 40));
    QCOMPARE(p.knob_rect(0, QRect(10, 20, 51, 100)), QRectF(10 + 25 - 20.4, 20 - 20.4, 40.8, 40.8));
}

void Tst_Popup::zt_and_kovr_margin()
{
    Page_Fixture f(1000, 500);
    CZT_Gui_Control_Popup_Base_Zt zt(f.owner);
    CZT_Gui_Control_Popup_Base_Kovr kovr(f.owner);
    for (CZT_Gui_Control_Popup_Base *p : {static_cast<CZT_Gui_Control_Popup_Base *>(&zt),
                                          static_cast<CZT_Gui_Control_Popup_Base *>(&kovr)}) {
        QCOMPARE(p->default_margin(), 6.0f);
        QCOMPARE(p->grid_columns(), 5);
        // No set_grid call here: the margin and the columns have to come from the two subclasses
        // themselves.
        p->show_popup(true, 0.5f, false);
        // cells of 100 x 46: shrunk by int(max(6, 2.76)) = 6
        QCOMPARE(p->cell_rect(0, 0, 1, 1, 0), QRect(QPoint(6, 26), QPoint(93, 59)));
        p->hide();
    }
}

// The inset is a percentage applied to each axis on its own: 10 on 100 x 50 cuts 10 pixels from
// both ends of the horizontal stroke but 5 from the vertical one. Fractions are dropped, so 25 on
// width 33 gives 8 and the stroke runs from 8 to 33 - 8 = 25. End points are left plus width, one
// past the last pixel of the QRect.
void Tst_Popup::sign_strokes_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("inset");
    QTest::addColumn<QLine>("horizontal");
    QTest::addColumn<QLine>("vertical");
    QTest::newRow("inset 10") << QRect(0, 0, 100, 50) << 10 << QLine(10, 25, 90, 25) << QLine(50, 5, 50, 45);
    QTest::newRow("no inset, moved") << QRect(20, 30, 41, 21) << 0 << QLine(20, 40, 61, 40) << QLine(40, 30, 40, 51);
    QTest::newRow("inset 25, odd sizes") << QRect(0, 0, 33, 17) << 25 << QLine(8, 8, 25, 8) << QLine(16, 4, 16, 13);
}

void Tst_Popup::sign_strokes()
{
    QFETCH(QRect, rect);
    QFETCH(int, inset);
    QFETCH(QLine, horizontal);
    QFETCH(QLine, vertical);
    const ZT_Sign_Strokes s = zt_sign_strokes(rect, inset);
    QCOMPARE(s.horizontal, horizontal);
    QCOMPARE(s.vertical, vertical);

    // The popup's strokes draw exactly these lines: a minus leaves the
    // vertical stroke's end pixels empty, a plus covers them.
    Page_Fixture f;
    CZT_Gui_Control_Popup_Base_Zt p(f.owner);
    // The image reaches beyond the rectangle so that the end points, which may lie one pixel
    // outside it, can still be read.
    QImage img(rect.right() + 10, rect.bottom() + 10, QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read and before a second one
        // opens on the same image, as a paint device takes only one active painter.
        QPainter painter(&img);
        p.draw_horizontal_stroke(&painter, rect, Qt::black, inset, 1);
    }
    QCOMPARE(img.pixelColor(horizontal.p1()), QColor(Qt::black));
    QCOMPARE(img.pixelColor(vertical.p1()), QColor(Qt::white));
    {
        QPainter painter(&img);
        p.draw_vertical_stroke(&painter, rect, Qt::black, inset, 1);
    }
    QCOMPARE(img.pixelColor(vertical.p1()), QColor(Qt::black));
    // One pixel short of the lower end, so the test does not depend on whether the end pixel
    // itself is painted.
    QCOMPARE(img.pixelColor(vertical.p2() - QPoint(0, 1)), QColor(Qt::black));
}

// The first number is the delay to the first fire and the second the distance between later ones,
// with 0 for no repeat. Armed with 2 and 3 it fires on ticks 2, 5 and 8. The dots after a single
// fire check that it stays silent afterwards.
void Tst_Popup::countdown_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<QString>("fires"); // one character per tick
    QTest::newRow("once after 3") << 3 << 0 << "..x....";
    QTest::newRow("once after 1") << 1 << 0 << "x...";
    QTest::newRow("0 counts as 1") << 0 << 0 << "x..";
    QTest::newRow("10 then every tick") << 10 << 1 << ".........xxxx";
    QTest::newRow("2 then every 3") << 2 << 3 << ".x..x..x";
}

void Tst_Popup::countdown()
{
    QFETCH(int, ticks);
    QFETCH(int, repeat);
    QFETCH(QString, fires);
    ZT_Tick_Countdown c;
    // A countdown that was never armed must not fire.
    QVERIFY(!c.tick());
    c.arm(ticks, repeat);
    QVERIFY(c.running());
    QString got;
    for (int i = 0; i < fires.size(); ++i)
        got += c.tick() ? QLatin1Char('x') : QLatin1Char('.');
    QCOMPARE(got, fires);
    QCOMPARE(c.fired(), fires.count(QLatin1Char('x')));
    c.stop();
    QVERIFY(!c.running());
    // Twenty ticks are more than the longest delay in the table, so a countdown that kept running
    // after stop() would show itself.
    for (int i = 0; i < 20; ++i)
        QVERIFY(!c.tick());
}

// A press anywhere on the 20 pixel title bar closes the popup, not only one on the cross. Closing
// hides it without deleting it, which is why the same pointer can be shown again.
void Tst_Popup::title_press_closes()
{
    Page_Fixture f(1000, 500);
    auto *p = half_popup(f);
    QVERIFY(p->isVisible());
    qtest_press(p, QPoint(100, 5)); // title bar, not the cross
    QVERIFY(!p->isVisible());
    p->show_popup(true, 0.5f, false);
    qtest_press(p, p->close_rect().center());
    QVERIFY(!p->isVisible());
    p->show_popup(true, 0.5f, false);
    qtest_press(p, QPoint(100, 100)); // body
    QVERIFY(p->isVisible());
}

// The share is of the button's height of 40: 0.45 gives letters of int(18) pixels, and the text
// with a line break uses 0.35, which gives 14.
void Tst_Popup::button_text_fixed_size_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("share");
    QTest::newRow("wider than the button") << "Automatikbetrieb" << 0.45;
    QTest::newRow("two lines") << "Komfort\nverlängert" << 0.35;
    QTest::newRow("fits") << "OK" << 0.45;
}

// The lettering keeps its size (0.45 or 0.35 of the height) and is drawn
// centred as it is, also where it is wider than the button.
void Tst_Popup::button_text_fixed_size()
{
    QFETCH(QString, text);
    QFETCH(double, share);
    Page_Fixture f;
    CZT_Gui_Control_Popup_Base p(f.owner);
    const QRectF r(10, 10, 60, 40);
    // Paints the same button twice, once by hand as the reference and once through draw_button_f.
    // The images are compared pixel by pixel, so the render hints, pen width 2, radius 4 and font
    // size must stay the same on both sides; a change to the button's drawing has to be repeated
    // here.
    const auto paint = [&](bool reference) {
        QImage img(80, 60, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter painter(&img);
        if (reference) {
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            painter.setPen(QPen(Qt::darkGray, 2));
            painter.setBrush(Qt::gray);
            painter.drawRoundedRect(r, 4, 4);
            QFont font = f.owner->m_font;
            font.setPixelSize(int(r.height() * share));
            painter.setFont(font);
            painter.setPen(QPen(Qt::black, 2));
            painter.drawText(r, Qt::AlignCenter, text);
        } else {
            p.draw_button_f(&painter, r, Qt::gray, Qt::darkGray, Qt::black, text, false, 2, 4);
        }
        // The painter is still in scope at the return, so painting is ended explicitly before the
        // image is handed out.
        painter.end();
        return img;
    };
    const QImage got = paint(false);
    // Saved before the comparison so that the picture is there when the test fails. Spaces in the
    // row name become underscores, as in popup_button_two_lines.png.
    got.save(tarno_test::shot_path(QStringLiteral("popup_button"), QStringLiteral("popup_button_%1.png").arg(QTest::currentDataTag()).replace(' ', '_')));
    QVERIFY(got == paint(true));
}

// The popup's parent is the page's container and not the tile, so Qt does not hide it along with
// the owner; the popup classes have to do that, and release the flag and the drag lock as well.
void Tst_Popup::follows_owner_hide()
{
    Page_Fixture f;
    auto *p = half_popup(f);
    QVERIFY(p->isVisible());
    QVERIFY(zt_popup_open());
    f.owner->hide();
    QVERIFY(!p->isVisible());
    QVERIFY(!zt_popup_open());
    QVERIFY(!f.container()->m_drag_scroll_blocked);
}

void Tst_Popup::deleted_with_owner()
{
    Page_Fixture f;
    // QPointer turns null when its object is destroyed, so the checks below are valid after the
    // delete, where a plain pointer would dangle. One popup is shown and the other never was,
    // which covers both states.
    QPointer<CZT_Gui_Control_Popup_Base> p1 = half_popup(f);
    QPointer<CZT_Gui_Control_Popup_Base> p2 = new CZT_Gui_Control_Popup_Base_Zt(f.owner);
    QCOMPARE(f.owner->m_list_popups.size(), 2);
    QCOMPARE(p1->parentWidget(), f.container());
    delete f.owner;
    // Keeps the fixture from holding a pointer to the deleted owner.
    f.owner = nullptr;
    QVERIFY(p1.isNull());
    QVERIFY(p2.isNull());
    QVERIFY(!zt_popup_open());
    QCOMPARE(CZT_Gui_Control_Popup_Base::shown_count(), 0);

    // A popup deleted first unregisters from its owner.
    Owner *o = new Owner(f.container(), ZT_GUI_Control());
    auto *p3 = new CZT_Gui_Control_Popup_Base(o);
    QCOMPARE(o->m_list_popups.size(), 1);
    delete p3;
    QVERIFY(o->m_list_popups.isEmpty());
    delete o;
}

void Tst_Popup::flag_and_lock_with_two_popups()
{
    Page_Fixture f;
    auto *tile_popup = half_popup(f);
    auto *keypad = new CZT_Gui_Control_Popup_Base(f.owner);
    keypad->show_popup(true, 0.95f, true);
    QVERIFY(zt_popup_open());
    QVERIFY(f.container()->m_drag_scroll_blocked);
    QCOMPARE(CZT_Gui_Control_Popup_Base::shown_count(), 2);
    // Closing one by its cross clears both, although the other stays shown.
    qtest_press(keypad, keypad->close_rect().center());
    QVERIFY(!keypad->isVisible());
    QVERIFY(tile_popup->isVisible());
    QVERIFY(!zt_popup_open());
    QVERIFY(!f.container()->m_drag_scroll_blocked);
    // The count follows the popups really on screen, while the flag and the lock are simple
    // switches that one closing popup resets. Code that must know whether a popup is still visible
    // can't rely on the flag alone.
    QCOMPARE(CZT_Gui_Control_Popup_Base::shown_count(), 1);
    tile_popup->hide();
    QVERIFY(!zt_popup_open());
    QVERIFY(!f.container()->m_drag_scroll_blocked);
    // The order does not matter.
    tile_popup->show_popup(true, 0.5f, false);
    keypad->show_popup(true, 0.95f, true);
    tile_popup->hide();
    QVERIFY(!zt_popup_open());
    QVERIFY(!f.container()->m_drag_scroll_blocked);
    keypad->hide();
    QVERIFY(!zt_popup_open());
    QCOMPARE(CZT_Gui_Control_Popup_Base::shown_count(), 0);
}

// Deleting a visible popup without hiding it first must have the same effect as closing it,
// otherwise the page would stay locked against dragging with nothing left to unlock it.
void Tst_Popup::deleted_while_shown_releases_flag()
{
    Page_Fixture f;
    auto *p = half_popup(f);
    QVERIFY(zt_popup_open());
    delete p;
    QVERIFY(!zt_popup_open());
    QVERIFY(!f.container()->m_drag_scroll_blocked);
    QCOMPARE(CZT_Gui_Control_Popup_Base::shown_count(), 0);
    QVERIFY(f.owner->m_list_popups.isEmpty());
}

// Without a page the owner itself becomes the parent, and the placement uses the design size and
// not the owner's 300 x 200: half of 1024 x 576 is 512 x 288, centred at 256, 144.
void Tst_Popup::owner_without_page_holds_popup()
{
    Page_Fixture f;
    Owner loose(nullptr, ZT_GUI_Control());
    loose.resize(300, 200);
    loose.show();
    CZT_Gui_Control_Popup_Base p(&loose);
    QCOMPARE(p.parentWidget(), static_cast<QWidget *>(&loose));
    p.show_popup(true, 0.5f, false);
    QVERIFY(!p.isWindow());
    QCOMPARE(p.geometry(), QRect(256, 144, 512, 288)); // design size 1024 x 576
    p.hide();
}

// A popup reports 2 until it is made orientation-aware, whatever the host says. After that it asks
// the host on each call, so a change there shows at once.
void Tst_Popup::orientation_follows_host()
{
    Page_Fixture f(400, 800);
    CZT_Gui_Control_Popup_Base p(f.owner);
    f.host.m_orientation = 1;
    QCOMPARE(p.orientation(), 2); // not orientation-aware
    p.set_orientation_aware(true);
    QCOMPARE(p.orientation(), 1);
    f.host.m_orientation = 2;
    QCOMPARE(p.orientation(), 2);
    // The host still says 2 here, but in the editor the 400 x 800 page decides, and being taller
    // than wide it gives 1.
    f.host.m_editor = true; // workbench: the page's shape
    QCOMPARE(p.orientation(), 1);
}

// Because the class with Q_OBJECT sits in a .cpp file, its generated moc code has to be included
// below; without it the meta-object is undefined at link time.
TARNO_TEST_MAIN(Tst_Popup)
#include "tst_popup.moc"
