// The logic editor in Login/Play against the fake controller on 127.0.0.1:
// the value requests on switching Play with and without modified logic and
// their renewal on the fourth 1000 ms tick, block records taking 528, 523
// and 1523 by GUID, everything else reaching every block, hiding, and
// nothing of it before the controller accepted the log-in.
#include <QtTest>

#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "logic/framework/zt_logic_control_container.h"
#include "logic_test_util.h"
#include "support/fake_controller.h"
#include "support/logic_test_window.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"

namespace {

// What the blocks of type 71 were handed.
QList<unsigned int> g_online_seen;

// Records the id of each message handed to it through on_message(), with a null message entered as
// 0. open_pages() puts one such block on each of the first two pages, so a message that goes to
// every block shows up as two equal entries in g_online_seen.
class Online_Counting_Block : public CZT_Logic_Control {
public:
    Online_Counting_Block(CZT_Logic_Control_Container *c, const ZT_LOGIC_Control &r) : CZT_Logic_Control(c, r)
    {
        relayout();
    }
    QString help_page_name() override { return QString(); }
    void on_message(CZT_Network_Msg *h, const char *) override { g_online_seen.append(h ? h->id : 0u); }
};

// Registered for type 71 in init(), so records with that type become counting blocks when the
// pages are synchronised.
CZT_Logic_Control *make_online_counting_block(CZT_Logic_Control_Container *c, const ZT_LOGIC_Control &r)
{
    return new Online_Counting_Block(c, r);
}

// Keeps the order of arrival, so comparing with an expected list checks order, number and
// duplicates at once.
QList<quint32> online_ids(const QList<tt::Fake_Message> &msgs)
{
    QList<quint32> out;
    for (const auto &m : msgs)
        out.append(m.id());
    return out;
}

// Cuts the payload at its first NUL. Without a NUL, indexOf() gives -1 and QByteArray::left()
// returns an empty array, so a comparison with a GUID then fails.
QByteArray online_text(const tt::Fake_Message &m)
{
    return m.payload.left(m.payload.indexOf('\0'));
}

} // namespace

// Each test row gets its own window, fake controller and block types from init(). Traffic runs
// over a real socket, so the tests wait for an expected message, or pump the event loop for a
// while before claiming that nothing more was sent.
class Tst_Logic_Online : public QObject {
    Q_OBJECT
private:
    // init() fills these four and cleanup() empties them in an order of its own, which differs
    // from plain member destruction.
    std::unique_ptr<lt::Test_Blocks> m_types;
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<ot::Box_Watcher> m_boxes;
    std::unique_ptr<tt::Fake_Controller> m_fake;

    // Index in the form's container list; value() gives nullptr beyond its end.
    CZT_Logic_Control_Container *canvas(int i) { return m_w->form->containers().value(i); }
    // Connects to the fake; with accept the controller answers 11.
    bool connect_fake(bool accept);
    // The fixture's pages, a counting block on the first two, shown.
    void open_pages();
    QByteArray values_text(CZT_Logic_Control *b, double in, double out);

private slots:
    void init();
    void cleanup();
    void play_on_unmodified_data();
    void play_on_unmodified();
    void play_on_modified_renews_on_fourth_tick();
    void play_off();
    void block_records_by_guid_data();
    void block_records_by_guid();
    void unknown_guid_reaches_every_block();
    void first_match_in_walk_order();
    void before_login_nothing_changes();
    void login_dropped_with_connection();
    void hiding_stops_values();
    void caller_combo_asks_again();
    void screenshot_play_values();
};

void Tst_Logic_Online::init()
{
    // Settings stored by an earlier test or run would otherwise be seen by the new window.
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).clear();
    m_types.reset(new lt::Test_Blocks);
    // Has to be in place before any sync_pages() call, because the pages then contain records of
    // type 71.
    QVERIFY(register_logic_control_class(71, make_online_counting_block));
    m_w.reset(new Logic_Test_Window);
    m_w->resize(1100, 700);
    m_boxes.reset(new ot::Box_Watcher);
    m_fake.reset(new tt::Fake_Controller);
    // Listening comes before connect_fake(), which takes the address to connect to from this
    // object.
    QVERIFY(m_fake->listen());
    // The list is a global and would carry the ids of the previous test into this one.
    g_online_seen.clear();
}

