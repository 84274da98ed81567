// The page of the maker's I/O bus against the fake controller: the module
// catalogue and its menus, heads and modules between record and tree, the
// editor rules, the address generation, the option dialog and the
// read-back of the plugged-in modules (354, 355, 356), with screenshots.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "hardware/io_modules/zt_hw_settings_ixb.h"
#include "hardware/io_modules/zt_hw_settings_ixb_catalogue.h"
#include "hardware/io_modules/zt_hw_settings_ixb_dlg_io_list.h"
#include "hardware/io_modules/zt_hw_settings_ixb_dlg_opt.h"
#include "settings_records/zt_settings_ixb.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/scoped_language.h"
#include "support/test_registry.h"
#include "ui_zt_hw_settings_ixb.h"
#include "ui_zt_hw_settings_ixb_dlg_opt.h"

using namespace zt_ixb_page;

namespace {

// Builds a module for the record. Type, name and options are set, while the remaining fields, the
// priority among them, keep the defaults of a new ZT_IXB_Module.
ZT_IXB_Module ixb_module(int type, const char *name = "", const char *options = "")
{
    ZT_IXB_Module m;
    m.m_typ = type;
    m.m_str_comment = name;
    m.m_str_options = options;
    return m;
}

// Builds a head with its modules. Type 0 is a coupler and type 1 the CPU; the baud rate is stored
// as an index, here 4, not as a rate. The port, timeout and priority keep the record's defaults
// unless a case overwrites them.
ZT_IXB_Device ixb_head(int type, int id, const char *name, QVector<ZT_IXB_Module> modules = {})
{
    ZT_IXB_Device d;
    d.m_typ = type;
    d.m_id = id;
    d.m_str_comment = name;
    d.m_comm_baudrate = 4;
    d.m_list_io = modules;
    return d;
}

// Makes option strings of equal fields, so repeat("0;", 3) gives "0;0;0;". A count of 0 gives an
// empty string.
QString repeat(const char *field, int count)
{
    QString s;
    for (int i = 0; i < count; ++i)
        s += QLatin1String(field);
    return s;
}

} // namespace

// Runs the bus page and its two dialogs against one fake controller that lives for the whole
// class. A case usually writes a record with load(), which shows the page, then works on the tree
// or the editor and hides the page again, because hiding is what stores the rows in the record.
// init() empties the shared store before a case and cleanup() drops the page after it, so cases
// don't build on each other's rows. Modal boxes and dialogs are answered by an ot::Box_Watcher or
// a timer, since the call that opens them doesn't return until they close.
class Tst_IXB : public QObject {
    Q_OBJECT
private:
    // Owns the store, the host and the fake controller. The pages hold a pointer to its host, so
    // they have to be gone before it is; as the first member it is also destroyed last.
    std::unique_ptr<HW_Test_Rig> m_rig;
    std::unique_ptr<CZT_HW_Settings_IXB> m_page;

    std::unique_ptr<CZT_HW_Settings_IXB_Dlg_Opt> m_opt; // shared by the option cases
    std::unique_ptr<CZT_HW_Settings_IXB> m_gen_page;     // shared by the layout cases (never shown)

    // The shared option dialog in the state of a fresh one (option_boxes
    // checks that state on a fresh dialog).
    CZT_HW_Settings_IXB_Dlg_Opt &fresh_options()
    {
        // Built by the first option case that asks for it, then reused for the following data
        // rows.
        if (!m_opt)
            m_opt.reset(new CZT_HW_Settings_IXB_Dlg_Opt(nullptr));
        // The boxes of all types are put back, not just those of the next type, because a row
        // doesn't know which type ran before it. The dialog's type isn't reset here: callers go on
        // to call set_options(), which sets it.
        for (QComboBox *box : m_opt->boxes())
            box->setCurrentIndex(0);
        m_opt->pwm_box()->setCurrentIndex(0);
        m_opt->period_box()->setValue(100);
        // The start page of a new dialog. The row for type 40 in option_pages_data() expects page
        // 8, and without this line the page of the preceding row could still be showing.
        m_opt->form()->m_stackedWidget->setCurrentIndex(8);
        return *m_opt;
    }

    // The page of the case, made on first use.
    CZT_HW_Settings_IXB *page()
    {
        // Cases that never ask for the page, such as the catalogue, don't pay for it. Routing
        // belongs to the creation, so that messages the controller sends reach this page and not
        // an earlier one.
        if (!m_page) {
            m_page.reset(new CZT_HW_Settings_IXB(nullptr, &m_rig->host));
            m_page->resize(921, 682);
            m_rig->route_to(m_page.get());
        }
        return m_page.get();
    }
    QTreeWidget *tree() { return page()->tree(); }
    Ui::CZT_HW_Settings_IXB *ui() { return page()->form(); }
    // The record lives in the rig's store and thus outlasts the page. That lets a case hide the
    // page and then read here what was stored.
    ZT_Settings_IXB &record() const { return m_rig->store.m_settings_ixb; }
    QTreeWidgetItem *top(int i) { return tree()->topLevelItem(i); }
    ZT_Addr_Tree &addresses() const { return m_rig->store.m_addr_tree; }

    // Puts the heads into the record and shows the page on them. The QVERIFY leaves this helper
    // alone and not the calling case, so after a failed exposure the case still runs on, already
    // marked as failed.
    void load(QVector<ZT_IXB_Device> heads)
    {
        ZT_Settings_IXB r;
        r.m_use_it = 1;
        r.m_list_device = heads;
        // The record goes through its text form, as it would when it comes from storage or from
        // the controller. It has to be complete before show(), which is when the page fills its
        // tree.
        record().set_text(r.serialize());
        record().parse();
        page()->show();
        QVERIFY(QTest::qWaitForWindowExposed(page()));
        m_rig->host.modified_calls.clear();
    }
    // A coupler of ID 7 ("Keller") with a type-2 and a type-4 module, then the CPU.
    void load_sample()
    {
        // The coupler's ID 7 leads to main group 2007 and the CPU's ID 1 to 2001 in the generation
        // cases. Many cases rely on the order: top(0) is the coupler with two modules, top(1) the
        // CPU with none.
        load({ixb_head(0, 7, "Keller", {ixb_module(2, "16xIn digital 24V"), ixb_module(4, "Analog")}),
              ixb_head(1, 1, "tarnovalis CPU")});
    }
    // One string per column in column order, with "" for an empty cell, so a whole row can be
    // compared at once. Modules and heads share the columns: index 1 is the module code and stays
    // empty for heads.
    QStringList texts(QTreeWidgetItem *item) const
    {
        QStringList out;
        for (int c = 0; c < k_column_count; ++c)
            out << item->text(c);
        return out;
    }
    // One column read down the modules of a head, in tree order. A head without modules gives an
    // empty list.
    QStringList children(QTreeWidgetItem *head, int column) const
    {
        QStringList out;
        for (int i = 0; i < head->childCount(); ++i)
            out << head->child(i)->text(column);
        return out;
    }
    // The address entries of one middle group as "ug:name:eis".
    QStringList group(int hg, int mg) const
    {
        // A missing middle group gives an empty list, as the loop condition tests the pointer
        // before it counts. An address with number 16, name "eigene" and data type 5 reads
        // "16:eigene:5".
        QStringList out;
        const ZT_Addr_MG *g = addresses().find_addr_mg(hg, mg);
        for (int i = 0; g && i < g->db_count(); ++i) {
            const ZT_Addr_Db *db = g->db(i);
            out << QStringLiteral("%1:%2:%3")
                       .arg(db->address().ug)
                       .arg(QString::fromUtf8(db->m_str_comment))
                       .arg(db->m_data_typ);
        }
        return out;
    }

private slots:
    // One rig for every case: connecting is the costly part.
    void initTestCase()
    {
        m_rig.reset(new HW_Test_Rig);
        QVERIFY(m_rig->start());
    }
    void cleanupTestCase()
    {
        // Both shared widgets go before the rig, since the layout page was built on the rig's
        // host. The page of the case has already been dropped by cleanup().
        m_gen_page.reset();
        m_opt.reset();
        m_rig.reset();
    }
    void init()
    {
        // read_back_rules() ends with the client disconnected, so the connection is made again
        // here for the case that follows.
        if (!m_rig->client.m_connected)
            QVERIFY(m_rig->connect_client());
        // Settling comes before clearing: a message still under way from the previous case would
        // otherwise arrive later and turn up in this case's sent_ids().
        QVERIFY(m_rig->settle());
        m_rig->fake.clear_received();
        m_rig->host.modified_calls.clear();
        m_rig->host.dock.modified_calls.clear();
        // The rows of layouts() all generate into main group 2004, middle group 1. Without this,
        // the 16 addresses of one type would still be there when the next type is to make 8.
        m_rig->store.m_addr_tree.clear_addr_tree();
        // Text and parsed fields are both put back to an empty record, so a page shown without
        // load() starts with no heads.
        record().set_text(ZT_Settings_IXB().serialize());
        record().parse();
    }
    void cleanup()
    {
        // Cleared first, so that the rig holds no pointer to a page that is being destroyed.
        m_rig->target = nullptr;
        m_page.reset();
    }

