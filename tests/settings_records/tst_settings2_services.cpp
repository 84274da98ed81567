/*
 * Checks seven settings records for parsing, writing back, defaults, list limits and XML export.
 * The shared tests see a record only as ZT_Data, made by the Factory in the test row, so another
 * record type joins them through new rows; member_count is the one shared helper that needs the
 * concrete types. The tests after them look at the fields and special rules of single records. One
 * of them changes a stored QSettings value and has to put the store into a known state first.
 */
#include <QtTest>

#include "settings_records/zt_settings_alexa.h"
#include "settings_records/zt_settings_broadcast.h"
#include "settings_records/zt_settings_host.h"
#include "settings_records/zt_settings_ip_cam.h"
#include "settings_records/zt_settings_mail.h"
#include "settings_records/zt_settings_sonos.h"
#include "settings_records/zt_settings_users.h"
#include "support/record_xml.h"
#include "support/test_registry.h"
#include "support/test_util.h"
#include "tarno_valis_common/zt_crypt.h"

#include <functional>
#include <memory>

using tt::fx;

using tt::xml_of;

namespace {

using Factory = std::function<ZT_Data *()>;

// Hides the concrete record type behind one std::function type, so records of different classes
// fit into the same test column. T must derive from ZT_Data, and the caller owns the new object;
// the tests put it into a unique_ptr at once.
template <class T>
Factory factory()
{
    return [] { return new T; };
}

// ---- fixtures: record text and its XML element

const char *const k_users = "m_str_name_0^anna|m_str_passwd_md5_0^0123456789abcdef0123456789abcdef|"
                            "m_str_name_1^ben|m_str_passwd_md5_1^|";
// The digests of the fixture have no counterpart here: a user is exported with index and name
// only.
const char *const k_users_xml = "\t<settings_user>\n"
                                "\t\t<user idx=\"0\" name=\"anna\" />\n"
                                "\t\t<user idx=\"1\" name=\"ben\" />\n"
                                "\t</settings_user>\n";

// In this flat list the index stands at the end of the key. The bare m_use_it is the flag of the
// record, while m_use_it_0 belongs to the first host. The filter 1;;3;-2 holds an empty part and a
// negative number on purpose, which host_fields_and_filters relies on.
const char *const k_host =
    "m_use_it^1|"
    "m_use_it_0^1|m_str_name_0^Nord|m_str_guid_0^{H0}|m_str_user_0^root|"
    "m_str_passwd_md5_0^ffffffffffffffffffffffffffffffff|m_str_ip_0^10.0.0.7|m_offset_hg_in_0^2|"
    "m_offset_hg_out_0^0|m_filter_hg_in_0^1;;3;-2|m_filter_hg_out_0^|m_routing_0^1|"
    "m_use_it_1^1|m_str_name_1^|m_str_guid_1^{H1}|m_str_user_1^op|m_str_passwd_md5_1^|m_str_ip_1^host.local|"
    "m_offset_hg_in_1^0|m_offset_hg_out_1^5|m_filter_hg_in_1^|m_filter_hg_out_1^7|m_routing_1^0|";
// An empty name is left out, as for the second host, but empty filters are written as empty
// attributes. The filter goes out as the original string, with the parts that parsing drops.
const char *const k_host_xml =
    "\t<host_list use=\"1\" >\n"
    "\t\t<device idx=\"0\" use=\"1\" name=\"Nord\" guid=\"{H0}\" user=\"root\" ip=\"10.0.0.7\" offset_hg_in=\"2\" "
    "offset_hg_out=\"0\" filter_hg_in=\"1;;3;-2\" filter_hg_out=\"\" routing=\"1\" />\n"
    "\t\t<device idx=\"1\" use=\"1\" guid=\"{H1}\" user=\"op\" ip=\"host.local\" offset_hg_in=\"0\" "
    "offset_hg_out=\"5\" filter_hg_in=\"\" filter_hg_out=\"7\" routing=\"0\" />\n"
    "\t</host_list>\n";

// The & in the password and in the URL must pass through the record text unchanged; escaping
// belongs to the XML side only.
const char *const k_cam =
    "m_use_it^1|"
    "m_use_it_0^1|m_str_name_0^Tor|m_str_guid_0^{K0}|m_str_user_0^admin|m_str_passwd_0^Geheim&1|"
    "m_str_url_0^http://cam/snap.jpg?a=1&b=2|m_str_options_0^rot90|"
    "m_use_it_1^1|m_str_name_1^|m_str_guid_1^{K1}|m_str_user_1^|m_str_passwd_1^|m_str_url_1^http://x/|"
    "m_str_options_1^|";
// An empty name or options attribute is left out while an empty user is kept. These lines end in a
// blank after the closing bracket, unlike those of the host list, and the comparison is exact.
const char *const k_cam_xml =
    "\t<ip_cam_list use=\"1\" >\n"
    "\t\t<ip_cam idx=\"0\" name=\"Tor\" guid=\"{K0}\" user=\"admin\" url=\"http://cam/snap.jpg?a=1&amp;b=2\" "
    "options=\"rot90\" /> \n"
    "\t\t<ip_cam idx=\"1\" guid=\"{K1}\" user=\"\" url=\"http://x/\" /> \n"
    "\t</ip_cam_list>\n";

// This record has no list, so its keys carry neither an index nor a prefix.
const char *const k_mail = "m_use_it^1|m_use_mailserver_extern^1|m_str_smtp_server^smtp.example.org|"
                           "m_str_smtp_user^haus|m_str_smtp_password^Pa55wort|m_smtp_port^587|"
                           "m_str_from^haus@example.org|";
const char *const k_mail_xml = "\t<settings_mail use=\"1\" use_mailserver_extern=\"1\" smtp_server=\"smtp.example.org\" "
                               "smtp_user=\"haus\" smtp_port=\"587\" from=\"haus@example.org\" />\n";

// The spelling receice is part of the stored keys and must stay as it is, or values in existing
// texts would no longer be found. The XML attributes are spelled receive.
const char *const k_broadcast = "m_use_it^1|m_use_filter_send^0|m_use_filter_receice^1|m_filter_send^0|"
                                "m_filter_receice^31|";
const char *const k_broadcast_xml = "\t<settings_broadcast use=\"1\" use_filter_send=\"0\" use_filter_receive=\"1\" "
                                    "filter_send=\"0\" filter_receive=\"31\" />\n";

// Here the index is inside a prefix, and the items nest a second one: alexa_0_item_1_m_addr is the
// address of item 1 of device 0. The second device has no items and an empty name.
const char *const k_alexa = "m_use_it^0|"
                            "alexa_0_m_use_it^1|alexa_0_m_str_name^Licht Kueche|alexa_0_m_str_id^100|"
                            "alexa_0_item_0_m_use_it^1|alexa_0_item_0_m_addr^1/1/1|"
                            "alexa_0_item_1_m_use_it^1|alexa_0_item_1_m_addr^1/1/2|"
                            "alexa_1_m_use_it^1|alexa_1_m_str_name^|alexa_1_m_str_id^101|";
// The items become device elements inside an alexa element. An empty name is left out, and a
// device without items still gets its opening and closing lines.
const char *const k_alexa_xml = "\t<alexa_list use=\"0\" >\n"
                                "\t\t<alexa idx=\"0\" name=\"Licht Kueche\" id=\"100\" >\n"
                                "\t\t\t<device use=\"1\" addr=\"1/1/1\" />\n"
                                "\t\t\t<device use=\"1\" addr=\"1/1/2\" />\n"
                                "\t\t</alexa>\n"
                                "\t\t<alexa idx=\"1\" id=\"101\" >\n"
                                "\t\t</alexa>\n"
                                "\t</alexa_list>\n";

// The data value contains angle brackets to exercise escaping in the export. The opening one
// becomes an entity there, while the closing one stays, which XML allows in an attribute value.
const char *const k_sonos = "m_use_it^0|"
                            "sonos_0_m_use_it^1|sonos_0_m_trigger^3|sonos_0_m_str_zone^Bad|sonos_0_m_cmd^9|"
                            "sonos_0_m_str_data^<30>|sonos_0_m_addr^4/0/1|";
const char *const k_sonos_xml = "\t<sonos_list use=\"0\" >\n"
                                "\t\t<device idx=\"0\" trigger=\"3\" zone=\"Bad\" cmd=\"9\" data=\"&lt;30>\" "
                                "addr=\"4/0/1\" />\n"
                                "\t</sonos_list>\n";

// The values must follow the order of the columns in fixture_rows: make, text, xml. The text stays
// in its readable form here, and the tests pass it through fx themselves.
void add_rows(const char *name, Factory f, const char *text, const char *xml)
{
    QTest::newRow(name) << f << QByteArray(text) << QByteArray(xml);
}

// Both fixture tests take their rows from here, so each record's text is checked for the round
// trip and for the export. The round trip does not fetch the xml column.
void fixture_rows()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("xml");
    add_rows("users", factory<ZT_Settings_Users>(), k_users, k_users_xml);
    add_rows("host", factory<ZT_Settings_Host>(), k_host, k_host_xml);
    add_rows("ip_cam", factory<ZT_Settings_IP_Cam>(), k_cam, k_cam_xml);
    add_rows("mail", factory<ZT_Settings_Mail>(), k_mail, k_mail_xml);
    add_rows("broadcast", factory<ZT_Settings_Broadcast>(), k_broadcast, k_broadcast_xml);
    add_rows("alexa", factory<ZT_Settings_Alexa>(), k_alexa, k_alexa_xml);
    add_rows("sonos", factory<ZT_Settings_Sonos>(), k_sonos, k_sonos_xml);
}

