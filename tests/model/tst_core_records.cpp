/*
 * Parses the project, system information and route list records from hand-written text, checks
 * their fields, then serialises them again and compares the result with what went in. Each field
 * is a key, the byte 0x02, the value and the byte 0x03; list positions are part of the key.
 * Further tests build records in memory to check defaults, limits, XML output and how parse time
 * grows with size. initTestCase must run first, because the route tests expect the relay host that
 * it stores in the settings.
 */
#include <QtTest>
#include <QSettings>
#include <map>

#include "model/zt_project.h"
#include "model/zt_routes.h"
#include "model/zt_sysinfo.h"
#include "support/record_xml.h"
#include "support/growth_timing.h"
#include "support/test_registry.h"
#include "support/test_util.h"

using tt::fx;
using tt::visible;

using tt::xml_of;

namespace {

// Keys nest by repeating their parents: the floor key starts with the building key, and the room
// key is the building key followed by the whole floor key and its own part. "_buildings.hg._0_"
// therefore occurs twice in R000, and parsing depends on this exact spelling.
const char B0[] = "_buildings.hg._0_";
const char F00[] = "_buildings.hg._0_mg._0_";
const char R000[] = "_buildings.hg._0__buildings.hg._0_mg._0_ug._0_";
const char R001[] = "_buildings.hg._0__buildings.hg._0_mg._0_ug._1_";

// Entry n of room r on floor 0 of building 0.
QByteArray entry(const char *room, int n)
{
    // The room argument is already a full key, and the building and floor keys go in front of it
    // again. For entry 0 of R000 the building key thus occurs four times: once from B0, once from
    // F00 and twice from R000.
    return QByteArray(B0) + F00 + room + "_" + QByteArray::number(n) + "_";
}

QByteArray field(const QByteArray &key, const QByteArray &value)
{
    // 0x02 ends the key and 0x03 ends the value, so neither byte can be part of a value. In texts
    // passed through fx, ^ and | take the place of these two bytes.
    return key + '\x02' + value + '\x03';
}

// Hand-written project text: one building, one floor, two rooms.
QByteArray project_fixture()
{
    // The ten project fields stand in the order in which serialize() writes them.
    // project_round_trip compares the whole text, so a field moved here breaks that test even if
    // every value still parses.
    QByteArray t = fx("m_tm_modified^1607670000.000000|m_str_gud^{6F9619FF-8B86-D011-B42D-00C04FC964FF}|"
                      "m_str_name^Haus am See|m_str_comment^Kommentar|m_str_filename^haus.ztp|"
                      "m_last_page_gui^2|m_last_page_logic^1|m_last_page_hw_settings^4|"
                      "m_mark_project_changed_on_clock^1|m_mark_project_changed_on_scene^0|");
    // An m_use_it field marks each building, floor, room and entry as present, and its name
    // follows under the same key.
    t += field(QByteArray(B0) + "m_use_it", "1") + field(QByteArray(B0) + "m_str_name", "Haupthaus");
    t += field(QByteArray(F00) + "m_use_it", "1") + field(QByteArray(F00) + "m_str_name", "EG");
    // The literal is split after \xbc because a hex escape takes in every hex digit that follows,
    // and the c of "che" is one.
    t += field(QByteArray(R000) + "m_use_it", "1") + field(QByteArray(R000) + "m_str_name", "K\xc3\xbc" "che");
    // The gui and logic lists of a room share the entry key, and each list writes its own marker.
    // The marker for entry 0 therefore appears twice, and both copies are needed to match the
    // serialised text.
    t += field(entry(R000, 0) + "m_use_it", "1") + field(entry(R000, 0) + "m_gui", "{gui-1}");
    t += field(entry(R000, 0) + "m_use_it", "1") + field(entry(R000, 0) + "m_logic", "{fb-1}");
    // This room has no entries, so that the round trip also covers empty gui and logic lists.
    t += field(QByteArray(R001) + "m_use_it", "1") + field(QByteArray(R001) + "m_str_name", "Bad");
    return t;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase before the
// others. A slot ending in _data is not a test itself: it fills the rows for the slot of the same
// name without that ending, which then runs once for each row.
class TstCoreRecords : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void project_round_trip();
    void project_default_and_stamp();
    void project_room_lists_share_markers_data();
    void project_room_lists_share_markers();
    void project_name_from_building_key();
    void project_level_cap();
    void project_stamp_range_data();
    void project_stamp_range();
    void project_many_absent_keys_linear();
    void project_xml();
    void sysinfo_round_trip_and_defaults();
    void sysinfo_xml();
    void routes_round_trip();
    void routes_default_route_data();
    void routes_default_route();
    void routes_remove_data();
    void routes_remove();
    void routes_digest_invariant();
    void routes_cap();
    void single_route_text();
    void routes_xml();
};

void TstCoreRecords::initTestCase()
{
    // The organisation, application and key names have to match those the route code reads.
    // Otherwise the checks for "relay.test.invalid" in routes_round_trip and single_route_text
    // fail.
    QSettings s(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
    s.setValue(QStringLiteral("m_str_relay_host"), QStringLiteral("relay.test.invalid"));
}

void TstCoreRecords::project_round_trip()
{
    const QByteArray text = project_fixture();
    ZT_Project p(text);
    // The cast gives both sides of QCOMPARE the same type.
    QCOMPARE(p.m_tm_modified, int64_t(1607670000));
    QCOMPARE(p.m_str_gud, QByteArray("{6F9619FF-8B86-D011-B42D-00C04FC964FF}"));
    QCOMPARE(p.m_str_name, QByteArray("Haus am See"));
    QCOMPARE(p.m_last_page_hw_settings, 4);
    QCOMPARE(p.m_mark_project_changed_on_clock, 1);
    QCOMPARE(p.m_buildings.size(), 1);
    const auto &floor = p.m_buildings[0].m_floors.at(0);
    QCOMPARE(floor.m_str_name, QByteArray("EG"));
    QCOMPARE(floor.m_rooms.size(), 2);
    QCOMPARE(floor.m_rooms[0].m_str_name, QByteArray("K\xc3\xbc" "che"));
    QCOMPARE(floor.m_rooms[0].m_gui, QList<QByteArray>{"{gui-1}"});
    QCOMPARE(floor.m_rooms[0].m_logic, QList<QByteArray>{"{fb-1}"});
    QVERIFY(floor.m_rooms[1].m_gui.isEmpty());
    // visible() makes the separator bytes readable, so a mismatch can be read in the test output.
    QCOMPARE(visible(p.serialize()), visible(text));
    QCOMPARE(p.text(), text);
}

void TstCoreRecords::project_default_and_stamp()
{
    // The clock is read on both sides of the constructor, and both bounds are inclusive, because
    // the second may change between the calls.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    ZT_Project p;
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    QVERIFY(p.m_tm_modified >= before && p.m_tm_modified <= after);
    QVERIFY(p.m_str_gud.isEmpty() && p.m_str_name.isEmpty() && p.m_buildings.isEmpty());
    const QByteArray text = p.serialize();
    // The stamp is held in whole seconds but written with six decimals, as in 1607670000.000000.
    QVERIFY(text.startsWith("m_tm_modified\x02" + QByteArray::number(qlonglong(p.m_tm_modified)) + ".000000\x03"));
    // Ten fields and no building.
    QCOMPARE(text.count('\x03'), 10);
    // A missing stamp takes the time of parsing.
    ZT_Project q(fx("m_str_gud^g|"));
    // The first clock reading still serves as the lower bound, since this record was parsed later.
    QVERIFY(q.m_tm_modified >= before);
}

void TstCoreRecords::project_room_lists_share_markers_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QList<QByteArray>>("gui");
    QTest::addColumn<QList<QByteArray>>("logic");
    using L = QList<QByteArray>;
    // Two entries are marked and only m_gui is given. The number of entries comes from the
    // markers, so the logic list also gets two items, both empty, and an index means the same
    // entry in both lists.
    const QByteArray two_gui = field(entry(R000, 0) + "m_use_it", "1") + field(entry(R000, 0) + "m_gui", "g0")
        + field(entry(R000, 1) + "m_use_it", "1") + field(entry(R000, 1) + "m_gui", "g1");
    QTest::newRow("two gui, no logic") << two_gui << L{"g0", "g1"} << L{"", ""};
    // The reverse case: one marker with only m_logic gives a gui list of one empty string, not an
    // empty list.
    const QByteArray one_logic = field(entry(R000, 0) + "m_use_it", "1") + field(entry(R000, 0) + "m_logic", "l0");
    QTest::newRow("one logic, no gui") << one_logic << L{""} << L{"l0"};
}

void TstCoreRecords::project_room_lists_share_markers()
{
    QFETCH(QByteArray, entries);
    QFETCH(QList<QByteArray>, gui);
    QFETCH(QList<QByteArray>, logic);
    // No project fields are given here. The building, floor and room levels are marked because the
    // entries hang below them.
    QByteArray text = field(QByteArray(B0) + "m_use_it", "1") + field(QByteArray(B0) + "m_str_name", "B")
        + field(QByteArray(F00) + "m_use_it", "1") + field(QByteArray(F00) + "m_str_name", "F")
        + field(QByteArray(R000) + "m_use_it", "1") + field(QByteArray(R000) + "m_str_name", "R") + entries;
    ZT_Project p(text);
    const auto &room = p.m_buildings[0].m_floors[0].m_rooms[0];
    QCOMPARE(room.m_gui, gui);
    QCOMPARE(room.m_logic, logic);
    // Serialising writes both lists; they read back the same.
    ZT_Project again(p.serialize());
    QCOMPARE(again.m_buildings[0].m_floors[0].m_rooms[0].m_gui, gui);
    QCOMPARE(again.m_buildings[0].m_floors[0].m_rooms[0].m_logic, logic);
}

void TstCoreRecords::project_name_from_building_key()
{
    // Without its own name field the project finds the building's name key,
    // which ends in the same characters; a building without floors stays.
    ZT_Project p(field(QByteArray(B0) + "m_use_it", "1") + field(QByteArray(B0) + "m_str_name", "Nebenhaus"));
    // The only name key in the text is "_buildings.hg._0_m_str_name", so this value can come from
    // nowhere else.
    QCOMPARE(p.m_str_name, QByteArray("Nebenhaus"));
    QCOMPARE(p.m_buildings.size(), 1);
    QVERIFY(p.m_buildings[0].m_floors.isEmpty());
}

void TstCoreRecords::project_level_cap()
{
    ZT_Project p;
    // Buildings 0 to 255 are one more than a round trip keeps. Each is named after its index, so
    // the last name shows that the tail was dropped: 255 remain, and the last is "254". The check
    // covers writing and reading together and does not tell which of them applies the limit.
    for (int i = 0; i < 256; ++i)
        p.m_buildings.append({QByteArray::number(i), {}});
    ZT_Project back(p.serialize());
    QCOMPARE(back.m_buildings.size(), 255);
    QCOMPARE(back.m_buildings.last().m_str_name, QByteArray("254"));
}

void TstCoreRecords::project_stamp_range_data()
{
    // A fraction is cut off, and negative stamps are kept. Values that do not fit a signed 64-bit
    // integer become 0: 2^63 is 9223372036854775808, one above the largest such number. The range
    // has to be tested before the conversion, because converting a floating-point value out of
    // range is undefined in C++. NaN needs care, as every ordering comparison with it is false.
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<qlonglong>("stamp");
    QTest::newRow("plain") << QByteArray("1607670000.5") << qlonglong(1607670000);
    QTest::newRow("negative") << QByteArray("-5") << qlonglong(-5);
    QTest::newRow("1e19") << QByteArray("1e19") << qlonglong(0);
    QTest::newRow("-1e19") << QByteArray("-1e19") << qlonglong(0);
    QTest::newRow("2^63") << QByteArray("9223372036854775808") << qlonglong(0);
    QTest::newRow("inf") << QByteArray("inf") << qlonglong(0);
    QTest::newRow("-inf") << QByteArray("-inf") << qlonglong(0);
    QTest::newRow("nan") << QByteArray("nan") << qlonglong(0);
}

void TstCoreRecords::project_stamp_range()
{
    QFETCH(QByteArray, value);
    QFETCH(qlonglong, stamp);
    // The second field shows that an unusable stamp does not stop the fields after it from being
    // read.
    const ZT_Project p(field("m_tm_modified", value) + field("m_str_gud", "g"));
    QCOMPARE(qlonglong(p.m_tm_modified), stamp);
    QCOMPARE(p.m_str_gud, QByteArray("g"));
}

namespace {

// A project text of one building with this many rooms without names
// (255 a floor): every name lookup misses.
QByteArray unnamed_rooms(int count)
{
    // Floors are filled with 255 rooms each, which keeps every level within the limit that
    // project_level_cap checks for buildings. For 600 rooms the floors hold 255, 255 and 90. The
    // outer loop tests the count before it opens a floor, so 510 rooms give two full floors and no
    // empty third one.
    QByteArray text = field("m_str_gud", "g") + field(QByteArray(B0) + "m_use_it", "1");
    int rooms = 0;
    for (int j = 0; rooms < count; ++j) {
        // For j = 0 this gives the same key as F00, and the room line below builds keys of the
        // same form as R000.
        const QByteArray f = QByteArray(B0) + "mg._" + QByteArray::number(j) + "_";
        text += field(f + "m_use_it", "1");
        // k starts again on each floor, while rooms counts across all of them. Both limits are
        // needed, or the last floor would be filled past the requested count.
        for (int k = 0; k < 255 && rooms < count; ++k, ++rooms)
            text += field(QByteArray(B0) + f + "ug._" + QByteArray::number(k) + "_m_use_it", "1");
    }
    return text;
}

// The rooms of a parsed project.
int room_count(const ZT_Project &p)
{
    int rooms = 0;
    for (const auto &b : p.m_buildings)
        for (const auto &f : b.m_floors)
            rooms += f.m_rooms.size();
    return rooms;
}

} // namespace

void TstCoreRecords::project_many_absent_keys_linear()
{
    // The two sizes are 8000 and 32000 rooms. The texts are built beforehand, so that only parsing
    // is timed.
    const int n = 8000;
    std::map<int, QByteArray> texts;
    texts[n] = unnamed_rooms(n);
    texts[4 * n] = unnamed_rooms(4 * n); // about 1.9 MB, within one message 103
    QVERIFY(texts[4 * n].size() > 1800000);
    // The contents are checked before the timing, because a parser that dropped rooms would also
    // be fast.
    QCOMPARE(room_count(ZT_Project(texts[n])), n);
    const ZT_Project p(texts[4 * n]);
    QCOMPARE(room_count(p), 4 * n);
    // 125 full floors hold 31875 rooms, so the remaining 125 go on a 126th floor, at index 125.
    QCOMPARE(p.m_buildings[0].m_floors.size(), 126);
    QCOMPARE(p.m_buildings[0].m_floors[125].m_rooms.size(), 32000 - 125 * 255);
    QVERIFY(p.m_buildings[0].m_floors[7].m_rooms[9].m_str_name.isEmpty());
    // Four times the rooms take about four times the time, the two parses
    // taken in turn (quadratic parsing took 11 s for 32000, near 16 times
    // 8000).
    const double ratio = tt::growth_ratio([&texts](int k) { const ZT_Project q(texts.at(k)); }, n, 4,
                                          tt::k_max_quadrupling_ratio);
    qInfo("rooms parsed: %d against %d, ratio %.2f", 4 * n, n, ratio);
    QVERIFY2(ratio <= tt::k_max_quadrupling_ratio, qPrintable(QString::number(ratio)));
    // Loose bounds: the ratio above is the real check.
#if TARNO_TEST_ASAN
    const qint64 limit = 5000;
#else
    // The 11 s named above for quadratic parsing would exceed this limit as well as the larger one
    // for address sanitizer builds, which run slower.
    const qint64 limit = 1500;
#endif
    const qint64 full_ms = tt::run_ms_within([&texts](int k) { const ZT_Project q(texts.at(k)); }, 4 * n, limit);
    QVERIFY2(full_ms < limit, qPrintable(QString::number(full_ms)));
}

void TstCoreRecords::project_xml()
{
    // Starts from the parsed fixture and changes only what the XML needs in addition: characters
    // that must be escaped, and an entry with no logic name.
    ZT_Project p(project_fixture());
    p.m_str_comment = "a < b & \"c\"";
    // The second room gets an entry without a logic name.
    p.m_buildings[0].m_floors[0].m_rooms[1].m_gui = {"{g2}"};
    // Both lists of the room get one item, as they would after parsing. The empty logic name must
    // give an fb element with its idx but no name attribute.
    p.m_buildings[0].m_floors[0].m_rooms[1].m_logic = {""};
    const QByteArray xml = xml_of(p);
    // The stamp appears with six significant digits, so 1607670000 becomes 1.60767e+09, and
    // 1607670123 would look the same. The XML cannot give back the exact second. Tabs count in the
    // comparison, and there are no line breaks between the elements.
    const QByteArray expected =
        "\t<project modified=\"1.60767e+09\" gud=\"{6F9619FF-8B86-D011-B42D-00C04FC964FF}\" name=\"Haus am See\" "
        "comment=\"a &lt; b &amp; &quot;c&quot;\" filename=\"haus.ztp\" last_page_gui=\"2\" last_page_logic=\"1\" "
        "last_page_hw_settings=\"4\" mark_project_changed_on_clock=\"1\" mark_project_changed_on_scene=\"0\" >"
        "\t\t<building idx=\"0\" name=\"Haupthaus\" >"
        "\t\t\t<floor idx=\"0\" name=\"EG\" >"
        "\t\t\t\t<room idx=\"0\" name=\"K\xc3\xbc" "che\" >"
        "\t\t\t\t\t<gui idx=\"0\" name=\"{gui-1}\" />"
        "\t\t\t\t\t<fb idx=\"0\" name=\"{fb-1}\" />"
        "\t\t\t\t</room>"
        "\t\t\t\t<room idx=\"1\" name=\"Bad\" >"
        "\t\t\t\t\t<gui idx=\"0\" name=\"{g2}\" />"
        "\t\t\t\t\t<fb idx=\"0\" />"
        "\t\t\t\t</room>"
        "\t\t\t\t</floor>"
        "\t\t\t</building>"
        "\t\t</project>";
    QCOMPARE(xml, expected);
    QString err;
    // The expected text is written by hand and could itself be malformed, so the output is also
    // run through an XML check.
    QVERIFY2(tt::xml_well_formed(xml, true, &err), qPrintable(err));
}

void TstCoreRecords::sysinfo_round_trip_and_defaults()
{
    // The board type is text and defaults to "0", while the other fields checked here start empty.
    // The twelve fields are written even when empty, with the board type last.
    ZT_SysInfo def;
    QCOMPARE(def.m_str_boardtyp, QByteArray("0"));
    QVERIFY(def.m_str_name.isEmpty() && def.m_str_serial.isEmpty() && def.m_str_version_build.isEmpty());
    const QByteArray def_text = def.serialize();
    QCOMPARE(def_text.count('\x03'), 12);
    QVERIFY(def_text.endsWith(fx("m_str_boardtyp^0|")));

    // A field missing from the text keeps its default, so giving the serial alone must not clear
    // the board type.
    ZT_SysInfo only_serial(fx("m_str_serial^ZT-0042|"));
    QCOMPARE(only_serial.m_str_serial, QByteArray("ZT-0042"));
    QCOMPARE(only_serial.m_str_boardtyp, QByteArray("0"));

    // The twelve fields are in the order serialize() writes them, as the whole text is compared
    // below.
    const QByteArray text = fx("m_str_name^Steuerung|m_str_serial^ZT-0042|m_str_online_id^77|m_str_ip^192.0.2.5|"
                               "m_str_ip_vpn^10.8.0.5|m_str_mac^00:11:22:33:44:55|m_str_pattform^ARM|"
                               "m_str_project_name^Haus|m_str_project_guid^{g}|m_str_version^2.0|"
                               "m_str_version_build^7|m_str_boardtyp^3|");
    ZT_SysInfo s(text);
    QCOMPARE(s.m_str_pattform, QByteArray("ARM"));
    QCOMPARE(s.m_str_boardtyp, QByteArray("3"));
    QCOMPARE(visible(s.serialize()), visible(text));

    // Text without separators holds no fields, so parsing it gives the same values as a default
    // record.
    ZT_SysInfo garbage(QByteArray("no record text at all"));
    QCOMPARE(garbage.m_str_boardtyp, QByteArray("0"));
    QVERIFY(garbage.m_str_name.isEmpty());
}

void TstCoreRecords::sysinfo_xml()
{
    // The name is missing on purpose. It is left out of the output when empty, whereas the other
    // empty values are written as "". The & in the serial checks escaping.
    ZT_SysInfo s(fx("m_str_serial^S&1|m_str_ip^192.0.2.5|m_str_boardtyp^3|"));
    const QByteArray xml = xml_of(s);
    QCOMPARE(xml, QByteArray("\t<sys_info>\n"
                             "serial=\"S&amp;1\" online_id=\"\" ip=\"192.0.2.5\" ip_vpn=\"\" mac=\"\" platform=\"\" "
                             "project_name=\"\" project_guid=\"\" version=\"\" version_build=\"\" boardtyp=\"3\" "
                             "\t</sys_info>\n"));
    // With a name set, the pair appears in front of the serial.
    s.m_str_name = "Zentrale";
    QVERIFY(xml_of(s).startsWith("\t<sys_info>\nname=\"Zentrale\" serial="));
    QString err;
    QVERIFY2(tt::xml_well_formed(xml, true, &err), qPrintable(err));
}

void TstCoreRecords::routes_round_trip()
{
    // Each route has eleven fields, and the route index is the end of the key, not part of its
    // middle as in project keys. The fields follow the order of serialize(). The second route
    // leaves several values empty to show that they are still written.
    const QByteArray text = fx(
        "m_route_default^1|"
        "m_list_route.m_use_zt_dns_svr_0^0|m_list_route.m_str_name_0^B\xc3\xbcro|m_list_route.m_str_ip_0^192.0.2.7:10001|"
        "m_list_route.m_str_dns_vpn_0^relay.example|m_list_route.m_str_mac_0^00:01|m_list_route.m_str_plattform_0^x86|"
        "m_list_route.m_str_serial_0^S1|m_list_route.m_str_mail_0^a@b.example|m_list_route.m_str_user_0^root|"
        "m_list_route.m_str_passwd_md5_0^d41d8cd98f00b204e9800998ecf8427e|"
        "m_list_route.m_str_passwd_md5_online_0^0c9669ec677a29edba9daea8a68227df|"
        "m_list_route.m_use_zt_dns_svr_1^1|m_list_route.m_str_name_1^Online|m_list_route.m_str_ip_1^ZT-9|"
        "m_list_route.m_str_dns_vpn_1^|m_list_route.m_str_mac_1^|m_list_route.m_str_plattform_1^|"
        "m_list_route.m_str_serial_1^ZT-9|m_list_route.m_str_mail_1^|m_list_route.m_str_user_1^admin|"
        "m_list_route.m_str_passwd_md5_1^|m_list_route.m_str_passwd_md5_online_1^|");
    ZT_Routes r(text);
    QCOMPARE(r.m_route_default, 1u);
    QCOMPARE(r.m_list_route.size(), 2);
    QCOMPARE(r.m_list_route[0].m_str_ip, QByteArray("192.0.2.7:10001"));
    QCOMPARE(r.m_list_route[0].m_str_passwd_md5_online, QByteArray("0c9669ec677a29edba9daea8a68227df"));
    QCOMPARE(r.m_list_route[1].m_use_zt_dns_svr, 1);
    // A relay field that is present but empty stays empty. Only an absent one is replaced by the
    // configured host, which is why the writer must not drop empty relay fields.
    QCOMPARE(r.m_list_route[1].m_str_dns_vpn, QByteArray("")); // present but empty
    QCOMPARE(visible(r.serialize()), visible(text));

    // An absent relay field takes the configured relay host.
    ZT_Routes absent(fx("m_list_route.m_use_zt_dns_svr_0^1|m_list_route.m_str_ip_0^h|"));
    QCOMPARE(absent.m_list_route[0].m_str_dns_vpn, QByteArray("relay.test.invalid"));
    QCOMPARE(absent.m_route_default, 0u);
    // An empty text gives an empty list, not one route filled with defaults.
    QVERIFY(ZT_Routes(QByteArray()).m_list_route.isEmpty());
}

void TstCoreRecords::routes_default_route_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<uint>("index");
    QTest::addColumn<QByteArray>("expected_name");
    QTest::addColumn<uint>("index_after");
    // Indexes 0 to 2 are valid for three routes, so 3 is the first one past the end. It falls back
    // to the first route, and the stored index becomes 0 too. With an empty list there is no route
    // to return, and an index of 5 is likewise set to 0.
    QTest::newRow("inside") << 3 << 2u << QByteArray("r2") << 2u;
    QTest::newRow("past the end") << 3 << 3u << QByteArray("r0") << 0u;
    QTest::newRow("empty list") << 0 << 0u << QByteArray() << 0u;
    QTest::newRow("empty list, index 5") << 0 << 5u << QByteArray() << 0u;
}

