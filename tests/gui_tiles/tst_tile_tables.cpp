// The operator tiles as data: layouts, frame texts, declarations and
// defaults, property rows, captions from addresses, the factory rows.
#include "tile_test_support.h"

#include "gui/framework/zt_gui_control_factory.h"
#include "gui/framework/zt_gui_border_style.h"
#include "gui/tiles/zt_gui_control_app_dimmer_pm.h"
#include "gui/tiles/zt_gui_control_app_frame.h"
#include "gui/tiles/zt_gui_control_app_schalter.h"
#include "gui/tiles/zt_gui_control_app_seitenwechsel.h"
#include "gui/tiles/zt_gui_control_app_text.h"
#include "gui/tiles/zt_gui_control_app_value.h"
#include "gui/tiles/zt_gui_operator_tiles.h"
#include "gui/tiles/zt_gui_page_target_menu.h"
#include "shell/zt_gui_translator.h"

#include <QTranslator>

#include "support/test_registry.h"

using namespace tiles_test;

namespace {

// x range of a rect as "left..right", "empty" for none.
QString span(const QRect &r)
{
    // A QRect's right edge is left + width - 1, so a rect of width 0 has right one less than left.
    // QRect(0, 0, 0, 40) ends at -1 and reads "empty", while width 1 at 7 reads "7..7". Only the x
    // range is looked at; a rect without height still gives numbers.
    if (r.right() < r.left())
        return QStringLiteral("empty");
    return QStringLiteral("%1..%2").arg(r.left()).arg(r.right());
}

// Makes a tile the way a loaded page does, through the page's create_control, so the type number
// picks the class. Tests that construct a class directly skip that lookup. The record comes by
// value, so the caller's copy keeps its own type.
CZT_Gui_Control_App_Tile *build(CZT_Gui_Control_Container *page, int typ, ZT_GUI_Control r)
{
    r.m_typ = typ;
    CZT_Gui_Control *c = page->create_control(r, true);
    // The cast gives null for a null control and for a control that is no operator tile, so a
    // QVERIFY on the result covers both cases.
    return qobject_cast<CZT_Gui_Control_App_Tile *>(c);
}

// The types that the two caption tests loop over, the same six that have rows in
// factory_rows_data. A further tile type has to be added here as well, or its caption handling
// goes untested.
const int k_tile_types[] = {109, 110, 112, 114, 1119, 1121};

} // namespace

// QtTest pairs each test slot with the slot of the same name plus _data and runs it once per row.
// Tests that need a page create their own Tile_World, so no record or address carries over between
// rows. What does outlive a row is process-wide: the registered tile types, the property page
// builder and installed translators, and the last two are taken back by the tests that set them.
class Tst_Tile_Tables : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this once before the first test. The tests that go through build() rely on the
    // registration, as create_control finds the tile classes by type number.
    void initTestCase() { register_operator_tiles(); }
    void value_layout_data();
    void value_layout();
    void page_change_layout_data();
    void page_change_layout();
    void switch_layout_data();
    void switch_layout();
    void dimmer_layout_data();
    void dimmer_layout();
    void text_caption_rect_data();
    void text_caption_rect();
    void parse_border_style_data();
    void parse_border_style();
    void factory_rows_data();
    void factory_rows();
    void declarations_data();
    void declarations();
    void switch_caption_colour_default_data();
    void switch_caption_colour_default();
    void property_rows_data();
    void property_rows();
    void property_rows_special();
    void property_page_builder_gets_rows();
    void caption_from_address_data();
    void caption_from_address();
    void caption_decoding();
    void value_text_data();
    void value_text();
    void used_images_and_texts();
    void built_in_catalogue_data();
    void built_in_catalogue();
};

// The value tile splits its width in eighths: n for the value, the rest for the text. The rows
// cover reading n from parameter 9, including the limits 1 and 8, and the rounding of the pixel
// ranges.
void Tst_Tile_Tables::value_layout_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<QByteArray>("width_param");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    // An eighth of 100 is 12.5. The text gets 5 * 12.5 = 62.5, cut to 62 pixels (0..61), the value
    // 3 * 12.5 = 37.5, cut to 37 pixels (62..98). Both widths are cut separately, so column 99
    // belongs to neither.
    QTest::newRow("100 px, 3 eighths") << 100 << QByteArray("3") << 3 << "0..61" << "62..98";
    // With all eight eighths nothing is left for the text, and the value ends at 99, as no
    // fraction is lost.
    QTest::newRow("8 eighths") << 100 << QByteArray("8") << 8 << "empty" << "0..99";
    QTest::newRow("0 gives 1") << 100 << QByteArray("0") << 1 << "0..86" << "87..98";
    QTest::newRow("negative gives 1") << 100 << QByteArray("-4") << 1 << "0..86" << "87..98";
    QTest::newRow("12 gives 8") << 100 << QByteArray("12") << 8 << "empty" << "0..99";
    // An empty parameter is not the same as "0": it falls back to the declared default 3, while
    // "0" is a number and is raised to 1.
    QTest::newRow("empty takes default 3") << 100 << QByteArray("") << 3 << "0..61" << "62..98";
    // The fraction is dropped, not rounded: 2.9 gives 2. At 160 pixels an eighth is exactly 20, so
    // the value takes 40 pixels and the two ranges meet the right edge without a gap.
    QTest::newRow("2.9 truncated") << 160 << QByteArray("2.9") << 2 << "0..119" << "120..159";
    // no number reads 0, so one eighth
    QTest::newRow("no number gives 1") << 100 << QByteArray("drei") << 1 << "0..86" << "87..98";
    QTest::newRow("nan gives 1") << 100 << QByteArray("nan") << 1 << "0..86" << "87..98";
}

