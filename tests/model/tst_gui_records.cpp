/*
 * Checks the page and control records of the GUI: reading them from field text, writing them back,
 * printing them as XML, and filing them into a page list by guid. Fixtures are written with ^
 * between name and value and | after each field; fx turns them into record text, and tt::visible
 * turns serialized text back for comparison. A control finds its page through the parent page guid
 * it carries, so pages have to be in the list before their controls are added. Serializing matters
 * beyond storage, since updating a stored control passes through the same text.
 */
#include <QtTest>

#include "model/zt_gui_page.h"
#include "support/record_xml.h"
#include "support/test_registry.h"
#include "support/test_util.h"

using tt::fx;

using tt::xml_of;

namespace {

// The expected output of a page with nothing set. The whole string is compared, so field order
// counts as well as the values.
const char k_default_page[] =
    "m_page_orientation^0|m_str_guid^|m_str_caption^|m_str_users^|m_str_bg_color^ffffff|"
    "m_str_frame_color^ffffff|m_str_image_bg^|m_str_image_icon^|m_align^0|m_zoom_to_page^0|"
    "m_keep_aspect^0|m_width^1024|m_height^576|m_width_virt^1024|m_height_virt^576|";

// Every value differs from the default, so a field that is skipped while reading or writing shows
// up. The virtual size is larger than the real one because reading would raise a smaller one.
const char k_full_page[] =
    "m_page_orientation^1|m_str_guid^{P-1}|m_str_caption^Wohnen & Essen|m_str_users^anna;ben|"
    "m_str_bg_color^FF8000|m_str_frame_color^00ff00|m_str_image_bg^bg.png|m_str_image_icon^icon.png|"
    "m_align^132|m_zoom_to_page^1|m_keep_aspect^1|m_width^800|m_height^480|m_width_virt^1600|"
    "m_height_virt^960|";

// Empty lists leave no trace in the text: it ends after m_addr_hide with no markers or counts.
const char k_default_control[] =
    "m_typ^0|m_activ^1|m_x^0|m_y^0|m_width^100|m_height^30|m_transparenz^100|"
    "m_str_font^Arial,10,-1,0|m_align^132|m_text_offs_x^0|m_text_offs_y^0|m_str_guid^|"
    "m_str_guid_parent_page^|m_str_guid_parent_control^|m_str_name^|m_addr_disable^0/0/0|"
    "m_addr_hide^0/0/0|";

// The literal is split after \xBC and \xB0 because a hex escape takes in every hex digit that
// follows, and the c of "che" or the C after the degree sign would become part of it. The null
// address and the empty parameter are there to show that such entries keep their place in the
// lists.
const char k_full_control[] =
    "m_typ^112|m_activ^0|m_x^10|m_y^-20|m_width^200|m_height^40|m_transparenz^80|"
    "m_str_font^Verdana,12,75,1|m_align^1|m_text_offs_x^3|m_text_offs_y^-4|m_str_guid^{C-1}|"
    "m_str_guid_parent_page^{P-1}|m_str_guid_parent_control^{C-0}|"
    "m_str_name^Temp <K\xC3\xBC" "che> & \"Bad\"|m_addr_disable^1/2/3|m_addr_hide^31/7/255|"
    "m_list_addr.addr.m_use_it_0^1|m_list_addr.addr.m_addr_0^1/1/1|"
    "m_list_addr.addr.m_use_it_1^1|m_list_addr.addr.m_addr_1^0/0/0|"
    "m_list_param.m_use_it_0^1|m_list_param.m_str_value_0^\xC2\xB0" "C|"
    "m_list_param.m_use_it_1^1|m_list_param.m_str_value_1^|"
    "m_list_param.m_use_it_2^1|m_list_param.m_str_value_2^a&b|";

// Members are set directly instead of being parsed, so text() stays empty and the virtual size
// stays at its default.
ZT_GUI_Page make_page(const char *guid, const char *caption)
{
    ZT_GUI_Page p;
    p.m_str_guid = guid;
    p.m_str_caption = caption;
    return p;
}

// Tests use x as a tag that tells which version of a control ended up in a page.
ZT_GUI_Control make_control(const char *guid, const char *page, int x = 0)
{
    ZT_GUI_Control c;
    c.m_str_guid = guid;
    c.m_str_guid_parent_page = page;
    c.m_x = x;
    return c;
}

// Returns the guids in list order, so one comparison covers membership, order and duplicates.
QList<QByteArray> control_guids(const ZT_GUI_Page &p)
{
    QList<QByteArray> out;
    for (const ZT_GUI_Control &c : p.m_list_control)
        out.append(c.m_str_guid);
    return out;
}

} // namespace

