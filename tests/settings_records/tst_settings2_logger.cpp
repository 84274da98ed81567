/*
 * Tests the logger settings, which consist of one main record plus separate records for channels
 * and views. The first group of tests checks each record type alone, from text to fields, back to
 * text and to XML. The second works on a logger built by fill and checks that removing an address
 * or a view keeps the channel list and the views in step. The last group uploads the logger
 * through Recording_Sender, which stores messages in memory, so that ids, payloads and order can
 * be compared and a failed send can be simulated.
 */
#include <QtTest>

#include "settings_records/zt_settings_logger.h"
#include "support/record_xml.h"
#include "support/test_registry.h"
#include "support/test_util.h"
#include "tarno_valis_common/zt_msg_sender.h"


using tt::fx;

using tt::xml_of;

namespace {

// The values differ from the defaults in every field, so a field that was not read would show.
// Both colours are above 2147483647 and would not fit a signed 32-bit number.
const char *const k_logger = "m_max_size_db_records^2000000|m_max_size_db_days^0|m_decimal_y^2|"
                             "m_live_view_secs^300|m_color_background^4294967295|m_color_raster^4278190080|"
                             "m_raster_width^2|m_show_legend^0|m_scale_x_data^1|";
// The record limit appears as 2e+06 because the XML shows it with six significant digits, and
// 2000000 has seven. The default of 200000 still fits and is written plainly. The colours keep all
// their digits.
const char *const k_logger_xml = "\t<settings_logger max_db_rec=\"2e+06\" max_db_days=\"0\" decimal_y=\"2\" "
                                 "live_view_secs=\"300\" color_bg=\"4294967295\" color_raster=\"4278190080\" "
                                 "raster_width=\"2\" show_legend=\"0\" scale_x_data=\"1\" />\n";
// What a logger writes when it has read an empty text. The colour 16777215 is 0xFFFFFF.
const char *const k_logger_defaults = "m_max_size_db_records^200000|m_max_size_db_days^28|m_decimal_y^1|"
                                      "m_live_view_secs^120|m_color_background^16777215|m_color_raster^0|"
                                      "m_raster_width^1|m_show_legend^1|m_scale_x_data^0|";

// A channel with its address inside the record. The alias contains < and > to test the escaping in
// the XML, and the negative offset and minimum cover the sign.
const char *const k_ch = "m_activ^1|m_filter_changed_only^0|m_filter_diff_value^0.500000|m_filter_diff_secs^60|"
                         "m_filter_time_base^2|m_addr^1/2/3|m_show^1|m_str_alias^Temp <Wohnen>|m_facor^0.100000|"
                         "m_offset^-20.000000|m_minimum^-10.000000|m_maximum^40.000000|m_line_style^3|"
                         "m_line_width^2|m_line_scatter_style^4|m_line_scatter_width^6|m_line_fill_tranparenz^50|"
                         "m_line_color_fg^4294901760|m_line_color_bg^4278255360|";
// The XML of a channel does not contain its address. The spelling of names also differs in one
// place: the text field ends in tranparenz, the attribute in tranparent. Both spellings are part
// of the expected output.
const char *const k_ch_xml = "\t\t<logger_ch active=\"1\" filter_changed_only=\"0\" filter_diff_value=\"0.5\" "
                             "filter_diff_secs=\"60\" filter_time_base=\"2\" show=\"1\" str_alias=\"Temp &lt;Wohnen>\" "
                             "facor=\"0.1\" offset=\"-20\" minimum=\"-10\" maximum=\"40\" line_style=\"3\" "
                             "line_width=\"2\" line_scatter_style=\"4\" line_scatter_width=\"6\" "
                             "line_fill_tranparent=\"50\" line_color_fg=\"4294901760\" line_color_bg=\"4278255360\" />\n";
const char *const k_ch_defaults = "m_activ^0|m_filter_changed_only^1|m_filter_diff_value^0.000000|"
                                  "m_filter_diff_secs^0|m_filter_time_base^0|m_addr^0/0/0|m_show^1|m_str_alias^|"
                                  "m_facor^1.000000|m_offset^0.000000|m_minimum^0.000000|m_maximum^0.000000|"
                                  "m_line_style^1|m_line_width^1|m_line_scatter_style^1|m_line_scatter_width^4|"
                                  "m_line_fill_tranparenz^100|m_line_color_fg^0|m_line_color_bg^16777215|";
// An inactive channel has no active attribute at all, while the other zero values and the empty
// alias are written.
const char *const k_ch_defaults_xml = "\t\t<logger_ch filter_changed_only=\"1\" filter_diff_value=\"0\" "
                                      "filter_diff_secs=\"0\" filter_time_base=\"0\" show=\"1\" str_alias=\"\" "
                                      "facor=\"1\" offset=\"0\" minimum=\"0\" maximum=\"0\" line_style=\"1\" "
                                      "line_width=\"1\" line_scatter_style=\"1\" line_scatter_width=\"4\" "
                                      "line_fill_tranparent=\"100\" line_color_fg=\"0\" line_color_bg=\"16777215\" />\n";

// The addresses are numbered from 0 without a count. Reading goes on until an index is missing,
// holds a null address or reaches the limit.
const char *const k_view = "m_str_guid^{V1}|m_str_name^Heizung|m_addr_0^1/1/1|m_addr_1^1/1/2|";
const char *const k_view_xml = "\t\t<logger_view guid=\"{V1}\" name=\"Heizung\" >\n"
                               "\t\t\t<addr idx=\"0\" value=\"1/1/1\" />\n"
                               "\t\t\t<addr idx=\"1\" value=\"1/1/2\" />\n"
                               "\t\t</logger_view>\n";

// Adds the addresses through add_address and not directly to the list, so the rules of the view
// apply here too: no null address, no duplicates and no more than the limit.
ZT_Settings_Logger_View make_view(const char *guid, const char *name, const QVector<ZT_Addr> &addrs)
{
    ZT_Settings_Logger_View v;
    v.m_str_guid = guid;
    v.m_str_name = name;
    for (const ZT_Addr &a : addrs)
        v.add_address(a);
    return v;
}

// A logger with three channels and two views.
void fill(ZT_Settings_Logger &l)
{
    // The main record comes first, but the order is free here, because set_text leaves the channel
    // and view lists alone.
    l.set_text(fx(k_logger));
    l.get_or_add_channel(ZT_Addr(1, 1, 1))->m_str_alias = "eins";
    l.get_or_add_channel(ZT_Addr(1, 1, 2))->m_activ = 1;
    // The pointer leads into the channel list. It is kept only because no further channel is added
    // below; growing the list may move its elements.
    ZT_Settings_Logger_CH *c = l.get_or_add_channel(ZT_Addr(3, 0, 7));
    // A two-byte UTF-8 letter, a plain u and a single byte 0xDF. Together this is not valid UTF-8,
    // so a detour through QString would damage it. The length of 4 matches the bytes given.
    c->m_str_alias = QByteArray("\xc3\xa4u\xdf", 4); // bytes stay as they are
    c->m_facor = 2.5;
    l.m_list_view.append(make_view("{V1}", "Erster", {ZT_Addr(1, 1, 1), ZT_Addr(1, 1, 2)}));
    l.m_list_view.append(make_view("{V2}", "Zweiter", {ZT_Addr(3, 0, 7)}));
}

// Record texts of the whole logger, in order, for comparisons.
QList<QByteArray> texts(ZT_Settings_Logger &l)
{
    // The prefixes CH and VIEW mark the kind of each entry, so a comparison notices a moved entry
    // as well as a changed one.
    QList<QByteArray> out;
    out << l.serialize();
    for (ZT_Settings_Logger_CH &c : l.m_list_ch)
        out << "CH " + c.serialize();
    for (ZT_Settings_Logger_View &v : l.m_list_view)
        out << "VIEW " + v.serialize();
    return out;
}

// Records what would go to the controller.
class Recording_Sender : public ZT_Msg_Sender {
public:
    bool connected = true;
    // The default of -1 cannot equal the size of a list, so without a setting no send fails for
    // this reason.
    int fail_at = -1; // index of the send that fails
    QList<QPair<unsigned int, QByteArray>> sent;