// n members of a flat list whose termination key is key (integer 1 or a name).
QByteArray flat_members(const char *key, int n, bool text)
{
    QByteArray out;
    // With text set, the values are u0, u1 and so on. They must not be empty, because an empty
    // name ends the user list. Without it, each member gets the flag value 1.
    for (int i = 0; i < n; ++i)
        out += make_field(key, text ? QByteArray("u") + QByteArray::number(i) : QByteArray("1"), i);
    return out;
}

} // namespace

// Makes the std::function type known to Qt's meta-type system, which addColumn and QFETCH rely on.
// The macro has to stand at global scope, hence its place after the anonymous namespace.
Q_DECLARE_METATYPE(Factory)

class TstSettings2Services : public QObject {
    Q_OBJECT
private slots:
    void family_entries_data();
    void family_entries();
    void fixture_round_trip_data() { fixture_rows(); }
    void fixture_round_trip();
    void fixture_xml_data() { fixture_rows(); }
    void fixture_xml();
    void empty_text_data();
    void empty_text();
    void caps_data();
    void caps();
    void gaps_data();
    void gaps();

    void users_fields();
    void users_default_digest();
    void host_fields_and_filters();
    void host_filter_lists_remade_by_serialize();
    void host_new_entry();
    void cam_fields();
    void secrets_not_exported();
    void mail_port_defaults_data();
    void mail_port_defaults();
    void broadcast_fields();
    void broadcast_key_spelling();
    void alexa_fields();
    void alexa_flags_written_as_one();
    void record_flag_after_other_parse();
    void sonos_fields();
};

