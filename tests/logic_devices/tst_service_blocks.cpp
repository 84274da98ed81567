// The network, push-button, mail, camera snapshot and online weather
// blocks: the enabling of their pages, the mail block's value inputs and
// attachment, the camera choice and generator, the weather generator and
// position, and screenshots of their pages.
#include <QtTest>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QTranslator>

#include "gui/tiles/zt_gui_page_target_menu.h"
#include "logic/devices/zt_logic_devices_services.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic_basic/bit_test_util.h"
#include "logic_basic/gen_test_util.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_gui_translator.h"
#include "support/test_registry.h"

namespace {

const QString k_ok = QStringLiteral("Variablen erfolgreich generiert");
// The tests compare box texts with these literals as a whole, so a changed character in the
// block's message, the quotes around hg/mg/ug included, fails each row that expects it.
const QString k_invalid =
    QStringLiteral("Adresse nicht gültig! Bitte geben Sie eine Adresse im Format \"hg/mg/ug\" z.B. \"100/0/0\" an.");

// "1" per enabled editor of the parameters, "0" per disabled one.
QString enabled_of(CZT_Dlg_Logic_Control_Properties *dlg, const QList<int> &params)
{
    // One digit per parameter, in the order given: for {2, 3, 4} with just 3 enabled the result is
    // "010". A parameter without an editor also reads "0", so a null editor and a disabled one
    // look the same in the tables.
    QString s;
    for (int p : params)
        s += dlg->editor_of(p) && dlg->editor_of(p)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// "0: Tor*|1: ..." of a camera menu's submenu, "*" on the checked entry,
// then "@title".
QString menu_text(QMenu *menu)
{
    // value(0) yields null for a menu without entries, which ends as "no submenu" instead of a
    // crash. A submenu without entries still adds its title, so a project without cameras reads
    // "@Kamera".
    QStringList out;
    QMenu *sub = menu->actions().value(0) ? menu->actions().value(0)->menu() : nullptr;
    if (!sub)
        return QStringLiteral("no submenu");
    for (QAction *a : sub->actions())
        out << a->text() + (a->isChecked() ? QStringLiteral("*") : QString());
    return out.join(QLatin1Char('|')) + QLatin1Char('@') + sub->title();
}

ZT_Settings_IP_Cam::Cam camera(const char *name, const char *guid)
{
    // Name and ID are all that the menu tests need; the other members keep what the default
    // constructor gives them.
    ZT_Settings_IP_Cam::Cam c;
    c.m_str_name = name;
    c.m_str_guid = guid;
    return c;
}

} // namespace

// All cases share one window and one box watcher. A case builds its block on page 0 from a list of
// parameter texts, queues the answers for prompts and message boxes, drives the block's page or
// slot, and then reads the block's record, the address tree and the recorded boxes. init() puts
// the shared settings back, so cases may leave blocks, addresses and settings behind.
class Tst_Service_Blocks : public QObject {
    Q_OBJECT
private:
    // Declared before the watcher, so that by default too the watcher is destroyed first, the
    // order cleanupTestCase() uses.
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<ot::Box_Watcher> m_boxes;

