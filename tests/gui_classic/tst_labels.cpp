// Classic labels against the fake controller: the text label's look, the
// value label's texts by format, factor, offset and data type, and the
// value-chosen label's entries; all of them let presses through in play
// mode.
#include "gui_classic/classic_test_support.h"

#include <cfloat>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/classic/zt_gui_control_label.h"
#include "gui/classic/zt_gui_control_label_var_text.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "support/test_registry.h"

using namespace tiles_test;
using namespace classic_test;

namespace {

// The tests that feed a value register the same three numbers through add_addr before building the
// control, so a change here has to be made in those calls too.
const ZT_Addr k_value_addr(2, 1, 1);

// "index=value" overrides of a record's parameters.
void set_params(ZT_GUI_Control &r, const QStringList &overrides)
{
    // Each override is split at its first '=', so the value may itself contain one, and "1=" sets
    // parameter 1 to an empty text. An entry needs the '=' because the index is read from what
    // stands before it.
    for (const QString &o : overrides) {
        const int eq = o.indexOf(QLatin1Char('='));
        set_param(r, o.left(eq).toInt(), o.mid(eq + 1).toUtf8());
    }
}

} // namespace

// Qt Test pairs a slot with the slot of the same name plus "_data" and calls it once per row.
// QFETCH finds a column by name and type, so both must match the addColumn call.
class Tst_Labels : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test, so the classic classes are registered by the time a test
    // looks one up by type number.
    void initTestCase() { register_classic_controls(); }
    void factory_rows_data();
    void factory_rows();
    void unknown_type_keeps_record();
    void text_label_looks_data();
    void text_label_looks();
    void value_texts_data();
    void value_texts();
    void value_right();
    void var_text_table_data();
    void var_text_table();
    void var_text_on_off();
    void var_text_frame();
    void display_only_data();
    void display_only();
    void tap_reaches_control_beneath_data();
    void tap_reaches_control_beneath();
    void dropped_names();
    void property_rows();
    void pixel_readers_data();
    void pixel_readers();
    void number_limits_data();
    void number_limits();
};

void Tst_Labels::factory_rows_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("help");
    // Types 0, 10 and 12 share one class and one help page. The record still has to keep its own
    // number, which the test checks separately.
    QTest::newRow("0") << 0 << "CZT_Gui_Control_Label_Text" << "zt-gui-anzeige-statischer-text.html";
    QTest::newRow("1") << 1 << "CZT_Gui_Control_Label_Value" << "zt-gui-anzeige-wertanzeige.html";
    QTest::newRow("10") << 10 << "CZT_Gui_Control_Label_Text" << "zt-gui-anzeige-statischer-text.html";
    QTest::newRow("12") << 12 << "CZT_Gui_Control_Label_Text" << "zt-gui-anzeige-statischer-text.html";
    QTest::newRow("14") << 14 << "CZT_Gui_Control_Image" << "zt-gui-anzeige-grafik-anzeige-statisch.html";
    QTest::newRow("15") << 15 << "CZT_Gui_Control_Image_OnOff" << "zt-gui-anzeige-grafik-anzeige-ein-aus.html";
    QTest::newRow("17") << 17 << "CZT_Gui_Control_Form" << "zt-gui-anzeige-form.html";
    QTest::newRow("18") << 18 << "CZT_Gui_Control_Label_Var_Text" << "zt-gui-anzeige-wert-meldung.html";
}

void Tst_Labels::factory_rows()
{
    QFETCH(int, typ);
    QFETCH(QString, cls);
    QFETCH(QString, help);
    Tile_World world;
    ZT_Gui_Control_Maker maker = gui_control_maker(typ);
    // QVERIFY leaves the test function on failure, so an unregistered type is reported here and
    // the empty maker is not called on the next line.
    QVERIFY(maker);
    // The control is declared after the world and is therefore destroyed before it, while the page
    // it was built on still exists. The other tests keep the same order.
    std::unique_ptr<CZT_Gui_Control> c(maker(world.page(), tile_record(typ, 100, 40)));
    QCOMPARE(QString::fromLatin1(c->metaObject()->className()), cls);
    QCOMPARE(c->help_page(), help);
    QCOMPARE(c->m_record.m_typ, typ);
}

