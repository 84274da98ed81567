// The block base: declarations, parameter access, text functions, layout
// with and without raster, tooltips and what the painting shows.
#include <QtTest>

#include "logic/framework/zt_logic_control.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_host.h"
#include "logic/framework/zt_logic_raster.h"
#include "logic_test_util.h"
#include "support/logic_test_host.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"

namespace {

// A block class that declares what a test asks for.
class Tst_Block : public CZT_Logic_Control {
public:
    // Pins and parameters come from the test that builds the block, through declare_pin() and
    // declare_parameter() on the base. The constructor adds none, so a block starts with what the
    // record it is given already holds.
    Tst_Block(CZT_Logic_Control_Container *c, const ZT_LOGIC_Control &r) : CZT_Logic_Control(c, r) {}
    QString help_page_name() override { return QString(); }
    using CZT_Logic_Control::m_font;
};

// The raster and the play flag as the test sets them.
using Raster_Host = Logic_Test_Host;

// Flattens the parameter list to "value|name;" per entry, so that one comparison covers count,
// order and both fields. An entry without a name still shows: value 63 reads "63|;".
QByteArray param_text(const ZT_LOGIC_Control &r)
{
    QByteArray s;
    for (const auto &p : r.m_list_param)
        s += p.m_str_value + "|" + p.m_str_name + ";";
    return s;
}

} // namespace

// The tests drive real block widgets on a canvas and read back their record, geometry, tooltip or
// pixels. A test that depends on raster or play puts a host of its own on the stack and registers
// it with set_logic_host() before it makes blocks.
class Tst_Block_Base : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function and each data row. The hosts are locals of the tests, so the
    // global pointer must not keep the address of one that has gone out of scope.
    void cleanup() { set_logic_host(nullptr); }
    void declarations();
    void declarations_past_the_record_limits();
    void text_functions_data();
    void text_functions();
    void pitch_with_raster_data();
    void pitch_with_raster();
    void raster_helpers();
    void block_sizes_data();
    void block_sizes();
    void geometry_clamps_and_grows_canvas();
    void tooltips_data();
    void tooltips();
    void tooltip_set_only_on_change();
    void painting();
    void long_name_drawn_whole_data();
    void long_name_drawn_whole();
};