void Tst_Tile_Tables::value_layout()
{
    QFETCH(int, w);
    QFETCH(QByteArray, width_param);
    QFETCH(int, n);
    QFETCH(QString, text);
    QFETCH(QString, value);
    // The world is declared before the tile, so the tile is destroyed first, while its page still
    // exists. The other tests with a tile on the stack keep the same order.
    Tile_World world;
    ZT_GUI_Control r = tile_record(112, w, 40);
    set_param(r, 9, width_param);
    CZT_Gui_Control_App_Value tile(world.page(), r);
    // The rects and m_value_width are read after apply_properties, which works them out from the
    // record; no painting or resizing is needed.
    tile.apply_properties();
    QCOMPARE(tile.m_value_width, n);
    QCOMPARE(span(tile.m_rect_text), text);
    QCOMPARE(span(tile.m_rect_value), value);
    // The split is horizontal only: the value keeps the full height of 40, rows 0 to 39.
    QCOMPARE(tile.m_rect_value.top(), 0);
    QCOMPARE(tile.m_rect_value.bottom(), 39);
}

// The icon of the page change tile is a square at the right end with the tile's height as its
// side, and the text gets what is left of it.
void Tst_Tile_Tables::page_change_layout_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    // Height 100 gives a 100 pixel icon at 300 - 100 = 200, so the text keeps 0..199.
    QTest::newRow("300 x 100") << 300 << 100 << "0..199" << "200..299";
    // A tile narrower than high has no room for the square: the icon is limited to the tile's
    // width, 0..79, and must not start at 80 - 100 = -20.
    QTest::newRow("80 x 100") << 80 << 100 << "empty" << "0..79";
    QTest::newRow("100 x 100") << 100 << 100 << "empty" << "0..99";
}

void Tst_Tile_Tables::page_change_layout()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    Tile_World world;
    CZT_Gui_Control_App_Seitenwechsel tile(world.page(), tile_record(110, w, h));
    tile.apply_properties();
    QCOMPARE(span(tile.m_rect_text), text);
    // Text and value share one x range in this tile, so the same expected column serves for both.
    QCOMPARE(span(tile.m_rect_value), text);
    QCOMPARE(span(tile.m_rect_icon), icon);
    QCOMPARE(tile.m_rect_icon.bottom(), h - 1);
}

// The switch tile has a fixed split of its width: five eighths text, two eighths button, one
// eighth icon.
void Tst_Tile_Tables::switch_layout_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("icon");
    QTest::newRow("160 px") << 160 << "0..99" << "100..139" << "140..159";
    // Here 62.5, 25 and 12.5 become 62, 25 and 12 pixels. Each part begins where the one before
    // ends, and the lost fractions leave column 99 uncovered.
    QTest::newRow("100 px") << 100 << "0..61" << "62..86" << "87..98";
    // The smallest width that gives each eighth a whole pixel: 5, 2 and 1.
    QTest::newRow("8 px") << 8 << "0..4" << "5..6" << "7..7";
}

void Tst_Tile_Tables::switch_layout()
{
    QFETCH(int, w);
    QFETCH(QString, text);
    QFETCH(QString, button);
    QFETCH(QString, icon);
    Tile_World world;
    CZT_Gui_Control_App_Schalter tile(world.page(), tile_record(109, w, 40));
    tile.apply_properties();
    QCOMPARE(span(tile.m_rect_text), text);
    QCOMPARE(span(tile.m_rect_button), button);
    QCOMPARE(span(tile.m_rect_icon), icon);
}

// The dimmer tile has five eighths text, then one eighth each for minus, plus and value.
void Tst_Tile_Tables::dimmer_layout_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("minus");
    QTest::addColumn<QString>("plus");
    QTest::addColumn<QString>("value");
    QTest::newRow("160 px") << 160 << "0..99" << "100..119" << "120..139" << "140..159";
    // The starts follow from the tile's width, not from the end of the part before: plus begins at
    // 6 * 12.5 = 75, though minus, 12 pixels from 62, ends at 73. Column 74 therefore lies between
    // the two buttons. The value begins at 7 * 12.5 = 87.5, cut to 87.
    QTest::newRow("100 px") << 100 << "0..61" << "62..73" << "75..86" << "87..98";
}

