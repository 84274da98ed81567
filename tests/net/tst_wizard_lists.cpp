// The operator's target list and the target selection dialog on a real
// project file.
#include <QtTest>

#include "net/zt_dlg_app_target.h"
#include "net/zt_dlg_app_wizard.h"
#include "net/zt_dlg_select_target.h"
#include "net/zt_forgel_network_client.h"
#include "model/zt_msg_ids.h"
#include "support/fake_controller.h"
#include "support/fake_udp_responder.h"
#include "support/test_registry.h"
#include "tst_wizard_util.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>

// Tests two dialogs that work on the same routes. routes() is the list in memory that a dialog
// changes, m_fix->reloaded() what the project file holds, and many tests compare both, because the
// dialogs differ: the operator's list saves a deletion at once, while the selection dialog leaves
// its edits and deletions for its caller to save. Message boxes are answered by a wz::Box_Reply
// armed before the click, and the modal wizard is driven by a timer.
class TstWizardLists : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // operator target list
    void target_form_as_built();
    void target_empty_list();
    void target_current_row_at_open();
    void target_delete_data();
    void target_delete();
    void target_delete_answered_no();
    void target_keyboard_delete_then_ok();
    void target_cancel_after_delete_keeps_file();
    void target_ok_and_double_click();

    // target selection dialog
    void select_form_and_current_row_data();
    void select_form_and_current_row();
    void select_edit_ok_and_cancel();
    void select_activate_then_cancel();
    void select_delete_data();
    void select_delete();
    void select_keyboard_delete();
    void select_ok_on_empty_list();
    void select_add_cancelled_keeps_routes();
    void select_add_finished_shows_new_route();
    void select_delete_then_add_keeps_the_deletion();
    void shots();

private:
    void three(unsigned int current);
    // A reference to the live list, not a copy: what a test changes here is what the next dialog
    // shows.
    ZT_Routes &routes() { return m_fix->routes(); }

    std::unique_ptr<wz::Store_Fixture> m_fix;
};

void TstWizardLists::initTestCase()
{
    // Set once for all tests, as none of them changes these settings.
    tt::set_discovery_settings(tt::free_udp_port());
}

void TstWizardLists::init()
{
    m_fix.reset(new wz::Store_Fixture);
    QVERIFY(m_fix->open());
}

void TstWizardLists::cleanup()
{
    // Runs after the test function has returned, so its local dialogs are gone before the store
    // is.
    m_fix.reset();
}

// Puts three routes in memory and in the file, so that later comparisons with reloaded() have a
// known start. "Zwei" is the one relay route, with a mail address. current is not checked and may
// lie past the end, which some tests use. A QVERIFY that fails in here leaves only this helper,
// not the test that called it.
void TstWizardLists::three(unsigned int current)
{
    routes().m_list_route << wz::route("Eins", "192.0.2.1") << wz::route("Zwei", "192.0.2.2", 1, "z@w.ei")
                          << wz::route("Drei", "192.0.2.3");
    routes().m_route_default = current;
    QVERIFY(m_fix->store->save(false, true));
}

// --- operator target list --------------------------------------------------

