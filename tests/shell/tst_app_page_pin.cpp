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
#include "support/gui_records.h"
#include "support/scoped_value.h"
#include "support/test_registry.h"
#include "tarno_valis_common/zt_globals.h"
#include "app_online_fixture.h"
#include "tst_app_support.h"

namespace {

// For each data row a project with the given PIN is saved, the window is started on it and logged
// in, and the button and the digits are tapped as a user would. This GUID goes both into the file
// and to log_in_equal, so that the controller reports the project the window already has. App mode
// and the visual controls are set up before the window is built, and the pages are looked at after
// the log-in.
const QByteArray k_guid = "{11111111-2222-3333-4444-555555555555}";

// Pages "{a}" and "{b}"; on "{a}" a page-change button to "{b}" with the PIN.
bool write_pin_project(const QString &path, const ZT_Routes::_route &route, const QByteArray &pin)
{
    ZT_Project_Store store;
    if (!app_start_project(store, path.toUtf8(), k_guid, 1000, {route}))
        return false;
    for (const char *guid : {"{a}", "{b}"}) {
        ZT_GUI_Page p;
        p.m_str_guid = guid;
        store.m_gui_pages.append(p);
    }
    ZT_GUI_Control c = tt::page_change_button("{button}", "{a}", 20, 20, pin);
    // Parameter 11 holds the GUID of the page to open; the list made by page_change_button must
    // reach at least that index.
    c.m_list_param[11].m_str_value = "{b}";
    store.m_gui_pages[0].m_list_control.append(c);
    // The result is kept so that the project is closed after a failed save too.
    const bool ok = store.save(false, true);
    store.close_project();
    return ok;
}

} // namespace

class Tst_App_Page_Pin : public QObject, private App_Online_Fixture {
    Q_OBJECT
private slots:
    void init() { QVERIFY(fixture_up()); }
    void cleanup() { fixture_down(); }
    void digits_open_the_page_data();
    void digits_open_the_page();
};

void Tst_App_Page_Pin::digits_open_the_page_data()
{
    QTest::addColumn<QByteArray>("pin");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("error");
    // The error mark is expected after a fourth digit that does not complete the right PIN. With
    // three digits typed the pad just waits, even where the stored PIN is those same three; "12"
    // stored and "1212" typed counts as wrong, not as a match given twice.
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
    // Put back to its former value when the test function ends, also when a check fails on the
    // way.
    const tt::Scoped_Value<bool> app(g_app_mode, true); // as start-up sets it
    zt_register_visual_controls();
    QVERIFY(write_pin_project(m_local, app_route(m_fake->host_port()), pin));
    Quiet_App w;
    QVERIFY(log_in_equal(w, k_guid));
    QCOMPARE(w.pages().size(), 2);
    QVERIFY(w.current_page() == w.pages().at(0));
    CZT_Gui_Control_Button_Seitenwechsel *button = nullptr;
    for (CZT_Gui_Control *c : w.pages().at(0)->m_list_controls)
        if (auto *b = qobject_cast<CZT_Gui_Control_Button_Seitenwechsel *>(c))
            button = b;
    QVERIFY(button);
    QVERIFY(button->isVisible());

    app_tap(button, button->rect().center());
    CZT_Gui_Control_Popup_Keyboard_Pin *pad = button->keyboard();
    QVERIFY(pad);
    QVERIFY(pad->isVisible());
    QVERIFY(w.current_page() == w.pages().at(0));
    for (const QChar ch : typed) {
        // Digits 1 to 9 lie two places further in the key list, so '1' is key 3 and '9' is key 11.
        // Zero does not follow that rule and has its own constant.
        const int key = ch == QLatin1Char('0') ? int(CZT_Gui_Control_Popup_Keyboard_Pin::Key_0) : ch.digitValue() + 2;
        app_tap(pad, pad->m_list_key_rects.at(key).center());
    }
    // Lets events queued by the last tap run before the page is compared.
    QCoreApplication::processEvents();
    QCOMPARE(w.current_page() == w.pages().at(1), opened);
    QCOMPARE(w.current_page() == w.pages().at(0), !opened);
    // The pad goes away together with the page change; after a wrong or short entry it stays open.
    QCOMPARE(pad->isVisible(), !opened);
    QCOMPARE(pad->m_pin_error, error);
}

TARNO_TEST_MAIN(Tst_App_Page_Pin)
#include "tst_app_page_pin.moc"
