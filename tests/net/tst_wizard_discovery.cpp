// LAN discovery: the request and reply helpers and the dialog "Zielsystem
// suchen", against a UDP responder on 127.0.0.1.
#include <QtTest>

#include "net/zt_discovery.h"
#include "net/zt_dlg_broadcast_search.h"
#include "support/fake_udp_responder.h"
#include "support/test_registry.h"
#include "support/test_util.h"
#include "tarno_valis_common/zt_common_settings.h"
#include "tarno_valis_common/zt_crypt.h"
#include "tst_wizard_util.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

using tt::fx;

namespace {

const char k_reply[] = "m_str_name^Keller|m_str_serial^ZT-0042|m_str_online_id^77|m_str_ip^192.0.2.5|"
                       "m_str_ip_vpn^10.8.0.5|m_str_mac^00:11:22:33:44:55|m_str_pattform^ARM|"
                       "m_str_project_name^Haus|m_str_project_guid^{G-1}|m_str_version^2.1|"
                       "m_str_version_build^77|m_str_boardtyp^3|";

} // namespace

// Tests the request and reply helpers directly and the dialog through its widgets. init() gives
// every test function, and every data row, a new responder, store and dialog on one shared port.
// Replies reach the dialog either as the responder's answer to a request or unasked through
// send(), and routes the dialog adds are read back from the store fixture.
class TstWizardDiscovery : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void request_is_28_bytes();
    void reply_text_data();
    void reply_text();
    void settings_defaults_and_fallbacks_data();
    void settings_defaults_and_fallbacks();

    void form_as_built();
    void search_sends_one_request_and_lists_replies();
    void progress_runs_out_after_four_ticks();
    void own_request_and_duplicates();
    void empty_datagram_row();
    void click_fills_fields_with_default_digest();
    void add_stores_digest_unchanged();
    void add_typed_password_stores_its_digest();
    void add_with_empty_field_shows_message_data();
    void add_with_empty_field_shows_message();
    void add_replaces_route_with_same_ip();
    void relay_type_uses_relay_host();
    void shots();

private:
    // The widgets are private to the dialog, so they are looked up by object name. findChild()
    // returns null for an unknown name, and the tests use the result unchecked: renaming a widget
    // in the dialog means renaming it here.
    QTreeWidget *tree() { return m_dlg->findChild<QTreeWidget *>(QStringLiteral("m_treeWidget")); }
    QLineEdit *edit(const char *name) { return m_dlg->findChild<QLineEdit *>(QLatin1String(name)); }
    QComboBox *combo() { return m_dlg->findChild<QComboBox *>(QStringLiteral("m_comboBox_verbindung_typ")); }
    QPushButton *button(const char *name) { return m_dlg->findChild<QPushButton *>(QLatin1String(name)); }
    void search();

    // Chosen once in initTestCase() and used by both the responder and the dialog's settings.
    quint16 m_port = 0;
    // Members are destroyed in reverse order, so the dialog goes first, then the responder, and
    // last the store that takes the dialog's routes.
    std::unique_ptr<wz::Store_Fixture> m_fix;
    std::unique_ptr<tt::Fake_Udp_Responder> m_resp;
    std::unique_ptr<CZT_Dlg_Broadcast_Search> m_dlg;
};

void TstWizardDiscovery::initTestCase()
{
    m_port = tt::free_udp_port();
    // A failure here in initTestCase() makes Qt Test skip all the test functions, which could not
    // work without a port.
    QVERIFY(m_port != 0);
    tt::set_discovery_settings(m_port);
    // Its digest is what the tests expect in columns 6 and 8 and in the password field. It is set
    // once, as no test here changes it.
    wz::set_common("m_str_default_password", QStringLiteral("Geheim9"));
}

void TstWizardDiscovery::init()
{
    // Set again before each test, because a failed QCOMPARE leaves the test function at once and
    // would skip a restore at its end.
    tt::set_discovery_settings(m_port);
    // The old dialog goes before the responder and the store are replaced, and the new one is
    // built last, when both are ready.
    m_dlg.reset();
    // reset() deletes the previous responder before bind() below asks for the same port again.
    m_resp.reset(new tt::Fake_Udp_Responder);
    QVERIFY(m_resp->bind(m_port));
    m_fix.reset(new wz::Store_Fixture);
    QVERIFY(m_fix->open());
    m_dlg.reset(new CZT_Dlg_Broadcast_Search);
}

