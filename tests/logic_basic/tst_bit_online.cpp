// Bit and script blocks against the fake controller on 127.0.0.1: the one
// 523 of "Übernehmen" holding the new count with the pins as they were
// (equal to the newest snapshot), the pins following afterwards only where
// the block's apply rebuilds them, and none offline; dialogs that survive
// the controller rebuilding the pages under them; screenshots of a page
// with all sixteen bit blocks and of two dialogs in three languages.
#include <QtTest>

#include <QTranslator>

#include "bit_test_util.h"
#include "logic/basic/zt_logic_control_bit.h"
#include "logic/framework/zt_logic_control_script.h"
#include "logic/framework/zt_logic_undo.h"
#include "model/zt_logic_types.h"
#include "shell/zt_gui_translator.h"
#include "support/fake_controller.h"
#include "support/test_registry.h"

// Drives logic blocks through a real window while a fake controller in the same process records
// what the client sends. Each data row starts in init() with its own window, box watcher and
// controller, and cleanup() takes them down, so no block or received message carries over. The
// dialog tests install a dialog_handler, call show_properties() and let the handler operate the
// dialog while that call is still running. The handler returns bool and so can't hold QVERIFY or
// QCOMPARE, which return nothing on failure; it stores what it sees in locals that are compared
// afterwards.
class Tst_Bit_Online : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<ot::Box_Watcher> m_boxes;
    std::unique_ptr<tt::Fake_Controller> m_fake;

    // Looked up afresh on every call because a page rebuild replaces the container, so a pointer
    // kept across one would dangle. value(0) gives null, not an assertion, when there is no
    // container.
    CZT_Logic_Control_Container *canvas() { return m_w->form->containers().value(0); }
    bool login();
    void deliver(unsigned int id, const QByteArray &payload);
    // The page of the store with one block of every bit type.
    void fill_page_with_all();

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void apply_sends_record_as_it_stands_data();
    void apply_sends_record_as_it_stands();
    void dialog_survives_page_rebuild_data();
    void dialog_survives_page_rebuild();
    void screenshots_data();
    void screenshots();
};

void Tst_Bit_Online::initTestCase()
{
    register_basic_logic_blocks();
}

void Tst_Bit_Online::init()
{
    // Emptied before the window is constructed, so settings stored by an earlier row or run can't
    // influence how it starts.
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).clear();
    m_w.reset(new Logic_Test_Window);
    m_w->resize(1300, 800);
    m_boxes.reset(new ot::Box_Watcher);
    m_fake.reset(new tt::Fake_Controller);
    QVERIFY(m_fake->listen());
    g_settings->m_raster_on_logic = 0;
    // With false the canvases are built from the pages in the project store; with true, as used
    // further down, the canvases are written back into the store.
    m_w->form->sync_pages(false);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
}

void Tst_Bit_Online::cleanup()
{
    // The connection is closed first, while both the window and the controller at its other end
    // still exist.
    if (g_network_client)
        g_network_client->close_connection();
    // The order is explicit because default destruction runs against declaration order and would
    // take the controller away before the window.
    m_boxes.reset();
    m_w.reset();
    m_fake.reset();
}

bool Tst_Bit_Online::login()
{
    return bt::login(*m_fake, *m_w);
}

// Hands a message straight to the window without the socket, so its effects can be checked as soon
// as this returns. The payload is taken as plain content; the terminator and padding are added
// here.
void Tst_Bit_Online::deliver(unsigned int id, const QByteArray &payload)
{
    CZT_Network_Msg h{};
    h.id = id;
    QByteArray bytes = payload;
    // The terminator counts towards the size, so an empty payload still goes out as one byte.
    bytes.append('\0');
    h.size = uint32_t(bytes.size());
    // Rounds up to the next multiple of 16: 1 gives 16, 16 stays 16, 17 gives 32.
    h.size_padded = uint32_t((bytes.size() + 15) / 16 * 16);
    h.cob_id = k_msg_cob_id;
    // Added after the sizes are fixed, so it isn't counted. Padding reaches at most 15 bytes past
    // size, so a reader that goes up to size_padded stays inside the buffer.
    bytes.append(QByteArray(32, '\0'));
    m_w->on_message(&h, reinterpret_cast<unsigned char *>(bytes.data()));
}

