// The visualisation editor in Login/Play against the fake controller on
// 127.0.0.1: the pages written with changes (510, 511 per page, 512 per
// control, 513, in order) and the marks cleared only after the last one, a
// send failing mid-way keeping them, 514 with the visible page's GUID, 515
// when the form hides, and nothing sent without changes.
#include <QtTest>

#include "gui_form_test_window.h"
#include "model/zt_network_msg.h"
#include "support/fake_controller.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"

using namespace gft;

namespace {

// Both bounds are inclusive. Order of arrival and repeats are kept, so comparing with an expected
// list checks sequence and count, not just which ids occurred.
QList<quint32> ids_of(const QList<tt::Fake_Message> &msgs, quint32 from, quint32 to)
{
    QList<quint32> out;
    for (const auto &m : msgs)
        if (m.id() >= from && m.id() <= to)
            out.append(m.id());
    return out;
}

// Cuts the payload at the first NUL, so whatever follows the text does not reach the comparisons
// or the record constructors.
QByteArray text_of(const tt::Fake_Message &m)
{
    return m.payload.left(m.payload.indexOf('\0'));
}

} // namespace

class Tst_Gui_Form_Online : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Form_Test_Window> m_w;
    std::unique_ptr<tt::Fake_Controller> m_fake;

    bool connect_fake();
    // Two pages, two controls on the first and one on the second, shown.
    bool open_pages(const QByteArray &second_param = QByteArray());

private slots:
    void init();
    void cleanup();
    void play_with_changes_uploads_in_order();
    void failed_send_keeps_marks();
    void play_without_changes_sends_only_514();
    void hiding_sends_515();
};

// Runs before each test: the stored settings are emptied before the window is built, so nothing
// saved by an earlier test can influence it. The controller has to listen here already, because
// connect_fake() asks it for its address.
void Tst_Gui_Form_Online::init()
{
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).clear();
    m_w.reset(new Form_Test_Window);
    m_w->resize(900, 600);
    m_fake.reset(new tt::Fake_Controller);
    QVERIFY(m_fake->listen());
}

void Tst_Gui_Form_Online::cleanup()
{
    // The connection is closed while the window and the controller both still exist. Only then
    // does the window go, and the controller last.
    if (g_network_client)
        g_network_client->close_connection();
    m_w.reset();
    m_fake.reset();
}

// Logs the client in and returns false at the first step that fails, so callers wrap it in
// QVERIFY. The login itself is recorded by the controller, which is why the tests call
// clear_received() afterwards.
bool Tst_Gui_Form_Online::connect_fake()
{
    m_fake->clear_script();
    // The reply must be scripted before connecting, otherwise the login could arrive with no
    // answer prepared.
    m_fake->on_message(zt_msg::k_login_workbench, zt_msg::k_login_ok);
    ZT_Routes::_route route;
    route.m_str_name = "Test";
    route.m_str_ip = m_fake->host_port();
    if (!g_network_client->connect_to_target(&route))
        return false;
    if (!m_fake->wait_for_connections(1) || !m_fake->wait_for_message(zt_msg::k_login_workbench))
        return false;
    // That the controller has seen the login is not enough: the reply still has to travel back.
    // qWaitFor keeps the event loop running until the window has noted it, for at most 5 seconds.
    return QTest::qWaitFor([&] { return m_w->logged_in; }, 5000);
}

bool Tst_Gui_Form_Online::open_pages(const QByteArray &second_param)
{
    ZT_GUI_Page a = page_record("Erdgeschoss");
    a.m_list_control << control_record(17, "{a1}", a.m_str_guid, QRect(10, 10, 100, 40))
                     << control_record(17, "{a2}", a.m_str_guid, QRect(10, 60, 100, 40));
    ZT_GUI_Page b = page_record("Keller");
    b.m_list_control << control_record(17, "{b1}", b.m_str_guid, QRect(10, 10, 100, 40));
    // An empty argument leaves {b1} without parameters. Anything else becomes a parameter value
    // and makes that control's record larger by at least its length.
    if (!second_param.isEmpty()) {
        ZT_GUI_Control::_param p;
        p.m_str_value = second_param;
        b.m_list_control[0].m_list_param.append(p);
    }
    m_w->load({a, b});
    m_w->show();
    return QTest::qWaitForWindowExposed(m_w.get());
}