    bool is_connected() const override { return connected; }
    bool send_cmd(unsigned int id) override { return record(id, QByteArray()); }
    // Text goes out with a closing zero byte, which counts as part of the payload. A bare command
    // leaves an empty payload, so the two can be told apart in the list.
    bool send_text(unsigned int id, const QByteArray &text) override { return record(id, text + '\0'); }
    bool send_data(unsigned int id, const QByteArray &data) override { return record(id, data); }

private:
    bool record(unsigned int id, const QByteArray &payload)
    {
        // A refused message is not stored, so the size stays at fail_at and every later send fails
        // as well. With fail_at = 3, exactly three messages get through.
        if (!connected || sent.size() == fail_at)
            return false;
        sent.append(qMakePair(id, payload));
        return true;
    }
};

} // namespace

class TstSettings2Logger : public QObject {
    Q_OBJECT
private slots:
    void family_entries();
    void empty_text_defaults();
    void fixtures_round_trip_data();
    void fixtures_round_trip();
    void fixtures_xml_data();
    void fixtures_xml();
    void parse_keeps_lists_reset_empties();
    void big_numbers_survive();
    void view_cap();
    void view_stops_at_null_address();
    void view_address_operations();
    void view_refuses_null_address();
    void get_or_add_channel();
    void remove_address();
    void remove_view();
    void remove_view_unknown_data();
    void remove_view_unknown();
    void channel_copy_keeps_run_time_data();


