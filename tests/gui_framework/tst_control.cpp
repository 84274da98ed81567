// Visual control base and factory: parameters, links, formats, telegrams,
// writes through the fake controller, operator presses, the type table.
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "net/zt_forgel_network_client.h"
#include "store/zt_project_store.h"
#include "support/gui_test_host.h"
#include "support/growth_timing.h"
#include "support/fake_controller.h"
#include "support/scoped_value.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

namespace {

// Control that records what the base class reports to it: port values with the index of the link,
// presses and clicks. It can be built on the stack because the tests read its lists directly.
class Probe : public CZT_Gui_Control {
public:
    Probe(CZT_Gui_Control_Container *c, const ZT_GUI_Control &r) : CZT_Gui_Control(c, r) {}
    QString help_page() override { return QStringLiteral("probe.html"); }
    void on_port_value(ZT_Addr_Db *e, int index, double value) override
    {
        (void)e;
        ports.append(qMakePair(index, value));
    }
    void on_press(QPoint) override { ++presses; }
    void on_click(QPoint) override { ++clicks; }
    QList<QPair<int, double>> ports;
    int presses = 0;
    int clicks = 0;
};

// Carries command and address but no value, so a value that arrives in on_port_value() has to come
// from the address tree.
ZT_Addr_Tgm tgm_to(const ZT_Addr &a, int cmd = ZT_TGM_CMD_WRITE)
{
    ZT_Addr_Tgm t;
    t.m_cmd = cmd;
    t.m_addr_group = a;
    return t;
}

} // namespace

class Tst_Control : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void declare_param_data();
    void declare_param();
    void declare_param_fills();
    void declare_addr_keeps_address();
    void format_number_data();
    void format_number();
    void format_value_data();
    void format_value();
    void text_helpers_data();
    void text_helpers();
    void telegram_own_and_listen();
    void write_value_reaches_fake();
    void write_value_disconnected();
    void press_and_click_data();
    void press_and_click();
    void factory_table_data();
    void factory_table();
    void factory_keeps_record();
    void font_scaling();
    void attach_clamps_child();
    void fit_scales_every_tree();
    void fit_is_linear();
    void draw_image_file_data();
    void draw_image_file();

private:
    std::unique_ptr<ZT_Project_Store> m_store;
    std::unique_ptr<CZT_Gui_Control_Container_Sv> m_sv;
    ZT_GUI_Page m_page;
    Gui_Test_Host m_host;
    std::unique_ptr<tt::Scoped_Value<ZT_Project_Store *>> m_program_store;
    CZT_Gui_Control_Container *page() { return m_sv->m_container; }
};

// Each test gets its own store, host and view. The assignment of a fresh host also clears the
// store pointer and the client of the previous test, so the store pointer is set after it.
void Tst_Control::init()
{
    m_store.reset(new ZT_Project_Store);
    m_host = Gui_Test_Host();
    m_host.m_store = m_store.get();
    // read_value and write_value are static: they ask the process-wide host.
    set_gui_host(&m_host);
    // The client finds the entry of a value it sends in the program's store.
    m_program_store.reset(new tt::Scoped_Value<ZT_Project_Store *>(g_project_store, m_store.get()));
    ZT_Addr_Db a(1, 1, 1, "Licht", 1);
    m_store->m_addr_tree.add_or_update_addr_db(a);
    // Type 9 with a second, listening address: telegrams to 5/5/5 concern the same entry as those
    // to 1/1/2.
    ZT_Addr_Db b(1, 1, 2, "Temp", 9);
    b.add_listen_address(ZT_Addr(5, 5, 5));
    m_store->m_addr_tree.add_or_update_addr_db(b);
    m_page = ZT_GUI_Page();
    m_page.m_str_guid = "{p1}";
    m_sv.reset(new CZT_Gui_Control_Container_Sv(nullptr, nullptr, m_page, &m_host));
}

// Taken down from the user to the used: first the view, then the host, then the program's store
// pointer, and last the store that all of them refer to.
void Tst_Control::cleanup()
{
    m_sv.reset();
    set_gui_host(nullptr);
    m_program_store.reset();
    m_store.reset();
}

void Tst_Control::declare_param_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    // Kinds 4, 5, 6, 7 and 9 accept an empty stored text as a choice of the user. Kinds 1, 2, 3
    // and 8 replace it with the default. A parameter that was not stored takes the default, shown
    // here with kind 5.
    QTest::newRow("new text takes the default") << 5 << false << "" << "Text";
    QTest::newRow("stored text wins") << 5 << true << "Hallo" << "Hallo";
    QTest::newRow("empty text stays") << 5 << true << "" << "";
    QTest::newRow("empty format stays") << 4 << true << "" << "";
    QTest::newRow("empty colour stays") << 6 << true << "" << "";
    QTest::newRow("empty image stays") << 7 << true << "" << "";
    QTest::newRow("empty sound stays") << 9 << true << "" << "";
    QTest::newRow("empty check defaults") << 1 << true << "" << "Text";
    QTest::newRow("empty number defaults") << 2 << true << "" << "Text";
    QTest::newRow("empty choice defaults") << 3 << true << "" << "Text";
    QTest::newRow("empty frame defaults") << 8 << true << "" << "Text";
}

void Tst_Control::declare_param()
{
    QFETCH(int, kind);
    QFETCH(bool, stored);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    ZT_GUI_Control r;
    // Rows that are not stored leave the parameter list empty, so declare_param() has to create
    // the entry itself. This is what separates a missing value from an empty one.
    if (stored) {
        ZT_GUI_Control::_param p;
        p.m_str_value = value.toUtf8();
        r.m_list_param.append(p);
    }
    Probe c(page(), r);
    // The caption and the default differ, so a mix-up of the two would show in get_param().
    c.declare_param(kind, 0, QStringLiteral("Caption"), QStringLiteral("Text"));
    QCOMPARE(c.get_param(0), expected);
    QCOMPARE(c.m_record.m_list_param[0].m_use_it, 1);
    QCOMPARE(int(c.m_record.m_list_param[0].m_kind), kind);
    // An index behind the end gives an empty text; it neither fails nor enlarges the list.
    QCOMPARE(c.get_param(7), QString());
}