class TstGuiRecords : public QObject {
    Q_OBJECT
private slots:
    void page_defaults();
    void page_round_trip();
    void page_absent_fields();
    void page_frame_colour_data();
    void page_frame_colour();
    void page_virtual_size_data();
    void page_virtual_size();
    void control_defaults();
    void control_round_trip();
    void control_list_markers_data();
    void control_list_markers();
    void control_list_caps();
    void control_markers_always_one();
    void page_xml();
    void control_xml();
    void control_xml_type_without_name();
    void xml_fragment_well_formed();
    void find_by_guid();
    void page_update_keeps_controls();
    void page_append_with_controls();
    void interleaved_controls_of_two_pages();
    void control_update_in_place();
    void control_without_page_dropped();
    void clear_pages();
    void copies_are_values();
};

void TstGuiRecords::page_defaults()
{
    ZT_GUI_Page p;
    QCOMPARE(p.m_page_orientation, 0);
    QCOMPARE(p.m_str_bg_color, QByteArray("ffffff"));
    QCOMPARE(p.m_str_frame_color, QByteArray("ffffff"));
    QCOMPARE(p.m_width, 1024);
    QCOMPARE(p.m_height, 576);
    QCOMPARE(p.m_width_virt, 1024);
    QCOMPARE(p.m_height_virt, 576);
    // text() holds the text a record was read from, so a default-constructed page has none, while
    // serialize() still writes every field.
    QVERIFY(p.text().isEmpty());
    QCOMPARE(tt::visible(p.serialize()), QByteArray(k_default_page));

    // The braces are needed: with round brackets the line would declare a function instead of an
    // object.
    ZT_GUI_Page from_empty{QByteArray()};
    QCOMPARE(tt::visible(from_empty.serialize()), QByteArray(k_default_page));

    // reset brings back every default
    ZT_GUI_Page q(fx(k_full_page));
    // Starting from a page in which every field is changed proves that reset leaves no old value
    // behind.
    q.reset();
    QCOMPARE(tt::visible(q.serialize()), QByteArray(k_default_page));
}

void TstGuiRecords::page_round_trip()
{
    const QByteArray text = fx(k_full_page);
    ZT_GUI_Page p(text);
    QCOMPARE(p.m_page_orientation, 1);
    QCOMPARE(p.m_str_guid, QByteArray("{P-1}"));
    QCOMPARE(p.m_str_caption, QByteArray("Wohnen & Essen"));
    QCOMPARE(p.m_str_users, QByteArray("anna;ben"));
    QCOMPARE(p.m_str_bg_color, QByteArray("FF8000"));
    QCOMPARE(p.m_str_frame_color, QByteArray("00ff00"));
    QCOMPARE(p.m_str_image_bg, QByteArray("bg.png"));
    QCOMPARE(p.m_str_image_icon, QByteArray("icon.png"));
    QCOMPARE(p.m_align, 132);
    QCOMPARE(p.m_zoom_to_page, 1);
    QCOMPARE(p.m_keep_aspect, 1);
    QCOMPARE(p.m_width, 800);
    QCOMPARE(p.m_height, 480);
    QCOMPARE(p.m_width_virt, 1600);
    QCOMPARE(p.m_height_virt, 960);
    // Controls are records of their own and are not part of the page text.
    QVERIFY(p.m_list_control.isEmpty());
    QCOMPARE(tt::visible(p.serialize()), tt::visible(text));
    // The text is kept exactly as it was given, separators included, which is why this comparison
    // goes without tt::visible.
    QCOMPARE(p.text(), text);
}

void TstGuiRecords::page_absent_fields()
{
    // Only a guid and a width: the rest takes its defaults, the virtual
    // size follows the width.
    ZT_GUI_Page p(fx("m_str_guid^{P}|m_width^640|"));
    // The default virtual width of 1024 would be larger than 640, so the result shows that an
    // absent virtual size is taken from the real one and not from its default. The height is
    // absent too, and both heights end at 576.
    QCOMPARE(p.m_width, 640);
    QCOMPARE(p.m_width_virt, 640);
    QCOMPARE(p.m_height_virt, 576);
    QCOMPARE(tt::visible(p.serialize()),
             QByteArray("m_page_orientation^0|m_str_guid^{P}|m_str_caption^|m_str_users^|m_str_bg_color^ffffff|"
                        "m_str_frame_color^ffffff|m_str_image_bg^|m_str_image_icon^|m_align^0|m_zoom_to_page^0|"
                        "m_keep_aspect^0|m_width^640|m_height^576|m_width_virt^640|m_height_virt^576|"));
}