    void upload_sequence();
    void upload_not_connected();
    void upload_stops_at_failure();
};

void TstSettings2Logger::family_entries()
{
    QCOMPARE(QByteArray(ZT_Settings_Logger::table_name()), QByteArray("ZT_SETTINGS_LOGGER"));
    QCOMPARE(QByteArray(ZT_Settings_Logger::xml_element()), QByteArray("settings_logger"));
    QCOMPARE(ZT_Settings_Logger::msg_id(), 551);
    QCOMPARE(QByteArray(ZT_Settings_Logger_CH::table_name()), QByteArray("ZT_SETTINGS_LOGGER_CH"));
    QCOMPARE(QByteArray(ZT_Settings_Logger_CH::xml_element()), QByteArray("logger_ch"));
    QCOMPARE(ZT_Settings_Logger_CH::msg_id(), 552);
    QCOMPARE(QByteArray(ZT_Settings_Logger_View::table_name()), QByteArray("ZT_SETTINGS_LOGGER_VIEW"));
    QCOMPARE(QByteArray(ZT_Settings_Logger_View::xml_element()), QByteArray("logger_view"));
    QCOMPARE(ZT_Settings_Logger_View::msg_id(), 553);
}

// An empty text gives a complete set of defaults for the logger and the channel. For a view it
// gives empty names and no addresses.
void TstSettings2Logger::empty_text_defaults()
{
    ZT_Settings_Logger l;
    l.set_text(QByteArray());
    QCOMPARE(l.m_max_size_db_records, zt_ulong(200000));
    QCOMPARE(l.m_max_size_db_days, 28);
    QCOMPARE(l.m_color_background, zt_ulong(0xFFFFFF));
    QCOMPARE(l.m_color_raster, zt_ulong(0));
    QCOMPARE(l.m_raster_width, 1);
    QCOMPARE(l.m_decimal_y, 1);
    QCOMPARE(l.m_live_view_secs, 120);
    QCOMPARE(l.m_show_legend, 1);
    QCOMPARE(l.m_scale_x_data, 0);
    QCOMPARE(tt::visible(l.serialize()), QByteArray(k_logger_defaults));

    ZT_Settings_Logger_CH c;
    QVERIFY(c.m_addr.is_null());
    QCOMPARE(tt::visible(c.serialize()), QByteArray(k_ch_defaults));
    // The braces matter: with round brackets instead, this line would declare a function named e
    // and not create a channel.
    ZT_Settings_Logger_CH e(QByteArray{});
    QCOMPARE(e.serialize(), c.serialize());

    ZT_Settings_Logger_View v;
    QVERIFY(v.text().isEmpty());
    QVERIFY(v.m_list_addr.isEmpty());
    // Without addresses the text ends after the name, since there is no field that says how many
    // follow.
    QCOMPARE(tt::visible(v.serialize()), QByteArray("m_str_guid^|m_str_name^|"));
}

