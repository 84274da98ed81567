/*
 * Checks how a ZT_Settings_Scene record is parsed from its text into scenes with nested items,
 * written back, and exported as XML. One fixture with two scenes serves the round trip, the field
 * checks and the XML comparison. Short texts put together by scene_flag and item_flag probe where
 * the scene and item lists end. Tests of parsing go through set_text first, while those of the
 * caps and of item attributes fill the members directly and start from the output side.
 */
#include <QtTest>

#include "settings_records/zt_settings_scene.h"
#include "support/record_xml.h"
#include "support/test_registry.h"
#include "support/test_util.h"

using tt::fx;
using Scene = ZT_Settings_Scene::Scene;
using Item = ZT_Settings_Scene::Item;

using tt::xml_of;

namespace {

// Two scenes: the first with two items, the second inactive without items.
const char *const k_fixture =
    "m_use_it^1|m_addr_num^2/0/1|m_addr_num_save^16|"
    "scene_0_m_use_it^1|scene_0_m_active^1|scene_0_m_str_name^Kino|scene_0_m_str_guid^{S0}|"
    "scene_0_m_str_icon^film.png|scene_0_m_time^0.500000|scene_0_m_addr_bit_load^2/1/1|"
    "scene_0_m_addr_bit_load_trigger^0|scene_0_m_addr_bit_save^2/1/2|scene_0_m_addr_bit_save_trigger^2|"
    "scene_0_m_addr_bit_stop^2/1/3|scene_0_m_addr_bit_stop_trigger^3|scene_0_m_gui_used^{P1};{P2}|"
    "scene_0_item_0_m_use_it^1|scene_0_item_0_m_active^1|scene_0_item_0_m_addr^1/1/1|"
    "scene_0_item_0_m_value^0.000000|scene_0_item_0_m_time^0.000000|scene_0_item_0_m_str_gui_control^|"
    "scene_0_item_1_m_use_it^1|scene_0_item_1_m_active^0|scene_0_item_1_m_addr^1/1/2|"
    "scene_0_item_1_m_value^42.500000|scene_0_item_1_m_time^1.500000|scene_0_item_1_m_str_gui_control^{G7}|"
    "scene_1_m_use_it^1|scene_1_m_active^0|scene_1_m_str_name^|scene_1_m_str_guid^{S1}|"
    "scene_1_m_str_icon^|scene_1_m_time^2.000000|scene_1_m_addr_bit_load^0/0/0|"
    "scene_1_m_addr_bit_load_trigger^1|scene_1_m_addr_bit_save^0/0/0|scene_1_m_addr_bit_save_trigger^0|"
    "scene_1_m_addr_bit_stop^0/0/0|scene_1_m_addr_bit_stop_trigger^0|scene_1_m_gui_used^|";

// The comparison is byte for byte, so the blank after an item's closing bracket counts. The first
// item shows that a zero value, a zero time and an empty control are left out, the second that
// active is left out when 0. A scene drops an empty name or icon but keeps its zero addresses and
// an empty gui_used.
const char *const k_fixture_xml =
    "\t<settings_scene use=\"1\" addr_num=\"2/0/1\" addr_num_save=\"16\" >\n"
    "\t\t<scene idx=\"0\" active=\"1\" name=\"Kino\" icon=\"film.png\" guid=\"{S0}\" time=\"0.5\" "
    "addr_bit_load=\"2/1/1\" addr_bit_load_trigger=\"0\" addr_bit_save=\"2/1/2\" addr_bit_save_trigger=\"2\" "
    "addr_bit_stop=\"2/1/3\" addr_bit_stop_trigger=\"3\" gui_used=\"{P1};{P2}\" >\n"
    "\t\t\t<item active=\"1\" addr=\"1/1/1\"/> \n"
    "\t\t\t<item addr=\"1/1/2\" value=\"42.5\" time=\"1.5\" gui_control=\"{G7}\"/> \n"
    "\t\t</scene>\n"
    "\t\t<scene idx=\"1\" guid=\"{S1}\" time=\"2\" addr_bit_load=\"0/0/0\" addr_bit_load_trigger=\"1\" "
    "addr_bit_save=\"0/0/0\" addr_bit_save_trigger=\"0\" addr_bit_stop=\"0/0/0\" addr_bit_stop_trigger=\"0\" "
    "gui_used=\"\" >\n"
    "\t\t</scene>\n"
    "\t</settings_scene>\n";

// scene_flag(3, 1) gives the single field scene_3_m_use_it^1|, passed through fx. That one flag is
// enough for the parser to accept a scene, so the list tests need no other fields.
QByteArray scene_flag(int i, int use)
{
    return fx(QByteArray("scene_" + QByteArray::number(i) + "_m_use_it^" + QByteArray::number(use) + "|").constData());
}

// item_flag(0, 2, 1) gives scene_0_item_2_m_use_it^1|. The item is reached only if scene 0 itself
// is present, so callers put scene_flag(0, 1) in front.
QByteArray item_flag(int i, int j, int use)
{
    return fx(QByteArray("scene_" + QByteArray::number(i) + "_item_" + QByteArray::number(j) + "_m_use_it^"
                         + QByteArray::number(use) + "|")
                  .constData());
}

} // namespace

