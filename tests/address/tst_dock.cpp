// The address dock on a fixture project: rows, title countdown, changed
// mark, telegrams from the fake controller, both menus, copy and paste,
// listening addresses, search, delete, read and send value; the drop label.
#include <QtTest>

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

#include "address/zt_dlg_dock_address.h"
#include "address/zt_dlg_dock_address_drop_label.h"
#include "address/zt_dlg_dock_address_tree.h"
#include "address/zt_dlg_sendvalue.h"
#include "address_test_support.h"
#include "model/zt_eis.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"

// Drives a real dock widget through its slots, menus and child widgets and checks what each step
// leaves in the tree, the store, the host's records and the messages at the fake controller.
// Before each test row init() builds a filled store, a host and a window that holds the dock, and
// cleanup() takes them down again, while the controller link stays open for the whole run. Most
// tests select rows, call a slot and then compare tree and store, since both have to follow a
// change. Copy, paste, cut, delete and help act only while the tree has the focus, so their tests
// call focus_tree() first. Answers to message boxes and menu choices are queued in the box watcher
// before the call that opens the box or menu.
Q_DECLARE_METATYPE(ZT_Addr)

namespace {

// Entries of a menu: "text+" enabled, "text-" disabled, "|" a separator,
// "text>" a submenu followed by its entries in brackets.
QString menu_text(const QMenu *menu)
{
    // One string per action, joined by blanks at the end: an enabled "A", a separator and a
    // disabled "B" give "A+ | B-".
    QStringList out;
    for (const QAction *a : menu->actions()) {
        // The order of the branches matters: a separator is itself an action and would otherwise
        // print as its text with a sign. A submenu is written by recursion, so its own enabled
        // state does not show in the result.
        if (a->isSeparator())
            out << QStringLiteral("|");
        else if (a->menu())
            out << a->text() + QStringLiteral(">[") + menu_text(a->menu()) + QStringLiteral("]");
        else
            out << a->text() + (a->isEnabled() ? QStringLiteral("+") : QStringLiteral("-"));
    }
    return out.join(QLatin1Char(' '));
}

// The dock writes an address row's first column with a trailing blank ("1/2/3 "), which is trimmed
// here so that tests can compare plain addresses.
QString addr_text(const QTreeWidgetItem *item)
{
    return item->text(0).trimmed();
}

QStringList selected_texts(QTreeWidget *tree)
{
    QStringList out;
    for (QTreeWidgetItem *i : tree->selectedItems())
        out << addr_text(i);
    // Sorted as text, because the order of selectedItems() is not one to rely on; expected lists
    // must be in text order too.
    out.sort();
    return out;
}

// The dock as seen by the drop label; a drag sent by a test has no source,
// so null stands for the dock's tree while null_is_tree is set.
class Drop_Dock : public ZT_Address_Dock {
public:
    // Not owned; must be set to the current test's dock before the label makes its first call, as
    // every override forwards to it.
    CZT_Dlg_Dock_Address *real = nullptr;
    // Cleared by a test to make the same sourceless drag look as if it came from another widget.
    bool null_is_tree = true;
    void set_modified(bool modified) override { real->set_modified(modified); }
    QTreeWidget *address_tree() override { return real->address_tree(); }
    // The real dock answers false for null, so the null case has to be added here; for other
    // widgets its answer stands.
    bool is_own_tree(const QObject *widget) const override
    {
        return real->is_own_tree(widget) || (!widget && null_is_tree);
    }
    QTreeWidgetItem *select_address(int hg, int mg, int ug) override { return real->select_address(hg, mg, ug); }
};

} // namespace

// Fixture of all dock tests. The store, host and link have to outlive the dock that works on them,
// which fixes the order of the steps in init() and cleanup().
class Tst_Dock : public QObject {
    Q_OBJECT
    std::unique_ptr<at::Link> m_link;
    std::unique_ptr<ZT_Project_Store> m_store;
    std::unique_ptr<QWidget> m_window;
    // Owned by m_window through its layout, so it dangles once cleanup() has reset the window.
    CZT_Dlg_Dock_Address *m_dock = nullptr;
    // The dock keeps the address of this member, so init() assigns a new value to it instead of
    // making a new object; that also empties its records, such as finds and project_modified.
    at::Test_Host m_host;
    std::unique_ptr<ot::Box_Watcher> m_boxes;

    CZT_Dlg_Dock_Address_Tree *tree() { return m_dock->get_tree(); }
    ZT_Addr_Tree &addr() { return m_store->m_addr_tree; }
    // Replaces the selection by the rows of the given addresses. Only the selected state is set,
    // not the current row, so tests that depend on the current row call setCurrentItem()
    // themselves. A missing row fails the test, but QVERIFY returns from this helper only and the
    // caller runs on.
    void select(const QList<ZT_Addr> &list)
    {
        tree()->clearSelection();
        for (const ZT_Addr &a : list) {
            QTreeWidgetItem *i = m_dock->find_item(a);
            QVERIFY(i);
            i->setSelected(true);
        }
    }
    // The application has no focus widget until the window is active, so the wait has to come
    // before setFocus(). The last check catches a focus that went elsewhere, which would make the
    // slots under test refuse their work.
    void focus_tree()
    {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        tree()->setFocus();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(tree()));
    }

