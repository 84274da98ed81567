// The layout functions on plain widgets in a parent.
#include <QtTest>

#include <QWidget>

#include "tarno_valis_common/zt_layout.h"
#include "support/test_registry.h"

namespace {

// The widgets are children of parent, which deletes them; list only points to them, in the order
// of the rectangles given.
struct Boxes {
    QWidget parent;
    QList<QWidget *> list;
    explicit Boxes(const QList<QRect> &rects, QSize parent_size = QSize(1000, 1000))
    {
        parent.resize(parent_size);
        for (const QRect &r : rects) {
            auto *w = new QWidget(&parent);
            w->setGeometry(r);
            list.append(w);
        }
    }
    // Read in the order of creation, so a result belongs to its widget even if a layout function
    // sorts its own list.
    QList<QRect> geometries() const
    {
        QList<QRect> out;
        for (QWidget *w : list)
            out.append(w->geometry());
        return out;
    }
};

using Layout_Fn = void (*)(QWidget *, QList<QWidget *>);

} // namespace

// Lets the rectangle lists be columns of the test data table.
Q_DECLARE_METATYPE(QList<QRect>)

class Tst_Layout : public QObject {
    Q_OBJECT
private slots:
    void layouts_data();
    void layouts();
    void explicit_reference();
    void sorting();
};

void Tst_Layout::layouts_data()
{
    QTest::addColumn<QString>("fn");
    QTest::addColumn<QSize>("parent");
    QTest::addColumn<QList<QRect>>("in");
    QTest::addColumn<QList<QRect>>("out");
    const QSize big(1000, 1000);
    // The first rectangle is the reference in the "same" rows, since layouts() passes none of its
    // own.
    const QList<QRect> three = {QRect(100, 10, 50, 20), QRect(5, 40, 20, 30), QRect(300, 70, 10, 10)};
    QTest::newRow("same left") << "same_left" << big << three
                               << QList<QRect>{{100, 10, 50, 20}, {100, 40, 20, 30}, {100, 70, 10, 10}};
    QTest::newRow("same top") << "same_top" << big << three
                              << QList<QRect>{{100, 10, 50, 20}, {5, 10, 20, 30}, {300, 10, 10, 10}};
    // The reference ends at 100 + 50 = 150, so the others start at 150 - 20 = 130 and 150 - 10 =
    // 140.
    QTest::newRow("same right") << "same_right" << big << three
                                << QList<QRect>{{100, 10, 50, 20}, {130, 40, 20, 30}, {140, 70, 10, 10}};
    // The reference ends at 10 + 20 = 30, so the others start at 30 - 30 = 0 and 30 - 10 = 20.
    QTest::newRow("same bottom") << "same_bottom" << big << three
                                 << QList<QRect>{{100, 10, 50, 20}, {5, 0, 20, 30}, {300, 20, 10, 10}};
    QTest::newRow("same width") << "same_width" << big << three
                                << QList<QRect>{{100, 10, 50, 20}, {5, 40, 50, 30}, {300, 70, 50, 10}};
    QTest::newRow("same height") << "same_height" << big << three
                                 << QList<QRect>{{100, 10, 50, 20}, {5, 40, 20, 20}, {300, 70, 10, 20}};
    QTest::newRow("same size") << "same_size" << big << three
                               << QList<QRect>{{100, 10, 50, 20}, {5, 40, 50, 20}, {300, 70, 50, 20}};
    // (101 - 31) / 2 = 35; y stays.
    QTest::newRow("center hor 101") << "center_hor" << QSize(101, 80) << QList<QRect>{{0, 7, 31, 10}}
                                    << QList<QRect>{{35, 7, 31, 10}};
    // 80 - 21 leaves 59, or 29.5 on each side; the expected 30 rules out halving the rest with the
    // fraction cut off.
    QTest::newRow("center ver") << "center_ver" << QSize(101, 80) << QList<QRect>{{3, 0, 10, 21}}
                                << QList<QRect>{{3, 30, 10, 21}};
    // With nothing between the two ends no box moves, and even the differing y values stay.
    QTest::newRow("raster hor two") << "raster_hor" << big << QList<QRect>{{0, 0, 5, 5}, {50, 9, 5, 5}}
                                    << QList<QRect>{{0, 0, 5, 5}, {50, 9, 5, 5}};
    // The outer boxes stay at x 0 and 100 and the middle one goes to 50. All take y 7 from the
    // leftmost box, which is second in the list.
    QTest::newRow("raster hor three, any order")
        << "raster_hor" << big << QList<QRect>{{100, 20, 5, 5}, {0, 7, 5, 5}, {10, 30, 5, 5}}
        << QList<QRect>{{100, 7, 5, 5}, {0, 7, 5, 5}, {50, 7, 5, 5}};
    // There is no width to spread over, so the boxes keep their y values too.
    QTest::newRow("raster hor same x") << "raster_hor" << big
                                       << QList<QRect>{{10, 0, 5, 5}, {10, 20, 5, 5}, {10, 40, 5, 5}}
                                       << QList<QRect>{{10, 0, 5, 5}, {10, 20, 5, 5}, {10, 40, 5, 5}};
    // 10 over three gaps is a step of 3.33: the inner boxes go to 3.33 and 6.67, cut to 3 and 6,
    // and the last stays at 10.
    QTest::newRow("raster hor float step")
        << "raster_hor" << big << QList<QRect>{{0, 0, 1, 1}, {1, 0, 1, 1}, {2, 0, 1, 1}, {10, 0, 1, 1}}
        << QList<QRect>{{0, 0, 1, 1}, {3, 0, 1, 1}, {6, 0, 1, 1}, {10, 0, 1, 1}};
    // The same by y: the topmost box gives x 4 to all, and the one at y 10 goes halfway, to 50.
    QTest::newRow("raster ver") << "raster_ver" << big << QList<QRect>{{4, 0, 5, 5}, {9, 100, 5, 5}, {1, 10, 5, 5}}
                                << QList<QRect>{{4, 0, 5, 5}, {4, 100, 5, 5}, {4, 50, 5, 5}};
}