void Tst_Tile_Tables::dimmer_layout()
{
    QFETCH(int, w);
    QFETCH(QString, text);
    QFETCH(QString, minus);
    QFETCH(QString, plus);
    QFETCH(QString, value);
    Tile_World world;
    CZT_Gui_Control_App_Dimmer_PM tile(world.page(), tile_record(1119, w, 40));
    tile.apply_properties();
    QCOMPARE(span(tile.m_rect_text), text);
    QCOMPARE(span(tile.m_rect_minus), minus);
    QCOMPARE(span(tile.m_rect_plus), plus);
    QCOMPARE(span(tile.m_rect_value), value);
}

// The caption is inset on all four sides by a tenth of the shorter side, in whole pixels.
void Tst_Tile_Tables::text_caption_rect_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("rect");
    // The shorter side is 50, so the margin is 5: x runs from 5 to 199 - 5 = 194 and y from 5 to
    // 49 - 5 = 44. The next row swaps the sides and must give the same margin.
    QTest::newRow("200 x 50") << QSize(200, 50) << QRect(QPoint(5, 5), QPoint(194, 44));
    QTest::newRow("50 x 200") << QSize(50, 200) << QRect(QPoint(5, 5), QPoint(44, 194));
    // 9 / 10 is 0 in whole numbers, so a very small tile has no margin and the caption fills it.
    QTest::newRow("9 x 9") << QSize(9, 9) << QRect(QPoint(0, 0), QPoint(8, 8));
}

void Tst_Tile_Tables::text_caption_rect()
{
    QFETCH(QSize, size);
    QFETCH(QRect, rect);
    // caption_rect is static and depends on the two sizes alone, so no page or tile is needed
    // here.
    QCOMPARE(CZT_Gui_Control_App_Text::caption_rect(size.width(), size.height()), rect);
}

// A border text has six fields: width, left, right, top, bottom, colour. With fewer than six none
// of them is used and a fallback applies: width 1, black, no sides, or the bottom side alone if
// the control's page is portrait.
void Tst_Tile_Tables::parse_border_style_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("portrait");
    QTest::addColumn<bool>("with_control");
    // This order is the one the test reads the struct in, not the order of the text, so right and
    // top change places between the two columns.
    QTest::addColumn<QList<int>>("fields"); // width, left, top, right, bottom
    QTest::addColumn<QColor>("color");
    using L = QList<int>;
    QTest::newRow("default") << "1;0;0;0;0;#ffffff" << false << true << L{1, 0, 0, 0, 0} << QColor(Qt::white);
    // the text orders left, right, top, bottom
    QTest::newRow("left and bottom red") << "2;1;0;0;1;#ff0000" << false << true << L{2, 1, 0, 0, 1}
                                         << QColor(Qt::red);
    QTest::newRow("right and top") << "3;0;1;1;0;#00ff00" << false << true << L{3, 0, 1, 1, 0} << QColor(Qt::green);
    // The side fields keep their number as it stands, here 7 and -1. They are not brought to 0 or
    // 1, so code using them has to compare with 0 and not with 1.
    QTest::newRow("other numbers are on") << "1;7;0;-1;0;#000000" << false << true << L{1, 7, -1, 0, 0}
                                          << QColor(Qt::black);
    QTest::newRow("named colour") << "1;1;1;1;1;blue" << false << true << L{1, 1, 1, 1, 1} << QColor(Qt::blue);
    // Each field is read whole: a field that is no number gives 0, a colour
    // name with a blank is none.
    QTest::newRow("fields not numbers") << "2px;1x;0;1.5;1;#ff0000" << false << true << L{0, 0, 0, 0, 1}
                                        << QColor(Qt::red);
    // The blank spoils the colour alone: it becomes an invalid QColor, and the numeric fields
    // before it still count.
    QTest::newRow("colour with a blank") << "2;1;0;0;1; #ff0000" << false << true << L{2, 1, 0, 0, 1} << QColor();
    // Fields after the sixth are ignored and do not bring in the fallback.
    QTest::newRow("seven fields") << "4;1;1;1;1;#0000ff;x" << false << true << L{4, 1, 1, 1, 1} << QColor(Qt::blue);
    // Width 0 is kept, and the sides stay on beside it.
    QTest::newRow("width 0") << "0;1;1;1;1;#ffffff" << false << true << L{0, 1, 1, 1, 1} << QColor(Qt::white);
    // One field short: even the readable width 2 is dropped for the fallback's 1.
    QTest::newRow("five fields") << "2;1;1;1;1" << false << true << L{1, 0, 0, 0, 0} << QColor(Qt::black);
    QTest::newRow("empty") << "" << false << true << L{1, 0, 0, 0, 0} << QColor(Qt::black);
    QTest::newRow("empty portrait") << "" << true << true << L{1, 0, 0, 0, 1} << QColor(Qt::black);
    QTest::newRow("short portrait") << "3;1" << true << true << L{1, 0, 0, 0, 1} << QColor(Qt::black);
    // A complete text wins over the portrait fallback: the bottom side stays off, as the text
    // says.
    QTest::newRow("full portrait") << "2;1;0;0;0;#ff0000" << true << true << L{2, 1, 0, 0, 0} << QColor(Qt::red);
    // Without a control there is no page to ask for its orientation, so the fallback has no side
    // on.
    QTest::newRow("no control") << "" << false << false << L{1, 0, 0, 0, 0} << QColor(Qt::black);
}