void TstCoreRecords::routes_default_route()
{
    QFETCH(int, count);
    QFETCH(uint, index);
    QFETCH(QByteArray, expected_name);
    QFETCH(uint, index_after);
    ZT_Routes r;
    for (int i = 0; i < count; ++i) {
        ZT_Routes::_route x;
        // Each route gets a name, because the check below shows a null pointer as an empty name
        // and could not tell it from an unnamed route.
        x.m_str_name = "r" + QByteArray::number(i);
        r.m_list_route.append(x);
    }
    r.m_route_default = index;
    ZT_Routes::_route *got = r.get_default_route();
    QCOMPARE(got ? got->m_str_name : QByteArray(), expected_name);
    // The getter can change the record: an index out of range is corrected in place, not just
    // ignored for this call.
    QCOMPARE(r.m_route_default, index_after);
}

void TstCoreRecords::routes_remove_data()
{
    QTest::addColumn<int>("selector");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("remaining");
    // The selector chooses the field to compare: 0 name, 1 ip, 2 user, 3 serial, 4 mail. The last
    // column joins the names of the routes left. Routes a and b share an address, so this row
    // shows that every match is removed, not just the first.
    QTest::newRow("by ip, first two") << 1 << QByteArray("192.0.2.1") << QByteArray("c");
    QTest::newRow("by name") << 0 << QByteArray("b") << QByteArray("ac");
    QTest::newRow("by user") << 2 << QByteArray("u3") << QByteArray("ab");
    QTest::newRow("by serial") << 3 << QByteArray("s1") << QByteArray("bc");
    QTest::newRow("by mail") << 4 << QByteArray("m2") << QByteArray("ac");
    // The whole value has to match: "192.0.2." begins all three addresses and removes none.
    QTest::newRow("prefix is no match") << 1 << QByteArray("192.0.2.") << QByteArray("abc");
    // "a" is an existing name, so this row would fail if an unknown selector were treated as a
    // search by name.
    QTest::newRow("unknown selector") << 5 << QByteArray("a") << QByteArray("abc");
}