void Tst_Bit_Online::apply_sends_record_as_it_stands_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("param");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("follows"); // the apply rebuilds the pins
    // The spin box is set from 4 to 2: the canvas must show 2 inputs after the apply, yet the
    // message must still carry 4.
    QTest::newRow("UND 4 to 2") << 50 << 0 << "4" << 2 << true << true;
    // Here the count is parameter 1, and the canvas keeps its single input although 3 is applied.
    QTest::newRow("script 1 to 3") << 900 << 1 << "1" << 3 << true << false;
    QTest::newRow("UND offline") << 50 << 0 << "4" << 2 << false << true;
}

void Tst_Bit_Online::apply_sends_record_as_it_stands()
{
    QFETCH(int, typ);
    QFETCH(int, param);
    QFETCH(QString, from);
    QFETCH(int, to);
    QFETCH(bool, online);
    QFETCH(bool, follows);
    // The pin count expected on the canvas after the apply: 2 for the UND rows, still 1 for the
    // script row.
    const int shown = follows ? to : from.toInt();
    if (online)
        QVERIFY(login());
    CZT_Logic_Control *b = canvas()->create_new_block(typ, 40, 40);
    b->set_param_value(unsigned(param), from);
    // Setting the parameter is followed by an explicit rebuild, so the block really has the
    // starting count before the dialog opens; the comparison below confirms it.
    b->rebuild_pins();
    const int before = b->record().m_list_io_input.size();
    QCOMPARE(before, from.toInt());
    // Messages caused by creating the block get time to arrive and are then dropped, so the later
    // count of 523 covers the dialog alone.
    tt::Fake_Controller::pump(100);
    m_fake->clear_received();
    bool handled = false;
    // -1 can't equal a real pin count, so a value the handler never filled in fails the
    // comparison.
    int shown_pins = -1;
    int shown_rects = -1;
    m_boxes->dialog_handler = [&](QWidget *w) {
        auto *dlg = qobject_cast<CZT_Dlg_Logic_Control_Properties *>(w);
        if (!dlg)
            return false;
        handled = true;
        static_cast<QDoubleSpinBox *>(dlg->editor_of(param))->setValue(to);
        bt::button(dlg, "m_pushButton_Apply")->click();
        // Read between the two clicks, because these numbers have to show the effect of Apply
        // before Cancel has run.
        shown_pins = b->record().m_list_io_input.size();
        shown_rects = b->input_rects().size();
        bt::button(dlg, "m_pushButton_Cancel")->click();
        return true;
    };
    b->show_properties();
    // The handler captures locals by reference and must not outlive this function.
    m_boxes->dialog_handler = nullptr;
    QVERIFY(handled);
    // While the dialog was still open the canvas showed the new pins only
    // where the apply rebuilds them; "Abbrechen" changed nothing further.
    QCOMPARE(shown_pins, shown);
    QCOMPARE(shown_rects, shown);
    QCOMPARE(b->record().m_list_io_input.size(), shown);
    // Offline, the test is that nothing arrives, which means something only after waiting for a
    // while.
    tt::Fake_Controller::pump(300);
    if (!online) {
        QCOMPARE(m_fake->count(523), 0);
        return;
    }
    QVERIFY(m_fake->wait_for_message(523));
    // wait_for_message() is satisfied by the first 523; the extra time lets an unwanted second one
    // turn up before the count is checked.
    tt::Fake_Controller::pump(100);
    QCOMPARE(m_fake->count(523), 1);
    const QByteArray payload = m_fake->received(523).value(0).payload;
    const QByteArray sent = payload.left(payload.indexOf('\0'));
    const ZT_LOGIC_Control got(sent);
    // The new count with the pins from before the apply.
    QCOMPARE(got.m_list_io_input.size(), from.toInt());
    // The editor is a QDoubleSpinBox, but the stored text must be a plain integer such as "2",
    // without decimals.
    QCOMPARE(QString::fromUtf8(got.m_list_param.value(param).m_str_value), QString::number(to));
    ZT_LOGIC_Control newest = canvas()->undo_history().snapshots().last().m_control;
    // Comparing serialized bytes covers every field the record writes, not just the count and the
    // pins.
    QCOMPARE(newest.serialize(), sent);
}