void Tst_Logic_Online::cleanup()
{
    // The connection is closed while the window and the fake controller both still exist; only
    // then are they taken down, the window first.
    if (g_network_client)
        g_network_client->close_connection();
    m_boxes.reset();
    m_w.reset();
    m_fake.reset();
    // Withdraws the factory after the window is gone, so the registration does not outlast the
    // test that made it.
    register_logic_control_class(71, nullptr);
    m_types.reset();
}

// Returns true once the log-in request has reached the fake and, with accept, once the window also
// counts as logged in. Without accept the connection stays open but unanswered, which is the state
// the tests before log-in need.
bool Tst_Logic_Online::connect_fake(bool accept)
{
    // A second call in the same test must not inherit the accepting answer of the first;
    // login_dropped_with_connection() depends on this.
    m_fake->clear_script();
    if (accept)
        m_fake->on_message(zt_msg::k_login_workbench, zt_msg::k_login_ok);
    // The count runs on over all connections, so waiting for one more than before tells a
    // reconnect from the earlier connection.
    const int before = m_fake->accepted_count();
    ZT_Routes::_route route;
    route.m_str_name = "Test";
    route.m_str_ip = m_fake->host_port();
    if (!g_network_client->connect_to_target(&route))
        return false;
    if (!m_fake->wait_for_connections(before + 1) || !m_fake->wait_for_message(zt_msg::k_login_workbench))
        return false;
    return !accept || QTest::qWaitFor([&] { return m_w->is_logged_in(); }, 5000);
}

// The store is filled first and the form synchronised afterwards, so the containers are built from
// the complete pages.
void Tst_Logic_Online::open_pages()
{
    lt::fill_fixture(*g_project_store);
    for (int i = 0; i < 2; ++i) {
        ZT_LOGIC_Page &p = g_project_store->m_logic_pages[i];
        // Appended behind the fixture's own blocks, so indexes such as blocks()[0] or blocks()[5]
        // in the tests still mean fixture blocks.
        p.m_list_control.append(lt::block(71, 900, 500, p.m_str_guid, "Zähler"));
    }
    m_w->form->sync_pages(false);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
}

// Works on a copy of the record, so the block itself keeps its values until the message comes back
// from the fake. Every input gets the one value and every output the other; the GUID stays that of
// b and decides which block the text addresses.
QByteArray Tst_Logic_Online::values_text(CZT_Logic_Control *b, double in, double out)
{
    ZT_LOGIC_Control r = b->record();
    for (auto &pin : r.m_list_io_input)
        pin.m_value = in;
    for (auto &pin : r.m_list_io_output)
        pin.m_value = out;
    return r.online_values_text();
}

// Each row names a tab and the exact sequence of ids that switching Play on must send for it.
void Tst_Logic_Online::play_on_unmodified_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QList<quint32>>("ids");
    QTest::newRow("main programme") << 0 << (QList<quint32>() << 525);
    QTest::newRow("called sub-programme") << 2 << (QList<quint32>() << 527 << 525 << 526);
}

