/*
 * Checks how logic pages, and the blocks placed on them, are stored as text, exported as XML, fed
 * with live values and kept in page lists. Readable literals with ^ and | pass through fx() into
 * the stored form, a page or block is built from that, and serialize() output is compared again
 * through tt::visible(). Further tests drive set_online_values() and set_online_settings(), which
 * change an existing block, and the free functions that add, find and clear pages and blocks by
 * guid. Comparisons are mostly on exact bytes, so a changed key order or attribute order fails
 * here even if the data is the same.
 */
#include <QtTest>

#include "model/zt_logic_page.h"
#include "support/record_xml.h"
#include "support/test_registry.h"
#include "support/test_util.h"

using tt::fx;

using tt::xml_of;

namespace {

// Key order counts, because this is compared byte for byte with serialize(). The active flag is
// the one number here that does not default to 0, and empty lists leave no keys at all.
const char k_default_block[] =
    "m_typ^0|m_x^0|m_y^0|m_str_guid^|m_str_guid_parent_page^|m_str_name^|m_vke_typ^0|m_activ^1|"
    "m_zykl_senden^0|m_reread_outputs^0|";

// Keys follow the order serialize() writes, so the same literal serves as input and expected
// output. It packs in the special cases: a name with two lines, an input at 0/0/0, empty comments,
// a parameter without a name, and two names that differ only in the case of the first letter.
const char k_full_block[] =
    "m_typ^900|m_x^40|m_y^-60|m_str_guid^{B-1}|m_str_guid_parent_page^{L-1}|m_str_name^Licht\nzweite Zeile|"
    "m_vke_typ^1|m_activ^1|m_zykl_senden^30|m_reread_outputs^1|"
    "m_list_io_input.io.m_use_it_0^1|m_list_io_input.io.m_addr_0^1/2/3|"
    "m_list_io_input.io.m_str_comment_0^Taster <EG>|"
    "m_list_io_input.io.m_use_it_1^1|m_list_io_input.io.m_addr_1^0/0/0|m_list_io_input.io.m_str_comment_1^|"
    "m_list_io_output.io.m_use_it_0^1|m_list_io_output.io.m_addr_0^4/5/6|m_list_io_output.io.m_str_comment_0^|"
    "m_list_param.m_use_it_0^1|m_list_param.m_str_name_0^|m_list_param.m_str_value_0^5|"
    "m_list_param.m_use_it_1^1|m_list_param.m_str_name_1^script|m_list_param.m_str_value_1^x&y|"
    "m_list_param.m_use_it_2^1|m_list_param.m_str_name_2^Script|"
    "m_list_param.m_str_value_2^print(\"a<b\")\nif x > 1 then y = 2 end|";

// Expected export of k_full_block. Only the first line of the name is written, empty comments and
// empty parameter names drop their attribute, and address 0/0/0 still appears. The parameter
// called "Script" becomes a CDATA element, while "script" stays an ordinary escaped value
// attribute.
const char k_full_block_xml[] =
    "\t\t\t<logic_control id=\"900\" type=\"Script\" x=\"40\" y=\"-60\" guid=\"{B-1}\" name=\"Licht\" "
    "vke_type=\"1\" active=\"1\" cycle_send=\"30\" reread_outputs=\"1\" >\n"
    "\t\t\t\t<input idx=\"0\" addr=\"1/2/3\" comment=\"Taster &lt;EG&gt;\" />\n"
    "\t\t\t\t<input idx=\"1\" addr=\"0/0/0\" />\n"
    "\t\t\t\t<output idx=\"0\" addr=\"4/5/6\" />\n"
    "\t\t\t\t<param idx=\"0\" value=\"5\" />\n"
    "\t\t\t\t<param idx=\"1\" name=\"script\" value=\"x&amp;y\" />\n"
    "\t\t\t\t<param idx=\"2\" name=\"Script\" >\n"
    "<![CDATA[\n"
    "print(\"a<b\")\nif x > 1 then y = 2 end]]>\n"
    "\t\t\t\t</param>\n"
    "\t\t\t</logic_control>\n";

// Fields other than guid and caption keep their defaults, for instance m_size_logic at 10.
ZT_LOGIC_Page make_page(const char *guid, const char *caption)
{
    ZT_LOGIC_Page p;
    p.m_str_guid = guid;
    p.m_str_caption = caption;
    return p;
}

// Fills the members directly instead of parsing a text, so text() of the result is empty until
// something stores one. block_update_in_place() relies on that.
ZT_LOGIC_Control make_block(const char *guid, const char *page, int x = 0)
{
    ZT_LOGIC_Control b;
    b.m_str_guid = guid;
    b.m_str_guid_parent_page = page;
    b.m_x = x;
    return b;
}

// The data type is left at its default of 1; tests that need another one set it afterwards.
ZT_LOGIC_Control::_io make_pin(int hg, int mg, int ug, const char *comment)
{
    ZT_LOGIC_Control::_io pin;
    pin.io.set_address(hg, mg, ug);
    pin.io.m_str_comment = comment;
    return pin;
}

// Keeps the list order, so comparing the result checks both which blocks a page holds and where
// they stand.
QList<QByteArray> block_guids(const ZT_LOGIC_Page &p)
{
    QList<QByteArray> out;
    for (const ZT_LOGIC_Control &b : p.m_list_control)
        out.append(b.m_str_guid);
    return out;
}

// Text of the only element named tag, as a reader sees it.
QString element_text(const QByteArray &xml, const QString &tag)
{
    // The extra root element lets a fragment with several top-level elements be read as one
    // document.
    QXmlStreamReader r("<r>" + xml + "</r>");
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == tag)
            return r.readElementText();
    }
    // Cannot be mistaken for an element that exists but is empty, which gives an empty string.
    return QStringLiteral("<missing>");
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared. A slot ending in _data is not a
// test itself: it supplies the rows for the slot of the same name without that ending, so the two
// names must be changed together.
class TstLogicRecords : public QObject {
    Q_OBJECT
private slots:
    void page_defaults_and_round_trip();
    void page_xml();
    void block_defaults();
    void block_round_trip();
    void block_absent_fields();
    void block_list_gaps_data();
    void block_list_gaps();
    void block_list_caps();
    void block_pins_read_in_one_pass();
    void block_xml();
    void block_xml_optional_attributes();
    void block_xml_type_without_name();
    void script_cdata_data();
    void script_cdata();
    void online_values();
    void online_values_text();
    void online_settings();
    void find_by_guid();
    void page_update_keeps_blocks();
    void interleaved_blocks_of_two_pages();
    void block_update_in_place();
    void block_without_page_dropped();
    void clear_pages();
    void copies_are_values();
};

