// Rows of the address tree: columns, icons, flags, sort order, search, the
// name written back, and the drag text of an address row.
#include <QtTest>

#include <QMimeData>
#include <QTreeWidget>
#include <memory>

#include "address/zt_dlg_dock_address_item.h"
#include "address/zt_dlg_dock_address_tree.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_drag_origin.h"
#include "support/test_registry.h"

// Builds a small project store by hand, turns it into tree rows and compares the rows with the
// records behind them. A test first puts addresses into the store with add() and then calls
// fill(), which makes the rows; a record added later has no row until the next fill(). The store
// and the tree are new for each test run, and the global project pointer refers to that store for
// as long as the test lasts.
class Tst_Items : public QObject {
    Q_OBJECT
    std::unique_ptr<ZT_Project_Store> m_store;
    std::unique_ptr<CZT_Dlg_Dock_Address_Tree> m_tree;

    // Main and middle group come into being with the address, so no test creates them itself. The
    // returned record belongs to the store's tree and can be edited further, as columns() does.
    ZT_Addr_Db *add(int hg, int mg, int ug, const QByteArray &name, int typ = 9)
    {
        return m_store->m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(hg, mg, ug, name, typ));
    }
    // Makes one row per group and address, nested as in the store: a main group hangs on the tree,
    // a middle group on its main group, an address on its middle group. Clearing first deletes the
    // rows of an earlier call, so nothing appears twice.
    void fill()
    {
        m_tree->clear();
        for (int i = 0; i < m_store->m_addr_tree.hg_count(); ++i) {
            ZT_Addr_HG *hg = m_store->m_addr_tree.hg(i);
            auto *h = new CZT_Dlg_Dock_Address_Item_HG(m_tree.get(), k_addr_item_hg, hg);
            for (int j = 0; j < hg->mg_count(); ++j) {
                auto *m = new CZT_Dlg_Dock_Address_Item_MG(h, k_addr_item_mg, hg->mg(j), m_tree.get());
                for (int k = 0; k < hg->mg(j)->db_count(); ++k)
                    new CZT_Dlg_Dock_Address_Item_UG(m, k_addr_item_ug, hg->mg(j)->db(k), m_tree.get());
            }
        }
    }