// Covers both ways a declaration can meet a record: over values that are already stored, and on an
// empty record where the entries have to be made first.
void Tst_Block_Base::declarations()
{
    CZT_Logic_Control_Container canvas(nullptr, nullptr, nullptr);
    ZT_LOGIC_Control r = lt::block(100, 0, 0, "{p}");
    // Five stored values, 60 to 64, without names. Only the first three get declared below, which
    // shows that surplus entries stay as they are.
    for (int i = 0; i < 5; ++i) {
        ZT_LOGIC_Control::_param p;
        p.m_str_value = QByteArray::number(60 + i);
        r.m_list_param.append(p);
    }
    Tst_Block b(&canvas, r);
    // The default "1" loses against the stored "60". Over an existing entry a declaration supplies
    // the name and leaves the value alone.
    QVERIFY(b.declare_parameter(0, QStringLiteral("Zeitbasis"), QStringLiteral("1")));
    QVERIFY(b.declare_parameter(1, QStringLiteral("B"), QStringLiteral("x")));
    QVERIFY(b.declare_parameter(2, QStringLiteral("C"), QStringLiteral("y")));
    QCOMPARE(param_text(b.record()), QByteArray("60|Zeitbasis;61|B;62|C;63|;64|;"));
    QCOMPARE(b.param_value(4), QStringLiteral("64"));
    // Index 5 is one past the five entries: reading gives an empty text, and the write that
    // follows has to cope with the missing entry too.
    QCOMPARE(b.param_value(5), QString());
    b.set_param_value(5, QStringLiteral("z"));
    // Values are kept as UTF-8 bytes, so the single character becomes the two bytes c3 a4.
    b.set_param_value(1, QStringLiteral("ä"));
    QCOMPARE(b.record().m_list_param[1].m_str_value, QByteArray("\xc3\xa4"));

    Tst_Block e(&canvas, lt::block(100, 0, 0, "{p}"));
    // Declared out of order on purpose. Declaring index 2 first makes entries 0 to 2, all with the
    // default "3". The later calls for 0 and 1 then find a value in place and add only their
    // names, hence "3|Eins" and not "1|Eins".
    e.declare_parameter(2, QStringLiteral("Drei"), QStringLiteral("3"));
    e.declare_parameter(0, QStringLiteral("Eins"), QStringLiteral("1"));
    e.declare_parameter(1, QStringLiteral("Zwei"), QStringLiteral("2"));
    QCOMPARE(param_text(e.record()), QByteArray("3|Eins;3|Zwei;3|Drei;"));

    // Side 1 is the outputs, side 0 the inputs. Declaring pin 3 on an empty side makes four pins;
    // the three before it exist with empty labels until they are declared themselves.
    QVERIFY(e.declare_pin(1, 3, QStringLiteral("A4"), QStringLiteral("Ausgang 4")));
    QCOMPARE(e.record().m_list_io_output.size(), 4);
    QCOMPARE(e.record().m_list_io_output[0].m_str_label_short, QByteArray());
    QCOMPARE(e.record().m_list_io_output[3].m_str_label_long, QByteArray("Ausgang 4"));
    QCOMPARE(e.record().m_list_io_output[3].io.m_data_typ, 1);
    // A side other than 0 or 1 is refused, and the refusal must leave no pin behind, which the
    // input count of 0 confirms.
    QVERIFY(!e.declare_pin(2, 0, QStringLiteral("X"), QString()));
    QVERIFY(!e.declare_pin(-1, 0, QStringLiteral("X"), QString()));
    QCOMPARE(e.record().m_list_io_input.size(), 0);

    // A stored link survives its declaration.
    ZT_LOGIC_Control linked = lt::block(50, 0, 0, "{p}");
    // The pin carries an address, a comment and a value before the block exists. Declaring it may
    // set the labels but must not reset any of the three.
    ZT_LOGIC_Control::_io pin;
    pin.io = ZT_Addr_Db(1, 2, 3, "Licht", 1);
    pin.m_value = 5;
    linked.m_list_io_input.append(pin);
    Tst_Block l(&canvas, linked);
    l.declare_pin(0, 0, QStringLiteral("E1"), QStringLiteral("Eingang"));
    QCOMPARE(l.record().m_list_io_input[0].io.address(), ZT_Addr(1, 2, 3));
    QCOMPARE(l.record().m_list_io_input[0].io.m_str_comment, QByteArray("Licht"));
    QCOMPARE(l.record().m_list_io_input[0].m_value, 5.0);
    QCOMPARE(l.linked_addresses(), QList<ZT_Addr>() << ZT_Addr(1, 2, 3));
}

// The limits are 128 pins on a side and 64 parameters. The highest valid index fills the list up
// to the limit in a single call, and one more is refused.
void Tst_Block_Base::declarations_past_the_record_limits()
{
    CZT_Logic_Control_Container canvas(nullptr, nullptr, nullptr);
    Tst_Block b(&canvas, lt::block(50, 0, 0, "{p}"));
    QVERIFY(b.declare_pin(0, 127, QStringLiteral("E"), QString()));
    QVERIFY(!b.declare_pin(0, 128, QStringLiteral("E"), QString()));
    // A far too large index must be turned down before the list grows: the outputs still count 0
    // afterwards.
    QVERIFY(!b.declare_pin(1, 100000, QStringLiteral("A"), QString()));
    QVERIFY(b.declare_parameter(63, QStringLiteral("P"), QStringLiteral("0")));
    QVERIFY(!b.declare_parameter(64, QStringLiteral("P"), QStringLiteral("0")));
    QCOMPARE(b.record().m_list_io_input.size(), 128);
    QCOMPARE(b.record().m_list_io_output.size(), 0);
    QCOMPARE(b.record().m_list_param.size(), 64);
    // What is declared the record reads back in full.
    ZT_LOGIC_Control copy = b.record();
    // Goes through the text form and back. If a declaration could exceed what reading accepts, the
    // sizes would differ here and a saved block would lose entries.
    const ZT_LOGIC_Control back(copy.serialize());
    QCOMPARE(back.m_list_io_input.size(), 128);
    QCOMPARE(back.m_list_param.size(), 64);
}

