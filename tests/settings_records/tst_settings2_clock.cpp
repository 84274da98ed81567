/*
 * Tests how a clock settings record moves between its text form, its fields, its XML and the
 * one-line form of a timer. Most tests pass a readable text through fx into set_text, check fields
 * or lists, and write the record back with serialize, so reading and writing are held against the
 * same fixture. The list tests build small texts with clock_head and timer_typ to show where
 * reading ends. The line form keeps its last good timer from one call to the next, so the test of
 * its starting state has to run before a good line has been parsed.
 */
#include <QtTest>

#include "settings_records/zt_settings_clock.h"
#include "support/record_xml.h"
#include "support/test_registry.h"
#include "support/test_util.h"

using tt::fx;
using Clock = ZT_Settings_Clock::Clock;
using Timer = ZT_Settings_Clock::Timer;

using tt::xml_of;

namespace {

// Two clocks: the first with a weekly and a date timer, the second without timers.
const char *const k_fixture =
    "m_use_it^1|m_addr_db_group^1/0/5|m_str_groups^Anwesend;Urlaub|"
    "clock__0_m_active^1|clock__0_m_str_name^Heizung|clock__0_m_str_guid^{A1}|"
    "clock__0_m_addr_db_write^1/2/3|clock__0_m_addr_db_lock^1/2/4|clock__0_m_addr_db_lock_invert_^1|"
    "clock__0__tm__0_m_typ^0|clock__0__tm__0_m_group^0|clock__0__tm__0_m_use_group^0|"
    "clock__0__tm__0_m_str_scene^|clock__0__tm__0_m_str_name^|clock__0__tm__0_m_year^2016|"
    "clock__0__tm__0_m_use_year^0|clock__0__tm__0_m_month^0|clock__0__tm__0_m_day^0|"
    "clock__0__tm__0_m_hour^6|clock__0__tm__0_m_minute^30|clock__0__tm__0_m_value^21.500000|"
    "clock__0__tm__0_m_fwekday[0]^1|clock__0__tm__0_m_fwekday[1]^0|clock__0__tm__0_m_fwekday[2]^0|"
    "clock__0__tm__0_m_fwekday[3]^1|clock__0__tm__0_m_fwekday[4]^0|clock__0__tm__0_m_fwekday[5]^0|"
    "clock__0__tm__0_m_fwekday[6]^0|"
    "clock__0__tm__1_m_typ^1|clock__0__tm__1_m_group^1|clock__0__tm__1_m_use_group^1|"
    "clock__0__tm__1_m_str_scene^{S1}|clock__0__tm__1_m_str_name^Neujahr|clock__0__tm__1_m_year^2027|"
    "clock__0__tm__1_m_use_year^1|clock__0__tm__1_m_month^1|clock__0__tm__1_m_day^1|"
    "clock__0__tm__1_m_hour^0|clock__0__tm__1_m_minute^0|clock__0__tm__1_m_value^-1.250000|"
    "clock__0__tm__1_m_fwekday[0]^0|clock__0__tm__1_m_fwekday[1]^0|clock__0__tm__1_m_fwekday[2]^0|"
    "clock__0__tm__1_m_fwekday[3]^0|clock__0__tm__1_m_fwekday[4]^0|clock__0__tm__1_m_fwekday[5]^0|"
    "clock__0__tm__1_m_fwekday[6]^0|"
    "clock__1_m_active^0|clock__1_m_str_name^|clock__1_m_str_guid^{B2}|"
    "clock__1_m_addr_db_write^0/0/0|clock__1_m_addr_db_lock^0/0/0|clock__1_m_addr_db_lock_invert_^0|";

const char *const k_fixture_xml =
    "\t<settings_clock use=\"1\" addr_db_group=\"1/0/5\" groups=\"Anwesend;Urlaub\" >\n"
    "\t\t<clock idx=\"0\" active=\"1\" name=\"Heizung\" guid=\"{A1}\" addr_db_write=\"1/2/3\" "
    "addr_db_lock=\"1/2/4\" addr_db_lock_invert=\"1\" >\n"
    "\t\t\t<timer idx=\"0\" year=\"2016\" month=\"0\" day=\"0\" hour=\"6\" minute=\"30\" value=\"21.5\" "
    "fwekday_0=\"1\" fwekday_1=\"0\" fwekday_2=\"0\" fwekday_3=\"1\" fwekday_4=\"0\" fwekday_5=\"0\" "
    "fwekday_6=\"0\" />\n"
    "\t\t\t<timer idx=\"1\" typ_tm=\"1\" group=\"1\" use_group=\"1\" str_scene=\"{S1}\" str_name=\"Neujahr\" "
    "year=\"2027\" use_year=\"1\" month=\"1\" day=\"1\" hour=\"0\" minute=\"0\" value=\"-1.25\" "
    "fwekday_0=\"0\" fwekday_1=\"0\" fwekday_2=\"0\" fwekday_3=\"0\" fwekday_4=\"0\" fwekday_5=\"0\" "
    "fwekday_6=\"0\" />\n"
    "\t\t</clock>\n"
    "\t\t<clock idx=\"1\" guid=\"{B2}\" addr_db_write=\"0/0/0\" addr_db_lock=\"0/0/0\" "
    "addr_db_lock_invert=\"0\" >\n"
    "\t\t</clock>\n"
    "\t</settings_clock>\n";

// Builds the smallest head of clock i: the active flag and a guid made from the index, for example
// {C2} for i = 2. The fields left out take their defaults on reading.
QByteArray clock_head(int i, int active)
{
    const QByteArray p = "clock__" + QByteArray::number(i) + "_";
    // The outer QByteArray turns the sum into a real byte array, so constData() also works where +
    // yields a string builder. The temporary lives until fx has returned.
    return fx(QByteArray(p + "m_active^" + QByteArray::number(active) + "|" + p + "m_str_guid^{C"
                         + QByteArray::number(i) + "}|")
                  .constData());
}

// Builds just the type field of timer j in clock i. That one field is enough for the reader to
// count the timer, which the list tests rely on.
QByteArray timer_typ(int i, int j, int typ)
{
    return fx(QByteArray("clock__" + QByteArray::number(i) + "__tm__" + QByteArray::number(j) + "_m_typ^"
                         + QByteArray::number(typ) + "|")
                  .constData());
}

} // namespace