    // Null when the form has no page; init() checks this once per case, so the cases use the
    // pointer without a test of their own.
    CZT_Logic_Control_Container *canvas() { return m_w->form->containers().value(0); }
    CZT_Logic_Control *build(int typ, const QStringList &values = {})
    {
        // The values fill the parameters from index 0 upwards. A shorter list leaves the rest to
        // the block's defaults: {"0", "500"} for a 902 gives it no recipient, and the setting
        // steps in.
        ZT_LOGIC_Control r = bt::record(canvas(), typ, values);
        return canvas()->create_logic_control(&r);
    }
    ZT_Addr_Tree &tree() { return g_project_store->m_addr_tree; }
    // Runs the block's generator from its open page, with the prompt's
    // answer and the boxes' answers queued; work runs on the page first.
    void generate_on_page(CZT_Logic_Control *b, const QString &start, const QList<QMessageBox::StandardButton> &answers,
                          const std::function<void(CZT_Dlg_Logic_Control_Properties *)> &work = nullptr)
    {
        // Both queues must be filled before the page opens, because the prompt and the boxes
        // appear while run_in_dialog() is still running. A failed QVERIFY here returns from this
        // helper alone; the calling test goes on to its own comparisons.
        m_boxes->prompt_answers = QStringList{start};
        m_boxes->answers = answers;
        QVERIFY(gt::run_in_dialog(*m_boxes, b, work));
    }

private slots:
    // Qt Test finds these by name: initTestCase() and cleanupTestCase() run once, init() before
    // each test row, and a slot ending in _data supplies the rows of the slot without that ending.
    void initTestCase();
    void init();
    void cleanupTestCase();
    void enabling_data();
    void enabling();
    void disabled_rows_keep_texts();
    void mail_values_data();
    void mail_values();
    void mail_cancel_and_attachment();
    void mail_recipient_setting();
    void camera_menu_data();
    void camera_menu();
    void camera_generator();
    void weather_generator_data();
    void weather_generator();
    void weather_fewer_days_keep_addresses();
    void weather_position();
    void screenshots();
};

void Tst_Service_Blocks::initTestCase()
{
    // Fills both pointers. The device block types are registered right after it, before a case
    // asks build() for one of them.
    QVERIFY(bt::open_block_window(m_w, m_boxes));
    register_device_logic_blocks();
}

void Tst_Service_Blocks::init()
{
    // The defaults below feed new blocks: the recipient goes into a 902, longitude and latitude
    // into a 1921. Left over from an earlier case they would change the parameters that later
    // cases expect to be empty.
    gt::fresh_case(*m_w, *m_boxes);
    g_project_store->m_settings_ip_cam.m_list_cam.clear();
    g_settings->m_str_default_longitude.clear();
    g_settings->m_str_default_latitude.clear();
    g_settings->m_str_mail_recipient.clear();
    // camera_menu() leaves its runner installed, and that runner refers to the test's local
    // variables. It has to be gone before another case opens a menu.
    set_page_target_runner(nullptr);
    QVERIFY(canvas());
}

void Tst_Service_Blocks::cleanupTestCase()
{
    // The runner goes first, then the watcher, and the window last, so that nothing is left
    // watching or answering for a window already destroyed.
    set_page_target_runner(nullptr);
    m_boxes.reset();
    m_w.reset();
}

// The enabled editors of the rule's parameters for each entry of the
// choice: on opening with the entry stored, and on picking it.
void Tst_Service_Blocks::enabling_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("choice"); // the choice's parameter
    QTest::addColumn<QList<int>>("params");
    QTest::addColumn<QStringList>("enabled"); // per entry
    // Each string belongs to one entry and each digit to one parameter. Entry 4 reads "110010":
    // parameters 1, 2 and 5 can be edited, while 3, 4 and 6 are disabled.
    QTest::newRow("901 Funktion") << 901 << 0 << QList<int>{1, 2, 3, 4, 5, 6}
                                  << QStringList{"111111", "110000", "110000", "110000", "110010",
                                                 "110010", "110011", "110011", "110010", "110011"};
    // "Daten in", "Daten out", the expression.
    QTest::newRow("903 Protokoll") << 903 << 0 << QList<int>{2, 3, 4} << QStringList{"011", "110", "010"};
    // Host, port, Url, user, password, data, expression.
    QTest::newRow("904 Protokoll") << 904 << 1 << QList<int>{2, 3, 4, 5, 6, 7, 9}
                                   << QStringList{"1100011", "1100011", "1111111", "1111111"};
}

void Tst_Service_Blocks::enabling()
{
    QFETCH(int, typ);
    QFETCH(int, choice);
    QFETCH(QList<int>, params);
    QFETCH(QStringList, enabled);
    // The jump at the end of the body makes this two rounds, the first entry and the last. With
    // ten entries stored goes from 0 to 8 and the increment makes it 9; with three it goes 0, 1,
    // 2. A single entry ends the loop after one round.
    for (int stored = 0; stored < enabled.size(); ++stored) {
        QStringList values;
        // Pads the parameters in front of the choice, so that the stored entry lands on the right
        // index: choice 1 with entry 3 gives {"0", "3"}.
        for (int i = 0; i < choice; ++i)
            values << QStringLiteral("0");
        values << QString::number(stored);
        CZT_Logic_Control *b = build(typ, values);
        QVERIFY(bt::with_dialog(*m_boxes, b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
            auto *box = qobject_cast<QComboBox *>(dlg->editor_of(choice));
            QVERIFY(box);
            // Checked before the editors, since a stored entry that did not reach the combo box
            // would make the enabled pattern below meaningless.
            QCOMPARE(box->currentIndex(), stored);
            QCOMPARE(enabled_of(dlg, params), enabled[stored]);
            // Picking walks the whole table once, on the first page only.
            for (int i = 0; stored == 0 && i < enabled.size(); ++i) {
                // Counts down from the last entry, for three entries 2, 1, 0. The box stands at 0
                // when the walk starts, and a combo box reports a change only when the index
                // differs; walking upwards would begin with a pick that does nothing.
                box->setCurrentIndex(enabled.size() - 1 - i);
                QCOMPARE(enabled_of(dlg, params), enabled[enabled.size() - 1 - i]);
            }
        }));
        // Opening with a stored entry: the first, and one that differs.
        if (stored == 0)
            stored = std::max(0, int(enabled.size()) - 2);
    }
}