// Rows name the function to call in the first column. Backslashes are doubled in the literals, so
// "\\n" is the two characters backslash and n, not a line break.
void Tst_Block_Base::text_functions_data()
{
    QTest::addColumn<QString>("fn");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("file kuehl") << "file" << QString::fromUtf8("Heiz-Kühlkurve") << "heiz_kuehlkurve";
    // Four separators in a row give four underscores; runs are not merged into one.
    QTest::newRow("file each sep") << "file" << " =-:" << "____";
    // Umlauts are spelled out with a following e and ß as ss, in lower case: Ö gives oe, Ü ue, Ä
    // ae. The ampersand and the backslash each become an underscore.
    QTest::newRow("file umlauts") << "file" << QString::fromUtf8("ÖlÜbÄrgerß&a\\b") << "oeluebaergerss_a_b";
    QTest::newRow("file slash") << "file" << "Zähler/Tag" << "zaehler_tag";
    QTest::newRow("unescape") << "unescape" << "a\\nb\\tc" << "a\nb\tc";
    QTest::newRow("paren std") << "paren" << QString::fromUtf8("Ausführung bei Änderung (Standard)") << "Standard";
    QTest::newRow("paren none") << "paren" << "ohne Klammern" << "ohne Klammern";
    // The closing parenthesis stands before the opening one, so the text runs from the opening one
    // to the end: "cd". With no closing one at all, as in the next row, the input comes back
    // whole.
    QTest::newRow("paren reversed") << "paren" << "a)b(cd" << "cd";
    QTest::newRow("paren only open") << "paren" << "a(b" << "a(b";
    QTest::newRow("paren unescaped") << "paren" << "x\\n(y)" << "y";
}

// Any function name other than "file" and "unescape" ends in text_in_parentheses(), so a new
// function needs a branch here as well as rows.
void Tst_Block_Base::text_functions()
{
    QFETCH(QString, fn);
    QFETCH(QString, in);
    QFETCH(QString, out);
    if (fn == QLatin1String("file"))
        QCOMPARE(to_file_name(in), out);
    else if (fn == QLatin1String("unescape"))
        QCOMPARE(unescape_logic_text(in), out);
    else
        QCOMPARE(text_in_parentheses(in), out);
}

// The pitch has a floor of 16, and a switched-on raster can raise it: a view step of 24 gives 24,
// a step of 20 gives 20, and a step of 0 leaves 16. The move step of 0 in two rows must not pull
// the pitch down.
void Tst_Block_Base::pitch_with_raster_data()
{
    QTest::addColumn<int>("point_size");
    QTest::addColumn<int>("on");
    QTest::addColumn<int>("move");
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("pitch");
    // Tiny fonts measure below 16.
    QTest::newRow("tiny, off") << 1 << 0 << 8 << 16 << 16;
    QTest::newRow("tiny, move 0") << 1 << 1 << 0 << 0 << 16;
    QTest::newRow("tiny, view 24") << 1 << 1 << 8 << 24 << 24;
    QTest::newRow("tiny, move 0 view 20") << 1 << 1 << 0 << 20 << 20;
}

void Tst_Block_Base::pitch_with_raster()
{
    QFETCH(int, point_size);
    QFETCH(int, on);
    QFETCH(int, move);
    QFETCH(int, view);
    QFETCH(int, pitch);
    Raster_Host host;
    host.on = on;
    host.move = move;
    host.view = view;
    // The host has to be in place before relayout(), because the pitch depends on its raster
    // values.
    set_logic_host(&host);
    CZT_Logic_Control_Container canvas(nullptr, nullptr, nullptr);
    Tst_Block b(&canvas, lt::block(50, 0, 0, "{p}"));
    b.m_font.setPointSize(point_size);
    // In QFont the size set last counts. At one pixel the font's own measure stays far below 16,
    // so the result can only come from the floor or the raster.
    b.m_font.setPixelSize(1);
    b.relayout();
    QCOMPARE(b.pitch(), pitch);
}