void Tst_Logic_Online::play_on_unmodified()
{
    QFETCH(int, tab);
    QFETCH(QList<quint32>, ids);
    open_pages();
    QVERIFY(connect_fake(true));
    m_w->form->tab_widget()->setCurrentIndex(tab);
    QVERIFY(!m_w->form->is_modified());
    // Showing the sub-programme asked for its values already.
    if (tab == 2)
        QVERIFY(m_fake->wait_for_message(526));
    // Lets the rest of the traffic from log-in and tab change arrive, so that it is gone with
    // clear_received() and not counted as a result of Play.
    tt::Fake_Controller::pump(100);
    m_fake->clear_received();
    m_w->sent.clear();
    m_w->set_play(true);
    QCOMPARE(m_w->uploads, 0);
    QVERIFY(m_fake->wait_for_count(ids.size()));
    // wait_for_count() returns when enough messages are there; the extra time lets a surplus one
    // arrive and fail the comparison.
    tt::Fake_Controller::pump(100);
    QCOMPARE(online_ids(m_fake->received()), ids);
    const QByteArray page = canvas(tab)->page().m_str_guid;
    QCOMPARE(online_text(m_fake->received(525).value(0)), page);
    if (tab == 2) {
        QCOMPARE(online_text(m_fake->received(527).value(0)), page);
        // 527 and 525 carry the GUID of the shown page, but 526 that of the calling block, here
        // the sixth block of the main programme.
        QCOMPARE(online_text(m_fake->received(526).value(0)), canvas(0)->blocks()[5]->record().m_str_guid);
    }
    // No renewal follows.
    QCOMPARE(m_w->form->renewal_countdown(), 0);
    // Five ticks go one past the fourth, on which a renewal would be due after a modified start.
    for (int i = 0; i < 5; ++i)
        m_w->form->tick(1000);
    tt::Fake_Controller::pump(100);
    QCOMPARE(m_fake->received().size(), ids.size());
}

void Tst_Logic_Online::play_on_modified_renews_on_fourth_tick()
{
    open_pages();
    QVERIFY(connect_fake(true));
    // A new block is enough to make the form count as modified, which is what leads to the upload
    // and the countdown.
    canvas(0)->create_new_block(50, 600, 400);
    QVERIFY(m_w->form->is_modified());
    m_fake->clear_received();
    m_w->set_play(true);
    QCOMPARE(m_w->uploads, 1);
    QCOMPARE(m_w->form->renewal_countdown(), 4);
    // Upload first, then the request.
    QVERIFY(m_fake->wait_for_message(525));
    QList<quint32> ids = online_ids(m_fake->received());
    QCOMPARE(ids.first(), 520u);
    // indexOf() finds the first 524, so this also rules out an earlier one: the upload starts with
    // 520 and ends with a single 524 directly before the request.
    QCOMPARE(ids.indexOf(524), ids.size() - 2);
    QCOMPARE(ids.last(), 525u);
    m_fake->clear_received();
    // 100 ms ticks never touch the countdown; three 1000 ms ticks send nothing.
    for (int i = 0; i < 20; ++i)
        m_w->form->tick(100);
    QCOMPARE(m_w->form->renewal_countdown(), 4);
    // Takes the countdown from 4 to 1, one step for each tick.
    for (int i = 0; i < 3; ++i)
        m_w->form->tick(1000);
    QCOMPARE(m_w->form->renewal_countdown(), 1);
    tt::Fake_Controller::pump(100);
    QCOMPARE(m_fake->count(527), 0);
    QCOMPARE(m_fake->count(525), 0);
    m_w->form->tick(1000);
    QCOMPARE(m_w->form->renewal_countdown(), 0);
    QVERIFY(m_fake->wait_for_message(525));
    QCOMPARE(online_ids(m_fake->received()), QList<quint32>() << 527 << 525);
    // The renewal's 527 has an empty text, a single NUL with size 1, unlike the 527 for a shown
    // sub-programme, which carries the page's GUID.
    QCOMPARE(m_fake->received(527).value(0).payload.left(1), QByteArray(1, '\0'));
    QCOMPARE(m_fake->received(527).value(0).header.size, 1u);
    QCOMPARE(online_text(m_fake->received(525).value(0)), canvas(0)->page().m_str_guid);
    // The countdown has reached 0 and does not start again, so a fifth tick leaves the count at
    // the two messages of the renewal.
    m_w->form->tick(1000);
    tt::Fake_Controller::pump(100);
    QCOMPARE(m_fake->received().size(), 2);
}

