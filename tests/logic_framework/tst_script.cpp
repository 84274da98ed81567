// The script block, its editor and highlighter: a new block, the pin counts
// and the count rule of the block base, the alias table, the block's menu,
// saving against the fake controller, closing, the template, the trace and
// watch tables, the commands, drags, the highlighter's colours line by line,
// and screenshots in German, English and Russian.
#include <QtTest>

#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolBar>
#include <QTranslator>

#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_dlg_logic_properties_addr.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_control_script.h"
#include "logic/framework/zt_logic_control_script_edit_dlg.h"
#include "logic/framework/zt_logic_script_highlight.h"
#include "logic/framework/zt_logic_undo.h"
#include "logic_test_util.h"
#include "shell/zt_gui_translator.h"
#include "net/tst_wizard_util.h"
#include "support/fake_controller.h"
#include "support/logic_test_window.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"

namespace {

// Collects the short labels in pin order, decoded from UTF-8, so that one QCOMPARE against a
// string list covers the number of pins, their order and their text.
QStringList script_labels(const QVector<ZT_Logic_Pin> &pins)
{
    QStringList out;
    for (const ZT_Logic_Pin &p : pins)
        out << QString::fromUtf8(p.m_str_label_short);
    return out;
}

// The same walk for the long captions. A pin carries both texts, for instance the label "E1" and
// the caption "Eingang 1", and an alias replaces only the caption.
QStringList script_captions(const QVector<ZT_Logic_Pin> &pins)
{
    QStringList out;
    for (const ZT_Logic_Pin &p : pins)
        out << QString::fromUtf8(p.m_str_label_long);
    return out;
}

// One colour letter per character of a line: b blue, r red, g green,
// d dark green, blank for none.
QString script_colours(const QTextBlock &block)
{
    // The result starts as blanks in the length of the line, so a character without a format range
    // stays blank and the string can be laid under the text position by position.
    QString out(block.text().size(), QLatin1Char(' '));
    // layout()->formats() holds the extra ranges a syntax highlighter puts on the layout. They are
    // not part of the document's own character formats, so they have to be read here and not
    // through a cursor.
    for (const QTextLayout::FormatRange &r : block.layout()->formats()) {
        const QColor c = r.format.foreground().color();
        // A foreground colour outside the four known ones gives a question mark, which makes the
        // comparison fail instead of passing as uncoloured text.
        QChar letter = QLatin1Char('?');
        if (c == QColor(Qt::blue))
            letter = QLatin1Char('b');
        else if (c == QColor(Qt::red))
            letter = QLatin1Char('r');
        else if (c == QColor(Qt::green))
            letter = QLatin1Char('g');
        else if (c == QColor(Qt::darkGreen))
            letter = QLatin1Char('d');
        // A range is cut at the end of the text, and a later range overwrites an earlier one at
        // the same position.
        for (int i = r.start; i < r.start + r.length && i < out.size(); ++i)
            out[i] = letter;
    }
    return out;
}

} // namespace

// QtTest runs init before and cleanup after each test function, and once more for each row of its
// _data slot, so every row works on a fresh window and a fresh box watcher. Tests that need a
// network log in to a fake controller. The others call deliver for incoming messages and read
// outgoing ones from the window's own list.
class Tst_Script : public QObject {
    Q_OBJECT
private:
    // Owns the window, and through its form the canvas with the blocks. An editor is a child of
    // its block, so the raw pointers the tests hold are valid only until cleanup resets this.
    std::unique_ptr<Logic_Test_Window> m_w;
    // Answers menus and message boxes from queues filled beforehand, menu_choices and answers, and
    // records what was shown in menu_entries, texts and titles. An answer has to be queued before
    // the action that opens the box, because that action returns only after the box is gone.
    std::unique_ptr<ot::Box_Watcher> m_boxes;

    // Looked up anew on each call and not stored. value(0) gives null when the form has no
    // container, so it needs the pages that init sets up.
    CZT_Logic_Control_Container *canvas() { return m_w->form->containers().value(0); }
    CZT_Logic_Control_Script *new_script(int x = 40, int y = 40);
    CZT_Logic_Control_Script_Edit_Dlg *open_editor(CZT_Logic_Control_Script *b);
    void right_click(CZT_Logic_Control *b, const QString &entry);
    // A message from the controller handed to the form as the window does;
    // tail: bytes behind the payload that lie beyond its size.
    void deliver(unsigned int id, const QByteArray &payload, const QByteArray &tail = QByteArray());
    // Returns a bool instead of using QVERIFY inside, since QVERIFY leaves only the function it
    // stands in. The caller wraps the call in its own QVERIFY, so that a failed login ends the
    // test.
    bool login(tt::Fake_Controller &fake);

private slots:
    void init();
    void cleanup();
    void new_block();
    void counts_twelve_then_three();
    void stored_counts_data();
    void stored_counts();
    void count_rule_of_the_base_data();
    void count_rule_of_the_base();
    void aliases_data();
    void aliases();
    void menu_parameter_and_script();
    void open_editor_keeps_edits();
    void save_sends_one_523();
    void closing_data();
    void closing();
    void closing_question_left_keeps_the_editor_data();
    void closing_question_left_keeps_the_editor();
    void template_question_data();
    void template_question();
    void script_output_tables();
    void trace_limit_and_watch_through_the_controller();
    void commands_insert();
    void drag_moves_cursor_and_drops_nothing();
    void highlighter_lines_data();
    void highlighter_lines();
    void highlighter_multi_line_state();
    void screenshots_data();
    void screenshots();
};

// Builds the state each test starts from. If the last QVERIFY fails, QtTest does not run the test
// function for that row.
void Tst_Script::init()
{
    // Cleared before the window is built, so that values stored by an earlier test or program run
    // cannot reach it.
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).clear();
    register_framework_logic_blocks();
    m_w.reset(new Logic_Test_Window);
    m_w->resize(1100, 700);
    m_boxes.reset(new ot::Box_Watcher);
    g_settings->m_raster_on_logic = 0;
    m_w->form->sync_pages(false);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
}

// Runs after a failed test as well, so nothing here may depend on how far the test got. The client
// is checked for null, and resetting an already empty pointer does nothing, which matters for the
// test that drops the box watcher itself.
void Tst_Script::cleanup()
{
    if (g_network_client)
        g_network_client->close_connection();
    // The watcher goes before the window, the reverse of the order in which init made them.
    m_boxes.reset();
    m_w.reset();
    // Replaces the entry for type 900, the number new_script creates its blocks with, by null. The
    // next init registers the framework blocks again.
    register_logic_control_class(900, nullptr);
}

// The cast gives null when type 900 produces something other than the script block. new_block
// checks this explicitly.
CZT_Logic_Control_Script *Tst_Script::new_script(int x, int y)
{
    return dynamic_cast<CZT_Logic_Control_Script *>(canvas()->create_new_block(900, x, y));
}