// QtTest runs the slots in the order of their declaration, and a slot ending in _data fills the
// table for the slot of the same name, which then runs once per row.
class TstSettings2Clock : public QObject {
    Q_OBJECT
private slots:
    // First: the held timer of the line form starts out before any good line.
    void timer_line_before_any_read();
    void family_entry();
    void fixture_round_trip();
    void fixture_fields();
    void empty_text_defaults();
    void defaults_serialise();
    void groups_data();
    void groups();
    void list_ends_data();
    void list_ends();
    void caps();
    void absent_timer_fields();
    void xml_fixture();
    void xml_escapes_texts();
    void timer_line_round_trip();
    void timer_line_wrong_field_count_data();
    void timer_line_wrong_field_count();
    void reset_clears();
};

void TstSettings2Clock::timer_line_before_any_read()
{
    // Three fields are too few for a timer, so the parser returns the timer it holds. Nothing has
    // replaced that one yet, which is why its starting values show: year 0 instead of 2016, and
    // all seven weekdays set.
    const Timer t = clock_timer_from_line("1;2;3");
    QCOMPARE(t.m_typ, 0);
    QCOMPARE(t.m_year, 0);
    QCOMPARE(t.m_value, 0.0);
    QVERIFY(t.m_str_name.isEmpty());
    QVERIFY(t.m_str_scene.isEmpty());
    for (bool f : t.m_fwekday)
        QVERIFY(f);
}

void TstSettings2Clock::family_entry()
{
    QCOMPARE(QByteArray(ZT_Settings_Clock::table_name()), QByteArray("ZT_SETTINGS_CLOCK"));
    QCOMPARE(QByteArray(ZT_Settings_Clock::xml_element()), QByteArray("settings_clock"));
    QCOMPARE(ZT_Settings_Clock::msg_id(), 180);
    QCOMPARE(ZT_Settings_Clock::follow_up_id(), 182);
}

void TstSettings2Clock::fixture_round_trip()
{
    ZT_Settings_Clock r;
    r.set_text(fx(k_fixture));
    const QByteArray out = r.serialize();
    // Comparing the visible form first gives a readable message on a mismatch. The second
    // comparison then covers the bytes as they are really stored.
    QCOMPARE(tt::visible(out), tt::visible(fx(k_fixture)));
    QCOMPARE(out, fx(k_fixture));
    QCOMPARE(r.text(), out);

    // A second pass through a fresh record shows that the written text is stable: reading it and
    // writing it again changes nothing.
    ZT_Settings_Clock again;
    again.set_text(out);
    QCOMPARE(again.serialize(), out);
}

