// The one bounded reading of numbers: texts and values that are no finite
// number take their default; sizes, widths, counts and scales hold to their
// range before any conversion to int.
#include <QtTest>
#include <cfloat>
#include <climits>
#include <cmath>

#include "gui/framework/zt_bounded_number.h"
#include "gui/framework/zt_gui_control.h"
#include "support/test_registry.h"

// Each data column holds the expected result of one reading function, so a row shows side by side
// how the functions treat the same input.
class Tst_Bounded_Number : public QObject {
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void values_data();
    void values();
    void line_width_data();
    void line_width();
    void drawable_text();
};

void Tst_Bounded_Number::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");  // zt_number with default 7
    QTest::addColumn<int>("leading");    // zt_leading_int
    QTest::addColumn<double>("leading_number");
    QTest::addColumn<int>("cell");       // zt_cell_number
    // The cell reading accepts whole digits only, so the fraction gives 0 while the leading
    // integer keeps 12.
    QTest::newRow("plain") << "12.5" << 12.5 << 12 << 12.5 << 0;
    QTest::newRow("spaces") << "  -3 " << -3.0 << -3 << -3.0 << 0;
    QTest::newRow("empty") << "" << 7.0 << 0 << 0.0 << 0;
    QTest::newRow("nan") << "nan" << 7.0 << 0 << 0.0 << 0;
    QTest::newRow("inf") << "inf" << 7.0 << 0 << 0.0 << 0;
    QTest::newRow("-inf") << "-inf" << 7.0 << 0 << 0.0 << 0;
    // zt_number understands the exponent, but both leading readings stop at the "e" and return 1.
    QTest::newRow("1e308") << "1e308" << 1e308 << 1 << 1.0 << 0;
    // The value is too large for a double and counts as not finite, so the default 7 is returned.
    QTest::newRow("1e309 overflows") << "1e309" << 7.0 << 1 << 1.0 << 0;
    QTest::newRow("-1e9") << "-1e9" << -1e9 << -1 << -1.0 << 0;
    // The integer readings stop at INT_MAX and do not wrap; the leading number is a double and
    // keeps the full value.
    QTest::newRow("digits beyond int") << "99999999999999" << 99999999999999.0 << INT_MAX << 99999999999999.0 << INT_MAX;
    // The leading integer is held at INT_MIN, while a cell number is never negative and becomes 0.
    QTest::newRow("negative beyond int") << "-99999999999999" << -99999999999999.0 << INT_MIN << -99999999999999.0 << 0;
    // The full reading rejects the text because of its rest and returns 7; the leading readings
    // keep the 4.
    QTest::newRow("trailing rest") << "4px" << 7.0 << 4 << 4.0 << 0;
    QTest::newRow("cell digits") << "250" << 250.0 << 250 << 250.0 << 250;
    QTest::newRow("cell plus sign") << "+3" << 3.0 << 3 << 3.0 << 3;
}

void Tst_Bounded_Number::texts()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QFETCH(int, leading);
    QFETCH(double, leading_number);
    QCOMPARE(zt_number(text, 7.0), number);
    QCOMPARE(zt_leading_int(text), leading);
    // The byte array overload has to agree with the QString one.
    QCOMPARE(zt_leading_int(text.toLatin1()), leading);
    QCOMPARE(zt_leading_number(text), leading_number);
    QFETCH(int, cell);
    QCOMPARE(zt_cell_number(text), cell);
    // The framework's text reader is the same reading with default 0.
    QCOMPARE(text_to_double(text), zt_number(text, 0.0));
}