class TstSettings2Scene : public QObject {
    Q_OBJECT
private slots:
    void family_entry();
    void fixture_round_trip();
    void fixture_fields();
    void empty_text_defaults();
    void absent_scene_fields();
    void scene_count_field_data();
    void scene_count_field();
    void list_ends_data();
    void list_ends();
    void caps();
    void record_flag_not_taken_from_scenes();
    void xml_fixture();
    void xml_item_attributes_data();
    void xml_item_attributes();
};

void TstSettings2Scene::family_entry()
{
    QCOMPARE(QByteArray(ZT_Settings_Scene::table_name()), QByteArray("ZT_SETTINGS_SCENE"));
    QCOMPARE(QByteArray(ZT_Settings_Scene::xml_element()), QByteArray("settings_scene"));
    QCOMPARE(ZT_Settings_Scene::msg_id(), 192);
    QCOMPARE(ZT_Settings_Scene::follow_up_id(), 193);
}

void TstSettings2Scene::fixture_round_trip()
{
    ZT_Settings_Scene r;
    r.set_text(fx(k_fixture));
    const QByteArray out = r.serialize();
    // The readable forms are compared first because QCOMPARE leaves the test at the first mismatch
    // and prints what it compared. The raw comparison after it still catches a difference that the
    // readable form might not show.
    QCOMPARE(tt::visible(out), tt::visible(fx(k_fixture)));
    QCOMPARE(out, fx(k_fixture));
    ZT_Settings_Scene again;
    again.set_text(out);
    QCOMPARE(again.serialize(), out);
}

void TstSettings2Scene::fixture_fields()
{
    ZT_Settings_Scene r;
    r.set_text(fx(k_fixture));
    QCOMPARE(r.m_use_it, 1);
    QCOMPARE(r.m_addr_num, ZT_Addr(2, 0, 1));
    QCOMPARE(r.m_addr_num_save, 16);
    QCOMPARE(r.m_list_scene.size(), 2);
    const Scene &s = r.m_list_scene.at(0);
    QCOMPARE(s.m_str_name, QByteArray("Kino"));
    QCOMPARE(s.m_str_guid, QByteArray("{S0}"));
    QCOMPARE(s.m_str_icon, QByteArray("film.png"));
    QCOMPARE(s.m_time, 0.5);
    QCOMPARE(s.m_addr_bit_load, ZT_Addr(2, 1, 1));
    // The fixture stores 2 for the save trigger and 3 for the stop trigger, so these two lines tie
    // the enum constants to the numbers found in stored texts. Renumbering the enum would change
    // the meaning of existing records.
    QCOMPARE(s.m_addr_bit_save_trigger, int(ZT_Settings_Scene::k_trigger_rising));
    QCOMPARE(s.m_addr_bit_stop_trigger, int(ZT_Settings_Scene::k_trigger_falling));
    QCOMPARE(s.m_gui_used, QByteArray("{P1};{P2}"));
    QCOMPARE(s.m_list_item.size(), 2);
    const Item &it = s.m_list_item.at(1);
    QCOMPARE(it.m_active, 0);
    QCOMPARE(it.m_addr, ZT_Addr(1, 1, 2));
    QCOMPARE(it.m_value, 42.5);
    QCOMPARE(it.m_time, 1.5);
    QCOMPARE(it.m_str_gui_control, QByteArray("{G7}"));
    QCOMPARE(r.m_list_scene.at(1).m_active, 0);
    QVERIFY(r.m_list_scene.at(1).m_list_item.isEmpty());
    // find_scene has to return the address of the list element itself, not of a copy, so the
    // pointer is good only as long as the list is not resized. The next line shows that a scene's
    // name is not accepted in place of its guid; no match gives null.
    QVERIFY(r.find_scene("{S1}") == &r.m_list_scene[1]);
    QVERIFY(r.find_scene("Kino") == nullptr);
}

