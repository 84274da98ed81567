// The operator's connection wizard against a UDP responder, the fake
// controller and the fake relay server, all on 127.0.0.1.
#include <QtTest>

#include "net/zt_dlg_app_wizard.h"
#include "net/zt_forgel_network_client.h"
#include "store/zt_database.h"
#include "model/zt_msg_ids.h"
#include "support/fake_controller.h"
#include "support/fake_udp_responder.h"
#include "support/test_registry.h"
#include "support/test_util.h"
#include "tarno_valis_common/zt_crypt.h"
#include "tarno_valis_common/zt_globals.h"
#include "tst_wizard_util.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTcpSocket>
#include <QTimer>
#include <QToolButton>

using tt::Fake_Controller;
using tt::fx;
using tt::Fake_Message;

namespace {
// The capital letter matters: the route carries the MD5 of the lower-cased password, so the tests
// compare with the hash of the lower-cased text, not of the text as written here.
const char k_password[] = "Geheim9";
}

// QtTest runs the private slots in the order declared here and takes a slot's rows from the slot
// of the same name ending in _data. init() and cleanup() run around every row, so each row gets
// its own store and responder. The wizard is opened by the tests themselves, because some must
// change settings, routes or g_app_mode first.
class TstWizardApp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void form_as_built();
    void show_resets_pages_and_credentials();
    void search_lists_each_controller_once();
    void search_request_every_two_seconds();
    void lan_search_direct_test_stores_one_current_route();
    void relay_path_step_by_step();
    void lookup_waits_for_answer();
    void refused_login_stores_nothing();
    void cancel_keeps_every_route();
    void ending_the_wizard_ends_the_test_data();
    void ending_the_wizard_ends_the_test();
    void relay_answer_host_checked_data();
    void relay_answer_host_checked();
    void relay_answer_with_path_stops_test();
    void relay_answer_without_payload();
    void validation_messages_data();
    void validation_messages();
    void default_names_and_lower_case_data();
    void default_names_and_lower_case();
    void demo_access_replaces_demo_route();
    void failed_route_save_keeps_the_wizard_open();
    void finish_keeps_another_programs_route();
    void user_field_follows_app_mode();
    void shots();

private:
    // Looks a child widget up by object name and type, at any depth. A wrong name or type gives
    // null, which most callers dereference at once, so renaming a widget in the form crashes a
    // test instead of failing it. Needs an open wizard.
    template <class T> T *w(const char *name) { return m_wiz->findChild<T *>(QLatin1String(name)); }
    QLineEdit *edit(const char *name) { return w<QLineEdit>(name); }
    QString line(int n);
    // Index of the visible page: 0 start choice, 1 LAN search, 2 credentials, 3 connection test.
    int page() { return w<QStackedWidget>("m_stackedWidget")->currentIndex(); }
    void next() { QTest::mouseClick(w<QPushButton>("m_pushButton_next"), Qt::LeftButton); }
    void open_wizard();
    void choose(const char *radio) { w<QRadioButton>(radio)->setChecked(true); }
    // Polls until status line n shows exactly this text, and gives false after ms. Use it for
    // texts that depend on network answers; texts set during the click itself can be compared at
    // once with line().
    bool wait_line(int n, const QString &text, int ms = 5000)
    {
        return wz::wait_for([&] { return line(n) == text; }, ms);
    }
    // The demo controller, logging the operator in, behind the relay host.
    bool serve_demo(Fake_Controller &demo);
    // The file's routes, then the wizard on the demo access, Next pressed.
    bool start_demo(const QList<ZT_Routes::_route> &routes);

    // Chosen once in initTestCase() and bound anew by each init(), so a responder left alive by an
    // earlier test would make the next bind fail.
    quint16 m_port = 0;
    std::unique_ptr<wz::Store_Fixture> m_fix;
    std::unique_ptr<tt::Fake_Udp_Responder> m_resp;
    // Declared last so that it is destroyed first, the same order cleanup() uses: finishing the
    // wizard writes to the routes of the store in m_fix.
    std::unique_ptr<CZT_Dlg_App_Wizard> m_wiz;
};

void TstWizardApp::initTestCase()
{
    m_port = tt::free_udp_port();
    QVERIFY(m_port != 0);
}

// The settings are written before any wizard exists, and the responder is bound before a search
// can send its first request. g_app_mode is put back here because tests that set it to true leave
// it so.
void TstWizardApp::init()
{
    tt::set_discovery_settings(m_port);
    wz::set_common("m_str_default_password", QString::fromLatin1(k_password));
    g_app_mode = false;
    m_resp.reset(new tt::Fake_Udp_Responder);
    QVERIFY(m_resp->bind(m_port));
    m_fix.reset(new wz::Store_Fixture);
    QVERIFY(m_fix->open());
}

// The wizard goes first, while the store it works on and the port it searches on still exist.
void TstWizardApp::cleanup()
{
    m_wiz.reset();
    m_resp.reset();
    m_fix.reset();
}

// The new wizard is built before reset() deletes the old one, so both exist for a moment when a
// test calls this repeatedly. show() is part of opening: it fills in the default credentials and
// selects the first page.
void TstWizardApp::open_wizard()
{
    m_wiz.reset(new CZT_Dlg_App_Wizard);
    m_wiz->show();
}

// The demo access takes its address from the relay host setting, so this must run before
// start_demo() presses Next. The caller owns the controller and must keep it alive for as long as
// the wizard may connect.
bool TstWizardApp::serve_demo(Fake_Controller &demo)
{
    if (!demo.listen())
        return false;
    demo.on_message(zt_msg::k_login_operator, zt_msg::k_login_ok);
    wz::set_common("m_str_relay_host", QString::fromLatin1(demo.host_port()));
    return true;
}

// Saves the routes first, so that the project in memory and the file agree when the wizard opens.
// The demo access needs no input: one Next leads from page 0 straight to page 3, and the test is
// already running when this returns. False means that the routes could not be saved.
bool TstWizardApp::start_demo(const QList<ZT_Routes::_route> &routes)
{
    m_fix->routes().m_list_route << routes;
    if (!m_fix->store->save_routes())
        return false;
    open_wizard();
    choose("m_start_radioButton_demo");
    next();
    return true;
}