void Tst_Logic_Online::play_off()
{
    open_pages();
    QVERIFY(connect_fake(true));
    // Looked up by object name, so renaming the button in the form breaks this test at the next
    // check.
    QToolButton *add = m_w->form->findChild<QToolButton *>(QStringLiteral("m_toolButton_addPage"));
    QVERIFY(add);
    m_w->set_play(true);
    QVERIFY(m_fake->wait_for_message(525));
    tt::Fake_Controller::pump(100);
    // While Play is on, connecting, disconnecting and adding a page are all locked; the same three
    // are checked again after switching off.
    QVERIFY(!m_w->act_connect.isEnabled());
    QVERIFY(!m_w->act_disconnect.isEnabled());
    QVERIFY(!add->isEnabled());
    m_fake->clear_received();
    m_w->set_play(false);
    QVERIFY(m_fake->wait_for_message(527));
    QCOMPARE(m_fake->received(527).value(0).header.size, 1u);
    QVERIFY(m_w->act_connect.isEnabled());
    QVERIFY(m_w->act_disconnect.isEnabled());
    QVERIFY(add->isEnabled());
    tt::Fake_Controller::pump(100);
    // Switching off sends the one 527 and no new request for values.
    QCOMPARE(online_ids(m_fake->received()), QList<quint32>() << 527);
}

void Tst_Logic_Online::block_records_by_guid_data()
{
    QTest::addColumn<quint32>("id");
    QTest::newRow("528 values") << 528u;
    QTest::newRow("523 settings") << 523u;
    QTest::newRow("1523 settings") << 1523u;
}

// Sends one record for a block on the second page, which is not the current tab, and checks that
// it alone changes. 528 must bring over pin values; 523 and 1523 must bring over settings such as
// name and activity.
void Tst_Logic_Online::block_records_by_guid()
{
    QFETCH(quint32, id);
    open_pages();
    QVERIFY(connect_fake(true));
    // Setting the flag directly bypasses set_play() and the requests that come with it.
    m_w->m_play = true;
    m_w->form->set_show_values(true);
    CZT_Logic_Control *target = canvas(1)->blocks()[0]; // an AND block of the second page
    QCOMPARE(target->record().m_typ, 50);
    // One pin of each kind: the input is linked to a data point, the output holds a connection
    // name in its comment. Only the first has an entry to pass the value on to.
    target->record().m_list_io_input[0].io = ZT_Addr_Db(1, 0, 1, "Licht Flur", 1);
    target->record().m_list_io_output[0].io.m_str_comment = "_@ac_{online}";
    // Taken after the two pins were changed, so the final comparison shows that the incoming
    // record did not reach the project store.
    const QList<QByteArray> before = lt::project_logic_texts(*g_project_store);
    QList<QByteArray> others;
    for (CZT_Logic_Control_Container *c : m_w->form->containers())
        for (CZT_Logic_Control *b : c->blocks())
            if (b != target)
                others.append(b->record().serialize());
    QByteArray text;
    if (id == 528) {
        text = values_text(target, 1.0, 21.5);
    } else {
        // A copy with the same GUID, so the message finds the target, while name, activity and
        // parameter list differ from what the block holds now.
        ZT_LOGIC_Control r = target->record();
        r.m_str_name = "Vom Controller";
        r.m_activ = 0;
        r.m_list_param.resize(1);
        r.m_list_param[0].m_str_value = "42";
        text = r.serialize();
    }
    m_fake->send_message(id, tt::Fake_Controller::text(text));
    if (id == 528) {
        // Retries while the event loop runs, since the message still has to come through the
        // socket.
        QTRY_COMPARE(target->record().m_list_io_output[0].m_value, 21.5);
        for (const auto &pin : target->record().m_list_io_input)
            QCOMPARE(pin.m_value, 1.0);
        // A linked pin's entry takes the value; a connection keeps its name.
        ZT_Addr_Db linked = target->record().m_list_io_input[0].io;
        QCOMPARE(linked.get_value(), 1.0);
        QCOMPARE(target->record().m_list_io_output[0].io.m_str_comment, QByteArray("_@ac_{online}"));
    } else {
        QTRY_COMPARE(target->record().m_str_name, QByteArray("Vom Controller"));
        QCOMPARE(target->record().m_activ, 0);
    }
    // Only that block changed, and no block's on_message saw it.
    QList<QByteArray> now;
    for (CZT_Logic_Control_Container *c : m_w->form->containers())
        for (CZT_Logic_Control *b : c->blocks())
            if (b != target)
                now.append(b->record().serialize());
    QCOMPARE(now, others);
    // A record that found its block is used up there: the counting blocks must not have been
    // handed its id.
    QVERIFY(!g_online_seen.contains(id));
    QCOMPARE(lt::project_logic_texts(*g_project_store), before);
}