// The kind selects the record type in the test: 0 for the logger, 1 for a channel, 2 for a view.
// One table can thus serve all three.
void TstSettings2Logger::fixtures_round_trip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("logger") << 0 << QByteArray(k_logger);
    QTest::newRow("channel") << 1 << QByteArray(k_ch);
    QTest::newRow("channel defaults") << 1 << QByteArray(k_ch_defaults);
    QTest::newRow("view") << 2 << QByteArray(k_view);
}

void TstSettings2Logger::fixtures_round_trip()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, text);
    QByteArray out;
    if (kind == 0) {
        ZT_Settings_Logger l;
        l.set_text(fx(text.constData()));
        out = l.serialize();
    } else if (kind == 1) {
        // Channel and view can read a text in their constructor, so this path is tested here,
        // while the logger goes through set_text.
        ZT_Settings_Logger_CH c(fx(text.constData()));
        out = c.serialize();
    } else {
        ZT_Settings_Logger_View v(fx(text.constData()));
        out = v.serialize();
    }
    QCOMPARE(tt::visible(out), text);
}

void TstSettings2Logger::fixtures_xml_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("logger") << 0 << QByteArray(k_logger) << QByteArray(k_logger_xml);
    QTest::newRow("logger defaults")
        << 0 << QByteArray()
        << QByteArray("\t<settings_logger max_db_rec=\"200000\" max_db_days=\"28\" decimal_y=\"1\" live_view_secs=\"120\" "
                      "color_bg=\"16777215\" color_raster=\"0\" raster_width=\"1\" show_legend=\"1\" "
                      "scale_x_data=\"0\" />\n");
    QTest::newRow("channel") << 1 << QByteArray(k_ch) << QByteArray(k_ch_xml);
    // The empty text stands for a channel with nothing set, so this row checks the defaults and
    // the missing active attribute together.
    QTest::newRow("channel defaults, no active") << 1 << QByteArray() << QByteArray(k_ch_defaults_xml);
    QTest::newRow("view") << 2 << QByteArray(k_view) << QByteArray(k_view_xml);
    // A view without addresses keeps separate opening and closing tags. The quote in the name has
    // to be escaped, or it would end the attribute early.
    QTest::newRow("empty view") << 2 << QByteArray("m_str_guid^{E}|m_str_name^a\"b|")
                                << QByteArray("\t\t<logger_view guid=\"{E}\" name=\"a&quot;b\" >\n"
                                              "\t\t</logger_view>\n");
}

void TstSettings2Logger::fixtures_xml()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, xml);
    QByteArray out;
    if (kind == 0) {
        ZT_Settings_Logger l;
        l.set_text(fx(text.constData()));
        out = xml_of(l);
    } else if (kind == 1) {
        ZT_Settings_Logger_CH c(fx(text.constData()));
        out = xml_of(c);
    } else {
        ZT_Settings_Logger_View v(fx(text.constData()));
        out = xml_of(v);
    }
    QCOMPARE(out, xml);
    QString err;
    QVERIFY2(tt::xml_well_formed(out, true, &err), qPrintable(err));
}