// An id without a class is kept as it is, not rewritten to a text label.
void Tst_Labels::unknown_type_keeps_record()
{
    Tile_World world;
    ZT_GUI_Control r = tile_record(9999, 100, 40);
    set_param(r, 0, "eigen");
    set_param(r, 3, "123");
    CZT_Gui_Control *c = world.page()->create_control(r, false);
    // The test owns the created control from here on, so it is deleted even when a check below
    // returns early.
    std::unique_ptr<CZT_Gui_Control> owned(c);
    QVERIFY(qobject_cast<CZT_Gui_Control_Placeholder *>(c));
    QCOMPARE(c->m_record.m_typ, 9999);
    QCOMPARE(c->get_param(0), QStringLiteral("eigen"));
    QCOMPARE(c->get_param(3), QStringLiteral("123"));
    // Parameters 0 and 3 were set, which makes four slots. A size of 4 shows that the placeholder
    // added no default parameters of its own.
    QCOMPARE(c->m_record.m_list_param.size(), 4);
}

void Tst_Labels::text_label_looks_data()
{
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<int>("transparenz");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("edge");   // pixel (1, h/2)
    QTest::addColumn<QString>("inside"); // pixel (8, h/2)
    QTest::newRow("defaults") << QStringList() << 100 << "Text" << "#191919" << "#191919";
    // A line of 5 lying fully inside covers x 0 to 4 and 95 to 99 of the 100 pixels. The samples
    // at 1 and 98 are therefore red, and the one at 8 is already fill.
    QTest::newRow("line 5 inside the control")
        << QStringList{"1=5", "4=FF0000", "3=0000FF"} << 100 << "Text" << "#ff0000" << "#0000ff";
    // The doubled backslashes put a literal backslash and letter into the parameter. The label
    // turns them into a line feed and a tab for display only.
    QTest::newRow("escapes") << QStringList{"0=a\\nb\\tc"} << 100 << "a\nb\tc" << "#191919" << "#191919";
    QTest::newRow("bad colour black") << QStringList{"3=xyz"} << 100 << "Text" << "#000000" << "#000000";
    // No fill, no line: the page shows through.
    QTest::newRow("transparent, no line") << QStringList{"3=FF0000"} << 0 << "Text" << "#000000" << "#000000";
}

void Tst_Labels::text_label_looks()
{
    QFETCH(QStringList, params);
    QFETCH(int, transparenz);
    QFETCH(QString, text);
    QFETCH(QString, edge);
    QFETCH(QString, inside);
    Tile_World world;
    // The row with transparency 0 expects black at all sampled points, and that black is the page
    // colour set here.
    world.m_sv->set_background_color(Qt::black);
    ZT_GUI_Control r = tile_record(0, 100, 40);
    r.m_transparenz = transparenz;
    set_params(r, params);
    CZT_Gui_Control_Label_Text l(world.page(), r);
    l.apply_properties();
    l.show();
    QCOMPARE(l.m_str_text, text);
    // texts() hands out the parameter as stored, with escapes unresolved, whereas m_str_text above
    // holds the resolved form.
    QCOMPARE(l.texts(), QStringList{l.get_param(0)});
    const QImage img = render(&l);
    // y = 20 is half of the height 40. x = 98 mirrors x = 1 on the right side, so a line drawn on
    // one side alone would fail.
    QCOMPARE(rgb(img, 1, 20), edge);
    QCOMPARE(rgb(img, 98, 20), edge);
    QCOMPARE(rgb(img, 8, 20), inside);
}