// Text of a status line on the test page, n from 1 to 3 without a range check: 1 is the DNS
// look-up, 2 the connection, 3 the login. Example: line(2) reads names[1], the connection button.
QString TstWizardApp::line(int n)
{
    static const char *names[] = {"m_pushButton_01_check_dns", "m_pushButton_02_check_connection",
                                  "m_pushButton_03_check_login"};
    return w<QPushButton>(names[n - 1])->text();
}

// Pins the texts, object names and page order that the other tests and their helpers rely on. It
// presses no button, so what it sees is the form as it stands right after show().
void TstWizardApp::form_as_built()
{
    open_wizard();
    QCOMPARE(m_wiz->windowTitle(), QStringLiteral("Einrichtung"));
    QVERIFY(!(m_wiz->windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(page(), 0);
    QCOMPARE(w<QStackedWidget>("m_stackedWidget")->count(), 4);
    const QStringList pages = {"First", "LAN", "Online", "page"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w<QStackedWidget>("m_stackedWidget")->widget(i)->objectName(), pages.at(i));
    QCOMPARE(w<QPushButton>("m_pushButton_next")->text(), QStringLiteral("Weiter"));
    // Enter must press Next. Push buttons in a QDialog are autoDefault unless told otherwise, and
    // a focused one would then take Enter over, which is why autoDefault is checked to be off for
    // the cancel button and for the three status lines below.
    QVERIFY(w<QPushButton>("m_pushButton_next")->isDefault());
    QCOMPARE(w<QPushButton>("m_pushButton_cancel")->text(), QStringLiteral("Abbrechen"));
    QVERIFY(!w<QPushButton>("m_pushButton_cancel")->autoDefault());
    QVERIFY(w<QRadioButton>("m_start_radioButton_lan")->isChecked());
    QCOMPARE(w<QRadioButton>("m_start_radioButton_lan")->text(), QStringLiteral("Automatisch im LAN suchen"));
    QCOMPARE(w<QRadioButton>("m_start_radioButton_manual")->text(), QStringLiteral("Manuell"));
    QCOMPARE(w<QRadioButton>("m_start_radioButton_online")->text(), QStringLiteral("tarnovalis online Service"));
    QCOMPARE(w<QRadioButton>("m_start_radioButton_demo")->text(), QStringLiteral("Demozugang"));
    const QList<QPair<const char *, const char *>> labels = {
        {"m_label_name", "Name"},
        {"m_label_ip", "IP Adresse"},
        {"m_label_username", "Benutzername tarnovalis Steuerung"},
        {"m_label_password", "Passwort tarnovalis Steuerung"},
        {"m_label_mail", "Email (online Zugang)"},
        {"m_label_password_online", "Passwort (online Zugang)"}};
    for (const auto &l : labels)
        QCOMPARE(w<QLabel>(l.first)->text(), QString::fromUtf8(l.second));
    // Checks that the buttons exist; the second argument of QVERIFY2 puts the missing name into
    // the failure message.
    for (const char *tb : {"m_toolButton_paste_name", "m_toolButton_paste_ip", "m_toolButton_paste_username",
                           "m_toolButton_paste_passwd", "m_toolButton_paste_email", "m_toolButton_paste_passwd_online"})
        QVERIFY2(w<QToolButton>(tb), tb);
    // Password fields show bullets, also while edited.
    QCOMPARE(edit("m_online_lineEdit_passwd_svr")->echoMode(), QLineEdit::Password);
    QCOMPARE(edit("m_online_lineEdit_passwd_online")->echoMode(), QLineEdit::Password);
    // The status lines are push buttons used as labels: flat, and without autoDefault so that they
    // cannot become the default button.
    for (const char *b : {"m_pushButton_01_check_dns", "m_pushButton_02_check_connection", "m_pushButton_03_check_login"}) {
        QVERIFY(w<QPushButton>(b)->isFlat());
        QVERIFY(!w<QPushButton>(b)->autoDefault());
    }
}

// Separates what showing the wizard resets from what it keeps. The page, the text of the next
// button and the password return to their start values, while the name and the chosen radio button
// survive hiding and showing.
void TstWizardApp::show_resets_pages_and_credentials()
{
    open_wizard();
    QCOMPARE(edit("m_online_lineEdit_user")->text(), QStringLiteral("root"));
    QCOMPARE(edit("m_online_lineEdit_passwd_svr")->text(), QString::fromLatin1(k_password));
    QCOMPARE(edit("m_online_lineEdit_passwd_online")->text(), QString::fromLatin1(k_password));
    choose("m_start_radioButton_manual");
    next();
    QCOMPARE(page(), 2);
    edit("m_online_lineEdit_name")->setText(QStringLiteral("Behalten"));
    // Changed before hiding, so that the later comparison with the default password proves a reset
    // and not merely an untouched field.
    edit("m_online_lineEdit_passwd_svr")->setText(QStringLiteral("anders"));
    m_wiz->hide();
    m_wiz->show();
    QCOMPARE(page(), 0);
    QCOMPARE(w<QPushButton>("m_pushButton_next")->text(), QStringLiteral("Weiter"));
    QCOMPARE(edit("m_online_lineEdit_passwd_svr")->text(), QString::fromLatin1(k_password));
    QCOMPARE(edit("m_online_lineEdit_name")->text(), QStringLiteral("Behalten"));
    QVERIFY(w<QRadioButton>("m_start_radioButton_manual")->isChecked());
}

// Sends five datagrams that must give three entries, labelled with address, underscore and MAC.
// The repeated answer adds nothing, and the two datagrams without fields lead to a single entry
// between them, whose label is a bare underscore because both parts are empty.
void TstWizardApp::search_lists_each_controller_once()
{
    open_wizard();
    next();
    QCOMPARE(page(), 1);
    auto *list = w<QListWidget>("m_search_listWidget");
    QVERIFY(m_resp->send(fx("m_str_ip^192.0.2.5|m_str_mac^00:11|")));
    QVERIFY(m_resp->send(fx("m_str_ip^192.0.2.5|m_str_mac^00:11|")));
    QVERIFY(m_resp->send(QByteArray("TARNO_VALIS_BROADCAST_SEARCH")));
    QVERIFY(m_resp->send(QByteArray("kein Datensatz")));
    QVERIFY(m_resp->send(fx("m_str_ip^192.0.2.6|m_str_mac^00:12|")));
    QVERIFY(wz::wait_for([&] { return list->count() == 3; }));
    // wait_for() ends as soon as three entries exist; the extra 100 ms give a wrong fourth one
    // time to appear before the count is compared again.
    QTest::qWait(100);
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(0)->text(), QStringLiteral("192.0.2.5_00:11"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("_"));
    QCOMPARE(list->item(2)->text(), QStringLiteral("192.0.2.6_00:12"));
    // The first controller found stays selected while later ones are added, so a selection does
    // not jump under the operator.
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(list->item(0)->isSelected());
}

// The progress bar shows the rhythm of the search: it moves by 20 per tick, and after 80 starts
// again at 20. Four ticks of 0.5 s make one round, hence a request every two seconds.
void TstWizardApp::search_request_every_two_seconds()
{
    open_wizard();
    next();
    auto *bar = w<QProgressBar>("m_search_progressBar");
    QCOMPARE(bar->value(), 20);
    QVERIFY(m_resp->wait_for_received(1, 2000)); // 0.5 s after entering
    QCOMPARE(m_resp->received().at(0).data, QByteArray("TARNO_VALIS_BROADCAST_SEARCH"));
    QList<int> seen;
    // Calls the tick directly instead of waiting for the timer; the loop runs no events, so the
    // timer cannot slip in a step of its own. The bar entered at 20 and the first real tick made
    // it 40, therefore the first value seen is 60.
    for (int i = 0; i < 8; ++i) {
        m_wiz->slot_timeout();
        seen << bar->value();
    }
    QCOMPARE(seen, QList<int>({60, 80, 20, 40, 60, 80, 20, 40}));
    // Eight ticks are two full rounds, so two more requests join the one already received, which
    // makes three.
    QVERIFY(wz::wait_for([&] { return m_resp->received().size() >= 3; }));
    // The next button stops the search.
    next();
    QCOMPARE(page(), 2);
    const int sent = m_resp->received().size();
    // Longer than the two seconds between requests, so a search that went on after leaving the
    // page would send at least one more.
    QTest::qWait(2300);
    QCOMPARE(m_resp->received().size(), sent);
}

// The whole direct path: search, credentials, test, finish. The stored route "Alt" has the address
// that will be tested, so finishing must replace it, while "Andere" with another address must
// stay. Until the last Next the routes are untouched.
void TstWizardApp::lan_search_direct_test_stores_one_current_route()
{
    Fake_Controller ctrl;
    QVERIFY(ctrl.listen());
    ctrl.on_message(zt_msg::k_login_operator, zt_msg::k_login_ok);
    const QByteArray target = ctrl.host_port();
    ZT_Routes &routes = m_fix->routes();
    routes.m_list_route << wz::route("Andere", "192.0.2.77") << wz::route("Alt", target.constData());
    routes.m_route_default = 0;
    QVERIFY(m_fix->store->save(false, true));

    m_resp->add_reply(fx("m_str_name^Keller|m_str_ip^192.0.2.5|m_str_mac^00:11:22:33:44:55|"));
    open_wizard();
    next();
    QVERIFY(m_resp->wait_for_received(1, 2000));
    auto *list = w<QListWidget>("m_search_listWidget");
    QVERIFY(wz::wait_for([&] { return list->count() == 1; }));
    next();
    QCOMPARE(page(), 2);
    // The controller's address as it answered.
    QCOMPARE(edit("m_online_lineEdit_name")->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(edit("m_online_lineEdit_ip")->text(), QStringLiteral("127.0.0.1"));
    QVERIFY(edit("m_online_lineEdit_ip")->isVisible());
    QVERIFY(!edit("m_online_lineEdit_mail")->isVisible());
    QVERIFY(!edit("m_online_lineEdit_passwd_online")->isVisible());
    // The fake controller listens on a port of its own, so the plain address from the search is
    // extended to host and port before the test starts.
    edit("m_online_lineEdit_ip")->setText(QString::fromLatin1(target));

    next();
    QCOMPARE(page(), 3);
    QCOMPARE(w<QPushButton>("m_pushButton_next")->text(), QStringLiteral("Fertig stellen"));
    QCOMPARE(line(1), QStringLiteral("DNS Abfrage..OK"));
    QCOMPARE(line(2), QStringLiteral("Verbindung..Fehler"));
    QCOMPARE(line(3), QStringLiteral("Login..bitte warten"));
    QVERIFY(wait_line(2, QStringLiteral("Verbindung..Ok")));
    QVERIFY(wait_line(3, QStringLiteral("Login..OK")));
    QCOMPARE(m_wiz->test_step(), 3);

    Fake_Message login;
    QVERIFY(ctrl.wait_for_message(zt_msg::k_login_operator, 2000, &login));
    const ZT_Routes::_route expect = m_wiz->test_route();
    // The login payload is the serialised route followed by one zero byte, which is why the
    // expected value appends one too.
    QCOMPARE(tt::visible(login.payload), tt::visible(expect.serialize() + QByteArray(1, '\0')));
    QCOMPARE(expect.m_str_passwd_md5, md5_hex(QByteArray(k_password).toLower()));
    QCOMPARE(expect.m_str_user, QByteArray("root"));
    // Nothing stored or removed yet.
    QCOMPARE(wz::names(routes), QStringList({"Andere", "Alt"}));
    // Another program changes the file meanwhile: finishing writes the
    // routes alone, the other change stays.
    {
        ZT_Project_Store other;
        QVERIFY(other.load(m_fix->path()));
        other.m_project.m_str_name = "Anderer";
        QVERIFY(other.save(false, true));
    }

    QSignalSpy accepted(m_wiz.get(), &QDialog::accepted);
    next();
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(m_wiz->result(), int(QDialog::Accepted));
    // "Alt" is gone and the new route is appended after "Andere", so it sits at index 1, and the
    // default route moves from 0 to 1 with it.
    QCOMPARE(wz::names(routes), QStringList({"Andere", "127.0.0.1"}));
    QCOMPARE(routes.m_route_default, 1u);
    QCOMPARE(routes.m_list_route.at(1).m_str_ip, target);
    // Finishing also closes the test connection; the controller must not be left with an operator
    // logged in by the wizard.
    QVERIFY(ctrl.wait_for_no_connection());

    const ZT_Routes file = m_fix->reloaded();
    QCOMPARE(wz::names(file), QStringList({"Andere", "127.0.0.1"}));
    QCOMPARE(file.m_route_default, 1u);
    QCOMPARE(m_fix->reloaded_modified(), int64_t(1600000000));
    ZT_Project_Store other;
    QVERIFY(other.load(m_fix->path()));
    // The store used by the wizard still has the old project name in memory. Had finishing saved
    // the whole project, that name would have overwritten this one.
    QCOMPARE(other.m_project.m_str_name, QByteArray("Anderer"));
}

// The online path uses two connections in turn: the first asks the relay for a host, the second
// logs in at the host from the answer. The stored online route has the same mail but another
// address, so its replacement shows that the address does not decide here.
void TstWizardApp::relay_path_step_by_step()
{
    Fake_Controller relay;
    QVERIFY(relay.listen());
    relay.set_relay(true, 0, "127.0.0.1");
    m_fix->routes().m_list_route << wz::route("Online alt", "x", 1, "max@example.com") << wz::route("LAN", "192.0.2.1");
    QVERIFY(m_fix->store->save_routes());

    open_wizard();
    // The relay listens on a free port, so the client must learn it before the test starts; the
    // same holds in the other tests that take the online path.
    m_wiz->test_client()->set_relay_port(relay.port());
    choose("m_start_radioButton_online");
    next();
    QCOMPARE(page(), 2);
    QVERIFY(!edit("m_online_lineEdit_ip")->isVisible());
    QVERIFY(edit("m_online_lineEdit_mail")->isVisible());
    QVERIFY(edit("m_online_lineEdit_passwd_online")->isVisible());
    QCOMPARE(edit("m_online_lineEdit_ip")->text(), QStringLiteral("127.0.0.1"));
    // Blanks and capitals are typed on purpose of the checks below: the stored mail is trimmed and
    // lower-cased, while the default name keeps the blanks.
    edit("m_online_lineEdit_mail")->setText(QStringLiteral(" Max@Example.COM "));
    edit("m_online_lineEdit_passwd_online")->setText(QStringLiteral("OnLine"));
    next();
    QCOMPARE(page(), 3);
    QCOMPARE(line(1), QStringLiteral("DNS Abfrage..Fehler"));
    QCOMPARE(line(2), QStringLiteral("Verbindung..bitte warten"));
    QCOMPARE(line(3), QStringLiteral("Login..bitte warten"));
    QVERIFY(wait_line(1, QStringLiteral("DNS Abfrage..OK")));
    QVERIFY(wait_line(2, QStringLiteral("Verbindung..Ok")));
    QVERIFY(wait_line(3, QStringLiteral("Login..OK")));

    Fake_Message lookup, login;
    QVERIFY(relay.wait_for_message(zt_msg::k_relay_lookup, 2000, &lookup));
    QVERIFY(relay.wait_for_message(zt_msg::k_relay_login_operator, 2000, &login));
    // Through the relay the login goes out under its own message id; the id for direct logins must
    // not occur. Two accepted connections are the look-up and the login.
    QCOMPARE(relay.count(zt_msg::k_login_operator), 0);
    QCOMPARE(relay.accepted_count(), 2);
    const ZT_Routes::_route r = m_wiz->test_route();
    QCOMPARE(r.m_str_dns_vpn, QByteArray("127.0.0.1"));
    QCOMPARE(r.m_str_mail, QByteArray("max@example.com"));
    // The default name is the prefix plus the mail text, lower-cased but not trimmed. The blank of
    // the prefix and the typed one add up to two, and the one at the end stays.
    QCOMPARE(r.m_str_name, QByteArray("Extern: ") + QByteArray(" max@example.com "));
    QCOMPARE(r.m_str_passwd_md5_online, md5_hex("online"));
    QCOMPARE(r.m_use_zt_dns_svr, 1);
    // The last byte is the terminating zero and is cut off before the payload is parsed as a
    // route.
    QCOMPARE(ZT_Routes::_route(lookup.payload.left(lookup.payload.size() - 1)).m_str_mail, r.m_str_mail);
    QCOMPARE(tt::visible(login.payload), tt::visible(r.serialize() + QByteArray(1, '\0')));
    QCOMPARE(m_fix->routes().m_list_route.size(), 2);

    next();
    // The old online route was at index 0; with it removed, "LAN" moves up to 0 and the new route
    // becomes index 1 and the default.
    QCOMPARE(wz::names(m_fix->routes()), QStringList({"LAN", "Extern:  max@example.com "}));
    QCOMPARE(m_fix->routes().m_route_default, 1u);
    QCOMPARE(m_fix->routes().m_list_route.at(1).m_str_dns_vpn, QByteArray("127.0.0.1"));
    QCOMPARE(m_fix->reloaded().m_list_route.size(), 2);
}

// Once the look-up connection stands, the first line reads "verbunden" and the test is at step 2.
// Losing the connection without an answer must neither turn this into an error nor move on to the
// second connection.
void TstWizardApp::lookup_waits_for_answer()
{
    Fake_Controller silent; // takes the look-up and never answers
    QVERIFY(silent.listen());
    open_wizard();
    m_wiz->test_client()->set_relay_port(silent.port());
    choose("m_start_radioButton_online");
    next();
    edit("m_online_lineEdit_mail")->setText(QStringLiteral("a@b.c"));
    next();
    QVERIFY(wait_line(1, QStringLiteral("DNS Abfrage..verbunden")));
    QCOMPARE(m_wiz->test_step(), 2);
    QVERIFY(silent.wait_for_message(zt_msg::k_relay_lookup));
    silent.drop_connections();
    // Gives the wizard time to notice the closed connection, otherwise the two comparisons would
    // only repeat the state before the drop.
    QTest::qWait(200);
    QCOMPARE(line(1), QStringLiteral("DNS Abfrage..verbunden"));
    QCOMPARE(line(2), QStringLiteral("Verbindung..bitte warten"));
}

// The stored route has the address under test, so a successful finish would replace it. After a
// refusal and a cancel it must still be there, in memory and in the file.
void TstWizardApp::refused_login_stores_nothing()
{
    Fake_Controller ctrl;
    QVERIFY(ctrl.listen());
    // The fake answers a login with a refusal whatever the payload says; the password typed below
    // does not decide the result.
    ctrl.on_message(zt_msg::k_login_operator, zt_msg::k_login_refused);
    m_fix->routes().m_list_route << wz::route("Alt", ctrl.host_port().constData());
    QVERIFY(m_fix->store->save(false, true));

    open_wizard();
    choose("m_start_radioButton_manual");
    next();
    edit("m_online_lineEdit_ip")->setText(QString::fromLatin1(ctrl.host_port()));
    edit("m_online_lineEdit_passwd_svr")->setText(QStringLiteral("falsch"));
    next();
    QVERIFY(wait_line(3, QStringLiteral("Login..Fehler")));
    QCOMPARE(line(2), QStringLiteral("Verbindung..Ok"));
    QCOMPARE(wz::names(m_fix->routes()), QStringList({"Alt"}));
    QTest::mouseClick(w<QPushButton>("m_pushButton_cancel"), Qt::LeftButton);
    QCOMPARE(m_wiz->result(), int(QDialog::Rejected));
    QCOMPARE(wz::names(m_fix->routes()), QStringList({"Alt"}));
    QCOMPARE(wz::names(m_fix->reloaded()), QStringList({"Alt"}));
}

void TstWizardApp::cancel_keeps_every_route()
{
    ZT_Routes &routes = m_fix->routes();
    routes.m_list_route << wz::route("Demo", "d") << wz::route("Online", "o", 1, "a@b.c") << wz::route("LAN", "192.0.2.1");
    routes.m_route_default = 2;
    const QStringList before = wz::names(routes);
    open_wizard();
    m_wiz->test_client()->set_reconnect_interval(60000);
    // Each path that would replace a route, cancelled on the test page.
    for (const char *radio : {"m_start_radioButton_demo", "m_start_radioButton_online", "m_start_radioButton_manual"}) {
        // After a cancel the wizard is hidden, and showing it again returns it to page 0, where
        // the next radio button can be chosen. In the first round it is already visible and the
        // call changes nothing.
        m_wiz->show();
        choose(radio);
        next();
        // The demo access skips the credentials page and is on page 3 already; the other two paths
        // stop on page 2 and need a second Next.
        if (page() == 2) {
            edit("m_online_lineEdit_ip")->setText(QStringLiteral("192.0.2.1"));
            edit("m_online_lineEdit_mail")->setText(QStringLiteral("a@b.c"));
            next();
        }
        QCOMPARE(page(), 3);
        QTest::mouseClick(w<QPushButton>("m_pushButton_cancel"), Qt::LeftButton);
        QCOMPARE(m_wiz->result(), int(QDialog::Rejected));
        QCOMPARE(wz::names(routes), before);
        QCOMPARE(routes.m_route_default, 2u);
    }
}

// Three ways to end the wizard, each with a refused and with an accepted connection, make six
// rows.
void TstWizardApp::ending_the_wizard_ends_the_test_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("refused");
    for (const char *how : {"Abbrechen", "Escape", "window closed"}) {
        QTest::newRow(qPrintable(QString::fromLatin1(how) + QLatin1String(", address refused"))) << how << true;
        QTest::newRow(qPrintable(QString::fromLatin1(how) + QLatin1String(", connected"))) << how << false;
    }
}

// However the wizard is ended, its client must drop the connection and stop retrying. The client
// outlives the dialog being hidden, because it is deleted with the wizard only in cleanup(), so a
// running timer could go on connecting in the background.
void TstWizardApp::ending_the_wizard_ends_the_test()
{
    QFETCH(QString, how);
    QFETCH(bool, refused);
    Fake_Controller ctrl;
    QVERIFY(ctrl.listen());
    ctrl.set_refuse(refused);
    open_wizard();
    CZT_Forgel_Network_Client *client = m_wiz->test_client();
    // Reaches into the client: this relies on one socket and one timer being its direct children.
    // If the client gets a second one of either type, these calls may return the wrong object.
    auto *socket = client->findChild<QTcpSocket *>(QString(), Qt::FindDirectChildrenOnly);
    auto *retry = client->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(socket && retry);
    choose("m_start_radioButton_manual");
    next();
    edit("m_online_lineEdit_ip")->setText(QString::fromLatin1(ctrl.host_port()));
    next();
    QCOMPARE(page(), 3);
    if (refused) {
        QVERIFY(wz::wait_for([&] { return socket->state() == QAbstractSocket::UnconnectedState; }));
        QCOMPARE(line(2), QStringLiteral("Verbindung..Fehler"));
    } else {
        QVERIFY(wait_line(2, QStringLiteral("Verbindung..Ok")));
        QCOMPARE(ctrl.connection_count(), 1);
    }
    // The retry timer runs in both cases, also while connected, so ending the wizard has to stop
    // it even after a successful connection.
    QVERIFY(retry->isActive());

    if (how == QLatin1String("Abbrechen"))
        QTest::mouseClick(w<QPushButton>("m_pushButton_cancel"), Qt::LeftButton);
    else if (how == QLatin1String("Escape"))
        QTest::keyClick(m_wiz.get(), Qt::Key_Escape);
    else
        QVERIFY(m_wiz->close());
    QVERIFY(!m_wiz->isVisible());
    QCOMPARE(m_wiz->result(), int(QDialog::Rejected));
    QVERIFY(!client->is_connected());
    if (!refused)
        QVERIFY(ctrl.wait_for_no_connection());

    // The address now answers; the retries of 20 s find nothing to retry.
    ctrl.set_refuse(false);
    QVERIFY(!retry->isActive());
    // Two ticks of 10 s cover the retry period of 20 s. The controller accepts connections by now,
    // so a retry would get through and be counted instead of failing unnoticed.
    for (int i = 0; i < 2; ++i) {
        client->slot_timeout(); // what the retry timer runs every 10 s
        QCOMPARE(socket->state(), QAbstractSocket::UnconnectedState);
    }
    QCoreApplication::processEvents();
    // Counts all connections since the start: 0 if the address refused, otherwise the one made by
    // the test itself. The events processed just before give a stray connection the chance to show
    // up here.
    QCOMPARE(ctrl.accepted_count(), refused ? 0 : 1);
    QCOMPARE(ctrl.connection_count(), 0);
}

// The relay's answer names the host for the next connection, so it must be a bare host name or IP
// address, without port, path, scheme, brackets or scope.
void TstWizardApp::relay_answer_host_checked_data()
{
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<bool>("ok");
    QTest::newRow("name") << QByteArray("relay1.example.net") << true;
    QTest::newRow("single label") << QByteArray("relay") << true;
    QTest::newRow("ipv4") << QByteArray("192.0.2.10") << true;
    QTest::newRow("ipv6") << QByteArray("2001:db8::1") << true;
    QTest::newRow("hyphen inside") << QByteArray("re-lay.example") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("port") << QByteArray("relay.example:10002") << false;
    // Two colons alone do not make an IPv6 address; counting colons to tell the two apart would
    // let this one pass.
    QTest::newRow("port list") << QByteArray("relay.example:1:2") << false;
    QTest::newRow("path") << QByteArray("relay.example/x") << false;
    QTest::newRow("url") << QByteArray("http://relay.example") << false;
    QTest::newRow("blank") << QByteArray("relay example") << false;
    QTest::newRow("newline") << QByteArray("relay\nexample") << false;
    QTest::newRow("control") << QByteArray("relay\x01") << false;
    QTest::newRow("empty label") << QByteArray("relay..example") << false;
    QTest::newRow("leading hyphen") << QByteArray("-relay.example") << false;
    // A DNS label holds at most 63 characters; this one has 64.
    QTest::newRow("label too long") << QByteArray(64, 'a') << false;
    // Each label is within its limit, but the sum is not: 4 times 60, plus 10, plus 4 dots gives
    // 254 characters, one more than the 253 a host name may have.
    QTest::newRow("too long") << (QByteArray(60, 'a') + '.' + QByteArray(60, 'b') + '.' + QByteArray(60, 'c') + '.' +
                                  QByteArray(60, 'd') + '.' + QByteArray(10, 'e'))
                              << false;
    QTest::newRow("ipv6 bracket") << QByteArray("[2001:db8::1]") << false;
    QTest::newRow("ipv6 scope") << QByteArray("fe80::1%eth0") << false;
    // The byte 0xE4 lies outside ASCII and is refused as it stands, without conversion.
    QTest::newRow("latin-1") << QByteArray("r\xe4lay") << false;
}

void TstWizardApp::relay_answer_host_checked()
{
    QFETCH(QByteArray, host);
    QFETCH(bool, ok);
    QCOMPARE(zt_wizard_plain_host(host), ok);
}

void TstWizardApp::relay_answer_with_path_stops_test()
{
    Fake_Controller relay;
    QVERIFY(relay.listen());
    relay.set_relay(true, 0, "127.0.0.1/../etc");
    open_wizard();
    m_wiz->test_client()->set_relay_port(relay.port());
    choose("m_start_radioButton_online");
    next();
    edit("m_online_lineEdit_mail")->setText(QStringLiteral("a@b.c"));
    next();
    QVERIFY(relay.wait_for_message(zt_msg::k_relay_lookup));
    // Step 0 is also the state before the test, so this wait has a meaning only after the look-up
    // has reached the relay.
    QVERIFY(wz::wait_for([&] { return m_wiz->test_step() == 0; }));
    QCOMPARE(line(1), QStringLiteral("DNS Abfrage..Fehler"));
    QCOMPARE(line(2), QStringLiteral("Verbindung..bitte warten"));
    QVERIFY(m_wiz->test_route().m_str_dns_vpn.isEmpty());
    QVERIFY(relay.wait_for_no_connection());
    QTest::qWait(200);
    // A usable answer leads to a second connection, as in relay_path_step_by_step(); here the
    // count must stay at the look-up alone even after the wait.
    QCOMPARE(relay.accepted_count(), 1);
    QCOMPARE(relay.count(zt_msg::k_relay_login_operator), 0);
}

// An answer without payload is handled differently from one with a bad host: the step still
// advances to 3, but the lines keep their texts and no second connection is opened.
void TstWizardApp::relay_answer_without_payload()
{
    Fake_Controller relay;
    QVERIFY(relay.listen());
    relay.on_message(zt_msg::k_relay_lookup, zt_msg::k_relay_lookup_reply);
    open_wizard();
    m_wiz->test_client()->set_relay_port(relay.port());
    choose("m_start_radioButton_online");
    next();
    edit("m_online_lineEdit_mail")->setText(QStringLiteral("a@b.c"));
    next();
    QVERIFY(wz::wait_for([&] { return m_wiz->test_step() == 3; }));
    QCOMPARE(line(1), QStringLiteral("DNS Abfrage..verbunden"));
    QCOMPARE(line(2), QStringLiteral("Verbindung..bitte warten"));
    QTest::qWait(100);
    QCOMPARE(relay.accepted_count(), 1);
}

// Each row leaves one required field empty and fills the others needed on that path, so exactly
// one message can be the cause. An empty focus column means that the focus is not checked.
void TstWizardApp::validation_messages_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("passwd");
    QTest::addColumn<QString>("mail");
    QTest::addColumn<QString>("passwd_online");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("server password") << "m_start_radioButton_manual" << "192.0.2.1" << "" << "" << "x"
                                     << "Passwort tarnovalis Server darf nicht leer sein." << "";
    QTest::newRow("ip") << "m_start_radioButton_manual" << "" << "pw" << "" << "x" << "IP darf nicht leer sein."
                        << "m_online_lineEdit_ip";
    QTest::newRow("mail") << "m_start_radioButton_online" << "" << "pw" << "" << "x" << "Email darf nicht leer sein."
                          << "m_online_lineEdit_mail";
    QTest::newRow("online password") << "m_start_radioButton_online" << "" << "pw" << "a@b.c" << ""
                                     << "Passwort tarnovalis Online darf nicht leer sein."
                                     << "m_online_lineEdit_passwd_online";
}

void TstWizardApp::validation_messages()
{
    QFETCH(QString, radio);
    QFETCH(QString, ip);
    QFETCH(QString, passwd);
    QFETCH(QString, mail);
    QFETCH(QString, passwd_online);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    open_wizard();
    QVERIFY(QTest::qWaitForWindowExposed(m_wiz.get()));
    choose(radio.toLatin1().constData());
    next();
    QCOMPARE(page(), 2);
    // On the online path the address field is hidden and already filled in, so it is left alone;
    // the empty ip column in those rows is not used.
    if (radio.endsWith(QLatin1String("manual")))
        edit("m_online_lineEdit_ip")->setText(ip);
    edit("m_online_lineEdit_passwd_svr")->setText(passwd);
    edit("m_online_lineEdit_mail")->setText(mail);
    edit("m_online_lineEdit_passwd_online")->setText(passwd_online);
    wz::Box_Reply box;
    // Armed before the click, because the message opens during next() and the count is read as
    // soon as that returns.
    box.arm();
    next();
    QCOMPARE(box.count, 1);
    QCOMPARE(box.title, QStringLiteral("tarnovalis"));
    QCOMPARE(box.text, message);
    QCOMPARE(page(), 2);
    // The focus may arrive a little after the message is closed, hence the wait instead of a
    // direct comparison.
    if (!focus.isEmpty())
        QVERIFY(wz::wait_for([&] { return m_wiz->focusWidget() == edit(focus.toLatin1().constData()); }, 1000));
    // Step 0 together with page 2 shows that a rejected input starts no connection test.
    QCOMPARE(m_wiz->test_step(), 0);
}

void TstWizardApp::default_names_and_lower_case_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mail");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("want_name");
    QTest::addColumn<QByteArray>("want_ip");
    QTest::addColumn<QByteArray>("want_mail");
    QTest::newRow("manual, empty name") << false << " 192.0.2.1 " << "" << "" << QByteArray("Intern:  192.0.2.1 ")
                                        << QByteArray("192.0.2.1") << QByteArray();
    // A name that was typed is taken unchanged, including the double blank inside it.
    QTest::newRow("manual, name kept") << false << "192.0.2.1" << "" << "Mein  Haus" << QByteArray("Mein  Haus")
                                       << QByteArray("192.0.2.1") << QByteArray();
    QTest::newRow("online, empty name") << true << "" << "Max.Muster@Example.COM" << ""
                                        << QByteArray("Extern: max.muster@example.com") << QByteArray("127.0.0.1")
                                        << QByteArray("max.muster@example.com");
    QTest::newRow("online, spaces in mail") << true << "" << "A B@C.D" << "X" << QByteArray("X") << QByteArray("127.0.0.1")
                                            << QByteArray("ab@c.d");
}