// A block has no editor until choose_script has run once. After that editor() returns the same
// dialog, also while it is hidden.
CZT_Logic_Control_Script_Edit_Dlg *Tst_Script::open_editor(CZT_Logic_Control_Script *b)
{
    b->choose_script();
    return b->editor();
}

void Tst_Script::right_click(CZT_Logic_Control *b, const QString &entry)
{
    // Queued before the click, because the menu opens and is answered inside mouseClick. An empty
    // entry stands for leaving the menu without a choice.
    m_boxes->menu_choices << entry;
    QTest::mouseClick(b, Qt::RightButton, Qt::NoModifier, QPoint(b->width() / 2, b->height() / 2));
}

// Builds the header and buffer of a received message and hands them over in a direct call, so the
// effects can be checked on the next line without an event loop.
void Tst_Script::deliver(unsigned int id, const QByteArray &payload, const QByteArray &tail)
{
    CZT_Network_Msg h{};
    h.id = id;
    // The size covers the payload only. The tail is left out on purpose: a reader that runs on to
    // the next zero byte instead of stopping at the size would pick it up and fail the test.
    h.size = uint32_t(payload.size());
    // Rounds up to the next multiple of 16: a payload of 17 bytes gives (17 + 15) / 16 * 16 = 32,
    // one of 16 bytes stays 16.
    h.size_padded = uint32_t((payload.size() + 15) / 16 * 16);
    h.cob_id = k_msg_cob_id;
    QByteArray bytes = payload + tail;
    // Padding adds at most 15 bytes to the size, so 32 zero bytes keep the padded size inside the
    // buffer. The buffer is local and lives just for the call below.
    bytes.append(QByteArray(32, '\0'));
    m_w->on_message(&h, reinterpret_cast<unsigned char *>(bytes.data()));
}

// Listens first, because the route needs the address the fake reports, then connects and waits
// until the window says it is logged in.
bool Tst_Script::login(tt::Fake_Controller &fake)
{
    if (!fake.listen())
        return false;
    // The reply is set up before the connection exists, so that the login request finds its answer
    // ready whenever it arrives.
    fake.on_message(zt_msg::k_login_workbench, zt_msg::k_login_ok);
    ZT_Routes::_route route;
    route.m_str_name = "Test";
    route.m_str_ip = fake.host_port();
    if (!g_network_client->connect_to_target(&route))
        return false;
    // qWaitFor keeps the event loop running, which the client and the fake in this same process
    // both need to make progress. It gives up after five seconds and returns false.
    return QTest::qWaitFor([&] { return m_w->is_logged_in(); }, 5000);
}

// Pins down what a freshly created block looks like: one pin on each side, the template as its
// script and six parameters. Other tests rely on the parameter positions checked here: 0 is the
// script, 1 the input count, 2 the output count, 3 to 5 the switches.
void Tst_Script::new_block()
{
    CZT_Logic_Control_Script *b = new_script();
    QVERIFY(b);
    const ZT_LOGIC_Control &r = b->record();
    QCOMPARE(script_labels(r.m_list_io_input), QStringList() << "E1");
    QCOMPARE(script_labels(r.m_list_io_output), QStringList() << "A1");
    QCOMPARE(script_captions(r.m_list_io_input), QStringList() << "Eingang 1");
    QCOMPARE(script_captions(r.m_list_io_output), QStringList() << "Ausgang 1");
    const QString tpl = CZT_Logic_Control_Script::script_template();
    // The length and the single lines below fix the template to the character, so a changed blank
    // or line break shows up here as well.
    QCOMPARE(tpl.size(), 969);
    QCOMPARE(b->script(), tpl);
    const QStringList lines = tpl.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 29); // 28 lines, each ended by a line break
    QCOMPARE(lines[0], QString(91, QLatin1Char('-')));
    // In the template the two address comments and the dashed rule share one line without breaks
    // between them, so the expected text joins the three pieces.
    QCOMPARE(lines[3], QStringLiteral("-- E_ADDR_1-x = Adresse welche an E1-x verknuepft wurde"
                                      "-- A_ADDR_1-x = Adresse welche an A1-x verknuepft wurde") +
                           QString(91, QLatin1Char('-')));
    QCOMPARE(lines[17], QStringLiteral("function onTgm(name,value,adr_src,adr_dst,cmd,from,datatyp)"));
    QCOMPARE(lines[26], QStringLiteral("end"));
    QCOMPARE(lines[27], QString());
    const QStringList captions = {QStringLiteral("Script"), QString::fromUtf8("Anzahl Eingänge"),
                                  QString::fromUtf8("Anzahl Ausgänge"), QStringLiteral("Timer 1s verwenden"),
                                  QStringLiteral("onTgm (Telegramme empfangen) aufrufen"),
                                  QStringLiteral("onTgm (Telegramme empfangen) filter deaktivieren")};
    const QStringList values = {tpl, "1", "1", "0", "0", "0"};
    // Checked before the loop, which indexes the list directly and would run past its end with
    // fewer parameters.
    QCOMPARE(r.m_list_param.size(), 6);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(QString::fromUtf8(r.m_list_param[i].m_str_name), captions[i]);
        QCOMPARE(b->param_value(unsigned(i)), values[i]);
    }
    QCOMPARE(b->help_page_name(), QStringLiteral("zt-logik-funktionen-script.html"));
    QCOMPARE(b->type_title(), QStringLiteral("Script"));
    // Creating a block does not create its editor. That happens at the first choose_script.
    QVERIFY(!b->editor());
    // A stored script is kept.
    ZT_LOGIC_Control stored = b->record();
    stored.m_list_param[0].m_str_value = "hmi_alias(\"E1\",\"Temp\")";
    // Goes through the path for an existing record, not through create_new_block. The stored
    // script has to survive instead of being replaced by the template, and its alias is already
    // applied: E1 reads "Temp" without a further call.
    CZT_Logic_Control *again = canvas()->create_logic_control(&stored);
    QCOMPARE(again->param_value(0), QStringLiteral("hmi_alias(\"E1\",\"Temp\")"));
    QCOMPARE(script_captions(again->record().m_list_io_input), QStringList() << "Temp");
}