// Without a frame colour field, the background is read as a hexadecimal number and printed in
// lower case with at least six digits. The background itself keeps its spelling.
void TstGuiRecords::page_frame_colour_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("bg");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("upper case") << fx("m_str_bg_color^FF8000|") << QByteArray("FF8000") << QByteArray("ff8000");
    // Reading stops at the first character that is not a hex digit. For "#ff8000" that is the
    // first one, so the number is 0; for "12zz" the digits 12 remain.
    QTest::newRow("hash") << fx("m_str_bg_color^#ff8000|") << QByteArray("#ff8000") << QByteArray("000000");
    QTest::newRow("short") << fx("m_str_bg_color^abc|") << QByteArray("abc") << QByteArray("000abc");
    QTest::newRow("0x prefix") << fx("m_str_bg_color^0x1A2b3C|") << QByteArray("0x1A2b3C") << QByteArray("1a2b3c");
    QTest::newRow("blanks") << fx("m_str_bg_color^  ff|") << QByteArray("  ff") << QByteArray("0000ff");
    QTest::newRow("trailing junk") << fx("m_str_bg_color^12zz|") << QByteArray("12zz") << QByteArray("000012");
    QTest::newRow("eight digits") << fx("m_str_bg_color^12345678|") << QByteArray("12345678") << QByteArray("12345678");
    // Numbers over 32 bits end at ffffffff. Wrapping would turn 100000000 into 0, which the next
    // row would reveal.
    QTest::newRow("beyond 32 bits") << fx("m_str_bg_color^123456789|") << QByteArray("123456789")
                                    << QByteArray("ffffffff");
    QTest::newRow("one past 32 bits") << fx("m_str_bg_color^100000000|") << QByteArray("100000000")
                                      << QByteArray("ffffffff");
    QTest::newRow("minus one") << fx("m_str_bg_color^-1|") << QByteArray("-1") << QByteArray("ffffffff");
    // A minus sign is accepted and the number wraps at 32 bits: 0x100000000 - 0x10 = 0xfffffff0.
    QTest::newRow("minus ten") << fx("m_str_bg_color^-10|") << QByteArray("-10") << QByteArray("fffffff0");
    QTest::newRow("minus beyond") << fx("m_str_bg_color^-100000000|") << QByteArray("-100000000")
                                  << QByteArray("ffffffff");
    // An empty background field is present and reads as 0, giving a black frame. An absent one
    // takes the default ffffff, and the frame follows it.
    QTest::newRow("empty value") << fx("m_str_bg_color^|") << QByteArray("") << QByteArray("000000");
    QTest::newRow("absent") << fx("m_width^10|") << QByteArray("ffffff") << QByteArray("ffffff");
    QTest::newRow("frame given") << fx("m_str_bg_color^abc|m_str_frame_color^ABCDEF|") << QByteArray("abc")
                                 << QByteArray("ABCDEF");
    // Presence of the frame field decides, not its content: an empty frame colour stays empty and
    // is not derived from the background.
    QTest::newRow("frame empty") << fx("m_str_bg_color^abc|m_str_frame_color^|") << QByteArray("abc")
                                 << QByteArray("");
}

void TstGuiRecords::page_frame_colour()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, bg);
    QFETCH(QByteArray, frame);
    ZT_GUI_Page p(text);
    QCOMPARE(p.m_str_bg_color, bg);
    QCOMPARE(p.m_str_frame_color, frame);
}

// After reading, the virtual size is never below the real one. 800 against a width of 1024 is
// raised to 1024, 2000 is kept, and absent or empty fields give the real size.
void TstGuiRecords::page_virtual_size_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("width_virt");
    QTest::addColumn<int>("height_virt");
    QTest::newRow("smaller") << fx("m_width^1024|m_height^576|m_width_virt^800|m_height_virt^100|") << 1024 << 576;
    QTest::newRow("larger") << fx("m_width^1024|m_height^576|m_width_virt^2000|m_height_virt^1000|") << 2000 << 1000;
    QTest::newRow("equal") << fx("m_width^300|m_height^200|m_width_virt^300|m_height_virt^200|") << 300 << 200;
    QTest::newRow("absent") << fx("m_width^300|m_height^200|") << 300 << 200;
    QTest::newRow("empty") << fx("m_width^300|m_height^200|m_width_virt^|m_height_virt^|") << 300 << 200;
}

void TstGuiRecords::page_virtual_size()
{
    QFETCH(QByteArray, text);
    QFETCH(int, width_virt);
    QFETCH(int, height_virt);
    ZT_GUI_Page p(text);
    QCOMPARE(p.m_width_virt, width_virt);
    QCOMPARE(p.m_height_virt, height_virt);
}

