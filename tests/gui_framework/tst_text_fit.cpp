// Fitting painted texts into their areas.
#include <QtTest>

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "gui/framework/zt_text_fit.h"
#include "gui/framework/zt_text_line.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

// Each slot measures text with the same 20 pixel font that it hands to the fitting functions, so
// limits are taken from real widths and not from fixed numbers. The slots ending in _data fill the
// tables that Qt Test feeds row by row to the slot of the same name. The eliding and font tests
// check returned strings and sizes. The kept line tests compare painted images and watch the count
// from zt_text_line_kept, which carries over from one row and slot to the next.
class Tst_Text_Fit : public QObject {
    Q_OBJECT
private slots:
    void keep_tail_data();
    void keep_tail();
    void lines_cut_each();
    void font_to_fit();
    void long_lines_cut_first();
    void kept_line_as_drawn_data();
    void kept_line_as_drawn();
    void kept_lines_bounded();
};

namespace {
// The size is set in pixels because the tests read pixelSize(), which gives -1 for a font sized in
// points.
QFont test_font()
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(20);
    return f;
}
} // namespace

void Tst_Text_Fit::keep_tail_data()
{
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<qreal>("room"); // in widths of the whole text
    QTest::addColumn<bool>("whole");
    QTest::newRow("fits") << QStringLiteral("Wert: ") << QStringLiteral("50 %") << 1.1 << true;
    QTest::newRow("caption cut") << QStringLiteral("Füllstand: ") << QStringLiteral("50 %") << 0.6 << false;
    // With no head and a room of 1.0 the width equals the text's own advance, so an exact fit must
    // come back uncut.
    QTest::newRow("no caption") << QString() << QStringLiteral("50 %") << 1.0 << true;
    QTest::newRow("two lines") << QStringLiteral("Tank\nFüllstand: ") << QStringLiteral("50 %") << 0.6 << false;
}

void Tst_Text_Fit::keep_tail()
{
    QFETCH(QString, head);
    QFETCH(QString, tail);
    QFETCH(qreal, room);
    QFETCH(bool, whole);
    const QFontMetricsF fm(test_font());
    // Only the last line carries the tail, so the room is a share of that line: for
    // "Tank\nFüllstand: " with "50 %" and 0.6, the width is 60 percent of "Füllstand: 50 %".
    const QString last = (head + tail).section(QLatin1Char('\n'), -1);
    const qreal width = room * fm.horizontalAdvance(last);
    const QString got = zt_elide_keep_tail(head, tail, fm, width);
    QVERIFY(got.endsWith(tail));
    QCOMPARE(got == head + tail, whole);
    // The limit holds for each line by itself; half a pixel is allowed for rounding in the
    // measured widths.
    for (const QString &line : got.split(QLatin1Char('\n')))
        QVERIFY(fm.horizontalAdvance(line) <= width + 0.5);
    // Narrower than the tail itself: all of it is cut, nothing runs over.
    const QString tiny = zt_elide_keep_tail(head, tail, fm, fm.horizontalAdvance(tail) / 2);
    for (const QString &line : tiny.split(QLatin1Char('\n')))
        QVERIFY(fm.horizontalAdvance(line) <= fm.horizontalAdvance(tail) / 2 + 0.5);
}

void Tst_Text_Fit::lines_cut_each()
{
    const QFontMetricsF fm(test_font());
    const QString text = QStringLiteral("Wetterstation Sicherheit\nGarten");
    // The room is taken from the shorter second line, so that one must stay whole while the longer
    // first line must lose its end. Eliding the text as one piece would fail the line count or the
    // second line.
    const qreal width = fm.horizontalAdvance(QStringLiteral("Garten")) + 2;
    const QStringList lines = zt_elide_lines(text, fm, width).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).endsWith(QChar(0x2026)));
    QCOMPARE(lines.at(1), QStringLiteral("Garten"));
}