// Follows the input pins through the counts 12, 3 and 5, to show what a rebuild keeps, what it
// drops and how the labels change at ten.
void Tst_Script::counts_twelve_then_three()
{
    CZT_Logic_Control_Script *b = new_script();
    b->set_param_value(1, QStringLiteral("12"));
    b->rebuild_pins();
    // Up to nine the label has the prefix. From ten on only the number is left, so the tenth pin
    // is "10" and not "E10", while the caption stays "Eingang 12" in full.
    QCOMPARE(script_labels(b->record().m_list_io_input),
             QStringList() << "E1" << "E2" << "E3" << "E4" << "E5" << "E6" << "E7" << "E8" << "E9" << "10" << "11"
                           << "12");
    QCOMPARE(script_captions(b->record().m_list_io_input).last(), QStringLiteral("Eingang 12"));
    // Each pin gets its own address, 1/1/1 to 1/1/12, so the check after shrinking can tell that
    // it is the first three pins that stay and not any three.
    for (int i = 0; i < 12; ++i)
        b->record().m_list_io_input[i].io = ZT_Addr_Db(1, 1, i + 1, "Adresse", 1);
    const int tall = b->height();
    b->set_param_value(1, QStringLiteral("3"));
    b->rebuild_pins();
    QCOMPARE(b->record().m_list_io_input.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(b->record().m_list_io_input[i].io.address(), ZT_Addr(1, 1, i + 1));
    // The height and the pin rectangles have to follow the new count together with the record, as
    // rebuild_pins is the only call made here.
    QVERIFY(b->height() < tall);
    QCOMPARE(b->input_rects().size(), 3);
    // Raised again: the new pins come without addresses.
    b->set_param_value(1, QStringLiteral("5"));
    b->rebuild_pins();
    // Pins four and five had the addresses 1/1/4 and 1/1/5 before the count fell to three. A
    // dropped pin loses its address for good, and raising the count does not bring it back.
    QVERIFY(!b->record().m_list_io_input[3].io.has_address());
    QVERIFY(!b->record().m_list_io_input[4].io.has_address());
    QCOMPARE(b->record().m_list_io_output.size(), 1);
}

// The number is read from the start of the text and held between 0 and 128. "3.7" gives 3, "  4x"
// gives 4, "abc" gives 0 and "129" gives 128. Values beyond 64 bits end at the limit on their own
// side and do not wrap round.
void Tst_Script::stored_counts_data()
{
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("outputs");
    QTest::addColumn<int>("n_in");
    QTest::addColumn<int>("n_out");
    QTest::newRow("negative") << "-1" << "2" << 0 << 2;
    QTest::newRow("huge") << "100000" << "1" << 128 << 1;
    QTest::newRow("beyond 64 bits") << "99999999999999999999999" << "-99999999999999999999" << 128 << 0;
    QTest::newRow("no number") << "abc" << "" << 0 << 0;
    QTest::newRow("decimals and blanks") << "3.7" << "  4x" << 3 << 4;
    QTest::newRow("record limit") << "128" << "129" << 128 << 128;
}

void Tst_Script::stored_counts()
{
    QFETCH(QString, inputs);
    QFETCH(QString, outputs);
    QFETCH(int, n_in);
    QFETCH(int, n_out);
    // The record is put together by hand, so the counts reach the block exactly as they might
    // stand in a stored page, without passing the parameter dialog and its limits.
    ZT_LOGIC_Control r = lt::block(900, 0, 0, canvas()->page().m_str_guid);
    // Six values in the order new_block checks. Positions 1 and 2 are then overwritten with the
    // counts of the row.
    for (const char *v : {"", "1", "1", "0", "0", "0"}) {
        ZT_LOGIC_Control::_param p;
        p.m_str_value = v;
        r.m_list_param.append(p);
    }
    r.m_list_param[1].m_str_value = inputs.toUtf8();
    r.m_list_param[2].m_str_value = outputs.toUtf8();
    CZT_Logic_Control *b = canvas()->create_logic_control(&r);
    QCOMPARE(b->record().m_list_io_input.size(), n_in);
    QCOMPARE(b->record().m_list_io_output.size(), n_out);
    // The stored counts stay as they were.
    QCOMPARE(b->param_value(1), inputs);
    // Only the number of pins is limited, not the stored text: "100000" gives 128 inputs and still
    // reads "100000" afterwards.
    QCOMPARE(b->param_value(2), outputs);
    // The record reads its pins back.
    const ZT_LOGIC_Control back(b->record().serialize());
    QCOMPARE(back.m_list_io_input.size(), n_in);
}

// The rule has two parts. The parsed count is raised to the minimum, and the text is rewritten
// only if that raise took place and write-back is on. So "1" with minimum 2 gives two pins and
// becomes "2", while "3.7" gives three pins and stays "3.7", since 3 is not below 2.
void Tst_Script::count_rule_of_the_base_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<bool>("write_back");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("labels");
    QTest::addColumn<QString>("after");
    // The three label styles differ as follows: prefix up to nine gives E9 and then 10, prefix
    // always gives E9 and then E10, and two digits gives 01, 02 without a prefix.
    const int to9 = CZT_Logic_Control::k_label_prefix_to_9;
    const int always = CZT_Logic_Control::k_label_prefix_always;
    const int two = CZT_Logic_Control::k_label_two_digits;
    QTest::newRow("UND 1 becomes 2") << "1" << 2 << true << to9 << "E1 E2" << "2";
    QTest::newRow("UND twelve") << "12" << 2 << true << to9 << "E1 E2 E3 E4 E5 E6 E7 E8 E9 10 11 12" << "12";
    QTest::newRow("Excl.ODER twelve") << "12" << 2 << true << always
                                      << "E1 E2 E3 E4 E5 E6 E7 E8 E9 E10 E11 E12" << "12";
    QTest::newRow("Inverter 0 becomes 1") << "0" << 1 << true << two << "01" << "1";
    QTest::newRow("Inverter 3") << "3" << 1 << true << two << "01 02 03" << "3";
    QTest::newRow("3.7 not rewritten") << "3.7" << 2 << true << to9 << "E1 E2 E3" << "3.7";
    QTest::newRow("empty, no write-back") << "" << 2 << false << to9 << "E1 E2" << "";
    QTest::newRow("negative to minimum") << "-5" << 2 << true << to9 << "E1 E2" << "2";
}

void Tst_Script::count_rule_of_the_base()
{
    QFETCH(QString, stored);
    QFETCH(int, minimum);
    QFETCH(bool, write_back);
    QFETCH(int, style);
    QFETCH(QString, labels);
    QFETCH(QString, after);
    CZT_Logic_Control_Script *b = new_script();
    // Position 3 is a switch of the script block and serves here as a spare value, so the block's
    // own input count at position 1 stays out of the test.
    b->set_param_value(3, stored);
    // May rewrite parameter 3, which is why the value is compared with the expected text
    // afterwards. The count it returns drives the rebuild.
    const unsigned n = b->pin_count(3, unsigned(minimum), write_back);
    // List 0 is the inputs. rebuild_pin_list changes the pins, and the relayout after it brings
    // the drawn rectangles to the same number.
    b->rebuild_pin_list(0, n, CZT_Logic_Control::Pin_Label_Style(style), QStringLiteral("E"),
                        QStringLiteral("Eingang"));
    b->relayout();
    QCOMPARE(script_labels(b->record().m_list_io_input).join(QLatin1Char(' ')), labels);
    // The caption does not depend on the label style. first() needs at least one pin, which holds
    // because no row has a minimum below 1.
    QCOMPARE(script_captions(b->record().m_list_io_input).first(), QStringLiteral("Eingang 1"));
    QCOMPARE(b->param_value(3), after);
    QCOMPARE(b->input_rects().size(), int(n));
}

