// The Modbus master page against the fake controller: nodes and registers
// between record and tree, the editors on several rows, function codes,
// copy, cut and paste, the ".mod" templates, the address generation under
// main group 1200, the list limits and the record cycle (170, 171).
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "hardware/fieldbus/zt_hw_settings_modbus_master.h"
#include "settings_records/zt_settings_modbus.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/scoped_language.h"
#include "support/test_registry.h"
#include "tarno_valis_common/zt_local8bit.h"
#include "ui_zt_hw_settings_modbus_master.h"

using namespace zt_modbus;

namespace {

// Builds a register for a test's record. Function code 3, data type 9 and signed 1 are fixed here
// and some tests expect them: generate_all looks for type 9 and signed 1 at the first address, and
// function_codes starts its "index 7" row from code 3. Fields not set here keep the struct's
// defaults.
ZT_Modbus_Register reg(int address, int count, int block, const char *name, double factor = 1.0)
{
    ZT_Modbus_Register r;
    r.m_register_address = address;
    r.m_register_anzahl = count;
    r.m_register_anzahl_variablen = block;
    r.m_register_name = name;
    r.m_register_factor = factor;
    r.m_register_function_code = 3;
    r.m_register_datatyp_gen = 9;
    r.m_register_signed = 1;
    return r;
}

// The id and the middle group are separate fields. The address generation files a node under mg,
// not id: generate_all gives "Zähler" id 1 and mg 5 and then finds its addresses in group 5. The
// TCP close flag keeps its default, so tests that need an unchanged record after a visit set it to
// 1 themselves.
ZT_Modbus_Node node(const char *name, int id, int mg, const QVector<ZT_Modbus_Register> &regs = {})
{
    ZT_Modbus_Node n;
    n.m_node_name = name;
    n.m_node_id_mg = id;
    n.m_node_id_mg_neu = mg;
    n.m_list_register = regs;
    return n;
}

// split() keeps empty parts, so a line that ends in a tab gives one empty text more than it has
// columns. The field counts expected below include that last empty text.
QStringList fields(const QString &line)
{
    return line.split(QLatin1Char('\t'));
}

} // namespace

// Each test follows one path: the record in the rig's store is filled from text, showing the page
// builds the tree from it, the test works the tree and the editors, and hiding or leaving the page
// writes the tree back. The checks then look at the cells, the record, the address tree, the ids
// sent to the fake controller and the texts of the boxes.
class Tst_Modbus_Master : public QObject {
    Q_OBJECT
private:
    // The page holds a pointer to the rig's host, so the rig has to outlive it. Declaring the rig
    // first gives that order on destruction as well, since members are destroyed in reverse.
    std::unique_ptr<HW_Test_Rig> m_rig;
    std::unique_ptr<CZT_HW_Settings_Modbus_Master> m_page;
    // One folder serves the whole run, not one test, so file names must not collide between tests.
    // The failing cases rely on it too: nothing may create "none.mod" or a folder "missing" in it.
    // The rows of factor_forms share "f.mod" and each writes it anew.
    QTemporaryDir m_dir;

    // Looked up through m_page at every call, so the helpers follow when a test replaces the page,
    // as factors_keep_their_digits does. Item pointers taken from the old tree do not survive
    // that.
    QTreeWidget *tree() const { return m_page->tree(); }
    Ui::CZT_HW_Settings_Modbus_Master *ui() const { return m_page->form(); }
    // A reference to the live record in the rig's store, not a copy. It outlasts the page, which
    // is why a second page can be opened on what the first one stored.
    ZT_Settings_MODBUS_MASTER &record() const { return m_rig->store.m_settings_modbus_master; }
    ZT_Addr_Tree &addresses() const { return m_rig->store.m_addr_tree; }
    QTreeWidgetItem *top(int i) const { return tree()->topLevelItem(i); }