// Declaring index 5 in a list of three entries must fill up to six. The new entries 3 and 4 stay
// empty, and just the declared one takes its default.
void Tst_Control::declare_param_fills()
{
    ZT_GUI_Control r;
    for (int i = 0; i < 3; ++i) {
        ZT_GUI_Control::_param p;
        p.m_str_value = QByteArray::number(i);
        r.m_list_param.append(p);
    }
    Probe c(page(), r);
    c.declare_param(5, 5, QStringLiteral("C"), QStringLiteral("D"));
    QCOMPARE(c.m_record.m_list_param.size(), 6);
    QCOMPARE(c.get_param(3), QString());
    QCOMPARE(c.get_param(4), QString());
    QCOMPARE(c.get_param(5), QStringLiteral("D"));
    QCOMPARE(c.get_param(2), QStringLiteral("2"));
    // Redeclared: value stays, kind changes.
    c.declare_param(2, 5, QStringLiteral("N"), QStringLiteral("9"));
    QCOMPARE(c.get_param(5), QStringLiteral("D"));
    QCOMPARE(int(c.m_record.m_list_param[5].m_kind), 2);
}

// Declaring a link adds its caption and must keep the address that was stored. Index 2 in a list
// of one also creates the gap at index 1.
void Tst_Control::declare_addr_keeps_address()
{
    ZT_GUI_Control r;
    ZT_GUI_Control::_addr a;
    a.m_addr = ZT_Addr(1, 1, 1);
    r.m_list_addr.append(a);
    Probe c(page(), r);
    c.declare_addr(0, QStringLiteral("Schalten"));
    c.declare_addr(2, QStringLiteral("Status"));
    QCOMPARE(c.m_record.m_list_addr.size(), 3);
    QVERIFY(c.get_addr(0) == ZT_Addr(1, 1, 1));
    QVERIFY(c.get_addr(2).is_null());
    // An index outside the list reads as the null address, the same as a declared link without an
    // address.
    QVERIFY(c.get_addr(9).is_null());
    QCOMPARE(c.m_record.m_list_addr[0].m_str_caption, QByteArray("Schalten"));
    // Links 1 and 2 have no address and are left out, so one of the three remains.
    QCOMPARE(c.used_addrs().size(), 1);
    QCOMPARE(c.get_addr_db(0).m_str_comment, QByteArray("Licht"));
    // A link without an address still yields an entry to read from, recognisable by its null
    // address.
    QVERIFY(c.get_addr_db(2).address().is_null());
}

// An empty expected text means that the format is refused. The rows matter because a format is
// free text: a conversion that does not fit the argument would be undefined behaviour in a printf
// call.
void Tst_Control::format_number_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("sgn");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("offset");
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("expected");
    // An integer conversion cuts the value off, 21.7 to 21, and does not round it.
    QTest::newRow("percent") << 21.7 << "%d%%" << true << 1.0 << 0.0 << 5 << "21%";
    // A factor of 0 would turn every value into 0, so it is taken as 1.
    QTest::newRow("factor 0 counts as 1") << 21.7 << "%d%%" << true << 0.0 << 0.0 << 5 << "21%";
    // The offset comes first: (21.7 + 1) * 10 = 227. The other order would give 21.7 * 10 + 1 =
    // 218.
    QTest::newRow("offset then factor") << 21.7 << "%d%%" << true << 10.0 << 1.0 << 5 << "227%";
    QTest::newRow("double") << 21.75 << "%.1f C" << false << 1.0 << 0.0 << 1 << "21.8 C";
    QTest::newRow("width and flags") << 3.0 << "[%05.1f]" << false << 1.0 << 0.0 << 1 << "[003.0]";
    QTest::newRow("exponent") << 1500.0 << "%.2e" << false << 1.0 << 0.0 << 1 << "1.50e+03";
    QTest::newRow("g") << 0.5 << "%g" << false << 1.0 << 0.0 << 1 << "0.5";
    QTest::newRow("hex") << 255.0 << "0x%04X" << false << 1.0 << 0.0 << 7 << "0x00FF";
    // 3000000000 is above the largest signed 32-bit number, 2147483647, so it must not pass
    // through an int on the way.
    QTest::newRow("unsigned above int range") << 3000000000.0 << "%u" << false << 1.0 << 0.0 << 11
                                              << "3000000000";
    // Cut towards zero: -5.9 gives -5 and not -6.
    QTest::newRow("negative signed") << -5.9 << "%d" << true << 1.0 << 0.0 << 7 << "-5";
    // The letter behind the percent sign decides. An f later in the text must not turn the
    // conversion into a floating-point one.
    QTest::newRow("f in text is no conversion") << 7.9 << "%d of" << false << 1.0 << 0.0 << 7 << "7 of";
    // The format holds a backslash and an n as two characters, which become one line feed.
    QTest::newRow("line feed escape") << 1.0 << "%d\\nx" << false << 1.0 << 0.0 << 7 << "1\nx";
    // Without a percent sign there is nothing to format and the result is empty; format_value()
    // treats this case differently.
    QTest::newRow("no percent") << 1.0 << "Wert" << false << 1.0 << 0.0 << 7 << "";
    QTest::newRow("empty") << 1.0 << "" << false << 1.0 << 0.0 << 7 << "";
    // A %s would read the number as a pointer to text.
    QTest::newRow("string conversion refused") << 1.0 << "%s" << false << 1.0 << 0.0 << 7 << "";
    // One value is passed, so a second conversion would have no argument.
    QTest::newRow("two conversions refused") << 1.0 << "%d %d" << false << 1.0 << 0.0 << 7 << "";
    QTest::newRow("length l") << 42.9 << "%ld" << true << 1.0 << 0.0 << 7 << "42";
    QTest::newRow("length ll") << -42.0 << "%lld" << true << 1.0 << 0.0 << 7 << "-42";
    // The length is accepted but does not shorten the number. A real 16-bit short would make 4464
    // of 70000, and the hh row would give 44 in place of 300.
    QTest::newRow("length h") << 70000.0 << "%hd" << true << 1.0 << 0.0 << 7 << "70000";
    QTest::newRow("length hh unsigned") << 300.0 << "%hhu" << false << 1.0 << 0.0 << 7 << "300";
    QTest::newRow("length q hex") << 255.0 << "%qx" << false << 1.0 << 0.0 << 7 << "ff";
    QTest::newRow("length l double") << 2.25 << "%.2lf" << false << 1.0 << 0.0 << 7 << "2.25";
    QTest::newRow("length L double") << 2.5 << "%5.1Lf V" << false << 1.0 << 0.0 << 7 << "  2.5 V";
    // The letter u makes it an integer conversion, so 2.75 is cut to 2; the l in front has no say
    // in this.
    QTest::newRow("letter picks type after l") << 2.75 << "%lu" << false << 1.0 << 0.0 << 7 << "2";
    // Lengths l and ll, h and hh, q and L are accepted in the rows above. Longer repeats, mixtures
    // and other lengths are refused.
    QTest::newRow("length lll refused") << 1.0 << "%llld" << false << 1.0 << 0.0 << 7 << "";
    QTest::newRow("length hhh refused") << 1.0 << "%hhhd" << false << 1.0 << 0.0 << 7 << "";
    QTest::newRow("length j refused") << 1.0 << "%jd" << false << 1.0 << 0.0 << 7 << "";
    QTest::newRow("length z refused") << 1.0 << "%zu" << false << 1.0 << 0.0 << 7 << "";
    QTest::newRow("length lL refused") << 1.0 << "%lLf" << false << 1.0 << 0.0 << 7 << "";
    QTest::newRow("length without letter refused") << 1.0 << "%l" << false << 1.0 << 0.0 << 7 << "";
    QTest::newRow("length on string refused") << 1.0 << "%ls" << false << 1.0 << 0.0 << 7 << "";
    // The star would take the width from an argument that is not there.
    QTest::newRow("star width refused") << 1.0 << "%*d" << false << 1.0 << 0.0 << 7 << "";
    // A %n writes through a pointer in place of printing.
    QTest::newRow("n refused") << 1.0 << "%n" << false << 1.0 << 0.0 << 7 << "";
    // A doubled percent sign is text and no conversion. Such a format is valid and gives its text
    // without the value, each pair shrinking to one sign: four become two.
    QTest::newRow("no conversion") << 1.0 << "100%%" << false << 1.0 << 0.0 << 7 << "100%";
    QTest::newRow("no conversion, several") << 1.0 << "%% a %%%%" << false << 1.0 << 0.0 << 7 << "% a %%";
    QTest::newRow("no conversion, escape") << 1.0 << "50%%\\n" << false << 1.0 << 0.0 << 7 << "50%\n";
    // A single percent sign at the end spoils the whole format, even though %d before it is
    // complete.
    QTest::newRow("dangling percent") << 1.0 << "%d %" << false << 1.0 << 0.0 << 7 << "";
    QTest::newRow("huge width refused") << 1.0 << "%99999d" << false << 1.0 << 0.0 << 7 << "";
}