void TstSettings2Clock::fixture_fields()
{
    ZT_Settings_Clock r;
    r.set_text(fx(k_fixture));
    QCOMPARE(r.m_use_it, 1);
    QCOMPARE(r.m_addr_db_group, ZT_Addr(1, 0, 5));
    QCOMPARE(r.m_list_clock.size(), 2);
    const Clock &c = r.m_list_clock.at(0);
    QCOMPARE(c.m_active, 1);
    QCOMPARE(c.m_str_name, QByteArray("Heizung"));
    QCOMPARE(c.m_str_guid, QByteArray("{A1}"));
    QCOMPARE(c.m_addr_db_write, ZT_Addr(1, 2, 3));
    QCOMPARE(c.m_addr_db_lock, ZT_Addr(1, 2, 4));
    QCOMPARE(c.m_addr_db_lock_invert_, 1);
    QCOMPARE(c.m_list_timer.size(), 2);
    const Timer &w = c.m_list_timer.at(0);
    QCOMPARE(w.m_typ, 0);
    QCOMPARE(w.m_hour, 6);
    QCOMPARE(w.m_minute, 30);
    QCOMPARE(w.m_value, 21.5);
    // Sunday first: [0] Sunday, [3] Wednesday.
    const bool week[7] = {true, false, false, true, false, false, false};
    // The loop covers all seven days, so a shifted index would show up as a wrong day and not just
    // as a wrong count.
    for (int d = 0; d < 7; ++d)
        QCOMPARE(w.m_fwekday[d], week[d]);
    const Timer &t = c.m_list_timer.at(1);
    QCOMPARE(t.m_typ, 1);
    QCOMPARE(t.m_group, 1);
    QCOMPARE(t.m_use_group, 1);
    QCOMPARE(t.m_str_scene, QByteArray("{S1}"));
    QCOMPARE(t.m_str_name, QByteArray("Neujahr"));
    QCOMPARE(t.m_year, 2027);
    QCOMPARE(t.m_use_year, 1);
    QCOMPARE(t.m_month, 1);
    QCOMPARE(t.m_day, 1);
    QCOMPARE(t.m_value, -1.25);
    const Clock &c1 = r.m_list_clock.at(1);
    QCOMPARE(c1.m_active, 0);
    QVERIFY(c1.m_list_timer.isEmpty());
    // Comparing addresses shows that find_clock hands out the element in the list itself and not a
    // copy. An unknown guid gives nullptr, so callers have to test the result.
    QVERIFY(r.find_clock("{B2}") == &r.m_list_clock[1]);
    QVERIFY(r.find_clock("{nix}") == nullptr);
}

// A record read from an empty text is still usable: the numbers are 0, the address is null and
// there are no clocks, but the group names come from a built-in list of five.
void TstSettings2Clock::empty_text_defaults()
{
    ZT_Settings_Clock r;
    r.set_text(QByteArray());
    QCOMPARE(r.m_use_it, 0);
    QVERIFY(r.m_addr_db_group.is_null());
    QCOMPARE(r.m_str_groups, QByteArray("Anwesend;Abwesend;Arbeit;Wochenende;Urlaub"));
    QCOMPARE(r.group_names().size(), 5);
    QVERIFY(r.m_list_clock.isEmpty());
}

void TstSettings2Clock::defaults_serialise()
{
    ZT_Settings_Clock r;
    r.reset();
    // The defaults are written out in full, group names included, while an empty clock list leaves
    // no trace in the text.
    QCOMPARE(tt::visible(r.serialize()),
             QByteArray("m_use_it^0|m_addr_db_group^0/0/0|m_str_groups^Anwesend;Abwesend;Arbeit;Wochenende;Urlaub|"));
}

void TstSettings2Clock::groups_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<QByteArray>>("names");
    const QList<QByteArray> defaults = {"Anwesend", "Abwesend", "Arbeit", "Wochenende", "Urlaub"};
    // An absent field and a field with an empty value both lead to the default names, so a record
    // cannot express "no groups" through an empty value.
    QTest::newRow("absent") << QByteArray() << defaults;
    QTest::newRow("empty value") << fx("m_str_groups^|") << defaults;
    // Empty parts are skipped: "Tag;;Nacht;" splits into Tag, an empty part, Nacht and another
    // empty part, and two names remain.
    QTest::newRow("gap and trailing") << fx("m_str_groups^Tag;;Nacht;|") << QList<QByteArray>{"Tag", "Nacht"};
    QTest::newRow("one") << fx("m_str_groups^Ferien|") << QList<QByteArray>{"Ferien"};
}

void TstSettings2Clock::groups()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<QByteArray>, names);
    ZT_Settings_Clock r;
    r.set_text(text);
    QCOMPARE(r.group_names(), names);
}