void TstLogicRecords::page_defaults_and_round_trip()
{
    ZT_LOGIC_Page def;
    QVERIFY(def.m_str_guid.isEmpty());
    QCOMPARE(def.m_typ, 0);
    QCOMPARE(def.m_start_verz, 0);
    QCOMPARE(def.m_size_logic, 10);
    QCOMPARE(tt::visible(def.serialize()),
             QByteArray("m_str_guid^|m_str_caption^|m_typ^0|m_start_verz^0|m_size_logic^10|"));

    // Each value differs from its default, so a field that is lost in reading or writing cannot go
    // unnoticed.
    const QByteArray text = fx("m_str_guid^{L-1}|m_str_caption^Heizung|m_typ^1|m_start_verz^32000|m_size_logic^99|");
    ZT_LOGIC_Page p(text);
    QCOMPARE(p.m_str_guid, QByteArray("{L-1}"));
    QCOMPARE(p.m_str_caption, QByteArray("Heizung"));
    QCOMPARE(p.m_typ, 1);
    QCOMPARE(p.m_start_verz, 32000);
    QCOMPARE(p.m_size_logic, 99);
    QCOMPARE(tt::visible(p.serialize()), tt::visible(text));

    // A missing size key must give 10 and not 0, and a missing caption must not disturb the fields
    // around it.
    ZT_LOGIC_Page no_size(fx("m_str_guid^{L-2}|m_typ^1|"));
    QCOMPARE(no_size.m_size_logic, 10);
    QCOMPARE(no_size.m_typ, 1);
    QVERIFY(no_size.m_str_caption.isEmpty());

    // The page held size 99 and a guid before this, so reset() has to restore defaults and not
    // just leave fields alone.
    p.reset();
    QCOMPARE(p.m_size_logic, 10);
    QVERIFY(p.m_str_guid.isEmpty());
}

void TstLogicRecords::page_xml()
{
    // The caption carries an ampersand and quotes to check attribute escaping. In the XML the page
    // type appears as id and m_start_verz as start_version.
    ZT_LOGIC_Page p(fx("m_str_guid^{L-1}|m_str_caption^Licht & \"Co\"|m_typ^1|m_start_verz^500|m_size_logic^12|"));
    const QByteArray xml = xml_of(p);
    QCOMPARE(xml, QByteArray("\t\t<logic_page str_guid=\"{L-1}\" str_caption=\"Licht &amp; &quot;Co&quot;\" id=\"1\" "
                             "start_version=\"500\" size_logic=\"12\" />\n"));
    QVERIFY(tt::xml_well_formed(xml, true));
}

void TstLogicRecords::block_defaults()
{
    ZT_LOGIC_Control b;
    QCOMPARE(b.m_activ, 1);
    QVERIFY(b.m_list_io_input.isEmpty());
    QVERIFY(b.m_list_io_output.isEmpty());
    QVERIFY(b.m_list_param.isEmpty());
    QCOMPARE(tt::visible(b.serialize()), QByteArray(k_default_block));

    // Braces are needed: with round brackets C++ would read this line as the declaration of a
    // function. Parsing an empty text must give the same block as the default constructor.
    ZT_LOGIC_Control from_empty{QByteArray()};
    QCOMPARE(tt::visible(from_empty.serialize()), QByteArray(k_default_block));

    // A fresh pin is a default address entry.
    b.m_list_io_input << ZT_LOGIC_Control::_io();
    // The data type is 1 in memory but has no key in the serialised pin, which consists of marker,
    // address and comment.
    QCOMPARE(b.m_list_io_input[0].io.m_data_typ, 1);
    QCOMPARE(tt::visible(b.serialize()),
             QByteArray(k_default_block) + "m_list_io_input.io.m_use_it_0^1|m_list_io_input.io.m_addr_0^0/0/0|"
                                           "m_list_io_input.io.m_str_comment_0^|");
}