void TstGuiRecords::control_defaults()
{
    ZT_GUI_Control c;
    QCOMPARE(c.m_typ, 0);
    QCOMPARE(c.m_activ, 1);
    QCOMPARE(c.m_width, 100);
    QCOMPARE(c.m_height, 30);
    QCOMPARE(c.m_transparenz, 100);
    QCOMPARE(c.m_str_font, QByteArray("Arial,10,-1,0"));
    QCOMPARE(c.m_align, 132);
    QVERIFY(c.m_addr_disable.is_null());
    QVERIFY(c.m_addr_hide.is_null());
    QVERIFY(c.m_list_addr.isEmpty());
    QVERIFY(c.m_list_param.isEmpty());
    QCOMPARE(tt::visible(c.serialize()), QByteArray(k_default_control));

    ZT_GUI_Control from_empty{QByteArray()};
    QCOMPARE(tt::visible(from_empty.serialize()), QByteArray(k_default_control));

    // An empty address field gives 0/0/0 as well.
    ZT_GUI_Control empty_addr(fx("m_addr_disable^|m_addr_hide^x|"));
    QVERIFY(empty_addr.m_addr_disable.is_null());
    QVERIFY(empty_addr.m_addr_hide.is_null());
}

void TstGuiRecords::control_round_trip()
{
    const QByteArray text = fx(k_full_control);
    ZT_GUI_Control c(text);
    QCOMPARE(c.m_typ, 112);
    QCOMPARE(c.m_activ, 0);
    QCOMPARE(c.m_x, 10);
    QCOMPARE(c.m_y, -20);
    QCOMPARE(c.m_width, 200);
    QCOMPARE(c.m_height, 40);
    QCOMPARE(c.m_transparenz, 80);
    QCOMPARE(c.m_str_font, QByteArray("Verdana,12,75,1"));
    QCOMPARE(c.m_align, 1);
    QCOMPARE(c.m_text_offs_x, 3);
    QCOMPARE(c.m_text_offs_y, -4);
    QCOMPARE(c.m_str_guid, QByteArray("{C-1}"));
    QCOMPARE(c.m_str_guid_parent_page, QByteArray("{P-1}"));
    QCOMPARE(c.m_str_guid_parent_control, QByteArray("{C-0}"));
    QCOMPARE(c.m_str_name, QByteArray("Temp <K\xC3\xBC" "che> & \"Bad\""));
    QVERIFY(c.m_addr_disable == ZT_Addr(1, 2, 3));
    QVERIFY(c.m_addr_hide == ZT_Addr(31, 7, 255));
    QCOMPARE(c.m_list_addr.size(), 2);
    QVERIFY(c.m_list_addr.at(0).m_addr == ZT_Addr(1, 1, 1));
    // A null address still takes up a slot. Dropping it would shift the index of every link behind
    // it.
    QVERIFY(c.m_list_addr.at(1).m_addr.is_null());
    QVERIFY(c.m_list_addr.at(0).m_str_caption.isEmpty());
    QCOMPARE(c.m_list_param.size(), 3);
    QCOMPARE(c.m_list_param.at(0).m_str_value, QByteArray("\xC2\xB0" "C"));
    QCOMPARE(c.m_list_param.at(1).m_str_value, QByteArray(""));
    QCOMPARE(c.m_list_param.at(2).m_str_value, QByteArray("a&b"));
    // The record text carries just the value of a parameter. Its caption, default, kind and use
    // flag stay at their initial state, and the marker 1 in the text is not copied into m_use_it.
    for (const ZT_GUI_Control::_param &p : c.m_list_param) {
        QCOMPARE(p.m_use_it, 0);
        QCOMPARE(p.m_kind, 0u);
        QVERIFY(p.m_str_caption.isEmpty());
        QVERIFY(p.m_str_default.isEmpty());
    }
    QCOMPARE(tt::visible(c.serialize()), tt::visible(text));
    QCOMPARE(c.text(), text);
}

// Entries are read from index 0 until a marker is absent, empty or negative, and what follows is
// ignored. A marker of 0 still counts, so its presence matters and not its truth value.
void TstGuiRecords::control_list_markers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("links");
    QTest::addColumn<int>("params");
    // Indexes 0, 1 and 3 are given. Reading ends at the missing 2, so the link at 3 is lost and
    // two remain.
    QTest::newRow("gap at 2") << fx("m_list_addr.addr.m_use_it_0^1|m_list_addr.addr.m_addr_0^1/0/0|"
                                    "m_list_addr.addr.m_use_it_1^1|m_list_addr.addr.m_addr_1^2/0/0|"
                                    "m_list_addr.addr.m_use_it_3^1|m_list_addr.addr.m_addr_3^4/0/0|")
                              << 2 << 0;
    QTest::newRow("negative marker") << fx("m_list_param.m_use_it_0^1|m_list_param.m_str_value_0^a|"
                                           "m_list_param.m_use_it_1^-1|m_list_param.m_str_value_1^b|")
                                     << 0 << 1;
    QTest::newRow("empty marker") << fx("m_list_param.m_use_it_0^|m_list_param.m_str_value_0^a|") << 0 << 0;
    QTest::newRow("zero marker counts") << fx("m_list_param.m_use_it_0^0|m_list_param.m_str_value_0^a|") << 0 << 1;
    QTest::newRow("value without marker") << fx("m_list_param.m_str_value_0^a|m_list_addr.addr.m_addr_0^1/1/1|")
                                          << 0 << 0;
    // The marker alone creates an entry, which then keeps an empty value or a null address.
    QTest::newRow("marker without value") << fx("m_list_addr.addr.m_use_it_0^1|m_list_param.m_use_it_0^1|") << 1 << 1;
}