void Tst_Logic_Online::unknown_guid_reaches_every_block()
{
    open_pages();
    QVERIFY(connect_fake(true));
    const QList<QByteArray> before = [&] {
        QList<QByteArray> out;
        for (CZT_Logic_Control_Container *c : m_w->form->containers())
            for (CZT_Logic_Control *b : c->blocks())
                out.append(b->record().serialize());
        return out;
    }();
    g_online_seen.clear();
    // This record belongs to no page of the project, so no block can match its GUID.
    ZT_LOGIC_Control stranger = lt::block(50, 0, 0, "{page}");
    for (quint32 id : {528u, 523u, 1523u})
        m_fake->send_message(id, tt::Fake_Controller::text(stranger.serialize()));
    // Empty payload and no payload go to the blocks as well.
    m_fake->send_message(528, QByteArray());
    // Two counting blocks see four messages: three with the stranger's record and one empty 528,
    // which makes 8 entries.
    QTRY_COMPARE(g_online_seen.size(), 8);
    // The pairs show that one message reaches both blocks before the next is handled.
    QCOMPARE(g_online_seen, QList<unsigned int>() << 528 << 528 << 523 << 523 << 1523 << 1523 << 528 << 528);
    QList<QByteArray> after;
    for (CZT_Logic_Control_Container *c : m_w->form->containers())
        for (CZT_Logic_Control *b : c->blocks())
            after.append(b->record().serialize());
    QCOMPARE(after, before);
}

void Tst_Logic_Online::first_match_in_walk_order()
{
    // The same GUID on two pages: the first in tab order takes the values,
    // after the tabs are swapped the other one; a deleted block leaves it
    // to the next.
    ZT_LOGIC_Page a = lt::page("A", 0);
    ZT_LOGIC_Page b = lt::page("B", 0);
    ZT_LOGIC_Control twin = lt::block(50, 0, 0, a.m_str_guid);
    a.m_list_control << twin;
    // Only the parent page is changed; the copy keeps its GUID, and that is the duplicate this
    // test needs.
    twin.m_str_guid_parent_page = b.m_str_guid;
    // The twin stands second on page B behind another block, hence blocks()[1] below.
    b.m_list_control << lt::block(50, 0, 200, b.m_str_guid) << twin;
    g_project_store->m_logic_pages << a << b;
    m_w->form->sync_pages(false);
    QVERIFY(connect_fake(true));
    CZT_Logic_Control *first = canvas(0)->blocks()[0];
    CZT_Logic_Control *second = canvas(1)->blocks()[1];
    QCOMPARE(m_w->form->block_by_guid(twin.m_str_guid), first);
    // An empty GUID and an unknown one both give nullptr, not some block.
    QCOMPARE(m_w->form->block_by_guid(QByteArray()), nullptr);
    QCOMPARE(m_w->form->block_by_guid("{none}"), nullptr);
    m_fake->send_message(528, tt::Fake_Controller::text(values_text(first, 0.0, 7.0)));
    QTRY_COMPARE(first->record().m_list_io_output[0].m_value, 7.0);
    QCOMPARE(second->record().m_list_io_output[0].m_value, 0.0);
    m_w->form->tab_widget()->tabBar()->moveTab(0, 1);
    QCOMPARE(m_w->form->block_by_guid(twin.m_str_guid), second);
    // The text is built from first again, but as both twins share the GUID it now addresses
    // second, whose page has moved to the front.
    m_fake->send_message(528, tt::Fake_Controller::text(values_text(first, 0.0, 8.0)));
    QTRY_COMPARE(second->record().m_list_io_output[0].m_value, 8.0);
    QCOMPARE(first->record().m_list_io_output[0].m_value, 7.0);
    // Deleting the block: the index forgets it.
    delete second;
    QCOMPARE(m_w->form->block_by_guid(twin.m_str_guid), first);
    // A block changed in place is found by its new GUID.
    first->record().m_str_guid = "{renamed}";
    QCOMPARE(m_w->form->block_by_guid("{renamed}"), first);
    QCOMPARE(m_w->form->block_by_guid(twin.m_str_guid), nullptr);
}