private slots:
    // QtTest calls this before each test function and each data row. The global is set before the
    // tree is built, so that code under the tree finds this test's store.
    void init()
    {
        m_store.reset(new ZT_Project_Store);
        g_project_store = m_store.get();
        m_tree.reset(new CZT_Dlg_Dock_Address_Tree);
        m_tree->apply_dock_settings();
    }
    // Takes down in the reverse order of init(): the rows were made from the store's records, so
    // the tree goes first and the store last.
    void cleanup()
    {
        m_tree.reset();
        g_project_store = nullptr;
        m_store.reset();
    }

    void columns()
    {
        ZT_Addr_Db *db = add(1, 2, 3, "Licht Küche", 5);
        db->set_value(21.5);
        db->m_fread_init = 1;
        db->set_listen_addresses({ZT_Addr(1, 1, 1), ZT_Addr(2, 2, 2)});
        m_store->m_addr_tree.find_addr_hg(1)->m_str_name = "Erdgeschoss";
        fill();
        QCOMPARE(m_tree->columnCount(), 8);
        QCOMPARE(m_tree->headerItem()->text(7), QStringLiteral("Mithöradressen"));
        CZT_Dlg_Dock_Address_Item_UG *u = find_ug_item(m_tree.get(), 1, 2, 3);
        QVERIFY(u);
        QCOMPARE(u->type(), 2);
        // The address keeps a trailing blank, and every listening address ends in a semicolon, the
        // last one too. "Ja" in column 4 comes from m_fread_init = 1; the "Nein" after it is the
        // cyclic reading flag, which was not set.
        const QStringList want{"1/2/3 ", "Licht Küche", "21.5", "EIS 5", "Ja", "Nein", "1/2/3 ", "1/1/1;2/2/2;"};
        for (int c = 0; c < 8; ++c)
            QCOMPARE(u->text(c), want[c]);
        QVERIFY(u->flags() & Qt::ItemIsDragEnabled);
        QCOMPARE(find_hg_item(m_tree.get(), 1)->text(1), QStringLiteral("Erdgeschoss"));
        QCOMPARE(find_mg_item(m_tree.get(), 1, 2)->text(0), QStringLiteral("1/2"));
        QVERIFY(!find_ug_item(m_tree.get(), 1, 2, 4));
        QVERIFY(!find_mg_item(m_tree.get(), 2, 2));
        // The name written back and read again.
        u->setText(1, QStringLiteral("Flur"));
        // The argument gives the direction: true copies the row's name into the record, false
        // brings the record's name into the row.
        u->sync_record(true);
        QCOMPARE(db->m_str_comment, QByteArray("Flur"));
        db->m_str_comment = "Bad";
        u->sync_record(false);
        QCOMPARE(u->text(1), QStringLiteral("Bad"));
        // Row gone from the project: nothing changes.
        m_store->m_addr_tree.remove_addr_db(1, 2, 3);
        u->sync_record(false);
        QCOMPARE(u->text(1), QStringLiteral("Bad"));
    }

    // An icon marks a row with a number above 31 for the main group, 7 for the middle group or 255
    // for the address. The cases sit on both sides of these limits. Middle group 32/0 has the icon
    // because of its main group, although its own number is in range.
    void icons_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("icon");
        QTest::newRow("main 31") << "31" << false;
        QTest::newRow("main 32") << "32" << true;
        QTest::newRow("main 1000") << "1000" << true;
        QTest::newRow("address 1/7/255") << "1/7/255" << false;
        QTest::newRow("address 1/8/0") << "1/8/0" << true;
        QTest::newRow("address 1/0/256") << "1/0/256" << true;
        QTest::newRow("middle 32/0") << "32/0" << true;
        QTest::newRow("middle 1/7") << "1/7" << false;
    }
    void icons()
    {
        QFETCH(QString, row);
        QFETCH(bool, icon);
        add(31, 0, 1, "a");
        add(32, 0, 1, "b");
        add(1000, 0, 1, "c");
        add(1, 7, 255, "d");
        add(1, 8, 0, "e");
        add(1, 0, 256, "f");
        fill();
        // The number of parts picks the lookup: "31" is a main group, "32/0" a middle group,
        // "1/0/256" an address.
        const QStringList p = row.split(QLatin1Char(' ')).last().split(QLatin1Char('/'));
        QTreeWidgetItem *item = nullptr;
        if (p.size() == 1)
            item = find_hg_item(m_tree.get(), p[0].toInt());
        else if (p.size() == 2)
            item = find_mg_item(m_tree.get(), p[0].toInt(), p[1].toInt());
        else
            item = find_ug_item(m_tree.get(), p[0].toInt(), p[1].toInt(), p[2].toInt());
        QVERIFY(item);
        QCOMPARE(!item->icon(0).isNull(), icon);
    }
    // Items of one kind share one icon, read once.
    void icons_shared()
    {
        add(1000, 0, 1, "a");
        add(1000, 0, 2, "b");
        add(1001, 0, 1, "c");
        fill();
        // Copies of one QIcon have the same cacheKey, icons loaded separately do not. The numbers
        // 1000 and 1001 are out of range, so these rows do have icons; without them all keys would
        // be 0 and the last check would fail.
        const qint64 ug = find_ug_item(m_tree.get(), 1000, 0, 1)->icon(0).cacheKey();
        QCOMPARE(find_ug_item(m_tree.get(), 1000, 0, 2)->icon(0).cacheKey(), ug);
        QCOMPARE(find_ug_item(m_tree.get(), 1001, 0, 1)->icon(0).cacheKey(), ug);
        QCOMPARE(find_hg_item(m_tree.get(), 1000)->icon(0).cacheKey(),
                 find_hg_item(m_tree.get(), 1001)->icon(0).cacheKey());
        QVERIFY(find_hg_item(m_tree.get(), 1000)->icon(0).cacheKey() != ug);
    }

    // Column 0 sorts by number. As text, "10" and "100" would come before "2", "2/10" before
    // "2/2", and "2/2/20" before "2/2/3".
    void sort_order()
    {
        add(100, 1, 1, "x");
        add(2, 10, 1, "Zone");
        add(2, 2, 3, "alpha");
        add(2, 2, 20, "beta");
        add(10, 1, 1, "y");
        fill();
        m_tree->sortItems(0, Qt::AscendingOrder);
        QStringList top;
        for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
            top << m_tree->topLevelItem(i)->text(0);
        QCOMPARE(top, (QStringList{"2", "10", "100"}));
        QTreeWidgetItem *two = m_tree->topLevelItem(0);
        QCOMPARE(two->child(0)->text(0), QStringLiteral("2/2"));
        QCOMPARE(two->child(1)->text(0), QStringLiteral("2/10"));
        QCOMPARE(two->child(0)->child(0)->text(0), QStringLiteral("2/2/3 "));
        QCOMPARE(two->child(0)->child(1)->text(0), QStringLiteral("2/2/20 "));
        m_tree->sortItems(1, Qt::AscendingOrder);
        QCOMPARE(find_mg_item(m_tree.get(), 2, 2)->child(0)->text(1), QStringLiteral("alpha"));
        QTreeWidgetItem *zone = find_ug_item(m_tree.get(), 2, 10, 1);
        QTreeWidgetItem *alpha = find_ug_item(m_tree.get(), 2, 2, 3);
        // These two rows lie under different middle groups, so sorting the tree does not compare
        // them with each other. The direct comparison uses column 1, which the last sortItems()
        // made the sort column.
        QVERIFY(*zone < *alpha); // by character codes: "Z" before "a"
    }

    void drag_text()
    {
        add(1, 2, 3, "x");
        fill();
        QScopedPointer<QMimeData> mime(CZT_Dlg_Dock_Address_Tree::make_drag_data(find_ug_item(m_tree.get(), 1, 2, 3)));
        // The text and the mark naming the tree as the drag's origin.
        QCOMPARE(mime->formats(), (QStringList{"text/plain", "application/x-tarnovalis-drag-origin"}));
        // No source object is passed, so the tree has to be found through the mark in the mime
        // data.
        QCOMPARE(zt_drag_source(nullptr, mime.data()), static_cast<const QObject *>(m_tree.get()));
        QCOMPARE(mime->text(), QStringLiteral("1/2/3 "));
        QCOMPARE(mime->text().size(), 6);
        // A press on a group row allows no drag; on an address row it does.
        m_tree->expandAll();
        // visualItemRect() gives an empty rectangle for a row under a collapsed parent, so the
        // tree is expanded and shown before positions are taken.
        m_tree->resize(400, 300);
        m_tree->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_tree.get()));
        const QPoint group = m_tree->visualItemRect(find_hg_item(m_tree.get(), 1)).center();
        const QPoint addr = m_tree->visualItemRect(find_ug_item(m_tree.get(), 1, 2, 3)).center();
        QTest::mousePress(m_tree->viewport(), Qt::LeftButton, Qt::NoModifier, group);
        // (0, 0) stands for "no drag can start from here".
        QCOMPARE(m_tree->press_pos(), QPoint(0, 0));
        QTest::mouseRelease(m_tree->viewport(), Qt::LeftButton, Qt::NoModifier, group);
        QTest::mousePress(m_tree->viewport(), Qt::LeftButton, Qt::NoModifier, addr);
        QCOMPARE(m_tree->press_pos(), addr);
        QTest::mousePress(m_tree->viewport(), Qt::RightButton, Qt::NoModifier, group);
        // A right press leaves the position of the earlier left press alone; releasing the left
        // button resets it.
        QCOMPARE(m_tree->press_pos(), addr);
        QTest::mouseRelease(m_tree->viewport(), Qt::LeftButton, Qt::NoModifier, addr);
        QCOMPARE(m_tree->press_pos(), QPoint(0, 0));
    }
};

TARNO_TEST_MAIN(Tst_Items)
#include "tst_items.moc"