void Tst_Control::format_number()
{
    QFETCH(double, value);
    QFETCH(QString, format);
    QFETCH(bool, sgn);
    QFETCH(double, factor);
    QFETCH(double, offset);
    QFETCH(int, typ);
    QFETCH(QString, expected);
    QCOMPARE(CZT_Gui_Control::format_number(value, format, sgn, factor, offset, typ), expected);
}

// A row with data writes these bytes into the entry; a row without data uses the value 21.5. Types
// 3, 4 and 15 build their own text and do not use the format given here.
void Tst_Control::format_value_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    // The hour sits in the lower five bits: 0xE7 is 111 00111, so weekday bits 7 and hour 7. The
    // minute is written with two digits, the hour without a leading zero.
    QTest::newRow("time with weekday bits") << 3 << QByteArray("\xE7\x05", 2) << "%d" << "7:05";
    // Day 0x03, month 0x0a = 10 and year 0x16 = 22, shown as 2022.
    QTest::newRow("date") << 4 << QByteArray("\x03\x0a\x16", 3) << "" << "3.10.2022";
    QTest::newRow("string") << 15 << QByteArray("Hallo\\nWelt") << "%d" << "Hallo\nWelt";
    // Here the plain number is shown, while format_number() alone returns an empty text for the
    // same format.
    QTest::newRow("plain number without percent") << 9 << QByteArray() << "Wert" << "21.5";
    // A refused format stays empty and does not fall back to the plain number as the row above
    // does.
    QTest::newRow("refused format") << 9 << QByteArray() << "%s" << "";
    QTest::newRow("no conversion gives the text") << 9 << QByteArray() << "100%%" << "100%";
    QTest::newRow("length modifier") << 9 << QByteArray() << "%.2lf W" << "21.50 W";
}

void Tst_Control::format_value()
{
    QFETCH(int, typ);
    QFETCH(QByteArray, data);
    QFETCH(QString, format);
    QFETCH(QString, expected);
    ZT_Addr_Db e(2, 2, 2, "X", typ);
    // The returned pointer leads to the entry inside the tree, so what is written through it is
    // what the control reads later.
    ZT_Addr_Db *p = m_store->m_addr_tree.add_or_update_addr_db(e);
    QVERIFY(p);
    if (data.isEmpty())
        p->set_value(21.5);
    else {
        // Clearing the whole buffer first puts zeros behind the copied bytes, so the string row
        // ends where its text ends.
        memset(p->m_data, 0, sizeof p->m_data);
        memcpy(p->m_data, data.constData(), size_t(data.size()));
    }
    ZT_GUI_Control r;
    ZT_GUI_Control::_addr a;
    a.m_addr = ZT_Addr(2, 2, 2);
    r.m_list_addr.append(a);
    Probe c(page(), r);
    QCOMPARE(c.format_value(0, format, 1.0, 0.0), expected);
}

