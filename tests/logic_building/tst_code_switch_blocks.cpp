// The code-switch block (928) and its action blocks (929-931): a walk over
// their rows, the closing checks of the parameter page, the settings
// exchange (600/601/602) with its PIN cells, the key and user dialogs, the
// fake controller on the whole road, the generators, the catalogues and
// screenshots.
#include <QtTest>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include "logic/building/zt_logic_building_blocks.h"
#include "logic/building/zt_logic_control_hausstatus.h"
#include "logic/building/zt_logic_control_hausstatus_codeschalter.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_undo.h"
#include "logic_basic/bit_test_util.h"
#include "logic_basic/gen_test_util.h"
#include "model/zt_network_msg.h"
#include "support/catalogue.h"
#include "support/fake_controller.h"
#include "support/fake_stdout.h"
#include "support/scoped_language.h"
#include "support/test_registry.h"
#include "support/test_util.h"

namespace {

using Block = CZT_Logic_Control_Hausstatus_Codeschalter;
using Dlg = CZT_Logic_Control_Hausstatus_Codeschalter_Dlg;

// The parameter grid row by row: a caption, a check box "[x] caption", a
// button row "caption [buttons]".
QString grid_text(CZT_Dlg_Logic_Control_Properties *dlg)
{
    // The grid is found by its object name. Without one, `first` stays null in every round and the
    // result is an empty string, so a comparison with an expected grid fails instead of crashing.
    auto *grid = dlg->findChild<QGridLayout *>(QStringLiteral("m_grid_layout"));
    QStringList out;
    // Forty is only an upper bound on the rows looked at. An empty row is skipped rather than
    // ending the walk, so a gap in the grid does not hide the rows after it.
    for (int r = 0; r < 40; ++r) {
        QLayoutItem *first = grid ? grid->itemAtPosition(r, 0) : nullptr;
        if (!first || !first->widget())
            continue;
        // A check box carries its own caption in column 0, so column 1 is not looked at for such a
        // row.
        if (auto *box = qobject_cast<QCheckBox *>(first->widget())) {
            out << QStringLiteral("[x] ") + box->text();
            continue;
        }
        auto *label = qobject_cast<QLabel *>(first->widget());
        // A widget in column 0 that is neither a check box nor a label shows up as "?", so an
        // unexpected widget changes the text instead of being passed over.
        QString row = label ? label->text() : QStringLiteral("?");
        QLayoutItem *second = grid->itemAtPosition(r, 1);
        QStringList buttons;
        // Only push buttons inside a container widget count. An ordinary editor in column 1 adds
        // nothing, so "Codelänge" stays bare while the row with the edit button becomes "Benutzer
        // [Bearbeiten]".
        if (second && second->widget() && !qobject_cast<QPushButton *>(second->widget()))
            for (QPushButton *b : second->widget()->findChildren<QPushButton *>())
                buttons << b->text();
        if (!buttons.isEmpty())
            row += QStringLiteral(" [") + buttons.join(QLatin1Char('|')) + QLatin1Char(']');
        out << row;
    }
    return out.join(QLatin1Char('|'));
}

// The button of a button row by its caption.
QPushButton *row_button(CZT_Dlg_Logic_Control_Properties *dlg, const QString &caption)
{
    // Walks the same grid as grid_text() but matches label captions only, so a check box row is
    // not found. The result is null without a grid or a matching row, and also when the matching
    // row's widget holds no push button.
    auto *grid = dlg->findChild<QGridLayout *>(QStringLiteral("m_grid_layout"));
    for (int r = 0; grid && r < 40; ++r) {
        QLayoutItem *first = grid->itemAtPosition(r, 0);
        auto *label = first ? qobject_cast<QLabel *>(first->widget()) : nullptr;
        QLayoutItem *second = grid->itemAtPosition(r, 1);
        if (label && label->text() == caption && second && second->widget())
            return second->widget()->findChild<QPushButton *>();
    }
    return nullptr;
}

// A settings text as the controller sends it: the common block with a few
// fields set, then the ten PINs.
QByteArray settings_text(const QList<QByteArray> &pins)
{
    // The few fields set lie at different places in the common block and are not zero. The later
    // field-by-field comparison would therefore notice a common block that was reset to defaults
    // instead of being passed through.
    CTRL_Settings_Hausstatus_Codeschalter r;
    r.m_mode[0][1] = 2;
    r.m_mode[2][3] = 1;
    r.m_timer[1].m_hour = 7;
    r.m_timer[1].m_timer_value = 2.5;
    // PINs go in by user index, so entry i of the list is the code of user i. A list shorter than
    // ten would leave the remaining PINs as the constructor made them.
    for (int i = 0; i < pins.size(); ++i)
        r.set_user_pin(i, pins[i]);
    return r.serialize();
}

// Ten different six-digit codes, for blocks with code length 6. Because no two are equal, a PIN
// that lands in the wrong row is noticed.
const QList<QByteArray> k_pins = {"482915", "730264", "661204", "590317", "118273",
                                  "904466", "237751", "845092", "312688", "776019"};
// The first four digits of the codes above, in the same order, for blocks with code length 4:
// "482915" becomes "4829". They are distinct as well.
const QList<QByteArray> k_short_pins = {"4829", "7302", "6612", "5903", "1182", "9044", "2377", "8450", "3126", "7760"};

// Hands the block a message as the main form does: payload and zero, the
// header's size the payload's (or `size` when given).
void deliver(CZT_Logic_Control *b, const QByteArray &payload, unsigned int id = 601, int size = -1)
{
    // The header is zeroed first, so fields not set below are 0. The default size counts the
    // closing zero byte: a payload of 20 bytes gives 21. An explicit `size` lets a test announce
    // fewer bytes than the buffer holds.
    CZT_Network_Msg h{};
    h.id = id;
    h.size = quint32(size < 0 ? payload.size() + 1 : size);
    // Rounds up to a multiple of 16 by integer division: size 21 gives 36 / 16 = 2, times 16 = 32.
    // An exact multiple such as 32 stays as it is.
    h.size_padded = (h.size + 15) / 16 * 16;
    h.cob_id = k_msg_cob_id;
    QByteArray data = payload;
    data.append('\0');
    // Rounding adds at most 15 bytes to the size, so sixteen further zeros after the terminator
    // make sure the buffer is at least `size_padded` long when the size is the payload's own.
    data.append(QByteArray(16, '\0'));
    // Header and buffer are locals, so both pointers are valid only during this call. The tests
    // check the block's state straight after it, without running the event loop.
    b->on_message(&h, data.constData());
}

QList<QByteArray> fields_of(const QByteArray &text)
{
    // The text ends in "#", so splitting "a#b#" gives "a", "b" and an empty piece, which is
    // dropped. Only that last one goes: empty fields further in stay, so field indexes keep their
    // meaning. An empty text gives an empty list.
    QList<QByteArray> out = text.split('#');
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

// The box text expected after a successful generator run. It is compared as the only box, so an
// additional question or warning fails the test too.
const char k_ok[] = "Variablen erfolgreich generiert";

} // namespace

// One window and one box watcher serve all test functions. init() puts them back to a single new
// page and a logged-out state before each one, so a test has to set up login, blocks and replies
// itself.
class Tst_Code_Switch_Blocks : public QObject {
    Q_OBJECT
private:
    // The watcher is declared after the window and so is destroyed before it, the same order that
    // cleanupTestCase() uses.
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<ot::Box_Watcher> m_boxes;