// A class cannot be a column value, so the static functions are called while the rows are built,
// and the test itself only compares results with literals. A changed table name or message id
// therefore has to be changed here as well.
void TstSettings2Services::family_entries_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<int>("msg");
    QTest::addColumn<int>("follow_up");
    QTest::addColumn<QByteArray>("want_table");
    QTest::addColumn<QByteArray>("want_element");
    QTest::addColumn<int>("want_msg");
    QTest::addColumn<int>("want_follow_up");
// The class name also becomes the row name through #C. The macro ends without a semicolon, so each
// use supplies it.
#define ROW(C, t, e, m, f)                                                                                      \
    QTest::newRow(#C) << QByteArray(C::table_name()) << QByteArray(C::xml_element()) << C::msg_id()            \
                      << C::follow_up_id() << QByteArray(t) << QByteArray(e) << m << f
    // Users expects -1 as follow-up id; in the other rows it is the message id plus one, as in 214
    // and 215 for the hosts.
    ROW(ZT_Settings_Users, "ZT_SETTINGS_USERS", "settings_user", 212, -1);
    ROW(ZT_Settings_Host, "ZT_SETTINGS_HOST", "host_list", 214, 215);
    ROW(ZT_Settings_IP_Cam, "ZT_SETTINGS_IP_CAM", "ip_cam_list", 200, 201);
    ROW(ZT_Settings_Mail, "ZT_SETTINGS_MAIL", "settings_mail", 210, 211);
    ROW(ZT_Settings_Broadcast, "ZT_SETTINGS_BROADCAST", "settings_broadcast", 190, 191);
    ROW(ZT_Settings_Alexa, "ZT_SETTINGS_ALEXA", "alexa_list", 370, 371);
    ROW(ZT_Settings_Sonos, "ZT_SETTINGS_SONOS", "sonos_list", 380, 381);
#undef ROW
}

void TstSettings2Services::family_entries()
{
    QFETCH(QByteArray, table);
    QFETCH(QByteArray, element);
    QFETCH(int, msg);
    QFETCH(int, follow_up);
    QFETCH(QByteArray, want_table);
    QFETCH(QByteArray, want_element);
    QFETCH(int, want_msg);
    QFETCH(int, want_follow_up);
    QCOMPARE(table, want_table);
    QCOMPARE(element, want_element);
    QCOMPARE(msg, want_msg);
    QCOMPARE(follow_up, want_follow_up);
}