void Tst_Control::text_helpers_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("caption");
    QTest::newRow("brackets") << QString::fromUtf8("Licht (Küche)") << QString::fromUtf8("Küche");
    QTest::newRow("none") << "Licht" << "Licht";
    // A closing bracket before the opening one does not count; the caption is what follows the
    // opening bracket.
    QTest::newRow("reversed") << "a)b(c" << "c";
    QTest::newRow("escapes") << "a\\tb\\nc" << "a\tb\nc";
}

void Tst_Control::text_helpers()
{
    QFETCH(QString, in);
    QFETCH(QString, caption);
    QCOMPARE(caption_from_name(in), caption);
    // These fixed checks do not depend on the row and run again with each one. The alpha 80 is
    // dropped and text without a number gives black.
    QCOMPARE(parse_color_hex(QStringLiteral("80ff0000")), QColor(255, 0, 0));
    QCOMPARE(parse_color_hex(QStringLiteral("zz")), QColor(0, 0, 0));
    QCOMPARE(text_to_double(QStringLiteral("2.5")), 2.5);
    // A comma is not accepted as the decimal sign, and the text then counts as 0 and not as 2.
    QCOMPARE(text_to_double(QStringLiteral("2,5")), 0.0);
}

// Links 0 and 2 point to 1/1/1, link 1 to 1/1/2. A telegram must reach each link it concerns, with
// the link's own index, either directly or through a listening address.
void Tst_Control::telegram_own_and_listen()
{
    ZT_GUI_Control r;
    ZT_GUI_Control::_addr a;
    a.m_addr = ZT_Addr(1, 1, 1);
    r.m_list_addr.append(a);
    a.m_addr = ZT_Addr(1, 1, 2);
    r.m_list_addr.append(a);
    a.m_addr = ZT_Addr(1, 1, 1);
    r.m_list_addr.append(a);
    Probe c(page(), r);
    // The telegram carries no value, so the 3.5 that arrives below is the one read from the entry.
    m_store->m_addr_tree.find_addr_db(ZT_Addr(1, 1, 2))->set_value(3.5);
    QVERIFY(c.on_telegram(tgm_to(ZT_Addr(5, 5, 5)))); // listening address of link 1
    QCOMPARE(c.ports.size(), 1);
    QCOMPARE(c.ports[0].first, 1);
    QCOMPARE(c.ports[0].second, 3.5);
    c.ports.clear();
    // A response counts like a write, and an address linked twice is reported twice, in the order
    // of the links.
    QVERIFY(c.on_telegram(tgm_to(ZT_Addr(1, 1, 1), ZT_TGM_CMD_RESP))); // links 0 and 2
    QCOMPARE(c.ports.size(), 2);
    QCOMPARE(c.ports[1].first, 2);
    c.ports.clear();
    // A read request brings no new value, so it is no hit even for a linked address.
    QVERIFY(!c.on_telegram(tgm_to(ZT_Addr(1, 1, 1), ZT_TGM_CMD_READ)));
    QVERIFY(!c.on_telegram(tgm_to(ZT_Addr(0, 0, 0))));
    QVERIFY(!c.on_telegram(tgm_to(ZT_Addr(9, 9, 9))));
    QVERIFY(c.ports.isEmpty());
    // With the links gone, the hide address is the sole connection. The telegram still counts as a
    // hit, also through the listening address 5/5/5, but there is no port to report it to.
    c.m_record.m_addr_hide = ZT_Addr(1, 1, 2);
    c.m_record.m_list_addr.clear();
    QVERIFY(c.on_telegram(tgm_to(ZT_Addr(5, 5, 5))));
    QVERIFY(c.ports.isEmpty());
}

// Sends a value over a real connection to the fake controller and checks the message that arrives
// there. Two writes that must be refused go in between, so one received message proves that they
// sent nothing.
void Tst_Control::write_value_reaches_fake()
{
    tt::Fake_Controller fake;
    QVERIFY(fake.listen());
    CZT_Forgel_Network_Client client;
    ZT_Routes::_route route;
    route.m_str_ip = fake.host_port();
    route.m_str_name = "Test";
    QVERIFY(client.connect_to_target(&route));
    QVERIFY(fake.wait_for_connections(1));
    // The fake sees the connection before the client has handled it; this waits with the event
    // loop running until the client knows as well.
    QTRY_VERIFY(client.m_connected);
    m_host.m_client = &client;
    QVERIFY(CZT_Gui_Control::write_value(ZT_Addr(1, 1, 1), 1.0));
    // Refused for the null address and, in the next line, for a group address that has no entry in
    // the tree.
    QVERIFY(!CZT_Gui_Control::write_value(ZT_Addr(0, 0, 0), 1.0));
    QVERIFY(!CZT_Gui_Control::write_value(ZT_Addr(7, 7, 7), 1.0));
    // The message is expected at the fake after this call, so the wait has to follow it.
    client.send_cmd(2000);
    QVERIFY(fake.wait_for_message(2000));
    QCOMPARE(fake.count(13), 1);
    const tt::Fake_Message m = fake.received(13).first();
    // The payload is read as 32-bit words. Words 0 to 10 take up 44 bytes, so the data byte begins
    // at offset 44.
    const auto *p = reinterpret_cast<const int32_t *>(m.payload.constData());
    QCOMPARE(p[2], 2); // write
    QCOMPARE(p[6], 1); // group 1/1/1
    QCOMPARE(p[7], 1);
    QCOMPARE(p[8], 1);
    QCOMPARE(p[10], 1); // one data byte
    QVERIFY(uchar(m.payload[44]) != 0);
    // The written value is also kept in the local entry and can be read at once.
    QCOMPARE(CZT_Gui_Control::read_value(ZT_Addr(1, 1, 1)), 1.0);
    // The client is a local variable and is destroyed at the end of this test, so the host must
    // let go of it first.
    m_host.m_client = nullptr;
}

// Without a connection the write reports failure, yet the local entry takes the new value.
void Tst_Control::write_value_disconnected()
{
    CZT_Forgel_Network_Client client;
    m_host.m_client = &client;
    QVERIFY(!CZT_Gui_Control::write_value(ZT_Addr(1, 1, 1), 1.0));
    QCOMPARE(CZT_Gui_Control::read_value(ZT_Addr(1, 1, 1)), 1.0); // kept locally
    m_host.m_client = nullptr;
}