    // Looked up at each call rather than kept, since init() makes the pages anew. value(0) gives
    // null when there is no page, which init() checks for.
    CZT_Logic_Control_Container *canvas() { return m_w->form->containers().value(0); }
    CZT_Logic_Control *build(int typ, const QStringList &values = {})
    {
        // The record is a local that create_logic_control() reads through a pointer. The values go
        // in by parameter index, before the block exists, so they bypass the editors and closing
        // checks of the parameter page.
        ZT_LOGIC_Control r = bt::record(canvas(), typ, values);
        // The block's name matters to the generator tests: it appears in the expected address
        // tree, as in "[2 Eingang: 0-42]".
        r.m_str_name = "Eingang";
        return canvas()->create_logic_control(&r);
    }
    // Null if the registered type 928 did not produce this class. The argument is the list of
    // parameter values from index 0 on. A single QString picks the other overload, which takes a
    // code length.
    Block *code_switch(const QStringList &values = {}) { return qobject_cast<Block *>(build(928, values)); }
    // A new code switch with this code length.
    Block *code_switch(const QString &length)
    {
        // Code length is parameter 3, so the three before it have to be given too: key count, key
        // labels and user names, here with their defaults.
        return code_switch({"4", QString::fromLatin1(Block::k_default_keys), QString::fromLatin1(Block::k_default_users),
                            length});
    }
    // Opens the block's key or user dialog; work runs on it from a timer of
    // its own (so that boxes are answered), then it is cancelled if still
    // open. False when no dialog came.
    bool with_code_dialog(Block *b, int mode, const std::function<void(Dlg *)> &work);

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void walk_data();
    void walk();
    void closing_checks_data();
    void closing_checks();
    void request_data();
    void request();
    void replies_data();
    void replies();
    void key_dialog();
    void key_labels_shown_data();
    void key_labels_shown();
    void row_numbers_data();
    void row_numbers();
    void short_lists_leave_rows_empty();
    void pin_cells_data();
    void pin_cells();
    void unsent_pins_not_stored();
    void names_only_while_disabled();
    void reply_under_open_dialog();
    void online();
    void generate_data();
    void generate();
    void shared_byte_written_anew();
    void action_users_data();
    void action_users();
    void catalogues_data();
    void catalogues();
    void screenshots();
};

// The slots have to block until the dialog is closed, because callers read what `work` recorded
// right after this function returns. The watcher hands the new dialog to the handler, the handler
// queues `work`, and the dialog's own event loop runs it.
bool Tst_Code_Switch_Blocks::with_code_dialog(Block *b, int mode, const std::function<void(Dlg *)> &work)
{
    // Tells whether the dialog came, and also limits the handler to the first one.
    bool seen = false;
    m_boxes->dialog_handler = [&](QWidget *w) {
        auto *d = qobject_cast<Dlg *>(w);
        // Anything that is not the first code dialog is declined and left to the watcher's usual
        // treatment. That is how a message box raised by OK ends up in `texts` while the dialog is
        // still open.
        if (!d || seen)
            return false;
        seen = true;
        // `work` often clicks OK, after which the dialog may be closed or already deleted. The
        // guarded pointer turns null in that case, so the test below does not touch a dead object.
        const QPointer<Dlg> open(d);
        // The dialog is the timer's context object, so the call is dropped if the dialog dies
        // first. `work` is captured by reference, which holds because the slot further down does
        // not return before the dialog is done.
        QTimer::singleShot(0, d, [open, &work] {
            work(open);
            // A dialog whose OK was refused, or that `work` only looked at, is still visible here.
            // Without the reject its event loop would keep running and the test would hang.
            if (open && open->isVisible())
                open->reject();
        });
        return true;
    };
    if (mode == Dlg::k_users)
        b->slot_user();
    else
        b->slot_tasten();
    // The handler refers to `seen` and `work`, which end with this function, so it must not stay
    // installed.
    m_boxes->dialog_handler = nullptr;
    return seen;
}

void Tst_Code_Switch_Blocks::initTestCase()
{
    // The block types have to be registered before a test asks the canvas for one by its number.
    register_building_logic_blocks();
    QVERIFY(bt::open_block_window(m_w, m_boxes));
}

void Tst_Code_Switch_Blocks::init()
{
    // Resets what the tests share through the window and the watcher, such as recorded boxes and
    // sent messages. The single page is then made on that clean state.
    gt::fresh_case(*m_w, *m_boxes);
    gt::make_pages(m_w->form, 1);
    // Logged out is the starting point. Tests that need a login set the flag themselves or go
    // through the fake controller, and only after this has run.
    m_w->logged_in = false;
    // The tests use the canvas without checking it, so a missing page is reported here rather than
    // as a crash later.
    QVERIFY(canvas());
}

void Tst_Code_Switch_Blocks::cleanupTestCase()
{
    // The watcher goes first, while the window it was opened with still exists.
    m_boxes.reset();
    m_w.reset();
}

void Tst_Code_Switch_Blocks::walk_data()
{
    // One row per block type. Pins are written as short name and text, parameters as caption and
    // default, and editors as a kind letter with the parameter index: "n3" is the number editor of
    // parameter 3, "k8" a choice with its entries, "c1" a check box.
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("outputs");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("editors");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("memory");
    // The three action types share ten user parameters that start switched on, so a new action
    // block applies to all ten users until some are unticked.
    const QString users = QStringLiteral("Benutzer 0=1|Benutzer 1=1|Benutzer 2=1|Benutzer 3=1|Benutzer 4=1|"
                                         "Benutzer 5=1|Benutzer 6=1|Benutzer 7=1|Benutzer 8=1|Benutzer 9=1");
    const QString user_rows = QStringLiteral("[x] Benutzer 0|[x] Benutzer 1|[x] Benutzer 2|[x] Benutzer 3|"
                                             "[x] Benutzer 4|[x] Benutzer 5|[x] Benutzer 6|[x] Benutzer 7|"
                                             "[x] Benutzer 8|[x] Benutzer 9");
    // Builds the editor summary of the ten user check boxes from the index of the first: 1 gives
    // "c1 c2 ... c10". Types 929 and 931 have one parameter before the users, 930 has four and so
    // starts at c4.
    const auto checks = [](int first) {
        QStringList out;
        for (int i = first; i < first + 10; ++i)
            out << QStringLiteral("c%1").arg(i);
        return out.join(QLatin1Char(' '));
    };
    // Parameters 6 and 7 have the same caption, but the page shows a single row for them, the
    // editor "n7". The grid also follows its own order: "Tasten Filter" is parameter 9 and stands
    // third.
    QTest::newRow("928") << 928 << "Hausstatus Codeschalter"
                         << "HS Hausstatus Byte|FG Freigabe|CB Code Wert*|C0 Code Bit 0|C1 Code Bit 1|C2 Code Bit 2|"
                            "C3 Code Bit 3|C4 Code Bit 4|C5 Code Bit 5|C6 Code Bit 6|C7 Code Bit 7|C8 Code Bit 8|"
                            "C9 Code Bit 9|BB Benutzer Byte*|B0 Benutzer Bit 0|B1 Benutzer Bit 1|B2 Benutzer Bit 2|"
                            "B3 Benutzer Bit 3|B4 Benutzer Bit 4|B5 Benutzer Bit 5|B6 Benutzer Bit 6|"
                            "B7 Benutzer Bit 7|B8 Benutzer Bit 8|B9 Benutzer Bit 9|OZ One Time Code Zeit|"
                            "OT One Time Code Trigger"
                         << "CR Code richtig|BN Code richtig Benutzer|CF Code falsch|CG Code gesperrt|"
                            "CZ Code Sperre Zeit|OC One Time Code|OT One Time Code Trigger|OZ One Time Code Zeit|"
                            "B0 RM Benutzer Bit 0|B1 RM Benutzer Bit 1|B2 RM Benutzer Bit 2|B3 RM Benutzer Bit 3|"
                            "B4 RM Benutzer Bit 4|B5 RM Benutzer Bit 5|B6 RM Benutzer Bit 6|B7 RM Benutzer Bit 7|"
                            "B8 RM Benutzer Bit 8|B9 RM Benutzer Bit 9"
                         << "Tasten Anzahl=4|Tasten Beschriftung (\",\" getrennt)=0,1,2,3,4,5,6,7,8,9|"
                            "Benutzer Beschriftung (\",\" getrennt)=B0,B1,B2,B3,B4,B5,B6,B7,B8,B9|Codelänge=4|"
                            "Zeit Code Eingabe=10|Anzahl Versuche bis Sperre=10|Zeit Code Sperre=60|"
                            "Zeit Code Sperre=60|One Time code Zeitfaktor=0|Tasten Filter=0.2"
                         << "Tasten Anzahl|Codelänge|Tasten Filter|Zeit Code Eingabe|Anzahl Versuche bis Sperre|"
                            "Zeit Code Sperre|One Time code Zeitfaktor|Tastenbeschriftung [Bearbeiten]|"
                            "Benutzer [Bearbeiten]|Adressen generieren [Start]"
                         << "n0:2..10/0 step 2 n3:4..10/0 n9:-4294967295..4294967295/1' s' "
                            "n4:-4294967295..4294967295/0' s' n5:-4294967295..4294967295/0 "
                            "n7:-4294967295..4294967295/0' s' k8{Sekunden|Minuten|Stunden|Tage}"
                         << "zt-logik-hausstatus-codeschalter.html" << "631/0/0";
    QTest::newRow("929") << 929 << "Hausstatus Codes. Aktion S/US"
                         << "CR Code richtig*|BN Benutzer*|SU Scharf/unscharf aktivieren*|SR RM scharf/unscharf*"
                         << "SU Scharf/unscharf|LS LED scharf|LU LED unscharf"
                         << "Zeit Codeeingabe=10|" + users
                         << "Zeit Codeeingabe|Adressen generieren [Start]|" + user_rows
                         << "n0:-4294967295..4294967295/0' s' " + checks(1)
                         << "zt-logik-hausstatus-codeschalter-aktion-s-us.html" << "632/0/0";
    // "Wert aus" is parameter 3 and appears among the parameters but neither in the grid nor in
    // the editors, so its stored value cannot be changed from this page.
    QTest::newRow("930") << 930 << "Hausstatus Codes. Aktion einfach"
                         << "CR Code richtig*|BN Benutzer*|FG Freigabe (optional)" << "A1 Aktion"
                         << "Aktion=0|Pulszeit=5|Wert ein=1|Wert aus=0|" + users
                         << "Aktion|Pulszeit|Wert ein|Adressen generieren [Start]|" + user_rows
                         << "k0{Impuls|Telegramm Wert ein} n1:-4294967295..4294967295/0' s' "
                            "n2:-4294967295..4294967295/2 " + checks(4)
                         << "zt-logik-hausstatus-codeschalter-aktion-einfach.html" << "632/0/0";
    QTest::newRow("931") << 931 << "Hausstatus Codes. Aktion E/A"
                         << "CR Code richtig*|BN Benutzer*|FA Funktion aktivieren|RA RM Funktion aktiv"
                         << "FA Funktion aktiv|L1 LED 1" << "Zeit Codeeingabe=10|" + users
                         << "Zeit Codeeingabe|Adressen generieren [Start]|" + user_rows
                         << "n0:-4294967295..4294967295/0' s' " + checks(1)
                         << "zt-logik-hausstatus-codeschalter-aktion-rm.html" << "632/0/0";
}

void Tst_Code_Switch_Blocks::walk()
{
    QFETCH(int, typ);
    QFETCH(QString, title);
    QFETCH(QString, inputs);
    QFETCH(QString, outputs);
    QFETCH(QString, params);
    QFETCH(QString, grid);
    QFETCH(QString, editors);
    QFETCH(QString, help);
    QFETCH(QString, memory);
    CZT_Logic_Control *b = build(typ);
    // All four types have to offer an address generator, while only 928 is the code switch class
    // with its extra dialogs. The cast is checked because the generator is used further down.
    auto *g = dynamic_cast<CZT_Logic_Control_Generating *>(b);
    QVERIFY(g);
    QCOMPARE(typ == 928, qobject_cast<Block *>(b) != nullptr);
    QCOMPARE(b->type_title(), title);
    QCOMPARE(bt::pins(b->record().m_list_io_input), inputs);
    QCOMPARE(bt::pins(b->record().m_list_io_output), outputs);
    QCOMPARE(bt::params(b->record()), params);
    QCOMPARE(b->help_page_name(), help);
    // There is one rectangle per output pin, so a pin without a drawn place, or a place without a
    // pin, shows up here.
    QCOMPARE(b->output_rects().size(), b->record().m_list_io_output.size());
    // The dialog comes from a new block, so rows and editors are those of the defaults. A failed
    // check inside the lambda leaves only the lambda, but is still reported as a failure of the
    // test.
    QVERIFY(bt::with_dialog(*m_boxes, b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        QCOMPARE(grid_text(dlg), grid);
        QCOMPARE(bt::row_summary(dlg), editors);
    }));
    // The start address that the generator remembers for its type: 928 has its own, the three
    // action types have the same one.
    QCOMPARE(logic_generator_memory(g->generator()), memory);
    // Every generator row names a pin that exists and an address of its own.
    QList<ZT_Addr> addresses;
    // The addresses are worked out from an arbitrary start, 1/2/3, without running the generator.
    // Entry i of the list belongs to entry i of the generator's variables.
    const ZT_Logic_Gen_Desc &gen = g->generator();
    QVERIFY(logic_generator_addresses(gen, ZT_Addr(1, 2, 3), &addresses));
    QSet<QByteArray> once;
    for (int i = 0; i < gen.var_count; ++i) {
        const ZT_Logic_Gen_Var &v = gen.vars[i];
        // Direction 0 means an input pin and a positive one an output pin. A negative direction
        // stands for a row without a pin: its address is still made, and the pin check below is
        // left out.
        const auto &list = v.direction == 0 ? b->record().m_list_io_input : b->record().m_list_io_output;
        if (v.direction >= 0)
            QVERIFY2(v.pin >= 0 && v.pin < list.size(), v.name);
        // Two rows with the same address would tie two different pins together, so a repeated
        // address fails and names the row.
        QVERIFY2(!once.contains(format_addr_text(addresses[i])), v.name);
        once.insert(format_addr_text(addresses[i]));
    }
    // A new record round-trips; a stored one keeps its values and links.
    const QByteArray text = b->record().serialize();
    // Parsing the text and making a block from it has to give the same text again. This shows that
    // the constructor does not fill in or renumber anything in a record that is already complete.
    ZT_LOGIC_Control back(text);
    QCOMPARE(canvas()->create_logic_control(&back)->record().serialize(), text);
    ZT_LOGIC_Control stored = b->record();
    // The copy gets a GUID of its own, so it stands for a different block than the one already on
    // the canvas.
    stored.m_str_guid = QUuid::createUuid().toString().toUtf8();
    // A value and a link that differ from the defaults. If creation from a stored record applied
    // the type's defaults again, either one would be lost. 6 is also a value that the 928 page
    // accepts for its key count.
    stored.m_list_param[0].m_str_value = "6";
    stored.m_list_io_output.last().io.set_address(7, 1, 10);
    CZT_Logic_Control *kept = canvas()->create_logic_control(&stored);
    QCOMPARE(kept->param_value(0), QStringLiteral("6"));
    QCOMPARE(kept->record().m_list_io_output.last().io.address(), ZT_Addr(7, 1, 10));
}