// Checks the route built when Next is pressed on the credentials page. It is read right after the
// click, before any answer could add to it.
void TstWizardApp::default_names_and_lower_case()
{
    QFETCH(bool, online);
    QFETCH(QString, ip);
    QFETCH(QString, mail);
    QFETCH(QString, name);
    QFETCH(QByteArray, want_name);
    QFETCH(QByteArray, want_ip);
    QFETCH(QByteArray, want_mail);
    g_app_mode = true;
    open_wizard();
    // With nobody listening, no look-up answer can change the route between the click and the
    // comparisons.
    m_wiz->test_client()->set_relay_port(tt::free_udp_port()); // nothing listens there
    choose(online ? "m_start_radioButton_online" : "m_start_radioButton_manual");
    next();
    if (!online)
        edit("m_online_lineEdit_ip")->setText(ip);
    edit("m_online_lineEdit_mail")->setText(mail);
    edit("m_online_lineEdit_name")->setText(name);
    edit("m_online_lineEdit_user")->setText(QStringLiteral("Admin"));
    edit("m_online_lineEdit_passwd_svr")->setText(QStringLiteral("GeHeim"));
    edit("m_online_lineEdit_passwd_online")->setText(QStringLiteral("ÖNLINE"));
    next();
    QCOMPARE(page(), 3);
    const ZT_Routes::_route r = m_wiz->test_route();
    QCOMPARE(r.m_str_name, want_name);
    QCOMPARE(r.m_str_ip, want_ip);
    QCOMPARE(r.m_str_mail, want_mail);
    QCOMPARE(r.m_str_user, QByteArray("admin"));
    QCOMPARE(r.m_str_passwd_md5, md5_hex("geheim"));
    // The umlaut is lower-cased too, and the hash covers the Latin-1 bytes: one byte for the
    // umlaut where UTF-8 would have two, and so a different hash.
    QCOMPARE(r.m_str_passwd_md5_online, md5_hex(QStringLiteral("önline").toLatin1()));
    QCOMPARE(r.m_use_zt_dns_svr, online ? 1 : 0);
    QVERIFY(r.m_str_serial.isEmpty());
    // The default name is also written back into the field, so the operator sees it when returning
    // to the page.
    QCOMPARE(edit("m_online_lineEdit_name")->text().toUtf8(), want_name);
}