// Channels and views travel as records of their own, so parsing the main record must not touch
// them. Only reset empties the lists.
void TstSettings2Logger::parse_keeps_lists_reset_empties()
{
    ZT_Settings_Logger l;
    fill(l);
    l.set_text(fx("m_decimal_y^3|"));
    QCOMPARE(l.m_decimal_y, 3);
    // The new text does not mention the record limit, so it falls back from the 2000000 set by
    // fill to the default. Parsing does not merge with the previous values.
    QCOMPARE(l.m_max_size_db_records, zt_ulong(200000));
    QCOMPARE(l.m_list_ch.size(), 3);
    QCOMPARE(l.m_list_view.size(), 2);
    l.reset();
    QVERIFY(l.m_list_ch.isEmpty());
    QVERIFY(l.m_list_view.isEmpty());
    QVERIFY(l.text().isEmpty());
    QCOMPARE(l.m_decimal_y, 1);
}

void TstSettings2Logger::big_numbers_survive()
{
    ZT_Settings_Logger l;
    // 3000000000 lies above the signed 32-bit limit of 2147483647 but still fits 32 bits unsigned.
    // A signed conversion on either path would turn it negative or cut it off.
    l.m_max_size_db_records = 3000000000u;
    l.m_color_background = 0xFFFFFFFFu;
    const QByteArray text = l.serialize();
    QVERIFY(text.contains(fx("m_color_background^4294967295|")));
    ZT_Settings_Logger back;
    back.set_text(text);
    QCOMPARE(back.m_max_size_db_records, zt_ulong(3000000000u));
    QCOMPARE(back.m_color_background, zt_ulong(0xFFFFFFFFu));
}

// The view takes no more addresses than it reads back: what it writes is
// what it reads.
void TstSettings2Logger::view_cap()
{
    ZT_Settings_Logger_View v;
    // Every address is different, so the limit alone decides. Number 255 is 1/0/255 and is
    // accepted, number 256 is 1/1/0 and is refused, as are all that follow.
    for (int i = 1; i <= 300; ++i)
        QCOMPARE(v.add_address(ZT_Addr(1, i / 256, i % 256)), i <= ZT_Settings_Logger_View::k_max_addresses);
    QVERIFY(v.is_full());
    // The check for an existing address comes before the check for space. The result says whether
    // the address is in the view afterwards, not whether it was added.
    QVERIFY(v.add_address(ZT_Addr(1, 0, 7))); // already there
    QCOMPARE(v.m_list_addr.size(), 255);
    QCOMPARE(v.m_list_addr.last(), ZT_Addr(1, 0, 255));
    const QByteArray text = v.serialize();
    QCOMPARE(text.count("m_addr_"), 255);
    // The text comes straight from serialize and already has its real separators, so it must not
    // go through fx again.
    ZT_Settings_Logger_View back(text);
    QCOMPARE(back.m_list_addr, v.m_list_addr);
    // A record of 300 written elsewhere still reads back 255.
    QByteArray longer = text;
    // Adds the entries 255 to 299 with the addresses 2/0/1 to 2/0/45, which makes 300 in all. They
    // are neither null nor already present, so nothing but the limit can end the reading.
    for (int i = 255; i < 300; ++i)
        longer += fx(("m_addr_" + QByteArray::number(i) + "^2/0/" + QByteArray::number(i - 254) + "|").constData());
    ZT_Settings_Logger_View cut(longer);
    QCOMPARE(cut.m_list_addr.size(), 255);
}

// The null address at index 1 acts as the end of the list. The valid address at index 2 is lost,
// which is why add_address must keep null addresses out.
void TstSettings2Logger::view_stops_at_null_address()
{
    ZT_Settings_Logger_View v(fx("m_str_guid^{G}|m_str_name^n|m_addr_0^1/1/1|m_addr_1^0/0/0|m_addr_2^1/1/2|"));
    QCOMPARE(v.m_list_addr, QVector<ZT_Addr>{ZT_Addr(1, 1, 1)});
}

