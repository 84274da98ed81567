// The address generator on test rows: each kind of row (start address,
// middle-group prompt, fixed groups), shared and own memories kept before
// or after the checks, the middle-group rules, further middle groups, the
// existence tests, when the open dialog is applied, and the variables'
// fixed addresses, signs and listening addresses.
#include <QtTest>

#include <QDoubleSpinBox>

#include "bit_test_util.h"
#include "gen_test_util.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_registry.h"
#include "support/test_registry.h"

namespace {

// The test blocks: types 1100 to 1102, one number parameter, two inputs,
// one output, a Start row.
#define CTX "Test_Generating"
const ZT_Logic_Pin_Desc k_t_in[] = {{"E1", "Eingang 1"}, {"E2", "Eingang 2"}};
const ZT_Logic_Pin_Desc k_t_out[] = {{"A1", "Ausgang"}};
// The default "1" is what the applied column shows when the dialog's 5 never reached the block.
// bt::record is called without values here, so the block has to fill in this default itself.
const ZT_Logic_Param_Desc k_t_params[] = {{"Wert", "1"}};
// gt::start_button finds the button by its text, so the last argument has to stay "Start" or
// run_in_dialog would press nothing.
const ZT_Logic_Dialog_Row_Desc k_t_rows[] = {
    zt_row_number(0), zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id, "Adressen generieren", "Start")};
// The numbers are the lengths of the arrays before them and change with them: two inputs, one
// output, one parameter, two dialog rows.
const ZT_Logic_Block_Desc k_t_desc = {k_t_in, 2, k_t_out, 1, k_t_params, 1, k_t_rows, 2, "t.html"};

// With start 30/0/4 the first, second and fourth rows take 30/0/4, 30/0/5 and 30/0/6, while
// "Geteilt" stays at 50/1/7 whatever the start is. "Ohne Pin" has direction and pin -1, so its
// address is written but linked to no pin.
const ZT_Logic_Gen_Var k_vars[] = {
    zt_gen_var(0, "Erste", 1, 0, 0),
    {1, 0, 0, 0, "Zweite", false, 9, 0, 1, true, 0},
    zt_gen_fixed(50, 1, 7, "Geteilt", 5, 1, 0),
    zt_gen_var(2, "Ohne Pin", 14, -1, -1),
};
// A list of single types for k_types: 1101 is left out and its blocks do not count.
const int k_types[] = {1100, 1102};
// The first and last type for k_id_range, so both 1101 and 1102 count.
const int k_range[] = {1101, 1102};
// Main group -1 stands for the main group of the run: in the row with 40 the first entry becomes
// 40/99, the second is created as 60/0.
const ZT_Logic_Gen_Group k_groups[] = {{-1, 99, "Zentral"}, {60, 0, "Fremd"}};

using G = ZT_Logic_Gen_Desc;
// kind, main group, name, memory key, after checks, middle rule, types, groups, exist, apply, vars, fixed start
const G k_gens[] = {
    {G::k_start_address, 30, "Test", "shared", false, G::k_own_type, nullptr, 0, nullptr, 0, G::k_exist_start,
     G::k_apply_first, k_vars, 4, 0, 0, 0},
    {G::k_start_address, 30, "Test", "shared", true, G::k_types, k_types, 2, nullptr, 0, G::k_exist_start,
     G::k_apply_after_checks, k_vars, 4, 0, 0, 0},
    {G::k_middle_prompt, 40, "Mitte", "mitte", false, G::k_id_range, k_range, 2, k_groups, 2, G::k_exist_middle,
     G::k_apply_never, k_vars, 4, 0, 0, 0},
    {G::k_fixed_groups, 0, "Fest", "fest", false, G::k_own_type, nullptr, 0, nullptr, 0, G::k_exist_nothing,
     G::k_apply_first, k_vars, 4, 45, 2, 10},
    {G::k_fixed_groups, 0, "Fest", "fest", false, G::k_own_type, nullptr, 0, nullptr, 0, G::k_exist_nothing,
     G::k_apply_first, k_vars, 4, 45, 2, 10, 0},
};