// The old demo route is recognised by its name, since its address differs from the new one. It is
// removed and the new one appended, so "Haus" moves from index 1 to 0 and "Demo" becomes 1 and the
// default.
void TstWizardApp::demo_access_replaces_demo_route()
{
    Fake_Controller demo;
    QVERIFY(serve_demo(demo));
    ZT_Routes &routes = m_fix->routes();
    QVERIFY(start_demo({wz::route("Demo", "alt.example"), wz::route("Haus", "192.0.2.1")}));
    QCOMPARE(page(), 3);
    QVERIFY(wait_line(3, QStringLiteral("Login..OK")));
    QCOMPARE(line(1), QStringLiteral("DNS Abfrage..OK"));
    const ZT_Routes::_route r = m_wiz->test_route();
    QCOMPARE(r.m_str_name, QByteArray("Demo"));
    QCOMPARE(r.m_str_ip, demo.host_port());
    QCOMPARE(r.m_str_user, QByteArray("root"));
    QCOMPARE(r.m_use_zt_dns_svr, 0);
    QCOMPARE(r.m_str_passwd_md5, md5_hex(QByteArray(k_password).toLower()));
    next();
    QCOMPARE(wz::names(routes), QStringList({"Haus", "Demo"}));
    QCOMPARE(routes.m_list_route.at(1).m_str_ip, demo.host_port());
    QCOMPARE(routes.m_route_default, 1u);
}

