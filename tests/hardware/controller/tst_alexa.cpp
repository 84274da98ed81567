// The voice-assistant page against the fake controller: device IDs, devices
// built from dropped EIS 1 and EIS 6 addresses with the drop's refusals,
// moves, copy and paste, removal, the click into the dock and the record
// cycle (370, 371).
#include <QCheckBox>
#include <QFrame>
#include <QToolButton>
#include <QtTest>

#include "address/zt_dlg_dock_address_item.h"
#include "hardware/controller/zt_hw_settings_alexa.h"
#include "hardware/tree/zt_hardware_main_form.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"
#include "alexa_test_support.h"

using Device = ZT_Settings_Alexa::Device;
using Page = CZT_HW_Settings_Alexa;

namespace {

// Shown when the addresses would number more than two, counting those the device already has:
// three dropped at once, or two dropped onto a device holding one. It ends in the same sentence as
// the next text, so the tests compare whole texts to tell the two refusals apart.
const QString k_too_many = QStringLiteral(
    "Zu viele Adressen ausgewählt.\nEs dürfen maximal eine EIS1 und eine EIS6 Adresse mit einem Gerät verknüpft sein.");
const QString k_one_of_a_type =
    QStringLiteral("Es dürfen maximal eine EIS1 und eine EIS6 Adresse mit einem Gerät verknüpft sein.");
// Expected for an address of another type, here 3/1/4 with type 5; such a drop leaves the device
// without a new row.
const QString k_wrong_type = QStringLiteral("Es dürfen nur EIS1 und EIS6 Adressen mit einem Gerät verknüpft werden.");

// Dock that notes each address the page asks it to select, so a test can check a click in the
// page's tree without a real address dock behind it.
class Recording_Dock : public HW_Test_Dock {
public:
    // Keeps the request as text, for example 3/1/2, in the order of the calls. The null result
    // means that no dock row was found, so the page has to cope with that answer.
    QTreeWidgetItem *select_address(int hg, int mg, int ug) override
    {
        selects.append(format_addr_text(hg, mg, ug));
        return nullptr;
    }
    QList<QByteArray> selects;
};

class Alexa_Host : public HW_Test_Host {
public:
    // Gives the page the recording dock, so both the drop source and the selections end up in an
    // object the test can read.
    ZT_Address_Dock *address_dock() override { return &rdock; }
    // Held by value, so it lives as long as the host; the page has to be destroyed before it.
    Recording_Dock rdock;
};

Device device(const char *name, const char *id, const QList<ZT_Addr> &addrs = {})
{
    return alexa_device(name, id, addrs);
}

} // namespace

// Each test gets its own rig, host and page from init(). Tests that need devices fill the record
// first and then call show_clean(), which builds a second page from it.
class Tst_Alexa : public QObject {
    Q_OBJECT

    std::unique_ptr<HW_Test_Rig> m_rig;
    // Declared after the rig because the host keeps pointers into it, and before the page because
    // the page keeps a pointer to the host. Members are destroyed in reverse, so the users go
    // first.
    std::unique_ptr<Alexa_Host> m_host;
    std::unique_ptr<Page> m_page;