    // Sends the nodes through serialize() and parse() instead of assigning them, so the page
    // starts from a record as its text form yields it. Values the text cannot carry are lost here:
    // a factor keeps six decimals, so 12345.678912 survives and 1e-7 would not.
    void load(const QVector<ZT_Modbus_Node> &nodes)
    {
        ZT_Settings_MODBUS_MASTER r;
        r.m_use_it = 1;
        r.m_list_node = nodes;
        record().set_text(r.serialize());
        record().parse();
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }
    // Keyboard focus needs an active window, so the window is activated and waited for before the
    // tree gets the focus. The tests call this before the copy, paste and delete actions.
    void focus_tree()
    {
        m_page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
        tree()->setFocus();
        QVERIFY(tree()->hasFocus());
    }
    // The order matters. setCurrentItem() also selects the item, so the selection is cleared after
    // it and then built from the list. Clearing the selection leaves the current item in place, so
    // current and selected rows can be set independently.
    void select_only(const QList<QTreeWidgetItem *> &items, QTreeWidgetItem *current)
    {
        tree()->setCurrentItem(current);
        tree()->clearSelection();
        for (QTreeWidgetItem *i : items)
            i->setSelected(true);
    }
    // The watcher has to exist and know its choice before the click, because the menu opens inside
    // click() and the test gets control back only after it has closed.
    void menu(QAbstractButton *button, const QString &entry)
    {
        ot::Box_Watcher boxes;
        boxes.menu_choices = QStringList{entry};
        button->click();
    }
    // Gives "(none)" for an address that does not exist, so a failed comparison shows whether the
    // address is missing or merely has another comment.
    QString comment(int mg, int ug) const
    {
        const ZT_Addr_Db *db = addresses().find_addr_db(k_main_group, mg, ug);
        return db ? QString::fromUtf8(db->m_str_comment) : QStringLiteral("(none)");
    }
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

private slots:
    // QtTest runs this before each test function and again before each data row, so every row
    // starts with a new rig, an empty store and a new page.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_rig.reset(new HW_Test_Rig);
        QVERIFY(m_rig->start());
        // The export dialog's start folder is built from this: export_template expects
        // "/opt/tv/template/modbus".
        m_rig->host.m_install_folder = QStringLiteral("/opt/tv/");
        m_page.reset(new CZT_HW_Settings_Modbus_Master(nullptr, &m_rig->host));
        m_page->resize(885, 598);
        // Needed for each page that is created: factors_keep_their_digits repeats the call for its
        // second page.
        m_rig->route_to(m_page.get());
    }
    // The page goes first, while the host it points to still exists.
    void cleanup()
    {
        m_page.reset();
        m_rig.reset();
    }

    void form_and_columns()
    {
        QCOMPARE(tree()->columnCount(), int(k_mm_columns));
        // Of all columns just the name, the node id and the register address are visible. The
        // others serve as hidden storage for the values the editors show.
        for (int c = 0; c < k_mm_columns; ++c)
            QCOMPARE(tree()->isColumnHidden(c), !(c == mm_name || c == mm_node_id || c == mm_reg_address));
        QCOMPARE(ui()->m_comboBox_register_function_code->count(), 8);
        QCOMPARE(ui()->m_comboBox_register_datatyp_gen->count(), 18);
        QCOMPARE(ui()->m_doubleSpinBox_register_faktor->decimals(), 8);
        QCOMPARE(ui()->m_spinBox_register_anzahl->minimum(), 1);
        QCOMPARE(ui()->m_spinBox_register_var_anzahl->maximum(), 255);
        QCOMPARE(ui()->m_stackedWidget->currentIndex(), int(CZT_HW_Settings_Modbus_Master::k_page_empty));
        QVERIFY(!ui()->m_toolButton_add_address->isEnabled());
        // The template fields: columns 0-17, then 19, 20, 21, 18.
        QVector<int> order;
        for (const Master_Column_Row &row : master_columns())
            order.append(row.template_field);
        // Read it as column to template field. Columns 0 to 17 keep their place, column 18 goes to
        // field 21 at the end of the line, and columns 19, 20 and 21 move up to fields 18, 19 and
        // 20. Changing this order would make existing template files load into the wrong cells.
        QCOMPARE(order, (QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 18, 19, 20}));
    }

    // Starts from an empty record and checks which cells a new row gets at once and which are
    // filled only when the row is left.
    void add_nodes_and_registers()
    {
        load({});
        for (int i = 0; i < 3; ++i)
            menu(ui()->m_toolButton_add_unit, QStringLiteral("Neues Gerät"));
        QCOMPARE(tree()->topLevelItemCount(), 3);
        // The first was stored once the second became current (protocol 0).
        const QStringList first = {"Name Gerät", "1", "1", "1", "0", "", "", "502", "500", "", "1"};
        for (int c = 0; c < first.size(); ++c)
            QCOMPARE(top(0)->text(c), first[c]);
        QCOMPARE(top(2)->text(mm_node_id), QStringLiteral("3"));
        QCOMPARE(top(2)->text(mm_node_mg), QStringLiteral("3"));
        QCOMPARE(tree()->currentItem(), top(2));
        QCOMPARE(ui()->m_stackedWidget->currentIndex(), int(CZT_HW_Settings_Modbus_Master::k_page_node));
        QCOMPARE(ui()->m_spinBox_node_id->value(), 3);
        QVERIFY(m_page->is_modified());
        // A register under the current node; leaving it fills its empty cells.
        tree()->setCurrentItem(top(0));
        ui()->m_toolButton_add_address->click();
        QTreeWidgetItem *r = top(0)->child(0);
        QVERIFY(r);
        QCOMPARE(tree()->currentItem(), r);
        // Factor and generated type are written when the register is created. Count, block and
        // function code are still missing at this point.
        QCOMPARE(r->text(mm_reg_factor), QStringLiteral("1.0"));
        QCOMPARE(r->text(mm_reg_gen), QStringLiteral("17"));
        // Making another row current writes the register's editors into its cells. The three cells
        // checked next get the editors' start values; function code "1" is what the first entry of
        // the box stands for.
        tree()->setCurrentItem(top(1));
        QCOMPARE(r->text(mm_reg_count), QStringLiteral("1"));
        QCOMPARE(r->text(mm_reg_block), QStringLiteral("1"));
        QCOMPARE(r->text(mm_reg_code), QStringLiteral("1"));
        // Hiding the page is enough to store the tree in the record; no send to the controller is
        // needed for the checks that follow.
        m_page->hide();
        QCOMPARE(record().m_list_node.size(), 3);
        QCOMPARE(record().m_list_node[0].m_node_tcp_close, 1);
        QCOMPARE(record().m_list_node[0].m_list_register.size(), 1);
        QCOMPARE(record().m_list_node[0].m_list_register[0].m_register_nur_aenderung, 1);
    }

    void editors_write_selected_rows()
    {
        load({node("A", 1, 1, {reg(0, 1, 1, "r")}), node("B", 2, 2), node("C", 3, 3)});
        // Three nodes and one register are selected with node A current, so the node editors are
        // shown while the selection mixes both kinds of row.
        select_only({top(0), top(1), top(2), top(0)->child(0)}, top(0));
        QTest::keyClicks(ui()->m_lineEdit_node_ip_address, QStringLiteral("10.0.0.7"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(top(i)->text(mm_node_ip_addr), QStringLiteral("10.0.0.7"));
        // An edit in a node editor skips selected registers. Without that, the register would
        // carry an IP address in a column that belongs to nodes.
        QCOMPARE(top(0)->child(0)->text(mm_node_ip_addr), QString());
        // The protocol shows its page; the active box sets the icon.
        ui()->m_comboBox_node_protocol->setCurrentIndex(0);
        QCOMPARE(ui()->m_stackedWidget_node_protokoll->currentIndex(), 0);
        ui()->m_checkBox_node_aktiv->click();
        // Checked on the second node, which is selected but not current, to show that the click on
        // the check box reaches the whole selection.
        QCOMPARE(top(1)->text(mm_node_active), QStringLiteral("0"));
    }

    // Columns: the code in the record, the index the box shows for it, the index to choose or -1
    // for none, and the cell's text after the row is left. Index and code differ: index 2 is code
    // 3, index 6 is code 15 and index 7 is code 16.
    void function_codes_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("after");
        QTest::newRow("15") << 15 << 6 << -1 << "15";
        QTest::newRow("index 7") << 3 << 2 << 7 << "16";
        // an unknown code stays as stored until a code is chosen
        QTest::newRow("0") << 0 << 0 << -1 << "0";
        QTest::newRow("99") << 99 << 0 << -1 << "99";
        // Index 0 is already shown for the unknown code, and setting a box to the index it has
        // emits no signal. The row therefore picks index 1, which is code 2.
        QTest::newRow("99, chosen") << 99 << 0 << 1 << "2";
    }
    void function_codes()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        QFETCH(int, pick);
        QFETCH(QString, after);
        ZT_Modbus_Register r = reg(0, 1, 1, "r");
        r.m_register_function_code = stored;
        load({node("A", 1, 1, {r})});
        QCOMPARE(top(0)->child(0)->text(mm_reg_code), QString::number(stored));
        tree()->setCurrentItem(top(0)->child(0));
        QCOMPARE(ui()->m_comboBox_register_function_code->currentIndex(), shown);
        if (pick >= 0)
            ui()->m_comboBox_register_function_code->setCurrentIndex(pick);
        // Leaving the register is the step that could go wrong: for a stored 99 the box shows
        // index 0, and writing that back would turn the cell into "1".
        tree()->setCurrentItem(top(0));
        QCOMPARE(top(0)->child(0)->text(mm_reg_code), after);
    }

    // Hexadecimal changes the display of the editor and nothing else. The cell stays "255" right
    // after the switch and also after the row is left, when the editor is written back.
    void hex_address()
    {
        load({node("A", 1, 1, {reg(255, 1, 1, "r")})});
        tree()->setCurrentItem(top(0)->child(0));
        ui()->m_checkBox_register_hex->click();
        QCOMPARE(ui()->m_spinBox_register_address->text(), QStringLiteral("0xff"));
        QCOMPARE(top(0)->child(0)->text(mm_reg_address), QStringLiteral("255"));
        tree()->setCurrentItem(top(0));
        QCOMPARE(top(0)->child(0)->text(mm_reg_address), QStringLiteral("255"));
    }

    void moves()
    {
        load({node("A", 1, 1, {reg(1, 1, 1, "a"), reg(2, 1, 1, "b"), reg(3, 1, 1, "c")}), node("B", 2, 2)});
        tree()->setCurrentItem(top(0)->child(1));
        // Edited just before the move without leaving the row first. The move must take the new
        // name along, so "b2" and not "b" is expected at the new place.
        ui()->m_lineEdit_register_name->setText(QStringLiteral("b2"));
        ui()->m_toolButton_down->click();
        // From a, b, c with b current, moving down gives a, c, b2. The address is checked with the
        // name to show that whole rows changed places and not just the visible text.
        QCOMPARE(top(0)->child(1)->text(mm_name), QStringLiteral("c"));
        QCOMPARE(top(0)->child(1)->text(mm_reg_address), QStringLiteral("3"));
        QCOMPARE(top(0)->child(2)->text(mm_name), QStringLiteral("b2"));
        QCOMPARE(tree()->currentItem(), top(0)->child(2));
        // The last cannot go further down.
        ui()->m_toolButton_down->click();
        QCOMPARE(top(0)->child(2)->text(mm_name), QStringLiteral("b2"));
        // A node moves with its registers.
        tree()->setCurrentItem(top(1));
        ui()->m_toolButton_up->click();
        QCOMPARE(top(0)->text(mm_name), QStringLiteral("B"));
        QCOMPARE(top(1)->text(mm_name), QStringLiteral("A"));
        QCOMPARE(top(1)->childCount(), 3);
        // The id belongs to the node, not to its position: A keeps id 1 although it now stands
        // second.
        QCOMPARE(top(1)->text(mm_node_id), QStringLiteral("1"));
        QVERIFY(m_page->is_modified());
    }

    void factors_keep_their_digits()
    {
        // The first factor has more digits than a cell shows and exactly the six decimals the
        // record's text keeps. The second lies just below the editor's upper end of 100000 and
        // fits a cell unrounded.
        load({node("A", 1, 1, {reg(0, 1, 1, "a", 12345.678912), reg(1, 1, 1, "b", 99999.5)})});
        // Taken after load(), so both sides of the later comparison have passed through the same
        // text form.
        const QByteArray before = record().serialize();
        // The cells show six significant digits; the record keeps them all.
        QCOMPARE(top(0)->child(0)->text(mm_reg_factor), QStringLiteral("12345.7"));
        QCOMPARE(top(0)->child(1)->text(mm_reg_factor), QStringLiteral("99999.5"));
        // Visiting a register rounds and clamps nothing that was not edited.
        tree()->setCurrentItem(top(0)->child(0));
        tree()->setCurrentItem(top(0)->child(1));
        tree()->setCurrentItem(top(0)->child(0));
        QCOMPARE(top(0)->child(0)->text(mm_reg_factor), QStringLiteral("12345.7"));
        QCOMPARE(top(0)->child(1)->text(mm_reg_factor), QStringLiteral("99999.5"));
        QVERIFY(m_rig->leave(m_page.get()));
        // Split at the end mark of a field, so a failure names the index of the first differing
        // field instead of printing two long byte strings.
        QCOMPARE(record().serialize().split('\x03'), before.split('\x03'));
        // Leaving the page with an unchanged record sends nothing. An empty id list is thus a
        // second proof that the visits altered no value.
        QVERIFY(m_rig->sent_ids().isEmpty());
        // A copied node's registers keep the numbers behind their cells.
        m_page.reset(new CZT_HW_Settings_Modbus_Master(nullptr, &m_rig->host));
        m_rig->route_to(m_page.get());
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        focus_tree();
        tree()->setCurrentItem(top(0));
        m_page->edit_copy();
        QCOMPARE(m_page->copy_list().value(1).split(QLatin1Char('\t')).value(1 + mm_reg_factor),
                 QStringLiteral("12345.7"));
        m_page->edit_paste();
        QVERIFY(m_rig->leave(m_page.get()));
        QCOMPARE(record().m_list_node.size(), 2);
        // The copied text says "12345.7", yet the pasted node stores 12345.678912. Paste therefore
        // has to take the exact number from somewhere other than the text. QCOMPARE on doubles
        // allows a tiny relative difference of about 1e-12, far below the digits at stake.
        QCOMPARE(record().m_list_node[1].m_list_register.value(0).m_register_factor, 12345.678912);
    }

    // The factor cell in the short number form. Showing and leaving the page
    // keeps the record's factor; a ".mod" file carries the cell's form; a
    // typed factor reaches the record as typed.
    void factor_forms_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("typed_cell");
        QTest::addColumn<double>("typed_value");
        QTest::newRow("1e-7") << 1e-7 << "1e-07" << "0.0000001" << "1e-07" << 1e-7;
        QTest::newRow("0.00012345") << 0.00012345 << "0.00012345" << "0.00012345" << "0.00012345" << 0.00012345;
        QTest::newRow("1234567") << 1234567.0 << "1.23457e+06" << "12345.678" << "12345.7" << 12345.678;
    }
    void factor_forms()
    {
        QFETCH(double, factor);
        QFETCH(QString, cell);
        QFETCH(QString, typed);
        QFETCH(QString, typed_cell);
        QFETCH(double, typed_value);
        ZT_Modbus_Node n = node("A", 1, 1, {reg(0, 1, 1, "a", factor)});
        // A visit writes this flag as 0 or 1. With 1 set beforehand, the visit below leaves the
        // record as it was and the check for nothing sent can hold.
        n.m_node_tcp_close = 1;
        // In the record as a template import leaves it (its text keeps six
        // decimals only).
        record().m_use_it = 1;
        record().m_list_node = {n};
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        QTreeWidgetItem *r = top(0)->child(0);
        QCOMPARE(r->text(mm_reg_factor), cell);
        // A real mouse click in the middle of the row. The row must be visible for this, so
        // registers are reached by keyboard after their node has been expanded.
        auto click = [this](QTreeWidgetItem *item) {
            QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                              tree()->visualItemRect(item).center());
        };
        // Shown and left: the node, its register, the node again.
        click(top(0));
        // Right expands the current node and Down moves to its first register, which makes the
        // register current and fills the editors.
        QTest::keyClick(tree(), Qt::Key_Right);
        QTest::keyClick(tree(), Qt::Key_Down);
        QCOMPARE(tree()->currentItem(), r);
        // The editor holds eight decimals and at most 100000. For 1234567 it therefore shows
        // 100000, while 1e-7 becomes 0.00000010 and is kept.
        QCOMPARE(ui()->m_doubleSpinBox_register_faktor->value(),
                 QString::number(qMin(factor, 100000.0), 'f', 8).toDouble());
        QTest::keyClick(tree(), Qt::Key_Up);
        QCOMPARE(r->text(mm_reg_factor), cell);
        QVERIFY(m_rig->leave(m_page.get()));
        // The clamped or rounded number in the editor must not reach the record: 1234567 is still
        // expected here although the editor showed 100000.
        QCOMPARE(record().m_list_node[0].m_list_register[0].m_register_factor, factor);
        QVERIFY(m_rig->sent_ids().isEmpty());

        // Exported and imported again.
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        click(top(0));
        ot::Box_Watcher boxes;
        // Two answers for two dialogs: the export takes the first as its target and the import the
        // second as its source.
        m_rig->host.file_answers = QStringList{path("f.mod"), path("f.mod")};
        boxes.menu_choices = QStringList{QStringLiteral("Exportieren")};
        const QPoint at = tree()->visualItemRect(top(0)).center();
        // Sent as an event to the viewport, so the tree's own context menu handling runs. Other
        // tests emit the signal directly and skip that part.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, tree()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree()->viewport(), &menu);
        QFile f(path("f.mod"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = from_local8bit(f.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(fields(lines.value(1)).value(19), cell);
        boxes.menu_choices = QStringList{QStringLiteral("Importieren")};
        QTest::mouseClick(ui()->m_toolButton_add_unit, Qt::LeftButton);
        QCOMPARE(tree()->topLevelItemCount(), 2);
        QCOMPARE(top(1)->child(0)->text(mm_reg_factor), cell);
        QVERIFY(boxes.texts.isEmpty());

        // Typed into the first register.
        click(top(0));
        QTest::keyClick(tree(), Qt::Key_Right);
        QTest::keyClick(tree(), Qt::Key_Down);
        QDoubleSpinBox *box = ui()->m_doubleSpinBox_register_faktor;
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, typed);
        // Enter commits the typed text, so the cell can be checked while the register is still the
        // current row.
        QTest::keyClick(box, Qt::Key_Enter);
        QCOMPARE(top(0)->child(0)->text(mm_reg_factor), typed_cell);
        QVERIFY(m_rig->leave(m_page.get()));
        QCOMPARE(record().m_list_node.size(), 2);
        QCOMPARE(record().m_list_node[0].m_list_register[0].m_register_factor, typed_value);
        // The imported node knows only what the file said. For 1234567 the file carries
        // "1.23457e+06", so its record holds 1234570, unlike the exact number that copy and paste
        // keep.
        QCOMPARE(record().m_list_node[1].m_list_register[0].m_register_factor, cell.toDouble());
    }

    // A stored number left unedited goes back exactly as stored, also where
    // its editor cannot hold it, whether the row was visited or not and
    // whether another field of the page was edited.
    void stored_numbers_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("visit");
        QTest::addColumn<bool>("edit"); // the node's name changed
        // The key of a field of the first register in the first node; the rows add the field's
        // name and the register's index 0. Inside this function the name hides the reg() helper.
        const QByteArray reg = "node__0m_register_";
        // Each value is run three times: page shown and left, rows visited as well, and rows
        // visited with the node's name edited. The last case makes the page store a changed
        // record, in which the odd value still has to come out untouched.
        for (int how = 0; how < 3; ++how) {
            const bool visit = how > 0, edit = how == 2;
            const char *tag = how == 0 ? "" : how == 1 ? ", visited" : ", name edited";
            auto row = [&](const char *name, const QByteArray &key, const char *stored) {
                QTest::newRow(qPrintable(QString::fromLatin1(name) + QLatin1String(tag)))
                    << key << QByteArray(stored) << visit << edit;
            };
            row("interval 4294967295", reg + "read_time_0", "4294967295");
            row("factor 1e308", reg + "factor_0", "1e308");
            row("factor 1234567", reg + "factor_0", "1234567");
            row("factor -0.5", reg + "factor_0", "-0.5");
            row("address -1", reg + "address_0", "-1");
            row("count 0", reg + "anzahl_0", "0");
            row("count 7", reg + "anzahl_0", "7");
            row("data type 2147483647", reg + "datatyp_reg_0", "2147483647");
            row("function code 99", reg + "function_code_0", "99");
            row("active 5", reg + "activ_0", "5");
            row("slave id 300", "m_node_id_mg_0", "300");
            row("timeout 40000", "m_node_read_timeout_0", "40000");
            row("protocol 2147483647", "m_node_protocol_0", "2147483647");
            row("sleep time -3", "m_sleeptime", "-3");
            // The last two rows are ordinary values that must survive the same way, so the test
            // does not cover extremes alone.
            row("interval in range", reg + "read_time_0", "999999999");
            row("factor in range", reg + "factor_0", "0.123457");
        }
    }
    void stored_numbers()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, stored);
        QFETCH(bool, visit);
        QFETCH(bool, edit);
        ZT_Settings_MODBUS_MASTER r;
        r.m_use_it = 1;
        r.m_list_node = {node("A", 1, 1, {reg(0, 1, 1, "a"), reg(1, 1, 1, "b")})};
        r.m_list_node[0].m_node_tcp_close = 1; // a visit writes the flag as 0 or 1
        QByteArray text = r.serialize();
        // In the record's text a key ends with \x02 and its value with \x03. Searching with the
        // \x02 included makes sure the key matches up to its end and not just as the beginning of
        // a longer one.
        const QByteArray field = key + '\x02';
        const int at = text.indexOf(field);
        // Stops the row if the key is not in the text; otherwise the replacement would work on a
        // wrong position and the test would prove nothing.
        QVERIFY(at >= 0);
        const int end = text.indexOf('\x03', at);
        // Replaces just the value: it begins after the key and its \x02, and its length is the
        // distance from there to the next \x03.
        text.replace(at + field.size(), end - at - field.size(), stored);
        record().set_text(text);
        record().parse();
        // Taken after parsing, so whatever the parser and serializer do to an odd number is
        // already in the expected text, and a difference later can only come from the page.
        const QByteArray before = record().serialize();
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        if (visit) {
            tree()->setCurrentItem(top(0));
            tree()->setCurrentItem(top(0)->child(0));
            // Needed to leave the first register, the one most rows modify: its editors are
            // written back when the second becomes current.
            tree()->setCurrentItem(top(0)->child(1));
        }
        if (edit) {
            tree()->setCurrentItem(top(0));
            QLineEdit *name = m_page->findChild<QLineEdit *>(QStringLiteral("m_lineEdit_node_name"));
            // Selects the old text so that the typed "B" replaces "A" instead of being added to
            // it.
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("B"));
            // Leaves the node again, so the edit also goes through the write-back of a row before
            // the page is left.
            tree()->setCurrentItem(top(0)->child(0));
        }
        QVERIFY(m_rig->leave(m_page.get()));
        QByteArray want = before;
        if (edit)
            want.replace("m_node_name_0\x02" "A\x03", "m_node_name_0\x02" "B\x03");
        QCOMPARE(record().serialize().split('\x03'), want.split('\x03'));
        // A changed record goes out as 170 followed by 171, an unchanged one not at all. The host
        // is told of a modification in exactly the edited runs.
        QCOMPARE(m_rig->sent_ids(), edit ? (QList<quint32>{170, 171}) : QList<quint32>());
        QCOMPARE(m_rig->host.modified_calls.contains(true), edit);
    }

    // What is typed keeps the editor's bounds.
    void typed_numbers_keep_the_bounds()
    {
        ZT_Settings_MODBUS_MASTER r;
        r.m_use_it = 1;
        r.m_list_node = {node("A", 1, 1, {reg(0, 1, 1, "a")})};
        record().set_text(r.serialize());
        record().parse();
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        tree()->setCurrentItem(top(0)->child(0));
        QDoubleSpinBox *factor = m_page->findChild<QDoubleSpinBox *>(QStringLiteral("m_doubleSpinBox_register_faktor"));
        QSpinBox *count = m_page->findChild<QSpinBox *>(QStringLiteral("m_spinBox_register_anzahl"));
        factor->selectAll();
        // How the box treats keys it does not accept is left open here. The test asks for two
        // things: the stored number lies within the editor's range, and it equals what the editor
        // shows in the end.
        QTest::keyClicks(factor, QStringLiteral("-9999999"));
        QTest::keyClick(factor, Qt::Key_Enter);
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("99"));
        QTest::keyClick(count, Qt::Key_Enter);
        QVERIFY(m_rig->leave(m_page.get()));
        const ZT_Modbus_Register &got = record().m_list_node[0].m_list_register[0];
        QVERIFY(got.m_register_factor >= factor->minimum() && got.m_register_factor <= factor->maximum());
        QVERIFY(got.m_register_anzahl >= count->minimum() && got.m_register_anzahl <= count->maximum());
        QCOMPARE(got.m_register_factor, factor->value());
        QCOMPARE(got.m_register_anzahl, count->value());
    }

    // Texts longer than a line edit keeps by default: a visit of the row
    // and leaving the page keep them whole.
    void long_texts_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("node name") << 0;
        QTest::newRow("register name") << 1;
        QTest::newRow("ip address") << 2;
    }
    void long_texts()
    {
        QFETCH(int, which);
        // "Zähler " has 7 characters, so 9363 repeats give 65541, cut to 65536. A QLineEdit keeps
        // 32767 by default and would cut the text. The bytes are more than the characters, since
        // "ä" takes two in UTF-8.
        const QByteArray text = QString(QStringLiteral("Zähler ")).repeated(9363).left(65536).toUtf8();
        ZT_Modbus_Node n = node("A", 1, 1, {reg(0, 1, 1, "a")});
        n.m_node_tcp_close = 1;
        if (which == 0)
            n.m_node_name = text;
        else if (which == 1)
            n.m_list_register[0].m_register_name = text;
        else
            n.m_node_ip_addr = text;
        // A second node to move to. Making it current leaves the register, so the register's long
        // name is written back before the page is left.
        ZT_Modbus_Node other = node("B", 2, 2);
        other.m_node_tcp_close = 1;
        load({n, other});
        const QByteArray before = record().serialize();
        tree()->setCurrentItem(top(0));
        tree()->setCurrentItem(top(0)->child(0));
        tree()->setCurrentItem(top(1));
        QVERIFY(m_rig->leave(m_page.get()));
        QCOMPARE(record().serialize().split('\x03'), before.split('\x03'));
        QVERIFY(m_rig->sent_ids().isEmpty());
    }

    void copy_and_paste()
    {
        load({node("A", 4, 4, {reg(0, 1, 1, "r0"), reg(1, 1, 1, "r1")})});
        focus_tree();
        select_only({top(0)}, top(0));
        m_page->edit_copy();
        // Only the node is selected, yet its registers are copied along: one line for the node and
        // two for the registers.
        QCOMPARE(m_page->copy_list().size(), 3);
        // One more than the 23 fields of a register line in a template, because the level comes
        // first: 0 for a node, 1 for a register.
        QCOMPARE(fields(m_page->copy_list()[0]).size(), 24);
        QVERIFY(m_page->copy_list()[0].startsWith(QLatin1String("0\tA\t1\t4\t4\t")));
        QVERIFY(m_page->copy_list()[1].startsWith(QLatin1String("1\tr0\t")));
        QVERIFY(tree()->selectedItems().isEmpty());
        m_page->edit_paste();
        QCOMPARE(tree()->topLevelItemCount(), 2);
        // A pasted node does not keep its number: with 4 in the tree, it gets 5 as id and as
        // middle group.
        QCOMPARE(top(1)->text(mm_node_id), QStringLiteral("5"));
        QCOMPARE(top(1)->text(mm_node_mg), QStringLiteral("5"));
        QCOMPARE(top(1)->childCount(), 2);
        QCOMPARE(top(1)->child(1)->text(mm_name), QStringLiteral("r1"));
        // Pasted registers get a white background on the address, whereas imported ones get no
        // brush at all; import_template checks that side.
        QCOMPARE(top(1)->child(0)->background(mm_reg_address).color(), QColor(Qt::white));

        // Registers pasted with nothing current: nothing.
        select_only({top(0)->child(0), top(0)->child(1)}, top(0)->child(0));
        m_page->edit_copy();
        QCOMPARE(m_page->copy_list().size(), 2);
        // Registers need a node to go into. With no current row there is no target, so both the
        // number of nodes and the children of the first stay as they were.
        tree()->setCurrentItem(nullptr);
        m_page->edit_paste();
        QCOMPARE(tree()->topLevelItemCount(), 2);
        QCOMPARE(top(0)->childCount(), 2);

        // Cut answered No: rows and texts stay.
        select_only({top(1)->child(0), top(1)->child(1)}, top(1)->child(0));
        {
            ot::Box_Watcher boxes;
            m_page->edit_cut();
            QCOMPARE(boxes.texts, QStringList{QStringLiteral("Einträge wirklich löschen?")});
        }
        QCOMPARE(top(1)->childCount(), 2);
        QCOMPARE(m_page->copy_list().size(), 2);
        QVERIFY(tree()->selectedItems().isEmpty());
        // Yes on a node with one of its registers deletes the node once.
        focus_tree();
        // The register is deleted together with its node. Handling it a second time from the
        // selection would touch an item that is already gone.
        select_only({top(1), top(1)->child(0)}, top(1));
        {
            ot::Box_Watcher boxes;
            boxes.answers = {QMessageBox::Yes};
            m_page->edit_delete();
        }
        QCOMPARE(tree()->topLevelItemCount(), 1);
    }

    void export_template()
    {
        ZT_Modbus_Node n = node("Zähler", 7, 9, {reg(100, 1, 1, "Temp"), reg(200, 2, 3, "Leistung")});
        n.m_list_register[1].m_register_function_code = 16;
        n.m_list_register[1].m_register_nur_aenderung = 1;
        load({n});
        tree()->setCurrentItem(top(0));
        m_rig->host.file_answers = QStringList{path("z.mod")};
        ot::Box_Watcher boxes;
        boxes.menu_choices = QStringList{QStringLiteral("Exportieren")};
        // The handler is called through the signal with a fixed point; the current node, set
        // above, is the one exported.
        emit tree()->customContextMenuRequested(QPoint(5, 5));
        QCOMPARE(m_rig->host.dialog_folders, QStringList{QStringLiteral("/opt/tv/template/modbus")});
        QFile f(path("z.mod"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The file is in the local 8-bit encoding: "ä" is the single byte E4 and not the two bytes
        // of UTF-8.
        QVERIFY(bytes.contains("Z\xe4hler\t"));
        const QStringList lines = from_local8bit(bytes).split(QLatin1Char('\n'));
        // One node line, two register lines and the empty text after the last newline.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[3], QString());
        const QStringList head = fields(lines[0]);
        // A node line has 11 fields and ends with a tab, which gives the twelfth, empty one. A
        // register line has 22 and gives 23.
        QCOMPARE(head.size(), 12);
        QCOMPARE(head.mid(0, 4), (QStringList{"Zähler", "1", "7", "9"}));
        QCOMPARE(head.last(), QString());
        const QStringList r = fields(lines[2]);
        QCOMPARE(r.size(), 23);
        QCOMPARE(r[0], QStringLiteral("Leistung"));
        // Field 12 is the address. Fields 18 to 21 are function code, factor, interval and the
        // change flag, the order of the file and not of the tree's columns.
        QCOMPARE(r[12], QStringLiteral("200"));
        QCOMPARE(r[18], QStringLiteral("16"));
        QCOMPARE(r[19], QStringLiteral("1"));
        QCOMPARE(r[20], QStringLiteral("1000"));
        QCOMPARE(r[21], QStringLiteral("1"));
        QVERIFY(boxes.texts.isEmpty());

        // A target that cannot be written: the box, no file.
        const QString bad = path("missing/z.mod");
        m_rig->host.file_answers = QStringList{bad};
        boxes.menu_choices = QStringList{QStringLiteral("Exportieren")};
        emit tree()->customContextMenuRequested(QPoint(5, 5));
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Fehler beim Öffnen der Datei:\n") + bad});
        QCOMPARE(boxes.icons.value(0), QMessageBox::Critical);
        QVERIFY(!QFile::exists(bad));
    }

    void import_template()
    {
        load({node("A", 1, 1)});
        QStringList reg_fields;
        // Each field holds 100 plus its index, so a cell shows which file field it came from:
        // "118" in the function code cell means field 18. A swapped mapping shows up at once.
        for (int f = 0; f < 22; ++f)
            reg_fields << QString::number(100 + f);
        reg_fields[0] = QStringLiteral("Zähler");
        // Lines starting with ";" or "#" and empty lines are skipped, so the first line left over
        // is the node.
        const QString text = QStringLiteral("; Zählerdatei\n# Kommentar\n\n") +
                             QStringLiteral("Zähler\t0\t7\t9\t1\t\t10.0.0.1\t502\t500\t\t1\tzu viel\t\n") +
                             reg_fields.join(QLatin1Char('\t')) + QStringLiteral("\t\n") + QStringLiteral("kurz\t1\t\n");
        QFile f(path("in.mod"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(to_local8bit(text));
        f.close();
        m_rig->host.file_answers = QStringList{path("in.mod")};
        menu(ui()->m_toolButton_add_unit, QStringLiteral("Importieren"));
        QCOMPARE(tree()->topLevelItemCount(), 2);
        QTreeWidgetItem *n = top(1);
        QCOMPARE(n->text(mm_name), QStringLiteral("Zähler"));
        QCOMPARE(n->text(mm_node_active), QStringLiteral("0"));
        QCOMPARE(n->text(mm_node_ip_addr), QStringLiteral("10.0.0.1"));
        QCOMPARE(n->text(mm_reg_active), QString());
        QVERIFY(!n->icon(mm_name).isNull());
        QCOMPARE(n->childCount(), 2);
        QTreeWidgetItem *r = n->child(0);
        QCOMPARE(r->text(mm_name), QStringLiteral("Zähler"));
        QCOMPARE(r->text(mm_reg_gen), QStringLiteral("116"));
        QCOMPARE(r->text(mm_reg_code), QStringLiteral("118"));
        QCOMPARE(r->text(mm_reg_factor), QStringLiteral("119"));
        QCOMPARE(r->text(mm_reg_interval), QStringLiteral("120"));
        QCOMPARE(r->text(mm_reg_change), QStringLiteral("121"));
        QCOMPARE(r->background(mm_reg_address).style(), Qt::NoBrush);
        QCOMPARE(n->child(1)->text(mm_node_active), QStringLiteral("1"));
        QCOMPARE(n->child(1)->text(mm_reg_active), QString());
        // An import does not make the new node current, so the editors stay with the row they had.
        QVERIFY(!tree()->currentItem() || tree()->currentItem() != n);
        QVERIFY(m_page->is_modified());

        // A file that cannot be read: the box, nothing added.
        m_rig->host.file_answers = QStringList{path("none.mod")};
        ot::Box_Watcher boxes;
        boxes.menu_choices = QStringList{QStringLiteral("Importieren")};
        ui()->m_toolButton_add_unit->click();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Fehler beim Öffnen der Datei:\n") + path("none.mod")});
        QCOMPARE(tree()->topLevelItemCount(), 2);
    }

    void generate_all()
    {
        // Two registers to tell the cases apart: "Temp" is a single variable, while "Leistung" has
        // count 2 and a block of 3, so it gives three variables that are two registers apart.
        ZT_Modbus_Node z = node("Zähler", 1, 5, {reg(100, 1, 1, "Temp"), reg(200, 2, 3, "Leistung")});
        z.m_list_register[1].m_register_datatyp_gen = 14;
        z.m_list_register[1].m_register_signed = 0;
        load({z, node("B", 2, 6, {reg(7, 1, 0, "X")})});
        // Group 9 belongs to no node and has to disappear, while the address in main group 1 has
        // to stay. This call also creates main group 1200 without a name, which the check near the
        // end relies on.
        addresses().add_or_update_addr_db(ZT_Addr_Db(k_main_group, 9, 0, "fremd", 1));
        addresses().add_or_update_addr_db(ZT_Addr_Db(1, 1, 1, "Licht", 1));
        ot::Box_Watcher boxes;
        boxes.answers = {QMessageBox::Yes};
        ui()->m_pushButton_generate_all->click();
        QCOMPARE(boxes.texts, (QStringList{QStringLiteral("Mit dieser Funktion werden die Variablen der vorhandenen "
                                                          "Module gelöscht, fortfahren?"),
                                           QStringLiteral("Variablen erfolgreich generiert")}));
        const ZT_Addr_MG *mg = addresses().find_addr_mg(k_main_group, 5);
        QVERIFY(mg);
        QCOMPARE(QString::fromUtf8(mg->m_str_name), QStringLiteral("ID: 5, Zähler"));
        // One address for "Temp" and three for "Leistung". The numbers run on across the
        // registers: 0 for the first, then 1 to 3.
        QCOMPARE(mg->db_count(), 4);
        QCOMPARE(comment(5, 0), QStringLiteral("100: Temp"));
        // In a block, the comment shows register address plus index times count: 200, 200 + 1 * 2
        // = 202 and 200 + 2 * 2 = 204, each followed by its index. A single variable has no index.
        QCOMPARE(comment(5, 1), QStringLiteral("200-0: Leistung"));
        QCOMPARE(comment(5, 2), QStringLiteral("202-1: Leistung"));
        QCOMPARE(comment(5, 3), QStringLiteral("204-2: Leistung"));
        QCOMPARE(addresses().find_addr_db(k_main_group, 5, 0)->m_data_typ, 9);
        QCOMPARE(addresses().find_addr_db(k_main_group, 5, 0)->m_data_signed, 1);
        QCOMPARE(addresses().find_addr_db(k_main_group, 5, 3)->m_data_typ, 14);
        QCOMPARE(addresses().find_addr_db(k_main_group, 5, 3)->m_data_signed, 0);
        // Block count 0: one address, and 1 in the record.
        QCOMPARE(addresses().find_addr_mg(k_main_group, 6)->db_count(), 1);
        QCOMPARE(comment(6, 0), QStringLiteral("7: X"));
        QCOMPARE(record().m_list_node[1].m_list_register[0].m_register_anzahl_variablen, 1);
        // Middle groups of no node go; other main groups stay.
        QVERIFY(!addresses().find_addr_mg(k_main_group, 9));
        QVERIFY(addresses().find_addr_db(1, 1, 1));
        // The main group existed: its name stays.
        QCOMPARE(addresses().find_addr_hg(k_main_group)->m_str_name, QByteArray());
        // The dock gets one pair of calls, true and then false, for the whole run and not one pair
        // per node.
        QCOMPARE(m_rig->host.dock.sync_calls, (QList<bool>{true, false}));
        QCOMPARE(m_rig->host.dock.modified_calls, QList<bool>{true});
        QVERIFY(m_page->is_modified());
    }

    void generate_all_shared_middle_group()
    {
        load({node("A", 1, 5, {reg(1, 1, 1, "a"), reg(3, 1, 1, "c")}), node("B", 2, 5, {reg(2, 1, 1, "b")})});
        ot::Box_Watcher boxes;
        boxes.answers = {QMessageBox::Yes};
        ui()->m_pushButton_generate_all->click();
        QCOMPARE(boxes.texts.size(), 2);
        // The later node wins; the box reports plain success.
        QCOMPARE(boxes.texts[1], QStringLiteral("Variablen erfolgreich generiert"));
        QCOMPARE(QString::fromUtf8(addresses().find_addr_mg(k_main_group, 5)->m_str_name), QStringLiteral("ID: 5, B"));
        // The later node replaces the group instead of adding to it. A left two addresses there
        // and B has one register, so one address remains and nothing of A is mixed in.
        QCOMPARE(addresses().find_addr_mg(k_main_group, 5)->db_count(), 1);
        QCOMPARE(comment(5, 0), QStringLiteral("2: b"));
        // No on the question: nothing at all.
        boxes.clear();
        ui()->m_pushButton_generate_all->click();
        // Just the question appears; a success box would show up as a second text.
        QCOMPARE(boxes.texts.size(), 1);
    }

    void generate_one_node()
    {
        load({node("A", 1, 5, {reg(100, 1, 1, "Temp")}), node("B", 2, 6, {reg(7, 1, 2, "X")})});
        tree()->setCurrentItem(top(1));
        ot::Box_Watcher boxes;
        boxes.menu_choices = QStringList{QStringLiteral("Variablen generieren")};
        // The point lies near the top of the tree, where node A is shown, but B is current and B
        // is generated. The menu acts on the current node.
        emit tree()->customContextMenuRequested(QPoint(5, 5));
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Variablen erfolgreich generiert")});
        QCOMPARE(comment(6, 1), QStringLiteral("8-1: X"));
        // Here the main group did not exist before, so the generation creates it and names it. In
        // generate_all it existed and its empty name was kept.
        QCOMPARE(QString::fromUtf8(addresses().find_addr_hg(k_main_group)->m_str_name), QStringLiteral("MODBUS MASTER"));
        tree()->setCurrentItem(top(0));
        boxes.clear();
        boxes.menu_choices = QStringList{QStringLiteral("Variablen generieren")};
        emit tree()->customContextMenuRequested(QPoint(5, 5));
        QCOMPARE(comment(5, 0), QStringLiteral("100: Temp"));
        // Generating one node keeps the others.
        QCOMPARE(comment(6, 0), QStringLiteral("7-0: X"));
        // Existing middle group, answered No: the tree stays, the record is stored.
        top(0)->child(0)->setText(mm_name, QStringLiteral("Neu"));
        boxes.clear();
        // Forgets the calls of the two earlier generations; the check for an empty list below is
        // about this one.
        m_rig->host.dock.sync_calls.clear();
        boxes.menu_choices = QStringList{QStringLiteral("Variablen generieren")};
        emit tree()->customContextMenuRequested(QPoint(5, 5));
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Mittelgruppe bereits vorhanden, überschreiben?")});
        QCOMPARE(comment(5, 0), QStringLiteral("100: Temp"));
        // The record is stored before the question is answered, so it has the new name although
        // the address keeps its old comment.
        QCOMPARE(record().m_list_node[0].m_list_register[0].m_register_name, QByteArray("Neu"));
        QVERIFY(m_rig->host.dock.sync_calls.isEmpty());
    }

    void current_register_selects_its_address()
    {
        load({node("A", 1, 7, {reg(0, 1, 2, "a"), reg(2, 1, 3, "b"), reg(5, 1, 1, "c")})});
        tree()->setCurrentItem(top(0)->child(2));
        QVERIFY(!m_rig->host.dock.selected.isEmpty());
        // The address of a register is the sum of the block sizes before it: 2 for "a" and 3 for
        // "b" give 5 for "c". Nothing has been generated here, so the number comes from the tree's
        // rows alone. A wrong sum would select another register's variable.
        QCOMPARE(m_rig->host.dock.selected.last(), ZT_Addr(k_main_group, 7, 5));
        tree()->setCurrentItem(top(0)->child(0));
        QCOMPARE(m_rig->host.dock.selected.last(), ZT_Addr(k_main_group, 7, 0));
    }

    // The lists end at 64 nodes and 1024 registers per node. Each row fills one of the two exactly
    // to its limit and then tries to add more.
    void limits_data()
    {
        QTest::addColumn<bool>("nodes");
        QTest::newRow("65th node") << true;
        QTest::newRow("1025th register") << false;
    }
    // Added, pasted and imported onto a full list: the limit box each time.
    void limits()
    {
        QFETCH(bool, nodes);
        QVector<ZT_Modbus_Register> regs;
        for (int i = 0; i < (nodes ? 1 : 1024); ++i)
            regs.append(reg(i, 1, 1, "r"));
        QVector<ZT_Modbus_Node> list;
        for (int i = 0; i < (nodes ? 64 : 1); ++i)
            list.append(node("N", i, i, regs));
        // A template of 1025 registers: into a full tree nothing, else the
        // first 1024 as a new node.
        QString text = QStringLiteral("T\t1\t1\t1\t\n");
        for (int i = 0; i < 1025; ++i)
            text += QStringLiteral("r\t\t\t\t\t\t\t\t\t\t\t1\t%1\t\n").arg(i);
        QFile f(path("big.mod"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text.toLatin1());
        f.close();
        m_rig->host.file_answers = QStringList{path("big.mod")};
        load(list);
        focus_tree();
        // For the register row the current item is a register, so adding and pasting both aim at
        // the full node it belongs to.
        QTreeWidgetItem *cur = nodes ? top(0) : top(0)->child(0);
        select_only({cur}, cur);
        m_page->edit_copy();
        tree()->setCurrentItem(cur);
        const QString limit = QStringLiteral("Höchstens %1 Einträge.").arg(nodes ? 64 : 1024);
        ot::Box_Watcher boxes;
        if (nodes) {
            boxes.menu_choices = QStringList{QStringLiteral("Neues Gerät")};
            ui()->m_toolButton_add_unit->click();
        } else {
            ui()->m_toolButton_add_address->click();
        }
        m_page->edit_paste();
        boxes.menu_choices = QStringList{QStringLiteral("Importieren")};
        ui()->m_toolButton_add_unit->click();
        // One box each for the new entry, the paste and the import.
        QCOMPARE(boxes.texts, (QStringList{limit, limit, limit}));
        // A full node list takes nothing of the template. In the other row there is room for a
        // second node, so the import adds it with the first 1024 registers.
        QCOMPARE(tree()->topLevelItemCount(), nodes ? 64 : 2);
        QCOMPARE(top(0)->childCount(), nodes ? 1 : 1024);
        if (!nodes) {
            QCOMPARE(top(1)->childCount(), 1024);
            // The last register kept has address 1023. The 1025th line, address 1024, is the one
            // cut off.
            QCOMPARE(top(1)->child(1023)->text(mm_reg_address), QStringLiteral("1023"));
        }
    }

    void record_cycle()
    {
        load({node("A", 1, 1, {reg(0, 1, 1, "r")})});
        tree()->setCurrentItem(top(0));
        // Typed without selecting the old text first, so the "B" is appended and the record ends
        // up with "AB".
        QTest::keyClicks(ui()->m_lineEdit_node_name, QStringLiteral("B"));
        QVERIFY(m_rig->leave(m_page.get()));
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{170, 171}));
        QCOMPARE(record().m_list_node[0].m_node_name, QByteArray("AB"));
        // Unchanged: nothing.
        m_rig->fake.clear_received();
        m_page->show();
        QVERIFY(m_rig->leave(m_page.get()));
        QVERIFY(m_rig->sent_ids().isEmpty());
        // The controller's 170 rebuilds the tree; other ids do nothing.
        m_page->show();
        ZT_Settings_MODBUS_MASTER r;
        r.m_use_it = 1;
        r.m_list_node = {node("vom Controller", 3, 3), node("zwei", 4, 4)};
        QVERIFY(m_rig->receive(170, r.serialize()));
        QCOMPARE(tree()->topLevelItemCount(), 2);
        QCOMPARE(top(0)->text(mm_name), QStringLiteral("vom Controller"));
        // Emptied by hand so that a rebuild would be visible: if id 172 triggered one, the two
        // nodes from the record would be back.
        tree()->clear();
        QVERIFY(m_rig->receive(172, QByteArray("m_use_it=1")));
        QCOMPARE(tree()->topLevelItemCount(), 0);
    }

    void shots()
    {
        for (const QString lang : {"de", "en", "ru"}) {
            // Set before the page is created, so its texts are built in this language. As it is
            // declared first, it also outlives the page at the end of each round.
            tt::Scoped_Language language(lang);
            QVERIFY(language.ok());
            // A page of its own per language; the one from init() was built before the language
            // changed.
            CZT_HW_Settings_Modbus_Master page(nullptr, &m_rig->host);
            ZT_Settings_MODBUS_MASTER r;
            r.m_use_it = 1;
            ZT_Modbus_Node tcp = node("Wärmepumpe", 2, 12, {reg(100, 1, 1, "Vorlauf"), reg(200, 2, 3, "Leistung")});
            tcp.m_node_protocol = 1;
            tcp.m_node_ip_addr = "192.168.1.40";
            r.m_list_node = {node("Zähler", 1, 11, {reg(0, 2, 1, "Energie", 0.01)}), tcp};
            // The record is filled while the page is still hidden; show() then builds the tree
            // from it.
            record().set_text(r.serialize());
            record().parse();
            page.resize(1000, 620);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            page.tree()->expandAll();
            page.tree()->setCurrentItem(page.tree()->topLevelItem(1));
            QVERIFY(ot::screenshot(&page, QStringLiteral("modbus/modbus_master_node_%1").arg(lang)));
            // The second register of the second node, so the shot shows the register editors with
            // a count of 2 and a block of 3.
            page.tree()->setCurrentItem(page.tree()->topLevelItem(1)->child(1));
            QVERIFY(ot::screenshot(&page, QStringLiteral("modbus/modbus_master_register_%1").arg(lang)));
            page.hide();
        }
    }
};

// The include after this line brings in the meta-object code of the test class. It is needed
// because a class with Q_OBJECT is declared in a .cpp here and not in a header.
TARNO_TEST_MAIN(Tst_Modbus_Master)
#include "tst_modbus_master.moc"
