// The workbench window online against the fake controller on 127.0.0.1:
// log-in (direct and through the relay), the log-in answers, progress of a
// value update, command results, messages before the log-in, Login/Play
// with its address upload, the records the controller sends, the project
// comparison, the download of the controller's project, and the logic
// blocks' "Übernehmen", OK and "Abbrechen" with the 523 they send.
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "address/zt_dlg_dock_address.h"
#include "editor/zt_gui_main_form.h"
#include "logger/zt_logger_main_form.h"
#include "logic/basic/zt_logic_basic_blocks.h"
#include "logic/building/zt_logic_building_blocks.h"
#include "logic/devices/zt_logic_device_blocks.h"
#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_main_form.h"
#include "net/zt_dlg_bootproject.h"
#include "net/zt_dlg_connect_to_host.h"
#include "net/zt_dlg_password.h"
#include "net/zt_dlg_select_target.h"
#include "net/zt_dlg_target_info.h"
#include "net/zt_forgel_network_client.h"
#include "model/zt_msg_ids.h"
#include "project_test_host.h"
#include "shell/zt_dlg_settings.h"
#include "store/zt_project_store.h"
#include "support/fake_controller.h"
#include "support/online_test_util.h"
#include "support/other_program.h"
#include "support/test_registry.h"
#include "workbench/zt_dlg_project_open.h"
#include "workbench/zt_forgel_main_dev.h"
#include "workbench/zt_forgel_main_init_gui.h"

using tt::Fake_Controller;

namespace {

// A project's GUID tells the tests which project is open. fresh() writes k_guid into the local
// file and controller_project() writes k_other_guid, so a check of m_str_gud shows whether a
// download replaced the open project or left it alone.
const QByteArray k_guid = "{11111111-2222-3333-4444-555555555555}";
const QByteArray k_other_guid = "{aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee}";
// Base modification time in the local project. Tests express "older" and "newer" as offsets from
// it: k_stamp - 10 is older than the window's project, k_stamp + 10 newer, and + 77 or + 99 is a
// stamp the controller hands out when it has stored an upload.
constexpr qint64 k_stamp = 1600000000;

// Builds the text of a project record in which just the GUID and the stamp differ from a default
// ZT_Project. That is enough for the comparison tests, which look at those two values.
QByteArray project_text(const QByteArray &guid, qint64 stamp)
{
    ZT_Project p;
    p.m_str_gud = guid;
    p.m_tm_modified = stamp;
    return Fake_Controller::text(p.serialize());
}

// A file that cannot be opened gives an empty array, the same as an empty file. Two failed reads
// therefore compare equal, so a test that relies on "unchanged" has to know that the first read
// returned something.
QByteArray file_bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Payload of 26: the 255-byte name field, then the file.
QByteArray file_payload(const QByteArray &name, const QByteArray &content)
{
    // The name must fit the field: "anlage.ztp" has 10 bytes and gets 245 zeros behind it. With
    // more than 255 bytes there would be no padding and the content would start later than the
    // receiver expects.
    QByteArray field = name;
    field.append(QByteArray(255 - name.size(), '\0'));
    return field + content;
}

// The project file "controller.ztp" as the controller would send it: its
// own GUID, a page and a route of its own.
QByteArray controller_project(const QString &dir)
{
    const QString path = dir + QStringLiteral("/sent.ztp");
    // The same path is used for each call, so the file of an earlier call goes first; otherwise
    // its page and route would be loaded again and a second page appended to them.
    QFile::remove(path);
    {
        // The store lives in a scope of its own, so it has saved, closed and been destroyed before
        // file_bytes() reads the result. Reading while it is still open could miss what it has yet
        // to write.
        ZT_Project_Store s;
        if (!s.load(path.toUtf8()))
            return QByteArray();
        s.create_tables();
        s.m_project.m_str_gud = k_other_guid;
        s.m_project.m_tm_modified = k_stamp + 50;
        ZT_GUI_Page page;
        page.m_str_guid = "{00000000-0000-4000-8000-0000000000c1}";
        page.m_str_caption = "Vom Server";
        s.m_gui_pages.append(page);
        // This route differs from the one fresh() writes. When a test finds the local routes after
        // a download, they must have been carried over into the new file, since the sent file did
        // not contain them.
        ZT_Routes::_route r;
        r.m_str_ip = "10.9.9.9";
        r.m_str_name = "fremd";
        s.m_routes.m_list_route = {r};
        s.save(false, true);
        s.close_project();
    }
    return file_bytes(path);
}

// The ids of the window's own commands, log-in and uploads as received;
// the hardware pages' status polls, which run on their own timer, are left
// out.
QList<quint32> ids(const Fake_Controller &fake)
{
    // The filter lets tests compare whole sequences with QCOMPARE. Ids outside the set do not show
    // up here: the logger upload (550 to 555) and the logic block's 523 have to be counted through
    // the fake itself. An id that a new test wants to see in a sequence must be added.
    static const QSet<quint32> watched = {7,   8,   10,  17,  19,  25,  31,  33,  62,  63,
                                          103, 305, 500, 501, 502, 503, 504, 650, 1001};
    QList<quint32> out;
    // Walks the log in the order of arrival, so the result proves the order of the messages as
    // well as their number.
    for (const tt::Fake_Message &m : fake.received())
        if (watched.contains(m.id()))
            out.append(m.id());
    return out;
}

// Returns the first visible message box among the top-level widgets, or null. The caller does not
// own it and should look it up again after closing it, since the next call may find another box or
// none.
QMessageBox *visible_box()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w))
            if (box->isVisible())
                return box;
    return nullptr;
}

// Polls for a box with buttons of its own: records its text and clicks the
// button of the next queued caption (none queued: closes it).
class Button_Clicker : public QObject {
public:
    // A timer does the polling because a modal box runs its own event loop: the test function
    // stands still at that point, while timers go on firing inside that loop and can reach the
    // box.
    Button_Clicker()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            QMessageBox *box = visible_box();
            // Three buttons identify the questions this class answers. Plain result boxes with
            // other button counts pass by untouched, so a test can run this beside visible_box()
            // checks.
            if (!box || box->buttons().size() != 3)
                return;
            texts << box->text();
            // A queued empty caption has the same effect as an empty queue: no button matches and
            // the box is rejected. Tests use this when a data row expects no box and its button
            // column is empty.
            const QString want = captions.isEmpty() ? QString() : captions.takeFirst();
            for (QAbstractButton *b : box->buttons())
                if (b->text() == want) {
                    b->click();
                    return;
                }
            // Reached when no button carries the wanted caption. Rejecting keeps a modal box from
            // blocking the test; a mistyped caption then shows up as a cancelled question rather
            // than as a hang.
            box->reject();
        });
        m_timer.start();
    }
    // Captions are used up from the front, one for each box. The texts list grows by one entry per
    // box handled, so its size tells how many questions appeared.
    QStringList captions;
    QStringList texts;

private:
    QTimer m_timer;
};

// Polls for a text prompt: records "title|label|proposal" and cancels it
// with Escape, as the user does.
class Prompt_Escaper : public QObject {
public:
    Prompt_Escaper()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *prompt = qobject_cast<QInputDialog *>(w);
                if (!prompt || !prompt->isVisible())
                    continue;
                // All three parts go into one string, so a single comparison covers the title, the
                // label and the proposed name, for example "Datei speichern|Name:|Haus".
                prompts << prompt->windowTitle() + QLatin1Char('|') + prompt->labelText() + QLatin1Char('|') +
                               prompt->textValue();
                // The key goes to the widget that has the focus inside the prompt, as a real key
                // press would, and to the prompt itself when nothing in it has the focus.
                QTest::keyClick(prompt->focusWidget() ? prompt->focusWidget() : prompt, Qt::Key_Escape);
                // One prompt per tick. Closing it can destroy widgets, and the list being walked
                // holds plain pointers, so the walk must not go on after the key.
                return;
            }
        });
        m_timer.start();
    }
    QStringList prompts;

private:
    QTimer m_timer;
};

} // namespace

// The window with its questions answered from a queue; counts telegrams.
class Online_Dev : public CZT_Forgel_Main_Dev {
public:
    // The window has no parent. Both overrides below replace message boxes with lists, so
    // questions and notices that pass through ask() and notice() open nothing and cannot block a
    // test.
    explicit Online_Dev(ZT_Project_Host *host) : CZT_Forgel_Main_Dev(nullptr, host) {}
    QStringList asked, notices;
    // Answers are taken from the front in the order the questions come. A test that queues more
    // than it needs leaves them for later questions until cleanup() empties the list.
    QList<QMessageBox::StandardButton> answers;
    // Runs while the question is pending, before the answer is taken. Tests use this moment to
    // change, lock or read the project file exactly between the window's question and what it does
    // with the reply.
    std::function<void(const QString &)> on_ask;
    // A running total that is not set back between tests. Compare against a value saved
    // beforehand, as in "seen + 1", not against an absolute number.
    int telegrams = 0;
    void on_telegram(ZT_Addr_Tgm tgm) override
    {
        // Counts calls of the virtual method, so the replay that Login/Play makes over the address
        // tree is included along with telegrams from the network. The base method still does the
        // real work.
        ++telegrams;
        CZT_Forgel_Main_Dev::on_telegram(tgm);
    }

protected:
    QMessageBox::StandardButton ask(const QString &text, QMessageBox::StandardButtons) override
    {
        asked << text;
        if (on_ask)
            on_ask(text);
        // With no answer queued the reply is No, so an unexpected question cannot overwrite or
        // send anything; it shows up in asked instead.
        return answers.isEmpty() ? QMessageBox::No : answers.takeFirst();
    }
    void notice(const QString &text) override { notices << text; }
};

// One window, one host and one fake controller serve the whole run. init() brings a project into a
// known state before each data row, the tests drive the window and script the fake, and cleanup()
// cuts the connection and empties the queues. Helpers that return bool leave the verdict to the
// caller's QVERIFY.
class Tst_Workbench_Online : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void login_direct_and_relay_data();
    void login_direct_and_relay();
    void login_answer_with_target_dialog_data();
    void login_answer_with_target_dialog();
    void version_check_data();
    void version_check();
    void target_choice_saves_routes_only();
    void target_choice_not_stored_data();
    void target_choice_not_stored();
    void refused_twice_prompts_once();
    void update_progress();
    void command_results();
    void relay_not_registered();
    void disconnect_order();
    void messages_before_login_ignored_data();
    void messages_before_login_ignored();
    void telegrams_arrive_while_box_open();
    void file_transfer_unasked_data();
    void file_transfer_unasked();
    void play_data();
    void play();
    void play_drop_keeps_mark();
    void play_uploads_logger_edits();
    void logic_host_follows_window();
    void logic_apply_rule_data();
    void logic_apply_rule();
    void settings_records_data();
    void settings_records();
    void address_records();
    void page_and_logger_records();
    void comparison_data();
    void comparison();
    void download_names_data();
    void download_names();
    void download_no_keeps_project();
    void download_keeps_routes();
    void download_takes_the_files_routes_data();
    void download_takes_the_files_routes();
    void damaged_download_keeps_old_project();
    void download_stops_when_the_open_project_cannot_be_saved();
    void save_over_another_windows_change_data();
    void save_over_another_windows_change();
    void download_proposes_the_file_name_as_it_is();
    void commands_save_as_ctrl_s_does_data();
    void commands_save_as_ctrl_s_does();
    void commands();
    void menu_bootproject_and_sysinfo();
    void bootproject_upload_clears_marks();
    void bootproject_stamp_keeps_a_change_made_meanwhile();
    void screenshots_data();
    void screenshots();

private:
    // The project written anew with one address and one route to the fake
    // (relay: through the relay), opened, the fake's log emptied.
    void fresh(bool relay = false);
    bool connect_only();
    bool login();
    // The status bar's target button clicked; while the target dialog runs,
    // the row clicked (in the name column) and, with a name, that name typed
    // into it (F2, the name, Return); then OK clicked.
    void choose_target(int row, const QString &name = QString());

    QTemporaryDir *m_dir = nullptr;
    Project_Test_Host *m_host = nullptr;
    Fake_Controller *m_fake = nullptr;
    Online_Dev *m_w = nullptr;
    // Path of the project file that fresh() replaces by a copy of a template. Tests that open
    // another file have to return to this one, since later tests may go on with whatever project
    // is open.
    QString m_path;
    // Paths of the two template files. Empty means not written yet; fresh() fills the one it needs
    // on first use.
    QString m_template_direct;
    QString m_template_relay;
    bool m_open_relay = true; // none opened yet counts as another route
};