// A click tolerates 20 pixels of vertical movement in either direction. Sideways movement does not
// count against it, even with 100 pixels.
void Tst_Control::press_and_click_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("clicks");
    QTest::newRow("no move") << 0 << 0 << 1;
    QTest::newRow("horizontal 100") << 100 << 0 << 1;
    QTest::newRow("vertical 20") << 0 << 20 << 1;
    QTest::newRow("vertical 21") << 0 << 21 << 0;
    QTest::newRow("vertical -21") << 0 << -21 << 0;
}

void Tst_Control::press_and_click()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(int, clicks);
    ZT_GUI_Control r;
    // Large enough that each end point stays inside the control: the farthest are 200, 100 and
    // 100, 121. A missing click then comes from the distance and not from leaving the control.
    r.m_width = 300;
    r.m_height = 300;
    Probe c(page(), r);
    const QPoint a(100, 100), b(100 + dx, 100 + dy);
    QMouseEvent press(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&c, &press);
    QMouseEvent move(QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&c, &move);
    QMouseEvent rel(QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&c, &rel);
    // The press is reported as soon as the button goes down, whatever the later movement does to
    // the click.
    QCOMPARE(c.presses, 1);
    QCOMPARE(c.clicks, clicks);
    // The release has to clear the held state and the press point, also after a movement that was
    // no click.
    QVERIFY(!c.m_held);
    QCOMPARE(c.m_point_press, QPoint(0, 0));
}

void Tst_Control::factory_table_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("title");
    // Pairs of type number and title, kept as text so that the number can serve as the row name.
    // Several titles occur twice under different numbers, so a title does not identify a type. The
    // last four numbers stand for types that the table does not know.
    const char *rows[][2] = {
        {"0", "Statischer Text"}, {"1", "Wertanzeige"}, {"10", "IP Kamera - HTTP Bild"},
        {"11", "IP Kamera - MJPEG (experimentell)"}, {"12", "HTTP Seite"}, {"14", "Grafik Anzeige statisch"},
        {"15", "Grafik Anzeige ein/aus"}, {"16", "Füllstand"}, {"17", "Form"}, {"18", "Wert/Meldung"},
        {"19", "Analoganzeige"}, {"20", "Alarmanzeige"}, {"21", "Grafik Anzeige GIF"},
        {"22", "Grafik Anzeige Wert"}, {"100", "Button Flipswitch"}, {"101", "Schieberegler horizontal"},
        {"102", "Schieberegler vertikal"}, {"103", "Eingabefeld"}, {"104", "Fortschrittanzeige horizontal"},
        {"105", "Fortschrittanzeige vertikal"}, {"106", "Rollo"}, {"107", "Raffstore"}, {"108", "Dimmer Wert"},
        {"109", "Schalter"}, {"110", "Seitenwechsel"}, {"111", "Uhr"}, {"112", "Istwert"}, {"113", "Sollwert"},
        {"114", "Statischer Text"}, {"115", "Szene"}, {"116", "IP Kamera (http)"}, {"117", "Raumregler"},
        {"118", "RGBW"}, {"120", "Button Schalten"}, {"121", "Button Seitenwechsel"}, {"122", "Button Gruppe"},
        {"123", "Button Url-Programmaufruf"}, {"124", "Button Audio abspielen"}, {"125", "Button Exit"},
        {"200", "Popup Aufruf Mehrfach"}, {"201", "Popup Container"}, {"202", "Popup Aufruf Einfach"},
        {"210", "Sprachumschaltung"}, {"1103", "Logik Parameter"}, {"1116", "IP Kamera (http) Snapshot"},
        {"1119", "Dimmer +/-"}, {"1120", "Uhr Gruppe"}, {"1121", "Rahmen/Container"}, {"1122", "Seite Titel"},
        {"1123", "Heizkreis"}, {"1124", "Online Wetter (experimentell)"}, {"1125", "System Einstellungen"},
        {"1126", "Szene Seite"}, {"1500", "Dimmer Wert"}, {"1501", "Jalousie"}, {"1502", "Seitenwechsel"},
        {"1503", "Seite Titel"}, {"1504", "Seitenwechsel Slider"}, {"1505", "Uhr"}, {"1506", "Einstellungen"},
        {"1507", "Raumregler"}, {"1508", "Hausstatus"}, {"1509", "Szene Gruppe"}, {"1510", "High/Middle/Low/Off"},
        {"1511", "Bewegungsmelder"}, {"1512", "RGB"}, {"1513", "Popup Aufruf Mehrfach"},
        {"1514", "Popup Container"}, {"1515", "Popup Aufruf Einfach"}, {"1516", "Beschattung"},
        {"1517", "Seitenwechsel Gruppe"}, {"1518", "Wetterstation Sicherheit"},
        {"1519", "Wetterstation Anzeige"}, {"1520", "Szene Einzel"}, {"1521", "Codeschalter"},
        {"1522", "Raumregler KNX"}, {"1523", "Button universal"}, {"1524", "Online Wetter (experimentell)"},
        {"1525", "RGBW"}, {"1526", "RGBW Sequenz"}, {"1527", "Anwesenheit Sim. (experimentell)"},
        {"1528", "System Einstellungen"}, {"13", "UNKNOWN"}, {"119", "UNKNOWN"}, {"-1", "UNKNOWN"},
        {"99999", "UNKNOWN"}};
    for (auto &r : rows)
        QTest::newRow(r[0]) << QByteArray(r[0]).toInt() << QString::fromUtf8(r[1]);
}

