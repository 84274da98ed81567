// The operator window against the fake controller on 127.0.0.1: a page
// shown before the link stands asks the controller for its state again once
// the link has logged in.
#include <QtTest>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/tiles/zt_gui_control_app_uhr_group.h"
#include "support/fake_controller.h"
#include "tst_app_support.h"

using tt::Fake_Controller;

// Saves a project with one page and one clock status tile, starts the operator window on it and
// follows the tile's question over the link. Before the test body, init sets up the folder and the
// listening controller, because the test writes the controller's host_port() into the project's
// route before it builds the window. The tile stays empty until the log-in answer 11 is sent; then
// 184 goes out, the prepared 185 comes back and the tile shows the status.
class Tst_App_Link_Online : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clock_status_asks_after_login();

private:
    QTemporaryDir *m_dir = nullptr;
    Fake_Controller *m_fake = nullptr;
    QString m_local;
};

void Tst_App_Link_Online::init()
{
    app_clear_settings();
    m_dir = new QTemporaryDir;
    app_settings(m_dir->path());
    m_local = m_dir->path() + QStringLiteral("/zt_app.ztp");
    m_fake = new Fake_Controller;
    QVERIFY(m_fake->listen());
}

void Tst_App_Link_Online::cleanup()
{
    delete m_fake;
    m_fake = nullptr;
    delete m_dir;
    m_dir = nullptr;
    app_clear_settings();
}

void Tst_App_Link_Online::clock_status_asks_after_login()
{
    {
        ZT_Project_Store store;
        QVERIFY(store.load(m_local.toUtf8()));
        store.reset();
        store.create_tables();
        store.m_project.m_str_gud = "{g}";
        store.m_routes.m_list_route = {app_route(m_fake->host_port())};
        ZT_GUI_Page page;
        page.m_str_guid = "{p}";
        ZT_GUI_Control tile;
        tile.m_typ = 1120;
        tile.m_str_guid = "{clock-status}";
        tile.m_str_guid_parent_page = page.m_str_guid;
        tile.m_width = 320;
        tile.m_height = 64;
        page.m_list_control.append(tile);
        store.m_gui_pages.append(page);
        QVERIFY(store.save(false, true));
        // Closed before the window is made, which opens the same file on its own and must find the
        // saved page in it.
        store.close_project();
    }
    // The controller answers every 184 with the index 2.
    m_fake->on_message(184, 185, Fake_Controller::text("2"));
    CZT_Forgel_Main_App w(nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.current_page());
    auto *tile = w.current_page()->findChild<CZT_Gui_Control_App_Uhr_Group *>();
    QVERIFY(tile && tile->isVisible());
    QCOMPARE(tile->status_text(), QString());

    QVERIFY(m_fake->wait_for_message(9));
    QCOMPARE(m_fake->count(184), 0); // shown before the link stood: asked in vain
    m_fake->send_message(11);
    QVERIFY(m_fake->wait_for_message(184));
    // The answer still has to pass through the event loop after 184 was seen, so the text is
    // polled for; index 2 shows as "Arbeit".
    QTRY_COMPARE(tile->status_text(), QStringLiteral("Status Uhren: Arbeit"));
    QCOMPARE(m_fake->count(186), 0); // no tap
}

QTEST_MAIN(Tst_App_Link_Online)
#include "tst_app_link_online.moc"