void Tst_Service_Blocks::disabled_rows_keep_texts()
{
    // "TCP RAW" disables Url, user and password: their stored texts go
    // back unchanged. "Wiederholen" shows 1 for its stored "0" and stores
    // what it shows; a port past 65535 is taken as typed.
    CZT_Logic_Control *b = build(904, {"0", "0", "host", "80", "/x", "anna", "geheim"});
    // The texts sit at 2 host, 3 port, 4 Url, 5 user and 6 password. Parameter 1 is "0", the entry
    // that leaves 4, 5 and 6 disabled, so OK has to carry over values nobody could have edited.
    QVERIFY(bt::with_dialog(*m_boxes, b, [](CZT_Dlg_Logic_Control_Properties *dlg) {
        QVERIFY(!dlg->editor_of(4)->isEnabled());
        QCOMPARE(qobject_cast<QLineEdit *>(dlg->editor_of(6))->text(), QStringLiteral("geheim"));
        QCOMPARE(qobject_cast<QLineEdit *>(dlg->editor_of(6))->echoMode(), QLineEdit::Password);
        QCOMPARE(qobject_cast<QDoubleSpinBox *>(dlg->editor_of(10))->value(), 1.0);
        qobject_cast<QDoubleSpinBox *>(dlg->editor_of(3))->setValue(70000);
        bt::button(dlg, "m_pushButton_Ok")->click();
    }));
    QCOMPARE(b->param_value(3), QStringLiteral("70000"));
    QCOMPARE(b->param_value(4), QStringLiteral("/x"));
    QCOMPARE(b->param_value(5), QStringLiteral("anna"));
    QCOMPARE(b->param_value(6), QStringLiteral("geheim"));
    QCOMPARE(b->param_value(10), QStringLiteral("1"));
    // A second opening with another count shows that the row stores what is set, and that the "1"
    // above was not a fixed result.
    QVERIFY(bt::with_dialog(*m_boxes, b, [](CZT_Dlg_Logic_Control_Properties *dlg) {
        qobject_cast<QDoubleSpinBox *>(dlg->editor_of(10))->setValue(5);
        bt::button(dlg, "m_pushButton_Ok")->click();
    }));
    QCOMPARE(b->param_value(10), QStringLiteral("5"));
}

// "Anzahl Werte" set on the page (or stored, when the page is not used):
// the inputs after OK, and which of three linked value inputs keep links.
void Tst_Service_Blocks::mail_values_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<double>("typed"); // below -1000: the page is not used
    QTest::addColumn<QString>("labels");
    QTest::addColumn<QString>("links");
    const QString three = QStringLiteral("TR W1 W2 W3");
    // With nothing stored the block has just its trigger, so there are no value inputs to link
    // beforehand, and the three that OK creates come out without links.
    QTest::newRow("new, 3") << "" << 3.0 << three << "";
    QTest::newRow("3, then 1: links 2 and 3 go") << "3" << 1.0 << "TR W1" << "1/1/1";
    QTest::newRow("3, then 3: links kept") << "3" << 3.0 << three << "1/1/1 1/1/2 1/1/3";
    QTest::newRow("3, then 0") << "3" << 0.0 << "TR" << "";
    // A negative count is taken as none, which leaves the trigger alone.
    QTest::newRow("stored -2") << "-2" << -2000.0 << "TR" << "";
    // A fraction is cut off, not rounded: 2.9 gives two value inputs, not three, and the third
    // link has no pin to go to.
    QTest::newRow("stored 2.9") << "2.9" << -2000.0 << "TR W1 W2" << "1/1/1 1/1/2";
    // The stored text is limited to 127 values, the same maximum the page's editor has; with the
    // trigger that makes 128 inputs. The three links set by the test sit on the first value
    // inputs.
    QTest::newRow("stored 100000") << "100000" << -2000.0 << "#128" << "1/1/1 1/1/2 1/1/3";
}