void TstWizardLists::target_form_as_built()
{
    three(0);
    CZT_Dlg_App_Target dlg;
    QCOMPARE(dlg.objectName(), QStringLiteral("CZT_Dlg_App_Target"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Auswahl Zielsystem"));
    QCOMPARE(dlg.size(), QSize(247, 336));
    QVERIFY(!(dlg.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_delete"))->text(), QStringLiteral("Löschen"));
    QCOMPARE(dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_ok"))->text(), QStringLiteral("OK"));
    QCOMPARE(dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_cancel"))->text(), QStringLiteral("Abbrechen"));
    auto *list = dlg.findChild<QListWidget *>(QStringLiteral("m_listWidget"));
    // Rows are used as indexes into the route list, so the list must keep the order of the routes;
    // sorting would make OK and delete act on the wrong one.
    QVERIFY(!list->isSortingEnabled());
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(1)->text(), QStringLiteral("Zwei"));
}

void TstWizardLists::target_empty_list()
{
    // A new store has no routes, so there is nothing to choose and both buttons start disabled.
    CZT_Dlg_App_Target dlg;
    dlg.show();
    auto *list = dlg.findChild<QListWidget *>(QStringLiteral("m_listWidget"));
    QCOMPARE(list->count(), 0);
    QVERIFY(!dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_ok"))->isEnabled());
    QVERIFY(!dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_delete"))->isEnabled());
    // A click on the empty area selects nothing and must not enable the buttons.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_ok"))->isEnabled());
    QVERIFY(!dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_delete"))->isEnabled());
}

void TstWizardLists::target_current_row_at_open()
{
    three(2);
    CZT_Dlg_App_Target dlg;
    QCOMPARE(dlg.findChild<QListWidget *>(QStringLiteral("m_listWidget"))->currentRow(), 2);
    QCOMPARE(dlg.m_selected_index, 2);
    QVERIFY(dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_ok"))->isEnabled());

    // An index past the three routes can stand in the data. The dialog then marks no row and keeps
    // OK disabled, rather than picking some other route.
    routes().m_route_default = 7;
    CZT_Dlg_App_Target past;
    QCOMPARE(past.findChild<QListWidget *>(QStringLiteral("m_listWidget"))->currentRow(), -1);
    QVERIFY(!past.findChild<QPushButton *>(QStringLiteral("m_pushButton_ok"))->isEnabled());
}

void TstWizardLists::target_delete_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("want_current");
    QTest::addColumn<QStringList>("want_names");
    // The current route is "Drei" at 2. With "Eins" gone it is at 1, so the index has to follow it
    // down.
    QTest::newRow("before current") << 3 << 2 << 0 << 1 << QStringList({"Zwei", "Drei"});
    QTest::newRow("after current") << 3 << 0 << 2 << 0 << QStringList({"Eins", "Zwei"});
    QTest::newRow("after current, middle") << 3 << 1 << 2 << 1 << QStringList({"Eins", "Zwei"});
    // The current route itself goes and was the last one, so the index steps back from 2 to 1, the
    // new last row.
    QTest::newRow("current, last") << 3 << 2 << 2 << 1 << QStringList({"Eins", "Zwei"});
    // The index stays at 1, which now means "Drei", the route that moved up.
    QTest::newRow("current, middle") << 3 << 1 << 1 << 1 << QStringList({"Eins", "Drei"});
    QTest::newRow("current 0, first") << 3 << 0 << 0 << 0 << QStringList({"Zwei", "Drei"});
    // With no route left the index is 0, not -1: it is unsigned.
    QTest::newRow("only route") << 1 << 0 << 0 << 0 << QStringList();
}

void TstWizardLists::target_delete()
{
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(int, row);
    QFETCH(int, want_current);
    QFETCH(QStringList, want_names);
    three(unsigned(current));
    // three() always makes three routes; the "only route" row needs one, so the rest is cut off at
    // the end and the shorter list is saved again.
    while (routes().m_list_route.size() > count)
        routes().m_list_route.removeLast();
    QVERIFY(m_fix->store->save_routes());
    CZT_Dlg_App_Target dlg;
    dlg.show();
    auto *list = dlg.findChild<QListWidget *>(QStringLiteral("m_listWidget"));
    list->setCurrentRow(row);
    wz::Box_Reply box;
    // The question is modal and the click returns only after it is closed, so the answer must be
    // armed first.
    box.arm(QMessageBox::Yes);
    QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_delete")), Qt::LeftButton);
    QCOMPARE(box.count, 1);
    QCOMPARE(box.title, QStringLiteral("tarnovalis"));
    QCOMPARE(box.text, QStringLiteral("Zielsystem wirklich löschen?"));
    QCOMPARE(box.default_button, QMessageBox::NoButton); // the question names none
    QCOMPARE(wz::names(routes()), want_names);
    QCOMPARE(int(routes().m_route_default), want_current);
    QCOMPARE(list->count(), want_names.size());
    QCOMPARE(dlg.m_selected_index, current); // a deletion leaves the choice alone
    // The test does not fix which row is current after a deletion, only that OK is enabled exactly
    // when there is one.
    const bool has_current = list->currentItem() != nullptr;
    QCOMPARE(dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_ok"))->isEnabled(), has_current);
    if (want_names.isEmpty())
        QVERIFY(!has_current);
    // Saved at once, without a new stamp.
    QCOMPARE(wz::names(m_fix->reloaded()), want_names);
    QCOMPARE(int(m_fix->reloaded().m_route_default), want_current);
    QCOMPARE(m_fix->reloaded_modified(), int64_t(1600000000));
}

void TstWizardLists::target_delete_answered_no()
{
    three(1);
    CZT_Dlg_App_Target dlg;
    dlg.show();
    // The row lies before the current route. A deletion done in spite of the No would show in the
    // names and also move the index from 1 to 0.
    dlg.findChild<QListWidget *>(QStringLiteral("m_listWidget"))->setCurrentRow(0);
    wz::Box_Reply box;
    box.arm(QMessageBox::No);
    QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_delete")), Qt::LeftButton);
    QCOMPARE(box.count, 1);
    QCOMPARE(wz::names(routes()), QStringList({"Eins", "Zwei", "Drei"}));
    QCOMPARE(routes().m_route_default, 1u);
    QCOMPARE(dlg.findChild<QListWidget *>(QStringLiteral("m_listWidget"))->count(), 3);
}

// The question answered from the keyboard: Enter takes its first answer, Yes.
// Enter in the dialog afterwards is OK, never the delete button again.
void TstWizardLists::target_keyboard_delete_then_ok()
{
    three(2);
    CZT_Dlg_App_Target dlg;
    dlg.show();
    // Key presses and focus need an active window.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    auto *list = dlg.findChild<QListWidget *>(QStringLiteral("m_listWidget"));
    auto *del = dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_delete"));
    auto *ok = dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_ok"));
    // In a QDialog a focused button with autoDefault takes Enter for itself. The delete button has
    // the focus after it was used, so without this setting the next Enter would ask for another
    // deletion.
    QVERIFY(ok->isDefault());
    QVERIFY(!del->isDefault());
    QVERIFY(!del->autoDefault());
    list->setCurrentRow(0);

    wz::Box_Reply box;
    box.arm_key(Qt::Key_Return);
    del->setFocus();
    QTest::keyClick(del, Qt::Key_Space); // the delete button pressed from the keyboard
    // QTRY_COMPARE keeps the event loop running until the box was answered.
    QTRY_COMPARE(box.count, 1);
    QCOMPARE(wz::names(routes()), QStringList({"Zwei", "Drei"}));
    QCOMPARE(wz::names(m_fix->reloaded()), QStringList({"Zwei", "Drei"}));
    QCOMPARE(list->count(), 2);

    // Enter in the dialog is OK, and deletes nothing more.
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    // Still one question in all: Enter did not reach the delete button.
    QCOMPARE(box.count, 1);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.m_selected_index, 1);
    QCOMPARE(wz::names(routes()), QStringList({"Zwei", "Drei"}));
}

// The deletion was saved when the question was answered, so Cancel does not bring the route back,
// neither in memory nor in the file.
void TstWizardLists::target_cancel_after_delete_keeps_file()
{
    three(0);
    CZT_Dlg_App_Target dlg;
    dlg.show();
    dlg.findChild<QListWidget *>(QStringLiteral("m_listWidget"))->setCurrentRow(1);
    wz::Box_Reply box;
    box.arm(QMessageBox::Yes);
    QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_delete")), Qt::LeftButton);
    QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_cancel")), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(wz::names(m_fix->reloaded()), QStringList({"Eins", "Drei"}));
    QCOMPARE(routes().m_route_default, 0u);
}

void TstWizardLists::target_ok_and_double_click()
{
    three(0);
    {
        CZT_Dlg_App_Target dlg;
        dlg.show();
        auto *list = dlg.findChild<QListWidget *>(QStringLiteral("m_listWidget"));
        // visualItemRect() gives a usable place only once the list is shown and laid out.
        const QPoint at = list->visualItemRect(list->item(2)).center();
        // A double click begins with a normal click, so both are sent, as a user would cause them.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.selected_index(), 2);
        QCOMPARE(routes().m_route_default, 0u); // the opener makes it current
    }
    {
        routes().m_route_default = 1;
        CZT_Dlg_App_Target dlg;
        dlg.show();
        // No row is marked, but unlike with an empty list OK still works. The selected index then
        // stays at the route that was current when the dialog opened, here 1.
        dlg.findChild<QListWidget *>(QStringLiteral("m_listWidget"))->setCurrentRow(-1);
        QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_ok")), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.selected_index(), 1);
    }
}

// --- target selection dialog -----------------------------------------------

void TstWizardLists::select_form_and_current_row_data()
{
    QTest::addColumn<unsigned int>("current");
    QTest::addColumn<int>("want_row");
    QTest::newRow("second") << 1u << 1;
    // Three routes and index 5: no row may be marked.
    QTest::newRow("past the end") << 5u << -1;
}

void TstWizardLists::select_form_and_current_row()
{
    QFETCH(unsigned int, current);
    QFETCH(int, want_row);
    three(current);
    CZT_Dlg_Select_Target dlg;
    dlg.show();
    QCOMPARE(dlg.objectName(), QStringLiteral("CZT_Dlg_Select_Target"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Zielsystem auswählen"));
    QVERIFY(!(dlg.windowFlags() & Qt::WindowContextHelpButtonHint));
    auto *tree = dlg.findChild<QTreeWidget *>(QStringLiteral("m_treeWidget"));
    QCOMPARE(tree->columnCount(), 11);
    QCOMPARE(tree->topLevelItemCount(), 3);
    // Only name, address and mail are shown. The other eight columns are hidden but still filled;
    // column 9, for example, holds the connection type read below.
    for (int c = 0; c < 11; ++c)
        QCOMPARE(tree->isColumnHidden(c), !(c == 0 || c == 1 || c == 7));
    QCOMPARE(tree->headerItem()->text(7), QStringLiteral("Email"));
    const QTreeWidgetItem *zwei = tree->topLevelItem(1);
    QCOMPARE(zwei->text(0), QStringLiteral("Zwei"));
    QCOMPARE(zwei->text(1), QStringLiteral("192.0.2.2"));
    QCOMPARE(zwei->text(7), QStringLiteral("z@w.ei"));
    QCOMPARE(zwei->text(9), QStringLiteral("1"));
    QCOMPARE(tree->topLevelItem(0)->text(9), QStringLiteral("0"));
    // Names are edited in place in the tree, which needs this flag on the items.
    QVERIFY(zwei->flags() & Qt::ItemIsEditable);
    const int row = tree->currentItem() ? tree->indexOfTopLevelItem(tree->currentItem()) : -1;
    QCOMPARE(row, want_row);
}

void TstWizardLists::select_edit_ok_and_cancel()
{
    three(0);
    // A copy, taken before the dialog can change anything; the digests and types are compared with
    // it at the end.
    const ZT_Routes before = routes();
    CZT_Dlg_Select_Target dlg;
    dlg.show();
    auto *tree = dlg.findChild<QTreeWidget *>(QStringLiteral("m_treeWidget"));
    // Stands for an edit in place. It lives only in the tree until OK, so Cancel drops it.
    tree->topLevelItem(1)->setText(0, QStringLiteral("Zwei neu"));
    QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_Cancel")), Qt::LeftButton);
    QCOMPARE(routes().m_list_route.at(1).m_str_name, QByteArray("Zwei"));
    dlg.show(); // rebuilt from the routes
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Zwei"));

    // The umlaut shows that the text goes back into the route as UTF-8.
    tree->topLevelItem(1)->setText(0, QStringLiteral("Zwei neü"));
    tree->setCurrentItem(tree->topLevelItem(2));
    QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_Ok")), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(routes().m_list_route.at(1).m_str_name, QStringLiteral("Zwei neü").toUtf8());
    // OK also makes the marked row the current route.
    QCOMPARE(routes().m_route_default, 2u);
    // The user never sees these values in the tree, so a mistake in writing the rows back would
    // lose them unnoticed.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(routes().m_list_route.at(i).m_str_passwd_md5, before.m_list_route.at(i).m_str_passwd_md5);
        QCOMPARE(routes().m_list_route.at(i).m_str_passwd_md5_online, before.m_list_route.at(i).m_str_passwd_md5_online);
        QCOMPARE(routes().m_list_route.at(i).m_use_zt_dns_svr, before.m_list_route.at(i).m_use_zt_dns_svr);
    }
    // The dialog does not save.
    QCOMPARE(m_fix->reloaded().m_list_route.at(1).m_str_name, QByteArray("Zwei"));
}

// Activating a row makes it the current route at once, so a later Cancel does not return the index
// to 0. Edited text differs: it is taken over only by OK.
void TstWizardLists::select_activate_then_cancel()
{
    three(0);
    CZT_Dlg_Select_Target dlg;
    dlg.show();
    auto *tree = dlg.findChild<QTreeWidget *>(QStringLiteral("m_treeWidget"));
    tree->setCurrentItem(tree->topLevelItem(2));
    dlg.on_m_treeWidget_itemActivated(tree->topLevelItem(2), 0);
    QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_Cancel")), Qt::LeftButton);
    QCOMPARE(routes().m_route_default, 2u);
}

// One deletion can take several routes: a direct route goes with all others of the same address, a
// relay route with all others of the same mail address. The index falls by one for each removed
// route that stood before the current one. If the current route goes too, the index stays on the
// route that moved up or, at the end, on the new last one.
void TstWizardLists::select_delete_data()
{
    QTest::addColumn<unsigned int>("current");
    QTest::addColumn<int>("row");
    QTest::addColumn<unsigned int>("want_current");
    QTest::addColumn<QStringList>("want_names");
    // Routes: A 192.0.2.1, B relay b@x, C 192.0.2.1, D 192.0.2.4, E relay b@x
    QTest::newRow("direct, two before current") << 3u << 0 << 1u << QStringList({"B", "D", "E"});
    QTest::newRow("direct, after current") << 1u << 3 << 1u << QStringList({"A", "B", "C", "E"});
    // B and E go. Only B stood before the current C, so 2 becomes 1 and still means C.
    QTest::newRow("relay, one before current") << 2u << 1 << 1u << QStringList({"A", "C", "D"});
    // E is current and last. B before it lowers 4 to 3, and as E goes too and only three routes
    // remain, the index ends at 2, which is D.
    QTest::newRow("relay, current goes") << 4u << 4 << 2u << QStringList({"A", "C", "D"});
    // A and C go. A lowers 2 to 1, and there D has moved into the place of C.
    QTest::newRow("direct, current goes") << 2u << 2 << 1u << QStringList({"B", "D", "E"});
    QTest::newRow("current 0 stays") << 0u << 3 << 0u << QStringList({"A", "B", "C", "E"});
    // Even an index past the end is lowered, 9 - 2 = 7. It is not pulled into the list, so no row
    // is marked afterwards.
    QTest::newRow("index past end") << 9u << 0 << 7u << QStringList({"B", "D", "E"});
}

void TstWizardLists::select_delete()
{
    QFETCH(unsigned int, current);
    QFETCH(int, row);
    QFETCH(unsigned int, want_current);
    QFETCH(QStringList, want_names);
    // B and E have different hosts but the same mail address, which shows that relay routes are
    // matched by mail and not by host.
    routes().m_list_route << wz::route("A", "192.0.2.1") << wz::route("B", "relay", 1, "b@x")
                          << wz::route("C", "192.0.2.1") << wz::route("D", "192.0.2.4")
                          << wz::route("E", "relay2", 1, "b@x");
    routes().m_route_default = current;
    CZT_Dlg_Select_Target dlg;
    dlg.show();
    auto *tree = dlg.findChild<QTreeWidget *>(QStringLiteral("m_treeWidget"));
    tree->setCurrentItem(tree->topLevelItem(row));
    wz::Box_Reply box;
    box.arm(QMessageBox::Yes);
    QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_Delete")), Qt::LeftButton);
    QCOMPARE(box.count, 1);
    QCOMPARE(box.title, QStringLiteral("tarnovalis"));
    QCOMPARE(box.text, QStringLiteral("Zielsystem wirklich löschen?"));
    QCOMPARE(box.default_button, QMessageBox::NoButton); // the question names none
    QCOMPARE(wz::names(routes()), want_names);
    QCOMPARE(routes().m_route_default, want_current);
    QCOMPARE(tree->topLevelItemCount(), want_names.size());
    // The list marks the current route again.
    const int marked = tree->currentItem() ? tree->indexOfTopLevelItem(tree->currentItem()) : -1;
    // An index past the end, such as 7 with three routes left, must leave the tree without a
    // current row.
    QCOMPARE(marked, want_current < unsigned(want_names.size()) ? int(want_current) : -1);

    // No answer, no change.
    const QStringList names = wz::names(routes());
    // Armed again for the second question, this time with No.
    box.arm(QMessageBox::No);
    QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_Delete")), Qt::LeftButton);
    QCOMPARE(wz::names(routes()), names);
}

// Enter answers the delete question with Yes; the delete button itself never
// takes Enter, OK does.
void TstWizardLists::select_keyboard_delete()
{
    three(0);
    CZT_Dlg_Select_Target dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    auto *tree = dlg.findChild<QTreeWidget *>(QStringLiteral("m_treeWidget"));
    auto *del = dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_Delete"));
    QVERIFY(dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_Ok"))->isDefault());
    QVERIFY(!del->autoDefault());
    tree->setCurrentItem(tree->topLevelItem(2));

    wz::Box_Reply box;
    box.arm_key(Qt::Key_Return);
    del->setFocus();
    QTest::keyClick(del, Qt::Key_Space);
    QTRY_COMPARE(box.count, 1);
    QCOMPARE(wz::names(routes()), QStringList({"Eins", "Zwei"}));
    QCOMPARE(tree->topLevelItemCount(), 2);

    // The key goes to the delete button itself, which still has the focus. As it is not
    // autoDefault, the dialog passes Enter on to OK.
    QTest::keyClick(del, Qt::Key_Return);
    QCOMPARE(box.count, 1);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(wz::names(routes()), QStringList({"Eins", "Zwei"}));
}

void TstWizardLists::select_ok_on_empty_list()
{
    CZT_Dlg_Select_Target dlg;
    dlg.show();
    wz::Box_Reply box;
    // With no route to choose, OK shows a message and keeps the dialog open, so that box needs an
    // answer too.
    box.arm();
    QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_Ok")), Qt::LeftButton);
    QCOMPARE(box.count, 1);
    QCOMPARE(box.title, QStringLiteral("tarnovalis"));
    QCOMPARE(box.text,
             QStringLiteral("Bitte wählen Sie eine Verbindung oder klicken Sie auf Suchen um neue Verbindungen anzulegen"));
    QVERIFY(dlg.isVisible());
    // 0 is also the value of QDialog::Rejected. Together with the visible check above it means
    // that the dialog was not closed at all.
    QCOMPARE(dlg.result(), 0);
}

void TstWizardLists::select_add_cancelled_keeps_routes()
{
    three(1);
    CZT_Dlg_Select_Target dlg;
    dlg.show();
    bool reached_test = false;
    // The wizard runs modally; drive it from the event loop.
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, &dlg, [&] {
        CZT_Dlg_App_Wizard *wiz = dlg.wizard();
        // The first ticks may come before the wizard exists or is shown; they do nothing and the
        // timer tries again.
        if (!wiz || !wiz->isVisible())
            return;
        driver.stop();
        // One minute between attempts keeps the test client from connecting again while the test
        // runs.
        wiz->test_client()->set_reconnect_interval(60000);
        wiz->findChild<QRadioButton *>(QStringLiteral("m_start_radioButton_manual"))->setChecked(true);
        auto *next = wiz->findChild<QPushButton *>(QStringLiteral("m_pushButton_next"));
        QTest::mouseClick(next, Qt::LeftButton);
        // The address of "Drei". Finishing the wizard would replace that route, so the three names
        // below show that cancelling took nothing away.
        wiz->findChild<QLineEdit *>(QStringLiteral("m_online_lineEdit_ip"))->setText(QStringLiteral("192.0.2.3"));
        QTest::mouseClick(next, Qt::LeftButton);
        // Page 3 is the login test. The wizard is cancelled only from there, when the new route
        // has already been entered.
        reached_test = wiz->findChild<QStackedWidget *>(QStringLiteral("m_stackedWidget"))->currentIndex() == 3;
        QTest::mouseClick(wiz->findChild<QPushButton *>(QStringLiteral("m_pushButton_cancel")), Qt::LeftButton);
    });
    driver.start();
    // Returns only when the wizard is closed, so the flag set in the timer's handler can be read
    // on the next line.
    QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_Search")), Qt::LeftButton);
    QVERIFY(reached_test);
    QCOMPARE(wz::names(routes()), QStringList({"Eins", "Zwei", "Drei"}));
    QCOMPARE(routes().m_route_default, 1u);
    QCOMPARE(dlg.findChild<QTreeWidget *>(QStringLiteral("m_treeWidget"))->topLevelItemCount(), 3);
    QCOMPARE(wz::names(m_fix->reloaded()), QStringList({"Eins", "Zwei", "Drei"}));
}

namespace {

// A direct route "Neu" to ctrl added through the dialog's "Hinzufügen": the
// wizard, modal, driven from the event loop to its finish; true when its
// test logged in.
bool add_through_wizard(CZT_Dlg_Select_Target &dlg, tt::Fake_Controller &ctrl)
{
    // Stays false if the login does not succeed, so the caller's QVERIFY reports it.
    bool logged_in = false;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, &dlg, [&] {
        CZT_Dlg_App_Wizard *wiz = dlg.wizard();
        if (!wiz || !wiz->isVisible())
            return;
        // Stopped before anything else: the wait for the login further down lets events through,
        // and a timer still running would start this handler a second time.
        driver.stop();
        wiz->findChild<QRadioButton *>(QStringLiteral("m_start_radioButton_manual"))->setChecked(true);
        auto *next = wiz->findChild<QPushButton *>(QStringLiteral("m_pushButton_next"));
        QTest::mouseClick(next, Qt::LeftButton);
        wiz->findChild<QLineEdit *>(QStringLiteral("m_online_lineEdit_name"))->setText(QStringLiteral("Neu"));
        // Address and port in one text, so that the wizard reaches the fake controller.
        wiz->findChild<QLineEdit *>(QStringLiteral("m_online_lineEdit_ip"))->setText(QString::fromLatin1(ctrl.host_port()));
        QTest::mouseClick(next, Qt::LeftButton);
        auto *login = wiz->findChild<QPushButton *>(QStringLiteral("m_pushButton_03_check_login"));
        // The login runs over the network while this handler waits; the button's text is the sign
        // that it worked.
        logged_in = wz::wait_for([&] { return login->text() == QStringLiteral("Login..OK"); });
        // On the test page this click finishes the wizard, which ends its modal run and lets the
        // click that opened it return.
        QTest::mouseClick(next, Qt::LeftButton);
    });
    driver.start();
    QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_Search")), Qt::LeftButton);
    return logged_in;
}

} // namespace

void TstWizardLists::select_add_finished_shows_new_route()
{
    tt::Fake_Controller ctrl;
    QVERIFY(ctrl.listen());
    // Makes the controller answer the operator login with success, without which the wizard's test
    // cannot pass.
    ctrl.on_message(zt_msg::k_login_operator, zt_msg::k_login_ok);
    three(0);
    // "Drei" gets the address that the wizard will enter, so the new route replaces it and the
    // count stays at three. The list is saved again because three() has stored the old address.
    routes().m_list_route[2].m_str_ip = ctrl.host_port();
    QVERIFY(m_fix->store->save(false, true));
    CZT_Dlg_Select_Target dlg;
    dlg.show();
    QVERIFY(add_through_wizard(dlg, ctrl));
    QCOMPARE(wz::names(routes()), QStringList({"Eins", "Zwei", "Neu"}));
    // The added route is the last one and becomes the current one; the tree marks the same row.
    QCOMPARE(routes().m_route_default, 2u);
    auto *tree = dlg.findChild<QTreeWidget *>(QStringLiteral("m_treeWidget"));
    QCOMPARE(tree->topLevelItemCount(), 3);
    QCOMPARE(tree->topLevelItem(2)->text(0), QStringLiteral("Neu"));
    QCOMPARE(tree->indexOfTopLevelItem(tree->currentItem()), 2);
    // Finishing stored it.
    QCOMPARE(wz::names(m_fix->reloaded()), QStringList({"Eins", "Zwei", "Neu"}));
}

// A route deleted in the dialog, then one added: finishing stores the new
// route into the file at once; the deletion stays in the dialog, for OK.
void TstWizardLists::select_delete_then_add_keeps_the_deletion()
{
    tt::Fake_Controller ctrl;
    QVERIFY(ctrl.listen());
    ctrl.on_message(zt_msg::k_login_operator, zt_msg::k_login_ok);
    three(0);
    CZT_Dlg_Select_Target dlg;
    dlg.show();
    auto *tree = dlg.findChild<QTreeWidget *>(QStringLiteral("m_treeWidget"));
    tree->setCurrentItem(tree->topLevelItem(0));
    wz::Box_Reply box;
    box.arm(QMessageBox::Yes);
    QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_Delete")), Qt::LeftButton);
    QCOMPARE(box.count, 1);
    QCOMPARE(tree->topLevelItemCount(), 2);
    QVERIFY(add_through_wizard(dlg, ctrl));
    // The wizard adds its route to what the file holds and does not write the dialog's list, so
    // "Eins" is still in the file while it is missing in memory.
    QCOMPARE(wz::names(m_fix->reloaded()), QStringList({"Eins", "Zwei", "Drei", "Neu"}));
    QCOMPARE(wz::names(routes()), QStringList({"Zwei", "Drei", "Neu"}));
    QCOMPARE(tree->topLevelItemCount(), 3);
    QCOMPARE(tree->topLevelItem(2)->text(0), QStringLiteral("Neu"));
    // OK: the deletion and the choice, on the routes the file holds.
    QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_Ok")), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    ZT_Routes file = m_fix->reloaded();
    // stored_change() gives a function that carries out the dialog's pending changes on another
    // route list. Here it gets the four routes from the file: "Eins" goes, and "Neu" moves from 3
    // to 2 and is current.
    dlg.stored_change()(file);
    QCOMPARE(wz::names(file), QStringList({"Zwei", "Drei", "Neu"}));
    QCOMPARE(file.m_route_default, 2u);
}

void TstWizardLists::shots()
{
    three(1);
    // Changed in memory only, for a longer name in the pictures; the file is not needed here.
    routes().m_list_route[0].m_str_name = "Wohnhaus Keller";
    CZT_Dlg_App_Target target;
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    QVERIFY(wz::shot(&target, "list_operator_targets"));
    CZT_Dlg_Select_Target select;
    select.show();
    QVERIFY(QTest::qWaitForWindowExposed(&select));
    QVERIFY(wz::shot(&select, "list_select_target"));
}

TARNO_TEST_MAIN(TstWizardLists)
#include "tst_wizard_lists.moc"