// Values of parameters 0 to 3 before the page closes ("=" keeps the
// default) and after it; whether the page was marked.
void Tst_Code_Switch_Blocks::closing_checks_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("marked");
    const QString keys = QString::fromLatin1(Block::k_default_keys);
    const QString users = QString::fromLatin1(Block::k_default_users);
    // Values already in order stay as they are and leave the page unmarked. The rows after this
    // one change one value at a time, so the effect of each check is seen alone.
    QTest::newRow("defaults") << QStringList{"4", keys, users, "4"} << QStringList{"4", keys, users, "4"} << false;
    // The key count is limited to 4 to 10. The limits correct the value without refusing the page.
    QTest::newRow("keys 12") << QStringList{"12", keys, users, "4"} << QStringList{"10", keys, users, "4"} << true;
    QTest::newRow("keys 3") << QStringList{"3", keys, users, "4"} << QStringList{"4", keys, users, "4"} << true;
    // 2 lies within the editor's own range of 2 to 10 and is still raised to 4 on closing, so the
    // check is stricter than the editor.
    QTest::newRow("keys 2") << QStringList{"2", keys, users, "4"} << QStringList{"4", keys, users, "4"} << true;
    QTest::newRow("keys 10") << QStringList{"10", keys, users, "4"} << QStringList{"10", keys, users, "4"} << false;
    QTest::newRow("length 12") << QStringList{"4", keys, users, "12"} << QStringList{"4", keys, users, "10"} << true;
    QTest::newRow("length 3") << QStringList{"4", keys, users, "3"} << QStringList{"4", keys, users, "4"} << true;
    // A text that is no number ends up at the lower limit like a value that is too small.
    QTest::newRow("length abc") << QStringList{"4", keys, users, "abc"} << QStringList{"4", keys, users, "4"}
                                << true;
    // Lists of other than ten entries become "0,1,...,9", the names too.
    QTest::newRow("labels 1,2,3") << QStringList{"4", "1,2,3", users, "4"} << QStringList{"4", keys, users, "4"}
                                  << true;
    QTest::newRow("labels nan") << QStringList{"4", "nan", users, "4"} << QStringList{"4", keys, users, "4"} << true;
    QTest::newRow("labels twelve") << QStringList{"4", "9,8,7,6,5,4,3,2,1,0,11,12", users, "4"}
                                   << QStringList{"4", keys, users, "4"} << true;
    // Only the number of entries counts. Ten entries are kept even when one of them is "*" rather
    // than digits.
    QTest::newRow("labels ten of others") << QStringList{"4", "9,8,7,6,5,4,3,2,1,*", users, "4"}
                                          << QStringList{"4", "9,8,7,6,5,4,3,2,1,*", users, "4"} << false;
    // User names of the wrong count are replaced by the digit list, hence `keys` in the place of
    // the names and not the default "B0,B1,...".
    QTest::newRow("names B0,B1") << QStringList{"4", keys, "B0,B1", "4"} << QStringList{"4", keys, keys, "4"} << true;
    QTest::newRow("names eleven") << QStringList{"4", keys, users + ",B10", "4"} << QStringList{"4", keys, keys, "4"}
                                  << true;
    // Nine commas separate ten empty entries, so the count is right and the list stays. The empty
    // text in the row below has no ten entries and is replaced.
    QTest::newRow("names nine commas") << QStringList{"4", keys, ",,,,,,,,,", "4"}
                                       << QStringList{"4", keys, ",,,,,,,,,", "4"} << false;
    QTest::newRow("names empty") << QStringList{"4", keys, "", "4"} << QStringList{"4", keys, keys, "4"} << true;
}

void Tst_Code_Switch_Blocks::closing_checks()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(bool, marked);
    Block *b = code_switch(before);
    QVERIFY(b);
    // Creating the block may have marked the page, so the flag is cleared and the number of undo
    // snapshots noted before the dialog opens. What is compared later then comes from the closing
    // checks alone.
    canvas()->set_modified(false);
    const int snapshots = canvas()->undo_history().snapshots().size();
    // The work is empty on purpose: opening and closing the page is enough to run the checks.
    QVERIFY(bt::with_dialog(*m_boxes, b, [](CZT_Dlg_Logic_Control_Properties *) {}));
    QStringList got;
    for (unsigned i = 0; i < 4; ++i)
        got << b->param_value(i);
    QCOMPARE(got, after);
    QCOMPARE(canvas()->is_modified(), marked);
    // A correction adds two snapshots to the undo history, and a page without corrections adds
    // none, so merely looking at a block leaves nothing to undo.
    QCOMPARE(canvas()->undo_history().snapshots().size(), snapshots + (marked ? 2 : 0));
    // Nothing goes to the controller from the checks.
    QVERIFY(m_w->sent_texts(523).isEmpty());
}