void TstLogicRecords::block_round_trip()
{
    const QByteArray text = fx(k_full_block);
    ZT_LOGIC_Control b(text);
    QCOMPARE(b.m_typ, 900);
    QCOMPARE(b.m_x, 40);
    QCOMPARE(b.m_y, -60);
    QCOMPARE(b.m_str_guid, QByteArray("{B-1}"));
    QCOMPARE(b.m_str_guid_parent_page, QByteArray("{L-1}"));
    // The line break survives in the stored text; only the XML export cuts the name after its
    // first line.
    QCOMPARE(b.m_str_name, QByteArray("Licht\nzweite Zeile"));
    QCOMPARE(b.m_vke_typ, 1);
    QCOMPARE(b.m_activ, 1);
    QCOMPARE(b.m_zykl_senden, 30);
    QCOMPARE(b.m_reread_outputs, 1);
    QCOMPARE(b.m_list_io_input.size(), 2);
    QVERIFY(b.m_list_io_input[0].io.address() == ZT_Addr(1, 2, 3));
    QCOMPARE(b.m_list_io_input[0].io.m_str_comment, QByteArray("Taster <EG>"));
    // The text has no key for the data type, so a parsed pin gets the default.
    QCOMPARE(b.m_list_io_input[0].io.m_data_typ, 1);
    QVERIFY(b.m_list_io_input[1].io.address().is_null());
    QCOMPARE(b.m_list_io_output.size(), 1);
    QVERIFY(b.m_list_io_output[0].io.address() == ZT_Addr(4, 5, 6));
    QCOMPARE(b.m_list_param.size(), 3);
    QCOMPARE(b.m_list_param[1].m_str_name, QByteArray("script"));
    QCOMPARE(b.m_list_param[1].m_str_value, QByteArray("x&y"));
    QCOMPARE(b.m_list_param[2].m_str_name, QByteArray("Script"));
    // Live values and labels are not part of the stored text, so freshly parsed pins start with
    // zeros and empty labels.
    for (const ZT_LOGIC_Control::_io &pin : b.m_list_io_input) {
        QCOMPARE(pin.m_value, 0.0);
        QCOMPARE(pin.m_value_2, 0.0);
        QVERIFY(pin.m_str_label_short.isEmpty());
        QVERIFY(pin.m_str_label_long.isEmpty());
    }
    // Compared in readable form so that a failure can be understood; the next check then compares
    // the raw bytes with the text the block keeps.
    QCOMPARE(tt::visible(b.serialize()), tt::visible(text));
    QCOMPARE(b.text(), text);

    // and once more from the serialised text
    ZT_LOGIC_Control again(b.text());
    QCOMPARE(again.serialize(), text);
}

void TstLogicRecords::block_absent_fields()
{
    // Here m_activ is present but has no value, which counts like an absent key and gives 1.
    ZT_LOGIC_Control b(fx("m_typ^11|m_str_guid^{B}|m_activ^|"));
    QCOMPARE(b.m_typ, 11);
    QCOMPARE(b.m_activ, 1);
    QCOMPARE(b.m_x, 0);
    QCOMPARE(tt::visible(b.serialize()),
             QByteArray("m_typ^11|m_x^0|m_y^0|m_str_guid^{B}|m_str_guid_parent_page^|m_str_name^|m_vke_typ^0|"
                        "m_activ^1|m_zykl_senden^0|m_reread_outputs^0|"));
    // An explicit 0 must win over the default of 1, otherwise a switched-off block would come back
    // active after loading.
    ZT_LOGIC_Control inactive(fx("m_activ^0|"));
    QCOMPARE(inactive.m_activ, 0);
}

void TstLogicRecords::block_list_gaps_data()
{
    // Each row gives a stored text and the number of inputs, outputs and parameters that must
    // result from it.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("outputs");
    QTest::addColumn<int>("params");
    // Markers exist for 0, 1 and 3. Reading stops at the first index without a marker, so the pin
    // with address 4/0/0 is not taken and two inputs remain.
    QTest::newRow("input gap at 2") << fx("m_list_io_input.io.m_use_it_0^1|m_list_io_input.io.m_addr_0^1/0/0|"
                                          "m_list_io_input.io.m_use_it_1^1|m_list_io_input.io.m_addr_1^2/0/0|"
                                          "m_list_io_input.io.m_use_it_3^1|m_list_io_input.io.m_addr_3^4/0/0|")
                                    << 2 << 0 << 0;
    // A marker of -5 ends the list just as a missing one does, leaving only output 0.
    QTest::newRow("negative output marker") << fx("m_list_io_output.io.m_use_it_0^1|m_list_io_output.io.m_use_it_1^-5|")
                                            << 0 << 1 << 0;
    // Name and value alone do not make a parameter; without its marker the entry is ignored.
    QTest::newRow("param without marker") << fx("m_list_param.m_str_name_0^a|m_list_param.m_str_value_0^1|")
                                          << 0 << 0 << 0;
    // The reverse case: the marker is enough, and name and value may be missing.
    QTest::newRow("param marker only") << fx("m_list_param.m_use_it_0^1|") << 0 << 0 << 1;
    QTest::newRow("empty marker") << fx("m_list_io_input.io.m_use_it_0^|") << 0 << 0 << 0;
}

void TstLogicRecords::block_list_gaps()
{
    QFETCH(QByteArray, text);
    QFETCH(int, inputs);
    QFETCH(int, outputs);
    QFETCH(int, params);
    ZT_LOGIC_Control b(text);
    QCOMPARE(b.m_list_io_input.size(), inputs);
    QCOMPARE(b.m_list_io_output.size(), outputs);
    QCOMPARE(b.m_list_param.size(), params);
}