void Tst_Labels::value_texts_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<QString>("shown");
    // The byte 215 has its top bit set. Read as unsigned and multiplied by 0.1 it gives the 21.5
    // expected below; read as signed it would be -41.
    const QByteArray b42(1, char(42)), b215(1, char(215));
    QTest::newRow("defaults, 42") << 14 << b42 << QStringList() << "Wert: 42%";
    QTest::newRow("%.1f x 0.1, 215") << 14 << b215 << QStringList{"1=%.1f", "2=0.1"} << "Wert: 21.5";
    // A factor of 0 counts as no factor: 42 stays 42 and does not become 0.
    QTest::newRow("factor 0 unmultiplied") << 14 << b42 << QStringList{"1=%d", "2=0"} << "Wert: 42";
    // The offset is added before the factor is applied: (21 + 1) * 10 = 220. The other order would
    // give 211.
    QTest::newRow("offset 1, factor 10") << 14 << QByteArray(1, char(21)) << QStringList{"2=10", "3=1"} << "Wert: 220%";
    // The factor is read from the leading number, so "2x" counts as 2 and 42 becomes 84.
    QTest::newRow("factor leading number") << 14 << b42 << QStringList{"2=2x"} << "Wert: 84%";
    // A format is used only if it fits one number. %s would make a printf-style call treat the
    // number as a pointer, %d%d would read an argument that was not passed, and a huge width would
    // blow up the text. In these three rows the value part stays empty and the prefix remains.
    QTest::newRow("refused %s: prefix alone") << 14 << b42 << QStringList{"1=%s"} << "Wert: ";
    QTest::newRow("refused two numbers") << 14 << b42 << QStringList{"1=%d%d"} << "Wert: ";
    QTest::newRow("refused width") << 14 << b42 << QStringList{"1=%99999d"} << "Wert: ";
    // A format without a percent sign is not printed literally; the plain number takes its place,
    // as it does for an empty format.
    QTest::newRow("no % shows the number") << 14 << b42 << QStringList{"1=Wert"} << "Wert: 42";
    QTest::newRow("empty format") << 14 << b42 << QStringList{"1="} << "Wert: 42";
    // An integer format cuts the fraction off instead of rounding: 21.7 shows as 21, not 22.
    QTest::newRow("float %d") << 9 << float_bytes(21.7f) << QStringList() << "Wert: 21%";
    QTest::newRow("float plain") << 9 << float_bytes(2.5f) << QStringList{"1="} << "Wert: 2.5";
    // All 32 bits set must come out as 4294967295; a signed reading would give -1.
    QTest::newRow("unsigned 32 bit") << 12 << QByteArray("\xff\xff\xff\xff", 4) << QStringList{"1=%u"}
                                     << "Wert: 4294967295";
    QTest::newRow("text") << 15 << QByteArray("Küche") << QStringList() << "Wert: Küche";
    // The length is passed explicitly because the data contains a zero byte, at which a plain C
    // string would end. The hour is in the low five bits of the first byte: 0xe7 & 0x1f = 7. The
    // upper three bits are the weekday and must not leak into the hour, and the minute 5 is padded
    // to two digits.
    QTest::newRow("time, weekday bits") << 3 << QByteArray("\xe7\x05\x00", 3) << QStringList() << "Wert: 7:05";
    // The bytes are day 24, month 12 and year 26, and the two-digit year is shown as 2026.
    QTest::newRow("date") << 4 << QByteArray("\x18\x0c\x1a", 3) << QStringList() << "Wert: 24.12.2026";
    QTest::newRow("translated prefix escapes") << 14 << b42 << QStringList{"0=Ist:\\t"} << "Ist:\t42%";
}

void Tst_Labels::value_texts()
{
    QFETCH(int, typ);
    QFETCH(QByteArray, data);
    QFETCH(QStringList, params);
    QFETCH(QString, shown);
    Tile_World world;
    // The entry starts at 0, so the texts expected by the non-zero rows can only come from the
    // data delivered below.
    world.add_addr(2, 1, 1, "Wert", typ, 0);
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control r = tile_record(1, 160, 40);
    set_addr(r, 0, k_value_addr);
    set_params(r, params);
    CZT_Gui_Control_Label_Value l(world.page(), r);
    l.apply_properties();
    l.show();
    online.m_watched = &l;
    QVERIFY(bus_data(online, k_value_addr, data, typ));
    // Prefix and value are kept as separate strings. Comparing them joined lets a refused format
    // appear as the prefix with nothing after it.
    QCOMPARE(l.m_str_prefix + l.m_str_value, shown);
    // A new apply formats the stored value the same way.
    l.apply_properties();
    QCOMPARE(l.m_str_prefix + l.m_str_value, shown);
    // Showing a value is passive: neither receiving data nor applying the properties may write to
    // the bus.
    QCOMPARE(online.writes_total(), 0);
}

