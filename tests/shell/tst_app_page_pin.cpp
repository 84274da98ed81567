// The page-change button behind its PIN in the operator window: the user
// taps the button and the digits of the PIN pad; only the four digits of
// a four-digit PIN open the target page, a stored PIN of fewer digits
// (an old or damaged file) never does.
#include <QtTest>

#include "gui/classic/zt_gui_control_button_seitenwechsel.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/tiles/zt_gui_control_popup_keyboards.h"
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

// The operator window with its boxes and dialogs kept from the screen.
class Pin_App : public CZT_Forgel_Main_App {
public:
    Pin_App() : CZT_Forgel_Main_App(nullptr) {}

protected:
    QDialog *create_wizard() override { return new QDialog(this); }
    void show_box(QMessageBox::Icon, const QString &) override {}
};

// Pages "{a}" and "{b}"; on "{a}" a page-change button to "{b}" with the PIN.
bool write_pin_project(const QString &path, const ZT_Routes::_route &route, const QByteArray &pin)
{
    ZT_Project_Store store;
    if (!store.load(path.toUtf8()))
        return false;
    store.reset();
    store.create_tables();
    store.m_project.m_str_name = "zt_app.ztp";
    store.m_project.m_str_gud = k_guid;
    store.m_project.m_tm_modified = 1000;
    store.m_routes.m_list_route = {route};
    for (const char *guid : {"{a}", "{b}"}) {
        ZT_GUI_Page p;
        p.m_str_guid = guid;
        store.m_gui_pages.append(p);
    }
    ZT_GUI_Control c;
    c.m_typ = 121;
    c.m_str_guid = "{button}";
    c.m_str_guid_parent_page = "{a}";
    c.m_x = 20;
    c.m_y = 20;
    c.m_width = 200;
    c.m_height = 60;
    while (c.m_list_param.size() <= 14) {
        ZT_GUI_Control::_param prm;
        prm.m_use_it = 1;
        c.m_list_param.append(prm);
    }
    c.m_list_param[11].m_str_value = "{b}";
    c.m_list_param[12].m_str_value = pin;
    store.m_gui_pages[0].m_list_control.append(c);
    const bool ok = store.save(false, true);
    store.close_project();
    return ok;
}

void tap(QWidget *w, const QPoint &p)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
}

} // namespace

class Tst_App_Page_Pin : public QObject, private App_Online_Fixture {
    Q_OBJECT
private slots:
    void init() { QVERIFY(fixture_up()); }
    void cleanup() { fixture_down(); }
    void digits_open_the_page_data();
    void digits_open_the_page();

private:
    bool start(Pin_App &w);
};

// Logged in against the fake, the project equal to the local one.
bool Tst_App_Page_Pin::start(Pin_App &w)
{
    w.resize(1100, 760);
    w.show();
    if (!m_fake->wait_for_message(9))
        return false;
    m_fake->send_message(11);
    if (!m_fake->wait_for_message(305))
        return false;
    ZT_Project p;
    p.m_str_gud = k_guid;
    p.m_tm_modified = 1000;
    m_fake->send_message(103, Fake_Controller::text(p.serialize()));
    return m_fake->wait_for_message(33);
}

void Tst_App_Page_Pin::digits_open_the_page_data()
{
    QTest::addColumn<QByteArray>("pin");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("error");
    QTest::newRow("four digits") << QByteArray("1234") << "1234" << true << false;
    QTest::newRow("four digits, wrong") << QByteArray("1234") << "1243" << false << true;
    QTest::newRow("four digits, three typed") << QByteArray("1234") << "123" << false << false;
    QTest::newRow("three stored, three typed") << QByteArray("123") << "123" << false << false;
    QTest::newRow("three stored, one more typed") << QByteArray("123") << "1230" << false << true;
    QTest::newRow("two stored, two typed") << QByteArray("12") << "12" << false << false;
    QTest::newRow("two stored, four typed") << QByteArray("12") << "1212" << false << true;
}

void Tst_App_Page_Pin::digits_open_the_page()
{
    QFETCH(QByteArray, pin);
    QFETCH(QString, typed);
    QFETCH(bool, opened);
    QFETCH(bool, error);
    const tt::Scoped_Value<bool> app(g_app_mode, true); // as start-up sets it
    zt_register_visual_controls();
    QVERIFY(write_pin_project(m_local, app_route(m_fake->host_port()), pin));
    Pin_App w;
    QVERIFY(start(w));
    QCOMPARE(w.pages().size(), 2);
    QVERIFY(w.current_page() == w.pages().at(0));
    CZT_Gui_Control_Button_Seitenwechsel *button = nullptr;
    for (CZT_Gui_Control *c : w.pages().at(0)->m_list_controls)
        if (auto *b = qobject_cast<CZT_Gui_Control_Button_Seitenwechsel *>(c))
            button = b;
    QVERIFY(button);
    QVERIFY(button->isVisible());

    tap(button, button->rect().center());
    CZT_Gui_Control_Popup_Keyboard_Pin *pad = button->keyboard();
    QVERIFY(pad);
    QVERIFY(pad->isVisible());
    QVERIFY(w.current_page() == w.pages().at(0));
    for (const QChar ch : typed) {
        const int key = ch == QLatin1Char('0') ? int(CZT_Gui_Control_Popup_Keyboard_Pin::Key_0) : ch.digitValue() + 2;
        tap(pad, pad->m_list_key_rects.at(key).center());
    }
    QCoreApplication::processEvents();
    QCOMPARE(w.current_page() == w.pages().at(1), opened);
    QCOMPARE(w.current_page() == w.pages().at(0), !opened);
    QCOMPARE(pad->isVisible(), !opened);
    QCOMPARE(pad->m_pin_error, error);
}

TARNO_TEST_MAIN(Tst_App_Page_Pin)
#include "tst_app_page_pin.moc"