    // A live reference into the rig's store: what a test writes here is what the page loads when
    // it is next shown, and what the page stores on hiding can be read here.
    ZT_Settings_Alexa &record() const { return m_rig->store.m_settings_alexa; }
    QTreeWidget *tree() const { return m_page->tree(); }
    QTreeWidget *dock_tree() const { return &m_host->rdock.tree; }
    QToolButton *button(const char *name) { return m_page->findChild<QToolButton *>(QLatin1String(name)); }
    QTreeWidgetItem *top(int i) const { return tree()->topLevelItem(i); }
    // Brings a page up from the current record and then empties the logs, so that later checks see
    // just the messages and change marks the test itself causes. It returns nothing because
    // QVERIFY leaves a function with a plain return.
    void show_clean()
    {
        record().m_use_it = 1;
        // The form makes the page on first show, from the record it holds.
        m_page.reset(new Page(nullptr, m_host.get()));
        // The reset above has deleted the page that init() routed to, so incoming messages must be
        // pointed at the new one before anything is received.
        m_rig->route_to(m_page.get());
        m_page->resize(700, 400);
        m_page->show();
        QVERIFY(m_rig->settle());
        // Comes after settle(), since traffic from showing the page could otherwise arrive after
        // the clearing and be counted by the test.
        m_rig->fake.clear_received();
        m_host->modified_calls.clear();
    }
    // Replaces the dock's rows with one selected row for each address text. The addresses must be
    // among those init() creates, otherwise the lookup gives null and the check ends the helper.
    void select_in_dock(const QStringList &texts)
    {
        dock_tree()->clear();
        // A drop takes several rows, and the tree's default mode would let each new selection
        // replace the one before.
        dock_tree()->setSelectionMode(QAbstractItemView::ExtendedSelection);
        for (const QString &t : texts) {
            ZT_Addr_Db *db = m_rig->store.m_addr_tree.find_addr_db(parse_addr_text(t.toLatin1()));
            QVERIFY(db);
            auto *item = new CZT_Dlg_Dock_Address_Item_UG(dock_tree(), k_addr_item_ug, db);
            item->setSelected(true);
            // The plain Select flag adds to the selection. Without it, making a row current in
            // extended mode would clear the rows selected before.
            dock_tree()->setCurrentItem(item, 0, QItemSelectionModel::Select);
        }
    }
    // A drop on empty space (no row) or on a row.
    bool drop(const QStringList &texts, QTreeWidgetItem *on = nullptr)
    {
        select_in_dock(texts);
        // Empty space is taken as a point 5 pixels above the lower edge of the viewport, which
        // holds as long as the few rows of a test do not reach down there.
        const QPoint at = on ? tree()->visualItemRect(on).center() : QPoint(5, tree()->viewport()->height() - 5);
        // The result is saved before the ticks run. The ticks open the drop gate again, so a test
        // can call drop() twice in a row; tests of the gate itself call drop_at() directly.
        const bool taken = m_page->drop_at(at, dock_tree());
        for (int i = 0; i < CZT_HW_Settings_Base::k_drop_gate_ticks; ++i)
            m_page->timer_tick();
        return taken;
    }

private slots:
    // Fills the address tree before the page is built. The page made here stays hidden; a test
    // shows it through show_clean(), which replaces it.
    void init()
    {
        m_rig.reset(new HW_Test_Rig);
        QVERIFY(m_rig->start());
        m_host.reset(new Alexa_Host);
        m_host->m_store = &m_rig->store;
        m_host->m_client = &m_rig->client;
        struct A {
            int ug;
            const char *name;
            int eis;
        };
        // Types 1, 6, 1, 5 and 6 for 3/1/1 to 3/1/5: enough for an allowed pair, for two of the
        // same type, for three allowed types at once and for a type that is refused.
        for (const A &a : {A{1, "Licht (Küche)", 1}, A{2, "Dimmer Küche", 6}, A{3, "Licht Bad", 1},
                           A{4, "Temperatur", 5}, A{5, "Dimmer Bad", 6}}) {
            ZT_Addr_Db *db = m_rig->store.m_addr_tree.add_addr_db(3, 1, a.ug);
            db->m_str_comment = a.name;
            db->m_data_typ = a.eis;
        }
        m_page.reset(new Page(nullptr, m_host.get()));
        m_rig->route_to(m_page.get());
    }
    // Takes the objects down against the order of init(): the page uses the host, and the host
    // points into the rig.
    void cleanup()
    {
        m_page.reset();
        m_host.reset();
        m_rig.reset();
    }