// Feeds more entries than a block accepts: 130 inputs and 130 outputs against a limit of 128 each,
// and 70 parameters against a limit of 64.
void TstLogicRecords::block_list_caps()
{
    QByteArray text;
    for (int i = 0; i < 130; ++i) {
        // The last argument is the index that append_field() adds to the key, so i = 5 gives a key
        // ending in _5.
        append_field(text, "m_list_io_input.io.m_use_it", 1, i);
        append_field(text, "m_list_io_input.io.m_addr", "1/1/" + QByteArray::number(i), i);
        append_field(text, "m_list_io_input.io.m_str_comment", "in" + QByteArray::number(i), i);
    }
    for (int i = 0; i < 130; ++i) {
        append_field(text, "m_list_io_output.io.m_use_it", 1, i);
        append_field(text, "m_list_io_output.io.m_addr", "2/2/" + QByteArray::number(i), i);
        append_field(text, "m_list_io_output.io.m_str_comment", QByteArray(), i);
    }
    for (int i = 0; i < 70; ++i) {
        append_field(text, "m_list_param.m_use_it", 1, i);
        append_field(text, "m_list_param.m_str_name", "p" + QByteArray::number(i), i);
        append_field(text, "m_list_param.m_str_value", QByteArray::number(i), i);
    }
    ZT_LOGIC_Control b(text);
    QCOMPARE(b.m_list_io_input.size(), 128);
    QCOMPARE(b.m_list_io_output.size(), 128);
    QCOMPARE(b.m_list_param.size(), 64);
    // The first 128 entries are kept and the surplus at the end is dropped: the last input is
    // index 127, with address 1/1/127. For parameters the last index is 63.
    QVERIFY(b.m_list_io_input.last().io.address() == ZT_Addr(1, 1, 127));
    QCOMPARE(b.m_list_io_input.last().io.m_str_comment, QByteArray("in127"));
    QVERIFY(b.m_list_io_output.last().io.address() == ZT_Addr(2, 2, 127));
    QCOMPARE(b.m_list_param.last().m_str_name, QByteArray("p63"));

    const QByteArray out = b.serialize();
    QVERIFY(out.contains(fx("m_list_io_input.io.m_str_comment_127^in127|")));
    QVERIFY(!out.contains("m_list_io_input.io.m_use_it_128"));
    QVERIFY(!out.contains("m_list_io_output.io.m_use_it_128"));
    QVERIFY(!out.contains("m_list_param.m_use_it_64"));
    // Once cut to the limits, the text must stay the same through another round of reading and
    // writing.
    ZT_LOGIC_Control again(out);
    QCOMPARE(again.serialize(), out);
}

void TstLogicRecords::block_pins_read_in_one_pass()
{
    // The name holds the pattern of the second input's marker. Reading the
    // pins forward from the first one finds the real marker behind it.
    const QByteArray text = fx("m_typ^10|m_str_name^m_list_io_input.io.m_use_it_1^-1|"
                               "m_list_io_input.io.m_use_it_0^1|m_list_io_input.io.m_addr_0^1/1/1|"
                               "m_list_io_input.io.m_str_comment_0^|"
                               "m_list_io_input.io.m_use_it_1^1|m_list_io_input.io.m_addr_1^1/1/2|"
                               "m_list_io_input.io.m_str_comment_1^|");
    ZT_LOGIC_Control b(text);
    // A search that started again at the beginning of the text would hit the name first, read -1
    // as the marker of input 1 and stop with one pin instead of two.
    QCOMPARE(b.m_list_io_input.size(), 2);
    QVERIFY(b.m_list_io_input[1].io.address() == ZT_Addr(1, 1, 2));
}

void TstLogicRecords::block_xml()
{
    ZT_LOGIC_Control b(fx(k_full_block));
    const QByteArray xml = xml_of(b);
    QCOMPARE(xml, QByteArray(k_full_block_xml));
    QString err;
    QVERIFY2(tt::xml_well_formed(xml, true, &err), qPrintable(err));

    ZT_LOGIC_Control def;
    // A block without pins or parameters still gets separate start and end tags. The type
    // attribute stays with an empty value, whereas the empty name leaves no attribute.
    QCOMPARE(xml_of(def), QByteArray("\t\t\t<logic_control id=\"0\" type=\"\" x=\"0\" y=\"0\" guid=\"\" vke_type=\"0\" "
                                     "active=\"1\" cycle_send=\"0\" reread_outputs=\"0\" >\n"
                                     "\t\t\t</logic_control>\n"));
}

void TstLogicRecords::block_xml_optional_attributes()
{
    ZT_LOGIC_Control b;
    b.m_typ = 11;
    // An active value of 0 is expressed by leaving the attribute out, not by writing 0.
    b.m_activ = 0;
    // The first line is empty, so no name attribute is expected although m_str_name itself is not
    // empty.
    b.m_str_name = "\nnur zweite Zeile";
    QCOMPARE(xml_of(b), QByteArray("\t\t\t<logic_control id=\"11\" type=\"Const\" x=\"0\" y=\"0\" guid=\"\" "
                                   "vke_type=\"0\" cycle_send=\"0\" reread_outputs=\"0\" >\n"
                                   "\t\t\t</logic_control>\n"));
    b.m_str_name = "A&B <1>";
    QVERIFY(xml_of(b).contains(" name=\"A&amp;B &lt;1&gt;\" vke_type=\"0\" cycle_send"));
    // Values other than 0 are written as they are, not reduced to 1.
    b.m_activ = 2;
    QVERIFY(xml_of(b).contains(" active=\"2\" "));
}