    // --- catalogue --------------------------------------------------------

    void catalogue()
    {
        // The catalogue is read by index, so entry t has to describe type t. Adding or reordering
        // a type shifts the numbers used throughout this class.
        QCOMPARE(zt_ixb::modules().size(), 28);
        for (int t = 0; t < 28; ++t) {
            QCOMPARE(zt_ixb::modules()[t].type, t);
            const QString code = CZT_HW_Settings_IXB::module_text(t, true);
            // The code is the type padded to two digits, so type 2 gives "ZT-XM02". Type 1 is the
            // exception with a code of its own.
            QCOMPARE(code, t == 1 ? QStringLiteral("ZT-Q47") : QStringLiteral("ZT-XM%1").arg(t, 2, 10, QLatin1Char('0')));
            const QString text = CZT_HW_Settings_IXB::module_text(t, false);
            // The ending follows from the manual flag, so the flag and the text can't drift apart.
            QCOMPARE(text.endsWith(QLatin1String(" (Handb.)")), zt_ixb::modules()[t].manual);
        }
        // The two spaces before "0-10V" belong to the text; option_pages_data() expects them for
        // type 5 as well.
        QCOMPARE(CZT_HW_Settings_IXB::module_text(4, false),
                 QStringLiteral("8xIn analog universal, 4xOut analog  0-10V"));
        QCOMPARE(CZT_HW_Settings_IXB::module_text(24, false),
                 QStringLiteral("4xIn dig., 4xIn analog univ., 2xOut Relais"));
        QCOMPARE(CZT_HW_Settings_IXB::module_text(25, false),
                 QStringLiteral("4xIn dig, 4xIn analog univ., 2xOut Relais (Handb.)"));
        QCOMPARE(CZT_HW_Settings_IXB::module_text(10, false), QString::fromUtf8("8xOut digital Relais Schließer (Handb.)"));
        // One below the range, the first value past its end and one further out. Code and name
        // both fall back to the same word, which the read-back list shows for modules it can't
        // place.
        for (int t : {-1, 28, 40}) {
            QCOMPARE(CZT_HW_Settings_IXB::module_text(t, true), QStringLiteral("Unbekannt"));
            QCOMPARE(CZT_HW_Settings_IXB::module_text(t, false), QStringLiteral("Unbekannt"));
        }
        // Default priorities of new modules.
        for (int t = 2; t < 28; ++t)
            QCOMPARE(zt_ixb::modules()[t].priority, QList<int>({3, 4, 5, 8, 20, 21}).contains(t) ? 20 : 0);
    }