void Tst_Bit_Online::dialog_survives_page_rebuild_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("apply_first");
    QTest::newRow("UND") << 50 << false;
    QTest::newRow("UND after apply") << 50 << true;
    QTest::newRow("script") << 900 << false;
    QTest::newRow("Trennwand after apply") << 70 << true;
}

void Tst_Bit_Online::dialog_survives_page_rebuild()
{
    QFETCH(int, typ);
    QFETCH(bool, apply_first);
    QVERIFY(login());
    CZT_Logic_Control *b = canvas()->create_new_block(typ, 40, 40);
    // Copied now, because the block is destroyed while its dialog is open and b can't be used
    // after that.
    const QByteArray guid = b->record().m_str_guid;
    // The controller's pages: the project holds the block.
    m_w->form->sync_pages(true);
    const ZT_LOGIC_Page page = g_project_store->m_logic_pages.value(0);
    // QPointer turns null when its object is destroyed, which is how the test sees that the old
    // canvas and block are gone.
    QPointer<CZT_Logic_Control_Container> old_canvas(canvas());
    QPointer<CZT_Logic_Control> old_block(b);
    bool handled = false;
    bool gone_in_dialog = false;
    m_boxes->dialog_handler = [&](QWidget *w) {
        auto *dlg = qobject_cast<CZT_Dlg_Logic_Control_Properties *>(w);
        if (!dlg)
            return false;
        handled = true;
        if (apply_first)
            bt::button(dlg, "m_pushButton_Apply")->click();
        // A copy taken from the page saved before the dialog opened, so the store may change
        // during the deliveries without altering what is sent.
        ZT_LOGIC_Page p = page;
        deliver(zt_msg::k_logic_begin, QByteArray());
        deliver(zt_msg::k_logic_page, p.serialize());
        for (ZT_LOGIC_Control &c : p.m_list_control)
            deliver(zt_msg::k_logic_control, c.serialize());
        deliver(zt_msg::k_logic_block, p.m_list_control.value(0).serialize());
        deliver(zt_msg::k_logic_end, QByteArray());
        // The block and its open dialog went while the dialog ran.
        gone_in_dialog = !old_block;
        // No button is clicked here, unlike in the other handlers: after the deliveries neither
        // dlg nor b may be touched.
        return true;
    };
    b->show_properties();
    m_boxes->dialog_handler = nullptr;
    QVERIFY(handled);
    QVERIFY(gone_in_dialog);
    QVERIFY(!old_canvas);
    // The page was built again, with the block.
    QVERIFY(canvas());
    QCOMPARE(canvas()->blocks().size(), 1);
    QCOMPARE(canvas()->blocks().value(0)->record().m_str_guid, guid);
    // A modal dialog left behind would keep blocking input to the window.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// Fills only the project store; the blocks appear on the canvas once sync_pages(false) has run.
void Tst_Bit_Online::fill_page_with_all()
{
    ZT_LOGIC_Page page{QByteArray()};
    page.m_str_guid = QUuid::createUuid().toString().toUtf8();
    page.m_str_caption = "Bit";
    // The order matters: screenshots() addresses blocks by their position here, for example 4 for
    // type 54 and 9 for type 63. A null count leaves the record without parameters.
    const struct {
        int typ;
        int x;
        int y;
        const char *count;
    } places[] = {
        {50, 20, 20, "12"},       {51, 220, 20, "3"},       {52, 420, 20, "2"},       {53, 620, 20, "3"},
        {54, 800, 20, "2"},       {55, 220, 140, "3"},      {60, 420, 140, "3"},      {61, 620, 140, nullptr},
        {62, 800, 140, nullptr},  {63, 20, 290, "3"},       {64, 220, 290, "2"},      {65, 420, 290, "1"},
        {68, 620, 290, nullptr},  {69, 800, 290, nullptr},  {70, 20, 450, "2"},       {71, 220, 450, nullptr},
    };
    for (const auto &p : places) {
        ZT_LOGIC_Control r;
        r.m_typ = p.typ;
        r.m_x = p.x;
        r.m_y = p.y;
        r.m_str_guid = QUuid::createUuid().toString().toUtf8();
        r.m_str_guid_parent_page = page.m_str_guid;
        r.m_str_name = logic_type_name(p.typ);
        if (p.count) {
            ZT_LOGIC_Control::_param prm;
            prm.m_str_value = p.count;
            r.m_list_param.append(prm);
        }
        page.m_list_control.append(r);
    }
    g_project_store->m_logic_pages.clear();
    g_project_store->m_logic_pages.append(page);
}

void Tst_Bit_Online::screenshots_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << "de";
    QTest::newRow("en") << "en";
    QTest::newRow("ru") << "ru";
}