void TstLogicRecords::block_xml_type_without_name()
{
    ZT_LOGIC_Control b;
    // No type name is known for this number, so the type attribute is empty and the id alone
    // identifies the block.
    b.m_typ = 9108;
    const QByteArray xml = xml_of(b);
    QVERIFY(xml.startsWith("\t\t\t<logic_control id=\"9108\" type=\"\" x=\"0\" "));
    QVERIFY(tt::xml_well_formed(xml, true));

    b.m_typ = 307;
    const QByteArray named = xml_of(b);
    // The two escaped bytes form a single UTF-8 character and must reach the attribute unchanged,
    // or the document would no longer parse.
    QVERIFY(named.contains(QByteArray("type=\"Math_Max\xC5\x9D\" ")));
    QVERIFY(tt::xml_well_formed(named, true));
}

void TstLogicRecords::script_cdata_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QByteArray>("cdata");
    QTest::newRow("plain") << QByteArray("a < b && c > d") << QByteArray("<![CDATA[\na < b && c > d]]>\n");
    QTest::newRow("empty") << QByteArray() << QByteArray("<![CDATA[\n]]>\n");
    // A CDATA section cannot contain ]]> because that ends it. The script is therefore cut between
    // ]] and >: the first section ends after "x = t[[1]]", and a second one starts with ">0".
    // Readers join the two parts again.
    QTest::newRow("end marker inside") << QByteArray("x = t[[1]]>0")
                                       << QByteArray("<![CDATA[\nx = t[[1]]]]><![CDATA[>0]]>\n");
    QTest::newRow("only end marker") << QByteArray("]]>") << QByteArray("<![CDATA[\n]]]]><![CDATA[>]]>\n");
    // Each end marker needs its own cut, so two markers give three sections.
    QTest::newRow("two end markers") << QByteArray("]]>]]>")
                                     << QByteArray("<![CDATA[\n]]]]><![CDATA[>]]]]><![CDATA[>]]>\n");
    // Brackets at the end need no cut. The section closes with ]]]]>, and a parser takes only the
    // last ]]> as the end, so the script keeps its own two brackets.
    QTest::newRow("trailing brackets") << QByteArray("s = t[a[1]]") << QByteArray("<![CDATA[\ns = t[a[1]]]]>\n");
}

void TstLogicRecords::script_cdata()
{
    QFETCH(QByteArray, script);
    QFETCH(QByteArray, cdata);
    ZT_LOGIC_Control b;
    b.m_typ = 900;
    ZT_LOGIC_Control::_param p;
    // This exact spelling selects the CDATA form; with "script" the value would be written as an
    // attribute.
    p.m_str_name = "Script";
    p.m_str_value = script;
    b.m_list_param << p;
    const QByteArray xml = xml_of(b);
    // One line end follows the start tag and another the opening of the section, which is why the
    // text read back below begins with two of them.
    const QByteArray expected = "\t\t\t\t<param idx=\"0\" name=\"Script\" >\n" + cdata + "\t\t\t\t</param>\n";
    QVERIFY2(xml.contains(expected), xml.constData());
    QString err;
    QVERIFY2(tt::xml_well_formed(xml, true, &err), qPrintable(err));
    // A reader gets the script back unchanged, between the line ends and
    // the indentation around the section.
    QCOMPARE(element_text(xml, QStringLiteral("param")),
             QStringLiteral("\n\n") + QString::fromLatin1(script) + QStringLiteral("\n\t\t\t\t"));
}

void TstLogicRecords::online_values()
{
    ZT_LOGIC_Control b;
    b.m_str_guid = "{B-1}";
    b.m_list_io_input << make_pin(1, 1, 1, "a") << make_pin(1, 1, 2, "b") << make_pin(1, 1, 3, "c");
    // Inputs 0 and 1 get different data types so that the effect of the type on the stored value
    // can be compared.
    b.m_list_io_input[1].io.m_data_typ = 9;
    // Starts with a value other than 0 to show that a pin missing from the online text is set to 0
    // and does not keep its old value.
    b.m_list_io_input[2].m_value = 4.0;
    b.m_list_io_output << make_pin(2, 1, 1, "q");
    b.m_list_io_output[0].io.m_data_typ = 9;
    // Fills text(), so the check further down can tell whether live values leak into the stored
    // text.
    b.serialize();
    const QByteArray stored_text = b.text();

    // The changed flag is shared outside the block, so it is cleared first; otherwise an earlier
    // change could make the later check pass.
    set_addr_values_changed(false);
    // The guid differs on purpose, since the call takes it over. Output 1 has a value here but no
    // pin in the block.
    b.set_online_values(fx("m_str_guid^{B-9}|m_list_io_input.m_value_0^1.5|m_list_io_input.m_value_1^21.5|"
                           "m_list_io_output.m_value_0^-3|m_list_io_output.m_value_1^7|"));
    QCOMPARE(b.m_str_guid, QByteArray("{B-9}"));
    QCOMPARE(b.m_list_io_input[0].m_value, 1.5);
    QCOMPARE(b.m_list_io_input[0].m_value_2, 1.5);
    QCOMPARE(b.m_list_io_input[1].m_value, 21.5);
    QCOMPARE(b.m_list_io_input[1].m_value_2, 21.5);
    QCOMPARE(b.m_list_io_input[2].m_value, 0.0); // no value in the text
    QCOMPARE(b.m_list_io_input[2].m_value_2, 0.0);
    // Values are given only to pins that exist; the 7 for output 1 does not create one.
    QCOMPARE(b.m_list_io_output.size(), 1);
    QCOMPARE(b.m_list_io_output[0].m_value, -3.0);
    QCOMPARE(b.m_list_io_input.size(), 3);
    // the values reach the pins' entries, encoded by their data types
    QCOMPARE(b.m_list_io_input[0].io.get_value(), 1.0);
    // Input 1 has data type 9 and keeps 21.5 in its entry. Input 0 has the default type 1, so its
    // entry reads back 1.0, although the pin's own m_value stays at 1.5.
    QCOMPARE(b.m_list_io_input[1].io.get_value(), 21.5);
    QCOMPARE(b.m_list_io_output[0].io.get_value(), -3.0);
    QVERIFY(addr_values_changed());
    QCOMPARE(b.text(), stored_text);

    // A text that is not a number gives 0; another text without a guid empties it.
    b.set_online_values(fx("m_list_io_input.m_value_0^abc|"));
    QCOMPARE(b.m_list_io_input[0].m_value, 0.0);
    // The guid is replaced even when the key is missing, so a caller who wants to keep it must
    // include it in the text.
    QVERIFY(b.m_str_guid.isEmpty());
}