void Tst_Service_Blocks::mail_values()
{
    QFETCH(QString, stored);
    QFETCH(double, typed);
    QFETCH(QString, labels);
    QFETCH(QString, links);
    // The count is parameter 6, so the row's text comes last in the list. The attachment at 5
    // stays empty in this test.
    CZT_Logic_Control *b = build(902, {"0", "500", "", "Alarm", "Emailtext", "", stored});
    // Valid for the linking below only. OK rebuilds the inputs, so the checks after the page ask
    // the block for its record again.
    QVector<ZT_Logic_Pin> &in = b->record().m_list_io_input;
    // Starts at 1 because input 0 is the trigger, which stays without a link. Value input n gets
    // 1/1/n, so the surviving links show by number which inputs were kept.
    for (int i = 1; i < in.size() && i <= 3; ++i)
        in[i].io.set_address(1, 1, i);
    // Rows with -2000 skip the page and check the inputs the block builds from its stored text
    // alone.
    if (typed > -1000)
        QVERIFY(bt::with_dialog(*m_boxes, b, [typed](CZT_Dlg_Logic_Control_Properties *dlg) {
            auto *count = qobject_cast<QDoubleSpinBox *>(dlg->editor_of(6));
            QCOMPARE(count->maximum(), 127.0);
            count->setValue(typed);
            bt::button(dlg, "m_pushButton_Ok")->click();
        }));
    QCOMPARE(bt::labels(b->record().m_list_io_input), labels);
    // The value count changes the inputs; the outputs stay three for each row.
    QCOMPARE(b->record().m_list_io_output.size(), 3);
    QStringList linked;
    // Collects the links in pin order, skipping unlinked pins. After 3 went down to 1 just "1/1/1"
    // is left, which shows that the inputs are cut at the end and not created anew without links.
    for (const ZT_Logic_Pin &p : b->record().m_list_io_input)
        if (p.io.has_address())
            linked << QString::fromLatin1(format_addr_text(p.io.address()));
    QCOMPARE(linked.join(QLatin1Char(' ')), links);
    if (labels == QLatin1String("TR W1 W2 W3"))
        QCOMPARE(bt::captions(b->record().m_list_io_input),
                 QStringLiteral("Trigger|Wert Email 1|Wert Email 2|Wert Email 3"));
}

void Tst_Service_Blocks::mail_cancel_and_attachment()
{
    // "Abbrechen" keeps inputs and attachment as they were and sends
    // nothing; OK sends the record with the attachment in file-name form
    // and the value inputs as they were, then rebuilds them.
    tt::Fake_Controller fake;
    QVERIFY(fake.listen());
    QVERIFY(bt::login(fake, *m_w));
    CZT_Logic_Control *b = build(902);
    // Drops what login and building the block sent, so that the count of 523 below covers the two
    // page visits alone.
    fake.clear_received();
    QVERIFY(bt::with_dialog(*m_boxes, b, [](CZT_Dlg_Logic_Control_Properties *dlg) {
        qobject_cast<QDoubleSpinBox *>(dlg->editor_of(6))->setValue(4);
        qobject_cast<QLineEdit *>(dlg->editor_of(5))->setText(QStringLiteral("Bild vom Tor-1.jpg"));
        bt::button(dlg, "m_pushButton_Cancel")->click();
    }));
    // One input is the trigger: the 4 typed before "Abbrechen" created nothing, and the empty
    // parameters show that neither text reached the record.
    QCOMPARE(b->record().m_list_io_input.size(), 1);
    QCOMPARE(b->param_value(5), QString());
    QCOMPARE(b->param_value(6), QString());
    QVERIFY(bt::with_dialog(*m_boxes, b, [](CZT_Dlg_Logic_Control_Properties *dlg) {
        qobject_cast<QDoubleSpinBox *>(dlg->editor_of(6))->setValue(2);
        qobject_cast<QLineEdit *>(dlg->editor_of(5))->setText(QStringLiteral("Bild vom Tor-1.jpg"));
        bt::button(dlg, "m_pushButton_Ok")->click();
    }));
    // The file-name form is lower case with the spaces and the hyphen turned into underscores,
    // while the dot before the extension stays.
    QCOMPARE(b->param_value(5), QStringLiteral("bild_vom_tor_1.jpg"));
    // Waits for the first message, then keeps the event loop going a little longer. Without that a
    // second message still on its way would escape the exact count.
    QVERIFY(QTest::qWaitFor([&] { return fake.count(523) >= 1; }, 5000));
    tt::Fake_Controller::pump(100);
    QCOMPARE(fake.count(523), 1);
    const ZT_LOGIC_Control sent(fake.received(523).first().payload);
    QCOMPARE(QString::fromUtf8(sent.m_list_param[5].m_str_value), QStringLiteral("bild_vom_tor_1.jpg"));
    QCOMPARE(QString::fromUtf8(sent.m_list_param[6].m_str_value), QStringLiteral("2"));
    // The message carries the count "2" but still the trigger alone, while the block itself now
    // has three inputs. The record is therefore sent before the inputs are rebuilt, and swapping
    // the two steps would fail here.
    QCOMPARE(sent.m_list_io_input.size(), 1);
    QCOMPARE(b->record().m_list_io_input.size(), 3);
    // Ends the session while the fake controller still exists; it is a local object and goes away
    // when this test returns.
    g_network_client->close_connection();
}