// Creates the shared objects in the order they depend on each other: the directory, the host on
// it, the settings, the fake controller, then the window. The settings are cleared, written and
// synced before the window exists, so values from an earlier run cannot reach it.
void Tst_Workbench_Online::initTestCase()
{
    m_dir = new QTemporaryDir;
    m_host = new Project_Test_Host(m_dir->path());
    for (const char *app : {"Global", "Common"})
        QSettings(QStringLiteral("tarnovalis-V2"), QLatin1String(app)).clear();
    QSettings s(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
    s.setValue(QStringLiteral("m_str_working_dir__"), m_host->working);
    s.setValue(QStringLiteral("m_check_version_"), 0);
    s.sync();
    m_fake = new Fake_Controller;
    QVERIFY(m_fake->listen());
    // The working directory is joined without a separator here and elsewhere in the tests, so
    // m_host->working has to end with one.
    m_path = m_host->working + QStringLiteral("Haus.ztp");
    // Should the project-open dialog come up while the window is constructed, it is closed with
    // result 0 and no project is chosen. The hook is taken out right after, so later dialogs are
    // not affected.
    m_host->fill_dialog = [](QDialog *dlg) {
        if (qobject_cast<CZT_Dlg_Project_Open *>(dlg))
            dlg->done(0);
    };
    m_w = new Online_Dev(m_host);
    m_host->fill_dialog = nullptr;
    m_w->resize(1100, 700);
    m_w->show();
}

// Tears down against the order of creation. The connection closes first, while both ends still
// exist; the window goes before the host it was built on, and the temporary directory goes last
// because its destructor removes the files.
void Tst_Workbench_Online::cleanupTestCase()
{
    g_network_client->close_connection();
    delete m_w;
    delete m_fake;
    delete m_host;
    delete m_dir;
}

// Runs before each data row. A row of a light test gets whatever project the previous row left
// open and merely has the mark, the version and the fake's log reset; any other test pays for a
// newly copied file. A test that changes the project must therefore stay out of the list.
void Tst_Workbench_Online::init()
{
    // Tests that leave the project file and its records as they found
    // them share one opened copy.
    static const QSet<QByteArray> light = {"login_answer_with_target_dialog", "version_check",
                                           "refused_twice_prompts_once", "update_progress", "command_results",
                                           "disconnect_order", "messages_before_login_ignored",
                                           "telegrams_arrive_while_box_open", "settings_records", "commands"};
    // The relay flag forces a fresh copy even for a light test, because a project with the relay
    // route would make its plain log-in go the other way. The flag starts as true, so the first
    // test opens a project as well.
    if (m_open_relay || !light.contains(QTest::currentTestFunction())) {
        fresh();
        return;
    }
    m_w->set_modified(false);
    // Several tests replace the system information with another version. Setting it back keeps the
    // version-dependent behaviour of the log-in the same from test to test.
    g_project_store->m_sysinfo.m_str_version = "2.00007";
    m_fake->clear_received();
}

// Runs after each data row, also after a failed one. Both ends must have seen the disconnect
// before the script is cleared, otherwise a late connection of this test could be counted in the
// next.
void Tst_Workbench_Online::cleanup()
{
    m_w->online().logout();
    QTRY_VERIFY(!g_network_client->is_connected());
    QTRY_VERIFY(m_fake->wait_for_no_connection());
    m_fake->clear_script();
    m_fake->set_relay(false);
    // Closes boxes that a test left open, one at a time; done() hides the box, so the next lookup
    // finds another one or ends the loop.
    while (QMessageBox *box = visible_box())
        box->done(0);
    // Leftover answers or a leftover hook would act on the next test's questions. The hook in
    // particular holds references to local variables of a test that has returned.
    m_w->asked.clear();
    m_w->notices.clear();
    m_w->answers.clear();
    m_w->on_ask = nullptr;
}

// Logs out, builds the route, makes sure the template for that kind of route exists, and then
// swaps the open project for a copy of it. A failing QVERIFY in here returns from this helper
// alone, and a test that called it would go on.
void Tst_Workbench_Online::fresh(bool relay)
{
    m_w->online().logout();
    ZT_Routes::_route r;
    r.m_str_name = "controller";
    r.m_str_user = "anna";
    r.m_str_passwd_md5 = "0123456789abcdef0123456789abcdef";
    // Through the relay the address field holds the controller's serial and the relay's own host
    // and port go into m_str_dns_vpn. Directly, the address field holds the host and port. The
    // fake plays both parts, so both use the same port.
    if (relay) {
        r.m_use_zt_dns_svr = 1;
        r.m_str_ip = "serial-4711";
        r.m_str_dns_vpn = m_fake->host_port();
    } else {
        r.m_str_ip = m_fake->host_port();
    }
    // Written once per route kind, then copied.
    m_open_relay = relay;
    // A reference, so assigning the path below also stores it in the member and the next call
    // skips the building. The route stays valid for the whole run because the fake listens once,
    // in initTestCase().
    QString &made = relay ? m_template_relay : m_template_direct;
    if (made.isEmpty()) {
        made = m_dir->path() + (relay ? QStringLiteral("/relay.ztp") : QStringLiteral("/direct.ztp"));
        ZT_Project_Store s;
        QVERIFY(s.load(made.toUtf8()));
        s.create_tables();
        s.m_project.m_str_name = "Haus";
        s.m_project.m_str_gud = k_guid;
        s.m_project.m_tm_modified = k_stamp;
        // Two addresses in one middle group of one main group. Tests rely on these numbers: the
        // replay adds 2 telegrams, an upload has one 501, one 502 and two 503, and 1/1/2 serves as
        // proof that the old project is still loaded.
        s.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1, 1, 1, "Licht", 1));
        s.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1, 1, 2, "Dimmer", 5));
        s.m_routes.m_list_route = {r};
        QVERIFY(s.save(false, true));
        s.close_project();
    }
    // Without the mark there are no unsaved changes, so closing the old project has nothing to ask
    // about.
    m_w->set_modified(false);
    QVERIFY(m_w->project().close());
    // QFile::copy() does not overwrite an existing file, so the old copy has to go first.
    QFile::remove(m_path);
    QVERIFY(QFile::copy(made, m_path));
    m_w->set_modified(false);
    QVERIFY(m_w->project().open(m_path));
    // Questions from closing and opening are dropped, and the fake's log is emptied below, so a
    // test sees just what it causes itself.
    m_w->asked.clear();
    g_project_store->m_sysinfo.m_str_version = "2.00007";
    m_fake->clear_received();
}

// Starts a log-in and stops when the controller has received it. No answer is sent, so the window
// is connected but not logged in, the state needed to test refusals and early messages. Emptying
// the log first keeps an earlier log-in message from satisfying the wait.
bool Tst_Workbench_Online::connect_only()
{
    m_fake->clear_received();
    m_w->online().login();
    return m_fake->wait_for_message(zt_msg::k_login_workbench);
}

// Completes the log-in: after the positive answer the window sends 305, and waiting for that
// proves the answer was handled. This does not work while the target dialog is open, because then
// no 305 follows. The log still holds the log-in messages afterwards; tests that compare sequences
// clear it.
bool Tst_Workbench_Online::login()
{
    if (!connect_only())
        return false;
    m_fake->send_message(zt_msg::k_login_ok);
    return m_fake->wait_for_message(305) && m_w->online().logged_in();
}

// ---- Log-in ----

void Tst_Workbench_Online::login_direct_and_relay_data()
{
    QTest::addColumn<bool>("relay");
    QTest::addColumn<QList<quint32>>("sent");
    QTest::newRow("direct") << false << QList<quint32>{10};
    // Through the relay 1001 goes out first and 10 follows once the relay has agreed; directly
    // there is just the 10.
    QTest::newRow("relay") << true << QList<quint32>{1001, 10};
}

void Tst_Workbench_Online::login_direct_and_relay()
{
    QFETCH(bool, relay);
    QFETCH(QList<quint32>, sent);
    // init() has opened the direct project already; this replaces it by the route kind of the row
    // and records the kind, so the test after a relay row gets a new copy.
    fresh(relay);
    m_fake->set_relay(relay);
    m_w->online().login();
    QVERIFY(m_fake->wait_for_message(10));
    QCOMPARE(ids(*m_fake), sent);
    // Both log-in messages carry the same payload, the default route as text with one terminating
    // zero byte. The relay therefore gets the same user and password hash as the controller.
    const QByteArray route = g_project_store->m_routes.get_default_route()->serialize() + QByteArray(1, '\0');
    for (const tt::Fake_Message &m : m_fake->received(10) + m_fake->received(1001))
        QCOMPARE(m.payload, route);
    CZT_Forgel_Main_Init_Gui *g = m_w->init_gui();
    // No log-in answer has been sent at this point. The checked action, the enabled system
    // information and "(ONLINE)" on the button thus follow from the connection, not from an
    // accepted log-in.
    QVERIFY(g->m_action_online_login->isChecked());
    QVERIFY(g->m_action_online_sysinfo->isEnabled());
    QCOMPARE(g->m_button_target->text(),
             QString::fromUtf8(g_project_store->m_routes.get_default_route()->m_str_ip) + QStringLiteral(" (ONLINE)"));
    if (relay) {
        QCOMPARE(m_w->views().progress->value(), 5);
        QCOMPARE(m_w->views().progress->labelText(), QStringLiteral("Verbindung Ok, warte auf Login..."));
    }
}

// The label depends on the version known when the answer arrives: 2.0 and 3.0 change it, 1.99 and
// an empty version do not. There is no upper limit in this check; a version that is too new is
// dealt with when 30 arrives.
void Tst_Workbench_Online::login_answer_with_target_dialog_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<bool>("label");
    QTest::newRow("2.0") << QByteArray("2.0") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("1.99") << QByteArray("1.99") << false;
    QTest::newRow("3.0") << QByteArray("3.0") << true;
}

// 11 while the target dialog is open: no 305; the label by the version.
void Tst_Workbench_Online::login_answer_with_target_dialog()
{
    QFETCH(QByteArray, version);
    QFETCH(bool, label);
    QVERIFY(connect_only());
    // Written straight into the store, since no 30 is sent here. The known label and the value 0
    // below make it visible whether the answer touched the progress dialog.
    g_project_store->m_sysinfo.m_str_version = version;
    m_w->views().progress->setLabelText(QStringLiteral("vorher"));
    m_w->views().progress->setValue(0);
    bool ran = false;
    // select_target() does not return until its dialog closes, so the steps are queued beforehand
    // and run inside the dialog's own event loop. The last step rejects the dialog, which lets the
    // call return.
    QTimer::singleShot(0, this, [&] {
        m_fake->send_message(zt_msg::k_login_ok);
        // Waits at most 250 times 20 ms, about 5 seconds, for the log-in. A plain loop is used
        // because a failing QTRY macro would leave the lambda before the dialog is rejected, and
        // select_target() would not come back.
        for (int i = 0; i < 250 && !m_w->online().logged_in(); ++i)
            QTest::qWait(20);
        m_fake->send_message(zt_msg::k_online_confirm);
        m_fake->pump(100);
        ran = true;
        m_w->online().target_dialog()->reject();
    });
    m_w->online().select_target();
    QVERIFY(ran);
    QVERIFY(m_w->online().logged_in());
    QCOMPARE(m_fake->count(305), 0);
    QCOMPARE(m_w->views().progress->labelText(),
             label ? QStringLiteral("Verbindung Ok, Empfange Daten...") : QStringLiteral("vorher"));
    QCOMPARE(m_w->views().progress->value(), label ? 10 : 0);
    QVERIFY(m_w->m_online);
}

// Each row gives the version sent and what follows: whether the connection stays, whether
// Login/Play stays enabled, and the start of the warning. Below 2.0 or empty the window stays
// connected without Login/Play; 3.0 cuts the connection but leaves the action enabled.
void Tst_Workbench_Online::version_check_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<bool>("stays");
    QTest::addColumn<bool>("play");
    QTest::addColumn<QString>("box");
    const QString older = QStringLiteral("Vorsicht: Server ist unter Version 2.0, Projekt einspielen nicht möglich!");
    const QString newer =
        QStringLiteral("Vorsicht: Server hat eine höhere Version als tarnovalis Forgel, Verbindung nicht möglich!");
    QTest::newRow("2.00007") << QByteArray("2.00007") << true << true << QString();
    QTest::newRow("2.0") << QByteArray("2.0") << true << true << QString();
    QTest::newRow("1.99") << QByteArray("1.99") << true << false << older;
    QTest::newRow("empty") << QByteArray() << true << false << older;
    QTest::newRow("3.0") << QByteArray("3.0") << false << true << newer;
}

// 30 replaces the system information and checks the version; its box
// opens without a loop of its own.
void Tst_Workbench_Online::version_check()
{
    QFETCH(QByteArray, version);
    QFETCH(bool, stays);
    QFETCH(bool, play);
    QFETCH(QString, box);
    QVERIFY(m_w->online().connect_dialog()->isHidden());
    QVERIFY(connect_only());
    QVERIFY(m_w->online().connect_dialog()->isVisible());
    // The connect dialog is followed through its life: hidden before the log-in, visible while
    // waiting for the answer, hidden again with result 0 after it.
    m_fake->send_message(zt_msg::k_login_ok);
    QVERIFY(m_fake->wait_for_message(305));
    // The log-in answer ends the connect dialog.
    QVERIFY(m_w->online().connect_dialog()->isHidden());
    QCOMPARE(m_w->online().connect_dialog()->result(), 0);
    ZT_SysInfo info;
    info.m_str_version = version;
    info.m_str_version_build = "01.02.2023";
    m_fake->send_message(zt_msg::k_sysinfo, Fake_Controller::text(info.serialize()));
    // In the staying case a wrong disconnect could come a moment later, so the test waits for the
    // new version to be stored and then gives the window another 100 ms before it checks the
    // connection.
    if (stays) {
        m_fake->send_message(zt_msg::k_values_request);
        QTRY_COMPARE(g_project_store->m_sysinfo.m_str_version, version);
        m_fake->pump(100);
        QVERIFY(g_network_client->is_connected());
    } else {
        QTRY_VERIFY(!g_network_client->is_connected());
        QVERIFY(!m_w->init_gui()->m_action_online_login->isChecked());
    }
    QCOMPARE(m_w->init_gui()->m_action_online_play->isEnabled(), play);
    // The boot project needs both conditions. The row "3.0" shows why: Login/Play stays enabled
    // there, but the connection is gone and the boot-project action is off.
    QCOMPARE(m_w->init_gui()->m_action_online_bootproject->isEnabled(), play && stays);
    if (box.isEmpty()) {
        m_fake->pump(50);
        QVERIFY(!visible_box());
        return;
    }
    QTRY_VERIFY(visible_box());
    QMessageBox *shown = visible_box();
    // Compares the beginning of the text. For the empty version the remote line has nothing
    // between "Remote: " and the build, which the concatenation reproduces.
    QVERIFY(shown->text().startsWith(box + QStringLiteral("\n\nLokal: 2.00007 (Build: 06.04.2022)\nRemote: ") +
                                     QString::fromLatin1(version) + QStringLiteral(" (Build: 01.02.2023)")));
    QCOMPARE(shown->icon(), QMessageBox::Critical);
}