void Tst_Block_Base::raster_helpers()
{
    struct Case {
        int v, step, out;
    };
    // Snapping goes down to a multiple of the step and not to the nearest one: 21 with step 8
    // gives 16 although 24 is closer. A step of 0 or below leaves the value unchanged, which also
    // avoids a division by zero.
    const Case cases[] = {{37, 8, 32}, {21, 8, 16}, {19, 8, 16}, {25, 8, 24}, {19, 10, 10}, {37, 0, 37}, {5, -3, 5}};
    for (const Case &c : cases)
        QCOMPARE(logic_raster_snap(c.v, c.step), c.out);
    // Dots begin one step in from the edge, not at 0. In 100 by 50 with step 16 they stand at x 16
    // to 96, which is 6, and at y 16 to 48, which is 3, together 18.
    QCOMPARE(logic_raster_dot_count(QSize(100, 50), 16), 6LL * 3);
    QCOMPARE(logic_raster_dot_count(QSize(100, 50), 0), 0LL);
    QCOMPARE(logic_raster_dot_count(QSize(100, 50), -4), 0LL);
    // The dot at 32 still lies inside 33 pixels, so 16 and 32 count on both axes: 2 * 2 = 4.
    QCOMPARE(logic_raster_dot_count(QSize(33, 33), 16), 4LL);
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        // The painter has its own scope so that it ends before the image is read. The call with
        // step 0 must draw nothing and must not loop forever.
        QPainter p(&img);
        paint_logic_raster(p, img.size(), 0, Qt::black);
        paint_logic_raster(p, img.size(), 16, Qt::black);
    }
    // Counting the pixels ties the painting to the count function: 40 by 40 has dots at 16 and 32
    // on both axes, so 4. Dots along x = 0 or y = 0 would make it 9.
    int black = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (img.pixel(x, y) == qRgb(0, 0, 0))
                ++black;
    QCOMPARE(black, 4);
    QCOMPARE(img.pixel(16, 32), qRgb(0, 0, 0));
    // An exposed rectangle: the same dots inside it, none outside.
    QImage whole(200, 120, QImage::Format_RGB32);
    whole.fill(Qt::white);
    {
        QPainter p(&whole);
        paint_logic_raster(p, whole.size(), 8, Qt::black);
    }
    // The rectangles cover a start off the grid, a corner that ends before the first dot at 8, one
    // that reaches past the image, and a single pixel at (64, 40) that is exactly one dot.
    const QRect rects[] = {QRect(17, 9, 50, 31), QRect(0, 0, 8, 8), QRect(150, 100, 100, 100), QRect(64, 40, 1, 1)};
    for (const QRect &exposed : rects) {
        QImage part(whole.size(), QImage::Format_RGB32);
        part.fill(Qt::white);
        {
            QPainter p(&part);
            paint_logic_raster(p, part.size(), 8, Qt::black, exposed);
        }
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                QCOMPARE(part.pixel(x, y), exposed.contains(x, y) ? whole.pixel(x, y) : qRgb(255, 255, 255));
    }
}

// With a pitch of 16, an ordinary block is as high as its fuller side plus two rows: 3 pins give
// (3 + 2) * 16 = 80, 4 give 96, none gives 32. Its width is the page's setting times the pitch but
// at least 160, so 12 gives 192 and 3 gives 160. Type 53 is 96 wide and has only its pin rows: 3
// give 48.
void Tst_Block_Base::block_sizes_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("outputs");
    QTest::addColumn<int>("size_logic");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("UND 3/1") << 50 << 3 << 1 << 10 << 160 << 80;
    QTest::newRow("inverter 1/1") << 53 << 1 << 1 << 10 << 96 << 16;
    QTest::newRow("inverter 3/3") << 53 << 3 << 3 << 10 << 96 << 48;
    QTest::newRow("page width 12") << 50 << 2 << 4 << 12 << 192 << 96;
    QTest::newRow("page width 3") << 50 << 0 << 0 << 3 << 160 << 32;
}

void Tst_Block_Base::block_sizes()
{
    QFETCH(int, typ);
    QFETCH(int, inputs);
    QFETCH(int, outputs);
    QFETCH(int, size_logic);
    QFETCH(int, width);
    QFETCH(int, height);
    Raster_Host host;
    set_logic_host(&host);
    ZT_LOGIC_Page page = lt::page("P", 0);
    page.m_size_logic = size_logic;
    CZT_Logic_Control_Container canvas(nullptr, nullptr, &page);
    Tst_Block b(&canvas, lt::block(typ, 0, 0, page.m_str_guid));
    for (int i = 0; i < inputs; ++i)
        b.declare_pin(0, unsigned(i), QStringLiteral("E%1").arg(i + 1), QString());
    for (int i = 0; i < outputs; ++i)
        b.declare_pin(1, unsigned(i), QStringLiteral("A%1").arg(i + 1), QString());
    b.relayout();
    QCOMPARE(b.pitch(), 16);
    QCOMPARE(b.size(), QSize(width, height));
    QCOMPARE(b.input_rects().size(), inputs);
    QCOMPARE(b.output_rects().size(), outputs);
    // Ordinary blocks keep one row above the pins, so the first pin starts at 16; type 53 starts
    // at 0.
    const int y0 = typ == 53 ? 0 : 16;
    if (inputs)
        QCOMPARE(b.input_rects().last(), QRectF(0, y0 + (inputs - 1) * 16, 16, 16));
    if (outputs)
        QCOMPARE(b.output_rects().first(), QRectF(width - 16, y0, 16, 16));
    // Two pixels inside the first row is a hit on pin 0. The same point on a side without pins
    // must give -1 and not an index into an empty list.
    QCOMPARE(b.input_pin_at(QPoint(2, y0 + 2)), inputs ? 0 : -1);
    QCOMPARE(b.output_pin_at(QPoint(width - 2, y0 + 2)), outputs ? 0 : -1);
}