void Tst_Logic_Online::before_login_nothing_changes()
{
    open_pages();
    QVERIFY(connect_fake(false));
    QVERIFY(!m_w->is_logged_in());
    CZT_Logic_Control *target = canvas(0)->blocks()[0];
    QCOMPARE(target->record().m_typ, 50);
    // Serialised beforehand, so one comparison at the end covers name, values and all else that
    // the text contains.
    const QByteArray record = target->record().serialize();
    ZT_LOGIC_Control changed = target->record();
    changed.m_str_name = "fremd";
    // Play is on, so the missing log-in is what remains to hold the messages back.
    m_w->m_play = true;
    m_w->sent.clear();
    m_fake->send_message(528, tt::Fake_Controller::text(values_text(target, 1.0, 1.0)));
    m_fake->send_message(523, tt::Fake_Controller::text(changed.serialize()));
    m_fake->send_message(1523, tt::Fake_Controller::text(changed.serialize()));
    m_fake->send_message(529, tt::Fake_Controller::text(target->record().m_str_guid + "#x"));
    m_fake->send_message(530, tt::Fake_Controller::text(target->record().m_str_guid + "#a#1"));
    m_fake->send_message(40, tt::Fake_Controller::text("GUI_CONTROL_SCRIPT::\ta\tb"));
    m_fake->send_message(35);
    // A message after them shows that they all arrived.
    m_fake->send_message(2000);
    // The connection delivers in order, so once 2000 has been seen the messages sent before it
    // have been handled too.
    QTRY_VERIFY(m_w->messages.contains(2000u));
    QCOMPARE(target->record().serialize(), record);
    // 35 itself reaches the blocks; it only does not count as an update.
    QCOMPARE(g_online_seen, QList<unsigned int>() << 35 << 35 << 2000 << 2000);
    QVERIFY(m_w->sent.isEmpty());
    // 35 did arrive, but without a log-in it must not switch the window to online.
    QVERIFY(!m_w->m_online);
}

void Tst_Logic_Online::login_dropped_with_connection()
{
    open_pages();
    QVERIFY(connect_fake(true));
    QVERIFY(m_w->is_logged_in());
    m_fake->drop_connections();
    // The client learns of the drop only through the event loop, so the log-in state is checked
    // after it has noticed.
    QTRY_VERIFY(!g_network_client->is_connected());
    QVERIFY(!m_w->is_logged_in());
    // The next connection without an accepted log-in changes nothing.
    QVERIFY(connect_fake(false));
    CZT_Logic_Control *target = canvas(0)->blocks()[0];
    m_fake->send_message(528, tt::Fake_Controller::text(values_text(target, 1.0, 1.0)));
    m_fake->send_message(2000);
    QTRY_VERIFY(m_w->messages.contains(2000u));
    // The message carried 1.0 for every output; 0.0 means that it was not applied.
    QCOMPARE(target->record().m_list_io_output[0].m_value, 0.0);
}