void Tst_Bounded_Number::values_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("to_int");     // zt_to_int(v)
    QTest::addColumn<int>("percent");    // zt_to_int(v, 0, 100, 50)
    QTest::addColumn<int>("rounded");    // zt_round_int(v, -10, 10, 3)
    QTest::addColumn<int>("pixels");     // zt_pixels(v)
    QTest::addColumn<int>("count");      // zt_count(v, 1024)
    QTest::addColumn<double>("scaled");  // zt_in_scale(v, 100, 0)
    QTest::addColumn<qint64>("i64");     // zt_to_i64(v)
    QTest::newRow("inside") << 42.7 << 42 << 42 << 10 << 42 << 42 << 42.7 << qint64(42);
    // Conversion cuts -2.5 to -2, while rounding goes away from zero to -3. Percent and count stop
    // at their lower bound 0.
    QTest::newRow("negative fraction") << -2.5 << -2 << 0 << -3 << -2 << 0 << 0.0 << qint64(-2);
    QTest::newRow("nan") << double(NAN) << 0 << 50 << 3 << 0 << 0 << 0.0 << qint64(0);
    // Infinity takes the default in the int readings and is not held to the upper bound. zt_to_i64
    // differs: it goes to the limit with the matching sign, and only NaN gives 0.
    QTest::newRow("inf") << double(INFINITY) << 0 << 50 << 3 << 0 << 0 << 0.0 << qint64(LLONG_MAX);
    QTest::newRow("-inf") << -double(INFINITY) << 0 << 50 << 3 << 0 << 0 << 0.0 << qint64(LLONG_MIN);
    // Large but finite values are held to the range: 100, 10, 65536 pixels and the count limit of
    // 1024.
    QTest::newRow("1e38") << 1e38 << INT_MAX << 100 << 10 << 65536 << 1024 << 100.0 << qint64(LLONG_MAX);
    QTest::newRow("-1e38") << -1e38 << INT_MIN << 0 << -10 << -65536 << 0 << 0.0 << qint64(LLONG_MIN);
    QTest::newRow("DBL_MAX") << DBL_MAX << INT_MAX << 100 << 10 << 65536 << 1024 << 100.0 << qint64(LLONG_MAX);
    // Just above INT_MAX, so the int reading is held there, while the 64-bit one merely cuts off
    // the fraction.
    QTest::newRow("int edge") << 2147483647.5 << INT_MAX << 100 << 10 << 65536 << 1024 << 100.0
                              << qint64(2147483647);
}

void Tst_Bounded_Number::values()
{
    QFETCH(double, value);
    QFETCH(int, to_int);
    QFETCH(int, percent);
    QFETCH(int, rounded);
    QFETCH(int, pixels);
    QFETCH(int, count);
    QFETCH(double, scaled);
    QFETCH(qint64, i64);
    QCOMPARE(zt_to_int(value), to_int);
    QCOMPARE(zt_to_int(value, 0, 100, 50), percent);
    QCOMPARE(zt_round_int(value, -10, 10, 3), rounded);
    QCOMPARE(zt_pixels(value), pixels);
    QCOMPARE(zt_count(value, 1024), count);
    QCOMPARE(zt_in_scale(value, 100.0, 0.0), scaled);
    QCOMPARE(zt_to_i64(value), i64);
    QCOMPARE(zt_finite(value, -1.0), std::isfinite(value) ? value : -1.0);
}

void Tst_Bounded_Number::line_width_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("line");
    QTest::newRow("thin") << 2.0 << 300 << 200 << 2;
    // The line may take at most half the smaller side: min(300, 200) / 2 = 100.
    QTest::newRow("half the smaller side") << 1e6 << 300 << 200 << 100;
    QTest::newRow("huge") << 99999999999999.0 << 300 << 200 << 100;
    QTest::newRow("negative") << -5.0 << 300 << 200 << 0;
    QTest::newRow("nan") << double(NAN) << 300 << 200 << 0;
    // With a width of 0 the limit is 0 too, so no line is left.
    QTest::newRow("empty control") << 4.0 << 0 << 200 << 0;
}

void Tst_Bounded_Number::line_width()
{
    QFETCH(double, width);
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, line);
    QCOMPARE(zt_line_width(width, w, h), line);
}

void Tst_Bounded_Number::drawable_text()
{
    const QString big(64 * 1024, QLatin1Char('7'));
    // The text is cut to one character per pixel of the area: 100 * 20 = 2000 of the 65536.
    QCOMPARE(zt_drawable_text(big, 100, 20).size(), 2000);
    QCOMPARE(zt_drawable_text(QStringLiteral("Wohnen"), 100, 20), QStringLiteral("Wohnen"));
    QCOMPARE(zt_drawable_text(big, 0, 20), QString());
    // The area is 65536 * 65536 = 2^32, which does not fit in 32 bits; a product wrapped to 0
    // would cut the whole text away.
    QCOMPARE(zt_drawable_text(big, 65536, 65536), big);
}

TARNO_TEST_MAIN(Tst_Bounded_Number)
#include "tst_bounded_number.moc"