// Index into k_gens that make_test reads while a block is created. Set it before
// create_logic_control; changing it later does not alter blocks that already exist.
int g_current_gen = 0;

// One factory serves all three types, so the types differ only in how the middle-group rules count
// them.
CZT_Logic_Control *make_test(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    return new CZT_Logic_Control_Generating(container, record, CTX, k_t_desc, k_gens[g_current_gen]);
}

} // namespace

class Tst_Address_Generator : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<ot::Box_Watcher> m_boxes;
    // Looked up on each call because sync_pages rebuilds the form's pages; a kept pointer could
    // outlive its page.
    CZT_Logic_Control_Container *canvas() { return m_w->form->containers().value(0); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void kinds_data();
    void kinds();
    void shared_memory();
};

void Tst_Address_Generator::initTestCase()
{
    register_basic_logic_blocks();
    for (int t : {1100, 1101, 1102})
        register_logic_control_class(t, make_test);
    m_w.reset(new Logic_Test_Window);
    m_boxes.reset(new ot::Box_Watcher);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
}

// The watcher goes before the window, the reverse of their creation.
void Tst_Address_Generator::cleanupTestCase()
{
    m_boxes.reset();
    m_w.reset();
}

void Tst_Address_Generator::kinds_data()
{
    QTest::addColumn<int>("gen");
    QTest::addColumn<QString>("types");  // the blocks, the last one runs
    QTest::addColumn<QString>("prep");   // "addr a/b/c", "mg h/m"
    QTest::addColumn<QString>("answer"); // the prompt's text
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("memory");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("links");
    QTest::addColumn<QString>("applied"); // parameter 0 after the run (the dialog set it to 5)
    const QString ok = QStringLiteral("Variablen erfolgreich generiert");
    // Two of the three blocks are of type 1100. The typed start replaces the proposal, so the
    // middle group is 0 and not 1.
    QTest::newRow("start, own type") << 0 << "1100,1101,1100" << "" << "30/0/4" << QStringList{"Ok"} << "30/0/4"
                                     << "30 Test[0 T: 4-6] 50 [1 Geteilt: 7]" << "30/0/4 30/0/5|50/1/7" << "5";
    // Two blocks of the own type make the proposed middle group 1, and the proposal is remembered
    // although the prompt is cancelled. The parameter is already 5, since k_apply_first applies
    // the dialog before the prompt.
    QTest::newRow("start, cancelled, own type proposal")
        << 0 << "1100,1101,1100" << "" << "~" << QStringList{} << "30/1/0" << "" << "- -|-" << "5";
    // Types 1100 and 1102 are listed and 1101 is not, so two blocks count and 30/1/0 is proposed.
    // The parameter stays 1, as the run ends before the checks are passed.
    QTest::newRow("start, types list proposal")
        << 1 << "1100,1101,1102" << "" << "~" << QStringList{} << "30/1/0" << "" << "- -|-" << "1";
    QTest::newRow("after checks: refused text not kept")
        << 1 << "1100" << "" << "x" << QStringList{"Ok"} << "30/0/0" << "" << "- -|-" << "1";
    QTest::newRow("after checks: No keeps the proposal")
        << 1 << "1100" << "addr 30/0/4" << "30/0/4" << QStringList{"No"} << "30/0/0" << "30 [0 : 4]" << "- -|-"
        << "1";
    QTest::newRow("after checks: applied after Yes")
        << 1 << "1100" << "addr 30/0/4" << "30/0/4" << QStringList{"Yes", "Ok"} << "30/0/4"
        << "30 Test[0 T: 4-6] 50 [1 Geteilt: 7]" << "30/0/4 30/0/5|50/1/7" << "5";
    // Only the start is asked for: the rest of the range and the fixed
    // address are written over unasked.
    QTest::newRow("an entry inside the range asks nothing")
        << 0 << "1100" << "addr 30/0/5" << "30/0/4" << QStringList{"Ok"} << "30/0/4"
        << "30 Test[0 T: 4-6] 50 [1 Geteilt: 7]" << "30/0/4 30/0/5|50/1/7" << "5";
    // The groups come in the order they were created, so 50 stands before 30 here. Its existing
    // middle group keeps its empty name, where a new one would be called "Geteilt".
    QTest::newRow("the fixed address existing asks nothing")
        << 0 << "1100" << "addr 50/1/7" << "30/0/4" << QStringList{"Ok"} << "30/0/4"
        << "50 [1 : 7] 30 Test[0 T: 4-6]" << "30/0/4 30/0/5|50/1/7" << "5";
    // All three blocks lie in the range 1101 to 1102, which gives middle group 2. The answer "x"
    // is not used by this prompt, and the remembered text stays at its start value.
    QTest::newRow("middle prompt, range rule, groups")
        << 2 << "1101,1102,1102" << "" << "x" << QStringList{"Ok"} << "40/0/0"
        << "40 Mitte[2 T: 0-2; 99 Zentral: ] 60 Fremd[0 Fremd: ] 50 [1 Geteilt: 7]" << "40/2/0 40/2/1|50/1/7" << "1";
    QTest::newRow("middle prompt, existing middle group")
        << 2 << "1101" << "mg 40/0" << "x" << QStringList{"No"} << "40/0/0" << "40 Alt[0 Alt: ]" << "- -|-" << "1";
    // The dialog is applied first, so its 5 is already the parameter's value when the middle group
    // is read from it: 45/5/10 to 45/5/12.
    QTest::newRow("middle group from a parameter") << 4 << "1100" << "" << "x" << QStringList{"Ok"} << "0/0/0"
                                                   << "45 Fest[5 T: 10-12] 50 [1 Geteilt: 7]"
                                                   << "45/5/10 45/5/11|50/1/7" << "5";
    // The page stores what its field shows; a number past the middle
    // groups gives 0.
    QTest::newRow("middle group parameter of a long digit run")
        << 4 << "1100" << "value 99999999999999999999999" << "x" << QStringList{"Ok"} << "0/0/0"
        << "45 Fest[0 T: 10-12] 50 [1 Geteilt: 7]" << "45/0/10 45/0/11|50/1/7" << "4294967295";
    QTest::newRow("fixed groups, no prompt") << 3 << "1100" << "addr 45/2/11" << "x" << QStringList{"Ok"} << "0/0/0"
                                             << "45 Fest[2 T: 10-12] 50 [1 Geteilt: 7]" << "45/2/10 45/2/11|50/1/7"
                                             << "5";
}