// The alias is taken from the text of a line, not by running the script. It therefore works in a
// commented-out line, and a blank after the comma becomes part of the caption. A line with two
// calls or a comma inside the alias gives no alias at all, and the name is matched with its case.
void Tst_Script::aliases_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("outputs");
    QTest::addColumn<QString>("input1");
    QTest::addColumn<QString>("output10");
    QTest::newRow("input alias") << "hmi_alias(\"E1\",\"Wert_xy\")" << 10 << "Wert_xy" << "Ausgang 10";
    QTest::newRow("A10 with ten outputs") << "hmi_alias(\"A10\",\"Zehn\")" << 10 << "Eingang 1" << "Zehn";
    // There is no tenth output to name here. The test checks instead that the list still has nine
    // pins, so the last column is not used.
    QTest::newRow("A10 with nine outputs") << "hmi_alias(\"A10\",\"Zehn\")" << 9 << "Eingang 1" << "";
    QTest::newRow("blank after the comma") << "hmi_alias(\"E1\", \"Wert\")" << 10 << " Wert" << "Ausgang 10";
    QTest::newRow("two calls on a line") << "hmi_alias(\"E1\",\"a\") hmi_alias(\"A10\",\"b\")" << 10 << "Eingang 1"
                                         << "Ausgang 10";
    QTest::newRow("commented out") << "-- hmi_alias(\"E1\",\"Alt\")" << 10 << "Alt" << "Ausgang 10";
    QTest::newRow("comma in the alias") << "hmi_alias(\"E1\",\"a,b\")" << 10 << "Eingang 1" << "Ausgang 10";
    QTest::newRow("no number") << "hmi_alias(\"E\",\"x\")" << 10 << "Eingang 1" << "Ausgang 10";
    QTest::newRow("parentheses reversed") << "hmi_alias)\"E1\",\"x\"(" << 10 << "Eingang 1" << "Ausgang 10";
    QTest::newRow("case matters") << "HMI_ALIAS(\"E1\",\"x\")" << 10 << "Eingang 1" << "Ausgang 10";
}

void Tst_Script::aliases()
{
    QFETCH(QString, line);
    QFETCH(int, outputs);
    QFETCH(QString, input1);
    QFETCH(QString, output10);
    CZT_Logic_Control_Script *b = new_script();
    b->set_param_value(2, QString::number(outputs));
    b->rebuild_pins();
    // Puts the line between other lines of a script, so the search has to find it there and not
    // only at the start.
    b->set_script(QStringLiteral("function onVKE()\n\n") + line + QStringLiteral("\nend\n"));
    b->apply_aliases();
    QCOMPARE(QString::fromUtf8(b->record().m_list_io_input[0].m_str_label_long), input1);
    if (outputs >= 10)
        QCOMPARE(QString::fromUtf8(b->record().m_list_io_output[9].m_str_label_long), output10);
    else
        QCOMPARE(b->record().m_list_io_output.size(), outputs);
    // A rebuild brings the default captions back.
    b->rebuild_pins();
    // rebuild_pins sets plain captions and does not look at the script. Code that rebuilds the
    // pins and wants the aliases has to call apply_aliases afterwards.
    QCOMPARE(QString::fromUtf8(b->record().m_list_io_input[0].m_str_label_long), QStringLiteral("Eingang 1"));
}

void Tst_Script::menu_parameter_and_script()
{
    CZT_Logic_Control_Script *b = new_script();
    b->set_script(QStringLiteral("hmi_alias(\"E2\",\"Zweiter\")\n"));
    // "Parameter": the dialog with the two counts and three switches; OK.
    int spins = -1;
    // Both counters start at -1, so a dialog that never appears fails the comparisons below
    // instead of passing unnoticed.
    int checks = -1;
    bool ranges = true;
    // Called while the dialog is open, inside right_click. Returning false means the widget is not
    // the expected dialog and is not handled here; true means it has been dealt with. It has to be
    // set before the click.
    m_boxes->dialog_handler = [&](QWidget *w) {
        auto *dlg = qobject_cast<CZT_Dlg_Logic_Control_Properties *>(w);
        if (!dlg)
            return false;
        const QList<QDoubleSpinBox *> boxes = dlg->findChildren<QDoubleSpinBox *>();
        spins = boxes.size();
        checks = 0;
        // The comparison adds 1 for each check box among the editors and 0 for the rest.
        for (const auto &e : dlg->editors())
            checks += e.m_kind == CZT_Dlg_Logic_Control_Properties::k_check_box;
        for (QDoubleSpinBox *box : boxes) {
            // The dialog allows whole numbers from 1 to 32, which is narrower than the 0 to 128
            // pins accepted from a stored record. All boxes are checked into one flag, because
            // QVERIFY cannot be used in a lambda that returns a bool.
            ranges = ranges && box->decimals() == 0 && box->minimum() == 1.0 && box->maximum() == 32.0;
            // The first box is the input count and gets 12, the other is the output count and gets
            // 2.
            box->setValue(box == boxes.first() ? 12 : 2);
        }
        // Closes the dialog, and so lets the mouse click in right_click return.
        dlg->findChild<QPushButton *>(QStringLiteral("m_pushButton_Ok"))->click();
        return true;
    };
    right_click(b, QStringLiteral("Parameter"));
    QCOMPARE(m_boxes->menu_entries.last(), QStringLiteral("Parameter|Script"));
    QCOMPARE(spins, 2);
    QCOMPARE(checks, 3);
    QVERIFY(ranges);
    // The right click has selected the block as a side effect.
    QVERIFY(b->is_selected());
    QCOMPARE(b->param_value(1), QStringLiteral("12"));
    QCOMPARE(b->record().m_list_io_input.size(), 12);
    QCOMPARE(b->record().m_list_io_output.size(), 2);
    // After OK the default captions, until the next apply or selection.
    QCOMPARE(QString::fromUtf8(b->record().m_list_io_input[1].m_str_label_long), QStringLiteral("Eingang 2"));
    // The block is already selected, so it is deselected first to make the next call a real change
    // of selection. Selecting applies the aliases, and E2 gets its name from the script again.
    b->set_selected(false);
    b->set_selected(true);
    QCOMPARE(QString::fromUtf8(b->record().m_list_io_input[1].m_str_label_long), QStringLiteral("Zweiter"));
    // "Script": the editor opens with the script.
    right_click(b, QStringLiteral("Script"));
    QVERIFY(b->editor());
    QVERIFY(b->editor()->isVisible());
    QCOMPARE(b->editor()->parent(), b);
    QCOMPARE(b->editor()->text_edit()->toPlainText(), b->script());
    // Hidden so that the last check can tell whether a menu left without a choice opens the editor
    // again.
    b->editor()->hide();
    // No choice: nothing.
    right_click(b, QString());
    QVERIFY(!b->editor()->isVisible());
}

// Opening an editor that is already visible must not load the script over unsaved text. Only a
// hidden editor takes the block's script afresh, and its unsaved text is then gone.
void Tst_Script::open_editor_keeps_edits()
{
    CZT_Logic_Control_Script *b = new_script();
    CZT_Logic_Control_Script_Edit_Dlg *dlg = open_editor(b);
    dlg->text_edit()->setPlainText(QStringLiteral("-- noch nicht gespeichert"));
    b->choose_script();
    QCOMPARE(b->editor(), dlg);
    QCOMPARE(dlg->text_edit()->toPlainText(), QStringLiteral("-- noch nicht gespeichert"));
    // A hidden editor is loaded again when it opens.
    dlg->hide();
    b->choose_script();
    QCOMPARE(dlg->text_edit()->toPlainText(), b->script());
}