    // Checks that the main form's table can make this page under type 31 and that the parts of its
    // form carry the expected names and looks.
    void row_in_table()
    {
        const CZT_Hardware_Main_Form::Page_Row *row = CZT_Hardware_Main_Form::page_row(31);
        QVERIFY(row && row->make);
        QCOMPARE(m_page->windowTitle(), QStringLiteral("Alexa"));
        auto *frame = m_page->findChild<QFrame *>(QStringLiteral("m_frame_bg"));
        QVERIFY(frame);
        QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
        QCOMPARE(frame->frameShadow(), QFrame::Raised);
        for (const char *name : {"m_toolButton_add", "m_toolButton_remove", "m_toolButton_up", "m_toolButton_down"})
            QCOMPARE(button(name)->text(), QStringLiteral("..."));
    }

    // The first ID is 100. With 100, 101 and 105 present the next is 106, so the gap at 102 is not
    // filled. The name counts the devices instead: three are there, so the new one is number 4.
    void new_ids()
    {
        show_clean();
        button("m_toolButton_add")->click();
        QCOMPARE(top(0)->text(Page::col_name), QStringLiteral("Gerät 1"));
        QCOMPARE(top(0)->text(Page::col_id), QStringLiteral("100"));
        // Hiding stores the tree into the record, so the list is replaced after it; done the other
        // way round, the page would overwrite the new devices.
        m_page->hide();
        record().m_list_device = {device("A", "100"), device("B", "101"), device("C", "105")};
        m_page->show();
        tree()->setCurrentItem(nullptr);
        button("m_toolButton_add")->click();
        QCOMPARE(top(3)->text(Page::col_id), QStringLiteral("106"));
        QCOMPARE(top(3)->text(Page::col_name), QStringLiteral("Gerät 4"));
    }