// Starts a search without the wait of one second: the click does the normal start, then the
// timer's slot is called by hand.
void TstWizardDiscovery::search()
{
    QTest::mouseClick(button("m_pushButton_Start"), Qt::LeftButton);
    m_dlg->slot_timeout(); // the first tick sends
}

void TstWizardDiscovery::request_is_28_bytes()
{
    const QByteArray r = zt_discovery_request();
    // 5 + 1 + 5 + 1 + 9 + 1 + 6 characters make 28 bytes; a terminating zero sent along would make
    // 29.
    QCOMPARE(r.size(), 28);
    QCOMPARE(r, QByteArray("TARNO_VALIS_BROADCAST_SEARCH"));
    QVERIFY(!r.contains('\0'));
}

void TstWizardDiscovery::reply_text_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("is_reply");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("record") << fx("m_str_name^A|") << true << fx("m_str_name^A|");
    // The length is given because the literal holds a zero: 10 + 1 + 1 + 1 bytes of the first
    // field, the zero, then 9 + 1 + 1 + 1, together 26. Only the 13 bytes before the zero may come
    // back. The literal is split after \x02, as the hex escape would otherwise take the A as a
    // further digit.
    QTest::newRow("cut at zero") << QByteArray("m_str_name\x02" "A\x03\0m_str_mac\x02X\x03", 26) << true
                                 << fx("m_str_name^A|");
    // An empty datagram counts as a reply with empty text; empty_datagram_row() shows the row it
    // leads to.
    QTest::newRow("empty") << QByteArray() << true << QByteArray();
    QTest::newRow("request") << QByteArray("TARNO_VALIS_BROADCAST_SEARCH") << false << QByteArray();
    // 28 + 1 + 4 bytes. Up to the zero this is exactly the request, so it is no reply, whatever
    // follows.
    QTest::newRow("request with zero") << QByteArray("TARNO_VALIS_BROADCAST_SEARCH\0junk", 33) << false << QByteArray();
    // Only an exact match is a request. This row differs in case alone and the next one by a
    // single extra character, so both must come back as replies.
    QTest::newRow("request lower case") << QByteArray("tarno_valis_broadcast_search") << true
                                        << QByteArray("tarno_valis_broadcast_search");
    QTest::newRow("request longer") << QByteArray("TARNO_VALIS_BROADCAST_SEARCHX") << true
                                    << QByteArray("TARNO_VALIS_BROADCAST_SEARCHX");
}

void TstWizardDiscovery::reply_text()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, is_reply);
    QFETCH(QByteArray, text);
    // Filled beforehand, so that a call returning true without writing the text fails, even in the
    // "empty" row. After false the content is not checked.
    QByteArray got = "unchanged";
    QCOMPARE(zt_discovery_reply_text(datagram, &got), is_reply);
    if (is_reply)
        QCOMPARE(tt::visible(got), tt::visible(text));
}

void TstWizardDiscovery::settings_defaults_and_fallbacks_data()
{
    QTest::addColumn<QVariant>("address");
    QTest::addColumn<QVariant>("port");
    QTest::addColumn<QString>("want_address");
    QTest::addColumn<int>("want_port");
    // An invalid QVariant stands for a setting that is not there and gives the built-in defaults.
    QTest::newRow("unset") << QVariant() << QVariant() << "255.255.255.255" << 10011;
    QTest::newRow("loopback") << QVariant(QStringLiteral("127.0.0.1")) << QVariant(4711) << "127.0.0.1" << 4711;
    // A host name is not resolved and text is no port number: both fall back.
    QTest::newRow("no address") << QVariant(QStringLiteral("host.example")) << QVariant(QStringLiteral("x"))
                                << "255.255.255.255" << 10011;
    // An IPv6 address is refused. 70000 is above 65535 and has to give the default, not 4464,
    // which is what cutting it to 16 bits would leave.
    QTest::newRow("ipv6") << QVariant(QStringLiteral("::1")) << QVariant(70000) << "255.255.255.255" << 10011;
    // Address and port fall back separately: the address given here is kept while port 0 is
    // replaced.
    QTest::newRow("port 0") << QVariant(QStringLiteral("192.168.1.255")) << QVariant(0) << "192.168.1.255" << 10011;
}