void TstLogicRecords::online_values_text()
{
    ZT_LOGIC_Control b;
    b.m_str_guid = "{B-1}";
    b.m_list_io_input << make_pin(1, 1, 1, "") << make_pin(1, 1, 2, "");
    b.m_list_io_input[0].m_value = 1.0;
    b.m_list_io_input[1].m_value = 21.5;
    b.m_list_io_output << make_pin(2, 1, 1, "");
    b.serialize();
    const QByteArray stored_text = b.text();
    // Live values are written with six decimals and without use markers or addresses. The output
    // pin was never given a value and still appears, with 0.
    QCOMPARE(tt::visible(b.online_values_text()),
             QByteArray("m_str_guid^{B-1}|m_list_io_input.m_value_0^1.000000|m_list_io_input.m_value_1^21.500000|"
                        "m_list_io_output.m_value_0^0.000000|"));
    QCOMPARE(b.text(), stored_text);

    // The text goes back in unchanged.
    ZT_LOGIC_Control c;
    // The receiving block needs the same number of pins beforehand, because set_online_values()
    // fills pins and does not add them.
    c.m_list_io_input << make_pin(0, 0, 0, "") << make_pin(0, 0, 0, "");
    c.m_list_io_output << make_pin(0, 0, 0, "");
    c.set_online_values(b.online_values_text());
    QCOMPARE(c.m_str_guid, QByteArray("{B-1}"));
    QCOMPARE(c.m_list_io_input[1].m_value, 21.5);
}

void TstLogicRecords::online_settings()
{
    ZT_LOGIC_Control b;
    b.m_typ = 11;
    b.m_x = 5;
    b.m_y = 6;
    b.m_str_guid = "{B-1}";
    b.m_str_guid_parent_page = "{L-1}";
    b.m_reread_outputs = 0;
    b.m_str_name = "alt";
    b.m_list_io_input << make_pin(1, 2, 3, "ein");
    // Four parameters, while the text below brings only two, to show what happens to the surplus.
    for (int i = 0; i < 4; ++i) {
        ZT_LOGIC_Control::_param p;
        p.m_str_name = "p" + QByteArray::number(i);
        p.m_str_value = "v" + QByteArray::number(i);
        b.m_list_param << p;
    }
    // Each key carries a value that differs from the block's current one, so both the fields taken
    // over and those ignored can be recognised.
    const QByteArray text = fx("m_typ^99|m_x^77|m_y^78|m_str_guid^{X}|m_str_guid_parent_page^{Y}|m_str_name^Neu|"
                               "m_vke_typ^1|m_activ^0|m_zykl_senden^60|m_reread_outputs^1|"
                               "m_list_io_input.io.m_use_it_0^1|m_list_io_input.io.m_addr_0^9/9/9|"
                               "m_list_param.m_use_it_0^1|m_list_param.m_str_name_0^a|m_list_param.m_str_value_0^1|"
                               "m_list_param.m_use_it_1^1|m_list_param.m_str_name_1^b|m_list_param.m_str_value_1^2|");
    b.set_online_settings(text);
    // The whole incoming text is kept, including keys whose members are left alone. After this
    // call text() says type 99 while m_typ is still 11.
    QCOMPARE(b.text(), text);
    QCOMPARE(b.m_str_name, QByteArray("Neu"));
    QCOMPARE(b.m_vke_typ, 1);
    QCOMPARE(b.m_activ, 0);
    QCOMPARE(b.m_zykl_senden, 60);
    // left as they were
    QCOMPARE(b.m_typ, 11);
    QCOMPARE(b.m_x, 5);
    QCOMPARE(b.m_y, 6);
    QCOMPARE(b.m_str_guid, QByteArray("{B-1}"));
    QCOMPARE(b.m_str_guid_parent_page, QByteArray("{L-1}"));
    QCOMPARE(b.m_reread_outputs, 0);
    QCOMPARE(b.m_list_io_input.size(), 1);
    QVERIFY(b.m_list_io_input[0].io.address() == ZT_Addr(1, 2, 3));
    // the parameters keep their number
    QCOMPARE(b.m_list_param.size(), 4);
    QCOMPARE(b.m_list_param[0].m_str_name, QByteArray("a"));
    QCOMPARE(b.m_list_param[0].m_str_value, QByteArray("1"));
    QCOMPARE(b.m_list_param[1].m_str_name, QByteArray("b"));
    QCOMPARE(b.m_list_param[1].m_str_value, QByteArray("2"));
    // Parameters 2 and 3 have no entry in the text. They are emptied, not removed, so "p2" and
    // "v2" are gone but the count stays at four.
    for (int i = 2; i < 4; ++i) {
        QVERIFY(b.m_list_param[i].m_str_name.isEmpty());
        QVERIFY(b.m_list_param[i].m_str_value.isEmpty());
    }

    // Absent keys give the defaults, active included.
    b.set_online_settings(fx("m_str_guid^{B-1}|"));
    QVERIFY(b.m_str_name.isEmpty());
    QCOMPARE(b.m_vke_typ, 0);
    // The previous call had set this to 0, so the 1 comes from the default for a missing key.
    QCOMPARE(b.m_activ, 1);
    QCOMPARE(b.m_zykl_senden, 0);
    QCOMPARE(b.m_list_param.size(), 4);
    QVERIFY(b.m_list_param[0].m_str_name.isEmpty());
}