void Tst_Tile_Tables::parse_border_style()
{
    QFETCH(QString, text);
    QFETCH(bool, portrait);
    QFETCH(bool, with_control);
    QFETCH(QList<int>, fields);
    QFETCH(QColor, color);
    Tile_World world;
    // The fallback reads the orientation from the tile's page, where 1 means portrait, so it must
    // be set before the parse call.
    world.page()->m_page.m_page_orientation = portrait ? 1 : 0;
    CZT_Gui_Control_App_Text tile(world.page(), tile_record(114, 100, 40));
    // The leading :: picks the free function; inside this member function the plain name would
    // find the test slot of the same name.
    const Border_Style b = ::parse_border_style(text, with_control ? &tile : nullptr);
    // The extra brackets keep the commas of the braced list from being taken as separate arguments
    // of the macro.
    QCOMPARE((QList<int>{b.m_width, b.m_left, b.m_top, b.m_right, b.m_bottom}), fields);
    QCOMPARE(b.m_color, color);
}

void Tst_Tile_Tables::factory_rows_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("help");
    QTest::newRow("109") << 109 << "CZT_Gui_Control_App_Schalter" << "zt-gui-smartphone-schalter.html";
    QTest::newRow("110") << 110 << "CZT_Gui_Control_App_Seitenwechsel" << "zt-gui-smartphone-seitenwechsel.html";
    QTest::newRow("112") << 112 << "CZT_Gui_Control_App_Value" << "zt-gui-smartphone-sollwert.html";
    QTest::newRow("114") << 114 << "CZT_Gui_Control_App_Text" << "zt-gui-smartphone-statischer-text.html";
    QTest::newRow("1119") << 1119 << "CZT_Gui_Control_App_Dimmer_PM" << "zt-gui-smartphone-dimmer-plus-minus.html";
    QTest::newRow("1121") << 1121 << "CZT_Gui_Control_App_Frame" << "zt-gui-smartphone-rahmen.html";
}

void Tst_Tile_Tables::factory_rows()
{
    QFETCH(int, typ);
    QFETCH(QString, cls);
    QFETCH(QString, help);
    Tile_World world;
    CZT_Gui_Control_App_Tile *t = build(world.page(), typ, tile_record(typ, 200, 50));
    QVERIFY(t);
    // build() proves only that the control derives from the tile base. The class name from the
    // meta-object shows that the factory made the exact class.
    QCOMPARE(QString::fromLatin1(t->metaObject()->className()), cls);
    QCOMPARE(t->help_page(), help);
    QCOMPARE(t->m_record.m_typ, typ);
    QCOMPARE(t->m_line_width, 2);
}

