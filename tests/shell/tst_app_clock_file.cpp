// The operator window's time-switch tile writes only the clock record into
// zt_app.ztp: a tap on the clock icon after another program changed the
// file (its comment, a tile it deleted) keeps that change on disk, online
// and offline, and moves no change stamp.
#include <QtTest>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/tiles/zt_gui_control_popup_msgbox.h"
#include "model/zt_project.h"
#include "shell/zt_visual_controls.h"
#include "support/fake_controller.h"
#include "support/scoped_value.h"
#include "support/test_registry.h"
#include "tarno_valis_common/zt_globals.h"
#include "app_online_fixture.h"
#include "tst_app_support.h"

using tt::Fake_Controller;

namespace {

const QByteArray k_guid = "{11111111-2222-3333-4444-555555555555}";
const QByteArray k_clock_guid = "{clock-1}";
constexpr qint64 k_stamp = 1000;

// The window with its boxes and the wizard kept from the screen.
class Clock_App : public CZT_Forgel_Main_App {
public:
    Clock_App() : CZT_Forgel_Main_App(nullptr) {}
    QStringList boxes;

protected:
    QDialog *create_wizard() override { return new QDialog(this); }
    void show_box(QMessageBox::Icon, const QString &text) override { boxes << text; }
};

void put_param(ZT_GUI_Control &c, int index, const QByteArray &value)
{
    while (c.m_list_param.size() <= index) {
        ZT_GUI_Control::_param p;
        p.m_use_it = -1;
        c.m_list_param.append(p);
    }
    c.m_list_param[index].m_use_it = 0;
    c.m_list_param[index].m_str_value = value;
}

// A time-switch tile in hold mode (a short tap toggles) on the clock.
ZT_GUI_Control clock_tile(const QByteArray &guid, int x)
{
    ZT_GUI_Control c;
    c.m_typ = 111;
    c.m_str_guid = guid;
    c.m_str_guid_parent_page = "{page}";
    c.m_x = x;
    c.m_y = 10;
    c.m_width = 160;
    c.m_height = 40;
    put_param(c, 7, k_clock_guid);
    put_param(c, 19, "0");
    put_param(c, 20, "0.5");
    return c;
}

bool write_local(const QString &path, const ZT_Routes::_route &route)
{
    ZT_Project_Store store;
    if (!store.load(path.toUtf8()))
        return false;
    store.reset();
    store.create_tables();
    store.m_project.m_str_name = "zt_app.ztp";
    store.m_project.m_str_comment = "alt";
    store.m_project.m_str_gud = k_guid;
    store.m_project.m_tm_modified = k_stamp;
    store.m_routes.m_list_route = {route};
    ZT_Settings_Clock::Clock clock;
    clock.m_active = 1;
    clock.m_str_name = "Heizung";
    clock.m_str_guid = k_clock_guid;
    store.m_settings_clock.m_list_clock = {clock};
    ZT_GUI_Page page;
    page.m_str_guid = "{page}";
    page.m_width = 1000;
    page.m_height = 600;
    page.m_list_control = {clock_tile("{tile}", 10), clock_tile("{gone}", 300)};
    store.m_gui_pages = {page};
    const bool ok = store.save(false, true);
    store.close_project();
    return ok;
}

CZT_Gui_Control *find_tile(CZT_Gui_Control_Container *page, const QByteArray &guid)
{
    for (CZT_Gui_Control *c : page ? page->m_list_controls : QList<CZT_Gui_Control *>())
        if (c->m_record.m_str_guid == guid)
            return c;
    return nullptr;
}

void send_mouse(QWidget *w, QEvent::Type type, const QPoint &p)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent e(type, p, w->mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class Tst_App_Clock_File : public QObject, private App_Online_Fixture {
    Q_OBJECT
private slots:
    void init() { QVERIFY(fixture_up()); }
    void cleanup() { fixture_down(); }
    void toggle_keeps_another_programs_change_data();
    void toggle_keeps_another_programs_change();
};

void Tst_App_Clock_File::toggle_keeps_another_programs_change_data()
{
    QTest::addColumn<bool>("online");
    QTest::newRow("online") << true;
    QTest::newRow("offline") << false;
}

void Tst_App_Clock_File::toggle_keeps_another_programs_change()
{
    QFETCH(bool, online);
    const tt::Scoped_Value<bool> app(g_app_mode, true);
    zt_register_visual_controls();
    QVERIFY(write_local(m_local, app_route(online ? m_fake->host_port() : QByteArray("127.0.0.1:1"))));
    Clock_App w;
    w.resize(1100, 760);
    w.show();
    if (online) {
        QVERIFY(m_fake->wait_for_message(9));
        m_fake->send_message(11);
        QVERIFY(m_fake->wait_for_message(305));
        ZT_Project p;
        p.m_str_gud = k_guid;
        p.m_tm_modified = k_stamp;
        m_fake->send_message(103, Fake_Controller::text(p.serialize()));
        QVERIFY(m_fake->wait_for_message(33));
        m_fake->send_message(35);
        QVERIFY(m_fake->wait_for_message(1198));
        m_fake->clear_received();
    }
    QCOMPARE(w.pages().size(), 1);
    CZT_Gui_Control *tile = find_tile(w.pages().at(0), "{tile}");
    QVERIFY(tile && find_tile(w.pages().at(0), "{gone}"));
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // Another program: a new comment, the second tile deleted.
    {
        ZT_Project_Store other;
        QVERIFY(other.load(m_local.toUtf8()));
        other.m_project.m_str_comment = "fremd";
        other.m_gui_pages[0].m_list_control.removeLast();
        QVERIFY(other.save(false, true));
        other.close_project();
    }
    // The clock icon: the seventh eighth of the tile's width.
    const QPoint icon(tile->width() * 13 / 16, tile->height() / 2);
    send_mouse(tile, QEvent::MouseButtonPress, icon);
    send_mouse(tile, QEvent::MouseButtonRelease, icon);
    QCOMPARE(g_project_store->m_settings_clock.m_list_clock.at(0).m_active, 0);
    if (online) {
        QVERIFY(m_fake->wait_for_message(183));
        QCOMPARE(m_fake->count(180), 1);
    }

    ZT_Project_Store disk;
    QVERIFY(disk.load(m_local.toUtf8()));
    QCOMPARE(disk.m_settings_clock.m_list_clock.size(), 1);
    QCOMPARE(disk.m_settings_clock.m_list_clock.at(0).m_active, 0);
    QCOMPARE(disk.m_project.m_str_comment, QByteArray("fremd"));
    QCOMPARE(disk.m_project.m_tm_modified, k_stamp);
    QCOMPARE(disk.m_gui_pages.size(), 1);
    QCOMPARE(disk.m_gui_pages[0].m_list_control.size(), 1);
    disk.close_project();

    // Told only what went out, never a failed save.
    QStringList told;
    for (auto *box : w.findChildren<CZT_Gui_Control_Popup_MsgBox_Ok *>())
        if (box->isVisible())
            told << box->m_str_text;
    QCOMPARE(told, online ? QStringList() : QStringList{QStringLiteral("Keine Verbindung zur Steuerung")});
    QCOMPARE(w.boxes, QStringList());
}

TARNO_TEST_MAIN(Tst_App_Clock_File)

#include "tst_app_clock_file.moc"