void Tst_Service_Blocks::mail_recipient_setting()
{
    // A new block takes the setting; a stored one keeps its recipient.
    g_settings->m_str_mail_recipient = QStringLiteral("haus@example.org");
    QCOMPARE(build(902)->param_value(2), QStringLiteral("haus@example.org"));
    QCOMPARE(build(902, {"0", "500", "alt@example.org"})->param_value(2), QStringLiteral("alt@example.org"));
    // A record of two parameters ends before the recipient at index 2, so it counts as having none
    // and takes the setting like a new block.
    QCOMPARE(build(902, {"0", "500"})->param_value(2), QStringLiteral("haus@example.org"));
}

// The camera menu for the project's cameras and the stored ID, and the
// ID after choosing an entry (-1: closed without a choice).
void Tst_Service_Blocks::camera_menu_data()
{
    QTest::addColumn<int>("cameras");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("choose");
    QTest::addColumn<QString>("after");
    // Menu texts double "&" so that it shows as typed.
    const QString three = QStringLiteral("0: Tor|1: Garten && Hof%1|2: Einfahrt%2@Kamera");
    // The two-argument arg() puts the check marks in one pass: "*" and an empty text give "0:
    // Tor|1: Garten && Hof*|2: Einfahrt@Kamera". Choosing index 2 then stores the ID of the third
    // camera, "{g3}".
    QTest::newRow("three, second checked, third chosen")
        << 3 << "{g2}" << three.arg(QStringLiteral("*"), QString()) << 2 << "{g3}";
    QTest::newRow("closed without a choice") << 3 << "{g2}" << three.arg(QStringLiteral("*"), QString()) << -1
                                             << "{g2}";
    // An ID that matches no camera survives a look at the menu; it is not cleared or replaced by
    // the first entry.
    QTest::newRow("unknown ID: none checked") << 3 << "{alt}" << three.arg(QString(), QString()) << -1 << "{alt}";
    QTest::newRow("empty ID, first chosen") << 3 << "" << three.arg(QString(), QString()) << 0 << "{g1}";
    // The submenu is still there without cameras, so the text is an empty list followed by the
    // title, and the stored ID stays.
    QTest::newRow("no cameras: empty submenu") << 0 << "{g2}" << "@Kamera" << -1 << "{g2}";
}

void Tst_Service_Blocks::camera_menu()
{
    QFETCH(int, cameras);
    QFETCH(QString, id);
    QFETCH(QString, menu);
    QFETCH(int, choose);
    QFETCH(QString, after);
    const ZT_Settings_IP_Cam::Cam all[] = {camera("Tor", "{g1}"), camera("Garten & Hof", "{g2}"),
                                           camera("Einfahrt", "{g3}")};
    for (int i = 0; i < cameras; ++i)
        g_project_store->m_settings_ip_cam.m_list_cam.append(all[i]);
    QStringList values;
    // The camera's ID is parameter 8, so eight empty texts go before it.
    for (int i = 0; i < 8; ++i)
        values << QString();
    values << id;
    auto *b = qobject_cast<CZT_Logic_Control_IP_Cam_Snapshot *>(build(1920, values));
    QVERIFY(b);
    // Building the block may mark the page, so the mark is taken off here; the last comparison
    // then depends on the choice alone.
    canvas()->set_modified(false);
    QString seen;
    // Stands in for showing the menu, which would wait for a user. It records the text and returns
    // the chosen entry's data, the camera's ID; an empty string means that the menu was closed
    // without a choice.
    set_page_target_runner([&](QMenu *m) {
        seen = menu_text(m);
        QMenu *sub = m->actions()[0]->menu();
        return choose >= 0 ? sub->actions()[choose]->data().toString() : QString();
    });
    // Through the page's "Auswahl"; "Abbrechen" keeps the choice, marked.
    QVERIFY(bt::with_dialog(*m_boxes, b, [](CZT_Dlg_Logic_Control_Properties *dlg) {
        QPushButton *select = nullptr;
        // The button is looked up by its caption, so a renamed "Auswahl" ends at the QVERIFY below
        // and not in a null call.
        for (QPushButton *p : dlg->findChildren<QPushButton *>())
            if (p->text() == QLatin1String("Auswahl"))
                select = p;
        QVERIFY(select);
        select->click();
        bt::button(dlg, "m_pushButton_Cancel")->click();
    }));
    QCOMPARE(seen, menu);
    QCOMPARE(b->param_value(8), after);
    // The page is marked exactly when the stored ID changed: {g2} to {g3} marks it, closing the
    // menu without a choice does not.
    QCOMPARE(canvas()->is_modified(), after != id);
}