void Tst_Code_Switch_Blocks::request_data()
{
    QTest::addColumn<bool>("logged_in");
    QTest::addColumn<bool>("sent");
    // With a login, opening the page asks for the settings. Without one it sends nothing, not even
    // later for the same block.
    QTest::newRow("logged in") << true << true;
    QTest::newRow("offline or before 11") << false << false;
}

void Tst_Code_Switch_Blocks::request()
{
    QFETCH(bool, logged_in);
    QFETCH(bool, sent);
    Block *b = code_switch();
    // Set after the block was made and before its page opens, so the request can only come from
    // the opening.
    m_w->logged_in = logged_in;
    QVERIFY(bt::with_dialog(*m_boxes, b, [](CZT_Dlg_Logic_Control_Properties *) {}));
    // The request carries the block's GUID and nothing else. This is the same GUID that the reply
    // must begin with to be accepted.
    QCOMPARE(m_w->sent_texts(600), sent ? QList<QByteArray>{b->record().m_str_guid} : QList<QByteArray>{});
    // Each opening asks again.
    QVERIFY(bt::with_dialog(*m_boxes, b, [](CZT_Dlg_Logic_Control_Properties *) {}));
    // The sent messages add up over both openings, so two are expected and not one. A reply has
    // not arrived in between.
    QCOMPARE(m_w->sent_texts(600).size(), sent ? 2 : 0);
    QVERIFY(m_w->sent_texts(602).isEmpty());
}

// A 601 payload ("@" the block's GUID) and whether the record takes it.
void Tst_Code_Switch_Blocks::replies_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("size"); // of the header; -1 the payload's
    QTest::addColumn<bool>("logged_in");
    QTest::addColumn<bool>("taken");
    const QByteArray text = settings_text(k_pins);
    // The GUID is known only once the block exists, so the rows use placeholders that the test
    // replaces: "@" for the GUID itself and "%" for the same GUID in the other letter case.
    QTest::newRow("own GUID") << "@;" + text << -1 << true << true;
    QTest::newRow("other GUID") << "{00000000-0000-0000-0000-000000000000};" + text << -1 << true << false;
    // The GUID is compared letter for letter: one that differs only in case belongs to no block
    // here.
    QTest::newRow("GUID in other case") << "%;" + text << -1 << true << false;
    // This row has no separator, and the next two have one but no settings after it. None of them
    // may count as received, since the PIN cells would then open on empty codes.
    QTest::newRow("GUID only") << QByteArray("@") << -1 << true << false;
    QTest::newRow("empty text") << QByteArray("@;") << -1 << true << false;
    QTest::newRow("empty part") << QByteArray("@;;") << -1 << true << false;
    QTest::newRow("empty payload") << QByteArray() << -1 << true << false;
    // The buffer holds a complete, valid reply, but the header announces ten bytes, which end
    // inside the GUID. Acceptance would show that the block read beyond the announced size.
    QTest::newRow("GUID cut by the size") << "@;" + text << 10 << true << false;
    QTest::newRow("not logged in") << "@;" + text << -1 << false << false;
}

void Tst_Code_Switch_Blocks::replies()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, size);
    QFETCH(bool, logged_in);
    QFETCH(bool, taken);
    Block *b = code_switch();
    const QByteArray guid = b->record().m_str_guid;
    payload.replace('@', guid);
    // Takes the lower-case form, or the upper-case form when the GUID is already in lower case, so
    // the result differs from the original either way.
    payload.replace('%', guid.toLower() == guid ? guid.toUpper() : guid.toLower());
    m_w->logged_in = logged_in;
    deliver(b, payload, 601, size);
    QCOMPARE(b->settings().is_received(), taken);
    // A refused reply leaves the PIN empty as well. The settings must not be half filled while
    // they say that nothing was received.
    QCOMPARE(b->settings().get_user_pin(2), taken ? k_pins[2] : QByteArray());
    // Other ids are not taken.
    Block *c = code_switch();
    m_w->logged_in = true;
    // The payload is one that would be accepted under id 601, and the block is logged in, so the
    // message id is the only reason left to refuse it.
    deliver(c, c->record().m_str_guid + ';' + settings_text(k_pins), 602);
    QVERIFY(!c->settings().is_received());
}

void Tst_Code_Switch_Blocks::key_dialog()
{
    Block *b = code_switch(QStringLiteral("4"));
    const QString before = b->param_value(1);
    // Abbrechen writes nothing.
    QVERIFY(with_code_dialog(b, Dlg::k_keys, [](Dlg *d) {
        // In key mode the dialog has two columns, number and label, and no PIN cells: pin_cell()
        // gives null there. The digit is typed only to have a change that cancelling must drop,
        // since the helper rejects the dialog after this work.
        QCOMPARE(d->windowTitle(), QStringLiteral("Tasten"));
        QCOMPARE(d->tree()->columnCount(), 2);
        QVERIFY(!d->pin_cell(0));
        QTest::keyClicks(d->text_cell(0), QStringLiteral("7"));
    }));
    QCOMPARE(b->param_value(1), before);
    canvas()->set_modified(false);
    QVERIFY(with_code_dialog(b, Dlg::k_keys, [](Dlg *d) {
        QCOMPARE(d->text_cell(3)->text(), QStringLiteral("3"));
        // Digits only, at most the code length of them.
        QLineEdit *cell = d->text_cell(1);
        // Selecting first makes the typing replace the old label. From "12a345" the letter is
        // dropped and the fifth digit no longer fits the code length of 4, which leaves "1234".
        cell->selectAll();
        QTest::keyClicks(cell, QStringLiteral("12a345"));
        QCOMPARE(cell->text(), QStringLiteral("1234"));
        d->findChild<QPushButton *>(QStringLiteral("m_pushButton_Ok"))->click();
    }));
    // OK joins the ten cells back into one comma-separated parameter. Only entry 1 has changed, so
    // the other cells went through unaltered.
    QCOMPARE(b->param_value(1), QStringLiteral("0,1234,2,3,4,5,6,7,8,9"));
    QVERIFY(canvas()->is_modified());
    // A block's own change: nothing goes to the controller.
    QVERIFY(m_w->sent_texts(523).isEmpty());
    QVERIFY(m_w->sent_texts(602).isEmpty());
}

// A stored label of row 0 at a code length: what its cell shows, which an
// OK stores.
void Tst_Code_Switch_Blocks::key_labels_shown_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("shown");
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
    // Stored labels do not pass through typing, so the dialog has to filter them itself. The
    // character is dropped first and the cut comes after: "12345" is left and shortened to "1234".
    QTest::newRow("pair between digits") << "1" + face + "2345" << "4" << "1234";
    // The character's first half is the fourth UTF-16 unit. A plain cut after four units would
    // keep half of it, so the expected text is "123".
    QTest::newRow("pair at the cut") << "123" + face << "4" << "123";
    QTest::newRow("pair alone") << face << "4" << "";
    // Labels without any digit give an empty cell, and an OK then stores the empty entry.
    QTest::newRow("nan") << "nan" << "4" << "";
    QTest::newRow("star") << "*" << "4" << "";
    QTest::newRow("six digits at 4") << "123456" << "4" << "1234";
    QTest::newRow("six digits at 6") << "123456" << "6" << "123456";
}

void Tst_Code_Switch_Blocks::key_labels_shown()
{
    QFETCH(QString, label);
    QFETCH(QString, length);
    QFETCH(QString, shown);
    // The other nine labels are already valid digits, so the stored parameter must be the filtered
    // label followed by exactly this text.
    const QString rest = QStringLiteral(",1,2,3,4,5,6,7,8,9");
    Block *b = code_switch({"4", label + rest, QString::fromLatin1(Block::k_default_users), length});
    QString seen;
    QVERIFY(with_code_dialog(b, Dlg::k_keys, [&](Dlg *d) {
        seen = d->text_cell(0)->text();
        d->findChild<QPushButton *>(QStringLiteral("m_pushButton_Ok"))->click();
    }));
    QCOMPARE(seen, shown);
    QCOMPARE(b->param_value(1), shown + rest);
    // Nothing stored is half a character.
    const QString stored = b->param_value(1);
    // Half of a surrogate pair cannot be written as UTF-8 and comes back as something else, so the
    // round trip differs if one was stored. A replacement character already in the text would
    // survive the trip unchanged and is looked for separately.
    QCOMPARE(QString::fromUtf8(stored.toUtf8()), stored);
    QVERIFY(!stored.contains(QChar(QChar::ReplacementCharacter)));
}

// A double click on a row number and a typed text: the key dialog edits it
// (and stores nothing of it), the user dialog does not.
void Tst_Code_Switch_Blocks::row_numbers_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("shown");
    // The expected text is that of column 0 after the attempt: "x" where the number could be
    // edited, "0" where it could not. The stored lists must be the same as before in both cases.
    QTest::newRow("keys") << int(Dlg::k_keys) << "x";
    QTest::newRow("users") << int(Dlg::k_users) << "0";
}