// Covers everything a save does: the script goes into the block, the tables are emptied, the page
// is marked as modified, an undo snapshot is taken, aliases reach the pins and the pin dock, and a
// single message 523 goes to the controller.
void Tst_Script::save_sends_one_523()
{
    tt::Fake_Controller fake;
    QVERIFY(login(fake));
    CZT_Logic_Control_Script *b = new_script();
    b->set_param_value(2, QStringLiteral("2"));
    b->rebuild_pins();
    CZT_Logic_Control_Script_Edit_Dlg *dlg = open_editor(b);
    // Puts a line into the trace table first, so that the empty table after the save means
    // something.
    deliver(529, b->record().m_str_guid + "#alt");
    QCOMPARE(dlg->trace_table()->rowCount(), 1);
    const QString script = QStringLiteral("hmi_alias(\"A2\",\"Heizung\")\nfunction onVKE()\nend\n");
    dlg->text_edit()->setPlainText(script);
    // Reset so that the flag checked later can only come from the save. The snapshot count and the
    // two lists cleared below serve the same purpose.
    canvas()->set_modified(false);
    // The pin dock shows the block with its default captions.
    b->set_selected(true);
    QCOMPARE(m_w->pins->block(), b);
    // The tree lists the inputs first and then the outputs. With one input and two outputs, item 2
    // is A2.
    QCOMPARE(m_w->pins->tree()->topLevelItem(2)->text(CZT_Dlg_LOGIC_Properties_Addr::k_col_name),
             QStringLiteral("Ausgang 2"));
    const int snapshots = canvas()->undo_history().snapshots().size();
    fake.clear_received();
    m_w->pin_dock.clear();
    dlg->save_action()->trigger();
    QCOMPARE(b->script(), script);
    QCOMPARE(dlg->trace_table()->rowCount(), 0);
    QCOMPARE(dlg->watch_table()->rowCount(), 0);
    QVERIFY(canvas()->is_modified());
    QVERIFY(canvas()->undo_history().snapshots().size() > snapshots);
    QCOMPARE(QString::fromUtf8(b->record().m_list_io_output[1].m_str_label_long), QStringLiteral("Heizung"));
    QVERIFY(!m_w->pin_dock.isEmpty());
    QCOMPARE(m_w->pin_dock.last(), b);
    // New captions in the pin dock.
    QCOMPARE(m_w->pins->block(), b);
    QCOMPARE(m_w->pins->tree()->topLevelItemCount(), 3);
    QCOMPARE(m_w->pins->tree()->topLevelItem(2)->text(CZT_Dlg_LOGIC_Properties_Addr::k_col_name),
             QStringLiteral("Heizung"));
    QVERIFY(ot::screenshot(m_w->pins, QStringLiteral("script_pins/pin_dock_after_save")));
    QVERIFY(fake.wait_for_message(523));
    // wait_for_message ends at the first 523. Running the loop for another 200 ms gives a wrongly
    // repeated message time to arrive before the count is taken.
    tt::Fake_Controller::pump(200);
    QCOMPARE(fake.count(523), 1);
    const QByteArray sent = fake.received(523).value(0).payload;
    // The payload is text closed by a zero byte. It is cut there before parsing, so whatever
    // follows the zero does not end up in the record.
    const ZT_LOGIC_Control got(sent.left(sent.indexOf('\0')));
    QCOMPARE(got.m_str_guid, b->record().m_str_guid);
    QCOMPARE(QString::fromUtf8(got.m_list_param.value(0).m_str_value), script);
}

void Tst_Script::closing_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes saves") << true;
    QTest::newRow("No keeps the last save") << false;
}

// Escape in an editor with changed text asks whether to save. Yes stores and sends the script, No
// closes and leaves the block's script as it was. No controller is needed, since the test window
// records what would be sent.
void Tst_Script::closing()
{
    QFETCH(bool, yes);
    CZT_Logic_Control_Script *b = new_script();
    const QString saved = b->script();
    CZT_Logic_Control_Script_Edit_Dlg *dlg = open_editor(b);
    dlg->text_edit()->setPlainText(QStringLiteral("-- geändert"));
    // Queued before the key press, because the question is asked inside keyClick.
    m_boxes->answers << (yes ? QMessageBox::Yes : QMessageBox::No);
    m_w->sent.clear();
    QTest::keyClick(dlg, Qt::Key_Escape);
    QTRY_VERIFY(!dlg->isVisible());
    QCOMPARE(m_boxes->texts.value(0), QString::fromUtf8("Änderungen speichern?"));
    QCOMPARE(m_boxes->titles.value(0), QStringLiteral("tarnovalis"));
    QCOMPARE(b->script(), yes ? QStringLiteral("-- geändert") : saved);
    QCOMPARE(m_w->sent_texts(523).size(), yes ? 1 : 0);
    // The editor stays for the next opening; accept does nothing.
    QCOMPARE(b->editor(), dlg);
    dlg->show();
    // accept must leave the dialog open, so it is not a way past the question about unsaved text.
    dlg->accept();
    QVERIFY(dlg->isVisible());
}

// Both ways out of the editor are combined with both ways out of the question, which gives four
// rows.
void Tst_Script::closing_question_left_keeps_the_editor_data()
{
    QTest::addColumn<bool>("editor_by_escape"); // else by its frame's close
    QTest::addColumn<bool>("box_by_escape");
    QTest::newRow("Escape, Escape") << true << true;
    QTest::newRow("Escape, box closed") << true << false;
    QTest::newRow("closed, Escape") << false << true;
    QTest::newRow("closed, box closed") << false << false;
}