// "Wert rechts": prefix centred, value at the right edge of the text area.
void Tst_Labels::value_right()
{
    Tile_World world;
    world.m_sv->set_background_color(Qt::black);
    // The entry already holds 42, so apply_properties alone has to bring up the value; no data is
    // sent in this test.
    world.add_addr(2, 1, 1, "Wert", 14, 42);
    ZT_GUI_Control r = tile_record(1, 200, 40);
    set_addr(r, 0, k_value_addr);
    // With an empty prefix, the bright pixels counted below belong to the value alone.
    set_param(r, 0, "");
    set_param(r, 6, "000000");
    set_param(r, 10, "1");
    CZT_Gui_Control_Label_Value l(world.page(), r);
    l.apply_properties();
    l.show();
    QCOMPARE(l.m_str_value, QStringLiteral("42%"));
    const QImage img = render(&l);
    // Margin 4 (a tenth of the height): the value ends near x = 196.
    int right = -1, left = 1000;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 40; ++y)
            if (qGray(img.pixel(x, y)) > 128) {
                right = qMax(right, x);
                left = qMin(left, x);
            }
    QVERIFY2(right >= 190 && right < 196, qPrintable(QString::number(right)));
    // The upper bound 196 is the width 200 less the margin 4. Centred text would lie around x =
    // 100, so a left edge beyond 150 shows that the value really moved to the right.
    QVERIFY2(left > 150, qPrintable(QString::number(left)));
}

// The rows rely on the parameter layout: 0 is the frame width, 1 and 2 are text and background for
// an undefined value, and from 10 on each entry takes four slots: text, compare value, background,
// line colour. Entry n starts at 10 + 4 * (n - 1), so "23=3" is the compare value of entry 4.
void Tst_Labels::var_text_table_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bg");
    const QByteArray zero(1, 0);
    QTest::newRow("new control at 0: entry 1, empty") << 14 << zero << QStringList() << "" << "#191919";
    QTest::newRow("0 -> E1") << 14 << zero << QStringList() << "E1" << "#191919";
    // The compare values default to 0 to 15 for entries 1 to 16. 2.5 equals none of them, and
    // there is no rounding to a neighbour, so the undefined text appears.
    QTest::newRow("2.5 undefined") << 9 << float_bytes(2.5f) << QStringList() << "-----" << "#191919";
    QTest::newRow("3.0 matches value text 3") << 9 << float_bytes(3.0f) << QStringList{"23=3", "24=FF0000"}
                                              << "E4" << "#ff0000";
    QTest::newRow("8 -> entry 9") << 14 << QByteArray(1, 8) << QStringList() << "E9" << "#191919";
    QTest::newRow("15 -> entry 16") << 14 << QByteArray(1, 15) << QStringList() << "E16" << "#191919";
    // 16 is one past the highest default compare value 15, so parameters 1 and 2 supply text and
    // background. Escapes in the text are resolved here too.
    QTest::newRow("16 undefined, default colours")
        << 14 << QByteArray(1, 16) << QStringList{"2=00FF00", "1=aus\\n!"} << "aus\n!" << "#00ff00";
    // Parameter 19 is the compare value of entry 3, so entries 2 and 3 both match 1 and the search
    // has to stop at entry 2.
    QTest::newRow("equal entries: lower wins") << 14 << QByteArray(1, 1) << QStringList{"19=1"} << "E2"
                                               << "#191919";
    // "4,5" is not read as a number and counts as 0, not as 4. Entry 1 is moved to 9 first, since
    // it would otherwise match 0 before entry 5 does.
    QTest::newRow("decimal comma reads 0") << 14 << zero << QStringList{"11=9", "27=4,5", "28=0000FF"} << "E5"
                                           << "#0000ff";
    QTest::newRow("entry colours") << 14 << QByteArray(1, 2) << QStringList{"20=FFFF00", "21=000000"} << "E3"
                                   << "#ffff00";
}