void Tst_Code_Switch_Blocks::row_numbers()
{
    QFETCH(int, mode);
    QFETCH(QString, shown);
    Block *b = code_switch(QStringLiteral("4"));
    const QString keys = b->param_value(1);
    const QString users = b->param_value(2);
    QString seen;
    QVERIFY(with_code_dialog(b, mode, [&](Dlg *d) {
        QTreeWidget *tree = d->tree();
        QTreeWidgetItem *item = tree->topLevelItem(0);
        // A point halfway across column 0 and four pixels below the top of the first row. It is in
        // viewport coordinates, which is what the clicks on the viewport need.
        const QPoint at = tree->visualItemRect(item).topLeft() + QPoint(tree->columnWidth(0) / 2, 4);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
        // The item's editor: the one line edit in the tree that is no cell.
        QLineEdit *editor = nullptr;
        // The dialog's own cells are line edits in the same viewport and have names starting with
        // "m_". No match leaves the pointer null, which is the expected outcome in the user
        // dialog.
        for (QLineEdit *e : tree->viewport()->findChildren<QLineEdit *>())
            if (!e->objectName().startsWith(QLatin1String("m_")))
                editor = e;
        if (editor) {
            // Selects the old number, so that the typed "x" replaces it instead of being added to
            // it.
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, QStringLiteral("x"));
            QTest::keyClick(editor, Qt::Key_Return);
            // The delegate commits from a queued call.
            QApplication::processEvents();
        }
        // Read before OK is clicked, while the item is sure to exist.
        seen = item->text(0);
        d->findChild<QPushButton *>(QStringLiteral("m_pushButton_Ok"))->click();
    }));
    QCOMPARE(seen, shown);
    QCOMPARE(b->param_value(1), keys);
    QCOMPARE(b->param_value(2), users);
}

void Tst_Code_Switch_Blocks::short_lists_leave_rows_empty()
{
    // Rows past a short list stay empty in either dialog; entries past the
    // tenth are not shown and are gone after OK.
    Block *b = code_switch({"4", "1,2,3", "Anna,Ben,C,D,E,F,G,H,I,J,K", "4"});
    QStringList keys;
    QVERIFY(with_code_dialog(b, Dlg::k_keys, [&](Dlg *d) {
        for (int i = 0; i < 10; ++i)
            keys << d->text_cell(i)->text();
    }));
    // Three labels and seven empty rows. This dialog was cancelled, so the short list is still
    // stored when the user dialog opens next.
    QCOMPARE(keys.join(QLatin1Char(',')), QStringLiteral("1,2,3,,,,,,,"));
    QStringList names;
    QVERIFY(with_code_dialog(b, Dlg::k_users, [&](Dlg *d) {
        for (int i = 0; i < 10; ++i)
            names << d->text_cell(i)->text();
        d->findChild<QPushButton *>(QStringLiteral("m_pushButton_Ok"))->click();
    }));
    QCOMPARE(names.join(QLatin1Char(',')), QStringLiteral("Anna,Ben,C,D,E,F,G,H,I,J"));
    // "K" was the eleventh name. The dialog writes back its ten rows, so opening it and pressing
    // OK shortens a list that is too long.
    QCOMPARE(b->param_value(2), QStringLiteral("Anna,Ben,C,D,E,F,G,H,I,J"));
}

// PIN cell of user 2 at code length 4 or 6: untouched, a typed code, or
// emptied; "box" when OK is refused.
void Tst_Code_Switch_Blocks::pin_cells_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("typed"); // "-" untouched, "" emptied
    // Either the PIN expected in the block and in the message, or "box". The latter cannot be
    // mistaken for a code, as codes consist of digits.
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("4 untouched") << "4" << "-" << k_short_pins[2];
    QTest::newRow("4 123") << "4" << "123" << QByteArray("box");
    // Six digits typed at length 4: the mask has only four places, so the last two are not taken
    // and "1234" is a complete code.
    QTest::newRow("4 123456") << "4" << "123456" << QByteArray("1234");
    // An emptied cell is refused just like one that is too short. There is no way to delete a
    // user's code by clearing it.
    QTest::newRow("4 emptied") << "4" << "" << QByteArray("box");
    QTest::newRow("6 untouched") << "6" << "-" << k_pins[2];
    QTest::newRow("6 123") << "6" << "123" << QByteArray("box");
    QTest::newRow("6 123456") << "6" << "123456" << QByteArray("123456");
    QTest::newRow("6 emptied") << "6" << "" << QByteArray("box");
}

void Tst_Code_Switch_Blocks::pin_cells()
{
    QFETCH(QString, length);
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    const QList<QByteArray> &pins = length == QLatin1String("4") ? k_short_pins : k_pins;
    // Catches what the program prints, so that the end of the test can look for codes in it.
    tt::Fake_Stdout out;
    tt::Fake_Controller fake;
    QVERIFY(fake.listen());
    // A real connection to the fake controller is needed here, because OK stores the codes only
    // when the 602 can be sent.
    QVERIFY(bt::login(fake, *m_w));
    Block *b = code_switch(length);
    const QByteArray received = settings_text(pins);
    // The reply is handed to the block directly and in full before the dialog opens, so the PIN
    // cells are enabled from the start.
    deliver(b, b->record().m_str_guid + ';' + received);
    QVERIFY(b->settings().is_received());
    bool stayed_open = false;
    QVERIFY(with_code_dialog(b, Dlg::k_users, [&](Dlg *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Benutzer"));
        QVERIFY(d->pins_enabled());
        QLineEdit *cell = d->pin_cell(2);
        QVERIFY(cell->isEnabled());
        QCOMPARE(cell->echoMode(), QLineEdit::Password);
        // Digits only, the code length of them, by the digit mask.
        QCOMPARE(cell->inputMask(), QString(length.toInt(), QLatin1Char('9')));
        // In password mode only the display shows dots. text() still gives the digits, so the cell
        // can be compared with the code received.
        QCOMPARE(cell->text().toUtf8(), pins[2]);
        if (typed != QLatin1String("-")) {
            // Replaces the whole code. For the emptied case a key press is needed, since typing an
            // empty text would send no key at all and leave the cell untouched.
            cell->selectAll();
            if (typed.isEmpty())
                QTest::keyClick(cell, Qt::Key_Backspace);
            else
                QTest::keyClicks(cell, typed);
        }
        d->findChild<QPushButton *>(QStringLiteral("m_pushButton_Ok"))->click();
        // Noted here because the helper closes a refused dialog right afterwards, and then an
        // accepted and a refused OK would look alike.
        stayed_open = d->isVisible();
    }));
    const QList<QByteArray> sent = m_w->sent_texts(602);
    if (stored == "box") {
        // A refused code holds back everything: nothing is sent and the block keeps the old PIN.
        // The box names the user by label, here "B2", and states the length required.
        QVERIFY(stayed_open);
        QCOMPARE(m_boxes->texts.size(), 1);
        QVERIFY2(m_boxes->texts[0].contains(QString::fromUtf8("„B2“")), qPrintable(m_boxes->texts[0]));
        QVERIFY(m_boxes->texts[0].contains(length));
        QVERIFY(sent.isEmpty());
        QCOMPARE(b->settings().get_user_pin(2), pins[2]);
    } else {
        QVERIFY(!stayed_open);
        QVERIFY(m_boxes->texts.isEmpty());
        QCOMPARE(sent.size(), 1);
        const QByteArray prefix = b->record().m_str_guid + ';';
        QVERIFY(sent[0].startsWith(prefix));
        const QList<QByteArray> fields = fields_of(sent[0].mid(prefix.size()));
        const QList<QByteArray> before = fields_of(received);
        // 68 fields of the common block plus ten PINs. PIN i is therefore field 68 + i, for
        // example field 70 for user 2.
        QCOMPARE(fields.size(), 78);
        // The message carries the complete settings, so the common block must go back exactly as
        // received. Otherwise saving a PIN would also change unrelated settings in the controller.
        QCOMPARE(fields.mid(0, 68), before.mid(0, 68));
        for (int i = 0; i < 10; ++i)
            QCOMPARE(fields[68 + i], i == 2 ? stored : pins[i]);
        // The block takes over the new code on sending, with no further 601 delivered in between.
        // The names were not edited and stay at their defaults.
        QCOMPARE(b->settings().get_user_pin(2), stored);
        QCOMPARE(b->param_value(2), QString::fromLatin1(Block::k_default_users));
    }
    // Closing and then letting events run brings out whatever is still printed while
    // disconnecting, so the search below covers that output too.
    g_network_client->close_connection();
    tt::Fake_Controller::pump(20);
    for (const QByteArray &pin : pins)
        QVERIFY(!out.text().contains(pin));
    // The codes are looked for one by one above. This also rules out that the settings text as a
    // whole was printed, judged by its first twenty characters.
    QVERIFY(!out.text().contains(received.left(20)));
}