void Tst_Block_Base::geometry_clamps_and_grows_canvas()
{
    Raster_Host host;
    set_logic_host(&host);
    ZT_LOGIC_Page page = lt::page("P", 0);
    CZT_Logic_Control_Container_Sv sv(nullptr, nullptr, &page);
    sv.resize(800, 600);
    CZT_Logic_Control_Container *canvas = sv.container();
    canvas->resize(1000, 700);
    // The blocks are locals declared after the canvas, so they are destroyed before it. Keep that
    // order when adding more.
    Tst_Block b(canvas, lt::block(50, -30, 5, page.m_str_guid));
    b.relayout();
    QCOMPARE(b.pos(), QPoint(0, 5));
    // The clamp from -30 to 0 reaches the record too; otherwise a later layout or save would bring
    // the negative position back.
    QCOMPARE(b.record().m_x, 0);
    QCOMPARE(b.record().m_y, 5);
    // The right edge lies at 740 + 160 = 900. The canvas keeps a further 160 beyond it, so its
    // minimum width becomes 1060, past the 1000 it was resized to.
    b.set_block_geometry(740, 10, 160, 80);
    QCOMPARE(canvas->minimumWidth(), 1060);

    // Addition with parameter 1 = 1: the last input takes the first row.
    Tst_Block add(canvas, lt::block(300, 0, 0, page.m_str_guid));
    for (unsigned i = 0; i < 3; ++i)
        add.declare_pin(0, i, QString(), QString());
    // The parameter moves input 2 up to y = 16, and inputs 0 and 1 follow at 32 and 48. The
    // indices into input_rects() stay those of the pins; only the rows change.
    add.declare_parameter(1, QStringLiteral("x"), QStringLiteral("1"));
    add.relayout();
    QCOMPARE(add.input_rects()[0], QRectF(0, 32, 16, 16));
    QCOMPARE(add.input_rects()[1], QRectF(0, 48, 16, 16));
    QCOMPARE(add.input_rects()[2], QRectF(0, 16, 16, 16));

    // A long title widens the block.
    Tst_Block longer(canvas, lt::block(934, 0, 0, page.m_str_guid));
    longer.relayout();
    // The expected width is measured with the block's own font, so the check holds whatever font
    // the platform supplies: the title's length times the width of an underscore, with 160 as the
    // least.
    const int us = QFontMetrics(longer.m_font).horizontalAdvance(QLatin1Char('_'));
    QCOMPARE(longer.width(), std::max(160, longer.type_title().size() * us));
}

// Names, labels and comments come from the user and land in rich text, so their angle brackets and
// ampersands must be escaped, while the tooltip's own tags stay. A hover of -1 asks for the
// block's tooltip, an index for that input's.
void Tst_Block_Base::tooltips_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("comment");
    QTest::addColumn<int>("activ");
    QTest::addColumn<int>("hover");
    QTest::addColumn<QString>("tip");
    QTest::newRow("block") << QByteArray("Flur") << QByteArray() << 1 << -1 << "<b>UND</b><br>Flur";
    QTest::newRow("block <b>") << QByteArray("<b>fett</b> & co") << QByteArray() << 1 << -1
                               << "<b>UND</b><br>&lt;b&gt;fett&lt;/b&gt; &amp; co";
    QTest::newRow("deactivated") << QByteArray("x") << QByteArray() << 0 << -1 << "<b>UND</b><br>x\nDeaktiviert";
    // A pin with an address shows the address, and its comment does not appear. The value 1.5 is
    // printed with six decimals.
    QTest::newRow("pin address") << QByteArray() << QByteArray("<i>Licht</i>") << 1 << 0
                                 << "<b>Ein &lt;1&gt; (Wert: 1.500000)</b><br>1/2/3<br>";
    // Input 1 has no address, so its comment stands in the address's place, escaped.
    QTest::newRow("pin link") << QByteArray() << QByteArray("_@ac_{1<2}") << 1 << 1
                              << "<b>Zwei (Wert: 0.000000)</b><br>_@ac_{1&lt;2}<br>";
}