void TstGuiRecords::control_list_markers()
{
    QFETCH(QByteArray, text);
    QFETCH(int, links);
    QFETCH(int, params);
    ZT_GUI_Control c(text);
    QCOMPARE(c.m_list_addr.size(), links);
    QCOMPARE(c.m_list_param.size(), params);
}

void TstGuiRecords::control_list_caps()
{
    QByteArray text;
    // 70 links and 140 parameters go past the limits of 64 and 128, so the surplus must be dropped
    // while reading. The index passed to append_field becomes the _0, _1 suffix of the field name.
    for (int i = 0; i < 70; ++i) {
        append_field(text, "m_list_addr.addr.m_use_it", 1, i);
        append_field(text, "m_list_addr.addr.m_addr", QByteArray::number(i) + "/0/1", i);
    }
    for (int i = 0; i < 140; ++i) {
        append_field(text, "m_list_param.m_use_it", 1, i);
        append_field(text, "m_list_param.m_str_value", "v" + QByteArray::number(i), i);
    }
    ZT_GUI_Control c(text);
    QCOMPARE(c.m_list_addr.size(), 64);
    // The value and message control declares 74 parameters: all are read.
    QCOMPARE(c.m_list_param.size(), 128);
    // The entries kept are the first ones, so the last link is number 63 and the last parameter
    // number 127.
    QVERIFY(c.m_list_addr.last().m_addr == ZT_Addr(63, 0, 1));
    QCOMPARE(c.m_list_param.last().m_str_value, QByteArray("v127"));
    QCOMPARE(c.m_list_param[73].m_str_value, QByteArray("v73"));

    const QByteArray out = c.serialize();
    QVERIFY(out.contains(fx("m_list_addr.addr.m_addr_63^63/0/1|")));
    QVERIFY(!out.contains("m_list_addr.addr.m_use_it_64"));
    QVERIFY(out.contains(fx("m_list_param.m_str_value_127^v127|")));
    QVERIFY(!out.contains("m_list_param.m_use_it_128"));
}

// Every entry is written with marker 1, whatever its m_use_it holds. Writing the filler's -1 would
// end the list at that point on the next read, and the declared parameter behind it would be lost.
void TstGuiRecords::control_markers_always_one()
{
    ZT_GUI_Control c;
    ZT_GUI_Control::_param filler;
    filler.m_use_it = -1;
    ZT_GUI_Control::_param declared;
    declared.m_use_it = 1;
    declared.m_str_value = "x";
    c.m_list_param << filler << declared;
    ZT_GUI_Control::_addr link;
    link.m_addr = ZT_Addr(1, 2, 3);
    link.m_str_caption = "Schalten";
    c.m_list_addr << link;
    const QByteArray out = c.serialize();
    QVERIFY(out.endsWith(fx("m_list_addr.addr.m_use_it_0^1|m_list_addr.addr.m_addr_0^1/2/3|"
                            "m_list_param.m_use_it_0^1|m_list_param.m_str_value_0^|"
                            "m_list_param.m_use_it_1^1|m_list_param.m_str_value_1^x|")));
    // Captions are not written, so a record that is saved and read again comes back without them.
    QVERIFY(!out.contains("Schalten"));
}

// The element is opened but not closed, so controls can be printed inside it and the caller adds
// the end tag. In the default page the users, image, zoom, aspect and virtual size attributes are
// left out, while an empty guid and caption are still printed.
void TstGuiRecords::page_xml()
{
    ZT_GUI_Page def;
    QCOMPARE(xml_of(def), QByteArray("\t\t<gui_page orientation=\"0\" guid=\"\" caption=\"\" bg_color=\"ffffff\" "
                                     "frame_color=\"ffffff\" align=\"0\" width=\"1024\" height=\"576\" >\n"));

    ZT_GUI_Page full(fx(k_full_page));
    QCOMPARE(xml_of(full),
             QByteArray("\t\t<gui_page orientation=\"1\" guid=\"{P-1}\" caption=\"Wohnen &amp; Essen\" "
                        "users=\"anna;ben\" bg_color=\"FF8000\" frame_color=\"00ff00\" image_bg=\"bg.png\" "
                        "image_icon=\"icon.png\" align=\"132\" zoom_to_page=\"1\" keep_aspect=\"1\" width=\"800\" "
                        "height=\"480\" width_virt=\"1600\" height_virt=\"960\" >\n"));
}