void Tst_Address_Generator::kinds()
{
    QFETCH(int, gen);
    QFETCH(QString, types);
    QFETCH(QString, prep);
    QFETCH(QString, answer);
    QFETCH(QStringList, boxes);
    QFETCH(QString, memory);
    QFETCH(QString, tree);
    QFETCH(QString, links);
    QFETCH(QString, applied);

    g_project_store->m_logic_pages.clear();
    ZT_Addr_Tree &addr = g_project_store->m_addr_tree;
    addr.clear_addr_tree();
    m_w->form->sync_pages(false);
    // The memories outlive a block, so without this a row would be proposed the start text of the
    // row before it.
    reset_logic_generator_memories();
    m_boxes->clear();
    m_w->dock.modified_calls.clear();
    g_current_gen = gen;
    CZT_Logic_Control *b = nullptr;
    // b ends up as the last block of the list, the one whose dialog is run; the others are there
    // to be counted.
    for (const QString &t : types.split(QLatin1Char(','))) {
        ZT_LOGIC_Control r = bt::record(canvas(), t.toInt());
        b = canvas()->create_logic_control(&r);
        // The block's name becomes the name of the generated middle group, the "T" in the expected
        // trees.
        b->record().m_str_name = "T";
    }
    if (prep.startsWith(QLatin1String("addr "))) {
        const ZT_Addr a = parse_addr_text(prep.mid(5).toLatin1());
        addr.add_addr_db(a.hg, a.mg, a.ug);
    } else if (prep.startsWith(QLatin1String("mg "))) {
        const ZT_Addr a = parse_addr_text(prep.mid(3).toLatin1());
        addr.add_or_update_addr_mg(ZT_Addr_MG(a.hg, a.mg, "Alt"));
    }
    m_boxes->answers.clear();
    for (const QString &a : boxes)
        m_boxes->answers << (a == QLatin1String("Yes")  ? QMessageBox::Yes
                             : a == QLatin1String("No") ? QMessageBox::No
                                                        : QMessageBox::Ok);
    // The middle-group prompt takes its proposal; the text one the answer.
    m_boxes->prompt_answers = QStringList{answer == QLatin1String("~") ? QString() : answer};
    const bool keep_value = prep.startsWith(QLatin1String("value "));
    if (keep_value)
        b->set_param_value(0, prep.mid(6));
    // The dialog is closed with Cancel after Start, so a 5 found in the block afterwards was
    // applied by the generator and not by closing the page.
    QVERIFY(gt::run_in_dialog(*m_boxes, b, [keep_value](CZT_Dlg_Logic_Control_Properties *dlg) {
        if (!keep_value)
            qobject_cast<QDoubleSpinBox *>(dlg->editor_of(0))->setValue(5);
    }));
    QCOMPARE(logic_generator_memory(k_gens[gen]), memory);
    QCOMPARE(gt::tree_text(addr), tree);
    QCOMPARE(gt::links(b->record()), links);
    QCOMPARE(b->param_value(0), applied);
    // The tree compared above contains 30/0/5, so the lookup finds an entry. Trees that begin with
    // another group skip this part.
    if (tree.startsWith(QLatin1String("30 Test"))) {
        // The signed variable with its listening address.
        const ZT_Addr_Db *second = addr.find_addr_db(30, 0, 5);
        QCOMPARE(second->m_data_signed, 1);
        QCOMPARE(second->listen_addresses(), QVector<ZT_Addr>{ZT_Addr(30, 0, 4)});
        QCOMPARE(QString::fromUtf8(second->m_str_comment), QStringLiteral("Zweite"));
        QCOMPARE(second->m_data_typ, 9);
    }
    const bool written = m_boxes->texts.contains(QStringLiteral("Variablen erfolgreich generiert"));
    // The project must be reported as modified exactly when the success box came; refused and
    // cancelled runs leave no call.
    QCOMPARE(m_w->dock.modified_calls.isEmpty(), !written);
    if (written) {
        // The fixed address written as its row gives it.
        QCOMPARE(gt::entries_fault(addr, QStringLiteral("50/1/7=5 Geteilt")), QString());
        // The overwrite question must come once per "Yes" of the row, so rows without one also
        // prove that nothing was asked.
        QCOMPARE(m_boxes->texts.count(QStringLiteral("Adresse bereits vorhanden, löschen?")), boxes.count(QStringLiteral("Yes")));
    }
}