// The file lost its routes table (another program, a damaged file): the
// finish says that the route was not stored and the wizard stays open with
// the routes as they were; once the file takes it, the next finish stores it
// into the routes the file then holds.
void TstWizardApp::failed_route_save_keeps_the_wizard_open()
{
    Fake_Controller demo;
    QVERIFY(serve_demo(demo));
    ZT_Routes &routes = m_fix->routes();
    QVERIFY(start_demo({wz::route("Haus", "192.0.2.1")}));
    QVERIFY(wait_line(3, QStringLiteral("Login..OK")));
    {
        ZT_Database other;
        QVERIFY(other.open(m_fix->path(), false));
        QVERIFY(other.exec("DROP TABLE ZT_ROUTES"));
    }
    // Watches finished() rather than accepted(), so that an end of the wizard with either result
    // would be noticed.
    QSignalSpy finished(m_wiz.get(), &QDialog::finished);
    next();
    QCOMPARE(finished.count(), 0);
    QVERIFY(m_wiz->isVisible());
    QCOMPARE(wz::names(routes), QStringList({"Haus"}));
    QMessageBox *box = nullptr;
    // next() returns while the message is still open, so the box is looked up among the wizard's
    // children instead of being answered from within a blocking call.
    QVERIFY(wz::wait_for([&] {
        for (QMessageBox *b : m_wiz->findChildren<QMessageBox *>())
            if (b->isVisible())
                box = b;
        return box != nullptr;
    }));
    QCOMPARE(box->windowTitle(), QStringLiteral("tarnovalis"));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    // The second line is the database's own error text, passed on so that the operator can see the
    // cause.
    QCOMPARE(box->text(), QStringLiteral("Die Route konnte nicht gespeichert werden.\nno such table: ZT_ROUTES"));
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QVERIFY(wz::wait_for([&] { return !box || !box->isVisible(); }));

    {
        ZT_Database other;
        QVERIFY(other.open(m_fix->path(), false));
        // The table comes back empty, so "Haus" no longer exists in the file although the project
        // still holds it. Finishing starts from the file, which leaves "Demo" as the only route in
        // both.
        QVERIFY(other.exec("CREATE TABLE ZT_ROUTES(DATA TEXT)"));
    }
    // No new connection test is needed: the route tested before is still at hand, and pressing
    // Next again repeats just the saving.
    next();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(m_wiz->result(), int(QDialog::Accepted));
    // Into the routes the file now holds: none but the new one.
    QCOMPARE(wz::names(routes), QStringList({"Demo"}));
    QCOMPARE(wz::names(m_fix->reloaded()), QStringList({"Demo"}));
}

