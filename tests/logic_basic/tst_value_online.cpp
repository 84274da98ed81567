// Value blocks against the fake controller on 127.0.0.1: "Übernehmen" on a
// call block after a pick and on an addition sends one 523 holding the new
// row or count with the GUID and pins from before (equal to the newest
// snapshot), which follow afterwards;
// screenshots of a page of timers, comparisons and arithmetic, a
// sub-programme page and its caller, and five dialogs in three languages.
#include <QtTest>

#include <QTabWidget>
#include <QTranslator>

#include "bit_test_util.h"
#include "logic/framework/zt_logic_undo.h"
#include "model/zt_logic_types.h"
#include "shell/zt_gui_translator.h"
#include "support/fake_controller.h"
#include "support/test_registry.h"
#include "up_test_util.h"

// Drives the real logic window against a fake controller on the loopback address and checks what
// goes over the wire when a dialog's Apply is clicked. Each case gets its own window, box watcher
// and fake controller, so a case must sync the pages, show the window and log in before it edits.
// The fake's record of received messages is cleared just before the dialog opens; after it closes,
// the single 523 is parsed back into a record and compared with the block's state, which by then
// has moved on. The screenshot case needs no login and only fills the project store.
class Tst_Value_Online : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<ot::Box_Watcher> m_boxes;
    std::unique_ptr<tt::Fake_Controller> m_fake;

    // Null when there is no page at this index, since value() returns a default instead of
    // asserting.
    CZT_Logic_Control_Container *canvas(int i = 0) { return m_w->form->containers().value(i); }
    bool login();
    // The one 523 since the last clear, as a record.
    ZT_LOGIC_Control sent_record(QByteArray *text);

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void call_apply_sends_pick();
    void addition_apply_sends_inputs_and_k();
    void screenshots_data();
    void screenshots();
};

void Tst_Value_Online::initTestCase()
{
    register_basic_logic_blocks();
}

void Tst_Value_Online::init()
{
    // Emptied before the window is built, so nothing the window reads from this store can stem
    // from an earlier case.
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).clear();
    m_w.reset(new Logic_Test_Window);
    m_w->resize(1300, 800);
    m_boxes.reset(new ot::Box_Watcher);
    m_fake.reset(new tt::Fake_Controller);
    QVERIFY(m_fake->listen());
    g_settings->m_raster_on_logic = 0;
}

void Tst_Value_Online::cleanup()
{
    // The connection is closed first, while the window and the fake controller still exist. After
    // that the watcher goes before the window, and the peer goes last.
    if (g_network_client)
        g_network_client->close_connection();
    m_boxes.reset();
    m_w.reset();
    m_fake.reset();
}

bool Tst_Value_Online::login()
{
    // The reply has to be registered before connecting, as the login message follows from the
    // connection and the wait below ends only on its answer.
    m_fake->on_message(zt_msg::k_login_workbench, zt_msg::k_login_ok);
    ZT_Routes::_route route;
    route.m_str_name = "Test";
    route.m_str_ip = m_fake->host_port();
    if (!g_network_client->connect_to_target(&route))
        return false;
    // Spins the event loop for up to five seconds; the window's own login state counts here, not
    // just an open socket.
    return QTest::qWaitFor([&] { return m_w->is_logged_in(); }, 5000);
}

ZT_LOGIC_Control Tst_Value_Online::sent_record(QByteArray *text)
{
    // On failure the caller gets a default record and its text stays as it was, so the comparisons
    // that follow fail there.
    if (!m_fake->wait_for_message(523))
        return ZT_LOGIC_Control();
    // Waits a little longer after the first 523, so that a second one would still be counted and
    // rejected below.
    tt::Fake_Controller::pump(100);
    if (m_fake->count(523) != 1)
        return ZT_LOGIC_Control();
    // The text ends at the first NUL; it is kept beside the parsed record because the snapshot is
    // compared byte for byte.
    const QByteArray payload = m_fake->received(523).value(0).payload;
    *text = payload.left(payload.indexOf('\0'));
    return ZT_LOGIC_Control(*text);
}