// Play is never switched on here: hiding the form sends the empty 527 for a logged-in connection
// all the same.
void Tst_Logic_Online::hiding_stops_values()
{
    open_pages();
    QVERIFY(connect_fake(true));
    m_fake->clear_received();
    m_w->form->hide();
    QVERIFY(m_fake->wait_for_message(527));
    QCOMPARE(m_fake->received(527).value(0).header.size, 1u);
}

// Gives the sub-programme a second caller, so that the combo box has something to choose, and
// checks that choosing it repeats the whole request with the new caller's GUID.
void Tst_Logic_Online::caller_combo_asks_again()
{
    lt::fill_fixture(*g_project_store);
    ZT_LOGIC_Page &second = g_project_store->m_logic_pages[1];
    ZT_LOGIC_Control call = lt::block(1000, 600, 500, second.m_str_guid, "Rollo Nord");
    // The parameters go in by position: first the name of the call, then the GUID of the called
    // page.
    for (const QByteArray &v : {QByteArray("Aufruf 2"), g_project_store->m_logic_pages[2].m_str_guid}) {
        ZT_LOGIC_Control::_param p;
        p.m_str_value = v;
        call.m_list_param.append(p);
    }
    // Must happen before sync_pages(), which is why this test fills the store itself and does not
    // use open_pages().
    second.m_list_control.append(call);
    m_w->form->sync_pages(false);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    QVERIFY(connect_fake(true));
    m_w->form->tab_widget()->setCurrentIndex(2);
    QCOMPARE(m_w->form->combo_up()->count(), 2);
    QVERIFY(m_fake->wait_for_message(526));
    tt::Fake_Controller::pump(100);
    // Showing the tab has already asked for the first caller's values; these messages are dropped
    // so that only those of the combo box are compared.
    m_fake->clear_received();
    m_w->form->combo_up()->setCurrentIndex(1);
    QCOMPARE(canvas(2)->caller_index(), 1);
    QVERIFY(m_fake->wait_for_message(526));
    tt::Fake_Controller::pump(100);
    QCOMPARE(online_ids(m_fake->received()), QList<quint32>() << 527 << 525 << 526);
    QCOMPARE(online_text(m_fake->received(526).value(0)), call.m_str_guid);
    // A negative index (an emptied combo) asks for nothing.
    m_fake->clear_received();
    // Called directly with -1; besides sending nothing, it must leave the chosen caller at 1.
    m_w->form->slot_combo_up_currentIndexChanged(-1);
    tt::Fake_Controller::pump(100);
    QVERIFY(m_fake->received().isEmpty());
    QCOMPARE(canvas(2)->caller_index(), 1);
}

// Fills the main page with differing values, so that the picture shows zero and non-zero inputs
// and a different output for each block.
void Tst_Logic_Online::screenshot_play_values()
{
    open_pages();
    QVERIFY(connect_fake(true));
    m_w->set_play(true);
    m_w->form->set_show_values(true);
    const QList<CZT_Logic_Control *> blocks = canvas(0)->blocks();
    for (int i = 0; i < blocks.size(); ++i)
        if (blocks[i]->record().m_typ == 50 || blocks[i]->record().m_typ == 100)
            m_fake->send_message(528, tt::Fake_Controller::text(values_text(blocks[i], i % 2, 12.5 + i)));
    // The picture is taken only after the first two blocks show their values, as the messages
    // arrive while the event loop runs.
    QTRY_COMPARE(blocks[0]->record().m_list_io_output[0].m_value, 12.5);
    QTRY_VERIFY(blocks[1]->record().m_list_io_output[0].m_value > 0.0);
    QVERIFY(ot::screenshot(m_w->form, QStringLiteral("logic_online/page_play_values")));
}

TARNO_TEST_MAIN(Tst_Logic_Online)
#include "tst_logic_online.moc"