// The text carries no element count. Reading goes up from index 0 and ends at the first index
// whose leading field is absent or negative, so whatever follows a gap is lost.
void TstSettings2Clock::list_ends_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("clocks");
    QTest::addColumn<int>("timers_of_first");
    // Clock 1 is missing, so reading ends after clock 0 and clock 2 is not reached, although its
    // fields are in the text.
    QTest::newRow("gap in clocks") << clock_head(0, 1) + clock_head(2, 1) << 1 << 0;
    QTest::newRow("negative active") << clock_head(0, 1) + clock_head(1, -1) + clock_head(2, 1) << 1 << 0;
    // Timers 0 and 1 are read, index 2 is missing, and timer 3 behind the gap is dropped: two
    // timers.
    QTest::newRow("gap in timers") << clock_head(0, 1) + timer_typ(0, 0, 0) + timer_typ(0, 1, 1) + timer_typ(0, 3, 0)
                                   << 1 << 2;
    // The type -2 at index 1 ends the timer list just as a gap does. Timer 2 is valid but comes
    // after it, which leaves one timer.
    QTest::newRow("negative typ") << clock_head(0, 1) + timer_typ(0, 0, 0) + timer_typ(0, 1, -2) + timer_typ(0, 2, 0)
                                  << 1 << 1;
    QTest::newRow("first clock absent") << clock_head(1, 1) << 0 << 0;
}

void TstSettings2Clock::list_ends()
{
    QFETCH(QByteArray, text);
    QFETCH(int, clocks);
    QFETCH(int, timers_of_first);
    ZT_Settings_Clock r;
    r.set_text(text);
    QCOMPARE(r.m_list_clock.size(), clocks);
    // With no clock there is no element 0, and at(0) on an empty list would assert, hence the
    // condition.
    if (clocks > 0)
        QCOMPARE(r.m_list_clock.at(0).m_list_timer.size(), timers_of_first);
}

// Reading takes at most 255 clocks and 128 timers per clock. The test goes one past both limits,
// with 256 clocks and 129 timers in the first.
void TstSettings2Clock::caps()
{
    ZT_Settings_Clock r;
    for (int i = 0; i < 256; ++i) {
        Clock c;
        c.m_str_guid = "{" + QByteArray::number(i) + "}";
        r.m_list_clock.append(c);
    }
    r.m_list_clock[0].m_list_timer.resize(129);
    r.m_list_clock[255].m_list_timer.resize(1);
    const QByteArray text = r.serialize();
    // serialize writes everything, the read stops at the caps
    QVERIFY(text.contains(fx("clock__255_m_active^1|")));
    QVERIFY(text.contains(fx("clock__0__tm__128_m_typ^0|")));

    ZT_Settings_Clock back;
    back.set_text(text);
    QCOMPARE(back.m_list_clock.size(), 255);
    QCOMPARE(back.m_list_clock.at(0).m_list_timer.size(), 128);
    // The clocks kept are the first 255, so the last one has index 254. The clock with index 255
    // is dropped together with its timer.
    QCOMPARE(back.m_list_clock.at(254).m_str_guid, QByteArray("{254}"));
}

// A timer with nothing but a type gets year 2016 and no weekday. These defaults differ from the
// starting timer of the line form, which has year 0 and every weekday set.
void TstSettings2Clock::absent_timer_fields()
{
    ZT_Settings_Clock r;
    r.set_text(clock_head(0, 1) + timer_typ(0, 0, 0));
    QCOMPARE(r.m_list_clock.size(), 1);
    const Clock &c = r.m_list_clock.at(0);
    QVERIFY(c.m_str_name.isEmpty());
    QVERIFY(c.m_addr_db_write.is_null());
    QVERIFY(c.m_addr_db_lock.is_null());
    QCOMPARE(c.m_list_timer.size(), 1);
    const Timer &t = c.m_list_timer.at(0);
    QCOMPARE(t.m_year, 2016);
    QCOMPARE(t.m_value, 0.0);
    for (bool f : t.m_fwekday)
        QVERIFY(!f);
}

void TstSettings2Clock::xml_fixture()
{
    ZT_Settings_Clock r;
    r.set_text(fx(k_fixture));
    const QByteArray xml = xml_of(r);
    QCOMPARE(xml, QByteArray(k_fixture_xml));
    QString err;
    QVERIFY2(tt::xml_well_formed(xml, true, &err), qPrintable(err));

    // A record that has not read a text already carries the default group names, and without
    // clocks the element still has separate opening and closing tags.
    ZT_Settings_Clock empty;
    QCOMPARE(xml_of(empty), QByteArray("\t<settings_clock use=\"0\" addr_db_group=\"0/0/0\" "
                                       "groups=\"Anwesend;Abwesend;Arbeit;Wochenende;Urlaub\" >\n"
                                       "\t</settings_clock>\n"));
}