// Unlike the page, a control prints its own end tag.
void TstGuiRecords::control_xml()
{
    ZT_GUI_Control def;
    QCOMPARE(xml_of(def),
             QByteArray("\t\t\t<gui_control id=\"0\" type=\"Label_Static_Text\" active=\"1\" x=\"0\" y=\"0\" "
                        "width=\"100\" height=\"30\" transparent=\"100\" font=\"Arial,10,-1,0\" align=\"132\" "
                        "guid=\"\" guid_parent_page=\"\" addr_disable=\"0/0/0\" addr_hide=\"0/0/0\" >\n"
                        "\t\t\t</gui_control>\n"));

    // With m_activ at 0 the active attribute is missing instead of being printed as 0. The empty
    // parameter 1 is left out too, but parameter 2 keeps its index, so idx must be read and not
    // counted. The null address at index 1 is printed.
    ZT_GUI_Control full(fx(k_full_control));
    QCOMPARE(xml_of(full),
             QByteArray("\t\t\t<gui_control id=\"112\" type=\"App_Zt_Value\" x=\"10\" y=\"-20\" width=\"200\" "
                        "height=\"40\" transparent=\"80\" font=\"Verdana,12,75,1\" align=\"1\" text_offs_x=\"3\" "
                        "text_offs_y=\"-4\" guid=\"{C-1}\" guid_parent_page=\"{P-1}\" guid_parent_control=\"{C-0}\" "
                        "name=\"Temp &lt;K\xC3\xBC" "che&gt; &amp; &quot;Bad&quot;\" addr_disable=\"1/2/3\" "
                        "addr_hide=\"31/7/255\" >\n"
                        "\t\t\t\t<addr idx=\"0\" addr=\"1/1/1\" />\n"
                        "\t\t\t\t<addr idx=\"1\" addr=\"0/0/0\" />\n"
                        "\t\t\t\t<par idx=\"0\" addr=\"\xC2\xB0" "C\" />\n"
                        "\t\t\t\t<par idx=\"2\" addr=\"a&amp;b\" />\n"
                        "\t\t\t</gui_control>\n"));
}

void TstGuiRecords::control_xml_type_without_name()
{
    ZT_GUI_Control exit_button;
    // For a type number without a name, the type attribute is printed empty and the number remains
    // available in id.
    exit_button.m_typ = 125;
    const QByteArray xml = xml_of(exit_button);
    QVERIFY(xml.startsWith("\t\t\t<gui_control id=\"125\" type=\"\" active=\"1\" x=\"0\" "));
    QVERIFY(tt::xml_well_formed(xml, true));
}

void TstGuiRecords::xml_fragment_well_formed()
{
    ZT_GUI_Page page(fx(k_full_page));
    ZT_GUI_Control a(fx(k_full_control));
    ZT_GUI_Control b;
    // Markup characters and both kinds of quote go into attribute values, where a bare <, & or
    // double quote would break the XML.
    b.m_str_name = "<&\">'";
    b.m_str_font = "\"Sans\"";
    ZT_GUI_Control::_param p;
    p.m_str_value = "1 < 2 && 3 > 2";
    b.m_list_param << p;
    // xml_of leaves the page element open, so the end tag is added by hand after the controls.
    QByteArray xml = xml_of(page) + xml_of(a) + xml_of(b) + "\t\t</gui_page>\n";
    QString err;
    QVERIFY2(tt::xml_well_formed(xml, true, &err), qPrintable(err));
}

// Guids are compared by case and over their full length. Two that differ just in case are separate
// pages or controls.
void TstGuiRecords::find_by_guid()
{
    ZT_GUI_Page_List pages;
    add_or_update_gui_page(pages, make_page("{abc}", "klein"));
    add_or_update_gui_page(pages, make_page("{ABC}", "gross"));
    QCOMPARE(pages.size(), 2);
    QCOMPARE(find_gui_page(pages, "{abc}")->m_str_caption, QByteArray("klein"));
    QCOMPARE(find_gui_page(pages, "{ABC}")->m_str_caption, QByteArray("gross"));
    QVERIFY(find_gui_page(pages, "{abc") == nullptr);
    QVERIFY(find_gui_page(pages, "{abc}x") == nullptr);
    // Six bytes: the guid plus a zero byte. A comparison that stops at the first zero would
    // wrongly find the page.
    QVERIFY(find_gui_page(pages, QByteArray("{abc}\0", 6)) == nullptr);
    QVERIFY(find_gui_page(pages, "") == nullptr);

    ZT_GUI_Page &p = pages[0];
    p.add_or_update_control(make_control("{c}", "{abc}"));
    p.add_or_update_control(make_control("{C}", "{abc}"));
    QCOMPARE(p.m_list_control.size(), 2);
    // Comparing addresses shows that the search returns the stored element itself and not a copy,
    // so changes through the pointer reach the list.
    QCOMPARE(p.find_control("{C}"), &p.m_list_control[1]);
    QVERIFY(p.find_control("{c }") == nullptr);
}