void Tst_Service_Blocks::camera_generator()
{
    // 619/3/10: "CAM SNAPSHOT", the name with its line feed, three linked
    // addresses; nothing of the page is applied first.
    CZT_Logic_Control *b = build(1920);
    b->record().m_str_name = "Kamera\nTor";
    generate_on_page(b, QStringLiteral("619/3/10"), {QMessageBox::Ok}, [](CZT_Dlg_Logic_Control_Properties *dlg) {
        qobject_cast<QDoubleSpinBox *>(dlg->editor_of(3))->setValue(5);
    });
    // One box means that the run asked no question: the tree was empty, so 619/3/10 was free. The
    // prompt had proposed 619/0/0, and the typed middle and sub group were both followed.
    QCOMPARE(m_boxes->texts, QStringList{k_ok});
    QCOMPARE(m_boxes->prompt_values, QStringList{QStringLiteral("619/0/0")});
    QCOMPARE(gt::tree_text(tree()), QStringLiteral("619 CAM SNAPSHOT[3 Kamera\nTor: 10-12]"));
    QCOMPARE(gt::entries_fault(tree(), QStringLiteral("619/3/10=1 Trigger;619/3/11=1 Reset;619/3/12=14 Anzahl")),
             QString());
    // The part before the bar lists the inputs, the part after it the outputs: Trigger and Reset
    // are read from 10 and 11, and the counter is written to 12.
    QCOMPARE(gt::links(b->record()), QStringLiteral("619/3/10 619/3/11|619/3/12"));
    // The 5 typed on the open page did not arrive, so the generator works from the stored
    // parameters and leaves the edit pending.
    QCOMPARE(b->param_value(3), QStringLiteral("1"));
}

// Stored days, the start typed, an existing address and the answers;
// the tree after the run and the boxes shown.
void Tst_Service_Blocks::weather_generator_data()
{
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QStringList>("boxes");
    const QString question = QStringLiteral("Adresse bereits vorhanden, löschen?");
    const QString wetter = QStringLiteral("1401 ONLINE WETTER[2 Wetter Wien: %1]");
    // The typed sub group 5 is not used as the start: the current values take 0-7 of the middle
    // group. Each forecast day adds eight addresses from 100 on, so one day ends at 107, two at
    // 115 and four at 131.
    QTest::newRow("1401/2/5, one day") << "1" << "1401/2/5" << "" << false << wetter.arg("0-7,100-107")
                                       << QStringList{k_ok};
    QTest::newRow("four days") << "4" << "1401/2/5" << "" << false << wetter.arg("0-7,100-131") << QStringList{k_ok};
    QTest::newRow("stored 0: one day") << "0" << "1401/2/0" << "" << false << wetter.arg("0-7,100-107")
                                       << QStringList{k_ok};
    // The number of days is held between 1 and 4, so 9 gives the same tree as 4, just as 0 gives
    // the same as 1.
    QTest::newRow("stored 9: four days") << "9" << "1401/2/0" << "" << false << wetter.arg("0-7,100-131")
                                         << QStringList{k_ok};
    // No leaves the tree as prepared: the groups have no names, hence the gaps in "1401 [2 : 5]".
    QTest::newRow("entered address exists, No")
        << "1" << "1401/2/5" << "1401/2/5" << false << "1401 [2 : 5]" << QStringList{question};
    QTest::newRow("entered address exists, Yes")
        << "1" << "1401/2/5" << "1401/2/5" << true << wetter.arg("0-7,100-107") << QStringList{question, k_ok};
    // The entered address alone is asked for.
    QTest::newRow("output address exists, no question")
        << "1" << "1401/2/9" << "1401/2/3" << false << wetter.arg("0-7,100-107") << QStringList{k_ok};
    QTest::newRow("forecast address exists, no question")
        << "2" << "1401/2/9" << "1401/2/115" << false << wetter.arg("0-7,100-115") << QStringList{k_ok};
    // Refused with the format message before anything is written, so the tree text is empty.
    QTest::newRow("0/0/5 refused") << "1" << "0/0/5" << "" << false << "" << QStringList{k_invalid};
}