private slots:
    // One connection serves all tests; whatever a test changes on the client or connects to it
    // must be undone before the next one.
    void initTestCase()
    {
        m_link.reset(new at::Link);
        QVERIFY(m_link->open());
    }
    // The store is filled and the host has its store and client before the dock is made, as the
    // dock builds its first rows from them.
    void init()
    {
        m_store.reset(new ZT_Project_Store);
        g_project_store = m_store.get();
        at::fill_fixture(*m_store);
        m_host = at::Test_Host();
        m_host.m_store = m_store.get();
        m_host.m_client = m_link->client.get();
        m_window.reset(new QWidget);
        m_window->setWindowTitle(QStringLiteral("Start"));
        auto *lay = new QVBoxLayout(m_window.get());
        m_dock = new CZT_Dlg_Dock_Address(m_window.get(), &m_host);
        lay->addWidget(m_dock);
        m_window->resize(700, 500);
        m_window->show();
        m_boxes.reset(new ot::Box_Watcher);
        // Tests count and compare the received messages from the beginning, so leftovers of an
        // earlier test must go.
        m_link->fake.clear_received();
    }
    // The window goes first and takes the dock with it, while the store it shows still exists. The
    // address host is cleared here as well because drop_label() sets it, and this runs even when
    // that test stops early.
    void cleanup()
    {
        m_boxes.reset();
        m_window.reset();
        set_address_host(nullptr);
        g_project_store = nullptr;
        m_store.reset();
    }

    void rows_and_sort()
    {
        QStringList top;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i)
            top << tree()->topLevelItem(i)->text(0);
        // Main groups sort by number; sorted as text, "10", "100" and "1000" would stand before
        // "2".
        QCOMPARE(top, QStringList({"1", "2", "5", "10", "31", "32", "100", "1000"}));
        // The icon marks numbers above the limits 31 for a main, 7 for a middle and 255 for a
        // subgroup. Each limit is checked from both sides: 31 and 1/7/255 have no icon, while 32,
        // 1/8/0 and 1/0/256 have one.
        QVERIFY(find_hg_item(tree(), 31)->icon(0).isNull());
        QVERIFY(!find_hg_item(tree(), 32)->icon(0).isNull());
        QVERIFY(m_dock->find_item(1, 7, 255)->icon(0).isNull());
        QVERIFY(!m_dock->find_item(1, 8, 0)->icon(0).isNull());
        QVERIFY(!m_dock->find_item(1, 0, 256)->icon(0).isNull());
        const QTreeWidgetItem *licht = m_dock->find_item(1, 2, 3);
        QCOMPARE(licht->text(0), QStringLiteral("1/2/3 "));
        QCOMPARE(licht->text(2), QStringLiteral("21.5"));
        // Each listening address is followed by a semicolon, the last one too.
        QCOMPARE(licht->text(7), QStringLiteral("1/1/1;2/2/2;"));
        QCOMPARE(tree()->sortColumn(), 0);
        QVERIFY(!m_dock->find_item(9, 9, 9));
        QCOMPARE(m_dock->address_tree(), static_cast<QTreeWidget *>(tree()));
        QVERIFY(m_dock->is_own_tree(tree()));
        QVERIFY(!m_dock->is_own_tree(m_dock));
        // This answer is why Drop_Dock has to treat null on its own.
        QVERIFY(!m_dock->is_own_tree(nullptr));
    }

    void title_once_after_the_last_change_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("rebuild") << "rebuild";
        QTest::newRow("delete") << "delete";
        QTest::newRow("paste") << "paste";
    }
    // The count is written once, five seconds (k_dock_title_ticks ticks of
    // 100 ms) after the last change of a burst; not before, not again.
    void title_once_after_the_last_change()
    {
        QFETCH(QString, change);
        const QString start = QStringLiteral("Start");
        QCOMPARE(m_dock->title_countdown(), 0); // the first rebuild schedules nothing
        // One tick more than the countdown needs, so a title change that was wrongly scheduled
        // would have shown by now.
        for (int i = 0; i <= k_dock_title_ticks; ++i)
            m_dock->title_tick();
        QCOMPARE(m_window->windowTitle(), start);
        // With true the call schedules no title change; with false, as in run() below, it counts
        // as a change.
        m_dock->sync_tree(true);
        QCOMPARE(m_dock->title_countdown(), 0);
        int count = addr().count_addr_db();
        // Makes one change of the row's kind and keeps the expected number of addresses in step: a
        // rebuild leaves it, a delete takes one off, a paste adds one. The argument lets the two
        // deletes hit different addresses, 2/0/0 and then 2/0/1.
        auto run = [&](int ug) {
            if (change == QLatin1String("rebuild")) {
                m_dock->sync_tree(false);
            } else if (change == QLatin1String("delete")) {
                focus_tree();
                select({ZT_Addr(2, 0, ug)});
                // The answer must be queued before the slot runs, as the slot asks its question
                // while it is running.
                m_boxes->answers << QMessageBox::Yes;
                QVERIFY(m_dock->slot_delete());
                --count;
            } else {
                focus_tree();
                select({ZT_Addr(2, 0, 0)});
                QVERIFY(m_dock->slot_copy());
                QVERIFY(m_dock->slot_paste());
                ++count;
            }
        };
        run(0);
        // The second change comes 20 ticks before the first one's countdown would end. If it did
        // not restart the countdown, the title would change at the 20th tick of the next loop and
        // the comparison there would fail.
        for (int i = 0; i < k_dock_title_ticks - 20; ++i) {
            QCOMPARE(m_window->windowTitle(), start);
            m_dock->title_tick();
        }
        run(1);
        // The title is compared before each tick, so it must still be the old one ahead of the
        // last tick and the new one right after it.
        for (int i = 0; i < k_dock_title_ticks; ++i) {
            QCOMPARE(m_window->windowTitle(), start);
            m_dock->title_tick();
        }
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Variablen (%1)").arg(count));
        // The old title is put back so that a second write would be visible.
        m_window->setWindowTitle(start);
        for (int i = 0; i <= k_dock_title_ticks; ++i)
            m_dock->title_tick();
        QCOMPARE(m_window->windowTitle(), start);
    }

    void modified_mark()
    {
        // An untouched dock gives an empty mark, a dock whose mark was taken back gives a blank;
        // the two are told apart on purpose in these checks.
        QCOMPARE(m_dock->modified_mark(), QString());
        m_dock->set_modified(true);
        QCOMPARE(m_dock->modified_mark(), QStringLiteral("*"));
        m_dock->set_modified(true);
        // The host hears of every set_modified(true), even when the mark is already set, and of no
        // set_modified(false), as the same list after the reset shows.
        QCOMPARE(m_host.project_modified, QList<bool>({true, true}));
        m_dock->set_modified(false);
        QCOMPARE(m_dock->modified_mark(), QStringLiteral(" "));
        QVERIFY(!m_dock->is_modified());
        QCOMPARE(m_host.project_modified, QList<bool>({true, true}));
    }

    // Each row sends data to one group address and names the tree row that must show it, which
    // differs from the group only in the listening case.
    void telegram_values_data()
    {
        QTest::addColumn<ZT_Addr>("group");
        QTest::addColumn<int>("typ");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<ZT_Addr>("row");
        QTest::addColumn<QString>("text");
        unsigned char f16[2];
        write_be16(f16, encode_knx_float16(21.5));
        // The fixture shows "21.5" in this row, so "21.50" proves that the telegram wrote the cell
        // although the value is the same.
        QTest::newRow("EIS 5") << ZT_Addr(1, 2, 3) << 5 << QByteArray(reinterpret_cast<char *>(f16), 2)
                               << ZT_Addr(1, 2, 3) << "21.50";
        // The low five bits of the first byte are the hour (0x2E & 0x1F = 14) and the second byte
        // is the minute; the seconds are not shown.
        QTest::newRow("EIS 3") << ZT_Addr(5, 1, 1) << 3 << QByteArray("\x2E\x05\x00", 3) << ZT_Addr(5, 1, 1)
                               << "14:05";
        // Day 3, month 7 and year 0x15 = 21, shown with two digits each.
        QTest::newRow("EIS 4") << ZT_Addr(5, 1, 2) << 4 << QByteArray("\x03\x07\x15", 3) << ZT_Addr(5, 1, 2)
                               << "03.07.21";
        // 2/2/2 is one of the listening addresses of 1/2/3, so that row takes the value. 0x0C1A
        // has exponent 1 and mantissa 1050, hence 0.01 * 1050 * 2 = 21.00.
        QTest::newRow("listening") << ZT_Addr(2, 2, 2) << 5 << QByteArray("\x0C\x1A", 2) << ZT_Addr(1, 2, 3)
                                   << QString::number(decode_knx_float16_value(
                                                          reinterpret_cast<const unsigned char *>("\x0C\x1A")),
                                                      'f', 2);
        QTest::newRow("EIS 1") << ZT_Addr(1, 2, 4) << 1 << QByteArray("\x01", 1) << ZT_Addr(1, 2, 4) << "1";
    }
    void telegram_values()
    {
        QFETCH(ZT_Addr, group);
        QFETCH(int, typ);
        QFETCH(QByteArray, data);
        QFETCH(ZT_Addr, row);
        QFETCH(QString, text);
        QList<ZT_Addr_Tgm> got;
        // The test passes each telegram on to the dock itself, so the check does not depend on any
        // connection made elsewhere. The overload has to be named because the signal's name alone
        // is ambiguous.
        QMetaObject::Connection c =
            connect(m_link->client.get(), QOverload<ZT_Addr_Tgm>::of(&CZT_Forgel_Network_Client::onDataReadClient),
                    this, [&](ZT_Addr_Tgm t) {
                        got.append(t);
                        m_dock->on_telegram(t);
                    });
        m_link->fake.send_message(13, tt::Fake_Controller::telegram(group.hg, group.mg, group.ug, data, 2, typ));
        // The telegram travels over the link and arrives through the event loop, so its cell can
        // be compared only after this wait.
        QVERIFY(at::wait_for([&] { return !got.isEmpty(); }));
        // The client outlives this test, while the lambda refers to the local list.
        disconnect(c);
        QCOMPARE(m_dock->find_item(row)->text(2), text);
    }

    void menu_rows_data()
    {
        QTest::addColumn<ZT_Addr>("first");
        QTest::addColumn<int>("level"); // 0 main, 1 middle, 2 address, -1 nothing
        QTest::addColumn<bool>("play");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("listen");
        QTest::addColumn<QString>("entries");
        // The shared end of the expected menus, offline here and in play mode below. Pasting
        // listening addresses is disabled in both, as nothing has been copied or play mode forbids
        // it.
        const QString tail_off = "Adressen kopieren+ Als Mithöradressen einfügen- Adresse Löschen+ "
                                 "Mithöradressen Löschen+";
        const QString tail_on = "Adressen kopieren+ Als Mithöradressen einfügen- Adresse Löschen- "
                                "Mithöradressen Löschen-";
        QTest::newRow("address offline connected")
            << ZT_Addr(1, 2, 3) << 2 << false << true << false
            << "Wert senden+ Wert lesen+ Wert kopieren+ | Untergruppe hinzufügen+ | " + tail_off +
                   " Eigenschaften+ Suchen+";
        // Play mode disables everything that edits, even the paste for which a copy is at hand;
        // copying and searching stay enabled.
        QTest::newRow("address play disconnected")
            << ZT_Addr(1, 2, 3) << 2 << true << false << true
            << "Wert senden- Wert lesen- Wert kopieren+ | Untergruppe hinzufügen- | " + tail_on +
                   " Eigenschaften- Suchen+";
        // Without play mode the missing connection alone disables sending and reading, and the
        // copied address enables the paste.
        QTest::newRow("address listen copied")
            << ZT_Addr(1, 2, 3) << 2 << false << false << true
            << "Wert senden- Wert lesen- Wert kopieren+ | Untergruppe hinzufügen+ | Adressen kopieren+ Als "
               "Mithöradressen einfügen+ Adresse Löschen+ Mithöradressen Löschen+ Eigenschaften+ Suchen+";
        QTest::newRow("main group") << ZT_Addr(1, 0, 0) << 0 << false << true << false
                                    << "Mittelgruppe hinzufügen+ | " + tail_off + " Eigenschaften+";
        QTest::newRow("middle group") << ZT_Addr(1, 2, 0) << 1 << false << true << false
                                      << "Untergruppe hinzufügen+ | " + tail_off + " Eigenschaften+";
        // With nothing selected the address and group entries drop out, but the leading separator
        // and the tail remain.
        QTest::newRow("nothing") << ZT_Addr() << -1 << false << true << false << "| " + tail_off;
    }
    void menu_rows()
    {
        QFETCH(ZT_Addr, first);
        QFETCH(int, level);
        QFETCH(bool, play);
        QFETCH(bool, connected);
        QFETCH(bool, listen);
        QFETCH(QString, entries);
        m_host.m_play = play;
        if (!connected)
            m_host.m_client = nullptr;
        // The copy has to be made before the selection is cleared; the paste entry depends on the
        // copied list, not on what is selected when the menu opens.
        if (listen) {
            select({ZT_Addr(1, 1, 3)});
            m_dock->slot_copy_address();
        }
        tree()->clearSelection();
        // Only the numbers that the level needs are used: 1/0/0 stands for main group 1 and 1/2/0
        // for middle group 1/2, not for addresses.
        QTreeWidgetItem *item = level == 0   ? find_hg_item(tree(), first.hg)
                                : level == 1 ? static_cast<QTreeWidgetItem *>(find_mg_item(tree(), first.hg, first.mg))
                                : level == 2 ? m_dock->find_item(first)
                                             : nullptr;
        if (item)
            item->setSelected(true);
        QMenu menu;
        m_dock->fill_context_menu(&menu);
        QCOMPARE(menu_text(&menu), entries);
        QMenu add;
        m_dock->fill_add_menu(&add);
        // Every entry of the add menu is disabled in play mode; the export of selected addresses
        // also needs a selected row, hence a sign of its own.
        const QString io = play ? QStringLiteral("-") : QStringLiteral("+");
        const QString io_sel = !play && item ? QStringLiteral("+") : QStringLiteral("-");
        QCOMPARE(menu_text(&add), QStringLiteral("Neue Hauptgruppe%1 Import/Export>[Adressen importieren (ESF)%1 "
                                                 "Adressen importieren (ZTA)%1 | Alle Adressen exportieren (ZTA)%1 "
                                                 "Ausgewählte Adressen exportieren (ZTA)%2]")
                                      .arg(io, io_sel));
    }

    void menu_runs_chosen_entry()
    {
        focus_tree();
        select({ZT_Addr(1, 2, 3)});
        tree()->setCurrentItem(m_dock->find_item(1, 2, 3));
        // The choice is queued by its text, without the sign that menu_text() adds, before the
        // slot opens its menu.
        m_boxes->menu_choices << QStringLiteral("Suchen");
        m_dock->slot_tree_customContextMenuRequested(QPoint(5, 5));
        QCOMPARE(m_host.finds, 1);
        m_boxes->menu_choices << QStringLiteral("Wert kopieren");
        m_dock->slot_tree_customContextMenuRequested(QPoint(5, 5));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("21.5"));
        // A disabled entry runs nothing, even when asked for by its code.
        m_host.m_play = true;
        m_dock->run_context_command(k_dock_cmd_clear_listen);
        // The fixture gives 1/2/3 two listening addresses, and both must still be there.
        QCOMPARE(addr().find_addr_db(1, 2, 3)->listen_addresses().size(), 2);
    }

    void paste_data()
    {
        QTest::addColumn<bool>("store_only");
        QTest::addColumn<QList<int>>("made");
        // Middle group 2/0 holds 0, 1 and 5. New numbers go on after the highest, so two copies
        // become 6 and 7 and the gap from 2 to 4 stays open.
        QTest::newRow("next numbers") << false << QList<int>{6, 7};
        // 2/0/6 is put into the store without a rebuild of the tree, so the tree alone would offer
        // 6 as free. The paste must ask the store as well and take 7 and 8.
        QTest::newRow("number held by the store") << true << QList<int>{7, 8};
    }
    void paste()
    {
        QFETCH(bool, store_only);
        QFETCH(QList<int>, made);
        focus_tree();
        // Gives the second source a listening address, to show that a copy carries it along with
        // comment and type.
        addr().find_addr_db(1, 1, 7)->set_listen_addresses({ZT_Addr(3, 3, 3)});
        if (store_only)
            addr().add_or_update_addr_db(ZT_Addr_Db(2, 0, 6, "nur im Speicher", 1));
        select({ZT_Addr(1, 1, 3), ZT_Addr(1, 1, 7)});
        // A selected group adds nothing to the copies; only address rows count.
        find_hg_item(tree(), 1)->setSelected(true);
        QVERIFY(m_dock->slot_copy());
        QCOMPARE(m_dock->copied(), QList<ZT_Addr>({ZT_Addr(1, 1, 3), ZT_Addr(1, 1, 7)}));
        // The current row decides the target group. Moving it after the copy is harmless, as the
        // dock holds the copied addresses and not the selection.
        tree()->setCurrentItem(m_dock->find_item(2, 0, 5));
        QVERIFY(m_dock->slot_paste());
        QCOMPARE(m_dock->title_countdown(), k_dock_title_ticks);
        QCOMPARE(m_dock->modified_mark(), QStringLiteral("*"));
        const ZT_Addr_Db *a = addr().find_addr_db(2, 0, made[0]);
        const ZT_Addr_Db *b = addr().find_addr_db(2, 0, made[1]);
        QVERIFY(a && b);
        QCOMPARE(a->m_str_comment, QByteArray("Taster A"));
        QCOMPARE(b->m_data_typ, 9);
        QCOMPARE(b->listen_addresses(), QVector<ZT_Addr>({ZT_Addr(3, 3, 3)}));
        QStringList rows;
        QTreeWidgetItem *mg = find_mg_item(tree(), 2, 0);
        for (int i = 0; i < mg->childCount(); ++i)
            rows << addr_text(mg->child(i));
        // In the second row of data 2/0/6 is left out here too: the paste adds rows for its own
        // copies and does not rebuild the tree from the store.
        QStringList want{"2/0/0", "2/0/1", "2/0/5"};
        for (int n : made)
            want << QStringLiteral("2/0/%1").arg(n);
        QCOMPARE(rows, want);
        QVERIFY(!m_dock->find_item(2, 0, made[1])->isSelected());
        // Again: further copies with the next free numbers.
        QVERIFY(m_dock->slot_paste());
        QVERIFY(addr().find_addr_db(2, 0, made[1] + 1) && addr().find_addr_db(2, 0, made[1] + 2));
    }

    void paste_edges()
    {
        focus_tree();
        select({ZT_Addr(1, 1, 3)});
        QVERIFY(m_dock->slot_copy());
        // The context menu forgets the copies.
        m_dock->slot_tree_customContextMenuRequested(QPoint(5, 5));
        QVERIFY(m_dock->copied().isEmpty());
        focus_tree();
        const int before = addr().count_addr_db();
        // True means that the dock took the command, not that something was pasted; with no copies
        // the store stays as it was.
        QVERIFY(m_dock->slot_paste());
        QCOMPARE(addr().count_addr_db(), before);
        // The copies outlive a rebuild; without a current row they go next
        // to the first one.
        QVERIFY(m_dock->slot_copy());
        // The rebuild makes new items, so the copies must be kept as addresses rather than as
        // pointers to rows.
        m_dock->sync_tree(false);
        focus_tree();
        QVERIFY(m_dock->slot_paste());
        // The only copy is 1/1/3 and the highest number in its group is 7, so the new address is
        // 1/1/8.
        QVERIFY(addr().find_addr_db(1, 1, 8));
        QVERIFY(m_dock->find_item(1, 1, 8));
        // A copy whose address has gone stops the paste.
        addr().remove_addr_db(1, 1, 3);
        // The command still counts as taken, but no 1/1/9 appears.
        QVERIFY(m_dock->slot_paste());
        QVERIFY(!addr().find_addr_db(1, 1, 9));
        // Without the focus the window's other editors get the commands.
        m_dock->setFocus();
        tree()->clearFocus();
        QVERIFY(!m_dock->slot_copy());
        QVERIFY(!m_dock->slot_paste());
        QVERIFY(!m_dock->slot_cut());
        QVERIFY(!m_dock->onButtonHelp());
        focus_tree();
        QVERIFY(m_dock->slot_cut());
        QVERIFY(m_dock->onButtonHelp());
        QCOMPARE(m_host.help_pages, QStringList({"data_html/zt_forgel/zt-forgel-adressen.html"}));
        tree()->setCurrentItem(m_dock->find_item(1, 2, 3));
        m_dock->slot_search();
        QCOMPARE(m_host.searched, QList<ZT_Addr>({ZT_Addr(1, 2, 3)}));
    }

    void copy_addresses_text()
    {
        select({ZT_Addr(1, 1, 3), ZT_Addr(1, 1, 7)});
        find_hg_item(tree(), 10)->setSelected(true);
        m_dock->slot_copy_address();
        // The selected main group is skipped. The same addresses go to the clipboard as lines of
        // text and into the dock's own list, from which the listening paste works.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1/1/3\n1/1/7"));
        QCOMPARE(m_dock->copied_listen(), QStringList({"1/1/3", "1/1/7"}));
    }

    void paste_listening_data()
    {
        QTest::addColumn<QList<ZT_Addr>>("copied");
        QTest::addColumn<QList<int>>("added"); // per target 2/0/0, 2/0/1, 2/0/5
        // A single copied address goes to every target.
        QTest::newRow("one into three") << QList<ZT_Addr>{ZT_Addr(1, 1, 3)} << QList<int>{1, 1, 1};
        // Several copied addresses are handed out by position, the first to the first target and
        // the second to the second, so the third target gets none.
        QTest::newRow("two into three") << QList<ZT_Addr>{ZT_Addr(1, 1, 3), ZT_Addr(1, 1, 7)}
                                        << QList<int>{1, 1, 0};
    }
    void paste_listening()
    {
        QFETCH(QList<ZT_Addr>, copied);
        QFETCH(QList<int>, added);
        select(copied);
        m_dock->slot_copy_address();
        const QList<ZT_Addr> targets{ZT_Addr(2, 0, 0), ZT_Addr(2, 0, 1), ZT_Addr(2, 0, 5)};
        select(targets);
        m_dock->slot_paste_address();
        for (int i = 0; i < targets.size(); ++i) {
            const ZT_Addr_Db *db = addr().find_addr_db(targets[i]);
            QCOMPARE(db->listen_addresses().size(), added[i]);
            if (added[i])
                QCOMPARE(db->listen_addresses().first(), copied[copied.size() == 1 ? 0 : i]);
            QCOMPARE(m_dock->find_item(targets[i])->text(7),
                     added[i] ? QString::fromLatin1(format_addr_text(copied[copied.size() == 1 ? 0 : i])) + ";"
                              : QString());
        }
        QCOMPARE(m_dock->title_countdown(), k_dock_title_ticks);
        QCOMPARE(m_dock->modified_mark(), QStringLiteral("*"));
    }

    void listening_limit()
    {
        ZT_Addr_Db *db = addr().find_addr_db(2, 0, 0);
        // One below the limit: the first paste makes 16 and passes without a box, the second would
        // make 17 and is refused with a message and no change.
        QVector<ZT_Addr> fifteen;
        for (int i = 0; i < 15; ++i)
            fifteen << ZT_Addr(7, 0, i);
        db->set_listen_addresses(fifteen);
        select({ZT_Addr(1, 1, 3)});
        m_dock->slot_copy_address();
        select({ZT_Addr(2, 0, 0)});
        m_dock->slot_paste_address();
        QCOMPARE(addr().find_addr_db(2, 0, 0)->listen_addresses().size(), 16);
        QVERIFY(m_boxes->texts.isEmpty());
        m_dock->slot_paste_address();
        QTRY_COMPARE(m_boxes->texts, QStringList({"Höchstens 16 Mithöradressen je Adresse."}));
        QCOMPARE(m_boxes->titles, QStringList({"tarnovalis"}));
        QCOMPARE(addr().find_addr_db(2, 0, 0)->listen_addresses().size(), 16);
        // Cleared without a question, the mark follows.
        m_dock->set_modified(false);
        select({ZT_Addr(2, 0, 0), ZT_Addr(1, 2, 3)});
        m_dock->run_context_command(k_dock_cmd_clear_listen);
        QVERIFY(addr().find_addr_db(2, 0, 0)->listen_addresses().isEmpty());
        QVERIFY(addr().find_addr_db(1, 2, 3)->listen_addresses().isEmpty());
        QCOMPARE(m_dock->find_item(1, 2, 3)->text(7), QString());
        QCOMPARE(m_dock->modified_mark(), QStringLiteral("*"));
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("selected");
        QTest::newRow("1/2/3") << "1/2/3" << QStringList{"1/2/3"};
        // The two-part form joins middle and subgroup into one number: 2 * 256 + 3 = 515.
        QTest::newRow("1/515") << "1/515" << QStringList{"1/2/3"};
        QTest::newRow("1.2.3") << "1.2.3" << QStringList{"1/2/3"};
        QTest::newRow("blanks") << " 1 2 3 " << QStringList{"1/2/3"};
        // A lone number selects nothing, although main group 5 exists, and the earlier selection
        // is gone.
        QTest::newRow("5") << "5" << QStringList{};
        // A word selects every row it matches, groups included.
        QTest::newRow("licht") << "licht" << QStringList{"1/2", "1/2/3", "1/2/4"};
        // A blank search leaves the selection made at the start of the test alone.
        QTest::newRow("empty") << "  " << QStringList{"2/0/1"};
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, selected);
        select({ZT_Addr(2, 0, 1)});
        auto *find = m_dock->findChild<QLineEdit *>(QStringLiteral("m_lineEdit_find"));
        find->setText(text);
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(selected_texts(tree()), selected);
        // Besides selecting it, a search for an address makes its row the current one.
        if (text.trimmed() == QLatin1String("1/2/3"))
            QCOMPARE(tree()->currentItem(), static_cast<QTreeWidgetItem *>(m_dock->find_item(1, 2, 3)));
        // The button runs the same search.
        tree()->clearSelection();
        find->setText(QStringLiteral("1/2/4"));
        m_dock->findChild<QPushButton *>(QStringLiteral("pushButton_Search"))->click();
        QCOMPARE(selected_texts(tree()), QStringList({"1/2/4"}));
    }

    void delete_rows_data()
    {
        QTest::addColumn<bool>("focus");
        QTest::addColumn<bool>("play");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("removed");
        QTest::newRow("yes") << true << false << int(QMessageBox::Yes) << true << true;
        QTest::newRow("no") << true << false << int(QMessageBox::No) << true << false;
        // In play mode the command is taken but asks nothing and deletes nothing; without the
        // focus it is not even taken. The result therefore follows the focus alone.
        QTest::newRow("online") << true << true << int(QMessageBox::Yes) << true << false;
        QTest::newRow("without focus") << false << false << int(QMessageBox::Yes) << false << false;
    }
    void delete_rows()
    {
        QFETCH(bool, focus);
        QFETCH(bool, play);
        QFETCH(int, answer);
        QFETCH(bool, result);
        QFETCH(bool, removed);
        if (focus)
            focus_tree();
        else
            tree()->clearFocus();
        m_host.m_play = play;
        // A group together with a row below it, and a row elsewhere.
        select({ZT_Addr(2, 0, 1), ZT_Addr(1, 1, 3)});
        // 2/0/1 is selected both by itself and through its main group; deleting the group must not
        // trip over the row that goes with it.
        find_hg_item(tree(), 2)->setSelected(true);
        m_boxes->answers << QMessageBox::StandardButton(answer);
        const int before = addr().count_addr_db();
        QCOMPARE(m_dock->slot_delete(), result);
        QCOMPARE(addr().find_addr_hg(2) == nullptr, removed);
        QCOMPARE(find_hg_item(tree(), 2) == nullptr, removed);
        QCOMPARE(m_dock->find_item(1, 1, 3) == nullptr, removed);
        // Four addresses go: 2/0/0, 2/0/1 and 2/0/5 with main group 2, and 1/1/3.
        QCOMPARE(addr().count_addr_db(), removed ? before - 4 : before);
        QCOMPARE(m_dock->title_countdown(), removed ? k_dock_title_ticks : 0);
        QCOMPARE(m_dock->modified_mark(), removed ? QStringLiteral("*") : QString());
        // The question appears only with the focus and outside play mode; in the other cases the
        // queued answer stays unused.
        QCOMPARE(m_boxes->texts.size(), focus && !play ? 1 : 0);
        if (!m_boxes->texts.isEmpty())
            QCOMPARE(m_boxes->texts.first(), QStringLiteral("Variable wirklich löschen?"));
    }

    void read_value()
    {
        // The sender of the read telegrams comes from the project settings, so a distinct address
        // is set to recognise it.
        m_store->m_settings_knx.m_addr_src = ZT_Addr(1, 1, 99);
        select({ZT_Addr(1, 2, 3), ZT_Addr(1, 2, 4)});
        // A selected group sends no telegram; only the two address rows count.
        find_hg_item(tree(), 10)->setSelected(true);
        m_dock->run_context_command(k_dock_cmd_read_value);
        QVERIFY(m_link->fake.wait_for_count(2));
        const QList<at::Sent_Tgm> sent = m_link->telegrams();
        QCOMPARE(sent.size(), 2);
        QList<ZT_Addr> groups;
        for (const at::Sent_Tgm &t : sent) {
            QCOMPARE(t.module_src, 4);
            QCOMPARE(t.module_dst, 2);
            QCOMPARE(t.cmd, 0);
            QCOMPARE(t.sender, ZT_Addr(1, 1, 99));
            QCOMPARE(t.data_typ, 1);
            QCOMPARE(t.data, QByteArray(1, '\0'));
            groups << t.group;
        }
        QCOMPARE(groups, QList<ZT_Addr>({ZT_Addr(1, 2, 3), ZT_Addr(1, 2, 4)}));
    }

    void send_after_edit_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("connected") << true;
        QTest::newRow("disconnected") << false;
    }
    void send_after_edit()
    {
        QFETCH(bool, connected);
        // Starts from changed addresses, because sending a value first has to bring the controller
        // up to date.
        m_dock->set_modified(true);
        select({ZT_Addr(1, 2, 4), ZT_Addr(1, 2, 3)});
        find_hg_item(tree(), 10)->setSelected(true);
        // Takes away the global client, not the one in the host. It is put back right after the
        // slot, before any check can end the test, as later tests share the link.
        if (!connected)
            zt_set_network_client(nullptr);
        m_dock->slot_send_value();
        if (!connected)
            zt_set_network_client(m_link->client.get());
        // A transfer that took place resets the mark. Without a connection the mark stays, and the
        // dialog opens all the same.
        QCOMPARE(m_dock->modified_mark(), connected ? QStringLiteral(" ") : QStringLiteral("*"));
        CZT_Dlg_SendValue *dlg = m_dock->send_value_dialog();
        QVERIFY(dlg->isVisible());
        const QString first = addr_text(tree()->selectedItems().first());
        QCOMPARE(QString::fromLatin1(format_addr_text(dlg->m_addr_db.address())), first);
        if (!connected)
            return;
        // The expected messages frame the tree between 500 and 504: 501 for each main group, 502
        // for each of its middle groups and 503 for each address. A main group with one middle
        // group of three addresses gives 501, 502, 503, 503, 503.
        QList<quint32> want{500};
        for (const ZT_Addr_HG &hg : addr().hg_list()) {
            want << 501;
            for (const ZT_Addr_MG &mg : hg.mg_list()) {
                want << 502;
                for (int i = 0; i < mg.db_count(); ++i)
                    want << 503;
            }
        }
        want << 504;
        // 504 ends the transfer, so once it has arrived the whole sequence can be compared; the
        // comparison also fails on any message besides these.
        QVERIFY(m_link->fake.wait_for_message(504));
        QList<quint32> got;
        for (const tt::Fake_Message &m : m_link->fake.received())
            got << m.id();
        QCOMPARE(got, want);
    }

    void drop_label()
    {
        Drop_Dock view;
        view.real = m_dock;
        m_host.m_dock = &view;
        set_address_host(&m_host);
        CZT_Dlg_Dock_Address_Drop_Label label(m_window.get());
        QCOMPARE(label.styleSheet(), QStringLiteral("background-color: gray;"));
        QVERIFY(label.acceptDrops());
        // The text is set in any case, while the colour tells whether the dock has a row for the
        // address: 40/0/1 has none and stays gray, 1/2/3 has one and turns green.
        label.set_address(ZT_Addr(40, 0, 1));
        QCOMPARE(label.text(), QStringLiteral("40/0/1"));
        QCOMPARE(label.styleSheet(), QStringLiteral("background-color: gray;"));
        label.set_address(ZT_Addr(1, 2, 3));
        QCOMPARE(label.text(), QStringLiteral("1/2/3"));
        QCOMPARE(label.styleSheet(), QStringLiteral("background-color: rgb(181,230,29);"));
        label.clear_address();
        QCOMPARE(label.text(), QString());
        QCOMPARE(label.styleSheet(), QStringLiteral("background-color: gray;"));

        QList<ZT_Addr> dropped;
        connect(&label, &CZT_Dlg_Dock_Address_Drop_Label::onDrop, this, [&](ZT_Addr a) { dropped << a; });
        QMimeData mime;
        // An address without a row in the dock, so a label that took the dropped text would show
        // up in the checks.
        mime.setText(QStringLiteral("9/9/9 "));
        // The drop is sent even when the enter event was refused, so the drop handler has to
        // refuse by itself as well.
        auto drop = [&](bool *entered) {
            QDragEnterEvent enter(QPoint(2, 2), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&label, &enter);
            *entered = enter.isAccepted();
            QDropEvent ev(QPointF(2, 2), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&label, &ev);
        };
        // Starts as true so that the refusal must come from the event.
        bool entered = true;
        // A middle group current: refused.
        tree()->setCurrentItem(find_mg_item(tree(), 1, 2));
        drop(&entered);
        QVERIFY(!entered);
        QVERIFY(dropped.isEmpty());
        // From elsewhere: refused.
        tree()->setCurrentItem(m_dock->find_item(1, 2, 4));
        view.null_is_tree = false;
        drop(&entered);
        QVERIFY(!entered);
        QVERIFY(dropped.isEmpty());
        // From the dock with an address current: its address, not the text.
        view.null_is_tree = true;
        drop(&entered);
        QVERIFY(entered);
        QCOMPARE(dropped, QList<ZT_Addr>({ZT_Addr(1, 2, 4)}));
        QCOMPARE(label.text(), QStringLiteral("1/2/4"));
        // A click selects it in the dock; 0/0/0 selects nothing.
        tree()->clearSelection();
        // Clears the current row too, so the check below shows that the click set it and not an
        // earlier step.
        tree()->setCurrentItem(nullptr);
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(selected_texts(tree()), QStringList({"1/2/4"}));
        QCOMPARE(tree()->currentItem(), static_cast<QTreeWidgetItem *>(m_dock->find_item(1, 2, 4)));
        tree()->clearSelection();
        label.clear_address();
        QTest::mouseClick(&label, Qt::RightButton);
        QVERIFY(tree()->selectedItems().isEmpty());
        m_host.m_dock = nullptr;
    }
};

TARNO_TEST_MAIN(Tst_Dock)
#include "tst_dock.moc"