// Updating a known page replaces its own fields but leaves the stored controls alone. The controls
// of the page passed in are ignored, so {other} does not appear.
void TstGuiRecords::page_update_keeps_controls()
{
    ZT_GUI_Page_List pages;
    add_or_update_gui_page(pages, make_page("{P}", "alt"));
    add_or_update_gui_control(pages, make_control("{c1}", "{P}"));
    add_or_update_gui_control(pages, make_control("{c2}", "{P}"));

    ZT_GUI_Page update = make_page("{P}", "neu");
    // Setting the width directly does not adjust the virtual width; that happens while reading
    // text. It therefore stays at 1024 after the update.
    update.m_width = 800;
    update.m_height = 600;
    update.m_list_control << make_control("{other}", "{P}");
    add_or_update_gui_page(pages, update);

    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0].m_str_caption, QByteArray("neu"));
    QCOMPARE(pages[0].m_width, 800);
    QCOMPARE(pages[0].m_height, 600);
    QCOMPARE(pages[0].m_width_virt, 1024); // as the given page held it
    QCOMPARE(control_guids(pages[0]), (QList<QByteArray>{"{c1}", "{c2}"}));
    // the caller's page is unchanged
    QCOMPARE(update.m_list_control.size(), 1);
}

// A guid that is not in the list yet takes the other path: the page is appended together with the
// controls it brings along.
void TstGuiRecords::page_append_with_controls()
{
    ZT_GUI_Page_List pages;
    add_or_update_gui_page(pages, make_page("{A}", "a"));
    ZT_GUI_Page b = make_page("{B}", "b");
    b.m_list_control << make_control("{b1}", "{B}") << make_control("{b2}", "{B}");
    add_or_update_gui_page(pages, b);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages[1].m_str_guid, QByteArray("{B}"));
    QCOMPARE(control_guids(pages[1]), (QList<QByteArray>{"{b1}", "{b2}"}));
}

void TstGuiRecords::interleaved_controls_of_two_pages()
{
    // Rows as the store reads them: all pages first, then the controls of
    // every page in one run.
    ZT_GUI_Page_List pages;
    add_or_update_gui_page(pages, ZT_GUI_Page(fx("m_str_guid^{A}|m_str_caption^Erdgeschoss|")));
    add_or_update_gui_page(pages, ZT_GUI_Page(fx("m_str_guid^{B}|m_str_caption^Obergeschoss|")));
    // Each row has its own type number, so the checks at the end can tell which row landed where.
    // Rows 4 and 6 name {X} and {a}, which match no page, the second because of its case, and both
    // are dropped.
    const char *rows[] = {
        "m_typ^1|m_str_guid^{a1}|m_str_guid_parent_page^{A}|",
        "m_typ^2|m_str_guid^{b1}|m_str_guid_parent_page^{B}|",
        "m_typ^3|m_str_guid^{a2}|m_str_guid_parent_page^{A}|",
        "m_typ^4|m_str_guid^{x1}|m_str_guid_parent_page^{X}|",
        "m_typ^5|m_str_guid^{b2}|m_str_guid_parent_page^{B}|",
        "m_typ^6|m_str_guid^{a3}|m_str_guid_parent_page^{a}|",
    };
    for (const char *row : rows)
        add_or_update_gui_control(pages, ZT_GUI_Control(fx(row)));

    QCOMPARE(pages.size(), 2);
    QCOMPARE(control_guids(pages[0]), (QList<QByteArray>{"{a1}", "{a2}"}));
    QCOMPARE(control_guids(pages[1]), (QList<QByteArray>{"{b1}", "{b2}"}));
    QCOMPARE(pages[0].m_list_control[1].m_typ, 3);
    QCOMPARE(pages[1].m_list_control[1].m_typ, 5);
}