void Tst_Service_Blocks::weather_generator()
{
    QFETCH(QString, days);
    QFETCH(QString, start);
    QFETCH(QString, existing);
    QFETCH(bool, yes);
    QFETCH(QString, tree);
    QFETCH(QStringList, boxes);
    // The existing address is added without a name, so a name in the tree after the run comes from
    // the generator.
    if (!existing.isEmpty()) {
        const ZT_Addr a = parse_addr_text(existing.toLatin1());
        this->tree().add_or_update_addr_db(ZT_Addr_Db(a.hg, a.mg, a.ug, QByteArray(), 1));
    }
    CZT_Logic_Control *b = build(1921, {"16.37", "48.21", "0", days});
    // The line feed becomes a space in the group name "Wetter Wien"; the camera block keeps its
    // line feed in the same place.
    b->record().m_str_name = "Wetter\nWien";
    m_boxes->prompt_answers = QStringList{start};
    m_boxes->answers = {yes ? QMessageBox::Yes : QMessageBox::No, QMessageBox::Ok};
    // Calls the slot without an open page, so the days come from the stored parameter 3.
    qobject_cast<CZT_Logic_Control_Device *>(b)->slot_generate_address();
    QCOMPARE(m_boxes->texts, boxes);
    QCOMPARE(gt::tree_text(this->tree()), tree);
    // A run that ended in a refusal or in No must leave the eight outputs unlinked; the empty part
    // before the bar shows that this block has no inputs.
    if (boxes.last() != k_ok) {
        QCOMPARE(gt::links(b->record()), QStringLiteral("|- - - - - - - -"));
        return;
    }
    // The eight current values are linked to outputs. The forecast addresses from 100 on exist in
    // the tree alone and have no pins.
    QCOMPARE(gt::links(b->record()),
             QStringLiteral("|1401/2/0 1401/2/1 1401/2/2 1401/2/3 1401/2/4 1401/2/5 1401/2/6 1401/2/7"));
    QCOMPARE(gt::entries_fault(this->tree(), QStringLiteral("1401/2/0=1 Kommunikationsfehler;"
                                                            "1401/2/1=17 Temperatur °;1401/2/7=17 ID;"
                                                            "1401/2/100=17 Tag +1: Temperatur Max.;"
                                                            "1401/2/107=17 Tag +1: ID")),
             QString());
    // Sub group 131 appears in the four-day trees. Day n starts at 100 + 8 * (n - 1), so day 4
    // covers 124 to 131.
    if (tree.contains(QLatin1String("131")))
        QCOMPARE(gt::entries_fault(this->tree(), QStringLiteral("1401/2/124=17 Tag +4: Temperatur Max.;"
                                                                "1401/2/130=17 Tag +4: Bewölkung;"
                                                                "1401/2/131=17 Tag +4: ID")),
                 QString());
}

void Tst_Service_Blocks::weather_fewer_days_keep_addresses()
{
    // Three days typed on the page count (it is applied first); one day
    // later leaves days 2 and 3 in the tree.
    CZT_Logic_Control *b = build(1921);
    // Three days reach up to 100 + 3 * 8 - 1 = 123. The parameter reading "3" afterwards shows
    // that this generator, unlike the camera's, takes over the open page before it runs.
    generate_on_page(b, QStringLiteral("1401/0/0"), {QMessageBox::Ok}, [](CZT_Dlg_Logic_Control_Properties *dlg) {
        qobject_cast<QDoubleSpinBox *>(dlg->editor_of(3))->setValue(3);
    });
    QCOMPARE(m_boxes->texts, QStringList{k_ok});
    QCOMPARE(b->param_value(3), QStringLiteral("3"));
    QCOMPARE(gt::tree_text(tree()), QStringLiteral("1401 ONLINE WETTER[0 : 0-7,100-123]"));
    m_boxes->texts.clear();
    // 1401/0/0 exists from the first run, so Yes is queued for the question and Ok for the closing
    // box. Yes rewrites the addresses of the shorter run and removes none beyond 107.
    generate_on_page(b, QStringLiteral("1401/0/0"), {QMessageBox::Yes, QMessageBox::Ok},
                     [](CZT_Dlg_Logic_Control_Properties *dlg) {
                         qobject_cast<QDoubleSpinBox *>(dlg->editor_of(3))->setValue(1);
                     });
    QCOMPARE(m_boxes->texts.last(), k_ok);
    QCOMPARE(gt::tree_text(tree()), QStringLiteral("1401 ONLINE WETTER[0 : 0-7,100-123]"));
}