void TstSettings2Services::fixture_round_trip()
{
    QFETCH(Factory, make);
    QFETCH(QByteArray, text);
    std::unique_ptr<ZT_Data> r(make());
    r->set_text(fx(text.constData()));
    const QByteArray out = r->serialize();
    // The column already holds the readable form, so the output is converted for the comparison
    // and the expected text is not.
    QCOMPARE(tt::visible(out), text);
    // A second object parses the output, so nothing left in the first one can hide a value that
    // was lost in writing.
    std::unique_ptr<ZT_Data> again(make());
    again->set_text(out);
    QCOMPARE(again->serialize(), out);
}

void TstSettings2Services::fixture_xml()
{
    QFETCH(Factory, make);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, xml);
    std::unique_ptr<ZT_Data> r(make());
    r->set_text(fx(text.constData()));
    const QByteArray out = xml_of(*r);
    QCOMPARE(out, xml);
    QString err;
    // The expected XML is written by hand and could itself be malformed, so a match alone is not
    // enough.
    QVERIFY2(tt::xml_well_formed(out, true, &err), qPrintable(err));
}

void TstSettings2Services::empty_text_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("xml");
    // Users has no flag of its own, so its default text is empty and its element carries no use
    // attribute. The other lists write m_use_it^0| even without members.
    QTest::newRow("users") << factory<ZT_Settings_Users>() << QByteArray()
                           << QByteArray("\t<settings_user>\n\t</settings_user>\n");
    QTest::newRow("host") << factory<ZT_Settings_Host>() << QByteArray("m_use_it^0|")
                          << QByteArray("\t<host_list use=\"0\" >\n\t</host_list>\n");
    QTest::newRow("ip_cam") << factory<ZT_Settings_IP_Cam>() << QByteArray("m_use_it^0|")
                            << QByteArray("\t<ip_cam_list use=\"0\" >\n\t</ip_cam_list>\n");
    // Records without a list write all their fields even at their defaults. The port is the one
    // default here that is neither 0 nor empty.
    QTest::newRow("mail") << factory<ZT_Settings_Mail>()
                          << QByteArray("m_use_it^0|m_use_mailserver_extern^0|m_str_smtp_server^|m_str_smtp_user^|"
                                        "m_str_smtp_password^|m_smtp_port^25|m_str_from^|")
                          << QByteArray("\t<settings_mail use=\"0\" use_mailserver_extern=\"0\" smtp_server=\"\" "
                                        "smtp_user=\"\" smtp_port=\"25\" from=\"\" />\n");
    QTest::newRow("broadcast") << factory<ZT_Settings_Broadcast>()
                               << QByteArray("m_use_it^0|m_use_filter_send^0|m_use_filter_receice^0|m_filter_send^0|"
                                             "m_filter_receice^0|")
                               << QByteArray("\t<settings_broadcast use=\"0\" use_filter_send=\"0\" "
                                             "use_filter_receive=\"0\" filter_send=\"0\" filter_receive=\"0\" />\n");
    QTest::newRow("alexa") << factory<ZT_Settings_Alexa>() << QByteArray("m_use_it^0|")
                           << QByteArray("\t<alexa_list use=\"0\" >\n\t</alexa_list>\n");
    QTest::newRow("sonos") << factory<ZT_Settings_Sonos>() << QByteArray("m_use_it^0|")
                           << QByteArray("\t<sonos_list use=\"0\" >\n\t</sonos_list>\n");
}

// An empty text gives the defaults: serialised as the default text, exported as the default element.
void TstSettings2Services::empty_text()
{
    QFETCH(Factory, make);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, xml);
    std::unique_ptr<ZT_Data> r(make());
    // The flag is set first so that reset has something to undo in the records that have one. The
    // fresh object further down must give the same text, which keeps the constructor and reset in
    // step.
    r->set_text(fx("m_use_it^1|"));
    r->reset();
    QCOMPARE(tt::visible(r->serialize()), text);
    QCOMPARE(xml_of(*r), xml);
    std::unique_ptr<ZT_Data> fresh(make());
    QCOMPARE(tt::visible(fresh->serialize()), text);
}