// Parameters are addressed by a fixed index, and the indexes have gaps, such as 1, 2 and 5 in the
// value tile. Records hold values by index, so moving a parameter would give stored values another
// meaning; these lists would then fail.
void Tst_Tile_Tables::declarations_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QStringList>("params"); // index=caption=default, in index order
    QTest::addColumn<QStringList>("addrs");
    QTest::newRow("value") << 112
                           << QStringList{"0=Text=Wert",       "3=Hintergrund=191919", "4=Schrift=FFFFFF",
                                          "6=Format=%d%%",     "7=Faktor=1",           "8=Offset=0",
                                          "9=Breite Wert=3"}
                           << QStringList{"Wert"};
    QTest::newRow("page change")
        << 110
        << QStringList{"0=Text=Licht",     "3=Hintergrund aus=191919", "4=Schrift=FFFFFF",
                       "5=Linie=2D2D2D",   "6=Icon=",                  "7=Seite=",
                       "8=Pin (nur 4 stellig)=", "9=Hintergrund ein=2D2D2D", "10=Format=%d%%",
                       "11=Faktor=1",      "12=Offset=0"}
        << QStringList{"Wert"};
    QTest::newRow("switch") << 109
                            << QStringList{"0=Text=Licht",          "3=Hintergrund=191919", "4=Schrift aus=FFFFFF",
                                           "6=Hintergrund aus=2D2D2D", "7=Hintergrund ein=00FF00",
                                           "8=Text aus=Aus",        "9=Text ein=Ein",       "10=Aus=",
                                           "11=Ein=",               "12=Schrift ein=232323", "13=Wert aus=0",
                                           "14=Wert ein=1",         "15=Funktion=0",        "16=RM ignorieren=0",
                                           "17=RM getrennt=0",      "18=Schrift=FFFFFF"}
                            << QStringList{"Wert", "Wert RM"};
    QTest::newRow("text") << 114
                          << QStringList{"0=Text=Licht", "2=Hintergrund=191919", "3=Schrift=00DC00",
                                         "4=Rahmen=1;0;0;0;0;#ffffff"}
                          << QStringList();
    QTest::newRow("dimmer") << 1119
                            << QStringList{"0=Text=Licht", "3=Hintergrund=191919", "4=Schrift=FFFFFF"}
                            << QStringList{"Wert", "Helligkeit"};
    QTest::newRow("frame") << 1121
                           << QStringList{"0=Text=",        "1=Hintergrund=191919", "2=Schrift=FFFFFF",
                                          "3=Breite=2",     "4=3D Rahmen=1",        "5=Links=0",
                                          "6=Rechts=0",     "7=Oben=0",             "8=Unten=0",
                                          "9=Farbe=FFFFFF"}
                           << QStringList();
}

void Tst_Tile_Tables::declarations()
{
    QFETCH(int, typ);
    QFETCH(QStringList, params);
    QFETCH(QStringList, addrs);
    Tile_World world;
    CZT_Gui_Control_App_Tile *t = build(world.page(), typ, tile_record(typ, 200, 50));
    QVERIFY(t);
    QStringList got;
    for (int i = 0; i < t->m_record.m_list_param.size(); ++i) {
        const auto &p = t->m_record.m_list_param[i];
        // Unused slots stay in the list so that the index of later parameters holds; they are left
        // out of the comparison.
        if (p.m_use_it != 1)
            continue;
        got.append(QStringLiteral("%1=%2=%3").arg(i).arg(QString::fromUtf8(p.m_str_caption), t->get_param(i)));
    }
    // The expected captions are the German source texts, which holds as long as no translator is
    // installed at this point.
    QCOMPARE(got, params);
    QStringList got_addrs;
    for (const auto &a : t->m_record.m_list_addr)
        got_addrs.append(QString::fromUtf8(a.m_str_caption));
    QCOMPARE(got_addrs, addrs);
}

// The caption colour (parameter 18) has a default that depends on the record: a stored value wins,
// next comes a stored parameter 4, and FFFFFF is used if neither is there.
void Tst_Tile_Tables::switch_caption_colour_default_data()
{
    QTest::addColumn<QByteArray>("stored_off");
    QTest::addColumn<bool>("stored_caption");
    QTest::addColumn<QString>("caption_colour");
    QTest::newRow("new tile") << QByteArray() << false << "FFFFFF";
    // Only parameter 4 is stored, so the caption takes over its colour 123456 rather than the
    // declared FFFFFF.
    QTest::newRow("old record without Schrift") << QByteArray("123456") << false << "123456";
    QTest::newRow("stored Schrift wins") << QByteArray("123456") << true << "ABCDEF";
}

void Tst_Tile_Tables::switch_caption_colour_default()
{
    QFETCH(QByteArray, stored_off);
    QFETCH(bool, stored_caption);
    QFETCH(QString, caption_colour);
    Tile_World world;
    ZT_GUI_Control r = tile_record(109, 160, 40);
    // An empty column means that the parameter is not set at all, which is a different case from
    // storing an empty value.
    if (!stored_off.isEmpty())
        set_param(r, 4, stored_off);
    if (stored_caption)
        set_param(r, 18, "ABCDEF");
    CZT_Gui_Control_App_Schalter tile(world.page(), r);
    QCOMPARE(tile.get_param(18), caption_colour);
}