void Tst_Service_Blocks::weather_position()
{
    // With the setting emptied a new block holds "" and "", which its page
    // shows and stores as 0; a typed position is written without loss.
    CZT_Logic_Control *b = build(1921);
    QCOMPARE(b->param_value(0), QString());
    QCOMPARE(b->param_value(1), QString());
    // OK without an edit is enough to turn the empty texts into "0", because the number editors
    // have no empty state to write back.
    QVERIFY(bt::with_dialog(*m_boxes, b, [](CZT_Dlg_Logic_Control_Properties *dlg) {
        bt::button(dlg, "m_pushButton_Ok")->click();
    }));
    QCOMPARE(b->param_value(0), QStringLiteral("0"));
    QCOMPARE(b->param_value(1), QStringLiteral("0"));
    QVERIFY(bt::with_dialog(*m_boxes, b, [](CZT_Dlg_Logic_Control_Properties *dlg) {
        // Six decimals and a negative value go through the number editor and back to text, so
        // rounding to fewer digits or a lost sign would show.
        qobject_cast<QDoubleSpinBox *>(dlg->editor_of(0))->setValue(16.373819);
        qobject_cast<QDoubleSpinBox *>(dlg->editor_of(1))->setValue(-48.208176);
        bt::button(dlg, "m_pushButton_Ok")->click();
    }));
    QCOMPARE(b->param_value(0), QStringLiteral("16.373819"));
    QCOMPARE(b->param_value(1), QStringLiteral("-48.208176"));
    // The setting for new blocks; a stored position stays.
    g_settings->m_str_default_longitude = QStringLiteral("16.373819");
    g_settings->m_str_default_latitude = QStringLiteral("48.208176");
    // Parameter 0 takes the longitude and parameter 1 the latitude; the two different numbers
    // would reveal a swap.
    CZT_Logic_Control *c = build(1921);
    QCOMPARE(c->param_value(0), QStringLiteral("16.373819"));
    QCOMPARE(c->param_value(1), QStringLiteral("48.208176"));
    QCOMPARE(build(1921, {"9.5", "47.1"})->param_value(0), QStringLiteral("9.5"));
}

void Tst_Service_Blocks::screenshots()
{
    zt_shell_init_resources();
    g_project_store->m_settings_ip_cam.m_list_cam = {camera("Tor", "{g1}"), camera("Garten & Hof", "{g2}"),
                                                     camera("Einfahrt", "{g3}")};
    for (const QString language : {"de", "en", "ru"}) {
        // Lives for one language. German needs none, since the texts in the code are German
        // already; for it the removal at the end of the round finds nothing to remove.
        QTranslator translator;
        if (language != QLatin1String("de")) {
            QVERIFY(translator.load(QStringLiteral(":/translations/qt_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        // Builds a new block for each picture while the language's translator is installed,
        // because a block keeps the labels it got when it was built.
        const auto shot = [&](int typ, const QStringList &values, const QString &name) {
            CZT_Logic_Control *b = build(typ, values);
            QVERIFY(bt::with_dialog(*m_boxes, b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
                dlg->resize(640, 640);
                // Lets the new size reach the layout before the picture is taken.
                QApplication::processEvents();
                QVERIFY(ot::screenshot(dlg, QStringLiteral("service_blocks/%1_%2").arg(name, language)));
            }));
        };
        shot(904, {"0", "3", "192.168.1.20", "8080", "/api", "anna", "geheim", "{\"a\":1}"}, QStringLiteral("904_post"));
        shot(904, {"0", "0"}, QStringLiteral("904_tcp"));
        shot(901, {"4"}, QStringLiteral("901"));
        shot(1921, {"16.373819", "48.208176", "1", "3"}, QStringLiteral("1921"));
        shot(1920, {}, QStringLiteral("1920"));
        // The camera menu, its submenu shown beside it.
        set_page_target_runner([&](QMenu *m) {
            QMenu *sub = m->actions()[0]->menu();
            // The submenu is never opened by a click here, so it has to be given its size before
            // it can be drawn. The empty string returned afterwards leaves the block's camera as
            // it is.
            sub->adjustSize();
            ot::screenshot(sub, QStringLiteral("service_blocks/camera_menu_") + language);
            return QString();
        });
        QStringList values;
        for (int i = 0; i < 8; ++i)
            values << QString();
        values << QStringLiteral("{g2}");
        qobject_cast<CZT_Logic_Control_IP_Cam_Snapshot *>(build(1920, values))->slot_sel_cam();
        // The runner refers to this round's language, so it is removed before the round ends.
        set_page_target_runner(nullptr);
        if (language == QLatin1String("en"))
            QCOMPARE(QString::fromUtf8(build(1921)->record().m_list_io_output[1].m_str_label_long),
                     QStringLiteral("Temperature °"));
        QCoreApplication::removeTranslator(&translator);
    }
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// after the class.
TARNO_TEST_MAIN(Tst_Service_Blocks)
#include "tst_service_blocks.moc"