void TstSettings2Logger::view_address_operations()
{
    ZT_Settings_Logger_View v = make_view("{G}", "n", {ZT_Addr(1, 1, 1), ZT_Addr(1, 1, 2), ZT_Addr(1, 1, 3)});
    // Adding an address twice succeeds but leaves the list at three entries.
    QVERIFY(v.add_address(ZT_Addr(1, 1, 2)));
    QCOMPARE(v.m_list_addr.size(), 3);
    QVERIFY(v.contains_address(ZT_Addr(1, 1, 3)));
    QVERIFY(!v.contains_address(ZT_Addr(1, 1, 4)));
    v.remove_address(ZT_Addr(1, 1, 2));
    // The extra brackets keep the macro from splitting its argument at the comma between the two
    // addresses. A list with one address does without them, because its commas stand inside round
    // brackets.
    QCOMPARE(v.m_list_addr, (QVector<ZT_Addr>{ZT_Addr(1, 1, 1), ZT_Addr(1, 1, 3)}));
    // Removing an address that the view does not hold has no effect.
    v.remove_address(ZT_Addr(9, 9, 9));
    QCOMPARE(v.m_list_addr.size(), 2);
}

// 0/0/0 would end the list when read back and take every later address with it.
void TstSettings2Logger::view_refuses_null_address()
{
    ZT_Settings_Logger_View v = make_view("{G}", "n", {ZT_Addr(1, 1, 1)});
    QVERIFY(!v.add_address(ZT_Addr()));
    // The refusal before this leaves the view in order: another address can still be added, and
    // both come back after writing and reading.
    QVERIFY(v.add_address(ZT_Addr(1, 1, 2)));
    QCOMPARE(v.m_list_addr.size(), 2);
    ZT_Settings_Logger_View back(v.serialize());
    QCOMPARE(back.m_list_addr, (QVector<ZT_Addr>{ZT_Addr(1, 1, 1), ZT_Addr(1, 1, 2)}));
}

void TstSettings2Logger::get_or_add_channel()
{
    ZT_Settings_Logger l;
    fill(l);
    // The address 1/1/2 already exists as the second channel, so the call returns that element
    // with its settings and the list does not grow.
    ZT_Settings_Logger_CH *c = l.get_or_add_channel(ZT_Addr(1, 1, 2));
    QCOMPARE(l.m_list_ch.size(), 3);
    QVERIFY(c == &l.m_list_ch[1]);
    QCOMPARE(c->m_activ, 1);

    // An unknown address gets a new channel at the end with default settings, inactive and with
    // just the address filled in. From here on the earlier pointer c is not used, since adding may
    // have moved the list.
    ZT_Settings_Logger_CH *n = l.get_or_add_channel(ZT_Addr(5, 5, 5));
    QCOMPARE(l.m_list_ch.size(), 4);
    QVERIFY(n == &l.m_list_ch[3]);
    QCOMPARE(n->m_addr, ZT_Addr(5, 5, 5));
    QCOMPARE(n->m_activ, 0);
    QCOMPARE(n->m_filter_changed_only, 1);
    QCOMPARE(n->m_line_style, 1);
    QCOMPARE(n->m_line_color_bg, zt_ulong(0xFFFFFF));
    QVERIFY(l.find_channel(ZT_Addr(5, 5, 5)) == n);
    // find_channel only looks and adds nothing. It returns nullptr for an unknown address.
    QVERIFY(l.find_channel(ZT_Addr(6, 6, 6)) == nullptr);
}