// An update keeps the position of the control but rebuilds it from the serialized text of the one
// passed in. Whatever the text does not carry is lost, including captions, defaults and kinds
// declared on the stored control, so these have to be declared again afterwards.
void TstGuiRecords::control_update_in_place()
{
    ZT_GUI_Page_List pages;
    add_or_update_gui_page(pages, make_page("{P}", "p"));
    add_or_update_gui_control(pages, make_control("{c1}", "{P}", 1));
    add_or_update_gui_control(pages, make_control("{c2}", "{P}", 2));

    // The stored control has been declared by its class.
    ZT_GUI_Control &stored = pages[0].m_list_control[0];
    ZT_GUI_Control::_param decl;
    decl.m_use_it = 1;
    decl.m_str_caption = "Farbe";
    decl.m_str_default = "rot";
    decl.m_kind = 3;
    decl.m_str_value = "rot";
    stored.m_list_param << decl;
    ZT_GUI_Control::_addr link;
    link.m_str_caption = "Schalten";
    stored.m_list_addr << link;

    // The update brings a caption, default and kind of its own, so the empty fields checked below
    // show that these were not copied over either.
    ZT_GUI_Control update = make_control("{c1}", "{P}", 99);
    decl.m_str_value = "blau";
    update.m_list_param << decl;
    link.m_addr = ZT_Addr(1, 2, 3);
    update.m_list_addr << link;
    add_or_update_gui_control(pages, update);

    QCOMPARE(control_guids(pages[0]), (QList<QByteArray>{"{c1}", "{c2}"}));
    const ZT_GUI_Control &c = pages[0].m_list_control[0];
    QCOMPARE(c.m_x, 99);
    QCOMPARE(c.m_list_param.size(), 1);
    QCOMPARE(c.m_list_param[0].m_str_value, QByteArray("blau"));
    QCOMPARE(c.m_list_param[0].m_use_it, 0);
    QVERIFY(c.m_list_param[0].m_str_caption.isEmpty());
    QVERIFY(c.m_list_param[0].m_str_default.isEmpty());
    QCOMPARE(c.m_list_param[0].m_kind, 0u);
    QVERIFY(c.m_list_addr[0].m_addr == ZT_Addr(1, 2, 3));
    QVERIFY(c.m_list_addr[0].m_str_caption.isEmpty());
    // This ties the stored control to the text route: it remembers exactly what the update
    // serializes to.
    QCOMPARE(c.text(), update.serialize());

    // The caller's control is left as it was.
    ZT_GUI_Control caller = make_control("{c2}", "{P}", 7);
    add_or_update_gui_control(pages, caller);
    // The text is created for the stored copy, and the caller's object does not receive it.
    QVERIFY(caller.text().isEmpty());
    QCOMPARE(pages[0].m_list_control[1].m_x, 7);

    // A new guid on a known page is appended at the end.
    add_or_update_gui_control(pages, make_control("{c3}", "{P}"));
    QCOMPARE(control_guids(pages[0]), (QList<QByteArray>{"{c1}", "{c2}", "{c3}"}));
}

// The page is looked up before the control, so a known control guid does not help when the parent
// is unknown. The second {c1} names {Q} and is dropped without touching the one on {P}, whose x
// stays 0. No page is created on the way.
void TstGuiRecords::control_without_page_dropped()
{
    ZT_GUI_Page_List pages;
    add_or_update_gui_page(pages, make_page("{P}", "p"));
    add_or_update_gui_control(pages, make_control("{c1}", "{P}"));
    add_or_update_gui_control(pages, make_control("{c1}", "{Q}", 5));
    add_or_update_gui_control(pages, make_control("{c9}", "{p}"));
    // An empty parent guid matches no page here, so the control is dropped like any other orphan.
    add_or_update_gui_control(pages, make_control("{c8}", ""));
    QCOMPARE(pages.size(), 1);
    QCOMPARE(control_guids(pages[0]), (QList<QByteArray>{"{c1}"}));
    QCOMPARE(pages[0].m_list_control[0].m_x, 0);

    ZT_GUI_Page_List empty;
    add_or_update_gui_control(empty, make_control("{c1}", "{P}"));
    QVERIFY(empty.isEmpty());
}

void TstGuiRecords::clear_pages()
{
    ZT_GUI_Page_List pages;
    add_or_update_gui_page(pages, make_page("{A}", "a"));
    add_or_update_gui_page(pages, make_page("{B}", "b"));
    add_or_update_gui_control(pages, make_control("{a1}", "{A}"));
    clear_gui_pages(pages);
    QVERIFY(pages.isEmpty());
    QVERIFY(find_gui_page(pages, "{A}") == nullptr);
    // Clearing an empty list is allowed and changes nothing.
    clear_gui_pages(pages);
    QVERIFY(pages.isEmpty());
}

// Copying a page copies its controls and their parameters by value. A write at any depth of the
// copy must not reach the source, even where Qt's containers share their data until the first
// write.
void TstGuiRecords::copies_are_values()
{
    ZT_GUI_Page p(fx(k_full_page));
    p.m_list_control << ZT_GUI_Control(fx(k_full_control));
    ZT_GUI_Page copy(p);
    copy.m_list_control[0].m_list_param[0].m_str_value = "changed";
    copy.m_list_control[0].m_x = 1;
    copy.m_str_caption = "other";
    QCOMPARE(p.m_list_control[0].m_list_param[0].m_str_value, QByteArray("\xC2\xB0" "C"));
    QCOMPARE(p.m_list_control[0].m_x, 10);
    QCOMPARE(p.m_str_caption, QByteArray("Wohnen & Essen"));
    // Both still return the text they were read from. Editing members does not refresh text(), so
    // serialize() is the call that gives the current state.
    QCOMPARE(copy.text(), p.text());
}

TARNO_TEST_APPLESS_MAIN(TstGuiRecords)
#include "tst_gui_records.moc"