void Tst_Address_Generator::shared_memory()
{
    // Two rows of one key: the last entry of either is proposed for both.
    reset_logic_generator_memories();
    QCOMPARE(logic_generator_memory(k_gens[0]), QStringLiteral("30/0/0"));
    QCOMPARE(logic_generator_memory(k_gens[2]), QStringLiteral("40/0/0"));
    g_project_store->m_logic_pages.clear();
    g_project_store->m_addr_tree.clear_addr_tree();
    m_w->form->sync_pages(false);
    g_current_gen = 0;
    ZT_LOGIC_Control r = bt::record(canvas(), 1100);
    auto *b = qobject_cast<CZT_Logic_Control_Generating *>(canvas()->create_logic_control(&r));
    m_boxes->prompt_answers = QStringList{QStringLiteral("31/4/8")};
    m_boxes->answers = {QMessageBox::Ok};
    // Called directly, without the dialog, so only the prompt and the closing box need answers.
    b->slot_generate_address();
    // The run used row 0, the text is read through row 1: both have the key "shared". Main group
    // 31 also shows that the typed text is kept whole, not forced back to the row's 30.
    QCOMPARE(logic_generator_memory(k_gens[1]), QStringLiteral("31/4/8"));
}

TARNO_TEST_MAIN(Tst_Address_Generator)
#include "tst_address_generator.moc"