// Logged in, but the 602 cannot go out: a box, and nothing is stored.
void Tst_Code_Switch_Blocks::unsent_pins_not_stored()
{
    Block *b = code_switch(QStringLiteral("4"));
    // Only the window's flag says logged in; no connection was made in this test. The reply is
    // accepted and the cells open, but the write has nowhere to go.
    m_w->logged_in = true;
    deliver(b, b->record().m_str_guid + ';' + settings_text(k_short_pins));
    bool stayed_open = false;
    QVERIFY(with_code_dialog(b, Dlg::k_users, [&](Dlg *d) {
        // A name is changed along with the PIN, to show that names and codes are stored together
        // or not at all.
        QTest::keyClicks(d->text_cell(1), QStringLiteral("x"));
        d->pin_cell(1)->selectAll();
        QTest::keyClicks(d->pin_cell(1), QStringLiteral("1357"));
        d->findChild<QPushButton *>(QStringLiteral("m_pushButton_Ok"))->click();
        stayed_open = d->isVisible();
    }));
    QVERIFY(stayed_open);
    QCOMPARE(m_boxes->texts,
             QStringList{QStringLiteral("Keine Verbindung zur Steuerung: die Codes wurden nicht gespeichert.")});
    QCOMPARE(m_w->sent_texts(602).size(), 1); // tried
    // The block still has the code from the reply, so a later dialog does not show a code that the
    // controller never got. The edited name is missing for the same reason.
    QCOMPARE(b->settings().get_user_pin(1), k_short_pins[1]);
    QCOMPARE(b->param_value(2), QString::fromLatin1(Block::k_default_users));
}

void Tst_Code_Switch_Blocks::names_only_while_disabled()
{
    // Logged in, nothing received yet; then received, but not logged in.
    for (int round = 0; round < 2; ++round) {
        // A new block in each round, so the second does not inherit the name changed in the first.
        Block *b = code_switch();
        m_w->logged_in = true;
        if (round == 1) {
            // The reply has to come before the logout, as a block that is not logged in ignores
            // it. After that the codes are known, but the cells must stay closed.
            deliver(b, b->record().m_str_guid + ';' + settings_text(k_pins));
            m_w->logged_in = false;
        }
        canvas()->set_modified(false);
        QVERIFY(with_code_dialog(b, Dlg::k_users, [&](Dlg *d) {
            QVERIFY(!d->pins_enabled());
            for (int i = 0; i < 10; ++i) {
                QVERIFY(!d->pin_cell(i)->isEnabled());
                // The cell shows a notice instead of a code. It has to be readable, so dots are
                // off, and the digit mask is off as well because it would not admit letters.
                QCOMPARE(d->pin_cell(i)->text(), QStringLiteral("nicht verbunden"));
                QCOMPARE(d->pin_cell(i)->echoMode(), QLineEdit::Normal);
                QVERIFY(d->pin_cell(i)->inputMask().isEmpty());
            }
            QCOMPARE(d->text_cell(4)->text(), QStringLiteral("B4"));
            d->text_cell(4)->selectAll();
            // A typed "," is refused.
            QTest::keyClicks(d->text_cell(4), QStringLiteral("Ida, Bo"));
            // The comma separates the entries of the stored list. Accepting one would turn ten
            // names into eleven, and the page's closing check would then replace the whole list.
            QCOMPARE(d->text_cell(4)->text(), QStringLiteral("Ida Bo"));
            d->findChild<QPushButton *>(QStringLiteral("m_pushButton_Ok"))->click();
        }));
        QCOMPARE(b->param_value(2), QStringLiteral("B0,B1,B2,B3,Ida Bo,B5,B6,B7,B8,B9"));
        QVERIFY(canvas()->is_modified());
        QVERIFY(m_w->sent_texts(602).isEmpty());
        // Checks that the notice in the disabled cells was not taken for a code: the block still
        // has no PIN in the first round and the received one in the second.
        QCOMPARE(b->settings().get_user_pin(0), round == 1 ? k_pins[0] : QByteArray());
    }
}

void Tst_Code_Switch_Blocks::reply_under_open_dialog()
{
    tt::Fake_Controller fake;
    QVERIFY(fake.listen());
    QVERIFY(bt::login(fake, *m_w));
    // Code length 6, so that the six-digit codes fit into the cells uncut.
    Block *b = code_switch(QStringLiteral("6"));
    const QByteArray guid = b->record().m_str_guid;
    // A second reply that differs for users 1 and 2. User 1 stays unedited and user 2 is typed
    // over, so both ways of merging are covered.
    QList<QByteArray> later = k_pins;
    later[1] = "111111";
    later[2] = "222222";
    QVERIFY(with_code_dialog(b, Dlg::k_users, [&](Dlg *d) {
        QVERIFY(!d->pin_cell(0)->isEnabled());
        // A name typed before any reply has come. It must survive both replies, since these bring
        // codes and not names.
        QTest::keyClicks(d->text_cell(3), QStringLiteral("x"));
        deliver(b, guid + ';' + settings_text(k_pins));
        // The cells take the codes and open.
        QVERIFY(d->pins_enabled());
        QCOMPARE(d->pin_cell(1)->text().toUtf8(), k_pins[1]);
        QCOMPARE(d->text_cell(3)->text(), QStringLiteral("B3x"));
        d->pin_cell(2)->selectAll();
        QTest::keyClicks(d->pin_cell(2), QStringLiteral("999999"));
        // A later 601: unedited cells follow, typed ones stay.
        deliver(b, guid + ';' + settings_text(later));
        // Cell 1 was filled by the first reply but not by the user, so it follows the second. Cell
        // 2 keeps "999999" although the reply says "222222".
        QCOMPARE(d->pin_cell(1)->text().toUtf8(), later[1]);
        QCOMPARE(d->pin_cell(2)->text(), QStringLiteral("999999"));
        QCOMPARE(d->text_cell(3)->text(), QStringLiteral("B3x"));
        d->findChild<QPushButton *>(QStringLiteral("m_pushButton_Ok"))->click();
    }));
    QCOMPARE(b->param_value(2), QStringLiteral("B0,B1,B2,B3x,B4,B5,B6,B7,B8,B9"));
    const QList<QByteArray> sent = m_w->sent_texts(602);
    QCOMPARE(sent.size(), 1);
    const QList<QByteArray> fields = fields_of(sent[0].mid(guid.size() + 1));
    // The message is built from the latest reply plus the typed codes. Had it started from the
    // first reply, it would have put the old code of user 1 back.
    QCOMPARE(fields.value(68 + 1), later[1]);
    QCOMPARE(fields.value(68 + 2), QByteArray("999999"));
    QCOMPARE(fields.value(68 + 9), later[9]);
    // No dialog open: the record takes a 601 all the same.
    deliver(b, guid + ';' + settings_text(k_pins));
    // The typed "999999" is replaced as well: what is typed has priority only while its dialog is
    // open.
    QCOMPARE(b->settings().get_user_pin(2), k_pins[2]);
    // The block no longer refers to the closed dialog, so a later reply does not reach for it.
    QVERIFY(!b->user_dialog());
    g_network_client->close_connection();
}