// Another program stored a route in the file while the wizard was open:
// finishing adds the tested route to the routes as the file holds them, and
// the other program's route stays, in the file and in the project.
void TstWizardApp::finish_keeps_another_programs_route()
{
    Fake_Controller demo;
    QVERIFY(serve_demo(demo));
    ZT_Routes &routes = m_fix->routes();
    QVERIFY(start_demo({wz::route("Haus", "192.0.2.1")}));
    QVERIFY(wait_line(3, QStringLiteral("Login..OK")));
    {
        ZT_Project_Store other;
        QVERIFY(other.load(m_fix->path()));
        other.m_routes.m_list_route << wz::route("Fremd", "192.0.2.9");
        QVERIFY(other.save_routes());
    }
    next();
    QCOMPARE(m_wiz->result(), int(QDialog::Accepted));
    const ZT_Routes file = m_fix->reloaded();
    QCOMPARE(wz::names(file), QStringList({"Haus", "Fremd", "Demo"}));
    // The index counts in the merged list of "Haus", "Fremd" and "Demo"; an index taken from the
    // old list in memory would have been 1 and pointed to the other program's route.
    QCOMPARE(file.m_route_default, 2u);
    QCOMPARE(file.m_list_route.at(2).m_str_ip, demo.host_port());
    QCOMPARE(wz::names(routes), QStringList({"Haus", "Fremd", "Demo"}));
    QCOMPARE(routes.m_route_default, 2u);
    QCOMPARE(m_fix->reloaded_modified(), int64_t(1600000000));
}