void TstCoreRecords::routes_remove()
{
    QFETCH(int, selector);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, remaining);
    ZT_Routes r;
    const char *names[] = {"a", "b", "c"};
    const char *ips[] = {"192.0.2.1", "192.0.2.1", "192.0.2.3"};
    for (int i = 0; i < 3; ++i) {
        ZT_Routes::_route x;
        x.m_str_name = names[i];
        x.m_str_ip = ips[i];
        // User, serial and mail count from 1, so route a has u1, s1 and m1, and each of these
        // values picks exactly one route.
        x.m_str_user = "u" + QByteArray::number(i + 1);
        x.m_str_serial = "s" + QByteArray::number(i + 1);
        x.m_str_mail = "m" + QByteArray::number(i + 1);
        r.m_list_route.append(x);
    }
    r.m_route_default = 2;
    r.remove_routes(selector, text);
    QByteArray left;
    for (const auto &x : r.m_list_route)
        left += x.m_str_name;
    QCOMPARE(left, remaining);
    // Removal leaves the default index alone. After the row "by ip, first two" a single route
    // remains and index 2 points past it, so the index must go through get_default_route, which
    // sets it to 0, before it is used on the list.
    QCOMPARE(r.m_route_default, 2u);
}

void TstCoreRecords::routes_digest_invariant()
{
    ZT_Routes r;
    ZT_Routes::_route x;
    // Only the local digest is set. When the online digest is empty, the list writes the local one
    // in its place.
    x.m_str_passwd_md5 = "9098b617171e5464c43a69093fed6963";
    r.m_list_route.append(x);
    const QByteArray text = r.serialize();
    QVERIFY(text.contains(fx("m_list_route.m_str_passwd_md5_online_0^9098b617171e5464c43a69093fed6963|")));
    ZT_Routes back(text);
    QCOMPARE(back.m_list_route[0].m_str_passwd_md5_online, QByteArray("9098b617171e5464c43a69093fed6963"));
    // Read from a text without the online digest.
    ZT_Routes read(fx("m_list_route.m_use_zt_dns_svr_0^0|m_list_route.m_str_passwd_md5_0^abc|"));
    // The text written above already held both digests, so this one, with the online field absent,
    // is needed to show that reading fills it in as well.
    QCOMPARE(read.m_list_route[0].m_str_passwd_md5_online, QByteArray("abc"));
}