// Each text holds more members than the record accepts. The limits differ: 64 users, 255 hosts or
// cameras, 1024 Alexa devices or Sonos commands. For the hosts 256 is already one too many.
void TstSettings2Services::caps_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("cap");
    QTest::newRow("users 65") << factory<ZT_Settings_Users>() << flat_members("m_str_name", 65, true) << 64;
    QTest::newRow("host 256") << factory<ZT_Settings_Host>() << flat_members("m_use_it", 256, false) << 255;
    QTest::newRow("ip_cam 300") << factory<ZT_Settings_IP_Cam>() << flat_members("m_use_it", 300, false) << 255;
    QByteArray alexa, sonos;
    for (int i = 0; i < 1025; ++i) {
        // The prefix in front of m_use_it gives keys such as alexa_3_m_use_it. This flag alone
        // makes an entry count, so the other fields are left out.
        alexa += make_field(zs_list_prefix(QByteArray(), "alexa", i) + "m_use_it", 1);
        sonos += make_field(zs_list_prefix(QByteArray(), "sonos", i) + "m_use_it", 1);
    }
    QTest::newRow("alexa 1025") << factory<ZT_Settings_Alexa>() << alexa << 1024;
    QTest::newRow("sonos 1025") << factory<ZT_Settings_Sonos>() << sonos << 1024;
}

// ZT_Data offers no common view of the lists, so the concrete type is found by trying the casts in
// turn. A record without a branch here gives -1, which matches no expected count, so a new list
// record needs its own branch before it can have rows in caps or gaps.
int member_count(ZT_Data &r)
{
    if (auto *u = dynamic_cast<ZT_Settings_Users *>(&r))
        return u->m_list_user.size();
    if (auto *h = dynamic_cast<ZT_Settings_Host *>(&r))
        return h->m_list_host.size();
    if (auto *c = dynamic_cast<ZT_Settings_IP_Cam *>(&r))
        return c->m_list_cam.size();
    if (auto *a = dynamic_cast<ZT_Settings_Alexa *>(&r))
        return a->m_list_device.size();
    if (auto *s = dynamic_cast<ZT_Settings_Sonos *>(&r))
        return s->m_list_cmd.size();
    return -1;
}

void TstSettings2Services::caps()
{
    QFETCH(Factory, make);
    QFETCH(QByteArray, text);
    QFETCH(int, cap);
    std::unique_ptr<ZT_Data> r(make());
    // Unlike in the fixture tests, the column already holds the raw text, because the rows are
    // built with make_field. It must not go through fx again.
    r->set_text(text);
    QCOMPARE(member_count(*r), cap);
    // the members beyond the cap are gone at the next save
    std::unique_ptr<ZT_Data> back(make());
    back->set_text(r->serialize());
    QCOMPARE(member_count(*back), cap);
}

void TstSettings2Services::gaps_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("count");
    // The user list has no flag per member; an empty name ends it. Name 1 is empty here, so the
    // user at index 2 is not read and one member remains.
    QTest::newRow("users empty name 1") << factory<ZT_Settings_Users>()
                                        << fx("m_str_name_0^a|m_str_name_1^|m_str_name_2^c|") << 1;
    QTest::newRow("host 0 1 3") << factory<ZT_Settings_Host>() << fx("m_use_it_0^1|m_use_it_1^1|m_use_it_3^1|") << 2;
    // A negative flag ends the list just as a missing one does. At index 0 it leaves nothing,
    // although entry 1 is set.
    QTest::newRow("host negative") << factory<ZT_Settings_Host>() << fx("m_use_it_0^-1|m_use_it_1^1|") << 0;
    QTest::newRow("cam 0 1 3") << factory<ZT_Settings_IP_Cam>() << fx("m_use_it_0^1|m_use_it_1^1|m_use_it_3^1|") << 2;
    // The -1 at index 1 hides the entry at index 2 as well, so the count is 1 and not 2.
    QTest::newRow("cam -1") << factory<ZT_Settings_IP_Cam>() << fx("m_use_it_0^1|m_use_it_1^-1|m_use_it_2^1|") << 1;
    QTest::newRow("alexa 0 2") << factory<ZT_Settings_Alexa>() << fx("alexa_0_m_use_it^1|alexa_2_m_use_it^1|") << 1;
    QTest::newRow("sonos 0 1 3") << factory<ZT_Settings_Sonos>()
                                 << fx("sonos_0_m_use_it^1|sonos_1_m_use_it^1|sonos_3_m_use_it^1|") << 2;
}

void TstSettings2Services::gaps()
{
    QFETCH(Factory, make);
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    std::unique_ptr<ZT_Data> r(make());
    r->set_text(text);
    QCOMPARE(member_count(*r), count);
}