// "Änderungen speichern?" left with Escape or its close decides nothing: the
// editor stays open with the edited text, nothing is saved or sent.
void Tst_Script::closing_question_left_keeps_the_editor()
{
    // By default Qt takes the No button of a Yes/No box as the answer to Escape and to closing the
    // box. The editor must therefore tell a box that was left from a real No, which would close
    // it.
    QFETCH(bool, editor_by_escape);
    QFETCH(bool, box_by_escape);
    m_boxes.reset(); // the box is answered here
    CZT_Logic_Control_Script *b = new_script();
    const QString saved = b->script();
    CZT_Logic_Control_Script_Edit_Dlg *dlg = open_editor(b);
    dlg->text_edit()->setPlainText(QStringLiteral("-- geändert"));
    m_w->sent.clear();
    // Takes over the box from the watcher dropped above, which would have answered it with a
    // button. It has to watch before the editor is closed, as the question runs inside that call.
    wz::Box_Reply reply;
    QMessageBox::StandardButtons buttons;
    reply.watch([&buttons, box_by_escape](QMessageBox *box) {
        // Copied out and compared after the box is gone, so that a failed comparison ends the test
        // function and not just the lambda.
        buttons = box->standardButtons();
        if (box_by_escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
    });
    if (editor_by_escape)
        QTest::keyClick(dlg, Qt::Key_Escape);
    else
        dlg->close();
    QCOMPARE(reply.text, QString::fromUtf8("Änderungen speichern?"));
    QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(dlg->isVisible());
    QCOMPARE(dlg->text_edit()->toPlainText(), QString::fromUtf8("-- geändert"));
    QCOMPARE(b->script(), saved);
    QCOMPARE(m_w->sent_texts(523).size(), 0);
    // Hiding is not a close event and so asks no further question about the text that is still
    // unsaved.
    dlg->hide();
}

void Tst_Script::template_question_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

// The template replaces the whole script, so it is put in only after a Yes. Then the block and the
// text field both change at once, without a save. With No neither changes, and the page stays
// unmodified.
void Tst_Script::template_question()
{
    QFETCH(bool, yes);
    CZT_Logic_Control_Script *b = new_script();
    b->set_script(QStringLiteral("-- eigenes Script"));
    CZT_Logic_Control_Script_Edit_Dlg *dlg = open_editor(b);
    canvas()->set_modified(false);
    const int snapshots = canvas()->undo_history().snapshots().size();
    m_w->sent.clear();
    m_boxes->answers << (yes ? QMessageBox::Yes : QMessageBox::No);
    // Two queues are used in one go: the menu picks the template entry first, then the question
    // takes its answer.
    m_boxes->menu_choices << QString::fromUtf8("Vorlage einfügen");
    dlg->commands_action()->trigger();
    // The entries are joined with a bar. The empty part between two bars is an entry without text
    // that sets the template apart from the commands.
    QCOMPARE(m_boxes->menu_entries.value(0),
             QString::fromUtf8("hmi_get_var|hmi_write_var|hmi_print|hmi_watch|hmi_get_wdir|hmi_alias|"
                               "hmi_update_output||Vorlage einfügen"));
    QCOMPARE(m_boxes->texts.value(0), QString::fromUtf8("Vorsicht: Alle Änderungen werden überschriben.\n"
                                                        "Script wirklich löschen und Vorlage einfügen?"));
    const QString want = yes ? CZT_Logic_Control_Script::script_template() : QStringLiteral("-- eigenes Script");
    QCOMPARE(b->script(), want);
    QCOMPARE(dlg->text_edit()->toPlainText(), want);
    QCOMPARE(canvas()->is_modified(), yes);
    // No undo snapshot: the confirmed template stays.
    QCOMPARE(canvas()->undo_history().snapshots().size(), snapshots);
    // The template reaches the controller only with the next save, whichever answer is given.
    QVERIFY(m_w->sent.isEmpty());
}

// Feeds messages to two blocks and compares the tables after each. 529 carries a block's guid and
// a trace line, 530 a guid, a name and a value, and 40 a tab-separated log line that goes to every
// open or hidden script editor.
void Tst_Script::script_output_tables()
{
    m_w->logged_in = true;
    CZT_Logic_Control_Script *b = new_script();
    CZT_Logic_Control_Script *other = new_script(400, 40);
    CZT_Logic_Control_Script_Edit_Dlg *dlg = open_editor(b);
    other->choose_script();
    other->editor()->hide(); // hidden editors take trace lines as well
    const QByteArray g = b->record().m_str_guid;
    // Only one of the two lists is compared per step: watch for message 530, trace for the others.
    // The list that does not apply is left empty in the row.
    struct Step {
        unsigned int id;
        QByteArray payload;
        QByteArray tail;
        QStringList trace;
        QStringList watch; // "name=value"
    };
    // For 529 and 530 empty parts between the # signs are skipped and the number of parts must
    // fit: "#guid#text" is accepted, "guid#a#b" is not. A watch name already present has its value
    // replaced, with case counting, so t and T are two rows. For 40 line breaks are removed and
    // empty parts count. The third part is shown without the marker, so "A, B, C D, marker" gives
    // "CD", and an empty third part gives an empty row.
    const QList<Step> steps = {
        {529, g + "#erste Zeile", "", {"erste Zeile"}, {}},
        {529, other->record().m_str_guid + "#fremd", "", {"erste Zeile"}, {}},
        {529, g + "#a#b", "", {"erste Zeile"}, {}},
        {529, g + "#", "", {"erste Zeile"}, {}},
        {529, "#" + g + "#führend", "", {"erste Zeile", QString::fromUtf8("führend")}, {}},
        {529, g + "#ohne Null", "Rest dahinter", {"erste Zeile", QString::fromUtf8("führend"), "ohne Null"}, {}},
        {530, g + "#t#21.5", "", {}, {"t=21.5"}},
        {530, g + "#t#22", "", {}, {"t=22"}},
        {530, g + "#T#1", "", {}, {"t=22", "T=1"}},
        {530, g + "#x#1#2", "", {}, {"t=22", "T=1"}},
        {530, other->record().m_str_guid + "#t#0", "", {}, {"t=22", "T=1"}},
        {40, "MSG:LOGIC\t12:00:00:000\tGUI_CONTROL_SCRIPT::Wert 5\n", "", {"Wert 5"}, {}},
        {40, "GUI_CONTROL_SCRIPT::\tnur zwei", "", {}, {}},
        {40, "MSG:LOGIC\t12:00:00:000\tohne Marke", "", {}, {}},
        {40, "MSG:\tGUI_CONTROL_SCRIPT::\t\tleer", "", {""}, {}},
        {40, "A\tB\tC\r\nD\tGUI_CONTROL_SCRIPT::", "", {"CD"}, {}},
    };
    for (const Step &s : steps) {
        // The lines of message 40 are tested one at a time, so the table is emptied before each.
        // The lines of 529 add up from step to step.
        if (s.id == 40)
            dlg->slot_clr_trace();
        deliver(s.id, s.payload, s.tail);
        if (s.id == 530) {
            QStringList rows;
            for (int r = 0; r < dlg->watch_table()->rowCount(); ++r)
                rows << dlg->watch_table()->item(r, 0)->text() + "=" + dlg->watch_table()->item(r, 1)->text();
            // Comparing all rows at once also fixes their order and shows that a known name is
            // updated in place and not appended.
            QCOMPARE(rows, s.watch);
        } else {
            QStringList rows;
            for (int r = 0; r < dlg->trace_table()->rowCount(); ++r)
                rows << dlg->trace_table()->item(r, 0)->text();
            QCOMPARE(rows, s.trace);
        }
    }
    // The hidden editor of the other block took the trace lines, not the 529s of this one.
    QCOMPARE(other->editor()->trace_table()->item(0, 0)->text(), QStringLiteral("fremd"));
    // The four rows are "fremd" and the three accepted lines of message 40: "Wert 5", the empty
    // one and "CD". Clearing the first editor's table between the steps does not touch this one.
    QCOMPARE(other->editor()->trace_table()->rowCount(), 4);
    QCOMPARE(other->editor()->watch_table()->rowCount(), 1);
    // The two buttons empty the tables.
    dlg->findChild<QPushButton *>(QStringLiteral("m_pushButton_clr_watch"))->click();
    QCOMPARE(dlg->watch_table()->rowCount(), 0);
    dlg->findChild<QPushButton *>(QStringLiteral("m_pushButton_clr_trace"))->click();
    QCOMPARE(dlg->trace_table()->rowCount(), 0);
    // 501 rows leave 491: 499 rows put in at once, then two lines.
    QTableWidget *trace = dlg->trace_table();
    // Filled directly to save 499 messages. The table is cut only when a new line takes it above
    // 500: at 500 nothing happens, at 501 the ten oldest rows go, which leaves 491 and makes
    // "Zeile 11" the first.
    trace->setRowCount(499);
    for (int i = 0; i < 499; ++i)
        trace->setItem(i, 0, new QTableWidgetItem(QStringLiteral("Zeile %1").arg(i + 1)));
    deliver(529, g + "#Zeile 500");
    QCOMPARE(trace->rowCount(), 500);
    deliver(529, g + "#Zeile 501");
    QCOMPARE(trace->rowCount(), 491);
    QCOMPARE(trace->item(0, 0)->text(), QStringLiteral("Zeile 11"));
    QCOMPARE(trace->item(490, 0)->text(), QStringLiteral("Zeile 501"));
    // A block without an editor drops them.
    CZT_Logic_Control_Script *plain = new_script(700, 40);
    deliver(529, plain->record().m_str_guid + "#x");
    // An output message does not create an editor for a block that never had one.
    QVERIFY(!plain->editor());
}

// The same three kinds of message, this time sent by the fake over a real connection, which
// includes the path from the network client to the window.
void Tst_Script::trace_limit_and_watch_through_the_controller()
{
    tt::Fake_Controller fake;
    QVERIFY(login(fake));
    CZT_Logic_Control_Script *b = new_script();
    CZT_Logic_Control_Script_Edit_Dlg *dlg = open_editor(b);
    const QByteArray g = b->record().m_str_guid;
    fake.send_message(529, tt::Fake_Controller::text(g + "#vom Controller"));
    fake.send_message(530, tt::Fake_Controller::text(g + "#Temperatur#21.5"));
    fake.send_message(40, tt::Fake_Controller::text("MSG:LOGIC\t10:00:00:000\tGUI_CONTROL_SCRIPT::Trace"));
    // Waiting for two trace rows is enough for the watch table as well: its message was sent
    // between the two trace messages, so it has been handled once the second row is there.
    QTRY_COMPARE(dlg->trace_table()->rowCount(), 2);
    QCOMPARE(dlg->trace_table()->item(0, 0)->text(), QStringLiteral("vom Controller"));
    QCOMPARE(dlg->trace_table()->item(1, 0)->text(), QStringLiteral("Trace"));
    QCOMPARE(dlg->watch_table()->rowCount(), 1);
    QCOMPARE(dlg->watch_table()->item(0, 1)->text(), QStringLiteral("21.5"));
}

void Tst_Script::commands_insert()
{
    CZT_Logic_Control_Script *b = new_script();
    CZT_Logic_Control_Script_Edit_Dlg *dlg = open_editor(b);
    // Runs through the command table itself, so a command added there is tested without a change
    // here.
    for (const auto &c : CZT_Logic_Control_Script_Edit_Dlg::k_commands) {
        dlg->text_edit()->setPlainText(QStringLiteral("ab"));
        QTextCursor cur = dlg->text_edit()->textCursor();
        // The cursor stands between a and b. The command text has to appear at that place with
        // both letters kept, not at the end and not in place of the text.
        cur.setPosition(1);
        dlg->text_edit()->setTextCursor(cur);
        m_boxes->menu_choices << QString::fromLatin1(c.entry);
        dlg->slot_cmd();
        QCOMPARE(dlg->text_edit()->toPlainText(), QStringLiteral("a") + QString::fromLatin1(c.text) + QStringLiteral("b"));
    }
    QCOMPARE(QString::fromLatin1(CZT_Logic_Control_Script_Edit_Dlg::k_commands[5].text),
             QStringLiteral("hmi_alias(\"E1\",\"Wert_xy\")"));
    // The captions follow only at the next save.
    QCOMPARE(QString::fromUtf8(b->record().m_list_io_input[0].m_str_label_long), QStringLiteral("Eingang 1"));
    // Emptied so that the alias call stands alone on its line. It was tested above between other
    // letters, and a line with more than the call could be read differently.
    dlg->text_edit()->setPlainText(QString());
    m_boxes->menu_choices << QStringLiteral("hmi_alias");
    dlg->slot_cmd();
    dlg->slot_save();
    QCOMPARE(QString::fromUtf8(b->record().m_list_io_input[0].m_str_label_long), QStringLiteral("Wert_xy"));
}

// Dragging over the editor shows the insertion point by moving the cursor, but dropped text must
// never get into the script.
void Tst_Script::drag_moves_cursor_and_drops_nothing()
{
    CZT_Logic_Control_Script *b = new_script();
    CZT_Logic_Control_Script_Edit_Dlg *dlg = open_editor(b);
    QTextEdit *edit = dlg->text_edit();
    QWidget *view = edit->viewport();
    const QString before = edit->toPlainText();
    QMimeData mime;
    mime.setText(QStringLiteral("eingeschleust"));
    edit->moveCursor(QTextCursor::Start);
    // A point in the sixth line, 30 pixels right of its start, in viewport coordinates. The cursor
    // is moved to the start before, so reaching block 5 can only be due to the drag.
    const QPoint at = edit->cursorRect(QTextCursor(edit->document()->findBlockByNumber(5))).center() + QPoint(30, 0);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // The events go to the viewport and not to the text field, because that is the widget under
    // the mouse in a scroll area.
    QApplication::sendEvent(view, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QCOMPARE(edit->textCursor().position(), edit->cursorForPosition(at).position());
    QCOMPARE(edit->textCursor().blockNumber(), 5);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &drop);
    QVERIFY(!drop.isAccepted());
    // The refused drop reports IgnoreAction although a move was offered, so the source of the drag
    // is not told that its text was moved.
    QCOMPARE(drop.dropAction(), Qt::IgnoreAction);
    QCOMPARE(edit->toPlainText(), before);
    QDragLeaveEvent leave;
    QApplication::sendEvent(view, &leave);
    QCOMPARE(edit->toPlainText(), before);
}

// Later rules paint over earlier ones. The string rule is greedy and runs from the first to the
// last quote of a line, so in x("a", and "b") the keyword between the strings turns green as well.
// The comment rule comes after it and ignores quotes: in s = "a--b" end the two characters "a stay
// green, and everything from -- on is dark green. An underscore counts as part of a word, so
// hmi_write_var does not match inside hmi_write_var_ex.
void Tst_Script::highlighter_lines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("colours");
    QTest::newRow("endif is no keyword") << "endif" << "     ";
    QTest::newRow("end alone") << "if x then end" << "bb   bbbb bbb";
    QTest::newRow("hmi_write_var_ex whole") << "hmi_write_var_ex(1)" << "rrrrrrrrrrrrrrrr   ";
    QTest::newRow("hmi_write_var") << "hmi_write_var(a)" << "rrrrrrrrrrrrr   ";
    QTest::newRow("two strings") << "x(\"a\", and \"b\")" << "  gggggggggggg ";
    QTest::newRow("keyword in a string") << "\"not\"" << "ggggg";
    QTest::newRow("-- in a string") << "s = \"a--b\" end" << "    ggdddddddd";
    QTest::newRow("line comment over a string") << "-- \"x\" and" << "dddddddddd";
    QTest::newRow("--[[...]] on one line") << "a --[[ b ]] or" << "  dddddddddddd";
    QTest::newRow("numbers plain") << "local n = 42" << "bbbbb       ";
}