    // Two addresses dropped on empty space make one device. Its name is what the comments share:
    // "Licht (Küche)" and "Dimmer Küche" give "Küche", with the brackets gone.
    void drop_builds_device()
    {
        show_clean();
        ot::Box_Watcher boxes;
        QVERIFY(drop({"3/1/1", "3/1/2"}));
        QCOMPARE(tree()->topLevelItemCount(), 1);
        QCOMPARE(top(0)->text(Page::col_name), QStringLiteral("Küche"));
        QCOMPARE(top(0)->text(Page::col_id), QStringLiteral("100"));
        QCOMPARE(top(0)->childCount(), 2);
        QCOMPARE(top(0)->child(1)->text(Page::col_addr), QStringLiteral("3/1/2"));
        QCOMPARE(top(0)->child(1)->text(Page::col_comment), QStringLiteral("Dimmer Küche"));
        QVERIFY(boxes.texts.isEmpty());
        // Leaving the page stores the device with its two addresses and sends 370 followed by 371.
        m_page->hide();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), QList<quint32>({370, 371}));
        QCOMPARE(record().m_list_device.at(0).m_list_item.size(), 2);
    }

    // In each row the second drop is the refused one. Two of type 1 leave one address, since the
    // first of them is still taken, while a drop that exceeds the number adds none of its
    // addresses.
    void drop_refusals_data()
    {
        QTest::addColumn<QStringList>("first");  // dropped on empty space first ("" none)
        QTest::addColumn<QStringList>("second"); // then dropped on that device
        QTest::addColumn<int>("addresses");      // of the device after both
        QTest::addColumn<QString>("box");
        QTest::newRow("two EIS 1") << QStringList() << QStringList{"3/1/1", "3/1/3"} << 1 << k_one_of_a_type;
        QTest::newRow("three at once") << QStringList() << QStringList{"3/1/1", "3/1/2", "3/1/5"} << 0 << k_too_many;
        QTest::newRow("two onto one") << QStringList{"3/1/1"} << QStringList{"3/1/2", "3/1/5"} << 1 << k_too_many;
        QTest::newRow("EIS 5") << QStringList() << QStringList{"3/1/4"} << 0 << k_wrong_type;
    }
    void drop_refusals()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(int, addresses);
        QFETCH(QString, box);
        show_clean();
        // With nothing to drop first, the add button supplies an empty device as the target, so
        // top(0) exists in both cases.
        if (first.isEmpty())
            button("m_toolButton_add")->click();
        else
            QVERIFY(drop(first));
        // Created after the preparation, so that the list holds just the boxes of the second drop.
        ot::Box_Watcher boxes;
        // True although addresses are refused: the result tells that the drop was accepted for
        // handling, not that rows were added.
        QVERIFY(drop(second, top(0)));
        QCOMPARE(tree()->topLevelItemCount(), 1);
        QCOMPARE(top(0)->childCount(), addresses);
        // Polled, because the box may appear after the drop has already returned.
        QTRY_COMPARE(boxes.texts, QStringList{box});
    }

    // A drop needs the dock's tree as its source, and a second one is refused until the gate's
    // ticks have passed. No ticks are sent here, so the gate stays shut after the first accepted
    // drop.
    void drop_gate_and_source()
    {
        show_clean();
        select_in_dock({"3/1/1"});
        // The page's own tree is no valid source. This refusal does not close the gate, as the
        // next drop is taken at once.
        QVERIFY(!m_page->drop_at(QPoint(5, 5), tree()));
        QVERIFY(m_page->drop_at(QPoint(5, 5), dock_tree()));
        select_in_dock({"3/1/3"});
        QVERIFY(!m_page->drop_at(QPoint(5, 5), dock_tree()));
        QCOMPARE(tree()->topLevelItemCount(), 1);
        // A drop the lock refuses still makes the row under it current.
        tree()->setCurrentItem(nullptr);
        QVERIFY(!m_page->drop_at(tree()->visualItemRect(top(0)).center(), dock_tree()));
        QCOMPARE(tree()->currentItem(), top(0));
        QCOMPARE(top(0)->childCount(), 1);
    }

    void drop_takes_the_dock_selection()
    {
        show_clean();
        {
            // A group row counts towards the limit of two.
            ot::Box_Watcher boxes;
            // Two addresses and the group row make three selected rows, one over the limit, so not
            // even the two usable addresses are taken.
            select_in_dock({"3/1/1", "3/1/2"});
            auto *group = new CZT_Dlg_Dock_Address_Item_MG(dock_tree(), k_addr_item_mg,
                                                           m_rig->store.m_addr_tree.find_addr_mg(3, 1));
            group->setSelected(true);
            QVERIFY(m_page->drop_at(QPoint(5, 5), dock_tree()));
            QCOMPARE(tree()->topLevelItemCount(), 0);
            QTRY_COMPARE(boxes.texts, QStringList{k_too_many});
        }
        {
            // A group row beside one address is passed over.
            ot::Box_Watcher boxes;
            // Now the group row is one of two rows, which is within the limit. The address becomes
            // the device's one row and the group adds nothing.
            select_in_dock({"3/1/2"});
            auto *group = new CZT_Dlg_Dock_Address_Item_MG(dock_tree(), k_addr_item_mg,
                                                           m_rig->store.m_addr_tree.find_addr_mg(3, 1));
            group->setSelected(true);
            QVERIFY(m_page->drop_at(QPoint(5, 5), dock_tree()));
            QCOMPARE(tree()->topLevelItemCount(), 1);
            QCOMPARE(top(0)->childCount(), 1);
            QCOMPARE(top(0)->child(0)->text(Page::col_addr), QStringLiteral("3/1/2"));
            // The absence of a box cannot be polled for, so a late one gets 50 ms to appear before
            // the check.
            QTest::qWait(50);
            QVERIFY(boxes.texts.isEmpty());
        }
        // The accepted drop above closed the gate; without these ticks the next drop would be
        // refused for that reason and prove nothing about the selection.
        for (int i = 0; i < CZT_HW_Settings_Base::k_drop_gate_ticks; ++i)
            m_page->timer_tick();
        // The dock's current row alone, not selected, brings nothing.
        select_in_dock({"3/1/1"});
        // Clearing the selection leaves the current row in place, which is the state this part
        // needs.
        dock_tree()->clearSelection();
        QVERIFY(dock_tree()->currentItem());
        QVERIFY(m_page->drop_at(QPoint(5, 5), dock_tree()));
        QCOMPARE(tree()->topLevelItemCount(), 1);
        QCOMPARE(top(0)->childCount(), 1);
    }

    // A device whose ID is empty takes the address like any other and keeps its empty ID; a drop
    // does not number it.
    void drop_on_a_device_without_id()
    {
        record().m_list_device = {device("A", "")};
        show_clean();
        QVERIFY(drop({"3/1/1"}, top(0)));
        QCOMPARE(top(0)->childCount(), 1);
        QCOMPARE(top(0)->text(Page::col_id), QString());
    }

    void up_and_down()
    {
        record().m_list_device = {device("A", "100"), device("B", "101", {ZT_Addr(3, 1, 1), ZT_Addr(3, 1, 2)})};
        show_clean();
        tree()->setCurrentItem(top(0));
        // The first row cannot go higher, so the order stays, yet the press marks the page as
        // modified.
        button("m_toolButton_up")->click();
        QCOMPARE(top(0)->text(Page::col_name), QStringLiteral("A"));
        QVERIFY(m_page->is_modified());
        button("m_toolButton_down")->click();
        QCOMPARE(top(1)->text(Page::col_name), QStringLiteral("A"));
        QCOMPARE(tree()->currentItem(), top(1));
        button("m_toolButton_down")->click();
        QCOMPARE(top(1)->text(Page::col_name), QStringLiteral("A"));
        QCOMPARE(top(0)->childCount(), 2);
        // The device A went down before, so top(0) is now B with its two addresses. Address rows
        // move within their device.
        tree()->setCurrentItem(top(0)->child(1));
        button("m_toolButton_up")->click();
        QCOMPARE(top(0)->child(0)->text(Page::col_addr), QStringLiteral("3/1/2"));
        // Both address rows selected: they move together; at the bottom already.
        tree()->setCurrentItem(top(0)->child(0));
        // Added to the selection without touching the current row, so the move has two rows to
        // handle and one of them is current.
        top(0)->child(1)->setSelected(true);
        button("m_toolButton_down")->click();
        QCOMPARE(top(0)->child(0)->text(Page::col_addr), QStringLiteral("3/1/2"));
        QCOMPARE(top(0)->child(1)->text(Page::col_addr), QStringLiteral("3/1/1"));
        QVERIFY(top(0)->child(0)->isSelected() && top(0)->child(1)->isSelected());
        QCOMPARE(tree()->currentItem(), top(0)->child(0));
    }

    void copy_and_paste()
    {
        record().m_list_device = {device("Küche", "100", {ZT_Addr(3, 1, 1), ZT_Addr(3, 1, 2)})};
        show_clean();
        tree()->setFocus();
        top(0)->setSelected(true);
        m_page->edit_copy();
        // One entry for the device and one for each of its two address rows, although just the
        // device was selected.
        QCOMPARE(m_page->clip().size(), 3);
        QCOMPARE(m_page->clip().at(0), QStringLiteral("0;Küche;100;;;;"));
        m_page->edit_paste();
        QCOMPARE(tree()->topLevelItemCount(), 2);
        QCOMPARE(top(1)->text(Page::col_name), QStringLiteral("Küche"));
        // the pasted device keeps the copied ID
        QCOMPARE(top(1)->text(Page::col_id), QStringLiteral("100"));
        QCOMPARE(top(1)->childCount(), 2);
        QCOMPARE(top(1)->child(0)->text(Page::col_addr), QStringLiteral("3/1/1"));
        QCOMPARE(top(1)->child(1)->text(Page::col_type), top(0)->child(1)->text(Page::col_type));
        // An address row pasted onto a device is editable, onto an address row not.
        QVERIFY(top(1)->child(0)->flags() & Qt::ItemIsEditable);
        // Hiding first lets the page store its tree; the new list then replaces that result and is
        // loaded by the next page.
        m_page->hide();
        record().m_list_device = {device("A", "100", {ZT_Addr(3, 1, 1)}), device("B", "101", {ZT_Addr(3, 1, 2)}),
                                  device("C", "102")};
        show_clean();
        tree()->setFocus();
        tree()->setCurrentItem(top(1)->child(0));
        m_page->edit_copy();
        // With an address row current, the paste goes to the end of that row's device, here as the
        // second row of A.
        tree()->setCurrentItem(top(0)->child(0));
        ot::Box_Watcher boxes;
        m_page->edit_paste();
        QCOMPARE(top(0)->childCount(), 2);
        QVERIFY(!(top(0)->child(1)->flags() & Qt::ItemIsEditable));
        QCOMPARE(top(0)->child(1)->text(Page::col_comment), QStringLiteral("Dimmer Küche"));
        // pasted rows skip the drop's rules: a third address, two of one type
        m_page->edit_paste();
        QCOMPARE(top(0)->childCount(), 3);
        QCOMPARE(top(0)->child(2)->text(Page::col_addr), QStringLiteral("3/1/2"));
        QVERIFY(boxes.texts.isEmpty());
        tree()->setCurrentItem(top(2));
        m_page->edit_paste();
        QCOMPARE(top(2)->childCount(), 1);
        QVERIFY(top(2)->child(0)->flags() & Qt::ItemIsEditable);
    }

    // The device and its own address are both selected. Deleting the device deletes its child as
    // well, so the removal must not touch the child again afterwards.
    void remove_with_own_address()
    {
        record().m_list_device = {device("A", "100", {ZT_Addr(3, 1, 1)}), device("B", "101")};
        show_clean();
        ot::Box_Watcher boxes;
        // Answers the question box that the removal brings up; without an answer the test would
        // wait on it.
        boxes.answers = {QMessageBox::Yes};
        top(0)->setSelected(true);
        top(0)->child(0)->setSelected(true);
        button("m_toolButton_remove")->click();
        QCOMPARE(tree()->topLevelItemCount(), 1);
        QCOMPARE(top(0)->text(Page::col_name), QStringLiteral("B"));
    }

    // The click on the device row asks the dock for nothing. The click on the address row does, so
    // exactly one request is recorded.
    void click_selects_in_dock()
    {
        record().m_list_device = {device("A", "100", {ZT_Addr(3, 1, 2)})};
        show_clean();
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, tree()->visualItemRect(top(0)).center());
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree()->visualItemRect(top(0)->child(0)).center());
        QCOMPARE(m_host->rdock.selects, QList<QByteArray>{"3/1/2"});
    }

    // Loading keeps the snapshot: a received list that differs from the one
    // last compared goes back when the page is left, and marks the project.
    void received_list_goes_back()
    {
        record().m_list_device = {device("A", "100")};
        show_clean();
        // A separate record, so the store still holds the old list until the message arrives.
        ZT_Settings_Alexa other;
        other.m_use_it = 1;
        other.m_list_device = {device("Neu", "200", {ZT_Addr(3, 1, 3)})};
        // The list comes in under the same message number it is sent with, and the shown page
        // reloads from it.
        QVERIFY(m_rig->receive(370, tt::Fake_Controller::text(other.serialize())));
        QCOMPARE(top(0)->text(Page::col_name), QStringLiteral("Neu"));
        m_page->hide();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{370, 371}));
        // The bytes sent back equal the bytes received: loading and storing the list must not
        // change its text.
        QCOMPARE(m_rig->fake.received(370).at(0).payload, tt::Fake_Controller::text(other.serialize()));
        QVERIFY(m_host->modified_calls.contains(true));
    }
};

TARNO_TEST_MAIN(Tst_Alexa)
#include "tst_alexa.moc"