// The rows are compared in order, as group and parameter index. The order is chosen for display
// and need not follow the index: the page change tile shows 8 before 3.
void Tst_Tile_Tables::property_rows_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QStringList>("rows"); // group:param
    QTest::newRow("value") << 112
                           << QStringList{"Darstellung:0", "Darstellung:3", "Darstellung:4", "Darstellung:9",
                                          "Wert:6",        "Wert:7",        "Wert:8"};
    QTest::newRow("page change") << 110
                                 << QStringList{"Darstellung:0", "Darstellung:8", "Darstellung:3", "Darstellung:9",
                                                "Darstellung:4", "Darstellung:5", "Darstellung:6", "Wert:10",
                                                "Wert:11",       "Wert:12"};
    QTest::newRow("switch") << 109
                            << QStringList{"Darstellung:0", "Darstellung:8", "Darstellung:9", "Darstellung:3",
                                           "Darstellung:18", "Schalter:4",   "Schalter:12",   "Schalter:6",
                                           "Schalter:7",    "Icon:10",       "Icon:11",       "Funktion:13",
                                           "Funktion:14",   "Funktion:15",   "Funktion:16",   "Funktion:17"};
    QTest::newRow("text") << 114 << QStringList{"Darstellung:0", "Darstellung:2", "Darstellung:3", "Rahmen:4"};
    QTest::newRow("dimmer") << 1119 << QStringList{"Darstellung:0", "Darstellung:3", "Darstellung:4"};
    QTest::newRow("frame") << 1121
                           << QStringList{"Darstellung:0", "Darstellung:1", "Darstellung:2", "Rahmen:3", "Rahmen:4",
                                          "Rahmen:5",      "Rahmen:6",      "Rahmen:7",      "Rahmen:8", "Rahmen:9"};
}

// Every row names a declared parameter, once; each declared parameter but
// the page target has a row.
void Tst_Tile_Tables::property_rows()
{
    QFETCH(int, typ);
    QFETCH(QStringList, rows);
    Tile_World world;
    CZT_Gui_Control_App_Tile *t = build(world.page(), typ, tile_record(typ, 200, 50));
    QVERIFY(t);
    QStringList got;
    QSet<int> seen;
    for (const ZT_Property_Row &r : t->property_rows()) {
        got.append(QStringLiteral("%1:%2").arg(r.group).arg(r.param));
        // The index is checked against the list before it is used below, and a failure names the
        // row.
        QVERIFY2(r.param < t->m_record.m_list_param.size(), qPrintable(got.last()));
        QCOMPARE(t->m_record.m_list_param[r.param].m_use_it, 1);
        QVERIFY2(!seen.contains(r.param), qPrintable(got.last()));
        seen.insert(r.param);
    }
    QCOMPARE(got, rows);
    // The way back: a declared parameter without a row would be one the user cannot see here.
    // Parameter 7 of type 110, the page target, is the one exception.
    for (int i = 0; i < t->m_record.m_list_param.size(); ++i)
        if (t->m_record.m_list_param[i].m_use_it == 1 && !(typ == 110 && i == 7))
            QVERIFY2(seen.contains(i), qPrintable(QString::number(i)));
}

void Tst_Tile_Tables::property_rows_special()
{
    Tile_World world;
    // Finds a tile's row by parameter index, so the checks below do not depend on the display
    // order. A missing row gives a default-constructed one. The row is returned as a copy, since
    // the list it comes from is gone after the call.
    auto row = [](CZT_Gui_Control_App_Tile *t, int param) {
        for (const ZT_Property_Row &r : t->property_rows())
            if (r.param == param)
                return r;
        return ZT_Property_Row();
    };
    CZT_Gui_Control_App_Tile *value = build(world.page(), 112, tile_record(112, 100, 40));
    const ZT_Property_Row w = row(value, 9);
    // The limits 1 to 8 of the editor match the range that the layout enforces on parameter 9, see
    // value_layout_data.
    QCOMPARE(w.editor, ZT_Property_Editor::Spinbox);
    QCOMPARE(w.min, 1.0);
    QCOMPARE(w.max, 8.0);
    QCOMPARE(w.decimals, 0);
    CZT_Gui_Control_App_Tile *page = build(world.page(), 110, tile_record(110, 100, 40));
    const ZT_Property_Row pin = row(page, 8);
    // The mask comes on top of the row's ordinary editor, which stays By_Kind. In Qt's mask syntax
    // each 0 permits one digit without requiring it.
    QVERIFY(pin.masked);
    QCOMPARE(pin.input_mask, QStringLiteral("0000"));
    QCOMPARE(pin.editor, ZT_Property_Editor::By_Kind);
    QVERIFY(!row(page, 0).masked);
    CZT_Gui_Control_App_Tile *sw = build(world.page(), 109, tile_record(109, 100, 40));
    const ZT_Property_Row fn = row(sw, 15);
    QCOMPARE(fn.editor, ZT_Property_Editor::Combobox);
    QCOMPARE(fn.items, (QStringList{"Umschalten Toggeln", "Umschalten Ein/Aus Wert", "Nur Ein Wert", "Taster"}));
    QCOMPARE(row(sw, 16).editor, ZT_Property_Editor::Checkbox);
    QCOMPARE(row(sw, 17).editor, ZT_Property_Editor::Checkbox);
    CZT_Gui_Control_App_Tile *frame = build(world.page(), 1121, tile_record(1121, 100, 40));
    QCOMPARE(row(frame, 3).editor, ZT_Property_Editor::Spinbox);
    QCOMPARE(row(frame, 3).decimals, 0);
}