void Tst_Script::highlighter_lines()
{
    QFETCH(QString, line);
    QFETCH(QString, colours);
    QTextDocument doc;
    doc.documentLayout(); // changes are reported only with a layout, as in the editor
    // Declared after the document, so it is destroyed before it.
    CQFrame_Logic_Script_Highlight h(&doc);
    // 21 keywords, 17 functions, one rule for strings and one for line comments make 40.
    QCOMPARE(h.rules().size(), 40);
    QCOMPARE(h.text_document(), &doc);
    doc.setPlainText(line);
    // The highlighter's first pass waits for the event loop.
    QCoreApplication::processEvents();
    QCOMPARE(script_colours(doc.firstBlock()), colours);
    for (const auto &r : doc.firstBlock().layout()->formats()) {
        QCOMPARE(r.format.fontFamily(), QStringLiteral("Courier"));
        // The formats may set the font family and the text colour only, neither a weight nor a
        // background.
        QVERIFY(!r.format.hasProperty(QTextFormat::FontWeight));
        QVERIFY(!r.format.hasProperty(QTextFormat::BackgroundBrush));
    }
}

void Tst_Script::highlighter_multi_line_state()
{
    QTextDocument doc;
    doc.documentLayout(); // changes are reported only with a layout, as in the editor
    CQFrame_Logic_Script_Highlight h(&doc);
    // Rule order: 21 keywords, 17 functions, strings, line comments.
    QCOMPARE(h.rules()[0].pattern.pattern(), QStringLiteral("\\band\\b"));
    // Checks the first and last entry of each group, because the order of the rules decides which
    // colour wins where they overlap.
    QCOMPARE(h.rules()[20].pattern.pattern(), QStringLiteral("\\bwhile\\b"));
    QCOMPARE(h.rules()[21].pattern.pattern(), QStringLiteral("\\bhmi_write_var\\b"));
    QCOMPARE(h.rules()[37].pattern.pattern(), QStringLiteral("\\bhmi_ser_write\\b"));
    QCOMPARE(h.rules()[38].pattern.pattern(), QStringLiteral("\".*\""));
    doc.setPlainText(QStringLiteral("x = 1 --[[ offen\nif then\n\"s\"\nzu ]] end\nend"));
    QCoreApplication::processEvents();
    const QStringList want = {"      dddddddddd", "ddddddd", "ddd", "ddddd bbb", "bbb"};
    // State 1 means that a comment is still open at the end of the line, so the next line starts
    // inside it. The fourth line closes it and goes back to 0, and its "end" after the ]] is a
    // keyword again.
    const QList<int> states = {1, 1, 1, 0, 0};
    for (int i = 0; i < want.size(); ++i) {
        QCOMPARE(script_colours(doc.findBlockByNumber(i)), want[i]);
        QCOMPARE(doc.findBlockByNumber(i).userState(), states[i]);
    }
    // Removing the ]] re-colours the lines below.
    QTextCursor cur(doc.findBlockByNumber(3));
    // Offsets 3 to 5 of "zu ]] end" are the two closing brackets.
    cur.setPosition(doc.findBlockByNumber(3).position() + 3);
    cur.setPosition(doc.findBlockByNumber(3).position() + 5, QTextCursor::KeepAnchor);
    cur.removeSelectedText();
    QCOMPARE(doc.findBlockByNumber(3).text(), QStringLiteral("zu  end"));
    // No event loop is needed here: after the first pass the highlighter reacts to an edit at
    // once. The state of the line changes from 0 to 1, and that change makes it go on to the line
    // below.
    QCOMPARE(script_colours(doc.findBlockByNumber(3)), QStringLiteral("ddddddd"));
    QCOMPARE(script_colours(doc.findBlockByNumber(4)), QStringLiteral("ddd"));
    QCOMPARE(doc.findBlockByNumber(4).userState(), 1);
}