void TstSettings2Services::users_fields()
{
    ZT_Settings_Users r;
    r.set_text(fx(k_users));
    QCOMPARE(r.m_list_user.size(), 2);
    QCOMPARE(r.m_list_user.at(0).m_str_name, QByteArray("anna"));
    QCOMPARE(r.m_list_user.at(0).m_str_passwd_md5, QByteArray("0123456789abcdef0123456789abcdef"));
    QVERIFY(r.m_list_user.at(1).m_str_passwd_md5.isEmpty());
    // With no members and no flag of its own, the record serialises to nothing at all, not even a
    // field separator.
    r.m_list_user.clear();
    QCOMPARE(r.serialize(), QByteArray());
}

void TstSettings2Services::users_default_digest()
{
    QSettings settings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
    // A value left by an earlier run would change the first digests. The removal at the end does
    // not cover that case, since a failed QCOMPARE leaves the function before reaching it.
    settings.remove(QStringLiteral("m_str_default_password"));
    settings.sync();
    // Without a stored value, both kinds of new entry fall back to the same built-in password and
    // keep its MD5 digest, not the plain text.
    QCOMPARE(ZT_Settings_Users::make_user("neu").m_str_passwd_md5, md5_hex(QByteArray("tarnovalis")));
    QCOMPARE(ZT_Settings_Host::make_host(1).m_str_passwd_md5, md5_hex(QByteArray("tarnovalis")));

    settings.setValue(QStringLiteral("m_str_default_password"), QStringLiteral("anders"));
    // sync writes the change out, so that another QSettings object can see it. The lookups below
    // expect the new value at once, so the default password must not be kept from the first calls.
    settings.sync();
    const ZT_Settings_Users::User u = ZT_Settings_Users::make_user("neu");
    QCOMPARE(u.m_str_name, QByteArray("neu"));
    QCOMPARE(u.m_str_passwd_md5, md5_hex(QByteArray("anders")));
    QCOMPARE(u.m_str_passwd_md5.size(), 32);
    QCOMPARE(ZT_Settings_Host::make_host(1).m_str_passwd_md5, md5_hex(QByteArray("anders")));
    settings.remove(QStringLiteral("m_str_default_password"));
}

void TstSettings2Services::host_fields_and_filters()
{
    ZT_Settings_Host r;
    r.set_text(fx(k_host));
    QCOMPARE(r.m_use_it, 1);
    QCOMPARE(r.m_list_host.size(), 2);
    const ZT_Settings_Host::Host &h = r.m_list_host.at(0);
    QCOMPARE(h.m_str_name, QByteArray("Nord"));
    QCOMPARE(h.m_str_ip, QByteArray("10.0.0.7"));
    QCOMPARE(h.m_offset_hg_in, 2);
    QCOMPARE(h.m_routing, 1);
    QCOMPARE(h.m_filter_hg_in, QByteArray("1;;3;-2"));
    // Parsing 1;;3;-2 drops the empty part and the negative number, leaving 1 and 3, while the
    // string above stays untouched. The extra parentheses keep the comma in the braces from
    // splitting the macro's arguments.
    QCOMPARE(h.m_list_filter_hg_in, (QList<int>{1, 3}));
    QVERIFY(h.m_list_filter_hg_out.isEmpty());
    QCOMPARE(r.m_list_host.at(1).m_list_filter_hg_out, QList<int>{7});

    ZT_Settings_Host empty;
    empty.set_text(QByteArray());
    QCOMPARE(empty.m_use_it, 0);
    QVERIFY(empty.m_list_host.isEmpty());
}

void TstSettings2Services::host_filter_lists_remade_by_serialize()
{
    ZT_Settings_Host r;
    r.set_text(fx(k_host));
    r.m_list_host[0].m_filter_hg_in = "x;4;;12";
    // Called for its side effect: serialize rebuilds the number list from the filter string, and
    // the returned text is not needed. Code that edits the string must not count on the list
    // before that.
    r.serialize();
    // The part x is no number and converts to 0, which is kept; only empty and negative parts are
    // dropped. So x;4;;12 gives 0, 4 and 12.
    QCOMPARE(r.m_list_host.at(0).m_list_filter_hg_in, (QList<int>{0, 4, 12}));
    QCOMPARE(r.m_list_host.at(0).m_filter_hg_in, QByteArray("x;4;;12"));
}

void TstSettings2Services::host_new_entry()
{
    const ZT_Settings_Host::Host h = ZT_Settings_Host::make_host(3);
    QCOMPARE(h.m_use_it, 1);
    // The argument goes into the name only; the address and user are fixed starting values. The
    // digest of a new host is covered in users_default_digest.
    QCOMPARE(h.m_str_name, QByteArray("Slave: 3"));
    QCOMPARE(h.m_str_ip, QByteArray("192.168.1.100"));
    QCOMPARE(h.m_str_user, QByteArray("root"));
}