void Tst_Control::factory_table()
{
    QFETCH(int, id);
    QFETCH(QString, title);
    QCOMPARE(CZT_Gui_Control::type_title(id), title);
    // The list of type numbers and the titles must agree in both directions: a number is listed
    // exactly when it has a title.
    QCOMPARE(gui_control_type_ids().contains(id), title != QLatin1String("UNKNOWN"));
    ZT_GUI_Control r;
    r.m_typ = id;
    CZT_Gui_Control *c = page()->create_control(r, true);
    // No class is registered for these numbers here, so known and unknown types alike are shown by
    // the placeholder.
    QVERIFY(dynamic_cast<CZT_Gui_Control_Placeholder *>(c));
    // The page itself is not shown, so isVisible() would be false. isVisibleTo() asks whether the
    // control would appear along with the page.
    QVERIFY(c->isVisibleTo(page()));
    // The placeholder keeps the number it was asked for, even an unknown one, and the caller's
    // record stays as it was.
    QCOMPARE(c->m_record.m_typ, id);
    QCOMPARE(r.m_typ, id);
    QCOMPARE(c->type_title(), title);
    QCOMPARE(page()->m_list_controls.size(), 1);
}

namespace {
// Not reset anywhere, so the check for 1 relies on make_probe() being called for a single control.
int g_made = 0;
CZT_Gui_Control *make_probe(CZT_Gui_Control_Container *c, const ZT_GUI_Control &r)
{
    ++g_made;
    return new Probe(c, r);
}
} // namespace

// A control of unknown type must hand back its record unchanged, so that saving a project loses
// nothing. The second half shows that registering a maker replaces the placeholder and that a null
// maker takes it out again.
void Tst_Control::factory_keeps_record()
{
    // The two visible signs are swapped for control characters: byte 2 stands between name and
    // value, byte 3 ends each pair.
    ZT_GUI_Control r(QByteArray("m_typ^13|m_x^5|m_str_name^abc|m_zukunft^7|").replace('^', '\x02').replace('|', '\x03'));
    r.parse();
    const QByteArray before = r.serialize();
    CZT_Gui_Control *c = page()->create_control(r, false);
    // With false the control is created on the page but not entered in its list.
    QCOMPARE(page()->m_list_controls.size(), 0);
    QVERIFY(c->isVisibleTo(page()));
    QCOMPARE(r.m_typ, 13);
    QCOMPARE(c->m_record.serialize(), before);
    register_gui_control_class(109, &make_probe);
    ZT_GUI_Control s;
    s.m_typ = 109;
    CZT_Gui_Control *d = page()->create_control(s, true);
    QCOMPARE(g_made, 1);
    QVERIFY(dynamic_cast<Probe *>(d));
    // The table of makers belongs to the process, so the entry is removed before other tests ask
    // for type 109.
    register_gui_control_class(109, nullptr);
    QVERIFY(!gui_control_maker(109));
}

void Tst_Control::font_scaling()
{
    m_page.m_width = 800;
    m_page.m_height = 600;
    // The view from init() was built with a page that had no such size, so it is built again after
    // the size is set.
    m_sv.reset(new CZT_Gui_Control_Container_Sv(nullptr, nullptr, m_page, &m_host));
    // Half the design width at full height, so the two directions have different factors, 0.5 and
    // 1.
    page()->setFixedSize(400, 600);
    ZT_GUI_Control r;
    r.m_str_font = "Arial,10,-1,0";
    r.m_height = 100;
    Probe c(page(), r);
    c.apply_font();
    QCOMPARE(c.m_font.pixelSize(), 7);
    // The low control limits the font as well: at height 8 the size drops from 7 to 5 pixels.
    c.m_record.m_height = 8;
    c.apply_font();
    QCOMPARE(c.m_font.pixelSize(), 5);
    c.m_record.m_height = 100;
    // Two fields are not a full font text, which has four as above. The 12 is not taken over and
    // the base size stays at 10.
    c.m_record.m_str_font = "Arial,12";
    c.apply_font();
    QCOMPARE(c.m_font_base.pointSize(), 10);
}

// The child would reach from 90 to 120 in a parent 100 wide, so it is moved to 100 - 30 = 70. Both
// the record and the widget must show the new place.
void Tst_Control::attach_clamps_child()
{
    ZT_GUI_Control pr;
    pr.m_str_guid = "{parent}";
    pr.m_typ = 1121;
    pr.m_width = 100;
    pr.m_height = 100;
    ZT_GUI_Control ch;
    ch.m_str_guid = "{child}";
    // The tie to the parent is its guid. Both controls are created on the page first;
    // attach_controls() then looks up the parent and moves the child into it.
    ch.m_str_guid_parent_control = "{parent}";
    ch.m_x = 90;
    ch.m_width = 30;
    ch.m_height = 20;
    CZT_Gui_Control *p = page()->create_control(pr, true);
    CZT_Gui_Control *c = page()->create_control(ch, true);
    page()->attach_controls();
    QCOMPARE(c->parentWidget(), p);
    QCOMPARE(c->m_record.m_x, 70);
    QCOMPARE(c->x(), 70);
    QCOMPARE(p->child_controls(), QList<CZT_Gui_Control *>{c});
    QCOMPARE(c->parent_control(), p);
    // scaling starts from the clamped place
    page()->scale_control(p, 2.0, 2.0);
    // Twice the clamped rectangle 70, 0, 30, 20. Starting from the stored x of 90 would put the
    // child at 180.
    QCOMPARE(c->geometry(), QRect(140, 0, 60, 40));
}