void Tst_Labels::var_text_table()
{
    QFETCH(int, typ);
    QFETCH(QByteArray, data);
    QFETCH(QStringList, params);
    QFETCH(QString, text);
    QFETCH(QString, bg);
    Tile_World world;
    world.add_addr(2, 1, 1, "Status", typ, 7);
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control r = tile_record(18, 120, 40);
    set_addr(r, 0, k_value_addr);
    // The row's name decides the setup: a row starting with "new control" keeps the default empty
    // texts, the others get E1 to E16. Renaming that row changes what it tests.
    if (!QByteArray(QTest::currentDataTag()).startsWith("new control"))
        for (int n = 0; n < 16; ++n)
            set_param(r, 10 + 4 * n, "E" + QByteArray::number(n + 1));
    // The row's overrides come after the E texts, so they win where both set the same parameter.
    set_params(r, params);
    CZT_Gui_Control_Label_Var_Text l(world.page(), r);
    l.apply_properties();
    l.show();
    // The address was registered with 7, yet the label still holds 0 after apply_properties. The
    // value changes only with the data delivered below.
    QCOMPARE(l.m_value, 0.0);
    online.m_watched = &l;
    QVERIFY(bus_data(online, k_value_addr, data, typ));
    QCOMPARE(l.chosen().text, text);
    QCOMPARE(l.chosen().color_bg.name(), bg);
    const QImage img = render(&l);
    QCOMPARE(rgb(img, 3, 3), bg);
    QCOMPARE(l.texts().size(), 16);
    // Parameter 70 is the text of entry 16: 10 + 4 * 15.
    QCOMPARE(l.texts().value(15), l.get_param(70));
}

void Tst_Labels::var_text_on_off()
{
    Tile_World world;
    ZT_GUI_Control r = tile_record(18, 120, 40);
    set_param(r, 10, "Aus");
    set_param(r, 14, "Ein");
    CZT_Gui_Control_Label_Var_Text l(world.page(), r);
    l.apply_properties();
    // On and off are treated as the values 1 and 0 and go through the same table, which picks
    // entries 2 and 1 by their default compare values.
    l.set_on_state(true);
    QCOMPARE(l.chosen().text, QStringLiteral("Ein"));
    l.set_on_state(false);
    QCOMPARE(l.chosen().text, QStringLiteral("Aus"));
    // Editing the entries re-evaluates the last value.
    l.m_record.m_list_param[11].m_str_value = "5";
    l.apply_properties();
    QCOMPARE(l.chosen().text, QStringLiteral("-----"));
}

// Frame width 4: two pixels inside the edge show the line colour.
void Tst_Labels::var_text_frame()
{
    Tile_World world;
    ZT_GUI_Control r = tile_record(18, 100, 50);
    set_param(r, 0, "4");
    // Parameter 13 is the line colour of entry 1, which is the chosen entry because the value
    // starts at 0.
    set_param(r, 13, "FF0000");
    CZT_Gui_Control_Label_Var_Text l(world.page(), r);
    l.apply_properties();
    l.show();
    const QImage img = render(&l);
    QCOMPARE(rgb(img, 0, 25), QStringLiteral("#ff0000"));
    QCOMPARE(rgb(img, 1, 25), QStringLiteral("#ff0000"));
    QCOMPARE(rgb(img, 99, 25), QStringLiteral("#ff0000"));
    QCOMPARE(rgb(img, 4, 25), QStringLiteral("#191919"));
}

void Tst_Labels::display_only_data()
{
    QTest::addColumn<int>("typ");
    for (int t : {0, 1, 10, 12, 14, 15, 18})
        QTest::newRow(qPrintable(QString::number(t))) << t;
}

// In play mode presses and drags reach the page, which scrolls; in the
// workbench the base selects.
void Tst_Labels::display_only()
{
    QFETCH(int, typ);
    Tile_World world;
    // The page is made tall so that there is something to scroll when the drag reaches it.
    world.page()->setFixedSize(800, 2000);
    std::unique_ptr<CZT_Gui_Control> c(gui_control_maker(typ)(world.page(), tile_record(typ, 200, 200)));
    c->apply_properties();
    c->show();
    QVERIFY(!press_accepted(c.get(), QPoint(50, 50)));
    QCOMPARE(drag_scroll_over(world, c.get(), 50, 150, 70), 40);
    // The mode is flipped on the existing control, so it has to be looked up at the time of the
    // press, not remembered from creation.
    world.m_host.m_play = false;
    QVERIFY(press_accepted(c.get(), QPoint(50, 50)));
}

void Tst_Labels::tap_reaches_control_beneath_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("play");
    QTest::addColumn<QList<int>>("writes");
    // The address starts at 0, so one tap on the button beneath writes a single 1. In the
    // workbench row the same tap must write nothing.
    for (int t : {0, 1, 14, 15, 17, 18})
        QTest::newRow(qPrintable(QString::number(t))) << t << true << QList<int>{1};
    QTest::newRow("workbench") << 0 << false << QList<int>{};
}