void Tst_Value_Online::call_apply_sends_pick()
{
    const bt::Up_Pages ids = bt::fill_up_pages();
    m_w->form->sync_pages(false);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    QVERIFY(login());
    CZT_Logic_Control *call = canvas(0)->create_new_block(1000, 40, 40);
    tt::Fake_Controller::pump(100);
    // Creating the block may itself send messages, so the queue is pumped and then cleared; from
    // here on a 523 can only come from the dialog.
    m_fake->clear_received();
    int shown_rects = -1;
    QVERIFY(bt::with_dialog(*m_boxes, call, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        // Index 1 is UP2, the second sub-programme, because Haupt is not a choice for a call. UP2
        // declares three inputs, hence the three rectangles expected below.
        dlg->findChild<QComboBox *>()->setCurrentIndex(1);
        bt::button(dlg, "m_pushButton_Apply")->click();
        // Read between Apply and Cancel, which shows that the pins are redrawn while the dialog is
        // still open.
        shown_rects = call->input_rects().size();
        bt::button(dlg, "m_pushButton_Cancel")->click();
    }));
    // The pick reached the GUID and the pins after the record was sent.
    QCOMPARE(shown_rects, 3);
    QCOMPARE(call->param_value(1), QString::fromUtf8(ids.up2));
    QByteArray text;
    const ZT_LOGIC_Control got = sent_record(&text);
    // The new row with the GUID and the pins from before.
    QCOMPARE(QString::fromUtf8(got.m_list_param.value(1).m_str_value), QString());
    // Parameter 0 carries the picked row "1" while parameter 1, the GUID, is still empty and both
    // pin lists have no entries.
    QCOMPARE(QString::fromUtf8(got.m_list_param.value(0).m_str_value), QStringLiteral("1"));
    QCOMPARE(got.m_list_io_input.size(), 0);
    QCOMPARE(got.m_list_io_output.size(), 0);
    // The last undo snapshot must serialise to exactly the bytes that were sent, so the pin update
    // made afterwards is in neither of them.
    ZT_LOGIC_Control newest = canvas(0)->undo_history().snapshots().last().m_control;
    QCOMPARE(newest.serialize(), text);
}

void Tst_Value_Online::addition_apply_sends_inputs_and_k()
{
    m_w->form->sync_pages(false);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    QVERIFY(login());
    ZT_LOGIC_Control r = bt::record(canvas(), 300, {"2", "1"});
    CZT_Logic_Control *add = canvas()->create_logic_control(&r);
    // With two inputs "K" sits at index 2. Raising the count to four moves it to index 4, and the
    // link 4/1/9 has to move along with it.
    add->record().m_list_io_input[2].io = ZT_Addr_Db(4, 1, 9, "Klick", 1);
    tt::Fake_Controller::pump(100);
    m_fake->clear_received();
    QVERIFY(bt::with_dialog(*m_boxes, add, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        qobject_cast<QDoubleSpinBox *>(dlg->editor_of(0))->setValue(4);
        bt::button(dlg, "m_pushButton_Apply")->click();
        bt::button(dlg, "m_pushButton_Cancel")->click();
    }));
    QByteArray text;
    const ZT_LOGIC_Control got = sent_record(&text);
    // The new count with the inputs from before: two, then "K" with its
    // link; afterwards the block has four inputs and "K".
    QCOMPARE(QString::fromUtf8(got.m_list_param.value(0).m_str_value), QStringLiteral("4"));
    QCOMPARE(got.m_list_io_input.size(), 3);
    QCOMPARE(got.m_list_io_input[2].io.address(), ZT_Addr(4, 1, 9));
    QCOMPARE(bt::labels(add->record().m_list_io_input), QStringLiteral("1 2 3 4 K"));
    QCOMPARE(add->record().m_list_io_input[4].io.address(), ZT_Addr(4, 1, 9));
}