namespace {
// The page fit written out with child_controls(): each top-level control
// and the tree below it scaled once; the rectangles it gives.
void reference_fit(CZT_Gui_Control_Container *page, double fx, double fy, QHash<CZT_Gui_Control *, QRect> &out)
{
    // A std::function because the lambda calls itself for the children.
    std::function<void(CZT_Gui_Control *, double, double, QSet<CZT_Gui_Control *> &)> scale =
        [&](CZT_Gui_Control *c, double sx, double sy, QSet<CZT_Gui_Control *> &visited) {
            // Stops at a control that was already reached in this tree, so links that lead back to
            // it cannot recurse without end.
            if (visited.contains(c))
                return;
            visited.insert(c);
            const QRect &d = c->m_design_rect;
            // Sizes are cut to whole pixels but stay at 1 or more, so a tiny control does not
            // vanish.
            const int w = qMax(1, int(d.width() * sx)), h = qMax(1, int(d.height() * sy));
            out[c] = QRect(int(d.x() * sx), int(d.y() * sy), w, h);
            // Children get one factor for both directions, the smaller growth of their parent,
            // taken from its final pixel size. From 400 x 300 to 800 x 450, {a} grows from 200 x
            // 150 to 400 x 225; the factors are 2 and 1.5, so its children use 1.5 and {b} lands
            // at 7, 7 with 150 x 90.
            const double f = qMin(double(w) / qMax(1, d.width()), double(h) / qMax(1, d.height()));
            for (CZT_Gui_Control *child : c->child_controls())
                scale(child, f, f, visited);
        };
    for (CZT_Gui_Control *c : page->m_list_controls) {
        // Controls inside another control are reached from their parent; starting from them here
        // too would scale them with the page factors.
        if (c->parentWidget() != page)
            continue;
        // Fresh for each top-level control. A child that two trees reach is worked out in both,
        // and the later result stays in out.
        QSet<CZT_Gui_Control *> visited;
        scale(c, fx, fy, visited);
    }
}

void send_resize(QWidget *w, const QSize &size)
{
    // Read before the change, because the event has to report the former size.
    const QSize old = w->size();
    w->setFixedSize(size);
    // The page is not shown in these tests, and Qt delivers no resize event to a hidden widget
    // until it is shown. Sending it by hand makes the fit run at once.
    QResizeEvent e(size, old);
    QCoreApplication::sendEvent(w, &e);
}
} // namespace

void Tst_Control::fit_scales_every_tree()
{
    // Nested controls, a parent that is missing, a guid given twice: the
    // fit gives every control the rectangle of the walk over child_controls().
    m_page.m_width = 400;
    m_page.m_height = 300;
    m_sv.reset(new CZT_Gui_Control_Container_Sv(nullptr, nullptr, m_page, &m_host));
    struct Item {
        const char *guid, *parent;
        QRect rect;
    };
    // Places are relative to the parent. {c} lies two levels deep, {e} names a parent that does
    // not exist, and {a} comes twice. {f} is 1 x 1, so at 333 x 217 its size of less than one
    // pixel must be raised to 1.
    const Item items[] = {{"{a}", "", {10, 10, 200, 150}},     {"{b}", "{a}", {5, 5, 100, 60}},
                          {"{c}", "{b}", {2, 3, 40, 20}},      {"{d}", "{a}", {120, 70, 60, 50}},
                          {"{e}", "{none}", {300, 200, 50, 40}}, {"{a}", "", {250, 20, 100, 100}},
                          {"{f}", "", {0, 250, 1, 1}}};
    for (const Item &it : items) {
        ZT_GUI_Control r;
        r.m_typ = 1121;
        r.m_str_guid = it.guid;
        r.m_str_guid_parent_control = it.parent;
        r.m_x = it.rect.x();
        r.m_y = it.rect.y();
        r.m_width = it.rect.width();
        r.m_height = it.rect.height();
        page()->create_control(r, true);
    }
    page()->attach_controls();
    // Larger with unequal factors, then smaller, then the design size again. Since the expected
    // places come from the design rectangles, a fit that built on the previous one would differ
    // from the second size on.
    for (const QSize size : {QSize(800, 450), QSize(333, 217), QSize(400, 300)}) {
        QHash<CZT_Gui_Control *, QRect> want;
        // Without the division in double the factors would be whole numbers, 800 / 400 = 2 but 333
        // / 400 = 0.
        reference_fit(page(), double(size.width()) / m_page.m_width, double(size.height()) / m_page.m_height, want);
        send_resize(page(), size);
        // Equal counts show that the reference walk reached every control; otherwise want.value()
        // would return an empty rectangle for one that was left out.
        QCOMPARE(want.size(), page()->m_list_controls.size());
        for (CZT_Gui_Control *c : page()->m_list_controls) {
            QCOMPARE(c->geometry(), want.value(c));
            // The record follows the scaled rectangle, so it no longer holds the design place
            // after a fit.
            QCOMPARE(QRect(c->m_record.m_x, c->m_record.m_y, c->m_record.m_width, c->m_record.m_height), want.value(c));
        }
    }
}

void Tst_Control::fit_is_linear()
{
    // Pages of n top-level controls with a child each: a walk of the list
    // per control made the fit's time per doubling of n 4. Both pages are
    // built once and each timed run fits one of them four times, so the
    // runs compare the fit and not the heap left by the last build.
    m_page.m_width = 1000;
    m_page.m_height = 1000;
    // Holds the views of both sizes alive for the timed runs, found by their number of parent
    // controls.
    std::map<int, std::unique_ptr<CZT_Gui_Control_Container_Sv>> pages;
    // Places n parents in rows of 50, each with one child of half its size. Parent i is entered
    // before its child, so it has list index 2 * i.
    auto build = [&](int n) {
        auto sv = std::make_unique<CZT_Gui_Control_Container_Sv>(nullptr, nullptr, m_page, &m_host);
        for (int i = 0; i < n; ++i) {
            ZT_GUI_Control p, c;
            p.m_typ = c.m_typ = 1121;
            p.m_str_guid = "{p" + QByteArray::number(i) + "}";
            c.m_str_guid = "{c" + QByteArray::number(i) + "}";
            c.m_str_guid_parent_control = p.m_str_guid;
            p.m_x = i % 50 * 20;
            p.m_y = i / 50 * 10;
            p.m_width = 20;
            p.m_height = 10;
            c.m_width = 10;
            c.m_height = 5;
            sv->m_container->create_control(p, true);
            sv->m_container->create_control(c, true);
        }
        sv->m_container->attach_controls();
        // A failed QCOMPARE leaves just this lambda and not the test, and the page is then not
        // stored. That is why currentTestFailed() is asked after both builds.
        QCOMPARE(sv->m_container->m_list_controls.size(), 2 * n);
        pages[n] = std::move(sv);
    };
    // Small pages: both fit in the processor's caches, so the pair of
    // runs compares work and not cache misses (a walk of the list per
    // control comparing parent keys gives 10 here).
    const int n = 250;
    build(n);
    build(4 * n);
    QVERIFY(!QTest::currentTestFailed());
    // Four fits that switch between 900 and 700, so each one has a new size to work out. The last
    // round is odd, so the page ends at 700 x 700.
    auto fit = [&](int size) {
        CZT_Gui_Control_Container *c = pages.at(size)->m_container;
        for (int round = 0; round < 4; ++round)
            send_resize(c, round % 2 ? QSize(700, 700) : QSize(900, 900));
    };
    // Both pages are fitted once before the timing, so one-time costs do not fall into the first
    // measured run.
    fit(n);
    fit(4 * n);
    // the fit did its work: the last control sits where 700 x 700 puts it
    const CZT_Gui_Control *last = pages.at(4 * n)->m_container->m_list_controls.at(2 * (4 * n - 1));
    const double f = 700.0 / 1000;
    // For the last parent, i = 999: column 49 gives x 980 and row 19 gives y 190, times 0.7 makes
    // 686 and 133. The size 20 x 10 becomes 14 x 7.
    QCOMPARE(last->geometry(), QRect(int((4 * n - 1) % 50 * 20 * f), int((4 * n - 1) / 50 * 10 * f), 14, 7));
    // Four times as many controls should take about four times as long; a fit with quadratic cost
    // would tend towards 16.
    const double ratio = tt::growth_ratio(fit, n, 4, tt::k_max_quadrupling_ratio);
    qInfo("fit of %d controls against %d: %.2f", 4 * n, n, ratio);
    QVERIFY2(ratio <= tt::k_max_quadrupling_ratio, qPrintable(QString::number(ratio)));
}