void Tst_Text_Fit::font_to_fit()
{
    const QFont f = test_font();
    const QString text = QStringLiteral("Сохранить");
    const qreal full = QFontMetricsF(f).horizontalAdvance(text);
    // Room enough: unchanged.
    QCOMPARE(zt_font_to_fit(f, text, full + 1, 10).pixelSize(), 20);
    // A little less: smaller, and then it fits.
    const QFont smaller = zt_font_to_fit(f, text, full * 0.85, 10);
    // Scaling 20 pixels by 0.85 gives about 17, well above the least size of 10, so the result
    // must come from fitting and not from the lower limit.
    QVERIFY(smaller.pixelSize() < 20 && smaller.pixelSize() >= 10);
    // The width is measured again at the new size, since glyph widths need not shrink in exact
    // proportion to the pixel size.
    QVERIFY(QFontMetricsF(smaller).horizontalAdvance(text) <= full * 0.85);
    // Far too little: not below the least size.
    QCOMPARE(zt_font_to_fit(f, text, full * 0.1, 14).pixelSize(), 14);
}

TARNO_TEST_MAIN(Tst_Text_Fit)
// A line far longer than the room (a hostile caption) elides to what its
// first part would, with its ellipsis, the tail kept.
void Tst_Text_Fit::long_lines_cut_first()
{
    const QFontMetricsF fm(test_font());
    const qreal width = 120;
    const QString part = QStringLiteral("Füllstand ").repeated(20);
    // The phrase has 10 characters, so this is 70000 characters against 200 in part. Both overrun
    // 120 pixels and begin alike, so equal results show that the extra length changes nothing.
    const QString huge = QStringLiteral("Füllstand ").repeated(7000);
    QCOMPARE(zt_elide_lines(huge, fm, width), zt_elide_lines(part, fm, width));
    QVERIFY(zt_elide_lines(huge, fm, width).endsWith(QChar(0x2026)));
    QCOMPARE(zt_elide_keep_tail(huge, QStringLiteral("50 %"), fm, width),
             zt_elide_keep_tail(part, QStringLiteral("50 %"), fm, width));
    // No size from 20 down to 10 lets this text into 120 pixels, so the least size is returned.
    QCOMPARE(zt_font_to_fit(test_font(), huge, width, 10).pixelSize(), 10);
    // Zero-width marks make the cut part fit: the ellipsis still shows.
    const QString marks = QStringLiteral("a") + QString(QChar(0x0301)).repeated(5000);
    // U+0301 combines with the letter before it and adds next to no width, so a measured width
    // alone cannot tell that characters were dropped.
    const QString got = zt_elide_lines(marks, fm, width);
    QVERIFY(got.endsWith(QChar(0x2026)));
    QVERIFY(fm.horizontalAdvance(got) <= width + 0.5);

    // As painted: the long line, its tail kept, and the marks.
    QImage shot(int(width) + 20, 100, QImage::Format_RGB32);
    shot.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved.
        QPainter p(&shot);
        p.setFont(test_font());
        p.setPen(Qt::black);
        p.drawText(QPointF(10, 25), zt_elide_lines(huge, fm, width));
        p.drawText(QPointF(10, 55), zt_elide_keep_tail(huge, QStringLiteral("50 %"), fm, width));
        p.drawText(QPointF(10, 85), got);
    }
    QVERIFY(shot.save(tarno_test::shot_path(QStringLiteral("text_fit"), QStringLiteral("long_lines.png"))));
}