void Tst_Block_Base::tooltips()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, comment);
    QFETCH(int, activ);
    QFETCH(int, hover);
    QFETCH(QString, tip);
    CZT_Logic_Control_Container canvas(nullptr, nullptr, nullptr);
    ZT_LOGIC_Control r = lt::block(50, 0, 0, "{p}", name);
    r.m_activ = activ;
    ZT_LOGIC_Control::_io a;
    a.io = ZT_Addr_Db(1, 2, 3, comment, 1);
    a.m_value = 1.5;
    r.m_list_io_input.append(a);
    ZT_LOGIC_Control::_io c;
    c.io.m_str_comment = comment;
    r.m_list_io_input.append(c);
    Tst_Block b(&canvas, r);
    // The pins come with the record; declaring them adds the long labels that the tooltip shows.
    b.declare_pin(0, 0, QStringLiteral("E1"), QStringLiteral("Ein <1>"));
    b.declare_pin(0, 1, QStringLiteral("E2"), QStringLiteral("Zwei"));
    b.set_hovered_pins(hover, -1);
    // refresh_tooltip() both returns the text and sets it on the widget, and the two must agree.
    QCOMPARE(b.refresh_tooltip(), tip);
    QCOMPARE(b.toolTip(), tip);
}

void Tst_Block_Base::tooltip_set_only_on_change()
{
    CZT_Logic_Control_Container canvas(nullptr, nullptr, nullptr);
    Tst_Block b(&canvas, lt::block(50, 0, 0, "{p}", "A"));
    b.refresh_tooltip();
    // A foreign text makes a needless set visible. The block's state has not changed since the
    // first refresh, so the second must not call setToolTip() and "other" stays.
    b.setToolTip(QStringLiteral("other"));
    b.refresh_tooltip();
    QCOMPARE(b.toolTip(), QStringLiteral("other"));
}

void Tst_Block_Base::painting()
{
    Raster_Host host;
    set_logic_host(&host);
    lt::Test_Blocks blocks;
    ZT_LOGIC_Page page = lt::page("P", 0);
    CZT_Logic_Control_Container canvas(nullptr, nullptr, &page);
    canvas.resize(600, 200);
    ZT_LOGIC_Control r = lt::block(50, 10, 10, page.m_str_guid, "Flur");
    ZT_LOGIC_Control::_io on;
    on.io = ZT_Addr_Db(1, 0, 1, "Licht", 1);
    on.m_value = 1;
    r.m_list_io_input.append(on);
    CZT_Logic_Control *b = canvas.create_logic_control(&r);
    ZT_LOGIC_Control cmp_r = lt::block(204, 200, 10, page.m_str_guid);
    ZT_LOGIC_Control::_param p;
    p.m_str_value = "7";
    cmp_r.m_list_param = {p, p, p};
    CZT_Logic_Control *cmp = canvas.create_logic_control(&cmp_r);
    ZT_LOGIC_Control cmp2_r = cmp_r;
    cmp2_r.m_x = 400;
    // The two comparison blocks differ only in their third parameter and their position, so a
    // difference between their images can come from that parameter alone.
    cmp2_r.m_list_param[2].m_str_value = "Text";
    CZT_Logic_Control *cmp2 = canvas.create_logic_control(&cmp2_r);

    // grab() renders the widget anew, so a change of the play flag or the hover shows without an
    // explicit update.
    const auto pixel_of = [](CZT_Logic_Control *w, QPoint at) { return w->grab().toImage().pixel(at); };
    const QPoint pin0 = b->input_rects()[0].center().toPoint();
    // The pin is linked and has the value 1, yet it stays grey while play is off. Values are
    // coloured only during play, as the next two lines show with green.
    QCOMPARE(pixel_of(b, pin0), qRgb(0xa0, 0xa0, 0xa4));
    host.play_on = true;
    QCOMPARE(pixel_of(b, pin0), qRgb(0x00, 0xff, 0x00));
    const QPoint pin1 = b->input_rects()[1].center().toPoint();
    // Input 1 carries no address, so it stays grey even during play.
    QCOMPARE(pixel_of(b, pin1), qRgb(0xa0, 0xa0, 0xa4));
    // Yellow marks the pin under an address drag. It needs no link, since this is the pin that is
    // about to get one.
    b->set_drop_target(true);
    b->set_hovered_pins(1, -1);
    QCOMPARE(pixel_of(b, pin1), qRgb(0xff, 0xff, 0x00));

    // Operator 7 draws nothing, a text draws "=": the middle differs.
    const QImage i7 = cmp->grab().toImage();
    const QImage it = cmp2->grab().toImage();
    QVERIFY(i7 != it);
    QVERIFY(ot::screenshot(&canvas, QStringLiteral("block_painting/block_painting")));
}

