// Fitting painted texts into their areas.
#include <QtTest>

#include <QFontMetricsF>

#include "gui/framework/zt_text_fit.h"

class Tst_Text_Fit : public QObject {
    Q_OBJECT
private slots:
    void keep_tail_data();
    void keep_tail();
    void lines_cut_each();
    void font_to_fit();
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

QTEST_MAIN(Tst_Text_Fit)
#include "tst_text_fit.moc"
