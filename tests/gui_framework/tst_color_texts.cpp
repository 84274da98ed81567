// Colour texts of the visual controls' parameters, and the frame text's
// colour field.
#include <QtTest>

#include "gui/framework/zt_gui_border_style.h"
#include "support/test_registry.h"

class Tst_Color_Texts : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void format_data();
    void format();
    void frame_colour_data();
    void frame_colour();
};

// The eight-digit rows carry an alpha byte in front, but parse() expects alpha 255 for every row,
// so "00ff0000" must come out as opaque red too.
void Tst_Color_Texts::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    const QColor red(255, 0, 0), black(0, 0, 0);
    QTest::newRow("six digits") << "ff0000" << red;
    QTest::newRow("eight digits") << "ffff0000" << red;
    QTest::newRow("alpha 0 is ignored") << "00ff0000" << red;
    QTest::newRow("upper case") << "FF00FF00" << QColor(0, 255, 0);
    // Missing digits count as leading zeros: "ff" is 0x000000ff, so just the blue byte is set.
    QTest::newRow("short") << "ff" << QColor(0, 0, 255);
    QTest::newRow("empty") << "" << black;
    // Text that is no plain hexadecimal number gives black rather than an invalid colour. The
    // frame text differs: its colour field is written with the #.
    QTest::newRow("leading #") << "#ff0000" << black;
    QTest::newRow("no number") << "rot" << black;
    // 0x12ff00ff00 needs 37 bits; the low 32 are ff00ff00, which is green with its alpha byte in
    // front.
    QTest::newRow("above 32 bits: the low bits") << "12ff00ff00" << QColor(0, 255, 0);
}

void Tst_Color_Texts::parse()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    const QColor c = parse_color_hex(text);
    QCOMPARE(c, colour);
    QCOMPARE(c.alpha(), 255);
}

void Tst_Color_Texts::format_data()
{
    QTest::addColumn<uint>("rgb");
    QTest::addColumn<QString>("text");
    QTest::newRow("opaque red") << uint(QColor(Qt::red).rgb()) << "ffff0000";
    // Eight digits are written even when the top byte is zero, so the leading zeros must survive
    // formatting.
    QTest::newRow("alpha 0") << 0x00123456u << "00123456";
    QTest::newRow("small bytes") << 0xff010203u << "ff010203";
    QTest::newRow("lower case") << 0xffabcdefu << "ffabcdef";
}

void Tst_Color_Texts::format()
{
    QFETCH(uint, rgb);
    QFETCH(QString, text);
    QCOMPARE(format_color_hex(rgb), text);
    // What is written reads back as the same opaque colour.
    QCOMPARE(parse_color_hex(format_color_hex(rgb)).rgb(), QColor(QRgb(rgb)).rgb() | 0xff000000u);
}

void Tst_Color_Texts::frame_colour_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("width");
    QTest::newRow("all edges red") << "2;1;1;1;1;#ff0000" << true << 2;
    // A bad colour name spoils just the colour: m_color is invalid, while the width in the first
    // field is still read as 1.
    QTest::newRow("no colour name") << "1;1;1;1;1;nichts" << false << 1;
    QTest::newRow("width 0") << "0;1;1;1;1;#000000" << true << 0;
}

void Tst_Color_Texts::frame_colour()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, width);
    const Border_Style b = parse_border_style(text, nullptr);
    QCOMPARE(b.m_color.isValid(), valid);
    QCOMPARE(b.m_width, width);
}

TARNO_TEST_MAIN(Tst_Color_Texts)
#include "tst_color_texts.moc"