void TstLogicRecords::find_by_guid()
{
    ZT_LOGIC_Page_List pages;
    add_or_update_logic_page(pages, make_page("{abc}", "klein"));
    add_or_update_logic_page(pages, make_page("{ABC}", "gross"));
    // Guids are compared with regard to case, so the second call adds a page instead of updating
    // the first.
    QCOMPARE(pages.size(), 2);
    QCOMPARE(find_logic_page(pages, "{ABC}")->m_str_caption, QByteArray("gross"));
    QVERIFY(find_logic_page(pages, "{abc") == nullptr);
    // The explicit length of 6 includes the zero byte. A comparison that stopped there, as C
    // string functions do, would wrongly find {abc}.
    QVERIFY(find_logic_page(pages, QByteArray("{abc}\0", 6)) == nullptr);

    ZT_LOGIC_Page &p = pages[0];
    p.add_or_update_control(make_block("{b}", "{abc}"));
    p.add_or_update_control(make_block("{B}", "{abc}"));
    QCOMPARE(p.m_list_control.size(), 2);
    // The pointer refers to the element in the page's own list, not to a copy, so changes made
    // through it reach the page.
    QCOMPARE(p.find_control("{B}"), &p.m_list_control[1]);
    QVERIFY(p.find_control("{b}x") == nullptr);
}

void TstLogicRecords::page_update_keeps_blocks()
{
    ZT_LOGIC_Page_List pages;
    add_or_update_logic_page(pages, make_page("{L}", "alt"));
    add_or_update_logic_control(pages, make_block("{b1}", "{L}"));
    add_or_update_logic_control(pages, make_block("{b2}", "{L}"));

    ZT_LOGIC_Page update = make_page("{L}", "neu");
    update.m_typ = 1;
    update.m_start_verz = 250;
    update.m_size_logic = 20;
    // An extra block in the update shows that the list of a page already present is neither
    // replaced nor extended.
    update.m_list_control << make_block("{other}", "{L}");
    add_or_update_logic_page(pages, update);

    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0].m_str_caption, QByteArray("neu"));
    QCOMPARE(pages[0].m_typ, 1);
    QCOMPARE(pages[0].m_start_verz, 250);
    QCOMPARE(pages[0].m_size_logic, 20);
    QCOMPARE(block_guids(pages[0]), (QList<QByteArray>{"{b1}", "{b2}"}));

    // a new guid brings its blocks along
    update.m_str_guid = "{M}";
    // No page has this guid yet, so the update is appended whole. Its block still names {L} as
    // parent, which does not keep it from coming along.
    add_or_update_logic_page(pages, update);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(block_guids(pages[1]), (QList<QByteArray>{"{other}"}));
}

void TstLogicRecords::interleaved_blocks_of_two_pages()
{
    ZT_LOGIC_Page_List pages;
    add_or_update_logic_page(pages, ZT_LOGIC_Page(fx("m_str_guid^{A}|m_str_caption^Licht|")));
    add_or_update_logic_page(pages, ZT_LOGIC_Page(fx("m_str_guid^{B}|m_str_caption^Heizung|")));
    // Blocks of the two pages alternate. Block {x1} names a page that does not exist, and {a3}
    // names {a}, which differs from {A} in case; neither may end up on a page.
    const char *rows[] = {
        "m_typ^50|m_str_guid^{a1}|m_str_guid_parent_page^{A}|",
        "m_typ^51|m_str_guid^{b1}|m_str_guid_parent_page^{B}|",
        "m_typ^52|m_str_guid^{a2}|m_str_guid_parent_page^{A}|",
        "m_typ^53|m_str_guid^{x1}|m_str_guid_parent_page^{X}|",
        "m_typ^54|m_str_guid^{b2}|m_str_guid_parent_page^{B}|",
        "m_typ^55|m_str_guid^{a3}|m_str_guid_parent_page^{a}|",
    };
    // Each block is placed by its own parent guid alone, so the order of the rows decides only the
    // order within a page.
    for (const char *row : rows)
        add_or_update_logic_control(pages, ZT_LOGIC_Control(fx(row)));
    QCOMPARE(pages.size(), 2);
    QCOMPARE(block_guids(pages[0]), (QList<QByteArray>{"{a1}", "{a2}"}));
    QCOMPARE(block_guids(pages[1]), (QList<QByteArray>{"{b1}", "{b2}"}));
    QCOMPARE(pages[0].m_list_control[1].m_typ, 52);
    QCOMPARE(pages[1].m_list_control[1].m_typ, 54);
}