void Tst_Gui_Form_Online::play_with_changes_uploads_in_order()
{
    QVERIFY(open_pages());
    QVERIFY(connect_fake());
    // Only the second page is marked, yet the expected list below contains both: one changed page
    // causes the whole set to be uploaded.
    m_w->page(1)->set_modified(true);
    QVERIFY(m_w->form->is_modified());
    m_fake->clear_received();
    m_w->set_play(true);
    // 514 is the last message expected, so once it is here the earlier ones have been received too
    // and the list can be compared.
    QVERIFY(m_fake->wait_for_message(zt_msg::k_gui_current_page));
    // Read as 510, then 511 with two 512 for the first page, 511 with one 512 for the second, then
    // 513 and 514.
    const QList<quint32> expected{510, 511, 512, 512, 511, 512, 513, 514};
    QCOMPARE(ids_of(m_fake->received(), 510, 515), expected);
    const QList<tt::Fake_Message> pages = m_fake->received(zt_msg::k_gui_page);
    QCOMPARE(ZT_GUI_Page(text_of(pages[0])).m_str_guid, QByteArray("{page-Erdgeschoss}"));
    QCOMPARE(ZT_GUI_Page(text_of(pages[1])).m_str_guid, QByteArray("{page-Keller}"));
    // Index 2 is the third control overall: {a1} and {a2} of the first page come before it.
    QCOMPARE(ZT_GUI_Control(text_of(m_fake->received(zt_msg::k_gui_control)[2])).m_str_guid, QByteArray("{b1}"));
    // 514 names the visible page.
    QCOMPARE(text_of(m_fake->received(zt_msg::k_gui_current_page)[0]), QByteArray("{page-Erdgeschoss}"));
    QVERIFY(!m_w->form->is_modified());
    QVERIFY(!m_w->page(0)->is_modified());
    QVERIFY(!m_w->page(1)->is_modified());
}

void Tst_Gui_Form_Online::failed_send_keeps_marks()
{
    // The second page's control is larger than a message can carry: its 512
    // is never sent, and the controller never gets 513.
    QVERIFY(open_pages(QByteArray(int(k_msg_max_payload), 'x')));
    QVERIFY(connect_fake());
    m_w->page(1)->set_modified(true);
    m_fake->clear_received();
    m_w->set_play(true);
    QVERIFY(m_fake->wait_for_message(zt_msg::k_gui_current_page));
    // The second 511 still goes out, its 512 is missing and 513 is left out. 514 is sent all the
    // same, which makes it usable as the end of the wait.
    QCOMPARE(ids_of(m_fake->received(), 510, 515), (QList<quint32>{510, 511, 512, 512, 511, 514}));
    QVERIFY(m_w->form->is_modified());
    QVERIFY(m_w->page(1)->is_modified());
}

void Tst_Gui_Form_Online::play_without_changes_sends_only_514()
{
    QVERIFY(open_pages());
    QVERIFY(connect_fake());
    // Switching to the second tab shows that 514 follows the visible page rather than the first
    // one. It happens before clear_received(), so only messages from play itself are counted.
    m_w->tabs()->setCurrentIndex(1);
    m_fake->clear_received();
    m_w->set_play(true);
    QVERIFY(m_fake->wait_for_message(zt_msg::k_gui_current_page));
    QCOMPARE(ids_of(m_fake->received(), 510, 515), QList<quint32>{514});
    QCOMPARE(text_of(m_fake->received(zt_msg::k_gui_current_page)[0]), QByteArray("{page-Keller}"));
    // Off again: nothing more of the pages.
    m_w->set_play(false);
    m_w->form->tick(1000);
    // 9999 serves as an end marker: it is sent after the tick, so when it arrives, a page message
    // sent earlier would have arrived as well. It lies outside 510 to 515 and does not disturb the
    // comparison.
    QVERIFY(g_network_client->send_cmd(9999u));
    QVERIFY(m_fake->wait_for_message(9999u));
    QCOMPARE(ids_of(m_fake->received(), 510, 515), QList<quint32>{514});
}

void Tst_Gui_Form_Online::hiding_sends_515()
{
    QVERIFY(open_pages());
    QVERIFY(connect_fake());
    m_fake->clear_received();
    m_w->form->hide();
    tt::Fake_Message m;
    QVERIFY(m_fake->wait_for_message(zt_msg::k_gui_515, 5000, &m));
    // The payload of 515 begins with a zero byte. Hiding alone triggers the message; play was
    // never switched on here.
    QCOMPARE(m.payload.left(1), QByteArray(1, '\0'));
    QCOMPARE(ids_of(m_fake->received(), 510, 515), QList<quint32>{515});
}

TARNO_TEST_MAIN(Tst_Gui_Form_Online)
#include "tst_gui_form_online.moc"