void TstSettings2Clock::xml_escapes_texts()
{
    ZT_Settings_Clock r;
    Clock c;
    c.m_str_name = "A&B <\"C\">";
    Timer t;
    t.m_str_name = "x<y";
    c.m_list_timer.append(t);
    r.m_list_clock.append(c);
    const QByteArray xml = xml_of(r);
    // The characters &, < and the double quote are escaped, while > stays as it is, which XML
    // permits inside an attribute value.
    QVERIFY(xml.contains("name=\"A&amp;B &lt;&quot;C&quot;>\""));
    QVERIFY(xml.contains("str_name=\"x&lt;y\""));
    QString err;
    QVERIFY2(tt::xml_well_formed(xml, true, &err), qPrintable(err));
}

void TstSettings2Clock::timer_line_round_trip()
{
    ZT_Settings_Clock r;
    r.set_text(fx(k_fixture));
    const Timer &t = r.m_list_clock.at(0).m_list_timer.at(1);
    const QByteArray line = clock_timer_to_line(t);
    // The line has 19 fields, each closed by a semicolon: twelve single values from type to value,
    // then seven weekdays beginning with Sunday. Numbers with a fraction are written with six
    // decimals.
    QCOMPARE(line, QByteArray("1;1;1;{S1};Neujahr;2027;1;1;1;0;0;-1.250000;0;0;0;0;0;0;0;"));

    // The empty fourth field, the scene, still counts as a field. If it were skipped, the name and
    // everything behind it would move up by one.
    const Timer back = clock_timer_from_line("0;2;1;;Morgen;2016;0;0;0;6;45;3.500000;0;1;1;1;1;1;0;");
    QCOMPARE(back.m_typ, 0);
    QCOMPARE(back.m_group, 2);
    QCOMPARE(back.m_use_group, 1);
    QVERIFY(back.m_str_scene.isEmpty());
    QCOMPARE(back.m_str_name, QByteArray("Morgen"));
    QCOMPARE(back.m_hour, 6);
    QCOMPARE(back.m_minute, 45);
    QCOMPARE(back.m_value, 3.5);
    const bool week[7] = {false, true, true, true, true, true, false};
    for (int d = 0; d < 7; ++d)
        QCOMPARE(back.m_fwekday[d], week[d]);
    QCOMPARE(clock_timer_to_line(clock_timer_from_line(line)), line);
}

void TstSettings2Clock::timer_line_wrong_field_count_data()
{
    QTest::addColumn<QByteArray>("line");
    // Both lines start with type 1 and year 2020, unlike the good line in the test, so a partial
    // takeover of their fields would be noticed.
    QTest::newRow("18 fields") << QByteArray("1;0;0;;;2020;0;5;5;5;5;1.0;0;0;0;0;0;0;");
    QTest::newRow("20 fields") << QByteArray("1;0;0;;;2020;0;5;5;5;5;1.0;0;0;0;0;0;0;0;9;");
    QTest::newRow("empty") << QByteArray();
}

// A line with a wrong field count changes nothing and yields the timer of the last good line. Each
// row parses a good line first, so its result does not depend on the tests that ran before.
void TstSettings2Clock::timer_line_wrong_field_count()
{
    QFETCH(QByteArray, line);
    const QByteArray good("0;3;0;{S};Abend;2016;0;0;0;20;15;0.000000;1;0;0;0;0;0;1;");
    const Timer held = clock_timer_from_line(good);
    const Timer t = clock_timer_from_line(line);
    QCOMPARE(clock_timer_to_line(t), clock_timer_to_line(held));
    QCOMPARE(clock_timer_to_line(t), good);
}

void TstSettings2Clock::reset_clears()
{
    ZT_Settings_Clock r;
    r.set_text(fx(k_fixture));
    r.reset();
    QVERIFY(r.m_list_clock.isEmpty());
    QCOMPARE(r.m_use_it, 0);
    // Besides clearing the fields and the clock list, reset drops the stored text. It is not
    // rebuilt from the defaults until serialize is called.
    QVERIFY(r.text().isEmpty());
}

// The moc file has to be included here because the class with Q_OBJECT is declared in this source
// file. Without it the meta-object code would be missing at link time.
TARNO_TEST_GUILESS_MAIN(TstSettings2Clock)
#include "tst_settings2_clock.moc"
