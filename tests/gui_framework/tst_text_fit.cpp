// Fitting painted texts into their areas.
#include <QtTest>

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "gui/framework/zt_text_fit.h"
#include "support/test_registry.h"

class Tst_Text_Fit : public QObject {
    Q_OBJECT
private slots:
    void keep_tail_data();
    void keep_tail();
    void lines_cut_each();
    void font_to_fit();
    void long_lines_cut_first();
};

namespace {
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
    const QString last = (head + tail).section(QLatin1Char('\n'), -1);
    const qreal width = room * fm.horizontalAdvance(last);
    const QString got = zt_elide_keep_tail(head, tail, fm, width);
    QVERIFY(got.endsWith(tail));
    QCOMPARE(got == head + tail, whole);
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
    QVERIFY(smaller.pixelSize() < 20 && smaller.pixelSize() >= 10);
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
    const QString huge = QStringLiteral("Füllstand ").repeated(7000);
    QCOMPARE(zt_elide_lines(huge, fm, width), zt_elide_lines(part, fm, width));
    QVERIFY(zt_elide_lines(huge, fm, width).endsWith(QChar(0x2026)));
    QCOMPARE(zt_elide_keep_tail(huge, QStringLiteral("50 %"), fm, width),
             zt_elide_keep_tail(part, QStringLiteral("50 %"), fm, width));
    QCOMPARE(zt_font_to_fit(test_font(), huge, width, 10).pixelSize(), 10);
    // Zero-width marks make the cut part fit: the ellipsis still shows.
    const QString marks = QStringLiteral("a") + QString(QChar(0x0301)).repeated(5000);
    const QString got = zt_elide_lines(marks, fm, width);
    QVERIFY(got.endsWith(QChar(0x2026)));
    QVERIFY(fm.horizontalAdvance(got) <= width + 0.5);

    // As painted: the long line, its tail kept, and the marks.
    QImage shot(int(width) + 20, 100, QImage::Format_RGB32);
    shot.fill(Qt::white);
    {
        QPainter p(&shot);
        p.setFont(test_font());
        p.setPen(Qt::black);
        p.drawText(QPointF(10, 25), zt_elide_lines(huge, fm, width));
        p.drawText(QPointF(10, 55), zt_elide_keep_tail(huge, QStringLiteral("50 %"), fm, width));
        p.drawText(QPointF(10, 85), got);
    }
    QVERIFY(QDir().mkpath(QStringLiteral("/tmp/shots/text_fit")));
    QVERIFY(shot.save(QStringLiteral("/tmp/shots/text_fit/long_lines.png")));
}

#include "tst_text_fit.moc"