// Plays the user at the target dialog. The click on the button blocks until the dialog is closed,
// so everything done inside it is queued first. The checks come last, and a failure there returns
// to the caller, which goes on.
void Tst_Workbench_Online::choose_target(int row, const QString &name)
{
    bool chosen = false;
    QTimer::singleShot(0, this, [&] {
        CZT_Dlg_Select_Target *dlg = m_w->online().target_dialog();
        auto *tree = dlg->findChild<QTreeWidget *>();
        QTreeWidgetItem *item = tree->topLevelItem(row);
        // The click must land in the name column of the wanted row: x is the middle of column 0 in
        // viewport coordinates, y the middle of the row's rectangle.
        const QPoint in_name(tree->header()->sectionViewportPosition(0) + tree->columnWidth(0) / 2,
                             tree->visualItemRect(item).center().y());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, in_name);
        if (!name.isEmpty()) {
            QTest::keyClick(tree, Qt::Key_F2);
            auto *editor = tree->viewport()->findChild<QLineEdit *>();
            if (editor) {
                // Selecting everything first makes the typed name replace the old one instead of
                // being added to it.
                QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(editor, name);
                QTest::keyClick(editor, Qt::Key_Return);
                // The delegate takes the text once the key has been handled.
                (void)QTest::qWaitFor([&] { return item->text(0) == name; });
            }
        }
        // Evaluated before OK is clicked, because accepting may change or empty the tree and the
        // item pointer could then be invalid.
        chosen = tree->currentItem() == item && (name.isEmpty() || item->text(0) == name);
        QTest::mouseClick(dlg->findChild<QPushButton *>(QStringLiteral("m_pushButton_Ok")), Qt::LeftButton);
        // A way out in case OK did not close the dialog: without it the click that opened it would
        // not return and the whole run would hang.
        if (dlg->isVisible())
            dlg->reject();
    });
    QTest::mouseClick(m_w->init_gui()->m_button_target, Qt::LeftButton);
    QVERIFY(chosen);
}

// Accepting the target choice disconnects and stores what the user changed
// in the routes alone, on the routes as the file holds them: another
// program's route, stored meanwhile, stays.
void Tst_Workbench_Online::target_choice_saves_routes_only()
{
    QVERIFY(login());
    // The second route goes into the file behind the window's back, while its memory still has one
    // route. Writing the routes from memory would lose it, so the two stored routes below prove
    // that the file was read again.
    ZT_Routes theirs(tt::row_text(m_path, "ZT_ROUTES"));
    ZT_Routes::_route other;
    other.m_str_name = "anderes Programm";
    other.m_str_ip = "192.0.2.77";
    theirs.m_list_route.append(other);
    QVERIFY(tt::write_row_text(m_path, "ZT_ROUTES", theirs.serialize()));
    // This change exists in memory alone. The empty comment read back from the file proves that
    // choosing a target does not save the rest of the project.
    g_project_store->m_project.m_str_comment = "nicht gespeichert";
    choose_target(0, QStringLiteral("neu gewaehlt"));
    QTRY_VERIFY(!g_network_client->is_connected());
    // The button shows the bare address here, without "(ONLINE)" or "(OFFLINE)"; a plain log-out
    // adds the latter.
    QCOMPARE(m_w->init_gui()->m_button_target->text(), QString::fromUtf8(m_fake->host_port()));
    QCOMPARE(read_project(m_path).m_str_comment, QByteArray());
    const ZT_Routes stored(tt::row_text(m_path, "ZT_ROUTES"));
    QCOMPARE(stored.m_list_route.size(), 2);
    QCOMPARE(stored.m_list_route.at(0).m_str_name, QByteArray("neu gewaehlt"));
    QCOMPARE(stored.m_list_route.at(0).m_str_ip, m_fake->host_port());
    QCOMPARE(stored.m_list_route.at(1).m_str_name, QByteArray("anderes Programm"));
    QCOMPARE(stored.m_route_default, 0u);
    QCOMPARE(g_project_store->m_routes.serialize(), tt::row_text(m_path, "ZT_ROUTES"));
}

void Tst_Workbench_Online::target_choice_not_stored_data()
{
    QTest::addColumn<bool>("locked");
    QTest::newRow("lock held past the wait") << true;
    QTest::newRow("routes table gone") << false;
}

// The user chooses the other route and the routes cannot be written: the
// box says why, and nothing acts as if the choice were stored: the routes in
// memory, the button, the connection and the file stay as they were.
void Tst_Workbench_Online::target_choice_not_stored()
{
    QFETCH(bool, locked);
    // A second listener behind the other route. If the window acted on the choice that was not
    // stored, it would connect here, and the last check of the test would see it.
    Fake_Controller second;
    QVERIFY(second.listen());
    ZT_Routes::_route zweite;
    zweite.m_str_name = "zweite";
    zweite.m_str_ip = second.host_port();
    QVERIFY(g_project_store->save_route_change([&](ZT_Routes &r) { r.m_list_route.append(zweite); }));
    QVERIFY(login());
    // Taken after the second route was stored and the log-in was done, so it describes the state
    // that has to survive the failed write.
    const QByteArray memory_before = g_project_store->m_routes.serialize();
    const QString button_before = m_w->init_gui()->m_button_target->text();
    tt::File_Lock_Holder other;
    QVERIFY(tt::spoil_routes(other, m_path, locked));
    // Read after spoiling, because dropping the table changes the file too. The comparison is
    // about what the window writes, not about the preparation.
    const QByteArray file_before = file_bytes(m_path);
    ot::Box_Watcher boxes;
    choose_target(1);
    QTRY_COMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.texts.first(), QStringLiteral("Die Route konnte nicht gespeichert werden.\n") + tt::spoiled_routes_reason(locked));
    QCOMPARE(boxes.titles.first(), QStringLiteral("tarnovalis"));
    QCOMPARE(boxes.icons.first(), QMessageBox::Critical);
    // The other holder finishes first, so the file can be read and compared without its lock.
    // committed() confirms that the holder's own transaction went through.
    if (locked) {
        other.release();
        QVERIFY(other.committed());
    }
    QCOMPARE(file_bytes(m_path), file_before);
    QCOMPARE(g_project_store->m_routes.serialize(), memory_before);
    QCOMPARE(g_project_store->m_routes.m_route_default, 0u);
    QCOMPARE(m_w->init_gui()->m_button_target->text(), button_before);
    QVERIFY(g_network_client->is_connected());
    QVERIFY(m_w->online().logged_in());
    // Waits the full second in the good case, since the absence of a connection can only be shown
    // by giving it time to come.
    QVERIFY(!second.wait_for_connections(1, 1000));
}

// Sends two refusals in a row, so the second is already on its way while the first has its prompt
// open. One prompt and one error box are expected, and the connection ends once the prompt is
// rejected.
void Tst_Workbench_Online::refused_twice_prompts_once()
{
    QVERIFY(connect_only());
    ot::Box_Watcher watcher;
    int prompts = 0;
    // Returning true tells the watcher that the dialog has been dealt with; false leaves it to the
    // watcher's normal handling, which records the text of the error box.
    watcher.dialog_handler = [&](QWidget *w) {
        if (auto *dlg = qobject_cast<CZT_Dlg_Password *>(w)) {
            ++prompts;
            dlg->reject();
            return true;
        }
        return false;
    };
    m_fake->send_message(zt_msg::k_login_refused);
    m_fake->send_message(zt_msg::k_login_refused);
    QTRY_COMPARE(prompts, 1);
    QTRY_VERIFY(!g_network_client->is_connected());
    // Gives a second prompt, had the window queued one, time to appear before the number is
    // checked again.
    m_fake->pump(200);
    QCOMPARE(prompts, 1);
    QCOMPARE(watcher.texts, QStringList{QStringLiteral("Authentifizierungsfehler")});
    // After the prompt closed a new refusal prompts again.
    QVERIFY(connect_only());
    m_fake->send_message(zt_msg::k_login_refused);
    QTRY_COMPARE(prompts, 2);
}

void Tst_Workbench_Online::update_progress()
{
    QVERIFY(login());
    QByteArray count(4, '\0');
    // The announced number is a 4-byte value with the lowest byte first: 200 in byte 0 and zeros
    // behind it. The cast is needed because 200 does not fit a signed char.
    count[0] = char(200);
    m_fake->send_message(zt_msg::k_update_running, count);
    QTRY_COMPARE(m_w->online().telegrams_expected(), 200);
    QCOMPARE(m_w->views().progress->labelText(), QStringLiteral("Aktualisierung..."));
    QCOMPARE(m_w->views().progress->value(), 10);
    QVERIFY(m_w->views().progress->isVisible());
    for (int i = 0; i < 100; ++i)
        m_fake->send_message(zt_msg::k_telegram, Fake_Controller::telegram(1, 1, 1, QByteArray(1, '\1')));
    QTRY_COMPARE(m_w->online().telegrams_received(), 100);
    // 100 of 200 announced telegrams put the bar at 50.
    QCOMPARE(m_w->views().progress->value(), 50);
    // Another 110 bring the total to 210, more than was announced. From there the counter goes on
    // but the bar must stay where it is; the value 77 set by hand would be overwritten by the
    // 211th telegram otherwise.
    for (int i = 0; i < 110; ++i)
        m_fake->send_message(zt_msg::k_telegram, Fake_Controller::telegram(1, 1, 1, QByteArray(1, '\1')));
    QTRY_COMPARE(m_w->online().telegrams_received(), 210);
    m_w->views().progress->setValue(77);
    m_fake->send_message(zt_msg::k_telegram, Fake_Controller::telegram(1, 1, 1, QByteArray(1, '\1')));
    QTRY_COMPARE(m_w->online().telegrams_received(), 211);
    QCOMPARE(m_w->views().progress->value(), 77);
    m_fake->send_message(zt_msg::k_update_finished);
    QTRY_COMPARE(m_w->online().telegrams_expected(), 0);
    QCOMPARE(m_w->online().telegrams_received(), 0);
    // At 100 the dialog resets and closes itself.
    QVERIFY(!m_w->views().progress->isVisible());
    // Without an update a telegram moves nothing and still arrives.
    const int seen = m_w->telegrams;
    m_fake->send_message(zt_msg::k_telegram, Fake_Controller::telegram(1, 1, 1, QByteArray(1, '\1')));
    QTRY_COMPARE(m_w->telegrams, seen + 1);
    QCOMPARE(m_w->online().telegrams_received(), 0);
}

// 65 under the boot dialog shows nothing; 65 and 66 open plain boxes.
void Tst_Workbench_Online::command_results()
{
    QVERIFY(login());
    // With the boot dialog visible, 65 belongs to its upload and the window stays silent. The same
    // message after hiding it opens the box, so visibility alone decides.
    m_w->bootproject_dialog()->show();
    m_fake->send_message(zt_msg::k_command_done);
    m_fake->send_message(zt_msg::k_values_request);
    m_fake->pump(200);
    QVERIFY(!visible_box());
    m_w->bootproject_dialog()->hide();
    m_fake->send_message(zt_msg::k_command_done);
    QTRY_VERIFY(visible_box());
    QCOMPARE(visible_box()->text(), QStringLiteral("Befehl erfolgreich ausgeführt."));
    visible_box()->done(0);
    QTRY_VERIFY(!visible_box());
    m_fake->send_message(zt_msg::k_command_failed);
    QTRY_VERIFY(visible_box());
    QCOMPARE(visible_box()->text(), QStringLiteral("Fehler beim Ausführen des Befehls: "));
    visible_box()->done(0);
    QTRY_VERIFY(!visible_box());
    // The error text comes from the controller, so it has to be shown as it is. With the text
    // format left on automatic, the tags would be read as markup and vanish from the display.
    m_fake->send_message(zt_msg::k_command_failed, Fake_Controller::text("<b>Platte voll</b>"));
    QTRY_VERIFY(visible_box());
    QCOMPARE(visible_box()->text(), QStringLiteral("Fehler beim Ausführen des Befehls: <b>Platte voll</b>"));
    QCOMPARE(visible_box()->textFormat(), Qt::PlainText);
}

void Tst_Workbench_Online::relay_not_registered()
{
    // The project has the relay route but the fake does not play the relay, so the request for the
    // controller is turned down. The window has to say so, disconnect and not count as logged in.
    fresh(true);
    m_fake->set_relay(false);
    m_w->online().login();
    QTRY_VERIFY(visible_box());
    QCOMPARE(visible_box()->text(), QStringLiteral("Steuerung nicht am tarnovalis online Server angemeldet."));
    QTRY_VERIFY(!g_network_client->is_connected());
    QVERIFY(!m_w->online().logged_in());
}

// Switches on what a session can leave behind, logs out and checks that all of it is reset. The
// action states are set by hand so that the disconnect has something to undo.
void Tst_Workbench_Online::disconnect_order()
{
    QVERIFY(login());
    m_fake->send_message(zt_msg::k_online_confirm);
    QTRY_VERIFY(m_w->m_online);
    m_w->init_gui()->m_action_online_play->setChecked(true);
    m_w->init_gui()->m_action_online_simulation->setChecked(true);
    m_w->views().progress->show();
    m_w->online().logout();
    QTRY_VERIFY(!g_network_client->is_connected());
    CZT_Forgel_Main_Init_Gui *g = m_w->init_gui();
    QVERIFY(!m_w->m_online);
    QVERIFY(!m_w->m_play);
    QVERIFY(!m_w->online().logged_in());
    QVERIFY(!m_w->views().progress->isVisible());
    QVERIFY(!g->m_action_online_login->isChecked());
    QVERIFY(!g->m_action_online_play->isChecked());
    QVERIFY(!g->m_action_online_simulation->isChecked());
    QVERIFY(!g->m_action_online_sysinfo->isEnabled());
    QVERIFY(g->m_action_online_login->isEnabled());
    QVERIFY(g->m_button_target->text().endsWith(QStringLiteral(" (OFFLINE)")));
    m_fake->pump(100);
    // 63 is not sent for the unchecked simulation.
    QCOMPARE(m_fake->count(zt_msg::k_simulation_off), 0);
}

// Each row is a message that would act after the log-in: system information, records, the project,
// a command result and the file transfer. The data differ from the open project, so an effect
// would be seen.
void Tst_Workbench_Online::messages_before_login_ignored_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<QByteArray>("payload");
    ZT_SysInfo info;
    info.m_str_version = "9.9";
    ZT_Settings_KNX knx;
    knx.set_text(knx.serialize());
    QTest::newRow("30") << quint32(30) << Fake_Controller::text(info.serialize());
    QTest::newRow("500") << quint32(500) << QByteArray();
    QTest::newRow("110") << quint32(110) << Fake_Controller::text("x\x02y\x03");
    QTest::newRow("103") << quint32(103) << project_text(k_other_guid, 5);
    QTest::newRow("1198") << quint32(1198) << QByteArray();
    QTest::newRow("65") << quint32(65) << QByteArray();
    QTest::newRow("26") << quint32(26) << file_payload("tarno_valis_boot_project.ztp", "SQLite");
    QTest::newRow("28") << quint32(28) << Fake_Controller::text("boot.ztp;2500000");
    QTest::newRow("1007 direct") << quint32(1007) << QByteArray();
}