// The whole road at the fake controller: the page asks, the user dialog
// opens disabled, the answer opens its PIN cells, OK writes one 602.
void Tst_Code_Switch_Blocks::online()
{
    tt::Fake_Stdout out;
    tt::Fake_Controller fake;
    QVERIFY(fake.listen());
    QVERIFY(bt::login(fake, *m_w));
    // Made the way a user adds a block, unlike in the other tests, which create it from a prepared
    // record.
    CZT_Logic_Control *made = canvas()->create_new_block(928, 40, 40);
    auto *b = qobject_cast<Block *>(made);
    QVERIFY(b);
    // Set before the page and the dialog open, since the PIN cells take their mask from the code
    // length.
    b->set_param_value(3, QStringLiteral("6"));
    const QByteArray guid = b->record().m_str_guid;
    const QByteArray received = settings_text(k_pins);
    // Messages from login and from creating the block are let through and then forgotten, so the
    // counts below belong to the page and the dialog.
    tt::Fake_Controller::pump(100);
    fake.clear_received();

    bool page_seen = false;
    bool user_seen = false;
    bool disabled_first = false;
    bool enabled_after = false;
    // Both dialogs arrive through this one handler and are nested: the page is still open when the
    // user dialog comes. Each is served once, and everything else goes to the watcher.
    m_boxes->dialog_handler = [&](QWidget *w) {
        if (auto *d = qobject_cast<Dlg *>(w)) {
            if (user_seen)
                return false;
            user_seen = true;
            const QPointer<Dlg> open(d);
            // Runs inside the user dialog's event loop. The captured locals stay valid because
            // show_properties() does not return until both dialogs are closed.
            QTimer::singleShot(0, d, [&, open] {
                disabled_first = !open->pin_cell(0)->isEnabled();
                fake.send_message(601, tt::Fake_Controller::text(guid + ';' + received));
                // The reply travels over the connection, so it has to be waited for. The event
                // loop runs meanwhile and the dialog may go away, which is why the pointer is
                // tested in the condition and again after it.
                enabled_after = QTest::qWaitFor([&] { return open && open->pins_enabled(); }, 5000);
                if (!open)
                    return;
                QCOMPARE(open->pin_cell(5)->text().toUtf8(), k_pins[5]);
                open->pin_cell(5)->selectAll();
                QTest::keyClicks(open->pin_cell(5), QStringLiteral("246810"));
                open->findChild<QPushButton *>(QStringLiteral("m_pushButton_Ok"))->click();
            });
            return true;
        }
        auto *dlg = qobject_cast<CZT_Dlg_Logic_Control_Properties *>(w);
        if (!dlg || page_seen)
            return false;
        page_seen = true;
        const QPointer<CZT_Dlg_Logic_Control_Properties> open(dlg);
        QTimer::singleShot(0, dlg, [&, open] {
            // The page's request must have arrived before the user dialog opens. This keeps the
            // order of request, dialog and reply fixed.
            QVERIFY(fake.wait_for_message(600));
            // The click returns only once the user dialog is closed. The page may be gone by then,
            // hence the test before it is cancelled. Cancelling it does not take back the 602
            // already sent.
            row_button(open, QStringLiteral("Benutzer"))->click();
            if (open)
                bt::button(open, "m_pushButton_Cancel")->click();
        });
        return true;
    };
    b->show_properties();
    m_boxes->dialog_handler = nullptr;
    // A check inside a handler that was never called cannot fail, so these flags prove that both
    // dialogs came and that the cells went from disabled to enabled.
    QVERIFY(page_seen);
    QVERIFY(user_seen);
    QVERIFY(disabled_first);
    QVERIFY(enabled_after);
    // The request is the GUID and a closing zero byte, with nothing after it.
    QCOMPARE(fake.received(600).value(0).payload, guid + '\0');
    QVERIFY(fake.wait_for_message(602));
    // Further waiting after the first 602 gives a second one time to arrive, so the count of one
    // means something.
    tt::Fake_Controller::pump(100);
    QCOMPARE(fake.count(602), 1);
    QByteArray payload = fake.received(602).value(0).payload;
    QVERIFY(payload.endsWith('\0'));
    // The closing zero is removed before splitting. Otherwise it would remain as a field of its
    // own after the last "#" and make 79 instead of 78.
    payload.chop(1);
    QVERIFY(payload.startsWith(guid + ';'));
    const QList<QByteArray> fields = fields_of(payload.mid(guid.size() + 1));
    QCOMPARE(fields.size(), 78);
    QCOMPARE(fields.mid(0, 68), fields_of(received).mid(0, 68));
    for (int i = 0; i < 10; ++i)
        QCOMPARE(fields[68 + i], i == 5 ? QByteArray("246810") : k_pins[i]);
    // Opening the user dialog from the page applied the page first: 523 went out.
    QVERIFY(fake.count(523) >= 1);
    g_network_client->close_connection();
    tt::Fake_Controller::pump(50);
    // The newly typed code is looked for too, not only those received, as it passes through the
    // sending side.
    for (const QByteArray &pin : k_pins + QList<QByteArray>{"246810"})
        QVERIFY2(!out.text().contains(pin), pin.constData());
    QVERIFY(!out.text().contains(received.left(24)));
}

// Runs "g<i>:<text>" (the generator of block i; "~" cancels the prompt).
void Tst_Code_Switch_Blocks::generate_data()
{
    QTest::addColumn<QString>("blocks");
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<QString>("proposals");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("links");
    QTest::addColumn<QString>("entries"); // "a/b/c=eis name;..."

    // The expected links of the 26 inputs: the house-state byte has its fixed address, the release
    // input stays unlinked ("-"), and the other 24 get 631/2/1 to 631/2/24.
    QStringList in{QStringLiteral("620/0/100"), QStringLiteral("-")};
    for (int s = 1; s <= 24; ++s)
        in << QStringLiteral("631/2/%1").arg(s);
    QStringList out;
    // The 18 outputs continue where the inputs end: 25 + 18 - 1 = 42, which is also the last
    // number of the range in the expected tree.
    for (int s = 25; s <= 42; ++s)
        out << QStringLiteral("631/2/%1").arg(s);
    // The answer differs from the proposal 631/0/0, which shows that the entered start is used.
    // 631/2/0 gets an entry in the tree although its pin is not linked.
    QTest::newRow("928 from 631/2/0")
        << "928" << QStringList{"g0:631/2/0"} << "631/0/0" << "631 CODESCHALTER[2 Eingang: 0-42] 620 [0 Hausstatus Byte: 100]"
        << in.join(QLatin1Char(' ')) + QLatin1Char('|') + out.join(QLatin1Char(' '))
        << "620/0/100=14 Hausstatus Byte;631/2/0=1 Freigabe;631/2/1=11 Code Wert;631/2/11=1 Code Bit 9;"
           "631/2/12=11 Benutzer Byte;631/2/23=17 One Time Code Zeit;631/2/26=14 Code richtig Benutzer;"
           "631/2/29=11 Code Sperre Zeit;631/2/31=1 RM One Time Code Trigger;631/2/32=17 RM One Time Code Zeit;"
           "631/2/42=1 RM Benutzer Bit 9";
    // The first block is only placed and its generator is not run, yet the proposal for the second
    // moves on by one middle group. The prompt is cancelled, so the tree stays empty.
    QTest::newRow("second 928 proposes 631/1/0")
        << "928,928" << QStringList{"g1:~"} << "631/1/0" << "" << "" << "";
    // A start that is not at 0 within its group: seven pins take 10 to 16, without being moved to
    // a round number.
    QTest::newRow("929 from 632/0/10")
        << "929" << QStringList{"g0:632/0/10"} << "632/0/0" << "632 CODESCHALTER AKTION[0 Eingang: 10-16]"
        << "632/0/10 632/0/11 632/0/12 632/0/13|632/0/14 632/0/15 632/0/16"
        << "632/0/10=1 Code richtig*;632/0/11=14 Code richtig Benutzer*;632/0/12=1 Scharf/Unscharf aktivieren*;"
           "632/0/13=1 RM Scharf/Unscharf*;632/0/14=1 Scharf-Unscharf;632/0/15=1 LED Scharf;632/0/16=1 LED Unscharf";
    // The optional release input is skipped in the links but keeps its number 2 in the tree, so
    // the output gets 3 and not 2.
    QTest::newRow("930 from 632/0/0")
        << "930" << QStringList{"g0:632/0/0"} << "632/0/0" << "632 CODESCHALTER AKTION[0 Eingang: 0-3]"
        << "632/0/0 632/0/1 -|632/0/3" << "632/0/2=1 Freigabe;632/0/3=1 Aktion";
    QTest::newRow("931 from 632/1/0")
        << "931" << QStringList{"g0:632/1/0"} << "632/0/0" << "632 CODESCHALTER AKTION[1 Eingang: 0-5]"
        << "632/1/0 632/1/1 - 632/1/3|632/1/4 632/1/5"
        << "632/1/2=1 Funktion aktivieren;632/1/3=1 RM Funktion aktiv;632/1/4=1 Funktion aktiv;632/1/5=1 LED 1";
    // The two types differ, but the second one's proposal still moves on: the action types count
    // up together.
    QTest::newRow("after a 930 a 929 proposes 1")
        << "930,929" << QStringList{"g1:~"} << "632/1/0" << "" << "" << "";
}

void Tst_Code_Switch_Blocks::generate()
{
    QFETCH(QString, blocks);
    QFETCH(QStringList, runs);
    QFETCH(QString, proposals);
    QFETCH(QString, tree);
    QFETCH(QString, links);
    QFETCH(QString, entries);
    QList<CZT_Logic_Control_Generating *> made;
    for (const QString &typ : blocks.split(QLatin1Char(','))) {
        auto *b = dynamic_cast<CZT_Logic_Control_Generating *>(build(typ.toInt()));
        QVERIFY(b);
        made << b;
    }
    CZT_Logic_Control_Generating *last = nullptr;
    for (const QString &run : runs) {
        const int colon = run.indexOf(QLatin1Char(':'));
        // For "g1:~" the colon is at 2, so one character from position 1 is taken: block 1. An
        // index without a block gives null and fails the next check.
        last = made.value(run.mid(1, colon - 1).toInt());
        QVERIFY(last);
        const QString text = run.mid(colon + 1);
        // A null string stands for a cancelled prompt, any other text for an address entered and
        // confirmed.
        m_boxes->prompt_answers = QStringList{text == QLatin1String("~") ? QString() : text};
        last->slot_generate_address();
    }
    QCOMPARE(m_boxes->prompt_values.join(QLatin1Char(' ')), proposals);
    ZT_Addr_Tree &addr = g_project_store->m_addr_tree;
    QCOMPARE(gt::tree_text(addr), tree);
    // An empty links column marks a cancelled run. Such a run must end without a box, and the
    // empty tree has been compared just before.
    if (links.isEmpty()) {
        QVERIFY(m_boxes->texts.isEmpty());
        return;
    }
    QCOMPARE(m_boxes->texts, QStringList{QString::fromUtf8(k_ok)});
    QCOMPARE(gt::links(last->record()), links);
    for (const QString &e : entries.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString where = e.section(QLatin1Char('='), 0, 0);
        const ZT_Addr_Db *db = addr.find_addr_db(parse_addr_text(where.toLatin1()));
        QVERIFY2(db, qPrintable(where));
        // Everything after the first "=" is compared with data type and name, as in "14 Hausstatus
        // Byte". The entries are samples, while the range of the whole group is covered by the
        // tree text.
        QCOMPARE(QStringLiteral("%1 %2").arg(db->m_data_typ).arg(QString::fromUtf8(db->m_str_comment)),
                 e.section(QLatin1Char('='), 1));
    }
    // After the run the block is selected and the first change reported to the dock is a
    // "modified", so the user sees which block was linked and that there is something to save.
    QVERIFY(last->is_selected());
    QCOMPARE(m_w->dock.modified_calls.value(0), true);
}