// Four combinations of mode and path, each with a new wizard. The mode decides only whether the
// user field can be edited; the default user is filled in either way.
void TstWizardApp::user_field_follows_app_mode()
{
    for (bool app : {false, true}) {
        g_app_mode = app;
        for (const char *radio : {"m_start_radioButton_manual", "m_start_radioButton_online"}) {
            open_wizard();
            m_wiz->test_client()->set_relay_port(tt::free_udp_port());
            // Set before the page is entered, so that reading "root" afterwards shows that
            // entering it resets the user.
            edit("m_online_lineEdit_user")->setText(QStringLiteral("anna"));
            choose(radio);
            next();
            QCOMPARE(edit("m_online_lineEdit_user")->isEnabled(), app);
            QCOMPARE(edit("m_online_lineEdit_user")->text(), QStringLiteral("root"));
        }
    }
}

// Walks through the pages and saves a picture of each. It fails if a picture cannot be saved or a
// page is not reached, but compares no picture contents.
void TstWizardApp::shots()
{
    Fake_Controller ctrl;
    QVERIFY(ctrl.listen());
    ctrl.on_message(zt_msg::k_login_operator, zt_msg::k_login_ok);
    m_resp->add_reply(fx("m_str_name^Keller|m_str_ip^192.168.0.20|m_str_mac^00:11:22:33:44:55|"));
    open_wizard();
    QVERIFY(QTest::qWaitForWindowExposed(m_wiz.get()));
    QVERIFY(wz::shot(m_wiz.get(), "wizard_0_start"));
    next();
    // The picture must show a found controller, and the next page takes its address from the
    // selected entry.
    QVERIFY(wz::wait_for([&] { return w<QListWidget>("m_search_listWidget")->count() == 1; }));
    QVERIFY(wz::shot(m_wiz.get(), "wizard_1_lan"));
    next();
    edit("m_online_lineEdit_ip")->setText(QString::fromLatin1(ctrl.host_port()));
    QVERIFY(wz::shot(m_wiz.get(), "wizard_2_credentials_lan"));
    next();
    QVERIFY(wait_line(3, QStringLiteral("Login..OK")));
    QVERIFY(wz::shot(m_wiz.get(), "wizard_3_test"));
    // Ends the running test and starts over on page 0 in the same window, so that the online
    // variant of the credentials page can be pictured as well.
    m_wiz->reject();
    m_wiz->show();
    choose("m_start_radioButton_online");
    m_wiz->test_client()->set_relay_port(tt::free_udp_port());
    next();
    QVERIFY(wz::shot(m_wiz.get(), "wizard_2_credentials_online"));
}

TARNO_TEST_MAIN(TstWizardApp)
#include "tst_wizard_app.moc"