// The state is recorded or set to known values first, then the message is sent between the log-in
// request and its answer. Afterwards nothing may have moved: no prompt, no box, no changed record,
// no mark, no reply and no second log-in.
void Tst_Workbench_Online::messages_before_login_ignored()
{
    QFETCH(quint32, id);
    QFETCH(QByteArray, payload);
    QVERIFY(connect_only());
    m_w->set_modified(false);
    const QByteArray tree_before = g_project_store->m_addr_tree.hg(0)->serialize();
    QProgressDialog *progress = m_w->views().progress;
    progress->setLabelText(QStringLiteral("vorher"));
    progress->setValue(7);
    // Catches the file-name prompt that 26 would open. It would also cancel it, so a failure shows
    // up in the comparison and does not block the test.
    Prompt_Escaper prompts;
    m_fake->send_message(id, payload);
    m_fake->send_message(zt_msg::k_values_request);
    m_fake->pump(200);
    QCOMPARE(prompts.prompts, QStringList());
    QCOMPARE(progress->labelText(), QStringLiteral("vorher"));
    QCOMPARE(progress->value(), 7);
    QVERIFY(g_network_client->is_connected());
    QCOMPARE(g_project_store->m_sysinfo.m_str_version, QByteArray("2.00007"));
    QCOMPARE(g_project_store->m_addr_tree.hg_count(), 1);
    QCOMPARE(g_project_store->m_addr_tree.hg(0)->serialize(), tree_before);
    QVERIFY(!m_w->is_modified());
    QVERIFY(!m_w->m_online);
    QVERIFY(!visible_box());
    QCOMPARE(m_fake->count(zt_msg::k_values_request), 0);
    QCOMPARE(m_fake->count(zt_msg::k_login_workbench), 1);
}

// A 27's box opens without its own loop: the telegrams behind it arrive
// while it is open.
void Tst_Workbench_Online::telegrams_arrive_while_box_open()
{
    QVERIFY(login());
    // This is the message the comment above calls 27, sent here although the window asked for no
    // file.
    m_fake->send_message(zt_msg::k_file_request_failed);
    QTRY_VERIFY(visible_box());
    QMessageBox *box = visible_box();
    QCOMPARE(box->text(), QStringLiteral("Fehler beim Download der Datei."));
    const int seen = m_w->telegrams;
    for (int i = 0; i < 20; ++i)
        m_fake->send_message(zt_msg::k_telegram, Fake_Controller::telegram(1, 1, 1, QByteArray(1, '\1')));
    QTRY_COMPARE(m_w->telegrams, seen + 20);
    // The same pointer shows that the first box is still the one open and that the telegrams
    // neither closed nor replaced it.
    QCOMPARE(visible_box(), box);
    QCOMPARE(box->icon(), QMessageBox::Critical);
}

void Tst_Workbench_Online::file_transfer_unasked_data()
{
    QTest::addColumn<bool>("requested");
    QTest::newRow("unasked") << false;
    QTest::newRow("after the window's own request") << true;
}

// After the log-in the controller's 28 and 26 act whether or not the window
// sent 25: 28 shows the file, 26 asks for the name; Escape there keeps the
// open project, its file and the connection, and a later 28 still acts.
void Tst_Workbench_Online::file_transfer_unasked()
{
    QFETCH(bool, requested);
    QVERIFY(login());
    if (requested) {
        m_w->online().download_project_auto();
        QVERIFY(m_fake->wait_for_message(zt_msg::k_file_request));
    }
    QCOMPARE(m_fake->count(zt_msg::k_file_request), requested ? 1 : 0);
    QProgressDialog *progress = m_w->views().progress;
    const QByteArray before = file_bytes(m_path);
    // The directory listing is compared as well as the file's bytes, so a temporary file left
    // behind after Escape would be noticed.
    const QStringList files = QDir(m_host->working).entryList(QDir::Files);
    Prompt_Escaper escaper;
    m_fake->send_message(zt_msg::k_file_announce, Fake_Controller::text("boot.ztp;2500000"));
    // Sizes are divided by 1000, not 1024: 2500000 bytes become "2500 kB" and 1234 bytes become
    // "1.234 kB".
    QTRY_COMPARE(progress->labelText(), QStringLiteral("Datei: boot.ztp, 2500 kB"));
    QCOMPARE(progress->value(), 60);
    // Shown on purpose, since the check after the reply wants to see the file's arrival hide it.
    progress->show();
    m_fake->send_message(zt_msg::k_file_reply,
                         file_payload("tarno_valis_boot_project.ztp", controller_project(m_dir->path())));
    // The controller's standard boot-project name is replaced by the base name of the open
    // project, hence "Haus". Another name, as with "anlage.ztp" below, is proposed as received.
    QTRY_COMPARE(escaper.prompts, QStringList{QStringLiteral("Datei speichern|Name:|Haus")});
    QVERIFY(!progress->isVisible());
    m_fake->pump(150);
    QVERIFY(g_network_client->is_connected());
    QCOMPARE(QString::fromUtf8(g_project_store->project_path()), m_path);
    QCOMPARE(g_project_store->m_project.m_str_gud, k_guid);
    QCOMPARE(file_bytes(m_path), before);
    QCOMPARE(QDir(m_host->working).entryList(QDir::Files), files);
    QVERIFY(m_w->asked.isEmpty());
    QVERIFY(!visible_box());
    m_fake->send_message(zt_msg::k_file_announce, Fake_Controller::text("anlage.ztp;1234"));
    QTRY_COMPARE(progress->labelText(), QStringLiteral("Datei: anlage.ztp, 1.234 kB"));
    // The next file asks again.
    m_fake->send_message(zt_msg::k_file_reply, file_payload("anlage.ztp", controller_project(m_dir->path())));
    QTRY_COMPARE(escaper.prompts.size(), 2);
    QCOMPARE(escaper.prompts.at(1), QStringLiteral("Datei speichern|Name:|anlage.ztp"));
    QCOMPARE(QString::fromUtf8(g_project_store->project_path()), m_path);
}

// ---- Login/Play ----

void Tst_Workbench_Online::play_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QList<quint32>>("sent");
    QTest::newRow("unchanged") << false << QList<quint32>{};
    // The expected upload for the address tree that fresh() writes: 500 opens it, one 501 and one
    // 502 follow for the groups, one 503 for each of the two addresses, and 504 closes it. 31 and
    // 17 come before, 19 ends the whole upload.
    QTest::newRow("changed") << true << QList<quint32>{31, 17, 500, 501, 502, 503, 503, 504, 19};
}

void Tst_Workbench_Online::play()
{
    QFETCH(bool, changed);
    QFETCH(QList<quint32>, sent);
    QVERIFY(login());
    m_fake->clear_received();
    m_w->dock_address()->set_modified(changed);
    const int seen = m_w->telegrams;
    m_w->online().set_play(true);
    QVERIFY(m_w->m_play);
    // The replay passes every address through the telegram path.
    QCOMPARE(m_w->telegrams, seen + 2);
    // A marker: messages arrive in the order they were sent, so once this 33 is in the log,
    // whatever Login/Play sent before it is there too. That makes it possible to show that nothing
    // more was sent, without waiting for a fixed time.
    m_w->hosts().core.send_cmd(zt_msg::k_values_request);
    QVERIFY(m_fake->wait_for_message(zt_msg::k_values_request));
    QCOMPARE(ids(*m_fake), sent + QList<quint32>{33});
    QVERIFY(!m_w->dock_address()->is_modified());
    m_fake->clear_received();
    m_w->online().set_play(false);
    QVERIFY(!m_w->m_play);
    QCOMPARE(m_w->telegrams, seen + 2);
    // Leaving Login/Play sends nothing of the upload (the editors may end
    // their own online views).
    m_w->hosts().core.send_cmd(zt_msg::k_values_request);
    QVERIFY(m_fake->wait_for_message(zt_msg::k_values_request));
    // The group of 500 to 504 is checked as a range; 33 itself is in the log and is allowed. Other
    // ids may appear, since this checks for the absence of the upload and not for an empty log.
    for (quint32 id : ids(*m_fake))
        QVERIFY2(id != 31 && id != 17 && id != 19 && (id < 500 || id > 504), qPrintable(QString::number(id)));
}

// A send that fails in the middle of the address upload keeps the mark.
void Tst_Workbench_Online::play_drop_keeps_mark()
{
    QVERIFY(login());
    m_fake->clear_received();
    ZT_Addr_HG *hg = g_project_store->m_addr_tree.find_addr_hg(1);
    QVERIFY(hg);
    // A name as long as the largest allowed payload makes the main group's record too big once the
    // other fields are added, so sending that record fails after 500 has gone out.
    hg->m_str_name = QByteArray(int(k_msg_max_payload), 'a');
    m_w->dock_address()->set_modified(true);
    m_w->online().set_play(true);
    // The name is put back right after the call, before the checks, so a failing one cannot leave
    // the huge name in the tree.
    hg->m_str_name = "Licht";
    QVERIFY(m_fake->wait_for_message(zt_msg::k_upload_end));
    // No 501 to 504 after the failure, but 19 still goes out, so the controller is not left in the
    // middle of an upload. The mark stays, and the next Login/Play would upload the tree again.
    QCOMPARE(ids(*m_fake), (QList<quint32>{31, 17, 500, 19}));
    QVERIFY(m_w->dock_address()->is_modified());
}

// A view added in the data monitoring reaches the controller when F5
// switches Login/Play on: 550, 551, a 553 per view, 555; the form's mark
// goes with it.
void Tst_Workbench_Online::play_uploads_logger_edits()
{
    QVERIFY(login());
    // The same action can sit in several toolbars; the test needs a button the user can see and
    // takes the last visible one it finds.
    QAction *view = m_w->init_gui()->m_action_project_view_logger;
    QWidget *view_button = nullptr;
    for (QToolBar *bar : m_w->findChildren<QToolBar *>())
        if (QWidget *b = bar->widgetForAction(view))
            if (b->isVisible())
                view_button = b;
    QVERIFY(view_button);
    QTest::mouseClick(view_button, Qt::LeftButton);
    CZT_Logger_Main_Form *form = m_w->logger_form();
    QTRY_VERIFY(form->isVisible());
    auto *add = form->findChild<QToolButton *>(QStringLiteral("m_button_add_view"));
    QVERIFY(add && add->isEnabled());
    {
        ot::Box_Watcher watcher;
        watcher.prompt_answers << QStringLiteral("Heizung");
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(watcher.prompt_labels, QStringList{"Name:"});
    }
    // Other views may have been in the project already, so the expected number of view messages is
    // taken from the list after adding, not assumed to be 1.
    const int views = g_project_store->m_settings_logger.m_list_view.size();
    QVERIFY(views >= 1);
    QCOMPARE(g_project_store->m_settings_logger.m_list_view.last().m_str_name, QByteArray("Heizung"));
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("m_label_modified"))->text(), QStringLiteral("*"));
    m_fake->clear_received();
    // The F5 shortcut needs an active window; the data monitoring's form may have taken the focus
    // before.
    QApplication::setActiveWindow(m_w);
    QVERIFY(QTest::qWaitForWindowActive(m_w));
    QTest::keyClick(m_w, Qt::Key_F5);
    QVERIFY(m_w->m_play);
    m_w->hosts().core.send_cmd(zt_msg::k_values_request);
    QVERIFY(m_fake->wait_for_message(zt_msg::k_values_request));
    QCOMPARE(m_fake->count(zt_msg::k_logger_begin), 1);
    QCOMPARE(m_fake->count(zt_msg::k_logger_settings), 1);
    QCOMPARE(m_fake->count(zt_msg::k_logger_view), views);
    QCOMPARE(m_fake->count(zt_msg::k_logger_end), 1);
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("m_label_modified"))->text(), QStringLiteral(" "));
    // Unchanged since: leaving Login/Play sends the settings no more.
    m_fake->clear_received();
    QTest::keyClick(m_w, Qt::Key_F5);
    QVERIFY(!m_w->m_play);
    m_w->hosts().core.send_cmd(zt_msg::k_values_request);
    QVERIFY(m_fake->wait_for_message(zt_msg::k_values_request));
    QCOMPARE(m_fake->count(zt_msg::k_logger_begin), 0);
    // Goes back to the first project view, so the following tests do not start in the data
    // monitoring.
    m_w->slot_project_view(0);
}

// The logic editor's host answers from the window: the log-in, leaving
// Login/Play, the logic upload, the raster and the house-state notice.
void Tst_Workbench_Online::logic_host_follows_window()
{
    // A reference to the host the logic editor uses. The calls below go through this interface and
    // the window's own state is checked against them, in both directions.
    ZT_Logic_Host &h = m_w->hosts().logic;
    QVERIFY(!h.is_logged_in());
    QVERIFY(!h.upload_logic_pages());
    QVERIFY(login());
    QVERIFY(h.is_logged_in());
    m_w->online().set_play(true);
    QVERIFY(h.play());
    h.leave_play();
    QVERIFY(!m_w->m_play);
    // Leaving twice must not switch Login/Play on again, so leave_play() cannot be a plain toggle.
    h.leave_play();
    QVERIFY(!m_w->m_play);
    m_fake->clear_received();
    QVERIFY(h.upload_logic_pages());
    QVERIFY(m_fake->wait_for_message(zt_msg::k_logic_end));
    QCOMPARE(m_fake->count(zt_msg::k_logic_begin), 1);

    // Values unlike the 8 and 16 put back below, so the host must have read the current settings
    // when asked. They are shared by the whole run, which is why they are set back at the end.
    g_settings->m_raster_move___ = 5;
    g_settings->m_raster_view___ = 20;
    QCOMPARE(h.raster_move(), 5);
    QCOMPARE(h.raster_view(), 20);
    g_settings->m_warning_schweiz = 1;
    QVERIFY(h.house_state_notice_due());
    h.house_state_notice_shown();
    QVERIFY(!h.house_state_notice_due());
    g_settings->m_raster_move___ = 8;
    g_settings->m_raster_view___ = 16;
}