void TstSettings2Logger::remove_address()
{
    ZT_Settings_Logger l;
    fill(l);
    // Puts the address into the second view as well, so that the removal has to go through more
    // than the first view it finds.
    l.m_list_view[1].add_address(ZT_Addr(1, 1, 1));
    // Removes the channel and takes the address out of every view, so that no view refers to a
    // channel that is gone. The other addresses keep their order.
    l.remove_address(ZT_Addr(1, 1, 1));
    QCOMPARE(l.m_list_ch.size(), 2);
    QVERIFY(!l.find_channel(ZT_Addr(1, 1, 1)));
    QCOMPARE(l.m_list_view.at(0).m_list_addr, QVector<ZT_Addr>{ZT_Addr(1, 1, 2)});
    QCOMPARE(l.m_list_view.at(1).m_list_addr, QVector<ZT_Addr>{ZT_Addr(3, 0, 7)});
    QVERIFY(l.find_view_of_address(ZT_Addr(3, 0, 7)) == &l.m_list_view[1]);
    QVERIFY(!l.find_view_of_address(ZT_Addr(1, 1, 1)));
}

// Removing a view also removes the channels of its addresses, and through them the entries in
// other views. This reaches further than the view itself, so the test uses views that overlap.
void TstSettings2Logger::remove_view()
{
    ZT_Settings_Logger l;
    l.get_or_add_channel(ZT_Addr(1, 1, 1));
    l.get_or_add_channel(ZT_Addr(1, 1, 2));
    l.get_or_add_channel(ZT_Addr(2, 2, 2));
    // The channel to be kept, 2/2/2, stands between channels that go, so an index that slips
    // during removal would hit the wrong one.
    l.get_or_add_channel(ZT_Addr(1, 1, 3));
    l.m_list_view.append(make_view("{A}", "a", {ZT_Addr(1, 1, 2), ZT_Addr(2, 2, 2)}));
    l.m_list_view.append(make_view("{B}", "b", {ZT_Addr(1, 1, 1), ZT_Addr(1, 1, 2), ZT_Addr(1, 1, 3)}));
    l.m_list_view.append(make_view("{C}", "c", {ZT_Addr(1, 1, 3)}));
    // View {B} holds 1/1/1, 1/1/2 and 1/1/3. Their three channels disappear and 2/2/2 is left as
    // the only one.
    l.remove_view("{B}");
    QCOMPARE(l.m_list_ch.size(), 1);
    QCOMPARE(l.m_list_ch.at(0).m_addr, ZT_Addr(2, 2, 2));
    QCOMPARE(l.m_list_view.size(), 2);
    QCOMPARE(l.m_list_view.at(0).m_str_guid, QByteArray("{A}"));
    // View {A} shared 1/1/2 with the removed view and loses it, but keeps 2/2/2.
    QCOMPARE(l.m_list_view.at(0).m_list_addr, QVector<ZT_Addr>{ZT_Addr(2, 2, 2)});
    QCOMPARE(l.m_list_view.at(1).m_str_guid, QByteArray("{C}"));
    // View {C} had just one address, and that is gone. The view stays with an empty list and is
    // not removed along with it.
    QVERIFY(l.m_list_view.at(1).m_list_addr.isEmpty());
}

void TstSettings2Logger::remove_view_unknown_data()
{
    QTest::addColumn<QByteArray>("guid");
    QTest::newRow("unknown") << QByteArray("{X}");
    // Erster is the name of an existing view, not its guid. The row makes sure that the search
    // does not go by name.
    QTest::newRow("a name") << QByteArray("Erster");
    QTest::newRow("empty") << QByteArray();
}

void TstSettings2Logger::remove_view_unknown()
{
    QFETCH(QByteArray, guid);
    ZT_Settings_Logger l;
    fill(l);
    // Takes the texts of all records before the call, because a wrong removal could change
    // channels and views as well as the main record.
    const QList<QByteArray> before = texts(l);
    l.remove_view(guid);
    QCOMPARE(texts(l), before);
}