void TstCoreRecords::routes_cap()
{
    ZT_Routes r;
    // The limit of 64 applies on reading, not on writing: all 70 routes are in the text, 69
    // included, but parsing keeps only 0 to 63. Saving and loading a longer list therefore loses
    // its tail.
    for (int i = 0; i < 70; ++i) {
        ZT_Routes::_route x;
        x.m_str_name = QByteArray::number(i);
        r.m_list_route.append(x);
    }
    const QByteArray text = r.serialize();
    QVERIFY(text.contains(fx("m_list_route.m_str_name_69^69|")));
    ZT_Routes back(text);
    QCOMPARE(back.m_list_route.size(), 64);
    QCOMPARE(back.m_list_route.last().m_str_name, QByteArray("63"));
}

void TstCoreRecords::single_route_text()
{
    // A route on its own uses plain keys without list prefix or index, and a different order from
    // the list: the relay comes before the ip. The MAC address and platform are set here to show
    // that this form leaves them out, so nine of the eleven fields are written.
    ZT_Routes::_route x;
    x.m_use_zt_dns_svr = 1;
    x.m_str_ip = "ZT-1";
    x.m_str_name = "Haus";
    x.m_str_dns_vpn = "relay";
    x.m_str_mac = "00:11";
    x.m_str_plattform = "ARM";
    x.m_str_serial = "S";
    x.m_str_mail = "m@x";
    x.m_str_user = "root";
    x.m_str_passwd_md5 = "p1";
    x.m_str_passwd_md5_online = "p2";
    const QByteArray text = x.serialize();
    QCOMPARE(visible(text), QByteArray("m_use_zt_dns_svr^1|m_str_name^Haus|m_str_dns_vpn^relay|m_str_ip^ZT-1|"
                                       "m_str_user^root|m_str_passwd_md5^p1|m_str_passwd_md5_online^p2|"
                                       "m_str_serial^S|m_str_mail^m@x|"));
    // The text survives a round trip, but the record does not: the two fields left out come back
    // empty.
    ZT_Routes::_route back(text);
    QCOMPARE(back.serialize(), text);
    QVERIFY(back.m_str_mac.isEmpty() && back.m_str_plattform.isEmpty());

    ZT_Routes::_route missing(fx("m_str_ip^h|m_str_passwd_md5^p|"));
    QCOMPARE(missing.m_use_zt_dns_svr, 0);
    // The fallback to the configured relay host applies here as it does in the list, unlike the
    // filling of the online digest.
    QCOMPARE(missing.m_str_dns_vpn, QByteArray("relay.test.invalid"));
    QVERIFY(missing.m_str_passwd_md5_online.isEmpty()); // no invariant here
}