// Every block whose pins follow a parameter, its dialog opened with a double
// click, the count typed, "Übernehmen" and then OK or "Abbrechen" clicked:
// each 523 carries the new count with the pins as they stood; the pins
// follow at once where the block's apply rebuilds them, else after OK (the
// weather station after either button); "Abbrechen" keeps them.
void Tst_Workbench_Online::logic_apply_rule_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("param");    // the count's row
    QTest::addColumn<QString>("typed"); // a choice: its index, reached by arrow keys
    QTest::addColumn<bool>("ok");       // OK, else "Abbrechen"
    QTest::addColumn<bool>("inputs");   // the pins counted, else the outputs
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("applied"); // after "Übernehmen"
    QTest::addColumn<int>("after");   // once the dialog is closed
    // With 4 typed, the 2 inputs become 4 on "Übernehmen" and stay 4 although the dialog is
    // cancelled.
    QTest::newRow("UND, Abbrechen") << 50 << 0 << "4" << false << true << 2 << 4 << 4;
    QTest::newRow("Szene, OK") << 74 << 0 << "3" << true << false << 1 << 3 << 3;
    // The counterpart to an immediate rebuild: the outputs stay at 2 after "Übernehmen" and become
    // 5 once OK closes the dialog. The next row shows that cancelling leaves them at 2.
    QTest::newRow("A-Wahlsch., OK") << 63 << 0 << "5" << true << false << 2 << 2 << 5;
    QTest::newRow("A-Wahlsch., Abbrechen") << 63 << 0 << "5" << false << false << 2 << 2 << 2;
    QTest::newRow("TGM lesen Trigger, Abbrechen") << 9107 << 0 << "3" << false << true << 1 << 1 << 1;
    QTest::newRow("Addition, Abbrechen") << 300 << 0 << "3" << false << true << 2 << 3 << 3;
    QTest::newRow("Minimum, OK") << 306 << 0 << "4" << true << true << 2 << 2 << 4;
    QTest::newRow("Minimum, Abbrechen") << 306 << 0 << "4" << false << true << 2 << 2 << 2;
    QTest::newRow("Durchschnitt 1, Abbrechen") << 311 << 0 << "1" << false << true << 2 << 2 << 2;
    QTest::newRow("Unterprogramm Eingänge, Abbrechen") << 1001 << 0 << "3" << false << false << 1 << 3 << 3;
    // The typed number need not equal the number of pins: 5 typed gives 7 inputs here, because the
    // block has inputs that the parameter does not count.
    QTest::newRow("CSV, OK") << 1200 << 0 << "5" << true << true << 3 << 3 << 7;
    QTest::newRow("Script, OK") << 900 << 1 << "3" << true << true << 1 << 1 << 3;
    QTest::newRow("HMLO, Abbrechen") << 915 << 0 << "3" << false << false << 1 << 3 << 3;
    // The one block in this table that loses pins: 2 typed takes the inputs from 11 down to 7, but
    // not before OK.
    QTest::newRow("Beregnung, OK") << 1172 << 0 << "2" << true << true << 11 << 11 << 7;
    QTest::newRow("Beregnung, Abbrechen") << 1172 << 0 << "2" << false << true << 11 << 11 << 11;
    QTest::newRow("Meldeanlage Bereich, Abbrechen") << 1021 << 0 << "4" << false << true << 1 << 4 << 4;
    QTest::newRow("Zentrale Einfach, Abbrechen") << 1023 << 0 << "3" << false << true << 3 << 3 << 3;
    QTest::newRow("Zentrale innen/außen, Abbrechen") << 1022 << 0 << "3" << false << true << 4 << 4 << 4;
    QTest::newRow("Zentrale innen/außen, OK") << 1022 << 0 << "3" << true << true << 4 << 4 << 6;
    QTest::newRow("Mail, OK") << 902 << 6 << "2" << true << true << 1 << 1 << 3;
    // The parameter is a choice, so "1" is the index in the list. The outputs stay at 11 after
    // "Übernehmen" and grow to 25 when the dialog closes, here even by cancelling.
    QTest::newRow("Wetterstation, Abbrechen") << 910 << 6 << "1" << false << false << 11 << 11 << 25;
}

void Tst_Workbench_Online::logic_apply_rule()
{
    QFETCH(int, typ);
    QFETCH(int, param);
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(bool, inputs);
    QFETCH(int, before);
    QFETCH(int, applied);
    QFETCH(int, after);
    register_basic_logic_blocks();
    register_building_logic_blocks();
    register_device_logic_blocks();
    QVERIFY(login());
    m_w->slot_project_view_logic();
    CZT_Logic_Control_Container *canvas = m_w->logic_form()->containers().value(0);
    QVERIFY(canvas);
    // Answers the house-state notice too.
    ot::Box_Watcher boxes;
    CZT_Logic_Control *b = canvas->create_new_block(typ, 40, 40);
    QVERIFY(b);
    QTRY_VERIFY(b->isVisible());
    // Reads the record again on each call. The lists are replaced when pins are rebuilt, so a
    // count taken earlier would be out of date.
    const auto pins = [b, inputs] {
        return inputs ? b->record().m_list_io_input.size() : b->record().m_list_io_output.size();
    };
    QCOMPARE(pins(), before);
    const QString count_before = b->param_value(unsigned(param));
    // Creating the block can send messages of its own. They are given time to arrive and are then
    // cleared, so the 523 counted later come from the dialog alone.
    tt::Fake_Controller::pump(100);
    m_fake->clear_received();

    bool seen = false;
    QString shown_count;
    int shown_applied = -1;
    // Works the dialog while it is open: enters the count, applies, notes the pins, then ends it.
    // Checks are left to the code after the double click, because a failing check in here would
    // return without closing the dialog.
    boxes.dialog_handler = [&](QWidget *w) {
        auto *dlg = qobject_cast<CZT_Dlg_Logic_Control_Properties *>(w);
        if (!dlg)
            return false;
        seen = true;
        // The dialog offers an editor for each parameter row. Its kind decides how the value is
        // entered: a number is typed over the selected old one, a choice is moved with the arrow
        // key.
        QWidget *editor = dlg->editor_of(param);
        const QPoint middle(editor->width() / 2, editor->height() / 2);
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(editor)) {
            QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, middle);
            QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(spin, typed);
            shown_count = QString::number(spin->value());
        } else if (auto *choice = qobject_cast<QComboBox *>(editor)) {
            // Bounded by the number of entries, so a list that is too short ends the loop and
            // shown_count reveals it in the comparison with the typed value.
            for (int i = 0; i < choice->count() && choice->currentIndex() < typed.toInt(); ++i)
                QTest::keyClick(choice, Qt::Key_Down);
            shown_count = QString::number(choice->currentIndex());
        }
        QPushButton *apply = dlg->findChild<QPushButton *>(QStringLiteral("m_pushButton_Apply"));
        QTest::mouseClick(apply, Qt::LeftButton, Qt::NoModifier, apply->rect().center());
        // Taken between the two clicks, which is the only moment at which an immediate rebuild can
        // be told from one that waits for the dialog to close.
        shown_applied = pins();
        QPushButton *end = dlg->findChild<QPushButton *>(ok ? QStringLiteral("m_pushButton_Ok")
                                                            : QStringLiteral("m_pushButton_Cancel"));
        QTest::mouseClick(end, Qt::LeftButton, Qt::NoModifier, end->rect().center());
        return true;
    };
    QTest::mouseDClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(b->width() / 2, b->height() / 2));
    // The handler refers to local variables of this function and has done its work.
    boxes.dialog_handler = nullptr;
    QVERIFY(seen);
    QCOMPARE(shown_count, typed);
    QCOMPARE(shown_applied, applied);
    QCOMPARE(pins(), after);
    QCOMPARE(b->param_value(unsigned(param)), shown_count);

    // One 523 for "Übernehmen", one more for OK; each with the new count
    // and the pins as they stood when it was sent.
    const int sends = ok ? 2 : 1;
    // Waits for at least the expected number, then allows 100 ms for one too many; the exact
    // comparison follows.
    QVERIFY(QTest::qWaitFor([&] { return m_fake->count(523) >= sends; }, 5000));
    tt::Fake_Controller::pump(100);
    const QList<tt::Fake_Message> sent = m_fake->received(523);
    QCOMPARE(sent.size(), sends);
    for (int i = 0; i < sends; ++i) {
        const QByteArray &payload = sent[i].payload;
        QVERIFY(payload.endsWith('\0'));
        // The record's text ends at the first zero byte; what follows it is not parsed.
        const ZT_LOGIC_Control got(payload.left(payload.indexOf('\0')));
        QCOMPARE(got.m_str_guid, b->record().m_str_guid);
        QCOMPARE(QString::fromUtf8(got.m_list_param.value(param).m_str_value), shown_count);
        // "Übernehmen" sends before it rebuilds. For "Szene, OK" the first 523 has the count 3
        // with 1 output and the second has 3 outputs; for "Minimum, OK" both still have 2 inputs,
        // since the 4 appear after the second was sent.
        QCOMPARE(inputs ? got.m_list_io_input.size() : got.m_list_io_output.size(), i == 0 ? before : applied);
    }
    // Protects the test itself: if the typed value were the block's default, nothing would have
    // changed and the comparisons above would prove little.
    QVERIFY(count_before != shown_count);
}

// ---- Records ----

void Tst_Workbench_Online::settings_records_data()
{
    QTest::addColumn<int>("row");
    int n = 0;
    // The rows come from the program's own table, so a settings record added there is tested
    // without a change here. Entries without a member have no record to compare and are skipped.
    const ZT_Settings_Info *rows = zt_settings_family(&n);
    for (int i = 0; i < n; ++i)
        if (rows[i].member)
            QTest::newRow(rows[i].record) << i;
}

void Tst_Workbench_Online::settings_records()
{
    QFETCH(int, row);
    int n = 0;
    const ZT_Settings_Info &info = zt_settings_family(&n)[row];
    QVERIFY(login());
    // The record's text with its first value changed.
    ZT_Settings_Records other;
    ZT_Data &sent = info.member(other);
    // The user list is empty by default and its text would hold no value to change, so one user is
    // added first.
    if (auto *users = dynamic_cast<ZT_Settings_Users *>(&sent))
        users->m_list_user.append(ZT_Settings_Users::User{"anna", "0123456789abcdef0123456789abcdef", {}});
    QByteArray text = sent.serialize();
    // In the text a value stands between the bytes 2 and 3. The first one is replaced by "1", or
    // by "2" if it is "1" already, so the result differs from the default in any case.
    const int from = text.indexOf('\x02');
    const int to = text.indexOf('\x03', from);
    QVERIFY(from >= 0 && to > from);
    text.replace(from + 1, to - from - 1, text.mid(from + 1, to - from - 1) == "1" ? "2" : "1");
    // Reading the text back and comparing the serialised forms avoids a false difference, should
    // the record write a changed value in another way than it was put in.
    sent.set_text(text);
    // The same member function picks the matching record out of the defaults above and out of the
    // open store here, so one test body fits all the types.
    ZT_Data &stored = info.member(*g_project_store);
    // Must hold before the message is sent. Otherwise the wait below would succeed at once without
    // the window having stored anything.
    QVERIFY(stored.serialize() != sent.serialize());
    m_w->set_modified(false);
    m_fake->send_message(quint32(info.msg_id), Fake_Controller::text(text));
    QTRY_COMPARE(stored.serialize(), sent.serialize());
    QVERIFY(m_w->is_modified());
    // Without a payload nothing changes and nothing is marked.
    m_w->set_modified(false);
    m_fake->send_message(quint32(info.msg_id));
    m_fake->send_message(zt_msg::k_values_request);
    // An empty message changes nothing, so there is no result to wait for; the time lets a wrong
    // change happen before the checks.
    m_fake->pump(100);
    QCOMPARE(stored.serialize(), sent.serialize());
    QVERIFY(!m_w->is_modified());
}

void Tst_Workbench_Online::address_records()
{
    QVERIFY(login());
    QTreeWidget *tree = m_w->dock_address()->address_tree();
    QVERIFY(tree->topLevelItemCount() > 0);
    // 500 then 504: an empty tree and an empty dock.
    m_fake->send_message(zt_msg::k_addr_begin);
    m_fake->send_message(zt_msg::k_addr_end);
    QTRY_COMPARE(tree->topLevelItemCount(), 0);
    QCOMPARE(g_project_store->m_addr_tree.hg_count(), 0);
    // 500 has emptied the tree, so the project is copied and opened anew. fresh() also logs out,
    // hence the second log-in.
    fresh();
    QVERIFY(login());
    // 501 for a main group that exists keeps its middle groups.
    ZT_Addr_HG hg = *g_project_store->m_addr_tree.find_addr_hg(1);
    hg.m_str_name = "Neu";
    ZT_Addr_HG bare;
    bare.set_text(hg.serialize());
    m_fake->send_message(zt_msg::k_addr_main_group, Fake_Controller::text(bare.serialize()));
    // 503 for an address whose groups are absent makes both.
    m_fake->send_message(zt_msg::k_addr_entry,
                         Fake_Controller::text(ZT_Addr_Db(5, 6, 7, "Rollo", 1).serialize()));
    m_fake->send_message(zt_msg::k_addr_end);
    QTRY_VERIFY(g_project_store->m_addr_tree.find_addr_db(5, 6, 7));
    QCOMPARE(g_project_store->m_addr_tree.find_addr_hg(1)->m_str_name, QByteArray("Neu"));
    QVERIFY(g_project_store->m_addr_tree.find_addr_db(1, 1, 2));
    QVERIFY(g_project_store->m_addr_tree.find_addr_mg(5, 6));
    QVERIFY(g_project_store->m_addr_tree.find_addr_hg(5));
    // Main group 1 from the project and main group 5, made for the address 5/6/7.
    QTRY_COMPARE(tree->topLevelItemCount(), 2);
}