void Tst_Script::screenshots_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << "de";
    QTest::newRow("en") << "en";
    QTest::newRow("ru") << "ru";
}

void Tst_Script::screenshots()
{
    QFETCH(QString, language);
    zt_shell_init_resources();
    QTranslator translator;
    // German is the language of the source texts, so it needs no translation file.
    if (language != QLatin1String("de")) {
        QVERIFY(translator.load(QStringLiteral(":/translations/qt_%1.qm").arg(language)));
        // Installed before the editor is created, so that its texts are already looked up in the
        // chosen language.
        QCoreApplication::installTranslator(&translator);
    }
    m_w->logged_in = true;
    CZT_Logic_Control_Script *b = new_script();
    // Adds a comment over several lines that contains a string and a keyword, plus function calls
    // and strings, so the picture shows all four colours.
    b->set_script(CZT_Logic_Control_Script::script_template() +
                  QStringLiteral("--[[ Ein Kommentar\nueber mehrere Zeilen mit \"Text\" und end\n]]\n"
                                 "local wert = hmi_get_var(\"1/0/1\")\nhmi_watch(\"Wert: \",wert)\n"
                                 "hmi_alias(\"E1\",\"Wert_xy\")\n"));
    CZT_Logic_Control_Script_Edit_Dlg *dlg = open_editor(b);
    dlg->resize(1100, 650);
    const QByteArray g = b->record().m_str_guid;
    deliver(529, g + "#Start onPostCreate");
    deliver(529, g + "#Wert: 21.5");
    deliver(40, "MSG:LOGIC\t10:00:00:000\tGUI_CONTROL_SCRIPT::Fehler Zeile 12");
    deliver(530, g + "#Wert: #21.5");
    deliver(530, g + "#Zaehler#7");
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    // Checks one text, so that an English picture with untranslated labels does not go unnoticed.
    if (language == QLatin1String("en"))
        QCOMPARE(dlg->save_action()->text(), QStringLiteral("Save and transfer to the controller"));
    QVERIFY(ot::screenshot(dlg, QStringLiteral("script_pins/script_editor_") + language));
    // Taken out before the local translator is destroyed, so the next row starts without it.
    QCoreApplication::removeTranslator(&translator);
}

TARNO_TEST_MAIN(Tst_Script)
#include "tst_script.moc"