void Tst_Layout::layouts()
{
    QFETCH(QString, fn);
    QFETCH(QSize, parent);
    QFETCH(QList<QRect>, in);
    QFETCH(QList<QRect>, out);
    // Each name in the table needs an entry here: value() returns a null function pointer for an
    // unknown name, and it is called unchecked.
    static const QMap<QString, Layout_Fn> fns = {
        {"same_left", layout_same_left},   {"same_top", layout_same_top},       {"same_right", layout_same_right},
        {"same_bottom", layout_same_bottom}, {"same_width", layout_same_width}, {"same_height", layout_same_height},
        {"same_size", layout_same_size},   {"center_hor", layout_center_hor},   {"center_ver", layout_center_ver},
        {"raster_hor", layout_raster_hor}, {"raster_ver", layout_raster_ver},
    };
    Boxes boxes(in, parent);
    fns.value(fn)(nullptr, boxes.list);
    QCOMPARE(boxes.geometries(), out);
}

void Tst_Layout::explicit_reference()
{
    Boxes boxes({QRect(100, 10, 50, 20), QRect(5, 40, 20, 30)});
    // Declared after boxes so that it is destroyed first and leaves the parent's children;
    // otherwise the parent would delete an object on the stack.
    QWidget ref(&boxes.parent);
    ref.setGeometry(100, 200, 50, 10);
    layout_same_right(&ref, boxes.list);
    QCOMPARE(boxes.list[0]->x(), 100);
    QCOMPARE(boxes.list[1]->x(), 130);
    // Only ref lies at y 200, so this shows that the reference passed in is used and not the first
    // box.
    layout_same_top(&ref, boxes.list);
    QCOMPARE(boxes.list[0]->y(), 200);
    QCOMPARE(boxes.list[1]->y(), 200);
    // An empty list without a reference has no first widget to fall back on; the calls just have
    // to return.
    layout_same_left(nullptr, QList<QWidget *>());
    layout_raster_hor(nullptr, QList<QWidget *>());
}

void Tst_Layout::sorting()
{
    Boxes boxes({QRect(30, 3, 1, 1), QRect(10, 2, 1, 1), QRect(30, 1, 1, 1), QRect(20, 0, 1, 1)});
    // A copy, so that boxes.list keeps the original numbering for the comparisons.
    QList<QWidget *> l = boxes.list;
    // The x values are 30, 10, 30, 20. A stable sort would put box 0 before box 2 and fail the
    // comparison.
    sort_widgets_by_x(l);
    // Equal x: the exchange rule leaves these two the other way round.
    QCOMPARE(l, (QList<QWidget *>{boxes.list[1], boxes.list[3], boxes.list[2], boxes.list[0]}));
    // Starts from the order by x; the y values 3, 2, 1, 0 all differ, so only one result is
    // possible.
    sort_widgets_by_y(l);
    QCOMPARE(l, (QList<QWidget *>{boxes.list[3], boxes.list[2], boxes.list[1], boxes.list[0]}));
}

TARNO_TEST_MAIN(Tst_Layout)
#include "tst_layout.moc"