void Tst_Workbench_Online::page_and_logger_records()
{
    QVERIFY(login());
    QTabWidget *tabs = m_w->gui_form()->tab_widget();
    const int before = tabs->count();
    ZT_GUI_Page page;
    page.m_str_guid = "{00000000-0000-4000-8000-00000000aaaa}";
    page.m_str_caption = "Erdgeschoss";
    // A control whose parent page is not among the pages sent. It has to be dropped: the page's
    // control list stays empty.
    ZT_GUI_Control absent;
    absent.m_str_guid = "{00000000-0000-4000-8000-00000000bbbb}";
    absent.m_str_guid_parent_page = "{00000000-0000-4000-8000-00000000ffff}";
    m_fake->send_message(zt_msg::k_gui_begin);
    m_fake->send_message(zt_msg::k_gui_page, Fake_Controller::text(page.serialize()));
    m_fake->send_message(zt_msg::k_gui_control, Fake_Controller::text(absent.serialize()));
    ZT_Settings_Logger_CH ch;
    ch.m_str_alias = "Temperatur";
    m_fake->send_message(zt_msg::k_logger_begin);
    m_fake->send_message(zt_msg::k_logger_channel, Fake_Controller::text(ch.serialize()));
    // The same channel twice gives two entries, so received channels are appended without a search
    // for duplicates.
    m_fake->send_message(zt_msg::k_logger_channel, Fake_Controller::text(ch.serialize()));
    m_fake->send_message(zt_msg::k_values_request);
    QTRY_COMPARE(g_project_store->m_settings_logger.m_list_ch.size(), 2);
    // 511 shows nothing before 513.
    QCOMPARE(tabs->count(), before);
    QCOMPARE(g_project_store->m_gui_pages.size(), 1);
    QCOMPARE(g_project_store->m_gui_pages.at(0).m_list_control.size(), 0);
    m_fake->send_message(zt_msg::k_gui_end);
    // 513 ends the record and the tabs are built from the received pages, so one tab is left
    // regardless of how many there were before.
    QTRY_COMPARE(tabs->count(), 1);
    QVERIFY(m_w->is_modified());
}

// ---- Comparison ----

void Tst_Workbench_Online::comparison_data()
{
    QTest::addColumn<QByteArray>("guid");
    QTest::addColumn<qint64>("stamp");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<quint32>>("sent");
    const QString newer_local = QStringLiteral("Lokales Projekt neuer als an der Steuerung, auf Steuerung überschreiben?");
    QTest::newRow("guid differs") << k_other_guid << k_stamp << false << QString()
                                  << QStringLiteral("Projekt an der Steuerung entspricht nicht dem geöffnetem Projekt!")
                                  << QStringLiteral("Abbrechen") << QList<quint32>{33};
    QTest::newRow("older") << k_guid << k_stamp - 10 << false << newer_local << QString() << QString()
                           << QList<quint32>{33};
    QTest::newRow("modified") << k_guid << k_stamp << true << newer_local << QString() << QString()
                              << QList<quint32>{33};
    QTest::newRow("newer") << k_guid << k_stamp + 10 << false << QString()
                           << QStringLiteral("Projekt auf Zielsystem ist neuer als das aktuell geöffnete!\nSteuerung RAM:\t")
                           << QStringLiteral("Aus Steuerung laden") << QList<quint32>{25, 33};
    QTest::newRow("equal") << k_guid << k_stamp << false << QString() << QString() << QString()
                           << QList<quint32>{33};
}

void Tst_Workbench_Online::comparison()
{
    QFETCH(QByteArray, guid);
    QFETCH(qint64, stamp);
    QFETCH(bool, modified);
    QFETCH(QString, question);
    QFETCH(QString, box);
    QFETCH(QString, button);
    QFETCH(QList<quint32>, sent);
    QVERIFY(login());
    // After the log-in, so that nothing in between can change the mark that this row is about.
    m_w->set_modified(modified);
    m_fake->clear_received();
    Button_Clicker clicker;
    if (!button.isEmpty())
        clicker.captions << button;
    m_fake->send_message(zt_msg::k_project, project_text(guid, stamp));
    // In each row 33 is the window's last message, sent when the question or the box has been
    // dealt with. Once it is here, the sequence is complete and can be compared.
    QVERIFY(m_fake->wait_for_message(zt_msg::k_values_request));
    QCOMPARE(ids(*m_fake), sent);
    QCOMPARE(m_w->online().controller_project().m_str_gud, guid);
    // No answer is queued, so the question about overwriting gets No; the expected sequence
    // therefore holds no upload.
    QCOMPARE(m_w->asked, question.isEmpty() ? QStringList() : QStringList{question});
    QCOMPARE(clicker.texts.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty())
        QVERIFY(clicker.texts.at(0).startsWith(box));
    if (sent.contains(25))
        QCOMPARE(m_fake->received(25).at(0).payload, QByteArray("tarno_valis_boot_project.ztp", 29));
}

// ---- Download ----

void Tst_Workbench_Online::download_names_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<QString>("proposal");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("file");
    // The rows cover how the typed name becomes a file name. ".ztp" is appended unless the name
    // already contains it, in lower case and at any position: "Neu" becomes "Neu.ztp",
    // "alt.ztp.bak" stays as it is, and "Gross.ZTP" becomes "Gross.ZTP.ztp".
    QTest::newRow("boot name in capitals") << QByteArray("TARNO_VALIS_BOOT_PROJECT.ZTP") << QStringLiteral("Haus")
                                           << QStringLiteral("Neu") << QStringLiteral("Neu.ztp");
    QTest::newRow("other name") << QByteArray("anlage.ztp") << QStringLiteral("anlage.ztp")
                                << QStringLiteral("anlage.ztp") << QStringLiteral("anlage.ztp");
    QTest::newRow(".ztp in the middle") << QByteArray("tarno_valis_boot_project.ztp") << QStringLiteral("Haus")
                                        << QStringLiteral("alt.ztp.bak") << QStringLiteral("alt.ztp.bak");
    QTest::newRow(".ZTP") << QByteArray("tarno_valis_boot_project.ztp") << QStringLiteral("Haus")
                          << QStringLiteral("Gross.ZTP") << QStringLiteral("Gross.ZTP.ztp");
}

void Tst_Workbench_Online::download_names()
{
    QFETCH(QByteArray, received);
    QFETCH(QString, proposal);
    QFETCH(QString, typed);
    QFETCH(QString, file);
    QVERIFY(login());
    ot::Box_Watcher watcher;
    watcher.prompt_answers << typed;
    // The variant that sends the file request without asking first; download_project() asks.
    m_w->online().download_project_auto();
    QVERIFY(m_fake->wait_for_message(zt_msg::k_file_request));
    QCOMPARE(m_w->views().progress->labelText(), QStringLiteral("Warte auf Daten..."));
    m_fake->send_message(zt_msg::k_file_announce, Fake_Controller::text("boot.ztp;2500000"));
    QTRY_COMPARE(m_w->views().progress->labelText(), QStringLiteral("Datei: boot.ztp, 2500 kB"));
    QCOMPARE(m_w->views().progress->value(), 60);
    m_fake->send_message(zt_msg::k_file_announce, Fake_Controller::text("boot.ztp;1234"));
    QTRY_COMPARE(m_w->views().progress->labelText(), QStringLiteral("Datei: boot.ztp, 1.234 kB"));
    m_fake->send_message(zt_msg::k_file_reply, file_payload(received, controller_project(m_dir->path())));
    QTRY_COMPARE(watcher.prompt_labels.size(), 1);
    // Replacing the project ends the connection, unlike a cancelled prompt or a No, where it
    // stays. Then the new file is open under the typed name, with the page the controller sent and
    // no change mark.
    QTRY_VERIFY(!g_network_client->is_connected());
    QTRY_COMPARE(QString::fromUtf8(g_project_store->project_path()), m_host->working + file);
    QCOMPARE(g_project_store->m_project.m_str_gud, k_other_guid);
    QCOMPARE(g_project_store->m_gui_pages.size(), 1);
    QCOMPARE(m_w->gui_form()->tab_widget()->count(), 1);
    QVERIFY(!m_w->is_modified());
    // The download is written under a second name first; after success that file must be gone.
    QVERIFY(!QFileInfo::exists(m_host->working + file + QStringLiteral(".download")));
    Q_UNUSED(proposal);
}

// A name that exists and "No": the project stays open and connected.
void Tst_Workbench_Online::download_no_keeps_project()
{
    QVERIFY(login());
    ot::Box_Watcher watcher;
    // "Haus" becomes the name of the open project's file, so the window has to ask. With no answer
    // queued the reply is No.
    watcher.prompt_answers << QStringLiteral("Haus");
    m_w->online().download_project_auto();
    QVERIFY(m_fake->wait_for_message(zt_msg::k_file_request));
    m_fake->send_message(zt_msg::k_file_reply,
                         file_payload("tarno_valis_boot_project.ztp", controller_project(m_dir->path())));
    QTRY_COMPARE(m_w->asked, QStringList{QStringLiteral("Lokales Projekt überschreiben?")});
    // Nothing is expected to happen, so the window gets a moment in which a wrong replacement
    // would show.
    m_fake->pump(150);
    QVERIFY(g_network_client->is_connected());
    QCOMPARE(QString::fromUtf8(g_project_store->project_path()), m_path);
    QCOMPARE(g_project_store->m_project.m_str_gud, k_guid);
}

void Tst_Workbench_Online::download_keeps_routes()
{
    QVERIFY(login());
    // The received file has a route of its own. Finding these routes again in memory and on disk
    // proves that they were put into the new file, so the way to the controller is not lost with a
    // download.
    const QByteArray routes = g_project_store->m_routes.serialize();
    ot::Box_Watcher watcher;
    watcher.prompt_answers << QStringLiteral("Haus");
    m_w->answers << QMessageBox::Yes;
    m_w->online().download_project_auto();
    QVERIFY(m_fake->wait_for_message(zt_msg::k_file_request));
    m_fake->send_message(zt_msg::k_file_reply,
                         file_payload("tarno_valis_boot_project.ztp", controller_project(m_dir->path())));
    QTRY_COMPARE(g_project_store->m_project.m_str_gud, k_other_guid);
    QCOMPARE(g_project_store->m_routes.serialize(), routes);
    // A store of its own reads the file from disk, independent of what the window holds in memory.
    ZT_Project_Store check;
    QVERIFY(check.load(m_path.toUtf8()));
    QCOMPARE(check.m_routes.serialize(), routes);
    QCOMPARE(check.m_project.m_str_gud, k_other_guid);
}

void Tst_Workbench_Online::download_takes_the_files_routes_data()
{
    QTest::addColumn<int>("other");
    QTest::newRow("another program's route") << 0;
    QTest::newRow("lock held past the wait") << 1;
    QTest::newRow("routes table gone") << 2;
}

// While the user is asked whether the download may replace the open
// project, another program stores a route of its own in it, locks it or
// drops its routes table: the download carries the routes the file holds
// then; when they cannot be read, the box says why and the old project
// stays, open and on disk as it was.
void Tst_Workbench_Online::download_takes_the_files_routes()
{
    QFETCH(int, other);
    QVERIFY(login());
    ot::Box_Watcher watcher;
    watcher.prompt_answers << QStringLiteral("Haus");
    m_w->answers << QMessageBox::Yes;
    tt::File_Lock_Holder holder;
    ZT_Routes theirs;
    QByteArray before;
    bool done = false;
    // The change happens while the question is open, after the window has loaded its routes.
    // Routes kept from an earlier moment would thus miss the one that is added here.
    m_w->on_ask = [&](const QString &) {
        // Read before anything is spoiled, since the routes cannot be read afterwards. In the two
        // failing rows these are also the routes expected in memory at the end.
        theirs = ZT_Routes(tt::row_text(m_path, "ZT_ROUTES"));
        if (other == 0) {
            ZT_Routes::_route r;
            r.m_str_name = "anderes Programm";
            r.m_str_ip = "192.0.2.77";
            theirs.m_list_route.append(r);
            done = tt::write_row_text(m_path, "ZT_ROUTES", theirs.serialize());
        } else {
            done = tt::spoil_routes(holder, m_path, other == 1);
        }
        // Taken after the change and before the window goes on, so the later comparison shows what
        // the window itself did to the file.
        before = file_bytes(m_path);
    };
    m_w->online().download_project_auto();
    QVERIFY(m_fake->wait_for_message(zt_msg::k_file_request));
    m_fake->send_message(zt_msg::k_file_reply,
                         file_payload("tarno_valis_boot_project.ztp", controller_project(m_dir->path())));
    if (other == 0) {
        QTRY_COMPARE(g_project_store->m_project.m_str_gud, k_other_guid);
        QVERIFY(done);
        QCOMPARE(tt::row_text(m_path, "ZT_ROUTES"), theirs.serialize());
        QCOMPARE(g_project_store->m_routes.serialize(), theirs.serialize());
        QVERIFY(watcher.texts.isEmpty());
        return;
    }
    // A longer limit than usual, because in the locked row the message comes only after the window
    // has given up waiting for the lock.
    QTRY_COMPARE_WITH_TIMEOUT(watcher.texts.size(), 1, 15000);
    QVERIFY(done);
    QCOMPARE(watcher.texts.first(), QStringLiteral("Fehler beim Speichern der Datei.\n") + tt::spoiled_routes_reason(other == 1));
    QCOMPARE(watcher.icons.first(), QMessageBox::Critical);
    if (other == 1) {
        holder.release();
        QVERIFY(holder.committed());
    }
    QCOMPARE(file_bytes(m_path), before);
    QCOMPARE(QString::fromUtf8(g_project_store->project_path()), m_path);
    QCOMPARE(g_project_store->m_project.m_str_gud, k_guid);
    // The address from the old project shows that the whole project is still loaded, not merely
    // its path and GUID.
    QVERIFY(g_project_store->m_addr_tree.find_addr_db(1, 1, 2));
    QCOMPARE(g_project_store->m_routes.serialize(), theirs.serialize());
    QVERIFY(!QFileInfo::exists(m_path + QStringLiteral(".download")));
}