void Tst_Block_Base::long_name_drawn_whole_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("one line") << "Licht bei Bewegung in der Nacht";
    // This row holds the two characters backslash and n, as a stored name can, while the next one
    // has a real line break. Both must end up as two lines.
    QTest::newRow("long second line") << "Flur\\nLicht bei Bewegung in der Nacht";
    QTest::newRow("two long lines") << "Licht bei Bewegung in der Nacht\nRollo Süd bei Sonne und Wind";
    QTest::newRow("short") << "Flur";
}

// A name wider than its block is drawn whole, each line centred in the
// name's area: what reaches past the block is not seen, nothing is cut or
// replaced. The block paints as one without a name with the whole name
// drawn over it.
void Tst_Block_Base::long_name_drawn_whole()
{
    QFETCH(QString, name);
    Raster_Host host;
    set_logic_host(&host);
    lt::Test_Blocks blocks;
    ZT_LOGIC_Page page = lt::page("P", 0);
    CZT_Logic_Control_Container canvas(nullptr, nullptr, &page);
    canvas.resize(600, 200);
    ZT_LOGIC_Control r = lt::block(50, 10, 10, page.m_str_guid, name.toUtf8());
    Tst_Block b(&canvas, r);
    // Painted once first: the block lays itself out for the paint.
    b.grab();
    // The comparison is pixel by pixel, so the expected image has to use the block's own size,
    // font, pen colour and antialiasing.
    const QImage got = b.grab().toImage();
    ZT_LOGIC_Control bare = r;
    // Only the name is removed. Frame, title and pins stay the same in both blocks and cancel out
    // in the comparison.
    bare.m_str_name.clear();
    Tst_Block reference(&canvas, bare);
    reference.grab();
    QCOMPARE(reference.size(), b.size());
    QImage want = reference.grab().toImage();
    const int p = b.pitch();
    QFont f = b.m_font;
    f.setFamily(QStringLiteral("Arial"));
    // Seven tenths of the pitch, cut to a whole number: a pitch of 16 gives 11 pixels.
    f.setPixelSize(std::max(1, int(0.7 * p)));
    const QString lines = QString(name).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    {
        QPainter painter(&want);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(f);
        painter.setPen(QColor(0xa4, 0xa4, 0xff));
        // The name's area starts two pitches in from the left and one row down, and leaves two
        // pitches free on the right. With a width of 160 and a pitch of 16 it is 160 - 64 = 96
        // pixels wide.
        painter.drawText(QRect(2 * p, p, b.width() - 4 * p, b.height()), Qt::AlignHCenter | Qt::AlignTop, lines);
    }
    // Guards the row itself: if the first line fitted its area, the case would pass without
    // testing a name that is too wide.
    if (name.startsWith(QLatin1String("Licht")))
        QVERIFY(QFontMetrics(f).horizontalAdvance(lines.section(QLatin1Char('\n'), 0, 0)) > b.width() - 4 * p);
    QVERIFY2(got == want, qPrintable(lines));
    b.move(10, 10);
    // Both blocks stand at the same place on the canvas, so the nameless one is hidden to keep it
    // out of the picture.
    reference.hide();
    QVERIFY(ot::screenshot(&canvas, QStringLiteral("block_names/block_name_") + QTest::currentDataTag()));
}

TARNO_TEST_MAIN(Tst_Block_Base)
#include "tst_block.moc"