void Tst_Value_Online::screenshots_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << "de";
    QTest::newRow("en") << "en";
    QTest::newRow("ru") << "ru";
}

void Tst_Value_Online::screenshots()
{
    QFETCH(QString, language);
    zt_shell_init_resources();
    QTranslator translator;
    // German is the source language and needs no translator. The others are installed before pages
    // and dialogs are built, because texts are translated when they are looked up.
    if (language != QLatin1String("de")) {
        QVERIFY(translator.load(QStringLiteral(":/translations/qt_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    bt::fill_up_pages();
    // Haupt: timers, comparisons with their symbols, arithmetic and a call of UP2.
    ZT_LOGIC_Page &haupt = g_project_store->m_logic_pages[0];
    const struct {
        int typ;
        int x;
        int y;
        QStringList values;
    } places[] = {
        {100, 20, 20, {}},         {104, 220, 20, {}},        {110, 420, 20, {}},        {9107, 620, 20, {"3"}},
        {200, 20, 200, {}},        {203, 220, 200, {}},       {200, 420, 200, {"0", "0", "1"}},
        {210, 620, 200, {"4"}},    {220, 820, 200, {}},       {300, 20, 360, {"3", "1"}},
        {306, 220, 360, {"3"}},    {109, 820, 20, {}},        {1000, 420, 360, {}},
    };
    for (const auto &p : places) {
        ZT_LOGIC_Control r = bt::up_block(haupt, p.typ, p.x, p.values);
        // up_block() places each block at y 40, so the row position is set afterwards.
        r.m_y = p.y;
        r.m_str_name = logic_type_name(p.typ);
        if (p.typ == 1000) {
            r.m_list_param.resize(2);
            // Page 2 is UP2; with its GUID stored, the call block takes on three inputs when the
            // pages are synced, which is checked further down.
            r.m_list_param[1].m_str_value = g_project_store->m_logic_pages[2].m_str_guid;
        }
        haupt.m_list_control.append(r);
    }
    m_w->form->sync_pages(false);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    m_w->form->tab_widget()->setCurrentIndex(2);
    QCoreApplication::processEvents();
    QVERIFY(ot::screenshot(m_w->form, QStringLiteral("value_blocks/up_page_") + language));
    m_w->form->tab_widget()->setCurrentIndex(0);
    QCoreApplication::processEvents();
    QVERIFY(ot::screenshot(m_w->form, QStringLiteral("value_blocks/value_page_") + language));
    const QList<CZT_Logic_Control *> blocks = canvas(0)->blocks();
    QCOMPARE(blocks.size(), 13);
    QCOMPARE(blocks[12]->record().m_list_io_input.size(), 3);
    QCOMPARE(bt::labels(blocks[9]->record().m_list_io_input), QStringLiteral("1 2 3 K"));
    // Positions in the table above: types 110, 104, 200, 210 and the call block 1000.
    for (int index : {2, 1, 4, 7, 12}) {
        m_boxes->dialog_handler = [&](QWidget *w) {
            auto *dlg = qobject_cast<CZT_Dlg_Logic_Control_Properties *>(w);
            // Returning false leaves any other box to the watcher's normal handling.
            if (!dlg)
                return false;
            dlg->resize(466, 479);
            ot::screenshot(dlg, QStringLiteral("value_blocks/dialog_%1_%2").arg(blocks[index]->record().m_typ).arg(language));
            // Cancel ends the dialog, so that show_properties() can return and the handler, which
            // refers to the loop variable, can be dropped.
            bt::button(dlg, "m_pushButton_Cancel")->click();
            return true;
        };
        blocks[index]->show_properties();
        m_boxes->dialog_handler = nullptr;
    }
    QCoreApplication::removeTranslator(&translator);
}

TARNO_TEST_MAIN(Tst_Value_Online)
#include "tst_value_online.moc"