// A damaged file over the open project: the old file stays byte for byte
// and opens again.
void Tst_Workbench_Online::damaged_download_keeps_old_project()
{
    QVERIFY(login());
    ot::Box_Watcher watcher;
    watcher.prompt_answers << QStringLiteral("Haus.ztp");
    QByteArray before;
    // The bytes are read when the window asks, just before it would replace the file. That no
    // question came would show as an empty array, which is checked below.
    m_w->on_ask = [&](const QString &) { before = file_bytes(m_path); };
    m_w->answers << QMessageBox::Yes;
    QByteArray damaged = controller_project(m_dir->path());
    // Half of the file is missing, so it arrives under a valid name but cannot be opened as a
    // project. The check has to come before the old file is touched.
    damaged.truncate(damaged.size() / 2);
    m_w->online().download_project_auto();
    QVERIFY(m_fake->wait_for_message(zt_msg::k_file_request));
    m_fake->send_message(zt_msg::k_file_reply, file_payload("tarno_valis_boot_project.ztp", damaged));
    QTRY_COMPARE(watcher.texts, QStringList{QStringLiteral("Fehler beim Speichern der Datei.")});
    QVERIFY(!before.isEmpty());
    QCOMPARE(file_bytes(m_path), before);
    QCOMPARE(QString::fromUtf8(g_project_store->project_path()), m_path);
    QCOMPARE(g_project_store->m_project.m_str_gud, k_guid);
    QVERIFY(g_project_store->m_addr_tree.find_addr_db(1, 1, 2));
    QVERIFY(!QFileInfo::exists(m_path + QStringLiteral(".download")));
}

// The disk is full when the open project is saved before the download: the
// download stops with the save's message, the edits stay open and marked.
void Tst_Workbench_Online::download_stops_when_the_open_project_cannot_be_saved()
{
    QVERIFY(login());
    const QByteArray before = file_bytes(m_path);
    g_project_store->m_project.m_str_comment = "ungespeichert";
    m_w->set_modified(true);
    m_w->notices.clear();
    // Built before the limit is set, since writing this file would run into the limit too.
    const QByteArray remote = controller_project(m_dir->path());
    ot::Box_Watcher watcher;
    watcher.prompt_answers << QStringLiteral("Haus");
    // A limit of 1024 bytes for written files stands in for a full disk. It concerns the whole
    // test program, so it is held in a pointer and can be lifted at a chosen moment.
    std::unique_ptr<tt::Scoped_File_Size_Limit> full(new tt::Scoped_File_Size_Limit(1024));
    QVERIFY(full->active());
    // Should it get as far as replacing the project, the disk has room again.
    m_w->on_ask = [&](const QString &) { full.reset(); };
    m_w->answers << QMessageBox::Yes;
    m_w->online().download_project_auto();
    QVERIFY(m_fake->wait_for_message(zt_msg::k_file_request));
    m_fake->send_message(zt_msg::k_file_reply, file_payload("tarno_valis_boot_project.ztp", remote));
    QTRY_COMPARE(m_w->notices.size(), 1);
    full.reset();
    m_w->on_ask = nullptr;
    // The fixed beginning has 33 characters, so a longer text means that a reason follows it.
    QVERIFY2(m_w->notices.at(0).startsWith(QStringLiteral("Fehler beim Speichern der Datei: ")) &&
                 m_w->notices.at(0).size() > 33,
             qPrintable(m_w->notices.at(0)));
    // The question about overwriting must not have come: the failed save stops the download before
    // that point. The queued Yes is then unused and is removed at the end.
    QVERIFY(m_w->asked.isEmpty());
    QVERIFY(m_w->is_modified());
    QCOMPARE(QString::fromUtf8(g_project_store->project_path()), m_path);
    QCOMPARE(g_project_store->m_project.m_str_gud, k_guid);
    QCOMPARE(g_project_store->m_project.m_str_comment, QByteArray("ungespeichert"));
    QCOMPARE(file_bytes(m_path), before);
    QVERIFY(g_network_client->is_connected());
    m_w->answers.clear();
}

// A project file named with umlauts: Return on the proposal writes the
// download under that very name and remembers it.
void Tst_Workbench_Online::download_proposes_the_file_name_as_it_is()
{
    const QString named = m_host->working + QStringLiteral("Haus Müller.ztp");
    // The project is closed before it is copied, so the copy is taken from a file that nobody is
    // writing.
    QVERIFY(m_w->project().close());
    QFile::remove(named);
    QVERIFY(QFile::copy(m_path, named));
    QVERIFY(m_w->project().open(named));
    QVERIFY(login());
    ot::Box_Watcher watcher;
    // Return accepts the proposal unchanged, so a name damaged on its way into the prompt would
    // end up on disk.
    watcher.prompt_answers << ot::Box_Watcher::return_key();
    m_w->answers << QMessageBox::Yes;
    m_w->online().download_project_auto();
    QVERIFY(m_fake->wait_for_message(zt_msg::k_file_request));
    m_fake->send_message(zt_msg::k_file_reply,
                         file_payload("tarno_valis_boot_project.ztp", controller_project(m_dir->path())));
    QTRY_COMPARE(g_project_store->m_project.m_str_gud, k_other_guid);
    QCOMPARE(watcher.prompt_values, QStringList{QStringLiteral("Haus Müller")});
    QCOMPARE(m_w->asked, QStringList{QStringLiteral("Lokales Projekt überschreiben?")});
    QCOMPARE(QString::fromUtf8(g_project_store->project_path()), named);
    QCOMPARE(g_settings->m_str_last_project, named);
    // This is the name that results when its UTF-8 bytes are read as Latin-1, where the "ü" turns
    // into two characters. No file may exist under it.
    QVERIFY(!QFile::exists(QString::fromLatin1(named.toUtf8())));
    // The tests after it share the fixture's project.
    fresh();
    QFile::remove(named);
}

void Tst_Workbench_Online::save_over_another_windows_change_data()
{
    // "name" and "comment" are what the original file holds afterwards: "Anderer" with no comment
    // means the other program's version is still there. "moved" tells whether the window now works
    // on the copy.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("comment");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<int>("older"); // 0: no file at the other name, 1: one there, 2: one there and the disk full
    QTest::newRow("file unchanged elsewhere") << QString() << QByteArray("Haus") << QByteArray("mein") << false << 0;
    QTest::newRow("cancel") << QStringLiteral("Abbrechen") << QByteArray("Anderer") << QByteArray() << false << 0;
    QTest::newRow("save anyway") << QStringLiteral("Trotzdem speichern") << QByteArray("Haus") << QByteArray("mein")
                                 << false << 0;
    QTest::newRow("another name") << QStringLiteral("Unter anderem Namen speichern") << QByteArray("Anderer")
                                  << QByteArray() << true << 0;
    QTest::newRow("another name over an older file") << QStringLiteral("Unter anderem Namen speichern")
                                                     << QByteArray("Anderer") << QByteArray() << true << 1;
    QTest::newRow("another name, disk full") << QStringLiteral("Unter anderem Namen speichern")
                                             << QByteArray("Anderer") << QByteArray() << false << 2;
}

// A second workbench (a store of its own) saved the project after this
// window opened it: Ctrl+S asks before it writes over that change.
void Tst_Workbench_Online::save_over_another_windows_change()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, comment);
    QFETCH(bool, moved);
    QFETCH(int, older);
    const QString copy = m_host->working + QStringLiteral("Haus Kopie.ztp");
    QFile::remove(copy);
    // What the host's file dialog returns when the user chooses to save under another name.
    m_host->chosen_file = copy;
    const QByteArray older_bytes("eine ältere Datei");
    if (older > 0) {
        QVERIFY(write_bytes(copy, older_bytes));
        m_w->answers << QMessageBox::Yes;
    }
    m_w->notices.clear();
    std::unique_ptr<tt::Scoped_File_Size_Limit> full;
    // An empty button means that nobody else changed the file, so the plain save must go through
    // without a question.
    if (!button.isEmpty()) {
        ZT_Project_Store other;
        QVERIFY(other.load(m_path.toUtf8()));
        other.m_project.m_str_name = "Anderer";
        QVERIFY(other.save(true, true));
    }
    g_project_store->m_project.m_str_comment = "mein";
    m_w->set_modified(true);
    Button_Clicker clicker;
    clicker.captions << button;
    if (older == 2) {
        // Set after the older file and the other program's save have been written, so that just
        // the window's own save meets the limit.
        full.reset(new tt::Scoped_File_Size_Limit(8192));
        QVERIFY(full->active());
    }
    // The shortcut is delivered to the active window.
    QApplication::setActiveWindow(m_w);
    QTest::keyClick(m_w, Qt::Key_S, Qt::ControlModifier);
    full.reset();
    QCOMPARE(clicker.texts, button.isEmpty() ? QStringList()
                                             : QStringList{QStringLiteral(
                                                   "Die Projektdatei wurde seit dem Öffnen von einem anderen Programm "
                                                   "geändert. Beim Speichern gehen diese Änderungen verloren.")});
    QCOMPARE(m_w->asked, older > 0 ? QStringList{QStringLiteral("Datei bereits vorhanden, überschreiben?")}
                                   : QStringList());
    QCOMPARE(m_w->notices.size(), older == 2 ? 1 : 0);
    if (older == 2) {
        // The older file is kept whole, the open project and its edits stay.
        QVERIFY2(m_w->notices.at(0).startsWith(QStringLiteral("Fehler beim Speichern der Datei: ")),
                 qPrintable(m_w->notices.at(0)));
        QCOMPARE(file_bytes(copy), older_bytes);
        // The pattern asks for at least one character after ".ztp", so it matches leftovers of an
        // unfinished save but not the older file itself.
        QCOMPARE(QDir(m_host->working).entryList({QStringLiteral("Haus Kopie.ztp?*")}, QDir::Files), QStringList());
        QVERIFY(m_w->is_modified());
        QCOMPARE(g_project_store->m_project.m_str_comment, QByteArray("mein"));
        QFile::remove(copy);
        return;
    }
    const bool saved = button != QStringLiteral("Abbrechen");
    QCOMPARE(m_w->is_modified(), !saved);
    {
        // Read through a second store, so the result is what is on disk and not what the window
        // has in memory.
        ZT_Project_Store back;
        QVERIFY(back.load(m_path.toUtf8()));
        QCOMPARE(back.m_project.m_str_name, name);
        QCOMPARE(back.m_project.m_str_comment, comment);
    }
    QCOMPARE(QString::fromUtf8(g_project_store->project_path()), moved ? copy : m_path);
    QCOMPARE(QFileInfo::exists(copy), moved);
    if (moved) {
        ZT_Project_Store back;
        QVERIFY(back.load(copy.toUtf8()));
        QCOMPARE(back.m_project.m_str_name, QByteArray("Haus"));
        QCOMPARE(back.m_project.m_str_comment, QByteArray("mein"));
        QVERIFY(back.m_addr_tree.find_addr_db(1, 1, 2));
        QCOMPARE(g_settings->m_str_last_project, copy);
    }
    if (saved) {
        // Its own save is no change elsewhere: the next one asks nothing.
        m_w->set_modified(true);
        QApplication::setActiveWindow(m_w);
        QTest::keyClick(m_w, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!m_w->is_modified());
        QCOMPARE(clicker.texts.size(), button.isEmpty() ? 0 : 1);
    }
    if (moved) {
        // The window still has the copy open. Opening the usual project first lets the copy be
        // removed and gives the next tests the expected file.
        fresh();
        QFile::remove(copy);
    }
}

void Tst_Workbench_Online::commands_save_as_ctrl_s_does_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<QString>("button"); // of the question; empty: the disk is full
    QTest::newRow("upload, changed elsewhere, cancel") << true << QStringLiteral("Abbrechen");
    QTest::newRow("upload, changed elsewhere, save anyway") << true << QStringLiteral("Trotzdem speichern");
    QTest::newRow("upload, disk full") << true << QString();
    QTest::newRow("download, changed elsewhere, cancel") << false << QStringLiteral("Abbrechen");
    QTest::newRow("download, changed elsewhere, save anyway") << false << QStringLiteral("Trotzdem speichern");
}

// The boot-project upload's local save and the save before a download ask
// as Ctrl+S asks when another program changed the file, and a save that is
// cancelled or fails stops the command with nothing sent or replaced.
void Tst_Workbench_Online::commands_save_as_ctrl_s_does()
{
    QFETCH(bool, upload);
    QFETCH(QString, button);
    QVERIFY(login());
    const QString downloaded = m_host->working + QStringLiteral("Neu.ztp");
    QFile::remove(downloaded);
    // In the disk-full rows nobody else changes the file, so the failed save alone stops the
    // command.
    if (!button.isEmpty()) {
        ZT_Project_Store other;
        QVERIFY(other.load(m_path.toUtf8()));
        other.m_project.m_str_name = "Anderer";
        QVERIFY(other.save(false, true));
    }
    // Read after the other program's save: a cancelled command must leave that version, byte for
    // byte.
    const QByteArray before = file_bytes(m_path);
    g_project_store->m_project.m_str_comment = "mein";
    m_w->set_modified(true);
    m_w->notices.clear();
    m_fake->clear_received();
    Button_Clicker clicker;
    clicker.captions << button;
    const bool goes_on = button == QStringLiteral("Trotzdem speichern");
    std::unique_ptr<tt::Scoped_File_Size_Limit> full;
    if (button.isEmpty()) {
        full.reset(new tt::Scoped_File_Size_Limit(1024));
        QVERIFY(full->active());
    }
    if (upload) {
        m_w->init_gui()->m_action_online_bootproject->trigger();
        QVERIFY(m_w->bootproject_dialog()->isVisible());
        auto *start = m_w->bootproject_dialog()->findChild<QPushButton *>(QStringLiteral("m_pushButton_start"));
        QTest::mouseClick(start, Qt::LeftButton);
        full.reset();
        // The start button is off while an upload runs. When the save was cancelled or failed it
        // has to be usable again.
        QCOMPARE(start->isEnabled(), !goes_on);
        // No answers are scripted, so the upload gets no further than its first step. The halt
        // message is enough to tell whether it began; in the other rows the pause gives a wrong
        // one time to arrive.
        if (goes_on)
            QVERIFY(m_fake->wait_for_message(zt_msg::k_halt));
        else
            m_fake->pump(150);
        QCOMPARE(m_fake->count(zt_msg::k_halt), goes_on ? 1 : 0);
        m_w->bootproject_dialog()->hide();
    } else {
        ot::Box_Watcher watcher;
        watcher.prompt_answers << QStringLiteral("Neu");
        m_w->online().download_project_auto();
        QVERIFY(m_fake->wait_for_message(zt_msg::k_file_request));
        m_fake->send_message(zt_msg::k_file_reply,
                             file_payload("tarno_valis_boot_project.ztp", controller_project(m_dir->path())));
        // The question comes after the file has arrived and a name was given, since that is when
        // the open project is about to be closed.
        QTRY_COMPARE(clicker.texts.size(), 1);
        if (goes_on) {
            QTRY_COMPARE(QString::fromUtf8(g_project_store->project_path()), downloaded);
            QCOMPARE(g_project_store->m_project.m_str_gud, k_other_guid);
        } else {
            m_fake->pump(150);
            QCOMPARE(QString::fromUtf8(g_project_store->project_path()), m_path);
            QVERIFY(g_network_client->is_connected());
            QVERIFY(!QFileInfo::exists(downloaded));
        }
    }
    QCOMPARE(clicker.texts, button.isEmpty() ? QStringList()
                                             : QStringList{QStringLiteral(
                                                   "Die Projektdatei wurde seit dem Öffnen von einem anderen Programm "
                                                   "geändert. Beim Speichern gehen diese Änderungen verloren.")});
    if (button.isEmpty()) {
        QCOMPARE(m_w->notices.size(), 1);
        QVERIFY2(m_w->notices.at(0).startsWith(QStringLiteral("Fehler beim Speichern der Datei: ")),
                 qPrintable(m_w->notices.at(0)));
    } else {
        QVERIFY(m_w->notices.isEmpty());
    }
    ZT_Project_Store back;
    QVERIFY(back.load(m_path.toUtf8()));
    if (goes_on) {
        // Saving anyway writes the window's version over the other one, so the name is "Haus"
        // again and "Anderer" is gone. In the download rows this applies to the old file, while
        // the window has moved on to the new one.
        QCOMPARE(back.m_project.m_str_name, QByteArray("Haus"));
        QCOMPARE(back.m_project.m_str_comment, QByteArray("mein"));
    } else {
        QCOMPARE(file_bytes(m_path), before);
        QVERIFY(m_w->is_modified());
        QCOMPARE(g_project_store->m_project.m_str_comment, QByteArray("mein"));
    }
    QFile::remove(downloaded);
}