void TstCoreRecords::routes_xml()
{
    ZT_Routes r;
    ZT_Routes::_route a;
    a.m_str_ip = "192.0.2.1";
    a.m_str_user = "root";
    a.m_str_passwd_md5 = "secretdigest";
    // The copy carries the digest too, so both routes test that it stays out of the XML. Route a
    // has no name and must appear without a name attribute, while its other empty values are
    // written as "".
    ZT_Routes::_route b = a;
    b.m_str_name = "Keller & Co";
    b.m_use_zt_dns_svr = 1;
    r.m_list_route = {a, b};
    r.m_route_default = 1;
    const QByteArray xml = xml_of(r);
    QCOMPARE(xml, QByteArray("\t<route_list route_default=\"1\" >\n"
                             "\t\t<route idx=\"0\" use_zt_dns_svr=\"0\" ip=\"192.0.2.1\" dns_vpn=\"\" mac=\"\" "
                             "plattform=\"\" serial=\"\" mail=\"\" user=\"root\" />\n"
                             "\t\t<route idx=\"1\" use_zt_dns_svr=\"1\" name=\"Keller &amp; Co\" ip=\"192.0.2.1\" "
                             "dns_vpn=\"\" mac=\"\" plattform=\"\" serial=\"\" mail=\"\" user=\"root\" />\n"
                             "\t</route_list>\n"));
    // The exact comparison already covers this, but the rule is stated separately so that it still
    // holds if the expected text is changed later.
    QVERIFY(!xml.contains("secretdigest"));
    QString err;
    QVERIFY2(tt::xml_well_formed(xml, true, &err), qPrintable(err));
}

// The class with Q_OBJECT is defined in this .cpp, so the output of moc has to be included here,
// after the class definition.
TARNO_TEST_GUILESS_MAIN(TstCoreRecords)
#include "tst_core_records.moc"