    void menus()
    {
        QMenu heads;
        // The CPU comes before the coupler although its type number is higher. The full entry text
        // matters, because other cases pick from this menu by it.
        page()->fill_head_menu(&heads);
        QStringList entries;
        for (QAction *a : heads.actions())
            entries << a->text();
        QCOMPARE(entries, (QStringList{"ZT-Q47: tarnovalis CPU", "ZT-XM00: Busankoppler"}));

        QMenu modules;
        page()->fill_module_menu(&modules);
        const QList<QAction *> subs = modules.actions();
        QCOMPARE(subs.size(), 3);
        const QStringList titles = {"Analog", "Digital", "Analog/Digital"};
        // Types in menu order, which isn't numeric: 26 and 27 follow 10. The three lists hold 9,
        // 15 and 2 types, together exactly 2 to 27, so no module type is left out; 0 and 1 are
        // heads and belong to the other menu.
        const QList<QList<int>> want = {{3, 4, 5, 8, 17, 20, 21, 22, 23},
                                        {2, 6, 7, 9, 10, 26, 27, 11, 12, 13, 14, 15, 16, 18, 19},
                                        {24, 25}};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(subs[i]->text(), titles[i]);
            QList<int> types;
            for (QAction *a : subs[i]->menu()->actions()) {
                // The action carries its type as data. The text is then checked against
                // module_text() for that same type, so an entry can't show one module and add
                // another.
                types << a->data().toInt();
                QCOMPARE(a->text(), QStringLiteral("%1: %2").arg(CZT_HW_Settings_IXB::module_text(types.last(), true),
                                                                  CZT_HW_Settings_IXB::module_text(types.last(), false)));
            }
            QCOMPARE(types, want[i]);
        }
    }

    // --- rows -------------------------------------------------------------

    void new_heads()
    {
        // Starts from no heads at all, to see which ID the first one gets and how the ID, the
        // position and the lock on a second CPU develop as heads are added.
        load({});
        ot::Box_Watcher boxes;
        boxes.menu_choices = QStringList{"ZT-XM00: Busankoppler"};
        ui()->m_toolButton_add_cpu->click();
        // With no head the first coupler gets 2.
        QCOMPARE(top(0)->text(col_id), QStringLiteral("2"));
        // Deleting the item takes it out of the tree, so the next four clicks again begin with an
        // empty one.
        delete top(0);
        // One choice per click. The first makes the CPU with ID 1, the second is turned down with
        // a box, and the two couplers get the IDs 2 and 3, which leaves three heads.
        boxes.menu_choices = QStringList{"ZT-Q47: tarnovalis CPU", "ZT-Q47: tarnovalis CPU", "ZT-XM00: Busankoppler",
                                         "ZT-XM00: Busankoppler"};
        for (int i = 0; i < 4; ++i)
            ui()->m_toolButton_add_cpu->click();
        QCOMPARE(boxes.texts, QStringList{"tarnovalis CPU bereits vorhanden."});
        QCOMPARE(boxes.titles, QStringList{"tarnovalis"});
        QCOMPARE(tree()->topLevelItemCount(), 3);
        // The CPU was left: its priority came from the editor.
        QCOMPARE(texts(top(0)), (QStringList{"ZT-Q47", "", "tarnovalis CPU", "1", "", "0", "0", "1", "0", "com6", "7", "250"}));
        QCOMPARE(top(1)->text(col_id), QStringLiteral("2"));
        // This coupler is still current, so its editor hasn't been written back and the priority
        // cell is empty. Its position is 2, counted from 0 over the heads, and its ID is 3.
        QCOMPARE(texts(top(2)), (QStringList{"ZT-XM00", "", "Busankoppler", "0", "", "2", "", "3", "0", "com6", "4", "250"}));
        QCOMPARE(tree()->currentItem(), top(2));
        QVERIFY(page()->is_modified());
        // The empty priority is stored as 0.
        page()->hide();
        // Hiding the page writes the tree to the record, the row still open in the editor
        // included.
        QCOMPARE(record().m_list_device.size(), 3);
        QCOMPARE(record().m_list_device[2].m_priority, 0);
        QCOMPARE(record().m_list_device[2].m_id, 3);
    }

    void new_modules()
    {
        load_sample();
        // The target head of a module current is its own head.
        tree()->setCurrentItem(top(0)->child(0));
        // Type 3 is one of those with default priority 20 and type 26 one with 0, as the cells
        // below show. The head is passed in, so the new module lands under it whatever row is
        // current.
        QVERIFY(page()->add_module_item(top(0), 3));
        QVERIFY(page()->add_module_item(top(1), 26));
        QCOMPARE(children(top(0), col_io), (QStringList{"ZT-XM02", "ZT-XM04", "ZT-XM03"}));
        // Heads count their positions from 0, modules from 1 within their own head; the added one
        // continues after the two loaded ones.
        QCOMPARE(children(top(0), col_pos), (QStringList{"1", "2", "3"}));
        const QTreeWidgetItem *m = top(0)->child(2);
        QCOMPARE(m->text(col_comment), QStringLiteral("16xIn analog universal"));
        QCOMPARE(m->text(col_priority), QStringLiteral("20"));
        QCOMPARE(top(1)->child(0)->text(col_priority), QStringLiteral("0"));
        // The module added last becomes the current row, which also switches the editor to the
        // module page.
        QCOMPARE(tree()->currentItem(), top(1)->child(0));
        QCOMPARE(ui()->m_stackedWidget->currentIndex(), int(CZT_HW_Settings_IXB::k_page_module));
    }

    void limits_data()
    {
        QTest::addColumn<bool>("heads");
        QTest::newRow("17th head") << true;
        QTest::newRow("17th module") << false;
    }
    void limits()
    {
        QFETCH(bool, heads);
        QVector<ZT_IXB_Device> list;
        // The module row fills one head with 16 modules; the head row leaves the heads empty and
        // makes 16 of them instead, so each limit is met on its own.
        QVector<ZT_IXB_Module> modules(heads ? 0 : 16, ixb_module(2));
        for (int i = 0; i < (heads ? 16 : 1); ++i)
            list.append(ixb_head(0, i + 2, "K", modules));
        load(list);
        ot::Box_Watcher boxes;
        tree()->setCurrentItem(top(0));
        if (heads) {
            // A head is added through the button and its menu, a module by a direct call whose
            // result is false. Both limits show the same text.
            boxes.menu_choices = QStringList{"ZT-XM00: Busankoppler"};
            ui()->m_toolButton_add_cpu->click();
        } else {
            QVERIFY(!page()->add_module_item(top(0), 2));
        }
        QCOMPARE(boxes.texts, QStringList{"Höchstens 16 Einträge."});
        QCOMPARE(tree()->topLevelItemCount(), heads ? 16 : 1);
        // The counts are still at the limit, so the refused entry wasn't added first and then
        // reported.
        QCOMPARE(top(0)->childCount(), heads ? 0 : 16);
    }

    void reload()
    {
        // Sets the head's fields to values unlike the defaults, so a field that gets lost between
        // record and tree shows up in the row.
        ZT_IXB_Device h = ixb_head(0, 5, "Flur", {ixb_module(2, "a"), ixb_module(9, "b"), ixb_module(3, "c", "1;2;")});
        h.m_str_options = "frei;text";
        h.m_comm_port_typ = 3;
        h.m_str_com_port = "ttyS1";
        h.m_timeout = 300;
        h.m_priority = 9;
        load({h});
        QCOMPARE(texts(top(0)), (QStringList{"ZT-XM00", "", "Flur", "0", "frei;text", "", "9", "5", "3", "ttyS1", "4", "300"}));
        QCOMPARE(children(top(0), col_pos), (QStringList{"1", "2", "3"}));
        // The first cell is empty because the head's code goes there, and the module's own code
        // stands in the second. Type 3, the options, position 3 and priority 0 follow.
        QCOMPARE(texts(top(0)->child(2)).mid(0, 7), (QStringList{"", "ZT-XM03", "c", "3", "1;2;", "3", "0"}));
        // Loading selects no row, so the editor has nothing to show and nothing to write back.
        QCOMPARE(ui()->m_stackedWidget->currentIndex(), int(CZT_HW_Settings_IXB::k_page_empty));
        // Comm type 3 stays until the head was shown and left.
        page()->hide();
        QCOMPARE(record().m_list_device[0].m_comm_port_typ, 3);
        QCOMPARE(record().m_list_device[0].m_str_options, QByteArray("frei;text"));
        page()->show();
        tree()->setCurrentItem(top(0));
        // A head with communication type 3 can't have the type changed in the editor, and the port
        // field is hidden for it.
        QVERIFY(!ui()->m_comboBox_comm_typ->isEnabled());
        QVERIFY(!ui()->m_lineEdit_comm_port->isVisibleTo(page()));
        // Moving to another row writes the head's editor fields into its cells. That is the moment
        // type 3 turns into 0, while the options, which the editor leaves alone, keep their text.
        tree()->setCurrentItem(top(0)->child(0));
        QCOMPARE(top(0)->text(col_comm_typ), QStringLiteral("0"));
        QCOMPARE(top(0)->text(col_options), QStringLiteral("frei;text"));
        // "Löschen" of the context menu leaves the mark; the record loses the row all the same.
        QVERIFY(!page()->is_modified());
        page()->delete_item(top(0)->child(1));
        QVERIFY(!page()->is_modified());
        // Deleting the middle row doesn't renumber the others, so a gap between 1 and 3 remains.
        QCOMPARE(children(top(0), col_pos), (QStringList{"1", "3"}));
        page()->hide();
        QCOMPARE(record().m_list_device[0].m_list_io.size(), 2);
        // The second stored module is the former third one, recognised by its options, so the
        // right row was deleted.
        QCOMPARE(record().m_list_device[0].m_list_io[1].m_str_options, QByteArray("1;2;"));
        QCOMPARE(record().m_list_device[0].m_comm_port_typ, 0);
    }

    void head_editor_rules()
    {
        // The CPU is stored with ID 9 and baud index 2 on purpose. The page has to replace both
        // with the fixed 1 and 7, which would go unnoticed if the record already held them.
        ZT_IXB_Device cpu = ixb_head(1, 9, "CPU");
        cpu.m_comm_baudrate = 2;
        load({ixb_head(0, 5, "A"), ixb_head(0, 6, "B"), cpu});
        tree()->setCurrentItem(top(0));
        QVERIFY(ui()->m_spinBox_cpu_id->isEnabled());
        // The cell follows the spin box at once, so it shows 0 for as long as the head stays
        // current.
        ui()->m_spinBox_cpu_id->setValue(0);
        QCOMPARE(top(0)->text(col_id), QStringLiteral("0"));
        QVERIFY(page()->is_modified());
        // Leaving the head is what replaces the ID 0, here with 2. The head now shown has to keep
        // its own 6, so the value written back mustn't reach the new row.
        tree()->setCurrentItem(top(1));
        QCOMPARE(top(0)->text(col_id), QStringLiteral("2"));
        QCOMPARE(top(1)->text(col_id), QStringLiteral("6"));
        QCOMPARE(ui()->m_spinBox_cpu_id->value(), 6);
        // The CPU: ID 1 and 115.200, both locked.
        tree()->setCurrentItem(top(2));
        QVERIFY(!ui()->m_spinBox_cpu_id->isEnabled());
        QVERIFY(!ui()->m_comboBox_baud->isEnabled());
        QCOMPARE(ui()->m_comboBox_baud->currentText(), QStringLiteral("115.200"));
        // Two ways into the row: the comment appears in its cell while typing, the timeout is
        // checked in the record after the page was hidden.
        ui()->m_spinBox_timeout->setValue(500);
        ui()->m_lineEdit_cpu_comment->setText(QStringLiteral("Haupt-CPU"));
        QCOMPARE(top(2)->text(col_comment), QStringLiteral("Haupt-CPU"));
        page()->hide();
        // Refers into the record's list, so it holds until the record is parsed again. Read after
        // hide(), when the tree has been stored.
        const ZT_IXB_Device &stored = record().m_list_device[2];
        QCOMPARE(stored.m_id, 1);
        QCOMPARE(stored.m_comm_baudrate, 7);
        QCOMPARE(stored.m_timeout, 500);
        QCOMPARE(record().m_list_device[0].m_id, 2);
    }

    // The order string separates heads with "|" and modules with ",", a head's name standing
    // before ":". Moves past either end change nothing, and a module stays under its head: b1
    // moved up doesn't go over to A.
    void moves_data()
    {
        QTest::addColumn<int>("head");
        QTest::addColumn<int>("module"); // -1: the head itself
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("order");
        QTest::newRow("first head up") << 0 << -1 << -1 << "A:a1,a2|B:b1";
        QTest::newRow("last head down") << 1 << -1 << 1 << "A:a1,a2|B:b1";
        QTest::newRow("head down") << 0 << -1 << 1 << "B:b1|A:a1,a2";
        QTest::newRow("first module up") << 0 << 0 << -1 << "A:a1,a2|B:b1";
        QTest::newRow("module down") << 0 << 0 << 1 << "A:a2,a1|B:b1";
        QTest::newRow("last module down stays") << 0 << 1 << 1 << "A:a1,a2|B:b1";
        QTest::newRow("only module") << 1 << 0 << -1 << "A:a1,a2|B:b1";
    }
    void moves()
    {
        QFETCH(int, head);
        QFETCH(int, module);
        QFETCH(int, step);
        QFETCH(QString, order);
        load({ixb_head(0, 2, "A", {ixb_module(2, "a1"), ixb_module(2, "a2")}), ixb_head(0, 3, "B", {ixb_module(2, "b1")})});
        // The pointer is kept over the click and compared with the current item afterwards. A move
        // therefore has to put the same item back in and select it, not create a new one.
        QTreeWidgetItem *item = module < 0 ? top(head) : top(head)->child(module);
        tree()->setCurrentItem(item);
        (step < 0 ? ui()->m_toolButton_up : ui()->m_toolButton_down)->click();
        QStringList got;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i)
            got << top(i)->text(col_comment) + QLatin1Char(':') + children(top(i), col_comment).join(QLatin1Char(','));
        QCOMPARE(got.join(QLatin1Char('|')), order);
        QCOMPARE(tree()->currentItem(), item);
    }

    // --- generation -------------------------------------------------------

    void layouts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("entries"); // first, then every change of kind, then the last
        // An entry reads number, name and data type. Types 4 and 5 both give a group called XM04,
        // and 24 and 25 one called XM25, so the group title doesn't tell which of the two types it
        // came from.
        QTest::newRow("coupler") << 0 << "DI: 1, N" << QStringList{"0:IN-0:1", "7:IN-7:1"};
        QTest::newRow("2") << 2 << "XM02: 1, N" << QStringList{"0:IN-0:1", "15:IN-15:1"};
        QTest::newRow("3") << 3 << "XM03: 1, N" << QStringList{"0:IN-0:17", "15:IN-15:17"};
        QTest::newRow("4") << 4 << "XM04: 1, N" << QStringList{"0:IN-0:17", "7:IN-7:17", "8:OUT-0:17", "11:OUT-3:17"};
        QTest::newRow("5") << 5 << "XM04: 1, N" << QStringList{"0:IN-0:17", "7:IN-7:17", "8:OUT-0:17", "11:OUT-3:17"};
        QTest::newRow("7") << 7 << "XM06: 1, N" << QStringList{"0:IN-0:1", "7:IN-7:1", "8:OUT-0:1", "11:OUT-3:1"};
        QTest::newRow("8") << 8 << "XM08: 1, N" << QStringList{"0:IN-0:17", "15:IN-15:17"};
        QTest::newRow("10") << 10 << "XM09: 1, N" << QStringList{"0:OUT-0:1", "7:OUT-7:1"};
        QTest::newRow("12") << 12 << "XM11: 1, N" << QStringList{"0:OUT-0:1", "5:OUT-5:1"};
        QTest::newRow("14") << 14 << "XM13: 1, N" << QStringList{"0:OUT-0:1", "7:OUT-7:1"};
        QTest::newRow("16") << 16 << "XM15: 1, N" << QStringList{"0:OUT-0:1", "7:OUT-7:1"};
        QTest::newRow("17") << 17 << "XM17: 1, N" << QStringList{"0:OUT-0:1", "15:OUT-15:1"};
        QTest::newRow("19") << 19 << "XM18: 1, N" << QStringList{"0:OUT-0:1", "7:OUT-7:1"};
        QTest::newRow("21") << 21 << "XM20: 1, N" << QStringList{"0:IN-0:17", "3:IN-3:17", "4:OUT-0:17", "7:OUT-3:17"};
        QTest::newRow("23") << 23 << "XM22: 1, N" << QStringList{"0:OUT-0:17", "7:OUT-7:17"};
        // Four kinds in one group: inputs 0 to 3 digital and 4 to 7 analogue, then two digital and
        // two analogue outputs. The names count from 0 again for each kind while the address
        // numbers run on.
        const QStringList mixed = {"0:DIG IN-0:1", "3:DIG IN-3:1", "4:ANALOG IN-0:17", "7:ANALOG IN-3:17",
                                   "8:DIG OUT-0:1", "9:DIG OUT-1:1", "10:ANALOG OUT-0:17", "11:ANALOG OUT-1:17"};
        QTest::newRow("24") << 24 << "XM25: 1, N" << mixed;
        QTest::newRow("25") << 25 << "XM25: 1, N" << mixed;
        QTest::newRow("27") << 27 << "XM26: 1, N" << QStringList{"0:OUT-0:1", "3:OUT-3:1"};
    }
    void layouts()
    {
        QFETCH(int, type);
        QFETCH(QString, group);
        QFETCH(QStringList, entries);
        // One page serves all rows and is never shown, because generate_variables() works without
        // a tree. What a row generates is cleared from the store by init().
        if (!m_gen_page)
            m_gen_page.reset(new CZT_HW_Settings_IXB(nullptr, &m_rig->host));
        // Cleared so that the mark checked at the end can only come from this row, as the page is
        // shared.
        m_gen_page->set_modified(false);
        // ID 4 leads to main group 2000 + 4 = 2004 and position 1 to middle group 1. The title
        // joins module, position and name, as in "XM02: 1, N".
        m_gen_page->generate_variables(type, 4, 1, QStringLiteral("N"));
        const ZT_Addr_MG *g = addresses().find_addr_mg(2004, 1);
        QVERIFY(g);
        QCOMPARE(QString::fromUtf8(g->m_str_name), group);
        // The qualifier is needed: the fetched column "group" hides the method of that name.
        const QStringList all = this->group(2004, 1);
        // The last entry's number gives the size: "11:OUT-3:17" means twelve addresses, 0 to 11.
        // Together with the gapless numbering checked below, the few listed entries are enough to
        // pin down where one kind ends and the next begins.
        const int last = entries.last().section(QLatin1Char(':'), 0, 0).toInt();
        QCOMPARE(all.size(), last + 1);
        for (const QString &e : entries)
            QVERIFY2(all.contains(e), qPrintable(e));
        for (int i = 0; i < all.size(); ++i)
            QCOMPARE(all[i].section(QLatin1Char(':'), 0, 0).toInt(), i);
        // A coupler gives the main group its own name. A module generated alone only has a general
        // name to give when the group is new.
        QCOMPARE(QString::fromUtf8(addresses().find_addr_hg(2004)->m_str_name),
                 type == 0 ? QStringLiteral("N") : QStringLiteral("tarnovalis IO"));
        QVERIFY(m_gen_page->is_modified());
    }

    void generate_run()
    {
        load_sample();
        ot::Box_Watcher boxes;
        // No: nothing at all, not even the positions.
        page()->generate(nullptr);
        QCOMPARE(boxes.texts, QStringList{QString::fromUtf8(
                                  "Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?")});
        QCOMPARE(addresses().hg_count(), 0);
        QCOMPARE(top(0)->text(col_pos), QString());
        // A single module first: its main group is new and keeps the new name.
        boxes.clear();
        boxes.answers = {QMessageBox::Yes};
        // Only this module's middle group appears: position 1 under coupler 7 makes 2007/1 with 16
        // addresses, and 2007/2 for its neighbour doesn't exist yet.
        page()->generate(top(0)->child(0));
        QCOMPARE(boxes.texts.last(), QStringLiteral("Variablen erfolgreich generiert"));
        QCOMPARE(QString::fromUtf8(addresses().find_addr_hg(2007)->m_str_name), QStringLiteral("tarnovalis IO"));
        QCOMPARE(QString::fromUtf8(addresses().find_addr_mg(2007, 1)->m_str_name),
                 QStringLiteral("XM02: 1, 16xIn digital 24V"));
        QCOMPARE(group(2007, 1).size(), 16);
        QVERIFY(!addresses().find_addr_mg(2007, 2));
        // Exactly one mark over both runs, so the refused one left the address list unmarked.
        QCOMPARE(m_rig->host.dock.modified_calls, QList<bool>{true});
        // A hand-added 17th address of the group stays; the generated ones come back fresh.
        ZT_Addr_Db own(2007, 1, 16, "eigene", 5);
        addresses().add_or_update_addr_db(own);
        // Changes a generated address in name, type and initial-read flag. The flag returns to 0
        // below, which shows that the address was made new and not merely renamed.
        ZT_Addr_Db changed(2007, 1, 0, "umbenannt", 9);
        changed.m_fread_init = 1;
        addresses().add_or_update_addr_db(changed);
        // The whole bus: the coupler at head position 0, its modules from 1.
        boxes.answers = {QMessageBox::Yes};
        ui()->m_pushButton_generate_address->click();
        // Generating the coupler itself replaces the general name left by the single-module run.
        QCOMPARE(QString::fromUtf8(addresses().find_addr_hg(2007)->m_str_name), QStringLiteral("Keller"));
        QCOMPARE(QString::fromUtf8(addresses().find_addr_mg(2007, 0)->m_str_name), QStringLiteral("DI: 0, Keller"));
        QCOMPARE(QString::fromUtf8(addresses().find_addr_mg(2007, 2)->m_str_name), QStringLiteral("XM04: 2, Analog"));
        // 16 generated addresses plus the hand-made one.
        QCOMPARE(group(2007, 1).size(), 17);
        QCOMPARE(group(2007, 1).first(), QStringLiteral("0:IN-0:1"));
        QCOMPARE(addresses().find_addr_db(2007, 1, 0)->m_fread_init, 0);
        QCOMPARE(group(2007, 1).last(), QStringLiteral("16:eigene:5"));
        // Type 4 has eight inputs at 0 to 7, so its first output is address 8 while its name
        // starts at 0.
        QCOMPARE(group(2007, 2).at(8), QStringLiteral("8:OUT-0:17"));
        // The CPU names its main group 2001 and creates no address.
        QCOMPARE(QString::fromUtf8(addresses().find_addr_hg(2001)->m_str_name), QStringLiteral("tarnovalis CPU"));
        QCOMPARE(addresses().find_addr_hg(2001)->mg_count(), 0);
        // The second head counts as position 1. The first run, answered with No, had left the head
        // positions empty.
        QCOMPARE(top(1)->text(col_pos), QStringLiteral("1"));
    }

    void coupler_shares_group()
    {
        // A coupler at head position 1 shares middle group 1 with its first
        // module, which is generated after it.
        load({ixb_head(1, 1, "CPU"), ixb_head(0, 3, "K", {ixb_module(26, "Relais")})});
        ot::Box_Watcher boxes;
        boxes.answers = {QMessageBox::Yes};
        page()->generate(top(1));
        QCOMPARE(QString::fromUtf8(addresses().find_addr_mg(2003, 1)->m_str_name), QStringLiteral("XM26: 1, Relais"));
        // The coupler writes eight inputs 0 to 7, then the module of type 26 writes its four
        // outputs over 0 to 3. The inputs 4 to 7 remain and the title is the module's, which fixes
        // the order: coupler first, modules after it.
        const QStringList g = group(2003, 1);
        QCOMPARE(g.size(), 8);
        QCOMPARE(g.mid(0, 4), (QStringList{"0:OUT-0:1", "1:OUT-1:1", "2:OUT-2:1", "3:OUT-3:1"}));
        QCOMPARE(g.mid(4), (QStringList{"4:IN-4:1", "5:IN-5:1", "6:IN-6:1", "7:IN-7:1"}));
    }

    // The controller's 350 while the question or the option dialog is open
    // rebuilds the tree: the command then does nothing.
    void reload_while_asked()
    {
        load_sample();
        // generate() and edit_options() don't return while their box is open. The timer still
        // fires in the event loop of that box, which is how the case can act in the middle of the
        // call.
        QTimer poll;
        int reloads = 0;
        connect(&poll, &QTimer::timeout, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (!w->isVisible())
                    continue;
                auto *box = qobject_cast<QMessageBox *>(w);
                auto *dlg = qobject_cast<CZT_HW_Settings_IXB_Dlg_Opt *>(w);
                if (!box && !dlg)
                    continue;
                // Stands in for the arrival of the controller's settings: the tree is rebuilt from
                // the record and the items passed to the open call are gone.
                page()->sync_settings(false);
                ++reloads;
                // Answered with Yes, or accepted, on purpose. If the command then does nothing,
                // that is due to the rebuilt tree and not to a refusal.
                if (box)
                    box->button(QMessageBox::Yes)->click();
                else
                    dlg->accept();
            }
        });
        poll.start(20);
        // The item handed in is deleted while the question is open, so generate() mustn't touch it
        // after the answer. That no main group appears shows the run was given up.
        page()->generate(top(0)->child(0));
        QCOMPARE(reloads, 1);
        QCOMPARE(addresses().hg_count(), 0);
        QVERIFY(!page()->edit_options(top(0)->child(1)));
        QCOMPARE(reloads, 2);
        // Looked up anew, since the item passed to edit_options() no longer exists.
        QCOMPARE(top(0)->child(1)->text(col_options), QString());

        // The module deleted while its options are asked for.
        poll.disconnect();
        // The first handler is disconnected but the timer runs on, so the new one takes over at
        // the next tick. This time a single row disappears instead of the whole tree.
        connect(&poll, &QTimer::timeout, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *dlg = qobject_cast<CZT_HW_Settings_IXB_Dlg_Opt *>(w); dlg && dlg->isVisible()) {
                    page()->delete_item(top(0)->child(1));
                    dlg->accept();
                }
        });
        // Counted before the call, which removes one module. The accepted dialog then finds no row
        // to write to and the call returns false.
        const int modules = top(0)->childCount();
        QVERIFY(!page()->edit_options(top(0)->child(1)));
        QCOMPARE(top(0)->childCount(), modules - 1);
    }

    // --- options ----------------------------------------------------------

    void option_boxes()
    {
        // Not the shared dialog: the state of a new one is what is checked here, and
        // fresh_options() has to reproduce it.
        CZT_HW_Settings_IXB_Dlg_Opt dlg(nullptr);
        QCOMPARE(dlg.boxes().size(), 66);
        // Each box by the label beside it, in table order.
        struct Range {
            // Box numbers run over all pages, and the label numbers start again for each range.
            // Box 13, for instance, is on page 20 and labelled "Universaleingang 2", from 1 + 13 -
            // 12.
            int first, last;
            int page;
            const char *label;
            int from;
        };
        const Range ranges[] = {{0, 7, 4, "Universaleingang %1", 1}, {8, 11, 4, "Ausgang %1", 1},
                                {12, 15, 20, "Universaleingang %1", 1}, {16, 19, 20, "Ausgang %1", 1},
                                {20, 27, 22, "Ausgang %1", 1}, {28, 43, 3, "Universaleingang %1", 1},
                                {44, 59, 8, "Universaleingang %1", 1}, {60, 63, 24, "Universaleingang %1", 1},
                                {64, 65, 24, "Ausgang %1", 1}};
        QStackedWidget *stack = dlg.form()->m_stackedWidget;
        QCOMPARE(stack->count(), 28);
        QCOMPARE(stack->currentIndex(), 8);
        const QList<QLabel *> labels = dlg.findChildren<QLabel *>();
        for (const Range &r : ranges) {
            for (int i = r.first; i <= r.last; ++i) {
                QComboBox *box = dlg.boxes()[i];
                QVERIFY(box);
                QCOMPARE(box->parentWidget(), stack->widget(r.page));
                QString text;
                // The label is found through its buddy, so a box tied to the wrong label is
                // noticed even if the texts on the page are complete.
                for (QLabel *l : labels)
                    if (l->buddy() == box)
                        text = l->text();
                QCOMPARE(text, QString::fromLatin1(r.label).arg(r.from + i - r.first));
            }
        }
        for (QComboBox *box : dlg.boxes())
            QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(dlg.pwm_box()->currentIndex(), 0);
        QCOMPARE(dlg.period_box()->value(), 100);
        QCOMPARE(dlg.type(), 0);
        // Before set_options() the type is 0, a coupler, which has no options to write.
        QCOMPARE(dlg.get_options(), QString());
        // The boxes of types 3 and 8 offer different lists, 10 entries against 11, so a code valid
        // in one may be unknown in the other. The fallbacks in options_data() depend on that.
        QCOMPARE(dlg.boxes()[28]->count(), 10);
        QCOMPARE(dlg.boxes()[44]->count(), 11);
        QCOMPARE(dlg.boxes()[44]->itemText(0), QString::fromUtf8("Widerstand 0…6.553,5"));
        QCOMPARE(dlg.boxes()[8]->itemText(2), QStringLiteral("0-100%"));
        QCOMPARE(dlg.boxes()[12]->itemText(0), QStringLiteral("0-20000uA"));
        QCOMPARE(dlg.pwm_box()->itemText(1), QStringLiteral("PWM Dimmen"));
        // These limits are what turns a stored period of 50 into 100 and one of 60000 into 48000.
        QCOMPARE(dlg.period_box()->minimum(), 100);
        QCOMPARE(dlg.period_box()->maximum(), 48000);
        QCOMPARE(dlg.period_box()->suffix(), QStringLiteral(" ms"));
    }

    void options_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // Empty options give the type's defaults, one field per box. The default isn't the same
        // everywhere: type 8 starts with 1 in its fields, while 18 and 19 have a mode and a period
        // of 100.
        QTest::newRow("3 empty") << 3 << "" << repeat("0;", 16);
        QTest::newRow("4 empty") << 4 << "" << repeat("0;", 12);
        QTest::newRow("5 empty") << 5 << "" << repeat("0;", 12);
        QTest::newRow("8 empty") << 8 << "" << repeat("1;", 16);
        QTest::newRow("18 empty") << 18 << "" << "0;100;";
        QTest::newRow("19 empty") << 19 << "" << "0;100;";
        for (int t = 20; t <= 23; ++t)
            QTest::addRow("%d empty", t) << t << "" << repeat("0;", 8);
        QTest::newRow("24 empty") << 24 << "" << repeat("0;", 6);
        QTest::newRow("25 empty") << 25 << "" << repeat("0;", 6);
        // Too few fields discard the whole string: the 9s are lost and the defaults come out. Too
        // many are cut instead, so the next row keeps its sixteen 17s and drops the 4.
        QTest::newRow("3 with 15 fields") << 3 << repeat("9;", 15) << repeat("0;", 16);
        QTest::newRow("8 with 17 fields") << 8 << repeat("17;", 16) + "4;" << repeat("17;", 16);
        // Inputs store a code, not a list index. A code the list doesn't know becomes 3, here for
        // 2 in type 3 and below for 0 in type 8, while the other fields keep theirs.
        QTest::newRow("3 code 2") << 3 << "2;" + repeat("99;", 15) << "3;" + repeat("99;", 15);
        QTest::newRow("8 code 0") << 8 << "0;" + repeat("16;", 15) << "3;" + repeat("16;", 15);
        // Text that is no number counts as 0. Type 3 knows code 0 and keeps it, but type 8 doesn't
        // and falls back to 3.
        QTest::newRow("3 no number") << 3 << "x;" + repeat("11;", 15) << "0;" + repeat("11;", 15);
        QTest::newRow("8 no number") << 8 << "x;" + repeat("9;", 15) << "3;" + repeat("9;", 15);
        // Eight input codes followed by four output indexes, all valid, so the string comes back
        // unchanged.
        QTest::newRow("4 kept") << 4 << "1;3;4;5;6;9;10;11;0;1;2;1;" << "1;3;4;5;6;9;10;11;0;1;2;1;";
        // Outputs store the index itself. One outside the list, above or below, leaves the box
        // without a selection and is written back as -1 instead of a default.
        QTest::newRow("22 index 3") << 22 << "3;" + repeat("2;", 7) << "-1;" + repeat("2;", 7);
        QTest::newRow("22 index -2") << 22 << "-2;" + repeat("1;", 7) << "-1;" + repeat("1;", 7);
        QTest::newRow("20 index 5") << 20 << "0;1;2;5;0;1;2;0;" << "0;1;2;-1;0;1;2;0;";
        QTest::newRow("18 pwm 2") << 18 << "2;200;" << "-1;200;";
        QTest::newRow("20 current") << 20 << "2;1;0;2;1;1;2;0;" << "2;1;0;2;1;1;2;0;";
        QTest::newRow("18 period 50") << 18 << "1;50;" << "1;100;";
        QTest::newRow("18 period 60000") << 18 << "0;60000;" << "0;48000;";
        // Four input codes and two output indexes, the layout of the mixed modules.
        QTest::newRow("24 example") << 24 << "3;3;99;0;1;2;" << "3;3;99;0;1;2;";
        // Types without parameters give an empty string whatever was stored, so old text doesn't
        // survive a pass through the dialog.
        QTest::newRow("2 none") << 2 << "1;2;" << "";
        QTest::newRow("26 none") << 26 << "5;" << "";
        QTest::newRow("1 blank") << 1 << "1;" << "";
        QTest::newRow("9 blank") << 9 << "" << "";
        QTest::newRow("40 unknown") << 40 << "1;" << "";
    }
    void options()
    {
        QFETCH(int, type);
        QFETCH(QString, in);
        QFETCH(QString, out);
        CZT_HW_Settings_IXB_Dlg_Opt &dlg = fresh_options();
        // Setting and reading back with no input between shows what merely opening and accepting
        // the dialog does to stored options.
        dlg.set_options(type, in);
        QCOMPARE(dlg.get_options(), out);
    }

    void option_pages_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("notice");
        const QString none = QString::fromUtf8("Für dieses IO Modul sind keine Parameter vorhanden");
        QTest::newRow("3") << 3 << 3 << "Parameter: ZT-XM03" << "16xIn analog universal" << "";
        // Type 5 uses the page of type 4, so the page index isn't always the type, while title and
        // caption still name type 5.
        QTest::newRow("5") << 5 << 4 << "Parameter: ZT-XM05" << QString::fromUtf8("8xIn analog universal, 4xOut analog  0-10V (Handb.)") << "";
        QTest::newRow("2") << 2 << 2 << "Parameter: ZT-XM02" << "16xIn digital 24V" << none;
        QTest::newRow("26") << 26 << 26 << "Parameter: ZT-XM26" << "4xOut digital Relais" << none;
        QTest::newRow("1") << 1 << 1 << "Parameter: ZT-Q47" << "tarnovalis CPU" << "";
        QTest::newRow("40") << 40 << 8 << "Parameter: Unbekannt" << "Unbekannt" << "";
    }
    void option_pages()
    {
        QFETCH(int, type);
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QString, caption);
        QFETCH(QString, notice);
        CZT_HW_Settings_IXB_Dlg_Opt &dlg = fresh_options();
        // The single field is no valid string for most of these types; page, title and caption
        // have to be right regardless.
        dlg.set_options(type, QStringLiteral("2;"));
        QCOMPARE(dlg.form()->m_stackedWidget->currentIndex(), page);
        QCOMPARE(dlg.windowTitle(), title);
        QCOMPARE(dlg.form()->m_label_caption->text(), caption);
        QString shown;
        // Labels beside a box have that box as their buddy, so one without a buddy is the notice.
        // The search is limited to the current page, because others carry the notice too, and the
        // text stays empty where there is none.
        for (QLabel *l : dlg.form()->m_stackedWidget->currentWidget()->findChildren<QLabel *>())
            if (!l->buddy())
                shown = l->text();
        QCOMPARE(shown, notice);
    }

    void sensor_fallback_shown()
    {
        CZT_HW_Settings_IXB_Dlg_Opt dlg(nullptr);
        dlg.set_options(3, "2;" + repeat("0;", 15));
        // Box 28 is the first input of type 3. The unknown code 2 is shown as the entry of code 3,
        // so the user sees what would be written back.
        QCOMPARE(dlg.boxes()[28]->currentText(), QString::fromUtf8("PT1000 [0,1°C]"));
        dlg.set_options(22, "3;" + repeat("0;", 7));
        // Box 20 is the first output of type 22; the index 3 is past its list, and the box shows
        // nothing.
        QCOMPARE(dlg.boxes()[20]->currentIndex(), -1);
        QCOMPARE(dlg.boxes()[20]->currentText(), QString());
        dlg.set_options(18, "1;50;");
        QCOMPARE(dlg.period_box()->value(), 100);
    }

    void parameter_entry()
    {
        load({ixb_head(0, 2, "K", {ixb_module(24, "M", "0;0;0;0;0;0;")})});
        tree()->setCurrentItem(top(0)->child(0));
        ot::Box_Watcher boxes;
        QString seen;
        // Called while edit_options() waits for its dialog. Returning false leaves a window that
        // isn't the option dialog to the watcher's usual handling.
        boxes.dialog_handler = [&](QWidget *w) {
            auto *dlg = qobject_cast<CZT_HW_Settings_IXB_Dlg_Opt *>(w);
            if (!dlg)
                return false;
            seen = dlg->windowTitle();
            // Box 60 is the first input of type 24 and box 65 its second output. Entry 2 of the
            // input list has code 3, so the first field becomes 3, while the output stores its
            // index 2 as it is.
            dlg->boxes()[60]->setCurrentIndex(2); // PT1000
            dlg->boxes()[65]->setCurrentIndex(2); // 0-100%
            dlg->accept();
            return true;
        };
        QVERIFY(page()->edit_options(top(0)->child(0)));
        QCOMPARE(seen, QStringLiteral("Parameter: ZT-XM24"));
        QCOMPARE(top(0)->child(0)->text(col_options), QStringLiteral("3;0;0;0;0;2;"));
        // Stored and sent at once.
        QCOMPARE(record().m_list_device[0].m_list_io[0].m_str_options, QByteArray("3;0;0;0;0;2;"));
        QVERIFY(m_rig->settle());
        // Accepting sends the settings without the page being left first.
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{350, 351}));
        // Cancel changes nothing.
        boxes.dialog_handler = [](QWidget *w) {
            auto *dlg = qobject_cast<CZT_HW_Settings_IXB_Dlg_Opt *>(w);
            if (dlg)
                dlg->reject();
            return dlg != nullptr;
        };
        QVERIFY(!page()->edit_options(top(0)->child(0)));
        QCOMPARE(top(0)->child(0)->text(col_options), QStringLiteral("3;0;0;0;0;2;"));
    }

    void context_menu()
    {
        load_sample();
        QMenu menu;
        // The menu has the same entries for both kinds of row and only switches them. A head can
        // have its bus read but has no parameters; for a module it is the other way round.
        page()->fill_context_menu(&menu, top(0));
        QStringList entries;
        for (QAction *a : menu.actions())
            entries << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isEnabled() ? "" : " (off)"));
        QCOMPARE(entries, (QStringList{"Variablen generieren", "Parameter (off)", "Buskonfiguration auslesen", "-",
                                       QString::fromUtf8("Löschen")}));
        QMenu module_menu;
        page()->fill_context_menu(&module_menu, top(0)->child(0));
        // The indexes follow the order checked above: 1 is "Parameter" and 2 the read-back.
        QVERIFY(module_menu.actions()[1]->isEnabled());
        QVERIFY(!module_menu.actions()[2]->isEnabled());
    }

    // --- read-back --------------------------------------------------------

    void list_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("rows"); // code, name, version, ticked
        // A reply lists number and version per module. The number isn't the type and has to be
        // translated: 12 becomes type 2 and 170 type 6.
        QTest::newRow("two") << "12:1.03;170:2.0"
                             << QStringList{"ZT-XM02|16xIn digital 24V|1.03|1",
                                            "ZT-XM06|8xIn digital 24V, 4xOut digital Relais|2.0|1"};
        // An entry without a colon ends the list, so the 45 behind it isn't shown although it has
        // the right form.
        QTest::newRow("malformed ends") << "12:1.0;x;45:2.1" << QStringList{"ZT-XM02|16xIn digital 24V|1.0|1"};
        // Empty entries are skipped and don't end the list. 20 and 29 become the neighbouring
        // types 9 and 10.
        QTest::newRow("ranges") << ";20:a;;29:b;" << QStringList{"ZT-XM09|8xOut digital Relais|a|1",
                                                                 QString::fromUtf8("ZT-XM10|8xOut digital Relais Schließer (Handb.)|b|1")};
        QTest::newRow("unknown") << "110:1.0;0:2" << QStringList{"Unbekannt|Unbekannt|1.0|1", "Unbekannt|Unbekannt|2|1"};
    }
    void list()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, rows);
        CZT_HW_Settings_IXB_Dlg_IO_List dlg(nullptr);
        dlg.set_module_list(reply);
        QStringList got;
        QVector<int> types;
        for (int i = 0; i < dlg.tree()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = dlg.tree()->topLevelItem(i);
            got << QStringList{item->text(0), item->text(1), item->text(2),
                               item->checkState(0) == Qt::Checked ? "1" : "0"}
                       .join(QLatin1Char('|'));
            // An unknown module is taken like any other.
            QVERIFY(item->flags() & Qt::ItemIsUserCheckable);
            // The item's own type number carries the module type. It is what ends up in
            // selected_types, so it is collected here for the comparison.
            types << item->type();
        }
        QCOMPARE(got, rows);
        // Shown first, so that the button has its place and the mouse click reaches it.
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_take_all")), Qt::LeftButton);
        QCOMPARE(dlg.selected_types, types);
    }

    void read_back_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("on_head"); // the head current when the list is taken, else its module
        QTest::addColumn<int>("answer");   // to the question about existing modules
        QTest::addColumn<QStringList>("modules"); // column "IO" of the head's modules afterwards
        QTest::addColumn<QStringList>("types");   // their column "Typ"
        QTest::addColumn<QList<int>>("stored");   // their types in the record once the page is left
        QTest::addColumn<QStringList>("boxes");
        const QStringList question{"Vorhandene IO Module vorher löschen"};
        const QStringList none{"Keine IO Erweiterungen gefunden"};
        // The answer Yes removes both old modules before the two from the list are added.
        QTest::newRow("taken, old deleted") << QByteArray("12:1.03;170:2.0") << true << int(QMessageBox::Yes)
                                            << QStringList{"ZT-XM02", "ZT-XM06"} << QStringList{"2", "6"}
                                            << QList<int>{2, 6} << question;
        QTest::newRow("taken behind the old")
            << QByteArray("12:1.03;170:2.0") << true << int(QMessageBox::No)
            << QStringList{"ZT-XM02", "ZT-XM04", "ZT-XM02", "ZT-XM06"} << QStringList{"2", "4", "2", "6"}
            << QList<int>{2, 4, 2, 6} << question;
        // The tree shows -1 as the type of an unknown module, but the record holds 0 once the page
        // is left.
        QTest::newRow("unknown taken") << QByteArray("110:1.0") << true << int(QMessageBox::No)
                                       << QStringList{"ZT-XM02", "ZT-XM04", "Unbekannt"} << QStringList{"2", "4", "-1"}
                                       << QList<int>{2, 4, 0} << question;
        // The module row stays current while the list is taken. As it isn't a head, nothing is
        // added and no question about old modules appears.
        QTest::newRow("module still current") << QByteArray("12:1.03") << false << int(QMessageBox::Yes)
                                              << QStringList{"ZT-XM02", "ZT-XM04"} << QStringList{"2", "4"}
                                              << QList<int>{2, 4} << QStringList();
        // A reply that holds separators alone counts as no modules: the message appears in place
        // of the list, as for the empty reply.
        QTest::newRow("separators only") << QByteArray(";;") << true << int(QMessageBox::No)
                                         << QStringList{"ZT-XM02", "ZT-XM04"} << QStringList{"2", "4"}
                                         << QList<int>{2, 4} << none;
        QTest::newRow("empty") << QByteArray() << true << int(QMessageBox::No) << QStringList{"ZT-XM02", "ZT-XM04"}
                               << QStringList{"2", "4"} << QList<int>{2, 4} << none;
    }
    void read_back()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, on_head);
        QFETCH(int, answer);
        QFETCH(QStringList, modules);
        QFETCH(QStringList, types);
        QFETCH(QList<int>, stored);
        QFETCH(QStringList, boxes);
        load_sample();
        tree()->setCurrentItem(top(0)->child(1));
        // An edit left unstored on purpose. The request has to store and send it before asking the
        // controller, which the 33 in the record and the order of the sent messages confirm.
        ui()->m_spinBox_io_priority->setValue(33);
        QVERIFY(page()->is_modified());
        // Asked with the module or with its head current: the head's ID goes out.
        if (on_head)
            QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualItemRect(top(0)).center());
        QCOMPARE(tree()->currentItem(), on_head ? top(0) : top(0)->child(1));
        // The fake answers message 354 with 355. The empty row gets a reply without a single byte,
        // which isn't passed through text().
        m_rig->fake.on_message(354, 355, reply.isEmpty() ? QByteArray() : tt::Fake_Controller::text(reply), true);
        ot::Box_Watcher watch;
        watch.answers = {QMessageBox::StandardButton(answer)};
        QStringList versions;
        int dialogs = 0;
        watch.dialog_handler = [&](QWidget *w) {
            auto *dlg = qobject_cast<CZT_HW_Settings_IXB_Dlg_IO_List *>(w);
            if (!dlg)
                return false;
            for (int i = 0; i < dlg->tree()->topLevelItemCount(); ++i)
                versions << dlg->tree()->topLevelItem(i)->text(2);
            ++dialogs;
            // Clicked from the event loop: the question that follows needs
            // the watcher's next turn.
            QPushButton *take = dlg->findChild<QPushButton *>(QStringLiteral("m_pushButton_take_all"));
            QMetaObject::invokeMethod(take, [take] { QTest::mouseClick(take, Qt::LeftButton); }, Qt::QueuedConnection);
            return true;
        };
        QTest::mouseClick(ui()->m_toolButton_read_bus_config, Qt::LeftButton);
        QVERIFY(m_rig->settle());
        // The list opens only after the reply has been handled, hence the waiting comparison. With
        // nothing to list there is the message and no dialog.
        QTRY_COMPARE(dialogs, boxes.contains(QStringLiteral("Keine IO Erweiterungen gefunden")) ? 0 : 1);
        QTRY_COMPARE(watch.texts, boxes);
        // Storing the edit sends 350 and 351 and has to come first; the request follows as 354.
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{350, 351, 354}));
        QByteArray asked;
        for (const tt::Fake_Message &m : m_rig->fake.received())
            if (m.id() == 354)
                asked = m.payload;
        // The coupler's ID as text: the digit 7 and a closing zero byte, two bytes in all.
        QCOMPARE(asked, QByteArray("7", 2));
        QCOMPARE(record().m_list_device[0].m_list_io[1].m_priority, 33);
        QTRY_COMPARE(children(top(0), col_io), modules);
        if (on_head && answer == QMessageBox::Yes)
            QCOMPARE(versions, (QStringList{"1.03", "2.0"}));
        QCOMPARE(children(top(0), col_typ), types);
        // Added modules continue the numbering, so the last position equals the count, with or
        // without the old ones.
        QCOMPARE(children(top(0), col_pos).last(), QString::number(modules.size()));
        QVERIFY(m_rig->leave(page()));
        QList<int> in_record;
        for (const ZT_IXB_Module &m : record().m_list_device[0].m_list_io)
            in_record << m.m_typ;
        QCOMPARE(in_record, stored);
    }

    void read_back_rules()
    {
        load_sample();
        ot::Box_Watcher watch;
        int dialogs = 0;
        int closed = 0;
        // Captured by reference, so the case can switch the same handler from taking the list to
        // cancelling it.
        bool take = true;
        watch.dialog_handler = [&](QWidget *w) {
            auto *dlg = qobject_cast<CZT_HW_Settings_IXB_Dlg_IO_List *>(w);
            if (!dlg)
                return false;
            ++dialogs;
            // Counted when done: the next step may change the current row.
            QObject::connect(dlg, &QDialog::finished, dlg, [&closed] { ++closed; });
            QPushButton *button = dlg->findChild<QPushButton *>(
                take ? QStringLiteral("m_pushButton_take_all") : QStringLiteral("m_pushButton_cancel"));
            QMetaObject::invokeMethod(button, [button] { QTest::mouseClick(button, Qt::LeftButton); },
                                      Qt::QueuedConnection);
            return true;
        };
        // Replies nobody asked for are offered too, and land under the current head.
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualItemRect(top(1)).center());
        QCOMPARE(tree()->currentItem(), top(1));
        QVERIFY(m_rig->receive(355, tt::Fake_Controller::text("12:1.0")));
        QTRY_COMPARE(closed, 1);
        // The CPU has no modules yet, so they are added without the question about deleting old
        // ones.
        QTRY_COMPARE(children(top(1), col_io), QStringList{"ZT-XM02"});
        QCOMPARE(watch.texts, QStringList());
        QVERIFY(m_rig->receive(356));
        QTRY_COMPARE(watch.texts, QStringList{"Fehler beim Lesen der IO Konfiguration"});
        QCOMPARE(watch.titles, QStringList{"tarnovalis"});
        // Also while the page is hidden.
        page()->hide();
        // Emptied so that the text found next belongs to the second error and isn't the one
        // already seen.
        watch.clear();
        QVERIFY(m_rig->receive(356));
        QTRY_COMPARE(watch.texts, QStringList{"Fehler beim Lesen der IO Konfiguration"});
        page()->show();
        // No row chosen.
        watch.clear();
        tree()->setCurrentItem(nullptr);
        QTest::mouseClick(ui()->m_toolButton_read_bus_config, Qt::LeftButton);
        QCOMPARE(watch.texts, QStringList{QString::fromUtf8("Wählen Sie zuerst eine CPU oder klicken Sie mit der "
                                                            "rechten Maustaste auf die CPU und wählen dann auslesen "
                                                            "auf dem Menü.")});
        // No current row when the list is taken: nothing added.
        closed = 0;
        QVERIFY(m_rig->receive(355, tt::Fake_Controller::text("12:1.0")));
        QTRY_COMPARE(closed, 1);
        // Two modules of the coupler and the one the CPU got above: the list without a target row
        // added none.
        QCOMPARE(top(0)->childCount() + top(1)->childCount(), 3);
        // Cancelled: nothing added.
        take = false;
        tree()->setCurrentItem(top(1));
        QVERIFY(m_rig->receive(355, tt::Fake_Controller::text("12:1.0")));
        // The counter was reset before the previous list, so this cancelled one is the second to
        // close.
        QTRY_COMPARE(closed, 2);
        QCOMPARE(top(1)->childCount(), 1);
        // Offline: the box, nothing sent.
        m_rig->disconnect_client();
        // Cleared after the connection was cut, so anything found afterwards would come from the
        // refused request.
        m_rig->fake.clear_received();
        watch.clear();
        QVERIFY(!page()->request_bus_config(top(0)));
        QCOMPARE(watch.texts, QStringList{"Keine Verbindung zur Steuerung"});
        QVERIFY(m_rig->fake.received().isEmpty());
    }

    void reply_to_current_head()
    {
        load_sample();
        ot::Box_Watcher watch;
        watch.dialog_handler = [&](QWidget *w) {
            auto *dlg = qobject_cast<CZT_HW_Settings_IXB_Dlg_IO_List *>(w);
            if (!dlg)
                return false;
            QPushButton *take = dlg->findChild<QPushButton *>(QStringLiteral("m_pushButton_take_all"));
            QMetaObject::invokeMethod(take, [take] { QTest::mouseClick(take, Qt::LeftButton); }, Qt::QueuedConnection);
            return true;
        };
        // Asked for the CPU, another head current when the list is taken: the modules go there.
        QVERIFY(page()->request_bus_config(top(1)));
        tree()->setCurrentItem(top(0));
        watch.answers = {QMessageBox::No};
        // 170 stands for type 6 and 26 for type 10. With the answer No they follow the coupler's
        // own two modules, although the request was made for the CPU.
        QVERIFY(m_rig->receive(355, tt::Fake_Controller::text("170:2.0;26:1.0")));
        QTRY_COMPARE(children(top(0), col_io), (QStringList{"ZT-XM02", "ZT-XM04", "ZT-XM06", "ZT-XM10"}));
        QCOMPARE(top(1)->childCount(), 0);
        QCOMPARE(watch.texts, QStringList{"Vorhandene IO Module vorher löschen"});
        QVERIFY(page()->is_modified());
        // Old modules deleted under a current head: the head's unstored
        // editor fields survive.
        tree()->setCurrentItem(top(0));
        ui()->m_spinBox_timeout->setValue(777);
        watch.answers = {QMessageBox::Yes};
        QVERIFY(page()->request_bus_config(top(0)));
        QVERIFY(m_rig->receive(355, tt::Fake_Controller::text("12:1.0")));
        // The request before this reply stored the four modules collected so far; the answer Yes
        // then replaced them in the tree alone.
        QTRY_COMPARE(children(top(0), col_io), QStringList{"ZT-XM02"});
        QCOMPARE(top(0)->text(col_timeout), QStringLiteral("777"));
        // The remove button marks the page.
        page()->sync_settings(false);
        tree()->setCurrentItem(top(0)->child(0));
        QVERIFY(!page()->is_modified());
        ui()->m_toolButton_remove->click();
        QVERIFY(page()->is_modified());
        // sync_settings(false) rebuilt the tree from the record, where the four modules stored by
        // the last request still stood. Removing the first leaves these three.
        QCOMPARE(children(top(0), col_io), (QStringList{"ZT-XM04", "ZT-XM06", "ZT-XM10"}));
    }

    void record_cycle()
    {
        load_sample();
        tree()->setCurrentItem(top(0)->child(0));
        ui()->m_lineEdit_io_comment->setText(QStringLiteral("Eingänge"));
        // Hiding stores the edited comment, although its row was never left, and sends the change.
        page()->hide();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{350, 351}));
        QCOMPARE(record().m_list_device[0].m_list_io[0].m_str_comment, QByteArray("Eingänge"));
        // Unchanged: nothing sent.
        m_rig->fake.clear_received();
        // Showing fills the tree and the editor, which mustn't count as a change, or each visit to
        // the page would send the settings again.
        page()->show();
        page()->hide();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), QList<quint32>());
        // The controller's 350 rebuilds the tree.
        page()->show();
        ZT_Settings_IXB r;
        r.m_use_it = 0;
        r.m_list_device = {ixb_head(0, 9, "vom Controller")};
        // The page is open and takes over the controller's record at once: one head instead of
        // two, the frame disabled because use is off, and no mark, since this isn't the user's
        // change.
        QVERIFY(m_rig->receive(350, tt::Fake_Controller::text(r.serialize())));
        QCOMPARE(tree()->topLevelItemCount(), 1);
        QCOMPARE(top(0)->text(col_comment), QStringLiteral("vom Controller"));
        QVERIFY(!ui()->m_frame_bg->isEnabled());
        QVERIFY(!page()->is_modified());
    }

    void shots()
    {
        for (const QString lang : {"de", "en", "ru"}) {
            // Lives for one turn of the loop, so a language is given back before the next is set.
            tt::Scoped_Language language(lang);
            QVERIFY(language.ok());
            // A page of its own and not the one from page(), whose name it hides here: the widgets
            // have to be built after the language is set.
            CZT_HW_Settings_IXB page(nullptr, &m_rig->host);
            ZT_Settings_IXB r;
            r.m_use_it = 1;
            r.m_list_device = {ixb_head(1, 1, "tarnovalis CPU", {ixb_module(2, "Eingänge EG"), ixb_module(4, "Heizung")}),
                               ixb_head(0, 2, "Busankoppler Keller",
                                        {ixb_module(24, "Lüftung"), ixb_module(18, "Licht"), ixb_module(8, "Fühler")})};
            record().set_text(r.serialize());
            record().parse();
            page.resize(921, 682);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            page.tree()->expandAll();
            // Lets the expanded tree be laid out before rows are selected and the picture is
            // taken.
            QCoreApplication::processEvents();
            page.tree()->setCurrentItem(page.tree()->topLevelItem(1));
            QVERIFY(ot::screenshot(&page, QStringLiteral("ixb/ixb_head_%1").arg(lang)));
            page.tree()->setCurrentItem(page.tree()->topLevelItem(0)->child(1));
            QVERIFY(ot::screenshot(&page, QStringLiteral("ixb/ixb_module_%1").arg(lang)));
            CZT_HW_Settings_IXB_Dlg_Opt dlg(&page);
            dlg.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dlg));
            for (int type : {3, 4, 8, 18, 20, 22, 24, 2}) {
                // Six fields suit type 24. For type 3 they are too few, so its boxes show the
                // defaults; type 2 comes last and shows the notice that there are no parameters.
                dlg.set_options(type, QStringLiteral("3;3;99;0;1;2;"));
                QVERIFY(ot::screenshot(&dlg, QStringLiteral("ixb/ixb_options_%1_%2").arg(type).arg(lang)));
            }
            dlg.hide();
            CZT_HW_Settings_IXB_Dlg_IO_List list(&page);
            // The 110 at the end adds an unknown module, so its fallback text is in the picture
            // too.
            list.set_module_list(QStringLiteral("12:1.03;170:2.0;92:1.1;110:0.9"));
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            QVERIFY(ot::screenshot(&list, QStringLiteral("ixb/ixb_list_%1").arg(lang)));
            page.hide();
        }
    }
};

TARNO_TEST_MAIN(Tst_IXB)
#include "tst_ixb.moc"