// ---- Commands ----

void Tst_Workbench_Online::commands()
{
    // Not connected: the confirmations say so, nothing leaves.
    m_w->answers << QMessageBox::Yes;
    m_w->online().wipe();
    m_w->online().save_debit_values();
    QCOMPARE(m_w->notices, (QStringList{QStringLiteral("Keine Verbindung zur Steuerung"),
                                        QStringLiteral("Keine Verbindung zur Steuerung")}));
    m_w->notices.clear();
    m_w->asked.clear();
    QVERIFY(login());
    m_fake->clear_received();
    // Three confirmations, used by reload_gui(), reboot() and wipe() in that order. Saving and
    // requesting the values and the simulation do not ask.
    m_w->answers << QMessageBox::Yes << QMessageBox::Yes << QMessageBox::Yes;
    m_w->online().save_debit_values();
    m_w->online().request_debit_values();
    // simulation() goes by the state of the action, so the test sets it first: checked sends 62,
    // unchecked sends 63.
    m_w->init_gui()->m_action_online_simulation->setChecked(true);
    m_w->online().simulation();
    m_w->init_gui()->m_action_online_simulation->setChecked(false);
    m_w->online().simulation();
    m_w->online().reload_gui();
    m_w->online().reboot();
    m_w->online().wipe();
    // The wipe's message is the last one sent, so its arrival means that the whole sequence is in
    // the log.
    QVERIFY(m_fake->wait_for_message(zt_msg::k_reset));
    QCOMPARE(ids(*m_fake), (QList<quint32>{31, 33, 62, 63, 650, 8, 7}));
    QCOMPARE(m_w->notices, (QStringList{QStringLiteral("Persistente Werte gespeichert."),
                                        QStringLiteral("Befehl ausgeführt, Steuerung wird nun neu gestartet.")}));
    QCOMPARE(m_w->asked, (QStringList{QStringLiteral("Projekt an allen verbundenen Clients neu laden?"),
                                      QStringLiteral("Zielsystem neu starten?"),
                                      QStringLiteral("Zielsystem urlöschen?")}));
    // "Projekt aus Zielsystem laden" asks first; No sends nothing.
    m_fake->clear_received();
    // The queue is used up, so the question gets No.
    m_w->online().download_project();
    m_fake->pump(100);
    QCOMPARE(m_fake->count(zt_msg::k_file_request), 0);
}

void Tst_Workbench_Online::menu_bootproject_and_sysinfo()
{
    QVERIFY(login());
    // play() takes the new state from the action, so it has to be checked before the call, as a
    // click would do.
    m_w->init_gui()->m_action_online_play->setChecked(true);
    m_w->online().play();
    QVERIFY(m_w->m_play);
    // Opening the boot-project dialog ends Login/Play first; both are checked right after the
    // trigger.
    m_w->init_gui()->m_action_online_bootproject->trigger();
    QVERIFY(!m_w->m_play);
    QVERIFY(m_w->bootproject_dialog()->isVisible());
    m_w->bootproject_dialog()->hide();
    m_fake->clear_received();
    // The fake answers the request by itself, which is needed because the window asks while its
    // dialog blocks this function.
    m_fake->on_message(zt_msg::k_sysinfo_request, zt_msg::k_sysinfo, Fake_Controller::text([] {
                           ZT_SysInfo s;
                           s.m_str_version = "2.00007";
                           s.m_str_name = "Keller";
                           return s.serialize();
                       }()));
    // Queued before the trigger, since the dialog runs its own loop. It waits up to 5 seconds for
    // the new name and closes the dialog in any case, so a missing answer fails the comparison
    // below instead of hanging.
    QTimer::singleShot(0, this, [&] {
        for (int i = 0; i < 250 && g_project_store->m_sysinfo.m_str_name != "Keller"; ++i)
            QTest::qWait(20);
        m_w->online().target_info_dialog()->reject();
    });
    m_w->init_gui()->m_action_online_sysinfo->trigger();
    QCOMPARE(g_project_store->m_sysinfo.m_str_name, QByteArray("Keller"));
    QVERIFY(m_fake->count(zt_msg::k_sysinfo_request) >= 1);
}

// The boot-project upload reaches the window as its online host: the marks
// go after the controller saved; its 65 shows the dialog's box, not ours.
void Tst_Workbench_Online::bootproject_upload_clears_marks()
{
    QVERIFY(login());
    // Plays the controller's side of the upload: it confirms the saved project with a new stamp
    // and the following clean-up with 65. Other messages get no answer.
    m_fake->set_handler([](Fake_Controller &f, const tt::Fake_Message &m) {
        if (m.id() == zt_msg::k_save_boot_project) {
            ZT_Project remote;
            remote.m_tm_modified = k_stamp + 99;
            f.send_message(zt_msg::k_project_saved, Fake_Controller::text(remote.serialize()));
        } else if (m.id() == zt_msg::k_vacuum) {
            f.send_message(zt_msg::k_command_done);
        }
    });
    m_w->dock_address()->set_modified(true);
    m_w->set_modified(true);
    m_w->online().bootproject();
    m_w->bootproject_dialog()->start_upload(false);
    // Checked without waiting, so the marks have to be cleared by the time start_upload() returns.
    // The box that reports the result may come later and is waited for.
    QVERIFY(!m_w->dock_address()->is_modified());
    QVERIFY(!m_w->is_modified());
    QTRY_VERIFY(visible_box());
    QCOMPARE(visible_box()->text(), QStringLiteral("Bootprojekt erfolgreich übertragen."));
    // The stamp the controller assigned is taken over, so a later comparison finds both projects
    // equal.
    QCOMPARE(g_project_store->m_project.m_tm_modified, k_stamp + 99);
    // The handler stays installed until it is replaced, and would otherwise answer messages of
    // later tests.
    m_fake->set_handler(nullptr);
    m_w->bootproject_dialog()->hide();
}

// Another program changes the file while the controller stores the
// project (between 14 and 16): taking over the controller's stamp writes
// that stamp alone, so the other change stays in the file.
void Tst_Workbench_Online::bootproject_stamp_keeps_a_change_made_meanwhile()
{
    QVERIFY(login());
    // A copy for the handler, which runs while the window works and should not depend on this
    // object's member.
    const QString path = m_path;
    m_fake->set_handler([path](Fake_Controller &f, const tt::Fake_Message &m) {
        // The halt comes after the window's own save, so the other program's change lands between
        // that save and the writing of the stamp.
        if (m.id() == zt_msg::k_halt) {
            ZT_Project_Store other;
            if (other.load(path.toUtf8())) {
                other.m_project.m_str_comment = "fremd";
                other.m_addr_tree.remove_addr_db(ZT_Addr(1, 1, 2));
                other.save(false, true);
            }
            other.close_project();
        } else if (m.id() == zt_msg::k_save_boot_project) {
            ZT_Project remote;
            remote.m_tm_modified = k_stamp + 77;
            f.send_message(zt_msg::k_project_saved, Fake_Controller::text(remote.serialize()));
        } else if (m.id() == zt_msg::k_vacuum) {
            f.send_message(zt_msg::k_command_done);
        }
    });
    // Written to the file by the upload's local save and then replaced by the other program's
    // "fremd". Were the whole project saved again with the stamp, "mein" would be back in the
    // file.
    g_project_store->m_project.m_str_comment = "mein";
    m_w->set_modified(true);
    // The tool button, then Start.
    QWidget *button = nullptr;
    for (QToolBar *bar : m_w->findChildren<QToolBar *>())
        if (QWidget *b = bar->widgetForAction(m_w->init_gui()->m_action_online_bootproject); b && b->isVisible())
            button = b;
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(m_w->bootproject_dialog()->isVisible());
    auto *start = m_w->bootproject_dialog()->findChild<QPushButton *>(QStringLiteral("m_pushButton_start"));
    QTest::mouseClick(start, Qt::LeftButton);
    QTRY_VERIFY(visible_box());
    QCOMPARE(visible_box()->text(), QStringLiteral("Bootprojekt erfolgreich übertragen."));
    QCOMPARE(m_fake->count(zt_msg::k_halt), 1);
    // The file was still unchanged when the upload began, so the local save had nothing to ask.
    QCOMPARE(m_w->asked, QStringList());
    QCOMPARE(g_project_store->m_project.m_tm_modified, k_stamp + 77);
    {
        ZT_Project_Store back;
        QVERIFY(back.load(m_path.toUtf8()));
        // The new stamp together with the other program's comment and its removed address 1/1/2
        // shows that one value was written into the file as it was then.
        QCOMPARE(back.m_project.m_tm_modified, k_stamp + 77);
        QCOMPARE(back.m_project.m_str_comment, QByteArray("fremd"));
        QCOMPARE(back.m_project.m_str_gud, k_guid);
        QVERIFY(back.m_addr_tree.find_addr_db(1, 1, 1));
        QVERIFY(!back.m_addr_tree.find_addr_db(1, 1, 2));
    }
    // The next save still asks before it writes over that change.
    QVERIFY(g_project_store->changed_elsewhere());
    m_fake->set_handler(nullptr);
    visible_box()->done(0);
    m_w->bootproject_dialog()->hide();
}

// ---- Screenshots ----

void Tst_Workbench_Online::screenshots_data()
{
    QTest::addColumn<QString>("lang");
    for (const char *l : {"de", "en", "ru"})
        QTest::newRow(l) << QString::fromLatin1(l);
}

void Tst_Workbench_Online::screenshots()
{
    QFETCH(QString, lang);
    // The qualified name calls the base class's version directly. The language is switched before
    // the log-in, so the texts shown from here on are in it, and it is set back to German at the
    // end because other tests compare German texts.
    m_w->CZT_Forgel_Main::set_language(lang, lang);
    QVERIFY(login());
    const QString dir = QStringLiteral("online_window/");
    // Progress of a download.
    m_w->online().download_project_auto();
    QVERIFY(m_fake->wait_for_message(zt_msg::k_file_request));
    m_fake->send_message(zt_msg::k_file_announce, Fake_Controller::text("tarno_valis_boot_project.ztp;2500000"));
    QTRY_COMPARE(m_w->views().progress->value(), 60);
    QVERIFY(ot::screenshot(m_w->views().progress, dir + QStringLiteral("progress_download_") + lang));
    m_w->views().progress->hide();
    // The comparison box.
    QMessageBox *shot = nullptr;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        QMessageBox *box = visible_box();
        // Remembering the box that was captured keeps the timer from taking the same one twice
        // while it is closing.
        if (!box || box == shot)
            return;
        shot = box;
        ot::screenshot(box, dir + QStringLiteral("box_compare_") + lang);
        box->reject();
    });
    poll.start(20);
    // An hour newer than the local project, which brings up the box with the three choices.
    // Rejecting it lets the window send its 33, and the wait below ends.
    m_fake->send_message(zt_msg::k_project, project_text(k_guid, k_stamp + 3600));
    QVERIFY(m_fake->wait_for_message(zt_msg::k_values_request));
    poll.stop();
    QVERIFY(shot);
    // The version warning and a command error.
    ZT_SysInfo info;
    // Below 2.0, so the warning appears while the connection stays, and the command error can
    // follow in the same session.
    info.m_str_version = "1.5";
    info.m_str_version_build = "01.01.2019";
    m_fake->send_message(zt_msg::k_sysinfo, Fake_Controller::text(info.serialize()));
    QTRY_VERIFY(visible_box());
    QVERIFY(ot::screenshot(visible_box(), dir + QStringLiteral("box_version_") + lang));
    visible_box()->done(0);
    m_fake->send_message(zt_msg::k_command_failed, Fake_Controller::text("Datei fehlt"));
    QTRY_VERIFY(visible_box());
    QVERIFY(ot::screenshot(visible_box(), dir + QStringLiteral("box_failed_") + lang));
    visible_box()->done(0);
    QVERIFY(ot::screenshot(m_w, dir + QStringLiteral("window_online_") + lang));
    m_w->CZT_Forgel_Main::set_language(QStringLiteral("de"), QStringLiteral("de"));
}

// The moc output is included below because the class with Q_OBJECT and its slots is declared in
// this source file and not in a header.
TARNO_TEST_MAIN(Tst_Workbench_Online)
#include "tst_online.moc"
