// The system menu's operations as the operator window's host carries them
// out on the real window: bottom bar, target list, reload from the
// controller (against the fake controller on 127.0.0.1), wizard, program
// settings, data monitoring and close.
#include <QtTest>

#include <functional>
#include <memory>

#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_operator_commands.h"
#include "support/fake_controller.h"
#include "support/test_registry.h"
#include "app_online_fixture.h"
#include "tst_app_support.h"

using tt::Fake_Controller;

namespace {

const QByteArray k_ops_guid = "{0b0b0b0b-1111-2222-3333-444444444444}";

// One operation: what the host's operator commands are asked, what the
// window shows after it, and whether a second call undoes it.
struct Op_Case {
    const char *name;
    std::function<void(ZT_Operator_Commands *)> call;
    std::function<bool(Test_App &)> done;
    bool toggles;
};

QList<Op_Case> op_cases()
{
    return {
        {"toggle_menu", [](ZT_Operator_Commands *h) { h->toggle_menu(); },
         [](Test_App &w) { return !w.bottom_bar()->isVisible(); }, true},
        {"show_target_list", [](ZT_Operator_Commands *h) { h->show_target_list(); },
         [](Test_App &w) { return w.target_lists_made == 1 && w.target_list() && w.target_list()->isVisible(); },
         false},
        {"reload_project", [](ZT_Operator_Commands *h) { h->reload_project(); },
         [](Test_App &w) {
             return w.banner_shown() && w.banner_text() == QStringLiteral("Lade Projekt") && w.banner_value() == 30 &&
                    !w.file_requested(); // offline: nothing was asked
         },
         false},
        {"show_wizard", [](ZT_Operator_Commands *h) { h->show_wizard(); },
         [](Test_App &w) { return w.wizard_open() && w.wizard() && w.wizard()->isVisible(); }, false},
        {"show_program_settings", [](ZT_Operator_Commands *h) { h->show_program_settings(); },
         [](Test_App &) { return g_settings && g_settings->isVisible(); }, false},
        {"toggle_logger", [](ZT_Operator_Commands *h) { h->toggle_logger(); },
         [](Test_App &w) { return w.logger_form()->isVisible() && !w.page_stack()->isVisible(); }, true},
        {"close_window", [](ZT_Operator_Commands *h) { h->close_window(); }, [](Test_App &w) { return !w.isVisible(); },
         false},
    };
}

} // namespace

class Tst_App_System_Ops : public QObject, private App_Folder_Fixture {
    Q_OBJECT
private slots:
    void init() { folder_up(); }
    void cleanup() { folder_down(); }
    void host_runs_the_window_op_data();
    void host_runs_the_window_op();
    void reload_asks_the_controller();
};

void Tst_App_System_Ops::host_runs_the_window_op_data()
{
    QTest::addColumn<int>("op");
    const QList<Op_Case> cases = op_cases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << i;
}

void Tst_App_System_Ops::host_runs_the_window_op()
{
    QFETCH(int, op);
    const Op_Case c = op_cases().at(op);
    Test_App w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Without a route the start opens the wizard; close it first.
    if (w.wizard_open())
        w.wizard()->reject();
    QVERIFY(!w.wizard_open());
    w.showMenu(true);
    ZT_Operator_Commands *h = gui_host()->operator_commands();
    QVERIFY(h);
    QVERIFY(!c.done(w));
    c.call(h);
    QVERIFY2(c.done(w), c.name);
    if (c.toggles) {
        c.call(h);
        QVERIFY2(!c.done(w), c.name);
    }
    if (g_settings && g_settings->isVisible())
        g_settings->reject();
}

// Logged in to the fake controller: the reload asks for the boot project (25).
void Tst_App_System_Ops::reload_asks_the_controller()
{
    Fake_Controller fake;
    QVERIFY(fake.listen());
    QVERIFY(app_write_project(m_local.toUtf8(), k_ops_guid, 1000, {app_route(fake.host_port())}));
    std::unique_ptr<Test_App> w(new Test_App);
    w->show();
    QVERIFY(fake.wait_for_message(9));
    fake.send_message(11);
    QVERIFY(fake.wait_for_message(305));
    QTRY_VERIFY(w->logged_in());
    fake.clear_received();
    QVERIFY(gui_host()->operator_commands());
    gui_host()->operator_commands()->reload_project();
    QCOMPARE(w->banner_text(), QStringLiteral("Lade Projekt"));
    QCOMPARE(w->banner_value(), 30);
    QVERIFY(w->file_requested());
    QVERIFY(fake.wait_for_message(25));
    const QList<tt::Fake_Message> asked = fake.received(25);
    QCOMPARE(asked.size(), 1);
    QByteArray name = asked.first().payload;
    const int z = name.indexOf('\0');
    if (z >= 0)
        name.truncate(z);
    QCOMPARE(name, QByteArray(CZT_Forgel_Main_App::boot_project_name()));
    w.reset();
}

TARNO_TEST_MAIN(Tst_App_System_Ops)
#include "tst_app_system_ops.moc"