// A tap on a display-only control over a switch button reaches the button.
void Tst_Labels::tap_reaches_control_beneath()
{
    QFETCH(int, typ);
    QFETCH(bool, play);
    QFETCH(QList<int>, writes);
    Tile_World world;
    world.add_addr(1, 1, 1, "Licht", 14, 0);
    world.m_host.m_play = play;
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control b = tile_record(120, 200, 100);
    set_addr(b, 0, ZT_Addr(1, 1, 1));
    std::unique_ptr<CZT_Gui_Control> button(gui_control_maker(120)(world.page(), b));
    button->apply_properties();
    button->show();
    ZT_GUI_Control r = tile_record(typ, 100, 50);
    r.m_x = 50;
    r.m_y = 25;
    // Built after the button on the same page, the label lies above it, since Qt stacks later
    // siblings on top. Swapping the two would let the tap hit the button directly and prove
    // nothing.
    std::unique_ptr<CZT_Gui_Control> c(gui_control_maker(typ)(world.page(), r));
    c->apply_properties();
    c->setGeometry(50, 25, 100, 50);
    c->show();
    // The point is relative to the label: (20, 20) there is (70, 45) on the page.
    gesture(c.get(), Tap, QPoint(20, 20), QPoint(80, 20));
    QCOMPARE(online.writes_to(ZT_Addr(1, 1, 1)), writes);
}

void Tst_Labels::dropped_names()
{
    Tile_World world;
    ZT_Addr_Db *e = world.add_addr(2, 1, 1, "Licht (Küche)", 14, 0);
    e->m_str_comment = "Licht (Küche)";
    CZT_Gui_Control_Label_Text t(world.page(), tile_record(0, 100, 40));
    t.apply_properties();
    // Only the part in brackets is taken over: "Licht (Küche)" becomes "Küche". It goes into the
    // shown text and into parameter 0, so the record keeps it.
    t.take_address_name(e);
    QCOMPARE(t.m_str_text, QStringLiteral("Küche"));
    QCOMPARE(t.get_param(0), QStringLiteral("Küche"));
    CZT_Gui_Control_Label_Value v(world.page(), tile_record(1, 100, 40));
    v.apply_properties();
    v.take_address_name(e);
    QCOMPARE(v.m_str_prefix, QStringLiteral("Küche"));
    // Dropping an entry whose comment is empty must not blank the prefix that is already there.
    e->m_str_comment.clear();
    v.take_address_name(e);
    QCOMPARE(v.m_str_prefix, QStringLiteral("Küche"));
    // The value-chosen label keeps its texts.
    CZT_Gui_Control_Label_Var_Text s(world.page(), tile_record(18, 100, 40));
    s.apply_properties();
    // The comment is filled again so that there is a name the value-chosen label could take; its
    // undefined text and its first entry must stay at their defaults.
    e->m_str_comment = "Licht (Küche)";
    s.take_address_name(e);
    QCOMPARE(s.get_param(1), QStringLiteral("-----"));
    QCOMPARE(s.get_param(10), QString());
}

void Tst_Labels::property_rows()
{
    Tile_World world;
    // Collects the parameter numbers in row order, so the comparisons below check the order of the
    // rows as well as their presence.
    auto params_of = [](const QList<ZT_Property_Row> &rows) {
        QList<int> out;
        for (const ZT_Property_Row &r : rows)
            out << r.param;
        return out;
    };
    CZT_Gui_Control_Label_Text t(world.page(), tile_record(0, 100, 40));
    QCOMPARE(params_of(t.property_rows()), (QList<int>{0, 1, 3, 4, 5, 6}));
    QCOMPARE(t.property_rows()[5].min, 1.0);
    CZT_Gui_Control_Label_Value v(world.page(), tile_record(1, 100, 40));
    QCOMPARE(params_of(v.property_rows()), (QList<int>{0, 4, 6, 7, 11, 8, 9, 1, 2, 3, 10}));
    CZT_Gui_Control_Label_Var_Text s(world.page(), tile_record(18, 100, 40));
    const QList<ZT_Property_Row> rows = s.property_rows();
    // Four general rows are followed by four rows for each of the first eight entries. The last
    // one is 10 + 4 * 7 + 3 = 41. Entries 9 to 16 have no rows here but still exist in the record
    // with caption and default, as parameters 70 and 71 show.
    QCOMPARE(rows.size(), 4 + 32);
    QCOMPARE(rows.first().editor, ZT_Property_Editor::Spinbox);
    QCOMPARE(rows.last().param, 41);
    QCOMPARE(QString::fromUtf8(s.m_record.m_list_param[70].m_str_caption), QStringLiteral("16: Text"));
    QCOMPARE(s.get_param(71), QStringLiteral("15"));
}