void TstSettings2Scene::empty_text_defaults()
{
    ZT_Settings_Scene r;
    r.set_text(QByteArray());
    QCOMPARE(r.m_use_it, 0);
    QVERIFY(r.m_addr_num.is_null());
    // Unlike the other fields of the record, this one does not fall back to zero, so a parser
    // without an explicit default would fail here.
    QCOMPARE(r.m_addr_num_save, 128);
    QVERIFY(r.m_list_scene.isEmpty());
    QCOMPARE(tt::visible(r.serialize()), QByteArray("m_use_it^0|m_addr_num^0/0/0|m_addr_num_save^128|"));
}

void TstSettings2Scene::absent_scene_fields()
{
    ZT_Settings_Scene r;
    r.set_text(scene_flag(0, 1) + item_flag(0, 0, 1));
    QCOMPARE(r.m_list_scene.size(), 1);
    const Scene &s = r.m_list_scene.at(0);
    QCOMPARE(s.m_active, 1);
    // A scene without a time gets 0.5, whereas an item without one gets 0.0 below. The two
    // defaults must not be merged.
    QCOMPARE(s.m_time, 0.5);
    QVERIFY(s.m_addr_bit_load.is_null());
    QCOMPARE(s.m_list_item.size(), 1);
    QCOMPARE(s.m_list_item.at(0).m_active, 1);
    QVERIFY(s.m_list_item.at(0).m_addr.is_null());
    QCOMPARE(s.m_list_item.at(0).m_time, 0.0);
}

void TstSettings2Scene::scene_count_field_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("absent") << fx("m_use_it^1|") << 128;
    // An empty value is treated like a missing field and gives 128, but text that is no number
    // converts to 0, as the last row shows.
    QTest::newRow("empty value") << fx("m_addr_num_save^|") << 128;
    QTest::newRow("16") << fx("m_addr_num_save^16|") << 16;
    QTest::newRow("not a number") << fx("m_addr_num_save^x|") << 0;
}

void TstSettings2Scene::scene_count_field()
{
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    ZT_Settings_Scene r;
    r.set_text(text);
    QCOMPARE(r.m_addr_num_save, count);
}

// A list ends at the first index whose m_use_it is missing or negative, and later entries are not
// looked at. With scenes 0, 1 and 3 the result is two scenes; with -1 at scene 1 it is one,
// although scene 2 is set. Items inside a scene follow the same rule, so item 1 without item 0
// gives no items.
void TstSettings2Scene::list_ends_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("scenes");
    QTest::addColumn<int>("items_of_first");
    QTest::newRow("gap in scenes") << scene_flag(0, 1) + scene_flag(1, 1) + scene_flag(3, 1) << 2 << 0;
    QTest::newRow("negative scene") << scene_flag(0, 1) + scene_flag(1, -1) + scene_flag(2, 1) << 1 << 0;
    QTest::newRow("gap in items") << scene_flag(0, 1) + item_flag(0, 0, 1) + item_flag(0, 2, 1) << 1 << 1;
    QTest::newRow("negative item") << scene_flag(0, 1) + item_flag(0, 0, 1) + item_flag(0, 1, -1) << 1 << 1;
    QTest::newRow("item 0 absent") << scene_flag(0, 1) + item_flag(0, 1, 1) << 1 << 0;
}

void TstSettings2Scene::list_ends()
{
    QFETCH(QByteArray, text);
    QFETCH(int, scenes);
    QFETCH(int, items_of_first);
    ZT_Settings_Scene r;
    r.set_text(text);
    QCOMPARE(r.m_list_scene.size(), scenes);
    // at(0) on an empty list is out of range, so a row that expects no scenes must skip the item
    // check.
    if (scenes)
        QCOMPARE(r.m_list_scene.at(0).m_list_item.size(), items_of_first);
}