void TstSettings2Services::cam_fields()
{
    ZT_Settings_IP_Cam r;
    r.set_text(fx(k_cam));
    QCOMPARE(r.m_list_cam.size(), 2);
    const ZT_Settings_IP_Cam::Cam &c = r.m_list_cam.at(0);
    QCOMPARE(c.m_str_user, QByteArray("admin"));
    // The camera password is held as plain text, unlike the digests of users and hosts, so keeping
    // it out of the export matters all the more.
    QCOMPARE(c.m_str_passwd, QByteArray("Geheim&1"));
    QCOMPARE(c.m_str_url, QByteArray("http://cam/snap.jpg?a=1&b=2"));
    QCOMPARE(c.m_str_options, QByteArray("rot90"));
    // The password stays in the record text: the controller needs it.
    QVERIFY(r.serialize().contains(fx("m_str_passwd_0^Geheim&1|")));
}

// Passwords and digests stay out of the export.
void TstSettings2Services::secrets_not_exported()
{
    ZT_Settings_IP_Cam cam;
    cam.set_text(fx(k_cam));
    QByteArray xml = xml_of(cam);
    // The value and the attribute name are looked for separately, so a password written under
    // another name is found, and so is an empty passwd attribute.
    QVERIFY(!xml.contains("Geheim"));
    QVERIFY(!xml.contains("passwd"));

    ZT_Settings_Mail mail;
    mail.set_text(fx(k_mail));
    xml = xml_of(mail);
    QVERIFY(!xml.contains("Pa55wort"));
    QVERIFY(!xml.contains("password"));
    // The export must only leave the password out, not clear it in the record, or the next
    // serialize would lose it.
    QCOMPARE(mail.m_str_smtp_password, QByteArray("Pa55wort"));

    ZT_Settings_Users users;
    users.set_text(fx(k_users));
    // The fixture's digest is this half repeated, so even a digest cut to its first 16 digits
    // would be noticed.
    QVERIFY(!xml_of(users).contains("0123456789abcdef"));

    ZT_Settings_Host host;
    host.set_text(fx(k_host));
    xml = xml_of(host);
    QVERIFY(!xml.contains("ffffffff"));
    QVERIFY(!xml.contains("passwd"));
}

void TstSettings2Services::mail_port_defaults_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("port");
    QTest::newRow("absent") << fx("m_use_it^1|") << 25;
    // A missing and an empty port both give 25, but abc is taken as a number and gives 0, not the
    // default.
    QTest::newRow("empty") << fx("m_smtp_port^|") << 25;
    QTest::newRow("465") << fx("m_smtp_port^465|") << 465;
    QTest::newRow("no number") << fx("m_smtp_port^abc|") << 0;
}

void TstSettings2Services::mail_port_defaults()
{
    QFETCH(QByteArray, text);
    QFETCH(int, port);
    ZT_Settings_Mail r;
    r.set_text(text);
    QCOMPARE(r.m_smtp_port, port);
}

void TstSettings2Services::broadcast_fields()
{
    ZT_Settings_Broadcast r;
    r.set_text(fx(k_broadcast));
    QCOMPARE(r.m_use_it, 1);
    QCOMPARE(r.m_use_filter_receice, 1);
    QCOMPARE(r.m_filter_receice, zt_ulong(31));
    // every 32-bit filter value survives the round trip
    r.m_filter_send = 4000000000u;
    ZT_Settings_Broadcast back;
    back.set_text(r.serialize());
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so a detour through int in
    // writing or reading would show here.
    QCOMPARE(back.m_filter_send, zt_ulong(4000000000u));
}

void TstSettings2Services::broadcast_key_spelling()
{
    ZT_Settings_Broadcast r;
    // Fields with the usual spelling are unknown keys to this record. They are skipped without an
    // error, and both members keep their default 0.
    r.set_text(fx("m_use_filter_receive^1|m_filter_receive^9|"));
    QCOMPARE(r.m_use_filter_receice, 0);
    QCOMPARE(r.m_filter_receice, zt_ulong(0));
}