// The columns set four readers side by side. The two pixel readers need the whole text to be a
// number and limit it to 65536 either way, one cutting the fraction and one keeping it. The
// leading reader takes the integer at the start, and the float reader is limited only by the range
// of float.
void Tst_Labels::pixel_readers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<double>("pixels_f");
    QTest::addColumn<int>("leading");
    QTest::addColumn<float>("whole_float");
    QTest::newRow("plain") << "5" << 5 << 5.0 << 5 << 5.0f;
    QTest::newRow("fraction") << "2.75" << 2 << 2.75 << 2 << 2.75f;
    QTest::newRow("negative fraction") << "-2.75" << -2 << -2.75 << -2 << -2.75f;
    // "4px" separates the readers: those that need the whole text give 0, while the leading one
    // gives 4.
    QTest::newRow("rest: no number") << "4px" << 0 << 0.0 << 4 << 0.0f;
    // The leading reader stops at the 'e' and gives 1, whereas the others read the exponent.
    QTest::newRow("huge") << "1e30" << 65536 << 65536.0 << 1 << 1e30f;
    QTest::newRow("huge digits") << "99999999999" << 65536 << 65536.0 << 65536 << 99999999999.0f;
    // A number too large for float becomes the largest finite float with its sign, not infinity.
    QTest::newRow("beyond float") << "-1e300" << -65536 << -65536.0 << -1 << -FLT_MAX;
    QTest::newRow("nan") << "nan" << 0 << 0.0 << 0 << 0.0f;
}

void Tst_Labels::pixel_readers()
{
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QFETCH(double, pixels_f);
    QFETCH(int, leading);
    QFETCH(float, whole_float);
    QCOMPARE(classic_pixels(text), pixels);
    QCOMPARE(classic_pixels_f(text), pixels_f);
    QCOMPARE(classic_pixels_leading(text), leading);
    QCOMPARE(classic_whole_float(text), whole_float);
}

void Tst_Labels::number_limits_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QStringList>("params");
    // Qt's number parsing accepts "inf" and "nan" as well, so these texts can reach the size
    // calculations as real infinities and NaNs.
    const QStringList huge{"1e30", "-1e30", "1e300", "inf", "nan"};
    // Each pair is a control type and the parameters to try; every one of them is combined with
    // all five texts, for example "17: 9=inf".
    const QList<QPair<int, QList<int>>> numbers = {
        {0, {1, 5, 6}}, {1, {4, 8, 9}}, {18, {0}}, {14, {1}}, {15, {1}}, {17, {9, 10, 15, 16}},
        {100, {4}}, {120, {7}}, {125, {4}}};
    for (const auto &t : numbers)
        for (int p : t.second)
            for (const QString &v : huge)
                QTest::newRow(qPrintable(QStringLiteral("%1: %2=%3").arg(t.first).arg(p).arg(v)))
                    << t.first << QStringList{QStringLiteral("%1=%2").arg(p).arg(v)};
    QTest::newRow("17 arrow at 1e30") << 17 << QStringList{"0=5", "15=1e30"};
    QTest::newRow("17 triangle, line 1e9") << 17 << QStringList{"0=4", "9=1e9"};
}

// Number texts beyond any sensible size neither crash nor hang the paint.
void Tst_Labels::number_limits()
{
    QFETCH(int, typ);
    QFETCH(QStringList, params);
    Tile_World world;
    ZT_GUI_Control r = tile_record(typ, 100, 40);
    set_params(r, params);
    std::unique_ptr<CZT_Gui_Control> c(gui_control_maker(typ)(world.page(), r));
    c->apply_properties();
    c->show();
    // Reaching this comparison is the main point: the paint has returned, and the picture kept the
    // size of the control despite the huge numbers.
    QCOMPARE(render(c.get()).size(), QSize(100, 40));
}

// The generated moc code is included after this because the Q_OBJECT class is declared in a source
// file and not in a header; without it the class would lack its meta-object at link time.
TARNO_TEST_MAIN(Tst_Labels)
#include "tst_labels.moc"