// The house-state byte there with another name, type, flags, a listener
// and a value: written as the house-state generator gives it.
void Tst_Code_Switch_Blocks::shared_byte_written_anew()
{
    auto *b = dynamic_cast<CZT_Logic_Control_Generating *>(build(928));
    QVERIFY(b);
    ZT_Addr_Tree &addr = g_project_store->m_addr_tree;
    // Every property set here differs from what the generator writes. The comparison of the
    // complete entry text below would show any of them that survived.
    ZT_Addr_Db mine(620, 0, 100, "Mein Byte", 1);
    mine.m_data_signed = 1;
    mine.m_fread_init = 1;
    mine.add_listen_address(ZT_Addr(5, 5, 5));
    mine.set_value(1);
    addr.add_or_update_addr_db(mine);
    m_boxes->prompt_answers = QStringList{QStringLiteral("631/2/0")};
    b->slot_generate_address();
    QCOMPARE(m_boxes->texts, QStringList{QString::fromUtf8(k_ok)});
    QCOMPARE(addr.find_addr_db(620, 0, 100)->make_text(), ZT_Addr_Db(620, 0, 100, "Hausstatus Byte", 14).make_text());
    // The existing entry is reused at its own address, so input 0 is linked to 620/0/100 and not
    // to something in the block's range.
    QCOMPARE(b->record().m_list_io_input[0].io.address(), ZT_Addr(620, 0, 100));
}

void Tst_Code_Switch_Blocks::action_users_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("param");
    // The parameter index of "Benutzer 3": 1 + 3 = 4 for the types with one parameter before the
    // users, and 4 + 3 = 7 for type 930.
    QTest::newRow("929") << 929 << 4;
    QTest::newRow("930") << 930 << 7;
    QTest::newRow("931") << 931 << 4;
}

void Tst_Code_Switch_Blocks::action_users()
{
    QFETCH(int, typ);
    QFETCH(int, param);
    CZT_Logic_Control *b = build(typ);
    QVERIFY(bt::with_dialog(*m_boxes, b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        auto *box = qobject_cast<QCheckBox *>(dlg->editor_of(param));
        QVERIFY(box);
        // Confirms by its caption that the index really leads to user 3 before the box is changed.
        QCOMPARE(box->text(), QStringLiteral("Benutzer 3"));
        box->setChecked(false);
        bt::button(dlg, "m_pushButton_Ok")->click();
    }));
    // The ten users run from `param` - 3 to `param` + 6, for type 930 from 4 to 13. Only the
    // unticked one may be "0", so a shift between check boxes and parameters would be noticed.
    for (int i = 0; i < b->record().m_list_param.size(); ++i)
        if (i >= param - 3 && i <= param + 6)
            QCOMPARE(b->param_value(unsigned(i)), i == param ? QStringLiteral("0") : QStringLiteral("1"));
    // "Wert aus" of the simple action keeps what the record holds.
    if (typ == 930)
        QCOMPARE(b->param_value(3), QStringLiteral("0"));
}

void Tst_Code_Switch_Blocks::catalogues_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << "de";
    QTest::newRow("en") << "en";
    QTest::newRow("ru") << "ru";
}

// Every caption, row text and address name of the four types and every
// text of the dialog is in the catalogue, which holds nothing else.
void Tst_Code_Switch_Blocks::catalogues()
{
    QFETCH(QString, language);
    QString lang;
    // The keys are pairs of context and source text, so the same words in two classes count as two
    // entries.
    const QMap<tt::Catalogue_Key, QString> ts = tt::read_catalogue(
        tt::source_path(QStringLiteral("logic/building/translations/logic_code_switch_%1.ts").arg(language)), &lang);
    QVERIFY(!ts.isEmpty());
    // The file's own language code may have a country added, so only its beginning is compared.
    QVERIFY(lang.startsWith(language));
    QSet<tt::Catalogue_Key> wanted;
    for (int typ : {928, 929, 930, 931}) {
        auto *b = dynamic_cast<CZT_Logic_Control_Generating *>(build(typ));
        QVERIFY(b);
        wanted += gt::described_texts(b);
    }
    const QString dlg_file = QStringLiteral("logic/building/zt_logic_control_hausstatus_codeschalter");
    wanted += tt::form_texts(tt::source_path(dlg_file + QStringLiteral("_dlg.ui")));
    // This source file holds texts of the block class as well. They are left out here, because the
    // block's texts are already collected from its description.
    for (const tt::Catalogue_Key &k : tt::class_tr_texts(tt::source_path(dlg_file + QStringLiteral(".cpp"))))
        if (k.first == QLatin1String("CZT_Logic_Control_Hausstatus_Codeschalter_Dlg"))
            wanted.insert(k);
    // Two known texts as a check on the collecting itself. If the scan found nothing, the
    // comparison with the catalogue would otherwise point at the wrong place.
    QVERIFY(wanted.contains({QStringLiteral("CZT_Logic_Control_Hausstatus_Codeschalter_Dlg"),
                             QStringLiteral("nicht verbunden")}));
    QVERIFY(wanted.contains({QStringLiteral("CZT_Logic_Control_Hausstatus_Codeschalter_Dlg"), QStringLiteral("OK")}));
    for (const tt::Catalogue_Key &k : qAsConst(wanted))
        QVERIFY2(ts.contains(k), qPrintable(k.first + QLatin1String(": ") + k.second));
    // The reverse direction: an entry that no block or dialog uses fails, so texts that were
    // renamed in the code cannot stay behind in the catalogue.
    for (auto it = ts.cbegin(); it != ts.cend(); ++it) {
        QVERIFY2(wanted.contains(it.key()), qPrintable(QLatin1String("unused: ") + it.key().second));
        QVERIFY2(!it.value().isEmpty(), qPrintable(it.key().second));
        // Markers such as "%1" must match between source and translation, or a value filled in at
        // run time would be lost or stand in the wrong place.
        QCOMPARE(tt::place_markers(it.value()), tt::place_markers(it.key().second));
        // The source texts are German already, so the German catalogue has to repeat them
        // unchanged.
        if (language == QLatin1String("de"))
            QCOMPARE(it.value(), it.key().second);
    }
}

void Tst_Code_Switch_Blocks::screenshots()
{
    for (const QString language : {"de", "en", "ru"}) {
        // Set before the blocks are made, since they take their captions in the current language,
        // and kept until the end of the round.
        const tt::Scoped_Language scoped(language);
        QVERIFY(scoped.ok());
        // Qt Test calls init() once per test function, not per round of this loop. The call by
        // hand gives each language a clean page and a logged-out state.
        init();
        const struct {
            int typ;
            int x;
            int y;
        } placed[] = {{928, 20, 20}, {929, 420, 20}, {930, 420, 220}, {931, 420, 400}};
        Block *b = nullptr;
        for (const auto &p : placed) {
            ZT_LOGIC_Control r = bt::record(canvas(), p.typ);
            r.m_x = p.x;
            r.m_y = p.y;
            r.m_str_name = "Haustür";
            CZT_Logic_Control *made = canvas()->create_logic_control(&r);
            made->show();
            // The code switch is the first in the list, so `b` is set in the first round and the
            // action blocks do not replace it.
            if (!b)
                b = qobject_cast<Block *>(made);
        }
        QVERIFY(b);
        QVERIFY(ot::screenshot(m_w->form, QStringLiteral("code_switch_blocks/code_switch_page_") + language));

        QString page_caption;
        QVERIFY(bt::with_dialog(*m_boxes, b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
            page_caption = dlg->param_caption(3);
            dlg->resize(620, 640);
            // Lets the new size and layout take effect before the picture is taken.
            QApplication::processEvents();
            ot::screenshot(dlg, QStringLiteral("code_switch_blocks/code_switch_properties_") + language);
        }));

        const auto shot = [&](int mode, const QString &name) {
            QVERIFY(with_code_dialog(b, mode, [&](Dlg *d) {
                d->resize(mode == Dlg::k_users ? 460 : 320, 440);
                QApplication::processEvents();
                ot::screenshot(d, QStringLiteral("code_switch_blocks/") + name + QLatin1Char('_') + language);
            }));
        };
        shot(Dlg::k_keys, QStringLiteral("code_switch_keys"));
        // init() left the window logged out, so this picture shows the disabled cells. The login
        // and the reply must come only after it.
        shot(Dlg::k_users, QStringLiteral("code_switch_users_not_connected"));
        m_w->logged_in = true;
        // Four-digit codes, matching the default code length of this block. The next picture shows
        // them as dots.
        deliver(b, b->record().m_str_guid + ';' + settings_text(k_short_pins));
        shot(Dlg::k_users, QStringLiteral("code_switch_users_dots"));
        if (language == QLatin1String("en"))
            QCOMPARE(page_caption, QStringLiteral("Code length"));
    }
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated moc
// code has to be included at the end, after the class.
TARNO_TEST_MAIN(Tst_Code_Switch_Blocks)
#include "tst_code_switch_blocks.moc"