void Tst_Text_Fit::kept_line_as_drawn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("px");
    QTest::addColumn<bool>("kept"); // from a kept layout, not by QPainter
    // The narrow area is 12 pixels high and 30 wide, too small for the 20 pixel rows, so clipping
    // and its absence both show in the pixels.
    const QRect wide(3, 4, 150, 40), narrow(5, 2, 30, 12);
    const int center = Qt::AlignCenter, right = Qt::AlignRight | Qt::AlignVCenter;
    QTest::newRow("percent centred") << QStringLiteral("37%") << center << wide << 20 << true;
    QTest::newRow("value right") << QStringLiteral("21.5 °C") << right << wide << 18 << true;
    QTest::newRow("top left") << QStringLiteral("Aus") << int(Qt::AlignLeft | Qt::AlignTop) << wide << 20 << true;
    QTest::newRow("bottom") << QStringLiteral("Ein") << int(Qt::AlignHCenter | Qt::AlignBottom) << wide << 20 << true;
    QTest::newRow("no alignment") << QStringLiteral("100%") << 0 << wide << 20 << true;
    QTest::newRow("clipped") << QStringLiteral("Wohnzimmer 100%") << center << narrow << 20 << true;
    QTest::newRow("not clipped") << QStringLiteral("Schlafzimmer 80%") << int(center | Qt::TextDontClip) << narrow << 20 << true;
    // Right alignment makes the blanks matter: counting them in the line width or not shifts the
    // visible digit.
    QTest::newRow("trailing blanks") << QStringLiteral("5  ") << right << wide << 20 << true;
    QTest::newRow("tab (drawn by Qt)") << QStringLiteral("a\tb") << int(center | Qt::TextExpandTabs) << wide << 20 << false;
    QTest::newRow("two lines (drawn by Qt)") << QStringLiteral("a\nb") << center << wide << 12 << false;
    QTest::newRow("wrapped (drawn by Qt)") << QStringLiteral("ein langer Text") << int(center | Qt::TextWordWrap) << narrow << 12 << false;
    QTest::newRow("right to left (drawn by Qt)") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD") << center << wide << 20 << false;
    QTest::newRow("empty") << QString() << center << wide << 20 << false;
}

// The kept layout paints exactly what QPainter::drawText paints, the first
// time and again from the kept layout.
void Tst_Text_Fit::kept_line_as_drawn()
{
    QFETCH(QString, text);
    QFETCH(int, flags);
    QFETCH(QRect, rect);
    QFETCH(int, px);
    QFETCH(bool, kept);
    QFont f = test_font();
    f.setPixelSize(px);
    // The parameter hides the fetched column of the same name: inside the lambda it picks the
    // painting function, while outside it is the expected result.
    auto render = [&](bool kept) {
        QImage img(180, 50, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(f);
        p.setPen(QColor(20, 60, 200));
        if (kept)
            zt_draw_text_line(p, rect, flags, text);
        else
            p.drawText(rect, flags, text);
        return img;
    };
    const QImage qt = render(false);
    // Read just before the first call of zt_draw_text_line for this row, so a rise can only come
    // from that call.
    const int before = zt_text_line_kept();
    QCOMPARE(render(true), qt);
    // A row expecting true needs a text not kept before, since painting the same text again in the
    // same font adds nothing to the count.
    QCOMPARE(zt_text_line_kept() > before, kept);
    QCOMPARE(render(true), qt);
    // One row alone writes the picture, as the file name is the same for all rows.
    if (QTest::currentDataTag() == QLatin1String("percent centred")) {
        QVERIFY(render(true).save(tarno_test::shot_path(QStringLiteral("text_fit"), QStringLiteral("kept_line.png"))));
    }
}

// A text painted again takes the layout kept for it; however many texts
// are painted, the number kept stays bounded.
void Tst_Text_Fit::kept_lines_bounded()
{
    QImage img(100, 30, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setFont(test_font());
    zt_draw_text_line(p, QRectF(0, 0, 100, 30), Qt::AlignCenter, QStringLiteral("42%"));
    const int once = zt_text_line_kept();
    zt_draw_text_line(p, QRectF(0, 0, 100, 30), Qt::AlignCenter, QStringLiteral("42%"));
    QCOMPARE(zt_text_line_kept(), once);
    int most = 0;
    // The numbers 0 to 4999 are 5000 different texts, far more than the upper bound of 1024.
    for (int i = 0; i < 5000; ++i) {
        zt_draw_text_line(p, QRectF(0, 0, 100, 30), Qt::AlignCenter, QString::number(i));
        // The highest count is tracked at each step, because a count taken only at the end could
        // miss an earlier overshoot.
        most = qMax(most, zt_text_line_kept());
    }
    // The lower bound matters too: a store that kept hardly anything would pass a check against
    // 1024 alone.
    QVERIFY2(most >= 1000 && most <= 1024, qPrintable(QString::number(most)));
}

#include "tst_text_fit.moc"