void Tst_Tile_Tables::property_page_builder_gets_rows()
{
    Tile_World world;
    CZT_Gui_Control_App_Tile *t = build(world.page(), 109, tile_record(109, 100, 40));
    t->build_property_page(nullptr); // no panel installed: nothing happens
    CZT_Gui_Control *got = nullptr;
    int rows = 0;
    // The builder is a process-wide hook. The lambda stands in for the real panel and notes which
    // control and how many rows it was given.
    set_property_page_builder([&](CZT_Dlg_GUI_Control_Properties *, CZT_Gui_Control *c,
                                  const QList<ZT_Property_Row> &r) {
        got = c;
        rows = r.size();
    });
    t->build_property_page(nullptr);
    // The lambda holds references to the locals got and rows, so it must not stay installed after
    // this function returns.
    set_property_page_builder(nullptr);
    QCOMPARE(got, t);
    // The switch tile has 16 rows: 5 for appearance, 4 for the switch, 2 for icons and 5 for the
    // function.
    QCOMPARE(rows, 16);
}

void Tst_Tile_Tables::caption_from_address_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("caption");
    // Three names for each of the six types give 18 rows; the type number at the front keeps the
    // row names distinct.
    for (int typ : k_tile_types) {
        const QByteArray n = QByteArray::number(typ);
        QTest::newRow(n + " part in brackets") << typ << QByteArray("EG Wohnen (Temperatur)") << "Temperatur";
        // The name holds a backslash and an n, two characters, which must come out as one line
        // break.
        QTest::newRow(n + " whole name") << typ << QByteArray("Flur\\nLicht") << "Flur\nLicht";
        QTest::newRow(n + " empty brackets") << typ << QByteArray("()") << "";
    }
}

void Tst_Tile_Tables::caption_from_address()
{
    QFETCH(int, typ);
    QFETCH(QByteArray, name);
    QFETCH(QString, caption);
    Tile_World world;
    ZT_GUI_Control r = tile_record(typ, 200, 50);
    // A caption from before, so that the row with empty brackets can show that it is kept.
    set_param(r, 0, "Alt");
    CZT_Gui_Control_App_Tile *t = build(world.page(), typ, r);
    QVERIFY(t);
    ZT_Addr_Db e(1, 2, 3, name, 1);
    t->take_address_name(&e);
    // "()" gives an empty caption, and that must not overwrite the parameter: "Alt" stays, and the
    // name "()" is not used in its place.
    const QString expected = caption.isEmpty() ? QStringLiteral("Alt") : caption;
    QCOMPARE(t->get_param(0), expected);
    QCOMPARE(t->m_caption, expected);
    // The frame also keeps its text in m_str_text, which has to follow the parameter. The
    // static_cast is valid because type 1121 builds this class.
    if (typ == 1121)
        QCOMPARE(static_cast<CZT_Gui_Control_App_Frame *>(t)->m_str_text, expected);
    QCOMPARE(t->texts(), QStringList{expected});
}

void Tst_Tile_Tables::caption_decoding()
{
    Tile_World world;
    for (int typ : k_tile_types) {
        ZT_GUI_Control r = tile_record(typ, 200, 50);
        set_param(r, 0, "Erste\\nZweite\\tDritte");
        CZT_Gui_Control_App_Tile *t = build(world.page(), typ, r);
        // m_caption is the decoded form for display, whereas texts() in the next check gives the
        // parameter as stored, with its escapes. Mixing the two up would change the stored text.
        QCOMPARE(t->m_caption, QStringLiteral("Erste\nZweite\tDritte"));
        QCOMPARE(t->texts(), QStringList{"Erste\\nZweite\\tDritte"});
    }
}

void Tst_Tile_Tables::value_text_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("factor");
    QTest::addColumn<QByteArray>("offset");
    QTest::addColumn<QString>("text");
    // The value in the address tree is 21.5; %d takes whole numbers, so it is cut to 21 and not
    // rounded to 22.
    QTest::newRow("default format") << QByteArray("%d%%") << QByteArray("1") << QByteArray("0") << "21%";
    QTest::newRow("factor 0 counts as 1") << QByteArray("%d%%") << QByteArray("0") << QByteArray("0") << "21%";
    // (21.5 + 1.3) * 2 = 45.6. With the factor first it would be 21.5 * 2 + 1.3 = 44.3.
    QTest::newRow("offset before factor") << QByteArray("%.1f") << QByteArray("2") << QByteArray("1.3") << "45.6";
    // An empty format is no error: the number is shown plainly with its decimals.
    QTest::newRow("no format") << QByteArray("") << QByteArray("1") << QByteArray("0") << "21.5";
}