void TstWizardDiscovery::settings_defaults_and_fallbacks()
{
    QFETCH(QVariant, address);
    QFETCH(QVariant, port);
    QFETCH(QString, want_address);
    QFETCH(int, want_port);
    wz::set_common("m_str_broadcast_address", address);
    wz::set_common("m_discovery_port", port);
    QCOMPARE(zt_discovery_broadcast_address().toString(), want_address);
    QCOMPARE(int(zt_discovery_port()), want_port);
    tt::set_discovery_settings(m_port);
}

void TstWizardDiscovery::form_as_built()
{
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Zielsystem suchen"));
    QCOMPARE(m_dlg->size(), QSize(541, 337));
    QVERIFY(!(m_dlg->windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(tree()->columnCount(), 11);
    const QStringList headers = {"Name", "IP Adresse", "Net ID", "Plattform", "Seriennummer", "Projekt",
                                 "Passwort SVR", "", "Passwort Online", "DNS", "Projekt GUID"};
    for (int c = 0; c < 11; ++c)
        QCOMPARE(tree()->headerItem()->text(c), headers.at(c));
    // Columns 6 and 8 carry password digests in every row, so they are hidden from the user; later
    // code still finds them by index.
    QVERIFY(tree()->isColumnHidden(6));
    QVERIFY(tree()->isColumnHidden(8));
    QVERIFY(!tree()->isColumnHidden(10));
    QCOMPARE(edit("m_lineEdit_User")->text(), QStringLiteral("root"));
    QVERIFY(!edit("m_lineEdit_User")->isEnabled());
    // Locked while "Statische IP" is chosen; relay_type_uses_relay_host() shows it open for the
    // other type.
    QVERIFY(!edit("m_lineEdit_sn")->isEnabled());
    QCOMPARE(edit("m_lineEdit_Passwd_md5")->echoMode(), QLineEdit::Password);
    QCOMPARE(combo()->count(), 2);
    QCOMPARE(combo()->itemText(0), QStringLiteral("Statische IP"));
    QCOMPARE(combo()->itemText(1), QStringLiteral("tarnovalis DNS"));
    QCOMPARE(button("m_pushButton_Start")->text(), QStringLiteral("Suche Starten"));
    QCOMPARE(button("m_pushButton_Route_Add")->text(), QStringLiteral("Route hinzufügen"));
    QCOMPARE(button("m_pushButton_exit")->text(), QStringLiteral("Schließen"));
}

void TstWizardDiscovery::search_sends_one_request_and_lists_replies()
{
    m_resp->add_reply(fx(k_reply));
    QTest::mouseClick(button("m_pushButton_Start"), Qt::LeftButton);
    auto *bar = m_dlg->findChild<QProgressBar *>(QStringLiteral("m_progressBar"));
    // Start itself sets 20 and each tick adds 20, so a value of 20 means that no tick has run yet.
    QCOMPARE(bar->value(), 20);
    QTest::qWait(300);
    // Sent at the first tick, one second after Start (which a busy machine
    // may reach within the wait), not at once.
    if (bar->value() == 20)
        QCOMPARE(m_resp->received().size(), 0);
    // Three seconds leave room for the one-second tick on a slow machine.
    QVERIFY(m_resp->wait_for_received(1, 3000));
    QCOMPARE(m_resp->received().at(0).data, QByteArray("TARNO_VALIS_BROADCAST_SEARCH"));
    // The request also leaves from the discovery port, not from a random one.
    QCOMPARE(m_resp->received().at(0).sender_port, m_port);
    QVERIFY(wz::wait_for([&] { return tree()->topLevelItemCount() == 1; }));
    const QTreeWidgetItem *row = tree()->topLevelItem(0);
    // Column 1 is the address the datagram came from, not the record's 192.0.2.5. The MAC goes
    // under "Net ID", and both password columns take the digest of the default password, as the
    // record has none. The record's version and board fields appear in no column.
    const QStringList want = {"Keller", "127.0.0.1", "00:11:22:33:44:55", "ARM", "ZT-0042", "Haus",
                              QString::fromLatin1(md5_hex("Geheim9")), "", QString::fromLatin1(md5_hex("Geheim9")),
                              "0", "{G-1}"};
    for (int c = 0; c < 11; ++c)
        QCOMPARE(row->text(c), want.at(c));
    // Longer than one timer interval, so a second tick falls into the wait and would show a
    // repeated request.
    QTest::qWait(1500);
    QCOMPARE(m_resp->received().size(), 1); // nothing is repeated
}

void TstWizardDiscovery::progress_runs_out_after_four_ticks()
{
    auto *bar = m_dlg->findChild<QProgressBar *>(QStringLiteral("m_progressBar"));
    QTest::mouseClick(button("m_pushButton_Start"), Qt::LeftButton);
    QList<int> seen;
    for (int i = 0; i < 4; ++i) {
        // The ticks are called directly, with no return to the event loop in between, so the real
        // timer cannot slip in a tick of its own.
        m_dlg->slot_timeout();
        seen << bar->value();
    }
    QCOMPARE(seen, QList<int>({40, 60, 80, 100}));
    QVERIFY(m_resp->wait_for_received(1));
    // Time for a wrong second request to arrive before the count is compared.
    QTest::qWait(100);
    QCOMPARE(m_resp->received().size(), 1);
}

void TstWizardDiscovery::own_request_and_duplicates()
{
    search();
    QVERIFY(m_resp->wait_for_received(1));
    // A broadcast can come back to its sender, so the dialog must drop its own request. The two
    // equal replies after it are both listed: rows are not merged by MAC or serial number.
    QVERIFY(m_resp->send(zt_discovery_request()));
    QVERIFY(m_resp->send(fx(k_reply)));
    QVERIFY(m_resp->send(fx(k_reply)));
    // Waits for at least two rows and then a little longer, so that a third row made from the
    // request would be caught by the exact count.
    QVERIFY(wz::wait_for([&] { return tree()->topLevelItemCount() >= 2; }));
    QTest::qWait(100);
    QCOMPARE(tree()->topLevelItemCount(), 2);
    for (int c = 0; c < 11; ++c)
        QCOMPARE(tree()->topLevelItem(1)->text(c), tree()->topLevelItem(0)->text(c));
    // Start again clears the list.
    QTest::mouseClick(button("m_pushButton_Start"), Qt::LeftButton);
    QCOMPARE(tree()->topLevelItemCount(), 0);
}

void TstWizardDiscovery::empty_datagram_row()
{
    // No search was started: the dialog takes replies from the moment it is built.
    QVERIFY(m_resp->send(QByteArray()));
    QVERIFY(wz::wait_for([&] { return tree()->topLevelItemCount() == 1; }));
    const QTreeWidgetItem *row = tree()->topLevelItem(0);
    // These columns stay empty without a record. Columns 1, 6 and 9 do not depend on it and hold
    // the sender's address, the default digest and 0.
    for (int c : {0, 2, 3, 4, 5, 7, 10})
        QVERIFY2(row->text(c).isEmpty(), qPrintable(QString::number(c)));
    QCOMPARE(row->text(1), QStringLiteral("127.0.0.1"));
    QCOMPARE(row->text(6), QString::fromLatin1(md5_hex("Geheim9")));
    QCOMPARE(row->text(9), QStringLiteral("0"));
}

void TstWizardDiscovery::click_fills_fields_with_default_digest()
{
    QVERIFY(m_resp->send(fx(k_reply)));
    QVERIFY(wz::wait_for([&] { return tree()->topLevelItemCount() == 1; }));
    // Set to the relay type first, so that the click has to bring it back to 0 and unlock the
    // address field again.
    combo()->setCurrentIndex(1);
    m_dlg->on_m_treeWidget_itemClicked(tree()->topLevelItem(0), 3);
    QCOMPARE(edit("m_lineEdit_Name")->text(), QStringLiteral("Keller"));
    QCOMPARE(edit("m_lineEdit_IP")->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(edit("m_lineEdit_sn")->text(), QStringLiteral("ZT-0042"));
    QCOMPARE(combo()->currentIndex(), 0);
    const QString digest = edit("m_lineEdit_Passwd_md5")->text();
    QCOMPARE(digest, QString::fromLatin1(md5_hex("Geheim9")));
    // The stored form of a password: 32 hex digits in lower case.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(digest).hasMatch());
    QVERIFY(edit("m_lineEdit_IP")->isEnabled());
    QVERIFY(edit("m_lineEdit_Name")->isEnabled());
    QVERIFY(!edit("m_lineEdit_sn")->isEnabled());

    // A password field that holds text keeps it.
    edit("m_lineEdit_Passwd_md5")->setText(QStringLiteral("eigenes"));
    m_dlg->on_m_treeWidget_itemClicked(tree()->topLevelItem(0), 0);
    QCOMPARE(edit("m_lineEdit_Passwd_md5")->text(), QStringLiteral("eigenes"));
}

// The click puts a digest into the password field. Adding the route must store it as it is;
// hashing it again would give a digest of the digest.
void TstWizardDiscovery::add_stores_digest_unchanged()
{
    QVERIFY(m_resp->send(fx(k_reply)));
    QVERIFY(wz::wait_for([&] { return tree()->topLevelItemCount() == 1; }));
    m_dlg->on_m_treeWidget_itemClicked(tree()->topLevelItem(0), 0);
    QSignalSpy accepted(m_dlg.get(), &QDialog::accepted);
    QTest::mouseClick(button("m_pushButton_Route_Add"), Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(m_fix->routes().m_list_route.size(), 1);
    const ZT_Routes::_route &r = m_fix->routes().m_list_route.at(0);
    QCOMPARE(r.m_str_passwd_md5, md5_hex("Geheim9"));
    QCOMPARE(r.m_str_name, QByteArray("Keller"));
    QCOMPARE(r.m_str_ip, QByteArray("127.0.0.1"));
    QCOMPARE(r.m_str_serial, QByteArray("ZT-0042"));
    QCOMPARE(r.m_str_user, QByteArray("root"));
    QCOMPARE(r.m_use_zt_dns_svr, 0);
    QVERIFY(r.m_str_mail.isEmpty());
    QVERIFY(r.m_str_dns_vpn.isEmpty());
    QCOMPARE(m_fix->routes().m_route_default, 0u);
    // The dialog does not save.
    QCOMPARE(m_fix->reloaded().m_list_route.size(), 0);
}

void TstWizardDiscovery::add_typed_password_stores_its_digest()
{
    edit("m_lineEdit_Name")->setText(QStringLiteral("Büro"));
    edit("m_lineEdit_IP")->setText(QStringLiteral("192.0.2.9"));
    edit("m_lineEdit_Passwd_md5")->setText(QStringLiteral("Passwört"));
    QTest::mouseClick(button("m_pushButton_Route_Add"), Qt::LeftButton);
    QCOMPARE(m_fix->routes().m_list_route.size(), 1);
    // The digest is taken over Latin-1 bytes, 8 for this password, while UTF-8 would give 9 and
    // another digest. The route name below is stored as UTF-8 all the same.
    const QByteArray want = md5_hex(QStringLiteral("Passwört").toLatin1());
    QCOMPARE(m_fix->routes().m_list_route.at(0).m_str_passwd_md5, want);
    QCOMPARE(m_fix->routes().m_list_route.at(0).m_str_name, QStringLiteral("Büro").toUtf8());
    // Afterwards the field shows the digest in place of the typed text.
    QCOMPARE(edit("m_lineEdit_Passwd_md5")->text(), QString::fromLatin1(want));
}

void TstWizardDiscovery::add_with_empty_field_shows_message_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("password");
    QTest::newRow("name") << "" << "192.0.2.9" << "pw";
    QTest::newRow("ip") << "A" << "" << "pw";
    QTest::newRow("password") << "A" << "192.0.2.9" << "";
}

void TstWizardDiscovery::add_with_empty_field_shows_message()
{
    QFETCH(QString, name);
    QFETCH(QString, ip);
    QFETCH(QString, password);
    // Has the address that two of the rows enter. If the dialog removed routes with the same
    // address before checking the fields, "Alt" would be gone.
    m_fix->routes().m_list_route.append(wz::route("Alt", "192.0.2.9"));
    edit("m_lineEdit_Name")->setText(name);
    edit("m_lineEdit_IP")->setText(ip);
    edit("m_lineEdit_Passwd_md5")->setText(password);
    wz::Box_Reply box;
    // The message is modal and holds up the click below, so its answer has to be prepared first.
    box.arm();
    QSignalSpy accepted(m_dlg.get(), &QDialog::accepted);
    QTest::mouseClick(button("m_pushButton_Route_Add"), Qt::LeftButton);
    QCOMPARE(box.count, 1);
    QCOMPARE(box.title, QStringLiteral("tarnovalis"));
    QCOMPARE(box.text, QStringLiteral("Name, IP Adresse oder Passwort dürfen nicht leer sein!"));
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(wz::names(m_fix->routes()), QStringList({"Alt"}));
}

void TstWizardDiscovery::add_replaces_route_with_same_ip()
{
    ZT_Routes &routes = m_fix->routes();
    // A and C share the new route's address and both go; "Neu" is appended behind B, which moves
    // from 1 to 0. Index 1 then means "Neu".
    routes.m_list_route << wz::route("A", "192.0.2.9") << wz::route("B", "192.0.2.10") << wz::route("C", "192.0.2.9");
    routes.m_route_default = 1;
    m_dlg->set_route_fields(QStringLiteral("Neu"), QStringLiteral("192.0.2.9"), QStringLiteral("SN1"),
                            QStringLiteral("0123456789abcdef0123456789abcdef"), 0);
    QTest::mouseClick(button("m_pushButton_Route_Add"), Qt::LeftButton);
    QCOMPARE(wz::names(routes), QStringList({"B", "Neu"}));
    QCOMPARE(routes.m_route_default, 1u);
    // set_route_fields took the digest as one.
    QCOMPARE(routes.m_list_route.at(1).m_str_passwd_md5, QByteArray("0123456789abcdef0123456789abcdef"));
}

void TstWizardDiscovery::relay_type_uses_relay_host()
{
    wz::set_common("m_str_relay_host", QStringLiteral("relay.example.net"));
    edit("m_lineEdit_Name")->setText(QStringLiteral("Eins"));
    edit("m_lineEdit_Passwd_md5")->setText(QStringLiteral("pw"));
    combo()->setCurrentIndex(1);
    QCOMPARE(edit("m_lineEdit_IP")->text(), QStringLiteral("relay.example.net"));
    QVERIFY(!edit("m_lineEdit_IP")->isEnabled());
    QVERIFY(edit("m_lineEdit_sn")->isEnabled());
    // setText() also works on a disabled field. The route must still get the host from the
    // settings, not the field's text.
    edit("m_lineEdit_IP")->setText(QStringLiteral("typed.over"));
    QTest::mouseClick(button("m_pushButton_Route_Add"), Qt::LeftButton);
    QCOMPARE(m_fix->routes().m_list_route.size(), 1);
    QCOMPARE(m_fix->routes().m_list_route.at(0).m_str_ip, QByteArray("relay.example.net"));
    // The stored type is the index of the combo box, 1 for "tarnovalis DNS". The serial number was
    // left empty and does not stop the adding.
    QCOMPARE(m_fix->routes().m_list_route.at(0).m_use_zt_dns_svr, 1);

    // A second route of that type replaces the first.
    CZT_Dlg_Broadcast_Search second;
    second.findChild<QLineEdit *>(QStringLiteral("m_lineEdit_Name"))->setText(QStringLiteral("Zwei"));
    second.findChild<QLineEdit *>(QStringLiteral("m_lineEdit_Passwd_md5"))->setText(QStringLiteral("pw"));
    second.findChild<QComboBox *>(QStringLiteral("m_comboBox_verbindung_typ"))->setCurrentIndex(1);
    second.on_m_pushButton_Route_Add_clicked();
    QCOMPARE(wz::names(m_fix->routes()), QStringList({"Zwei"}));
    tt::set_discovery_settings(m_port);
}

void TstWizardDiscovery::shots()
{
    m_resp->send(fx(k_reply));
    m_resp->send(fx("m_str_name^Garage|m_str_mac^00:11:22:33:44:66|m_str_pattform^x86|m_str_serial^ZT-0043|"
                    "m_str_project_name^Garage|m_str_project_guid^{G-2}|"));
    QVERIFY(wz::wait_for([&] { return tree()->topLevelItemCount() == 2; }));
    m_dlg->on_m_treeWidget_itemClicked(tree()->topLevelItem(0), 0);
    m_dlg->show();
    // The picture is taken only once the window is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
    QVERIFY(wz::shot(m_dlg.get(), "discovery"));
}

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included here, after the
// class.
TARNO_TEST_MAIN(TstWizardDiscovery)
#include "tst_wizard_discovery.moc"