void TstLogicRecords::block_update_in_place()
{
    ZT_LOGIC_Page_List pages;
    add_or_update_logic_page(pages, make_page("{L}", "p"));
    ZT_LOGIC_Control first = make_block("{b1}", "{L}", 1);
    first.m_list_io_input << make_pin(1, 1, 1, "ein");
    add_or_update_logic_control(pages, first);
    add_or_update_logic_control(pages, make_block("{b2}", "{L}", 2));

    // A reference into the list, so the lines below give the stored block live values and labels
    // that the update has to clear.
    ZT_LOGIC_Control &stored = pages[0].m_list_control[0];
    stored.m_list_io_input[0].m_value = 5.0;
    stored.m_list_io_input[0].m_value_2 = 5.0;
    stored.m_list_io_input[0].m_str_label_short = "E1";
    stored.m_list_io_input[0].m_str_label_long = "Eingang 1";

    ZT_LOGIC_Control update = make_block("{b1}", "{L}", 99);
    update.m_list_io_input << make_pin(3, 3, 3, "neu");
    // Set to check that live values of the incoming block are not taken over either.
    update.m_list_io_input[0].m_value = 8.0;
    add_or_update_logic_control(pages, update);

    // The updated block keeps its position instead of moving to the end.
    QCOMPARE(block_guids(pages[0]), (QList<QByteArray>{"{b1}", "{b2}"}));
    const ZT_LOGIC_Control &b = pages[0].m_list_control[0];
    QCOMPARE(b.m_x, 99);
    QCOMPARE(b.m_list_io_input.size(), 1);
    QVERIFY(b.m_list_io_input[0].io.address() == ZT_Addr(3, 3, 3));
    QCOMPARE(b.m_list_io_input[0].io.m_str_comment, QByteArray("neu"));
    // Neither the 5 stored before nor the 8 from the caller survives: a replaced block starts
    // again without live values and labels.
    QCOMPARE(b.m_list_io_input[0].m_value, 0.0);
    QCOMPARE(b.m_list_io_input[0].m_value_2, 0.0);
    QVERIFY(b.m_list_io_input[0].m_str_label_short.isEmpty());
    QVERIFY(b.m_list_io_input[0].m_str_label_long.isEmpty());

    // the caller's block is untouched
    QVERIFY(update.text().isEmpty());
    // The zeroing applies to the stored copy, so the caller's value must still be there.
    QCOMPARE(update.m_list_io_input[0].m_value, 8.0);

    // References such as stored and b are not used after this, since appending may move the
    // elements of the list.
    add_or_update_logic_control(pages, make_block("{b3}", "{L}"));
    QCOMPARE(block_guids(pages[0]), (QList<QByteArray>{"{b1}", "{b2}", "{b3}"}));
}

void TstLogicRecords::block_without_page_dropped()
{
    ZT_LOGIC_Page_List pages;
    add_or_update_logic_page(pages, make_page("{L}", "p"));
    add_or_update_logic_control(pages, make_block("{b1}", "{L}"));
    // Same block guid but an unknown page. The block must not be moved, and the one on {L} must
    // not be updated: its m_x staying 0 instead of 5 proves it.
    add_or_update_logic_control(pages, make_block("{b1}", "{M}", 5));
    add_or_update_logic_control(pages, make_block("{b9}", "{l}"));
    // An empty parent guid matches no page here, and no page is created for it.
    add_or_update_logic_control(pages, make_block("{b8}", ""));
    QCOMPARE(pages.size(), 1);
    QCOMPARE(block_guids(pages[0]), (QList<QByteArray>{"{b1}"}));
    QCOMPARE(pages[0].m_list_control[0].m_x, 0);
}

void TstLogicRecords::clear_pages()
{
    ZT_LOGIC_Page_List pages;
    add_or_update_logic_page(pages, make_page("{A}", "a"));
    add_or_update_logic_control(pages, make_block("{a1}", "{A}"));
    clear_logic_pages(pages);
    QVERIFY(pages.isEmpty());
    // A lookup in an emptied list gives a null pointer, so callers have to check the result.
    QVERIFY(find_logic_page(pages, "{A}") == nullptr);
}

void TstLogicRecords::copies_are_values()
{
    ZT_LOGIC_Page p = make_page("{L}", "p");
    ZT_LOGIC_Control b(fx(k_full_block));
    b.m_list_io_input[0].m_value = 3.0;
    b.m_list_io_input[0].m_str_label_short = "E";
    p.m_list_control << b;
    // Made after the live value and label were set, so it shows that copying carries them along
    // although the stored text does not.
    ZT_LOGIC_Page copy(p);
    QCOMPARE(copy.m_list_control[0].m_list_io_input[0].m_value, 3.0);
    QCOMPARE(copy.m_list_control[0].m_list_io_input[0].m_str_label_short, QByteArray("E"));
    // Qt lists share their data until one side is changed. Changing pins and parameters in the
    // copy must leave the original alone, down to the nested lists.
    copy.m_list_control[0].m_list_io_input[0].io.m_str_comment = "anders";
    copy.m_list_control[0].m_list_param[0].m_str_value = "anders";
    QCOMPARE(p.m_list_control[0].m_list_io_input[0].io.m_str_comment, QByteArray("Taster <EG>"));
    QCOMPARE(p.m_list_control[0].m_list_param[0].m_str_value, QByteArray("5"));
}

// The class with Q_OBJECT is declared in a .cpp file, so the generated moc code has to be included
// after it, as done below.
TARNO_TEST_APPLESS_MAIN(TstLogicRecords)
#include "tst_logic_records.moc"