void Tst_Tile_Tables::value_text()
{
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, factor);
    QFETCH(QByteArray, offset);
    QFETCH(QString, text);
    Tile_World world;
    // The address needs its value before the tile is built, because the text is expected right
    // after construction without any telegram.
    world.add_addr(3, 1, 1, "Temp", 17, 21.5);
    ZT_GUI_Control r = tile_record(112, 100, 40);
    set_addr(r, 0, ZT_Addr(3, 1, 1));
    set_param(r, 6, format);
    set_param(r, 7, factor);
    set_param(r, 8, offset);
    CZT_Gui_Control_App_Tile *t = build(world.page(), 112, r);
    auto *tile = static_cast<CZT_Gui_Control_App_Value *>(t);
    QCOMPARE(tile->m_str_value, text); // at once from the address tree
    ZT_Addr_Tgm tgm;
    tgm.m_cmd = ZT_TGM_CMD_WRITE;
    tgm.m_addr_group = ZT_Addr(3, 1, 1);
    // The telegram above has only a command and a group address filled in. The new value goes into
    // the address tree first, and the tile has to fetch it from there when on_telegram runs.
    world.m_store->m_addr_tree.find_addr_db(ZT_Addr(3, 1, 1))->set_value(0.0);
    QVERIFY(tile->on_telegram(tgm));
    // The expected text comes from the tile's own format_value: with "%.1f", factor 2 and offset
    // 1.3 it is (0 + 1.3) * 2 = "2.6".
    QCOMPARE(tile->m_str_value, format.isEmpty() ? QStringLiteral("0") : tile->format_value(0, tile->m_format,
                                                                                           tile->m_factor,
                                                                                           tile->m_offset));
    // Makes sure the text really changed, so a tile that ignored the telegram cannot pass.
    QVERIFY(tile->m_str_value != text);
}

void Tst_Tile_Tables::used_images_and_texts()
{
    Tile_World world;
    ZT_GUI_Control r = tile_record(109, 160, 40);
    set_param(r, 10, "lamp_off");
    set_param(r, 11, "lamp_on");
    // The list follows the parameter order, 10 before 11: the image for off comes first, then the
    // one for on.
    QCOMPARE(build(world.page(), 109, r)->used_images(), (QStringList{"lamp_off", "lamp_on"}));
    ZT_GUI_Control p = tile_record(110, 160, 40);
    set_param(p, 6, "home");
    QCOMPARE(build(world.page(), 110, p)->used_images(), QStringList{"home"});
    QVERIFY(build(world.page(), 112, tile_record(112, 100, 40))->used_images().isEmpty());
}

void Tst_Tile_Tables::built_in_catalogue_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("push");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("take_title");
    QTest::newRow("en") << "en" << "Appearance" << "Push button" << "Feedback value" << "Take page title";
    QTest::newRow("ru") << "ru" << "Отображение" << "Кнопка" << "Значение обратной связи"
                        << "Взять заголовок страницы";
}

// The tiles' texts reach the program's own catalogues.
void Tst_Tile_Tables::built_in_catalogue()
{
    QFETCH(QString, lang);
    QFETCH(QString, group);
    QFETCH(QString, push);
    QFETCH(QString, caption);
    QFETCH(QString, take_title);
    // The catalogue path starts with ":/", so it is read from Qt's resources, which have to be
    // registered before the load.
    zt_shell_init_resources();
    QTranslator qm;
    QVERIFY(qm.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang)));
    // The translator must be in place before the tile is constructed and the rows are fetched, as
    // texts are translated at those moments.
    QCoreApplication::installTranslator(&qm);
    Tile_World world;
    CZT_Gui_Control_App_Schalter tile(world.page(), tile_record(109, 160, 40));
    const QList<ZT_Property_Row> rows = tile.property_rows();
    // The rows and the caption already hold translated text, so the comparisons below still see it
    // after the translator is gone.
    QCoreApplication::removeTranslator(&qm);
    QCOMPARE(rows.first().group, group);
    // Row 13 is parameter 15, the function, and entry 3 is its last item. value() gives an empty
    // string for a missing entry, so a shorter list fails the comparison instead of reading past
    // its end.
    QCOMPARE(rows[13].items.value(3), push);
    QCOMPARE(QString::fromUtf8(tile.m_record.m_list_addr[1].m_str_caption), caption);
    QCoreApplication::installTranslator(&qm);
    // The entries are built by a free function at the time of the call, so the translator is
    // installed again just for it.
    const QList<ZT_Page_Target_Entry> e = page_target_entries({}, QStringLiteral("{x}"));
    QCoreApplication::removeTranslator(&qm);
    QCOMPARE(e.last().text, take_title);
    QCOMPARE(e[1].text, QStringLiteral("Rücksprung zur Aufrufseite")); // not translated
}

// The .moc include after this is needed because the class with Q_OBJECT is defined in a source
// file and not in a header; without it the meta-object code would be missing at link time.
TARNO_TEST_MAIN(Tst_Tile_Tables)
#include "tst_tile_tables.moc"