// A 20 x 10 red image drawn into a 100 x 100 white canvas; the expected
// rectangle is where red must be, and nowhere else.
void Tst_Control::draw_image_file_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<float>("margin");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QRect>("expected"); // empty: nothing drawn
    const int centre = Qt::AlignHCenter | Qt::AlignVCenter;
    // The margin is 10% on each side, which leaves 80 x 80. The image is twice as wide as high, so
    // it becomes 80 x 40 and is centred at y = 10 + 20.
    QTest::newRow("centred, aspect, margin 10%") << QRect(0, 0, 100, 100) << centre << true << 10.0f << false
                                                 << QRect(10, 30, 80, 40);
    // 10% of 95 is 9.5, cut to 9, which leaves 77 x 77. Half of 77 is 38.5, cut to 38, and the
    // rest of 39 puts the image 19 lower, at 28.
    QTest::newRow("margin truncated to pixels") << QRect(0, 0, 95, 95) << centre << true << 10.0f << false
                                                << QRect(9, 28, 77, 38);
    QTest::newRow("top left without centring") << QRect(0, 0, 100, 100) << int(Qt::AlignLeft | Qt::AlignTop)
                                               << true << 0.0f << false << QRect(0, 0, 100, 50);
    // Right and bottom give the same place as left and top: just the two centring flags move the
    // image.
    QTest::newRow("bottom right do not act") << QRect(0, 0, 100, 100) << int(Qt::AlignRight | Qt::AlignBottom)
                                             << true << 0.0f << false << QRect(0, 0, 100, 50);
    // The image fills the width, and the 10 spare pixels of height remain below it because
    // vertical centring is not asked for.
    QTest::newRow("horizontal centring only") << QRect(0, 0, 100, 60) << int(Qt::AlignHCenter) << true << 0.0f
                                              << false << QRect(0, 0, 100, 50);
    // 40 wide makes 20 high; the spare 80 pixels are split, so the image begins at 40.
    QTest::newRow("vertical centring only") << QRect(0, 0, 40, 100) << int(Qt::AlignVCenter) << true << 0.0f
                                            << false << QRect(0, 40, 40, 20);
    QTest::newRow("centred without aspect fills") << QRect(20, 20, 60, 60) << centre << false << 0.0f << false
                                                  << QRect(20, 20, 60, 60);
    // Alignment 0 stretches the image over the whole rectangle and overrides the wish to keep the
    // aspect.
    QTest::newRow("alignment 0 fills") << QRect(5, 5, 50, 70) << 0 << true << 0.0f << false << QRect(5, 5, 50, 70);
    QTest::newRow("empty rectangle") << QRect(10, 10, 0, 50) << centre << true << 0.0f << false << QRect();
    QTest::newRow("missing file") << QRect(0, 0, 100, 100) << centre << true << 0.0f << true << QRect();
}

void Tst_Control::draw_image_file()
{
    QFETCH(QRect, rect);
    QFETCH(int, alignment);
    QFETCH(bool, keep);
    QFETCH(float, margin);
    QFETCH(bool, missing);
    QFETCH(QRect, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("rot.png"));
    // Stored as PNG, which loses nothing, so the red read back from the file is the exact colour.
    QImage src(20, 10, QImage::Format_RGB32);
    src.fill(Qt::red);
    QVERIFY(src.save(file));

    ZT_GUI_Control r;
    Probe c(page(), r);
    QImage canvas(100, 100, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        // The inner block ends the painter before the canvas is saved and its pixels are read.
        QPainter p(&canvas);
        c.draw_image_file(p, rect, missing ? dir.filePath(QStringLiteral("fehlt.png")) : file, alignment, keep,
                          margin);
    }
    // The row name becomes part of the file name, so its blanks turn into underscores and commas
    // are dropped.
    canvas.save(tarno_test::shot_path(QStringLiteral("draw_image_file"), QStringLiteral("draw_image_file_%1.png").arg(QTest::currentDataTag())
                    .replace(QLatin1Char(' '), QLatin1Char('_')).replace(QLatin1Char(','), QString())));
    // Starts empty and grows around each red pixel, so it ends as the smallest rectangle that
    // holds them all, or stays empty if nothing was drawn. Testing green as well keeps the white
    // canvas out, whose red is 255 too.
    QRect red;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (qRed(canvas.pixel(x, y)) > 200 && qGreen(canvas.pixel(x, y)) < 60)
                red |= QRect(x, y, 1, 1);
    QCOMPARE(red, expected);
}

TARNO_TEST_MAIN(Tst_Control)
#include "tst_control.moc"