void TstSettings2Scene::caps()
{
    ZT_Settings_Scene r;
    r.m_list_scene.resize(1025);
    r.m_list_scene[0].m_list_item.resize(1025);
    r.m_list_scene[1024].m_str_guid = "{last}";
    // The limit of 1024 applies to reading, not to writing. All 1025 scenes reach the text, the
    // last with index 1024, but parsing stops after index 1023, so the scene with the guid {last}
    // is lost. The items of scene 0 behave alike. Entries made by resize are written with m_use_it
    // 1, so they do not end the list early.
    const QByteArray text = r.serialize();
    QVERIFY(text.contains(fx("scene_1024_m_use_it^1|")));
    QVERIFY(text.contains(fx("scene_0_item_1024_m_use_it^1|")));
    ZT_Settings_Scene back;
    back.set_text(text);
    QCOMPARE(back.m_list_scene.size(), 1024);
    QCOMPARE(back.m_list_scene.at(0).m_list_item.size(), 1024);
    QVERIFY(!back.find_scene("{last}"));
}

void TstSettings2Scene::record_flag_not_taken_from_scenes()
{
    // The scene's flag comes first in a text that lacks the record's own.
    ZT_Settings_Scene r;
    r.set_text(scene_flag(0, 1));
    // The key scene_0_m_use_it ends in m_use_it. A search for the bare name that did not check
    // where the field starts would read 1 here.
    QCOMPARE(r.m_use_it, 0);
    QCOMPARE(r.m_list_scene.size(), 1);
}

void TstSettings2Scene::xml_fixture()
{
    ZT_Settings_Scene r;
    r.set_text(fx(k_fixture));
    const QByteArray xml = xml_of(r);
    QCOMPARE(xml, QByteArray(k_fixture_xml));
    QString err;
    QVERIFY2(tt::xml_well_formed(xml, true, &err), qPrintable(err));

    // This record never sees set_text, so the constructor alone must set the defaults, 128
    // included.
    ZT_Settings_Scene empty;
    QCOMPARE(xml_of(empty), QByteArray("\t<settings_scene use=\"0\" addr_num=\"0/0/0\" addr_num_save=\"128\" >\n"
                                       "\t</settings_scene>\n"));
}

void TstSettings2Scene::xml_item_attributes_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("active");
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("plain") << 1 << 1 << 0.0 << QByteArray() << QByteArray("\t\t\t<item active=\"1\" addr=\"3/4/5\"/> \n");
    // The use attribute appears only when it differs from 1, as the plain row shows, and an
    // inactive item has no active attribute at all.
    QTest::newRow("use 2, inactive") << 2 << 0 << 0.0 << QByteArray()
                                     << QByteArray("\t\t\t<item use=\"2\" addr=\"3/4/5\"/> \n");
    // The number 1e7 comes out in exponent form, and both & and the quote are escaped so that the
    // attribute stays intact.
    QTest::newRow("value, escaped control") << 1 << 1 << 1e7 << QByteArray("a&\"b")
                                            << QByteArray("\t\t\t<item active=\"1\" addr=\"3/4/5\" value=\"1e+07\" "
                                                          "gui_control=\"a&amp;&quot;b\"/> \n");
}

void TstSettings2Scene::xml_item_attributes()
{
    QFETCH(int, use);
    QFETCH(int, active);
    QFETCH(double, value);
    QFETCH(QByteArray, control);
    QFETCH(QByteArray, line);
    ZT_Settings_Scene r;
    Scene s;
    Item it;
    it.m_use_it = use;
    it.m_active = active;
    it.m_addr = ZT_Addr(3, 4, 5);
    it.m_value = value;
    it.m_str_gui_control = control;
    s.m_list_item.append(it);
    r.m_list_scene.append(s);
    const QByteArray xml = xml_of(r);
    const QList<QByteArray> lines = xml.split('\n');
    // Five lines each end in a line feed, so split gives five pieces and an empty sixth. Piece 2
    // is the item line. Its line feed was removed by split and is added back before the
    // comparison, while the blank before it is still part of the piece.
    QCOMPARE(lines.size(), 6); // opening, scene, item, scene end, closing, empty rest
    QCOMPARE(lines.at(2) + "\n", line);
}

TARNO_TEST_GUILESS_MAIN(TstSettings2Scene)
#include "tst_settings2_scene.moc"