void Tst_Bit_Online::screenshots()
{
    QFETCH(QString, language);
    zt_shell_init_resources();
    QTranslator translator;
    // German is the language of the source texts, so that row runs without a translator.
    if (language != QLatin1String("de")) {
        QVERIFY(translator.load(QStringLiteral(":/translations/qt_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    // The page is rebuilt after the translator is installed, so that blocks and their texts are
    // created in the row's language.
    m_w->hide();
    fill_page_with_all();
    m_w->form->sync_pages(false);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    QVERIFY(login());
    m_w->set_play(true);
    m_w->form->set_show_values(true);
    const QList<CZT_Logic_Control *> blocks = canvas()->blocks();
    QCOMPARE(blocks.size(), 16);
    for (int i = 0; i < blocks.size(); ++i) {
        // A copy: the block's own record changes only if the message sent below makes its way back
        // to it.
        ZT_LOGIC_Control r = blocks[i]->record();
        for (int k = 0; k < r.m_list_io_input.size(); ++k)
            r.m_list_io_input[k].m_value = (i + k) % 2;
        for (int k = 0; k < r.m_list_io_output.size(); ++k)
            r.m_list_io_output[k].m_value = (i + k) % 3;
        m_fake->send_message(528, tt::Fake_Controller::text(r.online_values_text()));
    }
    // The last block has i = 15, so its output 1 was sent as 16 % 3 = 1, while output 0 was sent
    // as 0 and would prove nothing. Messages arrive in order, so once this value is there the
    // earlier ones are too.
    QTRY_VERIFY(blocks.last()->record().m_list_io_output.value(1).m_value > 0.0);
    const CZT_Logic_Control *und = blocks[0];
    QCOMPARE(und->record().m_list_io_input.size(), 12);
    QCOMPARE(blocks[3]->record().m_list_io_output.size(), 3);
    // Block 14 is type 70 with a count of 2, which gives five inputs, so the count is not the
    // number of pins for this type.
    QCOMPARE(blocks[14]->record().m_list_io_input.size(), 5);
    QVERIFY(ot::screenshot(m_w->form, QStringLiteral("bit_blocks/bit_page_") + language));
    // The dialogs of Zuw. 1-1 (its enabling) and A-Wahlsch.
    m_w->set_play(false);
    for (int index : {4, 9}) {
        QString caption;
        m_boxes->dialog_handler = [&](QWidget *w) {
            auto *dlg = qobject_cast<CZT_Dlg_Logic_Control_Properties *>(w);
            if (!dlg)
                return false;
            dlg->resize(466, 479);
            caption = dlg->param_caption(0);
            ot::screenshot(dlg, QStringLiteral("bit_blocks/dialog_%1_%2").arg(blocks[index]->record().m_typ).arg(language));
            bt::button(dlg, "m_pushButton_Cancel")->click();
            return true;
        };
        blocks[index]->show_properties();
        m_boxes->dialog_handler = nullptr;
        // The captions are compared in English only, which shows that the translation reaches the
        // dialog; the other languages just produce pictures.
        if (language == QLatin1String("en"))
            QCOMPARE(caption, index == 4 ? QStringLiteral("Number of inputs/outputs") : QStringLiteral("Number of outputs"));
    }
    QCoreApplication::removeTranslator(&translator);
}

TARNO_TEST_MAIN(Tst_Bit_Online)
#include "tst_bit_online.moc"