// A channel also carries log data from running operation that does not belong to its settings
// text. Copying takes it along, and reading a new text leaves it in place.
void TstSettings2Logger::channel_copy_keeps_run_time_data()
{
    ZT_Settings_Logger_CH c;
    QCOMPARE(c.m_log_record.m_time, uint32_t(0));
    QCOMPARE(c.m_log_record.m_tgm.m_cmd, 0);
    ZT_Log_Record r;
    r.m_time = 1700000000u;
    r.m_tgm.m_addr_group = ZT_Addr(1, 2, 3);
    c.m_list_log.append(r);
    c.m_log_record = r;
    const ZT_Settings_Logger_CH copy = c;
    QCOMPARE(copy.m_list_log.size(), 1);
    QCOMPARE(copy.m_log_record.m_time, 1700000000u);
    // a parse leaves the run-time data alone
    c.set_text(fx(k_ch));
    QCOMPARE(c.m_list_log.size(), 1);
    QCOMPARE(c.m_log_record.m_tgm.m_addr_group, ZT_Addr(1, 2, 3));
}

// The receiver depends on the order: begin with 550, the main record with 551, one 552 per
// channel, one 553 per view, and 555 as the end. Three channels and two views make eight messages.
void TstSettings2Logger::upload_sequence()
{
    Recording_Sender rec;
    g_msg_sender = &rec;
    ZT_Settings_Logger l;
    fill(l);
    QVERIFY(l.upload(g_msg_sender));
    // The sender is a local object, so the global pointer is cleared before it goes out of scope.
    g_msg_sender = nullptr;

    QList<unsigned int> ids;
    for (const auto &m : rec.sent)
        ids << m.first;
    QCOMPARE(ids, (QList<unsigned int>{550, 551, 552, 552, 552, 553, 553, 555}));
    const QByteArray zero(1, '\0');
    // Begin and end carry an empty text with its closing zero byte. A bare command would have left
    // an empty payload here.
    QCOMPARE(rec.sent.at(0).second, zero);
    QCOMPARE(rec.sent.at(1).second, fx(k_logger) + zero);
    // Writing a record again gives the same bytes, so the payloads can be compared with a fresh
    // serialize. The zero byte is added because serialize does not supply it.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(rec.sent.at(2 + i).second, l.m_list_ch[i].serialize() + zero);
    QCOMPARE(rec.sent.at(5).second, l.m_list_view[0].serialize() + zero);
    QCOMPARE(rec.sent.at(6).second, l.m_list_view[1].serialize() + zero);
    QCOMPARE(rec.sent.at(7).second, zero);

    // An empty logger still sends begin, record and end.
    Recording_Sender rec2;
    ZT_Settings_Logger empty;
    QVERIFY(empty.upload(&rec2));
    QCOMPARE(rec2.sent.size(), 3);
    QCOMPARE(rec2.sent.at(0).first, 550u);
    QCOMPARE(rec2.sent.at(1).first, 551u);
    QCOMPARE(rec2.sent.at(2).first, 555u);
}

// Without a connection the upload reports failure and nothing is recorded. A null sender counts as
// not connected and is tested before it is used.
void TstSettings2Logger::upload_not_connected()
{
    Recording_Sender rec;
    rec.connected = false;
    ZT_Settings_Logger l;
    fill(l);
    QVERIFY(!l.upload(&rec));
    QVERIFY(rec.sent.isEmpty());
    QVERIFY(!l.upload(nullptr));
}

void TstSettings2Logger::upload_stops_at_failure()
{
    Recording_Sender rec;
    // Counting starts at 0: begin is 0, the main record 1, the first channel 2, so index 3 hits
    // the second channel.
    rec.fail_at = 3; // the second channel
    ZT_Settings_Logger l;
    fill(l);
    QVERIFY(!l.upload(&rec));
    // The messages sent before the failure remain in the list; the upload does not take them back.
    // The last one is the first channel, and the end message 555 is not among them.
    QCOMPARE(rec.sent.size(), 3);
    QCOMPARE(rec.sent.last().first, 552u);
}

TARNO_TEST_GUILESS_MAIN(TstSettings2Logger)
#include "tst_settings2_logger.moc"