void TstSettings2Services::alexa_fields()
{
    ZT_Settings_Alexa r;
    r.set_text(fx(k_alexa));
    QCOMPARE(r.m_use_it, 0);
    QCOMPARE(r.m_list_device.size(), 2);
    QCOMPARE(r.m_list_device.at(0).m_str_name, QByteArray("Licht Kueche"));
    QCOMPARE(r.m_list_device.at(0).m_list_item.size(), 2);
    QCOMPARE(r.m_list_device.at(0).m_list_item.at(1).m_addr, ZT_Addr(1, 1, 2));

    ZT_Settings_Alexa d;
    // Device 0 has no id field and gets the default 0, whereas device 1 has an empty one and keeps
    // it empty. For this string the default replaces a missing field only, unlike the numeric
    // fields, where an empty value also gives the default.
    d.set_text(fx("alexa_0_m_use_it^1|alexa_0_item_0_m_use_it^1|alexa_1_m_use_it^1|alexa_1_m_str_id^|"));
    QCOMPARE(d.m_list_device.size(), 2);
    QCOMPARE(d.m_list_device.at(0).m_str_id, QByteArray("0"));
    QVERIFY(d.m_list_device.at(0).m_list_item.at(0).m_addr.is_null());
    QCOMPARE(d.m_list_device.at(1).m_str_id, QByteArray());
}

void TstSettings2Services::alexa_flags_written_as_one()
{
    ZT_Settings_Alexa r;
    ZT_Settings_Alexa::Device d;
    // Flags other than 1 show that the member is not written as it stands: 7 and 5 both become 1
    // in the text. Being in the list is what counts, so a caller drops an entry by removing it,
    // not by changing its flag.
    d.m_use_it = 7;
    ZT_Settings_Alexa::Item it;
    it.m_use_it = 5;
    d.m_list_item.append(it);
    r.m_list_device.append(d);
    r.m_list_device.append(ZT_Settings_Alexa::Device());
    const QByteArray text = r.serialize();
    // The record's own flag comes first and is written as it is, 0 here, in contrast to those of
    // the devices.
    QVERIFY(text.startsWith(fx("m_use_it^0|alexa_0_m_use_it^1|")));
    QVERIFY(text.contains(fx("alexa_0_item_0_m_use_it^1|")));
    QVERIFY(text.contains(fx("alexa_1_m_use_it^1|")));
    ZT_Settings_Alexa back;
    back.set_text(text);
    QCOMPARE(back.m_use_it, 0);
    QCOMPARE(back.m_list_device.size(), 2);
}

// The record's own flag is read from the start of its text, whatever another
// record's parse left behind, and never from an entry's key ending alike.
void TstSettings2Services::record_flag_after_other_parse()
{
    ZT_Settings_Host other;
    // The host record just parsed has its own flag set to 1. If parsing kept shared state, that 1
    // could turn up in the next record.
    other.set_text(fx(k_host));
    ZT_Settings_Sonos s;
    s.set_text(fx("sonos_0_m_use_it^1|m_use_it^0|"));
    // Both the entry's flag and the host record's flag are 1, so a 1 here would mean that one of
    // them was taken for the record's own.
    QCOMPARE(s.m_use_it, 0);
    QCOMPARE(s.m_list_cmd.size(), 1);
    // The host text is parsed again, so the Alexa record starts from the same aftermath. Its text
    // has no flag of its own at all, and the result must be the default 0.
    other.set_text(fx(k_host));
    ZT_Settings_Alexa a;
    a.set_text(fx("alexa_0_m_use_it^1|"));
    QCOMPARE(a.m_use_it, 0);
    QCOMPARE(a.m_list_device.size(), 1);
}

void TstSettings2Services::sonos_fields()
{
    ZT_Settings_Sonos r;
    r.set_text(fx(k_sonos));
    QCOMPARE(r.m_list_cmd.size(), 1);
    const ZT_Settings_Sonos::Command &c = r.m_list_cmd.at(0);
    QCOMPARE(c.m_trigger, 3);
    QCOMPARE(c.m_str_zone, QByteArray("Bad"));
    QCOMPARE(c.m_cmd, 9);
    // The brackets are held unescaped in memory; the entity in the XML fixture arises during the
    // export.
    QCOMPARE(c.m_str_data, QByteArray("<30>"));
    QCOMPARE(c.m_addr, ZT_Addr(4, 0, 1));

    ZT_Settings_Sonos d;
    // A command with no zone, command number or address is still accepted, since its flag is
    // enough. The number then defaults to 0 and the address is null.
    d.set_text(fx("sonos_0_m_use_it^1|sonos_0_m_trigger^1|"));
    QCOMPARE(d.m_list_cmd.at(0).m_cmd, 0);
    QVERIFY(d.m_list_cmd.at(0).m_addr.is_null());
}

TARNO_TEST_GUILESS_MAIN(TstSettings2Services)
#include "tst_settings2_services.moc"
